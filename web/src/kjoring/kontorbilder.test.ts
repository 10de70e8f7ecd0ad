// @integrasjon: starts Python, tesseract
// Images inside Office copies: the values the image reader sees in a picture
// of a Word document are covered in its pixels, a face is pixelated, and with
// a pseudonym key the covered pixels travel sealed in the part.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { bildekodek, brukBildeanalysator } from "../documents/bildeleser";
import { brevanalyse, brukNodeLerret } from "../documents/testhjelp";
import { tilBase64 } from "../grunn/tekstkoding";
import { hentUtsnittFraBilde } from "../documents/utsnitt";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { brukFilvert, kjørKopier, verdimotor, vertForSkann } from "./kopitesthjelp";

const ENKELTRÅD = { ...process.env, OMP_THREAD_LIMIT: "1" };
const VERDIER: Record<string, string> = { "Kari Nordmann": "[PERSON_1]", "Storgata 5": "[ADRESSE_1]" };
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-kontorbilder-"));
const BREV = new URL("../../testdata/bilde/brev.png", import.meta.url).pathname;

/** A python-docx document whose only value stands in its picture. */
function lagDocx(): string {
  const sti = join(mappe, "skannet.docx");
  execFileSync("/usr/bin/python3", ["-c", `
import docx, sys
d = docx.Document()
d.add_paragraph("Vedlagt skannet brev.")
d.add_picture(sys.argv[1])
d.save(sys.argv[2])`, BREV, sti]);
  return sti;
}

let løsVert = () => {};
let docx = "";
beforeAll(() => {
  brukNodeLerret();
  løsVert = brukFilvert();
  // The host's reader, as the scan would have it: the letter's lines with their word boxes.
  brukBildeanalysator(async () => ({ ...brevanalyse(), stottet: true, sprak: "nor" }));
  docx = lagDocx();
});
afterAll(() => løsVert());

async function kopiAv(medNøkkel: boolean) {
  const fil = { id: "id0", path: docx, relative: "skannet.docx", name: "skannet.docx", ext: "docx", size: 1 };
  let motor = verdimotor(VERDIER);
  if (medNøkkel) {
    const k = await pseudonymnokler(tilBase64(new Uint8Array(32).map((_, i) => i)));
    motor = { ...motor, nokkel: k, nokkelId: k.id };
  }
  const { r, skrevet } = await kjørKopier({ kilde: "/srv/saker", filer: [fil], typer: ["person", "adresse"] }, motor, "lapp");
  expect(r.nektet).toEqual([]);
  const bilde = new Uint8Array(await (await JSZip.loadAsync(skrevet.get("/srv/saker-klar/skannet.docx")!)).file("word/media/image1.png")!.async("uint8array"));
  return { r, bilde };
}

describe("images inside Office copies", () => {
  it("cover the values the reader saw and pixelate the face; an independent reader finds neither", { timeout: tidsgrense(300_000) }, async () => {
    const { r, bilde } = await kopiAv(false);
    expect(r.rapport).toContain("skannet.docx — 1 bilde(r) sladdet i dokumentet, 1 ansikt(er) pikselert");
    const sti = join(mappe, "kopi.png");
    writeFileSync(sti, bilde);
    const lest = execFileSync("tesseract", [sti, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD });
    expect(lest).toMatch(/vennlig hilsen/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);
  });

  it("with a key seal the covered pixels in the part, which the verifier passes", { timeout: tidsgrense(300_000) }, async () => {
    const { r, bilde } = await kopiAv(true);
    expect(hentUtsnittFraBilde(bilde)).not.toBeNull();
    expect(r.ikkeRent.filter((l) => /står igjen/.test(l))).toEqual([]);
    expect(r.rapport).not.toContain("fikk ikke utsnittene med");
    expect((await bildekodek.dekod(bilde)).bredde).toBe(1400);
  });
});

// The review's choices for a picture inside a document reach it by its media key.
describe("faces and shapes chosen for a picture inside a Word copy", () => {
  const MEDIE = "word/media/image1.png";
  it.each([
    ["the face the user let stay leaves the picture as it was", { ansiktUt: [`id0:m:${MEDIE}:0`] }, false],
    ["faces switched off leave the picture as it was", { pikselerAnsikter: false }, false],
    ["a covered shape over the whole picture is drawn, faces off or not", {
      pikselerAnsikter: false, sløring: [{ id: "slør-1", fil: "id0", side: 1, medie: MEDIE, x: 0, y: 0, b: 1, h: 1, stil: "blokk" }],
    }, true],
  ])("%s", { timeout: tidsgrense(300_000) }, async (_navn, valg, tegnet) => {
    const fil = { id: "id0", path: docx, relative: "skannet.docx", name: "skannet.docx", ext: "docx", size: 1 };
    // The scan's reading of the picture: its face, no text.
    const lest = { tekst: [], ansikter: brevanalyse().ansikter, stottet: true, sprak: null };
    expect(lest.ansikter).toHaveLength(1);
    const skanning = { kilde: "/srv/saker", filer: [fil], typer: ["person"], medieanalyser: { [`${docx}::${MEDIE}`]: lest } };
    const { r, skrevet } = await kjørKopier(skanning, verdimotor(VERDIER), "lapp", valg);
    expect(r.nektet).toEqual([]);
    const del = async (b: Uint8Array) => new Uint8Array(await (await JSZip.loadAsync(b)).file(MEDIE)!.async("uint8array"));
    const bilde = await del(skrevet.get("/srv/saker-klar/skannet.docx")!);
    const original = await del(new Uint8Array(readFileSync(docx)));
    expect(Buffer.from(bilde).equals(Buffer.from(original))).toBe(!tegnet);
    if (tegnet) {
      const sti = join(mappe, "dekket.png");
      writeFileSync(sti, bilde);
      expect(execFileSync("tesseract", [sti, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD })).not.toMatch(/vennlig|hilsen|Oslo/);
    }
  });
});

describe("a TIFF inside an Office copy", () => {
  it("is covered and written as a PNG, with the package's links following the new name", { timeout: tidsgrense(300_000) }, async () => {
    const tif = join(mappe, "brev.tif");
    const sti = join(mappe, "tiff.docx");
    execFileSync("/usr/bin/python3", ["-c", `
import docx, sys
from PIL import Image
Image.open(sys.argv[1]).convert("RGB").save(sys.argv[2], compression="tiff_lzw", tiffinfo={315: "Kari Nordmann"})
d = docx.Document()
d.add_paragraph("Vedlagt skannet brev.")
d.add_picture(sys.argv[2])
d.save(sys.argv[3])`, BREV, tif, sti]);
    const fil = { id: "id0", path: sti, relative: "tiff.docx", name: "tiff.docx", ext: "docx", size: 1 };
    const { r, skrevet } = await kjørKopier({ kilde: "/srv/saker", filer: [fil], typer: ["person", "adresse"] }, verdimotor(VERDIER), "lapp");
    expect(r.nektet).toEqual([]);
    const z = await JSZip.loadAsync(skrevet.get("/srv/saker-klar/tiff.docx")!);
    const navn = Object.keys(z.files).filter((n) => n.startsWith("word/media/"));
    expect(navn).toEqual(["word/media/image1.png"]);
    expect(await z.file("word/_rels/document.xml.rels")!.async("string")).toContain("media/image1.png");
    const kopi = join(mappe, "tiff-kopi.png");
    writeFileSync(kopi, await z.file("word/media/image1.png")!.async("uint8array"));
    const lest = execFileSync("tesseract", [kopi, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD });
    expect(lest).toMatch(/vennlig hilsen/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);
  });
});

describe("the scan of an Office file", () => {
  it("reads its pictures: a value standing only in a picture is found, its reading is kept for the copy and handed to the view", { timeout: tidsgrense(300_000) }, async () => {
    const { skannKilde } = await import("./skann");
    const tilbake = vertForSkann(mappe);
    const fil = { path: docx, relative: "skannet.docx", name: "skannet.docx", ext: "docx", size: 1 };
    const bilder: unknown[] = [];
    // A scan buffer in memory, as the project keeps one.
    const lagret = new Map<string, unknown>();
    const buffer = {
      statistikk: { treff: 0, lest: 0 }, avtrykk: {}, brukte: new Set<string>(),
      hent: async (f: { relative: string }) => lagret.get(f.relative) ?? null,
      lagre: async (f: { relative: string }, _b: Uint8Array, o: unknown) => void lagret.set(f.relative, JSON.parse(JSON.stringify(o))),
    };
    const skann = () => skannKilde({ sti: mappe, som: "mappe", filer: [fil] as never }, { typer: new Set(["person", "adresse"] as never), buffer }, {
      filFerdig: (_n, _fil, _funn, medier, fraBuffer) => bilder.push([medier, fraBuffer]),
    });
    const i = await skann();
    expect(i.lesefeil).toEqual({});
    expect(Object.keys(i.medieanalyser)).toEqual([`${docx}::word/media/image1.png`]);
    // The file's view gets the same reading by the picture's part name, so its faces can be shown and let stand;
    // the buffer keeps it, so a second opening shows them too and the copy keeps the faces let stand.
    const medier = { medier: { "word/media/image1.png": i.medieanalyser[`${docx}::word/media/image1.png`] } };
    const igjen = await skann();
    expect(bilder).toEqual([[medier, false], [medier, true]]);
    expect(igjen.medieanalyser).toEqual(i.medieanalyser);
    const { text, maskinlestFra } = i.filer[0];
    expect(text.slice(maskinlestFra!)).toMatch(/^Brev til Kari Nordmann om saken\.\n/);
    expect(i.funn.filter((f) => f.type === "person").map((f) => f.text)).toContain("Kari Nordmann");
    tilbake();
  });
});

describe("the scan of an image and of a scanned PDF", () => {
  it("hands the view the picture's reading and each page's, so their words lie under the findings", { timeout: tidsgrense(300_000) }, async () => {
    const { skannKilde } = await import("./skann");
    const tilbake = vertForSkann(mappe);
    try {
      const png = join(mappe, "brev.png");
      const pdf = join(mappe, "skannet.pdf");
      writeFileSync(png, readFileSync(BREV));
      writeFileSync(pdf, readFileSync(new URL("../editor/visning/testdata/skannet.pdf", import.meta.url)));
      const filer = [
        { path: png, relative: "brev.png", name: "brev.png", ext: "png", size: 1 },
        { path: pdf, relative: "skannet.pdf", name: "skannet.pdf", ext: "pdf", size: 1 },
      ];
      const lest: Record<string, { bilde?: { tekst: unknown[] }; sider?: Record<number, { tekst: unknown[] }> }> = {};
      const i = await skannKilde({ sti: mappe, som: "mappe", filer: filer as never }, { typer: new Set(["person", "adresse"] as never) }, {
        filFerdig: (_n, fil, _funn, lesninger) => void (lest[fil.name] = lesninger as never),
      });
      expect(i.lesefeil).toEqual({});
      const [bilde, side] = i.filer.map((f) => f.bildesider?.[0]?.analyse);
      expect(lest["brev.png"].bilde).toBe(bilde);
      expect(lest["brev.png"].bilde!.tekst.length).toBeGreaterThan(0);
      expect(Object.keys(lest["skannet.pdf"].sider ?? {})).toEqual(["0"]);
      expect(lest["skannet.pdf"].sider![0]).toBe(side);
    } finally {
      tilbake();
    }
  });
});
