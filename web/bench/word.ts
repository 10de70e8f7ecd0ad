// Benchmark of a long Word document: 200 pages written by LibreOffice from a
// flat ODF text (paragraphs with names and numbers, a table per page, tracked
// insertions and deletions by two authors), read with lesDocx and rewritten
// with rewriteDocx, then deep-cleaned, with a finder of 1,000 planted values.
// Targets on one core: read and rewrite under 2 s, the deep clean under 2 s
// more. Prints the times and the peak memory. Not part of the test run:
// `npx tsx --import ./scripts/node-pdfjs.mjs bench/word.ts [pages]` from web/.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { lesDocx, rewriteDocx } from "../src/documents/word";
import { dypvask } from "../src/revisjon/dypvask";
import { måltid, planteFinner } from "./kontorfinner";

const sider = Number(process.argv[2] ?? 200);
const mappe = mkdtempSync(join(tmpdir(), "bench-word-"));
let bytes: Uint8Array;
let verdier: string[];
try {
  verdier = JSON.parse(execFileSync("/usr/bin/python3", ["-c", `
import sys, json
sider, mappe = int(sys.argv[1]), sys.argv[2]
fornavn = "Kari Ola Per Lise Hans Anne Nils Ingrid Lars Sigrid Bjørn Marit Jon Hilde Knut Liv Geir Turid Espen Randi".split()
etternavn = "Nordmann Hansen Olsen Berg Bakke Haugen Johansen Solberg Eriksen Lunde Strand Moen Aas Dahl Lie Holm Jensen Larsen Hagen Ruud".split()
navn = lambda i: f"{fornavn[i % 20]} {etternavn[(i // 20) % 20]}" + (f" {i // 400}" if i >= 400 else "")
fnr = lambda i: f"{(i % 28) + 1:02d}{(i % 12) + 1:02d}{50 + i % 50:02d}{i % 100000:05d}"
verdier, deler, n = [], [], 0
for s in range(sider):
    for a in range(14):
        i = n; n += 1
        if a == 3:
            deler.append(f'<text:p>Tillegg: <text:change-start text:change-id="i{s}"/>{navn(i)} ringte om saken.<text:change-end text:change-id="i{s}"/> '
                         f'Fjernet: <text:change text:change-id="d{s}"/>slutt.</text:p>')
        else:
            deler.append(f"<text:p>Vi viser til møtet med {navn(i)} (fødselsnummer {fnr(i)}) om oppfølgingen av saken, og ber om svar innen fristen. "
                         f"Saksbehandler har notert at {navn(i + 1)} deltok, og at telefonnummeret {40000000 + i * 7} er oppgitt.</text:p>")
        if i < 1000: verdier += [navn(i), fnr(i)]
    rader = "".join(f"<table:table-row><table:table-cell><text:p>{navn(n + r)}</text:p></table:table-cell><table:table-cell><text:p>{fnr(n + r)}</text:p></table:table-cell></table:table-row>" for r in range(4))
    deler.append(f'<table:table table:name="T{s}"><table:table-column table:number-columns-repeated="2"/>{rader}</table:table>')
    deler.append('<text:p text:style-name="Skift"/>')
endringer = "".join(f'<text:changed-region text:id="i{s}"><text:insertion><office:change-info><dc:creator>Kari Saksbehandler</dc:creator><dc:date>2024-01-02T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>'
                    f'<text:changed-region text:id="d{s}"><text:deletion><office:change-info><dc:creator>Per Leder</dc:creator><dc:date>2024-01-03T10:00:00</dc:date></office:change-info><text:p>{navn(s + 7)}</text:p></text:deletion></text:changed-region>' for s in range(sider))
ns = " ".join(f'xmlns:{k}="urn:oasis:names:tc:opendocument:xmlns:{v}"' for k, v in {"office": "office:1.0", "style": "style:1.0", "text": "text:1.0", "table": "table:1.0", "fo": "xsl-fo-compatible:1.0"}.items())
open(f"{mappe}/lang.fodt", "w", encoding="utf-8").write(f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document {ns} xmlns:dc="http://purl.org/dc/elements/1.1/" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles><style:style style:name="Skift" style:family="paragraph"><style:paragraph-properties fo:break-after="page"/></style:style></office:automatic-styles>
<office:body><office:text><text:tracked-changes>{endringer}</text:tracked-changes>{"".join(deler)}</office:text></office:body></office:document>''')
print(json.dumps(verdier[:1000]))
`, String(sider), mappe]).toString());
  execFileSync("soffice", [`-env:UserInstallation=file://${mappe}/profil`, "--headless", "--convert-to", "docx:MS Word 2007 XML", "--outdir", mappe, join(mappe, "lang.fodt")], { stdio: "ignore" });
  bytes = new Uint8Array(readFileSync(join(mappe, "lang.docx")));
} finally {
  rmSync(mappe, { recursive: true, force: true });
}
const xml = await (await JSZip.loadAsync(bytes)).file("word/document.xml")!.async("string");
const finn = planteFinner(verdier);

const omskrevet = await måltid(async () => {
  const lest = await lesDocx(bytes);
  return { lest, kopi: await rewriteDocx(bytes, (t) => finn(t)) };
});
const vasket = await måltid(() => dypvask(omskrevet.svar.kopi, finn));
console.log(`${sider} sider, ${(xml.length / 1e6).toFixed(2)} M tegn XML i word/document.xml, ${omskrevet.svar.lest.text.length} tegn tekst, ${verdier.length} verdier i finneren`);
console.log(`lesDocx + rewriteDocx: ${omskrevet.sekunder.toFixed(2)} s (mål: under 2 s), topp ${omskrevet.toppMiB.toFixed(0)} MiB`);
console.log(`dypvask: ${vasket.sekunder.toFixed(2)} s (mål: under 2 s til), topp ${vasket.toppMiB.toFixed(0)} MiB, ${vasket.svar.notater.length} notater`);
