// Workbooks and presentations rewritten with codes, part by part as text.
import type { Kodelisteinnhold } from "../koder/koder";
import { byttIBiter, settInnKoder } from "../koder/spenn";
import { formatkodeFor, formeldeler, xlsTilXlsx, isoDatoKandidater, regnearkNavnerom, tallformater, tallkandidater, eksterneTallkandidater } from "./arbeidsbok";
import { PPTX_TEXT_PARTS } from "./presentasjon";
import { apnePakke, Pakke } from "./utpakking";
import { rensEgenskaper, rensForfatterattributter, type Erstatter, type Navnebytter } from "./word";
import { dekodEntiteter, escapeAttributt, escapeXml, innholdstekst, naturligSammenlign, relasjonsmål, utenKommentarer, åpningForTekst } from "./xmltekst";

/**
 * Rewrites the text elements of one container (a shared string, an inline
 * string, a comment, a DrawingML paragraph) as one text; breaks read as a blank.
 */
export function skrivOmBeholder(indre: string, erstatter: Erstatter, tekstnavn: string, kontekst?: { celle: string }): string {
  const re = new RegExp(`<(${tekstnavn})(?=[\\s/>])([^>]*?)(?:/>|>([\\s\\S]*?)</\\1\\s*>)|<a:br(?=[\\s/>])[^>]*>`, "g");
  const biter = [...indre.matchAll(re)];
  if (biter.length === 0) return indre;
  const tekster = biter.map((m) => (m[0].startsWith("<a:br") ? " " : m[3] === undefined ? "" : innholdstekst(m[3])));
  const spenn = erstatter(tekster.join(""), kontekst);
  if (spenn.length === 0) return indre;
  const nye = byttIBiter(tekster, spenn);
  let ut = "";
  let pos = 0;
  biter.forEach((m, i) => {
    if (m[0].startsWith("<a:br") || nye[i] === tekster[i] || (m[3] === undefined && nye[i] === "")) return;
    const navn = m[1];
    const apning = navn === "m:t" ? `<${navn}${m[2]}>` : åpningForTekst(`<${navn}${m[2]}>`, nye[i]);
    ut += indre.slice(pos, m.index) + apning + escapeXml(nye[i]) + `</${navn}>`;
    pos = m.index + m[0].length;
  });
  return ut + indre.slice(pos);
}

/** A formula with personal data in its string literals replaced; references and code stay. */
export function byttFormel(formel: string, erstatter: Erstatter): string {
  const deler = formeldeler(formel);
  if (!deler.some((d) => d.literal)) return formel;
  const tekster = deler.map((d) => (d.literal ? d.tekst : /^[&\s]*$/.test(d.tekst) ? "" : " "));
  const spenn = erstatter(tekster.join(""));
  if (spenn.length === 0) return formel;
  const nye = byttIBiter(tekster, spenn);
  return deler.map((d, i) => (d.literal ? `"${nye[i].replace(/"/g, '""')}"` : d.tekst)).join("");
}

const CELLE = /<(c|cell)(?=[\s/>])([^>]*?)(\/>|>([\s\S]*?)<\/\1\s*>)/g;

/** The 0-based column of a cell reference such as B7 or $AB$3, or -1. */
export function kolonneAv(ref: string): number {
  const m = /^\$?([A-Z]+)/.exec(ref);
  if (!m) return -1;
  return [...m[1]].reduce((n, c) => n * 26 + c.charCodeAt(0) - 64, 0) - 1;
}

function skrivOmCeller(xml: string, erstatter: Erstatter, formater: string[], dato1904: boolean, ark: number | undefined, ekstern: boolean): string {
  return xml.replace(CELLE, (hele, navn: string, attr: string, _slutt: string, innhold: string | undefined) => {
    if (innhold === undefined) return hele;
    let ny = innhold.replace(/<f(?=[\s>])([^>]*)>([\s\S]*?)<\/f\s*>/, (f, fa: string, formel: string) => {
      const gammel = dekodEntiteter(formel);
      const byttet = byttFormel(gammel, erstatter);
      return byttet === gammel ? f : `<f${fa}>${escapeXml(byttet)}</f>`;
    });
    const v = /<v(?:\s[^>]*)?>([\s\S]*?)<\/v\s*>/.exec(ny);
    const type = /\st\s*=\s*"([^"]*)"/.exec(attr)?.[1] ?? "n";
    const ref = /\sr\s*=\s*"([^"]*)"/.exec(attr)?.[1] ?? "";
    const kontekst = ark !== undefined && kolonneAv(ref) >= 0 ? { celle: `${ark}:${kolonneAv(ref)}` } : { celle: "?" };
    if (!v || v[1].trim() === "" || type === "s" || type === "inlineStr" || type === "b" || type === "e") return ny === innhold ? hele : `<${navn}${attr}>${ny}</${navn}>`;
    const verdi = dekodEntiteter(v[1]);
    const kandidater =
      type === "n" ? (ekstern ? eksterneTallkandidater(verdi) : tallkandidater(verdi, formatkodeFor(attr, formater), dato1904)) : type === "str" ? [verdi] : type === "d" ? isoDatoKandidater(verdi) : [];
    for (const k of kandidater) {
      const spenn = erstatter(k, ekstern ? undefined : kontekst);
      if (spenn.length === 0) continue;
      const tekst = escapeXml(settInnKoder(k, spenn));
      const utenType = attr.replace(/\st\s*=\s*"[^"]*"/, "");
      ny = ny.replace(/<v(?:\s[^>]*)?>[\s\S]*?<\/v\s*>|<is(?=[\s>])[\s\S]*?<\/is\s*>/g, "");
      if (/<f(?=[\s>/])/.test(ny) || ekstern) return `<${navn}${utenType} t="str">${ny}<v>${tekst}</v></${navn}>`;
      return `<${navn}${utenType} t="inlineStr">${ny}<is><t xml:space="preserve">${tekst}</t></is></${navn}>`;
    }
    return ny === innhold ? hele : `<${navn}${attr}>${ny}</${navn}>`;
  });
}

function løsMål(mål: string): string {
  const deler: string[] = [];
  for (const d of (mål.startsWith("/") ? mål.slice(1) : "xl/" + mål).split("/")) {
    if (d === "..") deler.pop();
    else if (d !== ".") deler.push(d);
  }
  return deler.join("/").toLowerCase();
}

const beholderMedTekst = (xml: string, element: string, erstatter: Erstatter) =>
  xml.replace(new RegExp(`<(${element})(?=[\\s>])([^>]*)>([\\s\\S]*?)</\\1\\s*>`, "g"), (hele, n: string, a: string, indre: string) => {
    // Threaded comments keep their text right in the element, without runs.
    if (!/<(?:\w+:)?t[\s>/]/.test(indre) && !indre.includes("<")) {
      const tekst = dekodEntiteter(indre);
      const spenn = erstatter(tekst);
      return spenn.length ? `<${n}${a}>${escapeXml(settInnKoder(tekst, spenn))}</${n}>` : hele;
    }
    const ny = skrivOmBeholder(indre, erstatter, "t");
    return ny === indre ? hele : `<${n}${a}>${ny}</${n}>`;
  });

/** Rewrites a workbook: numbers in every form they show, formulas' literals, shared and inline strings, comments, properties. */
export async function rewriteWorkbook(
  bytes: Uint8Array | Pakke,
  erstatter: Erstatter,
  _notater: string[] = [],
  navnebytter?: Navnebytter,
  cellekontekst = true,
): Promise<Uint8Array> {
  const pakke = bytes instanceof Pakke ? bytes : await apnePakke(bytes);
  const tekster = new Map<string, string>();
  for (const n of pakke.navn()) if (/\.(xml|rels)$/.test(n)) tekster.set(n, n.startsWith("xl/") ? regnearkNavnerom(await pakke.tekst(n)) : await pakke.tekst(n));
  const stiler = tekster.get("xl/styles.xml");
  const formater = stiler ? tallformater(stiler) : [];
  const bok = tekster.get("xl/workbook.xml") ?? "";
  const dato1904 = /<workbookPr(?=[\s/>])[^>]*\sdate1904\s*=\s*"(?:1|true)"/.test(bok);
  const relasjoner = new Map<string, string>();
  for (const m of (tekster.get("xl/_rels/workbook.xml.rels") ?? "").matchAll(/<Relationship(?=[\s/>])[^>]*>/g)) {
    const id = /\sId\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
    const mål = /\sTarget\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
    if (id && mål) relasjoner.set(id, løsMål(dekodEntiteter(mål)));
  }
  const arkNr = new Map<string, number>();
  [...bok.matchAll(/<sheet(?=[\s/>])[^>]*>/g)].forEach((m, i) => {
    const id = /\s[\w.-]+:id\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
    const mål = id && relasjoner.get(id);
    if (mål) arkNr.set(mål, i);
  });
  const rekkefølge = [...tekster.keys()].filter((n) => n !== "xl/sharedStrings.xml");
  if (tekster.has("xl/sharedStrings.xml")) rekkefølge.push("xl/sharedStrings.xml");
  for (const navn of rekkefølge) {
    const opprinnelig = tekster.get(navn)!;
    const xml = utenKommentarer(opprinnelig);
    let ny = xml;
    if (/^docProps\/[^/]+\.xml$/.test(navn)) ny = rensEgenskaper(xml, erstatter, navnebytter);
    else if (/^xl\/worksheets\/[^/]+\.xml$/.test(navn)) {
      if (!stiler && /<c(?=[\s/>])[^>]*\ss\s*=/.test(xml)) _notater.push(`${navn}: xl/styles.xml mangler; tallformatene (datoer, ledende nuller) er ukjente`);
      const ark = cellekontekst ? arkNr.get(navn.toLowerCase()) : undefined;
      ny = skrivOmCeller(xml, erstatter, formater, dato1904, ark, false);
      ny = beholderMedTekst(ny, "is", erstatter);
      ny = beholderMedTekst(ny, "oddHeader|oddFooter|evenHeader|evenFooter|firstHeader|firstFooter", erstatter);
    } else if (/^xl\/externalLinks\/[^/]+\.xml$/.test(navn)) ny = skrivOmCeller(xml, erstatter, [], false, undefined, true);
    else if (/^xl\/(?:comments|threadedComments)/.test(navn)) ny = beholderMedTekst(beholderMedTekst(xml, "text", erstatter), "author", erstatter);
    else if (/^xl\/persons\//.test(navn)) ny = rensForfatterattributter(xml, erstatter, navnebytter);
    else if (navn === "xl/sharedStrings.xml") {
      ny = xml.replace(/<((?:[\w.-]+:)?(?:rPh|phoneticPr))(?=[\s/>])[^>]*(?:\/>|>[\s\S]*?<\/\1\s*>)/g, "");
      ny = beholderMedTekst(ny, "si", erstatter);
    }
    if (ny !== opprinnelig) pakke.zip.file(navn, ny);
  }
  return pakke.skriv();
}

/** An .xls rewritten as .xlsx. */
export async function rewriteLegacyWorkbook(bytes: Uint8Array, erstatter: Erstatter, notater: string[] = [], navnebytter?: Navnebytter): Promise<Uint8Array> {
  return rewriteWorkbook(xlsTilXlsx(bytes).xlsx, erstatter, notater, navnebytter);
}

/** Rewrites a presentation: every DrawingML paragraph of every ppt/ part, old comments, properties. */
export async function rewritePptx(bytes: Uint8Array | Pakke, erstatter: Erstatter, notater: string[] = [], navnebytter?: Navnebytter): Promise<Uint8Array> {
  const pakke = bytes instanceof Pakke ? bytes : await apnePakke(bytes);
  for (const navn of pakke.navn()) {
    if (!navn.endsWith(".xml")) continue;
    const opprinnelig = await pakke.tekst(navn);
    const xml = utenKommentarer(opprinnelig);
    let ny = xml;
    if (navn.startsWith("docProps/")) ny = rensEgenskaper(xml, erstatter, navnebytter);
    else if (navn.startsWith("ppt/")) {
      ny = xml.replace(/<a:p(?=[\s>])([^>]*)(?<!\/)>([\s\S]*?)<\/a:p\s*>/g, (hele, a: string, indre: string) => {
        const n = skrivOmBeholder(indre, erstatter, "a:t|m:t");
        return n === indre ? hele : `<a:p${a}>${n}</a:p>`;
      });
      if (/^ppt\/comments\//.test(navn)) ny = beholderMedTekst(ny, "p:text", erstatter);
      if (PPTX_TEXT_PARTS.test(navn)) {
        const utenfor = [...ny.replace(/<a:p(?=[\s>])[^>]*(?<!\/)>[\s\S]*?<\/a:p\s*>/g, "").matchAll(/<a:t(?=[\s>])[^>]*>([\s\S]*?)<\/a:t\s*>/g)].filter(
          (m) => innholdstekst(m[1]).trim() !== "",
        ).length;
        if (utenfor > 0) notater.push(`${navn}: ${utenfor} tekstelement(er) utenfor avsnitt er ikke byttet avsnittsvis`);
      }
    }
    if (ny !== opprinnelig) pakke.zip.file(navn, ny);
  }
  return pakke.skriv();
}

const REL_URI = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
/** The prefix the code list's entry declares where the workbook or presentation has none; restore takes it away again. */
export const RELASJONSPREFIKS = "morvar";
const relasjonsprefiks = (starttagg: string) => new RegExp(`\\sxmlns:([\\w.-]+)\\s*=\\s*"${REL_URI.replace(/[./]/g, "\\$&")}"`).exec(starttagg)?.[1];

/** Adds the code list as its own sheet ("Kodeliste", or the first free "Kodeliste N"). */
export async function leggTilKodelisteXlsx(bytes: Uint8Array, liste: Kodelisteinnhold): Promise<Uint8Array> {
  const pakke = await apnePakke(bytes);
  let bok = await pakke.tekstHvisFinnes("xl/workbook.xml");
  if (bok === undefined) return bytes;
  // Only a declaration on the root is in scope for the new entry (openpyxl declares it on each sheet).
  let rp = relasjonsprefiks(/<(?:[\w.-]+:)?workbook(?=[\s>])[^>]*>/.exec(bok)?.[0] ?? "");
  if (!rp) {
    rp = RELASJONSPREFIKS;
    bok = bok.replace(/(<(?:[\w.-]+:)?workbook)(?=[\s>])/, `$1 xmlns:${RELASJONSPREFIKS}="${REL_URI}"`);
  }
  const brukte = new Set([...bok.matchAll(/<(?:[\w.-]+:)?sheet(?=[\s/>])[^>]*\sname\s*=\s*"([^"]*)"/g)].map((m) => dekodEntiteter(m[1]).toLowerCase()));
  let arknavn = "Kodeliste";
  for (let n = 2; brukte.has(arknavn.toLowerCase()); n++) arknavn = `Kodeliste ${n}`;
  const arkId = Math.max(0, ...[...bok.matchAll(/\ssheetId\s*=\s*"(\d+)"/g)].map((m) => Number(m[1]))) + 1;
  const navn = new Set(pakke.navn().map((n) => n.toLowerCase()));
  let nr = 1;
  while (navn.has(`xl/worksheets/sheet${nr}.xml`)) nr++;
  const del = `xl/worksheets/sheet${nr}.xml`;
  const rels = (await pakke.tekstHvisFinnes("xl/_rels/workbook.xml.rels")) ?? '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"></Relationships>';
  let rid = 1;
  while (rels.includes(`Id="rIdVuzuv${rid}"`)) rid++;
  const sheets = /<((?:[\w.-]+:)?)sheets(?=[\s/>])([^>]*?)(\/?)>/.exec(bok);
  if (!sheets) return bytes;
  const element = `<${sheets[1]}sheet name="${escapeXml(arknavn).replace(/"/g, "&quot;")}" sheetId="${arkId}" ${rp}:id="rIdVuzuv${rid}"/>`;
  bok = sheets[3]
    ? bok.replace(sheets[0], `<${sheets[1]}sheets${sheets[2]}>${element}</${sheets[1]}sheets>`)
    : bok.replace(new RegExp(`</${sheets[1]}sheets>`), `${element}</${sheets[1]}sheets>`);
  pakke.zip.file("xl/workbook.xml", bok);
  pakke.zip.file(
    "xl/_rels/workbook.xml.rels",
    rels.replace(/<\/Relationships>\s*$/, `<Relationship Id="rIdVuzuv${rid}" Type="${REL_URI}/worksheet" Target="worksheets/sheet${nr}.xml"/></Relationships>`),
  );
  const typer = await pakke.tekstHvisFinnes("[Content_Types].xml");
  if (typer !== undefined && !typer.includes(`PartName="/${del}"`))
    pakke.zip.file(
      "[Content_Types].xml",
      typer.replace(/<\/Types>\s*$/, `<Override PartName="/${del}" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>`),
    );
  const celle = (ref: string, t: string) => `<c r="${ref}" t="inlineStr"><is><t xml:space="preserve">${escapeXml(t)}</t></is></c>`;
  const rader: string[][] = [[liste.tittel], [liste.innledning], [], [...liste.kolonner], ...liste.rader.map((r) => [...r])];
  const data = rader.map((r, i) => `<row r="${i + 1}">${r.map((t, k) => celle(`${"AB"[k]}${i + 1}`, t)).join("")}</row>`).join("");
  pakke.zip.file(
    del,
    `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols><col min="1" max="1" width="22" customWidth="1"/><col min="2" max="2" width="90" customWidth="1"/></cols><sheetData>${data}</sheetData></worksheet>`,
  );
  return pakke.skriv();
}

/** Adds the code list as a last slide on the layout of the presentation's last slide. */
export async function leggTilKodelistePptx(bytes: Uint8Array, liste: Kodelisteinnhold): Promise<Uint8Array> {
  const pakke = await apnePakke(bytes);
  let pres = await pakke.tekstHvisFinnes("ppt/presentation.xml");
  if (pres === undefined) return bytes;
  let rp = relasjonsprefiks(/<(?:[\w.-]+:)?presentation(?=[\s>])[^>]*>/.exec(pres)?.[0] ?? "");
  if (!rp) {
    rp = RELASJONSPREFIKS;
    pres = pres.replace(/(<(?:[\w.-]+:)?presentation)(?=[\s>])/, `$1 xmlns:${RELASJONSPREFIKS}="${REL_URI}"`);
  }
  const sz = /<p:sldSz(?=[\s/>])[^>]*>/.exec(pres)?.[0] ?? "";
  const cx = Number(/\scx\s*=\s*"(\d+)"/.exec(sz)?.[1] ?? 12192000);
  const cy = Number(/\scy\s*=\s*"(\d+)"/.exec(sz)?.[1] ?? 6858000);
  const presRels = (await pakke.tekstHvisFinnes("ppt/_rels/presentation.xml.rels")) ?? '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"></Relationships>';
  const målFor = (rels: string, id: string) => {
    const r = [...rels.matchAll(/<Relationship(?=[\s/>])[^>]*>/g)].find((m) => new RegExp(`\\sId\\s*=\\s*"${id}"`).test(m[0]));
    return r && /\sTarget\s*=\s*"([^"]*)"/.exec(r[0])?.[1];
  };
  // The layout of the last slide, else the first layout in natural order.
  let oppsett: string | undefined;
  const sisteId = [...pres.matchAll(/<p:sldId(?=[\s/>])[^>]*>/g)].pop()?.[0];
  const sisteRid = sisteId && new RegExp(`\\s${rp}:id\\s*=\\s*"([^"]*)"`).exec(sisteId)?.[1];
  const sisteMål = sisteRid && målFor(presRels, sisteRid);
  if (sisteMål) {
    const lysbilde = relasjonsmål("ppt/_rels/presentation.xml.rels", dekodEntiteter(sisteMål));
    const lRels = await pakke.tekstHvisFinnes(lysbilde.replace(/([^/]+)$/, "_rels/$1.rels"));
    const l = lRels && [...lRels.matchAll(/<Relationship(?=[\s/>])[^>]*>/g)].find((m) => m[0].includes("/slideLayout\""));
    const t = l && /\sTarget\s*=\s*"([^"]*)"/.exec(l[0])?.[1];
    if (t) oppsett = relasjonsmål(lysbilde.replace(/([^/]+)$/, "_rels/$1.rels"), dekodEntiteter(t));
  }
  oppsett ??= pakke.navn().filter((n) => /^ppt\/slideLayouts\/[^/]+\.xml$/.test(n)).sort(naturligSammenlign)[0];
  if (!oppsett || !pakke.har(oppsett)) return bytes;
  const navn = new Set(pakke.navn().map((n) => n.toLowerCase()));
  let nr = 1;
  while (navn.has(`ppt/slides/slide${nr}.xml`)) nr++;
  const del = `ppt/slides/slide${nr}.xml`;
  let rid = 1;
  while (presRels.includes(`Id="rIdVuzuv${rid}"`)) rid++;
  const m = Math.round(0.06 * cx);
  const h = Math.round(0.14 * cy);
  const y = Math.round(0.05 * cy);
  const løp = (t: string, str: number, fet = false) => `<a:r><a:rPr lang="nb-NO" sz="${str}"${fet ? ' b="1"' : ""}/><a:t>${escapeXml(t)}</a:t></a:r>`;
  const avsnitt = (innhold: string) => `<a:p>${innhold}</a:p>`;
  const form = (id: number, navnet: string, yy: number, hh: number, boks: boolean, tekst: string) =>
    `<p:sp><p:nvSpPr><p:cNvPr id="${id}" name="${navnet}"/><p:cNvSpPr${boks ? ' txBox="1"' : ""}/><p:nvPr/></p:nvSpPr>` +
    `<p:spPr><a:xfrm><a:off x="${m}" y="${yy}"/><a:ext cx="${cx - 2 * m}" cy="${hh}"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>` +
    `<p:txBody><a:bodyPr wrap="square" lIns="0" rIns="0"><a:normAutofit/></a:bodyPr><a:lstStyle/>${tekst}</p:txBody></p:sp>`;
  const rader = [
    avsnitt(løp(liste.innledning, 1200)),
    avsnitt(`<a:endParaRPr lang="nb-NO" sz="1200"/>`),
    avsnitt(løp(`${liste.kolonner[0]}\t${liste.kolonner[1]}`, 1200, true)),
    ...liste.rader.map(([a, b]) => avsnitt(løp(`${a}\t${b}`, 1200))),
  ].join("");
  const P = 'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';
  pakke.zip.file(
    del,
    `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sld ${P}><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>` +
      form(2, "Tittel", y, h, false, avsnitt(løp(liste.tittel, 2800, true))) +
      form(3, "Kodeliste", y + h, cy - h - Math.round(0.1 * cy), true, rader) +
      `</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>`,
  );
  pakke.zip.file(
    `ppt/slides/_rels/slide${nr}.xml.rels`,
    `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="${REL_URI}/slideLayout" Target="../slideLayouts/${oppsett.split("/").pop()}"/></Relationships>`,
  );
  pakke.zip.file("ppt/_rels/presentation.xml.rels", presRels.replace(/<\/Relationships>\s*$/, `<Relationship Id="rIdVuzuv${rid}" Type="${REL_URI}/slide" Target="slides/slide${nr}.xml"/></Relationships>`));
  const id = Math.max(255, ...[...pres.matchAll(/<p:sldId(?=[\s/>])[^>]*\sid\s*=\s*"(\d+)"/g)].map((x) => Number(x[1]))) + 1;
  const ny = `<p:sldId id="${id}" ${rp}:id="rIdVuzuv${rid}"/>`;
  if (/<p:sldIdLst\s*\/>/.test(pres)) pres = pres.replace(/<p:sldIdLst\s*\/>/, `<p:sldIdLst>${ny}</p:sldIdLst>`);
  else if (pres.includes("</p:sldIdLst>")) pres = pres.replace("</p:sldIdLst>", `${ny}</p:sldIdLst>`);
  else pres = pres.replace(/(<\/p:sldMasterIdLst>|<p:sldMasterIdLst[^>]*\/>)/, `$1<p:sldIdLst>${ny}</p:sldIdLst>`);
  pakke.zip.file("ppt/presentation.xml", pres);
  const typer = await pakke.tekstHvisFinnes("[Content_Types].xml");
  if (typer !== undefined && !typer.includes(`PartName="/${del}"`))
    pakke.zip.file("[Content_Types].xml", typer.replace(/<\/Types>\s*$/, `<Override PartName="/${del}" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slide+xml"/></Types>`));
  return pakke.skriv();
}

// ---------------------------------------------------------------- media parts and the presentation's code list

export interface Mediefil {
  navn: string;
  format?: "image/png" | "image/jpeg";
  /** Set when the handler is to convert the image: the part is renamed to this. */
  nyttNavn?: string;
}

/** The media parts of an Office package, in name order, with the format each is drawn in. */
export async function mediefiler(bytes: Uint8Array | Pakke): Promise<Mediefil[]> {
  const pakke = bytes instanceof Pakke ? bytes : await apnePakke(bytes);
  return pakke
    .navn()
    .filter((n) => /^(?:word|ppt|xl)\/(?:[^/]+\/)*media\/[^/]+$/.test(n))
    .sort()
    .map((navn) => {
      const ext = (/\.([^./]+)$/.exec(navn)?.[1] ?? "").toLowerCase();
      if (ext === "png") return { navn, format: "image/png" as const };
      if (ext === "jpg" || ext === "jpeg") return { navn, format: "image/jpeg" as const };
      if (["bmp", "gif", "webp", "tif", "tiff"].includes(ext)) return { navn, format: "image/png" as const, nyttNavn: navn.replace(/\.[^./]+$/, ".png") };
      return { navn };
    });
}

/** Replaces media parts with what the handler returns; a converted part is renamed and the relationships that resolve to it follow. */
export async function skrivMedier(bytes: Uint8Array, behandle: (del: Mediefil, data: Uint8Array) => Promise<Uint8Array | undefined> | Uint8Array | undefined): Promise<Uint8Array> {
  const pakke = await apnePakke(bytes);
  let endret = false;
  const omdøpt = new Map<string, string>();
  for (const del of await mediefiler(pakke)) {
    const ny = await behandle(del, await pakke.bytes(del.navn));
    if (!ny) continue;
    endret = true;
    if (del.nyttNavn && del.nyttNavn !== del.navn && !pakke.har(del.nyttNavn)) {
      pakke.zip.remove(del.navn);
      pakke.zip.file(del.nyttNavn, ny, { createFolders: false });
      omdøpt.set(del.navn, del.nyttNavn);
    } else pakke.zip.file(del.navn, ny, { createFolders: false });
  }
  if (!endret) return bytes;
  if (omdøpt.size > 0) {
    for (const rels of pakke.navn().filter((n) => n.endsWith(".rels"))) {
      const xml = await pakke.tekst(rels);
      const ny = xml.replace(/(<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*\sTarget\s*=\s*")([^"]*)"/g, (hele, før: string, mål: string) => {
        if (/TargetMode\s*=\s*"External"/.test(hele)) return hele;
        const nytt = omdøpt.get(relasjonsmål(rels, dekodEntiteter(mål)));
        if (!nytt) return hele;
        const rå = dekodEntiteter(mål);
        return `${før}${escapeAttributt(rå.slice(0, rå.lastIndexOf("/") + 1) + nytt.slice(nytt.lastIndexOf("/") + 1))}"`;
      });
      if (ny !== xml) pakke.zip.file(rels, ny);
    }
    const typer = await pakke.tekstHvisFinnes("[Content_Types].xml");
    if (typer !== undefined && !/<(?:[\w.-]+:)?Default(?=[\s/>])[^>]*\sExtension\s*=\s*"png"/i.test(typer)) {
      pakke.zip.file("[Content_Types].xml", typer.replace(/<\/Types>\s*$/, '<Default Extension="png" ContentType="image/png"/></Types>'));
    }
  }
  return pakke.skriv();
}
