// The extraction record of a PDF from its joined page text, and whether its
// text layer was itself made by OCR: every page covered by one large image, or
// text drawn invisibly over it. A PDF that cannot be examined counts as
// machine-read, the cautious answer.
import {
  decodePDFRawStream,
  PDFArray,
  PDFDict,
  PDFDocument,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  PDFStream,
  type PDFObject,
} from "pdf-lib";
import type { Tabellrad, Tekstblokk, Tekstuttrekk } from "./tekstuttrekk";

/** The pages' text joined into one, one block per line, rows of lines on one baseline. */
export interface Sidetekst {
  text: string;
  blocks: Tekstblokk[];
  rader?: Tabellrad[];
}

/**
 * The record of a PDF: with under 20 characters of text the file counts as
 * scanned (its pages go to the image reader); otherwise the text, marked as
 * machine-read when the text layer is OCR.
 */
export async function pdfUttrekk(sider: Sidetekst, bytes: Uint8Array): Promise<Tekstuttrekk> {
  if (sider.text.trim().length < 20)
    return {
      text: sider.text === "" ? "[Skannet PDF uten tekstlag]" : sider.text,
      blocks: sider.blocks,
      warning: "Lite eller ingen tekst i PDF-en. Skannede sider krever OCR i en senere versjon.",
    };
  const ut: Tekstuttrekk = { text: sider.text, blocks: sider.blocks };
  if (sider.rader && sider.rader.length > 0) ut.rader = sider.rader;
  if (await erMaskinlestPdf(bytes)) ut.maskinlestFra = 0;
  return ut;
}

const MAKS_STRØMMER = 2000;
const MAKS_DYBDE = 3;

type Post = { strømmer: PDFStream[]; ressurser: PDFDict | undefined; dybde: number; skala: number };

const TOKEN =
  /\/[^\s/[\]()<>{}%]*|[-+]?(?:\d+\.?\d*|\.\d+)|\((?:\\[\s\S]|[^\\)])*\)|<<|>>|<[^<>]*>|[[\]{}]|%[^\r\n]*|[^\s/[\]()<>{}%]+/g;

function tall(t: string | undefined): number | null {
  return t !== undefined && /^[-+]?(?:\d+\.?\d*|\.\d+)$/.test(t) ? Number(t) : null;
}

function matriseDet(verdier: (number | null)[]): number | null {
  if (verdier.length !== 6 || verdier.some((v) => v === null)) return null;
  const [a, b, c, d] = verdier as number[];
  return Math.abs(a * d - b * c);
}

/** True when the text layer was made by OCR (or the PDF cannot be examined). */
// The OCR-layer check and the font check read the same file one after the other: it is parsed
// once. Only the last file is kept, so a folder's PDFs are not held in memory.
let sistLastet: { bytes: Uint8Array; doc: Promise<PDFDocument> } | undefined;
function lastForLesing(bytes: Uint8Array): Promise<PDFDocument> {
  if (sistLastet?.bytes !== bytes) {
    sistLastet = { bytes, doc: PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false, throwOnInvalidObject: false }) };
  }
  return sistLastet.doc;
}

export async function erMaskinlestPdf(bytes: Uint8Array): Promise<boolean> {
  let doc: PDFDocument;
  try {
    doc = await lastForLesing(bytes);
  } catch {
    // a PDF that does not load is treated as scanned: its pages are read as pictures
    return true;
  }
  if (doc.isEncrypted) return true;
  const sider = doc.getPages();
  if (sider.length === 0) return false;
  const slå = (o: PDFObject | undefined) => (o instanceof PDFRef ? doc.context.lookup(o) : o);
  const strømmerAv = (o: PDFObject | undefined): PDFStream[] => {
    const v = slå(o);
    if (v instanceof PDFStream) return [v];
    if (v instanceof PDFArray) return v.asArray().flatMap((x) => strømmerAv(x));
    return [];
  };
  let antall = 0;
  let alleDekket = true;

  for (const side of sider) {
    const { width, height } = side.getSize();
    const terskel = 0.8 * width * height;
    const kø: Post[] = [{ strømmer: strømmerAv(side.node.get(PDFName.of("Contents"))), ressurser: side.node.Resources(), dybde: 0, skala: 1 }];
    const satt = new Map<PDFStream, number>();
    let dekket = false;
    while (kø.length > 0) {
      const post = kø.shift()!;
      antall += post.strømmer.length;
      if (antall > MAKS_STRØMMER) return true;
      let innhold: string;
      try {
        innhold = post.strømmer
          .map((s) => {
            const rå = s instanceof PDFRawStream ? decodePDFRawStream(s).decode() : s.getContents();
            return new TextDecoder("latin1").decode(rå);
          })
          .join("\n");
      } catch {
        // a page that does not decode is treated as scanned
        return true;
      }
      // Invisible text (render mode 3 or 7) over the page: an OCR layer.
      if (/(?:^|[\s\]])[37]\s+Tr(?![^\s/[\]()<>{}%])/.test(innhold) && /(?:^|\s)BT(?![^\s/[\]()<>{}%])/.test(innhold))
        return true;
      const xobjekter = slå(post.ressurser?.get(PDFName.of("XObject")));
      const stabel: number[] = [];
      let skala = post.skala;
      const siste: string[] = [];
      TOKEN.lastIndex = 0;
      for (let m = TOKEN.exec(innhold); m; m = TOKEN.exec(innhold)) {
        const t = m[0];
        if (t.startsWith("%")) continue;
        if (t === "ID") {
          // Inline image data up to "EI" is not content to tokenise.
          const slutt = innhold.slice(TOKEN.lastIndex).search(/\sEI(?![^\s/[\]()<>{}%])/);
          if (slutt < 0) break;
          TOKEN.lastIndex += slutt + 3;
          siste.length = 0;
          continue;
        }
        if (t === "q") stabel.push(skala);
        else if (t === "Q") skala = stabel.length > 0 ? stabel.pop()! : post.skala;
        else if (t === "cm") {
          const det = matriseDet(siste.slice(-6).map(tall));
          if (det !== null) skala *= det;
        } else if (t === "Do" && siste.length > 0 && siste[siste.length - 1].startsWith("/")) {
          const navn = siste[siste.length - 1].slice(1);
          const x = xobjekter instanceof PDFDict ? slå(xobjekter.get(PDFName.of(navn))) : undefined;
          if (x instanceof PDFStream) {
            const type = x.dict.get(PDFName.of("Subtype"));
            if (type === PDFName.of("Image") && skala >= terskel) dekket = true;
            else if (type === PDFName.of("Form") && post.dybde < MAKS_DYBDE) {
              const m6 = slå(x.dict.get(PDFName.of("Matrix")));
              const det =
                m6 instanceof PDFArray
                  ? matriseDet(m6.asArray().map((v) => { const n = slå(v); return n instanceof PDFNumber ? n.asNumber() : null; }))
                  : null;
              const ny = skala * (det ?? 1);
              const før = satt.get(x);
              if (før === undefined || før < ny) {
                satt.set(x, ny);
                const egne = slå(x.dict.get(PDFName.of("Resources")));
                kø.push({ strømmer: [x], ressurser: egne instanceof PDFDict ? egne : post.ressurser, dybde: post.dybde + 1, skala: ny });
              }
            }
          }
        }
        siste.push(t);
        if (siste.length > 6) siste.shift();
      }
    }
    if (!dekket) alleDekket = false;
  }
  return alleDekket;
}

/**
 * The pages (by index) that draw with a two-byte font in identity order that has no
 * ToUnicode map: its codes are glyph numbers, so the text layer may say nothing
 * of what the page shows, and only the page's picture can be read.
 */
export async function siderUtenTegnkart(bytes: Uint8Array): Promise<Set<number>> {
  const ut = new Set<number>();
  let doc: PDFDocument;
  try {
    doc = await lastForLesing(bytes);
  } catch {
    // no document: nothing found
    return ut;
  }
  const slå = (o: PDFObject | undefined) => (o instanceof PDFRef ? doc.context.lookup(o) : o);
  const utenKart = (f: PDFObject | undefined) => {
    const d = slå(f);
    if (!(d instanceof PDFDict) || d.get(PDFName.of("Subtype")) !== PDFName.of("Type0") || d.has(PDFName.of("ToUnicode"))) return false;
    const koding = slå(d.get(PDFName.of("Encoding")));
    return koding instanceof PDFName && koding.asString().startsWith("/Identity");
  };
  doc.getPages().forEach((side, i) => {
    const kø: (PDFDict | undefined)[] = [side.node.Resources()];
    const sett = new Set<PDFDict>();
    while (kø.length > 0) {
      const r = kø.pop();
      if (!r || sett.has(r) || sett.size > MAKS_STRØMMER) continue;
      sett.add(r);
      const fonter = slå(r.get(PDFName.of("Font")));
      if (fonter instanceof PDFDict && fonter.values().some(utenKart)) {
        ut.add(i);
        return;
      }
      const x = slå(r.get(PDFName.of("XObject")));
      if (!(x instanceof PDFDict)) continue;
      for (const v of x.values()) {
        const s = slå(v);
        if (s instanceof PDFStream && s.dict.get(PDFName.of("Subtype")) === PDFName.of("Form")) {
          const egne = slå(s.dict.get(PDFName.of("Resources")));
          if (egne instanceof PDFDict) kø.push(egne);
        }
      }
    }
  });
  return ut;
}
