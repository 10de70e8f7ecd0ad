// Held-out name evaluation on whole documents of the public kinds (news
// articles, opinion pieces, parliament minutes, government reports, blog
// posts; bokmål and nynorsk), written apart from the name rules and lists,
// one document a file in sjangre/, names marked inline as [Name|origin]. Each
// document is cleaned as `vuzuv rens --godta-vilkar --uten-prosjekt` cleans a
// text file (the job run with the real scan, review and copy writer over an
// in-memory host), and scored on the copy only: the copy's words are aligned
// with the source's, and a name word left readable is one that still stands.
// Prints the share of name words left readable per genre, origin and written
// form, and of the words the «[Person …]» labels hide, the share inside marked
// names. `npx tsx bench/navneprove/sjangre.ts [--bom] [--vis nyhet-01]` (deterministic).
import { readdirSync, readFileSync } from "node:fs";
import type { Jobb } from "../../src/kjoring/konstanter";
import { fraMerket, merkefeil, OPPHAV, ordI, skrivFalske, tellFalske, type Falske, type Plantet } from "./telling";

// The job run reaches the PDF reader through the reader dispatch; pdf.js wants this at load.
(globalThis as { DOMMatrix?: unknown }).DOMMatrix ??= class {};
const { utførJobb } = await import("../../src/kjoring/kommandoer");
const { brukKommandoer } = await import("../../src/kjoring/kopitesthjelp");

const MAPPE = new URL("./sjangre/", import.meta.url).pathname;
const NYNORSK = new Set([
  "nyhet-07", "nyhet-13", "nyhet-31", "nyhet-34", "nyhet-42", "ytring-05", "ytring-10", "ytring-13", "ytring-17",
  "referat-03", "referat-08", "referat-10", "referat-14", "referat-16", "utredning-04", "utredning-09", "utredning-13",
  "utredning-16", "blogg-04", "blogg-08", "blogg-12",
]);

// --- The host of a command-line run, in memory -------------------------------------------

const filer = new Map<string, string>();
const kommandoer: Record<string, (a: Record<string, unknown>) => unknown> = {
  retningslinjer_les: () => null,
  ror_nokkel: () => Buffer.alloc(32, 7).toString("base64"),
  ror_mappe: () => "/ror",
  kodenokkel_id: () => "ABCD-EFGH",
  setning_status: () => false,
  read_file_b64: (a) => {
    const t = filer.get(a.path as string);
    if (t === undefined) throw `Kunne ikke lese ${a.path}: No such file or directory`;
    return Buffer.from(t, "utf8").toString("base64");
  },
  write_text_file: (a) => void filer.set(a.path as string, a.text as string),
  write_file_b64: (a) => void filer.set(a.path as string, Buffer.from(a.data as string, "base64").toString("utf8")),
  lag_eksportmappe: (a) => `${String(a.root).replace(/\.txt$/, "")}-${a.suffix}`,
  list_documents: (a) => {
    const rot = a.root as string;
    if (filer.has(rot)) throw "Mappen finnes ikke.";
    return [...filer.keys()].filter((p) => p.startsWith(`${rot}/`) && !p.slice(rot.length + 1).includes("/")).map((p) => {
      const name = p.slice(rot.length + 1);
      return { path: p, name, relative: name, ext: "txt", size: filer.get(p)!.length };
    });
  },
  list_ukjente: () => [],
  integrasjon_logg: () => null,
  integrasjon_linje: () => null,
  revisjon_skriv: () => null,
};
brukKommandoer(kommandoer);
// This host keeps no number book; the run goes on without one and says so on every document.
const skrivFeil = console.error;
console.error = (...a: unknown[]) => void (a[0] === "nummerbok:" || skrivFeil(...a));

async function renset(navn: string, tekst: string): Promise<string> {
  const kilde = `/kilder/${navn}/${navn}.txt`;
  filer.set(kilde, tekst);
  const jobb = { kommando: "rens", kilde, utenProsjekt: true, godtaVilkar: true, enGang: true } as unknown as Jobb;
  const svar = (await utførJobb(jobb)) as { ok?: boolean; kopimappe?: string; skrevet?: { kopi: string }[] };
  const kopi = svar.ok && svar.skrevet?.length === 1 ? filer.get(`${svar.kopimappe}/${svar.skrevet[0].kopi}`) : undefined;
  if (kopi === undefined) throw new Error(`${navn}: ingen kopi (${JSON.stringify(svar)})`);
  return kopi;
}

// --- The copy aligned with its source, word by word ----------------------------------------

const KOPIORD = /\[(\p{Lu}[\p{L}\p{N} .\/-]*?) \d+\]|[\p{L}\p{N}'’-]+/gu;

/** For each source word: whether it stands in the copy, else the labels of the place it went. */
function lestIKopien(kilde: string[], kopi: { ord: string; lapp?: string }[]): (string[] | null)[] {
  const n = kilde.length, m = kopi.length, b = m + 1;
  const lik = (i: number, j: number) => kopi[j].lapp === undefined && kilde[i] === kopi[j].ord;
  const l = new Uint16Array((n + 1) * b);
  for (let i = n - 1; i >= 0; i--)
    for (let j = m - 1; j >= 0; j--) l[i * b + j] = lik(i, j) ? l[(i + 1) * b + j + 1] + 1 : Math.max(l[(i + 1) * b + j], l[i * b + j + 1]);
  const ut: (string[] | null)[] = new Array(n);
  let i = 0, j = 0, fra = 0, lapper: string[] = [];
  const lukk = (til: number) => {
    for (let k = fra; k < til; k++) ut[k] = lapper;
    lapper = [];
  };
  while (i < n || j < m) {
    if (i < n && j < m && lik(i, j) && l[i * b + j] === l[(i + 1) * b + j + 1] + 1) {
      lukk(i);
      ut[i++] = null;
      j++;
      fra = i;
    } else if (j < m && (i === n || l[i * b + j + 1] >= l[(i + 1) * b + j])) {
      if (kopi[j].lapp !== undefined) lapper.push(kopi[j].lapp!);
      j++;
    } else i++;
  }
  lukk(n);
  return ut;
}

// --- Scoring --------------------------------------------------------------------------------

interface Navn extends Plantet { kode: string }
interface Ordtall { ord: number; lesbare: number }
const ny = (): Ordtall => ({ ord: 0, lesbare: 0 });
const perSjanger = new Map<string, Ordtall>(), perOpphav = new Map<string, Ordtall>(), perForm = new Map<string, Ordtall>();
const sum = ny();
const lapper = { person: 0, påNavn: 0, blandet: 0 };
const falske = new Map<string, Falske>();
const bom: string[] = [], falskeSteder: string[] = [];
const legg = (m: Map<string, Ordtall>, k: string, lesbar: boolean) => {
  let t = m.get(k);
  if (!t) m.set(k, (t = ny()));
  t.ord++;
  if (lesbar) t.lesbare++;
};

const navnene = readdirSync(MAPPE).filter((f) => f.endsWith(".txt")).sort().map((f) => f.replace(/\.txt$/, ""));
const vis = process.argv.includes("--vis") ? process.argv[process.argv.indexOf("--vis") + 1] : null;
for (const navn of navnene) {
  const merket = readFileSync(`${MAPPE}${navn}.txt`, "utf8");
  const feil = merkefeil(merket);
  if (feil.length) throw new Error(`${navn}: ${feil.join("; ")}`);
  const b = fraMerket<Navn>(merket, (vis, kode) => ({ vis, kode }));
  const sjanger = navn.replace(/-\d+$/, ""), form = NYNORSK.has(navn) ? "nynorsk" : "bokmål";
  const kopi = await renset(navn, b.tekst);
  if (vis === navn) console.log(`${kopi}\n`);
  const ord = ordI(b.tekst, 0, b.tekst.length);
  const kopiord = [...kopi.matchAll(KOPIORD)].map((m) => ({ ord: m[0], lapp: m[1] }));
  const lest = lestIKopien(ord.map(([s, e]) => b.tekst.slice(s, e)), kopiord);
  const indeks = new Map(ord.map(([s], i) => [s, i]));

  for (const { s, e, navn: n } of b.spenn) {
    const borte: string[] = [];
    for (const [a, z] of ordI(b.tekst, s, e)) {
      const lesbar = lest[indeks.get(a)!] === null;
      for (const [m, k] of [[perSjanger, sjanger], [perOpphav, OPPHAV[n.kode]], [perForm, form]] as const) legg(m, k, lesbar);
      sum.ord++;
      if (lesbar) sum.lesbare++, borte.push(b.tekst.slice(a, z));
    }
    if (borte.length) bom.push(`${navn} / ${OPPHAV[n.kode]}: ${n.vis}${borte.join(" ") !== n.vis ? ` (lesbart: ${borte.join(" ")})` : ""}`);
  }

  // The places person labels took: runs of hidden words under one run of labels.
  const iNavn = new Uint8Array(b.tekst.length + 1);
  for (const { s, e } of [...b.spenn, ...b.ekstra]) iNavn.fill(1, s, e);
  const personsteder: { start: number; end: number; text: string }[] = [];
  for (let i = 0; i < ord.length; ) {
    const l = lest[i];
    let k = i + 1;
    while (k < ord.length && lest[k] === l) k++;
    if (l?.includes("Person")) {
      const bare = l.every((x) => x === "Person");
      if (!bare) lapper.blandet++;
      for (let x = i; x < k; x++) {
        const på = iNavn[ord[x][0]] === 1;
        if (bare || på) lapper.person++;
        if (på) lapper.påNavn++;
      }
      if (bare) {
        const [start, end] = [ord[i][0], ord[k - 1][1]];
        personsteder.push({ start, end, text: b.tekst.slice(start, end) });
      }
    }
    i = k;
  }
  if (!falske.has(sjanger)) falske.set(sjanger, { ord: 0, falske: 0, eksempler: [] });
  const t = falske.get(sjanger)!, før = t.eksempler.length;
  tellFalske(t, b.tekst, personsteder, [...b.spenn, ...b.ekstra]);
  for (const x of t.eksempler.slice(før)) falskeSteder.push(`${navn}: ${x}`);
}

const pst = (a: number, b: number) => (b ? (100 * a) / b : 0).toFixed(1);
function skrivOrdtabell(tittel: string, m: Map<string, Ordtall>) {
  console.log(`\n${tittel.padEnd(26)} ${"navneord".padStart(8)} ${"lesbare".padStart(8)} ${"%".padStart(6)}`);
  for (const [k, t] of [...m].sort((a, b) => b[1].lesbare / b[1].ord - a[1].lesbare / a[1].ord || b[1].ord - a[1].ord))
    console.log(`${k.padEnd(26)} ${String(t.ord).padStart(8)} ${String(t.lesbare).padStart(8)} ${pst(t.lesbare, t.ord).padStart(6)}`);
}

const nynorske = navnene.filter((n) => NYNORSK.has(n)).length;
console.log(`${navnene.length} dokumenter (${nynorske} på nynorsk), ${sum.ord} navneord; renset som vuzuv rens gjør, lest i kopien`);
skrivOrdtabell("Sjanger", perSjanger);
skrivOrdtabell("Opphav", perOpphav);
skrivOrdtabell("Målform", perForm);
console.log(`\nLesbare navneord i kopien: ${sum.lesbare} av ${sum.ord} (${pst(sum.lesbare, sum.ord)} %)`);
console.log(`Personmerkelappene skjuler ${lapper.person} ord, ${lapper.påNavn} av dem i navn (${pst(lapper.påNavn, lapper.person)} %)` +
  (lapper.blandet ? `; ${lapper.blandet} steder med merkelapper av flere slag telt bare på navnene` : ""));
skrivFalske(falske, 26);
if (process.argv.includes("--bom")) {
  console.log(`\nLesbare i kopien (${bom.length} navn):\n  ${bom.join("\n  ")}`);
  console.log(`\nFalske personer (${falskeSteder.length}):\n  ${falskeSteder.join("\n  ")}`);
}
