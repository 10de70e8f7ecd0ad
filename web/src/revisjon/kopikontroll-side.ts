// A copy page drawn from a source page the scan has read. The verifier draws
// the source page itself at the copy image's size and compares the pixels: where
// they are the source's own, the scan's reading of that page is their reading;
// the bands where the copy differs (its boxes, and every line a change touches)
// are cut out of the copy and read again, and so is ink of the source page that
// no line of the reading covers. Nothing the copy writer says is taken on trust:
// the changed places come from the pixels, every line of the reading is
// searched, and a page that differs in too much is read whole. The reading is
// the scan's of a scanned page. A page with no source reading to stand for it
// is read in the bands of its ink: every row that holds a pixel other than the
// page's white, so only rows with nothing on them are left out.
import type { Bildekodek, Boks, Rgba } from "../documents/bildeleser";
import { jpegOppløsning, medOppløsning, utenFargeprofil } from "../documents/jpegdpi";

export interface Kildeside {
  /** The source page drawn at the copy image's size, without boxes. */
  piksler: Rgba;
  /** The source page's reading (the scan's, or its text layer's): lines with boxes as fractions, y from the bottom. */
  linjer: readonly { tekst: string; boks: Boks }[];
}

export interface Pikselrute {
  x: number;
  y: number;
  bredde: number;
  hoyde: number;
}

const RUTE = 8;
/** A block differs when its mean difference (summed over R, G and B) or a few of its pixels pass JPEG's noise. */
const SNITTGRENSE = 36;
const PUNKTGRENSE = 240;
const PUNKTER = 3;
/** More than this share of the page in bands: read the page whole. */
const MEST_BAND = 0.6;
const MELLOMROM = 24;

/** The places where the copy's pixels are not the source's, as rectangles of 8-pixel blocks joined where they touch. */
export function endredeFelt(kopi: Rgba, kilde: Rgba): Pikselrute[] {
  const { bredde: W, høyde: H } = kopi;
  const kb = Math.ceil(W / RUTE), kh = Math.ceil(H / RUTE);
  const endret = new Uint8Array(kb * kh);
  for (let by = 0; by < kh; by++)
    for (let bx = 0; bx < kb; bx++) {
      let sum = 0, sterke = 0, n = 0;
      const y1 = Math.min(H, (by + 1) * RUTE), x1 = Math.min(W, (bx + 1) * RUTE);
      for (let y = by * RUTE; y < y1; y++)
        for (let x = bx * RUTE, i = (y * W + x) * 4; x < x1; x++, i += 4) {
          const d = Math.abs(kopi.data[i] - kilde.data[i]) + Math.abs(kopi.data[i + 1] - kilde.data[i + 1]) + Math.abs(kopi.data[i + 2] - kilde.data[i + 2]);
          sum += d;
          if (d > PUNKTGRENSE) sterke++;
          n++;
        }
      if (sum > SNITTGRENSE * n || sterke >= PUNKTER) endret[by * kb + bx] = 1;
    }
  return ruter(endret, kb, kh, W, H);
}

/** Dark enough to be ink (summed over R, G and B). */
const BLEKK = 3 * 160;

/** Blocks of 8 pixels as rectangles joined where they touch. */
function ruter(merket: Uint8Array, kb: number, kh: number, W: number, H: number): Pikselrute[] {
  const ut: Pikselrute[] = [];
  const stabel: number[] = [];
  for (let start = 0; start < merket.length; start++) {
    if (merket[start] !== 1) continue;
    let [x0, y0, x1, y1] = [kb, kh, -1, -1];
    merket[start] = 2;
    stabel.push(start);
    while (stabel.length > 0) {
      const c = stabel.pop()!;
      const cx = c % kb, cy = (c - cx) / kb;
      x0 = Math.min(x0, cx), x1 = Math.max(x1, cx), y0 = Math.min(y0, cy), y1 = Math.max(y1, cy);
      for (let dy = -1; dy <= 1; dy++)
        for (let dx = -1; dx <= 1; dx++) {
          const nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= kb || ny >= kh || merket[ny * kb + nx] !== 1) continue;
          merket[ny * kb + nx] = 2;
          stabel.push(ny * kb + nx);
        }
    }
    const x = x0 * RUTE, y = y0 * RUTE;
    ut.push({ x, y, bredde: Math.min(W, (x1 + 1) * RUTE) - x, hoyde: Math.min(H, (y1 + 1) * RUTE) - y });
  }
  return ut;
}

/** Ink of the source page outside every line of its reading: what the reading may not account for. */
export function uforklartBlekk(kilde: Rgba, linjer: Kildeside["linjer"]): Pikselrute[] {
  const { bredde: W, høyde: H } = kilde;
  const kb = Math.ceil(W / RUTE), kh = Math.ceil(H / RUTE);
  const dekket = new Uint8Array(kb * kh);
  for (const l of linjer) {
    const r = iPiksler(l.boks, W, H);
    const marg = 0.25 * r.hoyde;
    const bx0 = Math.max(0, Math.floor((r.x - marg) / RUTE)), bx1 = Math.min(kb - 1, Math.floor((r.x + r.bredde + marg) / RUTE));
    const by0 = Math.max(0, Math.floor((r.y - marg) / RUTE)), by1 = Math.min(kh - 1, Math.floor((r.y + r.hoyde + marg) / RUTE));
    for (let by = by0; by <= by1; by++) dekket.fill(1, by * kb + bx0, by * kb + bx1 + 1);
  }
  const merket = new Uint8Array(kb * kh);
  for (let y = 0; y < H; y++) {
    const rad = Math.floor(y / RUTE) * kb;
    for (let x = 0, i = y * W * 4; x < W; x++, i += 4) {
      const c = rad + Math.floor(x / RUTE);
      if (dekket[c] || merket[c]) continue;
      if (kilde.data[i] + kilde.data[i + 1] + kilde.data[i + 2] < BLEKK) merket[c] = 1;
    }
  }
  return ruter(merket, kb, kh, W, H);
}

function iPiksler(b: Boks, W: number, H: number): Pikselrute {
  return { x: b.x * W - 2, y: (1 - b.y - b.hoyde) * H - 2, bredde: b.bredde * W + 4, hoyde: b.hoyde * H + 4 };
}

const møtes = (a: Pikselrute, b: Pikselrute) => a.x < b.x + b.bredde && b.x < a.x + a.bredde && a.y < b.y + b.hoyde && b.y < a.y + a.hoyde;

/**
 * The rows to read again (whole width, each change and every line it touches,
 * with a margin) and the scan's lines no change touches, whose text stands.
 */
export function lesebånd(felt: readonly Pikselrute[], linjer: Kildeside["linjer"], W: number, H: number) {
  const urørte: string[] = [];
  const rader: Pikselrute[] = [...felt];
  for (const l of linjer) {
    const r = iPiksler(l.boks, W, H);
    if (felt.some((f) => møtes(f, r))) rader.push(r);
    else if (l.tekst.trim()) urørte.push(l.tekst.trim());
  }
  const spenn = rader
    .map((r) => {
      const marg = Math.max(6, 0.25 * r.hoyde);
      return [Math.max(0, Math.floor(r.y - marg)), Math.min(H, Math.ceil(r.y + r.hoyde + marg))] as [number, number];
    })
    .sort((a, b) => a[0] - b[0]);
  const bånd: [number, number][] = [];
  for (const s of spenn) {
    const sist = bånd[bånd.length - 1];
    if (sist && s[0] <= sist[1] + 4) sist[1] = Math.max(sist[1], s[1]);
    else bånd.push([...s]);
  }
  return { bånd, urørte };
}

/**
 * A pixel this close to white in every channel is paper: a white page through
 * JPEG stays white away from its ink. Anything darker is read, faint text too,
 * which a reading of the whole page might pick out where nothing else stands.
 */
const PAPIR = 250;
const BLEKKMARG = 8;

/** The runs of rows holding anything but white, with a margin, joined where they meet. */
export function blekkbånd(side: Rgba): [number, number][] {
  const { bredde: W, høyde: H, data } = side;
  const bånd: [number, number][] = [];
  for (let y = 0; y < H; y++) {
    let blekk = false;
    for (let i = y * W * 4, slutt = i + W * 4; i < slutt; i += 4) {
      if (data[i] < PAPIR || data[i + 1] < PAPIR || data[i + 2] < PAPIR) {
        blekk = true;
        break;
      }
    }
    if (!blekk) continue;
    const a = Math.max(0, y - BLEKKMARG), b = Math.min(H, y + 1 + BLEKKMARG);
    const sist = bånd[bånd.length - 1];
    if (sist && a <= sist[1] + 4) sist[1] = Math.max(sist[1], b);
    else bånd.push([a, b]);
  }
  return bånd;
}

/** The bands one under the other on white, with room between them. */
export function sammensatt(kopi: Rgba, bånd: readonly [number, number][]): Rgba {
  const W = kopi.bredde;
  const H = bånd.reduce((s, [a, b]) => s + b - a, 0) + MELLOMROM * (bånd.length + 1);
  const data = new Uint8Array(W * H * 4).fill(255);
  let y = MELLOMROM;
  for (const [a, b] of bånd) {
    data.set(kopi.data.subarray(a * W * 4, b * W * 4), y * W * 4);
    y += b - a + MELLOMROM;
  }
  return { bredde: W, høyde: H, data };
}

type Svar = string | { tekst: string; rutefelt?: number } | null | undefined;

/** The copy page's text: the scan's lines where the pixels are the source's, the changed bands read; the bands of its ink without a source reading; or the page read whole. */
export async function lesMotKilde(
  jpeg: Uint8Array,
  side: number,
  kodek: Bildekodek,
  kildeside: (side: number, bredde: number, høyde: number) => Promise<Kildeside | undefined>,
  ocr: (bilde: Uint8Array) => Promise<Svar>,
): Promise<Svar> {
  const plan = await planlegg(jpeg, side, kodek, kildeside);
  if (!plan) return ocr(jpeg);
  if (!plan.bånd) return plan.tekst;
  const svar = await ocr(plan.bånd);
  if (svar === null || svar === undefined) return svar;
  const lest = typeof svar === "string" ? svar : svar.tekst;
  const tekst = plan.tekst ? `${plan.tekst}\n${lest}` : lest;
  return typeof svar === "string" ? tekst : { ...svar, tekst };
}

// The pixels go out of reach before the reading is awaited: a page's two drawings are some 30 MB.
async function planlegg(
  jpeg: Uint8Array, side: number, kodek: Bildekodek, kildeside: (side: number, bredde: number, høyde: number) => Promise<Kildeside | undefined>,
): Promise<{ tekst: string; bånd?: Uint8Array } | undefined> {
  // The bands go to the reader as the page does, a JPEG stating its resolution: read once, at the page's scale.
  const dpi = jpegOppløsning(jpeg);
  if (!dpi) return undefined;
  let kopi: Rgba;
  let kilde: Kildeside | undefined;
  try {
    kopi = await kodek.dekod(utenFargeprofil(jpeg));
    kilde = await kildeside(side, kopi.bredde, kopi.høyde);
  } catch {
    // not comparable: the page is read whole
    return undefined;
  }
  const lik = kilde && kilde.piksler.bredde === kopi.bredde && kilde.piksler.høyde === kopi.høyde ? kilde : undefined;
  const { bånd, urørte } = lik
    ? lesebånd([...endredeFelt(kopi, lik.piksler), ...uforklartBlekk(lik.piksler, lik.linjer)], lik.linjer, kopi.bredde, kopi.høyde)
    : { bånd: blekkbånd(kopi), urørte: [] };
  if (bånd.reduce((s, [a, b]) => s + b - a, 0) > MEST_BAND * kopi.høyde) return undefined;
  const tekst = urørte.join("\n");
  if (bånd.length === 0) return { tekst };
  return { tekst, bånd: medOppløsning(utenFargeprofil(await kodek.kod(sammensatt(kopi, bånd), "image/jpeg", 0.92)), dpi) };
}
