// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../kjoring/skjulesalltid", async (original) => ({
  ...(await original<typeof import("../kjoring/skjulesalltid")>()),
  leggTilEgenMerking: async () => [],
  fjernEgenMerking: async () => [],
  settEgenMerking: async () => [],
}));

const { _nullstillInnstillinger } = await import("../innstillinger/lagret");
const { leggTilHandfunn } = await import("../retningslinjer/register");
const { skjerm, tast, toast } = await import("./testskjerm");
const { sluttmelding, stegFra } = await import("./veiledning");
type Mappevisning = import("./mappevisning").Mappevisning;

beforeEach(() => {
  _nullstillInnstillinger();
  localStorage.clear();
});
afterEach(() => {
  document.body.replaceChildren();
  document.body.className = "";
});

/** Marks every occurrence of `verdi` by hand, with a new mark. */
function merk(mv: Mappevisning, verdi: string, merke: "gjennom" | "senere") {
  const fil = mv.filer.find((f) => f.text.includes(verdi))!;
  const s = fil.text.indexOf(verdi);
  return leggTilHandfunn(mv.lager, { fil: fil.id, start: s, end: s + verdi.length, tekst: verdi, type: "person" }, merke);
}
const bar = (rot: HTMLElement) => rot.querySelector<HTMLElement>(".mv-gj")!;
const spørsmål = (rot: HTMLElement) => bar(rot).querySelector(".gj-spm")?.textContent ?? "";
const steder = (mv: Mappevisning, verdi: string) => mv.ut.steder.filter((s) => s.tekst === verdi);

describe("guided review", () => {
  it("with fly on, the two clear places are hidden at once, only the hard one is shown, and one undo takes it all back", async () => {
    const { mv, rot } = await skjerm(["Kari ringte. Så kom Kari igjen.", "Brevet fra Ola var kort."], { skann: false });
    mv.gjenopprett({ lager: merk(mv, "Kari", "gjennom") });
    mv.gjenopprett({ lager: merk(mv, "Ola", "senere") });
    const før = mv.lager;
    const liste = [...steder(mv, "Kari"), ...steder(mv, "Ola")];
    expect(liste.map((s) => [s.st, s.vanskelig])).toEqual([["sjekk", false], ["sjekk", false], ["sjekk", true]]);
    void mv.veiledning.start(liste.map((s) => s.nøkkel), { tittel: "Nye" });
    await vi.waitFor(() => expect(spørsmål(rot)).toMatch(/ · fil2\.txt$/));
    expect(bar(rot).querySelector(".gj-tall")?.textContent).toBe("1 av 1");
    expect(steder(mv, "Kari").every((s) => s.st === "bytt")).toBe(true);
    expect(bar(rot).querySelector(".gj-telling")?.textContent).toBe("2 skjult");
    expect(document.body.classList.contains("detouring")).toBe(true);
    tast("Enter");
    await vi.waitFor(() => expect(mv.veiledning.løper).toBe(false));
    expect(toast(rot)).toBe("«Nye»: 3 skjules. Du er tilbake der du var.");
    expect(bar(rot).hidden).toBe(true);
    expect(document.body.classList.contains("detouring")).toBe(false);
    expect(Object.keys(mv.lager.nye)).toEqual([]);
    tast("z", { ctrlKey: true });
    expect(mv.lager).toEqual(før);
    expect(steder(mv, "Kari").every((s) => s.st === "sjekk")).toBe(true);
    mv.lukk();
  });

  it("Forrige goes back and a new decision replaces the old one; Esc leaves the rest unresolved", async () => {
    const { mv, rot } = await skjerm(["Kari ringte. Kari kom. Kari gikk."], { skann: false });
    mv.gjenopprett({ lager: merk(mv, "Kari", "senere") });
    const [a, b, c] = steder(mv, "Kari");
    mv.gåGjennom(a.ent);
    await vi.waitFor(() => expect(bar(rot).querySelector(".gj-tall")?.textContent).toBe("1 av 3"));
    expect(bar(rot).querySelector<HTMLButtonElement>('[data-act="gj-forrige"]')!.disabled).toBe(true);
    bar(rot).querySelector<HTMLElement>('[data-act="gj-bytt"]')!.click();
    await vi.waitFor(() => expect(bar(rot).querySelector(".gj-tall")?.textContent).toBe("2 av 3"));
    expect(bar(rot).querySelector(".gj-telling")?.textContent).toBe("1 skjult");
    tast("ArrowLeft");
    await vi.waitFor(() => expect(bar(rot).querySelector(".gj-tall")?.textContent).toBe("1 av 3"));
    expect(spørsmål(rot)).toMatch(/^Skjules som \[Person 1\]\. Riktig\? · fil1\.txt$/);
    tast("b");
    await vi.waitFor(() => expect(bar(rot).querySelector(".gj-tall")?.textContent).toBe("2 av 3"));
    expect(bar(rot).querySelector(".gj-telling")?.textContent).toBe("0 skjult · 1 får stå");
    // While it runs, the file list and undo only point to Esc.
    rot.querySelector<HTMLElement>('.mv-fil[data-id="doc-0"]')!.click();
    expect(toast(rot)).toBe("Avslutt gjennomgangen først (Esc).");
    tast("z", { ctrlKey: true });
    expect(toast(rot)).toBe("Avslutt gjennomgangen først (Esc).");
    tast("Escape");
    await vi.waitFor(() => expect(mv.veiledning.løper).toBe(false));
    expect(toast(rot)).toBe("«Kari»: 1 får stå, 2 ikke avgjort. Du er tilbake der du var.");
    const st = Object.fromEntries(mv.ut.steder.map((s) => [s.nøkkel, s.st]));
    expect([st[a.nøkkel], st[b.nøkkel], st[c.nøkkel]]).toEqual(["behold", "sjekk", "sjekk"]);
    // The new marks are gone, so the two stay unresolved by their stored status.
    expect(mv.lager.nye).toEqual({});
    expect([mv.lager.steder[b.nøkkel]?.st, mv.lager.steder[c.nøkkel]?.st]).toEqual(["sjekk", "sjekk"]);
    mv.lukk();
  });

  it("a review that decides nothing leaves no undo step", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte."]);
    const før = mv.angrestakk;
    mv.gåGjennom(mv.ut.steder[0].ent);
    await vi.waitFor(() => expect(bar(rot).hidden).toBe(false));
    expect(spørsmål(rot)).toBe("Skjules som [Person 1]. Riktig? · fil1.txt");
    tast("ArrowRight");
    await vi.waitFor(() => expect(mv.veiledning.løper).toBe(false));
    expect(toast(rot)).toBe("«Kari Nordmann»: 1 ikke avgjort. Du er tilbake der du var.");
    expect(mv.angrestakk).toBe(før);
    mv.lukk();
  });

  it.each([
    ["quick decisions", 0],
    ["decisions slower than the change list's quiet wait", 900],
  ])("the walk's decisions are one entry in «Endringer» (%s)", async (_navn, mellom) => {
    const { mv, rot } = await skjerm(["Kari ringte. Kari kom. Kari gikk."], { skann: false });
    mv.gjenopprett({ lager: merk(mv, "Kari", "senere") });
    mv.historikk.fullfør();
    const før = mv.historikk.endringer.length;
    mv.gåGjennom(steder(mv, "Kari")[0].ent);
    for (const [i, t] of ["Enter", "b", "Enter"].entries()) {
      await vi.waitFor(() => expect(bar(rot).querySelector(".gj-tall")?.textContent).toBe(`${i + 1} av 3`));
      if (mellom) await new Promise((r) => setTimeout(r, mellom));
      tast(t);
    }
    await vi.waitFor(() => expect(mv.veiledning.løper).toBe(false));
    const nye = mv.historikk.endringer.slice(før);
    expect(nye).toHaveLength(1);
    expect(nye[0].tekst).toMatch(/Kari/);
    mv.historikk.taUt(nye[0].id);
    expect(steder(mv, "Kari").map((s) => s.st)).toEqual(["sjekk", "sjekk", "sjekk"]);
    mv.lukk();
  });

  it("J and Enter step and decide without a review, wrapping across files", async () => {
    const { mv, rot } = await skjerm(["Kari Nordmann ringte.", "Ola Hansen svarte."]);
    tast("j");
    await vi.waitFor(() => expect(rot.querySelector(".doc .fokus")?.textContent).toBe("Kari"));
    tast("Backspace");
    await vi.waitFor(() => expect(rot.querySelector(".doc .fokus")?.textContent).toBe("Ola"));
    expect(mv.ut.steder.map((s) => s.st)).toEqual(["behold", "bytt"]);
    tast("k");
    await vi.waitFor(() => expect(rot.querySelector(".doc .fokus")?.textContent).toBe("Kari"));
    mv.lukk();
  });
});

describe("the review's small rules", () => {
  const s = (fil: string, start: number) => ({ nøkkel: `${fil}:${start}`, fil, start }) as never;
  const plass = (f: string) => Number(f.slice(1));
  const alle = [s("f1", 5), s("f0", 9), s("f0", 2), s("f2", 0)];
  it.each([
    [null, "f1", 1, "f1:5"],
    [null, "f0", -1, "f0:9"],
    [null, "f9", 1, "f0:2"],
    ["f0:9", "f0", 1, "f1:5"],
    ["f2:0", "f2", 1, "f0:2"],
    ["f0:2", "f0", -1, "f2:0"],
  ] as const)("from %s in %s stepping %i lands on %s", (fokus, doc, retning, vent) => {
    expect(stegFra(alle, plass, fokus, doc, retning)?.nøkkel).toBe(vent);
  });

  it.each([
    [0, 0, 0, false, "«Uavklart»: ingen endringer."],
    [2, 0, 1, true, "«Kari»: 2 skjules, 1 ikke avgjort. Du er tilbake der du var."],
    [0, 3, 0, true, "«Kari»: 3 får stå. Du er tilbake der du var."],
  ])("closing toast for %i hidden, %i kept, %i open", (b, k, f, vist, vent) => {
    expect(sluttmelding(vent.slice(1, vent.indexOf("»")), b, k, f, vist)).toBe(vent);
  });
});
