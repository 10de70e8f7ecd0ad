import { configDefaults, defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { pdfjsFiler } from "./scripts/pdfjsfiler";
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { availableParallelism } from "node:os";
import { integrasjonsfiler, isolertefiler, TESTFILER } from "./testoppsett/prosjekter";
import { TIDSFAKTOR_NAVN, tidsfaktor, tidsgrense } from "./testoppsett/tidsfaktor";

// A fingerprint of the reading and detection code: stored scan results made by
// another build of it are not reused.
function motorbygg(): string {
  const hash = createHash("sha256");
  const gå = (mappe: string) => {
    for (const navn of readdirSync(mappe, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
      const sti = join(mappe, navn.name);
      if (navn.isDirectory()) gå(sti);
      else if (/\.ts$/.test(navn.name) && !/\.test\.ts$/.test(navn.name)) hash.update(sti).update(readFileSync(sti));
    }
  };
  for (const mappe of ["src/grunn", "src/detect", "src/documents", "src/koder", "src/kjoring", "src/revisjon/setninger"]) gå(join(__dirname, mappe));
  return hash.digest("hex").slice(0, 16);
}

// When this build was made, for the older screen's report ("Bygg: 12.11., 17:40"):
// SOURCE_DATE_EPOCH when the build is to be reproducible, else now.
function byggtid(): string {
  const epoke = Number(process.env.SOURCE_DATE_EPOCH);
  return new Date(Number.isFinite(epoke) && epoke > 0 ? epoke * 1000 : Date.now()).toISOString();
}

// Measured once here, so every worker of the run uses the same factor.
process.env[TIDSFAKTOR_NAVN] = String(tidsfaktor());
const integrasjon = integrasjonsfiler(__dirname);
const isolerte = isolertefiler(__dirname);

// The build is baked into the host binary and served from vuzuv://app/.
export default defineConfig({
  plugins: [react(), pdfjsFiler()],
  base: "/",
  define: { __MOTORBYGG__: JSON.stringify(motorbygg()), __BYGGTID__: JSON.stringify(byggtid()) },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    target: "es2022",
    assetsInlineLimit: 0,
    // No preload links before a dynamic import: the web view keeps no cache, so the import fetched each
    // chunk a second time (a window-less run took its 2.5 MB of code twice). CSS is still loaded ahead.
    modulePreload: false,
    chunkSizeWarningLimit: 4096,
  },
  worker: { format: "es" },
  test: {
    environment: "node",
    // Generous: some tests run LibreOffice or inflate large parts, and CI may have two cores.
    testTimeout: tidsgrense(120_000),
    hookTimeout: tidsgrense(120_000),
    // vitest's own default leaves one core to its main process: a single worker on two cores.
    maxWorkers: Math.max(2, availableParallelism() - 1),
    // Transformed modules kept on disk between runs and read there by the workers, not asked of
    // the main process file by file (a module that globs other files is not kept).
    experimental: { fsModuleCache: true, fsModuleCachePath: join(__dirname, ".vitest-cache") },
    // pdf.js's legacy build is the one that runs under Node.
    alias: [{ find: /^pdfjs-dist$/, replacement: "pdfjs-dist/legacy/build/pdf.mjs" }],
    // `ren-delt` and `ren-isolert`, the pure files: no other program is started
    // (testoppsett/ren.ts holds it); the shared ones run one after another in
    // the same worker, the others each in a fresh one (testoppsett/prosjekter.ts
    // says which). Run both with `--project 'ren-*'`. `integrasjon`: the files
    // marked @integrasjon, with the real writers and readers.
    projects: [
      {
        extends: true,
        test: {
          name: "ren-delt",
          include: TESTFILER,
          exclude: [...configDefaults.exclude, ...integrasjon, ...isolerte],
          setupFiles: ["testoppsett/felles.ts", "testoppsett/ren.ts"],
          isolate: false,
          // Its own group, so that no file of a fresh process comes between two shared ones and ends their worker.
          sequence: { groupOrder: 1 },
        },
      },
      {
        extends: true,
        test: {
          name: "ren-isolert",
          include: isolerte,
          setupFiles: ["testoppsett/felles.ts", "testoppsett/ren.ts"],
        },
      },
      {
        extends: true,
        test: { name: "integrasjon", include: integrasjon, setupFiles: ["testoppsett/felles.ts"] },
      },
    ],
  },
});
