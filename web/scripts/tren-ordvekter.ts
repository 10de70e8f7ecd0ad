// Trains the word table of the private-sentence reader on the developers' own
// marked corpus (scripts/ordlister/setninger/tren/) and writes
// src/revisjon/setninger/ordvekter.data.ts. Logistic loss with the decision
// point 1.6 as a fixed offset, weights boxed to what a byte holds, L2 chosen on
// a split of the corpus, full batch, a fixed number of steps, no randomness:
// the same corpus gives the same bytes. `--sjekk` only compares with the file.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { STORSTE_VEKT, lesVekttabell } from "../src/revisjon/setninger/ordpoeng";
import { ANTALL_VEKTER, trekkIndekser } from "../src/revisjon/setninger/trekk";
import { korpusfiler, lesMerketDokument } from "./setningskorpus";

const GRENSE = 1.6;
const STEG = 1500;
const LÆRING = 0.03;
const L2_VALG = [1e-4, 3e-4, 1e-3, 3e-3, 1e-2, 3e-2];

const rot = join(import.meta.dirname, "..", "..");
const korpus = join(rot, "scripts/ordlister/setninger/tren");
const utfil = join(rot, "web/src/revisjon/setninger/ordvekter.data.ts");

interface Eksempel {
  trekk: Int32Array;
  privat: boolean;
  dokument: number;
  hardNegativ: boolean;
}

const sigmoid = (x: number) => 1 / (1 + Math.exp(-x));
const sum = (w: Float64Array, t: Int32Array) => {
  let s = 0;
  for (let i = 0; i < t.length; i++) s += w[t[i]];
  return s;
};

/** Full-batch Adam on the mean logistic loss plus L2, each step projected into the byte's box. */
function tren(eks: readonly Eksempel[], l2: number): Float64Array {
  const w = new Float64Array(ANTALL_VEKTER);
  const m = new Float64Array(ANTALL_VEKTER);
  const v = new Float64Array(ANTALL_VEKTER);
  const g = new Float64Array(ANTALL_VEKTER);
  const brukt = new Set<number>();
  for (const e of eks) for (const i of e.trekk) brukt.add(i);
  const indekser = Int32Array.from([...brukt].sort((a, b) => a - b));
  const n = eks.length;
  for (let steg = 1; steg <= STEG; steg++) {
    for (const i of indekser) g[i] = l2 * w[i];
    for (const e of eks) {
      const d = (sigmoid(sum(w, e.trekk) - GRENSE) - (e.privat ? 1 : 0)) / n;
      for (let j = 0; j < e.trekk.length; j++) g[e.trekk[j]] += d;
    }
    const b1 = 1 - 0.9 ** steg;
    const b2 = 1 - 0.999 ** steg;
    for (const i of indekser) {
      m[i] = 0.9 * m[i] + 0.1 * g[i];
      v[i] = 0.999 * v[i] + 0.001 * g[i] * g[i];
      const ny = w[i] - (LÆRING * (m[i] / b1)) / (Math.sqrt(v[i] / b2) + 1e-9);
      w[i] = Math.max(-STORSTE_VEKT, Math.min(STORSTE_VEKT, ny));
    }
  }
  return w;
}

function tap(w: Float64Array, eks: readonly Eksempel[]): number {
  let t = 0;
  for (const e of eks) {
    const p = Math.min(1 - 1e-12, Math.max(1e-12, sigmoid(sum(w, e.trekk) - GRENSE)));
    t -= e.privat ? Math.log(p) : Math.log(1 - p);
  }
  return t / eks.length;
}

function treff(w: Float64Array, eks: readonly Eksempel[]) {
  let sp = 0, fp = 0, fn = 0, sn = 0;
  for (const e of eks) {
    const ja = sum(w, e.trekk) > GRENSE;
    if (ja && e.privat) sp++;
    else if (ja) fp++;
    else if (e.privat) fn++;
    else sn++;
  }
  return { presisjon: sp / Math.max(1, sp + fp), tilbakekalling: sp / Math.max(1, sp + fn), riktige: (sp + sn) / eks.length };
}

/** b = sign(w)·round(127·√(|w|/0.510509)): the byte's square gives back the weight. */
function kvantiser(w: Float64Array): Uint8Array {
  const ut = new Uint8Array(w.length);
  for (let i = 0; i < w.length; i++) {
    const b = Math.sign(w[i]) * Math.round(127 * Math.sqrt(Math.abs(w[i]) / STORSTE_VEKT));
    ut[i] = b & 0xff;
  }
  return ut;
}

const filer = korpusfiler(korpus);
const eksempler: Eksempel[] = [];
for (const [d, sti] of filer.entries()) {
  const dok = await lesMerketDokument(sti);
  const hard = /harde-negativer/.test(sti);
  for (const k of dok.kandidater) eksempler.push({ trekk: Int32Array.from(trekkIndekser(k.tekst)), privat: k.privat, dokument: d, hardNegativ: hard && !k.privat });
}
const privat = eksempler.filter((e) => e.privat).length;
console.log(`korpus: ${filer.length} dokumenter, ${eksempler.length} kandidater: ${privat} private, ${eksempler.length - privat} ikke private (${eksempler.filter((e) => e.hardNegativ).length} i filene med harde negativer)`);

// L2 chosen on every fourth document held apart, never on the held-out set.
const prøve = eksempler.filter((e) => e.dokument % 4 === 3);
const lære = eksempler.filter((e) => e.dokument % 4 !== 3);
let beste = L2_VALG[0];
let bestTap = Infinity;
for (const l2 of L2_VALG) {
  const w = tren(lære, l2);
  const t = tap(w, prøve);
  const r = treff(w, prøve);
  console.log(`  L2 ${l2}: tap ${t.toFixed(4)} på delingen, presisjon ${r.presisjon.toFixed(3)}, tilbakekalling ${r.tilbakekalling.toFixed(3)}`);
  if (t < bestTap) [beste, bestTap] = [l2, t];
}
const vekter = tren(eksempler, beste);
const bytes = kvantiser(vekter);
const base64 = Buffer.from(bytes).toString("base64");
const lest = lesVekttabell(base64);
let størsteEndring = 0;
let vendt = 0;
for (const e of eksempler) {
  const a = sum(vekter, e.trekk);
  const b = sum(lest, e.trekk);
  størsteEndring = Math.max(størsteEndring, Math.abs(a - b));
  if (a > GRENSE !== b > GRENSE) vendt++;
}
const f = treff(lest, eksempler);
console.log(`valgt L2 ${beste}; ${bytes.filter((b) => b !== 0).length} vekter ulik null`);
console.log(`tilpasning (lagret tabell): presisjon ${f.presisjon.toFixed(3)}, tilbakekalling ${f.tilbakekalling.toFixed(3)}, riktige ${f.riktige.toFixed(3)}, tap ${tap(lest, eksempler).toFixed(4)}`);
console.log(`kvantisering: største endring ${størsteEndring.toFixed(4)}, ${vendt} avgjørelser vendt`);

const innhold =
  "// Generated by scripts/tren-ordvekter from the developers' own sentence corpus; do not edit.\n" +
  `export const ORDVEKTER =\n  "${base64}";\n`;
if (process.argv.includes("--sjekk")) {
  const lik = readFileSync(utfil, "utf8") === innhold;
  console.log(lik ? "tabellen er lik den lagrede" : "tabellen avviker fra den lagrede");
  process.exit(lik ? 0 : 1);
}
writeFileSync(utfil, innhold);
console.log(`skrev ${utfil} (${base64.length} tegn)`);
