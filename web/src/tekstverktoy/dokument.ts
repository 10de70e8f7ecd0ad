// The text tool's document: the two steps' texts, the formatted form, the
// values let stand, and the saved text it started from; what is unsaved, and
// the state kept while the user visits the own-markings page.
import { useMemo, useState } from "react";
import { spør } from "../deler/Sporsmal";
import type { LagretTekst } from "./lagredetekster";

export const FORKAST = "Teksten er ikke lagret i Vuzuv. Vil du forkaste den?";

export type Fane = "rens" | "tilbake";

/** The saved text the tool holds: as it was last saved (or opened). */
export interface Aktiv {
  id: string | null;
  navn: string;
  laget?: string;
  inn: string;
  svar: string;
  html: string | null;
  behold: string;
}

export interface Tilstand {
  fane: Fane;
  visning: "original" | "renset";
  inn: string;
  html: string | null;
  svar: string;
  aktiv: Aktiv;
  behold: string[];
}

/** The whole state, kept only while the user visits the own-markings page from the tool. */
let husket: Tilstand | null = null;

export function husk(t: Tilstand): void {
  husket = t;
}

export const NY: Aktiv = { id: null, navn: "Ny tekst", inn: "", svar: "", html: null, behold: "" };

export const nøkkelsett = (behold: Iterable<string>) => [...behold].sort().join("\n");

export function filnavnFor(navn: string, fane: Fane): string {
  return `${(navn || "Ny tekst").replace(/[/\\:*?"<>|]/g, "-")}${fane === "rens" ? " (renset)" : " (med navnene)"}`;
}

/** Whether the tool holds work that is not saved in the program. */
export function erUlagret(t: Pick<Tilstand, "inn" | "svar" | "html" | "aktiv" | "behold">): boolean {
  if (!t.inn.trim() && !t.svar.trim()) return false;
  const a = t.aktiv;
  return a.inn !== t.inn || a.svar !== t.svar || (a.html ?? null) !== (t.html ?? null) || a.behold !== nøkkelsett(t.behold);
}

export interface Verktøyvakt {
  /** Unsaved text or new labels would be lost. */
  ulagret(): boolean;
  /** Asks about unsaved work and stores the book; false when the user stays. */
  forlat(): Promise<boolean>;
  lagreBok(): Promise<void>;
}

/** The guard of a tool left for the own-markings page: its remembered text still counts. */
export function husketVakt(): Verktøyvakt | null {
  if (!husket) return null;
  const ulagret = () => !!husket && erUlagret(husket);
  return {
    ulagret,
    forlat: async () => {
      if (ulagret() && !(await spør(FORKAST, "Forkast", "Avbryt"))) return false;
      husket = null;
      return true;
    },
    // The book was stored when the tool was left for the page.
    lagreBok: async () => undefined,
  };
}

/** The state the tool opens with: the remembered one coming back from the own-markings page, a saved text, or a new one. */
function førsteTilstand(start: LagretTekst | null | undefined): Tilstand {
  const h = husket;
  husket = null;
  if (h && (!start || start.id === h.aktiv.id)) return h;
  if (start) {
    const aktiv: Aktiv = { id: start.id, navn: start.navn, laget: start.laget, inn: start.inn, svar: start.svar, html: start.html ?? null, behold: nøkkelsett(start.behold) };
    return { fane: "rens", visning: "original", inn: start.inn, html: start.html ?? null, svar: start.svar, aktiv, behold: start.behold };
  }
  return { fane: "rens", visning: "original", inn: "", html: "", svar: "", aktiv: { ...NY, html: "" }, behold: [] };
}

export function useDokument(start: LagretTekst | null | undefined) {
  // Only the first render decides.
  const første = useMemo(() => førsteTilstand(start), []); // eslint-disable-line react-hooks/exhaustive-deps
  const [fane, setFane] = useState<Fane>(første.fane);
  const [visning, setVisning] = useState(første.visning);
  const [inn, setInn] = useState(første.inn);
  const [html, setHtml] = useState<string | null>(første.html);
  const [svar, setSvar] = useState(første.svar);
  const [aktiv, setAktiv] = useState<Aktiv>(første.aktiv);
  const [behold, setBehold] = useState<Set<string>>(new Set(første.behold));
  const tilstand = (): Tilstand => ({ fane, visning, inn, html, svar, aktiv, behold: [...behold] });

  /** Takes a saved text (or a new one) in with its values let stand. */
  const taInn = (a: Aktiv, tekster: { inn: string; html: string | null; svar: string; behold: Iterable<string> }) => {
    setAktiv(a);
    setInn(tekster.inn);
    setHtml(tekster.html);
    setSvar(tekster.svar);
    setBehold(new Set(tekster.behold));
  };

  return {
    fane, setFane, visning, setVisning, inn, setInn, html, setHtml, svar, setSvar, aktiv, setAktiv, behold, setBehold,
    tilstand, ulagret: erUlagret(tilstand()), taInn,
  };
}

export type Dokument = ReturnType<typeof useDokument>;
