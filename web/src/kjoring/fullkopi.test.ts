// @isolert: replaces the file host (brukFilvert)
// Full pseudonym codes carry the sealed written form. A copy meets written
// forms the scan's findings do not hold (a name in capitals in another file, in
// a document's properties): each is sealed while the copy is made, so every
// code in the copy has its encrypted part and the copy restores as it was.
import JSZip from "jszip";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import { tilBase64 } from "../grunn/tekstkoding";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { fullMotor } from "./kodemotor";
import { brukFilvert, kjørKopier } from "./kopitesthjelp";
import type { Skannefil } from "./kopiskriver";
import { tilbakeforFil } from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 5 + 3) & 0xff));
const SØKNAD = "Søker: Kari Nordmann, fødselsnummer 01017012345.\n";
const LISTE = "Klienter\nKARI NORDMANN\nNORDMANN, KARI\n";
const BRØDTEKST = "Vedtak for Kari Nordmann";
const TITTEL = "KARI NORDMANN – vedtak";

async function wordfil(): Promise<Uint8Array> {
  const z = new JSZip();
  z.file("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/></Types>');
  z.file("_rels/.rels", '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/></Relationships>');
  z.file("word/document.xml", `<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t>${BRØDTEKST}</w:t></w:r></w:p></w:body></w:document>`);
  z.file("docProps/core.xml", `<?xml version="1.0" encoding="UTF-8"?><cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>${TITTEL}</dc:title></cp:coreProperties>`);
  return z.generateAsync({ type: "uint8array" });
}

const FULL = /\[[A-ZÆØÅ-]+_[0-9A-Z]+-[0-9A-Z]+\]/g;
const KODE = /\[[A-ZÆØÅ-]+_[0-9A-Z]+(?:-[0-9A-Z]+)?\]/g;

let mappe: string;
let nokkel: Nokkelobjekt;
let skrevet: Map<string, Uint8Array>;
let angre: () => void;

beforeAll(async () => {
  mappe = mkdtempSync(join(tmpdir(), "fullkopi-"));
  writeFileSync(join(mappe, "vedtak.docx"), await wordfil());
  const filer: Skannefil[] = [
    { id: "s", path: join(mappe, "soknad.txt"), relative: "soknad.txt", name: "soknad.txt", ext: "txt", text: SØKNAD },
    { id: "l", path: join(mappe, "liste.txt"), relative: "liste.txt", name: "liste.txt", ext: "txt", text: LISTE },
    // The scan read the body only; the title is met by the deep clean.
    { id: "v", path: join(mappe, "vedtak.docx"), relative: "vedtak.docx", name: "vedtak.docx", ext: "docx", text: BRØDTEKST },
  ];
  const funn: Funn[] = [
    ["s", "Kari Nordmann", "person", SØKNAD], ["s", "01017012345", "fnr", SØKNAD], ["v", "Kari Nordmann", "person", BRØDTEKST],
  ].map(([fileId, text, type, i]) => ({
    id: `${fileId}-${text}`, fileId, type: type as Funn["type"], text, start: i.indexOf(text), end: i.indexOf(text) + text.length,
    confidence: 1, source: "regel", accepted: true, entityKey: `${type}:${text.toLowerCase()}`,
  }));
  angre = brukFilvert();
  nokkel = await pseudonymnokler(NOKKEL);
  const motor = fullMotor(filer, funn, await tildelPseudonymkoder(funn, nokkel), nokkel);
  const kjørt = await kjørKopier({ kilde: mappe, filer, typer: ["person", "fnr"] }, motor, "full", { funn });
  expect(kjørt.r.nektet).toEqual([]);
  skrevet = kjørt.skrevet;
});
afterAll(() => {
  angre();
  rmSync(mappe, { recursive: true, force: true });
});

const kopi = (navn: string) => skrevet.get(`/srv/saker-klar/${navn}`)!;

describe("full codes for written forms the findings do not hold", () => {
  it.each([
    ["a name in capitals in a text where nothing was found", "liste.txt", async (b: Uint8Array) => new TextDecoder().decode(b), 3, LISTE],
    ["a name in capitals in a document's title", "vedtak.docx", async (b: Uint8Array) => (await JSZip.loadAsync(b)).file("docProps/core.xml")!.async("string"), 1, TITTEL],
  ] as const)("%s: every code has its encrypted part and the copy restores", async (_hva, navn, les, antall, original) => {
    const tekst = await les(kopi(navn));
    expect(tekst.match(KODE)).toEqual(tekst.match(FULL));
    expect(tekst.match(FULL)).toHaveLength(antall);
    const r = await tilbakeforFil(navn.endsWith(".txt") ? "txt" : "docx", kopi(navn), [nokkel]);
    expect(await les(r.bytes!)).toContain(original);
    expect(r.ukjente).toEqual([]);
  });
});
