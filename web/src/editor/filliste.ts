// The file list's words for one file: its status line under the name, the
// ring beside it, and what is left to read. The review screen says what it
// knows of the file; the markup around them is the screen's.
import { escapeHtml as esc, flertall } from "../grunn/sma";
import type { Sted } from "../retningslinjer/gjennomgang";
import { avgjortAndel } from "./gjennomgangstilstand";

/** What the list shows of a file. */
export interface Filstand {
  /** The folder is being opened: nothing is said of a file yet. */
  åpner: boolean;
  skanner: boolean;
  /** The share the scan has read. */
  lestAndel: number;
  /** The scan reads this file now. */
  leses: boolean;
  /** The file's text is read. */
  lest: boolean;
  uleselig: boolean;
  /** The file is read but cannot be shown. */
  visningsfeil: boolean;
  /** The file's places shown so far. */
  steder(): readonly Sted[];
  ansikter: number;
  /** The places of the highlighted entity in the file; null when none is highlighted. */
  uthevet: number | null;
}

export function statuslinje(f: Filstand): string {
  if (f.åpner) return "";
  if (f.skanner) {
    if (f.lestAndel >= 1) return "lest";
    if (f.leses) return "leser …";
    return f.lest ? "lest" : "venter";
  }
  if (f.uleselig) return "kan ikke leses";
  if (f.visningsfeil) return "kan ikke vises";
  const steder = f.steder();
  const deler: string[] = [];
  if (steder.length) {
    const k = steder.filter((s) => s.st === "sjekk").length;
    deler.push(`${esc(flertall(steder.length, "sted", "steder"))}${k ? ` · <span class="chk">${k} uavklart</span>` : ""}`);
  }
  if (f.ansikter) deler.push(esc(flertall(f.ansikter, "ansikt", "ansikter")));
  return deler.length ? deler.join(" · ") : "ingen merker ennå";
}

/** The ring: the highlighted entity's places in the file, else the share read during a scan, else the share decided. */
export function ring(f: Filstand): string {
  if (f.uthevet !== null) return `<span class="ring-tall">${f.uthevet}</span>`;
  let andel: number;
  let klasse: string;
  if (f.skanner) {
    andel = f.lestAndel;
    klasse = "scan";
  } else {
    const a = avgjortAndel(f.steder());
    andel = a.andel;
    klasse = a.delvis ? "part" : "";
  }
  const omkrets = 2 * Math.PI * 8;
  return `<svg class="ring ${klasse}" viewBox="0 0 20 20" aria-hidden="true"><circle cx="10" cy="10" r="8" class="bak"/><circle cx="10" cy="10" r="8" class="fram" stroke-dasharray="${(andel * omkrets).toFixed(2)} ${omkrets.toFixed(2)}"/></svg>`;
}

/**
 * What is left to read of a file with `usette` of its `deler` parts not read to the end: what changed
 * since last time when it did, «ikke åpnet» when none was read and it was never opened, else «ikke lest til slutt».
 */
export function usettTekst(usette: number, deler: number, nytt: string | undefined, åpnet: boolean): string {
  if (!usette) return "";
  if (nytt) return `${esc(nytt)} siden sist`;
  return !åpnet && usette === deler ? "ikke åpnet" : "ikke lest til slutt";
}
