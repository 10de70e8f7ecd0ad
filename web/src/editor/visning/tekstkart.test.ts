import { describe, expect, it } from "vitest";
import { normalform, tekstkart, type Nodeart } from "./tekstkart";

/** The extracted text each node's units map to, -1 shown as "·". */
function lest(noder: string[], tekst: string, arter?: Nodeart[], fra?: number) {
  const { kart, dekning } = tekstkart(noder, tekst, arter, fra);
  return { kart, dekning, som: kart.map((k) => Array.from(k, (i) => (i < 0 ? "·" : tekst[i])).join("")) };
}

describe("tekstkart", () => {
  it("keeps length in the normal form", () => {
    const s = "a\u00a0b\tc\u2011d\u00ade\u2019f\r\ng\u2028h\u202f";
    expect(normalform(s)).toBe("a b c-d-e'f  g h ");
  });

  it.each([
    ["body nodes in order", ["Ola ", "Nordmann", " bor i Oslo"], "Ola Nordmann bor i Oslo", ["Ola ", "Nordmann", " bor i Oslo"], 1],
    ["blanks of another kind", ["Ola\u00a0Nordmann"], "Ola Nordmann", ["Ola Nordmann"], 1],
    ["a blank node at the reading position", ["Ola", "\n", "Kari"], "Ola\nKari", ["Ola", "\n", "Kari"], 1],
    ["a node not in the text, word by word", ["Ola XX Nordmann"], "Ola Nordmann", ["Ola····Nordmann"], 11 / 13],
    ["no text at all", [], "abc", [], 1],
    ["a three-character node out of the window stays unmapped", ["x".repeat(5000), "abc"], "x".repeat(5000) + "q".repeat(4100) + "abc", ["x".repeat(5000), "···"], 5000 / 5003],
  ])("%s", (_navn, noder, tekst, som, dekning) => {
    const r = lest(noder, tekst);
    expect(r.som).toEqual(som);
    expect(r.dekning).toBeCloseTo(dekning, 6);
  });

  it("takes a twice-occurring node at the occurrence after the reading position", () => {
    const tekst = "Navn: Ola. Adresse. Navn: Ola.";
    const { kart } = tekstkart(["Navn: Ola.", " Adresse.", " ", "Navn: Ola."], tekst);
    expect(kart[0]![0]).toBe(0);
    expect(kart[3]![0]).toBe(20);
  });

  it("finds a node that occurs only before the reading position by the free search, without moving it", () => {
    const tekst = "Ola Nordmann og Kari Hansen";
    // "Kari Hansen" is read first; "Ola Nordmann" lies behind the reading position, "og" is then still in the window.
    const r = lest(["Kari Hansen", "Ola Nordmann", " og"], tekst);
    expect(r.som).toEqual(["Kari Hansen", "Ola Nordmann", "···"]);
    const { kart } = tekstkart(["Kari Hansen", "Ola Nordmann", "Kari"], tekst + " Kari");
    // The reading position stayed after "Kari Hansen": the last "Kari" is taken in the window.
    expect(kart[2]![0]).toBe(28);
  });

  it("maps leading and trailing blanks to the blanks around the hit", () => {
    const r = lest(["  Ola  ", "Kari"], "x  Ola  Kari");
    expect(r.som).toEqual(["  Ola  ", "Kari"]);
    expect(r.kart[0]![0]).toBe(1);
  });

  it("places side parts at their last occurrence without moving the reading position", () => {
    const tekst = "Brødtekst her. Kommentar: sjekk Ola. Slutt.";
    const r = tekstkart(["Brødtekst her.", " sjekk Ola. ", " Kommentar: sjekk Ola. Slutt."], tekst, [false, true, false]);
    expect(r.kart[1]![1]).toBe(tekst.indexOf("sjekk"));
    expect(r.kart[2]![1]).toBe(tekst.indexOf("Kommentar"));
    expect(r.dekning).toBe(1);
  });

  it("reads image text forward from the machine-read start", () => {
    const tekst = "Ola\n\nOla\nKari";
    const { kart } = tekstkart(["Ola", "Kari"], tekst, ["bilde", "bilde"], 4);
    expect(kart[0]![0]).toBe(5);
    expect(kart[1]![0]).toBe(9);
    // Without a start, image text takes its last occurrence.
    expect(tekstkart(["Ola"], tekst, ["bilde"]).kart[0]![0]).toBe(5);
  });

  it("does not place two equal body nodes on one free occurrence", () => {
    const tekst = "Hansen " + "y".repeat(4100) + " Hansen";
    const { kart } = tekstkart(["y".repeat(4100), "Hansen", "Hansen"], tekst);
    expect(kart[1]![0]).toBe(tekst.length - 6);
    expect(kart[2]![0]).toBe(0);
  });
});
