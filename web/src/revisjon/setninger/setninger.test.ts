import { readFileSync } from "node:fs";
import { afterEach, describe, expect, it, vi } from "vitest";
import { finnFunn, type Blokk, type Rad } from "../../detect";
import type { Funn } from "../../detect/funn";
import { hentTekst } from "../../documents/tekstuttrekk";
import { kandidatsetninger, setningsdeler, type Kandidat } from "./kandidater";
import { lesVekttabell, ordpoeng, vektAvByte } from "./ordpoeng";
import { merknadFunn, privateSetninger, privateSetningerMedModell } from "./privat";
import { setningsnokkel, trekkIndeks, trekkIndekser, trekkTekster } from "./trekk";

const fixtur = (navn: string) => new Uint8Array(readFileSync(new URL(`./testdata/${navn}`, import.meta.url)));
const tekstfil = (t: string) => new TextEncoder().encode(t);

async function les(ext: string, bytes: Uint8Array) {
  const u = await hentTekst({ ext }, bytes);
  const funn = finnFunn(u.text, "fil", u.blocks as Blokk[] | undefined, u.rader as Rad[] | undefined);
  return { tekst: u.text, funn, deler: setningsdeler({ ext, rader: u.rader }) };
}
const tekster = (k: Kandidat[]) => k.map((x) => x.tekst);

describe("word features", () => {
  it.each([["o:hun", 1551], ["o:han", 230395], ["len:1", 258633], ["len:6", 259036]])("%s has index %d", (trekk, indeks) => {
    expect(trekkIndeks(trekk)).toBe(indeks);
  });

  it("reads a byte as a signed square of the largest weight", () => {
    const bytes = [99, 73, -114, 90, 127, 0];
    const tabell = lesVekttabell(btoa(String.fromCharCode(...bytes.map((b) => b & 0xff))));
    expect([...tabell].map((w) => Number(w.toFixed(5)))).toEqual([0.31022, 0.16867, -0.41134, 0.25638, 0.51051, 0]);
    expect(tabell[4]).toBe(0.510509);
    expect(vektAvByte(-114 & 0xff)).toBe(-vektAvByte(114));
  });

  it("makes a year a digit shape, windows of a 4-letter word, pairs with digit tokens and a length bucket", () => {
    expect(trekkTekster("Kari født 1990").sort()).toEqual([
      "####", "b:født 1990", "b:kari født",
      "c:<fød", "c:<født", "c:<født>", "c:<kar", "c:<kari", "c:<kari>", "c:ari>", "c:født", "c:født>", "c:kari", "c:kari>", "c:ødt>",
      "len:0", "o:født", "o:kari",
    ]);
    // The incremental hashing gives the indices of the feature texts; a repeated word counts once.
    for (const s of ["Kari født 1990", "Hun hun HUN gråt 😀 𝔞𝔟𝔠𝔡 i 12345678 dager", "Ærlig talt\u00a0var\u00adhun sliten"])
      expect(trekkIndekser(s).sort((a, b) => a - b)).toEqual([...new Set(trekkTekster(s).map(trekkIndeks))].sort((a, b) => a - b));
    expect(setningsnokkel("A\u00a0B\u00adC" + "x".repeat(500))).toBe("a bc" + "x".repeat(396));
    expect(ordpoeng("x", new Float64Array(1 << 18).fill(0.25))).toBe(0.5);
  });
});

describe("the candidate reader over files", () => {
  const pleielogg = [
    "Pleielogg avdeling 2",
    "",
    "Kari Nordmann: var lei seg i dag og ville ikke spise",
    "Ola Hansen satt lenge i stua og snakket om broren sin som døde i fjor, og han",
    "gråt da vi sang for ham på kvelden.",
    "Hun fikk smertestillende kl. 10 og sov i ca. 5 timer, våknet etter 20 min. og ropte på datteren.",
    "Saksøkte Per Olsen dømmes til å betale sakskostnader til Kari Nordmann med kr 20 000.",
    "",
  ].join("\n");

  it("reads person lines, wrapped sentences and abbreviations, and leaves court cost orders", async () => {
    const { tekst, funn, deler } = await les("txt", tekstfil(pleielogg));
    const k = kandidatsetninger(tekst, funn, deler);
    expect(tekster(k)).toEqual([
      "var lei seg i dag og ville ikke spise",
      "Ola Hansen satt lenge i stua og snakket om broren sin som døde i fjor, og han gråt da vi sang for ham på kvelden.",
      "Hun fikk smertestillende kl. 10 og sov i ca. 5 timer, våknet etter 20 min. og ropte på datteren.",
    ]);
    expect(k[0].omPerson).toBe(true);
    // The wrapped sentence is two parts of one candidate, and two findings with one key.
    const f = merknadFunn("fil", k[1]);
    expect(f.map((x) => tekst.slice(x.start, x.end))).toEqual([
      "Ola Hansen satt lenge i stua og snakket om broren sin som døde i fjor, og han", "gråt da vi sang for ham på kvelden.",
    ]);
    expect(new Set(f.map((x) => x.entityKey)).size).toBe(1);
    expect(f.every((x) => x.fastNøkkel && x.overTreff && x.type === "merknad" && x.confidence === 0.55 && /^leser-\d+$/.test(x.id))).toBe(true);
  });

  it("reads a mail's body by paragraphs", async () => {
    const { tekst, funn, deler } = await les("eml", fixtur("oppfolging.eml"));
    expect(deler).toEqual({ avsnitt: true });
    const k = tekster(kandidatsetninger(tekst, funn, deler));
    expect(k).toContain("Ingrid Hansen ringte i går og fortalte at hun har sovet dårlig siden operasjonen.");
    // A neighbour in a paragraph that names a person is read too; a greeting line is too short.
    expect(k).toContain("Møtet neste uke holdes som vanlig i andre etasje.");
    expect(k.some((t) => t.startsWith("Hilsen"))).toBe(false);
  });

  it("reads the remarks beside a column of names, never a cell that is only a name", async () => {
    const { tekst, funn, deler } = await les("xlsx", fixtur("beboerlogg.xlsx"));
    expect(Object.keys(deler)).toEqual(["tabeller"]);
    const k = tekster(kandidatsetninger(tekst, funn, deler));
    expect(k).toEqual(expect.arrayContaining([
      "Var urolig hele natten og ville ikke spise", "Ringte datteren og gråt lenge etterpå", "Fikk besøk av sønnen sin i helgen",
    ]));
    for (const navn of ["Kari Nordmann", "Ola Hansen", "Per Olsen", "Beboer"]) expect(k).not.toContain(navn);
  });

  it("gives nothing without a person and stops at the cap", async () => {
    expect(kandidatsetninger("Møtet starter klokken ti i morgen tidlig.", [], { avsnitt: true })).toEqual([]);
    const linjer = Array.from({ length: 6000 }, (_, i) => `Kari Nordmann: var sliten i dag nummer ${i}`).join("\n");
    const funn: Funn[] = [];
    for (let i = 0, p = 0; i < 6000; i++, p = linjer.indexOf("\n", p) + 1)
      funn.push({ id: `p${i}`, fileId: "f", type: "person", text: "Kari Nordmann", start: p, end: p + 13, confidence: 0.9, source: "regel", accepted: true, entityKey: "person:kari nordmann" });
    expect(kandidatsetninger(linjer, funn, { avsnitt: true })).toHaveLength(5000);
  });
});

describe("privateSetninger", () => {
  afterEach(() => vi.restoreAllMocks());
  const tekst = [
    "Kari Nordmann var trist hele dagen og gråt på rommet sitt.",
    "Hun ville ikke spise middag og sa at hun savnet mannen sin.",
    "Vaktene byttes klokken femten hver dag på avdelingen.",
    "Rommene vaskes på tirsdager av renholdstjenesten.",
  ].join("\n\n");
  const grunnlag = () => {
    const funn = finnFunn(tekst, "f");
    expect(funn.some((f) => f.type === "person")).toBe(true);
    return funn;
  };
  const avsnitt = { avsnitt: true } as const;

  it("reads the whole document again when two sentences are private; the second pass counts", () => {
    const funn = grunnlag();
    const første = kandidatsetninger(tekst, funn, avsnitt).length;
    const r = privateSetninger(funn, tekst, "f", avsnitt, () => 10);
    expect(r.alle).toBe(true);
    expect(r.lest).toBeGreaterThan(første);
    expect([r.privat, r.medModell]).toEqual([r.lest, r.lest]);
    expect(r.funn.filter((f) => f.type === "merknad")).toHaveLength(r.privat);
    // Nothing private: the findings come back as they were.
    const ingen = privateSetninger(funn, tekst, "f", avsnitt, () => -10);
    expect([ingen.alle, ingen.privat, ingen.funn]).toEqual([false, 0, funn]);
  });

  it("asks the encoder once per pass with distinct lower-case keys of at most 400 units", async () => {
    const funn = grunnlag();
    const lang = `Kari Nordmann ${"gråt og ".repeat(60)}hele natten.`;
    const t = `${tekst}\n\n${lang}\n\n${lang}`;
    const kall: string[][] = [];
    const r = await privateSetningerMedModell(finnFunn(t, "f"), t, "f", avsnitt, async (n) => {
      kall.push(n);
      return n.map(() => 10);
    });
    expect(r.alle).toBe(true);
    expect(kall).toHaveLength(2);
    for (const n of kall) {
      expect(new Set(n).size).toBe(n.length);
      for (const k of n) expect([k === k.toLowerCase(), k.length <= 400]).toEqual([true, true]);
    }
    // The second pass asks only for keys the first did not.
    expect(kall[1].some((k) => kall[0].includes(k))).toBe(false);
    expect(r.medModell).toBe(r.lest);
    void funn;
  });

  it("falls back to words alone when the encoder answers the wrong number of scores", async () => {
    const tekst = [
      "Kari Nordmann var trist hele dagen og gråt på rommet sitt.",
      "Hun ville ikke spise middag og sa at hun savnet mannen sin.",
      "Datteren hennes ringte i kveld og spurte etter henne.",
      "Han på rommet ved siden av var urolig hele natten.",
    ].join("\n");
    const funn = finnFunn(tekst, "f");
    const logg = vi.spyOn(console, "error").mockImplementation(() => {});
    const nøkler: number[] = [];
    const r = await privateSetningerMedModell(funn, tekst, "f", avsnitt, async (n) => {
      nøkler.push(n.length);
      return [1, 2, 3];
    });
    expect(nøkler).toEqual([4]);
    expect(logg).toHaveBeenCalledWith("Setningsmodellen svarte ikke; ordleseren leser alene:", expect.objectContaining({ message: "setningsmodellen ga 3 poeng for 4 setninger" }));
    expect(r).toEqual({ ...privateSetninger(funn, tekst, "f", avsnitt), funn: expect.any(Array) });
    expect(r.medModell).toBe(0);
  });
});
