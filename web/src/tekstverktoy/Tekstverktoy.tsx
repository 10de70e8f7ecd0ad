// «Tekstverktøy»: step 1 cleans a pasted text for an outside language model
// (each value becomes a label such as "[Person 4829133]"), step 2 turns the
// labels of the answer back. The book of labels stays sealed on this machine.
// The state and its work are in hooks by concern (`dokument`, `kilder`,
// `rensekjoring`, `vakt`, `utdata`, `filhandlinger`, `markering`, `taster`,
// `visningsvalg`); this component puts them together and draws the page.
import { useRef, useState } from "react";
import { tekstGrupper } from "../kjoring/tekstrens";
import { husk, useDokument, type Verktøyvakt } from "./dokument";
import { filhandlinger } from "./filhandlinger";
import { Formateringslinje } from "./Formatering";
import { useEgneMerkinger, useLagredeTekster, useTekstbok } from "./kilder";
import type { LagretTekst } from "./lagredetekster";
import { useMarkering } from "./markering";
import { Merkemeny } from "./Merkemeny";
import { Panel } from "./Panel";
import { useRensing, useSetningsmodell, useTilbakeføring } from "./rensekjoring";
import { useTaster, useUtenforFilmeny } from "./taster";
import { Arket } from "./Arket";
import { KAN_IKKE_MERKE, kanMerke, type RikTekstfeltHandtak, type Utvalgshandtak } from "./Tekstfelt";
import { eksporter, kopier, type Utgrunnlag } from "./utdata";
import { useVakt } from "./vakt";
import { Verktoylinje } from "./Verktoylinje";
import { useKodelistevalg, useMelding, usePanel, useZoom } from "./visningsvalg";

export { erUlagret, FORKAST, filnavnFor, husketVakt, type Verktøyvakt } from "./dokument";
export { GRUNDIG_ETTER_MS } from "./rensekjoring";
export { ULESELIG_EGNE } from "./utdata";

export function Tekstverktoy(props: {
  start?: LagretTekst | null;
  onLukk: () => void;
  onListe: () => void;
  vakt?: React.MutableRefObject<Verktøyvakt | null>;
}) {
  const { onLukk, onListe } = props;
  const dok = useDokument(props.start);
  const { fane, visning, inn, html, svar, behold } = dok;
  const { melding, vis } = useMelding();
  const boken = useTekstbok();
  const { bok } = boken;
  const { egne, egneUleselig } = useEgneMerkinger();
  const lagrede = useLagredeTekster();
  const [typer, setTyper] = useState(() => tekstGrupper());
  const [filmeny, setFilmeny] = useState(false);
  const [navnefelt, setNavnefelt] = useState<string | null>(null);
  const { zoom, settZoom } = useZoom();
  const { kodeliste, byttKodeliste } = useKodelistevalg(vis);
  const { panel, togglePanel } = usePanel();
  const rik = useRef<RikTekstfeltHandtak>(null);
  const ren = useRef<Utvalgshandtak>(null);
  const side = useRef<HTMLElement>(null);

  const modell = useSetningsmodell(inn);
  const rensegrunnlag = { inn, bok, typer, behold, egne, nummerNokkel: boken.nummerNokkel, lestNå: modell.lestNå };
  const { gjeldende: r, gjeldendeLesing } = useRensing(rensegrunnlag, rik, side);
  const { tilbakeført, kodelisteMelding } = useTilbakeføring(svar, bok);
  const { lagreBok, forkastOk, forlat } = useVakt(boken, r, dok.ulagret, props.vakt);
  const merking = useMarkering(dok, r, { rik, ren });
  const { meny, setMeny } = merking;

  const gåTilbake = async () => {
    if (await forlat()) onLukk();
  };
  const tilListen = async () => {
    await lagreBok();
    husk(dok.tilstand());
    onListe();
  };
  const utgrunnlag: Utgrunnlag = { dok, rens: rensegrunnlag, gjeldende: r, gjeldendeLesing, tilbakeført, egneUleselig, modell: modell.modell, lesGrundig: modell.lesGrundig, innNå: modell.innNå, kodeliste, vis, lagreBok };
  const fil = filhandlinger({ dok, vis, forkastOk, lagreBok, lukkFilmeny: () => setFilmeny(false), lukkMeny: () => setMeny(null), boken });

  useTaster({
    noeÅpent: !!meny || filmeny || navnefelt !== null,
    lukkAlt: () => (setMeny(null), setFilmeny(false), setNavnefelt(null)),
    side,
    tilbake: () => void gåTilbake(),
    lagre: () => void fil.lagre(),
    zoom,
    settZoom,
    togglePanel,
  });
  useUtenforFilmeny(filmeny, () => setFilmeny(false));

  const skjult = r ? r.opplysninger.filter((o) => !o.står).length : 0;
  const harResultat = fane === "rens" ? !!r && !!inn.trim() : !!tilbakeført;

  return (
    <section className="rt-side" ref={side} aria-label="Tekstverktøy" onCopy={() => {
        if (fane === "rens" && visning === "renset") void lagreBok();
      }}>
      <Verktoylinje
        dok={dok}
        fil={{
          aktiv: dok.aktiv, ulagret: dok.ulagret, filmeny, settFilmeny: setFilmeny, navnefelt, settNavnefelt: setNavnefelt, lagrede, harResultat,
          eksportHode: fane === "rens" ? "Eksporter renset tekst" : "Eksporter med navnene",
          nyTekst: () => void fil.nyTekst(),
          åpneFil: () => void fil.åpneFil(),
          lagre: (n) => void fil.lagre(n),
          eksporter: (f) => (setFilmeny(false), void eksporter(utgrunnlag, f)),
          åpneLagret: (t) => void fil.åpneLagret(t),
        }}
        lesing={{ modell: modell.modell, lestNå: modell.lestNå, leser: modell.leser, inn, lesGrundig: () => void modell.lesGrundig(inn) }}
        tilbake={() => void gåTilbake()}
        byttFane={(f) => void fil.byttFane(f)}
        formatering={fil.formatering}
        kodeliste={kodeliste}
        byttKodeliste={byttKodeliste}
        kopier={() => kopier(utgrunnlag)}
        zoom={zoom}
        settZoom={settZoom}
        panel={panel}
        togglePanel={togglePanel}
        skjult={skjult}
      />

      {fane === "rens" && html !== null && visning === "original" && <Formateringslinje felt={rik} />}
      {fane === "rens" && html !== null && visning === "original" && !kanMerke() && <p className="rt-hint">{KAN_IKKE_MERKE}</p>}

      {melding && (
        <p className="rt-melding" role="status">
          {melding}
        </p>
      )}

      <div className="rt-arbeid">
        <div className="rt-ark" style={{ zoom }}>
          <Arket dok={dok} r={r} tilbakeført={tilbakeført} merking={merking} rik={rik} ren={ren} />
        </div>

        {panel && (
          <Panel
            fane={fane}
            antallLapper={Object.keys(bok?.lapper ?? {}).length}
            glem={() => void fil.glem()}
            r={r}
            inn={inn}
            skjult={skjult}
            egne={egne.length}
            egneUleselig={egneUleselig}
            tilListen={() => void tilListen()}
            typer={typer}
            setTyper={setTyper}
            onPek={merking.setPekt}
            onBytt={merking.byttBehold}
            svar={svar}
            tilbakeført={tilbakeført}
            kodelisteMelding={kodelisteMelding}
          />
        )}
      </div>

      {meny && <Merkemeny meny={meny} r={r} inn={inn} egne={egne} lukk={() => setMeny(null)} byttBehold={merking.byttBehold} vis={vis} />}
    </section>
  );
}
