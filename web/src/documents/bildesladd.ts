// Redacting an image: dark label boxes with the codes over the words of the
// values its reading found, the forced frames and the user's shapes, drawn
// into the pixels before the image is encoded again. When asked, the pixels of
// every changed area are first taken out as cut-outs, so that a key holder can
// put them back.
import { bildekodek } from "./bildeleser";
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
  form?: string;
  punkter?: { x: number; y: number }[];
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
        const V = ord.map((o) => tilPiksler(o.boks, W, H)).reduce(union);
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
  return slaSammenBokser(ut);
}

function kanSlåSammen(a: Pikselfelt, b: Pikselfelt): Pikselfelt | null {
  const [liten, stor] = areal(a) <= areal(b) ? [a, b] : [b, a];
  const s = snitt(a, b);
  if (!s) return null;
  const forhold = areal(s) / Math.max(1, areal(liten));
  const cx = liten.x + liten.bredde / 2;
  const cy = liten.y + liten.hoyde / 2;
  if (!(cx >= stor.x && cx <= stor.x + stor.bredde && cy >= stor.y && cy <= stor.y + stor.hoyde)) return null;
  if ((a.merke === b.merke && forhold >= 0.5) || (forhold >= 0.7 && areal(liten) >= 0.6 * areal(stor))) {
    return { ...union(a, b), merke: a.merke ?? b.merke, stille: a.stille && b.stille ? true : undefined };
  }
  return forhold >= 0.85 ? stor : null;
}

/** Merges boxes that cover one value, then cuts apart boxes that only overlap at an edge. */
export function slaSammenBokser(bokser: readonly Pikselfelt[]): Pikselfelt[] {
  const kept: Pikselfelt[] = [];
  for (const b of bokser) {
    const i = kept.findIndex((k) => kanSlåSammen(k, b));
    if (i >= 0) kept[i] = kanSlåSammen(kept[i], b)!;
    else kept.push({ ...b });
  }
  for (let i = 0; i < kept.length; i++)
    for (let j = i + 1; j < kept.length; j++) {
      const [a, b] = [kept[i], kept[j]];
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
    }
  return kept;
}

/** A face box grown to take in hair and chin, inside the image. */
function ansiktsfelt(p: Pikselfelt, W: number, H: number): Pikselfelt {
  const x0 = Math.max(0, p.x - 0.26 * p.bredde);
  const y0 = Math.max(0, p.y - 0.34 * p.hoyde);
  const x1 = Math.min(W, p.x + 1.26 * p.bredde);
  const y1 = Math.min(H, p.y + 1.32 * p.hoyde);
  return { x: x0, y: y0, bredde: Math.max(1, x1 - x0), hoyde: Math.max(1, y1 - y0) };
}

function pikseler(ctx: CanvasRenderingContext2D, b: Pikselfelt, ruter: number, klipp?: () => void): void {
  const w = Math.max(1, Math.round(b.bredde));
  const h = Math.max(1, Math.round(b.hoyde));
  const n = Math.max(1, ruter);
  const m = Math.max(1, Math.round((n * h) / Math.max(1, w)));
  const liten = lagFlate(n, m);
  if (!liten) return;
  liten.ctx.imageSmoothingEnabled = true;
  liten.ctx.drawImage(ctx.canvas, b.x, b.y, w, h, 0, 0, n, m);
  ctx.save();
  if (klipp) klipp();
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(liten.ctx.canvas, 0, 0, n, m, b.x, b.y, w, h);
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

function overlappsforhold(a: Pikselfelt, b: Pikselfelt): number {
  const s = snitt(a, b);
  return s ? areal(s) / Math.max(1, Math.min(areal(a), areal(b))) : 0;
}

/** Fills the label boxes, then writes each label that fits, the largest boxes first. */
export function tegnMerker(ctx: CanvasRenderingContext2D, bokser: readonly Pikselfelt[], W: number, tekstFor: (b: Pikselfelt) => string | undefined): void {
  ctx.fillStyle = MERKEFYLL;
  for (const b of bokser) ctx.fillRect(b.x, b.y, b.bredde, b.hoyde);
  const merket: { boks: Pikselfelt; tekst: string; c: number }[] = [];
  for (const b of [...bokser].sort((p, q) => areal(q) - areal(p))) {
    const tekst = b.stille ? undefined : tekstFor(b);
    if (!tekst || merket.some((m) => overlappsforhold(m.boks, b) >= 0.5)) continue;
    merket.push({ boks: b, tekst, c: Math.min(0.7 * b.hoyde, b.bredde / (0.62 * tekst.length), Math.max(12, W / 40)) });
  }
  const sortert = merket.map((m) => m.c).sort((p, q) => p - q);
  const tak = 1.25 * (sortert[Math.floor(sortert.length / 2)] ?? 0);
  for (const { boks, tekst, c } of merket) {
    let str = Math.max(7, Math.min(c, tak));
    ctx.font = `600 ${str}px ui-monospace, Menlo, Consolas, monospace`;
    let bredde = ctx.measureText(tekst).width;
    if (bredde > boks.bredde - 2) {
      const ny = (str * (boks.bredde - 2)) / bredde;
      if (ny < 6) continue;
      str = ny;
      ctx.font = `600 ${str}px ui-monospace, Menlo, Consolas, monospace`;
      bredde = ctx.measureText(tekst).width;
    }
    if (bredde > boks.bredde - 2 || str > boks.hoyde) continue;
    ctx.fillStyle = "#ffffff";
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    ctx.fillText(tekst, boks.x + boks.bredde / 2, boks.y + boks.hoyde / 2);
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
  const merker = [...merkebokser(v.analyse, v.spans, W, H, mål, v.dekket ?? []), ...tvang];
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
  }
  return { bytes, bredde: W, høyde: H, utsnitt: v.taVare ? [utsnitt] : [] };
}
