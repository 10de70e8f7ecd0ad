// Learned names: first names and surnames the user has taught the detector,
// kept in the web view's local storage and loaded before each scan (and into
// the detection worker with each request).
import { storForbokstav } from "./tekst";

export interface LaerteNavn {
  fornavn: string[];
  etternavn: string[];
}

/** Where learned names are read from. */
export interface LaerteNavnLager {
  les(): LaerteNavn | undefined;
}

export const LAGRINGSNOKKEL = "vuzuv.laerte-navn";

const fornavn = new Set<string>();
const etternavn = new Set<string>();
let utgave = 0;

/** Counts the loads of the learned sets: an answer kept from an earlier one may be wrong now. */
export const laerteNavnUtgave = (): number => utgave;

// Every word of running text is asked about; the answers are kept for a while, and forgotten when the learned names change.
export function husket<T = boolean>(sporsmal: (ord: string) => T): (ord: string) => T {
  const minne = new Map<string, T>();
  let kjent = utgave;
  return (ord) => {
    if (kjent !== utgave) {
      minne.clear();
      kjent = utgave;
    }
    let svar = minne.get(ord);
    if (svar === undefined) {
      if (minne.size > 50_000) minne.clear();
      minne.set(ord, (svar = sporsmal(ord)));
    }
    return svar;
  };
}

/** 2 to 40 characters, beginning with a letter: letters, apostrophes and hyphens only. */
export function godtarLaertNavn(navn: string): boolean {
  const lengde = Array.from(navn).length;
  return lengde >= 2 && lengde <= 40 && /^\p{L}[\p{L}'’-]*$/u.test(navn);
}

export const erLaertFornavn = (navn: string): boolean => fornavn.size > 0 && fornavn.has(navn);
export const erLaertEtternavn = (navn: string): boolean => etternavn.size > 0 && etternavn.has(navn);

/** Replaces both learned sets with the store's names. */
export function lastLaerteNavn(lager: LaerteNavnLager): void {
  utgave++;
  fornavn.clear();
  etternavn.clear();
  let lest: LaerteNavn | undefined;
  try {
    lest = lager.les();
  } catch {
    lest = undefined;
  }
  if (!lest) return;
  const fyll = (sett: Set<string>, navn: unknown) => {
    if (!Array.isArray(navn)) return;
    for (const n of navn) if (typeof n === "string" && godtarLaertNavn(n)) sett.add(storForbokstav(n));
  };
  fyll(fornavn, lest.fornavn);
  fyll(etternavn, lest.etternavn);
}

const norsk = (a: string, b: string) => a.localeCompare(b, "nb-NO");

/** The learned sets as lists in Norwegian order. */
export function laerteNavn(): LaerteNavn {
  return { fornavn: [...fornavn].sort(norsk), etternavn: [...etternavn].sort(norsk) };
}

const tekster = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);

/** The page's store: the JSON object under "vuzuv.laerte-navn" in local storage. */
export const lokaltLager: LaerteNavnLager = {
  les() {
    try {
      const lagret = globalThis.localStorage?.getItem(LAGRINGSNOKKEL);
      if (lagret == null) return undefined;
      const verdi: unknown = JSON.parse(lagret);
      if (!verdi || typeof verdi !== "object" || Array.isArray(verdi)) return undefined;
      const o = verdi as Record<string, unknown>;
      return { fornavn: tekster(o.fornavn), etternavn: tekster(o.etternavn) };
    } catch {
      return undefined;
    }
  },
};

export const bindLaerteNavn = (): void => lastLaerteNavn(lokaltLager);
