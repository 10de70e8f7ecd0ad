import { beginText, endText, PDFDocument, setTextRenderingMode, StandardFonts, TextRenderingMode } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { erMaskinlestPdf, pdfUttrekk } from "./pdfuttrekk";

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
