import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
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

async function kjør(navn: string[], kodeform: "lapp" | "svart" = "lapp") {
  const filer = await Promise.all(
    navn.map(async (n, i) => {
      const bytes = new Uint8Array(readFileSync(join(KILDE, n)));
      const ut = pdfSiderSomTekst(await pdfTekst(bytes));
      return { id: `id${i}`, path: join(KILDE, n), relative: n, name: n, ext: "pdf", size: bytes.length, text: ut.text };
    }),
  );
  const skanning: Skanneresultat = { kilde: "/srv/saker", filer, typer: ["person", "adresse"] };
  return kjørKopier(skanning, motor(), kodeform);
}

describe("PDF copies", () => {
  it("writes page images with the values burnt in, our own text layer with codes and the cleaned text beside it", { timeout: 120_000 }, async () => {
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

  it("leaves no value legible in the page image (tesseract over pdftoppm)", { timeout: 120_000 }, async () => {
    const { skrevet } = await kjør(["libreoffice2.pdf"]);
    const sti = lagre(skrevet.get("/srv/saker-klar/libreoffice2.pdf")!);
    execFileSync("pdftoppm", ["-r", "150", "-f", "1", "-l", "1", "-singlefile", "-png", sti, `${sti}-s`]);
    const lest = execFileSync("tesseract", [`${sti}-s.png`, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    expect(lest).toMatch(/Avsnitt 2 med vanlig tekst/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);
  });

  it("with black redaction writes no side text and no appendix", { timeout: 60_000 }, async () => {
    const { r, skrevet } = await kjør(["rotert.pdf"], "svart");
    expect(r.skrevet.map((s) => s.navn)).toEqual(["rotert.pdf"]);
    expect([...skrevet.keys()].filter((k) => k.endsWith("-renset.txt"))).toEqual([]);
    const pdf = skrevet.get("/srv/saker-klar/rotert.pdf")!;
    expect(Buffer.from(pdf).toString("latin1")).not.toContain("EmbeddedFile");
    expect(pdftotext(lagre(pdf))).not.toMatch(PLANTET);
  });
});
