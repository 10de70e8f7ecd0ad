// Page images of a PDF: each page rendered onto white, the boxes of the
// values filled in the pixels (with their labels) before the JPEG is made, so
// that nothing under a box survives in the image.
import type { Bildekodek, Rgba } from "./bildeleser";
import { lagFlate, type Flate } from "./flate";
import { åpnePdf } from "./pdfapning";
import type { Feltboks } from "./pdffelt";
import { AnnotationMode, OPS, åpnePdfjs, type PdfDokument, type PdfSide } from "./pdfjs";
import type { Sideoppsett } from "./pdftekst";
import { fraFlate, lagUtsnitt, vokseUtsnitt, type Utsnittlag } from "./utsnitt";

export interface Sidebilde {
  bilde: Uint8Array;
  bredde: number;
  høyde: number;
  /** The layers of cut-outs of the covered pixels (taken only with a codec). */
  utsnitt: Utsnittlag[];
  /** The page's index in the document. */
  side: number;
}

export interface Sidebildevalg {
  dpi?: number | ((side: number) => number);
  /** Boxes per page, in points. */
  felt?: Feltboks[][];
  /** Token → label written in its box. */
  merke?: (token: string) => string | undefined;
  /** With a codec the pixels under the boxes are first taken out as cut-outs. */
  lerret?: Bildekodek;
  /** Only the pages that paint a picture (the rest have no pixels their text layer lacks), and those in `ogsåSider`. */
  bareMedBilder?: boolean;
  ogsåSider?: Set<number>;
  /** Told after each page, so a caller's time limit can count from the last page done. */
  sideFerdig?: () => void;
  /** These pages' pixels as drawn, before any box, given as `pdfSidepiksler` would draw them at that size. */
  somKilde?: { sider: ReadonlySet<number>; gi(side: number, piksler: Rgba): void };
}

async function harBilde(side: PdfSide): Promise<boolean> {
  const liste = await side.getOperatorList({ annotationMode: AnnotationMode.ENABLE });
  const bilde = [OPS.paintImageXObject, OPS.paintInlineImageXObject, OPS.paintImageXObjectRepeat, OPS.paintInlineImageXObjectGroup];
  return liste.fnArray.some((op) => bilde.includes(op));
}

export const BOKSFARGE = "#212b30";
const PIKSELBUDSJETT = 30_000_000;

/** 300 dpi for a page with small print, else 200; with a layout, capped by the pixel budget. */
export function pdfDpi(side?: Sideoppsett): number {
  if (!side) return 200;
  let små = 0;
  for (const e of side.items) if (e.size >= 2 && e.size < 8) små += e.str.replace(/\s/g, "").length;
  const ønsket = små >= 20 ? 300 : 200;
  const tak = Math.floor(Math.sqrt(PIKSELBUDSJETT / Math.max(1, side.width * side.height)) * 72);
  return Math.max(72, Math.min(ønsket, tak));
}

/** A box in points as pixels of an image at this scale, with a point of margin above and below. */
export function boksIPiksler(b: Pick<Feltboks, "x" | "y" | "w" | "h">, sidehøyde: number, skala: number) {
  return {
    x: Math.floor(b.x * skala),
    y: Math.floor((sidehøyde - b.y - b.h - 1) * skala),
    bredde: Math.ceil(b.w * skala) + 1,
    hoyde: Math.ceil((b.h + 2) * skala) + 1,
  };
}

function tegnMerke(ctx: CanvasRenderingContext2D, tekst: string, p: { x: number; y: number; bredde: number; hoyde: number }): void {
  const størrelse = Math.min(0.5 * p.hoyde, (p.bredde - 4) / (0.62 * tekst.length));
  if (størrelse < 6) return;
  ctx.font = `600 ${størrelse}px ui-monospace, Menlo, Consolas, monospace`;
  if (ctx.measureText(tekst).width > p.bredde - 2) return;
  ctx.fillStyle = "#ffffff";
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.fillText(tekst, p.x + p.bredde / 2, p.y + p.hoyde / 2);
}

/** A page drawn onto white at this scale, as the page images and the PDF view draw it. */
export async function tegnetSide(side: PdfSide, skala: number, utenMerknader: boolean): Promise<Flate> {
  const visning = side.getViewport({ scale: skala });
  const flate = lagFlate(Math.ceil(visning.width), Math.ceil(visning.height));
  if (!flate) throw new Error("Fant ingen 2d-flate å tegne siden på.");
  flate.ctx.fillStyle = "#ffffff";
  flate.ctx.fillRect(0, 0, flate.bredde, flate.høyde);
  await side.render({
    canvas: null,
    canvasContext: flate.ctx,
    viewport: visning,
    annotationMode: utenMerknader ? AnnotationMode.DISABLE : AnnotationMode.ENABLE,
  }).promise;
  side.cleanup();
  return flate;
}

async function tegnSide(dok: PdfDokument, i: number, dpi: number, utenMerknader: boolean) {
  const side = await dok.getPage(i + 1);
  const skala = dpi / 72;
  const flate = await tegnetSide(side, skala, utenMerknader);
  const { width, height } = side.getViewport({ scale: 1 });
  return { flate, bredde: flate.bredde, høyde: flate.høyde, sidebredde: width, sidehøyde: height, skala };
}

/** Every page as a JPEG at its resolution, with the boxes burnt in. */
export async function pdfSidebilder(bytes: Uint8Array, valg: Sidebildevalg = {}): Promise<Sidebilde[]> {
  const åpnet = await åpnePdf(bytes);
  const dok = await åpnePdfjs(åpnet.bytes);
  try {
    const ut: Sidebilde[] = [];
    for (let i = 0; i < dok.numPages; i++) {
      if (valg.bareMedBilder && !valg.ogsåSider?.has(i) && !(await harBilde(await dok.getPage(i + 1)))) {
        valg.sideFerdig?.();
        continue;
      }
      const dpi = typeof valg.dpi === "function" ? valg.dpi(i) : (valg.dpi ?? 150);
      const { flate, bredde, høyde, sidebredde, sidehøyde, skala } = await tegnSide(dok, i, dpi, åpnet.utenMerknader);
      const { ctx } = flate;
      // Only where `pdfSidepiksler` would draw this very page at this size: the resolution it takes from the width.
      if (valg.somKilde?.sider.has(i) && Math.round((bredde * 72) / sidebredde) === dpi) valg.somKilde.gi(i, piksler(flate, bredde, høyde));
      const felt = (valg.felt?.[i] ?? []).map((boks) => ({ boks, p: boksIPiksler(boks, sidehøyde, skala) }));
      const utsnitt: Utsnittlag[] = [];
      if (valg.lerret && felt.length) {
        utsnitt.push(await lagUtsnitt(fraFlate(ctx), felt.map((f) => vokseUtsnitt(f.p, bredde, høyde)), valg.lerret, "image/jpeg"));
      }
      for (const { boks, p } of felt) {
        ctx.fillStyle = BOKSFARGE;
        ctx.fillRect(p.x, p.y, p.bredde, p.hoyde);
        const merke = boks.token !== undefined ? valg.merke?.(boks.token) : undefined;
        if (merke) tegnMerke(ctx, merke, p);
      }
      let bilde: Uint8Array;
      try {
        bilde = await flate.kod("image/jpeg", 0.82);
      } catch {
        throw new Error("Klarte ikke å lage bilde av siden.");
      } finally {
        flate.slipp?.();
      }
      ut.push({ bilde, bredde, høyde, utsnitt, side: i });
      valg.sideFerdig?.();
    }
    return ut;
  } finally {
    await dok.destroy();
  }
}

/**
 * A page's text layer as lines with boxes as fractions of the page (y from the
 * bottom), as an image reading gives them; undefined when it has turned text.
 */
export function tekstlinjer(o: Sideoppsett): { tekst: string; boks: { x: number; y: number; bredde: number; hoyde: number } }[] | undefined {
  if (o.items.some((e) => e.rot)) return undefined;
  const ut = [];
  let start = 0;
  for (const linje of o.text.split("\n")) {
    const slutt = start + linje.length;
    const deler = o.items.filter((e) => e.start >= start && e.start < Math.max(slutt, start + 1) && e.str.trim());
    start = slutt + 1;
    if (!deler.length || !linje.trim()) continue;
    const x0 = Math.min(...deler.map((e) => e.x)), x1 = Math.max(...deler.map((e) => e.x + e.w));
    const y0 = Math.min(...deler.map((e) => e.y - 0.25 * e.size)), y1 = Math.max(...deler.map((e) => e.y + 0.95 * e.size));
    ut.push({ tekst: linje, boks: { x: x0 / o.width, y: y0 / o.height, bredde: (x1 - x0) / o.width, hoyde: (y1 - y0) / o.height } });
  }
  return ut;
}

/**
 * One page's pixels drawn as the page images draw it, without boxes, at the
 * resolution that gives this size (the page images' are whole dpi); undefined
 * when no such page or resolution.
 */
export async function pdfSidepiksler(bytes: Uint8Array, side: number, bredde: number, høyde: number, bareTekst = false): Promise<Rgba | undefined> {
  const åpnet = await åpnePdf(bytes);
  const dok = await åpnePdfjs(åpnet.bytes);
  try {
    if (side < 0 || side >= dok.numPages) return undefined;
    const s = await dok.getPage(side + 1);
    // With `bareTekst` only a page its text layer accounts for: no picture, no annotation drawn over it.
    if (bareTekst && ((await harBilde(s)) || (await s.getAnnotations()).length > 0)) return undefined;
    const punkter = s.getViewport({ scale: 1 }).width;
    const dpi = Math.round((bredde * 72) / punkter);
    if (!(dpi > 0)) return undefined;
    const tegnet = await tegnSide(dok, side, dpi, åpnet.utenMerknader);
    try {
      if (tegnet.bredde !== bredde || tegnet.høyde !== høyde) return undefined;
      return piksler(tegnet.flate, bredde, høyde);
    } finally {
      tegnet.flate.slipp?.();
    }
  } finally {
    await dok.destroy();
  }
}

function piksler(flate: Flate, bredde: number, høyde: number): Rgba {
  const data = flate.ctx.getImageData(0, 0, bredde, høyde).data;
  return { bredde, høyde, data: new Uint8Array(data.buffer, data.byteOffset, data.byteLength) };
}

/** Page images for reading (150 dpi unless told), without the other facts. */
export async function pdfSider(bytes: Uint8Array, dpi = 150, felt?: Feltboks[][]): Promise<Uint8Array[]> {
  return (await pdfSidebilder(bytes, { dpi, felt })).map((s) => s.bilde);
}
