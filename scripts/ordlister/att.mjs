// Reads an lt-print (AT&T) dump of a compiled lttoolbox transducer and lists
// every (input, output) path. Each "--"-separated section is its own
// transducer; a section with a cycle (open-ended compounds) is left out,
// since only the finite word list is wanted.
import { readFileSync } from "node:fs";

export function* stier(fil) {
  const seksjoner = readFileSync(fil, "utf8").split(/^--$/m);
  for (const seksjon of seksjoner) {
    const buer = new Map();
    const slutt = new Set();
    for (const linje of seksjon.split("\n")) {
      if (!linje) continue;
      const f = linje.split("\t");
      if (f.length <= 3) { slutt.add(Number(f[0])); continue; }
      const fra = Number(f[0]), til = Number(f[1]);
      if (fra === til) continue; // number and punctuation loops
      const inn = f[2] === "ε" ? "" : f[2], ut = f[3] === "ε" ? "" : f[3];
      if (!buer.has(fra)) buer.set(fra, []);
      buer.get(fra).push([til, inn, ut]);
    }
    if (harSyklus(buer)) continue;
    const stabel = [[0, "", ""]];
    while (stabel.length) {
      const [t, a, b] = stabel.pop();
      if (slutt.has(t)) yield [a, b];
      for (const [til, inn, ut] of buer.get(t) ?? []) stabel.push([til, a + inn, b + ut]);
    }
  }
}

function harSyklus(buer) {
  const farge = new Map([[0, 1]]);
  const stabel = [[0, 0]];
  while (stabel.length) {
    const topp = stabel[stabel.length - 1];
    const ut = buer.get(topp[0]) ?? [];
    if (topp[1] >= ut.length) { farge.set(topp[0], 2); stabel.pop(); continue; }
    const til = ut[topp[1]++][0];
    const f = farge.get(til) ?? 0;
    if (f === 1) return true;
    if (f === 0) { farge.set(til, 1); stabel.push([til, 0]); }
  }
  return false;
}
