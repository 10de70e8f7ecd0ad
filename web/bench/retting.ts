// Benchmark of «Rett»'s pure parts: messages read against a large folder, a
// model reply read against a large text (and against twice that text), and the
// label list the model reads. Prints min and median of 5 rounds with the
// limits they should stay under. Not part of the test run:
// `npx tsx bench/retting.ts` from web/.
import { tilfeldig } from "../src/detect/provetall";
import { lesModellsvar } from "../src/detect/modellfunn";
import type { Merkelapp } from "../src/documents/merkelapper";
import { lesBeskjed, rettHindring, rettUtenModell } from "../src/retting/beskjed";
import { merkelapplisteTekst } from "../src/retting/ledetekster";
import { setninger } from "./norsktekst";
import { cpus, loadavg } from "node:os";

const r = tilfeldig(55);
const velg = <T>(l: readonly T[]): T => l[Math.floor(r() * l.length)];

/** One warm-up run, then n timed ones. */
function runder(arbeid: () => void, n = 5): { min: number; median: number } {
  arbeid();
  const tider: number[] = [];
  for (let i = 0; i < n; i++) {
    const t = performance.now();
    arbeid();
    tider.push(performance.now() - t);
  }
  tider.sort((a, b) => a - b);
  return { min: tider[0], median: tider[Math.floor(n / 2)] };
}

// The limits are for a quiet machine: the load says how far from one this run was.
console.log(`load ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`);
const ms = (t: number) => `${t.toFixed(1)} ms`;
function vis(navn: string, t: { min: number; median: number }, grense?: number) {
  const dom = grense === undefined ? "" : t.median < grense ? `  (under ${grense} ms)` : `  (OVER ${grense} ms)`;
  console.log(`${navn}: min ${ms(t.min)}, median ${ms(t.median)}${dom}`);
}

// 1. Messages against a folder of 2,000 files.
const mapper = ["saker", "Økonomi", "personal/2024", "skann", "møter/styret"];
const ender = ["docx", "pdf", "xlsx", "txt", "eml", "pptx"];
const stier = Array.from({ length: 2000 }, (_, i) => `${velg(mapper)}/dokument ${i} ${velg(["brev", "notat", "vedtak", "søknad"])}.${velg(ender)}`);
const merker = ["Person", "By", "Adresse", "Telefon", "tlf", "e-post", "Dato", "Virksomhet", "Helse", "person_"];
const ordenstall = ["Første", "andre", "Tredje", "fjerde", "fyrste", "sjuande", "attande", ""];
const maler: (() => string)[] = [
  () => `${velg(ordenstall)} ${velg(merker)} ${1 + Math.floor(r() * 9)} er ${velg(merker)}`,
  () => `Bytt om Person ${1 + Math.floor(r() * 5)} og Person ${6 + Math.floor(r() * 5)}`,
  () => `Alle ${velg(merker)} ${1 + Math.floor(r() * 9)} er By unntatt den ${velg(ordenstall).toLowerCase() || "tredje"}`,
  () => `Person ${1 + Math.floor(r() * 9)} er By i ${velg(stier).split("/").pop()}`,
  () => `${velg(merker)} ${1 + Math.floor(r() * 9)} skal ikke byttes, ${velg(setninger).slice(0, 60)}`,
  () => `Person 1 er By, Person 2 er Adresse og nr ${1 + Math.floor(r() * 9)} av Dato 3 er ${velg(merker)} i alle filene`,
  () => velg(setninger),
];
const meldinger = Array.from({ length: 1000 }, () => velg(maler)().slice(0, 200));
const finnes = (m: string) => m.endsWith("_1") || m.endsWith("_2");
vis("1,000 messages, 2,000 paths (lesBeskjed, rettUtenModell, rettHindring)", runder(() => {
  for (const m of meldinger) {
    lesBeskjed(m, stier);
    rettUtenModell(m, finnes, stier);
    rettHindring(m, finnes, stier);
  }
}), 1000);

// 2. A model reply with 200 values against a text of 1 MB and of 2 MB.
function tekstAv(byte: number): string {
  const deler: string[] = [];
  let n = 0;
  for (let i = 0; n < byte; i++) {
    const s = i % 7 === 0 ? `${velg(setninger)} Kari Nordmann ${i} bor i Storgata ${i % 300}.` : velg(setninger);
    deler.push(s);
    n += s.length + 1;
  }
  return deler.join("\n");
}
const verdier = Array.from({ length: 200 }, (_, i) =>
  i % 2 === 0 ? { type: "address", text: `Storgata ${i}` } : { type: "person", text: `Kari Nordmann ${i}` });
const svar = `Her er funnene:\n${JSON.stringify({ funn: verdier })}`;
const en = tekstAv(1 << 20);
const to = tekstAv(2 << 20);
const t1 = runder(() => lesModellsvar(en, "f", svar, undefined, { pelk: true, verden: "nasjonal" }));
const t2 = runder(() => lesModellsvar(to, "f", svar, undefined, { pelk: true, verden: "nasjonal" }));
vis("lesModellsvar, 1 MB, 200 values", t1, 100);
vis("lesModellsvar, 2 MB, 200 values", t2);
const forhold = t2.median / t1.median;
console.log(`2 MB / 1 MB: ${forhold.toFixed(2)}×${forhold <= 2.3 ? "  (within 2.3×)" : "  (OVER 2.3×)"}`);

// 3. The list text for 10,000 label entries over 100 files.
const oppføringer: Merkelapp[] = Array.from({ length: 10_000 }, (_, i) => {
  const token = `[PERSON_${1 + (i % 37)}]`;
  const utenTelling = i % 50 === 0;
  return {
    fileId: `f${i % 100}`, relative: `mappe/fil ${i % 100}.docx`, token, merke: token.slice(1, -1), nr: utenTelling ? 0 : 1 + Math.floor(i / 100),
    text: `Kari  Nordmann\n${i}`, start: i * 20, end: i * 20 + 15, utenTelling,
  };
});
vis("merkelapplisteTekst, 10,000 entries", runder(() => merkelapplisteTekst(oppføringer)), 50);
