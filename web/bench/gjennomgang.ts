// Benchmark of the review model: byggGjennomgang over 200 files (about 3 MB)
// with 5,000 entities and a number book, cold and after one status change.
// Not part of the test run: `npx tsx bench/gjennomgang.ts [MB]` from web/.
import { byggGjennomgang } from "../src/retningslinjer/gjennomgang";
import { nyttRegister, settStatus } from "../src/retningslinjer/register";
import { gjennomgangsdata } from "./gjennomgangdata";

const maalMb = Number(process.argv[2] ?? 3);
const { filer, funn, bok } = gjennomgangsdata(maalMb);

function mål<T>(navn: string, f: () => T): T {
  const start = performance.now();
  const cpu = process.cpuUsage();
  const ut = f();
  // CPU time as well: on a loaded machine the wall clock says little about one core's work.
  const brukt = process.cpuUsage(cpu);
  console.log(`${navn}: ${((performance.now() - start) / 1000).toFixed(2)} s (CPU ${((brukt.user + brukt.system) / 1e6).toFixed(2)} s)`);
  return ut;
}

console.log(`${filer.length} filer, ${filer.reduce((n, f) => n + f.text.length, 0)} tegn, ${funn.length} funn`);
const register = nyttRegister(funn);
const kald = mål("byggGjennomgang kald", () => byggGjennomgang(register, filer, bok));
console.log(`opplysninger: ${Object.keys(kald.opplysninger).length}, steder: ${kald.steder.length}`);
const endret = settStatus(register, kald.steder[0].nøkkel, "behold");
mål("byggGjennomgang etter settStatus", () => byggGjennomgang(endret, filer, bok));
