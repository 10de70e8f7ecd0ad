// Text extraction: one file's bytes become the text that detection reads,
// chosen by the file's extension, with the blocks and rows the table-aware
// passes use and the notes the copy report shows. A reader that fails throws;
// the caller records `lesefeilTekst` as the file's reason and goes on.
import { dekodingsnotat, dekodTekst } from "../grunn/tekstkoding";
import { harSystemfeil } from "../grunn/systemtekster";
import { PdfOverGrense } from "./pdfgrenser";
import { FOR_MANGE_FUNN } from "./tekstblokker";
import { avsnittsrader, type Spenn, type Tabellrad, type Tekstuttrekk } from "./uttrekk";
import { endelserDer, erFiltype, filtypepostEksakt, type Leserslot, type Officeart } from "../grunn/filtyper";

export { avsnittsrader, leggTilEgenskapstekst, leggTilTillegg, tilleggFraTekster } from "./uttrekk";
export type { Cellested, Sporingsmerke, Tekstblokk, Spenn, Tabellrad, Sporingspar, Tekstuttrekk } from "./uttrekk";

/** One listed document, as the host's `list_documents` answers it. */
export interface Dokumentoppforing {
  path: string;
  name: string;
  ext: string;
  size: number;
  relative: string;
}

export type { Officeart } from "../grunn/filtyper";

/** The kinds whose copies a picture's copy maker makes. */
export const BILDEENDELSER = endelserDer((p) => p.kopimaker === "bilde");

/** The Office package an extension (as written) is, from its kind's record. */
export function officeArt(ext: string): Officeart | undefined {
  return filtypepostEksakt(ext)?.kontorart;
}

/** Thrown for a kind whose reader this version does not have. */
export class LeserMangler extends Error {
  constructor(ext: string) {
    super(`leseren for .${ext} finnes ikke i denne versjonen`);
    this.name = "LeserMangler";
  }
}

export type Leser = (bytes: Uint8Array, ext: string) => Promise<Tekstuttrekk> | Tekstuttrekk;

/**
 * The readers, one slot each, named by the kinds' records (grunn/filtyper.ts).
 * A reader that is not in a build throws `LeserMangler`. Those with their own
 * modules load with the first file of their kind: a run of plain texts never
 * loads the PDF or Office code.
 */
export const lesere: Record<Leserslot, Leser> = {
  rentekst: (bytes, ext) => lesRentekst(bytes, ext),
  json: (bytes) => lesJson(bytes),
  epost: async (bytes, ext) => (await import("./epostleser")).lesEpostfil(bytes, ext),
  rtf: async (bytes) => (await import("./epostleser")).lesRtfFil(bytes),
  word: async (bytes) => (await import("./kontorlesere")).lesWordfil(bytes, hentTekst),
  arbeidsbok: async (bytes) => (await import("./kontorlesere")).lesArbeidsbok(bytes, hentTekst),
  xls: async (bytes) => (await import("./kontorlesere")).lesXls(bytes, hentTekst),
  presentasjon: async (bytes) => (await import("./kontorlesere")).lesPresentasjon(bytes, hentTekst),
  pdf: async (bytes) => {
    const [{ pdfSiderSomTekst, pdfTekst }, { pdfUttrekk }, { lesBilderIPdf, lesSkannetPdf }] = await Promise.all([
      import("./pdftekst"), import("./pdfuttrekk"), import("./bildeuttrekk"),
    ]);
    const oppsett = await pdfTekst(bytes);
    const uttrekk = await pdfUttrekk(pdfSiderSomTekst(oppsett), bytes);
    return uttrekk.warning ? lesSkannetPdf(uttrekk, bytes, oppsett) : lesBilderIPdf(uttrekk, bytes, oppsett);
  },
  bilde: async (bytes) => (await import("./bildeuttrekk")).lesBildefil(bytes),
  gammelPpt: () => ({ text: "", warning: "Gammel .ppt (97–2003) støttes ikke. Lagre som .pptx og kjør på nytt." }),
};

const IKKE_ASCII = /[^\x00-\x7f]/;

/** Reads one file by its extension. Throws when the file's reader fails. */
/**
 * The most bytes of plain text (txt, md, csv, json) a run cleans: the finders,
 * the search list and the copy hold a text many times over, so a larger one
 * is refused before it is read, with the reason, and the rest of the folder is cleaned.
 */
export const TEKSTGRENSE = 32 * 1024 * 1024;
export const RENTEKST = endelserDer((p) => p.rentekst);

/** The refusal of a plain text over `TEKSTGRENSE`, or undefined when it is not one. */
export function forStorTekst(ext: string, størrelse: number): Error | undefined {
  if (!RENTEKST.has(ext.toLowerCase()) || størrelse <= TEKSTGRENSE) return undefined;
  return new Error(`for stor til å leses (over ${TEKSTGRENSE / (1024 * 1024)} MiB tekst; del den i mindre filer)`);
}

export async function hentTekst(fil: Pick<Dokumentoppforing, "ext">, bytes: Uint8Array): Promise<Tekstuttrekk> {
  const ext = fil.ext;
  const stor = forStorTekst(ext, bytes.length);
  if (stor) throw stor;
  const post = filtypepostEksakt(ext);
  if (post) return lesere[post.leser](bytes, ext);
  return { text: dekodTekst(bytes).tekst };
}

/** txt, md and csv: the decoded text, its rows, and how it was decoded. */
export function lesRentekst(bytes: Uint8Array, ext: string): Tekstuttrekk {
  const d = dekodTekst(bytes);
  const csv = erFiltype(ext, "csv");
  const ut: Tekstuttrekk = { text: d.tekst };
  const rader = tekstrader(d.tekst, csv);
  if (rader.length > 0) ut.rader = rader;
  const ikkeAscii = IKKE_ASCII.test(d.tekst);
  // A spreadsheet program reads a CSV's letters right only with the mark.
  const merke = d.bom || (csv && d.koding !== "utf-8" && ikkeAscii);
  if (ikkeAscii) {
    const notat = dekodingsnotat(d, merke && !d.bom);
    if (notat) ut.notat = notat;
  }
  if (merke) ut.utf8Merke = true;
  return ut;
}

function lesJson(bytes: Uint8Array): Tekstuttrekk {
  const d = dekodTekst(bytes);
  const ut: Tekstuttrekk = { text: dekodJsonEscapes(d.tekst) };
  if (d.bom) ut.utf8Merke = true;
  return ut;
}

/**
 * Writes the characters of "\u" escapes at U+00A0 and above as themselves, so
 * detection sees "ø" and not its escape. Lone surrogates, U+2028/U+2029 and
 * escapes whose backslash is itself escaped stay as written.
 */
export function dekodJsonEscapes(tekst: string): string {
  const hex = (i: number) => (/^[0-9a-fA-F]{4}$/.test(tekst.slice(i, i + 4)) ? parseInt(tekst.slice(i, i + 4), 16) : -1);
  let ut = "";
  let i = 0;
  while (i < tekst.length) {
    if (tekst[i] !== "\\") {
      const neste = tekst.indexOf("\\", i);
      const slutt = neste < 0 ? tekst.length : neste;
      ut += tekst.slice(i, slutt);
      i = slutt;
      continue;
    }
    let j = i;
    while (tekst[j] === "\\") j++;
    // An even run is escaped backslashes; an odd one ends in a real escape.
    ut += tekst.slice(i, j - 1);
    const k = hex(j + 1);
    if ((j - i) % 2 === 0 || tekst[j] !== "u" || k < 0) {
      ut += "\\";
      i = j;
      continue;
    }
    let tegn: string | null = null;
    let lengde = 6;
    if (k >= 0xd800 && k <= 0xdbff) {
      const lav = tekst.slice(j + 5, j + 7) === "\\u" ? hex(j + 7) : -1;
      if (lav >= 0xdc00 && lav <= 0xdfff) {
        tegn = String.fromCharCode(k, lav);
        lengde = 12;
      }
    } else if (k >= 0xa0 && !(k >= 0xdc00 && k <= 0xdfff) && k !== 0x2028 && k !== 0x2029) {
      tegn = String.fromCharCode(k);
    }
    ut += tegn ?? tekst.slice(j - 1, j - 1 + 6);
    i = j - 1 + (tegn ? lengde : 6);
  }
  return ut;
}

/** The CSV separator: the most frequent of ";", TAB and "," outside quotes in the first twenty lines. */
export function csvSkilletegn(tekst: string): string {
  const antall = new Map<string, number>([
    [";", 0],
    ["\t", 0],
    [",", 0],
  ]);
  let sitert = false;
  let linjer = 0;
  for (const c of tekst) {
    if (c === "\n" && ++linjer >= 20) break;
    if (c === '"') sitert = !sitert;
    else if (!sitert && antall.has(c)) antall.set(c, antall.get(c)! + 1);
  }
  let best = ",";
  let mest = 0;
  for (const [c, n] of antall)
    if (n > mest) {
      best = c;
      mest = n;
    }
  return best;
}

const BLANK = /^\s*$/;

/** Table rows of a text: CSV lines, or the lines of each paragraph of two lines or more. */
export function tekstrader(tekst: string, csv: boolean): Tabellrad[] {
  return csv ? csvRader(tekst) : avsnittsrader(tekst);
}


function csvRader(tekst: string): Tabellrad[] {
  const skille = csvSkilletegn(tekst);
  const rader: Tabellrad[] = [];
  let celler: Spenn[] = [];
  let cellestart = 0;
  let sitert = false;
  const cellen = (slutt: number) => {
    let s = cellestart;
    let e = slutt;
    if (e > s && tekst[e - 1] === "\r") e--;
    if (e - s >= 2 && tekst[s] === '"' && tekst[e - 1] === '"') {
      s++;
      e--;
    }
    if (!BLANK.test(tekst.slice(s, e))) celler.push({ start: s, end: e });
  };
  const linjen = () => {
    if (celler.length >= 2) rader.push(celler);
    celler = [];
  };
  for (let i = 0; i <= tekst.length; i++) {
    const c = tekst[i];
    if (i === tekst.length) {
      cellen(i);
      linjen();
    } else if (c === '"') sitert = !sitert;
    else if (!sitert && c === skille) {
      cellen(i);
      cellestart = i + 1;
    } else if (!sitert && c === "\n") {
      cellen(i);
      linjen();
      cellestart = i + 1;
    }
  }
  return rader;
}


const PASSORD = "passordbeskyttet — åpne filen, fjern passordet og kjør på nytt";
const CFB = [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1];

function begynner(b: Uint8Array, tegn: string | number[]): boolean {
  const koder = typeof tegn === "string" ? Array.from(tegn, (c) => c.charCodeAt(0)) : tegn;
  return b.length >= koder.length && koder.every((k, i) => b[i] === k);
}

function latin1(b: Uint8Array): string {
  return new TextDecoder("latin1").decode(b);
}

/** The short reason shown for a file that could not be read; never names the file. */
export function lesefeilTekst(bytes: Uint8Array | null | undefined, ext: string, feil: unknown): string {
  const melding = feil instanceof Error ? feil.message : String(feil ?? "");
  if (!bytes) {
    // The host's texts come from the one table (delt.json); a Windows share's own come through as they are.
    if (harSystemfeil(melding, "EACCES", "EPERM") || /access is denied|os error (1|5|13)\)/i.test(melding))
      return "ingen tilgang — sjekk tilgangen til filen og mappen og prøv igjen";
    if (harSystemfeil(melding, "ENOENT") || /cannot find the (file|path)|os error (2|3)\)/i.test(melding))
      return "finnes ikke lenger — flyttet eller slettet mens mappen var åpen";
    if (harSystemfeil(melding, "EBUSY", "ETXTBSY") || /being used by another process|os error (16|32|33)\)/i.test(melding))
      return "åpen i et annet program — lukk den og prøv igjen";
    // The host refuses files too large to carry to the page.
    const stor = /for stor til å leses \([^)]*\)/.exec(melding);
    if (stor) return stor[0];
    if (melding.startsWith(FOR_MANGE_FUNN)) return melding;
    return `kunne ikke åpnes (${melding})`;
  }
  if (bytes.length === 0) return "tom fil (0 byte)";
  if (feil instanceof PdfOverGrense) return feil.message;
  // The unpacker refuses parts that inflate past its limit.
  const utpakket = /(for stor når den pakkes ut|har for mange deler til å pakkes ut|for stor til å leses) \([^)]*\)/.exec(melding);
  if (utpakket) return utpakket[0];
  const art = officeArt(ext);
  if (begynner(bytes, CFB)) {
    const hode = new TextDecoder("utf-16le").decode(bytes.subarray(0, 65536));
    if (hode.includes("EncryptedPackage") || /password/i.test(melding)) return PASSORD;
    if (art) return "er egentlig i det gamle Office-formatet (.doc/.xls/.ppt) — lagre den på nytt i nyere format";
  }
  if (feil instanceof LeserMangler) return "kan ikke leses ennå — denne versjonen av Vuzuv mangler leseren";
  if (/password|passord|encrypt/i.test(melding)) return PASSORD;
  if (art) {
    if (begynner(bytes, "{\\rtf")) return "er egentlig en RTF-fil — lagre den på nytt som Word-dokument";
    if (begynner(bytes, "PK")) return "skadet eller avkuttet (zipen lot seg ikke åpne)";
    return "er ikke et Office-dokument, selv om endelsen sier det";
  }
  if (erFiltype(ext, "pdf")) {
    if (!begynner(bytes, "%PDF-")) return "er ikke en PDF, selv om endelsen sier det";
    if (/%%EOF\s*$/.test(latin1(bytes.subarray(Math.max(0, bytes.length - 64))))) return `PDF-en lot seg ikke lese (${melding})`;
    return "skadet eller avkuttet PDF";
  }
  return `kunne ikke leses (${melding})`;
}

/** The status line of an image or scanned PDF that gave no text. */
export function bildestatus(ext: string, warning: string | undefined, svarteIkke = false): string {
  const bilde = BILDEENDELSER.has(ext);
  const pdf = erFiltype(ext, "pdf");
  const emne = bilde ? "Bilde" : pdf ? "Skannet PDF" : "Bildene i filen";
  const v = warning ?? "";
  if (svarteIkke) return `${emne} · ikke lest, bildeleseren svarte ikke`;
  // Older scan buffers hold the reason as other systems wrote it.
  if (/tekstgjenkjenningen(?: \(tesseract\))? mangler|macOS/.test(v)) return `${bilde ? "Bilde" : "Skannet PDF"} · tekstgjenkjenning mangler`;
  const ansikter = bilde ? /(\d+) ansikt/.exec(v) : null;
  if (ansikter) {
    const n = Number(ansikter[1]);
    return `Bilde · ${n} ${n === 1 ? "ansikt" : "ansikter"} pikseleres`;
  }
  if ((bilde || pdf) && v.includes("kunne ikke leses")) return `${emne} · kunne ikke leses`;
  if (bilde) return "Bilde · ingen tekst eller ansikter";
  if (pdf && v.includes("ingen sider")) return "PDF · ingen sider";
  return "Ingen tekst å lese";
}
