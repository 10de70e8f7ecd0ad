// The front end's project store: per source (a folder or one document) its
// projects, their saved review state, delivery records, change history, a
// provisional save and a scan buffer shared by all projects of the source.
// Every file is sealed as a vault before it reaches the host, which stores
// ciphertext under a keyed fingerprint of the source.
import { MOTORBYGG, MOTOR_ID } from "./konstanter";
import { apneHvelv, avtrykkFor, forseglHvelv, hvelvnokkel, type Hvelvnokler } from "../pseudonymer/hvelv";
import { kallVert } from "../vert/vert";
import type { Varigelesninger } from "../documents/bildeleser";

export const STANDARD_PID = "0";
export const GLEM_ETTER_DAGER = 30;

export type Som = "mappe" | "dokument";
export interface Kilde {
  som: Som;
  sti: string;
}
export interface Prosjektref {
  kilde: string;
  pid: string;
}
export type Meta = Record<string, unknown> & {
  versjon: 1;
  laget: string;
  som: Som;
  kilde: string;
  brukt: string;
  tittel?: string;
  filer?: number;
  navn?: string;
};
export type ListetProsjekt = Meta & { ref: Prosjektref; id: string };
export interface Levert {
  versjon: 1;
  filer: Record<string, string>;
  sist?: string;
}
export type Filart = "meta" | "tilstand" | "levert" | "historikk" | "utkast";

/** The keyed fingerprint in the URL-safe alphabet without padding, as names use it. */
export async function urlAvtrykk(nokler: Hvelvnokler, tekst: string): Promise<string> {
  return (await avtrykkFor(nokler, tekst)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

/** A path without trailing separators, unless it is one character long. */
export function utenSkilletegn(sti: string): string {
  if (sti.length <= 1) return sti;
  return sti.replace(/[/\\]+$/, "") || sti.slice(0, 1);
}

/** The source id: one project folder and one lock per source. */
export async function prosjektId(kilde: Kilde): Promise<string> {
  return urlAvtrykk(await hvelvnokkel(), `prosjekt|${kilde.som}|${utenSkilletegn(kilde.sti)}`);
}

/** The watch folder's own id for its inbox. */
export async function vaktId(innboks: string): Promise<string> {
  return urlAvtrykk(await hvelvnokkel(), `vakt|${innboks.replace(/[/\\]+$/, "")}`);
}

/** A fresh project id: 9 random bytes, URL-safe Base64. */
export function nyPid(): string {
  const b = crypto.getRandomValues(new Uint8Array(9));
  return btoa(String.fromCharCode(...b)).replace(/\+/g, "-").replace(/\//g, "_");
}

export function prosjektfilnavn(pid: string, art: Filart): string {
  return pid === STANDARD_PID ? `${art}.bok` : `${art}-${pid}.bok`;
}

export function pidFraMetanavn(navn: string): string | undefined {
  if (navn === "meta.bok") return STANDARD_PID;
  const m = /^meta-([A-Za-z0-9_-]+)\.bok$/.exec(navn);
  return m ? m[1] : undefined;
}

const SKANNEFIL = /^s-[A-Za-z0-9_-]+\.bok$/;
const PROSJEKTFIL = /^(tilstand|levert|historikk|utkast)(-[A-Za-z0-9_-]+)?\.bok$/;

function nå(): string {
  return new Date().toISOString();
}

async function lesForseglet(kilde: string, navn: string): Promise<unknown> {
  const tekst = await kallVert<string | null>("prosjekt_les", { id: kilde, navn });
  if (!tekst) return null;
  return apneHvelv(await hvelvnokkel(), tekst);
}

async function skrivForseglet(kilde: string, navn: string, verdi: unknown): Promise<void> {
  const tekst = await forseglHvelv(await hvelvnokkel(), verdi);
  await kallVert("prosjekt_skriv", { id: kilde, navn, tekst });
}

async function filerI(kilde: string): Promise<string[]> {
  try {
    return await kallVert<string[]>("prosjekt_filer", { id: kilde });
  } catch {
    // no project folder yet: no files
    return [];
  }
}

function erObjekt(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

function gyldigMed(v: unknown, krav: (o: Record<string, unknown>) => boolean): Record<string, unknown> | null {
  return erObjekt(v) && v.versjon === 1 && krav(v) ? v : null;
}

export const prosjektlager = {
  les: (kilde: string, navn: string) => kallVert<string | null>("prosjekt_les", { id: kilde, navn }),
  skriv: (kilde: string, navn: string, tekst: string) => kallVert("prosjekt_skriv", { id: kilde, navn, tekst }),

  async meta(ref: Prosjektref): Promise<Meta | null> {
    const v = await lesForseglet(ref.kilde, prosjektfilnavn(ref.pid, "meta"));
    return erObjekt(v) ? (v as Meta) : null;
  },

  async oppdaterMeta(ref: Prosjektref, kilde: Kilde, felt: Record<string, unknown>): Promise<Meta> {
    let gammel: Meta | null = null;
    try {
      gammel = await prosjektlager.meta(ref);
    } catch {
      // unreadable meta is written anew
      gammel = null;
    }
    const tid = nå();
    const meta = {
      versjon: 1,
      laget: gammel?.laget ?? tid,
      ...(gammel ?? {}),
      som: kilde.som,
      kilde: utenSkilletegn(kilde.sti),
      brukt: tid,
      ...felt,
    } as Meta;
    meta.versjon = 1;
    await skrivForseglet(ref.kilde, prosjektfilnavn(ref.pid, "meta"), meta);
    return meta;
  },

  async tilstand(ref: Prosjektref): Promise<Record<string, unknown> | null> {
    const v = await lesForseglet(ref.kilde, prosjektfilnavn(ref.pid, "tilstand"));
    return erObjekt(v) ? v : null;
  },
  skrivTilstand: (ref: Prosjektref, tilstand: unknown) =>
    skrivForseglet(ref.kilde, prosjektfilnavn(ref.pid, "tilstand"), tilstand),

  async levert(ref: Prosjektref): Promise<Levert> {
    let v: unknown = null;
    try {
      v = await lesForseglet(ref.kilde, prosjektfilnavn(ref.pid, "levert"));
    } catch {
      // an unreadable delivery record counts as none: every file counts as new
      v = null;
    }
    const gyldig = gyldigMed(v, (o) => erObjekt(o.filer));
    return gyldig ? (gyldig as unknown as Levert) : { versjon: 1, filer: {} };
  },
  skrivLevert: (ref: Prosjektref, levert: Levert) => skrivForseglet(ref.kilde, prosjektfilnavn(ref.pid, "levert"), levert),

  async historikk(ref: Prosjektref): Promise<Record<string, unknown> | null> {
    const v = await lesForseglet(ref.kilde, prosjektfilnavn(ref.pid, "historikk"));
    return gyldigMed(v, (o) => Array.isArray(o.endringer));
  },
  skrivHistorikk: (ref: Prosjektref, historikk: unknown) =>
    skrivForseglet(ref.kilde, prosjektfilnavn(ref.pid, "historikk"), historikk),

  async utkast(ref: Prosjektref): Promise<Record<string, unknown> | null> {
    const v = await lesForseglet(ref.kilde, prosjektfilnavn(ref.pid, "utkast"));
    return gyldigMed(v, (o) => o.tilstand !== undefined && o.historikk !== undefined);
  },
  skrivUtkast: (ref: Prosjektref, utkast: unknown) => skrivForseglet(ref.kilde, prosjektfilnavn(ref.pid, "utkast"), utkast),
  glemUtkast: (ref: Prosjektref) => kallVert("prosjekt_slett_fil", { id: ref.kilde, navn: prosjektfilnavn(ref.pid, "utkast") }),

  async iKilden(kilde: string): Promise<ListetProsjekt[]> {
    const pider = (await filerI(kilde)).map(pidFraMetanavn).filter((p): p is string => p !== undefined);
    const lest = await Promise.all(
      pider.map(async (pid) => {
        const ref = { kilde, pid };
        const meta = await prosjektlager.meta(ref).catch(() => null); // a project whose meta cannot be read is left out of the list
        return meta ? ({ ...meta, ref, id: `${kilde}:${pid}` } as ListetProsjekt) : null;
      }),
    );
    return lest
      .filter((p): p is ListetProsjekt => p !== null)
      .sort((a, b) => (a.brukt < b.brukt ? 1 : a.brukt > b.brukt ? -1 : 0));
  },

  async glem(ref: Prosjektref): Promise<void> {
    const andre = (await prosjektlager.iKilden(ref.kilde)).filter((p) => p.ref.pid !== ref.pid);
    if (andre.length === 0) {
      await prosjektlager.glemKilde(ref.kilde);
      return;
    }
    for (const art of ["tilstand", "levert", "historikk", "utkast", "meta"] as const)
      await kallVert("prosjekt_slett_fil", { id: ref.kilde, navn: prosjektfilnavn(ref.pid, art) });
  },

  glemKilde: (kilde: string) => kallVert("prosjekt_slett", { id: kilde }),
  rydd: (kilde: string, behold: string[]) => kallVert<number>("prosjekt_rydd", { id: kilde, behold }),

  async kopier(fra: Prosjektref, til: Prosjektref, kilde: Kilde, navn: string): Promise<void> {
    const [tilstand, meta, historikk] = await Promise.all([
      prosjektlager.tilstand(fra),
      prosjektlager.meta(fra),
      prosjektlager.historikk(fra),
    ]);
    if (tilstand) await prosjektlager.skrivTilstand(til, tilstand);
    if (historikk) await prosjektlager.skrivHistorikk(til, historikk);
    const felt: Record<string, unknown> = { tittel: meta?.tittel ?? navn, filer: meta?.filer ?? 0, navn, laget: nå() };
    if (meta?.fremdrift !== undefined) felt.fremdrift = meta.fremdrift;
    const ny = await prosjektlager.oppdaterMeta(til, kilde, felt);
    // A copy starts as never delivered and never opened.
    if ("åpnet" in ny || "levert" in ny) {
      delete ny.åpnet;
      delete ny.levert;
      await skrivForseglet(til.kilde, prosjektfilnavn(til.pid, "meta"), ny);
    }
  },

  async flytt(gammel: string, ny: Kilde): Promise<{ kilde: string; pider: Record<string, string> }> {
    const nyId = await prosjektId(ny);
    if (nyId === gammel) return { kilde: nyId, pider: {} };
    const nyeFiler = new Set(await filerI(nyId));
    const gamleFiler = await kallVert<string[]>("prosjekt_filer", { id: gammel });
    const pider: Record<string, string> = {};
    for (const navn of gamleFiler) {
      const pid = pidFraMetanavn(navn);
      if (pid !== undefined) pider[pid] = nyeFiler.has(navn) ? nyPid() : pid;
    }
    for (const navn of gamleFiler) {
      if (pidFraMetanavn(navn) !== undefined || PROSJEKTFIL.test(navn) || nyeFiler.has(navn)) continue;
      const tekst = await prosjektlager.les(gammel, navn);
      if (tekst !== null) await prosjektlager.skriv(nyId, navn, tekst);
    }
    for (const [fra, til] of Object.entries(pider)) {
      for (const art of ["tilstand", "levert", "historikk", "utkast"] as const) {
        const tekst = await prosjektlager.les(gammel, prosjektfilnavn(fra, art));
        if (tekst) await prosjektlager.skriv(nyId, prosjektfilnavn(til, art), tekst);
      }
      const meta = await prosjektlager.meta({ kilde: gammel, pid: fra });
      if (meta) await prosjektlager.oppdaterMeta({ kilde: nyId, pid: til }, ny, { ...meta, kilde: utenSkilletegn(ny.sti) });
    }
    await prosjektlager.glemKilde(gammel);
    return { kilde: nyId, pider };
  },
};

/** Every project of every source, newest use first. */
export async function alleProsjekter(): Promise<ListetProsjekt[]> {
  const ider = await kallVert<string[]>("prosjekt_liste");
  const alle = (await Promise.all(ider.map((id) => prosjektlager.iKilden(id)))).flat();
  return alle.sort((a, b) => (a.brukt < b.brukt ? 1 : a.brukt > b.brukt ? -1 : 0));
}

/** «Now» for a project's age. Only the e2e harness moves it, by a property it defines before the page's scripts. */
function nåForAlder(): number {
  const forskyvning = (globalThis as { __VUZUV_TESTKLOKKE_MS__?: unknown }).__VUZUV_TESTKLOKKE_MS__;
  return Date.now() + (typeof forskyvning === "number" && Number.isFinite(forskyvning) ? forskyvning : 0);
}

/** Forgets projects unused for `dager` days (0: all) and sources holding only scan-buffer files. */
export async function glemGamleProsjekter(dager = GLEM_ETTER_DAGER, nåMs = nåForAlder()): Promise<Prosjektref[]> {
  const grense = nåMs - dager * 86_400_000;
  let ider: string[] = [];
  try {
    ider = await kallVert<string[]>("prosjekt_liste");
  } catch {
    // nothing is tidied when the projects cannot be listed
    ider = [];
  }
  for (const id of ider) {
    let navn: string[];
    try {
      navn = await kallVert<string[]>("prosjekt_filer", { id });
    } catch {
      // a project that cannot be listed is left as it is
      continue;
    }
    if (navn.length === 0 || !navn.every((n) => SKANNEFIL.test(n))) continue;
    let sist = 0;
    if (dager !== 0) {
      const t = await kallVert<number | null>("prosjekt_sist_skrevet", { id }).catch(() => null); // unknown age: kept
      if (typeof t !== "number") continue;
      sist = t;
    }
    if (dager === 0 || sist < grense) await kallVert("prosjekt_slett", { id }).catch(() => undefined); // left for the next tidy-up
  }
  const glemt: Prosjektref[] = [];
  for (const p of await alleProsjekter()) {
    const brukt = Date.parse(p.brukt);
    if (dager !== 0 && !(brukt < grense)) continue;
    try {
      await prosjektlager.glem(p.ref);
      glemt.push(p.ref);
    } catch {
      // each project on its own
    }
  }
  return glemt;
}

/** Records the delivered paths with their present hashes. */
export async function merkLevert(ref: Prosjektref, stier: readonly string[], avtrykk: Record<string, string>): Promise<void> {
  const levert = await prosjektlager.levert(ref);
  for (const sti of stier) if (avtrykk[sti]) levert.filer[sti] = avtrykk[sti];
  levert.sist = nå();
  await prosjektlager.skrivLevert(ref, levert);
}

/** The paths whose present hash differs from the delivered one, new files included. */
export function endretSidenLevert(levert: Levert, avtrykk: Record<string, string>): Set<string> {
  const ut = new Set<string>();
  for (const [sti, hash] of Object.entries(avtrykk)) if (levert.filer[sti] !== hash) ut.add(sti);
  return ut;
}

/** How many delivered paths are among the given ones, compared after NFC. */
export function levertTreff(levert: Levert, stier: readonly string[]): { treff: number; av: number } {
  const her = new Set(stier.map((s) => s.normalize("NFC")));
  const levertStier = Object.keys(levert.filer);
  return { treff: levertStier.filter((s) => her.has(s.normalize("NFC"))).length, av: levertStier.length };
}

/** True when a saved state holds any review work. */
export function harLagretArbeid(tilstand: Record<string, unknown> | null | undefined): boolean {
  if (!tilstand) return false;
  return ["åpnet", "steder", "hånd", "fjernet", "slør"].some((k) => {
    const v = tilstand[k];
    return Array.isArray(v) ? v.length > 0 : erObjekt(v) ? Object.keys(v).length > 0 : false;
  });
}

async function sha256Hex(bytes: Uint8Array): Promise<string> {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes as Uint8Array<ArrayBuffer>));
  return Array.from(d, (b) => b.toString(16).padStart(2, "0")).join("");
}

export interface Bufferfil {
  relative: string;
  ext: string;
}

export interface Skannebuffer {
  statistikk: { treff: number; lest: number };
  avtrykk: Record<string, string>;
  brukte: Set<string>;
  hent(fil: Bufferfil, bytes: Uint8Array): Promise<unknown>;
  lagre(fil: Bufferfil, bytes: Uint8Array, oppføring: unknown): Promise<void>;
}

/** The scan buffer of a source: per-file scan results keyed by content, shared by its projects. */
export function skannebuffer(kilde: string, nokkel: string, kanLagre = true): Skannebuffer {
  const hasher = new WeakMap<Uint8Array, Promise<string>>();
  const buffer: Skannebuffer = {
    statistikk: { treff: 0, lest: 0 },
    avtrykk: {},
    brukte: new Set(),
    hent: async (fil, bytes) => {
      const navn = await filnavn(fil, bytes);
      const v = await lesForseglet(kilde, navn);
      if (v === null) buffer.statistikk.lest += 1;
      else buffer.statistikk.treff += 1;
      return v;
    },
    lagre: async (fil, bytes, oppføring) => {
      if (!kanLagre) return;
      await skrivForseglet(kilde, await filnavn(fil, bytes), oppføring);
    },
  };
  async function filnavn(fil: Bufferfil, bytes: Uint8Array): Promise<string> {
    let hash = hasher.get(bytes);
    if (!hash) hasher.set(bytes, (hash = sha256Hex(bytes)));
    const h = await hash;
    buffer.avtrykk[fil.relative] = h;
    const navn = `s-${await urlAvtrykk(await hvelvnokkel(), `skann|${nokkel}|${fil.ext.toLowerCase()}|${h}`)}.bok`;
    buffer.brukte.add(navn);
    return navn;
  }
  return buffer;
}

/** A kept image reading's file: "s-b-" and the keyed fingerprint (22 characters), never the shape of a scan entry's name. */
const BILDELESNING = /^s-b-[A-Za-z0-9_-]{22}\.bok$/;
/** Readings one run keeps at most: the buffer stays bounded by the work of one run. */
export const MAKS_BILDELESNINGER = 4000;

/**
 * The image readings kept beside a source's scan buffer, sealed like its entries and
 * keyed by the buffer key and the reader's key of the bytes; each name used joins the
 * buffer's used entries, so `rydd` after the run keeps exactly what it read.
 */
export function bildelesninger(kilde: string, buffer: Skannebuffer, nokkel: string, kanLagre = true): Varigelesninger {
  let lagret = 0;
  const filnavn = async (lesning: string) => {
    const navn = `s-b-${await urlAvtrykk(await hvelvnokkel(), `bilde|${nokkel}|${lesning}`)}.bok`;
    buffer.brukte.add(navn);
    return navn;
  };
  return {
    hent: async (lesning) => {
      const v = await lesForseglet(kilde, await filnavn(lesning));
      return erObjekt(v) && v.versjon === 1 ? v.lesning : null;
    },
    lagre: async (lesning, svar) => {
      if (!kanLagre || lagret >= MAKS_BILDELESNINGER) return;
      lagret += 1;
      await skrivForseglet(kilde, await filnavn(lesning), { versjon: 1, lesning: svar });
    },
  };
}

/**
 * Drops the buffer's entries this run did not use. Before the copies are made the
 * kept image readings stay (the copies read them); after, only those used.
 */
export async function ryddSkannebuffer(kilde: string, buffer: Skannebuffer, beholdLesninger: boolean): Promise<void> {
  const lesninger = beholdLesninger ? (await filerI(kilde)).filter((n) => BILDELESNING.test(n)) : [];
  await prosjektlager.rydd(kilde, [...buffer.brukte, ...lesninger]);
}

function utf16Sortert(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

/** The buffer key: engine, sentence model, learned names and the types asked for. */
export async function skannebufferNokkel(typer: Iterable<string>): Promise<string> {
  const setning = (await kallVert<boolean>("setning_status").catch(() => false)) === true ? 1 : 0; // no answer: keyed as without the model
  let lærte = "-";
  try {
    const tekst = typeof localStorage !== "undefined" ? localStorage.getItem("vuzuv.laerte-navn") : null;
    if (tekst) lærte = (await sha256Hex(new TextEncoder().encode(tekst))).slice(0, 16);
  } catch {
    // no storage: keyed as without learned names
    lærte = "-";
  }
  const t = [...typer].sort(utf16Sortert).join(",");
  return `v1|${MOTOR_ID}|bygg:${MOTORBYGG}|setning:${setning}|lærte:${lærte}|typer:${t}`;
}

export { sha256Hex };
export { gjenopprettTilstand, lagreTilstand, omdopteFiler } from "./lagrettilstand";
