// The file choice of the prepare step: which listed files are read, with a
// search over their paths.
import { useMemo, useRef, useState } from "react";
import type { Fil } from "../skall/kilde";
import { ingenTreffTekst, sokbar, søkFiler, type Sokbar } from "./sok";
import { filstorrelse } from "./tekster";

export const DRA_HINT = "Dra over filene for å krysse av flere. Shift-klikk velger alt imellom.";

const storrelseEllerType = (f: Fil) => (f.size > 0 ? filstorrelse(f.size) : f.ext.toUpperCase());

export function Filvalg(props: { filer: Fil[]; valgte: string[]; onValgte: (valgte: string[]) => void }) {
  const { filer, onValgte } = props;
  const valgt = useMemo(() => new Set(props.valgte), [props.valgte]);
  const [spørring, setSpørring] = useState("");
  // The last clicked row and the state it was given, the anchor of a Shift-click.
  const anker = useRef<{ sti: string; på: boolean } | null>(null);

  const stier = useMemo(() => new Map<Fil, Sokbar>(filer.map((f) => [f, sokbar(f.relative)])), [filer]);
  const treff = useMemo(() => søkFiler(filer, spørring, (f) => stier.get(f)!, () => undefined), [filer, spørring, stier]);
  const viste = treff.map((t) => t.fil);
  const søker = spørring.trim() !== "";

  // Sets the given paths to one state, keeping the listed order of the chosen.
  const sett = (berørte: Iterable<string>, på: boolean) => {
    const ny = new Set(valgt);
    for (const s of berørte) {
      if (på) ny.add(s);
      else ny.delete(s);
    }
    onValgte(filer.filter((f) => ny.has(f.path)).map((f) => f.path));
  };

  const klikk = (f: Fil, shift: boolean) => {
    const a = anker.current;
    const fra = a ? viste.findIndex((v) => v.path === a.sti) : -1;
    if (shift && a && fra >= 0) {
      const til = viste.indexOf(f);
      const [lav, høy] = fra < til ? [fra, til] : [til, fra];
      sett(viste.slice(lav, høy + 1).map((v) => v.path), a.på);
      anker.current = { sti: f.path, på: a.på };
      return;
    }
    const på = !valgt.has(f.path);
    sett([f.path], på);
    anker.current = { sti: f.path, på };
  };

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
      {søker && viste.length === 0 ? (
        <p className="filvalg-ingen">{ingenTreffTekst(spørring, false)}</p>
      ) : (
        <div className="filvalg-liste" role="group" aria-label="Filer">
          {treff.map(({ fil: f, utdrag }) => (
            <div
              key={f.path}
              role="checkbox"
              aria-checked={valgt.has(f.path)}
              aria-label={f.relative}
              tabIndex={0}
              className={`filvalg-rad${valgt.has(f.path) ? " valgt" : ""}`}
              onMouseDown={(e) => {
                // Shift-click chooses a range, not the page's text.
                if (e.shiftKey) e.preventDefault();
              }}
              onClick={(e) => klikk(f, e.shiftKey)}
              onKeyDown={(e) => {
                if (e.key !== " " && e.key !== "Enter") return;
                e.preventDefault();
                klikk(f, false);
              }}
            >
              <span className="filvalg-kryss" aria-hidden="true" />
              <span className="filvalg-sti">{f.relative}</span>
              {utdrag && <span className="filvalg-utdrag">{utdrag}</span>}
              <span className="filvalg-storrelse">{storrelseEllerType(f)}</span>
            </div>
          ))}
        </div>
      )}
      <p className="filvalg-hint">{DRA_HINT}</p>
    </div>
  );
}
