import { describe, it, expect } from "vitest";
import { erVanligOrd, erSammensattOrd, vanligOrdIHurtigbuffer } from "./vanligOrd";
import { iOrdboka } from "./ordbok";

describe("erVanligOrd", () => {
  it.each([
    ["Huset", true], ["jentene", true], ["  bilen ", true], ["Ola", false], ["Kari", false], ["Hansen", false],
    ["Sol", false], ["sol", false], ["Storm", false], ["Ada", false], ["Aakre", false],
    ["barnehagelærere", true], ["Agent", true], ["Styret", true], ["bil-hus", true], ["bil-hus-tak-vei", false], ["bil--hus", false], ["Kari-hus", false],
    ["a".repeat(31), false], ["hus2", false], ["hu", false], ["", false], ["xyzzyplugg", false],
  ])("erVanligOrd(%s) = %s", (ord, svar) => expect(erVanligOrd(ord)).toBe(svar));

  it("reads barnehagelærere (15 letters) as a compound of two dictionary words", () => {
    expect(iOrdboka("barnehage") && iOrdboka("lærere")).toBe(true);
    expect(erSammensattOrd("barnehagelærere")).toBe(true);
    // a linking s on the head: arbeids + gruppen
    expect(erSammensattOrd("arbeidsgruppen")).toBe(true);
    expect(erSammensattOrd("xyzzylærere")).toBe(false);
    expect(erSammensattOrd("hus")).toBe(false);
  });

  it("empties the cache past 50,000 words without changing answers", () => {
    const før = ["Huset", "Ola", "barnehagelærere"].map(erVanligOrd);
    for (let i = 0; vanligOrdIHurtigbuffer() <= 50_000; i++) erVanligOrd(`ord${i}`);
    expect(vanligOrdIHurtigbuffer()).toBe(50_001);
    erVanligOrd("hus");
    expect(vanligOrdIHurtigbuffer()).toBe(1);
    expect(["Huset", "Ola", "barnehagelærere"].map(erVanligOrd)).toEqual(før);
  });
});
