import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { hentTekst } from "../../documents/tekstuttrekk";

// Files made by testdata/lag_filer.py, read through the app's own readers.
async function funnIFil(navn: string, ext: string) {
  const bytes = new Uint8Array(readFileSync(new URL(`./testdata/${navn}`, import.meta.url)));
  const u = await hentTekst({ ext }, bytes);
  return finnFunn(u.text, "f", u.blocks?.map(({ start, end }) => ({ start, end })), u.rader).map((f) => `${f.type}:${f.text}`);
}

describe("regelfamiliene på ekte filer", () => {
  it.each([
    // Read as plain text, headers and all: this branch has no mail reader.
    ["koder.eml", "txt", [
      "secret:4821", "secret:7315", "person:Kari", "secret:Fjord!2024", "idnr:ola.berg77",
      "secret:postgres://ola:Hemmelig1@db.eksempel.no/app", "address:Postboks 412 Hamar", "address:350 Fifth Avenue, New York",
      "phone:0731234567", "phone:+1 (415) 555-0132",
    ], ["secret:5599"]],
    ["kontakter.md", "md", ["secret:9173", "phone:022-33 44 55", "address:H0304", "address:Haugveien 5", "secret:8f3a9c2d7e1b"], []],
  ])("%s", async (navn, ext, ventet, aldri) => {
    const ut = await funnIFil(navn, ext);
    for (const v of ventet) expect(ut).toContain(v);
    for (const v of aldri) expect(ut).not.toContain(v);
  });
});
