// False person findings in real Norwegian text with no person in it: the
// bokmål translations that the installed Debian packages ship
// (/usr/share/locale/nb/LC_MESSAGES/*.mo, read with msgunfmt), without their
// headers and credit strings. `npx tsx bench/navneprove/ui.ts [--alle]`.
import { finnFunn } from "../../src/detect/finnfunn";
import { pakkeoversettelser } from "../oversettelser";

const tekster = pakkeoversettelser();
// One document per hundred strings, so that the list and table passes see neighbours.
let ord = 0;
const falske = new Map<string, number>();
for (let i = 0; i < tekster.length; i += 100) {
  const tekst = tekster.slice(i, i + 100).join("\n");
  ord += (tekst.match(/[\p{L}\p{N}]+/gu) ?? []).length;
  for (const f of finnFunn(tekst, `ui-${i}`)) if (f.type === "person") falske.set(f.text, (falske.get(f.text) ?? 0) + 1);
}
const sum = [...falske.values()].reduce((a, b) => a + b, 0);
console.log(`${tekster.length} tekster, ${ord} ord: ${sum} personfunn (${((1000 * sum) / ord).toFixed(2)} per 1000 ord), ${falske.size} ulike`);
const liste = [...falske].sort((a, b) => b[1] - a[1]);
console.log(liste.slice(0, process.argv.includes("--alle") ? liste.length : 60).map(([t, n]) => `${JSON.stringify(t)}×${n}`).join("  "));
