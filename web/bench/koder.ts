// Benchmark of the search list, the occurrence finder and byttForekomster over
// about 3 MB of Norwegian text with 5,000 listed values planted (names with
// variants, fnr, phones, e-mails, addresses). Not part of the test run:
// `npx tsx bench/koder.ts [MB]` from web/.
import { finnForekomster } from "../src/koder/forekomster";
import type { Kodekart } from "../src/koder/koder";
import { byggSokeliste } from "../src/koder/sokeliste";
import { foldetTekst } from "../src/grunn/sokeform";
import { byttForekomster } from "../src/pseudonymer/tildeling";
import { kodertekst } from "./kodertekst";

const maalMb = Number(process.argv[2] ?? 3);
const { tekst, verdier, funn } = kodertekst(maalMb);

const mb = (b: number) => (b / 1024 / 1024).toFixed(1);
function mål<T>(navn: string, f: () => T): T {
  global.gc?.();
  const før = process.memoryUsage().heapUsed;
  const start = performance.now();
  const cpu = process.cpuUsage();
  const ut = f();
  const ms = performance.now() - start;
  // CPU time as well: on a loaded machine the wall clock says little about one core's work.
  const brukt = process.cpuUsage(cpu);
  const cpuS = (brukt.user + brukt.system) / 1e6;
  console.log(`${navn}: ${(ms / 1000).toFixed(2)} s (CPU ${cpuS.toFixed(2)} s), heap +${mb(process.memoryUsage().heapUsed - før)} MB`);
  return ut;
}

console.log(`tekst: ${tekst.length} tegn, ${verdier.length} listede verdier`);
const liste = mål("byggSokeliste med filtekst", () => byggSokeliste(funn, [{ id: "f1", text: tekst }]));
console.log(`søkeord: ${liste.length}`);
const kart: Kodekart = new Map(liste.map((s, i) => [s.entityKey, `[KODE_${i}]`]));
mål("  av dette: folding (vanlig og tett)", () => [foldetTekst(`${tekst}  `), foldetTekst(`${tekst}  `, true)]);
const spenn = mål("finnForekomster", () => finnForekomster(tekst, liste, kart, "f1"));
console.log(`forekomster: ${spenn.length}`);
mål("finnForekomster igjen (foldinger og indekser i buffer)", () => finnForekomster(tekst, liste, kart, "f1"));
mål("byttForekomster (samme tekst: finnerens foldinger og indekser)", () => byttForekomster(tekst, liste, kart, "f1"));
const ut = mål("byttForekomster (med ny folding)", () => byttForekomster(`${tekst} `, liste, kart, "f1"));
console.log(`kodet tekst: ${ut.length} tegn`);
console.log(`toppminne: ${mb(process.resourceUsage().maxRSS * 1024)} MB RSS (hele prosessen)`);
