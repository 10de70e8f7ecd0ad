// Timing of the packed dictionary and the ordinary-word test.
// Run: npx tsx bench/ordbok.bench.ts  (from web/)
import { lesOrdbok, ordboktabeller, iOrdboka } from "../src/detect/ordbok/ordbok";
import { erVanligOrd } from "../src/detect/ordbok/vanligOrd";
import { bøyningsregler, bøyningsmønstre } from "../src/detect/ordbok/regler.data";
import { grunnformtekst } from "../src/detect/ordbok/grunnformer.data";
import { erFornavn } from "../src/detect/leksikon/navn";

const ms = (fra: number) => (performance.now() - fra).toFixed(1);

let t = performance.now();
const tabeller = ordboktabeller();
console.log(`første utpakking: ${ms(t)} ms (${tabeller.grunnformer.size} grunnformer)`);

const ganger: number[] = [];
for (let i = 0; i < 10; i++) {
  t = performance.now();
  lesOrdbok(bøyningsregler, bøyningsmønstre, grunnformtekst);
  ganger.push(performance.now() - t);
}
ganger.sort((a, b) => a - b);
console.log(`utpakking, varm: median ${ganger[5].toFixed(1)} ms, beste ${ganger[0].toFixed(1)} ms`);

// Words for the lookups: dictionary forms, their capitalised forms, names,
// and made-up words, as a text mixes them.
const lemmaer = tabeller.grunnformer.lemmaer;
let frø = 12345;
const tilfeldig = (n: number) => ((frø = (frø * 1103515245 + 12345) >>> 0) % n);
const lag = () => {
  const l = lemmaer[tilfeldig(lemmaer.length)];
  switch (tilfeldig(5)) {
    case 0: return l + "ene";
    case 1: return l[0].toUpperCase() + l.slice(1);
    case 2: return l + "x" + tilfeldig(1000);
    case 3: return ["Kari", "Hansen", "Ola", "Storm", "Nguyen"][tilfeldig(5)];
    default: return l;
  }
};

const N = 1_000_000;
const ord = Array.from({ length: N }, lag);
t = performance.now();
let ja = 0;
for (const w of ord) if (iOrdboka(w.toLowerCase())) ja++;
const probe = performance.now() - t;
console.log(`iOrdboka: ${N} oppslag på ${probe.toFixed(0)} ms (${((probe * 1e6) / N).toFixed(0)} ns per oppslag, ${ja} treff)`);

const tekst = Array.from({ length: 20_000 }, lag);
const fraTekst = Array.from({ length: N }, () => tekst[tilfeldig(tekst.length)]);
t = performance.now();
ja = 0;
for (const w of fraTekst) if (erVanligOrd(w)) ja++;
console.log(`erVanligOrd: ${N} ord fra 20 000 ulike på ${ms(t)} ms (${ja} vanlige)`);

t = performance.now();
ja = 0;
for (const w of ord) if (erVanligOrd(w)) ja++;
console.log(`erVanligOrd: ${N} ord, nesten alle ulike (bufferen tømmes), på ${ms(t)} ms (${ja} vanlige)`);

t = performance.now();
for (const w of ord) erFornavn(w);
console.log(`erFornavn: ${N} ord på ${ms(t)} ms`);
