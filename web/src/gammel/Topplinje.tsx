// The older screen's header: the name, the status light while scanning, and
// the links to the backups, the pseudonyms and the terms (once accepted).
import { Statuslys } from "./Skanner";
import type { Motorstatus } from "./skann";

export type Lag = null | "kopier" | "nøkkel" | "vilkår";

export function Topplinje(props: { godtatt: boolean; skanner: boolean; motor: Motorstatus; onLag: (lag: Lag) => void }) {
  return (
    <header className="chrome topp" data-dra-vindu="">
      {props.godtatt && (
        <>
          <span className="merke">
            <span className="merke-navn">Vuzuv</span>
          </span>
          <span className="topp-midt">{props.skanner && <Statuslys motor={props.motor} />}</span>
          <nav className="topp-verktøy">
            <button type="button" className="topp-lenke" onClick={() => props.onLag("kopier")}>
              Sikkerhetskopier
            </button>
            <button type="button" className="topp-lenke" onClick={() => props.onLag("nøkkel")}>
              Pseudonymer
            </button>
            <button type="button" className="topp-lenke" onClick={() => props.onLag("vilkår")}>
              Vilkår
            </button>
          </nav>
        </>
      )}
    </header>
  );
}
