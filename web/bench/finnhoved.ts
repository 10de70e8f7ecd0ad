// The main text's figures, shared by bench/finn.ts (Node) and
// bench/finnvisning.ts (the web view): its speed, the digest of its findings
// and each rule's time on its blocks.
import { createHash } from "node:crypto";
import { finnFunn } from "../src/detect/finnfunn";
import { regelrekkefolge } from "../src/detect/regler/rekkefolge";
import { prosentDekodet } from "../src/detect/dekoding";
import { visningsfakta, type Regelkontekst } from "../src/detect/regler";
import { oppfyller } from "../src/detect/regler/ramme";
import type { Detektoroppsett } from "../src/detect/finnfunn";
import { standardoppsett } from "../src/detect/oppsett";

// A digest of findings (ids left out): a speed change must leave it as it was.
export const iSammendrag = (funn: readonly object[], h = createHash("sha256")) => {
  for (const f of funn) h.update(JSON.stringify({ ...f, id: undefined }));
  return h;
};

export const mb = (b: number) => (b / 1024 / 1024).toFixed(1);

// finnFunn over the whole main text: prints its size, its findings with their digest, and its speed.
export function hovedteksten(tekst: string, plantet: number): { funn: ReturnType<typeof finnFunn>; ms: number } {
  const start = performance.now();
  const funn = finnFunn(tekst, "bench");
  const ms = performance.now() - start;
  const perType = new Map<string, number>();
  for (const f of funn) perType.set(f.type, (perType.get(f.type) ?? 0) + 1);
  console.log(`tekst: ${tekst.length} tegn (${mb(tekst.length * 2)} MB som UTF-16), ${plantet} plantede verdier`);
  console.log(`funn: ${funn.length} (${[...perType].map(([t, n]) => `${t} ${n}`).join(", ")}), sammendrag ${iSammendrag(funn).digest("hex").slice(0, 16)}`);
  console.log(`tid: ${(ms / 1000).toFixed(2)} s, ${Math.round(tekst.length / (ms / 1000)).toLocaleString("nb-NO")} tegn per sekund`);
  return { funn, ms };
}

/** Every rule on one block as the base pass runs them (its precheck included), each rule's time handed to `tid`. */
export function reglenePaaBlokk(b: string, tid: (regel: (typeof regelrekkefolge)[number], ms: number) => void) {
  const raa = { tekst: b };
  const k: Regelkontekst = { raa, dekodet: prosentDekodet(b) ?? raa, funn: [] };
  const fakta = visningsfakta(k);
  for (const regel of regelrekkefolge) {
    const s0 = performance.now();
    if (oppfyller(regel.forkrav, fakta[regel.visning])) regel.finn(k, regel);
    tid(regel, performance.now() - s0);
  }
}

// Each rule's time on the main text's blocks (lines), as the base pass runs them (its precheck included).
export function reglenePaaHovedteksten(tekst: string, antall = 15) {
  const perRegel = new Map<string, number>();
  let start = 0;
  for (;;) {
    const slutt = tekst.indexOf("\n", start);
    const b = tekst.slice(start, slutt < 0 ? tekst.length : slutt);
    if (b.trim() !== "") {
      reglenePaaBlokk(b, (regel, ms) => {
        const navn = `${regel.nr} ${regel.navn}`;
        perRegel.set(navn, (perRegel.get(navn) ?? 0) + ms);
      });
    }
    if (slutt < 0) break;
    start = slutt + 1;
  }
  const sum = [...perRegel.values()].reduce((a, b) => a + b, 0);
  console.log(`reglene på hovedteksten (${Math.round(sum)} ms i alt), de tyngste:`);
  for (const [n, ms] of [...perRegel].sort((a, b) => b[1] - a[1]).slice(0, antall)) console.log(`  ${n.padEnd(44)} ${String(Math.round(ms)).padStart(6)} ms`);
}

// Each detector and pass of the standard setup, timed on the main text through a copy of the setup
// (the rules and the merging are the rest): where the web view spends a run besides the rules.
export function passenePaaHovedteksten(tekst: string, antall = 15, fil = "bench"): ReturnType<typeof finnFunn> {
  const tider = new Map<string, number>();
  const timet = <F extends (...a: never[]) => unknown>(navn: string, f: F): F => ((...a: Parameters<F>) => {
    const s0 = performance.now();
    try {
      return f(...a);
    } finally {
      tider.set(navn, (tider.get(navn) ?? 0) + performance.now() - s0);
    }
  }) as F;
  const alle = <T extends Record<string, ((...a: never[]) => unknown) | undefined>>(del: string, r: T | undefined) =>
    Object.fromEntries(Object.entries(r ?? {}).map(([n, f]) => [n, f && timet(`${del} ${n}`, f)])) as T;
  const oppsett: Detektoroppsett = {
    ...standardoppsett,
    kontekst: alle("kontekst", standardoppsett.kontekst),
    etterpass: alle("etterpass", standardoppsett.etterpass),
    kjede: alle("kjede", standardoppsett.kjede),
  };
  const s0 = performance.now();
  const funn = finnFunn(tekst, fil, undefined, undefined, undefined, oppsett);
  const ms = performance.now() - s0;
  const sum = [...tider.values()].reduce((a, b) => a + b, 0);
  console.log(`passene på hovedteksten (${Math.round(ms)} ms i alt, ${Math.round(ms - sum)} ms i reglene og sammenslåingen; sammendrag ${iSammendrag(funn).digest("hex").slice(0, 16)}), de tyngste:`);
  for (const [n, t] of [...tider].sort((a, b) => b[1] - a[1]).slice(0, antall)) console.log(`  ${n.padEnd(44)} ${String(Math.round(t)).padStart(6)} ms`);
  return funn;
}
