// Office copies: the package is read again from the source, every part is
// rewritten with the run's codes (the same span finder the verifier uses), and
// the copy goes through the run's verified write like every other copy.
import { fraBase64 } from "../documents/tekstkoding";
import { officeArt } from "../documents/tekstuttrekk";
import { docxLesninger, rewriteDocx, type Erstatter } from "../documents/word";
import { formatTekster } from "../documents/arbeidsbok";
import { rewriteLegacyWorkbook, rewritePptx, rewriteWorkbook } from "../documents/kontorskriving";
import { dypvask } from "../revisjon/dypvask";
import { xmlLesere } from "../revisjon/kopikontroll";
import { kallVert } from "../revisjon/vert";
import type { Kjørekontekst, Kopimaker, Skannefil } from "./kopiskriver";

// The verifier reads Word copies in every reviewer's reading, and number formats as shown.
xmlLesere.docxLesninger = docxLesninger;
xmlLesere.formatTekster = formatTekster;

async function kildebytes(fil: Skannefil): Promise<Uint8Array> {
  return fraBase64(await kallVert<string>("read_file_b64", { path: fil.path }));
}

function erstatterFor(k: Kjørekontekst, fil: Skannefil): Erstatter {
  const finn = k.motor.finner(fil.id);
  return (tekst) => finn(tekst).map(({ start, end, token }) => ({ start, end, token }));
}

/** Deep-cleans the rewritten package, then verifies and writes it. */
async function skriv(k: Kjørekontekst, fil: Skannefil, bytes: Uint8Array): Promise<number> {
  const hoved = k.plan.navn.get(fil.id)!.hoved;
  const vasket = await dypvask(bytes, k.motor.finner(fil.id), k.motor.navn);
  for (const n of vasket.notater) k.dypvask.push(`${hoved} — ${n}`);
  await k.skrivEnKopi(fil, hoved, vasket.bytes);
  return 0;
}

export const kontorkopi: Kopimaker = async (k, fil) => {
  const erstatter = erstatterFor(k, fil);
  const navnebytter = (_egenskap: string, verdi: string) => k.motor.navn(verdi);
  const kilde = await kildebytes(fil);
  const art = officeArt(fil.ext.toLowerCase());
  const ny =
    art === "docx"
      ? await rewriteDocx(kilde, erstatter, k.notater, navnebytter)
      : art === "xlsx"
        ? await rewriteWorkbook(kilde, erstatter, k.notater, navnebytter)
        : await rewritePptx(kilde, erstatter, k.notater, navnebytter);
  return skriv(k, fil, ny);
};

/** An .xls is delivered as .xlsx: the copy's name already carries the new extension. */
export const xlskopi: Kopimaker = async (k, fil) =>
  skriv(k, fil, await rewriteLegacyWorkbook(await kildebytes(fil), erstatterFor(k, fil), k.notater, (_e, v) => k.motor.navn(v)));
