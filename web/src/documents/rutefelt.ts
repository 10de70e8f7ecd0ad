// Boxed fields: rows of printed boxes, one character a box, as forms ask for
// identity numbers, dates and names. General OCR reads the walls as ones, so
// the rows are found in the pixels, only the filled boxes' contents are sent
// to the reader (cleaned, upscaled strips, stacked), and the result goes into
// the analysis as proper lines. An identity-number row that cannot be read
// becomes a forced frame every copy blacks out.
import { sha256 } from "@noble/hashes/sha2.js";
import { bytesToHex } from "@noble/hashes/utils.js";
import { erKontonr, sjekkFodselsnummer } from "../detect/sjekker";
import type { Bildeanalyse, Bildekodek, Boks, Ordspenn, Tekstlinje } from "./bildeleser";
import { utenFargeprofil } from "./jpegdpi";

/** Readings of stacked strips by image key, kept for one scan. */
export type Ruteminne = Map<string, Bildeanalyse>;

export interface UlestFelt {
  ramme: Boks;
  lest: string;
}

export interface Rutefeltlesning {
  analyse: Bildeanalyse;
  uleste: number;
  ulesteFelt: UlestFelt[];
}

type Feltleser = (png: Uint8Array) => Promise<Bildeanalyse>;

interface Linje {
  x0: number;
  x1: number;
  a: number;
  b: number;
  tykk: number;
}

interface Ramme {
  x0: number;
  x1: number;
  y0: number;
  y1: number;
}

export interface Rute {
  x0: number;
  x1: number;
  y0: number;
  y1: number;
  inne: Ramme | null;
  innhold: Ramme | null;
  fylt: boolean;
}

export interface Felt {
  x0: number;
  x1: number;
  y0: number;
  y1: number;
  ruter: Rute[];
  rutehøyde: number;
}

const BLEKK = 140;
const MINNE_TAK = 5000;

/** 1 where the pixel, composited on white, is darker than the ink threshold. */
export function blekkart(data: Uint8Array | Uint8ClampedArray, W: number, H: number): Uint8Array {
  const ut = new Uint8Array(W * H);
  for (let i = 0; i < W * H; i++) {
    const p = i * 4;
    const lys = 255 - (data[p + 3] / 255) * (255 - (0.299 * data[p] + 0.587 * data[p + 1] + 0.114 * data[p + 2]));
    ut[i] = lys < BLEKK ? 1 : 0;
  }
  return ut;
}

const yVed = (l: Linje, x: number) => l.a + l.b * x;

// --- Rules ------------------------------------------------------------------------------------

function finnLinjer(ink: Uint8Array, W: number, H: number): Linje[] {
  const minste = Math.max(8, Math.round(0.008 * W));
  const gapTol = Math.max(2, Math.round(0.006 * W));
  type Løp = { y: number; x0: number; x1: number };
  const løp: Løp[] = [];
  const perRad: number[][] = [];
  for (let y = 0; y < H; y++) {
    const rad: number[] = [];
    const o = y * W;
    let x = 0;
    while (x < W) {
      if (!ink[o + x]) {
        x++;
        continue;
      }
      const start = x;
      let siste = x;
      let antall = 0;
      while (x < W && x - siste <= gapTol + 0) {
        if (ink[o + x]) {
          siste = x;
          antall++;
        }
        x++;
        if (x - siste > gapTol) break;
      }
      const lengde = siste + 1 - start;
      if (lengde >= minste && (antall / lengde >= 0.6 || lengde >= gapTol + 2 * minste)) {
        rad.push(løp.length);
        løp.push({ y, x0: start, x1: siste + 1 });
      }
      x = siste + 1;
    }
    perRad.push(rad);
  }
  const forelder = løp.map((_, i) => i);
  const rot = (i: number): number => (forelder[i] === i ? i : (forelder[i] = rot(forelder[i])));
  for (let y = 1; y < H; y++)
    for (const i of perRad[y])
      for (const j of perRad[y - 1]) if (løp[i].x0 < løp[j].x1 && løp[j].x0 < løp[i].x1) forelder[rot(i)] = rot(j);
  const komp = new Map<number, Løp[]>();
  løp.forEach((l, i) => {
    const r = rot(i);
    (komp.get(r) ?? komp.set(r, []).get(r)!).push(l);
  });
  const tykkest = Math.max(4, 0.006 * H);
  const lang = Math.max(60, 0.12 * W);
  const linjer: Linje[] = [];
  const korte: Linje[] = [];
  for (const deler of komp.values()) {
    let n = 0, sx = 0, sxx = 0, sy = 0, sxy = 0;
    let x0 = Infinity, x1 = -Infinity;
    for (const d of deler) {
      const k = d.x1 - d.x0;
      const sumX = ((d.x0 + d.x1 - 1) * k) / 2;
      let sumXX = 0;
      for (let x = d.x0; x < d.x1; x++) sumXX += x * x;
      n += k;
      sx += sumX;
      sxx += sumXX;
      sy += d.y * k;
      sxy += d.y * sumX;
      x0 = Math.min(x0, d.x0);
      x1 = Math.max(x1, d.x1);
    }
    const nevner = n * sxx - sx * sx;
    const b = nevner !== 0 ? (n * sxy - sx * sy) / nevner : 0;
    const a = (sy - b * sx) / n;
    const tykk = n / (x1 - x0);
    if (Math.abs(b) > 0.07 || tykk > tykkest) continue;
    const l = { x0, x1, a, b, tykk };
    if (x1 - x0 >= lang) linjer.push(l);
    else korte.push(l);
  }
  linjer.push(...stiplede(korte));
  return linjer.sort((p, q) => yVed(p, (p.x0 + p.x1) / 2) - yVed(q, (q.x0 + q.x1) / 2));
}

// Short segments in a row at an even pace make one dashed rule.
function stiplede(korte: Linje[]): Linje[] {
  korte.sort((p, q) => p.x0 - q.x0);
  const brukt = new Set<Linje>();
  const ut: Linje[] = [];
  for (const s of korte) {
    if (brukt.has(s)) continue;
    const kjede = [s];
    let førsteGap = -1;
    for (;;) {
      const siste = kjede[kjede.length - 1];
      const len = siste.x1 - siste.x0;
      let best: Linje | null = null;
      for (const k of korte) {
        if (brukt.has(k) || kjede.includes(k) || k.x0 < siste.x1 || k.x0 - siste.x1 > len) continue;
        const kl = k.x1 - k.x0;
        if (Math.abs(kl - len) > 0.2 * Math.max(kl, len)) continue;
        const midt = (siste.x1 + k.x0) / 2;
        if (Math.abs(yVed(siste, midt) - yVed(k, midt)) > 2) continue;
        if (Math.abs(k.tykk - siste.tykk) > Math.max(1, 0.35 * Math.max(k.tykk, siste.tykk))) continue;
        const gap = k.x0 - siste.x1;
        if (kjede.length >= 2 && Math.abs(gap - førsteGap) > 2 + 0.25 * førsteGap) continue;
        if (!best || k.x0 < best.x0) best = k;
      }
      if (!best) break;
      if (kjede.length === 1) førsteGap = best.x0 - siste.x1;
      kjede.push(best);
    }
    const x0 = kjede[0].x0, x1 = kjede[kjede.length - 1].x1;
    if (kjede.length < 4 || x1 - x0 < 60) continue;
    for (const k of kjede) brukt.add(k);
    let n = 0, sx = 0, sxx = 0, sy = 0, sxy = 0, piksler = 0, lengder = 0;
    for (const k of kjede)
      for (let x = k.x0; x < k.x1; x++) {
        const y = yVed(k, x);
        n++;
        sx += x;
        sxx += x * x;
        sy += y;
        sxy += x * y;
      }
    for (const k of kjede) {
      piksler += k.tykk * (k.x1 - k.x0);
      lengder += k.x1 - k.x0;
    }
    const b = (n * sxy - sx * sy) / (n * sxx - sx * sx || 1);
    ut.push({ x0, x1, a: (sy - b * sx) / n, b, tykk: piksler / lengder });
  }
  return ut;
}

// --- Fields -----------------------------------------------------------------------------------

/** The boxes between a top and a bottom rule; `bredde`: for an extension, the box width it must match within 20%. */
function boksMellom(ink: Uint8Array, W: number, topp: Linje, bunn: Linje, minRuter: number, rutebredde?: number): Felt | null {
  const gapTol = Math.max(2, Math.round(0.006 * W));
  const fra = Math.max(1, Math.min(topp.x0, bunn.x0) - 2);
  const til = Math.min(W - 1, Math.max(topp.x1, bunn.x1) + 2);
  const inneFra = (x: number) => Math.ceil(yVed(topp, x) + topp.tykk / 2 + 0.5);
  const inneTil = (x: number) => Math.floor(yVed(bunn, x) - bunn.tykk / 2 - 0.5);
  const midt = Math.round((fra + til) / 2);
  const f = inneTil(midt) - inneFra(midt) + 1;
  if (f < 12) return null;
  let piksler = 0, blekk = 0;
  const vegg: boolean[] = [];
  for (let x = fra; x < til; x++) {
    const y0 = inneFra(x), y1 = inneTil(x);
    let dekket = 0;
    for (let y = y0; y <= y1; y++) {
      const o = y * W + x;
      piksler++;
      blekk += ink[o];
      if (ink[o] || ink[o - 1] || ink[o + 1]) dekket++;
    }
    vegg[x] = y1 >= y0 && dekket >= 0.85 * (y1 - y0 + 1);
  }
  if (piksler === 0 || blekk / piksler > 0.35) return null;
  const regelBlekk = (x: number, l: Linje) => {
    const y = Math.round(yVed(l, x));
    return ink[y * W + x] || ink[(y - 1) * W + x] || ink[(y + 1) * W + x];
  };
  // Walls: runs of wall columns, bridging small gaps.
  type Vegg = { a: number; b: number; gap?: number };
  let vegger: Vegg[] = [];
  for (let x = fra; x < til; x++) {
    if (!vegg[x]) continue;
    const siste = vegger[vegger.length - 1];
    if (siste && x - siste.b <= gapTol) siste.b = x;
    else vegger.push({ a: x, b: x });
  }
  // Separate squares: where the rules break between two walls, the walls are one.
  const samlet: Vegg[] = [];
  for (const v of vegger) {
    const forrige = samlet[samlet.length - 1];
    if (forrige) {
      const bredde = v.a - forrige.b - 1;
      let lengst = 0, løp = 0;
      for (let x = forrige.b + 1; x < v.a; x++) {
        if (!regelBlekk(x, topp) && !regelBlekk(x, bunn)) lengst = Math.max(lengst, ++løp);
        else løp = 0;
      }
      if (bredde >= 2 && lengst >= bredde / 2) {
        forrige.b = v.b;
        forrige.gap = bredde;
        continue;
      }
    }
    samlet.push({ ...v });
  }
  vegger = samlet;
  // A joined wall stands in the middle of its gap, so an outer wall beside it moves half a gap out to keep the pitch.
  const gaps = vegger.flatMap((v) => (v.gap === undefined ? [] : [v.gap])).sort((p, q) => p - q);
  const skift = gaps.length >= 2 ? gaps[Math.floor(gaps.length / 2)] / 2 : 0;
  const midter = vegger.map((v, i) => {
    const midt = (v.a + v.b) / 2;
    if (!skift || v.gap !== undefined) return midt;
    const [før, etter] = [vegger[i - 1]?.gap !== undefined, vegger[i + 1]?.gap !== undefined];
    return før === etter ? midt : etter ? midt - skift : midt + skift;
  });
  let best: number[] = [];
  for (let i = 0; i < midter.length; i++)
    for (let j = i + 1; j < midter.length; j++) {
      const D = midter[j] - midter[i];
      if (D < 0.5 * f || D > 2.5 * f) continue;
      const kjede = [i, j];
      for (;;) {
        const siste = kjede[kjede.length - 1];
        let neste = -1;
        for (let k = siste + 1; k < midter.length; k++) {
          const d = midter[k] - midter[siste];
          if (d > 1.2 * D) break;
          if (Math.abs(d - D) <= 0.2 * D && (neste < 0 || Math.abs(d - D) < Math.abs(midter[neste] - midter[siste] - D))) neste = k;
        }
        if (neste < 0) break;
        kjede.push(neste);
      }
      if (kjede.length > best.length) best = kjede;
    }
  if (best.length < minRuter + 1) return null;
  const avstander = best.slice(1).map((k, n) => midter[k] - midter[best[n]]);
  const snitt = avstander.reduce((s, d) => s + d, 0) / avstander.length;
  const avvik = Math.sqrt(avstander.reduce((s, d) => s + (d - snitt) ** 2, 0) / avstander.length);
  if (avvik / snitt > 0.2 || snitt < 0.5 * f || snitt > 2.5 * f) return null;
  if (rutebredde !== undefined && Math.abs(snitt - rutebredde) > 0.2 * rutebredde) return null;
  const m = 2 + Math.ceil(Math.abs(topp.b) * f);
  const ruter: Rute[] = [];
  for (let n = 0; n + 1 < best.length; n++) {
    const v = vegger[best[n]], h = vegger[best[n + 1]];
    const x0 = Math.round(midter[best[n]]), x1 = Math.round(midter[best[n + 1]]) + 1;
    const y0 = Math.floor(yVed(topp, (x0 + x1) / 2) - topp.tykk / 2);
    const y1 = Math.ceil(yVed(bunn, (x0 + x1) / 2) + bunn.tykk / 2) + 1;
    const ix0 = v.b + 1 + m, ix1 = h.a - m;
    let iy0 = -Infinity, iy1 = Infinity;
    for (let x = ix0; x < ix1; x++) {
      iy0 = Math.max(iy0, inneFra(x) + 2);
      iy1 = Math.min(iy1, inneTil(x) - 1);
    }
    const inne = ix1 - ix0 >= 2 && iy1 - iy0 >= 2 ? { x0: ix0, x1: ix1, y0: iy0, y1: iy1 } : null;
    let innhold: Ramme | null = null;
    let fylt = false;
    if (inne) {
      let mx0 = Infinity, mx1 = -Infinity, my0 = Infinity, my1 = -Infinity;
      for (let y = inne.y0; y < inne.y1; y++)
        for (let x = inne.x0; x < inne.x1; x++)
          if (ink[y * W + x]) {
            mx0 = Math.min(mx0, x);
            mx1 = Math.max(mx1, x + 1);
            my0 = Math.min(my0, y);
            my1 = Math.max(my1, y + 1);
          }
      if (mx1 > mx0) {
        innhold = { x0: mx0, x1: mx1, y0: my0, y1: my1 };
        const bw = inne.x1 - inne.x0, bh = inne.y1 - inne.y0;
        const cx0 = Math.round(inne.x0 + 0.2 * bw), cx1 = Math.round(inne.x1 - 0.2 * bw);
        const cy0 = Math.round(inne.y0 + 0.2 * bh), cy1 = Math.round(inne.y1 - 0.2 * bh);
        let n = 0, b = 0;
        for (let y = cy0; y < cy1; y++)
          for (let x = cx0; x < cx1; x++) {
            n++;
            b += ink[y * W + x];
          }
        const andel = n > 0 ? b / n : 0;
        fylt = andel > 0.02 && andel < 0.85;
      }
    }
    ruter.push({ x0, x1, y0, y1, inne, innhold, fylt });
  }
  return {
    x0: ruter[0].x0,
    x1: ruter[ruter.length - 1].x1,
    y0: Math.min(...ruter.map((r) => r.y0)),
    y1: Math.max(...ruter.map((r) => r.y1)),
    ruter,
    rutehøyde: f,
  };
}

/** The box rows found between pairs of rules, with the short pieces of a row beside them. */
export function finnRutefelt(ink: Uint8Array, W: number, H: number): Felt[] {
  const linjer = finnLinjer(ink, W, H);
  const felt: Felt[] = [];
  const regler = new Map<Felt, [Linje, Linje]>();
  for (let i = 0; i < linjer.length; i++) {
    const t = linjer[i];
    const tm = (t.x0 + t.x1) / 2;
    for (let j = i + 1; j < linjer.length; j++) {
      const u = linjer[j];
      const tol = Math.max(6, 0.02 * Math.min(t.x1 - t.x0, u.x1 - u.x0));
      if (Math.abs(u.x0 - t.x0) > tol || Math.abs(u.x1 - t.x1) > tol || Math.abs(u.b - t.b) > 0.02) continue;
      const avstand = yVed(u, tm) - yVed(t, tm);
      if (avstand - (t.tykk + u.tykk) / 2 < 12) continue;
      if (avstand <= 0.5 * H) {
        const f = boksMellom(ink, W, t, u, 4);
        if (f) {
          felt.push(f);
          regler.set(f, [t, u]);
        }
      }
      break;
    }
  }
  // Rows split into groups (day, month, year) whose pieces are too short to be found as rules of their own.
  for (let n = 0; n < felt.length && n < 200; n++) {
    const f = felt[n];
    if (f.ruter.length >= 10) continue;
    for (const retning of [-1, 1] as const) {
      const ny = forleng(ink, W, f, regler.get(f)!, retning, felt);
      if (ny) {
        felt.push(ny.felt);
        regler.set(ny.felt, ny.regler);
      }
    }
  }
  return felt;
}

/** Extends a field to one side: past a break in its rules, the next stretch of both rules with at least 2 boxes of its width. */
function forleng(ink: Uint8Array, W: number, f: Felt, [topp, bunn]: [Linje, Linje], retning: -1 | 1, felt: readonly Felt[]): { felt: Felt; regler: [Linje, Linje] } | null {
  const gapTol = Math.max(2, Math.round(0.006 * W));
  const w = (f.x1 - f.x0) / f.ruter.length;
  const regel = (l: Linje, x: number) => {
    const y = Math.round(yVed(l, x));
    return !!(ink[y * W + x] || ink[(y - 1) * W + x] || ink[(y + 1) * W + x]);
  };
  const begge = (x: number) => x >= 0 && x < W && regel(topp, x) && regel(bunn, x);
  let x = retning > 0 ? f.x1 : f.x0 - 1;
  for (let k = 0; k < 3 && begge(x); k++) x += retning;
  let brudd = 0;
  while (x >= 0 && x < W && !begge(x) && brudd <= 2 * w + 2) {
    brudd++;
    x += retning;
  }
  if (brudd < 2 || brudd > 2 * w + 2 || !begge(x)) return null;
  // The stretch where both rules have ink, small gaps bridged.
  const start = x;
  let siste = x;
  while (x >= 0 && x < W && Math.abs(x - siste) <= gapTol) {
    if (begge(x)) siste = x;
    x += retning;
  }
  const [x0, x1] = retning > 0 ? [start, siste + 1] : [siste, start + 1];
  if (x1 - x0 < 0.8 * w) return null;
  const midt = (f.y0 + f.y1) / 2;
  if (felt.some((g) => g.x0 < x1 && x0 < g.x1 && Math.abs((g.y0 + g.y1) / 2 - midt) <= 0.35 * f.rutehøyde)) return null;
  const kutt = (l: Linje): Linje => ({ ...l, x0, x1 });
  const ny = boksMellom(ink, W, kutt(topp), kutt(bunn), 2, w);
  return ny ? { felt: ny, regler: [kutt(topp), kutt(bunn)] } : null;
}

/** The fields of one row that belong together, left to right. */
export function radgrupper(felt: Felt[]): Felt[][] {
  const sortert = [...felt].sort((a, b) => a.x0 - b.x0);
  const brukt = new Set<Felt>();
  const grupper: Felt[][] = [];
  for (const f of sortert) {
    if (brukt.has(f)) continue;
    brukt.add(f);
    const gruppe = [f];
    for (const g of sortert) {
      if (brukt.has(g)) continue;
      const siste = gruppe[gruppe.length - 1];
      const bredde = (siste.x1 - siste.x0) / siste.ruter.length;
      const h = siste.rutehøyde;
      if (
        Math.abs(g.y0 - siste.y0) <= 0.35 * h &&
        g.rutehøyde >= 0.8 * h &&
        g.rutehøyde <= 1.25 * h &&
        g.x0 - siste.x1 <= 2 * bredde &&
        g.x0 >= siste.x1 - 2
      ) {
        gruppe.push(g);
        brukt.add(g);
      }
    }
    grupper.push(gruppe);
  }
  return grupper;
}

// --- Reading ----------------------------------------------------------------------------------

interface Stripe {
  bredde: number;
  høyde: number;
  grå: Uint8Array;
}

function lagStripe(lys: Uint8Array, W: number, ruter: Rute[]): Stripe {
  const t = Math.max(...ruter.map((r) => (r.inne ? r.inne.y1 - r.inne.y0 : 0)));
  const gap = Math.round(0.18 * t);
  const marg = Math.round(0.6 * t);
  const bredder = ruter.map((r) => (r.innhold ? r.innhold.x1 - r.innhold.x0 : 0));
  const b = 2 * marg + bredder.reduce((s, v) => s + v, 0) + gap * Math.max(0, ruter.length - 1);
  const h = 2 * marg + t;
  const grå = new Uint8Array(b * h).fill(255);
  let x = marg;
  for (const r of ruter) {
    if (r.innhold && r.inne) {
      const dy = marg + (r.innhold.y0 - r.inne.y0);
      for (let y = r.innhold.y0; y < r.innhold.y1; y++)
        for (let k = r.innhold.x0; k < r.innhold.x1; k++) {
          const yy = dy + y - r.innhold.y0;
          if (yy < h) grå[yy * b + x + k - r.innhold.x0] = lys[y * W + k];
        }
      x += r.innhold.x1 - r.innhold.x0 + gap;
    }
  }
  // Twice the size, bilinear.
  const B = 2 * b, HH = 2 * h;
  const stor = new Uint8Array(B * HH);
  for (let y = 0; y < HH; y++) {
    const sy = Math.min(Math.max((y + 0.5) / 2 - 0.5, 0), h - 1);
    const y0 = Math.floor(sy), y1 = Math.min(y0 + 1, h - 1), fy = sy - y0;
    for (let k = 0; k < B; k++) {
      const sx = Math.min(Math.max((k + 0.5) / 2 - 0.5, 0), b - 1);
      const x0 = Math.floor(sx), x1 = Math.min(x0 + 1, b - 1), fx = sx - x0;
      const v = (grå[y0 * b + x0] * (1 - fx) + grå[y0 * b + x1] * fx) * (1 - fy) + (grå[y1 * b + x0] * (1 - fx) + grå[y1 * b + x1] * fx) * fy;
      stor[y * B + k] = Math.round(v);
    }
  }
  return { bredde: B, høyde: HH, grå: stor };
}

async function lesStriper(striper: Stripe[], leser: Feltleser, kodek: Bildekodek, minne?: Ruteminne): Promise<{ tekst: string; tillit: number }[]> {
  const ut: { tekst: string; tillit: number }[] = [];
  let i = 0;
  while (i < striper.length) {
    const stabel = [striper[i]];
    let sum = striper[i].høyde;
    while (i + stabel.length < striper.length && sum + 1.25 * striper[i + stabel.length].høyde <= 4000) {
      sum += 1.25 * striper[i + stabel.length].høyde;
      stabel.push(striper[i + stabel.length]);
    }
    i += stabel.length;
    const B = Math.max(...stabel.map((s) => s.bredde));
    const topper: number[] = [];
    let H = 0;
    const gaps = stabel.map((s, n) => (n === 0 ? 0 : Math.round(0.25 * s.høyde)));
    stabel.forEach((s, n) => {
      H += gaps[n];
      topper.push(H);
      H += s.høyde;
    });
    const data = new Uint8Array(B * H * 4).fill(255);
    stabel.forEach((s, n) => {
      for (let y = 0; y < s.høyde; y++)
        for (let x = 0; x < s.bredde; x++) {
          const v = s.grå[y * s.bredde + x];
          const p = ((topper[n] + y) * B + x) * 4;
          data[p] = data[p + 1] = data[p + 2] = v;
        }
    });
    const bånd = stabel.map((s, n) => ({
      fra: n === 0 ? 0 : topper[n] - gaps[n] / 2,
      til: n === stabel.length - 1 ? H : topper[n] + s.høyde + gaps[n + 1] / 2,
    }));
    const rød = new Uint8Array(B * H);
    for (let p = 0; p < B * H; p++) rød[p] = data[p * 4];
    const nøkkel = `${B}x${H}:${bytesToHex(sha256(rød))}`;
    let lesning = minne?.get(nøkkel);
    if (!lesning) {
      try {
        const svar = await leser(await kodek.kod({ bredde: B, høyde: H, data }, "image/png"));
        if (svar.stottet) {
          lesning = svar;
          if (minne) {
            if (minne.size >= MINNE_TAK) minne.clear();
            minne.set(nøkkel, svar);
          }
        }
      } catch {
        // an unread field stays unread
      }
    }
    const perBånd: Tekstlinje[][] = stabel.map(() => []);
    for (const l of lesning?.tekst ?? []) {
      if (!l.tekst.trim()) continue;
      const midt = (1 - l.boks.y - l.boks.hoyde / 2) * H;
      const n = bånd.findIndex((b) => midt >= b.fra && midt < b.til);
      perBånd[n < 0 ? stabel.length - 1 : n].push(l);
    }
    for (const linjer of perBånd) {
      linjer.sort((a, b) => a.boks.x - b.boks.x);
      ut.push({
        tekst: linjer.map((l) => l.tekst.trim()).join(" ").trim(),
        tillit: Math.min(1, ...linjer.map((l) => l.tillit)),
      });
    }
  }
  return ut;
}

function somBoks(r: { x0: number; x1: number; y0: number; y1: number }, W: number, H: number): Boks {
  return { x: r.x0 / W, y: 1 - r.y1 / H, bredde: (r.x1 - r.x0) / W, hoyde: (r.y1 - r.y0) / H };
}

function overlapper(a: Boks, b: Boks): boolean {
  return a.x < b.x + b.bredde && b.x < a.x + a.bredde && a.y < b.y + b.hoyde && b.y < a.y + a.hoyde;
}

function iBoks(b: Boks, px: number, py: number): boolean {
  return px >= b.x && px <= b.x + b.bredde && py >= b.y && py <= b.y + b.hoyde;
}

/** Puts a new line in place of what the old lines read inside the frame. */
export function settInnLinje(linjer: Tekstlinje[], ramme: Boks, ny: Tekstlinje, beholdOrd = false): Tekstlinje[] {
  const ut: Tekstlinje[] = [];
  let plass = -1;
  for (const l of linjer) {
    if (!overlapper(l.boks, ramme) || l.kilde === "rutefelt") {
      ut.push(l);
      continue;
    }
    // The new line goes right after the first overlapping line's place.
    const først = plass < 0;
    taInn(l);
    if (først) plass = ut.length;
  }
  function taInn(l: Tekstlinje): void {
    if (beholdOrd) {
      ut.push(l);
      return;
    }
    const ord = l.ord ?? [];
    if (ord.length === 0) {
      if (!iBoks(ramme, l.boks.x + l.boks.bredde / 2, l.boks.y + l.boks.hoyde / 2) && !(/\d/.test(l.tekst) && overlapper(l.boks, ramme))) ut.push(l);
      return;
    }
    const igjen = ord.filter((o) => {
      const ordtekst = l.tekst.slice(o.start, o.end);
      const sentrert = iBoks(ramme, o.boks.x + o.boks.bredde / 2, o.boks.y + o.boks.hoyde / 2);
      return !(sentrert || (/\d/.test(ordtekst) && overlapper(o.boks, ramme)));
    });
    if (igjen.length === ord.length) {
      ut.push(l);
      return;
    }
    if (igjen.length === 0) return;
    let tekst = "";
    const nyeOrd: Ordspenn[] = igjen.map((o) => {
      const t = l.tekst.slice(o.start, o.end);
      if (tekst) tekst += " ";
      const s = tekst.length;
      tekst += t;
      return { start: s, end: s + t.length, boks: o.boks };
    });
    const x = Math.min(...igjen.map((o) => o.boks.x)), y = Math.min(...igjen.map((o) => o.boks.y));
    const bx = Math.max(...igjen.map((o) => o.boks.x + o.boks.bredde)), by = Math.max(...igjen.map((o) => o.boks.y + o.boks.hoyde));
    ut.push({ ...l, tekst, ord: nyeOrd, boks: { x, y, bredde: bx - x, hoyde: by - y } });
  }
  if (plass < 0) {
    const midt = ramme.y + ramme.hoyde / 2;
    plass = ut.findIndex((l) => l.boks.y + l.boks.hoyde / 2 < midt);
    if (plass < 0) plass = ut.length;
  }
  ut.splice(plass, 0, ny);
  return ut;
}

function erBoksindeks(sifre: string): boolean {
  if (sifre.length < 8) return false;
  const delfølge = (mal: string) => {
    let i = 0;
    for (const c of mal) if (i < sifre.length && sifre[i] === c) i++;
    return i === sifre.length && mal.length - sifre.length <= 2;
  };
  return delfølge("012345678910") || delfølge("1234567891011");
}

function dato(s: string): string | null {
  const ekte = (d: number, m: number, å: number) => {
    if (å < 1900 || å > 2099 || m < 1 || m > 12 || d < 1) return false;
    return d <= new Date(Date.UTC(å, m, 0)).getUTCDate();
  };
  const [d1, m1, å1] = [Number(s.slice(0, 2)), Number(s.slice(2, 4)), Number(s.slice(4))];
  if (ekte(d1, m1, å1)) return `${s.slice(0, 2)}.${s.slice(2, 4)}.${s.slice(4)}`;
  const [å2, m2, d2] = [Number(s.slice(0, 4)), Number(s.slice(4, 6)), Number(s.slice(6))];
  if (ekte(d2, m2, å2)) return `${s.slice(6)}.${s.slice(4, 6)}.${s.slice(0, 4)}`;
  return null;
}

const ruterAv = (g: Felt[]) => g.flatMap((f) => f.ruter);

/** Boxes shaped as a national identity number: 11, or 10 to 13 with 11 filled. */
function erIdfelt(ruter: Rute[]): boolean {
  const fylte = ruter.filter((r) => r.fylt).length;
  return (ruter.length === 11 && fylte >= 1) || (ruter.length === 10 && fylte >= 8) || ((ruter.length === 12 || ruter.length === 13) && fylte === 11);
}

/** Each row group, and in a long row that is no identity field, every run of fields of 11 boxes as well. */
function leseenheter(grupper: Felt[][]): Felt[][] {
  const enheter: Felt[][] = [];
  for (const g of grupper) {
    enheter.push(g);
    const n = ruterAv(g).length;
    if (n > 11 && !erIdfelt(ruterAv(g)))
      for (let i = 0; i < g.length; i++) {
        let sum = 0;
        for (let j = i; j < g.length; j++) {
          sum += g[j].ruter.length;
          if (sum === 11 && j - i + 1 < g.length) enheter.push(g.slice(i, j + 1));
          if (sum >= 11) break;
        }
      }
  }
  return enheter;
}

/** The image's lightness per pixel, transparent pixels as white. */
function lysstyrke(data: Uint8Array | Uint8ClampedArray, W: number, H: number): Uint8Array {
  const lys = new Uint8Array(W * H);
  for (let i = 0; i < W * H; i++) {
    const p = i * 4;
    lys[i] = Math.round(255 - (data[p + 3] / 255) * (255 - (0.299 * data[p] + 0.587 * data[p + 1] + 0.114 * data[p + 2])));
  }
  return lys;
}

/** Finds the boxed fields of the image, reads them and puts them into the analysis. */
export async function lesRutefelt(
  bytes: Uint8Array,
  analyse: Bildeanalyse,
  leser: Feltleser,
  kodek: Bildekodek,
  minne?: Ruteminne,
): Promise<Rutefeltlesning> {
  const uendret = { analyse, uleste: 0, ulesteFelt: [] };
  if (!analyse.stottet) return uendret;
  let bilde;
  try {
    bilde = await kodek.dekod(utenFargeprofil(bytes));
  } catch {
    // not decodable here: unchanged, and the copy's check reads it
    return uendret;
  }
  const W = bilde.bredde, H = bilde.høyde;
  const ink = blekkart(bilde.data, W, H);
  const grupper = radgrupper(finnRutefelt(ink, W, H));
  if (grupper.length === 0) return uendret;
  const lys = lysstyrke(bilde.data, W, H);
  const aktive = leseenheter(grupper).filter((e) => ruterAv(e).some((r) => r.fylt));
  const leses = aktive.filter((e) => ruterAv(e).filter((r) => r.fylt).length >= 2);
  const striper = leses.map((e) => lagStripe(lys, W, ruterAv(e).filter((r) => r.fylt)));
  const lesninger = await lesStriper(striper, leser, kodek, minne);
  const lest = new Map(leses.map((e, i) => [e, lesninger[i]]));

  let linjer = analyse.tekst;
  const tvang: Boks[] = [];
  const ulesteFelt: { ramme: Boks; lest: string }[] = [];
  let endret = false;
  const likGruppeOverUnder = (e: Felt[]) => {
    const ruter = ruterAv(e).length;
    const x0 = e[0].x0, x1 = e[e.length - 1].x1;
    const y0 = Math.min(...e.map((f) => f.y0)), y1 = Math.max(...e.map((f) => f.y1));
    const h = Math.max(...e.map((f) => f.rutehøyde));
    const tol = Math.max(2, 0.01 * W);
    return grupper.some((g) => {
      if (g === e || ruterAv(g).length !== ruter) return false;
      const gy0 = Math.min(...g.map((f) => f.y0)), gy1 = Math.max(...g.map((f) => f.y1));
      const gh = Math.max(...g.map((f) => f.rutehøyde));
      const gap = Math.max(gy0 - y1, y0 - gy1);
      return Math.abs(g[0].x0 - x0) <= tol && Math.abs(g[g.length - 1].x1 - x1) <= tol && gap >= -1 && gap <= Math.max(4, 0.25 * Math.max(h, gh));
    });
  };
  for (const e of aktive) {
    const ruter = ruterAv(e);
    const fylte = ruter.filter((r) => r.fylt);
    const ramme = somBoks({ x0: e[0].x0, x1: e[e.length - 1].x1, y0: Math.min(...e.map((f) => f.y0)), y1: Math.max(...e.map((f) => f.y1)) }, W, H);
    const les = lest.get(e) ?? { tekst: "", tillit: 1 };
    const kompakt = les.tekst.replace(/\s/g, "");
    const ordFor = (tegn: string[], bokser: Rute[]) => {
      let tekst = "";
      const ord: Ordspenn[] = [];
      tegn.forEach((t, i) => {
        if (t === " ") {
          tekst += " ";
          return;
        }
        ord.push({ start: tekst.length, end: tekst.length + t.length, boks: somBoks(bokser[i], W, H) });
        tekst += t;
      });
      return { tekst, ord };
    };
    if (fylte.length === 11 && /^\d{11}$/.test(kompakt) && (sjekkFodselsnummer(kompakt).ok || erKontonr(kompakt))) {
      const { tekst, ord } = ordFor([...kompakt], fylte);
      linjer = settInnLinje(linjer, ramme, { tekst, boks: ramme, tillit: les.tillit, ord, kilde: "rutefelt" });
      endret = true;
      continue;
    }
    if (kompakt.length === fylte.length && kompakt.length >= 2 && /^[\p{Lu}'’-]+$/u.test(kompakt) && (kompakt.match(/\p{Lu}/gu)?.length ?? 0) >= 2) {
      const tegn: string[] = [];
      const bokser: Rute[] = [];
      let k = 0;
      let tom = false;
      for (const r of ruter) {
        if (!r.fylt) {
          tom = k > 0;
          continue;
        }
        if (tom && k < kompakt.length) {
          tegn.push(" ");
          bokser.push(r);
        }
        tom = false;
        tegn.push([...kompakt][k++]);
        bokser.push(r);
      }
      const { tekst, ord } = ordFor(tegn, bokser);
      linjer = settInnLinje(linjer, ramme, { tekst, boks: ramme, tillit: les.tillit, ord, kilde: "rutefelt" }, true);
      endret = true;
      continue;
    }
    if (ruter.length === 8 && fylte.length === 8 && /^\d{8}$/.test(kompakt)) {
      if (likGruppeOverUnder(e)) continue;
      const d = dato(kompakt) ?? kompakt;
      const tegn: string[] = [];
      const bokser: Rute[] = [];
      let k = 0;
      for (const c of d) {
        if (c === ".") {
          tegn.push(".");
          bokser.push(fylte[Math.max(0, k - 1)]);
        } else {
          tegn.push(c);
          bokser.push(fylte[k++]);
        }
      }
      // Full stops belong to the digit before them.
      let tekst = "";
      const ord: Ordspenn[] = [];
      tegn.forEach((c, i) => {
        if (c !== ".") ord.push({ start: tekst.length, end: tekst.length + 1, boks: somBoks(bokser[i], W, H) });
        tekst += c;
      });
      linjer = settInnLinje(linjer, ramme, { tekst, boks: ramme, tillit: les.tillit, ord, kilde: "rutefelt" }, true);
      endret = true;
      continue;
    }
    if (erIdfelt(ruter)) {
      const sifre = kompakt.replace(/\D/g, "");
      const ser = !/[,:]/.test(kompakt) && kompakt.length > 0 && [...kompakt].filter((c) => /[\dOoIlSB|]/.test(c)).length >= 0.8 * kompakt.length;
      const tomme = ruter.length - fylte.length;
      if (!erBoksindeks(sifre) && fylte.length > 2 && (!likGruppeOverUnder(e) || (fylte.length >= 8 && tomme <= 2 && ser))) {
        tvang.push(ramme);
        if (fylte.length >= 6) ulesteFelt.push({ ramme, lest: kompakt });
        endret = true;
      }
    }
  }
  if (!endret) return uendret;
  return {
    analyse: { ...analyse, tekst: linjer, tvang: [...(analyse.tvang ?? []), ...tvang] },
    uleste: ulesteFelt.length,
    ulesteFelt,
  };
}
