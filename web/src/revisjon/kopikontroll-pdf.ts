// The verifier's reading of a PDF: every indirect object, every string of its
// dictionaries, every stream decoded under the copy's inflate limits, images
// through OCR, and the text of pages whose fonts use two-byte glyph codes
// through pdf.js, which maps those codes to characters.
import {
  decodePDFRawStream,
  PDFArray,
  PDFDict,
  PDFDocument,
  PDFHexString,
  PDFName,
  PDFNumber,
  PDFRawStream,
  PDFRef,
  PDFString,
  type PDFObject,
} from "pdf-lib";
import { binaerStreng } from "../grunn/tekstkoding";
import { ForStorUtpakket } from "../documents/utpakking";
import type { Kopikontroll } from "./kopikontroll";
import { bildemetadata, sha256Hex } from "./metadata";
import { lesMotKilde } from "./kopikontroll-side";

const MAKS_DICTDYBDE = 6;
const BITE = 1024 * 1024;
const KJENTE_FILTRE = new Set(["FlateDecode", "LZWDecode", "ASCIIHexDecode", "ASCII85Decode", "RunLengthDecode", "Fl", "LZW", "AHx", "A85", "RL"]);
const BILDEFILTRE_ULESELIGE = new Set(["JPXDecode", "CCITTFaxDecode", "JBIG2Decode", "CCF"]);

function navn(o: PDFObject | undefined): string | undefined {
  return o instanceof PDFName ? o.decodeText() : undefined;
}

function filtre(dict: PDFDict): string[] {
  const f = dict.get(PDFName.of("Filter"));
  if (f instanceof PDFName) return [f.decodeText()];
  if (f instanceof PDFArray) return f.asArray().map((x) => navn(x) ?? "?");
  return [];
}

function strengverdi(o: PDFObject): string {
  if (o instanceof PDFString || o instanceof PDFHexString) {
    try {
      return o.decodeText();
    } catch {
      // a string pdf-lib cannot decode is searched as written
      return o instanceof PDFString ? o.asString() : "";
    }
  }
  return "";
}

/** The strings of a dictionary or array, nested up to six levels, without following references. */
function strenger(o: PDFObject, dybde = 0, ut: string[] = []): string[] {
  if (dybde > MAKS_DICTDYBDE) return ut;
  if (o instanceof PDFString || o instanceof PDFHexString) ut.push(strengverdi(o));
  else if (o instanceof PDFDict) for (const [, v] of o.entries()) strenger(v, dybde + 1, ut);
  else if (o instanceof PDFArray) for (const v of o.asArray()) strenger(v, dybde + 1, ut);
  return ut;
}

function tallverdi(dict: PDFDict, n: string): number | undefined {
  const v = dict.get(PDFName.of(n));
  return v instanceof PDFNumber ? v.asNumber() : undefined;
}

/** Decodes a stream by pulling its bytes in bites, so that a stream that inflates without end stops at the limit. */
function dekod(k: Kopikontroll, s: PDFRawStream): Uint8Array {
  const strøm = decodePDFRawStream(s);
  const biter: Uint8Array[] = [];
  let lengde = 0;
  for (;;) {
    const bit = strøm.getBytes(BITE);
    if (bit.length === 0) break;
    lengde += bit.length;
    k.budsjett.brukt += bit.length;
    if (lengde > k.budsjett.delgrense) throw new ForStorUtpakket(k.budsjett.delgrense);
    if (k.budsjett.brukt > k.budsjett.pakkegrense) throw new ForStorUtpakket(k.budsjett.pakkegrense);
    biter.push(Uint8Array.from(bit));
    if (bit.length < BITE) break;
  }
  const ut = new Uint8Array(lengde);
  let p = 0;
  for (const b of biter) {
    ut.set(b, p);
    p += b.length;
  }
  return ut;
}

/** The literal and hexadecimal strings of a content stream, in order. */
export function strengliteraler(t: string): string[] {
  const ut: string[] = [];
  let i = 0;
  while (i < t.length) {
    const c = t[i];
    if (c === "%") {
      while (i < t.length && t[i] !== "\n" && t[i] !== "\r") i++;
    } else if (c === "(") {
      let dybde = 1;
      let s = "";
      i++;
      while (i < t.length && dybde > 0) {
        const d = t[i];
        if (d === "\\") {
          const n = t[i + 1];
          const esc: Record<string, string> = { n: "\n", r: "\r", t: "\t", b: "\b", f: "\f", "(": "(", ")": ")", "\\": "\\" };
          if (n !== undefined && esc[n] !== undefined) {
            s += esc[n];
            i += 2;
          } else if (n !== undefined && /[0-7]/.test(n)) {
            const m = /^[0-7]{1,3}/.exec(t.slice(i + 1, i + 4))![0];
            s += String.fromCharCode(parseInt(m, 8) & 0xff);
            i += 1 + m.length;
          } else if (n === "\r" || n === "\n") {
            i += n === "\r" && t[i + 2] === "\n" ? 3 : 2;
          } else i += 1;
          continue;
        }
        if (d === "(") dybde++;
        else if (d === ")" && --dybde === 0) break;
        s += d;
        i++;
      }
      i++;
      ut.push(s);
    } else if (c === "<" && t[i + 1] !== "<") {
      const slutt = t.indexOf(">", i);
      if (slutt < 0) break;
      const hex = t.slice(i + 1, slutt).replace(/\s+/g, "");
      if (/^[0-9a-fA-F]*$/.test(hex)) {
        const h = hex.length % 2 ? hex + "0" : hex;
        let s = "";
        for (let j = 0; j < h.length; j += 2) s += String.fromCharCode(parseInt(h.slice(j, j + 2), 16));
        ut.push(s);
      }
      i = slutt + 1;
    } else if (c === "<") i += 2;
    else i++;
  }
  return ut;
}

/** Full pseudonym codes that the writer split over neighbouring strings are joined back. */
function skjøtKoder(biter: string[]): string[] {
  const ut: string[] = [];
  for (let i = 0; i < biter.length; i++) {
    if (/^\[[A-ZÆØÅ][A-ZÆØÅ.-]*_[A-Za-z0-9-]*$/.test(biter[i])) {
      let s = biter[i];
      let j = i + 1;
      while (j < biter.length && /^[A-Za-z0-9-]*\]?$/.test(biter[j]) && !s.endsWith("]")) s += biter[j++];
      if (/^\[[A-ZÆØÅ][A-ZÆØÅ.-]*_[A-Za-z0-9]+-[A-Za-z0-9]+\]$/.test(s)) {
        ut.push(s);
        i = j - 1;
        continue;
      }
    }
    ut.push(biter[i]);
  }
  return ut;
}

const DAGNUMMER = /(?:^|[^0-9])(?:[1-9]|[12][0-9]|3[01])[/.-]$/;

/** Searches the strings of a content stream alone, and joined, counting in a join only spans that cross it. */
function søkStrenger(k: Kopikontroll, biter: string[], sted: string): void {
  for (const b of biter) k.søk(b, sted);
  for (const skille of ["", " "]) {
    let samlet = "";
    const skjøter: number[] = [];
    for (const b of biter) {
      if (samlet) {
        skjøter.push(samlet.length);
        samlet += skille;
      }
      samlet += b;
    }
    if (skjøter.length === 0) continue;
    const krysser = k.spenn(samlet).filter((s) => {
      if (!skjøter.some((j) => s.start < j && s.end > j + skille.length)) return false;
      // The month and year after a day number are the rest of a date written across strings, not a value.
      const datoRest = /^[0-9]{1,2}[/.-]\s?(19|20)[0-9]{2}$/.test(samlet.slice(s.start, s.end));
      return !(datoRest && DAGNUMMER.test(samlet.slice(Math.max(0, s.start - 4), s.start)));
    });
    k.meld(krysser, `${sted} (tekstlag)`);
  }
}

const BARE_OPERATORER = /^(?:\s|[-+]?(?:\d+\.?\d*|\.\d+)|\/[^\s/[\]()<>{}%]*|\((?:\\[\s\S]|[^\\)])*\)|<[0-9a-fA-F\s]*>|<<|>>|[[\]{}]|%[^\r\n]*|[A-Za-z'"*]{1,3}\d?)*$/;

function utenTegnetall(t: string): string {
  if (t.length > 4 * 1024 * 1024 || !BARE_OPERATORER.test(t)) return t;
  return t.replace(/(^|[\s[\]])[-+]?(?:\d+\.?\d*|\.\d+)(?=[\s[\]]|$)/g, "$1");
}

interface Skriftinfo {
  toByte: boolean;
  utenKart: string[];
}

function skriftinfo(doc: PDFDocument): Skriftinfo {
  const info: Skriftinfo = { toByte: false, utenKart: [] };
  for (const [, o] of doc.context.enumerateIndirectObjects()) {
    if (!(o instanceof PDFDict) || navn(o.get(PDFName.of("Type"))) !== "Font") continue;
    const enc = navn(o.get(PDFName.of("Encoding")));
    const grunnskrift = navn(o.get(PDFName.of("BaseFont"))) ?? "uten navn";
    // A subset font's strings may be glyph numbers rather than characters; only its character map tells.
    if (enc?.startsWith("Identity-") || /^[A-Z]{6}\+/.test(grunnskrift)) {
      info.toByte = true;
      if (!o.get(PDFName.of("ToUnicode")) && enc?.startsWith("Identity-")) info.utenKart.push(grunnskrift);
    }
  }
  return info;
}

/** The pages' text as pdf.js maps it (two-byte glyph codes through the fonts' character maps). */
async function sidetekster(bytes: Uint8Array): Promise<string[] | undefined> {
  try {
    // Through our set-up: in the page pdf.js needs its worker's address, else it opens nothing.
    const { åpnePdfjs } = await import("../documents/pdfjs");
    const doc = await åpnePdfjs(bytes);
    const ut: string[] = [];
    try {
      for (let i = 1; i <= doc.numPages; i++) {
        const side = await doc.getPage(i);
        const innhold = await side.getTextContent();
        ut.push(
          innhold.items
            .map((it) => ("str" in it ? it.str + (it.hasEOL ? "\n" : "") : ""))
            .join(""),
        );
      }
    } finally {
      await doc.destroy();
    }
    return ut;
  } catch {
    // the caller marks these pages as unreadable
    return undefined;
  }
}

export async function lesPdf(k: Kopikontroll, data: Uint8Array, sted: string, dybde: number): Promise<void> {
  let doc: PDFDocument;
  try {
    doc = await PDFDocument.load(data, { ignoreEncryption: true, updateMetadata: false, throwOnInvalidObject: false });
  } catch (e) {
    k.uleselig(sted, `PDF lot seg ikke åpne (${e instanceof Error ? e.message : String(e)})`);
    return k.binær(data, sted);
  }
  const prefiks = sted ? `${sted} ` : "";
  if (dybde === 0) motKilden(k, doc);
  k.lesSnart(await jpegbilder(k, doc));
  for (const [ref, o] of doc.context.enumerateIndirectObjects()) {
    const objSted = `${prefiks}objekt ${(ref as PDFRef).objectNumber}`;
    if (o instanceof PDFRawStream) await lesStrøm(k, o, objSted, dybde);
    else if (o instanceof PDFDict || o instanceof PDFArray) k.søk(strenger(o).join("\n"), objSted);
    else if (o instanceof PDFString || o instanceof PDFHexString) k.søk(strengverdi(o), objSted);
  }
  const skrifter = skriftinfo(doc);
  if (skrifter.toByte) {
    const stedNavn = sted || "PDF";
    for (const s of skrifter.utenKart) k.uleselig(stedNavn, `skrift med to byte per tegn uten tegnkart (${s}); tekst i den kan sjekken ikke lese`);
    const sider = await sidetekster(data);
    if (sider === undefined) k.uleselig(stedNavn, "sidene med skrift med to byte per tegn lot seg ikke lese");
    else sider.forEach((t, i) => k.søk(t, `${prefiks}side ${i + 1} (tekstlag)`));
  }
}

/**
 * A page that draws one JPEG (the copy writer's page image) is read against the
 * source page of the same number, when the run can draw it (kopikontroll-side).
 */
function motKilden(k: Kopikontroll, doc: PDFDocument): void {
  const { kildeside, kodek, ocr } = k.kroker;
  if (!kildeside || !kodek || !ocr) return;
  const sider = new Map<Uint8Array, number>();
  const brukt = new Set<Uint8Array>();
  doc.getPages().forEach((side, i) => {
    const xobjekter = side.node.Resources()?.lookupMaybe(PDFName.of("XObject"), PDFDict);
    const bilder: PDFRawStream[] = [];
    for (const [, v] of xobjekter?.entries() ?? []) {
      const o = v instanceof PDFRef ? doc.context.lookup(v) : v;
      if (o instanceof PDFRawStream && navn(o.dict.get(PDFName.of("Subtype"))) === "Image") bilder.push(o);
    }
    if (bilder.length !== 1) return;
    const f = filtre(bilder[0].dict);
    if (f.length !== 1 || (f[0] !== "DCTDecode" && f[0] !== "DCT")) return;
    // A picture on two pages is read whole: it belongs to neither source page alone.
    const jpeg = bilder[0].contents;
    if (brukt.has(jpeg)) sider.delete(jpeg);
    else sider.set(jpeg, i);
    brukt.add(jpeg);
  });
  for (const [jpeg, i] of sider) k.lesere.set(jpeg, () => lesMotKilde(jpeg, i, kodek, kildeside, async (b) => ocr(b)));
}

/** The JPEG pictures the walk will read as they stand (the pages of a scanned copy), in the walk's order. */
async function jpegbilder(k: Kopikontroll, doc: PDFDocument): Promise<Uint8Array[]> {
  if (!k.kroker.ocr) return [];
  const ut: Uint8Array[] = [];
  for (const [, o] of doc.context.enumerateIndirectObjects()) {
    if (!(o instanceof PDFRawStream) || navn(o.dict.get(PDFName.of("Subtype"))) !== "Image") continue;
    const f = filtre(o.dict);
    if (f.length !== 1 || (f[0] !== "DCTDecode" && f[0] !== "DCT")) continue;
    if (k.kjente.size > 0 && k.kjente.has(await sha256Hex(o.contents))) continue;
    ut.push(o.contents);
  }
  return ut;
}

async function lesStrøm(k: Kopikontroll, s: PDFRawStream, sted: string, dybde: number): Promise<void> {
  if (k.kjente.size > 0) {
    if (k.kjente.has(await sha256Hex(s.contents))) return;
  }
  const dict = s.dict;
  k.søk(strenger(dict).join("\n"), sted);
  const type = navn(dict.get(PDFName.of("Type")));
  const subtype = navn(dict.get(PDFName.of("Subtype")));
  const f = filtre(dict);
  if (subtype === "Image") return lesBilde(k, s, f, sted);
  if (f.some((x) => !KJENTE_FILTRE.has(x))) {
    k.uleselig(sted, `strøm med filter ${f.join("+")} kan ikke dekodes`);
    return k.binær(s.contents, sted);
  }
  let bytes: Uint8Array;
  try {
    bytes = f.length ? dekod(k, s) : s.contents;
  } catch (e) {
    return k.uleselig(sted, e instanceof ForStorUtpakket ? e.message : "strømmen lot seg ikke dekomprimere");
  }
  if (type === "EmbeddedFile") return k.bytes(bytes, "vedlegg", `${sted} (vedlegg)`, dybde + 1);
  if (type === "Metadata" || subtype === "XML" || /<x:xmpmeta|<\?xpacket/.test(binaerStreng(bytes.subarray(0, 512)))) {
    return k.xml(new TextDecoder("utf-8").decode(bytes), "xmp.xml", `${sted} (XMP)`);
  }
  if (type === "XRef" || tallverdi(dict, "Length1") !== undefined || tallverdi(dict, "Length2") !== undefined ||
    subtype === "Type1C" || subtype === "CIDFontType0C" || subtype === "OpenType") {
    return k.binær(bytes, sted);
  }
  const tekst = binaerStreng(bytes);
  if (type === "ObjStm") {
    k.søk(tekst, sted);
    for (const t of strengliteraler(tekst)) k.søk(t, sted);
    return;
  }
  søkStrenger(k, skjøtKoder(strengliteraler(tekst)), sted);
  k.binær(Uint8Array.from(utenTegnetall(tekst), (c) => c.charCodeAt(0) & 0xff), sted);
}

function fargerom(dict: PDFDict, kontekst: PDFDict["context"]): { kanaler: number; navn: string } | undefined {
  let cs: PDFObject | undefined = dict.get(PDFName.of("ColorSpace"));
  if (cs instanceof PDFRef) cs = kontekst.lookup(cs);
  const n = navn(cs);
  if (n === "DeviceRGB") return { kanaler: 3, navn: n };
  if (n === "DeviceGray") return { kanaler: 1, navn: n };
  if (n === "DeviceCMYK") return { kanaler: 4, navn: n };
  if (cs instanceof PDFArray && navn(cs.get(0)) === "ICCBased") {
    let profil: PDFObject | undefined = cs.get(1);
    if (profil instanceof PDFRef) profil = kontekst.lookup(profil);
    const d = profil instanceof PDFRawStream ? profil.dict : undefined;
    const kanaler = d ? tallverdi(d, "N") : undefined;
    if (kanaler === 1 || kanaler === 3 || kanaler === 4) return { kanaler, navn: "ICCBased" };
    return undefined;
  }
  return undefined;
}

function fargeromNavn(dict: PDFDict): string {
  const cs = dict.get(PDFName.of("ColorSpace"));
  if (!cs) return "ukjent";
  return navn(cs) ?? "indeksert/annet";
}

async function lesBilde(k: Kopikontroll, s: PDFRawStream, f: string[], sted: string): Promise<void> {
  const bildeSted = `${sted} (bilde)`;
  if (f.includes("DCTDecode") || f.includes("DCT")) {
    let jpeg = s.contents;
    if (f.length > 1) {
      try {
        const før = f.filter((x) => x !== "DCTDecode" && x !== "DCT");
        if (før.some((x) => !KJENTE_FILTRE.has(x))) throw new Error();
        jpeg = dekod(k, s);
      } catch {
        // recorded as an unreadable part
        return k.uleselig(sted, "bildet lot seg ikke dekomprimere");
      }
    }
    await k.ocr(jpeg, bildeSted);
    for (const seg of bildemetadata(jpeg)) k.binær(seg, `${sted} (bildemetadata)`);
    return;
  }
  const uleselige = f.filter((x) => BILDEFILTRE_ULESELIGE.has(x));
  if (uleselige.length) return k.uleselig(sted, `bilde i et format sjekken ikke kan lese (${f.join("+")})`);
  if (f.some((x) => !KJENTE_FILTRE.has(x))) return k.uleselig(sted, `strøm med filter ${f.join("+")} kan ikke dekodes`);
  if (!k.kroker.pngFraPiksler || !k.kroker.ocr) return k.merk(sted, "pikselbilde ikke lest (ingen bildekrok)");
  const bredde = tallverdi(s.dict, "Width");
  const hoyde = tallverdi(s.dict, "Height");
  const bits = tallverdi(s.dict, "BitsPerComponent");
  const rom = fargerom(s.dict, s.dict.context);
  if (!bredde || !hoyde || bits !== 8 || !rom) {
    return k.uleselig(sted, `bilde ${bredde ?? "?"}×${hoyde ?? "?"} ${fargeromNavn(s.dict)} ${bits ?? "?"} bit kunne ikke gjøres om; ikke OCR-lest`);
  }
  let data: Uint8Array;
  try {
    data = f.length ? dekod(k, s) : s.contents;
  } catch {
    // recorded as an unreadable part
    return k.uleselig(sted, "bildet lot seg ikke dekomprimere");
  }
  if (data.length < bredde * hoyde * rom.kanaler) return k.uleselig(sted, "bildedata kortere enn ventet; ikke OCR-lest");
  let png: Uint8Array | null | undefined;
  try {
    png = await k.kroker.pngFraPiksler({ bredde, hoyde, kanaler: rom.kanaler, data });
  } catch {
    // no PNG: recorded as an unreadable part below
    png = null;
  }
  if (!png) return k.uleselig(sted, "bildet kunne ikke gjøres om til PNG");
  await k.ocr(png, bildeSted);
}
