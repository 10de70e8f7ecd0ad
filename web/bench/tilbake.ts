// Benchmark of restoring a `full` text copy: about 3 MB of Norwegian text with
// 5,000 distinct full codes, turned back with one key. Prints the time and how
// many times the key was asked (the host's `kodenokkel_dekrypter` calls; here
// the key object runs in the process). Not part of the test run:
// `npx tsx bench/tilbake.ts [MB]` from web/.
import type { Funntypeid } from "../src/detect/funn";
import { tilfeldig } from "../src/detect/provetall";
import { tilBase64 } from "../src/grunn/tekstkoding";
import { fullKode } from "../src/koder/koder";
import { pseudonymnokler, type Nokkelobjekt } from "../src/pseudonymer/nokler";
import { setninger } from "./norsktekst";

// The restore module reaches the PDF reader through the reader dispatch; pdf.js wants this at load.
(globalThis as { DOMMatrix?: unknown }).DOMMatrix ??= class {};
const { tilbakeforFil } = await import("../src/kjoring/tilbakeforing");

const maalMb = Number(process.argv[2] ?? 3);
const r = tilfeldig(17);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
const typer: Funntypeid[] = ["person", "fnr", "phone", "email", "address"];

const nokkel = await pseudonymnokler(tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 29 + 7) & 0xff)));
const spørsmål = Array.from({ length: 5000 }, (_, i) => ({ type: typer[i % typer.length], entityKey: `verdi ${i}`, tekst: `Verdi nummer ${i}` }));
const koder = await nokkel.koder(spørsmål);
const chiffer = await nokkel.krypter(spørsmål.map((s, i) => ({ type: s.type, kode: koder[i], tekst: s.tekst })));
const fulle = spørsmål.map((s, i) => fullKode(s.type, koder[i], chiffer[i]));

const deler: string[] = [];
let lengde = 0;
for (let i = 0; lengde < maalMb * 1024 * 1024; i++) {
  const setning = velg(setninger);
  const del = i < fulle.length || r() < 0.3 ? `${setning} ${fulle[i % fulle.length]}.\n` : `${setning}\n`;
  deler.push(del);
  lengde += del.length;
}
const kopi = new TextEncoder().encode(deler.join(""));

let kall = 0;
const tellende: Nokkelobjekt = { ...nokkel, dekrypter: (s) => (kall++, nokkel.dekrypter(s)) };
const start = performance.now();
const svar = await tilbakeforFil("txt", kopi, [tellende]);
const ms = performance.now() - start;
console.log(`kopi: ${(kopi.length / 1024 / 1024).toFixed(2)} MB, ${fulle.length} ulike koder`);
console.log(`tilbakeført: ${svar.byttet} koder på ${(ms / 1000).toFixed(2)} s, ${kall} kall til nøkkelen, ${svar.ukjente.length} ukjente`);
