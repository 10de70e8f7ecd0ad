// @vitest-environment jsdom
import { act, cleanup, fireEvent, render } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Modal } from "./Modal";
import { erOversteLag } from "./lag";

afterEach(() => cleanup());

describe("stacked dialogs", () => {
  it.each([
    ["opened later, placed earlier", true],
    ["opened later, placed later", false],
  ])("the one opened last is on top and takes Escape (%s)", (_navn, førstIPage) => {
    const lukket: string[] = [];
    function Vert() {
      const [b, setB] = useState(false);
      return (
        <div className="app-vindu">
          {førstIPage && b && <Modal tittel="B" onLukk={() => lukket.push("B")}>andre</Modal>}
          <Modal tittel="A" onLukk={() => lukket.push("A")}>
            <button type="button" onClick={() => setB(true)}>Åpne B</button>
          </Modal>
          {!førstIPage && b && <Modal tittel="B" onLukk={() => lukket.push("B")}>andre</Modal>}
        </div>
      );
    }
    const { getByText, getByRole } = render(<Vert />);
    fireEvent.click(getByText("Åpne B"));
    const a = getByRole("dialog", { name: "A" }).parentElement!;
    const b = getByRole("dialog", { name: "B" }).parentElement!;
    expect(Number(b.style.zIndex)).toBeGreaterThan(Number(a.style.zIndex));
    expect([erOversteLag(b), erOversteLag(a)]).toEqual([true, false]);
    act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true })));
    expect(lukket).toEqual(["B"]);
  });

  it("a lone dialog is on top", () => {
    const { getByRole } = render(<Modal tittel="A" onLukk={vi.fn()}>første</Modal>);
    expect(erOversteLag(getByRole("dialog", { name: "A" }))).toBe(true);
  });
});
