// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { ansiktslag, biterFraBilde, byggSide, byggTekstlag, rettStrekk } from "./lag";
import { skriftstabel } from "./skrifter";
import type { Tekstbit } from "./kontrakt";

const bit = (b: Partial<Tekstbit>): Tekstbit => ({ str: "abcd", x: 10, y: 20, w: 20, size: 10, vinkel: 0, etter: "", ...b });
const halv = (t: string) => 0.5 * t.length;

describe("byggTekstlag", () => {
  it.each([
    ["stretched to its width", bit({ w: 40 }), "scaleX(2) translateY(-0.8em)"],
    ["a natural width keeps no scale", bit({ w: 20 }), "translateY(-0.8em)"],
    ["a measured width of 0 keeps stretch 1", bit({ str: "", w: 30 }), "translateY(-0.8em)"],
    ["a stretch of 25 is ignored", bit({ w: 500 }), "translateY(-0.8em)"],
    ["a stretch of 0.05 is ignored", bit({ w: 1 }), "translateY(-0.8em)"],
    ["size 0 counts as 10", bit({ size: 0, w: 30 }), "scaleX(1.5) translateY(-0.8em)"],
    ["rotation first, angle normalised", bit({ vinkel: -90, w: 40 }), "rotate(270deg) scaleX(2) translateY(-0.8em)"],
  ])("%s", (_navn, b, transform) => {
    const lag = byggTekstlag(document, [b], halv);
    const span = lag.querySelector("span")!;
    expect(span.style.transform).toBe(transform);
  });

  it("places spans in page units and keeps the text between them", () => {
    const lag = byggTekstlag(document, [bit({ str: "Ola", x: 1.23456, etter: " " }), bit({ str: "Nordmann", mono: true, vinkel: 90, etter: "\n" }), bit({ str: "x" })], halv);
    expect(lag.className).toBe("pdf-tekst");
    expect(lag.textContent).toBe("Ola Nordmann\nx");
    const [a, b] = Array.from(lag.querySelectorAll("span"));
    expect(a!.style.left).toBe("calc(var(--pdf-e) * 1.235)");
    expect(a!.style.fontSize).toBe("calc(var(--pdf-e) * 10)");
    expect(a!.dataset).toMatchObject({ w: "20", x: "1.23456" });
    expect(a!.dataset.v).toBeUndefined();
    expect(b!.dataset.v).toBe("90");
    expect(b!.className).toBe("pdf-mono");
  });
});

describe("byggSide, biterFraBilde, ansiktslag", () => {
  it("builds a page with its size, image and layer", () => {
    const lag = byggTekstlag(document, [], halv);
    const side = byggSide(document, 3, { bredde: 595, høyde: 842 }, lag);
    expect(side.className).toBe("pdf-side");
    expect(side.dataset.side).toBe("3");
    expect(side.style.getPropertyValue("--pdf-b")).toBe("595");
    expect(side.style.getPropertyValue("--pdf-h")).toBe("842");
    const img = side.querySelector("img")!;
    expect([img.className, img.alt, img.draggable, img.getAttribute("src")]).toEqual(["pdf-bilde", "", false, null]);
    expect(side.lastChild).toBe(lag);
  });

  it("turns OCR lines into spans from the top-left, skipping blank lines", () => {
    const analyse = {
      tekst: [
        { tekst: " Ola ", boks: { x: 0.1, y: 0.8, bredde: 0.5, hoyde: 0.1 }, tillit: 90 },
        { tekst: "  ", boks: { x: 0, y: 0, bredde: 1, hoyde: 1 }, tillit: 90 },
        { tekst: "Kari", boks: { x: 0, y: 0, bredde: 0.25, hoyde: 0.05 }, tillit: 90 },
      ],
    };
    const biter = biterFraBilde(analyse, { bredde: 200, høyde: 100 });
    expect(biter).toHaveLength(2);
    expect(biter[0]).toMatchObject({ str: "Ola", x: 20, w: 100, vinkel: 0, etter: "\n" });
    expect(biter[0]!.size).toBeCloseTo(10);
    expect(biter[0]!.y).toBeCloseTo(10 + 8);
    expect(biter[1]).toMatchObject({ str: "Kari", etter: "" });
    expect(biterFraBilde(null, { bredde: 1, høyde: 1 })).toEqual([]);
  });

  it("boxes faces as non-text from the top-left", () => {
    const lag = ansiktslag(document, [{ x: 0.25, y: 0.5, bredde: 0.25, hoyde: 0.25 }]);
    expect(lag.className).toBe("pdf-ansikter nt");
    const a = lag.querySelector<HTMLElement>(".ansikt")!;
    expect([a.dataset.i, a.title, a.style.left, a.style.top, a.style.width]).toEqual(["0", "Ansikt", "25%", "25%", "25%"]);
  });

  it("refits spans to the page's rendered width and records it", () => {
    const lag = byggTekstlag(document, [bit({ w: 100, vinkel: 90 })], halv);
    const side = byggSide(document, 1, { bredde: 200, høyde: 100 }, lag);
    const span = lag.querySelector("span")!;
    side.getBoundingClientRect = () => ({ width: 400 }) as DOMRect;
    span.getBoundingClientRect = () => ({ width: 50 }) as DOMRect;
    rettStrekk(side);
    expect(span.style.transform).toBe("rotate(90deg) scaleX(4) translateY(-0.8em)");
    expect(side.dataset.strekk).toBe("400");
  });
});

describe("skriftstabel", () => {
  it.each([
    ["Calibri", "sans", '"Calibri", "Vuzuv Sans", sans-serif'],
    [" calibri light ", "serif", '"Calibri", "Vuzuv Sans", sans-serif'],
    ["Cambria Math", "sans", '"Cambria", "Vuzuv Serif", serif'],
    ["Aptos Display", "serif", '"Aptos Display", "Calibri", "Vuzuv Sans", sans-serif'],
    ["Arial", "serif", '"Arial", "Vuzuv Sans", sans-serif'],
    ["Times New Roman", "sans", '"Times New Roman", "Vuzuv Serif", serif'],
    ["Consolas", "sans", '"Consolas", ui-monospace, monospace'],
    ['Fo"n\\t', "serif", '"Font", "Vuzuv Serif", serif'],
    ["Ukjent", "sans", '"Ukjent", "Calibri", "Vuzuv Sans", sans-serif'],
    ["", "serif", '"Vuzuv Serif", serif'],
    ["  ", "sans", '"Calibri", "Vuzuv Sans", sans-serif'],
  ] as const)("%s (%s)", (navn, art, liste) => {
    expect(skriftstabel(navn, art)).toBe(liste);
  });
});
