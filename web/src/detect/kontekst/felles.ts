// What the layout detectors share: the lines of a text, its block pairs, its
// rows, the closings, and the reading of a candidate as a name.
import type { Blokk, Celle, Detekteringsinndata } from "../pass";
import { erEtternavn, erFornavn, erNavneordSomOrd, erSted, erVanligOrd } from "../leksikon";
import {
  erEtikettord, erFeltord, erIkkeNavn, erPartikkel, erProduktnavn, erRollesubstantiv, erTittelord, erVanligKodeord, ikkeNavneord,
} from "../ordtester";
import { iGatenavn, selskapEtter } from "../regler/navn";
import { tekstrader } from "../tabell/rader";

export interface Linje {
  s: number;
  e: number;
  tekst: string;
}

const linjebuffer = new WeakMap<readonly Blokk[], { tekst: string; linjer: Linje[] }>();

/** The non-blank lines of the blocks, in reading order (a trailing CR left out). */
export function linjer(inn: Detekteringsinndata): Linje[] {
  const lagret = linjebuffer.get(inn.blokker);
  if (lagret && lagret.tekst === inn.tekst) return lagret.linjer;
  const t = inn.tekst;
  const ut: Linje[] = [];
  for (const b of inn.blokker) {
    for (let s = b.start; s <= b.end; ) {
      const n = t.indexOf("\n", s);
      let e = n < 0 || n > b.end ? b.end : n;
      const neste = e + 1;
      if (e > s && t[e - 1] === "\r") e--;
      if (e > s && !/^\s*$/.test(t.slice(s, e))) ut.push({ s, e, tekst: t.slice(s, e) });
      s = neste;
    }
  }
  linjebuffer.set(inn.blokker, { tekst: inn.tekst, linjer: ut });
  return ut;
}

/**
 * Consecutive non-empty blocks. Blocks of one paragraph with tracked changes
 * pair inside each reading, and each reading's last block pairs with the
 * first block of each reading of the next paragraph.
 */
const parbuffer = new WeakMap<readonly Blokk[], { tekst: string; par: [Blokk, Blokk][] }>();

export function blokkpar(inn: Detekteringsinndata): [Blokk, Blokk][] {
  const lagret = parbuffer.get(inn.blokker);
  if (lagret && lagret.tekst === inn.tekst) return lagret.par;
  const par = lagBlokkpar(inn);
  parbuffer.set(inn.blokker, { tekst: inn.tekst, par });
  return par;
}

function lagBlokkpar(inn: Detekteringsinndata): [Blokk, Blokk][] {
  const t = inn.tekst;
  const fulle = inn.blokker.filter((b) => b.end > b.start && t.slice(b.start, b.end).trim() !== "");
  // Units: one plain block, or the readings of one tracked paragraph.
  const enheter: Blokk[][][] = [];
  for (const b of fulle) {
    const forrige = enheter[enheter.length - 1];
    const sporet = b.sporet;
    if (sporet && forrige && forrige[0][0].sporet?.avsnitt === sporet.avsnitt) {
      const lesning = forrige.find((l) => l[0].sporet!.lesning === sporet.lesning);
      if (lesning) lesning.push(b);
      else forrige.push([b]);
    } else enheter.push([[b]]);
  }
  const par: [Blokk, Blokk][] = [];
  enheter.forEach((enhet, i) => {
    for (const lesning of enhet) for (let k = 1; k < lesning.length; k++) par.push([lesning[k - 1], lesning[k]]);
    const neste = enheter[i + 1];
    if (!neste) return;
    for (const a of enhet) for (const b of neste) par.push([a[a.length - 1], b[0]]);
  });
  return par;
}

const blokkbuffer = new WeakMap<readonly Blokk[], Blokk[]>();

/** The block that holds a position (the last one starting at or before it), by binary search. */
export function blokkVed(inn: Detekteringsinndata): (pos: number) => Blokk | undefined {
  let ordnet = blokkbuffer.get(inn.blokker);
  if (!ordnet) blokkbuffer.set(inn.blokker, (ordnet = [...inn.blokker].sort((a, b) => a.start - b.start)));
  const liste = ordnet;
  return (pos) => {
    let lo = 0;
    let hi = liste.length - 1;
    let funnet: Blokk | undefined;
    while (lo <= hi) {
      const mid = (lo + hi) >> 1;
      if (liste[mid].start <= pos) { funnet = liste[mid]; lo = mid + 1; } else hi = mid - 1;
    }
    return funnet && pos < funnet.end ? funnet : undefined;
  };
}

export const blokktekst = (t: string, b: Blokk): string => t.slice(b.start, b.end);

/** The trimmed span of a block or cell. */
export function trimmet(t: string, s: number, e: number): [number, number] {
  while (s < e && /\s/.test(t[s])) s++;
  while (e > s && /\s/.test(t[e - 1])) e--;
  return [s, e];
}

/** The table rows: the given rows (paragraph rows left out) and the rows read from the lines. */
export function tabellrader(inn: Detekteringsinndata): Celle[][] {
  const gitt = (inn.rader ?? []).filter((r) => !r.avsnitt);
  return [...gitt, ...tekstrader(inn.tekst).map((r) => r.celler)];
}

// --- Closings -----------------------------------------------------------------------------

export const AVSLUTNING = /^(?:med vennlig hilsen|vennlig hilsen|beste hilsen|mvh|hilsen)[.,]*$/iu;

// --- Reading a candidate as a name ------------------------------------------------------------

const erNavn = (w: string) => erFornavn(w) || erEtternavn(w);
export const kjentNavn = (w: string): boolean => erNavn(w) && !erNavneordSomOrd(w);
const ordinaert = (w: string) => erVanligKodeord(w) || erVanligOrd(w) || erSted(w);

export interface Navnespenn {
  s: number;
  e: number;
  ord: string[];
}

const ORDET = /\p{L}[\p{L}'’.]*(?:-\p{L}[\p{L}'’]*)*/gu;

/**
 * A candidate (a span of capitalised words) read as a name: leading roles and
 * titles skipped, words taken until a non-name word (which a strict reading
 * refuses), and refused when it is all ordinary words, part of a street or an
 * institution, or followed by a company form.
 */
export function lesSomNavn(t: string, s: number, e: number, streng: boolean): Navnespenn | undefined {
  const ord = [...t.slice(s, e).matchAll(ORDET)].map((m) => ({ w: m[0].replace(/\.$/u, ""), s: s + m.index }));
  const tellende = (fra: number) => ord.slice(fra).filter((o) => !erPartikkel(o.w)).length;
  let i = 0;
  while (i < ord.length) {
    const w = ord[i].w;
    if (erNavn(w)) break;
    const etter = tellende(i + 1);
    if (erRollesubstantiv(w) && etter >= 1) { i++; continue; }
    const ordbok = /^\p{Lu}/u.test(w) && (erVanligOrd(w) || /mapp(?:e|en|er|ene)$/u.test(w)) && !ikkeNavneord(w);
    if (ordbok && (Array.from(w).length >= 7 || erTittelord(w)) && etter >= 2) { i++; continue; }
    break;
  }
  const tatt: { w: string; s: number }[] = [];
  for (; i < ord.length; i++) {
    const o = ord[i];
    if (erPartikkel(o.w) && tatt.length) { tatt.push(o); continue; }
    if (!/^\p{Lu}/u.test(o.w) || ikkeNavneord(o.w)) {
      if (streng) return undefined;
      break;
    }
    tatt.push(o);
  }
  while (tatt.length && erPartikkel(tatt[tatt.length - 1].w)) tatt.pop();
  const navn = tatt.filter((o) => !erPartikkel(o.w));
  if (navn.length === 0) return undefined;
  if (navn.every((o) => ordinaert(o.w)) && !navn.some((o) => kjentNavn(o.w))) return undefined;
  const fra = tatt[0].s;
  const til = tatt[tatt.length - 1].s + tatt[tatt.length - 1].w.length;
  if (iGatenavn(t, fra, til) || selskapEtter(t, til)) return undefined;
  return { s: fra, e: til, ord: navn.map((o) => o.w) };
}

// --- Name-like texts ----------------------------------------------------------------------

const BLANKFELT = new Set(
  "ukjent ikke oppgitt ingen mangler samme tom blank påkrevd obligatorisk valgfritt fylles ut nn ja nei skjermet sperret anonym anonymisert slettet fiktiv test dummy kommer intern endres tbd hentes automatisk hemmelig privat eksempel skriv her".split(" "),
);
const NAVNELIKT = /^\p{Lu}[\p{L}'’]*(?:(?: {1,2}|-)\p{Lu}[\p{L}'’]*){0,3}$/u;

/**
 * One to four capitalised words, no label, field or blank-field word, not all
 * product names, and in capitals or holding a known name (strictly: a known
 * name or a word that is not a non-name word).
 */
export function navnelikt(tekst: string, streng = false): boolean {
  if (!NAVNELIKT.test(tekst)) return false;
  const ord = tekst.split(/ {1,2}|-/u);
  if (ord.every(erProduktnavn)) return false;
  const sma = (w: string) => w.toLowerCase();
  if (ord.some((w) => erEtikettord(w) || erFeltord(w) || BLANKFELT.has(sma(w)))) return false;
  if (ord.some(kjentNavn)) return true;
  if (streng) return ord.some((w) => !erIkkeNavn(w));
  return tekst === tekst.toUpperCase();
}

/**
 * A word list made case-blind letter by letter, so that it can stand in a
 * pattern whose capitals must stay capitals (the i flag would let \p{Lu} match any letter).
 */
export const ufolsom = (kilde: string): string =>
  kilde.replace(/\p{Ll}/gu, (c) => {
    const s = c.toUpperCase();
    return s.length === 1 && s !== c ? `[${c}${s}]` : c;
  });
