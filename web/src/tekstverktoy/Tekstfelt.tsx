// The text tool's two editors. The plain one is a text area over a layer that
// draws the marks; the formatted one is an editable area whose pastes and
// drops are cleaned (inert parse, rebuilt from allowed elements) before they
// go in. Both report clicks and right clicks with plain-text offsets.
import { forwardRef, useCallback, useEffect, useImperativeHandle, useLayoutEffect, useRef, useState } from "react";
import { rensHtml, rensetHtml, tekstOgBiter, tekstSomFragment } from "./rikhtml";
import { stilerSatt } from "../boot/stil";
import { kanMerke, rikHandtak, useRikeMerker } from "./rikfelt";
import { iSyne } from "./syne";

export { iSyne, kanMerke };

export interface Merke {
  start: number;
  end: number;
  klasse: string;
}

export interface Trykk {
  start: number;
  end: number;
  x: number;
  y: number;
  høyre: boolean;
}

const ORDTEGN = /[\p{L}\p{N}@._-]/u;

/** A collapsed caret widened to the word around it (letters, digits and @ . _ -). */
export function ordRundt(tekst: string, pos: number): [number, number] {
  let a = pos;
  let z = pos;
  while (a > 0 && ORDTEGN.test(tekst[a - 1])) a--;
  while (z < tekst.length && ORDTEGN.test(tekst[z])) z++;
  return [a, z];
}

/** The text cut into plain runs and marks (marks sorted, overlaps skipped). */
export function merkebiter(tekst: string, merker: readonly Merke[]): Array<{ tekst: string; klasse?: string }> {
  const ut: Array<{ tekst: string; klasse?: string }> = [];
  let pos = 0;
  for (const m of [...merker].sort((a, b) => a.start - b.start)) {
    if (m.start < pos || m.end > tekst.length || m.end <= m.start) continue;
    if (m.start > pos) ut.push({ tekst: tekst.slice(pos, m.start) });
    ut.push({ tekst: tekst.slice(m.start, m.end), klasse: m.klasse });
    pos = m.end;
  }
  if (pos < tekst.length) ut.push({ tekst: tekst.slice(pos) });
  return ut;
}

/** Reports a click inside a mark, or any right click; a collapsed caret is widened to its word. */
function meldTrykk(e: React.MouseEvent, tekst: string, start: number, end: number, merker: readonly Merke[], høyre: boolean, onTrykk: (t: Trykk) => void) {
  if (start === end) [start, end] = ordRundt(tekst, start);
  const iMerke = merker.some((m) => start >= m.start && start < m.end);
  if (!høyre && !iMerke) return;
  if (høyre) e.preventDefault();
  onTrykk({ start, end, x: e.clientX, y: e.clientY, høyre });
}

/** The text cut into lines, each with the marks that fall in it (offsets within the line). */
export function linjer(tekst: string, merker: readonly Merke[]): Array<{ tekst: string; merker: string }> {
  const sortert = [...merker].sort((a, b) => a.start - b.start);
  const ut: Array<{ tekst: string; merker: string }> = [];
  let start = 0;
  let m = 0;
  for (const linje of tekst.split("\n")) {
    const slutt = start + linje.length;
    while (m < sortert.length && sortert[m].end <= start) m++;
    const her: string[] = [];
    for (let j = m; j < sortert.length && sortert[j].start < slutt; j++) {
      const x = sortert[j];
      her.push(`${Math.max(0, x.start - start)}:${Math.min(linje.length, x.end - start)}:${x.klasse}`);
    }
    ut.push({ tekst: linje, merker: her.join("|") });
    start = slutt + 1;
  }
  return ut;
}

type Linje = ReturnType<typeof linjer>[number];


/** The lines in the window's view and a screen above and below it. */
export function linjerISyne(el: readonly HTMLElement[]): [number, number] {
  return iSyne(el.length, (i) => el[i].getBoundingClientRect(), el[0]?.parentElement);
}

/**
 * The plain editor's mark layer: one block per line of the text, so that a
 * change lays out only its own lines. Only lines whose text changed are drawn
 * again, and the marks only where they can be seen (the view and a screen on
 * either side; a line scrolled near is drawn then): a line costs its layout,
 * and 5,000 marks drawn at once held the page for a second. A long change (a
 * pasted text) is drawn a slice per frame, its size set by how long the
 * frames took, so that no frame waits for a megabyte's layout.
 */
export class Merkelag {
  private tekster: Array<string | null> = [];
  private merker: Array<string | null> = [];
  private el: HTMLElement[] = [];
  private ønsket: Linje[] = [];
  /** The stretch whose text is still to draw. */
  private neste = 0;
  private slutt = 0;
  private planlagt: number | null = null;
  private tegn = 20_000;
  private forrige = 0;
  /** A scroll brings other lines near: their marks are drawn in the next frame. */
  private readonly rullet = () => {
    if (this.planlagt !== null) return;
    this.planlagt = this.planlegg(() => {
      this.planlagt = null;
      this.tegnOpp();
    });
  };

  constructor(
    private readonly rot: HTMLElement,
    private readonly planlegg: (f: () => void) => number = (f) => (typeof requestAnimationFrame === "function" ? requestAnimationFrame(f) : setTimeout(f, 16) as unknown as number),
    private readonly avlys: (id: number) => void = (id) => (typeof cancelAnimationFrame === "function" ? cancelAnimationFrame(id) : clearTimeout(id)),
    private readonly iSyne: (el: readonly HTMLElement[]) => [number, number] = linjerISyne,
  ) {
    rot.ownerDocument.addEventListener("scroll", this.rullet, true);
  }

  /** The lines to show: the stretch between the unchanged start and end is drawn, at once when it is short. */
  sett(linjer: Linje[]): void {
    const gamle = this.el.length;
    let p = 0;
    while (p < gamle && p < linjer.length && this.tekster[p] === linjer[p].tekst) p++;
    let s = 0;
    while (s < gamle - p && s < linjer.length - p && this.tekster[gamle - 1 - s] === linjer[linjer.length - 1 - s].tekst) s++;
    const gammelMidt = gamle - p - s;
    const nyMidt = linjer.length - p - s;
    if (nyMidt < gammelMidt) {
      for (const e of this.el.splice(p + nyMidt, gammelMidt - nyMidt)) e.remove();
      this.tekster.splice(p + nyMidt, gammelMidt - nyMidt);
      this.merker.splice(p + nyMidt, gammelMidt - nyMidt);
    } else if (nyMidt > gammelMidt) {
      const dok = this.rot.ownerDocument;
      const nye = Array.from({ length: nyMidt - gammelMidt }, () => dok.createElement("div"));
      const før = this.el[p + gammelMidt] ?? null;
      const del = dok.createDocumentFragment();
      del.append(...nye);
      this.rot.insertBefore(del, før);
      this.el.splice(p + gammelMidt, 0, ...nye);
      this.tekster.splice(p + gammelMidt, 0, ...nye.map(() => null));
      this.merker.splice(p + gammelMidt, 0, ...nye.map(() => null));
    }
    this.ønsket = linjer;
    this.neste = p;
    this.slutt = p + nyMidt;
    let lengde = 0;
    for (let i = p; i < p + nyMidt && lengde <= this.tegn; i++) lengde += linjer[i].tekst.length + 1;
    if (lengde > this.tegn) this.holdHøyden();
    this.tegnOpp();
  }

  /**
   * While a long change is drawn a slice a frame, the editor keeps the text area's height: the layer
   * sets it, and every slice that made it taller had the text area lay out all its text again.
   */
  private holdHøyden(): void {
    const boks = this.rot.parentElement;
    const felt = boks?.querySelector("textarea");
    if (boks && felt) boks.style.minHeight = `${felt.scrollHeight}px`;
  }

  private slippHøyden(): void {
    const boks = this.rot.parentElement;
    if (boks?.style.minHeight) boks.style.minHeight = "";
  }

  /** Stops the drawing still planned. */
  stopp(): void {
    if (this.planlagt !== null) this.avlys(this.planlagt);
    this.planlagt = null;
  }

  /** Stops for good: the editor is gone. */
  lukk(): void {
    this.stopp();
    this.rot.ownerDocument.removeEventListener("scroll", this.rullet, true);
  }

  private ramme(): void {
    this.planlagt = null;
    // The last frame's length sets the next slice (the layout of the lines drawn is the cost):
    // smaller when it came near the 100 ms a frame may take, larger while frames stay short.
    const ramme = performance.now() - this.forrige;
    this.tegn = Math.round(Math.min(400_000, Math.max(2_000, ramme > 80 ? this.tegn / 2 : ramme < 50 ? this.tegn * 1.5 : this.tegn)));
    this.tegnOpp();
  }

  private tegnOpp(): void {
    this.stopp();
    let brukt = 0;
    const tegnHvis = (i: number, medMerker: boolean) => {
      const l = this.ønsket[i];
      if (this.tekster[i] === l.tekst && (!medMerker || this.merker[i] === l.merker)) return;
      this.tegnLinje(i, l);
      brukt += l.tekst.length + 1;
    };
    const [a, z] = this.iSyne(this.el);
    let i = a;
    for (; i < z && brukt < this.tegn; i++) tegnHvis(i, true);
    const iSynRest = i < z;
    while (this.neste < this.slutt && brukt < this.tegn) tegnHvis(this.neste++, false);
    if (iSynRest || this.neste < this.slutt) {
      this.forrige = performance.now();
      this.planlagt = this.planlegg(() => this.ramme());
    }
    if (this.neste >= this.slutt) this.slippHøyden();
    // Whether lines are still to draw, for whoever waits for the layer (the bench).
    this.rot.toggleAttribute("data-tegner", this.planlagt !== null);
  }

  private tegnLinje(i: number, l: Linje): void {
    const dok = this.rot.ownerDocument;
    const e = this.el[i];
    const liste: Merke[] = l.merker
      ? l.merker.split("|").map((m) => {
          const [a, z, ...k] = m.split(":");
          return { start: Number(a), end: Number(z), klasse: k.join(":") };
        })
      : [];
    const barn: Node[] = merkebiter(l.tekst, liste).map((b) => {
      if (!b.klasse) return dok.createTextNode(b.tekst);
      const m = dok.createElement("mark");
      m.className = b.klasse;
      m.textContent = b.tekst;
      return m;
    });
    // An empty line still takes its line's height, as in the text area.
    e.replaceChildren(...(barn.length ? barn : [dok.createElement("br")]));
    this.tekster[i] = l.tekst;
    this.merker[i] = l.merker;
  }
}

/** Pastes longer than this skip the engine's own paste path. */
const STOR_LIMING = 32_000;
/** Formatted content longer than this (as HTML) reports typing when it pauses. */
const LANG_TEKST = 100_000;

/** Both editors: a plain-text range selected again, with the focus back in the editor. */
export interface Utvalgshandtak {
  velg(start: number, end: number): void;
}

export const Tekstfelt = forwardRef<
  Utvalgshandtak,
  {
    verdi: string;
    onEndre?: (tekst: string) => void;
    merker: readonly Merke[];
    plassholder: string;
    lesbar?: boolean;
    etikett: string;
    onTrykk?: (t: Trykk) => void;
  }
>(function Tekstfelt(props, ref) {
  const { verdi, onEndre, merker, onTrykk } = props;
  const felt = useRef<HTMLTextAreaElement>(null);
  const lag = useRef<HTMLDivElement>(null);
  useImperativeHandle(ref, () => ({
    velg(start: number, end: number) {
      const t = felt.current;
      if (!t) return;
      t.focus();
      t.setSelectionRange(start, end);
    },
  }));
  const maler = useRef<Merkelag | null>(null);
  useLayoutEffect(() => {
    if (!maler.current && lag.current) maler.current = new Merkelag(lag.current);
    maler.current?.sett(linjer(verdi, merker));
  }, [verdi, merker]);
  useEffect(() => () => maler.current?.lukk(), []);
  const trykk = (e: React.MouseEvent<HTMLTextAreaElement>, høyre: boolean) => {
    const t = felt.current;
    if (!t || !onTrykk) return;
    meldTrykk(e, verdi, t.selectionStart, t.selectionEnd, merker, høyre, onTrykk);
  };
  return (
    <div className="rt-felt">
      <div className="rt-lag" ref={lag} aria-hidden="true" />
      <textarea
        ref={felt}
        aria-label={props.etikett}
        spellCheck={false}
        value={verdi}
        readOnly={props.lesbar}
        placeholder={props.plassholder}
        onChange={(e) => onEndre?.(e.target.value)}
        onPaste={(e) => {
          // A very long paste at the caret goes in directly: the engine's own paste builds an
          // editing fragment of every line first and takes twice as long. Ctrl+Z does not take
          // it out, so a paste over selected text, which Ctrl+Z must be able to give back, does not.
          const t = e.currentTarget;
          const tekst = e.clipboardData?.getData("text/plain") ?? "";
          if (props.lesbar || !onEndre || tekst.length <= STOR_LIMING || t.selectionStart !== t.selectionEnd) return;
          e.preventDefault();
          t.setRangeText(tekst.replace(/\r\n?/g, "\n"), t.selectionStart, t.selectionEnd, "end");
          onEndre(t.value);
        }}
        onScroll={(e) => {
          if (lag.current) lag.current.scrollTop = e.currentTarget.scrollTop;
        }}
        onClick={(e) => trykk(e, false)}
        onContextMenu={(e) => trykk(e, true)}
      />
    </div>
  );
});

// --- Formatted editor -----------------------------------------------------------------------

export interface RikTekstfeltHandtak extends Utvalgshandtak {
  kommando(navn: string, verdi?: string): void;
  /** The selection's size in points. */
  størrelse(pt: number): void;
  /** The line height of the selected paragraphs. */
  linjeavstand(verdi: number): void;
  rot(): HTMLElement | null;
  /** Whether typing is not yet reported (a long text reports when typing pauses). */
  umeldt(): boolean;
}


export const KAN_IKKE_MERKE =
  "Denne utgaven av nettleserdelen (WebKitGTK) kan ikke vise markeringene mens du skriver med formatering. «Renset» viser resultatet.";

/** Inserts a cleaned fragment at the range, with a blank the HTML lost kept from the plain form. */
function settInn(rot: HTMLElement, område: Range, html: string, ren: string): void {
  const dok = rot.ownerDocument;
  const del = html ? rensHtml(html, dok) : tekstSomFragment(ren, dok);
  if (html) {
    const første = del.firstChild;
    const siste = del.lastChild;
    const blokk = (n: ChildNode | null) => !!n && n.nodeType === 1 && /^(P|DIV|H1|H2|H3|UL|OL|LI|BLOCKQUOTE|HR)$/.test((n as Element).tagName);
    if (/^\s/.test(ren) && !blokk(første)) del.insertBefore(dok.createTextNode(" "), første);
    if (/\s$/.test(ren) && !blokk(siste)) del.appendChild(dok.createTextNode(" "));
  }
  const sel0 = dok.getSelection();
  // A paste of normal size goes in as one undo step of the engine; a very long one by Range.
  if (ren.length <= STOR_LIMING && typeof dok.execCommand === "function" && sel0) {
    const boks = dok.createElement("div");
    boks.appendChild(del);
    sel0.removeAllRanges();
    sel0.addRange(område);
    if (dok.execCommand("insertHTML", false, boks.innerHTML)) return;
    del.append(...boks.childNodes);
  }
  // A copy: through the selection's own range the engine follows every node that goes in.
  const inn = område.cloneRange();
  inn.deleteContents();
  // The cleaner styled every element through the style object: nothing for the page to apply again.
  stilerSatt(del);
  const sist = del.lastChild;
  inn.insertNode(del);
  const sel = dok.getSelection();
  if (sist && sel) {
    const r = dok.createRange();
    r.setStartAfter(sist);
    r.collapse(true);
    sel.removeAllRanges();
    sel.addRange(r);
  }
}

export const RikTekstfelt = forwardRef<
  RikTekstfeltHandtak,
  {
    html: string;
    onEndre: (html: string, tekst: string) => void;
    merker: readonly Merke[];
    plassholder: string;
    onTrykk?: (t: Trykk) => void;
  }
>(function RikTekstfelt(props, ref) {
  const { html, onEndre, merker, onTrykk } = props;
  const rot = useRef<HTMLDivElement>(null);
  const sist = useRef<string | null>(null);

  const meld = useCallback(() => {
    const el = rot.current;
    if (!el) return;
    venter.current = false;
    sist.current = el.innerHTML;
    onEndre(sist.current, tekstOgBiter(el).tekst);
  }, [onEndre]);
  // Typing reports after the frame that shows the key, and in a long text when typing pauses:
  // reading out its HTML and plain text would hold the frames of the keys that follow.
  // Leaving the editor (a click on a button) reports at once.
  const venter = useRef(false);
  const tid = useRef<ReturnType<typeof setTimeout> | null>(null);
  const meldRef = useRef(meld);
  meldRef.current = meld;
  const meldSnart = useCallback(() => {
    venter.current = true;
    if (tid.current) clearTimeout(tid.current);
    const pause = (sist.current?.length ?? 0) > LANG_TEKST ? 300 : 0;
    const etter = () => (tid.current = setTimeout(() => venter.current && meldRef.current(), pause));
    if (pause) etter();
    else if (typeof requestAnimationFrame === "function") requestAnimationFrame(etter);
    else etter();
  }, []);
  // A click, a shortcut or the menu's «Lagre» acts on the text as typed: a waiting report goes first.
  useEffect(() => {
    const først = (e: Event) => {
      const k = e as KeyboardEvent;
      if (venter.current && (e.type !== "keydown" || k.ctrlKey || k.metaKey)) meldRef.current();
    };
    const typer = ["pointerdown", "mousedown", "keydown", "vuzuv-lagre"];
    for (const t of typer) window.addEventListener(t, først, true);
    return () => {
      for (const t of typer) window.removeEventListener(t, først, true);
      if (tid.current) clearTimeout(tid.current);
    };
  }, []);

  // Outside changes (a new text, a loaded one) replace the content; stored HTML is cleaned too.
  useLayoutEffect(() => {
    const el = rot.current;
    if (!el || html === sist.current) return;
    el.replaceChildren(rensHtml(html, el.ownerDocument));
    sist.current = el.innerHTML;
  }, [html]);

  useImperativeHandle(ref, () => rikHandtak(rot, meld, () => venter.current));

  useRikeMerker(rot, merker, html);

  const limInn = (data: DataTransfer | null, område: Range | null): boolean => {
    const el = rot.current;
    if (!el || !data || !område || !el.contains(område.commonAncestorContainer)) return false;
    settInn(el, område, data.getData("text/html"), data.getData("text/plain"));
    meld();
    return true;
  };

  const valgtOmråde = (): Range | null => {
    const sel = rot.current?.ownerDocument.getSelection();
    return sel && sel.rangeCount ? sel.getRangeAt(0) : null;
  };

  const trykk = (e: React.MouseEvent, høyre: boolean) => {
    const el = rot.current;
    const sel = el?.ownerDocument.getSelection();
    if (!el || !sel || !sel.rangeCount || !onTrykk) return;
    const r = sel.getRangeAt(0);
    const { tekst, biter } = tekstOgBiter(el);
    const pos = (node: Node, off: number) => {
      const b = biter.find((x) => x.node === node);
      return b ? b.start + off : -1;
    };
    const start = pos(r.startContainer, r.startOffset);
    const end = pos(r.endContainer, r.endOffset);
    if (start >= 0 && end >= 0) meldTrykk(e, tekst, start, end, merker, høyre, onTrykk);
  };

  return (
    <div
      ref={rot}
      className="rt-rik"
      role="textbox"
      aria-multiline="true"
      aria-label="Teksten"
      contentEditable
      suppressContentEditableWarning
      spellCheck={false}
      data-plassholder={props.plassholder}
      onInput={() => {
        const el = rot.current;
        // Typing outside a block wraps the line in a DIV.
        if (el && el.firstChild && el.firstChild.nodeType === 3) {
          const div = el.ownerDocument.createElement("div");
          const sel = el.ownerDocument.getSelection();
          const off = sel?.anchorNode === el.firstChild ? sel.anchorOffset : null;
          const t = el.firstChild;
          el.insertBefore(div, t);
          div.appendChild(t);
          if (off !== null && sel) sel.collapse(t, off);
        }
        meldSnart();
      }}
      onBlur={() => {
        if (venter.current) meld();
      }}
      onPaste={(e) => {
        e.preventDefault();
        limInn(e.clipboardData, valgtOmråde());
      }}
      onDrop={(e) => {
        e.preventDefault();
        const dok = rot.current?.ownerDocument as (Document & { caretRangeFromPoint?: (x: number, y: number) => Range | null }) | undefined;
        const r = dok?.caretRangeFromPoint?.(e.clientX, e.clientY) ?? valgtOmråde();
        limInn(e.dataTransfer, r);
      }}
      onBeforeInput={(e) => {
        const ne = e.nativeEvent as InputEvent;
        if (ne.inputType === "insertFromPaste" || ne.inputType === "insertFromDrop" || ne.inputType === "insertFromPasteAsQuotation") {
          e.preventDefault();
          const r = ne.getTargetRanges?.()[0];
          const område = r ? rot.current!.ownerDocument.createRange() : valgtOmråde();
          if (r && område) {
            område.setStart(r.startContainer, r.startOffset);
            område.setEnd(r.endContainer, r.endOffset);
          }
          limInn(ne.dataTransfer, område);
        }
      }}
      onKeyDown={(e) => {
        const mod = e.ctrlKey || e.metaKey;
        const k = e.key.toLowerCase();
        // The engine toggles these itself as well; one toggle, ours.
        if (mod && !e.altKey && (k === "b" || k === "i" || k === "u")) {
          e.preventDefault();
          document.execCommand?.(k === "b" ? "bold" : k === "i" ? "italic" : "underline");
          meld();
        }
      }}
      onClick={(e) => trykk(e, false)}
      onContextMenu={(e) => trykk(e, true)}
    />
  );
});


// --- Pages ----------------------------------------------------------------------------------

/** An A4 page at 96 dpi. */
export const SIDEHØYDE = 1123;

export function antallSider(offset: number, høyde: number): number {
  return Math.max(1, Math.ceil((offset + høyde + 96) / SIDEHØYDE));
}

/** The sheet: at least as many pages tall as its content needs, with page lines and numbers. */
export function Ark({ children }: { children: React.ReactNode }) {
  const innhold = useRef<HTMLDivElement>(null);
  const [sider, setSider] = useState(1);
  useEffect(() => {
    const el = innhold.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const mål = () => setSider(antallSider(el.offsetTop, el.scrollHeight));
    const obs = new ResizeObserver(mål);
    obs.observe(el);
    mål();
    return () => obs.disconnect();
  }, []);
  return (
    <div className="rt-sider" style={{ minHeight: sider * SIDEHØYDE }}>
      <div ref={innhold}>{children}</div>
      {Array.from({ length: sider }, (_, i) => (
        <span key={i} className="rt-sidetall" aria-hidden="true" style={{ top: (i + 1) * SIDEHØYDE - 52 }}>
          {i + 1}
        </span>
      ))}
      {Array.from({ length: sider - 1 }, (_, i) => (
        <span key={`l${i}`} className="rt-sidelinje" aria-hidden="true" style={{ top: (i + 1) * SIDEHØYDE }} />
      ))}
    </div>
  );
}
