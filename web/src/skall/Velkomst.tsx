// The welcome: the terms step the user must pass before the start screen.
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { Vilkarstekst } from "./Vilkarstekst";

const SLUTT_MARGIN = 24;

export interface VelkomstProps {
  vilkår: boolean;
  onGodtatt: () => Promise<string | null | undefined | void>;
  onSenere: () => void;
  onAvslutt: () => void;
}

export function Velkomst({ onGodtatt, onAvslutt }: VelkomstProps) {
  const rulle = useRef<HTMLDivElement>(null);
  const [lest, setLest] = useState(false);
  const [krysset, setKrysset] = useState(false);
  const [opptatt, setOpptatt] = useState(false);

  const sjekk = useCallback(() => {
    const r = rulle.current;
    if (!r) return;
    if (r.scrollHeight - r.scrollTop - r.clientHeight <= SLUTT_MARGIN) setLest(true);
  }, []);
  useLayoutEffect(sjekk, [sjekk]);
  useEffect(() => {
    window.addEventListener("resize", sjekk);
    return () => window.removeEventListener("resize", sjekk);
  }, [sjekk]);

  const godta = async () => {
    if (!lest || !krysset || opptatt) return;
    setOpptatt(true);
    try {
      await onGodtatt();
    } finally {
      setOpptatt(false);
    }
  };

  return (
    <section className="velkomst" aria-label="Før du begynner">
      <div className="vk-steg vilkår-steg">
        <h2>Før du begynner</h2>
        <p className="vk-under">Vilkår og ansvarsfraskrivelse for Vuzuv</p>
        <div className="vk-rulle vilkår-rulle" ref={rulle} onScroll={sjekk} tabIndex={0}>
          <Vilkarstekst />
        </div>
        <label className={`vk-kryss${lest ? "" : " låst"}`}>
          <input type="checkbox" disabled={!lest} checked={krysset} onChange={(e) => setKrysset(e.target.checked)} />
          <span>
            Jeg har lest og forstått vilkårene. Jeg vet at Vuzuv kan overse personopplysninger, og at jeg selv må
            kontrollere resultatet før dokumentene brukes.
          </span>
        </label>
      </div>
      <footer className="vk-fot">
        {!lest && <span className="vk-hint">Rull gjennom hele teksten for å fortsette.</span>}
        <span className="fyll" />
        <button type="button" className="knapp" onClick={onAvslutt}>Avslutt</button>
        <button type="button" className="knapp hoved" disabled={!lest || !krysset || opptatt} onClick={godta}>
          Godta og fortsett
        </button>
      </footer>
    </section>
  );
}
