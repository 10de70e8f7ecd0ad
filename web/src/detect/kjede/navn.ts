// Chain passes over single names: a person trimmed of a label word or grown
// over a given name before it, a name broken over two lines, and lone first
// names in running text.
import type { Funn } from "../funn";
import { entityKeyFor } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { etterAdressetegn, lesteStoreOrd, nyttFunn, storeOrd } from "../pass";
import { regelFunn } from "../regler";
import { erSammensatt, PARTIER } from "../regler/navn";
import { bokstavEllerSifferVed, bokstavVed, forste, ordForBlanke, reForan, sisteOrd, storVed, treff, treffVed } from "../regler/ramme";
import { erEtternavn, erFornavn, erLandEllerHovedstad, husket, erStedsnavnOrd, erOrdliktFornavn, erOstasiatiskEtternavn, erSted, erSvaktEtternavn, erSvaktFornavn, erTvetydigNavn, erVanligOrd, utenFremmedeTegn } from "../leksikon";
import { iOrdboka } from "../ordbok";
import { BESTEMT_STED, EPONYM_ETTER, erEngelskUkedagIDato, erIkkeNavn, erKortStoppord, erOffentligRolle, erProduktnavn, erRetningsord, erRollesubstantiv, FELTETIKETTER, PRONOMEN, SELSKAPSFORMER } from "../ordtester";
import { stedHer, storBokstavISetning } from "../kontekstsjekker";
import { AVSLUTNING } from "../kontekst/felles";
import { Tillegg, navnelikt, ordIFlerordsPersoner, overlappende, overlappsok } from "./felles";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const STORT_ENKELTORD = /^\p{Lu}\p{Ll}+$/u;
const PUNKTUM_OG_BOKSTAV = /^\.\p{L}/u;

const liten = (ord: string) => ord.toLowerCase();
const iOrdboken = (ord: string) => iOrdboka(liten(ord));

// --- personJustering ------------------------------------------------------------------------

const IKKE_FORAN = new Set(["da", "då", "ta", "så", "nå", "sa", "ba", "når", "men", "mens", "eller", "og", "enn", "om", "selv", "også", "frå", "sjå", "dei", "det", "ein", "eit", "han", "ikkje", "for", "med", "ved", "til", "dear", "from", "hello", "best", "mrs", "attn", "prof", "att", "adr", "tel", "mob", "kto", "ref", "org", "ang", "vedr",
  // An imperative opening the sentence (Ring Åsmund Vetlesen etter møtet).
  "ring", "send", "spør", "hils", "husk", "kontakt", "inviter", "varsle", "minn", "hent", "kall", "takk", "gratulerer"]);
const ORD_FORAN = reForan("(?<!\\p{L}|\\p{N}|[.'-])(\\p{Lu}\\p{L}*)[ \\u00a0]$", "u");
const NORSKE_BOKSTAVER = /^[A-Za-zÆØÅæøå]+$/u;
const LISTEPUNKT_FORAN = /(?:^|\n)[ \t]*(?:\d{1,3}[.)]?[ \t]+|[•*·|–-][ \t]*)$/u;

/** A place's or country's genitive (Bergens, Estlands). */
const stedsgenitiv = (ord: string) => ord.endsWith("s") && (erSted(ord.slice(0, -1)) || erLandEllerHovedstad(ord.slice(0, -1)));
// The endings of titles and roles (leiar, sjåfør, jurist, biolog, agent, sjef).
const TITTELENDING = /(?:ar|er|ør|ist|log|ent|ant|sjef|leder|leiar|mann|kvinne|ske)$/u;

function kanForlengesOver(ord: string, tekst: string, ordStart: number, flerord: boolean, foranFornavn: boolean): boolean {
  const l = liten(ord);
  if (IKKE_FORAN.has(l)) return false;
  const lengde = Array.from(ord).length;
  // A second-tier given name that is also a word (Tuba, Aurora) is judged so too before a name of two words.
  if (erFornavn(ord) || erOrdliktFornavn(ord) || (flerord && erSvaktFornavn(ord) && !erSted(ord))) {
    if (!(iOrdboken(ord) || erVanligOrd(ord) || erOrdliktFornavn(ord))) return true;
    // Before another given name a word-like one is the first of two (Liv Kristin Sæbø, Per Olav Isaksen).
    if (foranFornavn) return true;
    return /\p{Ll}+[ \u00a0]+$/u.test(tekst.slice(Math.max(0, ordStart - 30), ordStart));
  }
  if (lengde <= 4 && /[aeiouyæøå]/iu.test(ord) && navnelikt(ord)) return true;
  // A second-tier given name no common word before a name of two words (Elle Márjá Eira).
  if (flerord && erSvaktFornavn(ord) && !erVanligOrd(ord) && !erSted(ord)) return true;
  if (flerord && (ord === "Van" || ord === "Thi")) return true;
  // An East Asian surname before the given names (Nguyen Thi Lan); a longer one no common word (Park, Song).
  if (flerord && erOstasiatiskEtternavn(ord) && (lengde === 2 || !erVanligOrd(ord))) return true;
  if (lengde <= 8 && !NORSKE_BOKSTAVER.test(ord) && utenFremmedeTegn(ord) !== undefined && !erVanligOrd(ord) && !erSted(ord)) return true;
  // A given name no list holds before a found name of two words or more (Hevin Omar Sindi, Chikondi Banda Mwale):
  // a word no dictionary knows, no place, country, role or label.
  // A compound ending in a word of five letters or more is a title or a thing (Havbiolog, Skolesjef).
  const sammensattTittel = () => { for (let i = 3; i <= l.length - 5; i++) if (iOrdboka(l.slice(i))) return true; return false; };
  // A word opening a sentence may be a title in the other written standard (Ordførar, Forskar): there it takes no title's ending.
  const nynorskRolle = l.endsWith("ar") && iOrdboka(`${l.slice(0, -2)}er`);
  const setningsstart = !storBokstavISetning(tekst, ordStart);
  return flerord && lengde >= 3 && !nynorskRolle && !(setningsstart && TITTELENDING.test(l)) && STORT_ENKELTORD.test(ord) && !iOrdboken(ord) && !erVanligOrd(ord) && !erSammensatt(ord) && !sammensattTittel() && !erSted(ord) &&
    !erLandEllerHovedstad(ord) && !stedsgenitiv(ord) && !erIkkeNavn(ord) && !erRollesubstantiv(ord) && !erKortStoppord(ord);
}

// A speaker's line in minutes: the name opens the line, the party in brackets and a colon follow (Kari Nordmann (H) [10:02:11]:).
const TALERLINJE_ETTER = new RegExp(`^[ \\u00a0]*\\((?:${PARTIER})\\)[^\\n]{0,40}:`, "u");
const STOR_OG_SMAA = /^\p{Lu}\p{Ll}{2,}$/u;

/** The word opens a speaker's line before a found name of two words: whatever word it is (Tuba, Grunde), it is the first name. */
function talersFornavn(ord: string, tekst: string, ordStart: number, slutt: number): boolean {
  return STOR_OG_SMAA.test(ord) && tekst.slice(tekst.lastIndexOf("\n", ordStart - 1) + 1, ordStart).trim() === "" &&
    TALERLINJE_ETTER.test(tekst.slice(slutt, slutt + 60)) && !IKKE_FORAN.has(liten(ord)) && !erSted(ord) && !erLandEllerHovedstad(ord) &&
    !erRollesubstantiv(ord) && !erOffentligRolle(ord) && !erKortStoppord(ord) && !erIkkeNavn(ord);
}

export function personJustering(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const opptatt = overlappsok(funn);
  let endret = false;
  const ut = funn.map((f) => {
    if (f.type !== "person" || f.helhet) return f;
    let g = f;
    // 1. "Kari Nordmann Fnr:" loses the label word caught at its end.
    const ord = g.text.split(/\s+/);
    if (ord.length >= 3 && /^[^\n]{0,2}:/.test(tekst.slice(g.end, g.end + 4))) {
      const sist = ord[ord.length - 1];
      if (erVanligOrd(sist) || FELTETIKETTER.has(liten(sist))) {
        const del = g.text.slice(0, g.text.lastIndexOf(sist)).trimEnd();
        g = { ...g, text: del, end: g.start + del.length, entityKey: entityKeyFor("person", del) };
      }
    }
    // 2. A given name directly before it.
    if (g.start >= 3) {
      const m = forste(ORD_FORAN, tekst.slice(Math.max(0, g.start - 30), g.start));
      if (m) {
        const s = g.start - m[0].length;
        const flerord = /\s/.test(g.text);
        const forste = g.text.split(/\s/)[0];
        // At a list item's start (5  Tone Hilde Sæther) the word is no sentence's first word either.
        const foranFornavn = flerord && erFornavn(forste) &&
          ((!iOrdboken(forste) && !erOrdliktFornavn(forste)) || LISTEPUNKT_FORAN.test(tekst.slice(Math.max(0, s - 12), s)));
        const forlenges = kanForlengesOver(m[1], tekst, s, flerord, foranFornavn) || (flerord && talersFornavn(m[1], tekst, s, g.end));
        if (forlenges && !opptatt(s, s + m[1].length)) {
          const ny = tekst.slice(s, g.end);
          g = { ...g, text: ny, start: s, entityKey: entityKeyFor("person", ny) };
        }
      }
    }
    if (g !== f) endret = true;
    return g;
  });
  return endret ? ut.sort((a, b) => a.start - b.start) : funn;
}

// --- navnOverLinjeskift ---------------------------------------------------------------------

const ARTIKKEL = /^(?:en|ei|et|ein|eit)$/iu;
// The dictionary holds no word under three letters, so it cannot tell that one opening a line is a word of the
// language (Ta med deg, Gå til legen, Nå venter vi): such a word begins a sentence unless a name list holds it (Bo, Wu).
const kortOrdUtenNavn = (ord: string) =>
  Array.from(ord).length < 3 && !erEtternavn(ord) && !erFornavn(ord) && !erOstasiatiskEtternavn(ord);
export const LINJESKIFTNAVN = reForan("(?<!\\p{L}|\\p{N}|[.-])(\\p{Lu}\\p{Ll}+)[ \\t]*\\r?\\n[ \\t]*(\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?)(?!\\p{L}|\\p{N})");
// What a word of the pattern may hold, and more (a wider window is as good): letters, marks, digits, dots and hyphens.
const ORDDEL = /[\p{L}\p{M}\p{N}.\-\uD800-\uDFFF]/u;

/**
 * The matches of LINJESKIFTNAVN, searched at each line break only: each match holds one break, so it lies
 * in the window of the words and blanks around it (with a character either side for the look-behind and
 * the look-ahead); a match that begins inside the one before is passed over, as a search of the whole text
 * does. Running text has few breaks, and the pattern tries each capitalised word.
 */
export function linjeskiftnavn(tekst: string): RegExpExecArray[] {
  const ut: RegExpExecArray[] = [];
  let forbi = 0;
  for (let n = tekst.indexOf("\n"); n >= 0; n = tekst.indexOf("\n", n + 1)) {
    let a = n;
    if (tekst[a - 1] === "\r") a--;
    while (a > 0 && (tekst[a - 1] === " " || tekst[a - 1] === "\t")) a--;
    while (a > 0 && ORDDEL.test(tekst[a - 1])) a--;
    let b = n + 1;
    while (b < tekst.length && (tekst[b] === " " || tekst[b] === "\t")) b++;
    while (b < tekst.length && ORDDEL.test(tekst[b])) b++;
    const fra = Math.max(0, a - 1);
    for (const m of treff(LINJESKIFTNAVN, tekst.slice(fra, b + 1))) {
      m.index += fra;
      if (m.index < forbi) continue;
      forbi = m.index + m[0].length;
      ut.push(m);
    }
  }
  return ut;
}

export function navnOverLinjeskift(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  if (!tekst.includes("\n")) return funn;
  const over = overlappende(funn);
  const fjernet = new Set<Funn>();
  const nye: Funn[] = [];
  let sisteSlutt = -1;
  for (const m of linjeskiftnavn(tekst)) {
    const [, fornavn, etternavn] = m;
    const s = m.index, e = s + m[0].length;
    const ls = tekst.lastIndexOf("\n", s - 1) + 1;
    if (s - ls < 10) continue;
    if (erIkkeNavn(fornavn) || erIkkeNavn(etternavn)) continue;
    // A pronoun or function word that begins a line (Han, Det) is no surname, even where a list has one.
    // So is an article (Ein roman om …, En sterk roman).
    if (erKortStoppord(etternavn) || erKortStoppord(fornavn) || PRONOMEN.has(liten(etternavn)) || ARTIKKEL.test(etternavn)) continue;
    // A closing that opens the line signs the letter (Takk for hjelpen, Ingrid / Hilsen Per), though a list holds Hilsen as a surname.
    if (kortOrdUtenNavn(etternavn) || AVSLUTNING.test(etternavn)) continue;
    // So does a compound or genitive of dictionary words or places no list holds as a surname (Mannens forsvarer,
    // Underskriftsaksjonen ble …, Estlands ambassadør).
    if (!erEtternavn(etternavn) && (erSammensatt(etternavn) || stedsgenitiv(etternavn))) continue;
    const nesteSlutt = tekst.indexOf("\n", e);
    const le = nesteSlutt < 0 ? tekst.length : nesteSlutt;
    const linjer = tekst.slice(ls, le);
    if (linjer.includes("\t") || (linjer.match(/;/g)?.length ?? 0) >= 2) continue;
    // A word that opens its line before a colon is the next field's label (Sakshandsamar:, Subject:).
    if (/^[ \t]*:/.test(tekst.slice(e, e + 4))) continue;
    const es = e - etternavn.length;
    // The rules read the two lines as one when the next goes on as running text (a word of the language
    // opening it begins a sentence, a place or a word alone on its line is a list's item); else a given name and a surname.
    const lest = (!iOrdboken(etternavn) || erEtternavn(etternavn)) && !erSted(etternavn) && tekst.slice(e, le).trim() !== ""
      ? navnLestOverSkiftet(tekst, ls, s + fornavn.length, es, le) : undefined;
    const navn = lest ?? (erFornavn(fornavn) && erEtternavn(etternavn) ? { fs: s, fe: e, helhet: `${fornavn} ${etternavn}` } : undefined);
    if (!navn || navn.fs < sisteSlutt) continue;
    const her = over(navn.fs, navn.fe);
    if (!her.every((f) => f.type === "person" && f.start >= navn.fs && f.end <= navn.fe)) continue;
    // A name of two words or more found whole on its line goes on over the break only in a listed name
    // («Natt i Lagos» av Chukwuemeka Obi / Spennande krim).
    if (!erEtternavn(etternavn) && !erFornavn(etternavn) && her.some((f) => f.end === s + fornavn.length && /\s/u.test(f.text))) continue;
    const lag = (fs: number, fe: number) =>
      nyttFunn({ type: "person", text: tekst.slice(fs, fe), start: fs, end: fe, confidence: 0.8, source: "regel", helhet: navn.helhet }, inn.fileId);
    for (const f of her) fjernet.add(f);
    nye.push(lag(navn.fs, s + fornavn.length), lag(es, navn.fe));
    sisteSlutt = navn.fe;
  }
  return nye.length ? funn.filter((f) => !fjernet.has(f)).concat(nye).sort((a, b) => a.start - b.start) : funn;
}

/**
 * A name the rules find when the two lines are read as one (PDF text breaks
 * running lines anywhere: «drøftet med Sigveig» / «Hovtveit og hans advokat»):
 * the person that spans the break, as the two parts' span and the name with one blank.
 */
function navnLestOverSkiftet(tekst: string, ls: number, brudd: number, neste: number, le: number): { fs: number; fe: number; helhet: string } | undefined {
  const vindu = `${tekst.slice(ls, brudd)} ${tekst.slice(neste, le)}`;
  const b = brudd - ls;
  const tilTekst = (i: number) => (i <= b ? ls + i : neste + i - b - 1);
  const p = regelFunn(vindu).find((f) => f.type === "person" && f.start < b && f.end > b + 1);
  return p && { fs: tilTekst(p.start), fe: tilTekst(p.end), helhet: p.helhet ?? vindu.slice(p.start, p.end) };
}

// --- enkleFornavn ---------------------------------------------------------------------------

/** A match of the given-name candidates' pattern: all of it (`hele`), the word (group 1), the initial after it (group 2). */
export interface Navnekandidat { index: number; hele: string; ord: string; initial: string | undefined }
/**
 * The matches of `(?<!\p{L}|\p{N}|[@._-])(\p{Lu}\p{Ll}{2,}(?:-\p{Lu}\p{Ll}+)?)(?![\p{L}\p{N}@_]|-\p{L})(?:[ \u00a0](\p{Lu})\.)?`,
 * read from the shared reading of the capitalised words (a try of the pattern at each costs more
 * than the rest of the pass's work there); held to the pattern by a test.
 */
export function kandidater(inn: Detekteringsinndata): Navnekandidat[] {
  const tekst = inn.tekst;
  const ut: Navnekandidat[] = [];
  for (const o of lesteStoreOrd(inn)) {
    if (o.smaa < 2 || etterAdressetegn(o)) continue;
    const e = o.medLedd, c = tekst.charCodeAt(e);
    if (bokstavEllerSifferVed(tekst, e) || c === 0x40 || c === 0x5f || (c === 0x2d && bokstavVed(tekst, e + 1))) continue;
    const ord = tekst.slice(o.start, e);
    const l = tekst.codePointAt(e + 1)! > 0xffff ? 2 : 1;
    if ((c === 0x20 || c === 0xa0) && storVed(tekst, e + 1) && tekst.charCodeAt(e + 1 + l) === 0x2e) {
      ut.push({ index: o.start, hele: tekst.slice(o.start, e + 2 + l), ord, initial: tekst.slice(e + 1, e + 1 + l) });
    } else ut.push({ index: o.start, hele: ord, ord, initial: undefined });
  }
  return ut;
}
// A royal title written small is the person (kong Olav kom); written large it opens a place or ship's name (Kong Oscars fjord).
// A body, band or vessel named before its name (koret Selam, rederiet Fred. Olsen, skipet Vega) is no person.
export const FORAN_FORBUDT = /(?<!\p{L})(?:kongen|dronningen|hurtigruten|ms|mf|St\.|Sankt|Saint|San|Santa|New|Los|Las|Fort|Port|Mount|koret|bandet|orkesteret|ensemblet|duoen|trioen|kvartetten|gruppa|gruppen|klubben|foreningen|firmaet|selskapet|rederiet|stiftelsen|skipet|båten|ferja|ferjen|hotellet|restauranten|kafeen)[ \u00a0]+$/iu;
const KONGELIG_STOR = /(?<!\p{L})(?:Kong|Dronning|Prins|Prinsesse|Kronprins|Kronprinsesse|KONG|DRONNING|PRINS|PRINSESSE|KRONPRINS|KRONPRINSESSE)[ \u00a0]+$/u;
// The two are tried on the text's end from one character before their longest word: from the left
// over all of it, irregexp tries the whole list at every position.
const ordeneI = (r: RegExp) => /\(\?:([^)]*)\)\[/.exec(r.source)![1].split("|");
const LENGSTE_FORAN = Math.max(...[FORAN_FORBUDT, KONGELIG_STOR].flatMap((r) => ordeneI(r).map((o) => o.replace(/\\/g, "").length)));
// The forbidden words but «St.» are letters only: the pattern is asked only where the letters before
// the blanks, folded as the i flag folds them (long s as s), are one of them, or a full stop stands there.
const FORBUDTE_ORD = new Set(ordeneI(FORAN_FORBUDT).filter((o) => /^\p{L}+$/u.test(o)).map(liten));
/** What `FORAN_FORBUDT.test(foran)` says, `sist` the word before its blanks (`ordForBlanke`). */
export function forbudtForan(foran: string, sist: { start: number; blanke: number }): boolean {
  const kan = sist.start < sist.blanke
    ? FORBUDTE_ORD.has(liten(foran.slice(sist.start, sist.blanke)).replace(/ſ/g, "s")) : foran.charCodeAt(sist.blanke - 1) === 0x2e;
  return kan && FORAN_FORBUDT.test(foran.slice(Math.max(0, sist.blanke - LENGSTE_FORAN - 1)));
}
const UKEDAGFORKORTELSE = /^(?:man|tir|ons|tor|fre|lør|søn)$/iu;
const DATO_ETTER = /^\.?[ \u00a0]*\d{1,2}[./]\d{1,2}/u;
// A street, building or venue named after a person (Olavs gate, Edda kino, Victoria hotell).
const GATE_ETTER = /^s?[ \u00a0]+(?:gate|gata|gt|vei|veg|veien|vegen|plass|plassen|allé|alléen|alleen|kirke|skole|sykehus|senter|hospital|hus|stiftelse|fond|kino|teater|teatret|hotell|museum|museet|galleri|arena|stadion|bibliotek|kapell|park|parken)(?!\p{L})/iu;
// An English date (May 16, 2024, in May) or a day before the month (16 May): the month, not a given name.
const DAG_ETTER = /^[ \u00a0]+\d{1,2}(?:st|nd|rd|th)?(?!\p{L}|\p{N})/u;
const DAG_FORAN = /(?:(?<!\p{L}|\p{N})\d{1,2}\.?|(?<!\p{L})(?:in|since|until|early|late|mid))[ \u00a0]+$/u;
const MANEDER = new Set(["april", "may", "mai", "june", "juni", "july", "august"]);
const SELSKAP_ETTER = new RegExp(`^[ \\u00a0]+(?:${[...SELSKAPSFORMER].join("|")})(?!\\p{L}|\\p{N})`, "u");
const STOR_ETTER = /^[ \u00a0]+\p{Lu}/u;

// A ranked line of one-word entries (1. Heming 2. Lyn 3. Frigg) ranks teams when one entry is no given name.
const RANG_FORAN = /(?:^|[\s:])\d{1,2}[.)][ \t]+$/u;
const RANGERT = /(?<!\p{L}|\p{N})\d{1,2}[.)][ \t]+(\p{Lu}\p{Ll}+)(?=[ \t]+\d{1,2}[.)][ \t]|[ \t]*[.,;]?[ \t]*$|[.,;][ \t])/gmu;
/** The entries of a line that ranks teams, or none. */
function lagILinje(linje: string): string[] {
  const lag = [...linje.matchAll(RANGERT)].map((m) => m[1]);
  return lag.length >= 2 && lag.some((o) => !erFornavn(o) && !erSvaktFornavn(o)) ? lag : [];
}
function iLagrangering(tekst: string, s: number): boolean {
  const fra = tekst.lastIndexOf("\n", s) + 1, til = tekst.indexOf("\n", s);
  return lagILinje(tekst.slice(fra, til < 0 ? tekst.length : til)).length > 0;
}
// A team the text ranks is the team where the text names it alone too (Stafett: Heming slo Lyn).
const RANGERT_LINJE = /\d[.)][ \t]+\p{Lu}/u;
/** The matches of `(?<!\p{L}|\p{N})\p{Lu}\p{Ll}{2,}(?!\p{L}|\p{N})`, as `kandidater`. */
export const storeOrdAlene = (inn: Detekteringsinndata): { index: number; ord: string }[] => lesteStoreOrd(inn)
  .filter((o) => o.smaa >= 2 && !bokstavEllerSifferVed(inn.tekst, o.slutt)).map((o) => ({ index: o.start, ord: inn.tekst.slice(o.start, o.slutt) }));
// Where one stands, not whom one waits for or thinks of (i Råde, på Frøya; but ventet på Frøya, forelsket i Råde).
const STEDSPREPOSISJON_FORAN = /(?<!\p{L})(?:i|på)[ \u00a0]+$/u;
const PERSON_MED_PREPOSISJON = /(?<!\p{L})(?:vente|venter|ventet|venta|tenke|tenker|tenkte|tenkt|forelsket|forelska|glad|tro|tror|trodde|stole|stoler|stolte|lytte|lytter|lyttet|høre|hører|hørte|se|ser|så|sett|kikket|passe|passer|passet|hilse|hilste|ropte|lo|ler|minne|minnet|skyld|vegne)[ \u00a0]+(?:i|på)[ \u00a0]+$/iu;
const stedsordHer = (tekst: string, s: number, ord: string) => {
  if (!erStedsnavnOrd(ord)) return false;
  const foran = tekst.slice(Math.max(0, s - 30), s);
  return STEDSPREPOSISJON_FORAN.test(foran) && !PERSON_MED_PREPOSISJON.test(foran);
};
const stederITeksten = (tekst: string, inn: Detekteringsinndata) => new Set(storeOrdAlene(inn)
  .filter((m) => stedHer(tekst, m.index, m.index + m.ord.length) || stedsordHer(tekst, m.index, m.ord)).map((m) => m.ord));
const lagITeksten = (tekst: string) => new Set(tekst.split("\n").filter((l) => RANGERT_LINJE.test(l)).flatMap(lagILinje));
// A one-word entry between a person and a time in a result row (Hedda Thorbjørnsen, Heming, 30.15) is the club.
const KLUBBFELT_ETTER = /^[ \t]*,[ \t]*\d{1,2}[.:,]\d{2}(?!\p{N})/u;
const PERSON_KOMMA_FORAN = /\p{Ll},[ \t]*$/u;

// What the word alone says (every capitalised word is asked): 0 no given name, 1 one, 2 one only where its capital says so.
const fornavnsvar = husket((ord): 0 | 1 | 2 => {
  if (!erFornavn(ord) || erSted(ord) || erLandEllerHovedstad(ord) || erIkkeNavn(ord) || BESTEMT_STED.test(ord)) return 0;
  return iOrdboken(ord) || erTvetydigNavn(ord) ? 2 : 1;
});

function somFornavn(ord: string, tekst: string, s: number): boolean {
  const svar = fornavnsvar(ord);
  return svar === 1 || (svar === 2 && storBokstavISetning(tekst, s));
}

// A role noun just before (Vaktmester Rune setter opp skilt): a word-like or weak given name there is the person.
const ROLLEORD_FORAN = reForan("(?<!\\p{L})(\\p{L}{4,})[ \\u00a0]+$", "u");
const SMAORD_ETTER = /^[ \u00a0]+\p{Ll}/u;
// Where a person comes from, inside a sentence (Jonas fra Molde, Aurora fra Alta): a given name of any tier is the person.
const FRA_STED = /^[ \u00a0]+(?:fra|frå)[ \u00a0]+(\p{Lu}\p{Ll}+)(?!\p{L}|\p{N}|[-])/u;
function fraSted(ord: string, tekst: string, s: number): boolean {
  const m = FRA_STED.exec(tekst.slice(s + ord.length, s + ord.length + 40));
  return !!m && (erSted(m[1]) || erLandEllerHovedstad(m[1])) && (erSvaktFornavn(ord) || erOrdliktFornavn(ord)) &&
    !erSted(ord) && !erIkkeNavn(ord) && storBokstavISetning(tekst, s);
}

const svaktFornavnHer = husket((ord) => (erSvaktFornavn(ord) || erOrdliktFornavn(ord)) && !erSted(ord) && !erIkkeNavn(ord));

// A given name opening a sentence before a verb of saying or thinking (Svein sa ingenting, Mari mener): the
// word it also is takes no such verb.
const TALEVERB_ETTER = /^[ \u00a0]+(?:sa|sier|spurte|spør|svarte|svarer|fortalte|forteller|forklarte|forklarer|mente|mener|tenkte|tenker|ropte|roper|hvisket|smilte|smiler|lo|nikket|sukket|ringte|skrev|visste|syntes|trodde)(?!\p{L})/u;
const talerISetningsstart = (ord: string, tekst: string, s: number) =>
  fornavnsvar(ord) === 2 && TALEVERB_ETTER.test(tekst.slice(s + ord.length, s + ord.length + 14));

function etterRolle(ord: string, tekst: string, s: number): boolean {
  // The word tests first: they rule out most words, and the search behind is asked of every capitalised word.
  if (!svaktFornavnHer(ord)) return false;
  const rolle = forste(ROLLEORD_FORAN, tekst.slice(Math.max(0, s - 30), s));
  return !!rolle && erRollesubstantiv(rolle[1]) && SMAORD_ETTER.test(tekst.slice(s + ord.length, s + ord.length + 3));
}

export function enkleFornavn(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const t = new Tillegg(funn.filter((f) => !f.overTreff), inn.fileId);
  const flerord = ordIFlerordsPersoner(funn);
  let lag: Set<string> | undefined;
  let steder: Set<string> | undefined;
  for (const m of kandidater(inn)) {
    let ord = m.ord;
    const initial = m.initial;
    const s = m.index;
    if (!somFornavn(ord, tekst, s) && !etterRolle(ord, tekst, s) && !fraSted(ord, tekst, s) && !talerISetningsstart(ord, tekst, s)) {
      // "Karis" is Kari's: read without the genitive s.
      const rot = ord.slice(0, -1);
      if (initial || ord.length <= 4 || !ord.endsWith("s") || !erFornavn(rot) || iOrdboken(rot) || erTvetydigNavn(rot) || !somFornavn(rot, tekst, s)) continue;
      if (erFornavn(ord)) continue;
      ord = rot;
    }
    const e = s + (initial && ord === m.ord ? m.hele.length : ord.length);
    const etter = tekst.slice(s + m.ord.length, s + m.ord.length + 40);
    const foran = tekst.slice(Math.max(0, s - 40), s);
    if (!initial && PUNKTUM_OG_BOKSTAV.test(etter)) continue;
    if ((UKEDAGFORKORTELSE.test(ord) && DATO_ETTER.test(etter)) || erEngelskUkedagIDato(ord, etter)) continue;
    const sist = ordForBlanke(foran);
    if (sist) {
      const hale = foran.slice(Math.max(0, sist.blanke - LENGSTE_FORAN - 1));
      if (forbudtForan(foran, sist) || KONGELIG_STOR.test(hale)) continue;
      if (sist.start < sist.blanke && erRetningsord(foran.slice(sist.start, sist.blanke))) continue;
    }
    const etterOrd = tekst.slice(s + ord.length, s + ord.length + 40);
    if (GATE_ETTER.test(etterOrd) || SELSKAP_ETTER.test(etterOrd) || EPONYM_ETTER.test(etterOrd)) continue;
    if (MANEDER.has(liten(ord)) && (DAG_ETTER.test(etterOrd) || DAG_FORAN.test(foran))) continue;
    if (!initial && STOR_ETTER.test(etter)) continue;
    if (!initial && RANG_FORAN.test(foran) && iLagrangering(tekst, s)) continue;
    if (!initial && KLUBBFELT_ETTER.test(etterOrd) && PERSON_KOMMA_FORAN.test(foran) && funn.some((f) => f.type === "person" && f.end === s - (foran.length - foran.trimEnd().length) - 1)) continue;
    // The capitalised word before it, no digit before that (what /(?<![\p{L}\p{N}])(\p{Lu}\p{L}*)[ \u00a0]+$/u captures).
    const stor = sist && sist.start < sist.blanke && sist.stor && !sist.sifferForan ? foran.slice(sist.start, sist.blanke) : undefined;
    // A second-tier name before it (Tai Viet) was judged with it as a pair by the base pass.
    if (stor && !IKKE_FORAN.has(liten(stor)) && ((!iOrdboken(stor) && !erVanligOrd(stor) && !erIkkeNavn(stor)) || erSvaktEtternavn(stor) || erSvaktFornavn(stor))) continue;
    if ((lag ??= lagITeksten(tekst)).has(ord)) continue;
    // A given name that names a place somewhere in the text (på Frøya eller Hitra) is that place everywhere in it.
    if ((steder ??= stederITeksten(tekst, inn)).has(ord)) continue;
    // A word of a person named in full elsewhere in the text is that person where one person bears it.
    const bærer = flerord.get(liten(ord));
    const f = t.legg("person", tekst, s, e, 0.7, bærer ? { helhet: bærer } : {});
    if (f && ord !== m.ord && !bærer) f.entityKey = entityKeyFor("person", ord);
  }
  sideordnedeNavn(tekst, storeOrd(inn), [...funn, ...t.resultat()], t);
  return t.antall ? medOverTreff(funn, t.resultat()) : funn;
}

// A name beside a person with «og» between, after kin or people in the plural (to barn, Nomvula og Sara; søstrene
// Sara og Nomvula): a word no list or dictionary holds, that names no place, firm or role, is the other person.
const FLERTALL_FORAN = /(?<!\p{L})(?:barn|barna|born|borna|døtre|døtrer|døtrene|sønner|sønnene|søner|sønene|søstre|søstrene|systrer|systrene|brødre|brødrene|brør|brørne|tvillinger|tvillingene|søsken|søskena|søsknene|foreldre|foreldrene|venner|vennene|jenter|jentene|gutter|guttene)(?:[ \u00a0]+(?:mine|mitt|våre|vårt|hans|hennes|deres|sine|mi|vår))?[ \u00a0]*[,:]?[ \u00a0]*$/iu;
const OG_FORAN = /(?<!\p{L}|\p{N}|[.'’-])(\p{Lu}\p{Ll}{2,})[ \u00a0]+og[ \u00a0]+$/u;
const OG_ETTER = /^[ \u00a0]+og[ \u00a0]+(\p{Lu}\p{Ll}{2,})(?!\p{L}|\p{N}|['’-])/u;
const sideordnetNavn = (ord: string, tekst: string, s: number) => storBokstavISetning(tekst, s) && ukjentNavneord(ord);
const ukjentNavneord = (ord: string) =>
  !iOrdboken(ord) && !erVanligOrd(ord) && !erSammensatt(ord) && !erSted(ord) && !erLandEllerHovedstad(ord) &&
  !erIkkeNavn(ord) && !erProduktnavn(ord) && !erRollesubstantiv(ord) && !erOffentligRolle(ord) && !erKortStoppord(ord) && !IKKE_FORAN.has(liten(ord));

// Two names opening a sentence that says they are kin or friends (Chidinma og Adanna er to søstre).
// Searched at the capitalised words (`treffVed`): a scan of the whole text tries the pattern at every character.
const SLEKT_ETTER = reForan("(?<!\\p{L}|\\p{N}|[.'’-])(\\p{Lu}\\p{Ll}{2,})[ \\u00a0]+og[ \\u00a0]+(\\p{Lu}\\p{Ll}{2,})[ \\u00a0]+(?:er|var|ble|blei|vart)[ \\u00a0]+(?:(?:to|tre|fire)[ \\u00a0]+)?(?:søstre|systrer|brødre|brør|søsken|tvillinger|venner|venninner|kusiner|fettere|søskenbarn|naboer)(?!\\p{L})");

/** Searched at the capitalised words only (`treffVed`), held to the whole-text search by a test. */
export const sokVedStoreOrd = [SLEKT_ETTER];

// A given name alone beside another with «og» between (Mari og Ola dro, Frank og Åse giftet seg): a word the lists
// hold as a given name, however word-like, is the other person, at a sentence's start too.
const eneFornavn = (ord: string) => !/[ \u00a0]/u.test(ord) && (erFornavn(ord) || erSvaktFornavn(ord));
const fornavnVedSiden = (ord: string) => fornavnsvar(ord) !== 0 || svaktFornavnHer(ord);

function sideordnedeNavn(tekst: string, store: Int32Array, funn: Funn[], t: Tillegg): void {
  if (/ og \p{Lu}/u.test(tekst)) for (const m of treffVed(SLEKT_ETTER, tekst, store)) {
    const [s1, s2] = [m.index, m.index + m[0].indexOf(m[2], m[1].length)];
    // The first opens the sentence, so its capital says nothing; no dictionary or list may read it otherwise.
    if (!ukjentNavneord(m[1]) || !sideordnetNavn(m[2], tekst, s2)) continue;
    t.legg("person", tekst, s1, s1 + m[1].length, 0.7);
    t.legg("person", tekst, s2, s2 + m[2].length, 0.7);
  }
  // «og» between blanks before or after a person, read where it stands: else no slice is cut and searched.
  const blankVed = (i: number) => tekst.charCodeAt(i) === 0x20 || tekst.charCodeAt(i) === 0xa0;
  const ogVed = (i: number) => tekst.startsWith("og", i) && blankVed(i - 1) && blankVed(i + 2);
  const ogForan = (i: number) => {
    let j = i;
    while (blankVed(j - 1)) j--;
    return j < i && ogVed(j - 2);
  };
  const ogEtter = (i: number) => {
    let j = i;
    while (blankVed(j)) j++;
    return j > i && ogVed(j);
  };
  for (const p of funn) {
    if (p.type !== "person") continue;
    const [forOg, etterOg] = [ogForan(p.start), ogEtter(p.end)];
    if (!forOg && !etterOg) continue;
    // Only a text that ends in «og» between blanks is searched (sisteOrd reads it backwards).
    const foranTekst = forOg ? tekst.slice(Math.max(0, p.start - 40), p.start) : "";
    const foran = sisteOrd(foranTekst) === "og" && /[ \u00a0]og[ \u00a0]+$/u.test(foranTekst) ? OG_FORAN.exec(foranTekst) : null;
    const etterKin = FLERTALL_FORAN.test(tekst.slice(Math.max(0, p.start - 40), p.start));
    const ene = eneFornavn(tekst.slice(p.start, p.end));
    if (foran) {
      const s = p.start - foran[0].length;
      if ((FLERTALL_FORAN.test(tekst.slice(Math.max(0, s - 40), s)) && sideordnetNavn(foran[1], tekst, s)) || (ene && fornavnVedSiden(foran[1])))
        t.legg("person", tekst, s, s + foran[1].length, 0.7);
    }
    const etter = etterOg ? OG_ETTER.exec(tekst.slice(p.end, p.end + 40)) : null;
    if (etter && (etterKin || ene)) {
      const s = p.end + etter[0].length - etter[1].length;
      const navn = etterKin ? sideordnetNavn(etter[1], tekst, s) || (ene && fornavnVedSiden(etter[1])) : fornavnVedSiden(etter[1]);
      if (navn && !STOR_ETTER.test(tekst.slice(s + etter[1].length, s + etter[1].length + 3))) t.legg("person", tekst, s, s + etter[1].length, 0.7);
    }
  }
}

/** The over-hit findings were left out of the free-span test; they go back in. */
function medOverTreff(funn: Funn[], med: Funn[]): Funn[] {
  const over = funn.filter((f) => f.overTreff);
  return over.length ? [...med, ...over].sort((a, b) => a.start - b.start) : med;
}
