// @integrasjon: starts Python
// «Vis kopien» of a photo or a scanned PDF is the copy the delivery writes: the same writer, the same pixels.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { brukBildeanalysator } from "../documents/bildeleser";
import { brukNodeLerret } from "../documents/testhjelp";
import type { Kopiforespørsel } from "../editor/levering";
import { tilBase64 } from "../grunn/tekstkoding";
import { bilderSomPdf } from "../kjoring/bildekopi";
import { brukFilvert, vertForSkann } from "../kjoring/kopitesthjelp";
import { skannKilde } from "../kjoring/skann";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { nyttRegister } from "../retningslinjer/register";
import { kopiutkastForAppen, lagKopierForAppen, type Appkilde } from "./appkopier";

const mappe = mkdtempSync(join(tmpdir(), "vuzuv-kopiutkast-"));
const FOTO = join(mappe, "foto.jpg");
const SKANNET = join(mappe, "skannet.pdf");
const KOPIMAPPE = "/srv/saken-klar";
const skrevet = new Map<string, Uint8Array>();

/** RGB pixels as PIL decodes them, with the picture's size. */
const piksler = (bytes: Uint8Array): Buffer =>
  execFileSync("/usr/bin/python3", ["-c", "import io, sys\nfrom PIL import Image\nb = Image.open(io.BytesIO(sys.stdin.buffer.read())).convert('RGB')\nsys.stdout.buffer.write(repr(b.size).encode() + b'|' + b.tobytes())"], { input: bytes });

let løs = () => {};
/** Set by a row whose source picture the reader does not know yet: the next picture asked is it. */
let nesteErKilde = false;
beforeAll(async () => {
  brukNodeLerret();
  const løsVert = brukFilvert({ sti: KOPIMAPPE, skrevet });
  const løsSkann = vertForSkann(mkdtempSync(join(tmpdir(), "vuzuv-ror-")));
  løs = () => (løsSkann(), løsVert());
  execFileSync("/usr/bin/python3", ["-c", "from PIL import Image, ImageDraw\nimport sys\nb = Image.new('RGB', (320, 240), (90, 140, 200))\nd = ImageDraw.Draw(b)\nd.ellipse((100, 50, 200, 170), fill=(230, 190, 160))\nd.rectangle((20, 200, 300, 230), fill=(250, 250, 250))\nb.save(sys.argv[1], quality=95)", FOTO]);
  writeFileSync(SKANNET, await bilderSomPdf([new Uint8Array(readFileSync(FOTO))], "skannet.pdf"));
  // The reader sees a face and a name in the source picture (the photo, or the page image the scan
  // takes from the scanned PDF: the first picture each row asks about), and nothing in a copy.
  const kilder = new Set([tilBase64(new Uint8Array(readFileSync(FOTO)))]);
  brukBildeanalysator(async (b64) => {
    if (nesteErKilde) (kilder.add(b64), (nesteErKilde = false));
    if (!kilder.has(b64)) return { tekst: [], ansikter: [], stottet: true, sprak: null };
    const boks = { x: 0.06, y: 0.05, bredde: 0.4, hoyde: 0.08 };
    const ord = [{ start: 0, end: 4, boks: { ...boks, bredde: 0.15 } }, { start: 5, end: 13, boks: { ...boks, x: 0.23, bredde: 0.23 } }];
    return { tekst: [{ tekst: "Kari Nordmann", boks, tillit: 95, ord }], ansikter: [{ x: 0.31, y: 0.29, bredde: 0.31, hoyde: 0.5 }], stottet: true, sprak: null };
  });
});
afterAll(() => løs());

/** The preview of one file and the copy the delivery writes of it, from one scan of it alone. */
async function utkastOgKopi(fil: { path: string; name: string; ext: string }, kodeform: "lapp" | "svart", kopinavn: string) {
  skrevet.clear();
  const filer = [{ ...fil, relative: fil.name, size: 1 }];
  const skann = await skannKilde({ sti: mappe, som: "mappe", filer: filer as never }, { typer: new Set(["person"] as never) });
  expect(skann.funn.map((f) => f.text)).toContain("Kari Nordmann");
  const k: Appkilde = { kilde: mappe, som: "mappe", skann, filer: skann.filer, skannet: true, kildeId: "k1" };
  const lager = nyttRegister(skann.funn.map((f) => ({ ...f, accepted: true })), []);
  const f: Kopiforespørsel = { lager, ut: byggGjennomgang(lager, skann.filer.map((x) => ({ ...x, text: x.text ?? "" }))), filer: ["doc-0"], kodeform, ansikter: true, hjemmel: null };

  const utkast = await kopiutkastForAppen(k, f);
  if ("grunn" in utkast) throw new Error(utkast.grunn);
  const r = await lagKopierForAppen(k, f, () => undefined);
  const kopi = skrevet.get(`${KOPIMAPPE}/${kopinavn}`)!;
  expect([r.antall, utkast.ext]).toEqual([1, kopinavn.split(".").pop()]);
  return { utkast: utkast.bytes, kopi };
}

/** The first page of a PDF as a PNG, as pdftoppm draws it. */
function side(pdf: Uint8Array, n: string): Uint8Array {
  writeFileSync(join(mappe, `${n}.pdf`), pdf);
  execFileSync("pdftoppm", ["-r", "36", "-png", "-singlefile", join(mappe, `${n}.pdf`), join(mappe, n)]);
  return new Uint8Array(readFileSync(join(mappe, `${n}.png`)));
}

describe("the copy preview of a photo", () => {
  it.each(["lapp", "svart"] as const)("with %s draws the pixels the delivered copy has", { timeout: 120_000 }, async (kodeform) => {
    const navn = kodeform === "svart" ? "foto.pdf" : "foto.jpg";
    const { utkast, kopi } = await utkastOgKopi({ path: FOTO, name: "foto.jpg", ext: "jpg" }, kodeform, navn);
    if (kodeform === "svart") {
      // A PDF of the covered photo: the same page image in both.
      expect(piksler(side(utkast, "utkast")).equals(piksler(side(kopi, "kopi")))).toBe(true);
    } else {
      expect(piksler(utkast).equals(piksler(kopi))).toBe(true);
      expect(piksler(utkast).equals(piksler(new Uint8Array(readFileSync(FOTO))))).toBe(false);
    }
  });
});

describe("the copy preview of a scanned PDF", () => {
  it.each(["lapp", "svart"] as const)("with %s draws the page the delivered copy has", { timeout: 120_000 }, async (kodeform) => {
    nesteErKilde = true;
    const { utkast, kopi } = await utkastOgKopi({ path: SKANNET, name: "skannet.pdf", ext: "pdf" }, kodeform, "skannet.pdf");
    const vist = piksler(side(utkast, "skannet-utkast"));
    expect(vist.equals(piksler(side(kopi, "skannet-kopi")))).toBe(true);
    // The name and the face are covered: the page is not the source's.
    expect(vist.equals(piksler(side(new Uint8Array(readFileSync(SKANNET)), "skannet-kilde")))).toBe(false);
  });
});
