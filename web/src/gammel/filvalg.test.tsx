// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../vert/ipc", async () => (await import("../skall/testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("../skall/testvert")).vertModul);
import type { Fil } from "../skall/kilde";
const { Filvalg, INNHOLD_MAKS, kantrulling } = await import("./Filvalg");
const { RADHOYDE, UTDRAGHOYDE, MARGIN, målthøyde, radtopper, vindu } = await import("./Filliste");

afterEach(cleanup);

const MAPPE = "/data/Saker";
const fil = (relative: string, size = 10): Fil => ({
  path: `${MAPPE}/${relative}`,
  name: relative.split("/").pop()!,
  ext: relative.split(".").pop()!,
  size,
  relative,
});

const FILER = [
  fil("kjærlighetsbrev.txt"),
  fil("notat.md", 0),
  fil("arkiv/brev.docx", 2048),
  fil("tabell.xlsx"),
  fil("rapport.pdf"),
];

function Vert(props: { filer?: Fil[]; start?: string[]; les?: (f: Fil) => Promise<string> }) {
  const filer = props.filer ?? FILER;
  const [valgte, setValgte] = useState(props.start ?? filer.map((f) => f.path));
  return <Filvalg filer={filer} valgte={valgte} onValgte={setValgte} les={props.les} />;
}

const rader = () => {
  const gruppe = screen.queryByRole("group", { name: "Filer" });
  return gruppe ? within(gruppe).queryAllByRole("checkbox") : [];
};
const viste = () => rader().map((r) => r.getAttribute("aria-label"));
const rad = (relative: string) => within(screen.getByRole("group", { name: "Filer" })).getByRole("checkbox", { name: relative });
const valgte = () => rader().filter((r) => r.getAttribute("aria-checked") === "true").map((r) => r.getAttribute("aria-label"));
const antall = () => document.querySelector(".filvalg-antall")!.textContent;
const søk = (tekst: string) => fireEvent.change(screen.getByRole("searchbox", { name: "Søk i filene" }), { target: { value: tekst } });

describe("the file choice", () => {
  it("starts with every file, shows sizes or the kind, and toggles by click, Space and Enter", () => {
    render(<Vert />);
    expect(antall()).toBe("5 av 5 valgt");
    expect(rad("arkiv/brev.docx").textContent).toContain("2 kB");
    expect(rad("notat.md").textContent).toContain("MD");
    expect(screen.getByText("Dra over filene for å krysse av flere. Shift-klikk velger alt imellom.")).toBeTruthy();
    fireEvent.mouseDown(rad("notat.md"));
    expect(antall()).toBe("4 av 5 valgt");
    fireEvent.keyDown(rad("tabell.xlsx"), { key: " " });
    fireEvent.keyDown(rad("rapport.pdf"), { key: "Enter" });
    fireEvent.keyDown(rad("rapport.pdf"), { key: "a" });
    expect(valgte()).toEqual(["kjærlighetsbrev.txt", "arkiv/brev.docx"]);
    fireEvent.mouseDown(rad("notat.md"));
    expect(valgte()).toEqual(["kjærlighetsbrev.txt", "notat.md", "arkiv/brev.docx"]);
  });

  it.each([
    ["downwards, clearing", undefined, ["notat.md", "rapport.pdf"], ["kjærlighetsbrev.txt"]],
    ["upwards, clearing", undefined, ["rapport.pdf", "notat.md"], ["kjærlighetsbrev.txt"]],
    ["choosing from none", [], ["notat.md", "tabell.xlsx"], ["notat.md", "arkiv/brev.docx", "tabell.xlsx"]],
  ])("Shift-click sets the rows between to the last clicked row's state: %s", (_navn, start, [først, så], ventet) => {
    render(<Vert start={start} />);
    fireEvent.mouseDown(rad(først));
    fireEvent.mouseDown(rad(så), { shiftKey: true });
    expect(valgte()).toEqual(ventet);
  });

  it("a drag sets every row it passes to the first row's new state, until the button is let go", () => {
    render(<Vert start={[FILER[0].path, FILER[2].path]} />);
    fireEvent.mouseDown(rad("notat.md"));
    for (const r of ["arkiv/brev.docx", "tabell.xlsx", "arkiv/brev.docx"]) fireEvent.mouseEnter(rad(r));
    fireEvent.mouseUp(window);
    fireEvent.mouseEnter(rad("rapport.pdf"));
    expect(valgte()).toEqual(["kjærlighetsbrev.txt", "notat.md", "arkiv/brev.docx", "tabell.xlsx"]);
    expect(document.activeElement).toBe(rad("notat.md"));
  });

  it("only the main button chooses", () => {
    render(<Vert />);
    fireEvent.mouseDown(rad("notat.md"), { button: 2 });
    fireEvent.mouseEnter(rad("tabell.xlsx"));
    expect(antall()).toBe("5 av 5 valgt");
  });

  it("a Shift-click without an earlier click only toggles its row", () => {
    render(<Vert />);
    fireEvent.mouseDown(rad("tabell.xlsx"), { shiftKey: true });
    expect(antall()).toBe("4 av 5 valgt");
  });

  it("searches the paths, best first, and Alle/Ingen touch only the shown files", () => {
    render(<Vert />);
    søk("brev");
    // A word that begins with the query outranks one that only contains it, whatever the listed order.
    expect(viste()).toEqual(["arkiv/brev.docx", "kjærlighetsbrev.txt"]);
    expect(antall()).toBe("5 av 5 valgt · viser 2");
    fireEvent.click(screen.getByRole("button", { name: "Ingen" }));
    expect(antall()).toBe("3 av 5 valgt · viser 2");
    fireEvent.keyDown(screen.getByRole("searchbox"), { key: "Escape" });
    expect(antall()).toBe("3 av 5 valgt");
    expect(valgte()).toEqual(["notat.md", "tabell.xlsx", "rapport.pdf"]);
    søk("rapprot");
    expect(viste()).toEqual(["rapport.pdf"]);
    søk("");
    fireEvent.click(screen.getByRole("button", { name: "Alle" }));
    expect(antall()).toBe("5 av 5 valgt");
  });

  it.each([
    // A list from y 100 to 400: the zones are 100–128 and 372–400.
    [250, 0],
    [128, 0],
    [127, -1],
    [125, -1],
    [124, -2],
    [100, -10],
    [40, -10],
    [372, 0],
    [373, 1],
    [376, 2],
    [400, 10],
    [460, 10],
  ])("a drag at y %i scrolls the list by %i a frame", (y, steg) => {
    expect(kantrulling(y, 100, 400)).toBe(steg);
  });

  it("says so when no file matches", () => {
    render(<Vert />);
    søk("faktura");
    expect(rader()).toHaveLength(0);
    expect(screen.getByText("Ingen filer passer «faktura». Prøv «Søk i innholdet» for å lete inne i dokumentene.")).toBeTruthy();
    expect(antall()).toBe("5 av 5 valgt · viser 0");
  });
});

describe("the content search", () => {
  const mange = Array.from({ length: 45 }, (_, i) => fil(`sak-${String(i).padStart(2, "0")}.txt`));

  it("reads every listed file but the images once, and refreshes the matches every 20 files", async () => {
    const svar: ((t: string) => void)[] = [];
    const les = vi.fn((_f: Fil) => new Promise<string>((r) => svar.push(r)));
    const filer = [...mange, fil("bilde.JPG"), fil("skann.tiff")];
    render(<Vert filer={filer} les={les} />);
    søk("kontrakt");
    expect(les).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("checkbox", { name: "Søk i innholdet" }));
    expect(screen.getByText("Leser dokumentene … 0 av 45. Treffene kommer etter hvert.")).toBeTruthy();
    // Files 3 and 30 hold the word; the third fails and counts as empty.
    const gi = async (i: number) => {
      await vi.waitFor(() => expect(svar.length).toBeGreaterThan(i));
      await act(async () => svar[i](i === 3 || i === 30 ? "Her er kontrakten for saken." : "Ingenting her."));
    };
    for (let i = 0; i < 19; i++) await gi(i);
    expect(screen.getByText("Leser dokumentene … 19 av 45. Treffene kommer etter hvert.")).toBeTruthy();
    expect(viste()).toEqual([]);
    await gi(19);
    expect(viste()).toEqual(["sak-03.txt"]);
    for (let i = 20; i < 45; i++) await gi(i);
    expect(viste()).toEqual(["sak-03.txt", "sak-30.txt"]);
    expect(screen.queryByText(/Leser dokumentene/)).toBeNull();
    expect(rad("sak-03.txt").textContent).toContain("Her er kontrakten for saken.");
    expect(les.mock.calls.map(([f]) => f.ext)).not.toContain("JPG");
    expect(les).toHaveBeenCalledTimes(45);
    // Turned off and on again, nothing is read anew.
    fireEvent.click(screen.getByRole("checkbox", { name: "Søk i innholdet" }));
    expect(viste()).toEqual([]);
    fireEvent.click(screen.getByRole("checkbox", { name: "Søk i innholdet" }));
    expect(viste()).toEqual(["sak-03.txt", "sak-30.txt"]);
    expect(les).toHaveBeenCalledTimes(45);
  });

  it("keeps only the start of a long text, counts a failing file as empty, and says when nothing matches", async () => {
    const lang = `${"a ".repeat(INNHOLD_MAKS / 2)}sluttord`;
    const les = vi.fn(async (f: Fil) => {
      if (f.relative === "notat.md") throw new Error("ødelagt");
      return f.relative === "tabell.xlsx" ? lang : "innhold med kontrakt";
    });
    render(<Vert les={les} />);
    fireEvent.click(screen.getByRole("checkbox", { name: "Søk i innholdet" }));
    await vi.waitFor(() => expect(screen.queryByText(/Leser dokumentene/)).toBeNull());
    søk("sluttord");
    expect(screen.getByText("Ingen filer passer «sluttord».")).toBeTruthy();
    søk("kontrakt");
    expect(viste()).toEqual(["kjærlighetsbrev.txt", "arkiv/brev.docx", "rapport.pdf"]);
  });
});

describe("the list's window", () => {
  const mange = Array.from({ length: 1000 }, (_, i) => fil(`mappe/sak-${String(i).padStart(4, "0")}.txt`));
  const VIEW = 300;
  const navn = (i: number) => `mappe/sak-${String(i).padStart(4, "0")}.txt`;

  // jsdom lays nothing out: the list is given a view of 300 px.
  const medVisning = () => {
    const høyde = vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.classList.contains("filvalg-liste") ? VIEW : 0;
    });
    return () => høyde.mockRestore();
  };
  const rull = (til: number) => {
    const liste = screen.getByRole("group", { name: "Filer" });
    liste.scrollTop = til;
    fireEvent.scroll(liste);
  };
  const fyll = () => [...document.querySelectorAll<HTMLElement>(".filvalg-fyll")].map((d) => parseFloat(d.style.height));

  it.each([
    // rows of 30 px, a view of 300 px
    ["at the top", 0, [0, 10 + 1 + MARGIN]],
    ["inside a row", 4995, [166 - MARGIN, 166 + 10 + 1 + MARGIN]],
    ["at the end", 30 * 1000 - 300, [990 - MARGIN, 1000]],
    // a search left the list shorter than where it was scrolled
    ["past the end", 99_999, [990 - MARGIN, 1000]],
  ])(`draws the rows in view and ${MARGIN} around them: %s`, (_navn, rullet, [fra, til]) => {
    expect(vindu(radtopper(mange.map(() => ({}))), rullet, VIEW)).toEqual([fra, til]);
  });

  it.each([
    ["the first measure", null, 300, 300],
    ["no layout", null, 0, 0],
    ["a new height", 300, 240, 240],
    ["a list left without rows", 300, 0, 300],
    ["still no layout", 0, 0, 0],
  ])("measures the view: %s", (_navn, forrige, målt, høyde) => {
    expect(målthøyde(forrige, målt)).toBe(høyde);
  });

  it("draws every row without a layout, and counts an excerpt's row taller", () => {
    expect(vindu(radtopper(mange.map(() => ({}))), 500, 0)).toEqual([0, 1000]);
    expect([...radtopper([{}, { utdrag: "x" }, {}])]).toEqual([0, RADHOYDE, RADHOYDE + UTDRAGHOYDE, 2 * RADHOYDE + UTDRAGHOYDE]);
  });

  it("draws only the rows in view, from the top, again when a query without matches is cleared", () => {
    // Laid out: the list is as high as the view while it has rows, and of no height without them.
    const høyde = vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.classList.contains("filvalg-liste") && this.querySelector(".filvalg-rad") ? VIEW : 0;
    });
    const målere: (() => void)[] = [];
    vi.stubGlobal("ResizeObserver", class {
      constructor(f: () => void) {
        målere.push(f);
      }
      observe() {}
      disconnect() {}
    });
    try {
      render(<Vert filer={mange} />);
      rull(500 * RADHOYDE);
      søk("faktura");
      expect(viste()).toEqual([]);
      // The page scrolls the empty list back to its top, without a scroll event.
      screen.getByRole("group", { name: "Filer" }).scrollTop = 0;
      act(() => målere.forEach((f) => f()));
      søk("");
      expect(viste()).toEqual(Array.from({ length: 10 + 1 + MARGIN }, (_, i) => navn(i)));
    } finally {
      høyde.mockRestore();
      vi.unstubAllGlobals();
    }
  });

  it("keeps only the rows in view in the page, the spacers keeping the height, and chooses rows never drawn", () => {
    const slutt = medVisning();
    try {
      render(<Vert filer={mange} start={[]} />);
      expect(viste()).toEqual(Array.from({ length: 10 + 1 + MARGIN }, (_, i) => navn(i)));
      rull(500 * RADHOYDE);
      expect(viste()[0]).toBe(navn(500 - MARGIN));
      expect(viste()).toContain(navn(509));
      expect(fyll()).toEqual([(500 - MARGIN) * RADHOYDE, (1000 - (500 + 11 + MARGIN)) * RADHOYDE]);
      // A Shift-click reaches back over rows no longer in the page.
      rull(0);
      fireEvent.mouseDown(rad(navn(2)));
      fireEvent.mouseUp(window);
      rull(500 * RADHOYDE);
      fireEvent.mouseDown(rad(navn(505)), { shiftKey: true });
      expect(antall()).toBe("504 av 1000 valgt");
      // A drag goes on over the rows that come into view.
      fireEvent.mouseDown(rad(navn(506)));
      rull(600 * RADHOYDE);
      fireEvent.mouseEnter(rad(navn(605)));
      fireEvent.mouseUp(window);
      expect(antall()).toBe("506 av 1000 valgt");
      expect(valgte()).toContain(navn(605));
    } finally {
      slutt();
    }
  });
});
