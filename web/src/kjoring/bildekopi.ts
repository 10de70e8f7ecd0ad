// Image copies: the values found in the image's reading are covered by label
// boxes burnt into the pixels, and the image is written again; with black
// redaction it becomes a PDF. An image without a reading is never written
// (the writer skips it before it gets here).
import { PDFDocument } from "pdf-lib";
import { lesetekst, sladdBilde, type Sladdeanalyse } from "../documents/bildesladd";
import { bildeAvtrykk, forseglUtsnitt, leggUtsnittIBilde } from "../documents/utsnitt";
import { kodelisteTekst } from "../koder/koder";
import { rensFilnavn } from "./kopinavn";
import { sladdemerker } from "./pdfkopi";
import type { Kopimaker, Skannefil } from "./kopiskriver";
import { lesFil } from "../revisjon/vert";

const A4_STÅENDE: [number, number] = [595, 842];

/** One PDF page per image, 0.75 point per pixel, scaled down (never up) to fit an A4 sheet. */
export async function bilderSomPdf(bilder: readonly Uint8Array[], tittel: string): Promise<Uint8Array> {
  const doc = await PDFDocument.create({ updateMetadata: false });
  for (const bytes of bilder) {
    const bilde = bytes[0] === 137 && bytes[1] === 80 ? await doc.embedPng(bytes) : await doc.embedJpg(bytes);
    const w = bilde.width * 0.75;
    const h = bilde.height * 0.75;
    const [aw, ah] = w > h ? [A4_STÅENDE[1], A4_STÅENDE[0]] : A4_STÅENDE;
    const skala = Math.min(1, aw / w, ah / h);
    const side = doc.addPage([w * skala, h * skala]);
    side.drawImage(bilde, { x: 0, y: 0, width: w * skala, height: h * skala });
  }
  doc.setTitle(tittel.replace(/\.[^.]*$/, ""));
  doc.setProducer("Vuzuv");
  doc.setCreator("Vuzuv");
  doc.setAuthor("");
  doc.setSubject("Renset kopi med svart sladd.");
  const nå = new Date();
  doc.setCreationDate(nå);
  doc.setModificationDate(nå);
  return doc.save();
}

/** The reading of an image file, when it has one the machine could make: the scan's own, else the run's. */
export function bildeanalyse(k: Parameters<Kopimaker>[0], fil: Skannefil): Sladdeanalyse | undefined {
  const a = (fil.bildesider?.[0]?.analyse ?? k.skanning.bildeanalyser?.[fil.path]) as (Sladdeanalyse & { stottet?: boolean }) | undefined;
  return a && a.stottet !== false && Array.isArray(a.tekst) ? a : undefined;
}


export const bildekopi: Kopimaker = async (k, fil) => {
  const lest = bildeanalyse(k, fil);
  if (!lest) throw new Error(fil.warning ?? "bildet kunne ikke leses");
  // Forced boxes stand for unread identity-number fields: they count only when such numbers are chosen.
  const typer = new Set(k.valg.typer ?? k.skanning.typer);
  const analyse = ["fnr", "dnr", "kontonr"].some((t) => typer.has(t)) ? lest : { ...lest, tvang: [] };
  const hoved = k.plan.navn.get(fil.id)!.hoved;
  const svart = k.valg.kodeform === "svart";
  const nokkel = svart ? undefined : k.motor.nokkel;
  const ext = fil.ext.toLowerCase();
  const { text } = lesetekst(analyse);
  const spans = k.motor.finner(fil.id)(text);
  const sladdet = await sladdBilde({
    bytes: await lesFil(fil.path),
    analyse,
    spans,
    format: ext === "jpg" || ext === "jpeg" ? "image/jpeg" : "image/png",
    ...sladdemerker(k),
    taVare: !!nokkel,
  });
  // With a pseudonym key the covered pixels travel sealed inside the image; the verifier knows those pieces.
  let bytes = sladdet.bytes;
  let kjente: Set<string> | undefined;
  if (nokkel) {
    const innhold = { art: "bilde" as const, bredde: sladdet.bredde, høyde: sladdet.høyde, lag: sladdet.utsnitt };
    const lagt = leggUtsnittIBilde(sladdet.bytes, await forseglUtsnitt(nokkel, innhold));
    bytes = lagt.bytes;
    kjente = new Set(lagt.deler.map(bildeAvtrykk));
  }
  // The black-redaction PDF holds only the redacted image, so verifying the PDF reads that image.
  await k.skrivEnKopi(fil, hoved, svart ? await bilderSomPdf([bytes], rensFilnavn(fil.name, k.motor.navn)) : bytes, undefined, kjente);
  // Short codes: the code list goes beside the image.
  const rader = await k.variantRader([spans.map((s) => s.token).join(" ")]);
  if (rader.length) {
    const liste = `${kodelisteTekst(rader, "tekst", ";", "\n", k.kodeliste(rader).innledning)}\n`;
    await k.skrivEnKopi({ ...fil, ext: "txt" }, `${hoved.replace(/\.[^./]*$/, "")}-kodeliste.txt`, new TextEncoder().encode(liste), liste);
  }
  const ansikter = analyse.ansikter?.length ?? 0;
  k.notater.push(`${hoved} — ${spans.length} felt, ${ansikter} ansikt(er)`);
  return analyse.tvang?.length ?? 0;
};
