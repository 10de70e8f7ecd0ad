import { describe, expect, it } from "vitest";
import { avstand, ingenTreffTekst, normaliser, ordPoeng, sokbar, søkFiler, utdrag } from "./sok";

describe("normalising", () => {
  it.each([
    ["Søknad_Kari.DOCX", "soknad kari docx"],
    ["Blåbær ÆRE", "blabar are"],
    ["Straße café naïve", "strase cafe naive"],
    ["rapport 2024–01", "rapport 2024 01"],
    // Outside the 16-bit range: one more space, so places stay places.
    ["a😀b", "a  b"],
    ["𐐀bc", "𐐨bc"], // a letter outside the 16-bit range keeps its two units
    ["", ""],
  ])("%s → %s", (inn, ut) => {
    expect(normaliser(inn)).toBe(ut);
    expect(normaliser(inn).length).toBe(inn.length);
  });
});

describe("distance and scores", () => {
  it.each([
    ["vedtak", "vedtak", 0],
    ["vedtak", "vetdak", 1], // one swap of neighbours
    ["vedtak", "vedak", 1],
    ["vedtak", "vedtakk", 1],
    ["klage", "kalge", 1],
    ["abcd", "badc", 2],
    ["", "abc", 3],
  ])("%s ~ %s = %i", (a, b, d) => expect(avstand(a, b)).toBe(d));

  // Bounded, the distance is exact up to the bound and bound + 1 beyond it.
  it.each([
    ["vedtak", "vetdak", 1, 1],
    ["vedtak", "vedtakene", 1, 2],
    ["barnehage", "barnhgae", 2, 2],
    ["barnehage", "bjørn", 2, 3],
    ["abcd", "badc", 1, 2],
    ["abcdef", "badcfe", 3, 3],
    ["kommune", "kommune", 0, 0],
  ])("%s ~ %s within %i gives %i", (a, b, grense, d) => {
    expect(avstand(a, b, grense)).toBe(d);
    expect(Math.min(avstand(a, b), grense + 1)).toBe(d);
  });

  it.each([
    // query word, text, score
    ["sok", "soknad kari", 3],
    ["nad", "soknad kari", 2],
    ["soknda", "soknad kari", 1], // a swap within the tolerance of 1
    ["sknad", "soknaden kari", 1], // the longer word's first six letters are one off
    ["skn", "soknad", 0], // under four letters: no typos allowed
    ["barnevernet", "barnevrenet melding", 1],
    ["barnevernet", "barnvrneet melding", 0], // three off: beyond 2
  ])("%s in «%s» scores %i", (q, tekst, poeng) => expect(ordPoeng(q, tekst).poeng).toBe(poeng));
});

describe("searching the files", () => {
  const filer = [
    { sti: "innkomne/klage.docx", tekst: "Klagen gjelder vedtaket om barnehageplass for Ola." },
    { sti: "vedtak/vedtak-2024.pdf", tekst: "" },
    { sti: "notater/møte.txt", tekst: "Referat fra møtet i bydelen. Vedtaket ble omgjort etter klagen fra familien Hansen i Storgata." },
  ];
  const stier = new Map(filer.map((f) => [f, sokbar(f.sti)]));
  const innhold = new Map(filer.map((f) => [f, { tekst: f.tekst, sokbar: sokbar(f.tekst) }]));
  const søk = (q: string, iInnholdet: boolean) =>
    søkFiler(filer, q, (f) => stier.get(f)!, (f) => (iInnholdet ? innhold.get(f) : undefined)).map((t) => [t.fil.sti, t.poeng, t.utdrag]);

  it("ranks a path match above a content match, ties in listed order", () => {
    expect(søk("vedtak", false)).toEqual([["vedtak/vedtak-2024.pdf", 4, undefined]]);
    expect(søk("vedtak", true)).toEqual([
      ["vedtak/vedtak-2024.pdf", 4, undefined],
      ["innkomne/klage.docx", 3, "Klagen gjelder vedtaket om barnehageplass for Ola."],
      ["notater/møte.txt", 3, "Referat fra møtet i bydelen. Vedtaket ble omgjort etter klagen fra familien Hansen i Storgata."],
    ]);
  });

  it("needs every query word, each in the path or the content", () => {
    expect(søk("klage hansen", true).map((t) => t[0])).toEqual(["notater/møte.txt"]);
    expect(søk("mote storgata", true).map((t) => t[0])).toEqual(["notater/møte.txt"]);
    expect(søk("hansen", false)).toEqual([]);
  });

  it("finds a file by a word with one typo in its content", () => {
    expect(søk("barnehgaeplass", true).map((t) => t[0])).toEqual(["innkomne/klage.docx"]);
  });

  it("cuts the excerpt after a space 40 before and 60 after the word", () => {
    const tekst = "Dette er en ganske lang innledning som går foran selve ordet vi leter etter, og så kommer en lang hale av tekst etter ordet som også blir kuttet.";
    const ved = tekst.indexOf("leter");
    const u = utdrag(tekst, ved, 5);
    expect(u.startsWith("…")).toBe(true);
    expect(u.endsWith("…")).toBe(true);
    expect(u).toContain("leter etter");
    expect(u.length).toBeLessThanOrEqual(1 + 40 + 5 + 60 + 1);
    expect(utdrag("kort   tekst\n\nher", 0, 4)).toBe("kort tekst her");
  });

  it("says what to try when nothing matches", () => {
    expect(ingenTreffTekst("xyz", false)).toBe("Ingen filer passer «xyz». Prøv «Søk i innholdet» for å lete inne i dokumentene.");
    expect(ingenTreffTekst("xyz", true)).toBe("Ingen filer passer «xyz».");
  });
});
