// Benchmark of reading and rewriting a workbook: 10,000 rows × 10 columns
// written by openpyxl (names, identity numbers typed as ten- and eleven-digit
// numbers, dates, phone numbers), with the copy writer's finder over 1,000 of
// its values. Targets on one core: extractWorkbook under 4 s, rewriteWorkbook
// under 6 s. Prints the times and the peak memory. Not part of the test run:
// `npx tsx bench/arbeidsbok.ts [rows]` from web/.
import { execFileSync } from "node:child_process";
import { extractWorkbook } from "../src/documents/arbeidsbok";
import { rewriteWorkbook } from "../src/documents/kontorskriving";
import { dypvask } from "../src/revisjon/dypvask";
import type { Funntypeid } from "../src/detect/funn";
import { kontorfinner, måltid, planteFinner } from "./kontorfinner";

const rader = Number(process.argv[2] ?? 10_000);
const ut = execFileSync("/usr/bin/python3", ["-c", `
import io, sys, json, base64, datetime, openpyxl
rader = int(sys.argv[1])
fornavn = "Kari Ola Per Lise Hans Anne Nils Ingrid Lars Sigrid Bjørn Marit Jon Hilde Knut Liv Geir Turid Espen Randi".split()
etternavn = "Nordmann Hansen Olsen Berg Bakke Haugen Johansen Solberg Eriksen Lunde Strand Moen Aas Dahl Lie Holm Jensen Larsen Hagen Ruud".split()
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet("Klienter")
ws.append(["Nr", "Navn", "Fødselsnummer", "Født", "Telefon", "E-post", "Adresse", "Beløp", "Dato", "Merknad"])
verdier = []
for i in range(rader):
    navn = f"{fornavn[i % 20]} {etternavn[(i // 20) % 20]} {i // 400 or ''}".strip()
    fnr = f"{(i % 28) + 1:02d}{(i % 12) + 1:02d}{50 + i % 50:02d}{i % 100000:05d}"
    tlf = 40000000 + i * 7
    født = datetime.date(1950 + i % 50, (i % 12) + 1, (i % 28) + 1)
    ws.append([i + 1, navn, int(fnr), født, tlf, f"p{i}@example.no", f"Storgata {i % 300}", i * 13.37, datetime.date(2024, 1, 1) + datetime.timedelta(days=i % 365), "Ingen"])
    if i % 30 == 0:
        verdier += [("person", navn), ("fnr", fnr), ("phone", str(tlf))]
    elif i % 100 == 1:
        verdier.append(("email", f"p{i}@example.no"))
s = io.BytesIO(); wb.save(s)
print(json.dumps({"bok": base64.b64encode(s.getvalue()).decode(), "verdier": verdier[:1000]}))
`, String(rader)], { maxBuffer: 1 << 30 });
const data = JSON.parse(ut.toString()) as { bok: string; verdier: [Funntypeid, string][] };
const bok = new Uint8Array(Buffer.from(data.bok, "base64"));
const finn = kontorfinner(data.verdier.map(([type, tekst]) => ({ type, tekst })));

const lest = await måltid(() => extractWorkbook(bok));
console.log(`${rader} rader × 10 kolonner (${(bok.length / 1024 / 1024).toFixed(1)} MB), ${data.verdier.length} verdier i finneren`);
console.log(`extractWorkbook: ${lest.sekunder.toFixed(2)} s (mål: under 4 s), ${lest.svar.text.length} tegn, topp ${lest.toppMiB.toFixed(0)} MiB`);
for (const [navn, finn] of [["plantede verdier", planteFinner(data.verdier.map(([, t]) => t))], ["kodemotoren", kontorfinner(data.verdier.map(([type, tekst]) => ({ type, tekst })))]] as const) {
  let kall = 0;
  let koder = 0;
  let iFinneren = 0;
  const skrevet = await måltid(() => rewriteWorkbook(bok, (t) => {
    const start = performance.now();
    const s = finn(t);
    iFinneren += performance.now() - start;
    kall++;
    koder += s.length;
    return s;
  }));
  console.log(`rewriteWorkbook med ${navn}: ${skrevet.sekunder.toFixed(2)} s (mål: under 6 s; ${kall} kall til finneren, ${(iFinneren / 1000).toFixed(2)} s i den), ${koder} koder, topp ${skrevet.toppMiB.toFixed(0)} MiB`);
  const vasket = await måltid(() => dypvask(skrevet.svar, finn));
  console.log(`dypvask av kopien med ${navn}: ${vasket.sekunder.toFixed(2)} s, topp ${vasket.toppMiB.toFixed(0)} MiB`);
}
