// Secrets: door, alarm and box codes, PINs, passwords, keys and tokens, and
// log-in names. Each labelled rule first checks that its trigger word occurs
// in the block, so text without one costs a single scan.
import type { RaaFunn } from "../funn";
import { gjentatt, leggFunn, re, reForan, type Regelkontekst, type Regelpost, type Utslag } from "./ramme";
import { finnes, treff } from "./ramme";

const B = "[ \\t\\u00a0]"; // a blank inside the line
const ORD = "[\\p{L}\\p{N}-]{1,40}";

export const LÅSORD = reForan(
  "(?<!\\p{L}|\\p{N})(?:(?:inngangs|ytter|hoved|bak|front|kjeller|garasje|terrasse|balkong|hage|gårds|sykkel|søppel|loft)?(?:dør|døra|døren|dører|dørene|port|porten|porter|portene)" +
    "|nøkkelboks(?:en)?|nøkkelskap(?:et)?|(?:sykkel|kjeller|loft)?bod(?:en|a)?|(?:innbrudds)?alarm(?:en)?|garasjen?|(?:hoved)?inngang(?:en)?|(?:trappe)?oppgang(?:en)?" +
    "|hytta|hytten|hytte|anneks(?:et)?|naust(?:et)?|leilighet(?:en)?|huset|kjeller(?:en)?|loft(?:et)?|(?:vaske|sykkel|søppel)rom(?:met)?|heis(?:en)?|skap(?:et)?|safen?" +
    "|(?:kode)?lås(?:en)?|bom(?:men)?|postkassa|postkassen|wifi|wi-fi|(?:bank|visa|kreditt|debet|betalings|sim)-?kort(?:et)?|kortet|telefonen|mobilen|ipad(?:en)?|skjermlås(?:en)?" +
    "|door|gate|key box|lock box|garage|entrance|apartment|cabin)(?!\\p{L}|\\p{N})",
  "iu",
);

const KODEMERKE =
  "(?:(?:port|dør|ytterdør|inngangsdør|alarm|garasje|inngangs|adgangs|tilgangs|nøkkelboks|nøkkelskap|nøkkel|sykkelbod|bod|kodelås|låse|lås|safe|hytte|ipad|telefon|mobil|wifi|wi-fi|skjermlås)-?koden?" +
  "|(?:pin|puk)(?:[ -]?(?:koden|kode|code))?|nøkkelboks(?:en)?|kodelås(?:en)?|skjermlås(?:en)?|koden?|code" +
  "|(?:door|gate|entry|access|alarm|garage)[ -]?code|(?:lock|key)[ -]?box(?:[ -]?code)?)";
const EIER = "(?:min|mitt|din|ditt|hans|hennes|vår|vårt|deres|my|your)";

const IKKE_HEMMELIG = re(
  "%|(?<!\\p{L}|\\p{N})(?:kr(?!\\p{L})|zip(?!\\p{L})|e\\.g\\.|f\\.eks|rabatt|nettbutikk|kassa|kassen|påmelding|kupong|tilbud|kampanje|promo|voucher|coupon|discount|gavekort|feilkode|hs-kode|tollkode|postkode|postal|kahoot|installatør|engangskode|sms-kode|bekreftelseskode|verifiseringskode" +
    "|eksempel|for example|typisk|svake? passord|dårlige? passord|mest brukte|vanligste|knekkes|weak password|most common" +
    "|standard|fabrikk|forhåndsinnstilt|ved levering|første gang|tilbakestill|default|factory|reset)",
  "iu",
);
const EKSEMPELORD = reForan(
  "(?<!\\p{L}|\\p{N})(?:e\\.g\\.|f\\.eks|eksempel|for example|typisk|svake? passord|dårlige? passord|mest brukte|vanligste|knekkes|weak password|most common)",
  "iu",
);

/** Start and end of the line around a position; looks no further than a window either way. */
function linjeRundt(tekst: string, s: number, e: number, vindu = 400): [number, number] {
  const fra = Math.max(0, s - vindu);
  const ls = tekst.lastIndexOf("\n", s - 1);
  const le = tekst.indexOf("\n", e);
  const slutt = Math.min(tekst.length, e + vindu);
  return [ls >= fra ? ls + 1 : fra, le >= 0 && le <= slutt ? le : slutt];
}

/** The sentence around a value, within its line. */
export function setningRundt(tekst: string, s: number, e: number): string {
  const [ls, le] = linjeRundt(tekst, s, e);
  let start = ls;
  for (const m of tekst.slice(ls, s).matchAll(/[.!?][ \t\u00a0]+(?=\p{Lu})/gu)) start = ls + m.index + m[0].length;
  const etter = tekst.slice(e, le);
  const slutt = /[.!?](?=[ \t\u00a0]+\p{Lu}|[ \t\u00a0]*$)/u.exec(etter);
  return tekst.slice(start, slutt ? e + slutt.index + 1 : le);
}

const ikkeHemmelig = (tekst: string, s: number, e: number) => IKKE_HEMMELIG.test(setningRundt(tekst, s, e));

/** Short, a year, one digit repeated, ending in 00, or a run of digits up or down. */
export function erSvakKode(kode: string): boolean {
  const k = kode.replace(/#$/, "");
  return (
    k.length < 4 || /^(?:19|20)\d{2}$/.test(k) || /^(\d)\1*$/.test(k) || k.endsWith("00") ||
    (/^\d+$/.test(k) && ("01234567890".includes(k) || "09876543210".includes(k)))
  );
}

/** One word of a letter and lower-case letters, at most 14, after cutting quotes and brackets. */
export function erOrdlik(verdi: string): boolean {
  const v = verdi.replace(/^["'«»“”‘’([{]+/u, "").replace(/["'«»“”‘’)\]}.,;:!?]+$/u, "");
  return v.length <= 14 && /^\p{L}\p{Ll}*$/u.test(v);
}

const GENERISKE = new Set(["admin", "administrator", "bruker", "gjest", "guest", "test", "root", "user", "demo", "fornavn.etternavn", "navn.etternavn", "firstname.lastname"]);
const erGenerisk = (navn: string) => GENERISKE.has(navn.toLowerCase());

/** Leading quotes off; trailing punctuation, brackets and quotes off, but an «!» the value ends in (Sommer2024!) stays. */
function renVerdi(verdi: string): [number, string] {
  // Quotes and Markdown's code span (`Fjellvann88`) are no part of the value, nor emphasis around it (**Fjellvann88**).
  let foran = /^["'«»“”‘’`]+/u.exec(verdi)?.[0].length ?? 0;
  let v = verdi.slice(foran).replace(/["'«»“”‘’`)\]}.,;:?]+$/u, "");
  const uthevet = /^([*_~]{1,3})([^*_~](?:.*[^*_~])?)\1$/u.exec(v);
  if (uthevet) {
    foran += uthevet[1].length;
    v = uthevet[2].replace(/[.,;:?]+$/u, "");
  }
  return [foran, v];
}

// --- Codes ------------------------------------------------------------------------------

const SIFRE = "(\\d{3,8}#?)(?!\\d)(?![ \\t.,]\\d)";
const KODE_ETTER_MERKE = reForan(
  `(?<!\\p{L}|\\p{N})(${KODEMERKE})(?!\\p{L}|\\p{N})(?:${B}+${EIER})?(?:${B}+(?:til|for|på|to|i)(?:${B}+the)?${gjentatt(`${B}+${ORD}`, 1, 4)}|${B}+${ORD}(?=${B}*[:=]))?` +
    `(?:${B}*\\([^)\\n]{0,25}\\))?(?:${B}+(?:fra|ved|etter)${gjentatt(`${B}+${ORD}`, 1, 3)})?` +
    `(?:${B}+(?:er|blir|ble|var|is|was)(?:${B}+(?:fortsatt|nå|fremdeles|også|now|still))?(?:${B}*:${B}*|${B}+)|${B}*[:=]${B}*|${B}*[-–]${B}*|${B}+)${SIFRE}`,
  "giud",
);
const KODE_FØR_MERKE = reForan(
  `(?<![\\d.,:/-])(\\d{3,8})${B}+(?:er|var|blir|is)${B}+(?:(?:den|også|the)${B}+)?(?:(?:nye|new)${B}+)?` +
    "((?:port|dør|alarm|garasje|inngangs|adgangs|nøkkelboks|nøkkel|sykkelbod|bod|kodelås|safe|hytte|wifi)-?koden|pin-?koden|koden|(?:door|gate|entry|alarm|garage)[ -]code|code)(?!\\p{L}|\\p{N})",
  "giud",
);
// A code before «#» or after «tast»: two searches, as the web view compiles no look-behind in an
// alternation. Where both find a code it is the same one, on the same line.
export const KODE_MED_TAST = [
  reForan("(?<![\\d.,:/-])(\\d{3,8})#(?!\\d)", "giud"),
  reForan(`(?<!\\p{L}|\\p{N})(?:tast|taste|taster)(?:${B}+inn)?(?:${B}+koden)?${B}+(\\d{3,8})(?!\\d)`, "giud"),
];
const KODELISTE = reForan(`(?<!\\p{L}|\\p{N})(?:kodene|koder|codes)${B}*:([^\\n]{0,200})`, "giud");
const KODE_TRIGGER = /kode|code|pin|puk|box|tast|\d#/iu;

const LÅSORD_ALLE = reForan(LÅSORD.source, "giu");

/** Index of the first element of a sorted list that is at least x. */
function førsteMinst(liste: number[], x: number): number {
  let lo = 0, hi = liste.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (liste[mid] < x) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/** Whether the line around a position holds a lock word; the text is scanned once, on the first question. */
function låsordOppslag(tekst: string): (pos: number) => boolean {
  let linjeskift: number[] | undefined;
  let låsord: number[] = [];
  return (pos) => {
    if (!linjeskift) {
      linjeskift = [];
      for (let i = tekst.indexOf("\n"); i >= 0; i = tekst.indexOf("\n", i + 1)) linjeskift.push(i);
      låsord = treff(LÅSORD_ALLE, tekst).map((m) => m.index);
    }
    const n = førsteMinst(linjeskift, pos);
    const start = n > 0 ? linjeskift[n - 1] + 1 : 0;
    const slutt = n < linjeskift.length ? linjeskift[n] : tekst.length;
    const i = førsteMinst(låsord, start);
    return i < låsord.length && låsord[i] < slutt;
  };
}

/** Codes for doors, alarms, boxes and cards in a text: secret 0.9, weak codes behind a label. */
export function koderIText(tekst: string, streng = false): RaaFunn[] {
  const ut: RaaFunn[] = [];
  if (!KODE_TRIGGER.test(tekst)) return ut;
  const låsPåLinja = låsordOppslag(tekst);
  const sett = new Set<number>();
  const legg = (s: number, verdi: string, merke: string | undefined) => {
    const e = s + verdi.length;
    if (sett.has(s)) return;
    if (!streng && merke !== undefined && /^(?:koden?|code)$/iu.test(merke) && !låsPåLinja(s)) return;
    if (ikkeHemmelig(tekst, s, e)) return;
    sett.add(s);
    const f: RaaFunn = { type: "secret", text: verdi, start: s, end: e, confidence: 0.9, source: "regel" };
    if (erSvakKode(verdi)) f.bakMerkelapp = true;
    ut.push(f);
  };
  for (const m of treff(KODE_ETTER_MERKE, tekst)) legg(m.indices![2][0], m[2], m[1]);
  for (const m of treff(KODE_FØR_MERKE, tekst)) legg(m.index, m[1], /^(?:koden|code)$/iu.test(m[2]) ? "kode" : m[2]);
  for (const monster of KODE_MED_TAST) {
    for (const m of treff(monster, tekst)) if (låsPåLinja(m.index)) legg(m.indices![1][0], m[1], undefined);
  }
  for (const m of treff(KODELISTE, tekst)) {
    const fra = m.indices![1][0];
    const indre = re(`${LÅSORD.source}${B}*:?${B}*(\\d{3,8})(?!\\d)`, "giud");
    for (const k of m[1].matchAll(indre)) legg(fra + k.indices![1][0], k[1], undefined);
  }
  return ut.sort((a, b) => a.start - b.start);
}

const koderTilDorerOgKort: Regelpost = {
  nr: 53, navn: "koder til dører, alarmer og kort", typer: ["secret"], tillit: [0.9], visning: "raa", forkrav: { sifre: 3 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const f of koderIText(k.raa.tekst)) leggFunn(k, k.raa, type, f.start, f.end, tillit, f.bakMerkelapp ? { bakMerkelapp: true } : undefined);
  },
};

const NØKKELBOKS = re(
  `(?:(?<!\\p{L}|\\p{N})[Kk](?:ode|ODE)(?:n|N)?${B}+(?:til|TIL)${B}+)?(?<!\\p{L}|\\p{N})(?:Nøkkelboks|nøkkelboks|NØKKELBOKS)(?:en|kode|koden)?` +
    `(?:${B}+(?:til|hos|for|på))?(?:${B}+(\\p{Lu}\\p{Ll}+))?${B}*(?::|=|er|har kode|har koden|koden|kode)${B}*(\\d{3,8})(?!\\d)`,
  "gud",
);
const koderTilNokkelbokser: Regelpost = {
  nr: 44, navn: "kode til nøkkelboks", typer: ["secret", "person"], tillit: [0.9, 0.8], visning: "raa", forkrav: { sifre: 3 },
  finn(k, { typer: [hemmelig, person], tillit: [kodetillit, navnetillit] }) {
    const t = k.raa.tekst;
    if (!/nøkkelboks/iu.test(t)) return;
    for (const m of treff(NØKKELBOKS, t)) {
      if (m[1] !== undefined) {
        const [s, e] = m.indices![1];
        leggFunn(k, k.raa, person, s, e, navnetillit);
      }
      const [s, e] = m.indices![2];
      if (ikkeHemmelig(t, s, e)) continue;
      leggFunn(k, k.raa, hemmelig, s, e, kodetillit, erSvakKode(m[2]) ? { bakMerkelapp: true } : undefined);
    }
  },
};

// --- Keys and tokens -------------------------------------------------------------------

const TEGN = "A-Za-z0-9+/=_-";
const NØKKELPREFIKS = "(?:sk|rk|pk)_(?:live|test)_|AKIA|ASIA|gh[pousr]_|github_pat_|glpat-|xox[bp]-|AIza";
const KJENT_NØKKEL = reForan(`(?<![${TEGN}])(?:${NØKKELPREFIKS})[${TEGN}]{12,}(?![${TEGN}])`, "g");
const JWT = reForan(`(?<![.${TEGN}])eyJ[A-Za-z0-9_-]{8,}\\.[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]{4,}`, "g");
const NØKKELMERKE = reForan(
  `(?<!\\p{L}|\\p{N})(?:passord|api[ _-]?(?:key|nøkkel)|(?:access|secret|client|private)[ _-]?(?:key|secret|token)|auth[ _-]?token|tilgangsnøkkel|tilgangstoken|token)${B}*[:=]${B}*(\\S{6,})`,
  "giud",
);
const BEARER = reForan(`(?<!\\p{L}|\\p{N})bearer${B}+([A-Za-z0-9._~+/-]{16,}=*)(?![A-Za-z0-9._~+/=-])`, "giud");

// Each of the rule's searches needs a key prefix, "eyJ" or a label word: with the labels' flags the
// prefixes are asked case-insensitively too, which only lets more blocks through (the rule's precheck).
const HAR_NØKKEL = new RegExp(`${NØKKELPREFIKS}|eyJ|passord|key|nøkkel|secret|token|bearer`, "iu");
const noklerOgTokener: Regelpost = {
  nr: 48, navn: "nøkler og tokener", typer: ["secret"], tillit: [0.95], visning: "raa", forkrav: { tegn: HAR_NØKKEL },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(KJENT_NØKKEL, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    if (t.includes("eyJ")) for (const m of treff(JWT, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    if (!/passord|key|nøkkel|secret|token|bearer/iu.test(t)) return;
    for (const m of treff(NØKKELMERKE, t)) {
      const foran = /^["'«»“”‘’]+/u.exec(m[1])?.[0].length ?? 0;
      const s = m.indices![1][0] + foran;
      const v = m[1].slice(foran).replace(/["'«»“”‘’,;]+$/u, "");
      if (v.length < 6 || erLengdekrav(t, s + v.length)) continue;
      leggFunn(k, k.raa, type, s, s + v.length, tillit, erOrdlik(v) ? { bakMerkelapp: true } : undefined);
    }
    for (const m of treff(BEARER, t)) {
      const [s, e] = m.indices![1];
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

// --- Passwords --------------------------------------------------------------------------

type Skille = "kolon" | "verb" | "strek" | "blank";
const PASSORDMERKE =
  `(?:(?:nye|nytt|ny|midlertidige?)${B}+)?(?<prefiks>wi-fi-|e-post-|\\p{L}{2,24}-?)?(?:passord(?:et)?|kodeord(?:et)?|nettverksnøkkel(?:en)?|wpa-?nøkkel(?:en)?|wi-?fi-koden?|lösenord(?:et)?|losenord|adgangskoden?|passwort|kennwort)` +
  `|koden?${B}+(?:til|for|på)${B}+(?:wifi|wi-fi|nettet|ruteren|nettverket)` +
  `|(?:(?:the|my|your|our)${B}+)?(?:(?:wifi|wi-fi|router|network|guest|new)${B}+)?(?:password|passcode|pwd|pw)`;
// Markdown's emphasis may close around the label (**Passord:** or *Passordet* er).
const UTHEVING = "(?:[*_]{1,3})?";
const PASSORD = reForan(
  `(?<!\\p{L}|\\p{N})(?:${PASSORDMERKE})(?!\\p{L}|\\p{N})${UTHEVING}(?:${B}+${EIER})?(?:${B}+(?:til|for|på|to)(?:${B}+the)?(?:${B}+${ORD}){1,3}|${B}+${ORD}(?=${B}*[:=]))?(?:${B}*\\([^)\\n]{0,20}\\))?` +
    `(?:(?<kolon>${B}*[:=]${UTHEVING}${B}*)|(?<verb>${B}+(?:(?:er|is|blir|ble|var|was)(?:${B}+(?:nå|fortsatt|fremdeles|også|now|still))?(?:${B}+(?:endret|byttet|satt|changed)${B}+(?:til|to))?|(?:endret|byttet|satt)${B}+til)(?:${B}*:${B}*|${B}+))|(?<strek>${B}+[-–]${B}+)|(?<blank>${B}+))` +
    "(?<verdi>[^\\s,;()]{4,40})",
  "giud",
);

const ETTER_BLANK_OK = /^["'»”’`*_]*(?:[ \t\u00a0]*(?:$|\n|[/,;)(|])|[ \t\u00a0]+(?:og|eller|and|or)(?!\p{L}|\p{N})|[.!?](?:[ \t\u00a0]+\p{Lu}|[ \t\u00a0]*(?:$|\n)))/u;

/** The value is followed by a unit (tegn, siffer, dager): a length or age rule, not a password. */
function erLengdekrav(tekst: string, e: number): boolean {
  return /^\S{0,10}[ \t\u00a0]+(?:tegn|siffer|characters|chars|dager|days)(?!\p{L})/iu.test(tekst.slice(e, e + 40));
}

/** Whether a value behind a password label reads as a password. */
export function erPassordVerdi(tekst: string, s: number, verdi: string, skille: Skille): boolean {
  // A closing «!» alone makes no word a password (Passordet er byttet!).
  if (verdi.length < 4 || !/[\d!#$%&*+?@]/u.test(verdi.replace(/!+$/u, ""))) return false;
  if (/^\d+$/.test(verdi)) {
    if (skille !== "kolon" && skille !== "verb") return false;
    if (verdi.length > 12) return false;
  } else if (!/\p{L}/u.test(verdi)) return false;
  if (/^\d+-\d+$/.test(verdi) || verdi.endsWith("%") || /^\d+\+$/.test(verdi) || /^\d+\p{L}{0,3}-\p{Ll}+$/u.test(verdi)) return false;
  const e = s + verdi.length;
  if (erLengdekrav(tekst, e)) return false;
  if (finnes(EKSEMPELORD, setningRundt(tekst, s, e))) return false;
  if (skille === "blank" && !ETTER_BLANK_OK.test(tekst.slice(e, e + 12))) return false;
  return true;
}

/** A password behind a label, with the one type and confidence of the rule's record. */
function leggPassord(k: Regelkontekst, { typer: [type], tillit: [tillit] }: Utslag, s0: number, rå: string, skille: Skille, flaggOgsåForSifre = true) {
  const [foran, verdi] = renVerdi(rå);
  const s = s0 + foran;
  if (!erPassordVerdi(k.raa.tekst, s, verdi, skille)) return;
  const svak = erOrdlik(verdi) || (flaggOgsåForSifre && /^\d+$/.test(verdi));
  leggFunn(k, k.raa, type, s, s + verdi.length, tillit, svak ? { bakMerkelapp: true } : undefined);
}

const PASSORD_TRIGGER = /passord|kodeord|nøkkel|kode|lösenord|losenord|passwort|kennwort|pass|pwd|pw/iu;
const merkedePassord: Regelpost = {
  nr: 49, navn: "passord", typer: ["secret"], tillit: [0.9], visning: "raa",
  finn(k, r) {
    const t = k.raa.tekst;
    if (!PASSORD_TRIGGER.test(t)) return;
    for (const m of treff(PASSORD, t)) {
      const g = m.groups!;
      if (g.prefiks && /^(?:standard|fabrikk|default|eksempel)/iu.test(g.prefiks)) continue;
      const skille: Skille = g.kolon !== undefined ? "kolon" : g.verb !== undefined ? "verb" : g.strek !== undefined ? "strek" : "blank";
      leggPassord(k, r, m.indices!.groups!.verdi[0], g.verdi, skille);
    }
  },
};

const ENDRET = reForan(
  `(?<!\\p{L}|\\p{N})(?:endret|endre|byttet|bytte|satt|sette|oppdatert|oppdatere|changed|change|set)(?:${B}+\\p{L}{1,30})?${B}+(?:passordet|passord|password)${B}+(?:til|to)${B}+([^\\s,;()]{4,40})`,
  "giud",
);
const endredePassord: Regelpost = {
  nr: 50, navn: "endret passord", typer: ["secret"], tillit: [0.9], visning: "raa",
  finn(k, r) {
    const t = k.raa.tekst;
    if (!/passord|password/iu.test(t)) return;
    for (const m of treff(ENDRET, t)) leggPassord(k, r, m.indices![1][0], m[1], "kolon", false);
  },
};

const BRUKER_OG_PASS = re(`(?<!\\p{L}|\\p{N})(?:username|user|login|brukernavn|bruker)${B}*[:=][^\\n]{0,60}?(?<!\\p{L}|\\p{N})pass${B}*[:=]${B}*(\\S{4,40})`, "giud");
const brukerOgPassPaEnLinje: Regelpost = {
  nr: 51, navn: "bruker og pass på én linje", typer: ["secret"], tillit: [0.9], visning: "raa",
  finn(k, r) {
    const t = k.raa.tekst;
    if (!/pass/iu.test(t)) return;
    for (const m of treff(BRUKER_OG_PASS, t)) leggPassord(k, r, m.indices![1][0], m[1], "kolon", false);
  },
};

const PAR = reForan(
  `(?<!\\p{L}|\\p{N})(?:brukernavn|brukarnamn|bruker|brukar|username|user|login)${B}*(?:/|&|\\+|${B}(?:og|and)${B})${B}*(?:passord|password|pwd|pw|pass)${B}*[:=]${B}*` +
    `([^\\s/,;|]{2,40})${B}*(?:[/,;|]|${B}(?:og|and)${B})${B}*([^\\s,;|]{3,40})`,
  "giud",
);
const brukernavnOgPassordIPar: Regelpost = {
  nr: 52, navn: "brukernavn og passord i par", typer: ["idnr", "secret"], tillit: [0.9], visning: "raa",
  finn(k, { typer: [brukernavn, passord], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!/pass|pw/iu.test(t)) return;
    for (const m of treff(PAR, t)) {
      const [us, ue] = m.indices![1];
      if (!erGenerisk(m[1]) && /\p{L}/u.test(m[1])) leggFunn(k, k.raa, brukernavn, us, ue, tillit);
      const [foran, pw] = renVerdi(m[2]);
      if (pw.length < 3) continue;
      const s = m.indices![2][0] + foran;
      const svak = erOrdlik(pw) || /^\d+$/.test(pw);
      leggFunn(k, k.raa, passord, s, s + pw.length, tillit, svak ? { bakMerkelapp: true } : undefined);
    }
  },
};

// --- User names ---------------------------------------------------------------------------

const BRUKERMERKE =
  "brukernavn(?:et)?|brukarnamn(?:et)?|bruker-id|brukar-id|bruker|brukar|username|user[ \\t]name|user[ \\t]id|user|login|innlogging|påloggingsnavn|pålogging|skype|snapchat|snap|instagram|insta|tiktok|discord|telegram|twitter";
const BRUKERNAVN = reForan(
  `(?<!\\p{L}|\\p{N})(?:${BRUKERMERKE})(?!\\p{L}|\\p{N})(?:${B}+(?:mitt|ditt|hans|hennes|vårt|deres))?(?:${B}+(?:i|til|for|på|hos)${B}+${ORD}|${B}+${ORD}(?=${B}*[:=]))?(?:${B}*\\([^)\\n]{0,20}\\))?` +
    `(?:${B}*[:=]${B}*|${B}+(?:er|is)(?:${B}*:${B}*|${B}+)|${B}+[-–]${B}+|${B}+)@?([\\p{L}\\p{N}][\\p{L}\\p{N}._-]{2,40})`,
  "giud",
);
const LOVLIG_ORD_ETTER = /^(?:og|eller|and|or|passord|password|pw|pwd|pass)$/u;
const BRUKER_TRIGGER = /bruk|user|login|logging|skype|snap|insta|tiktok|discord|telegram|twitter/iu;

const merkedeBrukernavn: Regelpost = {
  nr: 54, navn: "merkede brukernavn", typer: ["idnr"], tillit: [0.9], visning: "raa",
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!BRUKER_TRIGGER.test(t)) return;
    for (const m of treff(BRUKERNAVN, t)) {
      const [s, e0] = m.indices![1];
      const navn = m[1].replace(/[._-]+$/u, "");
      if (navn.length < 3 || erGenerisk(navn) || !/\p{L}/u.test(navn) || !/[\p{N}._]/u.test(navn)) continue;
      const etter = t.slice(e0, e0 + 60);
      if (/^[\p{L}\p{N}._-]*@/u.test(etter)) continue;
      const ord = /^[ \t\u00a0]+(\p{Ll}+)/u.exec(etter);
      if (ord && !LOVLIG_ORD_ETTER.test(ord[1])) continue;
      leggFunn(k, k.raa, type, s, s + navn.length, tillit);
    }
  },
};

// --- Credentials in an address ---------------------------------------------------------------

const URL_MED_PASSORD = reForan("(?<![A-Za-z0-9+.-])[A-Za-z][A-Za-z0-9+.-]*://[^\\s/@:]+:[^\\s/@]+@\\S*", "g");
const innloggingIAdresser: Regelpost = {
  nr: 62, navn: "innlogging i en nettadresse", typer: ["secret"], tillit: [0.97], visning: "raa",
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!t.includes("://")) return;
    for (const m of treff(URL_MED_PASSORD, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
  },
};

export const hemmelighetsregler: readonly Regelpost[] = [
  koderTilNokkelbokser, noklerOgTokener, merkedePassord, endredePassord, brukerOgPassPaEnLinje, brukernavnOgPassordIPar,
  koderTilDorerOgKort, merkedeBrukernavn, innloggingIAdresser,
];
