// Small helpers whose exact wording and timing other screens rely on.

/** "<n> <one|many>" with a no-break space; the singular only for exactly 1. */
export function flertall(n: number, en: string, flere: string): string {
  return `${n}\u00a0${n === 1 ? en : flere}`;
}

export function foretrekkerRoligBevegelse(): boolean {
  try {
    return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches;
  } catch {
    return false;
  }
}

/** A pause that lasts at most 15 ms when the user prefers reduced motion. */
export function pause(ms: number): Promise<void> {
  const varighet = foretrekkerRoligBevegelse() ? Math.min(ms, 15) : ms;
  return new Promise((r) => setTimeout(r, varighet));
}

/** The next animation frame, or 100 ms, whichever comes first. */
export function nesteBilde(): Promise<void> {
  return new Promise((r) => {
    let ferdig = false;
    const slipp = () => {
      if (ferdig) return;
      ferdig = true;
      r();
    };
    if (typeof requestAnimationFrame === "function") requestAnimationFrame(slipp);
    setTimeout(slipp, 100);
  });
}

/** Rejects with "<hva> på <s> sekunder." when the promise takes longer than `ms`. */
export function tidsgrense<T>(løfte: Promise<T>, ms: number, hva: string): Promise<T> {
  return new Promise<T>((ok, feil) => {
    const t = setTimeout(() => feil(new Error(`${hva} på ${ms / 1000} sekunder.`)), ms);
    løfte.then(
      (v) => {
        clearTimeout(t);
        ok(v);
      },
      (e) => {
        clearTimeout(t);
        feil(e);
      },
    );
  });
}

/** Escapes &, <, > and " for markup. */
export function escapeHtml(tekst: string): string {
  return tekst.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

/** A list written as Norwegian prose: "a", "a og b", "a, b og c". */
export function oppramsing(deler: readonly string[]): string {
  if (deler.length <= 1) return deler[0] ?? "";
  return `${deler.slice(0, -1).join(", ")} og ${deler[deler.length - 1]}`;
}

/** A host error as a message for the start screen, without a leading "OPPTATT: ". */
export function feilmelding(e: unknown): string {
  const tekst = typeof e === "string" ? e : e instanceof Error ? e.message : String(e);
  return tekst.replace(/^OPPTATT: /, "");
}

/** Raises a window event between the front end's own components. */
export function send(navn: string, detail?: unknown): void {
  if (typeof window !== "undefined") window.dispatchEvent(new CustomEvent(navn, { detail }));
}
