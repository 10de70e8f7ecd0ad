// Check digits of Norwegian and a few foreign identity numbers, and the repair
// of a national identity number in which OCR read one digit as a letter.
// Everything here is pure and works on text.
import { reForan } from "./regler/ramme";

export interface Fodselsnummersjekk {
  ok: boolean;
  dnummer: boolean;
  hnummer: boolean;
}

/** The letters OCR returns in place of a digit. */
export const OCR_FORVEKSLINGER = "OoDQIlSsBZzGgT";

export function bareSifre(tekst: string): string {
  return tekst.replace(/[^0-9]/g, "");
}

function tallene(sifre: string): number[] {
  const ut: number[] = [];
  for (let i = 0; i < sifre.length; i++) ut.push(sifre.charCodeAt(i) - 48);
  return ut;
}

/** Weighted modulus 11; -1 when no valid check digit exists. */
function mod11(d: number[], vekter: number[]): number {
  let sum = 0;
  for (let i = 0; i < vekter.length; i++) sum += d[i] * vekter[i];
  const r = sum % 11;
  if (r === 0) return 0;
  const k = 11 - r;
  return k === 10 ? -1 : k;
}

const FNR_VEKT1 = [3, 7, 6, 1, 8, 9, 4, 5, 2];
const FNR_VEKT2 = [5, 4, 3, 2, 7, 6, 5, 4, 3, 2];

function fnrKontrollsifreStemmer(d: number[]): boolean {
  const k1 = mod11(d, FNR_VEKT1);
  const k2 = mod11(d, FNR_VEKT2);
  return k1 >= 0 && k2 >= 0 && d[9] === k1 && d[10] === k2;
}

export function sjekkFodselsnummer(tekst: string): Fodselsnummersjekk {
  const s = bareSifre(tekst);
  if (s.length !== 11) return { ok: false, dnummer: false, hnummer: false };
  const d = tallene(s);
  let dag = d[0] * 10 + d[1];
  let maaned = d[2] * 10 + d[3];
  const dnummer = dag > 40;
  if (dnummer) dag -= 40;
  if (maaned > 80) maaned -= 80;
  const hnummer = maaned > 40;
  if (hnummer) maaned -= 40;
  const datoOk = dag >= 1 && dag <= 31 && maaned >= 1 && maaned <= 12;
  return { ok: datoOk && fnrKontrollsifreStemmer(d), dnummer, hnummer };
}

/** The unique valid number when exactly one look-alike letter stands for a digit. */
export function repareresFodselsnummer(tekst: string): string | undefined {
  const kompakt = tekst.replace(/[ \u00a0.\-\u2013_/]/g, "");
  if (kompakt.length !== 11) return undefined;
  let plass = -1;
  for (let i = 0; i < kompakt.length; i++) {
    const c = kompakt[i];
    if (c >= "0" && c <= "9") continue;
    if (!OCR_FORVEKSLINGER.includes(c) || plass >= 0) return undefined;
    plass = i;
  }
  if (plass < 0) return undefined;
  let funnet: string | undefined;
  for (let siffer = 0; siffer <= 9; siffer++) {
    const forsok = kompakt.slice(0, plass) + siffer + kompakt.slice(plass + 1);
    if (sjekkFodselsnummer(forsok).ok) {
      if (funnet !== undefined) return undefined;
      funnet = forsok;
    }
  }
  return funnet;
}

export function erFhNummer(tekst: string): boolean {
  const s = bareSifre(tekst);
  if (s.length !== 11 || (s[0] !== "8" && s[0] !== "9")) return false;
  return fnrKontrollsifreStemmer(tallene(s));
}

export function erOrgnr(tekst: string): boolean {
  const s = bareSifre(tekst);
  if (s.length !== 9 || (s[0] !== "8" && s[0] !== "9")) return false;
  const d = tallene(s);
  const k = mod11(d, [3, 2, 7, 6, 5, 4, 3, 2]);
  return k >= 0 && k === d[8];
}

export function erKontonr(tekst: string): boolean {
  const s = bareSifre(tekst);
  if (s.length !== 11 || sjekkFodselsnummer(s).ok) return false;
  const d = tallene(s);
  const k = mod11(d, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2]);
  return k >= 0 && k === d[10];
}

/** Modulus 97 of an IBAN (compact, upper case), digit by digit. */
export function ibanGyldig(iban: string): boolean {
  if (iban.length < 5 || !/^[A-Z0-9]+$/.test(iban)) return false;
  const flyttet = iban.slice(4) + iban.slice(0, 4);
  let rest = 0;
  for (const c of flyttet) {
    const kode = c.charCodeAt(0);
    if (kode >= 65) {
      const v = kode - 55;
      rest = (rest * 100 + v) % 97;
    } else {
      rest = (rest * 10 + (kode - 48)) % 97;
    }
  }
  return rest === 1;
}

export function erNorskIban(tekst: string): boolean {
  const t = tekst.replace(/\s/g, "").toUpperCase();
  return /^NO[0-9]{13}$/.test(t) && ibanGyldig(t);
}

export const IBAN_LENGDER: Readonly<Record<string, number>> = {
  AD: 24, AE: 23, AL: 28, AT: 20, AZ: 28, BA: 20, BE: 16, BG: 22, BH: 22, BR: 29, BY: 28,
  CH: 21, CR: 22, CY: 28, CZ: 24, DE: 22, DK: 18, DO: 28, EE: 20, EG: 29, ES: 24, FI: 18,
  FO: 18, FR: 27, GB: 22, GE: 22, GI: 23, GL: 18, GR: 27, GT: 28, HR: 21, HU: 28, IE: 22,
  IL: 23, IQ: 23, IS: 26, IT: 27, JO: 30, KW: 30, KZ: 20, LB: 28, LC: 32, LI: 21, LT: 20,
  LU: 20, LV: 21, MC: 27, MD: 24, ME: 22, MK: 19, MR: 27, MT: 31, MU: 30, NL: 18, PK: 24,
  PL: 28, PS: 29, PT: 25, QA: 29, RO: 24, RS: 22, SA: 24, SC: 31, SE: 24, SI: 19, SK: 24,
  SM: 27, ST: 25, SV: 28, TL: 23, TN: 24, TR: 26, UA: 29, VA: 22, VG: 24, XK: 20, NO: 15,
};

export function erSvenskPersonnummer(tekst: string): boolean {
  let s = bareSifre(tekst);
  if (s.length === 12) s = s.slice(2);
  if (s.length !== 10) return false;
  const d = tallene(s);
  let dag = d[4] * 10 + d[5];
  if (dag > 60) dag -= 60;
  const maaned = d[2] * 10 + d[3];
  if (dag < 1 || dag > 31 || maaned < 1 || maaned > 12) return false;
  let sum = 0;
  for (let i = 0; i < 10; i++) {
    let v = d[i];
    if (i % 2 === 0) {
      v *= 2;
      if (v > 9) v -= 9;
    }
    sum += v;
  }
  return sum % 10 === 0;
}

const FINSK_ALFABET = "0123456789ABCDEFHJKLMNPRSTUVWXY";

export function erFinskId(tekst: string): boolean {
  const m = /^(\d{2})(\d{2})(\d{2})([-+A-FU-Ya-fu-y])(\d{3})([0-9A-Ya-y])$/.exec(tekst.trim());
  if (!m) return false;
  const dag = Number(m[1]);
  const maaned = Number(m[2]);
  if (dag < 1 || dag > 31 || maaned < 1 || maaned > 12) return false;
  const tall = Number(m[1] + m[2] + m[3] + m[5]);
  return FINSK_ALFABET[tall % 31] === m[6].toUpperCase();
}

export function danskCpr(tekst: string): { dato: boolean; mod11: boolean } {
  const s = bareSifre(tekst);
  if (s.length !== 10) return { dato: false, mod11: false };
  const d = tallene(s);
  const dag = d[0] * 10 + d[1];
  const maaned = d[2] * 10 + d[3];
  const dato = dag >= 1 && dag <= 31 && maaned >= 1 && maaned <= 12;
  const vekter = [4, 3, 2, 7, 6, 5, 4, 3, 2, 1];
  let sum = 0;
  for (let i = 0; i < 10; i++) sum += d[i] * vekter[i];
  return { dato, mod11: dato && sum % 11 === 0 };
}

export function mrzKontrollsiffer(tekst: string): number {
  const vekter = [7, 3, 1];
  let sum = 0;
  for (let i = 0; i < tekst.length; i++) {
    const c = tekst[i];
    let v = 0;
    if (c >= "0" && c <= "9") v = c.charCodeAt(0) - 48;
    else if (c >= "A" && c <= "Z") v = c.charCodeAt(0) - 55;
    else if (c >= "a" && c <= "z") v = c.charCodeAt(0) - 87;
    sum += v * vekter[i % 3];
  }
  return sum % 10;
}

export function gs1Gyldig(sifre: string): boolean {
  if (!/^[0-9]{2,}$/.test(sifre)) return false;
  const d = tallene(sifre);
  let sum = 0;
  let vekt = 3;
  for (let i = d.length - 2; i >= 0; i--) {
    sum += d[i] * vekt;
    vekt = vekt === 3 ? 1 : 3;
  }
  return (10 - (sum % 10)) % 10 === d[d.length - 1];
}

/**
 * The digits of a national identity number as they key an entity: an OCR
 * letter repaired when that gives one valid number, and a four-digit year
 * (DDMM + YYYY + five digits) cut down to two.
 */
// Module-level: under Node a \p literal inside a function is built again on every call (tsx lowers it to a constructor call).
const BOKSTAV = /\p{L}/u;

export function fnrNokkel(tekst: string): string {
  let sifre: string | undefined;
  if (BOKSTAV.test(tekst)) sifre = repareresFodselsnummer(tekst);
  if (sifre === undefined) sifre = bareSifre(tekst);
  if (sifre.length === 13) {
    const aarhundre = sifre.slice(4, 6);
    if (aarhundre === "19" || aarhundre === "20") sifre = sifre.slice(0, 4) + sifre.slice(6);
  }
  return sifre;
}

export const MAANEDSNAVN = [
  "januar", "februar", "mars", "april", "mai", "juni",
  "juli", "august", "september", "oktober", "november", "desember",
];

/**
 * What every birth date `fodselsdatoMonster` finds holds: a digit, a separator and a digit, or a
 * month's name (with the same flags, so the same letters match). A text without it holds none.
 */
export const DATOSPOR = new RegExp(`[0-9][./-][0-9]|${MAANEDSNAVN.join("|")}`, "iu");

/** A pattern that finds the birth date of a national identity number written as a date. */
export function fodselsdatoMonster(tekst: string): RegExp | undefined {
  const s = fnrNokkel(tekst);
  if (s.length !== 11 || !/^[0-9]+$/.test(s)) return undefined;
  let dag = Number(s.slice(0, 2));
  if (dag > 40) dag -= 40;
  let maaned = Number(s.slice(2, 4));
  if (maaned > 80) maaned -= 80;
  if (maaned > 40) maaned -= 40;
  const aa = s.slice(4, 6);
  if (dag < 1 || dag > 31 || maaned < 1 || maaned > 12) return undefined;
  const d2 = String(dag).padStart(2, "0");
  const m2 = String(maaned).padStart(2, "0");
  const dagValg = dag < 10 ? `0?${dag}` : `${dag}`;
  const maanedValg = maaned < 10 ? `0?${maaned}` : `${maaned}`;
  const skille = "[./-]";
  const form1 = `${dagValg}${skille}${maanedValg}${skille}(?:19${aa}|20${aa}|${aa})`;
  const form2 = `(?:19|20)${aa}-${m2}-${d2}`;
  const form3 = `${dagValg}\\.?\\s*${MAANEDSNAVN[maaned - 1]}\\s+(?:19|20)?${aa}`;
  return reForan(`(?<![0-9])(?:${form1}|${form2}|${form3})(?![0-9])`, "giu");
}
