import { describe, expect, it } from "vitest";
import validator from "norsk-validator";
import {
  danskCpr, erFhNummer, erFinskId, erKontonr, erNorskIban, erOrgnr, erSvenskPersonnummer, fodselsdatoMonster,
  gs1Gyldig, ibanGyldig, mrzKontrollsiffer, repareresFodselsnummer, sjekkFodselsnummer,
} from "./sjekker";
import { endreEttSiffer, lagFnr, lagIban, lagKontonr, lagOrgnr, tilfeldig } from "./provetall";

const r = tilfeldig(20261215);

/** Changes one digit at or after `fra`, so a date part stays as it was. */
function endreEtter(tall: string, fra: number): string {
  return tall.slice(0, fra) + endreEttSiffer(r, tall.slice(fra));
}

describe("checks against an independent validator", () => {
  const N = 10_000;
  const kinds: [string, () => string, (s: string) => boolean, (s: string) => boolean, number][] = [
    ["fnr", () => lagFnr(r, "fnr"), (s) => sjekkFodselsnummer(s).ok && !sjekkFodselsnummer(s).dnummer, (s) => validator.fodselsnummer(s), 4],
    ["D-number", () => lagFnr(r, "dnr"), (s) => sjekkFodselsnummer(s).ok && sjekkFodselsnummer(s).dnummer, (s) => validator.dnummer(s), 4],
    ["H-number", () => lagFnr(r, "hnr"), (s) => sjekkFodselsnummer(s).ok && sjekkFodselsnummer(s).hnummer, (s) => validator.hnummer(s), 4],
    ["organisation number", () => lagOrgnr(r), erOrgnr, (s) => validator.organisasjonsnummer(s), 1],
    // An account number that is also a valid fnr is no account number here.
    ["account number", () => lagKontonr(r), erKontonr, (s) => validator.kontonummer(s) && !sjekkFodselsnummer(s).ok, 0],
    ["IBAN", () => lagIban(lagKontonr(r)), erNorskIban, (s) => validator.iban(s), 2],
  ];
  it.each(kinds)("%s: 10,000 valid and invalid numbers agree", (_navn, lag, vaar, deres, fra) => {
    let gyldige = 0;
    for (let i = 0; i < N; i++) {
      const gyldig = lag();
      const tall = i % 2 === 0 ? gyldig : endreEtter(gyldig, fra);
      const forventet = deres(tall);
      if (vaar(tall) !== forventet) throw new Error(`${tall}: vår ${vaar(tall)}, validatoren ${forventet}`);
      if (forventet) gyldige++;
    }
    // Both sides of the check were exercised.
    expect(gyldige).toBeGreaterThan(N / 4);
    expect(gyldige).toBeLessThan(N);
  });
});

describe("sjekkFodselsnummer", () => {
  const gyldig = lagFnr(tilfeldig(3));
  it("reads D- and H-numbers from the day and month", () => {
    const d = lagFnr(tilfeldig(4), "dnr");
    const h = lagFnr(tilfeldig(5), "hnr");
    expect(sjekkFodselsnummer(d)).toEqual({ ok: true, dnummer: true, hnummer: false });
    expect(sjekkFodselsnummer(h)).toEqual({ ok: true, dnummer: false, hnummer: true });
    expect(sjekkFodselsnummer(gyldig)).toEqual({ ok: true, dnummer: false, hnummer: false });
  });
  it("takes month 81-92 as the month minus 80, not as an H-number", () => {
    // Build a valid number with month 81 by searching the individual digits.
    let funnet = "";
    for (let i = 0; i < 1000 && !funnet; i++) {
      const ni = "0181" + "85" + String(i).padStart(3, "0");
      for (let k = 0; k < 100; k++) {
        const t = ni + String(k).padStart(2, "0");
        if (sjekkFodselsnummer(t).ok) { funnet = t; break; }
      }
    }
    expect(sjekkFodselsnummer(funnet)).toEqual({ ok: true, dnummer: false, hnummer: false });
  });
  it("does not check the month's length: 31 February may pass", () => {
    let funnet = false;
    for (let i = 0; i < 1000 && !funnet; i++) {
      for (let k = 0; k < 100; k++) {
        if (sjekkFodselsnummer("310285" + String(i).padStart(3, "0") + String(k).padStart(2, "0")).ok) { funnet = true; break; }
      }
    }
    expect(funnet).toBe(true);
  });
  it("refuses a number whose first check digit would be 10, whatever the eleventh", () => {
    // Weights 3 7 6 1 8 9 4 5 2 over 000000010 give 5, so r = 5 ... search one with r = 1.
    let ni = "";
    for (let i = 0; i < 1000; i++) {
      const t = "010185" + String(i).padStart(3, "0");
      const sum = [...t].reduce((s, c, j) => s + Number(c) * [3, 7, 6, 1, 8, 9, 4, 5, 2][j], 0);
      if (sum % 11 === 1) { ni = t; break; }
    }
    for (let a = 0; a < 100; a++) expect(sjekkFodselsnummer(ni + String(a).padStart(2, "0")).ok).toBe(false);
  });
  it("rejects dates out of range and wrong lengths, and reads the digits of a grouped text", () => {
    expect(sjekkFodselsnummer("32018512345").ok).toBe(false);
    expect(sjekkFodselsnummer("01138512345").ok).toBe(false);
    expect(sjekkFodselsnummer(gyldig.slice(0, 10)).ok).toBe(false);
    expect(sjekkFodselsnummer(`${gyldig.slice(0, 6)} ${gyldig.slice(6)}`).ok).toBe(true);
  });
});

describe("repareresFodselsnummer", () => {
  const gyldig = lagFnr(tilfeldig(9));
  // Find a place where exactly one digit gives a valid number.
  const entydig = (() => {
    for (let p = 0; p < 11; p++) {
      const treff = [..."0123456789"].filter((d) => sjekkFodselsnummer(gyldig.slice(0, p) + d + gyldig.slice(p + 1)).ok);
      if (treff.length === 1) return p;
    }
    return -1;
  })();
  const medBokstav = (b: string, p = entydig) => gyldig.slice(0, p) + b + gyldig.slice(p + 1);

  it("gives the unique valid number for one look-alike letter, grouped or not", () => {
    expect(repareresFodselsnummer(medBokstav("S"))).toBe(gyldig);
    const t = medBokstav("O");
    expect(repareresFodselsnummer(`${t.slice(0, 6)} ${t.slice(6)}`)).toBe(gyldig);
    expect(repareresFodselsnummer(`${t.slice(0, 2)}.${t.slice(2, 4)}.${t.slice(4, 6)}-${t.slice(6)}`)).toBe(gyldig);
    expect(repareresFodselsnummer(`${t.slice(0, 6)}/${t.slice(6)}`)).toBe(gyldig);
  });
  it("gives nothing for two letters, a letter outside the look-alikes, or no letter", () => {
    expect(repareresFodselsnummer("OO" + gyldig.slice(2))).toBeUndefined();
    expect(repareresFodselsnummer(medBokstav("X"))).toBeUndefined();
    expect(repareresFodselsnummer(gyldig)).toBeUndefined();
  });
  it("gives nothing when several digits give valid numbers", () => {
    // The date digits often allow several: search a place with two or more.
    for (let p = 0; p < 11; p++) {
      const treff = [..."0123456789"].filter((d) => sjekkFodselsnummer(gyldig.slice(0, p) + d + gyldig.slice(p + 1)).ok);
      if (treff.length > 1) {
        expect(repareresFodselsnummer(medBokstav("B", p))).toBeUndefined();
        return;
      }
    }
  });
});

describe("the other checks", () => {
  it("FH number: 8 or 9 first, fnr check digits, no date", () => {
    let fh = "";
    for (let i = 0; i < 100000 && !fh; i++) {
      const t = "9" + String(i * 7919).padStart(10, "0").slice(0, 10);
      if (erFhNummer(t)) fh = t;
    }
    expect(fh).not.toBe("");
    expect(sjekkFodselsnummer(fh).ok).toBe(false);
    expect(erFhNummer("1" + fh.slice(1))).toBe(false);
  });
  it("an 11-digit number that passes the fnr test is not an account number", () => {
    const fnr = lagFnr(tilfeldig(11));
    // Such a number may still carry a valid account check digit; either way it is refused.
    expect(erKontonr(fnr)).toBe(false);
    expect(erKontonr("86011117947")).toBe(true);
  });
  it("Norwegian IBAN: wrong check pair fails, lower case passes, other countries by length table", () => {
    expect(erNorskIban("NO93 8601 1117 947")).toBe(true);
    expect(erNorskIban("no9386011117947")).toBe(true);
    expect(erNorskIban("NO94 8601 1117 947")).toBe(false);
    expect(ibanGyldig("DE89370400440532013000")).toBe(true);
    expect(ibanGyldig("GB82WEST12345698765432")).toBe(true);
    expect(ibanGyldig("GB83WEST12345698765432")).toBe(false);
  });
  it("Swedish personal numbers, with and without century and with a co-ordination day", () => {
    expect(erSvenskPersonnummer("811218-9876")).toBe(true);
    expect(erSvenskPersonnummer("19811218-9876")).toBe(true);
    expect(erSvenskPersonnummer("811218-9877")).toBe(false);
    // Day 78 (18 + 60): a samordningsnummer with its own Luhn digit.
    const uten = "8112789870".slice(0, 9);
    const luhn = (s: string) => [...s].reduce((a, c, i) => { let v = Number(c) * (i % 2 === 0 ? 2 : 1); if (v > 9) v -= 9; return a + v; }, 0);
    const siste = (10 - (luhn(uten) % 10)) % 10;
    expect(erSvenskPersonnummer("19" + uten + siste)).toBe(true);
  });
  it("Finnish id with the century signs - and A", () => {
    expect(erFinskId("131052-308T")).toBe(true);
    expect(erFinskId("131052-308U")).toBe(false);
    const tall = Number("010105" + "123");
    const kontroll = "0123456789ABCDEFHJKLMNPRSTUVWXY"[tall % 31];
    expect(erFinskId(`010105A123${kontroll}`)).toBe(true);
    expect(erFinskId(`010105a123${kontroll.toLowerCase()}`)).toBe(true);
  });
  it("Danish CPR: date and modulus 11", () => {
    expect(danskCpr("070761-4285")).toEqual({ dato: true, mod11: true });
    expect(danskCpr("070761-4286")).toEqual({ dato: true, mod11: false });
    expect(danskCpr("320761-4285")).toEqual({ dato: false, mod11: false });
    expect(danskCpr("0707614")).toEqual({ dato: false, mod11: false });
  });
  it("MRZ and GS1 check digits", () => {
    expect(mrzKontrollsiffer("L898902C3")).toBe(6);
    expect(mrzKontrollsiffer("740812")).toBe(2);
    expect(mrzKontrollsiffer("<<<<<<")).toBe(0);
    expect(gs1Gyldig("9780306406157")).toBe(true);
    expect(gs1Gyldig("9780306406158")).toBe(false);
  });
});

describe("fodselsdatoMonster", () => {
  const fnr = lagFnrMed("050985");
  function lagFnrMed(dato: string): string {
    for (let i = 0; i < 1000; i++) for (let k = 0; k < 100; k++) {
      const t = dato + String(i).padStart(3, "0") + String(k).padStart(2, "0");
      if (sjekkFodselsnummer(t).ok) return t;
    }
    throw new Error("ingen");
  }
  it.each([
    ["5.9.1985", true], ["05/09-85", true], ["05.09.85", true], ["1985-09-05", true], ["5. september 85", true],
    ["5 september 1985", true], ["15.09.1985", false], ["05.09.1986", false], ["105.09.85", false], ["1985-9-5", false],
  ])("%s: %s", (dato, treff) => {
    const m = fodselsdatoMonster(fnr)!;
    expect(m.test(`født ${dato} i Oslo`)).toBe(treff);
    m.lastIndex = 0;
  });
  it("reads D-number days and refuses what is not eleven digits", () => {
    const d = String(Number(fnr.slice(0, 2)) + 40) + fnr.slice(2);
    expect(fodselsdatoMonster(d)!.test("5.9.85")).toBe(true);
    expect(fodselsdatoMonster("12345")).toBeUndefined();
  });
});
