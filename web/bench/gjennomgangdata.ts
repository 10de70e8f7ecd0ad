// The review benchmark's corpus: 200 files of about `mb` MB in all with
// 5,000 values planted as findings, and a number book. Shared by
// bench/gjennomgang.ts and the review model's recorded answers.
import type { Funn, Funntypeid } from "../src/detect/funn";
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { lagFnr, tilfeldig } from "../src/detect/provetall";
import { avledKode } from "../src/koder/koder";
import { funn as lagFunn } from "../src/koder/testfunn";
import { nummerbok, type Nummerbok } from "../src/retningslinjer/nummerbok";
import { setninger } from "./norsktekst";

export const ANTALL_FILER = 200;

export function gjennomgangsdata(mb: number): { filer: { id: string; text: string }[]; funn: Funn[]; bok: Nummerbok } {
  const r = tilfeldig(17);
  const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  const fornavn = fornavnliste.split(/\s+/).filter(Boolean);
  const etternavn = etternavnliste.split(/\s+/).filter(Boolean);

  const verdier: [Funntypeid, string][] = [];
  for (let i = 0; i < 1250; i++) {
    verdier.push(["person", `${velg(fornavn)} ${velg(etternavn)}`]);
    verdier.push(["fnr", lagFnr(r)]);
    verdier.push(["phone", String(40000000 + Math.floor(r() * 59999999))]);
    verdier.push(["email", `bruker${i}.${velg(etternavn).toLowerCase()}@eksempel.no`]);
  }

  const perFil = (mb * 1024 * 1024) / ANTALL_FILER;
  const filer: { id: string; text: string }[] = [];
  const funn: Funn[] = [];
  for (let f = 0; f < ANTALL_FILER; f++) {
    const id = `f${f}`;
    let tekst = "";
    while (tekst.length < perFil) {
      if (r() < 0.3) {
        const [type, v] = velg(verdier);
        const start = tekst.length + "Vi har snakket med ".length;
        tekst += `Vi har snakket med ${v} om saken. `;
        funn.push(lagFunn(type, v, { fileId: id, start, end: start + v.length }));
      } else tekst += `${velg(setninger)} `;
      if (r() < 0.2) tekst += "\n\n";
    }
    filer.push({ id, text: tekst });
  }

  const nokkel = new Uint8Array(64).fill(7);
  const bok = nummerbok(null, (type: string, verdi: string) => avledKode(nokkel, type, verdi, 10));
  return { filer, funn, bok };
}
