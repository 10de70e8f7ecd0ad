// @isolert: replaces the drawing surface and empties the warm start
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { brukFlater } from "../documents/flate";
import type { Dokumentoppforing } from "../documents/tekstuttrekk";
import {
  _lesebufferBytes,
  _nullstillVarm,
  _settLesebuffergrense,
  erVarm,
  lesFilBuffret,
  skannForAppen,
  tomLesebuffer,
  type Appkroker,
} from "./appskann";
import { _nullstillSkjulesAlltid } from "./skjulesalltid";

// A host with files, a sentence model and an image reader; each command may answer late.
type Kall = { k: string; a: Record<string, unknown> };
let kall: Kall[];
let filer: Map<string, string>;
let forsinkelse: Record<string, number>;
let modell: boolean;

const b64 = (t: string) => btoa(String.fromCharCode(...new TextEncoder().encode(t)));
const vent = (ms: number) => new Promise((ferdig) => setTimeout(ferdig, ms));

beforeEach(() => {
  kall = [];
  filer = new Map();
  forsinkelse = {};
  modell = true;
  _nullstillVarm();
  _nullstillSkjulesAlltid();
  tomLesebuffer();
  _settLesebuffergrense(null);
  const svar: Record<string, (a: Record<string, unknown>) => unknown> = {
    read_file_b64: (a) => {
      const t = filer.get(a.path as string);
      if (t === undefined) throw "No such file or directory";
      return b64(t);
    },
    setning_status: () => modell,
    setning_poeng: () => [],
    analyser_bilde: () => ({ linjer: [] }),
    list_ukjente: () => [],
    ror_mappe: () => "/ror",
    ror_nokkel: () => btoa("n".repeat(32)),
  };
  (globalThis as Record<string, unknown>).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m);
          kall.push({ k, a });
          if (forsinkelse[k]) await vent(forsinkelse[k]);
          try {
            return JSON.stringify({ ok: true, v: svar[k] ? svar[k](a) ?? null : null });
          } catch (e) {
            return JSON.stringify({ ok: false, v: String(e) });
          }
        },
      },
    },
  };
  // A drawing surface whose picture encodes to a fixed PNG signature.
  brukFlater((bredde, høyde) => ({
    bredde,
    høyde,
    ctx: { fillRect() {}, fillText() {} } as unknown as CanvasRenderingContext2D,
    kod: async () => new Uint8Array([0x89, 0x50, 0x4e, 0x47]),
  }));
});
afterEach(() => {
  delete (globalThis as Record<string, unknown>).webkit;
});

function kilde(...navn: string[]) {
  const oppføringer: Dokumentoppforing[] = navn.map((n) => {
    const path = `/kilde/${n}`;
    if (!filer.has(path)) filer.set(path, `Hei Kari Nordmann, ring 912 34 567. (${n})`);
    return { path, name: n, ext: n.split(".").pop()!, size: 10, relative: n } as Dokumentoppforing;
  });
  return { sti: "/kilde", som: "mappe" as const, filer: oppføringer };
}

function opptak() {
  const hendelser: string[] = [];
  const funnPerFil: number[] = [];
  const kroker: Appkroker = {
    filStart: (id) => hendelser.push(`start ${id}`),
    filForhånd: (f) => hendelser.push(`forhånd ${f.id}`),
    gjørKlar: (b) => hendelser.push(`klar ${b}`),
    filFerdig: (f, funn) => {
      hendelser.push(`ferdig ${f.id}`);
      funnPerFil.push(funn.length);
    },
  };
  return { hendelser, funnPerFil, kroker };
}

const antall = (k: string) => kall.filter((c) => c.k === k).length;
// The warm-up runs beside the scan; give it time to answer.
const ettervarme = () => vent(50);

describe("skannForAppen", () => {
  it("opened for reading only: no warm-up, no preview, no findings", async () => {
    const o = opptak();
    await skannForAppen(kilde("a.txt", "b.md"), false, o.kroker);
    await ettervarme();
    expect(o.hendelser).toEqual(["start doc-0", "ferdig doc-0", "start doc-1", "ferdig doc-1"]);
    expect(o.funnPerFil).toEqual([0, 0]);
    expect(antall("setning_poeng") + antall("analyser_bilde")).toBe(0);
    expect(erVarm()).toBe(false);
  });

  it.each([
    ["only text files: the sentence model, no test image", ["a.txt", "b.md"], true, 1, 0],
    ["a Word file: the test image too", ["a.txt", "b.docx"], true, 1, 1],
    ["a PDF without a sentence model: the image only", ["a.PDF"], false, 0, 1],
  ])("warms up %s", async (_navn, navn, medModell, poeng, bilder) => {
    modell = medModell;
    filer.set("/kilde/b.docx", "ikke en ekte docx");
    filer.set("/kilde/a.PDF", "ikke en ekte pdf");
    const o = opptak();
    await skannForAppen(kilde(...navn), true, o.kroker);
    await ettervarme();
    // The warm-up asks with no sentences; the scan's own sentence reading asks with some.
    const oppvarming = kall.filter((c) => c.k === "setning_poeng" && (c.a.setninger as unknown[]).length === 0).length;
    expect([oppvarming, antall("analyser_bilde")]).toEqual([poeng, bilder]);
    if (bilder) expect(kall.find((c) => c.k === "analyser_bilde")!.a.data).toBe(btoa("\x89PNG"));
    expect(erVarm()).toBe(true);
  });

  it("previews the first file ahead, reads each file once, and passes findings on", async () => {
    const o = opptak();
    await skannForAppen(kilde("a.txt", "b.txt"), true, o.kroker);
    await ettervarme();
    expect(o.hendelser[0]).toBe("start doc-0");
    expect(o.hendelser).toContain("forhånd doc-0");
    expect(o.funnPerFil.every((n) => n > 0)).toBe(true);
    expect(kall.filter((c) => c.k === "read_file_b64" && String(c.a.path).startsWith("/kilde/")).length).toBe(2);
  });

  it("reads the next files while the first one is detected, each still once", async () => {
    const o = opptak();
    const lest = () => kall.filter((c) => c.k === "read_file_b64" && String(c.a.path).startsWith("/kilde/")).map((c) => c.a.path);
    let vedFørste: unknown[] = [];
    await skannForAppen(kilde("a.txt", "b.txt", "c.txt"), true, {
      ...o.kroker,
      filFerdig: (f, funn, medier, fraBuffer) => {
        if (f.id === "doc-0") vedFørste = lest();
        o.kroker.filFerdig!(f, funn, medier, fraBuffer);
      },
    });
    expect(vedFørste).toContain("/kilde/b.txt");
    expect(lest().sort()).toEqual(["/kilde/a.txt", "/kilde/b.txt", "/kilde/c.txt"]);
    expect(o.hendelser.filter((h) => h.startsWith("ferdig"))).toEqual(["ferdig doc-0", "ferdig doc-1", "ferdig doc-2"]);
  });

  it("marks nothing to warm as ready at once, without the getting-ready state", async () => {
    modell = false;
    const o = opptak();
    await skannForAppen(kilde("a.txt"), true, o.kroker);
    await ettervarme();
    expect(o.hendelser.filter((h) => h.startsWith("klar"))).toEqual(["klar false"]);
    expect(erVarm()).toBe(true);
  });

  it("shows getting ready on the first source, and on a later one only when its warm-up takes over 250 ms", async () => {
    const første = opptak();
    await skannForAppen(kilde("a.txt"), true, første.kroker);
    await ettervarme();
    expect(første.hendelser.filter((h) => h.startsWith("klar"))).toEqual(["klar true", "klar false"]);

    tomLesebuffer();
    const rask = opptak();
    await skannForAppen(kilde("b.txt"), true, rask.kroker);
    await ettervarme();
    expect(rask.hendelser.filter((h) => h.startsWith("klar"))).toEqual(["klar false"]);

    tomLesebuffer();
    forsinkelse.setning_poeng = 400;
    const treg = opptak();
    await skannForAppen(kilde("c.txt"), true, treg.kroker);
    await vent(500);
    expect(treg.hendelser.filter((h) => h.startsWith("klar"))).toEqual(["klar true", "klar false"]);
  });
});

describe("lesFilBuffret", () => {
  it("keeps a read that was under way when the source changed out of the new cache", async () => {
    filer.set("/a", "gammel kilde");
    forsinkelse.read_file_b64 = 50;
    const underveis = lesFilBuffret({ path: "/a" });
    tomLesebuffer();
    expect(new TextDecoder().decode(await underveis)).toBe("gammel kilde");
    expect(_lesebufferBytes()).toBe(0);
    await lesFilBuffret({ path: "/a" });
    await lesFilBuffret({ path: "/a" });
    expect(antall("read_file_b64")).toBe(2);
  });

  it("is bounded: the least recently used file leaves first, and one larger than the bound is never kept", async () => {
    _settLesebuffergrense(10);
    for (const [sti, t] of [["/a", "aaaa"], ["/b", "bbbb"], ["/stor", "x".repeat(11)]]) filer.set(sti, t);
    await lesFilBuffret({ path: "/a" });
    await lesFilBuffret({ path: "/b" });
    await lesFilBuffret({ path: "/a" }); // /a is now the most recent
    await lesFilBuffret({ path: "/stor" });
    filer.set("/c", "cccc");
    await lesFilBuffret({ path: "/c" }); // 12 bytes would not fit: /b leaves
    expect(_lesebufferBytes()).toBe(8);
    kall = [];
    await lesFilBuffret({ path: "/a" });
    await lesFilBuffret({ path: "/b" });
    await lesFilBuffret({ path: "/stor" });
    expect(kall.map((c) => c.a.path)).toEqual(["/b", "/stor"]);
  });
});
