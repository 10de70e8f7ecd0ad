import { describe, expect, it } from "vitest";
import {
  bakMerkelappHer,
  beholdteForekomster,
  celleNokkel,
  erNavnHer,
  hemmelighetHer,
  iSaksfelt,
  iSammeCelle,
  iStiEllerLenke,
  kortEllerManed,
  kortNavnHer,
  kortTallEllerManed,
  liknerDato,
  ordMedTall,
  staarAlene,
  tallEllerManed,
  tekstform,
  vedSidenAvPerson,
} from "./kontekst";
import type { Sokeord } from "./sokeord";

/** The span of the first (or n-th) occurrence of `verdi` in `tekst`. */
function ved(tekst: string, verdi: string, n = 0): [number, number] {
  let i = -1;
  for (let k = 0; k <= n; k++) i = tekst.indexOf(verdi, i + 1);
  if (i < 0) throw new Error(`${verdi} mangler i ${tekst}`);
  return [i, i + verdi.length];
}

const ord = (text: string, mer: Partial<Sokeord> = {}): Sokeord => ({ text, entityKey: `person:${text.toLowerCase()}`, type: "person", ...mer });

describe("staarAlene", () => {
  it.each([
    ["a;Kari;b", true],
    ["Navn\n1. Kari", true],
    ['x,"Kari"\n', true],
    ["Kari", true],
    ["\tKari  \t", true],
    ["Kari Nordmann", false],
    ["Karix", false],
    ["hei Kari;", false],
    ["12. Kari", true],
    ["Kapittel 1. Kari", false],
  ])("%j: %s", (tekst, ja) => {
    const [s, e] = ved(tekst, "Kari");
    expect(staarAlene(tekst, s, e)).toBe(ja);
  });
});

describe("cells, persons and labels", () => {
  it("iSammeCelle compares the field's surroundings with the cells it was found in", () => {
    const o = ord("Ola", { celler: [["Navn:", ""], ["Kontakt", "(leder)"]] });
    const ja = "x;Navn: Ola;y";
    const nei = "x;Til: Ola;y";
    expect(iSammeCelle(ja, ...ved(ja, "Ola"), o)).toBe(true);
    expect(iSammeCelle(nei, ...ved(nei, "Ola"), o)).toBe(false);
    const t3 = "a|kontakt Ola (Leder)|b";
    expect(iSammeCelle(t3, ...ved(t3, "Ola"), o)).toBe(true);
  });

  it("vedSidenAvPerson looks in the same sentence only", () => {
    const liste = [ord("Kari Nordmann"), ord("Li", { stor: true }), ord("Ola", { alene: true })];
    const cases: [string, boolean][] = [
      ["Kari Nordmanns lege er Hansen.", true],
      ["Kari Nordmann var her. Lege er Hansen.", false],
      ["[PERSON_4] har lege Hansen.", true],
      ["Li og Ola har lege Hansen.", false],
    ];
    for (const [tekst, ja] of cases) expect(vedSidenAvPerson(tekst, ...ved(tekst, "Hansen"), liste)).toBe(ja);
  });

  it.each([
    ["Passord: hemmelig1", "hemmelig1", true],
    ["passord = hemmelig1", "hemmelig1", true],
    ["Passord\n  hemmelig1", "hemmelig1", true],
    ["Jeg liker hemmelig1 godt", "hemmelig1", false],
    ["Koden til nøkkelboksen er 4821", "4821", true],
    ["Koden var 4821", "4821", false],
    ["Vi var 4821 personer", "4821", false],
    // A JSON member under a password key, and Markdown's emphasis around a label.
    ['{"brukernavn": "hstrand", "passord": "lavendel"}', "lavendel", true],
    ['{"pinKode": 4821}', "4821", true],
    ['{"kommentar": "lavendel"}', "lavendel", false],
    ["- **Passord:** lavendel", "lavendel", true],
    ["**Passord**: lavendel", "lavendel", true],
  ])("hemmelighetHer(%j)", (tekst, verdi, ja) => {
    expect(hemmelighetHer(tekst, ...ved(tekst, verdi))).toBe(ja);
  });

  it("bakMerkelappHer: labels of case, reference and member numbers, and table columns", () => {
    const o: Sokeord = { text: "12345", entityKey: "saksnr:12345", type: "saksnr", bakMerkelapp: true };
    for (const [tekst, ja] of [
      ["Saksnr: 12345", true],
      ["Vår ref. 12345", true],
      ["Kundenummer: 12345", true],
      ["Medlemsnr 12345", true],
      ["Beløp 12345", false],
      ["Xsaksnr: 12345", false],
    ] as const)
      expect(bakMerkelappHer(tekst, ...ved(tekst, "12345"), o)).toBe(ja);
    const rad: Sokeord = { ...o, iRad: true, filer: new Set(["f1"]), kolonner: new Map([["f2", new Set(["Ark1:C", "csv:saksnr"])]]) };
    const celle = "Beløp\n12345\n";
    expect(bakMerkelappHer(celle, ...ved(celle, "12345"), rad, "f1")).toBe(true);
    expect(bakMerkelappHer(celle, ...ved(celle, "12345"), rad, "f3")).toBe(false);
    expect(bakMerkelappHer(celle, ...ved(celle, "12345"), rad, "f2", celleNokkel("Ark1", "C"))).toBe(true);
    expect(bakMerkelappHer(celle, ...ved(celle, "12345"), rad, "f2", "?")).toBe(true);
    expect(bakMerkelappHer(celle, ...ved(celle, "12345"), rad, "f2", "Ark1:D")).toBe(false);
    const csv = "navn;saksnr;beløp\nKari;12345;10\n";
    expect(bakMerkelappHer(csv, ...ved(csv, "12345"), rad, "f2")).toBe(true);
    const csv2 = "navn;beløp\nKari;12345\n";
    expect(bakMerkelappHer(csv2, ...ved(csv2, "12345"), rad, "f2")).toBe(false);
  });

  // A JSON member's whole value under a key of its kind, a string or a bare number, on any line of the file.
  it.each([
    ['[\n  {\n    "adresse": "Solbakken 14",\n    "postnr": "4631",\n    "poststed": "Kristiansand"\n  }\n]', true],
    ['{"gateadresse": "Fjellveien 3B", "postNummer": 4631}', true],
    ['{"zip_code":"4631"}', true],
    ['{"antall": 4631, "ref": "4631"}', false],
    ['{"postnr": "4631 Kristiansand"}', false],
    ["postnr 4631", false],
  ])("bakMerkelappHer for a postcode in %j", (tekst, ja) => {
    const o: Sokeord = { text: "4631", entityKey: "postnr:4631", type: "postnr", bakMerkelapp: true, iRad: true, filer: new Set(["f"]) };
    expect(bakMerkelappHer(tekst, ...ved(tekst, "4631"), o, "f")).toBe(ja);
  });
});

describe("shapes of numbers", () => {
  it.each([
    ["2023/1234", "|/|"],
    ["2023 – 1234", "|-|"],
    ["12⁄2023", "|/|"],
    ["AB-12", "|-|"],
  ])("tekstform(%j) = %j", (t, f) => {
    expect(tekstform(t)).toBe(f);
  });

  it.each([
    ["12345", true, true],
    ["123456", false, true],
    ["03/2023", true, true],
    ["3. 2023", true, true],
    ["AB12", false, false],
    ["13/2023", true, false],
  ])("%j: kortTallEllerManed %s, tallEllerManed %s", (t, kort, tall) => {
    expect(kortTallEllerManed(t)).toBe(kort);
    expect(tallEllerManed(t)).toBe(tall || /^\d{1,2}\D+(19|20)\d\d$/.test(t));
  });

  it("kortEllerManed: short numbers with a slash, month and year, and week numbers", () => {
    expect(kortEllerManed("12/345", "sak 12/345", 4)).toBe(true);
    expect(kortEllerManed("12345", "sak 12345", 4)).toBe(false);
    expect(kortEllerManed("03/2023", "x 03/2023", 2)).toBe(true);
    expect(kortEllerManed("12-2023", "uke 12-2023", 4)).toBe(true);
    expect(kortEllerManed("12-2023", "sak 12-2023", 4)).toBe(false);
  });

  it("ordMedTall: a dictionary word before a small number", () => {
    const t = "Per 3 dager og hus 12 år og hus-leie";
    expect(ordMedTall(t, ...ved(t, "Per"))).toBe(true);
    expect(ordMedTall(t, ...ved(t, "hus"))).toBe(false);
    expect(ordMedTall(t, ...ved(t, "hus", 1))).toBe(true);
    expect(ordMedTall(t, ...ved(t, "hus", 1), false)).toBe(false);
  });
});

describe("paths, links, case fields and dates", () => {
  it.each([
    ["Se /arkiv/2023-1234.pdf her", true],
    ["Se arkiv 2023-1234.pdf her", true],
    ["https://x.no/sak?id=2023-1234", true],
    ["C:\\Saker\\2023-1234 notat", true],
    ["mappe%2F2023-1234", true],
    ["Saken 2023-1234 gjelder", false],
    ["dato 15/03/2023 her", false],
  ])("iStiEllerLenke(%j) = %s", (tekst, ja) => {
    const verdi = tekst.includes("03/2023") ? "03/2023" : "2023-1234";
    expect(iStiEllerLenke(tekst, ...ved(tekst, verdi))).toBe(ja);
  });

  it.each([
    ["født 15/03/2023 i Oslo", "03/2023", true],
    ["møte 15.03.2023", "03.2023", true],
    ["møte 15-03-2023", "03-2023", true],
    ["15032023", "032023", true],
    ["sak 03/2023 åpnet", "03/2023", false],
    ["versjon v1.03.2023", "03.2023", false],
    ["/arkiv/15/03/2023.pdf", "03/2023", false],
  ])("liknerDato(%j, %j) = %s", (tekst, verdi, ja) => {
    expect(liknerDato(tekst, ...ved(tekst, verdi))).toBe(ja);
  });

  const xml = '<?xml version="1.0"?><w:p><w:r><w:t>arkiv/sak 15/03/2023</w:t></w:r><w:r><w:t>.pdf</w:t></w:r></w:p>';
  it.each([
    ["a soft hyphen between month and year", "møte 15.03\u00AD2023", "03\u00AD2023", false, false, true],
    ["a zero-width space between month and year", "møte 15.03\u200B2023", "03\u200B2023", false, false, true],
    ["joined digits that are no month and year", "møte 15.0\u00AD32023", "0\u00AD32023", false, false, false],
    ["a query far back on a long path line", `/mapper/rapport?${"a".repeat(100)}&dato=15/03/2023`, "03/2023", true, false, true],
    ["a long path line without a query", `/mapper/rapport/${"a".repeat(100)}&dato=15/03/2023`, "03/2023", true, false, false],
    ["a day right after another sign", "x=15/03/2023.pdf", "03/2023", false, false, true],
    ["a path word before the day, prose after", "arkiv/sak 15/03/2023 notat", "03/2023", false, false, true],
    ["a path word before the day, a file name after", "arkiv/sak 15/03/2023.pdf", "03/2023", false, false, false],
    ["a file name after it across XML runs", xml, "03/2023", false, false, false],
    ["the same with line-bounded fields", xml, "03/2023", false, true, true],
  ])("liknerDato: %s", (_navn, tekst, verdi, sti, linjekant, ja) => {
    expect(liknerDato(tekst, ...ved(tekst, verdi), sti, linjekant)).toBe(ja);
  });

  it.each([
    ["Saksnr: 12/345", true],
    ["Vår ref: 12/345", true],
    ["journalpost-id 12/345", true],
    ["12/345", true],
    ["Beløp 12/345 kr", true],
    ["Beløp:12/345", false],
    ["foo;12/345", true],
    ['<a href="12/345">', true],
  ])("iSaksfelt(%j) = %s", (tekst, ja) => {
    expect(iSaksfelt(tekst, ...ved(tekst, "12/345"))).toBe(ja);
  });
});

describe("names", () => {
  it.each([
    ["Tor kom i går.", "Tor", true],
    ["Tors bil er ny.", "Tor", true],
    ["Tors morgen kom regnet.", "Tor", false],
    ["Vi sees Tor.", "Tor", false],
    ["det var Tor som sa", "Tor", true],
    ["Per 3 dager", "Per", false],
    ["sa Per at", "Per", true],
    ["IT-avdelingen og IT", "IT", true],
    // A short given name that is also a word, at a sentence's start: a name before what a person does in minutes.
    ["Sak 1: Liv orienterte om økonomien.", "Liv", true],
    ["Sak 3: Siv la fram budsjettet.", "Siv", true],
    ["Tor redegjorde for saken.", "Tor", true],
    ["Ask foreslo å utsette saken.", "Ask", true],
    ["Liv og helse er viktig.", "Liv", false],
    ["Siv vokser langs vannet.", "Siv", false],
    ["Tor i dag er det fint.", "Tor", false],
    ["Sak 2: Bo orienterte om saken.", "Bo", true],
    ["takk til Bo for hjelpen", "Bo", true],
    ["Bo i Oslo er dyrt.", "Bo", false],
  ])("kortNavnHer(%j, %s) = %s", (tekst, verdi, ja) => {
    const o = ord(verdi);
    const [s] = ved(tekst, verdi, verdi === "IT" ? 1 : 0);
    expect(kortNavnHer(tekst, s, o, [verdi])).toBe(ja);
  });

  it.each([
    ["Even if it rains", "Even", false, false],
    ["Møt Even i dag", "Even", false, true],
    ["Line manager said", "Line", false, false],
    ["navn;Line;telefon;adresse\nKari;x;y;z", "Line", false, false],
    ["Vi ses i Mai 2024.", "Mai", true, false],
    ["Hilsen Mai og Ola", "Mai", true, true],
    ["Liv koster 200 kr", "Liv", true, false],
    ["Et nytt Liv.", "Liv", true, true],
    ["Liv-forsikring", "Liv", true, false],
    ["mai", "mai", true, false],
  ])("erNavnHer(%j, %s, %s) = %s", (tekst, verdi, sterkt, ja) => {
    expect(erNavnHer(tekst, ...ved(tekst, verdi), sterkt, false)).toBe(ja);
  });
});

describe("kept values", () => {
  it("finds a kept e-mail as letters and digits with its edge state", () => {
    const t = "Skriv til kari.nordmann@firma.no eller xkari.nordmann@firma.no";
    const f = beholdteForekomster(t, ["kari.nordmann@firma.no"]);
    expect(f.map((x) => [t.slice(x.start, x.end), x.rene])).toEqual([
      ["kari.nordmann@firma.no", true],
      ["kari.nordmann@firma.no", false],
    ]);
  });
});
