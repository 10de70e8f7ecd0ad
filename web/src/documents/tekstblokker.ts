// A plain text too large to hold whole is read, detected and written in
// blocks. A block ends at a line end (in a line longer than a block, at a
// character boundary), so the same bytes give the same blocks each time; a
// value over a seam is found and coded with the end of the block before in
// front (`kant`).
import { filtypepost } from "../grunn/filtyper";
import { tusenskille } from "../grunn/sma";
import { sha256Lopende } from "../grunn/krypto";
import { blokkdekoder, dekodTekst, type Dekodet } from "../grunn/tekstkoding";

/**
 * A text over `grense` bytes is read in blocks of `størrelse` bytes, each with `kant` characters of the block
 * before in front. Detection, coding and the verifier hold many times a block's size while they work, and the
 * web view gives little of it back: on prose, blocks of 128 KiB peak some 600 MiB lower than blocks of 1 MiB
 * (bench/README.md), at no cost in time. Tests lower them.
 */
export const tekstblokk = { grense: 8 * 1024 * 1024, størrelse: 128 * 1024, kant: 4096 };

/**
 * A text read in blocks keeps its findings for the copy and the verifier, and the run's memory grows with
 * them: past this many the text is refused, as a hostile one packed with names would otherwise take the
 * machine's memory and hours. Tests lower it.
 */
export const stortekstgrense = { funn: 100_000 };
/** The start of the refusal's text, which the reading's failure text passes on as it stands. */
export const FOR_MANGE_FUNN = "for mange funn til å renses i én kjøring";
export const forMangeFunn = () =>
  `${FOR_MANGE_FUNN} (over ${tusenskille(stortekstgrense.funn)}); del den i mindre filer`;

export type Delleser = (fra: number, lengde: number) => Promise<Uint8Array>;

/** One block: its bytes [fra, til) of the file, the index of its first character in the whole text, its text. */
export interface Tekstdel {
  nr: number;
  fra: number;
  til: number;
  tegn: number;
  tekst: string;
}

/** How a text read in blocks was read: enough to read it again block for block, and to know it unchanged. */
export interface Tekststrom {
  koding: Dekodet["koding"];
  bom: boolean;
  /** Each block's end, in bytes. */
  grenser: number[];
  sjekksum: string;
}

export const ENDRET_UNDERVEIS = "endret mens den ble lest — kjør på nytt";
const mib = (n: number) => Math.floor(n / (1024 * 1024));

/** A plain text (not JSON, whose escapes span the whole file) over `tekstblokk.grense` is read in blocks. */
export function lesesIBlokker(ext: string, størrelse: number): boolean {
  return filtypepost(ext)?.leser === "rentekst" && størrelse > tekstblokk.grense;
}

/** Where a block read from `fra` ends: after its last line end, else at a character boundary. */
function blokkslutt(bytes: Uint8Array): number {
  const nl = bytes.lastIndexOf(0x0a);
  if (nl >= 0) return nl + 1;
  let n = bytes.length;
  while (n > 1 && (bytes[n - 1] & 0xc0) === 0x80) n--;
  // A lead byte at the end starts a character the next block holds.
  return bytes[n - 1] >= 0xc0 ? n - 1 : n;
}

/**
 * Reads a text of `størrelse` bytes block by block and hands each block on in
 * order. With `grenser` (a reading before) the blocks end where they ended then.
 */
export async function lesTekstdeler(
  les: Delleser, størrelse: number, hver: (del: Tekstdel) => Promise<void> | void, grenser?: readonly number[],
): Promise<Tekststrom> {
  const sum = sha256Lopende();
  const ut: Tekststrom = { koding: "utf-8", bom: false, grenser: [], sjekksum: "" };
  let dekod: ((b: Uint8Array) => string) | undefined;
  let fra = 0;
  let tegn = 0;
  for (let nr = 0; fra < størrelse; nr++) {
    const lengde = grenser ? (grenser[nr] ?? størrelse) - fra : Math.min(tekstblokk.størrelse, størrelse - fra);
    const bytes = await les(fra, lengde);
    if (bytes.length < lengde) throw new Error(ENDRET_UNDERVEIS);
    const del = !grenser && fra + bytes.length < størrelse ? bytes.subarray(0, blokkslutt(bytes)) : bytes;
    sum.legg(del);
    let tekst: string;
    if (nr === 0) {
      const d = dekodTekst(del);
      dekod = blokkdekoder(d.koding);
      if (!dekod)
        throw new Error(`for stor til å leses (over ${mib(tekstblokk.grense)} MiB tekst i UTF-16 eller blandet tegnsett; lagre den som UTF-8 eller del den i mindre filer)`);
      ut.koding = d.koding;
      ut.bom = d.bom;
      tekst = d.tekst;
    } else {
      try {
        tekst = dekod!(del);
      } catch {
        // strict UTF-8 met bytes of another encoding: the copy would not be the text
        throw new Error("for stor til å leses (tegnsettet skifter inne i teksten; lagre den som UTF-8 eller del den i mindre filer)");
      }
    }
    await hver({ nr, fra, til: fra + del.length, tegn, tekst });
    tegn += tekst.length;
    fra += del.length;
    ut.grenser.push(fra);
  }
  ut.sjekksum = sum.hex();
  return ut;
}

/** The end of a block read in front of the next: its last `tekstblokk.kant` characters, from a line start where there is one. */
export function kant(tekst: string): string {
  const fra = Math.max(0, tekst.length - tekstblokk.kant);
  const nl = tekst.indexOf("\n", fra);
  let s = nl >= 0 && nl < tekst.length - 1 && fra > 0 ? nl + 1 : fra;
  const c = tekst.charCodeAt(s);
  if (c >= 0xdc00 && c <= 0xdfff) s++;
  return tekst.slice(s);
}
