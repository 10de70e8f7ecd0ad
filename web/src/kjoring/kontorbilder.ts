// Images inside Office packages: each PNG and JPEG part is read by the same
// image reader as an image file, and the values and faces it finds are covered
// in its pixels before the deep clean sees the package. With a pseudonym key the
// covered pixels are sealed and laid into the part after the deep clean.
import { forstorForLesing, lesBilde } from "../documents/bildeleser";
import { lesetekst, sladdMedAnsiktssjekk, type Sladdeanalyse } from "../documents/bildesladd";
import { bildeformat, rensBilde } from "../documents/bildevask";
import { tiffSidetall } from "../documents/tiff";
import { skrivMedier } from "../documents/kontorskriving";
import { bildeAvtrykk, forseglUtsnitt, leggUtsnittIOffice } from "../documents/utsnitt";
import type { Spennfinner } from "../revisjon/kopikontroll";
import type { Kjørekontekst, Skannefil } from "./kopimaker";

export interface SladdetKontorbilde {
  bilde: Uint8Array;
  konvolutt: Uint8Array;
}

export interface Kontorbilder {
  bytes: Uint8Array;
  /** Forced boxes covered in the images. */
  tvang: number;
  /** Redrawn images with their sealed cut-outs, for `leggUtsnitt`. */
  forseglet: SladdetKontorbilde[];
}

/** Identity-number frames count only when such numbers are among the chosen groups. */
function medTvang(k: Kjørekontekst, a: Sladdeanalyse): Sladdeanalyse {
  const typer = new Set(k.valg.typer ?? k.skanning.typer);
  return ["fnr", "dnr", "kontonr"].some((t) => typer.has(t)) ? a : { ...a, tvang: [] };
}

export async function sladdBilderIOffice(k: Kjørekontekst, fil: Skannefil, pakke: Uint8Array, finn: Spennfinner, navn: string): Promise<Kontorbilder> {
  const nokkel = k.valg.kodeform === "svart" ? undefined : k.motor.nokkel;
  const forseglet: SladdetKontorbilde[] = [];
  let sladdet = 0;
  let ansikter = 0;
  let igjen = 0;
  let ikkeTegnet = 0;
  let tvang = 0;
  const bytes = await skrivMedier(pakke, async (del, data) => {
    // Converted formats (GIF, BMP…) are left to the deep clean, which blanks what it cannot rebuild. A TIFF
    // is drawn by the host's decoder; it becomes a PNG when something in it is covered, else the deep clean
    // rebuilds it.
    const tiff = bildeformat(data) === "tiff";
    if (!del.format || (del.nyttNavn && !tiff)) {
      ikkeTegnet++;
      return undefined;
    }
    // The scan's reading; a file taken from the scan buffer has none, so the picture is read now.
    let lest = k.skanning.medieanalyser?.[`${fil.path}::${del.navn}`] as (Sladdeanalyse & { stottet?: boolean }) | undefined;
    if (!lest) {
      try {
        lest = (await lesBilde(await forstorForLesing(data))).analyse as unknown as Sladdeanalyse & { stottet?: boolean };
      } catch {
        // counted: the report lists the pictures that were not redrawn
        ikkeTegnet++;
        return undefined;
      }
    }
    if (lest.stottet === false || !Array.isArray(lest.tekst)) {
      ikkeTegnet++;
      return undefined;
    }
    const analyse = medTvang(k, lest);
    const spans = finn(lesetekst(analyse).text).map(({ start, end, token }) => ({ start, end, token }));
    const fjes = analyse.ansikter?.length ?? 0;
    // Office shows a TIFF's first page only, and only that page was read: one of several pages is always redrawn.
    const flersidet = tiff && tiffSidetall(data) > 1;
    const former = (analyse.slør?.length ?? 0) + (analyse.blokk?.length ?? 0);
    if (spans.length === 0 && fjes === 0 && former === 0 && !analyse.tvang?.length && !flersidet) return undefined;
    try {
      const s = await sladdMedAnsiktssjekk({
        bytes: data,
        analyse,
        spans,
        format: del.format,
        taVare: !!nokkel,
        merke: k.valg.kodeform === "svart" ? () => undefined : undefined,
      });
      if (nokkel) forseglet.push({ bilde: s.bytes, konvolutt: await forseglUtsnitt(nokkel, { art: "bilde", bredde: s.bredde, høyde: s.høyde, lag: s.utsnitt }) });
      sladdet++;
      ansikter += fjes;
      igjen += s.ansikterIgjen;
      tvang += analyse.tvang?.length ?? 0;
      return s.bytes;
    } catch (e) {
      k.noter("medie", `${navn} — bildet ${del.navn} kunne ikke tegnes om: ${(e as Error).message}`);
      return undefined;
    }
  });
  if (sladdet > 0) k.noter("medie", `${navn} — ${sladdet} bilde(r) sladdet i dokumentet${ansikter > 0 ? `, ${ansikter} ansikt(er) pikselert` : ""}`);
  if (igjen > 0) k.noter("medie", `${navn} — ADVARSEL: maskinen ser fortsatt ${igjen} ansikt(er) i bildet etter sladding`);
  if (ikkeTegnet > 0) k.noter("medie", `${navn} — ${ikkeTegnet} bilde(r) ble ikke tegnet om (vektorbilder blankes, ukjente formater byttes ut; se dypvasken)`);
  return { bytes, tvang, forseglet };
}

/**
 * Lays the sealed cut-outs into the deep-cleaned package; returns the sealed
 * parts' fingerprints, which the verifier may pass unread.
 */
export async function leggUtsnitt(k: Kjørekontekst, bytes: Uint8Array, forseglet: readonly SladdetKontorbilde[], navn: string): Promise<{ bytes: Uint8Array; kjente?: Set<string> }> {
  if (forseglet.length === 0) return { bytes };
  const lagt = await leggUtsnittIOffice(bytes, forseglet, rensBilde);
  if (lagt.mangler > 0) k.noter("medie", `${navn} — ${lagt.mangler} sladdet(e) bilde(r) fikk ikke utsnittene med og kan ikke gjøres om`);
  return { bytes: lagt.bytes, kjente: new Set(lagt.deler.map(bildeAvtrykk)) };
}

