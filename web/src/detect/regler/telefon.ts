// Phone numbers: Norwegian eight-digit numbers in their usual groupings,
// foreign numbers with a country code, and the forms taken only behind a
// phone label. Amounts, dates, references and file names are refused.
import { bareSifre } from "../sjekker";
import { FILNAVN_ETTER } from "../kontekstsjekker";
import { gjentatt, leggFunn, reForan, type Regelpost } from "./ramme";
import { finnes, forste, treff } from "./ramme";

const DATOTEST = /^(?:\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{4}[./-]\d{1,2}[./-]\d{1,2})$/;

/** Eight digits from 2 to 9 (after +47 or 0047), not a date. */
export function erTelefonnummer(tekst: string): boolean {
  const t = tekst.trim();
  if (DATOTEST.test(t)) return false;
  let s = bareSifre(t);
  if (s.startsWith("0047")) s = s.slice(2);
  if (s.length === 10 && s.startsWith("47") && /^\(? *(?:\+|00)/.test(t)) s = s.slice(2);
  return /^[2-9]\d{7}$/.test(s);
}

export const REFERANSE = reForan(
  "(?<!\\p{L})(?:faktura|ordre|bestilling|prosjekt|kunde|sak|kid|kontrakt|avtale|referanse|ref|po|innkjøpsordre|vare|artikkel|serie|lisens|dokument|journal|bilag|konto)(?:\\s*s?-?\\s*(?:nr|nummer|id))?\\.?\\s*[:.#]?\\s*$",
  "iu",
);
const BELOP = reForan("(?<!\\p{L})(?:kr|kr\\.|nok|beløp|sum|totalt|omsetning|årsomsetning|lønn|pris):?\\s*$", "iu");
const ETTER_BELOP = /^\s*(?:kr|nok|,-|%(?![0-9A-Fa-f]{2})|mill)/iu;
const VCARD_TEL = /(?:^|\n)(?:item\d+\.)?TEL[^:\n]{0,100}:(?:tel:)?[^\n]*$/iu;
const TELEFONLAPP =
  /(?:tlf|tel|telefon|telefonnummer|telefonnr|mobil|mobilnummer|mobilnr|mobile|mob|phone|m(?=\s*:)|ring(?: meg| oss| deg)?)\.?(?:\s+på)?[\s.:#\d-]{0,6}$/iu;

/** The context shows that the number is no phone (a reference, an amount, a year range). */
export function ikkeTelefonSammenheng(tekst: string, start: number, kandidat: string): boolean {
  const foran = tekst.slice(Math.max(0, start - 32), start);
  if (VCARD_TEL.test(tekst.slice(Math.max(0, start - 100), start))) return false;
  const ref = forste(REFERANSE, foran);
  // Behind KID a number with blanks or a country prefix is still a phone.
  if (ref && !(/^kid/iu.test(ref[0].trim()) && /^(?:\+|00)|\s/u.test(kandidat))) return true;
  if (finnes(BELOP, foran)) return true;
  if (ETTER_BELOP.test(tekst.slice(start + kandidat.length, start + kandidat.length + 8))) return true;
  return /^(?:19|20)\d{2}-\d{4}$/.test(kandidat);
}

/** Eight digits that read as a date YYYYMMDD or sit in a file name. */
export function erDatoLiktTall(tekst: string, start: number, kandidat: string): boolean {
  const s = bareSifre(kandidat);
  if (!/^(?:19|20)\d{2}(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])$/.test(s)) return false;
  if (TELEFONLAPP.test(tekst.slice(Math.max(0, start - 24), start))) return false;
  if (/^\d{4}([ ._])\d{2}\1\d{2}$/.test(kandidat)) return true;
  if (kandidat !== s) return false;
  const e = start + kandidat.length;
  const for1 = tekst[start - 1] ?? "";
  const etter = tekst.slice(e, e + 60);
  if (for1 === "_" || for1 === "\\" || /^(?:[_\\]|\.\w{2,4}(?!\p{L}|\p{N}))/u.test(etter)) return true;
  // A calendar's date and time: "DTSTART:20240312T090000Z", "DTSTART;VALUE=DATE:20240312".
  if (/^T\d{4}/.test(etter) || ICAL_DATO.test(tekst.slice(Math.max(0, start - 60), start))) return true;
  if (/(?:IMG|VID|PXL|DSC|DSCN|MVIMG|PANO|AUD|PTT|Screenshot|Skjermbilde|Scan|Skann|Opptak|Lydopptak)[-_]$/iu.test(tekst.slice(Math.max(0, start - 12), start))) return true;
  return FILNAVN_ETTER.test(etter) || /^-\d{4,6}/.test(etter);
}

const ICAL_DATO = /(?:^|\n)(?:DTSTART|DTEND|DTSTAMP|DUE|RECURRENCE-ID|EXDATE|RDATE|CREATED|LAST-MODIFIED|COMPLETED)(?:;[^:\n]*)?:$/u;

const STANDARD = new Set(["8", "3-2-3", "2-2-2-2", "4-4"]);
// The country code goes inside the finding, also in brackets: "(+47) 91 23 45 67".
const LANDKODE = "(?:\\( *(?:\\+|00) *47 *\\)|(?:\\+ *|00 *)47)";
const KANDIDAT = reForan(`(?<!\\p{N}|[+])(?:${LANDKODE}[ .\\-]*)?\\d${gjentatt("[ .\\-]*\\d", 7)}(?![\\p{N}]|[ .\\-]\\d)`);
const PREFIKS = new RegExp(`^${LANDKODE}[ .-]*`);

function form(tall: string): string | undefined {
  const grupper = tall.split(/[ .-]+/);
  const skille = tall.match(/[ .-]+/g) ?? [];
  if (skille.some((x) => x !== skille[0])) return undefined;
  return grupper.map((g) => g.length).join("-");
}

const norskeTelefonnumre: Regelpost = {
  nr: 34, navn: "norske telefonnumre", typer: ["phone"], tillit: [0.86], visning: "dekodet", forkrav: { sifre: 8 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    const t = v.tekst;
    for (const m of treff(KANDIDAT, t)) {
      const kandidat = m[0];
      const prefiks = PREFIKS.exec(kandidat)?.[0] ?? "";
      const tall = kandidat.slice(prefiks.length);
      const f = form(tall);
      if (!f || !STANDARD.has(f)) continue;
      if (!erTelefonnummer(kandidat) || ikkeTelefonSammenheng(t, m.index, kandidat) || erDatoLiktTall(t, m.index + prefiks.length, tall)) continue;
      // A counter beside a number: "1234 5678 12" at a line start.
      if (f === "4-4" && /^[ \t]+\d{1,3}[ \t]*(?:\n|$)/.test(t.slice(m.index + kandidat.length))) continue;
      leggFunn(k, v, type, m.index, m.index + kandidat.length, tillit);
    }
  },
};

const LANDSKODER_I_PARENTES = new Set([
  1, 7, 20, 27, 30, 31, 32, 33, 34, 36, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64,
  65, 66, 81, 82, 84, 86, 90, 91, 92, 93, 94, 95, 98,
]);
const KODEOMRADER: [number, number][] = [
  [211, 218], [220, 258], [260, 269], [290, 299], [350, 359], [370, 389], [420, 423], [500, 509], [590, 599], [670, 692],
  [850, 856], [870, 888], [960, 999],
];
const kjentKode = (n: number) => LANDSKODER_I_PARENTES.has(n) || KODEOMRADER.some(([a, b]) => n >= a && n <= b);

const UTENLANDSK = reForan(
  "(?<!\\p{L}|\\p{N}|[_+])(?:\\((?:\\+|00)([1-9]\\d{0,2})\\)|\\+([1-9]\\d{0,2})|00([1-9]\\d{0,2})[ \\u00a0.\\-])[ \\u00a0.\\-]?(?:\\(0\\)[ \\u00a0.\\-]?)?\\d" +
    `${gjentatt("[ \\u00a0.\\-]?\\d", 6, 12)}(?!\\d)`,
);
const utenlandskeTelefonnumre: Regelpost = {
  nr: 27, navn: "utenlandsk telefon med landskode", typer: ["phone"], tillit: [0.88], visning: "raa", forkrav: { sifre: 8 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(UTENLANDSK, k.raa.tekst)) {
      const kode = m[1] ?? m[2] ?? m[3];
      if (kode === "47") continue;
      if (m[1] !== undefined && !kjentKode(Number(kode))) continue;
      leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const NORDAMERIKANSK = reForan(
  "(?<![\\d)+])(?:\\+1[ .\\-]?(?:\\(\\d{3}\\)|\\d{3})[ .\\-]?\\d{3}[ .\\-]?\\d{4}|1-\\d{3}-\\d{3}-\\d{4}|\\(\\d{3}\\) ?\\d{3}-\\d{4})(?!\\d)",
);
const nordamerikanskeNumre: Regelpost = {
  nr: 56, navn: "nordamerikanske numre", typer: ["phone"], tillit: [0.88], visning: "raa", forkrav: { sifre: 10 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!/\+1|1-\d|\(\d{3}\)/.test(t)) return;
    for (const m of treff(NORDAMERIKANSK, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
  },
};

const MED_INTERNNUMMER = reForan("(?<!\\d)[2-9]\\d{2}([-. ])\\d{3}\\1\\d{4}[ ]?(?:ext\\.?|x)[ ]?\\d{1,6}(?!\\d)", "giu");
const numreMedInternnummer: Regelpost = {
  nr: 57, navn: "nummer med internnummer", typer: ["phone"], tillit: [0.86], visning: "raa", forkrav: { sifre: 11 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!/ext|x/iu.test(t)) return;
    for (const m of treff(MED_INTERNNUMMER, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
  },
};

export const TELEFONMERKE =
  "(?:tlf|tel|tfn|telefonnummer|telefonnr|telefon|mobiltelefon|mobilnummer|mobilnr|mobil|mob|cellphone|cell|phone|mobile|office|work|home|ringer|ringe|ring|call me|call us|call|faks|fax)";
const MERKE_FORAN = reForan(`(?<!\\p{L}|\\p{N})${TELEFONMERKE}\\.?[^\\d\\n]{0,60}$`, "iu");
const MERKE_I_TEKST = reForan(`(?<!\\p{L}|\\p{N})${TELEFONMERKE}(?!\\p{L})`, "iu");
const BAK_MERKE = reForan(
  "(?<![\\d+])(?<!%[0-9A-Fa-f]?)(?:[2-9]\\d{2}([-. ])\\d{3}\\1\\d{4}|0\\d{1,3}-\\d{2,3}(?:[ -]\\d{2,3}){1,3}|07[02369]" +
    `${gjentatt("[ -]?\\d", 7)}|\\(\\d{3}\\) ?\\d{3} ?\\d{4}|\\d{10})(?!\\d)`,
);
const numreBakTelefonmerke: Regelpost = {
  nr: 58, navn: "numre bak en telefonmerkelapp", typer: ["phone"], tillit: [0.86], visning: "raa", forkrav: { sifre: 8 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!finnes(MERKE_I_TEKST, t)) return;
    for (const m of treff(BAK_MERKE, t)) {
      const sifre = m[0].replace(/\D/g, "").length;
      if (sifre < 8 || sifre > 11) continue;
      if (!finnes(MERKE_FORAN, t.slice(Math.max(0, m.index - 80), m.index)) || ikkeTelefonSammenheng(t, m.index, m[0])) continue;
      leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const SERVICENUMMER = reForan("(?<![\\d-])07[02369]-\\d{3} ?\\d{2} ?\\d{2}(?!\\d)");
const servicenumre: Regelpost = {
  nr: 59, navn: "servicenumre 07x", typer: ["phone"], tillit: [0.88], visning: "raa", forkrav: { sifre: 10 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!/07[02369]-/.test(t)) return;
    for (const m of treff(SERVICENUMMER, t)) {
      if (ikkeTelefonSammenheng(t, m.index, m[0])) continue;
      leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

export const telefonregler: readonly Regelpost[] = [
  utenlandskeTelefonnumre, norskeTelefonnumre, nordamerikanskeNumre, numreMedInternnummer, numreBakTelefonmerke, servicenumre,
];
