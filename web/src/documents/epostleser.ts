// The e-mail and RTF readers of the extraction dispatch: .eml, .emlx, .mbox and
// .msg become the rewritten message the e-mail copy is written from, .rtf its
// plain text. Both give paragraph rows and the note the copy report shows.
import { delPostboks, lesMime, type Epostvedlegg } from "./epost";
import { lesMsg } from "./ole";
import { lesRtf } from "./rtf";
import { binaerStreng, dekodTekst, erUtf16, linjeskiftStil } from "../grunn/tekstkoding";
import { avsnittsrader, type Tekstuttrekk } from "./uttrekk";

/** The rewritten text of a mailbox: each "From " piece read as a message, ending in one line break. */
function lesPostboks(tekst: string, fjernet: string[], utf16: boolean, vedlegg: Epostvedlegg[]): { tekst: string; antall: number } {
  let antall = 0;
  const ut: string[] = [];
  for (const bit of delPostboks(tekst)) {
    if (/^\s*$/.test(bit)) continue;
    const nl = bit.indexOf("\n");
    if (!bit.startsWith("From ") || nl < 0) {
      ut.push(bit);
      continue;
    }
    antall++;
    ut.push(bit.slice(0, nl + 1) + lesMime(bit.slice(nl + 1), 0, fjernet, utf16, vedlegg).replace(/[\r\n]+$/, "") + "\n");
  }
  return { tekst: ut.join("\n"), antall };
}

/** Reads .eml, .emlx, .mbox and .msg files into the text of their e-mail copy. */
export function lesEpostfil(bytes: Uint8Array, ext: string): Tekstuttrekk {
  return lesEpostMedVedlegg(bytes, ext).uttrekk;
}

/**
 * The attachments of a mail that are cleaned as files of their own (`rensesIEpost`),
 * numbered as the reader marks their parts.
 */
export function epostvedlegg(bytes: Uint8Array, ext: string): Epostvedlegg[] {
  return lesEpostMedVedlegg(bytes, ext).vedlegg;
}

function lesEpostMedVedlegg(bytes: Uint8Array, ext: string): { uttrekk: Tekstuttrekk; vedlegg: Epostvedlegg[] } {
  const fjernet: string[] = [];
  const vedlegg: Epostvedlegg[] = [];
  let tekst: string;
  let notat: string | undefined;
  let linjeskift: Tekstuttrekk["linjeskift"];
  if (ext === "msg") {
    const msg = lesMsg(bytes);
    tekst = msg.tekst;
    fjernet.push(...msg.vedlegg);
    vedlegg.push(...msg.rensbare);
    linjeskift = "crlf";
    notat = "Outlook-melding (.msg): kopien lagres som .eml med hoder og brødtekst.";
  } else {
    const utf16 = erUtf16(bytes);
    const rå = utf16 ? dekodTekst(bytes).tekst : binaerStreng(bytes);
    linjeskift = linjeskiftStil(rå);
    if (ext === "mbox") {
      const p = lesPostboks(rå, fjernet, utf16, vedlegg);
      tekst = p.tekst;
      notat = `postboks med ${p.antall} melding(er)`;
    } else if (ext === "emlx") {
      let m = rå.replace(/^\d+[ \t]*\r?\n/, "");
      const xml = m.lastIndexOf("<?xml ");
      if (xml > 0) m = m.slice(0, xml);
      tekst = lesMime(m, 0, fjernet, utf16, vedlegg);
      notat = "Apple Mail-melding (.emlx): kopien lagres som .eml.";
    } else tekst = lesMime(rå, 0, fjernet, utf16, vedlegg);
  }
  if (fjernet.length > 0) {
    const liste = `${fjernet.length} vedlegg tatt ut av kopien (kan ikke renses inne i e-posten): ${fjernet.map((n) => `«${n}»`).join(", ")}`;
    notat = notat ? `${notat} ${liste}` : liste;
  }
  const ut: Tekstuttrekk = { text: tekst, linjeskift };
  const rader = avsnittsrader(tekst);
  if (rader.length > 0) ut.rader = rader;
  if (notat) ut.notat = notat;
  return { uttrekk: ut, vedlegg };
}

/** Reads an .rtf file into its plain text. */
export function lesRtfFil(bytes: Uint8Array): Tekstuttrekk {
  const tekst = lesRtf(binaerStreng(bytes));
  const ut: Tekstuttrekk = { text: tekst, notat: "RTF: teksten er lest ut; kopien lagres som .txt uten formatering." };
  const rader = avsnittsrader(tekst);
  if (rader.length > 0) ut.rader = rader;
  return ut;
}
