// Person names: capitalised sequences with evidence from the name lexicons,
// name forms (Surname, Given; initials; capitals; given.surname), names by a
// greeting, a closing or a family word, user folders, and birth-date labels.
import { erEtternavn as erEtternavnLeksikon, erFornavn as erFornavnLeksikon, husket, storForbokstav, erOrdliktFornavn, erNavneordSomOrd, erOstasiatiskEtternavn, erSted, erStedspar, erSvaktEtternavn, erSvaktFornavn, erTvetydigNavn, erVanligOrd, erLandEllerHovedstad, laerteNavnUtgave } from "../leksikon";
import { Spennminne } from "../../grunn/sma";
import {
  erAvsenderord, erEngelskUkedagIDato, erIkkeNavn, erKortStoppord, erPartikkel, erProduktnavn, erProduktnavnFrase, erRegionledd, erRetningsord, erRollesubstantiv,
  erOffentligRolle as erOffentligRolleOrd, erSigeverb, erSlektsord, erVanligKodeord, FELTETIKETTER, GRUPPEORD, ikkeNavneord, MANEDSNAVN, PREPOSISJONER, PRONOMEN, STORBYER,
} from "../ordtester";
import { erRolleord, erYrkesord as erYrkesordOrd, storBokstavISetning } from "../kontekstsjekker";
import { iOrdboka } from "../ordbok";
import { bokstaverForan, ETTER, FOR, forste, gjentatt, ingenForan, leggFunn, re, reForan, storeIBlokk, treff, treffDer, treffVed, type Regel, type Regelkontekst, type Regelpost, type Utslag } from "./ramme";
import { raaSpenn } from "../dekoding";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const LITEN_FORST = /^\p{Ll}/u;
const STORT_ORD_MED_SMAATT_LEDD = /^\p{Lu}\p{Ll}+(?:-\p{Ll}+)?$/u;
const IRSK_ELLER_SKOTSK = /^(?:O'|Mc|Mac)\p{Lu}/u;
const STOR_OG_FIRE_SMAA = /^\p{Lu}\p{Ll}{4,}$/u;
const STORT_ORD_MED_LEDD = /^\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?$/u;
const STOR_FORST = /^\p{Lu}/u;
const INITIAL = /^\p{Lu}\.$/u;
const STORT_ORD_SIST = /\p{Lu}\p{Ll}+[ ,]*$/u;
const BOKSTAV_FORST = /^\p{L}/u;
const VERSALORD_MED_LEDD = /^\p{Lu}+(?:-\p{Lu}+)?$/u;
const INITIALER_MED_STREK = /^\p{Lu}\.(?:-\p{Lu}\.)?$/u;
const BARE_VERSALER = /^\p{Lu}+$/u;
const INITIAL_FORST = /^\p{Lu}\./u;
const STORT_ORD = /^\p{Lu}\p{Ll}+$/u;
const STOR_OG_SMAA_FORST = /^\p{Lu}\p{Ll}/u;

const liten = (ord: string) => ord.toLowerCase();

const erFornavn = husket(erFornavnLeksikon);
const erEtternavn = husket(erEtternavnLeksikon);
const erNavn = (ord: string) => erFornavn(ord) || erEtternavn(ord);
const erIkkeNavneord = husket(ikkeNavneord);
// Suffix searches over the role lists, asked of most capitalised words.
const erOffentligRolle = husket(erOffentligRolleOrd);
const erYrkesord = husket(erYrkesordOrd);

// --- Shared context tests --------------------------------------------------------------

const GATEORD =
  "gate|gata|gaten|vei|veien|veg|vegen|allé|plass|plassen|torg|torget|park|parken|bru|brua|brygge|brygga|kai|kaia|gård|gården|gard|garden|camping|campingplass|grendehus|samfunnshus|skole|skolen|barnehage|kirke|kirka|kirken|kapell|sykehus|sykehjem|hospital|klinikk|legesenter|legekontor|apotek|senter|senteret|stasjon|stadion|hall|hallen|havn|marina|minde|stiftelse|legat|fond|gymnas|institutt|museum|bibliotek|hotell|motell|pensjonat";
const GATE_ETTER = new RegExp(`^(?:[ \\u00a0]+\\p{Lu}[\\p{L}.'-]*){0,3}[ \\u00a0]+(?:${GATEORD})${ETTER}`, "u");
const GATE_FORAN = /(?:St\.|Sankt|Kong|Dronning|Prins|Prinsesse|Kronprins|Kronprinsesse|Hellige|(?<!\p{L})(?:Rue|Via|Avenue|Avenida|Calle|Rua|Piazza|Plaza|Boulevard|Strada))[ \u00a0]+$/u;

/** The name is part of a street or institution name (also after a genitive apostrophe: Ellen Marie Vars' skole). */
export function iGatenavn(t: string, s: number, e: number): boolean {
  const etter = t.slice(e, e + 120);
  return GATE_ETTER.test(/^['’]/u.test(etter) ? etter.slice(1) : etter) || GATE_FORAN.test(t.slice(Math.max(0, s - 16), s));
}

const GATEENDELSE = /(?:veien|vegen|gata|gate|gaten|gutua|gutu|alleen|alléen|allé|torget|bakken|kaien|brygga|bryggen|stien|svingen|tunet|stredet|løkka|ringen|kroken|jordet|vollen|tråkket|smauet|plass|plassen)$/u;
export const erGateord = (ord: string): boolean => GATEENDELSE.test(liten(ord)) && ord.length > 5;
// Farm names end so too (Solbakken, Nordvollen): such a word names a street only before a house number.
const GARDSLIK_GATE = /(?:bakken|vollen|løkka|jordet|tunet|kroken)$/u;
const HUSNUMMER = /^[ \u00a0]+\d{1,4}(?![\p{N}:.,]\d)/u;
const gateordI = (t: string, x: Token): boolean =>
  erGateord(x.ord) && (!GARDSLIK_GATE.test(liten(x.ord)) || HUSNUMMER.test(t.slice(x.e, x.e + 8)));

const SELSKAP = "AS|ASA|ANS|DA|SA|BA|NUF|AB|ApS|Oy|Ltd|GmbH|Inc|LLC";
// A partner's name may follow an ampersand (Lund & Slaatto AS).
const SELSKAP_ETTER = new RegExp(`^(?:[ \\u00a0]+(?:${SELSKAP})|(?:[ \\u00a0]+(?:&[ \\u00a0]+)?\\p{Lu}[\\p{L}&.-]*){1,3}[ \\u00a0]+(?:${SELSKAP}))(?!\\p{L}|\\p{N})`, "u");
export const selskapEtter = (t: string, e: number): boolean => SELSKAP_ETTER.test(t.slice(e, e + 80));

const SIGNATURORD = /(?:med hilsen|med vennlig hilsen|mvh\.?|vennlig hilsen|hilsen|kontaktperson|saksbehandler|signert(?: av)?|underskrift|utstedt av|attesteres av|v\/|att\.?:)[ \t:,-]*$/iu;
const TITTEL_ETTER = /^[\s,]*(?:(?:avdelings|senior|første|fung\.|konst\.)\s*)?(?:direktør|rådgiver|saksbehandler|sjef|leder|konsulent|advokat|advokatfullmektig|lege|fastlege|psykolog|sykepleier|ingeniør|arkitekt|revisor|controller|regnskapsfører|prosjektleder|styreleder|professor|amanuensis|inspektør|sekretær|jurist|megler|tekniker|verge|fullmektig)(?!\p{L})/iu;

export function iSignatur(t: string, s: number, e: number): boolean {
  const linjestart = t.lastIndexOf("\n", s - 1);
  const forrigeStart = linjestart > 0 ? t.lastIndexOf("\n", linjestart - 1) + 1 : -1;
  if (forrigeStart >= 0 && SIGNATURORD.test(t.slice(forrigeStart, linjestart).trimEnd())) return true;
  if (SIGNATURORD.test(t.slice(Math.max(0, s - 24), s).trimEnd())) return true;
  return TITTEL_ETTER.test(t.slice(e, e + 60));
}

// --- 65: capitalised sequences ----------------------------------------------------------

// An Arabic surname may carry its article in lower case (al-Rashidi, el-Sayed, ul-Haq, ud-Din, ur-Rahman).
const ARABISK_ARTIKKEL = "(?:al|el|ul|ud|ur|ad|as|ash|az)-";
// A capital inside after O' or Mc/Mac (O'Connell, MacLeod).
const ORD = `(?:${ARABISK_ARTIKKEL})?(?:M(?:'\\p{Lu}|a?c\\p{Lu})?|\\p{Lu}(?:'\\p{Lu})?)\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?`;
const PARTIKKEL = "(?:van|von|der|den|de|la|los|di|del|della|dela|delos|du|des|af|bin|bint|ibn|dos|das)";
const ARTIKKEL = new RegExp(`^${ARABISK_ARTIKKEL}`, "u");
// Beyond the shared particles: de los Reyes, bint Hamad.
const erNavnepartikkel = (w: string) => erPartikkel(w) || w === "los" || w === "bint";
const MELLOM = "[ \\u00a0]{1,2}";
const SEKVENS = reForan(`(?<!\\p{L}|\\p{N}|['’.-])${ORD}(?:${MELLOM}(?:${PARTIKKEL}${MELLOM}){0,2}${ORD}){1,4}(?![\\p{L}\\p{N}$*]|-\\p{L})`);
// Blanks after a small letter (or v/ or a comma) and before a capital (or al-/el-), which prose seldom
// holds: in a sequence those before its second word (after the first word's last letter or a
// particle's); after a family word (rule 70), a role word (each ends in a small letter or v/) or a
// greeting (in a small letter or a comma) those before the name. One test, its answer kept per block,
// for rules 65 and 70; rule 67 asks it once for its role words and greetings.
const SMAA_BLANK_STOR = new RegExp(`[\\p{Ll}/,][ \\u00a0]+(?:\\p{Lu}|${ARABISK_ARTIKKEL})`, "u");

interface Token {
  tekst: string;
  /** The last word (the one tested as a name). */
  ord: string;
  s: number;
  e: number;
}

const FREMMED_PARTIKKEL = /^(?:van|von|bin|bint|ibn|del|della|dos|das|di)$/u;

function tokener(tekst: string, start: number): Token[] {
  const ut: Token[] = [];
  const ord = [...tekst.matchAll(/\S+/gu)].map((m) => ({ w: m[0], s: start + m.index, e: start + m.index + m[0].length }));
  let partikler: typeof ord = [];
  for (const o of ord) {
    if (erNavnepartikkel(o.w) && LITEN_FORST.test(o.w)) {
      partikler.push(o);
      continue;
    }
    // After a given name the particles begin the surname, known or not (Bram de Boer).
    const forrige = ut[ut.length - 1];
    // A particle no Norwegian word shares (van, bin) begins it even before a common word (Jan-Erik van der Velde).
    const etterFornavn = forrige !== undefined && forrige.e === partikler[0]?.s - 1 && erFornavn(forrige.ord) && !erSted(o.w) &&
      (!erVanligOrd(o.w) || partikler.some((p) => FREMMED_PARTIKKEL.test(p.w)));
    if (partikler.length && (erEtternavn(o.w) || etterFornavn)) {
      ut.push({ tekst: [...partikler.map((p) => p.w), o.w].join(" "), ord: o.w.replace(ARTIKKEL, ""), s: partikler[0].s, e: o.e });
    } else {
      for (const p of partikler) ut.push({ tekst: p.w, ord: p.w, s: p.s, e: p.e });
      ut.push({ tekst: o.w, ord: o.w.replace(ARTIKKEL, ""), s: o.s, e: o.e });
    }
    partikler = [];
  }
  return ut;
}

const erPreposisjon = (w: string) => PREPOSISJONER.has(liten(w));
const erGruppeord = (w: string) => GRUPPEORD.has(liten(w));
const erKjentFornavn = (w: string) => erFornavn(w) && !erNavneordSomOrd(w);

// Module-level: under Node a \p literal inside a function is built again on every call (tsx lowers it to a constructor call).
const STOR_OG_SMAA = /^\p{Lu}\p{Ll}{2,}$/u;

const muligUkjentFornavn = husket((w: string): boolean =>
  STOR_OG_SMAA.test(w) && !erVanligKodeord(w) && !erVanligOrd(w) && !erSted(w) && !ikkeNavneord(w) &&
  !erAvsenderord(w) && !erKortStoppord(w));
const langtOrdinaertOrd = husket((w: string) =>
  ((Array.from(w).length >= 7 && erVanligOrd(w)) || /mapp(?:e|en|er|ene)$/u.test(w)) && !ikkeNavneord(w) && !erNavn(w) && !erRetningsord(w));
const erRolle = (w: string) => !erNavn(w) && !erRetningsord(w) && erRollesubstantiv(w);

const GENITIV = /\p{Ll}[^s\P{Ll}]s$/u;
const GENITIV_ETTER = /^[ \u00a0]+\p{Ll}/u;

/** The tokens up to the first field label, those after a label that opens them. */
function utenFeltord(tok: Token[]): Token[] {
  let fra = 0;
  while (fra < tok.length && FELTETIKETTER.has(liten(tok[fra].ord))) fra++;
  const til = tok.findIndex((x, i) => i >= fra && FELTETIKETTER.has(liten(x.ord)));
  return tok.slice(fra, til < 0 ? tok.length : til);
}

const DAG_ETTER = /^\.?[ \u00a0]+Day(?!\p{L}|\p{N})/u;

function navnISekvenser(k: Regelkontekst, r: Utslag): void {
  const { typer: [person], tillit: [tillit] } = r;
  const t = k.raa.tekst;
  for (const m of treff(SEKVENS, t)) {
    if (erProduktnavnFrase(m[0])) continue;
    const alle = tokener(m[0], m.index);
    let tok = utenFeltord(alle);
    if (tok.length < 2) {
      // A given name alone before its label (Kari Fnr 080301 53821) is still the person.
      if (tok.length === 1 && alle.length > 1 && erKjentFornavn(tok[0].ord) && !erVanligOrd(tok[0].ord)) leggFunn(k, k.raa, person, tok[0].s, tok[0].e, tillit);
      continue;
    }
    // A surname in the genitive (Brekkes søknad) is judged without its s; a verb (Møtes kl. 9) keeps it.
    const siste = tok[tok.length - 1];
    if (GENITIV.test(siste.ord) && !erNavn(siste.ord) && erNavn(siste.ord.slice(0, -1)) && GENITIV_ETTER.test(t.slice(siste.e, siste.e + 3))) {
      siste.ord = siste.ord.slice(0, -1);
    }
    for (let i = 2; i < tok.length; i++) {
      const w = tok[i].ord;
      if (!erNavn(w) && (erYrkesord(w) || erRolleord(t, w, tok[i].e))) {
        tok = tok.slice(0, i);
        break;
      }
    }
    // A place of two words (Jan Mayen, Costa Rica) is no given name and surname.
    if (tok.length === 2 && erStedspar(tok[0].ord, tok[1].ord)) continue;
    // An English holiday named after a person (Martin Luther King Day, … King Jr. Day); Doris Day is a person.
    if ((tok.length >= 3 && alle[alle.length - 1].ord === "Day") || DAG_ETTER.test(t.slice(m.index + m[0].length, m.index + m[0].length + 8))) continue;
    // A weekday and a month as an English date writes them (a mailbox's «From » line: Thu Mar  7 11:45:00 2024).
    if (tok.length === 2 && erEngelskUkedagIDato(tok[0].ord, t.slice(tok[0].e, tok[1].e + 4))) continue;
    const for_ = k.funn.length;
    finnISekvens(k, r, t, tok);
    if (k.funn.length === for_) ukjentPar(k, r, t, tok);
  }
}
// The confidences by place: a sequence; one with evidence that it is a name.
const navnesekvenser: Regelpost = {
  nr: 65, navn: "navnesekvenser", typer: ["person"], tillit: [0.8, 0.88], visning: "raa", forkrav: { tegn: SMAA_BLANK_STOR },
  finn: navnISekvenser,
};

// One pinyin syllable: an initial and a final (xiao, ling, jian, guo, zhi).
const PINYIN = "(?:zh|ch|sh|[bpmfdtnlgkhjqxrzcsyw])?(?:iang|iong|uang|ang|eng|ing|ong|iao|ian|uai|uan|ai|ei|ao|ou|an|en|in|un|ia|ie|iu|ua|uo|ui|ue|a|o|e|i|u)";
const PINYIN_TO = new RegExp(`^${PINYIN}-?${PINYIN}$`, "u");
// Family names of China that are also Norwegian or English words, so that the lists keep them out (Lin, Song).
const KINESISKE_ORDLIKE = new Set("Lin Song Ma He Fan Long Tang Fang Ding Hu Lu Yu Gu Sun Hong Kong".split(" "));
/** A Chinese family name, the word-like ones too, to be read only before a given name of pinyin syllables. */
const erKinesiskFamilienavn = (ord: string): boolean => erOstasiatiskEtternavn(ord) || KINESISKE_ORDLIKE.has(ord);
/**
 * A Chinese given name of two pinyin syllables, joined or hyphenated (Xiaoling, Jian-guo), that no
 * common word shares: after a Chinese family name it is the given name.
 */
const erPinyinFornavn = (ord: string): boolean =>
  STORT_ORD_MED_SMAATT_LEDD.test(ord) && ord.length >= 5 && PINYIN_TO.test(ord.toLowerCase()) && !erVanligOrd(ord) && !erSted(ord);

// Longer than two letters: Li and Le are also the names of scripts (Kayah Li, Tai Le).
const ostasiatiskUtenOrd = (w: string) => w.length > 2 && erOstasiatiskEtternavn(w) && !erFornavn(w) && !iOrdboka(liten(w)) && !erVanligOrd(w);
/** Tokens f and f+1 are an unlisted given name and an East Asian surname that end the sequence, nothing but function words before. */
const vestligOstasiatisk = (tok: Token[], f: number) =>
  f === tok.length - 2 && ostasiatiskUtenOrd(tok[f + 1].ord) && muligUkjentFornavn(tok[f].ord) && !erOstasiatiskEtternavn(tok[f].ord) &&
  tok.slice(0, f).every((x) => erPreposisjon(x.ord) || erSlektsord(x.ord) || SETNINGSAPNERE.has(liten(x.ord)));

function finnISekvens(k: Regelkontekst, { typer: [person], tillit: [utenBevis, medBevis] }: Utslag, t: string, tok: Token[]): void {
  for (let f = 0; f < tok.length - 1; f++) {
    const G = tok[f].ord;
    const igjen = tok.length - 1 - f;
    if (erPreposisjon(G) || erSlektsord(G) || SAMISK_FELLESORD.test(G)) continue;
    // A place's genitive before the name is no part of it (Ungarns statsminister, Polens Jan Nowak).
    if (G.endsWith("s") && !erNavn(G) && (erSted(G.slice(0, -1)) || erLandEllerHovedstad(G.slice(0, -1)))) continue;
    // A conjunction or adverb opening the sentence before a name of two words or more (Da Marja Helena Fjellheim tok imot).
    // Before a surname alone too, unless a list holds it as a given name: the surname is the person (Da Hansen kom, Så Olsen det).
    if (SETNINGSAPNERE.has(liten(G)) && (igjen >= 2 || !erKjentFornavn(G))) {
      const L = tok[f + 1];
      if (igjen === 1 && !PAR_FORAN.has(liten(G)) && erEtternavn(L.ord) && !erFornavn(L.ord) && !erRetningsord(L.ord) && !erVanligOrd(L.ord) && !ikkeNavneord(L.ord) &&
        !erSted(L.ord) && !iGatenavn(t, L.s, L.e)) leggFunn(k, k.raa, person, L.s, L.e, utenBevis);
      continue;
    }
    const gruppe = erGruppeord(G) && !erFornavn(G);
    if (gruppe && igjen >= 2) continue;
    // A compound of two words is no given name a list lacks (Sportsnett Grefsen).
    const ukjentOrd = !erVanligOrd(G) && !erSammensatt(G);
    const mulig = muligUkjentFornavn(G) && ukjentOrd && (igjen === 1 || tok.slice(f + 1).every((x) => erFornavn(x.ord))) &&
      (erEtternavn(tok[tok.length - 1].ord) || (igjen === 1 && vestligOstasiatisk(tok, f)));
    const neste = tok[f + 1].ord;
    if (!erKjentFornavn(G) && !mulig && (erKjentFornavn(neste) || erOstasiatiskEtternavn(neste)) && !navneleddForan(G)) {
      if (igjen === 1 && erEtternavn(G) && !erFornavn(G) && !erRetningsord(G) && !erVanligOrd(G) && !ikkeNavneord(G) && !iGatenavn(t, tok[f].s, tok[f + 1].e)) {
        leggFunn(k, k.raa, person, tok[f].s, tok[f + 1].e, utenBevis);
        return;
      }
      continue;
    }
    const langt = langtOrdinaertOrd(G);
    // A title at a sentence's start is no given name either (Havbiolog Stein Fredheim, Svigermor Berit).
    const rolle = !langt && (erRolle(G) || (erOffentligRolle(G) && !erFornavn(G)) || foranNavn(G) === "nasjon");
    if ((langt || rolle) && igjen >= 2) continue;
    // Four words between a known given name and a listed surname, the middle ones given names or short ones (Thi Thu Ha Nguyen).
    const fire = f + 3 === tok.length - 1 && erKjentFornavn(G) && erEtternavn(tok[f + 3].ord) &&
      tok.slice(f + 1, f + 3).every((x) => erFornavn(x.ord) || (Array.from(x.ord).length <= 3 && !erVanligOrd(x.ord) && !iOrdboka(liten(x.ord))));
    const ender = [...(fire ? [f + 3] : []), Math.min(f + 2, tok.length - 1), f + 1].filter((x, i, a) => a.indexOf(x) === i);
    for (const F of ender) {
      const L = tok[F].ord;
      const s = tok[f].s;
      const e = tok[F].e;
      if (F === f + 1 && (langt || rolle || gruppe) && !erFornavn(L) && (erEtternavn(L) || /^(?:O'|Mc|Mac)/u.test(L))) {
        // Naboen Hansen is a person; Grendelaget Tangen and Borettslaget Vangen are a body and its place.
        if (!selskapEtter(t, e) && (rolle || !erVanligOrd(L)) && !iGatenavn(t, tok[F].s, e) && !INSTITUSJONSORD.test(G)) leggFunn(k, k.raa, person, tok[F].s, e, utenBevis);
        return;
      }
      if (langt || rolle || gruppe) continue;
      // Kari-Anne Transport is a firm, as for the double first names.
      if (F > f && FORRETNING.test(L)) continue;
      // A third part no dictionary knows after a given name and a surname (Xasan Cali Warsame).
      const tredjeDel = F === f + 2 && erEtternavn(tok[f + 1].ord) && (erFornavn(G) || muligUkjentFornavn(G)) &&
        muligUkjentFornavn(L) && !iOrdboka(liten(L));
      // A farm name (Fjellheim, Solbakken) after a given name of any tier (Gro, Liv, Hans).
      const gardsnavn = F === f + 1 && navnebevis(G) > 0 && !erRetningsord(G) && gardsnavnform(L) && (erKjentFornavn(G) || !erSted(L));
      const bevis = tredjeDel || gardsnavn || erKjentFornavn(G) || erKjentFornavn(tok[f + 1].ord) ||
        (erOstasiatiskEtternavn(G, tok[f + 1].ord) && F > f) ||
        // A Chinese family name before a given name of pinyin syllables (Lin Xiaoling, Song Jianguo).
        (erKinesiskFamilienavn(G) && erPinyinFornavn(tok[f + 1].ord) && F > f) ||
        // An East Asian surname no dictionary holds after a given name no list holds, in Western order (Wei Zhang).
        (F === f + 1 && vestligOstasiatisk(tok, f)) ||
        ((erEtternavn(L) || IRSK_ELLER_SKOTSK.test(L)) && !erRetningsord(G) && (mulig || erFornavn(G) || erSvaktFornavn(G) || (ukjentOrd && !erSted(G))));
      const ikkeNavn = tok.slice(f, F + 1).some((x) => ikkeNavneord(x.ord) && !erNavn(x.ord));
      // A department or role word is no surname, even after a known given name (Kari Økonomi);
      // a direction word the last of the sequence is (Anita Vestre ringte, beside Vestre Aker).
      const retningsnavn = F === f + 1 && F === tok.length - 1 && erKjentFornavn(G) && !erSvaktFornavn(G) && erRegionledd(L);
      if (!erNavn(L) && erIkkeNavneord(L) && !retningsnavn) continue;
      if (!bevis && !(iSignatur(t, s, e) && !ikkeNavn)) continue;
      // A given name that is also a word before a listed surname is the name (Tom Hansen, Dag Olsen).
      const ordliktForEtternavn = F === f + 1 && erOrdliktFornavn(G) && erEtternavn(L) && !erVanligOrd(L) && !erFornavn(L);
      if (bevis && ikkeNavn && !erKjentFornavn(G) && !ordliktForEtternavn) continue;
      if (iGatenavn(t, s, e)) return;
      if (tok.slice(f + 1, F + 1).some((x) => gateordI(t, x))) continue;
      if (selskapEtter(t, e)) {
        if (F - f === 2) continue;
        if (!(erFornavn(G) && erEtternavn(L))) return;
      }
      // A name of four or five words goes on over the surnames after it (Eva Kristin Borgen Lie).
      let slutt = F;
      while (slutt + 1 < tok.length && forlengerNavn(t, tok[slutt + 1])) slutt++;
      leggFunn(k, k.raa, person, s, slutt > F && !iGatenavn(t, s, tok[slutt].e) ? tok[slutt].e : e, bevis ? medBevis : utenBevis);
      return;
    }
  }
}

/** A word that carries a found name on: a surname, a farm name or a name part no dictionary reads otherwise. */
const forlengerNavn = (t: string, x: Token): boolean =>
  !gateordI(t, x) && !erIkkeNavneord(x.ord) && !erManedsnavn(x.ord) &&
  (erEtternavn(x.ord) || gardsnavnform(x.ord) || (navnebevis(x.ord) > 0 && !erSted(x.ord)) || (kanVaereNavnedel(x.ord) && !vanligOrd(x.ord)));

// --- 65 (continued): names no list holds, by their shape and their place -----------------

// Words before a name: speaking to, hearing from or writing to someone, and the person labels of a letter or minutes.
const PERSON_FORAN = re(
  "(?:(?:snakket|snakke|snakker|pratet|prate|samtale|samtalen|samtaler|møte|møtet|møtes|møtte|kontakt|kontakten|avtale|avtalt|avtales|avtaler|sammen|telefonsamtale|intervju|intervjuet|enig|uenig|dialog|samarbeid|samarbeider|samarbeidet|drøftet|drøftes|diskutert|gift|forlovet)[ \\u00a0]+med" +
    "|(?:brev|brevet|e-post|e-posten|epost|mail|melding|meldingen|beskjed|henvendelse|henvendelsen|klage|klagen|søknad|søknaden|hilsen|svar|svaret|sms|anmeldelse|bekymringsmelding|innspill|tilbakemelding|uttalelse|fullmakt|innkalling|besøk|telefon|oppringning|skilt|separert)[ \\u00a0]+fra" +
    "|(?:kopi|sendt|send|sender|sendte|skrev|skriver|sa|sier|svarte|videresendt|overlevert|utbetalt|utbetales|henvist|innkalling|innkalt)[ \\u00a0]+til" +
    "|(?:på vegne|skrevet|signert|sendt|godkjent|utført|behandlet|utarbeidet|undertegnet|vurdert|undersøkt|henvist|meldt|anmeldt|intervjuet|fulgt opp|innkalt|representert|opplyst)[ \\u00a0]+av" +
    "|(?:^|\\n)[ \\t]*(?:til|fra|kopi|cc|referent|forfall|deltakere|til stede|kontaktperson)[ \\t]*:|ringte|ringer|møtte|møter|traff|kontaktet|intervjuet|informerte|spurte|innkalte|varslet|henviste|undersøkte|takket|besøkte hos|hos|v/|c/o" +
    "|(?:naboen|klienten|pasienten|søkeren|eleven|beboeren|vitnet|gutten|jenta|mannen|kvinnen|sønnen|datteren|moren|faren|barnet|kollegaen|lederen|sjefen|læreren|legen|saksbehandleren|tolken|vergen|advokaten|kontaktpersonen|brukeren|deltakeren|arbeidstakeren|leietakeren|eieren),|både|verken" +
    // A title or a professional's role right before the name (fastlege dr. …, advokat …).
    "|dr\\.|doktor|prof\\.|professor|kollega|kollegaen|kollegaer|colleague|colleagues|advokat|advokaten|fastlege|fastlegen|lege|legen|overlege|overlegen|psykolog|psykologen|tannlege|tannlegen|sykepleier|sykepleieren|saksbehandler|saksbehandleren|jordmor|jordmora)[ \\u00a0]+$",
  "iu",
);
// A genitive before what a person has: kin, a case, a letter, a home (Dawit Berhes søknad).
const GENITIV_PERSON = re(
  "^s[ \\u00a0]+(?:søknad|søknaden|sak|saken|klage|klagen|brev|e-post|melding|forklaring|uttalelse|vedtak|journal|sykmelding|fravær|mor|far|foreldre|barn|sønn|datter|kone|mann|ektefelle|samboer|kjæreste|bror|søster|familie|verge|advokat|lege|fastlege|arbeidsgiver|adresse|telefon|telefonnummer|fødselsnummer|konto|leilighet|bolig|hus|bil|situasjon|helse|økonomi|behov|ønske|rettigheter|pårørende)(?!\\p{L})",
  "u",
);
// Words after a name: what a person says, does or is.
const PERSON_ETTER = re(
  "^,?[ \\u00a0]+(?:ringte|ringer|møtte|møter|sa|sier|skrev|skriver|fortalte|forteller|forklarte|forklarer|opplyste|opplyser|mente|mener|ønsker|ønsket|kom|kommer|meldte|melder|svarte|svarer|ba|klaget|klager|søkte|deltok|deltar|lurte|lurer|trenger|trengte|bekreftet|bekrefter|nektet|nekter|protesterte|takket|samtykket|samtykker" +
    "|(?:har|hadde)[ \\u00a0]+(?:søkt|sendt|ringt|skrevet|fått|bedt|klaget|meldt|uttalt|fortalt|forklart|flyttet|sagt|bekreftet|svart|levert|mottatt|takket|samtykket|fylt|betalt|vært[ \\u00a0]+(?:syk|sykmeldt|ansatt|innlagt|til stede))" +
    "|(?:er|var|ble|blir)[ \\u00a0]+(?:født|innkalt|sykmeldt|ansatt|tilsatt|bosatt|gift|skilt|død|informert|orientert|henvist|innlagt|utskrevet|intervjuet|avhørt|varslet)" +
    "|og[ \\u00a0]+(?:kona|konen|mannen|kollegaen|samboeren|sønnen|datteren|barna|broren|søsteren|moren|faren)" +
    "|var[ \\u00a0]+til[ \\u00a0]+stede)(?!\\p{L})",
  "iu",
);
/** Letters no Norwegian word is spelt with (Sami, Polish, Vietnamese, Turkish ...). */
const FREMMEDE_TEGN = /[^A-Za-zÆØÅæøå'’-]/u;
// Sami words that name the people, the language or a body (Sámi, Sámediggi), not a person.
const SAMISK_FELLESORD = /^Sám\p{Ll}*$/u;

/** Evidence a word is a name: 2 listed, 1 second-tier or word-like, 0 none. */
const navnebevis = husket((w): number => {
  if ((erFornavn(w) && !erNavneordSomOrd(w)) || (erEtternavn(w) && !erOrdliktFornavn(w))) return 2;
  return erNavn(w) || erSvaktFornavn(w) || erSvaktEtternavn(w) || erOrdliktFornavn(w) ? 1 : 0;
});
const GARDSNAVN = /(?:stad|land|heim|haug|haugen|gård|gard|seth|sæter|seter|bakken|lien|moen|berg|rød|lund|strøm|sund|holm|voll|vold|tveit|tvedt|dahl|dal|vik|rud|nes|myr|stad)$/u;
// The endings of Norwegian farm names, which many surnames are.
const GARDSNAVNFORM = /(?:heim|stad|rud|vik|haug|haugen|land|set|seth|bakken|dal|dalen|nes|næs|sæter|seter|li|lid|moen|voll|vollen|vold|tveit|tvedt|gard|gård|gaard|myr|bø|eng|berg)$/u;
/** A word shaped as a farm name: one of their endings after a stem, and no inflected common word (huset, landet). */
const gardsnavnform = husket((w) => {
  const l = liten(w);
  if (!STOR_OG_FIRE_SMAA.test(w) || !GARDSNAVNFORM.test(l) || MANEDSNAVN.has(l) || ikkeNavneord(w) || erProduktnavn(w)) return false;
  return !bestemtFellesord(l);
});
/** Two dictionary words of four letters or more (sykkel + verksted), the head maybe with a linking s or e, or a common word's genitive (kirkens). */
function sammensatt(l: string): boolean {
  if (l.length >= 6 && l.endsWith("s") && iOrdboka(l.slice(0, -1))) return true;
  // Farm names are compounds too (Ulve + stad): their endings make a name.
  if (GARDSNAVN.test(l)) return false;
  for (let i = 4; i <= l.length - 4; i++) {
    if (!iOrdboka(l.slice(i))) continue;
    const hode = l.slice(0, i);
    if (iOrdboka(hode) || (hode.length >= 4 && /[se]$/.test(hode) && iOrdboka(hode.slice(0, -1)))) return true;
  }
  return false;
}
export const erSammensatt = husket((w) => sammensatt(liten(w)));
/** An ordinary word: the dictionary's, unless a name list holds it too (Gro, Liv). */
const vanligOrd = husket((w) => erVanligOrd(w) || (navnebevis(w) === 0 && (iOrdboka(liten(w)) || sammensatt(liten(w)))));
// Conjunctions and adverbs that open a sentence before a name (Både Van Pham og ...): never part of one.
const SETNINGSAPNERE = new Set(("både verken hverken enten også bare kun selv mens dersom hvis fordi derfor dessuten likevel " +
  "ifølge deretter etterpå senere tidligere samtidig hverken ettersom siden da så då ta nå sa ba").split(" "));
// A pair's first word before its first member: that member may be a place of two (Både Berg og Dal kommune).
const PAR_FORAN = new Set(["både", "verken", "hverken", "enten"]);
/** A capitalised word that may be part of a name: no place, group, role, function word, product or month. */
const kanVaereNavnedel = husket((w) =>
  STORT_ORD_MED_LEDD.test(w) && !SETNINGSAPNERE.has(liten(w)) && !erSted(w) && !ikkeNavneord(w) && !erProduktnavn(w) && !erRetningsord(w) &&
    !erKortStoppord(w) && !erAvsenderord(w) && !erPreposisjon(w) && !erSlektsord(w) && !erVanligKodeord(w) && !SAMISK_FELLESORD.test(w) &&
    !(erOffentligRolle(w) && !erNavn(w)) &&
    !FORRETNING.test(w));
// A month that is also a given name (August, Juni) names a person only before a surname no word shares.
const erManedsnavn = husket((w) => MANEDSNAVN.has(liten(w)) && (erOrdliktFornavn(w) || erSvaktFornavn(w) || erNavn(w)));
const erPartikkelOrd = husket(erPartikkel);
const sterktEtternavn = (w: string) => erEtternavn(w) && !erOrdliktFornavn(w) && !erTvetydigNavn(w) && !vanligOrd(w) && !erSted(w);

// After a name in news and records: an age or a party in brackets (Tenzin Dolma (52), Mahdi Rezaei (Ap)), a birth date.
/** The parties as the Storting's minutes and the news write them after a name. */
export const PARTIER = "A|Ap|H|Frp|FrP|SV|Sp|KrF|V|R|MDG|Pp|INP|uavh\\.?";
const ALDER_ELLER_PARTI_ETTER = re(
  `^(?:[ \\u00a0]*\\((?:\\d{1,3}(?:[ \\u00a0]*år)?|f\\.[ \\u00a0]*\\d{4}|født[ \\u00a0]+\\d{4}|${PARTIER})\\)` +
    "|,?[ \\u00a0]+(?:født|fødd|f\\.)[ \\u00a0]+(?:den[ \\u00a0]+)?\\d)",
  "u",
);

// A role the pair is said to hold (Hadia Tajik er nestleder, Eirik Moe ble ny rektor).
const ROLLE_ETTER = /^,?[ \u00a0]+(?:er|var|ble|blir|blei)[ \u00a0]+(?:(?:ny|nye|tidligere|fungerende|konstituert|assisterende)[ \u00a0]+)?(\p{L}+)(?!\p{L})/u;
const rolleEtter = (t: string, e: number) => {
  const m = ROLLE_ETTER.exec(t.slice(e, e + 60));
  return !!m && (erRollesubstantiv(m[1]) || erOffentligRolle(m[1]));
};
const iPersonkontekst = (t: string, s: number, e: number) =>
  PERSON_FORAN.test(t.slice(Math.max(0, s - 40), s)) || PERSON_ETTER.test(t.slice(e, e + 40)) || ALDER_ELLER_PARTI_ETTER.test(t.slice(e, e + 24)) ||
  rolleEtter(t, e);

/** The sequence's last word is a genitive before a person's kin, case or home: read without its s. */
function genitivForPerson(siste: string, t: string, e: number): boolean {
  return siste.endsWith("s") && GENITIV_PERSON.test(t.slice(e - 1, e + 30)) && !iOrdboka(liten(siste));
}

/** A second-tier name or a word of foreign letters no dictionary knows, before a given name (Adam Paulina Pietrzak). */
const navneleddForan = husket((w) => kanVaereNavnedel(w) && !vanligOrd(w) && !erEtternavn(w) && !erOrdliktFornavn(w) && !erTvetydigNavn(w) &&
  (erSvaktFornavn(w) || FREMMEDE_TEGN.test(w)));

/** Name parts that read as a name anywhere: no common word, and a listed name among them. */
function navnUtenKontekst(deler: string[]): boolean {
  if (!deler.every(kanVaereNavnedel) || deler.some(vanligOrd)) return false;
  // A listed name that is also a dictionary word beside a second-tier one (Tai Viet, a shop) is no evidence alone.
  return deler.every((w) => navnebevis(w) === 2) || deler.some((w) => navnebevis(w) === 2 && !iOrdboka(liten(w)));
}

/**
 * The sequences no lexicon rule took: two or three capitalised words read as
 * a name by their shape. A month before a surname; a listed name beside words
 * no dictionary knows (Idil Ismail); and in a person context (snakket med,
 * brev fra, ... ringte) also second-tier names (Gro Skaug), a pair no list
 * knows at all (Somchai Saetang), or a name before a common word (Liv Skogen,
 * Ovllá Utsi), a common word before a listed surname (Rikke Nyström) or a
 * place as the surname (Ánte Porsanger). A genitive before a person's kin,
 * case or home (Berhes søknad) is such a context.
 */
function ukjentPar(k: Regelkontekst, { typer: [person], tillit: [tillit] }: Utslag, t: string, tok: Token[]): void {
  for (const n of [3, 2]) {
    if (tok.length < n) continue;
    const del = tok.slice(tok.length - n);
    const s = del[0].s, e = del[n - 1].e;
    // Street and firm names are read from the text around: tested last, on a candidate.
    const iNavn = () => iGatenavn(t, s, e) || selskapEtter(t, e) || del.some((x) => gateordI(t, x));
    if (n === 2 && erManedsnavn(del[0].ord) && (sterktEtternavn(del[1].ord) || (erNavn(del[1].ord) || erSvaktEtternavn(del[1].ord)) && iPersonkontekst(t, s, e))) {
      if (iNavn()) continue;
      leggFunn(k, k.raa, person, s, e, tillit);
      return;
    }
    let deler = del.filter((x) => !erPartikkelOrd(x.ord)).map((x) => x.ord);
    // A capitalised particle before a single name is a name part itself (Van Pham).
    if (deler.length < 2) deler = del.filter((x) => !erPartikkelOrd(x.ord) || STOR_FORST.test(x.ord)).map((x) => x.ord);
    if (deler.length < 2) continue;
    const siste = deler[deler.length - 1], foran = deler.slice(0, -1);
    // A common word may stand first only before a listed surname: the cheap test first.
    const etternavnSist = deler.length === 2 && navnebevis(siste) === 2 && !vanligOrd(siste);
    if ((etternavnSist ? foran.slice(1) : foran).some(vanligOrd) || !foran.every(kanVaereNavnedel)) continue;
    // In context the last part may be a place or a common word when a name stands before it (Liv Skogen).
    const navnForan = foran.some((w) => navnebevis(w) > 0 || FREMMEDE_TEGN.test(w));
    const sisteKan = kanVaereNavnedel(siste) || (navnForan && erSted(siste) && !vanligOrd(foran[0]));
    if (!sisteKan) continue;
    const utenKontekst = navnUtenKontekst(deler);
    const iKontekst = () => (!vanligOrd(siste) || navnForan) && (iPersonkontekst(t, s, e) || genitivForPerson(siste, t, e));
    if ((utenKontekst || iKontekst()) && !iNavn()) {
      leggFunn(k, k.raa, person, s, e, tillit);
      return;
    }
  }
}

// --- 60, 61: double first names -----------------------------------------------------------

const FORRETNINGSORD =
  "Transport|Bygg|Barnehage|Rør|Kafé|Kafe|Regnskap|Eiendom|Elektro|Maskin|Service|Consult|Consulting|Design|Frisør|Data|Media|Invest|Holding|Gruppen|Senter|Snekker|Maler|Auto|Bil|Trafikkskole|Tannklinikk|Legesenter|Klinikk|Hotell|Kiosk|Bakeri|Blomster" +
  // English firm words after a founder's name (Peterson Packaging, Kuusk Tech).
  "|Tech|Technologies|Packaging|Solutions|Systems|Software|Partners|Capital|Logistics|Foods|Industries|Ventures|Labs|Energy|Group|Shipping|Engineering|Analytics|Studios" +
  // Institutions named after a person in English (Michelsen Institute, Nansen Foundation).
  "|Institute|Foundation|University|College|Academy|School|Centre|Center|Hospital|Museum|Society|Trust";
const FORRETNING = new RegExp(`^(?:${FORRETNINGSORD})$`, "u");
const DOBBEL_ETTER = new RegExp(`^(?:(?:[ \\u00a0]+\\p{Lu}\\p{L}*){0,2}[ \\u00a0]+(?:AS|ASA|SA|DA|ANS|BA|KS|NUF)(?!\\p{L}|\\p{N})|[ \\u00a0]+(?:${FORRETNINGSORD})(?!\\p{L}|\\p{N}))`, "u");
const DOBBEL_GATE = /^[ \u00a0]*(?:gate|gata|gaten|vei|veien|veg|vegen|plass|plassen|allé|alle|torg|torget|bakken|stien|brygge)(?!\p{L})/u;
const DOBBEL_FORAN = /(?:magasinet|bladet|avisen|tidsskriftet|opp|ned|langs|forbi|oppover|nedover|bortover)[ \u00a0]*$/u;
const DOBBEL = reForan("(?<!\\p{L}|\\p{N}|[./@-])(\\p{Lu}\\p{Ll}+)-(\\p{Lu}\\p{Ll}+)(?!\\p{L}|\\p{N}|[-])");
const DOBBEL_STORE = reForan("(?<!\\p{L}|\\p{N}|[./@-])(\\p{Lu}{2,})-(\\p{Lu}{2,})(?!\\p{L}|\\p{N}|[-])");
// Both forms need a hyphen before a capital.
const STREK_STOR = /-\p{Lu}/u;

function dobbeltFornavn(monster: RegExp): Regel {
  return (k, { typer: [person], tillit: [tillit] }) => {
    const t = k.raa.tekst;
    for (const m of t.matchAll(monster)) {
      const [a, b] = [m[1], m[2]];
      const forste = erFornavn(a) || /^(?:may|mai)$/iu.test(a);
      const andre = erFornavn(b) || (/s$/u.test(b) && erFornavn(b.slice(0, -1)));
      if (!forste || !andre) continue;
      const e = m.index + m[0].length;
      if (DOBBEL_ETTER.test(t.slice(e, e + 40)) || DOBBEL_GATE.test(t.slice(e, e + 12)) || DOBBEL_FORAN.test(t.slice(Math.max(0, m.index - 20), m.index))) continue;
      leggFunn(k, k.raa, person, m.index, e, tillit);
    }
  };
}
const dobleFornavn: Regelpost = {
  nr: 60, navn: "doble fornavn", typer: ["person"], tillit: [0.85], visning: "raa", forkrav: { tegn: STREK_STOR }, finn: dobbeltFornavn(DOBBEL),
};
const dobleFornavnIVersaler: Regelpost = {
  nr: 61, navn: "doble fornavn i versaler", typer: ["person"], tillit: [0.85], visning: "raa", forkrav: { tegn: STREK_STOR }, finn: dobbeltFornavn(DOBBEL_STORE),
};

// --- 66: a name over a line break ---------------------------------------------------------

const OVER_LINJE = reForan(`(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}+)[ \\t]*\\n[ \\t]*(\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?)(?!\\p{L}|\\p{N})`);
const navnOverLinjeskift: Regelpost = {
  nr: 66, navn: "navn over linjeskift", typer: ["person"], tillit: [0.8], visning: "raa", forkrav: { tegn: /\n/ },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(OVER_LINJE, t)) {
      const [a, b] = [m[1], m[2]];
      if (!erKjentFornavn(a) || erNavneordSomOrd(b)) continue;
      const hele = t.trim() === m[0].trim();
      if (!(erEtternavn(b) && !erVanligOrd(b)) && !(hele && !STORBYER.has(liten(b)))) continue;
      const e = m.index + m[0].length;
      if (iGatenavn(t, m.index, e) || selskapEtter(t, e)) continue;
      leggFunn(k, k.raa, type, m.index, e, tillit);
    }
  },
};

// --- 67: name forms -----------------------------------------------------------------------

const SMA_ORD = new Set("ny ok ja nå ut is at av på om og en et ei de du vi er år ål os to fy nr kl ca tv pc id mm cm km kg".split(" "));
// A surname may open with its particles (de la Cruz, José; Van der Berg, Anne).
const FORLEDD_SNUDD = `(?:(?:${PARTIKKEL}|Van|Von|De|Den|Der|La|Di|Del|Du|Des|Dos)[ \\u00a0]+(?:${PARTIKKEL}[ \\u00a0]+)?)?`;
const SNUDD = re(`(?:^|[\\n\\t;|])[ \\t"'•*·-]*(?:\\d{1,2}[.)][ \\t]*)?(${FORLEDD_SNUDD}${ORD}),[ \\u00a0]+(${ORD})(?:[ \\u00a0]+(${ORD}))?(?!\\p{L}|\\p{N})`, "gud");
// A hyphenated initial (A.-M. for Anne-Marie) is one initial; PDF text may give its hyphen as a dash or minus sign (A.−M.).
const INITIALSTREK = "[-\\u2010\\u2011\\u2013\\u2212]";
const INITIALER = reForan(`(?<!\\p{L}|\\p{N}|[.])(?:\\p{Lu}\\.(?:${INITIALSTREK}\\p{Lu}\\.)?[ \\u00a0]?){1,2}[ \\u00a0]?((?:${PARTIKKEL}[ \\u00a0]+){0,2})(${ORD})(?!\\p{L}|\\p{N})`, "gud");
const INITIALER_VERSAL = reForan(`(?<!\\p{L}|\\p{N}|[.])(?:\\p{Lu}\\.(?:${INITIALSTREK}\\p{Lu}\\.)?[ \\u00a0]?){1,2}[ \\u00a0]?(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)(?!\\p{L}|\\p{N})`, "gud");
const FORNAVN_OG_INITIAL = reForan(`(?<!\\p{L}|\\p{N}|[.'-])(${ORD})[ \\u00a0]\\p{Lu}\\.(?!\\p{L}|\\p{N}|[ \\u00a0]?\\p{Lu}\\.)`, "gud");
// A middle name cut to its first letters (Jonas Aa. Holm, Nils Kr. Andersen, Hans Chr. Berg), as Norwegian names are often written.
const FORKORTET_MELLOMNAVN = reForan(`(?<!\\p{L}|\\p{N}|[.'-])(${ORD})[ \\u00a0](\\p{Lu}\\p{Ll}{1,3})\\.[ \\u00a0](${ORD})(?!\\p{L}|\\p{N})`, "gud");
const HAR_FORKORTELSE = /\p{Lu}\p{Ll}{1,3}\.[ \u00a0]\p{Lu}/u;
// Short forms that are titles or units, not a middle name (Ola Dr. …, Kari Nr. 4).
const IKKE_MELLOMNAVN = new Set("dr st nr kl ca jr sr mr ms mrs prof tlf fax att ref vedr pkt jf ev evt ca ph".split(" "));
const FORNAVN_FORAN = reForan("(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?)[ \\u00a0]$", "u");
// Given names as written, the surname in capitals (Knut Johan NILSEN), as journals and court papers set them.
const VERSALT_ETTERNAVN = reForan(`(?<!\\p{L}|\\p{N})(${ORD}(?:[ \\u00a0]{1,2}${ORD}){0,3})[ \\u00a0]{1,2}(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)(?!\\p{L}|\\p{N})`, "gud");
// No letter, digit or comma before the surname, nor one blank after one (tested by hand: the web view
// compiles no look-behind).
export const SNUDD_VERSAL = re("(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?),[ \\u00a0]+(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)(?!\\p{L}|\\p{N}|,[ \\u00a0]*\\p{Lu}{2})", "gud");
const FRITT_FOR_SNUDD = ingenForan("[\\p{L}\\p{N},]", "[ \\u00a0]");

/** The matches of SNUDD_VERSAL with no letter, digit or comma before them, nor one blank after one. */
export const snuddVersal = (t: string): RegExpExecArray[] => treffDer(SNUDD_VERSAL, t, FRITT_FOR_SNUDD);
const ETIKETT_FORAN = /(?:^|\n)[ \t]*(\p{Lu}\p{Ll}+(?:[ \t]\p{Ll}+)?)[ \t]*:[ \t]*$/u;
const STEDSLAPP = /(?:sted|adresse|kommune|fylke|land|by|område|distrikt|kontor|avdeling)$/iu;
const VERSALER = reForan("(?<!\\p{L}|\\p{N})(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)[ \\u00a0]{1,2}(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)(?:[ \\u00a0]{1,2}(\\p{Lu}{2,}(?:-\\p{Lu}{2,})?))?(?!\\p{L}|\\p{N})", "gud");
const OG_NAVN = reForan(`(?<!\\p{L}|\\p{N})(${ORD}) og ${ORD}[ \\u00a0]+(${ORD})(?!\\p{L}|\\p{N})`, "gud");
const PRONOMEN_OG = reForan(`(?<!\\p{L}|\\p{N})(?:[Jj]eg|meg|[Dd]u|deg|[Vv]i|[Hh]an|[Hh]un|[Hh]o|[Ee]g) og (${ORD})(?!\\p{L}|\\p{N}|['’-])`, "gud");
const AVSLUTNING_LINJE = re(`(?:^|\\n)[ \\t]*(?:[Mm]ed vennlig hilsen|[Vv]ennlig hilsen|[Bb]este hilsen|[Mm]vh|[Hh]ilsen)[.,]?[ \\t]*\\n[ \\t]*(${ORD})[ \\t]*(?=\\n|$)`, "gud");
const HILSEN = reForan(`(?<!\\p{L}|\\p{N})(?:(?:[Hh]ei|[Hh]allo|[Tt]akk)(?: igjen| for sist| for i dag| for hjelpen)?,?|[Kk]jære|[Gg]od (?:morgen|dag|kveld),?)[ \\u00a0]+(${ORD})(?=[,!.]?[ \\t]*(?:\\n|$)|[,!])`, "gud");
const NAVNELAPP = reForan(
  `(?<!\\p{L}|\\p{N})(?:[Nn]avn|[Ff]ullt navn|[Aa]rbeidstaker|[Aa]nsatt|[Kk]ontaktperson|[Pp]asient|[Ss]øker|[Ee]lev|[Bb]ruker|[Kk]lient|[Dd]eltaker|[Mm]ottaker|[Aa]vsender|[Vv]erge|[Pp]årørende|[Nn]ærmeste leder|[Ss]aksbehandler|[Ff]adder)[ \\t]*:[ \\t]*(${ORD}(?:[ \\u00a0]${ORD}){1,3})(?!\\p{L}|\\p{N}|[$*])`,
  "gud",
);
const SMAA_NAVN = reForan("(?<!\\p{L}|\\p{N}|[@._-])(\\p{Ll}+)[ ._-](\\p{Ll}+)(?![\\p{L}\\p{N}@]|[._-][\\p{L}\\p{N}])");

const stor = (w: string) => w.charAt(0).toUpperCase() + w.slice(1).toLowerCase();

// Per code unit, answered once: 0 not asked, 1 a small letter, 2 not.
const SMAA = new Uint8Array(65536);
const erSmaa = (c: number) => (SMAA[c] ||= /\p{Ll}/u.test(String.fromCharCode(c)) ? 1 : 2) === 1;
const ikkeOrd = (w: string) => !erOrdliktFornavn(w) && !erVanligOrd(w);
// 1: the word may be a small-letter name's given name, 2: its surname.
const smaaNavnedel = (w: string): number => (erFornavn(w) && ikkeOrd(w) ? 1 : 0) | (erEtternavn(w) && ikkeOrd(w) ? 2 : 0);
// Each run's answer, kept by the run where it stands (nearly every word of prose is one): forgotten when the learned names change.
const smaaDeler = new Spennminne();
let smaaDelerUtgave = laerteNavnUtgave();

/**
 * Both words of a small-letter name (kari nordmann) are whole runs of small letters: one a given
 * name, one a surname, neither a word. A block of prose matches the pair search at every other word,
 * so it is searched only where such runs stand (and wherever a surrogate may hide a letter).
 */
export function harSmaaNavn(t: string): boolean {
  if (smaaDelerUtgave !== laerteNavnUtgave()) {
    smaaDeler.glem();
    smaaDelerUtgave = laerteNavnUtgave();
  }
  let deler = 0;
  for (let i = 0; i < t.length; i++) {
    const c = t.charCodeAt(i);
    if ((c & 0xf800) === 0xd800) return true;
    if (!erSmaa(c)) continue;
    let j = i + 1, h = Spennminne.steg(0, c);
    for (; j < t.length; j++) {
      const d = t.charCodeAt(j);
      if (!erSmaa(d)) break;
      h = Spennminne.steg(h, d);
    }
    if (j - i >= 2) {
      let del = smaaDeler.hent(t, i, j, h);
      if (del < 0) smaaDeler.sett(t, i, j, h, (del = smaaNavnedel(t.slice(i, j))));
      if ((deler |= del) === 3) return true;
    }
    i = j - 1;
  }
  return false;
}

// Each name form needs a mark the block may lack; one cheap test each spares the form's full search.
const HAR_INITIAL = /\p{Lu}\./u;
// A surname alone before an age or a party in brackets, as news writes it (Hansen (34), Olsen (Frp)); no capitalised word before it.
const ETTERNAVN_FOR_PARENTES = re(`(?<!\\p{L}|\\p{N}|[.'’-]|\\p{Lu}\\p{L}*[ \\u00a0])(${ORD})(?=[ \\u00a0]*\\((?:\\d{1,3}(?:[ \\u00a0]*år)?|${PARTIER})\\))`, "gud");
const HAR_TITTEL = /(?:dr|prof|fru|herr|Mr|Mrs|Ms)\.?[ \u00a0]/iu;
const TITTEL_OG_ETTERNAVN = re(`(?<!\\p{L}|\\p{N})(?:[Dd]r\\.|[Pp]rof\\.|[Ff]ru|[Hh]err|Mr\\.?|Mrs\\.?|Ms\\.?)[ \\u00a0]+(${ORD})(?![\\p{L}\\p{N}'’-]|[ \\u00a0]+\\p{Lu})`, "gud");
const HAR_VERSALER = /\p{Lu}{2}/u;
const HAR_AVSLUTNING = /[Hh]ilsen|[Mm]vh/u;
const OMTALT_FORAN = /(?<!\p{L})(?:han|hun|hen|ham|henne|gutten|jenta|mannen|kvinnen|gjerningsmannen|mistenkte|tiltalte)(?!\p{L})/iu;
const HAR_KALLENAVN = /kal(?:t|les|lenavn)|kjent som/u;
const KALLENAVN = re(
  `(?<!\\p{L})(?:kalt|kalles|kallenavnet|kallenavn|kjent som)[ \\u00a0]+[«"“](${ORD})[»"”]|(?<!\\p{L}|\\p{N}|[«"“])(${ORD})(?:,[ \\u00a0]*|[ \\u00a0]+)som[ \\u00a0]+(?:han|hun|hen)[ \\u00a0]+(?:kalles|ble kalt|blir kalt|kaller seg)(?!\\p{L})`,
  "gud",
);
const HAR_HILSEN = /[Hh]ei|[Hh]allo|[Kk]jære|[Tt]akk|[Gg]od (?:morgen|dag|kveld)/u;
// Both forms with "og" read a name right after it (a capital, or al-/el- before one): prose has
// " og " in most blocks, a name after it in few.
const OG_FORAN_NAVN = new RegExp(` og (?:\\p{Lu}|${ARABISK_ARTIKKEL})`, "u");

/**
 * A greeted or signing word: a given name of any tier, a month or word that is one too (Hei August, Hilsen Tone),
 * or a name-shaped word no dictionary or list reads otherwise (Hei Somchai!).
 */
const hilstNavn = (w: string) => erFornavn(w) || erSvaktFornavn(w) || erOrdliktFornavn(w) ||
  (kanVaereNavnedel(w) && !vanligOrd(w) && !erOrdliktFornavn(w) && !erTvetydigNavn(w));

// The confidences by place: most forms; a name turned round or in capitals; behind a name label;
// in small letters; with a middle name cut short.
const navneformer: Regelpost = {
  nr: 67, navn: "navneformer", typer: ["person"], tillit: [0.8, 0.84, 0.82, 0.78, 0.85], visning: "raa",
  finn(k, r) {
    const { typer: [person], tillit: [tillit, , bakNavnelapp, smaaBokstaver, forkortetMellomnavn] } = r;
    const t = k.raa.tekst;
    if (t.includes(",")) {
      snuddeNavn(k, r, t);
      if (t.includes(":")) snuddeBakLapper(k, r, t);
    }
    if (HAR_INITIAL.test(t)) {
      for (const m of treff(INITIALER, t)) {
        // With particles (H. van der Meer) the surname need not be a listed one.
        // Where a person is spoken of (skrevet av, ringte), a compound no list holds may be one too (K. Hagebakk).
        const e = m.index + m[0].length;
        const kjent = erEtternavn(m[2]) || (m[1] !== "" && !erVanligOrd(m[2]) && !erSted(m[2])) || (kanVaereNavnedel(m[2]) && !vanligOrd(m[2])) ||
          (kanVaereNavnedel(m[2]) && !iOrdboka(liten(m[2])) && iPersonkontekst(t, m.index, e));
        if (!kjent || erRetningsord(m[2]) || ikkeNavneord(m[2])) continue;
        // A sentence ending in a letter (post I. Han ble ...) before a pronoun: no initial and surname.
        if (PRONOMEN.has(liten(m[2]))) continue;
        // A street named after one (C.J. Hambros plass).
        if (iGatenavn(t, m.index, e)) continue;
        // A known given name before the initial is the same name (Ola M. Rønneberg on a line of its own).
        const foran = forste(FORNAVN_FORAN, t.slice(Math.max(0, m.index - 30), m.index));
        const start = foran && erKjentFornavn(foran[1]) ? m.index - foran[0].length : m.index;
        leggFunn(k, k.raa, person, start, e, tillit);
      }
      // A given name no list holds and the surname's initial, where a person is spoken of (I dag ringte Sigveig H.).
      for (const m of treff(FORNAVN_OG_INITIAL, t)) {
        const e = m.index + m[0].length;
        if (!erFornavn(m[1]) && muligUkjentFornavn(m[1]) && !vanligOrd(m[1]) && iPersonkontekst(t, m.index, e)) leggFunn(k, k.raa, person, m.index, e, tillit);
      }
    }
    if (HAR_FORKORTELSE.test(t)) {
      for (const m of treff(FORKORTET_MELLOMNAVN, t)) {
        if (erKjentFornavn(m[1]) && !IKKE_MELLOMNAVN.has(liten(m[2])) && erEtternavn(m[3]) && !erVanligOrd(m[3])) leggFunn(k, k.raa, person, m.index, m.index + m[0].length, forkortetMellomnavn);
      }
    }
    if (t.includes("(")) {
      for (const m of treff(ETTERNAVN_FOR_PARENTES, t)) {
        const [s, e] = m.indices![1];
        if (erEtternavn(m[1]) && !erFornavn(m[1]) && !vanligOrd(m[1]) && !erSted(m[1]) && !erLandEllerHovedstad(m[1]) && !iGatenavn(t, s, e)) leggFunn(k, k.raa, person, s, e, tillit);
      }
    }
    // A title and a surname alone (dr. Lindahl, fru Hansen, Mr. Solhaug): no place, common word or street.
    if (HAR_TITTEL.test(t)) {
      for (const m of t.matchAll(TITTEL_OG_ETTERNAVN)) {
        const [s, e] = m.indices![1];
        if ((erEtternavn(m[1]) || (kanVaereNavnedel(m[1]) && !vanligOrd(m[1]))) && !erRetningsord(m[1]) && !iGatenavn(t, s, e)) leggFunn(k, k.raa, person, s, e, tillit);
      }
    }
    if (HAR_VERSALER.test(t)) {
      versalnavn(k, r, t);
      versallinje(k, r, t);
      versaltEtternavn(k, r, t);
      if (t.includes(",")) {
        // «ETTERNAVN, FORNAVN» in capitals: a known given name after a name-like surname (STRAND, MAREN).
        for (const m of snuddVersal(t)) {
          const [e, f] = [stor(m[1]), stor(m[2])];
          // Behind a label alone on its line's start the surname may be a place's name too (Partshjelper: HOLE, EINAR).
          const lapp = ETIKETT_FORAN.exec(t.slice(Math.max(0, m.index - 40), m.index));
          const bakLapp = lapp !== null && !STEDSLAPP.test(lapp[1]) && !STORBYER.has(liten(m[1]));
          if (erKjentFornavn(f) && (bakLapp || !erSted(e)) && (navnebevis(e) > 0 || gardsnavnform(e) || bakLapp)) leggFunn(k, k.raa, person, m.index, m.index + m[0].length, tillit);
        }
      }
      if (HAR_INITIAL.test(t)) {
        // An initial before a listed surname or a farm name in capitals (H. MYKLEBUST).
        for (const m of treff(INITIALER_VERSAL, t)) {
          const w = stor(m[1]);
          if ((erEtternavn(w) && !erVanligOrd(w)) || gardsnavnform(w)) leggFunn(k, k.raa, person, m.index, m.index + m[0].length, tillit);
        }
      }
    }
    if (t.includes(" og ") && OG_FORAN_NAVN.test(t)) {
      for (const m of treff(OG_NAVN, t)) {
        const [s, e] = m.indices![1];
        // The word after "og", read from the match: splitting the rest of the text would cost its length per match.
        const andre = m[0].split(/\s+/)[2];
        if (erFornavn(m[1]) && erFornavn(andre) && (erEtternavn(m[2]) || !erFornavn(m[2]))) leggFunn(k, k.raa, person, s, e, tillit);
      }
      // Beside a personal pronoun a capitalised word no list or dictionary holds is a person (Jeg og Aleksi går en runde).
      for (const m of treff(PRONOMEN_OG, t)) {
        const [s, e] = m.indices![1];
        if (kanVaereNavnedel(m[1]) && !vanligOrd(m[1]) && !erOrdliktFornavn(m[1]) && !selskapEtter(t, e) && !iGatenavn(t, s, e)) leggFunn(k, k.raa, person, s, e, tillit);
      }
    }
    if (t.includes("\n") && HAR_AVSLUTNING.test(t)) {
      for (const m of t.matchAll(AVSLUTNING_LINJE)) {
        if (hilstNavn(m[1])) leggFunn(k, k.raa, person, m.indices![1][0], m.indices![1][1], tillit);
      }
    }
    const blankForNavn = SMAA_BLANK_STOR.test(t);
    if (blankForNavn && HAR_HILSEN.test(t)) {
      for (const m of treff(HILSEN, t)) {
        if (hilstNavn(m[1])) leggFunn(k, k.raa, person, m.indices![1][0], m.indices![1][1], tillit);
      }
    }
    if (t.includes(":")) {
      for (const m of treff(NAVNELAPP, t)) {
        const navn = m[1];
        const [s, e] = m.indices![1];
        if (erProduktnavnFrase(navn) || selskapEtter(t, s + navn.lastIndexOf(" ")) || SELSKAP_SLUTT.test(navn) || ikkePersonnavn(navn)) continue;
        leggFunn(k, k.raa, person, s, e, bakNavnelapp);
      }
    }
    navnBakLapper(k, r, t, blankForNavn);
    if (AARSTALL_ETTER.test(t)) sitatNavn(k, r, t);
    if (t.includes("-")) koreanskeNavn(k, r, t);
    // A block may be the byline's own line.
    if (HAR_BYLINJE.test(t)) bylinjer(k, r, t);
    if (HAR_VERK_AV.test(t)) forfattereAvVerk(k, r, t);
    if (t.includes(", ")) signaturlinjer(k, r, t);
    if (HAR_SIN.test(t)) navnFørSin(k, r, t);
    if (t.includes(", ")) beskrevneNavn(k, r, t);
    // A nickname where it is given (kalt «Turbo», Turbo, som han kalles): whatever word it is, it names the person.
    if (HAR_KALLENAVN.test(t)) {
      for (const m of t.matchAll(KALLENAVN)) {
        const i = m[1] !== undefined ? 1 : 2;
        const [s, e] = m.indices![i];
        if (erKortStoppord(m[i]) || PRONOMEN.has(liten(m[i]))) continue;
        // A project or an app is called something too: kalt «…» names a person only after one in its sentence.
        if (i === 1) {
          const fra = Math.max(0, m.index - 80);
          const setning = t.slice(fra, m.index).split(/[.!?\n](?=\s)/u).pop()!;
          const fraSetning = m.index - setning.length;
          if (!OMTALT_FORAN.test(setning) && !k.funn.some((f) => f.type === "person" && f.end > fraSetning && f.end <= m.index)) continue;
        }
        leggFunn(k, k.raa, person, s, e, tillit);
      }
    }
    if (harSmaaNavn(t)) for (const [s, e] of smaaNavn(t)) leggFunn(k, k.raa, person, s, e, smaaBokstaver);
  },
};

/** A given name and a surname in small letters (kari nordmann, ola.hansen), as [start, end]. */
export function smaaNavn(t: string): [number, number][] {
  const ut: [number, number][] = [];
  for (const m of treff(SMAA_NAVN, t)) {
    const [a, b] = [m[1], m[2]];
    if (a.length < 2 || b.length < 2) continue;
    if (!erFornavn(a) || !erEtternavn(b) || erOrdliktFornavn(a) || erOrdliktFornavn(b)) continue;
    if (erVanligOrd(a) || erVanligOrd(b)) continue;
    ut.push([m.index, m.index + m[0].length]);
  }
  return ut;
}
const SELSKAP_SLUTT = new RegExp(`(?:${SELSKAP})$`, "u");
// Institutions and bodies by the ending of one of their words (Universitetssjukehus, Folkehjelp).
const INSTITUSJONSORD = /(?:sykehus|sjukehus|senter|senteret|klinikk|skole|skule|kommune|fylkeskommune|forbund|forening|folkehjelp|lag|laget|direktorat|direktoratet|tilsyn|tilsynet|etat|etaten|verk|verket|departement|departementet|universitet|høgskole|høyskole|workspace|support|service)$/iu;
/** A run of capitalised words that names no person: an institution, a product, or only ordinary words. */
function ikkePersonnavn(navn: string): boolean {
  const ord = navn.split(/[\s,]+/).filter((o) => o && !INITIAL.test(o));
  return ord.some((o) => INSTITUSJONSORD.test(o) || (erProduktnavn(o) && !erNavn(o))) ||
    ord.every((o) => !erNavn(o) && (erVanligOrd(o) || iOrdboka(liten(o))));
}

// «Naboen, Eikeland, Torjus, har ringt»: a reversed name set off by commas inside a sentence. The comma
// before is taken, not looked behind at (the web view compiles no look-behind): a match ends in a
// letter, so the comma before the next one always lies after it.
export const SNUDD_INNSKUDD = re(`,[ \\u00a0]+(${ORD}),[ \\u00a0]+(${ORD})(?=[ \\u00a0]*(?:,|\\n|$))`, "gud");

function snuddeNavn(k: Regelkontekst, { typer: [person], tillit: [, snudd] }: Utslag, t: string): void {
  // treff, not matchAll: matchAll copies the pattern on every call, and nearly every block has a comma.
  for (const m of treff(SNUDD_INNSKUDD, t)) {
    const [etternavn, fornavn] = [m[1], m[2]];
    if (!erEtternavn(etternavn) || erFornavn(etternavn) || erVanligOrd(etternavn) || erSted(etternavn) || ikkeNavneord(etternavn)) continue;
    if (!erKjentFornavn(fornavn) || erEtternavn(fornavn)) continue;
    leggFunn(k, k.raa, person, m.indices![1][0], m.indices![2][1], snudd);
  }
  for (const m of treff(SNUDD, t)) {
    const [fornavn, tredje] = [m[2], m[3]];
    const etternavn = m[1].split(/[ \u00a0]+/u).pop()!;
    const start = m.indices![1][0];
    const foran = t.slice(Math.max(0, start - 30), start);
    if (STORT_ORD_SIST.test(foran)) continue;
    const ordlikt = (w: string) => erVanligOrd(w) || erOrdliktFornavn(w);
    const kortSlutt = /^["']?(?:[\n\t;|]|$)/u.test(t.slice(m.indices![2][1]));
    const godtFornavn = erFornavn(fornavn) || (erSvaktFornavn(fornavn) && !ordlikt(etternavn)) ||
      (kortSlutt && fornavn.length <= 3 && !erEtternavn(fornavn) && !erVanligKodeord(fornavn) && !erVanligOrd(fornavn) &&
        !erSted(fornavn) && !ikkeNavneord(fornavn) && !SMA_ORD.has(liten(fornavn)) && !ordlikt(etternavn));
    // A farm name before a known given name is a surname too (Fjellheim, Terje).
    const godtEtternavn = erEtternavn(etternavn) || (erSvaktEtternavn(etternavn) && erFornavn(fornavn) && !ordlikt(fornavn)) ||
      (gardsnavnform(etternavn) && erKjentFornavn(fornavn) && !erEtternavn(fornavn) && !erSted(etternavn));
    if (!godtFornavn || !godtEtternavn || ikkeNavneord(etternavn)) continue;
    let e = m.indices![2][1];
    if (tredje && (erFornavn(tredje) || erEtternavn(tredje))) e = m.indices![3][1];
    leggFunn(k, k.raa, person, start, e, snudd);
  }
}

// «Til: Fjellheim, Terje» and «Deltakere: Fjellheim, Terje; Vatne, Gro»: behind a person label the
// reversed form names a person even when no list knows the surname (farm names are dictionary words).
// The lines of a list below a label alone are read by the list pass.
const SNUDD_DEL = re(`^[ \\t"'•*·-]*(?:\\d{1,2}[.)][ \\t]*)?(${ORD}),[ \\u00a0]+(${ORD})(?:[ \\u00a0]+(${ORD})(?:[ \\u00a0]+(${ORD}))?)?[ \\t.\\r]*$`, "ud");
// Surnames are often a landscape word in the definite form (Skogen, Flaten, Lia): such a form stays a name.
const TERRENGORD = new Set(`skog flat flate tange dal haug bakke li lid slette berg mo eng myr brekke vik nes holm strand sand bekk
  ås kleiv topp jord løkke krok voll lund rud stue hage tun sæter seter bråte rønning teig åker elv foss fjell hamar kvam hol
  gjerde eid vang vatn sjø bru øy odde kjos bø hovde stein nut lien grend vold haugen aune tveit vollen sveen grav`.split(/\s+/));
/** A common noun in the definite form (Sekretariatet, Rådmannen) that is no landscape word. */
function bestemtFellesord(l: string, medA = true): boolean {
  const endelse = (medA ? /(?:ene|en|et|a)$/u : /(?:ene|en|et)$/u).exec(l);
  if (!endelse || !iOrdboka(l)) return false;
  const stamme = l.slice(0, endelse.index);
  return iOrdboka(stamme) && !TERRENGORD.has(stamme) && !TERRENGORD.has(stamme + "e");
}

/** A part of a name behind a person label (a given name when fornavn): any capitalised word that is no department, role, group, product or common noun in the definite form. */
export function lappNavnedel(w: string, fornavn = false): boolean {
  if (erEtternavn(w) || erFornavn(w)) return !ikkeNavneord(w) || erKjentFornavn(w);
  if (ikkeNavneord(w) || erProduktnavn(w) || erRetningsord(w) || erKortStoppord(w) || erAvsenderord(w) || erPreposisjon(w)) return false;
  if (INSTITUSJONSORD.test(w) || SELSKAP_SLUTT.test(w) || SAMISK_FELLESORD.test(w) || FORRETNING.test(w)) return false;
  // Given names end in -a (Jukka, Sanna) as feminine nouns do.
  return !bestemtFellesord(liten(w), !fornavn);
}
/** «Etternavn, Fornavn» behind a label: both parts may be names, a given name is no place, and one part is a listed name or a word no dictionary knows. */
export function snuddLappnavn(etternavn: string, fornavn: string[]): boolean {
  if (!lappNavnedel(etternavn) || !fornavn.every((f) => lappNavnedel(f, true) && !erSted(f))) return false;
  const navnelikt = (w: string) => erFornavn(w) || erSvaktFornavn(w) || erEtternavn(w) || erSvaktEtternavn(w) || !iOrdboka(liten(w));
  return navnelikt(etternavn) || navnelikt(fornavn[0]);
}

function snuddBakLapp(k: Regelkontekst, { typer: [person], tillit: [, snudd] }: Utslag, linje: string, s0: number): void {
  let s = s0;
  for (const del of linje.split(";")) {
    const m = SNUDD_DEL.exec(del);
    if (m) {
      // Up to three given names (Nguyen, Thi Thu Ha).
      const [etternavn, ...fornavn] = m.slice(1).filter((x) => x !== undefined);
      if (snuddLappnavn(etternavn, fornavn)) {
        leggFunn(k, k.raa, person, s + m.indices![1][0], s + m.indices![fornavn.length + 1][1], snudd);
      }
    }
    s += del.length + 1;
  }
}

/** The reversed names on a person label's line. */
function snuddeBakLapper(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(LAPPLINJE, t)) if (m[1].trim() !== "") snuddBakLapp(k, r, m[1], m.indices![1][0]);
}

/** A line that is only a person label (Deltakere:), a list of names below it. */
export const erPersonlappAlene = (linje: string): boolean => LAPP_ALENE.test(linje);

// A street named after a person, in capitals (KARL JOHANS GATE, OLE BULLS PLASS).
const VERSALGATE = /^[ \u00a0]+(?:\p{Lu}+[ \u00a0]+){0,2}(?:GATE|GATA|GATEN|VEI|VEIEN|VEG|VEGEN|PLASS|PLASSEN|ALLÉ|TORG|TORGET)(?!\p{L})/u;

// A name in capitals that ends its line alone or after a heading's dash or a label's colon
// (JOURNALUTSKRIFT – BJØRG VATNE, PASIENT: ANNE MARIE VAN DER BERG), particles included.
const VERSALORD = "\\p{Lu}{2,}(?:-\\p{Lu}{2,})?";
// The line break or the dash and blank before the name are taken, not looked behind at (the web view
// compiles no look-behind): a match ends at its line's end, so neither is ever the match before's.
export const VERSAL_LINJE = re(
  `(?:^|\\n|[-–—:][ \\t])[ \\t]*(${VERSALORD}${gjentatt(`[ \\t]{1,2}${VERSALORD}`, 1, 5)})[ \\t]*(?=\\r?\\n|$)`, "gud",
);
const DOKUMENTOVERSKRIFT = /^[ \t]*(?:JOURNALNOTAT|JOURNALUTSKRIFT|SAKSNOTAT|NOTAT|VEDTAK|KLAGE|REFERAT|EPIKRISE|HENVISNING|RAPPORT|SØKNAD|BEKYMRINGSMELDING|UTTALELSE|INNSTILLING|ATTEST|ERKLÆRING)[ \t]+[-–—][ \t]*$/u;
const GATEORD_HELT = new RegExp(`^(?:${GATEORD})$`, "u");
const VERSALPARTIKKEL = new Set("van von der den de la los di del della du des af bin bint ibn dos das el al".split(" "));
const ARTIKKEL_VERSAL = /^(?:AL|EL)-/u;

function versallinje(k: Regelkontekst, { typer: [person], tillit: [, versal] }: Utslag, t: string): void {
  for (const m of treff(VERSAL_LINJE, t)) {
    const tekst = m[1];
    const deler = [...tekst.matchAll(/\S+/gu)].map((o) => ({ w: storForbokstav(o[0].replace(ARTIKKEL_VERSAL, "")), partikkel: VERSALPARTIKKEL.has(liten(o[0])) }));
    // Particles stand only between the name's words, at most two together.
    const partikler = (i: number) => deler[i]?.partikkel === true;
    if (partikler(0) || partikler(deler.length - 1) || deler.some((_, i) => partikler(i) && partikler(i + 1) && partikler(i + 2))) continue;
    const ord = deler.filter((d) => !d.partikkel).map((d) => d.w);
    if (ord.length < 2 || ord.length > 4) continue;
    const navn = (w: string) => erFornavn(w) || erEtternavn(w) || erSvaktFornavn(w) || erSvaktEtternavn(w);
    const sterkt = (w: string) => erKjentFornavn(w) || (erEtternavn(w) && !vanligOrd(w) && !erOrdliktFornavn(w));
    if (ord.some((w) => !navn(w) && !kanVaereNavnedel(w)) || ord.some((w) => erSted(w) && !navn(w))) continue;
    if (ord.some((w) => GATEORD_HELT.test(liten(w)) || erGateord(w))) continue;
    const ukjente = ord.map((w, i) => (navn(w) ? -1 : i)).filter((i) => i >= 0);
    // Every word a name; or a known given name before a surname no list holds (BJØRG VATNE), not a
    // common noun in the definite form (ANNE FRANK HUSET) nor a unit after «per» (PER MÅNED);
    // or given names no list holds before a listed surname that is no word (SIGVEIG LEHTONEN).
    const siste = ord.length - 1;
    const ukjentEtternavn = (w: string) => !bestemtFellesord(liten(w)) && !(liten(ord[0]) === "per" && iOrdboka(liten(w)));
    // After a document heading (SAKSNOTAT – …) two or three words no dictionary or list knows are a name too.
    const linjestart = t.lastIndexOf("\n", m.index) + 1;
    const etterOverskrift = ukjente.length === ord.length && ord.length <= 3 && ord.every((w) => !iOrdboka(liten(w)) && !vanligOrd(w)) &&
      DOKUMENTOVERSKRIFT.test(t.slice(linjestart, m.indices![1][0]));
    const godt = etterOverskrift || (ord.some(sterkt) && (ukjente.length === 0 ||
      (ukjente.length === 1 && ukjente[0] === siste && erKjentFornavn(ord[0]) && ukjentEtternavn(ord[siste])) ||
      (!ukjente.includes(siste) && erEtternavn(ord[siste]) && sterkt(ord[siste]) && ukjente.every((i) => !vanligOrd(ord[i])))));
    const e = m.indices![1][1];
    const s0 = m.indices![1][0];
    if (!godt || selskapEtter(t, e) || VERSALGATE.test(t.slice(e, e + 40))) continue;
    // The other forms in capitals may have found it already.
    const [rs, re_] = raaSpenn(k.raa, s0, e);
    if (k.funn.some((f) => f.type === "person" && f.start <= rs && f.end >= re_)) continue;
    leggFunn(k, k.raa, person, s0, e, versal);
  }
}

function versaltEtternavn(k: Regelkontekst, { typer: [person], tillit: [, versal] }: Utslag, t: string): void {
  for (const m of treff(VERSALT_ETTERNAVN, t)) {
    // The given names are the words right before the surname; a word before them (Møte, Pasient) is not one.
    const ord = [...m[1].matchAll(/\S+/gu)];
    let i = ord.length;
    while (i > 0 && erFornavn(ord[i - 1][0])) i--;
    // A second-tier given name (Dag, Tine) right before the surname, when that is a listed surname and no word.
    const svakt = i === ord.length && erSvaktFornavn(ord[i - 1][0]) && erEtternavn(stor(m[2])) && !erVanligOrd(stor(m[2]));
    if (svakt) i--;
    if (i === ord.length) continue;
    const kjent = erKjentFornavn(ord[i][0]) || ord.length - i >= 2;
    const w = stor(m[2]);
    const [s0, e] = [m.index + ord[i].index!, m.indices![2][1]];
    // A listed surname that is also a word (NORDMANN, BAKKE) counts after a known given name: the capitals mark it.
    // A given name that is also a word (Liv, Dag) is one only before a listed surname (Liv BERG).
    const etternavn = kjent
      ? (erEtternavn(w) && (!erVanligOrd(w) || erKjentFornavn(ord[i][0]))) || gardsnavnform(w) || navnebevis(w) > 0 || (kanVaereNavnedel(w) && !vanligOrd(w))
      : erEtternavn(w);
    // A regnal number is no surname (Kristian IV, Harald V).
    if (!etternavn || /^[IVXLCDM]+$/u.test(m[2]) || erFornavn(w) || selskapEtter(t, e) || iGatenavn(t, s0, e) || VERSALGATE.test(t.slice(m.indices![2][0] - 1, e + 40))) continue;
    leggFunn(k, k.raa, person, s0, e, versal);
  }
}

function versalnavn(k: Regelkontekst, { typer: [person], tillit: [tillit, versal] }: Utslag, t: string): void {
  for (const m of treff(VERSALER, t)) {
    const ord = [m[1], m[2], m[3]].filter(Boolean).map(stor);
    const e2 = m.indices![2][1];
    if (VERSALGATE.test(t.slice(e2, e2 + 40))) continue;
    const [a, b, c] = ord;
    if (!erFornavn(a)) {
      if (erEtternavn(a) && erFornavn(b) && !erVanligOrd(a)) leggFunn(k, k.raa, person, m.index, e2, versal);
      else if (erSvaktFornavn(a) && erEtternavn(b) && !erFornavn(b) && !erVanligOrd(b)) leggFunn(k, k.raa, person, m.index, e2, versal);
      else if (navnUtenKontekst([a, b])) leggFunn(k, k.raa, person, m.index, e2, tillit);
      continue;
    }
    // A second surname after the first (YNGVE STRAND NILSEN) belongs to the name.
    const e3 = c && erEtternavn(c) && !erVanligOrd(c) && !VERSALGATE.test(t.slice(m.index + m[0].length, m.index + m[0].length + 40)) ? m.index + m[0].length : e2;
    if (c && erFornavn(b) && erEtternavn(c)) leggFunn(k, k.raa, person, m.index, m.index + m[0].length, versal);
    else if (erEtternavn(b) || erFornavn(b) || (erSvaktEtternavn(b) && !erOrdliktFornavn(a))) leggFunn(k, k.raa, person, m.index, e3, versal);
    else if (navnUtenKontekst([a, b])) leggFunn(k, k.raa, person, m.index, e2, tillit);
    // After a known given name, as in running text: a word-like surname (VOLD), a farm name (ÅRSTAD) or a word no dictionary knows (NYHUS).
    else if (erKjentFornavn(a) && (navnebevis(b) > 0 || gardsnavnform(b) || (kanVaereNavnedel(b) && !vanligOrd(b))) && !selskapEtter(t, e2) && !iGatenavn(t, m.index, e2)) {
      leggFunn(k, k.raa, person, m.index, e2, tillit);
    }
  }
}

// --- 68: a text that is one first name -----------------------------------------------------

const fornavnAlene: Regelpost = {
  nr: 68, navn: "et fornavn alene", typer: ["person"], tillit: [0.7], visning: "raa",
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    const w = t.trim();
    if (!STOR_OG_SMAA.test(w) || !erFornavn(w) || erNavneordSomOrd(w) || erProduktnavn(w)) return;
    const s = t.indexOf(w);
    leggFunn(k, k.raa, type, s, s + w.length, tillit, { alene: true });
  },
};

// --- 69-71: names by family words ----------------------------------------------------------

const kortNavnelikt = (w: string) => Array.from(w).length <= 7 && !erVanligOrd(w) && !erSted(w) && !erProduktnavn(w) && !erIkkeNavn(w);
const FOR_SLEKT = reForan(
  "(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}{2,})[ \\t]*[-–—:]?[ \\t]*(?:mor|far|mamma|pappa|bestemor|bestefar|farmor|farfar|mormor|morfar|tante|onkel|søster|bror|storesøster|storebror|fostermor|fosterfar|nabo|barnevakt|foreldre)(?!\\p{L}|\\p{N})",
  "gud",
);
const SLEKT_FOR = reForan(
  `(?<!\\p{L}|\\p{N})(?:[Bb]estemor|[Bb]estefar|[Mm]ormor|[Mm]orfar|[Ff]armor|[Ff]arfar|[Oo]ldemor|[Oo]ldefar|[Tt]ante|[Oo]nkel|[Ss]temor|[Ss]tefar|[Ff]ostermor|[Ff]osterfar|[Mm]or|[Ff]ar|[Mm]amma|[Pp]appa|[Dd]atter|[Dd]atteren|[Dd]attera|[Ss]ønn|[Ss]ønnen|[Ss]onen|[Bb]ror|[Bb]roren|[Ss]øster|[Ss]østeren|[Mm]annen|[Kk]ona|[Kk]onen|[Ee]ktefellen?|[Ee]ktemann(?:en)?|[Ss]amboer(?:en)?|[Ss]ambuar(?:en)?|[Mm]in[ \\u00a0]+(?:mann|kone|kjæreste))` +
    // A possessive may follow the kin word, and the name may stand between commas (Min mann, Javid, fikk jobb; broren min, Farid, kom).
    `(?:[ \\u00a0]+(?:min|mi|hans|hennes|vår))?(?:[ \\u00a0]+|,[ \\u00a0]+(?=\\p{Lu}\\p{Ll}+(?:[ \\u00a0]+\\p{Lu}\\p{Ll}+){0,2},))(\\p{Lu}\\p{Ll}{2,}(?:[ \\u00a0]+\\p{Lu}\\p{Ll}{2,}){0,2})(?!\\p{L}|\\p{N})`,
  "gud",
);
const BARN = reForan(
  "(?<!\\p{L}|\\p{N})(?:[Bb]arn|[Bb]arna|[Bb]arnet|[Bb]arnen|[Bb]arnetrygd)[ \\t]*[:(][ \\t]*((?:\\p{Lu}\\p{Ll}{2,}(?:[ \\t]*\\(\\d{1,2}(?:[ \\t]*år)?\\))?(?:[ \\t]*,[ \\t]*|[ \\t]+og[ \\t]+)?)+)",
  "gud",
);
const LAND = new Set(["Norge", "Noreg", "Sverige", "Danmark", "Natur", "Jord"]);

const navnForanSlektsord: Regelpost = {
  nr: 69, navn: "navn foran slektsord", typer: ["person"], tillit: [0.75], visning: "raa",
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(FOR_SLEKT, k.raa.tekst)) {
      const w = m[1];
      // One word with its kin word (Svigermor, Oldefar) is the kin word itself.
      if (BOKSTAV_FORST.test(m[0].slice(w.length)) && iOrdboka(liten(m[0]))) continue;
      // A genitive is a name's (Olas far) unless the dictionary reads it as a word's (Brudens far, Naboens mor).
      const stamme = w.replace(/s$/u, "");
      const navnlikt = erFornavn(stamme) || (kortNavnelikt(w) && !iOrdboka(liten(w)) && !(stamme !== w && iOrdboka(liten(stamme))));
      if (erFornavn(w) || navnlikt) leggFunn(k, k.raa, type, m.index, m.index + w.length, tillit);
    }
  },
};
const navnEtterSlektsord: Regelpost = {
  nr: 70, navn: "navn etter slektsord", typer: ["person"], tillit: [0.75], visning: "raa", forkrav: { tegn: SMAA_BLANK_STOR },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(SLEKT_FOR, t)) {
      const forste = m[1].split(/[ \u00a0]+/)[0];
      if (LAND.has(forste) || !(erFornavn(forste) || kortNavnelikt(forste))) continue;
      // Only the words that read as names: stop at the first ordinary word.
      const ord = m[1].split(/([ \u00a0]+)/);
      let lengde = forste.length;
      for (let i = 2; i < ord.length; i += 2) {
        if (!(erNavn(ord[i]) || kortNavnelikt(ord[i]))) break;
        lengde += ord[i - 1].length + ord[i].length;
      }
      const s = m.indices![1][0];
      if (iGatenavn(t, s, s + lengde)) continue;
      leggFunn(k, k.raa, type, s, s + lengde, tillit);
    }
  },
};
const barnasNavn: Regelpost = {
  nr: 71, navn: "barnas navn", typer: ["person"], tillit: [0.75], visning: "raa", forkrav: { tegn: /[Bb]arn/ },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(BARN, k.raa.tekst)) {
      const start = m.indices![1][0];
      for (const n of m[1].matchAll(/\p{Lu}\p{Ll}{2,}/gu)) {
        const w = n[0];
        if (erFornavn(w) || kortNavnelikt(w) || !(erVanligOrd(w) || erSted(w))) leggFunn(k, k.raa, type, start + n.index, start + n.index + w.length, tillit);
      }
    }
  },
};

// --- 75: initials ----------------------------------------------------------------------------

const FORKORTELSER = new Set(
  "A.S. O.K. P.S. U.S. E.U. N.N. D.A. B.A. M.A. E.L. T.O. F.O. A.B. S.A. E.G. I.E. U.K. F.O.M. T.O.M. D.V.S. M.M. O.L. P.T. E.K. K.S.".split(" "),
);
const INITIALPAR = reForan("(?<!\\p{L}|\\p{N}|[.])\\p{Lu}\\.\\p{Lu}\\.(?:\\p{Lu}\\.)?(?!\\p{L}|\\p{N})");
const initialer: Regelpost = {
  nr: 75, navn: "initialer", typer: ["person"], tillit: [0.7], visning: "raa",
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(INITIALPAR, k.raa.tekst)) {
      if (!FORKORTELSER.has(m[0]) && !iGatenavn(k.raa.tekst, m.index, m.index + m[0].length)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

// --- 26: a user name in a home-folder path ------------------------------------------------------

const HJEMMEMAPPE = re("(?:[A-Za-z]:[\\\\/ ]+|/)(?:Users|home)[\\\\/ ]+([\\p{L}\\p{N}][\\p{L}\\p{N}._-]{2,31})(?=[\\\\/ ]|$)", "gud");
export const FELLESBRUKERE = new Set(["public", "default", "defaultuser", "all users", "administrator", "administrador", "administrateur", "shared", "guest", "user"]);
const brukernavnIHjemmemapper: Regelpost = {
  nr: 26, navn: "brukernavn i hjemmemappe", typer: ["person"], tillit: [0.8], visning: "raa", forkrav: { tegn: /Users|home/ },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of k.raa.tekst.matchAll(HJEMMEMAPPE)) {
      const navn = m[1];
      if (FELLESBRUKERE.has(liten(navn)) || /^\d+$/.test(navn)) continue;
      leggFunn(k, k.raa, type, m.indices![1][0], m.indices![1][1], tillit);
    }
  },
};

// --- 67 (continued): a name behind a label or a role word ---------------------------------------

// Labels of a person field, and words that in running text stand right before a person's name.
const PERSONLAPP_NAVN = "(?:[Tt]il stede|[Tt]ilstede|(?:(?:[Oo]bligatoriske|[Vv]algfrie|[Pp]åkrevde|[Ff]rivillige|[Aa]ndre) )?[Dd]eltakere|[Aa]rrangør|[Mm]øteleder|[Mm]øtt|[Ii]nnkalte|[Mm]ottakere|[Kk]opi til|[Cc]c|[Tt]il|[Ff]ra|[Kk]opi|[Rr]eferent|[Ff]orfall|[Oo]rdstyrer|[Bb]ehandler|[Ff]astlege|[Ll]ege|[Kk]ontakt|[Kk]ontaktperson|[Ss]aksbehandler|[Aa]nsvarlig|[Ss]endt av|[Ss]krevet av|[Gg]odkjent av|[Ss]ignert av|[Pp]asient|[Kk]lient|[Ss]øker|[Ee]lev|[Bb]ruker|[Dd]eltaker|[Mm]ottaker|[Aa]vsender|[Vv]erge|[Pp]årørende|[Nn]avn|[Ff]ullt navn|[Kk]ontaktperson hos oss)";
const PERSONLAPP = `${PERSONLAPP_NAVN}[ \\t]*:[ \\t]*`;
// A person label's line, for the reversed names behind it.
const LAPPLINJE = reForan(`(?<![^\\n])[ \\t]*${PERSONLAPP_NAVN}[ \\t]*:([^\\n]*)`, "gud");
const LAPP_ALENE = re(`^[ \\t]*${PERSONLAPP_NAVN}[ \\t]*:[ \\t\\r]*$`, "u");
const ROLLE_FORAN = "(?:[Pp]asient(?:en)?|[Kk]lient(?:en)?|[Ff]astlege(?:n)?|[Ll]ege(?:n)?|[Aa]dvokat(?:en)?|[Ss]aksbehandler(?:en)?|[Rr]ektor|[Kk]ontaktlærer(?:en)?|[Ss]øker(?:en)?|[Bb]ruker(?:en)?|[Ee]lev(?:en)?|[Bb]eboer(?:en)?|[Vv]erge(?:n)?|[Tt]olk(?:en)?|[Ss]ykepleier(?:en)?|[Pp]sykolog(?:en)?|[Ff]ysioterapeut(?:en)?|[Ii]følge|[Rr]ådgiver(?:en)?|[Rr]ådgjevar(?:en)?|[Ss]jukepleiar(?:en)?|[Hh]else(?:sykepleier|sjukepleiar)(?:en)?|[Kk]ontaktlærar(?:en)?|[Ll]ærar(?:en)?|[Ll]ærer(?:en)?|[Aa]ssistent(?:en)?|[Kk]onsulent(?:en)?|[Tt]rener(?:en)?|[Tt]akstmann(?:en)?|[Ss]okneprest(?:en)?|[Oo]rdfør[ea]r(?:en)?|[Pp]rosjektle(?:d|i)[ea]r(?:en)?|[Vv]aktmester(?:en)?|[Kk]ontaktperson(?:en)?|v/)[ \\u00a0]+";
const LAPPORD = `(?:(?:${PARTIKKEL})[ \\u00a0]+)?(?:${ORD}|\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)`;
const LAPPNAVN = `((?:\\p{Lu}\\.(?:${INITIALSTREK}\\p{Lu}\\.)?[ \\u00a0]?)?${LAPPORD}(?:,?[ \\u00a0]+${LAPPORD}){0,3})`;
// The name ends where the line, a sign or a lower-case word begins: never inside a word a letter was misread in (Ol$en).
const LAPPNAVN_SLUTT = "(?=[ \\t\\u00a0]*(?:$|[\\r\\n\\t,.;:!?()<>\\[\\]\"«»”/|–-])|[ \\u00a0]+[\\p{Ll}\\p{N}])";
const NAVN_BAK_LAPP = reForan(`(?<![^\\n\\t])[ \\t]*${PERSONLAPP}${LAPPNAVN}${LAPPNAVN_SLUTT}`, "gud");
// The role word is found first (a cheap search), then the name is read where it ends.
const ROLLE_SOK = reForan(`${FOR}${ROLLE_FORAN}(?=\\p{Lu})`);
const NAVN_HER = re(`${LAPPNAVN}${LAPPNAVN_SLUTT}`, "yud");

/** The searches of rule 67 that a cheaper test spares, each with that test (for the test that it is implied). */
export const navneformKrav: readonly { krever: RegExp; re: RegExp }[] = [
  { krever: OG_FORAN_NAVN, re: OG_NAVN }, { krever: OG_FORAN_NAVN, re: PRONOMEN_OG }, { krever: SMAA_BLANK_STOR, re: ROLLE_SOK },
  { krever: SMAA_BLANK_STOR, re: HILSEN },
];

/** A word that may be part of a name: a known name, or a word no list reads otherwise. */
function lappNavneord(w: string): boolean {
  const o = VERSALORD_MED_LEDD.test(w) ? stor(w) : w;
  if (erPartikkel(o) || erNavn(o)) return !ikkeNavneord(o) || erKjentFornavn(o);
  return !erVanligOrd(o) && !iOrdboka(liten(o)) && !erSted(o) && !ikkeNavneord(o) && !erProduktnavn(o) && !erVanligKodeord(o) && !erRetningsord(o);
}

/** Names behind a label joined by commas are a list (Per, Kai, Åse), unless one surname stands turned round before its given names (Hansen, Kari). */
function erKommaliste(kandidat: string): boolean {
  const deler = kandidat.split(",");
  if (deler.length === 1) return false;
  if (deler.length > 2) return true;
  const foran = deler[0].trim();
  return /\s/u.test(foran) || (erFornavn(foran) && !erEtternavn(foran));
}

function navnBakLapp(k: Regelkontekst, { typer: [person], tillit: [tillit] }: Utslag, kandidat: string, s0: number, minst: number): void {
  const t = k.raa.tekst;
  if (erKommaliste(kandidat)) kandidat = kandidat.slice(0, kandidat.indexOf(","));
  // The name ends at the first word that cannot be part of one.
  let e = s0, antall = 0, kjent = false;
  for (const o of kandidat.matchAll(/[^\s,]+/gu)) {
    if (INITIALER_MED_STREK.test(o[0])) { e = s0 + o.index + o[0].length; continue; }
    if (!lappNavneord(o[0])) break;
    if (!erPartikkel(o[0])) antall++;
    kjent ||= erNavn(BARE_VERSALER.test(o[0]) ? stor(o[0]) : o[0]);
    e = s0 + o.index + o[0].length;
  }
  const initial = INITIAL_FORST.test(kandidat);
  if (antall < minst && !(antall === 1 && (initial || kjent))) return;
  const navn = t.slice(s0, e);
  if (erProduktnavnFrase(navn) || ikkePersonnavn(navn) || selskapEtter(t, e) || iGatenavn(t, s0, e) || SELSKAP_SLUTT.test(navn)) return;
  leggFunn(k, k.raa, person, s0, e, tillit);
}

function navnBakLapper(k: Regelkontekst, r: Utslag, t: string, blankForNavn: boolean): void {
  if (!blankForNavn && !t.includes(":")) return;
  // The sequences and the plain label form have read some of these names already.
  const lest = new Set(k.funn.filter((f) => f.type === "person").map((f) => f.start));
  if (blankForNavn) {
    navnBakRoller(k, r, t, lest);
    navnEtterTittel(k, r, t);
  }
  if (!t.includes(":")) return;
  for (const m of treff(NAVN_BAK_LAPP, t)) {
    const s0 = m.indices![1][0];
    if (!lest.has(s0)) navnBakLapp(k, r, m[1], s0, 2);
  }
}

/** A name after a role word in running text (Pasient, fastlege, v/). */
function navnBakRoller(k: Regelkontekst, r: Utslag, t: string, lest: Set<number>): void {
  for (const rolle of treff(ROLLE_SOK, t)) {
    NAVN_HER.lastIndex = rolle.index + rolle[0].length;
    const m = NAVN_HER.exec(t);
    if (m && !lest.has(m.indices![1][0])) navnBakLapp(k, r, m[1], m.indices![1][0], 2);
  }
}

// --- 67 (continued): a name after a title, a verb of saying or a nationality ------------------

// A lower-case word (or a sentence's first) before a capital, maybe a possessive and a comma between (Guiden vår, Kenta, sa).
export const TITTEL_SOK = reForan(`${FOR}(\\p{L}\\p{Ll}{2,})(?:[ \\u00a0]+(?:vår|hans|hennes|min|mi|deres|sin|si))?(,?)[ \\u00a0]+(?=\\p{Lu})`);
// One part of the name: an initial, a particle, or a capitalised word with hyphens and apostrophes (Okafor-Adeyemi, Jae-sung, O'Neill).
const TITTELNAVN_DEL = re(`(?:[ \\u00a0]+)?(\\p{Lu}\\.|(?:${PARTIKKEL}|da|ul|le)(?=[ \\u00a0]+\\p{Lu})|(?:${ARABISK_ARTIKKEL})?(?:Ma?c(?=\\p{Lu}))?\\p{Lu}(?:'\\p{Lu})?\\p{Ll}+(?:[-'’]\\p{L}\\p{Ll}*)*)(?!\\p{L}|\\p{N})`, "yud");
// A Korean given name in the revised romanisation (Jae-sung, Soo-ah, Mi-kyung): syllables joined by a hyphen.
const STAVELSE = "(?:[bcdghjkmnprstwy]|ch|kk|ss|jj|tt|pp|sh)?(?:a|ae|ah|e|eo|eu|i|o|oh|oo|u|ui|ya|yae|ye|yeo|yo|yu|wa|wae|wo|we|wi|ee|ou)(?:n|ng|k|l|m|p|t)?";
const KOREANSK_FORNAVN = new RegExp(`^\\p{Lu}${STAVELSE.replace("[bcdghjkmnprstwy]", "[bcdghjkmnprstwy]?")}-${STAVELSE}$`, "iu");
const KORT_STOR = /^\p{Lu}\p{Ll}{1,3}$/u;
// Not a word said twice (Ha-ha, Jo-jo).
const erKoreanskFornavn = husket((w) => KOREANSK_FORNAVN.test(w) && !iOrdboka(liten(w)) && liten(w.slice(0, w.indexOf("-"))) !== w.slice(w.indexOf("-") + 1));
const NASJONALITET = /^\p{Ll}{3,}(?:ske|iske)$/u;
const IKKE_NASJONALITET = new Set(["menneske", "ønske", "friske", "ferske", "raske", "beske", "falske", "ekte", "diske", "fiske", "kiske", "piske", "viske", "jeske", "boske", "kjøkkenbenke"]);
const ETTER_ENKELT = /^(?:[ \u00a0]*[.,;:!?)]|[ \u00a0]+(?:og|og|i|fra|frå|ved|til|som|har|hadde|er|var)(?!\p{L}))/u;

/** A country's genitive (Ungarns, Polens): what follows is its person, and it is no part of the name. */
const landsgenitiv = (w: string) => w.endsWith("s") && erLandEllerHovedstad(w.slice(0, -1));

const EIEORD_FORAN = new Set(["vår", "hans", "hennes", "min", "mi", "deres", "sin", "si"]);
const blank = (t: string, i: number) => t.charCodeAt(i) === 0x20 || t.charCodeAt(i) === 0xa0;
/** Where the blanks that end at `i` begin. */
const blankeForan = (t: string, i: number) => {
  while (i > 0 && blank(t, i - 1)) i--;
  return i;
};

/**
 * The matches of `TITTEL_SOK` in a block, searched (`treffVed`) only at the words that may open one: read
 * backwards from each capital after blanks (and a comma), the word there, and the one before it when
 * that word is a possessive. A block's words are some six times its capitals, and the pattern matches
 * a fifth of them.
 */
export function tittelTreff(t: string): RegExpExecArray[] {
  const starter: number[] = [];
  for (const c of storeIBlokk(t)) {
    let e = blankeForan(t, c);
    if (e === c) continue;
    if (t.charCodeAt(e - 1) === 0x2c) e--;
    const s = bokstaverForan(t, e);
    if (s === e) continue;
    const b = blankeForan(t, s);
    const forrige = b < s && EIEORD_FORAN.has(t.slice(s, e)) ? bokstaverForan(t, b) : b;
    if (forrige < b) starter.push(forrige);
    starter.push(s);
  }
  starter.sort((a, b) => a - b);
  return treffVed(TITTEL_SOK, t, starter);
}

/** What the word before a name says of it: a title or role, a kin word, a verb of saying, a nationality, or nothing. */
const foranNavn = husket((w): "tittel" | "sige" | "nasjon" | undefined => {
  if (erNavn(w) && !erVanligOrd(w)) return undefined;
  if (erSigeverb(w)) return "sige";
  if (erOffentligRolle(w)) return "tittel";
  return NASJONALITET.test(liten(w)) && !IKKE_NASJONALITET.has(liten(w)) ? "nasjon" : undefined;
});

/** A part of a name read from its context alone: a listed name, a word no list or dictionary reads otherwise, or a Korean given name. */
const tittelNavnedel = husket((w) => !erManedsnavn(w) && !erSted(w.replace(/s$/u, "")) && !landsgenitiv(w) && (lappNavneord(w) || erKoreanskFornavn(w)));

/**
 * Names no list holds, read from the word before them: a title or role
 * (forsker Teemu Kallio, regissør Park Jae-sung), a kin word or role in
 * apposition (Guiden vår, Kenta, sa), a verb of saying after a quote (sier
 * Kallio.) or a nationality (gambiske Lamin Ceesay).
 */
function navnEtterTittel(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of tittelTreff(t)) {
    const slag = foranNavn(m[1]);
    // The name follows a verb of saying or naming itself; with a comma between, the verb is a column's label (Født, Timer).
    if (!slag || (slag === "sige" && m[2] !== "")) continue;
    let s0 = m.index + m[0].length;
    // Names in a row after one title (skuespillerne Kim Soo-ah og Lee Min-jun) are read each by the same test.
    for (let i = 0; i < 4; i++) {
      const e = navnHer(k, r, t, s0, slag, m[2] !== "" && i === 0);
      const videre = e < 0 ? null : OG_VIDERE.exec(t.slice(e, e + 6));
      if (!videre) break;
      s0 = e + videre[0].length;
    }
  }
}
/** A person read from its context, unless another reading of the block found it already. */
function nyPerson(k: Regelkontekst, { typer: [person], tillit: [tillit] }: Utslag, s: number, e: number): void {
  if (!k.funn.some((f) => f.type === "person" && f.start <= s && f.end >= e)) leggFunn(k, k.raa, person, s, e, tillit);
}
// A byline: the writer's name alone on its line (Av Kari Nordmann).
const BYLINJE = reForan("(?<![^\\n])[ \\t]*(?:Av|Tekst|Skrevet av|Innlegg av|Publisert av|Lagt ut av|Foto)[ \\t]*:?[ \\t]+(?=\\p{Lu})", "gu");
// The name ends the line, or a date or place follows after a separator (Innlegg av Tone · 2. mai).
const BYLINJE_SLUTT = /^(?:[ \t]*(?:\r?\n|$)|[ \u00a0]+og[ \u00a0]+\p{Lu}|,[ \u00a0]+\p{Lu}|[ \t]+[·|–—][ \t])/u;
const HAR_BYLINJE = /(?:^|\n)[ \t]*(?:Av|Tekst|Skrevet av|Innlegg av|Publisert av|Lagt ut av|Foto)[ \t]*:?[ \t]/u;
const BYLINJE_ENKELT = /^(\p{Lu}\p{Ll}+)(?=[ \t]*(?:\r?\n|$)|[ \t]+[·|–—][ \t])/u;
// A Korean given name, alone or after its surname (Ha-rin, Seo Ji-ho).
const KOREANSK_SOK = reForan("(?<!\\p{L}|\\p{N}|[-])(?:(\\p{Lu}\\p{Ll}{1,3})[ \\u00a0]+)?(\\p{Lu}\\p{Ll}{0,4}-\\p{Ll}{1,5})(?!\\p{L}|\\p{N}|[-])", "gud");

function koreanskeNavn(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(KOREANSK_SOK, t)) {
    if (!erKoreanskFornavn(m[2])) continue;
    const etternavn = m[1] !== undefined && (erOstasiatiskEtternavn(m[1]) || (!iOrdboka(liten(m[1])) && !erKortStoppord(m[1]) && !SETNINGSAPNERE.has(liten(m[1]))));
    nyPerson(k, r, etternavn ? m.index : m.indices![2][0], m.indices![2][1]);
  }
}

// A name described right after it: «Mei, en ung kvinne som …», «Obi, ein pensjonert lærar», «Knut, mannen min».
const BESKREVET = reForan("(?<!\\p{L}|\\p{N}|[.-])(\\p{Lu}\\p{Ll}{1,}(?:-\\p{Lu}\\p{Ll}+)?),[ \\u00a0]+(?:(?:en|ei|et|ein|eit)[ \\u00a0]+(\\p{Ll}+(?:[ \\u00a0]+\\p{Ll}+){0,2})|(\\p{Ll}{3,})[ \\u00a0]+(?:min|mi|mitt|vår|hans|hennes|deres)(?!\\p{L}))", "gud");
const PERSONORD = new Set(["kvinne", "mann", "jente", "gutt", "dame", "herre", "kone", "enke", "enkemann", "mor", "far", "bestemor", "bestefar", "pensjonist", "ungdom", "tenåring", "gründer", "flyktning", "innvandrer"]);
// Kin and friends in the definite form before a possessive (mannen min, kona hans, venninna mi), bokmål and nynorsk.
const NAER_PERSON = new Set(("mannen kona konen kjæresten samboeren sambuaren dattera dottera sonen søstera systera mora broren svogeren " +
  "svigerinnen svigerinna svigerfaren svigermoren svigermora fetteren kusinen kusina nevøen niesen onkelen tanten tanta bestemoren " +
  "bestemora bestefaren venninnen venninna vennen venen kameraten kompisen naboen sjefen kollegaen").split(" "));

function beskrevneNavn(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(BESKREVET, t)) {
    const w = m[1];
    // Or a kin word or role with a possessive: «Knut, mannen min, er …».
    const person = m[2] !== undefined ? m[2].split(/[ \u00a0]+/u).some((x) => x.length >= 3 && (PERSONORD.has(x) || erOffentligRolle(x)))
      : erSlektsord(m[3]) || NAER_PERSON.has(m[3]) || erOffentligRolle(m[3]);
    if (!person) continue;
    // Beside kin and a possessive even a given name that is a word (Knut, Liv); inside a sentence,
    // before «en ung kvinne», any capitalised word that names no place (Sol, Mei).
    const inni = m[2] !== undefined && storBokstavISetning(t, m.index) && !erSted(w) && !erLandEllerHovedstad(w) && !erSammensatt(w) && !ikkeNavneord(w);
    const medEiendom = m[3] !== undefined && (erSvaktFornavn(w) || erOrdliktFornavn(w));
    if (!inni && !medEiendom && !(tittelNavnedel(w) && !iOrdboka(liten(w)) && !erSammensatt(w)) && !(erFornavn(w) && (m[3] !== undefined || !erVanligOrd(w)))) continue;
    nyPerson(k, r, m.index, m.index + w.length);
  }
}

// The author of a quoted work: «Natt i Lagos» av Chukwuemeka Obi.
const HAR_VERK_AV = /[»”"][ \u00a0]+av[ \u00a0]+\p{Lu}/u;
const VERK_AV = re("[»”\"][ \\u00a0]+av[ \\u00a0]+(?=\\p{Lu})", "gu");

function forfattereAvVerk(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(VERK_AV, t)) {
    let s0 = m.index + m[0].length;
    for (let i = 0; i < 3; i++) {
      const e = navnHer(k, r, t, s0, "tittel", false);
      const videre = e < 0 ? null : OG_VIDERE.exec(t.slice(e, e + 6));
      if (!videre) break;
      s0 = e + videre[0].length;
    }
  }
}

// A writer's line under a piece: the name alone on its line, then a comma and the role (Kari Nordmann, lærer;
// Per Hansen, ansvarlig redaktør; Ola «Olle» Berg, student ved UiB).
const SIGNATURNAVNEORD = "\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?";
const SIGNATURLINJE = reForan(
  `(?<![^\\n])[ \\t]*(${SIGNATURNAVNEORD}(?:[ \\u00a0]+(?:«[^»\\n]{1,20}»[ \\u00a0]+)?${SIGNATURNAVNEORD}){1,3}),[ \\u00a0]+(\\p{Ll}+)(?:[ \\u00a0]+(\\p{Ll}+))?(?!\\p{L})[^\\n.!?]{0,60}(?=[ \\t\\r]*(?:\\n|$))`,
  "gud",
);
const signaturnavneord = (w: string) =>
  (lappNavneord(w) || erSvaktFornavn(w) || erOrdliktFornavn(w)) && !erSted(w) && !ikkeNavneord(w) && !erManedsnavn(w);

function signaturlinjer(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(SIGNATURLINJE, t)) {
    if (!(erOffentligRolle(m[2]) || (m[3] !== undefined && erOffentligRolle(m[3])))) continue;
    const ord = m[1].replace(/«[^»]*»/gu, " ").split(/[ \u00a0]+/u).filter(Boolean);
    if (!ord.every(signaturnavneord) || !lappNavneord(ord[ord.length - 1])) continue;
    const [s, e] = m.indices![1];
    if (!ikkePersonnavn(m[1])) nyPerson(k, r, s, e);
  }
}

// The spoken possessive after a name (Amina Bah Sy sin utstilling, Ola si bok): what it owns follows in small letters.
const HAR_SIN = /\p{Ll}[ \u00a0]+(?:sin|si|sitt|sine)[ \u00a0]+\p{Ll}/u;
const NAVN_FØR_SIN = reForan(
  "(?<!\\p{L}|\\p{N}|['’.-])((?:\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?[ \\u00a0]+){1,4})(?:sin|si|sitt|sine)[ \\u00a0]+\\p{Ll}", "gud",
);

function navnFørSin(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(NAVN_FØR_SIN, t)) {
    const ord = [...m[1].matchAll(/\S+/gu)];
    // Words that open the sentence before the name are no part of it (I går Ola sin …).
    let fra = 0;
    while (fra < ord.length && !tittelNavnedel(ord[fra][0])) fra++;
    const del = ord.slice(fra);
    if (!del.length || !del.every((o) => tittelNavnedel(o[0]) || kanVaereNavnedel(o[0]))) continue;
    const siste = del[del.length - 1][0];
    if (del.length === 1 && !(erNavn(siste) && !vanligOrd(siste)) && !(!iOrdboka(liten(siste)) && !erSammensatt(siste))) continue;
    const s = m.index + del[0].index!, e = m.index + del[del.length - 1].index! + siste.length;
    if (!ikkePersonnavn(t.slice(s, e)) && !selskapEtter(t, e)) nyPerson(k, r, s, e);
  }
}

function bylinjer(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(BYLINJE, t)) {
    let s0 = m.index + m[0].length;
    // A given name alone in a byline is the writer, also one that is a word (Innlegg av Tone).
    const enkelt = BYLINJE_ENKELT.exec(t.slice(s0, s0 + 40));
    if (enkelt && (erFornavn(enkelt[1]) || erSvaktFornavn(enkelt[1]) || erOrdliktFornavn(enkelt[1])) && !erSted(enkelt[1])) {
      nyPerson(k, r, s0, s0 + enkelt[1].length);
      continue;
    }
    for (let i = 0; i < 3; i++) {
      const e = navnHer(k, r, t, s0, "tittel", false, BYLINJE_SLUTT);
      const videre = e < 0 ? null : OG_VIDERE.exec(t.slice(e, e + 6));
      if (!videre) break;
      s0 = e + videre[0].length;
    }
  }
}

const OG_VIDERE = /^(?:,|[ \u00a0]+og)[ \u00a0]+(?=\p{Lu})/u;
const erInitialEllerPartikkel = (w: string) => /^\p{Ll}|\.$/u.test(w);

const svaktNavnEtterTittel = (w: string) =>
  STORT_ORD.test(w) && (erSvaktEtternavn(w) || erSvaktFornavn(w)) && !vanligOrd(w) && !erSted(w) && !ikkeNavneord(w) && !erManedsnavn(w);

/** Reads the name at s0 and finds it; its end, or -1. */
function navnHer(k: Regelkontekst, r: Utslag, t: string, s0: number, slag: "tittel" | "sige" | "nasjon", apposisjon: boolean, slutt?: RegExp): number {
  const deler: { w: string; s: number; e: number }[] = [];
  let p = s0;
  while (deler.length < 5) {
    TITTELNAVN_DEL.lastIndex = p;
    const d = TITTELNAVN_DEL.exec(t);
    if (!d) break;
    const w = d[1], s = d.indices![1][0];
    const forrige = deler[deler.length - 1];
    const ok = INITIAL.test(w) || erPartikkel(w) || /^(?:da|ul|le)$/u.test(w) || tittelNavnedel(w) ||
      // An East Asian surname before a Korean given name (Park Jae-sung, Lee Min-jun).
      ((erOstasiatiskEtternavn(w) || KORT_STOR.test(w)) && erKoreanskFornavn(t.slice(d.index + d[0].length).match(/^[ \u00a0]+(\S+?)[,.;:!?)]?(?:\s|$)/u)?.[1] ?? "")) ||
      (forrige !== undefined && STORT_ORD.test(w) && erEtternavn(w) && !ikkeNavneord(w)) ||
      // A second-tier name no common word shares, after a title (representanten Kleppa, som …).
      (slag === "tittel" && svaktNavnEtterTittel(w)) ||
      // Between the commas of an apposition a name goes on over words a dictionary holds (representant, Aviaja Kleist Lynge,).
      (apposisjon && forrige !== undefined && STORT_ORD.test(w) && kanVaereNavnedel(w));
    // A given name that is also a word or a place, before a name part no dictionary knows (Jukka Heinonen, Chad Okonkwo-Meyers).
    if (!ok && !deler.length && STORT_ORD.test(w) && !erOffentligRolle(w) && !erKortStoppord(w) && !SETNINGSAPNERE.has(liten(w)) && !landsgenitiv(w)) {
      TITTELNAVN_DEL.lastIndex = s + w.length;
      const neste = TITTELNAVN_DEL.exec(t)?.[1];
      if (neste && STOR_OG_SMAA_FORST.test(neste) && tittelNavnedel(neste) && !iOrdboka(liten(neste))) {
        deler.push({ w, s, e: s + w.length });
        p = s + w.length;
        continue;
      }
    }
    if (!ok) break;
    deler.push({ w, s, e: s + w.length });
    p = s + w.length;
  }
  // Initials and particles do not end a name.
  while (deler.length && erInitialEllerPartikkel(deler[deler.length - 1].w)) deler.pop();
  const ord = deler.filter((x) => !erInitialEllerPartikkel(x.w));
  if (!ord.length || (LITEN_FORST.test(deler[0].w) && !erPartikkel(deler[0].w))) return -1;
  const s = deler[0].s, e = deler[deler.length - 1].e;
  const etter = t.slice(e, e + 12);
  // In apposition the name is closed by a comma too.
  if (apposisjon && !/^[ \u00a0]*[,.]/u.test(etter)) return -1;
  if (slutt && !slutt.test(etter)) return -1;
  if (ord.length === 1) {
    const w = ord[0].w;
    const kjent = erNavn(w) && !erVanligOrd(w) && !iOrdboka(liten(w));
    // Alone, a compound of two words is more often a body's name (Nidarosdomen, Helsedirektoratet).
    const lest = kjent || ((!iOrdboka(liten(w)) || (slag === "tittel" && svaktNavnEtterTittel(w))) && !erSammensatt(w) && ETTER_ENKELT.test(etter));
    if (slag === "nasjon" ? !kjent : !lest) return -1;
  }
  if (selskapEtter(t, e) || iGatenavn(t, s, e) || erProduktnavnFrase(t.slice(s, e))) return -1;
  nyPerson(k, r, s, e);
  return e;
}

// --- 67 (continued): authors cited by year ----------------------------------------------------

const FORFATTERORD = "\\p{Lu}(?:'\\p{Lu})?\\p{Ll}[\\p{L}'’-]*";
const FORFATTER = `(?:(?:${PARTIKKEL})[ \\u00a0]+)?${FORFATTERORD}(?:[ \\u00a0]+(?:(?:${PARTIKKEL})[ \\u00a0]+)?${FORFATTERORD})?`;
// «Lindqvist og Ahlgren (2019)», «Hernesli mfl. (2019)», «(de Jong og van Tilborgh, 2021)».
const SITAT = reForan(`${FOR}(${FORFATTER})(?:[ \\u00a0]+(?:og|and|&)[ \\u00a0]+(${FORFATTER}))?(?:[ \\u00a0]+(?:mfl\\.|m\\.fl\\.|et al\\.))?(?:[ \\u00a0]+\\(|,[ \\u00a0]+)(?:19|20)\\d{2}[a-z]?[),;]`, "gud");
const AARSTALL_ETTER = /(?:19|20)\d{2}[a-z]?[),;]/u;

/** The authors of a reference: the words before the year that read as name parts, the first ones of the group dropped where they do not. */
function sitatNavn(k: Regelkontekst, r: Utslag, t: string): void {
  for (const m of treff(SITAT, t)) {
    for (const g of [1, 2]) {
      if (m[g] === undefined) continue;
      const [gs] = m.indices![g];
      const ord = [...m[g].matchAll(/\S+/gu)];
      let fra = 0;
      while (fra < ord.length && !(erPartikkel(ord[fra][0]) || tittelNavnedel(ord[fra][0]))) fra++;
      const del = ord.slice(fra);
      if (!del.length || !del.every((o) => erPartikkel(o[0]) || tittelNavnedel(o[0])) || erPartikkel(del[del.length - 1][0])) continue;
      if (del.length === 1 && erSammensatt(del[0][0]) && !erNavn(del[0][0])) continue;
      const s = gs + del[0].index, e = gs + del[del.length - 1].index + del[del.length - 1][0].length;
      if (!ikkePersonnavn(t.slice(s, e))) nyPerson(k, r, s, e);
    }
  }
}

// --- 63: a date behind a birth-date label ----------------------------------------------------------

const MANED = "januar|februar|mars|april|mai|juni|juli|august|september|oktober|november|desember|jan|feb|mar|apr|jun|jul|aug|sep|okt|nov|des";
const FODT = reForan(
  `${FOR}(?:født|fødd|fødselsdato|fodselsdato|fødselsdag|f\\.\\s?dato|fdato|f\\.|dob|date of birth|birth ?date|bday(?:;[^:\\n]*)?)(?:\\s*\\([^)\\n]{0,20}\\))?\\s*[:.]?\\s*(?:den\\s+)?` +
    `(\\d{1,2}[./-]\\d{1,2}[./-](?:\\d{4}|\\d{2})|\\d{1,2}\\.?\\s+(?:${MANED})\\.?\\s+\\d{4}|\\d{4}-\\d{2}-\\d{2}|\\d{4}([ ._])\\d{2}\\2\\d{2}|\\d{8}|\\d{6}(?![ ./-]?\\d))` +
    "(?:T\\d{2}(?::?\\d{2}(?::?\\d{2}(?:\\.\\d+)?)?)?(?:Z|[+-]\\d{2}:?\\d{2})?)?(?!\\p{N})",
  "giud",
);
function ekteDato6(v: string): boolean {
  const d = Number(v.slice(0, 2)), m = Number(v.slice(2, 4)), y = Number(v.slice(4, 6));
  const dato = new Date(Date.UTC(1900 + y, m - 1, d));
  return m >= 1 && m <= 12 && d >= 1 && dato.getUTCDate() === d;
}
// Every birth-date label holds one of these (with the pattern's flags): the rule's precheck.
const FODT_ORD = /født|fødd|fødsel|fodselsdato|f\.|fdato|dob|date of birth|birth ?date|bday/iu;
const datoerBakFodtMerkelapp: Regelpost = {
  nr: 63, navn: "dato bak fødselsdato-merkelapp", typer: ["date"], tillit: [0.72], visning: "dekodet", forkrav: { sifre: 4, tegn: FODT_ORD },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(FODT, v.tekst)) {
      const verdi = m[1];
      if (/^\d{6}$/.test(verdi) && !ekteDato6(verdi)) continue;
      const s = m.indices![1][0];
      leggFunn(k, v, type, s, m.index + m[0].length, tillit, { fødselsdato: true });
    }
  },
};

export const navneregler: readonly Regelpost[] = [
  brukernavnIHjemmemapper, dobleFornavn, dobleFornavnIVersaler, datoerBakFodtMerkelapp, navnesekvenser, navnOverLinjeskift, navneformer,
  fornavnAlene, navnForanSlektsord, navnEtterSlektsord, barnasNavn, initialer,
];
