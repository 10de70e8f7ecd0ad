// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

const vert = vi.hoisted(() => ({ status: {} as Record<string, boolean> }));
vi.mock("../vert/vert", async (original) => ({
  ...(await original<typeof import("../vert/vert")>()),
  kallVert: async (navn: string) => (navn === "finder_status" ? vert.status : null),
}));

const { Innstillinger } = await import("./Innstillinger");

afterEach(() => cleanup());

describe("settings outside the app", () => {
  it.each([
    ["Linux, no file manager entry", { stottet: false, lagtInn: false }, ["«vuzuv rens»", "Tekstverktøyet", "«Tilbakefør tekst»"], ["Tjenester", "Mac", "Høyreklikk"]],
    ["a file manager with the entry", { stottet: true, lagtInn: true }, ["Høyreklikk på et dokument", "Ligger i filbehandleren."], ["Tjenester", "Mac"]],
  ])("%s", async (_navn, status, står, ikke) => {
    vert.status = status;
    render(<Innstillinger onLukk={vi.fn()} onVisKopier={vi.fn()} />);
    await userEvent.click(screen.getByRole("button", { name: "Filbehandler og terminal" }));
    await vi.waitFor(() => expect(document.querySelector(".innst-del")?.textContent).toContain("Rens med Vuzuv"));
    await vi.waitFor(() => expect(document.querySelector(".innst-del")?.textContent).toContain(står[0]));
    const tekst = document.querySelector(".innst-del")!.textContent!;
    for (const t of står) expect(tekst).toContain(t);
    for (const t of ikke) expect(tekst).not.toContain(t);
  });
});
