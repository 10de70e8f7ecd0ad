// The word map of one opened file: every rendered text node is cut into word
// and separator spans, and each word knows the offsets of the extracted text it
// shows. Findings and selections are offsets; the map turns them into spans.
import { BIT, IKKE_TEKST, type Utsatt, type Visning, type Visningsfil } from "./visning/kontrakt";
import { tekstkart, type Nodeart } from "./visning/tekstkart";

export interface Ordpost {
  node: number;
  tekst: string;
  erOrd: boolean;
  s: number;
  e: number;
  span?: HTMLElement;
}

const DELING = /([\p{L}\p{N}]+(?:[._%+@'’-][\p{L}\p{N}]+)*)|([^\p{L}\p{N}]+)/gu;
const BLOKKER = new Set(["P", "TD", "TH", "LI", "H1", "H2", "H3", "H4", "H5", "H6", "DIV", "TR", "SECTION", "ARTICLE", "HEADER", "FOOTER"]);
/** Pieces are built when they come this close to the view. */
export const BYGG_MARG = 800;

function utenforTekst(node: Node, rot: Element): boolean {
  for (let el = node.parentElement; el && el !== rot.parentElement; el = el.parentElement) {
    if (el.classList.contains(IKKE_TEKST)) return true;
    const navn = el.tagName.toLowerCase();
    if (navn === "style" || navn === "script" || navn === "defs") return true;
  }
  return false;
}

export class Ordkart {
  readonly el: HTMLElement;
  readonly ord: Ordpost[] = [];
  e2o: Int32Array;
  dekning = 1;
  /** The text nodes in order; null for those of a piece not yet built. */
  private noder: (Text | null)[] = [];
  private nodeOrd: [number, number][] = [];
  private bygget = new Set<number>();
  private ark: CSSStyleSheet[] = [];
  private vakt: IntersectionObserver | null = null;
  /** The renderer's pieces by element. */
  private utsatte = new Map<Element, Utsatt>();
  /** Pieces whose text nodes are not yet taken up, with their node range. */
  private venter = new Map<Element, { fra: number; til: number }>();
  private bitNoder = new Map<Element, number[]>();
  /** Told after a piece was built, with its word range. */
  påBygget: ((fra: number, til: number) => void) | null = null;

  constructor(
    readonly fil: Visningsfil,
    readonly visning: Visning,
    private readonly dok: Document,
    rulle?: Element | null,
  ) {
    this.el = dok.createElement("section");
    this.el.className = "doc";
    this.el.dataset.kind = visning.art;
    this.el.dataset.d = fil.id;
    this.el.append(visning.rot);
    if (visning.stripe) {
      const side = dok.createElement("aside");
      side.className = "stripe";
      side.append(visning.stripe);
      this.el.append(side);
    }
    this.e2o = new Int32Array(fil.text.length).fill(-1);
    for (const u of visning.utsatte ?? []) this.utsatte.set(u.el, u);
    this.taStiler();
    this.kartlegg();
    this.byggBiter(rulle ?? null);
  }

  /** Style elements of the document become adopted sheets, dropped again on close. */
  private taStiler(): void {
    const d = this.dok as Document & { adoptedStyleSheets?: CSSStyleSheet[] };
    for (const stil of [...this.el.querySelectorAll("style")]) {
      if (Array.isArray(d.adoptedStyleSheets) && typeof CSSStyleSheet === "function") {
        try {
          const ark = new CSSStyleSheet();
          ark.replaceSync(stil.textContent ?? "");
          this.ark.push(ark);
          d.adoptedStyleSheets = [...d.adoptedStyleSheets, ark];
        } catch {
          // a sheet the browser refuses is left out
        }
      }
      stil.remove();
    }
  }

  /** Text nodes in document order; a piece not yet built gives the texts its renderer promised. */
  private kartlegg(): void {
    const ventende = [...this.utsatte.values()].some((u) => !u.bygget);
    const gå = this.dok.createTreeWalker(this.el, ventende ? NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT : NodeFilter.SHOW_TEXT);
    const tekster: string[] = [];
    const arter: Nodeart[] = [];
    const art = (el: Element | null): Nodeart => (el?.closest(".word-bildetekst") ? "bilde" : el?.closest("[data-del]") ? true : false);
    for (let n = gå.nextNode(); n; n = gå.nextNode()) {
      if (n.nodeType === Node.ELEMENT_NODE) {
        const u = this.utsatte.get(n as Element);
        if (!u || u.bygget || utenforTekst(n, this.el)) continue;
        const fra = this.noder.length;
        for (const t of u.tekster) {
          if (!t) continue;
          this.noder.push(null);
          tekster.push(t);
          arter.push(art(u.el));
        }
        this.venter.set(u.el, { fra, til: this.noder.length });
        continue;
      }
      const t = n as Text;
      if (!t.data || utenforTekst(t, this.el)) continue;
      arter.push(art(t.parentElement));
      tekster.push(t.data);
      this.noder.push(t);
    }
    const { kart, dekning } = tekstkart(tekster, this.fil.text, arter, this.fil.maskinlestFra);
    this.dekning = dekning;
    tekster.forEach((tekst, i) => {
      const fra = this.ord.length;
      const k = kart[i];
      for (const m of tekst.matchAll(DELING)) {
        const erOrd = m[1] !== undefined;
        const a = m.index;
        const b = a + m[0].length - 1;
        let s = -1;
        let e = -1;
        if (erOrd && k[a] >= 0 && k[b] - k[a] === b - a) {
          s = k[a];
          e = k[b] + 1;
        }
        const idx = this.ord.length;
        this.ord.push({ node: i, tekst: m[0], erOrd, s, e });
        if (s >= 0) for (let o = s; o < e; o++) if (this.e2o[o] < 0) this.e2o[o] = idx;
      }
      this.nodeOrd.push([fra, this.ord.length]);
    });
  }

  private byggBiter(rulle: Element | null): void {
    const biter = [...this.el.querySelectorAll(`.${BIT}`)];
    if (biter.length <= 1 || typeof IntersectionObserver === "undefined") {
      this.byggNoder(this.noder.map((_, i) => i));
      return;
    }
    const løse: number[] = [];
    this.noder.forEach((t, i) => {
      if (!t) return;
      const bit = t.parentElement?.closest(`.${BIT}`);
      if (bit) (this.bitNoder.get(bit) ?? this.bitNoder.set(bit, []).get(bit)!).push(i);
      else løse.push(i);
    });
    for (const [bit, { fra, til }] of this.venter) this.bitNoder.set(bit, Array.from({ length: til - fra }, (_, j) => fra + j));
    this.byggNoder(løse);
    this.vakt = new IntersectionObserver(
      (oppføringer) => {
        for (const o of oppføringer) if (o.isIntersecting) this.byggBit(o.target);
      },
      { root: rulle, rootMargin: `${BYGG_MARG}px 0px` },
    );
    for (const bit of this.bitNoder.keys()) this.vakt.observe(bit);
  }

  /** Builds the words of a piece (the piece itself first when it waits) and tells `påBygget`. */
  private byggBit(bit: Element): void {
    this.vakt?.unobserve(bit);
    const [fra, til] = this.byggNoder(this.bitNoder.get(bit) ?? []);
    if (til > fra) this.påBygget?.(fra, til);
  }

  /** Takes up the text nodes of a waiting piece, building it first. */
  private taOpp(bit: Element): void {
    const plass = this.venter.get(bit);
    const u = this.utsatte.get(bit);
    if (!plass || !u) return;
    this.venter.delete(bit);
    u.bygg();
    const funnet: Text[] = [];
    const gå = this.dok.createTreeWalker(bit, NodeFilter.SHOW_TEXT);
    for (let n = gå.nextNode(); n; n = gå.nextNode()) if ((n as Text).data && !utenforTekst(n, this.el)) funnet.push(n as Text);
    const ventet = plass.til - plass.fra;
    if (funnet.length !== ventet) console.warn(`Ordkart: en bit ga ${funnet.length} tekstnoder, ventet ${ventet}`);
    for (let j = 0; j < ventet && j < funnet.length; j++) this.noder[plass.fra + j] = funnet[j];
  }

  /** The piece holding a node: its element, or the waiting piece whose range holds it. */
  private bitFor(node: number): Element | null {
    const t = this.noder[node];
    if (t) return t.parentElement?.closest(`.${BIT}`) ?? null;
    for (const [bit, { fra, til }] of this.venter) if (node >= fra && node < til) return bit;
    return null;
  }

  /** Replaces each node by its spans; answers the word range built. */
  private byggNoder(noder: readonly number[]): [number, number] {
    let fra = Infinity;
    let til = -Infinity;
    for (const i of noder) {
      if (this.bygget.has(i)) continue;
      if (!this.noder[i]) {
        const bit = this.bitFor(i);
        if (bit) this.taOpp(bit);
      }
      const t = this.noder[i];
      if (!t) continue;
      this.bygget.add(i);
      const [a, b] = this.nodeOrd[i];
      const del = this.dok.createDocumentFragment();
      for (let k = a; k < b; k++) {
        const p = this.ord[k];
        const span = this.dok.createElement("span");
        span.className = p.erOrd ? (p.s < 0 ? "w ut" : "w") : "s";
        span.dataset.i = String(k);
        span.dataset.d = this.fil.id;
        span.textContent = p.tekst;
        p.span = span;
        del.append(span);
      }
      t.replaceWith(del);
      fra = Math.min(fra, a);
      til = Math.max(til, b);
    }
    return fra <= til ? [fra, til] : [0, 0];
  }

  /**
   * The span of a word, for going to it: a piece not yet built (or built and
   * hidden as far) is built and shown first, and its words painted.
   */
  span(i: number): HTMLElement | undefined {
    const p = this.ord[i];
    if (!p) return undefined;
    const bit = this.bitFor(p.node);
    if (bit) {
      this.utsatte.get(bit)?.bygg();
      if (!p.span) this.byggBit(bit);
    }
    return p.span;
  }

  /** The word range covering an offset range, or null. */
  ordFor(s: number, e: number): [number, number] | null {
    let a = -1;
    let b = -1;
    for (let o = Math.max(0, s); o < Math.min(e, this.e2o.length); o++) {
      const i = this.e2o[o];
      if (i < 0) continue;
      if (a < 0 || i < a) a = i;
      if (i > b) b = i;
    }
    return a < 0 ? null : [a, b];
  }

  /** The offset range of a word range: its first and last mapped words. */
  tekstFor(a: number, b: number): [number, number] | null {
    let s = -1;
    let e = -1;
    for (let i = Math.min(a, b); i <= Math.max(a, b); i++) {
      const p = this.ord[i];
      if (!p || p.s < 0) continue;
      if (s < 0) s = p.s;
      e = p.e;
    }
    return s < 0 ? null : [s, e];
  }

  blokkFor(i: number): Element | null {
    const node = this.ord[i]?.span ?? this.noder[this.ord[i]?.node ?? -1];
    for (let el = node?.parentElement ?? null; el && el !== this.el; el = el.parentElement) if (BLOKKER.has(el.tagName)) return el;
    return null;
  }

  delFor(i: number): string {
    const span = this.ord[i]?.span;
    const del = this.visning.deler.find((d) => span && d.el.contains(span));
    return del?.id ?? "main";
  }

  /** Whether a built word range holds a line break between its words. */
  harLinjeskift(a: number, b: number): boolean {
    for (let i = Math.min(a, b); i < Math.max(a, b); i++) if (!this.ord[i].erOrd && /\n/.test(this.ord[i].tekst)) return true;
    return this.blokkFor(a) !== this.blokkFor(b);
  }

  /** Each mirror copy takes over the markup of its twin with the same `data-del` and text. */
  speil(): void {
    for (const kopi of this.el.querySelectorAll<HTMLElement>(".vis-word-kopi")) {
      const del = kopi.dataset.del;
      if (!del) continue;
      const tvilling = [...this.el.querySelectorAll<HTMLElement>(`[data-del="${CSS.escape(del)}"]`)].find(
        (t) => t !== kopi && !t.classList.contains("vis-word-kopi") && t.textContent === kopi.textContent,
      );
      if (!tvilling || tvilling.innerHTML === kopi.dataset.speilet) continue;
      kopi.innerHTML = tvilling.innerHTML;
      kopi.dataset.speilet = tvilling.innerHTML;
      for (const el of kopi.querySelectorAll("[data-i]")) {
        el.removeAttribute("data-i");
        el.removeAttribute("data-d");
        el.removeAttribute("aria-description");
      }
      kopi.setAttribute("aria-hidden", "true");
    }
  }

  lukk(): void {
    this.vakt?.disconnect();
    this.vakt = null;
    const d = this.dok as Document & { adoptedStyleSheets?: CSSStyleSheet[] };
    if (this.ark.length && Array.isArray(d.adoptedStyleSheets)) d.adoptedStyleSheets = d.adoptedStyleSheets.filter((a) => !this.ark.includes(a));
    this.visning.lukk?.();
    this.el.remove();
  }
}
