import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { hentTekst } from "../../documents/tekstuttrekk";
import { finnFunn, nyttFunn, type Blokk } from "../finnfunn";
import type { Funn, Funntypeid } from "../funn";
import { navngirIdentifikator, tallITabell, TELEFONLAPP_SLUTT, UTENFOR_ORD } from "./tall";
import { bitTekster, tilfeldig } from "../provetall";

const vis = (funn: Funn[]) => funn.map((f) => `${f.type}:${f.text}`);

describe("tallITabell i hele deteksjonen", () => {
  it.each([
    ["tre på rad under Ordrenr", "Navn\tOrdrenr\nKari Nordmann\t41234567\nOla Hansen\t41234568\nPer Olsen\t41234569\n",
      [], ["41234567", "41234568", "41234569"]],
    ["tre på rad under Mobil", "Navn\tMobil\nKari Nordmann\t41234567\nOla Hansen\t41234568\nPer Olsen\t41234569\n",
      ["41234567", "41234568", "41234569"], []],
    ["tre på rad bak Tlf: og komma", "Tlf: 41234567, 41234568, 41234569", ["41234567", "41234568", "41234569"], []],
    ["bak Tlf med skråstrek og «og»", "Tlf 41234567 / 41234568 og 41234569", ["41234567", "41234568", "41234569"], []],
    ["tre på rad med +47", "+47 41234567\n+47 41234568\n+47 41234569\n", ["+47 41234567", "+47 41234568", "+47 41234569"], []],
    ["tre på rad uten noe rundt", "41234567\n41234568\n41234569\n", [], ["41234567", "41234568", "41234569"]],
    ["tre på rad med en person på hver linje", "Kari Nordmann 41234567\nOla Hansen 41234568\nPer Olsen 41234569\n",
      ["41234567", "41234568", "41234569"], []],
    ["to på rad er ingen rekke", "41234567\n41234568\n", ["41234567", "41234568"], []],
    ["et annet nummer i rekken fjerner hele", "Løpenummer 41234567\nKari Nordmann 41234568\n41234569\n", [],
      ["41234567", "41234568", "41234569"]],
    ["alene under Fakturanummer", "Fakturanummer:\n41234567\n", [], ["41234567"]],
    ["alene under Kontakt", "Kontakt:\n41234567\n", ["41234567"], []],
    ["alene under en KID-linje", "KID\n41234567\n", [], ["41234567"]],
    ["alene under Referanse (KID)", "Referanse (KID):\n41234567\n", [], ["41234567"]],
    ["alene under Referanse", "Referanse:\n41234567\n", ["41234567"], []],
  ])("%s", (_navn, tekst, blir, gaar) => {
    const tekster = finnFunn(tekst, "f").filter((f) => f.type === "phone").map((f) => f.text);
    for (const t of blir) expect(tekster).toContain(t);
    for (const t of gaar) expect(tekster).not.toContain(t);
  });
});

describe("tallITabell i ekte filer", () => {
  const fil = (navn: string) => new Uint8Array(readFileSync(new URL(`./testdata/${navn}`, import.meta.url)));
  it.each(["betalinger.csv", "betalinger.xlsx"])("%s: ordrenumre og KID går, telefonene blir", async (navn) => {
    const u = await hentTekst({ ext: navn.split(".").pop()! }, fil(navn));
    const funn = vis(finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader));
    expect(funn).toEqual(expect.arrayContaining(["phone:92345670", "phone:92345671", "phone:92345672", "person:Kari Nordmann"]));
    for (const t of ["51234560", "51234561", "51234562", "47123456", "61234567"]) expect(funn.join(" ")).not.toContain(t);
  });
});

// Findings made by hand, for the numbers the rules seldom give (organisation numbers in runs, postcodes).
const lag = (tekst: string, deler: [Funntypeid, string, number?][]): Funn[] => {
  const ut: Funn[] = [];
  for (const [type, text, fra] of deler) {
    const start = tekst.indexOf(text, fra ?? 0);
    ut.push(nyttFunn({ type, text, start, end: start + text.length, confidence: 0.9, source: "regel" }, "f"));
  }
  return ut.sort((a, b) => a.start - b.start);
};

describe("tallITabell med funn laget for hånd", () => {
  it("organisasjonsnumre som teller opp går; like numre teller ikke som rekke", () => {
    const tekst = "Orgnr 923609016\nOrgnr 923609017\nOrgnr 923609018\nOrgnr 974760673\nOrgnr 974760673\n";
    const funn = lag(tekst, [["orgnr", "923609016"], ["orgnr", "923609017"], ["orgnr", "923609018"], ["orgnr", "974760673"], ["orgnr", "974760673", 70]]);
    expect(vis(tallITabell(funn, tekst))).toEqual(["orgnr:974760673", "orgnr:974760673"]);
  });

  it.each([
    ["KID: 12345678903", "12345678903", false],
    ["KID: 1234.56.78903", "1234.56.78903", true],
    ["KID mangler, betal til 12345678903", "12345678903", true],
    ["Betal uten KID til 12345678903", "12345678903", true],
    ["Kontonr/KID: 12345678903", "12345678903", true],
    ["Betalingsreferanse\n12345678903", "12345678903", false],
  ])("kontonummer etter KID: %j", (tekst, verdi, blir) => {
    const ut = tallITabell(lag(tekst, [["kontonr", verdi]]), tekst);
    expect(ut.length === 1).toBe(blir);
  });

  it("postnumre under overskrifter går når arket ellers ikke har personopplysninger", () => {
    const tekst = "Sted\tPostnr\nOslo\t0150\nBergen\t5003";
    const celle = (start: number, end: number, rad: number, kol: number): Blokk => ({ start, end, celle: { ark: "0", rad, kol } });
    const blokker = [celle(0, 4, 0, 0), celle(5, 11, 0, 1), celle(12, 16, 1, 0), celle(17, 21, 1, 1), celle(22, 28, 2, 0), celle(29, 33, 2, 1)];
    const postnr = lag(tekst, [["postnr", "0150"], ["postnr", "5003"]]);
    expect(tallITabell(postnr, tekst, blokker)).toEqual([]);
    const medPerson = [...postnr, ...lag(tekst, [["person", "Bergen"]])];
    expect(tallITabell(medPerson, tekst, blokker)).toHaveLength(3);
  });

  it.each([
    ["Ordrenr", true], ["Kunde-ID", true], ["Referanse", true], ["ID", true], ["bruker_id", true], ["Beløp", true],
    ["Nr", false], ["Kontaktnummer", false], ["Telefonnr", false], ["Mobilnummer", false], ["Navn", false],
  ])("navngirIdentifikator(%s) = %s", (h, ja) => expect(navngirIdentifikator(h)).toBe(ja));
});

describe("telefonmerkelappen foran et tall uten blikk bakover", () => {
  // The look-behind form it stands for: the same pattern with the character before a label looked behind at.
  const bak = new RegExp(TELEFONLAPP_SLUTT.source.split(UTENFOR_ORD).join("(?<![\\p{L}\\p{N}])"), "iu");
  it.each([["Tlf: "], ["xtlf "], ["Mob. "], ["tel"], ["hjem: +47 "], ["ahjem: "], ["1m: "], ["Mobiltelefon (privat): "], ["𝐀dir "], ["Direkte nr. ("]])("%j", (tekst) =>
    expect(TELEFONLAPP_SLUTT.test(tekst)).toBe(bak.test(tekst)));
  it("finner det samme på tilfeldig tekst", () => {
    const biter = ["tlf", "mob", "tel", "dir", "t", "m", "hjem", "a", "1", "é", "𝐀", " ", " ", ":", ".", "nr", "(", ")", "+47", "\n"];
    const tekster = bitTekster(tilfeldig(73), biter, 6, 3000);
    for (const tekst of tekster) expect([tekst, TELEFONLAPP_SLUTT.test(tekst)]).toEqual([tekst, bak.test(tekst)]);
    expect(tekster.filter((t) => bak.test(t)).length).toBeGreaterThan(300);
  });
});
