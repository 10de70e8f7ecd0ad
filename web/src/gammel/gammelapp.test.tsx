// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../vert/ipc", async () => (await import("../skall/testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("../skall/testvert")).vertModul);

const { nullstillVertstand, vertstand, kallTil } = await import("../skall/testvert");
const { godtaVilkarene, vilkarGodtatt } = await import("../innstillinger/vilkar");
const { GammelApp, GODTA_VENT_MS } = await import("./GammelApp");
const { DAG_MS } = await import("../pseudonymer/sikkerhetskopier");

function fil(mappe: string, navn: string, size = 10) {
  return { path: `${mappe}/${navn}`, name: navn.split("/").pop()!, ext: navn.split(".").pop()!, size, relative: navn };
}

const SAKER = "/data/Saker";

beforeEach(() => {
  localStorage.clear();
  nullstillVertstand();
  vertstand.svar = {};
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const knapp = (navn: string) => screen.getByRole("button", { name: navn }) as HTMLButtonElement;

async function velgMappe(mappe: string, filer: ReturnType<typeof fil>[]) {
  vertstand.valgtMappe = mappe;
  vertstand.mapper[mappe] = filer;
  fireEvent.click(knapp("Velg mappe…"));
}

async function godkjennKopi(navn: string) {
  fireEvent.click(await screen.findByLabelText(new RegExp(`Jeg har en egen kopi av «${navn}»`)));
  fireEvent.click(knapp("Godkjenn"));
}

describe("the terms lock", () => {
  it("hides the header until accepted, and accepts only after the wait", async () => {
    vi.useFakeTimers();
    const { container } = render(<GammelApp />);
    expect(screen.getByText("Før du begynner")).toBeTruthy();
    expect(screen.getByText("Vilkår og ansvarsfraskrivelse for Vuzuv")).toBeTruthy();
    expect(container.querySelector(".vilkår-rulle .vilkår-tekst")).toBeTruthy();
    expect(container.querySelector("header")!.children.length).toBe(0);
    expect(screen.queryByRole("button", { name: "Velg mappe…" })).toBeNull();
    // No layout in jsdom: the scroll box is already at its end.
    fireEvent.click(screen.getByRole("checkbox"));
    fireEvent.click(knapp("Godta og fortsett"));
    await act(async () => void vi.advanceTimersByTime(GODTA_VENT_MS - 1));
    expect(vilkarGodtatt()).toBeNull();
    expect(screen.queryByRole("button", { name: "Vilkår" })).toBeNull();
    await act(async () => void vi.advanceTimersByTime(1));
    expect(vilkarGodtatt()).not.toBeNull();
    for (const lenke of ["Sikkerhetskopier", "Pseudonymer", "Vilkår"]) expect(knapp(lenke)).toBeTruthy();
    expect(knapp("Velg mappe…")).toBeTruthy();
  });

  it("Avslutt closes the window", () => {
    const lukk = vi.spyOn(window, "close").mockImplementation(() => undefined);
    render(<GammelApp />);
    fireEvent.click(knapp("Avslutt"));
    expect(lukk).toHaveBeenCalledOnce();
    lukk.mockRestore();
  });
});

describe("the older screen once the terms are accepted", () => {
  beforeEach(() => void godtaVilkarene());

  it("asks the host once at mount and survives every failure", async () => {
    for (const navn of ["sikkerhetskopi_liste", "engine_status", "finn_pelk_modell", "quor_status"])
      vertstand.svar[navn] = () => Promise.reject(new Error("nede"));
    render(<GammelApp />);
    await waitFor(() => expect(vertstand.lyttere.has("engine")).toBe(true));
    for (const navn of ["sikkerhetskopi_liste", "engine_status", "finn_pelk_modell", "quor_status"])
      expect(kallTil(navn), navn).toHaveLength(1);
    expect(knapp("Velg mappe…").disabled).toBe(false);
  });

  it("the header links open their dialogs; Escape closes the terms", async () => {
    render(<GammelApp />);
    fireEvent.click(knapp("Vilkår"));
    expect(screen.getByRole("dialog", { name: "Vilkår og forbehold" })).toBeTruthy();
    expect(screen.getByText(/^Godtatt /)).toBeTruthy();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog", { name: "Vilkår og forbehold" })).toBeNull();
    fireEvent.click(knapp("Sikkerhetskopier"));
    expect(await screen.findByText(/Sikkerhetskopier/, { selector: "h2" })).toBeTruthy();
  });

  it("reminds of backups older than 30 days until «Senere»", async () => {
    const nå = Date.now();
    vertstand.kopier = [
      { id: "1", navn: "A", kilde: "/a/A", laget: nå - 31 * DAG_MS, filer: 1, bytes: 2048, kryptert: true },
      { id: "2", navn: "B", kilde: "/a/B", laget: nå - DAG_MS, filer: 1, bytes: 4096, kryptert: true },
    ];
    render(<GammelApp />);
    const minne = await screen.findByRole("group", { name: "Gamle sikkerhetskopier" });
    expect(minne.querySelector("p")!.textContent).toBe(
      "1 sikkerhetskopi er eldre enn 30 dager (2 kB). De inneholder originalene med personopplysninger. Slett dem du ikke trenger.",
    );
    fireEvent.click(knapp("Senere"));
    expect(screen.queryByRole("group", { name: "Gamle sikkerhetskopier" })).toBeNull();
  });

  it("a folder goes through the backup offer to the prepare step, and back", async () => {
    render(<GammelApp />);
    expect(screen.getByText("Rens mange dokumenter på en gang. Du ser filene og velger metode før noe blir lest.")).toBeTruthy();
    expect(screen.getByText("Åpne ett dokument, se gjennom treffene og bestem selv før det skrives.")).toBeTruthy();
    vertstand.svar.sikkerhetskopi_plass = () => ({ bytes: 3072, ledig: null });
    await velgMappe(SAKER, [fil(SAKER, "a.docx"), fil(SAKER, "under/b.txt")]);
    expect(await screen.findByText("Har du en kopi av mappen?")).toBeTruthy();
    expect(screen.getByText(/\(inntil 3 kB\)/)).toBeTruthy();
    expect(kallTil("pickFolder")).toEqual([["Velg mappe å rense"]]);
    expect(kallTil("sikkerhetskopi_plass")).toEqual([{ root: SAKER, filer: ["a.docx", "under/b.txt"] }]);
    await godkjennKopi("Saker");
    expect(await screen.findByRole("heading", { name: "Saker" })).toBeTruthy();
    expect(screen.getByText(SAKER)).toBeTruthy();
    expect(screen.getByText("2 av 2 valgt")).toBeTruthy();
    fireEvent.mouseDown(screen.getByRole("checkbox", { name: "under/b.txt" }));
    expect(screen.getByText("1 av 2 valgt")).toBeTruthy();
    fireEvent.click(knapp("Tilbake"));
    expect(knapp("Velg mappe…")).toBeTruthy();
  });

  it("«Bytt mappe» opens the folder dialog again and shows the new folder", async () => {
    render(<GammelApp />);
    await velgMappe(SAKER, [fil(SAKER, "a.txt")]);
    await godkjennKopi("Saker");
    await screen.findByRole("heading", { name: "Saker" });
    vertstand.valgtMappe = "/data/Arkiv";
    vertstand.mapper["/data/Arkiv"] = [fil("/data/Arkiv", "c.txt")];
    fireEvent.click(knapp("Bytt mappe"));
    await godkjennKopi("Arkiv");
    expect(await screen.findByRole("heading", { name: "Arkiv" })).toBeTruthy();
    expect(kallTil("pickFolder")).toHaveLength(2);
  });

  it.each([
    ["an empty folder", () => (vertstand.mapper[SAKER] = []), "Fant ingen dokumenter vi kan lese i den mappen."],
    ["a listing that fails", () => (vertstand.svar.list_documents = () => Promise.reject(new Error("Ingen tilgang."))), "Ingen tilgang."],
  ])("%s stops at the start with its error", async (_navn, gjør, melding) => {
    render(<GammelApp />);
    vertstand.valgtMappe = SAKER;
    gjør();
    fireEvent.click(knapp("Velg mappe…"));
    expect((await screen.findByRole("alert")).textContent).toBe(melding);
    expect(screen.queryByText("Har du en kopi av mappen?")).toBeNull();
    expect(kallTil("sikkerhetskopi_plass")).toHaveLength(0);
  });

  it("«Åpner…» while the folder is listed; a failed space question still offers the backup, without a size", async () => {
    let svar!: (v: unknown) => void;
    vertstand.svar.list_documents = () => new Promise((r) => (svar = r));
    vertstand.svar.sikkerhetskopi_plass = () => Promise.reject(new Error("nede"));
    render(<GammelApp />);
    vertstand.valgtMappe = SAKER;
    fireEvent.click(knapp("Velg mappe…"));
    expect((await screen.findByRole("button", { name: "Åpner…" })).hasAttribute("disabled")).toBe(true);
    expect(knapp("Velg dokument…").disabled).toBe(true);
    svar([fil(SAKER, "a.txt")]);
    expect(await screen.findByText("Har du en kopi av mappen?")).toBeTruthy();
    expect(screen.queryByText(/\(inntil/)).toBeNull();
    fireEvent.click(knapp("Avbryt"));
    expect((await screen.findByRole("button", { name: "Velg mappe…" })).hasAttribute("disabled")).toBe(false);
    expect(screen.queryByRole("heading", { name: "Saker" })).toBeNull();
  });

  it("a document is offered the backup of its parent folder by its name", async () => {
    vertstand.valgtFil = `${SAKER}/brev.docx`;
    render(<GammelApp />);
    fireEvent.click(knapp("Velg dokument…"));
    expect(await screen.findByText("Har du en kopi av dokumentet?")).toBeTruthy();
    expect(kallTil("sikkerhetskopi_plass")).toEqual([{ root: SAKER, filer: ["brev.docx"] }]);
    expect(screen.getByText("Før Vuzuv åpner «brev.docx»")).toBeTruthy();
  });
});
