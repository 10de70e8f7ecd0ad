// What a PDF holds beyond its pages (attached files, XFA, scripts, form values
// that cannot be drawn), its document information and our key id. Every
// reader here swallows structural errors: fewer warnings, no metadata.
import { PDFArray, PDFDict, PDFDocument, PDFHexString, PDFName, PDFRef, PDFString, type PDFObject } from "pdf-lib";
import { åpnePdf } from "./pdfapning";
import { NØKKELID, NØKKELNAVN } from "./pdfskriver";

async function last(bytes: Uint8Array): Promise<PDFDocument> {
  return PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false, throwOnInvalidObject: false });
}

function navnITre(node: PDFObject | undefined, slå: (o: PDFObject | undefined) => PDFObject | undefined, dybde = 0): number {
  const n = slå(node);
  if (!(n instanceof PDFDict) || dybde > 32) return 0;
  let antall = 0;
  const navn = slå(n.get(PDFName.of("Names")));
  if (navn instanceof PDFArray) antall += Math.floor(navn.size() / 2);
  const barn = slå(n.get(PDFName.of("Kids")));
  if (barn instanceof PDFArray) for (const b of barn.asArray()) antall += navnITre(b, slå, dybde + 1);
  return antall;
}

function feltord(n: number): string {
  return n === 1 ? "1 utfylt skjemafelt" : `${n} utfylte skjemafelt`;
}

/** Warnings about what the copy cannot carry, in a fixed order. */
export async function pdfAdvarsler(bytes: Uint8Array): Promise<string[]> {
  const ut: string[] = [];
  let xfa = false;
  try {
    const doc = await last(bytes);
    const slå = (o: PDFObject | undefined) => (o instanceof PDFRef ? doc.context.lookup(o) : o);
    const katalog = doc.catalog;
    const navn = slå(katalog.get(PDFName.of("Names")));
    let filer = navn instanceof PDFDict ? navnITre(navn.get(PDFName.of("EmbeddedFiles")), slå) : 0;
    for (const side of doc.getPages()) {
      const annots = slå(side.node.get(PDFName.of("Annots")));
      if (!(annots instanceof PDFArray)) continue;
      for (const a of annots.asArray()) {
        const d = slå(a);
        if (d instanceof PDFDict && slå(d.get(PDFName.of("Subtype"))) === PDFName.of("FileAttachment")) filer++;
      }
    }
    if (katalog.has(PDFName.of("Collection")))
      ut.push(
        `PDF-en er en portefølje (en samling filer${filer > 0 ? `, ${filer} stk.` : ""}): bare forsiden er med i kopien, og filene inni er ikke renset — rens dem som egne filer`,
      );
    else if (filer > 0)
      ut.push(`${filer} vedlegg inne i PDF-en er ikke med i kopien og er ikke renset — rens ${filer === 1 ? "det" : "dem"} som egne filer`);
    const acro = slå(katalog.get(PDFName.of("AcroForm")));
    xfa = acro instanceof PDFDict && acro.has(PDFName.of("XFA"));
    if (xfa)
      ut.push(
        "PDF-en er et XFA-skjema: feltverdiene ligger som XML, ikke på siden, og kan mangle i kopien — kontroller sidene, eller skriv skjemaet ut til en vanlig PDF først",
      );
    const åpning = slå(katalog.get(PDFName.of("OpenAction")));
    const js =
      (navn instanceof PDFDict && navnITre(navn.get(PDFName.of("JavaScript")), slå) > 0) ||
      (åpning instanceof PDFDict && slå(åpning.get(PDFName.of("S"))) === PDFName.of("JavaScript"));
    if (js) ut.push("PDF-en inneholder JavaScript; det er ikke med i kopien");
  } catch {
    // The structure could not be read; the checks end here.
  }
  try {
    const åpnet = await åpnePdf(bytes);
    if (åpnet.harFelt && !xfa && åpnet.tapt > 0) {
      if (åpnet.flatingFeilet)
        ut.push(
          `PDF-en har ${feltord(åpnet.tapt)} som ikke lot seg lese (kryptert eller skadet fil); verdiene er ikke med i kopien, og heller ikke kommentarer og stempler på sidene`,
        );
      else ut.push(`PDF-en har ${feltord(åpnet.tapt)} uten et utseende som kan tegnes; ${åpnet.tapt === 1 ? "verdien" : "verdiene"} er ikke med i kopien`);
    }
  } catch {
    // A PDF that does not open has no form to report on.
  }
  return ut;
}

export interface Pdfmetadata {
  Title?: string;
  Author?: string;
  Subject?: string;
  Keywords?: string;
  Creator?: string;
  Producer?: string;
  CreationDate?: string;
  ModDate?: string;
}

/** The document information entries that are present; nothing when the file does not load. */
export async function pdfMetadata(bytes: Uint8Array): Promise<Pdfmetadata> {
  const ut: Pdfmetadata = {};
  try {
    const doc = await last(bytes);
    const tekster: Array<[keyof Pdfmetadata, () => string | undefined]> = [
      ["Title", () => doc.getTitle()],
      ["Author", () => doc.getAuthor()],
      ["Subject", () => doc.getSubject()],
      ["Keywords", () => doc.getKeywords()],
      ["Creator", () => doc.getCreator()],
      ["Producer", () => doc.getProducer()],
      ["CreationDate", () => doc.getCreationDate()?.toISOString()],
      ["ModDate", () => doc.getModificationDate()?.toISOString()],
    ];
    for (const [nøkkel, hent] of tekster) {
      try {
        const v = hent();
        if (v !== undefined) ut[nøkkel] = v;
      } catch {
        // An entry that cannot be read is left out.
      }
    }
  } catch {
    // unreadable properties: none
    return {};
  }
  return ut;
}

/** The key id a pseudonymised copy was made with, or nothing. */
export async function pdfNokkelId(bytes: Uint8Array): Promise<string | undefined> {
  try {
    const doc = await last(bytes);
    const v = doc.context.lookup(doc.catalog.get(PDFName.of(NØKKELNAVN)));
    const tekst = v instanceof PDFString || v instanceof PDFHexString ? v.decodeText() : undefined;
    return tekst && NØKKELID.test(tekst) ? tekst : undefined;
  } catch {
    // no readable key id
    return undefined;
  }
}
