// The older screen's file search: the query against each file's relative path
// and, when asked, its content. Normalising keeps the text's length in UTF-16
// units, so a place found in the normalised text is the same place in the
// original (the excerpt is cut from the original).
//
// A keystroke ranks every listed file, so each text is indexed once: its
// distinct words as numbers in a shared `Ordbok`, which scores each distinct
// word once per query word however many texts hold it.

const SÆRBOKSTAVER: Record<string, string> = { æ: "a", ø: "o", å: "a", ß: "s" };

function normalisertTegn(tegn: string): string {
  if (!/[\p{L}\p{N}]/u.test(tegn)) return " ".repeat(tegn.length);
  const liten = tegn.toLocaleLowerCase("nb");
  const ut = SÆRBOKSTAVER[liten] ?? liten.normalize("NFD").replace(/\p{M}/gu, "");
  if (ut.length === tegn.length) return ut;
  // A letter that folds to more or fewer units keeps its first; a character
  // outside the 16-bit range is followed by one more space.
  const første = String.fromCodePoint(ut.codePointAt(0) ?? 32);
  return første.length <= tegn.length ? første + " ".repeat(tegn.length - første.length) : " ".repeat(tegn.length);
}

// Every character outside ASCII folds the same way each time; a content text repeats few of them.
// A unit of the 16-bit range that is no surrogate folds to one unit: kept by its code (0 not yet).
const foldetEnhet = new Uint16Array(0x10000);
const MELLOMROM = 32;

function foldEnhet(k: number): number {
  let f = foldetEnhet[k];
  if (f === 0) foldetEnhet[k] = f = normalisertTegn(String.fromCharCode(k)).charCodeAt(0);
  return f;
}

/** Lower case by Norwegian rules, æøå and diacritics to their base letter, the rest to spaces; same UTF-16 length. */
export function normaliser(tekst: string): string {
  const ut = new Uint16Array(tekst.length);
  for (let i = 0; i < tekst.length; ) {
    const k = tekst.charCodeAt(i);
    if (k < 128) {
      ut[i++] = k >= 97 && k <= 122 ? k : k >= 65 && k <= 90 ? k + 32 : k >= 48 && k <= 57 ? k : MELLOMROM;
    } else if (k < 0xd800 || k > 0xdfff) {
      ut[i++] = foldEnhet(k);
    } else {
      const tegn = String.fromCodePoint(tekst.codePointAt(i)!);
      const f = normalisertTegn(tegn);
      for (let j = 0; j < f.length; j++) ut[i + j] = f.charCodeAt(j);
      i += tegn.length;
    }
  }
  let s = "";
  for (let i = 0; i < ut.length; i += 8192) s += String.fromCharCode.apply(null, ut.subarray(i, i + 8192) as unknown as number[]);
  return s;
}

/**
 * Restricted Damerau–Levenshtein distance: an adjacent transposition counts 1.
 * With `grense` it stops once the distance is surely above it and answers
 * `grense + 1`. Its three rows are reused from call to call.
 */
export function avstand(a: string, b: string, grense = Infinity): number {
  const m = a.length;
  const n = b.length;
  if (Math.abs(m - n) > grense) return grense + 1;
  if (rader[0].length <= n) rader = rader.map(() => new Int32Array(2 * n + 2));
  let [toFør, før, nå] = rader;
  for (let j = 0; j <= n; j++) før[j] = j;
  let førMinst = 0;
  for (let i = 1; i <= m; i++) {
    nå[0] = i;
    let minst = i;
    for (let j = 1; j <= n; j++) {
      const kost = a.charCodeAt(i - 1) === b.charCodeAt(j - 1) ? 0 : 1;
      let v = Math.min(før[j] + 1, nå[j - 1] + 1, før[j - 1] + kost);
      if (i > 1 && j > 1 && a.charCodeAt(i - 1) === b.charCodeAt(j - 2) && a.charCodeAt(i - 2) === b.charCodeAt(j - 1)) v = Math.min(v, toFør[j - 2] + 1);
      nå[j] = v;
      if (v < minst) minst = v;
    }
    // A later row grows from this one or (by a transposition) the one before it.
    if (minst > grense && førMinst > grense) return grense + 1;
    førMinst = minst;
    const ledig = toFør;
    toFør = før;
    før = nå;
    nå = ledig;
  }
  return før[n];
}
let rader = [new Int32Array(64), new Int32Array(64), new Int32Array(64)];

/** How many typos a query word of this length may carry. */
export function toleranse(lengde: number): number {
  return lengde < 4 ? 0 : lengde < 8 ? 1 : 2;
}

// The letters of a word as bits (by their code's last five). A letter of one
// word that is missing from the other costs at least one edit, so the bits
// that only one side has bound the distance from below.
function bokstavbiter(ord: string): number {
  let b = 0;
  for (let i = 0; i < ord.length; i++) b |= 1 << (ord.charCodeAt(i) & 31);
  return b;
}
function biter(x: number): number {
  x -= (x >>> 1) & 0x55555555;
  x = (x & 0x33333333) + ((x >>> 2) & 0x33333333);
  return (((x + (x >>> 4)) & 0x0f0f0f0f) * 0x01010101) >>> 24;
}
function innen(a: string, aBiter: number, b: string, grense: number): boolean {
  if (Math.abs(a.length - b.length) > grense) return false;
  const bBiter = bokstavbiter(b);
  if (Math.max(biter(aBiter & ~bBiter), biter(bBiter & ~aBiter)) > grense) return false;
  return avstand(a, b, grense) <= grense;
}

function nesten(spørreord: string, ord: string): boolean {
  const qBiter = bokstavbiter(spørreord);
  if (innen(spørreord, qBiter, ord, toleranse(spørreord.length))) return true;
  return ord.length > spørreord.length && innen(spørreord, qBiter, ord.slice(0, spørreord.length + 1), 1);
}

/** 3 when the word begins with the query word, 2 when it holds it, 1 for a typo (from 4 letters), else 0. */
function ordetsPoeng(spørreord: string, ord: string): number {
  if (ord.startsWith(spørreord)) return 3;
  if (ord.includes(spørreord)) return 2;
  return spørreord.length >= 4 && nesten(spørreord, ord) ? 1 : 0;
}

const UKJENT = 255;
/** How many query words keep their scores: the words of a query typed one key at a time. */
const HUSKES = 16;

/** The distinct words of the texts of one listing, by number, and their scores for the latest query words. */
export class Ordbok {
  readonly ord: string[] = [];
  private readonly nummer = new Map<string, number>();
  private readonly poengene = new Map<string, Uint8Array>();

  nr(ord: string): number {
    let n = this.nummer.get(ord);
    if (n === undefined) {
      n = this.ord.length;
      this.nummer.set(ord, n);
      this.ord.push(ord);
    }
    return n;
  }

  /** Each word's score for the query word, `UKJENT` until asked for; it grows with the vocabulary. */
  poeng(spørreord: string): Uint8Array {
    let p = this.poengene.get(spørreord);
    if (p && p.length >= this.ord.length) return p;
    const ny = new Uint8Array(Math.max(64, 2 * this.ord.length)).fill(UKJENT);
    if (p) ny.set(p);
    else if (this.poengene.size >= HUSKES) this.poengene.delete(this.poengene.keys().next().value!);
    this.poengene.set(spørreord, ny);
    return ny;
  }
}

/** A normalised text and its distinct words in the order they first occur, made once per text. */
export interface Sokbar {
  normalisert: string;
  ordbok: Ordbok;
  ord: Int32Array;
  /** Where each of `ord` first occurs. */
  start: Int32Array;
}

// The words from `fra` on, up to the first that ends at or after `til`, added to `ut`; where it stopped.
function indekserDel(n: string, ut: { ordbok: Ordbok; ord: number[]; start: number[]; sett: Set<number> }, fra: number, til: number): number {
  let i = fra;
  while (i < n.length && i < til) {
    if (n.charCodeAt(i) === MELLOMROM) {
      i++;
      continue;
    }
    let slutt = n.indexOf(" ", i);
    if (slutt < 0) slutt = n.length;
    const nr = ut.ordbok.nr(n.slice(i, slutt));
    if (!ut.sett.has(nr)) {
      ut.sett.add(nr);
      ut.ord.push(nr);
      ut.start.push(i);
    }
    i = slutt;
  }
  return i;
}

const ferdig = (normalisert: string, ut: { ordbok: Ordbok; ord: number[]; start: number[] }): Sokbar => ({
  normalisert, ordbok: ut.ordbok, ord: Int32Array.from(ut.ord), start: Int32Array.from(ut.start),
});

function indekser(normalisert: string, ordbok: Ordbok): Sokbar {
  const ut = { ordbok, ord: [], start: [], sett: new Set<number>() };
  indekserDel(normalisert, ut, 0, normalisert.length);
  return ferdig(normalisert, ut);
}

export function sokbar(tekst: string, ordbok = new Ordbok()): Sokbar {
  return indekser(normaliser(tekst), ordbok);
}

/** How much of a text is indexed between two pauses. */
export const STYKKE = 50_000;

/** As `sokbar`, with `pause` awaited after every `STYKKE` characters indexed: a long text does not hold the page. */
export async function sokbarStykkevis(tekst: string, ordbok: Ordbok, pause: () => Promise<void>): Promise<Sokbar> {
  const normalisert = normaliser(tekst);
  const ut = { ordbok, ord: [], start: [], sett: new Set<number>() };
  for (let i = indekserDel(normalisert, ut, 0, STYKKE); i < normalisert.length; i = indekserDel(normalisert, ut, i, i + STYKKE)) await pause();
  return ferdig(normalisert, ut);
}

export interface Ordtreff {
  poeng: number;
  /** Where in the text the word matched (UTF-16 offset), -1 when it did not. */
  ved: number;
}

// Which of the text's distinct words scores best for the query word (the first
// of them in the text), -1 when none does; its score stands in the vocabulary.
function besteOrd(spørreord: string, s: Sokbar, poeng: Uint8Array): number {
  let best = 0;
  let beste = -1;
  for (let k = 0; k < s.ord.length && best < 3; k++) {
    const n = s.ord[k];
    let p = poeng[n];
    if (p === UKJENT) p = poeng[n] = ordetsPoeng(spørreord, s.ordbok.ord[n]);
    if (p > best) {
      best = p;
      beste = k;
    }
  }
  return beste;
}

/**
 * The best of the text's words for the query word (3 begins with it, 2 holds it, 1 a typo
 * from 4 letters, else 0), at the first word of that score.
 */
export function ordPoeng(spørreord: string, tekst: string | Sokbar): Ordtreff {
  const s = typeof tekst === "string" ? indekser(tekst, new Ordbok()) : tekst;
  const poeng = s.ordbok.poeng(spørreord);
  const k = besteOrd(spørreord, s, poeng);
  if (k < 0) return { poeng: 0, ved: -1 };
  const ord = s.ordbok.ord[s.ord[k]];
  const best = poeng[s.ord[k]];
  return { poeng: best, ved: s.start[k] + (best === 2 ? ord.indexOf(spørreord) : 0) };
}

/** The query's words, normalised. */
export function spørreord(spørring: string): string[] {
  return normaliser(spørring).split(" ").filter(Boolean);
}

export interface Filtreff<F> {
  fil: F;
  poeng: number;
  /** Around the first query word found in the content, when one was. */
  utdrag?: string;
}

/** From up to 40 characters before the place (cut at a space) to 60 after the word, blanks made one. */
export function utdrag(tekst: string, ved: number, lengde: number): string {
  let fra = Math.max(0, ved - 40);
  if (fra > 0) {
    const rom = tekst.slice(fra, ved).search(/\s/);
    fra = rom >= 0 ? fra + rom + 1 : ved;
  }
  const til = Math.min(tekst.length, ved + lengde + 60);
  const midt = tekst.slice(fra, til).replace(/\s+/g, " ").trim();
  return (fra > 0 ? "…" : "") + midt + (til < tekst.length ? "…" : "");
}

/**
 * The files every query word scores in (the path counts one more than the
 * content), best first, ties in listed order. `innhold` gives a file's content
 * (undefined when not read or not asked for).
 */
export function søkFiler<F>(
  filer: readonly F[],
  spørring: string,
  sti: (f: F) => Sokbar,
  innhold: (f: F) => { tekst: string; sokbar: Sokbar } | undefined,
): Filtreff<F>[] {
  const ord = spørreord(spørring);
  if (ord.length === 0) return filer.map((fil) => ({ fil, poeng: 0 }));
  const treff: Filtreff<F>[] = [];
  for (const fil of filer) {
    const s = sti(fil);
    const inn = innhold(fil);
    let sum = 0;
    let første = -1;
    let med = true;
    for (const q of ord) {
      const iSti = s.ordbok.poeng(q);
      const k = besteOrd(q, s, iSti);
      if (k >= 0) {
        sum += iSti[s.ord[k]] + 1;
        continue;
      }
      // The content counts only for a word the path lacks: reading it for the others was work thrown away.
      const iInnhold = inn ? ordPoeng(q, inn.sokbar) : { poeng: 0, ved: -1 };
      if (iInnhold.poeng === 0) {
        med = false;
        break;
      }
      sum += iInnhold.poeng;
      if (første < 0) første = iInnhold.ved;
    }
    if (!med) continue;
    const t: Filtreff<F> = { fil, poeng: sum };
    if (første >= 0 && inn) t.utdrag = utdrag(inn.tekst, første, ordVed(inn.sokbar, første));
    treff.push(t);
  }
  // The sort is stable: ties stay in listed order.
  return treff.sort((a, b) => b.poeng - a.poeng);
}

// The rest of the text word at a place, for the excerpt's end.
function ordVed(s: Sokbar, ved: number): number {
  const slutt = s.normalisert.indexOf(" ", ved);
  return (slutt < 0 ? s.normalisert.length : slutt) - ved;
}

/** "Ingen filer passer «…»" and the hint to search the content when it was off. */
export function ingenTreffTekst(spørring: string, iInnholdet: boolean): string {
  return `Ingen filer passer «${spørring}»` + (iInnholdet ? "." : ". Prøv «Søk i innholdet» for å lete inne i dokumentene.");
}
