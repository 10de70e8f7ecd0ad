import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";

describe("personDeling", () => {
  it("Ola «Olli» Hansen blir én person med nøkkelen til Ola Hansen, og en senere Olli Hansen får den", () => {
    const f = finnFunn("Ola «Olli» Hansen kom i går. Senere ringte Olli Hansen igjen.", "f").filter((x) => x.type === "person");
    expect(f[0]).toMatchObject({ text: "Ola «Olli» Hansen", entityKey: "person:ola hansen", fastNøkkel: true });
    const senere = f.find((x) => x.text === "Olli Hansen");
    expect(senere?.entityKey).toBe("person:ola hansen");
  });
});

describe("personDeling: tillegg og kallenavn", () => {
  it.each([
    ["Ola Hansen jr. kom i går.", "Ola Hansen jr.", "person:ola hansen jr."],
    ["Ola Hansen, senior, kom i går.", "Ola Hansen, senior", "person:ola hansen senior"],
    ["Per Hansen (kalles Pelle) kom.", "Pelle", "person:per hansen"],
    ["Per Hansen, også kalt «Pelle», kom.", "Pelle", "person:per hansen"],
  ])("%s", (tekst, ventetTekst, nokkel) => {
    const f = finnFunn(tekst, "f").filter((x) => x.type === "person");
    expect(f.find((x) => x.text === ventetTekst)?.entityKey).toBe(nokkel);
  });
  it("gjør ikke et vanlig ord til kallenavn", () => {
    const f = finnFunn("Per Hansen (kalles Leder) kom.", "f").filter((x) => x.type === "person");
    expect(f.map((x) => x.text)).toEqual(["Per Hansen"]);
  });
});

describe("kjeden", () => {
  it("en løs Finn fra enkleFornavn faller for fjernTvilsomme, og Ollis nøkkel når en senere Olli Hansen", () => {
    const tekst = "Ola «Olli» Hansen solgte sykkelen. Den ligger ute på Finn.\nVi snakket med Ingrid om det. Senere ringte Olli Hansen.";
    const f = finnFunn(tekst, "f").filter((x) => x.type === "person");
    expect(f.map((x) => x.text)).toEqual(["Ola «Olli» Hansen", "Ingrid", "Olli Hansen"]);
    expect(f[2].entityKey).toBe("person:ola hansen");
    expect(f[1]).toMatchObject({ confidence: 0.7 });
  });
});
