// Every module of web/src loads as the first module of its graph: a module that
// works only after another has loaded breaks the worker, bench or tool that
// starts with it (a cycle makes a module read its neighbour's constants before
// they exist). The test runner's loader forgives some reads that Node's own
// refuses, so lag.test.ts also refuses every cycle that runs at load.
import { readdirSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { expect, it, vi } from "vitest";

const SRC = dirname(new URL(import.meta.url).pathname);

/** Modules not loaded on their own here, and why. */
const UTENFOR: Record<string, string> = {
  "index.tsx": "the page's entry: loading it starts the app against the host",
  "detect/lesetraad.worker.ts": "a worker's entry: it listens on the worker's `self` at load",
  "tekstverktoy/rens.worker.ts": "a worker's entry: it listens on the worker's `self` at load",
};

function moduler(mappe: string): string[] {
  const ut: string[] = [];
  for (const e of readdirSync(mappe, { withFileTypes: true })) {
    const sti = join(mappe, e.name);
    if (e.isDirectory()) ut.push(...moduler(sti));
    else if (/\.tsx?$/.test(e.name) && !/\.test\.tsx?$/.test(e.name)) ut.push(relative(SRC, sti));
  }
  return ut.sort();
}

it("hver modul lastes som den første i sin graf", async () => {
  const alle = moduler(SRC);
  expect(alle.length).toBeGreaterThan(250);
  for (const navn of Object.keys(UTENFOR)) expect(alle, navn).toContain(navn);
  const feil: string[] = [];
  for (const modul of alle) {
    if (modul in UTENFOR) continue;
    // A fresh module registry: the module and everything it imports load anew, in the order it asks for them.
    vi.resetModules();
    try {
      await import(/* @vite-ignore */ join(SRC, modul));
    } catch (e) {
      feil.push(`${modul}: ${e instanceof Error ? `${e.name}: ${e.message}` : String(e)}`);
    }
  }
  expect(feil).toEqual([]);
  // Each module loads its whole graph anew, so this takes a while on a busy machine.
}, 1_800_000);
