// Benchmark of finnFunn over about 5 MB of generated Norwegian text with
// planted identifiers. Not part of the test run: `npx tsx bench/finn.ts [MB]`.
import { createHash } from "node:crypto";
import { finnFunn as finnFunnUtenSum } from "../src/detect/finnfunn";
import { tilfeldig } from "../src/detect/provetall";
import { setninger } from "./norsktekst";
import { blandetTekst, lagFinntekst } from "./finntekst";
import { loadavg } from "node:os";
import { hovedteksten, iSammendrag, mb, passenePaaHovedteksten, reglenePaaBlokk, reglenePaaHovedteksten } from "./finnhoved";

const maalMb = Number(process.argv[2] ?? 5);
const r = tilfeldig(5);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];

// A digest of every finding the bench makes: a speed change must leave it as it was.
const sammendrag = createHash("sha256");
const finnFunn: typeof finnFunnUtenSum = (...a) => {
  const funn = finnFunnUtenSum(...a);
  iSammendrag(funn, sammendrag);
  return funn;
};

const { tekst, plantet } = lagFinntekst(maalMb * 1024 * 1024, r);
finnFunn(tekst.slice(0, 100_000), "oppvarming");
const cpuStart = process.cpuUsage();
const { funn, ms } = hovedteksten(tekst, plantet);
const cpu = process.cpuUsage(cpuStart);
iSammendrag(funn, sammendrag);
// Under load the wall clock counts the waits for a core; the process's CPU time does not (GC threads included).
const cpuMs = (cpu.user + cpu.system) / 1000;
console.log(`cpu-tid: ${(cpuMs / 1000).toFixed(2)} s, ${Math.round(tekst.length / (cpuMs / 1000)).toLocaleString("nb-NO")} tegn per cpu-sekund; last ${loadavg().map((l) => l.toFixed(2)).join(" ")}`);
// Detection is synchronous, so the peak is read from the kernel afterwards.
console.log(`toppminne: ${mb(process.resourceUsage().maxRSS * 1024)} MB RSS (hele prosessen, tekst og funn medregnet)`);

// E-mails with subject lines: the first name candidate unpacks the dictionary,
// the rest ask the name lists and the unpacked tables.
const emner = ["Fravær - ", "Angående ", "SV: Vedr. ", "FRAVÆR: ", "Møte om "];
const navn = ["Ingrid", "Kari", "Per", "Torbjørn", "Liv", "Budsjett", "INGRID HANSEN", "PER OLSEN"];
const epost = Array.from({ length: 20_000 }, () => `Emne: ${velg(emner)}${velg(navn)}\n${velg(setninger)}\n`).join("\n");
let s = performance.now();
finnFunn("Emne: Fravær - Ingrid", "første");
console.log(`første emnelinje med navn: ${Math.round(performance.now() - s)} ms (ordboka pakkes ut)`);
s = performance.now();
finnFunn(epost, "epost");
const epostMs = performance.now() - s;
console.log(`e-post med emnelinjer: ${epost.length} tegn på ${Math.round(epostMs)} ms, ${Math.round(epost.length / (epostMs / 1000)).toLocaleString("nb-NO")} tegn per sekund`);

// Long runs without spaces (Base64 blobs, long URLs) must cost one pass, not one per position.
for (const [navn, t] of [
  ["Base64-lignende", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo+/".repeat(6000)],
  ["prosentkoder", "%41%42%4".repeat(25000)],
  ["punktum uten krøllalfa", "a.b.c.d.e.f".repeat(20000) + "@"],
] as const) {
  const fra = performance.now();
  finnFunn(t, "lang");
  console.log(`${navn}: ${t.length} tegn på ${Math.round(performance.now() - fra)} ms`);
}

// Health letters and a mailbox at n and 2n: a ratio well above 2 marks a quadratic path.
const helsebrev = (n: number) => Array.from({ length: n }, (_, i) =>
  `Kari Nordmann${i} kom til kontroll. Hun har vondt i ryggen og astma, bruker Ventoline ved behov. HbA1c 54 mmol/mol. Vekt 72 kg\n`).join("");
const postboks = (n: number) => Array.from({ length: n }, (_, i) =>
  `Fra: Ola Hansen <ola.hansen${i % 50}@eksempel.no>\nTil: kari.berg@eksempel.no\nEmne: Møte ${i}\n\nHei Kari, vi ses i morgen.\n\n`).join("");
// Running text as a PDF gives it, broken into lines of about 70 characters wherever a blank falls (names too).
const pdfFornavn = ["Kari", "Sigveig", "Ola", "Hallgerd", "Per", "Tharshan"], pdfEtternavn = ["Hansen", "Hovtveit", "Berg", "Warsame", "Lie", "Kvernstad"];
const pdflinjer = (n: number) => Array.from({ length: n }, (_, i) =>
  `Saken ble drøftet med ${pdfFornavn[i % 6]} ${pdfEtternavn[(i >> 1) % 6]} og advokaten i går, og Kommunen vil behandle Søknaden fra ${pdfFornavn[(i + 3) % 6]} ${pdfEtternavn[(i + 1) % 6]} snart.`)
  .join(" ").replace(/(.{60,70}?) /g, "$1\n");
for (const [navn, lag, n] of [["helsebrev", helsebrev, 5000], ["postkasse", postboks, 10_000], ["pdf-linjer", pdflinjer, 5000]] as const) {
  const tider = [n, 2 * n].map((k) => {
    const t = lag(k);
    const fra = performance.now();
    finnFunn(t, navn);
    return performance.now() - fra;
  });
  console.log(`${navn}: n ${Math.round(tider[0])} ms, 2n ${Math.round(tider[1])} ms, forhold ${(tider[1] / tider[0]).toFixed(2)}`);
}

// A mixed text (names, addresses, phones, headers, tables), each family's rule time on it,
// and the layouts at n and 2n: a ratio well above 2 marks a quadratic path.

const blandet = blandetTekst(4000);
{
  const fra = performance.now();
  finnFunn(blandet, "blandet");
  const ms = performance.now() - fra;
  console.log(`blandet: ${blandet.length} tegn på ${Math.round(ms)} ms, ${Math.round(blandet.length / (ms / 1000)).toLocaleString("nb-NO")} tegn per sekund`);
  const familier = new Map<string, number>();
  const blokker = blandet.split("\n").filter(Boolean);
  for (const b of blokker) reglenePaaBlokk(b, (regel, ms) => familier.set(regel.typer[0], (familier.get(regel.typer[0]) ?? 0) + ms));
  console.log(`reglene per type på det blandede: ${[...familier].sort((a, b) => b[1] - a[1]).map(([t, v]) => `${t} ${Math.round(v)} ms`).join(", ")}`);
}

const oppsett: [string, (n: number) => string, number][] = [
  ["korte linjer", (n) => Array.from({ length: n }, (_, i) => `Linje ${i}: Kari ringte.`).join("\n"), 20_000],
  ["versaler", (n) => Array.from({ length: n }, (_, i) => `KARI NORDMANN BOR I STORGATA ${i}`).join("\n"), 20_000],
  ["lang linje uten punktum", (n) => "kari og ola nordmann bor i storgata 5 og ringer ".repeat(n), 20_000],
  ["tabellrader", (n) => "Etternavn\tFornavn\tTelefon\n" + Array.from({ length: n }, (_, i) => `Hansen\tKari\t9${String(i).padStart(7, "0")}`).join("\n"), 20_000],
  ["hodeblokker", (n) => Array.from({ length: n }, (_, i) => `Fra: Ola Hansen <ola${i}@eksempel.no>\nTil: Kari Berg <kari@eksempel.no>\nEmne: Møte\n\nHei Kari,\nMvh\nOla\n`).join("\n"), 5_000],
];
for (const [navn, lag, n] of oppsett) {
  const tider = [n, 2 * n].map((k) => {
    const t = lag(k);
    const fra = performance.now();
    finnFunn(t, navn);
    return performance.now() - fra;
  });
  console.log(`${navn}: n ${Math.round(tider[0])} ms, 2n ${Math.round(tider[1])} ms, forhold ${(tider[1] / tider[0]).toFixed(2)}`);
}

reglenePaaHovedteksten(tekst);

// Each pass's time on the main text; its findings count in the digest too.
iSammendrag(passenePaaHovedteksten(tekst, 15, "pass"), sammendrag);
console.log(`sammendrag av alle funn: ${sammendrag.digest("hex").slice(0, 16)}`);
