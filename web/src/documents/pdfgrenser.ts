// What a PDF is held to before any reader opens it. The readers (pdf.js,
// pdf-lib) inflate a stream whole and believe the counts a file declares, so a
// small file can claim gigabytes: every packed stream is inflated here once
// under the part limit without keeping its bytes, and the declared object
// counts and the pages are capped. A refusal names what is wrong.
import { tusenskille } from "../grunn/sma";
import { DELGRENSE, ForStorUtpakket, provUtpakking } from "./utpakking";

/** Most pages a PDF may have to be read. */
export const SIDEGRENSE = 2000;
/** Most objects a PDF may declare (in its objects, an object stream or its cross-reference size). */
export const OBJEKTGRENSE = 1_000_000;

/** Thrown when a PDF is over one of its limits; the message is the reason as the user reads it. */
export class PdfOverGrense extends Error {
  constructor(melding: string) {
    super(melding);
    this.name = "PdfOverGrense";
  }
}

export const forMangeSider = () => new PdfOverGrense(`har for mange sider til å leses (over ${tusenskille(SIDEGRENSE)})`);
const forMangeObjekter = () => new PdfOverGrense(`har for mange objekter til å leses (over ${tusenskille(OBJEKTGRENSE)})`);

const STRØM = /stream\r?\n/g;
const OBJEKT = /\d+\s+\d+\s+obj\b/g;
const SIDE = /\/Type\s*\/Page(?![A-Za-z])/g;

/** Throws `PdfOverGrense` when the PDF's streams, objects or declared counts are over the limits. */
export async function sjekkPdfGrenser(bytes: Uint8Array): Promise<void> {
  // One byte to one character, so positions in the text are positions in the bytes.
  const tekst = new TextDecoder("latin1").decode(bytes);
  let objekter = 0;
  for (OBJEKT.lastIndex = 0; OBJEKT.exec(tekst); ) if (++objekter > OBJEKTGRENSE) throw forMangeObjekter();
  for (const m of tekst.matchAll(/\/(?:N|Size)\s+(\d+)/g)) if (Number(m[1]) > OBJEKTGRENSE) throw forMangeObjekter();
  // The page objects as written, whatever count the page tree claims (pdf.js believes the count).
  let sider = 0;
  for (SIDE.lastIndex = 0; SIDE.exec(tekst); ) if (++sider > SIDEGRENSE) throw forMangeSider();
  for (const m of tekst.matchAll(STRØM)) {
    const start = m.index + m[0].length;
    const før = tekst.lastIndexOf("obj", m.index);
    const ordbok = tekst.slice(Math.max(før, m.index - 4096, 0), m.index);
    if (!/\/(FlateDecode|Fl)\b/.test(ordbok) || /\/(LZWDecode|ASCII85Decode|ASCIIHexDecode|RunLengthDecode)\b/.test(ordbok)) continue;
    const slutt = tekst.indexOf("endstream", start);
    try {
      await provUtpakking(bytes.subarray(start, slutt < 0 ? bytes.length : slutt), "deflate", DELGRENSE);
    } catch (e) {
      if (e instanceof ForStorUtpakket) throw new PdfOverGrense(`har en strøm som blir ${e.message}`);
      // A damaged stream is the readers' to judge.
    }
  }
}
