// The projects page: every project and every saved text of the text tool,
// searched and sorted, each to open, show in the file manager or forget.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { kallVert } from "../vert/vert";
import { lagredeTekster, slettTekst, TEKSTER_HENDELSE, type LagretTekst } from "../tekstverktoy/lagredetekster";
import { escapeForLag, erOversteLag, lagErApent } from "../deler/lag";
import { sammendrag, type Prosjektrad } from "./nylige";
import { Glemrad, ÅpentNå } from "./Nylige";
import {
  GLEM_PROSJEKT, GLEM_TEKST, gjennomgåttProsent, oppføringer, tekstlinje, VIS_I_FILBEHANDLEREN, type Sortering,
} from "./prosjektvalg";
import { feilmelding } from "../grunn/sma";

/** A project's row: open it, show its source in the file manager, forget it (unless it is open). */
function Prosjektlinje(props: {
  p: Prosjektrad;
  navn: string;
  opptatt: boolean;
  åpent: boolean;
  glem: ReactNode;
  onÅpne: (p: Prosjektrad) => void;
  onVis: (p: Prosjektrad) => void;
}) {
  const { p } = props;
  const andel = gjennomgåttProsent(p);
  return (
    <li className="ps-rad">
      <button type="button" className="ps-åpne" title={p.kilde} disabled={props.opptatt} onClick={() => props.onÅpne(p)}>
        <span className={`nylige-ikon ${p.som}`} aria-hidden="true" />
        <span className="nylige-tekst">
          <strong>{props.navn}</strong>
          <span>{sammendrag(p)}</span>
          <bdi className="ps-sti" dir="ltr">
            {p.kilde}
          </bdi>
          {andel !== null && (
            <span className="ps-fremdrift" aria-hidden="true">
              <span style={{ width: `${andel}%` }} />
            </span>
          )}
        </span>
      </button>
      <button type="button" className="lenke" onClick={() => props.onVis(p)}>
        {VIS_I_FILBEHANDLEREN}
      </button>
      {props.åpent ? <ÅpentNå /> : props.glem}
    </li>
  );
}

export function Prosjektside(props: {
  prosjekter: readonly Prosjektrad[];
  åpenId?: string | null;
  opptatt: boolean;
  /** The page lies over an open review, whose keys it keeps to itself. */
  overGjennomgang?: boolean;
  onLukk: () => void;
  onÅpne: (p: Prosjektrad) => void;
  onGlem: (p: Prosjektrad) => void;
  /** Opens the text tool with the text; a text answered is why it did not. */
  onÅpneTekst: (t: LagretTekst) => string | void;
}) {
  const [søk, setSøk] = useState("");
  const [sortering, setSortering] = useState<Sortering>("brukt");
  const [tekster, setTekster] = useState<LagretTekst[]>([]);
  const [spørGlem, setSpørGlem] = useState<string | null>(null);
  const [melding, setMelding] = useState("");
  const side = useRef<HTMLElement>(null);

  const lastTekster = useCallback(() => {
    lagredeTekster()
      .then((l) => setTekster(l.tekster))
      .catch((e) => console.warn("tekster:", e));
  }, []);
  useEffect(() => {
    lastTekster();
    window.addEventListener(TEKSTER_HENDELSE, lastTekster);
    return () => window.removeEventListener(TEKSTER_HENDELSE, lastTekster);
  }, [lastTekster]);

  // Escape goes back unless someone took it, a layer is open, or the search field has text.
  const tast = useRef<(e: KeyboardEvent) => void>(() => {});
  tast.current = (e: KeyboardEvent) => {
    const øverst = erOversteLag(side.current);
    if (e.key === "Escape" && !søk && !lagErApent()) {
      if (escapeForLag(e, side.current)) props.onLukk();
    }
    // Over a review, the review below must not act on the page's keys.
    if (props.overGjennomgang && øverst) e.stopPropagation();
  };
  // In place when the page is drawn, so an Escape right after it shows is not lost.
  useLayoutEffect(() => {
    const f = (e: KeyboardEvent) => tast.current(e);
    window.addEventListener("keydown", f, true);
    return () => window.removeEventListener("keydown", f, true);
  }, []);

  const glemTekst = (t: LagretTekst) => {
    slettTekst(t.id)
      .then((l) => setTekster([...l].sort((a, b) => b.endret.localeCompare(a.endret))))
      .catch((e) => setMelding(feilmelding(e)));
  };
  const visIFilbehandleren = (p: Prosjektrad) => {
    kallVert("vis_i_finder", { sti: p.kilde }).catch((e) => setMelding(feilmelding(e)));
  };

  const liste = oppføringer(props.prosjekter, tekster, søk, sortering);
  const tom = props.prosjekter.length === 0 && tekster.length === 0;
  const sortKnapp = (s: Sortering, tekst: string) => (
    <button type="button" className="ps-sort" aria-pressed={sortering === s} onClick={() => setSortering(s)}>
      {tekst}
    </button>
  );

  return (
    <section className="ps-side" ref={side} aria-label="Prosjekter">
      <header className="chrome-side" data-dra-vindu="">
        <span className="merke-navn">Vuzuv</span>
        <h1>Prosjekter</h1>
      </header>
      <div className="ps-verktøy">
        <button type="button" className="tilbake" title="Tilbake (Esc)" onClick={props.onLukk}>
          ‹ Tilbake
        </button>
        <input
          type="search"
          className="ps-søk"
          aria-label="Søk i prosjektene"
          placeholder="Søk i prosjektene"
          autoFocus
          value={søk}
          onChange={(e) => setSøk(e.target.value)}
        />
        <div className="ps-sortering" role="group" aria-label="Sortering">
          {sortKnapp("brukt", "Sist brukt")}
          {sortKnapp("navn", "Navn")}
        </div>
      </div>
      {melding && (
        <p className="ps-melding" role="status">
          {melding}
        </p>
      )}
      {liste.length === 0 ? (
        <p className="ps-tom">{tom || !søk.trim() ? "Ingen prosjekter ennå." : `Ingen prosjekter passer «${søk.trim()}».`}</p>
      ) : (
        <ul className="ps-liste">
          {liste.map((o) => {
            const glemmes = () => {
              setSpørGlem(null);
              if (o.art === "prosjekt") props.onGlem(o.p);
              else glemTekst(o.t);
            };
            if (spørGlem === o.id)
              return (
                <Glemrad
                  key={o.id}
                  navn={o.navn}
                  tekst={o.art === "prosjekt" ? GLEM_PROSJEKT : GLEM_TEKST}
                  klasse="ps-rad"
                  onAvbryt={() => setSpørGlem(null)}
                  onGlem={glemmes}
                />
              );
            const glem = (
              <button type="button" className="nylige-glem" aria-label="Glem" title="Glem" onClick={() => setSpørGlem(o.id)}>
                ×
              </button>
            );
            if (o.art === "tekst")
              return (
                <li key={o.id} className="ps-rad">
                  <button type="button" className="ps-åpne" onClick={() => setMelding(props.onÅpneTekst(o.t) ?? "")}>
                    <span className="nylige-ikon tekst" aria-hidden="true" />
                    <span className="nylige-tekst">
                      <strong>{o.navn}</strong>
                      <span>{tekstlinje(o.t)}</span>
                    </span>
                  </button>
                  {glem}
                </li>
              );
            return (
              <Prosjektlinje
                key={o.id}
                p={o.p}
                navn={o.navn}
                opptatt={props.opptatt}
                åpent={props.åpenId === o.p.id}
                glem={glem}
                onÅpne={props.onÅpne}
                onVis={visIFilbehandleren}
              />
            );
          })}
        </ul>
      )}
    </section>
  );
}
