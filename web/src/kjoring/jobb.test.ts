import { afterEach, describe, expect, it } from "vitest";
import { hentJobb, type Jobb, Jobbfeil, kjørJobb, KODE, resultatlinje, sluttkode, somFeil, VUZUV_VERSJON } from "./jobb";

// The shell's script-message handler, as the page sees it.
function somSkallet(svar: (k: string, a: unknown) => { ok: boolean; v: unknown }) {
  const kall: { k: string; a: Record<string, unknown> }[] = [];
  (globalThis as Record<string, unknown>).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m);
          kall.push({ k, a });
          return JSON.stringify(svar(k, a));
        },
      },
    },
  };
  return kall;
}

afterEach(() => {
  delete (globalThis as Record<string, unknown>).webkit;
});

describe("hentJobb and kjørJobb", () => {
  it("answers null outside the shell and when the host fails", async () => {
    expect(await hentJobb()).toBeNull();
    somSkallet(() => ({ ok: false, v: "Noe gikk galt." }));
    expect(await hentJobb()).toBeNull();
  });

  it("ends a command that is not in this version as a Norwegian failure with code 1", async () => {
    const jobb = { kommando: "oppdater", kilde: "/a" } as Jobb;
    const kall = somSkallet((k) => ({ ok: true, v: k === "integrasjon_jobb" ? jobb : null }));
    const hentet = await hentJobb();
    expect(hentet).toEqual(jobb);
    await kjørJobb(hentet!);
    expect(kall.map((c) => c.k)).toEqual(["integrasjon_jobb", "retningslinjer_les", "integrasjon_ferdig"]);
    const { kode, svar } = kall[2].a as { kode: number; svar: string };
    expect(kode).toBe(1);
    expect(JSON.parse(svar)).toMatchObject({ format: 1, ok: false, kode: 1, kommando: "oppdater" });
    expect(JSON.parse(svar).feil).toBe("Kommandoen «oppdater» er ikke tilgjengelig i denne versjonen av Vuzuv.");
  });

  it("exits with 1, not 0, when a runner answers a code that is no number", async () => {
    const kall = somSkallet(() => ({ ok: true, v: null }));
    await kjørJobb({ kommando: "tekst" } as Jobb, async () => ({ ok: true, kode: "0", tekst: "x" }));
    expect(kall[0].a.kode).toBe(1);
  });
});

describe("resultatlinje", () => {
  it("frames the result's fields in order with format first and the run's fields last", () => {
    const linje = resultatlinje({ ok: true, kode: 0, kopimappe: "/a/b-klar" }, "rens", 1234);
    expect(Object.keys(JSON.parse(linje))).toEqual([
      "format", "ok", "kode", "kopimappe", "kommando", "sekunder", "motor", "vuzuv",
    ]);
    expect(JSON.parse(linje)).toMatchObject({ format: 1, kommando: "rens", sekunder: 1.2, motor: "686d5e7c9392b04b", vuzuv: VUZUV_VERSJON });
    expect(linje).not.toMatch(/\s/);
  });

  it.each([
    [0, 0],
    [49, 0],
    [50, 0.1],
    [1950, 2],
    [61_249, 61.2],
  ])("rounds %d ms to %d s", (ms, s) => {
    expect(JSON.parse(resultatlinje({ ok: true, kode: 0 }, "rens", ms)).sekunder).toBe(s);
  });
});

describe("sluttkode", () => {
  it.each([
    [0, 0],
    [2, 2],
    [64, 64],
    ["0", 1],
    [null, 1],
    [undefined, 1],
    [1.5, 1],
    [NaN, 1],
  ])("kode %j ends with %d", (kode, ut) => {
    expect(sluttkode({ ok: false, kode })).toBe(ut);
  });
});

describe("somFeil", () => {
  it("keeps a Jobbfeil's code, reads a busy message as 4 and anything else as 1", () => {
    expect(somFeil(new Jobbfeil("Nei.", KODE.vilkår))).toEqual({ ok: false, kode: 3, feil: "Nei." });
    expect(somFeil(new Error("OPPTATT: Mappen er åpen i Vuzuv."))).toEqual({ ok: false, kode: 4, feil: "Mappen er åpen i Vuzuv." });
    expect(somFeil("Noe gikk galt.")).toEqual({ ok: false, kode: 1, feil: "Noe gikk galt." });
  });
});
