// The number book: fixed seven-digit label numbers per pseudonym key, kept by
// the host as one JSON file that holds a book per key id.
import type { Funntypeid } from "../detect/funn";
import { nummerbokKoder, type Nummerbokkoder } from "../pseudonymer/nokler";
import { kallVert, type Kjentkommando } from "../vert/vert";

export type Nummerkode = Nummerbokkoder["kode"];

export interface Lagretbok {
  versjon: 1;
  typer: Record<string, Record<string, number>>;
}

export interface Nummerbok {
  fast(type: Funntypeid, nøkler: readonly string[], variant?: number): number;
  endret(): boolean;
  /** Counts every change of the book's numbers: the same count, the same numbers. */
  versjon?(): number;
  /** The stored form; clears the change mark unless asked not to (a write that may still fail). */
  data(behold?: boolean): Lagretbok;
  /** Entries of another copy of this book: theirs win on a differing number, new ones are added. */
  ta(bok: unknown): void;
  hoyeste: Map<string, number>;
}

const erNummer = (v: unknown): v is number => typeof v === "number" && Number.isInteger(v) && v > 0;
const erObjekt = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

function lengsteNokkel(nøkler: readonly string[]): string {
  let best = "";
  let funnet = false;
  for (const k of nøkler) {
    if (!funnet || k.length > best.length || (k.length === best.length && k < best)) best = k;
    funnet = true;
  }
  return best;
}

function verdiFor(nøkler: readonly string[], variant: number): string {
  const k = lengsteNokkel(nøkler);
  return variant > 0 ? `${k}\u0000${variant}` : k;
}

function nummerAv(d: string): number {
  let h = 0;
  for (let i = 0; i < d.length; i++) h = (h * 37 + d.charCodeAt(i)) % 9_000_000;
  return 1_000_000 + h;
}

export function fastNummer(kode: Nummerkode, type: Funntypeid, nøkler: readonly string[], variant = 0): number {
  return nummerAv(kode(type, verdiFor(nøkler, variant)));
}

function gyldigeTabeller(bok: unknown): Map<string, Map<string, number>> {
  const ut = new Map<string, Map<string, number>>();
  if (!erObjekt(bok) || !erObjekt(bok.typer)) return ut;
  for (const [type, tabell] of Object.entries(bok.typer)) {
    if (!erObjekt(tabell)) continue;
    const t = new Map<string, number>();
    for (const [d, n] of Object.entries(tabell)) if (erNummer(n)) t.set(d, n);
    ut.set(type, t);
  }
  return ut;
}

export function nummerbok(lagret: unknown, kode: Nummerkode): Nummerbok {
  const typer = gyldigeTabeller(lagret);
  const hoyeste = new Map<string, number>();
  const merkHoy = (type: string, n: number): void => {
    if (n > (hoyeste.get(type) ?? 0)) hoyeste.set(type, n);
  };
  for (const [type, t] of typer) for (const n of t.values()) merkHoy(type, n);
  let endret = false;
  let versjon = 0;
  // The code is a keyed hash of the value, and the review model asks for every entity at every
  // change: it is kept per list of keys (an entity's), which the model does not change.
  const koder = new WeakMap<readonly string[], Map<string, string>>();
  const kodeAv = (type: Funntypeid, nøkler: readonly string[], variant: number): string => {
    let per = koder.get(nøkler);
    if (!per) koder.set(nøkler, (per = new Map()));
    const k = `${type}\u0000${variant}`;
    let d = per.get(k);
    if (d === undefined) per.set(k, (d = kode(type, verdiFor(nøkler, variant))));
    return d;
  };
  return {
    hoyeste,
    fast(type, nøkler, variant = 0) {
      const d = kodeAv(type, nøkler, variant);
      let t = typer.get(type);
      const lagretNr = t?.get(d);
      if (lagretNr !== undefined) return lagretNr;
      const n = nummerAv(d);
      if (!t) typer.set(type, (t = new Map()));
      t.set(d, n);
      merkHoy(type, n);
      endret = true;
      versjon += 1;
      return n;
    },
    endret: () => endret,
    versjon: () => versjon,
    data(behold = false) {
      if (!behold) endret = false;
      const ut: Lagretbok["typer"] = {};
      for (const [type, t] of typer) ut[type] = Object.fromEntries(t);
      return { versjon: 1, typer: ut };
    },
    ta(bok) {
      for (const [type, disk] of gyldigeTabeller(bok)) {
        let t = typer.get(type);
        if (!t) typer.set(type, (t = new Map()));
        for (const [d, n] of disk) {
          if (t.get(d) !== n) versjon += 1;
          t.set(d, n);
          merkHoy(type, n);
        }
      }
    },
  };
}

// ---------------------------------------------------------------------------
// Reading and writing through the host

type Kall = <T>(kommando: Kjentkommando, args?: Record<string, unknown>) => Promise<T>;
let kall: Kall = kallVert;

/** For tests: the road to the host. */
export function _settNummerbokkall(k: Kall | null): void {
  kall = k ?? kallVert;
}

export const bokNavn = (nokkelId: string): string => `${nokkelId}:nummerbok`;

function bokerFra(tekst: string): Record<string, unknown> {
  const data: unknown = JSON.parse(tekst);
  if (!erObjekt(data)) throw new Error("Nummerboken lot seg ikke lese.");
  return erObjekt(data.bøker) ? data.bøker : {};
}

export interface ApenBok {
  id: string;
  kode: Nummerkode;
  bok: Nummerbok;
}

/** The book of the key in use, or null (the reason goes to the console) so the run goes on without. */
export async function lesNummerbok(koder: () => Promise<Nummerbokkoder> = nummerbokKoder): Promise<ApenBok | null> {
  try {
    const [k, tekst] = await Promise.all([koder(), kall<string>("nummerbok_les")]);
    const bøker = bokerFra(tekst);
    return { id: k.id, kode: k.kode, bok: nummerbok(bøker[bokNavn(k.id)], k.kode) };
  } catch (e) {
    console.error("nummerbok:", e);
    return null;
  }
}

/**
 * Writes a changed book. The file is read again right before the write, so books
 * and entries another writer added meanwhile stay: other keys' books as on disk,
 * in this key's book the disk's entries win and new ones are added.
 */
export async function skrivNummerbok(apen: ApenBok): Promise<boolean> {
  if (!apen.bok.endret()) return false;
  try {
    const bøker = bokerFra(await kall<string>("nummerbok_les"));
    apen.bok.ta(bøker[bokNavn(apen.id)]);
    bøker[bokNavn(apen.id)] = apen.bok.data(true);
    await kall("nummerbok_skriv", { json: JSON.stringify({ versjon: 1, bøker }) });
    apen.bok.data();
    return true;
  } catch (e) {
    console.error("nummerbok:", e);
    return false;
  }
}

/** A job run's book: opened at the start, written back once its review model is built. */
export async function nummerbokForJobb(): Promise<ApenBok | null> {
  return lesNummerbok();
}
