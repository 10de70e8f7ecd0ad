import { describe, expect, it } from "vitest";
import { tolkStil } from "./stil";

describe("style attribute parsing", () => {
  it.each([
    ["color: red; margin:0 4px", [["color", "red", ""], ["margin", "0 4px", ""]]],
    ["background: url(\"a;b.png\"); width: calc(100% - 2px)", [["background", 'url("a;b.png")'], ["width", "calc(100% - 2px)"]]],
    ["content: 'x\\';y'; top: 1px", [["content", "'x\\';y'"], ["top", "1px"]]],
    ["color: blue ! IMPORTANT ;", [["color", "blue", "important"]]],
    ["font-family: \"A:B\", serif", [["font-family", '"A:B", serif']]],
    [":red; color: ; ; left:2px", [["left", "2px"]]],
  ])("%s", (tekst, ventet) => {
    expect(tolkStil(tekst).map((d) => [d.egenskap, d.verdi, d.prioritet].slice(0, (ventet[0] as string[]).length))).toEqual(ventet);
  });
});
