// What the job run's modules share: exit codes, versions, the job record and its refusal.

import delt from "../../../delt.json";

/** Exit codes of a window-less run (shared with the host through delt.json). */
export const KODE = delt.sluttkoder;

export const VUZUV_VERSJON = delt.versjon;
/** The «Bygg:» of every report, in one form: the delivery and restore reports are read side by side. */
export const BYGG = VUZUV_VERSJON;
export const MOTOR_ID = "686d5e7c9392b04b";

declare const __MOTORBYGG__: string | undefined;
/** This build of the reading and detection code (set by the build; Node tools run unbuilt). */
export const MOTORBYGG = typeof __MOTORBYGG__ === "string" ? __MOTORBYGG__ : "ubygd";

declare const __BYGGTID__: string | undefined;
/** When this build was made (ISO time, set by the build); null when run unbuilt. */
export const BYGGTID: string | null = typeof __BYGGTID__ === "string" ? __BYGGTID__ : null;

/** The job record as the host sends it (25 keys). */
export interface Jobb {
  kommando: string;
  kilde: string | null;
  ut: string | null;
  prosjekt: string | null;
  utenProsjekt: boolean;
  navn: string | null;
  kodeform: string | null;
  hjemmel: string | null;
  grupper: string[] | null;
  ansikter: boolean | null;
  bareEndrede: boolean;
  prove: boolean;
  resultat: string | null;
  godtaVilkar: boolean;
  stille: boolean;
  frist: number;
  ro: number;
  intervall: number;
  enGang: boolean;
  finder: boolean;
  vedSiden: boolean;
  retning: string | null;
  tekst: string | null;
  ren: boolean;
  tjeneste: boolean;
}

/** An expected refusal with its exit code. */
export class Jobbfeil extends Error {
  kode: number;
  constructor(melding: string, kode: number = KODE.feil) {
    super(melding);
    this.kode = kode;
  }
}

/** A job's result: at least `ok` and `kode`; a failure also has `feil`. */
export type Resultat = { ok: boolean; kode: unknown; feil?: string } & Record<string, unknown>;

/** Any exception as a failure result; a busy message gives code 4. */
export function somFeil(e: unknown): Resultat {
  let feil: Jobbfeil;
  if (e instanceof Jobbfeil) feil = e;
  else {
    const melding = e instanceof Error ? e.message : String(e);
    feil = melding.startsWith("OPPTATT: ")
      ? new Jobbfeil(melding.slice("OPPTATT: ".length), KODE.opptatt)
      : new Jobbfeil(melding, KODE.feil);
  }
  return { ok: false, kode: feil.kode, feil: feil.message };
}

/** The exit code of a result: its `kode` when that is a whole number; anything else is an error (1), never 0. */
export function sluttkode(resultat: Resultat): number {
  return typeof resultat.kode === "number" && Number.isInteger(resultat.kode) ? resultat.kode : KODE.feil;
}

/** The result line: `format`, the result's own fields in order, then `kommando`, `sekunder`, `motor`, `vuzuv`. */
export function resultatlinje(resultat: Resultat, kommando: string, millisekunder: number): string {
  const linje: Record<string, unknown> = { format: 1 };
  for (const [k, v] of Object.entries(resultat)) if (!(k in linje)) linje[k] = v;
  linje.kommando = kommando;
  linje.sekunder = Math.round(millisekunder / 100) / 10;
  linje.motor = MOTOR_ID;
  linje.vuzuv = VUZUV_VERSJON;
  return JSON.stringify(linje);
}

