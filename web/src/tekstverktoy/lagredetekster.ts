// Texts saved inside the program: one sealed file in the receiver folder,
// written whole, with changes queued one after another. A file that does not
// open is never written over: changes then fail.
import { fraBase64 } from "../grunn/tekstkoding";
import { apneHvelvMedGrunn, forseglHvelv, hvelvnokkel } from "../pseudonymer/hvelv";
import { vert } from "../vert/vert";

export const TEKSTER_FIL = "tekster.vuzuv";
export const TEKSTER_HENDELSE = "vuzuv-tekster";
export const TEKSTER_LAAST = "De lagrede tekstene kunne ikke låses opp, og er ikke endret.";

export interface LagretTekst {
  id: string;
  navn: string;
  inn: string;
  svar: string;
  behold: string[];
  laget: string;
  endret: string;
  html?: string;
}

type Lastet = { tekster: LagretTekst[] } | "uleselig";

let kø: Promise<unknown> = Promise.resolve();

async function filsti(): Promise<string> {
  return `${String(await vert.rorMappe()).replace(/[\\/]+$/, "")}/${TEKSTER_FIL}`;
}

const mangler = (e: unknown) => /no such file|finnes ikke|not found|ENOENT|os error 2\)/i.test(String((e as Error)?.message ?? e));

function somTekst(v: unknown): LagretTekst | null {
  const o = v as Partial<LagretTekst> | null;
  if (!o || typeof o.id !== "string" || typeof o.inn !== "string") return null;
  return {
    id: o.id,
    navn: typeof o.navn === "string" ? o.navn : "Ny tekst",
    inn: o.inn,
    svar: typeof o.svar === "string" ? o.svar : "",
    behold: Array.isArray(o.behold) ? o.behold.filter((k): k is string => typeof k === "string") : [],
    laget: typeof o.laget === "string" ? o.laget : "",
    endret: typeof o.endret === "string" ? o.endret : "",
    ...(typeof o.html === "string" ? { html: o.html } : {}),
  };
}

async function last(): Promise<Lastet> {
  let tekst: string;
  try {
    tekst = new TextDecoder().decode(fraBase64(await vert.readFileB64(await filsti())));
  } catch (e) {
    return mangler(e) ? { tekster: [] } : "uleselig";
  }
  if (tekst === "") return { tekster: [] };
  const r = await apneHvelvMedGrunn(await hvelvnokkel(), tekst);
  const v = r.apnet ? (r.verdi as { versjon?: unknown; tekster?: unknown }) : null;
  if (!v || v.versjon !== 1 || !Array.isArray(v.tekster)) return "uleselig";
  return { tekster: v.tekster.map(somTekst).filter((t): t is LagretTekst => t !== null) };
}

/** The saved texts, newest first; an unreadable file gives an empty list here. */
export async function lagredeTekster(): Promise<{ tekster: LagretTekst[]; uleselig: boolean }> {
  const l = await last();
  if (l === "uleselig") return { tekster: [], uleselig: true };
  return { tekster: [...l.tekster].sort((a, b) => b.endret.localeCompare(a.endret)), uleselig: false };
}

function endre(f: (tekster: LagretTekst[]) => LagretTekst[]): Promise<LagretTekst[]> {
  const jobb = kø.then(async () => {
    const l = await last();
    if (l === "uleselig") throw new Error(TEKSTER_LAAST);
    const ny = f(l.tekster);
    await vert.writeTextFile(await filsti(), await forseglHvelv(await hvelvnokkel(), { versjon: 1, tekster: ny }));
    if (typeof window !== "undefined") window.dispatchEvent(new CustomEvent(TEKSTER_HENDELSE));
    return ny;
  });
  kø = jobb.catch(() => undefined);
  return jobb;
}

export function nyTekstId(nå = Date.now()): string {
  const tilfeldig = [...crypto.getRandomValues(new Uint8Array(5))].map((b) => (b % 36).toString(36)).join("");
  return `t-${nå.toString(36)}-${tilfeldig}`;
}

/** Saves the text under its id, keeping `laget` from the first save. */
export function lagreTekst(tekst: Omit<LagretTekst, "laget" | "endret"> & { laget?: string }): Promise<LagretTekst> {
  const nå = new Date().toISOString();
  let lagret: LagretTekst | null = null;
  return endre((tekster) => {
    const gammel = tekster.find((t) => t.id === tekst.id);
    lagret = { ...tekst, laget: gammel?.laget || tekst.laget || nå, endret: nå };
    if (lagret.html === undefined) delete lagret.html;
    return [...tekster.filter((t) => t.id !== tekst.id), lagret];
  }).then(() => lagret!);
}

export function slettTekst(id: string): Promise<LagretTekst[]> {
  return endre((tekster) => tekster.filter((t) => t.id !== id));
}

/** For tests: forget the queue. */
export function _nullstillTekster(): void {
  kø = Promise.resolve();
}
