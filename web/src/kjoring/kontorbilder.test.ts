// Images inside Office copies: the values the image reader sees in a picture
// of a Word document are covered in its pixels, a face is pixelated, and with
// a pseudonym key the covered pixels travel sealed in the part.
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { bildekodek, brukBildeanalysator } from "../documents/bildeleser";
import { brevanalyse, brukNodeLerret } from "../documents/testhjelp";
import { tilBase64 } from "../documents/tekstkoding";
import { hentUtsnittFraBilde } from "../documents/utsnitt";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { brukFilvert, kjørKopier, verdimotor } from "./kopitesthjelp";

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
  it("cover the values the reader saw and pixelate the face; an independent reader finds neither", { timeout: 300_000 }, async () => {
    const { r, bilde } = await kopiAv(false);
    expect(r.rapport).toContain("skannet.docx — 1 bilde(r) sladdet i dokumentet, 1 ansikt(er) pikselert");
    const sti = join(mappe, "kopi.png");
    writeFileSync(sti, bilde);
    const lest = execFileSync("tesseract", [sti, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD });
    expect(lest).toMatch(/vennlig hilsen/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);
  });

  it("with a key seal the covered pixels in the part, which the verifier passes", { timeout: 300_000 }, async () => {
    const { r, bilde } = await kopiAv(true);
    expect(hentUtsnittFraBilde(bilde)).not.toBeNull();
    expect(r.ikkeRent.filter((l) => /står igjen/.test(l))).toEqual([]);
    expect(r.rapport).not.toContain("fikk ikke utsnittene med");
    expect((await bildekodek.dekod(bilde)).bredde).toBe(1400);
  });
});
