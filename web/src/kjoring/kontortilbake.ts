// Restore of Office copies: the document's own code list is taken out, the
// text is rewritten by the same rewriters that made the copy (codes back to
// values), every XML part is searched once more for codes outside the text
// the rewriters read, and the key property goes.
import { kopiensFiltype, type Officeart } from "../grunn/filtyper";
import { apnePakke, type Pakke } from "../documents/utpakking";
import { rewriteDocx, type Erstatter } from "../documents/word";
import { RELASJONSPREFIKS, rewritePptx, rewriteWorkbook } from "../documents/kontorskriving";
import { dekodEntiteter, escapeAttributt, naturligSammenlign, relasjonsmål } from "../documents/xmltekst";
import { KODELISTE_TITTEL, lesKodeliste, merkelappNokkel, merkelappRegex } from "../koder/koder";
import { settInnKoder, type Spenn } from "../koder/spenn";
import { EGENSKAPSDEL, fjernNokkelEgenskap, lesForsegletEgenskap, lesNokkelEgenskap, PAKKEFORMEGENSKAP } from "./nokkelegenskap";
import { leggPakkeformTilbake, somPakkeform } from "../documents/pakkeform";
import { apneDelinger } from "./delinger";
import type { Bildekodek } from "../documents/bildeleser";
import { gjenopprettBilderIOffice, type Utsnittsnokkel } from "../documents/utsnitt";
import type { Filresultat, Kodeoppslag } from "./tilbakeforing";

/** The key id a copy records: the Office key property or the PDF's catalogue entry. */
export async function nokkelIdIFil(ext: string, bytes: Uint8Array): Promise<string | undefined> {
  const slag = kopiensFiltype(ext)?.tilbakeføring;
  if (slag === "kontor") return lesNokkelEgenskap(bytes);
  // Loaded only for a PDF: the PDF readers are heavy, and restore of text runs without them.
  if (slag === "pdf") return (await import("../documents/pdfegenskaper")).pdfNokkelId(bytes);
  return undefined;
}

const XMLDEL = /\.(?:xml|rels|vml)$/i;
const HOVEDDELER: Record<Officeart, RegExp> = {
  docx: /^word\/document\d*\.xml$/,
  xlsx: /^xl\/worksheets\/[^/]+\.xml$/,
  pptx: /^ppt\/slides\/[^/]+\.xml$/,
};

/** A part's text with tags as TAB, entities decoded: what a reader sees of it. */
const tekstAvXml = (xml: string, skille = "\t") => dekodEntiteter(xml.replace(/<[^>]*>/g, skille));

/** Every XML part's text as it is, with tags as TAB and with tags removed, for the resolver. */
export async function officetekster(bytes: Uint8Array): Promise<string[]> {
  const pakke = await apnePakke(bytes);
  const ut: string[] = [];
  for (const n of pakke.navn()) {
    if (!XMLDEL.test(n)) continue;
    const xml = await pakke.tekst(n);
    ut.push(xml, tekstAvXml(xml), tekstAvXml(xml, ""));
  }
  return ut;
}

export interface Officekodeliste {
  bytes: Uint8Array;
  korte: Map<string, string>;
  ukjente: string[];
  tvetydige: string[];
}

const relasjonMedId = (rels: string, id: string) =>
  [...rels.matchAll(/<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*?(?:\/>|>\s*<\/(?:[\w.-]+:)?Relationship\s*>)/g)].find((m) =>
    new RegExp(`\\sId\\s*=\\s*"${id.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}"`).test(m[0]),
  )?.[0];

const utenOverstyring = (typer: string, del: string) =>
  typer.replace(new RegExp(`<(?:[\\w.-]+:)?Override(?=[\\s/>])[^>]*\\sPartName\\s*=\\s*"/${del.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}"[^>]*>`, "i"), "");

const egneRelasjoner = (del: string) => del.replace(/([^/]+)$/, "_rels/$1.rels");

/** The relationships declaration the code list's entry brought (`RELASJONSPREFIKS`), once nothing uses it. */
function utenEgetNavnerom(xml: string): string {
  if (new RegExp(`[<\\s/]${RELASJONSPREFIKS}:`).test(xml)) return xml;
  return xml.replace(new RegExp(`\\sxmlns:${RELASJONSPREFIKS}="[^"]*"`), "");
}

/** Removes a sheet or a slide: its entry in the main part, its relationship, override, part and own relationships. */
async function fjernDel(pakke: Pakke, del: string, hoved: string, oppføring: RegExp): Promise<boolean> {
  const hovedRels = egneRelasjoner(hoved);
  const xml = await pakke.tekstHvisFinnes(hoved);
  const rels = await pakke.tekstHvisFinnes(hovedRels);
  const typer = await pakke.tekstHvisFinnes("[Content_Types].xml");
  if (xml === undefined || rels === undefined || typer === undefined) return false;
  const rel = [...rels.matchAll(/<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*>/g)].find((m) => {
    const mål = /\sTarget\s*=\s*"([^"]*)"/.exec(m[0])?.[1];
    return mål !== undefined && !/TargetMode\s*=\s*"External"/.test(m[0]) && relasjonsmål(hovedRels, dekodEntiteter(mål)) === del;
  });
  const id = rel && /\sId\s*=\s*"([^"]*)"/.exec(rel[0])?.[1];
  if (!id) return false;
  const oppføringer = [...xml.matchAll(oppføring)].filter((m) => new RegExp(`\\s[\\w.-]+:id\\s*=\\s*"${id}"`).test(m[0]));
  if (oppføringer.length !== 1) return false;
  const plass = oppføringer[0].index;
  const før = [...xml.slice(0, plass).matchAll(oppføring)].length;
  let nyXml = xml.slice(0, plass) + xml.slice(plass + oppføringer[0][0].length);
  // A workbook whose chosen tab was the removed sheet opens on the first.
  nyXml = nyXml.replace(/(<(?:[\w.-]+:)?workbookView(?=[\s/>])[^>]*\sactiveTab\s*=\s*")(\d+)"/, (h, a: string, n: string) =>
    Number(n) >= før ? `${a}${Number(n) === før ? 0 : Number(n) - 1}"` : h,
  );
  pakke.zip.file(hoved, utenEgetNavnerom(nyXml));
  pakke.zip.file(hovedRels, rels.replace(relasjonMedId(rels, id) ?? rel[0], ""));
  pakke.zip.file("[Content_Types].xml", utenOverstyring(typer, del));
  pakke.zip.remove(del);
  if (pakke.har(egneRelasjoner(del))) pakke.zip.remove(egneRelasjoner(del));
  return true;
}

/** Cuts a Word list out: from the title's paragraph (or the page break just before it) through the first table after it. */
function utenDocxListe(xml: string, tittel: number): string | undefined {
  const p = /<((?:[\w.-]+:)?)body(?=[\s>])/.exec(xml)?.[1];
  if (p === undefined) return undefined;
  const avsnitt = new RegExp(`<${p}p(?=[\\s>/])`, "g");
  let start = -1;
  for (const m of xml.slice(0, tittel).matchAll(avsnitt)) start = m.index;
  if (start < 0) return undefined;
  const sideskift = new RegExp(`<${p}p>\\s*<${p}r>\\s*<${p}br\\s+${p}type="page"\\s*/>\\s*</${p}r>\\s*</${p}p>\\s*$`).exec(xml.slice(0, start));
  if (sideskift) start = sideskift.index;
  const tabellslutt = xml.indexOf(`</${p}tbl>`, tittel);
  if (tabellslutt < 0) return undefined;
  let slutt = tabellslutt + `</${p}tbl>`.length;
  const tomt = new RegExp(`^\\s*(?:<${p}p\\s*/>|<${p}p>\\s*</${p}p>)`).exec(xml.slice(slutt));
  if (tomt) slutt += tomt[0].length;
  return xml.slice(0, start) + xml.slice(slutt);
}

/** Takes the document's own code list out and reads what each short code stood for. */
export async function kodelisteFraOffice(bytes: Uint8Array, art: Officeart, oppslag: Kodeoppslag): Promise<Officekodeliste | undefined> {
  const pakke = await apnePakke(bytes);
  let del: string | undefined;
  let xml = "";
  for (const n of pakke.navn().filter((n) => HOVEDDELER[art].test(n)).sort(naturligSammenlign)) {
    const t = await pakke.tekst(n);
    if (tekstAvXml(t).includes(KODELISTE_TITTEL)) [del, xml] = [n, t];
  }
  if (!del) return undefined;
  const korte = new Map<string, string>();
  const tvetydige = new Set<string>();
  const ukjente = new Set<string>();
  for (const [kort, full] of lesKodeliste(tekstAvXml(xml))) {
    const f = oppslag.finn(full);
    if (f.spans.length !== 1) {
      for (const k of [...f.ukjente, ...f.utenTekst]) ukjente.add(k);
      continue;
    }
    const n = merkelappNokkel(kort);
    const før = korte.get(n);
    if (før === undefined) korte.set(n, f.spans[0].token);
    else if (før !== f.spans[0].token) tvetydige.add(kort);
  }
  let fjernet = false;
  if (art === "docx") {
    const tittel = xml.lastIndexOf(KODELISTE_TITTEL);
    const ny = tittel >= 0 ? utenDocxListe(xml, tittel) : undefined;
    if (ny !== undefined) {
      pakke.zip.file(del, ny);
      fjernet = true;
    }
  } else if (art === "xlsx") {
    fjernet = await fjernDel(pakke, del, "xl/workbook.xml", /<(?:[\w.-]+:)?sheet(?=[\s/>])[^>]*?(?:\/>|>\s*<\/(?:[\w.-]+:)?sheet\s*>)/g);
  } else {
    fjernet = await fjernDel(pakke, del, "ppt/presentation.xml", /<(?:[\w.-]+:)?sldId(?=[\s/>])[^>]*?(?:\/>|>\s*<\/(?:[\w.-]+:)?sldId\s*>)/g);
  }
  return { bytes: fjernet ? await pakke.skriv() : bytes, korte, ukjente: [...ukjente].sort(), tvetydige: [...tvetydige].sort() };
}

/** Spans for the short codes of the list that do not overlap a full code's span. */
function korteSpenn(tekst: string, korte: Map<string, string>, mønster: RegExp | null, opptatt: readonly Spenn[]): Spenn[] {
  if (!mønster) return [];
  const ut: Spenn[] = [];
  for (const m of tekst.matchAll(mønster)) {
    const start = m.index;
    const end = start + m[0].length;
    const token = korte.get(merkelappNokkel(m[0]));
    if (token === undefined || opptatt.some((s) => s.start < end && s.end > start)) continue;
    ut.push({ start, end, token });
  }
  return ut;
}

/**
 * Restores one Office copy; runs inside the resolver's `kjør`. Pictures with sealed cut-outs are drawn back with `nokler`,
 * and a Word value the copy took out of several runs goes back into them by the sealed record of its split.
 */
export async function tilbakeforOffice(
  bytes: Uint8Array,
  art: Officeart,
  oppslag: Kodeoppslag,
  nokler: readonly Utsnittsnokkel[] = [],
  kodek: Bildekodek | null = null,
): Promise<Filresultat> {
  const form = somPakkeform(await lesForsegletEgenskap(bytes, PAKKEFORMEGENSKAP, nokler));
  const liste = await kodelisteFraOffice(bytes, art, oppslag);
  const korte = liste?.korte ?? new Map<string, string>();
  const mønster = merkelappRegex(korte.keys());
  let byttet = 0;
  const ukjente = new Set(liste?.ukjente ?? []);
  const utenTekst = new Set<string>();
  const spennFor = (tekst: string, omform: (t: string) => string = (t) => t): Spenn[] => {
    const f = oppslag.finn(tekst);
    for (const k of f.ukjente) ukjente.add(k);
    for (const k of f.utenTekst) utenTekst.add(k);
    const alle = [...f.spans, ...korteSpenn(tekst, korte, mønster, f.spans)];
    byttet += alle.length;
    return alle.map((s) => ({ ...s, token: omform(s.token) }));
  };
  const erstatter: Erstatter = (tekst) => spennFor(tekst);
  const navnSomFør = (_egenskap: string, verdi: string) => verdi;
  const inn = liste?.bytes ?? bytes;
  const skrevet =
    art === "docx"
      ? await rewriteDocx(inn, erstatter, [], navnSomFør, await apneDelinger(bytes, nokler))
      : art === "xlsx"
        ? await rewriteWorkbook(inn, erstatter, [], navnSomFør, false)
        : await rewritePptx(inn, erstatter, [], navnSomFør);
  // What the rewriters do not read (attributes, charts, drawings) is turned back in the parts as they stand.
  const pakke = await apnePakke(skrevet);
  for (const n of pakke.navn()) {
    if (!XMLDEL.test(n)) continue;
    const xml = await pakke.tekst(n);
    const spenn = spennFor(xml, escapeAttributt);
    if (spenn.length) pakke.zip.file(n, settInnKoder(xml, spenn));
  }
  const bilder = await gjenopprettBilderIOffice(pakke, nokler, kodek);
  const notater: string[] = [];
  if (liste?.tvetydige.length) notater.push(`${liste.tvetydige.join(", ")} sto for mer enn én verdi; den første er brukt`);
  if (bilder.gjort) notater.push(`${bilder.gjort} bilde(r) i dokumentet gjort om`);
  if (bilder.ikke) notater.push(`${bilder.ikke} bilde(r) i dokumentet kunne ikke gjøres om${kodek ? "" : " (ingen bildebehandling)"}`);
  notater.push(...bilder.feil);
  let ut = await fjernNokkelEgenskap(await pakke.skriv(), form?.navn.includes(EGENSKAPSDEL));
  // The source's own packing, and the parts the copy left out, from the record sealed with the key.
  if (form) {
    const lagt = await leggPakkeformTilbake(ut, form);
    ut = lagt.bytes;
    notater.push(...lagt.notater);
  }
  return { skrevet: true, bytes: ut, byttet, områder: bilder.områder, ukjente: [...ukjente].sort(), utenTekst: [...utenTekst].sort(), notater };
}
