// Screen helpers whose timing other screens rely on: pauses that respect reduced
// motion, the next frame, and window events between the front end's components.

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

/** Raises a window event between the front end's own components. */
export function send(navn: string, detail?: unknown): void {
  if (typeof window !== "undefined") window.dispatchEvent(new CustomEvent(navn, { detail }));
}
