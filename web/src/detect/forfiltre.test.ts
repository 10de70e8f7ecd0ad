// The cheap tests that spare a search where it cannot find anything: with and without each, on
// seeded random text of the pieces its search is made of and on cases at its edge, the same must
// be found. Random pieces reach the corners a list of cases misses (a case, a blank, a line end).
import { describe, expect, it } from "vitest";
import { oppfyller, blokkfakta, treff, type Regelkontekst } from "./regler/ramme";
import { navneformKrav } from "./regler/navn";
import { sakKrav } from "./regler/saker";
import { regelrekkefolge } from "./regler/rekkefolge";
import { prosentDekodet } from "./dekoding";
import { tilfeldig } from "./provetall";
import { sensitiveSpenn } from "./sensitiv";
import { linjesokMedKrav } from "./kjede/enkle";
import { treffPaLinjer } from "./kjede/felles";
import { navnIHelse } from "./sensitiv/navnihelse";
import type { Detekteringsinndata } from "./finnfunn";

/** `antall` texts of 1 to `maks` pieces drawn from `biter`. */
function tilfeldigeTekster(frø: number, biter: readonly string[], antall = 3000, maks = 40): string[] {
  const r = tilfeldig(frø);
  return Array.from({ length: antall }, () =>
    Array.from({ length: 1 + Math.floor(r() * maks) }, () => biter[Math.floor(r() * biter.length)]).join(""));
}

/** A rule's findings in a text, run where its precheck holds or always. */
function regelensFunn(nr: number, tekst: string, medForkrav: boolean) {
  const regel = regelrekkefolge.find((r) => r.nr === nr)!;
  const raa = { tekst };
  const k: Regelkontekst = { raa, dekodet: prosentDekodet(tekst) ?? raa, funn: [] };
  if (!medForkrav || oppfyller(regel.forkrav, blokkfakta(k[regel.visning].tekst))) regel.finn(k, regel);
  return k.funn;
}

const EPOSTBITER = [
  "kari", "Ola.Nordmann", "per_olsen", "x%y", "a+b", "æøå", "12", " ", "  ", "\t", "\n", ".", " . ", ",", "-",
  " at ", " AT ", " At ", "at", "(at)", "[at]", " ( at ) ", "(", ")", "[", "]", " krøllalfa ", " alfakrøll ",
  " dot ", " DOT ", " punktum ", " prikk ", "(dot)", "[punktum]", "eksempel", "firma", "no", "com", "info", "uk",
];
const NØKKELBITER = [
  "sk_live_", "pk_test_", "rk_", "AKIA", "akia", "ASIA", "ghp_", "gho_", "github_pat_", "glpat-", "xoxb-", "AIza",
  "eyJ", "eyj", "hbGciOiJIUzI1NiJ9", "abcdefghijklmnop", "ABCDEFGH12345678", "0123456789", "_", "-", "=", "+", "/",
  ".", " ", "\t", ":", " = ", "passord", "Passord", "api key", "API_KEY", "nøkkel", "secret", "client_secret", "token",
  "Token", "Bearer ", "bearer", "auth-token", "tilgangsnøkkel", "\n",
];

// Separators and values for the rules whose precheck is a word of their labels; each row adds its labels.
const SKILLE = [" ", " ", "\t", ":", ": ", ".", "#", " er ", " nr ", " nr. ", " med ", "\n", "-", "/", "("];
const VERDIER = [
  "AB", "EL", "12", "1234", "12345", "123456", "1234567", "12345678901", "01.02.1985", "1985-02-01", "010285", "WVWZZZ1JZXW000001",
  "XK1234567", "AB 1234", "EL 1234", "XK 12345", "XK1234", "24/123", "2024/12345", "15. mai 1985", "AB123456C", "kari",
];
const medMerker = (...merker: string[]) => [...merker, ...merker, ...SKILLE, ...VERDIER];

describe("forkrav som sparer en regel der den ikke kan finne noe", () => {
  it.each([
    [1, EPOSTBITER, [
      "kari.nordmann at eksempel punktum no", "per2 at eksempel.no", "Kari.Nordmann AT Eksempel DOT com", "ola.hansen at firma.no",
      "per (at) firma (dot) no", "per[at]firma[dot]no", "kari krøllalfa eksempel prikk no", "kari_1  at  eksempel  punktum  no",
    ]],
    [48, NØKKELBITER, [
      "sk_live_abcdefghijklmnop", "AKIAABCDEFGHIJKLMNOP", "ghp_abcdefghijklmnop1234", "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.abcd",
      "passord: hemmelig1", "API key = abcdef123456", "Bearer abcdefghijklmnop1234", "token=abc123def456",
    ]],
    [65, ["Kari", "Ola", "Hansen", "Van", "van", "der", "de", "la", "al-Amin", "el-Sayed", "MacLeod", "O'Neil", "Anne-Marie", "Berg-Olsen", "Oslo",
      "kommune", "og", " ", " ", "  ", "\u00a0", "\t", "\n", ".", ",", "-", "'", "2"],
      ["Kari Hansen kom", "Jan-Erik van der Velde", "Anne van der Berg", "Kari al-Amin", "Ola  Nordmann", "Per MacLeod", "Ola Berg-Olsen"]],
    [23, medMerker("Henger", "tilhenger", "Motorsykkelen", "henger", "Henger: ", "tilhenger med reg.nr. ", "hengekøye"), ["Henger: AB 1234", "tilhenger med reg.nr. EL 1234", "Motorsykkelen AB1234"]],
    [24, medMerker("kjennemerke", "Reg.nr", "reg nr", "Regnr", "registreringsnummer", "skiltnr", "bilnr", "registrert"), ["kjennemerke AB1234", "Reg.nr: EL 12345", "skiltnr XK1234"]],
    [55, medMerker("understellsnummer", "VIN", "vin nummer", "chassisnr", "kjøretøy-id", " (VIN)", "vinter"),
      ["VIN: WVWZZZ1JZXW000001", "understellsnummer WVWZZZ1JZXW000001", "chassisnr: WVW ZZZ 1JZ XW000001"]],
    [43, medMerker("Vår ref.", "deres referanse", "var  ref", "saksref", "saksreferanse", "referat"), ["Vår ref. 24/123", "Deres referanse: 2024/12345", "saksref 123/24"]],
    [73, medMerker("customer number", "Member ID", "patient no", "student  id", "client number is", "customers"), ["customer number 12345", "Member ID: AB-123456", "patient no. 98765"]],
    [63, medMerker("født", "Fødselsdato", "fødd", "f.", "f. dato", "DOB", "date of birth", "birthdate", "bday", "den ", "fødselsnummer"),
      ["Født: 01.02.1985", "f. 01.02.85", "DOB 1985-02-01", "fødselsdato 15. mai 1985"]],
  ] as const)("regel %i finner det samme med forkravet som uten", (nr, biter, tilfeller) => {
    for (const tekst of tilfeller) {
      const uten = regelensFunn(nr, tekst, false);
      expect(uten.length, JSON.stringify(tekst)).toBeGreaterThan(0);
      expect(regelensFunn(nr, tekst, true), JSON.stringify(tekst)).toEqual(uten);
    }
    let funnet = 0;
    for (const tekst of tilfeldigeTekster(nr, biter, 3000, nr === 1 || nr === 48 ? 40 : 8)) {
      const uten = regelensFunn(nr, tekst, false);
      funnet += uten.length;
      expect(regelensFunn(nr, tekst, true), JSON.stringify(tekst)).toEqual(uten);
    }
    // The random texts reach the rule's findings, not only its misses.
    expect(funnet).toBeGreaterThan(5);
  });
});

/** Where `krever` fails in a text, `re` finds nothing there; and `re` finds something in some of them. */
function spartSokFinnerIkke(krav: readonly { krever: RegExp; re: RegExp }[], tekster: readonly string[]) {
  for (const { krever, re } of krav) {
    let truffet = 0;
    for (const tekst of tekster) {
      const funnet = treff(re, tekst).length;
      truffet += funnet;
      if (!krever.test(tekst)) expect(funnet, `${re.source.slice(0, 40)} i ${JSON.stringify(tekst)}`).toBe(0);
    }
    expect(truffet, re.source.slice(0, 60)).toBeGreaterThan(10);
  }
}

describe("søk som sparer en regels mønster der det ikke kan finne noe", () => {
  it("i navneformene (regel 67)", () => {
    const biter = [
      "Kari", "Ola", "Hansen", "MacLeod", "O'Neil", "al-Amin", "el-Sayed", "Anne-Marie", "og", " og ", " og  ", "jeg", "Jeg", "du", "Vi",
      "hun", "Hun", "pasient", "Pasienten", "fastlege", "legen", "Ifølge", "v/", "rådgiver", "ordfører", "prosjektleder", " ", " ", "\u00a0",
      "\t", "\n", ".", ",", ":", "-", "kommer", "bor", "2", "Kari og", "og Ola", " og al-Amin", "Ola Hansen", "Jeg og", "og el-Sayed Berg",
      "Hei", "hei", "Hallo", "Takk", " for hjelpen", " igjen", "Kjære", "God morgen", "god dag", "!", "Hei Kari", "Takk, Ola!",
    ];
    const tilfeller = [
      "Kari og Ola Hansen", "Jeg og Aleksi går en runde", "hun og al-Amin", "Pasient Kari Hansen", "ifølge fastlege Ola Berg", "v/ Kari Hansen",
      "Hei Kari", "Takk for hjelpen, Ola!", "Kjære Anne,", "God morgen, Per.", "hallo el-Sayed!",
    ];
    spartSokFinnerIkke(navneformKrav, [...tilfeller, ...tilfeldigeTekster(67, biter, 5000, 10)]);
  });

  it("i saksnumrene (regel 42)", () => {
    const biter = [
      "sak", "Sak", "SAK", "saken", "saksnr", "Saksnummer", "journalnr", "NAV-sak", "sf-sak", "sakſ", " ", ".", ":", ": ", "=", "\t", "\n",
      "/", "-", "2024", "24", "12345", "123456", "AB", "ab-", "x", "2024/12345", "12/2024", "01.", "ref",
    ];
    const tilfeller = ["Saksnr: 2024/12345", "sak 12345", "Journalnr. AB-123", "NAV-sak 24/1234", "viser til 2024/12345-3"];
    spartSokFinnerIkke(sakKrav, [...tilfeller, ...tilfeldigeTekster(42, biter, 5000, 8)]);
  });
});

describe("de sensitive radenes samlede forkrav", () => {
  const BITER = [
    "Delta", "Parat", "Lederne", "LO", "YS", "NITO", "Unio", "FrP", "KrF", "MDG", "Rødt", "kristen", "AAP", "HIV", "ME/CFS",
    "ALS", "CP", "OCD", "MS", "ME", "LAR", "EKG", "HbA1c", "TSH", "CRP", "eGFR", "MR", "CT", "F32", "J45.9", "P76", "(", ")",
    "ICPC-2: ", "ICD-10:", "Diagnosekode: ", "Vurdering: ", "A: ", "Ny ", "til ", "medlem i ", "organisert i ", "tillitsvalgt for ",
    "Kari Hansen ", "er same", "er ", "samisktalende", " ", " ", "\t", "\n", ", ", ".", "54", " = ", "<", "%", " mmol/mol", "-",
    "advokat", "Depressiv episode", "astma", "lys", "kort", "365", "Teams",
  ];
  it("finner det samme som radene hver for seg", () => {
    // One case a row: each of them alone must pass the shared precheck.
    const tilfeller = [
      "Medlem i Delta", "Parat-tillitsvalgt", "Kari Hansen (Parat) kom", "Hun er same", "Organisert i LO", "Rødt", "kristen",
      "Han har HIV og får AAP", "MS", "ME", "LAR-lege", "EKG-svar", "TSH 5", "eGFR: 60", "ny MR", "J45.9", "F32 (depresjon)",
      "A: F32 Depressiv episode", "Vurdering: Depressiv episode (F32)", "ICPC-2: P76",
    ];
    for (const tekst of tilfeller) {
      expect(sensitiveSpenn(tekst, false).length, tekst).toBeGreaterThan(0);
      expect(sensitiveSpenn(tekst), tekst).toEqual(sensitiveSpenn(tekst, false));
    }
    let funnet = 0;
    for (const tekst of tilfeldigeTekster(64, BITER, 5000, 8)) {
      const uten = sensitiveSpenn(tekst, false);
      funnet += uten.length;
      expect(sensitiveSpenn(tekst), JSON.stringify(tekst)).toEqual(uten);
    }
    expect(funnet).toBeGreaterThan(100);
  });
});

describe("alderssøkets linjekrav", () => {
  const [krav, alder, linjekrav] = linjesokMedKrav[0];
  const BITER = [
    "12", "5", "120", "1985", "tjue", "to", "tre", "fem", "en", "ett", "ni", "ti", "hundre", "førtifem", "Tolv", "ÅTTE", "neste",
    "for", "snart", " ", "  ", "\t", "\n", "år", "ÅR", "års", " år", "-åring", "-åringen", "alder", "Alder:", "født", "i", "gammel",
    "gamle", "siden", "er", "var", "ble", "fyller", "mannen på", "en alder av", ".", ",",
  ];
  it("finner linje for linje det samme som over hele teksten", () => {
    const tilfeller = ["Hun er 45 år.", "Han ble tjue år i går", "en 12-åring", "snart fem år gammel", "i en alder av 70 år", "født i 1985", "Alder: 33"];
    for (const tekst of [...tilfeller, ...tilfeldigeTekster(43, BITER)]) {
      const hele = [...tekst.matchAll(alder)].map((m) => [m.index, m.index + m[0].length]);
      expect(treffPaLinjer(tekst, krav, alder, treff, linjekrav), JSON.stringify(tekst)).toEqual(hele);
    }
    expect(tilfeller.every((t) => treffPaLinjer(t, krav, alder, treff, linjekrav).length > 0)).toBe(true);
  });
});

describe("navn i helsesammenheng leter bare på linjer med et omsorgsord", () => {
  const BITER = [
    "Kari", "Ola", "Hansen", "Tine", "Sigveig", "Olas", "Karis", " ", " ", "\t", "\n", ". ", "! ", ", ", ": ", "at ", "om ", "når ", "og ",
    "men ", "så ", "er ", "var ", "har ", "fikk ", "syk", "vondt", "feber", "astma", "legen", "innlagt", "hodepine", "i dag", "hjemme",
    "sykdom", "gate", "bil", "mor", "Emne: ", "nøtter", "at Kari ", "om Sigveig ", "når Ola ", "Karis ", "Tines ", "er syk", " har vondt", " fikk feber",
  ];
  it("finner det samme som over alle linjer", () => {
    const tilfeller = ["Vi vet at Kari er syk i dag.", "Jeg tror at Ola har feber", "Olas mor har vondt.", "Karis astma\nOla er syk", "om Kari er syk.\nSå Ola er frisk."];
    let funnet = 0;
    for (const tekst of [...tilfeller, ...tilfeldigeTekster(91, BITER, 4000, 16)]) {
      const inn: Detekteringsinndata = { tekst, fileId: "f", blokker: [] };
      // The findings without their ids, which count up per run.
      const utenId = (funn: readonly object[]) => funn.map((f) => ({ ...f, id: undefined }));
      const alle = utenId(navnIHelse([], inn, undefined, true));
      funnet += alle.length;
      expect(utenId(navnIHelse([], inn)), JSON.stringify(tekst)).toEqual(alle);
    }
    expect(funnet).toBeGreaterThan(20);
  });
});
