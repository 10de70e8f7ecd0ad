// Benchmark of the occurrence finder on cell-sized texts: 200,000 calls with
// 1,000 values in the code engine's list, as a large workbook copy makes them
// (once per cell form). Prints µs per call. Not part of the test run:
// `npx tsx bench/celler.ts [calls]` from web/.
import type { Funntypeid } from "../src/detect/funn";
import { kontorfinner } from "./kontorfinner";

const kall = Number(process.argv[2] ?? 200_000);
const fornavn = "Kari Ola Per Lise Hans Anne Nils Ingrid Lars Sigrid Bjørn Marit Jon Hilde Knut Liv Geir Turid Espen Randi".split(" ");
const etternavn = "Nordmann Hansen Olsen Berg Bakke Haugen Johansen Solberg Eriksen Lunde Strand Moen Aas Dahl Lie Holm Jensen Larsen Hagen Ruud".split(" ");

// The workbook bench's values: every 30th row's name, fnr and phone, every 100th row's e-mail.
const verdier: [Funntypeid, string][] = [];
const celler: string[] = [];
for (let i = 0; verdier.length < 1000; i++) {
  const navn = `${fornavn[i % 20]} ${etternavn[Math.floor(i / 20) % 20]} ${Math.floor(i / 400) || ""}`.trim();
  const fnr = `${String((i % 28) + 1).padStart(2, "0")}${String((i % 12) + 1).padStart(2, "0")}${50 + (i % 50)}${String(i % 100000).padStart(5, "0")}`;
  const tlf = String(40000000 + i * 7);
  if (i % 30 === 0) verdier.push(["person", navn], ["fnr", fnr], ["phone", tlf]);
  else if (i % 100 === 1) verdier.push(["email", `p${i}@example.no`]);
  celler.push(String(i + 1), navn, fnr, `${1950 + (i % 50)}-${String((i % 12) + 1).padStart(2, "0")}-01`, tlf, `p${i}@example.no`, `Storgata ${i % 300}`, String(i * 13.37), "Ingen");
}
const finn = kontorfinner(verdier.map(([type, tekst]) => ({ type, tekst })));

let spenn = 0;
// A digest of every span, so two versions of the finder can be compared by their output.
let sum = 0;
const ta = (s: { start: number; end: number; token: string }[]) => {
  for (const x of s) sum = (Math.imul(sum, 31) + x.start * 7 + x.end + x.token.length) | 0;
  return s.length;
};
const start = performance.now();
const cpu = process.cpuUsage();
for (let k = 0; k < kall; k++) spenn += ta(finn(celler[k % celler.length]));
const ms = performance.now() - start;
const brukt = process.cpuUsage(cpu);
console.log(`${kall} kall, ${verdier.length} verdier, ${spenn} spenn (sum ${sum >>> 0}): ${((ms * 1000) / kall).toFixed(1)} µs per kall (CPU ${(((brukt.user + brukt.system) / kall)).toFixed(1)} µs)`);
