// The file choice of the prepare step: which listed files are read, with a
// search over their paths.
import { useEffect, useMemo, useRef, useState } from "react";
import type { Fil } from "../skall/kilde";
import { ingenTreffTekst, sokbar, søkFiler, type Sokbar } from "./sok";
import { filstorrelse } from "./tekster";
import { lesFil } from "../vert/vert";
import { endelserFor } from "../grunn/filtyper";

/** How much of a file's text the content search keeps. */
export const INNHOLD_MAKS = 400_000;
/** The matches are refreshed after every this many files read. */
export const FORNY_HVER = 20;
const BILDER = endelserFor("bilde", "tiff");

/** A listed file's text for the content search. */
export async function lesInnhold(f: Fil): Promise<string> {
  const { hentTekst } = await import("../documents/tekstuttrekk");
  return (await hentTekst(f, await lesFil(f.path))).text;
}

type Innhold = Map<string, { tekst: string; sokbar: Sokbar }>;

export const DRA_HINT = "Dra over filene for å krysse av flere. Shift-klikk velger alt imellom.";

/** The depth of the zone at the list's top and bottom edge that scrolls it while dragging. */
export const KANTSONE = 28;

/**
 * How far a drag scrolls the list in one frame: a third (rounded up) of how deep
 * the pointer is inside the edge zone, up at the top and down at the bottom;
 * a pointer past the edge counts as the zone's full depth.
 */
export function kantrulling(y: number, topp: number, bunn: number): number {
  const inniTopp = Math.min(KANTSONE, topp + KANTSONE - y);
  if (inniTopp > 0) return -Math.ceil(inniTopp / 3);
  const inniBunn = Math.min(KANTSONE, y - (bunn - KANTSONE));
  return inniBunn > 0 ? Math.ceil(inniBunn / 3) : 0;
}

const storrelseEllerType = (f: Fil) => (f.size > 0 ? filstorrelse(f.size) : f.ext.toUpperCase());

export function Filvalg(props: {
  filer: Fil[];
  valgte: string[];
  onValgte: (valgte: string[]) => void;
  les?: (f: Fil) => Promise<string>;
}) {
  const { filer, onValgte } = props;
  const les = props.les ?? lesInnhold;
  const [iInnholdet, setIInnholdet] = useState(false);
  // The texts read so far, as the matches last saw them, and how many files are read.
  const [innhold, setInnhold] = useState<Innhold>(() => new Map());
  const [lest, setLest] = useState<number | null>(null);
  const lesere = useMemo(() => filer.filter((f) => !BILDER.has(f.ext.toLowerCase())), [filer]);
  const valgt = useMemo(() => new Set(props.valgte), [props.valgte]);
  const [spørring, setSpørring] = useState("");
  // The last clicked row and the state it was given, the anchor of a Shift-click.
  const anker = useRef<{ sti: string; på: boolean } | null>(null);
  // A drag in progress: the state its first row got, and where the pointer is.
  const drag = useRef<{ på: boolean; y: number } | null>(null);
  const liste = useRef<HTMLDivElement>(null);

  const stier = useMemo(() => new Map<Fil, Sokbar>(filer.map((f) => [f, sokbar(f.relative)])), [filer]);
  const treff = useMemo(
    () => søkFiler(filer, spørring, (f) => stier.get(f)!, (f) => (iInnholdet ? innhold.get(f.path) : undefined)),
    [filer, spørring, stier, iInnholdet, innhold],
  );

  // The content is read once, in the background, from the first time it is asked for.
  const påbegynt = iInnholdet || lest !== null;
  useEffect(() => {
    if (!påbegynt) return;
    let levende = true;
    const samlet: Innhold = new Map();
    setLest((n) => n ?? 0);
    void (async () => {
      for (let i = 0; i < lesere.length && levende; i++) {
        const f = lesere[i];
        let tekst = "";
        try {
          tekst = (await les(f)).slice(0, INNHOLD_MAKS);
        } catch {
          // a file that cannot be read has no content to match
        }
        if (!levende) return;
        samlet.set(f.path, { tekst, sokbar: sokbar(tekst) });
        setLest(i + 1);
        if ((i + 1) % FORNY_HVER === 0 || i + 1 === lesere.length) setInnhold(new Map(samlet));
      }
    })();
    return () => {
      levende = false;
    };
    // once per listing; the reader is fixed for it
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [påbegynt, lesere]);
  const leser = iInnholdet && lest !== null && lest < lesere.length;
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

  const klikk = (f: Fil, shift: boolean): boolean => {
    const a = anker.current;
    const fra = a ? viste.findIndex((v) => v.path === a.sti) : -1;
    if (shift && a && fra >= 0) {
      const til = viste.indexOf(f);
      const [lav, høy] = fra < til ? [fra, til] : [til, fra];
      sett(viste.slice(lav, høy + 1).map((v) => v.path), a.på);
      anker.current = { sti: f.path, på: a.på };
      return a.på;
    }
    const på = !valgt.has(f.path);
    sett([f.path], på);
    anker.current = { sti: f.path, på };
    return på;
  };

  // While a drag lasts: it ends wherever the button is let go, and the list
  // scrolls once a frame while the pointer is in an edge zone.
  useEffect(() => {
    let ramme = 0;
    const slipp = () => (drag.current = null);
    const flytt = (e: MouseEvent) => {
      if (drag.current) drag.current.y = e.clientY;
    };
    const rull = () => {
      const l = liste.current;
      if (drag.current && l) {
        const r = l.getBoundingClientRect();
        const steg = kantrulling(drag.current.y, r.top, r.bottom);
        if (steg) l.scrollTop += steg;
      }
      ramme = requestAnimationFrame(rull);
    };
    window.addEventListener("mouseup", slipp);
    window.addEventListener("mousemove", flytt);
    ramme = requestAnimationFrame(rull);
    return () => {
      window.removeEventListener("mouseup", slipp);
      window.removeEventListener("mousemove", flytt);
      cancelAnimationFrame(ramme);
    };
  }, []);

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
          Leser dokumentene … {lest} av {lesere.length}. Treffene kommer etter hvert.
        </p>
      )}
      {søker && viste.length === 0 ? (
        <p className="filvalg-ingen">{ingenTreffTekst(spørring, iInnholdet)}</p>
      ) : (
        <div className="filvalg-liste" role="group" aria-label="Filer" ref={liste}>
          {treff.map(({ fil: f, utdrag }) => (
            <div
              key={f.path}
              role="checkbox"
              aria-checked={valgt.has(f.path)}
              aria-label={f.relative}
              tabIndex={0}
              className={`filvalg-rad${valgt.has(f.path) ? " valgt" : ""}`}
              onMouseDown={(e) => {
                if (e.button !== 0) return;
                // The rows are chosen, not the page's text.
                e.preventDefault();
                e.currentTarget.focus();
                const på = klikk(f, e.shiftKey);
                if (!e.shiftKey) drag.current = { på, y: e.clientY };
              }}
              onMouseEnter={() => {
                if (drag.current && valgt.has(f.path) !== drag.current.på) sett([f.path], drag.current.på);
              }}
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
