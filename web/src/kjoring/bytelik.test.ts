// @integrasjon: starts Python and LibreOffice
// Office files made by their real writers at test time come back from a
// pseudonym copy byte for byte: a Word file by python-docx (its template has
// a first-page thumbnail), a workbook by openpyxl, and both written again by
// LibreOffice (entries with data descriptors). The copy leaves the thumbnail out and does not
// carry its bytes; restore gives it back sealed in the copy with the key.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import type { Funn } from "../detect/funn";
import { brukNodeLerret } from "../documents/testhjelp";
import { tilBase64 } from "../grunn/tekstkoding";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import { motorMedKart } from "./kodemotor";
import { brukFilvert, kjørKopier } from "./kopitesthjelp";
import type { Skannefil } from "./kopiskriver";
import { tilbakeforFil } from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 11 + 5) & 0xff));
const TEKST = "Vedtak for Kari Nordmann, fødselsnummer 01017012345. Kopi til Kari Nordmann og Ingrid Rønning.";

const LAG = `
import os, sys, docx, openpyxl
ut = sys.argv[1]
d = docx.Document()
d.core_properties.title = "Vedtak"
d.add_paragraph(${JSON.stringify(TEKST)})
p = d.add_paragraph("Kontakt ")
p.add_run("Kari").bold = True
p.add_run(" Nordmann på telefon.")
# python-docx's template carries a first-page thumbnail (docProps/thumbnail.jpeg) as Word writes one.
d.save(os.path.join(ut, "python-docx.docx"))
bok = openpyxl.Workbook()
a = bok.active
a.title = "Saker"
# openpyxl writes what is past ASCII as character references (&#248;): a value put back comes back in that form.
for rad in [("Navn", "Fødselsnummer"), ("Kari Nordmann", "01017012345"), ("Ingrid Rønning", "")]: a.append(rad)
bok.save(os.path.join(ut, "openpyxl.xlsx"))
`;

const filer: Skannefil[] = [];
let nokkel: Nokkelobjekt;
let skrevet: Map<string, Uint8Array>;
let angre: () => void;
let mappe: string;

function funnI(fil: Skannefil, verdi: string, type: Funn["type"], entityKey: string): Funn[] {
  const ut: Funn[] = [];
  for (let i = fil.text!.indexOf(verdi); i >= 0; i = fil.text!.indexOf(verdi, i + 1))
    ut.push({ id: `${fil.id}${i}`, fileId: fil.id, type, text: verdi, start: i, end: i + verdi.length, confidence: 1, source: "regel", accepted: true, entityKey });
  return ut;
}

const sha = (b: Uint8Array) => createHash("sha256").update(b).digest("hex");

beforeAll(async () => {
  brukNodeLerret();
  mappe = mkdtempSync(join(tmpdir(), "vuzuv-bytelik-"));
  execFileSync("/usr/bin/python3", ["-c", LAG, mappe]);
  for (const [fra, til] of [["python-docx.docx", "libreoffice.docx"], ["openpyxl.xlsx", "libreoffice.xlsx"]]) {
    const filter = til.endsWith(".docx") ? "docx:MS Word 2007 XML" : "xlsx:Calc MS Excel 2007 XML";
    execFileSync("soffice", [`-env:UserInstallation=file://${mappe}/profil`, "--headless", "--convert-to", filter, "--outdir", join(mappe, "lo"), join(mappe, fra)], { stdio: "ignore", timeout: tidsgrense(280000) });
    execFileSync("mv", [join(mappe, "lo", fra), join(mappe, til)]);
  }
  for (const navn of ["python-docx.docx", "openpyxl.xlsx", "libreoffice.docx", "libreoffice.xlsx"])
    filer.push({ id: navn, path: join(mappe, navn), relative: navn, name: navn, ext: navn.split(".").pop()!, text: TEKST });
  const funn = filer.flatMap((f) => [...funnI(f, "Kari Nordmann", "person", "person:kari nordmann"), ...funnI(f, "01017012345", "fnr", "fnr:01017012345"), ...funnI(f, "Ingrid Rønning", "person", "person:ingrid rønning")]);
  angre = brukFilvert();
  nokkel = await pseudonymnokler(NOKKEL);
  const pseudonymer = await tildelPseudonymkoder(funn, nokkel);
  const motor = { ...motorMedKart(filer, funn, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
  const kjørt = await kjørKopier({ kilde: mappe, filer, typer: ["person", "fnr"], bildeanalyser: {} }, motor, "full", { funn });
  expect(kjørt.r.nektet).toEqual([]);
  skrevet = kjørt.skrevet;
}, tidsgrense(300_000));
afterAll(() => angre?.());

const kopi = (navn: string) => {
  const b = [...skrevet].find(([sti]) => sti.endsWith(`/${navn}`))?.[1];
  if (!b) throw new Error(`ingen kopi av ${navn} blant ${[...skrevet.keys()].join(", ")}`);
  return b;
};

describe("an Office copy restored with its key", () => {
  it.each(["python-docx.docx", "openpyxl.xlsx", "libreoffice.docx", "libreoffice.xlsx"])("%s comes back byte for byte", async (navn) => {
    const original = new Uint8Array(readFileSync(join(mappe, navn)));
    const k = kopi(navn);
    const lest = execFileSync("/usr/bin/python3", ["-c", "import sys, zipfile, io\nz = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))\nsys.stdout.buffer.write(b''.join(z.read(n) for n in z.namelist()))"], { input: k }).toString();
    expect(lest).not.toMatch(/Kari Nordmann|Ingrid R(?:ø|&#248;)nning/);
    const r = await tilbakeforFil(navn.split(".").pop()!, k, [nokkel]);
    expect(r.ukjente).toEqual([]);
    expect(r.notater).toEqual([]);
    expect(sha(r.bytes!)).toBe(sha(original));
  }, tidsgrense(60_000));

  it("leaves the first page's thumbnail out of the copy, its bytes sealed, and gives it back with its type and relationship", async () => {
    const original = new Uint8Array(readFileSync(join(mappe, "python-docx.docx")));
    const bilde = await (await JSZip.loadAsync(original)).file("docProps/thumbnail.jpeg")!.async("uint8array");
    const k = kopi("python-docx.docx");
    const iKopien = await JSZip.loadAsync(k);
    expect(Object.keys(iKopien.files).filter((n) => /thumbnail/i.test(n))).toEqual([]);
    expect(await iKopien.file("_rels/.rels")!.async("string")).not.toContain("thumbnail");
    const utenKomprimering = execFileSync("/usr/bin/python3", ["-c", "import sys, zipfile, io\nz = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))\nsys.stdout.buffer.write(b''.join(z.read(n) for n in z.namelist()))"], { input: k });
    expect(Buffer.from(utenKomprimering).includes(Buffer.from(bilde.subarray(200, 264)))).toBe(false);
    const med = await tilbakeforFil("docx", k, [nokkel]);
    expect(await (await JSZip.loadAsync(med.bytes!)).file("docProps/thumbnail.jpeg")!.async("uint8array")).toEqual(bilde);
  }, tidsgrense(60_000));
});
