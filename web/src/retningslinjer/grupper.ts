// What the organisation's policy decides about the detection groups: groups
// locked on (`alltidSkjult`) and the default selection (`standardGrupper`).
import { gruppeliste, type Gruppeid } from "../detect/grupper";
import { retningslinjer, type Retningslinjer } from "./retningslinjer";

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

/** The groups the policy locks on; empty without a policy. */
export function låsteGrupper(p: Retningslinjer | null = retningslinjer()): Set<Gruppeid> {
  return new Set((idliste(p, "alltidSkjult") ?? []) as Gruppeid[]);
}

/** The default groups: the policy's own, else the standard ones, with the locked groups added. */
export function standardGrupper(p: Retningslinjer | null = retningslinjer()): Set<Gruppeid> {
  const egne = idliste(p, "standardGrupper") as Gruppeid[] | null;
  const ut = new Set<Gruppeid>(egne ?? gruppeliste().filter((g) => g.standard).map((g) => g.id));
  for (const id of låsteGrupper(p)) ut.add(id);
  return ut;
}

/** A choice of groups with the locked ones added, so that their types always count as chosen. */
export function medLasteGrupper(valgte: Iterable<Gruppeid>, p: Retningslinjer | null = retningslinjer()): Set<Gruppeid> {
  const ut = new Set(valgte);
  for (const id of låsteGrupper(p)) ut.add(id);
  return ut;
}
