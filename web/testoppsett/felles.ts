// Set up before every test file of both projects: the waits for the page
// scale with the machine (see tidsfaktor.ts).
import { vi } from "vitest";
import { tidsgrense } from "./tidsfaktor";

// A wait returns as soon as its condition holds, so a long limit costs nothing
// when all is well; Testing Library's and vitest's 1 s is too short for a
// whole screen drawn on a busy machine.
export const VENTEGRENSE = 5000;

// vitest looks again every 50 ms: a wait for a promise that settled a moment ago
// would idle most of that. A check is cheap beside it.
export const VENTEINTERVALL = 10;

type Ventevalg = number | { timeout?: number; interval?: number } | undefined;
const skalert = (valg: Ventevalg) =>
  typeof valg === "number"
    ? { timeout: tidsgrense(valg), interval: VENTEINTERVALL }
    : { interval: VENTEINTERVALL, ...valg, timeout: tidsgrense(valg?.timeout ?? VENTEGRENSE) };

const MERKE = Symbol.for("vuzuv.skalertVenting");
const v = vi as unknown as Record<string | symbol, unknown>;
if (!v[MERKE]) {
  v[MERKE] = true;
  const waitFor = vi.waitFor.bind(vi);
  const waitUntil = vi.waitUntil.bind(vi);
  v.waitFor = ((f: Parameters<typeof waitFor>[0], valg?: Ventevalg) => waitFor(f, skalert(valg))) as typeof waitFor;
  v.waitUntil = ((f: Parameters<typeof waitUntil>[0], valg?: Ventevalg) => waitUntil(f, skalert(valg))) as typeof waitUntil;
}

if (typeof document !== "undefined") {
  const { configure } = await import("@testing-library/dom");
  configure({ asyncUtilTimeout: tidsgrense(VENTEGRENSE) });
}
