import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { standardoppsett } from "../oppsett";
import { bitTekst, tilfeldig } from "../provetall";
import { ETTER, FOR, treff, treffBak } from "../regler/ramme";
import { ALDER, alderTreff, EIEORD, FAMILIEORD, FORAN_AAR, IKKE_ETTER, N, RELASJON, YRKE_ETIKETT, YRKE_ETTER_ER, YRKE_ETTER_VERB, YRKESENDINGER } from "./enkle";

const funn = (t: string, type?: string) =>
  finnFunn(t, "f", undefined, undefined, undefined, { ...standardoppsett, aar: 2026 })
    .filter((f) => !type || f.type === type).map((f) => f.text);

describe("aldre", () => {
  it.each([
    ["Han er 34 år gammel.", ["34 år gammel"]],
    ["Det var 3 år siden.", []],
    ["Hun fylte førtifem år i mai.", ["førtifem år"]],
    ["En 17-åring ble stoppet.", ["17-åring"]],
    ["Alder: 52", ["Alder: 52"]],
    ["Han er født i 1981.", ["født i 1981"]],
    ["Dette har gått 5 år på rad.", []],
    // In brackets right after a person, with or without «år».
    ["Datteren Emma (7) og eleven Sara (9 år) kom, men ikke gruppe (3).", ["7", "9 år"]],
  ])("%s", (t, ventet) => expect(funn(t, "alder")).toEqual(ventet));
});

describe("aldre i formen nettvisningen kompilerer", () => {
  // The look-behind form it replaces.
  const [B, E] = [FOR, ETTER];
  const bak = new RegExp([
    `${B}${N}[ \\t]+år[ \\t]+(?:gammel|gamle|gammelt|gammalt)${E}`,
    `${B}${N}-åring(?:en|er|ene)?${E}`,
    `(?<=${B}${FORAN_AAR}[ \\t]+)${N}[ \\t]+år${E}${IKKE_ETTER}`,
    `${B}${N}[ \\t]+års[ \\t]+alder${E}`,
    `${B}alder[ \\t]*:[ \\t]*\\d{1,3}${E}`,
    `${B}født[ \\t]+(?:i[ \\t]+)?(?:år[ \\t]+)?(?:19|20)\\d{2}${E}`,
  ].join("|"), "giu");
  const spenn = (l: Iterable<RegExpMatchArray>) => [...l].map((m) => [m.index!, m[0]]);
  const sammenlign = (tekst: string) =>
    expect([tekst, spenn(alderTreff(ALDER, tekst))]).toEqual([tekst, spenn(tekst.matchAll(bak))]);

  it.each([
    ["Han er 34 år gammel, og hun ble  tjueen år i fjor."],
    ["30 års alder 34 år, alder: 52, født i år 1981, født 2001"],
    ["Gutten på 12 år siden; jenta på\t7 år. En alder av 40 år. xer 5 år, 1er 5 år"],
    ["Snart ti år\ner 3 år frem, er 3 år på rad, ER 4 ÅR, nå 17-åringen og 9-åringer."],
    ["alderen   60 år og 7 år. Alder : 8x, 𝐀er 5 år"],
  ])("%s", (tekst) => sammenlign(tekst));

  it("finds over random text what the look-behind form finds", () => {
    const r = tilfeldig(29);
    const ord = ["er", "ER", "var", "nå", "alder", "alderen", "gutten på", "en alder av", "34", "5", "1999", "tjue", "en", "ett", "år", "år", "År", "års", "gammel", "-åring", "-åringen",
      "født", "i", "siden", "på rad", ":", "a", "x", "𝐀", "1", "er 7 år", "34 år", "ti år", "5 års alder"];
    const mellom = [" ", " ", " ", " ", "  ", "\t", "", "-", ".", ", ", ":"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, ord, 10, mellom);
      funnet += [...tekst.matchAll(bak)].length;
      sammenlign(tekst);
    }
    expect(funnet).toBeGreaterThan(300);
  });
});

describe("yrke og relasjon", () => {
  it.each([
    ["Hun jobber som sykepleier på Ullevål.", "yrke", ["sykepleier"]],
    ["Stilling: Seniorrådgiver", "yrke", ["Seniorrådgiver"]],
    ["Han er utdannet elektriker.", "yrke", ["elektriker"]],
    ["Han er gift med en kollega.", "relasjon", ["gift med"]],
    ["Hennes mor ringte i går.", "relasjon", ["Hennes mor"]],
    ["Moren min: ringte", "relasjon", []],
    ["Møtet er i morgen.", "relasjon", []],
    ["Hun er en lærer, og han blir\tsykepleier.", "yrke", ["lærer", "sykepleier"]],
    ["Han er legeer og var sjefen, ble kokk-vikar.", "yrke", ["legeer", "sjefen", "kokk"]],
    ["Faren er utdannet utdannet lærer, fler er lærere.", "yrke", []],
    ["Hans mor og HENNES FAR, far til Per, mor til per, separert fra pårørende.", "relasjon", ["HENNES FAR", "far til", "mor til", "pårørende"]],
  ])("%s", (t, type, ventet) => expect(funn(t, type)).toEqual(ventet));

  // The forms the web view compiles find what the look-behind forms found.
  const B = "(?<![\\p{L}\\p{N}])";
  const E = "(?![\\p{L}\\p{N}])";
  const bak = {
    yrke: new RegExp(`(?<=${B}(?:er|var|blir|ble)[ \\t]+(?:(?:utdannet|en|ei)[ \\t]+)?)\\p{Ll}*(?:${YRKESENDINGER})(?:en|er|ene)?${E}`, "gu"),
    relasjon: new RegExp([
      `${B}(?:gift|forlovet|samboer|skilt|separert)[ \\t]+(?:med|fra)${E}`,
      `${B}${EIEORD}[ \\t]+${FAMILIEORD}${E}`,
      `${B}${FAMILIEORD}[ \\t]+(?:hans|hennes|deres|mi|min|mine|sin|si|sine)${E}`,
      `${B}${FAMILIEORD}[ \\t]+til(?=[ \\t]+\\p{Lu})`,
      `${B}(?:ektefellen?|samboeren|vergen?|enkemann|enke|nærmeste leder|nærmeste pårørende|pårørende)${E}`,
    ].join("|"), "giu"),
  };
  const spenn = (l: Iterable<RegExpMatchArray>, gruppe = 0) => [...l].map((m) => [m.index! + m[0].length - m[gruppe].length, m.index! + m[0].length]);
  const VERB = "(?:jobber|jobbet|jobbe|arbeider|arbeidet|arbeide|ansatt|ansettes|tilsatt|virker|vikarierer|vikariat|begynte|begynner|startet|starter|utdannet|utdanner seg|engasjert|innleid)";
  const TITTEL = "(?:daglig|assisterende|konstituert|fungerende|ledende|nærmeste|seksjons|avdelings)";
  const bakVerb = new RegExp(`(?<=${B}${VERB}[ \\t]+som[ \\t]+)(?:${TITTEL}[ \\t]+)?\\p{Ll}[\\p{Ll}-]+${E}`, "gu");
  const bakEtikett = /(?<=(?<![\p{L}\p{N}])(?:Stilling|Stillingstittel|Yrke|Tittel)[ \t]*[:=][ \t]*)[^\s,.;][^\n,.;]{2,40}?(?=[ \t]*(?:$|\n|[,.;]))/gmu;
  const sammenlignBak = (tekst: string) => {
    expect([tekst, spenn(treffBak(YRKE_ETTER_VERB, tekst))]).toEqual([tekst, spenn(tekst.matchAll(bakVerb))]);
    expect([tekst, spenn(treffBak(YRKE_ETIKETT, tekst))]).toEqual([tekst, spenn(tekst.matchAll(bakEtikett))]);
  };

  it.each([
    ["Hun jobber som arbeider som lærer-jobber som kokk, og ansatt som  daglig leder."],
    ["Stilling: Yrke: lærer\nTittel = Overlege, Stillingstittel:rådgiver; xYrke: kokk\nYrke:\t ab"],
    ["utdanner seg som snekker, 1jobber som x, jobber som som lærer"],
  ])("yrke bak ledeord: %s", (tekst) => sammenlignBak(tekst));

  it("finds over random text the occupations behind lead words that the look-behind forms find", () => {
    const r = tilfeldig(47);
    const ord = ["jobber som", "jobber", "arbeider", "utdanner seg", "som", "som", "lærer", "Yrke:", "lærer-jobber", "daglig", "leder", "Stilling", "Yrke", "Tittel", ":", "=", "kokk", "x", "1", "é", ",", ";"];
    const mellom = [" ", " ", " ", "  ", "\t", "", "-", ".", "\n"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, ord, 10, mellom);
      funnet += [...tekst.matchAll(bakVerb), ...tekst.matchAll(bakEtikett)].length;
      sammenlignBak(tekst);
    }
    expect(funnet).toBeGreaterThan(300);
  });

  it("finds over random text what the look-behind forms find", () => {
    const r = tilfeldig(23);
    const ord = ["er", "er", "ER", "var", "blir", "ble", "ble", "utdannet", "en", "ei", "lærer", "lærere", "sykepleier", "legen", "kokk", "sjef", "lærer", "lege", "mor", "Far", "sønnen",
      "hans", "min", "til", "Per", "gift", "med", "fra", "enke", "nærmeste", "leder", "pårørende", "a", "1", "é", "𝐀"];
    const mellom = [" ", " ", "  ", "\t", "", "-", ".", "\n", ", "];
    for (let n = 0; n < 2000; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(r() * 10) }, () => ord[Math.floor(r() * ord.length)] + mellom[Math.floor(r() * mellom.length)]).join("");
      expect([tekst, spenn(treff(YRKE_ETTER_ER, tekst), 1)]).toEqual([tekst, spenn(tekst.matchAll(bak.yrke))]);
      expect([tekst, spenn(treff(RELASJON, tekst))]).toEqual([tekst, spenn(tekst.matchAll(bak.relasjon))]);
    }
  });
});

describe("fjernTvilsomme", () => {
  it("tar bort en diagnose som står alene som overskrift", () => {
    expect(funn("Diagnose\nHun har astma.", "health")).toEqual(["astma"]);
    expect(funn("## Diagnose:\nHun har astma.", "health")).toEqual(["astma"]);
    expect(funn("Emne: Diagnose - Kari Nordmann", "health")).toEqual([]);
  });
  it("beholder kategoriordet midt i en setning", () => {
    expect(funn("Hun fikk diagnosen i går.", "health")).toEqual(["fikk diagnosen"]);
  });
  // A work named after its hero is no person; the same name quoted as a nickname or outside a title is.
  it.each([
    ["Jeg har nettopp lest «Kristin Lavransdatter» av Sigrid Undset.", ["Sigrid Undset"]],
    ["Vi så filmen «Hedda Gabler» i går.", []],
    ["Hun sa «Kari Hansen» høyt.", ["Kari Hansen"]],
    // A title after another in the list of works; names quoted one after another outside one are persons.
    ["Jeg har lest «Kristin Lavransdatter» av Sigrid Undset og «Pippi Langstrømpe» på nytt.", ["Sigrid Undset"]],
    ["Hun sa «Kari Hansen» og «Per Olsen» høyt.", ["Kari Hansen", "Per Olsen"]],
    ["Vi leste brevet fra Kari Hansen.", ["Kari Hansen"]],
    // A work chosen, staged or heading a compound.
    ["Gunvor har valt «Anna Karenina», så eg har mykje å lese.", ["Gunvor"]],
    ["Hans oppsetning av «Hedda Gabler» var god.", []],
    ["«Zelda»-spillene har fulgt meg lenge.", []],
    ["Hun ropte «Kari Hansen»-ish og lo.", ["Kari Hansen"]],
    // A name inside a title of more words: a work by someone, a ship; inside a quoted sentence the name is a person.
    ["2. «Brev til Lucia» av Kaarina Halonen", ["Kaarina Halonen"]],
    ["Han reiste med skipet «Hellig Olav» i 1903.", []],
    ["«Jeg ringte Kari Hansen i går», sa han.", ["Kari Hansen"]],
    ["«Hils Kari Hansen» av og til, sa han.", ["Kari Hansen"]],
  ])("verk og navn %s", (t, ventet) => expect(funn(t, "person")).toEqual(ventet));
  // A one-word name with an organisation word after it names the organisation; the persons around it stay persons.
  it.each([
    ["Fra: Solbakken borettslag", []],
    ["Kjære Solbakken borettslag,", []],
    ["Kontakt Solbakken Borettslag på telefon", []],
    ["Utleier: Nansen skole", []],
    ["Deltakere: Kari Nordmann, Solbakken borettslag, Ola Hansen", ["Kari Nordmann", "Ola Hansen"]],
    ["Styreleder Kari Nordmann i Solbakken borettslag", ["Kari Nordmann"]],
    ["Det var Kari, vel?", ["Kari"]],
  ])("organisasjon etter navnet %s", (t, ventet) => expect(funn(t, "person")).toEqual(ventet));
});

describe("hjemmetjeneste", () => {
  it("gjør en person med hjemmetjenesteord til virksomhet", () => {
    const f = finnFunn("Kari Hjemmesykepleien ringte.", "f");
    expect(f.some((x) => x.type === "person" && /hjemmesykepleien/i.test(x.text))).toBe(false);
  });
});
