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
export const FOR = "(?<!\\p{L}|\\p{N})";
export const ETTER = "(?!\\p{L}|\\p{N})";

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
  /** The one class itself. */
  klasse?: string;
}

function deler(kilde: string): Deler | undefined {
  const delt = foranOgResten(kilde);
  if (!delt) return undefined;
  const [foran, resten] = delt;
  const klasse = /^\(\?<!(\[(?:[^\]\\]|\\.)*\]|\\[dDwWsSpP](?:\{[^}]*\})?)\)$/.exec(foran)?.[1] ?? somKlasse(foran);
  if (!klasse) return { foran, resten, enKlasse: false };
  const utenfor = klasse.startsWith("[^") ? `[${klasse.slice(2)}` : klasse.startsWith("[") ? `[^${klasse.slice(1)}` :
    `\\${klasse[1] === klasse[1].toLowerCase() ? klasse[1].toUpperCase() : klasse[1].toLowerCase()}${klasse.slice(2)}`;
  return { foran: `${utenfor}(?:${resten})`, resten, enKlasse: true, utenfor, klasse };
}

// A look-behind of alternatives, `(?<!\p{L}|\p{N}|[.-])`, refuses what the one class of them all,
// `[\p{L}\p{N}.-]`, refuses. The rules write the first form: JavaScriptCore builds a class that
// holds a property range by range each time a pattern holding it is made or compiled, and a bare
// property not at all. The searches built at first use take the class.
function somKlasse(foran: string): string | undefined {
  const inni = /^\(\?<!((?:\\p\{[^}]*\}|\\d)(?:\|(?:\\p\{[^}]*\}|\\d|\[(?!\^)(?:[^\]\\]|\\.)*\]))+)\)$/.exec(foran)?.[1];
  if (inni === undefined) return undefined;
  const deler = [...inni.matchAll(/\\p\{[^}]*\}|\\d|\[((?:[^\]\\]|\\.)*)\]/g)].map((m) => m[1] ?? m[0]);
  return `[${deler.join("")}]`;
}

const utenforKlassen = new Map<string, RegExp>();
/** A sticky test of one character outside a look-behind's class, one for each class and flags. */
function tegnUtenfor(utenfor: string, flagg: string): RegExp {
  const nøkkel = `${flagg}/${utenfor}`;
  let re = utenforKlassen.get(nøkkel);
  if (!re) utenforKlassen.set(nøkkel, (re = new RegExp(utenfor, flagg)));
  return re;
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
  private readonly klasse: string | undefined;
  /** One character outside the class, sticky, shared by the patterns of that class and flags. */
  private readonly utenfor: RegExp | undefined;

  constructor(d: Deler, flagg: string) {
    const utenGy = flagg.replace(/[gy]/g, "");
    this.enKlasse = d.enKlasse;
    this.klasse = d.klasse;
    if (d.utenfor !== undefined) this.utenfor = tegnUtenfor(d.utenfor, utenGy.replace("d", "") + "y");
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
    if (!this.enKlasse) return this.medTest(tekst, fra);
    // A short text at its word edges from `fra`, where every match opens at one (as `alle`): a scan
    // from each character costs more, most where the pattern opens with a class and not a literal.
    if (!this.klistret && tekst.length <= LANG_TEKST && this.forbokstaver().vedGrenser) {
      const m = this.ved(tekst, ordgrenser(tekst), true, fra)[0];
      return m ? [m, m.index + m[0].length] : INTET;
    }
    if (!this.klistret && this.forbokstaver().sifferForst) return this.vedSifre(tekst, fra);
    return this.medKlasse(tekst, fra);
  }

  /**
   * For a rest that opens with a digit: the rest's own search, which passes over the text to the next
   * digit far faster than the class before it can be tried at every character, and the class tested
   * before each match, a refused one searched again from the next character (a digit there too).
   */
  private vedSifre(tekst: string, fra: number): [RegExpExecArray | null, number] {
    const r = (this.sifferSok ??= new RegExp(this.resten.source, this.resten.flags.replace("y", "g")));
    r.lastIndex = fra;
    for (let m = r.exec(tekst); m; m = r.exec(tekst)) {
      const i = m.index;
      if (i === 0 || this.apnerVed(tekst, i)) return [m, r.lastIndex];
      r.lastIndex = i + 1;
    }
    return INTET;
  }
  private sifferSok: RegExp | undefined;

  /** No character of the look-behind's class ends at i (i > 0, a digit there). */
  private apnerVed(tekst: string, i: number): boolean {
    const u = this.utenfor!;
    u.lastIndex = i - (this.kodepunkter && erParSlutt(tekst, i) ? 2 : 1);
    return u.test(tekst) && u.lastIndex === i;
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
   * The matches that start at the given starts (ascending) from `fraIndeks`, each tried once where no
   * match before it reaches: `finn` from there on gives these when every match opens at one of them.
   */
  ved(tekst: string, starter: ArrayLike<number>, bareForste = false, fraIndeks = 0): RegExpExecArray[] {
    if (!this.enKlasse || this.klistret) throw new TypeError("treffVed: blikket bakover er ikke én klasse");
    const forbokstav = this.forbokstaver().test;
    if (this.par === undefined) this.par = Tegnstart.av(this.resten) ?? null;
    if (this.ordstart === undefined) this.ordstart = Ordstart.av(this.resten) ?? null;
    if (this.hale === undefined) this.hale = Ordhale.av(this.resten) ?? null;
    if (this.klasser === undefined) this.klasser = (!this.par && Tegnklasser.av(this.resten)) || null;
    const par = this.par, ordstart = this.ordstart, hale = this.hale, klasser = this.klasser;
    let ut: RegExpExecArray[] = INGEN_TREFF;
    let fra = fraIndeks;
    // The first start at or after fraIndeks, by halving.
    let j0 = 0;
    for (let hi = starter.length; j0 < hi;) {
      const mid = (j0 + hi) >>> 1;
      if (starter[mid] < fraIndeks) j0 = mid + 1;
      else hi = mid;
    }
    for (let j = j0; j < starter.length; j++) {
      const i = starter[j];
      if (i < fra) continue;
      // Most words cannot begin a match: their first character tells, without a search.
      const c = tekst.charCodeAt(i);
      if ((c & 0xf800) !== 0xd800) {
        if (forbokstav && !forbokstav(c)) continue;
        // Nor can most of those that pass begin one with their first three characters.
        if (par && !par.kanBegynne(tekst, i)) continue;
        // Or, where a class stands among those three, each of the next two characters in its class.
        if (klasser && !klasser.kanBegynne(tekst, i)) continue;
        // And of those, a pattern that opens with a list of words needs one of them there.
        if (ordstart && !ordstart.kanBegynne(tekst, i)) continue;
        // And a pattern that opens with a capitalised word needs what may follow it after the word.
        if (hale && !hale.kanBegynne(tekst, i)) continue;
      }
      let m: RegExpExecArray | null;
      if (i === 0) {
        this.resten.lastIndex = 0;
        m = this.resten.exec(tekst);
      } else {
        // The character before, tested alone: behind one outside the class the match is the rest's
        // at i, so the pattern with the class before it is compiled only for an odd edge.
        const foran = i - (this.kodepunkter && erParSlutt(tekst, i) ? 2 : 1);
        const utenfor = this.utenfor!;
        utenfor.lastIndex = foran;
        if (!utenfor.test(tekst)) m = null;
        else if (utenfor.lastIndex === i) {
          this.resten.lastIndex = i;
          m = this.resten.exec(tekst);
        } else {
          const klebrig = (this.klebrig ??= new RegExp(this.foran.source, this.foran.flags.replace("g", "") + "y"));
          klebrig.lastIndex = foran;
          m = klebrig.exec(tekst);
          if (m) m = this.utenTegnForan(tekst, m);
        }
      }
      if (!m) continue;
      if (ut === INGEN_TREFF) ut = [];
      ut.push(m);
      if (bareForste) break;
      fra = m.index + m[0].length;
    }
    return ut;
  }
  private klebrig: RegExp | undefined;
  private forbokstav: Forbokstaver | undefined;
  private par: Tegnstart | null | undefined;
  private klasser: Tegnklasser | null | undefined;
  private ordstart: Ordstart | null | undefined;
  private hale: Ordhale | null | undefined;
  private forbokstaver(): Forbokstaver {
    return (this.forbokstav ??= forbokstavtest(this.resten, this.klasse));
  }

  /**
   * `finn` from 0 on (the first match alone with `bareForste`), over a short text: at its word edges (`ordgrenser`) when every match opens at
   * one of them, the first character refusing most, else the pattern's own scan.
   */
  alle(tekst: string, bareForste = false): RegExpExecArray[] | undefined {
    if (!this.enKlasse || this.klistret || tekst.length > LANG_TEKST || !this.forbokstaver().vedGrenser) return undefined;
    return this.ved(tekst, ordgrenser(tekst), bareForste);
  }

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

/** The word starts of a text, found in one walk (the passes' `ordstarter`, `storeOrd`, `blankeord` in ../pass). */
export interface Ordstarter {
  /** A letter or digit with none before it. */
  ord: Int32Array;
  /** A capital with no letter before it. */
  store: Int32Array;
  /** `ord` and the letters with no letter before them (after a digit): where a match may start whose look-behind refuses letters. */
  grenser: Int32Array;
  /** How many words between blanks (`tekst.split(/\s+/).filter(Boolean).length`). */
  blankeord: number;
}

// What a character is, per code unit of the BMP, learnt on first sight: a letter, a digit (\p{N}), a capital, a blank (\s).
const BOKSTAV = 1, SIFFER = 2, STOR = 4, BLANK = 8, KJENT = 16, LITEN = 32;
const arter = new Uint8Array(0x10000);
const artAv = (c: string) =>
  KJENT | (/\p{L}/u.test(c) ? BOKSTAV : 0) | (/\p{N}/u.test(c) ? SIFFER : 0) | (/\p{Lu}/u.test(c) ? STOR : 0) | (/^\s$/.test(c) ? BLANK : 0) |
  (/\p{Ll}/u.test(c) ? LITEN : 0);

// The walk's lists for a short text, reused from text to text: the rules walk block after block.
// A long text (a pass's whole text) gets lists of its own, grown as it needs and not kept.
const KORT_VANDRING = 1 << 16;
let ordliste = new Int32Array(1024), storliste = new Int32Array(256), grenseliste = new Int32Array(1024);

interface Vandring {
  ord: Int32Array;
  store: Int32Array;
  grenser: Int32Array;
  antall: { ord: number; store: number; grenser: number };
  blankeord: number;
}

const større = (l: Int32Array) => { const ny = new Int32Array(l.length * 2); ny.set(l); return ny; };

/** The starts of the words and of the capitalised words, and the word edges (`Ordstarter`). */
export function ordOgStoreOrd(tekst: string): Ordstarter {
  const v = vandre(tekst);
  return { ord: v.ord.slice(0, v.antall.ord), store: v.store.slice(0, v.antall.store), grenser: v.grenser.slice(0, v.antall.grenser), blankeord: v.blankeord };
}

/** One walk by code point (a regex scan for these starts costs more than the searches it spares). */
function vandre(tekst: string): Vandring {
  const n = tekst.length;
  const kort = n < KORT_VANDRING;
  // A short text's lists hold one start per character, so they never grow.
  if (kort && grenseliste.length < n + 1) [ordliste, storliste, grenseliste] = [new Int32Array(KORT_VANDRING), new Int32Array(KORT_VANDRING), new Int32Array(KORT_VANDRING)];
  let [ord, store, grenser] = kort ? [ordliste, storliste, grenseliste] : [new Int32Array(1024), new Int32Array(256), new Int32Array(1024)];
  let antOrd = 0, antStore = 0, antGrenser = 0, blankeord = 0, forrige = BLANK;
  for (let i = 0; i < n; i++) {
    const c = tekst.charCodeAt(i);
    let art = arter[c];
    if (art === 0) art = arter[c] = artAv(String.fromCharCode(c));
    const start = i;
    if ((c & 0xfc00) === 0xd800 && (tekst.charCodeAt(i + 1) & 0xfc00) === 0xdc00) art = artAv(tekst.slice(i, ++i + 1));
    const nyttOrd = art & (BOKSTAV | SIFFER) && !(forrige & (BOKSTAV | SIFFER));
    if (nyttOrd) {
      if (antOrd === ord.length) ord = større(ord);
      ord[antOrd++] = start;
    }
    if (nyttOrd || (art & BOKSTAV && !(forrige & BOKSTAV))) {
      if (antGrenser === grenser.length) grenser = større(grenser);
      grenser[antGrenser++] = start;
    }
    if (art & STOR && !(forrige & BOKSTAV)) {
      if (antStore === store.length) store = større(store);
      store[antStore++] = start;
    }
    if (!(art & BLANK) && forrige & BLANK) blankeord++;
    forrige = art;
  }
  return { ord, store, grenser, antall: { ord: antOrd, store: antStore, grenser: antGrenser }, blankeord };
}

/** What the code point at `i` is (as `artForan`), and how many code units it takes; past the end, none. */
function artVed(tekst: string, i: number): [number, number] {
  if (i >= tekst.length) return [0, 0];
  const c = tekst.charCodeAt(i);
  if ((c & 0xfc00) === 0xd800 && (tekst.charCodeAt(i + 1) & 0xfc00) === 0xdc00) return [artAv(tekst.slice(i, i + 2)), 2];
  let art = arter[c];
  if (art === 0) art = arter[c] = artAv(String.fromCharCode(c));
  return [art, 1];
}

/** Where the small letters from `i` end, and how many code points they are. */
function smaaFra(tekst: string, i: number): [number, number] {
  let n = 0;
  for (let [art, l] = artVed(tekst, i); art & LITEN; [art, l] = artVed(tekst, i)) { i += l; n++; }
  return [i, n];
}

/**
 * A capitalised word read once (`lesStoreOrd`): its capital at `start`, its small letters up to
 * `slutt` (`smaa` code points), and with a part after a hyphen (-Lise: a capital and small letters)
 * up to `medLedd`, else `slutt`. `tegnForan` is the code unit before it.
 */
export interface StortOrd { start: number; slutt: number; smaa: number; medLedd: number; tegnForan: number }

/**
 * The capitalised words with at least one small letter and no digit before them, read from the
 * capitals a walk found (`Ordstarter.store`): the passes' patterns of one capitalised word
 * (`\p{Lu}\p{Ll}+`, no letter or digit before) ask these in place of a try at every capital.
 */
export function lesStoreOrd(tekst: string, store: ArrayLike<number>): StortOrd[] {
  const ut: StortOrd[] = [];
  for (let k = 0; k < store.length; k++) {
    const start = store[k];
    if (start > 0 && artForan(tekst, start)[0] & SIFFER) continue;
    const [slutt, smaa] = smaaFra(tekst, start + artVed(tekst, start)[1]);
    if (smaa === 0) continue;
    let medLedd = slutt;
    if (tekst.charCodeAt(slutt) === 0x2d) {
      const [art, l] = artVed(tekst, slutt + 1);
      if (art & STOR) {
        const [ende, n] = smaaFra(tekst, slutt + 1 + l);
        if (n > 0) medLedd = ende;
      }
    }
    ut.push({ start, slutt, smaa, medLedd, tegnForan: start > 0 ? tekst.charCodeAt(start - 1) : -1 });
  }
  return ut;
}

/**
 * The words of letters alone, `minst` to `maks` code points, among the runs of letters, digits and
 * hyphens of at least `minst` (the matches of `/[\p{L}\p{N}-]{minst,}/gu` that `/^\p{L}{minst,maks}$/u`
 * takes), as [start, end]: one walk by code point, where the class tried by the pattern costs each
 * character a look-up in the letter tables over a text that is not Latin-1.
 */
export function bokstavord(tekst: string, minst: number, maks: number): [number, number][] {
  const ut: [number, number][] = [];
  let start = -1, antall = 0, bareBokstaver = true;
  for (let i = 0; i <= tekst.length;) {
    const c = tekst.charCodeAt(i);
    let art = 0, l = 1;
    if ((c & 0xfc00) === 0xd800) [art, l] = artVed(tekst, i);
    else if (i < tekst.length) art = artAvKode(c);
    const iLop = (art & (BOKSTAV | SIFFER)) !== 0 || c === 0x2d;
    if (iLop) {
      if (start < 0) [start, antall, bareBokstaver] = [i, 0, true];
      antall++;
      if (!(art & BOKSTAV)) bareBokstaver = false;
    } else if (start >= 0) {
      if (antall >= minst && antall <= maks && bareBokstaver) ut.push([start, i]);
      start = -1;
    }
    i += l;
  }
  return ut;
}

/** Whether the code point at `i` is a letter or a digit (false past the end). */
export const bokstavEllerSifferVed = (tekst: string, i: number): boolean => (artVed(tekst, i)[0] & (BOKSTAV | SIFFER)) !== 0;
/** Whether the code point at `i` is a letter (false past the end). */
export const bokstavVed = (tekst: string, i: number): boolean => (artVed(tekst, i)[0] & BOKSTAV) !== 0;
/** Whether the code point at `i` is a capital (false past the end). */
export const storVed = (tekst: string, i: number): boolean => (artVed(tekst, i)[0] & STOR) !== 0;

/** What the code point ending at `slutt` is (`BOKSTAV`, `SIFFER`, `STOR`, `BLANK`), and how many code units it takes. */
function artForan(tekst: string, slutt: number): [number, number] {
  const c = tekst.charCodeAt(slutt - 1);
  if ((c & 0xfc00) === 0xdc00 && slutt >= 2 && (tekst.charCodeAt(slutt - 2) & 0xfc00) === 0xd800) return [artAv(tekst.slice(slutt - 2, slutt)), 2];
  let art = arter[c];
  if (art === 0) art = arter[c] = artAv(String.fromCharCode(c));
  return [art, 1];
}

/**
 * The last word of a text that ends in blanks (spaces, no-break spaces), read backwards: where its
 * letters start and its blanks start (the same where no letter stands before them), or nothing when it
 * ends in no blank; `stor` when the word opens with a capital, `sifferForan` when a digit stands before it.
 * What `/(\p{L}+)[ \u00a0]+$/u` captures, with no try at every position: over a text that is not
 * Latin-1, irregexp's \p{L} costs several times more, and such a scan tests each letter again and again.
 */
export function ordForBlanke(tekst: string): { start: number; blanke: number; stor: boolean; sifferForan: boolean } | undefined {
  let blanke = tekst.length;
  for (let c = tekst.charCodeAt(blanke - 1); c === 32 || c === 0xa0; c = tekst.charCodeAt(blanke - 1)) blanke--;
  if (blanke === tekst.length) return undefined;
  let start = blanke, forste = 0;
  for (;;) {
    if (start === 0) return { start, blanke, stor: (forste & STOR) !== 0, sifferForan: false };
    const [art, lengde] = artForan(tekst, start);
    if (!(art & BOKSTAV)) return { start, blanke, stor: (forste & STOR) !== 0, sifferForan: (art & SIFFER) !== 0 };
    start -= lengde;
    forste = art;
  }
}

/** The letters before the blanks a text ends with (what `/(\p{L}+)[ \u00a0]+$/u` captures), or nothing. */
export function sisteOrd(tekst: string): string | undefined {
  const o = ordForBlanke(tekst);
  return o && o.start < o.blanke ? tekst.slice(o.start, o.blanke) : undefined;
}

// The rules search a group of blocks one rule at a time, each rule with many patterns: the edges of
// the blocks walked last are kept, each in lists of its own (the walk's lists are overwritten by the
// next walk), lest every rule walk every block again. A long text (a pass's whole text) is searched
// by the pattern itself, lest texts that take turns walk it again and again.
const LANG_TEKST = 10_000;
const KEPTE_VANDRINGER = 1024;
const vandringer = new Map<string, { grenser: Int32Array; store: Int32Array }>();
let grenserFor: string | undefined;
let sisteGrenser: Int32Array = new Int32Array(0), sisteStore: Int32Array = new Int32Array(0);
function ordgrenser(tekst: string): Int32Array {
  if (tekst !== grenserFor) {
    let kjent = vandringer.get(tekst);
    if (!kjent) {
      const v = vandre(tekst);
      kjent = { grenser: v.grenser.slice(0, v.antall.grenser), store: v.store.slice(0, v.antall.store) };
      if (vandringer.size >= KEPTE_VANDRINGER) vandringer.clear();
      vandringer.set(tekst, kjent);
    }
    sisteGrenser = kjent.grenser;
    sisteStore = kjent.store;
    grenserFor = tekst;
  }
  return sisteGrenser;
}

/** Lets go of the kept walks: a group of blocks is done, and its texts need not outlive it here. */
export function glemOrdvandringer(): void {
  vandringer.clear();
  grenserFor = undefined;
  sisteGrenser = sisteStore = new Int32Array(0);
}

/** The capitals with no letter before them in a short text (a block), from the same kept walk (not to be changed). */
export function storeIBlokk(tekst: string): Int32Array {
  ordgrenser(tekst);
  return sisteStore;
}

/** Where the letters that end at `slutt` begin (`slutt` itself when none does), a surrogate pair read as one. */
export function bokstaverForan(tekst: string, slutt: number): number {
  let i = slutt;
  for (let [art, l] = i > 0 ? artForan(tekst, i) : [0, 0]; art & BOKSTAV; [art, l] = i > 0 ? artForan(tekst, i) : [0, 0]) i -= l;
  return i;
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

interface Forbokstaver {
  /**
   * Whether a match of the pattern may begin with a code unit (of the BMP, no surrogate), learnt per unit
   * on first sight, or null when the pattern's first character is not known (it may match empty).
   */
  test: ((c: number) => boolean) | null;
  /**
   * Every match opens at one of the text's `grenser` (`Ordstarter`): it begins with a letter and the
   * look-behind `klasse` refuses every letter, or with a letter or digit and it refuses both.
   */
  vedGrenser: boolean;
  /** Every match opens with an ASCII digit. */
  sifferForst: boolean;
}

const SIFFERATOM = /^(?:\\d|[0-9]|\[(?:[0-9](?:-[0-9])?)+\])$/;

function forbokstavtest(monster: RegExp, klasse: string | undefined): Forbokstaver {
  const atomer = forsteAtomer(monster.source, 0, monster.source.length);
  if (!atomer || atomer.tom) return { test: null, vedGrenser: false, sifferForst: false };
  const test = new RegExp(`^(?:${[...atomer.atomer].join("|")})`, monster.flags.replace(/[gyd]/g, ""));
  const alle = [...atomer.atomer];
  const avviser = (p: string) => klasse !== undefined && (klasse === p || (klasse.startsWith("[") && !klasse.startsWith("[^") && klasse.includes(p)));
  const vedGrenser = avviser("\\p{L}") &&
    (alle.every((a) => bareTegn(a, false)) || (avviser("\\p{N}") && alle.every((a) => bareTegn(a, true))));
  return {
    test: tegnsvar(test),
    vedGrenser,
    sifferForst: alle.every((a) => SIFFERATOM.test(a)),
  };
}

/**
 * `re` asked of one code unit of the BMP (no surrogate), each unit's answer kept: 0 not asked, 1 yes, 2 no,
 * in a table for Latin-1 and a map for the few other units a text shows (a table of every unit would cost
 * each pattern 64 kB).
 */
function tegnsvar(re: RegExp): (c: number) => boolean {
  const svar = new Uint8Array(0x100), andreSvar = new Map<number, boolean>();
  return (c) => {
    if (c >= 0x100) {
      let ja = andreSvar.get(c);
      if (ja === undefined) andreSvar.set(c, (ja = re.test(String.fromCharCode(c))));
      return ja;
    }
    let s = svar[c];
    if (s === 0) svar[c] = s = re.test(String.fromCharCode(c)) ? 1 : 2;
    return s === 1;
  };
}

const BOKSTAVEGENSKAP = /^\\p\{L[ulmot]?\}$/;
const SIFFEREGENSKAP = /^\\p\{Nd?\}$/;
const ER_BOKSTAV = /^\p{L}$/u;
const ER_SIFFER = /^\p{N}$/u;

/**
 * An atom of forsteAtomer matches only letters (and digits, with `sifre`), in either case: a letter,
 * a letter property, or a class of such letters, properties and ranges between ASCII letters of one case.
 */
function bareTegn(atom: string, sifre: boolean): boolean {
  const tegn = (c: string) => ER_BOKSTAV.test(c) || (sifre && ER_SIFFER.test(c));
  const egenskap = (p: string) => BOKSTAVEGENSKAP.test(p) || (sifre && (SIFFEREGENSKAP.test(p) || p === "\\d"));
  if (!atom.startsWith("[")) return atom.startsWith("\\") ? egenskap(atom) : tegn(atom);
  if (atom.startsWith("[^")) return false;
  const inni = atom.slice(1, -1);
  for (let i = 0; i < inni.length;) {
    if (inni[i] === "\\") {
      const p = /^\\[pP]\{[^}]*\}/.exec(inni.slice(i));
      if (!p || !egenskap(p[0])) return false;
      i += p[0].length;
    } else if (inni[i + 1] === "-" && i + 2 < inni.length) {
      const [a, b] = [inni[i], inni[i + 2]];
      const ettSlag = (/[a-z]/.test(a) && /[a-z]/.test(b)) || (/[A-Z]/.test(a) && /[A-Z]/.test(b)) || (sifre && /[0-9]/.test(a) && /[0-9]/.test(b));
      if (!ettSlag || a > b) return false;
      i += 3;
    } else {
      const c = String.fromCodePoint(inni.codePointAt(i)!);
      if (!tegn(c)) return false;
      i += c.length;
    }
  }
  return true;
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
    // A named group is read as any other (?<navn>…); a look-behind here is not known.
    const navngitt = kilde.startsWith("(?<", i) && !kilde.startsWith("(?<=", i) && !kilde.startsWith("(?<!", i);
    if (kilde[i + 1] === "?" && !kilde.startsWith("(?:", i) && !navngitt) return undefined;
    indre = forsteAtomer(kilde, navngitt ? kilde.indexOf(">", i) + 1 : i + (kilde[i + 1] === "?" ? 3 : 1), e);
    slutt = e + 1;
  } else if (c === "[") {
    if (kilde[i + 1] === "^") return undefined;
    slutt = klasseslutt(kilde, i) + 1;
    indre = { atomer: new Set([kilde.slice(i, slutt)]), tom: false };
  } else if (c === "\\") {
    const p = /^\\[pP]\{[^}]*\}|^\\d/.exec(kilde.slice(i, til));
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

/** A literal beginning of a match; `hel` when the span read ends right after it. */
interface Begynnelse {
  tekst: string;
  hel: boolean;
}

const UKJENT: Begynnelse[] = [{ tekst: "", hel: false }];
const MANGE_BEGYNNELSER = 4096;

const TEGNSTART = 3;

/**
 * The first characters (up to three) a match of the pattern may begin with, as code units case-folded
 * with the i flag as `tegnkode` folds the text's, after which any character may follow: a tree of three
 * levels, each node saying whether a beginning ends there (1) or goes on (2). It is asked at every word
 * start that passes the first-character test, so no level keys by a number beyond a small integer's range
 * for a character of Latin-1 (three characters in one number would be a heap number each time).
 */
class Tegnstart {
  private constructor(
    /** The first level for Latin-1; `forsteOver` for the rest, few (a table of every code unit would cost each pattern 64 kB). */
    private readonly forste: Uint8Array,
    private readonly forsteOver: Map<number, number>,
    private readonly andre: Map<number, number>,
    private readonly tredje: Map<number, Set<number>>,
    private readonly folder: boolean,
  ) {}

  /** Nothing when a match may begin with a character not known here. */
  static av(monster: RegExp): Tegnstart | undefined {
    return Tegnstart.fra(monster.source, 0, monster.ignoreCase);
  }

  /** As `av`, for the part of a pattern's source from `fra`. */
  static fra(kilde: string, fra: number, folder: boolean): Tegnstart | undefined {
    const b = begynnelser(kilde, fra, kilde.length, TEGNSTART, folder && "ascii");
    if (!b) return undefined;
    const forste = new Uint8Array(0x100), forsteOver = new Map<number, number>(), andre = new Map<number, number>(), tredje = new Map<number, Set<number>>();
    const settForste = (c: number, v: number) => (c < 0x100 ? (forste[c] = v) : forsteOver.set(c, v));
    const forsteAv = (c: number) => (c < 0x100 ? forste[c] : forsteOver.get(c) ?? 0);
    for (const { tekst } of b) {
      if (tekst.length === 0) return undefined;
      const c1 = tekst.charCodeAt(0);
      if (tekst.length === 1) {
        settForste(c1, 1);
        continue;
      }
      if (forsteAv(c1) === 0) settForste(c1, 2);
      const k2 = c1 * 0x10000 + tekst.charCodeAt(1);
      if (tekst.length === 2) {
        andre.set(k2, 1);
        continue;
      }
      if (!andre.has(k2)) andre.set(k2, 2);
      let sett = tredje.get(k2);
      if (!sett) tredje.set(k2, (sett = new Set()));
      sett.add(tekst.charCodeAt(2));
    }
    return new Tegnstart(forste, forsteOver, andre, tredje, folder);
  }

  kanBegynne(tekst: string, i: number): boolean {
    const c1 = tegnkode(tekst.charCodeAt(i), this.folder);
    const f = c1 < 0x100 ? this.forste[c1] : this.forsteOver.get(c1);
    if (f !== 2) return f === 1;
    const k2 = c1 * 0x10000 + tegnkode(tekst.charCodeAt(i + 1), this.folder);
    const a = this.andre.get(k2);
    if (a !== 2) return a === 1;
    return this.tredje.get(k2)!.has(tegnkode(tekst.charCodeAt(i + 2), this.folder));
  }
}

/**
 * The classes the second and third characters of a match must be in, for a pattern whose first three
 * characters `Tegnstart` cannot list, a class or a property standing among them (`\p{Lu}\.\p{Lu}\.`,
 * `(?:[A-Z]{2}|[a-z]{2}) ?\d{2}`): each place is asked on its own, so the test lets through more than
 * the beginnings do, never less. Read from the beginnings with each class as one character of its own
 * (from U+E000, `begynnelser`'s `klasser`).
 */
class Tegnklasser {
  /** The test of each place after the first, or null where any character may stand. */
  private constructor(private readonly plasser: (((c: number) => boolean) | null)[]) {}

  /** Nothing when some beginning is shorter than two characters, or not known. */
  static av(monster: RegExp): Tegnklasser | undefined {
    const kilde = monster.source;
    if (/[\ue000-\uf8ff]/u.test(kilde)) return undefined;
    const klasser: string[] = [];
    const b = begynnelser(kilde, 0, kilde.length, TEGNSTART, false, klasser);
    if (!b || !b.length) return undefined;
    const minst = Math.min(...b.map((x) => x.tekst.length));
    if (minst < 2) return undefined;
    const atom = (t: string) => klasser[t.charCodeAt(0) - 0xe000] ?? t.replace(/[\\^$.*+?()[\]{}|/]/g, "\\$&");
    const flagg = monster.flags.replace(/[gyd]/g, "");
    const plasser: (((c: number) => boolean) | null)[] = [];
    for (let k = 1; k < minst; k++) {
      const atomer = [...new Set(b.map((x) => atom(x.tekst[k])))];
      // A place with a property is let through: JavaScriptCore builds a property's class range by range for
      // each pattern made, which costs a first detection more than the tries spared.
      plasser.push(atomer.some((a) => /\\[pP]\{/.test(a)) ? null : tegnsvar(new RegExp(`^(?:${atomer.join("|")})$`, flagg)));
    }
    return plasser.some((p) => p !== null) ? new Tegnklasser(plasser) : undefined;
  }

  /** Whether a match may open at i (its first character of the BMP); yes where a surrogate makes it unsure. */
  kanBegynne(tekst: string, i: number): boolean {
    for (let k = 0; k < this.plasser.length; k++) {
      const j = i + 1 + k;
      // Every match is longer than the text.
      if (j >= tekst.length) return false;
      const c = tekst.charCodeAt(j);
      if ((c & 0xf800) === 0xd800) return true;
      const test = this.plasser[k];
      if (test && !test(c)) return false;
    }
    return true;
  }
}

// A capitalised word as the patterns open with it, maybe in a group of its own and with a part after a hyphen.
const STORT_ORD_FORST = /^(\()?\\p\{Lu\}\\p\{Ll\}(?:\+|\{(\d+),\})(\(\?:-\\p\{Lu\}\\p\{Ll\}\+\)\?)?(\))?/;

/**
 * What must follow a capitalised word that a pattern opens with (`\p{Lu}\p{Ll}+`, `(\p{Lu}\p{Ll}{2,})`, with
 * `(?:-\p{Lu}\p{Ll}+)?`): most such words in prose go on with a blank and a small word, which the rest of many
 * patterns cannot begin with. The word's small letters are read, and the rest's first characters (`Tegnstart`)
 * asked where they end (and where the part after a hyphen ends). Only for a rest that cannot begin with a
 * letter: then the word's small letters are all the pattern's, as it gives none of them back.
 */
class Ordhale {
  private constructor(private readonly minst: number, private readonly ledd: boolean, private readonly resten: Tegnstart) {}

  static av(monster: RegExp): Ordhale | undefined {
    const kilde = monster.source;
    const m = STORT_ORD_FORST.exec(kilde);
    if (!m || monster.ignoreCase || !(monster.unicode || monster.flags.includes("v")) || (m[1] !== undefined) !== (m[4] !== undefined)) return undefined;
    if (harToppalternativ(kilde, 0) || /^[?*+{]/.test(kilde.slice(m[0].length))) return undefined;
    const b = begynnelser(kilde, m[0].length, kilde.length, 1, false);
    if (!b || b.some((x) => x.tekst === "" || ER_BOKSTAV.test(x.tekst))) return undefined;
    const resten = Tegnstart.fra(kilde, m[0].length, false);
    return resten && new Ordhale(m[2] === undefined ? 1 : Number(m[2]), m[3] !== undefined, resten);
  }

  /** Whether a match may open at i, a capital of the BMP; yes where a surrogate makes it unsure. */
  kanBegynne(tekst: string, i: number): boolean {
    if (!(artAvKode(tekst.charCodeAt(i)) & STOR)) return false;
    const slutt = smaaTil(tekst, i + 1, this.minst);
    if (slutt === -1) return true;
    if (slutt < 0) return false;
    if (this.resten.kanBegynne(tekst, slutt)) return true;
    if (!this.ledd || tekst.charCodeAt(slutt) !== 0x2d) return false;
    const c = tekst.charCodeAt(slutt + 1);
    if ((c & 0xf800) === 0xd800) return true;
    if (!(artAvKode(c) & STOR)) return false;
    const ende = smaaTil(tekst, slutt + 2, 1);
    return ende === -1 || (ende >= 0 && this.resten.kanBegynne(tekst, ende));
  }
}

/** What a code unit of the BMP is (`arter`), learnt on first sight. */
function artAvKode(c: number): number {
  let art = arter[c];
  if (art === 0) art = arter[c] = artAv(String.fromCharCode(c));
  return art;
}

/** Where the small letters from i end when they are at least `minst`; -1 where a surrogate makes it unsure, -2 when too few. */
function smaaTil(tekst: string, i: number, minst: number): number {
  let j = i;
  for (; j < tekst.length; j++) {
    const c = tekst.charCodeAt(j);
    if ((c & 0xf800) === 0xd800) return -1;
    if (!(artAvKode(c) & LITEN)) break;
  }
  return j - i >= minst ? j : -2;
}

/** A code unit of the text as `Tegnstart` holds it: with the i flag ASCII in small letters, and the Kelvin sign and long s as k and s. */
function tegnkode(c: number, folder: boolean): number {
  if (!folder) return c;
  if (c >= 65 && c <= 90) return c + 32;
  return c === 0x212a ? 107 : c === 0x17f ? 115 : c;
}

/** How `begynnelser` folds a pattern's letters with the i flag: not at all, ASCII only, or Latin-1 too. */
type Folding = false | "ascii" | "latin1";

const ORDSTART = 24;

/**
 * The words a match may open with, read from the pattern's literal beginnings (with the i flag folded
 * as toLowerCase folds Latin-1): words the text must hold whole at the start (a beginning that goes on
 * with a character that is no letter), and words it must open with (a beginning of letters to its end).
 * A pattern that opens with a list of words is tried only where the word at the start is one of them.
 */
class Ordstart {
  private constructor(private readonly hele: Set<string>, private readonly apnere: Set<string>, private readonly lengder: number[], private readonly folder: boolean) {}

  /** Nothing when a match may begin otherwise than with a letter, or when no word is known beyond three characters. */
  static av(monster: RegExp): Ordstart | undefined {
    const b = begynnelser(monster.source, 0, monster.source.length, ORDSTART, monster.ignoreCase && "latin1");
    if (!b) return undefined;
    const hele = new Set<string>(), apnere = new Set<string>();
    for (const { tekst } of b) {
      let k = 0;
      while (k < tekst.length && ER_BOKSTAV.test(tekst[k])) k++;
      if (k === 0) return undefined;
      (k < tekst.length ? hele : apnere).add(tekst.slice(0, k));
    }
    const lengder = [...new Set([...apnere].map((o) => o.length))].sort((a, b) => a - b);
    // The three-character gate (`Tegnstart`) says as much.
    if (hele.size === 0 && lengder.every((l) => l <= TEGNSTART)) return undefined;
    return new Ordstart(hele, apnere, lengder, monster.ignoreCase);
  }

  /** Whether the word (letters) at i is one a match may open with; yes where a letter beyond Latin-1 makes it unsure. */
  kanBegynne(tekst: string, i: number): boolean {
    let j = i;
    for (; j < tekst.length; j++) {
      const c = tekst.charCodeAt(j);
      let art = arter[c];
      if (art === 0) art = arter[c] = artAv(String.fromCharCode(c));
      if (!(art & BOKSTAV)) {
        if ((c & 0xf800) === 0xd800) return true;
        break;
      }
      if (c > 0xff || c === 0xb5) return true;
    }
    const ord = this.folder ? tekst.slice(i, j).toLowerCase() : tekst.slice(i, j);
    if (this.hele.has(ord)) return true;
    for (const l of this.lengder) {
      if (l > ord.length) break;
      if (this.apnere.has(ord.slice(0, l))) return true;
    }
    return false;
  }
}

/**
 * The literal beginnings of up to `n` characters of kilde[fra, til); a beginning cut short where the pattern is
 * not known. With `klasser`, each class, class escape and `.` is one character from U+E000 (its place in
 * `klasser`, where its source is written), not cut.
 */
function begynnelser(kilde: string, fra: number, til: number, n: number, folder: Folding, klasser?: string[]): Begynnelse[] | undefined {
  const ut: Begynnelse[] = [];
  let start = fra, dybde = 0;
  for (let j = fra; j <= til; j++) {
    const c = kilde[j];
    if (j === til || (c === "|" && dybde === 0)) {
      for (const b of sekvensBegynnelser(kilde, start, j, n, folder, klasser)) ut.push(b);
      if (ut.length > MANGE_BEGYNNELSER) return undefined;
      start = j + 1;
    } else if (c === "\\") j++;
    else if (c === "[") j = klasseslutt(kilde, j);
    else if (c === "(") dybde++;
    else if (c === ")") dybde--;
  }
  return ut;
}

function sekvensBegynnelser(kilde: string, i: number, til: number, n: number, folder: Folding, klasser?: string[]): Begynnelse[] {
  if (i >= til) return [{ tekst: "", hel: true }];
  if (n === 0) return UKJENT;
  const a = atomVed(kilde, i, til, n, folder, klasser);
  if (!a) return UKJENT;
  if (a.null) return sekvensBegynnelser(kilde, hoppKvantor(kilde, a.slutt), til, n, folder, klasser);
  let slutt = a.slutt, min = 1, flere = false, eksakt = false;
  const q = kilde[slutt];
  if (q === "?" || q === "*" || q === "+") {
    min = q === "+" ? 1 : 0;
    flere = q !== "?";
    slutt++;
  } else if (q === "{") {
    const m = /^\{(\d+)(,(\d*))?\}/.exec(kilde.slice(slutt));
    if (!m) return UKJENT;
    min = Number(m[1]);
    flere = m[2] !== undefined ? m[3] !== "1" : min > 1;
    eksakt = m[2] === undefined;
    slutt += m[0].length;
  }
  if (kilde[slutt] === "?") slutt++;
  // With classes as characters a counted atom ([A-Z]{2}, \d{5,}) is read as its first copies, and
  // the rest after the last of them when the count is exact.
  const kopier = klasser && min >= 2 ? Math.min(min, n) : 1;
  let valg = a.valg;
  for (let k = 1; k < kopier; k++) valg = valg.flatMap((v) => (v.hel ? a.valg.map((w) => ({ tekst: v.tekst + w.tekst, hel: w.hel })) : [v]));
  const indre = valg.map((v) => ({ tekst: v.tekst, hel: v.hel && (kopier > 1 ? eksakt && kopier === min : !flere) }));
  const ut: Begynnelse[] = [];
  for (const b of indre) {
    if (!b.hel || b.tekst.length >= n) ut.push({ tekst: b.tekst.slice(0, n), hel: false });
    else for (const t of sekvensBegynnelser(kilde, slutt, til, n - b.tekst.length, folder, klasser)) ut.push({ tekst: b.tekst + t.tekst, hel: t.hel });
  }
  if (min === 0) for (const t of sekvensBegynnelser(kilde, slutt, til, n, folder, klasser)) ut.push(t);
  return ut;
}

function hoppKvantor(kilde: string, i: number): number {
  const m = /^(?:[?*+]|\{\d+(?:,\d*)?\})\??/.exec(kilde.slice(i, i + 12));
  return m ? i + m[0].length : i;
}

const ENKELT_ESCAPE: Record<string, string> = { t: "\t", n: "\n", r: "\r", f: "\f", v: "\v" };

/** One character of a class or the pattern at i as literal choices, or nothing when it is not one plain character. */
function tegnVed(kilde: string, i: number, folder: Folding): { tegn: string; slutt: number } | undefined {
  let tegn: string, slutt: number;
  if (kilde[i] === "\\") {
    const e = kilde[i + 1] ?? "";
    const u = /^u([0-9a-fA-F]{4})|^x([0-9a-fA-F]{2})/.exec(kilde.slice(i + 1, i + 6));
    if (u) [tegn, slutt] = [String.fromCharCode(parseInt(u[1] ?? u[2], 16)), i + 1 + u[0].length];
    else if (ENKELT_ESCAPE[e]) [tegn, slutt] = [ENKELT_ESCAPE[e], i + 2];
    else if (/^[^\p{L}\p{N}]$/u.test(e)) [tegn, slutt] = [e, i + 2];
    else return undefined;
  } else {
    const kode = kilde.codePointAt(i)!;
    if (kode > 0xffff) return undefined;
    [tegn, slutt] = [kilde[i], i + 1];
  }
  // With the i flag only ASCII is folded here (and Latin-1 for `Ordstart`, which folds the text's words as
  // toLowerCase does): any other letter may match more than its small letter.
  const c = tegn.charCodeAt(0);
  if (folder && c > 127 && tegn.toLowerCase() !== tegn.toUpperCase() && !(folder === "latin1" && c <= 0xff && c !== 0xb5)) return undefined;
  return { tegn: folder ? tegn.toLowerCase() : tegn, slutt };
}

/** The atom at i: its literal beginnings and end, `null` when it takes no character; nothing when not known. */
function atomVed(kilde: string, i: number, til: number, n: number, folder: Folding, klasser?: string[]): { valg: Begynnelse[]; slutt: number; null?: boolean } | undefined {
  const c = kilde[i];
  if (c === "^" || c === "$") return { valg: [], slutt: i + 1, null: true };
  if (c === "\\" && (kilde[i + 1] === "b" || kilde[i + 1] === "B")) return { valg: [], slutt: i + 2, null: true };
  if (c === "(") {
    const e = gruppeslutt(kilde, i) - 1;
    if (/^\(\?<?[=!]/.test(kilde.slice(i, i + 4))) return { valg: [], slutt: e + 1, null: true };
    const inn = kilde.startsWith("(?:", i) ? i + 3 : kilde.startsWith("(?<", i) ? kilde.indexOf(">", i) + 1 : kilde[i + 1] === "?" ? -1 : i + 1;
    if (inn < 0) return undefined;
    const valg = begynnelser(kilde, inn, e, Math.max(n, TEGNSTART), folder, klasser);
    return valg && { valg, slutt: e + 1 };
  }
  const klasse = klasser && klasseatom(kilde, i);
  if (klasse) {
    let plass = klasser.indexOf(klasse.kilde);
    if (plass < 0) plass = klasser.push(klasse.kilde) - 1;
    return { valg: [{ tekst: String.fromCharCode(0xe000 + plass), hel: true }], slutt: klasse.slutt };
  }
  if (c === "[") {
    const e = klasseslutt(kilde, i);
    if (kilde[i + 1] === "^") return undefined;
    const valg = new Set<string>();
    for (let j = i + 1; j < e;) {
      const t = tegnVed(kilde, j, folder);
      if (!t || kilde[t.slutt] === "-" && t.slutt + 1 < e) return undefined;
      valg.add(t.tegn);
      j = t.slutt;
    }
    if (valg.size === 0 || valg.size > 16) return undefined;
    return { valg: [...valg].map((tekst) => ({ tekst, hel: true })), slutt: e + 1 };
  }
  if (c === "." || c === "|" || c === ")" || i >= til) return undefined;
  const t = tegnVed(kilde, i, folder);
  return t && { valg: [{ tekst: t.tegn, hel: true }], slutt: t.slutt };
}

/** A class, a class escape (\d, \s, \p{…}) or `.` at i: its source and end. */
function klasseatom(kilde: string, i: number): { kilde: string; slutt: number } | undefined {
  if (kilde[i] === "[") {
    const e = klasseslutt(kilde, i);
    return { kilde: kilde.slice(i, e + 1), slutt: e + 1 };
  }
  if (kilde[i] === ".") return { kilde: ".", slutt: i + 1 };
  const m = /^\\(?:[dDwWsS]|[pP]\{[^}]*\})/.exec(kilde.slice(i, i + 40));
  return m ? { kilde: m[0], slutt: i + m[0].length } : undefined;
}

/** `monster.exec(tekst)` for a pattern neither global nor sticky, a reForan pattern searched without its look-behind. */
export function forste(monster: RegExp, tekst: string): RegExpExecArray | null {
  if (monster.global || monster.sticky) throw new TypeError("forste: mønsteret er globalt eller klistret");
  const sok = foransokFor(monster);
  if (!sok) return monster.exec(tekst);
  const vedGrenser = sok.alle(tekst, true);
  return vedGrenser ? vedGrenser[0] ?? null : sok.finn(tekst, 0)[0];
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
  const vedGrenser = monster.lastIndex === 0 ? sok.alle(tekst) : undefined;
  if (vedGrenser) return vedGrenser;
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
