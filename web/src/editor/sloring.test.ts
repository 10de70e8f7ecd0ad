// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../kjoring/skjulesalltid", async (original) => ({
  ...(await original<typeof import("../kjoring/skjulesalltid")>()),
  leggTilEgenMerking: async () => [],
  fjernEgenMerking: async () => [],
  settEgenMerking: async () => [],
}));

const { _nullstillInnstillinger } = await import("../innstillinger/lagret");
const { ansiktslag } = await import("./visning/lag");
const { medSløring } = await import("../retningslinjer/sloring");
const s = await import("./sloring");
const { skjerm, tast, toast } = await import("./testskjerm");
type Slørform = import("./sloring").Slørform;
type Gjengiver = import("./visning/kontrakt").Gjengiver;

beforeEach(() => {
  _nullstillInnstillinger();
  localStorage.clear();
});
afterEach(() => {
  document.body.replaceChildren();
  document.body.className = "";
});

const PX = { b: 200, h: 100 };

describe("shape geometry", () => {
  it.each([
    ["firkant", [0.5, 0.5], [0.1, 0.2], [], { x: 0.1, y: 0.2, b: 0.4, h: 0.3 }],
    ["oval", [0.1, 0.1], [0.3, 0.4], [], { x: 0.1, y: 0.1, b: 0.2, h: 0.3, form: "oval" }],
    ["firkant", [0.1, 0.1], [0.12, 0.5], [], null],
    ["firkant", [0.1, 0.1], [0.5, 0.15], [], null],
    ["frihånd", [0.1, 0.1], [0.5, 0.5], [[0.1, 0.1], [0.5, 0.1], [0.5, 0.5]], null],
    ["frihånd", [0.1, 0.1], [0.1, 0.5], [[0.1, 0.1], [0.5, 0.1], [0.5, 0.5], [0.1, 0.5]],
      { x: 0.1, y: 0.1, b: 0.4, h: 0.4, form: "frihånd", punkter: [[0, 0], [1, 0], [1, 1], [0, 1]] }],
  ] as const)("%s from %j to %j (points %j) gives %j", (form, fra, til, punkter, vent) => {
    const boks = s.tegnetBoks(form, [...fra] as never, [...til] as never, punkter.map((p) => [...p]) as never, PX);
    expect(boks).toEqual(vent);
  });

  it.each([
    ["move past the right edge", "flytt", { x: 0.7, y: 0.1, b: 0.2, h: 0.2 }, 0.5, 0, { x: 0.8, y: 0.1 }],
    ["move past the top", "flytt", { x: 0.2, y: 0.1, b: 0.2, h: 0.2 }, 0, -0.5, { x: 0.2, y: 0 }],
    ["resize at the right edge", "størrelse", { x: 0.7, y: 0.1, b: 0.2, h: 0.2 }, 0.5, 0.1, { b: 0.3, h: 0.3 }],
    ["resize below 1 %", "størrelse", { x: 0.1, y: 0.1, b: 0.2, h: 0.2 }, -0.5, -0.5, { b: 0.01, h: 0.01 }],
  ] as const)("%s", (_, art, boks, dx, dy, vent) => {
    expect(art === "flytt" ? s.flyttet(boks, dx, dy) : s.endretStørrelse(boks, dx, dy)).toEqual(vent);
  });

  it("gives a face inside a document's image and a face on page 2 different keys", () => {
    const ord = document.createElement("span");
    const bilde = ansiktslag(document, [{ x: 0, y: 0, bredde: 0.1, hoyde: 0.1 }, { x: 0.5, y: 0.5, bredde: 0.1, hoyde: 0.1 }]);
    bilde.dataset.medie = "word/media/image1.png";
    ord.append(bilde);
    const side = Object.assign(document.createElement("div"), { className: "pdf-side" });
    side.dataset.side = "2";
    side.append(ansiktslag(document, [{ x: 0, y: 0, bredde: 0.1, hoyde: 0.1 }]));
    const løs = ansiktslag(document, [{ x: 0, y: 0, bredde: 0.1, hoyde: 0.1 }]);
    const nøkler = [...ord.querySelectorAll(".ansikt"), ...side.querySelectorAll(".ansikt"), ...løs.querySelectorAll(".ansikt")].map((a) => s.ansiktsnøkkel("f", a));
    expect(nøkler).toEqual(["f:m:word/media/image1.png:0", "f:m:word/media/image1.png:1", "f:2:0", "f:1:0"]);
  });
});

describe("shapes to the copy writer", () => {
  const side = (nr: number, ansikter = 0) => ({
    analyse: { tekst: [], ansikter: Array.from({ length: ansikter }, (_, i) => ({ x: i / 10, y: 0, bredde: 0.1, hoyde: 0.1 })), stottet: true, sprak: null },
    bredde: 10, høyde: 10, start: 0, side: nr - 1,
  });
  const form = (f: Partial<Slørform>): Slørform => ({ id: "slør-1", fil: "p", side: 1, x: 0.1, y: 0.2, b: 0.3, h: 0.4, ...f });

  it("puts pixelated and covered shapes on their page, origin bottom left, and drops faces that stay", () => {
    const filer = [{ id: "p", ext: "pdf", bildesider: [side(1, 2)] }, { id: "q", ext: "png" }];
    const [pdf, png] = medSløring(filer, {
      neste: 3,
      slør: [form({}), form({ id: "slør-2", side: 3, stil: "blokk", form: "frihånd", punkter: [[0, 0], [1, 0], [1, 1]] })],
      ansiktUt: ["p:1:0"],
    });
    expect(png).toBe(filer[1]);
    const [en, tre] = pdf.bildesider!;
    expect(en.analyse.ansikter.map((a) => a.x)).toEqual([0.1]);
    expect((en.analyse as never as { slør: unknown[] }).slør).toEqual([{ x: 0.1, y: expect.closeTo(0.4), bredde: 0.3, hoyde: 0.4 }]);
    expect(tre.side).toBe(2);
    expect((tre.analyse as never as { blokk: unknown[] }).blokk).toEqual([
      { x: 0.1, y: expect.closeTo(0.4), bredde: 0.3, hoyde: 0.4, form: "frihånd", punkter: [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: 1 }] },
    ]);
    expect(filer[0].bildesider).toHaveLength(1);
  });
});

/** A renderer of one page (the page number given) that holds one word and, optionally, faces. */
function sidegjengiver(nr: number, ansikter = 0): Gjengiver {
  return {
    kan: () => true,
    gjengi: async (_b, f, d) => {
      const rot = d.createElement("div");
      const side = d.createElement("div");
      side.className = "pdf-side";
      side.dataset.side = String(nr);
      side.getBoundingClientRect = () => ({ left: 0, top: 0, width: 200, height: 100, right: 200, bottom: 100, x: 0, y: 0, toJSON: () => ({}) });
      side.append(Object.assign(d.createElement("p"), { textContent: f.text }));
      if (ansikter) side.append(ansiktslag(d, Array.from({ length: ansikter }, (_, i) => ({ x: i / 4, y: 0.5, bredde: 0.2, hoyde: 0.2 }))));
      rot.append(side);
      return { art: "pdf", rot, deler: [] };
    },
  };
}
const mus = (el: Element, type: string, x: number, y: number, ekstra: MouseEventInit = {}) =>
  el.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0, clientX: x, clientY: y, ...ekstra }));

describe("drawing on the review screen", () => {
  it("a dragged shape is one undo step: the register row names it, undo takes it and restores neste", async () => {
    const { mv, rot } = await skjerm(["Skiltet står på bildet."], { skann: false, navn: ["skilt.pdf"], gjengivere: [sidegjengiver(2)] });
    const knapp = rot.querySelector<HTMLElement>('[data-act="slor"]')!;
    expect(knapp.textContent).toBe("Slør");
    knapp.click();
    expect(document.body.classList.contains("tegner-slor")).toBe(true);
    const side = rot.querySelector(".pdf-side")!;
    const neste = mv.lager.neste;
    mus(side, "mousedown", 20, 10);
    mus(window as never, "mousemove", 120, 60);
    expect(rot.querySelector<HTMLElement>(".slor-tmp")?.style.width).toBe("50%");
    mus(window as never, "mouseup", 400, 60);
    expect(mv.lager.slør).toEqual([{ id: `slør-${neste}`, fil: "doc-0", side: 2, x: 0.1, y: 0.1, b: 0.9, h: 0.5 }]);
    expect(mv.lager.neste).toBe(neste + 1);
    expect(toast(rot)).toBe("Området pikseleres i kopien.");
    expect(rot.querySelector(".slor-tmp")).toBeNull();
    expect(rot.querySelectorAll(".pdf-side .slor-lag .ansikt.manuelt")).toHaveLength(1);
    expect(rot.querySelector(".rg.sloret")?.textContent).toContain("1\u00a0område i 1\u00a0fil");
    expect(rot.querySelector(".rg-slor")?.textContent).toBe("skilt.pdfside 2 · pikselert");
    // A click of a few pixels draws nothing.
    mus(side, "mousedown", 20, 10);
    mus(window as never, "mouseup", 24, 13);
    expect(mv.lager.slør).toHaveLength(1);
    tast("Escape");
    expect(document.body.classList.contains("tegner-slor")).toBe(false);
    tast("z", { ctrlKey: true });
    expect([mv.lager.slør, mv.lager.neste]).toEqual([[], neste]);
    expect(rot.querySelectorAll(".slor-lag .ansikt.manuelt")).toHaveLength(0);
    mv.lukk();
  });

  it("moving, resizing at the edge, covering and removing a shape are each one step", async () => {
    const { mv, rot } = await skjerm(["Skiltet."], { skann: false, navn: ["bilde.png"], gjengivere: [sidegjengiver(1)] });
    const side = rot.querySelector(".pdf-side")!;
    mus(side, "mousedown", 100, 10, { altKey: true });
    mus(window as never, "mouseup", 160, 50);
    const form = () => rot.querySelector<HTMLElement>(".slor-lag .ansikt.manuelt")!;
    expect(mv.lager.slør).toMatchObject([{ x: 0.5, y: 0.1, b: 0.3, h: 0.4 }]);
    mus(form().querySelector(".slor-hjorne")!, "mousedown", 160, 50);
    mus(window as never, "mousemove", 400, 70);
    mus(window as never, "mouseup", 400, 70);
    expect(mv.lager.slør).toMatchObject([{ x: 0.5, b: 0.5, h: 0.6 }]);
    mus(form(), "mousedown", 120, 30);
    mus(window as never, "mousemove", 121, 31);
    mus(window as never, "mouseup", 121, 31);
    expect(mv.angrestakk).toBe(2);
    mus(form(), "mousedown", 120, 30);
    mus(window as never, "mousemove", 20, 30);
    mus(window as never, "mouseup", 20, 30);
    expect(mv.lager.slør).toMatchObject([{ x: 0, y: 0.1 }]);
    form().querySelector<HTMLElement>('[data-slor-handling="stil"]')!.click();
    expect([toast(rot), form().classList.contains("blokk")]).toEqual(["Området dekkes helt i kopien.", true]);
    form().querySelector<HTMLElement>('[data-slor-handling="fjern"]')!.click();
    expect([toast(rot), mv.lager.slør]).toEqual(["Sløringen er tatt bort.", []]);
    expect(mv.angrestakk).toBe(5);
    mv.lukk();
  });

  it("a clicked face stays, keeps its key through save and restore, and a locked policy refuses", async () => {
    const { mv, rot } = await skjerm(["Bilde."], { skann: false, navn: ["s.pdf"], gjengivere: [sidegjengiver(2, 2)] });
    rot.querySelectorAll<HTMLElement>(".ansikt")[1].click();
    expect([toast(rot), mv.lager.ansiktUt]).toEqual(["Ansiktet står i kopien.", ["doc-0:2:1"]]);
    expect(rot.querySelectorAll(".ansikt")[1].classList.contains("står")).toBe(true);
    const lagret = JSON.parse(JSON.stringify(mv.lager));
    mv.lukk();
    document.body.replaceChildren();
    const ny = await skjerm(["Bilde."], { skann: false, navn: ["s.pdf"], gjengivere: [sidegjengiver(2, 2)] });
    ny.mv.gjenopprett({ lager: lagret });
    expect([...ny.rot.querySelectorAll(".ansikt")].map((a) => a.classList.contains("står"))).toEqual([false, true]);
    ny.rot.querySelectorAll<HTMLElement>(".ansikt")[1].click();
    expect([toast(ny.rot), ny.mv.lager.ansiktUt]).toEqual(["Ansiktet sløres i kopien.", []]);
    ny.mv.lukk();
    document.body.replaceChildren();
    const låst = await skjerm(["Bilde."], { skann: false, navn: ["s.pdf"], gjengivere: [sidegjengiver(1, 1)], låst: { grupper: [], typer: [], ansikter: true, tekst: "Satt av Testkommunen" } });
    låst.rot.querySelector<HTMLElement>(".ansikt")!.click();
    expect([toast(låst.rot), låst.mv.lager.ansiktUt]).toEqual(["Satt av Testkommunen", []]);
    låst.mv.lukk();
  });
});
