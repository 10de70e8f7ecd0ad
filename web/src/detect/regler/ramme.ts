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

/** What a rule's findings are: the types and confidences its record lists, which its body takes from there. */
export type Utslag = Pick<Regelpost, "typer" | "tillit">;

/** A rule's body: it records its findings in `k`, each with a type and confidence from `post`. */
export type Regel = (k: Regelkontekst, post: Utslag) => void;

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
 * `(?:del){min,maks}` written out as the web view's compiled patterns take it: they refuse a
 * group counted at least twice, so the copies the count demands stand one after another.
 */
export function gjentatt(del: string, min: number, maks = min): string {
  const gruppe = `(?:${del})`;
  return gruppe.repeat(min) + (maks > min ? `${gruppe}{0,${maks - min}}` : "");
}

/**
 * `re` for a pattern that opens with look-behinds that refuse (`(?<!…)`, as FOR). The pattern
 * returned is the plain one, right wherever it is used; `treff` and `finnes` search it in a form
 * without the look-behind, since the web view's engine (JavaScriptCore) runs no pattern with a
 * look-behind in its compiled form, only in its far slower interpreter. It stays a plain RegExp:
 * V8 leaves its own fast paths (matchAll, replace, test) for any RegExp with an `exec` of its own.
 * When the look-behind is one character class (as FOR), the form searched is the rest behind one
 * character outside the class, which the match then leaves out (and the rest alone at the text's
 * start): every start is tried once, as with the look-behind. Other look-behinds are tested at
 * each match's start, a refused start searched again from the next character, so a refused match
 * costs a search as long as that match: there use it where the rest opens with a literal or a list
 * of labels, or where a match is short.
 */
export function reForan(kilde: string, flagg = "gu"): RegExp {
  const monster = new RegExp(kilde, flagg);
  const d = deler(kilde);
  if (!d) throw new SyntaxError(`reForan: ${kilde} åpner ikke med blikk bakover for hele mønsteret`);
  foransok.set(monster, [d, flagg]);
  return monster;
}

// The searches without look-behind, per pattern made by reForan (a copy made elsewhere has none):
// built at a pattern's first search. The detector makes some hundred patterns as it loads and a
// text asks only some of them, so a fresh process does not build three more regexes for each.
const foransok = new WeakMap<RegExp, Foransok | [Deler, string]>();

function foransokFor(monster: RegExp): Foransok | undefined {
  const sok = foransok.get(monster);
  if (!Array.isArray(sok)) return sok;
  const bygd = new Foransok(...sok);
  foransok.set(monster, bygd);
  return bygd;
}

interface Deler {
  /** The look-behinds as a sticky test, or the rest behind one character outside the class. */
  foran: string;
  resten: string;
  enKlasse: boolean;
  /** The one class's complement (one character outside it), when the look-behind is one class. */
  utenfor?: string;
}

function deler(kilde: string): Deler | undefined {
  const delt = foranOgResten(kilde);
  if (!delt) return undefined;
  const [foran, resten] = delt;
  const klasse = /^\(\?<!(\[(?:[^\]\\]|\\.)*\]|\\[dDwWsSpP](?:\{[^}]*\})?)\)$/.exec(foran)?.[1];
  if (!klasse) return { foran, resten, enKlasse: false };
  const utenfor = klasse.startsWith("[^") ? `[${klasse.slice(2)}` : klasse.startsWith("[") ? `[^${klasse.slice(1)}` :
    `\\${klasse[1] === klasse[1].toLowerCase() ? klasse[1].toUpperCase() : klasse[1].toLowerCase()}${klasse.slice(2)}`;
  return { foran: `${utenfor}(?:${resten})`, resten, enKlasse: true, utenfor };
}

// No match: one answer for every search that finds nothing (most blocks), not a pair made per search.
const INTET = Object.freeze([null, 0]) as [null, number];

/** A reForan pattern's search from an index without its look-behind: the match and the index after it. */
class Foransok {
  /** The rest alone: sticky for the text's start when the look-behind is one class, else global. */
  private readonly resten: RegExp;
  /** One character outside the class and the rest, or the look-behinds as a sticky test. */
  private readonly foran: RegExp;
  /** The rest at the text's start or behind one character outside the class: a search from 0 in one go. */
  private readonly fraStart: RegExp | undefined;
  private readonly enKlasse: boolean;
  private readonly klistret: boolean;
  private readonly kodepunkter: boolean;

  constructor(d: Deler, flagg: string) {
    const utenGy = flagg.replace(/[gy]/g, "");
    this.enKlasse = d.enKlasse;
    this.klistret = flagg.includes("y");
    this.kodepunkter = flagg.includes("u") || flagg.includes("v");
    if (d.enKlasse) {
      this.resten = new RegExp(d.resten, utenGy + "y");
      this.foran = new RegExp(d.foran, utenGy + (this.klistret ? "y" : "g"));
      // With the m flag ^ holds at every line start too.
      if (!this.klistret && !flagg.includes("m")) this.fraStart = new RegExp(`(?:^|${d.utenfor})(?:${d.resten})`, utenGy + "g");
    } else {
      this.resten = new RegExp(d.resten, utenGy + (this.klistret ? "y" : "g"));
      this.foran = new RegExp(d.foran, utenGy.replace("d", "") + "y");
    }
  }

  finn(tekst: string, fra: number): [RegExpExecArray | null, number] {
    return this.enKlasse ? this.medKlasse(tekst, fra) : this.medTest(tekst, fra);
  }

  private medKlasse(tekst: string, fra: number): [RegExpExecArray | null, number] {
    // Most blocks hold no match: one search from the start answers them (the rest at the start is
    // tried first, as the look-behind would; only a match at 0 asks which way it came).
    const fraStart = fra === 0 ? this.fraStart : undefined;
    if (fraStart) {
      fraStart.lastIndex = 0;
      const m = fraStart.exec(tekst);
      if (!m) return INTET;
      if (m.index > 0) return [this.utenTegnForan(tekst, m), fraStart.lastIndex];
    }
    if (fra === 0) {
      this.resten.lastIndex = 0;
      const m = this.resten.exec(tekst);
      if (m || this.klistret) return [m, this.resten.lastIndex];
    }
    if (fra > tekst.length) return INTET;
    const r = this.foran;
    // The character before `fra` may be the last one of the previous match.
    r.lastIndex = fra === 0 ? 0 : fra - (this.kodepunkter && fra >= 2 && erParSlutt(tekst, fra) ? 2 : 1);
    const m = r.exec(tekst);
    if (!m) return INTET;
    return [this.utenTegnForan(tekst, m), r.lastIndex];
  }

  /** The match of `foran` without the character outside the class that opens it. */
  private utenTegnForan(tekst: string, m: RegExpExecArray): RegExpExecArray {
    const k = this.kodepunkter && erParSlutt(tekst, m.index + 2) ? 2 : 1;
    m.index += k;
    m[0] = m[0].slice(k);
    if (m.indices) m.indices[0] = [m.index, m.indices[0][1]];
    return m;
  }

  /**
   * The matches that start at the given starts (ascending), each tried once where no match before
   * it reaches: `finn` from 0 on gives these when every match opens at one of them.
   */
  ved(tekst: string, starter: ArrayLike<number>): RegExpExecArray[] {
    if (!this.enKlasse || this.klistret) throw new TypeError("treffVed: blikket bakover er ikke én klasse");
    this.klebrig ??= new RegExp(this.foran.source, this.foran.flags.replace("g", "") + "y");
    this.forbokstav ??= forbokstavtest(this.resten);
    const forbokstav = this.forbokstav;
    let ut: RegExpExecArray[] = INGEN_TREFF;
    let fra = 0;
    for (let j = 0; j < starter.length; j++) {
      const i = starter[j];
      if (i < fra) continue;
      // Most words cannot begin a match: their first character tells, without a search.
      const c = tekst.charCodeAt(i);
      if (forbokstav && (c & 0xf800) !== 0xd800 && !forbokstav(c)) continue;
      let m: RegExpExecArray | null;
      if (i === 0) {
        this.resten.lastIndex = 0;
        m = this.resten.exec(tekst);
      } else {
        this.klebrig.lastIndex = i - (this.kodepunkter && erParSlutt(tekst, i) ? 2 : 1);
        m = this.klebrig.exec(tekst);
        if (m) m = this.utenTegnForan(tekst, m);
      }
      if (!m) continue;
      if (ut === INGEN_TREFF) ut = [];
      ut.push(m);
      fra = m.index + m[0].length;
    }
    return ut;
  }
  private klebrig: RegExp | undefined;
  private forbokstav: ((c: number) => boolean) | null | undefined;

  private medTest(tekst: string, fra: number): [RegExpExecArray | null, number] {
    const r = this.resten;
    r.lastIndex = fra;
    let m = r.exec(tekst);
    while (m) {
      this.foran.lastIndex = m.index;
      if (this.foran.test(tekst)) break;
      if (this.klistret) return INTET;
      r.lastIndex = nesteIndeks(tekst, m.index, this.kodepunkter);
      m = r.exec(tekst);
    }
    return [m, r.lastIndex];
  }
}

/**
 * A test that a text holds one of `biter` (small letters) in any case: a precheck for a case-insensitive
 * search whose every match holds one, much cheaper than the search. A case-insensitive match finds no
 * letter but itself and its capital, save s (ſ), so no piece may hold an s.
 */
export function lavBitTest(biter: readonly string[]): (tekst: string) => boolean {
  const feil = biter.find((b) => b === "" || b.includes("s") || b !== b.toLowerCase());
  if (feil !== undefined) throw new Error(`lavBitTest: ${JSON.stringify(feil)} er tom, har s eller store bokstaver`);
  return (tekst) => {
    const lav = tekst.toLowerCase();
    return biter.some((b) => lav.includes(b));
  };
}

/**
 * Whether a match of the pattern may begin with a code unit (of the BMP, no surrogate), learnt per unit
 * on first sight, or null when the pattern's first character is not known (it may match empty).
 */
function forbokstavtest(monster: RegExp): ((c: number) => boolean) | null {
  const atomer = forsteAtomer(monster.source, 0, monster.source.length);
  if (!atomer || atomer.tom) return null;
  const test = new RegExp(`^(?:${[...atomer.atomer].join("|")})`, monster.flags.replace(/[gyd]/g, ""));
  // 0 not asked, 1 may begin a match, 2 may not.
  const svar = new Uint8Array(0x10000);
  return (c) => {
    let s = svar[c];
    if (s === 0) svar[c] = s = test.test(String.fromCharCode(c)) ? 1 : 2;
    return s === 1;
  };
}

/** The one-character atoms (a letter or digit, a class, a property) a match of kilde[fra, til) may begin with; `tom` when it may match empty; nothing when not known. */
function forsteAtomer(kilde: string, fra: number, til: number): { atomer: Set<string>; tom: boolean } | undefined {
  const atomer = new Set<string>();
  let tom = false;
  // Each top-level alternative of the span.
  let start = fra, dybde = 0;
  const deler: [number, number][] = [];
  for (let j = fra; j < til; j++) {
    const c = kilde[j];
    if (c === "\\") j++;
    else if (c === "[") j = klasseslutt(kilde, j);
    else if (c === "(") dybde++;
    else if (c === ")") dybde--;
    else if (c === "|" && dybde === 0) { deler.push([start, j]); start = j + 1; }
  }
  deler.push([start, til]);
  for (const [a, b] of deler) {
    const r = sekvensAtomer(kilde, a, b);
    if (!r) return undefined;
    for (const x of r.atomer) atomer.add(x);
    tom ||= r.tom;
  }
  return { atomer, tom };
}

function sekvensAtomer(kilde: string, i: number, til: number): { atomer: Set<string>; tom: boolean } | undefined {
  if (i >= til) return { atomer: new Set(), tom: true };
  const c = kilde[i];
  let slutt: number, indre: { atomer: Set<string>; tom: boolean } | undefined;
  if (c === "(") {
    const e = gruppeslutt(kilde, i) - 1;
    // A look-ahead takes no character: the match begins with what follows it.
    if (kilde.startsWith("(?=", i) || kilde.startsWith("(?!", i)) return /^[?*+{]/.test(kilde.slice(e + 1, e + 2)) ? undefined : sekvensAtomer(kilde, e + 1, til);
    if (kilde[i + 1] === "?" && !kilde.startsWith("(?:", i)) return undefined;
    indre = forsteAtomer(kilde, i + (kilde[i + 1] === "?" ? 3 : 1), e);
    slutt = e + 1;
  } else if (c === "[") {
    if (kilde[i + 1] === "^") return undefined;
    slutt = klasseslutt(kilde, i) + 1;
    indre = { atomer: new Set([kilde.slice(i, slutt)]), tom: false };
  } else if (c === "\\") {
    const p = /^\\[pP]\{[^}]*\}/.exec(kilde.slice(i, til));
    if (!p) return undefined;
    slutt = i + p[0].length;
    indre = { atomer: new Set([p[0]]), tom: false };
  } else if (/^[\p{L}\p{N}]$/u.test(c) && !((c.charCodeAt(0) & 0xfc00) === 0xd800)) {
    slutt = i + 1;
    indre = { atomer: new Set([c]), tom: false };
  } else return undefined;
  if (!indre) return undefined;
  const q = kilde[slutt];
  const valgfri = q === "?" || q === "*" || kilde.startsWith("{0", slutt);
  if (q === "?" || q === "*" || q === "+") slutt++;
  else if (q === "{") slutt = kilde.indexOf("}", slutt) + 1;
  if (kilde[slutt] === "?") slutt++;
  if (!valgfri && !indre.tom) return indre;
  const videre = sekvensAtomer(kilde, slutt, til);
  if (!videre) return undefined;
  return { atomer: new Set([...indre.atomer, ...videre.atomer]), tom: videre.tom };
}

/** `monster.exec(tekst)` for a pattern neither global nor sticky, a reForan pattern searched without its look-behind. */
export function forste(monster: RegExp, tekst: string): RegExpExecArray | null {
  if (monster.global || monster.sticky) throw new TypeError("forste: mønsteret er globalt eller klistret");
  const sok = foransokFor(monster);
  return sok ? sok.finn(tekst, 0)[0] : monster.exec(tekst);
}

/** `monster.test(tekst)` as `forste` searches. */
export function finnes(monster: RegExp, tekst: string): boolean {
  return forste(monster, tekst) !== null;
}

/** A surrogate pair ends at `i`. */
function erParSlutt(tekst: string, i: number): boolean {
  return (tekst.charCodeAt(i - 1) & 0xfc00) === 0xdc00 && (tekst.charCodeAt(i - 2) & 0xfc00) === 0xd800;
}

/** The leading `(?<!…)` groups of a pattern and the rest, or nothing when they do not hold for all of it. */
function foranOgResten(kilde: string): [string, string] | undefined {
  let i = 0;
  while (kilde.startsWith("(?<!", i)) i = gruppeslutt(kilde, i);
  if (i === 0 || harToppalternativ(kilde, i)) return undefined;
  return [kilde.slice(0, i), kilde.slice(i)];
}

/** The index after the group that opens at `i`. */
function gruppeslutt(kilde: string, i: number): number {
  let dybde = 0;
  for (let j = i; j < kilde.length; j++) {
    const c = kilde[j];
    if (c === "\\") j++;
    else if (c === "[") j = klasseslutt(kilde, j);
    else if (c === "(") dybde++;
    else if (c === ")" && --dybde === 0) return j + 1;
  }
  throw new SyntaxError(`uavsluttet gruppe i ${kilde}`);
}

function klasseslutt(kilde: string, i: number): number {
  for (let j = i + 1; j < kilde.length; j++) {
    if (kilde[j] === "\\") j++;
    else if (kilde[j] === "]") return j;
  }
  return kilde.length;
}

function harToppalternativ(kilde: string, fra: number): boolean {
  let dybde = 0;
  for (let j = fra; j < kilde.length; j++) {
    const c = kilde[j];
    if (c === "\\") j++;
    else if (c === "[") j = klasseslutt(kilde, j);
    else if (c === "(") dybde++;
    else if (c === ")") dybde--;
    else if (c === "|" && dybde === 0) return true;
  }
  return false;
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
  const sok = foransokFor(monster);
  if (sok) return foranTreff(sok, monster, tekst);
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

/**
 * `treff` for a reForan pattern whose look-behind is one class, searched only at `starter`
 * (ascending): the same matches where every match of the whole text opens at one of them. The
 * passes hand the starts of the text's words or capitalised words (`ordstarter`, `storeOrd` in
 * ../pass), where alone a pattern whose look-behind refuses letters and digits, or letters before
 * a capital, can start; each pattern so searched is held to `treff` by a test.
 */
export function treffVed(monster: RegExp, tekst: string, starter: ArrayLike<number>): RegExpExecArray[] {
  const sok = foransokFor(monster);
  if (!sok || !monster.global) throw new TypeError("treffVed: mønsteret er ikke et globalt reForan-mønster");
  return sok.ved(tekst, starter);
}

function foranTreff(sok: Foransok, monster: RegExp, tekst: string): RegExpExecArray[] {
  let ut: RegExpExecArray[] = INGEN_TREFF;
  const kodepunkter = monster.unicode || monster.flags.includes("v");
  for (let [m, fra] = sok.finn(tekst, monster.lastIndex); m; [m, fra] = sok.finn(tekst, fra)) {
    if (ut === INGEN_TREFF) ut = [];
    ut.push(m);
    if (m[0] === "") fra = nesteIndeks(tekst, fra, kodepunkter);
  }
  return ut;
}

function nesteIndeks(tekst: string, i: number, unicode: boolean): number {
  if (!unicode || i + 1 >= tekst.length) return i + 1;
  const c = tekst.charCodeAt(i);
  return c >= 0xd800 && c <= 0xdbff && (tekst.charCodeAt(i + 1) & 0xfc00) === 0xdc00 ? i + 2 : i + 1;
}

/**
 * The matches `(?<=A)B` would give, from a global `monster` written `A(B)` (a reForan pattern or a
 * plain one), B its last group and the end of each match: each with its index, [0] and indices[0]
 * moved to B. The web view compiles no look-behind, so A is searched for. The next search starts
 * where B starts, since the A of the next match may lie in this one, and a match whose B starts
 * before the end of the one before is passed over. That gives the same matches where one start
 * of A fixes where its B starts, a later start a later B, and no A starts before the B of the match
 * before unless its own B is that one.
 */
export function treffBak(monster: RegExp, tekst: string): RegExpExecArray[] {
  if (!monster.global) throw new TypeError("treffBak: mønsteret mangler g-flagget");
  const sok = foransokFor(monster);
  const kodepunkter = monster.unicode || monster.flags.includes("v");
  const finn = (fra: number) => {
    if (sok) return sok.finn(tekst, fra)[0];
    monster.lastIndex = fra;
    return monster.exec(tekst);
  };
  const ut: RegExpExecArray[] = [];
  const fraFor = monster.lastIndex;
  let slutt = 0;
  for (let fra = 0, m = finn(0); m; m = fra > tekst.length ? null : finn(fra)) {
    const b = m[m.length - 1] ?? "";
    const start = m.index + m[0].length - b.length;
    if (start < slutt || b === "") {
      fra = nesteIndeks(tekst, m.index, kodepunkter);
      continue;
    }
    m.index = start;
    m[0] = b;
    if (m.indices) m.indices[0] = [start, start + b.length];
    ut.push(m);
    slutt = start + b.length;
    fra = start;
  }
  monster.lastIndex = fraFor;
  return ut;
}

/**
 * The matches of a global pattern that `godta` takes at their start, as a look-behind there would
 * give them: a refused start is searched again one character on. For the look-behinds reForan would
 * test with a pattern of their own, which the web view would run in its interpreter too.
 */
export function treffDer(monster: RegExp, tekst: string, godta: (tekst: string, i: number) => boolean): RegExpExecArray[] {
  if (!monster.global || monster.sticky) throw new TypeError("treffDer: mønsteret er ikke globalt, eller det er klistret");
  const kodepunkter = monster.unicode || monster.flags.includes("v");
  const fra = monster.lastIndex;
  const ut: RegExpExecArray[] = [];
  monster.lastIndex = 0;
  try {
    for (let m = monster.exec(tekst); m; m = monster.exec(tekst)) {
      if (!godta(tekst, m.index)) monster.lastIndex = nesteIndeks(tekst, m.index, kodepunkter);
      else {
        ut.push(m);
        if (m[0] === "") monster.lastIndex = nesteIndeks(tekst, monster.lastIndex, kodepunkter);
      }
    }
  } finally {
    monster.lastIndex = fra;
  }
  return ut;
}

/** `(?<![a][b]?)` as a test for treffDer: `a` and `b` character classes, each one character. */
export function ingenForan(a: string, b: string): (tekst: string, i: number) => boolean {
  const [erA, erB] = [new RegExp(`^${a}$`, "u"), new RegExp(`^${b}$`, "u")];
  // The character that ends at i, a surrogate pair as one.
  const tegnFor = (t: string, i: number) => (i <= 0 ? "" : t.slice(i >= 2 && erParSlutt(t, i) ? i - 2 : i - 1, i));
  return (tekst, i) => {
    const c = tegnFor(tekst, i);
    if (c === "") return true;
    if (erA.test(c)) return false;
    return !erB.test(c) || !erA.test(tegnFor(tekst, i - c.length));
  };
}

/** Start and end of a capture group (the `d` flag), falling back to the whole match. */
export function gruppe(m: RegExpExecArray, n: number): [number, number] {
  const idx = m.indices?.[n];
  if (idx) return idx;
  return [m.index, m.index + m[0].length];
}

/** A body that records group 1 of each match (that `godta` takes) with the record's one type and confidence. */
export function merketRegel(monster: RegExp, godta?: (verdi: string) => boolean): Regel {
  return (k, { typer: [type], tillit: [tillit] }) => {
    for (const m of treff(monster, k.raa.tekst)) {
      if (godta && !godta(m[1])) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit);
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
  /** Every type the rule's findings have, and every confidence: its body takes them from here. */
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
