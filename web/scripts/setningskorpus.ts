// A document of a marked sentence corpus read as the app reads it: its text
// through the file's reader, the marks ⟪…⟫ taken out, persons found by the
// detector, and every candidate (read with `alle`) labelled by the marks.
import { readdirSync, readFileSync } from "node:fs";
import { extname, join } from "node:path";
import { finnFunn, type Blokk, type Rad } from "../src/detect";
import type { Funn } from "../src/detect/funn";
import { hentTekst } from "../src/documents/tekstuttrekk";
import { kandidatsetninger, setningsdeler, type Kandidat, type Setningsdeler } from "../src/revisjon/setninger/kandidater";

const MERKE_START = "\u27ea";
const MERKE_SLUTT = "\u27eb";

export interface Merketkandidat extends Kandidat {
  privat: boolean;
}

export interface Merketdokument {
  navn: string;
  tekst: string;
  merker: { start: number; end: number }[];
  funn: Funn[];
  deler: Setningsdeler;
  kandidater: Merketkandidat[];
}

export const korpusfiler = (mappe: string): string[] =>
  readdirSync(mappe).filter((f) => /\.(?:txt|csv|md|eml)$/i.test(f)).sort().map((f) => join(mappe, f));

/** The share of a candidate's characters that lie inside marks. */
function iMerker(k: Kandidat, merker: readonly { start: number; end: number }[]): number {
  let inne = 0;
  let alle = 0;
  for (const d of k.deler) {
    alle += d.end - d.start;
    for (const m of merker) inne += Math.max(0, Math.min(d.end, m.end) - Math.max(d.start, m.start));
  }
  return alle === 0 ? 0 : inne / alle;
}

export async function lesMerketDokument(sti: string): Promise<Merketdokument> {
  const ext = extname(sti).slice(1).toLowerCase();
  const u = await hentTekst({ ext }, new Uint8Array(readFileSync(sti)));
  // Positions of the read text without the marks: every mark character before a position moves it one back.
  const flytt: number[] = new Array(u.text.length + 1);
  const merker: { start: number; end: number }[] = [];
  let tekst = "";
  let åpen = -1;
  for (let i = 0; i < u.text.length; i++) {
    flytt[i] = tekst.length;
    const c = u.text[i];
    if (c === MERKE_START) åpen = tekst.length;
    else if (c === MERKE_SLUTT) {
      if (åpen >= 0) merker.push({ start: åpen, end: tekst.length });
      åpen = -1;
    } else tekst += c;
  }
  flytt[u.text.length] = tekst.length;
  const spenn = <T extends { start: number; end: number }>(s: T): T => ({ ...s, start: flytt[s.start], end: flytt[s.end] });
  const blokker = u.blocks?.map(spenn) as Blokk[] | undefined;
  const rader = u.rader?.map((r) => r.map(spenn)) as Rad[] | undefined;
  const funn = finnFunn(tekst, sti, blokker, rader);
  const deler = setningsdeler({ ext, rader });
  const kandidater = kandidatsetninger(tekst, funn, deler, { alle: true }).map((k) => ({ ...k, privat: iMerker(k, merker) >= 0.5 }));
  return { navn: sti, tekst, merker, funn, deler, kandidater };
}
