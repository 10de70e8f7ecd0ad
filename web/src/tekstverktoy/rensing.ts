// Cleaning of the text tool's input in its worker, one request at a time: a
// request that comes while one runs waits, and only the newest waiting one is
// sent. Without workers (or when the worker fails) the page cleans.
import type { Funntypeid } from "../detect/funn";
import { laerteNavn } from "../detect/leksikon";
import type { Egenmerking } from "../documents/egnemerkinger";
import { rensTekst, type Nummerfunksjon, type Tekstbok, type Tekstrensing } from "../documents/tekstrens";
import { fraBase64 } from "../documents/tekstkoding";
import { avledKode } from "../koder/koder";
import { fastNummer } from "../retningslinjer/nummerbok";

export interface Rensoppdrag {
  nr: number;
  tekst: string;
  bok: Tekstbok;
  typer: string[];
  behold: string[];
  egne: Egenmerking[];
  /** The number book's sub-key (Base64): fixed numbers as in documents. */
  nummerNokkel?: string;
  lærte?: { fornavn: string[]; etternavn: string[] };
}

/** The number function over the number book's sub-key, as the number book codes it. */
export function nummerFra(nokkelB64: string): Nummerfunksjon {
  const nokkel = fraBase64(nokkelB64);
  const kode = (type: Funntypeid, verdi: string) => avledKode(nokkel, type, verdi, 10);
  return (type, nøkler, forsøk) => fastNummer(kode, type, nøkler, forsøk);
}

type Svar = { nr: number; r?: Tekstrensing; feil?: string };

let arbeider: Worker | null | undefined;
let nr = 0;
let opptatt = false;
let venter: { oppdrag: Rensoppdrag; løs: (r: Tekstrensing | null) => void } | null = null;
let aktiv: { nr: number; løs: (r: Tekstrensing | null) => void; oppdrag: Rensoppdrag } | null = null;

function påSiden(o: Rensoppdrag): Tekstrensing {
  return rensTekst(o.tekst, o.bok, new Set(o.typer), new Set(o.behold), o.egne, undefined, o.nummerNokkel ? nummerFra(o.nummerNokkel) : undefined);
}

function start(): Worker | null {
  if (arbeider !== undefined) return arbeider;
  try {
    if (typeof Worker === "undefined") return (arbeider = null);
    const w = new Worker(new URL("./rens.worker.ts", import.meta.url), { type: "module" });
    w.onmessage = (e: MessageEvent<Svar>) => {
      const a = aktiv;
      if (!a || e.data?.nr !== a.nr) return;
      aktiv = null;
      a.løs(e.data.r ?? (e.data.feil !== undefined ? safePåSiden(a.oppdrag) : null));
      neste();
    };
    const mist = () => {
      w.terminate();
      arbeider = null;
      const a = aktiv;
      aktiv = null;
      if (a) a.løs(safePåSiden(a.oppdrag));
      neste();
    };
    w.onerror = mist;
    w.onmessageerror = mist;
    arbeider = w;
  } catch {
    arbeider = null;
  }
  return arbeider;
}

function safePåSiden(o: Rensoppdrag): Tekstrensing | null {
  try {
    return påSiden(o);
  } catch (e) {
    console.warn("tekstrens:", e);
    return null;
  }
}

function neste(): void {
  opptatt = false;
  const v = venter;
  venter = null;
  if (v) send(v.oppdrag, v.løs);
}

function send(oppdrag: Rensoppdrag, løs: (r: Tekstrensing | null) => void): void {
  const w = start();
  if (!w) {
    løs(safePåSiden(oppdrag));
    return;
  }
  opptatt = true;
  aktiv = { nr: oppdrag.nr, løs, oppdrag };
  try {
    w.postMessage(oppdrag);
  } catch {
    aktiv = null;
    opptatt = false;
    løs(safePåSiden(oppdrag));
  }
}

/** A running cleaning of a text this long is given up for a newer one: it would take seconds more, and a new worker starts in one. */
export const LANG_RENSING = 100_000;

/** Cleans the text; an answer for a request overtaken while it waited, or during a long cleaning, is null. */
export function rensITrad(o: Omit<Rensoppdrag, "nr" | "lærte">): Promise<Tekstrensing | null> {
  nr += 1;
  const oppdrag: Rensoppdrag = { ...o, nr, lærte: laerteNavn() };
  return new Promise((løs) => {
    const a = aktiv;
    if (opptatt && a && arbeider && a.oppdrag.tekst.length > LANG_RENSING) {
      arbeider.terminate();
      arbeider = undefined;
      aktiv = null;
      opptatt = false;
      a.løs(null);
      venter?.løs(null);
      venter = null;
    }
    if (opptatt) {
      venter?.løs(null);
      venter = { oppdrag, løs };
      return;
    }
    send(oppdrag, løs);
  });
}
