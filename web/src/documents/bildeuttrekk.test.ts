// @integrasjon: starts Python, vuzuv_bildeleser
// Pictures read end to end: the committed fixtures of tests/data/bilder
// (lag_bilder.py: PIL, reportlab and pdftoppm) through the host's own reader
// (the test tool vuzuv_bildeleser, built with the host), then detection.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { finnFunn } from "../detect/finnfunn";
import { brukBildeanalysator, ordbokser } from "./bildeleser";
import { hentTekst } from "./tekstuttrekk";
import { brukNodeLerret } from "./testhjelp";

const VERKTØY = new URL("../../../build/tests/vuzuv_bildeleser", import.meta.url).pathname;
const fixtur = (navn: string) => new Uint8Array(readFileSync(new URL(`../../../tests/data/bilder/${navn}`, import.meta.url)));

beforeAll(() => {
  brukNodeLerret();
  brukBildeanalysator(async (b64) => {
    try {
      return JSON.parse(execFileSync(VERKTØY, { input: b64, maxBuffer: 64 << 20, stdio: ["pipe", "pipe", "pipe"] }).toString("utf8"));
    } catch (e) {
      throw new Error(String((e as { stderr?: Buffer }).stderr ?? e));
    }
  });
});

describe.skipIf(!existsSync(VERKTØY))("pictures read by the host's reader", () => {
  it("finds the identity number and the name on every page of an image-only PDF, with their pixels", async () => {
    const r = await hentTekst({ ext: "pdf" }, fixtur("skannet.pdf"));
    expect(r.warning).toBeUndefined();
    expect(r.maskinlestFra).toBe(0);
    expect(r.bildesider).toHaveLength(2);
    const funn = finnFunn(r.text, "f", r.blocks as never, r.rader, { maskinlest: true, ansikter: 0, foto: false } as never);
    const fnr = funn.filter((f) => f.type === "fnr" && f.text.replace(/\D/g, "") === "13097248022");
    expect(fnr).toHaveLength(2);
    expect(funn.some((f) => f.text === "Kari Nordmann")).toBe(true);
    // The number stands at 72 pt from the left, its baseline 104 pt below the top of an A4 page (the
    // fixture's 1241 × 1754 pixels at 150 dpi): the pages are drawn at 200 dpi, and the box is in their pixels.
    const pt = 200 / 72;
    for (const f of fnr) {
      const side = r.bildesider!.find((s) => s.start <= f.start && f.start < s.start + 10_000 && ordbokser(s, f.start, f.end).length > 0)!;
      const [boks] = ordbokser(side, f.start, f.end);
      expect([side.bredde, side.høyde]).toEqual([Math.ceil(((1241 * 72) / 150) * pt), Math.ceil(((1754 * 72) / 150) * pt)]);
      expect(boks.x).toBeGreaterThan(120 * pt);
      expect(boks.x).toBeLessThan(250 * pt);
      expect(boks.y + boks.høyde).toBeGreaterThan(91 * pt);
      expect(boks.y).toBeLessThan(110 * pt);
    }
  }, tidsgrense(120_000));

  it("straightens a tilted photo and finds its identity number and address", async () => {
    const r = await hentTekst({ ext: "jpg" }, fixtur("skjev.jpg"));
    expect(r.text).toContain("241185 34561");
    const funn = finnFunn(r.text, "f", r.blocks as never, r.rader, { maskinlest: true, ansikter: 0, foto: true } as never);
    expect(funn.some((f) => f.type === "fnr")).toBe(true);
    expect(r.bildesider![0]).toMatchObject({ bredde: 1100, høyde: 900, start: 0 });
  }, tidsgrense(120_000));

  it("reads every page of a multi-page TIFF and joins the texts with blank lines", async () => {
    const mappe = mkdtempSync(join(tmpdir(), "tiffsider-"));
    try {
      const sti = join(mappe, "sider.tif");
      execFileSync("/usr/bin/python3", ["-c", `
import sys
from PIL import Image, ImageDraw, ImageFont
f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 44)
def side(linjer):
    b = Image.new("L", (1000, 300), 255)
    d = ImageDraw.Draw(b)
    for i, l in enumerate(linjer): d.text((40, 30 + 80 * i), l, font=f, fill=0)
    return b
s = [side(["Side en", "Ingenting her"]), side(["Side to", "Kari Nordmann"]), side(["Side tre", "Fnr 13097248022"])]
s[0].save(sys.argv[1], save_all=True, append_images=s[1:], compression="tiff_deflate")`, sti]);
      const r = await hentTekst({ ext: "tif" }, new Uint8Array(readFileSync(sti)));
      expect(r.warning).toBeUndefined();
      expect(r.bildesider).toHaveLength(3);
      const sider = r.text.split("\n\n");
      expect(sider).toHaveLength(3);
      expect(sider[1]).toContain("Kari Nordmann");
      expect(sider[2]).toContain("13097248022");
      expect(r.bildesider!.map((s) => s.start)).toEqual([0, sider[0].length + 2, sider[0].length + sider[1].length + 4]);
      const funn = finnFunn(r.text, "f", r.blocks as never, r.rader, { maskinlest: true, ansikter: 0, foto: false } as never);
      expect(funn.some((f) => f.type === "fnr")).toBe(true);
    } finally {
      rmSync(mappe, { recursive: true, force: true });
    }
  }, tidsgrense(120_000));

  it("tells what the reader could not open", async () => {
    const r = await hentTekst({ ext: "png" }, new Uint8Array([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]));
    expect(r.text).toBe("");
    expect(r.warning).toMatch(/^Bildet kunne ikke leses: Bildet lar seg ikke åpne: /);
  });
});

describe.skipIf(!existsSync(VERKTØY))("a PDF with a text layer and pictures on its pages", () => {
  // reportlab: a typed line over a pasted scan (PIL) of a name and an identity number; a second file without a picture.
  const lag = (medBilde: boolean) => {
    const mappe = mkdtempSync(join(tmpdir(), "blandet-"));
    const py = `
import sys
from PIL import Image, ImageDraw, ImageFont
from reportlab.pdfgen import canvas
im = Image.new("L", (1000, 220), 255)
d = ImageDraw.Draw(im)
f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 44)
d.text((30, 30), "Fnr: 15038544281", font=f, fill=0)
d.text((30, 120), "Per Olsen", font=f, fill=0)
im.save(sys.argv[1] + "/b.png")
c = canvas.Canvas(sys.argv[1] + "/b.pdf", pagesize=(595, 842), invariant=1)
c.setFont("Helvetica", 12)
c.drawString(72, 800, "Innkomne dokumenter for saken om Per Olsen")
if sys.argv[2] == "1":
    c.drawImage(sys.argv[1] + "/b.png", 72, 600, width=360, height=80)
c.showPage()
c.save()
`;
    execFileSync("/usr/bin/python3", ["-c", py, mappe, medBilde ? "1" : "0"]);
    const bytes = new Uint8Array(readFileSync(join(mappe, "b.pdf")));
    rmSync(mappe, { recursive: true, force: true });
    return bytes;
  };

  it("reads the picture, appends only the lines the text layer lacks, and keeps the page reading", async () => {
    const r = await hentTekst({ ext: "pdf" }, lag(true));
    expect(r.warning).toBeUndefined();
    const [lag_, ocr] = r.text.split("\n\n");
    expect(lag_).toContain("Innkomne dokumenter for saken om Per Olsen");
    expect(ocr.replace(/\D/g, "")).toBe("15038544281");
    expect(r.maskinlestFra).toBe(lag_.length + 2);
    expect(r.bildesider).toHaveLength(1);
    expect(r.bildesider![0].side).toBe(0);
    const funn = finnFunn(r.text, "f", r.blocks as never, r.rader, { maskinlest: false, ansikter: 0, foto: false } as never);
    expect(funn.some((f) => f.type === "fnr" && f.start >= r.maskinlestFra!)).toBe(true);
  }, tidsgrense(120_000));

  it("leaves a page without pictures to its text layer", async () => {
    const r = await hentTekst({ ext: "pdf" }, lag(false));
    expect(r.text).toContain("Per Olsen");
    expect(r.bildesider).toBeUndefined();
    expect(r.maskinlestFra).toBeUndefined();
  }, tidsgrense(60_000));
});
