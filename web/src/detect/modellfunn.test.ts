import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { hentTekst } from "../documents/tekstuttrekk";
import { kontorfil } from "../documents/testhjelp";
import { flettNyeTreff } from "../retningslinjer/rettinger";
import { finnFunn, type Blokk } from "./finnfunn";
import { entityKeyFor, type Funn, type Funntypeid } from "./funn";
import { delForModell, flettModellfunn, godtaModellverdi, jsonObjekter, lesModellsvar, slaSammenSporet, type Modellvalg, type Sporetfil } from "./modellfunn";

const funn = (type: Funntypeid, text: string, start: number, ekstra: Partial<Funn> = {}): Funn => ({
  id: `${type}-${start}`, fileId: "a", type, text, start, end: start + text.length, confidence: 0.9, source: "regel",
  accepted: true, entityKey: entityKeyFor(type, text), ...ekstra,
});

describe("delForModell", () => {
  const linje = (n: number, c = "x") => c.repeat(n);
  it.each<[string, string, number[]]>([
    ["three lines of 1,000 give three chunks", [linje(1000), linje(1000), linje(1000)].join("\n"), [1000, 1000, 1000]],
    ["two lines of 800 give one", [linje(800), linje(800)].join("\n"), [1601]],
    ["an over-long block stands alone", [linje(100), linje(2500), linje(100)].join("\n"), [100, 2500, 100]],
    ["blank blocks are skipped", ["abc", "   ", "", "def"].join("\n"), [7]],
  ])("%s", (_navn, tekst, lengder) => {
    expect(delForModell(tekst).map((c) => c.length)).toEqual(lengder);
  });

  it("reads only the given blocks", () => {
    expect(delForModell("Kari\nskjult\nOla", [{ start: 0, end: 4 }, { start: 12, end: 15 }])).toEqual(["Kari\nOla"]);
  });
});

describe("jsonObjekter", () => {
  it.each<[string, string, unknown[]]>([
    ["prose around an array", 'Her er funnene:\n[{"type":"person","text":"Kari"}, {"type":"phone","text":"912 34 567"}]\nHåper det hjelper.',
      [{ type: "person", text: "Kari" }, { type: "phone", text: "912 34 567" }]],
    ["an object with a syntax error is skipped", '[{"type":"person","text":"Kari",}, {"type":"email","text":"a@b.no"}]', [{ type: "email", text: "a@b.no" }]],
    ["braces and escaped quotes inside strings", '[{"type":"annet","text":"a } b { \\"c\\" }"}]', [{ type: "annet", text: 'a } b { "c" }' }]],
    ["no \"[\": read from the start", 'svar {"type":"date","text":"1. mai"} slutt', [{ type: "date", text: "1. mai" }]],
    ["nested objects are one object; arrays and numbers are not objects", '[{"a":{"b":1}}, 3, "x"]', [{ a: { b: 1 } }]],
  ])("%s", (_navn, svar, ventet) => {
    expect(jsonObjekter(svar)).toEqual(ventet);
  });
});

describe("godtaModellverdi", () => {
  const pelk: Modellvalg = { pelk: true };
  it.each<[Funntypeid, string, Modellvalg, boolean]>([
    ["address", "Oslo", pelk, false],
    ["address", "Oslo", { pelk: true, verden: "lite" }, true],
    ["address", "Storgata 5", pelk, true],
    ["address", "Storgata 5", {}, true],
    ["address", "Oslo", {}, false],
    ["address", "12.03.2024 Storgata", {}, false],
    ["address", "møte 5 mars", {}, false],
    ["person", "Kari", {}, true],
    ["person", "Leder", {}, false],
    ["person", "Kari Nordmann", {}, true],
    ["person", "Kari: Nordmann", {}, false],
    ["person", "Microsoft Word", {}, false],
    ["person", "kari nordmann", {}, false],
    ["phone", "912 34 567", {}, true],
    ["phone", "123", {}, false],
    ["date", "i går", {}, false],
    ["secret", "hunter2!x", {}, true],
    ["secret", "kort", {}, false],
    ["secret", "et langt ord", {}, false],
    ["health", "aktiv", {}, false],
    ["health", "diabetes type 2", {}, true],
    ["health", "sykefravær 20 %", {}, false],
    ["yrke", "sykepleier", {}, true],
    ["yrke", "lege/forsker", {}, false],
    ["relasjon", "mor", {}, false],
    ["relasjon", "moren til", {}, true],
    ["alder", "43 år", {}, true],
    ["alder", "førti", {}, false],
    ["annet", "ab", {}, false],
  ])("%s %j %j → %s", (type, tekst, valg, ventet) => {
    expect(godtaModellverdi(type, tekst, valg)).toBe(ventet);
  });
});

describe("lesModellsvar", () => {
  const svar = (...o: { type: string; text: string }[]) => JSON.stringify(o);
  const vis = (f: Funn[]) => f.map((x) => `${x.type}:${x.text}@${x.start}${x.bakMerkelapp ? "!" : ""}`);

  it("marks every occurrence of an accepted value with the model's confidence and source", () => {
    const tekst = "Kari ringte. Kari kom. Så gikk Kari.";
    const ut = lesModellsvar(tekst, "f1", svar({ type: "person", text: " Kari " }), undefined);
    expect(vis(ut)).toEqual(["person:Kari@0", "person:Kari@13", "person:Kari@31"]);
    expect(ut.every((f) => f.confidence === 0.74 && f.source === "modell" && f.accepted && f.fileId === "f1")).toBe(true);
    expect(new Set(ut.map((f) => f.entityKey))).toEqual(new Set([entityKeyFor("person", "Kari")]));
  });

  it("keeps only occurrences inside the given blocks", () => {
    const tekst = "Kari\n[skjult] Kari\nKari";
    expect(vis(lesModellsvar(tekst, "f", svar({ type: "person", text: "Kari" }), [{ start: 0, end: 4 }, { start: 19, end: 23 }]))).toEqual([
      "person:Kari@0", "person:Kari@19",
    ]);
  });

  it("cuts a password label; a short secret stands only where the context says secret", () => {
    const tekst = "Passord: sommerfugl\nVi så en sommerfugl i hagen.";
    expect(vis(lesModellsvar(tekst, "f", svar({ type: "secret", text: "Passord: sommerfugl" }), undefined))).toEqual(["secret:sommerfugl@9!"]);
    // A value that is no single word is not short and stands wherever it occurs.
    const t2 = "api-key=abc123XYZ987 og igjen abc123XYZ987";
    expect(vis(lesModellsvar(t2, "f", svar({ type: "secret", text: "api-key=abc123XYZ987" }), undefined))).toEqual([
      "secret:abc123XYZ987@8", "secret:abc123XYZ987@30",
    ]);
  });

  it("reads the extended types only on the extended track, and no unknown type", () => {
    const tekst = "Hun er sykepleier og 43 år.";
    const s = svar({ type: "yrke", text: "sykepleier" }, { type: "alder", text: "43 år" }, { type: "hobby", text: "strikking" });
    expect(vis(lesModellsvar(tekst, "f", s, undefined))).toEqual([]);
    expect(vis(lesModellsvar(tekst, "f", s, undefined, { pelk: true }))).toEqual(["yrke:sykepleier@7", "alder:43 år@21"]);
  });

  it("gives no findings for an answer without objects", () => {
    expect(lesModellsvar("Kari", "f", "Jeg fant ingenting.", undefined)).toEqual([]);
  });
});

describe("flettModellfunn", () => {
  const tekst = (f: Funn[]) => f.map((x) => `${x.type}:${x.text}@${x.start}`);

  it("drops a model finding inside a rule date; a runner finding there passes and takes its place by rank", () => {
    const regel = [funn("date", "12. mars 2024", 10)];
    expect(tekst(flettModellfunn(regel, [funn("annet", "mars", 14, { source: "modell" })]))).toEqual(["date:12. mars 2024@10"]);
    expect(tekst(flettModellfunn(regel, [funn("annet", "mars", 14, { source: "quor" })]))).toEqual(["annet:mars@14"]);
  });

  it("resolves a person against a rule phone by rank and keeps over-lying findings once", () => {
    const regel = [funn("phone", "91234567", 5), funn("merknad", "Kari 91234567 var syk", 0, { overTreff: true })];
    const modell = [
      funn("person", "Kari 9123", 0, { source: "modell" }),
      funn("person", "Ola", 30, { source: "modell" }),
      funn("merknad", "Kari 91234567 var syk", 0, { overTreff: true, source: "modell" }),
    ];
    const ut = flettModellfunn(regel, modell);
    expect(tekst(ut)).toEqual(["merknad:Kari 91234567 var syk@0", "phone:91234567@5", "person:Ola@30"]);
    expect(ut.filter((f) => f.overTreff)).toHaveLength(1);
  });

  it("carries a fixed key and gathers written forms under the key", () => {
    const regel = [funn("health", "Paracet", 0, { skrivemåter: ["Paracet", "paracetamol"] })];
    const modell = [
      funn("merknad", "første del", 20, { source: "modell", fastNøkkel: true, entityKey: "merknad:hele" }),
      funn("health", "Paracet", 40, { source: "modell", skrivemåter: ["Pamol"] }),
    ];
    const ut = flettModellfunn(regel, modell);
    const del = ut.find((f) => f.type === "merknad")!;
    expect([del.entityKey, del.fastNøkkel]).toEqual(["merknad:hele", true]);
    for (const f of ut.filter((x) => x.type === "health")) expect(new Set(f.skrivemåter)).toEqual(new Set(["Paracet", "paracetamol", "Pamol"]));
    expect(new Set(ut.map((f) => f.id)).size).toBe(3);
  });

  it("refuses findings of two files, and flettNyeTreff keeps each file's findings under its own file", () => {
    const a = funn("person", "Kari", 0);
    const b = { ...funn("person", "Ola", 0), fileId: "b", id: "b1" };
    expect(() => flettModellfunn([a], [b])).toThrow();
    const r = flettNyeTreff([a, b], [{ id: "a" }, { id: "b" }], [
      { fileId: "a", treff: [funn("email", "kari@x.no", 10, { source: "modell" })] },
      { fileId: "b", treff: [{ ...funn("phone", "91234567", 10, { source: "modell" }), fileId: "b" }] },
    ]);
    expect(r.funn.map((f) => `${f.fileId}:${f.text}`).sort()).toEqual(["a:Kari", "a:kari@x.no", "b:91234567", "b:Ola"]);
  });
});

describe("slaSammenSporet", () => {
  it("gives one finding for a value in the visible and the deleted reading of a LibreOffice document", async () => {
    const u = await hentTekst({ ext: "docx" }, kontorfil("libreoffice-endringer.docx"));
    const alle = finnFunn(u.text, "d", u.blocks as Blokk[], u.rader);
    const adresser = (f: Funn[]) => f.filter((x) => x.type === "address" && x.text.startsWith("Storgata"));
    expect(adresser(alle).length).toBeGreaterThanOrEqual(2);
    const ut = slaSammenSporet(alle, [{ id: "d", sporet: u.sporet as Sporetfil["sporet"] }]);
    const synlig = u.sporet![0].synlig[0];
    expect(adresser(ut).filter((f) => f.start >= synlig.start && f.end <= synlig.end)).toHaveLength(1);
    expect(adresser(ut).filter((f) => u.sporet![0].andre.some((b) => f.start >= b.start && f.end <= b.end))).toHaveLength(0);
    // Both names stay: each is first seen in its own reading.
    for (const navn of ["Ola Nordmann", "Kari Hansen"]) expect(ut.some((f) => f.type === "person" && f.text === navn)).toBe(true);
  });

  it("gives one finding for a name in the visible and the deleted reading of a LibreOffice document", async () => {
    const bytes = new Uint8Array(readFileSync(new URL("../revisjon/setninger/testdata/sporet.docx", import.meta.url)));
    const u = await hentTekst({ ext: "docx" }, bytes);
    expect(u.sporet).toHaveLength(1);
    const alle = finnFunn(u.text, "d", u.blocks as Blokk[], u.rader);
    const navn = (f: Funn[]) => f.filter((x) => x.type === "person" && x.text === "Ingrid Hansen");
    expect(navn(alle)).toHaveLength(2);
    const ut = slaSammenSporet(alle, [{ id: "d", sporet: u.sporet as Sporetfil["sporet"] }]);
    expect(navn(ut).map((f) => u.text.slice(f.start, f.end))).toEqual(["Ingrid Hansen"]);
    const synlig = u.sporet![0].synlig[0];
    expect(navn(ut)[0].start).toBeGreaterThanOrEqual(synlig.start);
    expect(navn(ut)[0].end).toBeLessThanOrEqual(synlig.end);
  });

  it("merges the dropped copy's flags and cells into the keeper", () => {
    const sporet = [{ synlig: [{ start: 0, end: 20 }], andre: [{ start: 21, end: 41 }] }];
    const holder = funn("person", "Kari  Hansen", 2, { alene: true, medPerson: true, celle: ["Navn", "A"], andreCeller: [["Navn", "C"]] });
    const kopi = funn("person", "kari hansen", 23, { medPerson: true, iRad: true, celle: ["Navn", "B"], andreCeller: [["Navn", "A"]] });
    const annenFil = { ...funn("person", "Kari Hansen", 23), fileId: "b" };
    const ut = slaSammenSporet([holder, kopi, annenFil], [{ id: "a", sporet }]);
    expect(ut).toHaveLength(2);
    const v = ut.find((f) => f.fileId === "a")!;
    expect([v.alene, v.medPerson, v.iRad, v.andreCeller]).toEqual([undefined, true, true, [["Navn", "C"], ["Navn", "B"]]]);
  });

  it("leaves a key first seen in another reading with that finding", () => {
    const sporet = [{ synlig: [{ start: 0, end: 20 }], andre: [{ start: 21, end: 41 }] }];
    const ut = slaSammenSporet([funn("person", "Ola", 25), funn("person", "Ola", 30)], [{ id: "a", sporet }]);
    expect(ut).toHaveLength(2);
  });
});
