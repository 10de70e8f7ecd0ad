// The command line's subcommands are named in two places: the host's table of
// words (`kommando_navn` in src/lib/kommandolinje.cpp) and the page's job table
// (`utførJobb` in kjoring/kommandoer.ts). A word the host takes that the page has
// no branch for would answer «ikke tilgjengelig» at run time; this fails first.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { describe, expect, it } from "vitest";

const SRC = dirname(new URL(import.meta.url).pathname);
const KOMMANDOLINJE = join(SRC, "..", "..", "..", "src", "lib", "kommandolinje.cpp");
const KOMMANDOER = join(SRC, "kommandoer.ts");
// The host answers these itself; «jobb» reads a job file and runs the command it names.
const BARE_VERTEN = new Set(["hjelp", "versjon", "jobb"]);

export function vertensKommandoer(cpp: string): string[] {
  const start = cpp.indexOf("kommando_navn(");
  const fra = cpp.indexOf("tabell[] = {", start);
  const tabell = cpp.slice(fra, cpp.indexOf("};", fra));
  return [...new Set([...tabell.matchAll(/\{"[^"]+",\s*"([^"]+)"\}/g)].map((m) => m[1]))];
}

export function jobbgrener(ts: string): string[] {
  const start = ts.indexOf("export async function utførJobb(");
  const bryter = ts.slice(ts.indexOf("switch (jobb.kommando)", start));
  return [...bryter.slice(0, bryter.indexOf("default:")).matchAll(/case "([^"]+)":/g)].map((m) => m[1]);
}

describe("subcommands of the command line", () => {
  it("reads both tables", () => {
    expect(vertensKommandoer('x kommando_navn(y) { static constexpr Navn tabell[] = {{"rens", "rens"}, {"clean", "rens"}, {"-h", "hjelp"}}; }')).toEqual(["rens", "hjelp"]);
    expect(jobbgrener('export async function utførJobb(j) { switch (jobb.kommando) { case "a": case "b": return 1; default: return 0; } }')).toEqual(["a", "b"]);
  });

  it("each word the host takes has its branch in the page's job table", () => {
    const grener = new Set(jobbgrener(readFileSync(KOMMANDOER, "utf8")));
    const vert = vertensKommandoer(readFileSync(KOMMANDOLINJE, "utf8"));
    expect(vert.length).toBeGreaterThan(5);
    for (const k of vert)
      if (!BARE_VERTEN.has(k))
        expect(grener.has(k), `«${k}» står i kommando_navn (src/lib/kommandolinje.cpp), men utførJobb i web/src/kjoring/kommandoer.ts har ingen gren for det`).toBe(true);
    for (const g of grener)
      expect(vert.includes(g), `utførJobb har en gren for «${g}», som kommando_navn i src/lib/kommandolinje.cpp ikke tar`).toBe(true);
  });
});
