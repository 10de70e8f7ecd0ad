// JSON objects read as one-row tables: each key is the heading of its value,
// so a bare «0155» under "postnr" or a word under "passord" is read as a
// table cell is. The scanner is tolerant (a broken file still gives the
// objects before and around the break) and keeps offsets into the text.
import type { Celle } from "../pass";

export interface Jsonfelt extends Celle {
  nokkel: string;
}

export interface Jsonobjekt extends Celle {
  felt: Jsonfelt[];
  /** The key the object (or the list holding it) stands under. */
  forelder?: string;
  /** Index of the object it stands in. */
  ytre?: number;
}

interface Ramme {
  objekt?: number;
  nokkel?: string;
  ventNokkel: boolean;
}

/** The text opens as JSON (an object or a list), also JSON Lines. */
export const serUtSomJson = (tekst: string): boolean => /^\ufeff?\s*[[{]/.test(tekst.slice(0, 256));

/** The end of a string that opens at `i` (the index after its closing quote). */
function strengslutt(tekst: string, i: number): number {
  let j = i + 1;
  while (j < tekst.length) {
    const c = tekst.charCodeAt(j);
    if (c === 92) j += 2;
    else if (c === 34) return j + 1;
    else if (c === 10) return j;
    else j++;
  }
  return j;
}

/** Every object of a JSON text with its scalar members, in the order they open. */
export function jsonObjekter(tekst: string): Jsonobjekt[] {
  const ut: Jsonobjekt[] = [];
  const stabel: Ramme[] = [];
  const topp = () => stabel[stabel.length - 1];
  const nærmesteObjekt = () => {
    for (let i = stabel.length - 1; i >= 0; i--) if (stabel[i].objekt !== undefined) return stabel[i].objekt;
    return undefined;
  };
  const verdi = (start: number, end: number) => {
    const r = topp();
    if (!r) return;
    const o = nærmesteObjekt();
    if (o === undefined || r.nokkel === undefined || end <= start) return;
    ut[o].felt.push({ nokkel: r.nokkel, start, end });
    if (r.objekt !== undefined) r.nokkel = undefined;
  };
  let i = 0;
  const n = tekst.length;
  while (i < n) {
    const c = tekst[i];
    if (c === "{") {
      const r = topp();
      const objekt: Jsonobjekt = { start: i, end: n, felt: [], forelder: r?.nokkel, ytre: nærmesteObjekt() };
      if (r?.objekt !== undefined) r.nokkel = undefined;
      ut.push(objekt);
      stabel.push({ objekt: ut.length - 1, ventNokkel: true });
      i++;
    } else if (c === "[") {
      const r = topp();
      stabel.push({ nokkel: r?.nokkel, ventNokkel: false });
      if (r?.objekt !== undefined) r.nokkel = undefined;
      i++;
    } else if (c === "}" || c === "]") {
      const r = stabel.pop();
      if (r?.objekt !== undefined) ut[r.objekt].end = i + 1;
      i++;
    } else if (c === '"') {
      const slutt = strengslutt(tekst, i);
      const r = topp();
      const innhold = tekst.slice(i + 1, Math.max(i + 1, slutt - 1));
      if (r?.objekt !== undefined && r.ventNokkel) {
        r.nokkel = innhold;
        r.ventNokkel = false;
      } else verdi(i + 1, slutt - 1);
      i = slutt;
    } else if (c === ",") {
      const r = topp();
      if (r?.objekt !== undefined) {
        r.ventNokkel = true;
        r.nokkel = undefined;
      }
      i++;
    } else if (c === "-" || (c >= "0" && c <= "9")) {
      let j = i + 1;
      while (j < n && /[\d.eE+-]/.test(tekst[j])) j++;
      verdi(i, j);
      i = j;
    } else i++;
  }
  return ut;
}

const NOKKEL_FORAN = /"((?:[^"\\\n]|\\.){1,60})"[ \t]*:[ \t]*("?)$/u;
const VERDISLUTT = /^("?)[ \t]*(?:[,}\]\r\n]|$)/u;

/** The key of the JSON member whose whole value is the span (a string's inside or a bare number), or nothing. */
export function jsonNokkel(tekst: string, start: number, slutt: number): string | undefined {
  const foran = NOKKEL_FORAN.exec(tekst.slice(Math.max(0, start - 80), start));
  const etter = foran && VERDISLUTT.exec(tekst.slice(slutt, slutt + 8));
  return etter && etter[1] === foran[2] ? foran[1] : undefined;
}

/** A key as a heading: camelCase and snake_case split into words. */
export function jsonOverskrift(nokkel: string): string {
  return nokkel
    .replace(/(\p{Ll})(\p{Lu})/gu, "$1 $2")
    .replace(/[_.]+/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}
