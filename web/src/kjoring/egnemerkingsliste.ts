// The own-markings list as the screens show it: the store's list once it holds
// one (also when writing the file failed), else the file, read again whenever
// the list changes.
import { useCallback, useEffect, useState } from "react";
import type { Egenmerking } from "../documents/egnemerkinger";
import { egneMerkingerNå, lastSkjulesAlltid, SKJULES_ALLTID_HENDELSE } from "./skjulesalltid";

/** The list (null until read), and whether it could not be opened (then it is never shown as empty). */
export function useSkjulesAlltid(): { liste: Egenmerking[] | null; uleselig: boolean } {
  const [liste, setListe] = useState<Egenmerking[] | null>(null);
  const [uleselig, setUleselig] = useState(false);
  const last = useCallback(async () => {
    const bufret = egneMerkingerNå();
    const l = bufret ? { liste: bufret } : await lastSkjulesAlltid();
    setUleselig(l === "uleselig");
    setListe(l === "uleselig" ? [] : l.liste);
  }, []);
  useEffect(() => {
    void last();
    const hør = () => void last();
    window.addEventListener(SKJULES_ALLTID_HENDELSE, hør);
    return () => window.removeEventListener(SKJULES_ALLTID_HENDELSE, hør);
  }, [last]);
  return { liste, uleselig };
}
