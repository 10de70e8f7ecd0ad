// HTML character references and the text form of HTML e-mail parts: the
// references are decoded so detection sees the letters, while the markup and
// the references that would change it stay as they are.
import { HTML_REFERANSER } from "./htmlreferanser";
import { W1252_80_9F } from "./windows1252";

const REFERANSE = /&(?:#[xX]([0-9a-fA-F]+);|#([0-9]+);|([A-Za-z][A-Za-z0-9]*)(;?))/g;

/** The character a numeric reference stands for, or nothing when it stays as written. */
function tallreferanse(kode: number): string | undefined {
  if (!Number.isFinite(kode) || kode === 0 || kode > 0x10ffff || (kode >= 0xd800 && kode <= 0xdfff)) return undefined;
  if (kode >= 0x80 && kode <= 0x9f) return W1252_80_9F[kode - 0x80];
  return String.fromCodePoint(kode);
}

/** What one reference decodes to, or nothing when it stays as written. */
function referansetegn(hex: string | undefined, des: string | undefined, navn: string | undefined, semikolon: string): string | undefined {
  if (hex !== undefined) return tallreferanse(hex.length > 8 ? Infinity : parseInt(hex, 16));
  if (des !== undefined) return tallreferanse(des.length > 8 ? Infinity : parseInt(des, 10));
  const kode = Object.hasOwn(HTML_REFERANSER, navn!) ? HTML_REFERANSER[navn!] : undefined;
  if (kode === undefined || (!semikolon && kode > 255)) return undefined;
  return String.fromCodePoint(kode);
}

/** Decodes the numeric and named (HTML 4.01 and "apos") character references of a text. */
export function tegnreferanser(tekst: string): string {
  return tekst.replace(REFERANSE, (hel, hex, des, navn, semikolon) => {
    const tegn = referansetegn(hex, des, navn, semikolon);
    return tegn ?? hel;
  });
}

const MARKUPTEGN = new Set(["<", ">", "&", '"', "'"]);
const SER_UT_SOM_REFERANSE = /^(?:#[xX]?[0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);/;
const USYNLIGE = /[\u00ad\u200b\u200c\u200d\u2060\ufeff]/g;
const LENKEATTRIBUTT = /(\b(?:href|src|action)\s*=\s*)("[^"]*"|'[^']*'|[^\s>"']+)/gi;

function prosentdekod(verdi: string): string {
  try {
    return decodeURIComponent(verdi);
  } catch {
    // a malformed escape stays as written
    return verdi;
  }
}

/**
 * The text of an HTML part as the copy holds it: link targets percent-decoded,
 * character references decoded except those that stand for markup characters
 * (so the markup of the copy is the markup of the original), no-break spaces
 * as spaces and invisible characters removed.
 */
export function htmlTekst(html: string): string {
  const lenker = html.replace(LENKEATTRIBUTT, (_hel, foran: string, verdi: string) => {
    const sitat = verdi[0] === '"' || verdi[0] === "'" ? verdi[0] : "";
    const kjerne = sitat ? verdi.slice(1, -1) : verdi;
    const dekodet = prosentdekod(kjerne);
    if (dekodet === kjerne) return foran + verdi;
    return `${foran}"${dekodet.replace(/"/g, "'")}"`;
  });
  const dekodet = lenker.replace(REFERANSE, (hel, hex, des, navn, semikolon, pos: number, alt: string) => {
    if (navn === "amp" && semikolon && SER_UT_SOM_REFERANSE.test(alt.slice(pos + hel.length))) return "&";
    const tegn = referansetegn(hex, des, navn, semikolon);
    if (tegn === undefined || MARKUPTEGN.has(tegn)) return hel;
    return tegn;
  });
  return dekodet.replace(/\u00a0/g, " ").replace(USYNLIGE, "");
}
