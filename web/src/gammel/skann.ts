// The older screen's scan: the app's scan engine, with the named-entity runner
// asked after the rules, pictures read without a time limit (its own failure
// count, pause and boxed-field memory, fresh for every scan), and rows that
// stay "sjekket" until every file is read. The runner lives from the start of
// the scan to the end of its file loop; the language-model server is stopped
// then too, whatever it was doing.
import type { Funn, Funntypeid } from "../detect/funn";
import { flettModellfunn } from "../detect/modellfunn";
import type { Bildeanalyse } from "../documents/bildeleser";
import type { Ruteminne } from "../documents/rutefelt";
import { bildestatus, type Dokumentoppforing } from "../documents/tekstuttrekk";
import { INGEN_DOKUMENTER, skannKilde, type Filrad, type Filpost, type Skanneresultat } from "../kjoring/skann";
import { kallVert } from "../vert/vert";
import { quorTilFunn, type Quorfunn } from "./quor";

export { INGEN_DOKUMENTER };

export type Skannesteg = "venter" | "leser" | "regler" | "sjekket" | "ferdig" | "hoppet" | "feilet";

/** One file's row on the scan display. */
export interface Skannerad {
  relative: string;
  steg: Skannesteg;
  treff?: number;
  grunn?: string;
  merknad?: string;
  /** How long the file took, once it is past the rules. */
  ms?: number;
}

export interface Quorstatus {
  available: boolean;
  label: string | null;
  detalj: string;
}

/** The language-model server's state as the host reports it. */
export interface Motorstatus {
  phase: "starter" | "klar" | "feil" | "av" | string;
  detail: string;
  progress: number;
  available: boolean;
  model: string | null;
}

export const MOTOR_HVILE: Motorstatus = { phase: "av", detail: "I ro. Ingenting kjører.", progress: 0, available: false, model: null };

export const QUOR_HVILE: Quorstatus = { available: false, label: null, detalj: "" };
export const QUOR_STARTET_IKKE = "Quor startet ikke.";
/** The runner is asked only about texts longer than this. */
export const QUOR_MINSTE_TEKST = 20;
/** The pause before a failed picture is read once more. */
export const BILDEPAUSE_MS = 2_000;

/** What the runner added: whether it found anything, in how many files, how many findings. */
export interface Quortall {
  brukt: boolean;
  filer: number;
  treff: number;
}

/** The engine's result, with what the runner and the image reader did. */
export interface GammelSkann extends Skanneresultat {
  quor: Quortall;
  /** Pictures the image reader failed on for good. */
  bildeleserFeilet: number;
}

export interface Gammelkilde {
  /** The folder (for a document, its parent). */
  mappe: string;
  som: "mappe" | "dokument";
  /** The chosen files; without them the folder is listed. */
  filer?: Dokumentoppforing[];
}

export interface Gammelkroker {
  quor?(status: Quorstatus): void;
  /** Every row, each time one changes. */
  rader?(rader: readonly Skannerad[]): void;
}

/** The runner and the language-model server stopped; a failure of either is of no further use. */
export async function stoppMotorene(): Promise<void> {
  await kallVert("quor_stop").catch(() => undefined);
  await kallVert("engine_stop").catch(() => undefined);
}

function somRad(r: Filrad, underveis: boolean): Skannerad {
  const rad: Skannerad = { relative: r.relative, steg: underveis && r.steg === "ferdig" ? "sjekket" : r.steg };
  if (r.treff !== undefined) rad.treff = r.treff;
  const grunn = r.steg === "feilet" ? r.feil : r.grunn;
  if (grunn) rad.grunn = grunn;
  if (r.merknad) rad.merknad = r.merknad;
  if (r.ms !== undefined && r.steg !== "leser" && r.steg !== "regler") rad.ms = r.ms;
  return rad;
}

/** The runner's state at the start of a scan: asked, then started when it can be. */
async function startQuor(forrige: Quorstatus): Promise<Quorstatus> {
  const status = await kallVert<Quorstatus>("quor_status").then((s) => s ?? forrige, () => forrige);
  if (!status.available) return status;
  try {
    return (await kallVert<Quorstatus>("quor_start")) ?? status;
  } catch (e) {
    console.warn("quor:", e);
    return { available: false, label: null, detalj: QUOR_STARTET_IKKE };
  }
}

/** Reads every file of the source; see the module comment. A failure has stopped both engines before it is thrown. */
export async function skannGammel(
  kilde: Gammelkilde,
  typer: Set<Funntypeid>,
  forrigeQuor: Quorstatus,
  kroker: Gammelkroker = {},
  signal?: AbortSignal,
): Promise<GammelSkann> {
  let stoppet = false;
  try {
    const quor = await startQuor(forrigeQuor);
    kroker.quor?.(quor);
    const filer = kilde.filer ?? (await kallVert<Dokumentoppforing[]>("list_documents", { root: kilde.mappe }));
    if (!filer?.length) throw new Error(INGEN_DOKUMENTER);
    const rader: Skannerad[] = filer.map((f) => ({ relative: f.relative, steg: "venter" }));
    // The engine's last row of each file, as it gave it.
    const leste: (Filrad | undefined)[] = [];
    kroker.rader?.([...rader]);

    const tall: Quortall = { brukt: false, filer: 0, treff: 0 };
    const språk = new Set<string>();
    const feiledeFiler = new Set<string>();
    let bildeleserFeilet = 0;
    let gjeldende = "";

    const etterRegler = async (fil: Filpost, funn: Funn[]): Promise<Funn[]> => {
      if (!quor.available || fil.text.length <= QUOR_MINSTE_TEKST) return funn;
      try {
        const svar = await kallVert<Quorfunn[]>("quor_finn", { text: fil.text });
        const nye = quorTilFunn(Array.isArray(svar) ? svar : [], fil.text, fil.id);
        if (!nye.length) return funn;
        tall.brukt = true;
        tall.filer += 1;
        tall.treff += nye.length;
        return flettModellfunn(funn, nye);
      } catch (e) {
        // A runner that does not answer only loses its findings.
        console.warn("quor:", e);
        return funn;
      }
    };

    // A skipped file whose pictures the reader failed on says so.
    const medLesefeil = (r: Filrad): Filrad =>
      r.steg === "hoppet" && feiledeFiler.has(r.relative)
        ? { ...r, grunn: bildestatus(r.relative.split(".").pop()!.toLowerCase(), undefined, true) }
        : r;

    const resultat = await skannKilde(
      { sti: kilde.mappe, som: kilde.som, filer },
      {
        typer,
        utenSkjulesAlltid: true,
        etterRegler,
        bildelesing: {
          frist: false,
          teller: { feilPåRad: 0 },
          pause: BILDEPAUSE_MS,
          ruteminne: new Map() as Ruteminne,
          lest: (a: Bildeanalyse) => void (a.sprak && språk.add(a.sprak)),
          feilet: () => {
            bildeleserFeilet += 1;
            if (gjeldende) feiledeFiler.add(gjeldende);
          },
        },
      },
      {
        fil: (n, _antall, rad) => {
          if (rad.steg === "leser") gjeldende = rad.relative;
          leste[n] = rad;
          rader[n] = somRad(medLesefeil(rad), true);
          kroker.rader?.([...rader]);
        },
        filerLest: async () => {
          stoppet = true;
          await stoppMotorene();
          // Every file is read: the rows are done while the pass over the whole folder runs, not only after it.
          kroker.rader?.(leste.map((r, n) => (r ? somRad(medLesefeil(r), false) : rader[n])));
        },
      },
      signal,
    );
    resultat.rader = resultat.rader.map(medLesefeil);
    kroker.rader?.(resultat.rader.map((r) => somRad(r, false)));
    return {
      ...resultat,
      quor: tall,
      bildeleserFeilet,
      bildeleserFeil: [...feiledeFiler],
      ocrSprak: [...språk],
    };
  } finally {
    if (!stoppet) await stoppMotorene();
  }
}
