import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { regelFunn } from "../regler";
import { bitTekster, lagFnr, tilfeldig } from "../provetall";
import { FIENDTLIG_GRENSE, FIENDTLIGE_TEKSTER } from "./lineaer";
import { tidsgrense } from "../../../testoppsett/tidsfaktor";
import { forste } from "./ramme";
import { REFERANSE } from "./telefon";

const telefoner = (t: string) => finnFunn(t, "f").filter((f) => f.type === "phone").map((f) => f.text);

describe("telefonnumre", () => {
  const fnr = lagFnr(tilfeldig(3));
  it.each([
    ["Ring meg på +47 912 34 567 i morgen", ["+47 912 34 567"]],
    ["Telefon (+47) 91 23 45 67 i dag", ["(+47) 91 23 45 67"]],
    ["Mobil (0047) 912 34 567.", ["(0047) 912 34 567"]],
    ["Ring (91234567) eller (+47 912 34 568)", ["91234567", "+47 912 34 568"]],
    ["Ring +4791234567 eller 0047 91234568", ["+4791234567", "0047 91234568"]],
    ["Tlf: 22 33 44 55", ["22 33 44 55"]],
    ["Mobil 91234567", ["91234567"]],
    ["4791 2345 er nummeret", ["4791 2345"]],
    ["Tlf: 20240315", ["20240315"]],
    ["IMG_20240315_1234.jpg", []],
    ["DTSTART:20240312T090000Z\nDTEND:20240312T100000Z", []],
    ["DTSTART;VALUE=DATE:20240312\nSUMMARY:Møte", []],
    ["Nytt nummer 20240312 fra mars", ["20240312"]],
    ["Beløpet er 12 345 678 kroner", []],
    ["Pris: 91234567", []],
    ["Det koster 91234567 kr", []],
    ["Faktura nr 91234567", []],
    ["KID: 912 34 567", ["912 34 567"]],
    [`Fnr ${fnr}`, []],
    ["Dato 12.03.2024", []],
    ["Ring +46 70 123 45 67", ["+46 70 123 45 67"]],
    ["Nummer (+289) 123 4567", []],
    ["Nummer (+44) 20 7946 0958", ["(+44) 20 7946 0958"]],
    ["Call +1 (415) 555-0132 today", ["+1 (415) 555-0132"]],
    ["Toll free 1-800-555-0199", ["1-800-555-0199"]],
    ["Office (212) 555-0147", ["(212) 555-0147"]],
    ["Direct 415-555-0132 ext. 204", ["415-555-0132 ext. 204"]],
    ["Sak 415-555-0132 er lukket", []],
    ["Tlf.: 022-33 44 55", ["022-33 44 55"]],
    ["Faks 02-123 45 67", ["02-123 45 67"]],
    ["Ordrenummer 022-33 44 55", []],
    ["Mobil: 4155550132", ["4155550132"]],
    ["Referanse 4155550132", []],
    ["Ring meg på 0731234567", ["0731234567"]],
    ["Tlf 212-555-0147", ["212-555-0147"]],
    ["Kundeservice 073-123 45 67", ["073-123 45 67"]],
    ["Faktura nr 073-123 45 67", []],
  ])("%j", (tekst, ventet) => expect(telefoner(tekst)).toEqual(ventet));

  it.each(FIENDTLIGE_TEKSTER.telefon)("holder seg lineær på fiendtlig tekst: %s", { timeout: tidsgrense(FIENDTLIG_GRENSE) }, (_navn, tekst) => {
    regelFunn(tekst());
  });
});

describe("the reference label before a number", () => {
  // The form with a look-behind of its own on «ref»; the one before the list already holds there.
  const bak =
    /(?<![\p{L}])(?:faktura|ordre|bestilling|prosjekt|kunde|sak|kid|kontrakt|avtale|referanse|(?<!p)ref|po|innkjøpsordre|vare|artikkel|serie|lisens|dokument|journal|bilag|konto)(?:\s*s?-?\s*(?:nr|nummer|id))?\.?\s*[:.#]?\s*$/iu;
  const svar = (m: RegExpExecArray | null) => m && [m.index, m[0]];

  it.each([["Faktura nr. "], ["pref: "], ["Pref "], ["Ref.nr: "], ["ølref "], ["1ref#"], ["Kunde-id\t"], ["xpo "]])("%j", (tekst) =>
    expect(svar(forste(REFERANSE, tekst))).toEqual(svar(bak.exec(tekst))));

  it("finds over random text what the look-behind form finds", () => {
    const biter = ["ref", "Ref", "p", "P", "po", "kid", "faktura", "nr", "-", "s", ".", ":", "#", " ", " ", "\t", "\n", "ø", "1", "𝐀"];
    const tekster = bitTekster(tilfeldig(43), biter, 8, 3000);
    for (const tekst of tekster) expect([tekst, svar(forste(REFERANSE, tekst))]).toEqual([tekst, svar(bak.exec(tekst))]);
    expect(tekster.filter((t) => bak.test(t)).length).toBeGreaterThan(100);
  });
});
