import * as fs from "node:fs";
import { describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import { tilfeldig } from "../detect/provetall";
import {
  asciiHode,
  brukEgneMerkinger,
  egneMerkinger,
  importerEgne,
  leggTilEgen,
  renVerdi,
  sammenlignEgne,
  settKilder,
  skrivEgneMerkinger,
  typeFraTekst,
  type Egenmerking,
} from "./egnemerkinger";

const merk = (verdi: string, type: Egenmerking["type"] = "person", kilder?: string[]): Egenmerking =>
  kilder ? { verdi, type, kilder } : { verdi, type };

function treff(tekst: string, merkinger: Egenmerking[], funn: Funn[] = [], kildeId?: string) {
  return brukEgneMerkinger(funn, merkinger, tekst, "f1", "liste", kildeId).map((f) => f.text);
}

describe("marking a text with own markings", () => {
  it.each([
    ["whole words, any case", "Per, per og PER men ikke Peru eller Per2", [merk("Per")], ["Per", "per", "PER"]],
    ["blanks match any white space", "Ola\nNordmann kom", [merk("Ola  Nordmann")], ["Ola\nNordmann"]],
    ["quotes and punctuation around the value go", "til «Hansen»", [merk("«Hansen».")], ["Hansen"]],
    ["the first marking keeps an overlapping place", "Kari Nordmann", [merk("Kari Nordmann"), merk("Nordmann")], ["Kari Nordmann"]],
    ["a marking limited to other sources does nothing", "Kari", [merk("Kari", "person", ["annen"])], []],
    ["a refused place does not hide a whole-word one inside it", "xa-a-a og a-a", [merk("a-a")], ["a-a", "a-a"]],
    ["a letter outside the basic plane before the value is a letter", "𝐀Per 😀Per", [merk("Per")], ["Per"]],
    ["digits and letters of other scripts are word characters", "7Per ПPer éPer", [merk("Per")], []],
    ["the Kelvin sign and the long s fold to k and s", "\u212Aari \u017Fara KARI", [merk("kari"), merk("Sara")], ["\u212Aari", "\u017Fara", "KARI"]],
    ["a value opening outside ASCII", "ØYSTEIN og øystein, Åse og \u212Bse", [merk("Øystein"), merk("åse")], ["ØYSTEIN", "øystein", "Åse", "\u212Bse"]],
    ["letters outside ASCII after the head", "Bjørn BJØRN Bjorn", [merk("bjørn")], ["Bjørn", "BJØRN"]],
    ["a head place the whole value refuses", "Kodenavn12 Kodenavn1", [merk("Kodenavn1")], ["Kodenavn1"]],
  ])("%s", (_navn, tekst, merkinger, ventet) => {
    expect(treff(tekst, merkinger)).toEqual(ventet);
  });

  it("replaces overlapping detected findings and sorts by start", () => {
    const funnet: Funn = {
      id: "f1", fileId: "f1", type: "annet", text: "Nordmann", start: 5, end: 13, confidence: 0.5,
      source: "regel", accepted: true, entityKey: "annet:nordmann",
    };
    const tidlig: Funn = { ...funnet, id: "f2", text: "Hei", start: 0, end: 3 };
    const ut = brukEgneMerkinger([funnet, tidlig], [merk("Kari Nordmann")], "Hei  Kari Nordmann", "f1", "liste", "k");
    expect(ut.map((f) => [f.id, f.source, f.entityKey])).toEqual([
      ["f2", "regel", "annet:nordmann"],
      ["liste-f1-5", "liste", "person:kari nordmann"],
    ]);
  });

  it("keeps a detected finding that reaches past the marking, so no part of it is left in the copy", () => {
    const tekst = "Samtale med Kari Nordmann og Kari.";
    const lang: Funn = {
      id: "r1", fileId: "f1", type: "person", text: "Kari Nordmann", start: 12, end: 25, confidence: 0.9,
      source: "regel", accepted: true, entityKey: "person:kari nordmann",
    };
    const ut = brukEgneMerkinger([lang], [merk("Kari")], tekst, "f1");
    expect(ut.map((f) => [f.text, f.source])).toEqual([
      ["Kari Nordmann", "regel"],
      ["Kari", "liste"],
      ["Kari", "liste"],
    ]);
  });
});

// The search before the value's ASCII head found the places: each marking's own pattern over the whole text.
function somFor(tekst: string, verdier: string[]): Array<[number, number]> {
  const ut: Array<[number, number]> = [];
  for (const verdi of verdier) {
    const ren = renVerdi(verdi);
    if (!ren) continue;
    const re = new RegExp(`${ren.split(" ").map((d) => d.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("\\s+")}(?![\\p{L}\\p{N}])`, "giu");
    for (let m = re.exec(tekst); m; m = re.exec(tekst)) {
      const plass: [number, number] = [m.index, m.index + m[0].length];
      const før = String.fromCodePoint(tekst.codePointAt(m.index > 1 && /[\udc00-\udfff]/.test(tekst[m.index - 1]) && /[\ud800-\udbff]/.test(tekst[m.index - 2]) ? m.index - 2 : m.index - 1) ?? 32);
      if (m.index > 0 && /[\p{L}\p{N}]/u.test(før)) re.lastIndex = m.index + (tekst.codePointAt(m.index)! > 0xffff ? 2 : 1);
      else if (!ut.some(([s, e]) => s < plass[1] && plass[0] < e)) ut.push(plass);
    }
  }
  return ut.sort((a, b) => a[0] - b[0]);
}

describe("the search of own markings by their ASCII head", () => {
  it("finds every character the `iu` flags fold to a printable ASCII one", () => {
    const alle: string[] = [];
    for (let c = 0; c <= 0x10ffff; c++) if (c < 0xd800 || c > 0xdfff) alle.push(String.fromCodePoint(c));
    const tekst = alle.join(" ");
    for (let a = 0x21; a < 0x7f; a++) {
      const c = String.fromCharCode(a);
      const hode = new RegExp(`^(?:${asciiHode(c)!.source})$`, "i");
      for (const m of tekst.matchAll(new RegExp(c.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "giu"))) expect([c, hode.test(m[0])]).toEqual([c, true]);
    }
  });

  it("marks what each marking's own search marked, over random texts", () => {
    const r = tilfeldig(11);
    const biter = ["k", "K", "\u212A", "s", "S", "\u017F", "a", "å", "Å", "\u212B", "ø", "1", " ", "  ", "\n", "-", ".", "𝐀", "Ka", "sa", "ås", "ka s"];
    const velg = (n: number) => Array.from({ length: n }, () => biter[Math.floor(r() * biter.length)]).join("");
    for (let runde = 0; runde < 400; runde++) {
      const tekst = velg(60);
      const verdier = Array.from({ length: 1 + Math.floor(r() * 4) }, () => velg(1 + Math.floor(r() * 3)));
      const funnet = brukEgneMerkinger([], verdier.map((v) => merk(v, "annet")), tekst, "f1").map((f): [number, number] => [f.start, f.end]);
      expect([tekst, verdier, funnet]).toEqual([tekst, verdier, somFor(tekst, verdier)]);
    }
  });

  it("drops the detected findings the markings cover, as a test of every pair did", () => {
    const r = tilfeldig(13);
    const biter = ["Kari", "kari", "Ola", " ", " ", "-", ".", "x"];
    const velg = (n: number) => Array.from({ length: n }, () => biter[Math.floor(r() * biter.length)]).join("");
    const overlapper = (a: Funn, b: Funn) => a.start < b.end && b.start < a.end;
    let borte = 0;
    for (let runde = 0; runde < 400; runde++) {
      const tekst = velg(30);
      const funn = Array.from({ length: Math.floor(r() * 12) }, (_, i): Funn => {
        const start = Math.floor(r() * tekst.length);
        const end = Math.min(tekst.length, start + Math.floor(r() * 10));
        return { id: `r${i}`, fileId: "f1", type: "annet", text: tekst.slice(start, end), start, end, confidence: 0.5, source: "regel", accepted: true, entityKey: `annet:${i}` };
      });
      const ut = brukEgneMerkinger(funn, [merk("Kari"), merk("Ola kari", "annet"), merk("ola")], tekst, "f1");
      const nye = ut.filter((f) => f.source === "liste");
      const dekket = (f: Funn) => nye.reduce((l, n) => l + (overlapper(n, f) ? Math.min(n.end, f.end) - Math.max(n.start, f.start) : 0), 0) >= f.end - f.start;
      const ventet = nye.length ? [...funn.filter((f) => !dekket(f)), ...nye].sort((a, b) => a.start - b.start) : funn;
      borte += funn.length + nye.length - ventet.length;
      expect([tekst, ut.map((f) => f.id)]).toEqual([tekst, ventet.map((f) => f.id)]);
    }
    expect(borte).toBeGreaterThan(100);
  });
});

describe("the list", () => {
  it("cleans values and moves a repeated one to the end with its sources kept", () => {
    const d = new Date("2026-03-02T10:00:00Z");
    let l = leggTilEgen([], "  «Kari   Nordmann» ", "person", "hånd", d);
    l = leggTilEgen(l, "Oslo", "address", undefined, d);
    l = settKilder(l, "kari nordmann", ["k1", "k1", "k2"]);
    l = leggTilEgen(l, "KARI NORDMANN", "annet", "hånd", d);
    expect(l).toEqual([
      { verdi: "Oslo", type: "address", lagt: "2026-03-02" },
      { verdi: "KARI NORDMANN", type: "annet", lagt: "2026-03-02", fra: "hånd", kilder: ["k1", "k2"] },
    ]);
    expect(settKilder(l, "kari nordmann", [])[1].kilder).toBeUndefined();
    expect(leggTilEgen(l, " – ", "person")).toEqual(l);
  });

  it.each([
    ["a new marking made in a folder holds there", [], ["/saker/a"], ["/saker/a"]],
    ["one already everywhere stays everywhere", [{ verdi: "Kari", type: "person" as const, lagt: "2026-01-01" }], ["/saker/a"], undefined],
    ["one already in another folder keeps that folder", [{ verdi: "Kari", type: "person" as const, lagt: "2026-01-01", kilder: ["/saker/b"] }], ["/saker/a"], ["/saker/b"]],
    ["one made without a folder holds everywhere", [], undefined, undefined],
  ])("%s", (_navn, liste, kilder, ventet) => {
    const l = leggTilEgen(liste, "Kari", "person", "dokument", new Date("2026-03-02T10:00:00Z"), kilder);
    expect(l.find((m) => m.verdi === "Kari")?.kilder).toEqual(ventet);
  });

  it("imports by appending new values or by replacing", () => {
    const d = new Date("2026-03-02T10:00:00Z");
    const liste = [merk("Kari"), merk("Oslo", "address")];
    const inn = [merk("kari", "annet"), merk("Per"), merk("PER")];
    expect(sammenlignEgne(liste, inn)).toEqual({ nye: [merk("Per")], finnes: 1, annenType: 1 });
    expect(importerEgne(liste, inn, "legg til", d).map((m) => m.verdi)).toEqual(["Kari", "Oslo", "Per"]);
    expect(importerEgne(liste, [merk("Per", "person", ["k"])], "erstatt", d)).toEqual([
      { verdi: "Per", type: "person", lagt: "2026-03-02", fra: "import" },
    ]);
  });
});

describe("the own-markings file", () => {
  it("round-trips its JSON form with only value and type", () => {
    const d = new Date("2026-03-02T10:00:00.000Z");
    const tekst = skrivEgneMerkinger([{ verdi: "Kari", type: "person", lagt: "2026-01-01", kilder: ["k"] }], d);
    expect(tekst).toBe(
      '{\n  "format": "vuzuv-egne-merkinger",\n  "versjon": 1,\n  "laget": "2026-03-02T10:00:00.000Z",\n' +
        '  "merkinger": [\n    {\n      "verdi": "Kari",\n      "type": "person"\n    }\n  ]\n}\n',
    );
    expect(egneMerkinger("\uFEFF" + tekst)).toEqual([merk("Kari")]);
  });

  it.each([
    ["header skipped, comma, semicolon and tab", "verdi;type\r\nKari Nordmann,person\r\nOslo, Norge,ukjent\n\"Ola\"\tTelefon\n\n", [
      merk("Kari Nordmann"), merk("Oslo, Norge", "annet"), merk("Ola", "phone"),
    ]],
    ["a header after a marking is a value", "Kari\nnavn", [merk("Kari", "annet"), merk("navn", "annet")]],
  ])("reads plain files: %s", (_navn, tekst, ventet) => {
    expect(egneMerkinger(tekst)).toEqual(ventet);
  });

  it("refuses other JSON and passes on the parser's message", () => {
    expect(() => egneMerkinger('{"format": "noe annet", "merkinger": []}')).toThrow(
      "Filen er ikke en liste over egne merkinger fra Vuzuv.",
    );
    expect(() => egneMerkinger("{ ødelagt")).toThrow(SyntaxError);
  });

  it.each([
    ["", "annet"], ["person", "person"], ["Telefon", "phone"], ["yrke", "yrke"], ["sensitiv", "health"],
    ["FØDSELSNUMMER", "fnr"], ["noe", "annet"],
  ])("type from %j is %s", (tekst, ventet) => {
    expect(typeFraTekst(tekst)).toBe(ventet);
  });

  it("cleans values at both ends only", () => {
    expect(renVerdi(" (Oslo,  Norge)! ")).toBe("Oslo, Norge");
  });
});

describe("own-markings files from real writers", () => {

  const les = (navn: string) => fs.readFileSync(new URL(`./testdata/egne/${navn}`, import.meta.url), "utf8");

  it("reads a list LibreOffice Calc saved as CSV, commas and quotes in values kept", () => {
    expect(egneMerkinger(les("calc.csv"))).toEqual([
      merk("Kari Nordmann"),
      merk("Storgata 1, Oslo", "address"),
      merk('Firma "Nord" AS', "virksomhet"),
      merk("Diabetes", "health"),
    ]);
  });

  it("reads a text file with CRLF line ends and round-trips it through the file form", () => {
    const lest = egneMerkinger(les("crlf.txt"));
    expect(lest).toEqual([merk("Ola Nordmann", "annet"), merk("98765432", "phone")]);
    expect(egneMerkinger(skrivEgneMerkinger(lest))).toEqual(lest);
  });
});
