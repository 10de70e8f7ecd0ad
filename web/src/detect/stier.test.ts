import { mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { delNavnIFilnavn, stiFunn } from "./stier";
import { entityKeyFor, type Funn } from "./funn";

const vis = (stier: string[]) => stiFunn(stier).map((f) => `${f.type}:${f.text}`);

describe("stiFunn", () => {
  it.each([
    ["Kari Nordmann - sykemelding.pdf", ["person:Kari Nordmann", "health:sykemelding"], []],
    ["Epikrise.pdf", [], ["health:Epikrise"]],
    ["Epikrise/Kari Nordmann - epikrise.docx", ["person:Kari Nordmann"], ["health:Epikrise", "health:epikrise"]],
    ["Diagnoser/", [], ["health:Diagnoser"]],
    ["12345678901_vedtak.docx", [], []],
    ["rapport.Kari_Nordmann.xyz", ["person:Kari Nordmann"], []],
    ["skann 20240315.pdf", [], ["phone:20240315"]],
    ["Klienter/Ola Hansen/notat.txt", ["person:Ola Hansen"], []],
    ["Ola Hansen/", ["person:Ola Hansen"], []],
  ])("%s", (sti, ventet, aldri) => {
    const ut = vis([sti]);
    for (const v of ventet) expect(ut).toContain(v);
    for (const v of aldri) expect(ut).not.toContain(v);
  });

  it("funnene spenner sin egen tekst og tilhører stifila", () => {
    for (const f of stiFunn(["Kari Nordmann - sykemelding.pdf"])) {
      expect(f).toMatchObject({ fileId: "__stier__", start: 0, end: f.text.length });
    }
  });

  it("samme person i ti filnavn gir ett funn", () => {
    const stier = Array.from({ length: 10 }, (_, i) => `Kari Nordmann ${i + 1}.pdf`);
    expect(stiFunn(stier).filter((f) => f.type === "person")).toHaveLength(1);
  });

  it("Pdf med stor forbokstav er ingen kjent endelse, så navnet leses også helt", () => {
    expect(vis(["KariNordmann.Pdf"]).length).toBeGreaterThanOrEqual(vis(["KariNordmann.PDF"]).length);
  });

  const mappe = mkdtempSync(join(tmpdir(), "stier-"));
  afterAll(() => rmSync(mappe, { recursive: true, force: true }));
  it("filnavn lest tilbake med readdir, også i NFD", () => {
    writeFileSync(join(mappe, "Bjørn Sæther - epikrise.pdf"), "");
    writeFileSync(join(mappe, "Åse Øverland.docx".normalize("NFD")), "");
    const navn = readdirSync(mappe);
    const ut = vis(navn);
    expect(ut).toContain("person:Bjørn Sæther");
    expect(ut).toContain("person:Åse Øverland");
  });
});

describe("delNavnIFilnavn", () => {
  const person = (text: string): Funn => ({
    id: "x", fileId: "__stier__", type: "person", text, start: 0, end: text.length, confidence: 0.8, source: "regel",
    accepted: true, entityKey: entityKeyFor("person", text), helhet: text,
  });
  it.each([
    ["Jan van der Berg", ["Jan van der Berg"]],
    ["Kari sykemelding", ["Kari"]],
    ["Nordmann, Kari", ["Nordmann, Kari"]],
    ["Kari_Nordmann_vedtak", ["Kari_Nordmann"]],
  ])("%s", (tekst, ventet) => {
    const ut = delNavnIFilnavn(person(tekst));
    expect(ut.map((f) => f.text)).toEqual(ventet);
    if (ut[0].text !== tekst) expect(ut[0].helhet).toBeUndefined();
  });
});
