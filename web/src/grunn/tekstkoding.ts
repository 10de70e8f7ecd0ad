// Text encodings of plain files, without a setting: UTF-8 with and without a
// byte-order mark, UTF-16, windows-1252, the DOS Nordic code page (IBM 865) and
// UTF-8 with pasted windows-1252 inside. Also the Base64 and line-end helpers
// through which file bytes and e-mail copies pass, and the helpers that keep a
// JSON copy valid when codes are put into it. Pure: no DOM, no I/O.
import { IBM865_OVRE } from "./ibm865";

export type Koding = "utf-8" | "utf-16" | "ibm865" | "windows-1252" | "blandet";

export interface Dekodet {
  tekst: string;
  koding: Koding;
  /** A UTF-8 byte-order mark was found. */
  bom: boolean;
  /** For "blandet": the number of bytes read as windows-1252. */
  avvik?: number;
}

const SKIVE = 32768;
const BINÆRSKIVE = 4096;
const TITTEKANT = 4096;

const strengUtf8 = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
const løsUtf8 = new TextDecoder("utf-8", { ignoreBOM: true });
const w1252 = new TextDecoder("windows-1252");

function prøvUtf8(b: Uint8Array): string | null {
  try {
    return strengUtf8.decode(b);
  } catch {
    return null;
  }
}

function utf16(b: Uint8Array, le: boolean): string {
  return new TextDecoder(le ? "utf-16le" : "utf-16be", { ignoreBOM: true }).decode(b);
}

/** Which UTF-16 the zero bytes of the first 4,096 bytes point to, if any. */
function nullmønster(b: Uint8Array): "le" | "be" | null {
  if (b.length < 4) return null;
  const n = Math.min(b.length, TITTEKANT);
  const par = Math.floor(n / 2);
  let odde = 0;
  let jevne = 0;
  for (let i = 0; i + 1 < n; i += 2) {
    if (b[i] === 0) jevne++;
    if (b[i + 1] === 0) odde++;
  }
  if (odde > 0.6 * par && jevne < 0.1 * par) return "le";
  if (jevne > 0.6 * par && odde < 0.1 * par) return "be";
  return null;
}

/** True for a UTF-16 byte-order mark or the zero-byte pattern of UTF-16 text. */
export function erUtf16(b: Uint8Array): boolean {
  if (b.length >= 2 && ((b[0] === 0xff && b[1] === 0xfe) || (b[0] === 0xfe && b[1] === 0xff))) return true;
  return nullmønster(b) !== null;
}

/** Length of the valid UTF-8 sequence at i (0 when the byte does not start one). */
function sekvens(b: Uint8Array, i: number): number {
  const l = b[i];
  const fort = (k: number) => i + k < b.length && (b[i + k] & 0xc0) === 0x80;
  let n: number;
  if (l >= 0xc2 && l <= 0xdf) n = 2;
  else if (l >= 0xe0 && l <= 0xef) n = 3;
  else if (l >= 0xf0 && l <= 0xf4) n = 4;
  else return 0;
  for (let k = 1; k < n; k++) if (!fort(k)) return 0;
  const a = b[i + 1];
  if ((l === 0xe0 && a < 0xa0) || (l === 0xed && a >= 0xa0) || (l === 0xf0 && a < 0x90) || (l === 0xf4 && a >= 0x90))
    return 0;
  return n;
}

function kodepunkt(b: Uint8Array, i: number, n: number): number {
  if (n === 2) return ((b[i] & 0x1f) << 6) | (b[i + 1] & 0x3f);
  if (n === 3) return ((b[i] & 0x0f) << 12) | ((b[i + 1] & 0x3f) << 6) | (b[i + 2] & 0x3f);
  return ((b[i] & 0x07) << 18) | ((b[i + 1] & 0x3f) << 12) | ((b[i + 2] & 0x3f) << 6) | (b[i + 3] & 0x3f);
}

/** A sequence that Norwegian text plausibly holds: Latin-1 letters, accents, punctuation, currency, or four bytes. */
function plausibel(b: Uint8Array, i: number, n: number): boolean {
  if (n === 4) return true;
  const k = kodepunkt(b, i, n);
  return (k >= 0xa0 && k <= 0xff) || (k >= 0x300 && k <= 0x36f) || (k >= 0x2000 && k <= 0x20cf);
}

type Blandemodus = "always" | "most" | "one";

/** UTF-8 with windows-1252 bytes inside: good sequences as UTF-8, the rest as windows-1252. */
function blandet(b: Uint8Array, modus: Blandemodus): { tekst: string; avvik: number } | null {
  let gode = 0;
  let dårlige = 0;
  const deler: string[] = [];
  let fra = 0; // start of the current run read as UTF-8
  for (let i = 0; i < b.length; ) {
    if (b[i] < 0x80) {
      i++;
      continue;
    }
    const n = sekvens(b, i);
    if (n > 0 && (modus === "always" || plausibel(b, i, n))) {
      gode++;
      i += n;
      continue;
    }
    dårlige++;
    deler.push(løsUtf8.decode(b.subarray(fra, i)), w1252.decode(b.subarray(i, i + 1)));
    fra = ++i;
  }
  if (dårlige === 0) return null;
  if (modus === "most" && gode <= dårlige) return null;
  if (modus === "one" && gode === 0) return null;
  deler.push(løsUtf8.decode(b.subarray(fra)));
  return { tekst: deler.join(""), avvik: dårlige };
}

const IBM865_BOKSTAVER = new Set([0x81, 0x82, 0x84, 0x86, 0x8e, 0x8f, 0x91, 0x92, 0x94, 0x99, 0x9a, 0x9b, 0x9d]);
const W1252_OVRE: string[] = Array.from({ length: 128 }, (_, i) => w1252.decode(new Uint8Array([0x80 + i])));

const erAsciiBokstav = (x: number | undefined) =>
  x !== undefined && ((x >= 0x41 && x <= 0x5a) || (x >= 0x61 && x <= 0x7a));
const erAsciiStor = (x: number | undefined) => x !== undefined && x >= 0x41 && x <= 0x5a;

/** A letter that fits in a word at byte i (see `ibm865Vinner`). */
function bokstavPåPlass(b: Uint8Array, i: number, t: string): boolean {
  if (!/^\p{L}$/u.test(t) || !erAsciiBokstav(b[i + 1])) return false;
  const liten = /^\p{Ll}$/u.test(t);
  const stor = /^\p{Lu}$/u.test(t);
  const forrige = i > 0 ? b[i - 1] : undefined;
  if (erAsciiBokstav(forrige)) return liten || (stor && erAsciiStor(forrige));
  return stor;
}

/** True when IBM 865 makes more of the high bytes into letters in their places than windows-1252 does. */
function ibm865Vinner(b: Uint8Array): boolean {
  let ibm = 0;
  let win = 0;
  for (let i = 0; i < b.length; i++) {
    if (b[i] < 0x80) continue;
    if (IBM865_BOKSTAVER.has(b[i]) && bokstavPåPlass(b, i, String.fromCodePoint(IBM865_OVRE[b[i] - 0x80]))) ibm++;
    if (bokstavPåPlass(b, i, W1252_OVRE[b[i] - 0x80])) win++;
  }
  return ibm > win;
}

function somIbm865(b: Uint8Array): string {
  const deler: string[] = [];
  for (let i = 0; i < b.length; i += SKIVE) {
    const kode = Array.from(b.subarray(i, i + SKIVE), (x) => (x < 0x80 ? x : IBM865_OVRE[x - 0x80]));
    deler.push(String.fromCharCode(...kode));
  }
  return deler.join("");
}

/**
 * The decoder of the later blocks of a text read in blocks, by the reading its
 * first block got; UTF-8 is strict, so a later block in another encoding is
 * refused rather than read with replacement characters.
 */
export function blokkdekoder(koding: Dekodet["koding"]): ((b: Uint8Array) => string) | undefined {
  if (koding === "utf-8") return (b) => strengUtf8.decode(b);
  if (koding === "windows-1252") return (b) => w1252.decode(b);
  if (koding === "ibm865") return somIbm865;
  return undefined;
}

/**
 * Decodes a plain file's bytes, choosing the reading that makes Norwegian
 * letters come out right. Only the UTF-16 test looks at a prefix: the other
 * decisions read the whole file, since a long ASCII head would otherwise
 * pass for UTF-8 and turn the letters after it into U+FFFD.
 */
export function dekodTekst(b: Uint8Array): Dekodet {
  if (b.length >= 3 && b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf) {
    const rest = b.subarray(3);
    const streng = prøvUtf8(rest);
    if (streng !== null) return { tekst: streng, koding: "utf-8", bom: true };
    const bl = blandet(rest, "always");
    if (bl) return { tekst: bl.tekst, koding: "blandet", bom: true, avvik: bl.avvik };
    return { tekst: løsUtf8.decode(rest), koding: "utf-8", bom: true };
  }
  if (b.length >= 2 && b[0] === 0xff && b[1] === 0xfe) return { tekst: utf16(b.subarray(2), true), koding: "utf-16", bom: false };
  if (b.length >= 2 && b[0] === 0xfe && b[1] === 0xff) return { tekst: utf16(b.subarray(2), false), koding: "utf-16", bom: false };
  const mønster = nullmønster(b);
  if (mønster) return { tekst: utf16(b, mønster === "le"), koding: "utf-16", bom: false };
  const streng = prøvUtf8(b);
  if (streng !== null) return { tekst: streng, koding: "utf-8", bom: false };
  const mest = blandet(b, "most");
  if (mest) return { tekst: mest.tekst, koding: "blandet", bom: false, avvik: mest.avvik };
  if (ibm865Vinner(b)) return { tekst: somIbm865(b), koding: "ibm865", bom: false };
  const én = blandet(b, "one");
  if (én) return { tekst: én.tekst, koding: "blandet", bom: false, avvik: én.avvik };
  return { tekst: w1252.decode(b), koding: "windows-1252", bom: false };
}

/**
 * The copy report's note on how a file was decoded; nothing for UTF-8 and UTF-16.
 * `merkeLagtTil`: the copy gets a byte-order mark that the file did not have.
 */
export function dekodingsnotat(d: Dekodet, merkeLagtTil: boolean): string | undefined {
  const n = "kopien er lagret som UTF-8" + (merkeLagtTil ? " med merke (BOM), så Excel leser æ, ø og å riktig" : "");
  switch (d.koding) {
    case "ibm865":
      return `lest som DOS-tegnsett (IBM 865); ${n}. Et eldre system som skal lese kopien, må få den konvertert tilbake.`;
    case "windows-1252":
      return `lest som windows-1252; ${n}.`;
    case "blandet":
      return `UTF-8 med ${d.avvik ?? 0} tegn i windows-1252 inni; de er lest som det, og ${n}.`;
    default:
      return undefined;
  }
}

/** One character (code 0-255) per byte. */
export function binaerStreng(b: Uint8Array): string {
  // Short slices through apply: a spread or a long argument list takes V8's slow path.
  const deler: string[] = [];
  for (let i = 0; i < b.length; i += BINÆRSKIVE) deler.push(String.fromCharCode.apply(null, b.subarray(i, i + BINÆRSKIVE) as unknown as number[]));
  return deler.join("");
}

/** Bytes as standard Base64 with padding. */
export function tilBase64(b: Uint8Array): string {
  return btoa(binaerStreng(b));
}

/** Standard Base64 (with padding) back to bytes. */
export function fraBase64(tekst: string): Uint8Array {
  const binær = atob(tekst);
  const ut = new Uint8Array(binær.length);
  for (let i = 0; i < binær.length; i++) ut[i] = binær.charCodeAt(i);
  return ut;
}

export type Linjeskift = "crlf" | "lf";

export function linjeskiftStil(tekst: string): Linjeskift {
  return tekst.includes("\r\n") ? "crlf" : "lf";
}

/** Every line end (CR LF or LF) written in the given style. */
export function medLinjeskift(tekst: string, stil: Linjeskift = "crlf"): string {
  return tekst.replace(/\r?\n/g, stil === "crlf" ? "\r\n" : "\n");
}

export interface Spenn {
  start: number;
  end: number;
}

/** The contents of every double-quoted string of a JSON text, quotes excluded. */
export function jsonStrenger(tekst: string): Spenn[] {
  const ut: Spenn[] = [];
  for (let i = 0; i < tekst.length; i++) {
    if (tekst[i] !== '"') continue;
    const start = i + 1;
    let j = start;
    while (j < tekst.length && tekst[j] !== '"') j += tekst[j] === "\\" ? 2 : 1;
    const end = Math.min(j, tekst.length);
    ut.push({ start, end });
    i = end;
  }
  return ut;
}

type Treff = { text: string; start: number; end: number };

/** Keeps the findings of a JSON file inside the string they overlap most, so codes never break its syntax. */
export function klippTilJsonStreng<F extends Treff>(funn: F[], tekst: string): F[] {
  const strenger = jsonStrenger(tekst);
  const ut: F[] = [];
  for (const f of funn) {
    let best: Spenn | null = null;
    let mest = 0;
    for (const s of strenger) {
      const over = Math.min(f.end, s.end) - Math.max(f.start, s.start);
      if (over > mest) {
        mest = over;
        best = s;
      }
    }
    if (!best || (f.start >= best.start && f.end <= best.end)) {
      ut.push(f);
      continue;
    }
    let start = Math.max(f.start, best.start);
    let end = Math.min(f.end, best.end);
    while (start < end && /\s/.test(tekst[start])) start++;
    while (end > start && /\s/.test(tekst[end - 1])) end--;
    if (start < end) ut.push({ ...f, text: tekst.slice(start, end), start, end });
  }
  return ut;
}

const BAR_KODE = /\[[A-Z][^[\]"{}\n,:]*\]/y;

/** Codes that stand bare (outside string literals) in a coded JSON text become JSON strings. */
export function siterKoderIJson(tekst: string): string {
  let ut = "";
  let i = 0;
  while (i < tekst.length) {
    const c = tekst[i];
    if (c === '"') {
      let j = i + 1;
      while (j < tekst.length && tekst[j] !== '"') j += tekst[j] === "\\" ? 2 : 1;
      ut += tekst.slice(i, j + 1);
      i = j + 1;
      continue;
    }
    if (c === "[") {
      BAR_KODE.lastIndex = i;
      const m = BAR_KODE.exec(tekst);
      if (m) {
        ut += JSON.stringify(m[0]);
        i += m[0].length;
        continue;
      }
    }
    ut += c;
    i++;
  }
  return ut;
}
