// Which of many boxes lie near the window's view, found by halving: both
// editors draw their marks only there.

/**
 * Of `n` boxes in reading order inside `rot`, the stretch [a, z) in the window's view and a screen
 * above and below it; all of them where nothing is laid out. A box without a place counts as above.
 */
export function iSyne(n: number, rekt: (i: number) => DOMRect | null | undefined, rot: Element | null | undefined): [number, number] {
  const h = rot?.ownerDocument.defaultView?.innerHeight ?? 0;
  if (!h || !rot || rot.getBoundingClientRect().height === 0) return [0, n];
  const første = (grense: number, kant: "top" | "bottom") => {
    let a = 0;
    let z = n;
    while (a < z) {
      const m = (a + z) >> 1;
      if ((rekt(m)?.[kant] ?? -Infinity) < grense) a = m + 1;
      else z = m;
    }
    return a;
  };
  return [første(-h, "bottom"), første(2 * h, "top")];
}
