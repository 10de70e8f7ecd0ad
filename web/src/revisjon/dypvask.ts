// Deep clean of an Office package after its body text was rewritten: every
// other part is gone over once more with the same span finder. Values in part
// names, attributes, comments, properties, formulas, number formats, sheet
// names, drawings and packed or nested parts are replaced; what cannot be read
// safely (macros, thumbnails, vector images, embedded objects, unknown parts
// with a value) is removed, blanked or emptied, always with a note.
import type JSZip from "jszip";
import { byttFormel, kolonneAv, rewritePptx, rewriteWorkbook, skrivOmBeholder } from "../documents/kontorskriving";
import { byttTallformat, formatkodeFor, regnearkNavnerom, tallformater, tallformatMedNummer } from "../documents/arbeidsbok";
import { erKategoriord } from "../detect/sensitiv";
import { pivotfelt, pivotfelttest, pivotKoderTilStrenger, rensDiagrambuffere, rensPivotbuffer, rensVisteTall, reparerCeller } from "./arbeidsbokvask";
import { rensTiff } from "../documents/tiff";
import { bildeformat, PLASSHOLDERE, rensBilde, TOM_EMF, TOM_SAMMENSATT_FIL, TOM_WMF, TOMT_BILDE } from "../documents/bildevask";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { apnePakke, ForStorUtpakket, harKomprimering, nyttBudsjett, pakkInn, pakkUt, Pakke, type Utpakkingsbudsjett } from "../documents/utpakking";
import { rewriteDocx } from "../documents/word";
import { dekodEntiteter, escapeAttributt, escapeXml, relasjonsmål, xmlSkrevetMønster } from "../documents/xmltekst";
import { byttIBiter, settInnKoder } from "../koder/spenn";
import type { Finnervalg, Spenn, Spennfinner } from "./kopikontroll";

/** Cleans a short text such as a name, a file name or a link with the run's name patterns. */
export type Navnemonstre = (tekst: string, sti?: boolean) => string;

export interface Dypvaskresultat {
  bytes: Uint8Array;
  notater: string[];
}

/** Nested packages deeper than this are emptied. */
export const MAKS_NØSTING = 3;

type Pakkeart = "docx" | "xlsx" | "pptx" | "ukjent";

const endelse = (navn: string): string => {
  const fil = navn.slice(navn.lastIndexOf("/") + 1);
  const i = fil.lastIndexOf(".");
  return i <= 0 ? "" : fil.slice(i + 1).toLowerCase();
};
const mappeAv = (navn: string) => navn.slice(0, navn.lastIndexOf("/") + 1);
const filnavnAv = (navn: string) => navn.slice(navn.lastIndexOf("/") + 1);
const lokalt = (navn: string) => navn.slice(navn.indexOf(":") + 1);
const harMagi = (b: Uint8Array, ...m: number[]) => b.length >= m.length && m.every((v, i) => b[i] === v);

// ---------------------------------------------------------------- sniffing

type Sniff = "jpeg" | "png" | "gif" | "webp" | "tiff" | "bmp" | "emf" | "wmf" | "gzip" | "zlib" | "zip" | "cfb" | "pdf" | "xml";

export function sniff(b: Uint8Array): Sniff | undefined {
  const bilde = bildeformat(b);
  if (bilde) return bilde;
  if (b.length >= 44 && harMagi(b, 1, 0, 0, 0) && b[40] === 0x20 && b[41] === 0x45 && b[42] === 0x4d && b[43] === 0x46) return "emf";
  if (harMagi(b, 0xd7, 0xcd, 0xc6, 0x9a) || ((b[0] === 1 || b[0] === 2) && harMagi(b.subarray(1), 0, 9, 0))) return "wmf";
  if (harMagi(b, 0x1f, 0x8b, 0x08)) return "gzip";
  if (b.length > 2 && b[0] === 0x78 && [0x01, 0x5e, 0x9c, 0xda].includes(b[1])) return "zlib";
  if (harMagi(b, 0x50, 0x4b)) return "zip";
  if (harMagi(b, 0xd0, 0xcf, 0x11, 0xe0)) return "cfb";
  if (harMagi(b, 0x25, 0x50, 0x44, 0x46)) return "pdf";
  let start = 0;
  if (harMagi(b, 0xef, 0xbb, 0xbf)) start = 3;
  else if (harMagi(b, 0xff, 0xfe) || harMagi(b, 0xfe, 0xff)) start = 2;
  const hode = [...b.subarray(start, start + 64)].filter((x) => x !== 0);
  const tekst = String.fromCharCode(...hode).trimStart();
  if (tekst.startsWith("<")) return "xml";
  return undefined;
}

// ---------------------------------------------------------------- decoding

const UTF8 = new TextDecoder("utf-8");
const UTF8_STRENG = new TextDecoder("utf-8", { fatal: true });

function utf16Mønster(b: Uint8Array): "utf-16le" | "utf-16be" | undefined {
  const n = Math.min(b.length, 4096) & ~1;
  if (n < 4) return undefined;
  let oddeNull = 0;
  let likeNull = 0;
  for (let i = 0; i < n; i += 2) {
    if (b[i] === 0) likeNull++;
    if (b[i + 1] === 0) oddeNull++;
  }
  const halv = n / 2;
  if (oddeNull > 0.6 * halv && likeNull < 0.1 * halv) return "utf-16le";
  if (likeNull > 0.6 * halv && oddeNull < 0.1 * halv) return "utf-16be";
  return undefined;
}

/** An XML part as text: byte-order mark, UTF-16 pattern or declaration decide; written back as UTF-8. */
export function dekodXml(b: Uint8Array): string {
  let t: string;
  if (harMagi(b, 0xef, 0xbb, 0xbf)) t = UTF8.decode(b.subarray(3));
  else if (harMagi(b, 0xff, 0xfe)) t = new TextDecoder("utf-16le").decode(b.subarray(2));
  else if (harMagi(b, 0xfe, 0xff)) t = new TextDecoder("utf-16be").decode(b.subarray(2));
  else {
    const m = utf16Mønster(b);
    if (m) t = new TextDecoder(m).decode(b);
    else {
      const erklært = /^\s*<\?xml[^>]*\sencoding\s*=\s*["']([\w.-]+)["']/i.exec(String.fromCharCode(...b.subarray(0, 200)))?.[1];
      let dekoder = UTF8;
      if (erklært && !/^utf-?8$/i.test(erklært)) {
        try {
          dekoder = new TextDecoder(erklært);
        } catch {
          // an encoding this engine lacks is read as UTF-8
          dekoder = UTF8;
        }
      }
      t = dekoder.decode(b);
    }
  }
  if (t.charCodeAt(0) === 0xfeff) t = t.slice(1);
  const første = t.indexOf("<");
  if (første > 0 && første <= 8) t = t.slice(første);
  return t.replace(/^(<\?xml[^>]*\sencoding\s*=\s*)(["'])[^"']*\2/, "$1$2UTF-8$2");
}

/** A text part as text, or undefined when it is not readable text. */
function dekodTekstdel(b: Uint8Array): string | undefined {
  if (harMagi(b, 0xef, 0xbb, 0xbf) || harMagi(b, 0xff, 0xfe) || harMagi(b, 0xfe, 0xff) || utf16Mønster(b)) return dekodXml(b);
  try {
    const t = UTF8_STRENG.decode(b);
    return /[\u0000-\u0008\u000e-\u001f]/.test(t) ? undefined : t;
  } catch {
    // not UTF-8: read as Latin-1 when it looks like text
    const t = new TextDecoder("latin1").decode(b);
    let trykkbare = 0;
    for (const c of t) if (c >= " " || c === "\n" || c === "\r" || c === "\t") trykkbare++;
    return trykkbare >= 0.9 * t.length ? t : undefined;
  }
}

// ---------------------------------------------------------------- technical values

const TEKNISK_ATTRIBUTT = new Set(
  ("Id Type TargetMode ContentType Extension PartName id spid shapeid o:spid r ref sqref activeCell topLeftCell s t style path coordsize coordorigin " +
    "w h x y cx cy sz szCs val2 rsid paraId textId durableId numFmtId fontId fillId borderId xfId dxfId applyNumberFormat applyFont applyFill " +
    "applyBorder applyAlignment applyProtection sheetId localSheetId tabSelected workbookViewId zoomScale width height customWidth min max " +
    "ht customHeight spans outlineLevel colOff rowOff col row idx count uniqueCount cacheId pivotCacheId fld item index baseField baseItem " +
    "algorithmName hashValue saltValue spinCount cryptProviderType cryptAlgorithmClass cryptAlgorithmType cryptAlgorithmSid cryptSpinCount hash salt " +
    "version appVersion lastEdited lowestEdited rupBuild calcId dur delay accel decel presetID presetClass grpId nodeType spd fill restart " +
    "l r b wrap anchor rot flip prstGeom prst").split(" "),
);
const FONT_OG_SPRÅK = /^(?:typeface|panose|pitchFamily|charset|lang|altLang|ascii|hAnsi|eastAsia|cs|asciiTheme|hAnsiTheme|eastAsiaTheme|cstheme|bidi)$/;
const FORMATERING = new Set(
  ("rPr pPr tblPr trPr tcPr tblGrid gridCol tblBorders tcBorders pBdr top left bottom right insideH insideV start end tblW tcW jc spacing ind " +
    "rFonts b bCs i iCs u color sz szCs kern highlight shd vertAlign caps smallCaps strike dstrike vanish noProof webHidden position w em " +
    "numPr ilvl numId abstractNum lvl lvlText lvlJc sectPr pgSz pgMar cols docGrid compat compatSetting tblLook tblStyle pStyle rStyle " +
    "solidFill srgbClr schemeClr sysClr prstClr lumMod lumOff alpha tint shade satMod effectLst outerShdw ln latin ea sym font fontRef " +
    "gradFill gsLst gs lin noFill bodyPr lstStyle defRPr endParaRPr xfrm off ext avLst gd prstGeom spPr numFmt alignment protection " +
    "fgColor bgColor patternFill border fill cellXfs cellStyleXfs xf sheetFormatPr pageMargins pageSetup printOptions").split(" "),
);
const SPLITTER_LØP = new Set(
  ("r t rPr proofErr bookmarkStart bookmarkEnd hyperlink ins smartTag smartTagPr permStart permEnd commentRangeStart commentRangeEnd " +
    "lastRenderedPageBreak softHyphen rt rubyBase ruby dir bdo fldSimple").split(" "),
);
const FORMELELEMENTER = new Set(["f", "formula", "formula1", "formula2", "definedName", "sqref", "calculatedColumnFormula", "totalsRowFormula", "FmlaLink", "FmlaRange"]);
const TOPPBUNN = new Set(["oddHeader", "oddFooter", "evenHeader", "evenFooter", "firstHeader", "firstFooter"]);
const TEKNISKE_ELEMENTER = new Set(["from", "to", "col", "colOff", "row", "rowOff", "posOffset", "tableStyleId", "align"]);
const APP_TALL = new Set(["Pages", "Words", "Characters", "CharactersWithSpaces", "Lines", "Paragraphs", "TotalTime", "AppVersion", "DocSecurity", "Slides", "Notes", "HiddenSlides", "MMClips"]);
const LENKER = new Set(["Target", "href", "url", "src", "uri", "dataSource", "udl", "command", "connection"]);
const NAVNEBÆRERE = new Set(["definedName", "table", "sheetPr", "pivotTableDefinition", "bookmarkStart"]);

/** A value cleaning and verifying leave alone: numbers, ids and cell references, never with an 11-digit run. */
export function erTekniskVerdi(v: string, attributt = ""): boolean {
  if (v === "") return false;
  if (/\d{11}/.test(v.replace(/(?<=\d)[\s./_-]+(?=\d)/g, ""))) return false;
  if (/^[-+]?(?:\d+(?:[.,]\d+)?|[.,]\d+)(?:[eE][-+]?\d+)?%?(?:[\s,:;]+[-+]?(?:\d+(?:[.,]\d+)?|[.,]\d+)(?:[eE][-+]?\d+)?%?)*$/.test(v.trim())) return true;
  if (/^\{?(?=[0-9a-fA-F]*\d)[0-9a-fA-F]{2,16}(?:-[0-9a-fA-F]{4,12}){0,4}\}?$/.test(v)) return true;
  if (/^\{?[0-9a-fA-F]{8}(?:-[0-9a-fA-F]{4,12}){1,4}\}?$/.test(v)) return true;
  if (/^(?:rId\d+|R[0-9a-fA-F]{8,16}|_x0000_[A-Za-z]\d+)$/.test(v)) return true;
  if (/^(?:r|ref|sqref|activeCell|topLeftCell)$/.test(lokalt(attributt))) {
    return v.split(/\s+/).every((ref) => /^\$?(?:[A-Z]{1,3}\$?\d{1,7}|[A-Z]{1,3}|\d{1,7})(?::\$?(?:[A-Z]{1,3}\$?\d{1,7}|[A-Z]{1,3}|\d{1,7}))?$/.test(ref));
  }
  return false;
}

// ---------------------------------------------------------------- strings of binary parts

const VINDU = 1024 * 1024;

function trykkbareRuner(tekst: string): string {
  return (tekst.match(/[\x20-\x7e\u00a0-\uffef]{4,}/g) ?? []).join("\n");
}

/** Whether the finder finds a value in the part's bytes read as Latin-1 runs or as UTF-16. */
export function strengerHarVerdi(b: Uint8Array, finn: Spennfinner): boolean {
  for (let fra = 0; fra < b.length; fra += VINDU) {
    const bit = b.subarray(fra, Math.min(b.length, fra + VINDU + 4096));
    const lesninger = [
      new TextDecoder("latin1").decode(bit),
      new TextDecoder("utf-16le").decode(bit.subarray(0, bit.length & ~1)),
      new TextDecoder("utf-16be").decode(bit.subarray(0, bit.length & ~1)),
      new TextDecoder("utf-16le").decode(bit.subarray(1, 1 + ((bit.length - 1) & ~1))),
    ];
    for (const l of lesninger) {
      const t = trykkbareRuner(l);
      if (t && finn(t).length > 0) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- the cleaner

const MEDIA_LYD_VIDEO = new Set("mp4 m4a m4v mp3 wav wma wmv avi mov aac ogg oga ogv webm 3gp mkv flac".split(" "));
const OBJEKTENDELSER = new Set("bin ole dat xls doc ppt msg rtf odt ods odp".split(" "));
const SKRIFTER = new Set("odttf fntdata ttf otf woff woff2 eot".split(" "));
const TEKSTENDELSER = new Set("txt csv json md log ini".split(" "));
const ALTCHUNK_TYPER = new Set(["text/html", "application/xhtml+xml", "message/rfc822", "application/rtf", "text/rtf"]);
const REL_TYPE_EGENDEF = "/relationships/aFChunk";

interface Teller {
  vektor: number;
  metadata: number;
  ukjenteBilder: number;
  objekter: number;
}

const relsFor = (del: string) => `${mappeAv(del)}_rels/${filnavnAv(del)}.rels`;

class Vask {
  readonly notater: string[] = [];
  readonly teller: Teller = { vektor: 0, metadata: 0, ukjenteBilder: 0, objekter: 0 };
  art: Pakkeart = "ukjent";
  /** Parts as they now stand; only changed ones are written back. */
  private readonly endret = new Map<string, Uint8Array | string>();
  private readonly fjernet = new Set<string>();
  private typer = { standard: new Map<string, string>(), overstyrt: new Map<string, string>() };
  private importert = new Set<string>();
  private formater: string[] = [];
  private dato1904 = false;

  constructor(
    readonly pakke: Pakke,
    readonly finn: Spennfinner,
    readonly navn: Navnemonstre | undefined,
    readonly dybde: number,
  ) {}

  notat(del: string, tekst: string): void {
    this.notater.push(del ? `${del}: ${tekst}` : tekst);
  }

  private deler(): string[] {
    return this.pakke.navn().filter((n) => !this.fjernet.has(n)).sort();
  }

  private async les(navn: string): Promise<Uint8Array> {
    const e = this.endret.get(navn);
    if (e !== undefined) return typeof e === "string" ? new TextEncoder().encode(e) : e;
    return this.pakke.bytes(navn);
  }

  private async lesTekst(navn: string): Promise<string | undefined> {
    if (!this.pakke.har(navn) || this.fjernet.has(navn)) return undefined;
    const e = this.endret.get(navn);
    if (typeof e === "string") return e;
    return dekodXml(await this.les(navn));
  }

  private sett(navn: string, innhold: Uint8Array | string): void {
    this.endret.set(navn, innhold);
  }

  // ------------------------------------------------------------ driver

  async kjør(): Promise<Uint8Array> {
    const alle = this.deler();
    this.art = alle.some((n) => n.startsWith("word/")) ? "docx" : alle.some((n) => n.startsWith("xl/")) ? "xlsx" : alle.some((n) => n.startsWith("ppt/")) ? "pptx" : "ukjent";
    await this.døpOm();
    await this.lesTyper();
    if (this.art === "xlsx") await this.arbeidsbok();
    const makroer: string[] = [];
    for (const navn of this.deler()) {
      const lavt = navn.toLowerCase();
      if (lavt.startsWith("docprops/thumbnail.")) {
        await this.fjern(navn);
        this.notat("", "forhåndsvisningsbildet (docProps/thumbnail) fjernet");
        continue;
      }
      if (/\/(?:vbaproject\.bin|vbadata\.xml|vbaprojectsignature\.bin)$/.test(lavt)) {
        makroer.push(navn);
        this.notat(navn, "makroer fjernet fra kopien");
        continue;
      }
      let bytes: Uint8Array;
      try {
        bytes = await this.les(navn);
      } catch (e) {
        if (this.pakke.budsjett.brukt > this.pakke.budsjett.pakkegrense) throw e;
        this.sett(navn, new Uint8Array(0));
        this.notat(navn, e instanceof ForStorUtpakket ? `${e.message}; delen er tømt` : "delen lot seg ikke lese og er tømt");
        continue;
      }
      if (/(?:^|\/)printersettings\/[^/]+\.bin$/.test(lavt)) {
        if (strengerHarVerdi(bytes, this.finn)) {
          makroer.push(navn);
          this.notat(navn, "skriverinnstillinger inneholdt en opplysning og er fjernet");
        }
        continue;
      }
      const ny = await this.del(navn, bytes);
      if (ny !== undefined) this.sett(navn, ny);
      if (/\.(?:xml|rels|vml)$/.test(lavt)) {
        const tekst = typeof ny === "string" ? ny : dekodXml(ny ?? bytes);
        const renset = utenDoctypeOgXinclude(tekst);
        if (renset !== tekst) {
          this.sett(navn, renset);
          this.notat(navn, "DOCTYPE og XInclude fjernet (de kan hente inn andre filer når kopien åpnes)");
        }
      }
    }
    for (const n of makroer) await this.fjern(n, true);
    if (this.art === "xlsx") await this.flereCeller();
    const sum: [number, string][] = [
      [this.teller.vektor, `${this.teller.vektor} EMF/WMF-bilde(r) erstattet med tomt bilde (kan inneholde tekst Vuzuv ikke kan lese)`],
      [this.teller.metadata, `metadata (EXIF/XMP/IPTC, kommentarer, tagger) fjernet fra ${this.teller.metadata} bilde(r)`],
      [this.teller.ukjenteBilder, `${this.teller.ukjenteBilder} bilde(r) i formater Vuzuv ikke kan lese erstattet med tomt bilde`],
      [this.teller.objekter, `${this.teller.objekter} innbakt(e) objekt(er) tømt`],
    ];
    for (const [n, t] of sum) if (n > 0) this.notat("", t);
    return this.skriv();
  }

  private async skriv(): Promise<Uint8Array> {
    const zip = this.pakke.zip;
    for (const n of this.fjernet) delete zip.files[n];
    for (const [n, innhold] of this.endret) if (!this.fjernet.has(n)) zip.file(n, innhold, { createFolders: false });
    for (const [n, f] of Object.entries(zip.files)) {
      if (f.dir) delete zip.files[n];
      else (f as unknown as { comment: string | null }).comment = null;
    }
    (zip as unknown as { comment: string | null }).comment = null;
    return this.pakke.skriv();
  }

  // ------------------------------------------------------------ part names

  private harVerdiINavn(fil: string): boolean {
    const stamme = fil.includes(".") ? fil.slice(0, fil.lastIndexOf(".")) : fil;
    if (this.finn(fil, { sti: true }).length > 0) return true;
    if (this.finn(stamme.replace(/[._-]+/g, " "), { sti: true }).length > 0) return true;
    return this.navn !== undefined && this.navn(stamme, true) !== stamme;
  }

  private async døpOm(): Promise<void> {
    const nye = new Map<string, string>();
    const brukt = new Set(this.deler().map((n) => n.toLowerCase()));
    let teller = 1;
    for (const navn of this.deler()) {
      if (navn === "[Content_Types].xml" || navn.startsWith("_rels/") || navn.startsWith("docProps/") || /\.(?:xml|rels)$/i.test(navn)) continue;
      if (!this.harVerdiINavn(filnavnAv(navn))) continue;
      const ext = endelse(navn);
      let nytt: string;
      do nytt = `${mappeAv(navn)}renset${teller++}${ext ? "." + ext : ""}`;
      while (brukt.has(nytt.toLowerCase()));
      brukt.add(nytt.toLowerCase());
      nye.set(navn, nytt);
    }
    if (nye.size === 0) return;
    for (const [gammel, ny] of nye) {
      this.pakke.zip.file(ny, await this.les(gammel), { createFolders: false });
      this.pakke.zip.remove(gammel);
      this.endret.delete(gammel);
      this.notat(filnavnAv(ny), "delen hadde en opplysning i det opprinnelige navnet og er døpt om");
    }
    for (const rels of this.deler().filter((n) => n.endsWith(".rels"))) {
      const xml = await this.lesTekst(rels);
      if (xml === undefined) continue;
      const ny = xml.replace(/(<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*\sTarget\s*=\s*")([^"]*)"/g, (hele, før: string, mål: string) => {
        if (/TargetMode\s*=\s*"External"/.test(hele)) return hele;
        const løst = relasjonsmål(rels, dekodEntiteter(mål));
        const nytt = nye.get(løst);
        if (!nytt) return hele;
        const rå = dekodEntiteter(mål);
        return `${før}${escapeAttributt(rå.slice(0, rå.lastIndexOf("/") + 1) + filnavnAv(nytt))}"`;
      });
      if (ny !== xml) this.sett(rels, ny);
    }
    const typer = await this.lesTekst("[Content_Types].xml");
    if (typer !== undefined) {
      let ny = typer;
      for (const [gammel, nytt] of nye) ny = ny.split(`PartName="/${escapeAttributt(gammel)}"`).join(`PartName="/${escapeAttributt(nytt)}"`);
      if (ny !== typer) this.sett("[Content_Types].xml", ny);
    }
  }

  // ------------------------------------------------------------ content types, imported content

  private async lesTyper(): Promise<void> {
    const xml = (await this.lesTekst("[Content_Types].xml")) ?? "";
    for (const m of xml.matchAll(/<(?:[\w.-]+:)?(Default|Override)(?=[\s/>])[^>]*>/g)) {
      const type = /\sContentType\s*=\s*"([^"]*)"/.exec(m[0])?.[1]?.toLowerCase();
      if (!type) continue;
      if (m[1] === "Default") {
        const ext = /\sExtension\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
        if (ext) this.typer.standard.set(ext.toLowerCase(), type);
      } else {
        const del = /\sPartName\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
        if (del) this.typer.overstyrt.set(dekodEntiteter(del).replace(/^\//, "").toLowerCase(), type);
      }
    }
    for (const navn of this.deler()) {
      const lavt = navn.toLowerCase();
      if (/^word\/(?:[^/]*\/)*(?:afchunk|altchunk|chunk)[^/]*\.(?:mht|mhtml|htm|html|xhtml|xml|rtf|docx)$/.test(lavt) || ALTCHUNK_TYPER.has(this.typeFor(navn) ?? "")) this.importert.add(navn);
    }
    for (const rels of this.deler().filter((n) => n.endsWith(".rels"))) {
      const xml = (await this.lesTekst(rels)) ?? "";
      for (const m of xml.matchAll(/<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*>/g)) {
        if (!m[0].includes(REL_TYPE_EGENDEF) || /TargetMode\s*=\s*"External"/.test(m[0])) continue;
        const mål = /\sTarget\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
        if (mål) {
          const løst = relasjonsmål(rels, dekodEntiteter(mål));
          const treff = this.deler().find((n) => n.toLowerCase() === løst.toLowerCase());
          if (treff) this.importert.add(treff);
        }
      }
    }
  }

  private typeFor(navn: string): string | undefined {
    return this.typer.overstyrt.get(navn.toLowerCase()) ?? this.typer.standard.get(endelse(navn));
  }

  // ------------------------------------------------------------ removing parts

  private async fjern(navn: string, medReferanser = false): Promise<void> {
    this.fjernet.add(navn);
    // The removed part's own relationships go with it.
    if (this.pakke.har(relsFor(navn))) this.fjernet.add(relsFor(navn));
    const typer = await this.lesTekst("[Content_Types].xml");
    if (typer !== undefined) {
      const ny = typer.replace(new RegExp(`<(?:[\\w.-]+:)?Override(?=[\\s/>])[^>]*\\sPartName\\s*=\\s*"/${navn.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}"[^>]*>`, "gi"), "");
      if (ny !== typer) this.sett("[Content_Types].xml", ny);
    }
    for (const rels of this.deler().filter((n) => n.endsWith(".rels"))) {
      const xml = await this.lesTekst(rels);
      if (xml === undefined) continue;
      const ider: string[] = [];
      const ny = xml.replace(/<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*?(?:\/>|>\s*<\/(?:[\w.-]+:)?Relationship>)/g, (hele) => {
        const mål = /\sTarget\s*=\s*"([^"]*)"/.exec(hele)?.[1];
        if (!mål || /TargetMode\s*=\s*"External"/.test(hele) || relasjonsmål(rels, dekodEntiteter(mål)) !== navn) return hele;
        const id = /\sId\s*=\s*"([^"]*)"/.exec(hele)?.[1];
        if (id) ider.push(id);
        return "";
      });
      if (ny === xml) continue;
      this.sett(rels, ny);
      if (!medReferanser || ider.length === 0) continue;
      const eier = rels.replace(/_rels\/([^/]*)\.rels$/, "$1");
      const eierXml = await this.lesTekst(eier);
      if (eierXml === undefined) continue;
      const alt = ider.map((i) => i.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|");
      const renset = eierXml.replace(new RegExp(`\\s[\\w.-]+:(?:id|embed|link|pict)\\s*=\\s*"(?:${alt})"`, "g"), "");
      if (renset !== eierXml) this.sett(eier, renset);
    }
  }

  // ------------------------------------------------------------ workbooks

  private async arbeidsbok(): Promise<void> {
    for (const n of this.deler()) {
      if (!n.startsWith("xl/") || !/\.xml$/i.test(n)) continue;
      const xml = await this.lesTekst(n);
      if (xml === undefined) continue;
      const ny = regnearkNavnerom(xml);
      if (ny !== xml) this.sett(n, ny);
    }
    const stiler = (await this.lesTekst("xl/styles.xml")) ?? "";
    this.formater = tallformater(stiler);
    this.dato1904 = /<workbookPr(?=[\s/>])[^>]*\sdate1904\s*=\s*"(?:1|true)"/.test((await this.lesTekst("xl/workbook.xml")) ?? "");
    await this.pivotbuffere(tallformatMedNummer(stiler));
    await this.arknavn();
  }

  /** Pivot caches hold every source value again, numbers and dates as the field's format shows them. */
  private async pivotbuffere(formatFor: (id: number) => string): Promise<void> {
    for (const del of this.deler().filter((n) => /^xl\/pivotCache\/[^/]*definition[^/]*\.xml$/i.test(n))) {
      const definisjon = await this.lesTekst(del);
      if (definisjon === undefined) continue;
      const rels = (await this.lesTekst(relsFor(del))) ?? "";
      const mål = /<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*\/pivotCacheRecords"[^>]*>/.exec(rels)?.[0];
      const målsti = mål && /\sTarget\s*=\s*"([^"]*)"/.exec(mål)?.[1];
      const postdel = målsti ? relasjonsmål(relsFor(del), dekodEntiteter(målsti)) : undefined;
      const poster = postdel ? await this.lesTekst(postdel) : undefined;
      const felt = pivotfelt(definisjon);
      const kilde = await this.kildeformater(definisjon, felt.map((f) => f.navn));
      const finn = (t: string) => this.finn(t, { celle: true });
      // A field without a format of its own shows its numbers as the source column's cells do.
      const format = (i: number) => (felt[i]?.format ? formatFor(felt[i].format) : (kilde[i] ?? "General"));
      const r = rensPivotbuffer(definisjon, poster, (i) => pivotfelttest(format(i), this.dato1904, finn));
      if (!r.endret) continue;
      if (r.definisjon !== definisjon) this.sett(del, r.definisjon);
      if (postdel && r.poster !== undefined && r.poster !== poster) this.sett(postdel, r.poster);
    }
  }

  /** Number formats of the source range's columns, when its header row names the cache's fields. */
  private async kildeformater(definisjon: string, felt: string[]): Promise<(string | undefined)[]> {
    const kilde = /<worksheetSource(?=[\s/>])[^>]*>/.exec(definisjon)?.[0] ?? "";
    const ref = /\sref\s*=\s*"([^"]*)"/.exec(kilde)?.[1];
    const arknavn = /\ssheet\s*=\s*"([^"]*)"/.exec(kilde)?.[1];
    const hjørne = ref && /^\$?([A-Z]+)\$?(\d+)/.exec(ref);
    if (!hjørne || arknavn === undefined) return [];
    const bok = (await this.lesTekst("xl/workbook.xml")) ?? "";
    const ark = [...bok.matchAll(/<sheet(?=[\s/>])[^>]*>/g)].find((m) => dekodEntiteter(/\sname\s*=\s*"([^"]*)"/.exec(m[0])?.[1] ?? "") === dekodEntiteter(arknavn))?.[0];
    const id = ark && /\s[\w.-]+:id\s*=\s*"([^"]*)"/.exec(ark)?.[1];
    const rels = (await this.lesTekst("xl/_rels/workbook.xml.rels")) ?? "";
    const rel = id && [...rels.matchAll(/<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*>/g)].find((m) => m[0].includes(`Id="${id}"`))?.[0];
    const mål = rel && /\sTarget\s*=\s*"([^"]*)"/.exec(rel)?.[1];
    const xml = mål ? await this.lesTekst(relasjonsmål("xl/_rels/workbook.xml.rels", dekodEntiteter(mål))) : undefined;
    if (xml === undefined) return [];
    const første = kolonneAv(hjørne[1]);
    const rad = Number(hjørne[2]);
    const sst = (await this.lesTekst("xl/sharedStrings.xml")) ?? "";
    const strenger = [...sst.matchAll(/<si(?=[\s>])[^>]*>([\s\S]*?)<\/si\s*>|<si\s*\/>/g)].map((m) => tekstAv(m[1] ?? ""));
    const topp: string[] = [];
    const formater: (string | undefined)[] = [];
    for (const m of xml.matchAll(/<c(?=[\s/>])([^>]*?)(?:\/>|>([\s\S]*?)<\/c\s*>)/g)) {
      const r = /\sr\s*=\s*"([A-Z]+)(\d+)"/.exec(m[1]);
      if (!r || Number(r[2]) < rad || Number(r[2]) > rad + 1) continue;
      const k = kolonneAv(r[1]) - første;
      if (k < 0 || k >= felt.length) continue;
      if (Number(r[2]) === rad + 1) {
        formater[k] = formatkodeFor(m[1], this.formater);
        continue;
      }
      const v = /<v(?:\s[^>]*)?>([\s\S]*?)<\/v\s*>/.exec(m[2] ?? "")?.[1];
      const type = /\st\s*=\s*"([^"]*)"/.exec(m[1])?.[1];
      topp[k] = type === "s" ? (strenger[Number(v)] ?? "") : type === "inlineStr" ? tekstAv(m[2] ?? "") : dekodEntiteter(v ?? "");
    }
    // The cells are cleaned before the cache: a header that names someone stands there as its code.
    const sammeNavn = (i: number) => topp[i] === felt[i] || topp[i] === settInnKoder(felt[i], this.finn(felt[i], { celle: true }));
    return felt.every((_, i) => sammeNavn(i)) ? formater : [];
  }

  private rensArknavn(navn: string): string {
    // A sheet named after a category (Diagnoser, Helse) names no one.
    const spenn = this.finn(navn).filter((s) => !erKategoriord(navn.slice(s.start, s.end)));
    let ny = spenn.length ? settInnKoder(navn, spenn) : navn;
    if (this.navn) ny = this.navn(ny, true);
    if (ny === navn) return navn;
    ny = ny.replace(/[[\]:*?/\\]/g, "");
    if (ny.length > 31) ny = ny.replace(/([A-ZÆØÅ][A-ZÆØÅ.-]*_[0-9A-Z]+)-[0-9A-Z]+/g, "$1");
    ny = ny.slice(0, 31).trim();
    return ny || "Ark";
  }

  private async arknavn(): Promise<void> {
    const bok = await this.lesTekst("xl/workbook.xml");
    if (bok === undefined) return;
    const ark = [...bok.matchAll(/<sheet(?=[\s/>])[^>]*>/g)].map((m) => dekodEntiteter(/\sname\s*=\s*"([^"]*)"/.exec(m[0])?.[1] ?? ""));
    const nye = ark.map((n) => this.rensArknavn(n));
    // Names that clean to one name are told apart, as Excel requires.
    const nøkkel = (n: string) => n.normalize("NFC").toLowerCase();
    const tatt = new Set<string>();
    ark.forEach((gammel, i) => {
      if (nye[i] === gammel) tatt.add(nøkkel(gammel));
    });
    const endret = new Map<string, string>();
    ark.forEach((gammel, i) => {
      if (nye[i] === gammel) return;
      let navn = nye[i];
      for (let k = 2; tatt.has(nøkkel(navn)); k++) navn = `${nye[i].slice(0, 31 - ` (${k})`.length).trimEnd()} (${k})`;
      tatt.add(nøkkel(navn));
      endret.set(gammel, navn);
    });
    if (endret.size === 0) return;
    for (const del of this.deler()) {
      if (!del.startsWith("xl/") || !/\.(?:xml|rels|vml)$/i.test(del)) continue;
      const xml = await this.lesTekst(del);
      if (xml === undefined) continue;
      let ny = xml;
      for (const [gammel, navn] of endret) ny = byttArkreferanser(ny, gammel, navn, del === "xl/workbook.xml");
      if (ny !== xml) this.sett(del, ny);
    }
    this.notat("", `${endret.size} arknavn byttet`);
  }

  /** A value written over neighbouring cells ("Kari" | "Nordmann"): the code goes in the first cell, the rest is removed. */
  private async flereCeller(): Promise<void> {
    const sst = await this.lesTekst("xl/sharedStrings.xml");
    const strenger = sst ? [...sst.matchAll(/<si(?=[\s>])[^>]*>([\s\S]*?)<\/si\s*>|<si\s*\/>/g)].map((m) => tekstAv(m[1] ?? "")) : [];
    const tatt = new Set<number>();
    const ark = this.deler().filter((n) => /^xl\/worksheets\/[^/]+\.xml$/.test(n));
    for (const del of ark) {
      const xml = await this.lesTekst(del);
      if (xml === undefined) continue;
      const celler = [...xml.matchAll(/<c(?=[\s/>])([^>]*?)(?:\/>|>([\s\S]*?)<\/c\s*>)/g)].map((m) => {
        const type = /\st\s*=\s*"([^"]*)"/.exec(m[1])?.[1] ?? "n";
        const indre = m[2] ?? "";
        const v = /<v(?:\s[^>]*)?>([\s\S]*?)<\/v\s*>/.exec(indre)?.[1];
        let tekst = "";
        let sIndeks: number | undefined;
        if (type === "s" && v !== undefined) {
          sIndeks = Number(v);
          tekst = strenger[sIndeks] ?? "";
        } else if (type === "inlineStr") tekst = tekstAv(/<is(?=[\s>])[^>]*>([\s\S]*?)<\/is\s*>/.exec(indre)?.[1] ?? "");
        else if (type === "str" && v !== undefined) tekst = dekodEntiteter(v);
        return { m, type, tekst, sIndeks, formel: /<f(?=[\s>/])[\s\S]*?(?:<\/f\s*>|\/>)/.exec(indre)?.[0] };
      });
      if (celler.length < 2) continue;
      const tekster = celler.map((c) => c.tekst);
      const starter: number[] = [];
      let pos = 0;
      for (const t of tekster) {
        starter.push(pos);
        pos += t.length + 1;
      }
      const hel = tekster.join("\n");
      const over = this.finn(hel, { linjekant: true }).filter((sp) => {
        const bit = hel.slice(sp.start, sp.end);
        return bit.includes("\n") && (/\p{L}/u.test(bit) || (bit.match(/\d/g)?.length ?? 0) >= 8);
      });
      if (over.length === 0) continue;
      const biter: string[] = [];
      tekster.forEach((t, i) => biter.push(t, i < tekster.length - 1 ? "\n" : ""));
      const nye = byttIBiter(biter, over);
      const endret = new Set<number>();
      celler.forEach((_c, i) => {
        if (nye[2 * i] !== tekster[i]) endret.add(i);
      });
      let ny = "";
      let sist = 0;
      celler.forEach((c, i) => {
        if (!endret.has(i)) return;
        if (c.sIndeks !== undefined) tatt.add(c.sIndeks);
        const attr = c.m[1].replace(/\st\s*=\s*"[^"]*"/, "");
        const tekst = escapeXml(nye[2 * i]);
        const celle = c.formel
          ? `<c${attr} t="str">${c.formel}<v>${tekst}</v></c>`
          : nye[2 * i] === "" ? `<c${attr}/>` : `<c${attr} t="inlineStr"><is><t xml:space="preserve">${tekst}</t></is></c>`;
        ny += xml.slice(sist, c.m.index) + celle;
        sist = c.m.index! + c.m[0].length;
      });
      this.sett(del, ny + xml.slice(sist));
      this.notat(del, `${endret.size} celle(r) renset sammen med cellen ved siden av (en opplysning over flere celler)`);
    }
    if (!sst || tatt.size === 0) return;
    // Shared strings no cell shows any more are emptied; they keep their place.
    for (const del of ark) {
      const xml = (await this.lesTekst(del)) ?? "";
      for (const m of xml.matchAll(/<c(?=[\s/>])[^>]*\st\s*=\s*"s"[^>]*>[\s\S]*?<v(?:\s[^>]*)?>(\d+)<\/v/g)) tatt.delete(Number(m[1]));
    }
    if (tatt.size === 0) return;
    let k = -1;
    const tømt = sst.replace(/<si(?=[\s>])[^>]*>[\s\S]*?<\/si\s*>|<si\s*\/>/g, (hele) => (tatt.has(++k) ? "<si><t></t></si>" : hele));
    this.sett("xl/sharedStrings.xml", tømt);
    this.notat("xl/sharedStrings.xml", `${tatt.size} delt(e) streng(er) ingen celle lenger viser, er tømt`);
  }

  // ------------------------------------------------------------ one part

  /** The cleaned part, or undefined when it stays as it is. */
  private async del(navn: string, bytes: Uint8Array): Promise<Uint8Array | string | undefined> {
    const ext = endelse(navn);
    const type = this.typeFor(navn) ?? "";
    const art = sniff(bytes);
    if (this.importert.has(navn) && art !== "zip") {
      this.notat(navn, "importert innhold (altChunk) er tatt ut av kopien");
      if (ext === "mht" || ext === "mhtml" || type === "message/rfc822") return PLASSHOLDERE.mht;
      if (ext === "rtf" || type.endsWith("/rtf")) return PLASSHOLDERE.rtf;
      if (ext === "xml") return PLASSHOLDERE.xml;
      return PLASSHOLDERE.html;
    }
    const erXml =
      ["xml", "rels", "vml", "svg"].includes(ext) ||
      (type.endsWith("xml") && !/html|xhtml|rfc822|rtf/.test(type)) ||
      (art === "xml" && !harMagi(bytes, 0x50, 0x4b));
    if (erXml) {
      const xml = dekodXml(bytes);
      const ny = this.rensXmlDel(xml, navn);
      return ny === xml && !harMagi(bytes, 0xef, 0xbb, 0xbf) && utf16Mønster(bytes) === undefined && !harMagi(bytes, 0xff, 0xfe) ? undefined : ny;
    }
    return this.binær(navn, bytes, ext, art);
  }

  /** A binary part (or the content of a packed part); undefined when unchanged. */
  private async binær(navn: string, bytes: Uint8Array, ext: string, art: Sniff | undefined, pakket = false): Promise<Uint8Array | string | undefined> {
    if (art === "zip" && harMagi(bytes, 0x50, 0x4b, 3, 4)) return this.nøstet(navn, bytes);
    if (art === "emf" || art === "wmf" || ["emf", "emz", "wmf", "wmz"].includes(ext)) {
      this.teller.vektor++;
      const blank = art === "wmf" || ext.startsWith("w") ? TOM_WMF : TOM_EMF;
      return ext.endsWith("z") && !pakket && harKomprimering() ? pakkInn(blank, "gzip") : blank;
    }
    if ((art === "gzip" || art === "zlib") && !pakket) return this.pakket(navn, bytes, ext, art);
    if (art === "tiff") {
      const ny = rensTiff(bytes);
      if (ny) {
        if (ny === bytes) return undefined;
        this.teller.metadata++;
        return ny;
      }
      this.notat(navn, "TIFF-bildet lot seg ikke skrive om og er erstattet med et tomt bilde");
      this.teller.ukjenteBilder++;
      return TOMT_BILDE;
    }
    if (art === "jpeg" || art === "png" || art === "gif" || art === "webp" || art === "bmp") {
      const ny = rensBilde(bytes);
      if (ny === bytes) return undefined;
      this.teller.metadata++;
      return ny;
    }
    if (MEDIA_LYD_VIDEO.has(ext)) {
      if (!strengerHarVerdi(bytes, this.finn)) return undefined;
      this.notat(navn, "lyd/video hadde en opplysning i metadataene og er tømt");
      this.teller.objekter++;
      return new Uint8Array(0);
    }
    if (art === "cfb" || OBJEKTENDELSER.has(ext) || /\/embeddings\//i.test(navn)) {
      this.notat(navn, "innbakt objekt erstattet med et tomt");
      this.teller.objekter++;
      return TOM_SAMMENSATT_FIL;
    }
    if (SKRIFTER.has(ext)) return undefined;
    const forskjøvet = forskjøvetZip(bytes);
    if (forskjøvet > 0 && this.dybde + 1 < MAKS_NØSTING) {
      this.notat(navn, "zip med byte foran: renset, og bytene foran er tatt bort");
      return this.nøstet(navn, bytes.subarray(forskjøvet), false);
    }
    if (/(?:^|\/)media\//i.test(navn)) {
      this.notat(navn, `bilde i et format Vuzuv ikke kan lese (${ext || "uten endelse"}) er erstattet med et tomt bilde`);
      this.teller.ukjenteBilder++;
      return TOMT_BILDE;
    }
    if (TEKSTENDELSER.has(ext) || pakket) {
      const tekst = dekodTekstdel(bytes);
      if (tekst !== undefined) {
        const spenn = this.finn(tekst);
        return spenn.length ? settInnKoder(tekst, spenn) : undefined;
      }
    }
    const slag = art === "pdf" ? "PDF" : ext || "uten endelse";
    if (strengerHarVerdi(bytes, this.finn)) {
      this.notat(navn, `ukjent del (${slag}) hadde en opplysning og er tømt`);
      this.teller.objekter++;
      return new Uint8Array(0);
    }
    this.notat(navn, `ukjent del (${slag}) er ikke tolket; søkt som strenger uten treff`);
    return undefined;
  }

  private async nøstet(navn: string, bytes: Uint8Array, meld = true): Promise<Uint8Array | undefined> {
    if (this.dybde + 1 >= MAKS_NØSTING) {
      this.notat(navn, "innbakt fil for dypt nøstet, tømt");
      this.teller.objekter++;
      return new Uint8Array(0);
    }
    let indre: Pakke;
    try {
      indre = await apnePakke(bytes, this.pakke.budsjett);
    } catch {
      // noted: the object is replaced by an empty one
      this.notat(navn, "innbakt objekt erstattet med et tomt");
      this.teller.objekter++;
      return TOM_SAMMENSATT_FIL;
    }
    const navnene = indre.navn();
    const erstatter = (t: string, k?: { celle: string }) => this.finn(t, k ? { celle: true } : undefined);
    const bytter = this.navn ? (_e: string, v: string) => this.navn!(v, true) : undefined;
    const omskrevet = navnene.some((n) => n.startsWith("word/"))
      ? await rewriteDocx(indre, erstatter, [], bytter)
      : navnene.some((n) => n.startsWith("xl/"))
        ? await rewriteWorkbook(indre, erstatter, [], bytter)
        : navnene.some((n) => n.startsWith("ppt/"))
          ? await rewritePptx(indre, erstatter, [], bytter)
          : bytes;
    const r = await vaskPakke(omskrevet, this.finn, this.navn, this.dybde + 1, this.pakke.budsjett);
    for (const n of r.notater) this.notater.push(`${navn} › ${n}`);
    if (meld) this.notat(navn, "innbakt Office-fil renset");
    return r.bytes;
  }

  private async pakket(navn: string, bytes: Uint8Array, ext: string, art: "gzip" | "zlib"): Promise<Uint8Array | string | undefined> {
    const format = art === "gzip" ? "gzip" : "deflate";
    try {
      const ut = await pakkUt(bytes, format, this.pakke.budsjett);
      const indreExt = ext === "emz" ? "emf" : ext === "wmz" ? "wmf" : ext === "svgz" ? "svg" : ext === "gz" ? endelse(navn.slice(0, -3)) : ext;
      const indreArt = sniff(ut);
      let renset: Uint8Array | string | undefined;
      if (indreArt === "xml" || ["xml", "svg", "vml"].includes(indreExt)) {
        const xml = dekodXml(ut);
        const ny = this.rensXmlDel(xml, navn);
        renset = ny === xml ? undefined : ny;
      } else if (indreArt === "cfb") renset = TOM_SAMMENSATT_FIL;
      else {
        renset = await this.binær(navn, ut, indreExt, indreArt, true);
      }
      if (renset === undefined) return undefined;
      const nye = typeof renset === "string" ? new TextEncoder().encode(renset) : renset;
      this.notat(navn, `pakket del (${art}) pakket ut, renset og pakket igjen`);
      return pakkInn(nye, format);
    } catch (e) {
      if (e instanceof ForStorUtpakket && this.pakke.budsjett.brukt > this.pakke.budsjett.pakkegrense) throw e;
      if (/(?:^|\/)media\//i.test(navn)) {
        this.notat(navn, `pakket bilde (${art}) lot seg ikke lese og er erstattet med et tomt bilde`);
        this.teller.ukjenteBilder++;
        return TOMT_BILDE;
      }
      this.notat(navn, `pakket del (${art}) lot seg ikke lese og er tømt`);
      this.teller.objekter++;
      return new Uint8Array(0);
    }
  }

  // ------------------------------------------------------------ XML parts

  rensXmlDel(xml: string, navn: string): string {
    let ny = xml;
    if (navn === "word/settings.xml") {
      const uten = ny.replace(/<((?:[\w.-]+:)?(?:mailMerge|odso))(?=[\s/>])[^>]*?(?:\/>|>[\s\S]*?<\/\1\s*>)/g, "");
      if (uten !== ny) {
        ny = uten;
        this.notat(navn, "utfyllingsoppsettet (mail merge, datakilde) fjernet fra innstillingene");
      }
    }
    if (navn === "docProps/app.xml") {
      const kort = ny.replace(/(<(?:[\w.-]+:)?Template(?=[\s>])[^>]*>)([^<]*)(<\/)/, (hele, a: string, v: string, b: string) => {
        const fil = v.split(/[\\/]/).pop() ?? v;
        return fil === v ? hele : `${a}${fil}${b}`;
      });
      if (kort !== ny) {
        ny = kort;
        this.notat(navn, "stien til malen (Template) i dokumentegenskapene er kortet til filnavnet");
      }
    }
    const unntak = /^(?:word|xl|ppt|docProps)\//.test(navn);
    const ark = this.art === "xlsx" && /^xl\/worksheets\/[^/]+\.xml$/.test(navn);
    const lenke = this.art === "xlsx" && /^xl\/externalLinks\/[^/]+\.xml$/.test(navn);
    if (ark) ny = rensVisteTall(ny, (t) => this.finn(t), this.formater, this.dato1904, false);
    if (lenke) ny = rensVisteTall(ny, (t) => this.finn(t, { celle: true }), [], false, true);
    ny = new Xmlrenser(this, navn, unntak).rens(ny);
    if (ark || lenke) ny = reparerCeller(ny);
    if (this.art === "xlsx" && navn.startsWith("xl/pivotCache/")) ny = pivotKoderTilStrenger(ny);
    return rensDiagrambuffere(ny, (t) => this.finn(t, { celle: true }));
  }
}

/** References to a renamed sheet follow it: quoted and bare references, `sheet` attributes, `sheetName` values and the sheet's own name. */
export function byttArkreferanser(xml: string, gammel: string, ny: string, bok: boolean): string {
  const sitert = (n: string) => `'${n.replace(/'/g, "''")}'`;
  // The old name in any written form: a writer may spell «Å» as «&#197;» or an apostrophe as «&apos;».
  const skrevet = xmlSkrevetMønster;
  let ut = xml.replace(new RegExp(`${skrevet(sitert(gammel))}!`, "g"), `${escapeXml(sitert(ny))}!`);
  if (/^[A-Za-z_\u00c0-\uffff][\w.\u00c0-\uffff]*$/.test(gammel)) {
    ut = ut.replace(new RegExp(`(?<![\\w.'\\]\\u00c0-\\uffff])${skrevet(gammel)}!`, "g"), `${escapeXml(sitert(ny))}!`);
  }
  const attr = escapeAttributt(ny);
  ut = ut.replace(new RegExp(`(\\ssheet\\s*=\\s*")${skrevet(gammel)}"`, "g"), `$1${attr}"`);
  ut = ut.replace(new RegExp(`(<(?:[\\w.-]+:)?sheetName(?=[\\s/>])[^>]*\\sval\\s*=\\s*")${skrevet(gammel)}"`, "g"), `$1${attr}"`);
  if (bok) ut = ut.replace(new RegExp(`(<(?:[\\w.-]+:)?sheet(?=[\\s/>])[^>]*\\sname\\s*=\\s*")${skrevet(gammel)}"`, "g"), `$1${attr}"`);
  return ut;
}

/** The text of a shared or inline string: its `t` elements, phonetic runs left out. */
function tekstAv(indre: string): string {
  const uten = indre.replace(/<((?:[\w.-]+:)?rPh)(?=[\s>])[\s\S]*?<\/\1\s*>/g, "");
  return [...uten.matchAll(/<(?:[\w.-]+:)?t(?=[\s>])[^>]*>([\s\S]*?)<\/(?:[\w.-]+:)?t\s*>/g)].map((m) => dekodEntiteter(m[1])).join("");
}

function forskjøvetZip(b: Uint8Array): number {
  if (b.length < 64) return 0;
  const grense = Math.min(b.length - 4, 65536);
  for (let i = 1; i < grense; i++) if (b[i] === 0x50 && b[i + 1] === 0x4b && b[i + 2] === 3 && b[i + 3] === 4) return i;
  return 0;
}

// ---------------------------------------------------------------- the XML cleaner

interface Bit {
  rå: string;
  art: "tagg" | "tekst" | "cdata" | "annet";
}

const BITER = /<!\[CDATA\[[\s\S]*?\]\]>|<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<![^>]*>|<[^>]*>|[^<]+/g;
const ATTRIBUTTER = /(\s+)([\w.:-]+)(\s*=\s*)("([^"]*)"|'([^']*)')/g;
const BASE64_TEKST = /^[A-Za-z0-9+/\s]{20,}={0,2}$/;
const DATA_URI = /data:([\w.+-]+\/[\w.+-]+)((?:;[\w.+-]+=[^;,"'<>\s]*)*);base64,([A-Za-z0-9+/=]+)/g;

class Xmlrenser {
  private readonly arbeidsbok: boolean;
  private readonly arkdel: boolean;
  constructor(
    private readonly vask: Vask,
    private readonly navn: string,
    private readonly unntak: boolean,
  ) {
    this.arbeidsbok = vask.art === "xlsx";
    this.arkdel = /^xl\/(?:worksheets|externalLinks|pivotCache)\//.test(navn);
  }

  private finn(tekst: string, valg: Finnervalg = {}): Spenn[] {
    if (tekst.trim() === "") return [];
    const celle = this.arbeidsbok && !/^xl\/(?:worksheets\/|sharedStrings)/.test(this.navn);
    return this.vask.finn(tekst, { ...valg, ...(celle ? { celle: true } : {}) });
  }

  rens(xml: string): string {
    let ny = this.tallformater(xml);
    ny = this.dataUrier(ny);
    ny = this.drawingAvsnitt(ny);
    const biter: Bit[] = [...ny.matchAll(BITER)].map((m) => ({
      rå: m[0],
      art: m[0].startsWith("<![CDATA[") ? "cdata" : m[0].startsWith("<!") || m[0].startsWith("<?") ? "annet" : m[0].startsWith("<") ? "tagg" : "tekst",
    }));
    this.tekster(biter);
    // A part repeats its tags many times over: each distinct one is cleaned once.
    const rensede = new Map<string, string>();
    for (const b of biter) {
      if (b.art !== "tagg" || b.rå.startsWith("</")) continue;
      let ny = rensede.get(b.rå);
      if (ny === undefined) rensede.set(b.rå, (ny = this.tagg(b.rå)));
      b.rå = ny;
    }
    return biter.map((b) => b.rå).join("");
  }

  private tallformater(xml: string): string {
    if (!xml.includes("formatCode")) return xml;
    return xml.replace(/(\sformatCode\s*=\s*")([^"]*)"/g, (hele, før: string, v: string) => {
      const gammel = dekodEntiteter(v);
      const ny = byttTallformat(gammel, (t) => this.finn(t));
      return ny === gammel ? hele : `${før}${escapeAttributt(ny)}"`;
    });
  }

  private dataUrier(xml: string): string {
    if (!xml.includes("data:")) return xml;
    return xml.replace(DATA_URI, (hele, type: string, param: string, data: string) => {
      const t = type.toLowerCase();
      if (t.startsWith("image/")) {
        this.vask.notat(this.navn, `innbakt bilde (data-URI, ${t}) erstattet med et tomt bilde: kan inneholde tekst Vuzuv ikke kan lese her`);
        return `data:image/png;base64,${tilBase64(TOMT_BILDE)}`;
      }
      let bytes: Uint8Array;
      try {
        bytes = fraBase64(data);
      } catch {
        // noted: the data is emptied
        this.vask.notat(this.navn, `innbakt ${t} (data-URI) lot seg ikke lese og er tømt`);
        return `data:${type}${param};base64,`;
      }
      if (/xml|html/.test(t) || /^(?:text\/|application\/(?:json|javascript))/.test(t)) {
        const tekst = new TextDecoder().decode(bytes);
        const ny = /xml|html/.test(t) ? new Xmlrenser(this.vask, "", false).rens(tekst) : settInnKoder(tekst, this.finn(tekst));
        if (ny === tekst) return hele;
        this.vask.notat(this.navn, `innbakt ${t} (data-URI) renset`);
        return `data:${type}${param};base64,${tilBase64(new TextEncoder().encode(ny))}`;
      }
      if (!strengerHarVerdi(bytes, this.vask.finn)) return hele;
      this.vask.notat(this.navn, `innbakt ${t} (data-URI) hadde en opplysning og er tømt`);
      return `data:${type}${param};base64,`;
    });
  }

  private drawingAvsnitt(xml: string): string {
    if (!/<a:p[\s>]/.test(xml)) return xml;
    return xml.replace(/<a:p(?=[\s>])([^>]*)(?<!\/)>([\s\S]*?)<\/a:p\s*>/g, (hele, a: string, indre: string) => {
      const n = skrivOmBeholder(indre, (t) => this.finn(t), "a:t|m:t");
      return n === indre ? hele : `<a:p${a}>${n}</a:p>`;
    });
  }

  /** Element texts: joined over tags that only split a run, searched, and spread back. */
  private tekster(biter: Bit[]): void {
    const stabel: string[] = [];
    let gruppe: { i: number; tekst: string }[] = [];
    const grupper: { i: number; tekst: string }[][] = [];
    // Shared-string indices are the only cell values the cleaner must not read as text.
    let delteStrenger = false;
    const lukk = () => {
      if (gruppe.length) grupper.push(gruppe);
      gruppe = [];
    };
    for (let i = 0; i < biter.length; i++) {
      const b = biter[i];
      if (b.art === "tagg") {
        const m = /^<(\/?)([\w.:-]+)/.exec(b.rå);
        if (!m) continue;
        const lok = lokalt(m[2]);
        if (!m[1] && this.arkdel && (lok === "c" || lok === "cell")) delteStrenger = /\st\s*=\s*"s"/.test(b.rå);
        if (m[1]) {
          const k = stabel.lastIndexOf(m[2]);
          if (k >= 0) stabel.length = k;
        } else if (!b.rå.endsWith("/>")) stabel.push(m[2]);
        if (!SPLITTER_LØP.has(lok) && !FORMATERING.has(lok)) lukk();
        continue;
      }
      if (b.art !== "tekst" && b.art !== "cdata") continue;
      const tekst = b.art === "cdata" ? b.rå.slice(9, -3) : dekodEntiteter(b.rå);
      if (tekst.trim() === "") continue;
      const forelder = stabel[stabel.length - 1] ?? "";
      const lok = lokalt(forelder);
      const prefiks = forelder.includes(":") ? forelder.slice(0, forelder.indexOf(":")) : "";
      if (FORMELELEMENTER.has(lok) && (this.arbeidsbok || /^(?:c|x|xl|cx)$/.test(prefiks))) {
        lukk();
        if (/^formula[12]$/.test(lok) && /^\s*[-+]?\d+(?:[.,]\d+)?\s*$/.test(tekst)) continue;
        const ny = this.formel(tekst);
        if (ny !== tekst) b.rå = escapeXml(ny);
        continue;
      }
      if (TOPPBUNN.has(lok)) {
        lukk();
        const ny = this.toppBunn(tekst);
        if (ny !== tekst) b.rå = escapeXml(ny);
        continue;
      }
      if (
        TEKNISKE_ELEMENTER.has(lok) ||
        (this.navn === "docProps/app.xml" && APP_TALL.has(lok)) ||
        // A plain number was tried in every form it shows before the cleaner ran.
        (this.arkdel && lok === "v" && (delteStrenger || /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?$/.test(tekst.trim()))) ||
        (this.navn.startsWith("xl/pivotCache") && lok === "x")
      ) {
        lukk();
        continue;
      }
      if (this.base64(b, tekst, lok)) {
        lukk();
        continue;
      }
      gruppe.push({ i, tekst });
    }
    lukk();
    for (const g of grupper) {
      const tekster = g.map((x) => x.tekst);
      const spenn = this.finn(tekster.join(""), { linjekant: true });
      if (spenn.length === 0) continue;
      const nye = byttIBiter(tekster, spenn);
      g.forEach((x, k) => {
        if (nye[k] === tekster[k]) return;
        const b = biter[x.i];
        b.rå = b.art === "cdata" && !nye[k].includes("]]>") ? `<![CDATA[${nye[k]}]]>` : escapeXml(nye[k]);
        if (b.art === "cdata") b.art = "tekst";
      });
    }
  }

  /** Base64 in an element's text: field data and long blocks that hide a value are taken out. */
  private base64(b: Bit, tekst: string, lok: string): boolean {
    if (tekst.length < 24 || !BASE64_TEKST.test(tekst)) return false;
    let bytes: Uint8Array;
    try {
      bytes = fraBase64(tekst.replace(/\s+/g, ""));
    } catch {
      // not Base64: left to the other checks
      return false;
    }
    if (lok === "fldData") {
      const lesbar = dekodTekstdel(bytes);
      if (lesbar !== undefined && this.finn(lesbar).length === 0 && !strengerHarVerdi(bytes, this.vask.finn)) return true;
      b.rå = "";
      this.vask.notat(this.navn, lesbar === undefined ? "feltdata (w:fldData) som ikke lot seg lese er tatt ut" : "feltdata (w:fldData) med en opplysning er tatt ut");
      return true;
    }
    if (bytes.length < 8 || !strengerHarVerdi(bytes, this.vask.finn)) return false;
    b.rå = "";
    this.vask.notat(this.navn, "base64-kodet innhold med en opplysning er tømt");
    return true;
  }

  /** A formula: literals cleaned; a replaced number outside them becomes the code as a quoted string. */
  private formel(formel: string, siterTall = true): string {
    const ny = byttFormel(formel, (t) => this.finn(t));
    if (!siterTall) return ny;
    // Code outside string literals: numbers that are values become quoted codes; references stay.
    let ut = "";
    const re = /"(?:[^"]|"")*"|[^"]+/g;
    for (const m of ny.matchAll(re)) {
      if (m[0].startsWith('"')) {
        ut += m[0];
        continue;
      }
      const del = m[0];
      const spenn = this.finn(del).filter((s) => /^[\d\s.,+-]+$/.test(del.slice(s.start, s.end)) && !/[A-Za-z$]$/.test(del.slice(0, s.start)));
      ut += spenn.length ? settInnKoder(del, spenn.map((s) => ({ ...s, token: `"${s.token.replace(/"/g, '""')}"` }))) : del;
    }
    return ut;
  }

  private toppBunn(tekst: string): string {
    return tekst.replace(/((?:&[LCRKPNDTZFAGBIUSEXYH](?:[0-9A-Fa-f]{6})?|&"[^"]*"|&\d+|&&)*)([^&]*)/g, (hele, koder: string, innhold: string) => {
      if (!innhold.trim()) return hele;
      const spenn = this.finn(innhold, { celle: true });
      return spenn.length ? koder + settInnKoder(innhold, spenn) : hele;
    });
  }

  private tagg(tagg: string): string {
    const m = /^<([\w.:-]+)/.exec(tagg);
    if (!m || !/\s[\w.:-]+\s*=/.test(tagg)) return tagg;
    const element = lokalt(m[1]);
    if (FORMATERING.has(element)) return tagg;
    return tagg.replace(ATTRIBUTTER, (hele, blank: string, navn: string, lik: string, _sitat: string, dobbel?: string, enkel?: string) => {
      const rå = dobbel ?? enkel ?? "";
      const lok = lokalt(navn);
      const bokmerkelenke = lok === "anchor" && element === "hyperlink";
      if (/^(?:xmlns|xml|xsi|mc|r)(?::|$)/.test(navn) || navn.startsWith("xmlns") || (!bokmerkelenke && (TEKNISK_ATTRIBUTT.has(navn) || TEKNISK_ATTRIBUTT.has(lok))) || FONT_OG_SPRÅK.test(lok)) return hele;
      if (/^rsid/.test(lok) || (element === "sheet" && lok === "name")) return hele;
      // Pivot number and date values were cleaned in the forms their field shows them.
      if (lok === "v" && /^(?:n|d|x)$/.test(element) && this.navn.startsWith("xl/pivotCache")) return hele;
      const v = dekodEntiteter(rå);
      if (v.length < 2 || v.startsWith("data:")) return hele;
      if (this.unntak && erTekniskVerdi(v, navn)) return hele;
      let ny = v;
      if (/^(?:fmlaLink|fmlaRange|fmlaTxbx|fmlaGroup)$/.test(lok) || (lok === "location" && this.arbeidsbok)) ny = this.formel(v, false);
      else if (LENKER.has(lok) && !v.startsWith("#")) {
        let lenke = v;
        try {
          lenke = decodeURIComponent(v);
        } catch {
          /* kept as written */
        }
        const spenn = this.finn(lenke, { sti: true });
        ny = spenn.length ? settInnKoder(lenke, spenn) : v;
        if (this.vask.navn) ny = this.vask.navn(ny, true);
      } else {
        const spenn = this.finn(v);
        ny = spenn.length ? settInnKoder(v, spenn) : v;
      }
      if (lok === "userId") ny = ny.replace(/^(S::[^:]+::).*$/, "$1");
      const navnebærer = NAVNEBÆRERE.has(element) && /^(?:name|displayName|codeName)$/.test(lok);
      if (this.vask.navn && (navnebærer || /^[^\s]+\.[A-Za-z0-9]{2,5}$/.test(ny))) ny = this.vask.navn(ny, true);
      // A link to a bookmark follows the bookmark's new name.
      if ((navnebærer || bokmerkelenke) && ny !== v) ny = gyldigNavn(ny);
      return ny === v ? hele : `${blank}${navn}${lik}"${escapeAttributt(ny)}"`;
    });
  }
}

const XINCLUDE = /\sxmlns:([\w.-]+)\s*=\s*["']http:\/\/www\.w3\.org\/20(?:01|03)\/XInclude["']/g;

/**
 * An Office part never needs a DOCTYPE, and an external entity or an XInclude
 * in one reaches out to other files (file:///etc/passwd) when the copy is
 * opened. Both go; a reference to an entity only the DOCTYPE declared goes too.
 */
export function utenDoctypeOgXinclude(xml: string): string {
  if (!/<!DOCTYPE|XInclude/i.test(xml)) return xml;
  let ut = xml;
  if (/<!DOCTYPE/i.test(ut)) {
    ut = ut.replace(/<!DOCTYPE(?:[^[>]|\[[^\]]*\])*>/gi, "");
    ut = ut.replace(/&(?!(?:amp|lt|gt|quot|apos|#\d+|#x[0-9a-fA-F]+);)[\w.-]+;/g, "");
  }
  for (const [, p] of [...ut.matchAll(XINCLUDE)]) {
    const e = p.replace(/[.]/g, "\\.");
    ut = ut.replace(new RegExp(`<${e}:include\\b[^>]*?/>|<${e}:include\\b[^>]*>[\\s\\S]*?</${e}:include\\s*>`, "g"), "");
  }
  return ut;
}

/** A name Office accepts: odd characters in brackets become "_", and it starts with a letter, "_" or "\". */
export function gyldigNavn(navn: string): string {
  let ny = navn.replace(/\[([^\]]*)\]/g, (_h, inne: string) => inne.replace(/[^\p{L}\p{N}_.]/gu, "_"));
  ny = ny.replace(/[^\p{L}\p{N}_.\\]/gu, "_");
  if (!/^[\p{L}_\\]/u.test(ny)) ny = "_" + ny;
  return ny;
}

async function vaskPakke(bytes: Uint8Array, finn: Spennfinner, navn: Navnemonstre | undefined, dybde: number, budsjett: Utpakkingsbudsjett): Promise<Dypvaskresultat> {
  const pakke = await apnePakke(bytes, budsjett);
  const v = new Vask(pakke, finn, navn, dybde);
  const ut = await v.kjør();
  return { bytes: ut, notater: v.notater };
}

/**
 * Deep-cleans an Office package. Throws when the bytes are no ZIP or the
 * package inflates past its limit; a single part past its limit is emptied.
 */
export async function dypvask(bytes: Uint8Array, finn: Spennfinner, navn?: Navnemonstre, dybde = 0, notater: string[] = []): Promise<Dypvaskresultat> {
  const r = await vaskPakke(bytes, finn, navn, dybde, nyttBudsjett());
  notater.push(...r.notater);
  return { bytes: r.bytes, notater };
}
