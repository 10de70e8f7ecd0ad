import { afterEach, describe, expect, it, vi } from "vitest";
import { tilBase64 } from "../grunn/tekstkoding";
import { funnI } from "../koder/testfunn";
import { _settVertkall } from "../pseudonymer/nokler";
import { _settNummerbokkall } from "../retningslinjer/nummerbok";
import { registerGjennomgang } from "./rens";
import type { Skanneresultat } from "./skann";

const TEKST = "Kari Nordmann ringte 912 34 567. Ola Hansen svarte Kari Nordmann.";
const skann = () =>
  ({ filer: [{ id: "f1", text: TEKST, relative: "a.txt", ext: "txt" }], funn: funnI(TEKST, [["person", "Kari Nordmann"], ["phone", "912 34 567"], ["person", "Ola Hansen"]]) }) as unknown as Skanneresultat;

function vert(fyll: number) {
  const disk = { tekst: "{}", skrevet: 0 };
  _settVertkall((async (kommando: string) => {
    if (kommando === "kodenokkel_nummerbok") return { id: `ID-${fyll}`, nokkel: tilBase64(new Uint8Array(64).fill(fyll)) };
    throw new Error(kommando);
  }) as never);
  _settNummerbokkall((async (kommando: string, args?: Record<string, unknown>) => {
    if (kommando === "nummerbok_les") return disk.tekst;
    disk.tekst = String(args?.json);
    disk.skrevet++;
    return undefined;
  }) as never);
  return disk;
}

afterEach(() => {
  _settVertkall(null);
  _settNummerbokkall(null);
});

describe("the cleaning run's review step", () => {
  it("labels with fixed numbers that hold across runs of one key and differ under another; the book is written once", async () => {
    const disk = vert(3);
    const en = await registerGjennomgang(skann(), new Set(), null);
    const kari = en.tokens[skann().funn[0].entityKey];
    expect(kari).toMatch(/^\[PERSON_\d{7}\]$/);
    expect(Object.keys(JSON.parse(disk.tekst).bøker)).toEqual(["ID-3:nummerbok"]);
    const to = await registerGjennomgang(skann(), new Set(), null);
    expect(to.tokens).toEqual(en.tokens);
    expect(disk.skrevet).toBe(1);

    vert(4);
    const annen = await registerGjennomgang(skann(), new Set(), null);
    expect(annen.tokens[skann().funn[0].entityKey]).not.toBe(kari);
  });

  it("without a key the run goes on numbering 1, 2, … and types switched off are not replaced", async () => {
    _settVertkall((async () => { throw new Error("Ingen nøkkel."); }) as never);
    const feil = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const g = await registerGjennomgang(skann(), new Set(["phone"]), null);
    feil.mockRestore();
    expect(Object.values(g.tokens).sort()).toEqual(["[PERSON_1]", "[PERSON_2]"]);
    expect(g.funn.map((f) => f.type)).toEqual(["person", "person"]);
  });
});
