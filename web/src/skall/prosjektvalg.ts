// The rules behind the project dialogs and the projects page: the naming
// dialog's texts and suggestion, the question before a project moves to a
// place that holds few of its files, and the page's entries.
import type { LagretTekst } from "../tekstverktoy/lagredetekster";
import { sisteLedd } from "./kilde";
import { datoMedÅr, visningsnavn, type Prosjektrad } from "./nylige";

export const MAKS_NAVN = 80;
/** A saved text is searched in its name and this many first characters. */
export const SØK_I_TEKST = 2000;
export const ÅPENT_GLEM = "Prosjektet er åpent. Lukk mappen først hvis du vil glemme det.";
export const ÅPENT_FINN = "Prosjektet er åpent. Lukk mappen først, og finn den så fra startskjermen.";
export const GLEM_PROSJEKT = "Det du har bestemt der, glemmes. Dokumentene og kopiene røres ikke.";
export const GLEM_TEKST = "Teksten slettes fra Vuzuv.";
export const NYTT_PROSJEKT = "Nytt prosjekt for denne mappen";
export const VIS_I_FILBEHANDLEREN = "Vis i filbehandleren";

/** Trimmed, with every inner run of blanks one space. */
export function rensNavn(navn: string): string {
  return navn.trim().replace(/\s+/g, " ");
}

export type Navnemodus = "nytt" | "kopi";

/** Title, explanation and suggested name of the naming dialog. */
export function navnedialog(
  modus: Navnemodus,
  o: { tittel: string; antall?: number; navn?: string | null },
): { tittel: string; tekst: string; forslag: string } {
  if (modus === "kopi") {
    return {
      tittel: "Lagre som nytt prosjekt",
      tekst: "Det nye prosjektet begynner med det du har gjort her. Hva som er levert, følger ikke med.",
      forslag: `${o.navn || o.tittel} (kopi)`.slice(0, MAKS_NAVN),
    };
  }
  const k = o.antall ?? 0;
  return {
    tittel: `Nytt prosjekt for «${o.tittel}»`,
    tekst: "Det nye prosjektet begynner på nytt med de samme filene. Det som allerede er skannet, leses ikke en gang til.",
    forslag: (k > 0 ? `${o.tittel} (${k + 1})` : o.tittel).slice(0, MAKS_NAVN),
  };
}

const nfc = (s: string) => s.normalize("NFC");

/** How many of a project's saved files lie at the new place; a document compares file names. */
export function funnetPåNyttSted(lagrede: readonly string[], her: readonly string[], som: "mappe" | "dokument"): { funnet: number; alle: number } {
  const form = som === "dokument" ? (s: string) => nfc(sisteLedd(s)) : nfc;
  const finnes = new Set(her.map(form));
  return { funnet: lagrede.filter((s) => finnes.has(form(s))).length, alle: lagrede.length };
}

/** The question before moving a project to a place with fewer than half of its files; null: move without asking. */
export function flyttespørsmål(som: "mappe" | "dokument", funnet: number, alle: number): { tekst: string; ja: string } | null {
  if (!(funnet < alle / 2)) return null;
  const først =
    som === "dokument"
      ? "Dokumentet heter noe annet enn det prosjektet ble laget for. Er det et annet dokument, "
      : funnet === 0
        ? "Ingen av filene fra prosjektet ligger i denne mappen. Er det en annen mappe, "
        : `Bare ${funnet} av ${alle} filer fra prosjektet ligger i denne mappen. Er det en annen mappe, `;
  const sist = som === "dokument" ? " Bruke dokumentet likevel?" : " Bruke mappen likevel?";
  return { tekst: `${først}blir det som var bestemt sted for sted, borte.${sist}`, ja: som === "dokument" ? "Bruk dokumentet" : "Bruk mappen" };
}

export type Sortering = "brukt" | "navn";

export type Oppføring =
  | { art: "prosjekt"; id: string; navn: string; tid: string; p: Prosjektrad }
  | { art: "tekst"; id: string; navn: string; tid: string; t: LagretTekst };

const liten = (s: string) => s.toLowerCase();

/** The projects page's list: projects and saved texts, searched, newest first or by name in Norwegian order. */
export function oppføringer(prosjekter: readonly Prosjektrad[], tekster: readonly LagretTekst[], søk: string, sortering: Sortering): Oppføring[] {
  const q = liten(søk.trim());
  const treff = (...felt: (string | undefined)[]) => !q || felt.some((f) => !!f && liten(f).includes(q));
  const alle: Oppføring[] = [
    ...prosjekter
      .filter((p) => treff(visningsnavn(p), p.tittel, p.kilde))
      .map((p) => ({ art: "prosjekt" as const, id: p.id, navn: visningsnavn(p), tid: p.brukt, p })),
    ...tekster
      .filter((t) => treff(t.navn, t.inn.slice(0, SØK_I_TEKST)))
      .map((t) => ({ art: "tekst" as const, id: t.id, navn: t.navn, tid: t.endret, t })),
  ];
  const nyest = (a: Oppføring, b: Oppføring) => (a.tid < b.tid ? 1 : a.tid > b.tid ? -1 : 0);
  return alle.sort(sortering === "navn" ? (a, b) => a.navn.localeCompare(b.navn, "nb") || nyest(a, b) : nyest);
}

export function antallOrd(tekst: string): number {
  return tekst.match(/\S+/g)?.length ?? 0;
}

export function tekstlinje(t: LagretTekst): string {
  return `Tekst · ${antallOrd(t.inn)} ord · endret ${datoMedÅr(t.endret)}`;
}

/** The reviewed share in whole per cent; null for a project without files. */
export function gjennomgåttProsent(p: Prosjektrad): number | null {
  const antall = p.fremdrift?.filer ?? p.filer ?? 0;
  if (!(antall > 0)) return null;
  return Math.round((100 * Math.min(p.fremdrift?.ferdig ?? 0, antall)) / antall);
}
