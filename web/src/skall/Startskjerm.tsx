// The start screen under the shell's top bar: the three ways in, the restore's
// progress, a moved project's card, the reminder of old backups, the recent
// projects and the shell's message.
import { gamleKopier, GAMMEL_ETTER_DAGER, storrelse, type Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import type { Kildeåpning } from "./kildeapning";
import { Nylige } from "./Nylige";
import type { Prosjekthandlinger } from "./prosjekthandlinger";
import { Bortekort } from "./Prosjektdialoger";
import type { Lagvalg, Sidevalg } from "./skjermer";
import { Tilbakeforingsresultat } from "./Tilbakeforing";
import type { Tilbakeforingsstand } from "./tilbakeforingslop";

function Logo() {
  return (
    <svg className="logo" viewBox="0 0 32 32" width="26" height="26" aria-hidden="true">
      <rect x="2" y="2" width="28" height="28" rx="8" fill="rgba(255,255,255,.18)" stroke="#fff" strokeWidth="1.6" />
      <path d="M9 11 L16 22 L23 11" fill="none" stroke="#fff" strokeWidth="2.6" strokeLinecap="round" strokeLinejoin="round" />
      <rect x="9" y="24.5" width="14" height="2.4" rx="1.2" fill="#fff" />
    </svg>
  );
}

/** The top bar while no review is open (the review has its own). */
export function Toppfelt(props: { hjem: () => void; visLag: (l: Lagvalg) => void; kopier: boolean; visKopier: () => void }) {
  return (
    <header className="chrome topp" data-dra-vindu="">
      <button type="button" className="merke" title="Til startskjermen" aria-label="Til startskjermen" onClick={props.hjem}>
        <Logo />
        <span className="merke-navn">Vuzuv</span>
      </button>
      <span className="topp-midt" />
      <nav className="topp-verktøy">
        <button type="button" className="topp-lenke" onClick={() => props.visLag({ navn: "nøkkel" })}>
          Nøkkel
        </button>
        {props.kopier && (
          <button type="button" className="topp-lenke" onClick={props.visKopier}>
            Sikkerhetskopier
          </button>
        )}
        <button type="button" className="topp-lenke" onClick={() => props.visLag({ navn: "vilkår" })}>
          Vilkår
        </button>
      </nav>
    </header>
  );
}

/** The reminder of backups past their time, until «Senere». */
function Kopiminner(props: { kopier: Sikkerhetskopi[]; onSeOver: () => void; onSenere: () => void }) {
  const gamle = gamleKopier(props.kopier);
  if (gamle.length === 0) return null;
  return (
    <div className="kopi-minner" role="group" aria-label="Gamle sikkerhetskopier">
      <p>
        <strong>
          {gamle.length} {gamle.length === 1 ? "sikkerhetskopi er" : "sikkerhetskopier er"} eldre enn{" "}
          {GAMMEL_ETTER_DAGER} dager
        </strong>{" "}
        ({storrelse(gamle.reduce((s, k) => s + k.bytes, 0))}) De inneholder originalene med personopplysninger.
      </p>
      <button type="button" className="knapp" onClick={props.onSeOver}>Se over</button>
      <button type="button" className="knapp" onClick={props.onSenere}>Senere</button>
    </div>
  );
}

export function Startskjerm(props: {
  kilde: Kildeåpning;
  prosjekt: Prosjekthandlinger;
  tilbake: { tilbake: Tilbakeforingsstand | null; lukk: () => void; tilbakefør: () => Promise<void> };
  slipp: boolean;
  kopier: Sikkerhetskopi[];
  senere: boolean;
  onSenere: () => void;
  visKopier: () => void;
  visSide: (s: Sidevalg) => void;
}) {
  const { kilde, prosjekt } = props;
  const { tilbake, lukk, tilbakefør } = props.tilbake;
  const borte = prosjekt.borte;
  return (
    <section className="start start-inn">
      {props.slipp && (
        <div className="slipp-lag" aria-live="polite">
          <strong>Slipp mappen eller dokumentet her</strong>
          <span>Vuzuv lager kopier ved siden av. Originalene blir ikke rørt.</span>
        </div>
      )}
      <div className="start-kort-rad">
        <button type="button" className="start-kort" disabled={kilde.opptatt} onClick={kilde.rens}>
          <span className="start-kort-tittel">Rens</span>
          <span className="start-kort-tekst">Velg mappe eller dokumenter …</span>
        </button>
        <button type="button" className="start-kort" onClick={() => void tilbakefør()}>
          <span className="start-kort-tittel">Tilbakefør</span>
          <span className="start-kort-tekst">Velg kopier …</span>
        </button>
        <button type="button" className="start-kort" onClick={() => props.visSide({ navn: "tekst" })}>
          <span className="start-kort-tittel">Tekstverktøy</span>
          <span className="start-kort-tekst">Åpne …</span>
        </button>
      </div>
      {tilbake &&
        (tilbake.utfall ? (
          <Tilbakeforingsresultat utfall={tilbake.utfall} onLukk={lukk} />
        ) : (
          <p className="start-melding" role="status">
            {tilbake.framdrift}
          </p>
        ))}
      {borte && (
        <Bortekort
          p={borte}
          iModal={false}
          melding={prosjekt.borteMelding}
          onFinn={() => prosjekt.finnKilde(borte)}
          onGlem={() => void prosjekt.glemProsjekt(borte)}
          onLukk={() => prosjekt.setBorte(null)}
        />
      )}
      {!props.senere && <Kopiminner kopier={props.kopier} onSeOver={props.visKopier} onSenere={props.onSenere} />}
      <Nylige
        prosjekter={prosjekt.prosjekter}
        antall={prosjekt.antallNylige}
        opptatt={kilde.opptatt}
        onÅpne={prosjekt.åpneProsjekt}
        onGlem={(p) => void prosjekt.glemProsjekt(p)}
        onAlle={() => props.visSide({ navn: "prosjekter" })}
      />
      {kilde.melding && (
        <p className="start-melding" role="status">
          {kilde.melding}
        </p>
      )}
    </section>
  );
}
