// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

const kall = vi.hoisted(() => ({
  slett: vi.fn(async (_id: string): Promise<unknown> => []),
  gjenopprett: vi.fn(async (_id: string): Promise<unknown> => "/hjem/Prosjekt (gjenopprettet)"),
  åpne: vi.fn(async (_sti: string): Promise<unknown> => null),
}));
vi.mock("../vert/vert", () => ({
  vert: {
    sikkerhetskopiSlett: (id: string) => kall.slett(id),
    sikkerhetskopiGjenopprett: (id: string) => kall.gjenopprett(id),
    openFolder: (sti: string) => kall.åpne(sti),
  },
}));

const { HarDuKopi, Sikkerhetskopier } = await import("./Sikkerhetskopier");
const { DAG_MS } = await import("../pseudonymer/sikkerhetskopier");

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

const nå = Date.now();
const kopier = [
  { id: "2", navn: "Prosjekt", kilde: "/a/Desktop/Prosjekt", laget: nå - DAG_MS, filer: 1, bytes: 1536, kryptert: true },
  { id: "1", navn: "Prosjekt", kilde: "/b/Arkiv/Prosjekt", laget: nå - 31 * DAG_MS, filer: 3, bytes: 10, kryptert: true },
];

describe("HarDuKopi", () => {
  it("Godkjenn waits for the own-copy box and passes the backup choice", () => {
    const godkjenn = vi.fn();
    render(<HarDuKopi navn="Saker" type="mappe" plass={{ bytes: 2048, ledig: null }} onAvbryt={() => {}} onGodkjenn={godkjenn} />);
    expect(screen.getByText("Har du en kopi av mappen?")).toBeTruthy();
    expect(screen.getByText(/\(inntil 2 kB\)/)).toBeTruthy();
    const knapp = screen.getByRole("button", { name: "Godkjenn" }) as HTMLButtonElement;
    expect(knapp.disabled).toBe(true);
    fireEvent.click(screen.getByLabelText(/Jeg har en egen kopi av «Saker»/));
    expect(knapp.disabled).toBe(false);
    fireEvent.click(knapp);
    expect(godkjenn).toHaveBeenLastCalledWith(true);
    fireEvent.click(screen.getByLabelText(/Lag også en sikkerhetskopi/));
    fireEvent.click(knapp);
    expect(godkjenn).toHaveBeenLastCalledWith(false);
  });

  it("without room the backup box is off and disabled, with the sizes", () => {
    const godkjenn = vi.fn();
    const avbryt = vi.fn();
    render(<HarDuKopi navn="brev.docx" type="dokument" plass={{ bytes: 1024, ledig: 2048 }} onAvbryt={avbryt} onGodkjenn={godkjenn} />);
    expect(screen.getByText("Har du en kopi av dokumentet?")).toBeTruthy();
    expect(screen.getByText("Ikke nok plass på disken: kopien trenger 1 kB, og det er 2 kB ledig.")).toBeTruthy();
    const boks = screen.getByLabelText(/Lag også en sikkerhetskopi/) as HTMLInputElement;
    expect(boks.disabled && !boks.checked).toBe(true);
    fireEvent.click(screen.getByLabelText(/Jeg har en egen kopi/));
    fireEvent.click(screen.getByRole("button", { name: "Godkjenn" }));
    expect(godkjenn).toHaveBeenLastCalledWith(false);
    fireEvent.mouseDown(document.querySelector(".slor")!);
    expect(avbryt).toHaveBeenCalledOnce();
  });
});

describe("Sikkerhetskopier", () => {
  it("lists with the distinguishing folder, the count, the total and the old mark", () => {
    render(<Sikkerhetskopier kopier={kopier} onEndret={() => {}} onLukk={() => {}} />);
    expect(screen.getByText("2 kopier · 1,5 kB")).toBeTruthy();
    expect(screen.getByText("Prosjekt · Skrivebord")).toBeTruthy();
    expect(screen.getByText("Prosjekt · Arkiv")).toBeTruthy();
    expect(screen.getByText(/3 filer · 10 B · eldre enn 30 dager/)).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Lukk" }));
  });

  it("deletes only on the second click and hands on the new list", async () => {
    const endret = vi.fn();
    kall.slett.mockResolvedValueOnce([kopier[1]]);
    render(<Sikkerhetskopier kopier={kopier} onEndret={endret} onLukk={() => {}} />);
    fireEvent.click(screen.getAllByRole("button", { name: "Slett" })[0]);
    expect(kall.slett).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Slett for godt" }));
    await waitFor(() => expect(endret).toHaveBeenCalledWith([kopier[1]]));
    expect(kall.slett).toHaveBeenCalledWith("2");
  });

  it("restores, says where and opens the folder; a failure shows the host's text", async () => {
    render(<Sikkerhetskopier kopier={kopier} onEndret={() => {}} onLukk={() => {}} />);
    fireEvent.click(screen.getAllByRole("button", { name: "Gjenopprett" })[1]);
    await screen.findByText("Gjenopprettet til /hjem/Prosjekt (gjenopprettet)");
    expect(kall.gjenopprett).toHaveBeenCalledWith("1");
    expect(kall.åpne).toHaveBeenCalledWith("/hjem/Prosjekt (gjenopprettet)");
    kall.gjenopprett.mockRejectedValueOnce("Nøkkelen på denne maskinen åpner ikke denne sikkerhetskopien.");
    fireEvent.click(screen.getAllByRole("button", { name: "Gjenopprett" })[0]);
    await screen.findByText("Nøkkelen på denne maskinen åpner ikke denne sikkerhetskopien.");
  });

  it("Escape closes unless a restore runs; an empty list says so", async () => {
    const lukk = vi.fn();
    let slipp: (v: unknown) => void = () => {};
    kall.gjenopprett.mockReturnValueOnce(new Promise((r) => (slipp = r)));
    const { rerender } = render(<Sikkerhetskopier kopier={kopier} onEndret={() => {}} onLukk={lukk} />);
    fireEvent.click(screen.getAllByRole("button", { name: "Gjenopprett" })[0]);
    expect(screen.getByRole("button", { name: "Kopierer…" })).toBeTruthy();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(lukk).not.toHaveBeenCalled();
    slipp("/x");
    await screen.findByText("Gjenopprettet til /x");
    fireEvent.keyDown(window, { key: "Escape" });
    expect(lukk).toHaveBeenCalledOnce();
    rerender(<Sikkerhetskopier kopier={[]} onEndret={() => {}} onLukk={lukk} />);
    expect(screen.getByText("Ingen ennå")).toBeTruthy();
  });
});
