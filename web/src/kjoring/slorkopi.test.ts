// @integrasjon: starts pdftoppm, tesseract
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { brukNodeLerret } from "../documents/testhjelp";
import { pdfSiderSomTekst, pdfTekst } from "../documents/pdftekst";
import { brukFilvert, kjørKopier, verdimotor } from "./kopitesthjelp";
import type { Skanneresultat } from "./kopiskriver";

// Blur shapes drawn in the review reach the page and image copies: tesseract reads the copy back.
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-slorkopi-"));
const motor = () => verdimotor({ "Kari Nordmann": "[PERSON_1]" });
const helside = (fil: string, stil?: "blokk") => ({ id: "slør-1", fil, side: 1, x: 0, y: 0, b: 1, h: 1, ...(stil ? { stil } : {}) });

function tesseract(sti: string): string {
  return execFileSync("tesseract", [sti, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
}

let løsVert = () => {};
beforeAll(() => {
  brukNodeLerret();
  løsVert = brukFilvert();
});
afterAll(() => løsVert());

describe("blur shapes in copies", () => {
  it("a covered shape over a reportlab PDF page leaves nothing legible in its page image", { timeout: tidsgrense(300_000) }, async () => {
    const bytes = new Uint8Array(readFileSync("testdata/pdf/brev.pdf"));
    const text = pdfSiderSomTekst(await pdfTekst(bytes)).text;
    const skanning: Skanneresultat = {
      kilde: "/srv/saker", typer: ["person"],
      filer: [{ id: "id0", path: "testdata/pdf/brev.pdf", relative: "brev.pdf", name: "brev.pdf", ext: "pdf", size: bytes.length, text }],
    };
    const { skrevet } = await kjørKopier(skanning, motor(), "lapp", { sløring: [helside("id0", "blokk")] });
    const sti = join(mappe, "brev.pdf");
    writeFileSync(sti, skrevet.get("/srv/saker-klar/brev.pdf")!);
    execFileSync("pdftoppm", ["-r", "150", "-f", "1", "-l", "1", "-singlefile", "-png", sti, `${sti}-s`]);
    expect(tesseract(`${sti}-s.png`)).not.toMatch(/vennlig|hilsen|Storgata|saken/i);
  });

  it("a pixelated shape over a PNG makes its letter unreadable", { timeout: tidsgrense(120_000) }, async () => {
    const fil = { id: "id0", path: "testdata/bilde/brev.png", relative: "brev.png", name: "brev.png", ext: "png", size: 1 };
    const analyse = { tekst: [], ansikter: [], stottet: true, sprak: null };
    const skanning: Skanneresultat = { kilde: "/srv/saker", typer: ["person"], filer: [fil], bildeanalyser: { [fil.path]: analyse } };
    const les = async (sløring: unknown[]) => {
      const { skrevet } = await kjørKopier(skanning, motor(), "lapp", { sløring });
      const sti = join(mappe, `b${sløring.length}.png`);
      writeFileSync(sti, skrevet.get("/srv/saker-klar/brev.png")!);
      return tesseract(sti);
    };
    expect(await les([helside("id0")])).not.toMatch(/vennlig|hilsen/i);
  });
});
