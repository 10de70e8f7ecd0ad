// Which test files are integration tests: those whose opening comment says
// `@integrasjon`. They start other programs (the real writers and readers,
// LibreOffice, tesseract, Python, the host's tools); every other test file is
// pure, and ren.ts holds it to that.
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
