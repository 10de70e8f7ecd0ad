// What the copy makers share about kept values: a scan file as the labels'
// reading sees it, and what the verifier lets pass for the values kept.
import type { Merkelappfil } from "../documents/merkelapper";
import type { Spennfinner } from "../revisjon/kopikontroll";

export const somMerkelappfil = (fil: Omit<Merkelappfil, "text"> & { text?: string }): Merkelappfil => ({ ...fil, text: fil.text ?? "" });

/**
 * What the verifier lets pass for the values the user kept: each kept text,
 * searched with the verifier's finder, adds its count to every code found in it.
 */
export function tillatteAntall(finn: Spennfinner, beholdte: Iterable<readonly [string, number]>): Map<string, number> | undefined {
  const perTekst = new Map<string, number>();
  for (const [tekst, n] of beholdte) if (n > 0) perTekst.set(tekst, (perTekst.get(tekst) ?? 0) + n);
  const ut = new Map<string, number>();
  for (const [tekst, n] of perTekst) for (const s of finn(tekst)) ut.set(s.token, (ut.get(s.token) ?? 0) + n);
  return ut.size > 0 ? ut : undefined;
}
