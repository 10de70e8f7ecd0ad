// What a reader gives for one file (`Tekstuttrekk`: the text, its blocks and
// rows), and the helpers readers build it with. Kept apart from the readers'
// table (tekstuttrekk.ts), which the readers of packages call back into.
import type { Linjeskift } from "../grunn/tekstkoding";
import type { Bildeside } from "./bildeleser";
import type { Tekststrom } from "./tekstblokker";

export interface Cellested {
  ark: number;
  rad: number;
  kol: number;
  formel?: boolean;
}

export interface Sporingsmerke {
  avsnitt: number;
  lesning: number;
  kilde?: string;
}

export interface Tekstblokk {
  start: number;
  end: number;
  celle?: Cellested;
  sporet?: Sporingsmerke;
  utenTelling?: boolean;
}

export interface Spenn {
  start: number;
  end: number;
}

/** Ranges that belong together; `avsnitt` marks a row made of a paragraph's lines. */
export type Tabellrad = Spenn[] & { avsnitt?: boolean };

export interface Sporingspar {
  andre: Tekstblokk[];
  synlig: Tekstblokk[];
}

/** What `hentTekst` gives for one file. Only `text` is always present. */
export interface Tekstuttrekk {
  text: string;
  blocks?: Tekstblokk[];
  rader?: Tabellrad[];
  warning?: string;
  notat?: string;
  utf8Merke?: boolean;
  linjeskift?: Linjeskift;
  maskinlestFra?: number;
  sporet?: Sporingspar[];
  /** The pictures read for this text (an image, or a scanned PDF's pages), with their word boxes. */
  bildesider?: Bildeside[];
  /** A text too large to hold: `text` is empty and the copy reads the blocks again (documents/tekstblokker.ts). */
  strøm?: Tekststrom;
}

const BLANK = /^\s*$/;

/** Rows made of the lines of each paragraph (two lines or more), flagged `avsnitt`. */
export function avsnittsrader(tekst: string): Tabellrad[] {
  const rader: Tabellrad[] = [];
  let avsnitt: Spenn[] = [];
  const avslutt = () => {
    if (avsnitt.length >= 2) rader.push(Object.assign(avsnitt, { avsnitt: true }));
    avsnitt = [];
  };
  let start = 0;
  while (start <= tekst.length) {
    const nl = tekst.indexOf("\n", start);
    const slutt = nl < 0 ? tekst.length : nl;
    const linje = tekst.slice(start, slutt);
    if (BLANK.test(linje)) avslutt();
    else avsnitt.push({ start, end: linje.endsWith("\r") ? slutt - 1 : slutt });
    if (nl < 0) break;
    start = nl + 1;
  }
  avslutt();
  return rader;
}

/** Office readers: the package's other texts appended to the body, each piece its own block. */
export function leggTilEgenskapstekst(hoved: Tekstuttrekk, egenskaper: string[], tillegg: Tekstuttrekk): Tekstuttrekk {
  const samle = (t: string) => t.replace(/\s+/g, " ").trim();
  const egne = egenskaper.filter((t) => !BLANK.test(t));
  const sett = new Set(egne.map(samle));
  const ekstra = (tillegg.blocks ?? [])
    .map((b) => tillegg.text.slice(b.start, b.end))
    .filter((t) => !BLANK.test(t) && !sett.has(samle(t)));
  const biter = [...egne.map((t) => ({ t, telles: true })), ...ekstra.map((t) => ({ t, telles: false }))];
  if (biter.length === 0) return hoved;
  const blocks: Tekstblokk[] = hoved.blocks ? [...hoved.blocks] : [{ start: 0, end: hoved.text.length }];
  let pos = hoved.text.length + 2;
  for (const { t, telles } of biter) {
    blocks.push(telles ? { start: pos, end: pos + t.length } : { start: pos, end: pos + t.length, utenTelling: true });
    pos += t.length + 1;
  }
  return { ...hoved, text: hoved.text + "\n\n" + biter.map((b) => b.t).join("\n"), blocks };
}

/** Appends an extra result's text and blocks after a blank line. */
export function leggTilTillegg(resultat: Tekstuttrekk, tillegg: Tekstuttrekk): Tekstuttrekk {
  if (tillegg.text === "") return resultat;
  const skift = resultat.text.length + 2;
  const blocks: Tekstblokk[] = resultat.blocks ? [...resultat.blocks] : [{ start: 0, end: resultat.text.length }];
  for (const b of tillegg.blocks ?? []) blocks.push({ ...b, start: b.start + skift, end: b.end + skift });
  return { ...resultat, text: resultat.text + "\n\n" + tillegg.text, blocks };
}

/** Distinct texts (first occurrence kept) joined by "\n", one block each. */
export function tilleggFraTekster(tekster: string[]): Tekstuttrekk {
  const unike = [...new Set(tekster)];
  const blocks: Tekstblokk[] = [];
  let pos = 0;
  for (const t of unike) {
    blocks.push({ start: pos, end: pos + t.length });
    pos += t.length + 1;
  }
  return { text: unike.join("\n"), blocks };
}
