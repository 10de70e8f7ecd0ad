import { describe, expect, it } from "vitest";
import { finnFunn, type Blokk, type Rad } from "./finnfunn";

const typer = (t: string, rader?: Rad[]) =>
  finnFunn(t, "f", undefined, rader).filter((f) => ["fnr", "dnr", "idnr"].includes(f.type)).map((f) => [f.type, f.text]);

// 01019012345 has a valid date and wrong check digits.
describe("løse fødselsnumre", () => {
  it("tar et tall med gyldig dato på linje med en person", () => {
    expect(typer("Kari Nordmann 010190 12345")).toEqual([["fnr", "010190 12345"]]);
    expect(typer("Kari Nordmann 41019012345")).toEqual([["dnr", "41019012345"]]);
  });
  it("ikke i fri tekst uten person, og ikke med ugyldig dato", () => {
    expect(typer("Referansen er 010190 12345 i dag")).toEqual([]);
    expect(typer("Kari Nordmann 32139012345")).toEqual([]);
  });
  it("tar tallet i en kolonne med fødselsnummer som overskrift", () => {
    const tekst = "Navn;Fødselsnummer\nx;01019012345";
    const rader: Rad[] = [[{ start: 0, end: 4 }, { start: 5, end: 18 }], [{ start: 19, end: 20 }, { start: 21, end: 32 }]];
    expect(typer(tekst, rader)).toEqual([["fnr", "01019012345"]]);
  });
});

describe("DUF-nummer", () => {
  it("bare når teksten nevner DUF eller UDI", () => {
    expect(typer("Søknaden hos UDI har nummer 2019 123456 78.")).toEqual([["idnr", "2019 123456 78"]]);
    expect(typer("Nummeret er 2019 123456 78.")).toEqual([]);
  });
});

describe("løse fødselsnumre i en CSV fra LibreOffice", () => {
  // tabell/testdata/lag_tabeller.py writes the workbook with openpyxl and saves it as CSV with LibreOffice.
  // The note cell is a note finding as a whole, so the number inside it is not read again; a row without a person gives nothing.
  it("tar numrene på linjen til en person, også en D-nummerdag, ikke i et merknadsfelt eller uten person", async () => {
    const { readFileSync } = await import("node:fs");
    const { hentTekst } = await import("../documents/tekstuttrekk");
    const u = await hentTekst({ ext: "csv" }, new Uint8Array(readFileSync(new URL("./tabell/testdata/lose.csv", import.meta.url))));
    const funn = finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader);
    expect(funn.filter((f) => f.type === "fnr" || f.type === "dnr").map((f) => [f.type, f.text])).toEqual([
      ["fnr", "01019012345"],
      ["dnr", "41019012345"],
    ]);
  });
});
