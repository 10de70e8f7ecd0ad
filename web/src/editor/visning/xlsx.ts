// Workbooks as a spreadsheet program shows them: one grid per sheet with
// column letters and row numbers, cell styles, Norwegian number formats,
// merges, frozen panes, pictures and sheet tabs, and a side stripe with the
// places outside the grid where data hides. The package is read as text with
// regular expressions and the grid built as HTML text: every document text
// passes `esc`, and CSS takes only checked values.
import { regnearkNavnerom, toppBunnTekster, xlsTilXlsx } from "../../documents/arbeidsbok";
import { apnePakke, type Pakke as Utpakket } from "../../documents/utpakking";
import { dekodEntiteter, innholdstekst, relasjonsmål, samle, utenKommentarer } from "../../documents/xmltekst";
import { bildeadresse } from "./bildeadresse";
import { BIT, IKKE_TEKST, type Del, type Gjengiver, type Utsatt, type Visning, type Visningsfil } from "./kontrakt";
import { vaktNær } from "./naer";
import { skriftstabel } from "./skrifter";
import { erDatokode, formaterTall, formaterTekst, innebygdFormat } from "./tallformat";
import { BITER_FRA } from "./tekst";
import { erFiltype, visesSom } from "../../grunn/filtyper";

// --- Model ------------------------------------------------------------------------------------------

export interface Kantlinje {
  stil: string;
  farge: string;
}

export interface Cellestil {
  css: string;
  fmt: string;
  vannrett?: string;
  bryt: boolean;
  fyll: boolean;
  kant: { l?: Kantlinje; r?: Kantlinje; t?: Kantlinje; b?: Kantlinje };
  /** Font size in points. */
  størrelse: number;
}

export interface Løp {
  tekst: string;
  stil: string;
}

export interface Celle {
  r: number;
  c: number;
  s: number;
  t?: "s" | "n" | "b" | "e" | "d";
  v: string | number;
  løp?: Løp[];
  formel?: boolean;
}

export interface Område {
  r1: number;
  c1: number;
  r2: number;
  c2: number;
}

export interface Ark {
  navn: string;
  skjult: 0 | 1 | 2;
  diagramark: boolean;
  rader: Map<number, Celle[]>;
  radinfo: Map<number, { høyde?: number; skjult?: boolean; s?: number }>;
  /** `egen`: a width the author set (customWidth), kept as it is; other columns widen to what they show. */
  kolinfo: Map<number, { bredde?: number; skjult?: boolean; s?: number; egen?: boolean }>;
  standardHøyde: number;
  standardBredde: number;
  sammenslått: Område[];
  gitter: boolean;
  frys: { rader: number; kol: number };
  kommentarer: { ref: string; forfatter?: string; linjer: string[] }[];
  hodeBunn: { hvor: string; biter: string[] }[];
  figurtekst: string[];
  bilder: { fra: Anker; til?: Anker; str?: { cx: number; cy: number }; data: Uint8Array; type: string }[];
  fanefarge?: string;
}

export interface Anker {
  col: number;
  colOff: number;
  row: number;
  rowOff: number;
}

export interface Arbeidsbok {
  ark: Ark[];
  stiler: Cellestil[];
  date1904: boolean;
  grunnskrift: string;
  definerteNavn: { navn: string; ref: string }[];
  egenskaper: { felt: string; verdi: string }[];
}

// --- Small readers of XML text -------------------------------------------------------------------

interface Element {
  a: Record<string, string>;
  indre: string;
}

const mønstre = new Map<string, RegExp>();
function mønster(navn: string): RegExp {
  let re = mønstre.get(navn);
  if (!re) {
    re = new RegExp(`<(?:[\\w.-]+:)?(?:${navn})(?=[\\s/>])([^>]*?)(?:\\/>|>([\\s\\S]*?)<\\/(?:[\\w.-]+:)?(?:${navn})\\s*>)`, "g");
    mønstre.set(navn, re);
  }
  re.lastIndex = 0;
  return re;
}

function attributter(tekst: string): Record<string, string> {
  const a: Record<string, string> = {};
  for (const m of tekst.matchAll(/([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) {
    const v = dekodEntiteter(m[2] ?? m[3] ?? "");
    a[m[1]] = v;
    const lokal = m[1].slice(m[1].indexOf(":") + 1);
    if (!(lokal in a)) a[lokal] = v;
  }
  return a;
}

function alle(xml: string | undefined, navn: string): Element[] {
  if (!xml) return [];
  const ut: Element[] = [];
  for (const m of xml.matchAll(mønster(navn))) ut.push({ a: attributter(m[1]), indre: m[2] ?? "" });
  return ut;
}

/** The first element of that name; stops there (cells are looked into one by one). */
function en(xml: string | undefined, navn: string): Element | undefined {
  const m = xml ? mønster(navn).exec(xml) : null;
  return m ? { a: attributter(m[1]), indre: m[2] ?? "" } : undefined;
}
const flagg = (v: string | undefined) => v !== undefined && v !== "0" && v !== "false";
const sann = (v: string | undefined) => v === "1" || v === "true";
const tall = (v: string | undefined, standard: number) => {
  const n = v === undefined || v === "" ? NaN : Number(v);
  return Number.isFinite(n) ? n : standard;
};

/** Text of t elements, entities and _xHHHH_ escapes decoded. */
const uescape = (t: string) => t.replace(/_x([0-9A-Fa-f]{4})_/g, (_, h) => String.fromCharCode(parseInt(h, 16)));
const tTekst = (xml: string) => alle(xml, "t").map((t) => uescape(innholdstekst(t.indre))).join("");

export const esc = (t: string) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&#39;");

/** A font name safe inside CSS. */
const skriftnavn = (n: string) => n.replace(/[<>{};\\"'\u0000-\u001f\u007f]/g, "").trim();
const skriftCss = (n: string) => skriftstabel(skriftnavn(n)).replace(/"/g, "'");

// --- The package -------------------------------------------------------------------------------------

interface Relasjon {
  id: string;
  type: string;
  mål: string;
}

/** Parts looked up case-insensitively, inflated under the unpacker's limits. */
class Pakke {
  private navn: Map<string, string>;
  constructor(private pakke: Utpakket) {
    this.navn = new Map(pakke.navn().map((n) => [n.toLowerCase(), n]));
  }
  private fil(sti: string) {
    return this.navn.get(sti.replace(/^\/+/, "").toLowerCase());
  }
  async tekst(sti: string): Promise<string | undefined> {
    const n = this.fil(sti);
    return n ? regnearkNavnerom(utenKommentarer(await this.pakke.tekst(n))) : undefined;
  }
  async bytes(sti: string): Promise<Uint8Array | undefined> {
    const n = this.fil(sti);
    return n ? this.pakke.bytes(n) : undefined;
  }
  async relasjoner(del: string): Promise<Relasjon[]> {
    const rels = del.replace(/([^/]*)$/, "_rels/$1.rels");
    const xml = await this.tekst(rels);
    return alle(xml, "Relationship")
      .filter((r) => r.a.TargetMode !== "External" && r.a.Target)
      .map((r) => ({ id: r.a.Id ?? "", type: r.a.Type ?? "", mål: relasjonsmål(rels, r.a.Target) }));
  }
}

// --- Colours -----------------------------------------------------------------------------------------

const STANDARDTEMA = ["000000", "FFFFFF", "44546A", "E7E6E6", "4472C4", "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47", "0563C1", "954F72"];
const INDEKSERT = (
  "000000 FFFFFF FF0000 00FF00 0000FF FFFF00 FF00FF 00FFFF 000000 FFFFFF FF0000 00FF00 0000FF FFFF00 FF00FF 00FFFF " +
  "800000 008000 000080 808000 800080 008080 C0C0C0 808080 9999FF 993366 FFFFCC CCFFFF 660066 FF8080 0066CC CCCCFF " +
  "000080 FF00FF FFFF00 00FFFF 800080 800000 008080 0000FF 00CCFF CCFFFF CCFFCC FFFF99 99CCFF FF99CC CC99FF FFCC99 " +
  "3366FF 33CCCC 99CC00 FFCC00 FF9900 FF6600 666699 969696 003366 339966 003300 333300 993300 993366 333399 333333 000000 FFFFFF"
).split(" ");

function medTone(hex: string, tone: number): string {
  let r = parseInt(hex.slice(0, 2), 16) / 255, g = parseInt(hex.slice(2, 4), 16) / 255, b = parseInt(hex.slice(4, 6), 16) / 255;
  const maks = Math.max(r, g, b), min = Math.min(r, g, b);
  let h = 0, s = 0;
  let l = (maks + min) / 2;
  const d = maks - min;
  if (d > 0) {
    s = d / (1 - Math.abs(2 * l - 1));
    h = maks === r ? ((g - b) / d) % 6 : maks === g ? (b - r) / d + 2 : (r - g) / d + 4;
    h = (h * 60 + 360) % 360;
  }
  l = tone < 0 ? l * (1 + tone) : l * (1 - tone) + tone;
  const c = (1 - Math.abs(2 * l - 1)) * s;
  const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
  const m = l - c / 2;
  [r, g, b] = h < 60 ? [c, x, 0] : h < 120 ? [x, c, 0] : h < 180 ? [0, c, x] : h < 240 ? [0, x, c] : h < 300 ? [x, 0, c] : [c, 0, x];
  return [r, g, b].map((v) => Math.round(Math.min(1, Math.max(0, v + m)) * 255).toString(16).padStart(2, "0")).join("");
}

/** A colour element's attributes as "#rrggbb", or undefined. */
function farge(a: Record<string, string> | undefined, tema: string[]): string | undefined {
  if (!a || sann(a.auto)) return undefined;
  let hex: string | undefined;
  if (a.rgb && /^[0-9a-f]{6,8}$/i.test(a.rgb)) hex = a.rgb.slice(-6);
  else if (a.theme !== undefined) {
    const n = tall(a.theme, -1);
    hex = tema[n === 0 ? 1 : n === 1 ? 0 : n === 2 ? 3 : n === 3 ? 2 : n];
  } else if (a.indexed !== undefined) hex = INDEKSERT[tall(a.indexed, -1)];
  if (!hex || !/^[0-9a-f]{6}$/i.test(hex)) return undefined;
  const tone = tall(a.tint, 0);
  return `#${(tone ? medTone(hex, Math.max(-1, Math.min(1, tone))) : hex).toLowerCase()}`;
}

// --- Styles ------------------------------------------------------------------------------------------

interface Skrift {
  navn: string;
  str: number;
  b: boolean;
  i: boolean;
  u?: string;
  strike: boolean;
  farge?: string;
  vert?: string;
}

function lesSkrift(xml: string, tema: string[]): Skrift {
  const verdi = (navn: string) => en(xml, navn)?.a;
  const u = verdi("u");
  return {
    navn: verdi("name")?.val ?? verdi("rFont")?.val ?? "",
    str: tall(verdi("sz")?.val, 11),
    b: !!verdi("b") && flagg(verdi("b")!.val ?? "1"),
    i: !!verdi("i") && flagg(verdi("i")!.val ?? "1"),
    u: u && flagg(u.val ?? "single") && u.val !== "none" ? (u.val ?? "single") : undefined,
    strike: !!verdi("strike") && flagg(verdi("strike")!.val ?? "1"),
    farge: farge(verdi("color"), tema),
    vert: verdi("vertAlign")?.val,
  };
}

function skriftcss(f: Skrift, grunn: Skrift): string {
  const ut: string[] = [];
  if (f.navn && f.navn !== grunn.navn) ut.push(`font-family:${skriftCss(f.navn)}`);
  if (f.str !== grunn.str) ut.push(`font-size:${f.str}pt`);
  if (f.b !== grunn.b) ut.push(`font-weight:${f.b ? 700 : 400}`);
  if (f.i !== grunn.i) ut.push(`font-style:${f.i ? "italic" : "normal"}`);
  const dekor = [f.u ? "underline" : "", f.strike ? "line-through" : ""].filter(Boolean);
  if (dekor.length) ut.push(`text-decoration:${dekor.join(" ")}${f.u?.startsWith("double") ? " double" : ""}`);
  if (f.farge && f.farge !== grunn.farge) ut.push(`color:${f.farge}`);
  if (f.vert === "superscript") ut.push("vertical-align:super;font-size:smaller");
  else if (f.vert === "subscript") ut.push("vertical-align:sub;font-size:smaller");
  return ut.join(";");
}

const KANTSTILER: Record<string, string> = {
  thin: "1px solid", hair: "1px dotted", dotted: "1px dotted", dashed: "1px dashed", dashDot: "1px dashed", dashDotDot: "1px dotted",
  medium: "2px solid", mediumDashed: "2px dashed", mediumDashDot: "2px dashed", mediumDashDotDot: "2px dashed", slantDashDot: "2px dashed",
  thick: "3px solid", double: "3px double",
};
const VANNRETT: Record<string, string> = { left: "l", right: "r", center: "c", centerContinuous: "c", justify: "j", distributed: "c", fill: "l" };

function lesStiler(xml: string | undefined, tema: string[]): { stiler: Cellestil[]; grunn: Skrift } {
  const formater = new Map<number, string>();
  for (const f of alle(en(xml, "numFmts")?.indre, "numFmt")) formater.set(tall(f.a.numFmtId, -1), f.a.formatCode ?? "General");
  const skrifter = alle(en(xml, "fonts")?.indre, "font").map((f) => lesSkrift(f.indre, tema));
  const grunn = skrifter[0] ?? { navn: "Calibri", str: 11, b: false, i: false, strike: false };
  const fyll = alle(en(xml, "fills")?.indre, "fill").map((f): string | undefined => {
    const mønsterfyll = en(f.indre, "patternFill");
    if (mønsterfyll) {
      const type = mønsterfyll.a.patternType ?? "none";
      if (type === "none") return undefined;
      const fg = farge(en(mønsterfyll.indre, "fgColor")?.a, tema);
      const bg = farge(en(mønsterfyll.indre, "bgColor")?.a, tema);
      if (type === "solid") return fg ?? bg ?? "#000000";
      return fg ?? (/gray/i.test(type) ? "#e8e8e8" : bg);
    }
    const grad = en(f.indre, "gradientFill");
    return grad ? farge(en(grad.indre, "color")?.a, tema) : undefined;
  });
  const kanter = alle(en(xml, "borders")?.indre, "border").map((b) => {
    const side = (...navn: string[]): Kantlinje | undefined => {
      for (const n of navn) {
        const el = en(b.indre, n);
        if (!el) continue;
        const stil = KANTSTILER[el.a.style ?? ""];
        return stil ? { stil, farge: farge(en(el.indre, "color")?.a, tema) ?? "#000" } : undefined;
      }
      return undefined;
    };
    return { l: side("left", "start"), r: side("right", "end"), t: side("top"), b: side("bottom") };
  });
  const xfs = alle(en(xml, "cellXfs")?.indre, "xf");
  const stiler = xfs.map((xf): Cellestil => {
    const a = xf.a;
    const id = tall(a.numFmtId, 0);
    const skrift = skrifter[tall(a.fontId, 0)] ?? grunn;
    const fyllfarge = fyll[tall(a.fillId, 0)];
    const just = en(xf.indre, "alignment")?.a ?? {};
    const css: string[] = [];
    const fcss = skriftcss(skrift, grunn);
    if (fcss) css.push(fcss);
    if (fyllfarge) css.push(`background-color:${fyllfarge}`);
    const loddrett = just.vertical;
    if (loddrett && loddrett !== "bottom") css.push(`vertical-align:${loddrett === "center" || loddrett === "distributed" ? "middle" : loddrett === "top" ? "top" : "bottom"}`);
    const innrykk = tall(just.indent, 0);
    if (innrykk > 0) css.push(`padding-${just.horizontal === "right" ? "right" : "left"}:${innrykk * 9 + 2}px`);
    if (just.textRotation === "255") css.push("writing-mode:vertical-lr;text-orientation:upright");
    const vannrett = just.horizontal && just.horizontal !== "general" ? VANNRETT[just.horizontal] : undefined;
    return {
      css: css.join(";"),
      fmt: formater.get(id) ?? innebygdFormat(id),
      vannrett,
      bryt: sann(just.wrapText) || just.horizontal === "justify" || just.horizontal === "distributed" || loddrett === "justify",
      fyll: !!fyllfarge,
      kant: kanter[tall(a.borderId, 0)] ?? {},
      størrelse: skrift.str,
    };
  });
  if (stiler.length === 0) stiler.push({ css: "", fmt: "General", bryt: false, fyll: false, kant: {}, størrelse: grunn.str });
  return { stiler, grunn };
}

// --- Reading the workbook --------------------------------------------------------------------------

export const kolonnebokstaver = (c: number): string => {
  let s = "";
  for (let n = c + 1; n > 0; n = Math.floor((n - 1) / 26)) s = String.fromCharCode(65 + ((n - 1) % 26)) + s;
  return s;
};

function tilCelle(ref: string): { r: number; c: number } | undefined {
  const m = /^\$?([A-Za-z]{1,3})\$?(\d+)$/.exec(ref.trim());
  if (!m) return undefined;
  let c = 0;
  for (const b of m[1].toUpperCase()) c = c * 26 + b.charCodeAt(0) - 64;
  return { r: Number(m[2]) - 1, c: c - 1 };
}

const breddePx = (w: number) => Math.max(0, Math.trunc(w * 7 + 0.5));
const HODEBUNN: [string, string][] = [
  ["oddHeader", "Topptekst"], ["oddFooter", "Bunntekst"], ["evenHeader", "Topptekst, partallssider"], ["evenFooter", "Bunntekst, partallssider"],
  ["firstHeader", "Topptekst, første side"], ["firstFooter", "Bunntekst, første side"],
];
const EGENSKAPER: [string, string][] = [
  ["title", "Tittel"], ["subject", "Emne"], ["creator", "Forfatter"], ["lastModifiedBy", "Sist endret av"], ["keywords", "Nøkkelord"],
  ["description", "Beskrivelse"], ["category", "Kategori"], ["contentStatus", "Status"], ["Company", "Firma"], ["Manager", "Leder"],
];
const KJENTE_BILDER: Record<string, string> = {
  png: "image/png", jpg: "image/jpeg", jpeg: "image/jpeg", gif: "image/gif", bmp: "image/bmp", svg: "image/svg+xml", webp: "image/webp",
};

function avsnittstekster(xml: string): string[] {
  return alle(xml, "p").map((p) => samle(alle(p.indre.replace(/<(?:[\w.-]+:)?(?:br|tab)(?=[\s/>])[^>]*\/?>/g, "<a:t> </a:t>"), "t").map((t) => innholdstekst(t.indre)).join("")));
}

async function lesTegning(pakke: Pakke, sti: string, ark: Ark): Promise<void> {
  const xml = await pakke.tekst(sti);
  if (!xml) return;
  const rels = await pakke.relasjoner(sti);
  for (const nv of alle(xml, "cNvPr")) for (const t of [nv.a.descr, nv.a.title]) if (t) ark.figurtekst.push(samle(t));
  ark.figurtekst.push(...avsnittstekster(xml));
  for (const r of rels.filter((r) => r.type.endsWith("/chart"))) {
    const diagram = await pakke.tekst(r.mål);
    if (!diagram) continue;
    ark.figurtekst.push(...avsnittstekster(diagram));
    for (const cache of alle(diagram, "strCache")) for (const v of alle(cache.indre, "v")) ark.figurtekst.push(samle(innholdstekst(v.indre)));
  }
  for (const anker of alle(xml, "twoCellAnchor|oneCellAnchor")) {
    const blip = en(anker.indre, "blip");
    const rel = rels.find((r) => r.id === (blip?.a["r:embed"] ?? blip?.a.embed));
    const type = rel ? KJENTE_BILDER[rel.mål.toLowerCase().match(/\.([^./]+)$/)?.[1] ?? ""] : undefined;
    const les = (navn: string): Anker | undefined => {
      const el = en(anker.indre, navn);
      if (!el) return undefined;
      const v = (n: string) => tall(innholdstekst(en(el.indre, n)?.indre ?? ""), 0);
      return { col: v("col"), colOff: v("colOff"), row: v("row"), rowOff: v("rowOff") };
    };
    const fra = les("from");
    if (!rel || !type || !fra) continue;
    const data = await pakke.bytes(rel.mål);
    if (!data) continue;
    const ext = en(anker.indre, "ext")?.a;
    ark.bilder.push({ fra, til: les("to"), str: ext ? { cx: tall(ext.cx, 0), cy: tall(ext.cy, 0) } : undefined, data, type });
  }
}

// The hot path of a large sheet: a cell's value and formula without the general reader.
const VERDI = /<(?:[\w.-]+:)?v(?:\s[^>]*)?>([\s\S]*?)<\/(?:[\w.-]+:)?v\s*>/;
const FORMEL = /<(?:[\w.-]+:)?f[\s/>]/;

const CELLE = /<(?:[\w.-]+:)?c(?=[\s/>])([^>]*?)(?:\/>|>([\s\S]*?)<\/(?:[\w.-]+:)?c\s*>)/g;
const CELLEATTR = /\s(r|s|t)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;

/** The cells of a row with the three attributes that matter. */
function* cellerIRad(rad: string): Generator<Element> {
  CELLE.lastIndex = 0;
  for (let m = CELLE.exec(rad); m; m = CELLE.exec(rad)) {
    const a: Record<string, string> = {};
    CELLEATTR.lastIndex = 0;
    for (let x = CELLEATTR.exec(m[1]); x; x = CELLEATTR.exec(m[1])) a[x[1]] = x[2] ?? x[3] ?? "";
    yield { a, indre: m[2] ?? "" };
  }
}

async function lesArk(pakke: Pakke, sti: string, ark: Ark, strenger: { tekst: string; løp?: Løp[] }[], personer: Map<string, string>): Promise<void> {
  let xml = await pakke.tekst(sti);
  if (!xml) return;
  // The rows are read apart; the rest of the sheet is looked up in what lies around them.
  const dataStart = xml.search(/<(?:[\w.-]+:)?sheetData[\s>/]/);
  const dataSlutt = xml.search(/<\/(?:[\w.-]+:)?sheetData\s*>/);
  const rader = dataStart >= 0 && dataSlutt > dataStart ? xml.slice(dataStart, dataSlutt) : "";
  if (dataStart >= 0) xml = xml.slice(0, dataStart) + (dataSlutt > dataStart ? xml.slice(dataSlutt) : "");
  const pr = en(xml, "sheetPr");
  const fane = pr ? farge(en(pr.indre, "tabColor")?.a, STANDARDTEMA) : undefined;
  if (fane) ark.fanefarge = fane;
  const visning = en(xml, "sheetView");
  if (visning && (visning.a.showGridLines === "0" || visning.a.showGridLines === "false")) ark.gitter = false;
  const rute = en(visning?.indre, "pane");
  if (rute && /frozen/i.test(rute.a.state ?? "")) ark.frys = { rader: Math.round(tall(rute.a.ySplit, 0)), kol: Math.round(tall(rute.a.xSplit, 0)) };
  const fmt = en(xml, "sheetFormatPr")?.a;
  if (fmt?.defaultRowHeight) ark.standardHøyde = tall(fmt.defaultRowHeight, 15);
  if (fmt?.defaultColWidth) ark.standardBredde = breddePx(tall(fmt.defaultColWidth, 8.43));
  else if (fmt?.baseColWidth) ark.standardBredde = Math.ceil((tall(fmt.baseColWidth, 8) * 7 + 5) / 8) * 8;
  for (const col of alle(en(xml, "cols")?.indre, "col")) {
    const min = Math.max(1, tall(col.a.min, 1));
    const max = Math.min(16384, tall(col.a.max, min), min + 2000);
    const info = {
      bredde: col.a.width !== undefined ? breddePx(tall(col.a.width, 0)) : undefined,
      skjult: sann(col.a.hidden),
      s: col.a.style !== undefined ? tall(col.a.style, 0) : undefined,
      egen: sann(col.a.customWidth),
    };
    for (let c = min; c <= max; c++) ark.kolinfo.set(c - 1, info);
  }
  let forrigeRad = -1;
  for (const rad of alle(rader, "row")) {
    const r = rad.a.r ? tall(rad.a.r, forrigeRad + 2) - 1 : forrigeRad + 1;
    forrigeRad = r;
    if (rad.a.ht !== undefined || sann(rad.a.hidden) || sann(rad.a.customFormat))
      ark.radinfo.set(r, { høyde: rad.a.ht !== undefined ? tall(rad.a.ht, ark.standardHøyde) : undefined, skjult: sann(rad.a.hidden), s: sann(rad.a.customFormat) ? tall(rad.a.s, 0) : undefined });
    const celler: Celle[] = [];
    let forrigeKol = -1;
    for (const c of cellerIRad(rad.indre)) {
      const ref = c.a.r ? tilCelle(c.a.r) : undefined;
      const kol = ref ? ref.c : forrigeKol + 1;
      forrigeKol = kol;
      const type = c.a.t ?? "n";
      const v = VERDI.exec(c.indre);
      const rå = v ? innholdstekst(v[1]) : undefined;
      const celle: Celle = { r, c: kol, s: tall(c.a.s, 0), v: "" };
      if (FORMEL.test(c.indre)) celle.formel = true;
      if (type === "s") {
        const s = strenger[tall(rå, -1)];
        if (s) {
          celle.t = "s";
          celle.v = s.tekst;
          if (s.løp) celle.løp = s.løp;
        }
      } else if (type === "inlineStr") {
        celle.t = "s";
        celle.v = tTekst(en(c.indre, "is")?.indre ?? "");
      } else if (type === "str") {
        if (rå !== undefined) (celle.t = "s"), (celle.v = rå);
      } else if (type === "b") {
        if (rå !== undefined) (celle.t = "b"), (celle.v = Number(rå));
      } else if (type === "e") {
        if (rå !== undefined) (celle.t = "e"), (celle.v = rå);
      } else if (type === "d") {
        if (rå !== undefined) (celle.t = "d"), (celle.v = rå);
      } else if (rå !== undefined && rå.trim() !== "") {
        const n = Number(rå);
        if (Number.isFinite(n)) (celle.t = "n"), (celle.v = n);
        else (celle.t = "s"), (celle.v = rå);
      }
      celler.push(celle);
    }
    if (celler.length) ark.rader.set(r, [...(ark.rader.get(r) ?? []), ...celler]);
  }
  for (const m of alle(en(xml, "mergeCells")?.indre, "mergeCell")) {
    const [a, b] = (m.a.ref ?? "").split(":").map(tilCelle);
    if (a && (b ?? a)) {
      const z = b ?? a;
      ark.sammenslått.push({ r1: Math.min(a.r, z.r), c1: Math.min(a.c, z.c), r2: Math.max(a.r, z.r), c2: Math.max(a.c, z.c) });
    }
  }
  const hb = en(xml, "headerFooter");
  for (const [navn, hvor] of HODEBUNN) {
    const el = en(hb?.indre, navn);
    const biter = el ? toppBunnTekster(innholdstekst(el.indre)) : [];
    if (biter.length) ark.hodeBunn.push({ hvor, biter });
  }
  const rels = await pakke.relasjoner(sti);
  const trådet: Ark["kommentarer"] = [];
  const eldre: Ark["kommentarer"] = [];
  for (const rel of rels) {
    if (rel.type.endsWith("/comments")) {
      const k = await pakke.tekst(rel.mål);
      const forfattere = alle(en(k, "authors")?.indre, "author").map((a) => samle(innholdstekst(a.indre)));
      for (const c of alle(k, "comment")) {
        const linjer = tTekst(en(c.indre, "text")?.indre ?? "").split(/\r?\n/).map((l) => l.trim()).filter(Boolean);
        const forfatter = forfattere[tall(c.a.authorId, -1)];
        eldre.push({ ref: c.a.ref ?? "", ...(forfatter ? { forfatter } : {}), linjer });
      }
    } else if (/threadedComment/i.test(rel.type)) {
      const k = await pakke.tekst(rel.mål);
      for (const c of alle(k, "threadedComment")) {
        const linjer = innholdstekst(en(c.indre, "text")?.indre ?? "").split(/\r?\n/).map((l) => l.trim()).filter(Boolean);
        const forfatter = personer.get(c.a.personId ?? "");
        trådet.push({ ref: c.a.ref ?? "", ...(forfatter ? { forfatter } : {}), linjer });
      }
    } else if (rel.type.endsWith("/drawing")) await lesTegning(pakke, rel.mål, ark);
  }
  ark.kommentarer = [...trådet, ...eldre];
  ark.figurtekst = [...new Set(ark.figurtekst.filter(Boolean))];
}

async function lesEgenskaper(pakke: Pakke): Promise<{ felt: string; verdi: string }[]> {
  const ut: { felt: string; verdi: string }[] = [];
  const tekster = [await pakke.tekst("docProps/core.xml"), await pakke.tekst("docProps/app.xml")].join("");
  for (const [navn, felt] of EGENSKAPER) {
    const v = samle(innholdstekst(en(tekster, navn)?.indre ?? ""));
    if (v) ut.push({ felt, verdi: v });
  }
  return ut;
}

const lesninger = new WeakMap<Uint8Array, Map<boolean, Promise<Arbeidsbok>>>();

/** Reads a workbook's sheets, styles and side texts; .xls comes converted. The same bytes are read once. */
export function lesArbeidsbok(bytes: Uint8Array, ext = "xlsx"): Promise<Arbeidsbok> {
  const xls = erFiltype(ext.toLowerCase(), "xls");
  let lest = lesninger.get(bytes);
  if (!lest) lesninger.set(bytes, (lest = new Map()));
  let bok = lest.get(xls);
  if (!bok) {
    bok = lesBok(bytes, xls);
    lest.set(xls, bok);
    bok.catch(() => lest.delete(xls));
  }
  return bok;
}

async function lesBok(bytes: Uint8Array, xls: boolean): Promise<Arbeidsbok> {
  const data = xls ? xlsTilXlsx(bytes).xlsx : bytes;
  const pakke = new Pakke(await apnePakke(data));
  const rot = await pakke.relasjoner("");
  const bokSti = rot.find((r) => r.type.endsWith("officeDocument"))?.mål ?? "xl/workbook.xml";
  const bok = (await pakke.tekst(bokSti)) ?? "";
  const rels = await pakke.relasjoner(bokSti);
  const mål = (slutt: string, standard: string) => rels.find((r) => r.type.endsWith(slutt))?.mål ?? standard;
  const temaXml = await pakke.tekst(mål("/theme", "xl/theme/theme1.xml"));
  const skjema = en(temaXml, "clrScheme")?.indre;
  const tema = ["dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"].map((n, i) => {
    const el = en(skjema, n)?.indre;
    const v = en(el, "srgbClr")?.a.val ?? en(el, "sysClr")?.a.lastClr;
    return v && /^[0-9a-f]{6}$/i.test(v) ? v : STANDARDTEMA[i];
  });
  const { stiler, grunn } = lesStiler(await pakke.tekst(mål("/styles", "xl/styles.xml")), tema);
  const strenger = alle(await pakke.tekst(mål("/sharedStrings", "xl/sharedStrings.xml")), "si").map((si) => {
    const indre = si.indre.replace(/<(?:[\w.-]+:)?rPh(?=[\s>])[\s\S]*?<\/(?:[\w.-]+:)?rPh\s*>/g, "");
    const løp = alle(indre, "r");
    if (løp.length === 0) return { tekst: tTekst(indre) };
    const utenfor = tTekst(indre.replace(mønster("r"), ""));
    const biter: Løp[] = [];
    if (utenfor) biter.push({ tekst: utenfor, stil: "" });
    for (const r of løp) biter.push({ tekst: tTekst(r.indre.replace(mønster("rPr"), "")), stil: skriftcss(lesSkrift(en(r.indre, "rPr")?.indre ?? "", tema), grunn) });
    return { tekst: biter.map((b) => b.tekst).join(""), løp: biter };
  });
  const personer = new Map<string, string>();
  for (const r of rels.filter((r) => r.type.endsWith("/person")))
    for (const p of alle(await pakke.tekst(r.mål), "person")) if (p.a.id) personer.set(p.a.id, p.a.displayName ?? "");

  const ark: Ark[] = [];
  const arkliste = alle(en(bok, "sheets")?.indre, "sheet");
  for (const [i, s] of arkliste.entries()) {
    const rel = rels.find((r) => r.id === (s.a["r:id"] ?? s.a.id));
    const a: Ark = {
      navn: s.a.name ?? `Ark${i + 1}`, skjult: s.a.state === "veryHidden" ? 2 : s.a.state === "hidden" ? 1 : 0, diagramark: !!rel?.type.endsWith("chartsheet"),
      rader: new Map(), radinfo: new Map(), kolinfo: new Map(), standardHøyde: 15, standardBredde: 64, sammenslått: [], gitter: true,
      frys: { rader: 0, kol: 0 }, kommentarer: [], hodeBunn: [], figurtekst: [], bilder: [],
    };
    if (rel) await lesArk(pakke, rel.mål, a, strenger, personer);
    ark.push(a);
  }
  const definerteNavn = alle(en(bok, "definedNames")?.indre, "definedName")
    .filter((d) => d.a.name && !d.a.name.startsWith("_xlnm.") && !sann(d.a.hidden))
    .map((d) => ({ navn: d.a.name, ref: samle(innholdstekst(d.indre)) }));
  const wbPr = en(bok, "workbookPr")?.a;
  return {
    ark, stiler, date1904: sann(wbPr?.date1904), definerteNavn, egenskaper: await lesEgenskaper(pakke),
    grunnskrift: [`font-family:${skriftCss(grunn.navn || "Calibri")}`, `font-size:${grunn.str}pt`, grunn.farge ? `color:${grunn.farge}` : ""].filter(Boolean).join(";"),
  };
}

// --- Aligning a shown number with the extracted text --------------------------------------------------

export interface Bit {
  t: string;
  nt: boolean;
}

const SKILLE = new Set(["\u00a0", " ", ",", ".", "\u202f"]);
const erTall = (c: string | undefined) => c !== undefined && c >= "0" && c <= "9";

function slåSammenBiter(tegn: { c: string; nt: boolean; j?: number }[]): Bit[] {
  const ut: (Bit & { j?: number })[] = [];
  for (const x of tegn) {
    const siste = ut[ut.length - 1];
    const følger = siste && siste.nt === x.nt && (x.nt || (siste.j !== undefined && x.j !== undefined && x.j === siste.j + 1) || (siste.j === undefined && x.j === undefined));
    if (følger) {
      siste.t += x.c;
      siste.j = x.j;
    } else ut.push({ t: x.c, nt: x.nt, j: x.j });
  }
  return ut.map(({ t, nt }) => ({ t, nt }));
}

/** The shown text in pieces: those the extracted text lacks are marked not document text. */
export function justerTall(vist: string, uttrukket: string | undefined): Bit[] {
  if (uttrukket === undefined || vist === uttrukket) return vist ? [{ t: vist, nt: false }] : [];
  const tegn: { c: string; nt: boolean; j?: number }[] = [];
  let j = 0;
  let sifferTruffet = false;
  let feilet = false;
  for (let i = 0; i < vist.length && !feilet; i++) {
    const a = vist[i];
    const b = uttrukket[j];
    if (b !== undefined && (a === b || ((a === "\u00a0" || a === "\u202f") && b === " "))) {
      tegn.push({ c: a, nt: false, j });
      if (erTall(a)) sifferTruffet = true;
      j++;
    } else if (SKILLE.has(a)) {
      tegn.push({ c: a, nt: true });
      if (b !== undefined && SKILLE.has(b)) j++;
    } else if (b !== undefined && SKILLE.has(b)) {
      j++;
      i--;
    } else if (erTall(a) || erTall(b)) feilet = true;
    else tegn.push({ c: a, nt: false });
  }
  if (!feilet && sifferTruffet && !/\d/.test(uttrukket.slice(j))) return slåSammenBiter(tegn);
  if (vist.length * uttrukket.length > 40000) return [{ t: vist, nt: true }];
  // Longest common subsequence.
  const n = vist.length, m = uttrukket.length;
  const L = Array.from({ length: n + 1 }, () => new Uint16Array(m + 1));
  for (let i = n - 1; i >= 0; i--)
    for (let k = m - 1; k >= 0; k--) L[i][k] = vist[i] === uttrukket[k] || (vist[i] === "\u00a0" && uttrukket[k] === " ") ? L[i + 1][k + 1] + 1 : Math.max(L[i + 1][k], L[i][k + 1]);
  const par: (number | undefined)[] = new Array(n).fill(undefined);
  for (let i = 0, k = 0; i < n && k < m; ) {
    if ((vist[i] === uttrukket[k] || (vist[i] === "\u00a0" && uttrukket[k] === " ")) && L[i][k] === L[i + 1][k + 1] + 1) {
      par[i] = k;
      i++;
      k++;
    } else if (L[i + 1][k] >= L[i][k + 1]) i++;
    else k++;
  }
  const ut = [...vist].map((c, i) => ({ c, nt: par[i] === undefined, j: par[i] }));
  for (let i = 0; i < n; i++)
    if (!ut[i].nt && !erTall(ut[i].c) && (i === 0 || ut[i - 1].nt) && (i === n - 1 || ut[i + 1].nt)) {
      ut[i].nt = true;
      ut[i].j = undefined;
    }
  return slåSammenBiter(ut);
}

// --- Building a sheet ---------------------------------------------------------------------------------

/** The extracted texts of one sheet's cells, by row and column. */
export type Celletekster = readonly (readonly (string | undefined)[] | undefined)[];

export class CssSamler {
  private regler = new Map<string, string>();
  constructor(readonly omfang: string) {}
  klasse(deklarasjoner: string, prefiks: string): string {
    let navn = this.regler.get(deklarasjoner);
    if (!navn) {
      navn = `${prefiks}${this.regler.size}`;
      this.regler.set(deklarasjoner, navn);
    }
    return navn;
  }
  get antall(): number {
    return this.regler.size;
  }
  /** The rules from the `fra`-th on (those made after a style sheet was written). */
  css(fra = 0): string {
    return [...this.regler].slice(fra).map(([d, n]) => `.${this.omfang} .${n}{${d}}`).join("\n");
  }
}

const MERKNAD_SKJULT = "Skjult ark: vises ikke i Excel før det tas frem.";
const MERKNAD_VELDIG = "Veldig skjult ark: vises ikke i Excel og kan bare gjøres synlig med makro.";
const MERKNAD_DIAGRAM = "Diagramark. Teksten i diagrammet står i stripen.";
const GRIDLINJE = "1px solid #e1e1e1";

interface Akse {
  /** Shown indexes; a gap is [first, last]. */
  liste: (number | [number, number])[];
}

function akse(brukt: number[], siste: number, vist: number, grense: number): Akse {
  const bruktSett = new Set(brukt);
  const liste: Akse["liste"] = [];
  let tom = 0;
  for (let i = 0; i < vist; i++) {
    if (bruktSett.has(i) || i > siste) {
      if (tom > grense && i <= siste) liste.splice(liste.length - tom, tom, [i - tom, i - 1]);
      tom = 0;
      liste.push(i);
    } else {
      tom++;
      liste.push(i);
    }
  }
  return { liste };
}

/** A piece of a long sheet: its height, its text nodes outside `nt` in order, and its markup when asked. */
export interface Arkblokk {
  høyde: number;
  tekster: string[];
  html: () => string;
}

/** A row's cells by column, and the last row and column in use (hidden ones near the used area count). */
function brukteCeller(ark: Ark): { celleKart: Map<number, Celle[]>; sisteRad: number; sisteKol: number; bruktRad: Set<number>; bruktKol: Set<number> } {
  const celleKart = new Map<number, Celle[]>();
  let sisteRad = -1, sisteKol = -1;
  const bruktRad = new Set<number>(), bruktKol = new Set<number>();
  const bruk = (r: number, c: number) => {
    sisteRad = Math.max(sisteRad, r);
    sisteKol = Math.max(sisteKol, c);
    bruktRad.add(r);
    bruktKol.add(c);
  };
  for (const [r, celler] of ark.rader) {
    const m: Celle[] = [];
    let brukt = false;
    for (const c of celler) {
      m[c.c] = c;
      if (c.v === "" && c.s === 0) continue;
      brukt = true;
      if (c.c > sisteKol) sisteKol = c.c;
      bruktKol.add(c.c);
    }
    if (brukt) {
      if (r > sisteRad) sisteRad = r;
      bruktRad.add(r);
    }
    celleKart.set(r, m);
  }
  for (const o of ark.sammenslått) (bruk(o.r1, o.c1), bruk(o.r2, o.c2));
  for (const k of ark.kommentarer) {
    const p = tilCelle(k.ref);
    if (p) bruk(p.r, p.c);
  }
  const brukteRader = sisteRad;
  const brukteKol = sisteKol;
  for (const [r, i] of ark.radinfo) if (i.skjult && r <= brukteRader + 50) (sisteRad = Math.max(sisteRad, r), bruktRad.add(r));
  for (const [c, i] of ark.kolinfo) if (i.skjult && c <= brukteKol + 10) (sisteKol = Math.max(sisteKol, c), bruktKol.add(c));
  return { celleKart, sisteRad, sisteKol, bruktRad, bruktKol };
}

/** Merges: corner -> range, the covered cells, and the values those hide. */
function sammenslåtteCeller(ark: Ark, celleKart: Map<number, Celle[]>, tekster: Celletekster): { hjørne: Map<string, Område>; dekket: Set<string>; skjultUnder: { ref: string; verdi: string }[] } {
  const skjultUnder: { ref: string; verdi: string }[] = [];
  const hjørne = new Map<string, Område>();
  const dekket = new Set<string>();
  for (const o of ark.sammenslått) {
    hjørne.set(`${o.r1}:${o.c1}`, o);
    for (let r = o.r1; r <= o.r2; r++)
      for (let c = o.c1; c <= o.c2; c++) {
        if (r === o.r1 && c === o.c1) continue;
        dekket.add(`${r}:${c}`);
        const celle = celleKart.get(r)?.[c];
        if (celle && celle.v !== "") {
          const verdi = celle.t === "n" ? (tekster[r]?.[c] ?? String(celle.v)) : String(celle.v);
          skjultUnder.push({ ref: `${kolonnebokstaver(c)}${r + 1}`, verdi });
        }
      }
  }
  return { hjørne, dekket, skjultUnder };
}

/** The sheet's pictures, placed over the grid by their anchors. */
function bilderHtml(ark: Ark, indeks: number, radTopp: (r: number) => number, kolVenstre: (c: number) => number): string[] {
  const ut: string[] = [];
  ark.bilder.forEach((b, i) => {
    const venstre = kolVenstre(b.fra.col) + b.fra.colOff / 9525;
    const topp = radTopp(b.fra.row) + b.fra.rowOff / 9525;
    let w = 0, h = 0;
    if (b.til) {
      w = kolVenstre(b.til.col) + b.til.colOff / 9525 - venstre;
      h = radTopp(b.til.row) + b.til.rowOff / 9525 - topp;
    } else if (b.str) {
      w = b.str.cx / 9525;
      h = b.str.cy / 9525;
    }
    if (!(w > 0 && h > 0)) return;
    ut.push(`<img class="xl-bilde ${IKKE_TEKST}" data-bilde="${indeks}:${i}" alt="" style="position:absolute;left:${venstre.toFixed(1)}px;top:${topp.toFixed(1)}px;width:${w.toFixed(1)}px;height:${h.toFixed(1)}px">`);
  });
  return ut;
}

/**
 * How wide a left-aligned text may run into the empty columns to its right, undefined when
 * there are none; the columns whose right grid line it crosses go into `uteneHøyre`.
 */
function overflyt(g: Arkgitter, celler: Celle[] | undefined, r: number, pos: number, k: number, tekst: string, stil: Cellestil, uteneHøyre: Set<number>): number | undefined {
  const { kolonner, hjørne, dekket, kolBredde } = g;
  let tatt = 0;
  let b = kolBredde(k);
  const egenBredde = b;
  const ønsket = tekst.length * 7 * (stil.størrelse || 11) / 11 + 6;
  const nåddKol: number[] = [];
  for (let p = pos + 1; p < kolonner.liste.length && tatt < 40; p++) {
    const nk = kolonner.liste[p];
    if (typeof nk !== "number") break;
    const nc = celler?.[nk];
    if ((nc && nc.v !== "") || hjørne.has(`${r}:${nk}`) || dekket.has(`${r}:${nk}`)) break;
    tatt++;
    nåddKol.push(nk);
    b += kolBredde(nk);
  }
  if (tatt === 0) return undefined;
  if (ønsket > egenBredde) {
    let reach = egenBredde;
    let forrige = k;
    for (const nk of nåddKol) {
      if (reach >= ønsket) break;
      uteneHøyre.add(forrige);
      reach += kolBredde(nk);
      forrige = nk;
    }
  }
  return b - 6;
}

/** What a row's markup needs of its sheet. */
interface Arkgitter {
  ark: Ark;
  bok: Arbeidsbok;
  tekster: Celletekster;
  samler: CssSamler;
  celleKart: Map<number, Celle[]>;
  kolonner: Akse;
  vistKol: number[];
  hjørne: Map<string, Område>;
  dekket: Set<string>;
  kommentert: Set<string>;
  stilFor: (c: Celle | undefined, r: number, k: number) => Cellestil;
  kolBredde: (c: number) => number;
  kantKlasse: (r: number, c: number, stil: Cellestil, o: Område | undefined, utenHøyre: boolean) => string;
  frysStil: (r: number, c: number | undefined) => string;
}

function radTilHtml(g: Arkgitter, plan: Radplan): string {
  const { ark, bok, tekster, samler, celleKart, kolonner, vistKol, hjørne, dekket, kommentert, stilFor, kantKlasse, frysStil } = g;
  if (plan.html !== undefined || plan.r === undefined) return plan.html ?? "";
  const r = plan.r;
  const skjult = ark.radinfo.get(r)?.skjult;
  const celler = celleKart.get(r);
  const tr: string[] = [`<tr style="height:${plan.h}px"><th class="xl-rn ${IKKE_TEKST}${skjult ? " xl-sk" : ""}"${skjult ? ` title="Skjult rad"` : ""}>${r + 1}</th>`];
  // Columns whose right grid line an overflowing text crosses.
  const uteneHøyre = new Set<number>();
  for (const [pos, k] of kolonner.liste.entries()) {
    if (typeof k !== "number") {
      tr.push(`<td class="xl-gk"></td>`);
      continue;
    }
    if (dekket.size > 0 && dekket.has(`${r}:${k}`)) continue;
    const celle = celler?.[k];
    const stil = stilFor(celle, r, k);
    const o = hjørne.size > 0 ? hjørne.get(`${r}:${k}`) : undefined;
    const klasser: string[] = [];
    const stilindeks = celle?.s ?? ark.radinfo.get(r)?.s ?? ark.kolinfo.get(k)?.s ?? 0;
    if (bok.stiler[stilindeks]?.css) klasser.push(samler.klasse(bok.stiler[stilindeks].css, "xs"));
    if (ark.kolinfo.get(k)?.skjult) klasser.push("xl-sk");
    if (kommentert.has(`${r}:${k}`)) klasser.push("xl-km");
    const v = celle ? visCelle(celle, stil, bok, tekster[r]?.[k]) : TOM_CELLE;
    const { justering, farge: fg, tekst } = v;
    const html = celleHtml(v);
    const just = stil.vannrett ?? justering;
    if (just === "r") klasser.push("xr");
    else if (just === "c") klasser.push("xc");
    else if (just === "j") klasser.push("xj");
    if (stil.bryt) klasser.push("xl-br");
    let spennKol = 1, spennRad = 1;
    if (o) {
      spennKol = vistKol.filter((c) => c >= o.c1 && c <= o.c2).length;
      spennRad = o.r2 - o.r1 + 1;
    }
    // Overflow: a left-aligned text takes in the empty columns to its right.
    let innBredde: number | undefined;
    if (tekst !== undefined && !o && !stil.bryt && (!just || just === "l")) {
      innBredde = overflyt(g, celler, r, pos, k, tekst, stil, uteneHøyre);
      if (innBredde !== undefined) klasser.push("xl-ov");
    }
    const kant = kantKlasse(r, k, stil, o, uteneHøyre.has(k));
    if (kant) klasser.push(kant);
    const attr = klasser.length ? [`class="${klasser.join(" ")}"`] : [];
    if (spennKol > 1) attr.push(`colspan="${spennKol}"`);
    if (spennRad > 1) attr.push(`rowspan="${spennRad}"`);
    const inline = `${fg ? `color:${fg}` : ""}${frysStil(r, k)}`;
    if (inline) attr.push(`style="${inline.replace(/^;/, "")}"`);
    tr.push(`<td${attr.length ? " " + attr.join(" ") : ""}>${innBredde && html ? `<div class="xl-v" style="width:${innBredde}px">${html}</div>` : html}</td>`);
  }
  tr.push("</tr>");
  return tr.join("");
}

/** Bounds of a column's width from what it shows: a value is read whole up to the widest. */
const MAKS_KOLONNEBREDDE = 320;
const MINSTE_KOLONNEBREDDE = 16;
const INNHOLDSRADER = 2000;

const vistTekst = (v: Vist) => v.tekst ?? v.egen ?? v.løp?.map((l) => l.tekst).join("") ?? v.biter?.map((b) => b.t).join("") ?? "";

/**
 * The width each column needs for the values it shows (the first rows of a long sheet), within bounds.
 * A left-aligned text with an empty cell to its right runs over it and asks for nothing; wrapped and merged cells neither.
 */
function innholdsbredder(ark: Ark, celleKart: Map<number, Celle[]>, bok: Arbeidsbok, tekster: Celletekster, stilFor: (c: Celle | undefined, r: number, k: number) => Cellestil): Map<number, number> {
  const ut = new Map<number, number>();
  const flettet = (r: number, k: number) => ark.sammenslått.some((o) => r >= o.r1 && r <= o.r2 && k >= o.c1 && k <= o.c2);
  let rader = 0;
  for (const [r, celler] of celleKart) {
    if (++rader > INNHOLDSRADER) break;
    celler.forEach((c, k) => {
      const stil = stilFor(c, r, k);
      if (stil.bryt) return;
      const v = visCelle(c, stil, bok, tekster[r]?.[k]);
      const tekst = vistTekst(v);
      if (!tekst) return;
      const nabo = celler[k + 1];
      const renner = (stil.vannrett ?? v.justering ?? "l") === "l" && (!nabo || nabo.v === "");
      if (renner || flettet(r, k)) return;
      const w = Math.min(MAKS_KOLONNEBREDDE, Math.ceil(tekst.length * 7 + 10));
      if (w > (ut.get(k) ?? 0)) ut.set(k, w);
    });
  }
  return ut;
}

/** A column's width follows its header's right edge while the mouse drags it; the sheet's pieces built later take it too. */
function dragKolonner(rot: HTMLElement): void {
  rot.addEventListener("mousedown", (e) => {
    const kant = (e.target as HTMLElement | null)?.closest?.(".xl-dra") as HTMLElement | null;
    const rutenett = kant?.closest<HTMLElement>(".xl-rutenett");
    if (!kant || !rutenett || e.button !== 0) return;
    e.preventDefault();
    e.stopPropagation();
    const navn = `--xk${kant.dataset.kol}`;
    const fra = parseFloat(rutenett.style.getPropertyValue(navn)) || Number(kant.dataset.b);
    const totalt = parseFloat(rutenett.style.getPropertyValue("--xl-bredde")) || Number(rutenett.dataset.bredde);
    const x0 = e.clientX;
    const vindu = rot.ownerDocument.defaultView ?? window;
    const flytt = (m: MouseEvent) => {
      const bredde = Math.max(MINSTE_KOLONNEBREDDE, Math.round(fra + m.clientX - x0));
      rutenett.style.setProperty(navn, `${bredde}px`);
      rutenett.style.setProperty("--xl-bredde", `${totalt + bredde - fra}px`);
    };
    const slipp = () => {
      vindu.removeEventListener("mousemove", flytt, true);
      vindu.removeEventListener("mouseup", slipp, true);
    };
    vindu.addEventListener("mousemove", flytt, true);
    vindu.addEventListener("mouseup", slipp, true);
  });
}

/** One sheet as HTML text (a long one with empty blocks for its pieces), and what merges hide. */
export function arkTilHtml(ark: Ark, indeks: number, bok: Arbeidsbok, tekster: Celletekster, samler: CssSamler, alleArk: readonly Ark[]): { html: string; skjultUnder: { ref: string; verdi: string }[]; blokker: Arkblokk[] } {
  const tabs = faner(alleArk, indeks);
  const merknad = ark.skjult === 2 ? MERKNAD_VELDIG : ark.skjult === 1 ? MERKNAD_SKJULT : "";
  const før = merknad ? `<p class="xl-merknad ${IKKE_TEKST}">${esc(merknad)}</p>` : "";
  if (ark.diagramark) return { html: `${før}<p class="xl-merknad ${IKKE_TEKST}">${esc(MERKNAD_DIAGRAM)}</p>${tabs}`, skjultUnder: [], blokker: [] };

  const stilFor = (c: Celle | undefined, r: number, k: number) => bok.stiler[c?.s ?? ark.radinfo.get(r)?.s ?? ark.kolinfo.get(k)?.s ?? 0] ?? bok.stiler[0];
  const { celleKart, sisteRad, sisteKol, bruktRad, bruktKol } = brukteCeller(ark);
  const innhold = innholdsbredder(ark, celleKart, bok, tekster, stilFor);

  const kolBredde = (c: number) => {
    const i = ark.kolinfo.get(c);
    const b = i?.bredde ?? ark.standardBredde;
    const vist = i?.skjult && b < 8 ? ark.standardBredde : b;
    return i?.egen || i?.skjult ? vist : Math.max(vist, innhold.get(c) ?? 0);
  };
  const radHøyde = (r: number) => {
    const i = ark.radinfo.get(r);
    const h = i?.høyde ?? ark.standardHøyde;
    return Math.round((i?.skjult && h < 3 ? ark.standardHøyde : h) * 4 / 3);
  };
  const antallRader = Math.max(sisteRad + 4, 30);
  let antallKol = Math.max(sisteKol + 2, 1);
  let bredde = 0;
  for (let c = 0; c < antallKol; c++) bredde += kolBredde(c);
  while (bredde < 1100 && antallKol < sisteKol + 30) bredde += kolBredde(antallKol++);
  const rader = akse([...bruktRad], sisteRad, antallRader, 120);
  const kolonner = akse([...bruktKol], sisteKol, antallKol, 40);
  const vistKol = kolonner.liste.filter((k): k is number => typeof k === "number");

  const { hjørne, dekket, skjultUnder } = sammenslåtteCeller(ark, celleKart, tekster);
  const kommentert = new Set(ark.kommentarer.map((k) => tilCelle(k.ref)).filter((p) => p).map((p) => `${p!.r}:${p!.c}`));

  const hodeBredde = Math.max(32, String(antallRader).length * 8 + 14);
  const frys = ark.frys.rader > 0 || ark.frys.kol > 0 ? (antallRader < 200 && antallKol < 60 ? ark.frys : undefined) : undefined;
  const kolX: number[] = [];
  let x = hodeBredde;
  const colgroup = [`<col style="width:${hodeBredde}px">`];
  const kolBredder = new Map<number, number>();
  kolonner.liste.forEach((k, i) => {
    const w = typeof k === "number" ? kolBredde(k) : 28;
    if (typeof k === "number") kolX[k] = x;
    x += w;
    kolBredder.set(i, w);
    // A column the user widens by its header's edge takes its width from the sheet's own variable.
    colgroup.push(`<col style="width:var(--xk${i}, ${w}px)">`);
  });
  const totalBredde = x;
  const breddeStil = `var(--xl-bredde, ${x}px)`;

  const kantTekst = (k: Kantlinje | undefined) => (k ? `${k.stil} ${k.farge}` : undefined);
  const kolPlass = new Map(vistKol.map((k, i) => [k, i]));
  const nesteKol = (c: number) => vistKol[(kolPlass.get(c) ?? -1) + 1];
  const gitterlinje = ark.gitter ? GRIDLINJE : "none";
  const kantKlasse = (r: number, c: number, stil: Cellestil, o: Område | undefined, utenHøyre: boolean) => {
    const høyreKol = o ? o.c2 : c;
    const bunnRad = o ? o.r2 : r;
    const høyreStil = o ? stilFor(celleKart.get(r)?.[høyreKol], r, høyreKol) : stil;
    const bunnStil = o ? stilFor(celleKart.get(bunnRad)?.[c], bunnRad, c) : stil;
    const nk = nesteKol(høyreKol);
    const tom = stil.fyll ? "1px solid transparent" : gitterlinje;
    const høyre = kantTekst(høyreStil.kant.r) ?? (nk !== undefined ? kantTekst(stilFor(celleKart.get(r)?.[nk], r, nk).kant.l) : undefined) ?? (utenHøyre ? "none" : tom);
    const bunn = kantTekst(bunnStil.kant.b) ?? kantTekst(stilFor(celleKart.get(bunnRad + 1)?.[c], bunnRad + 1, c).kant.t) ?? tom;
    // The sheet's own grid lines come from the style sheet: most cells need no class.
    if (høyre === bunn && høyre === gitterlinje) return "";
    return samler.klasse(`border-right:${høyre};border-bottom:${bunn}`, "xk");
  };

  const deler: string[] = [];
  deler.push(`${før}<div class="xl-rutenett" style="position:relative;width:${breddeStil}" data-bredde="${totalBredde}">`);
  const tabellStart = `<table class="xl-tabell" style="width:${breddeStil}"><colgroup>${colgroup.join("")}</colgroup>`;
  // Header row.
  const hode: string[] = [`<tr class="xl-hode ${IKKE_TEKST}" style="height:20px"><th class="xl-hj"></th>`];
  kolonner.liste.forEach((k, i) => {
    if (typeof k !== "number") {
      hode.push(`<th title="${esc(`Kolonne ${kolonnebokstaver(k[0])}–${kolonnebokstaver(k[1])} er tomme`)}">⋯</th>`);
      return;
    }
    const skjult = ark.kolinfo.get(k)?.skjult;
    const topp = kantTekst(stilFor(celleKart.get(0)?.[k], 0, k).kant.t);
    const kant = `<span class="xl-dra" data-kol="${i}" data-b="${kolBredder.get(i)}" title="Dra for å endre bredden"></span>`;
    hode.push(`<th${skjult ? ` class="xl-sk" title="Skjult kolonne"` : ""}${topp ? ` style="border-bottom:${topp}"` : ""}>${kolonnebokstaver(k)}${kant}</th>`);
  });
  hode.push("</tr>");

  const radY: number[] = [];
  let y = 20;
  const frysStil = (r: number, c: number | undefined) => {
    if (!frys) return "";
    const ut: string[] = [];
    if (r < frys.rader) ut.push(`top:${radY[r]}px`);
    if (c !== undefined && c < frys.kol) ut.push(`left:${kolX[c]}px`);
    return ut.length ? `;position:sticky;${ut.join(";")};z-index:${ut.length};background-color:#fff` : "";
  };

  // First every row's cells as shown and their texts (the word map needs them all);
  // the markup of a row is made only when its piece is built.
  const planer: Radplan[] = [{ h: 20, html: hode.join(""), tekster: [] }];
  for (const rad of rader.liste) {
    if (typeof rad !== "number") {
      planer.push({ h: 20, tekster: [], html: `<tr class="xl-gap ${IKKE_TEKST}" style="height:20px"><th>⋯</th><td colspan="${kolonner.liste.length}">Rad ${rad[0] + 1}–${rad[1] + 1} er tomme</td></tr>` });
      y += 20;
      continue;
    }
    const r = rad;
    const h = radHøyde(r);
    radY[r] = y;
    y += h;
    const celler = celleKart.get(r);
    const radtekster: string[] = [];
    for (let pos = 0; celler && pos < kolonner.liste.length; pos++) {
      const k = kolonner.liste[pos];
      if (typeof k !== "number" || (dekket.size > 0 && dekket.has(`${r}:${k}`))) continue;
      const celle = celler[k];
      if (!celle) continue;
      leggTilTekster(visCelle(celle, stilFor(celle, r, k), bok, tekster[r]?.[k]), radtekster);
    }
    planer.push({ h, r, tekster: radtekster });
  }

  const gitter: Arkgitter = { ark, bok, tekster, samler, celleKart, kolonner, vistKol, hjørne, dekket, kommentert, stilFor, kolBredde, kantKlasse, frysStil };
  const radHtml = (plan: Radplan) => radTilHtml(gitter, plan);

  const blokker: Arkblokk[] = [];
  if (planer.length <= BITER_FRA) deler.push(tabellStart, ...planer.map(radHtml), "</table>");
  else
    for (const bit of tabellbiter(planer, ark.sammenslått)) {
      const høyde = bit.reduce((sum, r) => sum + r.h, 0);
      deler.push(`<div class="xl-blokk ${BIT}" style="min-height:${høyde}px;contain-intrinsic-size:auto ${høyde}px"></div>`);
      const tekster: string[] = [];
      for (const plan of bit) for (const t of plan.tekster) tekster.push(t);
      blokker.push({ høyde, tekster, html: () => `${tabellStart}${bit.map(radHtml).join("")}</table>` });
    }
  // Pictures over the grid.
  deler.push(...bilderHtml(ark, indeks, (r) => radY[r] ?? y, (c) => kolX[c] ?? totalBredde));
  deler.push(`</div>${tabs}`);
  return { html: deler.join(""), skjultUnder, blokker };
}

interface Radplan {
  h: number;
  /** The sheet row; none for the header and gap rows, whose markup is `html`. */
  r?: number;
  html?: string;
  /** The row's text nodes outside `nt`, in order. */
  tekster: string[];
}

/** Rows of a long sheet's piece: about two screens, so the first screen lays out one piece. */
const RADER_PER_BLOKK = 100;

/**
 * A long sheet as tables of about 100 rows, each in a block of known height
 * built only near the screen: one table of 10,000 rows takes seconds to lay
 * out, and table parts ignore containment. Cuts fall between merges.
 */
function tabellbiter(rader: readonly Radplan[], sammenslått: readonly Område[]): Radplan[][] {
  const inniSammenslått = (r: number) => sammenslått.some((o) => o.r1 <= r && r < o.r2);
  const ut: Radplan[][] = [];
  let i = 0;
  while (i < rader.length) {
    let slutt = Math.min(rader.length, i + RADER_PER_BLOKK);
    while (slutt < rader.length && slutt - i < 2 * RADER_PER_BLOKK && rader[slutt - 1].r !== undefined && inniSammenslått(rader[slutt - 1].r!)) slutt++;
    ut.push(rader.slice(i, slutt));
    i = slutt;
  }
  return ut;
}

function faner(alleArk: readonly Ark[], aktiv: number): string {
  const knapper = alleArk.map((a, i) => {
    const merke = a.skjult === 2 ? " (veldig skjult)" : a.skjult === 1 ? " (skjult)" : "";
    const stil = a.fanefarge ? ` style="border-bottom:3px solid ${a.fanefarge}"` : "";
    return `<button type="button" class="xl-fane${i === aktiv ? " xl-aktiv" : ""}" data-ark="${i}"${stil}>${esc(a.navn)}${esc(merke)}</button>`;
  });
  return `<div class="xl-faner ${IKKE_TEKST}">${knapper.join("")}</div>`;
}

/** A cell as shown; its markup is made from this only when its piece is built. */
interface Vist {
  /** Rich text runs, shown as they are. */
  løp?: Løp[];
  /** The shown text in pieces, those outside the document text marked (numbers, truth values). */
  biter?: Bit[];
  /** A value shown in a span of its own (an error, an unread date). */
  egen?: string;
  justering?: "l" | "r" | "c";
  farge?: string;
  /** Set for cells read as text (they may overflow); shown plain when neither runs nor pieces are given. */
  tekst?: string;
}
const TOM_CELLE: Vist = {};

function celleHtml(v: Vist): string {
  if (v.løp) return v.løp.map((l) => `<span${l.stil ? ` style="${esc(l.stil)}"` : ""}>${esc(l.tekst)}</span>`).join("");
  if (v.biter) return biterHtml(v.biter);
  if (v.egen !== undefined) return `<span>${esc(v.egen)}</span>`;
  return esc(v.tekst ?? "");
}

/** Adds the texts of a cell's document text nodes, in order, as `celleHtml` makes them. */
function leggTilTekster(v: Vist, ut: string[]): void {
  if (v.løp) for (const l of v.løp) leggTilTekst(l.tekst, ut);
  else if (v.biter) for (const b of v.biter) !b.nt && leggTilTekst(b.t, ut);
  else if (v.egen !== undefined) leggTilTekst(v.egen, ut);
  else if (v.tekst !== undefined) leggTilTekst(v.tekst, ut);
}

function leggTilTekst(t: string, ut: string[]): void {
  const node = somTekstnode(t);
  if (node) ut.push(node);
}

/** A text as the HTML parser leaves it in a text node: line ends made one, NUL dropped. */
const somTekstnode = (t: string) => (t.indexOf("\r") < 0 && t.indexOf("\0") < 0 ? t : t.replace(/\r\n?/g, "\n").replace(/\0/g, ""));

function biterHtml(biter: Bit[]): string {
  if (biter.length === 1 && !biter[0].nt) return esc(biter[0].t);
  return biter.map((b) => (b.nt ? `<span class="${IKKE_TEKST}">${esc(b.t)}</span>` : `<span>${esc(b.t)}</span>`)).join("");
}

const gyldigFarge = (f: string | undefined) => (f && /^#[0-9a-f]{6}$/i.test(f) ? f : undefined);

function isoTilSerie(iso: string): number | undefined {
  const m = /^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?/.exec(iso.trim());
  if (!m) return undefined;
  const ms = Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3]), Number(m[4] ?? 0), Number(m[5] ?? 0), Number(m[6] ?? 0));
  return Number.isFinite(ms) ? ms / 86400000 + 25569 : undefined;
}

function visCelle(c: Celle | undefined, stil: Cellestil, bok: Arbeidsbok, uttrukket: string | undefined): Vist {
  if (!c || c.v === "" || c.t === undefined) return TOM_CELLE;
  if (c.t === "s") {
    const tekst = String(c.v);
    // The general format shows a text as it is (most cells of a large sheet).
    const f = stil.fmt === "General" ? undefined : formaterTekst(tekst, stil.fmt);
    const vist = f ? f.tekst : tekst;
    const farge = f && gyldigFarge(f.farge);
    if (c.løp && (uttrukket === undefined || uttrukket === c.løp.map((l) => l.tekst).join("")) && vist === tekst) return { løp: c.løp, farge, tekst, justering: "l" };
    const vis = uttrukket !== undefined && vist !== uttrukket && !vist.includes(uttrukket) ? uttrukket : vist;
    return { farge, tekst: vis, justering: "l" };
  }
  if (c.t === "b") return { biter: [{ t: c.v ? "SANN" : "USANN", nt: true }], justering: "c" };
  if (c.t === "e") return { egen: String(c.v), justering: "c" };
  let v = typeof c.v === "number" ? c.v : Number(c.v);
  let fmt = stil.fmt;
  if (c.t === "d") {
    const serie = isoTilSerie(String(c.v));
    if (serie === undefined) return { egen: String(c.v), justering: "r" };
    v = serie;
    if (!erDatokode(fmt)) fmt = "dd.mm.yyyy";
  }
  const f = formaterTall(v, fmt, bok.date1904);
  return { biter: justerTall(f.tekst, uttrukket), justering: "r", farge: gyldigFarge(f.farge) };
}

// --- The stripe ---------------------------------------------------------------------------------------

function stripe(bok: Arbeidsbok, skjultUnder: { ark: number; ref: string; verdi: string }[], document: Document): HTMLElement | undefined {
  const flere = bok.ark.length > 1;
  const sted = (ark: number, ref: string) => (flere ? `${bok.ark[ark].navn}!${ref}` : ref);
  const seksjoner: string[] = [];
  const seksjon = (tittel: string, poster: string[]) => {
    if (poster.length) seksjoner.push(`<section><h3 class="${IKKE_TEKST}">${esc(tittel)}</h3>${poster.join("")}</section>`);
  };
  const post = (plass: string | undefined, innhold: string) => `<div class="xl-kom">${plass !== undefined ? `<div class="xl-sted ${IKKE_TEKST}">${esc(plass)}</div>` : ""}${innhold}</div>`;
  seksjon("Kommentarer og notater", bok.ark.flatMap((a, i) => a.kommentarer.map((k) => post(sted(i, k.ref), `${k.forfatter ? `<b>${esc(k.forfatter)}</b>` : ""}${k.linjer.map((l) => `<div>${esc(l)}</div>`).join("")}`))));
  seksjon("Tekst i figurer og diagrammer", bok.ark.flatMap((a) => (a.figurtekst.length ? [post(flere ? a.navn : undefined, a.figurtekst.map((t) => `<div>${esc(t)}</div>`).join(""))] : [])));
  seksjon("Skjult under sammenslåtte celler", skjultUnder.map((s) => post(sted(s.ark, s.ref), `<div>${esc(s.verdi)}</div>`)));
  if (bok.ark.length) seksjon("Arknavn", [post(undefined, bok.ark.map((a) => `<div>${esc(a.navn)}${a.skjult ? `<span class="${IKKE_TEKST}"> (skjult)</span>` : ""}</div>`).join(""))]);
  seksjon("Definerte navn", bok.definerteNavn.map((d) => post(undefined, `<div>${esc(d.navn)}</div><div style="font-family:monospace">${esc(d.ref)}</div>`)));
  seksjon("Topp- og bunntekst", bok.ark.flatMap((a) => a.hodeBunn.map((h) => post(flere ? `${a.navn}: ${h.hvor}` : h.hvor, h.biter.map((b) => `<div>${esc(b)}</div>`).join("")))));
  seksjon("Dokumentegenskaper", bok.egenskaper.map((e) => post(e.felt, `<div>${esc(e.verdi)}</div>`)));
  if (seksjoner.length === 0) return undefined;
  const aside = document.createElement("aside");
  aside.className = "xlsx-stripe";
  aside.innerHTML = seksjoner.join("");
  return aside;
}

// --- The view -------------------------------------------------------------------------------------------

let teller = 0;
/** Pieces of a long sheet are built this close to the view (pixels up and down). */
const NÆR_ARK = 2000;

const GRUNNSTIL = (o: string, grunn: string) => `
.${o} .xl-tabell{border-collapse:separate;border-spacing:0;table-layout:fixed;${grunn}}
:where(.${o} .xl-tabell td){border-right:${GRIDLINJE};border-bottom:${GRIDLINJE}}
:where(.${o} .xl-utengitter .xl-tabell td){border-right:none;border-bottom:none}
.${o} .xl-tabell td{white-space:nowrap;overflow:hidden;padding:0 3px;vertical-align:bottom;box-sizing:border-box;line-height:1.2}
.${o} .xl-tabell td.xr{text-align:right}.${o} .xl-tabell td.xc{text-align:center}.${o} .xl-tabell td.xj{text-align:justify}
.${o} .xl-tabell td.xl-br{white-space:pre-wrap;overflow-wrap:anywhere}
.${o} .xl-tabell td.xl-ov{overflow:visible}.${o} .xl-ov .xl-v{position:relative;z-index:1;overflow:hidden}
.${o} .xl-tabell th{font:11px system-ui,sans-serif;color:#555;background:#f3f3f3;border-right:1px solid #d0d0d0;border-bottom:1px solid #d0d0d0;font-weight:400;overflow:hidden}
.${o} .xl-tabell th.xl-sk{background:#e6e6e6;color:#999}
.${o} .xl-tabell th{position:relative}.${o} .xl-dra{position:absolute;top:0;right:0;width:6px;height:100%;cursor:col-resize}
.${o} .xl-tabell td.xl-km{background-image:linear-gradient(225deg,#d33 4px,transparent 4px)}
.${o} .xl-gap td{color:#888;font:11px system-ui,sans-serif;text-align:center}
.${o} .xl-merknad{margin:6px 0;color:#7a5b00;font:12px system-ui,sans-serif}
.${o} .xl-faner{display:flex;gap:2px;margin-top:6px;font:12px system-ui,sans-serif}
.${o} .xl-fane{border:1px solid #ccc;background:#f6f6f6;padding:2px 10px;cursor:pointer}
.${o} .xl-fane.xl-aktiv{background:#fff;font-weight:600}
.${o} .xl-fjern > table{display:none}
`;

/** The extracted texts of cells without formulas, by sheet, row and column. */
function celletekster(fil: Visningsfil): (string | undefined)[][][] {
  const ut: (string | undefined)[][][] = [];
  for (const b of fil.blocks ?? []) {
    const c = b.celle;
    if (!c || c.formel) continue;
    const ark = (ut[c.ark] ??= []);
    (ark[c.rad] ??= [])[c.kol] = fil.text.slice(b.start, b.end);
  }
  return ut;
}

async function gjengiXlsx(bytes: Uint8Array, fil: Visningsfil, document: Document): Promise<Visning> {
  const bok = await lesArbeidsbok(bytes, fil.ext);
  const omfang = `xlb${++teller}`;
  const rot = document.createElement("section");
  rot.className = `xlsx ${omfang}`;
  const urler: string[] = [];
  if (bok.ark.length === 0) {
    const p = document.createElement("p");
    p.className = IKKE_TEKST;
    p.textContent = "Boken har ingen ark.";
    rot.append(p);
    return { art: "xlsx", rot, deler: [], enOmGangen: true };
  }
  const samler = new CssSamler(omfang);
  const tekster = celletekster(fil);
  const skjultUnder: { ark: number; ref: string; verdi: string }[] = [];
  const ark = bok.ark.map((a, i) => {
    const r = arkTilHtml(a, i, bok, tekster[i] ?? [], samler, bok.ark);
    skjultUnder.push(...r.skjultUnder.map((s) => ({ ark: i, ...s })));
    return r;
  });
  const stil = document.createElement("style");
  stil.textContent = GRUNNSTIL(omfang, bok.grunnskrift) + samler.css();
  rot.append(stil);
  let skrevneRegler = samler.antall;
  const deler: Del[] = bok.ark.map((a, i) => {
    const el = document.createElement("div");
    el.className = `xl-ark xl-ark-${i}${a.gitter ? "" : " xl-utengitter"}`;
    el.dataset.ark = String(i);
    el.innerHTML = ark[i].html;
    if (i > 0) el.hidden = true;
    rot.append(el);
    for (const img of Array.from(el.querySelectorAll<HTMLImageElement>("img[data-bilde]"))) {
      const [, b] = img.dataset.bilde!.split(":").map(Number);
      const bilde = a.bilder[b];
      if (!bilde) continue;
      const { url, objekt } = bildeadresse(bilde.data, bilde.type);
      if (objekt) urler.push(url);
      img.src = url;
    }
    return { id: `ark${i + 1}`, navn: a.navn, skjult: a.skjult > 0, el };
  });
  // A long sheet's pieces: built as they come near the screen.
  const utsatte: Utsatt[] = [];
  deler.forEach((d, i) => {
    const plasser = d.el.querySelectorAll<HTMLElement>(".xl-blokk");
    ark[i].blokker.forEach((blokk, n) => {
      const el = plasser[n];
      if (!el) return;
      const u = {
        el,
        tekster: blokk.tekster,
        bygget: false,
        bygg() {
          el.classList.remove("xl-fjern");
          if (u.bygget) return;
          u.bygget = true;
          const html = blokk.html();
          // Rules first made by this piece come with it: the view's own sheet is written.
          const nye = samler.antall > skrevneRegler ? `<style>${samler.css(skrevneRegler)}</style>` : "";
          skrevneRegler = samler.antall;
          el.innerHTML = nye + html;
        },
      };
      utsatte.push(u);
    });
  });
  const stoppVakt = utsatte.length ? styrBiter(rot, utsatte) : null;
  // The first sheet's first piece at once (it fills a screen); without an observer every piece.
  if (stoppVakt) (ark[0].blokker.length ? utsatte[0] : undefined)?.bygg();
  else for (const u of utsatte) u.bygg();
  dragKolonner(rot);
  rot.addEventListener("click", (e) => {
    const knapp = (e.target as HTMLElement | null)?.closest?.("button[data-ark]") as HTMLElement | null;
    if (!knapp) return;
    const valgt = Number(knapp.dataset.ark);
    deler.forEach((d, i) => (d.el.hidden = i !== valgt));
    rot.dispatchEvent(new CustomEvent("xl-ark", { bubbles: true, detail: { ark: valgt } }));
  });
  const side = stripe(bok, skjultUnder, document);
  const visning: Visning = { art: "xlsx", rot, deler, enOmGangen: true, lukk: () => {
    stoppVakt?.();
    urler.forEach((u) => URL.revokeObjectURL(u));
  } };
  if (utsatte.length) visning.utsatte = utsatte;
  if (side) visning.stripe = side;
  return visning;
}

/**
 * Builds a long sheet's pieces as they come near the view, and hides built
 * ones again when far: a built table costs layout wherever it is. A piece on
 * the screen is built at once; one only in the look-ahead after the next
 * paint, so the screen does not wait for it. Answers the stop, or null when
 * the window cannot observe.
 */
function styrBiter(rot: HTMLElement, utsatte: readonly Utsatt[]): (() => void) | null {
  const vindu = rot.ownerDocument.defaultView;
  const utsattFor = new Map(utsatte.map((u) => [u.el, u]));
  const venter = new Set<Utsatt>();
  let planlagt = false;
  let stoppet = false;
  const planlegg = () => {
    if (planlagt || stoppet || venter.size === 0 || !vindu) return;
    planlagt = true;
    // A timeout set in an animation frame runs once that frame is drawn.
    vindu.requestAnimationFrame(() =>
      vindu.setTimeout(() => {
        planlagt = false;
        const u = venter.values().next().value;
        if (stoppet || !u) return;
        venter.delete(u);
        u.bygg();
        planlegg();
      }, 0),
    );
  };
  const påSkjermen = (o: IntersectionObserverEntry) => {
    const r = o.rootBounds;
    const b = o.boundingClientRect;
    return !r || (b.top < r.bottom - NÆR_ARK && b.bottom > r.top + NÆR_ARK);
  };
  const stopp = vaktNær(rot, [...utsattFor.keys()], NÆR_ARK, (oppføringer) => {
    for (const o of oppføringer) {
      const u = utsattFor.get(o.target as HTMLElement);
      if (!u) continue;
      if (!o.isIntersecting) {
        venter.delete(u);
        if (u.bygget) u.el.classList.add("xl-fjern");
      } else if (påSkjermen(o)) {
        venter.delete(u);
        u.bygg();
      } else venter.add(u);
    }
    planlegg();
  });
  return (
    stopp &&
    (() => {
      stoppet = true;
      stopp();
    })
  );
}


export const xlsxGjengiver: Gjengiver = {
  kan: (ext) => visesSom(ext, "xlsx"),
  gjengi: gjengiXlsx,
};
