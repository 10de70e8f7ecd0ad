// The older screen: one window in a straight line from choosing a source to
// the cleaned copies. It keeps no project and shares no state with the app;
// only the terms, the marking mode, the learned names and the backups outlive it.
import "../stil/vindu.css";
import { useCallback, useEffect, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { godtaVilkarene, vilkarGodtatt } from "../innstillinger/vilkar";
import { bindLaerteNavn } from "../detect/leksikon";
import { vert } from "../vert/vert";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { Velkomst } from "../skall/Velkomst";
import { VilkarDialog } from "../skall/Vilkarstekst";
import { Sikkerhetskopier } from "../skall/Sikkerhetskopier";
import { NokkelDialog, sikretMerke } from "../skall/NokkelDialog";
import { feilmelding } from "../grunn/sma";
import { alleTyper } from "../detect/grupper";
import type { Funn, Funntypeid } from "../detect/funn";
import type { Retting } from "../documents/merkelapper";
import { lesMerking } from "../retting/handlinger";
import { Start, type Dokumentvalg, type Mappevalg } from "./Start";
import { Forbered, KOPI_FEILET, type Skanneoppsett } from "./Forbered";
import { Skanner, Statuslys } from "./Skanner";
import {
  MOTOR_HVILE,
  QUOR_HVILE,
  skannGammel,
  stoppMotorene,
  type GammelSkann,
  type Gammelkilde,
  type Motorstatus,
  type Quorstatus,
  type Skannerad,
} from "./skann";
import { Gjennomgang, type Gjennomgangsendring } from "./Gjennomgang";
import { Ferdig } from "./Ferdig";
import { LAGER_KOPIER, skrivKopier, type Kopiutfall } from "./skriv";
import type { Skriveutfall } from "./gjennomgang";

/** How long the accept button holds before the screen opens. */
export const GODTA_VENT_MS = 450;
/** How long the entry animation plays after the terms are accepted. */
export const INNGANG_MS = 1800;

export const HVILE = MOTOR_HVILE;

type Lag = null | "kopier" | "nøkkel" | "vilkår";

/** The screen's phases in their order; the start has two steps. */
export type Fase = "velkommen" | "skanner" | "skriver" | "gjennomgang" | "ferdig";
export type Startsteg = "start" | "forbered";

const vent = (ms: number) => new Promise<void>((r) => setTimeout(r, ms));

const UNDERVEIS = new Set(["venter", "leser", "regler", "sjekket"]);

/** What the review's footer tells of a write. */
const forBunnen = (u: Kopiutfall): Skriveutfall => ({
  skrevne: u.skrevet, rapport: u.rapportNavn, holdtTilbake: u.rapportHoldt, ingentingByttet: u.urørt,
});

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
  const [kopier, setKopier] = useState<Sikkerhetskopi[]>([]);
  const [motor, setMotor] = useState<Motorstatus>(HVILE);
  const [, setQuorstatus] = useState<Quorstatus>(QUOR_HVILE);
  // The runner's last status, handed to the next scan (a failed question keeps it).
  const quor = useRef<Quorstatus>(QUOR_HVILE);
  const setQuor = useCallback((s: Quorstatus) => {
    quor.current = s;
    setQuorstatus(s);
  }, []);
  const [fase, setFase] = useState<Fase>("velkommen");
  const [steg, setSteg] = useState<Startsteg>("start");
  const [mappe, setMappe] = useState<Mappevalg | null>(null);
  // What the scan was started with; the writer and the review use it.
  const [oppsett, setOppsett] = useState<Skanneoppsett | null>(null);
  const [som, setSom] = useState<"mappe" | "dokument">("mappe");
  const [rader, setRader] = useState<readonly Skannerad[]>([]);
  // The rows once every file is done are drawn at once: the write screen follows in the same
  // batch of updates and would otherwise replace them before they were ever shown.
  const visRader = useCallback((r: readonly Skannerad[]) => {
    if (r.some((x) => UNDERVEIS.has(x.steg))) setRader(r);
    else flushSync(() => setRader(r));
  }, []);
  const [startet, setStartet] = useState(0);
  const [skann, setSkann] = useState<GammelSkann | null>(null);
  // What the review decides; the writer writes with it.
  const [funn, setFunn] = useState<Funn[]>([]);
  const [typer, setTyper] = useState<Set<Funntypeid>>(new Set());
  const [rettinger, setRettinger] = useState<Retting[]>([]);
  // The last finished write, its error, and the write at work with its progress text.
  const [utfall, setUtfall] = useState<Kopiutfall | null>(null);
  const [skrivefeil, setSkrivefeil] = useState("");
  const [skriver, setSkriver] = useState(false);
  const [framdrift, setFramdrift] = useState("");
  // A write started from the review keeps the review on screen, so its choices survive.
  const [fraGjennomgang, setFraGjennomgang] = useState(false);
  const [feil, setFeil] = useState("");
  // Each run from the start has its number; an answer of an earlier run belongs to no screen.
  const runde = useRef(0);
  const skrivesI = useRef<number | null>(null);
  // The scan at work, so that leaving the screen's work ends it.
  const arbeid = useRef<AbortController | null>(null);
  // "Bytt mappe" goes back to the start and opens the folder dialog at once.
  const [byttMappe, setByttMappe] = useState(false);

  // What the screen asks once at mount; every failure is only a missing answer.
  useEffect(() => {
    let levende = true;
    let slutt: (() => void) | null = null;
    try {
      bindLaerteNavn();
    } catch (e) {
      console.warn("lærte navn:", e);
    }
    vert.sikkerhetskopiListe().then((l) => levende && Array.isArray(l) && setKopier(l as Sikkerhetskopi[]), () => undefined);
    vert.engineStatus().then((s) => levende && s && setMotor(s as Motorstatus), () => undefined);
    vert.finnPelkModell().catch(() => undefined);
    vert.quorStatus().then((s) => levende && s && setQuor(s as Quorstatus), () => undefined);
    vert.onEngine((s) => levende && setMotor(s as Motorstatus)).then(
      (av) => (levende ? (slutt = av) : av()),
      () => undefined,
    );
    return () => {
      levende = false;
      slutt?.();
    };
  }, []);

  // Back to the start from anywhere: a scan at work is ended, and the runner and the
  // server stop (failures ignored), also when a «Rett» was still asking the model.
  const tilStart = useCallback(() => {
    runde.current++;
    arbeid.current?.abort();
    arbeid.current = null;
    void stoppMotorene();
    setMotor(HVILE);
    setFase("velkommen");
    setSteg("start");
    setMappe(null);
    setSkann(null);
    setRader([]);
    setFunn([]);
    setRettinger([]);
    setUtfall(null);
    setSkrivefeil("");
    setSkriver(false);
  }, []);

  // One write at a time; its failure is the review's error, and the review follows.
  const skriv = useCallback(
    async (r: GammelSkann, valg: Skanneoppsett, g: { funn: Funn[]; typer: Set<Funntypeid>; rettinger: Retting[] }, fra: boolean) => {
      const denne = runde.current;
      if (skrivesI.current === denne) return;
      skrivesI.current = denne;
      const gjeldende = () => runde.current === denne;
      setFraGjennomgang(fra);
      setSkriver(true);
      setSkrivefeil("");
      setFramdrift(LAGER_KOPIER);
      setFase("skriver");
      try {
        const u = await skrivKopier({
          skanning: r, funn: g.funn, typer: g.typer, merking: valg.merking, pikselerAnsikter: valg.ansikter, rettinger: g.rettinger,
          notat: (t) => gjeldende() && setFramdrift(t),
        });
        if (gjeldende()) setUtfall(u);
      } catch (e) {
        if (gjeldende()) setSkrivefeil(feilmelding(e));
      } finally {
        if (skrivesI.current === denne) skrivesI.current = null;
        if (gjeldende()) {
          setSkriver(false);
          setFase("gjennomgang");
        }
      }
    },
    [],
  );

  const skannKilden = useCallback(
    async (kilde: Gammelkilde, valg: Skanneoppsett) => {
      const denne = new AbortController();
      arbeid.current?.abort();
      arbeid.current = denne;
      setFeil("");
      setOppsett(valg);
      setSom(kilde.som);
      setRader([]);
      setSkann(null);
      setFunn([]);
      setTyper(new Set(valg.typer));
      setRettinger([]);
      setUtfall(null);
      setSkrivefeil("");
      setStartet(Date.now());
      setFase("skanner");
      try {
        const r = await skannGammel(kilde, valg.typer, quor.current, { quor: setQuor, rader: visRader }, denne.signal);
        if (denne.signal.aborted) return;
        setMotor(HVILE);
        setSkann(r);
        setFunn(r.funn);
        // A folder is written at once; a document only from the review.
        if (kilde.som === "mappe") await skriv(r, valg, { funn: r.funn, typer: new Set(valg.typer), rettinger: [] }, false);
        else setFase("gjennomgang");
      } catch (e) {
        if (denne.signal.aborted) return;
        // The scan has stopped both engines already.
        setMotor(HVILE);
        setFeil(feilmelding(e));
        setFase("velkommen");
        setSteg("start");
        setMappe(null);
      } finally {
        if (arbeid.current === denne) arbeid.current = null;
      }
    },
    [setQuor, visRader, skriv],
  );

  const skannMappen = (m: Mappevalg, valg: Skanneoppsett) => {
    const valgte = new Set(m.valgte);
    void skannKilden({ mappe: m.mappe, som: "mappe", filer: m.filer.filter((f) => valgte.has(f.path)) }, valg);
  };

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

  const endre = useCallback((e: Gjennomgangsendring) => {
    if (e.funn) setFunn(e.funn);
    if (e.typer) setTyper(e.typer);
    if (e.rettinger) setRettinger(e.rettinger);
  }, []);

  const godta = useCallback(async () => {
    await vent(GODTA_VENT_MS);
    setGodtatt(godtaVilkarene());
    setInngang(true);
    setTimeout(() => setInngang(false), INNGANG_MS);
  }, []);

  return (
    <main className="app skrivebord gammel">
      <div className="app-vindu win">
        <header className="chrome topp" data-dra-vindu="">
          {godtatt && (
            <>
              <span className="merke">
                <span className="merke-navn">Vuzuv</span>
              </span>
              <span className="topp-midt">{fase === "skanner" && <Statuslys motor={motor} />}</span>
              <nav className="topp-verktøy">
                <button type="button" className="topp-lenke" onClick={() => setLag("kopier")}>
                  Sikkerhetskopier
                </button>
                <button type="button" className="topp-lenke" onClick={() => setLag("nøkkel")}>
                  Pseudonymer
                </button>
                <button type="button" className="topp-lenke" onClick={() => setLag("vilkår")}>
                  Vilkår
                </button>
              </nav>
            </>
          )}
        </header>
        {!godtatt ? (
          <section className="oppstart">
            <Velkomst vilkår onGodtatt={godta} onSenere={() => undefined} onAvslutt={lukkVinduet} />
          </section>
        ) : fase === "skanner" ? (
          <Skanner som={som} rader={rader} startet={startet} />
        ) : (fase === "gjennomgang" || (fase === "skriver" && fraGjennomgang)) && skann && oppsett ? (
          <Gjennomgang
            skann={skann}
            funn={funn}
            typer={typer}
            rettinger={rettinger}
            onEndre={endre}
            merking={oppsett.merking}
            pikselerAnsikter={oppsett.ansikter}
            utfall={utfall && forBunnen(utfall)}
            feil={skrivefeil}
            skriver={skriver}
            onSkriv={() => void skriv(skann, oppsett, { funn, typer, rettinger }, true)}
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
        ) : steg === "forbered" && mappe ? (
          <Forbered
            valg={mappe}
            onBytt={() => {
              setMappe(null);
              setSteg("start");
              setByttMappe(true);
            }}
            onTilbake={() => {
              setMappe(null);
              setSteg("start");
            }}
            onValgte={(valgte) => setMappe({ ...mappe, valgte })}
            onStart={(valg) => skannMappen(mappe, valg)}
          />
        ) : (
          <Start
            inngang={inngang}
            kopier={kopier}
            velgMappeStraks={byttMappe}
            feil={feil}
            onSeKopier={() => setLag("kopier")}
            onMappe={(m) => {
              setByttMappe(false);
              setFeil("");
              setMappe(m);
              setSteg("forbered");
            }}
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
