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

/**
 * The matches of a global pattern, as `tekst.matchAll(monster)` gives them, but
 * without the copy of the pattern that matchAll makes per call: the rules run
 * per block, and that copy costs more than a search of a short block. The
 * pattern's `lastIndex` is left as it was.
 */
// Most blocks give a rule nothing: they share one empty answer.
const INGEN_TREFF: RegExpExecArray[] = Object.freeze([]) as unknown as RegExpExecArray[];

export function treff(monster: RegExp, tekst: string): RegExpExecArray[] {
  if (!monster.global) throw new TypeError("treff: mønsteret mangler g-flagget");
  const fra = monster.lastIndex;
  let ut: RegExpExecArray[] = INGEN_TREFF;
  try {
    for (let m = monster.exec(tekst); m; m = monster.exec(tekst)) {
      if (ut === INGEN_TREFF) ut = [];
      ut.push(m);
      if (m[0] === "") monster.lastIndex = nesteIndeks(tekst, monster.lastIndex, monster.unicode || monster.flags.includes("v"));
    }
  } finally {
    monster.lastIndex = fra;
  }
  return ut;
}

function nesteIndeks(tekst: string, i: number, unicode: boolean): number {
  if (!unicode || i + 1 >= tekst.length) return i + 1;
  const c = tekst.charCodeAt(i);
  return c >= 0xd800 && c <= 0xdbff && (tekst.charCodeAt(i + 1) & 0xfc00) === 0xdc00 ? i + 2 : i + 1;
}

/** Start and end of a capture group (the `d` flag), falling back to the whole match. */
export function gruppe(m: RegExpExecArray, n: number): [number, number] {
  const idx = m.indices?.[n];
  if (idx) return idx;
  return [m.index, m.index + m[0].length];
}

export function merketRegel(monster: RegExp, type: Funntypeid, confidence: number, godta?: (verdi: string) => boolean): Regel {
  return (k) => {
    for (const m of treff(monster, k.raa.tekst)) {
      if (godta && !godta(m[1])) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, confidence);
    }
  };
}

/**
 * What a block must hold for a rule to find anything in it, tested on the rule's view before
 * the rule runs: at least `sifre` ASCII digits (\\d), and a match of `tegn`. Each must follow
 * from the rule's patterns and checks (regler/forkrav.test.ts runs every rule with and without).
 * Most rules then skip most lines at the cost of a count and a few shared tests.
 */
export interface Forkrav {
  sifre?: number;
  /** Neither global nor sticky: its answer is kept per block and shared by the rules that name it. */
  tegn?: RegExp;
}

/** One rule of the order: its number, name, types, confidences, view, precheck and finder. */
export interface Regelpost {
  nr: number;
  navn: string;
  typer: readonly Funntypeid[];
  tillit: readonly number[];
  visning: "raa" | "dekodet";
  forkrav?: Forkrav;
  finn: Regel;
}

/** A view's text with what the prechecks ask of it: its digits counted once, each test answered once. */
export interface Blokkfakta {
  tekst: string;
  sifre: number;
  svar: Map<RegExp, boolean>;
}

export function blokkfakta(tekst: string): Blokkfakta {
  let sifre = 0;
  for (let i = 0; i < tekst.length; i++) {
    const c = tekst.charCodeAt(i);
    if (c >= 48 && c <= 57) sifre++;
  }
  return { tekst, sifre, svar: new Map() };
}

export function oppfyller(krav: Forkrav | undefined, b: Blokkfakta): boolean {
  if (!krav) return true;
  if (krav.sifre !== undefined && b.sifre < krav.sifre) return false;
  if (krav.tegn) {
    let svar = b.svar.get(krav.tegn);
    if (svar === undefined) b.svar.set(krav.tegn, (svar = krav.tegn.test(b.tekst)));
    if (!svar) return false;
  }
  return true;
}
