// Where a span of a page's text stands on the page: the boxes that cover it in
// the page image and the runs of the invisible text layer, measured with
// Helvetica's widths (the standard fonts the copy is written with).
import { Encodings, Font, FontNames } from "@pdf-lib/standard-fonts";
import type { Pdfelement, Sideoppsett, Sidespenn } from "./pdftekst";

/** A box in points (origin bottom left); only a span's first box carries its token. */
export interface Feltboks {
  x: number;
  y: number;
  w: number;
  h: number;
  token?: string;
  /** Index of the span in its page's list. */
  spenn: number;
  size: number;
}

/** One piece of the invisible text layer. */
export interface Tekstløp {
  tekst: string;
  x: number;
  y: number;
  size: number;
  /** Index of the span whose token this run is. */
  spenn?: number;
  /** Of turned text: the baseline's direction on the displayed page, a unit vector. */
  retning?: [number, number];
}

const ERSTATT: Record<string, string> = {
  "\u2023": "\u2022",
  "\u2212": "-",
};

// What the standard fonts' encoding holds beyond Latin-1: quotes, dashes, the
// bullet, the ellipsis and the euro are the source's own and stay as they are.
const WINANSI = new Set("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");

function innenfor(c: string): boolean {
  const k = c.codePointAt(0)!;
  return (k >= 0x20 && k <= 0x7e) || (k >= 0xa0 && k <= 0xff) || WINANSI.has(c);
}

/** Text the standard fonts can show: other dashes and marks made plain, anything else "?". */
export function kodbarTekst(tekst: string): string {
  let ut = "";
  for (const c of tekst) {
    const k = c.codePointAt(0)!;
    if (k >= 0x2010 && k <= 0x2015 && !WINANSI.has(c)) ut += "-";
    else if (ERSTATT[c]) ut += ERSTATT[c];
    else ut += innenfor(c) ? c : "?";
  }
  return ut;
}

const FOLD: Record<string, string> = { ı: "i", İ: "I", ł: "l", Ł: "L", đ: "d", Đ: "D", ħ: "h", Ħ: "H", ŧ: "t", Ŧ: "T", ß: "ss" };

/** For measuring: letters outside Latin-1 as the letters they are nearest to. */
function måletekst(tekst: string): string {
  let ut = "";
  for (const c of tekst) {
    if (innenfor(c)) ut += c;
    else if (FOLD[c]) ut += FOLD[c];
    else {
      const grunn = c.normalize("NFD").replace(/\p{M}/gu, "");
      ut += grunn !== "" && [...grunn].every(innenfor) ? grunn : c;
    }
  }
  return kodbarTekst(ut);
}

let helvetica: Font | undefined;

/** Width of the text in Helvetica at size 1. */
export function helveticaBredde(tekst: string): number {
  helvetica ??= Font.load(FontNames.Helvetica);
  let sum = 0;
  for (const c of måletekst(tekst)) {
    const { name } = Encodings.WinAnsi.encodeUnicodeCodePoint(c.codePointAt(0)!);
    sum += (helvetica.getWidthOfGlyph(name) as number | undefined) ?? 556;
  }
  return sum / 1000;
}

/** The x at which a character offset of the page text stands inside an item. */
export function xVed(e: Pdfelement, offset: number): number {
  const n = Math.max(0, Math.min(e.str.length, offset - e.start));
  if (e.mono) return e.str.length > 0 ? e.x + (e.w * n) / e.str.length : e.x;
  const hel = helveticaBredde(e.str);
  if (hel === 0) return e.str.length > 0 ? e.x + (e.w * n) / e.str.length : e.x;
  return e.x + (e.w * helveticaBredde(e.str.slice(0, n))) / hel;
}

function overlapper(e: Pdfelement, s: Sidespenn): boolean {
  return e.start < s.end && s.start < e.end;
}

/** The part of a turned item a span covers: its stretch along the baseline, across it the item's own box
 * (a label before the value on a page turned a quarter stays readable). */
function dreidBoks(e: Pdfelement, s: Sidespenn, spenn: number): Feltboks {
  const g = Math.max(1.5, 0.2 * e.size);
  const hel = e.bbox;
  let { x0, y0, x1, y1 } = hel;
  // Only where the baseline starts inside the item's box and ends at its far side is the stretch along it known.
  const iBoksen = (x: number, y: number) => x >= hel.x0 - e.size && x <= hel.x1 + e.size && y >= hel.y0 - e.size && y <= hel.y1 + e.size;
  if (e.retning && iBoksen(e.x, e.y) && iBoksen(e.x + e.retning[0] * e.w, e.y + e.retning[1] * e.w)) {
    const [ux, uy] = e.retning;
    const fra = xVed(e, Math.max(s.start, e.start)) - e.x;
    const til = xVed(e, Math.min(s.end, e.end)) - e.x;
    const xs: number[] = [];
    const ys: number[] = [];
    // Corners a size below and above the baseline; the item's box bounds them across it.
    for (const t of [fra, til]) for (const h of [-e.size, e.size]) {
      xs.push(e.x + ux * t - uy * h);
      ys.push(e.y + uy * t + ux * h);
    }
    x0 = Math.max(x0, Math.min(...xs));
    x1 = Math.min(x1, Math.max(...xs));
    y0 = Math.max(y0, Math.min(...ys));
    y1 = Math.min(y1, Math.max(...ys));
    // A baseline that does not meet its box (a skewed or mirrored item): the whole box.
    if (!(x1 - x0 > 1 && y1 - y0 > 1)) ({ x0, y0, x1, y1 } = hel);
  }
  return { x: x0 - g, y: y0 - g, w: x1 - x0 + 2 * g, h: y1 - y0 + 2 * g, spenn, size: e.size };
}

/** The boxes that cover each span of a page. */
export function feltbokserForSide(side: Sideoppsett, spenn: Sidespenn[]): Feltboks[] {
  const ut: Feltboks[] = [];
  spenn.forEach((s, indeks) => {
    const bokser: Feltboks[] = [];
    const linjer = new Map<number, Pdfelement[]>();
    for (const e of side.items) {
      if (!overlapper(e, s)) continue;
      if (e.rot) {
        bokser.push(dreidBoks(e, s, indeks));
        continue;
      }
      const nøkkel = Math.round(e.y);
      linjer.set(nøkkel, [...(linjer.get(nøkkel) ?? []), e]);
    }
    const rette: Feltboks[] = [];
    for (const [, elementer] of [...linjer].sort((a, b) => b[0] - a[0])) {
      const venstre = Math.min(...elementer.map((e) => xVed(e, Math.max(s.start, e.start))));
      const høyre = Math.max(...elementer.map((e) => xVed(e, Math.min(s.end, e.end))));
      const d = Math.max(10, ...elementer.map((e) => e.size));
      const g = Math.max(1.5, 0.2 * d);
      const y = elementer[0].y;
      rette.push({ x: venstre - g, y: y - 0.26 * d, w: høyre - venstre + 2 * g, h: 1.2 * d, spenn: indeks, size: d });
    }
    const alle = [...rette, ...bokser];
    if (alle.length > 0) alle[0].token = s.token;
    ut.push(...alle);
  });
  return ut;
}

/** Boxes per page for the spans per page. */
export function pdfFeltbokser(sider: Sideoppsett[], spennPerSide: Sidespenn[][]): Feltboks[][] {
  return sider.map((side, i) => feltbokserForSide(side, spennPerSide[i] ?? []));
}

/** The invisible layer of a page: text around the spans, each span's token once, at its start. */
export function tekstløp(side: Sideoppsett, spenn: Sidespenn[]): Tekstløp[] {
  const ut: Tekstløp[] = [];
  const skrevet = new Set<number>();
  const ordnet = spenn.map((s, i) => ({ s, i })).sort((a, b) => a.s.start - b.s.start);
  for (const e of side.items) {
    const her = ordnet.filter(({ s }) => overlapper(e, s));
    // Text turned a quarter or a half runs along its own baseline: a layer written level would
    // reach off the page. Slanted text stays level, as readers take text only in the four directions.
    const retning = e.rot && e.retning && Math.min(Math.abs(e.retning[0]), Math.abs(e.retning[1])) < 0.01 ? e.retning : undefined;
    const ved = (offset: number) => {
      const d = xVed(e, offset) - e.x;
      return retning ? { x: e.x + retning[0] * d, y: e.y + retning[1] * d, retning } : { x: e.x + d, y: e.y };
    };
    const løp = (fra: number, til: number) => {
      if (til > fra) ut.push({ tekst: e.str.slice(fra - e.start, til - e.start), ...ved(fra), size: e.size });
    };
    let pos = e.start;
    for (const { s, i } of her) {
      løp(pos, Math.max(pos, s.start));
      if (!skrevet.has(i)) {
        skrevet.add(i);
        ut.push({ tekst: s.token, ...ved(Math.max(s.start, e.start)), size: e.size, spenn: i });
      }
      pos = Math.max(pos, Math.min(s.end, e.end));
    }
    løp(pos, e.end);
  }
  return ut;
}
