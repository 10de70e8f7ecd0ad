import { describe, expect, it } from "vitest";
import type { Merkelapp, Retting } from "../documents/merkelapper";
import type { Rettelse } from "./beskjed";
import {
  beskrivRettelser, lagreMerking, lesHandlinger, lesMerking, plasserRettelse, regnearkHindring, rettelseOmfang,
} from "./handlinger";
import { apenFilTekst, beskjedPrompt, merkelapplisteTekst, merkerUtenTelling, rettePrompt } from "./ledetekster";

describe("the prompts", () => {
  it("asks for the text to remove with the fixed lines, the message and the text last", () => {
    expect(beskjedPrompt("Kari bor i Oslo.", "Kari er navn").split("\n")).toEqual([
      "Du peker på delstrenger i norsk tekst som brukeren vil ha vekk.",
      "",
      "Brukerens beskjed:",
      "Kari er navn",
      "",
      "Regler:",
      "- «text» skal stå ordrett i teksten, så kort som mulig.",
      "- Finn aldri på tekst som ikke står der.",
      "- Ikke ta med overskrifter eller feltnavn.",
      "- En ISO-dato som 2026-03-12 er dato, ikke telefon.",
      "",
      "Eksempel. For teksten:",
      '"sist_endret: 2026-03-12',
      'Orgnr 986411202"',
      "og beskjeden «2026-03-12 er en dato. Ta også org.nr som ble hoppet over.»",
      "er svaret:",
      '{"funn":[{"type":"date","text":"2026-03-12"},{"type":"orgnr","text":"986411202"}]}',
      "",
      "Nå denne teksten:",
      "Kari bor i Oslo.",
    ]);
  });

  it("asks for label corrections with the list and the message last", () => {
    expect(rettePrompt("Tredje Person 2 er By", "Fil: a.txt\n  [PERSON_2] nr 1 = «Kari»")).toBe([
      "Du retter merkelapper i rensede norske dokumenter.",
      "",
      "Merkelappene, i den rekkefølgen de står, med nummer per merke i filen:",
      "",
      "Fil: a.txt",
      "  [PERSON_2] nr 1 = «Kari»",
      "",
      "«nr» er nummeret for DEN merkelappen i DENNE filen: første [PERSON_2] har nr 1, den tredje har nr 3.",
      "«merke» skrives uten klammer: PERSON_2. «til» likeså: BY.",
      "",
      "Regler:",
      "- Bytt bare det brukeren ber om.",
      "- Finn aldri på merkelapper som ikke står i lista.",
      "- Én handling per bytte.",
      "",
      "Eksempel. Lista har tre [PERSON_2], og beskjeden er «tredje Person 2 er egentlig By».",
      "Svaret:",
      '{"handlinger":[{"merke":"PERSON_2","nr":3,"til":"BY"}]}',
      "",
      "Nå denne beskjeden:",
      "Tredje Person 2 er By",
    ].join("\n"));
  });
});

const merke = (fileId: string, relative: string, token: string, nr: number, text: string, start = nr * 10): Merkelapp => ({
  fileId, relative, token, merke: token.slice(1, -1), nr, text, start, end: start + text.length, utenTelling: nr === 0,
});

describe("the label list text", () => {
  const mange = Array.from({ length: 45 }, (_, i) => merke("a", "mappe/a.docx", "[PERSON_1]", i + 1, `Kari\n  Nordmann ${i + 1}`));
  it("writes 40 counted entries of a file and how many more", () => {
    const linjer = merkelapplisteTekst(mange, "a").split("\n");
    expect(linjer).toHaveLength(1 + 40 + 1);
    expect(linjer[0]).toBe("Fil: mappe/a.docx");
    expect(linjer[1]).toBe("  [PERSON_1] nr 1 = «Kari Nordmann 1»");
    expect(linjer[41]).toBe("  … og 5 til");
  });

  it("groups files in order of first appearance and lists a label that stands only uncounted once", () => {
    const liste = [
      merke("b", "b.pptx", "[PERSON_2]", 1, "Ola"),
      merke("a", "a.txt", "[BY_1]", 1, "Oslo"),
      merke("b", "b.pptx", "[PERSON_3]", 0, "Forfatter  Per", 90),
      merke("b", "b.pptx", "[PERSON_3]", 0, "Per", 95),
      merke("b", "b.pptx", "[PERSON_2]", 0, "Ola", 99),
    ];
    expect(merkelapplisteTekst(liste)).toBe([
      "Fil: b.pptx",
      "  [PERSON_2] nr 1 = «Ola»",
      "  [PERSON_3] uten nr, rettes bare med «alle» = «Forfatter Per»",
      "Fil: a.txt",
      "  [BY_1] nr 1 = «Oslo»",
    ].join("\n"));
    expect(merkerUtenTelling(liste, [])).toHaveLength(2);
    expect(merkelapplisteTekst(liste, "c")).toBe("(ingen merkelapper)");
    expect(merkelapplisteTekst([])).toBe("(ingen merkelapper)");
  });

  it("counts the open file's labels in text order", () => {
    const liste = [merke("a", "a.txt", "[PERSON_1]", 2, "Kari", 30), merke("a", "a.txt", "[PERSON_1]", 1, "Kari", 5)];
    expect(apenFilTekst(liste, "a")).toBe("Fil: a.txt\n  [PERSON_1] nr 1 = «Kari»\n  [PERSON_1] nr 2 = «Kari»");
  });
});

describe("lesHandlinger", () => {
  it.each<[string, string, { merke: string; nr: number; til: string }[]]>([
    ["the wrapped form", '{"handlinger":[{"merke":"PERSON_2","nr":3,"til":"BY"}]}', [{ merke: "PERSON_2", nr: 3, til: "BY" }]],
    ["text around the JSON", 'Her:\n{"handlinger": [{"merke":"person 2","nr":1,"til":"sted"}]}\nLykke til!', [{ merke: "PERSON_2", nr: 1, til: "BY" }]],
    ["a bracketed label in the prose before the JSON", 'Bytt [PERSON_2]: {"handlinger":[{"merke":"PERSON_2","nr":2,"til":"BY"}]}',
      [{ merke: "PERSON_2", nr: 2, til: "BY" }]],
    ["objects outside «handlinger»", '{"merke":"PERSON_1","nr":0,"til":"BY"} {"merke":"DATO_1","nr":1,"til":"ALDER"}',
      [{ merke: "PERSON_1", nr: 0, til: "BY" }, { merke: "DATO_1", nr: 1, til: "ALDER" }]],
    ['"nr": "2" gives 2, -1 gives 0, 2.7 gives 2', '[{"merke":"P 1","nr":"2","til":"BY"},{"merke":"P 2","nr":-1,"til":"BY"},{"merke":"P 3","nr":2.7,"til":"BY"}]',
      [{ merke: "P_1", nr: 2, til: "BY" }, { merke: "P_2", nr: 0, til: "BY" }, { merke: "P_3", nr: 2, til: "BY" }]],
    ['"nr": "to", a blank label and a source equal to its target are dropped',
      '[{"merke":"PERSON_1","nr":"to","til":"BY"},{"merke":" ","nr":1,"til":"BY"},{"merke":"[Person 1]","nr":1,"til":"PERSON_1"}]', []],
    ["the generated test model's empty correction", '{"handlinger":[{"merke":"","nr":6,"til":""}]}', []],
    ["a broken object is skipped, a closing brace at depth 0 is not counted",
      '}} [{"merke":"PERSON_1","nr":1,"til":"BY",}, {"merke":"PERSON_2","nr":1,"til":"BY"}]', [{ merke: "PERSON_2", nr: 1, til: "BY" }]],
    ["no JSON", "Jeg forstår ikke beskjeden.", []],
  ])("%s", (_navn, svar, ventet) => expect(lesHandlinger(svar)).toEqual(ventet));
});

describe("plasserRettelse", () => {
  const filer = [
    { id: "1", relative: "rapport.pdf" },
    { id: "2", relative: "mappe/rapport.pdf" },
    { id: "3", relative: "mappe/notat.docx" },
    { id: "4", relative: "arkiv/gammelrapport.pdf" },
    { id: "5", relative: "Møte/Åse.txt".normalize("NFD") },
  ];
  const r = (ekstra: Partial<Rettelse>): Rettelse => ({ merke: "Person 2", nr: 3, til: "by", ...ekstra });
  it.each<[string, Partial<Rettelse>, string | undefined, string | undefined]>([
    ["the selected file without a hint", {}, "3", "3"],
    ["no file for the whole folder", { heleMappen: true, filHint: "notat.docx" }, "3", undefined],
    ["the exact path", { filHint: "mappe/rapport.pdf" }, "1", "2"],
    ["a path ending in / and the hint before one only ending with it", { filHint: "rapport.pdf" }, "3", "1"],
    ["a path ending with the hint", { filHint: "melrapport.pdf" }, "3", "4"],
    ["paths compared in NFC", { filHint: "møte/åse.txt" }, "1", "5"],
    ["an extension: the first file with it", { filHint: "pdf" }, "3", "1"],
    ["an extension the selected file has keeps the selected file", { filHint: "pdf" }, "2", "2"],
    ["a hint matching no file keeps the selected file", { filHint: "borte.xlsx" }, "3", "3"],
  ])("%s", (_navn, ekstra, valgt, fil) => {
    const p = plasserRettelse(r(ekstra), filer, valgt);
    expect(p).toEqual({ ...(fil ? { fileId: fil } : {}), token: "[PERSON_2]", nr: 3, til: "[BY]" });
  });

  it("rettelseOmfang names the whole folder, or each file once", () => {
    const p = (fileId?: string): Retting => ({ ...(fileId ? { fileId } : {}), token: "[PERSON_1]", nr: 0, til: "[BY]" });
    expect(rettelseOmfang([p("3"), p()], filer)).toBe("hele mappen");
    expect(rettelseOmfang([p("3"), p("1"), p("3"), p("x")], filer)).toBe("mappe/notat.docx og rapport.pdf og x");
  });
});

describe("regnearkHindring", () => {
  const HINDRING = "«Rett» kan ikke bytte bare én forekomst i et regneark: Excel lagrer en tekst som står i flere celler, bare én gang, " +
    "og kopien bytter den i alle cellene. Skriv det uten nummer («[PERSON_2] er [BY]»), så byttes alle.";
  it.each<[string, number, string | null]>([
    ["xlsx", 3, HINDRING], ["XLSM", 3, HINDRING], ["xltx", 3, HINDRING], ["xltm", 3, HINDRING], ["xls", 3, HINDRING],
    ["xlsx", 0, null], ["xls", 0, null], ["docx", 3, null], ["csv", 3, null],
  ])("%s with nr %i", (ext, nr, ventet) => {
    const filer = [{ id: "a", ext: "txt" }, { id: "b", ext }];
    expect(regnearkHindring({ fileId: "b", token: "[PERSON_2]", nr, til: "[BY]" }, filer)).toBe(ventet);
    // Without a file, any workbook of the scan refuses.
    expect(regnearkHindring({ token: "[PERSON_2]", nr, til: "[BY]" }, filer)).toBe(ventet);
    expect(regnearkHindring({ fileId: "a", token: "[PERSON_2]", nr, til: "[BY]" }, filer)).toBeNull();
  });
});

describe("beskrivRettelser", () => {
  it.each<[Parameters<typeof beskrivRettelser>[0], "regel" | "modell", string]>([
    [{ merke: "PERSON_2", nr: 3, til: "BY" }, "regel", "Lest av programmet: 3. [PERSON_2] → [BY]"],
    [[{ token: "[PERSON_1]", nr: 0, til: "[PERSON_2]" }, { token: "[PERSON_2]", nr: 0, til: "[PERSON_1]" }], "modell",
      "Modellen: alle [PERSON_1] → [PERSON_2], alle [PERSON_2] → [PERSON_1]"],
  ])("%j", (r, kilde, ventet) => expect(beskrivRettelser(r, kilde)).toBe(ventet));
});

describe("marking mode", () => {
  const lager = (verdi: string | null) => {
    const data = new Map<string, string>(verdi === null ? [] : [["vuzuv.merking", verdi]]);
    return { getItem: (k: string) => data.get(k) ?? null, setItem: (k: string, v: string) => void data.set(k, v), data };
  };
  const kaster = () => {
    throw new Error("SecurityError");
  };
  it.each<[string | null, string]>([["pseudonymer", "pseudonymer"], ["Pseudonymer", "merkelapper"], ["merkelapper", "merkelapper"], [null, "merkelapper"]])(
    "stored %s reads as %s",
    (verdi, ventet) => {
      const l = lager(verdi);
      expect(lesMerking(() => l)).toBe(ventet);
    },
  );
  it("reads «merkelapper» from storage that throws, and a save there is ignored", () => {
    expect(lesMerking(kaster)).toBe("merkelapper");
    expect(lesMerking(() => ({ getItem: kaster, setItem: kaster }))).toBe("merkelapper");
    expect(() => lagreMerking("pseudonymer", () => ({ getItem: kaster, setItem: kaster }))).not.toThrow();
    const l = lager(null);
    lagreMerking("pseudonymer", () => l);
    expect(lesMerking(() => l)).toBe("pseudonymer");
  });
});
