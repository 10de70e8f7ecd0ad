// The copies in file order, the next one begun ahead of its turn: while a
// copy is verified (its page pictures read by the host), the next one is made.
// A file ahead of its turn has no effect anyone sees: its lines wait, its
// writes wait for its turn, and a code's variant it numbers is only lent
// (koder.ts, `Variantvakt`). When an earlier file needs what it took, or the
// run stops before it, its making is thrown away and, if its turn comes, made
// again: the run gives what one file at a time gives.
import type { Variantkart } from "../koder/koder";
import type { Kodemotor } from "./kopimaker";

/** A making ahead of its turn that is thrown away. */
export class Ikketur extends Error {
  constructor() {
    super("kopien lages når det blir dens tur");
  }
}

/** One file's turn: whether every earlier file is done, what waits for it, and whether its making is to be made again. */
export class Tur {
  private fremst = false;
  /** Its making is thrown away: made again when its turn comes (or never, when the run stops first). */
  igjen = false;
  private ventende: (() => void)[] = [];
  private linjer: (() => void)[] = [];
  private slipp!: () => void;
  /** Resolves once the file's copy is being verified: what is left waits mostly for the host, and the next file may begin. */
  readonly sluppet = new Promise<void>((ok) => (this.slipp = ok));

  constructor(readonly nr: number) {}

  kontrolleres(): void {
    this.slipp();
  }

  /** Resolves once every earlier file is done; throws when this making is thrown away. */
  async tilTur(): Promise<void> {
    if (!this.fremst && !this.igjen) await new Promise<void>((ok) => this.ventende.push(ok));
    if (this.igjen) throw new Ikketur();
  }

  /** What the caller hears: at once in its turn, before that kept until it comes. */
  si(linje: () => void): void {
    if (this.igjen) return;
    if (this.fremst) linje();
    else this.linjer.push(linje);
  }

  gi(): void {
    this.fremst = true;
    for (const l of this.linjer.splice(0)) l();
    for (const ok of this.ventende.splice(0)) ok();
  }

  kast(): void {
    this.igjen = true;
    this.linjer = [];
    for (const ok of this.ventende.splice(0)) ok();
  }
}

/** The file whose code engine is at work now (a call is synchronous; what follows an await is the turn's). */
let spør: number | undefined;

/**
 * The run's code engine as one file's copy sees it: each call knows its file,
 * a making thrown away calls no more, and the sealing of pseudonym codes (one
 * run of rounds at a time) waits for the file's turn.
 */
export function motorForTur(motor: Kodemotor, tur: Tur): Kodemotor {
  const medTur = <F extends (...a: never[]) => unknown>(f: F): F =>
    ((...a: Parameters<F>) => {
      if (tur.igjen) throw new Ikketur();
      const før = spør;
      spør = tur.nr;
      try {
        const svar = f(...a);
        return typeof svar === "function" ? medTur(svar as F) : svar;
      } finally {
        spør = før;
      }
    }) as F;
  const ut: Record<string, unknown> = {};
  for (const [navn, verdi] of Object.entries(motor)) {
    if (navn === "forsegl") ut[navn] = async <T>(lag: () => Promise<T>) => (await tur.tilTur(), motor.forsegl!(lag));
    else if (navn === "fullkoder" && verdi) ut[navn] = motorForTur(verdi as Kodemotor, tur);
    else ut[navn] = typeof verdi === "function" ? medTur((verdi as (...a: never[]) => unknown).bind(motor)) : verdi;
  }
  return ut as unknown as Kodemotor;
}

/** The run's steps, file by file. */
export interface Turplan<T> {
  antall: number;
  /** Whether files `fra` to `til` (both included) may be under way at the same time (none large, nothing shared that waits). */
  sammen(fra: number, til: number): boolean;
  /** Asked before each file's turn: true stops the run there. */
  stopp(): boolean;
  /** File i's copy, whose effects stay its own until `inn`; in its turn at once with `tur` given. */
  lag(i: number, tur: Tur): Promise<T>;
  /** File i's result entered, in file order. */
  inn(i: number, resultat: T): Promise<void>;
}

/** At most this many files under way: the one in its turn and those ahead of it. */
export const UNDERVEIS_HØYST = 4;

interface Løp<T> {
  tur: Tur;
  lages: Promise<T>;
}

/**
 * Runs the plan with files begun ahead of their turn, each when the one begun
 * before it is being verified (its writer has met its codes' forms by then);
 * returns the place it stopped at (`antall` when every file was made).
 * `varianter`: the short codes' variant map, whose forms a file ahead of its
 * turn only borrows.
 */
export async function iTur<T>(p: Turplan<T>, varianter?: Variantkart, høyst = UNDERVEIS_HØYST): Promise<number> {
  let fremst = 0;
  let neste = 0;
  const iGang = new Map<number, Løp<T>>();
  // Known before a making's first step, which may already have to give way.
  const turer = new Map<number, Tur>();
  const kast = (tur: Tur) => {
    tur.kast();
    varianter?.taTilbake(tur.nr);
  };
  const kastAlle = async () => {
    for (const l of iGang.values()) kast(l.tur);
    await Promise.all([...iGang.values()].map((l) => l.lages.catch(() => undefined))); // thrown away: the run ends before their turn
    iGang.clear();
  };
  if (varianter) {
    varianter.vakt = {
      hvem: () => spør ?? fremst,
      fremst: () => fremst,
      igjen(hvem) {
        const tur = turer.get(hvem);
        if (tur) kast(tur);
        if (hvem === spør) throw new Ikketur();
      },
    };
  }
  const begynn = (i: number): Løp<T> => {
    const tur = new Tur(i);
    turer.set(i, tur);
    const lages = p.lag(i, tur);
    lages.catch(() => undefined); // awaited in its turn; one thrown away is not a failure of the run
    const løp = { tur, lages };
    iGang.set(i, løp);
    neste = Math.max(neste, i + 1);
    return løp;
  };
  /** File i's result in its turn, with later files begun while it is under way. */
  const iSinTur = async (i: number): Promise<T> => {
    const denne = iGang.get(i) ?? begynn(i);
    if (!denne.tur.igjen) denne.tur.gi();
    for (;;) {
      const siste = iGang.get(neste - 1);
      if (!siste || neste >= p.antall || neste - i >= høyst || !p.sammen(i, neste) || p.stopp()) break;
      const ferdig = await Promise.race([denne.lages.then(() => true, () => true), Promise.race([siste.tur.sluppet, siste.lages]).then(() => false, () => false)]);
      if (ferdig || p.stopp()) break;
      begynn(neste);
    }
    let resultat: T | undefined;
    try {
      resultat = await denne.lages;
    } catch (e) {
      if (!denne.tur.igjen) throw e;
    }
    if (!denne.tur.igjen) return resultat as T;
    // Made ahead and thrown away: made again now, in its turn.
    iGang.delete(i);
    return iSinTur(i);
  };
  try {
    for (let i = 0; i < p.antall; i++) {
      if (p.stopp()) return i;
      fremst = i;
      const resultat = await iSinTur(i);
      iGang.delete(i);
      turer.delete(i);
      await p.inn(i, resultat);
    }
    return p.antall;
  } finally {
    await kastAlle();
    if (varianter) varianter.vakt = undefined;
  }
}
