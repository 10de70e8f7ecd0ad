// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The «Skjules alltid» store answers here: the screen's own changes are recorded.
const egne = vi.hoisted(() => ({ kall: [] as unknown[][] }));
vi.mock("../kjoring/skjulesalltid", async (original) => {
  const ekte = await original<typeof import("../kjoring/skjulesalltid")>();
  return {
    ...ekte,
    leggTilEgenMerking: async (...a: unknown[]) => (egne.kall.push(["legg til", ...a]), []),
    fjernEgenMerking: async (...a: unknown[]) => (egne.kall.push(["fjern", ...a]), []),
    settEgenMerking: async (...a: unknown[]) => (egne.kall.push(["sett", ...a]), []),
  };
});

const { finnFunn } = await import("../detect/finnfunn");
const { _nullstillInnstillinger, lagret } = await import("../innstillinger/lagret");
const { settLåsteTyper } = await import("../retningslinjer/gjennomgang");
const { settStatus } = await import("../retningslinjer/register");
const { Mappevisning } = await import("./mappevisning");
const { Ordkart } = await import("./ordkart");
const t = await import("./tekster");
const { tekstGjengiver } = await import("./visning/tekst");
const { xlsxGjengiver } = await import("./visning/xlsx");
const { hentTekst } = await import("../documents/tekstuttrekk");
const { lesFil, ord, skjerm, tast, toast } = await import("./testskjerm");

const NB = "\u00a0";

/** The persons a shared name's popover offers, as they read without their key. */
const kandidatrader = (pop: HTMLElement) =>
  [...pop.querySelectorAll(".pop-kandidater li")].map((li) => [...li.querySelector("button")!.childNodes].filter((n) => n.nodeName !== "KBD").map((n) => n.textContent).join("").trim());

const klikk = (el: Element, knapp = 0, ekstra: MouseEventInit = {}) => {
  el.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: knapp, ...ekstra }));
  el.dispatchEvent(new MouseEvent("mouseup", { bubbles: true, button: knapp, ...ekstra }));
};

beforeEach(() => {
  egne.kall = [];
  _nullstillInnstillinger();
  localStorage.clear();
});
afterEach(() => {
  settLåsteTyper([]);
  document.body.replaceChildren();
  document.body.className = "";
});

describe("the small rules", () => {
  it("counts places, faces and files with no-break spaces and the singular only for one", () => {
    expect(t.skanneSammendrag(1, 0, 1, 0, 0)).toBe(`Skanningen fant 1${NB}sted i 1${NB}fil.`);
    expect(t.skanneSammendrag(12, 2, 5, 3, 1)).toBe(`Skanningen fant 12${NB}steder og 2${NB}ansikter i 5${NB}filer. 3 uavklart. 1 kunne ikke leses.`);
    expect(t.allerede("Kari", false, 1, 1)).toBe("«Kari» skjules nå.");
    expect(t.allerede("Kari", false, 4, 4)).toBe(`«Kari» skjules nå overalt (4${NB}steder).`);
    expect(t.allerede("Kari", true, 1, 4)).toBe(`«Kari» er satt som uavklart på 1${NB}sted til.`);
    expect(t.skjultNå("Kari", 5, 0)).toBe(`«Kari» skjules på 5${NB}steder i mappen.`);
  });

  it.each([
    [{ s: "venter" }, null],
    [{ s: "lagrer" }, ["Lagrer …", "Vuzuv lagrer det du har gjort i denne mappen."]],
    [{ s: "lagret", tid: 0, selv: true }, ["Lagret", /^Lagret av deg kl\. \d\d:\d\d:\d\d$/]],
    [{ s: "lagret", tid: 0 }, ["Auto-lagret", /^Auto-lagret kl\. \d\d:\d\d:\d\d$/]],
    [{ s: "feil", tekst: "Disken er full." }, ["Ikke lagret", "Vuzuv fikk ikke lagret: Disken er full."]],
    [{ s: "av", tekst: "Lagres ikke her." }, ["Lagres ikke", "Lagres ikke her."]],
  ] as const)("save status %o", (st, vent) => {
    const e = t.lagreEtikett(st as never);
    if (vent === null) return expect(e).toBeNull();
    expect(e!.tekst).toBe(vent[0]);
    expect(e!.tittel).toMatch(vent[1]);
  });

  it("moves the read head over 10 words in 9 steps of 2", () => {
    expect(t.lesehodeSteg(10)).toEqual({ w: 2, steg: [0, 2, 4, 6, 8, 10, 12, 14, 16] });
    expect(t.lesehodeSteg(540).w).toBe(10);
  });

  it("zooms by the steps: 0.67 goes to 0.75, 3 stays, and the label is a whole per cent", () => {
    expect(t.nesteZoom(0.67, 1)).toBe(0.75);
    expect(t.nesteZoom(3, 1)).toBe(3);
    expect(t.nesteZoom(0.5, -1)).toBe(0.5);
    expect(t.nesteZoom(1.05, -1)).toBe(1);
    expect(t.klemZoom(7)).toBe(3);
    expect(t.zoomEtikett(1, 0.8333)).toBe(`83${NB}%`);
  });

  it("names the kinds of files", () => {
    expect([t.filart("CSV").etikett, t.filart("xlsx").etikett, t.filart("docx").merke, t.filart("md").etikett]).toEqual([
      "CSV-fil", "Excel-arbeidsbok", "W", "Tekstfil",
    ]);
  });
});


/** A live (animated) scan of the texts with the first file read. */
async function levendeSkann(tekster: string[]) {
  const rot = document.createElement("div");
  document.body.append(rot);
  const filer = await Promise.all(tekster.map((t, i) => lesFil(i, t)));
  const mv = new Mappevisning({
    rot, tittel: "saken", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: f.ext })), gjengivere: [tekstGjengiver],
    hentBytes: async () => new Uint8Array(), kilde: "/m", live: true,
  });
  mv.skanningStart();
  const funn = filer.map((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));
  mv.filLeses("doc-0");
  mv.filLest(filer[0], funn[0]);
  return { rot, mv, filer, funn };
}
describe("Mappevisning", () => {
  it("marking Kari in one of five files hides her in all five, counts them and adds her to own markings", async () => {
    const tekster = [1, 2, 3, 4, 5].map((n) => `Referat ${n}: møtet med Kari gikk fint.`);
    const { mv, rot } = await skjerm(tekster, { skann: false });
    expect(mv.ut.steder).toHaveLength(0);
    const v0 = mv.versjon;
    klikk(ord(rot, "Kari"));
    const kari = mv.ut.steder.filter((s) => s.tekst === "Kari");
    expect(kari.map((s) => s.fil)).toEqual(["doc-0", "doc-1", "doc-2", "doc-3", "doc-4"]);
    expect(kari.every((s) => s.st === "bytt")).toBe(true);
    expect(toast(rot)).toBe(`«Kari» skjules på 5${NB}steder i mappen.`);
    expect(rot.querySelector('.mv-toast [data-act="angre"]')?.textContent).toContain("Ctrl+Z");
    // In this folder only, until the user lets it hold everywhere.
    expect(egne.kall).toEqual([["legg til", "Kari", "person", "dokument", ["/m"]]]);
    expect(mv.versjon).toBeGreaterThan(v0);
    expect(ord(rot, "Kari").className).toContain("m bytt");
    expect(ord(rot, "Kari").dataset.tok).toMatch(/^\[Person \d+\]$/);

    // Marking it again: already hidden everywhere.
    mv.bekreftKandidat(mv.lagKandidat("doc-0", Number(ord(rot, "Kari").dataset.i), Number(ord(rot, "Kari").dataset.i), false)!, "alle");
    expect(toast(rot)).toBe("«Kari» skjules allerede (5 steder).");

    // One undo step takes the marking and its own-marking entry back.
    expect(mv.angrestakk).toBe(1);
    mv.angre();
    expect(mv.ut.steder).toHaveLength(0);
    expect(egne.kall.at(-1)).toEqual(["sett", "Kari", null]);
    mv.angre(-1);
    expect(mv.ut.steder).toHaveLength(5);
    expect(egne.kall.at(-1)?.[0]).toBe("sett");
    mv.lukk();
  });

  it("a click that becomes an own marking is one history entry, also once the list's finding replaces the hand-made one", async () => {
    const { mv, rot } = await skjerm(["Samtale med Kari i dag.", "Brev fra Ola i dag."], { skann: false });
    klikk(ord(rot, "Kari"));
    // The store answers with the list: its finding takes the hand-made one's place.
    const kari = { verdi: "Kari", type: "person" as const, fra: "dokument", lagt: "2026-01-02" };
    mv.brukEgne([kari]);
    mv.historikk.fullfør();
    expect(mv.historikk.endringer.map((e) => [e.tekst, e.ops.map((o) => o.k), e.sammendrag.handlinger])).toEqual([
      ["Merket «Kari»", ["e|kari"], ["Merket selv"]],
    ]);
    // Taking it out takes the marking out of the list; undo puts it back.
    mv.historikk.taUt(mv.historikk.endringer[0].id);
    expect(egne.kall.at(-1)).toEqual(["sett", "Kari", null]);
    expect(mv.historikk.endringer.at(-1)).toMatchObject({ art: "tatt ut", tekst: "Tok ut: Merket «Kari»" });
    mv.brukEgne([]);
    mv.angre();
    expect(egne.kall.at(-1)).toEqual(["sett", "Kari", expect.objectContaining({ verdi: "Kari", type: "person", fra: "dokument" })]);
    expect(mv.historikk.endringer.at(-1)).toMatchObject({ art: "angret", tekst: "Angret: Merket «Kari»" });
    mv.lukk();
  });

  it("a decision re-parses only the register rows it changes: the others stay the same elements", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte Ola Hansen, og Per Olsen svarte."]);
    rot.querySelector<HTMLElement>('[data-act="gruppe"][data-g="person"]')!.click();
    const rad = (v: string) => [...rot.querySelectorAll<HTMLElement>(".rg.type .rg-rad")].find((r) => r.querySelector(".rg-verdi")?.textContent === v)!;
    const [kari, ola] = [rad("Kari Nordmann"), rad("Ola Hansen")];
    expect(rad("Per Olsen").querySelector(".pille")?.textContent).toBe("Person 3");
    klikk(ord(rot, "Per"), 2);
    rot.querySelector<HTMLElement>('[data-h="la-sta-alle"]')!.click();
    expect(rad("Per Olsen").className).toBe("rg-rad kept");
    expect(rad("Per Olsen").querySelector(".pille")?.textContent).toBe("Får stå");
    expect([rad("Kari Nordmann"), rad("Ola Hansen")]).toEqual([kari, ola]);
    expect(rad("Kari Nordmann")).toBe(kari);
    mv.angre();
    expect(rad("Per Olsen").className).toBe("rg-rad");
    expect(rad("Ola Hansen")).toBe(ola);
    // Without a book the numbers follow the places: letting the first stay numbers the others anew.
    klikk(ord(rot, "Kari"), 2);
    rot.querySelector<HTMLElement>('[data-h="la-sta-alle"]')!.click();
    expect(rad("Ola Hansen").querySelector(".pille")?.textContent).toBe("Person 1");
    expect(ord(rot, "Ola").dataset.tok).toBe("[Person 1]");
    mv.lukk();
  });

  it("a value the model cannot find is rolled back whole: no step, no manual finding, no own marking", async () => {
    const { mv, rot } = await skjerm(["Møtet med Kari gikk fint."], { skann: false, av: ["person"] });
    klikk(ord(rot, "Kari"));
    expect(toast(rot)).toBe("Fant ikke «Kari» i teksten.");
    expect(mv.angrestakk).toBe(0);
    expect(mv.lager.funn.some((f) => f.source === "hånd")).toBe(false);
    expect(egne.kall).toEqual([]);
    expect(mv.harBestemt).toBe(false);
    mv.lukk();
  });

  it("a policy that locks persons: letting one stay shows the lock and the copy still hides it", async () => {
    settLåsteTyper(["person"]);
    const { mv, rot } = await skjerm(["Kari Nordmann ringte i går."], {
      låst: { grupper: ["navn"], typer: ["person"], tekst: "Satt av Testkommunen" },
    });
    const sted = mv.ut.steder.find((s) => s.tekst === "Kari Nordmann")!;
    expect(sted.st).toBe("bytt");
    klikk(ord(rot, "Kari"), 2);
    rot.querySelector<HTMLElement>('[data-h="la-sta-her"]')!.click();
    expect(toast(rot)).toBe("Satt av Testkommunen: person skjules alltid.");
    expect(mv.lager.steder[sted.nøkkel].st).toBe("behold");
    expect(mv.ut.steder.find((s) => s.nøkkel === sted.nøkkel)!.st).toBe("bytt");
    // The locked group's switch in «Valg»: the press lands on its wrapper and says who locked it, and nothing changes.
    rot.querySelector<HTMLElement>('[data-act="valg-gruppe"]')!.click();
    const bryter = rot.querySelector<HTMLButtonElement>('[data-g="navn"]')!;
    expect(bryter.disabled).toBe(true);
    bryter.closest<HTMLElement>(".låst-omslag")!.click();
    expect(toast(rot)).toBe("Satt av Testkommunen.");
    expect(mv.lager.av).toEqual([]);
    mv.lukk();
  });

  it("gjenopprett keeps the undo stack for an equal register and empties it for another", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte i går, og Ola Hansen svarte."]);
    const [kari, ola] = mv.ut.steder;
    klikk(ord(rot, "Kari"), 2);
    rot.querySelector<HTMLElement>('[data-h="la-sta-her"]')!.click();
    expect(mv.angrestakk).toBe(1);
    mv.gjenopprett({ lager: mv.lager, status: { sett: [], åpnet: ["doc-0"], doc: "doc-0" } }, "Fortsetter der du slapp.");
    expect(mv.angrestakk).toBe(1);
    expect(toast(rot)).toBe("Fortsetter der du slapp.");
    mv.gjenopprett({ lager: settStatus(mv.lager, ola.nøkkel, "behold") });
    expect(mv.angrestakk).toBe(0);
    expect(mv.ut.steder.find((s) => s.nøkkel === ola.nøkkel)!.st).toBe("behold");
    expect(mv.ut.steder.find((s) => s.nøkkel === kari.nøkkel)!.st).toBe("behold");
    mv.lukk();
  });

  it("a right-button drag followed by the browser's context menu opens one popover, and the place popover acts", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte i går."]);
    const w = ord(rot, "Nordmann");
    klikk(w, 2);
    const pop = rot.querySelector<HTMLElement>(".mv-pop")!;
    expect(pop.hidden).toBe(false);
    const første = pop.innerHTML;
    w.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
    expect(pop.innerHTML).toBe(første);
    expect(pop.querySelector(".pop-sum")?.textContent).toBe(`Her: skjules · funnet av skanningen · 1${NB}sted i mappen`);
    pop.querySelector<HTMLElement>('[data-h="fjern"]')!.click();
    expect(toast(rot)).toBe("Merkingen av «Kari Nordmann» er fjernet.");
    expect(mv.ut.steder).toHaveLength(0);
    mv.lukk();
  });

  it.each([
    ["a name two persons share lists both, each with its code", "Per Hansen og Lise Hansen kom. Senere sa Hansen at det var greit.", "Hansen", 2, ["Per Hansen", "Lise Hansen"]],
    ["a name one person has asks nothing of the kind", "Kari Nordmann kom. Senere sa Kari at det var greit.", "Kari", 1, []],
  ])("the place popover: %s", async (_navn, tekst, verdi, n, ventet) => {
    const { mv, rot } = await skjerm([tekst]);
    klikk(ord(rot, verdi, n), 2);
    const pop = rot.querySelector<HTMLElement>(".mv-pop")!;
    const rader = kandidatrader(pop);
    expect(rader.map((r) => r.replace(/ \[.*\]$/, ""))).toEqual(ventet);
    if (ventet.length) {
      expect(pop.querySelector(".pop-grunn")?.textContent).toBe(`Flere personer heter ${verdi}. Hvem av dem er dette?`);
      expect(new Set(rader.map((r) => /\[.*\]$/.exec(r)?.[0])).size).toBe(ventet.length);
    }
    mv.lukk();
  });

  it.each([
    ["a click on the person", (pop: HTMLElement) => pop.querySelectorAll<HTMLElement>(".pop-kandidater button")[1].click()],
    ["the person's number key", () => tast("2")],
  ])("choosing who a shared name is (%s) gives the place that person's code in this file, and undo takes it back", async (_navn, velg) => {
    const { mv, rot } = await skjerm(["Per Hansen og Lise Hansen kom. Senere sa Hansen at det var greit. Hansen gikk."]);
    klikk(ord(rot, "Hansen", 2), 2);
    const pop = rot.querySelector<HTMLElement>(".mv-pop")!;
    expect(kandidatrader(pop).map((r) => r.replace(/ \[.*\]$/, ""))).toEqual(["Per Hansen", "Lise Hansen"]);
    const familie = mv.ut.steder.filter((s) => s.tekst === "Hansen").map((s) => s.ent);
    expect(new Set(familie).size).toBe(1);
    velg(pop);
    const lise = mv.ut.steder.find((s) => s.tekst === "Lise Hansen")!;
    const [valgt, neste] = mv.ut.steder.filter((s) => s.tekst === "Hansen");
    expect([valgt.ent, valgt.st, mv.kodeFor(valgt)]).toEqual([lise.ent, "bytt", mv.kodeFor(lise)]);
    // The file's other lone «Hansen» is taken to be her too, and asks whether it is.
    expect([neste.ent, neste.st, neste.tvil]).toEqual([lise.ent, "sjekk", "Flere personer heter Hansen. Er dette Lise Hansen?"]);
    expect(toast(rot)).toBe("«Hansen» er Lise Hansen i fil1.txt.");
    expect(pop.hidden).toBe(true);
    mv.angre();
    expect(mv.ut.steder.filter((s) => s.tekst === "Hansen").map((s) => s.ent)).toEqual(familie);
    mv.lukk();
  });

  it("drag-selecting marks the range without widening", async () => {
    const { mv, rot } = await skjerm(["Avtalen gjelder Solbakken skole og Kari."], { skann: false });
    const a = ord(rot, "Solbakken");
    const b = ord(rot, "skole");
    a.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
    b.dispatchEvent(new MouseEvent("mouseover", { bubbles: true }));
    expect(a.className).toContain("sel");
    b.dispatchEvent(new MouseEvent("mouseup", { bubbles: true, button: 0 }));
    expect(mv.ut.steder.map((s) => s.tekst)).toEqual(["Solbakken skole"]);
    mv.lukk();
  });

  it("a word the renderer shows that is not in the extracted text cannot be marked", async () => {
    const medTopptekst = {
      kan: () => true,
      gjengi: async (_b: Uint8Array, f: { text: string }, d: Document) => {
        const rot = d.createElement("div");
        rot.append(Object.assign(d.createElement("p"), { textContent: "Utskrift" }), Object.assign(d.createElement("p"), { textContent: f.text }));
        return { art: "tekst" as const, rot, deler: [] };
      },
    };
    const { mv, rot } = await skjerm(["Møtet med Kari gikk fint."], { skann: false, gjengivere: [medTopptekst] });
    klikk(ord(rot, "Utskrift"));
    expect(toast(rot)).toBe("Dette ordet står ikke i teksten Vuzuv leser fra filen, og kan ikke skjules her.");
    expect(mv.angrestakk).toBe(0);
    mv.lukk();
  });

  it("keeps diagnostics in memory only and puts file names and values through the escaper", async () => {
    lagret.skriv("diag", "1");
    const navn = `<img src=x onerror="alert(1)">.txt`;
    const { mv, rot } = await skjerm(["Ring <b>Kari Nordmann</b> i morgen."], { navn: [navn] });
    klikk(ord(rot, "Kari"), 2);
    expect(rot.querySelector("img")).toBeNull();
    expect(rot.querySelector(".mv-fil-navn")?.textContent).toBe(navn);
    for (let i = 0; i < 70; i++) mv.melding(`melding ${i}`);
    expect(mv.diagnose).toHaveLength(60);
    for (const k of ["diag-logg", "diag-ut", "diag-prove", "diag-lag-ms", "diag-rester"]) expect(lagret.les(k)).toBeNull();
    mv.lukk();
    expect(rot.childElementCount).toBe(0);
  });

  it("adds the genitive s for Olsens of Olsen, not for Jens of Jens", async () => {
    const { mv } = await skjerm(["Saken: Olsen ringte. Olsens bil sto ute. Jens kom. Jens var sint."], { skann: false });
    const fil = mv.filer[0];
    const i = fil.text.indexOf("Olsen");
    mv.bekreftKandidat({ kind: "new", doc: "doc-0", a: 0, b: 0, s: i, e: i + 5, type: "person", verdi: "Olsen" }, "alle");
    const j = fil.text.indexOf("Jens");
    mv.bekreftKandidat({ kind: "new", doc: "doc-0", a: 0, b: 0, s: j, e: j + 4, type: "person", verdi: "Jens" }, "alle");
    const koder = mv.ut.steder.map((s) => [s.tekst, mv.kodeFor(s)]);
    expect(koder.find(([x]) => x === "Olsens")?.[1]).toMatch(/^\[Person \d\]s$/);
    expect(koder.filter(([x]) => x === "Jens").every(([, k]) => /\]$/.test(k))).toBe(true);
    mv.lukk();
  });

  it("Esc in an animated scan shows the file's marks at once and reads the rest in the background", async () => {
    const lang = Array.from({ length: 400 }, (_, i) => (i % 50 === 0 ? "Kari Nordmann" : `ord${i}`)).join(" ");
    const { rot, mv, filer, funn } = await levendeSkann([lang, "Ola Hansen ringte."]);
    await vi.waitFor(() => expect(rot.querySelector(".doc .lese")).not.toBeNull());
    const skjulte = () => [...rot.querySelectorAll(".doc .w")].filter((s) => s.textContent === "Kari" && !s.classList.contains("m")).length;
    expect(skjulte()).toBeGreaterThan(0);
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }));
    expect(rot.querySelector(".mv-pille")?.textContent).toMatch(/^Leser i bakgrunnen:/);
    mv.filLest(filer[1], funn[1]);
    await mv.skanningFerdig(filer, funn.flat());
    expect(skjulte()).toBe(0);
    expect(toast(rot)).toMatch(/^Skanningen fant \d+\u00a0steder i 2\u00a0filer\./);
    mv.lukk();
  });
});

describe("a file handed over as the player of the read files ends", () => {
  // A file shown ahead of its reading is played without waiting for a frame, so the player ends within
  // one run of the microtask queue; a scan with the next file ready hands it over within that run too.
  it("is played and the scan's end returns, at whichever turn of the queue it comes", async () => {
    const filer = await Promise.all(["Kari Nordmann ringte.", "Ola Hansen svarte."].map((x, i) => lesFil(i, x)));
    const funn = filer.map((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));
    for (let turer = 0; turer < 40; turer++) {
      const rot = document.createElement("div");
      document.body.append(rot);
      const mv = new Mappevisning({
        rot, tittel: "saken", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: f.ext })), gjengivere: [tekstGjengiver],
        hentBytes: async () => new Uint8Array(), kilde: "/m",
      });
      mv.skanningStart();
      mv.filLeses("doc-0");
      mv.filForhånd(filer[0]);
      await vi.waitFor(() => expect(rot.querySelector(".doc")).not.toBeNull());
      mv.filLest(filer[0], funn[0]);
      for (let i = 0; i < turer; i++) await Promise.resolve();
      mv.filLeses("doc-1");
      mv.filLest(filer[1], funn[1]);
      await vi.waitFor(() => expect([turer, mv.filer.map((f) => f.id)]).toEqual([turer, ["doc-0", "doc-1"]]));
      await mv.skanningFerdig(filer, funn.flat());
      expect(toast(rot)).toMatch(/^Skanningen fant \d+\u00a0steder i 2\u00a0filer\./);
      mv.lukk();
      rot.remove();
    }
  });
});

describe("a file opened from the list while the scan runs", () => {
  // A click without a press, as the keyboard or an assistive tool sends it; the scan's end must not take it back.
  it.each([
    ["while files are read", false],
    ["while the screen waits for the reader", true],
  ])("stays open after the scan: %s", async (_navn, venter) => {
    const { rot, mv, filer, funn } = await levendeSkann(["Kari Nordmann ringte.", "Ola Hansen svarte.", "Per Olsen skrev."]);
    if (venter) mv.venterPåFørste(true);
    rot.querySelector<HTMLElement>('.mv-fil[data-id="doc-1"]')!.click();
    if (venter) mv.venterPåFørste(false);
    mv.filLeses("doc-2");
    mv.filLest(filer[1], funn[1]);
    mv.filLest(filer[2], funn[2]);
    await mv.skanningFerdig(filer, funn.flat());
    expect(rot.querySelector(".mv-fil.on")?.getAttribute("data-id")).toBe("doc-1");
    mv.lukk();
  });
});

describe("a file shown whole is read", () => {
  it.each([
    ["the first file, open after the scan", "doc-0"],
    ["a file opened from the list", "doc-1"],
  ])("%s", async (_navn, id) => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte.", "Ola Hansen svarte.", "Per Olsen skrev."]);
    mv.settSteder(mv.ut.steder, "bytt", []);
    const rad = (i = id) => rot.querySelector<HTMLElement>(`.mv-fil[data-id="${i}"]`)!;
    await vi.waitFor(() => expect(rad("doc-0").querySelector(".mv-fil-usett")).toBeNull());
    if (id !== "doc-0") await mv.visDok(id);
    await vi.waitFor(() => expect(rad().querySelector(".mv-fil-usett")).toBeNull());
    await vi.waitFor(() => expect(mv.fremdrift.ferdig).toBe(id === "doc-0" ? 1 : 2));
    // The one never opened still says so.
    expect(rot.querySelector('.mv-fil[data-id="doc-2"] .mv-fil-usett')?.textContent).toBe("ikke åpnet");
    mv.lukk();
  });
});

describe("holding Space shows the copy", () => {
  const trykk = (ekstra: KeyboardEventInit = {}) =>
    window.dispatchEvent(new KeyboardEvent("keydown", { key: " ", bubbles: true, cancelable: true, ...ekstra }));
  it.each([
    ["the first press", [{}]],
    ["the key's repeats while held", [{}, { repeat: true }, { repeat: true }, { repeat: true }]],
  ])("%s neither scroll the document nor leave the copy", async (_navn, trykkene) => {
    const { mv } = await skjerm(["Kari Nordmann ringte om saken."]);
    for (const ekstra of trykkene) {
      expect(trykk(ekstra)).toBe(false);
      expect(document.body.classList.contains("copy")).toBe(true);
    }
    window.dispatchEvent(new KeyboardEvent("keyup", { key: " ", bubbles: true, cancelable: true }));
    expect(document.body.classList.contains("copy")).toBe(false);
    mv.lukk();
  });
});

describe("«Vis kopien» of a kind the writer makes anew", () => {
  const KOPI = new TextEncoder().encode("%PDF-kopien");
  it.each([
    ["a PDF: the writer's copy, drawn by the PDF's view", "brev.pdf", { bytes: KOPI, ext: "pdf" }, "kopien"],
    ["a copy the writer refuses: its reason", "brev.pdf", { grunn: "sidene er ikke lest" }, "Kopien blir ikke laget: sidene er ikke lest"],
    ["a text file: the original's words with their codes, no copy made", "notat.txt", null, null],
  ] as const)("%s", async (_navn, navn, svar, vises) => {
    const fikk: [string, Uint8Array][] = [];
    const gjengiver = {
      kan: () => true,
      gjengi: async (bytes: Uint8Array, fil: Parameters<typeof tekstGjengiver.gjengi>[1], d: Document) => {
        fikk.push([fil.id, bytes]);
        const v = await tekstGjengiver.gjengi(bytes, fil.id.endsWith("-kopi") ? { ...fil, text: new TextDecoder().decode(bytes).slice(5) } : fil, d);
        return v;
      },
    };
    const kopiutkast = vi.fn(async () => svar!);
    const { mv, rot } = await skjerm(["Kari Nordmann ringte om saken."], { navn: [navn], gjengivere: [gjengiver], kopiutkast });
    const original = rot.querySelector(".mv-rulle")!.firstElementChild;
    window.dispatchEvent(new KeyboardEvent("keydown", { key: " ", bubbles: true, cancelable: true }));
    if (vises === null) {
      await new Promise((r) => setTimeout(r, 20));
      expect(kopiutkast).not.toHaveBeenCalled();
      expect(rot.querySelector(".mv-rulle")!.firstElementChild).toBe(original);
    } else {
      await vi.waitFor(() => expect(rot.querySelector(".mv-rulle .mv-utkast")?.textContent).toContain(vises));
      expect((kopiutkast.mock.calls[0] as unknown as [{ filer: string[]; kodeform: string }])[0]).toMatchObject({ filer: ["doc-0"], kodeform: mv.modus });
      if ("bytes" in svar!) expect(fikk.filter(([id]) => id === "doc-0-kopi").map(([, b]) => b)).toEqual([KOPI]);
    }
    window.dispatchEvent(new KeyboardEvent("keyup", { key: " ", bubbles: true, cancelable: true }));
    expect(rot.querySelector(".mv-rulle")!.firstElementChild).toBe(original);
    // A second look with nothing changed draws the same copy again without making it anew.
    window.dispatchEvent(new KeyboardEvent("keydown", { key: " ", bubbles: true, cancelable: true }));
    if (vises !== null) await vi.waitFor(() => expect(rot.querySelector(".mv-rulle .mv-utkast")).not.toBeNull());
    expect(kopiutkast).toHaveBeenCalledTimes(vises === null ? 0 : 1);
    window.dispatchEvent(new KeyboardEvent("keyup", { key: " ", bubbles: true, cancelable: true }));
    mv.lukk();
  });
});

describe("the code list beside a copy in short codes", () => {
  const LISTE = "Kodeliste fra Vuzuv\n\nI teksten;Full kode\n[Person 1];[PERSON_ABC]\n";
  // A photo's copy showed an empty «Kodeliste fra Vuzuv» of the screen's own under the copy.
  it.each([
    ["a text with codes: the screen's list of them", "notat.txt", "Kari Nordmann ringte om saken.", null, "skjerm"],
    ["a text with nothing hidden: no list", "notat.txt", "Ingenting å skjule her.", null, null],
    ["a photo whose copy carries codes: the list the copy carries", "foto.jpg", "Kari Nordmann", { bytes: new Uint8Array([1]), ext: "jpg", kodeliste: LISTE }, "kopi"],
    ["a photo whose copy carries none: no list", "foto.jpg", "", { bytes: new Uint8Array([1]), ext: "jpg" }, null],
  ] as const)("%s", async (_navn, navn, tekst, svar, liste) => {
    const gjengiver = { kan: () => true, gjengi: tekstGjengiver.gjengi };
    const kopiutkast = vi.fn(async () => svar!);
    const { mv, rot } = await skjerm([tekst], { navn: [navn], gjengivere: [gjengiver], kopiutkast });
    mv.settKodeform("kort");
    tast(" ");
    const egen = () => rot.querySelector(".mv-kodeliste");
    if (svar) {
      expect(egen()).toBeNull();
      await vi.waitFor(() => expect(rot.querySelector(".mv-rulle .mv-utkast")).not.toBeNull());
    }
    expect(egen()?.querySelectorAll("tbody tr").length ?? null).toBe(liste === "skjerm" ? 1 : null);
    if (liste === "skjerm") expect(egen()?.querySelector("h3")?.textContent).toBe("Kodeliste fra Vuzuv");
    expect(rot.querySelector(".mv-utkast-kodeliste")?.textContent ?? null).toBe(liste === "kopi" ? LISTE : null);
    window.dispatchEvent(new KeyboardEvent("keyup", { key: " ", bubbles: true, cancelable: true }));
    expect(egen()).toBeNull();
    mv.lukk();
  });
});

describe("Mappevisning under a side page", () => {
  it("ignores the keys while it is inert and answers them again after", async () => {
    const side = document.createElement("div");
    const rot = document.createElement("div");
    side.append(rot);
    document.body.append(side);
    const lang = Array.from({ length: 400 }, (_, i) => (i % 50 === 0 ? "Kari Nordmann" : `ord${i}`)).join(" ");
    const fil = await lesFil(0, lang);
    const mv = new Mappevisning({
      rot, tittel: "saken", filer: [{ id: fil.id, navn: fil.relative, ext: fil.ext }], gjengivere: [tekstGjengiver],
      hentBytes: async () => new Uint8Array(), kilde: "/m", live: true,
    });
    mv.skanningStart();
    mv.filLeses("doc-0");
    mv.filLest(fil, finnFunn(fil.text, fil.id).map((x) => ({ ...x, accepted: true })));
    await vi.waitFor(() => expect(rot.querySelector(".doc .lese")).not.toBeNull());
    const pille = () => rot.querySelector(".mv-pille")?.textContent ?? "";
    side.setAttribute("inert", "");
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }));
    expect(pille()).not.toMatch(/^Leser i bakgrunnen:/);
    side.removeAttribute("inert");
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }));
    expect(pille()).toMatch(/^Leser i bakgrunnen:/);
    mv.lukk();
  });
});

describe("minimap, wheel and panning", () => {
  // jsdom lays nothing out: the scroller gets a size and each word a height by its index.
  const utlegg = (rot: HTMLElement, mål = { høyde: 1000, vis: 200, bredde: 800, visBredde: 400 }) => {
    const rulle = rot.querySelector<HTMLElement>(".mv-rulle")!;
    Object.defineProperties(rulle, {
      scrollHeight: { value: mål.høyde, configurable: true }, clientHeight: { value: mål.vis, configurable: true },
      scrollWidth: { value: mål.bredde, configurable: true }, clientWidth: { value: mål.visBredde, configurable: true },
      scrollTop: { value: 100, writable: true, configurable: true }, scrollLeft: { value: 50, writable: true, configurable: true },
    });
    return rulle;
  };
  let ekte: typeof HTMLElement.prototype.getBoundingClientRect;
  beforeEach(() => {
    ekte = HTMLElement.prototype.getBoundingClientRect;
    HTMLElement.prototype.getBoundingClientRect = function (this: HTMLElement) {
      const i = this.dataset.i;
      return (i === undefined ? new DOMRect(0, 0, 0, 0) : new DOMRect(0, Number(i) * 10 - 100, 20, 10)) as DOMRect;
    };
  });
  afterEach(() => {
    HTMLElement.prototype.getBoundingClientRect = ekte;
  });

  it("marks each visible place at its word's height with its status; a click goes there and a decision recolours it", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte Ola Hansen i går om saken."]);
    utlegg(rot);
    mv.tegnMinikart();
    const merker = [...rot.querySelectorAll<HTMLElement>(".mv-minikart .mk")];
    expect(merker).toHaveLength(mv.ut.steder.length);
    const ola = mv.ut.steder.find((s) => s.tekst === "Ola Hansen")!;
    const merke = rot.querySelector<HTMLElement>(`.mv-minikart [data-o="${ola.nøkkel}"]`)!;
    expect(merke.className).toBe("mk bytt");
    // the word's top in the scroll (its offset plus the scroll) over the scroll height
    expect(parseFloat(merke.style.top)).toBeCloseTo(((Number(ord(rot, "Ola").dataset.i) * 10) / 1000) * 100, 2);
    merke.click();
    await vi.waitFor(() => expect(ord(rot, "Ola").className).toContain("fokus"));
    klikk(ord(rot, "Ola"), 2);
    rot.querySelector<HTMLElement>('[data-h="la-sta-her"]')!.click();
    expect(merke.className).toBe("mk behold");
    mv.lukk();
  });

  it.each([
    ["a mouse notch with Ctrl zooms at most by exp(40 x 0.005)", { deltaY: -100, ctrlKey: true }, 1.22, 50],
    ["a small step with Ctrl zooms by its size", { deltaY: 10, ctrlKey: true }, 0.95, 50],
    ["lines count as 40 pixels", { deltaY: 3, deltaMode: 1, ctrlKey: true }, 0.82, 50],
    ["Shift alone scrolls sideways", { deltaY: 30, shiftKey: true }, 1, 80],
  ] as const)("%s", async (_navn, hjul, zoom, venstre) => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte i går."]);
    const rulle = utlegg(rot);
    const e = new WheelEvent("wheel", { bubbles: true, cancelable: true, clientX: 100, clientY: 50, ...hjul });
    rulle.dispatchEvent(e);
    expect(e.defaultPrevented).toBe(true);
    expect(mv.zoom).toBe(zoom);
    if ("ctrlKey" in hjul) {
      // The point under the pointer stays: 100 + 50 scrolled content pixels grow by the zoom.
      expect(rulle.scrollTop).toBeCloseTo(150 * zoom - 50, 5);
      expect(lagret.les("zoom")).toBe(String(zoom));
    } else expect(rulle.scrollLeft).toBe(venstre);
    mv.lukk();
  });

  it("pans with the middle button once moved 4 px, and with the left one only beside words and when the document is larger", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte i går."]);
    const rulle = utlegg(rot);
    const flytt = (x: number, y: number) => window.dispatchEvent(new MouseEvent("mousemove", { clientX: x, clientY: y }));
    rulle.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true, button: 1, clientX: 100, clientY: 100 }));
    flytt(103, 100);
    expect(rulle.classList.contains("drar")).toBe(false);
    flytt(110, 120);
    expect(rulle.classList.contains("drar")).toBe(true);
    expect([rulle.scrollLeft, rulle.scrollTop]).toEqual([40, 80]);
    window.dispatchEvent(new MouseEvent("mouseup", { button: 1 }));
    expect(rulle.classList.contains("drar")).toBe(false);
    flytt(150, 150);
    expect(rulle.scrollTop).toBe(80);

    // The left button on a word selects it instead; on the margin it pans.
    klikk(ord(rot, "ringte"));
    expect(rulle.scrollTop).toBe(80);
    rulle.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true, button: 0, clientX: 10, clientY: 10 }));
    flytt(10, 30);
    expect(rulle.scrollTop).toBe(60);
    window.dispatchEvent(new MouseEvent("mouseup", { button: 0 }));

    // A document that fits the view does not move.
    utlegg(rot, { høyde: 200, vis: 200, bredde: 400, visBredde: 400 });
    rulle.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true, button: 1, clientX: 0, clientY: 0 }));
    flytt(0, 40);
    expect([rulle.classList.contains("drar"), rulle.scrollTop]).toEqual([false, 100]);
    mv.lukk();
  });
});

describe("long documents in pieces", () => {
  // jsdom has no intersection observer: this one is told by hand what is near.
  class Observatør {
    static alle: Observatør[] = [];
    mål = new Set<Element>();
    readonly margin?: string;
    readonly rot?: Element | Document | null;
    constructor(readonly kall: IntersectionObserverCallback, valg?: IntersectionObserverInit) {
      this.margin = valg?.rootMargin;
      this.rot = valg?.root;
      Observatør.alle.push(this);
    }
    observe(el: Element) {
      this.mål.add(el);
    }
    unobserve(el: Element) {
      this.mål.delete(el);
    }
    disconnect() {
      this.mål.clear();
    }
    meld(el: Element, nær: boolean, boks?: { topp: number; rot: [number, number] }) {
      const oppføring = {
        target: el,
        isIntersecting: nær,
        boundingClientRect: new DOMRect(0, boks?.topp ?? 0, 100, 100),
        rootBounds: boks ? new DOMRect(0, boks.rot[0], 100, boks.rot[1] - boks.rot[0]) : null,
      };
      if (this.mål.has(el)) this.kall([oppføring as unknown as IntersectionObserverEntry], this as unknown as IntersectionObserver);
    }
  }
  beforeEach(() => {
    Observatør.alle = [];
    vi.stubGlobal("IntersectionObserver", Observatør);
  });
  afterEach(() => vi.unstubAllGlobals());

  it("builds a far piece only when it comes near, and a jump to a cell in one not built builds it and marks the place", async () => {
    const bytes = new Uint8Array(readFileSync(join(import.meta.dirname, "visning", "testdata", "lang.xlsx")));
    const fil = { id: "doc-0", name: "lang.xlsx", ext: "xlsx", path: "/m/lang.xlsx", relative: "lang.xlsx", size: bytes.length, ...(await hentTekst({ ext: "xlsx" }, bytes)) } as Parameters<InstanceType<typeof Mappevisning>["filKlar"]>[0];
    const start = fil.text.indexOf("Kari Nordmann");
    const funn = finnFunn("Kari Nordmann", fil.id).map((f) => ({ ...f, start: f.start + start, end: f.end + start, accepted: true }));
    expect(funn.map((f) => f.text)).toEqual(["Kari Nordmann"]);
    const rot = document.createElement("div");
    document.body.append(rot);
    const mv = new Mappevisning({ rot, tittel: "saken", filer: [{ id: fil.id, navn: fil.relative, ext: "xlsx" }], gjengivere: [xlsxGjengiver], hentBytes: async () => bytes, kilde: "/m" });
    const rulle = rot.querySelector<HTMLElement>(".mv-rulle")!;
    rulle.style.overflowY = "auto";
    mv.skanningStart();
    mv.filLest(fil, funn, true);
    await mv.skanningFerdig([fil], funn, true);
    await vi.waitFor(() => expect(rot.querySelector(".doc .xl-blokk")).not.toBeNull());
    const blokker = [...rot.querySelectorAll<HTMLElement>(".doc .xl-blokk")];
    const bygd = () => blokker.flatMap((b, i) => (b.querySelector("table") ? [i] : []));
    expect(bygd()).toEqual([0]);
    // The view's watch (with look-ahead) and the word map's, both in the scrolling pane.
    await vi.waitFor(() => expect(Observatør.alle.find((o) => o.margin === "2000px 0px")?.rot).toBe(rulle));
    const visningen = Observatør.alle.find((o) => o.margin === "2000px 0px")!;
    const ordkartet = Observatør.alle.find((o) => o.margin === "800px 0px")!;
    expect(ordkartet.rot).toBe(rulle);

    // A piece on the screen is built at once; its words when the word map sees it near.
    visningen.meld(blokker[3], true);
    expect(bygd()).toEqual([0, 3]);
    expect(blokker[3].querySelector(".w")).toBeNull();
    ordkartet.meld(blokker[3], true);
    expect(blokker[3].querySelectorAll(".w").length).toBeGreaterThan(100);
    // One only in the look-ahead comes after the next paint; a built one gone far is hidden.
    visningen.meld(blokker[5], true, { topp: 2500, rot: [-2000, 3000] });
    expect(bygd()).toEqual([0, 3]);
    await vi.waitFor(() => expect(bygd()).toEqual([0, 3, 5]));
    visningen.meld(blokker[3], false);
    expect(blokker[3].classList.contains("xl-fjern")).toBe(true);

    const kari = mv.ut.steder.find((s) => s.tekst === "Kari Nordmann")!;
    expect(kari).toBeDefined();
    await mv.gåTil(kari.nøkkel);
    const ord = [...rot.querySelectorAll<HTMLElement>(".xl-blokk .w")].filter((w) => w.textContent === "Kari" || w.textContent === "Nordmann");
    expect(ord.map((w) => w.textContent)).toEqual(["Kari", "Nordmann"]);
    for (const w of ord) expect(w.className).toMatch(/^w m bytt .*fokus/);
    const hennes = blokker.indexOf(ord[0].closest<HTMLElement>(".xl-blokk")!);
    expect(hennes).toBeGreaterThan(15);
    expect(bygd()).toEqual([0, 3, 5, hennes]);
    expect(toast(rot)).not.toContain("står ikke i selve dokumentet");
    mv.lukk();
  });

  it("a jump into a far piece of a long text file builds its words (it said the place was not in the document)", async () => {
    const linjer = Array.from({ length: 2500 }, (_, i) => `Linje ${i + 1} i loggen.`);
    linjer[2400] = "Kari Nordmann ringte i går.";
    const { mv, rot } = await skjerm([linjer.join("\n")]);
    const kari = mv.ut.steder.find((s) => s.tekst === "Kari Nordmann")!;
    expect(ord(rot, "Kari")).toBeUndefined();
    await mv.gåTil(kari.nøkkel);
    expect(ord(rot, "Kari").className).toMatch(/^w m bytt .*fokus/);
    expect(toast(rot)).not.toContain("står ikke i selve dokumentet");
    mv.lukk();
  });
});

describe("Ordkart", () => {
  const vis = (html: string) => {
    const rot = document.createElement("div");
    rot.innerHTML = html;
    return { art: "tekst" as const, rot, deler: [] };
  };
  const fil = (text: string) => ({ id: "d", name: "a.txt", ext: "txt", path: "", relative: "a.txt", size: 0, text });

  it("a word split over two nodes maps as two words; a word not contiguous in the text gets no offsets", () => {
    const k = new Ordkart(fil("Kari Nordmann og Per"), vis("<p><b>Ka</b>ri Nordmann og P-er</p>"), document);
    const ord = k.ord.filter((p) => p.erOrd).map((p) => [p.tekst, p.s, p.e]);
    expect(ord.slice(0, 3)).toEqual([["Ka", 0, 2], ["ri", 2, 4], ["Nordmann", 5, 13]]);
    expect(ord.find(([x]) => x === "P-er")?.[1]).toBe(-1);
    expect(k.ordFor(0, 4)).toEqual([0, 1]);
    expect(k.el.querySelectorAll(".w.ut")).toHaveLength(1);
  });

  it("leaves overlay text out of the map", () => {
    const k = new Ordkart(fil("Kari"), vis('<p>Kari</p><span class="nt">Ansikt</span>'), document);
    expect(k.ord.map((p) => p.tekst)).toEqual(["Kari"]);
  });
});
