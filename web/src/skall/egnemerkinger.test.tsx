// @vitest-environment jsdom
import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The vault keys are derived on first use; a busy machine needs more than a second.
configure({ asyncUtilTimeout: 5000 });

// A stand-in host with files in memory; the real store and real vaults run over it.
const vertstand = vi.hoisted(() => ({
  filer: new Map<string, string>(),
  valgtFil: null as string | null,
  eksportert: [] as string[],
}));

vi.mock("../vert/vert", () => {
  const b64 = (t: string) => Buffer.from(t, "utf8").toString("base64");
  return {
    kallVert: async (navn: string, args: Record<string, unknown>) => {
      if (navn === "ror_mappe") return "/ror";
      if (navn === "read_file_b64") {
        const t = vertstand.filer.get(String(args.path));
        if (t === undefined) throw new Error("No such file or directory (os error 2)");
        return b64(t);
      }
      if (navn === "write_text_file") {
        vertstand.filer.set(String(args.path), String(args.text));
        return null;
      }
      throw new Error(`ukjent kommando ${navn}`);
    },
    vert: {
      rorNokkel: async () => Buffer.alloc(32, 7).toString("base64"),
      readFileB64: async (sti: string) => {
        const t = vertstand.filer.get(sti);
        if (t === undefined) throw new Error("Filen finnes ikke.");
        return b64(t);
      },
      velgEgneFil: async () => vertstand.valgtFil,
      eksporterEgne: async (tekst: string) => {
        vertstand.eksportert.push(tekst);
        return "/hjem/Egne merkinger.morvaord";
      },
    },
  };
});

import { _nullstillSkjulesAlltid, erstattEgneMerkinger, lastSkjulesAlltid, SKJULES_ALLTID_FIL } from "../kjoring/skjulesalltid";
import { EgneMerkinger, GAMMEL_BORTE, ULESELIG_LISTE } from "./EgneMerkinger";

const LISTEFIL = `/ror/${SKJULES_ALLTID_FIL}`;

async function lagreListe(liste: Array<{ verdi: string; type: string; lagt?: string; fra?: string; kilder?: string[] }>) {
  await erstattEgneMerkinger(liste as never);
  _nullstillSkjulesAlltid();
}

beforeEach(() => {
  vertstand.filer.clear();
  vertstand.valgtFil = null;
  vertstand.eksportert = [];
  _nullstillSkjulesAlltid();
});
afterEach(cleanup);

describe("own markings page", () => {
  it("an empty list says so; adding «  Kari  » stores Kari from the page", async () => {
    render(<EgneMerkinger onLukk={() => undefined} />);
    expect(await screen.findByText("Ingenting ennå. Det du merker selv, havner her.")).toBeTruthy();
    const felt = screen.getByLabelText("Ord, navn eller uttrykk");
    await userEvent.type(felt, "  Kari  ");
    await userEvent.click(screen.getByRole("button", { name: "Legg til" }));
    await waitFor(async () => {
      const l = await lastSkjulesAlltid();
      expect(l !== "uleselig" && l.liste.map((m) => [m.verdi, m.type, m.fra])).toEqual([["Kari", "annet", "liste"]]);
    });
    expect((felt as HTMLInputElement).value).toBe("");
    expect(await screen.findByText("Kari")).toBeTruthy();
  });

  it("groups by type, shows source and scope; «Gjør til overalt» makes it «Overalt»", async () => {
    await lagreListe([
      { verdi: "Zeta", type: "annet", lagt: "2026-03-04", fra: "tekst" },
      { verdi: "Alfa", type: "annet", lagt: "2026-03-05", fra: "dokument", kilder: ["/data/Saker/Barnevern"] },
      { verdi: "Ola Hansen", type: "person", fra: "import", kilder: ["/a", "/b"] },
    ]);
    render(<EgneMerkinger onLukk={() => undefined} />);
    const annet = await screen.findByRole("region", { name: "Annet" });
    expect(within(annet).getAllByText(/^(Alfa|Zeta)$/).map((e) => e.textContent)).toEqual(["Alfa", "Zeta"]);
    expect(within(annet).getByText("4. mars · Tekstverktøy")).toBeTruthy();
    expect(within(annet).getByText("Barnevern").getAttribute("title")).toBe("/data/Saker/Barnevern");
    expect(screen.getByText("2 prosjekter")).toBeTruthy();
    await userEvent.click(within(annet).getByRole("button", { name: "Gjør til overalt" }));
    await waitFor(() => expect(within(screen.getByRole("region", { name: "Annet" })).getAllByText("Overalt").length).toBe(2));
  });

  it("⌘Z after «Ja, tøm listen» brings the whole list back, ⇧⌘Z empties it again", async () => {
    await lagreListe([
      { verdi: "Kari", type: "person" },
      { verdi: "Storgata 5", type: "address" },
    ]);
    render(<EgneMerkinger onLukk={() => undefined} />);
    await screen.findByText("Kari");
    await userEvent.click(screen.getByRole("button", { name: "Tøm listen" }));
    expect(screen.getByText("Ta bort alle 2?")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Ja, tøm listen" }));
    await screen.findByText("Ingenting ennå. Det du merker selv, havner her.");
    fireEvent.keyDown(window, { key: "z", ctrlKey: true });
    await screen.findByText("Storgata 5");
    expect(screen.getByText("Kari")).toBeTruthy();
    fireEvent.keyDown(window, { key: "z", ctrlKey: true, shiftKey: true });
    await screen.findByText("Ingenting ennå. Det du merker selv, havner her.");
  });

  it("importing entries all in the list offers «Ingen nye» and replacing; a type that differs is shown", async () => {
    await lagreListe([
      { verdi: "Kari", type: "person" },
      { verdi: "Oslo", type: "address" },
    ]);
    vertstand.filer.set("/hjem/liste.csv", "verdi;type\nkari;Person\nOslo;Annet\n");
    vertstand.valgtFil = "/hjem/liste.csv";
    render(<EgneMerkinger onLukk={() => undefined} />);
    await screen.findByText("Kari");
    await userEvent.click(screen.getByRole("button", { name: "Importer …" }));
    const dialog = await screen.findByRole("dialog", { name: "Importer fra liste.csv" });
    expect(within(dialog).getByText("2 av 2 valgt · 0 nye", { exact: false })).toBeTruthy();
    expect(within(dialog).getByText("Finnes")).toBeTruthy();
    expect(within(dialog).getByText("Finnes som adresse")).toBeTruthy();
    expect((within(dialog).getByRole("button", { name: "Ingen nye" }) as HTMLButtonElement).disabled).toBe(true);
    await userEvent.click(within(dialog).getByRole("button", { name: "Erstatt listen med 2" }));
    await screen.findByText("Listen er erstattet med 2 fra liste.csv.");
    const l = await lastSkjulesAlltid();
    expect(l !== "uleselig" && l.liste.map((m) => [m.verdi, m.type, m.fra])).toEqual([["kari", "person", "import"], ["Oslo", "annet", "import"]]);
  });

  it.each([
    { fil: "tom.txt", innhold: "\n\n", melding: "Fant ingen merkinger i tom.txt." },
    { fil: "feil.morvaord", innhold: '{"format":"noe annet"}', melding: "Kunne ikke lese feil.morvaord: Filen er ikke en liste over egne merkinger fra Vuzuv." },
  ])("import of $fil: $melding", async ({ fil, innhold, melding }) => {
    vertstand.filer.set(`/hjem/${fil}`, innhold);
    render(<EgneMerkinger onLukk={() => undefined} importSti={`/hjem/${fil}`} />);
    expect(await screen.findByText(melding)).toBeTruthy();
  });

  it("export writes the own-markings file and says who can read it", async () => {
    await lagreListe([{ verdi: "Kari", type: "person" }]);
    render(<EgneMerkinger onLukk={() => undefined} />);
    await screen.findByText("Kari");
    await userEvent.click(screen.getByRole("button", { name: "Eksporter …" }));
    await screen.findByText("Eksportert til Egne merkinger.morvaord. Filen kan leses av alle som får den.");
    expect(JSON.parse(vertstand.eksportert[0]).merkinger).toEqual([{ verdi: "Kari", type: "person" }]);
  });

  it("Esc leaves the page, but not while a field holds text", async () => {
    const lukk = vi.fn();
    render(<EgneMerkinger onLukk={lukk} />);
    const felt = await screen.findByLabelText("Ord, navn eller uttrykk");
    await userEvent.type(felt, "x");
    fireEvent.keyDown(felt, { key: "Escape" });
    expect(lukk).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(lukk).toHaveBeenCalledTimes(1);
  });
});

describe("a «Skjules alltid» list that does not open", () => {
  const PLANTET = "VUZUV-HVELV-1.skadet-innhold-som-ingen-nøkkel-åpner";

  it("is never shown as empty, offers only clearing and replacing, and stays byte-equal until one is chosen", async () => {
    vertstand.filer.set(LISTEFIL, PLANTET);
    vertstand.filer.set("/hjem/ny.txt", "Kari\nOla\n");
    vertstand.valgtFil = "/hjem/ny.txt";
    render(<EgneMerkinger onLukk={() => undefined} />);
    expect(await screen.findByText(ULESELIG_LISTE)).toBeTruthy();
    expect(screen.queryByText(/Ingenting ennå/)).toBeNull();
    expect(screen.queryByLabelText("Ord, navn eller uttrykk")).toBeNull();
    expect((screen.getByRole("button", { name: "Eksporter …" }) as HTMLButtonElement).disabled).toBe(true);
    await userEvent.click(screen.getByRole("button", { name: "Importer …" }));
    const dialog = await screen.findByRole("dialog", { name: "Importer fra ny.txt" });
    expect(within(dialog).queryByRole("button", { name: /Legg til|Ingen nye/ })).toBeNull();
    expect(within(dialog).getByText(GAMMEL_BORTE)).toBeTruthy();
    await userEvent.click(within(dialog).getByRole("button", { name: "Avbryt" }));
    fireEvent.keyDown(window, { key: "z", ctrlKey: true });
    await act(async () => new Promise((r) => setTimeout(r, 30)));
    expect(vertstand.filer.get(LISTEFIL)).toBe(PLANTET);

    await userEvent.click(screen.getByRole("button", { name: "Importer …" }));
    await userEvent.click(within(await screen.findByRole("dialog")).getByRole("button", { name: "Erstatt listen med 2" }));
    await screen.findByText("Listen er erstattet med 2 fra ny.txt.");
    expect(vertstand.filer.get(LISTEFIL)).not.toBe(PLANTET);
    const l = await lastSkjulesAlltid();
    expect(l !== "uleselig" && l.liste.map((m) => m.verdi)).toEqual(["Kari", "Ola"]);
    // Replacing an unreadable list leaves no undo step back to it.
    fireEvent.keyDown(window, { key: "z", ctrlKey: true });
    await act(async () => new Promise((r) => setTimeout(r, 30)));
    expect(screen.getByText("Ola")).toBeTruthy();
  });

  it("can be cleared after the warning", async () => {
    vertstand.filer.set(LISTEFIL, PLANTET);
    render(<EgneMerkinger onLukk={() => undefined} />);
    await userEvent.click(await screen.findByRole("button", { name: "Tøm listen" }));
    expect(screen.getByText(GAMMEL_BORTE)).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Ja, tøm listen" }));
    await screen.findByText("Ingenting ennå. Det du merker selv, havner her.");
    expect(await lastSkjulesAlltid()).toEqual({ liste: [] });
  });
});
