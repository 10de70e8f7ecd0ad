import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { kjorPass, vist } from "../kjede/provefunn";
import { bitTekst, tilfeldig } from "../provetall";
import { treff } from "../regler/ramme";
import { ETTER_SMAORD, navnIHelse, SETNINGSSTART } from "./navnihelse";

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

describe("the name searches the web view compiles", () => {
  // The look-behind forms they replace: the names they find and the colons after them.
  const NAVN = "\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?";
  const VERB = "er|var|har|hadde|ble|blir|fikk|får|kaster|hoster|sover|spiser|holdes|skal|må|tåler";
  const bakSetningsstart = new RegExp(`(?:^|(?<=[.!?][ \\t]+))[ \\t]*(${NAVN})(?:[ \\t]+(?:${VERB})(?![\\p{L}])|[ \\t]*:)`, "gmu");
  const bakSmaord = new RegExp(`(?<=(?<![\\p{L}])(?:at|om|når|fordi|og|men|der|så)[ \\t]+)(${NAVN})(?=[ \\t]+(?:er|var|har|hadde|ble|blir|fikk|får)(?![\\p{L}]))`, "gu");
  const navn = (l: Iterable<RegExpMatchArray>) => [...l].map((m) => [m.index! + m[0].indexOf(m[1]), m[1], m[0].endsWith(":")]);
  const sammenlign = (tekst: string) => {
    expect([tekst, navn(tekst.matchAll(SETNINGSSTART))]).toEqual([tekst, navn(tekst.matchAll(bakSetningsstart))]);
    expect([tekst, navn(treff(ETTER_SMAORD, tekst))]).toEqual([tekst, navn(tekst.matchAll(bakSmaord))]);
  };

  it.each([
    ["Kari er syk. Ola har feber!  Per:\tnøtter\nLiv-Mari må hjem"],
    ["at Kari er, og  Ola var; så Per-Ole fikk at\tLiv får"],
    ["x.Kari er . Ola er ?\tPer er\r\nAnn er at Ann er"],
    ["Kari:Ola er. Kari er. Ola er.\n\n. Per er og Ola er så Ann er"],
  ])("%s", (tekst) => sammenlign(tekst));

  it("finds over random text what the look-behind forms find", () => {
    const r = tilfeldig(41);
    const biter = ["Kari", "Ola", "Per-Ole", "ola", "er", "har", "må", "at", "og", "så", "når", "ikke", ".", "!", "?", ":", " ", " ", "  ", "\t", "\n", "a", "1", "𝐀"];
    for (let n = 0; n < 3000; n++) sammenlign(bitTekst(r, biter, 14, [" ", ""]));
  });
});
