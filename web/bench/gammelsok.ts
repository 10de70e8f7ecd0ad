// Benchmark of the older screen's file search, the re-rank each key runs
// without the page around it: 5,000 paths as bench/gammel lists them, and 300
// files' content (about 20,000 characters each) with «Søk i innholdet» on, the
// query typed one key at a time on a fresh listing, five times (after one
// uncounted); processor time per key. Target: under 30 ms for the slowest key.
// Not part of the test run:
// `node --expose-gc --import tsx bench/gammelsok.ts [--mot /tmp/eldre/web/src]` from
// web/ (`npx tsx` works too, without the collection before each typing; `--mot`: an
// older tree's search beside this one, same queries, and whether they rank alike).
import { tilfeldig } from "../src/detect/provetall";
import * as denne from "../src/gammel/sok";
import { setninger } from "./norsktekst";

type Sok = typeof denne;
const arg = (navn: string, standard: string) => {
  const i = process.argv.indexOf(navn);
  return i >= 0 ? process.argv[i + 1] : standard;
};
const mot = arg("--mot", "");
const utgaver: { navn: string; sok: Sok }[] = [{ navn: "denne", sok: denne }];
if (mot) utgaver.push({ navn: "eldre", sok: (await import(`${mot}/gammel/sok.ts`)) as Sok });

const SPORRINGER = ["vedtak barnhage", "klage 2023 notat", "soknad om barnehageplass"];
const GANGER = 5;

const ORD = ["vedtak", "klage", "notat", "soknad", "referat", "barnehage", "skole", "helse", "brev", "avtale"];
const stier = Array.from({ length: 5000 }, (_, i) => {
  const del = (k: number) => ORD[Math.floor(i / 10 ** k) % 10];
  return `${del(0)}/${2020 + (i % 6)}/${del(1)}-${del(2)}-${i}.${["docx", "pdf", "txt", "xlsx"][i % 4]}`;
});
const r = tilfeldig(7);
const tekster = Array.from({ length: 300 }, () => {
  let t = "";
  while (t.length < 20_000) t += setninger[Math.floor(r() * setninger.length)] + " ";
  return t;
});

const median = (l: number[]) => [...l].sort((a, b) => a - b)[Math.floor((l.length - 1) / 2)];

/** Each key's re-rank in processor ms, typed on a fresh listing; the last full query's ranking. */
function skriv(sok: Sok, filer: readonly number[], spørring: string, innhold: boolean) {
  const Ordbok = (sok as Partial<Sok>).Ordbok;
  const ordbok = Ordbok ? new Ordbok() : undefined;
  const sti = filer.map((i) => sok.sokbar(stier[i], ordbok));
  const inn = innhold ? filer.map((i) => ({ tekst: tekster[i % tekster.length], sokbar: sok.sokbar(tekster[i % tekster.length], ordbok) })) : [];
  // The listing's garbage is collected before the keys (with --expose-gc), not in the middle of them.
  (globalThis as { gc?: () => void }).gc?.();
  const tider: number[] = [];
  let rangering = "";
  for (let k = 1; k <= spørring.length; k++) {
    // Processor time: on a loaded machine the wall clock counts the waits for a core.
    const c0 = process.cpuUsage();
    const treff = sok.søkFiler(filer, spørring.slice(0, k), (i) => sti[i], (i) => inn[i]);
    const c = process.cpuUsage(c0);
    tider.push((c.user + c.system) / 1000);
    if (k === spørring.length) rangering = treff.map((t) => `${t.fil}:${t.poeng}:${t.utdrag ?? ""}`).join("\n");
  }
  return { tider, rangering };
}

const runder = [
  { navn: "stier", filer: stier.map((_, i) => i), innhold: false },
  { navn: "innhold", filer: tekster.map((_, i) => i), innhold: true },
];
for (const runde of runder) {
  const rangeringer = new Map<string, string>();
  for (const { navn, sok } of utgaver) {
    const alle: number[] = [];
    // Each query typed once first, uncounted: the engine compiles the search on them.
    for (const q of SPORRINGER) skriv(sok, runde.filer, q, runde.innhold);
    for (const q of SPORRINGER) {
      for (let g = 0; g < GANGER; g++) {
        const { tider, rangering } = skriv(sok, runde.filer, q, runde.innhold);
        alle.push(...tider);
        rangeringer.set(`${navn} ${q}`, rangering);
      }
    }
    const p95 = [...alle].sort((a, b) => a - b)[Math.floor(0.95 * (alle.length - 1))];
    console.log(`${runde.navn} (${runde.filer.length} filer), ${navn}: tregeste tast ${Math.max(...alle).toFixed(1)} ms, 95. persentil ${p95.toFixed(1)} ms, median ${median(alle).toFixed(2)} ms (prosessortid)`);
  }
  if (mot) console.log(`  rangeringene ${SPORRINGER.every((q) => rangeringer.get(`denne ${q}`) === rangeringer.get(`eldre ${q}`)) ? "er like" : "ER ULIKE"}`);
}
