// What the black PDF of an Office copy leaves out. The print window prints
// the pages of a document, the sheets of a workbook and the slides of a
// presentation; comments and speaker notes stand beside them in the view and
// never reach the PDF, so the report says so rather than keep quiet.
import { apnePakke, type Pakke } from "../documents/utpakking";

interface Utelatt {
  /** The parts that hold it, and what in them counts as content. */
  deler: RegExp;
  innhold: RegExp;
  hva: string;
}

const UTELATT: Record<string, { viser: string; deler: Utelatt[] }> = {
  docx: { viser: "sidene", deler: [{ deler: /^word\/comments\.xml$/, innhold: /<w:comment[\s>]/, hva: "kommentarer" }] },
  xlsx: {
    viser: "arkene",
    deler: [
      { deler: /^xl\/comments[^/]*\.xml$/, innhold: /<comment[\s>]/, hva: "notater" },
      { deler: /^xl\/threadedComments\/[^/]+\.xml$/, innhold: /<threadedComment[\s>]/, hva: "kommentarer" },
    ],
  },
  pptx: {
    viser: "lysbildene",
    deler: [
      { deler: /^ppt\/notesSlides\/[^/]+\.xml$/, innhold: /<a:t>[^<]*\S[^<]*<\/a:t>/, hva: "talenotater" },
      { deler: /^ppt\/comments\/[^/]+\.xml$/, innhold: /<(?:\w+:)?cm[\s>]/, hva: "kommentarer" },
    ],
  },
};

/** The line for the report when the package holds what its black PDF leaves out, else nothing. */
export async function utenforSvartPdf(bytes: Uint8Array, ext: string): Promise<string | undefined> {
  const art = UTELATT[ext.toLowerCase()];
  if (!art) return undefined;
  let pakke: Pakke;
  try {
    pakke = await apnePakke(bytes);
  } catch {
    // not a package: nothing embedded to name
    return undefined;
  }
  const funnet: string[] = [];
  for (const u of art.deler) {
    if (funnet.includes(u.hva)) continue;
    for (const navn of pakke.navn()) {
      if (!u.deler.test(navn)) continue;
      // Read under the unpacker's limits: a part past them holds nothing this line can name.
      const tekst = await pakke.tekst(navn).catch(() => "");
      if (u.innhold.test(tekst)) {
        funnet.push(u.hva);
        break;
      }
    }
  }
  if (funnet.length === 0) return undefined;
  const hva = funnet.join(" og ");
  return `${hva[0].toUpperCase()}${hva.slice(1)} er ikke med i PDF-en: svart sladd skriver bare ut ${art.viser}`;
}
