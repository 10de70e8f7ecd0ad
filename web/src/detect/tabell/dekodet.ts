// The base pass on a decoded copy: entities, escapes and percent-encoding
// hide values from the rules, so they read the flat text and every finding
// is mapped back onto the text as given.
import type { RaaFunn } from "../funn";
import type { Blokk, Dekodingsomslag, Rad } from "../pass";
import { normaliserTekst, type Foldet } from "../../grunn/sokeform";

/** The first flat position whose source offset is not before the given one. */
function forstePosisjon(kart: Int32Array, antall: number, kilde: number): number {
  let lo = 0;
  let hi = antall;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (kart[mid] < kilde) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/** Blocks and rows of the source laid on the flat text. */
export function paFlatTekst(n: Foldet, blokker: Blokk[], rader: Rad[] | undefined): { blokker: Blokk[]; rader: Rad[] | undefined } {
  const antall = n.flat.length;
  const flytt = (o: number) => forstePosisjon(n.kart, antall, o);
  return {
    blokker: blokker.map((b) => ({ ...b, start: flytt(b.start), end: flytt(b.end) })),
    rader: rader?.map((r) => {
      const ny: Rad = r.map((c) => ({ start: flytt(c.start), end: flytt(c.end) }));
      if (r.avsnitt) ny.avsnitt = true;
      return ny;
    }),
  };
}

/** A finding in the flat text laid back on the source; its text stays the flat value. */
export function iKilden<T extends { start: number; end: number }>(n: Foldet, f: T): T {
  const start = n.kart[f.start];
  const end = f.end > f.start ? n.kartSlutt[f.end - 1] : start;
  return { ...f, start, end };
}

export const medDekodetTekst: Dekodingsomslag = (tekst, blokker, rader, detektor) => {
  const n = normaliserTekst(tekst);
  if (!n || n.flat === tekst) return detektor(tekst, blokker, rader);
  const flat = paFlatTekst(n, blokker, rader);
  // The text stays the decoded value, as the rules' own percent view leaves it; the span covers what the file holds.
  return detektor(n.flat, flat.blokker, flat.rader).map((f): RaaFunn => iKilden(n, f));
};
