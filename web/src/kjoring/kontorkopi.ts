// Office copies: the package is read again from the source, every part is
// rewritten with the run's codes (the same span finder the verifier uses), and
// the copy goes through the run's verified write like every other copy.
import { officeArt } from "../documents/tekstuttrekk";
import { docxLesninger, leggTilKodelisteDocx, rewriteDocx, type Erstatter } from "../documents/word";
import { formatTekster } from "../documents/arbeidsbok";
import { leggTilKodelistePptx, leggTilKodelisteXlsx, rewriteLegacyWorkbook, rewritePptx, rewriteWorkbook } from "../documents/kontorskriving";
import { dypvask } from "../revisjon/dypvask";
import { xmlLesere } from "../revisjon/kopikontroll";
import type { Spennfinner } from "../revisjon/kopikontroll";
import { lesFil } from "../revisjon/vert";
import { leggUtsnitt, sladdBilderIOffice } from "./kontorbilder";
import { settNokkelEgenskap } from "./nokkelegenskap";
import type { Kjørekontekst, Kopimaker, Skannefil } from "./kopiskriver";

// The verifier reads Word copies in every reviewer's reading, and number formats as shown.
xmlLesere.docxLesninger = docxLesninger;
xmlLesere.formatTekster = formatTekster;


/** The file's span finder, collecting the codes it hands out (the key property and the code list need them). */
function tellendeFinner(k: Kjørekontekst, fil: Skannefil): { finn: Spennfinner; koder: () => number; utdelte: () => string[] } {
  const finn = k.motor.finner(fil.id);
  let koder = 0;
  const utdelte = new Set<string>();
  return {
    finn: (tekst, valg) => {
      const spenn = finn(tekst, valg);
      koder += spenn.length;
      for (const s of spenn) utdelte.add(s.token);
      return spenn;
    },
    koder: () => koder,
    utdelte: () => [...utdelte],
  };
}

/** With short codes: the package gets its code list (a last page, sheet or slide). */
async function medKodeliste(k: Kjørekontekst, art: "docx" | "xlsx" | "pptx", bytes: Uint8Array, koder: readonly string[]): Promise<Uint8Array> {
  const rader = await k.variantRader(koder);
  if (rader.length === 0) return bytes;
  const liste = k.kodeliste(rader);
  return art === "docx" ? leggTilKodelisteDocx(bytes, liste) : art === "xlsx" ? leggTilKodelisteXlsx(bytes, liste) : leggTilKodelistePptx(bytes, liste);
}

const erstatterFor = (finn: Spennfinner): Erstatter => (tekst) => finn(tekst).map(({ start, end, token }) => ({ start, end, token }));

/**
 * Covers the values in the package's images (not in legacy workbooks), deep-cleans it,
 * stores the key id when codes came from it, then verifies and writes it.
 */
async function skriv(k: Kjørekontekst, fil: Skannefil, bytes: Uint8Array, teller: ReturnType<typeof tellendeFinner>, medBilder: boolean): Promise<number> {
  const hoved = k.plan.navn.get(fil.id)!.hoved;
  const bilder = medBilder ? await sladdBilderIOffice(k, fil, bytes, teller.finn, hoved) : { bytes, tvang: 0, forseglet: [] };
  const vasket = await dypvask(bilder.bytes, teller.finn, k.motor.navn);
  for (const n of vasket.notater) k.dypvask.push(`${hoved} — ${n}`);
  const lagt = await leggUtsnitt(k, vasket.bytes, bilder.forseglet, hoved);
  const art = officeArt(fil.ext.toLowerCase()) ?? "xlsx";
  let ut = await medKodeliste(k, art, lagt.bytes, teller.utdelte());
  const pseudonymer = k.valg.kodeform === "kort" || k.valg.kodeform === "full";
  if (pseudonymer && k.motor.nokkelId && (teller.koder() > 0 || bilder.forseglet.length > 0)) ut = await settNokkelEgenskap(ut, k.motor.nokkelId);
  await k.skrivEnKopi(fil, hoved, ut, undefined, lagt.kjente);
  return bilder.tvang;
}

export const kontorkopi: Kopimaker = async (k, fil) => {
  const teller = tellendeFinner(k, fil);
  const erstatter = erstatterFor(teller.finn);
  const navnebytter = (_egenskap: string, verdi: string) => k.motor.navn(verdi);
  const kilde = await lesFil(fil.path);
  const art = officeArt(fil.ext.toLowerCase());
  const ny =
    art === "docx"
      ? await rewriteDocx(kilde, erstatter, k.notater, navnebytter)
      : art === "xlsx"
        ? await rewriteWorkbook(kilde, erstatter, k.notater, navnebytter)
        : await rewritePptx(kilde, erstatter, k.notater, navnebytter);
  return skriv(k, fil, ny, teller, true);
};

/** An .xls is delivered as .xlsx: the copy's name already carries the new extension. */
export const xlskopi: Kopimaker = async (k, fil) => {
  const teller = tellendeFinner(k, fil);
  return skriv(k, fil, await rewriteLegacyWorkbook(await lesFil(fil.path), erstatterFor(teller.finn), k.notater, (_e, v) => k.motor.navn(v)), teller, false);
};
