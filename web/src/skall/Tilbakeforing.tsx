// Restore from the window: the chosen copy folders and copies are turned back
// one by one with the command line's own restore, each with its audit event;
// the panel lists what came back and what did not.
import { useState } from "react";
import { kallVert } from "../vert/vert";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { prosjektId } from "../kjoring/prosjektlager";
import { tilbakeHendelse } from "../kjoring/rens";
import { tilbakefor, tilbakeforingstekst, type Tilbakeforingsresultat } from "../kjoring/tilbakeforing";
import { feilmelding } from "../grunn/sma";
import { Modal } from "../deler/Modal";
import { INGEN_FILBEHANDLER, KOPIER_STIEN, kopierTekst, STIEN_KOPIERT } from "../deler/mappesti";

export const VELG_TITTEL = "Velg kopimappen eller kopiene Vuzuv laget";
export const VELG_KNAPP = "Tilbakefør";
export const VELG_MAPPETITTEL = "Velg kopimappen Vuzuv laget";
export const ADVARSEL = "Det tilbakeførte har personopplysningene i seg igjen.";

export interface Tilbakeført {
  navn: string;
  sti: string;
  tekst: string;
}
export interface Tilbakeforingsutfall {
  ferdige: Tilbakeført[];
  feil: string[];
}

/** What the restore uses of the host; tests give their own. */
export interface Tilbakeforingsdeler {
  erMappe: (sti: string) => Promise<boolean>;
  tilbakefor: (sti: string, som: "mappe" | "dokument") => Promise<Tilbakeforingsresultat>;
  revisjon: (sti: string, som: "mappe" | "dokument", r: Tilbakeforingsresultat) => Promise<void>;
}

const sisteNavn = (sti: string) => sti.replace(/[\\/]+$/, "").split(/[\\/]/).pop() ?? sti;

export const vertsdeler: Tilbakeforingsdeler = {
  erMappe: (sti) => kallVert("list_documents", { root: sti }).then(() => true, () => false),
  tilbakefor: (sti, som) => tilbakefor(sti, som),
  revisjon: async (sti, som, r) => {
    const id = await prosjektId({ som, sti }).catch(() => "ukjent");
    await skrivRevisjon(tilbakeHendelse("appen", id, r.filer, r.koder, r.områder));
  },
};

/** Restores each path in order; a failure is kept as «<name>: <message>», or just the message for one path. */
export async function tilbakeførStier(
  stier: readonly string[],
  framdrift: (tekst: string) => void,
  deler: Tilbakeforingsdeler = vertsdeler,
): Promise<Tilbakeforingsutfall> {
  const ut: Tilbakeforingsutfall = { ferdige: [], feil: [] };
  for (const [i, sti] of stier.entries()) {
    framdrift(stier.length === 1 ? "Leser …" : `${i + 1} av ${stier.length}`);
    try {
      const som = (await deler.erMappe(sti)) ? "mappe" : "dokument";
      const r = await deler.tilbakefor(sti, som);
      await deler.revisjon(sti, som, r).catch(() => undefined);
      ut.ferdige.push({ navn: sisteNavn(r.sti), sti: r.sti, tekst: tilbakeforingstekst(r) });
    } catch (e) {
      ut.feil.push(stier.length === 1 ? feilmelding(e) : `${sisteNavn(sti)}: ${feilmelding(e)}`);
    }
  }
  return ut;
}

/** «Vis i filbehandleren», and the path to copy when no file manager answers. */
function VisIFilbehandleren(props: { sti: string }) {
  const [ingen, setIngen] = useState(false);
  const [kopiert, setKopiert] = useState(false);
  return (
    <>
      <button type="button" className="knapp" onClick={() => void kallVert("vis_i_finder", { sti: props.sti }).catch(() => setIngen(true))}>
        Vis i filbehandleren
      </button>
      {ingen && (
        <span className="mappesti">
          {INGEN_FILBEHANDLER} <code>{props.sti}</code>{" "}
          <button type="button" className="knapp" onClick={() => void kopierTekst(props.sti).then(setKopiert)}>
            {kopiert ? STIEN_KOPIERT : KOPIER_STIEN}
          </button>
        </span>
      )}
    </>
  );
}

export function Tilbakeforingsresultat(props: { utfall: Tilbakeforingsutfall; onLukk?: () => void }) {
  const { ferdige, feil } = props.utfall;
  return (
    <div className="tilbake-resultat" role="group" aria-label="Tilbakeføring">
      {ferdige.length > 0 && (
        <>
          <h3>{ferdige.length === 1 ? "Tilbakeført" : `${ferdige.length} tilbakeført`}</h3>
          <ul>
            {ferdige.map((f) => (
              <li key={f.sti}>
                <strong>{f.navn}</strong> <span>{f.tekst}</span>{" "}
                <VisIFilbehandleren sti={f.sti} />
              </li>
            ))}
          </ul>
          <p className="advarsel">{ADVARSEL}</p>
        </>
      )}
      {feil.length > 0 && (
        <>
          <h3>Tilbakeføringen gikk ikke</h3>
          <ul>
            {feil.map((f, i) => (
              <li key={i}>{f}</li>
            ))}
          </ul>
        </>
      )}
      {props.onLukk && (
        <button type="button" className="knapp" onClick={props.onLukk}>
          Lukk
        </button>
      )}
    </div>
  );
}

/** Over an open review, the progress and the result show in a modal instead. */
export function Tilbakeforingsmodal(props: { framdrift: string | null; utfall: Tilbakeforingsutfall | null; onLukk: () => void }) {
  return (
    <Modal tittel="Tilbakefør" onLukk={props.utfall ? props.onLukk : () => undefined}>
      {props.utfall ? (
        <Tilbakeforingsresultat utfall={props.utfall} onLukk={props.onLukk} />
      ) : (
        <p role="status">{props.framdrift ?? "Leser …"}</p>
      )}
    </Modal>
  );
}
