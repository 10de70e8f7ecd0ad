// Persons by the words around them: greetings (Hei Kari og Ola!), family and
// role words (mor Kari Hansen, Hansen-familien, Ola (sønn)), signatures,
// participant lists (Til stede: ...) and rosters (Hansen, Kari).
import type { RaaFunn } from "../funn";
import { ordstarter, type Detekteringsinndata } from "../pass";
import { erFornavn, erOrdliktFornavn, erSted, erVanligOrd } from "../leksikon";
import { erGateord } from "../regler/navn";
import { reForan, treffVed } from "../regler/ramme";
import { erRollesubstantiv, erVanligKodeord, ikkeNavneord } from "../ordtester";
import { blokkVed, kjentNavn, lesSomNavn, ufolsom, type Navnespenn } from "./felles";
import { linjetreff } from "../kjede/felles";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const STOR_FORST = /^\p{Lu}/u;
const STOR_ALENE_SIST = /(?:^|[^\p{L}])\p{Lu}$/u;

const PART = "(?:van|von|der|den|de|la|di|del|della|dela|delos|du|des|af|bin|ibn|dos|das)";
const ORD = "\\p{Lu}[\\p{L}'’]*(?:-\\p{Lu}[\\p{L}'’]*)*";
/** Up to four capitalised words, particles allowed between them. */
const NAVN = `${ORD}(?:[ \\t\\u00a0]+(?:${PART}[ \\t\\u00a0]+){0,2}${ORD}){0,3}`;

function person(t: string, n: Navnespenn, helhet?: string): RaaFunn {
  const f: RaaFunn = { type: "person", text: t.slice(n.s, n.e), start: n.s, end: n.e, confidence: 0.8, source: "regel" };
  if (helhet) f.helhet = helhet;
  return f;
}

// --- Relatives and greetings -------------------------------------------------------------

const HILSEN = reForan(
  `(?<!\\p{L}|\\p{N})(?:[Hh]ei|[Hh]allo|[Hh]eisann|[Kk]jære|[Gg]od (?:morgen|dag|kveld))[ \\t]*,?[ \\t]+(${NAVN})(?:[ \\t]+(?:og|&)[ \\t]+(${NAVN}))?(?=[ \\t]*(?:[,!.:;?]|\\r?\\n|$))`,
  "gud",
);
const SLEKT =
  "mor|moren|far|faren|mamma|pappa|bror|broren|søster|søsteren|sønn|sønnen|datter|datteren|ektefellen?|ektemann(?:en)?|kone|kona|konen|samboer(?:en)?|barnet|eleven|pasienten|klienten|kollega(?:en)?|tolk(?:en)?|verge(?:n)?|fastlege(?:n)?|lege(?:n)?|sykepleier(?:en)?|saksbehandler(?:en)?|kontaktlærer(?:en)?|tannlege(?:n)?|fysioterapeut(?:en)?|psykolog(?:en)?|jordmor|helsesykepleier|vaktmester(?:en)?|trener(?:en)?|megler(?:en)?|familien" +
  // Nynorsk forms, and the compounds of siblings and grandparents.
  "|syster|systera|dotter|dottera|sonen|mora|sambuar(?:en)?|(?:store|lille|vesle)(?:søster|syster|bror)|(?:mor|far)(?:mor|far|bror|broren)|bestemor|bestefar|tante|onkel" +
  "|(?:helse)?sjukepleiar(?:en)?|kontaktlærar(?:en)?|sakshandsamar(?:en)?";
const SLEKTORD = reForan(`(?<!\\p{L}|\\p{N})(?:${SLEKT})(?!\\p{L}|\\p{N})`, "giu");
/** Searched at the words' starts only (`treffVed`), held to the whole-text search by a test. */
export const sokVedOrd = [HILSEN, SLEKTORD];
const ETTER_SLEKT = new RegExp(`^[ \\t]*(:?)[ \\t]*(${NAVN})`, "u");
const SLEKT_KLAMME = reForan(`(?<!\\p{L}|\\p{N})(?:${SLEKT}|mann|mannen)[ \\t]*\\(`, "giu");
// Its matches lie on one line and end in a bracket: only lines with one are searched.
const KLAMME = /\(/g;
export const slektsklammesok: [RegExp, RegExp] = [KLAMME, SLEKT_KLAMME];
const KLAMMENAVN = new RegExp(`^[ \\t]*(${NAVN})[ \\t]*\\)`, "u");
const RELASJON =
  "datter|dotter|sønn|son|mor|far|kone|mann|samboer|sambuar|bror|søster|syster|ektefelle|pårørende|pårørande|nabo|verge|søsken|sysken|brødre|brør|søstre|systrer";
const RELASJONSKLAMME = new RegExp(`\\([ \\t]*(?:\\p{Lu}\\p{L}*s[ \\t]+)?(?:${ufolsom(RELASJON)})[ \\t]*\\)`, "gu");
const NAVN_FORAN = new RegExp(`(?<!\\p{L}|\\p{N}|['’.-])(${NAVN})[ \\t]*$`, "u");
const NAVN_FAMILIEN = new RegExp(`(?<!\\p{L}|\\p{N}|[-])(${NAVN})$`, "u");
const SETNINGSSTART = /(?:^|[.!?:;\n(«»"“”'‘’\-–—•·*>])[ \t]*$/u;

const fornavnEllerLang = (n: Navnespenn) => n.e - n.s > 2 || erFornavn(n.ord[0]);

/** A name before a bracket with a relation: whole when all of it is known names, else read from a word. */
function navnForRelasjon(t: string, s: number, e: number): Navnespenn[] {
  const hel = lesSomNavn(t, s, e, true);
  if (hel && hel.s === s && hel.e === e && hel.ord.every(kjentNavn)) return [hel];
  const ord = [...t.slice(s, e).matchAll(new RegExp(ORD, "gu"))].map((m) => ({ w: m[0], s: s + m.index }));
  if (ord.length === 1) return hel ? [hel] : [];
  const vanlig = (w: string) => (erVanligKodeord(w) || erVanligOrd(w) || erSted(w)) && !kjentNavn(w);
  const fra = (i: number) => {
    const n = lesSomNavn(t, ord[i].s, e, true);
    return n && fornavnEllerLang(n) ? n : undefined;
  };
  if (vanlig(ord[0].w)) {
    const n = fra(1);
    return n ? [n] : [];
  }
  const forste = fra(0);
  if (!forste) {
    const n = fra(1);
    return n ? [n] : [];
  }
  const ut = [forste];
  // Kari og Ola (barn): the name before "og" goes with it.
  const og = new RegExp(`(${NAVN})[ \\t]+og[ \\t]+$`, "u").exec(t.slice(Math.max(0, forste.s - 60), forste.s));
  if (og) {
    const fs = forste.s - og[0].length;
    const n = lesSomNavn(t, fs, fs + og[1].length, true);
    if (n) ut.push(n);
  }
  return ut;
}

/**
 * Greetings, family and role words, and relations in brackets, each inside
 * one block. The key words are found by one scan of the whole text each;
 * the names around them are read inside the block that holds the word.
 */
export function slektOgHilsen(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  const ut: RaaFunn[] = [];
  const blokk = blokkVed(inn);
  const ta = (n: Navnespenn | undefined) => { if (n) ut.push(person(t, n)); };
  const ord = ordstarter(inn);
  for (const m of treffVed(HILSEN, t, ord)) {
    const b = blokk(m.index);
    if (!b || m.index + m[0].length > b.end) continue;
    for (const g of [1, 2]) if (m.indices![g]) ta(lesSomNavn(t, m.indices![g][0], m.indices![g][1], true));
  }
  for (const m of treffVed(SLEKTORD, t, ord)) {
    const b = blokk(m.index);
    const ordSlutt = m.index + m[0].length;
    if (!b || ordSlutt >= b.end) continue;
    const etter = ETTER_SLEKT.exec(t.slice(ordSlutt, b.end));
    if (!etter) continue;
    const stor = STOR_FORST.test(m[0]);
    if (stor && !SETNINGSSTART.test(t.slice(Math.max(b.start, m.index - 8), m.index))) continue;
    const ns = ordSlutt + etter[0].length - etter[2].length;
    let n = lesSomNavn(t, ns, ns + etter[2].length, false);
    if (!n) continue;
    // mor Kari Hansen Storgata 5: the street word is no part of the name.
    const siste = n.ord[n.ord.length - 1];
    if (n.ord.length > 1 && erGateord(siste) && /^[ \t]+\d/u.test(t.slice(n.e, n.e + 4))) {
      n = lesSomNavn(t, n.s, t.lastIndexOf(siste, n.e) - 1, false);
      if (!n) continue;
    }
    if (stor && !etter[1] && n.ord.length < 2) {
      const familien = /^familien$/iu.test(m[0]) && /^(?:[ \t]+\p{Ll}|[ \t]*[\p{P}]|[ \t]*$)/u.test(t.slice(n.e, Math.min(b.end, n.e + 3)));
      // An age after the name makes it one (Storesyster Shilan (17) har teke ansvar).
      const alder = /^[ \t]*\(\d{1,3}(?:[ \t]*år)?\)/u.test(t.slice(n.e, Math.min(b.end, n.e + 12)));
      if (!familien && !alder) continue;
    }
    ta(n);
  }
  for (let i = t.indexOf("-familien"); i >= 0; i = t.indexOf("-familien", i + 1)) {
    const b = blokk(i);
    if (!b || /\p{L}/u.test(t[i + 9] ?? "")) continue;
    const fra = Math.max(b.start, i - 120);
    const n = NAVN_FAMILIEN.exec(t.slice(fra, i));
    if (n) ta(lesSomNavn(t, fra + n.index, i, true));
  }
  for (const m of linjetreff(t, KLAMME, SLEKT_KLAMME)) {
    const b = blokk(m.index);
    const fra = m.index + m[0].length;
    if (!b || fra >= b.end) continue;
    const k = KLAMMENAVN.exec(t.slice(fra, b.end));
    if (!k) continue;
    const ns = fra + k[0].indexOf(k[1]);
    const n = lesSomNavn(t, ns, ns + k[1].length, false);
    if (n && fornavnEllerLang(n)) ta(n);
  }
  for (const m of t.matchAll(RELASJONSKLAMME)) {
    const b = blokk(m.index);
    if (!b || m.index + m[0].length > b.end) continue;
    const fra = Math.max(b.start, m.index - 120);
    const n = NAVN_FORAN.exec(t.slice(fra, m.index));
    if (!n) continue;
    const ns = fra + n.index + n[0].indexOf(n[1]);
    for (const x of navnForRelasjon(t, ns, ns + n[1].length)) ta(x);
  }
  return ut;
}

// --- Signatures and participant lists --------------------------------------------------------

const AVSLUTNING = "med vennlig hilsen|med beste hilsen|med hilsen|vennlig hilsen|beste hilsen|mvh|hilsen";
const AVSLUTNING_NAVN = new RegExp(`^[ \\t]*(?:${ufolsom(AVSLUTNING)})[.,]?[ \\t]+(${NAVN})[ \\t]*$`, "ud");
const AVSLUTNING_ALENE = new RegExp(`^[ \\t]*(?:${AVSLUTNING})[.,]*[ \\t]*$`, "iu");
const BARE_NAVN = new RegExp(`^[ \\t]*(${NAVN})[ \\t]*$`, "ud");
const DELTAKERLAPP =
  /^[ \t]*(?:[>*•·-][ \t]*)*(til stede|tilstede|til stades|ikke til stede|også til stede|deltakere|deltagere|møtedeltakere|møtedeltagere|møtt|ikke møtt|frammøtte|fremmøtte|fraværende|forfall|meldt forfall|referent|skrivar|møteleder|møteleiar|ordstyrer|kopi til|sendt til|ansvarlig)[ \t]*:[*_]*/iu;
const LISTEOVERSKRIFT =
  /^[ \t]*(?:elever|elevliste|klasseliste|deltakere|deltagere|deltakerliste|ansatte|ansattliste|beboere|pasienter|klienter|brukere|medlemmer|medlemsliste|foresatte|navneliste|påmeldte|søkere|kandidater|personer)(?!\p{L}).{0,40}$/iu;
const RULLE = new RegExp(
  `^[ \\t]*(?:(?:[-*•·]|\\d{1,3}[.)])[ \\t]*)?(${ORD}),[ \\t]*(${ORD}(?:[ \\t]+${ORD})?)(?:[ \\t]*\\(([^()\\n]*)\\)|[ \\t]+[-–—].*)?[ \\t]*$`,
  "ud",
);
const LINJESTART =
  /^[ \t]*(?:[>*•·-][ \t]*)*(?:med vennlig hilsen|med beste hilsen|med hilsen|vennlig hilsen|beste hilsen|mvh|hilsen|til stede|tilstede|til stades|ikke til stede|også til stede|deltakere|deltagere|møtedeltakere|møtedeltagere|møtt|ikke møtt|frammøtte|fremmøtte|fraværende|forfall|meldt forfall|referent|skrivar|møteleder|møteleiar|ordstyrer|kopi til|sendt til|ansvarlig|elever|elevliste|klasseliste|deltakerliste|ansatte|ansattliste|beboere|pasienter|klienter|brukere|medlemmer|medlemsliste|foresatte|navneliste|påmeldte|søkere|kandidater|personer)/gimu;
const FODSELSAR = /^(?:f\.|født)[ \t]*(?:\d{1,2}\.\d{1,2}\.)?\d{4}$/iu;
const INITIAL_ETTERNAVN = new RegExp(`^(?:\\p{Lu}\\.[ \\t]?){1,2}[ \\t]*(${ORD})$`, "u");
const FORNAVN_INITIAL = new RegExp(`^(${ORD})[ \\t]+\\p{Lu}\\.$`, "u");

interface Rålinje { s: number; tekst: string }

function rålinjer(t: string): Rålinje[] {
  const ut: Rålinje[] = [];
  for (let s = 0; s <= t.length; ) {
    const n = t.indexOf("\n", s);
    const e = n < 0 ? t.length : n;
    ut.push({ s, tekst: t.slice(s, e > s && t[e - 1] === "\r" ? e - 1 : e) });
    if (n < 0) break;
    s = n + 1;
  }
  return ut;
}

/** A signature's name, cut before a role noun from its third word on, read strictly. */
function signaturnavn(t: string, s: number, e: number): Navnespenn | undefined {
  const ord = [...t.slice(s, e).matchAll(/\S+/gu)];
  for (let k = 2; k < ord.length; k++) {
    if (!erRollesubstantiv(ord[k][0]) || kjentNavn(ord[k][0])) continue;
    e = s + ord[k - 1].index + ord[k - 1][0].length;
    break;
  }
  return lesSomNavn(t, s, e, true);
}

/** Split a list's rest at ";" (else at ",", "/", og, &), never inside brackets; brackets and dash tails cut. */
function listedeler(tekst: string, s0: number): { s: number; e: number; tekst: string }[] {
  const semikolon = /;(?![^()]*\))/u.test(tekst);
  const skille = semikolon ? /;(?![^()]*\))/gu : /(?:,|\/| og | & )(?![^()]*\))/gu;
  const ut: { s: number; e: number; tekst: string }[] = [];
  let fra = 0;
  const legg = (a: number, b: number) => {
    let del = tekst.slice(a, b);
    del = del.replace(/\([^()]*\)/gu, (x) => " ".repeat(x.length)).replace(/[ \t]+[-–—][ \t].*$/u, "");
    const innrykk = del.length - del.trimStart().length;
    const v = del.trim();
    if (v) ut.push({ s: s0 + a + innrykk, e: s0 + a + innrykk + v.length, tekst: v });
  };
  for (const m of tekst.matchAll(skille)) {
    legg(fra, m.index);
    fra = m.index + m[0].length;
  }
  legg(fra, tekst.length);
  return ut;
}

const NAVN_HEL = new RegExp(`^${NAVN}$`, "u");
const SNUDD = new RegExp(`^(${ORD}),[ \\t]*(${ORD}(?:[ \\t]+${ORD})?)$`, "u");

/** One part of a participant list read as a name. */
function listenavn(t: string, d: { s: number; e: number; tekst: string }, kjentKrav: boolean): RaaFunn | undefined {
  const snudd = SNUDD.exec(d.tekst);
  if (snudd) {
    const etter = lesSomNavn(t, d.s, d.s + snudd[1].length, true);
    const gs = d.e - snudd[2].length;
    const fore = lesSomNavn(t, gs, d.e, true);
    if (!etter || !fore) return undefined;
    return person(t, { s: d.s, e: d.e, ord: [] }, `${snudd[2]} ${snudd[1]}`);
  }
  const init = INITIAL_ETTERNAVN.exec(d.tekst);
  if (init) return ikkeNavneord(init[1]) && !kjentNavn(init[1]) ? undefined : person(t, { s: d.s, e: d.e, ord: [] });
  // The given name and the surname's initial (Kari N.), as minutes name their people.
  const fi = FORNAVN_INITIAL.exec(d.tekst);
  if (fi) return lesSomNavn(t, d.s, d.s + fi[1].length, true) && !(kjentKrav && !kjentNavn(fi[1])) ? person(t, { s: d.s, e: d.e, ord: [] }) : undefined;
  if (!NAVN_HEL.test(d.tekst)) return undefined;
  const n = lesSomNavn(t, d.s, d.e, true);
  // A given name that is also a word (Tom, Dag, Sol) is the name as one part of a participant list.
  if (!n) return !kjentKrav && erOrdliktFornavn(d.tekst) ? person(t, { s: d.s, e: d.e, ord: [d.tekst] }) : undefined;
  if (kjentKrav && n.ord.length === 1 && !kjentNavn(n.ord[0])) return undefined;
  return person(t, n);
}

/** Where a list's rest ends: at a full stop after more than one capital, followed by a blank or the end. */
function listeslutt(rest: string): number {
  for (const m of rest.matchAll(/\.(?=\s|$)/gu)) {
    if (!STOR_ALENE_SIST.test(rest.slice(0, m.index))) return m.index;
  }
  return rest.length;
}

export function deltakerlister(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  const l = rålinjer(t);
  const ut: RaaFunn[] = [];
  const tom = (i: number) => l[i] === undefined || l[i].tekst.trim() === "";
  // One scan finds the lines that can start a signature, a list or a roster; only those are read.
  const kandidater = new Set<number>();
  const linjeVed = (pos: number) => {
    let lo = 0;
    let hi = l.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (l[mid].s <= pos) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  };
  for (const m of t.matchAll(LINJESTART)) kandidater.add(linjeVed(m.index + m[0].length));
  for (const m of t.matchAll(/\((?:f\.|født)/giu)) kandidater.add(linjeVed(m.index));
  let forbi = -1;
  for (const i0 of [...kandidater].sort((a, b) => a - b)) {
    if (i0 <= forbi) continue;
    let i = i0;
    const linje = l[i].tekst;
    if (linje.length > 400) continue;
    // Closings with the name.
    const an = AVSLUTNING_NAVN.exec(linje);
    if (an) {
      const n = signaturnavn(t, l[i].s + an.indices![1][0], l[i].s + an.indices![1][1]);
      if (n) ut.push(person(t, n));
    } else if (AVSLUTNING_ALENE.test(linje)) {
      const j = tom(i + 1) ? i + 2 : i + 1;
      const bn = l[j] && BARE_NAVN.exec(l[j].tekst);
      if (bn) {
        const n = signaturnavn(t, l[j].s + bn.indices![1][0], l[j].s + bn.indices![1][1]);
        if (n) ut.push(person(t, n));
      }
    }
    // Participant lists.
    const lapp = DELTAKERLAPP.exec(linje);
    if (lapp) {
      const kjentKrav = /^(?:kopi til|sendt til|ansvarlig)$/iu.test(lapp[1]);
      let rest = linje.slice(lapp[0].length);
      let s0 = l[i].s + lapp[0].length;
      rest = rest.slice(0, listeslutt(rest));
      for (const d of listedeler(rest, s0)) { const f = listenavn(t, d, kjentKrav); if (f) ut.push(f); }
      let fortsett = rest.trim() === "" || /(?:,|\bog)[ \t]*$/u.test(rest);
      for (let j = i + 1; fortsett && j < l.length && j <= i + 40; j++) {
        const neste = l[j].tekst;
        if (neste.trim() === "" || DELTAKERLAPP.test(neste)) break;
        const ren = neste.replace(/^[ \t]*(?:[>*•·-][ \t]*)*/u, "");
        s0 = l[j].s + neste.length - ren.length;
        const deler = listedeler(ren.slice(0, listeslutt(ren)), s0);
        const funnet = deler.map((d) => listenavn(t, d, kjentKrav)).filter((f): f is RaaFunn => !!f);
        if (funnet.length === 0) break;
        ut.push(...funnet);
        fortsett = /(?:,|\bog)[ \t]*$/u.test(ren) || !/[,;]/u.test(ren);
        i = j;
      }
      forbi = i;
      continue;
    }
    // Rosters under a list heading, and Surname, Given (f. 1990) anywhere.
    const rulle = (k: number, kreverAar: boolean) => {
      const m = RULLE.exec(l[k].tekst);
      if (!m) return false;
      if (kreverAar && !(m[3] && FODSELSAR.test(m[3].trim()))) return false;
      const [es, ee] = m.indices![1];
      const [gs, ge] = m.indices![2];
      const etter = lesSomNavn(t, l[k].s + es, l[k].s + ee, true);
      const fore = lesSomNavn(t, l[k].s + gs, l[k].s + ge, true);
      if (!etter || !fore || (erVanligKodeord(m[1]) && m[2].split(/\s+/u).every(erVanligKodeord))) return false;
      ut.push(person(t, { s: l[k].s + es, e: l[k].s + ge, ord: [] }, `${m[2]} ${m[1]}`));
      return true;
    };
    if (LISTEOVERSKRIFT.test(linje)) {
      let blanke = 0;
      for (let j = i + 1; j < l.length; j++) {
        if (l[j].tekst.trim() === "") {
          if (++blanke > 1) break;
          continue;
        }
        blanke = 0;
        if (LISTEOVERSKRIFT.test(l[j].tekst)) continue;
        if (!rulle(j, false)) break;
        i = j;
      }
      forbi = i;
      continue;
    }
    if (/\((?:f\.|født)/iu.test(linje)) rulle(i, true);
  }
  return ut;
}

