// Hostile texts for the rules: long runs on which a finder with a quadratic
// path takes minutes. The rule tests run the rules over each whole text, within
// their time limit; how the time grows with the text (the whole against its
// first quarter) is measured by web/bench/lineaer.ts, since on a busy machine
// a clock inside a test says little.
export type FiendtligTekst = [navn: string, tekst: () => string];

export const FIENDTLIGE_TEKSTER = {
  hemmeligheter: [
    ["lang linje uten mellomrom", () => "a".repeat(2_000_000)],
    ["mange merkelapper", () => "passord til aaaa ".repeat(100_000)],
    ["mange koder", () => "kode 1234 ".repeat(100_000)],
    ["nøkkelprefikser i ett", () => "sk_live_".repeat(200_000)],
    ["skjemaer uten adresse", () => "a://".repeat(400_000)],
  ],
  telefon: [
    ["lange sifferrekker", () => "tlf " + "1".repeat(2_000_000)],
    ["mange merkelapper", () => "tlf 12 ".repeat(200_000)],
    ["mange servicenumre", () => "073-".repeat(300_000)],
  ],
  adresser: [
    ["store bokstaver", () => "AAAA BBBB CCCC 12, ".repeat(60_000)],
    ["gårdsnummer uten gate", () => "Gnr 1 Bnr 2 - ".repeat(60_000)],
    ["ny adresse uten postboks", () => "Ny adresse: ".repeat(60_000) + "Postboks 1"],
  ],
  navn: [["navn med «og»", () => "Kari og Ola Nordmann kom. ".repeat(40_000)]],
} satisfies Record<string, FiendtligTekst[]>;

/** A hostile text's time limit in a test on a quiet machine (the rules take well under a second on each). */
export const FIENDTLIG_GRENSE = 30_000;
