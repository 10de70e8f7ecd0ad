// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { følgVerktøytips, VENT_MS } from "./verktoytips";

function Linje() {
  const [vist, settVist] = useState(true);
  return (
    <div>
      {vist && (
        <button type="button" title="Lagre kopien" onClick={() => settVist(false)}>
          <span>Lagre</span>
        </button>
      )}
      <p>Tekst uten tips</p>
      <span title="Annet tips">Annet</span>
    </div>
  );
}

let stopp: () => void;
beforeEach(() => {
  vi.useFakeTimers();
  stopp = følgVerktøytips(window);
  render(<Linje />);
});
afterEach(() => {
  stopp();
  cleanup();
  vi.useRealTimers();
});

const tips = () => screen.queryByRole("tooltip");
async function hvilPå(el: Element) {
  fireEvent.mouseOver(el, { clientX: 40, clientY: 30 });
  await act(async () => void vi.advanceTimersByTime(VENT_MS));
}
const knapp = () => screen.getByRole("button");

describe("a tooltip", () => {
  it("shows the title's text after the pointer rests on the element or a child of it", async () => {
    fireEvent.mouseOver(screen.getByText("Lagre"), { clientX: 40, clientY: 30 });
    expect(tips()).toBeNull();
    await act(async () => void vi.advanceTimersByTime(VENT_MS));
    expect(tips()?.textContent).toBe("Lagre kopien");
    expect(tips()?.style.top).toBe("48px");
  });

  it.each([
    ["the pointer leaves the window", () => fireEvent.mouseOut(knapp(), { relatedTarget: null })],
    ["the pointer moves to an element without a tip", () => fireEvent.mouseOut(knapp(), { relatedTarget: screen.getByText("Tekst uten tips") })],
    ["a key is pressed", () => fireEvent.keyDown(document.body, { key: "Escape" })],
    ["the window loses focus", () => fireEvent.blur(window)],
    ["a button is pressed", () => fireEvent.mouseDown(knapp())],
    ["the page scrolls", () => fireEvent.scroll(document)],
    ["the element is removed", () => fireEvent.click(knapp())],
    ["the element's title is taken away", () => knapp().removeAttribute("title")],
  ])("goes when %s", async (_når, gjør) => {
    await hvilPå(knapp());
    expect(tips()).not.toBeNull();
    await act(async () => gjør());
    expect(tips()).toBeNull();
  });

  it.each([
    ["the pointer leaves", () => fireEvent.mouseOut(knapp(), { relatedTarget: null })],
    ["the element is removed", () => fireEvent.click(knapp())],
  ])("never shows when %s before the rest is over", async (_når, gjør) => {
    fireEvent.mouseOver(knapp(), { clientX: 40, clientY: 30 });
    await act(async () => gjør());
    await act(async () => void vi.advanceTimersByTime(VENT_MS * 2));
    expect(tips()).toBeNull();
  });

  it("stays while the pointer moves inside the element, and one element's tip gives way to the next", async () => {
    await hvilPå(knapp());
    fireEvent.mouseOut(knapp(), { relatedTarget: screen.getByText("Lagre") });
    fireEvent.mouseOver(screen.getByText("Lagre"));
    expect(tips()?.textContent).toBe("Lagre kopien");
    fireEvent.mouseOut(knapp(), { relatedTarget: screen.getByText("Annet") });
    await hvilPå(screen.getByText("Annet"));
    expect(screen.getAllByRole("tooltip").map((t) => t.textContent)).toEqual(["Annet tips"]);
  });

  it("follows a title changed while shown", async () => {
    await hvilPå(knapp());
    await act(async () => knapp().setAttribute("title", "Lagret"));
    expect(tips()?.textContent).toBe("Lagret");
  });

  it("stops with its stop function", async () => {
    await hvilPå(knapp());
    stopp();
    expect(tips()).toBeNull();
    await hvilPå(screen.getByText("Annet"));
    expect(tips()).toBeNull();
    stopp = () => undefined;
  });
});
