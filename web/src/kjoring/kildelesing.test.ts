// @integrasjon: starts Python
// A source file changed between the scan and the copy (autosave, a sync client)
// must not go out from the second read: its new values were never found.
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { PDFDocument } from "pdf-lib";
import { brukNodeLerret } from "../documents/testhjelp";
import { ENDRET_SIDEN_LEST, gjemKildeside, glemKildesider, kildesider } from "./kildelesing";
import { brukFilvert, kjørKopier, verdimotor, vertForSkann } from "./kopitesthjelp";
import { skannKilde } from "./skann";

const mappe = mkdtempSync(join(tmpdir(), "vuzuv-kildelesing-"));
const FØR = "Kari Nordmann ringte om saken.";
const ETTER = "Kvistbakken Øyrehagen, fødselsnummer 15076500565, ringte om saken.";

const python = (kode: string, ...arg: string[]) => execFileSync("/usr/bin/python3", ["-c", kode, ...arg]);
const skrivere: Record<string, (sti: string, tekst: string) => Promise<void> | void> = {
  docx: (sti, tekst) => void python("import docx, sys\nd = docx.Document()\nd.add_paragraph(sys.argv[1])\nd.save(sys.argv[2])", tekst, sti),
  xlsx: (sti, tekst) => void python("import openpyxl, sys\nb = openpyxl.Workbook()\nb.active['A1'] = sys.argv[1]\nb.save(sys.argv[2])", tekst, sti),
  pdf: async (sti, tekst) => {
    const d = await PDFDocument.create();
    d.addPage([500, 200]).drawText(tekst.replace(/Ø/g, "O"), { x: 20, y: 100, size: 12 });
    writeFileSync(sti, await d.save());
  },
};

let løsVert = () => {};
let løsSkann = () => {};
beforeAll(() => {
  brukNodeLerret();
  løsVert = brukFilvert();
  løsSkann = vertForSkann(mkdtempSync(join(tmpdir(), "vuzuv-ror-")));
});
afterAll(() => {
  løsSkann();
  løsVert();
});

describe("a source changed after the scan", () => {
  it("is held back, while the unchanged files are copied from the bytes that were read", { timeout: 120_000 }, async () => {
    const filer = [];
    for (const ext of Object.keys(skrivere))
      for (const navn of ["endret", "uendret"]) {
        const sti = join(mappe, `${navn}.${ext}`);
        await skrivere[ext](sti, FØR);
        filer.push({ path: sti, relative: `${navn}.${ext}`, name: `${navn}.${ext}`, ext, size: 1 });
      }
    const skanning = await skannKilde({ sti: mappe, som: "mappe", filer: filer as never }, { typer: new Set(["person", "fnr"] as never) });
    expect(skanning.lesefeil).toEqual({});
    for (const ext of Object.keys(skrivere)) await skrivere[ext](join(mappe, `endret.${ext}`), ETTER);

    const { r, skrevet } = await kjørKopier(skanning as never, verdimotor({ "Kari Nordmann": "[PERSON_1]" }), "lapp");
    expect(r.nektet.map((n) => [n.navn, n.grunn]).sort()).toEqual(Object.keys(skrivere).map((ext) => [`endret.${ext}`, ENDRET_SIDEN_LEST]).sort());
    const kopier = [...skrevet.keys()];
    expect(kopier.filter((p) => p.includes("/endret"))).toEqual([]);
    for (const ext of Object.keys(skrivere)) expect(kopier).toContain(`/srv/saker-klar/uendret.${ext}`);
    expect(new TextDecoder().decode(skrevet.get("/srv/saker-klar/rapport.txt"))).toContain(`endret.docx — ${ENDRET_SIDEN_LEST}`);
  });
});

describe("the verifier's source pages", () => {
  // A page with a text layer may draw text the layer lacks: only its pixels, read whole, show it.
  it("give no reading to stand in for a page the scan did not read as an image", async () => {
    const side = kildesider({ path: "/finnes/ikke.pdf", bildesider: [] });
    await expect(side(0, 1654, 2339)).resolves.toBeUndefined();
  });

  // The writer drew the page already: the verifier takes it once, by the scanned bytes' digest and the size, and reads the source for any other.
  it("take a page the copy's writer kept once, for the same bytes and size only", async () => {
    const linjer = [{ tekst: "Saken gjelder Kari Nordmann.", x: 0.1, y: 0.8, bredde: 0.5, hoyde: 0.02 }];
    const fil = (sjekksum: string) => ({ path: "/finnes/ikke.pdf", sjekksum, bildesider: [{ side: 0, analyse: { tekst: linjer } }] as never });
    const piksler = { bredde: 4, høyde: 2, data: new Uint8Array(32).fill(200) };
    gjemKildeside("abc", 0, piksler);
    await expect(kildesider(fil("abd"))(0, 4, 2)).rejects.toThrow();
    await expect(kildesider(fil("abc"))(0, 4, 3)).rejects.toThrow();
    await expect(kildesider(fil("abc"))(0, 4, 2)).resolves.toEqual({ piksler, linjer });
    await expect(kildesider(fil("abc"))(0, 4, 2)).rejects.toThrow();
    gjemKildeside("abc", 0, piksler);
    glemKildesider();
    await expect(kildesider(fil("abc"))(0, 4, 2)).rejects.toThrow();
  });
});
