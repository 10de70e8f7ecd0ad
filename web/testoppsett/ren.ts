// Set up before every file of the pure project: a pure test starts no other
// program. Every way to start one throws, naming the file; the file then
// belongs in the integration project (its opening comment says
// `@integrasjon`), or should read a committed fixture instead.
import { createRequire, syncBuiltinESMExports } from "node:module";
import { afterAll, expect } from "vitest";

const barnprosesser = createRequire(import.meta.url)("node:child_process") as Record<string, unknown>;
const FUNKSJONER = ["spawn", "spawnSync", "exec", "execSync", "execFile", "execFileSync", "fork"];
/** What the file tried to start; the file fails at its end when any. */
export const brudd: string[] = [];

for (const navn of FUNKSJONER) {
  barnprosesser[navn] = (fil: unknown) => {
    const melding = `${expect.getState().testPath ?? "en ren test"} starter et annet program (${navn} ${String(fil)}): ` +
      "merk filen @integrasjon, eller la testen lese en lagret fil.";
    brudd.push(melding);
    throw new Error(melding);
  };
}
syncBuiltinESMExports();

// The code under test may swallow the throw; the file fails all the same.
afterAll(() => {
  if (brudd.length > 0) throw new Error(brudd[0]);
});
