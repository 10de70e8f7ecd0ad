// Restore from the shell: one at a time; the progress and the result show on
// the start screen, or in a modal over a review.
import { useCallback, useRef, useState } from "react";
import { feilmelding } from "../grunn/sma";
import { vert } from "../vert/vert";
import { tilbakeførStier, VELG_KNAPP, VELG_MAPPETITTEL, VELG_TITTEL, type Tilbakeforingsutfall } from "./Tilbakeforing";

export interface Tilbakeforingsstand {
  framdrift: string | null;
  utfall: Tilbakeforingsutfall | null;
}

/** `melding` shows a failure where the start screen shows its messages ("" clears it). */
export function useTilbakeføring(melding: (tekst: string) => void) {
  const [tilbake, setTilbake] = useState<Tilbakeforingsstand | null>(null);
  const kjører = useRef(false);
  const tilbakefør = useCallback(async () => {
    if (kjører.current) return;
    kjører.current = true;
    try {
      const stier = await vert.velgMappeEllerDokumenter(VELG_TITTEL, VELG_KNAPP, VELG_MAPPETITTEL);
      if (!stier.length) return;
      melding("");
      setTilbake({ framdrift: "Leser …", utfall: null });
      const utfall = await tilbakeførStier(stier, (t) => setTilbake({ framdrift: t, utfall: null }));
      setTilbake({ framdrift: null, utfall });
    } catch (e) {
      setTilbake(null);
      melding(feilmelding(e));
    } finally {
      kjører.current = false;
    }
  }, [melding]);
  return { tilbake, lukk: () => setTilbake(null), tilbakefør };
}
