// The held-out name documents of the bench (news, opinion, minutes, reports,
// blogs) stay well formed as they are edited: every mark closes, names an
// origin the scorer knows, and nothing else in a text looks like half a mark.
import { readdirSync, readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { fraMerket, merkefeil } from "../../bench/navneprove/telling";

const MAPPE = new URL("../../bench/navneprove/sjangre/", import.meta.url).pathname;
const filer = readdirSync(MAPPE).sort();

describe("the marks of the genre documents", () => {
  it("are files named by genre and number, enough of them", () => {
    expect(filer.filter((f) => !/^(nyhet|ytring|referat|utredning|blogg)-\d{2}\.txt$/.test(f))).toEqual([]);
    expect(filer.length).toBeGreaterThanOrEqual(80);
  });

  it.each(filer)("%s has well-formed marks and names in it", (fil) => {
    const tekst = readFileSync(MAPPE + fil, "utf8");
    expect(merkefeil(tekst)).toEqual([]);
    const b = fraMerket(tekst, (vis) => ({ vis }));
    expect(b.spenn.length).toBeGreaterThan(0);
    // The plain text holds no trace of a mark.
    expect(b.tekst).not.toMatch(/\|/);
  });

  it.each([
    ["a mark left open", "Leder [Kari Nordmann|no sier", /klammene/],
    ["a closing bracket alone", "Leder Kari Nordmann|no] sier", /«\|»/],
    ["an unknown origin", "Leder [Kari Nordmann|xx] sier", /ukjent opphav/],
    ["a mark inside a mark", "Leder [[Kari|no] Nordmann|no] sier", /klammene/],
    ["a name with a blank at its edge", "Leder [Kari Nordmann |no] sier", /står ikke rent/],
    ["a pipe in running text", "Leder Kari | Nordmann sier", /«\|»/],
    ["a mark inside a word", "Leder Kari-[Nordmann|no] sier", /inne i et ord/],
  ])("finds %s", (_, tekst, feil) => {
    expect(merkefeil(tekst).join("; ")).toMatch(feil);
  });

  it("lets time stamps, uncounted person words and marks side by side stand", () => {
    expect(merkefeil("[Kari Nordmann|no] (A) [10:02:11]: President! Takk til [Mamma|] og [Ola|no]s venner, «[Kari|no]».")).toEqual([]);
  });

  it("refuses an unknown origin while building the text", () => {
    expect(() => fraMerket("[Kari|xx]", (vis) => ({ vis }))).toThrow(/ukjent opphav/);
  });
});

describe("the genre documents are held out", () => {
  // Only the bench and this test read them: no rule, list or list script may.
  const kilder = (mappe: string): string[] =>
    readdirSync(mappe, { withFileTypes: true }).flatMap((d) => {
      const sti = `${mappe}/${d.name}`;
      if (d.isDirectory()) return d.name === "node_modules" ? [] : kilder(sti);
      return /\.(?:ts|tsx|mjs|js|cjs|py|json)$/.test(d.name) && !/\.test\.tsx?$/.test(d.name) ? [sti] : [];
    });
  const rot = new URL("../../../", import.meta.url).pathname;

  it("by no source file of the front end and no script", () => {
    const filer = [...kilder(`${rot}web/src`), ...kilder(`${rot}scripts`)];
    expect(filer.length).toBeGreaterThan(100);
    expect(filer.filter((f) => /navneprove|sjangre\//.test(readFileSync(f, "utf8")))).toEqual([]);
  });
});
