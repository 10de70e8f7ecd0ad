import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { hentTekst } from "../../documents/tekstuttrekk";
import type { Blokk } from "../finnfunn";
import {
  celletekst, erFeltnavn, erOverskriftlik, fnrEtikett, kolonneindeks, kolonneOverskrift, lesTabell, overskriftForFelt,
  referanseOverskrift,
} from "./lesing";

const fil = (navn: string) => new Uint8Array(readFileSync(new URL(`./testdata/${navn}`, import.meta.url)));
const over = (tekst: string, ord: string, nr = 0) => {
  const t = lesTabell(tekst);
  let pos = -1;
  for (let i = 0; i <= nr; i++) pos = tekst.indexOf(ord, pos + 1);
  return t && overskriftForFelt(tekst, t, pos);
};

describe("lesTabell", () => {
  it.each([
    ["sep=; vinner over flere komma", "sep=;\nNavn;Kommentar\nKari, Ola;ja, nei, kanskje\n", "Kommentar", "nei"],
    ["sitert felt med komma og doble anførsler", 'Navn,Kommentar\nKari,"sa ""hei"", og gikk"\n', "Kommentar", "gikk"],
    ["linjeskift i sitert felt", 'Navn;Merknad;Tlf\nKari;"første\nandre";41234567\n', "Tlf", "41234567"],
    ["tabulator", "Navn\tTelefon\nKari\t41234567\nOla\t90011223\n", "Telefon", "90011223"],
  ])("%s", (_navn, tekst, ventet, ord) => {
    expect(over(tekst, ord)).toBe(ventet);
  });

  it.each([
    ["spørsmål som overskrift", "Navn;Hva skjedde i går?\nKari;ingenting\n"],
    ["én linje", "Navn;Telefon\n"],
    ["setning", "Dette er en setning. Med komma, og mer.\nOg enda en, linje.\n"],
  ])("ingen tabell: %s", (_navn, tekst) => {
    expect(lesTabell(tekst)).toBeUndefined();
  });

  it("gjentatt overskrift starter på nytt, og en post med annet feltantall får ingen", () => {
    const tekst = "Navn;Tlf\nKari;1\nNavn;Tlf\nOla;2\nbare ett felt\n";
    expect(over(tekst, "Ola")).toBe("Navn");
    expect(over(tekst, "Navn", 1)).toBeUndefined();
    expect(over(tekst, "bare")).toBeUndefined();
  });

  it("LibreOffice-CSV med sep-linje, sitater, linjeskift og gjentatt overskrift", async () => {
    const u = await hentTekst({ ext: "csv" }, fil("klienter.csv"));
    const t = lesTabell(u.text)!;
    expect(t.skille).toBe(";");
    expect(over(u.text, "når hun er på jobb")).toBe("Merknad");
    expect(over(u.text, "Bakkelia 9")).toBe("Adresse");
    expect(over(u.text, "250561")).toBe("Fødselsdato");
    const p = await hentTekst({ ext: "csv" }, fil("personer.csv"));
    expect(over(p.text, "Ingrid")).toBe("Navn");
    expect(over(p.text, "22570")).toBe("del 2");
  });
});

describe("overskriftstester", () => {
  it.each([
    ["Fød-\nsels­dato :", "Fødselsdato"],
    ["  Tlf.* ", "Tlf"],
  ])("celletekst(%j)", (inn, ut) => expect(celletekst(inn)).toBe(ut));

  it.each([
    ["Adresse", true], ["ICPC-2 kode", true], ["Rom 12", false], ["ukjent", false], ["xxx", false], ["12", false],
  ])("erOverskriftlik(%s) = %s", (t, ja) => expect(erOverskriftlik(t)).toBe(ja));

  it.each([
    ["Fødselsnr.", true], ["fodselsnummer", true], ["P-nr", true], ["pid", true], ["Fødsel", false],
  ])("fnrEtikett(%s) = %s", (t, ja) => expect(fnrEtikett(t)).toBe(ja));

  it.each([
    ["Kundenr", true], ["KID", true], ["Betalingsreferanse (KID)", true], ["Beløp", true], ["Navn", false],
  ])("referanseOverskrift(%s) = %s", (t, ja) => expect(referanseOverskrift(t)).toBe(ja));

  it.each([["Startdato", true], ["Født", true], ["Ansattnr", true], ["Fornavn", true], ["Adresse", false]])(
    "erFeltnavn(%s) = %s", (t, ja) => expect(erFeltnavn(t)).toBe(ja));
});

describe("kolonneindeks", () => {
  // Cells as the workbook reader gives them: one block per cell with sheet, row and column.
  function ark(rader: string[][]): { tekst: string; blokker: Blokk[] } {
    let tekst = "";
    const blokker: Blokk[] = [];
    rader.forEach((rad, r) => rad.forEach((v, k) => {
      if (v === "") return;
      blokker.push({ start: tekst.length, end: tekst.length + v.length, celle: { ark: "0", rad: r, kol: k } });
      tekst += v + "\n";
    }));
    return { tekst, blokker };
  }

  it("gir overskriftslinjene over en celle, nærmeste først, og merknader under verdier", () => {
    const { tekst, blokker } = ark([
      ["Kontakt", ""],
      ["Telefon", "Navn"],
      ["41234567", "Kari"],
      ["90011223", "se over"],
      ["Faksnr", "ring først"],
      ["22334455", "Ola"],
    ]);
    const i = kolonneindeks(tekst, blokker)!;
    expect(kolonneindeks(tekst, blokker)).toBe(i);
    expect(kolonneOverskrift(i, tekst.indexOf("41234567"))).toEqual(["Telefon", "Kontakt"]);
    // A text under a heading is heading-like too and stacks on it; a remark needs a value above.
    expect(kolonneOverskrift(i, tekst.indexOf("se over"))).toEqual(["Kari", "Navn"]);
    // A field name under a value starts a new heading; other text there is a remark.
    expect(kolonneOverskrift(i, tekst.indexOf("22334455"))).toEqual(["Faksnr"]);
    expect(kolonneOverskrift(i, tekst.indexOf("Kontakt"))).toBeUndefined();
  });
});
