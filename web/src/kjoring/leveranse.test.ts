import { describe, expect, it } from "vitest";
import { hjemmelFor, hjemmelFraJobb, hjemmelsark, ikkeLagetTekst, kopilinje, kortHjemmel, restTekst, STANDARD_HJEMMEL } from "./leveranse";

describe("delivery messages", () => {
  it("seven copies not made give six lines and the rest", () => {
    const poster = Array.from({ length: 7 }, (_, i) => ({ navn: `f${i}.docx`, grunn: "mangler skriveren", fileId: `${i}` }));
    const t = ikkeLagetTekst(poster).split("\n");
    expect(t[0]).toBe("Disse kopiene ble ikke laget:");
    expect(t).toHaveLength(8);
    expect(t[7]).toBe("… og 1 til. Alle står i rapporten i kopimappen.");
    expect(ikkeLagetTekst(poster, false).endsWith("… og 1 til.")).toBe(true);
    expect(ikkeLagetTekst([])).toBe("");
  });

  it.each([
    [{ navn: "a.txt", grunn: "a.txt — JSON-en ble ugyldig", fileId: "1" }, "a.txt — JSON-en ble ugyldig"],
    [{ navn: "a.txt", grunn: "JSON-en ble ugyldig", fileId: "1" }, "a.txt: JSON-en ble ugyldig"],
    [{ navn: "b.json", grunn: "x", fileId: "2", funn: [{ verdi: "Kari", type: "Person", sted: "i teksten" }] }, "b.json: «Kari» (person) i teksten"],
  ])("copy line %#", (e, linje) => expect(kopilinje(e)).toBe(linje));

  it("one not-clean copy", () => {
    expect(restTekst([{ navn: "a.txt", grunn: "Person står igjen", fileId: "1" }])).toBe("Laget, men noe står igjen: a.txt: Person står igjen.");
  });

  it.each([
    ["Bildeleseren svarte ikke på 90 sekunder.", "Denne kopien ble ikke laget: skann.pdf: Bildeleseren svarte ikke på 90 sekunder."],
    ["sidene er ikke lest", "Denne kopien ble ikke laget: skann.pdf: sidene er ikke lest."],
    ["kunne ikke leses (tidsfrist …)", "Denne kopien ble ikke laget: skann.pdf: kunne ikke leses (tidsfrist …)."],
  ])("a reason %j ends the line with one full stop", (grunn, linje) => {
    expect(ikkeLagetTekst([{ navn: "skann.pdf", grunn, fileId: "1" }])).toBe(linje);
  });
});

describe("legal bases", () => {
  it.each([
    ["offl. § 26 femte ledd", "offl. § 26 (5)"],
    ["  OFFL. §  13 jf. hpl. § 21 ", "offl. § 13"],
    ["fvl. § 19 jf fvl. § 13", "fvl. § 19"],
    ["Forvaltningsloven paragraf nitten første ledd", "Forvaltningsloven par…"],
  ])("short form of %j", (inn, ut) => expect(kortHjemmel(inn)).toBe(ut));

  it("the standard choice puts identity numbers under § 26 on the sheet", () => {
    expect(hjemmelFor(STANDARD_HJEMMEL, "fnr")).toBe("offl. § 26 femte ledd");
    expect(hjemmelFraJobb("GDPR art. 15 nr. 4")).toEqual({ standard: "GDPR art. 15 nr. 4" });
    const ark = hjemmelsark(STANDARD_HJEMMEL, new Map([["fnr", { label: "Fødselsnummer", n: 3 }], ["person", { label: "Person", n: 1 }]]), new Date(2026, 11, 15));
    expect(ark).toBe([
      "Hjemler for sladdingen",
      "Laget av Vuzuv 15. desember 2026. Hvert svarte felt i kopiene er merket med hjemmelen det bygger på.",
      "",
      "offl. § 26 femte ledd", "  På feltene: «offl. § 26 (5)»", "  Gjelder: fødselsnummer", "  Sladdet: 3 steder", "",
      "offl. § 13 jf. fvl. § 13 første ledd nr. 1", "  På feltene: «offl. § 13»", "  Gjelder: person", "  Sladdet: 1 sted",
    ].join("\n") + "\n");
    expect(hjemmelsark(STANDARD_HJEMMEL, new Map())).toContain("\n\nIngenting er sladdet.\n");
  });
});
