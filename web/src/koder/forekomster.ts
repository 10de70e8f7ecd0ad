// The occurrence finder: every place in one text where a value of the search
// list stands, as spans to replace with its code. Long lists go through a
// trigram index (per list) and long texts through a trigram position index
// (per text), so each entry only compares the positions of its rarest trigram.
import { STIFIL, erKategoriord, erMsFoerNavn, erTvetydigForkortelse } from "../detect";
import { fjernTvilsomme } from "../detect/kjede/enkle";
import { ANNEN_DATO } from "../detect/finnfunn";
import type { Funn } from "../detect/funn";
import { iGatenavn } from "../detect/regler/navn";
import { paFlatTekst } from "../detect/tabell/dekodet";
import { OCR_FORVEKSLINGER } from "../detect/sjekker";
import { erRegionledd, STEDSLEDD_ETTER } from "../detect/ordtester";
import { stedHer } from "../detect/kontekstsjekker";
import { kodeMonster, type Kodekart } from "./koder";
import {
  bakMerkelappHer,
  beholdteForekomster,
  erNavnHer,
  iSaksfelt,
  iSammeCelle,
  iStiEllerLenke,
  kortEllerManed,
  kortNavnHer,
  kortTallEllerManed,
  liknerDato,
  staarAlene,
  tallEllerManed,
  tekstform,
  vedSidenAvPerson,
} from "./kontekst";
import { ordtester as o } from "./ordtester";
import { foldetTekst, lesbarTekst, liten, ocrFoldet, ocrSokeform, sokeform, tekstForan, tettFoldet, type Foldet } from "../grunn/sokeform";
import { forekomstSpenn, type Spenn } from "./spenn";
import type { Sokeliste, Sokeord } from "./sokeord";

export interface Forekomstvalg {
  ocr?: boolean;
  sti?: boolean;
  linjekant?: boolean;
  celle?: string;
  brutt?: Set<string>;
}

let trigramFra = 256;
/** For the differential test: the list length from which the trigram machinery is used. */
export function _settTrigramFra(n: number | null): void {
  trigramFra = n ?? 256;
}
const TEKSTINDEKS_FRA = 4096;
const TEKSTINDEKS_TIL = 8_000_000;

// Exact for characters below U+0400 (a small integer, fast as a map key); above, a
// hash that may join two trigrams, which only adds candidates: every match is compared in full.
function trigram(s: string, i: number): number {
  const a = s.charCodeAt(i);
  const b = s.charCodeAt(i + 1);
  const c = s.charCodeAt(i + 2);
  if ((a | b | c) < 1024) return (a << 20) | (b << 10) | c;
  return 0x40000000 | ((Math.imul(a, 0x9e3779b1) ^ Math.imul(b, 0x85ebca6b) ^ Math.imul(c, 0xc2b2ae35)) >>> 2);
}

// ---------------------------------------------------------------------------
// Per-list index

interface Listeindeks {
  lengde: number;
  nål: string[];
  tett: (string | undefined)[];
  ocrNål: (string | undefined)[];
  alltid: number[];
  /** Entries found by their first trigram, or else only through an 11-digit run with OCR look-alikes. */
  elleveTall: number[];
  ocrPersoner: number[];
  etterTrigram: Map<number, number[]>;
  etterTettTrigram: Map<number, number[]>;
  elleveSifre: (string | undefined)[];
  harTett: boolean;
  merker: Uint32Array;
  pass: number;
}

const listeindekser = new WeakMap<Sokeord[], Listeindeks>();

/** Adds `v` to the list under `k`. */
export function leggTil<K, V>(kart: Map<K, V[]>, k: K, v: V): void {
  const l = kart.get(k);
  if (l) l.push(v);
  else kart.set(k, [v]);
}

function listeindeks(liste: Sokeord[]): Listeindeks {
  const husket = listeindekser.get(liste);
  if (husket && husket.lengde === liste.length) return husket;
  const x: Listeindeks = {
    lengde: liste.length,
    nål: [],
    tett: [],
    ocrNål: [],
    alltid: [],
    elleveTall: [],
    ocrPersoner: [],
    etterTrigram: new Map(),
    etterTettTrigram: new Map(),
    elleveSifre: [],
    harTett: false,
    merker: new Uint32Array(liste.length),
    pass: 0,
  };
  liste.forEach((s, i) => {
    const nål = sokeform(s.text);
    const ikkeBlanke = s.text.replace(/\s/gu, "").length;
    const tett = (s.type === "person" || s.type === "email" || s.type === "virksomhet") && ikkeBlanke >= 6 ? sokeform(s.text, true) : undefined;
    x.nål.push(nål);
    x.tett.push(tett);
    if (tett !== undefined) x.harTett = true;
    const sifre = s.text.replace(/\D/g, "");
    const elleve = (s.type === "fnr" || s.type === "dnr" || s.type === "kontonr") && sifre.length === 11 && /^[\d\s.\-–/\u00A0]+$/u.test(s.text);
    x.elleveSifre.push(elleve ? sifre : undefined);
    x.ocrNål.push(s.type === "person" && ikkeBlanke >= 6 ? ocrSokeform(s.text) : undefined);
    if (nål.length < 3 || (tett !== undefined && tett.length < 3)) x.alltid.push(i);
    else if (elleve) x.elleveTall.push(i);
    if (s.type === "person" && ikkeBlanke >= 6) x.ocrPersoner.push(i);
    if (nål.length >= 3) {
      leggTil(x.etterTrigram, trigram(nål, 0), i);
    }
    if (tett && tett.length >= 3) {
      leggTil(x.etterTettTrigram, trigram(tett, 0), i);
    }
  });
  listeindekser.set(liste, x);
  return x;
}

// ---------------------------------------------------------------------------
// Per-text index

// Trigram → id by open addressing over typed arrays (a Map would be the
// index's main cost). Keys are never negative.
class Trigramtabell {
  private nokler: Int32Array;
  private ider: Int32Array;
  private maske: number;
  private antall = 0;
  constructor(plasser = 1 << 12) {
    this.nokler = new Int32Array(plasser).fill(-1);
    this.ider = new Int32Array(plasser);
    this.maske = plasser - 1;
  }
  private plass(k: number): number {
    let i = Math.imul(k ^ (k >>> 15), 0x2c1b3c6d) & this.maske;
    while (this.nokler[i] !== -1 && this.nokler[i] !== k) i = (i + 1) & this.maske;
    return i;
  }
  hent(k: number): number {
    const i = this.plass(k);
    return this.nokler[i] === k ? this.ider[i] : -1;
  }
  settInn(k: number, id: number): void {
    const i = this.plass(k);
    this.nokler[i] = k;
    this.ider[i] = id;
    if (++this.antall * 2 > this.nokler.length) this.vokse();
  }
  private vokse(): void {
    const gamle = this.nokler;
    const gamleIder = this.ider;
    this.nokler = new Int32Array(gamle.length * 2).fill(-1);
    this.ider = new Int32Array(gamle.length * 2);
    this.maske = gamle.length * 2 - 1;
    for (let j = 0; j < gamle.length; j++) {
      if (gamle[j] === -1) continue;
      const i = this.plass(gamle[j]);
      this.nokler[i] = gamle[j];
      this.ider[i] = gamleIder[j];
    }
  }
}

interface Tekstindeks {
  id: Trigramtabell;
  start: Int32Array;
  posisjoner: Int32Array;
}

// Most trigrams of a folded text are ASCII: while an index is built their ids
// (plus one; 0 is free) sit in a direct table of 7 bits per unit, scratch
// shared by every build and cleared through the places it used, so only the
// pages of trigrams met are ever touched; the index keeps them in its hash table.
const ASCII_PLASSER = 1 << 21;
let asciiKladd: Int32Array | undefined;
const asciiPlass = (a: number, b: number, c: number): number => ((a | b | c) < 128 ? (a << 14) | (b << 7) | c : -1);

// The trigram ids per position are only needed while the index is built.
let idKladd = new Int32Array(0);

function tekstindeks(flat: string): Tekstindeks | undefined {
  if (flat.length < TEKSTINDEKS_FRA || flat.length > TEKSTINDEKS_TIL) return undefined;
  const n = flat.length - 2;
  const ascii = (asciiKladd ??= new Int32Array(ASCII_PLASSER));
  const asciiBrukt: number[] = [];
  const id = new Trigramtabell(1 << 14);
  if (idKladd.length < n) idKladd = new Int32Array(n);
  const ider = idKladd;
  let antall = new Int32Array(1 << 12);
  let nesteId = 0;
  let b = flat.charCodeAt(0);
  let c = flat.charCodeAt(1);
  for (let i = 0; i < n; i++) {
    const a = b;
    b = c;
    c = flat.charCodeAt(i + 2);
    const p = asciiPlass(a, b, c);
    let v: number;
    if (p >= 0) {
      v = ascii[p] - 1;
      if (v < 0) {
        v = nesteId++;
        ascii[p] = v + 1;
        asciiBrukt.push(p);
      }
    } else {
      const k = trigram(flat, i);
      v = id.hent(k);
      if (v < 0) id.settInn(k, (v = nesteId++));
    }
    if (v === antall.length) {
      const større = new Int32Array(antall.length * 2);
      større.set(antall);
      antall = større;
    }
    ider[i] = v;
    antall[v]++;
  }
  for (const p of asciiBrukt) {
    id.settInn(((p >>> 14) << 20) | (((p >>> 7) & 127) << 10) | (p & 127), ascii[p] - 1);
    ascii[p] = 0;
  }
  const start = new Int32Array(nesteId + 1);
  for (let v = 0; v < nesteId; v++) start[v + 1] = start[v] + antall[v];
  const fyll = start.slice(0, nesteId);
  const posisjoner = new Int32Array(n);
  for (let i = 0; i < n; i++) posisjoner[fyll[ider[i]]++] = i;
  return { id, start, posisjoner };
}

function finnIFlat(flat: string, nål: string, indeks: Tekstindeks | undefined): number[] {
  const ut: number[] = [];
  if (!nål) return ut;
  if (!indeks || nål.length < 3) {
    for (let i = flat.indexOf(nål); i >= 0; i = flat.indexOf(nål, i + 1)) ut.push(i);
    return ut;
  }
  let best = -1;
  let bestId = -1;
  let bestAntall = Infinity;
  for (let k = 0; k + 3 <= nål.length; k++) {
    const v = indeks.id.hent(trigram(nål, k));
    if (v < 0) return ut;
    const a = indeks.start[v + 1] - indeks.start[v];
    if (a < bestAntall) {
      bestAntall = a;
      best = k;
      bestId = v;
      // One place to compare: the other trigrams cannot make it fewer.
      if (a === 1) break;
    }
  }
  const v = bestId;
  for (let j = indeks.start[v]; j < indeks.start[v + 1]; j++) {
    const s = indeks.posisjoner[j] - best;
    if (s >= 0 && flat.startsWith(nål, s)) ut.push(s);
  }
  // In order already: each trigram's positions are filed as the text is read.
  return ut;
}

interface Foldinger {
  tekst: string;
  plain: Foldet;
  plainIndeks?: Tekstindeks | null;
  tett?: Foldet;
  tettIndeks?: Tekstindeks | null;
  ocr?: Foldet;
  ocrIndeks?: Tekstindeks | null;
  /** The text's trigrams, for texts without a position index. */
  trigrammer?: Set<number>;
  tettTrigrammer?: Set<number>;
  elleve?: Elleverun[];
  elleveOcr?: Elleverun[];
}

// The last few texts' folds and indexes, so the review model and the writer can ask again cheaply.
const foldbuffer: Foldinger[] = [];
function foldinger(tekst: string): Foldinger {
  const f = foldbuffer.find((x) => x.tekst === tekst);
  if (f) return f;
  const ny: Foldinger = { tekst, plain: foldetTekst(tekst) };
  foldbuffer.unshift(ny);
  if (foldbuffer.length > 4) foldbuffer.pop();
  return ny;
}

function trigramSett(flat: string): Set<number> {
  const s = new Set<number>();
  for (let i = 0; i + 3 <= flat.length; i++) s.add(trigram(flat, i));
  return s;
}

/** Every entry whose first trigram occurs in the text: the shorter side is walked, so a cell of 20 characters asks 18 times, not once per listed trigram. */
function medFørsteTrigram(
  etterTrigram: Map<number, number[]>, flat: string, indeks: Tekstindeks | null | undefined, f: Foldinger, tett: boolean, ta: (i: number) => void,
): void {
  if (!indeks && flat.length - 2 < etterTrigram.size) {
    for (let i = 0; i + 3 <= flat.length; i++) etterTrigram.get(trigram(flat, i))?.forEach(ta);
    return;
  }
  if (indeks) {
    for (const [k, l] of etterTrigram) if (indeks.id.hent(k) >= 0) l.forEach(ta);
    return;
  }
  const sett = tett ? (f.tettTrigrammer ??= trigramSett(flat)) : (f.trigrammer ??= trigramSett(flat));
  for (const [k, l] of etterTrigram) if (sett.has(k)) l.forEach(ta);
}

// ---------------------------------------------------------------------------
// 11-digit numbers with OCR look-alikes: the text is scanned once.


const RUNTEGN = new Uint8Array(65536);
for (const c of `0123456789${OCR_FORVEKSLINGER} .-–/\u00A0`) RUNTEGN[c.charCodeAt(0)] = 1;

interface Elleverun {
  start: number;
  end: number;
  tegn: string;
}

function elleveMonster(ocr: boolean): RegExp {
  const klasse = `[0-9${OCR_FORVEKSLINGER}${ocr ? "|" : ""}]`.replace("|]", "\\|]");
  return new RegExp(`(?<!\\p{L}|\\p{N})${klasse}(?:[ .\\-–/\\u00A0]?${klasse}){10}(?!\\p{L}|\\p{N})`, "gu");
}
const ELLEVE = elleveMonster(false);
const ELLEVE_OCR = elleveMonster(true);

function elleveSifreRuns(tekst: string, ocr: boolean): Elleverun[] {
  const re = ocr ? ELLEVE_OCR : ELLEVE;
  const ut: Elleverun[] = [];
  // A run holds 9 or more digits and only characters of the pattern, so the
  // pattern is tried only on stretches of such characters with that many digits,
  // each cut out with the two units before it (the look-behind sees one
  // character, maybe a surrogate pair) and the one after it (the look-ahead's):
  // run over the whole text it would search on far past the stretch.
  const pipe = ocr ? 124 : -1;
  let fra = 0;
  let sifre = 0;
  for (let i = 0; i <= tekst.length; i++) {
    const k = i < tekst.length ? tekst.charCodeAt(i) : -1;
    if (k >= 0 && (RUNTEGN[k] || k === pipe)) {
      if (k >= 48 && k <= 57) sifre++;
      continue;
    }
    if (sifre >= 9) {
      const forskyvning = Math.max(0, fra - 2);
      const utsnitt = tekst.slice(forskyvning, i + 1);
      re.lastIndex = fra - forskyvning;
      for (let m = re.exec(utsnitt); m; m = re.exec(utsnitt)) {
        const tegn = m[0].replace(/[ .\-–/\u00A0]/g, "");
        const like = [...tegn].filter((c) => !(c >= "0" && c <= "9")).length;
        const start = forskyvning + m.index;
        if (like >= 1 && like <= 2) ut.push({ start, end: start + m[0].length, tegn });
      }
    }
    fra = i + 1;
    sifre = 0;
  }
  return ut;
}

// Per flag: a "|" is a look-alike only in machine-read text.
function elleveRuns(f: Foldinger, ocr: boolean): Elleverun[] {
  return ocr ? (f.elleveOcr ??= elleveSifreRuns(f.tekst, true)) : (f.elleve ??= elleveSifreRuns(f.tekst, false));
}

// ---------------------------------------------------------------------------
// Checks per occurrence

const ENGELSK_S = new Set(["this", "thus", "his", "has", "was", "yes", "its", "is", "as", "us"]);
const PARTIKKEL = new Set(["al", "el", "ul", "abu", "abd", "ben", "bin", "ibn", "bint", "ait", "ou"]);
const BOKST_SIFF = /[\p{L}\p{N}]/u;
const erSifferTegn = (c: string): boolean => c >= "0" && c <= "9";

const ETTER_INITIAL = /^\p{Lu}\.(?:-\p{Lu}\.)?(?!\p{L}|\p{N})/u;
function utvidPerson(tekst: string, ord: Sokeord, end: number): number {
  const c = tekst[end];
  if ((c === "s" || c === "S") && !BOKST_SIFF.test(tekst[end + 1] ?? "") && !ENGELSK_S.has(`${ord.text}s`.toLowerCase())) return end + 1;
  if ((c === "'" || c === "’") && (tekst[end + 1] === "s" || tekst[end + 1] === "S") && !BOKST_SIFF.test(tekst[end + 2] ?? "")) return end + 2;
  // An initial after the name, a double surname's hyphenated one too (Ingrid S.-H.).
  const initial = c === " " || c === "\u00A0" ? ETTER_INITIAL.exec(tekst.slice(end + 1, end + 7)) : null;
  if (initial) return end + 1 + initial[0].length;
  return end;
}

/**
 * The character before `start` as decoding leaves it. A printable ASCII
 * character that ends no escape, with no escape or full-width form among the
 * 13 before it, stands for itself; the rest is decoded.
 */
function tegnForan(tekst: string, start: number): string {
  const k = tekst.charCodeAt(start - 1);
  if (k <= 0x20 || k >= 0x7f || k === 37 || k === 38 || k === 43 || k === 59 || k === 92) return tekstForan(tekst, start, 1);
  for (let j = Math.max(0, start - 14); j < start - 1; j++) {
    const c = tekst.charCodeAt(j);
    if (c === 37 || c === 38 || c === 92 || c >= 0xff00) return tekstForan(tekst, start, 1);
  }
  return tekst[start - 1];
}

function iOrd(tekst: string, ord: Sokeord, start: number, end: number): boolean {
  const første = ord.text[0] ?? "";
  const siste = ord.text[ord.text.length - 1] ?? "";
  if (BOKST_SIFF.test(første) && start > 0) {
    // Decoded, so a percent escape just before counts as the character it encodes.
    const før = tegnForan(tekst, start);
    const her = tekst[start];
    if (før && BOKST_SIFF.test(før) && erSifferTegn(før) === erSifferTegn(her)) return true;
  }
  if (BOKST_SIFF.test(siste) && end < tekst.length) {
    const etter = tekst[end];
    const her = tekst[end - 1];
    if (BOKST_SIFF.test(etter) && erSifferTegn(etter) === erSifferTegn(her)) return true;
  }
  return false;
}

interface Personord {
  alle: Set<string>;
  /** Per entity key, the words of all its person entries. */
  egne: Map<string, Set<string>>;
}
function personOrd(liste: Sokeord[]): Personord {
  const alle = new Set<string>();
  const egne = new Map<string, Set<string>>();
  for (const s of liste) {
    if (s.type !== "person") continue;
    let e = egne.get(s.entityKey);
    if (!e) egne.set(s.entityKey, (e = new Set()));
    for (const w of s.text.split(/[\s-]+/)) {
      if (!w) continue;
      alle.add(liten(w));
      e.add(w);
    }
  }
  return { alle, egne };
}
const personOrdBuffer = new WeakMap<Sokeord[], { lengde: number; ord: Personord }>();
function personOrdFor(liste: Sokeord[]): Personord {
  const h = personOrdBuffer.get(liste);
  if (h && h.lengde === liste.length) return h.ord;
  const ord = personOrd(liste);
  personOrdBuffer.set(liste, { lengde: liste.length, ord });
  return ord;
}

function bindestrekNabo(tekst: string, ord: Sokeord, start: number, end: number, liste: Sokeord[]): boolean {
  if (ord.type !== "person" || ord.text.includes("-")) return false;
  let nabo: string | undefined;
  if (tekst[start - 1] === "-" && /\p{L}/u.test(tekst[start - 2] ?? "")) nabo = /[^\s]*$/u.exec(tekst.slice(Math.max(0, start - 41), start - 1))?.[0];
  else if (tekst[end] === "-" && /\p{Lu}/u.test(tekst[end + 1] ?? "")) nabo = /^[^\s]*/u.exec(tekst.slice(end + 1, end + 41))?.[0];
  if (nabo === undefined) return false;
  if (/[[\]]/.test(nabo) || PARTIKKEL.has(nabo.toLowerCase())) return false;
  return !personOrdFor(liste).alle.has(liten(nabo).replace(/[^\p{L}]+$/u, ""));
}

const MANED_AAR = /^\d{1,2}[^\p{L}]+(?:19|20)\d\d$/u;

// The detectors' own drops (Finn the ads site, Zoe or Leon after a car make, a
// category word as a heading) asked of the occurrence as if it were a finding.
function detektorForkaster(tekst: string, type: "person" | "health", start: number, end: number, filId: string | undefined): boolean {
  const f = { id: "", fileId: filId ?? "", type, text: tekst.slice(start, end), start, end, confidence: 1, source: "regel", entityKey: "" } as Funn;
  return fjernTvilsomme([f], { tekst, fileId: filId ?? "", blokker: [] }).length === 0;
}

function etterTittel(tekst: string, start: number): boolean {
  const ord = /(\p{L}+)\.?[ \u00A0]+$/u.exec(tekst.slice(Math.max(0, start - 40), start));
  return !!ord && o.erTittelord(ord[1]);
}

/** A health occurrence the sensitive-category checks reject: MS before a name, an acronym written otherwise, a category noun as a heading, label or cell. */
function helseForkastes(tekst: string, ord: Sokeord, start: number, end: number, filId: string | undefined): boolean {
  const skrevet = tekst.slice(start, end);
  if (erMsFoerNavn(tekst, start, end) || erTvetydigForkortelse(ord.text, skrevet)) return true;
  if (!erKategoriord(skrevet)) return false;
  // A label: before its colon, also as a JSON or YAML key in quotes ("diagnoser": [...]).
  if (filId === STIFIL || staarAlene(tekst, start, end) || /^["']?[ \t]*:/.test(tekst.slice(end, end + 8))) return true;
  return detektorForkaster(tekst, "health", start, end, filId);
}

// The checks read the text as it shows: a name written decomposed (macOS) or with a zero-width mark is
// judged as the name it shows, not as an unknown word.
let sisteLesbar: { tekst: string; lesbar: Foldet | undefined } | undefined;
function forkastes(tekst: string, ord: Sokeord, start: number, end: number, liste: Sokeliste, filId: string | undefined, v: Forekomstvalg): boolean {
  if (sisteLesbar?.tekst !== tekst) sisteLesbar = { tekst, lesbar: lesbarTekst(tekst) };
  const l = sisteLesbar.lesbar;
  if (!l) return forkastesLesbar(tekst, ord, start, end, liste, filId, v);
  const [spenn] = paFlatTekst(l, [{ start, end }], undefined).blokker;
  return forkastesLesbar(l.flat, ord, spenn.start, spenn.end, liste, filId, v);
}

function forkastesLesbar(tekst: string, ord: Sokeord, start: number, end: number, liste: Sokeliste, filId: string | undefined, v: Forekomstvalg): boolean {
  const skrevet = tekst.slice(start, end);
  if (ord.alene && !staarAlene(tekst, start, end)) return true;
  if (ord.stor && !/^\p{Lu}/u.test(skrevet)) return true;
  if (ord.stor && ord.type === "person" && ord.text.length <= 3 && !(ord.iCelle && staarAlene(tekst, start, end))) {
    if (!kortNavnHer(tekst, start, ord, personOrdFor(liste).egne.get(ord.entityKey) ?? [ord.text])) return true;
  }
  if (ord.medPerson && !vedSidenAvPerson(tekst, start, end, liste) && !(ord.iRad && (staarAlene(tekst, start, end) || iSammeCelle(tekst, start, end, ord, v.linjekant)))) return true;
  if (ord.type === "saksnr") {
    if (tekstform(skrevet) !== tekstform(ord.text)) {
      if (ord.text.includes("/") && filId !== STIFIL && !iStiEllerLenke(tekst, start, end, v.sti, v.linjekant)) return true;
      if (kortEllerManed(ord.text, tekst, start) && !iSaksfelt(tekst, start, end, v.sti, v.linjekant)) return true;
    }
    if (/^\d+$/.test(ord.text) && (/\d[^\d \u00A0]+\d/u.test(skrevet) || o.pengerHer(tekst, start, end))) return true;
    if (kortTallEllerManed(ord.text) && liknerDato(tekst, start, end, v.sti, v.linjekant)) return true;
  }
  if (MANED_AAR.test(ord.text) && !tallEllerManed(skrevet)) return true;
  if (ord.bakMerkelapp && !bakMerkelappHer(tekst, start, end, ord, filId, v.celle)) return true;
  if (bindestrekNabo(tekst, ord, start, end, liste)) return true;
  if (ord.type === "person") {
    // «MAY» in capitals is the word (RFC boilerplate), whoever is named May elsewhere: a one-word name written in mixed case never takes it.
    if (!ord.text.includes(" ") && /\p{Ll}/u.test(ord.text) && /^\p{Lu}{2,}$/u.test(skrevet) && o.erTvetydigNavn(skrevet)) return true;
    if (detektorForkaster(tekst, "person", start, end, filId)) return true;
    if ((!ord.text.includes(" ") || etterTittel(tekst, start)) && iGatenavn(tekst, start, end)) return true;
    // A surname alone that is also a place, where it is used as the place (Ulstein kommune, i Hareid og Ulstein); its plain-letter form too.
    if (!ord.text.includes(" ") && (o.erSted(ord.text) || o.erSted(skrevet)) && stedHer(tekst, start, end)) return true;
    // A place or building named after the person (Esa-tunet, Tuomainen-garden) is the place.
    if (!ord.text.includes(" ") && STEDSLEDD_ETTER.test(tekst.slice(end, end + 16))) return true;
    // Vestre as a surname is no part of the region it begins (Vestre Aker).
    if (erRegionledd(ord.text) && /^[ \u00a0]+\p{Lu}/u.test(tekst.slice(end, end + 3))) return true;
    if (o.erTvetydigNavn(ord.text) && !erNavnHer(tekst, start, end, o.erNavneordSomOrd(ord.text), !!filId && !!ord.filer?.has(filId))) return true;
  }
  if (ord.type === "date" && ANNEN_DATO.test(tekst.slice(Math.max(0, start - 40), start))) return true;
  if (ord.type === "health" && helseForkastes(tekst, ord, start, end, filId)) return true;
  if ((ord.type === "yrke" || ord.type === "relasjon") && (/^[ \t]*[:|]/.test(tekst.slice(end, end + 10)) || skrevet.length === tekst.trim().length)) return true;
  return false;
}

/**
 * Keeps an occurrence unless it is empty or stands inside a word (most do:
 * "Hans" in "Hansen"): tested as it is found, the many rejected ones are
 * never sorted and deduplicated.
 */
function taMed(treff: [number, number][], tekst: string, ord: Sokeord, start: number, end: number): void {
  if (end <= start) return;
  if (iOrd(tekst, ord, start, ord.type === "person" ? utvidPerson(tekst, ord, end) : end)) return;
  treff.push([start, end]);
}

// ---------------------------------------------------------------------------

export function finnForekomster(
  tekst: string,
  liste: Sokeliste,
  kart: Kodekart,
  filId?: string,
  valg: Forekomstvalg = {},
): Spenn[] {
  const ut: Spenn[] = [];
  if (!tekst || liste.length === 0) return ut;

  const f = foldinger(tekst);
  const x = listeindeks(liste);
  const medIndeks = liste.length >= trigramFra;
  if (medIndeks && f.plainIndeks === undefined) f.plainIndeks = tekstindeks(f.plain.flat) ?? null;
  const trengerTett = x.harTett;
  if (trengerTett && !f.tett) f.tett = tettFoldet(f.plain);
  if (trengerTett && medIndeks && f.tettIndeks === undefined) f.tettIndeks = tekstindeks(f.tett!.flat) ?? null;

  let kandidater: number[];
  if (medIndeks) {
    x.pass += 1;
    if (x.pass === 0xffffffff) {
      x.merker.fill(0);
      x.pass = 1;
    }
    const valgt: number[] = [];
    const ta = (i: number): void => {
      if (x.merker[i] !== x.pass) {
        x.merker[i] = x.pass;
        valgt.push(i);
      }
    };
    x.alltid.forEach(ta);
    if (valg.ocr) x.ocrPersoner.forEach(ta);
    if (x.elleveTall.length && elleveRuns(f, !!valg.ocr).length) x.elleveTall.forEach(ta);
    medFørsteTrigram(x.etterTrigram, f.plain.flat, f.plainIndeks, f, false, ta);
    if (f.tett) medFørsteTrigram(x.etterTettTrigram, f.tett.flat, f.tettIndeks, f, true, ta);
    // In list order: many candidates are read off the marks, few are sorted.
    if (valgt.length * 16 > liste.length) {
      kandidater = [];
      for (let i = 0; i < liste.length; i++) if (x.merker[i] === x.pass) kandidater.push(i);
    } else kandidater = valgt.sort((a, b) => a - b);
  } else kandidater = liste.map((_, i) => i);

  const beholdt = filId !== undefined ? liste.beholdt?.get(filId) : undefined;
  const beholdte = beholdt?.length ? beholdteForekomster(tekst, beholdt, !!valg.ocr, (f.tett ??= tettFoldet(f.plain))) : [];

  // Codes already in the text are never coded again; built once an occurrence gets that far.
  let tatt: Uint8Array | undefined;
  const opptatt = (): Uint8Array => {
    if (tatt) return tatt;
    tatt = new Uint8Array(tekst.length);
    for (const m of tekst.matchAll(kodeMonster)) tatt.fill(1, m.index, m.index + m[0].length);
    return tatt;
  };

  for (const i of kandidater) {
    const ord = liste[i];
    // The occurrences first: most candidates of a short text have none, and the lookups below cost more.
    const treff: [number, number][] = [];
    const plain = f.plain;
    for (const p of finnIFlat(plain.flat, x.nål[i], medIndeks ? f.plainIndeks ?? undefined : undefined))
      taMed(treff, tekst, ord, plain.kart[p], plain.kartSlutt[p + x.nål[i].length - 1]);
    const tett = x.tett[i];
    if (tett && f.tett) {
      for (const p of finnIFlat(f.tett.flat, tett, medIndeks ? f.tettIndeks ?? undefined : undefined))
        taMed(treff, tekst, ord, f.tett.kart[p], f.tett.kartSlutt[p + tett.length - 1]);
    }
    const ocrNål = x.ocrNål[i];
    if (valg.ocr && ocrNål) {
      f.ocr ??= ocrFoldet(plain);
      // A long list asks the machine-read form once per entry: an index, as for the plain form.
      if (medIndeks && f.ocrIndeks === undefined) f.ocrIndeks = tekstindeks(f.ocr.flat) ?? null;
      for (const p of finnIFlat(f.ocr.flat, ocrNål, medIndeks ? f.ocrIndeks ?? undefined : undefined)) {
        const s = f.ocr.kart[p];
        if (/^\p{Lu}/u.test(ord.text) && !/^\p{Lu}/u.test(tekst[s] ?? "")) continue;
        taMed(treff, tekst, ord, s, f.ocr.kartSlutt[p + ocrNål.length - 1]);
      }
    }
    const elleve = x.elleveSifre[i];
    if (elleve) {
      for (const r of elleveRuns(f, !!valg.ocr)) {
        if ([...r.tegn].every((c, k) => !(c >= "0" && c <= "9") || c === elleve[k]))
          taMed(treff, tekst, ord, r.start, r.end);
      }
    }
    if (treff.length === 0) continue;
    const bundet = filId !== undefined ? ord.iFilen?.get(filId) : undefined;
    const kode = (bundet !== undefined ? kart.get(bundet) : undefined) ?? kart.get(ord.entityKey) ?? (ord.reserve !== undefined ? kart.get(ord.reserve) : undefined);
    if (!kode || !ord.text) continue;
    if (ord.kunIFilene && (filId === undefined || !ord.kunIFilene.has(filId))) continue;
    if (ord.type === "health" && filId !== undefined && liste.generelleFiler?.has(filId)) continue;

    const sett = treff.length > 1 ? new Set<number>() : undefined;
    for (const [k0, n0] of treff.length > 1 ? treff.sort((a, b) => a[0] - b[0] || b[1] - a[1]) : treff) {
      if (sett) {
        if (sett.has(k0 * 1e7 + n0)) continue;
        sett.add(k0 * 1e7 + n0);
      }
      const k = k0;
      const n = ord.type === "person" ? utvidPerson(tekst, ord, n0) : n0;
      if (forkastes(tekst, ord, k, n, liste, filId, valg)) continue;
      const tatt = opptatt();
      let brukt = false;
      for (let j = k; j < n; j++) if (tatt[j]) {
        brukt = true;
        break;
      }
      if (brukt) continue;
      if (beholdte.length) {
        if (beholdte.some((b) => b.start <= k && b.end >= n)) continue;
        for (const b of beholdte) if (b.rene && b.start < n && b.end > k) valg.brutt?.add(`${filId}${b.verdi}`);
      }
      tatt.fill(1, k, n);
      ut.push(...forekomstSpenn(kart, kode, tekst.slice(k, n), k));
    }
  }
  return ut.sort((a, b) => a.start - b.start);
}
