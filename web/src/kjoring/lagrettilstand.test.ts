import { describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import { nyttRegister } from "../retningslinjer/register";
import {
  flettHistorikk, flettTilstand, gjenopprettTilstand, lagreTilstand, omdopteFiler,
  type LagretTilstand, type Registerlager, type Tilstandsfil,
} from "./lagrettilstand";

const hånd = (id: string, fileId: string, text: string, start: number): Funn => ({
  id, fileId, type: "person", text, start, end: start + text.length, confidence: 1, source: "hånd", accepted: true, entityKey: `person:${text}`,
});

const filer: Tilstandsfil[] = [
  { id: "doc-0", relative: "a.txt", ext: "txt", text: "Kari Nordmann ringte." },
  { id: "doc-1", relative: "sub/b.txt", ext: "txt", text: "Ola Hansen skrev." },
];
const avtrykk = { "a.txt": "aa", "sub/b.txt": "bb" };

function register(): Registerlager {
  return {
    ...nyttRegister([hånd("hånd-1", "doc-0", "Kari Nordmann", 0), hånd("hånd-2", "doc-1", "Ola Hansen", 0)]),
    fjernet: ["person:x"],
    nye: { "person:y": "senere" },
    steder: { "doc-0:0:13": { st: "bytt" }, "doc-1:0:10": { st: "behold" }, "doc-9:1:2": { st: "bytt" } },
    av: ["date"],
    neste: 4,
    slør: [{ id: "slør-3", fil: "doc-1", side: 1, x: 0, y: 0, b: 0.5, h: 0.5 }],
    ansiktUt: ["doc-0:1:0", "doc-9:1:0"],
  };
}
const status = { sett: ["doc-0:main", "doc-1:main", "doc-9:main"], åpnet: ["doc-0", "doc-1"], doc: "doc-1" };

describe("saved review state", () => {
  it("keys everything by relative path, in the saved key order, dropping unknown files", () => {
    const t = lagreTilstand(register(), filer, avtrykk, status, { skann: true, grupper: ["navn"], ansikter: false });
    expect(Object.keys(t)).toEqual(["versjon", "valg", "filer", "sett", "åpnet", "doc", "fjernet", "nye", "av", "neste", "steder", "hånd", "slør", "ansiktUt"]);
    expect(t.filer).toEqual(avtrykk);
    expect(t.sett).toEqual([["a.txt", "main"], ["sub/b.txt", "main"]]);
    expect(t.åpnet).toEqual(["a.txt", "sub/b.txt"]);
    expect(t.doc).toBe("sub/b.txt");
    expect(t.steder).toEqual([["a.txt", 0, 13, "bytt"], ["sub/b.txt", 0, 10, "behold"]]);
    expect(t.hånd.map((h) => [h.id, h.fil, "fileId" in h])).toEqual([["hånd-1", "a.txt", false], ["hånd-2", "sub/b.txt", false]]);
    expect(t.slør).toEqual([{ id: "slør-3", fil: "sub/b.txt", side: 1, x: 0, y: 0, b: 0.5, h: 0.5 }]);
    expect(t.ansiktUt).toEqual([["a.txt", "1:0"]]);
    expect([t.fjernet, t.nye, t.av, t.neste]).toEqual([["person:x"], { "person:y": "senere" }, ["date"], 4]);
  });

  it("restores by path into a new scan whose file ids differ", () => {
    const lagret = lagreTilstand(register(), filer, avtrykk, status, null);
    const nyeFiler = [{ ...filer[1], id: "doc-0" }, { ...filer[0], id: "doc-1" }];
    const r = gjenopprettTilstand(JSON.parse(JSON.stringify(lagret)), nyeFiler, avtrykk, nyttRegister([], ["phone"]));
    expect(r.lager.steder).toEqual({ "doc-1:0:13": { st: "bytt" }, "doc-0:0:10": { st: "behold" } });
    expect(r.lager.funn.map((f) => [f.id, f.fileId])).toEqual([["hånd-1", "doc-1"], ["hånd-2", "doc-0"]]);
    expect(r.lager.slør).toEqual([{ id: "slør-3", fil: "doc-0", side: 1, x: 0, y: 0, b: 0.5, h: 0.5 }]);
    expect(r.lager.ansiktUt).toEqual(["doc-1:1:0"]);
    expect(r.lager.av).toEqual(["phone"]);
    expect(r.status).toEqual({ sett: ["doc-1:main", "doc-0:main"], åpnet: ["doc-1", "doc-0"], doc: "doc-0" });
    expect(r.nytt).toEqual({});
  });

  it("a file changed on disk loses its decisions, the others keep theirs; new files are marked", () => {
    const lagret = lagreTilstand(register(), filer, avtrykk, status, null);
    const nå = [
      filer[0],
      { id: "doc-1", relative: "sub/b.txt", ext: "txt", text: "Nå skrev Ola Hansen igjen." },
      { id: "doc-2", relative: "c.txt", ext: "txt", text: "" },
    ];
    const r = gjenopprettTilstand(lagret, nå, { "a.txt": "aa", "sub/b.txt": "b2", "c.txt": "cc" }, nyttRegister());
    expect(r.nytt).toEqual({ "doc-1": "endret", "doc-2": "ny" });
    expect(r.lager.steder).toEqual({ "doc-0:0:13": { st: "bytt" } });
    expect(r.lager.slør).toEqual([]);
    expect(r.status.åpnet).toEqual(["doc-0"]);
    expect(r.status.doc).toBe("doc-1");
    // The hand mark of the changed file moves to where its words are now.
    expect(r.lager.funn.map((f) => [f.fileId, f.start, f.end])).toEqual([["doc-0", 0, 13], ["doc-1", 9, 19]]);
    const borte = gjenopprettTilstand(lagret, [filer[0], { ...nå[1], text: "Ingen navn her." }], { "a.txt": "aa", "sub/b.txt": "b2" }, nyttRegister());
    expect(borte.lager.funn.map((f) => f.fileId)).toEqual(["doc-0"]);
  });

  it("an empty saved file map marks no file new or changed", () => {
    expect(gjenopprettTilstand({ versjon: 1, filer: {} }, filer, avtrykk, nyttRegister()).nytt).toEqual({});
    expect(gjenopprettTilstand(null, filer, avtrykk, nyttRegister()).lager.funn).toEqual([]);
  });

  it("merges with the present register: present wins, taken ids are renumbered from the larger counter", () => {
    const lagret = lagreTilstand(register(), filer, avtrykk, status, null);
    const nå: Registerlager = {
      ...nyttRegister([hånd("hånd-1", "doc-1", "Hansen", 4)]),
      steder: { "doc-0:0:13": { st: "behold" } },
      nye: { "person:y": "gjennom" },
      fjernet: ["person:z"],
      neste: 7,
      slør: [{ id: "slør-3", fil: "doc-0" }],
      ansiktUt: ["doc-0:1:0"],
    };
    const r = gjenopprettTilstand(lagret, filer, avtrykk, nå);
    expect(r.lager.funn.map((f) => f.id)).toEqual(["hånd-1", "hånd-7", "hånd-2"]);
    expect(r.lager.neste).toBe(8);
    expect(r.lager.steder["doc-0:0:13"]).toEqual({ st: "behold" });
    expect(r.lager.nye).toEqual({ "person:y": "gjennom" });
    expect(r.lager.fjernet).toEqual(["person:z", "person:x"]);
    expect(r.lager.slør).toEqual([{ id: "slør-3", fil: "doc-0" }]);
    expect(r.lager.ansiktUt).toEqual(["doc-0:1:0"]);
  });

  it("a hand mark the review already holds at the same place is not added twice", () => {
    const lagret = lagreTilstand(register(), filer, avtrykk, status, null);
    const r = gjenopprettTilstand(lagret, filer, avtrykk, nyttRegister([hånd("hånd-1", "doc-0", "Kari Nordmann", 0)]));
    expect(r.lager.funn.map((f) => `${f.id}@${f.fileId}`)).toEqual(["hånd-1@doc-0", "hånd-2@doc-1"]);
  });

  it.each([
    ["a renamed file", { "gammel.txt": "h1" }, [["ny.txt", "h1"]], { "gammel.txt": "ny.txt" }],
    ["two vanished twins", { "a.txt": "h1", "b.txt": "h1" }, [["c.txt", "h1"]], {}],
    ["two new twins", { "a.txt": "h1" }, [["c.txt", "h1"], ["d.txt", "h1"]], {}],
    ["another extension", { "a.txt": "h1" }, [["a.md", "h1"]], {}],
    ["a path still present", { "a.txt": "h1" }, [["a.txt", "h2"], ["b.txt", "h1"]], {}],
  ])("renames: %s", (_navn, lagret, nå, svar) => {
    const f = nå.map(([relative], i) => ({ id: `doc-${i}`, relative, ext: relative.split(".").pop()! }));
    expect(omdopteFiler(lagret, f, Object.fromEntries(nå))).toEqual(svar);
  });

  it("a file under a new name keeps its places, hand marks and blur shapes", () => {
    const lagret = lagreTilstand(register(), filer, avtrykk, status, null);
    const nå = [filer[0], { id: "doc-1", relative: "flyttet/b.txt", ext: "TXT", text: filer[1].text }];
    const r = gjenopprettTilstand(lagret, nå, { "a.txt": "aa", "flyttet/b.txt": "bb" }, nyttRegister());
    expect(r.nytt).toEqual({});
    expect(r.lager.steder["doc-1:0:10"]).toEqual({ st: "behold" });
    expect(r.lager.funn.find((f) => f.id === "hånd-2")?.fileId).toBe("doc-1");
    expect(r.lager.slør).toHaveLength(1);
    expect(r.status.doc).toBe("doc-1");
  });
});

describe("interim state over the saved state", () => {
  const lagret = (): LagretTilstand => ({
    versjon: 1, valg: { skann: true }, filer: { "a.txt": "aa", "b.txt": "bb" },
    sett: [["a.txt", "main"], ["b.txt", "main"]], åpnet: ["a.txt", "b.txt"], doc: "b.txt",
    fjernet: ["k1"], nye: { k1: "senere", k2: "senere" }, av: ["date"], neste: 5,
    steder: [["a.txt", 0, 4, "bytt"], ["b.txt", 0, 4, "bytt"]],
    hånd: [
      { ...hånd("hånd-1", "", "Kari", 0), fil: "a.txt" },
      { ...hånd("hånd-2", "", "Ola", 10), fil: "b.txt" },
    ].map(({ fileId: _, ...h }) => h),
    slør: [{ id: "slør-3", fil: "a.txt" }, { id: "slør-4", fil: "b.txt" }],
    ansiktUt: [["a.txt", "1:0"], ["b.txt", "1:0"]],
  });
  const utkast = (): LagretTilstand => ({
    versjon: 1, valg: { skann: false }, filer: { "b.txt": "b2", "c.txt": "cc" },
    sett: [["c.txt", "main"]], åpnet: ["c.txt"], doc: null,
    fjernet: ["k3"], nye: { k2: "gjennom" }, av: [], neste: 3,
    steder: [["a.txt", 0, 4, "behold"], ["c.txt", 1, 2, "sjekk"]],
    hånd: [{ ...hånd("hånd-1", "", "Per", 20), fil: "c.txt" }].map(({ fileId: _, ...h }) => h),
    slør: [{ id: "slør-3", fil: "c.txt" }],
    ansiktUt: [["c.txt", "2:1"]],
  });

  it("keeps the saved decisions of unchanged files only, the interim state first", () => {
    const f = flettTilstand(lagret(), utkast());
    expect(Object.keys(f)).toEqual(Object.keys(lagret()));
    expect(f.filer).toEqual({ "a.txt": "aa", "b.txt": "b2", "c.txt": "cc" });
    expect(f.sett).toEqual([["c.txt", "main"], ["a.txt", "main"]]);
    expect(f.åpnet).toEqual(["c.txt", "a.txt"]);
    expect(f.doc).toBe("b.txt");
    expect(f.fjernet).toEqual(["k1", "k3"]);
    expect(f.nye).toEqual({ k1: "senere", k2: "gjennom" });
    expect(f.steder).toEqual([["a.txt", 0, 4, "behold"], ["c.txt", 1, 2, "sjekk"]]);
    expect(f.slør).toEqual([{ id: "slør-3", fil: "c.txt" }]);
    expect(f.ansiktUt).toEqual([["c.txt", "2:1"], ["a.txt", "1:0"]]);
    expect([f.valg, f.av]).toEqual([{ skann: false }, []]);
  });

  it("gives a saved hand mark whose id the interim state uses a new id from the larger counter", () => {
    const f = flettTilstand(lagret(), utkast());
    expect(f.hånd.map((h) => [h.id, h.fil, h.start])).toEqual([["hånd-1", "c.txt", 20], ["hånd-5", "a.txt", 0]]);
    expect(f.neste).toBe(6);
  });

  it("a saved mark at a place the interim state also marks is kept once", () => {
    const u = utkast();
    u.filer = { ...u.filer, "a.txt": "aa" };
    u.hånd = [{ ...u.hånd[0], id: "hånd-9", fil: "a.txt", start: 0, end: 4 }];
    expect(flettTilstand(lagret(), u).hånd.map((h) => h.id)).toEqual(["hånd-9"]);
  });

  it("histories: saved entries, then the interim ones, the last 500 kept", () => {
    const e = (n: number) => ({ id: `e${n}` });
    const h = flettHistorikk(
      { versjon: 1, filer: { "a.txt": "aa", "b.txt": "bb" }, endringer: Array.from({ length: 450 }, (_, i) => e(i)) },
      { versjon: 1, filer: { "b.txt": "b2" }, endringer: Array.from({ length: 100 }, (_, i) => e(1000 + i)) },
    );
    expect(h.filer).toEqual({ "a.txt": "aa", "b.txt": "b2" });
    expect(h.endringer).toHaveLength(500);
    expect(h.endringer[0]).toEqual(e(50));
    expect(h.endringer.at(-1)).toEqual(e(1099));
    expect(flettHistorikk(null, { endringer: [e(1)] }).endringer).toEqual([e(1)]);
  });
});
