// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../vert/ipc", async () => (await import("../skall/testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("../skall/testvert")).vertModul);

const { nullstillVertstand, vertstand, kallTil } = await import("../skall/testvert");
const { Forbered } = await import("./Forbered");
const { alleTyper, standardTyper } = await import("../detect/grupper");
type Oppsett = Parameters<Parameters<typeof Forbered>[0]["onStart"]>[0];

const MAPPE = "/data/Saker";
const fil = (relative: string) => ({ path: `${MAPPE}/${relative}`, name: relative, ext: relative.split(".").pop()!, size: 10, relative });
const FILER = [fil("a.docx"), fil("b.txt"), fil("c.pdf")];
const INGEN_GRUPPER = "Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.";

function Vert(props: { kopi?: boolean; valgte?: string[]; onStart: (o: Oppsett) => void }) {
  const [valgte, setValgte] = useState(props.valgte ?? FILER.map((f) => f.path));
  return (
    <Forbered
      valg={{ mappe: MAPPE, filer: FILER, valgte, kopi: props.kopi ?? false }}
      onBytt={() => undefined}
      onTilbake={() => undefined}
      onValgte={setValgte}
      onStart={props.onStart}
    />
  );
}

const startknapp = () => screen.getByRole("button", { name: /^(Rens|Lager|Starter)/ }) as HTMLButtonElement;

beforeEach(() => {
  localStorage.clear();
  nullstillVertstand();
  vertstand.svar = {};
});
afterEach(cleanup);

describe("the prepare step", () => {
  it.each([
    [FILER.map((f) => f.path), "Rens 3 filer", false],
    [[FILER[1].path], "Rens 1 fil", false],
    [[], "Rens 0 filer", true],
  ])("with %j chosen the button reads its count", (valgte, tekst, av) => {
    render(<Vert valgte={valgte} onStart={() => undefined} />);
    expect(startknapp().textContent).toBe(tekst);
    expect(startknapp().disabled).toBe(av);
  });

  it("«Egendefinert» starts from the default groups; with none on, nothing can start", () => {
    const start = vi.fn();
    render(<Vert onStart={start} />);
    expect(screen.getByText("Alt appen kjenner igjen blir fjernet.")).toBeTruthy();
    expect(screen.queryAllByRole("switch")).toHaveLength(0);
    fireEvent.click(screen.getByRole("radio", { name: /Egendefinert/ }));
    const brytere = screen.getAllByRole("switch");
    const på = brytere.filter((b) => b.getAttribute("aria-checked") === "true");
    expect(screen.getByRole("switch", { name: /Datoer/ }).getAttribute("aria-checked")).toBe("false");
    expect(screen.getByRole("switch", { name: /Navn/ }).getAttribute("aria-checked")).toBe("true");
    expect(screen.queryByText(INGEN_GRUPPER)).toBeNull();
    for (const b of på) fireEvent.click(b);
    expect(screen.getByText(INGEN_GRUPPER)).toBeTruthy();
    expect(startknapp().disabled).toBe(true);
    fireEvent.click(screen.getByRole("switch", { name: /Datoer/ }));
    expect(screen.queryByText(INGEN_GRUPPER)).toBeNull();
    fireEvent.click(startknapp());
    expect([...start.mock.calls[0][0].typer]).toEqual(["date"]);
  });

  it("starts with every group for «Full rens», the default groups for «Egendefinert», and the faces box", () => {
    const start = vi.fn();
    render(<Vert onStart={start} />);
    fireEvent.click(screen.getByRole("radio", { name: /Egendefinert/ }));
    fireEvent.click(screen.getByRole("radio", { name: /Full rens/ }));
    fireEvent.click(screen.getByRole("checkbox", { name: "Pikseler ansikter i bilder" }));
    fireEvent.click(startknapp());
    expect(start.mock.calls[0][0]).toMatchObject({ metode: "full", typer: alleTyper(), ansikter: false, merking: "merkelapper" });
    expect(startknapp().textContent).toBe("Starter…");
    cleanup();
    render(<Vert onStart={start} />);
    fireEvent.click(screen.getByRole("radio", { name: /Egendefinert/ }));
    fireEvent.click(startknapp());
    expect(start.mock.calls[1][0]).toMatchObject({ metode: "egen", typer: standardTyper(), ansikter: true });
    expect(kallTil("sikkerhetskopi_lag")).toHaveLength(0);
  });

  it("the marking mode is read at mount and stored on every change", () => {
    localStorage.setItem("vuzuv.merking", "pseudonymer");
    render(<Vert onStart={() => undefined} />);
    expect((screen.getByRole("radio", { name: /Pseudonymer/ }) as HTMLInputElement).checked).toBe(true);
    expect(screen.getByText("[PERSON_VBTF60YD0E-…]. Teksten kryptert i koden; nøkkelen din gjør den om nøyaktig.")).toBeTruthy();
    fireEvent.click(screen.getByRole("radio", { name: /Merkelapper/ }));
    expect(localStorage.getItem("vuzuv.merking")).toBe("merkelapper");
  });

  it("makes the backup of the chosen files first; a failed backup starts nothing", async () => {
    const start = vi.fn();
    let svar!: (v: unknown) => void;
    vertstand.svar.sikkerhetskopi_lag = () => new Promise((r) => (svar = r));
    render(<Vert kopi valgte={[FILER[0].path, FILER[2].path]} onStart={start} />);
    expect((screen.getByRole("checkbox", { name: "Sikkerhetskopi i Vuzuv før skanningen" }) as HTMLInputElement).checked).toBe(true);
    fireEvent.click(startknapp());
    expect(startknapp().textContent).toBe("Lager sikkerhetskopi…");
    expect(startknapp().disabled).toBe(true);
    expect(kallTil("sikkerhetskopi_lag")).toEqual([{ root: MAPPE, filer: ["a.docx", "c.pdf"] }]);
    expect(start).not.toHaveBeenCalled();
    svar({ id: "1" });
    await vi.waitFor(() => expect(start).toHaveBeenCalledOnce());
    cleanup();

    start.mockClear();
    vertstand.svar = {};
    vertstand.kopiFeil = "Disken er full.";
    render(<Vert kopi onStart={start} />);
    fireEvent.click(startknapp());
    expect((await screen.findByRole("alert")).textContent).toBe(
      "Sikkerhetskopien ble ikke laget, så skanningen er ikke startet: Disken er full.",
    );
    expect(start).not.toHaveBeenCalled();
    expect(startknapp().textContent).toBe("Rens 3 filer");
    expect(startknapp().disabled).toBe(false);
  });
});
