// What the name evaluations share: a document built with the planted names'
// spans, and the scoring of person findings against them (a name counts whole
// when every word of it lies under person findings; a false name is a person
// finding with a word outside every planted name).

export interface Plantet { vis: string; genitiv?: boolean }

/** A document: text with the planted names' spans. */
export class Bygger<N extends Plantet> {
  tekst = "";
  spenn: { s: number; e: number; navn: N }[] = [];
  t(del: string): this { this.tekst += del; return this; }
  n(navn: N): this {
    const s = this.tekst.length;
    this.tekst += navn.vis;
    this.spenn.push({ s, e: this.tekst.length, navn });
    if (navn.genitiv) this.tekst += /[sxz]$/u.test(navn.vis) ? "'" : "s";
    return this;
  }
}

/** Origins of the marked names, by the code a mark gives. */
export const OPPHAV: Record<string, string> = {
  no: "norsk", sa: "samisk", sv: "svensk", da: "dansk", fi: "finsk", pl: "polsk", lt: "litauisk", so: "somalisk",
  ar: "arabisk", fa: "persisk", ku: "kurdisk", ti: "eritreisk", ta: "tamilsk", vi: "vietnamesisk", th: "thai",
  tl: "filippinsk", zh: "kinesisk", uk: "ukrainsk", tr: "tyrkisk", bs: "bosnisk", cl: "chilensk", en: "engelsk",
  nl: "nederlandsk", ga: "irsk/skotsk", de: "tysk", bn: "bangladeshisk", ur: "pakistansk", sq: "albansk",
  ko: "koreansk", ja: "japansk", ru: "russisk", es: "spansk", fr: "fransk", it: "italiensk", pt: "portugisisk/brasiliansk",
  us: "amerikansk", is: "islandsk", kl: "grønlandsk", hu: "ungarsk", he: "hebraisk", pa: "panjabi", am: "etiopisk",
  sw: "østafrikansk", ny: "malawisk", yo: "joruba", ig: "ibo", ak: "akan", wo: "wolof", bm: "bambara", ff: "fulfulde",
  et: "estisk", hi: "indisk", zu: "sørafrikansk", ha: "hausa", ro: "rumensk",
};

const MERKE = /\[([^\]|]+)\|(\w*)\]/g;

/** What is wrong with a document's marks: unbalanced brackets, marks without a name, unknown origins. */
export function merkefeil(tekst: string): string[] {
  const feil: string[] = [];
  for (const m of tekst.matchAll(MERKE)) {
    if (m[2] && !OPPHAV[m[2]]) feil.push(`ukjent opphav «${m[2]}» i ${m[0]}`);
    if (!m[1].trim() || m[1] !== m[1].trim()) feil.push(`navnet står ikke rent i ${m[0]}`);
    // A mark starts a word: the scoring reads whole words of the text.
    if (/[\p{L}\p{N}'’-]/u.test(tekst[m.index - 1] ?? "")) feil.push(`${m[0]} begynner inne i et ord`);
  }
  // Outside the marks only plain bracket pairs on one line may stand (time stamps in minutes).
  tekst.replace(MERKE, "¤").split("\n").forEach((linje, i) => {
    if (linje.includes("|")) feil.push(`linje ${i + 1}: «|» utenfor et merke`);
    let dybde = 0;
    for (const tegn of linje) {
      if (tegn === "[") dybde++;
      else if (tegn === "]") dybde--;
      if (dybde < 0 || dybde > 1) break;
    }
    if (dybde !== 0) feil.push(`linje ${i + 1}: klammene går ikke opp`);
  });
  return feil;
}

/**
 * A document with its names marked inline as [Name|origin], built into the
 * plain text with the names' spans; a mark with no origin is a person word
 * not counted (`ekstra`).
 */
export function fraMerket<N extends Plantet>(tekst: string, navn: (vis: string, kode: string) => N): Bygger<N> & { ekstra: { s: number; e: number }[] } {
  const b = Object.assign(new Bygger<N>(), { ekstra: [] as { s: number; e: number }[] });
  let i = 0;
  for (const m of tekst.matchAll(MERKE)) {
    b.t(tekst.slice(i, m.index));
    const [, vis, kode] = m;
    if (!kode) {
      const s = b.tekst.length;
      b.t(vis);
      b.ekstra.push({ s, e: b.tekst.length });
    } else {
      if (!OPPHAV[kode]) throw new Error(`ukjent opphav ${kode}`);
      b.n(navn(vis, kode));
    }
    i = m.index + m[0].length;
  }
  b.t(tekst.slice(i));
  return b;
}

const ORD = /[\p{L}\p{N}'’-]+/gu;
export const ordI = (tekst: string, s: number, e: number) =>
  [...tekst.slice(s, e).matchAll(ORD)].map((m) => [s + m.index, s + m.index + m[0].length] as const);

interface Person { start: number; end: number; text: string }

/** How many of a planted name's words lie under person findings, of how many. */
export function dekning(tekst: string, personer: Person[]): (s: number, e: number) => { dekket: number; av: number } {
  const under = new Uint8Array(tekst.length);
  for (const f of personer) under.fill(1, f.start, f.end);
  return (s, e) => {
    const ord = ordI(tekst, s, e);
    const dekket = ord.filter(([a, b]) => under.subarray(a, b).every((x) => x === 1)).length;
    return { dekket, av: ord.length };
  };
}

export interface Telling { navn: number; hele: number; delvis: number }
export const nyTelling = (): Telling => ({ navn: 0, hele: 0, delvis: 0 });
export function tell(m: Map<string, Telling>, nøkkel: string, { dekket, av }: { dekket: number; av: number }) {
  let t = m.get(nøkkel);
  if (!t) m.set(nøkkel, (t = nyTelling()));
  t.navn++;
  if (dekket === av) t.hele++;
  else if (dekket > 0) t.delvis++;
}

export interface Falske { ord: number; falske: number; eksempler: string[] }

/** Words of the text and person findings with a word outside every planted span. */
export function tellFalske(k: Falske, tekst: string, personer: Person[], spenn: { s: number; e: number }[]) {
  const merket = new Uint8Array(tekst.length + 1);
  for (const { s, e } of spenn) merket.fill(1, s, e + 1);
  k.ord += ordI(tekst, 0, tekst.length).length;
  for (const f of personer) {
    if (ordI(tekst, f.start, f.end).some(([s, e]) => !merket[s] || !merket[e - 1])) {
      k.falske++;
      if (k.eksempler.length < 200) k.eksempler.push(JSON.stringify(f.text));
    }
  }
}

const pst = (a: number, b: number) => (b ? (100 * a) / b : 100).toFixed(1).padStart(6);

/** A table of recall, worst first; gives the sum. */
export function skrivTabell(tittel: string, m: Map<string, Telling>, bredde = 22): Telling {
  console.log(`\n${tittel.padEnd(bredde)} ${"navn".padStart(6)} ${"hele %".padStart(6)} ${"delvis %".padStart(8)}`);
  const sum = nyTelling();
  for (const [k, t] of [...m].sort((a, b) => a[1].hele / a[1].navn - b[1].hele / b[1].navn)) {
    console.log(`${k.padEnd(bredde)} ${String(t.navn).padStart(6)} ${pst(t.hele, t.navn)} ${pst(t.delvis, t.navn).padStart(8)}`);
    sum.navn += t.navn; sum.hele += t.hele; sum.delvis += t.delvis;
  }
  return sum;
}
export const skrivSum = (sum: Telling) =>
  console.log(`\nI alt: ${sum.navn} navn, ${pst(sum.hele, sum.navn).trim()} % hele, ${pst(sum.delvis, sum.navn).trim()} % delvis`);

export function skrivFalske(falske: Map<string, Falske>, bredde = 34) {
  console.log(`\n${"Falske personfunn".padEnd(bredde)} ${"ord".padStart(7)} ${"falske".padStart(7)} ${"per 1000 ord".padStart(12)}`);
  let ord = 0, fl = 0;
  for (const [k, t] of falske) {
    ord += t.ord; fl += t.falske;
    console.log(`${k.padEnd(bredde)} ${String(t.ord).padStart(7)} ${String(t.falske).padStart(7)} ${((1000 * t.falske) / t.ord).toFixed(2).padStart(12)}`);
  }
  console.log(`${"I alt".padEnd(bredde)} ${String(ord).padStart(7)} ${String(fl).padStart(7)} ${((1000 * fl) / ord).toFixed(2).padStart(12)}`);
}
