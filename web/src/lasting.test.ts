// @integrasjon: starts one Node process per module
// Every module of web/src loads as the first module of its graph: a module that
// works only after another has loaded breaks the worker, bench or tool that
// starts with it (a cycle makes a module read its neighbour's constants before
// they exist). Each module is imported in a Node process of its own
// (testoppsett/forstelasting.mjs), with Node's own loader: the test runner's
// forgives some reads that Node's refuses. lag.test.ts also refuses every cycle
// that runs at load.
import { execFile } from "node:child_process";
import { readdirSync } from "node:fs";
import { availableParallelism } from "node:os";
import { dirname, join, relative } from "node:path";
import { expect, it } from "vitest";
import { tidsgrense } from "../testoppsett/tidsfaktor";

const SRC = dirname(new URL(import.meta.url).pathname);
const WEB = join(SRC, "..");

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

/** Loads the module in a fresh process: null when it loaded, else what failed. */
function lastFørst(modul: string): Promise<string | null> {
  return new Promise((løs) => {
    execFile(
      process.execPath,
      ["--import", "tsx", join(WEB, "testoppsett", "forstelasting.mjs"), join(SRC, modul)],
      { cwd: WEB, timeout: tidsgrense(60_000), maxBuffer: 1 << 20 },
      (feil, _ut, err) => løs(feil ? `${modul}: ${err.trim().split("\n").slice(-3).join(" ") || feil.message}` : null),
    );
  });
}

it("hver modul lastes som den første i sin graf, i en egen prosess", async () => {
  const alle = moduler(SRC);
  expect(alle.length).toBeGreaterThan(250);
  for (const navn of Object.keys(UTENFOR)) expect(alle, navn).toContain(navn);
  const køen = alle.filter((m) => !(m in UTENFOR));
  const feil: string[] = [];
  // As many processes at a time as the machine has cores: each one mostly waits on its own loading.
  const samtidig = Math.max(2, availableParallelism());
  let neste = 0;
  const arbeider = async () => {
    while (neste < køen.length) {
      const svar = await lastFørst(køen[neste++]);
      if (svar) feil.push(svar);
    }
  };
  await Promise.all(Array.from({ length: samtidig }, arbeider));
  expect(feil.sort()).toEqual([]);
}, tidsgrense(1_800_000));
