// The older screen's small texts: times, sizes and hit counts.

/** "—" when unknown, "59 s", "1 min", "1 min 5 s", and from an hour on whole minutes ("61 min"). */
export function tidstekst(sekunder: number | null | undefined): string {
  if (sekunder == null || !Number.isFinite(sekunder) || sekunder < 0) return "—";
  const s = Math.floor(sekunder);
  if (s < 60) return `${s} s`;
  const min = Math.floor(s / 60);
  const rest = s % 60;
  if (s >= 3600 || rest === 0) return `${min} min`;
  return `${min} min ${rest} s`;
}

/** "1023 B", "1 kB" (rounded) under 1 MiB, else MB with one decimal ("1,0 MB"). */
export function filstorrelse(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${Math.round(bytes / 1024)} kB`;
  const mb = bytes / (1024 * 1024);
  return `${mb.toLocaleString("nb-NO", { minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false })} MB`;
}

export const treffTekst = (n: number) => `${n} treff`;

/** The estimate of what is left: the mean time of the finished files times the files left; null before the first. */
export function gjenstaarSekunder(brukteSekunder: readonly number[], igjen: number): number | null {
  if (brukteSekunder.length === 0) return null;
  const snitt = brukteSekunder.reduce((a, b) => a + b, 0) / brukteSekunder.length;
  return snitt * igjen;
}
