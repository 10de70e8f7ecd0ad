// The older screen: one window in a straight line from choosing a source to
// the cleaned copies. It keeps no project and shares no state with the app;
// only the terms, the marking mode, the learned names and the backups outlive it.
import "../stil/vindu.css";
import { useCallback, useEffect, useRef, useState } from "react";
import { godtaVilkarene, vilkarGodtatt } from "../innstillinger/vilkar";
import { bindLaerteNavn } from "../detect/leksikon";
import { vert } from "../vert/vert";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { Velkomst } from "../skall/Velkomst";
import { VilkarDialog } from "../skall/Vilkarstekst";
import { Sikkerhetskopier } from "../skall/Sikkerhetskopier";
import { NokkelDialog } from "../skall/NokkelDialog";
import { feilmelding } from "../grunn/sma";
import { alleTyper } from "../detect/grupper";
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
  const [startet, setStartet] = useState(0);
  const [skann, setSkann] = useState<GammelSkann | null>(null);
  const [valgtFil, setValgtFil] = useState<string | null>(null);
  // Whether copies were written in this run (the review's button says what a write does).
  const [skrevet, setSkrevet] = useState(false);
  const [feil, setFeil] = useState("");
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
    arbeid.current?.abort();
    arbeid.current = null;
    void stoppMotorene();
    setMotor(HVILE);
    setFase("velkommen");
    setSteg("start");
    setMappe(null);
    setSkann(null);
    setRader([]);
    setValgtFil(null);
  }, []);

  // Writing the copies: `skrivKopier` of ./skriv, with the scan, the choices and the review's decisions.
  const skrivKopier = useCallback(async (_skann: GammelSkann, _oppsett: Skanneoppsett) => {
    setFase("skriver");
    setSkrevet(true);
    setFase("gjennomgang");
  }, []);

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
      setValgtFil(null);
      setSkrevet(false);
      setStartet(Date.now());
      setFase("skanner");
      try {
        const r = await skannGammel(kilde, valg.typer, quor.current, { quor: setQuor, rader: setRader }, denne.signal);
        if (denne.signal.aborted) return;
        setMotor(HVILE);
        setSkann(r);
        setValgtFil(r.filer[0]?.id ?? null);
        // A folder is written at once; a document only from the review.
        if (kilde.som === "mappe") await skrivKopier(r, valg);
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
    [setQuor, skrivKopier],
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
        ) : fase === "skriver" ? (
          <section className="skriver" aria-label="Skriver">
            <h2>Skriver kopier</h2>
          </section>
        ) : fase === "gjennomgang" && skann && oppsett ? (
          // The review (./Gjennomgang) goes here, with the write button calling `skrivKopier`.
          <section className="gjennomgang" aria-label="Gjennomgang" data-fil={valgtFil ?? undefined}>
            <p>
              {skann.filer.length} {skann.filer.length === 1 ? "fil" : "filer"} · {skann.funn.length} treff
            </p>
            <button type="button" className="knapp" onClick={tilStart}>Tilbake</button>
            <button type="button" className="knapp" onClick={() => void skrivKopier(skann, oppsett)}>
              {skrevet ? "Oppdater kopiene" : "Lag rensede kopier nå"}
            </button>
            <button type="button" className="knapp hoved" onClick={() => setFase("ferdig")}>Ferdig</button>
          </section>
        ) : fase === "ferdig" && skann ? (
          // The done screen (./Ferdig) goes here.
          <section className="ferdig" aria-label="Ferdig">
            <h2>Ferdig</h2>
            <p>
              {skann.filer.length} {skann.filer.length === 1 ? "fil." : "filer."}
            </p>
            <button type="button" className="knapp" onClick={() => setFase("gjennomgang")}>Rett</button>
            <button type="button" className="knapp hoved" onClick={tilStart}>Ny mappe</button>
          </section>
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
