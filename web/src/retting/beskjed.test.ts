import { describe, expect, it } from "vitest";
import {
  filnavnI, lesBeskjed, merkeMedKlammer, merkeSomIkkeSkalByttes, normaliserMerke, rettHindring, rettUtenModell,
  sjekkModellhandling, sjekkModellsvar, type Beskjedlesning, type Modellhandling, type Rettelse,
} from "./beskjed";
import { merkelappnokkel } from "../documents/merkelapper";

const STIER = ["a.txt", "mappe/Møtereferat 2024.docx", "Årsoppgjør/budsjett.xlsx", "skann/brev fra Åse.pdf"];
const I_LISTA = new Set(["PERSON_1", "PERSON_2", "PERSON_3", "ADRESSE_1", "KUNDE_4"]);
const finnes = (merke: string) => I_LISTA.has(merke);
const r = (merke: string, nr: number, til: string, ekstra: Partial<Rettelse> = {}): Rettelse => ({ merke, nr, til, ...ekstra });
const h = (merke: string, nr: number, til: string): Modellhandling => ({ merke, nr, til });

describe("normaliserMerke", () => {
  it("is the label machinery's own key, so the list and the message agree", () => {
    expect(normaliserMerke).toBe(merkelappnokkel);
  });
  it.each([
    ["Person 2", "PERSON_2"], ["[PERSON_2]", "PERSON_2"], ["person_2", "PERSON_2"], ["Person2", "PERSON_2"], ["tlf 3", "TELEFON_3"],
    ["Kommune", "BY"], ["e-post", "E-POST"], ["nærmeste leder", "NÆRMESTE_LEDER"], [" [ Org.nr-4 ] ", "ORG.NR_4"],
  ])("%s gives %s", (inn, ut) => {
    expect(normaliserMerke(inn)).toBe(ut);
    expect(merkeMedKlammer(inn)).toBe(`[${ut}]`);
  });
});

describe("lesBeskjed", () => {
  type Rad = [string, Partial<Beskjedlesning>];
  it.each<Rad>([
    ["Tredje Person 2 er By", { nummererte: ["PERSON_2"], løse: ["BY"], nr: 3, nekter: false }],
    ["fyrste Person 2 er Kommune", { nummererte: ["PERSON_2"], løse: ["BY"], nr: 1 }],
    ["Sjuande Person 3 er Adresse", { nr: 7 }],
    ["attande person_2 er sted", { nummererte: ["PERSON_2"], løse: ["BY"], nr: 8 }],
    ["TREDJE PERSON 2 ER BY", { nummererte: ["PERSON_2"], løse: ["BY"], nr: 3 }],
    ["[PERSON_2] nr 3 er [BY]", { nummererte: ["PERSON_2"], løse: ["BY"], nr: 3 }],
    ["[PERSON_2] 3. gang er By", { nummererte: ["PERSON_2"], nr: 3 }],
    ["Andre Person 2 nr 4 er By", { nr: 4 }],
    ["Person 2 er By nummer 2", { nr: 2 }],
    ["Person2 er By", { nummererte: ["PERSON_2"], løse: ["BY"], nr: null }],
    ["Tredje Person 2 er By på A4-arket", { nummererte: ["PERSON_2"], løse: ["BY"], nr: 3 }],
    ["tlf 3 er e-post", { nummererte: ["TELEFON_3"], løse: ["E-POST"] }],
    ["Person 2 er nærmeste leder", { nummererte: ["PERSON_2"], løse: [] }],
    ["Alle Person 2 er By", { nr: 0 }],
    ["Person 2 er By i alle filene", { nr: null, heleMappen: true }],
    ["Person 2 er By i alle dokumentene", { heleMappen: true }],
    ["Person 2 er By, ikke i alle filene", { heleMappen: undefined, nekter: true }],
    ["Person 2 er By ikkje i hele mappen", { heleMappen: undefined, nekter: true }],
    ["Person 2 er By, ikkje Adresse", { løse: ["BY"], nekter: true }],
    ["Person 2 på side 4 er By", { nummererte: ["PERSON_2"], nr: null }],
    ["de to andre Person 2 er By", { nr: null }],
    // «alle» inside an others phrase is no «alle».
    ["alle andre Person 2 er By", { nr: null }],
    ["Person 2 er By, men dei andre er Adresse", { løse: ["BY", "ADRESSE"], nr: null }],
    ["Person 1 er By i pdf-en", { filHint: "pdf" }],
    ["Person 1 er By i pdfen", { filHint: "pdf" }],
    ["Person 1 er By i Møtereferat 2024.docx", { filHint: "møtereferat 2024.docx", nummererte: ["PERSON_1"] }],
    ["Person 1 er By i brev fra Åse.pdf".normalize("NFD"), { filHint: "brev fra åse.pdf" }],
    ["Person 1 er By i ukjent-fil_2.rtf", { filHint: "ukjent-fil_2.rtf", nummererte: ["PERSON_1"] }],
  ])("%s", (melding, ventet) => {
    const l = lesBeskjed(melding, STIER);
    for (const [k, v] of Object.entries(ventet)) expect(l[k as keyof Beskjedlesning], k).toEqual(v);
  });
});

describe("file names in a message", () => {
  it.each<[string, string[], boolean, string[]?]>([
    ["i a.txt og mappe/Møtereferat 2024.docx", ["a.txt", "mappe/møtereferat 2024.docx"], true],
    // The longest candidate wins; its last part inside it is not taken again.
    ["i MAPPE/MØTEREFERAT 2024.DOCX", ["mappe/møtereferat 2024.docx"], false],
    ["i Møtereferat 2024.docx og igjen Møtereferat 2024.docx", ["møtereferat 2024.docx", "møtereferat 2024.docx"], false],
    // A path is not taken inside a longer word; a word that looks like a file name is taken whole.
    ["i xa.txt og a.txtx", ["xa.txt"], false],
    ["i Årsoppgjør/budsjett.xlsx".normalize("NFD"), ["årsoppgjør/budsjett.xlsx"], false],
    ["i Årsoppgjør/budsjett.xlsx", ["årsoppgjør/budsjett.xlsx"], false, STIER.map((s) => s.normalize("NFD"))],
  ])("%s", (melding, navn, flere, stier = STIER) => {
    const f = filnavnI(melding, stier);
    expect(f.navn).toEqual(navn);
    expect(f.flereFiler).toBe(flere);
    for (const n of navn) expect(f.utenFilnavn.toLowerCase()).not.toContain(n);
  });
});

describe("rettUtenModell", () => {
  type Rad = [string, Rettelse[] | null];
  it.each<Rad>([
    ["Tredje Person 2 er By", [r("PERSON_2", 3, "BY")]],
    ["fyrste Person 2 er By", [r("PERSON_2", 1, "BY")]],
    ["  Alle Person 2 er By  ", [r("PERSON_2", 0, "BY")]],
    ["Person 2 er By i alle filene", [r("PERSON_2", 0, "BY", { heleMappen: true })]],
    ["Person 1 er By i Møtereferat 2024.docx", [r("PERSON_1", 0, "BY", { filHint: "møtereferat 2024.docx" })]],
    ["Person 1 er Adresse i pdf-en", [r("PERSON_1", 0, "ADRESSE", { filHint: "pdf" })]],
    ["person_2 er sted", [r("PERSON_2", 0, "BY")]],
    ["Person2 er By", [r("PERSON_2", 0, "BY")]],
    ["tlf3 er e-post kl14", [r("TELEFON_3", 0, "E-POST")]],
    ["tlf 3 er e-post", [r("TELEFON_3", 0, "E-POST")]],
    ["de to andre Person 2 er By", [r("PERSON_2", 0, "BY")]],
    ["Person 2 er samme som Person 1", [r("PERSON_2", 0, "PERSON_1")]],
    ["Bytt om Person 1 og Person 2", [r("PERSON_1", 0, "PERSON_2"), r("PERSON_2", 0, "PERSON_1")]],
    ["Bytt Person 1 og Person 2", [r("PERSON_1", 0, "PERSON_2"), r("PERSON_2", 0, "PERSON_1")]],
    ["Person 1 og Person 2 er forvekslet", [r("PERSON_1", 0, "PERSON_2"), r("PERSON_2", 0, "PERSON_1")]],
    ["[PERSON_1] & [PERSON_2] bytter plass", [r("PERSON_1", 0, "PERSON_2"), r("PERSON_2", 0, "PERSON_1")]],
    // Left to the model: a swap naming a file, a swap with a number or a rider, several corrections.
    ["Bytt om Person 1 og Person 2 i a.txt", null],
    ["Bytt om første Person 1 og Person 2", null],
    ["Bytt om Person 1 og Person 2, ikke omvendt", null],
    ["Bytt Person 1 og Person 2 til By", null],
    ["Person 1 og Person 2 er By", null],
    ["Person 1 er By, Person 2 er Adresse", null],
    ["Person 2 er By, dei andre er Adresse", null],
    ["Person 1 er By i a.txt og Møtereferat 2024.docx", null],
    // Nothing to carry out: no numbered label, no target, a target the list lacks, all but one.
    ["Kari er By", null],
    ["Person 2 skal ikke byttes", null],
    ["Person 2 er Kunde 9", null],
    ["Alle Person 2 er By unntatt den tredje", null],
    ["Person 2 er By bortsett frå den fjerde", null],
    ["", null],
  ])("%s", (melding, ventet) => expect(rettUtenModell(melding, finnes, STIER)).toEqual(ventet));

  it("takes a numbered target that stands in the list", () => {
    expect(rettUtenModell("Person 2 er Kunde 4", finnes, STIER)).toEqual([r("PERSON_2", 0, "KUNDE_4")]);
  });
});

describe("rettHindring and merkeSomIkkeSkalByttes", () => {
  it.each<[string, ReturnType<typeof rettHindring>]>([
    ["Alle Person 2 er By unntatt den tredje", "alle unntatt ett"],
    ["Person 2 er By, men ikke den første", "alle unntatt ett"],
    ["Person 2 er By bortsett frå den fjerde", "alle unntatt ett"],
    ["Alle Person 2 unntatt den tredje er By", "uklart"],
    ["Tredje Person 2 er By", null],
    ["Første Person 2 er By, men ikke den andre", null],
    ["Person 2 er By unntatt nr 3 i a.txt og Møtereferat 2024.docx", null],
  ])("rettHindring: %s", (melding, ventet) => expect(rettHindring(melding, finnes, STIER)).toBe(ventet));

  it.each<[string, string | null]>([
    ["Person 2 skal ikke byttes", "PERSON_2"],
    ["Person 1 skal ikkje byttes", "PERSON_1"],
    ["Ikke bytt Person 1", "PERSON_1"],
    ["ikke Person 2", null],
    ["Bytt om Person 1 og Person 2, ikke Person 3", null],
    ["Person 2 er By", null],
  ])("merkeSomIkkeSkalByttes: %s", (melding, ventet) => expect(merkeSomIkkeSkalByttes(melding)).toBe(ventet));
});

describe("the model's corrections checked against the message", () => {
  it.each<[string, Modellhandling, Rettelse | null]>([
    ["Tredje Person 2 er By", h("PERSON_2", 5, "BY"), r("PERSON_2", 3, "BY")],
    // Two numbers for one label: the model's number is trusted when it is one of them.
    ["Første og tredje Person 2 er By", h("PERSON_2", 3, "BY"), r("PERSON_2", 3, "BY")],
    ["Første og tredje Person 2 er By", h("PERSON_2", 2, "BY"), null],
    ["Kari er By", h("PERSON_2", 0, "BY"), r("PERSON_2", 0, "BY")],
    ["Person 2 er By i a.txt", h("PERSON_2", 0, "BY"), r("PERSON_2", 0, "BY", { filHint: "a.txt" })],
    ["Person 9 er By", h("PERSON_9", 0, "BY"), null],
    ["Person 2 er By", h("PERSON_2", 0, "ADRESSE"), null],
    ["Person 2 er By", h("PERSON_1", 0, "BY"), null],
    ["Person 2 er By i a.txt og Møtereferat 2024.docx", h("PERSON_2", 0, "BY"), null],
  ])("sjekkModellhandling: %s with %j", (melding, handling, ventet) => {
    expect(sjekkModellhandling(handling, melding, finnes, STIER)).toEqual(ventet);
  });

  const svar = (melding: string, handlinger: Modellhandling[], godkjennes = handlinger.map(() => true)) =>
    sjekkModellsvar(
      handlinger.map((x, i) => ({ h: x, godkjent: godkjennes[i] ? sjekkModellhandling(x, melding, finnes, STIER) : null })),
      melding, finnes, STIER,
    );
  it.each<[string, Modellhandling[], boolean[] | undefined, string | null]>([
    ["Bytt om Person 1 og Person 2 i a.txt", [h("PERSON_1", 0, "PERSON_2"), h("PERSON_2", 0, "PERSON_1")], undefined, null],
    ["Bytt om Person 1 og Person 2 i a.txt", [h("PERSON_1", 0, "PERSON_2")], undefined, "byttet må gå begge veier"],
    ["Alle Person 2 er By unntatt den tredje", [h("PERSON_2", 0, "BY")], undefined, "«Rett» kan ikke bytte alle unntatt ett nummer"],
    ["Person 1 er By, Person 2 er Adresse", [h("PERSON_1", 0, "BY")], undefined, "modellen svarte ikke på alle byttene i beskjeden"],
    ["Person 1 er By, Person 2 er Adresse", [h("PERSON_1", 0, "BY"), h("PERSON_2", 0, "ADRESSE")], undefined, null],
    ["Person 3 er By, bytt om Person 1 og Person 2", [h("PERSON_3", 0, "BY")], undefined, "modellen svarte ikke på alle byttene i beskjeden"],
    ["Person 3 er By, bytt om Person 1 og Person 2", [h("PERSON_3", 0, "BY"), h("PERSON_1", 0, "PERSON_2")], undefined, "byttet må gå begge veier"],
    ["Person 1 er By, Person 2 er Adresse", [h("PERSON_1", 0, "BY"), h("PERSON_2", 0, "ADRESSE")], [true, false],
      "ikke alle byttene stemmer med filene eller beskjeden"],
    ["Person 1 er By og Adresse", [h("PERSON_1", 0, "BY"), h("PERSON_1", 0, "ADRESSE")], undefined, "to av byttene gjelder samme merkelapp"],
    ["Tredje Person 1 og Person 2 er By", [h("PERSON_1", 3, "BY"), h("PERSON_2", 0, "BY")], undefined,
      "beskjeden sier ikke hvilket nummer som hører til hvilken merkelapp"],
  ])("sjekkModellsvar: %s", (melding, handlinger, godkjennes, ventet) => expect(svar(melding, handlinger, godkjennes)).toBe(ventet));
});

describe("every reader is total", () => {
  const ensom = "\ud800";
  it.each([
    "", " ", ".,;:!?-–—()[]{}«»", "x".repeat(10_000), `Person 2 ${"og Person 3 ".repeat(900)}er By`, `${ensom}Person 2 er By${"\udfff"}`,
    "[".repeat(5000), "ikke ".repeat(2000), "1. gang ".repeat(1200), "a.".repeat(5000) + "pdf", "Person 99999999999999999999 er By",
  ])("%#", (melding) => {
    expect(() => {
      lesBeskjed(melding, STIER);
      rettUtenModell(melding, finnes, STIER);
      rettHindring(melding, finnes, STIER);
      merkeSomIkkeSkalByttes(melding);
      const g = sjekkModellhandling(h("PERSON_2", 1, "BY"), melding, finnes, STIER);
      sjekkModellsvar([{ h: h("PERSON_2", 1, "BY"), godkjent: g }], melding, finnes, STIER);
    }).not.toThrow();
  });
});
