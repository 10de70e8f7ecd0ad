// The organisation's policy as the front end sees it: fetched once at boot.
import { iSkallet, invoke } from "../vert/ipc";

export type Retningslinjer = Record<string, unknown>;

let gjeldende: Retningslinjer | null = null;

/** Installs a policy record (null: no policy). */
export function brukRetningslinjer(r: Retningslinjer | null): Retningslinjer | null {
  if (r !== null && (typeof r !== "object" || Array.isArray(r))) throw new Error("Retningslinjene har feil form.");
  gjeldende = r;
  return gjeldende;
}

export function retningslinjer(): Retningslinjer | null {
  return gjeldende;
}

/** Fetches and installs the policy; outside the shell there is none. A failure is thrown. */
export async function lastRetningslinjer(): Promise<Retningslinjer | null> {
  if (!iSkallet()) return null;
  const svar = await invoke<Retningslinjer | null>("retningslinjer_les");
  return brukRetningslinjer(svar);
}

/** The policy's signature on a locked choice: "Satt av <virksomhet>". */
export function sattAv(p: Retningslinjer | null = gjeldende): string {
  const navn = typeof p?.virksomhet === "string" ? p.virksomhet.trim() : "";
  return `Satt av ${navn || "virksomheten"}`;
}

/** False only when the policy forbids remembering sources as projects. */
export function prosjekterTillatt(p: Retningslinjer | null = gjeldende): boolean {
  return p?.prosjekter !== false;
}
