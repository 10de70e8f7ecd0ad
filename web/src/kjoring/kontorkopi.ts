// Office copies: the package is read again from the source (the bytes the scan read), every part is
// rewritten with the run's codes (the same span finder the verifier uses), and
// the copy goes through the run's verified write like every other copy.
import { officeArt } from "../documents/tekstuttrekk";
import { leggTilKodelisteDocx, rewriteDocx, type Delingsbok, type Erstatter, type Navnebytter } from "../documents/word";
import { forseglDelinger, nyeDelinger } from "./delinger";
import { leggTilKodelistePptx, leggTilKodelisteXlsx, rewriteLegacyWorkbook, rewritePptx, rewriteWorkbook } from "../documents/kontorskriving";
import { dypvask } from "../revisjon/dypvask";
import type { Spennfinner } from "../revisjon/kopikontroll";
import { lesSomSkannet } from "./kildelesing";
import { leggUtsnitt, sladdBilderIOffice } from "./kontorbilder";
import { EGENSKAPSDEL, PAKKEFORMEGENSKAP, settForsegletEgenskap, settNokkelEgenskap } from "./nokkelegenskap";
import { pakkeformFor } from "../documents/pakkeform";
import type { Kjørekontekst, Kopimaker, Skannefil } from "./kopimaker";
import { tillatteAntall } from "./beholdte";
import { apnePakke } from "../documents/utpakking";
import { beholdtPlass, erBeholdtPlass } from "../documents/merkelapper";
import { medRettinger } from "../retningslinjer/rettinger";



/**
 * The file's span finders, collecting the codes they hand out (the key property
 * and the code list need them). `finn` rewrites the document: a value the keep
 * list keeps becomes a numbered placeholder, its text kept in `beholdte` by
 * number; `bilder` leaves kept values in images uncovered; `vask` is the
 * plain finder the deep clean uses.
 */
function tellendeFinner(k: Kjørekontekst, fil: Skannefil) {
  const finn = k.motor.finner(fil.id);
  let koder = 0;
  const utdelte = new Set<string>();
  const tell = (f: Spennfinner): Spennfinner => (tekst, valg) => {
    const spenn = f(tekst, valg);
    for (const s of spenn) {
      if (erBeholdtPlass(s.token)) continue;
      koder++;
      utdelte.add(s.token);
    }
    return spenn;
  };
  const beholdte: string[] = [];
  const medPlass = medRettinger(finn, k.rettinger, fil.id, k.motor.raaFinner?.(fil.id), (v) => beholdtPlass(beholdte.push(v) - 1));
  // In images a kept value is simply not covered.
  const iBilder: Spennfinner = (tekst, valg) => medPlass(tekst, valg).filter((s) => !erBeholdtPlass(s.token));
  return { finn: tell(medPlass), bilder: tell(iBilder), vask: tell(finn), beholdte, koder: () => koder, utdelte: () => [...utdelte] };
}

const XML_DEL = /\.(xml|rels|vml)$/i;
const PLASS = /\[VUZUV-BEHOLDT_(\d+)\]/g;
const xmlTekst = (t: string): string => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

/** Puts the kept values back in place of their placeholders; `satt` counts each value put back. */
export async function settInnBeholdte(bytes: Uint8Array, verdier: readonly string[]): Promise<{ bytes: Uint8Array; satt: number[] }> {
  const satt = verdier.map(() => 0);
  if (verdier.length === 0) return { bytes, satt };
  const pakke = await apnePakke(bytes);
  let endret = false;
  for (const navn of pakke.navn()) {
    if (!XML_DEL.test(navn)) continue;
    const tekst = await pakke.tekst(navn);
    if (!tekst.includes("[VUZUV-BEHOLDT_")) continue;
    const ny = tekst.replace(PLASS, (hel, n: string) => {
      const i = Number(n);
      if (i >= verdier.length) return hel;
      satt[i]++;
      return xmlTekst(verdier[i]);
    });
    if (ny !== tekst) {
      pakke.zip.file(navn, ny);
      endret = true;
    }
  }
  return { bytes: endret ? await pakke.skriv() : bytes, satt };
}

/** With short codes: the package gets its code list (a last page, sheet or slide). */
async function medKodeliste(k: Kjørekontekst, fil: Skannefil, art: "docx" | "xlsx" | "pptx", bytes: Uint8Array, koder: readonly string[]): Promise<Uint8Array> {
  const rader = await k.variantRader(koder, await k.kortKodeliste(fil));
  if (rader.length === 0) return bytes;
  const liste = k.kodeliste(rader);
  return art === "docx" ? leggTilKodelisteDocx(bytes, liste) : art === "xlsx" ? leggTilKodelisteXlsx(bytes, liste) : leggTilKodelistePptx(bytes, liste);
}

/** The parts the key property and the sealed records are written into. */
const EGENSKAPSDELER = ["[Content_Types].xml", "_rels/.rels", EGENSKAPSDEL];

const erstatterFor = (finn: Spennfinner): Erstatter => (tekst) => finn(tekst).map(({ start, end, token }) => ({ start, end, token }));

type Omskriving = (teller: ReturnType<typeof tellendeFinner>, notater: string[], bok: Delingsbok) => Promise<Uint8Array>;

/**
 * Rewrites the package, covers the values in its images (not in legacy workbooks),
 * deep-cleans it and stores the key id when codes came from it, then verifies and
 * writes it. With pseudonym codes the making is done again while it meets a written
 * form whose sealed part is not made yet (a value in a part the scan did not read as
 * written here), so no code lacks its encrypted part; the notes are the last round's.
 */
async function skriv(k: Kjørekontekst, fil: Skannefil, omskriv: Omskriving, medBilder: boolean, kilde?: Uint8Array): Promise<number> {
  const hoved = k.plan.navn.get(fil.id)!.hoved;
  const lag = async () => {
    const teller = tellendeFinner(k, fil);
    const notater: string[] = [];
    const delt = nyeDelinger();
    const bytes = await omskriv(teller, notater, delt.bok);
    const bilder = medBilder ? await sladdBilderIOffice(k, fil, bytes, teller.bilder, hoved) : { bytes, tvang: 0, forseglet: [] };
    const vasket = await dypvask(bilder.bytes, teller.vask, k.motor.navn);
    const lagt = await leggUtsnitt(k, vasket.bytes, bilder.forseglet, hoved);
    const satt = await settInnBeholdte(lagt.bytes, teller.beholdte);
    return { teller, notater, bilder, vasket, lagt, satt, delinger: delt.delinger };
  };
  const { teller, notater, bilder, vasket, lagt, satt, delinger } = await (k.motor.forsegl ? k.motor.forsegl(lag) : lag());
  k.notater.push(...notater);
  for (const n of vasket.notater) k.dypvask.push(`${hoved} — ${n}`);
  const art = officeArt(fil.ext.toLowerCase()) ?? "xlsx";
  let ut = await medKodeliste(k, fil, art, satt.bytes, teller.utdelte());
  const pseudonymer = k.valg.kodeform === "kort" || k.valg.kodeform === "full";
  const medNokkel = pseudonymer && k.motor.nokkelId !== undefined && (teller.koder() > 0 || bilder.forseglet.length > 0);
  // Taken before the key property: the parts it writes are recorded whatever the copy holds of them.
  const form = medNokkel && k.motor.nokkel && kilde ? await pakkeformFor(kilde, ut, EGENSKAPSDELER) : undefined;
  if (medNokkel) ut = await settNokkelEgenskap(ut, k.motor.nokkelId!);
  // A kept value is put back as it stood: only codes have a split to give back.
  if (pseudonymer && k.motor.nokkel) ut = await forseglDelinger(ut, k.motor.nokkel, delinger.filter((d) => !erBeholdtPlass(d.kode)));
  if (form && k.motor.nokkel) ut = await settForsegletEgenskap(ut, PAKKEFORMEGENSKAP, k.motor.nokkel, form);
  // The verifier lets pass the kept values put back and those the images still show.
  const maskinlest = fil.maskinlestFra;
  const iBilder = maskinlest === undefined ? [] : k.beholdte(fil).filter((b) => b.start >= maskinlest);
  const tillatt = tillatteAntall(k.motor.finner(fil.id), [
    ...teller.beholdte.map((v, i) => [v, satt.satt[i]] as const),
    ...iBilder.map((b) => [b.text, 1] as const),
  ]);
  await k.skrivEnKopi(fil, hoved, ut, undefined, lagt.kjente, tillatt);
  return bilder.tvang;
}

/**
 * A workbook's people and company in its properties: with pseudonym codes each
 * value gets its own code, the company as a «virksomhet»; else the name replacer.
 */
export function arbeidsboknavn(motor: Kjørekontekst["motor"]): Navnebytter {
  const kod = motor.kodeForVerdi;
  return kod ? (egenskap, verdi) => kod(egenskap === "Company" ? "virksomhet" : "person", verdi) : (_e, verdi) => motor.navn(verdi);
}

export const kontorkopi: Kopimaker = async (k, fil) => {
  const navnebytter = (_egenskap: string, verdi: string) => k.motor.navn(verdi);
  const kilde = await lesSomSkannet(fil);
  const art = officeArt(fil.ext.toLowerCase());
  const omskriv = art === "docx" ? rewriteDocx : art === "xlsx" ? rewriteWorkbook : rewritePptx;
  const bytter = art === "xlsx" ? arbeidsboknavn(k.motor) : navnebytter;
  return skriv(k, fil, (teller, notater, bok) => (art === "docx" ? rewriteDocx(kilde, erstatterFor(teller.finn), notater, bytter, bok) : omskriv(kilde, erstatterFor(teller.finn), notater, bytter)), true, kilde);
};

/** An .xls is delivered as .xlsx: the copy's name already carries the new extension. */
export const xlskopi: Kopimaker = async (k, fil) => {
  const kilde = await lesSomSkannet(fil);
  return skriv(k, fil, (teller, notater) => rewriteLegacyWorkbook(kilde, erstatterFor(teller.finn), notater, arbeidsboknavn(k.motor)), false);
};
