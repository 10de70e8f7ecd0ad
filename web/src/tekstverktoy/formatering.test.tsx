// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createRef } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Formateringslinje, lesStorrelse, nesteStorrelse } from "./Formatering";
import type { RikTekstfeltHandtak } from "./Tekstfelt";

afterEach(cleanup);

describe("size field", () => {
  it.each([
    ["12", 12], ["11,5", 11.5], ["4", 4], ["400", 400], ["3", null], ["401", null], ["abc", null], ["", null],
  ])("%j reads as %j", (inn, ut) => {
    expect(lesStorrelse(inn)).toBe(ut);
  });

  it.each([
    [12, 1, 14], [12, -1, 11], [72, 1, 72], [8, -1, 8], [13, 1, 14], [13, -1, 12], [100, -1, 72],
  ] as const)("from %d, step %d gives %d", (pt, retning, ut) => {
    expect(nesteStorrelse(pt, retning)).toBe(ut);
  });

  it("a size of 3 is refused and the field shows the current size again; 14 is applied on Enter", () => {
    const felt = createRef<RikTekstfeltHandtak>();
    const størrelse = vi.fn();
    (felt as { current: RikTekstfeltHandtak }).current = { kommando: vi.fn(), størrelse, linjeavstand: vi.fn(), velg: vi.fn(), rot: () => null, umeldt: () => false };
    render(<Formateringslinje felt={felt} />);
    const boks = screen.getByRole("combobox", { name: "Størrelse i punkt" }) as HTMLInputElement;
    fireEvent.change(boks, { target: { value: "3" } });
    fireEvent.keyDown(boks, { key: "Enter" });
    expect(størrelse).not.toHaveBeenCalled();
    expect(boks.value).toBe("12");
    fireEvent.change(boks, { target: { value: "14" } });
    fireEvent.blur(boks);
    expect(størrelse).toHaveBeenCalledWith(14);
    fireEvent.keyDown(boks, { key: "ArrowUp" });
    expect(størrelse).toHaveBeenLastCalledWith(16);
  });
});
