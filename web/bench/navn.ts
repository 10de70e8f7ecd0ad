// Name quality over hand-written texts in bench/data/navn/, where every
// person's name is marked [[like this]]: token recall and precision of the
// person findings, with the misses and false hits. `npx tsx bench/navn.ts`.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { finnFunn } from "../src/detect/finnfunn";

// The reader dispatch loads the PDF reader, and pdf.js wants this at load; Node lacks it.
(globalThis as { DOMMatrix?: unknown }).DOMMatrix ??= class {};
const { hentTekst } = await import("../src/documents/tekstuttrekk");

const mappe = join(import.meta.dirname, "data", "navn");
const ordIn = (tekst: string, fra: number, til: number) =>
  [...tekst.slice(fra, til).matchAll(/[\p{L}'’-]+/gu)].map((m) => `${fra + m.index}`);

let riktige = 0;
let merket = 0;
let funnet = 0;
const bom: string[] = [];
const feil: string[] = [];
for (const fil of readdirSync(mappe).filter((f) => f.endsWith(".txt")).sort()) {
  const ra = readFileSync(join(mappe, fil), "utf8");
  // Strip the marks, keeping the marked spans in the clean text's offsets.
  const spenn: [number, number][] = [];
  let ren = "";
  for (const del of ra.split(/(\[\[[^\]]+\]\])/)) {
    if (del.startsWith("[[")) {
      spenn.push([ren.length, ren.length + del.length - 4]);
      ren += del.slice(2, -2);
    } else ren += del;
  }
  const uttrekk = await hentTekst({ ext: "txt" }, new TextEncoder().encode(ren));
  const personer = finnFunn(uttrekk.text, fil, uttrekk.blocks?.map(({ start, end }) => ({ start, end })), uttrekk.rader).filter((f) => f.type === "person");
  const fasit = new Set(spenn.flatMap(([s, e]) => ordIn(ren, s, e)));
  const svar = new Set(personer.flatMap((f) => ordIn(ren, f.start, f.end)));
  merket += fasit.size;
  funnet += svar.size;
  for (const o of svar) if (fasit.has(o)) riktige++;
  for (const [s, e] of spenn) if (ordIn(ren, s, e).some((o) => !svar.has(o))) bom.push(`${fil}: ${ren.slice(s, e)}`);
  for (const f of personer) if (ordIn(ren, f.start, f.end).some((o) => !fasit.has(o))) feil.push(`${fil}: ${JSON.stringify(f.text)}`);
}
const prosent = (a: number, b: number) => (b ? (100 * a) / b : 100).toFixed(1);
console.log(`Treff: ${prosent(riktige, merket)} % (${riktige} av ${merket} navneord)`);
console.log(`Presisjon: ${prosent(riktige, funnet)} % (${riktige} av ${funnet} ord i personfunn)`);
if (bom.length) console.log(`\nBommet:\n  ${bom.join("\n  ")}`);
if (feil.length) console.log(`\nFeil treff:\n  ${feil.join("\n  ")}`);
