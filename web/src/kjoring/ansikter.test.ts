// @integrasjon: starts Python
import { readFileSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { brukNodeLerret, python } from "../documents/testhjelp";
import { medAnsiktsvalg } from "./ansikter";
import { brukFilvert } from "./kopitesthjelp";
import type { Skanneresultat } from "./kopiskriver";
import { rensedeler, type Kopivalg } from "./rens";

const fjes = (n: number) => Array.from({ length: n }, (_, i) => ({ x: 0.1 * i, y: 0.1, bredde: 0.05, hoyde: 0.05 }));
const lesning = (n: number) => ({ tekst: [], ansikter: fjes(n), stottet: true, sprak: null });
const side = (n: number, s?: number) => ({ analyse: lesning(n), bredde: 100, høyde: 100, start: 0, ...(s !== undefined ? { side: s } : {}) });
const MEDIE = "word/media/image1.png";

// An image, a PDF of two pages, a Word file with a picture and a TIFF of two pages, each with faces.
const skann = (): Skanneresultat => ({
  kilde: "/srv/saker",
  typer: ["person"],
  filer: [
    { id: "b", path: "/srv/saker/foto.png", relative: "foto.png", name: "foto.png", ext: "png" },
    { id: "p", path: "/srv/saker/skann.pdf", relative: "skann.pdf", name: "skann.pdf", ext: "pdf", bildesider: [side(1, 0), side(2, 1)] },
    { id: "d", path: "/srv/saker/brev.docx", relative: "brev.docx", name: "brev.docx", ext: "docx" },
    { id: "t", path: "/srv/saker/sider.tif", relative: "sider.tif", name: "sider.tif", ext: "tif", bildesider: [side(1), side(1)] },
  ],
  bildeanalyser: { "/srv/saker/foto.png": lesning(2) },
  medieanalyser: { [`/srv/saker/brev.docx::${MEDIE}`]: lesning(2) },
});

type Lest = { ansikter?: unknown[]; slør?: unknown[]; blokk?: unknown[] };
/** Faces, shapes and covered boxes per reading, in the order image, PDF pages, picture in Word, TIFF pages. */
function opptelling(s: Skanneresultat): string {
  const [b, p, , t] = s.filer;
  const lesninger: Lest[] = [
    (b.bildesider?.[0]?.analyse ?? s.bildeanalyser?.[b.path]) as Lest,
    ...p.bildesider!.map((x) => x.analyse as Lest),
    s.medieanalyser?.[`${s.filer[2].path}::${MEDIE}`] as Lest,
    ...t.bildesider!.map((x) => x.analyse as Lest),
  ];
  return lesninger.map((l) => `${l.ansikter?.length ?? 0}${l.slør?.length ? `s${l.slør.length}` : ""}${l.blokk?.length ? `b${l.blokk.length}` : ""}`).join(" ");
}

const UT = ["b:1:0", "p:2:1", `d:m:${MEDIE}:0`];
const FORM = { id: "slør-1", side: 1, x: 0.2, y: 0.2, b: 0.3, h: 0.3 };

describe("the review's face choices in the scan's readings", () => {
  it.each([
    ["nothing chosen: every face stays to be pixelated", {}, "2 1 2 2 1 1"],
    ["faces switched off: no face in any reading", { pikselerAnsikter: false }, "0 0 0 0 0 0"],
    ["faces the user lets stay are taken out, one by one", { ansiktUt: UT }, "1 1 1 1 1 1"],
    ["faces off wins over single faces", { pikselerAnsikter: false, ansiktUt: UT }, "0 0 0 0 0 0"],
    ["a drawn shape is still pixelated with faces off", { pikselerAnsikter: false, sløring: [{ ...FORM, fil: "b" }] }, "0s1 0 0 0 0 0"],
    ["shapes in a picture inside a document, pixelated and covered", {
      sløring: [{ ...FORM, fil: "d", medie: MEDIE }, { ...FORM, id: "slør-2", fil: "d", medie: MEDIE, stil: "blokk" }],
    }, "2 1 2 2s1b1 1 1"],
    ["a shape on page 2 of a PDF and a face left on it", { sløring: [{ ...FORM, fil: "p", side: 2 }], ansiktUt: ["p:2:0"] }, "2 1 1s1 2 1 1"],
  ])("%s", (_navn, valg, ventet) => {
    const før = skann();
    const kopi = structuredClone(før);
    expect(opptelling(medAnsiktsvalg(før, valg))).toBe(ventet);
    expect(før).toEqual(kopi);
  });

  it("a shape on a picture the scan could not read goes nowhere, and keys of unknown files are ignored", () => {
    const s = skann();
    const ut = medAnsiktsvalg(s, { sløring: [{ ...FORM, fil: "d", medie: "word/media/annet.png" }], ansiktUt: ["x:m:word/media/image1.png:0", "x:1:0"] });
    expect(Object.keys(ut.medieanalyser!)).toEqual([`/srv/saker/brev.docx::${MEDIE}`]);
    expect(opptelling(ut)).toBe("2 1 2 2 1 1");
  });
});

// The window's delivery goes through the command line's writer (`rensedeler.skrivKopier`): its faces switch and
// the faces left must reach the image writer. PIL compares the copy's pixels under the face with the original's.
describe("faces through the run's copy writer", () => {
  const BILDE = "testdata/bilde/brev.png";
  const original = new Uint8Array(readFileSync(BILDE));
  // The letter's first lines, in the readings' fractions (origin bottom left).
  const ansikt = { x: 0.05, y: 0.55, bredde: 0.5, hoyde: 0.35 };
  const skrevet = new Map<string, Uint8Array>();
  let løsVert = () => {};
  beforeAll(() => {
    brukNodeLerret();
    løsVert = brukFilvert({ sti: "/srv/saker-klar", skrevet });
  });
  afterAll(() => løsVert());

  const ULIKE_UNDER_ANSIKTET = `
import io, sys
from PIL import Image, ImageChops
data = sys.stdin.buffer.read()
a = Image.open(sys.argv[1]).convert("RGB")
b = Image.open(io.BytesIO(data)).convert("RGB")
w, h = a.size
x, y, bw, bh = (float(v) for v in sys.argv[2:6])
boks = (int(x * w), int((1 - y - bh) * h), int((x + bw) * w), int((1 - y) * h))
forskjell = ImageChops.difference(a.crop(boks), b.crop(boks)).convert("L")
print(sum(1 for p in forskjell.getdata() if p > 40))
`;

  async function ulikeUnderAnsiktet(valg: Partial<Kopivalg>): Promise<number> {
    skrevet.clear();
    const fil = { id: "id0", path: BILDE, relative: "brev.png", name: "brev.png", ext: "png", size: original.length };
    const skanning: Skanneresultat = { kilde: "/srv/saker", typer: ["person"], filer: [fil], bildeanalyser: { [BILDE]: { tekst: [], ansikter: [ansikt], stottet: true, sprak: null } as never } };
    const alle: Kopivalg = {
      funn: [], tokens: {}, behold: [], stårOveralt: [], sløring: [], ansiktUt: [],
      kodeform: "lapp", hjemmel: null, pikselerAnsikter: true, filer: null, prøve: false, typer: ["person"], ...valg,
    };
    const r = await rensedeler.skrivKopier(skanning as never, alle, {});
    expect(r.nektet).toEqual([]);
    const kopi = skrevet.get("/srv/saker-klar/brev.png");
    expect(kopi, [...skrevet.keys()].join(", ")).toBeDefined();
    return Number(python(ULIKE_UNDER_ANSIKTET, kopi!, BILDE, ...[ansikt.x, ansikt.y, ansikt.bredde, ansikt.hoyde].map(String)));
  }

  it.each([
    ["faces on: the face is pixelated", {}, true],
    ["faces off: the face stands as it was", { pikselerAnsikter: false }, false],
    ["the user let this face stay", { ansiktUt: ["id0:1:0"] }, false],
    ["faces off, but a shape drawn over the same place is pixelated", {
      pikselerAnsikter: false,
      sløring: [{ id: "slør-1", fil: "id0", side: 1, x: ansikt.x, y: 1 - ansikt.y - ansikt.hoyde, b: ansikt.bredde, h: ansikt.hoyde }],
    }, true],
  ])("%s", { timeout: tidsgrense(60_000) }, async (_navn, valg, endret) => {
    const ulike = await ulikeUnderAnsiktet(valg);
    if (endret) expect(ulike).toBeGreaterThan(500);
    else expect(ulike).toBe(0);
  });
});
