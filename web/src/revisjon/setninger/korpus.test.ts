import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { korpusfiler, lesMerketDokument, type Merketkandidat } from "../../../scripts/setningskorpus";
import { setningsnokkel } from "./trekk";

const mappe = (sti: string) => fileURLToPath(new URL(sti, import.meta.url));
const TRENING = mappe("../../../../scripts/ordlister/setninger/tren");
const PRØVE = mappe("../../../bench/setningsprove/dokumenter");

async function kandidater(m: string): Promise<Merketkandidat[]> {
  const ut: Merketkandidat[] = [];
  for (const f of korpusfiler(m)) ut.push(...(await lesMerketDokument(f)).kandidater);
  return ut;
}

const femgram = (t: string): Set<string> => {
  const s = setningsnokkel(t);
  const ut = new Set<string>();
  for (let i = 0; i + 5 <= s.length; i++) ut.add(s.slice(i, i + 5));
  return ut;
};

describe("the held-out sentence set", () => {
  // Reads some 230 documents with the whole detector: generous on a busy machine.
  it("shares no sentence and no near-copy with the training corpus", { timeout: 600_000 }, async () => {
    const trening = await kandidater(TRENING);
    const prøve = await kandidater(PRØVE);
    expect(prøve.length).toBeGreaterThan(0);
    const nøkler = new Set(trening.map((k) => setningsnokkel(k.tekst)));
    // Near copies by the Jaccard index of character 5-grams, counted through an index of the training grams.
    const grammer = trening.map((k) => femgram(k.tekst));
    const hvor = new Map<string, number[]>();
    grammer.forEach((g, i) => g.forEach((x) => (hvor.get(x) ?? hvor.set(x, []).get(x)!).push(i)));
    const like: string[] = [];
    for (const k of prøve) {
      if (nøkler.has(setningsnokkel(k.tekst))) {
        like.push(k.tekst);
        continue;
      }
      const g = femgram(k.tekst);
      const felles = new Map<number, number>();
      for (const x of g) for (const i of hvor.get(x) ?? []) felles.set(i, (felles.get(i) ?? 0) + 1);
      for (const [i, n] of felles) if (n / (g.size + grammer[i].size - n) >= 0.8) {
        like.push(`${k.tekst} ≈ ${trening[i].tekst}`);
        break;
      }
    }
    expect(like).toEqual([]);
  });
});
