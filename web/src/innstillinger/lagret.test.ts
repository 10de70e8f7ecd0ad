// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from "vitest";
import { _nullstillInnstillinger, lagret, settDiskret, settOppInnstillinger } from "./lagret";
import { VILKAR_VERSJON, godtaVilkarene, vilkarGodtatt } from "./vilkar";

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  document.documentElement.className = "";
});

describe("settings store", () => {
  it("reads the page's storage before boot, then the host's map wins", () => {
    localStorage.setItem("vuzuv.editor.a", "fra-siden");
    localStorage.setItem("vuzuv.editor.b", "fra-siden");
    expect(lagret.les("a")).toBe("fra-siden");
    settOppInnstillinger({ a: "fra-fila", b: 2 }, async () => undefined);
    expect(lagret.les("a")).toBe("fra-fila");
    // The number was dropped, so b falls back to the page's storage.
    expect(lagret.les("b")).toBe("fra-siden");
    expect(lagret.les("c")).toBeNull();
  });

  it("keeps keys written before the boot load and sends them with the next full map", async () => {
    lagret.skriv("live", "1");
    const skrevet: string[] = [];
    settOppInnstillinger({ skann: "0", live: "0" }, async (json) => void skrevet.push(json));
    expect(lagret.les("live")).toBe("1");
    lagret.skriv("ansikter", "0");
    expect(JSON.parse(skrevet[0])).toEqual({ skann: "0", live: "1", ansikter: "0" });
  });

  it("logs a failing writer and keeps the value", async () => {
    const varsel = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    settOppInnstillinger({}, async () => {
      throw "disken er full";
    });
    lagret.skriv("x", "1");
    await new Promise((r) => setTimeout(r, 0));
    expect(varsel).toHaveBeenCalledWith("innstillinger:", "disken er full");
    expect(lagret.les("x")).toBe("1");
    varsel.mockRestore();
  });

  it("shows discreet mode without saving it when asked", () => {
    const skrevet: string[] = [];
    settOppInnstillinger({}, async (json) => void skrevet.push(json));
    settDiskret(true, false);
    expect(document.documentElement.classList.contains("diskret")).toBe(true);
    expect(skrevet).toEqual([]);
    settDiskret(false);
    expect(document.documentElement.classList.contains("diskret")).toBe(false);
    expect(JSON.parse(skrevet[0])).toEqual({ diskret: "0" });
  });
});

describe("terms acceptance", () => {
  it.each([
    ["missing", null, false],
    ["not JSON", "{", false],
    ["another version", JSON.stringify({ versjon: "2025-01-01.1", dato: "2026-01-01T00:00:00Z" }), false],
    ["no date", JSON.stringify({ versjon: VILKAR_VERSJON }), false],
    ["this version", JSON.stringify({ versjon: VILKAR_VERSJON, dato: "2026-12-01T10:00:00Z" }), true],
  ])("%s counts as accepted: %s", (_navn, verdi, godtatt) => {
    if (verdi !== null) localStorage.setItem("vuzuv.vilkår", verdi);
    expect(vilkarGodtatt() !== null).toBe(godtatt);
  });

  it("stores the acceptance of this version", () => {
    const tid = godtaVilkarene();
    expect(vilkarGodtatt()).toBe(tid);
    expect(JSON.parse(localStorage.getItem("vuzuv.vilkår")!).versjon).toBe(VILKAR_VERSJON);
  });
});
