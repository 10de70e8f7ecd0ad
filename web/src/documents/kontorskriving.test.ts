// @integrasjon: starts LibreOffice, pdftotext
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { byttFormel, leggTilKodelistePptx, leggTilKodelisteXlsx, mediefiler, rewriteLegacyWorkbook, rewritePptx, rewriteWorkbook, skrivMedier } from "./kontorskriving";
import { kontorfil, planteFinner, python, PYTHON_PAKKETEKST } from "./testhjelp";

// Sheet names ("Ola Nordmann") are renamed with their references by the deep clean, not here.
const PLANTET = ["Kari Nordmann", "01017012345", "15.03.2023", "Per Hansen", "Lise Berg", "Hans Olsen", "Anne Olsen", "Storgata 5", "91234567"];

const OPENPYXL = `
import sys, io, openpyxl
bok = openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read()))
for ark in bok.worksheets:
    for rad in ark.iter_rows():
        for c in rad:
            if c.value is not None: print(ark.title, c.coordinate, c.data_type, repr(c.value))
            if c.comment: print('kommentar', c.comment.text, c.comment.author)
`;

describe("workbook and presentation rewriting", () => {
  it.each([
    ["openpyxl.xlsx", rewriteWorkbook],
    ["libreoffice.xlsx", rewriteWorkbook],
    ["libreoffice.xls", rewriteLegacyWorkbook],
  ] as const)("%s: no planted value in a cell, shared string, formula or number form; formulas kept", async (fil, skriv) => {
    const kopi = await skriv(kontorfil(fil), planteFinner(PLANTET));
    const celler = python(OPENPYXL, kopi);
    const alt = celler + python(PYTHON_PAKKETEKST, kopi);
    for (const v of [...PLANTET, "1017012345"]) expect(alt, v).not.toContain(v);
    // The identity number typed as a number, and the date, are coded through their shown forms.
    expect(celler).toMatch(/B2 s '\[PERSON 1\]'/);
    expect(celler).toMatch(/C2 s '\[PERSON 1\]'/);
    expect(celler).toContain("D2 f '=\"Kontakt: \"&A2'");
  }, tidsgrense(60000));

  it("keeps a date that holds nothing planted a date", async () => {
    const kopi = await rewriteWorkbook(kontorfil("openpyxl.xlsx"), planteFinner(["Kari Nordmann"]));
    expect(python(OPENPYXL, kopi)).toMatch(/C2 d datetime\.datetime\(2023, 3, 15/);
  });

  it.each([
    { formel: '"Kontakt: Kari Nordmann, tlf "&A2', ut: '"Kontakt: [PERSON 1], tlf "&A2' },
    { formel: '"Kari "&"Nordmann"', ut: '"[PERSON 1]"&""' },
    { formel: "SUM(A1:A3)", ut: "SUM(A1:A3)" },
    { formel: '"Sa ""Kari Nordmann"""', ut: '"Sa ""[PERSON 1]"""' },
  ])("formula $formel", ({ formel, ut }) => {
    expect(byttFormel(formel, planteFinner(["Kari Nordmann"]))).toBe(ut);
  });

  it("rewrites a LibreOffice presentation: a word split over runs, breaks, notes, properties", async () => {
    const notater: string[] = [];
    const kopi = await rewritePptx(kontorfil("libreoffice-presentasjon.pptx"), planteFinner(["Ola Nordmann", "Storgata 5 0155 Oslo", "Per Hansen", "Kari Nordmann"]), notater);
    const alt = python(PYTHON_PAKKETEKST, kopi);
    for (const v of ["Ola", "Nordmann", "Storgata", "Per Hansen", "Kari Nordmann"]) expect(alt, v).not.toContain(v);
    expect(notater).toEqual([]);
    const slide = await (await JSZip.loadAsync(kopi)).file("ppt/slides/slide1.xml")!.async("string");
    expect(slide).toContain("<a:br");
  });

  it("adds the code list as a sheet after Kodeliste and Kodeliste 2, readable by openpyxl", async () => {
    const liste = { tittel: "Kodeliste fra Vuzuv", innledning: "Kodene", kolonner: ["I teksten", "Full kode"] as const, rader: [["[P1]", "[PERSON_ABCD]"] as const] };
    let bok = kontorfil("libreoffice.xlsx");
    for (let i = 0; i < 3; i++) bok = await leggTilKodelisteXlsx(bok, liste);
    const ut = python(OPENPYXL, bok);
    expect(ut).toContain("Kodeliste 3 B5 s '[PERSON_ABCD]'");
    expect(ut).toContain("Kodeliste 2 A1 s 'Kodeliste fra Vuzuv'");
    expect(ut).toContain("Ola Nordmann A2 s 'Kari Nordmann'");
  });
});

describe("code list slide and media parts", () => {
  it("adds the code list as a last slide that LibreOffice shows", async () => {
    const { execFileSync } = await import("node:child_process");
    const { mkdtempSync, readFileSync, rmSync, writeFileSync } = await import("node:fs");
    const { tmpdir } = await import("node:os");
    const { join } = await import("node:path");
    const liste = { tittel: "Kodeliste fra Vuzuv", innledning: "Kodene i teksten.", kolonner: ["I teksten", "Full kode"] as const, rader: [["[P1]", "[PERSON_ABCD-EFGH]"]] as [string, string][] };
    const kopi = await leggTilKodelistePptx(kontorfil("libreoffice-presentasjon.pptx"), liste);
    const z = await JSZip.loadAsync(kopi);
    const pres = await z.file("ppt/presentation.xml")!.async("string");
    expect(pres.match(/<p:sldId /g)).toHaveLength(2);
    const mappe = mkdtempSync(join(tmpdir(), "vuzuv-lo-"));
    try {
      writeFileSync(join(mappe, "kopi.pptx"), kopi);
      execFileSync("soffice", [`-env:UserInstallation=file://${mappe}/profil`, "--headless", "--convert-to", "pdf", "--outdir", mappe, join(mappe, "kopi.pptx")], { stdio: "ignore", timeout: tidsgrense(280000) });
      const tekst = execFileSync("pdftotext", [join(mappe, "kopi.pdf"), "-"]).toString();
      expect(tekst).toContain("Kodeliste fra Vuzuv");
      expect(tekst).toContain("[PERSON_ABCD-EFGH]");
      expect(tekst).toContain("Klient:");
      void readFileSync;
    } finally {
      rmSync(mappe, { recursive: true, force: true });
    }
    expect(await leggTilKodelistePptx(kontorfil("openpyxl.xlsx"), liste)).toEqual(kontorfil("openpyxl.xlsx"));
  }, tidsgrense(300000));

  it("lists media parts and converts one, retargeting only the relationships that resolve to it", async () => {
    const z = new JSZip();
    z.file("[Content_Types].xml", '<Types xmlns="t"><Default Extension="gif" ContentType="image/gif"/></Types>');
    z.file("word/document.xml", "<w:document/>");
    z.file("word/_rels/document.xml.rels", '<Relationships xmlns="r"><Relationship Id="rId1" Target="media/bilde.gif"/><Relationship Id="rId2" Target="andre/bilde.gif"/></Relationships>');
    z.file("word/media/bilde.gif", "GIF89a");
    z.file("word/media/foto.jpeg", "x");
    const b = await z.generateAsync({ type: "uint8array" });
    expect(await mediefiler(b)).toEqual([
      { navn: "word/media/bilde.gif", format: "image/png", nyttNavn: "word/media/bilde.png" },
      { navn: "word/media/foto.jpeg", format: "image/jpeg" },
    ]);
    const ut = await JSZip.loadAsync(await skrivMedier(b, (del) => (del.nyttNavn ? new Uint8Array([1]) : undefined)));
    expect(Object.keys(ut.files).filter((n) => n.includes("media/") && !ut.files[n].dir).sort()).toEqual(["word/media/bilde.png", "word/media/foto.jpeg"]);
    const rels = await ut.file("word/_rels/document.xml.rels")!.async("string");
    expect(rels).toContain('Id="rId1" Target="media/bilde.png"');
    expect(rels).toContain('Target="andre/bilde.gif"');
    expect(await ut.file("[Content_Types].xml")!.async("string")).toContain('<Default Extension="png" ContentType="image/png"/>');
    expect(await skrivMedier(b, () => undefined)).toBe(b);
  });
});
