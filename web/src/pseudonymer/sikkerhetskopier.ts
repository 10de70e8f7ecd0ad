// What the backup dialogs share: sizes, dates, which backups are old, whether
// a backup fits, and the path text that tells two items of one name apart.

/** One backup as the host lists it. */
export type Sikkerhetskopi = {
  id: string;
  navn: string;
  kilde: string;
  laget: number;
  filer: number;
  bytes: number;
  kryptert: boolean;
};

/** The host's space answer. */
export type Plass = { bytes: number; ledig: number | null };

export const DAG_MS = 86_400_000;
export const GAMMEL_ETTER_DAGER = 30;
export const PLASS_MARGIN = 500 * 1024 * 1024;

export const kjenteMapper: Record<string, string> = {
  Desktop: "Skrivebord",
  Documents: "Dokumenter",
  Downloads: "Nedlastinger",
};

const enheter = ["kB", "MB", "GB", "TB"];

export function storrelse(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  let v = bytes / 1024;
  let i = 0;
  while (v >= 1024 && i < enheter.length - 1) {
    v /= 1024;
    i += 1;
  }
  const tall = v.toLocaleString("nb-NO", { maximumFractionDigits: v < 10 ? 1 : 0, useGrouping: false });
  return `${tall} ${enheter[i]}`;
}

export function kopiDato(ms: number): string {
  return new Date(ms).toLocaleString("nb-NO", {
    day: "numeric",
    month: "long",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
  });
}

export function gamleKopier<T extends { laget: number }>(liste: T[], nå = Date.now()): T[] {
  return liste.filter((k) => nå - k.laget > GAMMEL_ETTER_DAGER * DAG_MS);
}

export function nokPlass(plass: Plass | null): boolean {
  if (!plass || plass.ledig === null || plass.ledig === undefined) return true;
  return plass.ledig - plass.bytes > PLASS_MARGIN;
}

function mappenavn(sti: string): string[] {
  const deler = sti.replace(/[\\/]+$/, "").split(/[\\/]+/).filter(Boolean);
  return deler.slice(0, -1);
}

const norsk = (navn: string[]) => navn.map((n) => kjenteMapper[n] ?? n).join("/");

export function skillendeSti(navn: string, kilde: string, liste: Array<{ navn: string; kilde: string }>): string {
  const andre = [...new Set(liste.filter((k) => k.navn === navn && k.kilde !== kilde).map((k) => k.kilde))];
  if (andre.length === 0) return "";
  const egne = mappenavn(kilde);
  const deres = andre.map(mappenavn);
  for (let p = 1; p <= egne.length; p++) {
    const hale = egne.slice(-p).join("/");
    if (!deres.some((d) => d.slice(-p).join("/") === hale)) return norsk(egne.slice(-p));
  }
  return egne.length ? norsk(egne) : "/";
}
