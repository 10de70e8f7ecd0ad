// @vitest-environment jsdom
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

describe("style re-application", () => {
  it("leaves markup its builder styled through the style object alone, and re-applies an attribute written in markup, normalised or not", async () => {
    const { overvåkStiler, stilerSatt } = await import("./stil");
    document.body.replaceChildren();
    overvåkStiler(document);
    const endret: string[] = [];
    new MutationObserver((l) => l.forEach((m) => endret.push((m.target as Element).id))).observe(document.body, { subtree: true, attributes: true, attributeFilter: ["style"] });
    const del = document.createDocumentFragment();
    const satt = document.createElement("span");
    satt.id = "satt";
    satt.style.setProperty("font-weight", "bold");
    del.append(satt);
    stilerSatt(del);
    const skrevet = document.createElement("span");
    skrevet.id = "skrevet";
    skrevet.setAttribute("style", "color:red");
    // Reads as the style object does, yet a policy may have refused it: applied again all the same.
    const normalisert = document.createElement("span");
    normalisert.id = "normalisert";
    normalisert.setAttribute("style", "color: blue;");
    document.body.append(del, skrevet, normalisert);
    await new Promise((r) => setTimeout(r));
    expect([...new Set(endret)].sort()).toEqual(["normalisert", "skrevet"]);
    expect(satt.getAttribute("style")).toBe("font-weight: bold;");
    expect(skrevet.style.color).toBe("red");
  });
});
