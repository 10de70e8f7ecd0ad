import { describe, it, expect, afterEach } from "vitest";
import {
  erFornavn, erEtternavn, erSvaktFornavn, erSvaktEtternavn, erOstasiatiskEtternavn,
  erOrdliktFornavn, erTvetydigNavn, erNavneordSomOrd, erSted,
} from "./navn";
import { lastLaerteNavn } from "./laerteNavn";
import { ordliste, storForbokstav, utenFremmedeTegn, nordiskeVarianter } from "./tekst";
import * as F from "./fornavn.data";
import * as E from "./etternavn.data";
import * as O from "./ord.data";
import { stedsnavn } from "./steder.data";

describe("the lists", () => {
  const lister: [string, string, string[]][] = [
    ["fornavnliste", F.fornavnliste, ["Aage", "Aagot", "Tor-Erik", "Inger-Marie", "Øyvind", "Anne-Berit"]],
    ["vanligeFornavn", F.vanligeFornavn, ["Ole", "Kari", "Lars", "Anne", "Per", "Ingrid", "Bjørn", "Marit", "Rūta", "Ruta", "Jurga"]],
    ["fornavnAscii", F.fornavnAscii, ["Aadne", "Anbjoerg", "Asbjorn", "Veslemoy"]],
    ["fornavnSvake", F.fornavnSvake, ["Ada", "Adam", "Agnes", "Arild", "August", "Aurora"]],
    ["etternavnliste", E.etternavnliste, ["Aabel", "Aadland", "Øvrevik", "Øyan"]],
    ["vanligeEtternavn", E.vanligeEtternavn, ["Hansen", "Johansen", "Olsen", "Garcia", "Bautista"]],
    ["etternavnAscii", E.etternavnAscii, ["Aaboe", "Alnaes", "Wisloff"]],
    ["etternavnSvake", E.etternavnSvake, ["Aakre", "Aamodt", "Aarhus", "Ahmed"]],
    ["stedsnavn", stedsnavn, ["aarhus", "agder", "alta", "elkjøp", "equinor", "østfold"]],
    ["ordlikeFornavn", F.ordlikeFornavn, ["August", "April", "Juni", "Finn", "Lykke", "Storm", "Berg", "Strand", "Tom", "Per"]],
    ["tvetydigeNavn", O.tvetydigeNavn, ["Andre", "Endre", "Kalle", "Luke", "Butt", "Knut", "Tran", "Dale", "Sten"]],
  ];
  it.each(lister)("%s holds its telling entries", (_navn, tekst, telling) => {
    const sett = new Set(ordliste(tekst));
    expect(telling.filter((t) => !sett.has(t))).toEqual([]);
  });

  it("reads foreign names from the packaged sources, but no brand, place or word", () => {
    const fornavn = new Set(ordliste(F.fornavnUtland));
    const etternavn = new Set(ordliste(E.etternavnUtland));
    expect(["Mamadou", "Deniz", "Siti", "Rustam", "Tomasz"].filter((n) => !fornavn.has(n))).toEqual([]);
    expect(["Bianchi", "Jabłoński"].filter((n) => !etternavn.has(n))).toEqual([]);
    expect(["Mamadou", "Deniz", "Jürgen", "Wojciech"].filter((n) => !erFornavn(n))).toEqual([]);
    expect(["Kowalski", "Rossi", "Bianchi"].filter((n) => !erEtternavn(n))).toEqual([]);
    const aldri = ["Ferrari", "Toyota", "Porsche", "Paris", "London", "Berlin", "Bergen", "Sommer", "Hammer", "Google", "Microsoft", "Tomé", "Puerto", "Maarten"];
    expect(aldri.filter((n) => fornavn.has(n) || etternavn.has(n))).toEqual([]);
    // The words of country names are places.
    expect(["Puerto", "Tomé", "Maarten", "Kasakhstan", "Elfenbenskysten"].filter((n) => !erSted(n))).toEqual([]);
  });

  it("holds the fixed lists as they stand", () => {
    // The 29 taken as they stand first, then the Chinese and Korean ones that are no word, place or frequent given name.
    expect(ordliste(E.ostasiatiskeEtternavn)).toHaveLength(92);
    expect(ordliste(E.ostasiatiskeEtternavn).slice(0, 3)).toEqual(["Nguyen", "Tran", "Le"]);
    expect(["Seo", "Kwon", "Zheng", "Hwang"].filter((n) => !ordliste(E.ostasiatiskeEtternavn).includes(n))).toEqual([]);
    expect(["Lin", "Song", "Du", "Wei", "Kong", "Hong"].filter((n) => ordliste(E.ostasiatiskeEtternavn).includes(n))).toEqual([]);
    expect(ordliste(O.navneordSomOrd)).toHaveLength(49);
    expect(ordliste(E.vietnamesiskeForledd)).toHaveLength(11);
    expect(ordliste(E.vietnamesiskeEtternavn)).toEqual(["Do", "Ho"]);
  });

  it("knows the names of people living in Norway beyond the Nordic lists: Finnish, Estonian, Korean, Russian and Ukrainian in Norwegian letters, Yoruba, Zulu", () => {
    expect(["Teemu", "Mihkel", "Margus", "Seoyeon", "Min-jun", "Ji-young", "Dmitrij", "Jevgenij", "Serhij", "Olumide", "Sipho"].filter((n) => !erFornavn(n))).toEqual([]);
    expect(["Kovaljov", "Adebayo", "Zheng"].filter((n) => !erEtternavn(n))).toEqual([]);
    // The hyphenated Korean names are whole names: their syllables alone are none.
    expect(["Min", "Jun", "Young"].filter((n) => erFornavn(n) && !erOrdliktFornavn(n))).toEqual([]);
  });

  it("ranks a given name by its word senses, not by being a surname or a foreign place too", () => {
    // Also surnames (Sara, Petter), inflected forms of another word (Lina, Maren, Anna), Apertium places abroad (Jonas),
    // Danish and Swedish given names Norway's list lacks (Rikke), hand-written immigrant names (Hala, Somchai, Gurpreet).
    const forste = ["Sara", "Petter", "Lina", "Maren", "Maja", "Nikolai", "Anna", "Maria", "Sander", "Tuva", "Jonas", "Rikke", "Hala", "Somchai", "Gurpreet", "Tharshan"];
    expect(forste.filter((n) => !erFornavn(n))).toEqual([]);
    // A base-form word that is an English word too (Tom, Mark), a Scandinavian-only name that is a word (Jul),
    // a hand-written name that is a word or a place (Rim, Rana) stays second-tier.
    const andre = ["Tom", "Mark", "Jul", "Rim", "Rana"];
    expect(andre.filter((n) => erFornavn(n) || !erSvaktFornavn(n))).toEqual([]);
    expect(["Singh", "Grewal", "Sivarajah", "Srisawat", "Truong"].filter((n) => !erEtternavn(n))).toEqual([]);
  });

  it("keeps second-tier names out of the main lists and places in lower case", () => {
    const hoved = new Set([...ordliste(F.fornavnliste), ...ordliste(F.vanligeFornavn)]);
    expect(ordliste(F.fornavnSvake).filter((n) => hoved.has(n))).toEqual([]);
    const etternavn = new Set(ordliste(E.etternavnliste));
    expect(ordliste(E.etternavnSvake).filter((n) => etternavn.has(n))).toEqual([]);
    expect(ordliste(stedsnavn).filter((s) => s !== s.toLocaleLowerCase("nb-NO"))).toEqual([]);
  });
});

describe("spelling helpers", () => {
  it.each([
    ["kari", "Kari"], ["KARI", "Kari"], ["ola-kristian", "Ola-Kristian"], ["øYVIND", "Øyvind"], ["o'brien", "O'brien"],
  ])("storForbokstav(%s) = %s", (inn, ut) => expect(storForbokstav(inn)).toBe(ut));

  it("storForbokstav cases the first code point of each part, as a walk over code points does", () => {
    const somKodepunkter = (ord: string) => ord.split("-").map((d) => {
      const [forste = "", ...resten] = Array.from(d);
      return forste.toUpperCase() + resten.join("").toLowerCase();
    }).join("-");
    const tegn = ["a", "Ø", "ß", "ǆ", "-", "'", "𝒶", "𐐨", "\ud801", "\udc28", "i̇", "Σ", "é"];
    let frø = 11;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2 ** 31);
    for (let i = 0; i < 2000; i++) {
      const ord = Array.from({ length: neste() % 7 }, () => tegn[neste() % tegn.length]).join("");
      expect(storForbokstav(ord)).toBe(somKodepunkter(ord));
    }
  });

  it.each([
    ["Jūratė", "Jurate"], ["Đô", "Do"], ["Nguyễn", "Nguyen"], ["Yıldız", "Yildiz"], ["Bjørn", undefined],
    ["Kari", undefined], ["Søren", undefined], ["Łukasz", undefined], ["Jūratė-Ann", undefined],
  ])("utenFremmedeTegn(%s) = %s", (inn, ut) => expect(utenFremmedeTegn(inn)).toBe(ut));

  it("gives two plain-letter variants of a name with æ, ø, å", () => {
    expect(nordiskeVarianter("Bjørn")).toEqual(["Bjorn", "Bjoern"]);
    expect(nordiskeVarianter("Ærø-Åse")).toEqual(["Aero-Ase", "Aeroe-Aase"]);
    expect(nordiskeVarianter("Kari")).toEqual([]);
  });
});

describe("first names and surnames", () => {
  afterEach(() => lastLaerteNavn({ les: () => undefined }));

  it.each([
    ["kari", true], ["KARI", true], ["Bjorn", true], ["Bjoern", true], ["Jūratė", true],
    ["Anne-Berit", true], ["Kari-Ola", true], ["Kari-Per-Xyz", false], ["Ada", false], ["Storm", true],
    ["Asbjorn", true], ["Kari-", false], ["Xyzzy", false], ["Mykola", true], ["Olena", true],
    ["Torill", true], ["Shakespeare", false],
  ])("erFornavn(%s) = %s", (ord, svar) => expect(erFornavn(ord)).toBe(svar));

  it.each([
    ["Hansen-Olsen", true], ["Ida Hansen", true], ["Hansen", true], ["hansen", true], ["Wisloff", true],
    ["Le-Xyzzy", false], ["Ida Xyzzy", false], ["Aakre", false],
    ["Shevchenko", true], ["Bondarenko-Kravets", true], ["Gebremedhin", true], ["Selam Tesfamariam", true], ["Haileselassie", true], ["Weldeyesus", true],
    ["Gebre", false], ["Habte", false], ["Teknikk", false], ["Davies", true],
  ])("erEtternavn(%s) = %s", (ord, svar) => expect(erEtternavn(ord)).toBe(svar));

  it("answers the second-tier tests only for names that are not in the main lists", () => {
    expect(erSvaktFornavn("Ada")).toBe(true);
    expect(erSvaktFornavn("Kari")).toBe(false);
    expect(erSvaktEtternavn("Aakre")).toBe(true);
    expect(erSvaktEtternavn("Per Aakre")).toBe(true);
    expect(erSvaktEtternavn("Hansen")).toBe(false);
    lastLaerteNavn({ les: () => ({ fornavn: ["ada"], etternavn: [] }) });
    expect(erFornavn("Ada")).toBe(true);
    expect(erSvaktFornavn("Ada")).toBe(false);
  });

  it("counts learned names, also as parts of double names", () => {
    expect(erFornavn("Zyxla")).toBe(false);
    lastLaerteNavn({ les: () => ({ fornavn: ["zyxla"], etternavn: ["qwertsen"] }) });
    expect(erFornavn("Zyxla")).toBe(true);
    expect(erFornavn("Kari-Zyxla")).toBe(true);
    expect(erEtternavn("Ida Qwertsen")).toBe(true);
    expect(erEtternavn("Qwertsen-Xyzzy")).toBe(true);
  });
});

describe("word-like, ambiguous and East Asian names, places", () => {
  it("reads Storm and Ada as ambiguous names", () => {
    expect(erOrdliktFornavn("Storm")).toBe(true);
    expect(erTvetydigNavn("Storm")).toBe(true);
    expect(erTvetydigNavn("Ada")).toBe(true);
    expect(erTvetydigNavn("Aakre")).toBe(true);
    expect(erTvetydigNavn("Kalle")).toBe(true);
    expect(erTvetydigNavn("Kari")).toBe(false);
    expect(erTvetydigNavn("Storm Hansen")).toBe(false);
    expect(erOrdliktFornavn("Storm Hansen")).toBe(false);
  });

  it("finds name words read as words only when they are also word-like or ambiguous", () => {
    expect(erNavneordSomOrd("Sol")).toBe(true);
    expect(erNavneordSomOrd("august")).toBe(true);
    expect(erNavneordSomOrd("Kalle")).toBe(true);
    expect(erNavneordSomOrd("Kari")).toBe(false);
  });

  it.each([
    ["Nguyen", undefined, true], ["zhang", undefined, true], ["Do", undefined, false], ["Do", "Van", true],
    ["Ho", "thi", true], ["Do", "Kari", false], ["Đô", undefined, true], ["Hansen", "Van", false],
  ])("erOstasiatiskEtternavn(%s, %s) = %s", (ord, neste, svar) => expect(erOstasiatiskEtternavn(ord, neste)).toBe(svar));

  it.each([
    ["Alta", true], ["østfold", true], ["ELKJØP", true], ["Equinor", true], ["Kari", false], ["Hansen", false],
    ["Ada", false], ["Xyzzy", false],
  ])("erSted(%s) = %s", (ord, svar) => expect(erSted(ord)).toBe(svar));
});
