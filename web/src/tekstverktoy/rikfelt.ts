// The formatted editor's parts that stand apart from its events: the marks
// painted as custom highlights, and the handle the toolbar and the marking use.
import { useEffect, type RefObject } from "react";
import { områdeFor, SIDESKIFT, tekstOgBiter } from "./rikhtml";
import { iSyne } from "./syne";
import type { Merke, RikTekstfeltHandtak } from "./Tekstfelt";

const BLOKKVELGER = "p, div, h1, h2, h3, li, blockquote";

/** The blocks the selection touches inside the root. */
function valgteBlokker(rot: HTMLElement): HTMLElement[] {
  const sel = rot.ownerDocument.getSelection();
  if (!sel || !sel.rangeCount) return [];
  const r = sel.getRangeAt(0);
  const blokk = (n: Node) => {
    const el = (n.nodeType === 1 ? n : n.parentElement) as HTMLElement | null;
    const b = el?.closest(BLOKKVELGER) as HTMLElement | null;
    return b && b !== rot && rot.contains(b) ? b : null;
  };
  const ut = new Set<HTMLElement>();
  for (const b of rot.querySelectorAll<HTMLElement>(BLOKKVELGER)) if (r.intersectsNode(b) && !b.querySelector(BLOKKVELGER)) ut.add(b);
  const a = blokk(r.startContainer);
  if (a) ut.add(a);
  return [...ut];
}

interface Highlights {
  set(navn: string, h: unknown): void;
  delete(navn: string): void;
}

function highlights(): { reg: Highlights; Lag: new (...r: Range[]) => unknown } | null {
  const css = (globalThis as { CSS?: { highlights?: Highlights } }).CSS;
  const Lag = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  return css?.highlights && Lag ? { reg: css.highlights, Lag } : null;
}

/** Whether the engine can paint marks in the formatted editor. */
export function kanMerke(): boolean {
  return highlights() !== null;
}

// Marks as custom highlights, where the engine has them: those near the view only (as in the
// plain editor), and again when a scroll brings others near. The engine paints and keeps every
// range of a highlight up to date, and 5,000 of them made each frame of a long text take 0.2 s.
export function useRikeMerker(rot: RefObject<HTMLDivElement>, merker: readonly Merke[], html: string): void {
  useEffect(() => {
    const h = highlights();
    const el = rot.current;
    if (!h || !el) return;
    const sortert = [...merker].sort((a, b) => a.start - b.start);
    // Without marks (the text just changed) the content is not walked.
    const { biter } = sortert.length ? tekstOgBiter(el) : { biter: [] };
    const områder = new Map<number, Range | null>();
    const område = (i: number) => {
      if (!områder.has(i)) områder.set(i, områdeFor(el, biter, sortert[i].start, sortert[i].end));
      return områder.get(i) ?? null;
    };
    let vist = "";
    const tegn = () => {
      const [a, z] = iSyne(sortert.length, (i) => område(i)?.getBoundingClientRect(), el);
      if (vist === `${a}:${z}`) return;
      vist = `${a}:${z}`;
      const perKlasse = new Map<string, Range[]>();
      for (let i = a; i < z; i++) {
        const m = sortert[i];
        const r = område(i);
        if (!r) continue;
        for (const k of m.klasse.split(" ")) {
          const navn = k === "rt-m" ? "rt-funn" : k === "står" ? "rt-staar" : k === "hl" ? "rt-hl" : k === "rt-valgt" ? "rt-valgt" : k;
          if (k === "rt-m" && m.klasse.includes("står")) continue;
          const liste = perKlasse.get(navn);
          if (liste) liste.push(r);
          else perKlasse.set(navn, [r]);
        }
      }
      for (const navn of ["rt-funn", "rt-staar", "rt-hl", "rt-valgt"]) {
        const r = perKlasse.get(navn);
        if (r?.length) h.reg.set(navn, new h.Lag(...r));
        else h.reg.delete(navn);
      }
    };
    tegn();
    let planlagt: number | null = null;
    const rullet = () => {
      if (planlagt === null)
        planlagt = requestAnimationFrame(() => {
          planlagt = null;
          tegn();
        });
    };
    const dok = el.ownerDocument;
    dok.addEventListener("scroll", rullet, true);
    return () => {
      dok.removeEventListener("scroll", rullet, true);
      if (planlagt !== null) cancelAnimationFrame(planlagt);
    };
  }, [merker, html]);
}

/** The handle over the editor's root; every change through it is reported with `meld`. */
export function rikHandtak(rot: RefObject<HTMLDivElement>, meld: () => void, umeldt: () => boolean): RikTekstfeltHandtak {
  return {
  kommando(navn: string, verdi?: string) {
    const el = rot.current;
    if (!el) return;
    el.focus();
    if (navn === "sideskift") document.execCommand?.("insertHTML", false, `<hr class="${SIDESKIFT}"><div><br></div>`);
    else document.execCommand?.(navn, false, verdi);
    meld();
  },
  størrelse(pt: number) {
    const el = rot.current;
    if (!el) return;
    el.focus();
    // The engine sizes only in steps 1 to 7: size 7 marks the selection, then gets the points.
    document.execCommand?.("styleWithCSS", false, "true");
    document.execCommand?.("fontSize", false, "7");
    for (const m of el.querySelectorAll<HTMLElement>('font[size="7"], span[style*="xxx-large"]')) {
      m.removeAttribute("size");
      m.style.fontSize = `${pt}pt`;
    }
    meld();
  },
  linjeavstand(verdi: number) {
    const el = rot.current;
    if (!el) return;
    for (const b of valgteBlokker(el)) b.style.lineHeight = String(verdi);
    meld();
  },
  velg(start: number, end: number) {
    const el = rot.current;
    const sel = el?.ownerDocument.getSelection();
    if (!el || !sel) return;
    el.focus();
    const r = områdeFor(el, tekstOgBiter(el).biter, start, end);
    if (!r) return;
    sel.removeAllRanges();
    sel.addRange(r);
  },
  rot: () => rot.current,
  umeldt,
  };
}
