// Identifiers: e-mail addresses, IBANs, national and foreign identity
// numbers, travel documents and machine-readable zones, health-personnel
// and help numbers, vehicles, organisation and account numbers.
import {
  IBAN_LENGDER, OCR_FORVEKSLINGER, bareSifre, danskCpr, erFhNummer, erFinskId, erKontonr,
  erNorskIban, erOrgnr, erSvenskPersonnummer, fnrNokkel, fodselsdatoMonster, ibanGyldig,
  mrzKontrollsiffer, repareresFodselsnummer, sjekkFodselsnummer,
} from "../sjekker";
import { ETTER, FOR, gjentatt, gruppe, ingenForan, leggFunn, merketRegel, re, reForan, treffDer, type Regel, type Regelpost } from "./ramme";
import { finnes, treff } from "./ramme";

// --- E-mail ------------------------------------------------------------------

const ORDDEL = "[\\p{L}\\p{N}_%+\\-]+";
const PUNKT = "(?:\\.|\\s*[(\\[]\\s*(?:dot|punktum|prikk)\\s*[)\\]]\\s*|\\s+(?:dot|punktum|prikk)\\s+)";
const KROLL = "(?:\\s*[(\\[]\\s*(?:at|krøllalfa|alfakrøll)\\s*[)\\]]\\s*|\\s+(?:krøllalfa|alfakrøll)\\s+|(?<bar>\\s+at\\s+))";
const ENDELSER = "(?:no|com|se|dk|fi|net|org|io|eu|nu|info|biz|co|uk|de)";
// The look-behind also refuses "%" and "+": a match can then only start where
// a run of local-part characters starts, which keeps long tokens linear and
// finds the same addresses.
const TILSLORT_EPOST = reForan(
  `(?<!\\p{L}|\\p{N}|[._%+\\-])(?<lokal>${ORDDEL}(?:${PUNKT}${ORDDEL})*)${KROLL}(?:${ORDDEL}${PUNKT})+${ENDELSER}${ETTER}`,
  "giu",
);
const EPOST = re(`[\\p{L}\\p{N}._%+\\-]+@[\\p{L}\\p{N}.\\-]+\\.\\p{L}{2,}${ETTER}`, "yiu");
const LOKALTEGN = /[\p{L}\p{N}._%+\-]/u;
const FILENDELSER = new Set(
  "png jpg jpeg gif svg webp avif ico bmp tif tiff pdf zip gz tar css js mjs ts tsx json html htm xml yml yaml md txt csv mp3 mp4 mov wav woff woff2".split(" "),
);

// Every spelled-out at-sign needs a bracket, the spelled word or a blank-flanked "at"; behind a bare
// "at" the domain's first part runs up to a full stop or a blank and a spelled dot (a bracketed dot
// has its bracket): a block without one is passed at the cost of one scan (the rule's precheck).
// Prose has "at" between words ("fortalte at hun"), not a domain after it.
const HAR_TILSLORT_KROLL = new RegExp(`[(\\[]|krøllalfa|alfakrøll|\\sat\\s+${ORDDEL}(?:\\.|\\s+(?:dot|punktum|prikk)\\s)`, "iu");
const tilslorteEposter: Regelpost = {
  nr: 1, navn: "tilslørt e-post", typer: ["email"], tillit: [0.9], visning: "raa", forkrav: { tegn: HAR_TILSLORT_KROLL },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(TILSLORT_EPOST, k.raa.tekst)) {
      if (m.groups?.bar !== undefined && !/[._0-9]|punktum|dot/i.test(m.groups.lokal)) continue;
      leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

// Searched from each at-sign: the match starts where the run of local-part
// characters before it starts (no letter or digit can stand before that),
// so a long run without an address costs one pass, not one per position.
const eposter: Regelpost = {
  nr: 2, navn: "e-post", typer: ["email"], tillit: [0.98], visning: "raa", forkrav: { tegn: /@/ },
  finn(k, { typer: [type], tillit: [tillit] }) {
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
      leggFunn(k, k.raa, type, s, fra, tillit);
    }
  },
};

// --- IBAN ----------------------------------------------------------------------

const NORSK_IBAN = reForan(`${FOR}[Nn][Oo0] ?\\d{2} ?\\d{4} ?\\d{4} ?\\d{3}${ETTER}`);
const norskeIbaner: Regelpost = {
  nr: 3, navn: "norsk IBAN", typer: ["iban"], tillit: [0.97], visning: "dekodet", forkrav: { sifre: 13 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(NORSK_IBAN, v.tekst)) {
      const t = m[0].replace(/^[Nn]0/, "NO");
      if (erNorskIban(t)) leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

// The further character may follow a blank: DE89 3704 ... is the usual way to write one.
const IBAN_START = reForan(`${FOR}(?:[A-Z]{2}|[a-z]{2}) ?\\d{2}[ \u00a0]?[A-Za-z0-9]`);
const IBAN_SKILLE = " \u00a0.\t-";
const erAlnum = (c: string | undefined) => c !== undefined && /[A-Za-z0-9]/.test(c);

const ibaner: Regelpost = {
  nr: 4, navn: "IBAN", typer: ["iban"], tillit: [0.97], visning: "dekodet", forkrav: { sifre: 2 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    const t = v.tekst;
    for (const m of treff(IBAN_START, t)) {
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
      leggFunn(k, v, type, m.index, j, tillit);
    }
  },
};

// --- National identity numbers ----------------------------------------------------

const erDnummer = (sifre: string) => sjekkFodselsnummer(sifre).dnummer;

const FNR_GRUPPERT = reForan(
  "(?<![0-9])(?:\\d{6}[ .\\-_\\u00a0]?\\d{5}|\\d{3}[ .]\\d{3}[ .]\\d{5}|\\d{6}[ .\\u00a0]\\d{3}[ .\\u00a0]\\d{2})(?![0-9])",
);
const grupperteFodselsnumre: Regelpost = {
  nr: 5, navn: "fødselsnummer i grupper", typer: ["fnr", "dnr"], tillit: [0.99], visning: "dekodet", forkrav: { sifre: 11 },
  finn(k, { typer: [fnr, dnr], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(FNR_GRUPPERT, v.tekst)) {
      const s = bareSifre(m[0]);
      if (sjekkFodselsnummer(s).ok) leggFunn(k, v, erDnummer(s) ? dnr : fnr, m.index, m.index + m[0].length, tillit);
    }
  },
};

// No digit before, nor a digit and «.», «/» or «-» (FNR_DATO_FORAN, by hand: the web view would run
// even a test of that look-behind in its interpreter).
export const FNR_DATO = re(
  "(\\d{2})[ ./-]?(\\d{2})[ ./-]?(?:19|20)?(\\d{2})(?:[ \\u00a0]*[-–—/_.:][ \\u00a0]*| {1,2})?(\\d{5})(?![.,]?[0-9])",
);
export const FNR_DATO_FORAN = ingenForan("[0-9]", "[./-]");
const KONTO_OPPSETT = /^\d{4}[ .]\d{2}[ .]\d{5}$/;
const fodselsnumreMedAarstall: Regelpost = {
  nr: 6, navn: "fødselsnummer med årstall", typer: ["fnr", "dnr", "kontonr"], tillit: [0.97], visning: "dekodet", forkrav: { sifre: 11 },
  finn(k, { typer: [fnr, dnr, kontonr], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treffDer(FNR_DATO, v.tekst, FNR_DATO_FORAN)) {
      const s = m[1] + m[2] + m[3] + m[4];
      if (!sjekkFodselsnummer(s).ok) continue;
      // The account layout wins the type; the groups still count such a
      // finding as an identity number (see iGruppene).
      const type = KONTO_OPPSETT.test(m[0]) ? kontonr : erDnummer(s) ? dnr : fnr;
      leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const FNR_TEGN = "[0-9ODQILSBZGT]";
const FNR_MERKET = reForan(
  `${FOR}(?:fødselsnummer|fodselsnummer|fødselsnr|f\\.?\\s?nr|personnummer|personnr)\\.?\\s*(?:[:.]|er(?!\\p{L}))?\\s*(${FNR_TEGN}${gjentatt(`[ .\\-–/\\u00a0]{0,3}${FNR_TEGN}`, 10)})(?![0-9])`,
  "giud",
);
const merkedeFodselsnumre: Regelpost = {
  nr: 7, navn: "merket fødselsnummer", typer: ["fnr", "dnr"], tillit: [0.99, 0.85], visning: "dekodet", forkrav: { sifre: 10 },
  finn(k, { typer: [fnr, dnr], tillit: [gyldigTillit, ugyldigTillit] }) {
    const v = k.dekodet;
    for (const m of treff(FNR_MERKET, v.tekst)) {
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
      leggFunn(k, v, dag > 40 ? dnr : fnr, s, e, gyldig ? gyldigTillit : ugyldigTillit);
    }
  },
};

// No digit before, nor a digit and a blank (by hand, as FNR_DATO_FORAN).
export const ELLEVE_SPREDTE = re(`${gjentatt("\\d[ \\u00a0]", 10)}\\d(?![ \\u00a0]?[0-9])(?!\\p{L})`);
export const ELLEVE_FORAN = ingenForan("[0-9]", "[ \\u00a0]");
const elleveSpredteSifre: Regelpost = {
  nr: 8, navn: "elleve spredte sifre", typer: ["fnr", "dnr", "kontonr"], tillit: [0.95], visning: "dekodet", forkrav: { sifre: 11 },
  finn(k, { typer: [fnr, dnr, kontonr], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treffDer(ELLEVE_SPREDTE, v.tekst, ELLEVE_FORAN)) {
      const s = bareSifre(m[0]);
      const e = m.index + m[0].length;
      if (sjekkFodselsnummer(s).ok) leggFunn(k, v, erDnummer(s) ? dnr : fnr, m.index, e, tillit);
      else if (erKontonr(s)) leggFunn(k, v, kontonr, m.index, e, tillit);
    }
  },
};

// --- Nordic identity numbers ------------------------------------------------------

const NORDISK_MERKELAPP = re(
  "(?:cpr|personnr|personnummer|p-nr|pnr|samordningsnr|samordningsnummer|født|fødd|född|personal id|personal code|idnr|id-nr|idnummer|id-nummer)[^\\n]{0,40}$",
  "iu",
);
function merkelappFor(t: string, start: number): boolean {
  return NORDISK_MERKELAPP.test(t.slice(Math.max(0, start - 48), start));
}

const SVENSK = reForan("(?<![0-9-])((?:19|20)?)(\\d{6})[-+](\\d{4})(?![0-9-])");
const svenskePersonnumre: Regelpost = {
  nr: 9, navn: "svensk personnummer", typer: ["idnr"], tillit: [0.95], visning: "dekodet", forkrav: { sifre: 10 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(SVENSK, v.tekst)) {
      if (!erSvenskPersonnummer(m[1] + m[2] + m[3])) continue;
      if (!m[1] && !merkelappFor(v.tekst, m.index)) continue;
      leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const FINSK = reForan(`${FOR}\\d{6}[-+A-FU-Ya-fu-y]\\d{3}[0-9A-Ya-y]${ETTER}`);
const finskeIder: Regelpost = {
  nr: 10, navn: "finsk id", typer: ["idnr"], tillit: [0.97], visning: "dekodet", forkrav: { sifre: 9 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(FINSK, v.tekst)) {
      if (erFinskId(m[0])) leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const DANSK = reForan("(?<![0-9-])\\d{6}-\\d{4}(?![0-9-])");
const danskeCpr: Regelpost = {
  nr: 11, navn: "dansk cpr", typer: ["idnr"], tillit: [0.9], visning: "dekodet", forkrav: { sifre: 10 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(DANSK, v.tekst)) {
      if (danskCpr(m[0]).dato && merkelappFor(v.tekst, m.index)) {
        leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
      }
    }
  },
};

// --- Foreign ids and travel documents --------------------------------------------

const UTENLANDSK_ID = reForan(
  `${FOR}(?<lapp>pesel|nie|nif|dni|hetu|henkilötunnus|isikukood|asmens kodas|personas kods|national insurance(?: no\\.| number)?|nino|ssn|social security(?: no\\.| number)?|id-nummer|id-nr|idnummer|passnummer|passnr|passets nummer|passport(?: no\\.| number)?)` +
    `\\s*[:.#]?\\s*(?:(?:er|is|no\\.|nr\\.) )?\\s*([A-ZÆØÅ]{0,3}[ -]?\\d${gjentatt("[\\dA-ZÆØÅ]|[ -](?=\\d)", 3, 20)})${ETTER}`,
  "giud",
);
const utenlandskeIderBakMerkelapp: Regelpost = {
  nr: 12, navn: "utenlandsk id bak merkelapp", typer: ["idnr"], tillit: [0.9], visning: "raa", forkrav: { sifre: 1 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.raa;
    for (const m of treff(UTENLANDSK_ID, v.tekst)) {
      const verdi = m[2];
      if (/\p{Ll}/u.test(verdi)) continue;
      const lapp = m.groups!.lapp.toLowerCase();
      if (bareSifre(verdi).length < 5 && !(lapp.startsWith("pass") && verdi.replace(/[ -]/g, "").length >= 7)) continue;
      const [s, e] = gruppe(m, 2);
      leggFunn(k, v, type, s, e, tillit);
    }
  },
};

const REISEDOKUMENT = reForan(
  `${FOR}(?<lapp>pass(?:et|ets)?(?:\\s*(?:nr|no|nummer|nummeret|#))?(?!\\s+på${ETTER})|passnummer|passnr|passport(?:\\s*(?:no\\.|number|#))?` +
    `|(?:oppholdskort|identitetskort|id-kort|id kort)(?:-nummer|\\s*nr|\\s*no)?|reisedokument|reisebevis|utlendingspass` +
    `|(?:førerkort|forerkort|driving licen[cs]e)(?:\\s*(?:no\\.|number))?|dokumentnummer|dokumentnr|legitimasjonsnummer|legitimasjon` +
    `|document no\\.|document number|id card|visum)` +
    `(?:(?:\\s+(?:\\([^)\\n]{0,20}\\)|[\\p{L}\\p{N}.\\-]+)){1,3}(?=\\s*\\*?\\s*(?:er(?!\\p{L})|:)))?` +
    `\\s*\\*?\\s*(?:(?:er|is|har nummer|nr)(?!\\p{L})\\s*)?[:.#(]?\\s*([A-ZÆØÅ0-9]{7,11})${ETTER}`,
  "giud",
);
const DATO_AAMMDD = /^(?:19|20)\d{2}(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])$/;

const reisedokumenter: Regelpost = {
  nr: 13, navn: "reisedokument", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 1 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.raa;
    for (const m of treff(REISEDOKUMENT, v.tekst)) {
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
      leggFunn(k, v, type, s, e, tillit);
    }
  },
};

const DUF = reForan(
  `${FOR}\\(?(?:DUF|UDI)\\)?(?:[- ]?nummer(?:et)?|[- ]?nr\\.?)?(?:\\s*/\\s*D-nummer)?(?:\\s+(?:i|til|hos|for)\\s+[\\p{L}\\p{N}\\-]+)?(?:\\s+er)?\\s*[:.]?\\s*\\(?` +
    "((?:19|20)\\d{2}[ \\u00a0.\\-]?\\d{6}[ \\u00a0.\\-]?\\d{2})(?![0-9])",
  "gud",
);
const dufNumre: Regelpost = {
  nr: 14, navn: "DUF-nummer", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 12 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(DUF, k.raa.tekst)) {
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

// --- Machine-readable zones ----------------------------------------------------------

const MRZ_PASS2 = /([A-Z0-9<]{9})(\d)([A-Z<]{3})(\d{6})(\d)([MFX<])(\d{6})(\d)([A-Z0-9<]{14})([0-9<])(\d)/;
const MRZ_ID1 = /[AIC][A-Z<][A-Z<]{3}([A-Z0-9<]{9})(\d)[A-Z0-9<]{15}/;
const MRZ_ID2 = /(\d{6})(\d)([MFX<])(\d{6})(\d)([A-Z<]{3})[A-Z0-9<]{11}(\d)/;
// Each of the three lines is a run of at least 30 of its characters. Written as two and 28 (the same
// pattern) V8, which runs the tests and the bench, tries it at a third of the cost of 30 in one.
const MRZ_RUN = /[A-Z0-9<]{2}[A-Z0-9<]{28}/;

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

/** A body that records each whole MRZ line `godta` takes, with the record's one type and confidence. */
function mrzRegel(monster: RegExp, godta: (t: string) => boolean): Regel {
  const kilde = reForan(`(?<![A-Z0-9<])${monster.source}(?![A-Z0-9<])`, "g");
  return (k, { typer: [type], tillit: [tillit] }) => {
    for (const m of treff(kilde, k.raa.tekst)) {
      if (godta(m[0])) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  };
}

const mrzPassLinje2: Regelpost = {
  nr: 15, navn: "MRZ pass linje 2", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 16, tegn: MRZ_RUN }, finn: mrzRegel(MRZ_PASS2, passLinje2),
};
const mrzIdkortLinje1: Regelpost = {
  nr: 16, navn: "MRZ id-kort linje 1", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 1, tegn: MRZ_RUN }, finn: mrzRegel(MRZ_ID1, idLinje1),
};
const mrzIdkortLinje2: Regelpost = {
  nr: 17, navn: "MRZ id-kort linje 2", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 15, tegn: MRZ_RUN }, finn: mrzRegel(MRZ_ID2, idLinje2),
};

const MRZ_OCR = reForan("(?<![A-Z0-9<«‹€])[A-Z0-9<«‹€][A-Z0-9<«‹€ ]{26,90}[A-Z0-9<«‹€](?![A-Z0-9<«‹€])", "g");
const mrzLestMaskinelt: Regelpost = {
  nr: 18, navn: "MRZ lest maskinelt", typer: ["idnr"], tillit: [0.995], visning: "raa", forkrav: { tegn: /[<«‹€]/ },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(MRZ_OCR, t)) {
      if (!/[<«‹€]/.test(m[0])) continue;
      const lest = m[0].replace(/[«‹€]/g, "<").replace(/ /g, "");
      if (lest.length < 28) continue;
      if (!(passLinje2(lest) || idLinje2(lest) || (idLinje1(lest) && lest.includes("<<<")))) continue;
      if (!m[0].includes(" ")) {
        leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
        continue;
      }
      for (const bit of m[0].matchAll(/[^ ]+/g)) {
        if (bit[0].length >= 5 && /\d/.test(bit[0])) {
          const s = m.index + bit.index;
          leggFunn(k, k.raa, type, s, s + bit[0].length, tillit);
        }
      }
    }
  },
};

// --- Health personnel, help numbers, NAV ident ----------------------------------

const HPR = reForan(`${FOR}HPR(?:-nummer|nummer|-nr|nr)?\\s*[:.]?\\s*(\\d{7,9})(?![0-9])`, "giud");
const hprNumre: Regelpost = {
  nr: 19, navn: "HPR-nummer", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 7 }, finn: merketRegel(HPR),
};

const FH = reForan(`${FOR}(?:FH-nummer|FH-nr|FHnr|felles hjelpenummer|hjelpenummer)\\s*[:.]?\\s*([89]\\d{10})(?![0-9])`, "giud");
const fhNumre: Regelpost = {
  nr: 20, navn: "FH-nummer", typer: ["idnr"], tillit: [0.97], visning: "raa", forkrav: { sifre: 11 }, finn: merketRegel(FH, erFhNummer),
};

const NAV_IDENT = reForan(`${FOR}(?:NAV-ident|NAVident|ident)\\s*[:.]?\\s*([A-Z]\\d{6})${ETTER}`, "giud");
const navIdenter: Regelpost = {
  nr: 21, navn: "NAV-ident", typer: ["idnr"], tillit: [0.9], visning: "raa", forkrav: { sifre: 6 },
  finn: merketRegel(NAV_IDENT, (verdi) => /^[A-Z]/.test(verdi)),
};

// --- Vehicles ----------------------------------------------------------------------

const SKILTBOKSTAV = "[A-HJ-NPR-Z]";
const UTELATTE_PAR = new Set("KR NR NO EU PB AS DE FR IT ES FI SE PL".split(" "));
const SKILT = reForan(`${FOR}(${SKILTBOKSTAV}{2})[ \\u00a0]?\\d{5}${ETTER}`);
const kjennemerker: Regelpost = {
  nr: 22, navn: "kjennemerke", typer: ["kjennemerke"], tillit: [0.85], visning: "raa", forkrav: { sifre: 5 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(SKILT, k.raa.tekst)) {
      if (!UTELATTE_PAR.has(m[1])) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const HENGER = reForan(
  `${FOR}(?:[Hh]enger(?:en|e)?|[Tt]ilhenger|[Mm]otorsykkel(?:en)?)(?:\\s*[:(,]\\s*|\\s+)(?:med\\s+)?(?:reg\\.(?:nr\\.?)?\\s*)?((${SKILTBOKSTAV}{2})[ \\u00a0]?\\d{4})${ETTER}`,
  "gud",
);
// Every label of rules 23, 24 and 55 holds one of its rule's words here (with the pattern's flags):
// a block without one is not searched (the rule's precheck). Prose seldom holds any.
const HENGER_ORD = /[Hh]enger|[Mm]otorsykkel/u;
const hengerOgMotorsykkelskilt: Regelpost = {
  nr: 23, navn: "henger eller motorsykkel", typer: ["kjennemerke"], tillit: [0.88], visning: "raa", forkrav: { sifre: 4, tegn: HENGER_ORD },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(HENGER, k.raa.tekst)) {
      if (UTELATTE_PAR.has(m[2]) || m[2] === "NS") continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

const MERKET_SKILT = reForan(
  `${FOR}(?:kjennemerke|reg\\.?\\s?nr\\.?|regnr|registreringsnummer|skiltnummer|skiltnr|bilnr)\\s*[:.]?\\s*(\\p{L}{2}[ \\u00a0]?\\d{4,5}|[\\p{L}\\p{N}]{2,7})${ETTER}`,
  "giud",
);
const SKILT_ORD = /kjennemerke|reg\.?\s?nr|regnr|registreringsnummer|skiltn|bilnr/iu;
const merkedeKjennemerker: Regelpost = {
  nr: 24, navn: "merket kjennemerke", typer: ["kjennemerke"], tillit: [0.92], visning: "raa", forkrav: { sifre: 1, tegn: SKILT_ORD },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(MERKET_SKILT, k.raa.tekst)) {
      const verdi = m[1];
      if (!/^[A-ZÆØÅ0-9 \u00a0]+$/.test(verdi) || !/\d/.test(verdi) || !/[A-ZÆØÅ]/.test(verdi)) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

const VIN_ORD = /understellsn|chassis|vehicle identification number|kjøretøy-id|vin/iu;
const understellsnumre: Regelpost = {
  nr: 55, navn: "understellsnummer", typer: ["idnr"], tillit: [0.95], visning: "raa", forkrav: { sifre: 2, tegn: VIN_ORD },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(VIN_MERKELAPP, t)) {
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
      leggFunn(k, k.raa, type, start, j, tillit);
    }
  },
};
const VIN_MERKELAPP = reForan(
  `${FOR}(?:understellsnummer(?:et)?|understellsnr|chassis nummer|chassisnr|chassis no|vehicle identification number|kjøretøy-id|vin(?:-nummer|nr|no|number|\\s+nummer)?)` +
    "(?:\\s+(?:til|på|for)\\s+[\\p{L}\\p{N}\\-]+)?(?:\\s*\\((?:vin|VIN)\\))?(?:\\s+(?:er|is)\\s*:?|\\s*[:.])?\\s*",
  "giu",
);

// --- Birth dates of the numbers found ---------------------------------------------------

// A number's date pattern is compiled once (the compile costs more than the search),
// and only searched for where its two year digits can end or begin a date: no digit
// after them, and a separator or blank before them (or before a century 19 or 20),
// or "-" after them when the year comes first.
const datomonstre = new Map<string, { aa: string; monster?: RegExp | null }>();
function datomonster(nummer: string, t: string): RegExp | undefined {
  let d = datomonstre.get(nummer);
  if (d === undefined) {
    if (datomonstre.size >= 5000) datomonstre.clear();
    const sifre = fnrNokkel(nummer);
    datomonstre.set(nummer, (d = /^[0-9]{11}$/.test(sifre) ? { aa: sifre.slice(4, 6) } : { aa: "", monster: null }));
  }
  if (d.monster === null || !aarKanStaaIDato(t, d.aa)) return undefined;
  if (d.monster === undefined) d.monster = fodselsdatoMonster(nummer) ?? null;
  return d.monster ?? undefined;
}
const DATOSKILLE = /[./\-\s]/u;
function aarKanStaaIDato(t: string, aa: string): boolean {
  for (let i = t.indexOf(aa); i >= 0; i = t.indexOf(aa, i + 1)) {
    const etter = t.charCodeAt(i + 2);
    if (etter >= 48 && etter <= 57) continue;
    if (etter === 45 || DATOSKILLE.test(t[i - 1] ?? "")) return true;
    const hundre = t.slice(i - 2, i);
    if ((hundre === "19" || hundre === "20") && DATOSKILLE.test(t[i - 3] ?? "")) return true;
  }
  return false;
}

const fodselsdatoerTilFodselsnumrene: Regelpost = {
  nr: 28, navn: "fødselsdatoer til fødselsnumrene", typer: ["date"], tillit: [0.95], visning: "raa", forkrav: { sifre: 2 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    const sett = new Set<string>();
    for (const f of k.funn) if (f.type === "fnr" || f.type === "dnr") sett.add(f.text);
    for (const nummer of sett) {
      const monster = datomonster(nummer, t);
      if (!monster) continue;
      for (const m of treff(monster, t)) {
        const s = m.index;
        const e = s + m[0].length;
        for (const f of k.funn) if (f.type === "date" && f.start < e && s < f.end) f.fødselsdato = true;
        leggFunn(k, k.raa, type, s, e, tillit, { fødselsdato: true });
      }
    }
  },
};

// --- Organisation and account numbers ----------------------------------------------------

const ORGNR = reForan(`${FOR}[89]\\d{2}[ .]?\\d{3}[ .]?\\d{3}${ETTER}`);
const ENK = reForan(`${FOR}(?:ENK|[Ee]nkeltpersonforetak(?:et)?|[Ee]nkeltmannsforetak(?:et)?)${ETTER}`, "u");
const SELSKAP = reForan(`${FOR}(?:AS|ASA|SA|ANS|DA|[Kk]ommune|[Ff]ylkeskommune|[Ee]tat)${ETTER}`, "u");

function linjenRundt(t: string, s: number, e: number): string {
  const a = t.lastIndexOf("\n", s - 1) + 1;
  const b = t.indexOf("\n", e);
  return t.slice(a, b < 0 ? t.length : b);
}

const organisasjonsnumre: Regelpost = {
  nr: 29, navn: "organisasjonsnummer", typer: ["orgnr", "idnr"], tillit: [0.96], visning: "dekodet", forkrav: { sifre: 9 },
  finn(k, { typer: [orgnr, idnr], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(ORGNR, v.tekst)) {
      if (!erOrgnr(m[0])) continue;
      const e = m.index + m[0].length;
      const linje = linjenRundt(v.tekst, m.index, e);
      const type = finnes(ENK, linje) && !finnes(SELSKAP, linje) ? idnr : orgnr;
      leggFunn(k, v, type, m.index, e, tillit);
    }
  },
};

const KID_MERKELAPP =
  "(?:betalingsreferanse \\(KID\\)|referanse \\(KID\\)|kundeidentifikasjon|KID[- ]nr\\.?|KID nummer|KID-nummer|KID ref|\\(KID\\)|KID)" +
  "(?:\\s*\\([^)\\n]{0,25}\\))?(?:\\s+(?:er|is))?\\s*[:.]?\\s*";
const KID_FOR = reForan(`${FOR}${KID_MERKELAPP}$`, "iu");
const KID_ALENE = new RegExp(`^\\s*${KID_MERKELAPP}$`, "iu");
const KID_NEKTET = /(?<!\p{L})(?:uten|ingen|mangler|manglet|glemte)(?!\p{L})|spørsmål om (?:å bruke )?KID|konto\S*\s*\/\s*KID|KID og konto/iu;

/** True when the number at `s` stands where a KID belongs rather than an account number. */
export function iKidSammenheng(t: string, s: number): boolean {
  const linjestart = t.lastIndexOf("\n", s - 1) + 1;
  const foran = t.slice(Math.max(linjestart, s - 48), s);
  if (finnes(KID_FOR, foran)) {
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

const KONTONR = reForan(`${FOR}\\d{4}[ .]?\\d{2}[ .]?\\d{5}${ETTER}`);
const kontonumre: Regelpost = {
  nr: 31, navn: "kontonummer", typer: ["kontonr"], tillit: [0.94], visning: "dekodet", forkrav: { sifre: 11 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(KONTONR, v.tekst)) {
      if (!erKontonr(m[0])) continue;
      if (iKidSammenheng(v.tekst, m.index) && !/^\d{4}\.\d{2}\.\d{5}$/.test(m[0])) continue;
      leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const MERKET_KONTO = reForan(
  `${FOR}(?:bankkontonummer|bankkontonr|bankkonto|kontonummer|kontonr|konto)\\.?(?:\\s+(?:for|til)\\s+[\\p{L}\\p{N}\\-]+)?\\s*(?:[:.]|er(?!\\p{L}))?\\s*` +
    "(\\d{4}[ .\\u00a0]?\\d{2}[ .\\u00a0]?\\d{5})(?![0-9])(?![.,][0-9])",
  "giud",
);
const merkedeKontonumre: Regelpost = {
  nr: 32, navn: "merket kontonummer", typer: ["kontonr"], tillit: [0.94, 0.85], visning: "dekodet", forkrav: { sifre: 11 },
  finn(k, { typer: [type], tillit: [gyldigTillit, ugyldigTillit] }) {
    const v = k.dekodet;
    for (const m of treff(MERKET_KONTO, v.tekst)) {
      const [s, e] = gruppe(m, 1);
      leggFunn(k, v, type, s, e, erKontonr(m[1]) ? gyldigTillit : ugyldigTillit);
    }
  },
};

export const identregler: readonly Regelpost[] = [
  tilslorteEposter, eposter, norskeIbaner, ibaner, grupperteFodselsnumre, fodselsnumreMedAarstall, merkedeFodselsnumre,
  elleveSpredteSifre, svenskePersonnumre, finskeIder, danskeCpr, utenlandskeIderBakMerkelapp, reisedokumenter, dufNumre,
  mrzPassLinje2, mrzIdkortLinje1, mrzIdkortLinje2, mrzLestMaskinelt, hprNumre, fhNumre, navIdenter, kjennemerker,
  hengerOgMotorsykkelskilt, merkedeKjennemerker, fodselsdatoerTilFodselsnumrene, organisasjonsnumre, kontonumre,
  merkedeKontonumre, understellsnumre,
];
