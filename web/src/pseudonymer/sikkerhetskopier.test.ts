import { describe, expect, it } from "vitest";
import { DAG_MS, gamleKopier, kopiDato, nokPlass, PLASS_MARGIN, skillendeSti, storrelse } from "./sikkerhetskopier";

describe("storrelse", () => {
  it.each([
    [0, "0 B"],
    [1023, "1023 B"],
    [1536, "1,5 kB"],
    [10240, "10 kB"],
    [5 * 1024 ** 2 + 300_000, "5,3 MB"],
    [5 * 1024 ** 5, "5120 TB"],
  ])("%d gives %s", (b, tekst) => expect(storrelse(b)).toBe(tekst));
});

describe("gamle kopier og plass", () => {
  it("an item exactly 30 days old is not old; one millisecond more is", () => {
    const nå = 1_800_000_000_000;
    const liste = [{ laget: nå - 30 * DAG_MS }, { laget: nå - 30 * DAG_MS - 1 }];
    expect(gamleKopier(liste, nå)).toEqual([liste[1]]);
  });
  it("the margin itself is not enough; a byte more is", () => {
    expect(nokPlass({ bytes: 100, ledig: 100 + PLASS_MARGIN })).toBe(false);
    expect(nokPlass({ bytes: 100, ledig: 101 + PLASS_MARGIN })).toBe(true);
    expect(nokPlass(null)).toBe(true);
    expect(nokPlass({ bytes: 5, ledig: null })).toBe(true);
  });
  it("dates in Norwegian with the month's name", () => {
    expect(kopiDato(Date.UTC(2026, 4, 17, 10, 5))).toMatch(/17\. mai 2026.*\d\d[:.]05/);
  });
});

describe("skillendeSti", () => {
  const a = { navn: "Prosjekt", kilde: "C:\\Users\\bruker\\Desktop\\Prosjekt" };
  const b = { navn: "Prosjekt", kilde: "D:\\Arkiv\\Prosjekt" };
  it("tells two sources of one name apart by the folders above", () => {
    expect(skillendeSti(a.navn, a.kilde, [a, b])).toBe("Skrivebord");
    expect(skillendeSti(b.navn, b.kilde, [a, b])).toBe("Arkiv");
  });
  it("takes more folders while the last ones agree", () => {
    const c = { navn: "x", kilde: "/home/a/Documents/x" };
    const d = { navn: "x", kilde: "/home/b/Documents/x/" };
    expect(skillendeSti(c.navn, c.kilde, [c, d])).toBe("a/Dokumenter");
  });
  it("gives nothing for the same source twice or a unique name", () => {
    expect(skillendeSti(a.navn, a.kilde, [a, { ...a }])).toBe("");
    expect(skillendeSti(a.navn, a.kilde, [a, { navn: "Annet", kilde: b.kilde }])).toBe("");
    expect(skillendeSti("x", "/x", [{ navn: "x", kilde: "/x" }, { navn: "x", kilde: "/y/x" }])).toBe("/");
  });
});
