import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { dagtekst } from "./endringspanel";

describe("the change list's day headings", () => {
  const nå = new Date(2026, 11, 17, 9, 30);
  it.each([
    [new Date(2026, 11, 17, 0, 5), "I dag"],
    [new Date(2026, 11, 16, 23, 59), "I går"],
    [new Date(2026, 11, 9, 12, 0), "Onsdag 9. desember"],
  ])("%s is «%s»", (d, ventet) => {
    expect(dagtekst(d, nå)).toBe(ventet);
  });

  it("are shown as written, not with every word capitalised", () => {
    const css = readFileSync(new URL("./levering.css", import.meta.url), "utf8");
    const regel = css.match(/\.hk-dag\s*\{[^}]*\}/)?.[0] ?? "";
    expect(regel).not.toBe("");
    expect(regel).not.toMatch(/text-transform/);
  });
});
