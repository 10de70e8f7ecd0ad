import { describe, expect, it } from "vitest";
import { iRekkefølge } from "./sma";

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
