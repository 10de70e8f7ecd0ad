// The older screen: one window in a straight line from choosing a source to
// the cleaned copies. It keeps no project and shares no state with the app;
// only the terms, the marking mode, the learned names and the backups outlive it.
import "../stil/vindu.css";
import { useCallback, useRef, useState } from "react";
import { godtaVilkarene, vilkarGodtatt } from "../innstillinger/vilkar";
import { vert } from "../vert/vert";
import { Velkomst } from "../skall/Velkomst";
import { VilkarDialog } from "../skall/Vilkarstekst";
import { Sikkerhetskopier } from "../skall/Sikkerhetskopier";
import { NokkelDialog, sikretMerke } from "../skall/NokkelDialog";
import { feilmelding } from "../grunn/sma";
import { alleTyper } from "../detect/grupper";
import { lesMerking } from "../retting/handlinger";
import type { Dokumentvalg, Mappevalg } from "./Start";
import { KOPI_FEILET, type Skanneoppsett } from "./Forbered";
import { Startside } from "./Startside";
import { Skanner } from "./Skanner";
import { MOTOR_HVILE, stoppMotorene, type Gammelkilde } from "./skann";
import { Gjennomgang } from "./Gjennomgang";
import { Ferdig } from "./Ferdig";
import type { Kopiutfall } from "./skriv";
import type { Skriveutfall } from "./gjennomgang";
import { useVertsstatus } from "./vertsstatus";
import { useSkriving, useVurdering } from "./skriving";
import { useSkanning } from "./skannestyring";
import { Topplinje, type Lag } from "./Topplinje";

/** How long the accept button holds before the screen opens. */
export const GODTA_VENT_MS = 450;
/** How long the entry animation plays after the terms are accepted. */
export const INNGANG_MS = 1800;

export const HVILE = MOTOR_HVILE;

/** The screen's phases in their order; the start has two steps. */
export type Fase = "velkommen" | "skanner" | "skriver" | "gjennomgang" | "ferdig";
export type { Startsteg } from "./Startside";

const vent = (ms: number) => new Promise<void>((r) => setTimeout(r, ms));

/** What the review's footer tells of a write. */
const forBunnen = (u: Kopiutfall): Skriveutfall => ({
  skrevne: u.skrevet, rapport: u.rapportNavn, holdtTilbake: u.rapportHoldt, ingentingByttet: u.urørt,
});

const valgteFiler = (m: Mappevalg) => {
  const valgte = new Set(m.valgte);
  return m.filer.filter((f) => valgte.has(f.path));
};

function lukkVinduet() {
  try {
    window.close();
  } catch (e) {
    console.warn("avslutning:", e);
  }
}

export function GammelApp() {
  const [godtatt, setGodtatt] = useState<string | null>(vilkarGodtatt);
  const [inngang, setInngang] = useState(false);
  const [lag, setLag] = useState<Lag>(null);
  const { kopier, setKopier, motor, setMotor, quor, setQuor } = useVertsstatus();
  const [fase, setFase] = useState<Fase>("velkommen");
  const { oppsett, som, rader, startet, skann, kjør, avbryt } = useSkanning(quor, setQuor);
  const { vurdering, endre } = useVurdering();
  const [feil, setFeil] = useState("");
  // Each run from the start has its number; an answer of an earlier run belongs to no screen.
  const runde = useRef(0);
  const { utfall, skrivefeil, skriver, setSkriver, framdrift, fraGjennomgang, skriv, glem } = useSkriving(runde, setFase);
  // "Bytt mappe" goes back to the start and opens the folder dialog at once.
  const [byttMappe, setByttMappe] = useState(false);

  // Back to the start from anywhere: a scan at work is ended, and the runner and the
  // server stop (failures ignored), also when a «Rett» was still asking the model.
  const tilStart = useCallback(() => {
    runde.current++;
    avbryt();
    void stoppMotorene();
    setMotor(HVILE);
    setFase("velkommen");
    endre({ funn: [], rettinger: [] });
    glem();
    setSkriver(false);
  }, [avbryt, setMotor, endre, glem, setSkriver]);

  const skannKilden = useCallback(
    async (kilde: Gammelkilde, valg: Skanneoppsett) => {
      setFeil("");
      endre({ funn: [], typer: new Set(valg.typer), rettinger: [] });
      glem();
      setFase("skanner");
      try {
        const r = await kjør(kilde, valg);
        if (!r) return;
        setMotor(HVILE);
        endre({ funn: r.funn });
        // A folder is written at once; a document only from the review.
        if (kilde.som === "mappe") await skriv(r, valg, { funn: r.funn, typer: new Set(valg.typer), rettinger: [] }, false);
        else setFase("gjennomgang");
      } catch (e) {
        // The scan has stopped both engines already.
        setMotor(HVILE);
        setFeil(feilmelding(e));
        setFase("velkommen");
      }
    },
    [kjør, setMotor, endre, glem, skriv],
  );

  const skannDokumentet = async (d: Dokumentvalg) => {
    setFeil("");
    if (d.kopi) {
      try {
        await vert.sikkerhetskopiLag(d.mappe, [d.fil.relative]);
      } catch (e) {
        setFeil(KOPI_FEILET + feilmelding(e));
        return;
      }
    }
    await skannKilden({ mappe: d.mappe, som: "dokument", filer: [d.fil] }, { metode: "full", typer: alleTyper(), merking: lesMerking(), ansikter: true });
  };

  const godta = useCallback(async () => {
    await vent(GODTA_VENT_MS);
    setGodtatt(godtaVilkarene());
    setInngang(true);
    setTimeout(() => setInngang(false), INNGANG_MS);
  }, []);

  return (
    <main className="app skrivebord gammel">
      <div className="app-vindu win">
        <Topplinje godtatt={godtatt !== null} skanner={fase === "skanner"} motor={motor} onLag={setLag} />
        {!godtatt ? (
          <section className="oppstart">
            <Velkomst vilkår onGodtatt={godta} onSenere={() => undefined} onAvslutt={lukkVinduet} />
          </section>
        ) : fase === "skanner" ? (
          <Skanner som={som} rader={rader} startet={startet} />
        ) : (fase === "gjennomgang" || (fase === "skriver" && fraGjennomgang)) && skann && oppsett ? (
          <Gjennomgang
            skann={skann}
            funn={vurdering.funn}
            typer={vurdering.typer}
            rettinger={vurdering.rettinger}
            onEndre={endre}
            merking={oppsett.merking}
            pikselerAnsikter={oppsett.ansikter}
            utfall={utfall && forBunnen(utfall)}
            feil={skrivefeil}
            skriver={skriver}
            onSkriv={() => void skriv(skann, oppsett, vurdering, true)}
            onTilbake={tilStart}
            onFerdig={() => setFase("ferdig")}
          />
        ) : fase === "skriver" ? (
          <section className="skanner skriver" aria-label="Skriver">
            <h2>Skriver kopier</h2>
            <p className="skanner-naa" role="status">{framdrift}</p>
          </section>
        ) : fase === "ferdig" && utfall ? (
          <Ferdig
            utfall={utfall}
            ordNotert={!utfall.pseudonymer || sikretMerke(utfall.pseudonymer.nokkelId) !== null}
            onRett={() => setFase("gjennomgang")}
            onNyMappe={tilStart}
            onAvslutt={lukkVinduet}
            onPseudonymer={() => setLag("nøkkel")}
          />
        ) : (
          <Startside
            inngang={inngang}
            kopier={kopier}
            feil={feil}
            byttMappe={byttMappe}
            onByttMappe={setByttMappe}
            onFeil={setFeil}
            onSeKopier={() => setLag("kopier")}
            onSkannMappen={(m, valg) => void skannKilden({ mappe: m.mappe, som: "mappe", filer: valgteFiler(m) }, valg)}
            onDokument={(d) => void skannDokumentet(d)}
          />
        )}
        {lag === "kopier" && <Sikkerhetskopier kopier={kopier} onEndret={setKopier} onLukk={() => setLag(null)} />}
        {lag === "nøkkel" && <NokkelDialog onLukk={() => setLag(null)} />}
        {lag === "vilkår" && <VilkarDialog godtatt={godtatt} onLukk={() => setLag(null)} />}
      </div>
    </main>
  );
}

export default GammelApp;
