// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { draFlater, følgDraflater, kanDras } from "./dravindu";

// jsdom lays nothing out: each element gets its box from data-r ("x y b h"),
// and an element without one is not shown.
function boks(this: Element) {
  const r = this.getAttribute("data-r");
  if (!r) return { left: 0, top: 0, width: 0, height: 0 } as DOMRect;
  const [left, top, width, height] = r.split(" ").map(Number);
  return { left, top, width, height } as DOMRect;
}
function rektangler(this: Element) {
  return (this.hasAttribute("data-r") ? [boks.call(this)] : []) as unknown as DOMRectList;
}

beforeEach(() => {
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(boks);
  vi.spyOn(Element.prototype, "getClientRects").mockImplementation(rektangler);
  document.body.innerHTML = `
    <header data-dra-vindu data-r="0 0 1000.04 58.26">
      <span id="tittel" data-r="20 10 80 30">Vuzuv</span>
      <button id="knapp" data-r="900 10 60 30"><b id="inni" data-r="905 12 20 20">N</b></button>
      <div class="sok" id="sok" data-r="500 10 100 30"></div>
      <a id="skjult">skjult lenke</a>
    </header>
    <main id="ute" data-r="0 58 1000 600"><button id="annen" data-r="10 70 50 20"></button></main>
    <div data-dra-vindu id="borte"></div>`;
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe("which presses move the window", () => {
  it.each([
    ["tittel", true],
    ["knapp", false],
    ["inni", false],
    ["sok", false],
    ["ute", false],
    ["annen", false],
  ])("%s → %s", (id, ventet) => {
    expect(kanDras(document.getElementById(id))).toBe(ventet);
  });

  it("an area under another screen, or inert, takes no presses", () => {
    const over = document.createElement("section");
    document.body.append(over);
    const punkt = vi.fn((_x: number, _y: number): Element | null => over);
    (document as { elementFromPoint?: unknown }).elementFromPoint = punkt;
    try {
      expect(draFlater(document)).toEqual({ dra: [], ikke: [] });
      expect(punkt).toHaveBeenCalledWith(500.02, 29.13);
      over.remove();
      punkt.mockImplementation(() => document.getElementById("tittel"));
      expect(draFlater(document).dra).toEqual([[0, 0, 1000, 58.3]]);
      document.body.setAttribute("inert", "");
      expect(draFlater(document).dra).toEqual([]);
    } finally {
      document.body.removeAttribute("inert");
      delete (document as { elementFromPoint?: unknown }).elementFromPoint;
    }
  });

  it("only shown areas and their shown controls are sent, rounded to a tenth", () => {
    expect(draFlater(document)).toEqual({
      dra: [[0, 0, 1000, 58.3]],
      ikke: [[900, 10, 60, 30], [500, 10, 100, 30]],
    });
  });
});

describe("keeping the host current", () => {
  it("sends the areas at start, again 150 ms after a change, and nothing when they are the same", async () => {
    vi.useFakeTimers();
    const send = vi.fn();
    const stopp = følgDraflater(window, send);
    expect(send).toHaveBeenCalledTimes(1);
    expect(send.mock.calls[0][0]).toBe("dra_flater");

    document.getElementById("knapp")!.setAttribute("data-r", "800 10 60 30");
    document.getElementById("knapp")!.setAttribute("class", "flyttet");
    await vi.advanceTimersByTimeAsync(100);
    expect(send).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(60);
    expect(send).toHaveBeenCalledTimes(2);
    expect((send.mock.calls[1][1] as { ikke: number[][] }).ikke[0]).toEqual([800, 10, 60, 30]);

    document.getElementById("tittel")!.setAttribute("class", "uten-endring-i-boksen");
    await vi.advanceTimersByTimeAsync(200);
    expect(send).toHaveBeenCalledTimes(2);

    document.querySelector("header")!.setAttribute("hidden", "");
    document.querySelector("header")!.removeAttribute("data-r");
    await vi.advanceTimersByTimeAsync(200);
    expect(send.mock.calls[2][1]).toEqual({ dra: [], ikke: [] });
    stopp();
  });

  it("tells the host when the pointer comes over an area and leaves it, once per change", () => {
    const send = vi.fn();
    const stopp = følgDraflater(window, send);
    send.mockClear();
    const flytt = (id: string, buttons = 0) =>
      document.getElementById(id)!.dispatchEvent(new MouseEvent("mousemove", { bubbles: true, buttons }));
    flytt("tittel");
    flytt("tittel");
    flytt("knapp");
    flytt("tittel", 1); // a button held: a drag or selection, not looked at
    flytt("tittel");
    window.dispatchEvent(new Event("blur"));
    expect(send.mock.calls.filter((k) => k[0] === "dra_omraade").map((k) => k[1])).toEqual([
      { paa: true },
      { paa: false },
      { paa: true },
      { paa: false },
    ]);
    stopp();
  });
});
