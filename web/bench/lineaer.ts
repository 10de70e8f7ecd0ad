// How the rules' time grows on the hostile texts of the rule tests
// (src/detect/regler/lineaer.ts): each whole text against its first quarter,
// in CPU time (the best of three). Linear work gives about 4, quadratic about 16; the run ends
// with code 1 when a ratio reaches 9. Not part of the test run:
// `npx tsx bench/lineaer.ts` from web/.
// The detection entry first: the rules module cannot yet be the first one loaded.
import "../src/detect/finnfunn";
import { regelFunn } from "../src/detect/regler";
import { FIENDTLIGE_TEKSTER } from "../src/detect/regler/lineaer";

// The best of three, after a warm-up round: one cold or collected run says little.
const cpu = (f: () => unknown) => {
  f();
  let best = Infinity;
  for (let i = 0; i < 3; i++) {
    const før = process.cpuUsage();
    f();
    const brukt = process.cpuUsage(før);
    best = Math.min(best, (brukt.user + brukt.system) / 1000);
  }
  return best;
};

let brudd = 0;
for (const [familie, tekster] of Object.entries(FIENDTLIGE_TEKSTER)) {
  for (const [navn, lag] of tekster) {
    const tekst = lag();
    const hel = cpu(() => regelFunn(tekst));
    const kvart = cpu(() => regelFunn(tekst.slice(0, Math.floor(tekst.length / 4))));
    const forhold = hel / Math.max(kvart, 1);
    if (forhold >= 9) brudd++;
    console.log(`${familie} / ${navn}: ${tekst.length} tegn, ${hel.toFixed(0)} ms, fjerdedelen ${kvart.toFixed(0)} ms, forhold ${forhold.toFixed(1)}${forhold >= 9 ? "  IKKE LINEÆR" : ""}`);
  }
}
process.exit(brudd > 0 ? 1 : 0);
