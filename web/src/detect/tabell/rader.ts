// Rows read from the text itself: lines split at tabs or at three or more
// blanks, and Markdown pipe tables. Each row knows its line, so tables are
// the runs of rows with only blank or separator lines between them.
import type { Celle } from "../pass";

export interface Tekstrad {
  celler: Celle[];
  linje: number;
}

const MD_SKILLE = /^\s*\|?\s*:?-{2,}:?\s*(?:\|\s*:?-{2,}:?\s*)*\|?\s*$/u;
export const erMarkdownskille = (linje: string): boolean => MD_SKILLE.test(linje) && linje.includes("-");

/** The cells of a line split at a separator pattern, trimmed, empty ones kept as empty spans. */
function delLinje(tekst: string, s: number, e: number, skille: RegExp): Celle[] {
  const celler: Celle[] = [];
  const linje = tekst.slice(s, e);
  let fra = 0;
  for (const m of linje.matchAll(skille)) {
    celler.push(trim(tekst, s + fra, s + m.index));
    fra = m.index + m[0].length;
  }
  celler.push(trim(tekst, s + fra, e));
  return celler;
}

function trim(tekst: string, s: number, e: number): Celle {
  while (s < e && /\s/.test(tekst[s])) s++;
  while (e > s && /\s/.test(tekst[e - 1])) e--;
  return { start: s, end: e };
}

const sisteRader: { tekst?: string; rader?: Tekstrad[] } = {};

/** The rows of the text: tab or wide-blank lines and pipe-table lines (rows of one cell dropped). */
export function tekstrader(tekst: string): Tekstrad[] {
  if (sisteRader.tekst === tekst) return sisteRader.rader!;
  const ut: Tekstrad[] = [];
  const harRor = tekst.includes("|");
  const harSkille = /\t| {3}/.test(tekst);
  if (harRor || harSkille) {
    const linjer: [number, number][] = [];
    for (let s = 0; s <= tekst.length; ) {
      const n = tekst.indexOf("\n", s);
      const e = n < 0 ? tekst.length : n;
      linjer.push([s, e > s && tekst[e - 1] === "\r" ? e - 1 : e]);
      if (n < 0) break;
      s = n + 1;
    }
    // Pipe lines count as rows when a separator line marks their table, or when they begin and end with "|".
    const iMdTabell = new Uint8Array(linjer.length);
    if (harRor) {
      for (let i = 0; i < linjer.length; i++) {
        if (!erMarkdownskille(tekst.slice(...linjer[i]))) continue;
        for (let j = i - 1; j >= 0 && tekst.slice(...linjer[j]).includes("|"); j--) iMdTabell[j] = 1;
        for (let j = i + 1; j < linjer.length && tekst.slice(...linjer[j]).includes("|"); j++) iMdTabell[j] = 1;
      }
    }
    linjer.forEach(([s, e], i) => {
      const l = tekst.slice(s, e);
      if (harRor && l.includes("|") && !erMarkdownskille(l)) {
        const t = l.trim();
        if (iMdTabell[i] || (t.startsWith("|") && t.endsWith("|") && t.length > 1)) {
          const til = t.endsWith("|") ? s + l.lastIndexOf("|") : e;
          const celler = delLinje(tekst, t.startsWith("|") ? s + l.indexOf("|") + 1 : s, til, /\|/g);
          if (celler.length >= 2) ut.push({ celler, linje: i });
          return;
        }
      }
      if (harSkille && /\t| {3}/.test(l)) {
        const celler = delLinje(tekst, s, e, /\t| {3,}/g).filter((c, k, alle) => !(c.start === c.end && (k === 0 || k === alle.length - 1)));
        if (celler.length >= 2) ut.push({ celler, linje: i });
      }
    });
  }
  sisteRader.tekst = tekst;
  sisteRader.rader = ut;
  return ut;
}
