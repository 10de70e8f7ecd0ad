// What the chain passes share: a quick overlap test over the sorted findings,
// line bounds and adding new findings where none lie.
import type { Funn, Funntypeid, RaaFunn } from "../funn";
import { nyttFunn } from "../pass";
import { erSted, erVanligOrd } from "../leksikon";
import { iOrdboka } from "../ordbok";
import { erIkkeNavn, erProduktnavn } from "../ordtester";
import { treff } from "../regler/ramme";

export interface Spenn {
  start: number;
  end: number;
}

/** The spans sorted by start, the largest end up to each, and the last one that starts before a position. */
function etterStart<T extends Spenn>(funn: readonly T[]) {
  const sortert = [...funn].sort((a, b) => a.start - b.start);
  const storst: number[] = [];
  let m = -Infinity;
  for (const f of sortert) storst.push((m = Math.max(m, f.end)));
  const sistFor = (e: number) => {
    let lo = 0, hi = sortert.length - 1, idx = -1;
    while (lo <= hi) {
      const mid = (lo + hi) >> 1;
      if (sortert[mid].start < e) { idx = mid; lo = mid + 1; } else hi = mid - 1;
    }
    return idx;
  };
  return { sortert, storst, sistFor };
}

/** An overlap test over findings sorted by start (binary search over the running largest end). */
export function overlappsok(funn: readonly Spenn[]): (s: number, e: number) => boolean {
  const { storst, sistFor } = etterStart(funn);
  return (s, e) => {
    const idx = sistFor(e);
    return idx >= 0 && storst[idx] > s;
  };
}

/** The findings that overlap a span; the walk back stops where no earlier finding reaches it. */
export function overlappende<T extends Spenn>(funn: readonly T[]): (s: number, e: number) => T[] {
  const { sortert, storst, sistFor } = etterStart(funn);
  return (s, e) => {
    const ut: T[] = [];
    for (let i = sistFor(e); i >= 0 && storst[i] > s; i--) if (sortert[i].end > s) ut.push(sortert[i]);
    return ut;
  };
}

/** Collects new findings where no finding (old or new) lies, and gives the list back sorted. */
export class Tillegg {
  private readonly nye: Funn[] = [];
  private readonly gammel: (s: number, e: number) => boolean;
  constructor(private readonly funn: Funn[], private readonly fileId: string) {
    this.gammel = overlappsok(funn);
  }
  // The new findings by 256-character bucket, so a long run of additions stays linear.
  private readonly botter = new Map<number, Funn[]>();
  ledig(s: number, e: number): boolean {
    if (this.gammel(s, e)) return false;
    for (let b = s >> 8; b <= (Math.max(s, e - 1) >> 8); b++) {
      if (this.botter.get(b)?.some((f) => f.start < e && s < f.end)) return false;
    }
    return true;
  }
  /** Adds a finding when the span is free; answers whether it was added. */
  legg(type: Funntypeid, tekst: string, s: number, e: number, confidence: number, flagg: Partial<RaaFunn> = {}, tvang = false): Funn | undefined {
    if (e <= s || (!tvang && !this.ledig(s, e))) return undefined;
    const f = nyttFunn({ type, text: tekst.slice(s, e), start: s, end: e, confidence, source: "regel", ...flagg }, this.fileId);
    this.nye.push(f);
    for (let b = s >> 8; b <= ((e - 1) >> 8); b++) (this.botter.get(b) ?? this.botter.set(b, []).get(b)!).push(f);
    return f;
  }
  get antall(): number {
    return this.nye.length;
  }
  resultat(): Funn[] {
    return this.nye.length ? [...this.funn, ...this.nye].sort((a, b) => a.start - b.start) : this.funn;
  }
}

export function linjeStart(tekst: string, i: number): number {
  return tekst.lastIndexOf("\n", i - 1) + 1;
}
export function linjeSlutt(tekst: string, i: number): number {
  const n = tekst.indexOf("\n", i);
  return n < 0 ? tekst.length : n;
}

/**
 * The matches of a global pattern that never reaches over a line end and whose every match holds a
 * match of `krav` (global too): only the lines that hold one are searched, each by `sok`, and of those,
 * when `linjekrav` is given (neither global nor sticky), only the lines that also hold a match of it
 * (a test too dear to scan the whole text with). In text order, as [start, end].
 */
export function treffPaLinjer(
  tekst: string, krav: RegExp, monster: RegExp, sok: (monster: RegExp, linje: string) => RegExpExecArray[] = treff, linjekrav?: RegExp,
): [number, number][] {
  return linjetreff(tekst, krav, monster, sok, linjekrav).map((a) => [a.index, a.index + a[0].length]);
}

/** The matches themselves, each with its index in the whole text (the `d` flag's indices stay the line's). */
export function linjetreff(
  tekst: string, krav: RegExp, monster: RegExp, sok: (monster: RegExp, linje: string) => RegExpExecArray[] = treff, linjekrav?: RegExp,
): RegExpExecArray[] {
  const ut: RegExpExecArray[] = [];
  krav.lastIndex = 0;
  for (let m = krav.exec(tekst); m; m = krav.exec(tekst)) {
    const start = linjeStart(tekst, m.index);
    const slutt = linjeSlutt(tekst, m.index);
    const linje = tekst.slice(start, slutt);
    if (!linjekrav || linjekrav.test(linje)) for (const a of sok(monster, linje)) { a.index += start; ut.push(a); }
    krav.lastIndex = slutt;
  }
  return ut;
}

/** The findings of a type that lie wholly inside the span. */
export const innenfor = (funn: readonly Funn[], s: number, e: number, type?: Funntypeid): Funn[] =>
  funn.filter((f) => f.start >= s && f.end <= e && (!type || f.type === type));


const litenBokstav = (ord: string) => ord.toLowerCase();

/** A word no list reads as a common word, a place, a product or a non-name: it may be a name. */
export function navnelikt(ord: string): boolean {
  return !erVanligOrd(ord) && !iOrdboka(litenBokstav(ord)) && !erSted(ord) && !erProduktnavn(ord) && !erIkkeNavn(ord);
}

/**
 * The words of the multi-word persons, folded to lower case, each with the one person that bears it
 * (the full name), or `null` where persons of more than one name bear it.
 */
export function ordIFlerordsPersoner(funn: readonly Funn[]): Map<string, string | null> {
  const ut = new Map<string, string | null>();
  for (const f of funn) {
    if (f.type !== "person") continue;
    const ord = f.text.split(/[\s,]+/).filter(Boolean);
    if (ord.length < 2) continue;
    const hel = f.helhet ?? f.text.replace(/\s+/g, " ");
    for (const o of ord) {
      const w = litenBokstav(o);
      const før = ut.get(w);
      ut.set(w, før === undefined || før === hel ? hel : null);
    }
  }
  return ut;
}
