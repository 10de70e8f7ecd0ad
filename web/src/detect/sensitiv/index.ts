// Special categories of personal data: the term tables, the span finder the
// rule detector turns into health findings, and the small word tests other
// detectors and the occurrence finder ask. Table A (generated from
// scripts/ordlister/sensitiv/) is one case-insensitive alternation; table B
// is hand-written and case-sensitive (acronyms, lab values, diagnosis codes).
import { annenArt9Fra, sensitivTermer } from "./termer.data";
import { erVanligOrd } from "../ordbok/vanligOrd";
import { lagOrdsok } from "./forbokstav";
import { sammensatteHelseord } from "./sammensatte";
import { finnes, reForan, treff, treffBak } from "../regler/ramme";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const STORT_ELLER_365_ETTER = /^(?:[ \u00a0]+(?:\p{Lu}|365)|-\p{Lu})/u;

export interface Spenn {
  start: number;
  end: number;
}

const FOR = "(?<!\\p{L}|\\p{N})";
const ETTER = "(?!\\p{L}|\\p{N})";

// Multi-word rows first: an alternation takes the first alternative that fits,
// so "brudd i armen" must be tried before a shorter row at the same place.
const forst = (rader: readonly (readonly [string, string])[]) =>
  [...rader].map(([m]) => m).sort((a, b) => Number(b.includes("\\s")) - Number(a.includes("\\s")));
const alternasjon = (rader: readonly (readonly [string, string])[]) => `${FOR}(?:${forst(rader).join("|")})${ETTER}`;

const HELSERADER = sensitivTermer.slice(0, annenArt9Fra);
const ANDRERADER = sensitivTermer.slice(annenArt9Fra);

// Health rows that are no plain words: a label and its value, a dose, a code after diagnosekode.
const HELSE_EKSTRA = [
  "(?:faste\\s+medisiner|allergier|allergi|medisiner|legemidler|diagnoser|diagnose)[ \\t]*:[ \\t]*" +
    "(?!(?:ingen|nei|ja|[-–—])[ \\t]*(?:$|\\n))(?!(?:hovedtilstand|hoveddiagnose|bitilstand|bidiagnose)\\p{L}*)[^\\s][^\\n]{1,89}",
  "diagnosekode[ \\t]*:?[ \\t]*[a-zæøå]\\d{2}(?:\\.\\d{1,2})?",
];
/** The rows of the term search, in the order the alternation tries them. */
export const termrader = [...HELSE_EKSTRA, ...forst(sensitivTermer)];
const tabellA = lagOrdsok(termrader);
// The two sides of art. 9 as alternations, made at their first question: the engine parses a
// pattern when it is made, these are large, and most texts hold no health finding to ask them of.
let artsider: { helse: RegExp; annen: RegExp } | undefined;
const sidene = () =>
  (artsider ??= {
    helse: new RegExp(`${FOR}(?:${[...HELSE_EKSTRA, ...forst(HELSERADER)].join("|")})${ETTER}`, "iu"),
    annen: new RegExp(alternasjon(ANDRERADER), "iu"),
  });

// A dose: a word of four letters or more (group 1), no ordinary word, before a number and a unit (the
// last group, the match as treffBak gives it: the word is taken, not looked behind at).
export const DOSE = reForan(
  "(?<!\\p{L}|\\p{N})(\\p{L}{4,})[ \\u00a0]+(\\d+(?:[.,]\\d+)?[ \\u00a0]?(?:mg|mcg|mikrog|µg)(?:[ \\u00a0]*[x×][ \\u00a0]*\\d+)?(?!\\p{L}|\\p{N}))",
  "giu",
);
// Its unit, with the same flags: a text without one is not searched for doses.
const DOSEENHET = /mg|mcg|mikrog|µg/iu;

/** Case-insensitive letters in a case-sensitive pattern. */
const ci = (kilde: string) =>
  kilde.replace(/(\\.)|(\p{L})/gu, (_, esc: string | undefined, b: string | undefined) =>
    esc ?? `[${b!.toLowerCase()}${b!.toUpperCase()}]`);

const MEDLEM = ci("(?:medlem(?:skap(?:et)?)?\\s+(?:i|av)|organisert\\s+i|(?:meldt|melder|melde)(?:\\s+seg)?\\s+inn\\s+i|(?:hovedtillitsvalgt|plasstillitsvalgt|klubbtillitsvalgt|foretakstillitsvalgt|tillitsvalgt)e?\\s+(?:i|for|fra))");
const ROLLE = "(?:advokat|rådgiver|jurist|tillitsvalgt|hovedtillitsvalgt|representant|forhandlingsleder)(?:en|er|ene|e)?";
const KODE = "[A-TV-ZÆØÅ]\\d{2}(?:\\.\\d{1,2})?";
const LAB = "(?:HbA1c|TSH|CRP|INR|PSA|MMSE|MoCA|PHQ-9|GAD-7|MADRS|BMI|eGFR|CDT|FEV1|CA-125|FSIQ|VIQ|WISC|Krea)";

/**
 * Table B: case-sensitive; a row with a group 1 marks only that group. A row's `krever` is a cheap
 * test that each of its matches implies: a text without it is not searched with the row.
 */
const FAGFORENING = /Delta|Parat|Lederne/;
// Every diagnosis code is a capital and a digit; every lab value names its test.
const KODETEGN = /[A-TV-ZÆØÅ]\d/;
const LABNAVN = new RegExp(LAB);
const TABELL_B: { kilde: string; helse: boolean; krever?: RegExp }[] = [
  { kilde: `${MEDLEM}\\s+(Delta|Parat|Lederne)`, helse: false, krever: FAGFORENING },
  { kilde: `(?:Delta|Parat|Lederne)s?[ \\u00a0]*-?[ \\u00a0]*${ROLLE}`, helse: false, krever: FAGFORENING },
  { kilde: `(?<=\\p{Lu}\\p{Ll}+[ \\u00a0]+\\()(?:Delta|Parat|Lederne)(?=\\))`, helse: false, krever: FAGFORENING },
  { kilde: `(?<=\\p{Lu}\\p{Ll}+[ \\u00a0]+)er[ \\u00a0]+(?:same|samisktalende)`, helse: false, krever: /er[ \u00a0]+sam/ },
  { kilde: "(?:LO|YS|NITO|NTL|Unio|FrP|KrF|MDG)", helse: false, krever: /LO|YS|NITO|NTL|Unio|FrP|KrF|MDG/ },
  { kilde: "Rødt(?![ \\u00a0]+(?:lys|kort|flagg|nivå|felt|område|tall|varsel))", helse: false, krever: /Rødt/ },
  { kilde: "kristen|kristne|kristent", helse: false, krever: /krist/ },
  { kilde: "(?:AAP|HIV|ME\\/CFS|ALS|CP|OCD|PCOS)", helse: true, krever: /AAP|HIV|ME\/CFS|ALS|CP|OCD|PCOS/ },
  { kilde: "MS(?![ \\u00a0]*(?:\\p{Lu}|365)|-\\p{Lu})", helse: true, krever: /MS/ },
  { kilde: "ME(?!-format|\\/)", helse: true, krever: /ME/ },
  { kilde: "LAR(?:-lege)?", helse: true, krever: /LAR/ },
  { kilde: "EKG(?:-svar)?", helse: true, krever: /EKG/ },
  { kilde: `${LAB}[ \\u00a0]*[:=]?[ \\u00a0]*[<>]?[ \\u00a0]*\\d+(?:[.,]\\d+)?(?:[ \\u00a0]*(?:%|mmol\\/mol|mmol\\/l))?`, helse: true, krever: LABNAVN },
  { kilde: "(?:[Nn]y|[Tt]il|[Tt]att)[ \\u00a0]+(?:MR|CT)", helse: true, krever: /MR|CT/ },
  { kilde: "[A-TV-ZÆØÅ]\\d{2}\\.\\d{1,2}", helse: true, krever: KODETEGN },
  { kilde: `(${KODE})(?=[ \\u00a0]*\\(|[ \\u00a0]+(?:i|etter)[ \\u00a0]+(?:ICD|ICPC))`, helse: true, krever: KODETEGN },
  { kilde: `^[ \\t]*(?:A|Vurdering)[ \\t]*:[ \\t]*(${KODE}(?:[ \\t]+(?!(?:er|var|har|hadde|blir|ble)(?!\\p{L}))\\p{Lu}\\p{Ll}+(?:[ \\t]+\\p{Ll}+){0,4})?)`, helse: true, krever: KODETEGN },
  { kilde: `^[ \\t]*(?:A|Vurdering)[ \\t]*:[ \\t]*(\\p{Lu}[\\p{L} ,-]{2,60}\\([ \\t]*${KODE}[ \\t]*\\))`, helse: true, krever: KODETEGN },
  { kilde: `(?:ICPC|ICD|Diagnosekode)(?:-?10|-?2)?[ \\t]*:[ \\t]*(${KODE})`, helse: true, krever: KODETEGN },
];
const B = TABELL_B.map((r) => ({
  ...r, re: r.kilde.startsWith("^") ? new RegExp(`(?:${r.kilde})${ETTER}`, "gmud") : reForan(`${FOR}(?:${r.kilde})${ETTER}`, "gmud"),
}));

// Every row's precheck at once: a block that holds none is searched with no row (a row without one
// joins as the empty pattern, which every block holds). The prechecks whose every alternative opens
// with a capital are joined apart from the others (er same, krist, eGFR): joined with those, every
// small letter would be a place to try them.
const B_KRAV = [...new Set(TABELL_B.map((r) => r.krever?.source ?? ""))];
const medStor = (k: string) => /^(?:[A-ZÆØÅ]|\[A-)/.test(k) && !/\|(?![A-ZÆØÅ])/.test(k);
const samlet = (kilder: string[]) => (kilder.length ? new RegExp(kilder.map((k) => `(?:${k})`).join("|")) : /(?!)/);
const B_KRAV_STORE = samlet(B_KRAV.filter(medStor));
const B_KRAV_ANDRE = samlet(B_KRAV.filter((k) => !medStor(k)));
// Joined, the prechecks keep their meaning only as long as none has flags.
const B_KRAV_UTEN_FLAGG = TABELL_B.every((r) => !r.krever?.flags);
const harBKrav = (tekst: string) => !B_KRAV_UTEN_FLAGG || B_KRAV_STORE.test(tekst) || B_KRAV_ANDRE.test(tekst);

const FYLLORD = new Set(
  "for i på med etter av og til en et ei den det som pga grunnet grunn venstre høyre akutt kronisk lett alvorlig mild under fra".split(" "),
);

function fyllerGap(gap: string): boolean {
  if (gap.length > 40) return false;
  const t = gap.replace(/(?<!\p{L})pga\./giu, "pga");
  if (/[\n\r.;:!?]/.test(t)) return false;
  const ord = t.split(/[\s,]+/).filter(Boolean);
  return ord.length <= 3 && ord.every((o) => FYLLORD.has(o.toLowerCase()));
}

const KODE_FORAN = /(?<!\p{L}|\p{N})[A-ZÆØÅ]\d{2}(?:\.\d{1,2})?[ \t\u00a0]+$/u;

/** Where a diagnosis code right before the offset begins (within 12 characters), or the offset. */
export function kodeForan(tekst: string, start: number): number {
  const m = KODE_FORAN.exec(tekst.slice(Math.max(0, start - 12), start));
  return m ? start - (m[0].length) : start;
}

/** The searches with a precheck and their prechecks, for the test that each precheck is implied. */
export const sensitiveForkrav: readonly { krever: RegExp; re: RegExp }[] = [
  { krever: DOSEENHET, re: DOSE },
  ...B.flatMap(({ krever, re }) => (krever ? [{ krever, re }] : [])),
];

function samle(tekst: string, samletKrav: boolean): Spenn[] {
  const ut: Spenn[] = [];
  ut.push(...tabellA(tekst), ...sammensatteHelseord(tekst));
  if (DOSEENHET.test(tekst)) for (const m of treffBak(DOSE, tekst)) {
    // A medicine name is no ordinary word (Kjøpte 50 mg krydder).
    if (erVanligOrd(m[1])) continue;
    const start = m.index - (m[1].length + (tekst.slice(0, m.index).length - tekst.slice(0, m.index).trimEnd().length));
    ut.push({ start, end: m.index + m[0].length });
  }
  // Rows share their prechecks: each is tested once, and none when the block holds none of them.
  if (samletKrav && !harBKrav(tekst)) return ut;
  const svar = new Map<RegExp, boolean>();
  for (const { re, krever } of B) {
    if (krever) {
      let ja = svar.get(krever);
      if (ja === undefined) svar.set(krever, (ja = krever.test(tekst)));
      if (!ja) continue;
    }
    for (const m of treff(re, tekst)) {
      const [s, e] = m.indices?.[1] ?? [m.index, m.index + m[0].length];
      if (e > s) ut.push({ start: s, end: e });
    }
  }
  return ut;
}

/**
 * Merged spans of sensitive terms, joined over short filler gaps and widened over a code before them.
 * `samletKrav` false skips the one test of every row's precheck (for the test that it changes nothing).
 */
export function sensitiveSpenn(tekst: string, samletKrav = true): Spenn[] {
  const treff = samle(tekst, samletKrav).sort((a, b) => a.start - b.start || b.end - a.end);
  const ut: Spenn[] = [];
  for (const t of treff) {
    const forrige = ut[ut.length - 1];
    if (forrige && (t.start < forrige.end || fyllerGap(tekst.slice(forrige.end, t.start)))) {
      forrige.end = Math.max(forrige.end, t.end);
      continue;
    }
    ut.push({ ...t });
  }
  for (const s of ut) s.start = kodeForan(tekst, s.start);
  return ut;
}

const bufret = new Map<string, boolean>();
/** The text holds a sensitive term (short texts are remembered: word tests ask often). */
export function harSensitivtOrd(tekst: string): boolean {
  if (tekst.length > 64) return sensitiveSpenn(tekst).length > 0;
  let svar = bufret.get(tekst);
  if (svar === undefined) {
    svar = sensitiveSpenn(tekst).length > 0;
    if (bufret.size > 20000) bufret.clear();
    bufret.set(tekst, svar);
  }
  return svar;
}

const KATEGORIORD =
  /^(?:barnevern(?:et|stjenesten)?|epikrise(?:n|r|ne)?|bekymringsmelding(?:a|en|er|ene)?|spesialundervisning(?:a|en)?|allergi(?:en|er|ene)?|ambulanse(?:n|r|ne)?|legevakt(?:a|en)?|legeerklæring(?:a|en|er|ene)?|diagnose(?:n|r|ne)?|fagforening(?:a|en|er|ene)?)$/iu;

/** The trimmed text is a category label word (Diagnose, Fagforening …): a heading, no value. */
export const erKategoriord = (tekst: string): boolean => KATEGORIORD.test(tekst.trim());

/** "MS" before a capitalised word or 365, with a space or a hyphen: a product (MS Teams, MS-Word), not the illness, as the term's row reads it. */
export const erMsFoerNavn = (tekst: string, start: number, end: number): boolean =>
  tekst.slice(start, end) === "MS" && STORT_ELLER_365_ETTER.test(tekst.slice(end, end + 5));

const TVETYDIGE = new Set(["ME", "LO", "LAR", "MS", "Parat", "Delta", "Lederne"]);
/** An ambiguous acronym seen in a wider text than itself. */
export const erTvetydigForkortelse = (term: string, videre: string): boolean =>
  TVETYDIGE.has(term.trim()) && videre.trim() !== term.trim();

const ANNEN_B = new RegExp(`${FOR}(?:Delta|Parat|Lederne|LO|YS|NITO|NTL|Unio|FrP|KrF|MDG|Rødt|same|samisk\\p{L}*)${ETTER}`, "u");
// Its own copy: a global pattern's test leaves lastIndex behind, and the span search would start from there.
const EN_DOSE = reForan(DOSE.source, "iu");
const HELSE_B = B.filter((r) => r.helse).map((r) => new RegExp(r.re.source, "mu"));

const bareAnnenArt9 = new Map<string, boolean>();

/** The text holds a term of the other art. 9 side (union, religion, origin …) and no health term. */
export function erBareAnnenArt9(tekst: string): boolean {
  // Asked of every health finding by several passes, and the two alternations are large.
  let svar = bareAnnenArt9.get(tekst);
  if (svar === undefined) {
    const { helse, annen } = sidene();
    svar = (annen.test(tekst) || ANNEN_B.test(tekst)) && !helse.test(tekst) && !HELSE_B.some((r) => r.test(tekst)) && !finnes(EN_DOSE, tekst);
    if (bareAnnenArt9.size > 20_000) bareAnnenArt9.clear();
    bareAnnenArt9.set(tekst, svar);
  }
  return svar;
}

const FORKORTELSE = /(?<!\p{L})(?:ca|kl|f\.eks|bl\.a|dvs|mht|evt|ev|nr|dr|jf|jfr|pga|ifm|tlf|mob|osv|mg|ml|offl|fvl|bvl|aml|ftrl|hpl|pasrl|pbrl|tvl|strl)\.$/iu;
/** The short text ends in an abbreviation with its full stop (no sentence end). */
export const forkortelseSlutt = (tekst: string): boolean => FORKORTELSE.test(tekst);

const ETIKETT = /^([ \t]*)((?:>[ \t]*)*)((?:[-•*–][ \t]+|\d{1,3}[.)][ \t]+)?)(?:(?:(\p{Lu}{1,4}\d{0,2})|(\p{Lu}\p{Ll}*)(?:[ \t]+\p{Ll}+){0,2})[ \t]*:[ \t]*)?/u;
/** The length of a line's leading label prefix; a label that may be a name is not counted. */
export function etikettLengde(linje: string): number {
  const m = ETIKETT.exec(linje)!;
  if (m[5] !== undefined && !erVanligOrd(m[5])) return m[1].length + m[2].length + m[3].length;
  return m[0].length;
}
