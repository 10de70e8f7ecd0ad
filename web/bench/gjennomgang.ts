// Benchmark of the review model: byggGjennomgang over 200 files (about 3 MB)
// with 5,000 entities and a number book, cold and after one status change.
// Not part of the test run: `npx tsx bench/gjennomgang.ts [MB]` from web/.
import type { Funn, Funntypeid } from "../src/detect/funn";
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { lagFnr, tilfeldig } from "../src/detect/provetall";
import { avledKode } from "../src/koder/koder";
import { funn as lagFunn } from "../src/koder/testfunn";
import { byggGjennomgang } from "../src/retningslinjer/gjennomgang";
import { nummerbok } from "../src/retningslinjer/nummerbok";
import { nyttRegister, settStatus } from "../src/retningslinjer/register";
import { setninger } from "./norsktekst";

const maalMb = Number(process.argv[2] ?? 3);
const ANTALL_FILER = 200;
const r = tilfeldig(17);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
const fornavn = fornavnliste.split(/\s+/).filter(Boolean);
const etternavn = etternavnliste.split(/\s+/).filter(Boolean);

const verdier: [Funntypeid, string][] = [];
for (let i = 0; i < 1250; i++) {
  verdier.push(["person", `${velg(fornavn)} ${velg(etternavn)}`]);
  verdier.push(["fnr", lagFnr(r)]);
  verdier.push(["phone", String(40000000 + Math.floor(r() * 59999999))]);
  verdier.push(["email", `bruker${i}.${velg(etternavn).toLowerCase()}@eksempel.no`]);
}

const perFil = (maalMb * 1024 * 1024) / ANTALL_FILER;
const filer: { id: string; text: string }[] = [];
const funn: Funn[] = [];
for (let f = 0; f < ANTALL_FILER; f++) {
  const id = `f${f}`;
  let tekst = "";
  while (tekst.length < perFil) {
    if (r() < 0.3) {
      const [type, v] = velg(verdier);
      const start = tekst.length + "Vi har snakket med ".length;
      tekst += `Vi har snakket med ${v} om saken. `;
      funn.push(lagFunn(type, v, { fileId: id, start, end: start + v.length }));
    } else tekst += `${velg(setninger)} `;
    if (r() < 0.2) tekst += "\n\n";
  }
  filer.push({ id, text: tekst });
}

const nokkel = new Uint8Array(64).fill(7);
const kode = (type: string, verdi: string) => avledKode(nokkel, type, verdi, 10);
const bok = nummerbok(null, kode);

function mål<T>(navn: string, f: () => T): T {
  const start = performance.now();
  const ut = f();
  console.log(`${navn}: ${((performance.now() - start) / 1000).toFixed(2)} s`);
  return ut;
}

console.log(`${filer.length} filer, ${filer.reduce((n, f) => n + f.text.length, 0)} tegn, ${funn.length} funn`);
const register = nyttRegister(funn);
const kald = mål("byggGjennomgang kald", () => byggGjennomgang(register, filer, bok));
console.log(`opplysninger: ${Object.keys(kald.opplysninger).length}, steder: ${kald.steder.length}`);
const endret = settStatus(register, kald.steder[0].nøkkel, "behold");
mål("byggGjennomgang etter settStatus", () => byggGjennomgang(endret, filer, bok));
