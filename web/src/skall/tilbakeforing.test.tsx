// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

const vert = vi.hoisted(() => ({ finnes: true, kall: [] as string[] }));
vi.mock("../vert/vert", async (original) => ({
  ...(await original<typeof import("../vert/vert")>()),
  kallVert: async (navn: string, args: { sti?: string }) => {
    vert.kall.push(`${navn} ${args.sti}`);
    if (!vert.finnes) throw new Error("Operation not supported");
    return null;
  },
}));

const { Tilbakeforingsresultat } = await import("./Tilbakeforing");

afterEach(() => cleanup());

describe("«Vis i filbehandleren» after a restore", () => {
  it.each([
    ["a file manager answers", true],
    ["no file manager answers", false],
  ])("%s", async (_navn, finnes) => {
    vert.finnes = finnes;
    vert.kall = [];
    const skrevet: string[] = [];
    Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t: string) => void skrevet.push(t) } });
    const utfall = { ferdige: [{ sti: "/k/Saken-tilbakeført", navn: "Saken-tilbakeført", tekst: "2 filer tilbakeført." }], feil: [] };
    render(<Tilbakeforingsresultat utfall={utfall} />);
    await userEvent.click(screen.getByRole("button", { name: "Vis i filbehandleren" }));
    expect(vert.kall).toEqual(["vis_i_finder /k/Saken-tilbakeført"]);
    if (finnes) {
      expect(screen.queryByText(/Ingen filbehandler svarte/)).toBeNull();
      return;
    }
    expect((await screen.findByText(/Ingen filbehandler svarte/)).textContent).toBe("Ingen filbehandler svarte. Mappen ligger her: /k/Saken-tilbakeført Kopier stien");
    await userEvent.click(screen.getByRole("button", { name: "Kopier stien" }));
    expect(skrevet).toEqual(["/k/Saken-tilbakeført"]);
    expect(screen.getByRole("button", { name: "Kopiert" })).toBeTruthy();
  });
});
