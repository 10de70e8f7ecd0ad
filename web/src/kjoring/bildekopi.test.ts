// @integrasjon: starts Python, pdftoppm, tesseract, vuzuv_bildeleser
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PDFDocument } from "pdf-lib";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { slaSammenBokser, slaSammenUtsnitt, sladdBilde, vokseUtsnitt, type Sladdeanalyse } from "../documents/bildesladd";
import { brukNodeLerret } from "../documents/testhjelp";
import { bilderSomPdf } from "./bildekopi";
import { brukFilvert, kjørKopier, verdimotor } from "./kopitesthjelp";
import type { Skanneresultat } from "./kopiskriver";
import { brukBildeanalysator, forstorForLesing, lesBilde, type Bildeside } from "../documents/bildeleser";
import { vert } from "../vert/vert";

// testdata/bilde/lag.py draws the letter with PIL; tesseract reads it before and after.
const KILDE = "testdata/bilde";
const VERDIER: Record<string, string> = { "Kari Nordmann": "[PERSON_1]", "Storgata 5": "[ADRESSE_1]" };
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-bildekopi-"));

/** Tesseract's words as an image reading: lines with word boxes, fractions with the origin at the bottom left. */
function tesseractAnalyse(sti: string): Sladdeanalyse & { stottet: boolean } {
  const tsv = execFileSync("tesseract", [sti, "-", "-l", "nor", "tsv"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  const rader = tsv.trim().split("\n").slice(1).map((l) => l.split("\t"));
  const [W, H] = rader[0].slice(8, 10).map(Number);
  const linjer = new Map<string, { tekst: string; ord: { start: number; end: number; boks: Sladdeanalyse["tekst"][number]["boks"] }[] }>();
  for (const r of rader) {
    if (r[0] !== "5" || !r[11]?.trim()) continue;
    const [x, y, w, h] = r.slice(6, 10).map(Number);
    const nøkkel = r.slice(2, 5).join(".");
    const l = linjer.get(nøkkel) ?? { tekst: "", ord: [] };
    if (l.tekst) l.tekst += " ";
    l.ord.push({ start: l.tekst.length, end: l.tekst.length + r[11].length, boks: { x: x / W, y: 1 - (y + h) / H, bredde: w / W, hoyde: h / H } });
    l.tekst += r[11];
    linjer.set(nøkkel, l);
  }
  const tekst = [...linjer.values()].map((l) => {
    const b = l.ord.map((o) => o.boks);
    const x0 = Math.min(...b.map((o) => o.x));
    const y0 = Math.min(...b.map((o) => o.y));
    return { tekst: l.tekst, ord: l.ord, boks: { x: x0, y: y0, bredde: Math.max(...b.map((o) => o.x + o.bredde)) - x0, hoyde: Math.max(...b.map((o) => o.y + o.hoyde)) - y0 } };
  });
  return { tekst, ansikter: [], stottet: true };
}

function tesseract(bytes: Uint8Array): string {
  const sti = join(mappe, `l${Math.random().toString(36).slice(2)}`);
  writeFileSync(sti, bytes);
  return execFileSync("tesseract", [sti, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
}

const motor = () => verdimotor(VERDIER);

let løsVert = () => {};
beforeAll(async () => {
  brukNodeLerret();
  løsVert = brukFilvert();
});
afterAll(() => løsVert());

async function kjør(navn: string[], analyser: boolean, kodeform: "lapp" | "svart" = "lapp") {
  const filer = navn.map((n, i) => ({ id: `id${i}`, path: join(KILDE, n), relative: n, name: n, ext: n.split(".").pop()!, size: 1 }));
  const skanning: Skanneresultat = {
    kilde: "/srv/saker",
    filer,
    typer: ["person", "adresse"],
    bildeanalyser: analyser ? Object.fromEntries(filer.map((f) => [f.path, tesseractAnalyse(f.path)])) : {},
  };
  return kjørKopier(skanning, motor(), kodeform);
}

describe("image copies", () => {
  it("covers the values the reading found with labelled boxes, in the image's own format", { timeout: tidsgrense(180_000) }, async () => {
    const { r, skrevet } = await kjør(["brev.png", "brev.jpg"], true);
    expect(r.nektet).toEqual([]);
    for (const [n, magi] of [["brev.png", 0x89], ["brev.jpg", 0xff]] as const) {
      const kopi = skrevet.get(`/srv/saker-klar/${n}`)!;
      expect(kopi[0], n).toBe(magi);
      const lest = tesseract(kopi);
      expect(lest, n).toMatch(/vennlig hilsen/);
      expect(lest, n).not.toMatch(/Nordmann|Storgata/);
    }
    expect(r.notater).toContain("brev.png — 2 felt, 0 ansikt(er)");
    // The verifier cannot read the image without a text reader, so the copy is never called clean.
    expect(r.medMangler.map((m) => m.grunn)).toEqual(["deler kontrollen ikke kunne lese", "deler kontrollen ikke kunne lese"]);
  });

  // The copy's reader sees an identity number the scan missed: the verifier's rule check must hold the copy back from «clean».
  const FNR = "060479 84236";
  it.each([
    { hva: "a number of a chosen kind", typer: ["person", "adresse", "fnr"], ikkeGodtatt: false, står: true },
    { hva: "a kind that was not chosen", typer: ["person", "adresse"], ikkeGodtatt: false, står: false },
    { hva: "a number the user did not accept", typer: ["person", "adresse", "fnr"], ikkeGodtatt: true, står: false },
  ])("an identity number read in the copy's picture: $hva", { timeout: tidsgrense(60_000) }, async ({ typer, ikkeGodtatt, står }) => {
    const sti = join(KILDE, "brev.png");
    const skanning: Skanneresultat = {
      kilde: "/srv/saker",
      filer: [{ id: "id0", path: sti, relative: "brev.png", name: "brev.png", ext: "png", size: 1 }],
      typer,
      bildeanalyser: { [sti]: tesseractAnalyse(sti) },
    };
    const funn = [
      { id: "f1", fileId: "id0", type: "person", text: "Kari Nordmann", start: 0, end: 13, confidence: 1, source: "regel", accepted: true, entityKey: "p1" },
      ...(ikkeGodtatt ? [{ id: "f2", fileId: "id0", type: "fnr", text: FNR, start: 20, end: 32, confidence: 1, source: "regel", accepted: false, entityKey: "n1" }] : []),
    ];
    const { r } = await kjørKopier(skanning, motor(), "lapp", { funn: funn as never, ocr: (b) => `${tesseract(b)}\nFødselsnummer ${FNR}` });
    const mangler = r.medMangler.filter((m) => m.grunn === "Fødselsnummer (ikke funnet ved skanning) står igjen");
    expect(mangler.length, JSON.stringify(r.medMangler)).toBe(står ? 1 : 0);
    // The scan never saw the number, so no value of the file stands for it.
    if (står) expect(mangler[0].funn).toEqual([{ verdi: "", type: "Fødselsnummer (ikke funnet ved skanning)", sted: "i et bilde" }]);
  });

  it.each([
    { sett: [1, 1, 1], linje: "brev.png — 2 felt, 1 ansikt(er) — ADVARSEL: 1 ansikt(er) lar seg fortsatt kjenne igjen" },
    { sett: [1, 0], linje: "brev.png — 2 felt, 1 ansikt(er)" },
  ])("with faces seen $sett after each mosaic the picture is delivered and its line says so", { timeout: tidsgrense(60_000) }, async ({ sett, linje }) => {
    const sti = join(KILDE, "brev.png");
    const ansikt = { x: 0.8, y: 0.1, bredde: 0.1, hoyde: 0.3 };
    const skanning: Skanneresultat = {
      kilde: "/srv/saker",
      filer: [{ id: "id0", path: sti, relative: "brev.png", name: "brev.png", ext: "png", size: 1 }],
      typer: ["person", "adresse"],
      bildeanalyser: { [sti]: { ...tesseractAnalyse(sti), ansikter: [ansikt] } },
    };
    let n = 0;
    brukBildeanalysator(async () => ({ tekst: [], ansikter: Array(sett[n++] ?? 0).fill(ansikt), stottet: true, sprak: "nor" }));
    try {
      const { r, skrevet } = await kjørKopier(skanning, motor(), "lapp");
      expect(skrevet.has("/srv/saker-klar/brev.png")).toBe(true);
      expect(r.notater).toContain(linje);
    } finally {
      brukBildeanalysator((b64) => vert.analyserBilde(b64));
    }
  });

  it("asks the user to look over an identity document's fields the machine cannot see", { timeout: tidsgrense(60_000) }, async () => {
    const sti = join(KILDE, "brev.png");
    const skanning: Skanneresultat = {
      kilde: "/srv/saker",
      filer: [{ id: "id0", path: sti, relative: "brev.png", name: "brev.png", ext: "png", size: 1 }],
      typer: ["person", "adresse"],
      bildeanalyser: { [sti]: tesseractAnalyse(sti) },
    };
    const funn = [{ id: "f1", fileId: "id0", type: "person", text: "Kari Nordmann", start: 0, end: 13, confidence: 1, source: "regel", accepted: true, entityKey: "p1", idDokument: true }];
    const { r } = await kjørKopier(skanning, motor(), "lapp", { funn: funn as never });
    expect(r.notater).toContain(
      "brev.png — 2 felt, 0 ansikt(er) — ID-dokument (pass, førerkort eller ID-kort): se over at alle feltene er dekket. Signaturen og strekkoden på et førerkort dekkes uten merkelapp. Et passnummer står også perforert gjennom sidene, og de hullene leser ikke maskinen",
    );
  });

  it("skips an image without a reading", async () => {
    const { r, skrevet } = await kjør(["brev.png"], false);
    expect(r.nektet).toEqual([{ navn: "brev.png", grunn: "bildet kunne ikke leses", fileId: "id0" }]);
    expect(skrevet.has("/srv/saker-klar/brev.png")).toBe(false);
  });

  it("with black redaction gives one PDF of the redacted image", { timeout: tidsgrense(60_000) }, async () => {
    const { r, skrevet } = await kjør(["brev.jpg"], true, "svart");
    expect(r.skrevet.map((s) => s.navn)).toEqual(["brev.pdf"]);
    const doc = await PDFDocument.load(skrevet.get("/srv/saker-klar/brev.pdf")!);
    expect(doc.getTitle()).toBe("brev");
    expect(doc.getSubject()).toBe("Renset kopi med svart sladd.");
    expect(doc.getPages()[0].getSize()).toEqual({ width: 842, height: (842 * 500) / 1400 });
  });

  it("takes the cut-outs before it draws: grown to the 16-pixel grid, touching ones joined", async () => {
    const bytes = new Uint8Array(readFileSync(join(KILDE, "brev.png")));
    const s = await sladdBilde({ bytes, analyse: tesseractAnalyse(join(KILDE, "brev.png")), spans: [{ start: 9, end: 22, token: "[PERSON_1]" }], taVare: true });
    expect(s.utsnitt).toHaveLength(1);
    const [u] = s.utsnitt[0];
    expect([u.x % 16, u.y % 16]).toEqual([0, 0]);
    expect(tesseract(u.bilde)).toMatch(/Nordmann/);
    expect(tesseract(s.bytes)).not.toMatch(/Nordmann/);
  });
});

const VERKTØY = new URL("../../../build/tests/vuzuv_bildeleser", import.meta.url).pathname;

describe.skipIf(!existsSync(VERKTØY))("a photo with faces, read by the host's reader", () => {
  it("is delivered with its faces pixelated, and the reader sees none in the copy", { timeout: tidsgrense(180_000) }, async () => {
    brukBildeanalysator(async (b64) => JSON.parse(execFileSync(VERKTØY, { input: b64, maxBuffer: 64 << 20 }).toString("utf8")));
    try {
      const sti = new URL("../../../tests/data/bilder/to_ansikter.jpg", import.meta.url).pathname;
      const { analyse } = await lesBilde(await forstorForLesing(new Uint8Array(readFileSync(sti))));
      const skanning: Skanneresultat = {
        kilde: "/srv/saker",
        filer: [{ id: "id0", path: sti, relative: "to_ansikter.jpg", name: "to_ansikter.jpg", ext: "jpg", size: 1 }],
        typer: ["person", "adresse"],
        bildeanalyser: { [sti]: analyse as never },
      };
      const { r, skrevet } = await kjørKopier(skanning, motor(), "lapp");
      expect(r.nektet).toEqual([]);
      expect(r.notater).toContain("to_ansikter.jpg — 0 felt, 2 ansikt(er)");
      const kopi = skrevet.get("/srv/saker-klar/to_ansikter.jpg")!;
      expect((await lesBilde(await forstorForLesing(kopi))).analyse.ansikter).toEqual([]);
    } finally {
      brukBildeanalysator((b64) => vert.analyserBilde(b64));
    }
  });
});

describe("multi-page TIFF copies", () => {
  // Three pages written by PIL: the letter, the letter moved down 120 pixels (a page-1 reading would miss it), the letter.
  const LAG_TIFF = `
import sys
from PIL import Image
brev = Image.open(sys.argv[1]).convert("RGB")
flyttet = Image.new("RGB", brev.size, "white")
flyttet.paste(brev.crop((0, 0, brev.width, brev.height - 120)), (0, 120))
sider = [brev, flyttet, brev]
for i, s in enumerate(sider): s.save(f"{sys.argv[2]}-{i + 1}.png")
sider[0].save(sys.argv[2], save_all=True, append_images=sider[1:], compression="tiff_lzw")
`;
  const tif = join(mappe, "brev.tif");
  const sider: Bildeside[] = [];
  beforeAll(() => {
    execFileSync("/usr/bin/python3", ["-c", LAG_TIFF, join(KILDE, "brev.png"), tif]);
    for (let i = 1; i <= 3; i++) sider.push({ analyse: { ...tesseractAnalyse(`${tif}-${i}.png`), sprak: "nor" } as never, bredde: 1400, høyde: 500, start: 0 });
  }, tidsgrense(120_000));
  const skann = (bildesider: Bildeside[]): Skanneresultat => ({
    kilde: "/srv/saker",
    filer: [{ id: "id0", path: tif, relative: "brev.tif", name: "brev.tif", ext: "tif", size: 1, bildesider }],
    typer: ["person", "adresse"],
  });

  it("writes every page as a PNG of its own, each covered by its own reading", { timeout: tidsgrense(120_000) }, async () => {
    const { r, skrevet } = await kjørKopier(skann(sider), motor(), "lapp");
    expect(r.nektet).toEqual([]);
    expect(r.skrevneStier).toEqual(["brev.png", "brev side 2.png", "brev side 3.png", "rapport.txt"]);
    for (const n of ["brev.png", "brev side 2.png", "brev side 3.png"]) {
      const kopi = skrevet.get(`/srv/saker-klar/${n}`)!;
      expect(kopi[0], n).toBe(0x89);
      const lest = tesseract(kopi);
      expect(lest, n).toMatch(/vennlig hilsen/);
      expect(lest, n).not.toMatch(/Nordmann|Storgata/);
    }
    expect(r.notater).toContain("brev.png — 3 sider, 6 felt, 0 ansikt(er)");
  });

  it("with black redaction gives one PDF of all pages", { timeout: tidsgrense(120_000) }, async () => {
    const { r, skrevet } = await kjørKopier(skann(sider), motor(), "svart");
    expect(r.skrevet.map((s) => s.navn)).toEqual(["brev.pdf"]);
    const doc = await PDFDocument.load(skrevet.get("/srv/saker-klar/brev.pdf")!);
    expect(doc.getPageCount()).toBe(3);
  });

  it("a TIFF read as one image is written as its first page, and the missing pages are told", { timeout: tidsgrense(60_000) }, async () => {
    const { r, skrevet } = await kjørKopier(skann(sider.slice(0, 1)), motor(), "lapp");
    expect([...skrevet.keys()].filter((k) => k.endsWith(".png"))).toEqual(["/srv/saker-klar/brev.png"]);
    expect(r.notater).toContain("brev.png — flersidet TIFF som ikke lot seg dele: bare side 1 av 3 er lest og skrevet; side 2–3 ligger ikke i kopien");
    expect(r.notater).toContain("brev.png — 2 felt, 0 ansikt(er)");
    // The run is no full delivery: the line reaches the result line's notes, and the code is 2.
    expect(r.ufullstendige).toEqual(["brev.png — flersidet TIFF som ikke lot seg dele: bare side 1 av 3 er lest og skrevet; side 2–3 ligger ikke i kopien"]);
  });
});

describe("scanned PDF pages", () => {
  it("covers the values of a page's reading in the page image of the copy", { timeout: tidsgrense(60_000) }, async () => {
    const analyse = tesseractAnalyse(join(KILDE, "brev.png"));
    const pdf = await bilderSomPdf([new Uint8Array(readFileSync(join(KILDE, "brev.png")))], "skannet.pdf");
    const sti = join(mappe, "skannet.pdf");
    writeFileSync(sti, pdf);
    const tekst = analyse.tekst.map((l) => l.tekst.trim()).join("\n");
    const skanning: Skanneresultat = {
      kilde: "/srv/saker",
      filer: [{ id: "id0", path: sti, relative: "skannet.pdf", name: "skannet.pdf", ext: "pdf", size: pdf.length, text: tekst,
        bildesider: [{ analyse: { ...analyse, tekst: analyse.tekst.map((l) => ({ ...l, tillit: 1 })), ansikter: [], sprak: "nor" }, bredde: 1400, høyde: 500, start: 0, side: 0 }] }],
      typer: ["person", "adresse"],
    };
    const { r, skrevet } = await kjørKopier(skanning, motor(), "lapp");
    expect(r.nektet).toEqual([]);
    const kopi = join(mappe, "skannet-kopi.pdf");
    writeFileSync(kopi, skrevet.get("/srv/saker-klar/skannet.pdf")!);
    execFileSync("pdftoppm", ["-r", "150", "-singlefile", "-png", kopi, `${kopi}-s`]);
    const lest = execFileSync("tesseract", [`${kopi}-s.png`, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    expect(lest).toMatch(/vennlig hilsen/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);
    expect(new TextDecoder().decode(skrevet.get("/srv/saker-klar/skannet-renset.txt"))).toContain("Brev til [PERSON_1]");
  });
});

describe("box arithmetic", () => {
  it("grows and snaps cut-out boxes, and joins boxes that touch", () => {
    expect(vokseUtsnitt({ x: 5, y: 5, bredde: 10, hoyde: 10 }, 100, 100)).toEqual({ x: 0, y: 0, bredde: 32, hoyde: 32 });
    expect(vokseUtsnitt({ x: 90, y: 5, bredde: 10, hoyde: 10 }, 100, 20)).toEqual({ x: 80, y: 0, bredde: 20, hoyde: 20 });
    expect(slaSammenUtsnitt([{ x: 0, y: 0, bredde: 16, hoyde: 16 }, { x: 16, y: 0, bredde: 16, hoyde: 16 }, { x: 64, y: 64, bredde: 0, hoyde: 5 }])).toEqual([
      { x: 0, y: 0, bredde: 32, hoyde: 16 },
    ]);
  });

  it("merges label boxes that cover one value and cuts apart those that only share an edge", () => {
    const a = { x: 0, y: 0, bredde: 100, hoyde: 20, merke: "[A]" };
    expect(slaSammenBokser([a, { x: 5, y: 2, bredde: 100, hoyde: 20, merke: "[B]" }])).toEqual([{ x: 0, y: 0, bredde: 105, hoyde: 22, merke: "[A]" }]);
    expect(slaSammenBokser([a, { x: 0, y: 18, bredde: 100, hoyde: 20, merke: "[B]" }])).toEqual([
      { x: 0, y: 0, bredde: 100, hoyde: 19, merke: "[A]" },
      { x: 0, y: 19, bredde: 100, hoyde: 19, merke: "[B]" },
    ]);
  });

  it.each([
    [1000, 500, 750, 375],
    [2000, 1000, 842, 421],
    [400, 800, 300, 600],
    [1000, 2000, 421, 842],
  ])("a %i × %i image becomes a page of %i × %i points", async (w, h, pw, ph) => {
    const { createCanvas } = await import("@napi-rs/canvas");
    const png = new Uint8Array(await createCanvas(w, h).encode("png"));
    const doc = await PDFDocument.load(await bilderSomPdf([png], "bilde.png"));
    const { width, height } = doc.getPages()[0].getSize();
    expect([Math.round(width), Math.round(height)]).toEqual([pw, ph]);
  });
});
