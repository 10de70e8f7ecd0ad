// Findings for pass tests: each named text becomes a finding of its type at its first place (or its n-th, "Kari#2").
import type { Funn, Funntypeid } from "../funn";
import type { Bildefakta, Detekteringsinndata, Funnpass } from "../pass";
import { nyttFunn } from "../pass";

export function funnI(tekst: string, typer: Partial<Record<Funntypeid, string[]>>): Funn[] {
  const ut: Funn[] = [];
  for (const [type, verdier] of Object.entries(typer) as [Funntypeid, string[]][]) {
    for (const v of verdier) {
      const [t, n] = v.split("#");
      let i = -1;
      for (let k = 0; k < Number(n ?? 1); k++) i = tekst.indexOf(t, i + 1);
      if (i < 0) throw new Error(`${t} står ikke i teksten`);
      ut.push(nyttFunn({ type, text: t, start: i, end: i + t.length, confidence: 0.88, source: "regel" }, "f"));
    }
  }
  return ut.sort((a, b) => a.start - b.start);
}

export function kjorPass(pass: Funnpass, tekst: string, typer: Partial<Record<Funntypeid, string[]>>, ekstra: Partial<Detekteringsinndata> & { bilde?: Bildefakta } = {}): Funn[] {
  const inn: Detekteringsinndata = { tekst, fileId: "f", blokker: [{ start: 0, end: tekst.length }], aar: 2026, ...ekstra };
  return pass(funnI(tekst, typer), inn);
}

/** The findings as type:text, for compact expectations. */
export const vist = (funn: readonly Funn[], type?: Funntypeid): string[] =>
  funn.filter((f) => !type || f.type === type).map((f) => `${f.type}:${f.text}${f.helhet ? `=${f.helhet}` : ""}`);
