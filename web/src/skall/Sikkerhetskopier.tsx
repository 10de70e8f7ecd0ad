// The backup dialogs: the offer before a scan (`HarDuKopi`) and the list of
// backups with restore and delete (`Sikkerhetskopier`).
import { useEffect, useRef, useState } from "react";
import { vert } from "../vert/vert";
import {
  gamleKopier,
  GAMMEL_ETTER_DAGER,
  kopiDato,
  nokPlass,
  skillendeSti,
  storrelse,
  type Plass,
  type Sikkerhetskopi,
} from "../pseudonymer/sikkerhetskopier";
import { escapeForLag } from "../deler/lag";
import { feilmelding } from "../grunn/sma";

export function HarDuKopi(props: {
  navn: string;
  type: string;
  plass: Plass | null;
  onAvbryt: () => void;
  onGodkjenn: (lagKopi: boolean) => void;
}) {
  const [egen, setEgen] = useState(false);
  const [kopi, setKopi] = useState(true);
  const tilgjengelig = nokPlass(props.plass);
  const hva = props.type === "mappe" ? "mappen" : "dokumentet";
  return (
    <div
      className="slor"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) props.onAvbryt();
      }}
    >
      <div className="dialog kopi-tilbud" role="dialog" aria-modal="true" aria-label={`Har du en kopi av ${hva}?`}>
        <h2 className="dialog-tittel">Har du en kopi av {hva}?</h2>
        <p className="dialog-under">Før Vuzuv åpner «{props.navn}»</p>
        <div className="dialog-innhold">
          <p>
            Vuzuv leser bare originalene. Programmet endrer, flytter eller sletter aldri noe i {hva}, og de rensede filene
            havner i en ny mappe ved siden av.
          </p>
          <p className="advarsel-boks">
            <strong>Ta likevel en egen kopi før du starter,</strong> for eksempel på en annen disk. Den rensede kopien
            mangler opplysninger med vilje, så originalen skal alltid tas vare på.
          </p>
          <label className="kopi-egen">
            <input type="checkbox" checked={egen} onChange={(e) => setEgen(e.target.checked)} />
            Jeg har en egen kopi av «{props.navn}»
          </label>
          <label className={tilgjengelig ? "kopi-valg" : "kopi-valg utilgjengelig"}>
            <input
              type="checkbox"
              checked={kopi && tilgjengelig}
              disabled={!tilgjengelig}
              onChange={(e) => setKopi(e.target.checked)}
            />
            Lag også en sikkerhetskopi inne i Vuzuv
            {props.plass && ` (inntil ${storrelse(props.plass.bytes)})`}
          </label>
          <p className={tilgjengelig ? "kopi-notat" : "kopi-notat advarsel"}>
            {tilgjengelig
              ? "Filene du velger, kopieres inn i Vuzuvs egen mappe før skanningen. Der ligger de til du sletter dem under «Sikkerhetskopier» øverst."
              : `Ikke nok plass på disken: kopien trenger ${storrelse(props.plass?.bytes ?? 0)}, og det er ${storrelse(props.plass?.ledig ?? 0)} ledig.`}
          </p>
        </div>
        <footer className="dialog-fot">
          <button type="button" className="knapp" onClick={props.onAvbryt}>
            Avbryt
          </button>
          <button type="button" className="knapp hoved" disabled={!egen} onClick={() => props.onGodkjenn(kopi && tilgjengelig)}>
            Godkjenn
          </button>
        </footer>
      </div>
    </div>
  );
}

export function Sikkerhetskopier(props: {
  kopier: Sikkerhetskopi[];
  onEndret: (liste: Sikkerhetskopi[]) => void;
  onLukk: () => void;
}) {
  const { kopier, onEndret, onLukk } = props;
  const [bekreft, setBekreft] = useState<string | null>(null);
  const [arbeid, setArbeid] = useState<string | null>(null);
  const [melding, setMelding] = useState("");
  const [feil, setFeil] = useState("");
  const slør = useRef<HTMLDivElement>(null);
  const lukk = useRef<HTMLButtonElement>(null);
  const arbeidRef = useRef(arbeid);
  arbeidRef.current = arbeid;

  useEffect(() => lukk.current?.focus(), []);
  useEffect(() => {
    const tast = (e: KeyboardEvent) => {
      if (arbeidRef.current === null && escapeForLag(e, slør.current)) onLukk();
    };
    window.addEventListener("keydown", tast);
    return () => window.removeEventListener("keydown", tast);
  }, [onLukk]);

  const total = kopier.reduce((s, k) => s + k.bytes, 0);
  const gamle = new Set(gamleKopier(kopier).map((k) => k.id));

  const gjenopprett = async (id: string) => {
    setArbeid(id);
    setMelding("");
    setFeil("");
    try {
      const sti = String(await vert.sikkerhetskopiGjenopprett(id));
      setMelding(`Gjenopprettet til ${sti}`);
      vert.openFolder(sti).catch(() => undefined);
    } catch (e) {
      setFeil(feilmelding(e));
    } finally {
      setArbeid(null);
    }
  };

  const slett = async (id: string) => {
    if (bekreft !== id) {
      setBekreft(id);
      return;
    }
    setArbeid(id);
    setFeil("");
    try {
      const liste = await vert.sikkerhetskopiSlett(id);
      onEndret(Array.isArray(liste) ? (liste as Sikkerhetskopi[]) : []);
      setBekreft(null);
    } catch (e) {
      setFeil(feilmelding(e));
    } finally {
      setArbeid(null);
    }
  };

  return (
    <div
      className="slor"
      ref={slør}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onLukk();
      }}
    >
      <div className="dialog kopiliste" role="dialog" aria-modal="true" aria-label="Sikkerhetskopier">
        <h2 className="dialog-tittel">Sikkerhetskopier</h2>
        <p className="dialog-under">
          {kopier.length === 0
            ? "Ingen ennå"
            : `${kopier.length} ${kopier.length === 1 ? "kopi" : "kopier"} · ${storrelse(total)}`}
        </p>
        <div className="dialog-innhold">
          <p>
            Kopiene er kryptert og kan bare åpnes i Vuzuv på denne maskinen. Gjenopprett legger filene i en ny mappe og
            skriver aldri over noe.
          </p>
          <ul className="kopiliste-rader">
            {kopier.map((k) => {
              const skille = skillendeSti(k.navn, k.kilde, kopier);
              const gammel = gamle.has(k.id);
              return (
                <li key={k.id} className="kopiliste-rad">
                  <div className="kopiliste-tekst">
                    <strong className="kopiliste-navn">
                      {k.navn}
                      {skille && ` · ${skille}`}
                    </strong>
                    <span className={gammel ? "kopiliste-info advarsel" : "kopiliste-info"}>
                      {kopiDato(k.laget)} · {k.filer} {k.filer === 1 ? "fil" : "filer"} · {storrelse(k.bytes)}
                      {gammel && ` · eldre enn ${GAMMEL_ETTER_DAGER} dager`}
                    </span>
                  </div>
                  <button type="button" className="knapp" disabled={arbeid !== null} onClick={() => void gjenopprett(k.id)}>
                    {arbeid === k.id && bekreft !== k.id ? "Kopierer…" : "Gjenopprett"}
                  </button>
                  <button
                    type="button"
                    className={bekreft === k.id ? "knapp fare" : "knapp"}
                    disabled={arbeid !== null}
                    onClick={() => void slett(k.id)}
                  >
                    {bekreft === k.id ? "Slett for godt" : "Slett"}
                  </button>
                </li>
              );
            })}
          </ul>
          {melding && <p role="status">{melding}</p>}
          {feil && (
            <p className="feil" role="alert">
              {feil}
            </p>
          )}
        </div>
        <footer className="dialog-fot">
          <button type="button" className="knapp hoved" ref={lukk} onClick={onLukk}>
            Lukk
          </button>
        </footer>
      </div>
    </div>
  );
}
