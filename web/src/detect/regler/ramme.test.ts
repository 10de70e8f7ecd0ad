import { describe, expect, it } from "vitest";
import { treff } from "./ramme";

const som = (ms: RegExpExecArray[]) => ms.map((m) => ({ i: m.index, s: [...m], g: m.groups, d: m.indices }));

describe("treff gir det matchAll gir", () => {
  it.each([
    ["tomme treff", /x*/g, "axxb"],
    ["tomme treff over et surrogatpar", /(?:)/gu, "a😀b"],
    ["tomme treff uten u-flagget", /(?:)/g, "a😀b"],
    ["grupper og indekser", /(?<a>\d)(\d)?/gd, "1 23 456"],
    ["klistrete", /\d/gy, "12a3"],
    ["ingen treff", /\d/g, "abc"],
  ])("%s", (_, monster, tekst) => {
    expect(som(treff(monster, tekst))).toEqual(som([...tekst.matchAll(monster)]));
    expect(monster.lastIndex).toBe(0);
  });

  it("starter der mønsterets lastIndex står, og lar det stå", () => {
    const monster = /\d/g;
    monster.lastIndex = 2;
    const ventet = som([..."1234".matchAll(monster)]);
    expect(som(treff(monster, "1234"))).toEqual(ventet);
    expect(monster.lastIndex).toBe(2);
  });

  it("avviser et mønster uten g-flagget, som matchAll", () => {
    expect(() => treff(/\d/, "1")).toThrow(TypeError);
  });
});
