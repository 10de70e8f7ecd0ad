// The shell's project dialogs: choosing among a source's projects, naming a
// new project (or a copy of the open one), and the card for a project whose
// folder or document is not found.
import { useEffect, useRef, useState } from "react";
import { Modal } from "../deler/Modal";
import { visningsnavn, type Prosjektrad } from "./nylige";
import { Prosjektrader } from "./Nylige";
import { MAKS_NAVN, NYTT_PROSJEKT, rensNavn } from "./prosjektvalg";

export function Prosjektvelger(props: {
  tittel: string;
  prosjekter: readonly Prosjektrad[];
  åpenId?: string | null;
  opptatt: boolean;
  onVelg: (p: Prosjektrad) => void;
  onGlem: (p: Prosjektrad) => void;
  onNytt: () => void;
  onLukk: () => void;
}) {
  return (
    <Modal tittel={`«${props.tittel}» har ${props.prosjekter.length} ${props.prosjekter.length === 1 ? "prosjekt" : "prosjekter"}`} underTopp klasse="velger-dialog" onLukk={props.onLukk}>
      <div className="nylige velger">
        <Prosjektrader
          prosjekter={props.prosjekter}
          opptatt={props.opptatt}
          åpenId={props.åpenId}
          onÅpne={props.onVelg}
          onGlem={props.onGlem}
        />
      </div>
      <button type="button" className="knapp" onClick={props.onNytt}>
        {NYTT_PROSJEKT}
      </button>
    </Modal>
  );
}

export function Navngiving(props: {
  tittel: string;
  tekst: string;
  forslag: string;
  onAvbryt: () => void;
  onOpprett: (navn: string) => void;
}) {
  const [navn, setNavn] = useState(props.forslag);
  const felt = useRef<HTMLInputElement>(null);
  useEffect(() => {
    felt.current?.focus();
    felt.current?.select();
  }, []);
  const rent = rensNavn(navn);
  return (
    <Modal
      tittel={props.tittel}
      underTopp
      klasse="navn-dialog"
      onLukk={props.onAvbryt}
      knapper={
        <>
          <button type="button" className="knapp" onClick={props.onAvbryt}>
            Avbryt
          </button>
          <button type="submit" form="navngiving" className="knapp hoved" disabled={!rent}>
            Opprett
          </button>
        </>
      }
    >
      <form
        id="navngiving"
        onSubmit={(e) => {
          e.preventDefault();
          if (rent) props.onOpprett(rent);
        }}
      >
        <p>{props.tekst}</p>
        <label className="felt">
          <span>Navn</span>
          <input
            ref={felt}
            type="text"
            maxLength={MAKS_NAVN}
            placeholder="For eksempel «Innsyn parten» eller «Presse»"
            value={navn}
            onChange={(e) => setNavn(e.target.value)}
          />
        </label>
      </form>
    </Modal>
  );
}

export function Bortekort(props: {
  p: Prosjektrad;
  /** With a review open the card is a modal. */
  iModal: boolean;
  melding?: string;
  onFinn: () => void;
  onGlem: () => void;
  onLukk: () => void;
}) {
  const { p } = props;
  const hva = p.som === "dokument" ? "dokumentet" : "mappen";
  const tekst = (
    <div>
      <strong>
        Finner ikke {hva} til «{visningsnavn(p)}»
      </strong>
      <p>Den lå i {p.kilde}. Er den flyttet, eller ligger den på en disk som ikke er koblet til?</p>
      {props.melding && <p role="status">{props.melding}</p>}
    </div>
  );
  const finn = (
    <button type="button" className="knapp hoved" onClick={props.onFinn}>
      Finn {hva} …
    </button>
  );
  const glem = (
    <button type="button" className="knapp" onClick={props.onGlem}>
      Glem
    </button>
  );
  if (props.iModal)
    return (
      <Modal
        tittel="Åpne prosjekt"
        underTopp
        onLukk={props.onLukk}
        knapper={
          <>
            {glem}
            <button type="button" className="knapp" onClick={props.onLukk}>
              Lukk
            </button>
            {finn}
          </>
        }
      >
        <div className="borte-kort i-modal">{tekst}</div>
      </Modal>
    );
  return (
    <div className="borte-kort" role="group" aria-label="Finner ikke kilden">
      {tekst}
      {finn}
      {glem}
      <button type="button" className="lukk" aria-label="Lukk" onClick={props.onLukk}>
        ×
      </button>
    </div>
  );
}
