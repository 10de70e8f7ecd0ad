// The text tool's exports: .txt, .docx (a minimal package by JSZip) and .doc
// (RTF), plain or from formatted content. Every text and attribute value is
// escaped; fonts come only from names the paragraph model accepted.
import JSZip from "jszip";
import { htmlAvsnitt, type Avsnitt, type Bit } from "./rikhtml";

export type Tekstformat = "txt" | "docx" | "doc";

const W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const KONTROLLTEGN = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g;

function xml(s: string): string {
  return s.replace(KONTROLLTEGN, "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

const SEKSJON = (fot: boolean) =>
  `<w:sectPr>${fot ? '<w:footerReference w:type="default" r:id="rIdFot"/>' : ""}<w:pgSz w:w="11906" w:h="16838"/>` +
  '<w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>';

function dokumentXml(kropp: string, fot: boolean): string {
  return `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="${W}" xmlns:r="${R}"><w:body>${kropp}${SEKSJON(fot)}</w:body></w:document>`;
}

/** A run's text: tabs as tab elements, the rest in preserved-space text elements. */
function runTekst(tekst: string): string {
  return tekst
    .split("\t")
    .map((del, i) => (i > 0 ? "<w:tab/>" : "") + (del ? `<w:t xml:space="preserve">${xml(del)}</w:t>` : ""))
    .join("");
}

async function pakke(dokument: string, fot?: string): Promise<Uint8Array> {
  const zip = new JSZip();
  zip.file(
    "[Content_Types].xml",
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>' +
      '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>' +
      (fot ? '<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>' : "") +
      "</Types>",
  );
  zip.file(
    "_rels/.rels",
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>',
  );
  zip.file("word/document.xml", dokument);
  if (fot) {
    zip.file("word/footer1.xml", fot);
    zip.file(
      "word/_rels/document.xml.rels",
      '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
        '<Relationship Id="rIdFot" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/></Relationships>',
    );
  }
  return zip.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}

// --- RTF ------------------------------------------------------------------------------------

/** RTF text: backslash and braces escaped, ASCII kept, the rest as signed 16-bit \u escapes (surrogate pairs for emoji). */
export function rtfTekst(tekst: string): string {
  let ut = "";
  for (let i = 0; i < tekst.length; i++) {
    const c = tekst.charCodeAt(i);
    const t = tekst[i];
    if (t === "\\" || t === "{" || t === "}") ut += "\\" + t;
    else if (t === "\t") ut += "\\tab ";
    else if (t === "\n") ut += "\\par\n";
    else if (c < 0x20) continue;
    else if (c < 0x80) ut += t;
    else ut += `\\u${c > 32767 ? c - 65536 : c}?`;
  }
  return ut;
}

const RTF_HODE = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
const RTF_SIDE = "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417";

/** Plain text as .txt, .docx or .doc. */
export async function tekstTilFil(tekst: string, format: Tekstformat): Promise<Uint8Array> {
  if (format === "txt") return new TextEncoder().encode(tekst);
  const linjer = tekst.replace(/\r\n?/g, "\n").split("\n");
  if (format === "doc") {
    const rtf = `${RTF_HODE}{\\fonttbl{\\f0 Calibri;}}${RTF_SIDE}\\f0\\fs22 ${rtfTekst(linjer.join("\n"))}}`;
    return new TextEncoder().encode(rtf);
  }
  const kropp = linjer.map((l) => `<w:p><w:r>${runTekst(l)}</w:r></w:p>`).join("");
  return pakke(dokumentXml(kropp, false));
}

// --- Formatted writers ----------------------------------------------------------------------

const OVERSKRIFT_PT: Record<number, number> = { 1: 26, 2: 20, 3: 15 };

function halvpunkt(pt: number): number {
  return Math.max(2, Math.min(3276, Math.round(pt * 2)));
}

function docxRun(b: Bit, a: Avsnitt): string {
  const p: string[] = [];
  if (b.skrift) p.push(`<w:rFonts w:ascii="${xml(b.skrift)}" w:hAnsi="${xml(b.skrift)}" w:cs="${xml(b.skrift)}"/>`);
  if (b.fet || a.nivå) p.push("<w:b/>");
  if (b.kursiv || a.sitat) p.push("<w:i/>");
  if (b.gjennom) p.push("<w:strike/>");
  if (b.farge) p.push(`<w:color w:val="${b.farge}"/>`);
  const pt = b.pt ?? (a.nivå ? OVERSKRIFT_PT[a.nivå] : undefined);
  if (pt) p.push(`<w:sz w:val="${halvpunkt(pt)}"/>`);
  if (b.bakgrunn) p.push(`<w:shd w:val="clear" w:color="auto" w:fill="${b.bakgrunn}"/>`);
  if (b.understrek) p.push('<w:u w:val="single"/>');
  if (b.hevet) p.push(`<w:vertAlign w:val="${b.hevet === "super" ? "superscript" : "subscript"}"/>`);
  return `<w:r>${p.length ? `<w:rPr>${p.join("")}</w:rPr>` : ""}${runTekst(b.tekst)}</w:r>`;
}

function twips(pt: number): number {
  return Math.max(0, Math.min(31680, Math.round(pt * 20)));
}

function docxAvsnitt(a: Avsnitt): string {
  if (a.skift) return '<w:p><w:r><w:br w:type="page"/></w:r></w:p>';
  if (a.strek) return '<w:p><w:pPr><w:pBdr><w:bottom w:val="single" w:sz="6" w:space="1" w:color="auto"/></w:pBdr></w:pPr></w:p>';
  const p: string[] = [];
  if (a.nivå) p.push('<w:keepNext/><w:spacing w:before="240" w:after="120"/>');
  else if (a.linje) p.push(`<w:spacing w:line="${Math.round(240 * a.linje)}" w:lineRule="auto"/>`);
  const innrykk = (a.innrykk ?? 0) + (a.punkt ? 36 : 0);
  if (innrykk || a.punkt) p.push(`<w:ind w:left="${twips(innrykk)}"${a.punkt ? ' w:hanging="360"' : ""}/>`);
  if (a.just && a.just !== "left") p.push(`<w:jc w:val="${a.just}"/>`);
  const biter = a.punkt ? [{ tekst: `${a.punkt}\t` } as Bit, ...a.biter] : a.biter;
  return `<w:p>${p.length ? `<w:pPr>${p.join("")}</w:pPr>` : ""}${biter.map((b) => docxRun(b, a)).join("")}</w:p>`;
}

const FOT =
  `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:ftr xmlns:w="${W}" xmlns:r="${R}"><w:p><w:pPr><w:jc w:val="center"/></w:pPr>` +
  '<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>' +
  '<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p></w:ftr>';

/** Formatted content as .docx, with a page number in the footer. */
export function htmlTilDocx(html: string): Promise<Uint8Array> {
  const avsnitt = htmlAvsnitt(html);
  const kropp = (avsnitt.length ? avsnitt : [{ biter: [] }]).map(docxAvsnitt).join("");
  return pakke(dokumentXml(kropp, true), FOT);
}

function rtfFarge(hex: string): string {
  const n = parseInt(hex, 16);
  return `\\red${(n >> 16) & 255}\\green${(n >> 8) & 255}\\blue${n & 255};`;
}

/** Formatted content as RTF (.doc), with a font and a colour table of what is used. */
export function htmlTilRtf(html: string): Uint8Array {
  const avsnitt = htmlAvsnitt(html);
  const skrifter = ["Calibri"];
  const farger: string[] = [];
  for (const a of avsnitt)
    for (const b of a.biter) {
      if (b.skrift && !skrifter.includes(b.skrift)) skrifter.push(b.skrift);
      for (const f of [b.farge, b.bakgrunn]) if (f && !farger.includes(f)) farger.push(f);
    }
  const fonttbl = `{\\fonttbl${skrifter.map((s, i) => `{\\f${i} ${rtfTekst(s)};}`).join("")}}`;
  const colortbl = farger.length ? `{\\colortbl;${farger.map(rtfFarge).join("")}}` : "";
  const deler: string[] = [`${RTF_HODE}${fonttbl}${colortbl}${RTF_SIDE}{\\footer\\pard\\qc\\f0\\fs20 \\chpgn\\par}`];
  for (const a of avsnitt) {
    if (a.skift) {
      deler.push("\\page\n");
      continue;
    }
    if (a.strek) {
      deler.push("{\\pard\\brdrb\\brdrs\\brdrw10\\brsp20 \\par}\n");
      continue;
    }
    let p = "{\\pard";
    const innrykk = (a.innrykk ?? 0) + (a.punkt ? 36 : 0);
    if (innrykk) p += `\\li${twips(innrykk)}`;
    if (a.punkt) p += "\\fi-360";
    if (a.nivå) p += "\\sb240\\sa120\\keepn";
    if (a.linje) p += `\\sl${Math.round(240 * a.linje)}\\slmult1`;
    p += { left: "\\ql", center: "\\qc", right: "\\qr", both: "\\qj" }[a.just ?? "left"];
    p += " ";
    if (a.punkt) p += a.punkt === "•" ? "\\bullet\\tab " : `${rtfTekst(a.punkt)}\\tab `;
    for (const b of a.biter) {
      let r = `{\\f${b.skrift ? skrifter.indexOf(b.skrift) : 0}\\fs${halvpunkt(b.pt ?? (a.nivå ? OVERSKRIFT_PT[a.nivå] : 11))}`;
      if (b.fet || a.nivå) r += "\\b";
      if (b.kursiv || a.sitat) r += "\\i";
      if (b.understrek) r += "\\ul";
      if (b.gjennom) r += "\\strike";
      if (b.hevet) r += b.hevet === "super" ? "\\super" : "\\sub";
      if (b.farge) r += `\\cf${farger.indexOf(b.farge) + 1}`;
      if (b.bakgrunn) r += `\\highlight${farger.indexOf(b.bakgrunn) + 1}`;
      deler.push(p);
      p = "";
      deler.push(`${r} ${rtfTekst(b.tekst)}}`);
    }
    deler.push(`${p}\\par}\n`);
  }
  deler.push("}");
  return new TextEncoder().encode(deler.join(""));
}
