// Small pure helpers whose exact wording other screens rely on: plurals, lists,
// escaping, host errors as messages, a time limit.

/** A whole number with a space between each group of three digits, as bokmål writes it (10 000). */
export function tusenskille(n: number): string {
  return String(n).replace(/\B(?=(\d{3})+$)/g, " ");
}

/** "<n> <one|many>" with a no-break space; the singular only for exactly 1. */
export function flertall(n: number, en: string, flere: string): string {
  return `${n}\u00a0${n === 1 ? en : flere}`;
}

/** Rejects with "<hva> på <s> sekunder." when the promise takes longer than `ms`. */
export function tidsgrense<T>(løfte: Promise<T>, ms: number, hva: string): Promise<T> {
  return new Promise<T>((ok, feil) => {
    const t = setTimeout(() => feil(new Error(`${hva} på ${ms / 1000} sekunder.`)), ms);
    løfte.then(
      (v) => {
        clearTimeout(t);
        ok(v);
      },
      (e) => {
        clearTimeout(t);
        feil(e);
      },
    );
  });
}

/** Escapes &, <, > and " for markup. */
export function escapeHtml(tekst: string): string {
  return tekst.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

/** A sentence ended by one full stop: a reason that already ends in one gets no second. */
export function medPunktum(tekst: string): string {
  return /[.!?…]$/.test(tekst) ? tekst : `${tekst}.`;
}

/** A list written as Norwegian prose: "a", "a og b", "a, b og c". */
export function oppramsing(deler: readonly string[]): string {
  if (deler.length <= 1) return deler[0] ?? "";
  return `${deler.slice(0, -1).join(", ")} og ${deler[deler.length - 1]}`;
}

/** A host error as a message for the start screen, without a leading "OPPTATT: ". */
export function feilmelding(e: unknown): string {
  const tekst = typeof e === "string" ? e : e instanceof Error ? e.message : String(e);
  return tekst.replace(/^OPPTATT: /, "");
}

/**
 * `gjør` over the items with at most `samtidige` running at once, the answers
 * given in the items' order. A failure is given in its place; those after it
 * may already be running and are let finish unheard.
 */
export async function* iRekkefølge<T, U>(
  ting: readonly T[], samtidige: number, gjør: (t: T, i: number) => Promise<U>,
): AsyncGenerator<U> {
  const løpende: Promise<U>[] = [];
  let neste = 0;
  const fyll = () => {
    while (neste < ting.length && løpende.length < Math.max(1, samtidige)) {
      const p = gjør(ting[neste], neste);
      p.catch(() => undefined);
      løpende.push(p);
      neste++;
    }
  };
  fyll();
  while (løpende.length > 0) {
    const svar = await løpende[0];
    løpende.shift();
    fyll();
    yield svar;
  }
}

/** A task's turn for the page between pieces of long work: its frames are drawn and its clicks and keys answered. */
export const nesteTur = (): Promise<void> => new Promise<void>((r) => setTimeout(r, 0));

/** The index of the last of the sorted `starter` at or before `pos` (0 when none is). */
export function sisteStartVed(starter: readonly number[], pos: number): number {
  let lo = 0;
  for (let hi = starter.length - 1; lo < hi; ) {
    const m = (lo + hi + 1) >> 1;
    if (starter[m] <= pos) lo = m;
    else hi = m - 1;
  }
  return lo;
}

/**
 * `sporsmal` with each word's answer kept, up to `grense` answers, then all forgotten at once: for a
 * question that depends on the word alone and that a text asks of the same words again and again.
 */
export function minnet<T>(sporsmal: (ord: string) => T, grense = 50_000): (ord: string) => T {
  const svarene = new Map<string, T>();
  return (ord) => {
    if (svarene.has(ord)) return svarene.get(ord)!;
    if (svarene.size > grense) svarene.clear();
    const svar = sporsmal(ord);
    svarene.set(ord, svar);
    return svar;
  };
}

/**
 * Numbers kept per word as it stands in a text, keyed by its code units there, so a word asked about
 * where it stands is looked up with no slice cut: up to `grense` words, then all forgotten at once.
 * The caller sums the word's hash as it reads it (`Spennminne.hash`, one step a code unit).
 */
export class Spennminne {
  private readonly nokler: (string | undefined)[];
  private readonly hashene: Int32Array;
  private readonly svarene: Int32Array;
  private readonly maske: number;
  private antall = 0;

  constructor(private readonly grense = 50_000) {
    let plasser = 1024;
    while (plasser < grense * 2) plasser *= 2;
    this.nokler = new Array<string | undefined>(plasser).fill(undefined);
    this.hashene = new Int32Array(plasser);
    this.svarene = new Int32Array(plasser);
    this.maske = plasser - 1;
  }

  /** The hash after one more code unit `c` (start from 0). */
  static steg(h: number, c: number): number {
    return (Math.imul(h, 31) + c) | 0;
  }

  /** The hash of tekst[i, j). */
  static hash(tekst: string, i: number, j: number): number {
    let h = 0;
    for (let k = i; k < j; k++) h = Spennminne.steg(h, tekst.charCodeAt(k));
    return h;
  }

  /** The number kept for tekst[i, j) with hash `h`, or -1. */
  hent(tekst: string, i: number, j: number, h: number): number {
    for (let p = this.plass(h); ; p = (p + 1) & this.maske) {
      const n = this.nokler[p];
      if (n === undefined) return -1;
      if (this.hashene[p] === h && lik(n, tekst, i, j)) return this.svarene[p];
    }
  }

  /** Keeps `svar` (0 or more) for tekst[i, j), not kept before, with hash `h`. */
  sett(tekst: string, i: number, j: number, h: number, svar: number): void {
    if (this.antall >= this.grense) this.glem();
    let p = this.plass(h);
    while (this.nokler[p] !== undefined) p = (p + 1) & this.maske;
    this.nokler[p] = tekst.slice(i, j);
    this.hashene[p] = h;
    this.svarene[p] = svar;
    this.antall++;
  }

  glem(): void {
    this.nokler.fill(undefined);
    this.antall = 0;
  }

  private plass(h: number): number {
    return (h ^ (h >>> 15)) & this.maske;
  }
}

function lik(ord: string, tekst: string, i: number, j: number): boolean {
  if (ord.length !== j - i) return false;
  for (let k = 0; k < ord.length; k++) if (ord.charCodeAt(k) !== tekst.charCodeAt(i + k)) return false;
  return true;
}
