// The memory of a large text's copy path outside the web view: the blocks read
// and detected, the copy coded part by part and read back by the verifier, and
// the values of the codes the verifier found left, as `vuzuv rens` does them
// (kjoring/stortekst.ts, kjoring/kopiskriver.ts), with the heap after a full
// collection at each step; with <profil>, a sampled profile of what the last
// step allocates (collected objects included; open it in a browser's devtools).
// Not part of the test run:
//
//   node --expose-gc --import tsx bench/stortekstminne.ts <fil> [profil]
import { openSync, readSync, statSync, writeFileSync } from "node:fs";
import { Session } from "node:inspector/promises";
import { iGruppene, standardTyper } from "../src/detect/grupper";
import type { Funn } from "../src/detect/funn";
import { finnFunn } from "../src/detect/finnfunn";
import { kontrollorFor } from "../src/kjoring/filarter";
import { lagKodemotor } from "../src/kjoring/kodemotor";
import { kontrollerStortekst, skannStortekst, skrivStortekst, type Kopideler } from "../src/kjoring/stortekst";

const [fil, profil] = [process.argv[2], process.argv[3]];
if (!fil) throw new Error("bruk: stortekstminne.ts <fil> [profil]");
const gc = (globalThis as { gc?: () => void }).gc ?? (() => undefined);
const størrelse = statSync(fil).size;
const fd = openSync(fil, "r");
const les = async (fra: number, lengde: number) => {
  const b = new Uint8Array(lengde);
  return b.subarray(0, readSync(fd, b, 0, lengde, fra));
};
const mib = (n: number) => (n / 2 ** 20).toFixed(0);
const t0 = performance.now();
const mål = (steg: string) => {
  gc();
  const m = process.memoryUsage();
  console.log(`${((performance.now() - t0) / 1000).toFixed(1)} s ${steg}: heap ${mib(m.heapUsed)} MiB, eksternt ${mib(m.external + m.arrayBuffers)} MiB, rss ${mib(m.rss)} MiB`);
};
finnFunn("Kari Nordmann bor i Storgata 12 i Oslo og har telefon 912 34 567.", "doc-x");
mål("motoren lastet");
const oppføring = { path: fil, relative: "stor.txt", name: "stor.txt", ext: "txt", size: størrelse };
let nr = 0;
const { strøm, funn: lest } = await skannStortekst(oppføring, async (tekst, rader) => {
  const f = finnFunn(tekst, "doc-0", undefined, rader as never);
  if (++nr % 20 === 0) mål(`lest blokk ${nr}`);
  return f;
}, les);
mål(`lest: ${lest.length} funn, ${strøm.grenser.length} blokker`);
const typer = standardTyper();
const funn: Funn[] = lest.map((f) => ({ ...f, accepted: iGruppene(f, typer) }));
lest.length = 0;
mål("funnene godtatt");
const json = JSON.stringify(funn);
console.log(`funnene som JSON: ${mib(json.length)} MiB; felt: ${Object.keys(funn[0]).join(",")}`);
const post = { ...oppføring, id: "doc-0", text: "", strøm, sjekksum: strøm.sjekksum };
const motor = lagKodemotor({ filer: [post] }, { funn, kodeform: "lapp" });
mål("kodemotor");
// The copy's parts by where they start: the verifier reads them back as they were written.
const kopi = new Map<number, Uint8Array>();
let skrevet = 0;
const deler: Kopideler = {
  skriv: async (_m, bytes, fra) => {
    kopi.set(fra, bytes.slice());
    skrevet += bytes.length;
    if (kopi.size % 20 === 0) mål(`skrevet del ${kopi.size}`);
  },
  les: async (_m, fra, lengde) => kopi.get(fra)?.subarray(0, lengde) ?? new Uint8Array(0),
  fullfør: async () => undefined,
  forkast: async () => undefined,
};
const lengder = await skrivStortekst(post, "kopi.txt", motor, deler, { funn }, les);
mål(`kopien skrevet: ${mib(skrevet)} MiB i ${lengder.length} deler`);
let lestTilbake = 0;
const r = await kontrollerStortekst("kopi.txt", lengder, deler, async (bytes) => {
  const k = await kontrollorFor("txt")(bytes, "stor.txt", motor.finner("doc-0"), {});
  if (++lestTilbake % 20 === 0) mål(`kontrollert del ${lestTilbake}`);
  return k;
});
mål(`kontrollert: ${r.rester.length} rester, ${r.merknader.length} merknader`);
// What the run does with codes left in the copy: each remaining code's value, coded text by text.
let toppHeap = 0;
const måler = setInterval(() => (toppHeap = Math.max(toppHeap, process.memoryUsage().heapUsed)), 5);
const verdier = new Map<string, string>();
const søkt = new Set<string>();
const mangler = new Set(r.rester.map((x) => x.token));
const økt = new Session();
økt.connect();
await økt.post("HeapProfiler.startSampling", { samplingInterval: 4096, includeObjectsCollectedByMajorGC: true, includeObjectsCollectedByMinorGC: true } as never);
console.log(`mangler ${mangler.size}: ${[...mangler].slice(0, 5).join(" ")}`);
for (const x of funn) {
  if (mangler.size === 0) break;
  if (!x.accepted || søkt.has(x.text)) continue;
  søkt.add(x.text);
  const kode = motor.kodTekst("doc-0", x.text).trim();
  if (!verdier.has(kode)) verdier.set(kode, x.text);
  mangler.delete(kode);
}
const { profile } = (await økt.post("HeapProfiler.stopSampling")) as { profile: unknown };
if (profil) writeFileSync(profil, JSON.stringify(profile));
clearInterval(måler);
mål(`verdiene: ${søkt.size} tekster kodet, ${mangler.size} uten verdi, høyeste heap ${mib(toppHeap)} MiB`);
