// Image copies: the values found in the image's reading are covered by label
// boxes burnt into the pixels, and the image is written again; with black
// redaction it becomes a PDF. An image without a reading is never written
// (the writer skips it before it gets here), nor one in which the machine
// still sees a face after the face re-check.
import { PDFDocument } from "pdf-lib";
import { lesetekst, sladdMedAnsiktssjekk, type Sladdeanalyse } from "../documents/bildesladd";
import { bildeAvtrykk, forseglUtsnitt, leggUtsnittIBilde } from "../documents/utsnitt";
import { tiffSider, tiffSidetall } from "../documents/tiff";
import { kodelisteTekst } from "../koder/koder";
import { rensFilnavn, utenStier } from "./kopinavn";
import { sladdemerker } from "./pdfkopi";
import { IkkeSkrevet, type Klarkopi, type Kopimaker, type Skannefil } from "./kopimaker";
import { tillatteAntall } from "./beholdte";
import { medRettinger } from "../retningslinjer/rettinger";
import { lesSomSkannet } from "./kildelesing";
import { bildeanalyse } from "./kopihindring";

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


interface Side {
  bytes: Uint8Array;
  analyse: Sladdeanalyse;
  navn: string;
}

/** The pages to copy: every page of a TIFF the scan read page by page, else the file as one image. */
function sider(k: Parameters<Kopimaker>[0], fil: Skannefil, kilde: Uint8Array, lest: Sladdeanalyse): { sider: Side[]; sidetall: number } {
  const post = k.plan.navn.get(fil.id)!;
  const sidetall = tiffSidetall(kilde);
  const lesninger = (fil.bildesider ?? []).map((b) => b.analyse as Sladdeanalyse);
  const deler = sidetall > 1 && lesninger.length > 1 ? tiffSider(kilde) : null;
  // Black redaction puts every page into the one PDF at the main name; otherwise each page needs its planned name.
  const navn = [post.hoved, ...(post.flereSider ?? [])];
  const navngitt = (n: number) => k.valg.kodeform === "svart" || navn.length >= n;
  if (deler && deler.length === lesninger.length && navngitt(deler.length))
    return { sider: deler.map((bytes, i) => ({ bytes, analyse: lesninger[i], navn: navn[i] ?? post.hoved })), sidetall };
  return { sider: [{ bytes: kilde, analyse: lest, navn: post.hoved }], sidetall };
}

export const bildekopi: Kopimaker = async (k, fil) => {
  const lest = bildeanalyse(k, fil);
  if (!lest) throw new Error(fil.warning ?? "bildet kunne ikke leses");
  // Forced boxes stand for unread identity-number fields: they count only when such numbers are chosen.
  const typer = new Set(k.valg.typer ?? k.skanning.typer);
  const medTvang = ["fnr", "dnr", "kontonr"].some((t) => typer.has(t));
  const hoved = k.plan.navn.get(fil.id)!.hoved;
  const svart = k.valg.kodeform === "svart";
  const nokkel = svart ? undefined : k.motor.nokkel;
  const ext = fil.ext.toLowerCase();
  const { sider: deler, sidetall } = sider(k, fil, await lesSomSkannet(fil), lest);
  // One finder for all pages, so the keep list counts the file's places in page order; kept values get no box.
  const finn = medRettinger(k.motor.finner(fil.id), k.rettinger, fil.id, k.motor.raaFinner?.(fil.id));
  const tillatt = tillatteAntall(k.motor.finner(fil.id), k.beholdte(fil).map((b) => [b.text, 1] as const));
  const ferdige: Uint8Array[] = [];
  const klare: { kopi?: Klarkopi; felt: number; tokens: string[]; ansikter: number; ikkePikselert: number; tvang: number; igjen: number }[] = [];
  const delvis = (i: number, e: unknown) => {
    const sidetekst = i + 1 < deler.length ? `${i + 1}–${deler.length}` : `${i + 1}`;
    const melding = utenStier(e instanceof Error ? e.message : String(e), [k.mappe, k.skanning.kilde]);
    k.noter("delvis", `${hoved} — side ${sidetekst} kunne ikke skrives og ligger ikke i kopien: ${melding}`);
  };
  // Every page is redacted and verified before any is written: a page the verifier refuses writes none.
  for (const [i, side] of deler.entries()) {
    const analyse = medTvang ? side.analyse : { ...side.analyse, tvang: [] };
    // A page after the first that fails is left out with the pages after it, and told; the first one fails the file.
    try {
      const spans = finn(lesetekst(analyse).text);
      const sladdet = await sladdMedAnsiktssjekk({
        bytes: side.bytes,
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
      // The black-redaction PDF holds only the redacted pages, so verifying the PDF reads every page.
      if (svart) ferdige.push(bytes);
      klare.push({
        kopi: svart ? undefined : await k.kontrollerEnKopi(fil, side.navn, bytes, undefined, kjente, tillatt),
        felt: spans.length,
        tokens: spans.map((s) => s.token),
        ansikter: analyse.ansikter?.length ?? 0,
        ikkePikselert: (analyse as { ikkePikselert?: number }).ikkePikselert ?? 0,
        tvang: analyse.tvang?.length ?? 0,
        // A face the machine still sees after the coarsest mosaic is told in the image's line.
        igjen: sladdet.ansikterIgjen,
      });
    } catch (e) {
      if (i === 0 || svart || e instanceof IkkeSkrevet) throw e;
      delvis(i, e);
      break;
    }
  }
  let skrevne = 0;
  for (const [i, side] of klare.entries()) {
    try {
      await side.kopi?.skriv();
    } catch (e) {
      if (i === 0) throw e;
      delvis(i, e);
      break;
    }
    skrevne++;
  }
  const sum = (felt: "felt" | "ansikter" | "ikkePikselert" | "tvang" | "igjen") => klare.slice(0, skrevne).reduce((n, s) => n + s[felt], 0);
  const [felt, pikselert, latt, tvang, igjen] = [sum("felt"), sum("ansikter"), sum("ikkePikselert"), sum("tvang"), sum("igjen")];
  const tokens = klare.slice(0, skrevne).flatMap((s) => s.tokens);
  if (svart) await k.skrivEnKopi(fil, hoved, await bilderSomPdf(ferdige, rensFilnavn(fil.name, k.motor.navn)));
  // Short codes: one code list beside the image, for all its pages.
  const rader = await k.variantRader([tokens.join(" ")]);
  if (rader.length) {
    const liste = `${kodelisteTekst(rader, "tekst", ";", "\n", k.kodeliste(rader).innledning)}\n`;
    await k.skrivEnKopi({ ...fil, ext: "txt" }, `${hoved.replace(/\.[^./]*$/, "")}-kodeliste.txt`, new TextEncoder().encode(liste), liste);
  }
  if (sidetall > 1 && deler.length === 1)
    k.ufullstendig(`${hoved} — flersidet TIFF som ikke lot seg dele: bare side 1 av ${sidetall} er lest og skrevet; ${sidetall === 2 ? "side 2" : `side 2–${sidetall}`} ligger ikke i kopien`);
  // An identity document has fields the reader cannot see (perforations, a signature): the user is asked to look.
  const idDokument = k.valg.funn.some((f) => f.fileId === fil.id && f.idDokument)
    ? " — ID-dokument (pass, førerkort eller ID-kort): se over at alle feltene er dekket. Signaturen og strekkoden på et førerkort dekkes uten merkelapp. Et passnummer står også perforert gjennom sidene, og de hullene leser ikke maskinen"
    : "";
  k.noter("bilde", `${hoved} — ${skrevne > 1 ? `${skrevne} sider, ` : ""}${felt} felt, ${pikselert + latt} ansikt(er)${latt > 0 ? ", ikke pikselert etter valg" : ""}${igjen > 0 ? ` — ADVARSEL: ${igjen} ansikt(er) lar seg fortsatt kjenne igjen` : ""}${idDokument}`);
  return tvang;
};
