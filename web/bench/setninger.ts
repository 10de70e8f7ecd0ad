// Speed of the private-sentence reader, side by side in one run (median of 5):
// the table's first decoding, both passes over a 200,000-character care log
// against the rule detection of the same text, 5,000 word scores, and the
// reader at n and 2n of many short lines and of one long line without full
// stops (a ratio well over 2 marks a quadratic path).
// `npx tsx --import ./scripts/node-pdfjs.mjs bench/setninger.ts`
import { finnFunn } from "../src/detect/finnfunn";
import type { Funn } from "../src/detect/funn";
import { kandidatsetninger, KANDIDATTAK } from "../src/revisjon/setninger/kandidater";
import { lesVekttabell, ordpoeng, STORSTE_VEKT } from "../src/revisjon/setninger/ordpoeng";
import { ORDVEKTER } from "../src/revisjon/setninger/ordvekter.data";
import { privateSetninger } from "../src/revisjon/setninger/privat";

function median(n: number, f: () => unknown): number {
  const tider: number[] = [];
  for (let i = 0; i < n; i++) {
    const t = performance.now();
    f();
    tider.push(performance.now() - t);
  }
  return tider.sort((a, b) => a - b)[Math.floor(n / 2)];
}
const ms = (x: number) => `${x.toFixed(1)} ms`;

// The byte-by-byte way, for comparison: a sign and a square per byte.
function perByte(b64: string): Float64Array {
  const s = atob(b64);
  const ut = new Float64Array(s.length);
  for (let i = 0; i < s.length; i++) {
    const b = (s.charCodeAt(i) << 24) >> 24;
    ut[i] = (Math.sign(b) * b * b * STORSTE_VEKT) / 16129;
  }
  return ut;
}
console.log(`tabellen lest: ${ms(median(5, () => lesVekttabell(ORDVEKTER)))} (mål ≤ 20 ms); per byte med Math.sign: ${ms(median(5, () => perByte(ORDVEKTER)))}`);

const NAVN = ["Kari Nordmann", "Ola Hansen", "Ingrid Berg", "Per Olsen", "Aisha Khan", "Lars Johansen", "Sigrid Dahl", "Ahmed Ali"];
const LINJER = [
  "var urolig i natt og ville ikke spise frokost, ringte datteren to ganger før lunsj i dag",
  "sov godt, spiste litt middag og satt i stua med de andre etter kaffen om kvelden i går",
  "gråt da sønnen dro, sa at hun savner mannen sin og ikke orker å gå tur i dag med oss",
  "klaget over vondt i magen og fikk smertestillende etter avtale med legen kl. 14 i dag",
];
const pleielogg = (antall: number) =>
  Array.from({ length: antall }, (_, i) => `${NAVN[i % NAVN.length]}: ${LINJER[i % LINJER.length]}`).join("\n");
const logg = pleielogg(1900);
const funn = finnFunn(logg, "logg");
const regler = median(5, () => finnFunn(logg, "logg"));
let r = privateSetninger(funn, logg, "logg", { avsnitt: true });
const leser = median(5, () => (r = privateSetninger(funn, logg, "logg", { avsnitt: true })));
console.log(
  `pleielogg ${logg.length} tegn: privateSetninger ${ms(leser)} (${r.alle ? "to pass" : "ett pass"}, ${r.lest} lest, ${r.privat} private) ` +
    `mot finnFunn ${ms(regler)}: forhold ${(leser / regler).toFixed(2)} (mål ≤ 1,0)`,
);

const setninger = Array.from({ length: 5000 }, (_, i) => `${NAVN[i % 8]} ${LINJER[i % 4]} nummer ${i}`);
console.log(`ordpoeng for 5000 setninger på ~${Math.round(setninger[0].length)} tegn: ${ms(median(5, () => setninger.forEach((s) => ordpoeng(s))))}`);

// The reader alone at n and 2n.
const personerI = (tekst: string): Funn[] => {
  const ut: Funn[] = [];
  for (const m of tekst.matchAll(/Kari Nordmann/g))
    ut.push({ id: `p${m.index}`, fileId: "f", type: "person", text: m[0], start: m.index, end: m.index + 13, confidence: 0.9, source: "regel", accepted: true, entityKey: "person:kari nordmann" });
  return ut;
};
const vekst = (navn: string, lag: (n: number) => string, n: number) => {
  const [a, b] = [lag(n), lag(2 * n)];
  const [fa, fb] = [personerI(a), personerI(b)];
  const ta = median(5, () => kandidatsetninger(a, fa, { avsnitt: true }, { alle: true }));
  const tb = median(5, () => kandidatsetninger(b, fb, { avsnitt: true }, { alle: true }));
  console.log(`${navn}: n ${ms(ta)}, 2n ${ms(tb)}, forhold ${(tb / ta).toFixed(2)} (over ~2,3 er kvadratisk)`);
};
vekst("korte linjer", (n) => Array.from({ length: n }, (_, i) => `Kari Nordmann sa at hun var sliten ${i}`).join("\n"), 20_000);
vekst("én lang linje uten punktum", (n) => `Kari Nordmann ${"og så gikk hun videre ".repeat(Math.round(n / 21))}`, 1_000_000);
const tak = kandidatsetninger(pleielogg(12_000), personerI(pleielogg(12_000)), { avsnitt: true }, { alle: true }).length;
console.log(`taket: ${tak} kandidater av 12000 linjer (høyst ${KANDIDATTAK})`);
