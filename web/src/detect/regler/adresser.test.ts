import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { regelFunn } from "../regler";
import { FIENDTLIG_GRENSE, FIENDTLIGE_TEKSTER } from "./lineaer";
import { tidsgrense } from "../../../testoppsett/tidsfaktor";
import { GATEADRESSE_ETTER, gateadresser } from "./adresser";
import { FOR } from "./ramme";

const funn = (t: string) => finnFunn(t, "f").filter((f) => f.type === "address" || f.type === "postnr").map((f) => `${f.type}:${f.text}`);

describe("adresser og postnumre", () => {
  it.each([
    ["Hun bor i Storgata 12B, H0201, 0155 Oslo nå.", ["address:Storgata 12B, H0201, 0155 Oslo"]],
    ["Adresse: Lillevollen 4", ["address:Lillevollen 4"]],
    ["Vi møttes i Karl Johans gate 7", ["address:Karl Johans gate 7"]],
    ["Nordlys AS, Storgata 12, 0155 Oslo", []],
    ["Nordlys AS\nStorgata 12, 0155 Oslo", ["address:Storgata 12, 0155 Oslo"]],
    ["gå opp bakken 3 ganger", []],
    // "gt" shortens gate, but "stengt" is no street.
    ["Hun bor i Storgt. 12 nå", ["address:Storgt. 12"]],
    ["Kirkegt 5, 0153 Oslo", ["address:Kirkegt 5, 0153 Oslo"]],
    ["Hun bor i Ågt 3", ["address:Ågt 3"]],
    ["Butikken er stengt 2 dager", []],
    ["Den var stengt. 5 personer kom", []],
    ["Veien var Hovedstengt 4 uker", []],
    ["Post sendes til N-0155 Oslo", ["postnr:0155 Oslo"]],
    ["Post sendes til X-0155 Oslo", []],
    ["Prosjektet varte 2019–2023 Bergen", []],
    ["Møtet i 5003 Bergen", ["postnr:5003 Bergen"]],
    ["Adresse: Nordre gate 17\t7011 Trondheim Postadresse: Postboks 9123 Torgarden",
      ["address:Nordre gate 17", "postnr:7011 Trondheim", "address:Postboks 9123 Torgarden"]],
    ["Sendes til 0152 Oslo Sentrum", ["postnr:0152 Oslo Sentrum"]],
    ["Postboks 1234 Oslo", []], ["Postboks 123, 0102 Oslo", ["postnr:0102 Oslo"]],
    ["Kari bor på Nesoddtangen", ["address:Nesoddtangen"]],
    ["Han bor på Sykehjemmet", []],
    ["Min nye adresse er Postboks 412 Hamar", ["address:Postboks 412 Hamar"]],
    ["Ny adresse: postboks 77", ["address:postboks 77"]],
    ["Postadresse fra 1. mai: Postboks 9", ["address:Postboks 9"]],
    ["Nordlys AS har fått ny adresse: Postboks 412", []],
    ["Hamar kommune har ny postadresse: Postboks 12", []],
    ["Kari har fått ny adresse: Postboks 412", ["address:Postboks 412"]],
    ["Hun flyttet til Leil. H0304 i fjor", ["address:H0304"]],
    ["Bolignr: U0102", ["address:U0102"]],
    ["Tollbugata 7, leil. 304\n0152 OSLO", ["address:Tollbugata 7", "address:304", "postnr:0152 OSLO"]],
    ["Hun bor i leilighet nr. 12 B i andre etasje", ["address:12 B"]],
    ["Leiligheten har 3 rom, og en leilighet 2 km unna er ledig. Leilighet 3 rom.", []],
    ["He lives at 221B Baker Street, London NW1 6XE now", ["address:221B Baker Street, London NW1 6XE"]],
    ["Office: 350 Fifth Avenue, New York", ["address:350 Fifth Avenue, New York"]],
    ["Sie wohnt in Hauptstraße 5, 10115 Berlin", ["address:Hauptstraße 5, 10115 Berlin"]],
    ["Adres: ul. Marszałkowska 10/12, 00-590 Warszawa", ["address:ul. Marszałkowska 10/12, 00-590 Warszawa"]],
    ["Eiendom Gnr. 12 Bnr. 34 - Haugveien 5", ["address:Gnr. 12 Bnr. 34", "address:Haugveien 5"]],
    ["Gnr/Bnr 12/34, Nedre Berg 7", ["address:Gnr/Bnr 12/34", "address:Nedre Berg 7"]],
    ["Gårdsnr. 12 Bruksnr. 34, Nedre Berg 7", ["address:Gårdsnr. 12 Bruksnr. 34", "address:Nedre Berg 7"]],
    ["G. nr. 12 B. nr. 34 - Nedre Berg 7", ["address:G. nr. 12 B. nr. 34", "address:Nedre Berg 7"]],
    ["Gnr. 12 Bnr. 34 – side 5", []],
    ["Gnr. 12 Bnr. 34 – Mai 5", []],
    ["Gnr. 12 Bnr. 34, Hamar kommune 3", []],
  ])("%j", (tekst, ventet) => expect(funn(tekst)).toEqual(ventet));

  it("en gate oppkalt etter en person beholdes fra navnets slutt", () => {
    const ut = finnFunn("Adressen er Henrik Ibsens gate 5", "f").map((f) => `${f.type}:${f.text}`);
    expect(ut).toContain("address:Henrik Ibsens gate 5");
    expect(ut.some((x) => x.startsWith("person:"))).toBe(false);
  });

  it("en amerikansk adresse tar med delstat og postnummer", () => {
    const ut = regelFunn("Office: 350 Fifth Avenue, New York, NY 10118").filter((f) => f.type === "address").map((f) => f.text);
    expect(ut).toEqual(["350 Fifth Avenue, New York, NY 10118"]);
  });

  it.each(FIENDTLIGE_TEKSTER.adresser)("holder seg lineær på fiendtlig tekst: %s", { timeout: tidsgrense(FIENDTLIG_GRENSE) }, (_navn, tekst) => {
    regelFunn(tekst());
  });

  it("søker bare startene foran et husnummer, og finner det det globale søket finner", () => {
    const globalt = new RegExp(FOR + GATEADRESSE_ETTER, "gu");
    const som = (ms: RegExpExecArray[]) => ms.map((m) => [m.index, ...m]);
    const biter = ["Storgata", "Nedre", "Karl", "Johans", "gate", "St.", "Olavs", "plass", "Kirkegt.", "vei", "Øvre", "Lia", "Haugveien",
      "𝐒torgata", "𝐊irkeveien", "Ola-", "O'", "og", "bor", "i", "5", "12B", "7 C", ", 0155 Oslo", "H0201", ".", ",", ":", "-", "\n",
      " ", "  ", "\u00a0", "\u00ad", "ø", "Ågata", "a".repeat(70) + "veien", "Bjørnstjerne", "Bjørnsons", "torget", "terrasse", "Skogtråkket", "Tunvn."];
    let frø = 5;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    const tilfeldige = Array.from({ length: 3000 }, () =>
      Array.from({ length: 1 + Math.floor(neste() * 14) }, () => biter[Math.floor(neste() * biter.length)]).join(neste() < 0.8 ? " " : ""));
    // The longest names: a prefix and four words; a name reaching back past the look-ahead's 80 characters.
    const lengste = ["Bor i Nedre St. Karl Johans gate 5, 0155 Oslo", "kom fra Øvre Sankt Hans Olavs allé 12B",
      `${"Å".repeat(75)} Lillevei 3`, `x ${"𝐀".repeat(75)}veien 3`, `x ${"𝐀".repeat(76)}veien 3`];
    for (const tekst of [...lengste, ...tilfeldige]) {
      expect(som(gateadresser(tekst)), JSON.stringify(tekst)).toEqual(som([...tekst.matchAll(globalt)]));
    }
  });
});
