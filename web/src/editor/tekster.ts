// The review screen's words and small rules that are checked on their own:
// counts, save labels, the read head's steps, zoom steps and file kinds.
import type { Funntypeid } from "../detect/funn";
import { flertall } from "../grunn/sma";
import { filtypepost, type Filtypepost } from "../grunn/filtyper";
import { korttype } from "../retningslinjer/gjennomgang";

/** The command key of this platform, as the screen names it in keys and texts. */
export const CMD = "Ctrl";
export const ALT = "Alt";
export const tast = (t: string): string => `${CMD}+${t}`;

export { flertall };

/** A type's short name: its name before any « / ». */
export { korttype };

/** The display order of the types in the register and the delivery dialog. */
export const TYPEREKKE: readonly Funntypeid[] = [
  "person", "fnr", "dnr", "idnr", "kjennemerke", "phone", "email", "address", "postnr", "kontonr", "iban", "orgnr", "saksnr",
  "health", "merknad", "secret", "date", "virksomhet", "yrke", "relasjon", "alder", "annet",
];

export type Lagrestatus =
  | { s: "venter" }
  | { s: "lagrer" }
  | { s: "lagret"; tid: number; selv?: boolean }
  | { s: "feil"; tekst: string }
  | { s: "av"; tekst: string };

const klokke = (ms: number): string =>
  new Date(ms).toLocaleTimeString("nb-NO", { hour: "2-digit", minute: "2-digit", second: "2-digit" });

/** The top bar's save label and its tooltip; nothing while waiting. */
export function lagreEtikett(st: Lagrestatus): { tekst: string; tittel: string } | null {
  switch (st.s) {
    case "venter":
      return null;
    case "lagrer":
      return { tekst: "Lagrer …", tittel: "Vuzuv lagrer det du har gjort i denne mappen." };
    case "lagret":
      return st.selv
        ? { tekst: "Lagret", tittel: `Lagret av deg kl. ${klokke(st.tid)}` }
        : { tekst: "Auto-lagret", tittel: `Auto-lagret kl. ${klokke(st.tid)}` };
    case "feil":
      return { tekst: "Ikke lagret", tittel: `Vuzuv fikk ikke lagret: ${st.tekst}` };
    case "av":
      return { tekst: "Lagres ikke", tittel: st.tekst };
  }
}

/** The read head's positions over a file of `ord` words. */
export function lesehodeSteg(ord: number): { w: number; steg: number[] } {
  const w = Math.max(2, Math.ceil(ord / 54));
  const steg: number[] = [];
  for (let pos = 0; pos < ord + 4 * w; pos += w) steg.push(pos);
  return { w, steg };
}

export const ZOOMSTEG = [0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3];
export const klemZoom = (z: number): number => Math.round(Math.min(3, Math.max(0.5, Number.isFinite(z) ? z : 1)) * 100) / 100;

/** The next zoom step above (1) or below (-1) the current zoom; the zoom itself at either end. */
export function nesteZoom(z: number, retning: 1 | -1): number {
  const steg = retning > 0 ? ZOOMSTEG.find((s) => s > z + 0.001) : [...ZOOMSTEG].reverse().find((s) => s < z - 0.001);
  return steg ?? z;
}

export const zoomEtikett = (zoom: number, fit: number): string => `${Math.round(zoom * fit * 100)}\u00a0%`;

export type Filart = Filtypepost["merkelapp"];

const UKJENT: Filart = { art: "tekst", merke: "T", etikett: "Tekstfil" };

/** The file list's badge of an extension (any case), from its kind's record. */
export function filart(ext: string): Filart {
  return filtypepost(ext)?.merkelapp ?? UKJENT;
}

/** The toast that sums up a finished scan. */
export function skanneSammendrag(steder: number, ansikter: number, filer: number, uavklart: number, uleselige: number): string {
  let t = `Skanningen fant ${flertall(steder, "sted", "steder")}`;
  if (ansikter > 0) t += ` og ${flertall(ansikter, "ansikt", "ansikter")}`;
  t += ` i ${flertall(filer, "fil", "filer")}.`;
  if (uavklart > 0) t += ` ${uavklart} uavklart.`;
  if (uleselige > 0) t += ` ${uleselige} kunne ikke leses.`;
  return t;
}

/** "«v» skjules nå" with how many places changed, for a value that already was an entity. */
export function allerede(v: string, senere: boolean, endret: number, alle: number): string {
  const start = senere ? `«${v}» er satt som uavklart` : `«${v}» skjules nå`;
  if (alle <= 1) return `${start}.`;
  if (endret >= alle) return `${start} overalt (${flertall(alle, "sted", "steder")}).`;
  return `${start} på ${flertall(endret, "sted", "steder")} til.`;
}

/** The toast of a new marking hidden at all its places. */
export function skjultNå(v: string, steder: number, uavklart: number): string {
  return `«${v}» skjules på ${flertall(steder, "sted", "steder")} i mappen.` + (uavklart > 0 ? ` ${uavklart} uavklart.` : "");
}

/** The pill during a scan: "Leser <b>navn</b> i av n". */
export function pilletekst(navn: string | null, i: number, n: number, bakgrunn: boolean): { før: string; navn: string; etter: string } {
  const før = bakgrunn ? "Leser i bakgrunnen: " : "Leser ";
  if (navn === null) return { før: bakgrunn ? "Leser i bakgrunnen:" : "Leser", navn: "", etter: " mappen …" };
  return { før, navn, etter: ` ${i}\u00a0av\u00a0${n}` };
}
