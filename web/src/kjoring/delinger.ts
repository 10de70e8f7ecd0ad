// Where a Word copy laid a code over several runs (a name in bold and italic
// pieces): the lengths of the value in each run, sealed with the key so that
// the copy shows nothing of what it hides, carried as a property of the copy.
import type { Deling, Delingsbok } from "../documents/word";
import type { Utsnittsnokkel } from "../documents/utsnitt";
import { DELINGSEGENSKAP, lesForsegletEgenskap, settForsegletEgenskap } from "./nokkelegenskap";

/** A book the copy writes into. */
export function nyeDelinger(): { bok: Delingsbok; delinger: Deling[] } {
  const delinger: Deling[] = [];
  return { bok: { skriv: (d) => delinger.push(d) }, delinger };
}

/** Seals the splits into the copy; without splits the copy is left as it is. */
export async function forseglDelinger(bytes: Uint8Array, nokkel: Utsnittsnokkel, delinger: readonly Deling[]): Promise<Uint8Array> {
  return delinger.length === 0 ? bytes : settForsegletEgenskap(bytes, DELINGSEGENSKAP, nokkel, delinger);
}

const erDeling = (d: unknown): d is Deling => {
  const x = d as Deling;
  return typeof d === "object" && d !== null && [x.kode, x.før, x.etter].every((t) => typeof t === "string") && Array.isArray(x.deler) && x.deler.every((n) => Number.isInteger(n) && n > 0);
};

/** The book restore reads: a place's split, each record given once; undefined when the copy has none or no key opens them. */
export async function apneDelinger(bytes: Uint8Array, nokler: readonly Utsnittsnokkel[]): Promise<Delingsbok | undefined> {
  const lest = await lesForsegletEgenskap(bytes, DELINGSEGENSKAP, nokler);
  if (!Array.isArray(lest) || !lest.every(erDeling)) return undefined;
  const nøkkel = (d: Omit<Deling, "deler">) => JSON.stringify([d.kode, d.før, d.etter]);
  const perSted = new Map<string, number[][]>();
  for (const d of lest) perSted.set(nøkkel(d), [...(perSted.get(nøkkel(d)) ?? []), d.deler]);
  return { les: (sted) => perSted.get(nøkkel(sted))?.shift() };
}
