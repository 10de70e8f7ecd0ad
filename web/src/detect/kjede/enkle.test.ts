import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { standardoppsett } from "../oppsett";

const funn = (t: string, type?: string) =>
  finnFunn(t, "f", undefined, undefined, undefined, { ...standardoppsett, aar: 2026 })
    .filter((f) => !type || f.type === type).map((f) => f.text);

describe("aldre", () => {
  it.each([
    ["Han er 34 år gammel.", ["34 år gammel"]],
    ["Det var 3 år siden.", []],
    ["Hun fylte førtifem år i mai.", ["førtifem år"]],
    ["En 17-åring ble stoppet.", ["17-åring"]],
    ["Alder: 52", ["Alder: 52"]],
    ["Han er født i 1981.", ["født i 1981"]],
    ["Dette har gått 5 år på rad.", []],
  ])("%s", (t, ventet) => expect(funn(t, "alder")).toEqual(ventet));
});

describe("yrke og relasjon", () => {
  it.each([
    ["Hun jobber som sykepleier på Ullevål.", "yrke", ["sykepleier"]],
    ["Stilling: Seniorrådgiver", "yrke", ["Seniorrådgiver"]],
    ["Han er utdannet elektriker.", "yrke", ["elektriker"]],
    ["Han er gift med en kollega.", "relasjon", ["gift med"]],
    ["Hennes mor ringte i går.", "relasjon", ["Hennes mor"]],
    ["Moren min: ringte", "relasjon", []],
    ["Møtet er i morgen.", "relasjon", []],
  ])("%s", (t, type, ventet) => expect(funn(t, type)).toEqual(ventet));
});

describe("fjernTvilsomme", () => {
  it("tar bort en diagnose som står alene som overskrift", () => {
    expect(funn("Diagnose\nHun har astma.", "health")).toEqual(["astma"]);
    expect(funn("## Diagnose:\nHun har astma.", "health")).toEqual(["astma"]);
    expect(funn("Emne: Diagnose - Kari Nordmann", "health")).toEqual([]);
  });
  it("beholder kategoriordet midt i en setning", () => {
    expect(funn("Hun fikk diagnosen i går.", "health")).toEqual(["fikk diagnosen"]);
  });
  // A work named after its hero is no person; the same name quoted as a nickname or outside a title is.
  it.each([
    ["Jeg har nettopp lest «Kristin Lavransdatter» av Sigrid Undset.", ["Sigrid Undset"]],
    ["Vi så filmen «Hedda Gabler» i går.", []],
    ["Hun sa «Kari Hansen» høyt.", ["Kari Hansen"]],
    ["Vi leste brevet fra Kari Hansen.", ["Kari Hansen"]],
  ])("verk og navn %s", (t, ventet) => expect(funn(t, "person")).toEqual(ventet));
});

describe("hjemmetjeneste", () => {
  it("gjør en person med hjemmetjenesteord til virksomhet", () => {
    const f = finnFunn("Kari Hjemmesykepleien ringte.", "f");
    expect(f.some((x) => x.type === "person" && /hjemmesykepleien/i.test(x.text))).toBe(false);
  });
});
