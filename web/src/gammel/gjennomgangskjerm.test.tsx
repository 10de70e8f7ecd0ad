// @vitest-environment jsdom
// The review clicked as a person does, over the real host client: the host's
// answers (the language-model server among them) come from a scripted shell.
import { cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Funn, Funntypeid } from "../detect/funn";
import { alleTyper } from "../detect/grupper";
import type { Retting } from "../documents/merkelapper";
import { funn as lagFunn, funnI } from "../koder/testfunn";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import { brukKommandoer } from "../kjoring/kopitesthjelp";

const sladdet = vi.hoisted(() => ({ kall: [] as unknown[] }));
vi.mock("../documents/bildesladd", async (original) => ({
  ...(await original<typeof import("../documents/bildesladd")>()),
  // The web view's canvas is not in jsdom: the redaction is seen by what it is asked to draw.
  sladdBilde: async (v: unknown) => {
    sladdet.kall.push(v);
    return { bytes: new Uint8Array([0xff, 0xd8, 0xff]), bredde: 1, høyde: 1, utsnitt: [] };
  },
}));

const { Gjennomgang } = await import("./Gjennomgang");
const { merkelappkoder } = await import("../retting/rett");
type Props = Parameters<typeof Gjennomgang>[0];

interface Kall {
  k: string;
  a: Record<string, unknown>;
}

/** The shell: every command recorded; the engine's commands answer as the test says. */
function skall(svar: Record<string, (a: Record<string, unknown>) => unknown> = {}) {
  const kall: Kall[] = [];
  const tomt = () => null;
  brukKommandoer({ engine_start: tomt, engine_stop: tomt, engine_generate: tomt, ...svar }, (k, a) => kall.push({ k, a }));
  return { kall, av: (k: string) => kall.filter((c) => c.k === k) };
}

const RAPPORT = "Kari Nordmann møtte Per Olsen. Per Olsen ringte Kari Nordmann. Per Olsen skrev til post@eksempel.no.";
const NOTAT = "";

function filpost(id: string, relative: string, text: string, mer: Partial<Filpost> = {}): Filpost {
  const ext = relative.split(".").pop()!;
  return { id, path: `/data/Saker/${relative}`, name: relative, ext, relative, size: text.length, text, ...mer } as Filpost;
}

function skanning(filer: Filpost[], som: "mappe" | "dokument" = "mappe", mer: Partial<Skanneresultat> = {}): Skanneresultat {
  return {
    kilde: "/data/Saker", som, typer: alleTyper(), mottaker: "", filer, funn: [], rader: [], stier: [], bildeanalyser: {}, skannede: {},
    tiffsider: {}, medieanalyser: {}, medieFeil: {}, lesefeil: {}, bildeleserFeil: [], ocrSprak: [], ruteminne: {}, rorTreff: null,
    leser: { lest: 0, privat: 0, medModell: 0 }, setningsmodell: false, ...mer,
  };
}

const FILER = [filpost("doc-0", "rapport.txt", RAPPORT, { size: 2048 }), filpost("doc-1", "tom.txt", NOTAT)];
const FUNN: Funn[] = [
  ...funnI(RAPPORT, [
    ["person", "Kari Nordmann"], ["person", "Per Olsen"], ["person", "Per Olsen"], ["person", "Kari Nordmann"], ["person", "Per Olsen"],
    ["email", "post@eksempel.no"],
  ], "doc-0"),
  lagFunn("person", "Kari Nordmann", { fileId: "__stier__" }),
];

type Endring = Parameters<Props["onEndre"]>[0];

/** The screen above: it keeps what the review changes. */
function Skjerm(p: Partial<Props> & { skann?: Skanneresultat; endringer?: Endring[] }) {
  const [funn, setFunn] = useState<Funn[]>(p.funn ?? FUNN);
  const [typer, setTyper] = useState<Set<Funntypeid>>(p.typer ?? alleTyper());
  const [rettinger, setRettinger] = useState<Retting[]>(p.rettinger ?? []);
  return (
    <Gjennomgang
      skann={p.skann ?? skanning(FILER)}
      funn={funn}
      typer={typer}
      rettinger={rettinger}
      onEndre={(e) => {
        p.endringer?.push(e);
        if (e.funn) setFunn(e.funn);
        if (e.typer) setTyper(e.typer);
        if (e.rettinger) setRettinger(e.rettinger);
      }}
      merking={p.merking ?? "merkelapper"}
      pikselerAnsikter={p.pikselerAnsikter ?? true}
      utfall={p.utfall ?? null}
      feil={p.feil}
      skriver={p.skriver ?? false}
      onSkriv={p.onSkriv ?? (() => undefined)}
      onTilbake={p.onTilbake ?? (() => undefined)}
      onFerdig={p.onFerdig ?? (() => undefined)}
      lagKoder={p.lagKoder}
    />
  );
}

const knapp = (navn: string | RegExp) => screen.getByRole("button", { name: navn }) as HTMLButtonElement;
const bunnlinje = () => document.querySelector(".gj-bunn-linje")!.textContent;
const rader = (liste: string) => within(screen.getByRole("list", { name: liste })).queryAllByRole("button").map((b) => b.textContent);
const INGEN_GRUPPER = "Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.";

beforeEach(() => {
  sladdet.kall = [];
});
afterEach(() => {
  cleanup();
  delete (globalThis as Record<string, unknown>).webkit;
});

describe("the files and the document", () => {
  it("lists a folder's files with their hits and sizes, the first open in the cleaned view", async () => {
    skall();
    const bruker = userEvent.setup();
    render(<Skjerm />);
    expect(within(screen.getByRole("navigation", { name: "Filer" })).getAllByRole("button").map((b) => b.textContent)).toEqual([
      "rapport.txt6 treff · 2 kB",
      "tom.txt0 treff · 0 B",
    ]);
    await screen.findAllByText("[PERSON_2]");
    const tekst = () => document.querySelector(".gj-tekst")!.textContent;
    expect(tekst()).toBe("[PERSON_1] møtte [PERSON_2]. [PERSON_2] ringte [PERSON_1]. [PERSON_2] skrev til [E-POST_1].");
    await bruker.click(knapp("Vis original"));
    expect(tekst()).toBe(RAPPORT);
    expect(knapp("Vis sladdet")).toBeTruthy();
    await bruker.click(knapp(/^tom\.txt/));
    expect(screen.getByText("— tom fil —")).toBeTruthy();
  });

  it("opens a document in the original view and selects a finding by its mark", async () => {
    skall();
    const bruker = userEvent.setup();
    render(<Skjerm skann={skanning([FILER[0]], "dokument")} />);
    expect(screen.queryByRole("navigation", { name: "Filer" })).toBeNull();
    expect(knapp("Vis sladdet")).toBeTruthy();
    const merker = [...document.querySelectorAll("mark.gj-merke")];
    expect(merker.map((m) => m.textContent)).toEqual(["Kari Nordmann", "Per Olsen", "Per Olsen", "Kari Nordmann", "Per Olsen", "post@eksempel.no"]);
    await bruker.click(merker[5]);
    expect(merker[5].classList.contains("valgt")).toBe(true);
    const valgt = within(screen.getByRole("list", { name: "Treff" })).getByRole("button", { pressed: true });
    expect(valgt.textContent).toContain("post@eksempel.no");
    // Selecting decides nothing.
    expect(valgt.textContent).toContain("Byttes");
  });
});

describe("deciding", () => {
  it("a click on a row toggles it between «Byttes» and «Beholdes», and a kept value replaced elsewhere reads «Byttes likevel»", async () => {
    skall();
    const bruker = userEvent.setup();
    render(<Skjerm />);
    await screen.findAllByText("[PERSON_2]");
    expect(rader("Mappe- og filnavn")).toEqual(["PersonKari NordmannByttes"]);
    expect(screen.getByText("Mappe- og filnavn (1)")).toBeTruthy();
    const rad = () => within(screen.getByRole("list", { name: "Treff" })).getAllByRole("button");
    await bruker.click(rad()[2]);
    expect(rad()[2].textContent).toBe("PersonPer OlsenByttes likevel");
    expect(within(rad()[2]).getByText("Byttes likevel").getAttribute("title")).toBe(
      "Samme verdi skal byttes et annet sted i filen, eller den er en del av en verdi som byttes.",
    );
    await bruker.click(rad()[5]);
    expect(rad()[5].textContent).toBe("E-postpost@eksempel.noBeholdes");
    expect(bunnlinje()).toBe("2 filer · 5 av 7 byttes ut");
    await bruker.click(rad()[5]);
    expect(rad()[5].textContent).toBe("E-postpost@eksempel.noByttes");
  });

  it("a group switched off keeps its findings, in the names too; all off leaves nothing to write", async () => {
    skall();
    const bruker = userEvent.setup();
    render(<Skjerm />);
    await screen.findAllByText("[PERSON_2]");
    await bruker.click(screen.getByRole("switch", { name: /^Navn/ }));
    expect(screen.getByRole("switch", { name: /^Navn/ }).getAttribute("aria-checked")).toBe("false");
    expect(rader("Mappe- og filnavn")).toEqual(["PersonKari NordmannBeholdes"]);
    expect(bunnlinje()).toBe("2 filer · 1 av 7 byttes ut");
    expect(document.querySelector(".gj-tekst")!.textContent).toBe(
      "Kari Nordmann møtte Per Olsen. Per Olsen ringte Kari Nordmann. Per Olsen skrev til [E-POST_1].",
    );
    expect(screen.queryByText(INGEN_GRUPPER)).toBeNull();
    for (const b of screen.getAllByRole("switch")) if (b.getAttribute("aria-checked") === "true") await bruker.click(b);
    expect(screen.getByText(INGEN_GRUPPER)).toBeTruthy();
    expect(knapp("Lag rensede kopier nå").disabled).toBe(true);
    await bruker.click(screen.getByRole("switch", { name: /^Telefon og e-post/ }));
    expect(screen.queryByText(INGEN_GRUPPER)).toBeNull();
    expect(knapp("Lag rensede kopier nå").disabled).toBe(false);
    expect(bunnlinje()).toBe("2 filer · 1 av 7 byttes ut");
  });

  it("shows each counted label with its count and one that stands only uncounted as «bare alle»", async () => {
    skall();
    const tekst = `${RAPPORT}\nLise Berg`;
    const fil = filpost("doc-0", "notat.docx", tekst, { blocks: [{ start: 0, end: RAPPORT.length }, { start: RAPPORT.length + 1, end: tekst.length, utenTelling: true }] });
    render(<Skjerm skann={skanning([fil])} funn={[...FUNN, ...funnI(tekst, [["person", "Lise Berg"]], "doc-0")]} />);
    const brikker = within(await screen.findByRole("list", { name: "Merkelapper" })).getAllByRole("listitem");
    expect(brikker.map((b) => b.textContent)).toEqual(["[PERSON_1]×2", "[PERSON_2]×3", "[E-POST_1]×1", "[PERSON_3]bare alle"]);
    expect(brikker[3].getAttribute("title")).toBe(
      "Står bare i forfatter, alt-tekst, lenke eller et innebygd dokument. Det byttes under ett, så skriv det uten nummer.",
    );
  });
});

describe("the footer and its buttons", () => {
  it.each<[string, Partial<Props>, string[], [string, boolean][]]>([
    ["before the first write", {}, [], [["Tilbake", false], ["Ferdig", true], ["Lag rensede kopier nå", false]]],
    ["while writing", { skriver: true }, [], [["Tilbake", false], ["Ferdig", true], ["Skriver…", true]]],
    ["after a write that wrote no copy", { utfall: { skrevne: 0, rapport: "rapport.txt", holdtTilbake: false } },
      ["Ingen kopi ble skrevet. Grunnen står i rapport.txt."], [["Ferdig", false], ["Oppdater kopiene", false]]],
    ["after a write that failed, with the image reader's message held back by the error",
      { utfall: { skrevne: 2, rapport: "rapport.txt", holdtTilbake: false }, feil: "Kopimappen kunne ikke lages." },
      ["Kopimappen kunne ikke lages."], [["Oppdater kopiene", false]]],
    ["after a write where nothing was replaced, with the image reader's message",
      { utfall: { skrevne: 2, rapport: "rapport.txt", holdtTilbake: false, ingentingByttet: "Ingenting ble byttet ut." } },
      ["Kopien er skrevet, men ingenting i den ble byttet ut.", "Bildeleseren i Linux svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens mappen på nytt."],
      [["Oppdater kopiene", false]]],
  ])("%s", async (navn, ekstra, meldinger, knapper) => {
    skall();
    const feilet = navn.includes("image reader");
    render(<Skjerm {...ekstra} skann={skanning(FILER, "mappe", feilet ? { bildeleserFeil: ["bilde.png"] } : {})} />);
    await screen.findAllByText("[PERSON_2]");
    expect([...document.querySelectorAll(".gj-bunn-melding")].map((p) => p.textContent)).toEqual(meldinger);
    for (const [tekst, av] of knapper) expect([tekst, knapp(tekst).disabled]).toEqual([tekst, av]);
  });

  it("shows codes that cannot be made as the screen's error, with nothing to correct", async () => {
    skall();
    const lagKoder = async () => {
      throw new Error("Pseudonymnøkkelen er låst.");
    };
    render(<Skjerm merking="pseudonymer" lagKoder={lagKoder} />);
    expect((await screen.findByRole("alert")).textContent).toBe("Pseudonymnøkkelen er låst.");
    expect(knapp("Rett").disabled).toBe(true);
  });

  it("counts the corrections and tells pseudonyms after the files", async () => {
    skall();
    // The key's codes are the pure tests'; the screen above may hand in its own codes.
    render(
      <Skjerm merking="pseudonymer" lagKoder={merkelappkoder(FILER)} rettinger={[{ fileId: "doc-0", token: "[PERSON_2]", nr: 0, til: "[BY]" }]} />,
    );
    await screen.findAllByText("[BY]");
    expect(bunnlinje()).toBe("2 filer · 7 av 7 byttes ut · 1 rettelse · pseudonymer");
    expect(screen.getByText("1 rettelse — oppdater kopiene")).toBeTruthy();
  });
});

describe("«Rett»", () => {
  it("stores «Tredje Person 2 er By» without the model and shows it in the cleaned view", async () => {
    const s = skall();
    const bruker = userEvent.setup();
    const endringer: Endring[] = [];
    render(<Skjerm endringer={endringer} />);
    await screen.findAllByText("[PERSON_2]");
    const felt = screen.getByPlaceholderText("Tredje Person 2 er By");
    await bruker.type(felt, "Tredje Person 2 er By");
    await bruker.click(knapp("Rett"));
    expect(await screen.findByRole("status")).toHaveProperty(
      "textContent", "Lest av programmet: 3. [PERSON_2] → [BY] i rapport.txt — trykk «Oppdater kopiene».",
    );
    expect(endringer).toEqual([{ rettinger: [{ fileId: "doc-0", token: "[PERSON_2]", nr: 3, til: "[BY]" }] }]);
    expect(s.kall).toEqual([]);
    expect(document.querySelector(".gj-tekst")!.textContent).toBe(
      "[PERSON_1] møtte [PERSON_2]. [PERSON_2] ringte [PERSON_1]. [BY] skrev til [E-POST_1].",
    );
    expect(screen.getByText("1 rettelse — oppdater kopiene")).toBeTruthy();
    expect(bunnlinje()).toBe("2 filer · 7 av 7 byttes ut · 1 rettelse");
  });

  it.each([
    ["with «Tilbake»", "tilbake"],
    ["by the screen closing the review", "lukket"],
  ] as const)("stops the server when the user leaves %s while the model is asked, and drops its answer", async (_navn, hvordan) => {
    let svar: (v: string) => void = () => undefined;
    const s = skall({ engine_generate: () => new Promise<string>((r) => (svar = r)) });
    const bruker = userEvent.setup();
    const endringer: Endring[] = [];
    const tilbake = vi.fn();
    const { unmount } = render(<Skjerm endringer={endringer} onTilbake={tilbake} />);
    await screen.findAllByText("[PERSON_2]");
    await bruker.type(screen.getByPlaceholderText("Tredje Person 2 er By"), "Fjern adressen");
    await bruker.click(knapp("Rett"));
    await waitFor(() => expect(s.av("engine_generate")).toHaveLength(1));
    expect(screen.getByRole("status").textContent).toBe("Snakker med den lokale modellen…");
    expect(knapp("Jobber…").disabled).toBe(true);
    expect(knapp("Lag rensede kopier nå").disabled).toBe(true);
    // Its answer replaces the findings: no decision is made meanwhile.
    expect(screen.getByRole("switch", { name: /^Navn/ }).hasAttribute("disabled")).toBe(true);
    expect(within(screen.getByRole("list", { name: "Treff" })).getAllByRole("button").every((b) => b.hasAttribute("disabled"))).toBe(true);
    expect(s.av("engine_stop")).toHaveLength(0);
    if (hvordan === "tilbake") {
      await bruker.click(knapp("Tilbake"));
      expect(tilbake).toHaveBeenCalledTimes(1);
    } else unmount();
    await waitFor(() => expect(s.av("engine_stop").length).toBeGreaterThanOrEqual(1));
    // The model answers late: nothing more is asked, nothing is stored, and the server is stopped again in the flow's finally.
    svar('{"handlinger":[{"merke":"PERSON_2","nr":0,"til":"BY"}]}');
    await waitFor(() => expect(s.av("engine_stop")).toHaveLength(2));
    expect(s.av("engine_generate")).toHaveLength(1);
    expect(endringer).toEqual([]);
  });

  it("stores the model's corrections with one round and shows a failure outside the exchange as the screen's error", async () => {
    const s = skall({ engine_generate: () => '{"handlinger":[{"merke":"PERSON_1","nr":0,"til":"BY"},{"merke":"PERSON_2","nr":0,"til":"BY"}]}' });
    const bruker = userEvent.setup();
    const endringer: Endring[] = [];
    render(<Skjerm endringer={endringer} />);
    await screen.findAllByText("[PERSON_2]");
    await bruker.type(screen.getByPlaceholderText("Tredje Person 2 er By"), "Person 1 og Person 2 er By");
    await bruker.click(knapp("Rett"));
    await waitFor(() => expect(endringer).toHaveLength(1));
    expect(endringer[0].rettinger).toEqual([
      { fileId: "doc-0", token: "[PERSON_1]", nr: 0, til: "[BY]", runde: 1 },
      { fileId: "doc-0", token: "[PERSON_2]", nr: 0, til: "[BY]", runde: 1 },
    ]);
    expect(s.av("engine_generate").map((c) => c.a.form)).toEqual(["handling"]);
    expect(s.av("engine_stop")).toHaveLength(1);
    expect(knapp("Rett").disabled).toBe(false);
  });
});

describe("a single-page image", () => {
  // The object addresses the view makes, and those it lets go of.
  const adresser = new Map<string, Blob>();
  const frigjort: string[] = [];
  beforeEach(() => {
    adresser.clear();
    frigjort.length = 0;
    vi.spyOn(URL, "createObjectURL").mockImplementation((b) => {
      const url = `blob:prove/${adresser.size}`;
      adresser.set(url, b as Blob);
      return url;
    });
    vi.spyOn(URL, "revokeObjectURL").mockImplementation((url) => void frigjort.push(url));
  });
  afterEach(() => vi.restoreAllMocks());
  /** What an image shows: the type and bytes behind its address. */
  const bildet = async (img: HTMLImageElement) => {
    const blob = adresser.get(img.getAttribute("src")!);
    if (!blob) throw new Error(`ingen adresse: ${img.getAttribute("src")}`);
    return [blob.type, [...new Uint8Array(await blob.arrayBuffer())]];
  };
  const analyse = {
    stottet: true, sprak: "nor", ansikter: [{ x: 0.5, y: 0.5, bredde: 0.2, hoyde: 0.2 }],
    tekst: [{ tekst: "Per Olsen", boks: { x: 0.1, y: 0.1, bredde: 0.5, hoyde: 0.1 } }],
  };
  const bilde = filpost("doc-0", "skjema.jpg", "Per Olsen", { bildesider: [{ analyse, bredde: 10, høyde: 10, start: 0 }] as Filpost["bildesider"] });

  it.each([
    ["redacted as JPEG with its faces pixelated", true],
    ["redacted as JPEG with its faces left when told", false],
  ])("is drawn %s, and as it is in the original view", async (_navn, ansikter) => {
    const s = skall({ read_file_b64: () => Buffer.from([0xff, 0xd8, 0xff, 0xe0]).toString("base64") });
    const bruker = userEvent.setup();
    render(<Skjerm skann={skanning([bilde])} funn={funnI("Per Olsen", [["person", "Per Olsen"]], "doc-0")} pikselerAnsikter={ansikter} />);
    expect(screen.getByText("Tegner bildet …")).toBeTruthy();
    const img = (await screen.findByRole("img")) as HTMLImageElement;
    expect(await bildet(img)).toEqual(["image/jpeg", [0xff, 0xd8, 0xff]]);
    expect(sladdet.kall).toHaveLength(1);
    expect(sladdet.kall[0]).toMatchObject({ format: "image/jpeg", sladdAnsikter: ansikter, spans: [{ start: 0, end: 9, token: "[PERSON_1]" }] });
    await bruker.click(knapp("Vis original"));
    await waitFor(async () => expect(await bildet(screen.getByRole("img") as HTMLImageElement)).toEqual(["image/jpeg", [0xff, 0xd8, 0xff, 0xe0]]));
    expect(sladdet.kall).toHaveLength(1);
    // The redacted picture's address is let go of when the view changes.
    expect(frigjort).toEqual(["blob:prove/0"]);
    expect(s.av("read_file_b64").map((c) => c.a.path)).toEqual(["/data/Saker/skjema.jpg", "/data/Saker/skjema.jpg"]);
  });
});
