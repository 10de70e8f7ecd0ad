// @vitest-environment jsdom
// The test run's own set-up: the time factor, the split into the projects
// and the pure projects' guard against other programs.
import { execFileSync, spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { getConfig } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { VENTEGRENSE } from "./felles";
import { erIntegrasjonstest, erIsolertTest, integrasjonsfiler, isolertefiler, testfiler } from "./prosjekter";
import { brudd } from "./ren";
import { maltTidsfaktor, tidsfaktor, tidsgrense } from "./tidsfaktor";

describe("the time factor", () => {
  it.each([
    ["a quiet machine", 0, 8, 1],
    ["as busy as it has cores", 8, 8, 2],
    ["another full run on two cores", 5, 2, 3.5],
    ["no cores reported", 3, 0, 4],
  ])("%s", (_hva, belastning, kjerner, faktor) => {
    expect(maltTidsfaktor(belastning, kjerner)).toBe(faktor);
  });

  it("is the setting when it is a positive number, else measured", () => {
    expect(tidsfaktor({ VUZUV_TIDSFAKTOR: "2.5" })).toBe(2.5);
    for (const feil of ["", "0", "-1", "fort"]) expect(tidsfaktor({ VUZUV_TIDSFAKTOR: feil })).toBeGreaterThanOrEqual(1);
  });

  it("gives vi.waitFor more than vitest's own second by default", async () => {
    const fra = Date.now();
    await vi.waitFor(() => {
      if (Date.now() - fra < 1500) throw new Error("ikke ennå");
    });
  });

  it("is fixed for the whole run and scales Testing Library's wait", () => {
    expect(Number(process.env.VUZUV_TIDSFAKTOR)).toBeGreaterThanOrEqual(1);
    expect(getConfig().asyncUtilTimeout).toBe(tidsgrense(VENTEGRENSE));
  });
});

describe("the two projects", () => {
  it.each([
    ["marked in the opening comment", "// @vitest-environment jsdom\n// @integrasjon: starts Python\nimport x from 'y';", true],
    ["after a blank line of the opening", "// Om filen.\n\n// @integrasjon: starts tesseract\nimport x from 'y';", true],
    ["named only in the code", "import x from 'y';\n// @integrasjon\n", false],
    ["not marked", "// Reads RTF.\nimport x from 'y';", false],
  ])("%s", (_hva, kilde, integrasjon) => {
    expect(erIntegrasjonstest(kilde)).toBe(integrasjon);
  });

  it("this pure file is not in the integration project, and every marked file starts some program", () => {
    const web = join(__dirname, "..");
    const filer = integrasjonsfiler(web);
    expect(filer).not.toContain("testoppsett/oppsett.test.ts");
    expect(filer.length).toBeGreaterThan(0);
    for (const fil of filer) expect(readFileSync(join(web, fil), "utf8"), fil).toMatch(/child_process|testhjelp/);
  });
});

describe("a pure file shares its worker", () => {
  it.each([
    ["when it only reads", "// Reads RTF.\nimport x from 'y';\nif (process.env.LAGRE) x();", false],
    ["not when it runs under jsdom", "// @vitest-environment jsdom\nimport x from 'y';", true],
    ["not when its opening says @isolert", "// @isolert: replaces the file host\nimport x from 'y';", true],
    ["when @isolert is only named in the code", "import x from 'y';\n// @isolert\n", false],
    ["not when it mocks a module", "import x from 'y';\nvi.mock('../vert/vert');", true],
    ["not when it stubs a global", "import x from 'y';\nvi.stubGlobal('fetch', f);", true],
    ["not when it fakes the clock", "import x from 'y';\nvi.useFakeTimers();", true],
    ["not when it sets the environment", "import x from 'y';\nprocess.env.TZ = 'UTC';", true],
    ["not when it takes a setting away", "import x from 'y';\ndelete process.env.TZ;", true],
    ["not when it adds settings", "import x from 'y';\nObject.assign(process.env, { TZ: 'UTC' });", true],
    ["not when it touches globalThis", "import x from 'y';\n(globalThis as { webkit?: unknown }).webkit = {};", true],
    ["not when it redefines a property", "import x from 'y';\nObject.defineProperty(navigator, 'language', {});", true],
  ])("%s", (_hva, kilde, isolert) => {
    expect(erIsolertTest(kilde)).toBe(isolert);
  });

  it("leaves the integration files to their own project, and some pure files share", () => {
    const web = join(__dirname, "..");
    const integrasjon = new Set(integrasjonsfiler(web));
    const isolerte = isolertefiler(web);
    expect(isolerte.filter((fil) => integrasjon.has(fil))).toEqual([]);
    expect(isolerte).toContain("testoppsett/oppsett.test.ts");
    expect(isolerte.length).toBeLessThan(testfiler(web).length - integrasjon.size);
  });
});

describe("a pure test", () => {
  it("reads no clock to bound its own time (a bench measures that, or the test's scaled limit holds it)", () => {
    const web = join(__dirname, "..");
    const integrasjon = new Set(integrasjonsfiler(web));
    const rene = testfiler(web).filter((fil) => !integrasjon.has(fil) && fil !== "testoppsett/oppsett.test.ts");
    expect(rene.length).toBeGreaterThan(100);
    expect(rene.filter((fil) => /performance\.now\(\)|process\.hrtime/.test(readFileSync(join(web, fil), "utf8")))).toEqual([]);
  });


  it("that starts another program fails, naming its file", () => {
    expect(() => execFileSync("true")).toThrow(/oppsett\.test\.ts starter et annet program \(execFileSync true\)/);
    expect(() => spawn("python3", ["-c", "1"])).toThrow(/\(spawn python3\)/);
    expect(brudd).toHaveLength(2);
    // Taken back, or this file would fail at its end as such a file should.
    brudd.length = 0;
  });
});
