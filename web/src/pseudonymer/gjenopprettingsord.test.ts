import { createHash, randomBytes } from "node:crypto";
import { readFileSync } from "node:fs";
import { entropyToMnemonic, mnemonicToEntropy } from "@scure/bip39";
import { describe, expect, it } from "vitest";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { FEIL_KONTROLLSUM, fraGjenopprettingsord, ordForslag, tilGjenopprettingsord } from "./gjenopprettingsord";
import { _settVertkall, gjenopprettingsord, nokkelFraOrd } from "./nokler";
import { ordliste } from "../grunn/ordliste";

const nokkelNr = (n: number) => Uint8Array.from({ length: 32 }, (_, i) => (i * 37 + n * 11) & 0xff);

describe("gjenopprettingsord", () => {
  it("the word list's file is pinned: changed words would read back as another key", () => {
    const tekst = readFileSync(new URL("../grunn/ordliste.data.ts", import.meta.url));
    expect(createHash("sha256").update(tekst).digest("hex")).toBe(LISTEHASH);
  });

  it("agrees with an independent implementation of the same bit packing for 10,000 random keys", () => {
    for (let i = 0; i < 10_000; i++) {
      const nokkel = new Uint8Array(randomBytes(32));
      const ord = tilGjenopprettingsord(nokkel);
      expect(ord.join(" ")).toBe(entropyToMnemonic(nokkel, ordliste as string[]));
      if (i % 100 === 0) expect(mnemonicToEntropy(ord.join(" "), ordliste as string[])).toEqual(nokkel);
    }
  });

  it("turns keys into 24 words and back, the last word carrying 3 key bits and the check byte", () => {
    for (const nokkel of [new Uint8Array(32), new Uint8Array(32).fill(0xff), nokkelNr(1), nokkelNr(2)]) {
      const ord = tilGjenopprettingsord(nokkel);
      expect(ord).toHaveLength(24);
      expect(fraGjenopprettingsord(ord)).toEqual(nokkel);
      expect(fraGjenopprettingsord(ord.join(" "))).toEqual(nokkel);
      const siste = ordliste.indexOf(ord[23]);
      expect(siste >> 8).toBe(nokkel[31] & 7);
      expect(siste & 0xff).toBe(createHash("sha256").update(nokkel).digest()[0]);
    }
    expect(() => tilGjenopprettingsord(new Uint8Array(31))).toThrow("Pseudonymnøkkelen har feil lengde.");
  });

  it("reads capitals, numbered lists, abbreviations and trimmed list entries", () => {
    const nokkel = nokkelNr(3);
    const ord = tilGjenopprettingsord(nokkel);
    const varianter = [
      ord.map((o) => o.toUpperCase()).join(" "),
      ord.map((o, i) => `${i + 1}. ${o}`).join("\n"),
      ord.map((o, i) => `(${i + 1}) ${o},`).join("\t"),
      ord.map((o) => o.slice(0, 4)).join(" "),
      ["", ...ord.map((o) => `  ${o} `), "  "],
    ];
    for (const v of varianter) expect(fraGjenopprettingsord(v)).toEqual(nokkel);
  });

  it.each([
    ["too few words", (o: string[]) => o.slice(1).join(" "), "Det skal være 24 ord, men det er 23."],
    ["too many words", (o: string[]) => [...o, "abbor"], "Det skal være 24 ord, men det er 25."],
    ["nothing", () => "1. 2. 3.", "Det skal være 24 ord, men det er 0."],
    ["a word with a longer tail", (o: string[]) => ["abbors", ...o.slice(1)], "Ord nr. 1, «abbors», står ikke på lista. Mente du «abbor»?"],
    ["three letters", (o: string[]) => [...o.slice(0, 4), "abb", ...o.slice(5)], /^Ord nr\. 5, «abb», står ikke på lista\.$/],
    ["one letter off", (o: string[]) => [...o.slice(0, 23), "knaop"], "Ord nr. 24, «knaop», står ikke på lista. Mente du «knapp»?"],
    ["unknown, no suggestion", (o: string[]) => ["zzzzzz", ...o.slice(1)], "Ord nr. 1, «zzzzzz», står ikke på lista."],
  ])("refuses %s", (_navn, lag, melding) => {
    expect(() => fraGjenopprettingsord(lag(tilGjenopprettingsord(nokkelNr(4))))).toThrow(melding);
  });

  it("two swapped words fail the check byte in nearly every case", () => {
    let feilet = 0;
    const runder = 2000;
    for (let i = 0; i < runder; i++) {
      const ord = tilGjenopprettingsord(new Uint8Array(randomBytes(32)));
      const a = i % 23;
      if (ord[a] === ord[a + 1]) continue;
      [ord[a], ord[a + 1]] = [ord[a + 1], ord[a]];
      try {
        fraGjenopprettingsord(ord);
      } catch (e) {
        expect((e as Error).message).toBe(FEIL_KONTROLLSUM);
        feilet++;
      }
    }
    expect(feilet).toBeGreaterThan(runder * 0.98);
  });

  it.each([
    ["knaop", ["knapp"]],
    ["knpap", ["knapp"]],
    ["abbo", ["abbor"]],
    ["KNAPP", ["knapp"]],
  ])("ordForslag(%j) = %j", (ord, svar) => expect(ordForslag(ord)).toEqual(svar));

  it("ordForslag gives no single word for a word close to two list words", () => {
    const [a, b] = ["vers", "vert"];
    expect(ordliste).toContain(a);
    expect(ordliste).toContain(b);
    expect(ordForslag("verx")).toEqual(expect.arrayContaining([a, b]));
    expect(() => fraGjenopprettingsord(["verx", ...tilGjenopprettingsord(nokkelNr(5)).slice(1)])).toThrow(
      /^Ord nr\. 1, «verx», står ikke på lista\.$/,
    );
  });

  it("the key objects use these converters unless given others", async () => {
    const nokkel = nokkelNr(6);
    _settVertkall((async (kommando: string) => {
      if (kommando === "pseudonym_ord") return tilBase64(nokkel);
      if (kommando === "pseudonym_finnes") return false;
      throw new Error(kommando);
    }) as Parameters<typeof _settVertkall>[0]);
    try {
      const ord = await gjenopprettingsord();
      expect(ord).toEqual(tilGjenopprettingsord(nokkel));
      expect(fraBase64((await nokkelFraOrd(ord as string[])).nokkel)).toEqual(nokkel);
    } finally {
      _settVertkall(null);
    }
  });
});

const LISTEHASH = "eb6b04f3a10cffbf8cca36d976a841e3bce251b4a25e80dc4680b2473e7ad7c5";
