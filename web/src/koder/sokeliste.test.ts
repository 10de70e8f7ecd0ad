import { describe, expect, it } from "vitest";
import { byggSokeliste, navnealias, navnedeler, navnefamilier, bareIFiler, storeOrd, STIFIL } from "./sokeliste";
import { funn } from "./testfunn";
import type { Funn } from "../detect/funn";

const personer = (...navn: string[]) => navn.map((n) => funn("person", n));
const tekster = (l: { text: string; entityKey: string }[]) => l.map((s) => `${s.text}→${s.entityKey}`);

describe("navnealias", () => {
  it.each([
    [["Kari Nordmann", "Kari A. Nordmann", "Kari Anne Nordmann"], { "person:kari nordmann": "person:kari anne nordmann", "person:kari a. nordmann": "person:kari anne nordmann" }],
    [["Kari Berit Nordmann", "Kari Anne Nordmann"], {}],
    [["KARI NORDMANN", "NORDMANN KARI", "Kari Nordmann"], { "person:nordmann kari": "person:kari nordmann" }],
    [["Kari Nordmann"], {}],
    [["Ola Nordmann jr", "Ola Nordmann"], {}],
  ] as [string[], Record<string, string>][])("%j", (navn, ventet) => {
    expect(Object.fromEntries(navnealias(personer(...navn)))).toEqual(ventet);
  });
});

describe("navnefamilier", () => {
  it("a surname with two given names becomes a family; with one it stays", () => {
    expect(Object.fromEntries(navnefamilier(personer("Ola Nordmann", "Kari Nordmann")))).toEqual({ nordmann: "person:nordmann" });
    expect(navnefamilier(personer("Ola Nordmann", "Ola Nordmann"))).toEqual(new Map());
    expect(Object.fromEntries(navnefamilier(personer("Nordmann, Kari", "Ola Nordmann")))).toEqual({ nordmann: "person:nordmann" });
    // A single letter counts only without a full given name of that letter.
    expect(navnefamilier(personer("Kari Nordmann", "K. Nordmann"))).toEqual(new Map());
  });

  it("a given name of two entities is a family unless the surname family has that text", () => {
    expect(Object.fromEntries(navnefamilier(personer("Kari Nordmann", "Kari Olsen")))).toEqual({ kari: "person:kari" });
  });
});

describe("navnedeler", () => {
  it.each([
    ["Kari Nordmann", ["Kari", "Nordmann"]],
    ["Hans Olsen", ["Hans", "Olsen"]],
    ["Ali al-Hassan", ["Ali", "al-Hassan", "Hassan"]],
    ["Anne-Lise Berg", ["Anne", "Lise", "Berg", "Anne-Lise"]],
    ["Nordmanns", ["Nordmanns"]],
    ["Theo «Turbo» Kristiansen", ["Theo", "Turbo", "Kristiansen"]],
    ["Carl-Fredrik von Hirsch", ["Carl", "Fredrik", "Carl-Fredrik", "Hirsch", "von Hirsch"]],
    ["Jan van der Berg", ["Jan", "Berg", "van der Berg"]],
    ["Kari de Vries Storm", ["Kari", "Vries", "Storm", "de Vries"]],
  ])("%s", (navn, deler) => {
    expect(new Set(navnedeler(funn("person", navn)))).toEqual(new Set(deler));
  });
});

describe("byggSokeliste", () => {
  it("orders by length and adds name parts under their owner or family", () => {
    const liste = byggSokeliste(personer("Ola Nordmann", "Kari Nordmann"));
    expect(liste.map((s) => s.text.length)).toEqual([...liste.map((s) => s.text.length)].sort((a, b) => b - a));
    const t = tekster(liste);
    expect(t).toContain("Nordmann→person:nordmann");
    expect(t).toContain("Kari→person:kari nordmann");
    expect(liste.find((s) => s.text === "Nordmann")?.reserve).toBeDefined();
    const alene = byggSokeliste(personer("Ola Nordmann"));
    expect(tekster(alene)).toContain("Nordmann→person:ola nordmann");
  });

  it.each([
    ["fnr", "0101 19 90 12345".replace(/ /g, ""), ["01019012345", "1019012345"]],
    ["fnr", "010190 12345", ["01019012345", "1019012345"]],
    ["phone", "+47 912 34 567", ["912 34 567"]],
    ["phone", "0047.91234567", ["91234567"]],
    ["kontonr", "1234.56.78903", ["12345678903"]],
    ["idnr", "01234567", ["1234567"]],
    ["idnr", "1234567", ["001234567"]],
    ["address", "Storgata 5, 0155 Oslo", ["Storgata 5"]],
    ["date", "mandag 12.03.2024", ["12.03.2024"]],
  ] as const)("%s %j adds %j", (type, verdi, ekstra) => {
    const t = byggSokeliste([funn(type, verdi)]).map((s) => s.text);
    for (const e of ekstra) expect(t).toContain(e);
  });

  it("Hans in Hans Olsen is limited to the files where it was found as a name", () => {
    const liste = byggSokeliste([funn("person", "Hans Olsen", { fileId: "a" }), funn("person", "Per Hansen", { fileId: "b" })]);
    expect(liste.find((s) => s.text === "Hans")?.filer).toEqual(new Set(["a"]));
  });

  it("flags merge: alene holds only while every source asks for it", () => {
    const a = byggSokeliste([funn("saksnr", "12345", { alene: true }), funn("saksnr", "12345", { alene: true })]);
    expect(a.find((s) => s.text === "12345")?.alene).toBe(true);
    const b = byggSokeliste([funn("saksnr", "12345", { alene: true }), funn("saksnr", "12345")]);
    expect(b.find((s) => s.text === "12345")?.alene).toBe(false);
  });

  it("a partial name gets its own text as a lone entry unless it is a part of the whole name", () => {
    const l = byggSokeliste([funn("person", "Kari", { helhet: "Kari Nordmann" }), funn("address", "5", { helhet: "Storgata 5" })]);
    expect(l.filter((s) => s.text === "Kari").every((s) => !s.alene)).toBe(true);
  });

  it("misspellings in the file texts become entries of the part's owner", () => {
    const f = [{ id: "f1", text: "Møte med Kristiansen og Kristainsen og Kristiansens far. Kristiansand er fin." }];
    const l = byggSokeliste([funn("person", "Ola Kristiansen")], f);
    const t = tekster(l);
    expect(t).toContain("Kristainsen→person:ola kristiansen");
    expect(t.some((x) => x.startsWith("Kristiansens→"))).toBe(false);
  });

  it("ID-document numbers are bound to their files; general files and kept names are listed", () => {
    const f = [funn("idnr", "AB123", { idDokument: true, fileId: "pass" }), funn("person", "Kari Nordmann", { fileId: "brev" })];
    expect(bareIFiler(f)).toEqual(new Map([["idnr:AB123", new Set(["pass"])]]));
    const l = byggSokeliste(
      [...f, funn("person", "Ola Olsen", { accepted: false, fileId: "brev" })],
      [
        { id: "brev", text: "Kari Nordmann skrev." },
        { id: "fag", text: "Depresjon er en vanlig lidelse. ".repeat(10) },
        { id: "fag2", text: "Hun har depresjon. ".repeat(20) },
        { id: STIFIL, text: "a/b" },
      ],
    );
    expect(l.find((s) => s.text === "AB123")?.kunIFilene).toEqual(new Set(["pass"]));
    expect(l.generelleFiler).toEqual(new Set(["fag"]));
    expect(l.beholdteNavn).toEqual(new Set(["olaolsen"]));
  });

  it("initials of a three-word name are a capitals entry unless a known abbreviation", () => {
    expect(byggSokeliste([funn("person", "Kari Berit Nordmann")]).some((s) => s.text === "KBN" && s.stor)).toBe(true);
    expect(byggSokeliste([funn("person", "Nils Anders Vik")]).some((s) => s.text === "NAV")).toBe(false);
  });
});

describe("beholdteVerdier", () => {
  /** The kept findings replaced all the same, by text, and the kept e-mails per file. */
  function kjør(tekst: string, verdier: [Funn["type"], string, boolean, number?][], filId = "f1", navnesjekk?: (n: string) => boolean) {
    const fs = verdier.map(([type, verdi, godtatt, n = 0]) => {
      let i = -1;
      for (let k = 0; k <= n; k++) i = tekst.indexOf(verdi, i + 1);
      return funn(type, verdi, { accepted: godtatt, fileId: filId, start: i, end: i + verdi.length });
    });
    const l = byggSokeliste(fs, [{ id: filId, text: tekst }], navnesjekk);
    return {
      likevel: fs.filter((f) => l.byttesLikevel?.has(f.id)).map((f) => f.text),
      beholdt: Object.fromEntries(l.beholdt ?? []),
    };
  }

  it.each([
    ["a kept occurrence of an accepted name is replaced where the finder puts it",
      "Kari Nordmann kom. Senere kom Kari Nordmann igjen.", [["person", "Kari Nordmann", true], ["person", "Kari Nordmann", false, 1]], ["Kari Nordmann"], {}],
    ["a kept name written with a hyphen meets the accepted name by its dense form",
      "Kari Nordmann kom. Kari-Nordmann svarte.", [["person", "Kari Nordmann", true], ["person", "Kari-Nordmann", false]], ["Kari-Nordmann"], {}],
    ["a kept case number the finder leaves (inside a date) stays",
      "Sak 03/2023 ble åpnet 15/03/2023.", [["saksnr", "03/2023", true], ["saksnr", "03/2023", false, 1]], [], {}],
    ["a kept e-mail whose entity is also accepted in the file is taken whole",
      "Skriv til kari@x.no eller kari@x.no.", [["email", "kari@x.no", true], ["email", "kari@x.no", false, 1]], ["kari@x.no"], {}],
    ["a kept e-mail holding an accepted name elsewhere in the file stays whole",
      "kari.nordmann@firma.no og Kari Nordmann", [["person", "Kari Nordmann", true], ["email", "kari.nordmann@firma.no", false]], [], { f1: ["kari.nordmann@firma.no"] }],
    ["a kept e-mail with an accepted finding inside it is replaced",
      "Skriv til kari.nordmann@firma.no i dag", [["person", "kari.nordmann", true], ["email", "kari.nordmann@firma.no", false]], ["kari.nordmann@firma.no"], {}],
    ["a kept e-mail that holds no listed value simply stays",
      "Ola Hansen og post@firma.no", [["person", "Ola Hansen", true], ["email", "post@firma.no", false]], [], {}],
  ] as [string, string, [Funn["type"], string, boolean, number?][], string[], Record<string, string[]>][])("%s", (_navn, tekst, verdier, likevel, beholdt) => {
    expect(kjør(tekst, verdier)).toEqual({ likevel, beholdt });
  });

  it("a kept path name meets an e-mail entry by its local part and is replaced when the name check accepts it", () => {
    const tekst = "Mapper/kari.nordmann/notat.txt";
    const fs = [
      funn("email", "kari.nordmann@firma.no", { fileId: "brev", start: 0, end: 22 }),
      funn("person", "kari.nordmann", { accepted: false, fileId: STIFIL, start: 7, end: 20 }),
    ];
    const filer = [{ id: "brev", text: "kari.nordmann@firma.no" }, { id: STIFIL, text: tekst }];
    expect(byggSokeliste(fs, filer, () => true).byttesLikevel).toEqual(new Set([fs[1].id]));
    expect(byggSokeliste(fs, filer, () => false).byttesLikevel?.has(fs[1].id)).toBe(false);
  });
});

describe("storeOrd", () => {
  it("finds what the capitalised-word pattern finds, over letters of every case, digits, marks and surrogate pairs", () => {
    const biter = ["Kristoffer", "Ødegårdsen", "ABCdef", "Aaaaaa", "Aaaaa", "x", "1", " ", "-", "\u0301", "𝐀bcdefg", "Ä𝐚𝐛𝐜𝐝𝐞", "ǅabcdef", "ß", "ª", "\ud800", "\udc00", "Ωμεγαξ", "Ⅰ", "\u00A0"];
    let frø = 7;
    const neste = (n: number) => ((frø = (frø * 1103515245 + 12345) & 0x7fffffff) % n);
    for (let t = 0; t < 5000; t++) {
      let s = "";
      for (let j = 1 + neste(6); j > 0; j--) s += biter[neste(biter.length)];
      const ventet = [...s.matchAll(/(?<![\p{L}\p{N}])\p{Lu}\p{Ll}{5,}(?![\p{L}\p{N}])/gu)].map((m) => [m.index, m[0]]);
      const funnet: [number, string][] = [];
      storeOrd(s, (ord, start) => funnet.push([start, ord]));
      expect(funnet, JSON.stringify(s)).toEqual(ventet);
    }
  });
});
