// The organisation's policy as the front end sees it: fetched once at boot (and
// at the start of a job run), checked against the group table, then installed.
// What it decides about the detection groups lives here too: groups locked on
// (`alltidSkjult`) and the default selection (`standardGrupper`).
import { gruppeliste, typerForGrupper, type Gruppeid } from "../detect/grupper";
import type { Funntypeid } from "../detect/funn";
import { iSkallet, invoke } from "../vert/ipc";
import { settLåsteTyper } from "./gjennomgang";

export type Retningslinjer = Record<string, unknown>;

let gjeldende: Retningslinjer | null = null;

function idliste(p: Retningslinjer | null, nokkel: "alltidSkjult" | "standardGrupper"): string[] | null {
  const v = p?.[nokkel];
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : null;
}

/** The refusal of a policy that names a group this program does not have, or nothing. */
export function ukjenteGrupperFeil(p: Retningslinjer): string | undefined {
  const kjente = gruppeliste().map((g) => g.id as string);
  for (const nokkel of ["alltidSkjult", "standardGrupper"] as const) {
    const ukjente = (idliste(p, nokkel) ?? []).filter((id) => !kjente.includes(id));
    if (ukjente.length) return `«${nokkel}» har ukjente grupper: ${ukjente.join(", ")}. Gruppene er: ${kjente.join(", ")}.`;
  }
  return undefined;
}

/**
 * Checks and installs a policy record (null: no policy). A policy that names an
 * unknown group is thrown and nothing is installed; an installed one hands its
 * locked types to the review model, which from then on never lets them stay.
 */
export function brukRetningslinjer(r: Retningslinjer | null): Retningslinjer | null {
  if (r !== null && (typeof r !== "object" || Array.isArray(r))) throw new Error("Retningslinjene har feil form.");
  const feil = r === null ? undefined : ukjenteGrupperFeil(r);
  if (feil) throw new Error(feil);
  gjeldende = r;
  settLåsteTyper(låsteTyper());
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

/** The groups the policy locks on; empty without a policy. */
export function låsteGrupper(p: Retningslinjer | null = gjeldende): Set<Gruppeid> {
  return new Set((idliste(p, "alltidSkjult") ?? []) as Gruppeid[]);
}

/** The finding types of the locked groups. */
export function låsteTyper(p: Retningslinjer | null = gjeldende): Set<Funntypeid> {
  return typerForGrupper(låsteGrupper(p));
}

/** The default groups: the policy's own, else the standard ones, with the locked groups added. */
export function standardGrupper(p: Retningslinjer | null = gjeldende): Set<Gruppeid> {
  const egne = idliste(p, "standardGrupper") as Gruppeid[] | null;
  return new Set(medLåste(egne ?? gruppeliste().filter((g) => g.standard).map((g) => g.id), p));
}

/** A choice of groups followed by the locked ones it lacks, so that their types always count as chosen. */
export function medLåste(valgte: Iterable<Gruppeid>, p: Retningslinjer | null = gjeldende): Gruppeid[] {
  return [...new Set([...valgte, ...låsteGrupper(p)])];
}
