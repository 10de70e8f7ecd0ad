// Reading pictures: every image the front end meets goes to the host's
// `analyser_bilde` (prepared on white, small ones doubled), under a time limit
// with one retry; the boxed digit fields are read, two kinds of digit
// misreadings repaired, and the answer becomes text with blocks and rows.
// Boxes of an analysis are fractions of the image with the origin at the
// bottom-left corner; `ordbokser` turns a text span into pixel boxes.
import { erKontonr, sjekkFodselsnummer } from "../detect/sjekker";
import { bildeformat } from "./bildevask";
import { lagFlate } from "./flate";
import { lesRutefelt, type Ruteminne, type UlestFelt } from "./rutefelt";
import { tilBase64 } from "../grunn/tekstkoding";
import type { Spenn, Tabellrad, Tekstblokk } from "./tekstuttrekk";

export interface Boks {
  x: number;
  y: number;
  bredde: number;
  hoyde: number;
}

export interface Ordspenn {
  start: number;
  end: number;
  boks: Boks;
}

export interface Tekstlinje {
  tekst: string;
  boks: Boks;
  tillit: number;
  ord?: Ordspenn[];
  vinkel?: number;
  /** "rutefelt": read from boxed fields; "sifre": joined from digit groups. */
  kilde?: "rutefelt" | "sifre";
}

export interface Bildeanalyse {
  tekst: Tekstlinje[];
  ansikter: Boks[];
  stottet: boolean;
  sprak: string | null;
  /** Frames every copy blacks out (unread identity-number fields). */
  tvang?: Boks[];
}

/** RGBA pixels, origin top-left. */
export interface Rgba {
  bredde: number;
  høyde: number;
  data: Uint8Array | Uint8ClampedArray;
}

/** A failure of the image reader itself, as opposed to an image that cannot be opened. */
export class Bildeleserfeil extends Error {
  constructor(melding: string) {
    super(melding);
    this.name = "Bildeleserfeil";
  }
}

export const BILDELESER_FRIST = 90_000;

/** Readings sent at once: the host reads them side by side, as many at a time as it has cores. */
export const SAMTIDIGE_LESNINGER = Math.min(8, Math.max(1, globalThis.navigator?.hardwareConcurrency ?? 2));
const PAUSE_MS = 2_000;
const GRENSE = 3;

/** Consecutive failed readings, shared by every reading of the page. */
export const bildeleserTeller = { feilPåRad: 0 };

// --- The codec ------------------------------------------------------------------------------

export interface Bildekodek {
  dekod(bytes: Uint8Array): Promise<Rgba>;
  kod(bilde: Rgba, type: "image/png" | "image/jpeg", kvalitet?: number): Promise<Uint8Array>;
}

type Dekoder = (bytes: Uint8Array) => Promise<{
  bredde: number;
  høyde: number;
  tegn: (ctx: CanvasRenderingContext2D, b: number, h: number) => void;
  /** The decoded picture's pixels go now, not at the next collection; it is not drawn after. */
  slipp?: () => void;
}>;

// The web view decodes no TIFF: the host's decoder turns it into PNG, once per byte array.
const somPng = new WeakMap<Uint8Array, Promise<Uint8Array>>();
function dekodbar(bytes: Uint8Array): Promise<Uint8Array> {
  if (bildeformat(bytes) !== "tiff") return Promise.resolve(bytes);
  let png = somPng.get(bytes);
  if (!png) {
    png = import("../vert/vert").then((v) => v.bildeSomPng(bytes));
    somPng.set(bytes, png);
  }
  return png;
}

// The web view's decoder; tests under Node hand in their own.
let dekoder: Dekoder = async (bytes) => {
  const bilde = await createImageBitmap(new Blob([bytes as BlobPart]));
  return {
    bredde: bilde.width,
    høyde: bilde.height,
    tegn: (ctx, b, h) => ctx.drawImage(bilde, 0, 0, b, h),
    slipp: () => bilde.close(),
  };
};

const dekod = async (bytes: Uint8Array) => dekoder(await dekodbar(bytes));

/** Replaces the image decoder (tests under Node). */
export function brukBildedekoder(ny: Dekoder): void {
  dekoder = ny;
}

const INGEN_FLATE = "Fant ingen flate å tegne bildet på.";

export const bildekodek: Bildekodek = {
  async dekod(bytes) {
    const d = await dekod(bytes);
    const flate = lagFlate(d.bredde, d.høyde);
    try {
      if (!flate) throw new Error(INGEN_FLATE);
      d.tegn(flate.ctx, d.bredde, d.høyde);
      const data = flate.ctx.getImageData(0, 0, d.bredde, d.høyde).data;
      return { bredde: d.bredde, høyde: d.høyde, data: new Uint8Array(data.buffer, data.byteOffset, data.byteLength) };
    } finally {
      d.slipp?.();
      flate?.slipp?.();
    }
  },
  async kod(bilde, type, kvalitet) {
    const flate = lagFlate(bilde.bredde, bilde.høyde);
    if (!flate) throw new Error(INGEN_FLATE);
    const data = flate.ctx.createImageData(bilde.bredde, bilde.høyde);
    data.data.set(bilde.data);
    flate.ctx.putImageData(data, 0, 0);
    try {
      return await flate.kod(type, kvalitet);
    } catch {
      throw new Error("Klarte ikke å lagre bildet.");
    } finally {
      flate.slipp?.();
    }
  },
};

// --- Preparing and sending --------------------------------------------------------------------

/** The size of the picture as decoded, or null when the web view cannot decode it. */
export async function bildestørrelse(bytes: Uint8Array): Promise<{ bredde: number; høyde: number } | null> {
  try {
    const d = await dekod(bytes);
    d.slipp?.();
    return { bredde: d.bredde, høyde: d.høyde };
  } catch {
    // not decodable here: no size
    return null;
  }
}

/** JPEG as it is; anything else flattened on white as PNG, doubled when its longer side is below 1800 px. */
export async function forstorForLesing(bytes: Uint8Array): Promise<Uint8Array> {
  if (bytes.length >= 2 && bytes[0] === 0xff && bytes[1] === 0xd8) return bytes;
  try {
    const d = await dekod(bytes);
    const n = Math.max(d.bredde, d.høyde);
    const faktor = n > 0 && n < 1800 ? Math.min(2, 3600 / n) : 1;
    const b = Math.round(d.bredde * faktor);
    const h = Math.round(d.høyde * faktor);
    const flate = lagFlate(b, h);
    if (!flate) {
      d.slipp?.();
      return bytes;
    }
    flate.ctx.fillStyle = "#ffffff";
    flate.ctx.fillRect(0, 0, b, h);
    flate.ctx.imageSmoothingEnabled = true;
    flate.ctx.imageSmoothingQuality = "high";
    d.tegn(flate.ctx, b, h);
    d.slipp?.();
    try {
      return await flate.kod("image/png");
    } finally {
      flate.slipp?.();
    }
  } catch {
    // not enlarged: read at its own size
    return bytes;
  }
}

/** The promise's result, or the made error once `ms` has passed first. */
export function medFrist<T>(løfte: Promise<T>, ms: number, feil: () => Error): Promise<T> {
  return new Promise<T>((ok, avvis) => {
    const tidtaker = setTimeout(() => avvis(feil()), ms);
    løfte.then(
      (v) => {
        clearTimeout(tidtaker);
        ok(v);
      },
      (e) => {
        clearTimeout(tidtaker);
        avvis(e);
      },
    );
  });
}

/**
 * Like `medFrist`, but the limit counts from the later of the start and the last
 * sign of progress (`fremdrift`, a time in ms): on a busy machine readings queue
 * and take long, and only a reader that has stopped answering at all is a fault.
 */
export function medFremdriftsfrist<T>(
  løfte: Promise<T>, ms: number, feil: () => Error, fremdrift: () => number | Promise<number>,
): Promise<T> {
  const start = Date.now();
  let ferdig = false;
  return new Promise<T>((ok, avvis) => {
    let tidtaker: ReturnType<typeof setTimeout>;
    const se = async () => {
      const sist = await fremdrift();
      if (ferdig) return;
      const stille = Date.now() - Math.max(start, sist);
      if (stille >= ms) avvis(feil());
      else tidtaker = setTimeout(se, ms - stille);
    };
    tidtaker = setTimeout(se, ms);
    løfte.then(
      (v) => {
        ferdig = true;
        clearTimeout(tidtaker);
        ok(v);
      },
      (e) => {
        ferdig = true;
        clearTimeout(tidtaker);
        avvis(e);
      },
    );
  });
}

/** When the host last finished a reading, by any caller of this page. */
let sisteSvar = 0;
let sistTeller: unknown;
let tellerEndret = 0;

/** The last sign that the host's reader works: an answer, or its progress count grown since the last look. */
async function sisteFremdrift(): Promise<number> {
  try {
    const teller = await (await import("../vert/ipc")).invoke("bildelesing_fremdrift");
    if (teller !== sistTeller) {
      sistTeller = teller;
      tellerEndret = Date.now();
    }
  } catch {
    // A host without the count (tests' stand-ins): answers alone tell progress.
  }
  return Math.max(sisteSvar, tellerEndret);
}

/** `ansikter: false` reads the text alone, without the face step. */
export interface Lesevalg {
  ansikter?: boolean;
  /** Asked of the host whatever was read before, and not kept (the face check after a redraw). */
  utenLager?: boolean;
}

export type Bildeanalysator = (base64: string, valg?: Lesevalg) => Promise<unknown>;

let analysator: Bildeanalysator = async (base64, valg) =>
  (await import("../vert/vert")).vert.analyserBilde(base64, valg?.ansikter !== false);

/** Replaces the host call (tests, and the e2e harness); the readings of the one before are forgotten. */
export function brukBildeanalysator(ny: Bildeanalysator): void {
  analysator = ny;
  glemBildelesninger();
}

// Readings by the SHA-256 of the bytes sent: the scan, the copy makers' face
// check and the verifier often send the very same picture, and a reading of the
// same bytes is the same reading, so it is asked once. A reading with faces also
// answers one for text alone (the face step adds faces, it changes no text).
// Only answers are kept; a failure is asked again.
const LESNINGER_MAKS = 1000;
const lesninger = new Map<string, Promise<unknown>>();

/** Forgets every kept reading. */
export function glemBildelesninger(): void {
  lesninger.clear();
}

async function bildenokkel(base64: string): Promise<string> {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(base64)));
  let ut = "";
  for (const x of d) ut += x.toString(16).padStart(2, "0");
  return ut;
}

/**
 * Readings kept beyond the run, sealed in a project's buffer: a later run of the same
 * project reads the same bytes of a copy's pages again, and gets the same reading.
 * `nokkel` is this module's key of the bytes and the reading asked for.
 */
export interface Varigelesninger {
  hent(nokkel: string): Promise<unknown>;
  lagre(nokkel: string, lesning: unknown): Promise<void>;
}
let varige: Varigelesninger | null = null;

/** Uses these kept readings from now on (null: none); answers the ones used before. */
export function brukVarigeLesninger(ny: Varigelesninger | null): Varigelesninger | null {
  const før = varige;
  varige = ny;
  return før;
}

/**
 * The kept reading under this key, or the host's. Only a reading that names the language it was read in is
 * kept: one without (a picture no reader could take) says nothing of the bytes that should outlive the run.
 */
async function lesVarig(egen: string, base64: string, valg?: Lesevalg): Promise<unknown> {
  const lager = varige;
  if (!lager) return analysator(base64, valg);
  const kjent = await lager.hent(egen).catch(() => null); // an unreadable entry is read again
  if (kjent !== null && kjent !== undefined) return kjent;
  const svar = await analysator(base64, valg);
  const lest = svar as { stottet?: unknown; sprak?: unknown } | null;
  // A reading that cannot be kept is read again next run: only time is lost.
  if (lest?.stottet === true && typeof lest.sprak === "string" && lest.sprak !== "") await lager.lagre(egen, svar).catch(() => undefined);
  return svar;
}

/** The kept reading of these bytes, or one asked of the host now; `glem` drops it when the caller gives up on it. */
async function lesEnGang(base64: string, valg?: Lesevalg): Promise<{ lesning: Promise<unknown>; glem: () => void }> {
  if (valg?.utenLager) return { lesning: analysator(base64, valg), glem: () => undefined };
  const nokkel = await bildenokkel(base64);
  const medAnsikter = valg?.ansikter !== false;
  const felles = lesninger.get(`${nokkel}+a`) ?? (medAnsikter ? undefined : lesninger.get(nokkel));
  const egen = medAnsikter ? `${nokkel}+a` : nokkel;
  const lesning = felles ?? lesVarig(egen, base64, valg);
  const glem = () => {
    for (const [k, v] of lesninger) if (v === lesning) lesninger.delete(k);
  };
  if (!felles) {
    if (lesninger.size >= LESNINGER_MAKS) lesninger.delete(lesninger.keys().next().value!);
    lesninger.set(egen, lesning);
    lesning.catch(glem); // a failed reading is not kept; the caller gets the failure from the reading itself
  }
  return { lesning, glem };
}

function somFeil(e: unknown): Error {
  return e instanceof Error ? e : new Error(String(e));
}

/** One call of the host's reader; it fails when the reader has shown no progress for 90 seconds. */
export async function lesBildeMedFrist(base64: string, valg?: Lesevalg): Promise<Bildeanalyse> {
  const { lesning, glem } = await lesEnGang(base64, valg);
  const svar = medFremdriftsfrist(
    lesning.then(
      (v) => ((sisteSvar = Date.now()), v),
      (e) => {
        sisteSvar = Date.now();
        throw somFeil(e);
      },
    ),
    BILDELESER_FRIST,
    () => new Bildeleserfeil(`Bildeleseren svarte ikke på ${BILDELESER_FRIST / 1000} sekunder.`),
    sisteFremdrift,
  );
  try {
    // Each caller gets its own copy: readings are added to later (faces let stand, forced boxes).
    return structuredClone(await svar) as Bildeanalyse;
  } catch (e) {
    // A reading given up on is asked again next time, not waited on for ever.
    glem();
    throw e;
  }
}

const ÅPNES_IKKE = /^bildet lar seg ikke åpne|0x88982F[0-9a-f]{2}/i;

const vent = (ms: number) => new Promise((ok) => setTimeout(ok, ms));

/** One retry after a pause while fewer than `grense` readings in a row failed. */
export async function medBildeleserForsok<T>(
  lesning: () => Promise<T>,
  teller: { feilPåRad: number },
  pause = PAUSE_MS,
  grense = GRENSE,
): Promise<T> {
  let første: Error;
  try {
    const v = await lesning();
    teller.feilPåRad = 0;
    return v;
  } catch (e) {
    første = somFeil(e);
    if (ÅPNES_IKKE.test(første.message)) throw første;
  }
  if (teller.feilPåRad < grense) {
    await vent(pause);
    try {
      const v = await lesning();
      teller.feilPåRad = 0;
      return v;
    } catch {
      // the first failure's text is the one told
    }
  }
  teller.feilPåRad++;
  throw new Bildeleserfeil(første.message);
}

/**
 * How a caller reads its pictures: with the 90-second limit or without it,
 * with whose failure counter and pause, and with which boxed-field memory.
 * The older screen reads without the limit, with its own counter and memory.
 */
export interface Bildelesemaate {
  frist: boolean;
  teller: { feilPåRad: number };
  pause: number;
  ruteminne?: Ruteminne;
  /** Told of every reading that answered (the language it reports). */
  lest?(analyse: Bildeanalyse): void;
  /** Told when the reader itself failed for good on a picture (not a picture that does not open). */
  feilet?(feil: Error): void;
}

const STANDARDMAATE: Bildelesemaate = { frist: true, teller: bildeleserTeller, pause: PAUSE_MS };
let lesemaate = STANDARDMAATE;

/** Runs `arbeid` with every picture read the given way; the usual way again once it is done. */
export async function medBildelesemaate<T>(maate: Bildelesemaate, arbeid: () => Promise<T>): Promise<T> {
  lesemaate = maate;
  try {
    return await arbeid();
  } finally {
    // A run that ends after a later one began leaves the later one's way alone.
    if (lesemaate === maate) lesemaate = STANDARDMAATE;
  }
}

/** One call of the host's reader, waited for however long it takes. */
async function lesBildeUtenFrist(base64: string, valg?: Lesevalg): Promise<Bildeanalyse> {
  try {
    return (await analysator(base64, valg)) as Bildeanalyse;
  } catch (e) {
    throw somFeil(e);
  } finally {
    sisteSvar = Date.now();
  }
}

export interface Bildelesning {
  analyse: Bildeanalyse;
  uleste: number;
  ulesteFelt: UlestFelt[];
}

/** One complete reading of prepared image bytes. */
export async function lesBilde(bytes: Uint8Array, ruteminne?: Ruteminne, valg?: Lesevalg): Promise<Bildelesning> {
  const m = lesemaate;
  const les = m.frist ? lesBildeMedFrist : lesBildeUtenFrist;
  const base64 = tilBase64(bytes);
  let analyse: Bildeanalyse;
  try {
    analyse = await medBildeleserForsok(() => les(base64, valg), m.teller, m.pause);
  } catch (e) {
    if (e instanceof Bildeleserfeil) m.feilet?.(e);
    throw e;
  }
  m.lest?.(analyse);
  const felt = await lesRutefelt(bytes, analyse, (png) => les(tilBase64(png), valg), bildekodek, ruteminne ?? m.ruteminne);
  return { analyse: samleSiffergrupper(rettSifferBokstaver(felt.analyse)), uleste: felt.uleste, ulesteFelt: felt.ulesteFelt };
}

// --- Text of an analysis ---------------------------------------------------------------------

/** The lines' trimmed texts joined by line feeds, one block per line. */
export function bildetekst(analyse: Bildeanalyse): { text: string; blocks: Tekstblokk[] } {
  let text = "";
  const blocks: Tekstblokk[] = [];
  for (const l of analyse.tekst) {
    const t = l.tekst.trim();
    if (!t) continue;
    if (text) text += "\n";
    blocks.push({ start: text.length, end: text.length + t.length });
    text += t;
  }
  return { text, blocks };
}

function stablet(r: Boks, e: Boks): boolean {
  const t = Math.max(r.hoyde, e.hoyde);
  const gap = r.y - (e.y + e.hoyde);
  return gap > -0.25 * t && gap < 1.2 * t && Math.abs(r.x - e.x) < 0.04;
}

function naboer(r: Boks, e: Boks): boolean {
  if (stablet(r, e)) return true;
  const t = Math.max(r.hoyde, e.hoyde);
  const gap = e.x - (r.x + r.bredde);
  return Math.abs(r.y + r.hoyde / 2 - (e.y + e.hoyde / 2)) < 0.5 * t && gap > -0.01 && gap < 0.15;
}

/** Rows for the table-aware passes: runs of neighbouring lines, and chains of lines stacked in a column. */
export function bilderader(analyse: Bildeanalyse, forskyvning = 0): Tabellrad[] {
  const { blocks } = bildetekst(analyse);
  const linjer = analyse.tekst.filter((l) => l.tekst.trim() !== "");
  const blokk = (i: number): Spenn => ({ start: blocks[i].start + forskyvning, end: blocks[i].end + forskyvning });
  const rader: Tabellrad[] = [];
  let løp: number[] = [];
  const slutt = () => {
    if (løp.length >= 2) rader.push(løp.map(blokk));
  };
  for (let i = 0; i < linjer.length; i++) {
    if (løp.length > 0 && naboer(linjer[i - 1].boks, linjer[i].boks)) løp.push(i);
    else {
      slutt();
      løp = [i];
    }
  }
  slutt();
  const under = linjer.map((l, i) => {
    let best = -1;
    for (let j = 0; j < linjer.length; j++)
      if (j !== i && stablet(l.boks, linjer[j].boks) && (best < 0 || linjer[j].boks.y > linjer[best].boks.y)) best = j;
    return best;
  });
  const erUnder = new Set(under.filter((j) => j >= 0));
  for (let i = 0; i < linjer.length; i++) {
    if (erUnder.has(i)) continue;
    const kjede = [i];
    const sett = new Set(kjede);
    for (let j = under[i]; j >= 0 && !sett.has(j); j = under[j]) {
      kjede.push(j);
      sett.add(j);
    }
    if (kjede.length < 2) continue;
    if (kjede.every((k, n) => n === 0 || k === kjede[n - 1] + 1)) continue;
    rader.push(kjede.map(blokk));
  }
  return rader;
}

// --- Digit repairs ---------------------------------------------------------------------------

const gyldigNummer = (s: string) => sjekkFodselsnummer(s).ok || erKontonr(s);

const TALL_BOKSTAVER = /(?<!\p{L}|\p{N})(\+?\d(?:[\d ]*\d)?)([A-Za-z\u00c0-\u024f]{1,4})(?!\p{L}|\p{N})/gu;

function erstatning(tall: string): string | null {
  const c = tall.replace(/ /g, "");
  let l: string;
  let prefiks = false;
  if (c.startsWith("+47")) [l, prefiks] = [c.slice(3), true];
  else if (c.startsWith("0047")) [l, prefiks] = [c.slice(4), true];
  else l = c.startsWith("+") ? c.slice(1) : c;
  if ((l.length === 11 && !prefiks && gyldigNummer(l)) || l.length === 8) return tall;
  if (l.length === 10 && !prefiks) {
    for (let d = 0; d <= 9; d++) if (sjekkFodselsnummer(l + d).ok) return tall + d;
    return null;
  }
  if (l.length === 7 && (prefiks || /^\d{2,3} \d{2} \d{1,2}$/.test(tall))) return tall + "0";
  return null;
}

/** A number misread with letters stuck to its end (a phone number and "ø", say) loses them or gains its check digit. */
export function rettSifferBokstaver(analyse: Bildeanalyse): Bildeanalyse {
  let endret = false;
  const tekst = analyse.tekst.map((linje) => {
    if (!/\d\p{L}/u.test(linje.tekst)) return linje;
    const treff = [...linje.tekst.matchAll(TALL_BOKSTAVER)].filter((m) => /[\u00c0-\u024f]/.test(m[2]));
    let t = linje.tekst;
    let ord = linje.ord?.map((o) => ({ ...o }));
    for (const m of treff.reverse()) {
      const ny = erstatning(m[1]);
      if (ny === null) continue;
      const start = m.index!;
      const slutt = start + m[0].length;
      const endring = ny.length - m[0].length;
      t = t.slice(0, start) + ny + t.slice(slutt);
      ord = ord?.map((o) => {
        if (o.start >= slutt) return { ...o, start: o.start + endring, end: o.end + endring };
        if (o.end > start) return { ...o, end: Math.max(o.start + 1, o.end + endring) };
        return o;
      });
    }
    if (t === linje.tekst) return linje;
    endret = true;
    return ord ? { ...linje, tekst: t, ord } : { ...linje, tekst: t };
  });
  return endret ? { ...analyse, tekst } : analyse;
}

function unionAv(bokser: Boks[]): Boks {
  const x = Math.min(...bokser.map((b) => b.x));
  const y = Math.min(...bokser.map((b) => b.y));
  const h = Math.max(...bokser.map((b) => b.x + b.bredde));
  const t = Math.max(...bokser.map((b) => b.y + b.hoyde));
  return { x, y, bredde: h - x, hoyde: t - y };
}

/** Digit groups read as separate lines side by side join into one 11-digit number when it is valid. */
export function samleSiffergrupper(analyse: Bildeanalyse): Bildeanalyse {
  type Kandidat = { i: number; sifre: string; bredde: number; boks: Boks };
  const kandidater: Kandidat[] = [];
  analyse.tekst.forEach((l, i) => {
    const t = l.tekst.trim();
    if (!/^\d[\d ]*$/.test(t)) return;
    const sifre = t.replace(/ /g, "");
    if (sifre.length >= 11) return;
    kandidater.push({ i, sifre, bredde: l.boks.bredde / sifre.length, boks: l.boks });
  });
  kandidater.sort((a, b) => a.boks.x - b.boks.x);
  const brukt = new Set<number>();
  const grupper: Kandidat[][] = [];
  for (const k of kandidater) {
    if (brukt.has(k.i)) continue;
    const gruppe = [k];
    let antall = k.sifre.length;
    for (const f of kandidater) {
      if (brukt.has(f.i) || gruppe.includes(f)) continue;
      const u = gruppe[gruppe.length - 1];
      if (!(f.boks.x > u.boks.x)) continue;
      const høyde = Math.max(u.boks.hoyde, f.boks.hoyde);
      const gap = f.boks.x - (u.boks.x + u.boks.bredde);
      if (
        Math.abs(u.boks.y + u.boks.hoyde / 2 - (f.boks.y + f.boks.hoyde / 2)) < 0.35 * høyde &&
        Math.abs(u.bredde - f.bredde) / Math.max(u.bredde, f.bredde) < 0.35 &&
        gap > -0.5 * u.bredde &&
        gap < 3 * u.bredde
      ) {
        if (antall + f.sifre.length > 11) break;
        gruppe.push(f);
        antall += f.sifre.length;
      }
    }
    const sifre = gruppe.map((g) => g.sifre).join("");
    if (gruppe.length >= 2 && sifre.length === 11 && gyldigNummer(sifre)) {
      for (const g of gruppe) brukt.add(g.i);
      grupper.push(gruppe);
    }
  }
  if (grupper.length === 0) return analyse;
  const erstatt = new Map<number, Tekstlinje>();
  const fjern = new Set<number>();
  for (const g of grupper) {
    const først = Math.min(...g.map((k) => k.i));
    let pos = 0;
    const ord: Ordspenn[] = g.map((k) => {
      const o = { start: pos, end: pos + k.sifre.length, boks: k.boks };
      pos += k.sifre.length;
      return o;
    });
    erstatt.set(først, {
      tekst: g.map((k) => k.sifre).join(""),
      boks: unionAv(g.map((k) => k.boks)),
      tillit: Math.min(...g.map((k) => analyse.tekst[k.i].tillit)),
      ord,
      kilde: "sifre",
    });
    for (const k of g) if (k.i !== først) fjern.add(k.i);
  }
  const tekst: Tekstlinje[] = [];
  analyse.tekst.forEach((l, i) => {
    if (fjern.has(i)) return;
    tekst.push(erstatt.get(i) ?? l);
  });
  return { ...analyse, tekst };
}

// --- Raw pixels ------------------------------------------------------------------------------

export interface Råpiksler {
  bredde: number;
  hoyde: number;
  kanaler: number;
  data: Uint8Array;
}

/** Raw grey, RGB or CMYK pixels taken out of a document as PNG; null without a canvas. */
export async function pngFraPiksler(p: Råpiksler): Promise<Uint8Array | null> {
  if (p.bredde <= 0 || p.hoyde <= 0) return null;
  const flate = lagFlate(p.bredde, p.hoyde);
  if (!flate) return null;
  const bilde = flate.ctx.createImageData(p.bredde, p.hoyde);
  const ut = bilde.data;
  const n = p.bredde * p.hoyde;
  const rund = (v: number) => {
    const f = Math.floor(v);
    const d = v - f;
    return d > 0.5 || (d === 0.5 && f % 2 === 1) ? f + 1 : f;
  };
  for (let i = 0; i < n; i++) {
    const s = i * p.kanaler;
    let r: number, g: number, b: number;
    if (p.kanaler === 1) r = g = b = p.data[s] ?? 0;
    else if (p.kanaler === 3) [r, g, b] = [p.data[s] ?? 0, p.data[s + 1] ?? 0, p.data[s + 2] ?? 0];
    else {
      const k = 255 - (p.data[s + 3] ?? 0);
      r = rund(((255 - (p.data[s] ?? 0)) * k) / 255);
      g = rund(((255 - (p.data[s + 1] ?? 0)) * k) / 255);
      b = rund(((255 - (p.data[s + 2] ?? 0)) * k) / 255);
    }
    ut[i * 4] = r;
    ut[i * 4 + 1] = g;
    ut[i * 4 + 2] = b;
    ut[i * 4 + 3] = 255;
  }
  flate.ctx.putImageData(bilde, 0, 0);
  try {
    return await flate.kod("image/png");
  } catch {
    // no encoder: no picture
    return null;
  }
}

// --- Pictures in a file's text ----------------------------------------------------------------

/**
 * One read picture of a file (the image, or a PDF page as rendered): its
 * analysis, the pixel size its boxes refer to, and where its text starts in
 * the file's text.
 */
export interface Bildeside {
  analyse: Bildeanalyse;
  bredde: number;
  høyde: number;
  start: number;
  /** The PDF page (from 0), for pages. */
  side?: number;
  uleste?: number;
  ulesteFelt?: UlestFelt[];
}

/** A box in image pixels, origin top-left. */
export interface Pikselboks {
  x: number;
  y: number;
  bredde: number;
  høyde: number;
}

export function somPiksler(b: Boks, bredde: number, høyde: number): Pikselboks {
  return { x: b.x * bredde, y: (1 - b.y - b.hoyde) * høyde, bredde: b.bredde * bredde, høyde: b.hoyde * høyde };
}

/**
 * The pixel boxes of the words that the file-text span [start, end) covers on
 * this picture: each word overlapping the span, or the whole line when it has
 * no words.
 */
export function ordbokser(side: Bildeside, start: number, end: number): Pikselboks[] {
  const ut: Pikselboks[] = [];
  let pos = side.start;
  let først = true;
  for (const l of side.analyse.tekst) {
    const trimmet = l.tekst.trim();
    if (!trimmet) continue;
    if (!først) pos += 1;
    først = false;
    const linjestart = pos;
    pos += trimmet.length;
    if (end <= linjestart || start >= pos) continue;
    const innrykk = l.tekst.length - l.tekst.trimStart().length;
    const ord = (l.ord ?? []).filter((o) => {
      const os = linjestart + o.start - innrykk;
      const oe = linjestart + o.end - innrykk;
      return os < end && oe > start;
    });
    if (ord.length === 0) ut.push(somPiksler(l.boks, side.bredde, side.høyde));
    else for (const o of ord) ut.push(somPiksler(o.boks, side.bredde, side.høyde));
  }
  return ut;
}
