// The term searches look a row that is a finite set of words up by the word at each word start
// (`ordene` in forbokstav) and keep the regex for the other rows: each search must give what one
// alternation of all the rows gives at each word start, on seeded random texts of the rows' own
// words in mixed case, cut short, run on into a longer word, and among marks and other words.
import { describe, expect, it } from "vitest";
import { lagOrdsok, ordene } from "./forbokstav";
import { helAlternasjon } from "./helalternasjon";
import { termrader } from "./index";
import { omsorgsgrupper } from "./omsorg";
import { tilfeldig } from "../provetall";

const MELLOM = [" ", "  ", ", ", ". ", "\n", "-", "/", "(", ")", "«", "»", "1", "_", "\u00a0", "é", "𝐊", "ſ"];
const ANDRE = ["og", "hun", "har", "fikk", "i", "på", "av", "til", "med", "ved", "sin", "den", "pga.", "grunn", "hos", "er", "var", "12"];

const blandetStorhet = (r: () => number, ord: string) =>
  [...ord].map((c) => (r() < 0.3 ? c.toUpperCase() : c)).join("");

function tekster(rader: readonly string[], frø: number): string[] {
  const r = tilfeldig(frø);
  const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  // The words of a patterned row run together, so that a row of several words meets the rows of its single words.
  const fraser = rader.filter((rad) => !ordene(rad)).map((rad) => rad.replace(/\(\?:|[()?*+|\\]|\[[^\]]*\]|\{[^}]*\}|p\{L\}|\\s/g, " ").replace(/\s+/g, " ").trim());
  const ord = rader.flatMap((rad) => ordene(rad) ?? []).concat(fraser.flatMap((f) => f.split(" "))).filter(Boolean);
  const bit = () => {
    const o = velg(ord), valg = r();
    if (valg < 0.15) return o.toUpperCase();
    if (valg < 0.3) return blandetStorhet(r, o);
    if (valg < 0.4) return o.slice(0, Math.max(1, o.length - 1 - Math.floor(r() * 3)));
    if (valg < 0.5) return o + velg(["e", "en", "er", "ene", "a", "s", "et"]);
    if (valg < 0.6) return velg(ANDRE);
    if (valg < 0.7) return velg(fraser);
    return o;
  };
  return Array.from({ length: 1500 }, () => Array.from({ length: 1 + Math.floor(r() * 12) }, () => bit() + velg(MELLOM)).join(""));
}

describe("termsøket slår ord opp i en mengde", () => {
  const omsorg = Object.values(omsorgsgrupper).flat();
  it.each([
    ["helsetermene", termrader, 3],
    ["omsorgsordene", omsorg, 5],
  ] as const)("finner i %s det samme som én alternasjon av radene", (_, rader, frø) => {
    expect(rader.filter((r) => ordene(r)).length).toBeGreaterThan(20);
    const sok = lagOrdsok(rader), fasit = helAlternasjon(rader);
    let truffet = 0;
    for (const t of tekster(rader, frø)) {
      const venter = fasit(t);
      truffet += venter.length;
      expect(sok(t), JSON.stringify(t)).toEqual(venter);
    }
    expect(truffet).toBeGreaterThan(1000);
  });

  it.each([
    ["sykemelding(?:a|en)?", ["sykemelding", "sykemeldinga", "sykemeldingen"]],
    ["(?:ab|c(?:d|e)?)f?", ["ab", "abf", "c", "cf", "cd", "cdf", "ce", "cef"]],
    ["syk\\s+barn", null],
    ["\\p{L}+sår", null],
    ["a(?:b)*", null],
    ["a(?:b)??", null],
    ["[ab]c", null],
    ["(?<=a)b", null],
  ] as const)("ordene i %s", (rad, venter) => {
    expect(ordene(rad)?.sort() ?? null).toEqual(venter && [...venter].sort());
  });
});
