// The review screen's entry to the scan: the scan's hooks fitted to the
// screen, the first document read ahead so that it shows early, the host's two
// slow engines (sentence model, image reader) warmed up, and a bounded cache of
// the bytes the screen reads.
import { alleTyper } from "../detect/grupper";
import type { Funn } from "../detect/funn";
import { lagFlate } from "../documents/flate";
import { tilBase64 } from "../grunn/tekstkoding";
import { forStorTekst, hentTekst, type Dokumentoppforing } from "../documents/tekstuttrekk";
import { kallVert, lesFil } from "../vert/vert";
import type { Skannebuffer } from "./prosjektlager";
import { sjekksumFor } from "./kildelesing";
import { skannKilde, type Filpost, type Skanneresultat } from "./skann";

export const dokumentId = (indeks: number): string => `doc-${indeks}`;

/** Kinds the image reader is asked about (pictures, PDF pages, pictures inside Office files). */
export const BILDELESER_ENDELSER: ReadonlySet<string> = new Set([
  "pdf", "png", "jpg", "jpeg", "gif", "bmp", "webp", "heic", "tif", "tiff", "docx", "xlsx", "pptx", "odt", "ods", "odp",
]);

// --- Read cache -----------------------------------------------------------------------------

/** The cache holds at most this many bytes; the least recently used files leave first. */
export const LESEBUFFER_GRENSE = 256 * 1024 * 1024;

const lesebuffer = new Map<string, Uint8Array>();
const underveis = new Map<string, Promise<Uint8Array>>();
let bufferetBytes = 0;
let generasjon = 0;
let grense = LESEBUFFER_GRENSE;

function leggIBuffer(sti: string, bytes: Uint8Array): void {
  if (bytes.length > grense) return;
  const gammel = lesebuffer.get(sti);
  if (gammel) {
    lesebuffer.delete(sti);
    bufferetBytes -= gammel.length;
  }
  lesebuffer.set(sti, bytes);
  bufferetBytes += bytes.length;
  for (const [eldste, b] of lesebuffer) {
    if (bufferetBytes <= grense) break;
    lesebuffer.delete(eldste);
    bufferetBytes -= b.length;
  }
}

/** A file's bytes, from the cache when read before in this source. */
export async function lesFilBuffret({ path }: { path: string }): Promise<Uint8Array> {
  const kjent = lesebuffer.get(path);
  if (kjent) {
    // Most recently used last.
    lesebuffer.delete(path);
    lesebuffer.set(path, kjent);
    return kjent;
  }
  // The preview and the scan ask for the first file at once: one read serves both.
  const pågår = underveis.get(path);
  if (pågår) return pågår;
  const før = generasjon;
  const lesing = lesFil(path);
  underveis.set(path, lesing);
  try {
    const bytes = await lesing;
    // A read that began before the cache was emptied belongs to the old source.
    if (før === generasjon) leggIBuffer(path, bytes);
    return bytes;
  } finally {
    if (underveis.get(path) === lesing) underveis.delete(path);
  }
}

export function tomLesebuffer(): void {
  generasjon += 1;
  lesebuffer.clear();
  underveis.clear();
  bufferetBytes = 0;
}

/** For tests: another bound (null for the standard one); the cache is emptied. */
export function _settLesebuffergrense(n: number | null): void {
  grense = n ?? LESEBUFFER_GRENSE;
  tomLesebuffer();
}

export const _lesebufferBytes = (): number => bufferetBytes;

// --- Warm-up --------------------------------------------------------------------------------

let varm = false;

/** True once a warm-up in this page has finished. */
export const erVarm = (): boolean => varm;

/** For tests: the page as newly loaded. */
export function _nullstillVarm(): void {
  varm = false;
}

/** A small picture with text that makes the image reader load its engine. */
export async function testbilde(): Promise<Uint8Array> {
  const flate = lagFlate(160, 48);
  if (!flate) throw new Error("ingen tegneflate");
  flate.ctx.fillStyle = "#fff";
  flate.ctx.fillRect(0, 0, 160, 48);
  flate.ctx.fillStyle = "#000";
  flate.ctx.font = "24px sans-serif";
  flate.ctx.fillText("Vuzuv 12", 12, 32);
  return flate.kod("image/png");
}

export interface Klarkroker {
  gjørKlar?(klargjør: boolean): void;
}

/** How long a warm-up may run before the screen shows that it is getting ready. */
export const KLAR_ETTER_MS = 250;

export async function varmOpp(kroker: Klarkroker, harBilder: boolean): Promise<void> {
  const arbeid: Promise<unknown>[] = [];
  if ((await kallVert<boolean>("setning_status").catch(() => false)) === true) // no answer: no sentence model; the words are read alone
    arbeid.push(kallVert("setning_poeng", { setninger: [] }).catch(() => undefined)); // only warming up: the scan asks again
  if (harBilder)
    arbeid.push(testbilde().then((png) => kallVert("analyser_bilde", { data: tilBase64(png) })).catch(() => undefined)); // only warming up: the scan reads and reports each picture
  if (arbeid.length === 0) {
    varm = true;
    kroker.gjørKlar?.(false);
    return;
  }
  if (!varm) kroker.gjørKlar?.(true);
  const tidsur = setTimeout(() => kroker.gjørKlar?.(true), KLAR_ETTER_MS);
  await Promise.all(arbeid);
  varm = true;
  clearTimeout(tidsur);
  kroker.gjørKlar?.(false);
}

// --- The scan -------------------------------------------------------------------------------

/** A file read and extracted ahead of the scan, as the screen's file entry. */
export async function forhandsvisFil(oppføring: Dokumentoppforing, indeks: number): Promise<Filpost> {
  const stor = forStorTekst(oppføring.ext, oppføring.size);
  if (stor) throw stor;
  const bytes = await lesFilBuffret(oppføring);
  return { ...oppføring, id: dokumentId(indeks), size: bytes.length, ...(await hentTekst(oppføring, bytes)), sjekksum: await sjekksumFor(bytes) };
}

export interface Appkilde {
  sti: string;
  filer: Dokumentoppforing[];
  som: "mappe" | "dokument";
}

export interface Appkroker extends Klarkroker {
  filStart?(fileId: string): void;
  filForhånd?(fil: Filpost): void;
  filFerdig?(fil: Filpost, funn: Funn[], medier: { sider?: unknown; bilde?: unknown; medier?: unknown }, fraBuffer: boolean): void;
  /** A file that could not be read, or was skipped, with the reason the screen shows. */
  filUleselig?(fileId: string, grunn: string): void;
  fase?(tekst: string): void;
}

/**
 * Scans the source for the review screen: with every finding type (the screen
 * applies the user's groups afterwards), or with none when `skann` is false,
 * which only opens the source for reading.
 */
export async function skannForAppen(
  kilde: Appkilde,
  skann: boolean,
  kroker: Appkroker,
  buffer?: Skannebuffer,
  signal?: AbortSignal,
): Promise<Skanneresultat> {
  let første = true;
  return skannKilde(
    { sti: kilde.sti, som: kilde.som, filer: kilde.filer },
    { typer: skann ? alleTyper() : new Set(), buffer, les: lesFilBuffret },
    {
      fase: (t) => kroker.fase?.(t),
      fil: (n, _antall, rad) => {
        if (rad.steg === "feilet" || rad.steg === "hoppet") kroker.filUleselig?.(dokumentId(n), rad.feil || rad.grunn || "filen kan ikke leses");
        if (rad.steg !== "leser") return;
        kroker.filStart?.(dokumentId(n));
        if (!første) return;
        første = false;
        if (!skann) return;
        if (!signal?.aborted && kilde.filer.length > 0)
          forhandsvisFil(kilde.filer[0], 0).then((f) => kroker.filForhånd?.(f), () => undefined);
        const harBilder = kilde.filer.some((f) => BILDELESER_ENDELSER.has(f.ext.toLowerCase()));
        void varmOpp(kroker, harBilder).catch(() => undefined); // only warming up
      },
      filFerdig: (_n, fil, funn, medier, fraBuffer) => kroker.filFerdig?.(fil, skann ? funn : [], medier, fraBuffer),
    },
    signal,
  );
}
