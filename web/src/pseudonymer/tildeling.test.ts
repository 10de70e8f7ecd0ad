// @integrasjon: starts Python, unzip
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { tilBase64 } from "../grunn/tekstkoding";
import { pseudonymnokler, type Nokkelobjekt } from "./nokler";
import { finnFulleKoder, type Kodekart } from "../koder/koder";
import { finnForekomster } from "../koder/forekomster";
import { byggSokeliste } from "../koder/sokeliste";
import { byttIBiter, forekomstSpenn, settInnKoder } from "../koder/spenn";
import { funn, funnI } from "../koder/testfunn";
import { base64Tekster, byttForekomster, FEIL_INGEN_LEDIG_KODE, hoyesteNummer, skrivKoder, tildelKoder, tildelPseudonymkoder } from "./tildeling";

const koderFor = (navn: string[], mer = {}) => {
  const fs = navn.map((n, i) => funn("person", n, { start: i * 10, ...mer }));
  const k = tildelKoder(fs);
  return navn.map((_, i) => k.get(fs[i].entityKey));
};

describe("tildelKoder", () => {
  it.each([
    [["Kari Nordmann", "Kari"], true],
    [["Kari Nordmann", "Kari Olsen", "Kari"], false],
    [["Kari Anne Nordmann", "Kari Anne"], true],
    [["Kari Nordmann", "Kari A. Nordmann"], true],
    [["Kari Nordmann", "K."], false],
  ])("%j: the last shares the first's code: %s", (navn, samme) => {
    const k = koderFor(navn);
    expect(k[navn.length - 1] === k[0]).toBe(samme);
    expect(k.every(Boolean)).toBe(true);
  });

  it("a seed raises the counter; numbers follow the start offsets per token", () => {
    const fs = [funn("email", "a@b.no", { start: 5 }), funn("person", "Ola Hansen", { start: 1 }), funn("person", "Per Hansen", { start: 9 })];
    const k = tildelKoder(fs, "vuzuv", new Map([["PERSON", 12]]));
    expect(fs.map((f) => k.get(f.entityKey))).toEqual(["[E-POST_1]", "[PERSON_13]", "[PERSON_14]"]);
    // Hansen is a family of two given names and gets its own person code.
    expect(k.get("person:hansen")).toBe("[PERSON_15]");
  });

  it.each([
    ["date", "1987", "[ÅR]"],
    ["date", "født 1987", "[ÅR]"],
    ["date", "12.03.1987", "[DATO_1]"],
    ["address", "Tromsø", "[BY]"],
    ["address", "Storgata 5", "[ADRESSE_1]"],
    ["alder", "42 år", "[ALDER]"],
  ] as const)("pelk: %s %j gives %s", (type, tekst, kode) => {
    const f = funn(type, tekst);
    expect(tildelKoder([f], "pelk").get(f.entityKey)).toBe(kode);
  });

  it("hoyesteNummer takes the highest stored number per token, never variants", () => {
    expect(Object.fromEntries(hoyesteNummer(["[PERSON_3] [PERSON_12] [E-POST_2]", "[PERSON_40B] [Person 99]"]))).toEqual({ PERSON: 12, "E-POST": 2 });
  });
});

describe("text surgery", () => {
  it("skrivKoder keeps the longer of two findings on one start and drops a nested one", () => {
    const t = "Kari Nordmann bor her";
    const fs = [
      funn("person", "Kari Nordmann", { start: 0, end: 13 }),
      funn("person", "Kari", { start: 0, end: 4 }),
      funn("person", "Nordmann", { start: 5, end: 13 }),
    ];
    const kart: Kodekart = new Map(fs.map((f, i) => [f.entityKey, `[P${i}]`]));
    expect(skrivKoder(t, fs, kart)).toBe("[P0] bor her");
  });

  it("forekomstSpenn splits at tabs and line breaks and keeps them", () => {
    const kart: Kodekart = new Map();
    kart.forekomst = (kode, tekst) => `${kode}:${tekst}`;
    const s = forekomstSpenn(kart, "[K]", " Ola\tNordmann ", 10);
    expect(s.map((x) => [x.start, x.end, x.token])).toEqual([[11, 14, "[K]:Ola"], [15, 23, "[K]:Nordmann"]]);
    expect(settInnKoder("0123456789 Ola\tNordmann ", s)).toBe("0123456789 [K]:Ola\t[K]:Nordmann ");
    expect(s[0].delmerke!("Ola N.")).toBe("[K]:Ola N.");
  });

  it("settInnKoder falls back to one span at a time when spans overlap", () => {
    expect(settInnKoder("abcdef", [{ start: 1, end: 3, token: "X" }, { start: 4, end: 5, token: "Y" }])).toBe("aXdYf");
    // From the end: Y over "cde" gives "abYf", then X over the new offsets 1-4 cuts "bYf".
    expect(settInnKoder("abcdef", [{ start: 1, end: 4, token: "X" }, { start: 2, end: 5, token: "Y" }])).toBe("aX");
  });

  it("byttIBiter leaves the token in the first run and empties the covered ones", () => {
    expect(byttIBiter(["Ka", "ri N", "ordmann"], [{ start: 0, end: 13, token: "[P]" }])).toEqual(["[P]", "", ""]);
    expect(byttIBiter(["Hei Ka", "ri", " og Ola."], [{ start: 4, end: 8, token: "[A]" }, { start: 12, end: 15, token: "[B]" }])).toEqual(["Hei [A]", "", " og [B]."]);
  });

  it("byttIBiter over the runs of a python3-docx file with a name split across runs", () => {
    const mappe = mkdtempSync(join(tmpdir(), "biter-"));
    try {
      const fil = join(mappe, "brev.docx");
      execFileSync("/usr/bin/python3", [
        "-c",
        `import docx, sys\nd = docx.Document()\np = d.add_paragraph("Til ")\nfor t, fet in [("Ka", True), ("ri Nord", False), ("mann", True), (", Oslo", False)]:\n  r = p.add_run(t); r.bold = fet\nd.save(sys.argv[1])`,
        fil,
      ]);
      const xml = execFileSync("unzip", ["-p", fil, "word/document.xml"], { encoding: "utf8" });
      const biter = [...xml.matchAll(/<w:t(?: [^>]*)?>([^<]*)<\/w:t>/g)].map((m) => m[1]);
      expect(biter.join("")).toBe("Til Kari Nordmann, Oslo");
      expect(biter.length).toBeGreaterThanOrEqual(4);
      const tekst = biter.join("");
      const fs = funnI(tekst, [["person", "Kari Nordmann"]]);
      const liste = byggSokeliste(fs);
      const kart: Kodekart = new Map([[fs[0].entityKey, "[Person 1234567]"]]);
      const ny = byttIBiter(biter, finnForekomster(tekst, liste, kart));
      expect(ny.join("")).toBe("Til [Person 1234567], Oslo");
      expect(ny.filter((b) => b.includes("Kari") || b.includes("mann"))).toEqual([]);
      expect(ny[biter.findIndex((b) => b.startsWith("Ka"))]).toBe("[Person 1234567]");
    } finally {
      rmSync(mappe, { recursive: true, force: true });
    }
  });
});


describe("byttForekomster", () => {
  it("codes inside Base64 runs of UTF-8 text, leaves hex and binary runs", () => {
    const fs = [funn("person", "Kari Nordmann")];
    const liste = byggSokeliste(fs);
    const kart: Kodekart = new Map([[fs[0].entityKey, "[P1]"]]);
    const b64 = tilBase64(new TextEncoder().encode("Hei Kari Nordmann, velkommen!"));
    const hex = "0123456789abcdef0123456789abcdef";
    const binær = tilBase64(Uint8Array.of(1, 2, 3, 75, 97, 114, 105, 32, 78, 111, 114, 100, 109, 97, 110, 110, 0, 0));
    const ut = byttForekomster(`Kari Nordmann: ${b64} ${hex} ${binær}`, liste, kart, "f1");
    const [a, b, c, d] = ut.split(" ");
    expect(a).toBe("[P1]:");
    expect(new TextDecoder().decode(Uint8Array.from(atob(b), (x) => x.charCodeAt(0)))).toBe("Hei [P1], velkommen!");
    expect([c, d]).toEqual([hex, binær]);
  });

  it("takes the Base64 runs the look-around pattern takes: whole stretches of digits and \"=\" only", () => {
    const mønster = /(?<![A-Za-z0-9+/=])[A-Za-z0-9+/]{16,}={0,2}(?![A-Za-z0-9+/=])/g;
    const klar = (run: string): string | null => {
      if (run.length % 4 !== 0 || /^[0-9A-Fa-f]+$/.test(run)) return null;
      try {
        const bytes = Uint8Array.from(atob(run), (x) => x.charCodeAt(0));
        if (bytes.some((b) => b <= 0x08 || (b >= 0x0e && b <= 0x1f))) return null;
        return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
      } catch {
        return null;
      }
    };
    const biter = [
      tilBase64(new TextEncoder().encode("Hei Kari Nordmann")), tilBase64(new TextEncoder().encode("Ødegård, 12")), "=", "==", "===", " ", "ø", "-",
      "abcdefghijklmnop", "0123456789abcdef", "+/+/", "\n", "A",
    ];
    let frø = 3;
    const neste = (n: number) => ((frø = (frø * 1103515245 + 12345) & 0x7fffffff) % n);
    for (let t = 0; t < 3000; t++) {
      let s = "";
      for (let j = 1 + neste(6); j > 0; j--) s += biter[neste(biter.length)];
      const ventet = [...s.matchAll(mønster)].map((m) => klar(m[0])).filter((x) => x !== null);
      expect(base64Tekster(s), JSON.stringify(s)).toEqual(ventet);
    }
  });
});

describe("tildelPseudonymkoder", () => {
  const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => i + 1));

  it("gives full codes with a sealed text per written form, that the key opens again", async () => {
    const nokkel = await pseudonymnokler(NOKKEL);
    const t = "Kari Nordmann og KARI NORDMANN, e-post kari@firma.no";
    const fs = funnI(t, [["person", "Kari Nordmann"], ["person", "KARI NORDMANN"], ["email", "kari@firma.no"]]);
    const m = await tildelPseudonymkoder(fs, nokkel);
    const liste = byggSokeliste(fs);
    const ut = await m.kjør(() => byttForekomster(t, liste, m.tokens, "f1"));
    const koder = finnFulleKoder(ut);
    expect(koder).toHaveLength(3);
    expect(koder[0].kode).toBe(koder[1].kode);
    const åpnet = await nokkel.dekrypter(koder.map((k) => ({ type: k.type, kode: k.kode, chiffer: k.chiffer! })));
    expect(åpnet).toEqual(["Kari Nordmann", "KARI NORDMANN", "kari@firma.no"]);
    expect(m.tekster).toBe(3);
    expect(m.utenTekst).toBe(0);
  });

  it("kodeForVerdi inside kjør derives and seals what it lacks; outside it counts", async () => {
    const nokkel = await pseudonymnokler(NOKKEL);
    const fs = [funn("person", "Kari Nordmann")];
    const m = await tildelPseudonymkoder(fs, nokkel);
    const forfatter = await m.kjør(() => m.kodeForVerdi("person", "Ola Olsen"));
    expect(finnFulleKoder(forfatter)[0]?.chiffer).toBeDefined();
    expect(m.kodeForVerdi("person", "Per Persen")).toBe("[PERSON]");
    expect(m.utenTekst).toBe(1);
  });

  it("a clashing code is asked again longer; a clash at 16 stops the run", async () => {
    const lengder: number[] = [];
    const falsk = (kollisjonTil: number): Nokkelobjekt => ({
      id: "AAAA-BBBB",
      koder: async (s) => s.map((q) => {
        lengder.push(q.lengde ?? 10);
        return (q.lengde ?? 10) <= kollisjonTil ? "A".repeat(10) : q.entityKey.slice(-1).toUpperCase().repeat(q.lengde!);
      }),
      krypter: async (s) => s.map(() => "S".repeat(26)),
      dekrypter: async () => [],
      lukk: async () => [],
      åpne: async () => [],
    });
    const fs = [funn("person", "Kari Nordmann", { start: 0 }), funn("person", "Ola Olsen", { start: 20 })];
    const m = await tildelPseudonymkoder(fs, falsk(12));
    expect(new Set(m.tokens.values()).size).toBe(2);
    expect(lengder).toEqual([10, 10, 12, 14]);
    await expect(tildelPseudonymkoder(fs, falsk(16))).rejects.toThrow(FEIL_INGEN_LEDIG_KODE);
  });
});
