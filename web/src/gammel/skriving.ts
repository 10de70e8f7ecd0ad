// The older screen's write: one at a time; its failure is the review's error,
// and the review follows. A write of an earlier run belongs to no screen.
import { useCallback, useRef, useState, type MutableRefObject } from "react";
import type { Funn, Funntypeid } from "../detect/funn";
import type { Retting } from "../documents/merkelapper";
import { feilmelding } from "../grunn/sma";
import type { Skanneoppsett } from "./Forbered";
import type { GammelSkann } from "./skann";
import { LAGER_KOPIER, skrivKopier, type Kopiutfall } from "./skriv";

/** What the review decided, written with. */
export interface Vurdering {
  funn: Funn[];
  typer: Set<Funntypeid>;
  rettinger: Retting[];
}

/** `runde` is the number of the run from the start; `tilFase` moves the screen to writing and to the review. */
export function useSkriving(runde: MutableRefObject<number>, tilFase: (fase: "skriver" | "gjennomgang") => void) {
  // The last finished write, its error, and the write at work with its progress text.
  const [utfall, setUtfall] = useState<Kopiutfall | null>(null);
  const [skrivefeil, setSkrivefeil] = useState("");
  const [skriver, setSkriver] = useState(false);
  const [framdrift, setFramdrift] = useState("");
  // A write started from the review keeps the review on screen, so its choices survive.
  const [fraGjennomgang, setFraGjennomgang] = useState(false);
  const skrivesI = useRef<number | null>(null);

  const skriv = useCallback(
    async (r: GammelSkann, valg: Skanneoppsett, g: Vurdering, fra: boolean) => {
      const denne = runde.current;
      if (skrivesI.current === denne) return;
      skrivesI.current = denne;
      const gjeldende = () => runde.current === denne;
      setFraGjennomgang(fra);
      setSkriver(true);
      setSkrivefeil("");
      setFramdrift(LAGER_KOPIER);
      tilFase("skriver");
      try {
        const u = await skrivKopier({
          skanning: r, funn: g.funn, typer: g.typer, merking: valg.merking, pikselerAnsikter: valg.ansikter, rettinger: g.rettinger,
          notat: (t) => gjeldende() && setFramdrift(t),
        });
        if (gjeldende()) setUtfall(u);
      } catch (e) {
        if (gjeldende()) setSkrivefeil(feilmelding(e));
      } finally {
        if (skrivesI.current === denne) skrivesI.current = null;
        if (gjeldende()) {
          setSkriver(false);
          tilFase("gjennomgang");
        }
      }
    },
    [runde, tilFase],
  );

  // No write done yet (a new scan or the start).
  const glem = useCallback(() => {
    setUtfall(null);
    setSkrivefeil("");
  }, []);
  return { utfall, skrivefeil, skriver, setSkriver, framdrift, fraGjennomgang, skriv, glem };
}

/** What the review decides, from the scan's findings on; `endre` takes the parts that changed. */
export function useVurdering() {
  const [funn, setFunn] = useState<Funn[]>([]);
  const [typer, setTyper] = useState<Set<Funntypeid>>(new Set());
  const [rettinger, setRettinger] = useState<Retting[]>([]);
  const endre = useCallback((e: Partial<Vurdering>) => {
    if (e.funn) setFunn(e.funn);
    if (e.typer) setTyper(e.typer);
    if (e.rettinger) setRettinger(e.rettinger);
  }, []);
  return { vurdering: { funn, typer, rettinger }, endre };
}
