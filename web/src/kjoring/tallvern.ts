// Numbers of the report stand behind placeholders while the report is cleaned
// and verified, so that a count that happens to equal a replaced value (a
// postcode, a year) survives both steps unchanged.

const START = "⟦";
const SLUTT = "⟧";
const FØRSTE = 0xe000;
const GRUNNTALL = 26;

export interface Tallvern {
  /** A placeholder for one number (or any short text such as a key id). */
  tall(n: number | string): string;
  /** The text with every run of digits behind a placeholder. */
  tallI(tekst: string): string;
  /** The text with every placeholder of this guard replaced by its number. */
  settInn(tekst: string): string;
}

function merke(nr: number): string {
  let siffer = "";
  let rest = nr;
  do {
    siffer = String.fromCharCode(FØRSTE + (rest % GRUNNTALL)) + siffer;
    rest = Math.floor(rest / GRUNNTALL);
  } while (rest > 0);
  return START + siffer + SLUTT;
}

const MERKE = /⟦[\ue000-\ue019]+⟧/gu;

export function tallvern(): Tallvern {
  const verdier = new Map<string, string>();
  const tall = (n: number | string): string => {
    const p = merke(verdier.size);
    verdier.set(p, String(n));
    return p;
  };
  return {
    tall,
    tallI: (tekst) => tekst.replace(/[0-9]+/g, (t) => tall(t)),
    settInn: (tekst) => tekst.replace(MERKE, (p) => verdier.get(p) ?? p),
  };
}
