// Storing the book of labels, and the guard on the tool's unsaved work: the
// shell's roads out ask through it, the host's close flow is told of it.
import { useCallback, useEffect, type MutableRefObject } from "react";
import { spør } from "../deler/Sporsmal";
import { skrivTekstbok, type Tekstbok, type Tekstrensing } from "../kjoring/tekstrens";
import { kallVert } from "../vert/vert";
import { FORKAST, type Verktøyvakt } from "./dokument";

/** `gjeldende` is the cleaning of the text shown now; `ulagret` says the text is not saved. */
export function useVakt(
  boken: { lagretBok: MutableRefObject<string>; setBok: (b: Tekstbok) => void },
  gjeldende: Tekstrensing | null,
  ulagret: boolean,
  vakt: MutableRefObject<Verktøyvakt | null> | undefined,
) {
  const { lagretBok, setBok } = boken;
  /** Stores the book when the result added labels to it. */
  const lagreBok = useCallback(async (r: Tekstrensing | null = gjeldende) => {
    if (!r || r.steder.length === 0) return;
    const tekst = JSON.stringify(r.bok);
    if (tekst === lagretBok.current) return;
    try {
      if (await skrivTekstbok(r.bok)) {
        lagretBok.current = tekst;
        setBok(r.bok);
      }
    } catch (e) {
      console.warn("tekstbok:", e);
    }
  }, [gjeldende, lagretBok, setBok]);

  const bokUlagret = !!gjeldende && gjeldende.steder.length > 0 && JSON.stringify(gjeldende.bok) !== lagretBok.current;
  const forkastOk = useCallback(async () => (ulagret ? spør(FORKAST, "Forkast", "Avbryt") : true), [ulagret]);
  const forlat = useCallback(async () => {
    if (!(await forkastOk())) return false;
    await lagreBok();
    return true;
  }, [forkastOk, lagreBok]);

  if (vakt) vakt.current = { ulagret: () => ulagret || bokUlagret, forlat, lagreBok: () => lagreBok() };

  // The host's close flow asks when the tool holds unsaved work.
  const påVent = ulagret || bokUlagret;
  useEffect(() => {
    kallVert("avslutning_ulagret", { ulagret: påVent }).catch(() => undefined);
  }, [påVent]);
  useEffect(() => () => void kallVert("avslutning_ulagret", { ulagret: false }).catch(() => undefined), []);

  return { lagreBok, forkastOk, forlat };
}
