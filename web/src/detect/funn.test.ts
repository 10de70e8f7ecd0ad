// @isolert: sets the finding ids' prefix (settFunnIdPrefiks)
import { describe, expect, it } from "vitest";
import { entityKeyFor, funntyper, nyFunnId, settFunnIdPrefiks } from "./funn";
import { lagFnr, tilfeldig } from "./provetall";
import { sjekkFodselsnummer } from "./sjekker";

describe("funntyper", () => {
  it("has 22 types whose ranks all differ, secret and health above e-mail, date weakest", () => {
    const typer = Object.values(funntyper);
    expect(typer).toHaveLength(22);
    expect(new Set(typer.map((t) => t.rank)).size).toBe(22);
    expect(funntyper.secret.rank).toBeGreaterThan(funntyper.email.rank);
    expect(funntyper.health.rank).toBeGreaterThan(funntyper.email.rank);
    expect(Math.min(...typer.map((t) => t.rank))).toBe(funntyper.date.rank);
  });
});

describe("finding ids", () => {
  it("count in base 36 and carry the worker's prefix so they never clash with the page's", () => {
    const side = new Set(Array.from({ length: 40 }, () => nyFunnId()));
    expect([...side].every((id) => /^f[0-9a-z]+$/.test(id))).toBe(true);
    settFunnIdPrefiks("t");
    try {
      const traad = Array.from({ length: 40 }, () => nyFunnId());
      expect(traad.every((id) => id.startsWith("ft"))).toBe(true);
      expect(traad.some((id) => side.has(id))).toBe(false);
    } finally {
      settFunnIdPrefiks("");
    }
  });
});

describe("entityKeyFor", () => {
  it.each([
    ["person", "Nordmann, Kari", "person:kari nordmann"],
    ["person", "Kari  Nordmann", "person:kari nordmann"],
    ["person", "Kari Nordmanns", "person:kari nordmann"],
    ["person", "Kari Nordmann'", "person:kari nordmann"],
    ["person", "Jonas", "person:jona"],
    ["person", "ÆRLIG ÅSE", "person:ærlig åse"],
    ["phone", "+47 912 34 567", "phone:91234567"],
    ["phone", "0047 91234567", "phone:91234567"],
    ["phone", "912 34 567", "phone:91234567"],
    ["phone", "+46 70 123 45 67", "phone:46701234567"],
    ["iban", "N093 8601 1117 947", "iban:no9386011117947"],
    ["iban", "NO93 8601 1117 947", "iban:no9386011117947"],
    ["kjennemerke", "ab 12345", "kjennemerke:AB12345"],
    ["email", " Kari.Nordmann@NAV.no ", "email:kari.nordmann@nav.no"],
    ["orgnr", "974 760 673", "orgnr:974760673"],
    ["idnr", "19811218-9876", "idnr:8112189876"],
    ["idnr", "811218-9876", "idnr:8112189876"],
    ["idnr", "19811218-9877", "idnr:198112189877"],
  ] as const)("%s %s", (type, tekst, nokkel) => {
    expect(entityKeyFor(type, tekst)).toBe(nokkel);
  });

  const fnr = lagFnr(tilfeldig(42));
  it("gives an fnr with a four-digit year the key of the two-digit form", () => {
    const langt = `${fnr.slice(0, 4)}19${fnr.slice(4)}`;
    expect(entityKeyFor("fnr", langt)).toBe(`fnr:${fnr}`);
    expect(entityKeyFor("fnr", `${fnr.slice(0, 6)} ${fnr.slice(6)}`)).toBe(`fnr:${fnr}`);
  });
  it("repairs one OCR letter when exactly one digit fits, else keeps the digits alone", () => {
    let entydig = -1;
    let flertydig = -1;
    for (let p = 0; p < 11; p++) {
      const n = [..."0123456789"].filter((d) => sjekkFodselsnummer(fnr.slice(0, p) + d + fnr.slice(p + 1)).ok).length;
      if (n === 1 && entydig < 0) entydig = p;
      if (n > 1 && flertydig < 0) flertydig = p;
    }
    expect(entityKeyFor("dnr", fnr.slice(0, entydig) + "S" + fnr.slice(entydig + 1))).toBe(`dnr:${fnr}`);
    if (flertydig >= 0) {
      const t = fnr.slice(0, flertydig) + "S" + fnr.slice(flertydig + 1);
      expect(entityKeyFor("fnr", t)).toBe(`fnr:${fnr.slice(0, flertydig)}${fnr.slice(flertydig + 1)}`);
    }
  });
});
