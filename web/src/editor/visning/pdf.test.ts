// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { brukNodeLerret } from "../../documents/testhjelp";
import type { Pdftegn } from "../../vert/vert";
import type { Bildeanalyse, Visningsfil } from "./kontrakt";

const iSkallet = vi.hoisted(() => ({ ja: false }));
vi.mock("../../vert/ipc", async (original) => ({ ...(await original<object>()), iSkallet: () => iSkallet.ja }));
const { vert } = await import("../../vert/vert");
const { biterFraTegn, pdfGjengiver } = await import("./pdf");

const testdata = (navn: string) => new Uint8Array(readFileSync(join(import.meta.dirname, "testdata", navn)));
const fil = (path = ""): Visningsfil => ({ id: "1", name: "a.pdf", ext: "pdf", path, relative: "a.pdf", size: 1, text: "" });
const ferdig = () => new Promise((ok) => setTimeout(ok, 0));
async function venterPå(sjekk: () => boolean) {
  for (let i = 0; i < 400 && !sjekk(); i++) await new Promise((ok) => setTimeout(ok, 10));
}

beforeAll(() => {
  brukNodeLerret();
  let n = 0;
  URL.createObjectURL = () => `blob:test/${n++}`;
  URL.revokeObjectURL = () => {};
});
afterEach(() => {
  iSkallet.ja = false;
  vi.restoreAllMocks();
});

const tegn = (t: string, x: number, gy = 100, vinkel = 0, str = 10): Pdftegn => ({ t, x0: x, x1: x + 5, y0: gy - 8, y1: gy + 2, gx: x, gy, str, vinkel, laget: false });

describe("biterFraTegn", () => {
  it("joins the host's characters into runs closed at blanks, line ends, angles and baselines", () => {
    const biter = biterFraTegn([
      tegn("O", 10), tegn("l", 15), tegn("a", 20), tegn(" ", 25), tegn("N", 30),
      tegn("\n", 35), tegn("K", 10, 120), tegn("a", 15, 120), tegn("R", 20, 120, 90), tegn("x", 40, 200, 90),
    ]);
    expect(biter.map((b) => [b.str, b.etter, b.vinkel])).toEqual([["Ola", " ", 0], ["N", "\n", 0], ["Ka", "\n", 0], ["R", "\n", 90], ["x", "", 90]]);
    expect(biter[0]).toMatchObject({ x: 10, y: 100, w: 15, size: 10 });
    // A line end with no open run ends the previous run's line.
    expect(biterFraTegn([tegn("a", 0), tegn(" ", 5), tegn("\r", 9), tegn("b", 0, 150)]).map((b) => b.etter)).toEqual(["\n", ""]);
  });
});

describe("pdfGjengiver through pdf.js", () => {
  it("renders reportlab pages outside the shell: text layer, rotation, parts, images in order", async () => {
    const v = await pdfGjengiver.gjengi(testdata("tekst.pdf"), fil(), document);
    expect(v.art).toBe("pdf");
    expect(v.rot.dataset.kilde).toBe("pdfjs");
    expect(v.deler.map((d) => [d.id, d.navn])).toEqual([["side-1", "Side 1"], ["side-2", "Side 2"]]);
    const [s1, s2] = v.deler.map((d) => d.el);
    expect(Number(s1!.style.getPropertyValue("--pdf-b"))).toBeCloseTo(595.276, 2);
    expect(s1!.classList.contains("vis-bit")).toBe(true);
    expect(s1!.querySelector(".pdf-tekst")!.textContent).toBe("Ola Nordmann bor i Storgata 1.\nFødselsnummer 01017012345.");
    const rotert = Array.from(s2!.querySelectorAll<HTMLElement>(".pdf-tekst span")).find((s) => s.textContent === "Rotert tekst om Kari")!;
    expect(rotert.dataset.v).toBe("270");
    expect(rotert.style.transform).toMatch(/^rotate\(270deg\)/);
    await venterPå(() => v.deler.every((d) => d.el.querySelector("img")!.getAttribute("src")));
    expect(v.deler.map((d) => d.el.querySelector("img")!.getAttribute("src"))).toEqual([expect.stringMatching(/^blob:/), expect.stringMatching(/^blob:/)]);
    v.lukk!();
  });

  it.each([
    ["with an analysis shows its OCR lines", true],
    ["without an analysis is marked as having no text", false],
  ])("a scanned page %s", async (_navn, medAnalyse) => {
    const analyse: Bildeanalyse = {
      tekst: [{ tekst: "Kari Hansen", boks: { x: 0.06, y: 0.5, bredde: 0.3, hoyde: 0.05 }, tillit: 90 }],
      ansikter: [{ x: 0.5, y: 0.5, bredde: 0.1, hoyde: 0.1 }],
      stottet: true,
      sprak: "nor",
    };
    const v = await pdfGjengiver.gjengi(testdata("skannet.pdf"), fil(), document, medAnalyse ? { sider: [analyse] } : undefined);
    const side = v.deler[0]!.el;
    expect(side.querySelector(".pdf-tekst")!.classList.contains("pdf-ocr")).toBe(medAnalyse);
    expect(side.classList.contains("pdf-uten-tekst")).toBe(!medAnalyse);
    expect(side.querySelector(".pdf-tekst")!.textContent).toBe(medAnalyse ? "Kari Hansen" : "");
    expect(side.querySelectorAll(".pdf-ansikter .ansikt")).toHaveLength(medAnalyse ? 1 : 0);
    v.lukk!();
  });

  it("places text layers only near the view; the others hold their text, hidden, until they come near", async () => {
    const observert: { kall: IntersectionObserverCallback; rot: Element | Document | null | undefined }[] = [];
    class Observatør {
      constructor(kall: IntersectionObserverCallback, valg?: IntersectionObserverInit) {
        observert.push({ kall, rot: valg?.root });
      }
      observe() {}
      disconnect() {}
    }
    vi.stubGlobal("IntersectionObserver", Observatør);
    const rulle = document.createElement("div");
    rulle.style.overflowY = "auto";
    document.body.append(rulle);
    try {
      const v = await pdfGjengiver.gjengi(testdata("tekst.pdf"), fil(), document);
      const [s1, s2] = v.deler.map((d) => d.el.querySelector<HTMLElement>(".pdf-tekst")!);
      expect([s1!.hidden, s2!.hidden]).toEqual([false, true]);
      expect(s1!.querySelector("span")!.dataset.w).toBeDefined();
      expect(s2!.textContent).toContain("Rotert tekst om Kari");
      expect(s2!.querySelector("span")!.dataset.w).toBeUndefined();
      rulle.append(v.rot);
      await venterPå(() => observert.length > 0);
      // Observed in the scrolling pane, not the window.
      expect(observert[0]!.rot).toBe(rulle);
      const nær = { target: v.deler[1]!.el, isIntersecting: true } as unknown as IntersectionObserverEntry;
      observert[0]!.kall([nær], {} as IntersectionObserver);
      await venterPå(() => !s2!.hidden);
      const rotert = Array.from(s2!.querySelectorAll<HTMLElement>("span")).find((s) => s.textContent === "Rotert tekst om Kari")!;
      expect(rotert.style.transform).toMatch(/^rotate\(270deg\)/);
      v.lukk!();
    } finally {
      vi.unstubAllGlobals();
      rulle.remove();
    }
  });

  it("shows a filled form field's value in the text layer", async () => {
    const v = await pdfGjengiver.gjengi(testdata("skjema.pdf"), fil(), document);
    expect(v.rot.textContent).toContain("Per Olsen");
    v.lukk!();
  });

  it("fails with the text reader's error when there is neither text nor a host", async () => {
    await expect(pdfGjengiver.gjengi(new TextEncoder().encode("ikke en pdf"), fil(), document)).rejects.toThrow();
  });

  it("marks a page whose image cannot be made and keeps its text layer", async () => {
    const advarsel = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { brukFlater } = await import("../../documents/flate");
    brukFlater(() => null);
    try {
      const v = await pdfGjengiver.gjengi(testdata("tekst.pdf"), fil(), document);
      await venterPå(() => v.deler.every((d) => d.el.classList.contains("pdf-uten-bilde")));
      expect(v.deler.every((d) => d.el.classList.contains("pdf-uten-bilde"))).toBe(true);
      expect(advarsel).toHaveBeenCalledWith("PDF-visning: side 1 lot seg ikke tegne");
      expect(v.deler[0]!.el.querySelector(".pdf-tekst")!.textContent).toContain("Ola Nordmann");
      v.lukk!();
    } finally {
      brukNodeLerret();
    }
  });
});

describe("pdfGjengiver through the host", () => {
  const side = (tegnliste: Pdftegn[]) => ({ bredde: 200, hoyde: 100, px_bredde: 1, px_hoyde: 1, bilde: "data:image/png;base64,AA", tegn: tegnliste });

  it("takes images from the host, one request per page and scale, and the text layer from the reading", async () => {
    iSkallet.ja = true;
    vi.spyOn(vert, "pdfInfo").mockResolvedValue({ sider: [{ bredde: 595, hoyde: 842 }, { bredde: 595, hoyde: 842 }] });
    const sidekall = vi.spyOn(vert, "pdfSide").mockResolvedValue(side([]));
    const v = await pdfGjengiver.gjengi(testdata("tekst.pdf"), fil("/sak/a.pdf"), document);
    expect(v.rot.dataset.kilde).toBe("pdfium");
    await venterPå(() => sidekall.mock.calls.length >= 2);
    await ferdig();
    expect(sidekall.mock.calls.map((k) => [k[0], k[1], k[3]])).toEqual([["/sak/a.pdf", 0, true], ["/sak/a.pdf", 1, true]]);
    expect(v.deler[0]!.el.querySelector("img")!.getAttribute("src")).toBe("data:image/png;base64,AA");
    expect(v.deler[0]!.el.querySelector(".pdf-tekst")!.textContent).toContain("Ola Nordmann");
    v.lukk!();
  });

  it("takes the text layer from the host's characters when the text could not be read", async () => {
    iSkallet.ja = true;
    vi.spyOn(vert, "pdfInfo").mockResolvedValue({ sider: [{ bredde: 200, hoyde: 100 }] });
    const sidekall = vi.spyOn(vert, "pdfSide").mockResolvedValue(side([tegn("O", 10), tegn("l", 15), tegn("a", 20)]));
    const v = await pdfGjengiver.gjengi(new TextEncoder().encode("skadet"), fil("/sak/a.pdf"), document);
    expect(v.deler[0]!.el.style.getPropertyValue("--pdf-b")).toBe("200");
    expect(v.deler[0]!.el.querySelector(".pdf-tekst")!.textContent).toBe("Ola");
    expect(sidekall.mock.calls.map((k) => k.slice(1, 3))).toContainEqual([0, 1]);
    v.lukk!();

    sidekall.mockRejectedValue(new Error("borte"));
    await expect(pdfGjengiver.gjengi(new TextEncoder().encode("skadet"), fil("/sak/a.pdf"), document)).rejects.toThrow("borte");
  });

  it("falls back to pdf.js with a warning when the host cannot", async () => {
    iSkallet.ja = true;
    const advarsel = vi.spyOn(console, "warn").mockImplementation(() => {});
    vi.spyOn(vert, "pdfInfo").mockRejectedValue(new Error("ukjent kommando"));
    const v = await pdfGjengiver.gjengi(testdata("tekst.pdf"), fil("/sak/a.pdf"), document);
    expect(v.rot.dataset.kilde).toBe("pdfjs");
    expect(advarsel).toHaveBeenCalledWith("PDF-visning: PDFium ikke tilgjengelig, bruker pdf.js");
    v.lukk!();
    // An empty path (the print window) never asks the host.
    const info = vi.spyOn(vert, "pdfInfo");
    info.mockClear();
    const u = await pdfGjengiver.gjengi(testdata("tekst.pdf"), fil(""), document);
    expect(info).not.toHaveBeenCalled();
    u.lukk!();
  });
});
