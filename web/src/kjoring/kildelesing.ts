// The copy makers of the packaged kinds read the source again. The copy must be
// made from the bytes the scan read: a file changed since (autosave, a sync
// client) holds values nobody has seen, and the verifier would look only for
// the old ones.
import { sha256Hex, type Kontrollkroker } from "../revisjon/kopikontroll";
import type { Bildeside, Rgba } from "../documents/bildeleser";
import { lesFil } from "../vert/vert";
import type { Vedleggsplass } from "./kopimaker";

export const ENDRET_SIDEN_LEST = "filen ble endret etter at den ble lest, så det er ikke laget noen kopi av den. Kjør rensingen på nytt.";

/** The scanned bytes' digest, kept with the file's record. */
export const sjekksumFor = (bytes: Uint8Array): Promise<string> => sha256Hex(bytes);

/** The source's bytes, refused when they are not the bytes the scan read; an attachment's are taken out of its mail again. */
export async function lesSomSkannet(fil: { path: string; sjekksum?: string; vedlegg?: Vedleggsplass }): Promise<Uint8Array> {
  let bytes = await lesFil(fil.path);
  if (fil.vedlegg) bytes = await vedleggetsBytes(bytes, fil.vedlegg);
  if (fil.sjekksum !== undefined && (await sjekksumFor(bytes)) !== fil.sjekksum) throw new Error(ENDRET_SIDEN_LEST);
  return bytes;
}

/** An attachment's bytes out of its mail's, refused when the mail is not the one the scan read. */
export async function vedleggetsBytes(epost: Uint8Array, v: Vedleggsplass): Promise<Uint8Array> {
  if ((await sjekksumFor(epost)) !== v.kildesum) throw new Error(ENDRET_SIDEN_LEST);
  const { epostvedlegg } = await import("../documents/epostleser");
  const funnet = epostvedlegg(epost, v.kildeendelse).find((x) => x.nr === v.nr);
  if (!funnet) throw new Error(ENDRET_SIDEN_LEST);
  return funnet.bytes;
}

/**
 * The verifier's source pages of a PDF: a page the scan read as an image, drawn
 * again from the source at the copy image's size, with the scan's reading of it.
 * A page with a text layer has none: what it draws may hold text its layer lacks
 * (glyphs drawn as curves, a font without a text map), which only a reading of
 * the copy's pixels finds, so its copy is read from its own pixels: every row
 * that holds ink. The source is read once per copy verified.
 */
export function kildesider(fil: { path: string; sjekksum?: string; vedlegg?: Vedleggsplass; bildesider?: Bildeside[] }): NonNullable<Kontrollkroker["kildeside"]> {
  let kilde: Promise<Uint8Array> | undefined;
  return async (side, bredde, høyde) => {
    const lest = fil.bildesider?.find((b) => b.side === side);
    if (!lest || lest.analyse.stottet === false) return undefined;
    const tegnet = fil.sjekksum === undefined ? undefined : tattKildeside(fil.sjekksum, side, bredde, høyde);
    if (tegnet) return { piksler: tegnet, linjer: lest.analyse.tekst };
    kilde ??= lesSomSkannet(fil);
    const { pdfSidepiksler } = await import("../documents/pdfsidebilder");
    const piksler = await pdfSidepiksler(await kilde, side, bredde, høyde);
    return piksler && { piksler, linjer: lest.analyse.tekst };
  };
}

/**
 * Source pages the copy's writer drew before any box, which the verifier would
 * draw again the same way from the same bytes (the scanned ones' digest): kept
 * for that one comparison, at most two pages' worth at a time.
 */
const tegnedeSider = new Map<string, Rgba>();
const TEGNEDE_HØYST = 32 * 1024 * 1024;
let tegnedeBytes = 0;
const sidenøkkel = (sjekksum: string, side: number, bredde: number, høyde: number) => `${sjekksum}:${side}:${bredde}x${høyde}`;

/** Keeps a source page as drawn (nothing beyond the bound: that page is drawn again). */
export function gjemKildeside(sjekksum: string, side: number, piksler: Rgba): void {
  const nøkkel = sidenøkkel(sjekksum, side, piksler.bredde, piksler.høyde);
  glemKildeside(nøkkel);
  if (tegnedeBytes + piksler.data.byteLength > TEGNEDE_HØYST) return;
  tegnedeSider.set(nøkkel, piksler);
  tegnedeBytes += piksler.data.byteLength;
}

function glemKildeside(nøkkel: string): void {
  const før = tegnedeSider.get(nøkkel);
  if (!før) return;
  tegnedeSider.delete(nøkkel);
  tegnedeBytes -= før.data.byteLength;
}

function tattKildeside(sjekksum: string, side: number, bredde: number, høyde: number): Rgba | undefined {
  const nøkkel = sidenøkkel(sjekksum, side, bredde, høyde);
  const piksler = tegnedeSider.get(nøkkel);
  glemKildeside(nøkkel);
  return piksler;
}

/** The pages kept and never asked for (a copy that failed before its verifier) go at the run's end. */
export function glemKildesider(): void {
  tegnedeSider.clear();
  tegnedeBytes = 0;
}
