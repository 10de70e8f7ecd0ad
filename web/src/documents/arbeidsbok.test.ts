import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import {
  arkreferanser,
  datoTekst,
  eksterneTallkandidater,
  erDatoformat,
  extractWorkbook,
  formatTekst,
  formelliteraler,
  isoDatoKandidater,
  regnearkNavnerom,
  tallformater,
  tallkandidater,
} from "./arbeidsbok";
import { extractPptx, pptxDelRekkefølge } from "./presentasjon";
import { hentTekst, lesefeilTekst, type Tekstuttrekk } from "./tekstuttrekk";
import { kontorfil } from "./testhjelp";

const blokker = (u: Tekstuttrekk) => (u.blocks ?? []).map((b) => u.text.slice(b.start, b.end));

describe("number forms", () => {
  it.each([
    { verdi: "1017012345", format: undefined, har: ["1017012345", "01017012345"] },
    { verdi: "45000", format: "d. mmmm yyyy", har: ["15.03.2023", "15. mars 2023", "15.3.2023", "15.03.23", "2023-03-15", "15/03/2023"] },
    { verdi: "45000", format: "dd.mm.yyyy", først: "15.03.2023" },
    { verdi: "45000", format: "0.00", har: ["45000.00", "45000"] },
    { verdi: "Ola", format: undefined, har: ["Ola"] },
    { verdi: "", format: undefined, lik: [] },
    { verdi: "3000000", format: "yyyy", har: ["3000000"] },
  ])("$verdi with $format", ({ verdi, format, har, først, lik }) => {
    const k = tallkandidater(verdi, format);
    if (har) expect(k).toEqual(expect.arrayContaining(har));
    if (først) expect(k[0]).toBe(først);
    if (lik) expect(k).toEqual(lik);
    expect(new Set(k).size).toBe(k.length);
  });

  it("reads date formats, their texts, other workbooks' numbers and ISO dates", () => {
    expect([erDatoformat("d. mmmm yyyy"), erDatoformat("0.00"), erDatoformat('"dag" 0'), erDatoformat("[Red]dd/mm"), erDatoformat("General")]).toEqual([
      true,
      false,
      false,
      true,
      false,
    ]);
    expect(datoTekst("d. mmm yy", { d: 5, m: 1, y: 2024 })).toBe("5. jan 24");
    expect(datoTekst("dddd", { d: 5, m: 1, y: 2024 })).toBeUndefined();
    expect(eksterneTallkandidater("45000")).toEqual(expect.arrayContaining(["45000", "15.03.2023", "16.03.2027"]));
    expect(isoDatoKandidater("2023-03-15T10:00")).toEqual(expect.arrayContaining(["2023-03-15T10:00", "15.03.2023", "15. mars 2023"]));
    expect(tallformater('<styleSheet><numFmts><numFmt numFmtId="164" formatCode="&quot;Kunde &quot;0"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/><xf numFmtId="30"/></cellXfs></styleSheet>')).toEqual([
      "General",
      '"Kunde "0',
      "m/d/yy",
      "dd.mm.yyyy",
    ]);
  });

  it.each([
    { formel: '"Kontakt: "&A2', literaler: "Kontakt:", ark: [] },
    { formel: 'CONCATENATE("Ola ";"Nordmann")', literaler: "Ola Nordmann", ark: [] },
    { formel: "'Ola Nordmann'!A2+Oversikt!B3", literaler: "", ark: ["Ola Nordmann", "Oversikt"] },
    { formel: "[1]Kari!A1&\"x!\"", literaler: "x!", ark: ["Kari"] },
    { formel: "'Per''s liste'!A1", literaler: "", ark: ["Per's liste"] },
  ])("formula $formel", ({ formel, literaler, ark }) => {
    expect(formelliteraler(formel)).toBe(literaler);
    expect(arkreferanser(formel)).toEqual(ark);
  });

  it("takes the literal text of number formats", () => {
    expect(formatTekst('"Kunde Ola "0;[Red]\\K\\a\\r\\i 0')).toBe("Kunde Ola Kari");
    expect(formatTekst("[$Kari Nordmann-414] #,##0")).toBe("Kari Nordmann");
    expect(formatTekst("#,##0_);(#,##0)")).toBe("");
  });

  it.each([
    { navn: "every element prefixed", inn: '<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:c r="A1"/></x:worksheet>', ut: '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="A1"/></worksheet>' },
    { navn: "a prefixed attribute", inn: '<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:c x:r="A1"/></x:worksheet>', ut: undefined },
    { navn: "no prefix", inn: '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>', ut: undefined },
  ])("namespace normalisation: $navn", ({ inn, ut }) => {
    expect(regnearkNavnerom(inn)).toBe(ut ?? inn);
  });
});

describe("workbook and presentation reading", () => {
  it.each(["openpyxl.xlsx", "libreoffice.xlsx", "libreoffice.xls"])("%s: cells, number forms, formulas, comments, header, properties", async (fil) => {
    const ext = fil.split(".").pop()!;
    const u = await hentTekst({ ext }, kontorfil(fil));
    expect(u.text.startsWith("# Ola Nordmann\nNavn, Fødselsnummer, Dato\nKari Nordmann, 1017012345, 15.03.2023, ")).toBe(true);
    const tekster = blokker(u);
    for (const t of ["Kari Nordmann", "Kontakt:", "Anne Olsen", "Ring Per Hansen", "Liste over Kari Nordmann", "Lise Berg"]) expect(tekster, t).toContain(t);
    if (ext !== "xls") expect(tekster).toContain("Saksbehandler Hans Olsen");
    const kari = u.blocks!.find((b) => u.text.slice(b.start, b.end) === "Kari Nordmann" && b.celle)!;
    expect(kari.celle).toEqual({ ark: 0, rad: 1, kol: 0 });
    expect(u.blocks!.find((b) => b.celle?.formel)?.celle).toEqual({ ark: 0, rad: 1, kol: 3, formel: true });
    expect(u.rader!.length).toBeGreaterThanOrEqual(2);
    expect(u.warning !== undefined).toBe(ext === "xls");
  });

  it("lists sheets that formulas name but the workbook lacks, and keeps empty columns' places", async () => {
    const z = new JSZip();
    z.file("[Content_Types].xml", '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>');
    z.file("_rels/.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>');
    z.file("xl/workbook.xml", '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>');
    z.file("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>');
    z.file("xl/worksheets/sheet1.xml", '<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row r="1"><x:c r="C1" t="inlineStr"><x:is><x:t>Ola</x:t></x:is></x:c><x:c r="D1"><x:f>\'[2]Kari Hansen\'!A1</x:f><x:v>3</x:v></x:c></x:row></x:sheetData></x:worksheet>');
    const u = await extractWorkbook(await z.generateAsync({ type: "uint8array" }));
    expect(u.text).toBe("# A\nOla, 3\n\nKari Hansen\n");
  });

  it("reads a LibreOffice presentation's slides, notes and layouts in natural order", async () => {
    const u = await extractPptx(kontorfil("libreoffice-presentasjon.pptx"));
    expect(u.text.split("\n").slice(0, 4)).toEqual(["Klient: Ola Nordmann", "Adresse: Storgata 5 0155 Oslo", "", "Notat: ring Per Hansen på 91234567"]);
    expect(u.rader![0].map((s) => u.text.slice(s.start, s.end))).toEqual(["Klient: Ola Nordmann", "Adresse: Storgata 5 0155 Oslo"]);
    const hele = await hentTekst({ ext: "pptx" }, kontorfil("libreoffice-presentasjon.pptx"));
    expect(blokker(hele)).toContain("Møte med Kari Nordmann");
    expect(pptxDelRekkefølge(["ppt/slideLayouts/slideLayout10.xml", "ppt/slides/slide2.xml", "ppt/slideLayouts/slideLayout9.xml", "ppt/presentation.xml", "ppt/notesSlides/notesSlide1.xml", "ppt/slides/slide10.xml"])).toEqual([
      "ppt/slides/slide2.xml",
      "ppt/slides/slide10.xml",
      "ppt/notesSlides/notesSlide1.xml",
      "ppt/slideLayouts/slideLayout9.xml",
      "ppt/slideLayouts/slideLayout10.xml",
      "ppt/presentation.xml",
    ]);
  });

  it("refuses a workbook whose sheet inflates past the limit", async () => {
    const bytes = kontorfil("bombe.xlsx");
    const feil = await hentTekst({ ext: "xlsx" }, bytes).catch((e) => e);
    expect(lesefeilTekst(bytes, "xlsx", feil)).toBe("for stor når den pakkes ut (over 128 MiB)");
    }, tidsgrense(60000));
});
