// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Kopiutfall } from "./skriv";

vi.mock("../vert/ipc", async () => (await import("../skall/testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("../skall/testvert")).vertModul);

const { kallTil, nullstillVertstand } = await import("../skall/testvert");
const { Ferdig } = await import("./Ferdig");

afterEach(cleanup);

const SKREVET: Kopiutfall = {
  mappe: "/srv/saker-klar", skrevne: ["id0", "id1"], skrevet: 2, ikkeSkrevet: [], urørt: null, ikkeIKopimappen: [], rapportNavn: "rapport.txt",
  rapportHoldt: false, sjekkSelv: [], kildeAdvarsel: null, bildeleser: null, pseudonymer: null,
};
const BILDELESER = "Bildeleseren i Linux svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens mappen på nytt.";
const URØRT = "Ingenting ble byttet ut: ingenting ble funnet. Kopien har de samme opplysningene som originalen. Se over den selv.";
const SJU = Array.from({ length: 7 }, (_, i) => `f${i}.txt — ikke skrevet: Person står igjen (i teksten)`);

function vis(u: Partial<Kopiutfall>, ordNotert = true) {
  const kall = { onApneMappe: vi.fn(), onRett: vi.fn(), onNyMappe: vi.fn(), onAvslutt: vi.fn(), onPseudonymer: vi.fn() };
  const { container } = render(<Ferdig utfall={{ ...SKREVET, ...u }} ordNotert={ordNotert} {...kall} />);
  return { tekst: (container.textContent ?? "").replace(/\s+/g, " "), kall };
}

const punkter = (navn: string) => screen.queryByRole("list", { name: navn })?.querySelectorAll("li") ?? [];

describe("the done step", () => {
  // Each row: what was written, the texts that must show, the texts that must not.
  it.each<[string, Partial<Kopiutfall>, string[], string[]]>([
    ["written and replaced", {}, ["Ferdig", "2 filer.", "Originalene er urørt.", "Behold originalene. De rensede kopiene mangler opplysninger med vilje.", "/srv/saker-klar"],
      ["Kopien er ikke renset.", "Rapporten er holdt tilbake.", "ikke skrevet.", "ikke i kopimappen.", "Pseudonymer med nøkkel", "Avslutt Vuzuv"]],
    ["one file", { skrevet: 1, skrevne: ["id0"] }, ["1 fil."], ["1 filer."]],
    ["nothing written", { skrevet: 0, skrevne: [] }, ["Ingen kopi ble skrevet."], ["Behold originalene."]],
    ["the source changed", { kildeAdvarsel: "ADVARSEL: originalmappen er ikke som før — 1 endret, 0 borte." }, ["ADVARSEL: originalmappen er ikke som før — 1 endret, 0 borte."], ["Originalene er urørt."]],
    ["nothing replaced", { urørt: URØRT }, [`Kopien er ikke renset. ${URØRT} Detaljene står i rapport.txt.`], ["Behold originalene."]],
    ["nothing replaced, report held back", { urørt: URØRT, rapportHoldt: true }, [`Kopien er ikke renset. ${URØRT}`], [`${URØRT} Detaljene står`]],
    ["image reader failed", { bildeleser: { melding: BILDELESER, i: "rapporten" } }, [`${BILDELESER} Detaljene står i rapport.txt. Avslutt Vuzuv`], []],
    ["image reader failed, report held back", { bildeleser: { melding: BILDELESER, i: "listen" }, rapportHoldt: true }, [`${BILDELESER} Filene står under.`], []],
    ["report held back", { rapportHoldt: true, sjekkSelv: ["bilde.png — 2 felt, 1 ansikt(er) — ADVARSEL: 1 ansikt(er) lar seg fortsatt kjenne igjen"] },
      ["Rapporten er holdt tilbake. En linje i den inneholdt fortsatt en opplysning som skulle vært borte, så rapport.txt har bare tallene.", "Se over disse kopiene selv:"], []],
    ["report held back, nothing to look over", { rapportHoldt: true }, ["Rapporten er holdt tilbake."], ["Se over disse kopiene selv:"]],
    ["one not written", { ikkeSkrevet: SJU.slice(0, 1) },
      ["1 fil ble ikke skrevet. Vuzuv leste kopien før den ble lagret og fant at noe sto igjen. Da lagres den ikke. Detaljene står i rapport.txt."], []],
    ["missing from the copy folder", { ikkeIKopimappen: ["a.doc — filtypen leses ikke", "b.odt — filtypen leses ikke"] },
      ["2 filer ligger ikke i kopimappen. De kunne ikke leses eller skrives, eller er av en type Vuzuv ikke leser. Grunnen står i rapport.txt."], []],
    ["missing, report held back", { ikkeIKopimappen: ["a.doc — filtypen leses ikke"], rapportHoldt: true },
      ["1 fil ligger ikke i kopimappen.", "Rapporten er holdt tilbake, så alle står her med grunnen."], ["Grunnen står i"]],
    ["pseudonyms, words not noted", { pseudonymer: { nokkelId: "a1b2c3d4", verdier: 3, skrivemåter: 4 } },
      ["Pseudonymer med nøkkel a1b2c3d4. Kodene kan gjøres om i Vuzuv. Nøkkelen finnes bare på denne maskinen ennå — skriv ned de 24 ordene. Pseudonymer…"], []],
  ])("%s", (_navn, u, med, uten) => {
    const { tekst } = vis(u, !("pseudonymer" in u));
    for (const t of med) expect(tekst).toContain(t);
    for (const t of uten) expect(tekst).not.toContain(t);
  });

  it("with the words noted, the pseudonym block leaves the reminder out", () => {
    const { tekst } = vis({ pseudonymer: { nokkelId: "a1b2c3d4", verdier: 3, skrivemåter: 4 } }, true);
    expect(tekst).toContain("Pseudonymer med nøkkel a1b2c3d4. Kodene kan gjøres om i Vuzuv.");
    expect(tekst).not.toContain("skriv ned de 24 ordene");
  });

  it("lists the first six not written and counts the rest; a held-back report lists them all", () => {
    vis({ ikkeSkrevet: SJU });
    const noen = [...punkter("Ikke skrevet")].map((l) => l.textContent);
    expect(noen).toEqual([...SJU.slice(0, 6), "… og 1 til"]);
    cleanup();
    const { tekst } = vis({ ikkeSkrevet: SJU, rapportHoldt: true });
    expect([...punkter("Ikke skrevet")].map((l) => l.textContent)).toEqual(SJU);
    expect(tekst).toContain("7 filer ble ikke skrevet.");
    expect(tekst).toContain("Rapporten er holdt tilbake, så alle står her.");
  });

  it("«Åpne mappe» asks the host to open the copy folder when the screen gives no handler", () => {
    nullstillVertstand();
    render(<Ferdig utfall={SKREVET} ordNotert onRett={vi.fn()} onNyMappe={vi.fn()} onAvslutt={vi.fn()} onPseudonymer={vi.fn()} />);
    fireEvent.click(screen.getByRole("button", { name: "Åpne mappe" }));
    expect(kallTil("open_export_dir")).toEqual([{ path: "/srv/saker-klar" }]);
  });

  it("its buttons and links call the screen", () => {
    const { kall } = vis({ bildeleser: { melding: BILDELESER, i: "rapporten" }, pseudonymer: { nokkelId: "a1", verdier: 1, skrivemåter: 1 } });
    for (const [navn, f] of [
      ["Åpne mappe", kall.onApneMappe], ["Rett", kall.onRett], ["Ny mappe", kall.onNyMappe], ["Avslutt Vuzuv", kall.onAvslutt], ["Pseudonymer…", kall.onPseudonymer],
    ] as const) {
      fireEvent.click(screen.getByRole("button", { name: navn }));
      expect(f, navn).toHaveBeenCalledTimes(1);
    }
  });
});
