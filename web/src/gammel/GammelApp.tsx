// The older screen: one window in a straight line from choosing a source to
// the cleaned copies. It keeps no project and shares no state with the app;
// only the terms, the marking mode, the learned names and the backups outlive it.
import "../stil/vindu.css";
import { useCallback, useEffect, useState } from "react";
import { godtaVilkarene, vilkarGodtatt } from "../innstillinger/vilkar";
import { bindLaerteNavn } from "../detect/leksikon";
import { vert } from "../vert/vert";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { Velkomst } from "../skall/Velkomst";
import { VilkarDialog } from "../skall/Vilkarstekst";
import { Sikkerhetskopier } from "../skall/Sikkerhetskopier";
import { NokkelDialog } from "../skall/NokkelDialog";
import { Start, type Dokumentvalg, type Mappevalg } from "./Start";
import { Forbered, type Skanneoppsett } from "./Forbered";

/** How long the accept button holds before the screen opens. */
export const GODTA_VENT_MS = 450;
/** How long the entry animation plays after the terms are accepted. */
export const INNGANG_MS = 1800;

export const HVILE = { phase: "av", detail: "I ro. Ingenting kjører.", progress: 0, available: false, model: null };

type Lag = null | "kopier" | "nøkkel" | "vilkår";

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
  const [, setMotor] = useState<unknown>(HVILE);
  const [, setQuor] = useState<unknown>({ available: false, label: null, detalj: "" });
  const [mappe, setMappe] = useState<Mappevalg | null>(null);
  // The document to read, kept for the scan.
  const [, setDokument] = useState<Dokumentvalg | null>(null);
  // What the folder's scan is started with, kept for the scan.
  const [, setOppsett] = useState<Skanneoppsett | null>(null);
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
    vert.engineStatus().then((s) => levende && s && setMotor(s), () => undefined);
    vert.finnPelkModell().catch(() => undefined);
    vert.quorStatus().then((s) => levende && s && setQuor(s), () => undefined);
    vert.onEngine((s) => levende && setMotor(s)).then(
      (av) => (levende ? (slutt = av) : av()),
      () => undefined,
    );
    return () => {
      levende = false;
      slutt?.();
    };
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
              <span className="topp-midt" />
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
        ) : mappe ? (
          <Forbered
            valg={mappe}
            onBytt={() => {
              setMappe(null);
              setByttMappe(true);
            }}
            onTilbake={() => setMappe(null)}
            onValgte={(valgte) => setMappe({ ...mappe, valgte })}
            onStart={setOppsett}
          />
        ) : (
          <Start
            inngang={inngang}
            kopier={kopier}
            velgMappeStraks={byttMappe}
            onSeKopier={() => setLag("kopier")}
            onMappe={(m) => {
              setByttMappe(false);
              setMappe(m);
            }}
            onDokument={setDokument}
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
