// Benchmark of the search list, the occurrence finder and byttForekomster over
// about 3 MB of Norwegian text with 5,000 listed values planted (names with
// variants, fnr, phones, e-mails, addresses). Not part of the test run:
// `npx tsx bench/koder.ts [MB]` from web/.
import type { Funn, Funntypeid } from "../src/detect/funn";
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { lagFnr, tilfeldig } from "../src/detect/provetall";
import { finnForekomster } from "../src/koder/forekomster";
import type { Kodekart } from "../src/koder/koder";
import { byggSokeliste } from "../src/koder/sokeliste";
import { foldetTekst } from "../src/koder/sokeform";
import { funn as lagFunn } from "../src/koder/testfunn";
import { byttForekomster } from "../src/koder/tildeling";
import { setninger } from "./norsktekst";

const maalMb = Number(process.argv[2] ?? 3);
const r = tilfeldig(11);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
const fornavn = fornavnliste.split(/\s+/).filter(Boolean);
const etternavn = etternavnliste.split(/\s+/).filter(Boolean);
const gater = ["Storgata", "Kirkeveien", "Skolegata", "Bjørkeveien", "Fjordgata", "Solbakken"];

// 1,000 of each kind: 5,000 listed values.
const verdier: [Funntypeid, string][] = [];
for (let i = 0; i < 1000; i++) {
  verdier.push(["person", `${velg(fornavn)} ${velg(etternavn)}`]);
  verdier.push(["fnr", lagFnr(r)]);
  verdier.push(["phone", String(40000000 + Math.floor(r() * 59999999))]);
  verdier.push(["email", `bruker${i}.${velg(etternavn).toLowerCase()}@eksempel.no`]);
  verdier.push(["address", `${velg(gater)} ${1 + (i % 120)}`]);
}

function skrivemåte(type: Funntypeid, v: string): string {
  if (type === "person") {
    const [f, e] = v.split(" ");
    return velg([v, v, e, v.toUpperCase(), `${e}, ${f}`, `${v}s`, `${f} ${e[0]}.`]);
  }
  if (type === "fnr") return velg([v, `${v.slice(0, 6)} ${v.slice(6)}`]);
  if (type === "phone") return velg([v, `${v.slice(0, 3)} ${v.slice(3, 5)} ${v.slice(5)}`, `+47 ${v}`]);
  return v;
}

const deler: string[] = [];
let lengde = 0;
while (lengde < maalMb * 1024 * 1024) {
  const avsnitt: string[] = [];
  for (let i = 0; i < 4; i++) {
    if (r() < 0.3) {
      const [type, v] = velg(verdier);
      avsnitt.push(`Vi har snakket med ${skrivemåte(type, v)} om saken.`);
    } else avsnitt.push(velg(setninger));
  }
  const s = avsnitt.join(" ") + "\n\n";
  deler.push(s);
  lengde += s.length;
}
const tekst = deler.join("");

const funn: Funn[] = verdier.map(([type, text]) => lagFunn(type, text));

const mb = (b: number) => (b / 1024 / 1024).toFixed(1);
function mål<T>(navn: string, f: () => T): T {
  global.gc?.();
  const før = process.memoryUsage().heapUsed;
  const start = performance.now();
  const cpu = process.cpuUsage();
  const ut = f();
  const ms = performance.now() - start;
  // CPU time as well: on a loaded machine the wall clock says little about one core's work.
  const brukt = process.cpuUsage(cpu);
  const cpuS = (brukt.user + brukt.system) / 1e6;
  console.log(`${navn}: ${(ms / 1000).toFixed(2)} s (CPU ${cpuS.toFixed(2)} s), heap +${mb(process.memoryUsage().heapUsed - før)} MB`);
  return ut;
}

console.log(`tekst: ${tekst.length} tegn, ${verdier.length} listede verdier`);
const liste = mål("byggSokeliste med filtekst", () => byggSokeliste(funn, [{ id: "f1", text: tekst }]));
console.log(`søkeord: ${liste.length}`);
const kart: Kodekart = new Map(liste.map((s, i) => [s.entityKey, `[KODE_${i}]`]));
mål("  av dette: folding (vanlig og tett)", () => [foldetTekst(`${tekst}  `), foldetTekst(`${tekst}  `, true)]);
const spenn = mål("finnForekomster", () => finnForekomster(tekst, liste, kart, "f1"));
console.log(`forekomster: ${spenn.length}`);
mål("finnForekomster igjen (foldinger og indekser i buffer)", () => finnForekomster(tekst, liste, kart, "f1"));
const ut = mål("byttForekomster (med ny folding)", () => byttForekomster(`${tekst} `, liste, kart, "f1"));
console.log(`kodet tekst: ${ut.length} tegn`);
console.log(`toppminne: ${mb(process.resourceUsage().maxRSS * 1024)} MB RSS (hele prosessen)`);
