import { describe, expect, it } from "vitest";
import { gammelAppValgt } from "./skjermvalg";

describe("gammelAppValgt", () => {
  it.each([
    ["1", true],
    ["0", false],
    ["true", false],
    [" 1", false],
    ["", false],
    [null, false],
  ])("the flag %j gives %s", (verdi, ventet) => {
    expect(gammelAppValgt(() => ({ getItem: (k) => (k === "vuzuv.gammelApp" ? verdi : "1") }))).toBe(ventet);
  });

  it("a refused or missing storage is the app", () => {
    expect(gammelAppValgt(() => { throw new Error("SecurityError"); })).toBe(false);
    expect(gammelAppValgt(() => ({ getItem: () => { throw new Error("SecurityError"); } }))).toBe(false);
    expect(gammelAppValgt(() => null)).toBe(false);
  });
});
