// Workbooks (xlsx, xlsm, xltx, xltm, and xls through conversion) read into
// text with cell positions. A value hides in numbers (an identity number typed
// as a number loses its leading zero), dates, formula literals, number formats
// and shared strings; the number functions here give every form a cell shows.
import * as XLSX from "@e965/xlsx";
import * as cptable from "@e965/xlsx/dist/cpexcel.full.mjs";
import { arbeidsbokledd } from "./kontortillegg";
import type { Tekstblokk, Tekstuttrekk } from "./uttrekk";
import { apnePakke, Pakke } from "./utpakking";
import { dekodEntiteter, innholdstekst, samle } from "./xmltekst";
import { settInnKoder } from "../koder/spenn";

XLSX.set_cptable(cptable);
// Reading a workbook can change SheetJS's process-wide format table; each read starts from this copy.
const FORMATTABELL = { ...XLSX.SSF.get_table() };
function nullstillFormater(): void {
  XLSX.SSF.load_table({ ...FORMATTABELL });
}

export const MÅNEDER = ["januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober", "november", "desember"];

const to = (n: number) => String(n).padStart(2, "0");

/** The date forms of a date, in the order the rewriter tries them. */
export function datoformer(d: number, m: number, y: number): string[] {
  return [
    `${to(d)}.${to(m)}.${y}`,
    `${d}.${m}.${y}`,
    `${to(d)}.${to(m)}.${to(y % 100)}`,
    `${y}-${to(m)}-${to(d)}`,
    `${to(d)}/${to(m)}/${y}`,
    `${d}. ${MÅNEDER[m - 1]} ${y}`,
  ];
}

/** A format's first section with brackets, quotes, escapes and fill/space pairs removed. */
function avkledd(format: string): string {
  const første = format.split(";")[0];
  return første.replace(/\[[^\]]*\]|"[^"]*"|\\(.)|[_*]./g, (_h, esc) => esc ?? "");
}

export function erDatoformat(format: string | undefined): boolean {
  if (!format) return false;
  const f = avkledd(format);
  return /[dy]/i.test(f) && !/[0#?]/.test(f) && !/general/i.test(f);
}

export function datoTekst(format: string, dato: { d: number; m: number; y: number }): string | undefined {
  const f = avkledd(format);
  if (/[a-ce-ln-xz]/i.test(f)) return undefined;
  const ut = f
    .replace(/d+|m+|y+/gi, (run) => {
      const c = run[0].toLowerCase();
      const n = run.length;
      if (c === "d") return n === 1 ? String(dato.d) : n === 2 ? to(dato.d) : "";
      if (c === "m") return n === 1 ? String(dato.m) : n === 2 ? to(dato.m) : n === 3 ? MÅNEDER[dato.m - 1].slice(0, 3) : MÅNEDER[dato.m - 1];
      return n <= 2 ? to(dato.y % 100) : String(dato.y);
    })
    .replace(/\s+/g, " ")
    .trim();
  return ut || undefined;
}

function datoAv(serie: number, dato1904: boolean): { d: number; m: number; y: number } | undefined {
  if (!Number.isFinite(serie) || serie < 1 || serie > 2958465) return undefined;
  const k = XLSX.SSF.parse_date_code(serie, { date1904: dato1904 });
  return k ? { d: k.d, m: k.m, y: k.y } : undefined;
}

/** Every text a number can show: the formatted forms, the plain number, and a lost leading zero. */
export function tallkandidater(verdi: string, format?: string, dato1904 = false): string[] {
  const tall = Number(verdi);
  if (verdi.trim() === "" || !Number.isFinite(tall)) return verdi.trim() === "" ? [] : [verdi];
  const ut: string[] = [];
  const legg = (t: string | undefined) => {
    if (t && !ut.includes(t)) ut.push(t);
  };
  const dato = erDatoformat(format) ? datoAv(tall, dato1904) : undefined;
  if (dato) {
    legg(datoformer(dato.d, dato.m, dato.y)[0]);
    legg(datoTekst(format!, dato));
    for (const f of datoformer(dato.d, dato.m, dato.y)) legg(f);
  } else {
    try {
      legg(XLSX.SSF.format(format || "General", tall, { date1904: dato1904 }));
    } catch {
      // a format SheetJS cannot apply gives no form
    }
  }
  legg(String(tall));
  legg(verdi);
  if (/^\d{10}$/.test(String(tall))) legg("0" + String(tall));
  return ut;
}

/** Numbers of another workbook: unformatted forms, then the forms as a date in both date systems. */
export function eksterneTallkandidater(verdi: string): string[] {
  const ut = tallkandidater(verdi);
  for (const f of [...tallkandidater(verdi, "dd.mm.yyyy"), ...tallkandidater(verdi, "dd.mm.yyyy", true)]) if (!ut.includes(f)) ut.push(f);
  return ut;
}

export function isoDatoKandidater(tekst: string): string[] {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(tekst.trim());
  return m ? [tekst, ...datoformer(+m[3], +m[2], +m[1])] : [tekst];
}

/** Format codes by id: the workbook's own, SheetJS's built-in ones, dates for the East Asian ids. */
export function tallformatMedNummer(stiler: string): (id: number) => string {
  const egne = new Map<number, string>();
  for (const m of stiler.matchAll(/<(?:[\w.-]+:)?numFmt\s[^>]*>/g)) {
    const id = /\snumFmtId\s*=\s*"(\d+)"/.exec(m[0]);
    const kode = /\sformatCode\s*=\s*"([^"]*)"/.exec(m[0]);
    if (id && kode) egne.set(Number(id[1]), dekodEntiteter(kode[1]));
  }
  return (id) => {
    const egen = egne.get(id);
    if (egen !== undefined) return egen;
    if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return "dd.mm.yyyy";
    const innebygd = FORMATTABELL[id];
    return typeof innebygd === "string" ? innebygd : "General";
  };
}

/** The format code of each cell style (`xf` of `cellXfs`), in order. */
export function tallformater(stiler: string): string[] {
  const kode = tallformatMedNummer(stiler);
  const xfs = /<(?:[\w.-]+:)?cellXfs(?=[\s>])[^>]*>([\s\S]*?)<\/(?:[\w.-]+:)?cellXfs>/.exec(stiler);
  if (!xfs) return [];
  return [...xfs[1].matchAll(/<(?:[\w.-]+:)?xf(?=[\s/>])[^>]*>/g)].map((m) => kode(Number(/\snumFmtId\s*=\s*"(\d+)"/.exec(m[0])?.[1] ?? 0)));
}

export function formatkodeFor(attributter: string, formater: string[]): string | undefined {
  const s = /\ss\s*=\s*"(\d+)"/.exec(attributter);
  return formater[s ? Number(s[1]) : 0];
}

// ---------------------------------------------------------------- formulas

/** A formula cut into string literals (their text) and code. */
export function formeldeler(formel: string): { tekst: string; literal: boolean }[] {
  const ut: { tekst: string; literal: boolean }[] = [];
  const re = /"((?:[^"]|"")*)"|[^"]+/g;
  for (const m of formel.matchAll(re)) ut.push(m[1] !== undefined ? { tekst: m[1].replace(/""/g, '"'), literal: true } : { tekst: m[0], literal: false });
  return ut;
}

export function formelliteraler(formel: string): string {
  return samle(formeldeler(formel).map((d) => (d.literal ? d.tekst : /^[&\s]*$/.test(d.tekst) ? "" : " ")).join(""));
}

/** The sheet names a formula refers to (outside its string literals). */
export function arkreferanser(formel: string): string[] {
  const kode = formeldeler(formel)
    .map((d) => (d.literal ? '""' : d.tekst))
    .join("");
  const ut: string[] = [];
  const re = /'((?:[^']|'')+)'!|(?<![\w.\])#])(?:\[\d+\])?([A-Za-z_\u00c0-\uffff][\w.\u00c0-\uffff]*)!/g;
  for (const m of kode.matchAll(re)) {
    const navn = (m[1] !== undefined ? m[1].replace(/''/g, "'") : m[2]).replace(/^\[[^\]]*\]/, "");
    if (navn.length > 1 && !ut.includes(navn)) ut.push(navn);
  }
  return ut;
}

// ---------------------------------------------------------------- number-format text

export interface Formatdel {
  tekst: string;
  art: "literal" | "valuta" | "kode";
  lokale?: string;
}

export function formatdeler(format: string): Formatdel[] {
  const ut: Formatdel[] = [];
  let i = 0;
  let kode = "";
  const lukkKode = () => {
    if (kode) ut.push({ tekst: kode, art: "kode" });
    kode = "";
  };
  while (i < format.length) {
    const c = format[i];
    if (c === '"') {
      const slutt = format.indexOf('"', i + 1);
      const e = slutt < 0 ? format.length : slutt;
      lukkKode();
      ut.push({ tekst: format.slice(i + 1, e), art: "literal" });
      i = e + 1;
    } else if (c === "\\") {
      lukkKode();
      let t = "";
      while (format[i] === "\\" && i + 1 < format.length) {
        t += format[i + 1];
        i += 2;
      }
      ut.push({ tekst: t, art: "literal" });
    } else if (c === "[") {
      const slutt = format.indexOf("]", i);
      if (slutt < 0) {
        kode += format.slice(i);
        break;
      }
      const innhold = format.slice(i + 1, slutt);
      const valuta = /^\$([^-]*)(-[0-9A-Fa-f]+)?$/.exec(innhold);
      if (valuta) {
        lukkKode();
        ut.push({ tekst: valuta[1], art: "valuta", lokale: valuta[2] });
      } else kode += format.slice(i, slutt + 1);
      i = slutt + 1;
    } else if (c === "_" || c === "*") {
      kode += format.slice(i, i + 2);
      i += 2;
    } else {
      kode += c;
      i++;
    }
  }
  lukkKode();
  return ut;
}

/** The literal text of a number format. */
export function formatTekst(format: string): string {
  return samle(
    formatdeler(format)
      .map((d) => (d.art === "kode" ? " " : d.tekst))
      .join(""),
  );
}

/** A number format with personal data in its literal parts replaced; the codes stay quoted literals. */
export function byttTallformat(format: string, erstatter: (tekst: string) => { start: number; end: number; token: string }[]): string {
  const deler = formatdeler(format);
  if (!deler.some((d) => d.art === "literal" && d.tekst.trim() !== "")) return format;
  let endret = false;
  const ut = deler.map((d) => {
    if (d.art !== "literal") return d.art === "kode" ? d.tekst : `[$${d.tekst}${d.lokale ?? ""}]`;
    const spenn = erstatter(d.tekst);
    if (spenn.length) endret = true;
    const tekst = spenn.length ? settInnKoder(d.tekst, spenn) : d.tekst;
    return `"${tekst.replace(/"/g, "")}"`;
  });
  return endret ? ut.join("") : format;
}

/** The literal texts of every number format of a styles part. */
export function formatTekster(stiler: string): string[] {
  const ut: string[] = [];
  for (const m of stiler.matchAll(/\sformatCode\s*=\s*"([^"]*)"/g)) {
    const t = formatTekst(dekodEntiteter(m[1]));
    if (t) ut.push(t);
  }
  return ut;
}

// ---------------------------------------------------------------- namespaces

const S_URI = ["http://schemas.openxmlformats.org/spreadsheetml/2006/main", "http://purl.oclc.org/ooxml/spreadsheetml/main"];

/** Moves SpreadsheetML elements written with a prefix ("x:c") into the default namespace, when that is safe. */
export function regnearkNavnerom(xml: string): string {
  const prefikser: string[] = [];
  let uri = "";
  for (const m of xml.matchAll(/\sxmlns:([\w.-]+)\s*=\s*(["'])([^"']*)\2/g))
    if (S_URI.includes(m[3])) {
      prefikser.push(m[1]);
      uri = m[3];
    }
  if (prefikser.length === 0) return xml;
  for (const m of xml.matchAll(/\sxmlns\s*=\s*(["'])([^"']*)\1/g)) if (m[2] !== uri) return xml;
  for (const p of prefikser) {
    for (const m of xml.matchAll(new RegExp(`\\sxmlns:${p}\\s*=\\s*(["'])([^"']*)\\1`, "g"))) if (m[2] !== uri) return xml;
    if (new RegExp(`\\s${p}:[\\w.-]+\\s*=`).test(xml)) return xml;
  }
  const alt = prefikser.join("|");
  let ut = xml.replace(new RegExp(`\\sxmlns:(?:${alt})\\s*=\\s*(["'])[^"']*\\1`, "g"), "");
  ut = ut.replace(new RegExp(`<(/?)(?:${alt}):`, "g"), "<$1");
  if (!/^(?:<\?[\s\S]*?\?>\s*)?<[\w.-]+(?=[\s/>])[^>]*\sxmlns\s*=/.test(ut)) ut = ut.replace(/(^(?:<\?[\s\S]*?\?>\s*)?<[\w.:-]+)/, `$1 xmlns="${uri}"`);
  return ut;
}

// ---------------------------------------------------------------- workbook-only steps of the package text

const TOPPBUNN = /<((?:[\w.-]+:)?(?:oddHeader|oddFooter|evenHeader|evenFooter|firstHeader|firstFooter))(?=[\s>])[^>]*>([\s\S]*?)<\/\1\s*>/g;

export function toppBunnTekster(tekst: string): string[] {
  return tekst
    .replace(/&&/g, "\u0000")
    .split(/&(?:[LCRABDEFGHINOPSTUXYZ]|K[0-9A-Fa-f]{6}|"[^"]*"|\d+)/)
    .map((t) => samle(t.replace(/\u0000/g, "&")))
    .filter((t) => t.length > 1);
}

function strengTekst(si: string): string {
  return samle(
    innholdstekst(
      si
        .replace(/<((?:[\w.-]+:)?(?:rPh|phoneticPr))(?=[\s/>])[^>]*(?:\/>|>[\s\S]*?<\/\1\s*>)/g, "")
        .replace(/<(?!\/?(?:[\w.-]+:)?t[\s>/])[^>]*>/g, ""),
    ),
  );
}

arbeidsbokledd.ledd = {
  normaliser: regnearkNavnerom,
  formatTekster,
  arkTekster(xml) {
    const tekster: string[] = [];
    const uten = xml.replace(/<sheetData(?=[\s/>])[^>]*(?:\/>|>[\s\S]*?<\/sheetData\s*>)/, "").replace(TOPPBUNN, (_h, _n, t: string) => {
      tekster.push(...toppBunnTekster(dekodEntiteter(t)));
      return " ";
    });
    return { xml: uten, tekster };
  },
  strengTekster: (xml) => [...xml.matchAll(/<si(?=[\s>])[^>]*>([\s\S]*?)<\/si\s*>/g)].map((m) => strengTekst(m[1])).filter(Boolean),
  kommentarTekster(xml) {
    const ut: string[] = [];
    for (const m of xml.matchAll(/<author(?=[\s>])[^>]*>([\s\S]*?)<\/author\s*>/g)) ut.push(samle(innholdstekst(m[1])));
    for (const m of xml.matchAll(/<text(?=[\s>])[^>]*>([\s\S]*?)<\/text\s*>/g)) ut.push(strengTekst(m[1]));
    return ut.filter(Boolean);
  },
};

// ---------------------------------------------------------------- reading

interface Arkcelle {
  t?: string;
  v?: unknown;
  w?: string;
  f?: string;
  z?: string;
}

/** Reads a workbook with SheetJS from parts the capped unpacker gave, never from the zip bytes. */
async function lesMedSheetJs(pakke: Pakke): Promise<XLSX.WorkBook> {
  const cfb = XLSX.CFB.utils.cfb_new();
  for (const navn of pakke.navn()) {
    if (!/\.(xml|rels|vml)$/i.test(navn)) continue;
    let bytes = await pakke.bytes(navn);
    if (navn.startsWith("xl/")) {
      const tekst = new TextDecoder().decode(bytes);
      // An empty value (openpyxl writes one for formulas) is no value, not a zero.
      const norm = regnearkNavnerom(tekst).replace(/<v\s*\/>|<v(?:\s[^>]*)?>\s*<\/v>/g, "");
      if (norm !== tekst) bytes = new TextEncoder().encode(norm);
    }
    XLSX.CFB.utils.cfb_add(cfb, "/" + navn, bytes);
  }
  nullstillFormater();
  const parseZip = (XLSX as unknown as { parse_zip(z: unknown, o: XLSX.ParsingOptions): XLSX.WorkBook }).parse_zip;
  return parseZip(cfb, { cellNF: true, cellDates: false, cellFormula: true, sheetStubs: true, type: "array" });
}

function arkomrade(ark: XLSX.WorkSheet): XLSX.Range | undefined {
  let område = ark["!ref"] ? XLSX.utils.decode_range(ark["!ref"]) : undefined;
  for (const nøkkel of Object.keys(ark)) {
    if (nøkkel[0] === "!") continue;
    const c = XLSX.utils.decode_cell(nøkkel);
    if (!område) område = { s: { ...c }, e: { ...c } };
    område.s.r = Math.min(område.s.r, c.r);
    område.s.c = Math.min(område.s.c, c.c);
    område.e.r = Math.max(område.e.r, c.r);
    område.e.c = Math.max(område.e.c, c.c);
  }
  return område;
}

function vistTekst(celle: Arkcelle, dato1904: boolean): string {
  if (celle.t === "n" && typeof celle.v === "number") return tallkandidater(String(celle.v), celle.z, dato1904)[0] ?? celle.w ?? String(celle.v);
  if (celle.t === "z") return "";
  if (celle.w !== undefined) return celle.w;
  return celle.v === undefined || celle.v === null ? "" : String(celle.v);
}

/** The cells of every sheet, row by row, each cell a block with its place. */
export async function extractWorkbook(kilde: Uint8Array | Pakke): Promise<Tekstuttrekk> {
  const pakke = kilde instanceof Pakke ? kilde : await apnePakke(kilde);
  const bok = await lesMedSheetJs(pakke);
  const dato1904 = Boolean(bok.Workbook?.WBProps?.date1904);
  let tekst = "";
  const blocks: Tekstblokk[] = [];
  const rader: Tekstblokk[][] = [];
  const referert = new Set<string>();
  bok.SheetNames.forEach((navn, ark) => {
    const side = bok.Sheets[navn];
    const område = side && arkomrade(side);
    if (!område) return;
    if (tekst) tekst += "\n";
    tekst += `# ${navn}\n`;
    const perRad = new Map<number, number[]>();
    for (const nøkkel of Object.keys(side)) {
      if (nøkkel[0] === "!") continue;
      const c = XLSX.utils.decode_cell(nøkkel);
      (perRad.get(c.r) ?? perRad.set(c.r, []).get(c.r)!).push(c.c);
    }
    for (const r of [...perRad.keys()].sort((a, b) => a - b)) {
      const radblokker: Tekstblokk[] = [];
      let forrige = område.s.c;
      for (const k of perRad.get(r)!.sort((a, b) => a - b)) {
        const celle = side[XLSX.utils.encode_cell({ r, c: k })] as Arkcelle;
        // Empty columns before the cell keep their places.
        tekst += ", ".repeat(k - forrige);
        forrige = k;
        const vist = vistTekst(celle, dato1904);
        if (vist !== "") {
          const b: Tekstblokk = { start: tekst.length, end: tekst.length + vist.length, celle: { ark, rad: r, kol: k } };
          tekst += vist;
          blocks.push(b);
          radblokker.push(b);
        }
        if (celle.f) {
          for (const n of arkreferanser(celle.f)) referert.add(n);
          const lit = formelliteraler(celle.f);
          if (lit) {
            tekst += ", ";
            const b: Tekstblokk = { start: tekst.length, end: tekst.length + lit.length, celle: { ark, rad: r, kol: k, formel: true } };
            tekst += lit;
            blocks.push(b);
            radblokker.push(b);
          }
        }
      }
      tekst += "\n";
      if (radblokker.length >= 2) rader.push(radblokker);
    }
  });
  const eksterne = [...referert].filter((n) => !bok.SheetNames.includes(n));
  if (eksterne.length) {
    tekst += "\n";
    for (const n of eksterne) {
      blocks.push({ start: tekst.length, end: tekst.length + n.length });
      tekst += n + "\n";
    }
  }
  const ut: Tekstuttrekk = { text: tekst, blocks };
  if (rader.length) ut.rader = rader.map((r) => r.map((b) => ({ start: b.start, end: b.end })));
  return ut;
}

const TEKNISKE = new Set(
  "Application AppVersion Template DocSecurity ScaleCrop LinksUpToDate SharedDoc HyperlinksChanged SystemIdentifier CodePage FMTID RevNumber Worksheets SheetNames EditTime TotalTime LastPrinted CreatedDate ModifiedDate PresentationFormat ContentType Language Version DocVersion Thumbnail DigSig HeadingPairs TitlesOfParts PageCount WordCount CharCount CharacterCount ByteCount LineCount ParagraphCount SlideCount NoteCount HiddenCount MultimediaClipCount".split(
    " ",
  ),
);
const RENE = new Set("Title Subject Author Keywords Comments LastAuthor Category Manager Company ContentStatus Identifier".split(" "));

/** Converts an old .xls to .xlsx; the document properties become texts, and are emptied in the copy. */
export function xlsTilXlsx(bytes: Uint8Array): { xlsx: Uint8Array; tillegg: string[] } {
  nullstillFormater();
  try {
    const bok = XLSX.read(bytes, { type: "array", cellNF: true, cellFormula: true });
    const tillegg: string[] = [];
    for (const sett of [bok.Props ?? {}, bok.Custprops ?? {}])
      for (const [nøkkel, verdi] of Object.entries(sett)) {
        if (typeof verdi !== "string" || TEKNISKE.has(nøkkel)) continue;
        const v = samle(verdi);
        if (v.length < 2 || /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}/.test(v)) continue;
        const t = RENE.has(nøkkel) ? v : `${nøkkel}: ${v}`;
        if (!tillegg.includes(t)) tillegg.push(t);
      }
    bok.Props = {};
    bok.Custprops = {};
    for (const navn of bok.SheetNames) {
      const område = arkomrade(bok.Sheets[navn]);
      if (område) bok.Sheets[navn]["!ref"] = XLSX.utils.encode_range(område);
    }
    const xlsx = new Uint8Array(XLSX.write(bok, { type: "array", bookType: "xlsx", compression: true }) as ArrayBuffer);
    return { xlsx, tillegg };
  } finally {
    nullstillFormater();
  }
}
