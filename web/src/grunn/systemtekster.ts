// The host's texts for the system's errors (no space, no access …), as the
// host writes them into its messages: one table, in delt.json, that the host
// holds its own to (tests/lib/delt_test.cpp). Matched here to say what to do.
import delt from "../../../delt.json";

export type Systemfeil = keyof typeof delt.systemtekster;

export const SYSTEMTEKSTER: Readonly<Record<Systemfeil, string>> = delt.systemtekster;

/** Whether the message holds the host's text for one of these errors. */
export function harSystemfeil(melding: string, ...feil: Systemfeil[]): boolean {
  return feil.some((f) => melding.includes(SYSTEMTEKSTER[f]));
}
