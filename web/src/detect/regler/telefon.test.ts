import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { lagFnr, tilfeldig } from "../provetall";

const telefoner = (t: string) => finnFunn(t, "f").filter((f) => f.type === "phone").map((f) => f.text);

describe("telefonnumre", () => {
  const fnr = lagFnr(tilfeldig(3));
  it.each([
    ["Ring meg på +47 912 34 567 i morgen", ["+47 912 34 567"]],
    ["Tlf: 22 33 44 55", ["22 33 44 55"]],
    ["Mobil 91234567", ["91234567"]],
    ["4791 2345 er nummeret", ["4791 2345"]],
    ["Tlf: 20240315", ["20240315"]],
    ["IMG_20240315_1234.jpg", []],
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
  ])("%j", (tekst, ventet) => expect(telefoner(tekst)).toEqual(ventet));
});
