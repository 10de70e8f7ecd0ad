// The rule detector: a fixed list of pattern rules, run in order over one
// block of text. This file holds the frame and the rules for identifiers and
// numbers; the families of phones, addresses, secrets and names plug in with
// `leggTilRegel` under their own numbers.
import type { Funntypeid, RaaFunn } from "./funn";
import { prosentDekodet, raaSpenn, type Visning } from "./dekoding";
import {
  IBAN_LENGDER, OCR_FORVEKSLINGER, bareSifre, danskCpr, erFhNummer, erFinskId, erKontonr,
  erNorskIban, erOrgnr, erSvenskPersonnummer, fodselsdatoMonster, gs1Gyldig, ibanGyldig,
  mrzKontrollsiffer, repareresFodselsnummer, sjekkFodselsnummer,
} from "./sjekker";

export interface Regelkontekst {
  /** The text as given. */
  raa: Visning;
  /** The percent-decoded view, or the text as given when it has no escapes. */
  dekodet: Visning;
  /** Raw findings so far, in rule order. */
  funn: RaaFunn[];
}

export type Regel = (k: Regelkontekst) => void;

type Flagg = Pick<RaaFunn, "fødselsdato" | "bakMerkelapp" | "personreferanse" | "alene">;

export function leggFunn(
  k: Regelkontekst, v: Visning, type: Funntypeid, s: number, e: number,
  confidence: number, flagg?: Flagg,
): void {
  if (e <= s) return;
  const [start, end] = raaSpenn(v, s, e);
  if (end <= start) return;
  const f: RaaFunn = { type, text: v.tekst.slice(s, e), start, end, confidence, source: "regel" };
  if (flagg) Object.assign(f, flagg);
  k.funn.push(f);
}

// No letter or digit directly before or after.
const FOR = "(?<![\\p{L}\\p{N}])";
const ETTER = "(?![\\p{L}\\p{N}])";

function re(kilde: string, flagg = "gu"): RegExp {
  return new RegExp(kilde, flagg);
}

/** Start and end of a capture group (the `d` flag), falling back to the whole match. */
function gruppe(m: RegExpExecArray, n: number): [number, number] {
  const idx = m.indices?.[n];
  if (idx) return idx;
  return [m.index, m.index + m[0].length];
}

// --- E-mail ------------------------------------------------------------------

const ORDDEL = "[\\p{L}\\p{N}_%+\\-]+";
const PUNKT = "(?:\\.|\\s*[(\\[]\\s*(?:dot|punktum|prikk)\\s*[)\\]]\\s*|\\s+(?:dot|punktum|prikk)\\s+)";
const KROLL = "(?:\\s*[(\\[]\\s*(?:at|krøllalfa|alfakrøll)\\s*[)\\]]\\s*|\\s+(?:krøllalfa|alfakrøll)\\s+|(?<bar>\\s+at\\s+))";
const ENDELSER = "(?:no|com|se|dk|fi|net|org|io|eu|nu|info|biz|co|uk|de)";
// The look-behind also refuses "%" and "+": a match can then only start where
// a run of local-part characters starts, which keeps long tokens linear and
// finds the same addresses.
const TILSLORT_EPOST = re(
  `(?<![\\p{L}\\p{N}._%+\\-])(?<lokal>${ORDDEL}(?:${PUNKT}${ORDDEL})*)${KROLL}(?:${ORDDEL}${PUNKT})+${ENDELSER}${ETTER}`,
  "giu",
);
const EPOST = re(`[\\p{L}\\p{N}._%+\\-]+@[\\p{L}\\p{N}.\\-]+\\.\\p{L}{2,}${ETTER}`, "yiu");
const LOKALTEGN = /[\p{L}\p{N}._%+\-]/u;
const FILENDELSER = new Set(
  "png jpg jpeg gif svg webp avif ico bmp tif tiff pdf zip gz tar css js mjs ts tsx json html htm xml yml yaml md txt csv mp3 mp4 mov wav woff woff2".split(" "),
);

const regel1: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(TILSLORT_EPOST)) {
    if (m.groups?.bar !== undefined && !/[._0-9]|punktum|dot/i.test(m.groups.lokal)) continue;
    leggFunn(k, k.raa, "email", m.index, m.index + m[0].length, 0.9);
  }
};

// Searched from each at-sign: the match starts where the run of local-part
// characters before it starts (no letter or digit can stand before that),
// so a long run without an address costs one pass, not one per position.
const regel2: Regel = (k) => {
  const t = k.raa.tekst;
  let fra = 0;
  for (let at = t.indexOf("@"); at >= 0; at = t.indexOf("@", at + 1)) {
    if (at < fra) continue;
    let s = at;
    while (s > fra && LOKALTEGN.test(t[s - 1])) s--;
    while (s < at && s > 0 && /[\p{L}\p{N}]/u.test(t[s - 1])) s++;
    if (s === at) continue;
    EPOST.lastIndex = s;
    const m = EPOST.exec(t);
    if (!m) continue;
    fra = s + m[0].length;
    const endelse = m[0].slice(m[0].lastIndexOf(".") + 1).toLowerCase();
    if (FILENDELSER.has(endelse)) continue;
    leggFunn(k, k.raa, "email", s, fra, 0.98);
  }
};

// --- IBAN ----------------------------------------------------------------------

const NORSK_IBAN = re(`${FOR}[Nn][Oo0] ?\\d{2} ?\\d{4} ?\\d{4} ?\\d{3}${ETTER}`);
const regel3: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(NORSK_IBAN)) {
    const t = m[0].replace(/^[Nn]0/, "NO");
    if (erNorskIban(t)) leggFunn(k, v, "iban", m.index, m.index + m[0].length, 0.97);
  }
};

// The further character may follow a blank: DE89 3704 ... is the usual way to write one.
const IBAN_START = re(`${FOR}(?:[A-Z]{2}|[a-z]{2}) ?\\d{2}[ \u00a0]?[A-Za-z0-9]`);
const IBAN_SKILLE = " \u00a0.\t-";
const erAlnum = (c: string | undefined) => c !== undefined && /[A-Za-z0-9]/.test(c);

const regel4: Regel = (k) => {
  const v = k.dekodet;
  const t = v.tekst;
  for (const m of t.matchAll(IBAN_START)) {
    const lengde = IBAN_LENGDER[m[0].slice(0, 2).toUpperCase()];
    if (!lengde) continue;
    let lest = "";
    let j = m.index;
    const grupper: number[] = [];
    let denne = 0;
    let skilt = false;
    let ok = true;
    while (lest.length < lengde) {
      const c = t[j];
      if (erAlnum(c)) {
        lest += c.toUpperCase();
        denne++;
        j++;
      } else if (c !== undefined && IBAN_SKILLE.includes(c) && lest.length >= 2) {
        let n = 1;
        if (t[j + 1] !== undefined && IBAN_SKILLE.includes(t[j + 1])) n = 2;
        if (!erAlnum(t[j + n])) { ok = false; break; }
        skilt = true;
        grupper.push(denne);
        denne = 0;
        j += n;
      } else {
        ok = false;
        break;
      }
    }
    grupper.push(denne);
    if (!ok || lest.length !== lengde) continue;
    if (t[j] !== undefined && /[\p{L}\p{N}]/u.test(t[j])) continue;
    if (skilt && grupper.some((g) => g > 4)) continue;
    const etter = lest.slice(4);
    if (bareSifre(etter).length * 2 < etter.length) continue;
    if (!ibanGyldig(lest)) continue;
    leggFunn(k, v, "iban", m.index, j, 0.97);
  }
};

// --- National identity numbers ----------------------------------------------------

function fnrType(sifre: string): Funntypeid {
  return sjekkFodselsnummer(sifre).dnummer ? "dnr" : "fnr";
}

const FNR_GRUPPERT = re(
  "(?<![0-9])(?:\\d{6}[ .\\-_\\u00a0]?\\d{5}|\\d{3}[ .]\\d{3}[ .]\\d{5}|\\d{6}[ .\\u00a0]\\d{3}[ .\\u00a0]\\d{2})(?![0-9])",
);
const regel5: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(FNR_GRUPPERT)) {
    const s = bareSifre(m[0]);
    if (sjekkFodselsnummer(s).ok) leggFunn(k, v, fnrType(s), m.index, m.index + m[0].length, 0.99);
  }
};

const FNR_DATO = re(
  "(?<![0-9])(?<![0-9][./-])(\\d{2})[ ./-]?(\\d{2})[ ./-]?(?:19|20)?(\\d{2})(?:[ \\u00a0]*[-–—/_.:][ \\u00a0]*| {1,2})?(\\d{5})(?![.,]?[0-9])",
);
const KONTO_OPPSETT = /^\d{4}[ .]\d{2}[ .]\d{5}$/;
const regel6: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(FNR_DATO)) {
    const s = m[1] + m[2] + m[3] + m[4];
    if (!sjekkFodselsnummer(s).ok) continue;
    // The account layout wins the type; the groups still count such a
    // finding as an identity number (see iGruppene).
    const type = KONTO_OPPSETT.test(m[0]) ? "kontonr" : fnrType(s);
    leggFunn(k, v, type, m.index, m.index + m[0].length, 0.97);
  }
};

const FNR_TEGN = "[0-9ODQILSBZGT]";
const FNR_MERKET = re(
  `${FOR}(?:fødselsnummer|fodselsnummer|fødselsnr|f\\.?\\s?nr|personnummer|personnr)\\.?\\s*(?:[:.]|er(?![\\p{L}]))?\\s*(${FNR_TEGN}(?:[ .\\-–/\\u00a0]{0,3}${FNR_TEGN}){10})(?![0-9])`,
  "giud",
);
const regel7: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(FNR_MERKET)) {
    const [s, e] = gruppe(m, 1);
    const verdi = m[1];
    const bokstaver = verdi.replace(/[0-9 .\-–/\u00a0]/g, "");
    if (bokstaver.length > 1) continue;
    let sifre = bareSifre(verdi);
    if (bokstaver.length === 1) {
      if (!OCR_FORVEKSLINGER.includes(bokstaver)) continue;
      if (/[\p{L}\p{N}]/u.test(v.tekst[e] ?? "")) continue;
      sifre = repareresFodselsnummer(verdi) ?? "";
    }
    const gyldig = sifre.length === 11 && sjekkFodselsnummer(sifre).ok;
    const kompakt = verdi.replace(/[ .\-–/\u00a0]/g, "");
    const dag = /^\d\d/.test(sifre || kompakt) ? Number((sifre || kompakt).slice(0, 2)) : 0;
    leggFunn(k, v, dag > 40 ? "dnr" : "fnr", s, e, gyldig ? 0.99 : 0.85);
  }
};

const ELLEVE_SPREDTE = re("(?<![0-9][ \\u00a0]?)(?:\\d[ \\u00a0]){10}\\d(?![ \\u00a0]?[0-9])(?![\\p{L}])");
const regel8: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(ELLEVE_SPREDTE)) {
    const s = bareSifre(m[0]);
    const e = m.index + m[0].length;
    if (sjekkFodselsnummer(s).ok) leggFunn(k, v, fnrType(s), m.index, e, 0.95);
    else if (erKontonr(s)) leggFunn(k, v, "kontonr", m.index, e, 0.95);
  }
};

// --- Nordic identity numbers ------------------------------------------------------

const NORDISK_MERKELAPP = re(
  "(?:cpr|personnr|personnummer|p-nr|pnr|samordningsnr|samordningsnummer|født|fødd|född|personal id|personal code|idnr|id-nr|idnummer|id-nummer)[^\\n]{0,40}$",
  "iu",
);
function merkelappFor(t: string, start: number): boolean {
  return NORDISK_MERKELAPP.test(t.slice(Math.max(0, start - 48), start));
}

const SVENSK = re("(?<![0-9-])((?:19|20)?)(\\d{6})[-+](\\d{4})(?![0-9-])");
const regel9: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(SVENSK)) {
    if (!erSvenskPersonnummer(m[1] + m[2] + m[3])) continue;
    if (!m[1] && !merkelappFor(v.tekst, m.index)) continue;
    leggFunn(k, v, "idnr", m.index, m.index + m[0].length, 0.95);
  }
};

const FINSK = re(`${FOR}\\d{6}[-+A-FU-Ya-fu-y]\\d{3}[0-9A-Ya-y]${ETTER}`);
const regel10: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(FINSK)) {
    if (erFinskId(m[0])) leggFunn(k, v, "idnr", m.index, m.index + m[0].length, 0.97);
  }
};

const DANSK = re("(?<![0-9-])\\d{6}-\\d{4}(?![0-9-])");
const regel11: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(DANSK)) {
    if (danskCpr(m[0]).dato && merkelappFor(v.tekst, m.index)) {
      leggFunn(k, v, "idnr", m.index, m.index + m[0].length, 0.9);
    }
  }
};

// --- Foreign ids and travel documents --------------------------------------------

const UTENLANDSK_ID = re(
  `${FOR}(?<lapp>pesel|nie|nif|dni|hetu|henkilötunnus|isikukood|asmens kodas|personas kods|national insurance(?: no\\.| number)?|nino|ssn|social security(?: no\\.| number)?|id-nummer|id-nr|idnummer|passnummer|passnr|passets nummer|passport(?: no\\.| number)?)` +
    `\\s*[:.#]?\\s*(?:(?:er|is|no\\.|nr\\.) )?\\s*([A-ZÆØÅ]{0,3}[ -]?\\d(?:[\\dA-ZÆØÅ]|[ -](?=\\d)){3,20})${ETTER}`,
  "giud",
);
const regel12: Regel = (k) => {
  const v = k.raa;
  for (const m of v.tekst.matchAll(UTENLANDSK_ID)) {
    const verdi = m[2];
    if (/\p{Ll}/u.test(verdi)) continue;
    const lapp = m.groups!.lapp.toLowerCase();
    if (bareSifre(verdi).length < 5 && !(lapp.startsWith("pass") && verdi.replace(/[ -]/g, "").length >= 7)) continue;
    const [s, e] = gruppe(m, 2);
    leggFunn(k, v, "idnr", s, e, 0.9);
  }
};

const REISEDOKUMENT = re(
  `${FOR}(?<lapp>pass(?:et|ets)?(?:\\s*(?:nr|no|nummer|nummeret|#))?(?!\\s+på${ETTER})|passnummer|passnr|passport(?:\\s*(?:no\\.|number|#))?` +
    `|(?:oppholdskort|identitetskort|id-kort|id kort)(?:-nummer|\\s*nr|\\s*no)?|reisedokument|reisebevis|utlendingspass` +
    `|(?:førerkort|forerkort|driving licen[cs]e)(?:\\s*(?:no\\.|number))?|dokumentnummer|dokumentnr|legitimasjonsnummer|legitimasjon` +
    `|document no\\.|document number|id card|visum)` +
    `(?:(?:\\s+(?:\\([^)\\n]{0,20}\\)|[\\p{L}\\p{N}.\\-]+)){1,3}(?=\\s*\\*?\\s*(?:er(?![\\p{L}])|:)))?` +
    `\\s*\\*?\\s*(?:(?:er|is|har nummer|nr)(?![\\p{L}])\\s*)?[:.#(]?\\s*([A-ZÆØÅ0-9]{7,11})${ETTER}`,
  "giud",
);
const DATO_AAMMDD = /^(?:19|20)\d{2}(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])$/;

const regel13: Regel = (k) => {
  const v = k.raa;
  for (const m of v.tekst.matchAll(REISEDOKUMENT)) {
    const verdi = m[2];
    if (/\p{Ll}/u.test(verdi)) continue;
    const lapp = m.groups!.lapp.toLowerCase().replace(/\s+/g, " ");
    const sifre = bareSifre(verdi).length;
    const store = verdi.length - sifre;
    const vanlig =
      /^[A-ZÆØÅ]{1,3}\d{6,9}$/.test(verdi) ||
      ((verdi.length === 8 || verdi.length === 9) && sifre > 0 && store > 0) ||
      /^\d{7,11}$/.test(verdi);
    if (!vanlig || DATO_AAMMDD.test(verdi)) continue;
    const barePass = /^pass(?:et|ets)?$/.test(lapp);
    if (barePass || lapp === "legitimasjon" || lapp === "visum" || lapp.startsWith("dokument") || lapp.startsWith("document")) {
      const streng =
        /^[A-ZÆØÅ]{1,3}\d{6,9}$/.test(verdi) ||
        (verdi.length === 9 && sifre >= 2 && store >= 2) ||
        (barePass && /^\d{8,9}$/.test(verdi));
      if (!streng) continue;
    }
    const [s, e] = gruppe(m, 2);
    if (/^\d+$/.test(verdi) && /^[ .-]\d/.test(v.tekst.slice(e, e + 2))) continue;
    leggFunn(k, v, "idnr", s, e, 0.95);
  }
};

const DUF = re(
  `${FOR}\\(?(?:DUF|UDI)\\)?(?:[- ]?nummer(?:et)?|[- ]?nr\\.?)?(?:\\s*/\\s*D-nummer)?(?:\\s+(?:i|til|hos|for)\\s+[\\p{L}\\p{N}\\-]+)?(?:\\s+er)?\\s*[:.]?\\s*\\(?` +
    "((?:19|20)\\d{2}[ \\u00a0.\\-]?\\d{6}[ \\u00a0.\\-]?\\d{2})(?![0-9])",
  "gud",
);
const regel14: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(DUF)) {
    const [s, e] = gruppe(m, 1);
    leggFunn(k, k.raa, "idnr", s, e, 0.95);
  }
};

// --- Machine-readable zones ----------------------------------------------------------

const MRZ_PASS2 = /([A-Z0-9<]{9})(\d)([A-Z<]{3})(\d{6})(\d)([MFX<])(\d{6})(\d)([A-Z0-9<]{14})([0-9<])(\d)/;
const MRZ_ID1 = /[AIC][A-Z<][A-Z<]{3}([A-Z0-9<]{9})(\d)[A-Z0-9<]{15}/;
const MRZ_ID2 = /(\d{6})(\d)([MFX<])(\d{6})(\d)([A-Z<]{3})[A-Z0-9<]{11}(\d)/;

const kontroll = (felt: string, siffer: string) => mrzKontrollsiffer(felt) === Number(siffer);

function passLinje2(t: string): boolean {
  const m = MRZ_PASS2.exec(t);
  if (!m) return false;
  const treff = [kontroll(m[1], m[2]), kontroll(m[4], m[5]), kontroll(m[7], m[8])].filter(Boolean).length;
  return treff >= 2;
}
function idLinje1(t: string): boolean {
  const m = MRZ_ID1.exec(t);
  return !!m && kontroll(m[1], m[2]);
}
function idLinje2(t: string): boolean {
  const m = MRZ_ID2.exec(t);
  return !!m && kontroll(m[1], m[2]) && kontroll(m[4], m[5]);
}

function mrzRegel(monster: RegExp, godta: (t: string) => boolean): Regel {
  const kilde = new RegExp(`(?<![A-Z0-9<])${monster.source}(?![A-Z0-9<])`, "g");
  return (k) => {
    for (const m of k.raa.tekst.matchAll(kilde)) {
      if (godta(m[0])) leggFunn(k, k.raa, "idnr", m.index, m.index + m[0].length, 0.95);
    }
  };
}

const MRZ_OCR = /(?<![A-Z0-9<«‹€])[A-Z0-9<«‹€][A-Z0-9<«‹€ ]{26,90}[A-Z0-9<«‹€](?![A-Z0-9<«‹€])/g;
const regel18: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of t.matchAll(MRZ_OCR)) {
    if (!/[<«‹€]/.test(m[0])) continue;
    const lest = m[0].replace(/[«‹€]/g, "<").replace(/ /g, "");
    if (lest.length < 28) continue;
    if (!(passLinje2(lest) || idLinje2(lest) || (idLinje1(lest) && lest.includes("<<<")))) continue;
    if (!m[0].includes(" ")) {
      leggFunn(k, k.raa, "idnr", m.index, m.index + m[0].length, 0.995);
      continue;
    }
    for (const bit of m[0].matchAll(/[^ ]+/g)) {
      if (bit[0].length >= 5 && /\d/.test(bit[0])) {
        const s = m.index + bit.index;
        leggFunn(k, k.raa, "idnr", s, s + bit[0].length, 0.995);
      }
    }
  }
};

// --- Health personnel, help numbers, NAV ident ----------------------------------

function merketRegel(monster: RegExp, type: Funntypeid, confidence: number, godta?: (verdi: string) => boolean): Regel {
  return (k) => {
    for (const m of k.raa.tekst.matchAll(monster)) {
      if (godta && !godta(m[1])) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, confidence);
    }
  };
}

const regel19 = merketRegel(re(`${FOR}HPR(?:-nummer|nummer|-nr|nr)?\\s*[:.]?\\s*(\\d{7,9})(?![0-9])`, "giud"), "idnr", 0.95);
const regel20 = merketRegel(
  re(`${FOR}(?:FH-nummer|FH-nr|FHnr|felles hjelpenummer|hjelpenummer)\\s*[:.]?\\s*([89]\\d{10})(?![0-9])`, "giud"),
  "idnr", 0.97, erFhNummer,
);
const regel21 = merketRegel(
  re(`${FOR}(?:NAV-ident|NAVident|ident)\\s*[:.]?\\s*([A-Z]\\d{6})${ETTER}`, "giud"),
  "idnr", 0.9, (verdi) => /^[A-Z]/.test(verdi),
);

// --- Vehicles ----------------------------------------------------------------------

const SKILTBOKSTAV = "[A-HJ-NPR-Z]";
const UTELATTE_PAR = new Set("KR NR NO EU PB AS DE FR IT ES FI SE PL".split(" "));
const SKILT = re(`${FOR}(${SKILTBOKSTAV}{2})[ \\u00a0]?\\d{5}${ETTER}`);
const regel22: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(SKILT)) {
    if (!UTELATTE_PAR.has(m[1])) leggFunn(k, k.raa, "kjennemerke", m.index, m.index + m[0].length, 0.85);
  }
};

const HENGER = re(
  `${FOR}(?:[Hh]enger(?:en|e)?|[Tt]ilhenger|[Mm]otorsykkel(?:en)?)(?:\\s*[:(,]\\s*|\\s+)(?:med\\s+)?(?:reg\\.(?:nr\\.?)?\\s*)?((${SKILTBOKSTAV}{2})[ \\u00a0]?\\d{4})${ETTER}`,
  "gud",
);
const regel23: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(HENGER)) {
    if (UTELATTE_PAR.has(m[2]) || m[2] === "NS") continue;
    const [s, e] = gruppe(m, 1);
    leggFunn(k, k.raa, "kjennemerke", s, e, 0.88);
  }
};

const MERKET_SKILT = re(
  `${FOR}(?:kjennemerke|reg\\.?\\s?nr\\.?|regnr|registreringsnummer|skiltnummer|skiltnr|bilnr)\\s*[:.]?\\s*(\\p{L}{2}[ \\u00a0]?\\d{4,5}|[\\p{L}\\p{N}]{2,7})${ETTER}`,
  "giud",
);
const regel24: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(MERKET_SKILT)) {
    const verdi = m[1];
    if (!/^[A-ZÆØÅ0-9 \u00a0]+$/.test(verdi) || !/\d/.test(verdi) || !/[A-ZÆØÅ]/.test(verdi)) continue;
    const [s, e] = gruppe(m, 1);
    leggFunn(k, k.raa, "kjennemerke", s, e, 0.92);
  }
};

const PAKKE = re(`${FOR}(?:[A-Z]{2}\\d{9}NO|7\\d{16}|3\\d{17})${ETTER}`);
const regel25: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(PAKKE)) leggFunn(k, k.raa, "saksnr", m.index, m.index + m[0].length, 0.85);
};

const regel55: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of t.matchAll(VIN_MERKELAPP)) {
    let j = m.index + m[0].length;
    const slutt = Math.min(t.length, j + 48);
    const start = j;
    let antall = 0;
    let gruppeLengde = 0;
    const grupper: number[] = [];
    let skilt = false;
    while (j < slutt && antall < 17) {
      const c = t[j];
      if (/[A-HJ-NPR-Za-hj-npr-z0-9]/.test(c)) {
        antall++;
        gruppeLengde++;
        j++;
      } else if ((c === " " || c === "-") && gruppeLengde > 0 && /[A-HJ-NPR-Za-hj-npr-z0-9]/.test(t[j + 1] ?? "")) {
        grupper.push(gruppeLengde);
        gruppeLengde = 0;
        skilt = true;
        j++;
      } else break;
    }
    grupper.push(gruppeLengde);
    if (antall !== 17 || /[\p{L}\p{N}]/u.test(t[j] ?? "")) continue;
    const verdi = t.slice(start, j);
    const sifre = bareSifre(verdi).length;
    if (sifre < 2 || 17 - sifre < 2) continue;
    if (skilt && grupper.some((g) => g < 2)) continue;
    leggFunn(k, k.raa, "idnr", start, j, 0.95);
  }
};
const VIN_MERKELAPP = re(
  `${FOR}(?:understellsnummer(?:et)?|understellsnr|chassis nummer|chassisnr|chassis no|vehicle identification number|kjøretøy-id|vin(?:-nummer|nr|no|number|\\s+nummer)?)` +
    "(?:\\s+(?:til|på|for)\\s+[\\p{L}\\p{N}\\-]+)?(?:\\s*\\((?:vin|VIN)\\))?(?:\\s+(?:er|is)\\s*:?|\\s*[:.])?\\s*",
  "giu",
);

// --- Birth dates of the numbers found ---------------------------------------------------

const regel28: Regel = (k) => {
  const t = k.raa.tekst;
  const sett = new Set<string>();
  for (const f of k.funn) if (f.type === "fnr" || f.type === "dnr") sett.add(f.text);
  for (const nummer of sett) {
    const monster = fodselsdatoMonster(nummer);
    if (!monster) continue;
    for (const m of t.matchAll(monster)) {
      const s = m.index;
      const e = s + m[0].length;
      for (const f of k.funn) if (f.type === "date" && f.start < e && s < f.end) f.fødselsdato = true;
      leggFunn(k, k.raa, "date", s, e, 0.95, { fødselsdato: true });
    }
  }
};

// --- Organisation and account numbers ----------------------------------------------------

const ORGNR = re(`${FOR}[89]\\d{2}[ .]?\\d{3}[ .]?\\d{3}${ETTER}`);
const ENK = /(?<![\p{L}\p{N}])(?:ENK|[Ee]nkeltpersonforetak(?:et)?|[Ee]nkeltmannsforetak(?:et)?)(?![\p{L}\p{N}])/u;
const SELSKAP = /(?<![\p{L}\p{N}])(?:AS|ASA|SA|ANS|DA|[Kk]ommune|[Ff]ylkeskommune|[Ee]tat)(?![\p{L}\p{N}])/u;

function linjenRundt(t: string, s: number, e: number): string {
  const a = t.lastIndexOf("\n", s - 1) + 1;
  const b = t.indexOf("\n", e);
  return t.slice(a, b < 0 ? t.length : b);
}

const regel29: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(ORGNR)) {
    if (!erOrgnr(m[0])) continue;
    const e = m.index + m[0].length;
    const linje = linjenRundt(v.tekst, m.index, e);
    const type = ENK.test(linje) && !SELSKAP.test(linje) ? "idnr" : "orgnr";
    leggFunn(k, v, type, m.index, e, 0.96);
  }
};

const KID_MERKELAPP =
  "(?:betalingsreferanse \\(KID\\)|referanse \\(KID\\)|kundeidentifikasjon|KID[- ]nr\\.?|KID nummer|KID-nummer|KID ref|\\(KID\\)|KID)" +
  "(?:\\s*\\([^)\\n]{0,25}\\))?(?:\\s+(?:er|is))?\\s*[:.]?\\s*";
const KID_FOR = new RegExp(`(?<![\\p{L}\\p{N}])${KID_MERKELAPP}$`, "iu");
const KID_ALENE = new RegExp(`^\\s*${KID_MERKELAPP}$`, "iu");
const KID_NEKTET = /(?<![\p{L}])(?:uten|ingen|mangler|manglet|glemte)(?![\p{L}])|spørsmål om (?:å bruke )?KID|konto\S*\s*\/\s*KID|KID og konto/iu;

/** True when the number at `s` stands where a KID belongs rather than an account number. */
export function iKidSammenheng(t: string, s: number): boolean {
  const linjestart = t.lastIndexOf("\n", s - 1) + 1;
  const foran = t.slice(Math.max(linjestart, s - 48), s);
  if (KID_FOR.test(foran)) {
    const hele = t.slice(linjestart, s);
    return !KID_NEKTET.test(hele);
  }
  if (foran.trim() === "" && linjestart > 0) {
    const forrigeStart = t.lastIndexOf("\n", linjestart - 2) + 1;
    const forrige = t.slice(forrigeStart, linjestart - 1);
    return KID_ALENE.test(forrige) && !KID_NEKTET.test(forrige);
  }
  return false;
}

const KONTONR = re(`${FOR}\\d{4}[ .]?\\d{2}[ .]?\\d{5}${ETTER}`);
const regel31: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(KONTONR)) {
    if (!erKontonr(m[0])) continue;
    if (iKidSammenheng(v.tekst, m.index) && !/^\d{4}\.\d{2}\.\d{5}$/.test(m[0])) continue;
    leggFunn(k, v, "kontonr", m.index, m.index + m[0].length, 0.94);
  }
};

const MERKET_KONTO = re(
  `${FOR}(?:bankkontonummer|bankkontonr|bankkonto|kontonummer|kontonr|konto)\\.?(?:\\s+(?:for|til)\\s+[\\p{L}\\p{N}\\-]+)?\\s*(?:[:.]|er(?![\\p{L}]))?\\s*` +
    "(\\d{4}[ .\\u00a0]?\\d{2}[ .\\u00a0]?\\d{5})(?![0-9])(?![.,][0-9])",
  "giud",
);
const regel32: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(MERKET_KONTO)) {
    const [s, e] = gruppe(m, 1);
    leggFunn(k, v, "kontonr", s, e, erKontonr(m[1]) ? 0.94 : 0.85);
  }
};

// --- Case and reference numbers -------------------------------------------------------

const STORE = "A-ZÆØÅ";

/** A value so short that it names a case only behind its label. */
export function erKortVerdi(verdi: string): boolean {
  return (
    /^\d{1,4}\p{L}?$/u.test(verdi) ||
    /^\p{L}{1,4}-(?:19|20)\d{2}$/u.test(verdi) ||
    /^(?:19|20)\d{2}[-/.]\d{1,2}$/.test(verdi) ||
    /^\d{1,2}[-/.]\d{1,2}$/.test(verdi) ||
    /\p{Ll}{3}/u.test(verdi)
  );
}

const ER_DATO = /^(?:\d{1,2}[./-]\d{1,2}[./-](?:\d{4}|\d{2})|(?:19|20)\d{2}-\d{2}-\d{2})$/;

const POLITISAK = re(`${FOR}\\d{2}-\\d{5,6}[${STORE}]{3}-[${STORE}]{2,6}(?:/\\d{1,2})?${ETTER}`);
const regel33: Regel = (k) => {
  const v = k.dekodet;
  for (const m of v.tekst.matchAll(POLITISAK)) leggFunn(k, v, "saksnr", m.index, m.index + m[0].length, 0.9);
};

const SAK_MERKET = re(
  `${FOR}(?:saksnummer|saksnr|journalnr|nav-sak|sf-sak|sak)(?<skille>\\.?\\s*[:.=]?\\s*)((?:\\p{L}{1,4}-)?(?=[\\p{L}\\p{N}/-]*\\p{N})[\\p{L}\\p{N}](?:[\\p{L}\\p{N}/-]*[\\p{L}\\p{N}])?)${ETTER}`,
  "giud",
);
const SAK_BRØK = re(`${FOR}\\d{2,4}/\\d{4,6}(?:-[\\p{L}\\p{N}]+)?${ETTER}`);
const regel42: Regel = (k) => {
  const v = k.raa;
  for (const m of v.tekst.matchAll(SAK_MERKET)) {
    const [s, e] = gruppe(m, 2);
    const helt = m.groups!.skille === "";
    const flagg = erKortVerdi(m[2]) ? { bakMerkelapp: true as const } : undefined;
    leggFunn(k, v, "saksnr", helt ? m.index : s, e, 0.8, flagg);
  }
  for (const m of v.tekst.matchAll(SAK_BRØK)) {
    const foran = v.tekst.slice(Math.max(0, m.index - 3), m.index);
    if (/\d{1,2}[./-]$/.test(foran) && /^(?:0?[1-9]|1[0-2])\/(?:19|20)\d{2}$/.test(m[0])) continue;
    leggFunn(k, v, "saksnr", m.index, m.index + m[0].length, 0.8);
  }
};

const VAR_REF = re(
  `${FOR}(?:(?:vår|var|deres)\\s+(?:referanse|ref\\.?)|saksreferanse|saksref)\\s*[:.]?\\s*` +
    "((?:\\d{4}|\\d{2})/\\d{1,7}(?:-\\d{1,4})?|\\d{3,7}/(?:\\d{4}|\\d{2}))(?![\\p{L}\\p{N}])(?![/.-]\\d)",
  "giud",
);
const regel43: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(VAR_REF)) {
    const [s, e] = gruppe(m, 1);
    leggFunn(k, k.raa, "saksnr", s, e, 0.8, erKortVerdi(m[1]) ? { bakMerkelapp: true } : undefined);
  }
};

const ROLLER =
  "ansatt|personal|kunde|klient|medlem|pasient|bruker|elev|student|deltaker|beboer|leietaker|abonnent|forsikring|polise|adgangskort|kort|låne|lån|avtale|kontrakt|søker|arbeidstaker|mottaker|ressurs|målepunkt|måler|anlegg|kandidat|andel|skade|anmeldelse|journal|oppdrag";
const PERSONROLLER = new Set(ROLLER.split("|").slice(0, ROLLER.split("|").indexOf("andel") + 1));
const ROLLENUMMER = re(
  `${FOR}(?<lapp>(?<rolle>${ROLLER})s?[ -]?(?:nr|nummer|id)|polise|nøkkelbokskode|nøkkelboks|nøkkelkode|kodelås|portkode|dørkode|alarmkode|pin-kode|pinkode)\\.?\\s*[:.]?\\s*` +
    `(\\p{L}{0,4}[- ]?\\d[\\p{L}\\p{N}/-]{2,})${ETTER}`,
  "giud",
);
const regel45: Regel = (k) => {
  const v = k.raa;
  for (const m of v.tekst.matchAll(ROLLENUMMER)) {
    let [s, e] = gruppe(m, 3);
    let verdi = m[3];
    const prefiks = /^[a-zæøå]{1,4}[- ]?/u.exec(verdi);
    if (prefiks) {
      verdi = verdi.slice(prefiks[0].length);
      s += prefiks[0].length;
    }
    if (!/\d/.test(verdi) || ER_DATO.test(verdi)) continue;
    const rolle = m.groups!.rolle?.toLowerCase();
    const personreferanse = (rolle !== undefined && PERSONROLLER.has(rolle)) || m.groups!.lapp.toLowerCase() === "polise";
    const flagg: Flagg = {};
    if (personreferanse) flagg.personreferanse = true;
    if (erKortVerdi(verdi)) flagg.bakMerkelapp = true;
    leggFunn(k, v, "saksnr", s, e, 0.8, flagg);
  }
};

const JOURNAL = re(
  `${FOR}(?:[Jj]ournal(?:en)?|[Oo]ppdrag(?:et)?|JOURNAL(?:EN)?|OPPDRAG(?:ET)?)\\s*[:.]?\\s*([${STORE}]{1,3}-\\d{4,7}|\\d{2,4}[-/]\\d{3,6})${ETTER}(?![-/]\\d)`,
  "gud",
);
const regel46: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(JOURNAL)) {
    if (ER_DATO.test(m[1])) continue;
    const [s, e] = gruppe(m, 1);
    leggFunn(k, k.raa, "saksnr", s, e, 0.8);
  }
};

const MAALEPUNKT = re(`(?<![0-9] )${FOR}(?:7070575\\d{11}|7(?: ?\\d){17})(?! [0-9])${ETTER}`);
const regel47: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(MAALEPUNKT)) {
    const s = m[0].replace(/ /g, "");
    if (s.startsWith("7070575") && gs1Gyldig(s)) leggFunn(k, k.raa, "saksnr", m.index, m.index + m[0].length, 0.8);
  }
};

const REF = re(
  `${FOR}(?:Ref|ref|Referanse|referanse)[.:]{0,2}\\s+([${STORE}]{2,5}(?:-[${STORE}]{2,5})*-\\d[\\d-]*)${ETTER}`,
  "gud",
);
const regel72: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(REF)) {
    if (bareSifre(m[1]).length < 5) continue;
    const [s, e] = gruppe(m, 1);
    leggFunn(k, k.raa, "saksnr", s, e, 0.75);
  }
};

const regel73 = merketRegel(
  re(`${FOR}(?:student|customer|employee|member|patient|client)\\s+(?:number|no|id)\\.?(?:\\s+is)?[\\s:]+([A-Z]{0,3}-?\\d{4,})${ETTER}`, "giud"),
  "saksnr", 0.75, (verdi) => !/\p{Ll}/u.test(verdi),
);
const regel76 = merketRegel(
  re(`${FOR}[Hh]envisning\\s+([${STORE}]{1,4}-(?:19|20)\\d{2}-\\d{2,7})${ETTER}`, "gud"),
  "saksnr", 0.75,
);

// --- The order ---------------------------------------------------------------------

const regler = new Map<number, Regel>([
  [1, regel1], [2, regel2], [3, regel3], [4, regel4], [5, regel5], [6, regel6], [7, regel7], [8, regel8],
  [9, regel9], [10, regel10], [11, regel11], [12, regel12], [13, regel13], [14, regel14],
  [15, mrzRegel(MRZ_PASS2, passLinje2)], [16, mrzRegel(MRZ_ID1, idLinje1)], [17, mrzRegel(MRZ_ID2, idLinje2)],
  [18, regel18], [19, regel19], [20, regel20], [21, regel21], [22, regel22], [23, regel23], [24, regel24],
  [25, regel25], [28, regel28], [29, regel29], [31, regel31], [32, regel32], [33, regel33], [42, regel42],
  [43, regel43], [45, regel45], [46, regel46], [47, regel47], [55, regel55], [72, regel72], [73, regel73],
  [76, regel76],
]);
let rekkefolge: Regel[] = [];
function ordne(): void {
  rekkefolge = [...regler.entries()].sort((a, b) => a[0] - b[0]).map(([, r]) => r);
}
ordne();

/**
 * Puts a rule of another family (phones, addresses, secrets, names) at its
 * number in the order; a rule already there is replaced.
 */
export function leggTilRegel(nr: number, regel: Regel): void {
  regler.set(nr, regel);
  ordne();
}

export function regelnumre(): number[] {
  return [...regler.keys()].sort((a, b) => a - b);
}

export function regelFunn(tekst: string): RaaFunn[] {
  const raa: Visning = { tekst };
  const k: Regelkontekst = { raa, dekodet: prosentDekodet(tekst) ?? raa, funn: [] };
  for (const regel of rekkefolge) regel(k);
  return k.funn;
}
