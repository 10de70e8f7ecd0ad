// @isolert: installs a policy (brukRetningslinjer)
import { afterEach, describe, expect, it } from "vitest";
import type { Funn } from "./funn";
import { funntyper } from "./funn";
import { finnFunn } from "./finnfunn";
import {
  alleTyper, gruppeliste, gruppePa, iGruppene, ingenGruppePa, ingenGrupperTekst, ingentingValgt, metodelinjer,
  standardTyper, typerForGrupper,
} from "./grupper";
import { lagFnr, tilfeldig } from "./provetall";
import { brukRetningslinjer, låsteGrupper, medLåste, standardGrupper, ukjenteGrupperFeil } from "../retningslinjer/retningslinjer";

const funn = (type: Funn["type"], ekstra: Partial<Funn> = {}): Funn => ({
  id: "f1", fileId: "a", type, text: "x", start: 0, end: 1, confidence: 0.9, source: "regel", accepted: true, entityKey: `${type}:x`, ...ekstra,
});
const alle = () => new Set<string>(alleTyper());
const uten = (...typer: string[]) => {
  const s = alle();
  for (const t of typer) s.delete(t);
  return s;
};

describe("the table", () => {
  it("has 14 groups, the first nine on by default, covering every type but annet", () => {
    expect(gruppeliste().map((g) => g.id)).toEqual(["navn", "fnr", "kontakt", "helse", "setninger", "skilt", "penger", "hemmelig", "sted", "dato", "jobb", "alder", "org", "sak"]);
    expect(gruppeliste().map((g) => g.standard)).toEqual([...Array(9).fill(true), ...Array(5).fill(false)]);
    expect([...alleTyper()].sort()).toEqual(Object.keys(funntyper).filter((t) => t !== "annet").sort());
    expect(standardTyper().has("date")).toBe(false);
    expect(standardTyper().has("kontonr")).toBe(true);
  });
  it("a group with one of its two types chosen is not on, and is named in the method line", () => {
    const valgte = uten("orgnr");
    expect(gruppePa(gruppeliste().find((g) => g.id === "org")!, valgte)).toBe(false);
    expect(metodelinjer(valgte)[0]).toBe("Metode: Egendefinert. Ikke renset for: Arbeidsplass.");
  });
  it("knows when no group has any chosen type", () => {
    expect(ingenGruppePa(new Set(["annet"]))).toBe(true);
    expect(ingenGruppePa(new Set(["date"]))).toBe(false);
    expect(ingentingValgt(new Set(), [funn("person", { accepted: false })])).toBe(true);
    expect(ingentingValgt(new Set(), [funn("person")])).toBe(false);
    expect(ingenGrupperTekst()).toBe("Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.");
  });
});

describe("iGruppene", () => {
  it("a birth date counts with the Fødselsnummer group on, even with Datoer off; a plain date does not", () => {
    const valgte = typerForGrupper(["fnr"]);
    expect(iGruppene(funn("date", { fødselsdato: true }), valgte)).toBe(true);
    expect(iGruppene(funn("date"), valgte)).toBe(false);
  });
  it("a customer number with personreferanse counts with Fødselsnummer on, even with Saksnummer off", () => {
    const valgte = typerForGrupper(["fnr"]);
    expect(iGruppene(funn("saksnr", { personreferanse: true }), valgte)).toBe(true);
    expect(iGruppene(funn("saksnr"), valgte)).toBe(false);
  });
  it("a valid fnr written 4-2-5 counts when the identity group or the account group is on", () => {
    const fnr = lagFnr(tilfeldig(425));
    const [f] = finnFunn(`Ref ${fnr.slice(0, 4)} ${fnr.slice(4, 6)} ${fnr.slice(6)}`, "a");
    expect(f.type).toBe("kontonr");
    expect(iGruppene(f, typerForGrupper(["fnr"]))).toBe(true);
    expect(iGruppene(f, typerForGrupper(["penger"]))).toBe(true);
    expect(iGruppene(f, typerForGrupper(["navn", "dato"]))).toBe(false);
    // A real account number stays with the account group.
    expect(iGruppene(funn("kontonr", { text: "8601 11 17947" }), typerForGrupper(["fnr"]))).toBe(false);
  });
});

describe("metodelinjer", () => {
  it("with every group on: full clean", () => {
    expect(metodelinjer(alle())).toEqual(["Metode: Full rens."]);
  });
  it("with only dates off", () => {
    expect(metodelinjer(uten("date"))).toEqual([
      "Metode: Egendefinert. Ikke renset for: Datoer.",
      "Det som hører til disse gruppene, er satt til «Beholdes» og er ikke kontrollert.",
    ]);
  });
  it("with dates off and one date set by hand to be replaced, and names left in paths", () => {
    expect(metodelinjer(uten("date", "saksnr"), ["saksnr"], ["date", "person"])).toEqual([
      "Metode: Egendefinert. Ikke renset for: Datoer (enkelttreff satt til «Byttes»), Saksnummer (også i mappe- og filnavn).",
      "Det som hører til disse gruppene, er satt til «Beholdes» og er ikke kontrollert, utenom enkelttreffene som er satt til «Byttes».",
    ]);
  });
});

describe("the policy's groups", () => {
  afterEach(() => brukRetningslinjer(null));
  it("without a policy nothing is locked and the standard groups are the default", () => {
    expect(låsteGrupper()).toEqual(new Set());
    expect([...standardGrupper()]).toEqual(gruppeliste().filter((g) => g.standard).map((g) => g.id));
  });
  it("locked groups are added to the defaults and to every choice", () => {
    brukRetningslinjer({ versjon: 1, alltidSkjult: ["dato"], standardGrupper: ["navn"] });
    expect([...standardGrupper()]).toEqual(["navn", "dato"]);
    expect(medLåste(["fnr"])).toEqual(["fnr", "dato"]);
    const valgte = typerForGrupper(medLåste([]));
    expect(iGruppene(funn("date"), valgte)).toBe(true);
  });
  it("a policy without standardGrupper starts from the standard groups", () => {
    brukRetningslinjer({ versjon: 1, alltidSkjult: ["sak"], standardGrupper: null });
    expect(standardGrupper().has("sak")).toBe(true);
    expect(standardGrupper().has("navn")).toBe(true);
  });
  it("refuses unknown group ids with the list of groups", () => {
    expect(ukjenteGrupperFeil({ versjon: 1, alltidSkjult: ["navn", "fnnr"] })).toBe(
      "«alltidSkjult» har ukjente grupper: fnnr. Gruppene er: navn, fnr, kontakt, helse, setninger, skilt, penger, hemmelig, sted, dato, jobb, alder, org, sak.",
    );
    expect(ukjenteGrupperFeil({ versjon: 1, standardGrupper: ["x", "y"] })).toMatch(/^«standardGrupper» har ukjente grupper: x, y\./);
    expect(ukjenteGrupperFeil({ versjon: 1, alltidSkjult: ["navn"] })).toBeUndefined();
  });
});
