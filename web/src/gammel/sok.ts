// The older screen's file search: the query against each file's relative path
// and, when asked, its content. Normalising keeps the text's length in UTF-16
// units, so a place found in the normalised text is the same place in the
// original (the excerpt is cut from the original).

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

/** Lower case by Norwegian rules, æøå and diacritics to their base letter, the rest to spaces; same UTF-16 length. */
export function normaliser(tekst: string): string {
  let ut = "";
  for (const tegn of tekst) ut += normalisertTegn(tegn);
  return ut;
}

interface Ord {
  ord: string;
  start: number;
}

function ordIn(normalisert: string): Ord[] {
  const ut: Ord[] = [];
  for (const m of normalisert.matchAll(/[^ ]+/g)) ut.push({ ord: m[0], start: m.index });
  return ut;
}

/**
 * Restricted Damerau–Levenshtein distance: an adjacent transposition counts 1.
 * With `grense` it stops once the distance is surely above it and answers
 * `grense + 1`: a keystroke compares the query with every word of every file.
 */
export function avstand(a: string, b: string, grense = Infinity): number {
  const m = a.length;
  const n = b.length;
  if (Math.abs(m - n) > grense) return grense + 1;
  let toFør = new Array<number>(n + 1).fill(0);
  let før = Array.from({ length: n + 1 }, (_, j) => j);
  let førMinst = 0;
  for (let i = 1; i <= m; i++) {
    const nå = new Array<number>(n + 1);
    nå[0] = i;
    let minst = i;
    for (let j = 1; j <= n; j++) {
      const kost = a[i - 1] === b[j - 1] ? 0 : 1;
      let v = Math.min(før[j] + 1, nå[j - 1] + 1, før[j - 1] + kost);
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) v = Math.min(v, toFør[j - 2] + 1);
      nå[j] = v;
      if (v < minst) minst = v;
    }
    // A later row grows from this one or (by a transposition) the one before it.
    if (minst > grense && førMinst > grense) return grense + 1;
    førMinst = minst;
    toFør = før;
    før = nå;
  }
  return før[n];
}

/** How many typos a query word of this length may carry. */
export function toleranse(lengde: number): number {
  return lengde < 4 ? 0 : lengde < 8 ? 1 : 2;
}

function nesten(spørreord: string, ord: string): boolean {
  const grense = toleranse(spørreord.length);
  if (avstand(spørreord, ord, grense) <= grense) return true;
  return ord.length > spørreord.length && avstand(spørreord, ord.slice(0, spørreord.length + 1), 1) <= 1;
}

export interface Ordtreff {
  poeng: number;
  /** Where in the text the word matched (UTF-16 offset), -1 when it did not. */
  ved: number;
}

/** 3 when a word of the text begins with the query word, 2 when the text holds it, 1 for a typo (from 4 letters), else 0. */
export function ordPoeng(spørreord: string, normalisert: string, ord: readonly Ord[] = ordIn(normalisert)): Ordtreff {
  const begynner = ord.find((o) => o.ord.startsWith(spørreord));
  if (begynner) return { poeng: 3, ved: begynner.start };
  const inni = normalisert.indexOf(spørreord);
  if (inni >= 0) return { poeng: 2, ved: inni };
  if (spørreord.length >= 4) {
    const nær = ord.find((o) => nesten(spørreord, o.ord));
    if (nær) return { poeng: 1, ved: nær.start };
  }
  return { poeng: 0, ved: -1 };
}

/** The query's words, normalised. */
export function spørreord(spørring: string): string[] {
  return ordIn(normaliser(spørring)).map((o) => o.ord);
}

/** A normalised text with its words, made once per file and reused for every keystroke. */
export interface Sokbar {
  normalisert: string;
  ord: Ord[];
}

export function sokbar(tekst: string): Sokbar {
  const normalisert = normaliser(tekst);
  return { normalisert, ord: ordIn(normalisert) };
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
  const treff: (Filtreff<F> & { i: number })[] = [];
  filer.forEach((fil, i) => {
    const s = sti(fil);
    const inn = innhold(fil);
    let sum = 0;
    let første: { ved: number; lengde: number } | undefined;
    for (const q of ord) {
      const iSti = ordPoeng(q, s.normalisert, s.ord);
      if (iSti.poeng > 0) {
        sum += iSti.poeng + 1;
        continue;
      }
      // The content counts only for a word the path lacks: reading it for the others was work thrown away.
      const iInnhold = inn ? ordPoeng(q, inn.sokbar.normalisert, inn.sokbar.ord) : { poeng: 0, ved: -1 };
      if (iInnhold.poeng === 0) return;
      sum += iInnhold.poeng;
      første ??= { ved: iInnhold.ved, lengde: ordVed(inn!.sokbar, iInnhold.ved) };
    }
    treff.push({ fil, poeng: sum, i, ...(første && inn ? { utdrag: utdrag(inn.tekst, første.ved, første.lengde) } : {}) });
  });
  treff.sort((a, b) => b.poeng - a.poeng || a.i - b.i);
  return treff.map(({ i: _i, ...t }) => t);
}

// The length of the text word at (or around) a place, for the excerpt's end.
function ordVed(s: Sokbar, ved: number): number {
  const o = s.ord.find((w) => ved >= w.start && ved < w.start + w.ord.length);
  return o ? o.start + o.ord.length - ved : 0;
}

/** "Ingen filer passer «…»" and the hint to search the content when it was off. */
export function ingenTreffTekst(spørring: string, iInnholdet: boolean): string {
  return `Ingen filer passer «${spørring}»` + (iInnholdet ? "." : ". Prøv «Søk i innholdet» for å lete inne i dokumentene.");
}
