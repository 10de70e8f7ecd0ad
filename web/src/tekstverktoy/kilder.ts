// What the text tool reads from the machine as it opens: the book of labels
// with the number book's key, the own markings, and the saved texts.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { lesTekstbok, type Tekstbok } from "../kjoring/tekstrens";
import { useSkjulesAlltid } from "../kjoring/egnemerkingsliste";
import { kallVert } from "../vert/vert";
import { lagredeTekster, TEKSTER_HENDELSE, type LagretTekst } from "./lagredetekster";

/** The book of labels, what of it is stored (`lagretBok`, as JSON), and the number book's sub-key. */
export function useTekstbok() {
  const [bok, setBok] = useState<Tekstbok | null>(null);
  const lagretBok = useRef<string>("");
  const [nummerNokkel, setNummerNokkel] = useState<string | undefined>(undefined);
  useEffect(() => {
    void lesTekstbok().then(({ bok }) => {
      lagretBok.current = JSON.stringify(bok);
      setBok(bok);
    });
    // The number book's sub-key, so that a person gets the same number as in documents.
    kallVert<{ id: string; nokkel: string }>("kodenokkel_nummerbok")
      .then((k) => typeof k?.nokkel === "string" && setNummerNokkel(k.nokkel))
      .catch(() => undefined);
  }, []);
  return { bok, setBok, lagretBok, nummerNokkel };
}

/** The own markings that hold everywhere (not those of one source), and whether the list could be read. */
export function useEgneMerkinger() {
  const { liste, uleselig } = useSkjulesAlltid();
  const egne = useMemo(() => (liste ?? []).filter((m) => !m.kilder || m.kilder.length === 0), [liste]);
  return { egne, egneUleselig: uleselig };
}

export function useLagredeTekster(): LagretTekst[] {
  const [lagrede, setLagrede] = useState<LagretTekst[]>([]);
  const lastLagrede = useCallback(() => {
    lagredeTekster()
      .then((l) => setLagrede(l.tekster))
      .catch((e) => console.warn("tekster:", e));
  }, []);
  useEffect(() => {
    lastLagrede();
    window.addEventListener(TEKSTER_HENDELSE, lastLagrede);
    return () => window.removeEventListener(TEKSTER_HENDELSE, lastLagrede);
  }, [lastLagrede]);
  return lagrede;
}
