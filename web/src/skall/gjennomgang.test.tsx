// @vitest-environment jsdom
import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";

// A stand-in host (./testvert) that serves a folder of text files and records the window commands.
vi.mock("../vert/ipc", async () => (await import("./testvert")).ipcModul);
vi.mock("../kjoring/prosjektlager", () => ({
  GLEM_ETTER_DAGER: 30,
  alleProsjekter: async () => [],
  glemGamleProsjekter: async () => [],
  prosjektlager: { glem: async () => undefined },
}));
vi.mock("../vert/vert", async () => (await import("./testvert")).vertModul);

const { kallTil, nullstillVertstand, vertstand: stand } = await import("./testvert");
const { _nullstillInnstillinger, lagret } = await import("../innstillinger/lagret");
const { godtaVilkarene } = await import("../innstillinger/vilkar");
const { _nullstillSkjulesAlltid } = await import("../kjoring/skjulesalltid");
const { Skall } = await import("./Skall");
const { Gjennomgang } = await import("./Gjennomgang");
const { brukRetningslinjer } = await import("../retningslinjer/retningslinjer");

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  _nullstillSkjulesAlltid();
  nullstillVertstand();
  stand.systemSvar.mockResolvedValue(true);
  stand.svar = {
    ror_mappe: () => "/ror",
    kodenokkel_nummerbok: () => ({ id: "ABCD-EFGH", nokkel: Buffer.alloc(64, 7).toString("base64") }),
    nummerbok_les: () => "{}",
  };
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
    await waitFor(() => expect(document.querySelector(".mv-toast")?.textContent).toMatch(/^Skanningen fant/), { timeout: tidsgrense(20_000) });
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

  it("under a policy without projects the review says who keeps it from being remembered", async () => {
    stand.filer["/m/a.txt"] = "Kari Nordmann ringte.";
    brukRetningslinjer({ versjon: 1, virksomhet: "Etaten", prosjekter: false });
    try {
      await åpneMappe("/m");
      await userEvent.click(screen.getByRole("button", { name: /^Skann/ }));
      await waitFor(() => expect(document.querySelector(".mv-lagring")?.getAttribute("title")).toBe("Satt av Etaten: Vuzuv husker ikke mappene."), {
        timeout: tidsgrense(20_000),
      });
    } finally {
      brukRetningslinjer(null);
    }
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
