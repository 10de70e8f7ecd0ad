// The terms of use: the version the user must accept, and the acceptance kept
// in the page's storage. A new version makes every earlier acceptance void.

export const VILKAR_VERSJON = "2026-11-09.2";
const NØKKEL = "vuzuv.vilkår";

function lagring(): Storage | null {
  try {
    return typeof localStorage !== "undefined" ? localStorage : null;
  } catch {
    return null;
  }
}

/** The time the present terms were accepted, or null. */
export function vilkarGodtatt(): string | null {
  try {
    const lagret = JSON.parse(lagring()?.getItem(NØKKEL) ?? "null") as { versjon?: unknown; dato?: unknown } | null;
    if (lagret && lagret.versjon === VILKAR_VERSJON && typeof lagret.dato === "string" && lagret.dato) return lagret.dato;
  } catch {
    // unreadable: not accepted
  }
  return null;
}

/** Accepts the present terms now; answers the time. */
export function godtaVilkarene(): string {
  const dato = new Date().toISOString();
  try {
    lagring()?.setItem(NØKKEL, JSON.stringify({ versjon: VILKAR_VERSJON, dato }));
  } catch {
    // a full or refused storage only means the question comes again
  }
  return dato;
}
