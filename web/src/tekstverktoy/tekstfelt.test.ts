import { describe, expect, it } from "vitest";
import { antallSider, linjer, merkebiter, ordRundt } from "./Tekstfelt";

describe("mark layer of the plain editor", () => {
  it("cuts marks by line, a mark over a line break in both lines, unmarked lines empty", () => {
    const tekst = "Hei Kari\nNordmann her\n\nslutt";
    const m = [{ start: 4, end: 17, klasse: "rt-m" }, { start: 23, end: 28, klasse: "rt-m står" }];
    expect(linjer(tekst, m)).toEqual([
      { tekst: "Hei Kari", merker: "4:8:rt-m", siste: false },
      { tekst: "Nordmann her", merker: "0:8:rt-m", siste: false },
      { tekst: "", merker: "", siste: false },
      { tekst: "slutt", merker: "0:5:rt-m står", siste: true },
    ]);
  });

  it("skips overlapping and out-of-range marks", () => {
    expect(merkebiter("abcdef", [{ start: 1, end: 4, klasse: "x" }, { start: 2, end: 5, klasse: "y" }, { start: 5, end: 9, klasse: "z" }])).toEqual([
      { tekst: "a" }, { tekst: "bcd", klasse: "x" }, { tekst: "ef" },
    ]);
  });

  it.each([
    ["kari.nordmann@nav.no, ring", 5, [0, 20]],
    ["Hei Kari!", 6, [4, 8]],
    ["a  b", 2, [2, 2]],
  ] as const)("the word around %j at %d is %j", (tekst, pos, ut) => {
    expect(ordRundt(tekst, pos)).toEqual(ut);
  });

  it.each([[0, 0, 1], [0, 1027, 1], [0, 1028, 2], [40, 3000, 3]])("offset %d and height %d give %d pages", (o, h, n) => {
    expect(antallSider(o, h)).toBe(n);
  });
});
