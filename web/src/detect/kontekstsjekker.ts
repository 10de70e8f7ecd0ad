// Checks of what stands around a word or value: occupation and role words,
// a capital inside a sentence, money and file-name tails. Detection calls
// them directly; the occurrence finder and the verifier with the same meaning.
import { erEtternavn, erFornavn, erSted } from "./leksikon";
import { ROLLEORD } from "./ordtester";
import { sisteOrd } from "./regler/ramme";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const STOR_OG_SMAA_FORST = /^\p{Lu}\p{Ll}/u;

const liten = (ord: string) => ord.toLowerCase();

/** An occupation word: a role noun, or a longer word ending in one (also without -en or -a); no name. */
export function erYrkesord(ord: string): boolean {
  const w = ord.trim();
  if (w === "" || erFornavn(w) || erEtternavn(w)) return false;
  const sjekk = (l: string) => {
    if (ROLLEORD.has(l)) return true;
    for (let i = 4; i <= l.length - 3; i++) if (ROLLEORD.has(l.slice(i))) return true;
    return false;
  };
  const l = liten(w);
  if (sjekk(l)) return true;
  if (l.endsWith("en") && sjekk(l.slice(0, -2))) return true;
  return l.endsWith("a") && sjekk(l.slice(0, -1));
}

const ROLLEADJEKTIV = new Set([
  "daglig", "administrerende", "konstituert", "fungerende", "assisterende", "teknisk", "juridisk", "faglig", "økonomisk",
  "autorisert", "statsautorisert",
]);
const FIRE_ROLLER = new Set(["rektor", "revisor", "regnskapsfører", "partner"]);
const NESTE_ORD = /^[ \u00a0]+(\p{Ll}+)/u;

/** A role: …ansvarlig, rektor, revisor, regnskapsfører, partner, or a role adjective before an occupation word. */
export function erRolleord(tekst: string, ord: string, slutt: number): boolean {
  const w = ord.trim();
  if (w === "" || erFornavn(w) || erEtternavn(w)) return false;
  const l = liten(w);
  if (l.length >= 11 && l.endsWith("ansvarlig")) return true;
  if (FIRE_ROLLER.has(l)) return true;
  if (!ROLLEADJEKTIV.has(l)) return false;
  const m = NESTE_ORD.exec(tekst.slice(slutt, slutt + 40));
  return !!m && (erYrkesord(m[1]) || FIRE_ROLLER.has(m[1]));
}

const FORAN_SETNINGSSTART = new Set([...".!?;\n\r\t|/\\([{«»\"“”‘’'-–—•·#*>"]);

/** A capital and a lower-case letter at the offset, inside a sentence rather than at its start. */
export function storBokstavISetning(tekst: string, i: number): boolean {
  if (!STOR_OG_SMAA_FORST.test(tekst.slice(i, i + 2))) return false;
  let j = i - 1;
  while (j >= 0 && (tekst[j] === " " || tekst[j] === "\u00a0")) j--;
  if (j < 0) return false;
  const c = tekst[j];
  return !FORAN_SETNINGSSTART.has(c) && !/\p{N}/u.test(c);
}

const SMAORD_FORAN = /(\p{L}*\p{Ll})[ \u00a0]+$/u;
/** The offset follows a lower-case word (not og, eller, samt). */
export function etterSmaOrd(tekst: string, i: number): boolean {
  const m = SMAORD_FORAN.exec(tekst.slice(Math.max(0, i - 40), i));
  return !!m && !["og", "eller", "samt"].includes(liten(m[1]));
}

export const FILENDELSER =
  "pdf|doc|docx|docm|dot|dotx|xls|xlsx|xlsm|xltx|ppt|pptx|ppsx|txt|csv|md|rtf|odt|ods|odp|msg|eml|emlx|mbox|jpg|jpeg|png|gif|tif|tiff|heic|bmp|webp|zip|htm|html|xml|json|pages|numbers";
const FIL_ORD = "[^\\s.,;:!?«»\"<>\\\\/]{1,30}";
const FIL_SLUTT = `\\.(?:${FILENDELSER}|mp4|m4v|mov|avi|3gp|m4a|mp3|wav|aac|amr|ogg|opus)(?!\\p{L}|\\p{N})`;
/** A file name going on after a value: " - word word.pdf" or " word.pdf". */
export const FILNAVN_ETTER = new RegExp(`^(?:\\s*[-–]\\s*${FIL_ORD}(?: ${FIL_ORD}){0,3}| ${FIL_ORD})${FIL_SLUTT}`, "iu");
export const FILNAVN_ORD_ETTER = new RegExp(`^ ${FIL_ORD}(?: ${FIL_ORD}){1,3}${FIL_SLUTT}`, "iu");
export const FILNAVN_TALL_ETTER = new RegExp(`^ \\d{4,6}(?: ${FIL_ORD}){0,3}${FIL_SLUTT}`, "iu");

/** A money context: ",-" or "kr"/"NOK" after the value, or "kr"/"NOK" before it. */
export function pengerHer(tekst: string, start: number, slutt: number): boolean {
  const etter = tekst.slice(slutt, slutt + 12);
  if (/^,[-–]/.test(etter)) return true;
  if (/^(?:,?\d{1,2}(?!\d))?[ \u00a0]?(?:[Kk](?:r|R|roner|RONER)|NOK)(?!\p{L}|\p{N}|-\p{L})/u.test(etter)) return true;
  return /(?<!\p{L}|\p{N})(?:[Kk][Rr]\.?|NOK)[ \u00a0]?$/u.test(tekst.slice(Math.max(0, start - 6), start));
}

export const erJanTorOle = (ord: string): boolean => /^(?:jan|tor|ole)$/iu.test(ord);

// A municipality's or a place's bodies and parts after its name (Frøya kommune, Ulstein sokneråd, Sola-verftet).
const STEDSLEDD_ETTER = /^(?:-|[ \u00a0]+)(?:kommune|kommunestyre|kommunestyret|sokneråd|næringsråd|idrettslag|fylke|fylkeskommune|sentrum|havn|hamn|stasjon|lufthavn|kultur-|kyrkje|kirke|prestegjeld|herred|verft|verftet|kai|kaia)(?!\p{L})/iu;
// A place preposition before the blanks the text ends with: read backwards, as
// /(?<![\p{L}])(?:i|på|fra|frå|til|mot|ved)[ \u00a0]+$/u would find it from the left.
const STEDSPREPOSISJONER = new Set(["i", "på", "fra", "frå", "til", "mot", "ved"]);
const stedspreposisjonForan = (foran: string) => STEDSPREPOSISJONER.has(sisteOrd(foran) ?? "");
const OG_STED_ETTER = /^[ \u00a0]+(?:og|eller)[ \u00a0]+(\p{Lu}\p{Ll}+)/u;
const STED_OG_FORAN = /(?<!\p{L})(?:i|på|fra|frå|til|mot|ved)[ \u00a0]+(\p{Lu}\p{Ll}+)[ \u00a0]+(?:og|eller)[ \u00a0]+$/u;

/**
 * The word at [start, end) is used as a place's name here, whatever name it
 * also is: before a municipality's body or part, or after a place preposition
 * beside a known place (på Frøya eller Hitra, i Hareid og Ulstein).
 */
export function stedHer(tekst: string, start: number, slutt: number): boolean {
  if (STEDSLEDD_ETTER.test(tekst.slice(slutt, slutt + 24))) return true;
  const foran = tekst.slice(Math.max(0, start - 30), start);
  if (stedspreposisjonForan(foran)) {
    const neste = OG_STED_ETTER.exec(tekst.slice(slutt, slutt + 40));
    if (neste && erSted(neste[1])) return true;
  }
  // The pair ends in «og» or «eller»: most names have neither before them.
  const par = foran.includes("og") || foran.includes("eller") ? STED_OG_FORAN.exec(foran) : null;
  return !!par && erSted(par[1]);
}
