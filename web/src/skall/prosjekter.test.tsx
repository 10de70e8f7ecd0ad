// @vitest-environment jsdom
// The projects page and the project dialogs of the shell, over a stand-in host,
// project store and review.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const lager = vi.hoisted(() => ({
  alle: [] as Record<string, unknown>[],
  /** The projects of the source being opened. */
  kilden: [] as Record<string, unknown>[],
  tilstand: null as Record<string, unknown> | null,
  utkast: null as Record<string, unknown> | null,
  skrivUtkast: vi.fn(async (..._a: unknown[]) => undefined),
  /** The saved decisions a selection resumes with, by pid. */
  beslutninger: new Set<string>(),
  hendelser: [] as string[],
  glem: vi.fn(async (_ref: unknown) => undefined),
  kopier: vi.fn(async (..._a: unknown[]) => undefined),
  flytt: vi.fn(async (..._a: unknown[]) => ({ kilde: "NY", pider: { "0": "0", p2: "flyttet" } as Record<string, string> })),
  lagretTilstand: vi.fn(async (_v: unknown) => null as unknown),
  lagreNå: vi.fn(async () => undefined),
  /** The stand-in review is still reading its files. */
  leser: false,
}));

const tekstlager = vi.hoisted(() => ({
  tekster: [] as Record<string, unknown>[],
  slett: vi.fn(async (_id: string) => [] as Record<string, unknown>[]),
}));

// The host stands in through ./testvert.
vi.mock("../vert/ipc", async () => (await import("./testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("./testvert")).vertModul);

vi.mock("../kjoring/prosjektlager", () => ({
  GLEM_ETTER_DAGER: 30,
  alleProsjekter: async () => lager.alle,
  glemGamleProsjekter: async () => [],
  nyPid: () => "nyttPid12345",
  prosjektlager: {
    glem: (ref: unknown) => lager.glem(ref),
    kopier: (...a: unknown[]) => lager.kopier(...a),
    flytt: (...a: unknown[]) => lager.flytt(...a),
    tilstand: async () => lager.tilstand,
    utkast: async () => lager.utkast,
    skrivUtkast: (...a: unknown[]) => lager.skrivUtkast(...a),
  },
}));

vi.mock("../retningslinjer/revisjon", () => ({
  skrivRevisjon: async (h: { hendelse: string; kilde: string; grunn: string }) => void lager.hendelser.push(`${h.hendelse}:${h.kilde}:${h.grunn}`),
}));

vi.mock("./prosjektbinding", () => {
  const nøkkel = (v: { utvalg?: boolean; filer: { path: string }[]; som: string; sti: string }) =>
    v.utvalg || v.filer.length === 0 ? null : { som: v.som, sti: v.som === "dokument" ? v.filer[0].path : v.sti };
  return {
    prosjektnøkkel: nøkkel,
    referanse: async (v: Parameters<typeof nøkkel>[0] & { prosjekt?: { pid: string } }) =>
      nøkkel(v) && { nøkkel: nøkkel(v), ref: { kilde: "K", pid: v.prosjekt?.pid ?? "0" } },
    prosjekterForKilden: async () => lager.kilden,
    lagretTilstand: (v: unknown) => lager.lagretTilstand(v),
    avsluttLagring: async () => undefined,
  };
});

// The review stands in as an element that hands the shell its project binding.
vi.mock("./Gjennomgang", () => ({
  Gjennomgang: (props: {
    valgt: { prosjekt?: { pid: string; navn?: string } };
    påProsjekt?: (b: unknown) => void;
    inert?: boolean;
    ulagret: { current: (() => boolean) | null };
  }) => {
    const pid = props.valgt.prosjekt?.pid ?? "0";
    props.ulagret.current = () => lager.leser;
    useEffect(() => {
      props.påProsjekt?.({ ref: { kilde: "K", pid }, navn: props.valgt.prosjekt?.navn ?? null, opptatt: null, lagreNå: lager.lagreNå });
    }, []);
    return <div className="gjennomgang" data-testid="gjennomgang" data-pid={pid} {...(props.inert ? { inert: "" } : {})} />;
  },
}));

vi.mock("../tekstverktoy/lagredetekster", () => ({
  TEKSTER_HENDELSE: "vuzuv-tekster",
  lagredeTekster: async () => ({ tekster: tekstlager.tekster, uleselig: false }),
  slettTekst: async (id: string) => {
    await tekstlager.slett(id);
    tekstlager.tekster = tekstlager.tekster.filter((t) => t.id !== id);
    return tekstlager.tekster;
  },
}));

const { nullstillVertstand, vertstand: stand } = await import("./testvert");
const { _nullstillInnstillinger } = await import("../innstillinger/lagret");
const { godtaVilkarene } = await import("../innstillinger/vilkar");
const { spør, Spørrelag, _nullstillSpørsmål } = await import("../deler/Sporsmal");
const { Skall } = await import("./Skall");
const { Prosjektside } = await import("./Prosjektside");
const { Modal } = await import("../deler/Modal");

function fil(mappe: string, navn: string) {
  return { path: `${mappe}/${navn}`, name: navn, ext: navn.split(".").pop()!, size: 10, relative: navn };
}
function prosjekt(id: string, felt: Record<string, unknown> = {}) {
  const [kilde, pid] = id.split(":");
  return { id, ref: { kilde, pid }, tittel: "saken", kilde: "/d/saken", som: "mappe", filer: 2, brukt: new Date().toISOString(), ...felt };
}

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  _nullstillSpørsmål();
  nullstillVertstand();
  lager.alle = [];
  lager.kilden = [];
  lager.tilstand = null;
  lager.utkast = null;
  lager.hendelser = [];
  lager.leser = false;
  for (const f of [lager.skrivUtkast, lager.glem, lager.kopier, lager.flytt, lager.lagretTilstand, lager.lagreNå, tekstlager.slett]) f.mockClear();
  lager.lagretTilstand.mockImplementation(async () => null);
  tekstlager.tekster = [];
});
afterEach(() => cleanup());

/** Pauses past the question dialog's guard against a hasty yes. */
const forbiVakten = () => act(() => new Promise((r) => setTimeout(r, 550)));

describe("projects page", () => {
  const sider = (o: Partial<Parameters<typeof Prosjektside>[0]> = {}) => {
    const f = { onLukk: vi.fn(), onÅpne: vi.fn(), onGlem: vi.fn(), onÅpneTekst: vi.fn() };
    const prosjekter = [
      prosjekt("A:0", { navn: "Presse", kilde: "/hjem/kari/Innsyn", filer: 4, fremdrift: { ferdig: 1, filer: 4 }, brukt: "2026-12-03T10:00:00.000Z" }),
      prosjekt("B:0", { tittel: "Barnevern", kilde: "/hjem/kari/Barnevern", brukt: "2026-12-01T10:00:00.000Z" }),
    ] as never[];
    render(<div className="app-vindu"><Prosjektside prosjekter={prosjekter} opptatt={false} {...f} {...o} /><Spørrelag /></div>);
    return f;
  };
  const rader = () => [...document.querySelectorAll(".ps-rad strong")].map((e) => e.textContent);

  it("lists projects and saved texts newest first, with path, progress and the file manager", async () => {
    tekstlager.tekster = [{ id: "t1", navn: "Utkast", inn: "Kari ringte i dag", endret: "2026-12-02T10:00:00.000Z" }];
    const f = sider({ åpenId: "B:0" });
    await waitFor(() => expect(rader()).toEqual(["Presse", "Utkast", "Barnevern"]));
    expect(document.activeElement).toBe(screen.getByRole("searchbox", { name: "Søk i prosjektene" }));
    const presse = screen.getByText("Presse").closest("li")!;
    expect(presse.querySelector(".ps-sti")!.textContent).toBe("/hjem/kari/Innsyn");
    expect((presse.querySelector(".ps-fremdrift span") as HTMLElement).style.width).toBe("25%");
    await userEvent.click(within(presse).getByRole("button", { name: "Vis i filbehandleren" }));
    expect(stand.kall).toContainEqual({ navn: "vis_i_finder", args: { sti: "/hjem/kari/Innsyn" } });
    expect(screen.getByText(/^Tekst · 4 ord · endret 2\. des 2026$/)).toBeTruthy();
    // The open project cannot be forgotten from here.
    const barnevern = screen.getByText("Barnevern").closest("li")!;
    expect(within(barnevern).getByText("Åpent nå")).toBeTruthy();
    expect(within(barnevern).queryByRole("button", { name: "Glem" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: /^Utkast/ }));
    expect(f.onÅpneTekst).toHaveBeenCalledWith(expect.objectContaining({ id: "t1" }));
    await userEvent.click(screen.getByRole("button", { name: "Navn" }));
    expect(rader()).toEqual(["Barnevern", "Presse", "Utkast"]);
  });

  it("searches, and says when nothing matches or nothing exists", async () => {
    sider();
    await waitFor(() => expect(rader()).toHaveLength(2));
    await userEvent.type(screen.getByRole("searchbox"), "innsyn");
    expect(rader()).toEqual(["Presse"]);
    await userEvent.clear(screen.getByRole("searchbox"));
    await userEvent.type(screen.getByRole("searchbox"), "sjøfart");
    expect(screen.getByText("Ingen prosjekter passer «sjøfart».")).toBeTruthy();
    cleanup();
    render(<Prosjektside prosjekter={[]} opptatt={false} onLukk={() => undefined} onÅpne={() => undefined} onGlem={() => undefined} onÅpneTekst={() => undefined} />);
    expect(await screen.findByText("Ingen prosjekter ennå.")).toBeTruthy();
  });

  it("forgets a text after asking, and hands a project's forgetting to the shell", async () => {
    tekstlager.tekster = [{ id: "t1", navn: "Utkast", inn: "x", endret: "2026-12-02T10:00:00.000Z" }];
    const f = sider();
    const utkast = (await screen.findByText("Utkast")).closest("li")!;
    await userEvent.click(within(utkast).getByRole("button", { name: "Glem" }));
    expect(screen.getByText("Glem «Utkast»?")).toBeTruthy();
    expect(screen.getByText("Teksten slettes fra Vuzuv.")).toBeTruthy();
    await userEvent.click(screen.getAllByRole("button", { name: "Glem" }).find((b) => b.textContent === "Glem")!);
    await waitFor(() => expect(screen.queryByText("Utkast")).toBeNull());
    expect(tekstlager.slett).toHaveBeenCalledWith("t1");
    await userEvent.click(within(screen.getByText("Presse").closest("li")!).getByRole("button", { name: "Glem" }));
    expect(screen.getByText("Det du har bestemt der, glemmes. Dokumentene og kopiene røres ikke.")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Avbryt" }));
    expect(f.onGlem).not.toHaveBeenCalled();
  });

  it("Escape goes back only when the search is empty and no layer lies above", async () => {
    const f = sider();
    const søk = screen.getByRole("searchbox");
    await userEvent.type(søk, "pr");
    fireEvent.keyDown(søk, { key: "Escape" });
    expect(f.onLukk).not.toHaveBeenCalled();
    await userEvent.clear(søk);
    // A question on top takes the Escape alone.
    let svar: boolean | undefined;
    act(() => void spør("Sikker?", "Ja").then((v) => (svar = v)));
    await screen.findByRole("alertdialog");
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(svar).toBe(false));
    expect(f.onLukk).not.toHaveBeenCalled();
    fireEvent.keyDown(søk, { key: "Escape" });
    expect(f.onLukk).toHaveBeenCalledTimes(1);
  });

  it("Escape over the page closes only a modal opened above it", async () => {
    const lukkModal = vi.fn();
    const lukkSide = vi.fn();
    render(
      <div className="app-vindu">
        <Prosjektside prosjekter={[]} opptatt={false} onLukk={lukkSide} onÅpne={() => undefined} onGlem={() => undefined} onÅpneTekst={() => undefined} />
        <Modal tittel="Over" onLukk={lukkModal}>m</Modal>
      </div>,
    );
    fireEvent.keyDown(window, { key: "Escape" });
    expect(lukkModal).toHaveBeenCalledTimes(1);
    expect(lukkSide).not.toHaveBeenCalled();
  });
});

describe("project dialogs of the shell", () => {
  const saken = [fil("/d/saken", "a.txt"), fil("/d/saken", "b.txt")];
  async function slipp(sti: string) {
    await waitFor(() => expect(stand.lyttere.has("apne-stier")).toBe(true));
    stand.ventende = [sti];
    await act(async () => stand.lyttere.get("apne-stier")!(null));
  }
  const åpnetMed = () => (lager.lagretTilstand.mock.calls.at(-1)?.[0] as { prosjekt?: unknown } | undefined)?.prosjekt;

  it("opening a source with several projects shows the chooser; one forgotten there leaves it, a row opens with that project", async () => {
    godtaVilkarene();
    stand.mapper["/d/saken"] = saken;
    lager.kilden = [prosjekt("K:0"), prosjekt("K:p2", { navn: "Presse" }), prosjekt("K:p3", { navn: "Innsyn" })];
    render(<Skall />);
    await slipp("/d/saken");
    await screen.findByRole("dialog", { name: "«saken» har 3 prosjekter" });
    expect(screen.queryByRole("dialog", { name: "Før skanningen" })).toBeNull();
    const innsyn = screen.getByText("Innsyn").closest("li")!;
    await userEvent.click(within(innsyn).getByRole("button", { name: "Glem" }));
    await userEvent.click(screen.getAllByRole("button", { name: "Glem" }).find((b) => b.textContent === "Glem")!);
    const velger = await screen.findByRole("dialog", { name: "«saken» har 2 prosjekter" });
    expect(lager.glem).toHaveBeenCalledWith({ kilde: "K", pid: "p3" });
    expect(lager.hendelser).toEqual(["glem:K:bruker"]);
    await userEvent.click(within(velger).getByRole("button", { name: /^Presse/ }));
    expect(await screen.findByRole("dialog", { name: "Før skanningen" })).toBeTruthy();
    expect(åpnetMed()).toEqual({ pid: "p2", navn: "Presse" });
  });

  it("«Nytt prosjekt for denne mappen» names a third project and opens it under a new id", async () => {
    godtaVilkarene();
    stand.mapper["/d/saken"] = saken;
    lager.kilden = [prosjekt("K:0"), prosjekt("K:p2", { navn: "Presse" })];
    render(<Skall />);
    await slipp("/d/saken");
    await userEvent.click(await screen.findByRole("button", { name: "Nytt prosjekt for denne mappen" }));
    const dialog = await screen.findByRole("dialog", { name: "Nytt prosjekt for «saken»" });
    expect(dialog.textContent).toContain("Det nye prosjektet begynner på nytt med de samme filene.");
    const felt = within(dialog).getByRole("textbox", { name: "Navn" }) as HTMLInputElement;
    expect(felt.value).toBe("saken (3)");
    expect(document.activeElement).toBe(felt);
    const opprett = within(dialog).getByRole("button", { name: "Opprett" }) as HTMLButtonElement;
    await userEvent.clear(felt);
    await userEvent.type(felt, "   ");
    expect(opprett.disabled).toBe(true);
    await userEvent.type(felt, "Innsyn    parten ");
    await userEvent.click(opprett);
    expect(await screen.findByRole("dialog", { name: "Før skanningen" })).toBeTruthy();
    expect(screen.queryByRole("dialog", { name: /prosjekter$/ })).toBeNull();
    expect(åpnetMed()).toEqual({ pid: "nyttPid12345", navn: "Innsyn parten" });
  });

  it("«Lagre som nytt prosjekt» saves the open project, copies it under the name and opens the copy", async () => {
    godtaVilkarene();
    stand.mapper["/d/saken"] = saken;
    lager.kilden = [prosjekt("K:p2", { navn: "Presse" })];
    lager.lagretTilstand.mockImplementation(async () => ({ valg: {} }));
    render(<Skall />);
    await slipp("/d/saken");
    await waitFor(() => expect(screen.getByTestId("gjennomgang").dataset.pid).toBe("p2"));
    // The files are still being read: the copy opens all the same, without asking to leave,
    // and takes the interim save where this visit's decisions lie.
    lager.leser = true;
    lager.utkast = { versjon: 1, tilstand: { åpnet: ["a.txt"] }, historikk: { versjon: 1, endringer: [] } };
    await act(async () => stand.lyttere.get("meny")!("lagre-som"));
    const dialog = await screen.findByRole("dialog", { name: "Lagre som nytt prosjekt" });
    expect((within(dialog).getByRole("textbox", { name: "Navn" }) as HTMLInputElement).value).toBe("Presse (kopi)");
    await userEvent.click(within(dialog).getByRole("button", { name: "Opprett" }));
    await waitFor(() => expect(screen.getByTestId("gjennomgang").dataset.pid).toBe("nyttPid12345"));
    expect(lager.lagreNå).toHaveBeenCalled();
    expect(lager.lagreNå.mock.invocationCallOrder[0]).toBeLessThan(lager.kopier.mock.invocationCallOrder[0]);
    expect(lager.kopier).toHaveBeenCalledWith({ kilde: "K", pid: "p2" }, { kilde: "K", pid: "nyttPid12345" }, { som: "mappe", sti: "/d/saken" }, "Presse (kopi)");
    expect(åpnetMed()).toEqual({ pid: "nyttPid12345", navn: "Presse (kopi)" });
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(lager.skrivUtkast).toHaveBeenCalledWith({ kilde: "K", pid: "nyttPid12345" }, lager.utkast);
  });

  it.each([
    ["3 of 10 files asks first", 3, "Bare 3 av 10 filer fra prosjektet ligger i denne mappen."],
    ["5 of 10 files moves at once", 5, null],
  ])("relocating a folder project: %s", async (_hva, funnet, spørsmål) => {
    godtaVilkarene();
    const ti = Array.from({ length: 10 }, (_, i) => `f${i}.txt`);
    lager.tilstand = { filer: Object.fromEntries(ti.map((f) => [f, "h"])) };
    stand.mapper["/ny/saken"] = [...ti.slice(0, funnet), "annet.txt"].map((f) => fil("/ny/saken", f));
    stand.valgtMappe = "/ny/saken";
    lager.alle = [prosjekt("GAMMEL:p2", { navn: "Presse", kilde: "/borte/saken" })];
    render(<Skall />);
    await userEvent.click(await screen.findByRole("button", { name: /^Presse/ }));
    const kort = await screen.findByRole("group", { name: "Finner ikke kilden" });
    expect(kort.textContent).toContain("Finner ikke mappen til «Presse»");
    expect(kort.textContent).toContain("Den lå i /borte/saken. Er den flyttet, eller ligger den på en disk som ikke er koblet til?");
    await userEvent.click(within(kort).getByRole("button", { name: "Finn mappen …" }));
    if (spørsmål) {
      const q = await screen.findByRole("alertdialog");
      expect(q.textContent).toContain(spørsmål);
      expect(lager.flytt).not.toHaveBeenCalled();
      await forbiVakten();
      await userEvent.click(within(q).getByRole("button", { name: "Bruk mappen" }));
    }
    await waitFor(() => expect(lager.flytt).toHaveBeenCalledWith("GAMMEL", { som: "mappe", sti: "/ny/saken" }));
    // The moved project opens under the pid it was given.
    await waitFor(() => expect(åpnetMed()).toEqual({ pid: "flyttet", navn: "Presse" }));
    expect(screen.queryByRole("group", { name: "Finner ikke kilden" })).toBeNull();
  });

  it("keeps the project where it was when the relocation question is declined", async () => {
    godtaVilkarene();
    lager.tilstand = { filer: { "brev.docx": "h" } };
    stand.mapper["/ny"] = [fil("/ny", "annet.docx")];
    stand.valgtFil = "/ny/annet.docx";
    lager.alle = [prosjekt("GAMMEL:0", { tittel: "brev.docx", som: "dokument", kilde: "/borte/brev.docx" })];
    render(<Skall />);
    await userEvent.click(await screen.findByRole("button", { name: /^brev\.docx/ }));
    await userEvent.click(await screen.findByRole("button", { name: "Finn dokumentet …" }));
    const q = await screen.findByRole("alertdialog");
    expect(q.textContent).toContain("Dokumentet heter noe annet enn det prosjektet ble laget for.");
    await userEvent.click(within(q).getByRole("button", { name: "Avbryt" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(lager.flytt).not.toHaveBeenCalled();
    expect(screen.getByRole("group", { name: "Finner ikke kilden" })).toBeTruthy();
  });

  it("«Alle prosjekter» opens the page; a project forgotten there is audited, and Escape returns", async () => {
    godtaVilkarene();
    lager.alle = [prosjekt("A:0", { navn: "Presse" }), prosjekt("B:0", { navn: "Barnevern", kilde: "/d/barnevern" })];
    render(<Skall />);
    await userEvent.click(await screen.findByRole("button", { name: "Alle prosjekter" }));
    const side = await screen.findByRole("region", { name: "Prosjekter" });
    await userEvent.click(within(screen.getByText("Presse").closest("li")!).getByRole("button", { name: "Glem" }));
    lager.alle = lager.alle.slice(1);
    await userEvent.click(within(side).getAllByRole("button", { name: "Glem" }).find((b) => b.textContent === "Glem")!);
    await waitFor(() => expect(within(side).queryByText("Presse")).toBeNull());
    expect(lager.glem).toHaveBeenCalledWith({ kilde: "A", pid: "0" });
    expect(lager.hendelser).toEqual(["glem:A:bruker"]);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("region", { name: "Prosjekter" })).toBeNull();
    expect(screen.getByRole("button", { name: /^Rens/ })).toBeTruthy();
  });

  it("over an open review the page keeps the review inert and deaf to its keys", async () => {
    godtaVilkarene();
    stand.mapper["/d/saken"] = saken;
    lager.kilden = [prosjekt("K:0")];
    lager.lagretTilstand.mockImplementation(async () => ({ valg: {} }));
    lager.alle = [prosjekt("K:0"), prosjekt("A:0", { navn: "Presse" })];
    render(<Skall />);
    await slipp("/d/saken");
    await screen.findByTestId("gjennomgang");
    await act(async () => stand.lyttere.get("meny")!("apne-prosjekt"));
    const side = await screen.findByRole("region", { name: "Prosjekter" });
    expect(screen.getByTestId("gjennomgang").hasAttribute("inert")).toBe(true);
    await waitFor(() => expect(within(side).getByText("Åpent nå")).toBeTruthy());
    // The review below hears none of the page's keys.
    const under = vi.fn();
    window.addEventListener("keydown", under);
    fireEvent.keyDown(within(side).getByRole("searchbox"), { key: "ArrowDown" });
    window.removeEventListener("keydown", under);
    expect(under).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(screen.getByTestId("gjennomgang").hasAttribute("inert")).toBe(false));
  });
});
