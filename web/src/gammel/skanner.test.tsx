// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Skanner, Statuslys, radstatus } from "./Skanner";
import { MOTOR_HVILE, type Skannerad } from "./skann";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the scan display", () => {
  it.each<[Skannerad, string]>([
    [{ relative: "a", steg: "venter" }, "I kø"],
    [{ relative: "a", steg: "leser" }, "Leser filen"],
    [{ relative: "a", steg: "regler" }, "Sjekker mot norske regler"],
    [{ relative: "a", steg: "sjekket", treff: 1 }, "1 treff · venter på grundig lesing"],
    [{ relative: "a", steg: "sjekket", treff: 3, merknad: "bildene i filen er ikke lest" }, "3 treff · bildene i filen er ikke lest · venter på grundig lesing"],
    [{ relative: "a", steg: "ferdig", treff: 0 }, "Ferdig · 0 treff"],
    [{ relative: "a", steg: "ferdig", treff: 2, merknad: "sidebildene er ikke lest" }, "Ferdig · 2 treff · sidebildene er ikke lest"],
    [{ relative: "a", steg: "hoppet", grunn: "Bilde · kunne ikke leses" }, "Bilde · kunne ikke leses"],
    [{ relative: "a", steg: "hoppet" }, "Hoppet over"],
    [{ relative: "a", steg: "feilet", grunn: "filen er tom" }, "Kunne ikke lese: filen er tom"],
    [{ relative: "a", steg: "feilet" }, "Kunne ikke lese"],
  ])("row %j reads «%s»", (rad, tekst) => expect(radstatus(rad)).toBe(tekst));

  it("shows the figures, the file being read and its rows; the clock ticks every second", () => {
    vi.useFakeTimers();
    const nå = Date.now();
    const rader: Skannerad[] = [
      { relative: "a.txt", steg: "sjekket", treff: 2, ms: 4000 },
      { relative: "b.txt", steg: "feilet", grunn: "filen er tom", ms: 2000 },
      { relative: "under/c.docx", steg: "regler" },
      { relative: "d.txt", steg: "venter" },
    ];
    const { container, rerender } = render(<Skanner som="mappe" rader={rader} startet={nå - 65_000} />);
    expect(screen.getByRole("heading").textContent).toBe("Går gjennom mappen");
    expect(screen.getByText("Hver fil sjekkes mot norske regler, og setningene leses for det som er privat.")).toBeTruthy();
    const tall = () => [...container.querySelectorAll(".skanner-tall > div")].map((d) => `${d.querySelector("dd")!.textContent} ${d.querySelector("dt")!.textContent}`);
    // Two files done of four: the mean of 3 s times the two left.
    expect(tall()).toEqual(["2 / 4 filer sjekket", "2 treff så langt", "1 min 5 s brukt", "ca. 6 s igjen av steg 1"]);
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("2");
    expect(screen.getByText("Nå: under/c.docx — sjekker mot norske regler")).toBeTruthy();
    expect([...container.querySelectorAll(".skanner-status")].map((s) => s.textContent)).toEqual([
      "2 treff · venter på grundig lesing",
      "Kunne ikke lese: filen er tom",
      "Sjekker mot norske regler",
      "I kø",
    ]);
    act(() => void vi.advanceTimersByTime(1000));
    expect(tall()[2]).toBe("1 min 6 s brukt");

    rerender(<Skanner som="dokument" rader={[{ relative: "brev.docx", steg: "leser" }]} startet={Date.now()} />);
    expect(screen.getByRole("heading").textContent).toBe("Leser dokumentet");
    expect(tall()).toEqual(["0 / 1 filer sjekket", "0 treff så langt", "0 s brukt", "Regner ut … igjen av steg 1"]);
    expect(screen.getByText("Nå: brev.docx — leser filen")).toBeTruthy();
  });

  it.each([
    ["the rules alone", MOTOR_HVILE, "Regler", false],
    ["the model up", { ...MOTOR_HVILE, phase: "klar", detail: "Lokal modell er oppe.", available: true }, "Modell", false],
    ["the engine starting", { ...MOTOR_HVILE, phase: "starter", detail: "Starter lokal modell …" }, "Starter lokal modell …", false],
    ["the engine failing", { ...MOTOR_HVILE, phase: "feil", detail: "Motoren mangler." }, "Regler", true],
  ])("the status light with %s", (_navn, motor, tekst, rod) => {
    render(<Statuslys motor={motor} />);
    const lys = screen.getByRole("status");
    expect(lys.textContent).toBe(tekst);
    expect(lys.classList.contains("statuslys-feil")).toBe(rod);
  });
});
