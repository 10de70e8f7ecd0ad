// The job's commands in the front end: the policy, the terms and the key come
// first, then the command; `rens`, `skann` and a watch-folder item share one
// preparation (policy rules, listing, lock, project) around the cleaning run.
import { gruppeliste } from "../detect/grupper";
import { lesTekstbok, rensTekst, skrivTekstbok, tekstGrupper, TEKSTBOK_LAAST, tilbakeforTekst, type Nummerfunksjon } from "./tekstrens";
import { nummerbokKoder } from "../pseudonymer/nokler";
import { fastNummer } from "../retningslinjer/nummerbok";
import { lastRetningslinjer, retningslinjer, standardGrupper } from "../retningslinjer/retningslinjer";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { kallVert } from "../vert/vert";
import { Jobbfeil, KODE, type Jobb } from "./konstanter";
import { prosjektId, prosjektlager, utenSkilletegn } from "./prosjektlager";
import { framdrift, glemHendelse, tilbakeHendelse, type Via } from "./rens";
import { tilbakefor, Tilbakeforingsfeil } from "./tilbakeforing";
import { vaktmappe } from "./vaktmappe";
import { forberedRens, likNavn, prosjektnavn, sjekkVilkår, ventPåNøkkel, type Svar } from "./forberedelse";

export { forberedRens, nøkkelventing, prosjekterTillatt, sjekkVilkår, velgProsjekt, ventPåNøkkel } from "./forberedelse";
export type { Svar } from "./forberedelse";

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
    .catch(() => "ukjent") // the audit line then names no project
    .then((id) => skrivRevisjon(tilbakeHendelse(via, id, r.filer, r.koder, r.områder)))
    .catch((e) => console.warn("revisjonslogg:", e));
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
    // no number book: codes are numbered afresh, as without a project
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
