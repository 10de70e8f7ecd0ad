// The file choice's list. Only the rows in view and a few around them are in
// the page, between two spacers that keep the list's scroll height: a folder
// of thousands of files re-renders a screenful per key, not every row. Without
// a layout (a viewport of no height) every row is drawn.
import "./filliste.css";
import { memo, useEffect, useLayoutEffect, useMemo, useRef, useState, type MutableRefObject, type RefObject } from "react";
import type { Fil } from "../skall/kilde";
import type { Filtreff } from "./sok";
import { filstorrelse } from "./tekster";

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

/** A row's height in pixels, and with an excerpt under the path. */
export const RADHOYDE = 30;
export const UTDRAGHOYDE = 48;
/** Rows drawn beyond the view on either side. */
export const MARGIN = 10;
/** Rows drawn before the list's height is known. */
const FØR_MÅLT = 40;

/** Each row's top and, last, the whole height. */
export function radtopper(treff: readonly { utdrag?: string }[]): Float64Array {
  const topp = new Float64Array(treff.length + 1);
  for (let i = 0; i < treff.length; i++) topp[i + 1] = topp[i] + (treff[i].utdrag ? UTDRAGHOYDE : RADHOYDE);
  return topp;
}

// The first row whose bottom is below `y`.
function radVed(topp: Float64Array, y: number): number {
  let lav = 0;
  let høy = topp.length - 1;
  while (lav < høy) {
    const midt = (lav + høy) >> 1;
    if (topp[midt + 1] > y) høy = midt;
    else lav = midt + 1;
  }
  return lav;
}

/** The rows [fra, til) drawn for a view of `høyde` pixels scrolled to `rullet`; every row without a height. */
export function vindu(topp: Float64Array, rullet: number, høyde: number | null): [number, number] {
  const n = topp.length - 1;
  if (høyde === null) return [0, Math.min(n, FØR_MÅLT)];
  if (høyde <= 0) return [0, n];
  // A shorter list than the last is scrolled no further than its end, as the page will scroll it.
  rullet = Math.max(0, Math.min(rullet, topp[n] - høyde));
  return [Math.max(0, radVed(topp, rullet) - MARGIN), Math.min(n, radVed(topp, rullet + høyde) + 1 + MARGIN)];
}

/**
 * The view's height after a measure: a list measured with a height keeps it
 * while it has none (no rows hold it open after a query without matches), as
 * a height of 0 would draw every row when they come back.
 */
export function målthøyde(forrige: number | null, målt: number): number {
  return målt <= 0 && forrige !== null && forrige > 0 ? forrige : målt;
}

const storrelseEllerType = (f: Fil) => (f.size > 0 ? filstorrelse(f.size) : f.ext.toUpperCase());

export const Filliste = memo(function Filliste(props: {
  treff: readonly Filtreff<Fil>[];
  valgt: ReadonlySet<string>;
  klikk: (f: Fil, shift: boolean) => boolean;
  sett: (berørte: Iterable<string>, på: boolean) => void;
}) {
  const { treff, valgt, klikk, sett } = props;
  const liste = useRef<HTMLDivElement>(null);
  // A drag in progress: the state its first row got, and where the pointer is.
  const drag = useRef<{ på: boolean; y: number } | null>(null);
  const [rullet, setRullet] = useState(0);
  const [høyde, setHøyde] = useState<number | null>(null);
  useLayoutEffect(() => {
    const l = liste.current;
    if (!l) return;
    const mål = () => setHøyde((h) => målthøyde(h, l.clientHeight));
    mål();
    if (typeof ResizeObserver === "undefined") return;
    const o = new ResizeObserver(mål);
    o.observe(l);
    return () => o.disconnect();
  }, []);
  // A shorter list (none at all after a query without matches) is scrolled back by the page, maybe without a scroll event.
  useLayoutEffect(() => {
    if (liste.current) setRullet(liste.current.scrollTop);
  }, [treff]);
  const topp = useMemo(() => radtopper(treff), [treff]);
  const [fra, til] = vindu(topp, rullet, høyde);
  useDragrulling(liste, drag);

  return (
    <div className={`filvalg-liste${treff.length === 0 ? " tom" : ""}`} role="group" aria-label="Filer" ref={liste} onScroll={(e) => setRullet(e.currentTarget.scrollTop)}>
      <div className="filvalg-fyll" style={{ height: topp[fra] }} aria-hidden="true" />
      {treff.slice(fra, til).map(({ fil: f, utdrag }) => (
        <div
          key={f.path}
          role="checkbox"
          aria-checked={valgt.has(f.path)}
          aria-label={f.relative}
          title={f.relative}
          tabIndex={0}
          className={`filvalg-rad${valgt.has(f.path) ? " valgt" : ""}`}
          style={{ height: utdrag ? UTDRAGHOYDE : RADHOYDE }}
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
      <div className="filvalg-fyll" style={{ height: topp[topp.length - 1] - topp[til] }} aria-hidden="true" />
    </div>
  );
});

// While a drag lasts: it ends wherever the button is let go, and the list
// scrolls once a frame while the pointer is in an edge zone.
function useDragrulling(liste: RefObject<HTMLDivElement | null>, drag: MutableRefObject<{ på: boolean; y: number } | null>) {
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
  }, [liste, drag]);
}
