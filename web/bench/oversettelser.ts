// The bokmål translations that the installed Debian packages ship
// (/usr/share/locale/nb/LC_MESSAGES/*.mo, read with msgunfmt), without their
// headers and credit strings: Norwegian text with no person and no private
// matter in it, for the benches' false hits.
import { execFileSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { join } from "node:path";

const MAPPE = "/usr/share/locale/nb/LC_MESSAGES";

export function pakkeoversettelser(): string[] {
  const tekster: string[] = [];
  for (const fil of readdirSync(MAPPE).filter((f) => f.endsWith(".mo")).sort()) {
    const po = execFileSync("msgunfmt", [join(MAPPE, fil)], { encoding: "utf8", maxBuffer: 1 << 28, stdio: ["ignore", "pipe", "ignore"] });
    for (const blokk of po.split(/\n\n/)) {
      if (/msgid "(?:translator[-_]credits|translator_credits)?"\n/i.test(blokk) && /msgid ""\nmsgstr/.test(blokk)) continue;
      if (/translator|credits|Copyright|©|\(C\)/i.test(blokk)) continue;
      const m = /msgstr(?:\[0\])? ((?:"(?:[^"\\]|\\.)*"\n?)+)/.exec(blokk);
      if (!m) continue;
      const t = [...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((x) => x[1]).join("").replace(/\\n/g, "\n").replace(/\\t/g, "\t").replace(/\\"/g, '"');
      if (t.trim()) tekster.push(t);
    }
  }
  return tekster;
}
