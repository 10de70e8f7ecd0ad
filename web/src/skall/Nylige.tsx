// "Fortsett der du slapp": the recent projects on the start screen, and the
// project rows and forget question it shares with the chooser and the projects page.
import { useState } from "react";
import { sammendrag, skillendeSti, visningsnavn, type Prosjektrad } from "./nylige";
import { GLEM_PROSJEKT, ÅPENT_GLEM } from "./prosjektvalg";

/** A row turned into the question "Glem «<navn>»?". */
export function Glemrad(props: { navn: string; tekst: string; klasse: string; onAvbryt: () => void; onGlem: () => void }) {
  return (
    <li className={`${props.klasse} spør`}>
      <div className="nylige-tekst">
        <strong>Glem «{props.navn}»?</strong>
        <span>{props.tekst}</span>
      </div>
      <button type="button" className="knapp" onClick={props.onAvbryt}>Avbryt</button>
      <button type="button" className="knapp hoved" autoFocus onClick={props.onGlem}>
        Glem
      </button>
    </li>
  );
}

export function ÅpentNå() {
  return (
    <span className="nylige-åpen" title={ÅPENT_GLEM}>
      Åpent nå
    </span>
  );
}

/** Project rows: open on click, «Åpent nå» for the open one, else «×» with the forget question. */
export function Prosjektrader(props: {
  prosjekter: readonly Prosjektrad[];
  /** The list equal names are told apart within; none: no telling apart. */
  alle?: readonly Prosjektrad[];
  opptatt: boolean;
  åpenId?: string | null;
  onÅpne: (p: Prosjektrad) => void;
  onGlem: (p: Prosjektrad) => void;
}) {
  const [spørGlem, setSpørGlem] = useState<string | null>(null);
  return (
    <ul>
      {props.prosjekter.map((p) => {
        const navn = visningsnavn(p);
        const like = (props.alle ?? []).filter((q) => q.id !== p.id && visningsnavn(q) === navn);
        const skille = like.length ? ` · ${skillendeSti(p.kilde, like.map((q) => q.kilde))}` : "";
        if (spørGlem === p.id) {
          return (
            <Glemrad
              key={p.id}
              navn={navn}
              tekst={GLEM_PROSJEKT}
              klasse="nylige-rad"
              onAvbryt={() => setSpørGlem(null)}
              onGlem={() => {
                setSpørGlem(null);
                props.onGlem(p);
              }}
            />
          );
        }
        return (
          <li key={p.id} className="nylige-rad">
            <button type="button" className="nylige-åpne" title={p.kilde} disabled={props.opptatt} onClick={() => props.onÅpne(p)}>
              <span className={`nylige-ikon ${p.som}`} aria-hidden="true" />
              <span className="nylige-tekst">
                <strong>{navn + skille}</strong>
                <span>{sammendrag(p)}</span>
              </span>
            </button>
            {props.åpenId === p.id ? (
              <ÅpentNå />
            ) : (
              <button type="button" className="nylige-glem" aria-label="Glem" title="Glem" onClick={() => setSpørGlem(p.id)}>
                ×
              </button>
            )}
          </li>
        );
      })}
    </ul>
  );
}

export function Nylige(props: {
  prosjekter: Prosjektrad[];
  antall: number;
  opptatt: boolean;
  åpenId?: string | null;
  onÅpne: (p: Prosjektrad) => void;
  onGlem: (p: Prosjektrad) => void;
  onAlle: () => void;
}) {
  const vist = props.prosjekter.slice(0, props.antall);
  if (vist.length === 0) return null;
  return (
    <section className="nylige" aria-label="Fortsett der du slapp">
      <header className="nylige-hode">
        <h2>Fortsett der du slapp</h2>
        <button type="button" className="lenke" onClick={props.onAlle}>
          Alle prosjekter
        </button>
      </header>
      <Prosjektrader
        prosjekter={vist}
        alle={props.prosjekter}
        opptatt={props.opptatt}
        åpenId={props.åpenId}
        onÅpne={props.onÅpne}
        onGlem={props.onGlem}
      />
    </section>
  );
}
