import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { synligTekst } from "./synlig";

const TILFELLER = JSON.parse(readFileSync(new URL("../../../tests/data/fiendtlig/synlig.json", import.meta.url), "utf8")) as [string, string][];

describe("names as reports and stderr show them", () => {
  it.each(TILFELLER)("%j is shown as %j", (navn, vist) => {
    expect(synligTekst(navn)).toBe(vist);
    expect(synligTekst(navn)).not.toMatch(/[\n\r\u001b]/);
  });
});
