// The prepare step of a folder: what will be read, and how.
import { sisteLedd } from "../skall/kilde";
import type { Mappevalg } from "./Start";
import { Filvalg } from "./Filvalg";

export function Forbered(props: { valg: Mappevalg; onBytt: () => void; onTilbake: () => void; onValgte: (valgte: string[]) => void }) {
  const { valg } = props;
  return (
    <section className="start forbered">
      <div className="forbered-kilde">
        <h2>{sisteLedd(valg.mappe)}</h2>
        <p className="forbered-sti">{valg.mappe}</p>
        <button type="button" className="knapp" onClick={props.onBytt}>Bytt mappe</button>
        <button type="button" className="knapp" onClick={props.onTilbake}>Tilbake</button>
      </div>
      <Filvalg key={valg.mappe} filer={valg.filer} valgte={valg.valgte} onValgte={props.onValgte} />
    </section>
  );
}
