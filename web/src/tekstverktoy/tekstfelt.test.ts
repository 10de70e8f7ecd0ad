// @vitest-environment jsdom
import { fireEvent, render } from "@testing-library/react";
import { createElement } from "react";
import { describe, expect, it, vi } from "vitest";
import { antallSider, linjer, type Merke, Merkelag, merkebiter, ordRundt, RikTekstfelt, Tekstfelt } from "./Tekstfelt";

describe("mark layer of the plain editor", () => {
  it("cuts marks by line, a mark over a line break in both lines, unmarked lines empty", () => {
    const tekst = "Hei Kari\nNordmann her\n\nslutt";
    const m = [{ start: 4, end: 17, klasse: "rt-m" }, { start: 23, end: 28, klasse: "rt-m står" }];
    expect(linjer(tekst, m)).toEqual([
      { tekst: "Hei Kari", merker: "4:8:rt-m" },
      { tekst: "Nordmann her", merker: "0:8:rt-m" },
      { tekst: "", merker: "" },
      { tekst: "slutt", merker: "0:5:rt-m står" },
    ]);
  });

  it("skips overlapping and out-of-range marks", () => {
    expect(merkebiter("abcdef", [{ start: 1, end: 4, klasse: "x" }, { start: 2, end: 5, klasse: "y" }, { start: 5, end: 9, klasse: "z" }])).toEqual([
      { tekst: "a" }, { tekst: "bcd", klasse: "x" }, { tekst: "ef" },
    ]);
  });

  it.each([
    ["kari.nordmann@nav.no, ring", 5, [0, 20]],
    ["Hei Kari!", 6, [4, 8]],
    ["a  b", 2, [2, 2]],
  ] as const)("the word around %j at %d is %j", (tekst, pos, ut) => {
    expect(ordRundt(tekst, pos)).toEqual(ut);
  });

  it.each([[0, 0, 1], [0, 1027, 1], [0, 1028, 2], [40, 3000, 3]])("offset %d and height %d give %d pages", (o, h, n) => {
    expect(antallSider(o, h)).toBe(n);
  });
});

describe("the plain editor's mark layer kept in step", () => {
  /** A layer whose frames the test runs by hand. */
  function lag() {
    const rot = document.createElement("div");
    const kø: Array<() => void> = [];
    const m = new Merkelag(rot, (f) => kø.push(f), () => kø.splice(0));
    const vis = (tekst: string, merker: Merke[] = []) => m.sett(linjer(tekst, merker));
    const ferdig = () => {
      let rammer = 0;
      while (kø.length) {
        kø.shift()!();
        rammer++;
      }
      return rammer;
    };
    // What the layer shows: a line per block, marks in brackets, an empty line as "_".
    const bilde = () =>
      [...rot.children].map((l) => (l.firstChild?.nodeName === "BR" ? "_" : [...l.childNodes].map((n) => (n.nodeName === "MARK" ? `[${n.textContent}]` : n.textContent)).join(""))).join("\n");
    return { rot, vis, ferdig, bilde };
  }

  it("draws a block per line with its marks, an empty line holding its height", () => {
    const l = lag();
    l.vis("Hei Kari\nNordmann her\n\nslutt", [{ start: 4, end: 17, klasse: "rt-m" }]);
    l.ferdig();
    expect(l.bilde()).toBe("Hei [Kari]\n[Nordmann] her\n_\nslutt");
    expect(l.rot.querySelector("mark")!.className).toBe("rt-m");
  });

  it("a change draws only its own lines; the others stay the same elements", () => {
    const l = lag();
    l.vis("a\nb\nc\nd");
    l.ferdig();
    const før = [...l.rot.children];
    l.vis("a\nbx\nc\nd");
    expect(l.ferdig()).toBe(0);
    const etter = [...l.rot.children];
    expect(l.bilde()).toBe("a\nbx\nc\nd");
    expect(etter.filter((e, i) => e !== før[i])).toEqual([]);
    expect(etter[1].textContent).toBe("bx");
    // A line broken in two and a line taken out keep the rest in place.
    l.vis("a\nb\nx\nd");
    l.ferdig();
    expect(l.bilde()).toBe("a\nb\nx\nd");
    l.vis("a\nd");
    l.ferdig();
    expect(l.bilde()).toBe("a\nd");
    expect([...l.rot.children][1]).toBe(før[3]);
  });

  it("a long paste is drawn over several frames, and a change while it draws ends in the newest text", () => {
    const l = lag();
    const tekst = Array.from({ length: 4000 }, (_, i) => `Linje ${i} med Kari Nordmann og litt mer tekst.`).join("\n");
    const merker = Array.from({ length: 4000 }, (_, i) => ({ start: tekst.indexOf(`Linje ${i} `) + 6, end: tekst.indexOf(`Linje ${i} `) + 6 + String(i).length, klasse: "rt-m" }));
    l.vis(tekst, merker);
    expect(l.rot.querySelectorAll("mark").length).toBeLessThan(4000);
    l.vis(tekst + "!", merker);
    expect(l.ferdig()).toBeGreaterThan(1);
    expect(l.rot.children.length).toBe(4000);
    expect(l.rot.querySelectorAll("mark").length).toBe(4000);
    expect(l.rot.lastElementChild!.textContent).toBe("Linje 3999 med Kari Nordmann og litt mer tekst.!");
    expect(l.bilde()).toBe(tekst.split("\n").map((t, i) => t.replace(` ${i} `, ` [${i}] `)).join("\n") + "!");
  });
  it("while a long paste draws, the box keeps the text area's height; once every line is drawn the layer sets it again", () => {
    const boks = document.createElement("div");
    const felt = document.createElement("textarea");
    Object.defineProperty(felt, "scrollHeight", { value: 96_000 });
    const kø: Array<() => void> = [];
    const rot = document.createElement("div");
    boks.append(rot, felt);
    const m = new Merkelag(rot, (f) => kø.push(f), () => kø.splice(0));
    m.sett(linjer("kort", []));
    expect(boks.style.minHeight).toBe("");
    m.sett(linjer(Array.from({ length: 4000 }, (_, i) => `Linje ${i} med litt mer tekst.`).join("\n"), []));
    expect(kø.length).toBe(1);
    expect(boks.style.minHeight).toBe("96000px");
    kø.shift()!();
    expect(kø.length).toBe(1);
    expect(boks.style.minHeight).toBe("96000px");
    while (kø.length) kø.shift()!();
    expect(rot.lastElementChild!.textContent).toBe("Linje 3999 med litt mer tekst.");
    expect(boks.style.minHeight).toBe("");
  });
});

describe("the plain editor's marks drawn near the view", () => {
  const tekst = Array.from({ length: 100 }, (_, i) => `Kari ${i}`).join("\n");
  const merker = Array.from({ length: 100 }, (_, i) => ({ start: tekst.indexOf(`Kari ${i}`), end: tekst.indexOf(`Kari ${i}`) + 4, klasse: "rt-m" }));
  const merket = (rot: HTMLElement) => [...rot.children].flatMap((l, i) => (l.querySelector("mark") ? [i] : []));

  it("a new result marks the lines in view, a scroll marks the lines it brings near, the rest keep their elements", () => {
    const syn = { fra: 10, til: 13 };
    const rot = document.createElement("div");
    document.body.append(rot);
    const kø: Array<() => void> = [];
    const m = new Merkelag(rot, (f) => kø.push(f), () => kø.splice(0), (el) => [syn.fra, Math.min(syn.til, el.length)]);
    const kjør = () => {
      while (kø.length) kø.shift()!();
    };
    m.sett(linjer(tekst, []));
    kjør();
    const før = [...rot.children];
    m.sett(linjer(tekst, merker));
    kjør();
    expect(merket(rot)).toEqual([10, 11, 12]);
    expect([...rot.children].filter((e, i) => e !== før[i] || (i < 10 && e.firstChild !== før[i].firstChild))).toEqual([]);
    syn.fra = 50;
    syn.til = 52;
    document.dispatchEvent(new Event("scroll"));
    kjør();
    expect(merket(rot)).toEqual([10, 11, 12, 50, 51]);
    // Typing takes the marks away in view only; a changed line is drawn wherever it is.
    m.sett(linjer(tekst.replace("Kari 90", "Kari 90x"), []));
    kjør();
    expect(merket(rot)).toEqual([10, 11, 12]);
    expect(rot.children[90].textContent).toBe("Kari 90x");
    m.lukk();
    syn.fra = 0;
    document.dispatchEvent(new Event("scroll"));
    expect(kø).toEqual([]);
    rot.remove();
  });
});

describe("a paste into the plain editor", () => {
  it.each([
    ["a long one goes in at the caret directly", 40_000, 4, true],
    ["a normal one is left to the engine", 200, 4, false],
    ["a long one over selected text is left to the engine, which can undo it", 40_000, 5, false],
  ])("%s", (_navn, lengde, slutt, direkte) => {
    const onEndre = vi.fn();
    const { container } = render(createElement(Tekstfelt, { verdi: "før etter", onEndre, merker: [], plassholder: "", etikett: "Teksten" }));
    const felt = container.querySelector("textarea")!;
    felt.setSelectionRange(4, slutt);
    const limt = "x".repeat(lengde - 7) + "\r\nslutt";
    const hendelse = fireEvent.paste(felt, { clipboardData: { getData: (t: string) => (t === "text/plain" ? limt : "") } });
    expect(!hendelse).toBe(direkte);
    if (direkte) {
      const ny = onEndre.mock.calls[0][0] as string;
      expect(ny === `før ${"x".repeat(lengde - 7)}\nsluttetter`).toBe(true);
      expect(felt.selectionStart).toBe(4 + lengde - 1);
    } else expect(onEndre).not.toHaveBeenCalled();
  });
});

describe("typing in a long formatted text", () => {
  it("reports when typing pauses, and at once when a shortcut or a click comes first", async () => {
    const onEndre = vi.fn();
    const html = Array.from({ length: 3000 }, (_, i) => `<div>Linje ${i} med litt tekst i.</div>`).join("");
    const { container } = render(createElement(RikTekstfelt, { html, onEndre, merker: [], plassholder: "" }));
    const rot = container.querySelector(".rt-rik")!;
    const skriv = (t: string) => {
      rot.lastElementChild!.textContent += t;
      fireEvent.input(rot);
    };
    const sist = () => (onEndre.mock.calls.at(-1)?.[1] as string | undefined)?.trimEnd().split("\n").at(-1);
    skriv("a");
    fireEvent.keyDown(window, { key: "a" });
    expect(onEndre).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: "s", ctrlKey: true });
    expect(sist()).toBe("Linje 2999 med litt tekst i.a");
    skriv("b");
    fireEvent.mouseDown(window);
    expect(sist()).toBe("Linje 2999 med litt tekst i.ab");
    skriv("c");
    await new Promise((r) => setTimeout(r, 400));
    expect(sist()).toBe("Linje 2999 med litt tekst i.abc");
    expect(onEndre).toHaveBeenCalledTimes(3);
  });
});

describe("the formatted editor's marks drawn near the view", () => {
  it("highlights the marks in view and a screen around it, and those a scroll brings near instead", async () => {
    const registrert = new Map<string, { områder: Range[] }>();
    class Highlight {
      områder: Range[];
      constructor(...r: Range[]) {
        this.områder = r;
      }
    }
    // Lines 20 px high under a window 200 px high, scrolled by `rullet`.
    let rullet = 0;
    const linjeFor = (n: Node) => [...n.parentElement!.parentElement!.children].indexOf(n.parentElement!);
    vi.stubGlobal("CSS", { highlights: { set: (k: string, h: Highlight) => registrert.set(k, h), delete: (k: string) => registrert.delete(k) } });
    vi.stubGlobal("Highlight", Highlight);
    vi.stubGlobal("innerHeight", 200);
    vi.stubGlobal("requestAnimationFrame", (f: () => void) => setTimeout(f, 0));
    const rektFør = Element.prototype.getBoundingClientRect;
    const områdeRektFør = Range.prototype.getBoundingClientRect;
    Element.prototype.getBoundingClientRect = () => ({ top: -rullet, bottom: 6000 - rullet, height: 6000 }) as DOMRect;
    Range.prototype.getBoundingClientRect = function (this: Range) {
      const top = linjeFor(this.startContainer) * 20 - rullet;
      return { top, bottom: top + 20, height: 20 } as DOMRect;
    };
    try {
      const html = Array.from({ length: 300 }, (_, i) => `<div>Linje ${i}</div>`).join("");
      let pos = 0;
      const merker: Merke[] = Array.from({ length: 300 }, (_, i) => {
        const m = { start: pos, end: pos + 5, klasse: "rt-m" };
        pos += `Linje ${i}\n`.length;
        return m;
      });
      render(createElement(RikTekstfelt, { html, onEndre: () => undefined, merker, plassholder: "" }));
      const linjene = () => registrert.get("rt-funn")!.områder.map((r) => linjeFor(r.startContainer));
      expect(linjene()).toEqual(Array.from({ length: 20 }, (_, i) => i));
      rullet = 2000;
      document.dispatchEvent(new Event("scroll"));
      await new Promise((r) => setTimeout(r, 10));
      expect(linjene()).toEqual(Array.from({ length: 31 }, (_, i) => 89 + i));
    } finally {
      Element.prototype.getBoundingClientRect = rektFør;
      Range.prototype.getBoundingClientRect = områdeRektFør;
      vi.unstubAllGlobals();
    }
  });
});
