// @integrasjon: starts LibreOffice
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { docx, dokument, kontorfil, planteFinner, python, PYTHON_PAKKETEKST, PYTHON_WORDLESNINGER } from "./testhjelp";
import { docxLesninger, leggTilKodelisteDocx, lesDocx, rensEgenskaper, rewriteDocx } from "./word";

const PLANTET = ["Ola Nordmann", "Kari Nordmann", "Kari Hansen", "Per Hansen", "01017012345", "17054512345", "Storgata 5", "Lise Berg", "Hans Olsen", "Per Leder", "Anne Olsen", "98765432", "Lillevegen 7", "Kari Saksbehandler", "912 34 567"];

function libreofficeTekst(bytes: Uint8Array, ext: string): string {
  const mappe = mkdtempSync(join(tmpdir(), "vuzuv-lo-"));
  try {
    writeFileSync(join(mappe, `kopi.${ext}`), bytes);
    execFileSync("soffice", [`-env:UserInstallation=file://${mappe}/profil`, "--headless", "--convert-to", "txt:Text", "--outdir", mappe, join(mappe, `kopi.${ext}`)], { stdio: "ignore", timeout: tidsgrense(280000) });
    return readFileSync(join(mappe, "kopi.txt"), "utf8");
  } finally {
    rmSync(mappe, { recursive: true, force: true });
  }
}

describe("Word rewriting", () => {
  it.each(["python-docx.docx", "libreoffice-endringer.docx"])("%s: no planted value in any reading, part or attribute; LibreOffice still reads it", async (fil) => {
    const notater: string[] = [];
    const kopi = await rewriteDocx(kontorfil(fil), planteFinner(PLANTET), notater, () => "[PERSON 9]");
    const alt = python(PYTHON_PAKKETEKST, kopi) + python(PYTHON_WORDLESNINGER, kopi);
    for (const v of PLANTET) expect(alt, v).not.toContain(v);
    expect(alt).toContain("[PERSON 1]");
    expect(notater).toEqual([]);
    const lo = libreofficeTekst(kopi, "docx");
    expect(lo).toContain("[PERSON 1]");
    expect(lo).toContain("Søker:");
  }, tidsgrense(600000));

  it.each([
    {
      navn: "split runs keep their formatting; the code lands in the first run",
      kropp: '<w:p><w:r><w:t>Ola</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve"> Nordmann</w:t></w:r></w:p>',
      ut: '<w:p><w:r><w:t>[PERSON 1]</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve"></w:t></w:r></w:p>',
    },
    {
      navn: "a deleted and an inserted name both get codes",
      kropp: '<w:p><w:del w:author="A"><w:r><w:delText>Kari Hansen</w:delText></w:r></w:del><w:ins w:author="B"><w:r><w:t>Ola Nordmann</w:t></w:r></w:ins></w:p>',
      ut: '<w:p><w:del w:author="A"><w:r><w:delText>[PERSON 1]</w:delText></w:r></w:del><w:ins w:author="B"><w:r><w:t>[PERSON 1]</w:t></w:r></w:ins></w:p>',
    },
    {
      navn: "a code over deleted and shared text goes into the shared piece",
      kropp: '<w:p><w:del w:author="A"><w:r><w:delText>Ola </w:delText></w:r></w:del><w:r><w:t>Nordmann bor her</w:t></w:r></w:p>',
      ut: '<w:p><w:del w:author="A"><w:r><w:delText></w:delText></w:r></w:del><w:r><w:t>[PERSON 1] bor her</w:t></w:r></w:p>',
      verdier: ["Ola Nordmann"],
    },
    {
      navn: "a no-break hyphen inside a number is removed with it",
      kropp: "<w:p><w:r><w:t>Tlf 22</w:t><w:noBreakHyphen/><w:t>33 ferdig</w:t></w:r></w:p>",
      ut: '<w:p><w:r><w:t>Tlf [PERSON 1]</w:t><w:t xml:space="preserve"> ferdig</w:t></w:r></w:p>',
      verdier: ["22-33"],
    },
    {
      navn: "a value that only appears across table cells",
      kropp: "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Ola</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Nordmann</w:t></w:r></w:p></w:tc></w:tr></w:tbl>",
      ut: '<w:tbl><w:tr><w:tc><w:p><w:r><w:t>[PERSON 1]</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t></w:t></w:r></w:p></w:tc></w:tr></w:tbl>',
      verdier: ["Ola\nNordmann"],
    },
  ])("$navn", async ({ kropp, ut, verdier }) => {
    const kopi = await rewriteDocx(await docx({ "word/document.xml": dokument(kropp) }), planteFinner(verdier ?? ["Ola Nordmann", "Kari Hansen"]));
    const xml = await (await JSZip.loadAsync(kopi)).file("word/document.xml")!.async("string");
    expect(xml).toBe(dokument(ut));
  });

  it("rewrites a header with its own prefix, notes parts without a declaration and text outside paragraphs", async () => {
    const notater: string[] = [];
    const kopi = await rewriteDocx(
      await docx({
        "word/header1.xml": '<x:hdr xmlns:x="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><x:p><x:r><x:t>Ola Nordmann</x:t></x:r></x:p><x:t>Kari Hansen</x:t></x:hdr>',
        "word/glossary/x.xml": "<q:doc><q:p><q:t>Ola Nordmann</q:t></q:p></q:doc>",
        // A chart's own paragraphs are DrawingML, which the deep clean takes: no note.
        "word/charts/chart1.xml": '<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><c:title><c:tx><c:rich><a:p><a:r><a:t>Fravær</a:t></a:r></a:p></c:rich></c:tx></c:title></c:chartSpace>',
      }),
      planteFinner(["Ola Nordmann"]),
      notater,
    );
    const z = await JSZip.loadAsync(kopi);
    expect(await z.file("word/header1.xml")!.async("string")).toContain('<x:t>[PERSON 1]</x:t>');
    expect(notater).toEqual([
      "word/header1.xml: 1 tekstelement(er) utenfor avsnitt er ikke byttet avsnittsvis",
      "word/glossary/x.xml: Word-avsnitt uten navneromserklæring; teksten er ikke byttet avsnittsvis",
    ]);
  });

  it("cleans properties: names replaced, texts coded, dates kept", () => {
    const xml =
      '<cp:coreProperties xmlns:cp="c" xmlns:dc="d"><dc:creator>Kari Nordmann</dc:creator><cp:lastModifiedBy>Per</cp:lastModifiedBy><dc:title>Vedtak for Ola Nordmann</dc:title><dcterms:created>2024-01-01T00:00:00Z</dcterms:created><vt:lpwstr>Ola Nordmann</vt:lpwstr></cp:coreProperties>';
    expect(rensEgenskaper(xml, planteFinner(["Ola Nordmann"]), (e, v) => `${e}=${v.length}`)).toBe(
      '<cp:coreProperties xmlns:cp="c" xmlns:dc="d"><dc:creator>dc:creator=13</dc:creator><cp:lastModifiedBy>cp:lastModifiedBy=3</cp:lastModifiedBy><dc:title>Vedtak for [PERSON 1]</dc:title><dcterms:created>2024-01-01T00:00:00Z</dcterms:created><vt:lpwstr>[PERSON 1]</vt:lpwstr></cp:coreProperties>',
    );
    expect(rensEgenskaper("<dc:creator>Kari</dc:creator>", planteFinner([]))).toBe("<dc:creator></dc:creator>");
  });

  it("gives later readings only for layered changes", () => {
    expect(docxLesninger(dokument('<w:p><w:ins w:author="A"><w:r><w:t>Ola</w:t></w:r></w:ins></w:p>'))).toEqual([]);
    const lagdelt = dokument('<w:p><w:ins w:author="A"><w:r><w:t>Ola</w:t></w:r><w:del w:author="B"><w:r><w:delText> Nordmann</w:delText></w:r></w:del></w:ins></w:p>');
    expect(docxLesninger(lagdelt).map((t) => t.trim())).toEqual(["", "Ola Nordmann"]);
  });

  it("puts the code list before the final section properties, and the copy still reads", async () => {
    const kopi = await leggTilKodelisteDocx(kontorfil("libreoffice-endringer.docx"), {
      tittel: "Kodeliste fra Vuzuv",
      innledning: "Kodene i teksten & hva de står for.",
      kolonner: ["I teksten", "Full kode"],
      rader: [["[P1]", "[PERSON_ABCD]"]],
    });
    const xml = await (await JSZip.loadAsync(kopi)).file("word/document.xml")!.async("string");
    expect(xml.indexOf("Kodeliste fra Vuzuv")).toBeLessThan(xml.lastIndexOf("<w:sectPr"));
    expect(xml).toMatch(/<w:sectPr>[\s\S]*<\/w:sectPr><\/w:body>/);
    const u = await lesDocx(kopi);
    expect(u.text).toContain("Kodeliste fra Vuzuv\nKodene i teksten & hva de står for.\nI teksten\nFull kode\n[P1]\n[PERSON_ABCD]");
    expect(python(PYTHON_PAKKETEKST, kopi)).toContain("[PERSON_ABCD]");
    expect(await leggTilKodelisteDocx(await docx({ "word/other.xml": "<x/>" }), { tittel: "", innledning: "", kolonner: ["", ""], rader: [] })).toBeInstanceOf(Uint8Array);
  });
});
