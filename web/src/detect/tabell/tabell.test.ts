import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { hentTekst } from "../../documents/tekstuttrekk";
import { finnFunn, type Blokk } from "../finnfunn";
import type { Funn, RaaFunn } from "../funn";
import { celleverdi, kolonneart } from "./kolonner";
import { OVERSKRIFTSORD } from "./tabellfunn";
import { bitTekster, tilfeldig } from "../provetall";
import { lesNavn, navneart, navnekolonner } from "../kontekst/navnekolonner";

const fil = (navn: string) => new Uint8Array(readFileSync(new URL(`./testdata/${navn}`, import.meta.url)));
async function funnIFil(navn: string): Promise<{ funn: Funn[]; vis: string[] }> {
  const u = await hentTekst({ ext: navn.split(".").pop()! }, fil(navn));
  const funn = finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader);
  return { funn, vis: funn.map((f) => `${f.type}:${f.text}`) };
}
const flagg = (funn: Funn[], tekst: string) => funn.find((f) => f.text === tekst);

describe("tabeller i ekte filer", () => {
  it.each([
    ["klienter.csv", [
      "address:Elvebakken 46", "secret:Sommer2024!", "secret:4821", "secret:fjord77", "secret:Blåbær#9", "saksnr:10234",
      "person:Nordmann", "person:Kari", "date:120385", "date:03.11.1972", "date:1990-07-14", "date:250561",
    ], ["secret:7315", "secret:ukjent"]],
    ["klienter.xlsx", [
      "address:Elvebakken 46", "secret:Sommer2024!", "secret:4821", "person:Nordmann", "person:Kari", "date:120385",
      "date:03.11.1972", "saksnr:311",
    ], ["secret:7315", "secret:ukjent", "person:Klientliste"]],
    ["personer.csv", ["person:Marte Myrvold", "person:Rønning, Ingrid"], []],
    // Keys name their values, in nested objects and lists, camelCase and snake_case alike.
    ["eksport.json", [
      "saksnr:P-10234", "date:1985-03-12", "phone:412 34 567", "address:Elvebakken 46", "postnr:0182", "health:Svangerskapskolestase",
      "idnr:kari.n85", "secret:hemmelig", "date:03.11.1972", "address:Storgata 12B", "postnr:0155", "health:Bekkenløsning", "secret:fjord77",
    ], ["postnr:5003", "health:ingen", "date:2024-05-02"]],
  ])("%s", async (navn, ventet, aldri) => {
    const { funn, vis } = await funnIFil(navn);
    for (const v of ventet) expect(vis).toContain(v);
    for (const v of aldri) expect(vis).not.toContain(v);
    if (navn === "klienter.csv") {
      expect(flagg(funn, "Kari")?.helhet).toBe("Kari Nordmann");
      expect(flagg(funn, "10234")?.personreferanse).toBe(true);
      expect(flagg(funn, "250561")?.fødselsdato).toBe(true);
      const merknad = funn.find((f) => f.type === "merknad" && f.text.startsWith("Ringer"));
      expect(merknad?.confidence).toBe(0.7);
    }
    if (navn === "eksport.json") {
      expect(flagg(funn, "1985-03-12")?.fødselsdato).toBe(true);
      expect(flagg(funn, "hemmelig")?.bakMerkelapp).toBe(true);
    }
    if (navn === "klienter.xlsx") {
      expect(flagg(funn, "311")?.bakMerkelapp).toBe(true);
      // Kode under a price list has no lock word in its row.
      expect(funn.filter((f) => f.text === "4821")).toHaveLength(1);
    }
  });

  it("Kode trenger et låseord i raden, Portkode gjør ikke", () => {
    const tekst = "Navn;Sted;Kode\nKari Nordmann;Nøkkelboks;4821\nOla Hansen;Postkasse;7315\n\nNavn;Portkode\nPer Olsen;5522\n";
    const vis = finnFunn(tekst, "f").map((f) => `${f.type}:${f.text}`);
    expect(vis).toContain("secret:4821");
    expect(vis).not.toContain("secret:7315");
    expect(vis).toContain("secret:5522");
  });

  it("Merknad bare i rader med en person, Markdown-tabell", () => {
    const tekst = "| Navn | Merknad |\n|---|---|\n| Kari Nordmann | Ringer etter jobb |\n| Møterom 3 | Ledig hele dagen |\n";
    const vis = finnFunn(tekst, "f").map((f) => `${f.type}:${f.text}`);
    expect(vis).toContain("merknad:Ringer etter jobb");
    expect(vis).not.toContain("merknad:Ledig hele dagen");
  });

  it("JSON som er brutt av eller står som JSON Lines, leses objekt for objekt", () => {
    const tekst = '{"navn": "Kari Nordmann", "adresse": "Elvebakken 46", "postnr": "0182"}\n{"passord": "fjellvann", "telefon": 4123456';
    const vis = finnFunn(tekst, "f").map((f) => `${f.type}:${f.text}`);
    expect(vis).toEqual(expect.arrayContaining(["postnr:0182", "secret:fjellvann"]));
  });

  it("fødselsdato-kolonne: sekssifret dato blir dato, sekssifret ikke-dato gjør ikke", () => {
    const tekst = "Navn\tFødselsdato\nKari Nordmann\t120385\nOla Hansen\t993311\n";
    const funn = finnFunn(tekst, "f");
    expect(flagg(funn, "120385")).toMatchObject({ type: "date", fødselsdato: true });
    expect(flagg(funn, "993311")?.type).not.toBe("date");
  });
});

describe("kolonneart og celleverdi", () => {
  it.each([
    ["Passord", "passord"], ["Wi-Fi passord", "passord"], ["Portkode", "kode"], ["Kode", "kode"], ["Tlf.", "telefon"],
    ["Mobil", "telefon"], ["Kundenummer", "nummer"], ["Ansattnr", "nummer"], ["NAV ansattnr", "nummer"],
    ["Merknad", "fritekst"], ["Kommentarer", "fritekst"], ["Adresse", "adresse"], ["Gateadresse", "adresse"],
    ["Postnr.", "postnr"], ["Saksnr", "sak"], ["Vår ref", "ref"], ["KID", "kid"], ["Passnummer", "id"],
    ["Pass / ID-kort", "idbar"], ["ID-nr", "idbar"], ["Brukernavn", "bruker"], ["Bruker-ID", "brukerid"],
    ["Understellsnummer", "vin"], ["Diagnose", "helse"], ["Hoveddiagnose", "helse"], ["Allergier", "helse"], ["Telefonnr", "telefon"],
    ["Phone number", "telefon"], ["Gate", "adresse"], ["Zip code", "postnr"], ["Postal code", "postnr"], ["Navn", undefined], ["Pris", undefined], ["Førerkort (gyldig til)", undefined],
  ])("%s → %s", (h, art) => expect(kolonneart(h)).toBe(art));

  it.each([
    ["Elvebakken 46", "adresse", "Elvebakken 46", false],
    ["Storgata 12B, 0155 Oslo", "adresse", "Storgata 12B", false],
    ["Postboks 412 Hamar", "adresse", "Postboks 412 Hamar", false],
    ["Flyttet 2023", "adresse", undefined, false],
    ["ukjent", "passord", undefined, false],
    ["sommer", "passord", "sommer", true],
    ["4821#", "kode", "4821", false],
    ["1234", "kode", "1234", true],
    ["0000", "kode", "0000", true],
    ["311", "nummer", "311", true],
    ["2024", "nummer", undefined, false],
    ["AB123456C", "id", "AB123456C", false],
    ["20240101", "id", undefined, false],
    ["ferdig", "fritekst", undefined, false],
    ["0731234567", "telefon", "0731234567", false],
    ["Svangerskapsdiabetes (O24.4)", "helse", "Svangerskapsdiabetes (O24.4)", false],
    ["nei", "helse", undefined, false],
  ] as const)("%s som %s", (celle, art, verdi, kort) => {
    const v = celleverdi(celle, art);
    expect(v && celle.slice(v.fra, v.til)).toBe(verdi);
    if (v) expect(v.kort).toBe(kort);
  });
});

describe("navnekolonner", () => {
  it.each([
    ["Fornavn", "fornavn"], ["Etternavn", "etternavn"], ["Navn", "generell"], ["Pasientens navn", "fullt"],
    ["Elev", "fullt"], ["Kunde", "svak"], ["Kallenavn", "kallenavn"], ["Produkt", undefined],
  ])("%s → %s", (h, art) => expect(navneart(h)).toBe(art));

  it.each([
    ["Dr. Kari Nordmann", "fullt", "Kari Nordmann"], ["Nordmann, Kari", "generell", "Nordmann, Kari"],
    ["Kari Nordmann (41234567)", "generell", "Kari Nordmann"], ["Kari Nordmann AS", "generell", undefined],
    ["Ole-Petter van der Berg", "fullt", "Ole-Petter van der Berg"], ["Kari nordmann", "generell", undefined],
    ["Li", "etternavn", "Li"], ["Li", "fornavn", undefined], ["Møterom", "generell", undefined],
  ] as const)("lesNavn(%s, %s)", (celle, art, navn) => {
    const l = lesNavn(celle, art);
    expect(l && celle.slice(l.s, l.e)).toBe(navn);
  });

  // Key-value tables: the heading in one cell, the name in the next, headings above or below.
  const nokkelverdi = (funn: RaaFunn[]) =>
    [...new Set(funn.filter((f) => f.type === "person" && f.confidence === 0.82).map((f) => `${f.text}=${f.helhet ?? ""}`))];
  it.each([
    ["fornavn og etternavn blir ett navn", "Fornavn\tKari\nEtternavn\tNordmann\nFødselsdato\t01.01.1990\n", ["Kari=Kari Nordmann", "Nordmann=Kari Nordmann"]],
    ["i en Markdown-tabell", "| Fornavn | Kari |\n|---|---|\n| Etternavn | Nordmann |\n", ["Kari=Kari Nordmann", "Nordmann=Kari Nordmann"]],
    ["Navn med to ord", "Navn\tKari Nordmann\nTelefon\t41234567\n", ["Kari Nordmann="]],
    ["Navn med ett ord gir ikke navn", "Navn\tSolveig\nAdresse\tStorgata 1\n", []],
    ["Navn snudd med komma", "Navn\tNordmann, Kari\nAdresse\tStorgata 1\n", ["Nordmann, Kari=Kari Nordmann"]],
    ["Mor etter et nummer", "Telefon\t41234567\nMor\tKari\n", ["Kari="]],
    ["uten naboer er det ingen tabell", "Fornavn\tKari\n", []],
    ["overskrift ved siden av overskrift", "Fornavn\tEtternavn\nKari\tNordmann\n", ["Kari=Kari Nordmann", "Nordmann=Kari Nordmann"]],
  ])("nøkkel og verdi: %s", (_navn, tekst, ventet) => {
    expect(nokkelverdi(navnekolonner({ tekst, fileId: "f", blokker: [] })).sort()).toEqual([...ventet].sort());
  });

  it("skjema.csv fra LibreOffice: verdiene ved siden av overskriftene", async () => {
    const { funn } = await funnIFil("skjema.csv");
    expect(nokkelverdi(funn).sort()).toEqual(["Nordmann=Kari Nordmann", "Ola=", "kari=Kari Nordmann"]);
  });

  it("30 rader med tre ulike enkeltfornavn gir ingen enkeltordspersoner", () => {
    const navn = ["Kari", "Ola", "Per"];
    const tekst = "Navn\tTelefon\n" + Array.from({ length: 30 }, (_, i) => `${navn[i % 3]}\t4123456${i % 10}`).join("\n");
    expect(finnFunn(tekst, "f").filter((f) => f.type === "person" && f.confidence === 0.82)).toHaveLength(0);
  });
});

describe("JSON-eksporter fra saksystemer", () => {
  const vis = (tekst: string) => finnFunn(tekst, "f").map((f) => `${f.type}:${f.text}`);
  it.each([
    // Keys in camelCase and snake_case read as the headings they join or split into.
    [
      '{"bruker": {"fnr": "01019012345", "fornavn": "Hilde", "etternavn": "Strand", "telefonPrivat": "98 76 54 32",\n' +
        '  "bostedsadresse": {"adresselinje1": "Kirkeveien 112", "postNummer": "0361", "poststed": "OSLO"}},\n' +
        ' "helseopplysninger": {"hovedDiagnose": "Svangerskapsforgiftning", "diagnose_tekst": "Kvalme og oppkast"},\n' +
        ' "innlogging": {"brukernavn": "hstrand", "passord": "lavendel"}, "antall": 1234, "ref": 4631}\n',
      ["phone:98 76 54 32", "address:Kirkeveien 112", "postnr:0361", "health:Svangerskapsforgiftning", "health:Kvalme og oppkast", "secret:lavendel"],
      ["postnr:1234", "postnr:4631", "postnr:OSLO"],
    ],
    // A list of records; a number column drops a postcode's leading zero.
    [
      '[{"id": 1, "navn": "Jonas Lie", "gate": "Bjerregaards gate 15", "postnr": 175, "mobil": "47712345", "passord": "Sjokolade1"},\n' +
        ' {"id": 2, "navn": "Eva Berg", "adr": "Strandveien 2", "post_nr": "9008", "telefon_arbeid": "22 33 44 55", "pwd": "hemmelig"}]\n',
      ["postnr:175", "postnr:9008", "address:Strandveien 2", "phone:22 33 44 55", "secret:Sjokolade1", "secret:hemmelig"],
      ["postnr:1", "postnr:2"],
    ],
    // The street's name and its number in fields of their own.
    [
      '{"bruker": {"fornavn": "Kari", "etternavn": "Dahl", "adresse": {"gatenavn": "Nedre Slottsgate", "husnummer": "5", "postnr": "0157", "sted": "Oslo"}}}\n',
      ["address:Nedre Slottsgate", "postnr:0157"],
      ["address:Oslo"],
    ],
    ['{"navn": "Kari Dahl", "adresse": "Ukjent", "gate": "Samme som over"}\n', [], ["address:Ukjent", "address:Samme som over"]],
    // No address beside it, no person in the record: a postcode column of a statistic stays.
    ['{"statistikk": [{"postnr": "5003", "antall": 12}, {"postnr": "0182", "antall": 3}]}\n', [], ["postnr:5003", "postnr:0182"]],
  ])("%#", (tekst, ventet, aldri) => {
    const funn = vis(tekst);
    for (const v of ventet) expect(funn).toContain(v);
    for (const v of aldri) expect(funn).not.toContain(v);
  });

  it("a health sentence stays inside its string, so the copy stays JSON", () => {
    const tekst = JSON.stringify([
      { navn: "Jonas Lie", diagnose: "svangerskapsdiabetes", merknad: "Sykmeldt 100 % fra uke 30", vedlegg: [{ filnavn: "epikrise.pdf" }] },
      { navn: "Eva Berg", diagnose: "Astma", allergier: "Pollen og nøtter", notat: "Bruker inhalator ved behov." },
    ], null, 2);
    const helse = finnFunn(tekst, "f").filter((f) => f.type === "health");
    expect(helse.map((f) => f.text)).toEqual(expect.arrayContaining(["svangerskapsdiabetes", "Astma"]));
    for (const f of helse) expect(f.text).not.toMatch(/["{}[\]]/);
    // The key is a label, no health datum.
    expect(helse.map((f) => f.text)).not.toContain("diagnose");
  });
});

describe("vedlegg i e-post leses som egne filer", () => {
  const melding = (deler: [string, string, string][]) =>
    "From: Kari Nordmann <kari.nordmann@example.com>\r\nTo: post@kommune.example.no\r\nSubject: Eksport\r\nMIME-Version: 1.0\r\n" +
    'Content-Type: multipart/mixed; boundary="b1"\r\n\r\n' +
    deler.map(([type, navn, kropp]) =>
      `--b1\r\nContent-Type: ${type}; charset="utf-8"\r\n${navn ? `Content-Disposition: attachment; filename="${navn}"\r\n` : ""}\r\n${kropp}\r\n`).join("") +
    "--b1--\r\n";

  it("a CSV and a JSON attachment have their columns and keys, the body's numbers stay", async () => {
    const eml = melding([
      ["text/plain", "", "Hei,\r\nvedlagt eksport for 2024, 5003 rader.\r\n"],
      ["text/csv", "klienter.csv", "Navn;Adresse;Postnr;Telefon;Passord\r\nKari Nordmann;Storgata 1;0155;41234567;tulipan\r\nOla Hansen;Fjellveien 3B;5003;90011223;Sommer2024!"],
      ["application/json", "data.json", '{"navn": "Per Berg", "adresse": "Kirkeveien 2", "postnr": "4631", "passord": "lavendel"}'],
    ]);
    const u = await hentTekst({ ext: "eml" }, new TextEncoder().encode(eml));
    const funn = finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader);
    const vis = funn.map((f) => `${f.type}:${f.text}`);
    for (const v of ["postnr:0155", "postnr:5003", "secret:tulipan", "secret:Sommer2024!", "postnr:4631", "secret:lavendel"]) expect(vis).toContain(v);
    // The body's «5003 rader» is no postcode, the CSV row's is.
    expect(funn.filter((f) => f.text === "5003").map((f) => f.start)).toEqual([u.text.indexOf(";5003;") + 1]);
  });

  it("a health sentence stays inside its string in a JSON attachment too", async () => {
    const json = JSON.stringify([
      { navn: "Jonas Lie", diagnose: "svangerskapsdiabetes", merknad: "Sykmeldt 100 % fra uke 30", vedlegg: [{ filnavn: "epikrise.pdf" }] },
      { navn: "Eva Berg", diagnose: "Astma", allergier: "Pollen og nøtter", notat: "Bruker inhalator ved behov." },
    ], null, 2).replace(/\n/g, "\r\n");
    const eml = melding([["text/plain", "", "Hei, se vedlegget."], ["application/json", "pasienter.json", json]]);
    const u = await hentTekst({ ext: "eml" }, new TextEncoder().encode(eml));
    const helse = finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader).filter((f) => f.type === "health");
    expect(helse.map((f) => f.text)).toEqual(expect.arrayContaining(["svangerskapsdiabetes", "Astma"]));
    for (const f of helse) expect(f.text).not.toMatch(/["{}[\]]/);
  });
});

describe("overskriftsordene uten blikk bakover", () => {
  const ORD = "nr|nummer|id|adr|address|sak|journal|oppdrag|post|ref|nøkkel|kode|merkn|anmerkn|notat|komment|fritekst|gjelder|feide|bruk|login|logg in|pålogg|innlogg|user" +
    "|(?<!\\p{L})pass(?!\\p{L})|passnr|passnummer|passport|utlendingspass|duf|reisedok|reisebevis|oppholdskort|id-kort|førerkort|forerkort|legitimasjon|visum|kid|betalingsref" +
    "|(?<!\\p{L})vin(?!\\p{L})|understell|chassis|passord|password|(?<!\\p{L})pin(?!\\p{L})|pwd|passwd|kodeord|telefon|tlf|mobil|phone|door code" +
    "|diagnos|sykdom|sjukdom|lidelse|allergi|medisin|legemid|medication|helseoppl|helsetilst|street|zip|fød|fod|birth|dob";
  const bak = new RegExp(ORD, "iu");
  it.each([["pass"], ["Pass"], ["xpass"], ["pass1"], ["𝐀pin"], ["1vin"], ["vinx"], ["Spinat"], ["ſpin"], ["PIN-kode"], [" Vin\n"], ["\udc00pass"], ["é pin"]])("%j", (tekst) =>
    expect(OVERSKRIFTSORD.test(tekst)).toBe(bak.test(tekst)));
  it("finds over random text what the look-behind form finds", () => {
    const tekster = bitTekster(tilfeldig(61), ["pass", "vin", "pin", "PIN", "a", "ø", "𝐀", "1", " ", "-", "s", "x"], 5, 3000);
    for (const tekst of tekster) expect([tekst, OVERSKRIFTSORD.test(tekst)]).toEqual([tekst, bak.test(tekst)]);
    expect(tekster.filter((t) => bak.test(t)).length).toBeGreaterThan(300);
  });
});
