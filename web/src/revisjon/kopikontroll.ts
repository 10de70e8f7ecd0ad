// The copy verifier: reads a finished copy the way an adversary would (every
// part of a package, every attribute, metadata of images, binary data as text
// in several encodings, packed streams and Base64 blocks, text in images) and
// looks for the values that were to be replaced, with the writer's own span
// finder. What it still finds is a remainder; what it cannot read is an unread
// part. It never changes the copy and never throws for bad input.
import { erOrdliktFornavn } from "../detect/leksikon";
import { binaerStreng, fraBase64 } from "../grunn/tekstkoding";
import { fraQuotedPrintable, fraUtf7, fraUuencode } from "../documents/epost";
import { lesRtf } from "../documents/rtf";
import { apnePakke, ForStorUtpakket, nyttBudsjett, pakkUt, type Utpakkingsbudsjett } from "../documents/utpakking";
import { bildemetadata, harMagi, sha256Hex } from "./metadata";

export { bildemetadata, sha256Hex } from "./metadata";
import { tiffSider, tiffSidetall } from "../documents/tiff";
import { SAMTIDIGE_LESNINGER, type Bildekodek } from "../documents/bildeleser";
import type { Kildeside } from "./kopikontroll-side";

export interface Spenn {
  start: number;
  end: number;
  token: string;
}

export interface Finnervalg {
  /** Text drawn from XML: a line end is an edge, not a blank. */
  linjekant?: boolean;
  /** Relationship targets, paths and links. */
  sti?: boolean;
  /** Header and footer texts of workbooks. */
  celle?: boolean;
}

export type Spennfinner = (tekst: string, valg?: Finnervalg) => Spenn[];

export interface Ocrsvar {
  tekst: string;
  rutefelt?: number;
  ulesteFelt?: { lest: string }[];
}

export interface Regeltreff {
  start: number;
  end: number;
  navn: string;
  sifre: string;
}

export interface Piksler {
  bredde: number;
  hoyde: number;
  kanaler: number;
  data: Uint8Array;
}

export interface Kontrollkroker {
  ocr?: (bilde: Uint8Array) => Promise<string | Ocrsvar | null | undefined> | string | Ocrsvar | null | undefined;
  finnOcr?: Spennfinner;
  regler?: (tekst: string) => Regeltreff[];
  beholdte?: ReadonlySet<string>;
  tillatt?: ReadonlyMap<string, number>;
  pngFraPiksler?: (p: Piksler) => Promise<Uint8Array | null | undefined> | Uint8Array | null | undefined;
  /** The source page a PDF copy's page image was drawn from, and the scan's reading of it (see kopikontroll-side). */
  kildeside?: (side: number, bredde: number, høyde: number) => Promise<Kildeside | undefined>;
  /** Decodes the copy's page images and encodes the bands read again. */
  kodek?: Bildekodek;
}

export interface Rest {
  token: string;
  sted: string;
}

export interface Kontrollresultat {
  rester: Rest[];
  merknader: string[];
  ulest: string[];
}

const MIB = 1024 * 1024;
/** Most bytes one packed part may inflate to, and all of one copy together. */
export const KONTROLL_DELGRENSE = 32 * MIB;
export const KONTROLL_KOPIGRENSE = 256 * MIB;
export const MAKS_DYBDE = 3;
export const MAKS_BASE64 = 40;
/** Long texts and binary parts are searched in windows that overlap by enough for any value. */
export const VINDU = 1 * MIB;
const OVERLAPP = 4096;

const SKRIFTER = new Set(["odttf", "fntdata", "ttf", "otf", "woff", "woff2", "eot"]);
const BILDEENDELSER = new Set(["png", "jpg", "jpeg", "jpe", "gif", "bmp", "tif", "tiff", "webp"]);
const ULESELIGE_BILDER = new Set([
  "dib", "heic", "heif", "jp2", "jpx", "j2k", "wdp", "jxr", "hdp", "pict", "pct", "avif", "ico", "cur", "tga", "psd",
]);
const XMLENDELSER = new Set(["xml", "rels", "vml", "svg", "htm", "html", "xhtml", "mht"]);
const TEKSTENDELSER = new Set([
  "xml", "rels", "txt", "vml", "svg", "json", "htm", "html", "xhtml", "mht", "csv", "md", "ics", "vcf", "eml", "rtf",
  "log", "ini", "cfg", "yml", "yaml", "js", "css",
]);

/** Earlier readings of a Word part with tracked changes, and number formats as shown, from the Word and workbook readers. */
export const xmlLesere: { docxLesninger?: (xml: string) => string[]; formatTekster?: (xml: string) => string[] } = {};

/** The readers load with the first part that needs them: a run without Office copies never loads them. */
async function xmlLesereFor(xml: string, navn: string): Promise<void> {
  if (!xmlLesere.docxLesninger && /(^|\/)word\//.test(navn)) xmlLesere.docxLesninger = (await import("../documents/word")).docxLesninger;
  if (!xmlLesere.formatTekster && /formatCode/.test(xml)) xmlLesere.formatTekster = (await import("../documents/arbeidsbok")).formatTekster;
}

function endelse(navn: string): string {
  const sist = navn.split(/[\\/]/).pop() ?? "";
  const i = sist.lastIndexOf(".");
  return i <= 0 ? "" : sist.slice(i + 1).toLowerCase();
}

function erZip(b: Uint8Array): boolean {
  return b.length > 4 && harMagi(b, 0x50, 0x4b, 3, 4);
}

function erBildemagi(b: Uint8Array): boolean {
  return (
    harMagi(b, 0xff, 0xd8) ||
    harMagi(b, 0x89, 0x50, 0x4e, 0x47) ||
    harMagi(b, 0x47, 0x49, 0x46) ||
    harMagi(b, 0x49, 0x49, 0x2a) ||
    harMagi(b, 0x4d, 0x4d, 0x00, 0x2a) ||
    (harMagi(b, 0x42, 0x4d) && b.length > 26) ||
    (harMagi(b, 0x52, 0x49, 0x46, 0x46) && b[8] === 0x57 && b[9] === 0x45 && b[10] === 0x42 && b[11] === 0x50)
  );
}

/** A package, a PDF, a picture or a gzip stream by its first bytes. */
function erFilbytes(b: Uint8Array): boolean {
  return erZip(b) || harMagi(b, 0x25, 0x50, 0x44, 0x46) || erBildemagi(b) || harMagi(b, 0x1f, 0x8b);
}

const BASE64_RUNE = /[A-Za-z0-9+/][A-Za-z0-9+/\s]{62,}[A-Za-z0-9+/]={0,2}/;

/**
 * The text with each Base64 run that holds a file (a mail's attachment) blanked,
 * as many as `base64Blokker` opens: it reads them as the files they are, and
 * their letters are no text (a random run can spell a short name).
 */
export function utenBase64Filer(t: string, plass: number): string {
  let ut = t;
  for (const { start, end, rå } of base64Runer(t)) {
    if (plass <= 0) break;
    if (rå.length % 4 !== 0 || rå.length < 24 || /^[0-9a-fA-F]+$/.test(rå)) continue;
    let først: Uint8Array;
    try {
      først = fraBase64(rå.slice(0, 24));
    } catch {
      // not Base64 after all: it stays text
      continue;
    }
    if (!erFilbytes(først)) continue;
    plass--;
    ut = ut.slice(0, start) + ut.slice(start, end).replace(/\S/g, " ") + ut.slice(end);
  }
  return ut;
}

/**
 * The Base64 runs of a text, where each lies and its characters without blanks.
 * A run that begins with a word on a line before its data (a header's «base64»)
 * begins at the data's first line.
 */
function base64Runer(t: string): { start: number; end: number; rå: string }[] {
  const ut: { start: number; end: number; rå: string }[] = [];
  for (const m of t.matchAll(new RegExp(BASE64_RUNE.source, "g"))) {
    let start = m.index;
    let run = m[0];
    const nl = run.indexOf("\n");
    if (run.replace(/\s+/g, "").length % 4 !== 0 && nl >= 0) {
      const rest = run.slice(nl).replace(/^\s+/, "");
      if (rest.length >= 64) {
        start += run.length - rest.length;
        run = rest;
      }
    }
    ut.push({ start, end: m.index + m[0].length, rå: run.replace(/\s+/g, "") });
  }
  return ut;
}

/** No NUL and under 2 % control characters in the first 2,048 bytes. */
export function serUtSomTekst(b: Uint8Array): boolean {
  const n = Math.min(b.length, 2048);
  let kontroll = 0;
  for (let i = 0; i < n; i++) {
    const c = b[i];
    if (c === 0) return false;
    if (c < 0x20 && c !== 9 && c !== 10 && c !== 12 && c !== 13) kontroll++;
  }
  return kontroll < n * 0.02 || n === 0;
}

const UTF8_STRENG = new TextDecoder("utf-8", { fatal: true });
const UTF8 = new TextDecoder("utf-8");

function dekodTekstbytes(b: Uint8Array): string {
  try {
    return UTF8_STRENG.decode(b);
  } catch {
    // not UTF-8: searched byte by byte
    return binaerStreng(b);
  }
}

const ENTITETER: Record<string, string> = { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'", nbsp: "\u00a0" };

export function xmlEntiteter(t: string): string {
  if (!t.includes("&")) return t;
  return t.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);/g, (hel, e: string) => {
    if (e[0] === "#") {
      const k = e[1] === "x" || e[1] === "X" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
      return k > 0 && k <= 0x10ffff ? String.fromCodePoint(k) : hel;
    }
    return ENTITETER[e] ?? hel;
  });
}

/** Splits a place into its base and its trailing " (…)" readings. */
function delSted(sted: string): [string, string] {
  const m = /^(.*?)((?: \([^()]*\))*)$/s.exec(sted);
  return m ? [m[1], m[2]] : [sted, ""];
}

const KORTE_NAVN = new Set(["jan", "tor", "ole"]);

/** Leaves out short first names that are also words ("Per", "Tor"), which a copy may hold for other reasons. */
export function innpakketFinner(finn: Spennfinner): Spennfinner {
  return (tekst, valg) =>
    finn(tekst, valg).filter((s) => {
      const t = tekst.slice(s.start, s.end).replace(/['’]?s$/u, "");
      if (t.length > 3 || !/^\p{Lu}\p{Ll}/u.test(t)) return true;
      return !(erOrdliktFornavn(t) || KORTE_NAVN.has(t.toLowerCase()));
    });
}

export class Kopikontroll {
  readonly rester: Rest[] = [];
  readonly merknader: string[] = [];
  readonly ulest: string[] = [];
  base64Brukt = 0;
  /** Tolerated codes: code → kind of reading → base place → highest count seen. */
  readonly sett = new Map<string, Map<string, Map<string, number>>>();
  readonly budsjett: Utpakkingsbudsjett = nyttBudsjett({ delgrense: KONTROLL_DELGRENSE, pakkegrense: KONTROLL_KOPIGRENSE });
  private readonly restNøkler = new Set<string>();
  /** Pictures the walk will come to, and the readings already begun for them. */
  private readonly kommende: Uint8Array[] = [];
  private readonly begynte = new Map<Uint8Array, Promise<Awaited<ReturnType<NonNullable<Kontrollkroker["ocr"]>>>>>();
  /** Pictures read another way than whole: a PDF copy's page images against their source pages. */
  readonly lesere = new Map<Uint8Array, () => Promise<Awaited<ReturnType<NonNullable<Kontrollkroker["ocr"]>>>>>();

  constructor(
    readonly finn: Spennfinner,
    readonly kroker: Kontrollkroker = {},
    readonly kjente: ReadonlySet<string> = new Set(),
  ) {}

  resultat(): Kontrollresultat {
    return { rester: this.rester, merknader: this.merknader, ulest: this.ulest };
  }

  rest(token: string, sted: string): void {
    const k = token + "\u0000" + sted;
    if (this.restNøkler.has(k)) return;
    this.restNøkler.add(k);
    this.rester.push({ token, sted });
  }

  merk(sted: string, tekst: string): void {
    this.merknader.push(sted ? `${sted}: ${tekst}` : tekst);
  }

  uleselig(sted: string, grunn: string): void {
    const linje = sted ? `${sted}: ${grunn}` : grunn;
    this.ulest.push(linje);
    this.merknader.push(linje);
  }

  /** Reports the spans of one reading; tolerated codes only when they occur more often than allowed. */
  meld(spenn: readonly Spenn[], sted: string): void {
    const tillatt = this.kroker.tillatt;
    const antall = new Map<string, number>();
    for (const s of spenn) {
      if (!tillatt?.has(s.token)) this.rest(s.token, sted);
      else antall.set(s.token, (antall.get(s.token) ?? 0) + 1);
    }
    if (antall.size === 0 || !tillatt) return;
    const [grunn, slag] = delSted(sted);
    for (const [kode, n] of antall) {
      let perSlag = this.sett.get(kode);
      if (!perSlag) this.sett.set(kode, (perSlag = new Map()));
      let perGrunn = perSlag.get(slag);
      if (!perGrunn) perSlag.set(slag, (perGrunn = new Map()));
      perGrunn.set(grunn, Math.max(perGrunn.get(grunn) ?? 0, n));
      let sum = 0;
      for (const v of perGrunn.values()) sum += v;
      if (sum > (tillatt.get(kode) ?? 0)) this.rest(kode, sted);
    }
  }

  /** Runs a finder over a text, in overlapping windows when it is long. */
  spenn(tekst: string, valg?: Finnervalg, finner: Spennfinner = this.finn): Spenn[] {
    if (tekst.length <= VINDU + OVERLAPP) return finner(tekst, valg);
    const ut: Spenn[] = [];
    for (let fra = 0; fra < tekst.length; fra += VINDU) {
      const bit = tekst.slice(fra, fra + VINDU + OVERLAPP);
      for (const s of finner(bit, valg)) {
        if (s.start < VINDU || fra + VINDU >= tekst.length) ut.push({ ...s, start: s.start + fra, end: s.end + fra });
      }
    }
    return ut;
  }

  søk(tekst: string, sted: string, valg?: Finnervalg, finner?: Spennfinner): void {
    if (tekst.trim() === "") return;
    this.meld(this.spenn(tekst, valg, finner), sted);
  }

  // -------------------------------------------------------------------------
  // Bytes

  async bytes(data: Uint8Array, navn: string, sted: string, dybde: number, fraBase64 = false): Promise<void> {
    if (dybde > MAKS_DYBDE) return this.uleselig(sted, "for dypt nøstet, ikke åpnet");
    if (this.kjente.size > 0 && this.kjente.has(await sha256Hex(data))) return;
    const ext = endelse(navn);
    if (erZip(data)) return this.arkiv(data, sted, dybde);
    if (data.length > 5 && harMagi(data, 0x25, 0x50, 0x44, 0x46)) return (await import("./kopikontroll-pdf")).lesPdf(this, data, sted, dybde);
    const gzip = data.length > 18 && harMagi(data, 0x1f, 0x8b);
    const zlib = data.length > 6 && data[0] === 0x78 && [0x01, 0x5e, 0x9c, 0xda].includes(data[1]);
    if (gzip || zlib) {
      try {
        const ut = await pakkUt(data, gzip ? "gzip" : "deflate", this.budsjett);
        const indre = navn.replace(/\.emz$/i, ".emf").replace(/\.wmz$/i, ".wmf").replace(/\.svgz$/i, ".svg").replace(/\.gz$/i, "");
        return this.bytes(ut, indre, `${sted} (utpakket)`, dybde + 1);
      } catch (e) {
        if (e instanceof ForStorUtpakket) return this.uleselig(sted, e.message);
        if (gzip) return this.uleselig(sted, "gzip-pakket del som ikke lot seg pakke ut");
        this.merk(sted, "så ut som zlib, men lot seg ikke pakke ut; søkt som strenger");
      }
    }
    if (BILDEENDELSER.has(ext) || erBildemagi(data)) return this.bilde(data, sted);
    const underMedia = /(^|\/)media\//i.test(navn);
    if (ULESELIGE_BILDER.has(ext) || (underMedia && !serUtSomTekst(data) && ext !== "emf" && ext !== "wmf")) {
      this.uleselig(sted, `bilde i et format Vuzuv ikke kan lese (${ext || "uten endelse"})`);
      return this.binær(data, sted);
    }
    const forskjøvet = forskjøvetZip(data);
    if (forskjøvet > 0) return this.arkiv(data.subarray(forskjøvet), `${sted} (zip etter ${forskjøvet} byte)`, dybde);
    if (data.length >= 2 && (harMagi(data, 0xff, 0xfe) || harMagi(data, 0xfe, 0xff))) {
      const t = new TextDecoder(data[0] === 0xff ? "utf-16le" : "utf-16be").decode(data.subarray(2));
      if (XMLENDELSER.has(ext) || t.trimStart().startsWith("<")) await this.xml(t, navn, sted);
      else this.tekst(t, sted);
      return this.base64Blokker(t, sted, dybde);
    }
    const somTekst = serUtSomTekst(data);
    if (TEKSTENDELSER.has(ext) || somTekst) {
      let t = dekodTekstbytes(data);
      if (t.charCodeAt(0) === 0xfeff) t = t.slice(1);
      const filnavn = navn.split("/").pop() ?? navn;
      // The package's own "_rels/.rels" has no stem, so no extension either.
      if (filnavn === "[Content_Types].xml" || filnavn.endsWith(".rels")) {
        this.søk(attributtverdierForRelasjoner(t).join("\n"), `${sted} (attributt)`, { linjekant: true, sti: true });
        return;
      }
      const start = t.trimStart();
      const erXml = XMLENDELSER.has(ext) || /^<(\?xml|!DOCTYPE|[A-Za-z])/i.test(start);
      // The files a text carries in Base64 are read as files below, not as letters.
      const somTekst = erXml ? t : utenBase64Filer(t, MAKS_BASE64 - this.base64Brukt);
      if (erXml) await this.xml(t, navn, sted);
      else this.tekst(somTekst, sted, ext === "json");
      await this.andreKodinger(somTekst, sted, dybde);
      await this.base64Blokker(t, sted, dybde);
      if (ext === "json") await this.base64Blokker(jsonTekst(t), `${sted} (json)`, dybde);
      if (!TEKSTENDELSER.has(ext) && !XMLENDELSER.has(ext)) this.binær(data, sted);
      return;
    }
    if (!fraBase64 && !SKRIFTER.has(ext)) this.merk(sted, `binær del Vuzuv ikke kan lese (${ext || "uten endelse"}); søkt som strenger`);
    this.binær(data, sted);
  }

  // -------------------------------------------------------------------------
  // Texts

  tekst(t: string, sted: string, json = false): void {
    this.søk(t, sted);
    if (json) {
      const strenger = jsonTekst(t);
      if (strenger !== t) this.søk(strenger, `${sted} (json)`);
    }
  }

  async xml(t: string, navn: string, sted: string): Promise<void> {
    await xmlLesereFor(t, navn);
    for (const { tekst, tillegg, valg } of xmlLesninger(t, navn)) this.søk(tekst, sted + tillegg, valg ?? { linjekant: true });
  }

  async andreKodinger(t: string, sted: string, dybde: number): Promise<void> {
    if (t.includes("\u0000")) this.søk(t.replace(/\u0000/g, ""), `${sted} (uten NUL)`);
    if ((t.match(/=[0-9A-F]{2}/g)?.length ?? 0) >= 2) this.søk(dekodTekstbytes(fraQuotedPrintable(t)), `${sted} (quoted-printable)`);
    if (/\+[A-Za-z0-9+/]{2,}-/.test(t)) this.søk(fraUtf7(t), `${sted} (utf-7)`);
    for (const blokk of t.match(/^begin [0-7]{3} \S.*$[\s\S]*?^end\s*$/gm) ?? []) {
      const b = fraUuencode(blokk);
      this.søk(dekodTekstbytes(b), `${sted} (uuencode)`);
      this.binær(b, `${sted} (uuencode)`);
    }
    if (t.includes("{\\rtf")) {
      try {
        this.søk(lesRtf(t.slice(t.indexOf("{\\rtf"))), `${sted} (rtf)`);
      } catch {
        // recorded as an unreadable part
        this.uleselig(`${sted} (rtf)`, "RTF-en lot seg ikke lese");
      }
    }
    if (/[ÃÂ][\u0080-\u00bf\u2018-\u201e\u2020-\u2022\u2026\u2030\u2039\u203a\u20ac\u0152\u0153\u0160\u0161\u0178\u017d\u017e\u0192\u02c6\u02dc\u2122]/.test(t)) {
      const rettet = fraMojibake(t);
      if (rettet !== undefined) this.søk(rettet, `${sted} (mojibake)`);
    }
    void dybde;
  }

  async base64Blokker(t: string, sted: string, dybde: number): Promise<void> {
    for (const { rå } of base64Runer(t)) {
      if (rå.length % 4 !== 0 || /^[0-9a-fA-F]+$/.test(rå)) continue;
      let bytes: Uint8Array;
      try {
        bytes = fraBase64(rå);
      } catch {
        // not Base64 after all: the text itself was searched
        continue;
      }
      if (bytes.length < 16) continue;
      if (this.base64Brukt >= MAKS_BASE64) {
        this.merk(sted, `flere base64-blokker enn sjekken leser (${MAKS_BASE64})`);
        return;
      }
      this.base64Brukt++;
      const b64Sted = `${sted} (base64)`;
      if (erFilbytes(bytes) || (bytes[0] === 0x78 && [0x01, 0x5e, 0x9c, 0xda].includes(bytes[1]))) {
        await this.bytes(bytes, "blokk.bin", b64Sted, dybde + 1, true);
      } else {
        this.søk(dekodTekstbytes(bytes), b64Sted);
        this.binær(bytes, b64Sted);
      }
    }
  }

  // -------------------------------------------------------------------------
  // Binary data, in windows

  binær(data: Uint8Array, sted: string): void {
    const lesninger: ((b: Uint8Array) => string)[] = [latin1Strenger];
    if (harHøyeBytes(data)) lesninger.push(utf8Strenger);
    lesninger.push((b) => utf16(b, true), (b) => utf16(b, false));
    if (data.length >= 16) lesninger.push((b) => utf32(b, true), (b) => utf32(b, false));
    const deler = binærvinduer(data);
    for (const les of lesninger) {
      const spenn: Spenn[] = [];
      for (const [fra, til] of deler) {
        const tekst = les(data.subarray(fra, til));
        if (tekst.replace(/\s/g, "").length > 8) spenn.push(...this.finn(tekst, undefined));
      }
      this.meld(spenn, sted);
    }
  }

  // -------------------------------------------------------------------------
  // Archives

  async arkiv(data: Uint8Array, sted: string, dybde: number): Promise<void> {
    let pakke;
    try {
      pakke = await apnePakke(data, this.budsjett);
    } catch {
      // recorded as an unreadable part; the bytes are searched as they are
      this.uleselig(sted, "ser ut som zip, men lot seg ikke åpne");
      return this.binær(data, sted);
    }
    const kommentar = (pakke.zip as unknown as { comment?: string }).comment;
    if (kommentar) this.søk(kommentar, `${sted} (zip-kommentar)`);
    const navn = pakke.navn().sort();
    for (const n of navn) {
      const fil = pakke.zip.files[n];
      this.søk(n.split("/").pop() ?? n, `${sted} (filnavn i zip)`, { sti: true });
      if (fil.comment) this.søk(fil.comment, `${sted} (kommentar på ${n})`);
      const indre = sted ? `${sted} › ${n}` : n;
      let bytes: Uint8Array;
      try {
        bytes = await pakke.bytes(n);
      } catch (e) {
        if (e instanceof ForStorUtpakket) this.uleselig(indre, e.message);
        else this.uleselig(indre, "oppføringen lot seg ikke lese (kryptert eller ødelagt)");
        continue;
      }
      await this.bytes(bytes, n, indre, dybde + 1);
    }
  }

  // -------------------------------------------------------------------------
  // Images

  async bilde(data: Uint8Array, sted: string): Promise<void> {
    // The reader sees only a TIFF's first page: each page is read on its own.
    const sidetall = tiffSidetall(data);
    const sider = sidetall > 1 ? tiffSider(data) : null;
    if (sider) this.lesSnart(sider);
    if (sider) for (const [i, side] of sider.entries()) await this.ocr(side, `${sted} (bilde, side ${i + 1})`);
    else await this.ocr(data, `${sted} (bilde)`);
    if (sidetall > 1 && !sider) this.uleselig(sted, `flersidet TIFF som ikke lot seg dele: bare side 1 av ${sidetall} er lest`);
    for (const seg of bildemetadata(data)) {
      if (seg.length === 0) continue;
      if (this.kjente.size > 0 && this.kjente.has(await sha256Hex(seg))) continue;
      this.binær(seg, `${sted} (metadata)`);
    }
  }

  /**
   * Pictures the walk will read, in order: their readings begin ahead, a few at
   * a time, so the host reads them side by side. Each is still read where the
   * walk meets it, and its answer counted there.
   */
  lesSnart(bilder: readonly Uint8Array[]): void {
    this.kommende.push(...bilder);
    this.begynnNeste();
  }

  private begynnNeste(): void {
    const ocr = this.kroker.ocr;
    if (!ocr) return;
    while (this.kommende.length > 0 && this.begynte.size < SAMTIDIGE_LESNINGER) {
      const b = this.kommende.shift()!;
      if (this.begynte.has(b)) continue;
      const lesning = Promise.resolve().then(() => this.lesere.get(b)?.() ?? ocr(b));
      lesning.catch(() => undefined); // only marks it handled: the walk awaits it where it gets to it, and counts its failure there
      this.begynte.set(b, lesning);
    }
  }

  async ocr(data: Uint8Array, sted: string): Promise<void> {
    const ocr = this.kroker.ocr;
    if (!ocr) return this.merk(sted, "bilde ikke lest (ingen OCR)");
    const begynt = this.begynte.get(data);
    let svar;
    try {
      svar = await (begynt ?? this.lesere.get(data)?.() ?? ocr(data));
    } finally {
      if (begynt) this.begynte.delete(data);
      this.begynnNeste();
    }
    if (svar === null || svar === undefined) return this.uleselig(sted, "bildet kunne ikke leses av maskinen");
    const tekst = typeof svar === "string" ? svar : svar.tekst;
    const spenn = this.spenn(tekst, undefined, this.kroker.finnOcr ?? this.finn);
    this.meld(spenn, sted);
    this.regeltreff(tekst, spenn, sted);
    if (typeof svar !== "string" && (svar.rutefelt ?? 0) > 0) {
      const felt = svar.ulesteFelt?.length ? svar.ulesteFelt : Array.from({ length: svar.rutefelt ?? 0 }, () => ({ lest: "" }));
      const beholdte = [...(this.kroker.beholdte ?? [])];
      for (const f of felt) {
        if (!beholdte.some((b) => likRutefelt(f.lest, b))) this.rest("Rutefelt med elleve sifre (ikke sladdet)", sted);
      }
    }
  }

  regeltreff(tekst: string, spenn: readonly Spenn[], sted: string): void {
    if (!this.kroker.regler || tekst === "") return;
    for (const r of this.kroker.regler(tekst)) {
      if (spenn.some((s) => s.start < r.end && r.start < s.end)) continue;
      if (this.kroker.beholdte?.has(r.sifre)) continue;
      this.rest(`${r.navn} (ikke funnet ved skanning)`, sted);
    }
  }
}

/** Reads a copy in full; see the module comment. */
export async function kontrollerKopi(
  bytes: Uint8Array, navn: string, finn: Spennfinner, kroker: Kontrollkroker = {}, kjente: ReadonlySet<string> = new Set(),
): Promise<Kontrollresultat> {
  const kroker2 = { ...kroker, finnOcr: kroker.finnOcr ? innpakketFinner(kroker.finnOcr) : undefined };
  const k = new Kopikontroll(innpakketFinner(finn), kroker2, kjente);
  if (bytes.length === 0) return k.resultat();
  await k.bytes(bytes, navn, "", 0);
  return k.resultat();
}

export function kopiErRen(r: Kontrollresultat): boolean {
  return r.rester.length === 0 && r.ulest.length === 0;
}

// ---------------------------------------------------------------------------
// Helpers

/** A ZIP that starts after some other bytes: a local header in the first 64 KiB and an end record at the end. */
function forskjøvetZip(b: Uint8Array): number {
  if (b.length < 64) return 0;
  let slutt = false;
  for (let i = b.length - 22; i >= Math.max(0, b.length - 70000); i--) {
    if (b[i] === 0x50 && b[i + 1] === 0x4b && b[i + 2] === 5 && b[i + 3] === 6) {
      slutt = true;
      break;
    }
  }
  if (!slutt) return 0;
  const grense = Math.min(b.length - 4, 65536);
  for (let i = 1; i < grense; i++) if (b[i] === 0x50 && b[i + 1] === 0x4b && b[i + 2] === 3 && b[i + 3] === 4) return i;
  return 0;
}

function harHøyeBytes(b: Uint8Array): boolean {
  for (let i = 0; i < b.length; i++) if (b[i] >= 0x80) return true;
  return false;
}

const VANLIG_TEGN = new Set([..." \t.,;:!?'\"()-_/@&%+*#=[]"].map((c) => c.charCodeAt(0)));
const BOKSTAV = /[\p{L}\p{N}\s]/u;

const VANLIG_TABELL = new Uint8Array(0x10000);
for (let c = 0; c < 0x10000; c++) {
  const ja = (c >= 0x30 && c <= 0x39) || (c >= 0x41 && c <= 0x5a) || (c >= 0x61 && c <= 0x7a) || VANLIG_TEGN.has(c) ||
    (c >= 0xa0 && (c < 0xd800 || c > 0xdfff) && BOKSTAV.test(String.fromCharCode(c)));
  VANLIG_TABELL[c] = ja ? 1 : 0;
}

const vanlig = (c: number): boolean => VANLIG_TABELL[c] === 1;

function godeRuner(tekst: string, erTrykkbar: (c: number) => boolean): string {
  const ut: string[] = [];
  let start = -1;
  const avslutt = (slutt: number) => {
    if (start >= 0 && slutt - start >= 4) {
      const run = tekst.slice(start, slutt);
      let gode = 0;
      for (let i = 0; i < run.length; i++) if (vanlig(run.charCodeAt(i))) gode++;
      if (gode >= run.length * 0.75) ut.push(run);
    }
    start = -1;
  };
  for (let i = 0; i < tekst.length; i++) {
    if (erTrykkbar(tekst.charCodeAt(i))) {
      if (start < 0) start = i;
    } else avslutt(i);
  }
  avslutt(tekst.length);
  return ut.join("\n");
}

const latin1Trykkbar = (c: number): boolean => (c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff);

// One character per byte; 0x80-0x9F come out as other characters, which no run keeps either.
const ENBYTE = new TextDecoder("windows-1252");

function latin1Strenger(b: Uint8Array): string {
  return godeRuner(ENBYTE.decode(b), latin1Trykkbar);
}

function utf8Strenger(b: Uint8Array): string {
  return godeRuner(UTF8.decode(b), (c) => (c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c !== 0xfffd && (c < 0xd800 || c > 0xdfff)));
}

function tegnBeholdes(c: number): boolean {
  if (c === 0x20 || c === 0x09) return true;
  if (c < 0x20 || (c >= 0x7f && c < 0xa0)) return false;
  if (c >= 0xd800 && c <= 0xf8ff) return false;
  return c < 0xfff0 && c !== 0xfffd;
}

function utf16(b: Uint8Array, lille: boolean): string {
  const n = b.length >> 1;
  const koder = new Array<number>(n);
  for (let i = 0; i < n; i++) {
    const c = lille ? b[2 * i] | (b[2 * i + 1] << 8) : (b[2 * i] << 8) | b[2 * i + 1];
    koder[i] = tegnBeholdes(c) ? c : 10;
  }
  return fraKoder(koder);
}

function utf32(b: Uint8Array, lille: boolean): string {
  const n = b.length >> 2;
  const deler: string[] = [];
  for (let i = 0; i < n; i++) {
    const o = 4 * i;
    const c = lille
      ? (b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (b[o + 3] << 24)) >>> 0
      : ((b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]) >>> 0;
    deler.push(c <= 0x10ffff && (c > 0xffff || tegnBeholdes(c)) ? String.fromCodePoint(c) : "\n");
  }
  return deler.join("");
}

function fraKoder(koder: number[]): string {
  const deler: string[] = [];
  for (let i = 0; i < koder.length; i += 8192) deler.push(String.fromCharCode(...koder.slice(i, i + 8192)));
  return deler.join("");
}

const stille = (c: number): boolean => (c < 0x20 && c !== 9 && c !== 10 && c !== 13) || (c >= 0x7f && c <= 0x9f);

/**
 * Windows over a large binary part. Each cut is made, where possible, at four
 * quiet bytes on a four-byte boundary, which no string in any of the readings
 * runs across; where there are none nearby the windows overlap instead.
 */
export function binærvinduer(b: Uint8Array, vindu = VINDU): [number, number][] {
  const ut: [number, number][] = [];
  let fra = 0;
  while (b.length - fra > vindu + OVERLAPP) {
    let kutt = -1;
    const grense = Math.min(b.length - 4, fra + vindu + 65536);
    for (let p = (fra + vindu + 3) & ~3; p <= grense; p += 4) {
      if (stille(b[p]) && stille(b[p + 1]) && stille(b[p + 2]) && stille(b[p + 3])) {
        kutt = p;
        break;
      }
    }
    if (kutt < 0) {
      ut.push([fra, fra + vindu + OVERLAPP]);
      fra += vindu;
    } else {
      ut.push([fra, kutt]);
      fra = kutt;
    }
  }
  ut.push([fra, b.length]);
  return ut;
}

function fraMojibake(t: string): string | undefined {
  const cp1252: Record<number, number> = {
    0x20ac: 0x80, 0x201a: 0x82, 0x0192: 0x83, 0x201e: 0x84, 0x2026: 0x85, 0x2020: 0x86, 0x2021: 0x87, 0x02c6: 0x88,
    0x2030: 0x89, 0x0160: 0x8a, 0x2039: 0x8b, 0x0152: 0x8c, 0x017d: 0x8e, 0x2018: 0x91, 0x2019: 0x92, 0x201c: 0x93,
    0x201d: 0x94, 0x2022: 0x95, 0x2013: 0x96, 0x2014: 0x97, 0x02dc: 0x98, 0x2122: 0x99, 0x0161: 0x9a, 0x203a: 0x9b,
    0x0153: 0x9c, 0x017e: 0x9e, 0x0178: 0x9f,
  };
  const bytes: number[] = [];
  for (const ch of t) {
    const c = ch.codePointAt(0) ?? 0;
    if (c <= 0xff) bytes.push(c);
    else if (cp1252[c] !== undefined) bytes.push(cp1252[c]);
    else for (const b of new TextEncoder().encode(ch)) bytes.push(b);
  }
  return UTF8.decode(Uint8Array.from(bytes));
}

/** The values of a JSON text's strings, escapes decoded, one per line. */
export function jsonTekst(t: string): string {
  const ut: string[] = [];
  const m = /"((?:[^"\\]|\\.)*)"/gs;
  let x: RegExpExecArray | null;
  while ((x = m.exec(t))) {
    try {
      ut.push(JSON.parse(`"${x[1]}"`) as string);
    } catch {
      // not a JSON escape: searched as written
      ut.push(x[1]);
    }
  }
  return ut.length > 0 ? ut.join("\n") : t;
}

function likRutefelt(lest: string, beholdt: string): boolean {
  const kart: Record<string, string> = {
    O: "0", o: "0", D: "0", Q: "0", I: "1", l: "1", i: "1", "|": "1", "!": "1", Z: "2", z: "2", S: "5", s: "5",
    G: "6", b: "6", B: "8", g: "9", q: "9",
  };
  const a = [...lest.replace(/\s+/g, "")].map((c) => kart[c] ?? c).join("");
  if (a.length !== beholdt.length) return false;
  let ulike = 0;
  for (let i = 0; i < a.length; i++) if (a[i] !== beholdt[i]) ulike++;
  return ulike <= 2;
}

// ---------------------------------------------------------------------------
// XML readings

const ATTRIBUTT = /([A-Za-z_][\w.:-]*)\s*=\s*("([^"]*)"|'([^']*)')/g;
const IKKE_SØKT_ATTRIBUTT = /^(xmlns(:.*)?|xml:space|xml:lang|mc:Ignorable|xsi:schemaLocation|(\w+:)?(rsid\w*|typeface|panose|pitchFamily|charset|lang|altLang|ascii|hAnsi|cs|eastAsia|eastAsiaTheme|asciiTheme|hAnsiTheme|cstheme|bidi|paraId|textId|val|w|h|x|y|cx|cy|sz|szCs|id|Id|Type|TargetMode|ContentType|Extension|PartName))$/;

function verdier(tag: string, alle = false): string[] {
  const ut: string[] = [];
  ATTRIBUTT.lastIndex = 0;
  let m: RegExpExecArray | null;
  while ((m = ATTRIBUTT.exec(tag))) {
    if (!alle && IKKE_SØKT_ATTRIBUTT.test(m[1])) continue;
    const v = xmlEntiteter(m[3] ?? m[4] ?? "");
    if (v.trim() !== "") ut.push(v);
  }
  return ut;
}

function attributtverdierForRelasjoner(t: string): string[] {
  const ut: string[] = [];
  for (const tag of t.match(/<[^>]+>/g) ?? []) {
    const ekstern = /TargetMode\s*=\s*["']External["']/.test(tag);
    ATTRIBUTT.lastIndex = 0;
    let m: RegExpExecArray | null;
    while ((m = ATTRIBUTT.exec(tag))) {
      const navn = m[1];
      let v = xmlEntiteter(m[3] ?? m[4] ?? "");
      if (!v || /^(ContentType|Extension|Type|TargetMode)$/.test(navn) || /^xmlns/.test(navn)) continue;
      if (navn === "Id" && /^rId\d+$|^[0-9A-Fa-f]{2,16}$|^R[0-9A-Fa-f]{8,16}$/.test(v)) continue;
      if (navn === "Target" && !v.startsWith("#")) {
        try {
          v = decodeURIComponent(v);
        } catch {
          /* kept as written */
        }
        if (!ekstern && !/^[a-z][a-z0-9+.-]*:/i.test(v)) v = v.slice(v.lastIndexOf("/") + 1);
      }
      ut.push(v);
    }
  }
  return ut;
}

const SPLITTER_LØP = new Set([
  "r", "t", "proofErr", "bookmarkStart", "bookmarkEnd", "hyperlink", "ins", "smartTag", "smartTagPr", "permStart",
  "permEnd", "commentRangeStart", "commentRangeEnd", "lastRenderedPageBreak", "sdt", "sdtContent", "sdtEndPr",
  "fldSimple", "customXml", "moveToRangeStart", "moveToRangeEnd", "moveFromRangeStart", "moveFromRangeEnd",
  "moveTo", "dir", "bdo", "softHyphen", "rt", "rubyBase", "ruby",
]);
const EN_BLANK = new Set(["footnoteReference", "endnoteReference", "commentReference", "annotationRef", "fldChar", "sym", "del", "moveFrom", "delText"]);
const SATT_TIL_SIDE = /<(\w+:)?(rPr|rPrChange|pPrChange|sdtPr|drawing|pict|object)\b[^>]*?(\/>|>[\s\S]*?<\/\1?\2>)/g;
const LINJESLUTT = /<\/(\w+:)?(p|tc|tr|comment|footnote|endnote|txbxContent|li|div|td|th|h[1-6]|si|row|c|item|note|sp|textbox)>|<(\w+:)?(br|cr|tab)\b[^>]*\/?>/gi;

function lokaltNavn(tag: string): string {
  const m = /^<\/?(?:[\w.-]+:)?([\w.-]+)/.exec(tag);
  return m ? m[1] : "";
}

/** Joins text runs split only by run tags, and returns what was set aside. */
function slåSammenLøp(xml: string): { tekst: string; tilSide: string[] } {
  const tilSide: string[] = [];
  const uten = xml.replace(SATT_TIL_SIDE, (hel) => {
    tilSide.push(hel);
    return "";
  });
  const tekst = uten.replace(/(?:<[^>]+>)+/g, (løp) => {
    const tagger = løp.match(/<[^>]+>/g) ?? [];
    let blank = false;
    for (const t of tagger) {
      const n = lokaltNavn(t);
      if (n === "noBreakHyphen") return "-";
      if (EN_BLANK.has(n)) {
        blank = true;
        continue;
      }
      if (!SPLITTER_LØP.has(n)) return løp;
    }
    return blank ? " " : "";
  });
  return { tekst, tilSide };
}

export interface Lesning {
  tekst: string;
  tillegg: string;
  valg?: Finnervalg;
}

export function xmlLesninger(xml: string, navn = ""): Lesning[] {
  const ut: Lesning[] = [];
  const rent = xml
    .replace(/\s(?:[\w.-]+:)?(?:typeface|panose|pitchFamily|charset|lang|altLang|eastAsia|hAnsi|ascii|cs)\s*=\s*("[^"]*"|'[^']*')/g, "")
    .replace(/<(\w+:)?rFonts\b[^>]*\/?>/g, "")
    // A font table's entries and a symbol's font name a typeface, not anything written (the cleaner leaves them too).
    .replace(/<((?:\w+:)?(?:font|sym))\s[^>]*?(\/?)>/g, "<$1$2>");
  const medNavnerom = /\bxmlns(:\w+)?\s*=/.test(rent) || /<html[\s>]/i.test(rent);
  // A part repeats its tags many times over (a style sheet: some 12,000 tags, 1,000 of them different).
  const kjente = new Map<string, string[]>();
  const verdierI = (tag: string) => {
    let v = kjente.get(tag);
    if (!v) kjente.set(tag, (v = verdier(tag)));
    return v;
  };
  const { tekst: samlet, tilSide } = slåSammenLøp(rent);
  const ekstra = tilSide.flatMap((t) => (t.match(/<[^>]+>/g) ?? []).flatMap((x) => verdierI(x)));
  const medVerdier = medNavnerom
    ? samlet.replace(/<[^>]+>/g, (tag) => {
      const v = verdierI(tag);
      return v.length ? `\n${v.join("\n")}\n` : "\n";
    }) + (ekstra.length ? "\n" + ekstra.join("\n") : "")
    : xml;
  ut.push({ tekst: xmlEntiteter(medVerdier), tillegg: "" });
  ut.push({ tekst: xmlEntiteter(samlet.replace(/<[^>]+>/g, "\n")), tillegg: "" });
  const sammenhengende = (x: string) =>
    xmlEntiteter(
      x
        .replace(/<!\[CDATA\[([\s\S]*?)\]\]>/g, "$1")
        .replace(LINJESLUTT, (t) => (/tab/i.test(t) ? " " : "\n"))
        .replace(/<[^>]+>/g, ""),
    );
  const utenFeltkoder = rent.replace(/<(\w+:)?(instrText|delInstrText)\b[\s\S]*?<\/\1?\2>/g, "");
  ut.push({ tekst: sammenhengende(utenFeltkoder === rent ? samlet : slåSammenLøp(utenFeltkoder).tekst), tillegg: " (sammenhengende)" });
  if (/<(\w+:)?(del|moveFrom)\b/.test(rent)) {
    const lest = rent.replace(/<(\w+:)?(del|moveFrom)\b[^>]*?(\/>|>[\s\S]*?<\/\1?\2>)/g, "");
    ut.push({ tekst: sammenhengende(slåSammenLøp(lest).tekst), tillegg: " (slik den leses)" });
  }
  if (/<(\w+:)?(ins|moveTo)\b/.test(rent)) {
    const var_ = rent.replace(/<(\w+:)?(ins|moveTo)\b[^>]*?(\/>|>[\s\S]*?<\/\1?\2>)/g, "").replace(/<(\w+:)?delText\b/g, "<w:t");
    ut.push({ tekst: sammenhengende(slåSammenLøp(var_).tekst), tillegg: " (slik den var)" });
  }
  if (xmlLesere.docxLesninger && /(^|\/)word\//.test(navn)) {
    for (const l of xmlLesere.docxLesninger(xml)) ut.push({ tekst: l, tillegg: " (slik den ble skrevet)" });
  }
  const attributter = (rent.match(/<[^>]+>/g) ?? []).flatMap((t) => verdierI(t)).filter((v) => v.length >= 2);
  if (attributter.length) ut.push({ tekst: attributter.join("\n"), tillegg: " (attributt)" });
  if (xmlLesere.formatTekster && /formatCode/.test(rent)) {
    const f = xmlLesere.formatTekster(xml);
    if (f.length) ut.push({ tekst: f.join("\n"), tillegg: " (tallformat)" });
  }
  return ut;
}
