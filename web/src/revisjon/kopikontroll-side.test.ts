// @integrasjon: starts Python, tesseract
// A scanned PDF (PIL), its copy drawn by the page-image maker and the writer,
// verified against the source page with tesseract reading the changed bands.
import { execFileSync } from "node:child_process";
import { beforeAll, describe, expect, it } from "vitest";
import { bildekodek, type Rgba } from "../documents/bildeleser";
import { readFileSync } from "node:fs";
import { pdfFeltbokser } from "../documents/pdffelt";
import { pdfSidebilder, pdfSidepiksler, tekstlinjer } from "../documents/pdfsidebilder";
import { skrivRensetPdf } from "../documents/pdfskriver";
import { pdfSpennPerSide, pdfTekst } from "../documents/pdftekst";
import { brukNodeLerret, nodeflater, planteFinner } from "../documents/testhjelp";
import { kontrollerKopi, type Kontrollkroker } from "./kopikontroll";
import { blekkbånd, endredeFelt, uforklartBlekk, type Kildeside } from "./kopikontroll-side";

const LINJER = [
  "Saken gjelder Kari Nordmann, fodselsnummer 13097248022.",
  "Vedtaket kan paklages innen tre uker fra mottak.",
  "Telefon 91234567, Storgata 5, 0155 Oslo.",
  "Vedtaket er fattet etter forvaltningsloven.",
];
const VERDIER = ["Kari Nordmann", "13097248022", "91234567", "Ola Hansen"];

// The page at 150 dpi as a scanner leaves it, and each line's and planted value's box in its pixels.
const LAG = `
import io, json, sys
from PIL import Image, ImageDraw, ImageFont
f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30)
linjer, verdier = json.loads(sys.argv[1]), json.loads(sys.argv[2])
bilde = Image.new("L", (1240, 1754), 255)
tegn = ImageDraw.Draw(bilde)
ut = {"linjer": [], "verdier": {}}
for n, l in enumerate(linjer):
    x, y = 100, 150 + 70 * n
    tegn.text((x, y), l, fill=0, font=f)
    ut["linjer"].append({"tekst": l, "boks": tegn.textbbox((x, y), l, font=f)})
    for v in verdier:
        i = l.find(v)
        if i >= 0:
            a = tegn.textbbox((x, y), l[:i], font=f)[2] if i else x
            ut["verdier"][v] = [a, tegn.textbbox((x, y), l, font=f)[1], tegn.textbbox((x, y), l[: i + len(v)], font=f)[2], tegn.textbbox((x, y), l, font=f)[3]]
b = io.BytesIO()
bilde.save(b, "PDF", resolution=150)
sys.stdout.buffer.write(json.dumps(ut).encode() + b"\\n" + b.getvalue())
`;

let kilde: Uint8Array;
let lest: { linjer: { tekst: string; boks: number[] }[]; verdier: Record<string, number[]> };

beforeAll(() => {
  brukNodeLerret();
  const ut = execFileSync("/usr/bin/python3", ["-c", LAG, JSON.stringify(LINJER), JSON.stringify(VERDIER)]);
  const skille = ut.indexOf(10);
  lest = JSON.parse(ut.subarray(0, skille).toString("utf8"));
  kilde = new Uint8Array(ut.subarray(skille + 1));
});

const W = 1240, H = 1754;
/** The scan's reading: boxes as fractions, y from the bottom. */
const skanning = () =>
  lest.linjer.map((l) => ({ tekst: l.tekst, boks: { x: l.boks[0] / W, y: 1 - l.boks[3] / H, bredde: (l.boks[2] - l.boks[0]) / W, hoyde: (l.boks[3] - l.boks[1]) / H } }));

/** A box over a value in points, as the writer lays boxes. */
const boks = (v: string, spenn: number) => {
  const [x0, y0, x1, y1] = lest.verdier[v].map((p) => (p * 72) / 150);
  return { x: x0 - 1, y: 841.89 - y1 - 1, w: x1 - x0 + 2, h: y1 - y0 + 2, spenn, size: 12 };
};

/** The copy at the writer's 200 dpi: the boxes burnt in, and what else `tegn` draws on the page. */
async function kopi(dekket: string[], tegn?: (bytes: Uint8Array) => Promise<Uint8Array>): Promise<Uint8Array> {
  const sider = await pdfTekst(kilde);
  const [side] = await pdfSidebilder(kilde, { dpi: 200, felt: [dekket.map((v, i) => boks(v, i))] });
  const bilde = tegn ? await tegn(side.bilde) : side.bilde;
  return skrivRensetPdf({
    layouts: sider,
    renderPage: () => bilde,
    spans: [[]],
    forside: false,
    cover: { sourceName: "skannet.pdf", date: "1.1.2026", engine: "norske regler", pages: 1, replaced: 0, legend: [] },
  });
}

/** Draws a line naming a person the source never had into the page image, in `farge` at height `y`. */
const medLinje = (farge: string, y: number) => async (b: Uint8Array): Promise<Uint8Array> => {
  const d = await bildekodek.dekod(b);
  const { createCanvas, loadImage } = await import("@napi-rs/canvas");
  const lerret = createCanvas(d.bredde, d.høyde);
  const ctx = lerret.getContext("2d");
  ctx.drawImage(await loadImage(Buffer.from(b)), 0, 0);
  ctx.fillStyle = farge;
  ctx.font = "40px DejaVu Sans";
  ctx.fillText("Brevet gjelder Ola Hansen i Bergen.", 133, y);
  return new Uint8Array(await lerret.encode("jpeg", 82));
};

function tesseract(png: Uint8Array): string {
  return execFileSync("tesseract", ["stdin", "stdout", "--psm", "3"], { input: png, stdio: ["pipe", "pipe", "ignore"] }).toString("utf8");
}

async function kontroller(pdf: Uint8Array, kilden: Kontrollkroker["kildeside"], verdier = VERDIER) {
  const lesninger: { bredde: number; høyde: number }[] = [];
  const ocr = async (b: Uint8Array) => {
    const d = await bildekodek.dekod(b);
    lesninger.push({ bredde: d.bredde, høyde: d.høyde });
    return tesseract(b);
  };
  const finn = (t: string) => planteFinner(verdier, "[X]")(t).map((s) => ({ ...s, token: `[${t.slice(s.start, s.end)}]` }));
  const r = await kontrollerKopi(pdf, "kopi.pdf", finn, { ocr, kildeside: kilden, kodek: bildekodek });
  return { rester: [...new Set(r.rester.map((x) => x.token))].sort(), ulest: r.ulest, lesninger };
}

const kildesiden = async (side: number, bredde: number, høyde: number): Promise<Kildeside | undefined> => {
  const piksler = await pdfSidepiksler(kilde, side, bredde, høyde);
  return piksler && { piksler, linjer: skanning() };
};

describe("a scanned page's copy read against its source page", () => {
  // The copy's writer hands the verifier the page it drew before its boxes: it must be the very page the verifier draws.
  it.each([150, 200])("the page the copy is drawn from at %i dpi is, pixel for pixel, the page the verifier draws", async (dpi) => {
    const gitt: [number, number][] = [];
    let tegnet: Rgba | undefined;
    const [side] = await pdfSidebilder(kilde, {
      dpi, felt: [[boks("13097248022", 0)]], somKilde: { sider: new Set([0]), gi: (i, p) => ((tegnet = p), gitt.push([i, p.bredde])) },
    });
    expect(gitt).toEqual([[0, side.bredde]]);
    const egen = (await pdfSidepiksler(kilde, 0, side.bredde, side.høyde))!;
    expect([tegnet!.høyde, Buffer.from(tegnet!.data).equals(Buffer.from(egen.data))]).toEqual([egen.høyde, true]);
    // A page not asked for is not kept.
    const ingen: number[] = [];
    await pdfSidebilder(kilde, { dpi, somKilde: { sider: new Set([1]), gi: (i) => void ingen.push(i) } });
    expect(ingen).toEqual([]);
  });

  it("finds no change where the copy is the source page through JPEG, and the boxes where it is not", async () => {
    const før = { ...nodeflater };
    const [ren] = await pdfSidebilder(kilde, { dpi: 200 });
    const piksler = await bildekodek.dekod(ren.bilde);
    const side = (await pdfSidepiksler(kilde, 0, piksler.bredde, piksler.høyde))!;
    expect(endredeFelt(piksler, side)).toEqual([]);
    const [sladdet] = await pdfSidebilder(kilde, { dpi: 200, felt: [[boks("13097248022", 0)]] });
    const felt = endredeFelt(await bildekodek.dekod(sladdet.bilde), side);
    expect(felt).toHaveLength(1);
    const [x0, y0, x1] = lest.verdier["13097248022"].map((p) => (p * 200) / 150);
    expect(Math.abs(felt[0].x - x0)).toBeLessThan(16);
    expect(Math.abs(felt[0].y - y0)).toBeLessThan(16);
    expect(Math.abs(felt[0].x + felt[0].bredde - x1)).toBeLessThan(16);
    // Every page surface drawn for the copy and its check is let go once its picture or pixels are taken.
    expect(nodeflater.laget - før.laget).toBeGreaterThanOrEqual(5);
    expect(nodeflater.sluppet - før.sluppet).toBe(nodeflater.laget - før.laget);
  });

  it.each<[string, string[], string[], ((b: Uint8Array) => Promise<Uint8Array>) | undefined]>([
    ["every value boxed: clean", ["Kari Nordmann", "13097248022", "91234567"], [], undefined],
    // The number beside the box is read again from the copy's band; the telephone line is the scan's own.
    ["a number left beside a box, a line left unboxed", ["Kari Nordmann"], ["[13097248022]", "[91234567]"], undefined],
    [
      "a name the source never had, drawn into the copy where no box is",
      ["Kari Nordmann", "13097248022", "91234567"],
      ["[Ola Hansen]"],
      medLinje("#000", 1400),
    ],
  ])("%s", async (_navn, dekket, rester, tegn) => {
    const før = { ...nodeflater };
    const r = await kontroller(await kopi(dekket, tegn), kildesiden);
    expect(nodeflater.sluppet - før.sluppet, "flater sluppet").toBe(nodeflater.laget - før.laget);
    expect(r.rester).toEqual(rester);
    expect(r.ulest).toEqual([]);
    // One reading of the changed bands, not of the page.
    expect(r.lesninger).toHaveLength(1);
    expect(r.lesninger[0].høyde).toBeLessThan(0.4 * 2339);
  });

  it("reads what differs from a wrong source page, and the rows of its ink without one", async () => {
    const hvit = async (side: number, bredde: number, høyde: number) => {
      const s = await kildesiden(side, bredde, høyde);
      return s && { ...s, piksler: { ...s.piksler, data: new Uint8Array(s.piksler.data.length).fill(255) } };
    };
    const pdf = await kopi(["Kari Nordmann"]);
    const mot = await kontroller(pdf, hvit);
    expect(mot.rester).toEqual(["[13097248022]", "[91234567]"]);
    // Without a source page the rows that hold ink are read, all of them and nothing else.
    const uten = await kontroller(pdf, async () => undefined);
    expect(uten.rester).toEqual(["[13097248022]", "[91234567]"]);
    expect(uten.lesninger).toHaveLength(1);
    expect(uten.lesninger[0].bredde).toBe(1654);
    expect(uten.lesninger[0].høyde).toBeLessThan(0.2 * 2339);
  });

  it("reads a name drawn far below the page's other lines when no source page stands for it", async () => {
    // Grey, at the foot of the page.
    const pdf = await kopi(["Kari Nordmann", "13097248022", "91234567"], medLinje("#666", 2200));
    const r = await kontroller(pdf, async () => undefined);
    expect(r.rester).toEqual(["[Ola Hansen]"]);
    expect(r.lesninger).toHaveLength(1);
    expect(r.lesninger[0].høyde).toBeLessThan(0.3 * 2339);
  });
});

describe("the bands of a page's ink", () => {
  const W = 200, H = 400;
  /** A white page with rectangles of the given grey over rows [fra, til). */
  const side = (...strøk: [number, number, number][]) => {
    const data = new Uint8Array(W * H * 4).fill(255);
    for (const [fra, til, grå] of strøk) for (let y = fra; y < til; y++) for (let x = 50; x < 60; x++) data.fill(grå, (y * W + x) * 4, (y * W + x) * 4 + 3);
    return { bredde: W, høyde: H, data };
  };
  it.each<[string, [number, number, number][], [number, number][]]>([
    ["a white page has none", [], []],
    ["a line with a margin", [[100, 120, 0]], [[92, 128]]],
    ["a faint grey line is ink", [[100, 120, 245]], [[92, 128]]],
    ["JPEG's near-white is paper", [[100, 120, 252]], []],
    ["lines close together are one band", [[100, 120, 0], [130, 150, 0]], [[92, 158]]],
    ["lines far apart are two", [[10, 20, 0], [380, 400, 0]], [[2, 28], [372, 400]]],
  ])("%s", (_navn, strøk, bånd) => {
    expect(blekkbånd(side(...strøk))).toEqual(bånd);
  });
});

describe("a text page's copy read against its source page", () => {
  // Two reportlab pages (web/testdata/pdf/lag.py): "Kari Nordmann" and "Storgata 5" on each.
  const brev = new Uint8Array(readFileSync("testdata/pdf/brev.pdf"));
  const verdier = ["Kari Nordmann", "Storgata 5"];
  const tekstsiden = async (side: number, bredde: number, høyde: number): Promise<Kildeside | undefined> => {
    const linjer = tekstlinjer((await pdfTekst(brev))[side]);
    const piksler = linjer && (await pdfSidepiksler(brev, side, bredde, høyde, true));
    return piksler && linjer && { piksler, linjer };
  };

  it.each<[string, string[], string[]]>([
    ["every value boxed: clean", verdier, []],
    // The street stands in a line no box touches: the text layer's line is its reading.
    ["a street left unboxed", ["Kari Nordmann"], ["[Storgata 5]"]],
  ])("%s", async (_navn, dekket, rester) => {
    const sider = await pdfTekst(brev);
    // The text layer codes every value; the page images box only those named.
    const { spans } = pdfSpennPerSide(sider, planteFinner(verdier));
    const felt = pdfFeltbokser(sider, pdfSpennPerSide(sider, planteFinner(dekket)).spans);
    const bilder = await pdfSidebilder(brev, { dpi: 200, felt });
    const pdf = await skrivRensetPdf({
      layouts: sider,
      renderPage: (i) => bilder[i].bilde,
      spans,
      forside: false,
      cover: { sourceName: "brev.pdf", date: "1.1.2026", engine: "norske regler", pages: 2, replaced: 0, legend: [] },
    });
    const r = await kontroller(pdf, tekstsiden, verdier);
    expect(r.rester).toEqual(rester);
    expect(r.ulest).toEqual([]);
    expect(r.lesninger).toHaveLength(2);
    for (const l of r.lesninger) expect(l.høyde).toBeLessThan(0.2 * 2339);
  });

  it("reads ink the reading does not account for", () => {
    const W = 400, H = 300;
    const data = new Uint8Array(W * H * 4).fill(255);
    for (let y = 100; y < 120; y++) for (let x = 200; x < 240; x++) data.fill(0, (y * W + x) * 4, (y * W + x) * 4 + 3);
    const side = { bredde: W, høyde: H, data };
    const over = { tekst: "Kari", boks: { x: 190 / W, y: 1 - 125 / H, bredde: 60 / W, hoyde: 30 / H } };
    const ved = { tekst: "Kari", boks: { x: 10 / W, y: 1 - 125 / H, bredde: 60 / W, hoyde: 30 / H } };
    expect(uforklartBlekk(side, [over])).toEqual([]);
    expect(uforklartBlekk(side, [ved])).toEqual([{ x: 200, y: 96, bredde: 40, hoyde: 24 }]);
  });
});
