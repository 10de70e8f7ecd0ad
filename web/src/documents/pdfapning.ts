// Opening a PDF for reading and rendering. Filled form fields hold values that
// the page content does not: their appearances are drawn into the page inside
// marked content "VuzuvFelt", so that the text reader sees them where they
// stand and the page image shows them. The result is kept per byte array, so
// text, warnings and page images of one file flatten once.
import {
  concatTransformationMatrix,
  beginMarkedContent,
  drawObject,
  endMarkedContent,
  popGraphicsState,
  pushGraphicsState,
  PDFArray,
  PDFBool,
  PDFDict,
  PDFDocument,
  PDFDropdown,
  PDFHexString,
  PDFName,
  PDFNumber,
  PDFOptionList,
  PDFRef,
  PDFStream,
  PDFString,
  PDFTextField,
  StandardFonts,
  type PDFObject,
  type PDFPage,
} from "pdf-lib";
import { åpnePdfjs } from "./pdfjs";
import { forMangeSider, SIDEGRENSE, sjekkPdfGrenser } from "./pdfgrenser";

export interface ÅpnetPdf {
  /** The flattened document, or the original. */
  bytes: Uint8Array;
  /** Filled fields whose values could not be drawn into the page. */
  tapt: number;
  /** Pages are to be rendered without annotations (the flattening failed). */
  utenMerknader: boolean;
  /** The bytes are our flattened version, with fields in marked content. */
  flatet: boolean;
  /** The document has form fields. */
  harFelt: boolean;
  /** The document has fields, but flattening them failed. */
  flatingFeilet: boolean;
}

export const FELTMERKE = "VuzuvFelt";

const husk = new WeakMap<Uint8Array, Promise<ÅpnetPdf>>();

/** The document to read and render for these bytes (flattened when it has form fields). */
export function åpnePdf(bytes: Uint8Array): Promise<ÅpnetPdf> {
  let p = husk.get(bytes);
  if (!p) {
    p = åpne(bytes);
    husk.set(bytes, p);
    p.catch(() => husk.delete(bytes)); // a failed opening is not kept; the caller gets its error
  }
  return p;
}

interface Feltobjekt {
  type?: string;
  value?: unknown;
  hidden?: boolean;
}

function utfylt(f: Feltobjekt): boolean {
  const v = f.value;
  if (f.type === "checkbox" || f.type === "radiobutton") return typeof v === "string" && v !== "" && v !== "Off";
  if (Array.isArray(v)) return v.length > 0;
  return typeof v === "string" && v.trim() !== "" && !(f.type === "button" && v === "Off");
}

async function åpne(bytes: Uint8Array): Promise<ÅpnetPdf> {
  await sjekkPdfGrenser(bytes);
  const dok = await åpnePdfjs(bytes);
  if (dok.numPages > SIDEGRENSE) {
    await dok.destroy();
    throw forMangeSider();
  }
  let felt: Record<string, Feltobjekt[]> | null;
  try {
    felt = (await dok.getFieldObjects()) as Record<string, Feltobjekt[]> | null;
  } finally {
    await dok.destroy();
  }
  const navn = felt ? Object.keys(felt) : [];
  const original = { bytes, tapt: 0, utenMerknader: false, flatet: false, harFelt: false, flatingFeilet: false };
  if (navn.length === 0) return original;
  const fylte = navn.filter((n) => felt![n].some((w) => !w.hidden && utfylt(w))).length;
  try {
    const { bytes: flatet, tapt } = await flatUt(bytes);
    return { bytes: flatet, tapt, utenMerknader: false, flatet: true, harFelt: true, flatingFeilet: false };
  } catch {
    // flattening failed: the answer says so and the form is dropped
    return { ...original, tapt: fylte, utenMerknader: true, harFelt: true, flatingFeilet: true };
  }
}

const SKJULT = 2;
const IKKE_VIS = 32;

function tallrekke(o: PDFObject | undefined, lengde: number): number[] | undefined {
  if (!(o instanceof PDFArray) || o.size() !== lengde) return undefined;
  const t = o.asArray().map((x) => (x instanceof PDFNumber ? x.asNumber() : NaN));
  return t.every(Number.isFinite) ? t : undefined;
}

function tekstverdi(o: PDFObject | undefined): string | undefined {
  return o instanceof PDFString || o instanceof PDFHexString ? o.decodeText() : undefined;
}

/** Whether the field of this widget holds a value, looked up the parent chain. */
function harVerdi(widget: PDFDict, slå: (o: PDFObject | undefined) => PDFObject | undefined): boolean {
  let type: PDFObject | undefined;
  let verdi: PDFObject | undefined;
  let node: PDFDict | undefined = widget;
  for (let nivå = 0; node && nivå < 32 && (!type || !verdi); nivå++) {
    type ??= slå(node.get(PDFName.of("FT")));
    verdi ??= slå(node.get(PDFName.of("V")));
    const forelder = slå(node.get(PDFName.of("Parent")));
    node = forelder instanceof PDFDict ? forelder : undefined;
  }
  if (!verdi) return false;
  const ft = type instanceof PDFName ? type.decodeText() : "";
  if (ft === "Sig") return true;
  if (verdi instanceof PDFName) return verdi.decodeText() !== "Off";
  if (verdi instanceof PDFArray) return verdi.size() > 0;
  const tekst = tekstverdi(verdi);
  return tekst !== undefined && tekst.trim() !== "";
}

function omslutt(b: number[], m: number[] | undefined): number[] {
  const [a, bb, c, d, e, f] = m ?? [1, 0, 0, 1, 0, 0];
  const hjørner = [
    [b[0], b[1]],
    [b[2], b[1]],
    [b[0], b[3]],
    [b[2], b[3]],
  ].map(([x, y]) => [a * x + c * y + e, bb * x + d * y + f]);
  const xs = hjørner.map((p) => p[0]);
  const ys = hjørner.map((p) => p[1]);
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}

async function flatUt(bytes: Uint8Array): Promise<{ bytes: Uint8Array; tapt: number }> {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false, throwOnInvalidObject: false });
  if (doc.isEncrypted) throw new Error("kryptert PDF kan ikke flates ut");
  const ctx = doc.context;
  const slå = (o: PDFObject | undefined) => (o instanceof PDFRef ? ctx.lookup(o) : o);
  const acro = slå(doc.catalog.get(PDFName.of("AcroForm")));
  if (acro instanceof PDFDict && !acro.has(PDFName.of("XFA"))) {
    try {
      const skjema = doc.getForm();
      const helvetica = await doc.embedFont(StandardFonts.Helvetica);
      const tegnPåNytt = slå(acro.get(PDFName.of("NeedAppearances"))) === PDFBool.True;
      for (const felt of skjema.getFields()) {
        try {
          if (tegnPåNytt && (felt instanceof PDFTextField || felt instanceof PDFDropdown || felt instanceof PDFOptionList))
            skjema.markFieldAsDirty(felt.ref);
          if (felt.needsAppearancesUpdate()) (felt as PDFTextField).defaultUpdateAppearances(helvetica);
        } catch {
          // A field whose appearance cannot be made is counted below when it has a value.
        }
      }
    } catch {
      // The form's structure is unusual; the widgets are still handled one by one.
    }
  }
  const tapte = new Set<PDFDict>();
  for (const side of doc.getPages()) flatUtSide(doc, side, slå, tapte);
  doc.catalog.delete(PDFName.of("AcroForm"));
  return { bytes: await doc.save({ useObjectStreams: false, updateFieldAppearances: false }), tapt: tapte.size };
}

function flatUtSide(doc: PDFDocument, side: PDFPage, slå: (o: PDFObject | undefined) => PDFObject | undefined, tapte: Set<PDFDict>): void {
  const annots = slå(side.node.get(PDFName.of("Annots")));
  if (!(annots instanceof PDFArray)) return;
  const beholdes: PDFObject[] = [];
  const tegning: Array<{ ref: PDFRef; m: number[] }> = [];
  for (const oppføring of annots.asArray()) {
    const a = slå(oppføring);
    if (!(a instanceof PDFDict) || slå(a.get(PDFName.of("Subtype"))) !== PDFName.of("Widget")) {
      beholdes.push(oppføring);
      continue;
    }
    const flagg = slå(a.get(PDFName.of("F")));
    const f = flagg instanceof PDFNumber ? flagg.asNumber() : 0;
    if (f & (SKJULT | IKKE_VIS)) continue;
    const r = tallrekke(slå(a.get(PDFName.of("Rect"))), 4);
    if (!r) continue;
    const rekt = [Math.min(r[0], r[2]), Math.min(r[1], r[3]), Math.max(r[0], r[2]), Math.max(r[1], r[3])];
    if (!(rekt[2] > rekt[0] && rekt[3] > rekt[1])) continue;
    const utseende = slå(a.get(PDFName.of("AP")));
    let normal = utseende instanceof PDFDict ? a.context.lookup(utseende.get(PDFName.of("N"))) : undefined;
    let normalRef = utseende instanceof PDFDict ? utseende.get(PDFName.of("N")) : undefined;
    if (normal instanceof PDFDict && !(normal instanceof PDFStream)) {
      const tilstand = slå(a.get(PDFName.of("AS")));
      normalRef = tilstand instanceof PDFName ? normal.get(tilstand) : undefined;
      normal = slå(normalRef);
    }
    const bboks = normal instanceof PDFStream ? tallrekke(slå(normal.dict.get(PDFName.of("BBox"))), 4) : undefined;
    if (normal instanceof PDFStream && bboks) {
      const matrise = tallrekke(slå(normal.dict.get(PDFName.of("Matrix"))), 6);
      const [bx0, by0, bx1, by1] = omslutt(bboks, matrise);
      if (bx1 > bx0 && by1 > by0) {
        normal.dict.set(PDFName.of("Type"), PDFName.of("XObject"));
        normal.dict.set(PDFName.of("Subtype"), PDFName.of("Form"));
        const ref = normalRef instanceof PDFRef ? normalRef : doc.context.register(normal);
        const sx = (rekt[2] - rekt[0]) / (bx1 - bx0);
        const sy = (rekt[3] - rekt[1]) / (by1 - by0);
        tegning.push({ ref, m: [sx, 0, 0, sy, rekt[0] - bx0 * sx, rekt[1] - by0 * sy] });
        continue;
      }
    }
    if (harVerdi(a, slå)) {
      const forelder = slå(a.get(PDFName.of("Parent")));
      tapte.add(!a.has(PDFName.of("T")) && forelder instanceof PDFDict ? forelder : a);
    }
  }
  if (beholdes.length > 0) side.node.set(PDFName.of("Annots"), doc.context.obj(beholdes));
  else side.node.delete(PDFName.of("Annots"));
  if (tegning.length === 0) return;
  // The page's own content keeps its graphics state to itself.
  side.node.normalize();
  const start = doc.context.register(doc.context.contentStream([pushGraphicsState()]));
  const slutt = doc.context.register(doc.context.contentStream([popGraphicsState()]));
  side.node.wrapContentStreams(start, slutt);
  for (const { ref, m } of tegning) {
    const navn = side.node.newXObject("VuzuvFelt", ref);
    side.pushOperators(
      beginMarkedContent(FELTMERKE),
      pushGraphicsState(),
      concatTransformationMatrix(m[0], m[1], m[2], m[3], m[4], m[5]),
      drawObject(navn),
      popGraphicsState(),
      endMarkedContent(),
    );
  }
}
