import { describe, expect, it } from "vitest";
import { iRekkefølge, Spennminne } from "./sma";

/** A promise answered from outside, to finish the items in any order. */
function utsatt<T>() {
  let svar!: (v: T) => void;
  let feil!: (e: Error) => void;
  const løfte = new Promise<T>((ok, avvis) => ((svar = ok), (feil = avvis)));
  return { løfte, svar, feil };
}

const ledig = () => new Promise((ok) => setImmediate(ok));

describe("iRekkefølge", () => {
  it.each([1, 2, 3, 8])("gives the answers in order and never runs more than %i at once", async (samtidige) => {
    const ventende = Array.from({ length: 6 }, () => utsatt<string>());
    let løper = 0;
    let flest = 0;
    const ut: string[] = [];
    const alle = (async () => {
      for await (const s of iRekkefølge(ventende, samtidige, async (v) => {
        løper++;
        flest = Math.max(flest, løper);
        try {
          return await v.løfte;
        } finally {
          løper--;
        }
      })) ut.push(s);
    })();
    // The last ones finish first.
    for (let i = ventende.length - 1; i >= 0; i--) {
      await ledig();
      ventende[i].svar(`side ${i + 1}`);
    }
    await alle;
    expect(ut).toEqual(["side 1", "side 2", "side 3", "side 4", "side 5", "side 6"]);
    expect(flest).toBe(Math.min(samtidige, ventende.length));
  });

  it("gives a failure in its place, after the answers before it", async () => {
    const ut: string[] = [];
    const kjør = async () => {
      for await (const s of iRekkefølge([1, 2, 3], 3, async (n) => {
        if (n === 2) throw new Error("side 2 kunne ikke leses");
        return `side ${n}`;
      })) ut.push(s);
    };
    await expect(kjør()).rejects.toThrow("side 2 kunne ikke leses");
    expect(ut).toEqual(["side 1"]);
  });
});

describe("Spennminne", () => {
  it("finner ordet der det står, også ord med samme hash, og glemmer alt ved grensen", () => {
    const m = new Spennminne(3);
    const tekst = "Aa BB aab Aa";
    const ord = (i: number, j: number) => [tekst, i, j, Spennminne.hash(tekst, i, j)] as const;
    // "Aa" and "BB" sum to the same hash: only the code units tell them apart.
    expect(Spennminne.hash(tekst, 0, 2)).toBe(Spennminne.hash(tekst, 3, 5));
    expect(m.hent(...ord(0, 2))).toBe(-1);
    m.sett(...ord(0, 2), 7);
    expect(m.hent(...ord(3, 5))).toBe(-1);
    m.sett(...ord(3, 5), 0);
    expect([m.hent(...ord(0, 2)), m.hent(...ord(10, 12)), m.hent(...ord(3, 5)), m.hent(...ord(6, 8)), m.hent(...ord(6, 9))]).toEqual([7, 7, 0, -1, -1]);
    m.sett(...ord(6, 9), 2);
    expect(m.hent(...ord(6, 9))).toBe(2);
    // The fourth word finds the limit reached: the three before it are forgotten.
    m.sett(...ord(7, 9), 5);
    expect([m.hent(...ord(0, 2)), m.hent(...ord(3, 5)), m.hent(...ord(6, 9)), m.hent(...ord(7, 9))]).toEqual([-1, -1, -1, 5]);
  });

  it("holder svarene til et kart over utsnittene på tilfeldige ord, glemt ved grensen som kartet", () => {
    let frø = 41;
    const r = () => ((frø = (Math.imul(frø, 1103515245) + 12345) >>> 0) / 2 ** 32);
    const m = new Spennminne(500);
    const kart = new Map<string, number>();
    const tekst = Array.from({ length: 20_000 }, () => Array.from({ length: 1 + Math.floor(r() * 5) }, () => "abcæ\u0101"[Math.floor(r() * 5)]).join("")).join(" ");
    let glemt = 0;
    for (let i = 0; i < tekst.length;) {
      const j = tekst.indexOf(" ", i) < 0 ? tekst.length : tekst.indexOf(" ", i);
      const h = Spennminne.hash(tekst, i, j);
      const ventet = kart.get(tekst.slice(i, j)) ?? -1;
      expect(m.hent(tekst, i, j, h)).toBe(ventet);
      if (ventet < 0) {
        if (kart.size >= 500) {
          kart.clear();
          glemt++;
        }
        m.sett(tekst, i, j, h, j - i);
        kart.set(tekst.slice(i, j), j - i);
      }
      i = j + 1;
    }
    expect(glemt).toBeGreaterThan(3);
  });
});
