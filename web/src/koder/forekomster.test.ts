import { describe, expect, it, afterEach } from "vitest";
import { Variantkart, medForekomst, type Kodekart } from "./koder";
import { finnForekomster, _settTrigramFra } from "./forekomster";
import { byggSokeliste } from "./sokeliste";
import type { Sokeliste, Sokeord } from "./sokeord";
import { settInnKoder } from "./spenn";
import { funn } from "./testfunn";
import type { Funn } from "../detect/funn";

function kodet(tekst: string, fs: Funn[], filId = "f1", valg = {}): string {
  const liste = byggSokeliste(fs);
  const kart: Kodekart = new Map(fs.map((f, i) => [f.entityKey, `[X${i}]`]));
  for (const s of liste) if (!kart.has(s.entityKey)) kart.set(s.entityKey, `[F:${s.text}]`);
  return settInnKoder(tekst, finnForekomster(tekst, liste, kart, filId, valg));
}

describe("finnForekomster", () => {
  it.each([
    ["Kari's bok og Karis penn, ikke Karin.", "[X0] bok og [X0] penn, ikke Karin."],
    ["KARI og kari", "[X0] og [X0]"],
    ["Hilsen K&aring;re", "Hilsen K&aring;re"],
    ["Se [PERSON_1] og [Person 12] for Kari.", "Se [PERSON_1] og [Person 12] for [X0]."],
    ["https://x.no/Kari%20Nordmann/", "https://x.no/[X0]%20Nordmann/"],
  ])("%j", (tekst, ut) => {
    expect(kodet(tekst, [funn("person", "Kari")])).toBe(ut);
  });

  it("a name is also replaced in other written forms: escaped, misread and split", () => {
    const fs = [funn("person", "Åse Ødegård")];
    expect(kodet("Til &Aring;se &Oslash;deg&aring;rd.", fs)).toBe("Til [X0].");
    expect(kodet("Til Ã…se Ã˜degÃ¥rd.", fs)).toBe("Til [X0].");
    expect(kodet("Til ase.odegard@firma.no", fs)).toContain("[X0]@firma.no");
  });

  it.each([
    ["Ingrid S. flytter.", "[X0] flytter."],
    ["Ingrid S.-H. flytter.", "[X0] flytter."],
  ])("a first name with the surname's initial: %j", (tekst, ut) => {
    expect(kodet(tekst, [funn("person", "Ingrid Skaar-Hølaas")])).toBe(ut);
  });

  it("a name written decomposed (macOS) is replaced as the name it shows, its first name alone too", () => {
    const fs = [funn("person", "Åse Marit Ødegård")];
    const tekst = "Til stede: Åse Marit Ødegård.\nÅse bor i Stavanger.".normalize("NFD");
    expect(kodet(tekst, fs)).toBe("Til stede: [X0].\n[X0] bor i Stavanger.".normalize("NFD"));
  });

  // A short given name from a found full name, alone later in minutes; the same word as a word stays.
  it.each([
    ["Siv Ur", "Til stede: Siv Ur.\nSak 1: Siv la fram budsjettet. Det var enighet med Siv.", "Til stede: [X0].\nSak 1: [X0] la fram budsjettet. Det var enighet med [X0]."],
    ["Liv Dahl", "Referent: Liv Dahl\nLiv orienterte om økonomien. Liv og helse gikk foran.", "Referent: [X0]\n[X0] orienterte om økonomien. Liv og helse gikk foran."],
    ["Bo Ek", "Til stede: Bo Ek\nBo redegjorde for saken. Alle vil bo i byen. Bo i Oslo er dyrt.", "Til stede: [X0]\n[X0] redegjorde for saken. Alle vil bo i byen. Bo i Oslo er dyrt."],
    ["Ea Lund", "Hei Ea Lund!\nTakk til Ea for referatet.", "Hei [X0]!\nTakk til [X0] for referatet."],
  ])("a short given name alone after %s", (navn, tekst, ut) => {
    expect(kodet(tekst, [funn("person", navn)])).toBe(ut);
  });

  it.each([
    ["Fnr 01019O12345 her", "Fnr [X0] her"],
    ["Fnr 0101 90 123 45 her", "Fnr [X0] her"],
    ["Fnr O1O19O12345 her", "Fnr O1O19O12345 her"],
    ["Fnr 01019912345 her", "Fnr 01019912345 her"],
  ])("11 digits with OCR look-alikes: %j", (tekst, ut) => {
    expect(kodet(tekst, [funn("fnr", "01019012345")])).toBe(ut);
  });

  it("a bar reads as a look-alike in machine-read text only, whichever way the same text was asked before", () => {
    const fs = [funn("fnr", "01019012345")];
    const tekst = "Fnr 0101|012345 her";
    for (let runde = 0; runde < 2; runde++) {
      expect(kodet(tekst, fs)).toBe(tekst);
      expect(kodet(tekst, fs, "f1", { ocr: true })).toBe("Fnr [X0] her");
    }
  });

  it("case numbers: a changed shape counts only in paths and links; a month and year not inside a date", () => {
    const f = [funn("saksnr", "2023/1234")];
    expect(kodet("Sak 2023/1234 og 2023-1234 her", f)).toBe("Sak [X0] og 2023-1234 her");
    expect(kodet("Se /arkiv/2023-1234.pdf", f)).toBe("Se /arkiv/[X0].pdf");
    const m = [funn("saksnr", "03/2023")];
    expect(kodet("Dato 15/03/2023, sak 03/2023", m)).toBe("Dato 15/03/2023, sak [X0]");
  });

  it("short word-like names count only where they read as names", () => {
    const fs = [funn("person", "Per Olsen")];
    expect(kodet("Per 3 dager. Så sa Per at han kom.", fs)).toBe("Per 3 dager. Så sa [X0] at han kom.");
    // The person's own surname beside the short name is no other person's name.
    expect(kodet("Olsen Per kom i går.", fs)).toBe("[X0] [X0] kom i går.");
    expect(kodet("Hansen Per kom i går.", fs)).toBe("Hansen Per kom i går.");
  });

  it("kept e-mails keep their text; a cut through them is reported only with clean edges", () => {
    const fs = [funn("person", "Kari Nordmann", { start: 26, end: 39 }), funn("email", "kari.nordmann@firma.no", { accepted: false })];
    const liste = byggSokeliste(fs, [{ id: "f1", text: "kari.nordmann@firma.no og Kari Nordmann" }]);
    expect(liste.beholdt?.get("f1")).toEqual(["kari.nordmann@firma.no"]);
    const kart: Kodekart = new Map([[fs[0].entityKey, "[X]"]]);
    const brutt = new Set<string>();
    const t = "Skriv kari.nordmann@firma.no eller til Kari Nordmann";
    expect(settInnKoder(t, finnForekomster(t, liste, kart, "f1", { brutt }))).toBe("Skriv kari.nordmann@firma.no eller til [X]");
    expect(brutt).toEqual(new Set());
    const t2 = "Skriv Kari Nordmann kari.nordmann@firma.no";
    liste.beholdt!.set("f1", ["Nordmann kari"]);
    finnForekomster(t2, liste, kart, "f1", { brutt });
    expect(brutt).toEqual(new Set(["f1Nordmann kari"]));
  });

  it.each([
    ["a one-word name in a street name", ["person", "Hansen"], "Møtet er i Hansens gate 4. Hansen kom.", "Møtet er i Hansens gate 4. [X0] kom."],
    ["a name after a saint's title", ["person", "Olav"], "Vi var på St. Olav i går, Olav også.", "Vi var på St. Olav i går, [X0] også."],
    ["a direction surname in a region name", ["person", "Anita Vestre"], "Anita Vestre ringte om Vestre Aker. Vestre kom.", "[X0] ringte om Vestre Aker. [X0] kom."],
    ["a name in an institution name", ["person", "Berg"], "Elev ved Berg Nye skole. Berg ringte.", "Elev ved Berg Nye skole. [X0] ringte."],
    ["a title's name in a street name", ["person", "Kari Berg"], "Hun bor i Rektor Kari Berg gate. Kari Berg kom.", "Hun bor i Rektor Kari Berg gate. [X0] kom."],
    ["a two-word name before an institution word", ["person", "Kari Berg"], "Kari Berg skole er stengt.", "[X0] skole er stengt."],
    ["a surname naming a farmstead or a school after a hyphen", ["person", "Esa"], "Esa-tunet og Esa-skulen står. Esa-saken gjaldt Esa.", "Esa-tunet og Esa-skulen står. [X0]-saken gjaldt [X0]."],
    ["Finn the ads site", ["person", "Finn"], "Se finn.no for Finn.", "Se finn.no for [X0]."],
    // A name that is also a word, written in capitals: the word; a name no word spells is taken in capitals too.
    ["a word in capitals", ["person", "May"], "An implementation MAY accept it. May ringte.", "An implementation MAY accept it. [X0] ringte."],
    ["a name in capitals", ["person", "Kari"], "TIL KARI. Kari ringte.", "TIL [X0]. [X0] ringte."],
    ["Zoe after a car make", ["person", "Zoe"], "Renault Zoe er bilen. Zoe kom.", "Renault Zoe er bilen. [X0] kom."],
    ["a date after a business-date word", ["date", "12.03.1985"], "Fakturadato: 12.03.1985. Født 12.03.1985.", "Fakturadato: 12.03.1985. Født [X0]."],
    ["a date after a delivery word", ["date", "12.03.1985"], "Levering den 12.03.1985, født 12.03.1985", "Levering den 12.03.1985, født [X0]"],
    ["MS before a capital", ["health", "MS"], "Møte på MS Teams. Hun har MS.", "Møte på MS Teams. Hun har [X0]."],
    ["MS in a product's name", ["health", "MS"], "Skrevet i MS-Word og MS 365. Hun har MS og fikk MS-diagnosen.", "Skrevet i MS-Word og MS 365. Hun har [X0] og fikk [X0]-diagnosen."],
    ["an acronym written otherwise", ["health", "ME"], "Hun har ME, sa me.", "Hun har [X0], sa me."],
    ["a category noun as a heading and a label", ["health", "diagnose"], "Diagnose\nDiagnose: astma\nHun fikk en diagnose i fjor.", "Diagnose\nDiagnose: astma\nHun fikk en [X0] i fjor."],
    ["a category noun as a JSON key", ["health", "diagnoser"], '{"diagnoser": ["astma"], "notat": "Tre diagnoser i fjor."}', '{"diagnoser": ["astma"], "notat": "Tre [X0] i fjor."}'],
  ] as [string, [Funn["type"], string], string, string][])("checks of the detectors: %s", (_navn, [type, verdi], tekst, ut) => {
    expect(kodet(tekst, [funn(type, verdi)])).toBe(ut);
  });

  it("a category noun in the path pseudo-file is left anywhere", () => {
    expect(kodet("Saker/diagnose notat.txt", [funn("health", "diagnose")], "__stier__")).toBe("Saker/diagnose notat.txt");
  });

  it("with forekomst each written form gets its own variant code", () => {
    const fs = [funn("person", "Kari Nordmann")];
    const liste = byggSokeliste(fs);
    const kart = medForekomst([[fs[0].entityKey, "[Person 1234567]"]], new Variantkart());
    const t = "Kari Nordmann, KARI NORDMANN og Nordmann";
    expect(settInnKoder(t, finnForekomster(t, liste, kart))).toBe("[Person 1234567], [Person 1234567b] og [Person 1234567c]");
  });
});

describe("trigram and plain paths agree", () => {
  afterEach(() => _settTrigramFra(null));

  function liste(n: number): { liste: Sokeliste; kart: Kodekart } {
    const fornavn = ["Kari", "Ola", "Ingrid", "Lars", "Astrid", "Magnus", "Sofie", "Henrik", "Nora", "Emil"];
    const fs: Funn[] = [];
    for (let i = 0; i < n; i++) {
      const r = i % 5;
      if (r === 0) fs.push(funn("person", `${fornavn[i % 10]} Etternavn${String.fromCharCode(97 + (i % 26))}${i}`));
      else if (r === 1) fs.push(funn("phone", `9${String(i).padStart(7, "0")}`));
      else if (r === 2) fs.push(funn("email", `bruker${i}@firma.no`));
      else if (r === 3) fs.push(funn("saksnr", `20${String(i % 100).padStart(2, "0")}/${1000 + i}`));
      else fs.push(funn("kontonr", `1234${String(i).padStart(7, "0")}`));
    }
    const l = byggSokeliste(fs);
    const kart: Kodekart = new Map(l.map((s, i) => [s.entityKey, `[K${i}]`]));
    return { liste: l.slice(0, Math.max(n, 1)) as Sokeliste, kart };
  }

  function tekst(l: Sokeord[], lengde: number, frø: number): string {
    const deler: string[] = [];
    let x = frø;
    while (deler.join(" ").length < lengde) {
      x = (x * 1103515245 + 12345) & 0x7fffffff;
      deler.push(x % 3 === 0 ? l[x % l.length].text : ["og", "Møtet", "gjaldt", "saken", "ring", "meg", "på", "tlf."][x % 8]);
    }
    return deler.join(" ").slice(0, lengde);
  }

  it.each([255, 256, 5000])("a list of %i entries", (n) => {
    const { liste: l, kart } = liste(n);
    for (const [lengde, frø] of [[4095, 1], [4096, 2], [4500, 3]]) {
      const t = tekst(l, lengde, frø);
      _settTrigramFra(1);
      const medIndeks = finnForekomster(t, l, kart, "f1");
      _settTrigramFra(1e9);
      const uten = finnForekomster(t, l, kart, "f1");
      expect(medIndeks.length).toBeGreaterThan(0);
      expect(medIndeks.map((s) => [s.start, s.end, s.token])).toEqual(uten.map((s) => [s.start, s.end, s.token]));
    }
  });
});

describe("a surname that is also a place", () => {
  // The person's later mentions are hidden; the place's stand.
  it.each([
    ["Verftet ble grunnlagt av Tore Lødingen. Lødingen var en dyktig mann.", "Verftet ble grunnlagt av [X0]. [X0] var en dyktig mann."],
    ["Tore Lødingen bor i Lødingen kommune.", "[X0] bor i Lødingen kommune."],
    ["Tore Lødingen var leder i Lødingen sokneråd.", "[X0] var leder i Lødingen sokneråd."],
    ["Tore Lødingen kjøpte hus i Narvik og Lødingen i fjor.", "[X0] kjøpte hus i Narvik og Lødingen i fjor."],
  ])("%j", (tekst, ut) => {
    expect(kodet(tekst, [{ ...funn("person", "Tore Lødingen"), start: tekst.indexOf("Tore"), end: tekst.indexOf("Tore") + 13 }])).toBe(ut);
  });
});
