// The scan engine: reads every file of a source one after another, detects
// personal data (very long texts in a background worker), applies the
// «Skjules alltid» list, takes unchanged files from the scan buffer, and ends
// with a pass over the whole folder. The window and the command line share it.
import { kontorEllerPerson } from "../revisjon/kontor";
import { finnFunn, heleMappenFunn, type Bildefakta, type Blokk, type Rad } from "../detect/finnfunn";
import type { Funn, Funntypeid } from "../detect/funn";
import { iGruppene } from "../detect/grupper";
import { stiFunn } from "../detect/stier";
import type { LesetraadOppdrag } from "../detect/lesetraad.worker";
import { bindLaerteNavn, laerteNavn } from "../detect/leksikon";
import {
  BILDEENDELSER,
  bildestatus,
  forStorTekst,
  hentTekst,
  officeArt,
  lesefeilTekst,
  type Dokumentoppforing,
  type Tekstuttrekk,
} from "../documents/tekstuttrekk";
import { slaSammenSporet, type Sporetfil } from "../detect/modellfunn";
import { setningsdeler } from "../revisjon/setninger/kandidater";
import { privateSetninger, privateSetningerMedModell } from "../revisjon/setninger/privat";
import { kallVert, lesFil, vert } from "../vert/vert";
import { medBildelesemaate, type Bildelesemaate } from "../documents/bildeleser";
import type { Skannebuffer } from "./prosjektlager";
import type { Vedleggsplass } from "./kopimaker";
import { sjekksumFor } from "./kildelesing";
import { lesesIBlokker } from "../documents/tekstblokker";
import { skannStortekst } from "./stortekst";
import { brukbarBildelesning, kopiHindring } from "./kopihindring";
import { brukEgneMerkinger, skjulesAlltidForSkann, type EgenMerking } from "./skjulesalltid";
import { erFiltype } from "../grunn/filtyper";

export const LESETRAAD_GRENSE = 200_000;
export const INGEN_DOKUMENTER = "Fant ingen dokumenter vi kan lese.";

export type Steg = "venter" | "leser" | "regler" | "ferdig" | "hoppet" | "feilet";

export interface Filrad {
  relative: string;
  steg: Steg;
  treff?: number;
  ms?: number;
  fraBuffer?: boolean;
  grunn?: string;
  merknad?: string;
  feil?: string;
}

/** A read file's status: skipped exactly when the copy writer will not copy it. */
function lestSteg(post: Filpost): Pick<Filrad, "steg" | "grunn"> {
  return kopiHindring(post, brukbarBildelesning(post.bildesider?.[0]?.analyse))
    ? { steg: "hoppet", grunn: bildestatus(post.ext, post.warning, false) }
    : { steg: "ferdig" };
}

/** One file read (or taken from the buffer): the listing entry plus its text and notes. */
export type Filpost = Dokumentoppforing & Tekstuttrekk & { id: string; size: number; sjekksum: string; vedlegg?: Vedleggsplass };

export interface Skanneresultat {
  kilde: string;
  som: "mappe" | "dokument";
  typer: Set<Funntypeid>;
  mottaker: string;
  filer: Filpost[];
  funn: Funn[];
  rader: Filrad[];
  stier: string[];
  bildeanalyser: Record<string, { ansikter?: unknown[]; slør?: unknown[]; blokk?: unknown[] }>;
  skannede: Record<string, unknown>;
  tiffsider: Record<string, unknown>;
  medieanalyser: Record<string, unknown>;
  medieFeil: Record<string, string>;
  lesefeil: Record<string, string>;
  bildeleserFeil: string[];
  ocrSprak: string[];
  ruteminne: Record<string, unknown>;
  rorTreff: unknown;
  leser: { lest: number; privat: number; medModell: number };
  setningsmodell: boolean;
  kildenavn?: string;
}

export interface Skannekilde {
  sti: string;
  som: "mappe" | "dokument";
  filer?: Dokumentoppforing[];
}

export interface Skannevalg {
  typer: Set<Funntypeid>;
  mottaker?: string;
  buffer?: Skannebuffer;
  /** How a file's bytes are read; the review screen reads through its cache. */
  les?: (oppføring: Dokumentoppforing) => Promise<Uint8Array>;
  /** How pictures are read, when not the usual way (limit, counter, boxed-field memory). */
  bildelesing?: Bildelesemaate;
  /** The older screen shares nothing with the app, the «Skjules alltid» list neither. */
  utenSkjulesAlltid?: boolean;
  /** A further finder after the rules, before the private sentences: it gets the rules' findings and gives the file's. */
  etterRegler?: (fil: Filpost, funn: Funn[]) => Promise<Funn[]>;
  /** One file read at a time, none ahead of its turn: a caller that reads pictures its own way tells a failure by the file read now. */
  enOmGangen?: boolean;
}

export interface Skannekroker {
  fase?(tekst: string): void;
  fil?(indeks: number, antall: number, rad: Filrad): void;
  filLeses?(indeks: number): void;
  filFerdig?(indeks: number, fil: Filpost, funn: Funn[], medier: { sider?: unknown; bilde?: unknown; medier?: unknown }, fraBuffer: boolean): void;
  /** Every file is read; the pass over the whole folder follows once this has answered. */
  filerLest?(): void | Promise<void>;
}

// --- Worker hand-off ------------------------------------------------------------------------

type Ventende = { løs: (f: Funn[]) => void; avvis: (e: unknown) => void };
let arbeider: Worker | null | undefined;
let nr = 0;
const ventende = new Map<number, Ventende>();

/** The worker is gone for this page: every pending request fails and is detected on the page. */
function mistLesetraad(w: Worker): void {
  w.terminate();
  arbeider = null;
  for (const v of ventende.values()) v.avvis(new Error("tråden"));
  ventende.clear();
}

/** The detection worker, made once per page; none for good when workers are missing or fail. */
export function startLesetraad(): Worker | null {
  if (arbeider !== undefined) return arbeider;
  try {
    if (typeof Worker === "undefined") return (arbeider = null);
    const w = new Worker(new URL("../detect/lesetraad.worker.ts", import.meta.url), { type: "module" });
    w.onmessage = (e: MessageEvent<LesetraadSvar>) => {
      const v = ventende.get(e.data?.nr);
      if (!v) return;
      ventende.delete(e.data.nr);
      if (e.data.feil !== undefined) v.avvis(new Error(e.data.feil));
      else v.løs(e.data.funn ?? []);
    };
    w.onerror = () => mistLesetraad(w);
    // A reply the page cannot read names no request, so it fails them all.
    w.onmessageerror = () => mistLesetraad(w);
    arbeider = w;
  } catch {
    // no workers here: detection runs on the page
    arbeider = null;
  }
  return arbeider;
}

type LesetraadSvar = { nr: number; funn?: Funn[]; feil?: string };

/** Detection of one text: in the worker when it is very long, else (and on any failure) on the page. */
export async function finnFunnITrad(
  tekst: string, fileId: string, blocks?: Blokk[], rader?: Rad[], bilde?: Bildefakta,
): Promise<Funn[]> {
  const påSiden = () => finnFunn(tekst, fileId, blocks, rader, bilde);
  if (tekst.length < LESETRAAD_GRENSE) return påSiden();
  const w = startLesetraad();
  if (!w) return påSiden();
  nr += 1;
  const dette = nr;
  try {
    return await new Promise<Funn[]>((løs, avvis) => {
      ventende.set(dette, { løs, avvis });
      const oppdrag: LesetraadOppdrag = { nr: dette, text: tekst, fileId, blocks, rader, bilde, lærte: laerteNavn() };
      try {
        w.postMessage(oppdrag);
      } catch (feil) {
        // Something in the request could not be cloned: this request fails, the worker stays.
        ventende.delete(dette);
        avvis(feil);
      }
    });
  } catch {
    // the worker could not be reached: detection runs on the page
    return påSiden();
  }
}

/** For tests: put in a worker (or null for none) and forget the pending requests. */
export function _settLesetraad(w: Worker | null | undefined): void {
  arbeider = w;
  ventende.clear();
}

// --- Image reading --------------------------------------------------------------------------

/** The image client: until image reading lands on this platform it answers that it cannot read. */
export const bildeleser = { stottet: false };

/** The readings of the pictures inside Office files, by "<path>::<part>", and the failures, by file. */
type Medielesninger = Pick<Skanneresultat, "medieanalyser" | "medieFeil">;

/**
 * What the review's view of a file needs of its readings: the picture inside an image file and
 * the page readings of a scanned PDF (their words under the findings, their faces to let stand),
 * and the pictures inside an Office file.
 */
function lesningerFor(i: Skanneresultat, post: Filpost): { sider?: Record<number, unknown>; bilde?: unknown; medier?: Record<string, unknown> } {
  const ut: { sider?: Record<number, unknown>; bilde?: unknown; medier?: Record<string, unknown> } = bilderI(i, post.path);
  const sider = post.bildesider ?? [];
  if (erFiltype(post.ext.toLowerCase(), "pdf")) {
    const perSide = Object.fromEntries(sider.filter((b) => b.side !== undefined).map((b) => [b.side!, b.analyse]));
    if (Object.keys(perSide).length) ut.sider = perSide;
  } else if (BILDEENDELSER.has(post.ext.toLowerCase()) && sider[0]) ut.bilde = sider[0].analyse;
  return ut;
}

function bilderI(i: Skanneresultat, sti: string): { medier?: Record<string, unknown> } {
  const forran = `${sti}::`;
  const medier = Object.fromEntries(Object.entries(i.medieanalyser).filter(([k]) => k.startsWith(forran)).map(([k, a]) => [k.slice(forran.length), a]));
  return Object.keys(medier).length ? { medier } : {};
}

/**
 * The images inside an Office file are read like image files: each analysis is kept under
 * "<path>::<part>" for the copy, and its text follows the document's text, so that a value
 * that stands only in a picture is found and covered.
 */
async function lesKontorbilder(i: Medielesninger, oppføring: Dokumentoppforing, bytes: Uint8Array, uttrekk: Tekstuttrekk): Promise<void> {
  try {
    // Loaded here: the workbook reader behind `mediefiler` is heavy, and most scans start without Office files.
    const [{ bildetekst, forstorForLesing, lesBilde }, { mediefiler }, { apnePakke }] = await Promise.all([
      import("../documents/bildeleser"),
      import("../documents/kontorskriving"),
      import("../documents/utpakking"),
    ]);
    const pakke = await apnePakke(bytes);
    for (const del of await mediefiler(pakke)) {
      if (!del.format) continue;
      let lesning: Awaited<ReturnType<typeof lesBilde>>;
      try {
        lesning = await lesBilde(await forstorForLesing(await pakke.bytes(del.navn)));
      } catch (e) {
        // One picture that cannot be read does not keep the others unread.
        console.warn("Klarte ikke å lese bildene i dokumentet:", e);
        i.medieFeil[oppføring.relative] = (e as Error).message;
        continue;
      }
      if (!lesning.analyse.stottet) return;
      i.medieanalyser[`${oppføring.path}::${del.navn}`] = lesning.analyse;
      const { text, blocks } = bildetekst(lesning.analyse);
      if (!text) continue;
      const start = uttrekk.text ? uttrekk.text.length + 2 : 0;
      uttrekk.text = uttrekk.text ? `${uttrekk.text}\n\n${text}` : text;
      if (uttrekk.blocks) uttrekk.blocks.push(...blocks.map((b) => ({ ...b, start: b.start + start, end: b.end + start })));
      uttrekk.maskinlestFra ??= start;
    }
  } catch (e) {
    console.warn("Klarte ikke å lese bildene i dokumentet:", e);
    i.medieFeil[oppføring.relative] = (e as Error).message;
  }
}

// --- The scan -------------------------------------------------------------------------------

/** Detection over one read file: the rules, the further finder, the private sentences; what the sentence reader counted. */
async function detekter(i: Skanneresultat, post: Filpost, valg: Skannevalg): Promise<{ funn: Funn[]; lest?: Skanneresultat["leser"] }> {
  const bilde: Bildefakta = {
    maskinlest: post.maskinlestFra !== undefined || BILDEENDELSER.has(post.ext),
    ansikter: 0,
    foto: post.ext === "jpg" || post.ext === "jpeg",
  } as Bildefakta;
  let funn = await finnFunnITrad(post.text, post.id, post.blocks as Blokk[] | undefined, post.rader as Rad[] | undefined, bilde);
  if (valg.etterRegler) funn = await valg.etterRegler(post, funn);
  if (!valg.typer.has("merknad") || !post.text) return { funn };
  const deler = setningsdeler({ ext: post.ext, rader: post.rader });
  const r = i.setningsmodell
    ? await privateSetningerMedModell(funn, post.text, post.id, deler, vert.setningPoeng)
    : privateSetninger(funn, post.text, post.id, deler);
  const lest = { lest: r.lest, privat: r.privat, medModell: r.medModell };
  leggTilLest(i.leser, lest);
  return { funn: r.funn, lest };
}

/**
 * The attachments a mail's copy cleans with their own kind's maker are read and
 * searched like files of their own, each under its own id after the mail's, so
 * their values are in the folder's search list and the review. One that cannot
 * be read stays out of the mail's copy with the reader's note.
 */
async function lesVedleggene(i: Skanneresultat, epost: Filpost, bytes: Uint8Array, valg: Skannevalg): Promise<void> {
  const kildeendelse = epost.ext.toLowerCase();
  if (!erFiltype(kildeendelse, "epost")) return;
  const { epostvedlegg } = await import("../documents/epostleser");
  let vedlegg: ReturnType<typeof epostvedlegg>;
  try {
    vedlegg = epostvedlegg(bytes, kildeendelse);
  } catch (e) {
    // The mail itself was read: its attachments stay out of the copy with the reader's notes.
    console.warn("skann: vedleggene i", epost.relative, e);
    return;
  }
  for (const v of vedlegg) {
    const oppføring: Dokumentoppforing = {
      path: epost.path, name: v.navn, ext: /\.([^./\\]+)$/.exec(v.navn)?.[1] ?? "", size: v.bytes.length, relative: `${epost.relative}/${v.navn}`,
    };
    try {
      const post: Filpost = {
        ...oppføring, id: `${epost.id}-v${v.nr}`, ...(await hentTekst(oppføring, v.bytes)), sjekksum: await sjekksumFor(v.bytes),
        vedlegg: { epost: epost.id, nr: v.nr, type: v.type, kildeendelse, kildesum: epost.sjekksum },
      };
      const { funn } = await detekter(i, post, valg);
      i.filer.push(post);
      i.funn.push(...funn);
    } catch (e) {
      // The mail is still cleaned: the attachment stays out of its copy with the reader's note, and the mail's note says why.
      const grunn = `vedlegget «${v.navn}» er tatt ut av kopien: ${lesefeilTekst(v.bytes, oppføring.ext, e)}`;
      epost.notat = epost.notat ? `${epost.notat} ${grunn}` : grunn;
      console.warn("skann:", oppføring.relative, e);
    }
  }
}

function avbrutt(signal: AbortSignal | undefined): void {
  if (!signal?.aborted) return;
  throw signal.reason ?? new DOMException("Skanningen ble avbrutt.", "AbortError");
}

function erAvbrudd(e: unknown, signal: AbortSignal | undefined): boolean {
  return !!signal?.aborted && (e === signal.reason || (e as Error)?.name === "AbortError");
}

function sisteDel(sti: string): string {
  return sti.replace(/[/\\]+$/, "").split(/[/\\]/).pop() ?? "";
}

type Bufferoppføring = {
  fil: Omit<Filpost, "id" | "path" | "name" | "ext" | "relative" | "sjekksum">;
  funn: Funn[];
  medieFeil?: string;
  /** The readings of the images inside an Office file, by part name: a file from the buffer shows its faces too. */
  medier?: Record<string, unknown>;
  rad: Pick<Filrad, "steg" | "grunn" | "merknad">;
  /** What the sentence reader counted in this file, added again when the file comes from the buffer. */
  leser?: Skanneresultat["leser"];
};

function fraBufferet(v: unknown): Bufferoppføring | null {
  const o = v as Bufferoppføring | null;
  if (!o || typeof o !== "object" || !o.fil || typeof o.fil.text !== "string" || !Array.isArray(o.funn) || !o.rad) return null;
  return o;
}

function leggTilLest(til: Skanneresultat["leser"], fra: Skanneresultat["leser"]): void {
  til.lest += fra.lest;
  til.privat += fra.privat;
  til.medModell += fra.medModell;
}

function tilFunn(f: Funn, fileId: string, id: string): Funn {
  return { ...f, id, fileId };
}

/** A file taken from the scan buffer, as if it had been read. */
function brukBufferet(
  i: Skanneresultat, n: number, oppføring: Dokumentoppforing, lagret: Bufferoppføring, sjekksum: string, start: number,
): { post: Filpost; funn: Funn[] } {
  const fileId = `doc-${n}`;
  const post: Filpost = { ...lagret.fil, id: fileId, path: oppføring.path, name: oppføring.name, ext: oppføring.ext, relative: oppføring.relative, sjekksum } as Filpost;
  const funn = lagret.funn.map((f, k) => tilFunn(f, fileId, `b${n}-${k + 1}`));
  if (lagret.medieFeil) i.medieFeil[oppføring.relative] = lagret.medieFeil;
  if (lagret.leser) leggTilLest(i.leser, lagret.leser);
  for (const [del, analyse] of Object.entries(lagret.medier ?? {})) i.medieanalyser[`${oppføring.path}::${del}`] = analyse;
  i.filer.push(post);
  i.funn.push(...funn);
  i.rader[n] = { relative: oppføring.relative, ...lagret.rad, ...lestSteg(post), treff: funn.length, ms: Math.round(performance.now() - start), fraBuffer: true };
  return { post, funn };
}

/**
 * A text too large to hold, read and detected block by block (kjoring/stortekst.ts): each block gets the
 * passes a whole text gets, the private sentences and the «Skjules alltid» list included; the text is not kept.
 */
async function lesStortekst(
  i: Skanneresultat, n: number, oppføring: Dokumentoppforing, valg: Skannevalg, egne: EgenMerking[], kildeId: string, start: number,
): Promise<{ post: Filpost; funn: Funn[] }> {
  const fileId = `doc-${n}`;
  const bilde = { maskinlest: false, ansikter: 0, foto: false } as Bildefakta;
  const { strøm, funn } = await skannStortekst(oppføring, async (tekst, rader) => {
    let funn = await finnFunnITrad(tekst, fileId, undefined, rader as Rad[] | undefined, bilde);
    if (valg.typer.has("merknad")) {
      const r = privateSetninger(funn, tekst, fileId, setningsdeler({ ext: oppføring.ext, rader }));
      funn = r.funn;
      leggTilLest(i.leser, { lest: r.lest, privat: r.privat, medModell: r.medModell });
    }
    return brukEgneMerkinger(funn, egne, tekst, fileId, "liste", kildeId);
  });
  const post: Filpost = { ...oppføring, id: fileId, text: "", strøm, sjekksum: strøm.sjekksum, ...(strøm.bom ? { utf8Merke: true } : {}) };
  i.filer.push(post);
  for (const f of funn) i.funn.push(f); // too many for a spread
  i.rader[n] = { relative: oppføring.relative, ...lestSteg(post), treff: funn.length, ms: Math.round(performance.now() - start) };
  return { post, funn: funn.map((f) => ({ ...f, accepted: f.source === "liste" || iGruppene(f, valg.typer) })) };
}

function tomtSkanneresultat(kilde: Skannekilde, valg: Skannevalg): Skanneresultat {
  return {
    kilde: kilde.sti,
    som: kilde.som,
    typer: valg.typer,
    mottaker: valg.mottaker ?? "",
    filer: [],
    funn: [],
    rader: [],
    stier: [],
    bildeanalyser: {},
    skannede: {},
    tiffsider: {},
    medieanalyser: {},
    medieFeil: {},
    lesefeil: {},
    bildeleserFeil: [],
    ocrSprak: [],
    ruteminne: {},
    rorTreff: null,
    leser: { lest: 0, privat: 0, medModell: 0 },
    setningsmodell: false,
  };
}

/**
 * The steps over the whole folder once every file is read: own markings per file, the tracked
 * changes merged, the names of the folder and its files (the skipped ones too), what one
 * finding in one file says about the others.
 */
async function sePaHeleMappen(
  i: Skanneresultat, filer: Dokumentoppforing[], egne: EgenMerking[], kilde: Skannekilde, valg: Skannevalg,
): Promise<void> {
  const perFil = new Map<string, Funn[]>();
  const løse: Funn[] = [];
  const filIder = new Set(i.filer.map((f) => f.id));
  for (const f of i.funn) {
    if (!filIder.has(f.fileId)) {
      løse.push(f);
      continue;
    }
    let l = perFil.get(f.fileId);
    if (!l) perFil.set(f.fileId, (l = []));
    l.push(f);
  }
  let funn: Funn[] = [...løse];
  // A text read in blocks may give more findings than a spread takes.
  for (const fil of i.filer) for (const f of brukEgneMerkinger(perFil.get(fil.id) ?? [], egne, fil.text, fil.id, "liste", kilde.sti)) funn.push(f);
  funn = slaSammenSporet(funn, i.filer as Sporetfil[]);

  const navn = sisteDel(kilde.sti);
  if (navn) {
    i.kildenavn = `${navn}/`;
    i.stier.push(i.kildenavn);
  }
  for (const f of filer) i.stier.push(f.relative);
  for (const f of i.filer) if (f.vedlegg) i.stier.push(f.relative);
  if (kilde.som === "mappe") {
    try {
      const ukjente = await kallVert<string[]>("list_ukjente", { root: kilde.sti });
      for (const u of ukjente) i.stier.push(u.replace(/ \([^()]*\)$/, ""));
    } catch {
      // the names of skipped files only help name detection
    }
  }
  // The names of the folder and its files hold personal data too.
  funn = [...funn, ...stiFunn(i.stier)];
  funn = [...funn, ...heleMappenFunn(i.filer, funn, i.stier)];
  const bildesider = new Map(i.filer.flatMap((f) => (f.bildesider?.length ? [[f.id, f.bildesider] as const] : [])));
  funn = kontorEllerPerson(funn, new Map(i.filer.map((f) => [f.id, f.text])), bildesider);
  i.funn = funn.map((f) => ({ ...f, accepted: f.source === "liste" || (iGruppene(f, valg.typer) && !f.egenVirksomhet) }));
}

/** A file read up to its detection: its bytes, and its buffer entry or its text with its pictures' readings. */
type Forberedelse =
  | { bytes: Uint8Array; sjekksum: string; lagret: Bufferoppføring | null; uttrekk?: Tekstuttrekk; medier: Medielesninger }
  | { bytes: Uint8Array | null; feil: unknown };

async function forbered(oppføring: Dokumentoppforing, valg: Skannevalg): Promise<Forberedelse> {
  let bytes: Uint8Array | null = null;
  try {
    bytes = valg.les ? await valg.les(oppføring) : await lesFil(oppføring.path);
    const sjekksum = await sjekksumFor(bytes);
    const medier: Medielesninger = { medieanalyser: {}, medieFeil: {} };
    // An unreadable buffer entry: the file is read again.
    const lagret = valg.buffer ? fraBufferet(await valg.buffer.hent(oppføring, bytes).catch(() => null)) : null;
    if (lagret) return { bytes, sjekksum, lagret, medier };
    const uttrekk = await hentTekst(oppføring, bytes);
    if (officeArt(oppføring.ext.toLowerCase()) && !uttrekk.warning) await lesKontorbilder(medier, oppføring, bytes, uttrekk);
    return { bytes, sjekksum, lagret: null, uttrekk, medier };
  } catch (feil) {
    // Told at the file's turn, as if it had been read then.
    return { bytes, feil };
  }
}

// Files read ahead of the one being detected, so the host reads their pictures while the page
// detects: at most this many held, this many still being read, and this many bytes held.
const FORAN = 16;
const UNDERVEIS = 2;
const FORAN_BYTES = 64 * 2 ** 20;

/**
 * The files' readings in their order, each begun up to `FORAN` files before its turn. Files `lesesNaar`
 * keeps for their turn (a text read in blocks, one too large) are not begun here.
 */
function forutLesing(
  filer: readonly Dokumentoppforing[], valg: Skannevalg, lesesNaar: (f: Dokumentoppforing) => boolean, signal?: AbortSignal,
) {
  const begynt = new Map<number, Promise<Forberedelse>>();
  let neste = 0;
  let underveis = 0;
  let bytes = 0;
  const begynn = (n: number): Promise<Forberedelse> => {
    underveis++;
    return forbered(filer[n], valg).finally(() => {
      underveis--;
      fyll();
    });
  };
  const fyll = () => {
    while (!signal?.aborted && neste < filer.length && underveis < UNDERVEIS && begynt.size < FORAN) {
      const f = filer[neste];
      if (lesesNaar(f)) {
        neste++;
        continue;
      }
      if (begynt.size > 0 && bytes + f.size > FORAN_BYTES) return;
      bytes += f.size;
      begynt.set(neste, begynn(neste));
      neste++;
    }
  };
  return (n: number): Promise<Forberedelse> => {
    const lest = begynt.get(n);
    if (lest) {
      begynt.delete(n);
      bytes -= filer[n].size;
    }
    neste = Math.max(neste, n + 1);
    const svar = lest ?? begynn(n);
    fyll();
    return svar;
  };
}

/** Reads every file of the source and returns texts and findings; see the module comment. */
export async function skannKilde(
  kilde: Skannekilde,
  valg: Skannevalg,
  kroker: Skannekroker = {},
  signal?: AbortSignal,
): Promise<Skanneresultat> {
  if (valg.bildelesing) {
    const { bildelesing, ...resten } = valg;
    return medBildelesemaate(bildelesing, () => skannKilde(kilde, { ...resten, enOmGangen: true }, kroker, signal));
  }
  bindLaerteNavn();
  const i = tomtSkanneresultat(kilde, valg);
  kroker.fase?.("Leser filene");
  i.setningsmodell = (await kallVert<boolean>("setning_status").catch(() => false)) === true; // no answer: no sentence model
  const egne: EgenMerking[] = valg.utenSkjulesAlltid ? [] : await skjulesAlltidForSkann();

  const filer = kilde.filer ?? (await kallVert<Dokumentoppforing[]>("list_documents", { root: kilde.sti }));
  if (filer.length === 0) throw new Error(INGEN_DOKUMENTER);
  i.rader = filer.map((f) => ({ relative: f.relative, steg: "venter" }));
  const meld = (n: number) => kroker.fil?.(n, filer.length, i.rader[n]);
  const lesesNaar = (f: Dokumentoppforing) => (!valg.les && lesesIBlokker(f.ext, f.size)) || !!forStorTekst(f.ext, f.size);
  const lesFør = valg.enOmGangen ? null : forutLesing(filer, valg, lesesNaar, signal);

  for (let n = 0; n < filer.length; n++) {
    avbrutt(signal);
    const oppføring = filer[n];
    const fileId = `doc-${n}`;
    const start = performance.now();
    i.rader[n] = { relative: oppføring.relative, steg: "leser" };
    meld(n);
    let bytes: Uint8Array | null = null;
    try {
      // The review screen shows a text whole: only the window-less run reads one too large to hold.
      if (!valg.les && lesesIBlokker(oppføring.ext, oppføring.size)) {
        const { post, funn } = await lesStortekst(i, n, oppføring, valg, egne, kilde.sti, start);
        meld(n);
        kroker.filFerdig?.(n, post, funn, {}, false);
        continue;
      }
      const stor = forStorTekst(oppføring.ext, oppføring.size);
      if (stor) throw stor;
      const forberedt = await (lesFør ? lesFør(n) : forbered(oppføring, valg));
      bytes = forberedt.bytes;
      if ("feil" in forberedt) throw forberedt.feil;
      const { sjekksum, lagret, medier } = forberedt;
      const filbytes = forberedt.bytes;
      Object.assign(i.medieanalyser, medier.medieanalyser);
      Object.assign(i.medieFeil, medier.medieFeil);

      if (lagret) {
        const { post, funn } = brukBufferet(i, n, oppføring, lagret, sjekksum, start);
        meld(n);
        kroker.filFerdig?.(n, post, funn, lesningerFor(i, post), true);
        await lesVedleggene(i, post, filbytes, valg);
        continue;
      }

      kroker.filLeses?.(n);
      const uttrekk = forberedt.uttrekk!;
      const post: Filpost = { ...oppføring, id: fileId, size: filbytes.length, ...uttrekk, sjekksum };
      i.filer.push(post);
      i.rader[n] = { relative: oppføring.relative, steg: "regler" };
      meld(n);

      const funnet = await detekter(i, post, valg);
      let funn = funnet.funn;
      const lest = funnet.lest;

      const ms = Math.round(performance.now() - start);
      const rad: Filrad = { relative: oppføring.relative, ...lestSteg(post) };
      if (rad.steg === "ferdig" && i.medieFeil[oppføring.relative])
        rad.merknad = erFiltype(post.ext, "pdf") ? "sidebildene er ikke lest" : "bildene i filen er ikke lest";
      i.rader[n] = { ...rad, treff: funn.length, ms };
      meld(n);
      i.funn.push(...funn);

      if (valg.buffer && !i.medieFeil[oppføring.relative]) {
        const { id: _id, path: _p, name: _n, ext: _e, relative: _r, sjekksum: _s, ...lagres } = post;
        const lagring: Bufferoppføring = {
          fil: lagres, funn, ...bilderI(i, oppføring.path), rad: { steg: rad.steg, grunn: rad.grunn, merknad: rad.merknad }, ...(lest ? { leser: lest } : {}),
        };
        await valg.buffer.lagre(oppføring, filbytes, lagring).catch((e) => console.warn("skannebuffer:", e));
      }
      funn = brukEgneMerkinger(funn, egne, post.text, fileId, "liste", kilde.sti).map((f) => ({
        ...f,
        accepted: f.source === "liste" || iGruppene(f, valg.typer),
      }));
      kroker.filFerdig?.(n, post, funn, lesningerFor(i, post), false);
      await lesVedleggene(i, post, filbytes, valg);
    } catch (e) {
      if (erAvbrudd(e, signal)) throw e;
      const grunn = lesefeilTekst(bytes, oppføring.ext, e);
      i.lesefeil[oppføring.relative] = grunn;
      i.rader[n] = { relative: oppføring.relative, steg: "feilet", feil: grunn, ms: Math.round(performance.now() - start) };
      console.warn("skann:", oppføring.relative, e);
      meld(n);
    }
  }

  await kroker.filerLest?.();
  avbrutt(signal);
  kroker.fase?.("Ser over hele mappen");
  await sePaHeleMappen(i, filer, egne, kilde, valg);
  return i;
}

