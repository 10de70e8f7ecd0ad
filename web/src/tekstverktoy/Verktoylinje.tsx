// The text tool's top bar: back, the file menu with its naming field, how
// thoroughly the input is read, the steps, the view and the buttons.
import type { Tidligere } from "../kjoring/tekstrens";
import type { Aktiv, Dokument } from "./dokument";
import type { LagretTekst } from "./lagredetekster";
import type { Tekstformat } from "./skrivere";

export interface Filvalg {
  aktiv: Aktiv;
  ulagret: boolean;
  filmeny: boolean;
  settFilmeny: (åpen: boolean) => void;
  navnefelt: string | null;
  settNavnefelt: (navn: string | null) => void;
  lagrede: LagretTekst[];
  harResultat: boolean;
  eksportHode: string;
  nyTekst: () => void;
  åpneFil: () => void;
  lagre: (navn?: string) => void;
  eksporter: (f: Tekstformat) => void;
  åpneLagret: (t: LagretTekst) => void;
}

function Filmeny(p: Filvalg) {
  const { aktiv, navnefelt } = p;
  return (
    <div className="rt-fil">
      <button type="button" className="rt-filnavn" aria-haspopup="menu" aria-expanded={p.filmeny} onClick={() => p.settFilmeny(!p.filmeny)}>
        {aktiv.navn}
        {p.ulagret && <span className="rt-ulagret" title="Ikke lagret" aria-label="Ikke lagret" />}
      </button>
      {p.filmeny && (
        <div className="rt-filmeny" role="menu">
          <button type="button" role="menuitem" onClick={p.nyTekst}>Ny tekst</button>
          <button type="button" role="menuitem" onClick={p.åpneFil}>Åpne fil …</button>
          <button type="button" role="menuitem" onClick={() => p.lagre()}>
            Lagre i Vuzuv <kbd>Ctrl+S</kbd>
          </button>
          <button type="button" role="menuitem" onClick={() => { p.settFilmeny(false); p.settNavnefelt(aktiv.id ? aktiv.navn : ""); }}>
            {aktiv.id ? "Gi nytt navn …" : "Lagre som …"}
          </button>
          <span className="rt-menyhode">{p.eksportHode}</span>
          {(["txt", "docx", "doc"] as const).map((f) => (
            <button key={f} type="button" role="menuitem" disabled={!p.harResultat} onClick={() => p.eksporter(f)}>
              .{f}
            </button>
          ))}
          {p.lagrede.length > 0 && <span className="rt-menyhode">Lagret i Vuzuv</span>}
          {p.lagrede.map((t) => (
            <button key={t.id} type="button" role="menuitem" onClick={() => p.åpneLagret(t)}>
              {t.navn}{" "}
              <span className="rt-dato">{new Date(t.endret).toLocaleDateString("nb-NO", { day: "numeric", month: "short" })}</span>
            </button>
          ))}
        </div>
      )}
      {navnefelt !== null && (
        <form
          className="rt-navnefelt"
          onSubmit={(e) => {
            e.preventDefault();
            const n = navnefelt;
            p.settNavnefelt(null);
            p.lagre(n);
          }}
        >
          <input aria-label="Navn" placeholder="Ny tekst" autoFocus value={navnefelt} onChange={(e) => p.settNavnefelt(e.target.value)} />
          <button type="submit" className="knapp hoved">Lagre</button>
        </form>
      )}
    </div>
  );
}

/** How the input is read: the rules only, the sentence model too, or the model at work. */
function Lesemerke(props: { modell: boolean; lestNå?: Tidligere; leser: string | null; inn: string; lesGrundig: () => void }) {
  const { inn } = props;
  if (!props.modell)
    return (
      <span
        className="rt-lesing"
        title="Reglene og ordleseren har lest teksten. Setningsmodellen, som dokumentene også leses med, er ikke på denne maskinen, så private setninger kan bli stående."
      >
        Rask sjekk
      </span>
    );
  if (props.lestNå)
    return (
      <span className="rt-lesing" title="Lest med reglene, ordleseren og setningsmodellen, som dokumentene.">
        Lest grundig
      </span>
    );
  if (props.leser !== null && props.leser === inn)
    return (
      <span className="rt-lesing" title="Setningsmodellen leser teksten.">
        Leser grundig …
      </span>
    );
  return (
    <span className="rt-lesing">
      <span title="Reglene og ordleseren har lest teksten mens du skrev. Setningsmodellen leser den når du stopper opp, og alltid før den kopieres.">
        Rask sjekk
      </span>
      {inn.trim() && (
        <>
          {" "}
          <button type="button" className="lenke" onClick={props.lesGrundig}>
            Les grundig
          </button>
        </>
      )}
    </span>
  );
}

export function Verktoylinje(props: {
  dok: Dokument;
  fil: Filvalg;
  lesing: Parameters<typeof Lesemerke>[0];
  tilbake: () => void;
  byttFane: (f: Dokument["fane"]) => void;
  formatering: () => void;
  kodeliste: boolean;
  byttKodeliste: () => void;
  kopier: () => void;
  zoom: number;
  settZoom: (z: number) => void;
  panel: boolean;
  togglePanel: () => void;
  skjult: number;
}) {
  const { dok, zoom, settZoom } = props;
  const { fane, html, visning } = dok;
  return (
    <header className="rt-topp">
      <button type="button" className="tilbake" title="Tilbake (Esc)" onClick={props.tilbake}>
        ‹ Tilbake
      </button>
      <Filmeny {...props.fil} />
      <Lesemerke {...props.lesing} />
      <div className="rt-faner" role="tablist" aria-label="Steg">
        <button type="button" role="tab" aria-selected={fane === "rens"} onClick={() => props.byttFane("rens")}>
          <span className="rt-nr">1</span> Rens tekst
        </button>
        <button type="button" role="tab" aria-selected={fane === "tilbake"} onClick={() => props.byttFane("tilbake")}>
          <span className="rt-nr">2</span> Tilbakefør tekst
        </button>
      </div>
      {fane === "rens" && (
        <button type="button" className={`rt-aa${html !== null ? " på" : ""}`} aria-pressed={html !== null} title="Formatering" onClick={props.formatering}>
          Aa
        </button>
      )}
      <div className="rt-vis" role="group" aria-label="Vis arket">
        <button type="button" aria-pressed={visning === "original"} onClick={() => dok.setVisning("original")}>
          {fane === "rens" ? "Original" : "Med merkelapper"}
        </button>
        <button type="button" aria-pressed={visning === "renset"} disabled={fane === "rens" ? !dok.inn.trim() : !dok.svar.trim()} onClick={() => dok.setVisning("renset")}>
          {fane === "rens" ? "Renset" : "Med navnene"}
        </button>
      </div>
      {fane === "rens" && (
        <button type="button" className="knapp" aria-pressed={props.kodeliste} onClick={props.byttKodeliste}>
          Kodeliste
        </button>
      )}
      <button type="button" className="knapp hoved" disabled={!props.fil.harResultat} onClick={props.kopier}>
        Kopier
      </button>
      <div className="rt-zoom" role="group" aria-label="Zoom">
        <button type="button" title="Zoom ut (Ctrl+−)" aria-label="Zoom ut (Ctrl+−)" onClick={() => settZoom(zoom - 0.1)}>
          −
        </button>
        <button type="button" title="Faktisk størrelse (Ctrl+0)" onClick={() => settZoom(1)}>
          {Math.round(zoom * 100)} %
        </button>
        <button type="button" title="Zoom inn (Ctrl++)" aria-label="Zoom inn (Ctrl++)" onClick={() => settZoom(zoom + 0.1)}>
          +
        </button>
      </div>
      <button type="button" className="knapp" onClick={props.togglePanel}>
        {props.panel ? "Skjul panelet" : "Vis panelet"}
        {fane === "rens" && props.skjult > 0 ? ` ${props.skjult}` : ""}
      </button>
    </header>
  );
}
