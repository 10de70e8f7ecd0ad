// Presentations (pptx, pptm, ppsx, ppsm, potx, potm) read into text: every
// DrawingML paragraph of the slides, notes, layouts and masters is a block.
import { Tekstmodell } from "./tekstmodell";
import type { Tekstuttrekk } from "./tekstuttrekk";
import { apnePakke, Pakke } from "./utpakking";
import { egenskapstekster } from "./word";
import { innholdstekst, samle, sorterIGrupper, utenKommentarer } from "./xmltekst";

export const PPTX_TEXT_PARTS = /^ppt\/(slides|notesSlides|slideLayouts|slideMasters|notesMasters)\/[^/]+\.xml$/;
const GRUPPER = ["slides", "notesSlides", "slideLayouts", "slideMasters", "notesMasters"];

export function pptxDelRekkefølge(navn: string[]): string[] {
  return sorterIGrupper(navn, (n) => {
    const m = PPTX_TEXT_PARTS.exec(n);
    if (m) return GRUPPER.indexOf(m[1]);
    return n.startsWith("ppt/") ? 5 : 6;
  });
}

export const PPTX_AVSNITT = /<a:p(?=[\s>])[^>]*(?<!\/)>([\s\S]*?)<\/a:p\s*>/g;

/** The text of a DrawingML paragraph: its text elements, a break as a blank. */
export function pptxAvsnittstekst(indre: string): string {
  let t = "";
  for (const m of indre.matchAll(/<(a:t|m:t)(?=[\s/>])[^>]*?(?:\/>|>([\s\S]*?)<\/\1\s*>)|<a:br(?=[\s/>])[^>]*>/g))
    t += m[0].startsWith("<a:br") ? " " : m[2] === undefined ? "" : innholdstekst(m[2]);
  return samle(t);
}

export async function extractPptx(kilde: Uint8Array | Pakke): Promise<Tekstuttrekk> {
  const pakke = kilde instanceof Pakke ? kilde : await apnePakke(kilde);
  const modell = new Tekstmodell();
  for (const navn of pptxDelRekkefølge(pakke.navn().filter((n) => PPTX_TEXT_PARTS.test(n)))) {
    const xml = utenKommentarer(await pakke.tekst(navn));
    const fra = modell.blocks.length;
    for (const m of xml.matchAll(PPTX_AVSNITT)) modell.push(pptxAvsnittstekst(m[1]));
    modell.rad(fra);
    modell.gap();
  }
  return modell.done();
}

/** The property texts, then the paragraphs of the other ppt/ parts (charts, comments, the presentation). */
export async function talteIPptx(kilde: Uint8Array | Pakke): Promise<string[]> {
  const pakke = kilde instanceof Pakke ? kilde : await apnePakke(kilde);
  const ut = await egenskapstekster(pakke);
  for (const navn of pptxDelRekkefølge(pakke.navn().filter((n) => n.startsWith("ppt/") && n.endsWith(".xml") && !PPTX_TEXT_PARTS.test(n)))) {
    const xml = utenKommentarer(await pakke.tekst(navn));
    for (const m of xml.matchAll(PPTX_AVSNITT)) {
      const t = pptxAvsnittstekst(m[1]);
      if (t) ut.push(t);
    }
  }
  return ut;
}
