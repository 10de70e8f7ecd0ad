import { PDFDocument, PDFName, StandardFonts } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { OBJEKTGRENSE, SIDEGRENSE } from "./pdfgrenser";
import { hentTekst, lesefeilTekst } from "./tekstuttrekk";
import { DELGRENSE, pakkInn } from "./utpakking";

/** A one-page PDF by pdf-lib with a name on its page; `endre` changes the document before it is saved. */
async function pdf(endre: (d: PDFDocument) => Promise<void> | void = () => {}): Promise<Uint8Array> {
  const d = await PDFDocument.create();
  const side = d.addPage([400, 200]);
  side.drawText("Kari Nordmann", { x: 20, y: 100, size: 14, font: await d.embedFont(StandardFonts.Helvetica) });
  await endre(d);
  return d.save({ useObjectStreams: false });
}

const lest = async (bytes: Uint8Array) => {
  const r = await hentTekst({ ext: "pdf" }, bytes).catch((e: unknown) => e);
  return r instanceof Error ? lesefeilTekst(bytes, "pdf", r) : (r as { text: string }).text;
};

describe("a PDF over the limits", () => {
  it("is refused with its reason before a reader holds what it claims, and a plain one is read", async () => {
    const tilfeller: [string, Uint8Array, string | RegExp][] = [
      ["plain", await pdf(), /Kari Nordmann/],
      [
        "pages",
        await pdf((d) => void Array.from({ length: SIDEGRENSE }, () => d.addPage([50, 50]))),
        "har for mange sider til å leses (over 2 000)",
      ],
      [
        "pages under a page tree that claims one",
        await pdf((d) => {
          for (let i = 0; i < SIDEGRENSE; i++) d.addPage([50, 50]);
          d.catalog.Pages().set(PDFName.of("Count"), d.context.obj(1));
        }),
        "har for mange sider til å leses (over 2 000)",
      ],
      [
        "a content stream that inflates past the part limit",
        await pdf(async (d) => {
          const bombe = d.context.register(d.context.stream(await pakkInn(new Uint8Array(DELGRENSE + 1), "deflate"), { Filter: "FlateDecode" }));
          d.getPage(0).node.set(PDFName.of("Contents"), bombe);
        }),
        "har en strøm som blir for stor når den pakkes ut (over 128 MiB)",
      ],
      [
        "an object stream that claims ten million objects",
        await pdf((d) => void d.context.register(d.context.stream(new Uint8Array([49, 32, 48, 32]), { Type: "ObjStm", N: 10_000_000, First: 4 }))),
        "har for mange objekter til å leses (over 1 000 000)",
      ],
    ];
    expect(OBJEKTGRENSE).toBe(1_000_000);
    for (const [hva, bytes, venter] of tilfeller) {
      const før = process.memoryUsage().rss;
      const svar = await lest(bytes);
      if (typeof venter === "string") expect(svar, hva).toBe(venter);
      else expect(svar, hva).toMatch(venter);
      // Counted while inflating, nothing kept: far below the stream's 128 MiB.
      expect(process.memoryUsage().rss - før, hva).toBeLessThan(100 * 1024 * 1024);
    }
  }, tidsgrense(120000));
});
