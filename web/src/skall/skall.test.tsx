// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// A stand-in host (./testvert): the window commands are answered there.
const stand = vi.hoisted(() => ({ tilbakefor: vi.fn() }));

const lager = vi.hoisted(() => ({
  prosjekter: [] as Record<string, unknown>[],
  glemt: [] as unknown[],
}));
vi.mock("../kjoring/prosjektlager", () => ({
  GLEM_ETTER_DAGER: 30,
  alleProsjekter: async () => lager.prosjekter,
  glemGamleProsjekter: async () => [],
  prosjektId: async () => "kilde-id",
  prosjektlager: {
    glem: async (ref: unknown) => {
      lager.glemt.push(ref);
      lager.prosjekter = lager.prosjekter.filter((p) => p.ref !== ref);
    },
  },
}));

vi.mock("../kjoring/tilbakeforing", async (original) => ({
  ...(await original<typeof import("../kjoring/tilbakeforing")>()),
  tilbakefor: stand.tilbakefor,
}));

vi.mock("../vert/ipc", async () => (await import("./testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("./testvert")).vertModul);

const { kallTil, nullstillVertstand, vertstand } = await import("./testvert");
const { _nullstillInnstillinger, lagret } = await import("../innstillinger/lagret");
const { godtaVilkarene } = await import("../innstillinger/vilkar");
const { spør, Spørrelag, _nullstillSpørsmål } = await import("../deler/Sporsmal");
const { Skall } = await import("./Skall");
const { Forskanning } = await import("./Forskanning");
const { Velkomst } = await import("./Velkomst");
const { Modal } = await import("../deler/Modal");

function fil(mappe: string, navn: string) {
  const ext = navn.split(".").pop()!;
  return { path: `${mappe}/${navn}`, name: navn, ext, size: 10, relative: navn };
}

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  _nullstillSpørsmål();
  nullstillVertstand();
  vertstand.svar = { finder_status: () => ({ stottet: false }), kodenokkel_id: () => "AB12-CD34" };
  stand.tilbakefor.mockReset();
  lager.prosjekter = [];
  lager.glemt = [];
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function settRulling(el: HTMLElement, høyde: number, synlig: number) {
  Object.defineProperty(el, "scrollHeight", { configurable: true, value: høyde });
  Object.defineProperty(el, "clientHeight", { configurable: true, value: synlig });
}

describe("terms step", () => {
  it("keeps the checkbox locked until the text is scrolled to its end", async () => {
    // jsdom lays nothing out: give the scroll box a real height.
    const høyde = vi.spyOn(HTMLElement.prototype, "scrollHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.classList.contains("vilkår-rulle") ? 2000 : 0;
    });
    const synlig = vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
      return this.classList.contains("vilkår-rulle") ? 300 : 0;
    });
    const godtatt = vi.fn(async () => null);
    const { container } = render(<Velkomst vilkår onGodtatt={godtatt} onSenere={() => undefined} onAvslutt={() => undefined} />);
    const rulle = container.querySelector(".vilkår-rulle") as HTMLElement;
    const kryss = screen.getByRole("checkbox") as HTMLInputElement;
    const knapp = screen.getByRole("button", { name: "Godta og fortsett" }) as HTMLButtonElement;
    expect(screen.getByText("Rull gjennom hele teksten for å fortsette.")).toBeTruthy();
    expect(kryss.disabled).toBe(true);
    expect(container.querySelector(".vk-kryss.låst")).toBeTruthy();
    rulle.scrollTop = 1650; // 50 px from the end
    fireEvent.scroll(rulle);
    expect(kryss.disabled).toBe(true);
    rulle.scrollTop = 1680; // 20 px from the end
    fireEvent.scroll(rulle);
    expect(kryss.disabled).toBe(false);
    expect(knapp.disabled).toBe(true);
    await userEvent.click(kryss);
    expect(knapp.disabled).toBe(false);
    await userEvent.click(knapp);
    expect(godtatt).toHaveBeenCalledTimes(1);
    høyde.mockRestore();
    synlig.mockRestore();
  });
});

describe("shell", () => {
  it("shows the terms at first start, then the start screen with its three cards", async () => {
    render(<Skall />);
    expect(screen.getByRole("region", { name: "Før du begynner" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Avslutt" })).toBeTruthy();
    // No layout in jsdom: the scroll box is already at its end.
    await userEvent.click(screen.getByRole("checkbox"));
    await userEvent.click(screen.getByRole("button", { name: "Godta og fortsett" }));
    for (const [tittel, tekst] of [
      ["Rens", "Velg mappe eller dokumenter …"],
      ["Tilbakefør", "Velg kopier …"],
      ["Tekstverktøy", "Åpne …"],
    ]) {
      expect(screen.getByRole("button", { name: `${tittel}${tekst}` })).toBeTruthy();
    }
    expect(localStorage.getItem("vuzuv.vilkår")).toContain("2026-11-09.2");
  });

  it("keeps the menu's own items inert until the terms are accepted", async () => {
    render(<Skall />);
    await waitFor(() => expect(kallTil("meny_vilkar")).toEqual([{ godtatt: false }]));
    await userEvent.click(screen.getByRole("checkbox"));
    await userEvent.click(screen.getByRole("button", { name: "Godta og fortsett" }));
    await waitFor(() => expect(kallTil("meny_vilkar")).toEqual([{ godtatt: false }, { godtatt: true }]));
  });

  it("opens a dropped folder in «Før skanningen» with its files and the unread ones", async () => {
    godtaVilkarene();
    vertstand.mapper["/data/test"] = [fil("/data/test", "a.csv"), fil("/data/test", "b.txt")];
    vertstand.ukjente["/data/test"] = ["notat.doc (filtypen leses ikke)"];
    render(<Skall />);
    await waitFor(() => expect(vertstand.lyttere.has("apne-stier")).toBe(true));
    vertstand.ventende = ["/data/test"];
    await act(async () => vertstand.lyttere.get("apne-stier")!(null));
    const dialog = await screen.findByRole("dialog", { name: "Før skanningen" });
    expect(dialog.textContent).toContain("2 filer · csv, txt");
    expect(dialog.textContent).toContain("1 fil leses ikke: notat.doc (filtypen leses ikke)");
  });

  it("a drop onto another screen than the start screen is taken and never opened", async () => {
    godtaVilkarene();
    vertstand.mapper["/data/test"] = [fil("/data/test", "a.txt")];
    render(<Skall />);
    await waitFor(() => expect(vertstand.lyttere.has("apne-stier")).toBe(true));
    await userEvent.click(screen.getByRole("button", { name: /^Tekstverktøy/ }));
    vertstand.ventende = ["/data/test"];
    await act(async () => vertstand.lyttere.get("apne-stier")!(null));
    expect(vertstand.ventende).toEqual([]);
    expect(screen.queryByRole("dialog", { name: "Før skanningen" })).toBeNull();
  });

  it("takes only the dropped files of the first one's folder", async () => {
    godtaVilkarene();
    vertstand.mapper["/d"] = [fil("/d", "a.txt"), fil("/d", "b.txt"), fil("/d", "c.txt")];
    render(<Skall />);
    await waitFor(() => expect(vertstand.lyttere.has("apne-stier")).toBe(true));
    vertstand.ventende = ["/d/a.txt", "/d/b.txt", "/e/c.txt"];
    await act(async () => vertstand.lyttere.get("apne-stier")!(null));
    const dialog = await screen.findByRole("dialog", { name: "Før skanningen" });
    expect(dialog.textContent).toContain("2 filer · txt");
    expect(screen.getByText("Bare dokumentene fra samme mappe som det første er tatt med.")).toBeTruthy();
  });

  it("«Tilbakefør» restores each chosen copy, lists what came back and what did not, and warns", async () => {
    godtaVilkarene();
    vertstand.mapper["/k/a-klar"] = [];
    vertstand.valgte = ["/k/a-klar", "/k/brev.txt"];
    stand.tilbakefor.mockImplementation(async (sti: string, som: string) => {
      if (sti === "/k/a-klar" && som === "mappe")
        return { som, sti: "/k/a-tilbakeført", filer: 2, koder: 5, områder: 1, ikke: [], ukjente: 0 };
      throw new Error("Fant ingen koder fra Vuzuv i dokumentet.");
    });
    render(<Skall />);
    await userEvent.click(screen.getByRole("button", { name: "TilbakeførVelg kopier …" }));
    const panel = await screen.findByRole("group", { name: "Tilbakeføring" });
    expect(vertstand.kall.find((k) => k.navn === "velgMappeEllerDokumenter")?.args).toEqual([
      "Velg kopimappen eller kopiene Vuzuv laget",
      "Tilbakefør",
      "Velg kopimappen Vuzuv laget",
    ]);
    expect(stand.tilbakefor.mock.calls.map((k) => k.slice(0, 2))).toEqual([
      ["/k/a-klar", "mappe"],
      ["/k/brev.txt", "dokument"],
    ]);
    expect(panel.textContent).toContain("Tilbakeført");
    expect(panel.textContent).toContain("a-tilbakeført");
    expect(panel.textContent).toContain("2 filer tilbakeført, 5 koder og 1 sladdet område byttet tilbake.");
    expect(panel.textContent).toContain("Det tilbakeførte har personopplysningene i seg igjen.");
    expect(panel.textContent).toContain("Tilbakeføringen gikk ikke");
    expect(panel.textContent).toContain("brev.txt: Fant ingen koder fra Vuzuv i dokumentet.");
    await userEvent.click(screen.getByRole("button", { name: "Vis i filbehandleren" }));
    expect(vertstand.kall).toContainEqual({ navn: "vis_i_finder", args: { sti: "/k/a-tilbakeført" } });
    await userEvent.click(screen.getByRole("button", { name: "Lukk" }));
    expect(screen.queryByRole("group", { name: "Tilbakeføring" })).toBeNull();
  });

  it("a second «Tilbakefør» while one runs is ignored, and a cancelled choice restores nothing", async () => {
    godtaVilkarene();
    let svar!: (v: string[]) => void;
    vertstand.valgte = new Promise<string[]>((r) => (svar = r));
    render(<Skall />);
    const kort = screen.getByRole("button", { name: "TilbakeførVelg kopier …" });
    await userEvent.click(kort);
    await userEvent.click(kort);
    expect(vertstand.kall.filter((k) => k.navn === "velgMappeEllerDokumenter")).toHaveLength(1);
    await act(async () => svar([]));
    expect(stand.tilbakefor).not.toHaveBeenCalled();
    expect(screen.queryByRole("group", { name: "Tilbakeføring" })).toBeNull();
  });

  it("«Nøkkel» in the top bar opens the key dialog with the key in use", async () => {
    godtaVilkarene();
    vertstand.svar.nokkel_status = () => ({ rolle: "eier", virksomhet: null, eksport: true, venter: false, pakke: null, samarbeid: [] });
    render(<Skall />);
    await userEvent.click(screen.getByRole("button", { name: "Nøkkel" }));
    const dialog = await screen.findByRole("dialog", { name: "Nøkkel" });
    await waitFor(() => expect(dialog.textContent).toContain("Nøkkel-ID AB12-CD34 · ikke sikret ennå"));
    await userEvent.click(screen.getByRole("button", { name: "Lukk" }));
    expect(screen.queryByRole("dialog", { name: "Nøkkel" })).toBeNull();
  });

  it("lists recent projects, tells equal names apart, forgets one on request, and shows none with 0", async () => {
    godtaVilkarene();
    const brukt = new Date().toISOString();
    const p = (id: string, kilde: string) => ({ id, ref: { kilde: id, pid: "0" }, navn: "Presse", tittel: "Presse", kilde, som: "mappe", filer: 2, brukt });
    lager.prosjekter = [p("a", "/s/2025/Presse"), p("b", "/s/2026/Presse")];
    const { unmount } = render(<Skall />);
    expect(await screen.findByText("Presse · 2025")).toBeTruthy();
    expect(screen.getByText("Presse · 2026")).toBeTruthy();
    await userEvent.click(screen.getAllByRole("button", { name: "Glem" })[0]);
    expect(screen.getByText("Glem «Presse»?")).toBeTruthy();
    await userEvent.click(screen.getAllByRole("button", { name: "Glem" }).find((b) => b.textContent === "Glem")!);
    await waitFor(() => expect(screen.queryByText("Presse · 2025")).toBeNull());
    expect(lager.glemt).toHaveLength(1);
    unmount();
    lagret.skriv("startprosjekter", "0");
    render(<Skall />);
    await screen.findByRole("button", { name: /^Rens/ });
    await act(async () => undefined);
    expect(screen.queryByRole("region", { name: "Fortsett der du slapp" })).toBeNull();
  });

  it("reminds of old backups until «Senere», and opens the list from the reminder and the top bar", async () => {
    godtaVilkarene();
    const gammel = Date.now() - 31 * 86_400_000;
    vertstand.kopier = [{ id: "1", navn: "Saker", kilde: "/a/Saker", laget: gammel, filer: 2, bytes: 2048, kryptert: true }];
    render(<Skall />);
    expect(await screen.findByText("1 sikkerhetskopi er eldre enn 30 dager")).toBeTruthy();
    expect(screen.getByText(/\(2 kB\) De inneholder originalene med personopplysninger\./)).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Se over" }));
    expect(screen.getByRole("dialog", { name: "Sikkerhetskopier" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Lukk" }));
    fireEvent.click(screen.getByRole("button", { name: "Senere" }));
    expect(screen.queryByText("1 sikkerhetskopi er eldre enn 30 dager")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Sikkerhetskopier" }));
    expect(screen.getByText("1 kopi · 2 kB")).toBeTruthy();
  });

  it("ignores menu events before the terms are accepted", async () => {
    render(<Skall />);
    await waitFor(() => expect(vertstand.lyttere.has("meny")).toBe(true));
    await act(async () => vertstand.lyttere.get("meny")!("innstillinger"));
    expect(screen.queryByRole("dialog", { name: "Innstillinger" })).toBeNull();
  });
});

describe("pre-scan dialog", () => {
  const valgt = { sti: "/d", tittel: "d", filer: [fil("/d", "a.txt")], som: "mappe" as const };
  const start = { skann: true, grupper: ["navn" as const], ansikter: true };

  it("has three steps the first time; cancelling on step 2 leaves the first scan unmarked", async () => {
    const avbryt = vi.fn();
    render(<Forskanning valgt={valgt} start={start} onAvbryt={avbryt} onStart={() => undefined} />);
    expect(screen.getByText("Hva skal Vuzuv gjøre med filene?")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: /Neste/ }));
    expect(screen.getByText("Sikkerhetskopi før skanningen")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Tilbake" }));
    await userEvent.click(screen.getByRole("button", { name: "Avbryt" }));
    expect(avbryt).toHaveBeenCalled();
    expect(lagret.les("forste-skann")).toBeNull();
  });

  it("walks the three steps and starts with the choices, marking the first scan", async () => {
    const startet = vi.fn();
    render(<Forskanning valgt={valgt} start={start} onAvbryt={() => undefined} onStart={startet} />);
    await userEvent.click(screen.getByRole("button", { name: /Neste/ }));
    await userEvent.click(screen.getByRole("button", { name: /Ikke ta/ }));
    await userEvent.click(screen.getByRole("button", { name: /Neste/ }));
    expect(screen.getByText("Se skanningen mens den skjer?")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: /Skann/ }));
    expect(startet).toHaveBeenCalledWith({ skann: true, grupper: ["navn"], ansikter: true }, false);
    expect(lagret.les("forste-skann")).toBe("1");
    expect(lagret.les("sikkerhetskopi")).toBe("0");
  });

  it("disables the main button with no group until «Uten skanning» is chosen", async () => {
    lagret.skriv("forste-skann", "1");
    render(<Forskanning valgt={valgt} start={{ ...start, grupper: [] }} onAvbryt={() => undefined} onStart={() => undefined} />);
    const hoved = screen.getByRole("button", { name: /Skann/ }) as HTMLButtonElement;
    expect(hoved.disabled).toBe(true);
    expect(screen.getByText("Velg minst én ting å se etter, eller velg «Uten skanning».")).toBeTruthy();
    // The fold is open when nothing is chosen.
    expect(screen.getByRole("switch", { name: /Navn/ })).toBeTruthy();
    await userEvent.click(screen.getByRole("radio", { name: /Uten skanning/ }));
    expect((screen.getByRole("button", { name: /Åpne/ }) as HTMLButtonElement).disabled).toBe(false);
  });

  it("shows what the policy locks: on, disabled, marked «låst» and signed", async () => {
    const { brukRetningslinjer } = await import("../retningslinjer/retningslinjer");
    brukRetningslinjer({ versjon: 1, virksomhet: " Etaten ", alltidSkjult: ["helse"], utenSkanning: false, ansikterAlltid: true });
    try {
      lagret.skriv("forste-skann", "1");
      render(<Forskanning valgt={valgt} start={{ ...start, ansikter: false }} onAvbryt={() => undefined} onStart={() => undefined} />);
      await userEvent.click(screen.getByRole("button", { name: "Endre" }));
      for (const navn of [/Sensitiv/, /Ansikter/]) {
        const bryter = screen.getByRole("switch", { name: navn }) as HTMLButtonElement;
        expect([bryter.disabled, bryter.classList.contains("låst"), bryter.title, bryter.getAttribute("aria-checked")]).toEqual([true, true, "Satt av Etaten", "true"]);
        expect(bryter.textContent).toContain("Satt av Etaten");
        // The press lands on the wrapper (the switch itself takes none) and says who locked it.
        await userEvent.click(bryter.closest(".låst-omslag")!);
        expect(bryter.closest(".låst-omslag")!.querySelector("[role=status]")?.textContent).toBe("Satt av Etaten.");
        expect(bryter.getAttribute("aria-checked")).toBe("true");
      }
      const fri = screen.getByRole("switch", { name: /Navn/ }) as HTMLButtonElement;
      expect([fri.disabled, fri.classList.contains("låst"), fri.title]).toEqual([false, false, ""]);
      const uten = screen.getByRole("radio", { name: /Uten skanning/ }) as HTMLInputElement;
      expect(uten.disabled).toBe(true);
      expect(uten.closest("label")!.classList.contains("låst")).toBe(true);
      expect(uten.closest("label")!.textContent).toContain("Ikke tillatt. Satt av Etaten.");
    } finally {
      brukRetningslinjer(null);
    }
  });

  it("updates the live card when the setting changes elsewhere", async () => {
    render(<Forskanning valgt={valgt} start={start} onAvbryt={() => undefined} onStart={() => undefined} />);
    await userEvent.click(screen.getByRole("button", { name: /Neste/ }));
    await userEvent.click(screen.getByRole("button", { name: /Neste/ }));
    expect(screen.getByRole("button", { name: /Ikke vis/ }).getAttribute("aria-pressed")).toBe("true");
    const { settLive } = await import("./valg");
    act(() => settLive(true));
    expect(screen.getByRole("button", { name: /Vis skanningen/ }).getAttribute("aria-pressed")).toBe("true");
    expect(lagret.les("live-sett")).toBe("1");
  });
});

describe("question dialog", () => {
  it("ignores a yes click within 500 ms, and answers two questions one after the other", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true, toFake: ["setTimeout", "clearTimeout", "performance"] });
    render(<Spørrelag />);
    let første: boolean | undefined;
    let andre: boolean | undefined;
    act(() => {
      void spør("Gå ut?", "Gå ut likevel", "Bli").then((v) => (første = v));
      void spør("Slette?", "Slett").then((v) => (andre = v));
    });
    const ja = await screen.findByRole("button", { name: "Gå ut likevel" });
    act(() => vi.advanceTimersByTime(300));
    fireEvent.click(ja, { detail: 1 });
    expect(første).toBeUndefined();
    act(() => vi.advanceTimersByTime(300));
    fireEvent.click(ja, { detail: 1 });
    await waitFor(() => expect(første).toBe(true));
    // Enter answers the focused button, which is the no button, and only the first question.
    await screen.findByRole("button", { name: "Slett" });
    expect(document.activeElement?.textContent).toBe("Avbryt");
    fireEvent.keyDown(window, { key: "Enter" });
    await waitFor(() => expect(andre).toBe(false));
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("swallows the answering key and key repeats, and Escape answers no", async () => {
    render(<Spørrelag />);
    let svar: boolean | undefined;
    act(() => void spør("Gå ut?", "Gå ut likevel", "Bli").then((v) => (svar = v)));
    await screen.findByRole("alertdialog");
    const under = vi.fn();
    window.addEventListener("keydown", under);
    fireEvent.keyDown(window, { key: "Escape", repeat: true });
    expect(svar).toBeUndefined();
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(svar).toBe(false));
    expect(under).not.toHaveBeenCalled();
    window.removeEventListener("keydown", under);
  });

  it("uses the system dialog without the layer, and hands waiting questions to it on unmount", async () => {
    vertstand.systemSvar.mockResolvedValueOnce(true);
    expect(await spør("Uten lag?", "Ja")).toBe(true);
    const { unmount } = render(<Spørrelag />);
    let svar: boolean | undefined;
    act(() => void spør("Venter?", "Ja").then((v) => (svar = v)));
    await screen.findByRole("alertdialog");
    vertstand.systemSvar.mockRejectedValueOnce("brutt");
    unmount();
    await waitFor(() => expect(svar).toBe(false));
    expect(vertstand.kall.filter((k) => k.navn === "spør").map((k) => (k.args as unknown[])[0])).toEqual(["Uten lag?", "Venter?"]);
  });
});

describe("Escape by layer", () => {
  it("closes only the question, then the modal opened last", async () => {
    const lukkA = vi.fn();
    const lukkB = vi.fn();
    render(
      <div className="app-vindu">
        <Modal tittel="A" onLukk={lukkA}>a</Modal>
        <Modal tittel="B" onLukk={lukkB}>b</Modal>
        <Spørrelag />
      </div>,
    );
    let svar: boolean | undefined;
    act(() => void spør("Sikker?", "Ja").then((v) => (svar = v)));
    await screen.findByRole("alertdialog");
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(svar).toBe(false));
    fireEvent.keyUp(window, { key: "Escape" });
    expect(lukkA).not.toHaveBeenCalled();
    expect(lukkB).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(lukkB).toHaveBeenCalledTimes(1);
    expect(lukkA).not.toHaveBeenCalled();
  });
});

describe("text tool in the shell", () => {
  async function åpneVerktøyMedTekst() {
    godtaVilkarene();
    render(<Skall />);
    await userEvent.click(screen.getByRole("button", { name: "TekstverktøyÅpne …" }));
    await userEvent.click(await screen.findByTitle("Formatering"));
    fireEvent.change(screen.getByRole("textbox", { name: "Teksten" }), { target: { value: "Et utkast." } });
    await waitFor(() => expect(vertstand.lyttere.has("avslutter")).toBe(true));
  }

  it("closing the window with unsaved text asks by the system dialog; «Avbryt» keeps the window", async () => {
    await åpneVerktøyMedTekst();
    vertstand.systemSvar.mockResolvedValue(false);
    await act(async () => vertstand.lyttere.get("avslutter")!(null));
    await waitFor(() => expect(vertstand.kall.some((k) => k.navn === "avslutning_avbrutt")).toBe(true));
    expect((vertstand.kall.find((k) => k.navn === "spør")?.args as unknown[])[0]).toBe("Teksten er ikke lagret i Vuzuv. Vil du forkaste den?");
    expect(vertstand.kall.some((k) => k.navn === "klar_til_avslutning")).toBe(false);
    expect(vertstand.kall.filter((k) => k.navn === "avslutning_ulagret").at(-1)?.args).toEqual({ ulagret: true });
    expect(screen.getByRole("region", { name: "Tekstverktøy" })).toBeTruthy();
  });

  it("«Forkast» in the close flow lets the window close", async () => {
    await åpneVerktøyMedTekst();
    vertstand.systemSvar.mockResolvedValue(true);
    await act(async () => vertstand.lyttere.get("avslutter")!(null));
    await waitFor(() => expect(vertstand.kall.some((k) => k.navn === "klar_til_avslutning")).toBe(true));
  });

  it("a menu item that leaves the tool asks first; «Avbryt» keeps the text", async () => {
    await åpneVerktøyMedTekst();
    await act(async () => vertstand.lyttere.get("meny")!("skjules-alltid"));
    await screen.findByText("Teksten er ikke lagret i Vuzuv. Vil du forkaste den?");
    await new Promise((r) => setTimeout(r, 550));
    await userEvent.click(screen.getByRole("button", { name: "Avbryt" }));
    expect((screen.getByRole("textbox", { name: "Teksten" }) as HTMLTextAreaElement).value).toBe("Et utkast.");
    expect(screen.queryByRole("region", { name: "Egne merkinger" })).toBeNull();
  });
});
