// @integrasjon: starts Python
// The older screen's PDF and image copies over the real copy makers: the letter
// PDF that reportlab wrote (testdata/pdf/lag.py) and the letter PIL drew
// (testdata/bilde/lag.py), a three-page TIFF PIL makes of it here.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import type { Funn } from "../detect/funn";
import { brukNodeLerret } from "../documents/testhjelp";
import { pdfSiderSomTekst, pdfTekst } from "../documents/pdftekst";
import type { Bildeside } from "../documents/bildeleser";
import { fraBase64 } from "../grunn/tekstkoding";
import { brukFilvert, verdimotor } from "../kjoring/kopitesthjelp";
import type { Skanneresultat } from "../kjoring/skann";
import type { Vertsflate } from "../kjoring/kopiskriver";
import { skrivKopier } from "./skriv";
import { kodemotorForMerking } from "./gjennomgang";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { tilBase64 } from "../grunn/tekstkoding";
import type { Merking } from "../retting/handlinger";

const KARI = "Kari Nordmann";
const motor = () => verdimotor({ [KARI]: "[PERSON_1]", "Storgata 5": "[ADRESSE_1]" });
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-gammelskriv-"));
const tif = join(mappe, "brev.tif");
const ANSIKT = { x: 0.05, y: 0.55, bredde: 0.15, hoyde: 0.35 };

// The host: files from disk, and an image reader that sees one face in whatever it is shown.
let løs = () => {};
beforeAll(() => {
  brukNodeLerret();
  løs = brukFilvert();
  const w = globalThis as unknown as { webkit: { messageHandlers: { vuzuv: { postMessage(m: string): Promise<string> } } } };
  const fra = w.webkit.messageHandlers.vuzuv.postMessage;
  w.webkit.messageHandlers.vuzuv.postMessage = async (m) =>
    JSON.parse(m).k === "analyser_bilde" ? JSON.stringify({ ok: true, v: { tekst: [], ansikter: [ANSIKT], stottet: true, sprak: "nor" } }) : fra(m);
  execFileSync("/usr/bin/python3", [
    "-c",
    "import sys\nfrom PIL import Image\nb = Image.open(sys.argv[1]).convert('RGB')\nb.save(sys.argv[2], save_all=True, append_images=[b, b], compression='tiff_lzw')",
    "testdata/bilde/brev.png", tif,
  ]);
}, tidsgrense(60_000));
afterAll(() => løs());

/** A reading of the letter's first line, the name's two words boxed (fractions, origin bottom left). */
const LESNING = {
  tekst: [{
    tekst: KARI,
    boks: { x: 0.15, y: 0.8, bredde: 0.3, hoyde: 0.08 },
    ord: [{ start: 0, end: 4, boks: { x: 0.15, y: 0.8, bredde: 0.1, hoyde: 0.08 } }, { start: 5, end: 13, boks: { x: 0.26, y: 0.8, bredde: 0.19, hoyde: 0.08 } }],
  }],
  ansikter: [],
  stottet: true,
  sprak: "nor",
};

function skann(filer: { rel: string; path: string; text?: string; bildesider?: Bildeside[] }[], bildeanalyser: Record<string, unknown> = {}): Skanneresultat {
  return {
    kilde: "/srv/saker", som: "mappe", typer: new Set(["person", "address"]), mottaker: "",
    filer: filer.map((x, i) => ({ id: `id${i}`, path: x.path, relative: x.rel, name: x.rel, ext: x.rel.split(".").pop()!, size: 1, text: x.text ?? "", blocks: [], bildesider: x.bildesider })) as never,
    funn: [], rader: [], stier: [], bildeanalyser: bildeanalyser as never, skannede: {}, tiffsider: {}, medieanalyser: {}, medieFeil: {}, lesefeil: {},
    bildeleserFeil: [], ocrSprak: ["nor"], ruteminne: {}, rorTreff: null, leser: { lest: 0, privat: 0, medModell: 0 }, setningsmodell: false,
  };
}

/** Writes into memory; a path the test names fails as a full disk would. */
async function skriv(
  s: Skanneresultat,
  o: { feilPå?: RegExp; ocr?: (bytes: Uint8Array) => Promise<string | null>; pikselerAnsikter?: boolean; merking?: Merking } = {},
) {
  const skrevet = new Map<string, Uint8Array>();
  const sett = (p: string, b: Uint8Array) => {
    if (o.feilPå?.test(p)) throw new Error("Det er ikke mer plass på disken.");
    skrevet.set(p, b);
  };
  const v: Vertsflate = {
    lagEksportmappe: async () => "/srv/saker-klar",
    writeFileB64: async (p, d) => sett(p, fraBase64(d)),
    writeTextFile: async (p, t) => sett(p, new TextEncoder().encode(t)),
    listDocuments: async () => s.filer.map((x) => ({ path: x.path, size: x.size })),
    listUkjente: async () => [],
  };
  const funn: Funn[] = s.filer.map((x, i) => ({ id: `f${i}`, fileId: x.id, type: "person", text: KARI, start: 0, end: KARI.length, confidence: 1, source: "regel", accepted: true, entityKey: "person:kari" }));
  const merking = o.merking ?? "merkelapper";
  const nokkel = async () => pseudonymnokler(tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 3 + 11) & 0xff)));
  const u = await skrivKopier({
    skanning: s, funn, typer: s.typer, merking, pikselerAnsikter: o.pikselerAnsikter ?? true, rettinger: [], vert: v,
    motor: merking === "pseudonymer" ? await kodemotorForMerking(merking, s.filer, funn, nokkel) : motor(),
    ocr: o.ocr ?? (async () => ""), bygg: "12.11., 17:40",
  });
  const rapport = new TextDecoder().decode(skrevet.get("/srv/saker-klar/rapport.txt"));
  return { u, skrevet, rapport, navn: [...skrevet.keys()].map((k) => k.replace("/srv/saker-klar/", "")).sort() };
}

async function pdf() {
  const path = "testdata/pdf/brev.pdf";
  return skann([{ rel: "brev.pdf", path, text: pdfSiderSomTekst(await pdfTekst(new Uint8Array(readFileSync(path)))).text }]);
}

const tiff = (): Skanneresultat =>
  skann([{ rel: "brev.tif", path: tif, bildesider: [0, 1, 2].map((i) => ({ analyse: LESNING as never, bredde: 1400, høyde: 500, start: 0, side: i })) as never }]);

describe("the older screen's PDF copies", () => {
  it("a PDF with a text layer gives the PDF and the cleaned text beside it", { timeout: tidsgrense(120_000) }, async () => {
    const { u, skrevet, navn } = await skriv(await pdf());
    expect(u.ikkeSkrevet).toEqual([]);
    expect(navn).toEqual(["brev-renset.txt", "brev.pdf", "rapport.txt"]);
    const tekst = new TextDecoder().decode(skrevet.get("/srv/saker-klar/brev-renset.txt"));
    expect(tekst).toContain("[PERSON_1]");
    expect(tekst).not.toContain(KARI);
  });

  it("a text beside it that cannot be written leaves the PDF written and a partly-written line", { timeout: tidsgrense(120_000) }, async () => {
    const { u, navn, rapport } = await skriv(await pdf(), { feilPå: /-renset\.txt$/ });
    expect(navn).toEqual(["brev.pdf", "rapport.txt"]);
    expect(u.skrevet).toBe(1);
    expect(rapport).toContain("\nBare delvis med i kopien:\nbrev.pdf — teksten ved siden av («-renset.txt») kunne ikke skrives: Det er ikke mer plass på disken.\n");
    expect(rapport).not.toMatch(/Merknader:[^]*kunne ikke skrives/);
  });
});

describe("the older screen's image copies", () => {
  it("a three-page TIFF gives three images under the planned names", { timeout: tidsgrense(120_000) }, async () => {
    const { u, navn, rapport } = await skriv(tiff());
    expect(u.ikkeSkrevet).toEqual([]);
    expect(navn).toEqual(["brev side 2.png", "brev side 3.png", "brev.png", "rapport.txt"]);
    expect(rapport).toContain("\nLest og sladdet i bilder (tekstgjenkjenning — se over resultatet):\nbrev.png — 3 sider, 3 felt, 0 ansikt(er)\nBildene er lest med norsk tekstgjenkjenning (nor).\n");
  });

  it("one page the verifier refuses writes none of the pages", { timeout: tidsgrense(120_000) }, async () => {
    let lest = 0;
    // The second page's copy still shows the name to the verifier's reader.
    const { u, navn, rapport } = await skriv(tiff(), { ocr: async () => (++lest === 2 ? `Brev til ${KARI}` : "") });
    expect(navn).toEqual(["rapport.txt"]);
    expect(u.ikkeSkrevet).toEqual([expect.stringMatching(/^brev side 2\.png — ikke skrevet: .+ står igjen \(/)]);
    expect(rapport).not.toContain("Lest og sladdet i bilder");
    expect(rapport).not.toContain("3 sider");
  });

  it.each([
    ["faces still recognisable after the coarsest mosaic give the warning", true, "brev.png — 1 felt, 1 ansikt(er) — ADVARSEL: 1 ansikt(er) lar seg fortsatt kjenne igjen"],
    ["faces let stand by choice say so", false, "brev.png — 1 felt, 1 ansikt(er), ikke pikselert etter valg"],
  ])("the image line: %s", { timeout: tidsgrense(120_000) }, async (_navn, pikselerAnsikter, linje) => {
    const path = "testdata/bilde/brev.png";
    const { u, navn, rapport } = await skriv(skann([{ rel: "brev.png", path }], { [path]: { ...LESNING, ansikter: [ANSIKT] } }), { pikselerAnsikter });
    expect(navn).toEqual(["brev.png", "rapport.txt"]);
    expect(u.skrevet).toBe(1);
    expect(rapport).toContain(`\n${linje}\n`);
  });

  it.each([
    ["merkelapper", null],
    ["pseudonymer", "I bildene står bare de første 4 tegnene av personkoden, samme begynnelse som i tekstfilene. Originalen under hver boks ligger kryptert i bildet."],
  ] as const)("marking with %s: what the report says of the codes in the images", { timeout: tidsgrense(120_000) }, async (merking, linje) => {
    const path = "testdata/bilde/brev.png";
    const { u, rapport } = await skriv(skann([{ rel: "brev.png", path }], { [path]: LESNING }), { merking });
    expect(u.skrevet).toBe(1);
    const bilder = rapport.split("\n\n").find((b) => b.startsWith("Lest og sladdet i bilder"))!;
    expect(bilder.split("\n").slice(1)).toEqual(["brev.png — 1 felt, 0 ansikt(er)", "Bildene er lest med norsk tekstgjenkjenning (nor).", ...(linje ? [linje] : [])]);
  });
});
