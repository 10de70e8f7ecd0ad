// The copy writer's span finder over a list of accepted values, for the Office
// benchmarks: the run's code engine (search list and occurrence finder), as a
// real copy gets it.
import type { Funn, Funntypeid } from "../src/detect/funn";
import type { Spennfinner } from "../src/revisjon/kopikontroll";
import { motorMedKart, visningskart } from "../src/kjoring/kodemotor";

export function kontorfinner(verdier: readonly { type: Funntypeid; tekst: string }[]): Spennfinner {
  let tekst = "";
  const funn: Funn[] = verdier.map((v, i) => {
    const start = tekst.length;
    tekst += v.tekst + "\n";
    return { id: `f${i}`, fileId: "fil", accepted: true, entityKey: `${v.type}:${v.tekst}`, type: v.type, text: v.tekst, start, end: start + v.tekst.length, confidence: 1, source: "regel" };
  });
  const filer = [{ id: "fil", text: tekst }];
  return motorMedKart(filer, funn, visningskart(filer, funn)).finner("fil");
}

/** A finder of the planted values alone, indexed by their first two characters: the rewriters' own cost without the engine's checks. */
export function planteFinner(verdier: readonly string[]): Spennfinner {
  const etterStart = new Map<string, string[]>();
  for (const v of [...new Set(verdier)].sort((a, b) => b.length - a.length)) {
    const k = v.slice(0, 2);
    etterStart.set(k, [...(etterStart.get(k) ?? []), v]);
  }
  return (tekst) => {
    const ut = [];
    for (let i = 0; i < tekst.length - 1; i++) {
      const v = etterStart.get(tekst.slice(i, i + 2))?.find((v) => tekst.startsWith(v, i));
      if (v === undefined) continue;
      ut.push({ start: i, end: i + v.length, token: "[PERSON 1]" });
      i += v.length - 1;
    }
    return ut;
  };
}

/** The highest resident memory seen while `arbeid` runs, in MiB, with its time in seconds. */
export async function måltid<T>(arbeid: () => Promise<T>): Promise<{ svar: T; sekunder: number; toppMiB: number }> {
  let topp = process.memoryUsage().rss;
  const måler = setInterval(() => (topp = Math.max(topp, process.memoryUsage().rss)), 10);
  const start = performance.now();
  try {
    const svar = await arbeid();
    return { svar, sekunder: (performance.now() - start) / 1000, toppMiB: Math.max(topp, process.memoryUsage().rss) / 1024 / 1024 };
  } finally {
    clearInterval(måler);
  }
}
