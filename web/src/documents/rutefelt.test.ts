// @integrasjon: starts vuzuv_bildeleser
// Boxed fields on a form made by tests/data/bilder/lag_rutefelt.py (PIL, URW
// Z003 digits), found in the pixels and read by the host's reader.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { bildekodek, bildetekst, brukBildeanalysator, lesBilde, type Bildeanalyse } from "./bildeleser";
import { blekkart, finnRutefelt, lesRutefelt, radgrupper, settInnLinje } from "./rutefelt";
import { brukNodeLerret } from "./testhjelp";

const VERKTØY = new URL("../../../build/tests/vuzuv_bildeleser", import.meta.url).pathname;
const skjema = () => new Uint8Array(readFileSync(new URL("../../../tests/data/bilder/rutefelt.png", import.meta.url)));
const tom: Bildeanalyse = { tekst: [], ansikter: [], stottet: true, sprak: "nor/Tesseract" };

beforeAll(brukNodeLerret);

describe("finding boxed fields", () => {
  it("finds the four rows with their boxes, the separate squares too, and which boxes are filled", async () => {
    const b = await bildekodek.dekod(skjema());
    const felt = radgrupper(finnRutefelt(blekkart(b.data, b.bredde, b.høyde), b.bredde, b.høyde));
    const rader = felt.map((g) => g.flatMap((f) => f.ruter));
    expect(rader.map((r) => r.length)).toEqual([11, 11, 8, 11]);
    expect(rader.map((r) => r.filter((x) => x.fylt).length)).toEqual([11, 11, 8, 10]);
  });

  it("takes no text between two rules for boxes", async () => {
    const bredde = 400, høyde = 120;
    const data = new Uint8Array(bredde * høyde * 4).fill(255);
    for (let x = 20; x < 380; x++)
      for (const y of [20, 21, 80, 81]) data.fill(0, (y * bredde + x) * 4, (y * bredde + x) * 4 + 3);
    // Dense ink between the rules, like a line of heavy text.
    for (let y = 30; y < 72; y++) for (let x = 20; x < 380; x++) if ((x >> 2) % 2 === 0) data.fill(0, (y * bredde + x) * 4, (y * bredde + x) * 4 + 3);
    expect(finnRutefelt(blekkart(data, bredde, høyde), bredde, høyde)).toEqual([]);
  });

  /** White RGBA pixels with box outlines (2 pixels wide) at the given left edges, `s` pixels square, and a mark in each. */
  function ruterad(kanter: number[], s: number, bredde = 1400, høyde = 200) {
    const data = new Uint8Array(bredde * høyde * 4).fill(255);
    const svart = (x: number, y: number) => data.fill(0, (y * bredde + x) * 4, (y * bredde + x) * 4 + 3);
    for (const x0 of kanter)
      for (let k = 0; k <= s; k++)
        for (let t = 0; t < 2; t++) {
          svart(x0 + k, 50 + t);
          svart(x0 + k, 50 + s - t);
          svart(x0 + t, 50 + k);
          svart(x0 + s - t, 50 + k);
        }
    for (const x0 of kanter) for (let y = 50 + s / 3; y < 50 + (2 * s) / 3; y++) for (let x = x0 + s / 3; x < x0 + (2 * s) / 3; x += 2) svart(x, y);
    return { ink: blekkart(data, bredde, høyde), bredde, høyde };
  }
  const rader = (r: ReturnType<typeof ruterad>) => radgrupper(finnRutefelt(r.ink, r.bredde, r.høyde)).map((g) => g.map((f) => f.ruter.length));

  it.each([
    ["one row of 11 touching boxes", Array.from({ length: 11 }, (_, i) => 100 + 48 * i), [[11]]],
    // A gap as wide as a box: the outer walls move half a gap out, or the pitch breaks at both ends.
    ["11 separate squares a box apart", Array.from({ length: 11 }, (_, i) => 60 + 96 * i), [[11]]],
    // Day, month and year: only the year's rules are long enough to be found; the others are its extensions.
    ["a date in groups of 2, 2 and 4 boxes", [100, 148, 250, 298, 400, 448, 496, 544], [[2, 2, 4]]],
  ])("%s", (_, kanter, ventet) => {
    expect(rader(ruterad(kanter, 48))).toEqual(ventet);
  });

  it("leaves the analysis alone when the machine cannot read", async () => {
    const uten = { ...tom, stottet: false };
    expect(await lesRutefelt(skjema(), uten, async () => tom, bildekodek)).toEqual({ analyse: uten, uleste: 0, ulesteFelt: [] });
  });

  it("puts a read number in place of the words the page reading split inside its frame", () => {
    const ramme = { x: 0.3, y: 0.8, bredde: 0.4, hoyde: 0.05 };
    const gammel = {
      tekst: "Fnr 1 3 0",
      boks: { x: 0.1, y: 0.8, bredde: 0.5, hoyde: 0.05 },
      tillit: 0.8,
      ord: [
        { start: 0, end: 3, boks: { x: 0.1, y: 0.8, bredde: 0.1, hoyde: 0.05 } },
        { start: 4, end: 5, boks: { x: 0.31, y: 0.8, bredde: 0.02, hoyde: 0.05 } },
        { start: 6, end: 7, boks: { x: 0.35, y: 0.8, bredde: 0.02, hoyde: 0.05 } },
        { start: 8, end: 9, boks: { x: 0.39, y: 0.8, bredde: 0.02, hoyde: 0.05 } },
      ],
    };
    const ny = { tekst: "13097248022", boks: ramme, tillit: 1, kilde: "rutefelt" as const };
    const ut = settInnLinje([gammel], ramme, ny);
    expect(ut.map((l) => l.tekst)).toEqual(["Fnr", "13097248022"]);
  });
});

describe.skipIf(!existsSync(VERKTØY))("reading boxed fields with the host's reader", () => {
  beforeAll(() => brukBildeanalysator(async (b64) => JSON.parse(execFileSync(VERKTØY, { input: b64, maxBuffer: 64 << 20 }).toString("utf8"))));

  it("reads the valid number as one line, the invalid one and the squares as forced frames, the date with full stops", async () => {
    const r = await lesBilde(skjema());
    const rute = r.analyse.tekst.filter((l) => l.kilde === "rutefelt");
    expect(rute.map((l) => l.tekst)).toEqual(["13097248022", "15.03.1985"]);
    expect(rute[0].ord).toHaveLength(11);
    expect(r.analyse.tvang).toHaveLength(2);
    expect(r.uleste).toBe(2);
    expect(r.ulesteFelt.map((f) => f.lest.replace(/\D/g, "").slice(0, 10))).toEqual(["1309724802", "1309724802"]);
    const { text } = bildetekst(r.analyse);
    expect(text).toContain("13097248022");
  }, tidsgrense(120_000));

  it("rows of 10 boxes: a number and the same digits in separate squares are forced frames; the printed index and a half-filled row are not", async () => {
    const r = await lesBilde(new Uint8Array(readFileSync(new URL("../../../tests/data/bilder/rutefelt10.png", import.meta.url))));
    // The rows' tops lie at 80, 240, 400 and 560 of 760 pixels.
    const rader = (r.analyse.tvang ?? []).map((b) => Math.round(((1 - b.y - b.hoyde) * 760) / 10) * 10).sort((a, b) => a - b);
    expect(rader).toEqual([80, 400]);
    expect(r.ulesteFelt).toHaveLength(2);
    expect(r.analyse.tekst.filter((l) => l.kilde === "rutefelt")).toEqual([]);
  }, tidsgrense(120_000));
});
