// A «Rett» message read without any model: label names, file names, numbers,
// negations and whole-folder phrases; a plain message becomes one correction or
// one swap, an unclear one says why, and the model's corrections are checked
// against what the message says. Everything here is pure and total: any text
// gives an answer.
import { erKanoniskMerke, merkelappnokkel } from "../documents/merkelapper";
import { STOTTEDE_ENDELSER } from "../grunn/filtyper";

/** A label written freely, normalised: the label machinery's own key, so the list and the message agree. */
export const normaliserMerke = merkelappnokkel;
export const merkeMedKlammer = (tekst: string): string => `[${normaliserMerke(tekst)}]`;

export type Finnes = (merke: string) => boolean;

export interface Beskjedlesning {
  nummererte: string[];
  løse: string[];
  /** 0: every occurrence; null: the message names no number. */
  nr: number | null;
  filHint?: string;
  nekter: boolean;
  heleMappen?: true;
}

export interface Rettelse {
  merke: string;
  nr: number;
  til: string;
  filHint?: string;
  heleMappen?: true;
}

export interface Modellhandling {
  merke: string;
  nr: number;
  til: string;
}

// ---------------------------------------------------------------------------
// Words and phrases

const bokstavelig = (s: string): string => s.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&");
// A space in a phrase stands for any run of white space.
const esc = (s: string): string => bokstavelig(s).replace(/ /g, "\\s+");
const alt = (ord: readonly string[]): string => [...ord].sort((a, b) => b.length - a.length).map(esc).join("|");
// ASCII word bounds, and bounds against any letter or digit.
const A0 = "(?<![A-Za-z0-9_])";
const A1 = "(?![A-Za-z0-9_])";
const U0 = "(?<!\\p{L}|\\p{N}|[_])";
const U1 = "(?!\\p{L}|\\p{N}|[_])";
const ord = (liste: readonly string[], flagg = "iu") => new RegExp(`${A0}(?:${alt(liste)})${A1}`, flagg);
const uord = (liste: readonly string[], flagg = "iu") => new RegExp(`${U0}(?:${alt(liste)})${U1}`, flagg);

const ORDENSTALL: Record<string, number> = {
  første: 1, forste: 1, fyrste: 1, andre: 2, annen: 2, tredje: 3, fjerde: 4, femte: 5, sjette: 6,
  sjuende: 7, syvende: 7, sjuande: 7, åttende: 8, attende: 8, åttande: 8, attande: 8, niende: 9, niande: 9, tiende: 10, tiande: 10,
};
const ORDENSORD = alt(Object.keys(ORDENSTALL));
const ORDENS = new RegExp(`${U0}(?:${ORDENSORD})${U1}`, "giu");
const ORDENS_EN = new RegExp(`${U0}(?:${ORDENSORD})${U1}`, "iu");

const LØSE_ORD = [
  "by", "sted", "bynavn", "kommune", "alder", "år", "adresse", "person", "navn", "yrke", "stilling", "rolle", "relasjon", "helse",
  "diagnose", "dato", "telefon", "tlf", "mobil", "e-post", "epost", "saksnummer", "saksnr", "kontonummer", "kontonr", "iban",
  "org.nr", "orgnr", "postnummer", "postnr", "fødselsnummer", "fnr", "d-nummer", "firma", "firmanavn", "bedrift", "virksomhet",
  "arbeidsgiver", "arbeidsplass", "hemmelighet", "passord",
];
const LØSE_KJERNE = `${A0}(${alt(LØSE_ORD)})${A1}(?![ _.\\-]*\\d)`;
const LØSE = new RegExp(LØSE_KJERNE, "giu");
const LØSE_EN = new RegExp(LØSE_KJERNE, "iu");

const ENDELSER = STOTTEDE_ENDELSER;
const FILFØR = "(?<!\\p{L}|\\p{N}|[_.\\-])";
const FILETTER = "(?!\\p{L}|\\p{N}|[_])";
const FILORD = new RegExp(`${FILFØR}[\\p{L}\\p{N}_.\\-]+\\.(?:${alt(ENDELSER)})${FILETTER}`, "giu");
const PDFORD = ord(["pdf", "pdfen", "pdf-en"]);

const IKKE = ord(["ikke", "ikkje"]);
const NR = /(?<!\p{L}|[.\-])(?:nr\.?|nummer)\s*(\d+)/giu;
const GANG = new RegExp(`(?<!\\p{N})(\\d+)\\.\\s*(?:bruk|gang|forekomst)${A1}`, "giu");
const ETTER_MERKE_NR = new RegExp(`^\\]?\\s*(?:(?:nr\\.?|nummer)\\s*(\\d+)|(\\d+)\\.\\s*(?:bruk|gang|forekomst)${A1})`, "iu");
const SIDE = new RegExp(`${A0}(?:side|sida|s\\.|avsnitt|linje|punkt|tabell|kapittel)\\s*\\d+`, "giu");
const NEKTET_ORD = new RegExp(
  `${A0}(?:ikke|ikkje)${A1}\\s*(?:(?:ein|eit|en|et|ei|noe|noen)${A1}\\s*)?[\\p{L}\\p{N}_][\\p{L}\\p{N}_.\\-]*`, "giu",
);
const HELE_ORD = ["alle filene", "alle dokumentene", "hele mappen"];
const HELE = ord(HELE_ORD);
const HELE_ALLE = ord(HELE_ORD, "giu");
/** Whether the text names every file: «alle filene», «alle dokumentene», «hele mappen» (negated or not). */
export const nevnerAlleFiler = (tekst: string): boolean => HELE.test(tekst);
const IKKE_HELE = new RegExp(`${A0}(?:ikke|ikkje)\\s+(?:i\\s+)?(?:${alt(HELE_ORD)})${A1}`, "iu");
const ANDRE = new RegExp(
  `${A0}(?:resten|(?:alle\\s+)?dei?\\s+(?:(?:to|tre|fire|fem|\\d+)\\s+)?andre|alle\\s+andre)${A1}`, "giu",
);
const ALLE = ord(["alle"]);
const BRAKETT = /\[(\p{L}[\p{L}\p{N}_.\-/ ]*)\]/gu;
const OMTALE = /(?<![A-Za-zÆØÅæøå0-9_])([A-Za-zÆØÅæøå]+(?:[.\-][A-Za-zÆØÅæøå]+)*)([ _\-]*)(\d+)/gu;
const NR_ORD = /^(?:nr|nummer)$/iu;

const LENKE = new RegExp(`${A0}(?:er|var|blir|skal|være|egentlig|samme|med|til|mot|som)${A1}|=|→|->`, "iu");
const SAMME = ord(["samme"]);
const BYTTEFRASER = [
  "bytt om", "bytte om", "bytter om", "byttes om", "byttet om", "ombyttet", "forbyttet", "forvekslet", "forveksla",
  "bytte plass", "bytter plass", "byttet plass",
];
const BYTTEORD = ord([...BYTTEFRASER, "bytt plass", "omvendt", "vice versa"]);
const OMVENDT = ord(["omvendt", "vice versa"]);
const NEKTET_BYTTE = new RegExp(`${A0}(?:ikke|ikkje)\\s+(?:omvendt|vice\\s+versa)${A1}`, "giu");
const UTVEKSLING = ord(["bytt", "bytte", "bytter", "byttes"]);
const OG_ELLER = /(?<![A-Za-z0-9_])og(?![A-Za-z0-9_])|&/iu;
const BARE_OG = /^[\s[\]]*(?:og|&)[\s[\]]*$/iu;
const TIL = ord(["til"]);
const UREN = ord(["og", "samt", "ikke", "ikkje"]);

const UNNTAKSORD = ["unntatt", "untatt", "unntak", "unntaket", "bortsett fra", "bortsett frå", "utenom", "utanom", "unnateke", "foruten"];
const UNNTAK = uord(UNNTAKSORD);
const UTVIDET_KJERNE =
  `(?:${alt(UNNTAKSORD)})|(?:ikke|ikkje)\\s+(?:(?:den|det)\\s+)?(?:(?:${ORDENSORD})|(?:nr\\.?|nummer)\\s*\\d+)`;
const UTVIDET_UNNTAK = new RegExp(`${U0}(?:${UTVIDET_KJERNE})${U1}`, "iu");
const KONTRAST = new RegExp(`${U0}(?:${UTVIDET_KJERNE}|men(?!\\s+(?:bare|kun)${U1}))${U1}`, "iu");

const POSISJON = new RegExp(
  [
    `${U0}(?:${ORDENSORD})${U1}`,
    `(?<!\\p{L}|[.\\-])(?:nr\\.?|nummer)\\s*\\d+`,
    `(?<!\\p{N})\\d+\\.\\s*(?:bruk|gang|forekomst)${A1}`,
    `${A0}(?:side|sida|s\\.|avsnitt|linje|punkt|tabell|kapittel)\\s*\\d+`,
    `${A0}(?:på|i)${U1}\\s+\\p{L}[\\p{L}\\p{N}_.\\-]*\\s+\\d+`,
  ].join("|"),
  "giu",
);
const PEKER = new RegExp(`^[\\s\\]]*(?:til|med|mot)${A1}`, "iu");
const FØR_BYTTE = new RegExp(`${A0}(?:bytt|bytte|bytter|byttes)(?:\\s+om)?(?:\\s+på)?[\\s[]*$`, "iu");
const ETTER_BYTTE = new RegExp(
  `^[\\s\\]]*(?:er|har|ble|blitt|skal|må|også)\\s+(?:${alt(BYTTEFRASER)})(?!\\p{L}|\\p{N})`, "iu",
);

// ---------------------------------------------------------------------------
// Small readers

/** A number as written, or null when it is too long to be an occurrence. */
function tall(siffer: string): number | null {
  const n = Number(siffer);
  return Number.isSafeInteger(n) ? n : null;
}

function ordenstall(ord: string): number {
  return ORDENSTALL[ord.toLowerCase()] ?? ORDENSTALL[ord.normalize("NFC").toLowerCase()] ?? 0;
}

/** The numbers the text mentions: ordinal words, then «nr N», then «N. gang»; repeats kept. */
export function nevnteNumre(tekst: string): number[] {
  const ut: number[] = [];
  for (const m of tekst.matchAll(ORDENS)) ut.push(ordenstall(m[0]));
  for (const m of tekst.matchAll(NR)) {
    const n = tall(m[1]);
    if (n !== null) ut.push(n);
  }
  for (const m of tekst.matchAll(GANG)) {
    const n = tall(m[1]);
    if (n !== null) ut.push(n);
  }
  return ut;
}

const utenAndre = (tekst: string): string => tekst.replace(ANDRE, " ");

interface Omtale {
  merke: string;
  start: number;
  slutt: number;
}

/** The numbered-label mentions of a text in order ("Person 2", "e-post 1", "[PERSON_2]"'s inside). */
function omtaler(tekst: string): Omtale[] {
  const ut: Omtale[] = [];
  for (const m of tekst.matchAll(OMTALE)) {
    if (NR_ORD.test(m[1])) continue;
    // Digits right after the word («Person2») only for a label name: «A4» or «kl14» is no label.
    if (m[2] === "" && !erKanoniskMerke(normaliserMerke(m[1]))) continue;
    ut.push({ merke: normaliserMerke(`${m[1]} ${m[3]}`), start: m.index, slutt: m.index + m[0].length });
  }
  return ut;
}

/** The clauses of a message: split at commas, semicolons, line breaks, «og», «samt» and a full stop before a capital. */
export function ledd(tekst: string): string[] {
  const ut: string[] = [];
  // «. » before a capital, found without the case-blind flag so that the capital stays a capital.
  for (const del of tekst.split(/\.\s+(?=\p{Lu})/u)) {
    for (const l of del.split(/[,;\r\n]|(?<![A-Za-z0-9_])(?:og|samt)(?![A-Za-z0-9_])/iu)) {
      const t = l.trim();
      if (t) ut.push(t);
    }
  }
  return ut;
}

const erNummerert = (merke: string): boolean => /_\d+$/.test(merke);

// ---------------------------------------------------------------------------
// File names

interface Kandidat {
  lav: string;
  navn: string;
  re?: RegExp;
}

const kandidatlager = new WeakMap<readonly string[], Kandidat[]>();

/** The paths and their last parts in NFC, longest first; made once per path list. */
function kandidater(stier: readonly string[]): Kandidat[] {
  const lagret = kandidatlager.get(stier);
  if (lagret) return lagret;
  const sett = new Set<string>();
  for (const s of stier) {
    const n = s.normalize("NFC");
    if (n) sett.add(n);
    const del = n.slice(n.lastIndexOf("/") + 1);
    if (del) sett.add(del);
  }
  const ut = [...sett].sort((a, b) => b.length - a.length).map((navn) => ({ navn, lav: navn.toLowerCase() }));
  kandidatlager.set(stier, ut);
  return ut;
}

interface Filnavnlesning {
  navn: string[];
  utenFilnavn: string;
  flereFiler: boolean;
}

/** The file names a message mentions, in text order, and the message without them. */
export function filnavnI(melding: string, stier: readonly string[]): Filnavnlesning {
  const m = melding.normalize("NFC");
  const lav = m.toLowerCase();
  const tatt: { start: number; slutt: number }[] = [];
  const ta = (start: number, slutt: number) => {
    if (!tatt.some((t) => start < t.slutt && t.start < slutt)) tatt.push({ start, slutt });
  };
  for (const k of kandidater(stier)) {
    if (!lav.includes(k.lav)) continue;
    k.re ??= new RegExp(`${FILFØR}${bokstavelig(k.navn)}${FILETTER}`, "giu");
    for (const t of m.matchAll(k.re)) ta(t.index, t.index + t[0].length);
  }
  for (const t of m.matchAll(FILORD)) ta(t.index, t.index + t[0].length);
  tatt.sort((a, b) => a.start - b.start);
  const navn = tatt.map((t) => m.slice(t.start, t.slutt).toLowerCase());
  let utenFilnavn = "";
  let fra = 0;
  for (const t of tatt) {
    utenFilnavn += m.slice(fra, t.start) + " ";
    fra = t.slutt;
  }
  utenFilnavn += m.slice(fra);
  return { navn, utenFilnavn, flereFiler: new Set(navn).size > 1 };
}

// ---------------------------------------------------------------------------
// Reading a message

/** The number right after the first numbered-label mention: «Person 2 nr 3», «[PERSON_2] 3. gang». */
function nrEtterFørsteMerke(tekst: string): number | null {
  const første = omtaler(tekst)[0];
  if (!første) return null;
  const m = ETTER_MERKE_NR.exec(tekst.slice(første.slutt));
  return m ? tall(m[1] ?? m[2]) : null;
}

/** A message without its file names read: labels, number, negation and whole folder. */
function les(tekst: string): Beskjedlesning {
  const t = tekst.trim();
  const nekter = IKKE.test(t);
  const renset = t.replace(SIDE, " ").replace(NEKTET_ORD, " ");
  const heleMappen = HELE.test(renset) && !IKKE_HELE.test(t);
  const talltekst = utenAndre(renset.replace(HELE_ALLE, " "));

  let nr = nrEtterFørsteMerke(talltekst);
  if (nr === null) {
    const o = ORDENS_EN.exec(talltekst);
    if (o) nr = ordenstall(o[0]);
  }
  if (nr === null) nr = førsteTall(talltekst, NR);
  if (nr === null) nr = førsteTall(talltekst, GANG);
  if (ALLE.test(talltekst)) nr = 0;

  const sett = new Set<string>();
  const nummererte: string[] = [];
  const løse: string[] = [];
  const legg = (merke: string, nummerert: boolean) => {
    if (!merke || sett.has(merke)) return;
    sett.add(merke);
    (nummerert ? nummererte : løse).push(merke);
  };
  for (const m of renset.matchAll(BRAKETT)) legg(normaliserMerke(m[1]), /\d/.test(m[1]));
  for (const o of omtaler(renset)) legg(o.merke, true);
  for (const m of renset.matchAll(LØSE)) legg(normaliserMerke(m[1]), false);

  return { nummererte, løse, nr, nekter, ...(heleMappen ? { heleMappen: true as const } : {}) };
}

function førsteTall(tekst: string, re: RegExp): number | null {
  for (const m of tekst.matchAll(re)) {
    const n = tall(m[1]);
    if (n !== null) return n;
  }
  return null;
}

interface Helhetlesning {
  lesning: Beskjedlesning;
  filer: Filnavnlesning;
}

function lesHelt(melding: string, stier: readonly string[]): Helhetlesning {
  const filer = filnavnI(melding.trim(), stier);
  const lesning = les(filer.utenFilnavn);
  const filHint = filer.navn[0] ?? (PDFORD.test(filer.utenFilnavn) ? "pdf" : undefined);
  if (filHint !== undefined) lesning.filHint = filHint;
  return { lesning, filer };
}

export function lesBeskjed(melding: string, stier: readonly string[]): Beskjedlesning {
  return lesHelt(melding, stier).lesning;
}

function rettelseFraLesning(l: Beskjedlesning): Rettelse | null {
  const merke = l.nummererte[0];
  if (merke === undefined) return null;
  const til = l.nummererte[1] ?? l.løse[l.løse.length - 1];
  if (til === undefined || til === merke) return null;
  return {
    merke, nr: l.nr ?? 0, til,
    ...(l.filHint !== undefined ? { filHint: l.filHint } : {}),
    ...(l.heleMappen ? { heleMappen: true as const } : {}),
  };
}

// ---------------------------------------------------------------------------
// Where the number belongs, and several corrections in one message

type Tilhorighet = "kilden" | "uklart" | "unntak";

function nummerHorerTil(tekst: string, r: Rettelse): Tilhorighet {
  const fra = omtaler(tekst)[0]?.start ?? 0;
  const kontrast = KONTRAST.exec(tekst.slice(fra));
  if (kontrast) {
    const ved = fra + kontrast.index;
    if (nevnteNumre(utenAndre(tekst.slice(ved))).length > 0) {
      const hode = utenAndre(tekst.slice(0, ved));
      const h = les(hode);
      if (!h.løse.includes(r.til) && !h.nummererte.slice(1).includes(r.til)) return "uklart";
      const hodeNevner = nevnteNumre(hode).length > 0;
      if (ORDENS_EN.test(hode) || nrEtterFørsteMerke(hode) !== null) return "kilden";
      if (!ORDENS_EN.test(utenAndre(tekst)) && hodeNevner) return "kilden";
      return hodeNevner ? "uklart" : "unntak";
    }
  }
  const uten = utenAndre(tekst);
  if (new Set(nevnteNumre(uten)).size > 1) {
    const alle = ledd(uten);
    const egen = alle.findIndex((l) => les(l).nummererte.includes(r.merke));
    if (alle.some((l, i) => i !== egen && nevnteNumre(l).length > 0)) return "uklart";
  }
  return "kilden";
}

type Leddsvar = Rettelse[] | "feil" | "gjelder ikke";

const sammeRettelse = (a: Rettelse, b: Rettelse): boolean => a.merke === b.merke && a.nr === b.nr && a.til === b.til;

function rettelserPerLedd(tekst: string): Leddsvar {
  const medMerker = ledd(tekst).map((t) => ({ t, l: les(t) })).filter((k) => k.l.nummererte.length > 0);
  if (medMerker.length < 2) return "gjelder ikke";
  let venter: { merke: string; nr: number }[] = [];
  const alle: Rettelse[] = [];
  for (const { t, l } of medMerker) {
    if (!LENKE.test(t) && l.løse.length === 0) {
      for (const merke of l.nummererte) venter.push({ merke, nr: l.nr ?? 0 });
      continue;
    }
    let mål: string;
    let egen: Rettelse | null = null;
    if (SAMME.test(t) && l.nummererte.length === 1 && venter.length > 0) mål = l.nummererte[0];
    else {
      egen = rettelseFraLesning(l);
      if (!egen) return "feil";
      mål = egen.til;
    }
    for (const v of venter) if (v.merke !== mål) alle.push({ merke: v.merke, nr: v.nr, til: mål });
    if (egen) alle.push({ merke: egen.merke, nr: egen.nr, til: egen.til });
    venter = [];
  }
  if (venter.length > 0 || alle.length === 0) return "feil";
  const ut: Rettelse[] = [];
  for (const r of alle) if (!ut.some((u) => sammeRettelse(u, r))) ut.push(r);
  for (const a of ut) {
    for (const b of ut) {
      if (a === b || a.merke !== b.merke) continue;
      if (a.nr === b.nr || a.nr === 0 || b.nr === 0) return "feil";
    }
  }
  return ut;
}

// ---------------------------------------------------------------------------
// Swaps

function erRenBytteOg(tekst: string): boolean {
  const o = omtaler(tekst);
  if (o.length !== 2) return false;
  if (!BARE_OG.test(tekst.slice(o[0].slutt, o[1].start))) return false;
  for (const kant of [tekst.slice(0, o[0].start), tekst.slice(o[1].slutt)]) {
    if (/[\d,;\r\n]/.test(kant) || UREN.test(kant) || /\. (?=\p{Lu})/u.test(kant)) return false;
  }
  return !ORDENS_EN.test(tekst);
}

function byttePar(tekst: string, l: Beskjedlesning, finnes: Finnes): [string, string] | null {
  const kandidater = l.nummererte.filter((m) => erKanoniskMerke(m) || finnes(m));
  if (kandidater.length !== 2) return null;
  const [x, y] = kandidater;
  const t = tekst.replace(NEKTET_BYTTE, " ");
  if (IKKE.test(t)) return null;
  const o = omtaler(t).filter((m) => m.merke === x || m.merke === y);
  const steg: [Omtale, Omtale][] = [];
  for (let i = 0; i + 1 < o.length; i++) if (o[i].merke !== o[i + 1].merke) steg.push([o[i], o[i + 1]]);
  if (steg.some(([a]) => a.merke === x) && steg.some(([a]) => a.merke === y)) {
    if (l.løse.length === 0) return [x, y];
    const rekker = ledd(t).map((d) => omtaler(d).map((m) => m.merke).join("\u0000"));
    if (rekker.includes(`${x}\u0000${y}`) && rekker.includes(`${y}\u0000${x}`)) return [x, y];
  }
  const gap = steg.map(([a, b]) => t.slice(a.slutt, b.start).replace(POSISJON, " "));
  if (BYTTEORD.test(t)) return OMVENDT.test(t) || !gap.some((g) => TIL.test(g)) ? [x, y] : null;
  if (UTVEKSLING.test(t) && gap.some((g) => BARE_OG.test(g))) return [x, y];
  return null;
}

function bytteparILista(tekst: string, finnes: Finnes): [string, string][] {
  const t = tekst.replace(NEKTET_BYTTE, " ");
  if (IKKE.test(t)) return [];
  const o = omtaler(t);
  const godtatt = (m: string) => erKanoniskMerke(m) || finnes(m);
  const ut: [string, string][] = [];
  for (let i = 0; i + 1 < o.length; i++) {
    const a = o[i], b = o[i + 1];
    if (a.merke === b.merke || !godtatt(a.merke) || !godtatt(b.merke)) continue;
    if (!BARE_OG.test(t.slice(a.slutt, b.start).replace(POSISJON, " "))) continue;
    const etter = t.slice(b.slutt);
    if (FØR_BYTTE.test(t.slice(0, a.start).replace(POSISJON, " ")) && !PEKER.test(etter)) {
      ut.push([a.merke, b.merke]);
      continue;
    }
    const m = ETTER_BYTTE.exec(etter);
    if (m && !PEKER.test(etter.slice(m[0].length))) ut.push([a.merke, b.merke]);
  }
  return ut;
}

// ---------------------------------------------------------------------------
// Carrying out a message, and why it cannot be

/** The target may be a numbered label only when it is canonical or stands in the list. */
const målGodtas = (til: string, finnes: Finnes): boolean => !erNummerert(til) || erKanoniskMerke(til) || finnes(til);

export function rettUtenModell(melding: string, finnes: Finnes, stier: readonly string[]): Rettelse[] | null {
  if (melding.trim() === "") return null;
  const { lesning: l, filer } = lesHelt(melding, stier);
  if (l.nummererte.length === 0 || filer.flereFiler) return null;
  const u = filer.utenFilnavn;
  const ekstra = {
    ...(l.filHint !== undefined ? { filHint: l.filHint } : {}),
    ...(l.heleMappen ? { heleMappen: true as const } : {}),
  };

  if (l.nummererte.length === 2 && l.løse.length === 0) {
    const bytte = BYTTEORD.test(u.replace(NEKTET_BYTTE, " ")) || (UTVEKSLING.test(u) && OG_ELLER.test(u) && !LENKE.test(u));
    if (bytte) {
      if (filer.navn.length > 0 || !erRenBytteOg(u)) return null;
      const [a, b] = l.nummererte;
      return [{ merke: a, nr: 0, til: b, ...ekstra }, { merke: b, nr: 0, til: a, ...ekstra }];
    }
  }

  const r = rettelseFraLesning(l);
  if (!r || !målGodtas(r.til, finnes)) return null;
  if (l.løse.length > 1) {
    const løs = LØSE_EN.exec(u);
    if (løs && nevnteNumre(u.slice(løs.index)).length > 0) return null;
  }
  if (nummerHorerTil(u, r) !== "kilden") return null;
  const perLedd = rettelserPerLedd(u);
  if (perLedd === "gjelder ikke") return [r];
  if (Array.isArray(perLedd) && perLedd.length === 1 && sammeRettelse(perLedd[0], r)) return [r];
  return null;
}

export function rettHindring(melding: string, finnes: Finnes, stier: readonly string[]): "alle unntatt ett" | "uklart" | null {
  const { lesning: l, filer } = lesHelt(melding, stier);
  const r = rettelseFraLesning(l);
  if (!r || filer.flereFiler || !målGodtas(r.til, finnes)) return null;
  const svar = nummerHorerTil(filer.utenFilnavn, r);
  return svar === "unntak" ? "alle unntatt ett" : svar === "uklart" ? "uklart" : null;
}

export function merkeSomIkkeSkalByttes(melding: string): string | null {
  const t = melding.normalize("NFC").replace(NEKTET_BYTTE, " ");
  const alle = les(t);
  if ((UTVEKSLING.test(t) || BYTTEORD.test(t)) && alle.nummererte.length > 1) return null;
  if (new RegExp(`${A0}(?:ikke|ikkje)\\s+\\p{L}[\\p{L}\\p{N}_.\\-]*[\\s_\\-]*\\d`, "iu").test(t)) return null;
  const merker = ledd(t)
    .map((d) => les(d))
    .filter((l) => l.nekter)
    .map((l) => l.nummererte.filter(erKanoniskMerke))
    .filter((m) => m.length > 0);
  return merker.length === 1 && merker[0].length === 1 ? merker[0][0] : null;
}

// ---------------------------------------------------------------------------
// The model's corrections checked against the message

export function sjekkModellhandling(
  h: Modellhandling, melding: string, finnes: Finnes, stier: readonly string[],
): Rettelse | null {
  const { lesning: l, filer } = lesHelt(melding, stier);
  const merke = normaliserMerke(h.merke);
  const til = normaliserMerke(h.til);
  if (!finnes(merke) || filer.flereFiler) return null;
  if (l.nummererte.length > 0 && !l.nummererte.includes(merke)) return null;
  if (!l.nummererte.includes(til) && !l.løse.includes(til)) return null;
  const numre = new Set(nevnteNumre(utenAndre(filer.utenFilnavn)));
  const stoles = numre.size > 1 && l.nummererte.filter((m) => m !== til).length <= 1;
  if (stoles && !numre.has(h.nr)) return null;
  return {
    merke, nr: stoles ? h.nr : l.nr ?? 0, til,
    ...(l.filHint !== undefined ? { filHint: l.filHint } : {}),
    ...(l.heleMappen ? { heleMappen: true as const } : {}),
  };
}

export interface Modellpunkt {
  h: Modellhandling;
  godkjent: Rettelse | null;
}

export function sjekkModellsvar(
  punkter: readonly Modellpunkt[], melding: string, finnes: Finnes, stier: readonly string[],
): string | null {
  const { lesning: l, filer } = lesHelt(melding, stier);
  const u = filer.utenFilnavn;
  const godkjente = punkter.map((p) => p.godkjent).filter((g): g is Rettelse => g !== null);
  const godkjent = (a: string, b: string) => godkjente.some((g) => g.merke === a && g.til === b);
  const BEGGE = "byttet må gå begge veier";
  const IKKE_ALLE = "modellen svarte ikke på alle byttene i beskjeden";

  const par = byttePar(u, l, finnes);
  if (par && godkjent(par[0], par[1]) !== godkjent(par[1], par[0])) return BEGGE;

  if (godkjente.length > 0) {
    const unntak = UNNTAK.exec(u);
    const fra = omtaler(u)[0]?.start ?? 0;
    const utvidet = UTVIDET_UNNTAK.exec(u.slice(fra));
    if (
      (unntak && nevnteNumre(u.slice(unntak.index)).length > 0) ||
      (utvidet && nevnteNumre(u.slice(fra + utvidet.index)).length > 0)
    ) return "«Rett» kan ikke bytte alle unntatt ett nummer";
    const perLedd = rettelserPerLedd(u);
    if (Array.isArray(perLedd)) {
      const kilder = new Set(perLedd.map((r) => r.merke));
      const besvart = new Set(punkter.map((p) => normaliserMerke(p.h.merke)));
      if (kilder.size > 1 && [...kilder].some((k) => !besvart.has(k))) return IKKE_ALLE;
    }
    if (l.nummererte.filter((m) => erKanoniskMerke(m) || finnes(m)).length > 2) {
      for (const [x, y] of bytteparILista(u, finnes)) {
        const fram = godkjent(x, y), tilbake = godkjent(y, x);
        if (fram !== tilbake) return BEGGE;
        if (!fram) return IKKE_ALLE;
      }
    }
  }

  const egne = punkter.filter((p) => l.nummererte.includes(normaliserMerke(p.h.merke)));
  if (egne.length < 2) return null;
  const kilder = new Set(egne.map((p) => normaliserMerke(p.h.merke)));
  if (kilder.size > 1 && egne.some((p) => !p.godkjent)) return "ikke alle byttene stemmer med filene eller beskjeden";
  for (const a of godkjente) {
    if (godkjente.some((b) => b.merke === a.merke && b.til !== a.til)) return "to av byttene gjelder samme merkelapp";
  }
  const numre = nevnteNumre(utenAndre(u));
  if (numre.length > 0 && !(numre.length === kilder.size && numre.every((n) => n === l.nr))) {
    return "beskjeden sier ikke hvilket nummer som hører til hvilken merkelapp";
  }
  return null;
}
