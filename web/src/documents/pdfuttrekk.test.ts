import { beginText, endText, PDFDocument, PDFName, setTextRenderingMode, StandardFonts, TextRenderingMode } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { erMaskinlestPdf, pdfUttrekk, siderUtenTegnkart } from "./pdfuttrekk";

const PNG = Uint8Array.from(
  atob("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="),
  (c) => c.charCodeAt(0),
);

type Side = "bilde" | "halvt bilde" | "tekst" | "usynlig tekst" | "skjema med bilde";

async function pdf(...sider: Side[]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const bilde = await doc.embedPng(PNG);
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const art of sider) {
    const side = doc.addPage([600, 800]);
    if (art === "bilde") side.drawImage(bilde, { x: 0, y: 0, width: 600, height: 800 });
    if (art === "halvt bilde") side.drawImage(bilde, { x: 0, y: 0, width: 600, height: 400 });
    if (art === "tekst" || art === "usynlig tekst") side.drawText("Ola Nordmann", { x: 50, y: 700, font, size: 12 });
    if (art === "usynlig tekst") side.pushOperators(beginText(), setTextRenderingMode(TextRenderingMode.Invisible), endText());
    if (art === "skjema med bilde") {
      // A full-page image inside a form XObject, drawn at the page's size.
      const kilde = await PDFDocument.create();
      const ks = kilde.addPage([300, 400]);
      ks.drawImage(await kilde.embedPng(PNG), { x: 0, y: 0, width: 300, height: 400 });
      const [innebygd] = await doc.embedPdf(await kilde.save());
      side.drawPage(innebygd, { x: 0, y: 0, width: 600, height: 800 });
    }
  }
  return doc.save();
}

describe("erMaskinlestPdf", () => {
  it.each<[string, Side[], boolean]>([
    ["every page one full-page image", ["bilde", "bilde"], true],
    ["an invisible text layer", ["tekst", "usynlig tekst"], true],
    ["a full-page image inside a form", ["skjema med bilde"], true],
    ["one page of plain text", ["bilde", "tekst"], false],
    ["an image over half the page", ["halvt bilde"], false],
  ])("%s", async (_navn, sider, svar) => {
    expect(await erMaskinlestPdf(await pdf(...sider))).toBe(svar);
  });

  it("counts what cannot be opened as machine-read, and no pages as not", async () => {
    expect(await erMaskinlestPdf(new TextEncoder().encode("ikke en pdf"))).toBe(true);
    expect(await erMaskinlestPdf(await (await PDFDocument.create()).save())).toBe(false);
  });
});

describe("pdfUttrekk", () => {
  const linjer = (text: string) => ({ text, blocks: [{ start: 0, end: text.length }] });
  const advarsel = "Lite eller ingen tekst i PDF-en. Skannede sider krever OCR i en senere versjon.";

  it("treats under 20 characters as a scan, keeping what text there is", async () => {
    const bytes = await pdf("tekst");
    expect(await pdfUttrekk(linjer("  1234567890123456789 \n"), bytes)).toEqual({ ...linjer("  1234567890123456789 \n"), warning: advarsel });
    expect(await pdfUttrekk(linjer(""), bytes)).toEqual({ text: "[Skannet PDF uten tekstlag]", blocks: [{ start: 0, end: 0 }], warning: advarsel });
  });

  it("marks an OCR text layer as machine-read from the start, and keeps rows", async () => {
    const tekst = "Ola Nordmann bor i Storgata 1";
    const rader = [[{ start: 0, end: 3 }, { start: 4, end: 12 }]];
    expect(await pdfUttrekk({ ...linjer(tekst), rader }, await pdf("bilde"))).toEqual({ ...linjer(tekst), rader, maskinlestFra: 0 });
    expect(await pdfUttrekk({ ...linjer(tekst), rader: [] }, await pdf("tekst"))).toEqual(linjer(tekst));
  });
});

describe("siderUtenTegnkart", () => {
  // A two-byte font in identity order gives glyph numbers, not letters, unless a ToUnicode map says which.
  type Font = "identitet uten kart" | "identitet med kart" | "japansk tegnsett" | "vanlig" | "i skjemaobjekt";
  async function medFonter(...sider: Font[]): Promise<Uint8Array> {
    const doc = await PDFDocument.create();
    const c = doc.context;
    const kart = c.register(c.flateStream("begincmap endcmap"));
    const type0 = (koding: string, medKart: boolean) =>
      c.register(c.obj({ Type: "Font", Subtype: "Type0", BaseFont: "DejaVuSans", Encoding: koding, ...(medKart ? { ToUnicode: kart } : {}) }));
    for (const art of sider) {
      const side = doc.addPage([600, 800]);
      const font =
        art === "vanlig"
          ? c.register(c.obj({ Type: "Font", Subtype: "Type1", BaseFont: "Helvetica" }))
          : art === "japansk tegnsett"
            ? type0("UniJIS-UCS2-H", false)
            : type0("Identity-H", art === "identitet med kart");
      if (art === "i skjemaobjekt") {
        const skjema = c.register(c.flateStream("BT /F1 12 Tf (x) Tj ET", { Type: "XObject", Subtype: "Form", BBox: [0, 0, 10, 10], Resources: { Font: { F1: font } } }));
        side.node.setXObject(PDFName.of("Fx"), skjema);
      } else side.node.setFontDictionary(PDFName.of("F1"), font);
    }
    return doc.save();
  }

  it("names the pages drawn in an identity font without a map, also inside a form", async () => {
    const sider = await siderUtenTegnkart(await medFonter("vanlig", "identitet uten kart", "identitet med kart", "japansk tegnsett", "i skjemaobjekt"));
    expect([...sider].sort()).toEqual([1, 4]);
  });

  it("names none in what does not open", async () => {
    expect((await siderUtenTegnkart(new TextEncoder().encode("ikke en pdf"))).size).toBe(0);
  });
});
