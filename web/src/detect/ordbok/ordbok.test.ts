import { describe, it, expect } from "vitest";
import { iOrdboka, erOrdbokord, lesOrdbok, ordboktabeller, KODEALFABET } from "./ordbok";
import { bøyningsregler, bøyningsmønstre } from "./regler.data";
import { grunnformtekst } from "./grunnformer.data";

// A small dictionary in the packed format: rules ">", ">r", ">ne", "e>a";
// paradigms "0.1.2" (0), "1.2" (1), "0" (2) ... and one beyond the one-character code.
const REGLER = "> >r >ne e>a";
const MØNSTRE = ["0.1.2.3", "1.2", ...Array.from({ length: 60 }, () => "0")].join(",");
const koder = (n: number) => (n < 54 ? KODEALFABET[n] : "~" + KODEALFABET[Math.floor((n - 54) / 54)] + KODEALFABET[(n - 54) % 54]);

describe("unpacking", () => {
  it("reads rules, paradigms and the front-coded stream", () => {
    const strøm = `0jenteA\n3ne${koder(1)}  0katt${koder(57)}`;
    const t = lesOrdbok(REGLER, MØNSTRE, strøm);
    expect([...t.grunnformer]).toEqual([["jente", 0], ["jenne", 1], ["katt", 57]]);
    expect(t.lengsteHale).toBe(2);
    expect(t.etterHale.get("")).toEqual([[">".slice(0, 0), 0]]);
    expect(t.etterHale.get("a")).toEqual([["e", 3]]);
    expect([...t.mønstre[1]]).toEqual([1, 2]);
  });

  it("reads the example start of the stream format", () => {
    const t = lesOrdbok(REGLER, MØNSTRE, "0abandonereN3yaA2basidA3edA5iI6sseG3orA");
    expect([...t.grunnformer]).toEqual([
      ["abandonere", 13], ["abaya", 0], ["abbasid", 0], ["abbed", 0], ["abbedi", 8], ["abbedisse", 6], ["abbor", 0],
    ]);
  });

  it("refuses a paradigm code outside the code alphabet", () => {
    // The stream is unpacked by part as it is looked up: the part that holds the code refuses.
    expect(() => lesOrdbok(REGLER, MØNSTRE, "0jente$").grunnformer.get("jente")).toThrow();
  });
});

describe("the compiled dictionary", () => {
  const regler = bøyningsregler.split(" ");

  it("has the fixed first rules and paradigms", () => {
    expect(regler.slice(0, 12)).toEqual([">", ">ene", ">en", ">er", ">a", ">r", ">ne", ">et", ">e", ">n", "e>a", ">t"]);
    expect(bøyningsmønstre.split(",")[0]).toBe("0.1.2.3");
    expect(Math.max(...regler.map((r) => r.split(">")[1].length))).toBe(11);
    expect(bøyningsmønstre.split(",").length).toBeLessThanOrEqual(54 + 54 * 54);
    expect(grunnformtekst.trimStart().startsWith("0abandonere")).toBe(true);
  });

  it("keeps lemmas sorted, at most 14 letters, in the allowed letters", () => {
    const lemmaer = ordboktabeller().grunnformer.lemmaer;
    expect(lemmaer.length).toBeGreaterThan(100_000);
    const feil = lemmaer.filter((l, i) => l.length > 14 || !/^[a-zæøåéôüñêçäèë]+$/.test(l) || (i > 0 && !(lemmaer[i - 1] < l)));
    expect(feil).toEqual([]);
  });

  it("gives jente and hus their paradigms", () => {
    const { grunnformer, mønstre } = ordboktabeller();
    expect([...mønstre[grunnformer.get("jente")!]].sort((a, b) => a - b)).toEqual([0, 5, 6, 9, 10]);
    expect([...mønstre[grunnformer.get("hus")!]].sort((a, b) => a - b)).toEqual([0, 1, 4, 7]);
    expect(mønstre[grunnformer.get("gå")!].has(0)).toBe(false);
  });

  it.each([
    ["jenta", true], ["jentene", true], ["jenten", true], ["huset", true], ["husa", true], ["jentaa", false],
    ["går", true], ["gått", true], ["gå", false], ["ola", true], ["xyzzy", false], ["", false],
  ])("iOrdboka(%s) = %s", (ord, svar) => expect(iOrdboka(ord)).toBe(svar));

  it.each([
    ["Jenta", true], ["HUSET", true], ["bil", true], ["hu", false], ["jente1", false], ["jente-ku", false],
    ["barnehagelærere", false], ["Ærlighet", true],
  ])("erOrdbokord(%s) = %s", (ord, svar) => expect(erOrdbokord(ord)).toBe(svar));

  it("finds every lemma of the stream in a fresh table, which unpacks only the parts asked for", () => {
    const alle = [...lesOrdbok(bøyningsregler, bøyningsmønstre, grunnformtekst).grunnformer];
    const fersk = lesOrdbok(bøyningsregler, bøyningsmønstre, grunnformtekst).grunnformer;
    expect(alle.filter(([lemma, mønster]) => fersk.get(lemma) !== mønster)).toEqual([]);
    const enkelt = lesOrdbok(REGLER, MØNSTRE, "0abcA1bdA2eB0katt" + koder(57));
    expect(enkelt.grunnformer.get("abe")).toBe(1);
    expect(enkelt.grunnformer.get("abd")).toBe(0);
    expect(enkelt.grunnformer.get("abx")).toBeUndefined();
    expect([...enkelt.grunnformer]).toEqual([["abc", 0], ["abd", 0], ["abe", 1], ["katt", 57]]);
  });

  it("unpacks once and keeps the tables", () => {
    expect(ordboktabeller()).toBe(ordboktabeller());
  });
});
