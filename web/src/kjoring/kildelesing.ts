// The copy makers of the packaged kinds read the source again. The copy must be
// made from the bytes the scan read: a file changed since (autosave, a sync
// client) holds values nobody has seen, and the verifier would look only for
// the old ones.
import { sha256Hex } from "../revisjon/kopikontroll";
import { lesFil } from "../vert/vert";

export const ENDRET_SIDEN_LEST = "filen ble endret etter at den ble lest, så det er ikke laget noen kopi av den. Kjør rensingen på nytt.";

/** The scanned bytes' digest, kept with the file's record. */
export const sjekksumFor = (bytes: Uint8Array): Promise<string> => sha256Hex(bytes);

/** The source's bytes, refused when they are not the bytes the scan read. */
export async function lesSomSkannet(fil: { path: string; sjekksum?: string }): Promise<Uint8Array> {
  const bytes = await lesFil(fil.path);
  if (fil.sjekksum !== undefined && (await sjekksumFor(bytes)) !== fil.sjekksum) throw new Error(ENDRET_SIDEN_LEST);
  return bytes;
}
