// Benchmark of the review screen's search: 60 files (about 3 MB) with names,
// each query searched over all of them and its first 60 context lines made.
// Target: the list within 150 ms after the typing pause. Not part of the test
// run: `npx tsx bench/sok.ts [MB]` from web/.
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { tilfeldig } from "../src/detect/provetall";
import { harMarkup, iOrd, kontekst, LISTES, søk } from "../src/editor/sok";
import { setninger } from "./norsktekst";

const maalMb = Number(process.argv[2] ?? 3);
const ANTALL_FILER = 60;
const r = tilfeldig(23);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
const fornavn = fornavnliste.split(/\s+/).filter(Boolean);
const etternavn = etternavnliste.split(/\s+/).filter(Boolean);

const perFil = (maalMb * 1024 * 1024) / ANTALL_FILER;
const filer = Array.from({ length: ANTALL_FILER }, (_, f) => {
  let text = "";
  while (text.length < perFil) text += r() < 0.3 ? `Vi har snakket med ${velg(fornavn)} ${velg(etternavn)} om saken. ` : `${velg(setninger)} `;
  return { id: `f${f}`, navn: `fil${f}.txt`, ext: f % 10 === 0 ? "html" : "txt", text };
});

const spørringer = [...Array.from({ length: 20 }, () => velg(fornavn)), ...Array.from({ length: 10 }, () => velg(etternavn)), "om saken", "kari nordmann", "e", "ol"];
const tider: number[] = [];
for (const q of spørringer) {
  const start = performance.now();
  const treff = søk(q, filer) ?? [];
  const tekst = new Map(filer.map((f) => [f.id, f]));
  let iOrdet = 0;
  for (const t of treff) if (iOrd(tekst.get(t.fil)!.text, t)) iOrdet += 1;
  for (const t of treff.slice(0, LISTES)) kontekst(tekst.get(t.fil)!.text, t, harMarkup(tekst.get(t.fil)!.ext));
  tider.push(performance.now() - start);
  void iOrdet;
}
tider.sort((a, b) => a - b);
const p95 = tider[Math.floor(0.95 * (tider.length - 1))];
console.log(`${filer.length} filer, ${filer.reduce((n, f) => n + f.text.length, 0)} tegn, ${spørringer.length} søk`);
console.log(`median ${tider[Math.floor(tider.length / 2)].toFixed(1)} ms, 95. persentil ${p95.toFixed(1)} ms, lengst ${tider.at(-1)!.toFixed(1)} ms (mål: 150 ms)`);
