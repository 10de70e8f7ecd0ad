// Names in lists and in machine-read images: lines of names beside lines the
// base pass read as persons, speaker lines, "A, B og C", signatures, and the
// chat screenshots and photographed lists that OCR gives.
import type { Funn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erVirksomhetsnavn, storeOrd } from "../pass";
import { erEtternavn, erFornavn, erNavneordSomOrd, erOrdliktFornavn, erSted, erSvaktFornavn, erTvetydigNavn, erVanligOrd, storForbokstav, utenFremmedeTegn } from "../leksikon";
import { iOrdboka } from "../ordbok";
import { erAvdelingsord, erKortStoppord, erPartikkel, erProduktnavn, PARTIKLER } from "../ordtester";
import { erPersonlappAlene, FELLESBRUKERE, snuddLappnavn } from "../regler/navn";
import { Tillegg, navnelikt, overlappende, overlappsok } from "./felles";
import { reForan, treff, treffVed } from "../regler/ramme";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const INITIAL_FORST = /^\p{Lu}\./u;
const LITEN_FORST = /^\p{Ll}/u;
const STOR_FORST = /^\p{Lu}/u;
const TRE_BOKSTAVER = /^\p{L}{3,}$/u;
const STORT_ENKELTORD = /^\p{Lu}\p{Ll}+$/u;

const NAVNEORD = "\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?";
const liten = (ord: string) => ord.toLowerCase();
const iOrdboken = (ord: string) => iOrdboka(liten(ord));
const ikkeNavnISted = (ord: string) => erVanligOrd(ord) || erSted(ord) || erProduktnavn(ord);
const kortNavnelikt = (ord: string) => Array.from(ord).length <= 4 && /[aeiouyæøå]/iu.test(ord) && navnelikt(ord);
const fornavnEllerNavnelikt = (ord: string) => erFornavn(ord) || navnelikt(ord);

interface Linje {
  start: number;
  end: number;
  tekst: string;
}

function linjer(tekst: string): Linje[] {
  const ut: Linje[] = [];
  let s = 0;
  for (;;) {
    const n = tekst.indexOf("\n", s);
    const e = n < 0 ? tekst.length : n;
    ut.push({ start: s, end: e, tekst: tekst.slice(s, e) });
    if (n < 0) return ut;
    s = n + 1;
  }
}

/** The trimmed span of a line. */
function innhold(l: Linje): [number, number] {
  const foran = l.tekst.length - l.tekst.trimStart().length;
  return [l.start + foran, l.start + l.tekst.trimEnd().length];
}

const ETTERNAVN_FORNAVN = new RegExp(`^[ \\t]*(${NAVNEORD}),[ \\t]+(${NAVNEORD}(?:[ \\t]+${NAVNEORD})?)[ \\t]*$`, "u");
const NAVNELINJE = new RegExp(`^[ \\t]*${NAVNEORD}(?:[ \\t]+${NAVNEORD}){1,2}[ \\t]*$`, "u");
// A team's or a panel's line: the name, maybe its place or role in brackets after it (Kari Nordmann (UiB)).
const PARENTES_SIST = /[ \t]+\([^()\n]{1,40}\)[ \t]*$/u;
const utenParentes = (l: Linje): Linje => {
  const m = PARENTES_SIST.exec(l.tekst);
  return m ? { start: l.start, end: l.start + m.index, tekst: l.tekst.slice(0, m.index) } : l;
};
// The time stamp a chat log or an exported conversation opens its lines with: [09:12], kl 07:30, 12.03.2024, 09:12 -.
const TIDSMERKE = "(?:\\[[^\\]\\n]{1,24}\\]|(?:kl\\.?[ \\t]*)?\\d{1,2}[:.]\\d{2}(?::\\d{2})?|\\d{1,2}[./]\\d{1,2}[./]\\d{2,4},?[ \\t]+\\d{1,2}[:.]\\d{2}(?::\\d{2})?)[ \\t]*(?:[-–][ \\t]*)?";
const TALER = new RegExp(`^[ \\t]*(?:${TIDSMERKE})?(${NAVNEORD}(?:[ \\t]${NAVNEORD})?)(?:[ \\t]*\\([^)\\n]{0,12}\\))?[ \\t]*:[ \\t]*\\S`, "u");
// A chat handle in lower case, behind its time stamp (siv: hei), also as an export writes it (nimmi.s:, mikael.virtanen:).
const SMA_TALER = new RegExp(`^[ \\t]*${TIDSMERKE}(\\p{Ll}{3,}(?:[._]\\p{Ll}+)?)[ \\t]*:[ \\t]*\\S`, "u");
const TALER_D = new RegExp(TALER.source, "du"), SMA_TALER_D = new RegExp(SMA_TALER.source, "du");
const CHATLINJE = new RegExp(`^[ \\t]*${TIDSMERKE}\\S`, "u");
// The accounts a chat tool speaks with itself.
// Before the word a conjunction or a verb that takes a person, or after it a verb (… hvis nimmi tar dagen).
const SMA_FORAN = /(?<!\p{L})(?:hvis|om|at|og|men|når|fordi|så|til|med|spør|ring|hils|takk|sms|send)[ \t]+$/u;
const SMA_ETTER = /^[ \t]+(?:er|har|tar|sa|skal|kan|kommer|jobber|gleder|blir|var|må|vil|fikk|sier|spør)(?!\p{L})/u;
const CHATKONTOER = new Set(["admin", "system", "bot", "moderator", "support", "server", "noreply", "info"]);
const STORT_CHATORD = reForan("(?<!\\p{L}|\\p{N}|[@._/-])\\p{Lu}\\p{Ll}{2,}(?![\\p{L}\\p{N}@_]|[.-]\\p{L})");
const SMATT = reForan("(?<!\\p{L}|\\p{N}|[@._/-])\\p{Ll}{3,}(?![\\p{L}\\p{N}@_]|[.-]\\p{L})");
const OPPRAMSING = reForan(`(?<!\\p{L}|\\p{N})${NAVNEORD},[ \\t]+${NAVNEORD}(?:,[ \\t]+${NAVNEORD})*[ \\t]+og[ \\t]+${NAVNEORD}(?!\\p{L}|\\p{N})`, "gu");
/** Searched at the capitalised words only (`treffVed`), held to the whole-text search by a test. */
export const sokVedStoreOrd = [OPPRAMSING];
const SIGNATUR = /^[ \t]*[/–—-][ \t]*(\p{Lu}\p{Ll}{2,})[ \t]*$/u;
// A list item: a number or bullet, then a name of two to four words: an
// initial, particles, capitals and "Surname, Given" allowed.
const PARTIKKEL = [...PARTIKLER].join("|");
const LISTEORD = `(?:(?:${PARTIKKEL})[ \\t]+)?(?:${NAVNEORD}|\\p{Lu}{2,}(?:-\\p{Lu}{2,})?)`;
const LISTEPUNKT = new RegExp(`^[ \\t]*(?:\\d{1,3}[.)]|[-•*–·▪])[ \\t]+((?:\\p{Lu}\\.[ \\t]?)?${LISTEORD}(?:,?[ \\t]+${LISTEORD}){0,3})[ \\t]*$`, "u");
const LISTEHODE = /(?:deltak|påmeld|til stede|tilstede|fremmøtt|frammøtt|medlem|ansatt|elev|navn|kontakt|styre|komité|gruppe|utvalg|forfall|inviterte|mottakere|kopi|distribusjon|vakt|team)/iu;
const somOrd = (ord: string) => (/^\p{Lu}+$/u.test(ord) ? ord.charAt(0) + ord.slice(1).toLowerCase() : ord);
const listeord = (ord: string) => {
  const o = somOrd(ord);
  return erPartikkel(o) || erFornavn(o) || erEtternavn(o) || navnelikt(o);
};
const ordIPunkt = (navn: string) => navn.split(/[ \t,]+/).filter((o) => !/^\p{Lu}\.$/u.test(o));
const FORTSETTELSE = new RegExp(`^(?:,[ \\t]*|[ \\t]+og[ \\t]+)(${NAVNEORD}(?:[ \\t]${NAVNEORD})?)(?=[ \\t]*(?:[.,;:!?)]|$|\\n|[ \\t]+og[ \\t]))`, "u");

/** What the steps of `listenavn` share: the text, its lines, the findings so far and where new ones go. */
interface Listelesing {
  tekst: string;
  t: Tillegg;
  funn: Funn[];
  inn: Detekteringsinndata;
  personer: Funn[];
  dekket: (s: number, e: number) => boolean;
  alle: Linje[];
  /** Parts of names that give way to a whole list item. */
  vike: Set<Funn>;
  overFunn: (s: number, e: number) => Funn[];
  /** A list item as a person; a part of the name read alone gives way to it. */
  heltPunkt: (s: number, e: number) => void;
}

/** Surname, Given lines, in a list of them and below a person label alone. */
function snuddeNavn(k: Listelesing): void {
  const { tekst, t, funn, dekket, alle, vike } = k;
  // 1. Surname, Given lines.
  const snudde = alle.filter((l) => ETTERNAVN_FORNAVN.test(l.tekst));
  if (snudde.length >= 3 && snudde.filter((l) => dekket(...innhold(l))).length >= 2) {
    for (const l of snudde) {
      const [s, e] = innhold(l);
      if (dekket(s, e)) continue;
      const m = ETTERNAVN_FORNAVN.exec(l.tekst)!;
      const ord = [m[1], ...m[2].split(/[ \t]+/)];
      if (ord.some(ikkeNavnISted)) continue;
      t.legg("person", tekst, s, e, 0.7, { helhet: `${m[2].replace(/[ \t]+/g, " ")} ${m[1]}` });
    }
  }
  // 1b. Surname, Given lines right below a person label alone (Deltakere:), the given name a known one.
  for (let i = 0; i < alle.length; i++) {
    if (!erPersonlappAlene(alle[i].tekst)) continue;
    for (let j = i + 1; j < alle.length; j++) {
      const m = ETTERNAVN_FORNAVN.exec(alle[j].tekst);
      if (!m) break;
      const [s, e] = innhold(alle[j]);
      if (!snuddLappnavn(m[1], m[2].split(/[ \t]+/))) continue;
      const over = funn.filter((f) => f.start < e && s < f.end);
      if (over.some((f) => f.start <= s && f.end >= e)) continue;
      if (over.every((f) => f.type === "person" && f.start >= s && f.end <= e && !f.helhet) && t.legg("person", tekst, s, e, 0.8, { helhet: `${m[2].replace(/[ \t]+/g, " ")} ${m[1]}` }, true)) {
        for (const f of over) vike.add(f);
      }
    }
  }
}

/** Lines of names alone beside lines of persons; the lines then wholly a person. */
function navnelinjer(k: Listelesing): boolean[] {
  const { tekst, t, personer, dekket, alle } = k;
  // 2. A line of two or three capitalised words between name lines.
  // A line wholly covered by one person; the persons are sorted, so one walk finds them.
  let pi = 0;
  const erPersonlinje = alle.map((l) => {
    const [s, e] = innhold(utenParentes(l));
    while (pi < personer.length && personer[pi].end < e) pi++;
    for (let k = pi; k < personer.length && personer[k].start <= s; k++) if (personer[k].end >= e) return e > s;
    return false;
  });
  // Twice: a line found beside two name lines makes the next one's neighbour.
  // The neighbours first: most lines have none, and the line's own tests cost more.
  for (let gang = 0; gang < 2; gang++) alle.forEach((hel, i) => {
    if (erPersonlinje[i]) return;
    const naboer = (erPersonlinje[i + 1] && erPersonlinje[i + 2]) || (erPersonlinje[i - 1] && erPersonlinje[i - 2]) || (erPersonlinje[i - 1] && erPersonlinje[i + 1]);
    if (!naboer) return;
    const l = utenParentes(hel);
    if (!NAVNELINJE.test(l.tekst)) return;
    const [s, e] = innhold(l);
    if (dekket(s, e)) return;
    const ord = l.tekst.trim().split(/[ \t]+/);
    // A common word among them only beside two words no dictionary knows (Chisomo Banda Phiri).
    const ukjente = ord.filter((o) => !iOrdboken(o) && !erVanligOrd(o) && !erSted(o)).length;
    if (erVirksomhetsnavn(l.tekst) || ord.some((o) => (ikkeNavnISted(o) && !(ukjente >= 2 && erVanligOrd(o) && !erSted(o))) || erAvdelingsord(o))) return;
    if (t.legg("person", tekst, s, e, 0.7)) erPersonlinje[i] = true;
  });
  // 2a. A line of a name alone, indented as two lines of names alone that are persons (the authors of a comment thread).
  const innrykk = (l: Linje) => l.tekst.length - l.tekst.trimStart().length;
  const personinnrykk = new Map<number, number>();
  alle.forEach((l, i) => { if (erPersonlinje[i] && NAVNELINJE.test(l.tekst)) personinnrykk.set(innrykk(l), (personinnrykk.get(innrykk(l)) ?? 0) + 1); });
  if (personinnrykk.size) {
    alle.forEach((l, i) => {
      if (erPersonlinje[i] || !NAVNELINJE.test(l.tekst) || (personinnrykk.get(innrykk(l)) ?? 0) < 2) return;
      // It opens a block, and text that is no name follows it.
      const neste = alle[i + 1]?.tekst ?? "";
      if ((i > 0 && alle[i - 1].tekst.trim() !== "") || neste.trim() === "" || NAVNELINJE.test(neste)) return;
      const [s, e] = innhold(l);
      if (!dekket(s, e) && leddAvNavn(tekst.slice(s, e))) t.legg("person", tekst, s, e, 0.7);
    });
  }
  return erPersonlinje;
}

/** A numbered or bulleted list of names. */
function listepunkter(k: Listelesing, erPersonlinje: boolean[]): void {
  const { dekket, alle, heltPunkt } = k;
  // 2b. A numbered or bulleted list of names: a run of three or more items
  // under a heading that names people, or where a third of the items are
  // already persons or start with a known first name.
  const punkter = alle.map((l) => LISTEPUNKT.exec(l.tekst));
  for (let i = 0; i < alle.length; ) {
    if (!punkter[i]) { i++; continue; }
    let j = i;
    while (j < alle.length && punkter[j]) j++;
    const lop = alle.slice(i, j).map((l, k) => ({ l, navn: punkter[i + k]![1], person: erPersonlinje[i + k] }));
    const hode = alle.slice(Math.max(0, i - 2), i).some((l) => LISTEHODE.test(l.tekst));
    const kjente = lop.filter((x) => x.person || dekket(...innhold(x.l)) || ordIPunkt(x.navn).some((o) => erFornavn(somOrd(o)))).length;
    if (lop.length >= 3 && (hode || 3 * kjente >= lop.length)) {
      for (const { l, navn } of lop) {
        const ord = ordIPunkt(navn);
        if (ord.length < (INITIAL_FORST.test(navn) ? 1 : 2)) continue;
        // Beside a known given name a rarer word may be the surname (Strand, Tuva).
        const medFornavn = ord.some((o) => erFornavn(somOrd(o)) && !erOrdliktFornavn(somOrd(o)));
        // "Strand, Tuva": before the comma stands a surname, even one that is also a place.
        const snudd = navn.includes(",") && medFornavn;
        const godtOrd = (o: string, k: number) => listeord(o) || (medFornavn && !ikkeNavnISted(somOrd(o))) || (snudd && k === 0 && !erVanligOrd(somOrd(o)));
        if (erVirksomhetsnavn(navn) || !ord.every(godtOrd) || ord.some(erAvdelingsord)) continue;
        const s = l.start + l.tekst.lastIndexOf(navn);
        heltPunkt(s, s + navn.length);
      }
    }
    i = j;
  }
}

/** The speakers of a transcript. */
function talerlinjer(k: Listelesing): void {
  const { tekst, t, alle } = k;
  // 3. Speaker lines.
  const talere = alle.map((l, i) => ({ l, i, m: TALER.exec(l.tekst) })).filter((x) => x.m);
  const forsteErFornavn = (navn: string) => {
    const forste = navn.split(/[ \t]/)[0];
    return (erFornavn(forste) || erFornavn(utenFremmedeTegn(forste) ?? forste)) && !erNavneordSomOrd(forste);
  };
  // One transcript at a time: speakers of a long text's other parts say nothing of a label line here.
  for (const lop of talerlop(talere)) {
    const ekte = new Set(lop.map((x) => x.m![1]).filter(forsteErFornavn));
    if (ekte.size < 2) continue;
    for (const { l, m } of lop) {
      const navn = m![1];
      // A label line (Dato:, Merknad:) is no speaker: the name must look like one.
      if (!ekte.has(navn) && !navn.split(/[ \t]/).every(navnelikt)) continue;
      const s = l.start + m![0].indexOf(navn);
      t.legg("person", tekst, s, s + navn.length, 0.7);
    }
  }
}

// Speaker lines further apart than this many lines belong to different transcripts.
const TALERAVSTAND = 30;
function talerlop<T extends { i: number }>(talere: T[]): T[][] {
  const ut: T[][] = [];
  for (const x of talere) {
    const siste = ut[ut.length - 1];
    if (siste && x.i - siste[siste.length - 1].i <= TALERAVSTAND) siste.push(x);
    else ut.push([x]);
  }
  return ut;
}

/** The speakers of a chat log and the names they write in it. */
function chatlogg(k: Listelesing): void {
  const { tekst, t, personer, alle } = k;
  // 3b. A chat log (three lines or more behind a time stamp, two of them given names speaking): handles and given names in lower case,
  // as people write them there (ring ola i morgen); the given name no word of the language.
  const chatlinjer = alle.filter((l) => CHATLINJE.test(l.tekst));
  const chattalere = chatlinjer.length >= 3 ? chatlinjer.map((l) => ({ l, m: SMA_TALER_D.exec(l.tekst) ?? TALER_D.exec(l.tekst) })).filter(({ m }) => m) : [];
  const forsteDel = (navn: string) => navn.split(/[ \t._]/)[0];
  const kjentTaler = (navn: string) => erFornavn(storForbokstav(forsteDel(navn)));
  // A handle in lower case no list holds (yusra:) speaks when it is no word of the language or place (mamma:, admin:).
  const ukjentSmaTaler = (navn: string) => {
    const ord = storForbokstav(forsteDel(navn));
    return LITEN_FORST.test(navn) && Array.from(ord).length >= 4 && !iOrdboken(ord) && !ikkeNavnISted(ord) && !erKortStoppord(liten(ord)) && !FELLESBRUKERE.has(liten(ord)) && !CHATKONTOER.has(liten(ord));
  };
  const chatSok = overlappsok(chatlinjer.map((l) => ({ start: l.start, end: l.end })));
  const iChatlinje = (i: number) => chatSok(i, i + 1);
  if (chattalere.filter(({ m }) => kjentTaler(m![1])).length >= 2) {
    // The given names of those who speak, to be found where the others write them (takk yusra, Tor du må signere).
    const talernavn = new Set<string>();
    for (const { l, m } of chattalere) {
      // Beside known names a capitalised handle no list holds speaks too (Fatuma:); a label is no name-like word.
      if (!kjentTaler(m![1]) && !ukjentSmaTaler(m![1]) && !(STOR_FORST.test(m![1]) && m![1].split(/[ \t]/).every(navnelikt))) continue;
      const [s, e] = m!.indices![1];
      t.legg("person", tekst, l.start + s, l.start + e, 0.7);
      talernavn.add(liten(forsteDel(m![1])));
    }
    // The given names of the text's persons, written in lower case in the log (Hamza er syk … hamza gleder seg).
    for (const p of personer) {
      const forste = liten(p.text.split(/[\s,]+/)[0]);
      if (TRE_BOKSTAVER.test(forste) && !erVanligOrd(storForbokstav(forste)) && !iOrdboken(forste)) talernavn.add(forste);
    }
    for (const m of treff(SMATT, tekst)) {
      const ord = storForbokstav(m[0]);
      if (talernavn.has(m[0]) && !erVanligOrd(ord)) t.legg("person", tekst, m.index, m.index + m[0].length, 0.7);
      // A word no list or dictionary holds where a person stands: the subject of a verb, or after ring, spør, hils, til (nimmi er på ferie).
      else if (ukjentSmaTaler(m[0]) && iChatlinje(m.index) &&
        (SMA_FORAN.test(tekst.slice(Math.max(0, m.index - 12), m.index)) || SMA_ETTER.test(tekst.slice(m.index + m[0].length, m.index + m[0].length + 10)))) {
        t.legg("person", tekst, m.index, m.index + m[0].length, 0.7);
      }
      if (!erFornavn(ord) || erOrdliktFornavn(ord) || erNavneordSomOrd(ord) || erTvetydigNavn(ord) || erVanligOrd(ord) || erSted(ord) || erKortStoppord(m[0])) continue;
      t.legg("person", tekst, m.index, m.index + m[0].length, 0.7);
    }
    for (const l of chatlinjer) {
      for (const m of treff(STORT_CHATORD, l.tekst)) {
        const ord = m[0];
        const taler = talernavn.has(liten(ord)) && !erVanligOrd(ord);
        // A capitalised given name a list holds only weakly (Hamza er syk): in a chat log it is the person, unless a word or place.
        const svakt = erSvaktFornavn(ord) && !erFornavn(ord) && !erVanligOrd(liten(ord)) && !erSted(ord) && !erNavneordSomOrd(ord) && !erOrdliktFornavn(ord);
        if (taler || svakt) t.legg("person", tekst, l.start + m.index, l.start + m.index + ord.length, 0.7);
      }
    }
  }
}

/** A, B og C; a signature line; a list that goes on after a person. */
function oppramsinger(k: Listelesing): void {
  const { tekst, t, inn, personer, alle } = k;
  // 4. A, B og C.
  for (const m of treffVed(OPPRAMSING, tekst, storeOrd(inn))) {
    const ord = [...m[0].matchAll(new RegExp(NAVNEORD, "gu"))];
    const godtatt = ord.every((o) => erFornavn(o[0]) || erOrdliktFornavn(o[0]) || kortNavnelikt(o[0]));
    const sikre = ord.filter((o) => erFornavn(o[0]) && !erOrdliktFornavn(o[0])).length;
    if (!godtatt || sikre < 2) continue;
    for (const o of ord) t.legg("person", tekst, m.index + o.index, m.index + o.index + o[0].length, 0.7);
  }
  // 5. A signature line after a sentence end.
  alle.forEach((l, i) => {
    const m = SIGNATUR.exec(l.tekst);
    if (!m || i === 0) return;
    const forrige = alle.slice(0, i).reverse().find((x) => x.tekst.trim() !== "");
    if (forrige && !/[.!?]["»”)]?[ \t]*$/u.test(forrige.tekst)) return;
    if (!fornavnEllerNavnelikt(m[1])) return;
    const s = l.start + m[0].indexOf(m[1]);
    t.legg("person", tekst, s, s + m[1].length, 0.7);
  });
  // 6. A list that goes on after a person.
  if (personer.length >= 2) {
    const ko = [...personer];
    const sett = new Set(personer);
    // A person (old or new) ends within six characters before the offset.
    const slutter = new Set<number>(personer.map((f) => f.end));
    const forPerson = (s: number) => { for (let k = 1; k <= 6; k++) if (slutter.has(s - k)) return true; return false; };
    // A queue walked by index: shift() moves the whole array each time.
    for (let k = 0; k < ko.length; k++) {
      const p = ko[k];
      const m = FORTSETTELSE.exec(tekst.slice(p.end, p.end + 80));
      if (!m || !fornavnEllerNavnelikt(m[1].split(/[ \t]/)[0])) continue;
      const foran = tekst.slice(Math.max(0, p.start - 6), p.start);
      const etterAnnen = /(?:,[ \t]*|[ \t]og[ \t]+)$/u.test(foran) && forPerson(p.start) && sett.size > 1;
      if (!etterAnnen) continue;
      const s = p.end + m[0].length - m[1].length;
      const ny = t.legg("person", tekst, s, s + m[1].length, 0.7);
      if (ny) {
        sett.add(ny);
        slutter.add(ny.end);
        ko.push(ny);
      }
    }
  }
}

/** Pairs and given names joined by og to a person. */
function parMedOg(k: Listelesing): void {
  const { tekst, t, personer } = k;
  // 7. A pair joined by og to a person of two words or more, in a list of people (Vertskap: Torunn Gilje og Jomo Kariuki).
  // The surnames of the document's persons of two words or more: a pair after og ending in one is a person anywhere (… Inger Midtbø og Jahangir Tavakoli).
  const etternavn = new Set(personer.filter((p) => /\s/.test(p.text)).map((p) => p.text.split(/\s+/).pop()!));
  for (const p of personer) {
    if (!/\s/.test(p.text)) continue;
    const etter = PAR_ETTER.exec(tekst.slice(p.end, p.end + 80));
    const kjentEtternavn = etter !== null && /\s/.test(etter[1]) && etternavn.has(etter[1].split(/\s+/).pop()!);
    if (etter && (kjentEtternavn || LEDD_FORAN.test(tekst.slice(Math.max(0, p.start - 3), p.start))) && parAvNavn(etter[1])) {
      const s = p.end + etter[0].length - etter[1].length;
      t.legg("person", tekst, s, s + etter[1].length, 0.7);
    }
    // Both searches before the person end in «og» between blanks, read backwards first: from the left they try every place.
    if (!ogForan(tekst, p.start)) continue;
    const fra = Math.max(0, p.start - 80);
    const foran = PAR_FORAN.exec(tekst.slice(fra, p.start));
    if (foran && parAvNavn(foran[1])) t.legg("person", tekst, fra + foran.indices![1][0], fra + foran.indices![1][1], 0.7);
    // A given name sharing the surname of the person after og (Per, Rune og Tove Saltnes), word-like ones too.
    const alene = FORNAVN_FORAN.exec(tekst.slice(fra, p.start));
    if (alene && delerEtternavn(alene[1])) t.legg("person", tekst, fra + alene.indices![1][0], fra + alene.indices![1][1], 0.7);
  }
}

/** Cells of a delimited row and the items of a comma list. */
function raderOgKommalister(k: Listelesing): void {
  const { tekst, t, personer, dekket, alle, overFunn, heltPunkt } = k;
  // 8. A cell of a delimited row (| ; or tab) beside two cells that are persons, or below or above them in its column.
  celler(alle, dekket, (s, e, rad) => {
    const navn = tekst.slice(s, e);
    if (CELLENAVN.test(navn) && (parAvNavn(navn) || familienavnIRad(navn, rad.map((c) => tekst.slice(c.s, c.e))))) t.legg("person", tekst, s, e, 0.7);
  });
  // 9. The items of a comma list behind a label or opening its line, half of them and two at least persons
  // (Montører: Ante Somby, Kjetil Bakkevold, Ahmad Nazari).
  if (personer.length >= 2) {
    for (const m of tekst.matchAll(KOMMALISTE)) {
      const [ls] = m.indices![1];
      const ledd = [...m[1].matchAll(LEDD)].map((x) => ({ s: ls + x.index, e: ls + x.index + x[0].length }));
      const hel = ledd.map((x) => overFunn(x.s, x.e).some((f) => f.type === "person" && f.start <= x.s && f.end >= x.e));
      const personledd = hel.filter(Boolean).length;
      if (personledd < 2 || 2 * personledd < ledd.length) continue;
      ledd.forEach((x, i) => { if (!hel[i] && leddAvNavn(tekst.slice(x.s, x.e))) heltPunkt(x.s, x.e); });
    }
  }
}

export function listenavn(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const t = new Tillegg(funn, inn.fileId);
  const personer = funn.filter((f) => f.type === "person");
  const dekket = overlappsok(personer);
  const alle = linjer(tekst);
  const vike = new Set<Funn>();
  // A list item as a person; a part of the name read alone (the given name) gives way to the whole item.
  const overFunn = overlappende(funn);
  const heltPunkt = (s: number, e: number) => {
    const over = overFunn(s, e);
    if (over.length && over.every((f) => f.type === "person" && f.start >= s && f.end <= e && !f.helhet)) {
      if (t.legg("person", tekst, s, e, 0.7, {}, true)) for (const f of over) vike.add(f);
    } else if (!over.length) t.legg("person", tekst, s, e, 0.7);
  };
  const k: Listelesing = { tekst, t, funn, inn, personer, dekket, alle, vike, overFunn, heltPunkt };
  snuddeNavn(k);
  const erPersonlinje = navnelinjer(k);
  listepunkter(k, erPersonlinje);
  talerlinjer(k);
  chatlogg(k);
  oppramsinger(k);
  parMedOg(k);
  raderOgKommalister(k);
  const ut = t.resultat();
  return vike.size ? ut.filter((f) => !vike.has(f)) : ut;
}

const PAR = `${NAVNEORD}(?:[ \\t]${NAVNEORD}){1,2}`;
const PAR_ETTER = new RegExp(`^[ \\t]+og[ \\t]+(${PAR})(?=[ \\t]*(?:[.,;:!?)]|$|\\n))`, "u");
const PAR_FORAN = new RegExp(`(?:^|[\\n:;,(])[ \\t]*(${PAR})[ \\t]+og[ \\t]+$`, "du");
const FORNAVN_FORAN = new RegExp(`(?:^|[\\n:;,(])[ \\t]*(${NAVNEORD})[ \\t]+og[ \\t]+$`, "du");
/** The searches `ogForan` spares, for the test that holds it to them. */
export const sokForanOg = [PAR_FORAN, FORNAVN_FORAN];
const delerEtternavn = (o: string) =>
  (erFornavn(o) || erSvaktFornavn(o) || erOrdliktFornavn(o)) && !erSted(o) && !erNavneordSomOrd(o) && !erKortStoppord(liten(o)) && !erVirksomhetsnavn(o);
const LEDD_FORAN = /(?:^|[\n:;,(])[ \t]*$/u;
const blankEllerTab = (c: number) => c === 0x20 || c === 0x09;
/** Whether «og» between blanks or tabs ends the text before `slutt`: what every match of `[ \t]+og[ \t]+$` ends with there. */
export function ogForan(tekst: string, slutt: number): boolean {
  let i = slutt;
  while (i > 0 && blankEllerTab(tekst.charCodeAt(i - 1))) i--;
  return i < slutt && i >= 3 && tekst.startsWith("og", i - 2) && blankEllerTab(tekst.charCodeAt(i - 3));
}
const CELLENAVN = new RegExp(`^${PAR}$`, "u");
// PAR written without a counted group: the web view's engine would search the whole text with this one in its slow interpreter.
const PAR_I_LISTE = `${NAVNEORD}[ \\t]${NAVNEORD}(?:[ \\t]${NAVNEORD})?`;
const KOMMALISTE = new RegExp(`(?:^|[\\n:])[ \\t]*(${PAR_I_LISTE}(?:[ \\t]*,[ \\t]*${PAR_I_LISTE})+(?:[ \\t]+og[ \\t]+${PAR_I_LISTE})?)[ \\t]*(?=[.;\\n]|$)`, "gdu");
const LEDD = new RegExp(PAR_I_LISTE, "gu");
// Among persons a given name that is also a word stands before a listed surname (Ante Somby, Jun-Jun Dizon).
const leddAvNavn = (navn: string) => {
  const ord = navn.split(/[ \t]+/), siste = ord[ord.length - 1];
  return parAvNavn(navn) || (erEtternavn(siste) && !ikkeNavnISted(siste) && !erVirksomhetsnavn(navn) && ord.every((o) => !erSted(o) && !erProduktnavn(o) && !erAvdelingsord(o)));
};
/** Two or three capitalised words that may be a name: no common word, place, product, unit or firm among them. */
const parAvNavn = (navn: string) => !erVirksomhetsnavn(navn) && navn.split(/[ \t]+/).every((o) => !ikkeNavnISted(o) && !erAvdelingsord(o) && !iOrdboken(o));

/**
 * A name sharing its surname with another name of its row (Siosaia Taufa – Mele Taufa): a child and a parent,
 * the given name maybe a word too; the surname no word or place.
 */
function familienavnIRad(navn: string, rad: string[]): boolean {
  const ord = navn.split(/[ \t]+/), siste = ord[ord.length - 1];
  if (ikkeNavnISted(siste) || iOrdboken(siste) || ord.some((o) => erSted(o) || erProduktnavn(o) || erAvdelingsord(o))) return false;
  return rad.some((c) => c !== navn && CELLENAVN.test(c) && c.split(/[ \t]+/).pop() === siste);
}

const SKILLE = /[|;\t]/u;
// Lists set out in plain text part their cells by a run of blanks (15  Liridona Krasniqi  1999) or a spaced dash (Elev – foresatte).
const BLANKE = / {2,}/gu, STREK = / [–-] /gu;
const BLANKE_MELLOM = /\S {2,}\S/u, STREK_MELLOM = /\S [–-] \S/u;

/** The separator a line's cells stand between, and how many cells make a row of it. */
function skilleI(tekst: string): { skille: RegExp; minst: number } | undefined {
  const tegn = SKILLE.exec(tekst)?.[0];
  if (tegn) return { skille: new RegExp(tegn === "|" ? "\\|" : tegn, "gu"), minst: 3 };
  if (tekst.includes("  ") && BLANKE_MELLOM.test(tekst)) return { skille: BLANKE, minst: 3 };
  // Most lines hold no spaced dash: looked for at once, before the pattern tries each character.
  if ((tekst.includes(" – ") || tekst.includes(" - ")) && STREK_MELLOM.test(tekst)) return { skille: STREK, minst: 2 };
  return undefined;
}

/** The trimmed cells of a line between its separators. */
function cellerI(l: Linje, skille: RegExp): { s: number; e: number }[] {
  const ut: { s: number; e: number }[] = [];
  let fra = 0;
  const legg = (til: number) => {
    const c = l.tekst.slice(fra, til);
    ut.push({ s: l.start + fra + c.length - c.trimStart().length, e: l.start + fra + c.trimEnd().length });
  };
  for (const m of l.tekst.matchAll(skille)) {
    legg(m.index);
    fra = m.index + m[0].length;
  }
  legg(l.tekst.length);
  return ut;
}

/**
 * The cells of runs of delimited lines (Markdown tables, semicolon lists, tab columns, lists set out with blanks or dashes):
 * calls back with each trimmed cell no person covers that has two person cells in its row or in its column, and its row.
 */
function celler(alle: Linje[], dekket: (s: number, e: number) => boolean, gi: (s: number, e: number, rad: { s: number; e: number }[]) => void): void {
  for (let i = 0; i < alle.length; ) {
    const art = skilleI(alle[i].tekst);
    if (!art) { i++; continue; }
    let j = i;
    const rader: { s: number; e: number; person: boolean }[][] = [];
    for (; j < alle.length; j++) {
      const rad = cellerI(alle[j], art.skille);
      if (rad.length < art.minst) break;
      rader.push(rad.map(({ s, e }) => ({ s, e, person: e > s && dekket(s, e) })));
    }
    // Person cells per column, counted once: a long sheet stays linear.
    const iKolonne: number[] = [];
    for (const rad of rader) rad.forEach((c, k) => { if (c.person) iKolonne[k] = (iKolonne[k] ?? 0) + 1; });
    for (const rad of rader) {
      const iRad = rad.filter((x) => x.person).length;
      rad.forEach((c, k) => {
        if (!c.person && c.e > c.s && (iRad >= 2 || (iKolonne[k] ?? 0) >= 2)) gi(c.s, c.e, rad);
      });
    }
    i = Math.max(j, i + 1);
  }
}

// --- maskinlesteNavn ----------------------------------------------------------------------------

const KLOKKESLETT = /^[ \t]*\d{1,2}[:.]\d{2}[ \t]*$/u;
const DAGSHODE = /^[ \t]*(?:man|tir|ons|tor|fre|lør|søn)\.?[ \t]+\d{1,2}\.[ \t]*\p{L}{3,}/iu;
const BATTERI = /^[ \t]*\d{1,3}[ \t]?%[ \t]*$/u;
const PRESENTASJON = reForan("(?<!\\p{L})(?:det er|her er|jeg heter|eg heiter|hilsen|helsing|mvh)[ \\t,]+(\\p{Lu}\\p{Ll}+)(?!\\p{L})", "giu");
const STORT = reForan("(?<!\\p{L}|\\p{N})\\p{Lu}\\p{Ll}{2,}(?!\\p{L}|\\p{N})");
const PIL = "(?:->|--|—|–|-)";
const PILLINJE = new RegExp(`^[ \\t]*((?:(?:dela|del|van|de)[ \\t]+)?${NAVNEORD}(?:[ \\t]+${NAVNEORD})?)[ \\t]*${PIL}[ \\t]*\\S`, "u");
const ETTER_PIL = new RegExp(`(?:->|→)[ \\t]*(${NAVNEORD}(?:[ \\t]+${NAVNEORD}){0,2})`, "gu");
const SAKSREF = reForan("(?<!\\p{L})(?:sak|saksnr|saksnummer|saken)[:.]?[ \\t]+((?:\\p{L}+|\\d)-(?:19|20)\\d{2}[^\\s]{0,12}?\\d)[.,;)]?[ \\t]*$", "gimu");

const fotoOrd = (ord: string) => erPartikkel(ord) || (!erVanligOrd(ord) && !erSted(ord) && !erProduktnavn(ord));

export function maskinlesteNavn(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  if (!inn.bilde?.maskinlest) return funn;
  const tekst = inn.tekst;
  const t = new Tillegg(funn, inn.fileId);
  const alle = linjer(tekst);
  // 1. Chat screenshots.
  const tider = alle.filter((l) => KLOKKESLETT.test(l.tekst)).length;
  const dagshode = alle.findIndex((l) => DAGSHODE.test(l.tekst));
  if (tider >= 2 && (dagshode >= 0 || alle.some((l) => BATTERI.test(l.tekst)))) {
    if (dagshode > 0) {
      const l = alle[dagshode - 1];
      const ord = l.tekst.trim().split(/[ \t]+/);
      if (ord.length >= 2 && ord.length <= 4 && ord.every((o) => STORT_ENKELTORD.test(o) && !erVanligOrd(o) && !erSted(o) && !erAvdelingsord(o))) {
        t.legg("person", tekst, ...innhold(l), 0.7);
      }
    }
    for (const m of treff(PRESENTASJON, tekst)) {
      if (!erFornavn(m[1]) && !kortNavnelikt(m[1])) continue;
      const s = m.index + m[0].length - m[1].length;
      t.legg("person", tekst, s, s + m[1].length, 0.7);
    }
    for (const m of treff(STORT, tekst)) {
      if (erFornavn(m[0]) && !erOrdliktFornavn(m[0]) && !iOrdboken(m[0])) t.legg("person", tekst, m.index, m.index + m[0].length, 0.7);
    }
  }
  // 2. Photographed lists: Name -> what they did.
  if (inn.bilde.foto) {
    const pillinjer = alle.map((l) => ({ l, m: PILLINJE.exec(l.tekst) })).filter((x) => x.m && x.m[1].split(/[ \t]+/).every(fotoOrd));
    if (pillinjer.length >= 3 && pillinjer.some((x) => x.m![1].split(/[ \t]+/).some(erFornavn))) {
      for (const { l, m } of pillinjer) {
        const s = l.start + m![0].indexOf(m![1]);
        t.legg("person", tekst, s, s + m![1].length, 0.7);
      }
      for (const m of tekst.matchAll(ETTER_PIL)) {
        if (!m[1].split(/[ \t]+/).every(fotoOrd)) continue;
        const s = m.index + m[0].length - m[1].length;
        t.legg("person", tekst, s, s + m[1].length, 0.7);
      }
    }
  }
  // 3. Case references.
  for (const m of treff(SAKSREF, tekst)) {
    const s = m.index + m[0].indexOf(m[1]);
    t.legg("saksnr", tekst, s, s + m[1].length, 0.7);
  }
  return t.resultat();
}
