// The file choice of the prepare step: which listed files are read, with a
// search over their paths and, when asked, their content.
import { useMemo, useState } from "react";
import type { Fil } from "../skall/kilde";
import { ingenTreffTekst, Ordbok, sokbar, søkFiler } from "./sok";
import { lesInnhold, useInnhold } from "./innholdslesing";
import { useAvkrysning } from "./avkrysning";
import { Filliste } from "./Filliste";

export { FORNY_HVER, INNHOLD_MAKS, lesInnhold } from "./innholdslesing";
export { KANTSONE, kantrulling } from "./Filliste";

export const DRA_HINT = "Dra over filene for å krysse av flere. Shift-klikk velger alt imellom.";

export function Filvalg(props: {
  filer: Fil[];
  valgte: string[];
  onValgte: (valgte: string[]) => void;
  les?: (f: Fil) => Promise<string>;
}) {
  const { filer, onValgte } = props;
  const [iInnholdet, setIInnholdet] = useState(false);
  const [spørring, setSpørring] = useState("");
  // One vocabulary for the listing's paths and contents: each distinct word is scored once per query word.
  const ordbok = useMemo(() => new Ordbok(), [filer]);
  const stier = useMemo(() => new Map(filer.map((f) => [f, sokbar(f.relative, ordbok)])), [filer, ordbok]);
  const { innhold, lest, antall } = useInnhold(filer, props.les ?? lesInnhold, iInnholdet, ordbok);
  const treff = useMemo(
    () => søkFiler(filer, spørring, (f) => stier.get(f)!, (f) => (iInnholdet ? innhold.get(f.path) : undefined)),
    [filer, spørring, stier, iInnholdet, innhold],
  );
  const viste = useMemo(() => treff.map((t) => t.fil), [treff]);
  const valgt = useMemo(() => new Set(props.valgte), [props.valgte]);
  const { sett, klikk } = useAvkrysning(filer, valgt, viste, onValgte);
  const leser = iInnholdet && lest !== null && lest < antall;
  const søker = spørring.trim() !== "";

  return (
    <div className="filvalg">
      <div className="filvalg-topp">
        <strong>Filer</strong>
        <span className="filvalg-antall">
          {`${props.valgte.length} av ${filer.length} valgt`}
          {søker && ` · viser ${viste.length}`}
        </span>
        <span className="fyll" />
        <button type="button" className="knapp" onClick={() => sett(viste.map((f) => f.path), true)}>
          Alle
        </button>
        <button type="button" className="knapp" onClick={() => sett(viste.map((f) => f.path), false)}>
          Ingen
        </button>
      </div>
      <input
        type="search"
        className="filvalg-sok"
        placeholder="Søk i filene"
        aria-label="Søk i filene"
        value={spørring}
        onChange={(e) => setSpørring(e.target.value)}
        onKeyDown={(e) => {
          if (e.key !== "Escape" || !spørring) return;
          e.preventDefault();
          e.stopPropagation();
          setSpørring("");
        }}
      />
      <label className="filvalg-innhold">
        <input type="checkbox" checked={iInnholdet} onChange={(e) => setIInnholdet(e.target.checked)} />
        Søk i innholdet
      </label>
      {leser && (
        <p className="filvalg-leser" aria-live="polite">
          Leser dokumentene … {lest} av {antall}. Treffene kommer etter hvert.
        </p>
      )}
      {søker && viste.length === 0 && <p className="filvalg-ingen">{ingenTreffTekst(spørring, iInnholdet)}</p>}
      {/* Kept in the page without rows too: mounting it anew when a query is cleared held a frame 50-90 ms. */}
      <Filliste treff={treff} valgt={valgt} klikk={klikk} sett={sett} />
      <p className="filvalg-hint">{DRA_HINT}</p>
    </div>
  );
}
