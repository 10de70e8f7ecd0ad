// The search form of a text: escapes, percent-encoding, mojibake, full-width
// forms, invisible characters, digit grouping, accents and case all vanish,
// while every character keeps the source offsets it came from, so a match in
// the search form can be replaced in the source.
import { erFiltype } from "./filtyper";

/**
 * Lower case as Norwegian writes it. Bokmål has no case rules of its own, so
 * the plain lowering gives the same result as the nb-NO one, at a small
 * fraction of its cost (the locale-aware call goes through ICU every time).
 */
export const liten = (s: string): string => s.toLowerCase();

export interface Enhetsvalg {
  /** Keep "+", mark an encoded blank with U+2000, NFKC-normalise units. */
  adresse?: boolean;
  /** Keep soft hyphens and zero-width characters, each as one soft hyphen. */
  usynlig?: boolean;
}

/** Decoded characters with their source offsets (one entry per UTF-16 unit; none: unit i is source character i). */
export interface Enheter {
  tekst: string;
  pos?: Int32Array;
  slutt?: Int32Array;
}

export interface Foldet {
  flat: string;
  /** Start offset in the source of each character of `flat`, plus one entry for the end. */
  kart: Int32Array;
  kartSlutt: Int32Array;
}

const utf16 = new TextDecoder("utf-16le");

// Short runs of units without surrogates are joined directly: the decoder's
// call costs more than the work there. (It turns a lone surrogate into U+FFFD.)
function tilStreng(kar: Uint16Array, n: number): string {
  if (n > 1024) return utf16.decode(kar.subarray(0, n));
  for (let i = 0; i < n; i++) if ((kar[i] & 0xf800) === 0xd800) return utf16.decode(kar.subarray(0, n));
  return String.fromCharCode.apply(null, kar.subarray(0, n) as unknown as number[]);
}

// The character codes are only needed until the text is decoded, so every
// builder writes them into one shared scratch buffer: a fresh buffer of
// megabytes costs more in page faults than the fold itself.
let kladd = new Uint16Array(1 << 16);
function kladdFor(kapasitet: number): Uint16Array {
  if (kladd.length < kapasitet) kladd = new Uint16Array(kapasitet);
  return kladd;
}
// Likewise the source ranges of a short text's fold, copied out at their exact length when
// it is done: two small arrays, not two of its capacity and two views. A long text's fold
// keeps its own arrays, so the scratch stays small.
const kartKladd = new Int32Array(1 << 14);
const sluttKladd = new Int32Array(1 << 14);

/**
 * Characters with their source ranges in growing typed arrays: texts of
 * megabytes fold without a string per character. Given the source (`kilde`),
 * the builder is lazy: while every unit keeps its own source place it writes
 * nothing, only noting the units replaced one for one ("+" read as a blank),
 * so a text with nothing to decode costs one scan; units and ranges are
 * written out once a unit leaves its place.
 */
class Bygger {
  kar: Uint16Array;
  pos: Int32Array | undefined;
  slutt: Int32Array | undefined;
  n = 0;
  kapasitet: number;
  /** Only a builder made for a fold (not lazy) keeps its ranges in the shared scratch: it hands them out as copies. */
  private iKladd: boolean;
  /** While set, units 0..n are the source's but for `byttet` (place, unit, place, unit ...), and `kar` is not written. */
  private kilde: string | undefined;
  private byttet: number[] = [];
  constructor(kapasitet = 16, kilde?: string) {
    this.kapasitet = kapasitet;
    this.kar = kladdFor(kapasitet);
    this.kilde = kilde;
    this.iKladd = kilde === undefined;
    // One place more than the units, for the end entry of a fold's maps.
    if (kilde === undefined) this.lagKart(kapasitet + 1);
  }
  /** The units noted so far written into `kar`: the builder is no longer lazy. */
  private skrivUt(): void {
    const kilde = this.kilde!;
    this.kilde = undefined;
    while (this.n > this.kapasitet) this.vokse();
    const kar = this.kar;
    for (let i = 0; i < this.n; i++) kar[i] = kilde.charCodeAt(i);
    for (let j = 0; j < this.byttet.length; j += 2) kar[this.byttet[j]] = this.byttet[j + 1];
  }
  private lagKart(k: number): void {
    if (this.kilde !== undefined) this.skrivUt();
    let pos: Int32Array;
    let slutt: Int32Array;
    if (this.iKladd && k > kartKladd.length) this.iKladd = false;
    if (this.iKladd) {
      pos = kartKladd;
      slutt = sluttKladd;
    } else {
      pos = new Int32Array(k);
      slutt = new Int32Array(k);
    }
    if (pos === this.pos) return;
    if (this.pos && this.slutt) {
      pos.set(this.pos.subarray(0, this.n));
      slutt.set(this.slutt.subarray(0, this.n));
    } else {
      for (let i = 0; i < this.n; i++) {
        pos[i] = i;
        slutt[i] = i + 1;
      }
    }
    this.pos = pos;
    this.slutt = slutt;
  }
  vokse(): void {
    const k = this.kapasitet * 2 + 16;
    const kar = new Uint16Array(k);
    if (this.kilde === undefined) kar.set(this.kar.subarray(0, this.n));
    this.kar = kar;
    if (this.pos) this.lagKart(k + 1);
    this.kapasitet = k;
  }
  kode(c: number, p: number, e: number): void {
    if (this.pos === undefined) {
      if (p === this.n && e === p + 1) {
        if (this.kilde === undefined) {
          if (this.n === this.kapasitet) this.vokse();
          this.kar[this.n] = c;
        } else if (c !== this.kilde.charCodeAt(p)) this.byttet.push(p, c);
        this.n++;
        return;
      }
      this.lagKart(this.kapasitet + 1);
    }
    if (this.n === this.kapasitet) this.vokse();
    this.kar[this.n] = c;
    this.pos![this.n] = p;
    this.slutt![this.n] = e;
    this.n++;
  }
  /** Source units fra..til standing for themselves, as `kode` would take them one by one. */
  kopier(t: string, fra: number, til: number): void {
    if (this.pos !== undefined || fra !== this.n) {
      for (let i = fra; i < til; i++) this.kode(t.charCodeAt(i), i, i + 1);
      return;
    }
    if (this.kilde === t) {
      this.n = til;
      return;
    }
    while (this.n + (til - fra) > this.kapasitet) this.vokse();
    const kar = this.kar;
    let n = this.n;
    for (let i = fra; i < til; i++) kar[n++] = t.charCodeAt(i);
    this.n = n;
  }
  legg(s: string, p: number, e: number): void {
    for (let i = 0; i < s.length; i++) this.kode(s.charCodeAt(i), p, e);
  }
  tekst(): string {
    if (this.kilde !== undefined) this.skrivUt();
    return tilStreng(this.kar, this.n);
  }
  enheter(): Enheter {
    if (!this.pos || !this.slutt) return { tekst: this.kilde !== undefined ? this.skjøtt(this.kilde) : this.tekst() };
    return { tekst: this.tekst(), pos: this.pos.subarray(0, this.n), slutt: this.slutt.subarray(0, this.n) };
  }
  // The source with its few one-for-one replacements: slices cost less than decoding every unit.
  private skjøtt(kilde: string): string {
    const byttet = this.byttet;
    if (byttet.length === 0) return this.n === kilde.length ? kilde : kilde.slice(0, this.n);
    if (byttet.length > this.n >> 5) return this.tekst();
    const deler: string[] = [];
    let fra = 0;
    for (let j = 0; j < byttet.length; j += 2) {
      deler.push(kilde.slice(fra, byttet[j]), String.fromCharCode(byttet[j + 1]));
      fra = byttet[j] + 1;
    }
    deler.push(kilde.slice(fra, this.n));
    return deler.join("");
  }
  foldet(slutt: number): Foldet {
    if (!this.pos || !this.slutt) this.lagKart(this.kapasitet + 1);
    const kart = this.pos!;
    const kartSlutt = this.slutt!;
    kart[this.n] = slutt;
    kartSlutt[this.n] = slutt;
    if (this.iKladd) return { flat: this.tekst(), kart: kart.slice(0, this.n + 1), kartSlutt: kartSlutt.slice(0, this.n + 1) };
    return { flat: this.tekst(), kart: kart.subarray(0, this.n + 1), kartSlutt: kartSlutt.subarray(0, this.n + 1) };
  }
}

// ---------------------------------------------------------------------------
// One escape

const ENTITETER: Record<string, string> = {
  amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: "\u00A0", shy: "\u00AD", ensp: "\u2002", emsp: "\u2003",
  thinsp: "\u2009", zwnj: "\u200C", zwj: "\u200D", aring: "å", Aring: "Å", aelig: "æ", AElig: "Æ", oslash: "ø",
  Oslash: "Ø", auml: "ä", Auml: "Ä", ouml: "ö", Ouml: "Ö", uuml: "ü", Uuml: "Ü", eacute: "é", Eacute: "É",
  egrave: "è", Egrave: "È", ecirc: "ê", euml: "ë", aacute: "á", Aacute: "Á", agrave: "à", acirc: "â", atilde: "ã",
  oacute: "ó", Oacute: "Ó", ograve: "ò", ocirc: "ô", otilde: "õ", iacute: "í", Iacute: "Í", uacute: "ú",
  Uacute: "Ú", ntilde: "ñ", Ntilde: "Ñ", ccedil: "ç", Ccedil: "Ç", szlig: "ß", yacute: "ý", Yacute: "Ý", eth: "ð",
  ETH: "Ð", thorn: "þ", THORN: "Þ", scaron: "š", Scaron: "Š", zcaron: "ž", Zcaron: "Ž", ndash: "–", mdash: "—",
  hellip: "…", laquo: "«", raquo: "»", lsaquo: "‹", rsaquo: "›", lsquo: "‘", rsquo: "’", ldquo: "“", rdquo: "”",
  sbquo: "‚", bdquo: "„", euro: "€", copy: "©", deg: "°", middot: "·",
};

const CP1252 = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
function cp1252Byte(c: string): number {
  const k = c.charCodeAt(0);
  if (c.length !== 1) return -1;
  if (k >= 0xa0 && k <= 0xff) return k;
  if (k >= 0x80 && k <= 0x9f) return k;
  const i = CP1252.indexOf(c);
  return i >= 0 ? 0x80 + i : -1;
}

const strengUtf8 = new TextDecoder("utf-8", { fatal: true });
const ENTITET = /&(?:#([0-9]{1,7})|#[xX]([0-9a-fA-F]{1,6})|([A-Za-z]{2,8}));/y;
const erKombinerende = (k: number): boolean => k >= 0x300 && k <= 0x36f;
const erHex = (k: number): boolean => (k >= 48 && k <= 57) || (k >= 65 && k <= 70) || (k >= 97 && k <= 102);
const hex4 = (t: string, i: number): number =>
  i + 4 <= t.length && [0, 1, 2, 3].every((d) => erHex(t.charCodeAt(i + d))) ? parseInt(t.slice(i, i + 4), 16) : -1;

/** The escape at `i`: its characters and how many source characters it takes, or null. */
function escapeVed(t: string, i: number): [string, number] | null {
  const c = t[i];
  const k = t.charCodeAt(i);
  if (c === "\\") {
    const n = t[i + 1];
    if (n === "," || n === ";") return [n, 2];
    if (n === "u") {
      const v = hex4(t, i + 2);
      if (v < 0) return null;
      if (v >= 0xd800 && v <= 0xdbff && t[i + 6] === "\\" && t[i + 7] === "u") {
        const l = hex4(t, i + 8);
        if (l >= 0xdc00 && l <= 0xdfff) return [String.fromCharCode(v, l), 12];
      }
      return [String.fromCharCode(v), 6];
    }
    return null;
  }
  if (c === "&") {
    ENTITET.lastIndex = i;
    const m = ENTITET.exec(t);
    if (!m) return null;
    if (m[3] !== undefined) {
      const v = ENTITETER[m[3]];
      return v === undefined ? null : [v, m[0].length];
    }
    const v = m[1] !== undefined ? parseInt(m[1], 10) : parseInt(m[2], 16);
    return v >= 1 && v <= 0x10ffff ? [String.fromCodePoint(v), m[0].length] : null;
  }
  if (k < 32 && k !== 9 && k !== 10 && k !== 13) return [k === 11 || k === 12 ? "\n" : "", 1];
  if (erKombinerende(t.charCodeAt(i + 1)) || erKombinerende(k)) {
    if (erKombinerende(k)) return ["", 1];
    let j = i + 1;
    while (j < t.length && erKombinerende(t.charCodeAt(j))) j++;
    const samlet = t.slice(i, j).normalize("NFC").replace(/[\u0300-\u036f]/g, "");
    return [samlet, j - i];
  }
  if (k === 0x212b || (k >= 0xfb00 && k <= 0xfb06) || (k >= 0xff01 && k <= 0xff5e)) return [c.normalize("NFKC"), 1];
  if (c === "Â" || c === "Ã" || (c === "â" && t[i + 1] === "€")) {
    const n = c === "â" ? 2 : 1;
    if (i + n >= t.length) return null;
    const bytes = [c === "Â" ? 0xc2 : c === "Ã" ? 0xc3 : 0xe2];
    for (let j = 1; j <= n; j++) {
      const b = cp1252Byte(t[i + j]);
      if (b < 0x80 || b > 0xbf) return null;
      bytes.push(b);
    }
    try {
      return [strengUtf8.decode(Uint8Array.from(bytes)), n + 1];
    } catch {
      return null;
    }
  }
  return null;
}

// ---------------------------------------------------------------------------
// Units

const USYNLIG = /[\u00AD\u200B\u200C\u200D\u2060\uFEFF]/;
const SPOR = /[\\&%+\u0000-\u0008\u000B\u000C\u000E-\u001F\u0300-\u036F\u00AD\u200B-\u200D\u2060\uFEFFÂÃâ\u212B\uFB00-\uFB06\uFF01-\uFF5E]/;
const ESCAPE_SPOR = /[\\&\u0000-\u0008\u000B\u000C\u000E-\u001F\u0300-\u036FÂÃâ\u212B\uFB00-\uFB06\uFF01-\uFF5E]/;

/** A run of percent escapes, each possibly encoded again ("%25" repeated before its two digits). */
function prosentRun(t: string, i: number): { bytes: number[]; ender: number[] } | null {
  const bytes: number[] = [];
  const ender: number[] = [];
  let j = i;
  while (t[j] === "%") {
    let k = j + 1;
    while (t[k] === "2" && t[k + 1] === "5" && erHex(t.charCodeAt(k + 2)) && erHex(t.charCodeAt(k + 3))) k += 2;
    if (!erHex(t.charCodeAt(k)) || !erHex(t.charCodeAt(k + 1))) break;
    bytes.push(parseInt(t.slice(k, k + 2), 16));
    j = k + 2;
    ender.push(j);
  }
  return bytes.length ? { bytes, ender } : null;
}

function utf8Tegn(bytes: number[]): { tegn: string; antall: number }[] | null {
  const ut: { tegn: string; antall: number }[] = [];
  let i = 0;
  while (i < bytes.length) {
    const b = bytes[i];
    const n = b < 0x80 ? 1 : b >= 0xc2 && b < 0xe0 ? 2 : b >= 0xe0 && b < 0xf0 ? 3 : b >= 0xf0 && b < 0xf5 ? 4 : 0;
    if (n === 0 || i + n > bytes.length) return null;
    try {
      ut.push({ tegn: strengUtf8.decode(Uint8Array.from(bytes.slice(i, i + n))), antall: n });
    } catch {
      return null;
    }
    i += n;
  }
  return ut;
}

// Units that stand for themselves unless a combining mark follows: 1 printable
// ASCII but for escapes, "%" and "+", and tab and line breaks; 2 letters beyond
// ASCII up to U+02FF but for the soft hyphen and the lead bytes of mojibake.
const SEG = new Uint8Array(0x300);
for (let k = 32; k < 127; k++) if (k !== 37 && k !== 38 && k !== 43 && k !== 92) SEG[k] = 1;
SEG[9] = SEG[10] = SEG[13] = 1;
for (let k = 0xa0; k < 0x300; k++) if (k !== 0xad && k !== 0xc2 && k !== 0xc3 && k !== 0xe2) SEG[k] = 2;

function enhetPass(t: string, valg: Enhetsvalg, bareEscape: boolean): Enheter {
  const b = new Bygger(t.length + 16, t);
  const n = t.length;
  const maske = valg.adresse ? 1 : 3;
  let i = 0;
  while (i < n) {
    // A run of such units in one go; the last stays for the loop when a combining mark follows it.
    let j = i;
    for (let c = t.charCodeAt(j); j < n && c < 0x300 && SEG[c] & maske; c = t.charCodeAt(++j));
    if (j < n && erKombinerende(t.charCodeAt(j))) j--;
    if (j > i) {
      b.kopier(t, i, j);
      i = j;
      continue;
    }
    const k = t.charCodeAt(i);
    if (((k >= 32 && k < 127 && k !== 37 && k !== 38 && k !== 43 && k !== 92) || k === 9 || k === 10 || k === 13) && !erKombinerende(t.charCodeAt(i + 1))) {
      b.kode(k, i, i + 1);
      i++;
      continue;
    }
    // Ordinary letters beyond ASCII (æ, ø, å, é ...) stand for themselves.
    if (k >= 0xa0 && k < 0x300 && k !== 0xad && k !== 0xc2 && k !== 0xc3 && k !== 0xe2 && !valg.adresse && !erKombinerende(t.charCodeAt(i + 1))) {
      b.kode(k, i, i + 1);
      i++;
      continue;
    }
    const c = t[i];
    if (!bareEscape && (USYNLIG.test(c) || erKombinerende(k))) {
      if (valg.usynlig && !erKombinerende(k)) b.legg("\u00AD", i, i + 1);
      i++;
      continue;
    }
    const e = escapeVed(t, i);
    if (e) {
      for (const tegn of e[0]) b.legg(valg.adresse && !bareEscape ? tegn.normalize("NFKC") : tegn, i, i + e[1]);
      i += e[1];
      continue;
    }
    if (!bareEscape && c === "%") {
      const run = prosentRun(t, i);
      if (run) {
        const tegn = utf8Tegn(run.bytes);
        let fra = i;
        let bi = 0;
        const deler = tegn ?? run.bytes.map((x) => ({ tegn: String.fromCharCode(x), antall: 1 }));
        for (const d of deler) {
          bi += d.antall;
          const til = run.ender[bi - 1];
          const blank = d.tegn === "+" || d.tegn === " ";
          b.legg(blank ? (valg.adresse ? "\u2000" : " ") : d.tegn, fra, til);
          fra = til;
        }
        i = run.ender[run.ender.length - 1];
        continue;
      }
    }
    if (!bareEscape && c === "+") {
      b.legg(valg.adresse ? "+" : " ", i, i + 1);
      i++;
      continue;
    }
    // Any other character (a surrogate pair stays one unit).
    const w = k >= 0xd800 && k <= 0xdbff && i + 1 < n ? 2 : 1;
    const s = t.slice(i, i + w);
    b.legg(valg.adresse && !bareEscape && s !== "\u2000" ? s.normalize("NFKC") : s, i, i + w);
    i += w;
  }
  return b.enheter();
}

function komponer(ytre: Enheter, indre: Enheter): Enheter {
  if (!indre.pos || !indre.slutt) return { tekst: indre.tekst, pos: ytre.pos, slutt: ytre.slutt };
  if (!ytre.pos || !ytre.slutt) return indre;
  const n = indre.pos.length;
  const pos = new Int32Array(n);
  const slutt = new Int32Array(n);
  const sisteSlutt = ytre.slutt.length ? ytre.slutt[ytre.slutt.length - 1] : 0;
  for (let i = 0; i < n; i++) {
    const p = indre.pos[i];
    pos[i] = p < ytre.pos.length ? ytre.pos[p] : sisteSlutt;
    const e = indre.slutt[i];
    slutt[i] = e > 0 ? ytre.slutt[e - 1] : 0;
  }
  return { tekst: indre.tekst, pos, slutt };
}

function dekod(t: string, valg: Enhetsvalg, bareEscape: boolean): Enheter {
  const spor = bareEscape ? ESCAPE_SPOR : SPOR;
  const treng = (x: string): boolean => spor.test(x) || (!!valg.adresse && /[^\x00-\x7f]/.test(x));
  if (!treng(t)) return { tekst: t };
  // The first pass maps straight into the source; later passes are composed onto it.
  let u = enhetPass(t, valg, bareEscape);
  if (u.tekst === t) return { tekst: t };
  for (let pass = 1; pass < 6 && treng(u.tekst); pass++) {
    const neste = enhetPass(u.tekst, valg, bareEscape);
    if (neste.tekst === u.tekst) break;
    u = komponer(u, neste);
  }
  return u;
}

// The plain and the dense fold of one text share its units.
let sisteEnheter: { tekst: string; u: Enheter } | undefined;

export function tegnenheter(tekst: string, valg: Enhetsvalg = {}): Enheter {
  if (valg.adresse || valg.usynlig || tekst.length < 4096) return dekod(tekst, valg, false);
  if (sisteEnheter?.tekst === tekst) return sisteEnheter.u;
  const u = dekod(tekst, valg, false);
  sisteEnheter = { tekst, u };
  return u;
}

function tilFoldet(u: Enheter, slutt: number): Foldet {
  const n = u.tekst.length;
  const kart = new Int32Array(n + 1);
  const kartSlutt = new Int32Array(n + 1);
  if (u.pos && u.slutt) {
    kart.set(u.pos);
    kartSlutt.set(u.slutt);
  } else {
    for (let i = 0; i < n; i++) {
      kart[i] = i;
      kartSlutt[i] = i + 1;
    }
  }
  kart[n] = slutt;
  kartSlutt[n] = slutt;
  return { flat: u.tekst, kart, kartSlutt };
}

/** Escapes decoded, nothing folded; undefined when the text holds nothing to decode. */
export function normaliserTekst(tekst: string): Foldet | undefined {
  if (!ESCAPE_SPOR.test(tekst)) return undefined;
  const u = dekod(tekst, {}, true);
  if (u.tekst === tekst) return undefined;
  return tilFoldet(u, tekst.length);
}

// Marks a reader does not see (zero-width spaces and joiners, soft hyphens), letters written decomposed
// (macOS writes "Å" as "A" and a ring above), non-breaking, narrow or thin spaces inside numbers, and
// the other hyphens: PDF writers give a hyphen between letters as a minus sign (Ann−Mari).
const ULESBAR = /[\u00A0\u00AD\u200B-\u200D\u2060\uFEFF\u0300-\u036F\u2007\u2009\u202F\u2010\u2011\u2212]/;
const SOM_MELLOMROM = new Set([0xa0, 0x2007, 0x2009, 0x202f]);
const SOM_BINDESTREK = new Set([0x2010, 0x2011, 0x2212]);
const mellomBokstaver = (t: string, i: number) => /\p{L}/u.test(t[i - 1] ?? "") && /\p{L}/u.test(t[i + 1] ?? "");

/** The text as a reader sees it: invisible marks gone, decomposed letters composed, the other spaces
 * as blanks; undefined when it holds none of them. */
export function lesbarTekst(tekst: string): Foldet | undefined {
  if (!ULESBAR.test(tekst)) return undefined;
  const b = new Bygger(tekst.length + 16, tekst);
  const n = tekst.length;
  let i = 0;
  while (i < n) {
    const k = tekst.charCodeAt(i);
    if (USYNLIG.test(tekst[i])) {
      i++;
      continue;
    }
    if (SOM_MELLOMROM.has(k)) {
      b.kode(32, i, i + 1);
      i++;
      continue;
    }
    if (SOM_BINDESTREK.has(k) && mellomBokstaver(tekst, i)) {
      b.kode(45, i, i + 1);
      i++;
      continue;
    }
    let j = i + 1;
    while (j < n && erKombinerende(tekst.charCodeAt(j))) j++;
    const samlet = j > i + 1 ? tekst.slice(i, j).normalize("NFC") : "";
    // A letter with no composed form ("o" and a stroke overlay) stays as written.
    if (samlet.length === 1) b.kode(samlet.charCodeAt(0), i, j);
    else b.kopier(tekst, i, j);
    i = j;
  }
  const u = b.enheter();
  return u.tekst === tekst ? undefined : tilFoldet(u, tekst.length);
}

// ---------------------------------------------------------------------------
// Folding

const FOLD: Record<string, string> = {
  ø: "o", å: "a", æ: "ae", é: "e", è: "e", ê: "e", ë: "e", ä: "a", á: "a", à: "a", â: "a", ö: "o", ó: "o", ò: "o",
  ô: "o", ü: "u", ú: "u", ù: "u", ñ: "n", ç: "c", í: "i", ì: "i", ý: "y", š: "s", ž: "z", ð: "d", þ: "th",
  Ø: "o", Å: "a", Æ: "ae", É: "e", È: "e", Ä: "a", Á: "a", À: "a", Ö: "o", Ó: "o", Ü: "u", Ñ: "n", Ç: "c", Í: "i",
  Ý: "y",
};

const SKILLE_KODER = new Set([32, 46, 45, 95, 47, 0xa0, 0x202f, 0x2009, 0x2011, 0x2013, 9]);
const BOKSTAV = /\p{L}/u;
const HVIT = /\s/u;
// Per UTF-16 unit: 1 letter, 2 white space; filled on first use.
const klasse = new Uint8Array(65536);
const kjent = new Uint8Array(65536);
function klasseAv(k: number): number {
  if (!kjent[k]) {
    const c = String.fromCharCode(k);
    klasse[k] = (BOKSTAV.test(c) ? 1 : 0) | (HVIT.test(c) ? 2 : 0);
    kjent[k] = 1;
  }
  return klasse[k];
}
const erSifferKode = (k: number): boolean => k >= 48 && k <= 57;
const erBokstavKode = (k: number): boolean => k >= 0 && (klasseAv(k) & 1) !== 0;
const erHvitKode = (k: number): boolean => k >= 0 && (klasseAv(k) & 2) !== 0;
const erTettSkille = (k: number): boolean => k === 32 || k === 46 || k === 95 || k === 45;
const erBokstav = (c: string | undefined): boolean => c !== undefined && c !== "" && erBokstavKode(c.charCodeAt(0));

const foldBuffer = new Map<number, string>();
function foldKode(k: number): string {
  let f = foldBuffer.get(k);
  if (f === undefined) {
    const c = String.fromCharCode(k);
    f = FOLD[c] ?? liten(c);
    foldBuffer.set(k, f);
  }
  return f;
}

export function foldetTekst(tekst: string, tett = false): Foldet {
  return tett ? tettFoldet(plainFold(tekst)) : plainFold(tekst);
}

/** The dense fold from the plain one: a blank, ".", "_" or "-" between two letters goes (the plain fold has already joined blank runs). */
export function tettFoldet(p: Foldet): Foldet {
  const s = p.flat;
  const n = s.length;
  // Nothing to drop (numbers, single words): the dense fold is the plain one.
  let første = 1;
  while (første + 1 < n && !(erTettSkille(s.charCodeAt(første)) && erBokstavKode(s.charCodeAt(første - 1)) && erBokstavKode(s.charCodeAt(første + 1)))) første++;
  if (første + 1 >= n && p.kartSlutt[n] === p.kart[n]) return p;
  // A separator goes when a letter stands on both sides of it (the one before
  // is never dropped itself, as a dropped one has a letter after it).
  const kar = kladdFor(n);
  const pk = p.kart;
  const pks = p.kartSlutt;
  const kart = new Int32Array(n + 1);
  const kartSlutt = new Int32Array(n + 1);
  let m = 0;
  for (let j = 0; j < n; j++) {
    const k = s.charCodeAt(j);
    if (erTettSkille(k) && j > 0 && j + 1 < n && erBokstavKode(s.charCodeAt(j - 1)) && erBokstavKode(s.charCodeAt(j + 1))) continue;
    kar[m] = k;
    kart[m] = pk[j];
    kartSlutt[m] = pks[j];
    m++;
  }
  kart[m] = pk[n];
  kartSlutt[m] = pk[n];
  const kort = m + 1 <= kartKladd.length;
  return {
    flat: utf16.decode(kar.subarray(0, m)),
    kart: kort ? kart.slice(0, m + 1) : kart.subarray(0, m + 1),
    kartSlutt: kort ? kartSlutt.slice(0, m + 1) : kartSlutt.subarray(0, m + 1),
  };
}

/** Only the dense fold's characters (as `tettFoldet` keeps them). */
function tettFlat(s: string): string {
  const n = s.length;
  const kar = kladdFor(n);
  let m = 0;
  for (let j = 0; j < n; j++) {
    const k = s.charCodeAt(j);
    if (erTettSkille(k) && j > 0 && j + 1 < n && erBokstavKode(s.charCodeAt(j - 1)) && erBokstavKode(s.charCodeAt(j + 1))) continue;
    kar[m++] = k;
  }
  return m === n ? s : tilStreng(kar, m);
}

function plainFold(tekst: string): Foldet {
  return plainBygger(tekst).foldet(tekst.length);
}

// Per UTF-16 unit its fold when that is one unit (-1: not yet known, -2: several units, as "æ" → "ae").
const enkelFold = new Int32Array(65536).fill(-1);
for (let k = 0; k < 128; k++) enkelFold[k] = k >= 65 && k <= 90 ? k + 32 : k;
// Bit 1: joins digit groups ("12 345", "12.345"), bit 2: white space; filled on first use above ASCII.
const SIFFERSKILLE = 1;
const HVITT = 2;
const rolle = new Int8Array(65536).fill(-1);
function rolleAv(k: number): number {
  let r = rolle[k];
  if (r < 0) rolle[k] = r = (SKILLE_KODER.has(k) ? SIFFERSKILLE : 0) | (erHvitKode(k) ? HVITT : 0);
  return r;
}
for (let k = 0; k < 128; k++) rolleAv(k);

/** The plain fold, in one pass over the units straight into the builder's arrays. */
function plainBygger(tekst: string): Bygger {
  const u = tegnenheter(tekst);
  const t = u.tekst;
  const n = t.length;
  const pos = u.pos;
  const sl = u.slutt;
  const b = new Bygger(n + 16);
  let kar = b.kar;
  let kp = b.pos!;
  let ks = b.slutt!;
  let plass = b.kapasitet;
  let m = 0;
  // The last unit written (-1: none yet), as the digit and blank rules look back at it.
  let forrige = -1;
  // End of the white-space run at hand, so a long run is scanned once, not once per blank.
  let hvitTil = -1;
  for (let i = 0; i < n; i++) {
    const k = t.charCodeAt(i);
    let ut = k >= 97 && k <= 122 ? k : -1;
    if (ut < 0) {
      const r = rolle[k] >= 0 ? rolle[k] : rolleAv(k);
      const etterSiffer = forrige >= 48 && forrige <= 57;
      if (etterSiffer && r & SIFFERSKILLE) {
        let j = i;
        while (j < n && j - i < 4 && rolleAv(t.charCodeAt(j)) & SIFFERSKILLE) j++;
        const run = j - i;
        const neste = t.charCodeAt(j);
        const sifferEtter = neste >= 48 && neste <= 57;
        if ((run === 2 || run === 3) && sifferEtter) {
          i = j - 1;
          continue;
        }
        if (run === 1 && sifferEtter) continue;
      }
      if (r & HVITT) {
        if (m === 0 || forrige === 32) continue;
        if (i >= hvitTil) {
          hvitTil = i + 1;
          while (hvitTil < n && rolleAv(t.charCodeAt(hvitTil)) & HVITT) hvitTil++;
        }
        const neste = hvitTil < n ? t.charCodeAt(hvitTil) : -1;
        if (etterSiffer && neste >= 48 && neste <= 57) continue;
        ut = 32;
      } else {
        ut = enkelFold[k];
        if (ut === -1) {
          const f = foldKode(k);
          enkelFold[k] = ut = f.length === 1 ? f.charCodeAt(0) : -2;
        }
      }
    }
    const p = pos ? pos[i] : i;
    const e = sl ? sl[i] : i + 1;
    if (ut >= 0) {
      if (m === plass) {
        b.n = m;
        b.vokse();
        ({ kar, kapasitet: plass } = b);
        kp = b.pos!;
        ks = b.slutt!;
      }
      kar[m] = ut;
      kp[m] = p;
      ks[m] = e;
      m++;
      forrige = ut;
      continue;
    }
    // A fold of several units, through the builder.
    b.n = m;
    b.legg(foldKode(k), p, e);
    ({ kar, n: m, kapasitet: plass } = b);
    kp = b.pos!;
    ks = b.slutt!;
    forrige = kar[m - 1];
  }
  b.n = m;
  return b;
}

// Search forms of short texts, bounded so a long run cannot grow it without
// end: two generations, the older dropped whole when the newer is full (taking
// the oldest key of a Map one at a time walks its deleted entries each time).
const GENERASJON_MAKS = 25_000;
let buffer = new Map<string, string>();
let forrigeBuffer = new Map<string, string>();
function huskSokeform(nokkel: string, lag: () => string): string {
  const v = buffer.get(nokkel);
  if (v !== undefined) return v;
  const eldre = forrigeBuffer.get(nokkel);
  const ny = eldre ?? lag();
  if (nokkel.length <= 2_000) {
    if (buffer.size >= GENERASJON_MAKS) {
      forrigeBuffer = buffer;
      buffer = new Map();
    }
    buffer.set(nokkel, ny);
  }
  return ny;
}

export function sokeform(tekst: string, tett = false): string {
  return huskSokeform((tett ? "t" : "p") + tekst, () => {
    const flat = plainBygger(tekst).tekst();
    return (tett ? tettFlat(flat) : flat).trim();
  });
}

export function ocrFoldet(f: Foldet): Foldet {
  const s = f.flat;
  const b = new Bygger(s.length + 16);
  for (let i = 0; i < s.length; i++) {
    const a = s.charCodeAt(i);
    const n = s.charCodeAt(i + 1);
    // "rn" → "m", "cl" → "d", "vv" → "w": the pair's offsets joined.
    const par = a === 114 && n === 110 ? 109 : a === 99 && n === 108 ? 100 : a === 118 && n === 118 ? 119 : 0;
    if (par) {
      b.kode(par, f.kart[i], f.kartSlutt[i + 1]);
      i++;
    } else b.kode(a, f.kart[i], f.kartSlutt[i]);
  }
  for (let i = 1; i + 1 < b.n; i++) {
    const c = b.kar[i];
    if ((c === 48 || c === 49 || c === 124 || c === 53) && erBokstavKode(b.kar[i - 1]) && erBokstavKode(b.kar[i + 1]))
      b.kar[i] = c === 48 ? 111 : c === 53 ? 115 : 108;
  }
  return b.foldet(f.kart[f.kart.length - 1]);
}

export function ocrSokeform(tekst: string): string {
  return huskSokeform("o" + tekst, () => ocrFoldet(foldetTekst(tekst)).flat.trim());
}

/** Every occurrence (overlapping too) of the needle in `flat`, as source spans. */
export function finnAlle(f: Foldet, nål: string): [number, number][] {
  const ut: [number, number][] = [];
  if (!nål) return ut;
  for (let i = f.flat.indexOf(nål); i >= 0; i = f.flat.indexOf(nål, i + 1)) {
    ut.push([f.kart[i], f.kartSlutt[i + nål.length - 1]]);
  }
  return ut;
}

// ---------------------------------------------------------------------------
// Context windows

const RÅ_ASCII = /^[\x20-\x24\x27-\x2a\x2c-\x5b\x5d-\x7e\t\n\r]*$/;
const vinduBuffer = new Map<string, { tekst: string; offset: number; n: number; svar: string }>();
const valgNokkel = (v: Enhetsvalg): string => `${v.adresse ? 1 : 0}${v.usynlig ? 1 : 0}`;

function enhetTekst(u: Enheter, fra: number, til: number): string {
  return u.tekst.slice(fra, til);
}

export function tekstForan(tekst: string, offset: number, n: number, valg: Enhetsvalg = {}): string {
  const nokkel = "f" + valgNokkel(valg);
  const husket = vinduBuffer.get(nokkel);
  if (n <= 80 && husket && husket.tekst === tekst && husket.offset === offset && husket.n === n) return husket.svar;
  let svar: string;
  const rå = tekst.slice(Math.max(0, offset - 64 - n), offset);
  if (RÅ_ASCII.test(rå)) svar = tekst.slice(Math.max(0, offset - n), offset);
  else {
    let bredde = n + 12;
    for (;;) {
      const fra = Math.max(0, offset - bredde);
      const u = tegnenheter(tekst.slice(fra, offset), valg);
      if (u.tekst.length > n || fra === 0 || bredde > 8 * n) {
        svar = enhetTekst(u, Math.max(0, u.tekst.length - n), u.tekst.length);
        break;
      }
      bredde *= 2;
    }
    if (!valg.adresse) svar = svar.normalize("NFKC");
  }
  if (n <= 80) vinduBuffer.set(nokkel, { tekst, offset, n, svar });
  return svar;
}

export function tekstEtter(tekst: string, offset: number, n: number, valg: Enhetsvalg = {}): string {
  const nokkel = "e" + valgNokkel(valg);
  const husket = vinduBuffer.get(nokkel);
  if (n <= 80 && husket && husket.tekst === tekst && husket.offset === offset && husket.n === n) return husket.svar;
  let svar: string;
  const rå = tekst.slice(offset, offset + 64 + n);
  if (RÅ_ASCII.test(rå)) svar = tekst.slice(offset, offset + n);
  else {
    let bredde = n + 12;
    for (;;) {
      const til = Math.min(tekst.length, offset + bredde);
      const u = tegnenheter(tekst.slice(offset, til), valg);
      if (u.tekst.length > n || til === tekst.length || bredde > Math.max(8 * n, 64)) {
        svar = enhetTekst(u, 0, n);
        break;
      }
      bredde *= 2;
    }
    svar = svar.normalize("NFKC");
  }
  if (n <= 80) vinduBuffer.set(nokkel, { tekst, offset, n, svar });
  return svar;
}

// ---------------------------------------------------------------------------
// Keys and machine-read files

export function foldetPersonnokkel(funn: { type: string; entityKey: string }): string {
  if (funn.type !== "person") return funn.entityKey;
  const verdi = funn.entityKey.startsWith("person:") ? funn.entityKey.slice(7) : funn.entityKey;
  return `person:${ocrSokeform(verdi)}`;
}

const BILDE_ELLER_PDF = new Set(["pdf", "png", "jpg", "jpeg", "jpe", "gif", "bmp", "tif", "tiff", "webp", "heic", "heif"]);

export function erBildeEllerPdf(ext: string): boolean {
  return BILDE_ELLER_PDF.has(ext.replace(/^\./, "").toLowerCase());
}

export interface Filart {
  ext?: string;
  name?: string;
  maskinlestFra?: number;
}

function endelse(f: Filart): string {
  if (f.ext) return f.ext.replace(/^\./, "").toLowerCase();
  const m = /\.([^./\\]+)$/.exec(f.name ?? "");
  return m ? m[1].toLowerCase() : "";
}

export function erMaskinlest(fil: Filart, offset = 0): boolean {
  const ext = endelse(fil);
  if (!erFiltype(ext, "pdf")) return erBildeEllerPdf(ext);
  return fil.maskinlestFra !== undefined && offset >= fil.maskinlestFra;
}

