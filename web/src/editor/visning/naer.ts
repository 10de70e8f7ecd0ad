// "Near the view" for the views that build or place their parts late: an
// intersection observer in the view's nearest scrolling pane, started once the
// view is on the page (the margin of an observer on the window does not reach
// past a pane that clips the document).

/** The window's intersection observer, when it has one and animation frames to wait for the page with. */
export function observatørklasse(document: Document): typeof IntersectionObserver | undefined {
  const vindu = document.defaultView as (Window & typeof globalThis) | null;
  return vindu?.requestAnimationFrame ? vindu.IntersectionObserver : undefined;
}

/** The nearest scrolling ancestor: the pane that "near the view" is measured in. */
export function rullefelt(el: HTMLElement): Element | null {
  const vindu = el.ownerDocument.defaultView;
  for (let e = el.parentElement; e && vindu; e = e.parentElement) {
    if (/auto|scroll/.test(vindu.getComputedStyle(e).overflowY)) return e;
  }
  return null;
}

/**
 * Tells `kall` when targets come within `margin` pixels (up or down) of the
 * pane holding `rot` and when they leave it. Answers the stop, or null when the
 * window cannot observe: the caller then treats every target as near.
 */
export function vaktNær(rot: HTMLElement, mål: readonly Element[], margin: number, kall: (oppføringer: readonly IntersectionObserverEntry[]) => void): (() => void) | null {
  const document = rot.ownerDocument;
  const IO = observatørklasse(document);
  if (!IO) return null;
  const vindu = document.defaultView!;
  let observatør: IntersectionObserver | null = null;
  let venter = 0;
  let stoppet = false;
  const start = () => {
    venter = 0;
    if (stoppet) return;
    if (!rot.isConnected) {
      venter = vindu.requestAnimationFrame(start);
      return;
    }
    observatør = new IO((oppføringer) => kall(oppføringer), { root: rullefelt(rot), rootMargin: `${margin}px 0px` });
    for (const m of mål) observatør.observe(m);
  };
  start();
  return () => {
    stoppet = true;
    observatør?.disconnect();
    if (venter) vindu.cancelAnimationFrame(venter);
  };
}
