// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { leggTilHandfunn, nyttRegister, type Register } from "../retningslinjer/register";
import { nyGjennomgangstilstand } from "./gjennomgangstilstand";
import { Registerpanel } from "./registerpanel";

/** 90 persons in one file, each marked by hand. */
const navn = Array.from({ length: 90 }, (_, i) => `Person${String.fromCharCode(65 + (i % 26))}${String.fromCharCode(65 + Math.floor(i / 26))} Etternavn`);
const tekst = navn.join(". ") + ".";
const filer = [{ id: "a", ext: "txt", text: tekst }];
const register = navn.reduce<Register>((r, n) => {
  const start = tekst.indexOf(n);
  return leggTilHandfunn(r, { fil: "a", start, end: start + n.length, tekst: n, type: "person" });
}, nyttRegister());

function panel() {
  const el = document.createElement("aside");
  const ui = nyGjennomgangstilstand();
  const ut = byggGjennomgang(register, filer);
  const p = new Registerpanel(el, {
    modell: () => ut, lager: () => register, tilstand: () => ui, filer: [{ id: "a", navn: "a.txt", ext: "txt" }],
    uleselig: () => false, egenFor: () => null, skann: true, ansikterPå: () => true, ansikter: () => 0,
  });
  return { el, ui, ut, p };
}

const rader = (el: HTMLElement) => el.querySelectorAll(".rg.type .rg-rad").length;

describe("Registerpanel", () => {
  it("shows an open group's first 80 rows, and all of them once the panel is scrolled near its end", () => {
    const { el, ui, p } = panel();
    ui.åpneGrupper.add("person");
    p.tegn();
    expect(rader(el)).toBe(80);
    expect(el.querySelector(".rg-flere")?.textContent).toMatch(/^10\srader til/);
    // Far from the end nothing more is shown.
    Object.defineProperties(el, { scrollHeight: { value: 5000 }, clientHeight: { value: 500 }, scrollTop: { value: 0, writable: true } });
    p.flereRader();
    expect(rader(el)).toBe(80);
    el.scrollTop = 4200;
    p.flereRader();
    expect(rader(el)).toBe(90);
    expect(el.querySelector(".rg-flere")).toBeNull();
  });

  it("while a scan is shown counts only the places it has come to", () => {
    const { el, ui, ut, p } = panel();
    const tiende = ut.steder.map((s) => s.start).sort((a, b) => a - b)[9];
    ui.avdekketTil = new Map([["a", tiende]]);
    ui.skanner = true;
    p.tegn();
    expect(el.querySelector(".rg-hode")?.textContent).toMatch(/10\sopplysninger/);
    expect(el.querySelector<HTMLButtonElement>("[data-act='lag-kopier']")?.disabled).toBe(true);
    ui.avdekketTil = null;
    ui.skanner = false;
    p.tegn();
    expect(el.querySelector(".rg-hode")?.textContent).toMatch(/90\sopplysninger/);
    expect(el.querySelector(".rg-fot b")?.textContent).toBe("90");
  });
});
