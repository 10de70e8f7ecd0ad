// Benchmark of the text tool's engine: a generated 1 MB Norwegian text with
// 5,000 planted values (names, identity numbers, phones, e-mail) cleaned with
// `rensTekst` and turned back with `tilbakeforTekst`. Prints seconds for the
// detection, the cleaning after it and the restore, and the peak memory. Not part of the test run:
// `npx tsx bench/tekstrens.ts [MB] [values]` from web/.
import { tilfeldig } from "../src/detect/provetall";
import { finnFunnITekst, nyTekstbok, rensTekst, tilbakeforTekst } from "../src/kjoring/tekstrens";
import { setninger } from "./norsktekst";

const maalMb = Number(process.argv[2] ?? 1);
const antallVerdier = Number(process.argv[3] ?? 5000);
const r = tilfeldig(24);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];

const fornavn = ["Kari", "Ola", "Ingrid", "Per", "Silje", "Lars", "Marit", "Jonas", "Hilde", "Anders", "Ragnhild", "Eirik"];
const etternavn = ["Nordmann", "Hansen", "Johansen", "Olsen", "Berg", "Larsen", "Haugen", "Bakken", "Solberg", "Moen"];
function fnr(): string {
  for (;;) {
    const s = `${String(1 + Math.floor(r() * 28)).padStart(2, "0")}${String(1 + Math.floor(r() * 12)).padStart(2, "0")}${40 + Math.floor(r() * 59)}${100 + Math.floor(r() * 400)}`;
    const d = [...s].map(Number);
    let k1 = 11 - (d.reduce((a, x, i) => a + x * [3, 7, 6, 1, 8, 9, 4, 5, 2][i], 0) % 11);
    if (k1 === 11) k1 = 0;
    if (k1 === 10) continue;
    d.push(k1);
    let k2 = 11 - (d.reduce((a, x, i) => a + x * [5, 4, 3, 2, 7, 6, 5, 4, 3, 2][i], 0) % 11);
    if (k2 === 11) k2 = 0;
    if (k2 === 10) continue;
    return `${s}${k1}${k2}`;
  }
}
const verdi = (i: number): string => {
  const navn = `${velg(fornavn)} ${velg(etternavn)}`;
  switch (i % 4) {
    case 0: return `${navn} ringte`;
    case 1: return `fødselsnummer ${fnr()}`;
    case 2: return `telefon 9${String(Math.floor(r() * 1e7)).padStart(7, "0")}`;
    default: return `e-post ${navn.toLowerCase().replace(" ", ".")}${i}@eksempel.no`;
  }
};

const deler: string[] = [];
let lengde = 0;
for (let i = 0; lengde < maalMb * 1024 * 1024; i++) {
  const del = i < antallVerdier ? `${velg(setninger)} ${verdi(i)}.\n` : `${velg(setninger)}\n`;
  deler.push(del);
  lengde += del.length;
}
const tekst = deler.join("");

// Detection is timed on its own; the engine then takes it as the earlier detection.
let start = performance.now();
const funnet = finnFunnITekst(tekst);
const finnS = (performance.now() - start) / 1000;
start = performance.now();
const renset = rensTekst(tekst, nyTekstbok(), undefined, undefined, undefined, funnet);
const rensS = (performance.now() - start) / 1000;
start = performance.now();
const tilbake = tilbakeforTekst(renset.tekst, renset.bok);
const tilbakeS = (performance.now() - start) / 1000;

console.log(`tekst: ${(tekst.length / 1024 / 1024).toFixed(2)} MB, ${antallVerdier} plantede verdier`);
console.log(`deteksjon (finnFunnITekst): ${funnet.funn.length} funn på ${finnS.toFixed(2)} s`);
console.log(`rensTekst etter deteksjonen: ${renset.steder.length} steder, ${renset.opplysninger.length} merkelapper på ${rensS.toFixed(2)} s`);
console.log(`tilbakeforTekst: ${tilbake.steder.length} steder på ${tilbakeS.toFixed(2)} s, lik originalen: ${tilbake.tekst === tekst}`);
console.log(`høyeste minne: ${(process.resourceUsage().maxRSS / 1024).toFixed(0)} MB`);
