// The watch folder: every item put into the inbox is cleaned into the outbox
// once it has stopped changing, and again when it changes later. A sealed
// ledger keeps what was delivered; a failed item is not recorded, so it is
// tried again after a growing wait or as soon as it changes.
import { kallVert } from "../vert/vert";
import { forseglHvelv, hvelvnokkel, apneHvelv } from "../pseudonymer/hvelv";
import { Jobbfeil, KODE, resultatlinje, somFeil, type Jobb, type Resultat } from "./konstanter";
import { forberedRens, nektetAvRetningslinjene, prosjekterTillatt, sjekkVilkår, ventPåNøkkel } from "./forberedelse";
import { vaktId } from "./prosjektlager";
import { framdrift } from "./rens";

export const VAKTBOK = "vakt.bok";
export const MAKS_VENT_MS = 10 * 60_000;

export interface Vaktoppforing {
  navn: string;
  sti: string;
  mappe: boolean;
  avtrykk: string;
  alderMs: number;
}

interface Vaktbok {
  versjon: 1;
  behandlet: Record<string, string>;
}

/** A failed item waits before it is tried again, unless it changes meanwhile. */
interface Feilet {
  avtrykk: string;
  ventMs: number;
  nesteMs: number;
}

/** The next wait of a failed item: the poll interval first, then doubled, at most ten minutes. */
export function nesteVent(forrige: number | undefined, intervallMs: number): number {
  return Math.min(MAKS_VENT_MS, forrige === undefined ? intervallMs : forrige * 2);
}

async function lesBok(id: string): Promise<Vaktbok> {
  try {
    const tekst = await kallVert<string | null>("prosjekt_les", { id, navn: VAKTBOK });
    const v = tekst ? ((await apneHvelv(await hvelvnokkel(), tekst)) as Vaktbok | null) : null;
    if (v && v.versjon === 1 && v.behandlet && typeof v.behandlet === "object") return { versjon: 1, behandlet: { ...v.behandlet } };
  } catch {
    // an unreadable ledger counts as empty
  }
  return { versjon: 1, behandlet: {} };
}

async function lagreBok(id: string, bok: Vaktbok): Promise<void> {
  try {
    await kallVert("prosjekt_skriv", { id, navn: VAKTBOK, tekst: await forseglHvelv(await hvelvnokkel(), bok) });
  } catch (e) {
    console.warn("vaktmappe:", e);
  }
}

/** The watch loop; a one-pass run answers its final result, a continuous one never returns. */
export async function vaktmappe(jobb: Jobb, nå: () => number = Date.now): Promise<Resultat> {
  const roMs = (jobb.ro ?? 10) * 1000;
  const intervallMs = (jobb.intervall ?? 5) * 1000;
  if (!prosjekterTillatt()) throw nektetAvRetningslinjene("Vuzuv skal ikke huske mappene, og uten det vet ikke vaktmappen hva som er levert.");
  sjekkVilkår(jobb);
  await ventPåNøkkel();
  const innboks = jobb.kilde ?? "";
  const id = await vaktId(innboks);
  const opptatt = await kallVert<string | null>("prosjekt_laas", { id, hvem: "vaktmappen" });
  if (opptatt) throw new Jobbfeil(opptatt, KODE.opptatt);

  const bok = await lesBok(id);
  const sett = new Map<string, string>();
  const feilet = new Map<string, Feilet>();
  let renset = 0;
  let antallFeilet = 0;
  let holdtTilbake = false;
  framdrift(jobb.enGang ? "går gjennom innboksen" : "følger med på innboksen (Ctrl-C for å stoppe)");

  for (;;) {
    const liste = await kallVert<Vaktoppforing[]>("vakt_liste");
    const listet = new Set(liste.map((e) => e.sti));
    let endretBok = false;
    for (const sti of Object.keys(bok.behandlet))
      if (!listet.has(sti)) {
        delete bok.behandlet[sti];
        endretBok = true;
      }
    for (const sti of feilet.keys()) if (!listet.has(sti)) feilet.delete(sti);
    if (endretBok) await lagreBok(id, bok);

    let ventende = 0;
    for (const e of liste) {
      if (bok.behandlet[e.sti] === e.avtrykk) continue;
      const forrige = feilet.get(e.sti);
      if (forrige && forrige.avtrykk !== e.avtrykk) feilet.delete(e.sti);
      const klar = e.alderMs >= roMs && (jobb.enGang || sett.get(e.sti) === e.avtrykk);
      sett.set(e.sti, e.avtrykk);
      if (!klar) {
        ventende += 1;
        continue;
      }
      const venter = feilet.get(e.sti);
      if (venter && nå() < venter.nesteMs) continue;

      const start = performance.now();
      let resultat: Resultat;
      try {
        const sak: Jobb = { ...jobb, kommando: "rens", kilde: e.sti, bareEndrede: e.sti in bok.behandlet };
        resultat = await forberedRens(sak, "vaktmappen");
      } catch (feil) {
        // The line names its item: without it a failure could not be told from the others.
        resultat = { ...somFeil(feil), kilde: e.sti };
      }
      await kallVert("integrasjon_linje", { svar: resultatlinje(resultat, "vakt", performance.now() - start) }).catch(
        (e) => console.warn("vaktmappe:", e),
      );
      if (resultat.kode === KODE.opptatt) continue;
      if (resultat.ok === false) {
        antallFeilet += 1;
        const ventMs = nesteVent(venter?.ventMs, intervallMs);
        feilet.set(e.sti, { avtrykk: e.avtrykk, ventMs, nesteMs: nå() + ventMs });
        continue;
      }
      renset += 1;
      if (resultat.kode === KODE.holdtTilbake) holdtTilbake = true;
      feilet.delete(e.sti);
      bok.behandlet[e.sti] = e.avtrykk;
      await lagreBok(id, bok);
    }

    if (jobb.enGang) {
      const svar: Resultat = {
        ok: antallFeilet === 0,
        kode: antallFeilet ? KODE.feil : holdtTilbake ? KODE.holdtTilbake : KODE.ok,
      };
      if (antallFeilet) svar.feil = `${antallFeilet} av sakene i innboksen feilet.`;
      Object.assign(svar, { kilde: innboks, renset, feilet: antallFeilet, ventende });
      return svar;
    }
    await kallVert("integrasjon_vent", { ms: intervallMs });
  }
}
