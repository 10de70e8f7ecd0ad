// Timing of the e-mail reader over a mailbox of 1,000 messages with a 30 kB
// attachment each (about 43 MB), written by Python's mailbox package.
// Not part of the test run: `npx tsx bench/epost.bench.ts [antall]` (from web/).
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { lesEpostfil } from "../src/documents/epostleser";

const antall = process.argv[2] ?? "1000";
const mappe = mkdtempSync(join(tmpdir(), "postboks-"));
try {
  const sti = join(mappe, "boks.mbox");
  execFileSync("/usr/bin/python3", [join(import.meta.dirname, "lag_postboks.py"), sti, antall]);
  const bytes = new Uint8Array(readFileSync(sti));
  const ganger: number[] = [];
  let notat = "";
  for (let i = 0; i < 3; i++) {
    const t = performance.now();
    notat = lesEpostfil(bytes, "mbox").notat ?? "";
    ganger.push(performance.now() - t);
  }
  ganger.sort((a, b) => a - b);
  console.log(`${(bytes.length / 1e6).toFixed(1)} MB, ${notat.slice(0, 30)}…`);
  console.log(`lesing: median ${ganger[1].toFixed(0)} ms, beste ${ganger[0].toFixed(0)} ms (mål: under 5000 ms)`);
} finally {
  rmSync(mappe, { recursive: true, force: true });
}
