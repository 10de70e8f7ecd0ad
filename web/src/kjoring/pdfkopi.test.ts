// @integrasjon: starts pdfdetach, pdffonts, pdftoppm, pdftotext, qpdf, tesseract
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PDFArray, PDFDocument, PDFName, PDFString } from "pdf-lib";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { brukNodeLerret } from "../documents/testhjelp";
import { pdfSiderSomTekst, pdfTekst } from "../documents/pdftekst";
import { brukFilvert, kjørKopier, verdimotor } from "./kopitesthjelp";
import type { Skanneresultat } from "./kopiskriver";

// Real PDFs from testdata/pdf/lag.py (reportlab and LibreOffice), read back by poppler and tesseract.
const KILDE = "testdata/pdf";
const VERDIER: Record<string, string> = {
  "Kari Nordmann": "[PERSON_1]",
  "Ola Nordmann": "[PERSON_2]",
  "Per Hansen": "[PERSON_3]",
  "Storgata 5": "[ADRESSE_1]",
};
const PLANTET = /Kari Nordmann|Ola Nordmann|Per Hansen|Storgata 5/;

const motor = () => verdimotor(VERDIER);

const mappe = mkdtempSync(join(tmpdir(), "vuzuv-pdfkopi-"));
function lagre(bytes: Uint8Array): string {
  const sti = join(mappe, `k${Math.random().toString(36).slice(2)}.pdf`);
  writeFileSync(sti, bytes);
  return sti;
}
const pdftotext = (sti: string) => execFileSync("pdftotext", [sti, "-"], { encoding: "utf8" });
const pdffonts = (sti: string) => execFileSync("pdffonts", [sti], { encoding: "utf8" });

let løsVert = () => {};
beforeAll(async () => {
  brukNodeLerret();
  løsVert = brukFilvert();
});
afterAll(() => løsVert());

/** Copies of the named fixtures, or of files elsewhere given as {name: path}. */
async function kjør(navn: string[], kodeform: "lapp" | "kort" | "svart" = "lapp", stier: Record<string, string> = {}) {
  const filer = await Promise.all(
    navn.map(async (n, i) => {
      const sti = stier[n] ?? join(KILDE, n);
      const bytes = new Uint8Array(readFileSync(sti));
      const ut = pdfSiderSomTekst(await pdfTekst(bytes));
      return { id: `id${i}`, path: sti, relative: n, name: n, ext: "pdf", size: bytes.length, text: ut.text };
    }),
  );
  const skanning: Skanneresultat = { kilde: "/srv/saker", filer, typer: ["person", "adresse"] };
  return kjørKopier(skanning, motor(), kodeform);
}

describe("PDF copies", () => {
  it("writes page images with the values burnt in, our own text layer with codes and the cleaned text beside it", { timeout: tidsgrense(120_000) }, async () => {
    const navn = ["libreoffice2.pdf", "sperret.pdf", "rotert.pdf", "skjema.pdf", "kryptert.pdf", "smaa.pdf"];
    const { r, skrevet } = await kjør(navn);
    expect(r.nektet).toEqual([]);
    expect(r.skrevet.map((s) => s.navn)).toEqual(navn);
    for (const n of navn) {
      const pdf = skrevet.get(`/srv/saker-klar/${n}`)!;
      const sti = lagre(pdf);
      const tekst = pdftotext(sti);
      expect(tekst, n).toMatch(/\[PERSON_[12]\]/);
      expect(tekst, n).not.toMatch(PLANTET);
      expect(Buffer.from(pdf).toString("latin1"), n).not.toMatch(PLANTET);
      // Only the standard fonts, none of them embedded.
      const skrifter = pdffonts(sti).split("\n").slice(2).filter((l) => l.trim());
      for (const l of skrifter) expect(l, n).toMatch(/^(Helvetica|Courier)(-Bold)?\s+Type 1\s+(WinAnsi|Custom|Standard)?\s*no\s+no\s+no/);
      const side = new TextDecoder().decode(skrevet.get(`/srv/saker-klar/${n.replace(/\.pdf$/, "")}-renset.txt`));
      expect(side, n).toMatch(/\[PERSON_[123]\]/);
      expect(side, n).not.toMatch(PLANTET);
    }
    // The verifier found nothing of the values; only the page images, which it cannot read without OCR.
    expect(r.ikkeRent.filter((l) => l.includes("står igjen"))).toEqual([]);
    const lo = pdftotext(lagre(skrevet.get("/srv/saker-klar/libreoffice2.pdf")!));
    for (const del of ["Side 1:", "[PERSON_1]", "bor i [ADRESSE_1]", "Avsnitt 25 med vanlig tekst om saken."]) expect(lo).toContain(del);
  });

  it("leaves no value legible in the page image (tesseract over pdftoppm)", { timeout: tidsgrense(120_000) }, async () => {
    const { skrevet } = await kjør(["libreoffice2.pdf"]);
    const sti = lagre(skrevet.get("/srv/saker-klar/libreoffice2.pdf")!);
    execFileSync("pdftoppm", ["-r", "150", "-f", "1", "-l", "1", "-singlefile", "-png", sti, `${sti}-s`]);
    const lest = execFileSync("tesseract", [`${sti}-s.png`, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    expect(lest).toMatch(/Avsnitt 2 med vanlig tekst/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);
  });

  it.each(["lapp", "kort", "svart"] as const)(
    "in the %s form carries no attached file, note, field or tooltip of the source, and says the attachments were left out",
    { timeout: tidsgrense(120_000) },
    async (kodeform) => {
      // Besides the attached file in the name tree (qpdf), a file-attachment note on the page.
      const doc = await PDFDocument.load(readFileSync(join(KILDE, "vedlegg.pdf")));
      const ctx = doc.context;
      const innhold = ctx.flateStream("Kari Nordmann, Storgata 5", { Type: "EmbeddedFile" });
      const filspek = ctx.obj({ Type: "Filespec", F: PDFString.of("Kari Nordmann.txt"), EF: { F: ctx.register(innhold) } });
      const merknad = ctx.register(ctx.obj({ Type: "Annot", Subtype: "FileAttachment", Rect: [450, 750, 470, 770], FS: filspek, Contents: PDFString.of("Fra Per Hansen") }));
      const side = doc.getPage(0);
      const annots = side.node.lookup(PDFName.of("Annots"), PDFArray);
      annots.push(merknad);
      const sti = lagre(await doc.save());
      const { r, skrevet } = await kjør(["vedlegg.pdf"], kodeform, { "vedlegg.pdf": sti });
      expect(r.skrevet.map((s) => s.navn)).toEqual(["vedlegg.pdf"]);
      expect(r.notater).toContain("vedlegg.pdf — 2 vedlegg inne i PDF-en er ikke med i kopien og er ikke renset — rens dem som egne filer");
      const kopi = lagre(skrevet.get("/srv/saker-klar/vedlegg.pdf")!);
      const liste = execFileSync("pdfdetach", ["-list", kopi], { encoding: "utf8" });
      expect(liste).toBe(kodeform === "svart" ? "0 embedded files\n" : "1 embedded files\n1: renset-tekst.txt\n");
      const ut = mkdtempSync(join(mappe, "vedlegg-"));
      execFileSync("pdfdetach", ["-saveall", "-o", ut, kopi]);
      const qdf = join(ut, "qdf.pdf");
      execFileSync("qpdf", ["--qdf", "--object-streams=disable", kopi, qdf]);
      const strømmer = readFileSync(qdf, "latin1");
      // The value shown in the chosen field is coded; the tooltips and the note's text never came along.
      expect(pdftotext(kopi)).toContain("Søker:");
      if (kodeform !== "svart") expect(pdftotext(kopi)).toContain("[PERSON_1]");
      for (const lest of [pdftotext(kopi), strømmer, ...(kodeform === "svart" ? [] : [readFileSync(join(ut, "renset-tekst.txt"), "utf8")])])
        expect(lest).not.toMatch(PLANTET);
      expect(strømmer).not.toMatch(/\/Annots \[\s*[^\s\]]/);
      for (const nøkkel of ["/AcroForm", "/TU", "/Widget", "/FileAttachment", "/Popup"]) expect(strømmer).not.toContain(nøkkel);
    },
  );

  it("with black redaction writes no side text and no appendix", { timeout: tidsgrense(60_000) }, async () => {
    const { r, skrevet } = await kjør(["rotert.pdf"], "svart");
    expect(r.skrevet.map((s) => s.navn)).toEqual(["rotert.pdf"]);
    expect([...skrevet.keys()].filter((k) => k.endsWith("-renset.txt"))).toEqual([]);
    const pdf = skrevet.get("/srv/saker-klar/rotert.pdf")!;
    expect(Buffer.from(pdf).toString("latin1")).not.toContain("EmbeddedFile");
    expect(pdftotext(lagre(pdf))).not.toMatch(PLANTET);
  });
});
