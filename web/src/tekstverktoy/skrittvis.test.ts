// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useSkrittvis } from "./skrittvis";

// Frames run when the test says so.
const rammer = new Map<number, () => void>();
let id = 0;
const nesteRamme = () =>
  act(() => {
    const nå = [...rammer.values()];
    rammer.clear();
    for (const f of nå) f();
  });

beforeEach(() => {
  rammer.clear();
  vi.stubGlobal("requestAnimationFrame", (f: () => void) => (rammer.set(++id, f), id));
  vi.stubGlobal("cancelAnimationFrame", (i: number) => rammer.delete(i));
});
afterEach(() => vi.unstubAllGlobals());

const tall = (fra: number, til: number) => Array.from({ length: til - fra }, (_, i) => String(fra + i));

describe("a list put on the page a slice a frame", () => {
  it("shows the first slice at once and the rest in the frames that follow, in order", async () => {
    const { result } = renderHook(() => useSkrittvis(tall(0, 450), (x) => x, 200));
    expect(result.current).toEqual(tall(0, 200));
    await nesteRamme();
    expect(result.current).toEqual(tall(0, 400));
    await nesteRamme();
    expect(result.current).toEqual(tall(0, 450));
    expect(rammer.size).toBe(0);
  });

  it("a changed list keeps the items already shown, and its new ones come a slice a frame", async () => {
    const { result, rerender } = renderHook(({ liste }) => useSkrittvis(liste, (x) => x, 2), { initialProps: { liste: tall(0, 3) } });
    await nesteRamme();
    expect(result.current).toEqual(tall(0, 3));
    rerender({ liste: [...tall(0, 3), "a", "b", "c"].reverse() });
    expect(result.current).toEqual(["c", "b", "2", "1", "0"]);
    await nesteRamme();
    expect(result.current).toEqual(["c", "b", "a", "2", "1", "0"]);
  });
});
