import { describe, it, expect, afterEach, vi } from "vitest";
import { lastLaerteNavn, laerteNavn, lokaltLager, bindLaerteNavn, godtarLaertNavn, LAGRINGSNOKKEL } from "./laerteNavn";
import { erFornavn } from "./navn";

const tomt = { les: () => undefined };

describe("learned names", () => {
  afterEach(() => {
    lastLaerteNavn(tomt);
    vi.unstubAllGlobals();
  });

  it.each([
    ["Ola", true], ["ola-kristian", true], ["O'Neil", true], ["D’Souza", true], ["Jo", true],
    ["A", false], ["Ola2", false], ["-Ola", false], ["'Ola", false], ["Ola Nordmann", false], ["", false],
    ["A".repeat(40), true], ["A".repeat(41), false],
  ])("godtarLaertNavn(%s) = %s", (navn, svar) => expect(godtarLaertNavn(navn)).toBe(svar));

  it("stores accepted names capitalised per part, sorted in Norwegian order", () => {
    lastLaerteNavn({
      les: () => ({ fornavn: ["ola-kristian", "Å", "øystein", "ærlend", "X", "Per3"], etternavn: ["åsheim", "berg", "ødegård"] }),
    });
    expect(laerteNavn()).toEqual({ fornavn: ["Ola-Kristian", "Ærlend", "Øystein"], etternavn: ["Berg", "Ødegård", "Åsheim"] });
  });

  it("replaces the sets whole on each load, and a failing store leaves them empty", () => {
    lastLaerteNavn({ les: () => ({ fornavn: ["Zyxla"], etternavn: [] }) });
    expect(erFornavn("Zyxla")).toBe(true);
    lastLaerteNavn({ les: () => { throw new Error("ødelagt"); } });
    expect(laerteNavn()).toEqual({ fornavn: [], etternavn: [] });
    expect(erFornavn("Zyxla")).toBe(false);
  });

  it("reads the local-storage key and keeps only text entries", () => {
    const lagret = new Map<string, string>();
    vi.stubGlobal("localStorage", { getItem: (k: string) => lagret.get(k) ?? null });
    expect(lokaltLager.les()).toBeUndefined();
    lagret.set(LAGRINGSNOKKEL, JSON.stringify({ fornavn: ["zyxla", 3, null, "Bo"], etternavn: "ikke en liste" }));
    expect(lokaltLager.les()).toEqual({ fornavn: ["zyxla", "Bo"], etternavn: [] });
    bindLaerteNavn();
    expect(laerteNavn()).toEqual({ fornavn: ["Bo", "Zyxla"], etternavn: [] });
    for (const feil of ["{ikke json", "[1,2]", "null", "7"]) {
      lagret.set(LAGRINGSNOKKEL, feil);
      expect(lokaltLager.les()).toBeUndefined();
    }
  });

  it("gives nothing where there is no local storage", () => {
    vi.stubGlobal("localStorage", undefined);
    expect(lokaltLager.les()).toBeUndefined();
  });
});
