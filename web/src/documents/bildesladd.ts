// Redacting an image: dark label boxes with the codes over the words of the
// values its reading found, the forced frames and the user's shapes, drawn
// into the pixels before the image is encoded again. When asked, the pixels of
// every changed area are first taken out as cut-outs, so that a key holder can
// put them back.
import { bildekodek, forstorForLesing, lesBildeMedFrist } from "./bildeleser";
import { tilBase64 } from "../grunn/tekstkoding";
import { lagFlate } from "./flate";
import { fraFlate, lagUtsnitt, slaSammenUtsnitt, vokseUtsnitt, type Utsnitt } from "./utsnitt";

/** A box of an image reading: fractions of the image, origin bottom left. */
export interface Lesboks {
  x: number;
  y: number;
  bredde: number;
  hoyde: number;
}

/** The part of an image reading that redaction needs. */
export interface Sladdeanalyse {
  tekst: { tekst: string; boks: Lesboks; ord?: { start: number; end: number; boks: Lesboks }[]; vinkel?: number }[];
  ansikter?: Lesboks[];
  tvang?: Lesboks[];
  slør?: (Lesboks & { form?: string; punkter?: { x: number; y: number }[] })[];
  blokk?: (Lesboks & { form?: string; punkter?: { x: number; y: number }[] })[];
}

/** A box in pixels, origin top left. */
export interface Pikselfelt {
  x: number;
  y: number;
  bredde: number;
  hoyde: number;
  merke?: string;
  stille?: boolean;
  /** A turned box: the box in the image turned by `vinkel` degrees about its centre; the outer box bounds it. */
  skraa?: Skraaboks;
  form?: string;
  punkter?: { x: number; y: number }[];
}

export interface Skraaboks {
  vinkel: number;
  x: number;
  y: number;
  bredde: number;
  hoyde: number;
}

export type { Utsnitt };
export { slaSammenUtsnitt, vokseUtsnitt };

export interface Kodespenn {
  start: number;
  end: number;
  token: string;
}

export interface Sladdevalg {
  bytes: Uint8Array;
  analyse: Sladdeanalyse;
  spans: Kodespenn[];
  format?: string;
  taVare?: boolean;
  merke?: (token: string) => string | undefined;
  utenMerke?: string;
  /** Pixel boxes already covered in the source. */
  dekket?: Pikselfelt[];
  /** Cells across a face (4 unless told). */
  ruter?: number;
  /** false leaves faces alone. */
  sladdAnsikter?: boolean;
}

export interface Sladdet {
  bytes: Uint8Array;
  bredde: number;
  høyde: number;
  utsnitt: Utsnitt[][];
}

const MERKEFYLL = "#1b2123";
const BLOKKFYLL = "#1d2329";

export function tilPiksler(b: Lesboks, W: number, H: number): Pikselfelt {
  return { x: b.x * W, y: (1 - b.y - b.hoyde) * H, bredde: b.bredde * W, hoyde: b.hoyde * H };
}

/** The text of a reading: trimmed non-empty lines joined by line feeds, each with its offset. */
export function lesetekst(a: Sladdeanalyse): { text: string; linjer: { start: number; innrykk: number; trimmet: string; linje: Sladdeanalyse["tekst"][number] }[] } {
  const linjer: { start: number; innrykk: number; trimmet: string; linje: Sladdeanalyse["tekst"][number] }[] = [];
  let text = "";
  for (const l of a.tekst) {
    const trimmet = l.tekst.trim();
    if (!trimmet) continue;
    if (linjer.length) text += "\n";
    linjer.push({ start: text.length, innrykk: l.tekst.length - l.tekst.trimStart().length, trimmet, linje: l });
    text += trimmet;
  }
  return { text, linjer };
}

const areal = (b: Pikselfelt) => Math.max(0, b.bredde) * Math.max(0, b.hoyde);

function snitt(a: Pikselfelt, b: Pikselfelt): Pikselfelt | null {
  const x0 = Math.max(a.x, b.x);
  const y0 = Math.max(a.y, b.y);
  const x1 = Math.min(a.x + a.bredde, b.x + b.bredde);
  const y1 = Math.min(a.y + a.hoyde, b.y + b.hoyde);
  return x1 > x0 && y1 > y0 ? { x: x0, y: y0, bredde: x1 - x0, hoyde: y1 - y0 } : null;
}

function union(a: Pikselfelt, b: Pikselfelt): Pikselfelt {
  const x0 = Math.min(a.x, b.x);
  const y0 = Math.min(a.y, b.y);
  return { x: x0, y: y0, bredde: Math.max(a.x + a.bredde, b.x + b.bredde) - x0, hoyde: Math.max(a.y + a.hoyde, b.y + b.hoyde) - y0 };
}

/** Fully covered: every vertical strip of the box (shrunk by a pixel) is covered top to bottom by the boxes spanning it. */
export function heltDekket(boks: Pikselfelt, D: readonly Pikselfelt[]): boolean {
  const b = { x: boks.x + 1, y: boks.y + 1, bredde: boks.bredde - 2, hoyde: boks.hoyde - 2 };
  if (b.bredde <= 0 || b.hoyde <= 0) return true;
  const over = D.filter((d) => snitt(b, d));
  if (over.length === 0) return false;
  const kanter = [...new Set([b.x, b.x + b.bredde, ...over.flatMap((d) => [d.x, d.x + d.bredde])])]
    .filter((x) => x >= b.x && x <= b.x + b.bredde)
    .sort((p, q) => p - q);
  for (let i = 0; i + 1 < kanter.length; i++) {
    const [a, c] = [kanter[i], kanter[i + 1]];
    if (c <= a) continue;
    const spenner = over.filter((d) => d.x <= a && d.x + d.bredde >= c).sort((p, q) => p.y - q.y);
    let y = b.y;
    for (const d of spenner) if (d.y <= y) y = Math.max(y, d.y + d.hoyde);
    if (y < b.y + b.hoyde) return false;
  }
  return true;
}

/** The pieces of a box outside every covered box; slivers of half a pixel or less are dropped. */
export function udekkedeDeler(boks: Pikselfelt, D: readonly Pikselfelt[]): Pikselfelt[] {
  let deler = [boks];
  for (const d of D) {
    const neste: Pikselfelt[] = [];
    for (const b of deler) {
      const s = snitt(b, d);
      if (!s) {
        neste.push(b);
        continue;
      }
      neste.push(
        { x: b.x, y: b.y, bredde: b.bredde, hoyde: s.y - b.y },
        { x: b.x, y: s.y + s.hoyde, bredde: b.bredde, hoyde: b.y + b.hoyde - s.y - s.hoyde },
        { x: b.x, y: s.y, bredde: s.x - b.x, hoyde: s.hoyde },
        { x: s.x + s.bredde, y: s.y, bredde: b.x + b.bredde - s.x - s.bredde, hoyde: s.hoyde },
      );
    }
    deler = neste.filter((p) => p.bredde > 0.5 && p.hoyde > 0.5);
  }
  return deler.map((p) => ({ ...p, merke: undefined, stille: true }));
}

const MASKINSONE = /^[A-Z0-9<€ >]{25,}$/;

/** The label boxes of the code spans, measured with a text width function (100 px sans-serif). */
export function merkebokser(a: Sladdeanalyse, spans: readonly Kodespenn[], W: number, H: number, mål: (t: string) => number, D: readonly Pikselfelt[] = []): Pikselfelt[] {
  const ut: Pikselfelt[] = [];
  const legg = (boks: Pikselfelt, V: Pikselfelt) => {
    if (D.length && heltDekket(V, D)) return;
    const dekketAreal = D.reduce((s, d) => s + areal(snitt(V, d) ?? { x: 0, y: 0, bredde: 0, hoyde: 0 }), 0);
    if (D.length && dekketAreal >= 0.5 * areal(V)) ut.push(...udekkedeDeler(boks, D));
    else ut.push(boks);
  };
  for (const s of spans) {
    for (const { start, innrykk, trimmet, linje } of lesetekst(a).linjer) {
      const slutt = start + trimmet.length;
      if (s.end <= start || s.start >= slutt) continue;
      const g = Math.max(0, s.start - start);
      const p = Math.min(trimmet.length, s.end - start);
      const ord = (linje.ord ?? []).filter((o) => o.start - innrykk < p && o.end - innrykk > g);
      const linjeboks = tilPiksler(linje.boks, W, H);
      if (ord.length) {
        const e = MASKINSONE.test(trimmet) && trimmet.includes("<<") ? 1.5 * (linjeboks.bredde / trimmet.length) : 0;
        const ordbokser = ord.map((o) => tilPiksler(o.boks, W, H));
        // A slanted line gets one box turned with it; an upright one over it would cover its neighbours.
        const skrå = linje.vinkel ? skraaBoks(ordbokser, linje.vinkel, W, H, s.token, e) : null;
        if (skrå) {
          ut.push(skrå);
          continue;
        }
        const V = ordbokser.reduce(union);
        const q = Math.max(2, 0.18 * V.hoyde);
        legg({ x: V.x - q - e, y: V.y - 0.4 * q, bredde: V.bredde + 2 * (q + e), hoyde: V.hoyde + 0.8 * q, merke: s.token }, V);
      } else {
        const w = mål(trimmet) || 1;
        const fra = mål(trimmet.slice(0, g)) / w;
        const til = mål(trimmet.slice(0, p)) / w;
        const S = linjeboks;
        const A = Math.max(2, 0.18 * Math.min(S.hoyde, S.bredde));
        const boks = { x: S.x + S.bredde * fra - A, y: S.y - 0.4 * A, bredde: S.bredde * (til - fra) + 2 * A, hoyde: S.hoyde + 0.8 * A, merke: s.token };
        legg(boks, boks);
      }
    }
  }
  return slaSammenBokser(ut, W, H);
}

const RAD = Math.PI / 180;

/** A point of the image turned about its centre by `v` degrees (back: by −v). */
function snu(px: number, py: number, v: number, W: number, H: number, tilbake = false): [number, number] {
  const s = Math.sin((tilbake ? -v : v) * RAD);
  const c = Math.cos(v * RAD);
  const dx = px - W / 2;
  const dy = py - H / 2;
  return [W / 2 + dx * c - dy * s, H / 2 + dx * s + dy * c];
}

function omslutt(punkter: [number, number][]): Pikselfelt {
  const xs = punkter.map((p) => p[0]);
  const ys = punkter.map((p) => p[1]);
  const x = Math.min(...xs);
  const y = Math.min(...ys);
  return { x, y, bredde: Math.max(...xs) - x, hoyde: Math.max(...ys) - y };
}

const hjørner = (b: { x: number; y: number; bredde: number; hoyde: number }): [number, number][] => [
  [b.x, b.y],
  [b.x + b.bredde, b.y],
  [b.x, b.y + b.hoyde],
  [b.x + b.bredde, b.y + b.hoyde],
];

/** The box's four corners in the image. */
function bildehjørner(b: Pikselfelt, W: number, H: number): [number, number][] {
  return b.skraa ? hjørner(b.skraa).map(([x, y]) => snu(x, y, b.skraa!.vinkel, W, H)) : hjørner(b);
}

/** A turned box with its outer box (the bounds of its corners in the image). */
export function medSkraa(skraa: Skraaboks, W: number, H: number, merke?: string): Pikselfelt {
  return { ...omslutt(bildehjørner({ x: 0, y: 0, bredde: 0, hoyde: 0, skraa }, W, H)), merke, skraa };
}

/** The upright size of a box that bounds a rectangle turned by `v` degrees, or null when it cannot be told. */
function usnuddStørrelse(b: Pikselfelt, v: number): [number, number] | null {
  const s = Math.abs(Math.sin(v * RAD));
  const c = Math.abs(Math.cos(v * RAD));
  const f = c * c - s * s;
  if (f <= 0.1) return null;
  const P = (b.bredde * c - b.hoyde * s) / f;
  const Q = (b.hoyde * c - b.bredde * s) / f;
  return P > 0 && Q > 0 ? [P, Q] : null;
}

/** One label box turned with a slanted line over its word boxes, or null near 45 degrees. */
export function skraaBoks(ord: readonly Pikselfelt[], v: number, W: number, H: number, token: string | undefined, e = 0): Pikselfelt | null {
  let [l, t, r, b] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const o of ord) {
    const str = usnuddStørrelse(o, v);
    if (!str) return null;
    const [X, Y] = snu(o.x + o.bredde / 2, o.y + o.hoyde / 2, v, W, H, true);
    [l, r, t, b] = [Math.min(l, X - str[0] / 2), Math.max(r, X + str[0] / 2), Math.min(t, Y - str[1] / 2), Math.max(b, Y + str[1] / 2)];
  }
  if (!ord.length) return null;
  const pw = Math.max(2, 0.18 * (b - t));
  const ph = Math.max(2, 0.2 * (b - t));
  return medSkraa({ vinkel: v, x: l - pw - e, y: t - ph, bredde: r - l + 2 * (pw + e), hoyde: b - t + 2 * ph }, W, H, token);
}

/** The box in the frame turned back by `v`: its own turned box at that angle, else its corners bounded there. */
function iVinkel(b: Pikselfelt, v: number, W: number, H: number): Pikselfelt {
  if (b.skraa && Math.abs(b.skraa.vinkel - v) <= 0.01) return { ...b.skraa };
  if (!b.skraa && v === 0) return { x: b.x, y: b.y, bredde: b.bredde, hoyde: b.hoyde };
  return omslutt(bildehjørner(b, W, H).map(([x, y]) => snu(x, y, v, W, H, true)));
}

/** Two boxes compared in the frame of the first one's angle (else the second's): the box they merge into, or null. */
function kanSlåSammen(a: Pikselfelt, b: Pikselfelt, W: number, H: number): Pikselfelt | null {
  const v = a.skraa?.vinkel ?? b.skraa?.vinkel ?? 0;
  const [ra, rb] = [iVinkel(a, v, W, H), iVinkel(b, v, W, H)];
  const [liten, stor] = areal(ra) <= areal(rb) ? [ra, rb] : [rb, ra];
  const større = areal(ra) >= areal(rb) ? a : b;
  const s = snitt(ra, rb);
  if (!s) return null;
  const forhold = areal(s) / Math.max(1, areal(liten));
  const cx = liten.x + liten.bredde / 2;
  const cy = liten.y + liten.hoyde / 2;
  if (!(cx >= stor.x && cx <= stor.x + stor.bredde && cy >= stor.y && cy <= stor.y + stor.hoyde)) return null;
  if ((a.merke === b.merke && forhold >= 0.5) || (forhold >= 0.7 && areal(liten) >= 0.6 * areal(stor))) {
    if (a.skraa && b.skraa) return større;
    if (a.skraa || b.skraa) return a.skraa ? a : b;
    return { ...union(a, b), merke: a.merke ?? b.merke, stille: a.stille && b.stille ? true : undefined };
  }
  return forhold >= 0.85 ? større : null;
}

/** Merges boxes that cover one value, then cuts apart boxes that only overlap at an edge (W × H: the image, about whose centre turned boxes turn). */
export function slaSammenBokser(bokser: readonly Pikselfelt[], W = 0, H = 0): Pikselfelt[] {
  const kept: Pikselfelt[] = [];
  // Copies, since the cutting below changes the kept boxes.
  const kopi = (b: Pikselfelt): Pikselfelt => ({ ...b, skraa: b.skraa && { ...b.skraa } });
  for (const b of bokser) {
    const i = kept.findIndex((k) => kanSlåSammen(k, b, W, H));
    if (i >= 0) kept[i] = kopi(kanSlåSammen(kept[i], b, W, H)!);
    else kept.push(kopi(b));
  }
  for (let i = 0; i < kept.length; i++)
    for (let j = i + 1; j < kept.length; j++) {
      const [ki, kj] = [kept[i], kept[j]];
      // Only boxes of one kind are cut: both upright, or both turned by one angle (cut in their turned frame).
      if (!!ki.skraa !== !!kj.skraa || (ki.skraa && Math.abs(ki.skraa.vinkel - kj.skraa!.vinkel) > 0.01)) continue;
      const [a, b] = ki.skraa ? [ki.skraa, kj.skraa!] : [ki, kj];
      const s = snitt(a, b);
      if (!s) continue;
      if (s.hoyde <= s.bredde && s.hoyde <= 0.25 * Math.min(a.hoyde, b.hoyde)) {
        const [øvre, nedre] = a.y <= b.y ? [a, b] : [b, a];
        const midt = s.y + s.hoyde / 2;
        øvre.hoyde = midt - øvre.y;
        nedre.hoyde = nedre.y + nedre.hoyde - midt;
        nedre.y = midt;
      } else if (s.bredde < s.hoyde && s.bredde <= 0.25 * Math.min(a.bredde, b.bredde)) {
        const [venstre, høyre] = a.x <= b.x ? [a, b] : [b, a];
        const midt = s.x + s.bredde / 2;
        venstre.bredde = midt - venstre.x;
        høyre.bredde = høyre.x + høyre.bredde - midt;
        høyre.x = midt;
      }
      if (ki.skraa) {
        kept[i] = medSkraa(ki.skraa, W, H, ki.merke);
        kept[j] = medSkraa(kj.skraa!, W, H, kj.merke);
      }
    }
  return kept;
}

const FELTNUMMER = ["1", "2", "3", "4a", "4b", "4c", "4d", "5"];
const FØRERKORTORD = ["FØRERKORT", "FORERKORT", "DRIVING LIC", "FÜHRERSCHEIN", "FUHRERSCHEIN", "PERMIS DE COND", "EØS-MODELL", "EOS-MODELL"];
// Each word also printed with its letters spaced out.
const FØRERKORT = new RegExp(FØRERKORTORD.map((o) => [...o].map((t) => (t === " " ? "\\s*" : t)).join("\\s?")).join("|"), "iu");
const BAKSIDEORD = /referansenummer|f.?rerkortnummer|f.?rerkortklasser|f.?rerrett\s*(?:fra|til)/giu;
const LANGT_NUMMER = /^\D{0,2}\d(?:[ .]?\d){9,}\D{0,2}$/u;
const FELT = /^[^\p{L}\p{N}]*(1|2|3|4[abcd]|5)[.,]?(?:\s|$)/u;

/**
 * The zones of a driving licence that carry no text the reader gives back: the
 * signature on the front (below field 5, found from the pitch of the numbered
 * fields) and the barcode on the back (below the long reference number). Boxes
 * without a token; on a slanted card turned with it.
 */
export function forerkortsoner(a: Sladdeanalyse, W: number, H: number): Pikselfelt[] {
  const linjer = a.tekst.filter((l) => l.tekst.trim());
  if (linjer.length < 4) return [];
  const v = linjer.find((l) => l.vinkel)?.vinkel ?? 0;
  const mål = linjer.map((l) => {
    const b = tilPiksler(l.boks, W, H);
    const [X, Y] = v ? snu(b.x + b.bredde / 2, b.y + b.hoyde / 2, v, W, H, true) : [b.x + b.bredde / 2, b.y + b.hoyde / 2];
    const [P, Q] = (v && usnuddStørrelse(b, v)) || [b.bredde, b.hoyde];
    return { tekst: l.tekst.trim(), midt: Y, venstre: X - P / 2, høyre: X + P / 2, høyde: Q };
  });
  const sone = (x: number, y: number, bredde: number, hoyde: number): Pikselfelt[] =>
    bredde > 0 && hoyde > 0 ? [v ? medSkraa({ vinkel: v, x, y, bredde, hoyde }, W, H) : { x, y, bredde, hoyde }] : [];
  const tekst = mål.map((m) => m.tekst).join("\n");
  if ((tekst.match(BAKSIDEORD)?.length ?? 0) >= 2) {
    const n = mål.find((m) => LANGT_NUMMER.test(m.tekst));
    if (!n) return [];
    const b = n.høyre - n.venstre;
    return sone(n.venstre - 0.14 * b, n.midt + 0.45 * n.høyde, 1.28 * b, 2.8 * n.høyde);
  }
  if (!FØRERKORT.test(tekst)) return [];
  const felt = new Map<number, (typeof mål)[number]>();
  for (const m of mål) {
    const treff = FELT.exec(m.tekst);
    const nr = treff ? FELTNUMMER.indexOf(treff[1]) : -1;
    if (nr >= 0 && !felt.has(nr)) felt.set(nr, m);
  }
  const nr = [...felt.keys()].sort((p, q) => p - q);
  const [lav, høy] = [nr[0], nr[nr.length - 1]];
  if (nr.length < 3 || høy < 6) return [];
  const steg = (felt.get(høy)!.midt - felt.get(lav)!.midt) / (høy - lav);
  if (!(steg > 0)) return [];
  const venstre = [...felt.values()].map((m) => m.venstre).sort((p, q) => p - q);
  const median = venstre[Math.floor(venstre.length / 2)];
  const x = median + 0.6 * felt.get(høy)!.høyde;
  const felt5 = felt.get(høy)!.midt + (7 - høy) * steg;
  return sone(x, felt5 + 0.6 * steg, median + 12 * steg - x, 3.3 * steg);
}

/** A face box grown to take in hair and chin, inside the image. */
function ansiktsfelt(p: Pikselfelt, W: number, H: number): Pikselfelt {
  const x0 = Math.max(0, p.x - 0.26 * p.bredde);
  const y0 = Math.max(0, p.y - 0.34 * p.hoyde);
  const x1 = Math.min(W, p.x + 1.26 * p.bredde);
  const y1 = Math.min(H, p.y + 1.32 * p.hoyde);
  return { x: x0, y: y0, bredde: Math.max(1, x1 - x0), hoyde: Math.max(1, y1 - y0) };
}

/**
 * Each block of the box painted in its pixels' mean. A scaled-down drawing
 * samples only a few pixels a block, so a fine pattern (text, a checkered
 * plate) came through as stripes of its own.
 */
function pikseler(ctx: CanvasRenderingContext2D, b: Pikselfelt, ruter: number, klipp?: () => void): void {
  const x0 = Math.max(0, Math.round(b.x));
  const y0 = Math.max(0, Math.round(b.y));
  const w = Math.min(ctx.canvas.width, Math.round(b.x + b.bredde)) - x0;
  const h = Math.min(ctx.canvas.height, Math.round(b.y + b.hoyde)) - y0;
  if (w < 1 || h < 1) return;
  const n = Math.min(w, Math.max(1, ruter));
  const m = Math.min(h, Math.max(1, Math.round((n * h) / w)));
  const data = ctx.getImageData(x0, y0, w, h).data;
  ctx.save();
  if (klipp) klipp();
  for (let j = 0; j < m; j++) {
    const by0 = Math.floor((j * h) / m);
    const by1 = Math.floor(((j + 1) * h) / m);
    for (let i = 0; i < n; i++) {
      const bx0 = Math.floor((i * w) / n);
      const bx1 = Math.floor(((i + 1) * w) / n);
      let r = 0, g = 0, bl = 0, a = 0;
      for (let y = by0; y < by1; y++) {
        for (let p = (y * w + bx0) * 4, slutt = (y * w + bx1) * 4; p < slutt; p += 4) {
          const al = data[p + 3];
          r += data[p] * al;
          g += data[p + 1] * al;
          bl += data[p + 2] * al;
          a += al;
        }
      }
      const antall = (bx1 - bx0) * (by1 - by0);
      ctx.fillStyle = a ? `rgba(${Math.round(r / a)},${Math.round(g / a)},${Math.round(bl / a)},${a / antall / 255})` : "rgba(0,0,0,0)";
      ctx.clearRect(x0 + bx0, y0 + by0, bx1 - bx0, by1 - by0);
      ctx.fillRect(x0 + bx0, y0 + by0, bx1 - bx0, by1 - by0);
    }
  }
  ctx.restore();
}

function formbane(ctx: CanvasRenderingContext2D, b: Pikselfelt): void {
  ctx.beginPath();
  if (b.form === "oval") ctx.ellipse(b.x + b.bredde / 2, b.y + b.hoyde / 2, b.bredde / 2, b.hoyde / 2, 0, 0, 2 * Math.PI);
  else if (b.form === "frihånd" && (b.punkter?.length ?? 0) > 2) {
    b.punkter!.forEach((p, i) => (i ? ctx.lineTo : ctx.moveTo).call(ctx, b.x + p.x * b.bredde, b.y + p.y * b.hoyde));
    ctx.closePath();
  } else ctx.rect(b.x, b.y, b.bredde, b.hoyde);
}

function overlappsforhold(a: Pikselfelt, b: Pikselfelt, W: number, H: number): number {
  const v = a.skraa?.vinkel ?? b.skraa?.vinkel ?? 0;
  const [ra, rb] = [iVinkel(a, v, W, H), iVinkel(b, v, W, H)];
  const s = snitt(ra, rb);
  return s ? areal(s) / Math.max(1, Math.min(areal(ra), areal(rb))) : 0;
}

/** Runs `tegn` with the canvas turned into the box's own frame when it is turned. */
function iEgenRamme(ctx: CanvasRenderingContext2D, b: Pikselfelt, tegn: (r: { x: number; y: number; bredde: number; hoyde: number }) => void): void {
  if (!b.skraa) return tegn(b);
  const [cx, cy] = [ctx.canvas.width / 2, ctx.canvas.height / 2];
  ctx.save();
  ctx.translate(cx, cy);
  ctx.rotate(b.skraa.vinkel * RAD);
  ctx.translate(-cx, -cy);
  tegn(b.skraa);
  ctx.restore();
}

/** Fills the label boxes, then writes each label that fits, the largest boxes first. */
export function tegnMerker(ctx: CanvasRenderingContext2D, bokser: readonly Pikselfelt[], W: number, tekstFor: (b: Pikselfelt) => string | undefined): void {
  const H = ctx.canvas.height;
  ctx.fillStyle = MERKEFYLL;
  for (const b of bokser) iEgenRamme(ctx, b, (r) => ctx.fillRect(r.x, r.y, r.bredde, r.hoyde));
  const merket: { boks: Pikselfelt; tekst: string; c: number }[] = [];
  const egen = (b: Pikselfelt) => b.skraa ?? b;
  for (const b of [...bokser].sort((p, q) => areal(egen(q)) - areal(egen(p)))) {
    const tekst = b.stille ? undefined : tekstFor(b);
    if (!tekst || merket.some((m) => overlappsforhold(m.boks, b, W, H) >= 0.5)) continue;
    const r = egen(b);
    merket.push({ boks: b, tekst, c: Math.min(0.7 * r.hoyde, r.bredde / (0.62 * tekst.length), Math.max(12, W / 40)) });
  }
  const sortert = merket.map((m) => m.c).sort((p, q) => p - q);
  const tak = 1.25 * (sortert[Math.floor(sortert.length / 2)] ?? 0);
  for (const { boks, tekst, c } of merket) {
    const r = egen(boks);
    let str = Math.max(7, Math.min(c, tak));
    ctx.font = `600 ${str}px ui-monospace, Menlo, Consolas, monospace`;
    let bredde = ctx.measureText(tekst).width;
    if (bredde > r.bredde - 2) {
      const ny = (str * (r.bredde - 2)) / bredde;
      if (ny < 6) continue;
      str = ny;
      ctx.font = `600 ${str}px ui-monospace, Menlo, Consolas, monospace`;
      bredde = ctx.measureText(tekst).width;
    }
    if (bredde > r.bredde - 2 || str > r.hoyde) continue;
    iEgenRamme(ctx, boks, (f) => {
      ctx.fillStyle = "#ffffff";
      ctx.textAlign = "center";
      ctx.textBaseline = "middle";
      ctx.fillText(tekst, f.x + f.bredde / 2, f.y + f.hoyde / 2);
    });
  }
}

/** Redacts an image and encodes it again; see the module comment. */
export async function sladdBilde(v: Sladdevalg): Promise<Sladdet> {
  const rgba = await bildekodek.dekod(v.bytes);
  const [W, H] = [rgba.bredde, rgba.høyde];
  const flate = lagFlate(W, H);
  if (!flate) throw new Error("Fant ingen flate å tegne bildet på.");
  const { ctx } = flate;
  const piksler = ctx.createImageData(W, H);
  piksler.data.set(rgba.data);
  ctx.putImageData(piksler, 0, 0);
  const mål = (t: string) => {
    ctx.font = "100px sans-serif";
    return ctx.measureText(t).width;
  };
  const slør = (v.analyse.slør ?? []).map((b) => ({ ...tilPiksler(b, W, H), form: b.form, punkter: b.punkter }));
  const blokk = (v.analyse.blokk ?? []).map((b) => ({ ...tilPiksler(b, W, H), form: b.form, punkter: b.punkter }));
  const tvang = (v.analyse.tvang ?? []).map((b) => {
    const p = tilPiksler(b, W, H);
    const g = Math.max(2, 0.12 * p.hoyde);
    return { x: p.x - g, y: p.y - g, bredde: p.bredde + 2 * g, hoyde: p.hoyde + 2 * g };
  });
  const ansikter = v.sladdAnsikter === false ? [] : (v.analyse.ansikter ?? []).map((b) => ansiktsfelt(tilPiksler(b, W, H), W, H));
  const soner = v.spans.length ? forerkortsoner(v.analyse, W, H) : [];
  const merker = [...merkebokser(v.analyse, v.spans, W, H, mål, v.dekket ?? []), ...tvang, ...soner];
  const format = v.format === "image/jpeg" ? "image/jpeg" : "image/png";
  // The cut-outs are taken before anything is drawn.
  const utsnitt = v.taVare
    ? await lagUtsnitt(
        fraFlate(ctx),
        [...ansikter, ...slør, ...blokk, ...merker].map((b) => vokseUtsnitt(b, W, H)),
        bildekodek,
        format,
      )
    : [];
  for (const b of ansikter) pikseler(ctx, b, v.ruter ?? 4);
  for (const b of slør) pikseler(ctx, b, Math.max(3, Math.round((3 * b.bredde) / Math.max(1, Math.min(b.bredde, b.hoyde)))), () => {
    formbane(ctx, b);
    ctx.clip();
  });
  ctx.fillStyle = BLOKKFYLL;
  for (const b of blokk) {
    formbane(ctx, b);
    ctx.fill();
  }
  tegnMerker(ctx, merker, W, (b) => (b.merke !== undefined ? (v.merke ? v.merke(b.merke) : b.merke) : v.utenMerke));
  let bytes: Uint8Array;
  try {
    bytes = await flate.kod(format, 0.92);
  } catch {
    throw new Error("Klarte ikke å lagre det sladdede bildet.");
  } finally {
    flate.slipp?.();
  }
  return { bytes, bredde: W, høyde: H, utsnitt: v.taVare ? [utsnitt] : [] };
}

/** The number of faces the image reader sees in an image, or undefined when it cannot tell. */
export type Ansiktsteller = (bytes: Uint8Array) => Promise<number | undefined>;

/** Reads the image as the scan did (prepared the same way) and counts its faces. */
export const tellAnsikter: Ansiktsteller = async (bytes) => {
  try {
    const a = await lesBildeMedFrist(tilBase64(await forstorForLesing(bytes)), { utenLager: true });
    return a.stottet === false ? undefined : (a.ansikter?.length ?? 0);
  } catch {
    // no reading: the face check stops with none remaining
    return undefined;
  }
};

export interface Ansiktssjekket extends Sladdet {
  /** Faces the reader still sees after the last try (0 when it could not tell). */
  ansikterIgjen: number;
}

/**
 * Redacts an image and reads the result again: while faces are still seen,
 * it is redrawn from the source bytes with coarser mosaics (3, then 2 cells
 * across a face).
 */
export async function sladdMedAnsiktssjekk(v: Sladdevalg, tell: Ansiktsteller = tellAnsikter): Promise<Ansiktssjekket> {
  let sladdet = await sladdBilde(v);
  if (v.sladdAnsikter === false || !v.analyse.ansikter?.length) return { ...sladdet, ansikterIgjen: 0 };
  for (const ruter of [3, 2]) {
    if (!(await tell(sladdet.bytes))) return { ...sladdet, ansikterIgjen: 0 };
    sladdet = await sladdBilde({ ...v, ruter });
  }
  return { ...sladdet, ansikterIgjen: (await tell(sladdet.bytes)) ?? 0 };
}
