import { afterEach, describe, expect, it, vi } from "vitest";
import { avledKode } from "../koder/koder";
import { _settNummerbokkall, bokNavn, fastNummer, lesNummerbok, nummerbok, skrivNummerbok } from "./nummerbok";

const kodeFor = (fyll: number) => {
  const nokkel = new Uint8Array(64).fill(fyll);
  return (type: string, verdi: string) => avledKode(nokkel, type, verdi, 10);
};

/** A host holding one file text, as nummerbok_les and nummerbok_skriv see it. */
function vert(start = "{}") {
  const v = { tekst: start, skrevet: 0 };
  const kall = async <T>(kommando: string, args?: Record<string, unknown>): Promise<T> => {
    if (kommando === "nummerbok_les") return v.tekst as T;
    if (kommando === "nummerbok_skriv") {
      v.tekst = String(args?.json);
      v.skrevet++;
      return undefined as T;
    }
    throw new Error(`ukjent kommando ${kommando}`);
  };
  return { v, kall };
}
const koder = (id: string, fyll: number) => async () => ({ id, kode: kodeFor(fyll) });

afterEach(() => _settNummerbokkall(null));

describe("fastNummer", () => {
  it("stays within seven digits, is stable for one key and independent under another", () => {
    const a = kodeFor(1);
    const b = kodeFor(2);
    let like = 0;
    for (let i = 0; i < 500; i++) {
      const n = fastNummer(a, "person", [`person:navn ${i}`]);
      expect(n).toBeGreaterThanOrEqual(1_000_000);
      expect(n).toBeLessThanOrEqual(9_999_999);
      expect(fastNummer(a, "person", [`person:navn ${i}`])).toBe(n);
      if (fastNummer(b, "person", [`person:navn ${i}`]) === n) like++;
    }
    expect(like).toBeLessThan(3);
  });

  it("takes the longest key, the first by code units on a tie, and a variant gives another number", () => {
    const k = kodeFor(3);
    expect(fastNummer(k, "person", ["b", "aa", "ab"])).toBe(fastNummer(k, "person", ["aa"]));
    expect(fastNummer(k, "person", ["aa"], 1)).not.toBe(fastNummer(k, "person", ["aa"]));
    expect(fastNummer(k, "person", [])).toBe(fastNummer(k, "person", [""]));
  });
});

describe("nummerbok", () => {
  it.each([
    ["zero", 0, false], ["negative", -4, false], ["fraction", 2.5, false], ["text", "1234567", false],
    ["null", null, false], ["positive integer", 1234567, true],
  ])("a stored %s is %s kept", (_navn, verdi, beholdes) => {
    const bok = nummerbok({ versjon: 1, typer: { person: { d: verdi } } }, kodeFor(1));
    expect("d" in bok.data().typer.person).toBe(beholdes);
  });

  it("answers a stored number before computing, and marks only new entries as a change", () => {
    const kode = kodeFor(4);
    const d = kode("person", "person:kari");
    const bok = nummerbok({ versjon: 1, typer: { person: { [d]: 4242424 } } }, kode);
    expect(bok.fast("person", ["person:kari"])).toBe(4242424);
    expect(bok.endret()).toBe(false);
    const ny = bok.fast("person", ["person:ola"]);
    expect(ny).toBe(fastNummer(kode, "person", ["person:ola"]));
    expect(bok.endret()).toBe(true);
    expect(bok.data().typer.person[kode("person", "person:ola")]).toBe(ny);
    expect(bok.endret()).toBe(false);
  });
});

describe("reading and writing through the host", () => {
  it("reads this key's book from the stored books; a broken text runs on without one", async () => {
    const kode = kodeFor(5);
    const d = kode("phone", "phone:91234567");
    const { kall } = vert(JSON.stringify({ versjon: 1, bøker: { [bokNavn("AB-1")]: { versjon: 1, typer: { phone: { [d]: 1111111 } } } } }));
    _settNummerbokkall(kall);
    const apen = await lesNummerbok(koder("AB-1", 5));
    expect(apen?.bok.fast("phone", ["phone:91234567"])).toBe(1111111);

    const feil = vi.spyOn(console, "error").mockImplementation(() => undefined);
    for (const tekst of ["[1,2]", "ikke json"]) {
      _settNummerbokkall(vert(tekst).kall);
      expect(await lesNummerbok(koder("AB-1", 5))).toBeNull();
    }
    expect(feil.mock.calls.every((c) => c[0] === "nummerbok:")).toBe(true);
    feil.mockRestore();
  });

  it("a later writer keeps what an earlier one added meanwhile; on a differing number the disk wins", async () => {
    const annen = { versjon: 1, typer: { person: { x: 7777777 } } };
    const { v, kall } = vert(JSON.stringify({ versjon: 1, bøker: { "ANNEN:nummerbok": annen } }));
    _settNummerbokkall(kall);
    const a = (await lesNummerbok(koder("K-1", 6)))!;
    const b = (await lesNummerbok(koder("K-1", 6)))!;
    const kari = a.bok.fast("person", ["person:kari"]);
    expect(await skrivNummerbok(a)).toBe(true);

    // b computed Kari too, but the disk now says something else for her
    b.bok.fast("person", ["person:kari"]);
    const lagret = JSON.parse(v.tekst);
    const dKari = kodeFor(6)("person", "person:kari");
    lagret.bøker["K-1:nummerbok"].typer.person[dKari] = 5555555;
    v.tekst = JSON.stringify(lagret);
    const ola = b.bok.fast("person", ["person:ola"]);
    expect(await skrivNummerbok(b)).toBe(true);

    const slutt = JSON.parse(v.tekst);
    expect(slutt.versjon).toBe(1);
    expect(slutt.bøker["ANNEN:nummerbok"]).toEqual(annen);
    const bok = slutt.bøker["K-1:nummerbok"].typer.person;
    expect(bok[dKari]).toBe(5555555);
    expect(bok[kodeFor(6)("person", "person:ola")]).toBe(ola);
    expect(b.bok.fast("person", ["person:kari"])).toBe(5555555);
    expect(kari).not.toBe(5555555);
    expect(await skrivNummerbok(b)).toBe(false);
    expect(v.skrevet).toBe(2);
  });

  it("a failed write keeps the change for the next attempt", async () => {
    const { v, kall } = vert();
    let nekt = true;
    _settNummerbokkall(async <T>(k: string, a?: Record<string, unknown>) => {
      if (k === "nummerbok_skriv" && nekt) throw new Error("Disken er full.");
      return kall<T>(k, a);
    });
    const apen = (await lesNummerbok(koder("K-2", 7)))!;
    apen.bok.fast("email", ["email:a@b.no"]);
    const feil = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(await skrivNummerbok(apen)).toBe(false);
    expect(feil).toHaveBeenCalledWith("nummerbok:", expect.any(Error));
    feil.mockRestore();
    nekt = false;
    expect(await skrivNummerbok(apen)).toBe(true);
    expect(Object.keys(JSON.parse(v.tekst).bøker["K-2:nummerbok"].typer.email)).toHaveLength(1);
  });
});
