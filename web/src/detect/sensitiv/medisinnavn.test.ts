import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { kjorPass, vist } from "../kjede/provefunn";
import { medisinnavn } from "./medisinnavn";

describe("medisinnavn", () => {
  it.each([
    // Names the sensitive term lists already know are left to the health passes; these are not in them.
    ["Kari Hansen bruker Brintellix 10 mg daglig.", ["health:Brintellix"]],
    ["Kari Hansen tar Tramadex 50 mg ved behov.", ["health:Tramadex"]],
    ["Kari Hansen tar Zolvaxin 2 puff morgen og kveld.", ["health:Zolvaxin"]],
    ["Kari Hansen bruker Tramadex forte 2 tabletter.", ["health:Tramadex"]],
    ["Kari Hansen tar Zolvaxin ved behov.", ["health:Zolvaxin"]],
    ["Kari Hansen tar Zolvaxin 100/6 hver dag.", ["health:Zolvaxin"]],
    // Two numbers that can be a day and a month read as a date.
    ["Kari Hansen tar Zolvaxin 1/2 hver dag.", []],
    ["Kari Hansen tar Ritalin 10 mg.", []],
    // Ordinary words, names, places and dates before numbers are no medicines.
    ["Kari Hansen kjøpte Brød 2 poser.", []],
    ["Kari Hansen møtte Ingrid 10 ml senere.", []],
    ["Kari Hansen reiste til Bergen 12/5.", []],
    ["Kari Hansen bestilte Sobril 12/5.", []],
    ["Kari Hansen kjøpte Kaffefilter 2 poser.", []],
  ])("%s", (tekst, ventet) => {
    expect(vist(kjorPass(medisinnavn, tekst, { person: ["Kari Hansen"] }), "health")).toEqual(ventet);
  });
  it("leter bare når teksten har personer", () => {
    expect(vist(kjorPass(medisinnavn, "Brintellix 10 mg daglig.", {}))).toEqual([]);
  });
  it("legger ordet til skrivemåtene til et helsefunn som starter samme sted", () => {
    const tekst = "Kari Hansen bruker Brintellix 10 mg daglig.";
    const [f] = kjorPass(medisinnavn, tekst, { person: ["Kari Hansen"], health: ["Brintellix 10 mg"] }).filter((x) => x.type === "health");
    expect(f).toMatchObject({ text: "Brintellix 10 mg", skrivemåter: ["Brintellix"] });
  });
});
