import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import type { RaaFunn } from "../funn";
import { finnFunn, type Blokk, type Detekteringsinndata, type Grunndetektor, type Rad } from "../finnfunn";
import { standardoppsett } from "../oppsett";
import { hentTekst } from "../../documents/tekstuttrekk";
import { avslutningOgFornavn, helseOverskrift, verdiPaNesteLinje } from "./blokkpar";
import { koderEtterLaas, merkelappVerdi } from "./merkelapper";
import { nummererteFelt } from "./forerkort";
import { delteCeller, telefonIReferanse } from "./celler";
import { deltakerlister, slektOgHilsen } from "./personer";
import { epostnavn } from "./epost";
import { blokkpar } from "./felles";

/** The text's lines as blocks, as the pipeline makes them when none are given. */
function linjeblokker(tekst: string): Blokk[] {
  const ut: Blokk[] = [];
  let p = 0;
  for (const l of tekst.split("\n")) {
    if (l) ut.push({ start: p, end: p + l.length });
    p += l.length + 1;
  }
  return ut;
}

function inndata(tekst: string, rader?: Rad[]): Detekteringsinndata {
  return { tekst, fileId: "f", blokker: linjeblokker(tekst), rader, kjoring: {} };
}

/** A finding as type:text, with {helhet}, (alene) and the flags that matter here. */
function vis(f: RaaFunn): string {
  let s = `${f.type}:${f.text}`;
  if (f.helhet) s += `{${f.helhet}}`;
  if (f.alene) s += "(alene)";
  if (f.personreferanse) s += "(personreferanse)";
  if (f.fødselsdato) s += "(fødselsdato)";
  return s;
}

const kjor = (d: Grunndetektor, tekst: string) => d(inndata(tekst)).map(vis);

// Each row: the text and every finding the detector alone gives for it.
const tabeller: [string, Grunndetektor, [string, string[]][]][] = [
  ["verdiPaNesteLinje", verdiPaNesteLinje, [
    ["Kundenr\n123456", ["saksnr:123456(personreferanse)"]],
    ["Medlemsnummer:\n12 34 56", ["saksnr:12 34 56(personreferanse)"]],
    ["Avtalenr.\nAB-20931", ["saksnr:AB-20931(personreferanse)"]],
    ["Kodelås:\n4821", ["saksnr:4821"]],
    ["Kundenr\n12.03.2024", []],
    ["Kundenr\nSe vedlegg", []],
    ["Kundenr er 123456\n789012", []],
  ]],
  ["helseOverskrift", helseOverskrift, [
    ["Allergier:\nPenicillin og nøtter", ["health:Penicillin og nøtter"]],
    ["Faste medisiner:\nMetformin 500 mg morgen og kveld", ["health:Metformin 500 mg morgen og kveld"]],
    ["Allergier:\nIngen kjente", []],
    ["Diagnose:\n- ikke avklart", []],
    ["Medisiner:\nSe liste:", []],
    ["Allergier\nPenicillin", []],
    ["Vi snakket om allergier:\nDet var nyttig.", []],
  ]],
  ["merkelappVerdi", merkelappVerdi, [
    ["Fødselsdato\n12.03.1985", ["date:12.03.1985(fødselsdato)"]],
    ["Tlf.\n99 88 77 66", ["phone:99 88 77 66"]],
    ["Passord:\nSommer2024x", ["secret:Sommer2024x"]],
    ["Vår ref\n2024/1234", ["saksnr:2024/1234"]],
    ["Tlf\nSe nettsiden", []],
    ["Passord\nglemt", []],
    ["Møtet ble holdt\n12.03.2024", []],
    // A Markdown note's heading, emphasised label or list item above its value.
    ["### Passord\nSommer2024!", ["secret:Sommer2024!"]],
    ["**Passord**\nSommer2024!", ["secret:Sommer2024!"]],
    ["- Mobil:\n  934 56 789", ["phone:934 56 789"]],
    ["## Passordregler\nMinst 12 tegn", []],
  ]],
  ["koderEtterLaas", koderEtterLaas, [
    ["Nøkkelboksen henger ved porten\nkoden er 4821", ["secret:4821"]],
    ["Vi kommer med bil\nkoden er 4821", []],
    ["Porten er åpen\nVi bruker koden fra før", []],
  ]],
  ["avslutningOgFornavn", avslutningOgFornavn, [
    ["Med vennlig hilsen\nKari", ["person:Kari"]],
    ["Mvh,\nIngrid", ["person:Ingrid"]],
    ["Med vennlig hilsen\nTorsdag", []],
    ["Med vennlig hilsen\nKari Nordmann", []],
    ["Hilsen fra oss\nKari", []],
  ]],
  ["nummererteFelt", nummererteFelt, [
    ["FØRERKORT NORGE\n1. NORDMANN\n2. KARI\n3. 12.03.1985 OSLO\n4a. 01.06.2020\n5. 40123456789", [
      "person:NORDMANN{KARI NORDMANN}", "person:KARI{KARI NORDMANN}", "date:12.03.1985(fødselsdato)", "idnr:40123456789",
    ]],
    ["1.\nHansen\n2.\nKari\n3. 12.03.85 Bergen", ["person:Hansen{Kari Hansen}", "person:Kari{Kari Hansen}", "date:12.03.85(fødselsdato)"]],
    ["FØRERKORT\n1. ZXQWE\n2. QWXYZ\n3. 12.03.1985", ["person:ZXQWE(alene)", "person:QWXYZ(alene)", "date:12.03.1985(fødselsdato)"]],
    ["1. Innledning\n2. Bakgrunn\n3. Metode", []],
    ["1. INNLEDNING\n2. BAKGRUNN\n3. 01.02.2020 oppstart", []],
    ["1. Kari Hansen\n2. Ola Berg", []],
    ["1. Møte i Oslo\n2. Per Berg", []],
  ]],
  ["slektOgHilsen", slektOgHilsen, [
    ["Hei Kari og Ola!", ["person:Kari", "person:Ola"]],
    ["Kjære Ingrid,", ["person:Ingrid"]],
    ["Saken gjelder moren Kari Hansen og faren.", ["person:Kari Hansen"]],
    ["Mor: Anne ringte.", ["person:Anne"]],
    ["Hansen-familien kommer.", ["person:Hansen"]],
    ["Hun kom med mannen (Per).", ["person:Per"]],
    ["Kari (datter) er syk.", ["person:Kari"]],
    // Nynorsk kin words and the compounds of siblings and grandparents.
    ["Han bur med storesyster Shilan og mora. Ho har snakka med dottera Hiwa og morbroren Saman.", ["person:Shilan", "person:Hiwa", "person:Saman"]],
    ["Helsesjukepleiar Gro Årstad har hatt fem samtalar med sakshandsamaren Liv.", ["person:Gro Årstad", "person:Liv"]],
    ["Storesyster Shilan (17) har teke ansvar. Sønnen Ali (12 år) går på skolen. Mor Oslo (2) er ingen.", ["person:Shilan", "person:Ali"]],
    ["Hei alle sammen!", []],
    ["Hallo Bergen!", []],
    ["Kjære Kunde,", []],
    ["God morgen Norge!", []],
    ["Vi møtte Legen. Han sa lite.", []],
    ["Det gjelder Mor Karis bok om Far Hansen.", []],
    ["xHei Kari! 2mor Anne, stemor: Berit. Hei Ola og Per!", ["person:Ola", "person:Per"]],
    ["Hun kom med 𝐀mannen (Per) og bror (Ole).", ["person:Ole"]],
  ]],
  ["deltakerlister", deltakerlister, [
    ["Til stede: Kari Nordmann, Ola Hansen og Per Berg", ["person:Kari Nordmann", "person:Ola Hansen", "person:Per Berg"]],
    ["Deltakere: Kari Nordmann, Ola Hansen,\nPer Olsen", ["person:Kari Nordmann", "person:Ola Hansen", "person:Per Olsen"]],
    ["Deltakere: Kari Nordmann, Ola Hansen,\n\nPer Olsen", ["person:Kari Nordmann", "person:Ola Hansen"]],
    ["Forfall: Lunde, Kari; Berg, Per", ["person:Lunde, Kari{Kari Lunde}", "person:Berg, Per{Per Berg}"]],
    ["Referent: K. Nordmann.", ["person:K. Nordmann"]],
    ["Kopi til: Ketil", ["person:Ketil"]],
    ["Kopi til: Zxqvin", []],
    ["Deltakere: Zxqvin", ["person:Zxqvin"]],
    ["Med vennlig hilsen Kari Nordmann", ["person:Kari Nordmann"]],
    ["Vennlig hilsen\n\nOla Hansen Rådgiver", ["person:Ola Hansen"]],
    ["Vennlig hilsen\n\n\nOla Hansen", []],
    ["Elever\nHansen, Kari\nOlsen, Per\n\n\nBerg, Ola", ["person:Hansen, Kari{Kari Hansen}", "person:Olsen, Per{Per Olsen}"]],
    ["Vi sendte brevet til Berg, Ola (f. 1990) i går.", []],
    ["Berg, Ola (f. 1990)", ["person:Berg, Ola{Ola Berg}"]],
    // «Med hilsen» closes a letter too; minutes name people by the given name and the surname's initial.
    ["Med hilsen\n\nGeirlaug Kvaltveit", ["person:Geirlaug Kvaltveit"]],
    ["Med beste hilsen\nKari Nordmann", ["person:Kari Nordmann"]],
    ["Med hilsen\nKundeservice", []],
    ["Referent: Bjørmund E.", ["person:Bjørmund E."]],
    ["Til stede: Kari N., Sigveig H. og Per O.", ["person:Kari N.", "person:Sigveig H.", "person:Per O."]],
    ["Referent: Sekretariatet A.", []],
    ["Kopi til: Zxqvin B.", []],
    ["Til stede: Styret, Administrasjonen og Revisor", []],
    ["Deltakere: alle ansatte", []],
    ["Kopi til: Arkiv", []],
    ["Elever\nMatematikk, Norsk\nEngelsk, Tysk", []],
    // Minutes name their people by short given names, some of them also words (Tom, Dag, Sol), behind the labels minutes use.
    ["Møtt: Per, Kai, Åse og Liv\nIkke til stede: Odd, Tone", ["person:Per", "person:Kai", "person:Åse", "person:Liv", "person:Odd", "person:Tone"]],
    ["**Til stede:** Ola Hansen, Per, Kai\n**Referent:** Åse", ["person:Ola Hansen", "person:Per", "person:Kai", "person:Åse"]],
    ["Frammøtte: Dag, Tom og Sol\nOrdstyrer: Eli", ["person:Dag", "person:Tom", "person:Sol", "person:Eli"]],
    ["Kopi til: Tom", []],
    ["Møtt: Styret og administrasjonen", []],
    ["Per time koster 500 kr. Båten ligger ved kai 3. Alle vil bo i byen.", []],
  ]],
  ["epostnavn", epostnavn, [
    ["Den 12. mars 2024 kl. 10:15 skrev Kari Nordmann <kari.nordmann@eksempel.no>:", ["person:Kari Nordmann"]],
    ["On Tue, 12 Mar 2024 at 10:15, Per Olsen <per.olsen@gmail.com> wrote:", ["person:Per Olsen"]],
    ["Fra: Kari Nordmann <kari.nordmann@firma.no>\nSendt: 12. mars 2024\nTil: Ola Hansen <oh@firma.no>\nEmne: Møte", [
      "person:Kari Nordmann", "person:Ola Hansen",
    ]],
    ["From: \"Berg, Ola\" <ola.berg@firma.no>\nSubject: Hei", ["person:Berg, Ola{Ola Berg}"]],
    ["From: Kari <kari@firma.no>\nSubject: Hei", ["person:Kari"]],
    ["Fra: Kundeservice <post@firma.no>\nEmne: Ordre", []],
    ["Fra: Kari <post@firma.no>\nEmne: Ordre", []],
    // A mailbox named for what it holds, beside a one-word name that is also a word.
    ["Til: Arkiv <arkiv@firma.no>; Kalender <kalender@firma.no>; Berg <berg@firma.no>\nEmne: Liste", ["person:Berg"]],
    // Placeholders for who sends and who gets it, as test mails and templates write them.
    ["From: \"Dr. Sender\" <sender@example.net>\nTo: \"Recipient\" <recipient@example.com>\nSubject: Test", []],
    ["Fra: Hansen Bygg <post@hansenbygg.no>\nEmne: Tilbud", []],
    ["Fra: Microsoft Teams <noreply@email.teams.microsoft.com>\nEmne: Møte", []],
    ["Fra: Kari Nordmann <kari.nordmann@firma.no>\nEmne: Svar\n\nHi Ola,\nbra.\n\nMvh\nKari", [
      "person:Kari Nordmann", "person:Ola", "person:Kari",
    ]],
    ["Hi Ola,\nbra.\n\nMvh\nKari", []],
    ["Hei Ola,\nKari skrev om møtet:", []],
    // The word earlier in the line, lines ended by \r\n, \r and U+2028, the word in capitals.
    ["Han skrev det. Den 12. mars 2024 kl. 10:15 skrev Kari Nordmann <kari.nordmann@eksempel.no>:\r\nTekst\n12.03.2024 10:00 skreiv Ola Hansen:\u2028Den 1.2.2024 kl. 09:30 SKREV Per Olsen <per@x.no>:\rI går 14:20 skrev Anne Lie:", [
      "person:Kari Nordmann", "person:Ola Hansen", "person:Per Olsen", "person:Anne Lie",
    ]],
    ["Fra: Kari Nordmann\nTil: Ola\nEmne: Møte", ["person:Kari Nordmann"]],
  ]],
];

describe("kontekstdetektorene", () => {
  for (const [navn, d, rader] of tabeller) {
    describe(navn, () => {
      it.each(rader)("%j", (tekst, ventet) => expect(kjor(d, tekst).sort()).toEqual([...ventet].sort()));
    });
  }

  it("står i standardoppsettet", () => {
    const k = standardoppsett.kontekst!;
    for (const navn of [
      "verdiPaNesteLinje", "helseOverskrift", "merkelappVerdi", "koderEtterLaas", "avslutningOgFornavn", "nummererteFelt",
      "delteCeller", "telefonIReferanse", "slektOgHilsen", "deltakerlister", "epostnavn",
    ] as const) expect(k[navn], navn).toBeTypeOf("function");
  });
});

describe("delte celler og rader", () => {
  const rad = (tekst: string, ...celler: string[]): Rad => {
    let fra = 0;
    return celler.map((c) => {
      const start = tekst.indexOf(c, fra);
      fra = start + c.length;
      return { start, end: start + c.length };
    });
  };
  it.each([
    ["Kari\tHansen\t12.03.1985", ["person:Kari{Kari Hansen}", "person:Hansen{Kari Hansen}"]],
    ["Hansen\tKari", ["person:Hansen{Kari Hansen}", "person:Kari{Kari Hansen}"]],
    ["Pnr\t190606\t18499", ["fnr:190606{190606 18499}", "fnr:18499{190606 18499}"]],
    ["Pnr\t1906061\t8499", ["fnr:1906061{19060618499}", "fnr:8499{19060618499}"]],
    ["Pnr\t190606\t18498", []],
    ["Rapport\tOslo\tBergen", []],
    ["Bil\tHus\tBåt", []],
  ])("%j", (tekst, ventet) => expect(kjor(delteCeller, tekst).sort()).toEqual([...ventet].sort()));

  it("leser også radene som er gitt, ikke avsnittsrader", () => {
    const tekst = "Kari | Hansen";
    const gitt = rad(tekst, "Kari", "Hansen");
    expect(delteCeller(inndata(tekst, [gitt])).map(vis)).toContain("person:Kari{Kari Hansen}");
    const avsnitt = Object.assign(rad(tekst, "Kari", "Hansen"), { avsnitt: true });
    expect(delteCeller({ ...inndata(tekst, [avsnitt]), tekst }).map(vis)).toEqual([]);
  });

  it("lar ikke et fullt navn vokse inn i merkelappen i cellen under (skannet side)", () => {
    const tekst = "Pasient: Ingrid Brekke\nFødselsnummer: 23018722542";
    const linjer = rad(tekst, "Pasient: Ingrid Brekke", "Fødselsnummer: 23018722542");
    const ut = delteCeller(inndata(tekst, [linjer])).map(vis);
    expect(ut.filter((v) => v.startsWith("person:"))).toEqual(["person:Ingrid Brekke"]);
    // Given names still grow into the surname's cell.
    const navn = "Ola Petter\tNilsen";
    expect(delteCeller(inndata(navn, [rad(navn, "Ola Petter", "Nilsen")])).map(vis).sort()).toEqual(
      ["person:Nilsen{Ola Petter Nilsen}", "person:Ola Petter{Ola Petter Nilsen}"]);
  });

  it.each([
    ["Navn\tTelefon\nKari Hansen\t20240115/3", ["phone:20240115"]],
    ["Telefon:\t20240115/3", ["phone:20240115"]],
    ["Mottaker;Mobil\nKari Hansen;20240115-A", ["phone:20240115"]],
    // Under a reference heading a dated reference stays a reference.
    ["Saksnr\tNotat\n20240115/3\tKlage", []],
    ["Referanse 20240115/3 gjelder saken.", []],
    ["Navn\tTelefon\nKari Hansen\t20241315/3", []],
  ])("telefon som datert referanse: %j", (tekst, ventet) => expect(kjor(telefonIReferanse, tekst)).toEqual(ventet));
});

describe("blokkpar", () => {
  it("parer lesningene av et avsnitt med sporede endringer med nabolesningene", () => {
    const tekst = "Allergier:|Nøtter|Penicillin|Neste";
    const b = (s: string, sporet?: { avsnitt: number; lesning: number }): Blokk => {
      const start = tekst.indexOf(s);
      return { start, end: start + s.length, ...(sporet ? { sporet } : {}) };
    };
    const blokker = [b("Allergier:"), b("Nøtter", { avsnitt: 1, lesning: 0 }), b("Penicillin", { avsnitt: 1, lesning: 1 }), b("Neste")];
    const par = blokkpar({ tekst, fileId: "f", blokker }).map(([x, y]) => `${tekst.slice(x.start, x.end)}>${tekst.slice(y.start, y.end)}`);
    expect(par.sort()).toEqual(["Allergier:>Nøtter", "Allergier:>Penicillin", "Nøtter>Neste", "Penicillin>Neste"].sort());
    expect(helseOverskrift({ tekst, fileId: "f", blokker }).map(vis).sort()).toEqual(["health:Nøtter", "health:Penicillin"]);
  });
});

describe("e-postnavn følger kjøringen", () => {
  it("legger navnene fra hodene ved kjøringen, sammen med teksten de ble lest fra", () => {
    const inn = inndata("Fra: Kari Nordmann <kari.nordmann@firma.no>\nEmne: Møte");
    epostnavn(inn);
    expect(inn.kjoring?.epostnavn?.tekst).toBe(inn.tekst);
    expect(inn.kjoring?.epostnavn?.funn.map(vis)).toEqual(["person:Kari Nordmann"]);
  });
});

// Files made by testdata/lag_filer.py, read through the app's own readers.
async function funnIFil(navn: string, ext: string) {
  const bytes = new Uint8Array(readFileSync(new URL(`./testdata/${navn}`, import.meta.url)));
  const u = await hentTekst({ ext }, bytes);
  return finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader).map((f) => `${f.type}:${f.text}${f.helhet ? `{${f.helhet}}` : ""}`);
}

describe("oppsett i ekte filer", () => {
  it.each([
    ["skjema.docx", "docx", [
      "health:Nøtter og penicillin", "saksnr:4471203", "date:12.03.1985", "phone:99 88 77 66", "secret:Sommer2024x",
      "person:Hansen{Kari Hansen}", "person:Kari{Kari Hansen}", "fnr:190606{190606 18499}", "fnr:18499{190606 18499}",
      "person:Anne Hansen", "person:Ola", "person:Ingrid",
    ], ["health:Ingen"]],
    ["pamelding.xlsx", "xlsx", [
      "person:Ola Petter{Ola Petter Nilsen}", "person:Nilsen{Ola Petter Nilsen}", "fnr:190606{190606 18499}", "fnr:18499{190606 18499}",
    ], ["person:Sola", "person:Strand", "person:Fjell"]],
    ["svar.eml", "eml", ["person:Kari Nordmann", "person:Per Olsen", "person:Per{Per Olsen}"], ["person:Kundeservice", "person:Nyhetsbrev"]],
  ])("%s", async (navn, ext, ventet, aldri) => {
    const ut = await funnIFil(navn, ext);
    for (const v of ventet) expect(ut).toContain(v);
    for (const v of aldri) expect(ut).not.toContain(v);
  });
});
