// The job's commands in the front end: the policy, the terms and the key come
// first, then the command; `rens`, `skann` and a watch-folder item share one
// preparation (policy rules, listing, lock, project) around the cleaning run.
import { gruppeliste } from "../detect/grupper";
import type { Dokumentoppforing } from "../documents/tekstuttrekk";
import { lesTekstbok, rensTekst, skrivTekstbok, tekstGrupper, TEKSTBOK_LAAST, tilbakeforTekst, type Nummerfunksjon } from "../documents/tekstrens";
import { nummerbokKoder } from "../pseudonymer/nokler";
import { fastNummer } from "../retningslinjer/nummerbok";
import { godtaVilkarene, vilkarGodtatt, VILKAR_VERSJON } from "../innstillinger/vilkar";
import { standardGrupper } from "../retningslinjer/grupper";
import { lastRetningslinjer, retningslinjer, type Retningslinjer } from "../retningslinjer/retningslinjer";
import { skrivRevisjon } from "../revisjon/revisjon";
import { kallVert } from "../revisjon/vert";
import { Jobbfeil, KODE, type Jobb } from "./konstanter";
import { nyPid, prosjektId, prosjektlager, STANDARD_PID, utenSkilletegn, type Kilde, type ListetProsjekt } from "./prosjektlager";
import { framdrift, glemHendelse, kjørRens, tilbakeHendelse, type Forberedt, type Via } from "./rens";
import { tilbakefor, Tilbakeforingsfeil } from "./tilbakeforing";
import { vaktmappe } from "./vaktmappe";

export type Svar = Record<string, unknown> & { ok: boolean; kode: number };

/** False when the policy forbids remembering sources. */
export function prosjekterTillatt(p: Retningslinjer | null = retningslinjer()): boolean {
  return p?.prosjekter !== false && p?.prosjekterTillatt !== false;
}

function avsender(p: Retningslinjer | null): string {
  const navn = typeof p?.virksomhet === "string" ? p.virksomhet.trim() : "";
  return navn || "Virksomhetens retningslinjer";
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

// --- Small commands -------------------------------------------------------------------------

function grupper(): Svar {
  const p = retningslinjer();
  const standard = standardGrupper(p);
  const alltid = new Set(Array.isArray(p?.alltidSkjult) ? (p!.alltidSkjult as string[]) : []);
  return {
    ok: true,
    kode: KODE.ok,
    grupper: gruppeliste().map((g) => {
      const e: Record<string, unknown> = { id: g.id, navn: g.label };
      if (g.hint) e.beskrivelse = g.hint;
      e.standard = standard.has(g.id);
      if (alltid.has(g.id)) e.alltid = true;
      return e;
    }),
  };
}

const likNavn = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();
const prosjektnavn = (p: ListetProsjekt) => (typeof p.navn === "string" ? p.navn : typeof p.tittel === "string" ? p.tittel : "");

function normalisert(e: unknown): Jobbfeil {
  if (e instanceof Jobbfeil) return e;
  const m = e instanceof Error ? e.message : String(e);
  return m.startsWith("OPPTATT: ") ? new Jobbfeil(m.slice(9), KODE.opptatt) : new Jobbfeil(m);
}

async function glem(jobb: Jobb, via: Via): Promise<Svar> {
  const kilde = jobb.kilde ?? "";
  const sti = utenSkilletegn(kilde);
  const kjente = new Set(await kallVert<string[]>("prosjekt_liste"));
  let antall = 0;
  for (const som of ["mappe", "dokument"] as const) {
    const id = await prosjektId({ som, sti });
    if (!kjente.has(id)) continue;
    let glemt = 0;
    try {
      const prosjekter = await prosjektlager.iKilden(id);
      if (jobb.navn !== null && jobb.navn !== undefined) {
        for (const p of prosjekter.filter((p) => likNavn(prosjektnavn(p), jobb.navn!))) {
          await prosjektlager.glem(p.ref);
          glemt += 1;
        }
      } else {
        await prosjektlager.glemKilde(id);
        glemt = prosjekter.length;
      }
    } catch (e) {
      throw normalisert(e);
    }
    if (glemt) void skrivRevisjon(glemHendelse(via, id, "bruker"));
    antall += glemt;
  }
  return { ok: true, kode: KODE.ok, kilde, glemt: antall > 0, glemteProsjekter: antall };
}

// --- The shared preparation -----------------------------------------------------------------

function policyregler(jobb: Jobb, p: Retningslinjer | null): void {
  const nei = (tekst: string) => new Jobbfeil(`${avsender(p)}: ${tekst}`, KODE.retningslinjer);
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
    if (e instanceof Jobbfeil) throw e;
  }
  const mappe = kilde.replace(/[/\\][^/\\]*$/, "") || "/";
  const i = await kallVert<Dokumentoppforing[]>("list_documents", { root: mappe }).catch(() => [] as Dokumentoppforing[]);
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
    if (medProsjekt) await kallVert("prosjekt_slipp", { id: kildeId }).catch(() => undefined);
  }
}

// --- Restore --------------------------------------------------------------------------------

async function tilbake(jobb: Jobb, via: Via): Promise<Svar> {
  sjekkVilkår(jobb);
  await ventPåNøkkel();
  const kilde = jobb.kilde ?? "";
  const som = await kallVert("list_documents", { root: kilde }).then(
    () => "mappe" as const,
    () => "dokument" as const,
  );
  let r;
  try {
    r = await tilbakefor(kilde, som, { framdrift });
  } catch (e) {
    if (e instanceof Tilbakeforingsfeil) throw new Jobbfeil(e.message, KODE.feil);
    throw e;
  }
  void prosjektId({ som, sti: kilde })
    .catch(() => "ukjent")
    .then((id) => skrivRevisjon(tilbakeHendelse(via, id, r.filer, r.koder, r.områder)))
    .catch(() => undefined);
  // Codes left as they stood, or files left out, are not a finished restore.
  return {
    ok: true,
    kode: r.ukjente > 0 || r.ikke.length > 0 ? KODE.holdtTilbake : KODE.ok,
    kilde,
    ...(som === "mappe" ? { kopimappe: r.sti } : { kopi: r.sti, vedSiden: true }),
    tilbakeført: { filer: r.filer, koder: r.koder, områder: r.områder, ikke: r.ikke.length, ukjenteKoder: r.ukjente },
  };
}

// --- Text from stdin ------------------------------------------------------------------------

async function fasteNumre(): Promise<Nummerfunksjon | undefined> {
  try {
    const { kode } = await nummerbokKoder();
    return (type, nøkler, forsøk) => fastNummer(kode, type, nøkler, forsøk);
  } catch {
    return undefined;
  }
}

async function tekst(jobb: Jobb): Promise<Svar> {
  sjekkVilkår(jobb);
  const inn = jobb.tekst ?? "";
  const { bok, status } = await lesTekstbok();
  // The old book stays on disk untouched; this run works on a new one.
  if (status === "uåpnet") framdrift(TEKSTBOK_LAAST);
  if (jobb.retning === "tilbake") {
    const r = tilbakeforTekst(inn, bok);
    return { ok: true, kode: KODE.ok, tekst: r.tekst, byttet: r.steder.length, ukjente: r.ukjente.length };
  }
  const r = rensTekst(inn, bok, tekstGrupper(), undefined, undefined, undefined, await fasteNumre());
  if (r.steder.length > 0 && status !== "uåpnet") await skrivTekstbok(r.bok);
  return { ok: true, kode: KODE.ok, tekst: r.tekst, byttet: r.steder.length, typer: r.perType };
}

// --- Dispatch -------------------------------------------------------------------------------

function ikkeTilgjengelig(kommando: string): never {
  throw new Jobbfeil(`Kommandoen «${kommando}» er ikke tilgjengelig i denne versjonen av Vuzuv.`, KODE.feil);
}

/** Loads the policy and runs the job's command. */
export async function utførJobb(jobb: Jobb): Promise<Svar> {
  try {
    await lastRetningslinjer();
  } catch (e) {
    const m = e instanceof Error ? e.message : String(e);
    throw new Jobbfeil(`Virksomhetens retningslinjer for Vuzuv kan ikke brukes: ${m}`, KODE.retningslinjer);
  }
  const via: Via = "kommandolinjen";
  switch (jobb.kommando) {
    case "vakt":
      return (await vaktmappe(jobb)) as Svar;
    case "grupper":
      return grupper();
    case "glem":
      return glem(jobb, via);
    case "rens":
    case "skann":
      return forberedRens(jobb, via);
    case "tilbake":
      return tilbake(jobb, via);
    case "tekst":
      return tekst(jobb);
    default:
      return ikkeTilgjengelig(jobb.kommando);
  }
}
