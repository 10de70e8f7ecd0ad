// "Fortsett der du slapp": the recent projects on the start screen.
import { useState } from "react";
import { sammendrag, skillendeSti, visningsnavn, type Prosjektrad } from "./nylige";

export function Nylige(props: {
  prosjekter: Prosjektrad[];
  antall: number;
  opptatt: boolean;
  åpenId?: string | null;
  onÅpne: (p: Prosjektrad) => void;
  onGlem: (p: Prosjektrad) => void;
  onAlle: () => void;
}) {
  const [spørGlem, setSpørGlem] = useState<string | null>(null);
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
      <ul>
        {vist.map((p) => {
          const navn = visningsnavn(p);
          const like = props.prosjekter.filter((q) => q.id !== p.id && visningsnavn(q) === navn);
          const skille = like.length ? ` · ${skillendeSti(p.kilde, like.map((q) => q.kilde))}` : "";
          if (spørGlem === p.id) {
            return (
              <li key={p.id} className="nylige-rad spør">
                <div className="nylige-tekst">
                  <strong>Glem «{navn}»?</strong>
                  <span>Det du har bestemt der, glemmes. Dokumentene og kopiene røres ikke.</span>
                </div>
                <button type="button" className="knapp" onClick={() => setSpørGlem(null)}>Avbryt</button>
                <button
                  type="button"
                  className="knapp hoved"
                  autoFocus
                  onClick={() => {
                    setSpørGlem(null);
                    props.onGlem(p);
                  }}
                >
                  Glem
                </button>
              </li>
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
                <span className="nylige-åpen" title="Prosjektet er åpent. Lukk mappen først hvis du vil glemme det.">Åpent nå</span>
              ) : (
                <button type="button" className="nylige-glem" aria-label="Glem" title="Glem" onClick={() => setSpørGlem(p.id)}>
                  ×
                </button>
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
