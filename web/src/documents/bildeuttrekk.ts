// Pictures as file text: an image file, or the pages of a PDF without a text
// layer rendered and read. Each picture read is kept as a `Bildeside`, so the
// copy makers can find the pixels of every span of the text.
import { iRekkefølge } from "../grunn/sma";
import { bilderader, bildestørrelse, bildetekst, forstorForLesing, lesBilde, medFremdriftsfrist, SAMTIDIGE_LESNINGER, type Bildeside } from "./bildeleser";
import { medOppløsning } from "./jpegdpi";
import { pdfDpi, pdfSidebilder, type Sidebildevalg } from "./pdfsidebilder";
import type { Sideoppsett } from "./pdftekst";
import { siderUtenTegnkart } from "./pdfuttrekk";
import { tiffSider, tiffSidetall } from "./tiff";
import type { Tabellrad, Tekstblokk, Tekstuttrekk } from "./tekstuttrekk";

export const IKKE_STOTTET = "Bilder kan ikke leses her (tekstgjenkjenningen mangler). Filen hoppes over i eksporten.";
export const SIDER_IKKE_STOTTET = "Maskinen kan ikke lese bilder her (tekstgjenkjenningen mangler). Sidene er ikke sett på.";
const SIDEFRIST_S = 120;

interface Samlet {
  text: string;
  blocks: Tekstblokk[];
  rader: Tabellrad[];
  sider: Bildeside[];
  stottet: boolean;
  ansikter: number;
}

// Reads the pictures side by side and joins their texts, in page order, with blank lines.
async function lesBilder(bilder: { bytes: Uint8Array; bredde: number; høyde: number; side?: number }[]): Promise<Samlet> {
  const ut: Samlet = { text: "", blocks: [], rader: [], sider: [], stottet: true, ansikter: 0 };
  const lesninger = iRekkefølge(bilder, SAMTIDIGE_LESNINGER, async (b) => lesBilde(await forstorForLesing(b.bytes)));
  let i = 0;
  for await (const lesning of lesninger) {
    const b = bilder[i++];
    if (!lesning.analyse.stottet) {
      ut.stottet = false;
      return ut;
    }
    ut.ansikter += lesning.analyse.ansikter.length;
    const t = bildetekst(lesning.analyse);
    if (!t.text) {
      ut.sider.push({ analyse: lesning.analyse, bredde: b.bredde, høyde: b.høyde, start: ut.text.length, side: b.side, uleste: lesning.uleste, ulesteFelt: lesning.ulesteFelt });
      continue;
    }
    if (ut.text) ut.text += "\n\n";
    const start = ut.text.length;
    ut.text += t.text;
    ut.blocks.push(...t.blocks.map((k) => ({ start: k.start + start, end: k.end + start })));
    ut.rader.push(...bilderader(lesning.analyse, start));
    ut.sider.push({ analyse: lesning.analyse, bredde: b.bredde, høyde: b.høyde, start, side: b.side, uleste: lesning.uleste, ulesteFelt: lesning.ulesteFelt });
  }
  return ut;
}

function medTekst(s: Samlet): Tekstuttrekk {
  const ut: Tekstuttrekk = { text: s.text, blocks: s.blocks, maskinlestFra: 0, bildesider: s.sider };
  if (s.rader.length > 0) ut.rader = s.rader;
  return ut;
}

/** An image file (PNG, JPEG, TIFF) read as text with positions; every page of a TIFF that can be split, else its first. */
export async function lesBildefil(bytes: Uint8Array): Promise<Tekstuttrekk> {
  const sider = tiffSidetall(bytes) > 1 ? tiffSider(bytes) : null;
  let s: Samlet;
  try {
    const bilder = [];
    for (const b of sider && sider.length > 1 ? sider : [bytes]) {
      // Boxes are fractions, so a size the web view cannot tell is no harm.
      bilder.push({ bytes: b, ...((await bildestørrelse(b)) ?? { bredde: 0, høyde: 0 }) });
    }
    s = await lesBilder(bilder);
  } catch (e) {
    return { text: "", warning: `Bildet kunne ikke leses: ${(e as Error).message}` };
  }
  if (!s.stottet) return { text: "", warning: IKKE_STOTTET };
  if (!s.text.trim()) {
    const n = s.ansikter;
    return { text: "", warning: `Ingen tekst funnet i bildet.${n > 0 ? ` ${n} ansikt(er) blir sladdet.` : ""}`, bildesider: s.sider };
  }
  return medTekst(s);
}

/**
 * The pages drawn, failing only when no page has been done for the limit: a
 * long PDF on a busy machine takes long, a page that never finishes is a fault.
 * Each page is drawn at the resolution its copy's page image is drawn at
 * (`pdfDpi`) and sent as a JPEG stating it, as the copy's page is: the reader
 * takes it at the page's own scale, once, and an unchanged copy page is the
 * very pixels read here.
 */
async function sidebilderMedFrist(bytes: Uint8Array, oppsett: readonly Sideoppsett[] | undefined, valg: Sidebildevalg) {
  let sist = Date.now();
  const dpi = (i: number) => pdfDpi(oppsett?.[i]);
  const sider = await medFremdriftsfrist(
    pdfSidebilder(bytes, { ...valg, dpi, sideFerdig: () => (sist = Date.now()) }),
    SIDEFRIST_S * 1000,
    () => new Error(`Sidene ble ikke tegnet på ${SIDEFRIST_S} sekunder.`),
    () => sist,
  );
  return sider.map((s) => ({ ...s, bilde: medOppløsning(s.bilde, dpi(s.side)) }));
}

/** A PDF without a usable text layer: its pages drawn (at 200 dpi, less on a page too large for that) and read. */
export async function lesSkannetPdf(uttrekk: Tekstuttrekk, bytes: Uint8Array, oppsett?: readonly Sideoppsett[]): Promise<Tekstuttrekk> {
  try {
    const sider = await sidebilderMedFrist(bytes, oppsett, {});
    if (sider.length === 0) return { ...uttrekk, warning: "PDF-en har ingen sider. Det er ingenting å lese." };
    const s = await lesBilder(sider.map((p, i) => ({ bytes: p.bilde, bredde: p.bredde, høyde: p.høyde, side: i })));
    if (!s.stottet) return { ...uttrekk, warning: SIDER_IKKE_STOTTET };
    if (!s.text.trim())
      return { ...uttrekk, warning: `Maskinen fant ingen tekst i de ${sider.length} skannede sidene. De kan være for utydelige. Ikke behandlet.` };
    return medTekst(s);
  } catch (e) {
    return { ...uttrekk, warning: `Den skannede siden kunne ikke leses: ${(e as Error).message}` };
  }
}

const utenMellomrom = (t: string) => t.replace(/\s+/g, "").toLowerCase();

/**
 * A PDF with a text layer whose pages also paint pictures (a scanned letter
 * pasted into a typed page), or draw text whose codes say nothing (a font
 * without a text map): those pages are read as images too, and the read
 * lines the text layer lacks are appended after a blank line, machine-read.
 * The page readings are kept, so the copy covers their values in the pixels.
 */
export async function lesBilderIPdf(uttrekk: Tekstuttrekk, bytes: Uint8Array, oppsett?: readonly Sideoppsett[]): Promise<Tekstuttrekk> {
  let s: Samlet;
  try {
    const utenKart = await siderUtenTegnkart(bytes);
    const sider = await sidebilderMedFrist(bytes, oppsett, { bareMedBilder: true, ogsåSider: utenKart });
    if (sider.length === 0) return uttrekk;
    s = await lesBilder(sider.map((p) => ({ bytes: p.bilde, bredde: p.bredde, høyde: p.høyde, side: p.side })));
  } catch (e) {
    // Unread pictures may hold values the text layer lacks: the copy is not made.
    return { text: "", warning: `Bildene i PDF-en kunne ikke leses: ${(e as Error).message}` };
  }
  if (!s.stottet) return uttrekk;
  const lag = utenMellomrom(uttrekk.text);
  const nye = s.text.split("\n").filter((l) => l.trim() && !lag.includes(utenMellomrom(l)));
  const ut: Tekstuttrekk = { ...uttrekk, bildesider: s.sider };
  if (nye.length === 0) return ut;
  const start = uttrekk.text.length + 2;
  ut.text = `${uttrekk.text}\n\n${nye.join("\n")}`;
  ut.blocks = [...(uttrekk.blocks ?? [])];
  let pos = start;
  for (const l of nye) {
    ut.blocks.push({ start: pos, end: pos + l.length });
    pos += l.length + 1;
  }
  ut.maskinlestFra ??= start;
  return ut;
}
