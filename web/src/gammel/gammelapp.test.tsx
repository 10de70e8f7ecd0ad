// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../vert/ipc", async () => (await import("../skall/testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("../skall/testvert")).vertModul);
// A scan whose file list is lost on the way fails as an empty one does, after stopping the engines.
const skannfeil = vi.hoisted(() => ({ tomListe: false }));
vi.mock("./skann", async (orig) => {
  const ekte = await orig<typeof import("./skann")>();
  return {
    ...ekte,
    skannGammel: (kilde: Parameters<typeof ekte.skannGammel>[0], ...resten: unknown[]) =>
      (ekte.skannGammel as (...a: unknown[]) => unknown)(skannfeil.tomListe ? { ...kilde, filer: [] } : kilde, ...resten),
  };
});

const { nullstillVertstand, vertstand, kallTil } = await import("../skall/testvert");
const { godtaVilkarene, vilkarGodtatt } = await import("../innstillinger/vilkar");
const { GammelApp, GODTA_VENT_MS } = await import("./GammelApp");
const { DAG_MS } = await import("../pseudonymer/sikkerhetskopier");
const { pseudonymnokler } = await import("../pseudonymer/nokler");
const { tilBase64 } = await import("../grunn/tekstkoding");
const { typeForToken } = await import("../koder/koder");
const { lagreMerking } = await import("../retting/handlinger");
const { brukNodeKrypto } = await import("../skall/testkrypto");
type Funntypeid = import("../detect/funn").Funntypeid;

brukNodeKrypto();

function fil(mappe: string, navn: string, size = 10) {
  return { path: `${mappe}/${navn}`, name: navn.split("/").pop()!, ext: navn.split(".").pop()!, size, relative: navn };
}

const SAKER = "/data/Saker";

beforeEach(() => {
  localStorage.clear();
  nullstillVertstand();
  vertstand.svar = {};
  skannfeil.tomListe = false;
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

/** One document, «brev.txt», chosen with this text, its backup offer answered, its review open. */
async function apneDokument(tekst: string) {
  vertstand.valgtFil = `${SAKER}/brev.txt`;
  vertstand.filer[`${SAKER}/brev.txt`] = tekst;
  render(<GammelApp />);
  fireEvent.click(knapp("Velg dokument…"));
  await godkjennKopi("brev.txt");
  await screen.findByRole("region", { name: "Gjennomgang" });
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

describe("the scan from the older screen", () => {
  beforeEach(() => {
    godtaVilkarene();
    vertstand.svar.sikkerhetskopi_plass = () => ({ bytes: 100, ledig: null });
    vertstand.svar.quor_status = () => ({ available: true, label: "Quor", detalj: "Klar." });
    vertstand.svar.quor_start = () => ({ available: true, label: "Quor", detalj: "Klar." });
    vertstand.svar.quor_finn = () => [];
  });

  const navn = () => vertstand.kall.map((k) => k.navn);

  async function tilForbered(filer: Record<string, string>) {
    for (const [relative, tekst] of Object.entries(filer)) vertstand.filer[`${SAKER}/${relative}`] = tekst;
    render(<GammelApp />);
    await velgMappe(SAKER, Object.keys(filer).map((r) => fil(SAKER, r)));
    await godkjennKopi("Saker");
    await screen.findByRole("heading", { name: "Saker" });
  }

  it("a folder: the backup first, then every file read, the engines stopped, and the review", async () => {
    await tilForbered({ "a.txt": "Ring Kari Nordmann på 912 34 567 i morgen.", "b.txt": "Ingenting å se her, bare vanlig tekst." });
    fireEvent.click(knapp("Rens 2 filer"));
    const gjennomgang = await screen.findByRole("region", { name: "Gjennomgang" });
    expect(gjennomgang.querySelector(".gj-bunn-linje")!.textContent).toMatch(/^2 filer · [1-9]\d* av [1-9]\d* byttes ut/);
    expect(kallTil("sikkerhetskopi_lag")).toEqual([{ root: SAKER, filer: ["a.txt", "b.txt"] }]);
    const k = navn();
    expect(k.indexOf("sikkerhetskopi_lag")).toBeLessThan(k.indexOf("read_file_b64"));
    expect(kallTil("quor_finn").map((a) => a.text)).toEqual([vertstand.filer[`${SAKER}/a.txt`], vertstand.filer[`${SAKER}/b.txt`]]);
    expect(k.indexOf("quor_stop")).toBeGreaterThan(k.lastIndexOf("quor_finn"));
    expect(kallTil("engine_stop")).toHaveLength(1);
    // A folder is written right after its scan.
    expect(knapp("Oppdater kopiene")).toBeTruthy();
  });

  it("a document: the backup of its parent by name, the one file scanned as a document, the review before any write", async () => {
    await apneDokument("Hei Kari, ring meg på 912 34 567.");
    expect(kallTil("sikkerhetskopi_lag")).toEqual([{ root: SAKER, filer: ["brev.txt"] }]);
    expect(kallTil("read_file_b64")).toEqual([{ path: `${SAKER}/brev.txt` }]);
    expect(kallTil("list_documents")).toHaveLength(0);
    expect(knapp("Lag rensede kopier nå")).toBeTruthy();
  });

  it.each([
    ["a folder", async () => {
      await tilForbered({ "a.txt": "Tekst." });
      vertstand.kopiFeil = "Disken er full.";
      fireEvent.click(knapp("Rens 1 fil"));
    }],
    ["a document", async () => {
      vertstand.valgtFil = `${SAKER}/brev.txt`;
      vertstand.kopiFeil = "Disken er full.";
      render(<GammelApp />);
      fireEvent.click(knapp("Velg dokument…"));
      await godkjennKopi("brev.txt");
    }],
  ])("a failed backup of %s scans nothing", async (_navn, gjør) => {
    await gjør();
    expect((await screen.findByRole("alert")).textContent).toBe("Sikkerhetskopien ble ikke laget, så skanningen er ikke startet: Disken er full.");
    expect(kallTil("read_file_b64")).toHaveLength(0);
    expect(kallTil("quor_start")).toHaveLength(0);
  });

  it("a failed scan stops both engines, shows its error and returns to the start", async () => {
    await tilForbered({ "a.txt": "Tekst." });
    skannfeil.tomListe = true;
    fireEvent.click(knapp("Rens 1 fil"));
    expect((await screen.findByRole("alert")).textContent).toBe("Fant ingen dokumenter vi kan lese.");
    expect(knapp("Velg mappe…")).toBeTruthy();
    expect(kallTil("quor_stop")).toHaveLength(1);
    expect(kallTil("engine_stop")).toHaveLength(1);
  });

  it("shows the scan with the status light while it reads; «Tilbake» afterwards stops the engines again", async () => {
    await tilForbered({ "a.txt": "Ring Kari Nordmann på 912 34 567 i morgen.", "b.txt": "Mer tekst her." });
    let slipp!: () => void;
    vertstand.svar.quor_finn = () => new Promise((r) => (slipp = () => r([])));
    fireEvent.click(knapp("Rens 2 filer"));
    expect((await screen.findByRole("heading", { name: "Går gjennom mappen" }))).toBeTruthy();
    expect(screen.getByRole("status").textContent).toBe("Regler");
    act(() => vertstand.lyttere.get("engine")!({ phase: "starter", detail: "Starter lokal modell …", progress: 0.1, available: false, model: null }));
    expect(screen.getByRole("status").textContent).toBe("Starter lokal modell …");
    expect(await screen.findByText("Nå: a.txt — sjekker mot norske regler")).toBeTruthy();
    vertstand.svar.quor_finn = () => [];
    slipp();
    await screen.findByRole("region", { name: "Gjennomgang" });
    expect(screen.queryByRole("status")).toBeNull();
    fireEvent.click(knapp("Tilbake"));
    expect(knapp("Velg mappe…")).toBeTruthy();
    await waitFor(() => expect(kallTil("engine_stop")).toHaveLength(2));
    expect(kallTil("quor_stop")).toHaveLength(2);
  });
});

describe("the older screen from the scan to the done screen", () => {
  beforeEach(() => {
    godtaVilkarene();
    vertstand.svar.sikkerhetskopi_plass = () => ({ bytes: 100, ledig: null });
    vertstand.svar.quor_status = () => ({ available: false, label: null, detalj: "" });
  });

  const A = "Kari Nordmann møtte Ola Hansen. Ola Hansen ringte Kari Nordmann. Etterpå kom Ola Hansen hjem.";
  const B = "Referat: Ola Hansen var ikke til stede.";
  const KOPIER = "/data/Saker-klar";
  const skrivekall = () => vertstand.kall.filter((k) => /^(lag_eksportmappe|write_file_b64|write_text_file)$/.test(k.navn));
  const renset = () => document.querySelector('.gj-tekst[data-visning="sladdet"]')!.textContent;

  /** The folder chosen with these texts, and «Rens …» pressed. */
  async function startRens(filer: Record<string, string>) {
    for (const [relative, tekst] of Object.entries(filer)) vertstand.filer[`${SAKER}/${relative}`] = tekst;
    render(<GammelApp />);
    await velgMappe(SAKER, Object.entries(filer).map(([relative, tekst]) => fil(SAKER, relative, Buffer.byteLength(tekst))));
    await godkjennKopi("Saker");
    await screen.findByRole("heading", { name: "Saker" });
    const n = Object.keys(filer).length;
    fireEvent.click(knapp(`Rens ${n} ${n === 1 ? "fil" : "filer"}`));
  }

  async function rensMappen() {
    await startRens({ "a.txt": A, "b.txt": B });
    await screen.findByRole("region", { name: "Gjennomgang" });
    await screen.findByRole("button", { name: "Oppdater kopiene" });
  }

  it("a folder's first write shows «Skriver kopier» with its progress, then the review", async () => {
    let slipp!: () => void;
    vertstand.svar.write_text_file = () => new Promise<null>((r) => (slipp = () => r(null)));
    await startRens({ "a.txt": A });
    expect(await screen.findByRole("heading", { name: "Skriver kopier" })).toBeTruthy();
    await waitFor(() => expect(slipp).toBeTypeOf("function"));
    expect(screen.getByRole("status").textContent).toBe("Kontrollerer a.txt");
    delete vertstand.svar.write_text_file;
    await act(async () => slipp());
    expect(await screen.findByRole("button", { name: "Oppdater kopiene" })).toBeTruthy();
  });

  it("a failed write shows its error in the review and leaves it as it was", async () => {
    vertstand.svar.lag_eksportmappe = () => Promise.reject(new Error("Mappen finnes allerede."));
    await startRens({ "a.txt": A });
    await screen.findByRole("region", { name: "Gjennomgang" });
    expect((await screen.findByRole("alert")).textContent).toContain("Mappen finnes allerede.");
    // Nothing was written: the button still makes the first copies and «Ferdig» waits for them.
    expect(knapp("Lag rensede kopier nå").disabled).toBe(false);
    expect(knapp("Ferdig").disabled).toBe(true);
    delete vertstand.svar.lag_eksportmappe;
    fireEvent.click(knapp("Lag rensede kopier nå"));
    await screen.findByRole("button", { name: "Oppdater kopiene" });
    expect(screen.queryByRole("alert")).toBeNull();
    expect(vertstand.skrevet.get(`${KOPIER}/a.txt`)).toMatch(/^\[PERSON_1\] møtte/u);
  });

  it("a folder: written after the scan with the codes the review shows; «Rett» stored without the model, the copies rewritten, the done screen", async () => {
    await rensMappen();
    const kopi = () => vertstand.skrevet.get(`${KOPIER}/a.txt`);
    expect(kopi()).toBe("[PERSON_1] møtte [PERSON_2]. [PERSON_2] ringte [PERSON_1]. Etterpå kom [PERSON_2] hjem.");
    expect(vertstand.skrevet.get(`${KOPIER}/b.txt`)).toBe("Referat: [PERSON_2] var ikke til stede.");
    expect(vertstand.skrevet.get(`${KOPIER}/rapport.txt`)).toMatch(/^Vuzuv — eksportrapport\n/u);
    await waitFor(() => expect(renset()).toBe(kopi()));

    fireEvent.change(screen.getByPlaceholderText("Tredje Person 2 er By"), { target: { value: "Tredje Person 2 er By" } });
    fireEvent.click(knapp("Rett"));
    await waitFor(() => expect(document.querySelector(".gj-bunn-linje")!.textContent).toMatch(/ · 1 rettelse$/u));
    expect(kallTil("engine_generate")).toHaveLength(0);
    // Stored, not yet written: the view shows the correction before the copy does.
    expect(renset()).toBe("[PERSON_1] møtte [PERSON_2]. [PERSON_2] ringte [PERSON_1]. Etterpå kom [BY] hjem.");
    expect(kopi()).toMatch(/kom \[PERSON_2\] hjem/u);

    const før = skrivekall().length;
    const filknapp = (navn: string) => within(screen.getByRole("navigation", { name: "Filer" })).getByRole("button", { name: new RegExp(`^${navn}`) });
    fireEvent.click(filknapp("b.txt"));
    fireEvent.click(knapp("Oppdater kopiene"));
    expect(await screen.findByRole("button", { name: "Skriver…" })).toBeTruthy();
    await screen.findByRole("button", { name: "Oppdater kopiene" });
    expect(skrivekall().length).toBeGreaterThan(før);
    expect(kopi()).toBe("[PERSON_1] møtte [PERSON_2]. [PERSON_2] ringte [PERSON_1]. Etterpå kom [BY] hjem.");
    expect(vertstand.skrevet.get(`${KOPIER}/b.txt`)).toBe("Referat: [PERSON_2] var ikke til stede.");
    // The review stayed on screen while writing: the chosen file is still chosen, its view its copy.
    expect(filknapp("b.txt").getAttribute("aria-pressed")).toBe("true");
    expect(renset()).toBe(vertstand.skrevet.get(`${KOPIER}/b.txt`));
    fireEvent.click(filknapp("a.txt"));
    expect(renset()).toBe(kopi());

    fireEvent.click(knapp("Ferdig"));
    const ferdig = await screen.findByRole("region", { name: "Ferdig" });
    expect(within(ferdig).getByText("2 filer.")).toBeTruthy();
    expect(within(ferdig).getByText("Originalene er urørt.")).toBeTruthy();
    expect(ferdig.textContent).toContain("Behold originalene. De rensede kopiene mangler opplysninger med vilje.");
    expect(within(ferdig).getByText(KOPIER)).toBeTruthy();
    fireEvent.click(knapp("Åpne mappe"));
    expect(kallTil("open_export_dir")).toEqual([{ path: KOPIER }]);

    fireEvent.click(knapp("Rett"));
    expect(await screen.findByRole("region", { name: "Gjennomgang" })).toBeTruthy();
    expect(document.querySelector(".gj-bunn-linje")!.textContent).toMatch(/ · 1 rettelse$/u);
    fireEvent.click(knapp("Ferdig"));
    const stopp = kallTil("engine_stop").length;
    fireEvent.click(await screen.findByRole("button", { name: "Ny mappe" }));
    expect(knapp("Velg mappe…")).toBeTruthy();
    await waitFor(() => expect(kallTil("engine_stop").length).toBe(stopp + 1));
  });

  it("a document is not written before the review; its button writes it, then «Ferdig» opens", async () => {
    await apneDokument("Hei Kari Nordmann, ring meg.");
    expect(skrivekall()).toEqual([]);
    expect(knapp("Ferdig").disabled).toBe(true);
    fireEvent.click(knapp("Lag rensede kopier nå"));
    await screen.findByRole("button", { name: "Oppdater kopiene" });
    expect(vertstand.skrevet.get(`${KOPIER}/brev.txt`)).toBe("Hei [PERSON_1], ring meg.");
    fireEvent.click(knapp("Ferdig"));
    expect(within(await screen.findByRole("region", { name: "Ferdig" })).getByText("1 fil.")).toBeTruthy();
  });

  it("pseudonyms: the copy has the code the review shows, and the done screen names the key and the words not yet written down", async () => {
    const nokkel = await pseudonymnokler(tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 3 + 7) & 0xff)));
    // The host's key commands, played by a key in memory.
    vertstand.svar.kodenokkel_id = () => nokkel.id;
    vertstand.svar.kodenokkel_koder = (a) =>
      nokkel.koder((a.sporsmal as { type: Funntypeid; entityKey: string; lengde: number | null }[]).map((q) => ({ ...q, lengde: q.lengde ?? undefined })));
    vertstand.svar.kodenokkel_krypter = (a) =>
      nokkel.krypter((a.sporsmal as { token: string; kode: string; tekst: string }[]).map((q) => ({ type: typeForToken(q.token)!, kode: q.kode, tekst: q.tekst })));
    vertstand.svar.nokkel_status = () => ({ rolle: "eier", virksomhet: null, eksport: true, venter: false, pakke: null, samarbeid: [] });
    lagreMerking("pseudonymer");
    await apneDokument("Hei Kari Nordmann, ring meg.");
    fireEvent.click(knapp("Lag rensede kopier nå"));
    await screen.findByRole("button", { name: "Oppdater kopiene" });
    fireEvent.click(knapp("Vis sladdet"));
    const kode = await waitFor(() => within(document.querySelector(".gj-tekst")!).getByText(/^\[PERSON_/u).textContent!);
    expect(vertstand.skrevet.get(`${KOPIER}/brev.txt`)!.startsWith(`Hei ${kode}, ring meg.`)).toBe(true);
    fireEvent.click(knapp("Ferdig"));
    const ferdig = await screen.findByRole("region", { name: "Ferdig" });
    expect(ferdig.textContent).toContain(
      `Pseudonymer med nøkkel ${nokkel.id}. Kodene kan gjøres om i Vuzuv. Nøkkelen finnes bare på denne maskinen ennå — skriv ned de 24 ordene.`,
    );
    fireEvent.click(within(ferdig).getByRole("button", { name: "Pseudonymer…" }));
    expect(await screen.findByRole("dialog")).toBeTruthy();
  });

  it("«Tilbake» during a write stops the engines; the write's answer comes to no screen", async () => {
    await rensMappen();
    let slipp!: () => void;
    vertstand.svar.write_text_file = () => new Promise<null>((r) => (slipp = () => r(null)));
    fireEvent.click(knapp("Oppdater kopiene"));
    await screen.findByRole("button", { name: "Skriver…" });
    const stopp = kallTil("engine_stop").length;
    fireEvent.click(knapp("Tilbake"));
    expect(knapp("Velg mappe…")).toBeTruthy();
    await waitFor(() => expect(kallTil("engine_stop").length).toBe(stopp + 1));
    await waitFor(() => expect(slipp).toBeTypeOf("function"));
    delete vertstand.svar.write_text_file;
    await act(async () => slipp());
    await act(async () => new Promise((r) => setTimeout(r, 0)));
    expect(knapp("Velg mappe…")).toBeTruthy();
    expect(screen.queryByRole("region", { name: "Gjennomgang" })).toBeNull();
    expect(screen.queryByRole("region", { name: "Ferdig" })).toBeNull();
  });
});
