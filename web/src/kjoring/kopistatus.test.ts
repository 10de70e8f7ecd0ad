// @integrasjon: starts Python
// The file list and the delivery tell one status per file: a file the scan calls
// skipped gets no copy, and a file that gets a copy was not called skipped.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { brukBildeanalysator } from "../documents/bildeleser";
import { brukNodeLerret } from "../documents/testhjelp";
import { tilBase64 } from "../grunn/tekstkoding";
import { brukFilvert, kjørKopier, verdimotor, vertForSkann } from "./kopitesthjelp";
import { skannKilde } from "./skann";

const mappe = mkdtempSync(join(tmpdir(), "vuzuv-kopistatus-"));
const python = (kode: string, ...arg: string[]) => execFileSync("/usr/bin/python3", ["-c", kode, ...arg]);
const FOTO = "from PIL import Image, ImageDraw\nimport sys\nb = Image.new('RGB', (240, 180), (90, 140, 200))\nImageDraw.Draw(b).ellipse((80, 40, 160, 140), fill=(230, 190, 160))\nb.save(sys.argv[1])";

// Each file and how it is made.
const FILER: { navn: string; lag: (sti: string) => void }[] = [
  { navn: "foto.jpg", lag: (sti) => void python(FOTO, sti) },
  { navn: "skjerm.png", lag: (sti) => void python(FOTO, sti) },
  { navn: "brev.txt", lag: (sti) => writeFileSync(sti, "Hei Kari Nordmann, takk for brevet.") },
  { navn: "tom.txt", lag: (sti) => writeFileSync(sti, "") },
  { navn: "tom.docx", lag: (sti) => void python("import docx, sys\ndocx.Document().save(sys.argv[1])", sti) },
];

let løs = () => {};
beforeAll(() => {
  brukNodeLerret();
  const løsVert = brukFilvert();
  const løsSkann = vertForSkann(mkdtempSync(join(tmpdir(), "vuzuv-ror-")));
  løs = () => (løsSkann(), løsVert());
  for (const f of FILER) f.lag(join(mappe, f.navn));
  const foto = tilBase64(new Uint8Array(readFileSync(join(mappe, "foto.jpg"))));
  // A machine whose reader cannot read PNG; it sees the face in the source photo only,
  // so the copy's face re-check finds it covered.
  brukBildeanalysator(async (b64) => {
    if (b64.startsWith("iVBOR")) return { tekst: [], ansikter: [], stottet: false, sprak: null };
    const ansikter = b64 === foto ? [{ x: 0.33, y: 0.2, bredde: 0.34, hoyde: 0.56 }] : [];
    return { tekst: [], ansikter, stottet: true, sprak: null };
  });
});
afterAll(() => løs());

describe("one status per file", () => {
  it("copies exactly the files the scan did not skip", { timeout: 120_000 }, async () => {
    const filer = FILER.map((f) => ({ path: join(mappe, f.navn), relative: f.navn, name: f.navn, ext: f.navn.split(".").pop()!, size: 1 }));
    const skanning = await skannKilde({ sti: mappe, som: "mappe", filer: filer as never }, { typer: new Set(["person"] as never) });
    const { r, skrevet } = await kjørKopier(skanning as never, verdimotor({ "Kari Nordmann": "[PERSON_1]" }), "lapp");
    const status = Object.fromEntries(
      skanning.rader.map((rad) => [rad.relative, { lest: rad.steg === "ferdig", kopi: skrevet.has(`/srv/saker-klar/${rad.relative}`) }]),
    );
    for (const [navn, s] of Object.entries(status)) expect(s.kopi, `${navn}: ${JSON.stringify(skanning.rader.find((x) => x.relative === navn))}`).toBe(s.lest);
    // The photo with a face and no text is read and delivered, its face covered.
    expect(status["foto.jpg"]).toEqual({ lest: true, kopi: true });
    expect(Buffer.from(skrevet.get("/srv/saker-klar/foto.jpg")!).equals(readFileSync(join(mappe, "foto.jpg")))).toBe(false);
    expect(status["skjerm.png"]).toEqual({ lest: false, kopi: false });
    expect(r.nektet.map((n) => n.navn).sort()).toEqual(Object.keys(status).filter((n) => !status[n].lest).sort());
  });
});
