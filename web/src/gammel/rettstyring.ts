// The review's codes and its «Rett»: the codes follow the findings; a «Rett»
// in flight is stopped when the review is left, and its late answer dropped.
import { useCallback, useEffect, useRef, useState } from "react";
import type { Funn } from "../detect/funn";
import { blokkfinner, merkelappliste, type Retting } from "../documents/merkelapper";
import { feilmelding } from "../grunn/sma";
import type { Filpost } from "../kjoring/skann";
import type { Kodesett } from "../retningslinjer/rettinger";
import { rett, vertsmotor, type Motor } from "../retting/rett";
import { forlatbarMotor } from "./gjennomgang";
import type { Gjennomgangsendring } from "./Gjennomgang";

/** The codes of the findings as the marking mode makes them, and the error of the last try. */
export function useKoder(lagKoder: (funn: Funn[]) => Promise<Kodesett>, funn: Funn[]) {
  const [koder, setKoder] = useState<Kodesett | null>(null);
  const [kodefeil, setKodefeil] = useState("");
  useEffect(() => {
    let levende = true;
    lagKoder(funn).then(
      (k) => {
        if (!levende) return;
        setKoder(k);
        setKodefeil("");
      },
      (e) => levende && setKodefeil(feilmelding(e)),
    );
    return () => {
      levende = false;
    };
  }, [lagKoder, funn]);
  return { koder, kodefeil };
}

type Forlatbar = ReturnType<typeof forlatbarMotor>;

interface Rettgrunnlag {
  filer: Filpost[];
  funn: Funn[];
  rettinger: Retting[];
  valgtFil: string | undefined;
  koder: Kodesett | null;
  lagKoder: (funn: Funn[]) => Promise<Kodesett>;
  motor?: () => Motor;
  onEndre: (endring: Gjennomgangsendring) => void;
}

/** «Rett» with a message: whether one is at work, the model's text, its error, and how to leave it. */
export function useRett(g: Rettgrunnlag) {
  const { filer, funn, rettinger, valgtFil, koder, lagKoder, onEndre } = g;
  const [rettTekst, setRettTekst] = useState("");
  const [retter, setRetter] = useState(false);
  const [feil, setFeil] = useState("");
  // Decisions wait for a «Rett» in flight, since its answer replaces the findings.
  const pågår = useRef<Forlatbar | null>(null);
  const levende = useRef(true);
  useEffect(() => {
    levende.current = true;
    return () => {
      levende.current = false;
      void pågår.current?.forlat();
    };
  }, []);

  const utførRett = useCallback(
    async (melding: string) => {
      if (retter || !koder || melding.trim() === "" || filer.length === 0) return;
      setFeil("");
      const motor = forlatbarMotor((g.motor ?? vertsmotor)());
      pågår.current = motor;
      setRetter(true);
      try {
        const liste = merkelappliste(filer, (f) => blokkfinner(f, koder.liste, koder.kart), rettinger, true);
        const svar = await rett(
          melding,
          { filer, liste, rettinger, funn, valgt: valgtFil, koder, lagKoder },
          motor,
          (t) => levende.current && !motor.forlatt() && setRettTekst(t),
        );
        // An answer after the user left belongs to no screen.
        if (!levende.current || motor.forlatt() || !svar) return;
        if (svar.feil !== undefined) {
          setFeil(svar.feil);
          setRettTekst("");
          return;
        }
        setRettTekst(svar.tekst);
        onEndre({ rettinger: svar.rettinger, ...(svar.funn ? { funn: svar.funn } : {}) });
      } finally {
        if (pågår.current === motor) pågår.current = null;
        if (levende.current) setRetter(false);
      }
    },
    [retter, koder, g.motor, filer, rettinger, funn, valgtFil, lagKoder, onEndre],
  );
  const forlat = useCallback(() => void pågår.current?.forlat(), []);
  return { retter, rettTekst, feil, utførRett, forlat };
}
