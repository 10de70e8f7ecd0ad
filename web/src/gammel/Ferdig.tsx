// The older screen's last step: what was written, what was not and why, and
// where the copies lie. Every block shows only when it applies.
import "./ferdig.css";
import { vert } from "../vert/vert";
import type { Kopiutfall } from "./skriv";

/** How many of a list show while the report holds them; a held-back report leaves the screen the only place. */
export const VIS_FORST = 6;

function Liste(props: { linjer: readonly string[]; alle: boolean; navn: string }) {
  const vist = props.alle ? props.linjer : props.linjer.slice(0, VIS_FORST);
  const rest = props.linjer.length - vist.length;
  return (
    <ul className="ferdig-liste" aria-label={props.navn}>
      {vist.map((l, i) => (
        <li key={i}>{l}</li>
      ))}
      {rest > 0 && <li>… og {rest} til</li>}
    </ul>
  );
}

const filer = (n: number, hva: string) => `${n} ${n === 1 ? "fil" : "filer"} ${hva}`;

export function Ferdig(props: {
  utfall: Kopiutfall;
  /** Whether the key's 24 words have been noted as written down. */
  ordNotert: boolean;
  /** Opens the copy folder; the host's file manager when not given. */
  onApneMappe?: () => void;
  onRett: () => void;
  onNyMappe: () => void;
  onAvslutt: () => void;
  onPseudonymer: () => void;
}) {
  const u = props.utfall;
  const holdt = u.rapportHoldt;
  const iRapporten = ` Detaljene står i ${u.rapportNavn}.`;
  const åpne = props.onApneMappe ?? (() => void vert.openFolder(u.mappe).catch((e) => console.warn("åpne mappe:", e)));
  return (
    <section className="ferdig" aria-label="Ferdig">
      <h2>Ferdig</h2>
      <p className="ferdig-antall">{u.skrevet > 0 ? `${u.skrevet} ${u.skrevet === 1 ? "fil" : "filer"}.` : "Ingen kopi ble skrevet."}</p>
      <p className={u.kildeAdvarsel ? "ferdig-advarsel" : undefined}>{u.kildeAdvarsel ?? "Originalene er urørt."}</p>

      {u.bildeleser && (
        <p className="ferdig-advarsel" role="alert">
          {u.bildeleser.melding}
          {holdt ? " Filene står under." : iRapporten}{" "}
          <button type="button" className="lenke" onClick={props.onAvslutt}>
            Avslutt Vuzuv
          </button>
        </p>
      )}

      {u.urørt && (
        <p className="ferdig-advarsel">
          <strong>Kopien er ikke renset.</strong> {u.urørt}
          {holdt ? "" : iRapporten}
        </p>
      )}

      {holdt && (
        <div className="ferdig-blokk">
          <p>
            <strong>Rapporten er holdt tilbake.</strong> En linje i den inneholdt fortsatt en opplysning som skulle vært borte, så{" "}
            {u.rapportNavn} har bare tallene.
          </p>
          {u.sjekkSelv.length > 0 && (
            <>
              <p>Se over disse kopiene selv:</p>
              <Liste linjer={u.sjekkSelv} alle navn="Se over selv" />
            </>
          )}
        </div>
      )}

      {u.ikkeSkrevet.length > 0 && (
        <div className="ferdig-blokk">
          <p>
            <strong>{filer(u.ikkeSkrevet.length, "ble ikke skrevet.")}</strong> Vuzuv leste kopien før den ble lagret og fant at noe sto
            igjen. Da lagres den ikke.{holdt ? " Rapporten er holdt tilbake, så alle står her." : iRapporten}
          </p>
          <Liste linjer={u.ikkeSkrevet} alle={holdt} navn="Ikke skrevet" />
        </div>
      )}

      {u.ikkeIKopimappen.length > 0 && (
        <div className="ferdig-blokk">
          <p>
            <strong>{filer(u.ikkeIKopimappen.length, "ligger ikke i kopimappen.")}</strong> De kunne ikke leses eller skrives, eller er av en
            type Vuzuv ikke leser.{holdt ? " Rapporten er holdt tilbake, så alle står her med grunnen." : ` Grunnen står i ${u.rapportNavn}.`}
          </p>
          <Liste linjer={u.ikkeIKopimappen} alle={holdt} navn="Ikke i kopimappen" />
        </div>
      )}

      {u.skrevet > 0 && !u.urørt && (
        <p>
          <strong>Behold originalene.</strong> De rensede kopiene mangler opplysninger med vilje.
        </p>
      )}

      {u.pseudonymer && (
        <p>
          Pseudonymer med nøkkel {u.pseudonymer.nokkelId}. Kodene kan gjøres om i Vuzuv.
          {props.ordNotert ? "" : " Nøkkelen finnes bare på denne maskinen ennå — skriv ned de 24 ordene."}{" "}
          <button type="button" className="lenke" onClick={props.onPseudonymer}>
            Pseudonymer…
          </button>
        </p>
      )}

      <p className="ferdig-mappe">{u.mappe}</p>
      <div className="ferdig-knapper">
        <button type="button" className="knapp hoved" onClick={åpne}>
          Åpne mappe
        </button>
        <button type="button" className="knapp" onClick={props.onRett}>
          Rett
        </button>
        <button type="button" className="knapp" onClick={props.onNyMappe}>
          Ny mappe
        </button>
      </div>
    </section>
  );
}
