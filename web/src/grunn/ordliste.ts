// The 2,048 words the pseudonym key is written down with, in alphabetical
// order; a word is known by its first four letters alone.
import { kodeordtekst } from "./ordliste.data";

export const ordliste: readonly string[] = Object.freeze(kodeordtekst.split(/\s+/).filter(Boolean));

/** First four letters → index in the list. */
export const prefiksindeks: ReadonlyMap<string, number> = new Map(ordliste.map((w, i) => [w.slice(0, 4), i]));

const ordsett: ReadonlySet<string> = new Set(ordliste);

/** Whether the word (any case) is one of the list's words. */
export function erKodeord(ord: string): boolean {
  return ordsett.has(ord.toLowerCase());
}
