// What the cleaning commands share before they run: the policy's rules, the
// terms, the key, the listing of the source and its project, and the run
// around its lock. The command table (kommandoer.ts) and the watch folder
// (vaktmappe.ts) both start runs through `forberedRens`.
import type { Dokumentoppforing } from "../documents/tekstuttrekk";
import { godtaVilkarene, vilkarGodtatt, VILKAR_VERSJON } from "../innstillinger/vilkar";
import { retningslinjer, type Retningslinjer } from "../retningslinjer/retningslinjer";
import { kallVert } from "../vert/vert";
import { Jobbfeil, KODE, type Jobb } from "./konstanter";
import { nyPid, prosjektId, prosjektlager, STANDARD_PID, type Kilde, type ListetProsjekt } from "./prosjektlager";
import { framdrift, kjørRens, type Forberedt, type Via } from "./rens";
export type Svar = Record<string, unknown> & { ok: boolean; kode: number };

/** False when the policy forbids remembering sources. */
export function prosjekterTillatt(p: Retningslinjer | null = retningslinjer()): boolean {
  return p?.prosjekter !== false && p?.prosjekterTillatt !== false;
}

function avsender(p: Retningslinjer | null): string {
  const navn = typeof p?.virksomhet === "string" ? p.virksomhet.trim() : "";
  return navn || "Virksomhetens retningslinjer";
}

/** A job the policy refuses: the organisation's name (or «Virksomhetens retningslinjer») before the reason, code 5. */
export function nektetAvRetningslinjene(tekst: string, p: Retningslinjer | null = retningslinjer()): Jobbfeil {
  return new Jobbfeil(`${avsender(p)}: ${tekst}`, KODE.retningslinjer);
}

// --- Terms and key --------------------------------------------------------------------------

export function sjekkVilkår(jobb: Jobb): void {
  if (vilkarGodtatt()) return;
  if (jobb.godtaVilkar) {
    godtaVilkarene();
    framdrift(`vilkårene (versjon ${VILKAR_VERSJON}) er godtatt`);
    return;
  }
  throw new Jobbfeil(
    `Vilkårene for Vuzuv (versjon ${VILKAR_VERSJON}) er ikke godtatt på denne maskinen. Les dem i appen, eller kjør med --godta-vilkar for å godta dem herfra.`,
    KODE.vilkår,
  );
}

export const nøkkelventing = { varselMs: 3000, fristMs: 90_000, hentId: () => kallVert<string>("kodenokkel_id") };

/** Waits for the key in use; the system may first ask the user for permission. */
export async function ventPåNøkkel(): Promise<void> {
  const varsel = setTimeout(
    () => framdrift("venter på pseudonymnøkkelen: den låses opp fra nøkkelfilene i Vuzuvs datamappe."),
    nøkkelventing.varselMs,
  );
  let frist: ReturnType<typeof setTimeout> | undefined;
  try {
    await Promise.race([
      nøkkelventing.hentId(),
      new Promise((_, avvis) => {
        frist = setTimeout(
          () =>
            avvis(
              new Jobbfeil(
                "Fikk ikke pseudonymnøkkelen: nøkkelfilene i Vuzuvs datamappe svarte ikke. Åpne Vuzuv én gang, eller gjenopprett nøkkelen med ordene eller nøkkelfilen.",
              ),
            ),
          nøkkelventing.fristMs,
        );
      }),
    ]);
  } finally {
    clearTimeout(varsel);
    clearTimeout(frist);
  }
}

export const likNavn = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();
export const prosjektnavn = (p: ListetProsjekt) => (typeof p.navn === "string" ? p.navn : typeof p.tittel === "string" ? p.tittel : "");

// --- The shared preparation -----------------------------------------------------------------

function policyregler(jobb: Jobb, p: Retningslinjer | null): void {
  const nei = (tekst: string) => nektetAvRetningslinjene(tekst, p);
  if (!prosjekterTillatt(p) && jobb.kommando === "skann")
    throw nei("Vuzuv skal ikke huske mappene, så det er ingenting å skanne på forhånd til.");
  if (!prosjekterTillatt(p) && jobb.bareEndrede)
    throw nei("Vuzuv skal ikke huske mappene, så den vet ikke hva som er levert før (--bare-endrede).");
  if (p?.ansikterAlltid === true && jobb.ansikter === false) throw nei("ansikter pikseleres alltid (--uten-ansikter er ikke tillatt).");
  if (typeof p?.kodeform === "string" && jobb.kodeform && jobb.kodeform !== p.kodeform)
    throw nei(`kopiene skrives med kodeformen «${p.kodeform}», ikke «${jobb.kodeform}».`);
}

async function listKilde(kilde: string): Promise<{ sti: string; filer: Dokumentoppforing[]; som: "mappe" | "dokument" }> {
  try {
    const filer = await kallVert<Dokumentoppforing[]>("list_documents", { root: kilde });
    if (filer.length === 0) throw new Jobbfeil("Fant ingen dokumenter vi kan lese.");
    return { sti: kilde, filer, som: "mappe" };
  } catch (e) {
    // Not a folder it can list: the source may be one document, listed from its folder below.
    if (e instanceof Jobbfeil) throw e;
  }
  const mappe = kilde.replace(/[/\\][^/\\]*$/, "") || "/";
  const i = await kallVert<Dokumentoppforing[]>("list_documents", { root: mappe }).catch((e) => {
    throw new Jobbfeil(e instanceof Error ? e.message : String(e));
  });
  const fil = i.find((d) => d.path === kilde);
  if (!fil) throw new Jobbfeil("Vuzuv kan ikke lese denne filtypen.");
  return dokument(kilde, fil);
}

function dokument(kilde: string, fil: Dokumentoppforing) {
  return { sti: kilde, filer: [{ ...fil, relative: fil.name }], som: "dokument" as const };
}

/** The project of this run: by name when one is given, else the one used last, else a new one. */
export async function velgProsjekt(kildeId: string, navn: string | null): Promise<{ ref: { kilde: string; pid: string }; navn: string | null; nytt: boolean }> {
  const prosjekter = await prosjektlager.iKilden(kildeId);
  if (navn !== null && navn !== undefined && navn.trim() !== "") {
    const treff = prosjekter.find((p) => likNavn(prosjektnavn(p), navn));
    if (treff) return { ref: treff.ref, navn: prosjektnavn(treff) || null, nytt: false };
    return { ref: { kilde: kildeId, pid: prosjekter.length ? nyPid() : STANDARD_PID }, navn: navn.trim(), nytt: true };
  }
  if (prosjekter.length) return { ref: prosjekter[0].ref, navn: prosjektnavn(prosjekter[0]) || null, nytt: false };
  return { ref: { kilde: kildeId, pid: STANDARD_PID }, navn: null, nytt: true };
}

/** Runs `rens` or `skann` (or one watch-folder item) around its lock. */
export async function forberedRens(jobb: Jobb, via: Via): Promise<Svar> {
  const p = retningslinjer();
  policyregler(jobb, p);
  sjekkVilkår(jobb);
  if (jobb.kommando !== "skann") await ventPåNøkkel();
  const kilde = jobb.kilde ?? "";
  const listet = await listKilde(kilde);
  const tittel = kilde.split(/[/\\]/).filter(Boolean).pop() ?? kilde;
  const nokkel: Kilde = { som: listet.som, sti: listet.sti };
  const kildeId = await prosjektId(nokkel);
  const medProsjekt = !jobb.utenProsjekt && prosjekterTillatt(p);
  if (medProsjekt) {
    const opptatt = await kallVert<string | null>("prosjekt_laas", { id: kildeId, hvem: via });
    if (opptatt) throw new Jobbfeil(opptatt, KODE.opptatt);
  }
  try {
    const prosjekt = medProsjekt ? await velgProsjekt(kildeId, jobb.navn) : null;
    const forberedt: Forberedt = {
      jobb, via, kilde, sti: listet.sti, filer: listet.filer, som: listet.som, tittel, nokkel, kildeId,
      ref: prosjekt?.ref ?? null, prosjekt,
    };
    return (await kjørRens(forberedt)) as Svar;
  } finally {
    if (medProsjekt) await kallVert("prosjekt_slipp", { id: kildeId }).catch(() => undefined); // the host lets go of its locks when the program ends, and a dead owner's lock is taken over
  }
}

