// The older screen's scan at work: what it was started with, its rows as they
// come, and its result. A newer scan or leaving the screen ends it.
import { useCallback, useRef, useState } from "react";
import { flushSync } from "react-dom";
import type { Skanneoppsett } from "./Forbered";
import { skannGammel, type GammelSkann, type Gammelkilde, type Quorstatus, type Skannerad } from "./skann";

const UNDERVEIS = new Set(["venter", "leser", "regler", "sjekket"]);

export function useSkanning(quor: { readonly current: Quorstatus }, setQuor: (s: Quorstatus) => void) {
  // What the scan was started with; the writer and the review use it.
  const [oppsett, setOppsett] = useState<Skanneoppsett | null>(null);
  const [som, setSom] = useState<"mappe" | "dokument">("mappe");
  const [rader, setRader] = useState<readonly Skannerad[]>([]);
  // The rows once every file is done are drawn at once: the write screen follows in the same
  // batch of updates and would otherwise replace them before they were ever shown.
  const visRader = useCallback((r: readonly Skannerad[]) => {
    if (r.some((x) => UNDERVEIS.has(x.steg))) setRader(r);
    else flushSync(() => setRader(r));
  }, []);
  const [startet, setStartet] = useState(0);
  const [skann, setSkann] = useState<GammelSkann | null>(null);
  const arbeid = useRef<AbortController | null>(null);

  /** The scan's result; null when it was ended. A failed scan has stopped both engines. */
  const kjør = useCallback(
    async (kilde: Gammelkilde, valg: Skanneoppsett): Promise<GammelSkann | null> => {
      const denne = new AbortController();
      arbeid.current?.abort();
      arbeid.current = denne;
      setOppsett(valg);
      setSom(kilde.som);
      setRader([]);
      setSkann(null);
      setStartet(Date.now());
      try {
        const r = await skannGammel(kilde, valg.typer, quor.current, { quor: setQuor, rader: visRader }, denne.signal);
        if (denne.signal.aborted) return null;
        setSkann(r);
        return r;
      } catch (e) {
        if (denne.signal.aborted) return null;
        throw e;
      } finally {
        if (arbeid.current === denne) arbeid.current = null;
      }
    },
    [quor, setQuor, visRader],
  );

  const avbryt = useCallback(() => {
    arbeid.current?.abort();
    arbeid.current = null;
    setSkann(null);
    setRader([]);
  }, []);
  return { oppsett, som, rader, startet, skann, kjør, avbryt };
}
