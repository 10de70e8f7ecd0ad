import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import {
  finnFulleKoder,
  ForMangeSkrivemater,
  fraBase32,
  fullKode,
  KODELISTE_BLOKK,
  kodelisteInnledning,
  kodelisteTekst,
  kodeMonster,
  kortBildekoder,
  kortKoder,
  lesKodeliste,
  LAGRET_KODE,
  medForekomst,
  medVariant,
  MERKELAPP_MED_NUMMER,
  merkelappMonster,
  merkelappNokkel,
  merkelappRegex,
  STORSTE_VARIANT,
  tilBase32,
  ukjenteMerkelapper,
  utenTynnrom,
  utenVariant,
  Variantkart,
  variantSuffiks,
  visKode,
  visningsnavn,
  type Kodepar,
} from "./koder";

const SEGL = "Q7MZ2KXA4RWNQ7MZ2KXA4RWNQ7MZ"; // 28 characters

describe("vocabulary and display codes", () => {
  it.each([
    ["[PERSON_12B]", "[Person 12b]"],
    ["[HELSE_3]", "[Sensitiv 3]"],
    ["[FØDSELSNUMMER_7]", "[Fødselsnummer 7]"],
    ["[D-NUMMER_1]", "[D-nummer 1]"],
    ["[ORG.NR_4]", "[Org.nr 4]"],
    ["[YRKE_2]", "[Yrke 2]"],
    ["[PERSON_1BAA]", "[Person 1baa]"],
    ["[UKJENT_3]", "[UKJENT_3]"],
    ["[ALDER]", "[ALDER]"],
    ["Kari", "Kari"],
  ])("visKode(%s) = %s", (inn, ut) => {
    expect(visKode(inn)).toBe(ut);
  });

  it("display label is the type label up to the first slash", () => {
    expect(visningsnavn("health")).toBe("Sensitiv");
    expect(visningsnavn("yrke")).toBe("Yrke");
  });
});

describe("variant suffixes", () => {
  it.each([
    [0, ""],
    [1, "b"],
    [25, "z"],
    [26, "ba"],
    [51, "bz"],
    [52, "ca"],
    [650, "za"],
    [675, "zz"],
    [676, "baa"],
    [677, "bab"],
    [676 + 676, "caa"],
    [STORSTE_VARIANT, "zzz"],
  ])("index %i gives %s", (i, s) => {
    expect(variantSuffiks(i)).toBe(s);
  });

  it("every index up to zzz has its own suffix, and Variantkart reads each back", () => {
    const sett = new Set<string>();
    const kart = new Variantkart();
    for (let i = 0; i <= STORSTE_VARIANT; i++) {
      sett.add(variantSuffiks(i));
      expect(kart.nr("[Person 1]", `form ${i}`)).toBe(i);
    }
    expect(sett.size).toBe(STORSTE_VARIANT + 1);
    for (const i of [0, 1, 26, 649, 650, 675, 676, 701, 702, 5000, STORSTE_VARIANT]) {
      expect(kart.tekstFor(medVariant("[Person 1]", i))).toEqual({ lapp: "[Person 1]", tekst: `form ${i}` });
      expect(kart.tekstFor(medVariant("[PERSON_1]", i))).toEqual({ lapp: "[PERSON_1]", tekst: `form ${i}` });
    }
    expect(() => kart.nr("[Person 1]", "en for mye")).toThrow(ForMangeSkrivemater);
    expect(() => variantSuffiks(STORSTE_VARIANT + 1)).toThrow(ForMangeSkrivemater);
  });

  it.each([
    ["[PERSON_1]", 1, "[PERSON_1B]"],
    ["[Person 4814887]", 26, "[Person 4814887ba]"],
    ["[Person 4814887]", 0, "[Person 4814887]"],
    ["[PERSON_VBTF60YD0E]", 3, "[PERSON_VBTF60YD0E]"],
    ["[ALDER]", 2, "[ALDER]"],
  ])("medVariant(%s, %i) = %s", (kode, i, ut) => {
    expect(medVariant(kode, i)).toBe(ut);
  });

  it("medForekomst numbers the written forms of display codes in order of first use", () => {
    const kart = medForekomst(
      [
        ["person:kari nordmann", "[Person 4814887]"],
        ["person:x", "[PERSON_VBTF60YD0E]"],
      ],
      new Variantkart(),
    );
    const f = kart.forekomst!;
    expect(kart.get("person:kari nordmann")).toBe("[Person 4814887]");
    expect(f("[Person 4814887]", "Kari Nordmann")).toBe("[Person 4814887]");
    expect(f("[Person 4814887]", "Nordmann")).toBe("[Person 4814887b]");
    expect(f("[Person 4814887]", "Kari Nordmann")).toBe("[Person 4814887]");
    expect(f("[PERSON_VBTF60YD0E]", "Kari")).toBe("[PERSON_VBTF60YD0E]");
  });

  it("Variantkart.tekstFor refuses a suffix that was never given", () => {
    const kart = new Variantkart();
    kart.nr("[Person 1]", "Kari");
    expect(kart.tekstFor("[Person 1b]")).toBeUndefined();
    expect(kart.tekstFor("[Person 1ab]")).toBeUndefined();
    expect(kart.tekstFor("[Person 2]")).toBeUndefined();
  });
});

describe("utenVariant and full codes", () => {
  it.each([
    [`[PERSON_VBTF60YD0E-${SEGL}]`, "[PERSON_VBTF60YD0E]"],
    ["[PERSON_VBTF60YD0E]", "[PERSON_VBTF60YD0E]"],
    ["[Person 4814887b]", "[Person 4814887]"],
    ["[Person 12baa]", "[Person 12]"],
    ["[PERSON_12B]", "[PERSON_12]"],
    ["[D-NUMMER_3ZZ]", "[D-NUMMER_3]"],
    ["[ALDER]", "[ALDER]"],
  ])("utenVariant(%s) = %s", (inn, ut) => {
    expect(utenVariant(inn)).toBe(ut);
  });

  it("fullKode writes token, code and sealed part", () => {
    expect(fullKode("person", "VBTF60YD0E", SEGL)).toBe(`[PERSON_VBTF60YD0E-${SEGL}]`);
    expect(fullKode("email", "VBTF60YD0E")).toBe("[E-POST_VBTF60YD0E]");
  });

  it.each([
    [`Se [person_vbtf60yd0e-${SEGL.toLowerCase()}] her`, [["person", "VBTF60YD0E", 3]]],
    ["bare person_VBTF60YD0E uten segl", []],
    ["bare PERSON_VBTF60YD0E uten segl", [["person", "VBTF60YD0E", 5]]],
    [`rapport_PERSON_VBTF60YD0E_${SEGL}.pdf`, [["person", "VBTF60YD0E", 8]]],
    ["D_NUMMER_KBTF6OYDIE og mer", [["dnr", "KBTF60YD1E", 0]]],
    ["[UKJENT_VBTF60YD0E]", []],
    ["xPERSON_VBTF60YD0E", []],
    ["[PERSON_VBTF60Y]", []],
  ] as [string, [string, string, number][]][])("finnFulleKoder in %s", (tekst, ventet) => {
    const treff = finnFulleKoder(tekst);
    expect(treff.map((t) => [t.type, t.kode, t.start])).toEqual(ventet);
    for (const t of treff) expect(tekst.slice(t.start, t.end)).toBe(t.hele);
  });

  it("a code containing O, I or L is read with 0 and 1", () => {
    expect(finnFulleKoder("[PERSON_VBTFOIYDLE]")[0].kode).toBe("VBTF01YD1E");
  });
});

describe("base32 of sealed texts", () => {
  it("round-trips every length and refuses non-zero fill bits or foreign characters", () => {
    for (let n = 0; n < 40; n++) {
      const b = Uint8Array.from({ length: n }, (_, i) => (i * 37 + n) & 0xff);
      const t = tilBase32(b);
      expect(t.length).toBe(Math.ceil((n * 8) / 5));
      expect(fraBase32(t)).toEqual(b);
      expect(fraBase32(t.toLowerCase())).toEqual(b);
    }
    const t = tilBase32(Uint8Array.of(0xff)); // 8 bits: "Z" + "W" with 2 fill bits
    expect(t).toBe("ZW");
    expect(fraBase32("ZX")).toBeNull();
    expect(fraBase32("ZU")).toBeNull();
    expect(fraBase32("ZWA")).toBeNull(); // a group too many
  });

  it("utenTynnrom removes thin spaces only next to white space", () => {
    expect(utenTynnrom("12\u2009345")).toBe("12\u2009345");
    expect(utenTynnrom("Kari\u2009 Nordmann \u2009")).toBe("Kari Nordmann ");
  });
});

describe("kortKoder", () => {
  it.each([
    [["[PERSON_VBTF60YD0E]", "[PERSON_KBTF60YD0E]"], 4],
    [["[PERSON_VBTF60YD0E]", "[PERSON_VBTF6XYD0E]"], 6],
    [["[PERSON_VBTF60YD0E]", "[PERSON_VBTF60YD0F]"], 10],
    [["[PERSON_1]", "[Person 12b]"], 4],
  ] as [string[], number][])("%j needs length %i", (koder, lengde) => {
    const k = kortKoder(koder);
    expect(k.lengde).toBe(lengde);
  });

  it("merke strips variant and sealed part and cuts the code", () => {
    const k = kortKoder(["[PERSON_VBTF60YD0E]", "[PERSON_VBTF6XYD0E]"]);
    expect(k.merke(`[PERSON_VBTF60YD0E-${SEGL}]`)).toBe("[PERSON_VBTF60]");
    expect(k.merke("[Person 12b]")).toBe("[Person 12]");
  });

  // The images of a pseudonym copy carry the shortened codes, and the report says so, only when a code is cut.
  it.each([
    [["[PERSON_VBTF60YD0E]", "[PERSON_KBTF60YD0E]"], 4],
    [["[PERSON_1]", "[VIRKSOMHET_2]"], null],
    [[], null],
  ] as [string[], number | null][])("kortBildekoder(%j) cuts to %s", (koder, lengde) => {
    expect(kortBildekoder(koder)?.lengde ?? null).toBe(lengde);
  });
});

describe("code list", () => {
  const par: Kodepar[] = [
    ["[Person 4814887]", `[PERSON_VBTF60YD0E-${SEGL}]`],
    ["[Person 4814887b]", `[PERSON_VBTF60YD0E-${SEGL.replace("Q", "R")}]`],
    ["[E-post 1234567]", `[E-POST_KBTF60YD0E-${SEGL}]`],
  ];

  it.each(["tekst", "md", "csv"] as const)("the %s layout reads back", (oppsett) => {
    const liste = kodelisteTekst(par, oppsett, ";", "\r\n", kodelisteInnledning("ABCD-EFGH"));
    expect(liste).toContain("Nøkkel: ABCD-EFGH. Numrene i teksten gjelder bare med denne nøkkelen.");
    expect(lesKodeliste(`Brødtekst [Person 4814887]\n\n${liste}\n`)).toEqual(par);
  });

  it("the tekst layout is the block the verifier recognises", () => {
    const tekst = `Brev\n\n${kodelisteTekst(par)}`;
    const m = KODELISTE_BLOKK.exec(tekst);
    expect(m?.index).toBe(4);
    expect(m?.[0].length).toBe(tekst.length - 4);
  });

  it("csv quotes a field holding the separator or a quote", () => {
    const liste = kodelisteTekst([['[Person "1"]', "[PERSON_X]"]], "csv", "\t");
    expect(liste.split("\n")).toEqual([
      "Kodeliste fra Vuzuv",
      kodelisteInnledning().includes(",") ? `"${kodelisteInnledning()}"` : kodelisteInnledning(),
      "I teksten\tFull kode",
      '"[Person ""1""]"\t[PERSON_X]',
    ]);
  });

  it("full codes broken over lines are rejoined, the last list counts, and duplicates stay in order", () => {
    const gammel = kodelisteTekst([["[Person 1]", `[PERSON_AAAAAAAAAA-${SEGL}]`]]);
    const brutt =
      `${gammel}\n\nKodeliste fra Vuzuv\n\nintro\n\nI teksten\tFull kode\n` +
      `[Person 2]\t[PERSON_VBTF60YD0E-${SEGL.slice(0, 10)}\n  ${SEGL.slice(10)}]\n` +
      `[Person 2]\t[PERSON_KBTF60YD0E-${SEGL}]\n`;
    expect(lesKodeliste(brutt)).toEqual([
      ["[Person 2]", `[PERSON_VBTF60YD0E-${SEGL}]`],
      ["[Person 2]", `[PERSON_KBTF60YD0E-${SEGL}]`],
    ]);
    expect(lesKodeliste("ingen liste [Person 1] [PERSON_X-Y]")).toEqual([]);
  });
});

describe("recognition patterns", () => {
  const alle = (r: RegExp, t: string): string[] => [...t.matchAll(r)].map((m) => m[0]);

  it("merkelappMonster and kodeMonster find display codes, codes and markers, up to three variant letters", () => {
    const t = "[Person 12] [Helse 3] [Sensitiv 4abc] [Person 5abcd] [VUZUV-BEHOLD] [ÅR] [person_1] [E-post 7b]";
    expect(alle(merkelappMonster, t)).toEqual(["[Person 12]", "[Helse 3]", "[Sensitiv 4abc]", "[E-post 7b]"]);
    expect(alle(kodeMonster, t)).toEqual([
      "[Person 12]",
      "[Helse 3]",
      "[Sensitiv 4abc]",
      "[VUZUV-BEHOLD]",
      "[ÅR]",
      "[E-post 7b]",
    ]);
  });

  it("stored codes without variants give number and token", () => {
    expect([...`[PERSON_12] [PERSON_13B] [D-NUMMER_4]`.matchAll(LAGRET_KODE)].map((m) => `${m[1]}:${m[2]}`)).toEqual([
      "PERSON:12",
      "D-NUMMER:4",
    ]);
  });

  it("MERKELAPP_MED_NUMMER takes any case, a no-break space, optional brackets and three letters", () => {
    const t = "person 1234567 og [PERSON\u00A07654321abc] men ikke xPerson 1234567 eller Person 1234 eller Person 123456789";
    expect(alle(MERKELAPP_MED_NUMMER, t)).toEqual(["person 1234567", "[PERSON\u00A07654321abc]"]);
    expect(merkelappNokkel("[PERSON\u00A07654321abc]")).toBe("[person 7654321abc]");
  });

  it("ukjenteMerkelapper lists labels that the text's own list does not know", () => {
    const liste = kodelisteTekst([["[Person 1234567]", `[PERSON_VBTF60YD0E-${SEGL}]`]]);
    const t = `Hei [Person 1234567] og [Person 7654321] og Person 7654321\n\n${liste}`;
    expect(ukjenteMerkelapper(t)).toEqual(["[Person 7654321]", "Person 7654321"]);
  });

  it("merkelappRegex matches short codes bracketed or bare between clean edges", () => {
    const r = merkelappRegex(["[Person 1]", "[Person 12]", "[Person 12]"])!;
    const t = "[person 12] Person 12, Person\u00A01 x[Person 1] aPerson 1 Person 12b _Person 1";
    expect(alle(r, t)).toEqual(["[person 12]", "Person 12", "Person\u00A01", "[Person 1]"]);
    expect(merkelappRegex([])).toBeNull();
  });

  // A quadratic path takes minutes here; the limit scales with the machine.
  it("stays linear on hostile runs", { timeout: tidsgrense(30_000) }, () => {
    const n = 200_000;
    const prøver = [
      "[".repeat(n),
      "[A".repeat(n / 2),
      `[Person ${"1".repeat(n)}`,
      `a_${"A_".repeat(n / 2)}`,
      `x_${"AAAAAAAAAA_".repeat(n / 11)}`,
      `[PERSON_${"A".repeat(n)}`,
      `Kodeliste fra Vuzuv\n[PERSON_${"A\n".repeat(n / 2)}`,
      `Kodeliste fra Vuzuv\n${"[Person 1] ".repeat(n / 11)}`,
    ];
    for (const t of prøver) {
      finnFulleKoder(t);
      lesKodeliste(t);
      alle(kodeMonster, t);
      alle(MERKELAPP_MED_NUMMER, t);
      KODELISTE_BLOKK.exec(t);
    }
  });
});
