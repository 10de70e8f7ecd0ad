import { afterEach, describe, expect, it } from "vitest";
import type { Funntypeid } from "../detect/funn";
import { skannKilde } from "./skann";

const NOTAT = [
  "Notat fra hjemmebesøk",
  "",
  "Besøkte Ingrid Brekke i Bakkelia 9. Datteren Hilde Berg var til stede.",
  "Ingrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.",
  "Hun gråt da vi snakket om mannen hennes, som døde i vinter.",
  "",
].join("\n");
const fil = { path: "/srv/sak/notat.txt", relative: "notat.txt", name: "notat.txt", ext: "txt", size: NOTAT.length };

/** The host as the scan meets it here: the sentence model present or not, nothing else answers. */
function vert(modell: boolean, kall: string[][]): void {
  (globalThis as { webkit?: unknown }).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m) as { k: string; a: { setninger: string[] } };
          // A first start: the ror folder holds no «Skjules alltid» list yet.
          if (k === "ror_mappe") return JSON.stringify({ ok: true, v: "/tmp/vuzuv-ror-finnes-ikke" });
          if (k === "read_file_b64") return JSON.stringify({ ok: false, v: "Filen finnes ikke" });
          if (k === "setning_status") return JSON.stringify({ ok: true, v: modell });
          if (k === "setning_poeng") {
            kall.push(a.setninger);
            return JSON.stringify({ ok: true, v: a.setninger.map((s) => (/gråt|sover dårlig/.test(s) ? 4 : -4)) });
          }
          return JSON.stringify({ ok: false, v: `ukjent kommando ${k}` });
        },
      },
    },
  };
}
afterEach(() => delete (globalThis as { webkit?: unknown }).webkit);

const skann = (typer: Funntypeid[], buffer?: unknown) =>
  skannKilde({ sti: "/srv/sak", som: "dokument", filer: [fil] as never }, {
    typer: new Set(typer), les: async () => new TextEncoder().encode(NOTAT), buffer: buffer as never,
  });
const merknader = (i: Awaited<ReturnType<typeof skann>>) => i.funn.filter((f) => f.type === "merknad").map((f) => f.text);

describe("private sentences in the scan", () => {
  it("reads them by words when the sentence model is absent, and only when merknad is chosen", async () => {
    vert(false, []);
    const i = await skann(["person", "merknad"]);
    expect(merknader(i)).toContain("Ingrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.");
    expect(merknader(i).some((t) => t.includes("var til stede"))).toBe(false);
    expect(i.leser.lest).toBeGreaterThan(0);
    expect(i.leser.medModell).toBe(0);
    const uten = await skann(["person"]);
    expect([merknader(uten), uten.leser]).toEqual([[], { lest: 0, privat: 0, medModell: 0 }]);
  });

  it("asks the sentence model once per pass when it is there", async () => {
    const kall: string[][] = [];
    vert(true, kall);
    const i = await skann(["person", "merknad"]);
    // One call per pass at most, and no key asked twice.
    expect(kall.length).toBeGreaterThanOrEqual(1);
    expect(kall.length).toBeLessThanOrEqual(2);
    expect(new Set(kall.flat()).size).toBe(kall.flat().length);
    expect(i.leser.medModell).toBe(i.leser.lest);
    expect(merknader(i)).toContain("Hun gråt da vi snakket om mannen hennes, som døde i vinter.");
  });

  it("gives a file from the buffer its counters back", async () => {
    vert(false, []);
    const lagret = new Map<string, unknown>();
    const buffer = {
      statistikk: { treff: 0, lest: 0 }, avtrykk: {}, brukte: new Set<string>(),
      hent: async (f: { relative: string }) => lagret.get(f.relative) ?? null,
      lagre: async (f: { relative: string }, _b: Uint8Array, o: unknown) => void lagret.set(f.relative, JSON.parse(JSON.stringify(o))),
    };
    const først = await skann(["person", "merknad"], buffer);
    const igjen = await skann(["person", "merknad"], buffer);
    expect(igjen.rader[0].fraBuffer).toBe(true);
    expect(igjen.leser).toEqual(først.leser);
    expect(merknader(igjen)).toEqual(merknader(først));
  });
});
