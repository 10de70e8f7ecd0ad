// The health chain of the base pass: health values in table cells and union
// lines beside persons, care words near persons, measurements and diagnosis
// lists in health documents, whole health sentences in texts dense with
// health terms, and diagnosis codes taken into the finding before them.
// Sentence bounds and persons are indexed once per text, so each match costs
// a binary search, not a read of its surroundings.
import type { Funn } from "../funn";
import { entityKeyFor } from "../funn";
import type { Detekteringsinndata, Rad } from "../pass";
import { blankeord, nyttFunn } from "../pass";
import { erBareAnnenArt9, erKategoriord, etikettLengde, forkortelseSlutt, kodeForan, type Spenn } from ".";
import { omsorgsordTreff } from "./omsorg";
import { overlappsok } from "../kjede/felles";
import { Funnsok } from "../tabell/tabellfunn";
import { serUtSomJson } from "../tabell/json";
import { meldingsdeler } from "../tabell/visninger";
import { navnIHelse } from "./navnihelse";
import { erYrkesord } from "../kontekstsjekker";

const HELSEOVERSKRIFT = /^(?:årsak|fraværsårsak|fraværsgrunn|grunn|diagnose[rn]?|diagnosekoder?|fagforening|fagforbund|fagorganisasjon|organisert i|icpc(?:-2)?(?:-kode)?|icd(?:-10)?(?:-kode)?|henvist for|henvisningsårsak|henvisning|helse|helseopplysninger|helsetilstand|allergi(?:er)?(?:\/(?:hensyn|helse))?|helse\/allergi(?:er)?|hensyn|medisin(?:er|ering)?|medikament(?:er)?|legemiddel|legemidler|faste medisiner|sykdom(?:mer)?|sykehistorie|tilstand|tilrettelegging|særskilte behov|spesielle behov|siste prøve|prøvesvar)$/iu;
const DIAGNOSEOVERSKRIFT = /^(?:diagnose[rn]?|diagnosekoder?|icpc(?:-2)?(?:-kode)?|icd(?:-10)?(?:-kode)?)$/iu;
const KRAVORD = /skade|polise|forsikring|krav|utbetal|beløp|erstatning|egenandel|reg\.nr|kjennemerke|takst|faktura|klage|bestilling|ordre|utmeld|medlem/iu;
const TOM_VERDI = /^(?:[-–]|ingen|nei|ja|ok|n\/a|ukjent|\d+(?:[.,]\d+)?)$/iu;
const FAGLINJE = /^[ \t]*(fagforening|fagforbund|fagorganisasjon|organisert i)[ \t]*:[ \t]*(.*)$/gimu;
const ROLLEORD = /(?<!\p{L})(?:hun|han|ho|henne|ham|eleven|pasienten|brukeren|brukaren|barnet|kunden|beboeren|beboaren|kandidaten|søkeren|vikaren|medarbeideren|deltakeren|klienten|ungdommen|gutten|jenta|den ansatte|selger(?:en)?|kjøper(?:en)?|naboen|kollegaen|lederen|mannen|kona)(?!\p{L})(?![ \t]+som(?!\p{L}))/iu;
const POLICYORD = /(?<!\p{L})(?:handlingsplan|beredskapsplan|retningslinje|rutine|kurs|fagdag|temakveld|foredrag|policy|prosedyre|nulltoleranse|ved (?:mistanke|bekymring|dødsfall)|brosjyre|generell informasjon|pasientinformasjon|er forbudt|skal varsles|skal meldes)/iu;
const YRKE_FORAN_NAVN = /^(?:fysioterapeut|psykolog|psykiater|kiropraktor|logoped|ergoterapeut)[ \t]+\p{Lu}/iu;
const JOBB_FORAN = /(?:(?<!\p{L}|\p{N})som|(?:stilling|stillingstittel|yrke|tittel)[ \t]*:)[ \t]*$/iu;
const JOBBKOLONNE = /^[ \t]*(?:stilling|stillingstittel|yrke|tittel|rolle)\.?[ \t]*$/iu;

/** A care word that is somebody's job here (works as an interpreter, «Stilling: Tolk», a cell under «Stilling»). */
function erJobbHer(tekst: string, s: number, e: number, rader: readonly Rad[] | undefined): boolean {
  if (!erYrkesord(tekst.slice(s, e))) return false;
  const linje = tekst.slice(Math.max(0, tekst.lastIndexOf("\n", s - 1) + 1, s - 40), s);
  if (JOBB_FORAN.test(linje)) return true;
  if (!rader) return false;
  for (let r = 1; r < rader.length; r++) {
    const k = rader[r].findIndex((c) => c.start <= s && e <= c.end);
    if (k < 0) continue;
    const hode = rader.slice(0, r).find((rad) => rad.length === rader[r].length)?.[k];
    return !!hode && JOBBKOLONNE.test(tekst.slice(hode.start, hode.end));
  }
  return false;
}
const DIAGNOSELINJE = /^[ \t]*(?:hoved|bi)?diagnose[rn]?[ \t]*:?[ \t]*$/iu;
const UNDEROVERSKRIFT = /^[ \t]*(?:hovedtilstand|hoveddiagnose|bitilstander?|bidiagnoser?|andre tilstander|andre diagnoser|kjent fra før)[ \t]*:?[ \t]*$/iu;
const SEKSJON = /^[ \t]*(?:forløp|tiltak|behandling|plan|videre plan|vurdering|funn|anamnese|aktuelt|bakgrunn|innkomststatus|sosialt|tidligere sykdommer|supplerende undersøkelser|kontakt|kontroll|årsak|undersøkelser?|medikamenter(?: ved utskrivning)?|medisiner|legemidler|videre oppfølging|oppfølging|konklusjon|prognose|sykmelding|epikrise|merknader?|status|signatur|kopi til)[ \t]*:?[ \t]*$/iu;
const MALING = [
  /(?<!\p{L}|\p{N})(?:CT|MR|MRI|røntgen|ultralyd|EKG|ekkokardiografi|mammografi|koloskopi|gastroskopi)(?:[ \t]+\p{L}+){0,2}[ \t]*:[ \t]*[^\n.]{2,80}/gu,
  /(?<!\p{L}|\p{N})(?:HbA1c|Hb|TSH|FT4|T4|CRP|SR|INR|Krea|eGFR|ALAT|ASAT|GT|GGT|CDT|MCV|LDL|HDL|PSA|CA-125|BMI|FEV1|FVC|EF|MMSE|MoCA|MADRS|PHQ-9|GAD-7|AUDIT|DUDIT|IES-R|BDI|BAI|BT)[ \t]*[:=]?[ \t]*(?:ca\.[ \t]*)?[<>]?[ \t]*\d[\d.,/]*(?:[ \t]*(?:%|mmol\/mol|mmol\/l|mg\/l|g\/l|g\/dl|µmol\/l|mm\/t|mmHg))?(?:[ \t]*\(ned fra[ \t]*\d[\d.,]*\))?/gu,
  /(?<!\p{L}|\p{N})(?:kreatinin|vekt|vekten|vekta|vekttap|veide|veier|puls|promille|blodtrykk|blodsukker|kolesterol|ferritin|klokketest)(?:[ \t]+(?:er|var|på|no|nå))?[ \t]*[:=]?[ \t]*(?:ca\.[ \t]*)?[<>]?[ \t]*\d[\d.,/]*(?:[ \t]*(?:%|kg|kilo|mmol\/l|µmol\/l|mmHg))?/giu,
  /(?<!\p{L}|\p{N})[A-ZÆØÅ]\d{2}(?:\.\d{1,2})?(?:[ \t]+\p{L}+){1,5}/gu,
];

/** At least four health findings (not only other art. 9) and one per 80 words. */
export function erHelsedokument(funn: readonly Funn[], inn: Detekteringsinndata): boolean {
  const n = funn.filter((f) => f.type === "health" && !erBareAnnenArt9(f.text)).length;
  if (n < 4) return false;
  // The words are counted once per text, in the walk the name and kin passes share.
  return n * 80 >= blankeord(inn);
}

/** The spans of the text that are JSON: all of it, or an e-mail's JSON attachments. */
function jsonspenn(tekst: string): [number, number][] {
  if (serUtSomJson(tekst)) return [[0, tekst.length]];
  return (meldingsdeler(tekst) ?? []).filter(([s, e]) => serUtSomJson(tekst.slice(s, Math.min(e, s + 256))));
}

// After a full stop, what goes on with the sentence: a digit, or a small letter or § after blanks.
const FORTSETTER = /^(?:\d|[ \t]*(?:\p{Ll}|§))/u;

/** Sentence bounds of the whole text, found once; in JSON a quote is one too, so a sentence stays inside its string. */
function setningsgrenser(tekst: string): number[] {
  const g: number[] = [];
  const json = jsonspenn(tekst);
  for (let i = 0; i < tekst.length; i++) {
    const c = tekst.charCodeAt(i);
    // \n \r ! ? \t ; |, and " inside JSON.
    if (c === 10 || c === 13 || c === 33 || c === 63 || c === 9 || c === 59 || c === 124 || (c === 34 && json.some(([s, e]) => s <= i && i < e))) g.push(i);
    else if (c === 46) {
      if (forkortelseSlutt(tekst.slice(Math.max(0, i - 7), i + 1))) continue;
      if (FORTSETTER.test(tekst.slice(i + 1, i + 12))) continue;
      g.push(i);
    }
  }
  return g;
}

function setningRundt(grenser: number[], lengde: number, s: number, e: number): [number, number] {
  let lo = 0, hi = grenser.length;
  while (lo < hi) { const m = (lo + hi) >> 1; if (grenser[m] < s) lo = m + 1; else hi = m; }
  const start = lo > 0 ? grenser[lo - 1] + 1 : 0;
  let j = lo;
  while (j < grenser.length && grenser[j] < e) j++;
  return [start, j < grenser.length ? grenser[j] : lengde];
}

interface Arbeid {
  funn: Funn[];
  tekst: string;
  fileId: string;
}

const erstatt = (a: Arbeid, fjern: Set<Funn>, ny: Funn[]) => {
  if (fjern.size || ny.length) a.funn = [...a.funn.filter((f) => !fjern.has(f)), ...ny].sort((x, y) => x.start - y.start);
};

function celler(a: Arbeid, rader: readonly Rad[], helsedok: boolean) {
  const vanlige = rader.filter((r) => !r.avsnitt);
  const fjern = new Set<Funn>();
  const nye: Funn[] = [];
  let overskrift: string[] | undefined;
  let forrigeSlutt = -2;
  // One sorted look-up for every row: a big sheet has as many findings as rows.
  const sok = new Funnsok(a.funn);
  for (const rad of vanlige) {
    if (!rad.length) continue;
    const tekster = rad.map((c) => a.tekst.slice(c.start, c.end).trim());
    const folger = forrigeSlutt >= 0 && /^\r?\n(?:[ \t|:-]*\r?\n)?$/.test(a.tekst.slice(forrigeSlutt, rad[0].start).replace(/^[^\n]*/, "")) ;
    forrigeSlutt = rad[rad.length - 1].end;
    const personer = sok.overlapper(rad[0].start, rad[rad.length - 1].end)
      .filter((f) => f.type === "person" && f.start >= rad[0].start && f.end <= rad[rad.length - 1].end);
    if (!folger || !overskrift || (tekster.every((t) => t !== "" && !/\d/.test(t) && t.length <= 40) && !personer.length)) {
      if (tekster.every((t) => !/\d{3}/.test(t))) overskrift = tekster;
      continue;
    }
    if (overskrift.length !== rad.length) continue;
    if (!personer.length && !helsedok) { /* only diagnosis headings below */ }
    const krav = overskrift.some((h) => KRAVORD.test(h));
    rad.forEach((c, k) => {
      const h = overskrift![k].replace(/:$/, "");
      if (!(personer.length || helsedok ? HELSEOVERSKRIFT : DIAGNOSEOVERSKRIFT).test(h)) return;
      if (!personer.length && !DIAGNOSEOVERSKRIFT.test(h) && !helsedok) return;
      if (krav && /^(?:årsak|grunn)$/iu.test(h)) return;
      const raa = a.tekst.slice(c.start, c.end);
      const t = raa.trim();
      if (!t || TOM_VERDI.test(t)) return;
      const s = c.start + raa.indexOf(t), e = s + t.length;
      const over = sok.overlapper(s, e).filter((f) => f.start < e && s < f.end);
      if (!over.every((f) => f.type === "health" && f.start >= s && f.end <= e && (f.start > s || f.end < e))) return;
      over.forEach((f) => fjern.add(f));
      nye.push(nyttFunn({ type: "health", text: t, start: s, end: e, confidence: 0.75, source: "regel", medPerson: true, iRad: true, celle: ["", ""] }, a.fileId));
    });
  }
  erstatt(a, fjern, nye);
}

function faglinjer(a: Arbeid) {
  const fjern = new Set<Funn>();
  const nye: Funn[] = [];
  for (const m of a.tekst.matchAll(FAGLINJE)) {
    const verdiRaa = m[2];
    const verdi = verdiRaa.trim();
    if (!/^\p{Lu}/u.test(verdi) || verdi.length > 60 || /^(?:ingen|nei|ja|ukjent|n\/a)$/iu.test(verdi)) continue;
    const s = m.index + m[0].length - verdiRaa.length + verdiRaa.indexOf(verdi), e = s + verdi.length;
    const over = a.funn.filter((f) => f.start < e && s < f.end);
    if (!over.every((f) => f.type === "health" && f.start >= s && f.end <= e && (f.start > s || f.end < e))) continue;
    over.forEach((f) => fjern.add(f));
    a.funn.filter((f) => f.type === "health" && f.start >= m.index && f.end <= s).forEach((f) => fjern.add(f));
    nye.push(nyttFunn({ type: "health", text: verdi, start: s, end: e, confidence: 0.75, source: "regel", medPerson: true, iRad: true,
      celle: [a.tekst.slice(m.index, s), a.tekst.slice(e, m.index + m[0].length)] }, a.fileId));
  }
  erstatt(a, fjern, nye);
}

function malinger(a: Arbeid) {
  const nye: Funn[] = [];
  for (const re of MALING) {
    const ledig = overlappsok([...a.funn, ...nye]);
    for (const m of a.tekst.matchAll(re)) {
      const t = m[0].trimEnd();
      if (!ledig(m.index, m.index + t.length) && true) continue;
      if (nye.some((f) => f.start < m.index + t.length && m.index < f.end)) continue;
      nye.push(nyttFunn({ type: "health", text: t, start: m.index, end: m.index + t.length, confidence: 0.7, source: "regel" }, a.fileId));
    }
  }
  erstatt(a, new Set(), nye);
}

function diagnoselister(a: Arbeid, helsedok: boolean) {
  const linjer = a.tekst.split("\n");
  const starter: number[] = [];
  let p = 0;
  for (const l of linjer) { starter.push(p); p += l.length + 1; }
  const fjern = new Set<Funn>();
  const nye: Funn[] = [];
  for (let i = 0; i < linjer.length; i++) {
    if (!DIAGNOSELINJE.test(linjer[i])) continue;
    let j = i + 1;
    while (j < linjer.length && (linjer[j].trim() === "" || UNDEROVERSKRIFT.test(linjer[j])) && starter[j] - starter[i] < 400) j++;
    if (!helsedok && !(j < linjer.length && /^[ \t]*[A-ZÆØÅ]\d{2}(?:\.\d+)?/u.test(linjer[j]))) continue;
    let lest = 0;
    for (let k = i + 1; k < linjer.length && lest < 8; k++) {
      const l = linjer[k];
      if (UNDEROVERSKRIFT.test(l)) continue;
      const t = l.trim();
      if (t === "") { if (lest) break; continue; }
      if (SEKSJON.test(l) || (t.length >= 5 && t === t.toUpperCase() && /\p{Lu}/u.test(t)) || (/^\p{Lu}.{0,28}:$/u.test(t))) break;
      lest++;
      if (/^(?:ingen(?: andre| kjente)?|nei|[-–—]+)$/iu.test(t)) continue;
      const s = starter[k] + l.indexOf(t), e = s + t.length;
      const over = a.funn.filter((f) => f.start < e && s < f.end);
      if (!over.every((f) => f.type === "health" && f.start >= s && f.end <= e)) continue;
      over.forEach((f) => fjern.add(f));
      nye.push(nyttFunn({ type: "health", text: t, start: s, end: e, confidence: 0.7, source: "regel" }, a.fileId));
    }
  }
  erstatt(a, fjern, nye);
}

function omsorgNaerPersoner(a: Arbeid, rader: readonly Rad[] | undefined, helsedok: boolean, grenser: number[], omsorg: readonly Spenn[]) {
  const personer = a.funn.filter((f) => f.type === "person");
  const personFor = personer.map((f) => f.start);
  const harPersonI = overlappsok(personer);
  const personInnen = (fra: number, til: number) => {
    let lo = 0, hi = personFor.length;
    while (lo < hi) { const m = (lo + hi) >> 1; if (personFor[m] < fra) lo = m + 1; else hi = m; }
    return lo < personFor.length && personFor[lo] < til;
  };
  const dekket = overlappsok(a.funn);
  const nye: Funn[] = [];
  for (const t of omsorg) {
    if (dekket(t.start, t.end)) continue;
    const ord = a.tekst.slice(t.start, t.end);
    if (/^\p{Lu}/u.test(ord) && /\p{Lu}\p{Ll}+[ \t]+$/u.test(a.tekst.slice(Math.max(0, t.start - 30), t.start))) continue;
    if (YRKE_FORAN_NAVN.test(a.tekst.slice(t.start, t.end + 30))) continue;
    if (erJobbHer(a.tekst, t.start, t.end, rader)) continue;
    const [ss, se] = setningRundt(grenser, a.tekst.length, t.start, t.end);
    const setning = a.tekst.slice(ss, se);
    const iSetning = harPersonI(ss, se);
    let celle: [string, string] | undefined;
    const rad = rader?.find((r) => r.length > 1 && r.some((c) => c.start <= t.start && t.end <= c.end));
    if (rad && rad.some((c) => !(c.start <= t.start && t.end <= c.end) && harPersonI(c.start, c.end))) {
      const c = rad.find((x) => x.start <= t.start && t.end <= x.end)!;
      celle = [a.tekst.slice(Math.max(c.start, ss), t.start), a.tekst.slice(t.end, Math.min(c.end, se))];
    }
    const rolle = !iSetning && ROLLEORD.test(setning) && personInnen(ss - 1500, ss);
    if (!iSetning && !celle && !rolle && !helsedok) continue;
    if (!celle && POLICYORD.test(setning)) continue;
    const type = /^skilsmisse/iu.test(ord) ? "relasjon" : "health";
    const medPerson = iSetning || !!celle ? { medPerson: true as const } : {};
    nye.push(nyttFunn({ type, text: ord, start: t.start, end: t.end, confidence: 0.7, source: "regel", ...medPerson,
      ...(celle ? { iRad: true as const, celle } : {}) }, a.fileId));
  }
  erstatt(a, new Set(), nye);
}

const ALENE_SOM_ETIKETT = /^[ \t]*(?:[-•*–#>]+[ \t]*|\d+[.)][ \t]*)*\**$/u;

function setninger(a: Arbeid, rader: readonly Rad[] | undefined, grenser: number[]) {
  const nye: Funn[] = [];
  let forrigeSlutt = -1;
  for (const f of a.funn) {
    if (f.type !== "health" || f.start < forrigeSlutt || erBareAnnenArt9(f.text)) continue;
    if (rader?.some((r) => r.length > 1 && !r.avsnitt && r.some((c) => c.start <= f.start && f.end <= c.end))) continue;
    if (erKategoriord(f.text)) {
      const ls = a.tekst.lastIndexOf("\n", f.start - 1) + 1;
      if (ALENE_SOM_ETIKETT.test(a.tekst.slice(ls, f.start)) && /^[ \t]*:?[ \t*]*(?:\n|$)/.test(a.tekst.slice(f.end, f.end + 8))) continue;
    }
    const [ss, se] = setningRundt(grenser, a.tekst.length, f.start, f.end);
    const raa = a.tekst.slice(ss, se);
    const trimmet = raa.trim();
    const lbl = etikettLengde(trimmet);
    const s = ss + raa.indexOf(trimmet) + lbl;
    const setning = a.tekst.slice(s, ss + raa.indexOf(trimmet) + trimmet.length);
    if (setning.length <= f.end - f.start || setning.length > 400 || setning.includes("§") || setning.split(/\s+/).filter(Boolean).length < 4) continue;
    forrigeSlutt = s + setning.length;
    nye.push(nyttFunn({ type: "health", text: setning, start: s, end: s + setning.length, confidence: 0.65, source: "regel" }, a.fileId));
    (nye[nye.length - 1] as Funn).overTreff = true;
  }
  if (nye.length) a.funn = [...a.funn, ...nye].sort((x, y) => x.start - y.start);
}

function koder(a: Arbeid) {
  let endret = false;
  const ut = a.funn.map((f, i) => {
    if (f.type !== "health") return f;
    const s = kodeForan(a.tekst, f.start);
    if (s === f.start || a.funn.slice(0, i).some((g) => g !== f && g.end > s && g.start < f.start)) return f;
    endret = true;
    const text = a.tekst.slice(s, f.end);
    return { ...f, start: s, text, entityKey: entityKeyFor("health", text) };
  });
  if (endret) a.funn = ut;
}

export function helsekjede(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  // One search for the care words serves every step: each would read the whole text again.
  const omsorgstreff = omsorgsordTreff(inn.tekst);
  const omsorg = omsorgstreff.length > 0;
  if (omsorg || /:[ \t]*\p{Ll}/u.test(inn.tekst)) funn = navnIHelse(funn, inn, omsorgstreff);
  const a: Arbeid = { funn, tekst: inn.tekst, fileId: inn.fileId };
  if (!a.funn.some((f) => f.type === "person")) return funn;
  let helsedok = erHelsedokument(a.funn, inn);
  if (inn.rader?.length) celler(a, inn.rader, helsedok);
  faglinjer(a);
  if (helsedok) malinger(a);
  diagnoselister(a, helsedok);
  const grenser = omsorg || helsedok ? setningsgrenser(a.tekst) : [];
  if (omsorg) omsorgNaerPersoner(a, inn.rader, helsedok, grenser, omsorgstreff);
  helsedok = erHelsedokument(a.funn, inn);
  if (helsedok) setninger(a, inn.rader, grenser.length ? grenser : setningsgrenser(a.tekst));
  koder(a);
  return a.funn;
}
