// How well the word reader finds private sentences where it was not trained:
// the held-out documents of dokumenter/ (written apart from the training
// corpus, marked ⟪…⟫), and the bokmål translations of the installed Debian
// packages, which hold no private sentence at all. Words alone.
// `npx tsx --import ./scripts/node-pdfjs.mjs bench/setningsprove/prove.ts [--alle] [--tren]`
// (--alle lists every miss and false hit; --tren also trains the table again
// from the committed corpus and checks it gives the committed bytes.)
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { finnFunn } from "../../src/detect/finnfunn";
import { ordpoeng } from "../../src/revisjon/setninger/ordpoeng";
import { privateSetninger } from "../../src/revisjon/setninger/privat";
import { korpusfiler, lesMerketDokument, type Merketdokument } from "../../scripts/setningskorpus";
import { pakkeoversettelser } from "../oversettelser";

const GRENSE = 1.6;
const alleListet = process.argv.includes("--alle");

// A fixed-seed generator: the intervals are the same from run to run.
function tilfeldig(frø: number): () => number {
  let s = frø >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

interface Utfall {
  sann: boolean;
  svar: boolean;
}

/** Precision and recall with 95 % intervals from 1,000 resamplings of the documents. */
function måltall(perDokument: Utfall[][]) {
  const tell = (dok: Utfall[][]) => {
    let sp = 0, fp = 0, fn = 0;
    for (const d of dok) for (const u of d) {
      if (u.svar && u.sann) sp++;
      else if (u.svar) fp++;
      else if (u.sann) fn++;
    }
    return { p: sp / Math.max(1, sp + fp), r: sp / Math.max(1, sp + fn), sp, fp, fn };
  };
  const hel = tell(perDokument);
  const neste = tilfeldig(20260317);
  const ps: number[] = [];
  const rs: number[] = [];
  for (let n = 0; n < 1000; n++) {
    const utvalg = perDokument.map(() => perDokument[Math.floor(neste() * perDokument.length)]);
    const t = tell(utvalg);
    ps.push(t.p);
    rs.push(t.r);
  }
  const intervall = (x: number[]) => {
    x.sort((a, b) => a - b);
    return `${x[25].toFixed(3)}–${x[974].toFixed(3)}`;
  };
  return `presisjon ${hel.p.toFixed(3)} (${intervall(ps)}), tilbakekalling ${hel.r.toFixed(3)} (${intervall(rs)}); ${hel.sp} riktige, ${hel.fp} falske, ${hel.fn} bommet`;
}

const andel = (d: { start: number; end: number }, spenn: readonly { start: number; end: number }[]) => {
  let inne = 0;
  for (const m of spenn) inne += Math.max(0, Math.min(d.end, m.end) - Math.max(d.start, m.start));
  return inne / Math.max(1, d.end - d.start);
};

// --- The held-out documents ----------------------------------------------------------------
const dokumenter: Merketdokument[] = [];
for (const f of korpusfiler(join(import.meta.dirname, "dokumenter"))) dokumenter.push(await lesMerketDokument(f));
const kandidater = dokumenter.flatMap((d) => d.kandidater);
console.log(`prøvesett: ${dokumenter.length} dokumenter, ${kandidater.length} kandidater, ${kandidater.filter((k) => k.privat).length} private, ${dokumenter.reduce((s, d) => s + d.merker.length, 0)} merker`);

const bommet: string[] = [];
const falske: string[] = [];
const perKandidat = dokumenter.map((d) =>
  d.kandidater.map((k) => {
    const poeng = ordpoeng(k.tekst);
    const svar = poeng > GRENSE;
    if (svar && !k.privat) falske.push(`${poeng.toFixed(2)}  ${k.tekst}`);
    if (!svar && k.privat) bommet.push(`${poeng.toFixed(2)}  ${k.tekst}`);
    return { sann: k.privat, svar };
  }),
);
console.log(`kandidater, ord alene: ${måltall(perKandidat)}`);

// Findings as the scan makes them: a mark is found when findings cover half of it, a finding is false when under half of it is marked.
const perFunn = dokumenter.map((d) => {
  const r = privateSetninger(d.funn, d.tekst, d.navn, d.deler);
  const merknader = r.funn.filter((f) => f.type === "merknad" && f.source === "modell");
  const utfall: Utfall[] = [];
  for (const m of d.merker) utfall.push({ sann: true, svar: andel(m, merknader) >= 0.5 });
  for (const f of merknader) if (andel(f, d.merker) < 0.5) utfall.push({ sann: false, svar: true });
  return utfall;
});
console.log(`funn i dokumentene (privateSetninger): ${måltall(perFunn)}`);
const vis = (navn: string, l: string[]) => {
  console.log(`${navn} (${l.length}):`);
  for (const t of alleListet ? l : l.slice(0, 15)) console.log(`  ${t}`);
};
vis("bommet", bommet);
vis("falske treff", falske);

// --- The neutral benchmark: the packages' bokmål translations --------------------------------
const tekster = pakkeoversettelser();
let lest = 0, privat = 0, toGanger = 0, dokAntall = 0;
const nøytraleFalske: string[] = [];
for (let i = 0; i < tekster.length; i += 100) {
  const tekst = tekster.slice(i, i + 100).join("\n");
  const r = privateSetninger(finnFunn(tekst, `ui-${i}`), tekst, `ui-${i}`, { avsnitt: true });
  dokAntall++;
  lest += r.lest;
  privat += r.privat;
  if (r.alle) toGanger++;
  for (const f of r.funn) if (f.type === "merknad" && f.source === "modell") nøytraleFalske.push(f.text);
}
console.log(
  `nøytrale oversettelser: ${tekster.length} tekster i ${dokAntall} dokumenter, ${lest} kandidater, ${privat} private ` +
    `(${((100 * privat) / Math.max(1, lest)).toFixed(1)} %), ${toGanger} dokumenter lest to ganger (${((100 * toGanger) / dokAntall).toFixed(1)} %)`,
);
vis("falske treff i oversettelsene", nøytraleFalske);

if (process.argv.includes("--tren")) {
  const ut = execFileSync(join(import.meta.dirname, "../../../scripts/tren-ordvekter"), ["--sjekk"], { encoding: "utf8" });
  console.log(ut.trim().split("\n").pop());
}
