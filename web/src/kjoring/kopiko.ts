// The copies in file order, the next one begun ahead of its turn: while a
// copy waits for the host (its page pictures read), the next one is made.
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

  constructor(readonly nr: number) {}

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
  /** Whether file j's copy may be made while file i's is under way (neither large, nothing shared that waits). */
  sammen(i: number, j: number): boolean;
  /** Asked before each file's turn: true stops the run there. */
  stopp(): boolean;
  /** File i's copy, whose effects stay its own until `inn`; in its turn at once with `tur` given. */
  lag(i: number, tur: Tur): Promise<T>;
  /** File i's result entered, in file order. */
  inn(i: number, resultat: T): Promise<void>;
}

/**
 * Runs the plan with at most one file ahead of its turn; returns the place it
 * stopped at (`antall` when every file was made). `varianter`: the short
 * codes' variant map, whose forms a file ahead of its turn only borrows.
 */
export async function iTur<T>(p: Turplan<T>, varianter?: Variantkart): Promise<number> {
  let fremst = 0;
  let forut: { tur: Tur; lages: Promise<T> } | null = null;
  const kast = (tur: Tur) => {
    tur.kast();
    varianter?.taTilbake(tur.nr);
  };
  const turer = new Map<number, Tur>();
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
  const begynn = (i: number) => {
    const tur = new Tur(i);
    turer.set(i, tur);
    const lages = p.lag(i, tur);
    lages.catch(() => undefined); // awaited in its turn; one thrown away is not a failure of the run
    return { tur, lages };
  };
  try {
    for (let i = 0; i < p.antall; i++) {
      let denne = forut ?? null;
      forut = null;
      if (p.stopp()) {
        if (denne) {
          kast(denne.tur);
          await denne.lages.catch(() => undefined); // thrown away: the run stopped before its turn
        }
        return i;
      }
      fremst = i;
      if (denne && !denne.tur.igjen) denne.tur.gi();
      else if (!denne) {
        denne = begynn(i);
        denne.tur.gi();
      }
      if (i + 1 < p.antall && p.sammen(i, i + 1) && !p.stopp()) forut = begynn(i + 1);
      let resultat: T | undefined;
      try {
        resultat = await denne.lages;
      } catch (e) {
        if (!denne.tur.igjen) throw e;
      }
      if (denne.tur.igjen) {
        const ny = begynn(i);
        ny.tur.gi();
        resultat = await ny.lages;
      }
      turer.delete(i);
      await p.inn(i, resultat as T);
    }
    return p.antall;
  } finally {
    if (forut) {
      kast(forut.tur);
      await forut.lages.catch(() => undefined); // thrown away: the run ended before its turn
    }
    if (varianter) varianter.vakt = undefined;
  }
}
