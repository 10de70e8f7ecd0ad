// @integrasjon: starts Python
// «Vis kopien» of a photo is the copy the delivery writes: the same writer, the same pixels.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { brukBildeanalysator } from "../documents/bildeleser";
import { brukNodeLerret } from "../documents/testhjelp";
import type { Kopiforespørsel } from "../editor/levering";
import { tilBase64 } from "../grunn/tekstkoding";
import { brukFilvert, vertForSkann } from "../kjoring/kopitesthjelp";
import { skannKilde } from "../kjoring/skann";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { nyttRegister } from "../retningslinjer/register";
import { kopiutkastForAppen, lagKopierForAppen, type Appkilde } from "./appkopier";

const mappe = mkdtempSync(join(tmpdir(), "vuzuv-kopiutkast-"));
const FOTO = join(mappe, "foto.jpg");
const KOPIMAPPE = "/srv/saken-klar";
const skrevet = new Map<string, Uint8Array>();

/** RGB pixels as PIL decodes them, with the picture's size. */
const piksler = (bytes: Uint8Array): Buffer =>
  execFileSync("/usr/bin/python3", ["-c", "import io, sys\nfrom PIL import Image\nb = Image.open(io.BytesIO(sys.stdin.buffer.read())).convert('RGB')\nsys.stdout.buffer.write(repr(b.size).encode() + b'|' + b.tobytes())"], { input: bytes });

let løs = () => {};
beforeAll(() => {
  brukNodeLerret();
  const løsVert = brukFilvert({ sti: KOPIMAPPE, skrevet });
  const løsSkann = vertForSkann(mkdtempSync(join(tmpdir(), "vuzuv-ror-")));
  løs = () => (løsSkann(), løsVert());
  execFileSync("/usr/bin/python3", ["-c", "from PIL import Image, ImageDraw\nimport sys\nb = Image.new('RGB', (320, 240), (90, 140, 200))\nd = ImageDraw.Draw(b)\nd.ellipse((100, 50, 200, 170), fill=(230, 190, 160))\nd.rectangle((20, 200, 300, 230), fill=(250, 250, 250))\nb.save(sys.argv[1], quality=95)", FOTO]);
  const kilde = tilBase64(new Uint8Array(readFileSync(FOTO)));
  // The reader sees a face and a name in the source photo, and nothing in a copy.
  brukBildeanalysator(async (b64) => {
    if (b64 !== kilde) return { tekst: [], ansikter: [], stottet: true, sprak: null };
    const boks = { x: 0.06, y: 0.05, bredde: 0.4, hoyde: 0.08 };
    const ord = [{ start: 0, end: 4, boks: { ...boks, bredde: 0.15 } }, { start: 5, end: 13, boks: { ...boks, x: 0.23, bredde: 0.23 } }];
    return { tekst: [{ tekst: "Kari Nordmann", boks, tillit: 95, ord }], ansikter: [{ x: 0.31, y: 0.29, bredde: 0.31, hoyde: 0.5 }], stottet: true, sprak: null };
  });
});
afterAll(() => løs());

describe("the copy preview of a photo", () => {
  it.each(["lapp", "svart"] as const)("with %s draws the pixels the delivered copy has", { timeout: 120_000 }, async (kodeform) => {
    skrevet.clear();
    const filer = [{ path: FOTO, relative: "foto.jpg", name: "foto.jpg", ext: "jpg", size: 1 }];
    const skann = await skannKilde({ sti: mappe, som: "mappe", filer: filer as never }, { typer: new Set(["person"] as never) });
    expect(skann.funn.map((f) => f.text)).toContain("Kari Nordmann");
    const k: Appkilde = { kilde: mappe, som: "mappe", skann, filer: skann.filer, skannet: true, kildeId: "k1" };
    const lager = nyttRegister(skann.funn.map((f) => ({ ...f, accepted: true })), []);
    const f: Kopiforespørsel = { lager, ut: byggGjennomgang(lager, skann.filer.map((x) => ({ ...x, text: x.text ?? "" }))), filer: ["doc-0"], kodeform, ansikter: true, hjemmel: null };

    const utkast = await kopiutkastForAppen(k, f);
    if ("grunn" in utkast) throw new Error(utkast.grunn);
    const r = await lagKopierForAppen(k, f, () => undefined);
    const navn = kodeform === "svart" ? "foto.pdf" : "foto.jpg";
    const kopi = skrevet.get(`${KOPIMAPPE}/${navn}`)!;
    expect([r.antall, utkast.ext]).toEqual([1, navn.split(".").pop()]);
    if (kodeform === "svart") {
      // A PDF of the covered photo: the same page image in both.
      const bilde = (pdf: Uint8Array, n: string) => {
        writeFileSync(join(mappe, `${n}.pdf`), pdf);
        execFileSync("pdftoppm", ["-r", "36", "-png", "-singlefile", join(mappe, `${n}.pdf`), join(mappe, n)]);
        return new Uint8Array(readFileSync(join(mappe, `${n}.png`)));
      };
      expect(piksler(bilde(utkast.bytes, "utkast")).equals(piksler(bilde(kopi, "kopi")))).toBe(true);
    } else {
      expect(piksler(utkast.bytes).equals(piksler(kopi))).toBe(true);
      expect(piksler(utkast.bytes).equals(piksler(new Uint8Array(readFileSync(FOTO))))).toBe(false);
    }
  });
});
