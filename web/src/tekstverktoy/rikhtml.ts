// Formatted text of the text tool: the paste cleaner, the plain text the
// detection reads from formatted content, and the paragraph model the rich
// writers take. Outside HTML is parsed inert (DOMParser runs no script and
// loads nothing) and rebuilt from allowed elements, never inserted as it came.

const FJERNES = new Set(["SCRIPT", "STYLE", "IFRAME", "OBJECT", "EMBED", "IMG", "SVG", "META", "LINK", "TITLE", "HEAD", "NOSCRIPT", "TEMPLATE", "BASE"]);
const TILLATT = new Set(["B", "STRONG", "I", "EM", "U", "S", "STRIKE", "SUB", "SUP", "P", "DIV", "BR", "HR", "H1", "H2", "H3", "UL", "OL", "LI", "SPAN", "BLOCKQUOTE"]);
const BLIR_DIV = new Set([
  "TABLE", "TBODY", "THEAD", "TFOOT", "TR", "SECTION", "ARTICLE", "HEADER", "FOOTER", "H4", "H5", "H6", "PRE", "DL", "DT", "DD",
  "ADDRESS", "MAIN", "NAV", "ASIDE", "FIGURE", "FIGCAPTION", "CAPTION", "FORM", "FIELDSET", "DETAILS", "SUMMARY", "CENTER",
]);
const STILER = [
  "font-weight", "font-style", "text-decoration", "text-decoration-line", "font-size", "font-family", "color",
  "background-color", "text-align", "line-height", "margin-left", "vertical-align",
];
const CELLE = new Set(["TD", "TH"]);
/** The blocks that start and end a line of the plain text. */
export const BLOKKER = new Set(["P", "DIV", "H1", "H2", "H3", "LI", "UL", "OL", "BLOCKQUOTE", "HR"]);
export const SIDESKIFT = "sideskift";

function tolk(html: string): Document {
  return new DOMParser().parseFromString(html, "text/html");
}

function beholderLinjer(el: Element, arvet: boolean): boolean {
  if (el.tagName === "PRE") return true;
  const st = (el as HTMLElement).style;
  if (!st) return arvet;
  const ws = st.getPropertyValue("white-space");
  const wsc = st.getPropertyValue("white-space-collapse");
  if (/^(pre|pre-wrap|break-spaces|pre-line)$/.test(ws) || /^(preserve|preserve-breaks|break-spaces)$/.test(wsc)) return true;
  if (ws === "normal" || ws === "nowrap" || wsc === "collapse") return false;
  return arvet;
}

interface Bygg {
  dok: Document;
  /** The last text written, for dropping a blank before a block end. */
  sisteTekst: Text | null;
  /** At a block start or after a blank: a leading blank is dropped. */
  vedStart: boolean;
}

function blokkgrense(b: Bygg): void {
  if (b.sisteTekst && b.sisteTekst.data.endsWith(" ")) b.sisteTekst.data = b.sisteTekst.data.slice(0, -1);
  b.sisteTekst = null;
  b.vedStart = true;
}

function skrivTekst(b: Bygg, ut: Node, tekst: string, bevar: boolean): void {
  if (bevar) {
    const linjer = tekst.replace(/\r\n?/g, "\n").split("\n");
    linjer.forEach((l, i) => {
      if (i > 0) {
        ut.appendChild(b.dok.createElement("br"));
        b.sisteTekst = null;
      }
      if (l) {
        const t = b.dok.createTextNode(l);
        ut.appendChild(t);
        b.sisteTekst = t;
      }
    });
    b.vedStart = tekst.endsWith("\n");
    return;
  }
  let t = tekst.replace(/[ \t\n\r\f]+/g, " ");
  if (b.vedStart) t = t.replace(/^ /, "");
  if (!t) return;
  const node = b.dok.createTextNode(t);
  ut.appendChild(node);
  b.sisteTekst = node;
  b.vedStart = t.endsWith(" ");
}

function kopierStil(fra: Element, til: HTMLElement): void {
  const st = (fra as HTMLElement).style;
  if (!st) return;
  for (const navn of STILER) {
    const verdi = st.getPropertyValue(navn);
    if (verdi) til.style.setProperty(navn, verdi);
  }
}

/** FONT's colour and face, read as the style properties they stand for. */
function fontSomStil(fra: Element, til: HTMLElement): void {
  const f = fra.getAttribute("color");
  if (f && !til.style.getPropertyValue("color")) til.style.setProperty("color", f);
  const face = fra.getAttribute("face");
  if (face && !til.style.getPropertyValue("font-family")) til.style.setProperty("font-family", face);
}

function nyttNavn(tag: string): string {
  if (tag === "FONT") return "span";
  if (TILLATT.has(tag)) return tag.toLowerCase();
  if (BLIR_DIV.has(tag)) return "div";
  return "span";
}

/** The children a cell shows: a single wrapping P or DIV is unwrapped, a lone BR dropped. */
function celleinnhold(celle: Element): Node[] {
  const barn = [...celle.childNodes].filter((n) => !(n.nodeType === 3 && !/\S/.test(n.textContent ?? "")) && n.nodeType !== 8);
  if (barn.length === 1 && barn[0].nodeType === 1) {
    const e = barn[0] as Element;
    if (e.tagName === "BR") return [];
    if (e.tagName === "P" || e.tagName === "DIV") return celleinnhold(e);
  }
  return [...celle.childNodes];
}

function bygg(b: Bygg, fra: Node, ut: Node, bevar: boolean): void {
  const barn = fra.nodeType === 1 && CELLE.has((fra as Element).tagName) ? celleinnhold(fra as Element) : [...fra.childNodes];
  for (const n of barn) {
    if (n.nodeType === 3) {
      skrivTekst(b, ut, n.textContent ?? "", bevar);
      continue;
    }
    if (n.nodeType !== 1) continue; // comments, processing instructions
    const el = n as Element;
    const tag = el.tagName.toUpperCase();
    if (FJERNES.has(tag) || el.namespaceURI === "http://www.w3.org/2000/svg") continue;
    const navn = nyttNavn(tag);
    const ny = b.dok.createElement(navn);
    if (navn !== "br" && navn !== "hr") kopierStil(el, ny);
    if (tag === "FONT") fontSomStil(el, ny);
    if (navn === "hr" && el.classList.contains(SIDESKIFT)) ny.className = SIDESKIFT;
    const blokk = BLOKKER.has(navn.toUpperCase());
    if (navn === "br") {
      blokkgrense(b);
      ut.appendChild(ny);
      continue;
    }
    if (blokk) blokkgrense(b);
    ut.appendChild(ny);
    if (navn !== "hr") bygg(b, el, ny, beholderLinjer(el, bevar));
    if (CELLE.has(tag) && nesteCelle(el)) {
      ny.appendChild(b.dok.createTextNode("\t"));
      b.sisteTekst = null;
      b.vedStart = true;
    }
    if (blokk) blokkgrense(b);
  }
}

function nesteCelle(celle: Element): boolean {
  for (let s = celle.nextElementSibling; s; s = s.nextElementSibling) if (CELLE.has(s.tagName)) return true;
  return false;
}

function tomt(n: Node): boolean {
  if (n.nodeType === 3) return (n.textContent ?? "") === "";
  if (n.nodeType !== 1) return true;
  const tag = (n as Element).tagName;
  if (tag === "BR" || tag === "HR") return false;
  return [...n.childNodes].every(tomt);
}

/** Drops one blank at the given end of the fragment, and elements left empty there. */
function trimKant(rot: Node, slutt: boolean): void {
  let n: Node | null = slutt ? rot.lastChild : rot.firstChild;
  while (n) {
    if (n.nodeType === 3) {
      const t = n as Text;
      if (slutt ? t.data.endsWith(" ") : t.data.startsWith(" ")) t.data = slutt ? t.data.slice(0, -1) : t.data.slice(1);
      if (t.data !== "") break;
    } else if (n.nodeType === 1 && (n as Element).tagName !== "BR" && (n as Element).tagName !== "HR") {
      trimKant(n, slutt);
      if (!tomt(n)) break;
    } else break;
    const tom = tomt(n) ? n : null;
    n = slutt ? n.previousSibling : n.nextSibling;
    tom?.parentNode?.removeChild(tom);
  }
}

/** Cleans outside HTML into a fragment of the given document, built only from allowed elements. */
export function rensHtml(html: string, dok: Document = document): DocumentFragment {
  const kilde = tolk(html);
  const ut = dok.createDocumentFragment();
  bygg({ dok, sisteTekst: null, vedStart: true }, kilde.body, ut, false);
  trimKant(ut, false);
  trimKant(ut, true);
  return ut;
}

/** Pasted plain text as a fragment: each line break kept as a BR, as the text showed it. */
export function tekstSomFragment(tekst: string, dok: Document = document): DocumentFragment {
  const ut = dok.createDocumentFragment();
  skrivTekst({ dok, sisteTekst: null, vedStart: true }, ut, tekst, true);
  return ut;
}

/** The cleaned HTML as text (for storing and for the clipboard). */
export function rensetHtml(html: string): string {
  const boks = document.createElement("div");
  boks.appendChild(rensHtml(html));
  return boks.innerHTML;
}

// --- Plain text of formatted content --------------------------------------------------------

export interface Tekstbit {
  node: Text;
  start: number;
}

/** The plain text of the content (what detection reads) and where each text node starts in it. */
export function tekstOgBiter(rot: Node): { tekst: string; biter: Tekstbit[] } {
  // Pieces joined once at the end: asking a growing string for its last character flattens it every time.
  const deler: string[] = [];
  let lengde = 0;
  let sisteTegn = "";
  const legg = (d: string) => {
    deler.push(d);
    lengde += d.length;
    sisteTegn = d[d.length - 1];
  };
  const biter: Tekstbit[] = [];
  const linje = () => {
    if (lengde > 0 && sisteTegn !== "\n") legg("\n");
  };
  const gå = (n: Node) => {
    // Sibling links, not the child list: indexing a live list is slow on long content.
    for (let b = n.firstChild; b; b = b.nextSibling) {
      if (b.nodeType === 3) {
        const d = (b as Text).data;
        if (!d) continue;
        biter.push({ node: b as Text, start: lengde });
        legg(d);
      } else if (b.nodeType === 1) {
        const tag = (b as Element).tagName.toUpperCase();
        if (tag === "BR") {
          legg("\n");
          continue;
        }
        const blokk = BLOKKER.has(tag);
        if (blokk) linje();
        gå(b);
        if (blokk) linje();
      }
    }
  };
  gå(rot);
  return { tekst: deler.join(""), biter };
}

/** The plain text of stored or pasted HTML (parsed inert). */
export function htmlTilTekst(html: string): string {
  return tekstOgBiter(tolk(html).body).tekst;
}

const escHtml = (s: string) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

/** Plain text as formatted content: one DIV per line, an empty line holding a line break. */
export function tekstTilHtml(tekst: string): string {
  return tekst
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((l) => (l ? `<div>${escHtml(l)}</div>` : "<div><br></div>"))
    .join("");
}

/** The offsets of the plain text as a range of the content. */
export function områdeFor(rot: Node, biter: Tekstbit[], start: number, end: number): Range | null {
  const dok = rot.ownerDocument ?? (rot as Document);
  const finn = (pos: number, slutt: boolean): [Text, number] | null => {
    // The last piece starting at or before the position (binary search), or the one before it for an end.
    let lo = 0;
    let hi = biter.length - 1;
    let i = -1;
    while (lo <= hi) {
      const mid = (lo + hi) >> 1;
      if (biter[mid].start <= pos) {
        i = mid;
        lo = mid + 1;
      } else hi = mid - 1;
    }
    for (const j of slutt ? [i, i - 1] : [i]) {
      const b = biter[j];
      if (!b) continue;
      const lengde = b.node.data.length;
      if (pos < b.start + lengde || (slutt && pos === b.start + lengde)) return [b.node, pos - b.start];
    }
    return null;
  };
  const a = finn(start, false);
  const z = finn(end, true);
  if (!a || !z) return null;
  const r = dok.createRange();
  r.setStart(a[0], a[1]);
  r.setEnd(z[0], z[1]);
  return r;
}

/** Writes each label over its span, from the end backwards (offsets in the plain text of the content). */
export function skrivLapper(rot: Node, spenn: ReadonlyArray<{ start: number; end: number; lapp: string }>, klasse = "rt-lapp"): void {
  const dok = rot.ownerDocument ?? (rot as Document);
  const sortert = [...spenn].sort((a, b) => b.start - a.start);
  // Going from the end, every change lies after the spans still to come, so one reading serves.
  const { biter } = tekstOgBiter(rot);
  for (const s of sortert) {
    const r = områdeFor(rot, biter, s.start, s.end);
    if (!r) continue;
    r.deleteContents();
    const span = dok.createElement("span");
    if (klasse) span.className = klasse;
    span.textContent = s.lapp;
    r.insertNode(span);
  }
}

// --- Paragraph model --------------------------------------------------------------------------

export interface Bit {
  tekst: string;
  fet?: boolean;
  kursiv?: boolean;
  understrek?: boolean;
  gjennom?: boolean;
  hevet?: "super" | "sub";
  pt?: number;
  skrift?: string;
  farge?: string;
  bakgrunn?: string;
}

export interface Avsnitt {
  biter: Bit[];
  nivå?: 1 | 2 | 3;
  punkt?: string;
  strek?: boolean;
  skift?: boolean;
  just?: "left" | "center" | "right" | "both";
  linje?: number;
  innrykk?: number;
  sitat?: boolean;
}

const STORRELSER: Record<string, number> = {
  "xx-small": 7, "x-small": 7.5, small: 10, medium: 12, large: 13.5, "x-large": 18, "xx-large": 24, "xxx-large": 36,
};

/** A size in points, or nothing for what cannot be read (never NaN). */
export function punkter(verdi: string): number | undefined {
  const v = verdi.trim().toLowerCase();
  if (v in STORRELSER) return STORRELSER[v];
  const m = /^(\d+(?:\.\d+)?|\.\d+)(pt|px|em|rem)?$/.exec(v);
  if (!m) return undefined;
  const n = Number(m[1]);
  if (!Number.isFinite(n) || n <= 0) return undefined;
  const pt = m[2] === "px" ? n * 0.75 : m[2] === "em" || m[2] === "rem" ? n * 12 : n;
  return pt >= 1 && pt <= 1638 ? pt : undefined;
}

/** A colour as six upper-case hex digits; a zero alpha or anything unread is none. */
export function farge(verdi: string): string | undefined {
  const v = verdi.trim().toLowerCase();
  let m = /^#([0-9a-f]{3})$/.exec(v);
  if (m) return [...m[1]].map((c) => c + c).join("").toUpperCase();
  m = /^#([0-9a-f]{6})$/.exec(v);
  if (m) return m[1].toUpperCase();
  m = /^rgba?\(\s*(\d{1,3})[\s,]+(\d{1,3})[\s,]+(\d{1,3})(?:\s*[,/]\s*([\d.]+%?))?\s*\)$/.exec(v);
  if (m) {
    if (m[4] !== undefined && parseFloat(m[4]) === 0) return undefined;
    return [m[1], m[2], m[3]].map((x) => Math.min(255, Number(x)).toString(16).padStart(2, "0")).join("").toUpperCase();
  }
  const navn: Record<string, string> = { black: "000000", white: "FFFFFF", red: "FF0000", green: "008000", blue: "0000FF", yellow: "FFFF00", gray: "808080", grey: "808080" };
  return navn[v];
}

/** The first font of a family list, unquoted; a name beyond letters, digits, blank, "-" and "." takes the default. */
export function skriftnavn(verdi: string): string | undefined {
  const første = verdi.split(",")[0]?.trim().replace(/^(["'])(.*)\1$/, "$2").trim() ?? "";
  if (!første || første.length > 64 || !/^[\p{L}\p{N} .-]+$/u.test(første)) return undefined;
  if (/^(serif|sans-serif|monospace|cursive|fantasy|system-ui|inherit|initial)$/i.test(første)) return undefined;
  return første;
}

type Arv = Omit<Bit, "tekst">;

function runArv(el: HTMLElement, arv: Arv): Arv {
  const a: Arv = { ...arv };
  const tag = el.tagName;
  if (tag === "B" || tag === "STRONG") a.fet = true;
  if (tag === "I" || tag === "EM") a.kursiv = true;
  if (tag === "U") a.understrek = true;
  if (tag === "S" || tag === "STRIKE") a.gjennom = true;
  if (tag === "SUP") a.hevet = "super";
  if (tag === "SUB") a.hevet = "sub";
  if (tag === "H1" || tag === "H2" || tag === "H3") a.fet = true;
  const st = el.style;
  if (!st) return a;
  const vekt = st.getPropertyValue("font-weight");
  if (vekt) a.fet = vekt === "bold" || vekt === "bolder" || (/^\d+$/.test(vekt) && Number(vekt) >= 600);
  const stil = st.getPropertyValue("font-style");
  if (stil) a.kursiv = stil === "italic" || stil === "oblique";
  const dek = `${st.getPropertyValue("text-decoration")} ${st.getPropertyValue("text-decoration-line")}`;
  if (/underline/.test(dek)) a.understrek = true;
  if (/line-through/.test(dek)) a.gjennom = true;
  if (/\bnone\b/.test(dek) && !/underline|line-through/.test(dek)) a.understrek = a.gjennom = false;
  const va = st.getPropertyValue("vertical-align");
  if (va === "super") a.hevet = "super";
  else if (va === "sub") a.hevet = "sub";
  else if (va === "baseline") delete a.hevet;
  const pt = punkter(st.getPropertyValue("font-size"));
  if (pt) a.pt = pt;
  const fam = st.getPropertyValue("font-family");
  if (fam) {
    const s = skriftnavn(fam);
    if (s) a.skrift = s;
    else delete a.skrift;
  }
  const f = st.getPropertyValue("color");
  if (f) {
    const hex = farge(f);
    if (hex) a.farge = hex;
  }
  const bg = st.getPropertyValue("background-color");
  if (bg) {
    const hex = farge(bg);
    if (hex) a.bakgrunn = hex;
    else delete a.bakgrunn;
  }
  return a;
}

type Blokkarv = Omit<Avsnitt, "biter" | "strek" | "skift">;

function blokkArv(el: HTMLElement, arv: Blokkarv): Blokkarv {
  const a: Blokkarv = { ...arv };
  const tag = el.tagName;
  if (tag === "H1") a.nivå = 1;
  if (tag === "H2") a.nivå = 2;
  if (tag === "H3") a.nivå = 3;
  const st = el.style;
  const just = st?.getPropertyValue("text-align");
  if (just === "center" || just === "right" || just === "left") a.just = just;
  else if (just === "justify") a.just = "both";
  const lh = st?.getPropertyValue("line-height");
  if (lh && /^\d+(\.\d+)?$/.test(lh)) {
    const n = Number(lh);
    if (Number.isFinite(n) && n > 0 && n <= 10) a.linje = n;
  }
  const marg = st ? punkter(st.getPropertyValue("margin-left")) : undefined;
  if (tag === "BLOCKQUOTE") {
    a.innrykk = (a.innrykk ?? 0) + (marg ?? 36);
    if (marg === undefined) a.sitat = true;
  } else if (marg) a.innrykk = (a.innrykk ?? 0) + marg;
  return a;
}

/** The paragraphs of formatted content, the input of both rich writers. */
export function htmlAvsnitt(html: string): Avsnitt[] {
  const ut: Avsnitt[] = [];
  let nå: Avsnitt | null = null;
  // A list item's bullet goes on the first paragraph it opens, also one of a P inside it.
  let ventendePunkt: string | undefined;
  const åpne = (b: Blokkarv): Avsnitt => {
    nå = { ...b, biter: [] };
    if (ventendePunkt) nå.punkt = ventendePunkt;
    ventendePunkt = undefined;
    ut.push(nå);
    return nå;
  };
  const lukk = () => {
    nå = null;
  };
  const gå = (n: Node, run: Arv, blokk: Blokkarv, liste: { nummer: number | null } | null) => {
    for (const b of n.childNodes) {
      if (b.nodeType === 3) {
        const tekst = (b as Text).data;
        if (!tekst) continue;
        const avsnitt: Avsnitt = nå ?? åpne(blokk);
        avsnitt.biter.push({ tekst, ...run });
        continue;
      }
      if (b.nodeType !== 1) continue;
      const el = b as HTMLElement;
      const tag = el.tagName.toUpperCase();
      if (FJERNES.has(tag)) continue;
      if (tag === "BR") {
        // The next line opens its own paragraph with the same block properties.
        if (!nå) åpne(blokk);
        lukk();
        continue;
      }
      if (tag === "HR") {
        lukk();
        ut.push(el.classList.contains(SIDESKIFT) ? { biter: [], skift: true } : { biter: [], strek: true });
        continue;
      }
      const r = runArv(el, run);
      if (!BLOKKER.has(tag)) {
        gå(el, r, blokk, liste);
        continue;
      }
      const nyBlokk = blokkArv(el, blokk);
      lukk();
      if (tag === "UL" || tag === "OL") {
        gå(el, r, { ...nyBlokk, innrykk: (nyBlokk.innrykk ?? 0) + 36 }, { nummer: tag === "OL" ? 0 : null });
      } else if (tag === "LI") {
        ventendePunkt = liste && liste.nummer !== null ? `${++liste.nummer}.` : "•";
        gå(el, r, nyBlokk, null);
        if (ventendePunkt) åpne(nyBlokk);
      } else gå(el, r, nyBlokk, null);
      lukk();
    }
  };
  gå(tolk(html).body, {}, {}, null);
  return ut;
}
