// Which test files are integration tests: those whose opening comment says
// `@integrasjon`. They start other programs (the real writers and readers,
// LibreOffice, tesseract, Python, the host's tools); every other test file is
// pure, and ren.ts holds it to that.
//
// The pure files run in two projects. Most share a worker process with the
// files before them, so the detector and the readers load once per worker, not
// once per file; a file that changes what the next one would find runs in a
// process of its own: one under jsdom, one that mocks modules, stubs globals,
// fakes the clock or touches the environment, and one whose opening comment
// says `@isolert` (it replaces a module's state, as brukFilvert or
// settFunnIdPrefiks do).
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";

export const TESTFILER = ["src/**/*.test.ts", "src/**/*.test.tsx", "testoppsett/*.test.ts"];
const TESTFIL = /\.test\.tsx?$/;

/** The lines before the first line of code. */
export function innledning(kilde: string): string {
  const linjer: string[] = [];
  for (const linje of kilde.split("\n")) {
    if (!/^\s*(\/\/.*)?$/.test(linje)) break;
    linjer.push(linje);
  }
  return linjer.join("\n");
}

export const erIntegrasjonstest = (kilde: string) => /@integrasjon\b/.test(innledning(kilde));

// Reading the environment is harmless; setting it is not.
const ENDRER_MILJOET = new RegExp([
  String.raw`\bvi\.(?:mock|doMock|unmock|stubGlobal|stubEnv|resetModules|useFakeTimers)\(`,
  String.raw`\bprocess\.env(?:\.\w+|\[[^\]]*\])?\s*=(?!=)|\bdelete\s+process\.env|Object\.assign\(process\.env\b`,
  String.raw`\bglobalThis\b|Object\.defineProperty\(`,
].join("|"));

/** A pure test file that needs a process of its own (see above). */
export const erIsolertTest = (kilde: string) =>
  /@vitest-environment jsdom|@isolert\b/.test(innledning(kilde)) || ENDRER_MILJOET.test(kilde);

/** The test files under web/src and here, as paths from web/. */
export function testfiler(web: string): string[] {
  const funnet: string[] = [];
  const gå = (mappe: string) => {
    for (const navn of readdirSync(mappe, { withFileTypes: true })) {
      const sti = join(mappe, navn.name);
      if (navn.isDirectory()) gå(sti);
      else if (TESTFIL.test(navn.name)) funnet.push(relative(web, sti));
    }
  };
  gå(join(web, "src"));
  gå(join(web, "testoppsett"));
  return funnet.sort();
}

/** The integration test files, as paths from web/. */
export function integrasjonsfiler(web: string): string[] {
  return testfiler(web).filter((fil) => erIntegrasjonstest(readFileSync(join(web, fil), "utf8")));
}

/** The pure test files that run in a process of their own, as paths from web/. */
export function isolertefiler(web: string): string[] {
  return testfiler(web).filter((fil) => {
    const kilde = readFileSync(join(web, fil), "utf8");
    return !erIntegrasjonstest(kilde) && erIsolertTest(kilde);
  });
}
