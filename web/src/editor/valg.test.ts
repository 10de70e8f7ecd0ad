// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../kjoring/skjulesalltid", async (original) => ({
  ...(await original<typeof import("../kjoring/skjulesalltid")>()),
  leggTilEgenMerking: async () => [],
  fjernEgenMerking: async () => [],
  settEgenMerking: async () => [],
}));

const { valgHtml, tilbudteGrupper } = await import("./valg");
const { skjerm, toast } = await import("./testskjerm");
type Valgdata = import("./valg").Valgdata;

afterEach(() => {
  document.body.replaceChildren();
  document.body.className = "";
});

const funn = (type: string, entityKey: string) => ({ type, entityKey }) as never;
const lag = (d: Partial<Valgdata>) => {
  const el = document.createElement("div");
  el.innerHTML = valgHtml({ åpen: true, skann: true, scanning: false, funn: [], av: [], ansikterPå: true, ansikter: 0, ...d });
  return el;
};

describe("the Valg group", () => {
  it("offers twelve groups", () => {
    expect(tilbudteGrupper().map((g) => g.id)).not.toContain("jobb");
    expect(tilbudteGrupper()).toHaveLength(12);
  });

  it.each([
    [{ åpen: false }, "skjuler 12 av 12"],
    [{ åpen: false, av: ["person", "date"] }, "skjuler 10 av 12"],
    [{ åpen: false, ansikterPå: false }, "skjuler 12 av 12 · ansikter står"],
    [{ åpen: false, skann: false, ansikterPå: false }, "ansikter står"],
  ] as const)("summary of %j", (d, vent) => {
    expect(lag(d as Partial<Valgdata>).querySelector(".rg-gruppe")?.textContent).toBe(`Valg${vent}`);
  });

  it("switches only groups with findings, counting values, and names the others", () => {
    const el = lag({ funn: [funn("person", "a"), funn("person", "a"), funn("person", "b"), funn("email", "c")], av: ["phone"], ansikter: 2 });
    const brytere = [...el.querySelectorAll<HTMLElement>(".rg-bryter")].map((b) => [b.textContent, b.getAttribute("aria-checked")]);
    expect(brytere).toEqual([["Navn2", "true"], ["Telefon og e-post1", "true"], ["Ansikter2", "true"]]);
    expect(el.querySelector(".rg-ingen")?.textContent).toMatch(/^Ingen funn: fødselsnummer, sensitiv, private setninger, bilskilt, /);
    expect(lag({ scanning: true }).querySelector(".rg-under")?.textContent).toBe("Skjules leser …");
    expect(lag({ scanning: true }).querySelector(".rg-ingen")).toBeNull();
    expect(lag({ skann: false }).textContent).toContain("Skanning er slått av. Bare det du merker selv, skjules.");
    const låst = lag({ funn: [funn("person", "a")], låst: { grupper: ["navn"], tekst: "Satt av Testkommunen" } }).querySelector<HTMLButtonElement>('[data-g="navn"]')!;
    expect([låst.disabled, låst.title]).toEqual([true, "Satt av Testkommunen"]);
  });

  it("a group switch is one undo step and tells the groups now on; the faces switch says what the copy does", async () => {
    const endret: string[][] = [];
    const ansikter: boolean[] = [];
    const { mv, rot } = await skjerm(["Kari Nordmann ringte på 22 33 44 55."], { grupperEndret: (g) => endret.push(g), ansikterEndret: (a) => ansikter.push(a) });
    rot.querySelector<HTMLElement>('[data-act="valg-gruppe"]')!.click();
    rot.querySelector<HTMLElement>('[data-g="navn"]')!.click();
    expect(mv.lager.av).toEqual(["person"]);
    expect(mv.ut.steder.map((s) => s.tekst)).not.toContain("Kari Nordmann");
    expect(endret.at(-1)).not.toContain("navn");
    expect(rot.querySelector('[data-g="navn"]')?.getAttribute("aria-checked")).toBe("false");
    mv.angre();
    expect(mv.lager.av).toEqual([]);
    rot.querySelector<HTMLElement>('[data-act="ansikter-bryter"]')!.click();
    expect([toast(rot), ansikter, document.body.classList.contains("ansikter-av")]).toEqual(["Ansiktene står i kopien. Det du har tegnet, pikseleres likevel.", [false], true]);
    rot.querySelector<HTMLElement>('[data-act="ansikter-bryter"]')!.click();
    expect([toast(rot), ansikter.at(-1)]).toEqual(["Ansiktene pikseleres i kopien.", true]);
    mv.lukk();
  });
});
