import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { kjorPass, vist } from "../kjede/provefunn";
import { navnIHelse } from "./navnihelse";

describe("navnIHelse", () => {
  it.each([
    ["Kari er syk i dag.", ["person:Kari"]],
    ["Jonas hoster og har feber.", ["person:Jonas"]],
    ["Ola: nøtter\nKari: melk", ["person:Ola", "health:nøtter", "person:Kari", "health:melk"]],
    ["Emne: Fravær - Per er syk", ["person:Per"]],
    ["Emne: Fravær - Per\nHan har feber.", []],
    ["Emne: Kari og Per syke", ["person:Kari", "health:syke"]],
    ["Jeg tror at Ingrid har influensa.", ["person:Ingrid"]],
    ["Karis feber steg i natt.", ["person:Kari"]],
    // No health in the sentence, a header word, an ordinary word or a noun ending.
    ["Kari er på ferie.", []],
    // A nynorsk pronoun opening the sentence is no one.
    ["Ho har kjend diabetes type 2.", []],
    ["Eg har hatt feber sidan måndag.", []],
    ["Fra: nøtter og frukt", []],
    ["Møtet er avlyst fordi lederen er syk.", []],
    ["Styret er sykt opptatt med feber.", []],
    ["Budsjettet: melk og brød", []],
    ["Emne: Budsjett for neste år", []],
    // A care word in the sentence makes no name of a firm or a body (Tine, the dairy; Bufetat).
    ["Tine har sendt brev til Barnevernet.", []],
    ["Bufetat har sendt brev til Barnevernet.", []],
    ["Sigrun har sendt brev til Barnevernet.", ["person:Sigrun"]],
  ])("%s", (tekst, ventet) => {
    expect(vist(kjorPass(navnIHelse, tekst, {}))).toEqual(ventet);
  });
  it("gir helseordet medPerson", () => {
    const ut = kjorPass(navnIHelse, "Ola: nøtter", {});
    expect(ut.find((f) => f.type === "health")).toMatchObject({ medPerson: true, confidence: 0.7 });
  });
});
