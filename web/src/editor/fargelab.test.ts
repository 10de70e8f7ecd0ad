// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from "vitest";
import { _nullstillInnstillinger, lagret } from "../innstillinger/lagret";
import { brukLagretFargelab, FARGELAB_STANDARD, fargelabBakgrunn, lesFargelab, rensFargelab } from "./fargelab";

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
});

describe("colour lab", () => {
  it("writes every colour with the coverage as alpha", () => {
    const lab = rensFargelab({ ...FARGELAB_STANDARD, dekning: 55, tre: true, a: "#0056D6" });
    expect(fargelabBakgrunn(lab)).toBe(
      "linear-gradient(90deg, rgba(0, 86, 214, 0.55), rgba(230, 237, 243, 0.55), rgba(223, 232, 241, 0.55))",
    );
    expect(fargelabBakgrunn({ ...lab, type: "radiell", tre: false })).toBe(
      "radial-gradient(circle at 30% 0%, rgba(0, 86, 214, 0.55), rgba(230, 237, 243, 0.55))",
    );
    expect(fargelabBakgrunn({ ...lab, type: "ensfarget" })).toBe("rgba(0, 86, 214, 0.55)");
  });

  it.each([
    ["a colour that is CSS, not #rrggbb", { a: "red; } body { display: none" }, "a", FARGELAB_STANDARD.a],
    ["a short colour", { b: "#fff" }, "b", FARGELAB_STANDARD.b],
    ["an angle out of range", { vinkel: 720 }, "vinkel", 90],
    ["an angle as text", { vinkel: "90deg)" }, "vinkel", 90],
    ["coverage below 20", { dekning: 5 }, "dekning", 100],
    ["coverage not a number", { dekning: Number.NaN }, "dekning", 100],
    ["an unknown type", { type: "conic" }, "type", "lineær"],
    ["an unknown text colour", { tekst: "rød" }, "tekst", "mørk"],
  ])("falls back to the default for %s", (_navn, felt, nøkkel, standard) => {
    expect(rensFargelab({ ...FARGELAB_STANDARD, ...felt })[nøkkel as keyof typeof FARGELAB_STANDARD]).toBe(standard);
  });

  it("reads no lab from an empty or broken value, and clears the earlier default at the review's start", () => {
    expect(lesFargelab()).toBeNull();
    lagret.skriv("fargelab", "{ikke json");
    expect(lesFargelab()).toBeNull();
    lagret.skriv("fargelab", JSON.stringify({ type: "lineær", vinkel: 90, a: "#0056d6", b: "#caf0fe", c: "#9be0fc", tre: true, dekning: 100, tekst: "lys", docket: false }));
    brukLagretFargelab();
    expect(lagret.les("fargelab")).toBe("");
  });
});

describe("colour lab panel in the review screen", () => {
  it("opens with Ctrl+Shift+K, stores and applies every change, resets to the default and closes with the review", async () => {
    const { skjerm, tast } = await import("./testskjerm");
    const { mv } = await skjerm(["Kari Nordmann ringte."]);
    const panel = () => document.getElementById("fargelab-panel");
    tast("K", { ctrlKey: true, shiftKey: true });
    expect(panel()?.textContent).toContain("Fargelab · topplinjen");
    const dekning = panel()!.querySelector<HTMLInputElement>('[data-fl="dekning"]')!;
    dekning.value = "55";
    dekning.dispatchEvent(new Event("input", { bubbles: true }));
    expect(JSON.parse(lagret.les("fargelab")!).dekning).toBe(55);
    expect(panel()!.querySelector('[data-fl-vis="dekning"]')!.textContent).toBe("55 %");
    expect(panel()!.querySelector('[data-fl-vis="css"]')!.textContent).toContain("rgba(244, 246, 248, 0.55)");
    expect(document.getElementById("fargelab-stil")?.textContent).toContain(".topp, .mv-topp { background: linear-gradient(90deg, rgba(244, 246, 248, 0.55)");

    panel()!.querySelector<HTMLButtonElement>('[data-fl="standard"]')!.click();
    expect(lagret.les("fargelab")).toBe("");
    expect(document.getElementById("fargelab-stil")).toBeNull();
    expect(panel()!.querySelector<HTMLInputElement>('[data-fl="dekning"]')!.value).toBe("100");

    tast("K", { ctrlKey: true, shiftKey: true });
    expect(panel()).toBeNull();
    tast("K", { ctrlKey: true, shiftKey: true });
    expect(panel()).not.toBeNull();
    mv.lukk();
    expect(panel()).toBeNull();
  });
});
