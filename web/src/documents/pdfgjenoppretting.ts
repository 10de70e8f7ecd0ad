// Restoring a pseudonymised PDF copy: the sealed cut-outs it carries are
// opened with the key, drawn back into each page image, and a new PDF is made
// of those pages under the source's own text layer and properties. The cover
// page, the code-list pages and the attached text are not carried over.
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFNumber, PDFRawStream, PDFRef, StandardFonts } from "pdf-lib";
import type { Bildekodek } from "./bildeleser";
import { KODELISTESIDER, tegnUsynligTekst, UTSNITTNAVN } from "./pdfskriver";
import type { Sideoppsett } from "./pdftekst";
import { apneUtsnitt, tegnUtsnittTilbake, type Utsnittsnokkel } from "./utsnitt";

function rå(doc: PDFDocument, verdi: unknown): PDFRawStream | undefined {
  const obj = verdi instanceof PDFRef ? doc.context.lookup(verdi) : verdi;
  return obj instanceof PDFRawStream ? obj : undefined;
}

/** The first JPEG image among the page's image objects. */
function sidebilde(doc: PDFDocument, indeks: number): Uint8Array | undefined {
  const ressurser = doc.getPage(indeks).node.Resources();
  const objekter = ressurser?.lookupMaybe(PDFName.of("XObject"), PDFDict);
  for (const [, ref] of objekter?.entries() ?? []) {
    const strøm = rå(doc, ref);
    if (!strøm || strøm.dict.get(PDFName.of("Subtype")) !== PDFName.of("Image")) continue;
    const filter = strøm.dict.get(PDFName.of("Filter"));
    const filtre = filter instanceof PDFArray ? filter.asArray() : [filter];
    if (filtre.length === 1 && filtre[0] === PDFName.of("DCTDecode")) return strøm.contents;
  }
  return undefined;
}

export async function gjenopprettPdf(
  bytes: Uint8Array,
  nokler: readonly Utsnittsnokkel[],
  kodek: Bildekodek,
): Promise<{ bytes: Uint8Array; områder: number } | null> {
  let doc: PDFDocument;
  let strøm: PDFRawStream | undefined;
  try {
    doc = await PDFDocument.load(bytes, { updateMetadata: false });
    strøm = rå(doc, doc.catalog.get(PDFName.of(UTSNITTNAVN)));
  } catch {
    // Vuzuv's copies are plain PDFs; what pdf-lib cannot open holds no cut-outs of ours.
    throw new Error("PDF-en lot seg ikke lese");
  }
  if (!strøm) return null;
  const innhold = await apneUtsnitt(nokler, strøm.contents);
  if (!innhold) throw new Error("utsnittene i PDF-en er laget med en nøkkel Vuzuv ikke har, eller endret");
  if (innhold.art !== "pdf" || !Array.isArray(innhold.tekstlag)) throw new Error("utsnittene i PDF-en er skadet");
  const tekstlag = innhold.tekstlag as Sideoppsett[];
  const forside = innhold.forside ? 1 : 0;
  const listesider = doc.catalog.lookupMaybe(PDFName.of(KODELISTESIDER), PDFNumber)?.asNumber() ?? 0;
  const sider = doc.getPageCount() - forside - listesider;
  if (sider !== innhold.sider.length || sider !== tekstlag.length) throw new Error("PDF-en har ikke de samme sidene som da den ble laget");

  const ny = await PDFDocument.create({ updateMetadata: false });
  const helvetica = await ny.embedFont(StandardFonts.Helvetica);
  let områder = 0;
  for (let i = 0; i < sider; i++) {
    let jpeg = sidebilde(doc, forside + i);
    if (!jpeg) throw new Error(`side ${i + 1} har ikke sidebildet Vuzuv la inn`);
    const side = innhold.sider[i];
    const bilde = await kodek.dekod(jpeg);
    if (bilde.bredde !== side.bredde || bilde.høyde !== side.høyde) throw new Error(`side ${i + 1} har en annen størrelse enn da utsnittene ble tatt`);
    if (side.lag.some((l) => l.length > 0)) {
      områder += await tegnUtsnittTilbake(bilde, side.lag, kodek);
      jpeg = await kodek.kod(bilde, "image/jpeg", 0.92);
    }
    const oppsett = tekstlag[i];
    const nySide = ny.addPage([oppsett.width, oppsett.height]);
    nySide.drawImage(await ny.embedJpg(jpeg), { x: 0, y: 0, width: oppsett.width, height: oppsett.height });
    tegnUsynligTekst(nySide, helvetica, oppsett);
  }
  const e = innhold.egenskaper as Record<string, string | undefined>;
  const dato = (t: string | undefined) => (t && !Number.isNaN(Date.parse(t)) ? new Date(t) : undefined);
  if (e.Title !== undefined) ny.setTitle(e.Title);
  if (e.Author !== undefined) ny.setAuthor(e.Author);
  if (e.Subject !== undefined) ny.setSubject(e.Subject);
  if (e.Keywords !== undefined) ny.setKeywords([e.Keywords]);
  if (e.Creator !== undefined) ny.setCreator(e.Creator);
  if (e.Producer !== undefined) ny.setProducer(e.Producer);
  if (dato(e.CreationDate)) ny.setCreationDate(dato(e.CreationDate)!);
  if (dato(e.ModDate)) ny.setModificationDate(dato(e.ModDate)!);
  return { bytes: await ny.save(), områder };
}
