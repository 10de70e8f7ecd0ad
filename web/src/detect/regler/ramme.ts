// The frame every rule family shares: the context a rule runs in, how it
// records a finding, and the record that names a rule in the order.
import type { Funntypeid, RaaFunn } from "../funn";
import { raaSpenn, type Visning } from "../dekoding";

export interface Regelkontekst {
  /** The text as given. */
  raa: Visning;
  /** The percent-decoded view, or the text as given when it has no escapes. */
  dekodet: Visning;
  /** Raw findings so far, in rule order. */
  funn: RaaFunn[];
}

export type Regel = (k: Regelkontekst) => void;

export type Flagg = Pick<RaaFunn, "fødselsdato" | "bakMerkelapp" | "personreferanse" | "alene">;

export function leggFunn(
  k: Regelkontekst, v: Visning, type: Funntypeid, s: number, e: number,
  confidence: number, flagg?: Flagg,
): void {
  if (e <= s) return;
  const [start, end] = raaSpenn(v, s, e);
  if (end <= start) return;
  const f: RaaFunn = { type, text: v.tekst.slice(s, e), start, end, confidence, source: "regel" };
  if (flagg) Object.assign(f, flagg);
  k.funn.push(f);
}

// No letter or digit directly before or after.
export const FOR = "(?<![\\p{L}\\p{N}])";
export const ETTER = "(?![\\p{L}\\p{N}])";

export function re(kilde: string, flagg = "gu"): RegExp {
  return new RegExp(kilde, flagg);
}

/** Start and end of a capture group (the `d` flag), falling back to the whole match. */
export function gruppe(m: RegExpExecArray, n: number): [number, number] {
  const idx = m.indices?.[n];
  if (idx) return idx;
  return [m.index, m.index + m[0].length];
}

export function merketRegel(monster: RegExp, type: Funntypeid, confidence: number, godta?: (verdi: string) => boolean): Regel {
  return (k) => {
    for (const m of k.raa.tekst.matchAll(monster)) {
      if (godta && !godta(m[1])) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, confidence);
    }
  };
}

/** One rule of the order: its number, name, types, confidences, view and finder. */
export interface Regelpost {
  nr: number;
  navn: string;
  typer: readonly Funntypeid[];
  tillit: readonly number[];
  visning: "raa" | "dekodet";
  finn: Regel;
}
