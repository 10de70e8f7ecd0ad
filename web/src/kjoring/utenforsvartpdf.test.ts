// @isolert: replaces the file host (brukFilvert)
import JSZip from "jszip";
import { PDFDocument } from "pdf-lib";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { kontorfil } from "../documents/testhjelp";
import { brukFilvert, kjørKopier, verdimotor } from "./kopitesthjelp";
import { DELGRENSE } from "../documents/utpakking";
import { utenforSvartPdf } from "./utenforsvartpdf";

// Office files from real writers (tests/data/kontor, scripts/lag_kontorfiler).
const KONTOR = new URL("../../../tests/data/kontor/", import.meta.url).pathname;

let løsVert = () => {};
beforeAll(() => {
  løsVert = brukFilvert();
});
afterAll(() => løsVert());

describe("what the black PDF of an Office copy leaves out", () => {
  it.each<[string, string | undefined]>([
    ["libreoffice-presentasjon.pptx", "Talenotater er ikke med i PDF-en: svart sladd skriver bare ut lysbildene"],
    ["libreoffice-endringer.docx", "Kommentarer er ikke med i PDF-en: svart sladd skriver bare ut sidene"],
    ["libreoffice.xlsx", "Notater er ikke med i PDF-en: svart sladd skriver bare ut arkene"],
    ["python-docx.docx", undefined],
    ["openpyxl.xlsx", undefined],
  ])("%s", async (navn, linje) => {
    expect(await utenforSvartPdf(kontorfil(navn), navn.split(".").pop()!)).toBe(linje);
  });

  it("reads the parts under the unpacker's limits: a comments part that inflates past them is not read whole", { timeout: tidsgrense(60_000) }, async () => {
    const z = new JSZip();
    z.file("word/document.xml", "<w:document/>");
    z.file("word/comments.xml", `<w:comments><w:comment w:id="0">${" ".repeat(DELGRENSE)}</w:comment></w:comments>`);
    const bytes = await z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
    const før = process.memoryUsage().rss;
    expect(await utenforSvartPdf(bytes, "docx")).toBeUndefined();
    expect(process.memoryUsage().rss - før).toBeLessThan(DELGRENSE);
  });

  it("is said in the report of a black run, from the cleaned package the print window got", { timeout: tidsgrense(60_000) }, async () => {
    const fil = { id: "id0", path: `${KONTOR}libreoffice.xlsx`, relative: "liste.xlsx", name: "liste.xlsx", ext: "xlsx", size: 1, text: "" };
    const tilPdf = async () => {
      const d = await PDFDocument.create();
      d.addPage([300, 200]);
      return d.save();
    };
    const { r } = await kjørKopier({ kilde: "/srv/saker", filer: [fil], typer: ["person"] }, verdimotor({}), "svart", { tilPdf });
    expect(r.skrevne).toEqual(["id0"]);
    expect(r.notater).toContain("liste.pdf — Notater er ikke med i PDF-en: svart sladd skriver bare ut arkene");
  });
});
