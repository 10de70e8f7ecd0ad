// Cleaning of the text tool's input in its worker, one request at a time: a
// request that comes while one runs waits, and only the newest waiting one is
// sent. Without workers (or when the worker fails) the page cleans.
import { laerteNavn } from "../detect/leksikon";
import { feilmelding } from "../grunn/sma";
import { nyTekstbok, tekstGrupper, tekstSetninger, type Tekstrensing, type Tidligere } from "../kjoring/tekstrens";
import type { Setningsmodell } from "../revisjon/setninger/privat";
import { rensOppdrag, type Arbeidssvar, type Leseoppdrag, type Rensoppdrag } from "./rensarbeid";

export type { Rensoppdrag } from "./rensarbeid";

let arbeider: Worker | null | undefined;
let nr = 0;
let opptatt = false;
let venter: { oppdrag: Rensoppdrag; løs: (r: Tekstrensing | null) => void } | null = null;
let aktiv: { nr: number; løs: (r: Tekstrensing | null) => void; oppdrag: Rensoppdrag } | null = null;
/** Whether the worker has answered a long text: its later cleanings are far faster than a new worker's first. */
let varm = false;

/** Readings with the sentence model the worker has not answered: the scorer each asks, and who waits. */
const lesinger = new Map<number, { modell: Setningsmodell; løs: (l: Tidligere | null) => void }>();
let lesNr = 0;

function glemLesinger(): void {
  for (const l of lesinger.values()) l.løs(null);
  lesinger.clear();
}

function påLesing(w: Worker, d: Extract<Arbeidssvar, { les: number }>): void {
  const l = lesinger.get(d.les);
  if (!l) return;
  if ("spør" in d) {
    const svar = (s: { poeng?: number[]; feil?: string }) => {
      try {
        w.postMessage({ les: d.les, svar: true, ...s });
      } catch {
        // A worker that is gone answers its readings with null.
      }
    };
    Promise.resolve()
      .then(() => l.modell(d.spør))
      .then((poeng) => svar({ poeng }), (e: unknown) => svar({ feil: feilmelding(e) }));
    return;
  }
  lesinger.delete(d.les);
  if (d.feil !== undefined) console.warn("Setningsmodellen svarte ikke; teksten er lest uten den:", d.feil);
  l.løs(d.lesing ?? null);
}

const påSiden = rensOppdrag;

function start(): Worker | null {
  if (arbeider !== undefined) return arbeider;
  try {
    if (typeof Worker === "undefined") return (arbeider = null);
    const w = new Worker(new URL("./rens.worker.ts", import.meta.url), { type: "module" });
    varm = false;
    w.onmessage = (e: MessageEvent<Arbeidssvar>) => {
      if (e.data && "les" in e.data) {
        påLesing(w, e.data);
        return;
      }
      const a = aktiv;
      if (!a || e.data?.nr !== a.nr) return;
      aktiv = null;
      if (a.oppdrag.tekst.length > LANG_RENSING) varm = true;
      a.løs(e.data.r ?? (e.data.feil !== undefined ? safePåSiden(a.oppdrag) : null));
      neste();
    };
    const mist = () => {
      w.terminate();
      arbeider = null;
      glemLesinger();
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

/**
 * The tool's first cleaning, whose answer no one waits for: a paragraph of the kinds the detection
 * reads, 150 times over (28 KB). The engine readies the code that runs often, and the first long
 * text took 0.3 s less after it than after the paragraph once; five times as much gave no more.
 */
const OPPVARMING = (
  "Saksbehandler Kari Nordmann (tlf. 912 34 567, kari.nordmann@eksempel.no) skrev 3. mars 2024 til Ola Hansen, " +
  "Storgata 12, 0155 Oslo, om konto 1234.56.78903 og fødselsnummer 01017012345.\n"
).repeat(150);

/**
 * Starts the worker when the tool opens and has it clean a short text: a worker's first
 * cleaning loads and readies the detection, half a second the first pasted text waited for.
 */
export function varmOpp(): void {
  if (arbeider !== undefined) return;
  const oppdrag: Rensoppdrag = { nr: 0, tekst: OPPVARMING, bok: nyTekstbok(), typer: [...tekstGrupper()], behold: [], egne: [], lærte: laerteNavn() };
  try {
    start()?.postMessage(oppdrag);
  } catch {
    // The first request tries again.
  }
}

/**
 * A running cleaning of a text this long is given up for a newer one while its worker has not yet
 * answered one: it would take seconds more, and a new worker's first cleaning is no slower. A
 * worker that has is left to finish, as what is left of its cleaning is shorter than a new one's.
 */
export const LANG_RENSING = 100_000;

/** Cleans the text; an answer for a request overtaken while it waited, or during a long cleaning given up, is null. */
export function rensITrad(o: Omit<Rensoppdrag, "nr" | "lærte">): Promise<Tekstrensing | null> {
  nr += 1;
  const oppdrag: Rensoppdrag = { ...o, nr, lærte: laerteNavn() };
  return new Promise((løs) => {
    const a = aktiv;
    if (opptatt && a && arbeider && !varm && a.oppdrag.tekst.length > LANG_RENSING) {
      arbeider.terminate();
      arbeider = undefined;
      glemLesinger();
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

/**
 * Reads the text with the sentence model in the worker (on the page without one), the scores
 * asked of `modell`; null when the model or the worker failed: the quick reading stands then.
 */
export function lesITrad(tekst: string, modell: Setningsmodell): Promise<Tidligere | null> {
  const w = start();
  const påSidenLest = () =>
    tekstSetninger(tekst, modell).catch((e: unknown) => {
      console.warn("Setningsmodellen svarte ikke; teksten er lest uten den:", e);
      return null;
    });
  if (!w) return påSidenLest();
  const oppdrag: Leseoppdrag = { les: ++lesNr, tekst, lærte: laerteNavn() };
  return new Promise((løs) => {
    lesinger.set(oppdrag.les, { modell, løs });
    try {
      w.postMessage(oppdrag);
    } catch {
      lesinger.delete(oppdrag.les);
      løs(påSidenLest());
    }
  });
}

/** Cleans on the page at once: for a copy that must have the result of a reading just made. */
export function rensHer(o: Omit<Rensoppdrag, "nr" | "lærte">): Tekstrensing {
  return rensOppdrag({ ...o, nr: 0 });
}
