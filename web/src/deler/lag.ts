// Which layer of the window answers a key: every modal sits on a veil `.slor`
// under `.app-vindu`; the in-window question `.spør-lag` is always on top, and a
// veil kept under a side page (`.under-side`) never is.

function åpneSlør(): Element[] {
  if (typeof document === "undefined") return [];
  return [...document.querySelectorAll(".slor")].filter((e) => !e.classList.contains("under-side"));
}

const lagnummer = (e: Element) => Number((e as HTMLElement).dataset?.lag ?? 0);

/** The open veils as they stack: by when they opened, whatever their place in the page. */
function iRekkefølge(): Element[] {
  return åpneSlør()
    .map((e, i) => [e, i] as const)
    .sort((a, b) => lagnummer(a[0]) - lagnummer(b[0]) || a[1] - b[1])
    .map(([e]) => e);
}

/** Puts a veil that opens now above every open one. */
export function leggØverst(slør: HTMLElement): void {
  const nr = Math.max(0, ...åpneSlør().filter((e) => e !== slør).map(lagnummer)) + 1;
  slør.dataset.lag = String(nr);
  slør.style.zIndex = String(50 + nr);
}

export function erOversteLag(element: Element | null): boolean {
  if (typeof document === "undefined") return true;
  const spør = document.querySelector(".spør-lag");
  if (spør) return !!element && (spør === element || spør.contains(element));
  if (element?.closest(".under-side")) return false;
  const slør = iRekkefølge();
  if (slør.length === 0) return true;
  const øverst = slør[slør.length - 1];
  return !!element && (øverst === element || øverst.contains(element));
}

export function lagErApent(): boolean {
  return åpneSlør().length > 0;
}

/** True (and the default prevented) for an Escape nobody handled while the element is on top. */
export function escapeForLag(e: KeyboardEvent | { key: string; defaultPrevented: boolean; preventDefault(): void }, element: Element | null): boolean {
  if (e.key !== "Escape" || e.defaultPrevented || !erOversteLag(element)) return false;
  e.preventDefault();
  return true;
}

/** The veil under the top bar: from the bottom of `.chrome` down to the bottom of `.win`. */
export function plasseringUnderTopp(): Record<string, string> | null {
  if (typeof document === "undefined") return null;
  const chrome = document.querySelector(".chrome");
  if (!chrome) return null;
  const r = chrome.getBoundingClientRect();
  if (!(r.bottom > 0)) return null;
  const win = document.querySelector(".win")?.getBoundingClientRect();
  const bunn = win ? Math.max(0, window.innerHeight - win.bottom) : 0;
  return {
    top: `${r.bottom}px`,
    left: `${r.left}px`,
    right: `${Math.max(0, window.innerWidth - r.right)}px`,
    bottom: `${bunn}px`,
    borderRadius: "0 0 12px 12px",
  };
}
