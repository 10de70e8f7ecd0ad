import { describe, expect, it } from "vitest";
import { _mottaHendelse, invoke, iSkallet, listen } from "./ipc";

describe("host events", () => {
  it("reach every listener of the name until it stops listening", async () => {
    const fikk: unknown[] = [];
    const slutt = await listen("engine", (p) => fikk.push(p));
    _mottaHendelse("engine", { phase: "klar" });
    _mottaHendelse("meny", "apne-mappe");
    slutt();
    _mottaHendelse("engine", { phase: "feil" });
    expect(fikk).toEqual([{ phase: "klar" }]);
  });

  it("knows it is outside the shell under Node", () => {
    expect(iSkallet()).toBe(false);
  });
});

describe("answers", () => {
  it("reject with an Error carrying the host's text", async () => {
    const g = globalThis as unknown as { webkit?: unknown };
    const svar: Record<string, string | number> = {
      nummerbok_les: JSON.stringify({ ok: false, v: "Nummerboken er for stor." }),
      bruker_info: JSON.stringify({ ok: true, v: [1, 2] }),
      list_ror: 7,
    };
    g.webkit = { messageHandlers: { vuzuv: { postMessage: async (m: string) => svar[JSON.parse(m).k] } } };
    try {
      expect(await invoke("bruker_info")).toEqual([1, 2]);
      const feil = await invoke("nummerbok_les").catch((e: unknown) => e);
      expect(feil).toBeInstanceOf(Error);
      expect((feil as Error).message).toBe("Nummerboken er for stor.");
      await expect(invoke("list_ror")).rejects.toThrow("Ugyldig svar fra Vuzuv.");
    } finally {
      delete g.webkit;
    }
  });
});

describe("the road a call takes", () => {
  it("goes by fetch on the app's scheme even where the message handler exists", async () => {
    const g = globalThis as unknown as { webkit?: unknown; location?: unknown; fetch: typeof fetch };
    const førFetch = g.fetch;
    const meldinger: string[] = [];
    const hentet: string[] = [];
    g.webkit = { messageHandlers: { vuzuv: { postMessage: async (m: string) => (meldinger.push(m), JSON.stringify({ ok: true, v: "melding" })) } } };
    g.location = { protocol: "vuzuv:" };
    g.fetch = (async (url: string, init: RequestInit) => {
      hentet.push(`${url} ${init.body}`);
      return new Response(JSON.stringify({ ok: true, v: "hentet" }));
    }) as typeof fetch;
    try {
      expect(await invoke("analyser_bilde", { data: "x" })).toBe("hentet");
      expect(hentet).toEqual(['vuzuv://ipc/analyser_bilde {"data":"x"}']);
      expect(meldinger).toEqual([]);
      delete g.location;
      expect(await invoke("list_ror")).toBe("melding");
    } finally {
      delete g.webkit;
      delete g.location;
      g.fetch = førFetch;
    }
  });
});
