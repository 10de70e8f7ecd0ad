// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../kjoring/skjulesalltid", async (original) => ({
  ...(await original<typeof import("../kjoring/skjulesalltid")>()),
  leggTilEgenMerking: async () => [],
  fjernEgenMerking: async () => [],
  settEgenMerking: async () => [],
}));

const { iOrd, kontekst, søk, Søk, utenMarkup } = await import("./sok");
const { skjerm } = await import("./testskjerm");
type Søkefil = import("./sok").Søkefil;
type Treff = import("./sok").Treff;

const fil = (text: string, ext = "txt", id = "a"): Søkefil => ({ id, navn: `${id}.${ext}`, ext, text });
const treffTekst = (f: Søkefil, q: string) => (søk(q, [f]) ?? []).map((t) => f.text.slice(t.start, t.end));

afterEach(() => document.body.replaceChildren());

describe("search hits", () => {
  it.each([
    ["Olav og Ola", "ola", ["Olav", "Ola"].map((x) => x.slice(0, 3))],
    ["Kari\n  Nordmann og Kari Nordmann", "kari nordmann", ["Kari\n  Nordmann", "Kari Nordmann"]],
    ["a.b axb", "a.b", ["a.b"]],
    ["(47) 22 33 44 55", "(47) 22", ["(47) 22"]],
    ["ÆRLIG Ærlig ærlig", "ærlig", ["ÆRLIG", "Ærlig", "ærlig"]],
    ["Søren", "Sbren", []],
    ["Kari", "K", null],
    ["Kari", "  a  ", null],
  ])("in %j, %j finds %j", (tekst, q, vent) => {
    const t = søk(q, [fil(tekst)]);
    if (vent === null) return expect(t).toBeNull();
    expect(t!.map((x) => tekst.slice(x.start, x.end))).toEqual(vent);
  });

  it("finds a decomposed query in a composed text", () => {
    expect(treffTekst(fil("Pål kom"), "Pa\u030Al")).toEqual(["Pål"]);
  });

  it("skips hits inside tags in mail and HTML files, not in plain text", () => {
    const html = '<a href="kari.html" title="Kari">Kari</a> skrev';
    expect(treffTekst(fil(html, "html"), "kari")).toEqual(["Kari"]);
    expect(treffTekst(fil(html, "txt"), "kari")).toHaveLength(3);
  });

  it("stops at 2,000 hits in list order", () => {
    const filer = [fil("ab ".repeat(1500), "txt", "x"), fil("ab ".repeat(1000), "txt", "y")];
    const t = søk("ab", filer)!;
    expect(t).toHaveLength(2000);
    expect([t[0].fil, t[1499].fil, t[1500].fil, t[1999].start]).toEqual(["x", "x", "y", 499 * 3]);
  });

  it.each([
    ["Olav og Ola", 0, 3, true],
    ["Olav og Ola", 8, 11, false],
    ["Ola2 kom", 0, 3, true],
    ["(Ola) kom", 1, 4, false],
  ])("in %j the hit %i–%i inside a word: %s", (tekst, start, end, vent) => {
    expect(iOrd(tekst, { fil: "a", start, end })).toBe(vent);
  });
});

describe("context lines", () => {
  it("takes 32 characters before with an ellipsis when cut and 40 after, then makes blanks single", () => {
    const før = "x".repeat(40);
    const tekst = `${før}  \n Kari   Nordmann\tbor ${"y".repeat(60)}`;
    const start = tekst.indexOf("Kari");
    const k = kontekst(tekst, { fil: "a", start, end: start + 4 }, false);
    expect(k.før).toBe(`…${"x".repeat(28)} `);
    expect(k.treff).toBe("Kari");
    expect(k.etter).toBe(` Nordmann bor ${"y".repeat(24)}`);
    expect(kontekst("Kari kom", { fil: "a", start: 0, end: 4 }, false).før).toBe("");
  });

  it.each([
    ["<p>Hei &amp; h&aring;</p>", " Hei & hå "],
    ["ref=\"x\">Tekst</b", " Tekst "],
    ["&#248;&#xE6; &laquo;sitat&raquo; &hellip;", "øæ «sitat» &hellip;"],
    ["&lt;img src=x onerror=alert(1)&gt;", "<img src=x onerror=alert(1)>"],
  ])("strips %j to %j", (inn, ut) => {
    expect(utenMarkup(inn)).toBe(ut);
  });

  it("a decoded tag in an e-mail's context stays letters in the list", async () => {
    const f = fil("Fra: Kari\n&lt;img src=x onerror=alert(1)&gt; <b>Kari</b> skrev", "eml");
    const { liste } = søkIFelt([f], "kari");
    expect(liste.querySelector("img")).toBeNull();
    expect(liste.textContent).toContain("<img src=x onerror=alert(1)>");
  });
});

/** The field over a stand-in screen; the query is searched at once. */
function søkIFelt(filer: Søkefil[], q: string) {
  const forelder = document.createElement("div");
  document.body.append(forelder);
  const gått: Treff[] = [];
  const skjult: [Treff, string][] = [];
  const s = new Søk({ filer: () => filer, gåTil: async (t) => (gått.push(t), true), skjul: (t, x) => skjult.push([t, x]), merk: () => {}, melding: () => {} }, forelder);
  const felt = forelder.querySelector("input")!;
  felt.value = q;
  felt.dispatchEvent(new Event("input"));
  s.søkNå();
  const liste = forelder.querySelector<HTMLElement>(".sok-liste")!;
  const tall = () => forelder.querySelector(".sok-tall")!.textContent;
  const tast = (key: string, shiftKey = false) => felt.dispatchEvent(new KeyboardEvent("keydown", { key, shiftKey, bubbles: true }));
  return { s, liste, tall, tast, gått, skjult, felt };
}

describe("the search field", () => {
  it("reads dark on light inside the review's coloured top bar: the field, the count and every line of the list", () => {
    const stil = document.createElement("style");
    stil.textContent = ["../stil/vindu.css", "./mappevisning.css"].map((f) => readFileSync(new URL(f, import.meta.url), "utf8")).join("\n");
    document.head.append(stil);
    try {
      const topp = document.createElement("header");
      topp.className = "mv-topp";
      document.body.append(topp);
      const s = new Søk({ filer: () => [fil("Kari og Kari")], gåTil: async () => true, skjul: () => {}, merk: () => {}, melding: () => {} }, topp);
      const felt = topp.querySelector("input")!;
      felt.value = "kari";
      felt.dispatchEvent(new Event("input"));
      s.søkNå();
      const hvit = "rgb(255, 255, 255)";
      expect(getComputedStyle(topp).color).toBe(hvit);
      for (const valg of [".sok-felt", ".sok-liste", ".sok-hode span", ".sok-fil", ".sok-rad"]) {
        const el = topp.querySelector(valg);
        expect([valg, !!el && getComputedStyle(el).color !== hvit]).toEqual([valg, true]);
      }
    } finally {
      stil.remove();
    }
  });

  it("ola in «Olav og Ola»: two hits, one inside a word, the button hides one", async () => {
    const { liste, tall, tast, gått, skjult, felt } = søkIFelt([fil("Olav og Ola")], "ola");
    expect(tall()).toBe("2");
    expect(liste.querySelector(".sok-hode span")?.textContent).toBe("2 treff i 1\u00a0fil");
    expect(liste.querySelector('[data-sok="skjul"]')?.textContent).toBe("Skjul 1");
    expect(liste.querySelector(".sok-merk")?.textContent).toBe("1 treff står inne i et lengre ord og skjules ikke med knappen. Merk dem i dokumentet om de skal vekk.");
    tast("Enter");
    tast("Enter");
    tast("Enter", true);
    expect(gått.map((t) => t.start)).toEqual([0, 8, 0]);
    expect(tall()).toBe("1 av 2");
    liste.querySelector<HTMLElement>('[data-sok="1"]')!.click();
    liste.querySelector<HTMLElement>('[data-sok="skjul"]')!.click();
    expect(skjult.map(([t, x]) => [t.start, x])).toEqual([[8, "Ola"]]);
    expect([felt.value, tall(), liste.hidden]).toEqual(["", "", true]);
  });

  it("all hits inside words disable the button; one character searches nothing and hides the list", () => {
    const { liste, felt, s, tall } = søkIFelt([fil("Olav Olavsen")], "ola");
    expect(liste.querySelector<HTMLButtonElement>('[data-sok="skjul"]')!.disabled).toBe(true);
    expect(liste.querySelector(".sok-merk")?.textContent).toMatch(/^Alle treffene står inne/);
    felt.value = "o";
    s.søkNå();
    expect([liste.hidden, tall(), s.treff.length]).toEqual([true, "", 0]);
  });

  it("2,500 matches: 2,000 counted, 60 listed and the rest named", () => {
    const { liste, tall } = søkIFelt([fil("Kari ".repeat(2500))], "kari");
    expect(tall()).toBe("2000");
    expect(liste.querySelectorAll(".sok-rad")).toHaveLength(60);
    expect(liste.querySelector(".sok-resten")?.textContent).toBe("… og 1940 til. Bruk ↵ for å gå videre.");
  });

  it("no hit says so; Esc closes the list, a second Esc clears the search", () => {
    const { liste, tast, felt, tall } = søkIFelt([fil("Ola")], "kari");
    expect([tall(), liste.textContent]).toEqual(["0", "Ingen treff for «kari»"]);
    tast("Escape");
    expect([liste.hidden, felt.value]).toEqual([true, "kari"]);
    tast("Escape");
    expect(felt.value).toBe("");
  });
});

describe("search on the review screen", () => {
  it("goes to a hit in another file, marks it, and the button hides the value everywhere", async () => {
    const { mv, rot } = await skjerm(["Møtet gikk fint.", "Brev fra Solbakken.", "Solbakken svarte."], { skann: false });
    const felt = rot.querySelector<HTMLInputElement>(".sok-felt")!;
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "f", ctrlKey: true }));
    expect(document.activeElement).toBe(felt);
    felt.value = "solbakken";
    felt.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
    await vi.waitFor(() => expect(rot.querySelector(".doc .w.treff")?.textContent).toBe("Solbakken"));
    expect(rot.querySelector(".mv-fil.on")?.getAttribute("data-id")).toBe("doc-1");
    rot.querySelector<HTMLElement>('[data-sok="skjul"]')!.click();
    expect(mv.ut.steder.map((s) => [s.fil, s.tekst, s.st])).toEqual([["doc-1", "Solbakken", "bytt"], ["doc-2", "Solbakken", "bytt"]]);
    expect(felt.value).toBe("");
    expect(rot.querySelector(".doc .w.treff")).toBeNull();
    mv.lukk();
  });
});
