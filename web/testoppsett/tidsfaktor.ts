// How much slower than a quiet machine this test run may be. Every time limit
// of the tests (vitest's, the waits for the page, ctest's and the end-to-end
// harness's) is its quiet-machine figure times this factor.
//
// VUZUV_TIDSFAKTOR sets it. Unset, it is read from the machine once, at start:
// 1 + the load average per core of the machine (our own run adds about one
// core's worth of load per core on top of what is already running), so a
// machine already busy with another full run doubles every limit.
import { cpus, loadavg } from "node:os";
import { pathToFileURL } from "node:url";

export const TIDSFAKTOR_NAVN = "VUZUV_TIDSFAKTOR";

export function maltTidsfaktor(belastning = loadavg()[0], kjerner = cpus().length): number {
  return Math.round((1 + belastning / Math.max(1, kjerner)) * 10) / 10;
}

/** The factor: the setting when it is a positive number, else measured. */
export function tidsfaktor(miljo: NodeJS.ProcessEnv = process.env): number {
  const satt = Number(miljo[TIDSFAKTOR_NAVN]);
  return Number.isFinite(satt) && satt > 0 ? satt : maltTidsfaktor();
}

/** A time limit in ms, given as it is on a quiet machine. */
export function tidsgrense(ms: number): number {
  return Math.round(ms * tidsfaktor());
}

// `npx tsx testoppsett/tidsfaktor.ts` prints the factor, so scripts/test can
// fix it once for every runner it starts.
if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) console.log(tidsfaktor());
