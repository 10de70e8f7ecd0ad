// The text tool's side panel: in step 1 what it hides (each value to let
// stand), the own markings and the groups it looks for; in step 2 the labels
// in the answer and what they turn into; in both, the labels it remembers.
import type { Funntypeid } from "../detect/funn";
import { korttype } from "../retningslinjer/gjennomgang";
import { gruppeliste, gruppePa } from "../detect/grupper";
import { lagreTekstGrupper, type Opplysning, type Tekstgjenoppretting, type Tekstrensing } from "../kjoring/tekstrens";
import type { Fane } from "./dokument";
import { useSkrittvis } from "./skrittvis";

export const typenavn = korttype;

function flere(n: number, en: string, mange: string) {
  return `${n} ${n === 1 ? en : mange}`;
}

/** New entries a frame may add to the panel's list. */
const NYE_PER_RAMME = 200;

function Funnliste(props: { opplysninger: readonly Opplysning[]; onPek: (lapp: string | null) => void; onBytt: (nøkler: readonly string[]) => void }) {
  const { onPek, onBytt } = props;
  const vist = useSkrittvis(props.opplysninger, (o) => o.lapp, NYE_PER_RAMME);
  return (
    <ul className="rt-funnliste">
      {vist.map((o) => (
        <li key={o.lapp} onMouseEnter={() => onPek(o.lapp)} onMouseLeave={() => onPek(null)}>
          <label>
            <input type="checkbox" checked={!o.står} onChange={() => onBytt(o.nøkler)} />
            <span className="rt-verdi">{o.verdi}</span> <span className="rt-lapp">{o.står ? "står" : o.lapp}</span>
            {o.antall > 1 && <span className="rt-antall"> ×{o.antall}</span>}
          </label>
        </li>
      ))}
    </ul>
  );
}

/** Step 1's part: what is hidden, the own markings, the groups looked for. */
function Renspanel(props: {
  r: Tekstrensing | null;
  inn: string;
  skjult: number;
  egne: number;
  egneUleselig: boolean;
  tilListen: () => void;
  typer: Set<Funntypeid>;
  setTyper: (t: Set<Funntypeid>) => void;
  onPek: (lapp: string | null) => void;
  onBytt: (nøkler: readonly string[]) => void;
}) {
  const { r, typer } = props;
  const grupper = gruppeliste();
  return (
    <>
      <h2>
        Vuzuv skjuler <span className="antall">{r ? `${props.skjult} av ${r.opplysninger.length}` : ""}</span>
      </h2>
      {!r || r.opplysninger.length === 0 ? (
        <p className="rt-tom">{props.inn.trim() ? "Fant ingenting å skjule i teksten." : "Det Vuzuv finner i teksten, står her."}</p>
      ) : (
        <Funnliste opplysninger={r.opplysninger} onPek={props.onPek} onBytt={props.onBytt} />
      )}
      {props.egneUleselig && <p className="rt-advarsel">Listen «Skjules alltid» kunne ikke låses opp.</p>}
      <button type="button" className="lenke" title="Vis egne merkinger" onClick={props.tilListen}>
        Egne merkinger <span className="antall">{props.egne}</span>
      </button>
      <details className="rt-grupper">
        <summary>
          Vuzuv ser etter <span className="antall">{grupper.filter((g) => gruppePa(g, typer)).length} av {grupper.length}</span>
        </summary>
        {grupper.map((g) => (
          <label key={g.id} title={g.id === "setninger" ? "Bytter hele setningen. Slå av når innholdet er det du vil ha hjelp med." : g.hint}>
            <input
              type="checkbox"
              checked={gruppePa(g, typer)}
              onChange={() => {
                const ny = new Set(typer);
                const på = gruppePa(g, typer);
                for (const t of g.typer) {
                  if (på) ny.delete(t);
                  else ny.add(t);
                }
                lagreTekstGrupper(ny);
                props.setTyper(ny);
              }}
            />
            {g.label}
          </label>
        ))}
      </details>
    </>
  );
}

/** Step 2's part: the labels in the answer and what they turn into. */
function Tilbakepanel(props: { svar: string; tilbakeført: Tekstgjenoppretting | null; kodelisteMelding: string }) {
  const { tilbakeført } = props;
  return (
    <>
      <h2>Merkelappene i teksten</h2>
      {!tilbakeført || tilbakeført.iSvaret.length === 0 ? (
        <p className="rt-tom">{props.svar.trim() ? "Fant ingen merkelapper i teksten." : "Merkelappene i teksten, og hva de blir til, står her."}</p>
      ) : (
        <ul className="rt-funnliste">
          {[...new Map(tilbakeført.iSvaret.map((s) => [s.lapp, s])).values()].map((s) => (
            <li key={s.lapp}>
              {s.lapp} → {s.til ?? "ukjent"}
              {tilbakeført.iSvaret.filter((x) => x.lapp === s.lapp).length > 1 && (
                <span className="rt-antall"> ×{tilbakeført.iSvaret.filter((x) => x.lapp === s.lapp).length}</span>
              )}
            </li>
          ))}
        </ul>
      )}
      {props.kodelisteMelding && <p className="rt-advarsel">{props.kodelisteMelding}</p>}
      {tilbakeført?.iSvaret.some((s) => s.til === undefined) && (
        <p className="rt-hint">Ukjente merkelapper er laget et annet sted eller glemt. De står som de er.</p>
      )}
    </>
  );
}

export function Panel(
  props: { fane: Fane; antallLapper: number; glem: () => void } & Parameters<typeof Renspanel>[0] & Parameters<typeof Tilbakepanel>[0],
) {
  return (
    <aside className="rt-panel" aria-label="Panel">
      {props.fane === "rens" ? <Renspanel {...props} /> : <Tilbakepanel {...props} />}
      {props.antallLapper > 0 && (
        <footer className="rt-panelfot" title="Koblingen mellom merkelappene og det som sto der, kryptert på denne maskinen. Samme person får samme merkelapp neste gang.">
          Vuzuv husker {flere(props.antallLapper, "merkelapp", "merkelapper")}.{" "}
          <button type="button" className="lenke" onClick={props.glem}>
            Glem dem
          </button>
        </footer>
      )}
    </aside>
  );
}
