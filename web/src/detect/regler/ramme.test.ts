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
    // Look-behinds: at the start, on a surrogate pair, on the previous match's last character.
    ["blikk bakover inne i ord", /(?<![\p{L}\p{N}])\p{L}+/gu, "abc def 12ab ø-æ"],
    ["blikk bakover på et surrogatpar", /(?<![\p{L}\p{N}])bc/gu, "𝐀bc abc bc \ud835bc"],
    ["blikk bakover uten u-flagget", /(?<![\udc00-\udfff])bc/g, "𝐀bc abc bc"],
    ["blikk bakover med i-flagget", /(?<![a-z])x\d/gi, "Ax1 x2 X3 ax4"],
    ["blikk bakover med m-flagget", /(?<![a-z])\d/gm, "a\n1b2 3"],
    ["blikk bakover og tomme treff", /(?<!\d)x*/g, "1x x2xx"],
    ["blikk bakover på forrige treffs siste tegn", /(?<![a-z])\d[a-z]?/g, "1a2 3 4b5"],
    ["blikk bakover med grupper og indekser", /(?<![\p{L}\p{N}])(?<v>\d+)-(\d)/dgu, "a1-2 3-4 55-6"],
    ["blikk bakover foran alternativer", /(?<![\p{L}])ab|cd/gu, "xab xcd ab"],
    ["blikk bakover som skal stå", /(?<=\d)x/g, "1x x 2x"],
    ["blikk bakover og telt gruppe", /(?<![\p{L}])(?:\d-){2}/gu, "a1-2-3-4- 5-6-"],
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
    const bakover = /(?<![a-z])\d/g;
    bakover.lastIndex = 2;
    expect(som(treff(bakover, "1a2 3"))).toEqual(som([..."1a2 3".matchAll(bakover)]));
    expect(bakover.lastIndex).toBe(2);
  });

  it("gir det matchAll gir på tilfeldig tekst for mønstre med blikk bakover", () => {
    const tegn = ["a", "B", "ø", "1", "2", " ", "-", ".", "𝐀", "\n"];
    let frø = 7;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    const monstre = [/(?<![\p{L}\p{N}])\p{L}+\d?/gu, /(?<![\p{L}\p{N}.-])(?:\d|B)[ .-]?\d*/giu, /(?<!\d)\d{1,2}(?!\d)/g, /(?<![a-z])[a-z]*/gi];
    for (let n = 0; n < 300; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(neste() * 30) }, () => tegn[Math.floor(neste() * tegn.length)]).join("");
      for (const monster of monstre) expect(som(treff(monster, tekst)), `${monster} på ${JSON.stringify(tekst)}`).toEqual(som([...tekst.matchAll(monster)]));
    }
  });

  it("avviser et mønster uten g-flagget, som matchAll", () => {
    expect(() => treff(/\d/, "1")).toThrow(TypeError);
  });
});
