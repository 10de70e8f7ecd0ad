import { describe, expect, it } from "vitest";
import { finnFunn } from "../detect";
import { kontorEllerPerson, kontorEpost } from "./kontor";
import { lagIban } from "../detect/provetall";

/** The findings of a type in a text after the office judgement, as [text, office]. */
function dom(tekst: string, type: string) {
  const funn = finnFunn(tekst, "f");
  return kontorEllerPerson(funn, new Map([["f", tekst]]))
    .filter((f) => f.type === type).map((f) => [f.text, f.egenVirksomhet === true]);
}

describe("kontor eller person", () => {
  it("sentralbordet er kontorets, også med en person på neste linje", () => {
    expect(dom("Sentralbord: 22 33 44 55\nKari Nordmann", "phone")).toEqual([["22 33 44 55", true]]);
  });
  it.each([
    ["Sentralbord:\n22 33 44 55", true],
    ["Nordvik kommune\nSentralbord\n22 33 44 55\n", true],
    ["Sentralbord:\nKari Nordmann 22 33 44 55", false],
    ["Sentralbord: 75 55 50 00\n22 33 44 55", false],
  ])("merket på linja over, alene: %j", (tekst, kontor) => {
    expect(dom(tekst, "phone").find(([t]) => t === "22 33 44 55")).toEqual(["22 33 44 55", kontor]);
  });
  it("en adresse der noen bor er en persons, selv ved et firmanavn", () => {
    expect(dom("Hun bor i Storgata 5 ved Nordby Regnskap AS.", "address").every(([, k]) => k === false)).toBe(true);
  });
  it("fortrolig adresse gjør adressen til en persons", () => {
    expect(dom("Nordby Regnskap AS, Storgata 5, fortrolig adresse", "address").every(([, k]) => k === false)).toBe(true);
  });
  it("adresse under en linje som begynner med et kommunenavn", () => {
    expect(dom("Nordby kommune\nStorgata 5, 0155 Oslo", "address")).toEqual([["Storgata 5, 0155 Oslo", true]]);
    expect(dom("Nordby Kommune\nStorgata 5, 0155 Oslo", "address")).toEqual([["Storgata 5, 0155 Oslo", false]]);
    // The recipient's line between the letterhead and the address makes it the recipient's.
    expect(dom("Oslo kommune, Bydel Sagene\nTil: Ann-Mari Olsen\nSandakerveien 24 C, H0304, 0473 Oslo", "address"))
      .toEqual([["Sandakerveien 24 C, H0304, 0473 Oslo", false]]);
    expect(dom("Oslo kommune, Bydel Sagene\nAvdeling for helse\nSandakerveien 24 C, 0473 Oslo", "address"))
      .toEqual([["Sandakerveien 24 C, 0473 Oslo", true]]);
  });
  it("kontonummer etter lønn er en persons, etter driftskonto kontorets; en person vinner for samme konto", () => {
    expect(dom("Driftskonto: 1234.56.78903", "kontonr")).toEqual([["1234.56.78903", true]]);
    expect(dom("Lønn utbetales til 1234.56.78903", "kontonr")).toEqual([["1234.56.78903", false]]);
    const t = `Lønn utbetales til ${lagIban("12345678903")}\n\nDriftskonto: 1234.56.78903`;
    expect(dom(t, "iban")).toHaveLength(1);
    expect(dom(t, "kontonr").concat(dom(t, "iban")).every(([, k]) => k === false)).toBe(true);
  });
  it("en ny postboks i et brev som er undertegnet av et firma er kontorets, ikke når en person er nær", () => {
    const brev = (hilsen: string) => `Vi har fått ny adresse: Postboks 12, 0101 Oslo\n\nMed vennlig hilsen\n${hilsen}`;
    expect(dom(brev("Nordby Regnskap AS"), "address")).toEqual([["Postboks 12", true]]);
    expect(dom(brev("Kari Nordmann"), "address")).toEqual([["Postboks 12", false]]);
    expect(dom(`${brev("Nordby Regnskap AS")}\nv/ Kari Nordmann`, "address")).toEqual([["Postboks 12", false]]);
    expect(dom("Vi har fått ny adresse: Postboks 12, 0101 Oslo\nKrisesenteret\n\nHilsen\nNordby Regnskap AS", "address")).toEqual([["Postboks 12", false]]);
  });
  it("kontaktlinjer under en linje som begynner med en institusjon er kontorets, ikke under en setning som nevner den", () => {
    expect(dom("Nordby legesenter\nTelefon: 22 33 44 55", "phone")).toEqual([["22 33 44 55", true]]);
    expect(dom("Vi har vært hos Nordby legesenter i dag\nTelefon: 22 33 44 55", "phone")).toEqual([["22 33 44 55", false]]);
  });
  it("e-post får aldri merket", () => {
    expect(dom("Sentralbord: post@nordby.no", "email").every(([, k]) => k === false)).toBe(true);
  });
  it("kontoradresser", () => {
    expect(kontorEpost("post@nordby.no")).toBe(true);
    expect(kontorEpost("kari.nordmann@nordby.no")).toBe(false);
    expect(kontorEpost("faktura@gmail.com")).toBe(true);
  });
});
