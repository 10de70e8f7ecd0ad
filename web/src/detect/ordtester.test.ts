import { describe, expect, it } from "vitest";
import {
  erAvsenderord, erIkkeNavn, erKortStoppord, erOrdIkkeNavn, erPartikkel, erPassordord, erPostkasseord, erProduktnavn,
  erProduktnavnFrase, erRetningsord, erRollesubstantiv, erVanligKodeord, ikkeNavneord, AVSENDERORD, GRUPPEORD, KORTE_STOPPORD,
  POSTKASSEORD, REGIONER, SPRAK, AVDELINGSORD, ROLLEORD, ENGELSKE_ORD, erTingMedNavn,
} from "./ordtester";
import { ferdigeFunn } from "./pass";
import { finnFunn } from "./finnfunn";
import {
  erJanTorOle, erRolleord, erYrkesord, etterSmaOrd, FILNAVN_ETTER, FILNAVN_ORD_ETTER, FILNAVN_TALL_ETTER, pengerHer,
  storBokstavISetning,
} from "./kontekstsjekker";

describe("listene har sine lengder", () => {
  it.each([
    ["gruppeord", GRUPPEORD.size, 165], ["språk", SPRAK.size, 38], ["avdelingsord", AVDELINGSORD.size, 102],
    ["rolleord", ROLLEORD.size, 53], ["avsenderord", AVSENDERORD.size, 164], ["postkasseord", POSTKASSEORD.size, 96],
    ["korte stoppord", KORTE_STOPPORD.size, 143], ["engelske ord", ENGELSKE_ORD.size, 40],
  ])("%s", (_navn, faktisk, ventet) => expect(faktisk).toBe(ventet));

  it("regionene holder byene, landene og fylkene", () => {
    for (const r of ["oslo", "bodø", "viken", "akershus", "nord-norge", "norway"]) expect(REGIONER.has(r)).toBe(true);
  });
});

describe("erIkkeNavn", () => {
  it.each([
    ["Leder", true], ["fødselsnummer", true], ["Ikke oppgitt", true], ["januar", true], ["Sommer", true], ["mellom", true],
    ["hennes", true], ["samt", true], ["Excel", true], ["prosjektleder", true], ["kundeansvarlig", true],
    // Names are never non-name words, even when they are also labels or months.
    ["Kari", false], ["Mai", false], ["Nordmann", false],
    // August is in the lexicon only as a word-like name, so the month wins.
    ["August", true],
    // Two extra letters are not enough for the compound rule.
    ["avleder", false], ["Hansen", false], ["", false],
    // Ordinary English words of templates and specifications, also in the genitive; English surnames stay names.
    ["Extended", true], ["Recipient's", true], ["Sender’s", true], ["Father", true], ["Field", false], ["Time", false],
  ])("%j → %s", (ord, svar) => expect(erIkkeNavn(ord)).toBe(svar));
});

describe("vanlige engelske ord er ingen personer", () => {
  const personer = (t: string) => finnFunn(t, "f").filter((f) => f.type === "person").map((f) => f.text);
  it.each([
    ["2.10. Extended Attributes\nAn implementation MAY also use extended attributes.", []],
    ["the GNU General Public License, or the Perl Artistic License", []],
    ["From: Father Time <father.time@example.org>\nTo: ola@example.org\n\nHello", []],
    ["Dear Title Recipient's name,\nWe write to you.", []],
    // A name beside such a word is still found.
    ["Sister Mary came.", ["Mary"]],
    ["Hei Arne Time,\nTakk for sist.", ["Arne Time"]],
    ["Møte med Kari Field i dag.", ["Kari Field"]],
  ])("%j → %j", (tekst, ventet) => expect(personer(tekst)).toEqual(ventet));
});

describe("kodeord og ikke-navn", () => {
  it("et ord på nøkkelordlista er et vanlig ord, et navn på lista er det ikke", () => {
    expect(erVanligKodeord("knapp")).toBe(true);
    expect(erVanligKodeord("Vulkan")).toBe(true);
    expect(erVanligKodeord("Kari")).toBe(false);
    expect(erOrdIkkeNavn("knapp")).toBe(true);
    expect(erOrdIkkeNavn("Leder")).toBe(true);
    expect(erOrdIkkeNavn("Ingrid")).toBe(false);
  });
});

describe("ikkeNavneord", () => {
  it.each([
    ["kundeservice", true], ["Teamet", true], ["Viken", true], ["somali", true], ["Barnehagen", true],
    ["Økonomiavdelingen", true], ["Helsesenteret", true], ["Prosjektlederen", true], ["Lærer", true], ["Spesialpedagog", true],
    ["sykepleiere", false], ["Kari", false], ["Berg", false], ["Ola", false],
  ])("%j → %s", (ord, svar) => expect(ikkeNavneord(ord)).toBe(svar));

  it("en rolle telles fra femte bokstav, også uten bestemt ending", () => {
    expect(erRollesubstantiv("avdelingslederen")).toBe(true);
    expect(erRollesubstantiv("Hovedverna")).toBe(false);
    expect(erRollesubstantiv("ulege")).toBe(false);
  });
});

describe("små ordtester", () => {
  it.each([
    [erProduktnavn, "Outlook", true], [erProduktnavn, "Kari", false], [erPartikkel, "van", true], [erPartikkel, "vann", false],
    [erRetningsord, "Nordre", true], [erKortStoppord, "Tlf", true], [erKortStoppord, "Per", false],
    [erAvsenderord, "Newsletter", true], [erPostkasseord, "postmottak", true], [erPassordord, "Passordet", true],
    [erPassordord, "wifi-kode", true], [erPassordord, "pass", false], [erJanTorOle, "TOR", true], [erJanTorOle, "Tore", false],
  ] as const)("%o(%j) = %s", (f, ord, svar) => expect(f(ord)).toBe(svar));

  it("produktnavnfrase krever at hvert ord er et produkt", () => {
    expect(erProduktnavnFrase("Microsoft Teams")).toBe(true);
    expect(erProduktnavnFrase("Google-Drive")).toBe(true);
    expect(erProduktnavnFrase("Kari Teams")).toBe(false);
    expect(erProduktnavnFrase("")).toBe(false);
  });
});

describe("yrker og roller", () => {
  it.each([
    ["sykepleier", true], ["Barnevernspedagog", true], ["Advokaten", true], ["Lega", false], ["Kari", false], ["bil", false],
  ])("erYrkesord(%j) = %s", (ord, svar) => expect(erYrkesord(ord)).toBe(svar));

  it.each([
    ["Kari er prosjektansvarlig her", "prosjektansvarlig", true],
    ["Ola er rektor", "rektor", true],
    ["daglig leder Kari", "daglig", true],
    ["daglig kontakt", "daglig", false],
    ["Ola er ansvarlig", "ansvarlig", false],
  ])("erRolleord i %j", (tekst, ord, svar) => {
    const slutt = tekst.indexOf(ord) + ord.length;
    expect(erRolleord(tekst, ord, slutt)).toBe(svar);
  });
});

describe("sammenhengen rundt et ord", () => {
  it.each([
    ["Vi møtte Kari i går", 9, true], ["Kari kom", 0, false], ["Det er sant. Kari kom", 13, false], ["1. Kari", 3, false],
    ["se (Kari)", 4, false], ["Vi møtte KARI", 9, false],
  ])("storBokstavISetning(%j, %i) = %s", (t, i, svar) => expect(storBokstavISetning(t, i)).toBe(svar));

  it.each([
    ["sa Per", 3, true], ["og Per", 3, false], ["HEI Per", 4, false], ["Per", 0, false],
  ])("etterSmaOrd(%j, %i) = %s", (t, i, svar) => expect(etterSmaOrd(t, i)).toBe(svar));

  it.each([
    ["Beløp 12 345,- betalt", 6, 12, true], ["12345 kr", 0, 5, true], ["kr. 12345", 4, 9, true], ["NOK 500", 4, 7, true],
    ["rom 12345 i dag", 4, 9, false], ["12345 krus", 0, 5, false],
  ])("pengerHer(%j)", (t, s, e, svar) => expect(pengerHer(t, s, e)).toBe(svar));

  it.each([
    [FILNAVN_ETTER, " - kvittering mars.pdf", true], [FILNAVN_ETTER, " skann.jpg", true], [FILNAVN_ETTER, " og så videre", false],
    [FILNAVN_ORD_ETTER, " møte med Kari.docx", true], [FILNAVN_ORD_ETTER, " møte.docx", false],
    [FILNAVN_TALL_ETTER, " 123456 scan.pdf", true], [FILNAVN_TALL_ETTER, " 12 scan.pdf", false],
  ] as const)("%s mot %j", (m, t, svar) => expect(m.test(t)).toBe(svar));
});

// Brands, rooms and care services are searched only where a plain piece of them stands, in any case;
// these must be found as before (capitals, mixed case, the long s a case-insensitive search reads as s).
describe("ting og tjenester med navn", () => {
  it.each([
    ["en jakke fra Helly Hansen i går", "Helly Hansen"], ["HUGO BOSS-dress", "HUGO BOSS"], ["jeans fra Levi’s", "Levi"],
    ["Dr. Martens-støvler", "Martens"], ["Victoria's Secret", "Victoria"], ["hos Hugo Boſs", "Hugo Boſs"],
    ["Møterom Fridtjof Nansen", "Fridtjof Nansen"], ["MØTEROM: Kristian Birkeland (2. etg.)", "Kristian Birkeland"],
    ["Rom: Marie Curie", "Marie Curie"],
  ])("%j er en ting", (tekst, navn) => {
    const s = tekst.indexOf(navn);
    expect(erTingMedNavn(tekst, s, s + navn.length)).toBe(true);
  });
  it.each([["Kari Hansen kom"], ["Vi snakket med Hugo Hansen"], ["romantiske Kari Berg"]])("%j er ingen ting", (tekst) => {
    const s = tekst.search(/\p{Lu}/u);
    expect(erTingMedNavn(tekst, s, s + 10)).toBe(false);
  });
  it.each([
    ["Hjemmetjenesten Nord", "virksomhet"], ["SYKEHJEM Vest", "virksomhet"], ["Omſorgssenteret", "person"],
    ["Omſorgssenter Øst", "virksomhet"], ["Heimetenesta Sør", "virksomhet"], ["Helsestasjon Berg", "virksomhet"], ["Kari Hansen", "person"],
  ])("en person som heter %j blir %s", (tekst, type) => {
    const [f] = ferdigeFunn([{ type: "person", text: tekst, start: 0, end: tekst.length, confidence: 0.8, source: "regel" }], "f");
    expect(f.type).toBe(type);
  });
});
