// The MIME reader rewrites a message into the text that detection reads and
// the e-mail copy is written from: headers decoded, each part decoded from its
// transfer encoding and charset into plain text, embedded messages rewritten
// the same way, and whatever cannot be read as text replaced by a short note
// "[Vuzuv: …]" whose name goes into the removed list. Nothing here throws on
// bad input; every walk over the message stops at nesting depth 8.
import { erUtf16, binaerStreng, tilBase64 } from "../grunn/tekstkoding";
import { IBM865_OVRE } from "../grunn/ibm865";
import { htmlTekst } from "./htmltekst";
import { lesRtf } from "./rtf";
import { fraTegnkoder, fraWindows1252, tekstdekoder, type Tekstdekoder } from "./windows1252";
import { kodeMonster } from "../koder/koder";
import { filtypepost } from "../grunn/filtyper";

export { tegnreferanser } from "./htmltekst";
export { lesRtf } from "./rtf";

export interface Hode {
  navn: string;
  verdi: string;
}

export const MAKS_DYBDE = 8;

/**
 * An attachment of a kind the copy writer cleans with that kind's own maker
 * (Office packages and PDF): the reader hands out its bytes and leaves in its
 * place the note of today, its part marked with `VEDLEGGSHODE: <nr>`, so the
 * copy writer can put the cleaned file back there.
 */
export interface Epostvedlegg {
  nr: number;
  navn: string;
  /** The media type the sender gave it. */
  type: string;
  bytes: Uint8Array;
}
/** The header of an attachment part the reader handed out; in a copy it says «renset» for a part put back cleaned. */
export const VEDLEGGSHODE = "X-Vuzuv-Vedlegg";
export const RENSET_VEDLEGG = "renset";

/**
 * Whether an attachment is cleaned by its own kind's maker inside the mail copy:
 * its name says Office package or PDF, and its first bytes say so too (a file
 * that only carries the name is taken out as before).
 */
export function rensesIEpost(navn: string, bytes: Uint8Array): boolean {
  const ext = /\.([^./\\]+)$/.exec(navn)?.[1] ?? "";
  const maker = filtypepost(ext)?.kopimaker;
  if (maker === "office") return bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4;
  return maker === "pdf" && binaerStreng(bytes.subarray(0, 1024)).includes("%PDF-");
}
const HALE = "Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.";

const DROPPEDE_HODER =
  /^(received|received-spf|thread-index|x-thread-index|authentication-results|arc-.*|dkim-signature|domainkey-signature|x-originating-ip|x-forwarded-for|x-sender-ip|x-originating-.*|x-source.*|x-received|x-ms-.*|x-microsoft-.*|x-google-.*|x-mailer|x-mimeole|x-forefront-.*|x-exchange-.*|x-proofpoint-.*|x-spam-.*|x-barracuda-.*|x-ironport-.*|x-sg-.*|x-gm-.*|user-agent|x-env-sender|x-ovh-.*|autocrypt|autocrypt-gossip|autocrypt-setup-message|openpgp|x-pgp-key|x-pgp-public-key|x-vuzuv-vedlegg)$/i;

const ADRESSEHODER = /^(from|to|cc|bcc|reply-to|sender|resent-from|resent-to|resent-cc|resent-bcc|resent-sender|return-receipt-to|disposition-notification-to)$/i;

// ---------------------------------------------------------------- bytes and text

const w1252 = { decode: fraWindows1252 };
/** windows-1252 characters of the bytes 0x80-0x9F, back to their bytes. */
const W1252_BYTE = new Map<number, number>();
for (let b = 0x80; b <= 0x9f; b++) {
  const k = fraWindows1252(new Uint8Array([b])).charCodeAt(0);
  if (k > 0xff) W1252_BYTE.set(k, b);
}

/** One byte per character: codes up to 255 as they are, others through windows-1252, else their low byte. */
export function tilBytes(tekst: string): Uint8Array {
  const ut = new Uint8Array(tekst.length);
  for (let i = 0; i < tekst.length; i++) {
    const k = tekst.charCodeAt(i);
    ut[i] = k <= 0xff ? k : (W1252_BYTE.get(k) ?? k & 0xff);
  }
  return ut;
}

/** True when every character of the text can stand for one byte. */
function kanVæreBytes(tekst: string): boolean {
  for (let i = 0; i < tekst.length; i++) {
    const k = tekst.charCodeAt(i);
    if (k > 0xff && !W1252_BYTE.has(k)) return false;
  }
  return true;
}

const strengUtf8 = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
const løsUtf8 = new TextDecoder("utf-8", { ignoreBOM: true });

function strengUtf8Av(b: Uint8Array): string | null {
  try {
    return strengUtf8.decode(b);
  } catch {
    // not UTF-8: the caller tries the declared character set
    return null;
  }
}

const dekodere = new Map<string, Tekstdekoder | null>();
/** A decoder for a charset name, or nothing when the platform has none. */
function dekoder(navn: string): Tekstdekoder | null {
  let d = dekodere.get(navn);
  if (d === undefined) {
    d = tekstdekoder(navn);
    dekodere.set(navn, d);
  }
  return d;
}

/** Bytes read in a charset, UTF-8 when the platform does not know it. */
function iTegnsett(b: Uint8Array, tegnsett: string | undefined): string {
  const navn = (tegnsett ?? "").trim().toLowerCase();
  if (/^(utf-?7|unicode-1-1-utf-7|x-utf-?7|csutf7)$/.test(navn)) return fraUtf7(binaerStreng(b));
  return (dekoder(windows1252Navn(navn)) ?? løsUtf8).decode(b);
}

function windows1252Navn(navn: string): string {
  return /^(iso-?8859-1|latin-?1|windows-1252|cp1252|l1)$/.test(navn) ? "windows-1252" : navn;
}

const B64 = new Int16Array(128).fill(-1);
"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/".split("").forEach((c, i) => (B64[c.charCodeAt(0)] = i));

/**
 * Base64 with every character outside the alphabet ignored. Nothing when the
 * text does not decode as one whole (padding before the end, a lone last character).
 */
function base64Hel(tekst: string): Uint8Array | null {
  const ut = new Uint8Array(Math.ceil((tekst.length * 3) / 4));
  let n = 0;
  let akk = 0;
  let biter = 0;
  let antall = 0;
  let polstret = false;
  for (let i = 0; i < tekst.length; i++) {
    const k = tekst.charCodeAt(i);
    if (k === 61) {
      polstret = true;
      continue;
    }
    const v = k < 128 ? B64[k] : -1;
    if (v < 0) continue;
    if (polstret) return null;
    antall++;
    akk = ((akk << 6) | v) & 0xffffff;
    biter += 6;
    if (biter >= 8) {
      biter -= 8;
      ut[n++] = (akk >> biter) & 0xff;
    }
  }
  if (antall % 4 === 1) return null;
  return ut.subarray(0, n);
}

/** Base64 of a part: whole, else line by line; nothing when it does not decode. */
function fraBase64Del(tekst: string): Uint8Array | null {
  const hel = base64Hel(tekst);
  if (hel) return hel;
  const deler: Uint8Array[] = [];
  for (const linje of tekst.split(/\r?\n/)) {
    const d = base64Hel(linje);
    if (!d) return null;
    deler.push(d);
  }
  return slåSammen(deler);
}

function slåSammen(deler: Uint8Array[]): Uint8Array {
  const ut = new Uint8Array(deler.reduce((s, d) => s + d.length, 0));
  let pos = 0;
  for (const d of deler) {
    ut.set(d, pos);
    pos += d.length;
  }
  return ut;
}

const HEX = /^[0-9a-fA-F]{2}$/;

/** Quoted-printable to bytes: soft line breaks removed, "=XX" decoded, other characters as their byte. */
export function fraQuotedPrintable(tekst: string): Uint8Array {
  const ut = new Uint8Array(tekst.length);
  let n = 0;
  for (let i = 0; i < tekst.length; i++) {
    const c = tekst.charCodeAt(i);
    if (c === 61) {
      const hex = tekst.slice(i + 1, i + 3);
      if (HEX.test(hex)) {
        ut[n++] = parseInt(hex, 16);
        i += 2;
        continue;
      }
      // A soft line break: "=", optional trailing blanks, the line end.
      let j = i + 1;
      while (tekst[j] === " " || tekst[j] === "\t") j++;
      if (tekst[j] === "\n" || (tekst[j] === "\r" && tekst[j + 1] === "\n")) {
        i = tekst[j] === "\r" ? j + 1 : j;
        continue;
      }
      if (j === tekst.length) break;
    }
    ut[n++] = c <= 0xff ? c : (W1252_BYTE.get(c) ?? c & 0xff);
  }
  return ut.subarray(0, n);
}

/** UTF-7 runs ("+" and modified Base64 of UTF-16BE, "+-" for "+") decoded; runs that do not decode stay. */
export function fraUtf7(tekst: string): string {
  return tekst.replace(/\+([A-Za-z0-9+/]*)(-?)/g, (hel, kode: string, strek: string) => {
    if (kode === "") return strek ? "+" : hel;
    let akk = 0;
    let biter = 0;
    const enheter: number[] = [];
    for (const c of kode) {
      akk = ((akk << 6) | B64[c.charCodeAt(0)]) & 0xffffff;
      biter += 6;
      if (biter >= 16) {
        biter -= 16;
        enheter.push((akk >> biter) & 0xffff);
      }
    }
    if (enheter.length === 0) return hel;
    return fraTegnkoder(enheter);
  });
}

/** uuencoded lines to bytes; a "begin" line is skipped and "end" stops the data. */
export function fraUuencode(tekst: string): Uint8Array {
  const deler: number[] = [];
  for (const rå of tekst.split(/\r?\n/)) {
    const linje = rå.replace(/\r$/, "");
    if (/^begin\s/.test(linje)) continue;
    if (/^end\s*$/.test(linje)) break;
    if (linje.length === 0) continue;
    const verdi = (i: number) => ((linje.charCodeAt(i) || 32) - 32) & 63;
    const lengde = verdi(0);
    if (lengde === 0) continue;
    let ut = 0;
    for (let i = 1; ut < lengde; i += 4) {
      const [a, b, c, d] = [verdi(i), verdi(i + 1), verdi(i + 2), verdi(i + 3)];
      const tre = [(a << 2) | (b >> 4), ((b & 15) << 4) | (c >> 2), ((c & 3) << 6) | d];
      for (const x of tre) if (ut++ < lengde) deler.push(x & 0xff);
    }
  }
  return Uint8Array.from(deler);
}

const UTEN_TEGNSETT = new Set([
  "",
  "us-ascii",
  "ascii",
  "ansi_x3.4-1968",
  "iso-646.irv:1991",
  "csascii",
  "utf-8",
  "utf8",
  "unicode-1-1-utf-8",
  "unknown-8bit",
  "x-unknown",
  "unknown",
  "default",
  "none",
  "charset",
  "x-user-defined",
]);
const UTF7 = /^(utf-?7|unicode-1-1-utf-7|x-utf-?7|csutf7)$/;
const ENKELTBYTE = /^(iso-?8859|latin|windows-12|cp12|cp8|ibm8|macintosh|x-mac|koi8|l[1-9]$)/;
const STYRETEGN = /[\u0000-\u0008\u000e-\u0019]/;

function utf16Tekst(b: Uint8Array, be: boolean): string {
  let d = b.subarray(0, b.length - (b.length % 2));
  if (d.length >= 2 && ((d[0] === 0xff && d[1] === 0xfe) || (d[0] === 0xfe && d[1] === 0xff))) {
    be = d[0] === 0xfe;
    d = d.subarray(2);
  }
  return new TextDecoder(be ? "utf-16be" : "utf-16le", { ignoreBOM: true }).decode(d);
}

/** Which end a UTF-16 text without a byte-order mark starts from, by its zero bytes. */
function nullerFørst(b: Uint8Array): boolean {
  let jevne = 0;
  let odde = 0;
  for (let i = 0; i + 1 < Math.min(b.length, 4096); i += 2) {
    if (b[i] === 0) jevne++;
    if (b[i + 1] === 0) odde++;
  }
  return jevne > odde;
}

/** A part's bytes as text in its declared charset; nothing when they are not text. */
export function dekodDel(b: Uint8Array, tegnsett?: string): string | null {
  if (b.length === 0) return "";
  let navn = (tegnsett ?? "").trim().toLowerCase().replace(/^["']|["']$/g, "");
  if (UTEN_TEGNSETT.has(navn)) navn = "";
  const harNull = b.includes(0);
  if (/^(utf-?16|utf-?32|ucs-?2|ucs-?4)/.test(navn) && !harNull) navn = "";
  let tekst: string | null;
  const erklært16 = /^(utf-?16|ucs-?2)/.test(navn);
  if (erUtf16(b) || erklært16) {
    const bom = b[0] === 0xfe && b[1] === 0xff ? true : b[0] === 0xff && b[1] === 0xfe ? false : undefined;
    const be = bom ?? (erklært16 ? /be$/.test(navn) : nullerFørst(b));
    tekst = utf16Tekst(b, be);
  } else if (/^(utf-?32|ucs-?4)/.test(navn)) return null;
  else if (UTF7.test(navn)) tekst = fraUtf7(binaerStreng(b));
  // Seven-bit charsets with escape sequences (ISO-2022-JP, HZ) are no plain ASCII.
  else if (!b.some((x) => x >= 0x80) && !/^(iso-?2022|hz)/.test(navn)) tekst = binaerStreng(b);
  else if (navn === "") tekst = strengUtf8Av(b) ?? w1252.decode(b);
  else {
    tekst = ENKELTBYTE.test(navn) ? strengUtf8Av(b) : null;
    if (tekst === null) {
      if (/^(ibm|cp)-?865$/.test(navn)) tekst = fraTegnkoder(Array.from(b, (x) => (x < 0x80 ? x : IBM865_OVRE[x - 0x80])));
      else {
        const d = dekoder(windows1252Navn(navn));
        tekst = d ? d.decode(b) : strengUtf8Av(b);
      }
    }
  }
  if (tekst === null) return null;
  if (tekst.charCodeAt(0) === 0xfeff) tekst = tekst.slice(1);
  return STYRETEGN.test(tekst) ? null : tekst;
}

// ---------------------------------------------------------------- headers

/** Header values split at ";" outside double quotes. */
function delParametre(verdi: string): string[] {
  const biter: string[] = [];
  let fra = 0;
  let sitert = false;
  for (let i = 0; i < verdi.length; i++) {
    const c = verdi[i];
    if (sitert && c === "\\") i++;
    else if (c === '"') sitert = !sitert;
    else if (c === ";" && !sitert) {
      biter.push(verdi.slice(fra, i));
      fra = i + 1;
    }
  }
  biter.push(verdi.slice(fra));
  return biter;
}

function avSitat(v: string): string {
  const t = v.trim();
  if (t.startsWith('"')) {
    const slutt = t.lastIndexOf('"');
    return t.slice(1, slutt > 0 ? slutt : undefined).replace(/\\(.)/g, "$1");
  }
  return t;
}

/** A parameter of a header value, unquoted: the last of that name (a joined RFC 2231 value comes last), or the first. */
export function parameter(verdi: string | undefined, navn: string, første = false): string | undefined {
  if (!verdi) return undefined;
  let funnet: string | undefined;
  for (const bit of delParametre(verdi).slice(1)) {
    const lik = bit.indexOf("=");
    if (lik < 0) continue;
    if (bit.slice(0, lik).trim().toLowerCase() === navn) {
      funnet = avSitat(bit.slice(lik + 1));
      if (første) break;
    }
  }
  return funnet;
}

function prosentBytes(tekst: string): Uint8Array {
  const ut: number[] = [];
  for (let i = 0; i < tekst.length; i++) {
    if (tekst[i] === "%" && HEX.test(tekst.slice(i + 1, i + 3))) {
      ut.push(parseInt(tekst.slice(i + 1, i + 3), 16));
      i += 2;
    } else for (const x of new TextEncoder().encode(tekst[i])) ut.push(x);
  }
  return Uint8Array.from(ut);
}

/** RFC 2231 parameters (name*=, name*0*=, …) joined, decoded and appended as ordinary quoted parameters. */
export function rfc2231(verdi: string): string {
  const biter = delParametre(verdi);
  const utvidet = new Map<string, { nr: number; kodet: boolean; verdi: string }[]>();
  const behold = [biter[0]];
  for (const bit of biter.slice(1)) {
    const m = /^\s*([^\s=*]+)\*(\d+)?(\*)?\s*=([\s\S]*)$/.exec(bit);
    if (!m) {
      behold.push(bit);
      continue;
    }
    const navn = m[1].toLowerCase();
    const liste = utvidet.get(navn) ?? [];
    liste.push({ nr: m[2] === undefined ? 0 : Number(m[2]), kodet: m[2] === undefined || m[3] !== undefined, verdi: avSitat(m[4]) });
    utvidet.set(navn, liste);
  }
  if (utvidet.size === 0) return verdi;
  let ut = behold.join(";");
  for (const [navn, liste] of utvidet) {
    liste.sort((a, b) => a.nr - b.nr);
    let tegnsett: string | undefined;
    const bytes: Uint8Array[] = liste.map((bit, i) => {
      let v = bit.verdi;
      if (!bit.kodet) return new TextEncoder().encode(v);
      const m = i === 0 ? /^([^']*)'[^']*'([\s\S]*)$/.exec(v) : null;
      if (m) {
        tegnsett = m[1];
        v = m[2];
      }
      return prosentBytes(v);
    });
    const tekst = iTegnsett(slåSammen(bytes), tegnsett || "utf-8");
    ut += `; ${navn}="${tekst.replace(/"/g, "'")}"`;
  }
  return ut;
}

const KODET_ORD_KJEDE = /=\?[^?\s]+\?[bBqQ]\?[^?\s]*\?=(?:\s+=\?[^?\s]+\?[bBqQ]\?[^?\s]*\?=)*/g;
const KODET_ORD = /=\?([^?\s]+)\?([bBqQ])\?([^?\s]*)\?=/g;

function kodetOrdBytes(måte: string, data: string): Uint8Array | null {
  if (måte.toLowerCase() === "b") return /^[A-Za-z0-9+/]+={0,2}$/.test(data) ? base64Hel(data) : null;
  return fraQuotedPrintable(data.replace(/_/g, " "));
}

/** Encoded words (RFC 2047) decoded; in address headers a decoded name with specials is put in quotes. */
export function dekodKodedeOrd(verdi: string, adresse = false): string {
  if (!verdi.includes("=?")) return verdi;
  return verdi.replace(KODET_ORD_KJEDE, (kjede: string, pos: number) => {
    const ord = [...kjede.matchAll(KODET_ORD)];
    let ut = "";
    // Adjacent words of one charset are decoded together, so a character split between them survives.
    let tegnsett = "";
    let samlet: Uint8Array[] = [];
    const tøm = () => {
      if (samlet.length) ut += iTegnsett(slåSammen(samlet), tegnsett);
      samlet = [];
    };
    for (const [hel, ts, måte, data] of ord) {
      const navn = ts.split("*")[0].toLowerCase();
      const bytes = kodetOrdBytes(måte, data);
      if (!bytes) {
        tøm();
        ut += hel;
        continue;
      }
      if (navn !== tegnsett) tøm();
      tegnsett = navn;
      samlet.push(bytes);
    }
    tøm();
    if (!adresse || !/[",;:<>@()[\]\\]/.test(ut) || iSitat(verdi, pos)) return ut;
    // A writer that put the whole mailbox in the word («Kari <kari@x.no>»): the name is quoted, the address stays one.
    const postboks = /^\s*([\s\S]*?)\s*<([^<>\s"]+@[^<>\s"]+)>\s*$/.exec(ut);
    const utenfor = verdi.slice(0, pos) + verdi.slice(pos + kjede.length);
    if (postboks && !utenfor.includes("<")) return postboks[1] ? `${sitertVisningsnavn(postboks[1])} <${postboks[2]}>` : `<${postboks[2]}>`;
    if (/^[^\s<>"(),;:@]+@[^\s<>"(),;:@]+$/.test(ut.trim()) && !utenfor.includes("@")) return ut.trim();
    return sitertVisningsnavn(ut);
  });
}

/** A display name in quotes when it holds a character that ends a name. */
function sitertVisningsnavn(navn: string): string {
  const uten = navn.replace(/^"([\s\S]*)"$/, "$1");
  return /[",;:<>@()[\]\\.]/.test(uten) ? `"${uten.replace(/["\\]/g, "\\$&")}"` : uten;
}

function iSitat(tekst: string, pos: number): boolean {
  let sitert = false;
  for (let i = 0; i < pos; i++) {
    if (tekst[i] === "\\") i++;
    else if (tekst[i] === '"') sitert = !sitert;
  }
  return sitert;
}

/** A header value whose high characters are really bytes, read as UTF-8 or else windows-1252. */
function reparer(verdi: string): string {
  if (!/[\u0080-\uffff]/.test(verdi) || !kanVæreBytes(verdi)) return verdi;
  const b = tilBytes(verdi);
  return strengUtf8Av(b) ?? w1252.decode(b);
}

/** Splits a part into its header lines and its body at the first blank line. */
function delHodeOgKropp(tekst: string): { hode: string; kropp: string } {
  const m = /^\r?\n|\r?\n\r?\n/.exec(tekst);
  if (!m) return { hode: tekst, kropp: "" };
  return { hode: tekst.slice(0, m.index), kropp: tekst.slice(m.index + m[0].length) };
}

/** Header lines unfolded; lines without a colon after their first character, or with blanks in the name, are dropped. */
export function lesHoder(hode: string): Hode[] {
  const hoder: Hode[] = [];
  for (const linje of hode.replace(/\r?\n[ \t]+/g, " ").split(/\r?\n/)) {
    const kolon = linje.indexOf(":");
    if (kolon < 1) continue;
    const navn = linje.slice(0, kolon).trim();
    // A name with blanks is no header (a mailbox "From " line, a stray text line).
    if (!/^[^\s:]+$/.test(navn)) continue;
    hoder.push({ navn, verdi: linje.slice(kolon + 1).trim() });
  }
  return hoder;
}

function hent(hoder: Hode[], navn: string): string | undefined {
  return hoder.find((h) => h.navn.toLowerCase() === navn)?.verdi;
}

function sett(hoder: Hode[], navn: string, verdi: string): void {
  const h = hoder.find((x) => x.navn.toLowerCase() === navn.toLowerCase());
  if (h) h.verdi = verdi;
  else hoder.push({ navn, verdi });
}

function skrivHoder(hoder: Hode[]): string {
  return hoder.map((h) => `${h.navn}: ${h.verdi}`).join("\n");
}

/** A part written back: its headers, a blank line and the body (a part without headers begins with the blank line). */
function delTekst(hoder: Hode[], kropp: string): string {
  return hoder.length ? `${skrivHoder(hoder)}\n\n${kropp}` : `\n${kropp}`;
}

/** The part's type with its text said to be UTF-8; a type that already says so stands as written. */
function medfølgendeUtf8(ct: string): string {
  if (parameter(ct, "charset", true)?.trim().toLowerCase() === "utf-8") return ct;
  const biter = delParametre(ct);
  let satt = false;
  const ut = [biter[0]];
  for (const bit of biter.slice(1)) {
    if (/^\s*charset\s*=/i.test(bit)) {
      if (!satt) ut.push(" charset=utf-8");
      satt = true;
    } else ut.push(bit);
  }
  if (!satt) ut.push(" charset=utf-8");
  return ut.join(";");
}

function mediatype(ct: string | undefined): string {
  if (!ct) return "";
  return delParametre(ct)[0]
    .replace(/\([^)]*\)/g, "")
    .trim()
    .toLowerCase();
}

function størrelse(n: number): number {
  return Math.max(1, Math.round(n / 1024));
}

// ---------------------------------------------------------------- parts

const TEKSTTYPER = new Set([
  "message/rfc822",
  "message/delivery-status",
  "message/global",
  "message/disposition-notification",
  "message/feedback-report",
  "application/ics",
  "application/calendar",
  "application/vcard",
  "application/json",
  "application/xml",
  "application/csv",
  "application/x-vcard",
  "application/rtf",
  "application/x-rtf",
  "application/richtext",
  "application/x-www-form-urlencoded",
]);
const BINÆRTYPE = /^(?:image|audio|video|font|model)\/|^application\/(?:pdf|zip|gzip|x-zip|vnd\.|msword|x-msdownload)/;
const TEKSTNAVN = /\.(txt|csv|md|vcf|ics|htm|html|xml|json|eml|mbox|log|rtf|tsv|asc)$/i;
const KORTTYPER = new Set([
  "text/calendar",
  "text/vcard",
  "text/x-vcard",
  "application/ics",
  "application/calendar",
  "application/vcard",
  "application/x-vcard",
]);
const MELDINGSHODER = /^(from|return-path|received|mime-version|content-type|message-id|date|to|subject)$/i;

function erTekst(type: string, navn: string | undefined): boolean {
  if (type.startsWith("text/") || TEKSTTYPER.has(type)) return true;
  // A file the reader reads as text is one in a mail too, whatever type the sender's program gave it.
  if (navn && TEKSTNAVN.test(navn) && !BINÆRTYPE.test(type)) return true;
  return type === "" && !navn;
}

function erRtf(type: string, navn: string | undefined, tekst: string): boolean {
  return /^(text|application)\/(x-)?(rtf|richtext)$/.test(type) || /\.rtf$/i.test(navn ?? "") || /^\s*\{\\rtf/.test(tekst);
}

/** True when a part's first 16 kB look like a message: a mailbox line, or a header block with a message header. */
function serUtSomMelding(start: string): boolean {
  const linjer = start.split(/\r?\n/);
  const hodelinje = (l: string) => /^[!-9;-~]+:/.test(l);
  if (/^From \S/.test(linjer[0])) return linjer.length > 1 && hodelinje(linjer[1]);
  let antall = 0;
  let kjent = false;
  for (const l of linjer) {
    if (l === "") break;
    if (/^[ \t]/.test(l) && antall > 0) continue;
    if (!hodelinje(l)) return false;
    antall++;
    if (MELDINGSHODER.test(l.slice(0, l.indexOf(":")))) kjent = true;
  }
  return antall >= 2 && kjent;
}

/** A mailbox split before each "From " line. */
export function delPostboks(tekst: string): string[] {
  const biter: string[] = [];
  let fra = 0;
  const re = /(^|\n)From /g;
  let m: RegExpExecArray | null;
  while ((m = re.exec(tekst))) {
    const start = m.index + m[1].length;
    if (start > fra) biter.push(tekst.slice(fra, start));
    fra = start;
  }
  biter.push(tekst.slice(fra));
  return biter.filter((b) => b !== "");
}

type Innhold = { bytes: Uint8Array; tekst?: undefined } | { tekst: string; bytes?: undefined };

/** Reads a message given as one character per byte (or as text in UTF-16 mode). */
export function lesEpost(tekst: string, vedlegg?: Epostvedlegg[]): { tekst: string; fjernet: string[] } {
  const fjernet: string[] = [];
  let utf16 = false;
  if (tekst.includes("\u0000") && kanVæreBytes(tekst)) {
    const b = tilBytes(tekst);
    if (erUtf16(b)) {
      const be = b[0] === 0xfe && b[1] === 0xff ? true : b[0] === 0xff && b[1] === 0xfe ? false : nullerFørst(b);
      tekst = utf16Tekst(b, be);
      utf16 = true;
    }
  }
  return { tekst: lesMime(tekst, 0, fjernet, utf16, vedlegg), fjernet };
}

/** Rewrites one message or part (see the module comment); names of what was taken out go into `fjernet`. */
export function lesMime(tekst: string, dybde: number, fjernet: string[], utf16 = false, vedlegg?: Epostvedlegg[]): string {
  const { hode, kropp } = delHodeOgKropp(tekst);
  const hoder: Hode[] = [];
  for (const h of lesHoder(hode)) {
    if (DROPPEDE_HODER.test(h.navn)) continue;
    let verdi = dekodKodedeOrd(reparer(h.verdi), ADRESSEHODER.test(h.navn));
    if (/^content-(type|disposition)$/i.test(h.navn)) verdi = rfc2231(verdi);
    hoder.push({ navn: h.navn, verdi });
  }
  const ct = hent(hoder, "content-type");
  const cd = hent(hoder, "content-disposition");
  const type = mediatype(ct);
  const grense = parameter(ct, "boundary");
  const tegnsett = parameter(ct, "charset", true);
  const koding = (hent(hoder, "content-transfer-encoding") ?? "").trim().toLowerCase();
  let navn = parameter(cd, "filename") ?? parameter(ct, "name");

  const taUt = (delnavn: string, notat: string): string => {
    fjernet.push(delnavn);
    sett(hoder, "Content-Type", "text/plain; charset=utf-8");
    sett(hoder, "Content-Transfer-Encoding", "8bit");
    return delTekst(hoder, `${notat}\n`);
  };

  if (type.startsWith("multipart/") && grense && dybde < MAKS_DYBDE) return lesMultipart(hoder, kropp, grense, dybde, fjernet, utf16, vedlegg);

  // Transfer encoding.
  let innhold: Innhold;
  const fraTekst = (): Innhold => (utf16 || !kanVæreBytes(kropp) ? { tekst: kropp } : { bytes: tilBytes(kropp) });
  if (koding === "base64") {
    const b = fraBase64Del(kropp);
    if (!b) return taUt(navn ?? (type || "del"), `[Vuzuv: en del som ikke lot seg dekode (${type || "ukjent type"}) er tatt ut av kopien.]`);
    innhold = { bytes: b };
  } else if (koding === "quoted-printable") innhold = { bytes: fraQuotedPrintable(kropp) };
  else if (/^(x-)?(uuencode|uue)$/.test(koding)) {
    const start = /^begin [0-7]+ ([^\r\n]*)$/m.exec(kropp);
    if (!start) return taUt(navn ?? "del", "[Vuzuv: en uuencodet del som ikke lot seg dekode er tatt ut av kopien.]");
    navn ??= start[1].trim() || undefined;
    innhold = { bytes: fraUuencode(kropp.slice(start.index)) };
  } else if (["", "7bit", "8bit", "binary"].includes(koding)) innhold = fraTekst();
  else
    return taUt(
      navn ?? (type || "del"),
      `[Vuzuv: en del med ukjent koding («${koding}») er tatt ut av kopien. Den kunne ikke leses, og slipper ikke gjennom.]`,
    );

  // Embedded messages.
  const somStreng = (maks?: number) =>
    innhold.tekst !== undefined ? innhold.tekst.slice(0, maks) : binaerStreng(maks ? innhold.bytes.subarray(0, maks) : innhold.bytes);
  const meldingstype = /^message\/(rfc822|global|news)$/.test(type) || /\.(eml|mbox|mbx|msg\.txt)$/i.test(navn ?? "");
  const kanVæreMelding = type === "" || type === "text/plain" || type === "application/octet-stream";
  if (dybde < MAKS_DYBDE && (meldingstype || (kanVæreMelding && serUtSomMelding(somStreng(16384))))) {
    sett(hoder, "Content-Transfer-Encoding", "8bit");
    const indre = somStreng();
    const meldinger = /^From /.test(indre) ? delPostboks(indre) : [indre];
    const lest = meldinger.map((m) => lesMime(m, dybde + 1, fjernet, innhold.tekst !== undefined, vedlegg) + "\n").join("");
    return delTekst(hoder, lest);
  }

  if (!erTekst(type, navn)) {
    const delnavn = navn ?? "(uten navn)";
    if (cd !== undefined) sett(hoder, "Content-Disposition", `attachment; filename="${(delnavn + ".fjernet.txt").replace(/"/g, "'")}"`);
    const b = innhold.bytes ?? new TextEncoder().encode(innhold.tekst!);
    const tnef =
      type === "application/ms-tnef" ||
      type === "application/vnd.ms-tnef" ||
      (navn ?? "").toLowerCase() === "winmail.dat" ||
      (b[0] === 0x78 && b[1] === 0x9f && b[2] === 0x3e && b[3] === 0x22);
    const notat = tnef
      ? `[Vuzuv: vedlegget «${delnavn}» (Outlook TNEF/winmail.dat, ${størrelse(b.length)} kB) er tatt ut av kopien. Det kan inneholde brødteksten, vedlegg og møteinnkallingen i e-posten — åpne e-posten i Outlook og rens vedleggene som egne filer.]`
      : `[Vuzuv: vedlegget «${delnavn}» (${type || "ukjent type"}, ${størrelse(b.length)} kB) er tatt ut av kopien. ${HALE}]`;
    if (vedlegg && !tnef && navn && rensesIEpost(navn, b)) {
      // Handed out to be cleaned as a file of its own; the note stands until the copy writer puts it back.
      vedlegg.push({ nr: vedlegg.length + 1, navn, type: type || "application/octet-stream", bytes: b });
      sett(hoder, VEDLEGGSHODE, String(vedlegg.length));
      const ut = taUt(delnavn, notat);
      fjernet.pop();
      return ut;
    }
    return taUt(delnavn, notat);
  }

  const dekodet = innhold.tekst !== undefined ? innhold.tekst.replace(/^\ufeff/, "") : dekodDel(innhold.bytes, tegnsett);
  if (dekodet === null) {
    const delnavn = navn ?? "(uten navn)";
    return taUt(
      delnavn,
      `[Vuzuv: delen «${delnavn}» (${type || "ukjent type"}, tegnsett ${tegnsett?.trim() || "ikke oppgitt"}) lot seg ikke lese som tekst og er tatt ut av kopien. ${HALE}]`,
    );
  }
  let tekstUt = dekodKodedeOrd(dekodet);
  if (ct !== undefined) sett(hoder, "Content-Type", medfølgendeUtf8(ct));
  else if (/[^\x00-\x7f]/.test(tekstUt)) sett(hoder, "Content-Type", "text/plain; charset=utf-8");
  if (erRtf(type, navn, tekstUt)) {
    const delnavn = navn ?? "(uten navn)";
    const rtf = innhold.bytes !== undefined ? binaerStreng(innhold.bytes) : tekstUt;
    tekstUt = `[Vuzuv: RTF-dokumentet «${delnavn}» er gjort om til ren tekst i kopien.]\n\n${lesRtf(rtf)}`;
    sett(hoder, "Content-Type", "text/plain; charset=utf-8");
    if (cd !== undefined) sett(hoder, "Content-Disposition", `attachment; filename="${(delnavn + ".txt").replace(/"/g, "'")}"`);
  } else if (KORTTYPER.has(type) || /\.(ics|vcf)$/i.test(navn ?? "")) tekstUt = kortTekst(tekstUt, fjernet);
  else if (type === "text/html" || /\.html?$/i.test(navn ?? "")) tekstUt = htmlTekst(tekstUt);
  tekstUt = fjernKodedeBlokker(tekstUt, dybde, fjernet);
  if (!["", "7bit", "8bit"].includes(koding)) sett(hoder, "Content-Transfer-Encoding", "8bit");
  return delTekst(hoder, tekstUt);
}

/** Where the delimiter lines of a multipart body lie: each line's start and the end of its line. */
function grenselinjer(kropp: string, grense: string): { start: number; slutt: number; siste: boolean }[] {
  const skille = "--" + grense;
  const ut: { start: number; slutt: number; siste: boolean }[] = [];
  let i = kropp.indexOf(skille);
  while (i >= 0) {
    if (i === 0 || kropp[i - 1] === "\n") {
      const etter = i + skille.length;
      const siste = kropp.startsWith("--", etter);
      const rest = siste ? etter + 2 : etter;
      const nl = kropp.indexOf("\n", rest);
      const linjeslutt = nl < 0 ? kropp.length : nl + 1;
      // A longer boundary that merely begins with this one is not a delimiter.
      if (/^[ \t]*\r?\n?$/.test(kropp.slice(rest, linjeslutt))) {
        ut.push({ start: i, slutt: linjeslutt, siste });
        if (siste) break;
        i = kropp.indexOf(skille, linjeslutt);
        continue;
      }
    }
    i = kropp.indexOf(skille, i + 1);
  }
  return ut;
}

function utenSisteLinjeskift(t: string): string {
  return t.replace(/\r?\n$/, "");
}

function lesMultipart(hoder: Hode[], kropp: string, grense: string, dybde: number, fjernet: string[], utf16: boolean, vedlegg?: Epostvedlegg[]): string {
  const linjer = grenselinjer(kropp, grense);
  if (linjer.length === 0) return delTekst(hoder, fjernKodedeBlokker(kropp, dybde, fjernet));
  const innledning = kropp.slice(0, linjer[0].start).replace(/\s+$/, "");
  const deler: string[] = [];
  let etterord = "";
  for (let k = 0; k < linjer.length; k++) {
    const l = linjer[k];
    if (l.siste) {
      etterord = kropp.slice(l.slutt).replace(/^\s+/, "");
      break;
    }
    const slutt = k + 1 < linjer.length ? linjer[k + 1].start : kropp.length;
    deler.push(lesMime(utenSisteLinjeskift(kropp.slice(l.slutt, slutt)), dybde + 1, fjernet, utf16, vedlegg));
  }
  let ut = "";
  if (innledning) ut += fjernKodedeBlokker(innledning, dybde, fjernet) + "\n\n";
  for (const d of deler) ut += `--${grense}\n${d}\n`;
  ut += `--${grense}--\n`;
  if (etterord) ut += etterord.replace(/\s+$/, "") + "\n";
  return delTekst(hoder, ut);
}

// ---------------------------------------------------------------- calendar and contact cards

/** The first ":" of a content line outside quoted parameter values. */
function verdistart(linje: string): number {
  let sitert = false;
  for (let i = 0; i < linje.length; i++) {
    if (linje[i] === '"') sitert = !sitert;
    else if (linje[i] === ":" && !sitert) return i;
  }
  return -1;
}

/** Calendar and contact card text: lines unfolded, quoted-printable and Base64 properties decoded, binary ones taken out. */
export function kortTekst(tekst: string, fjernet: string[]): string {
  const linjer = tekst.replace(/\r?\n[ \t]/g, "").split(/\r?\n/);
  const ut: string[] = [];
  for (let i = 0; i < linjer.length; i++) {
    const linje = linjer[i];
    const kolon = verdistart(linje);
    if (kolon < 0) {
      ut.push(linje);
      continue;
    }
    const parametre = linje.slice(0, kolon).split(";");
    const egenskap = parametre[0].replace(/^.*\./, "").toUpperCase();
    const param = (p: string) => p.replace(/^\s+|\s+$/g, "").toUpperCase();
    const erQp = parametre.slice(1).some((p) => /^(ENCODING=)?QUOTED-PRINTABLE$/.test(param(p)));
    const erB64 = parametre.slice(1).some((p) => /^(ENCODING=(B|BASE64)|BASE64)$/.test(param(p)));
    if (!erQp && !erB64) {
      ut.push(linje);
      continue;
    }
    let verdi = linje.slice(kolon + 1);
    const tegnsett = parametre
      .slice(1)
      .find((p) => /^CHARSET=/i.test(p.trim()))
      ?.trim()
      .slice(8);
    const resten = parametre.filter((p, k) => k === 0 || !/^((ENCODING=)?(QUOTED-PRINTABLE|B|BASE64)|CHARSET=.*)$/i.test(p.trim()));
    let ny: string;
    if (erQp) {
      while (verdi.endsWith("=") && i + 1 < linjer.length) verdi = verdi.slice(0, -1) + "=\n" + linjer[++i];
      const t = dekodDel(fraQuotedPrintable(verdi), tegnsett);
      ny = t === null ? "[Vuzuv: feltet lot seg ikke lese som tekst og er tatt ut av kopien.]" : t.replace(/\r?\n/g, "\\n");
    } else {
      while (i + 1 < linjer.length && /^[A-Za-z0-9+/=]{16,}$/.test(linjer[i + 1].trim())) verdi += linjer[++i].trim();
      const b = base64Hel(verdi) ?? new Uint8Array();
      const t = dekodDel(b, tegnsett);
      if (t !== null && b.length > 0) ny = t.replace(/\r?\n/g, "\\n");
      else {
        fjernet.push(`${egenskap} (felt i kalender/visittkort)`);
        ny = `[Vuzuv: feltet ${egenskap} (${størrelse(b.length)} kB binært) er tatt ut av kopien. ${HALE}]`;
      }
    }
    ut.push(`${resten.join(";")}:${ny}`);
  }
  return ut.join("\n");
}

// ---------------------------------------------------------------- encoded blocks in text

/** PGP, uuencode, yEnc and BinHex blocks inside a text: notes in their place, uuencoded text unpacked. */
export function fjernKodedeBlokker(tekst: string, dybde: number, fjernet: string[]): string {
  if (tekst.includes("-----BEGIN PGP")) {
    tekst = tekst.replace(/-----BEGIN PGP SIGNED MESSAGE-----[ \t]*\r?\n(?:Hash:[^\r\n]*\r?\n)*(?:[ \t]*\r?\n)?/g, "");
    tekst = tekst.replace(/-----BEGIN PGP ([A-Z0-9 ,]+?)-----[\s\S]*?-----END PGP \1-----/g, (_h, art: string) => {
      fjernet.push(`PGP ${art.toLowerCase()}`);
      return `[Vuzuv: en PGP-blokk (${art}) er tatt ut av kopien. Nøkler og signaturer kan bære navn og adresse i kodet form.]`;
    });
  }
  if (/^begin [0-7]{3,4} /m.test(tekst))
    tekst = tekst.replace(/^begin [0-7]{3,4} ([^\r\n]+?)[ \t]*\r?\n([\s\S]*?)^end[ \t]*(?=\r?$)/gm, (_h, navn: string, data: string) => {
      const bytes = fraUuencode(data);
      const somTekst = dybde < MAKS_DYBDE ? dekodDel(bytes) : null;
      if (somTekst !== null) {
        const innhold = /^\s*\{\\rtf/.test(somTekst) ? lesRtf(binaerStreng(bytes)) : somTekst;
        return `[Vuzuv: den uuencodede filen «${navn}» er pakket ut som tekst:]\n${fjernKodedeBlokker(innhold, dybde + 1, fjernet)}`;
      }
      fjernet.push(navn);
      return `[Vuzuv: den uuencodede filen «${navn}» (${størrelse(bytes.length)} kB) er tatt ut av kopien. ${HALE}]`;
    });
  if (tekst.includes("=ybegin"))
    tekst = tekst.replace(/^=ybegin [^\r\n]*\r?\n[\s\S]*?^=yend[^\r\n]*/gm, () => {
      fjernet.push("yEnc-blokk");
      return `[Vuzuv: en yEnc-kodet fil er tatt ut av kopien. ${HALE}]`;
    });
  if (tekst.includes("(This file must be converted with BinHex"))
    tekst = tekst.replace(/^\(This file must be converted with BinHex[^\r\n]*\r?\n\s*:[^:]*:/gm, () => {
      fjernet.push("BinHex-blokk");
      return `[Vuzuv: en BinHex-kodet fil er tatt ut av kopien. ${HALE}]`;
    });
  return tekst;
}

// ---------------------------------------------------------------- helpers of the copy writer

const NAVNEPARAMETER = /(;\s*)(filename\*?|name\*?)(\s*=\s*)("(?:[^"\\]|\\.)*"|[^\s;]*)/gi;
const NOTATNAVN =
  /(\[Vuzuv: [^\]\n«]*«)([^»\n]*)(»(?: \([^)\n]*(?:kB|tegnsett)[^)\n]*\) (?:er|lot) | er tatt ut| er pakket ut| er gjort om))/g;

function byttParametre(linje: string, bytt: (navn: string) => string): string {
  return linje.replace(NAVNEPARAMETER, (_h, foran: string, navn: string, lik: string, verdi: string) => {
    let gammel = avSitat(verdi);
    if (navn.endsWith("*")) {
      const m = /^([^']*)'[^']*'([\s\S]*)$/.exec(gammel);
      if (m) gammel = iTegnsett(prosentBytes(m[2]), m[1] || "utf-8");
    }
    return `${foran}${navn}${lik}"${bytt(gammel).replace(/"/g, "'")}"`;
  });
}

/** Attachment names replaced in the name parameters of Content-Type and Content-Disposition and in the notes. */
export function byttIVedleggsnavn(tekst: string, bytt: (navn: string) => string): string {
  let ut: string;
  if (!tekst.includes("\n")) ut = byttParametre(tekst, bytt);
  else
    ut = tekst.replace(/^content-(?:type|disposition)[ \t]*:[^\n]*/gim, (linje) => byttParametre(linje, bytt));
  return ut.replace(NOTATNAVN, (_h, foran: string, navn: string, etter: string) => foran + bytt(navn) + etter);
}

/**
 * Puts the code list into the text parts of a multipart message: appended to
 * plain parts, before the closing body tag of HTML parts. Nothing when no part
 * took it (a single-part message included); the copy writer then places it.
 */
export function leggKodelisteIEpost(melding: string, kodeliste: string): string | undefined {
  const html = `<pre class="vuzuv-kodeliste">${kodeliste.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")}</pre>`;
  let fikk = false;
  const gå = (del: string, dybde: number): string => {
    const m = /^\r?\n|\r?\n\r?\n/.exec(del);
    if (!m) return del;
    const hodeslutt = m.index + m[0].length;
    const hoder = lesHoder(del.slice(0, m.index));
    const ct = hent(hoder, "content-type");
    const cd = hent(hoder, "content-disposition");
    if (/^\s*attachment/i.test(cd ?? "") || parameter(cd, "filename") !== undefined || parameter(ct, "name") !== undefined) return del;
    const type = mediatype(ct);
    const grense = parameter(ct, "boundary");
    const kropp = del.slice(hodeslutt);
    if (type.startsWith("multipart/") && grense && dybde < MAKS_DYBDE) {
      const linjer = grenselinjer(kropp, grense);
      let ut = del.slice(0, hodeslutt);
      let pos = 0;
      for (let k = 0; k < linjer.length; k++) {
        const l = linjer[k];
        ut += kropp.slice(pos, l.slutt);
        pos = l.slutt;
        if (l.siste) break;
        const slutt = k + 1 < linjer.length ? linjer[k + 1].start : kropp.length;
        const bit = kropp.slice(l.slutt, slutt);
        const foran = bit.slice(0, bit.length - bit.replace(/^(\r?\n)+/, "").length);
        const indre = bit.slice(foran.length);
        const bak = indre.slice(indre.replace(/(\r?\n)+$/, "").length);
        ut += foran + gå(indre.slice(0, indre.length - bak.length), dybde + 1) + bak;
        pos = slutt;
      }
      return ut + kropp.slice(pos);
    }
    if (dybde === 0) return del;
    if (type === "text/plain") {
      fikk = true;
      return `${del}\n\n${kodeliste}`;
    }
    if (type === "text/html") {
      fikk = true;
      const i = del.search(/<\/body\s*>(?![\s\S]*<\/body\s*>)/i);
      return i < hodeslutt ? `${del}\n\n${html}` : `${del.slice(0, i)}\n\n${html}${del.slice(i)}`;
    }
    return del;
  };
  const ut = gå(melding, 0);
  return fikk ? ut : undefined;
}

// ---------------------------------------------------------------- codes in address and id headers

const IDHODER = /^(message-id|resent-message-id|in-reply-to|references|content-id)$/i;
/** The domain a code in an address or message id is written under; restore takes it off again. */
export const KODEDOMENE = "kode.invalid";
const KODET_ADRESSE = new RegExp(`"((?:[^"\\\\\\r\\n]|\\\\.)*)"@${KODEDOMENE.replace(".", "\\.")}`, "g");

const KODET_ID = new RegExp(`<((?:[!#-'*+\\-/-9?A-Z^-~]|=[0-9A-F]{2})+)@${KODEDOMENE.replace(".", "\\.")}>`, "g");

const harKode = (t: string) => new RegExp(kodeMonster.source, "u").test(t);
/** An id's left part may only hold atom characters: every other byte (and "=", ".") as =XX. */
const somAtom = (t: string) =>
  Array.from(new TextEncoder().encode(t), (b) =>
    /[!#-'*+\-/-9?A-Z^-~]/.test(String.fromCharCode(b)) && b !== 0x2e && b !== 0x3d && b < 0x80
      ? String.fromCharCode(b)
      : "=" + b.toString(16).toUpperCase().padStart(2, "0"),
  ).join("");
const fraAtom = (t: string) =>
  new TextDecoder().decode(Uint8Array.from(t.match(/=[0-9A-F]{2}|[^=]/g) ?? [], (x) => (x.length === 3 ? parseInt(x.slice(1), 16) : x.charCodeAt(0))));
const sitert = (t: string) => `"${t.replace(/[\\"]/g, (c) => "\\" + c)}"`;
/** A code quoted only so a strict reader takes it as a name: its "[" as a quoted pair marks the quotes as ours, so restore takes them off again. */
const sitertNavn = (kode: string) => (kode.startsWith("[") ? `"\\${sitert(kode).slice(1)}` : sitert(kode));
const LAGT_TIL_SITAT = /"\\(\[(?:[^"\\\r\n]|\\.)*)"/g;

/** A code in a display name is quoted; an address or id holding a code becomes a quoted local part under `KODEDOMENE`. */
function gyldigVerdi(navn: string, verdi: string): string {
  if (!harKode(verdi)) return verdi;
  if (IDHODER.test(navn))
    return verdi.replace(/<([^<>]*)>/g, (hel, inni: string) => (harKode(inni) ? `<${somAtom(inni.trim())}@${KODEDOMENE}>` : hel));
  let ut = verdi.replace(/<([^<>"]*)>/g, (hel, inni: string) => (harKode(inni) ? `<${sitert(inni.trim())}@${KODEDOMENE}>` : hel));
  // Outside quotes and angle brackets: an item without <> is an address, else the code is (part of) its name.
  const deler = ut.split(/(<[^<>]*>|"(?:[^"\\]|\\.)*"|,)/);
  const utenVinkel = new Set<number>();
  let start = 0;
  for (let i = 0; i <= deler.length; i++) {
    if (i === deler.length || deler[i] === ",") {
      if (!deler.slice(start, i).some((d) => d.startsWith("<"))) for (let k = start; k < i; k++) utenVinkel.add(k);
      start = i + 1;
    }
  }
  ut = deler
    .map((d, i) => {
      if (d.startsWith("<") || d.startsWith('"') || d === ",") return d;
      return d.replace(new RegExp(kodeMonster.source, "gu"), (kode) => (utenVinkel.has(i) ? `${sitert(kode)}@${KODEDOMENE}` : sitertNavn(kode)));
    })
    .join("");
  return ut;
}

/**
 * Codes in the address and message-id headers of every header block written
 * so that a strict reader parses them (`<[E-post 3]>` is no address).
 */
export function gyldigeHoder(tekst: string): string {
  const linjer = tekst.split(/(?<=\n)/);
  // A header block starts the text, follows a boundary line, or follows the headers of an embedded message.
  let iHode = true;
  let melding = false;
  let nesteErHode = false;
  let ut = "";
  for (let i = 0; i < linjer.length; i++) {
    const l = linjer[i];
    if (/^\r?\n$/.test(l)) {
      nesteErHode = iHode && melding;
      iHode = melding = false;
    } else if (!iHode && (nesteErHode || (i > 0 && /^--\S/.test(linjer[i - 1])))) {
      iHode = /^[!-9;-~]+:/.test(l);
      nesteErHode = false;
    } else nesteErHode = false;
    if (iHode && /^content-type[ \t]*:[ \t]*message\/(rfc822|global)/i.test(l)) melding = true;
    const hode = iHode ? /^([!-9;-~]+)[ \t]*:/.exec(l) : null;
    if (!hode || !(ADRESSEHODER.test(hode[1]) || IDHODER.test(hode[1]))) {
      ut += l;
      continue;
    }
    let hel = l;
    while (i + 1 < linjer.length && /^[ \t]/.test(linjer[i + 1]) && !/^[ \t]*\r?\n$/.test(linjer[i + 1])) hel += linjer[++i];
    const kolon = hel.indexOf(":") + 1;
    const slutt = /\r?\n$/.exec(hel)?.[0] ?? "";
    ut += hel.slice(0, kolon) + gyldigVerdi(hode[1], hel.slice(kolon, hel.length - slutt.length)) + slutt;
  }
  return ut;
}

/** Undoes `gyldigeHoder` on a copy's text before its codes are turned back. */
export function utenKodeadresser(tekst: string): string {
  return tekst
    .replace(KODET_ADRESSE, (hel, inni: string) => {
      const klar = inni.replace(/\\(.)/g, "$1");
      return harKode(klar) ? klar : hel;
    })
    .replace(KODET_ID, (hel, inni: string) => {
      const klar = fraAtom(inni);
      return harKode(klar) ? `<${klar}>` : hel;
    })
    .replace(LAGT_TIL_SITAT, (hel, inni: string) => {
      const klar = inni.replace(/\\(.)/g, "$1");
      return harKode(klar) ? klar : hel;
    });
}

// ---------------------------------------------------------------- the source's form of a copy's parts

/**
 * The header a copy's text part carries when the source wrote it otherwise
 * than the copy (Base64 or quoted-printable, no charset): the copy stays
 * readable text for the check and the reader, and restore writes the part as
 * the source had it. It holds no value, only the form.
 */
export const KILDEFORM = "X-Vuzuv-Kilde";

interface Blad {
  blad: boolean;
  hodeStart: number;
  hodeSlutt: number;
  kroppStart: number;
  kroppSlutt: number;
  hoder: Hode[];
}

/** The parts of a message in order, a multipart before its parts, with where their header block and body lie (without the line end a delimiter takes). */
function blader(tekst: string, fra = 0, til = tekst.length, dybde = 0, ut: Blad[] = []): Blad[] {
  const m = /^\r?\n|\r?\n\r?\n/.exec(tekst.slice(fra, til));
  const hodeSlutt = m ? fra + m.index : til;
  const kroppStart = m ? fra + m.index + m[0].length : til;
  const hoder = lesHoder(tekst.slice(fra, hodeSlutt));
  const ct = hent(hoder, "content-type");
  const grense = parameter(ct, "boundary");
  const blad = !mediatype(ct).startsWith("multipart/") || !grense || dybde >= MAKS_DYBDE;
  ut.push({ blad, hodeStart: fra, hodeSlutt, kroppStart, kroppSlutt: til, hoder });
  if (blad || !grense) return ut;
  const kropp = tekst.slice(kroppStart, til);
  const linjer = grenselinjer(kropp, grense);
  for (let k = 0; k < linjer.length && !linjer[k].siste; k++) {
    const neste = k + 1 < linjer.length ? linjer[k + 1].start : kropp.length;
    const slutt = k + 1 < linjer.length ? neste - (/\r?\n$/.exec(kropp.slice(0, neste))?.[0].length ?? 0) : neste;
    blader(tekst, kroppStart + linjer[k].slutt, kroppStart + Math.max(linjer[k].slutt, slutt), dybde + 1, ut);
  }
  return ut;
}

const koding = (b: Blad) => (hent(b.hoder, "content-transfer-encoding") ?? "").trim().toLowerCase();
const linjeskiftI = (t: string) => (t.includes("\r\n") ? "\r\n" : "\n");

/**
 * Marks each text part of a copy that the source sent as Base64 or
 * quoted-printable, or without a charset, with the form it had there. The copy
 * and its source must have the same parts (the copy is written from the
 * reader's text of the source); else nothing is marked.
 */
export function merkKildeform(kopi: string, kilde: string): string {
  const k = blader(kopi);
  const s = blader(kilde);
  if (k.length !== s.length || k.some((b, i) => b.blad !== s[i].blad)) return kopi;
  let ut = kopi;
  // From the end, so that the places found before stay true.
  for (let i = k.length - 1; i >= 0; i--) {
    const form = [...(k[i].blad ? delform(k[i], kilde, s[i]) : []), ...hodeform(ut, k[i], kilde, s[i])];
    ut = medKildensHoder(medMerke(ut, k[i], form), k[i], kilde, s[i]);
  }
  return ut;
}

/** The part's header block with the mark of its source's form at its end; none without a form. */
function medMerke(kopi: string, kb: Blad, form: readonly string[]): string {
  if (form.length === 0) return kopi;
  const le = linjeskiftI(kopi.slice(kb.hodeStart, kb.kroppStart));
  return kopi.slice(0, kb.hodeSlutt) + `${le}${KILDEFORM}: ${form.join("; ")}` + kopi.slice(kb.hodeSlutt);
}

/** A text part's source transfer encoding and missing charset, where the copy's differ. */
function delform(kb: Blad, kilde: string, sb: Blad): string[] {
  const sct = hent(sb.hoder, "content-type");
  if (mediatype(hent(kb.hoder, "content-type")) !== "text/plain" || !["", "text/plain"].includes(mediatype(sct))) return [];
  if (!["", "7bit", "8bit"].includes(koding(kb))) return [];
  const form: string[] = [];
  const sk = koding(sb);
  const kropp = kilde.slice(sb.kroppStart, sb.kroppSlutt);
  const lengst = Math.max(...kropp.split(/\r?\n/).map((l) => l.trimEnd().length));
  if (sk === "base64") {
    form.push("overforing=base64", `linje=${lengst > 0 && lengst % 4 === 0 ? lengst : 76}`);
    // The encoded text has line ends of its own, which need not be the message's.
    const innhold = binaerStreng(fraBase64Del(kropp) ?? new Uint8Array());
    if (innhold.includes("\r\n")) form.push("linjeskift=crlf");
    else if (innhold.includes("\n")) form.push("linjeskift=lf");
  }
  // Writers break quoted-printable at 76 characters or more (Python's email package at 78).
  else if (sk === "quoted-printable") form.push("overforing=quoted-printable", `linje=${Math.max(76, lengst)}`);
  if (form.length && !/\r?\n$/.test(kropp)) form.push("hale=nei");
  if (parameter(sct, "charset") === undefined && hent(kb.hoder, "content-type") !== sct) form.push("tegnsett=uten");
  return form;
}

/**
 * The headers whose value the copy changed (a code in it) and whose source
 * wrote its words beyond ASCII as encoded words the way `kodedeOrd` writes
 * them: restore writes them so again. A header the rule would not write back
 * as it stood is left out and comes back decoded.
 */
function hodeform(kopi: string, kb: Blad, kilde: string, sb: Blad): string[] {
  const k = hodelinjer(kopi, kb.hodeStart, kb.hodeSlutt);
  const s = hodelinjer(kilde, sb.hodeStart, sb.hodeSlutt);
  const navn: string[] = [];
  for (const h of k) {
    if (!h.navn || h.navn.startsWith("content-") || navn.includes(h.navn)) continue;
    const kilder = s.filter((x) => x.navn === h.navn);
    if (kilder.length !== 1 || k.filter((x) => x.navn === h.navn).length !== 1) continue;
    const [sv] = lesHoder(kilde.slice(kilder[0].start, kilder[0].slutt).replace(/\r?\n$/, ""));
    const [kv] = lesHoder(kopi.slice(h.start, h.slutt));
    if (!sv || !kv || !sv.verdi.includes("=?") || /[^\x00-\x7f]/.test(sv.verdi)) continue;
    const dekodet = dekodKodedeOrd(sv.verdi, ADRESSEHODER.test(sv.navn));
    if (dekodet !== kv.verdi && kodedeOrd(dekodet) === sv.verdi) navn.push(h.navn);
  }
  return navn.length ? [`hoder=${navn.join(",")}`] : [];
}

const Q_TEGN = /[A-Za-z0-9!*+\-/]/;

/**
 * A header value's words beyond ASCII as one encoded word in UTF-8, from the
 * first such word to the last with the words between, the way Python's email
 * package writes them: Q unless Base64 is shorter by five characters or more.
 */
export function kodedeOrd(verdi: string): string {
  const ord = [...verdi.matchAll(/\S+/g)].filter((m) => /[^\x00-\x7f]/.test(m[0]));
  if (ord.length === 0) return verdi;
  const fra = ord[0].index!;
  const til = ord[ord.length - 1].index! + ord[ord.length - 1][0].length;
  const bytes = new TextEncoder().encode(verdi.slice(fra, til));
  let q = "";
  for (const b of bytes) {
    const c = String.fromCharCode(b);
    q += b === 32 ? "_" : b < 128 && Q_TEGN.test(c) ? c : `=${b.toString(16).toUpperCase().padStart(2, "0")}`;
  }
  const b64 = tilBase64(bytes);
  return verdi.slice(0, fra) + (q.length - b64.length >= 5 ? `=?utf-8?b?${b64}?=` : `=?utf-8?q?${q}?=`) + verdi.slice(til);
}

const TRYGGE_TEGNSETT = /^(utf-8|us-ascii|iso-8859-1|iso-8859-15|windows-1252)$/i;

/** A header block's headers with where each stands, continuation lines included. */
function hodelinjer(tekst: string, fra: number, til: number): { navn: string; start: number; slutt: number }[] {
  const ut: { navn: string; start: number; slutt: number }[] = [];
  const re = /[^\n]*(?:\n|$)/g;
  re.lastIndex = fra;
  for (let m = re.exec(tekst); m && m.index < til && m[0] !== ""; m = re.exec(tekst)) {
    const slutt = Math.min(til, m.index + m[0].length);
    if (/^[ \t]/.test(m[0]) && ut.length) ut[ut.length - 1].slutt = slutt;
    else {
      const kolon = m[0].indexOf(":");
      ut.push({ navn: kolon > 0 ? m[0].slice(0, kolon).trim().toLowerCase() : "", start: m.index, slutt });
    }
  }
  return ut;
}

/**
 * A copy's header whose value is the source's own, decoded, is written as the
 * source wrote it (its encoded words and folds), so restore gives it back as
 * it was. Only headers of encoded words in charsets read without loss.
 */
function medKildensHoder(kopi: string, kb: Blad, kilde: string, sb: Blad): string {
  const k = hodelinjer(kopi, kb.hodeStart, kb.hodeSlutt);
  const s = hodelinjer(kilde, sb.hodeStart, sb.hodeSlutt);
  let ut = kopi;
  for (let i = k.length - 1; i >= 0; i--) {
    const h = k[i];
    if (!h.navn || h.navn.startsWith("content-")) continue;
    const nr = k.slice(0, i).filter((x) => x.navn === h.navn).length;
    const kh = s.filter((x) => x.navn === h.navn)[nr];
    if (!kh) continue;
    const rå = kilde.slice(kh.start, kh.slutt).replace(/\r?\n$/, "");
    if (!rå.includes("=?") || /[^\x00-\x7f]/.test(rå)) continue;
    if ([...rå.matchAll(KODET_ORD)].some((o) => !TRYGGE_TEGNSETT.test(o[1].split("*")[0]))) continue;
    const [kv] = lesHoder(kopi.slice(h.start, h.slutt));
    const [sv] = lesHoder(rå);
    if (!kv || !sv || dekodKodedeOrd(reparer(sv.verdi), ADRESSEHODER.test(sv.navn)) !== kv.verdi) continue;
    const slutt = /\r?\n$/.exec(kopi.slice(h.start, h.slutt))?.[0] ?? "";
    ut = ut.slice(0, h.start) + rå.replace(/\r\n/g, "\n") + slutt + ut.slice(h.slutt);
  }
  return ut;
}

/** Quoted-printable as RFC 2045 writes it, lines broken at `maks` characters the way Python's email package breaks them; the text's own line ends kept. */
export function tilQuotedPrintable(tekst: string, le = "\n", maks = 76): string {
  const ut: string[] = [];
  for (const rå of tekst.split(/\r?\n/)) {
    let linje = "";
    for (const c of new TextEncoder().encode(rå)) linje += (c >= 33 && c <= 126 && c !== 61) || c === 32 || c === 9 ? String.fromCharCode(c) : "=" + c.toString(16).toUpperCase().padStart(2, "0");
    let start = 0;
    const sisteStart = linje.length - 1 - maks;
    while (start <= sisteStart) {
      // A break never splits an escape: "=" before it ends the line instead.
      const stopp = start + maks - 1;
      if (linje[stopp - 2] === "=") {
        ut.push(linje.slice(start, stopp - 1));
        start = stopp - 2;
      } else if (linje[stopp - 1] === "=") {
        ut.push(linje.slice(start, stopp));
        start = stopp - 1;
      } else {
        ut.push(linje.slice(start, stopp) + "=");
        start = stopp;
      }
    }
    // A blank at the line's end is escaped, so no transport can take it away.
    const siste = linje.at(-1);
    if (siste === " " || siste === "\t") {
      const rom = start - sisteStart;
      const q = "=" + siste.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0");
      ut.push(linje.slice(start, -1) + (rom >= 3 ? q : rom === 2 ? siste + "=" + le + "" : "=" + le + q));
    } else ut.push(linje.slice(start));
  }
  return ut.join(le);
}

/** The header block with the named header's words beyond ASCII as encoded words again. */
function medKodedeOrd(hode: string, navn: string): string {
  const h = hodelinjer(hode, 0, hode.length).find((x) => x.navn === navn);
  if (!h) return hode;
  const linje = hode.slice(h.start, h.slutt);
  const slutt = /\r?\n$/.exec(linje)?.[0] ?? "";
  const m = /^([^:]*:[ \t]*)([^\r\n]*)$/.exec(linje.slice(0, linje.length - slutt.length));
  if (!m) return hode;
  return hode.slice(0, h.start) + m[1] + kodedeOrd(m[2]) + slutt + hode.slice(h.slutt);
}

/** Writes each part `merkKildeform` marked as its source had it, and takes the mark away. */
export function medKildeform(tekst: string): string {
  let ut = tekst;
  const alle = blader(tekst);
  for (let i = alle.length - 1; i >= 0; i--) {
    const b = alle[i];
    const merke = hent(b.hoder, KILDEFORM.toLowerCase());
    if (merke === undefined) continue;
    const form = new Map(merke.split(";").map((d) => d.trim().split("=") as [string, string]));
    const merkefritt = new RegExp(`\\r?\\n${KILDEFORM}:[^\\r\\n]*|^${KILDEFORM}:[^\\r\\n]*\\r?\\n`, "i");
    let hode = ut.slice(b.hodeStart, b.hodeSlutt).replace(merkefritt, "");
    let kropp = ut.slice(b.kroppStart, b.kroppSlutt);
    const le = linjeskiftI(ut.slice(b.hodeStart, b.kroppStart));
    for (const navn of form.get("hoder")?.split(",") ?? []) hode = medKodedeOrd(hode, navn);
    if (form.get("tegnsett") === "uten" && !/[^\x00-\x7f]/.test(kropp)) hode = hode.replace(/^(content-type:[^\r\n]*?);\s*charset=utf-8(?=[\r\n]|$)/im, "$1");
    const overforing = form.get("overforing");
    if (overforing === "base64" || overforing === "quoted-printable") {
      hode = hode.replace(/^(content-transfer-encoding:[ \t]*)8bit(?=[ \t]*\r?$)/im, `$1${overforing}`);
      if (overforing === "base64") {
        const linje = Number(form.get("linje")) || 76;
        const innhold = form.get("linjeskift") === "lf" ? kropp.replace(/\r\n/g, "\n") : form.get("linjeskift") === "crlf" ? kropp.replace(/\r?\n/g, "\r\n") : kropp;
        const b64 = tilBase64(new TextEncoder().encode(innhold));
        const linjer: string[] = [];
        for (let p = 0; p < b64.length; p += linje) linjer.push(b64.slice(p, p + linje));
        kropp = linjer.join(le);
      } else kropp = tilQuotedPrintable(kropp.replace(/\r?\n$/, ""), le, Number(form.get("linje")) || 76);
      if (form.get("hale") !== "nei") kropp += le;
    }
    ut = ut.slice(0, b.hodeStart) + hode + ut.slice(b.hodeSlutt, b.kroppStart) + kropp + ut.slice(b.kroppSlutt);
  }
  return ut;
}

// ---------------------------------------------------------------- attachments cleaned by their own kind

type Rensetvedlegg = { navn: string; type: string; bytes: Uint8Array };

/** A name parameter as a strict reader takes it: quoted when it is plain ASCII, else in RFC 2231 form. */
function navneparameter(param: string, navn: string): string {
  return /^[\x20-\x7e]*$/.test(navn) ? `${param}="${navn.replace(/["\\]/g, "_")}"` : `${param}*=utf-8''${encodeURIComponent(navn).replace(/['()*]/g, (c) => "%" + c.charCodeAt(0).toString(16).toUpperCase())}`;
}

function base64Linjer(b: Uint8Array, le: string): string {
  return (tilBase64(b).match(/.{1,76}/g) ?? []).join(le);
}

/** A leaf's header lines as written, without the ones `utelatt` names. */
function hodeUten(tekst: string, b: Blad, utelatt: (navn: string) => boolean): string[] {
  return hodelinjer(tekst, b.hodeStart, b.hodeSlutt)
    .filter((h) => !utelatt(h.navn))
    .map((h) => tekst.slice(h.start, h.slutt).replace(/\r?\n$/, ""));
}

/**
 * Puts each cleaned attachment back into the part the reader marked, under its
 * cleaned name, as Base64 with its own media type and the mark «renset» that
 * restore looks for. A marked part without a cleaned file keeps its note; its
 * mark goes.
 */
export function settInnVedlegg(tekst: string, rensede: ReadonlyMap<number, Rensetvedlegg>): { tekst: string; satt: Set<number> } {
  let ut = tekst;
  const satt = new Set<number>();
  const alle = blader(tekst);
  const merkenavn = VEDLEGGSHODE.toLowerCase();
  for (let i = alle.length - 1; i >= 0; i--) {
    const b = alle[i];
    const merke = b.blad ? hent(b.hoder, merkenavn) : undefined;
    if (merke === undefined) continue;
    const renset = rensede.get(Number(merke));
    const le = linjeskiftI(ut.slice(b.hodeStart, b.kroppStart));
    const behold = hodeUten(ut, b, (n) => n === merkenavn || (!!renset && /^content-(type|disposition|transfer-encoding)$/.test(n)));
    if (!renset) {
      ut = ut.slice(0, b.hodeStart) + behold.join(le) + ut.slice(b.hodeSlutt);
      continue;
    }
    const hode = [
      ...behold,
      `Content-Type: ${renset.type}; ${navneparameter("name", renset.navn)}`,
      `Content-Disposition: attachment; ${navneparameter("filename", renset.navn)}`,
      "Content-Transfer-Encoding: base64",
      `${VEDLEGGSHODE}: ${RENSET_VEDLEGG}`,
    ].join(le);
    ut = ut.slice(0, b.hodeStart) + hode + ut.slice(b.hodeSlutt, b.kroppStart) + base64Linjer(renset.bytes, le) + le + ut.slice(b.kroppSlutt);
    satt.add(Number(merke));
  }
  // A mark this walk does not reach (a part inside an attached message) goes too: that part keeps its note.
  return { tekst: ut.replace(new RegExp(`^${VEDLEGGSHODE}:[ \\t]*\\d+[ \\t]*\\r?\\n`, "gim"), ""), satt };
}

/**
 * Restore of a mail copy's cleaned attachments: each part marked «renset» is
 * given to `bytt` by its name and bytes, and its answer (nothing: the part
 * stays) written back as Base64; the marks go.
 */
export async function byttRensedeVedlegg(tekst: string, bytt: (navn: string, bytes: Uint8Array) => Promise<Uint8Array | null>): Promise<string> {
  let ut = tekst;
  const alle = blader(tekst);
  const merkenavn = VEDLEGGSHODE.toLowerCase();
  for (let i = alle.length - 1; i >= 0; i--) {
    const b = alle[i];
    if (!b.blad || hent(b.hoder, merkenavn)?.trim() !== RENSET_VEDLEGG) continue;
    const le = linjeskiftI(ut.slice(b.hodeStart, b.kroppStart));
    const ct = hent(b.hoder, "content-type");
    const cd = hent(b.hoder, "content-disposition");
    const navn = parameter(cd && rfc2231(cd), "filename") ?? parameter(ct && rfc2231(ct), "name") ?? "";
    const bytes = fraBase64Del(ut.slice(b.kroppStart, b.kroppSlutt));
    const ny = bytes ? await bytt(navn, bytes) : null;
    const hode = hodeUten(ut, b, (n) => n === merkenavn).join(le);
    const kropp = ny ? base64Linjer(ny, le) + le : ut.slice(b.kroppStart, b.kroppSlutt);
    ut = ut.slice(0, b.hodeStart) + hode + ut.slice(b.hodeSlutt, b.kroppStart) + kropp + ut.slice(b.kroppSlutt);
  }
  return ut;
}
