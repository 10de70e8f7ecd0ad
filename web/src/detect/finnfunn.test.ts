import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Funn, RaaFunn } from "./funn";
import {
  erVirksomhetsnavn, ferdigeFunn, finnFunn as finnFunnMed, finnFunnMedVerden as medVerdenMed, heleMappenFunn, slaSammenFunn,
  type Bildefakta, type Blokk, type Detektoroppsett, type Rad, type Etterpassnavn, type Funnpass, type Grunndetektor, type Kjedepassnavn, type Kontekstnavn,
} from "./finnfunn";
import { leksikonoppslag, standardoppsett } from "./oppsett";

// Each test builds the setup it needs from the standard one.
let oppsett: Detektoroppsett = standardoppsett;
afterEach(() => {
  oppsett = standardoppsett;
});
const detektorplass = {
  kontekst: (navn: Kontekstnavn, d: Grunndetektor | undefined) => {
    oppsett = { ...oppsett, kontekst: { ...oppsett.kontekst, [navn]: d } };
  },
  kjede: (navn: Kjedepassnavn, p: Funnpass | undefined) => {
    oppsett = { ...oppsett, kjede: { ...oppsett.kjede, [navn]: p } };
  },
  etterpass: (navn: Etterpassnavn, p: Funnpass | undefined) => {
    oppsett = { ...oppsett, etterpass: { ...oppsett.etterpass, [navn]: p } };
  },
  verdenFunn: (f: Detektoroppsett["verdenFunn"]) => {
    oppsett = { ...oppsett, verdenFunn: f };
  },
  navneoppslag: (o: Detektoroppsett["navneoppslag"]) => {
    oppsett = { ...oppsett, navneoppslag: o };
  },
};
const finnFunn = (tekst: string, fileId: string, blokker?: Blokk[], rader?: Rad[], bilde?: Bildefakta) =>
  finnFunnMed(tekst, fileId, blokker, rader, bilde, oppsett);
const finnFunnMedVerden = (tekst: string, fileId: string, blokker: Blokk[] | undefined, verden: "nasjonal" | "by" | "lite") =>
  medVerdenMed(tekst, fileId, blokker, verden, undefined, undefined, oppsett);
import { lagFnr, tilfeldig } from "./provetall";

const raa = (type: RaaFunn["type"], start: number, end: number, confidence = 0.9, ekstra: Partial<RaaFunn> = {}): RaaFunn => ({
  type, text: "x".repeat(end - start), start, end, confidence, source: "regel", ...ekstra,
});

describe("slaSammenFunn", () => {
  it("type rank decides first, whatever the confidences", () => {
    const ut = slaSammenFunn([raa("phone", 0, 11, 0.99), raa("fnr", 0, 11, 0.5)]);
    expect(ut.map((f) => f.type)).toEqual(["fnr"]);
  });
  it("then the longer span, then the higher confidence, then the one found first", () => {
    expect(slaSammenFunn([raa("person", 0, 4), raa("person", 0, 9)])[0].end).toBe(9);
    expect(slaSammenFunn([raa("person", 0, 4, 0.7), raa("person", 2, 6, 0.8)])[0].start).toBe(2);
    const a = raa("person", 0, 4, 0.8, { text: "først" });
    const b = raa("person", 0, 4, 0.8, { text: "sist" });
    expect(slaSammenFunn([a, b])).toEqual([a]);
  });
  it("keeps findings that only touch, and sorts the result by start", () => {
    const ut = slaSammenFunn([raa("date", 10, 20), raa("email", 0, 10), raa("phone", 20, 30)]);
    expect(ut.map((f) => f.start)).toEqual([0, 10, 20]);
  });
  it("a field value's helhet is inherited by a lone given name with the same span", () => {
    const fornavn = raa("person", 5, 9, 0.88, { text: "Kari" });
    const felt = raa("person", 5, 9, 0.84, { text: "Kari", helhet: "Kari Nordmann" });
    const ut = ferdigeFunn([fornavn, felt], "f");
    expect(ut).toHaveLength(1);
    expect(ut[0]).toMatchObject({ helhet: "Kari Nordmann", entityKey: "person:kari nordmann" });
    expect(fornavn.helhet).toBeUndefined();
  });
  it("a person with alene does not inherit", () => {
    const ut = slaSammenFunn([raa("person", 0, 4, 0.9, { alene: true }), raa("person", 0, 4, 0.8, { helhet: "Kari Nordmann" })]);
    expect(ut[0].helhet).toBeUndefined();
  });
  it("gives the same answer with and without buckets over a long text", () => {
    const rnd = tilfeldig(5);
    const mange: RaaFunn[] = [];
    const typer = ["person", "date", "phone", "fnr", "address"] as const;
    for (let i = 0; i < 2000; i++) {
      const s = Math.floor(rnd() * 20000);
      mange.push(raa(typer[i % typer.length], s, s + 1 + Math.floor(rnd() * 600), Math.round(rnd() * 10) / 10));
    }
    const medBotter = slaSammenFunn(mange);
    // A non-finite finding turns the buckets off.
    const uten = slaSammenFunn([...mange, raa("annet", Infinity, Infinity)]).filter((f) => Number.isFinite(f.start));
    expect(uten).toEqual(medBotter);
  });
});

describe("address trimmed behind a name", () => {
  it("keeps a street named after a person from the end of the name on", () => {
    const gateadresse = (t: string): [number, number] | undefined => {
      const m = /^\p{Ll}+ \d+/u.exec(t);
      return m ? [0, m[0].length] : undefined;
    };
    const tekst = "Kari Nordmanns gate 5";
    const adresse: RaaFunn = { type: "address", text: tekst, start: 0, end: 21, confidence: 0.85, source: "regel" };
    const person: RaaFunn = { type: "person", text: "Kari Nordmanns", start: 0, end: 14, confidence: 0.8, source: "regel" };
    const ut = slaSammenFunn([adresse, person], gateadresse);
    expect(ut.map((f) => [f.type, f.start, f.end, f.text])).toEqual([["person", 0, 14, "Kari Nordmanns"], ["address", 15, 21, "gate 5"]]);
  });
});

describe("finnFunn", () => {
  it("an empty text or one of blanks gives nothing", () => {
    expect(finnFunn("", "f")).toEqual([]);
    expect(finnFunn("  \n\t ", "f")).toEqual([]);
  });
  it("gives full records sorted by start, with the file id and fixed fields", () => {
    const fnr = lagFnr(tilfeldig(8));
    const ut = finnFunn(`kari@nav.no\n\nFnr ${fnr}`, "fil-1");
    expect(ut.map((f) => f.type)).toEqual(["email", "fnr"]);
    expect(Object.keys(ut[1])).toEqual(["id", "fileId", "type", "text", "start", "end", "confidence", "source", "accepted", "entityKey"]);
    expect(ut[1]).toMatchObject({ fileId: "fil-1", accepted: true, source: "regel", start: 17, entityKey: `fnr:${fnr}` });
  });
  it("uses the given blocks, and only them", () => {
    const t = "kari@nav.no ola@nav.no";
    expect(finnFunn(t, "f", [{ start: 12, end: t.length }]).map((f) => f.text)).toEqual(["ola@nav.no"]);
  });
  it("retypes an address that names an organisation to virksomhet", () => {
    const ut = ferdigeFunn([{ type: "address", text: "Oslo kommune", start: 0, end: 12, confidence: 0.8, source: "regel" }], "f");
    expect(ut[0]).toMatchObject({ type: "virksomhet", entityKey: "virksomhet:oslo kommune" });
    const p = ferdigeFunn([{ type: "person", text: "Hjemmesykepleien Nord", start: 0, end: 21, confidence: 0.8, source: "regel" }], "f");
    expect(p[0].type).toBe("virksomhet");
  });
  it.each([
    ["Nordlys AS", true], ["Nordlys AS.", true], ["Bergen Tingrett", true], ["NAV Grünerløkka", true],
    ["Kari Nordmann", false], ["Assistent", false], ["Navnet", false],
  ])("erVirksomhetsnavn(%s) = %s", (t, ja) => {
    expect(erVirksomhetsnavn(t)).toBe(ja);
  });
});

// Names as documents write them, through the whole pipeline: each person as its words stand.
describe("names as they are written", () => {
  it.each([
    // A Tamil father's initial before or after the given name.
    ["Samtale med K. Sivakumar om saken.", ["K. Sivakumar"]],
    ["Sivakumar K. møtte i dag.", ["Sivakumar K."]],
    // A Vietnamese surname of more than four letters before the given names.
    ["Tolk for Nguyen Thi Lan er bestilt.", ["Nguyen Thi Lan"]],
    ["Huynh Van Long har søkt om plass.", ["Huynh Van Long"]],
    // A hyphen drawn as a minus sign or a non-breaking hyphen, as PDF text gives it: one name, read with a hyphen.
    ["Vi bekrefter at Ann\u2212Mari Olsen, født 5. september 1972,", ["Ann-Mari Olsen"]],
    ["Kari\u2011Anne Hansen ringte i dag.", ["Kari-Anne Hansen"]],
    // Two given names sharing one surname: the first is a person of its own (by the rule, without the surname).
    ["Somchai og Malee Srisawat kom til møtet.", ["Somchai", "Malee Srisawat"]],
    ["Deltakere:\nde la Cruz, José\n", ["de la Cruz, José"]],
    ["Journalutskrift – BJØRG VATNE\n\nPasienten møtte til kontroll.", ["BJØRG VATNE"]],
    ["Med hilsen\n\nGeirlaug Kvaltveit\nseniorrådgiver\nNav Grünerløkka", ["Geirlaug Kvaltveit"]],
    ["Saken ble drøftet med Sigveig\nHovtveit og hans advokat i går.", ["Sigveig", "Hovtveit"]],
    // The dairy Tine in prose is no person.
    ["Tine har sendt brev til Barnevernet. Svaret fra Nortura kom via Gjensidige.", []],
    ["Vi kjøpte melk fra Tine og brød fra Bakehuset.", []],
    ["Bonden leverer melk til Tine.", []],
    // Diseases named after a person are health terms; an opening conjunction is no part of a name.
    ["Det er ingen tegn til Cushings syndrom, Addisons sykdom eller Sjögrens syndrom.", []],
    ["Pasienten har smerter og venter svar fra St. Olavs hospital om operasjon.", []],
    ["Da Marja Helena Fjellheim (29) fra Kautokeino tok imot prisen, takket hun.", ["Marja Helena Fjellheim"]],
    // A direction word that names a region only in a compound is a surname behind a known given name, when no place or street follows.
    ["Anita Vestre ringte i går.", ["Anita Vestre"]],
    ["Kari Nordre og Arne Ytre kom til møtet.", ["Kari Nordre", "Arne Ytre"]],
    ["Vaskeriet i Vestre Aker er stengt, og Indre Østfold svarer ikke.", []],
    ["Kari Nordre vei 12 er solgt.", []],
    // An English holiday named after a person is no person; the person, and a surname Day, are.
    ["Kontoret er stengt på Martin Luther King Day og på Martin Luther King Jr. Day.", []],
    ["Hun skrev om Martin Luther King og så en film med Doris Day.", ["Martin Luther King", "Doris Day"]],
    // A nickname where it is given names the person, whatever word it is; a project called something does not.
    ["Mistenkt: Kristoffer Dahle (34), kalt «Turbo». Dahle, eller Turbo, som han kalles, ble pågrepet.", ["Kristoffer Dahle", "Turbo", "Turbo"]],
    ["Vitnet sa at gjerningsmannen ble kalt «Sjefen».", ["Sjefen"]],
    ["Prosjektet kalt «Fremtid» starter i mai. Byen, som den kalles, er fin.", []],
    // Four words from a known given name to a listed surname; a place between them ends the name.
    ["Vitner: 2. Thi Thu Ha Nguyen (22), student.", ["Thi Thu Ha Nguyen"]],
    ["Anne Lise Marie Berg kom, og Kari Nordmann Oslo Berg ringte.", ["Anne Lise Marie Berg", "Kari Nordmann"]],
    // A role word before the four, as a witness list writes them.
    ["Vitnet Thi Thu Ha Nguyen, som bodde i leiligheten under, forklarte seg.", ["Thi Thu Ha Nguyen"]],
    // A brand or band named after a person, and a meeting room named after one, beside the people of the text.
    ["1 × Tommy Hilfiger Essential genser\n1 × Levi's 501 Original\nKunde: Emilie Østby", ["Emilie Østby"]],
    ["Brødskiver med Synnøve Finden. Jakke fra Helly Hansen, konsert med Kaizers Orchestra.", []],
    ["Hvor: Møterom Fridtjof Nansen, 4. etasje\nMøterom: Kristian Birkeland (2. etg.), Marie Curie (3. etg.)", []],
    ["Kari Hansen kom i rom 12 med Per Olsen, og møterommet ble booket av Ola Nordmann.", ["Kari Hansen", "Per Olsen", "Ola Nordmann"]],
    // A chat log: handles behind time stamps and given names in lower case.
    ["[09:12] siv: har du snakka med ola om vakta?\n[09:13] Mats: nei, ring ola i morgen du\n[09:13] siv: ok. farhad sa han kunne ta kveldsvakta",
      ["siv", "ola", "Mats", "ola", "siv", "farhad"]],
  ])("%j", (tekst, ventet) => {
    expect(finnFunn(tekst, "f").filter((f) => f.type === "person").map((f) => f.text)).toEqual(ventet);
  });
});

describe("registered passes", () => {
  afterEach(() => {
    detektorplass.kontekst("merkelappVerdi", undefined);
    detektorplass.kjede("enkleFornavn", undefined);
    detektorplass.kjede("personJustering", undefined);
    detektorplass.verdenFunn(undefined);
  });
  it("a contextual detector's raw findings are weighed with the rules' findings", () => {
    detektorplass.kontekst("merkelappVerdi", (inn) => {
      const i = inn.tekst.indexOf("Kari");
      return i < 0 ? [] : [{ type: "person", text: "Kari", start: i, end: i + 4, confidence: 0.8, source: "regel" }];
    });
    expect(finnFunn("Navn:\nKari", "f").map((f) => f.text)).toEqual(["Kari"]);
  });
  it("the world variant runs its own detector and leaves out the later chain passes", () => {
    const kjort: string[] = [];
    detektorplass.kjede("enkleFornavn", (f) => (kjort.push("enkleFornavn"), f));
    detektorplass.kjede("personJustering", (f) => (kjort.push("personJustering"), f));
    detektorplass.verdenFunn((t, verden) => (verden === "lite" && t.includes("Bygda") ? [{ type: "address", text: "Bygda", start: 0, end: 5, confidence: 0.7, source: "regel" }] : []));
    expect(finnFunnMedVerden("Bygda", "f", undefined, "lite").map((f) => f.type)).toEqual(["address"]);
    expect(kjort).toEqual(["personJustering"]);
    kjort.length = 0;
    expect(finnFunn("Bygda", "f")).toEqual([]);
    expect(kjort).toEqual(["personJustering", "enkleFornavn"]);
  });
});

describe("machine-read text", () => {
  afterEach(() => detektorplass.kontekst("navnefelt", undefined));
  it("a $ read for s does not stop a pass, and the finding keeps the $", () => {
    // A detector that only knows the mended spelling.
    detektorplass.kontekst("navnefelt", (inn) => {
      const i = inn.tekst.indexOf("Ola Olsen");
      return i < 0 ? [] : [{ type: "person", text: "Ola Olsen", start: i, end: i + 9, confidence: 0.85, source: "regel" }];
    });
    const t = "Navn: Ola Ol$en";
    expect(finnFunn(t, "f").map((f) => f.text)).toEqual([]);
    const ut = finnFunn(t, "f", undefined, undefined, { maskinlest: true, ansikter: 0, foto: false });
    expect(ut.map((f) => [f.text, f.entityKey])).toEqual([["Ola Ol$en", "person:ola olsen"]]);
  });
});

describe("heleMappenFunn", () => {
  const fnr = (() => {
    const r = tilfeldig(77);
    for (;;) {
      const n = lagFnr(r);
      if (Number(n.slice(2, 4)) === 3) return n;
    }
  })();
  const dag = Number(fnr.slice(0, 2));
  const funnIA = finnFunn(`Fnr: ${fnr}`, "a");

  it("marks a birth date with the month in words in another file, but not after Forfallsdato", () => {
    const b = `Hun er født ${dag}. mars 19${fnr.slice(4, 6)} i Bergen. Forfallsdato: ${dag}. mars ${fnr.slice(4, 6)}`;
    const nye = heleMappenFunn([{ id: "a", text: `Fnr: ${fnr}` }, { id: "b", text: b }], funnIA);
    expect(nye).toHaveLength(1);
    expect(nye[0]).toMatchObject({ fileId: "b", type: "date", confidence: 0.9, fødselsdato: true, text: `${dag}. mars 19${fnr.slice(4, 6)}` });
  });
  it("finds the birth date in each of its written forms, the month's name in any case, and none in a file without a date", () => {
    const [d, aa] = [String(dag), fnr.slice(4, 6)];
    const d2 = d.padStart(2, "0");
    const former = [
      `${d2}.03.19${aa}`, `${d}/3/${aa}`, `${d}-03-20${aa}`, `19${aa}-03-${d2}`, `${d}. mars 19${aa}`, `${d} MARS ${aa}`,
      // Under the i and u flags «ſ» is an «s»: the birth date's pattern takes it, so the test before it must too.
      `${d}.mar\u017f ${aa}`,
    ];
    for (const form of former) {
      const nye = heleMappenFunn([{ id: "a", text: `Fnr: ${fnr}` }, { id: "b", text: `Født ${form} i Bergen.` }], funnIA);
      expect(nye.map((f) => [f.fileId, f.text, f.fødselsdato]), form).toEqual([["b", form, true]]);
    }
    expect(heleMappenFunn([{ id: "b", text: `Telefon 912 34 567, postnr 0155, ${fnr} og ${d}${aa} 3` }], funnIA)).toEqual([]);
  });
  it("marks an existing date finding instead of adding one", () => {
    const b = `født ${dag}.3.${fnr.slice(4, 6)}`;
    const s = b.indexOf(String(dag));
    const dato: Funn = { id: "x", fileId: "b", type: "date", text: b.slice(s), start: s, end: b.length, confidence: 0.7, source: "regel", accepted: true, entityKey: "date:x" };
    expect(heleMappenFunn([{ id: "b", text: b }], [...funnIA, dato])).toEqual([]);
    expect(dato.fødselsdato).toBe(true);
  });
  it("finds case numbers shaped like found ones: 3 to 5 digits, or the same count for one letter", () => {
    const sak = (fileId: string, text: string): Funn => ({ id: text, fileId, type: "saksnr", text, start: 0, end: text.length, confidence: 0.8, source: "regel", accepted: true, entityKey: `saksnr:${text}` });
    const filer = [{ id: "b", text: "Se ABC-2023-4567, ABC-2023-123456, A-2022-1234 og A-2022-12345." }];
    const nye = heleMappenFunn(filer, [sak("a", "ABC-2024-123"), sak("a", "A-2021-4321")], ["mappe/ABC-2020-999/brev.txt"]);
    expect(nye.map((f) => [f.fileId, f.text])).toEqual([["b", "ABC-2023-4567"], ["b", "A-2022-1234"], ["__stier__", "ABC-2020-999"]]);
  });
});

describe("names in subject lines", () => {
  afterEach(() => detektorplass.navneoppslag(leksikonoppslag));
  // The lone-first-name pass would find these names anywhere; the subject-line pass is what is tested.
  beforeEach(() => detektorplass.kjede("enkleFornavn", undefined));
  const oppslag = {
    erFornavn: (o: string) => ["Kari", "Per", "Mai"].includes(o),
    erEtternavn: (o: string) => ["Nordmann", "Berg"].includes(o),
    erVanligOrd: (o: string) => o === "Mai",
    iOrdboka: (o: string) => o === "Per",
  };
  it("needs the lexicons: without them no subject-line name is found", () => {
    detektorplass.navneoppslag(undefined);
    expect(finnFunn("Emne: Fravær - Kari", "f")).toEqual([]);
  });
  it.each([
    ["Emne: Fravær - Kari", ["Kari"]],
    ["> **Subject:** Sykmelding: Kari!", ["Kari"]],
    ["Emne: Angående Kari, 3b", ["Kari"]],
    ["Emne: Møte med Kari", []],
    ["Emne: Fravær - Kari i dag", []],
    ["Emne: Fravær - Per", []],
    ["Emne: Fravær - Mai", []],
    ["Tekst: Fravær - Kari", []],
  ])("%s", (t, navn) => {
    detektorplass.navneoppslag(oppslag);
    // The absence word itself is a sensitive term (rule 64); the names are what is tested here.
    const ut = finnFunn(t, "f").filter((f) => f.type !== "health");
    expect(ut.map((f) => f.text)).toEqual(navn);
    for (const f of ut) expect(f).toMatchObject({ type: "person", confidence: 0.7, entityKey: "person:kari" });
  });
});

describe("subject lines in capitals", () => {
  const oppslag = {
    erFornavn: (o: string) => ["Kari", "Per"].includes(o),
    erEtternavn: (o: string) => ["Nordmann", "Berg"].includes(o),
    erVanligOrd: () => false,
    // Per and Berg are also words of the dictionary.
    iOrdboka: (o: string) => ["Per", "Berg", "Måned"].includes(o),
  };
  afterEach(() => {
    detektorplass.navneoppslag(leksikonoppslag);
    detektorplass.kontekst("navnefelt", undefined);
  });
  it.each([
    ["Emne: FRAVÆR: KARI", ["KARI"]],
    ["Subject: SV: KARI NORDMANN", ["KARI NORDMANN"]],
    ["Emne: PER NORDMANN", ["PER NORDMANN"]],
    ["Emne: FRAVÆR - PER", ["PER"]],
    ["Emne: PER MÅNED", []],
    ["Emne: KARI BERG", ["KARI BERG"]],
    ["Emne: MØTE OM BUDSJETT", []],
    ["FRAVÆR: KARI", []],
  ])("%s", (t, ventet) => {
    detektorplass.navneoppslag(oppslag);
    // A name detector that knows only capitalised names, as the person rules do.
    detektorplass.kontekst("navnefelt", (inn) =>
      [...inn.tekst.matchAll(/(?<!\p{L})(?:Kari|Per)(?: (?:Nordmann|Berg))?(?!\p{L})/gu)].map((m) => ({
        type: "person" as const, text: m[0], start: m.index, end: m.index + m[0].length, confidence: 0.85, source: "regel" as const,
      })),
    );
    const ut = finnFunn(t, "f");
    expect(ut.map((f) => f.text)).toEqual(ventet);
    for (const f of ut) expect(f.entityKey).toBe(`person:${f.text.toLocaleLowerCase("nb-NO")}`);
  });
});

describe("subject-line names with the built-in lexicons", () => {
  afterEach(() => detektorplass.kontekst("navnefelt", undefined));

  it.each([
    ["Emne: Fravær - Ingrid", ["Ingrid"]],
    ["Subject: Sykemelding: Solveig.", ["Solveig"]],
    ["> **Emne:** Vedrørende Torbjørn, 7b", ["Torbjørn"]],
    // A full name is the person rules' (0.88), not a subject-line name.
    ["Emne: RE: Angående Kari Nordmann", ["Kari Nordmann"]],
    // Names that are also dictionary words, and plain words, stay alone.
    ["Emne: Fravær - Per", []],
    ["Emne: Fravær - Liv", []],
    ["Emne: Fravær - Torsdag", []],
    ["Emne: Angående Referat", []],
    ["Emne: Møte om budsjett - Morgen", []],
  ])("%s", (tekst, navn) => {
    const ut = finnFunn(tekst, "f").filter((f) => f.type !== "health");
    expect(ut.map((f) => f.text)).toEqual(navn);
    for (const f of ut) {
      expect(tekst.slice(f.start, f.end)).toBe(f.text);
      expect(f).toMatchObject({ type: "person", confidence: f.text.includes(" ") ? 0.88 : 0.7, entityKey: `person:${f.text.toLocaleLowerCase("nb-NO")}` });
    }
  });

  it("a name that a finding already covers, wholly or in part, is not added again", () => {
    const tekst = "Emne: Fravær - Ingrid\nEmne: Fravær - Kari\nEmne: Fravær - Sigrid";
    const spenn = (fra: string, til: string) => {
      const start = tekst.indexOf(fra);
      return { start, end: tekst.indexOf(til, start) + til.length };
    };
    // Over Ingrid exactly; from the second line's start into Kari; over the third line's Fravær only.
    const dekket = [spenn("Ingrid", "Ingrid"), spenn("Emne: Fravær - Kari", "Ka"), spenn("Fravær - Sigrid", "Fravær")];
    detektorplass.kontekst("navnefelt", () =>
      dekket.map(({ start, end }) => ({ type: "health" as const, text: tekst.slice(start, end), start, end, confidence: 0.9, source: "regel" as const })),
    );
    const ut = finnFunn(tekst, "f");
    expect(ut.filter((f) => f.type === "person").map((f) => f.text)).toEqual(["Sigrid"]);
    expect(ut.filter((f) => f.type === "health")).toHaveLength(3);
  });

  it.each([
    ["Emne: SV: KARI HANSEN", ["KARI HANSEN"]],
    ["Emne: FRAVÆR: INGRID JOHANSEN", ["INGRID JOHANSEN"]],
    // Per is also a word: it counts before a surname that is none.
    ["Subject: PER OLSEN", ["PER OLSEN"]],
    ["Emne: PER TIME", []],
    ["Emne: MØTE OM BUDSJETT NESTE MÅNED", []],
    ["Emne: SV: KARI HANSEN\nHei.\nEmne: MØTE I DAG\nEmne: FRAVÆR: INGRID JOHANSEN", ["KARI HANSEN", "INGRID JOHANSEN"]],
  ])("capitals: %s", (tekst, ventet) => {
    // A name detector that knows only capitalised pairs, as the person rules do.
    detektorplass.kontekst("navnefelt", (inn) =>
      [...inn.tekst.matchAll(/(?<!\p{L})\p{Lu}\p{Ll}+ \p{Lu}\p{Ll}+(?!\p{L})/gu)].map((m) => ({
        type: "person" as const, text: m[0], start: m.index, end: m.index + m[0].length, confidence: 0.85, source: "regel" as const,
      })),
    );
    const ut = finnFunn(tekst, "f");
    expect(ut.map((f) => f.text)).toEqual(ventet);
    for (const f of ut) {
      expect(tekst.slice(f.start, f.end)).toBe(f.text);
      expect(f.entityKey).toBe(`person:${f.text.toLocaleLowerCase("nb-NO")}`);
    }
  });
});
