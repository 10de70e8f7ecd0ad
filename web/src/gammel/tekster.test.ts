import { describe, expect, it } from "vitest";
import { filstorrelse, gjenstaarSekunder, tidstekst } from "./tekster";

describe("the older screen's texts", () => {
  it.each([
    [null, "—"], [-1, "—"], [Number.NaN, "—"], [0, "0 s"], [59, "59 s"], [59.9, "59 s"],
    [60, "1 min"], [65, "1 min 5 s"], [3599, "59 min 59 s"], [3600, "60 min"], [3665, "61 min"],
  ])("time %s → %s", (s, t) => expect(tidstekst(s)).toBe(t));

  it.each([
    [0, "0 B"], [1023, "1023 B"], [1024, "1 kB"], [1536, "2 kB"], [1024 * 1024 - 1, "1024 kB"],
    [1024 * 1024, "1,0 MB"], [5.25 * 1024 * 1024, "5,3 MB"],
  ])("size %i → %s", (b, t) => expect(filstorrelse(b)).toBe(t));

  it("estimates what is left from the finished files", () => {
    expect(gjenstaarSekunder([], 5)).toBeNull();
    expect(gjenstaarSekunder([2, 4], 5)).toBe(15);
  });
});
