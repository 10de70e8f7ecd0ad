// The text of a PDF with the position of every text item, page by page, in
// points with the origin at the bottom left of the displayed (rotated) page.
// The copy writer draws its text layer and its boxes from these layouts.
import { FELTMERKE, åpnePdf } from "./pdfapning";
import { AnnotationMode, OPS, åpnePdfjs, type PdfSide } from "./pdfjs";
import type { Sidetekst } from "./pdfuttrekk";
import type { Tabellrad, Tekstblokk } from "./tekstuttrekk";

export interface Pdfboks {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

export interface Pdfelement {
  str: string;
  /** Offsets of `str` in the page text. */
  start: number;
  end: number;
  /** Baseline start. */
  x: number;
  y: number;
  /** Advance width. */
  w: number;
  size: number;
  mono: boolean;
  /** Rotated or mirrored text. */
  rot: boolean;
  /** Of rotated text: the baseline's direction on the displayed page, a unit vector. */
  retning?: [number, number];
  bbox: Pdfboks;
}

export interface Sideoppsett {
  width: number;
  height: number;
  text: string;
  items: Pdfelement[];
}

/** A span of one page's text with the code that replaces it. */
export interface Sidespenn {
  start: number;
  end: number;
  token: string;
}

type Matrise = [number, number, number, number, number, number];

function gang(m: Matrise, n: Matrise): Matrise {
  return [
    m[0] * n[0] + m[2] * n[1],
    m[1] * n[0] + m[3] * n[1],
    m[0] * n[2] + m[2] * n[3],
    m[1] * n[2] + m[3] * n[3],
    m[0] * n[4] + m[2] * n[5] + m[4],
    m[1] * n[4] + m[3] * n[5] + m[5],
  ];
}

interface Råelement {
  str: string;
  transform: number[];
  width: number;
  height: number;
  fontName: string;
  hasEOL: boolean;
}

interface Merket {
  type: string;
  tag?: string;
}

type Slutt = "linje" | "kolonne" | "mellomrom";
const STYRKE: Record<Slutt, number> = { mellomrom: 1, kolonne: 2, linje: 3 };

interface Arbeid extends Omit<Pdfelement, "start" | "end"> {
  felt: number;
  /** The baseline's direction, a unit vector. */
  retning: [number, number];
  slutt?: Slutt;
  /** The widest blank seen after this item. */
  mellomrom?: number;
}

/** Letter-spaced text ("N o r d m a n n") read as the words it spells. */
export function samleSperretTekst(str: string): string {
  if (str.length < 5 || !/\S \S/.test(str)) return str;
  const biter = str.trim().split(/ {2,}/);
  if (!biter.every((b) => /^\S( \S)*$/.test(b))) return str;
  return biter.map((b) => b.replace(/ /g, "")).join(" ");
}

// pdf.js folds the spaces of a shown string into one; the page's operators still hold them.
const SPERRET = /^\s*\S( \S){2,}\s*$/;

/** The strings the page shows, spaces as written, by their letters alone. */
async function visteStrenger(side: PdfSide): Promise<Map<string, string>> {
  const ut = new Map<string, string>();
  const liste = await side.getOperatorList({ annotationMode: AnnotationMode.DISABLE });
  liste.fnArray.forEach((op, i) => {
    if (op !== OPS.showText) return;
    const tegn = (liste.argsArray[i][0] as Array<number | { unicode?: string } | null>)
      .map((g) => (g && typeof g === "object" ? (g.unicode ?? "") : ""))
      .join("");
    if (/ {2,}/.test(tegn)) ut.set(tegn.replace(/\s/g, ""), tegn);
  });
  return ut;
}

function merk(e: Arbeid, slutt: Slutt): void {
  if (!e.slutt || STYRKE[slutt] > STYRKE[e.slutt]) e.slutt = slutt;
}

function elementer(
  innhold: Array<Råelement | Merket>,
  side: Matrise,
  stiler: Record<string, { fontFamily?: string }>,
  rå: Map<string, string>,
): Arbeid[] {
  const ut: Arbeid[] = [];
  const stabel: number[] = [];
  let felter = 0;
  for (const r of innhold) {
    if ("type" in r) {
      if (r.type === "beginMarkedContent" || r.type === "beginMarkedContentProps")
        stabel.push(r.tag === FELTMERKE ? ++felter : (stabel[stabel.length - 1] ?? 0));
      else if (r.type === "endMarkedContent") stabel.pop();
      continue;
    }
    const felt = stabel[stabel.length - 1] ?? 0;
    const m = gang(side, r.transform as Matrise);
    const lengdeX = Math.hypot(m[0], m[1]);
    const lengdeY = Math.hypot(m[2], m[3]);
    const s = lengdeY || lengdeX || 1;
    if (r.str.trim() === "") {
      let forrige: Arbeid | undefined;
      for (let i = ut.length - 1; i >= 0 && !forrige; i--) if (ut[i].felt === felt) forrige = ut[i];
      if (!forrige) continue;
      if (r.hasEOL) merk(forrige, "linje");
      else if (r.width > Math.max(1.6 * s, 14)) merk(forrige, "kolonne");
      else {
        merk(forrige, "mellomrom");
        forrige.mellomrom = Math.max(forrige.mellomrom ?? 0, r.width);
      }
      continue;
    }
    const rot = Math.abs(m[1]) > 0.01 * lengdeX || Math.abs(m[2]) > 0.01 * lengdeY || m[0] < 0 || m[3] < 0;
    const w = r.width;
    // The box around the baseline: 0.3 s below to 0.95 s above, along the text's own axes.
    const ux = lengdeX ? m[0] / lengdeX : 1;
    const uy = lengdeX ? m[1] / lengdeX : 0;
    const vx = lengdeY ? m[2] / lengdeY : 0;
    const vy = lengdeY ? m[3] / lengdeY : 1;
    const hjørner = [0, w].flatMap((t) => [-0.3 * s, 0.95 * s].map((k) => [m[4] + t * ux + k * vx, m[5] + t * uy + k * vy]));
    const xs = hjørner.map((p) => p[0]);
    const ys = hjørner.map((p) => p[1]);
    // pdf.js sets the glyphs of turned text apart with spaces ("2 2" for "22").
    const str = rot && /^\S( \S)+$/.test(r.str) ? r.str.replace(/ /g, "") : r.str;
    const e: Arbeid = {
      str: samleSperretTekst(SPERRET.test(str) ? (rå.get(str.replace(/\s/g, "")) ?? str) : str),
      x: m[4],
      y: m[5],
      w,
      size: s,
      mono: stiler[r.fontName]?.fontFamily === "monospace",
      rot,
      bbox: { x0: Math.min(...xs), y0: Math.min(...ys), x1: Math.max(...xs), y1: Math.max(...ys) },
      felt,
      retning: [ux, uy],
    };
    if (r.hasEOL) e.slutt = "linje";
    ut.push(e);
  }
  return ordneFelter(ordneLinjer(ut));
}

/** Position along the baseline of `a`'s direction, and across it. */
function langsOgTvers(a: Arbeid, b: Arbeid): [number, number] {
  const [ux, uy] = a.retning;
  const [dx, dy] = [b.x - a.x, b.y - a.y];
  return [dx * ux + dy * uy, dy * ux - dx * uy];
}

function sammeLinje(a: Arbeid, b: Arbeid): boolean {
  if (a.felt !== b.felt || Math.abs(a.retning[0] * b.retning[0] + a.retning[1] * b.retning[1] - 1) >= 0.001) return false;
  return Math.abs(langsOgTvers(a, b)[1]) <= Math.max(a.size, b.size) / 2;
}

/**
 * Some writers draw the words of a line out of order (a surname before the
 * first name to its left). Each run of consecutive items on one baseline is
 * put in order along it; a run already in order is left as it came. The
 * blanks pdf.js put between the items followed the drawing's jumps, so in a
 * reordered run the gaps are measured again when joining, and only the run's
 * own end moves to its new last item.
 */
function ordneLinjer(alle: Arbeid[]): Arbeid[] {
  const ut: Arbeid[] = [];
  for (let i = 0; i < alle.length; ) {
    const første = alle[i];
    let j = i + 1;
    while (j < alle.length && sammeLinje(første, alle[j])) j++;
    const linje = alle.slice(i, j);
    const langs = new Map(linje.map((e) => [e, langsOgTvers(første, e)[0]]));
    const tilbake = linje.some((e, k) => k > 0 && langs.get(e)! < langs.get(linje[k - 1])! - 0.1 * e.size);
    if (tilbake) {
      const slutt = linje[linje.length - 1].slutt;
      for (const e of linje) e.slutt = e.mellomrom = undefined;
      linje.sort((a, b) => langs.get(a)! - langs.get(b)!);
      if (slutt) merk(linje[linje.length - 1], slutt);
    }
    ut.push(...linje);
    i = j;
  }
  return ut;
}

/** Moves each flattened field's items after the page item they follow in reading order. */
function ordneFelter(alle: Arbeid[]): Arbeid[] {
  const side = alle.filter((e) => e.felt === 0);
  const felter = new Map<number, Arbeid[]>();
  for (const e of alle) if (e.felt > 0) felter.set(e.felt, [...(felter.get(e.felt) ?? []), e]);
  if (felter.size === 0) return alle;
  const oppreiste = side.filter((e) => !e.rot);
  const først: Arbeid[][] = [];
  const sist: Arbeid[][] = [];
  const etter = new Map<Arbeid, Arbeid[][]>();
  for (const elementer of felter.values()) {
    const f = elementer[0];
    if (f.rot || oppreiste.length === 0) {
      sist.push(elementer);
      continue;
    }
    const halv = (a: Arbeid) => Math.max(a.size, f.size) / 2;
    const sammeLinje = oppreiste.filter((e) => Math.abs(e.y - f.y) <= halv(e) && e.x < f.x);
    let forankring: Arbeid | undefined;
    if (sammeLinje.length > 0) forankring = sammeLinje.reduce((a, b) => (b.x > a.x ? b : a));
    else {
      const over = oppreiste.filter((e) => e.y - f.y > halv(e));
      if (over.length > 0) {
        const nærmest = Math.min(...over.map((e) => e.y));
        const linje = over.filter((e) => Math.abs(e.y - nærmest) <= halv(e));
        forankring = linje[linje.length - 1];
      }
    }
    if (!forankring) først.push(elementer);
    else etter.set(forankring, [...(etter.get(forankring) ?? []), elementer]);
  }
  const rekkefølge = (a: Arbeid[], b: Arbeid[]) => b[0].y - a[0].y || a[0].x - b[0].x;
  const ut: Arbeid[] = først.sort(rekkefølge).flat();
  for (const e of side) {
    ut.push(e);
    const følger = etter.get(e);
    if (følger) ut.push(...følger.sort(rekkefølge).flat());
  }
  ut.push(...sist.flat());
  return ut;
}

/** Small caps: a capital, then the rest of the word in smaller capitals, drawn as two items. */
function erKapitéler(e: Arbeid, neste: Arbeid): boolean {
  return /^\p{Lu}$/u.test(e.str) && /^\p{Lu}/u.test(neste.str) && neste.size < 0.9 * e.size;
}

function ikkeBlank1(s: string): boolean {
  return s.length === 1 && s.trim() !== "";
}

/** Joins a page's items into its text and fixes each item's offsets. */
function sammenføy(arbeid: Arbeid[]): { text: string; items: Pdfelement[] } {
  let text = "";
  const items: Pdfelement[] = [];
  arbeid.forEach((e, i) => {
    const { felt: _f, slutt: _s, mellomrom: _m, retning, ...rest } = e;
    items.push({ ...rest, ...(e.rot ? { retning } : {}), start: text.length, end: text.length + e.str.length });
    text += e.str;
    const neste = arbeid[i + 1];
    if (!neste) return;
    // Along and across the baseline, so that a turned line reads as one line.
    const [ux, uy] = e.retning;
    const samme = Math.abs(ux * neste.retning[0] + uy * neste.retning[1] - 1) < 0.001;
    const [dx, dy] = [neste.x - e.x, neste.y - e.y];
    const langs = samme ? dx * ux + dy * uy : dx;
    const tvers = samme ? dy * ux - dx * uy : dy;
    const glipe = langs - e.w;
    const nyLinje =
      e.slutt === "linje" || Math.abs(tvers) > e.size / 2 || e.slutt === "kolonne" || glipe > Math.max(1.6 * e.size, 14);
    if (nyLinje) text += "\n";
    else if (ikkeBlank1(e.str) && ikkeBlank1(neste.str) && (glipe < 0.45 * e.size || (e.mellomrom !== undefined && e.mellomrom < 0.9 * e.size)))
      return;
    else if (erKapitéler(e, neste) && glipe < 0.45 * e.size && e.slutt === undefined) return;
    else text += " ";
  });
  return { text, items };
}

const lesninger = new WeakMap<Uint8Array, Promise<Sideoppsett[]>>();

/**
 * The layout of every page: its size, its text and every text item with its
 * position. Kept per bytes object, so the document view reuses the scan's
 * reading; callers must not change what it answers.
 */
export function pdfTekst(bytes: Uint8Array): Promise<Sideoppsett[]> {
  let p = lesninger.get(bytes);
  if (!p) {
    p = lesPdfTekst(bytes);
    lesninger.set(bytes, p);
    p.catch(() => lesninger.delete(bytes)); // a failed reading is not kept; the caller gets its error
  }
  return p;
}

async function lesPdfTekst(bytes: Uint8Array): Promise<Sideoppsett[]> {
  const åpnet = await åpnePdf(bytes);
  const dok = await åpnePdfjs(åpnet.bytes);
  try {
    const sider: Sideoppsett[] = [];
    for (let n = 1; n <= dok.numPages; n++) {
      const side = await dok.getPage(n);
      const visning = side.getViewport({ scale: 1 });
      // The view's transform has y downward; turned back so y grows upward on the displayed page.
      const tilSide = gang([1, 0, 0, -1, 0, visning.height], visning.transform as Matrise);
      const innhold = await side.getTextContent({ includeMarkedContent: åpnet.flatet });
      const råelementer = innhold.items as Array<Råelement | Merket>;
      const rå = råelementer.some((r) => "str" in r && SPERRET.test(r.str)) ? await visteStrenger(side) : new Map<string, string>();
      const arbeid = elementer(råelementer, tilSide, innhold.styles, rå);
      sider.push({ width: visning.width, height: visning.height, ...sammenføy(arbeid) });
      side.cleanup();
    }
    return sider;
  } finally {
    await dok.destroy();
  }
}

/** The pages joined by a blank line: one block per non-empty line, rows of lines on one baseline. */
export function pdfSiderSomTekst(sider: Sideoppsett[]): Sidetekst & { pageStarts: number[] } {
  const blocks: Tekstblokk[] = [];
  const rader: Tabellrad[] = [];
  const pageStarts: number[] = [];
  let text = "";
  sider.forEach((side, i) => {
    if (i > 0) text += "\n\n";
    const start = text.length;
    pageStarts.push(start);
    text += side.text;
    let rad: { spenn: Tekstblokk; første: Pdfelement }[] = [];
    const avsluttRad = () => {
      if (rad.length >= 2) rader.push(rad.map((r) => r.spenn));
      rad = [];
    };
    let pos = 0;
    for (const linje of side.text.split("\n")) {
      const lStart = pos;
      const lSlutt = pos + linje.length;
      pos = lSlutt + 1;
      if (linje.trim() === "") {
        avsluttRad();
        continue;
      }
      const spenn = { start: start + lStart, end: start + lSlutt };
      blocks.push(spenn);
      const første = side.items.find((e) => e.end > lStart && e.start < lSlutt);
      const forrige = rad[rad.length - 1];
      if (!første || første.rot) {
        avsluttRad();
        continue;
      }
      if (forrige && Math.abs(forrige.første.y - første.y) > Math.max(forrige.første.size, første.size) / 2) avsluttRad();
      rad.push({ spenn, første });
    }
    avsluttRad();
  });
  const ut: Sidetekst & { pageStarts: number[] } = { text, blocks, pageStarts };
  if (rader.length > 0) ut.rader = rader;
  return ut;
}

/** Runs the finder on each page's text alone; the spans of each page sorted by start. */
export function pdfSpennPerSide(
  sider: Sideoppsett[],
  finner: (tekst: string) => Sidespenn[],
): { spans: Sidespenn[][]; text: string } {
  const { text } = pdfSiderSomTekst(sider);
  const spans = sider.map((s) =>
    finner(s.text)
      .map(({ start, end, token }) => ({ start, end, token }))
      .sort((a, b) => a.start - b.start),
  );
  return { spans, text };
}
