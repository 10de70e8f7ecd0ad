// The review's parts around the document: the file list, the «Rett» form, a
// list of findings, the label chips and the footer with the write buttons.
import { useMemo, useState } from "react";
import { funntyper, type Funn } from "../detect/funn";
import type { Filpost } from "../kjoring/skann";
import { BARE_ALLE_HINT, LIKEVEL_HINT, funnstatus, tonen, type Merkebrikke, bunntekster } from "./gjennomgang";
import { filstorrelse, treffTekst } from "./tekster";

export function Filnavigasjon(props: { filer: readonly Filpost[]; funn: readonly Funn[]; valgt: string | undefined; onVelg: (id: string) => void }) {
  const antallPerFil = useMemo(() => {
    const m = new Map<string, number>();
    for (const f of props.funn) m.set(f.fileId, (m.get(f.fileId) ?? 0) + 1);
    return m;
  }, [props.funn]);
  return (
    <nav className="gj-filer" aria-label="Filer">
      {props.filer.map((f) => (
        <button
          key={f.id}
          type="button"
          className={`gj-fil${f.id === props.valgt ? " valgt" : ""}`}
          aria-pressed={f.id === props.valgt}
          onClick={() => props.onVelg(f.id)}
        >
          <span className="gj-fil-navn">{f.relative}</span>
          <span className="gj-fil-tall">{`${treffTekst(antallPerFil.get(f.id) ?? 0)} · ${filstorrelse(f.size)}`}</span>
        </button>
      ))}
    </nav>
  );
}

export function Rettskjema(props: { retter: boolean; klar: boolean; svar: string; onRett: (melding: string) => void }) {
  const [melding, setMelding] = useState("");
  return (
    <form
      className="gj-rett"
      onSubmit={(e) => {
        e.preventDefault();
        props.onRett(melding);
      }}
    >
      <input type="text" aria-label="Rett" placeholder="Tredje Person 2 er By" value={melding} onChange={(e) => setMelding(e.target.value)} />
      <button type="submit" className="knapp" disabled={props.retter || !props.klar}>
        {props.retter ? "Jobber…" : "Rett"}
      </button>
      {props.svar && <p className="gj-rett-svar" role="status">{props.svar}</p>}
    </form>
  );
}

/** Findings as buttons: the type, the value and whether it is replaced; a click chooses it and toggles it. */
export function Funnliste(props: {
  navn: string;
  funn: readonly Funn[];
  merket: (f: Funn) => boolean;
  valgt: string | null;
  låst: boolean;
  onVelg: (f: Funn) => void;
}) {
  return (
    <ul className="gj-liste" aria-label={props.navn}>
      {props.funn.map((f) => {
        const status = funnstatus(f, props.merket);
        return (
          <li key={f.id}>
            <button
              type="button"
              className={`gj-funn${f.id === props.valgt ? " valgt" : ""}`}
              aria-pressed={f.id === props.valgt}
              disabled={props.låst}
              onClick={() => props.onVelg(f)}
            >
              <span className={`gj-type tone-${tonen(f.type)}`}>{funntyper[f.type]?.label ?? f.type}</span>
              <span className="gj-verdi">{f.text}</span>
              <span className={`gj-status${f.accepted ? " byttes" : ""}`} title={status === "Byttes likevel" ? LIKEVEL_HINT : undefined}>
                {status}
              </span>
            </button>
          </li>
        );
      })}
    </ul>
  );
}

export function Merkebrikker(props: { brikker: readonly Merkebrikke[] }) {
  if (props.brikker.length === 0) return null;
  return (
    <ul className="gj-brikker" aria-label="Merkelapper">
      {props.brikker.map((b) => (
        <li key={b.token} className="gj-brikke" title={b.antall === 0 ? BARE_ALLE_HINT : undefined}>
          <span className="gj-brikke-merke">{b.token}</span>
          <span className="gj-brikke-tall">{b.antall > 0 ? `×${b.antall}` : "bare alle"}</span>
        </li>
      ))}
    </ul>
  );
}

export function Bunnlinje(props: {
  bunn: ReturnType<typeof bunntekster>;
  skrevet: boolean;
  skriver: boolean;
  opptatt: boolean;
  ingenting: boolean;
  onTilbake: () => void;
  onFerdig: () => void;
  onSkriv: () => void;
}) {
  const { bunn } = props;
  return (
    <footer className="gj-bunn">
      <p className="gj-bunn-linje">{bunn.linje}</p>
      {bunn.melding && <p className="gj-bunn-melding" role="alert">{bunn.melding}</p>}
      {bunn.bildeleser && <p className="gj-bunn-melding">{bunn.bildeleser}</p>}
      <div className="gj-knapper">
        <button type="button" className="knapp" onClick={props.onTilbake}>Tilbake</button>
        <button type="button" className="knapp" disabled={!props.skrevet || props.opptatt} onClick={props.onFerdig}>Ferdig</button>
        <button type="button" className="knapp hoved" disabled={props.opptatt || props.ingenting} onClick={props.onSkriv}>
          {props.skriver ? "Skriver…" : props.skrevet ? "Oppdater kopiene" : "Lag rensede kopier nå"}
        </button>
      </div>
    </footer>
  );
}
