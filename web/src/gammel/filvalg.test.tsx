// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import type { Fil } from "../skall/kilde";
import { Filvalg, kantrulling } from "./Filvalg";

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

function Vert(props: { filer?: Fil[]; start?: string[] }) {
  const filer = props.filer ?? FILER;
  const [valgte, setValgte] = useState(props.start ?? filer.map((f) => f.path));
  return <Filvalg filer={filer} valgte={valgte} onValgte={setValgte} />;
}

const rad = (relative: string) => screen.getByRole("checkbox", { name: relative });
const valgte = () => screen.getAllByRole("checkbox").filter((r) => r.getAttribute("aria-checked") === "true").map((r) => r.getAttribute("aria-label"));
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
    expect(screen.getAllByRole("checkbox").map((r) => r.getAttribute("aria-label"))).toEqual(["arkiv/brev.docx", "kjærlighetsbrev.txt"]);
    expect(antall()).toBe("5 av 5 valgt · viser 2");
    fireEvent.click(screen.getByRole("button", { name: "Ingen" }));
    expect(antall()).toBe("3 av 5 valgt · viser 2");
    fireEvent.keyDown(screen.getByRole("searchbox"), { key: "Escape" });
    expect(antall()).toBe("3 av 5 valgt");
    expect(valgte()).toEqual(["notat.md", "tabell.xlsx", "rapport.pdf"]);
    søk("rapprot");
    expect(screen.getAllByRole("checkbox").map((r) => r.getAttribute("aria-label"))).toEqual(["rapport.pdf"]);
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
    expect(screen.queryAllByRole("checkbox")).toHaveLength(0);
    expect(screen.getByText("Ingen filer passer «faktura». Prøv «Søk i innholdet» for å lete inne i dokumentene.")).toBeTruthy();
    expect(antall()).toBe("5 av 5 valgt · viser 0");
  });
});
