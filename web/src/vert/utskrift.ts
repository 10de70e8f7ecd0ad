// The print client of the main window: hands a rewritten copy to the print
// window, which lays it out, covers every label with a black box and answers
// with the PDF. One job at a time; answers are matched by the job's id.
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { emitTo, invoke, listen } from "./ipc";
import type { Kommandonavn } from "./kommandoliste";

export const UTSKRIFTSVINDU = "utskrift";
export const KLAR = "utskrift-klar";
export const JOBB = "utskrift-jobb";
export const SVAR = "utskrift-svar";
export const KLAR_INNEN_S = 30;
export const FERDIG_INNEN_S = 180;

export interface Utskriftsjobb {
  id: string;
  b64: string;
  ext: string;
  navn: string;
  lapper: string[];
  hjemler?: Record<string, string>;
}

export type Utskriftssvar = { id: string; b64: string } | { id: string; feil: string };

/** What the client needs of the host; tests give their own. */
export interface Utskriftsvert {
  invoke(kommando: Kommandonavn, args?: Record<string, unknown>): Promise<unknown>;
  listen(navn: string, lytter: (nyttelast: unknown) => void): Promise<() => void>;
  emitTo(vindu: string, navn: string, nyttelast: unknown): Promise<void>;
}

// Bound at call time, so a module that only imports this one needs none of them.
const ekteVert: Utskriftsvert = { invoke: (k, a) => invoke(k, a), listen: (n, l) => listen(n, l), emitTo: (v, n, p) => emitTo(v, n, p) };

export const tidsgrensetekst = (tekst: string, sekunder: number) => `${tekst} på ${Math.round(sekunder)} sekunder.`;

const jobbId = () => `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;

/** Resolves with the first payload `passer` accepts, or rejects with `tidsavbrudd` after `ms`. */
async function vent<T>(vert: Utskriftsvert, navn: string, passer: (n: unknown) => n is T, ms: number, tidsavbrudd: string, før: () => Promise<unknown>): Promise<T> {
  let slutt = () => {};
  let timer: ReturnType<typeof setTimeout> | undefined;
  try {
    return await new Promise<T>((løs, avvis) => {
      vert.listen(navn, (n) => {
        if (passer(n)) løs(n);
      }).then((stopp) => {
        slutt = stopp;
        timer = setTimeout(() => avvis(new Error(tidsavbrudd)), ms);
        return før();
      }).catch(avvis); // a failed listen or send is the waiter's failure
    });
  } finally {
    if (timer !== undefined) clearTimeout(timer);
    slutt();
  }
}

/** One client per page life: it remembers that the print window is open. */
export function lagUtskriftsklient(vert: Utskriftsvert = ekteVert, grenser = { klar: KLAR_INNEN_S * 1000, ferdig: FERDIG_INNEN_S * 1000 }) {
  let åpent = false;
  let kø: Promise<unknown> = Promise.resolve();

  async function åpne(): Promise<void> {
    if (åpent) return;
    let nytt = false;
    try {
      await vent(vert, KLAR, (_n): _n is unknown => true, grenser.klar, tidsgrensetekst("Utskriftsvinduet startet ikke", grenser.klar / 1000), async () => {
        nytt = (await vert.invoke("utskrift_apne")) === true;
        // An existing window has already reported; no event will come.
        if (!nytt) throw new Eksisterer();
      });
    } catch (e) {
      if (!(e instanceof Eksisterer)) throw e;
    }
    åpent = true;
  }

  async function enJobb(bytes: Uint8Array, ext: string, navn: string, lapper: readonly string[], hjemler?: Record<string, string>): Promise<Uint8Array> {
    try {
      await åpne();
      const jobb: Utskriftsjobb = { id: jobbId(), b64: tilBase64(bytes), ext: ext.toLowerCase(), navn, lapper: [...lapper], ...(hjemler ? { hjemler } : {}) };
      const erSvar = (n: unknown): n is Utskriftssvar => !!n && typeof n === "object" && (n as { id?: unknown }).id === jobb.id;
      const svar = await vent(vert, SVAR, erSvar, grenser.ferdig, tidsgrensetekst("PDF-en ble ikke ferdig", grenser.ferdig / 1000), () => vert.emitTo(UTSKRIFTSVINDU, JOBB, jobb));
      if ("feil" in svar) throw new Jobbfeil(svar.feil);
      return fraBase64(svar.b64);
    } catch (e) {
      // A window that did not start or answer is asked for again by the next job.
      if (!(e instanceof Jobbfeil)) åpent = false;
      throw e;
    }
  }

  return {
    tilSvartPdf(bytes: Uint8Array, ext: string, navn: string, lapper: readonly string[], hjemler?: Record<string, string>): Promise<Uint8Array> {
      const jobb = kø.then(() => enJobb(bytes, ext, navn, lapper, hjemler));
      kø = jobb.catch(() => undefined); // the queue goes on; the caller gets the failure from the job itself
      return jobb;
    },
  };
}

class Eksisterer extends Error {}
/** The print page's own answer: the window works. */
class Jobbfeil extends Error {}

let standard: ReturnType<typeof lagUtskriftsklient> | undefined;

/** The page's print client: the rewritten copy's bytes in, the covered PDF out. */
export function tilSvartPdf(bytes: Uint8Array, ext: string, navn: string, lapper: readonly string[], hjemler?: Record<string, string>): Promise<Uint8Array> {
  standard ??= lagUtskriftsklient();
  return standard.tilSvartPdf(bytes, ext, navn, lapper, hjemler);
}
