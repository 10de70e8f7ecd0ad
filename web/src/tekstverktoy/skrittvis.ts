// A long list put on the page a slice a frame.
import { useEffect, useRef, useState } from "react";

/**
 * The items to show now: those shown before, and at most `per` new ones (the rest, in order, in
 * the frames that follow). A long text's result has a thousand or more entries, and building all
 * of them in one frame held the page for a fifth of a second.
 */
export function useSkrittvis<T>(liste: readonly T[], nøkkel: (x: T) => string, per: number): T[] {
  const vist = useRef(new Set<string>());
  const [, setRunde] = useState(0);
  let nye = 0;
  const ut = liste.filter((x) => vist.current.has(nøkkel(x)) || nye++ < per);
  // After every render: what is shown now, and another frame while some are left out.
  useEffect(() => {
    vist.current = new Set(ut.map(nøkkel));
    if (ut.length === liste.length) return;
    const id = requestAnimationFrame(() => setRunde((n) => n + 1));
    return () => cancelAnimationFrame(id);
  });
  return ut;
}
