// What installing the organisation's policy costs the window's boot and a job's
// start: `brukRetningslinjer` with a full policy (the 14 keys the page gets, every group locked
// and on by default) against none, min and median of 5 rounds of 1,000 installs.
// The limit is 5 ms for one install; the run ends with code 1 above it.
// Not part of the test run: `npx tsx bench/retningslinjer.ts` from web/.
import { gruppeliste } from "../src/detect/grupper";
import { brukRetningslinjer } from "../src/retningslinjer/retningslinjer";

const grupper = gruppeliste().map((g) => g.id);
const full = {
  versjon: 1, virksomhet: "Testetaten", alltidSkjult: grupper, standardGrupper: grupper, kodeform: "full",
  ansikterAlltid: true, utenSkanning: false, prosjekter: false, glemEtterDager: 30, kommandolinje: true,
  revisjonslogg: true, revisjonsmappe: "/srv/vuzuv-revisjon", rapportJson: true, nokkelEksport: false,
};
const runder = 1000;

function måling(policy: Record<string, unknown> | null): { min: number; median: number } {
  brukRetningslinjer(policy);
  const ms: number[] = [];
  for (let i = 0; i < 5; i++) {
    const start = performance.now();
    for (let n = 0; n < runder; n++) brukRetningslinjer(policy);
    ms.push((performance.now() - start) / runder);
  }
  ms.sort((a, b) => a - b);
  return { min: ms[0], median: ms[2] };
}

const uten = måling(null);
const med = måling(full);
brukRetningslinjer(null);
const vis = (m: { min: number; median: number }) => `min ${(m.min * 1000).toFixed(1)} µs, median ${(m.median * 1000).toFixed(1)} µs`;
console.log(`uten retningslinjer: ${vis(uten)}`);
console.log(`med en full policy (alle de 14 nøklene vinduet får): ${vis(med)}`);
if (med.median > 5) {
  console.error("installeringen tar mer enn 5 ms");
  process.exit(1);
}
