// Pictures read end to end: the committed fixtures of tests/data/bilder
// (lag_bilder.py: PIL, reportlab and pdftoppm) through the host's own reader
// (the test tool vuzuv_bildeleser, built with the host), then detection.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { beforeAll, describe, expect, it } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import { brukBildeanalysator, ordbokser } from "./bildeleser";
import { hentTekst } from "./tekstuttrekk";
import { brukNodeLerret } from "./testhjelp";

const VERKTØY = new URL("../../../build/tests/vuzuv_bildeleser", import.meta.url).pathname;
const fixtur = (navn: string) => new Uint8Array(readFileSync(new URL(`../../../tests/data/bilder/${navn}`, import.meta.url)));

beforeAll(() => {
  brukNodeLerret();
  brukBildeanalysator(async (b64) => {
    try {
      return JSON.parse(execFileSync(VERKTØY, { input: b64, maxBuffer: 64 << 20, stdio: ["pipe", "pipe", "pipe"] }).toString("utf8"));
    } catch (e) {
      throw new Error(String((e as { stderr?: Buffer }).stderr ?? e));
    }
  });
});

describe.skipIf(!existsSync(VERKTØY))("pictures read by the host's reader", () => {
  it("finds the identity number and the name on every page of an image-only PDF, with their pixels", async () => {
    const r = await hentTekst({ ext: "pdf" }, fixtur("skannet.pdf"));
    expect(r.warning).toBeUndefined();
    expect(r.maskinlestFra).toBe(0);
    expect(r.bildesider).toHaveLength(2);
    const funn = finnFunn(r.text, "f", r.blocks as never, r.rader, { maskinlest: true, ansikter: 0, foto: false } as never);
    const fnr = funn.filter((f) => f.type === "fnr" && f.text.replace(/\D/g, "") === "13097248022");
    expect(fnr).toHaveLength(2);
    expect(funn.some((f) => f.text === "Kari Nordmann")).toBe(true);
    // The number stands at 72 pt from the left, its baseline 104 pt below the top of an A4 page: in 150-dpi pixels.
    for (const f of fnr) {
      const side = r.bildesider!.find((s) => s.start <= f.start && f.start < s.start + 10_000 && ordbokser(s, f.start, f.end).length > 0)!;
      const [boks] = ordbokser(side, f.start, f.end);
      expect([side.bredde, side.høyde]).toEqual([1241, 1754]);
      expect(boks.x).toBeGreaterThan(250);
      expect(boks.x).toBeLessThan(520);
      expect(boks.y + boks.høyde).toBeGreaterThan(190);
      expect(boks.y).toBeLessThan(230);
    }
  }, 120_000);

  it("straightens a tilted photo and finds its identity number and address", async () => {
    const r = await hentTekst({ ext: "jpg" }, fixtur("skjev.jpg"));
    expect(r.text).toContain("241185 34561");
    const funn = finnFunn(r.text, "f", r.blocks as never, r.rader, { maskinlest: true, ansikter: 0, foto: true } as never);
    expect(funn.some((f) => f.type === "fnr")).toBe(true);
    expect(r.bildesider![0]).toMatchObject({ bredde: 1100, høyde: 900, start: 0 });
  }, 120_000);

  it("tells what the reader could not open", async () => {
    const r = await hentTekst({ ext: "png" }, new Uint8Array([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]));
    expect(r.text).toBe("");
    expect(r.warning).toMatch(/^Bildet kunne ikke leses: Bildet lar seg ikke åpne: /);
  });
});
