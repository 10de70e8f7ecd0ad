// @vitest-environment jsdom
import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// A stand-in host that serves a folder of text files and records the window commands.
const stand = vi.hoisted(() => ({
  filer: {} as Record<string, string>,
  kall: [] as { navn: string; args: Record<string, unknown> }[],
  lyttere: new Map<string, (v: unknown) => void>(),
  ventende: [] as string[],
  henger: new Set<string>(),
  kopiFeil: null as string | null,
}));

function svar(navn: string, args: Record<string, unknown>): unknown {
  stand.kall.push({ navn, args });
  switch (navn) {
    case "read_file_b64": {
      const sti = String(args.path);
      if (stand.henger.has(sti)) return new Promise(() => undefined);
      if (!(sti in stand.filer)) throw new Error("No such file or directory (os error 2)");
      return Buffer.from(stand.filer[sti]).toString("base64");
    }
    case "list_documents": {
      const rot = String(args.root);
      const navn = Object.keys(stand.filer).filter((s) => s.startsWith(`${rot}/`)).map((s) => s.slice(rot.length + 1));
      if (!navn.length) throw new Error("Ikke en mappe.");
      return navn.map((n) => ({ path: `${rot}/${n}`, name: n, ext: n.split(".").pop(), size: 10, relative: n }));
    }
    case "apne_ventende": {
      const v = stand.ventende;
      stand.ventende = [];
      return v;
    }
    case "sikkerhetskopi_lag":
      if (stand.kopiFeil) throw new Error(stand.kopiFeil);
      return { id: "1" };
    case "ror_mappe":
      return "/ror";
    case "list_ukjente":
    case "sikkerhetskopi_liste":
    case "prosjekt_liste":
      return [];
    case "kodenokkel_nummerbok":
      return { id: "ABCD-EFGH", nokkel: Buffer.alloc(64, 7).toString("base64") };
    case "nummerbok_les":
      return "{}";
    default:
      return null;
  }
}
const kall = async (navn: string, args: Record<string, unknown> = {}) => svar(navn, args);

vi.mock("../revisjon/ipc", () => ({
  iSkallet: () => true,
  invoke: async () => null,
  listen: async (navn: string, f: (v: unknown) => void) => {
    stand.lyttere.set(navn, f);
    return () => stand.lyttere.delete(navn);
  },
}));
vi.mock("../kjoring/prosjektlager", () => ({
  GLEM_ETTER_DAGER: 30,
  alleProsjekter: async () => [],
  glemGamleProsjekter: async () => [],
  prosjektlager: { glem: async () => undefined },
}));
vi.mock("../revisjon/vert", () => ({
  kallVert: kall,
  lesFil: async (path: string) => Buffer.from(String(await kall("read_file_b64", { path })), "base64"),
  vert: {
    readFileB64: (path: string) => kall("read_file_b64", { path }),
    listDocuments: (root: string) => kall("list_documents", { root }),
    listUkjente: (root: string) => kall("list_ukjente", { root }),
    sikkerhetskopiLag: (root: string, filer: string[]) => kall("sikkerhetskopi_lag", { root, filer }),
    sikkerhetskopiListe: () => kall("sikkerhetskopi_liste"),
    openFolder: (path: string) => kall("open_export_dir", { path }),
    spør: async () => true,
    pickFolder: async () => null,
    pickFile: async () => null,
    velgMappeEllerDokumenter: async () => [],
  },
}));

const { _nullstillInnstillinger, lagret } = await import("../innstillinger/lagret");
const { godtaVilkarene } = await import("../innstillinger/vilkar");
const { _nullstillSkjulesAlltid } = await import("../kjoring/skjulesalltid");
const { Skall } = await import("./Skall");
const { Gjennomgang } = await import("./Gjennomgang");

const kallTil = (navn: string) => stand.kall.filter((k) => k.navn === navn).map((k) => k.args);

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  _nullstillSkjulesAlltid();
  stand.filer = {};
  stand.kall = [];
  stand.lyttere.clear();
  stand.henger.clear();
  stand.kopiFeil = null;
  lagret.skriv("forste-skann", "1");
});
afterEach(() => cleanup());

async function åpneMappe(mappe: string) {
  godtaVilkarene();
  render(<Skall />);
  await waitFor(() => expect(stand.lyttere.has("apne-stier")).toBe(true));
  stand.ventende = [mappe];
  await act(async () => stand.lyttere.get("apne-stier")!(null));
  await screen.findByRole("dialog", { name: "Før skanningen" });
}

describe("review host", () => {
  it("«Skann» makes the backup first, then scans the folder into the review screen", async () => {
    for (let i = 1; i <= 5; i++) stand.filer[`/m/notat${i}.txt`] = `Notat ${i}: Kari Nordmann ringte om saken.`;
    await åpneMappe("/m");
    await userEvent.click(screen.getByRole("button", { name: /^Skann/ }));
    await waitFor(() => expect(document.querySelector(".mv-toast")?.textContent).toMatch(/^Skanningen fant/), { timeout: 20_000 });
    expect(kallTil("sikkerhetskopi_lag")).toEqual([{ root: "/m", filer: ["notat1.txt", "notat2.txt", "notat3.txt", "notat4.txt", "notat5.txt"] }]);
    const første = stand.kall.findIndex((k) => k.navn === "sikkerhetskopi_lag");
    expect(stand.kall.findIndex((k) => k.navn === "read_file_b64")).toBeGreaterThan(første);
    expect(document.querySelectorAll(".mv-fil")).toHaveLength(5);
    expect(document.querySelector(".mv-toast")?.textContent).toContain("i 5\u00a0filer.");
    expect(screen.queryByText(/er ikke tilgjengelig/)).toBeNull();
    expect(kallTil("lesing_pagar")).toEqual([{ paa: true }, { paa: false }]);
    expect(document.querySelector(".mv-lagring")?.getAttribute("title")).toBe("Vuzuv fikk ikke til å lagre denne mappen.");
    await waitFor(() => expect(document.querySelector(".doc .w.m.bytt")).not.toBeNull());
  });

  it("a failed backup stops the start and keeps the source closed", async () => {
    stand.filer["/m/a.txt"] = "Kari Nordmann";
    stand.kopiFeil = "Disken er full.";
    await åpneMappe("/m");
    await userEvent.click(screen.getByRole("button", { name: /^Skann/ }));
    expect(await screen.findByText("Sikkerhetskopien ble ikke laget, så skanningen er ikke startet: Disken er full.")).toBeTruthy();
    expect(document.querySelector(".mv")).toBeNull();
    expect(kallTil("read_file_b64")).toEqual([]);
  });

  it("closing the source while files are still read stops the reading and tells the host", async () => {
    stand.filer["/m/a.txt"] = "Kari Nordmann ringte.";
    stand.filer["/m/b.txt"] = "Ola Hansen svarte.";
    stand.henger.add("/m/b.txt");
    const valgt = {
      sti: "/m", tittel: "m", som: "mappe" as const,
      filer: ["a.txt", "b.txt"].map((n) => ({ path: `/m/${n}`, name: n, ext: "txt", size: 10, relative: n })),
    };
    const ulagret = { current: null as (() => boolean) | null };
    const vis = render(
      <Gjennomgang valgt={valgt} skann av={[]} ansikter live={false} ulagret={ulagret} tilbake={() => undefined} hjem={() => undefined} />,
    );
    await waitFor(() => expect(kallTil("read_file_b64").some((a) => a.path === "/m/b.txt")).toBe(true));
    expect(ulagret.current).not.toBeNull();
    vis.unmount();
    expect(kallTil("lesing_pagar")).toEqual([{ paa: true }, { paa: false }]);
    expect(kallTil("meny_prosjekt").at(-1)).toEqual({ aktiv: false });
    expect(kallTil("avslutning_ulagret").at(-1)).toEqual({ ulagret: false });
    expect(ulagret.current).toBeNull();
    expect(document.querySelector(".mv")).toBeNull();
  });
});
