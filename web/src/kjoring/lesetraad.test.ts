import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import type { Funn } from "../detect/funn";

// A stand-in for the browser's worker: the test decides when and how it answers.
class Standin {
  static alle: Standin[] = [];
  static kastVedOpprettelse = false;
  onmessage: ((e: { data: unknown }) => void) | null = null;
  onerror: ((e: unknown) => void) | null = null;
  onmessageerror: ((e: unknown) => void) | null = null;
  mottatt: { nr: number; text: string; lærte: unknown }[] = [];
  avsluttet = false;
  kastVedPost = false;
  constructor() {
    if (Standin.kastVedOpprettelse) throw new Error("ingen arbeidere");
    Standin.alle.push(this);
  }
  postMessage(m: { nr: number; text: string; lærte: unknown }) {
    if (this.kastVedPost) throw new DOMException("kan ikke klones", "DataCloneError");
    this.mottatt.push(m);
  }
  terminate() { this.avsluttet = true; }
  svar(data: unknown) { this.onmessage?.({ data }); }
}

const lang = (tegn: string, n = 200_000) => tegn.repeat(n);
const trådfunn = (nr: number): Funn[] => [{
  id: `ft-${nr}`, fileId: "f", type: "phone", text: "x", start: 0, end: 1, confidence: 1, source: "regel", accepted: true, entityKey: "phone:x",
}];
const vent = () => new Promise((r) => setTimeout(r, 0));

let skann: typeof import("./skann");
beforeEach(async () => {
  Standin.alle = [];
  Standin.kastVedOpprettelse = false;
  vi.stubGlobal("Worker", Standin);
  vi.resetModules();
  skann = await import("./skann");
  // A fresh import of the scan engine pulls in detection and its lexicons; on
  // a busy machine that takes longer than the default hook limit.
}, tidsgrense(60_000));
afterEach(() => vi.unstubAllGlobals());

describe("finnFunnITrad", () => {
  it("199 999 tegn blir på siden, 200 000 går til tråden med lærte navn", { timeout: tidsgrense(60_000) }, async () => {
    const kort = await skann.finnFunnITrad(lang("a", 199_999), "f");
    expect(Array.isArray(kort)).toBe(true);
    expect(Standin.alle).toHaveLength(0);
    const p = skann.finnFunnITrad(lang("a"), "f");
    const w = Standin.alle[0];
    expect(w.mottatt[0]).toMatchObject({ nr: 1, lærte: { fornavn: expect.any(Array), etternavn: expect.any(Array) } });
    w.svar({ nr: 1, funn: trådfunn(1) });
    expect((await p)[0].id).toBe("ft-1");
  });

  it("svar i annen rekkefølge går til sin egen forespørsel; ukjent nr ignoreres", async () => {
    const a = skann.finnFunnITrad(lang("a"), "a");
    const b = skann.finnFunnITrad(lang("b"), "b");
    const w = Standin.alle[0];
    expect(Standin.alle).toHaveLength(1);
    w.svar({ nr: 99, funn: [] });
    w.svar({ nr: 2, funn: trådfunn(2) });
    w.svar({ nr: 1, funn: trådfunn(1) });
    expect((await a)[0].id).toBe("ft-1");
    expect((await b)[0].id).toBe("ft-2");
  });

  it("feil i svaret gir deteksjon på siden, og tråden brukes videre", async () => {
    const tekst = lang("Skriv til kari@eksempel.no. ", 8_000);
    const p = skann.finnFunnITrad(tekst, "f");
    const w = Standin.alle[0];
    w.svar({ nr: 1, feil: "brast" });
    const funn = await p;
    expect(funn.some((f) => f.type === "email")).toBe(true);
    expect(funn.every((f) => !f.id.startsWith("ft-"))).toBe(true);
    expect(w.avsluttet).toBe(false);
    skann.finnFunnITrad(lang("a"), "f");
    expect(w.mottatt).toHaveLength(2);
  });

  it.each(["onerror", "onmessageerror"] as const)("%s med to ventende: begge på siden, tråden glemmes", async (hendelse) => {
    const a = skann.finnFunnITrad(lang("a"), "a");
    const b = skann.finnFunnITrad(lang("b"), "b");
    const w = Standin.alle[0];
    w[hendelse]?.(new Event("error"));
    await vent();
    expect(w.avsluttet).toBe(true);
    expect(await a).toEqual([]);
    expect(await b).toEqual([]);
    await skann.finnFunnITrad(lang("c"), "c");
    expect(Standin.alle).toHaveLength(1);
    expect(w.mottatt).toHaveLength(2);
  });

  it("postMessage som kaster gir deteksjon på siden for den forespørselen", async () => {
    skann.startLesetraad();
    Standin.alle[0].kastVedPost = true;
    expect(await skann.finnFunnITrad(lang("a"), "a")).toEqual([]);
    expect(Standin.alle[0].avsluttet).toBe(false);
  });

  it("uten Worker, eller når den ikke kan lages, detekteres alt på siden", async () => {
    Standin.kastVedOpprettelse = true;
    expect(await skann.finnFunnITrad(lang("a"), "a")).toEqual([]);
    expect(skann.startLesetraad()).toBeNull();
  });
});
