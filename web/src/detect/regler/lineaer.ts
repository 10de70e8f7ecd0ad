// For tests: that a finder's time grows in step with its text. On a quiet
// machine the whole text must take under eight seconds; on a busy one, where
// that limit says nothing, the whole text may cost at most nine times its
// first quarter (linear work gives about four, quadratic sixteen).
import { expect } from "vitest";

export function forventLineær(tekst: string, kjør: (tekst: string) => unknown): void {
  const tid = (t: string) => {
    const t0 = performance.now();
    kjør(t);
    return performance.now() - t0;
  };
  const hel = tid(tekst);
  if (hel < 8000) return;
  const kvart = tid(tekst.slice(0, Math.floor(tekst.length / 4)));
  expect(hel / kvart).toBeLessThan(9);
}
