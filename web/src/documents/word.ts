// Word packages (docx, docm, dotx, dotm) read into text and rewritten with
// codes. Both work on each XML part as text, paragraph by paragraph, so a
// value split over runs is found as one while every run keeps its formatting.
// Tracked changes give several readings of a paragraph; detection sees each
// and the copy gets codes in each, so accepting or rejecting brings nothing back.
import type { Kodelisteinnhold } from "../koder/koder";
import { byttIBiter, settInnKoder, type Spenn } from "../koder/spenn";
import { Tekstmodell } from "./tekstmodell";
import type { Tekstblokk, Tekstuttrekk } from "./tekstuttrekk";
import { apnePakke, Pakke } from "./utpakking";
import { dekodEntiteter, escapeAttributt, escapeXml, innholdstekst, navnMedPrefiks, prefikserFor, sorterIGrupper, utenKommentarer, åpningForTekst } from "./xmltekst";

const W_URI = ["http://schemas.openxmlformats.org/wordprocessingml/2006/main", "http://purl.oclc.org/ooxml/wordprocessingml/main"];
const M_URI = ["http://schemas.openxmlformats.org/officeDocument/2006/math", "http://purl.oclc.org/ooxml/officeDocument/math"];
const A_URI = ["http://schemas.openxmlformats.org/drawingml/2006/main", "http://purl.oclc.org/ooxml/drawingml/main"];

/** The parts whose text is the document's own (read as Word even without a declaration). */
export const WORD_BRODTEKST = /^word\/(?:document|header\d*|footer\d*|comments|footnotes|endnotes)\.xml$/;

/** The Word parts in reading order: body, headers, footers, notes, comments, other word/ parts, the rest. */
export function wordDelRekkefolge(navn: string[]): string[] {
  return sorterIGrupper(navn, (n) => {
    if (n === "word/document.xml") return 0;
    if (/^word\/header\d*\.xml$/.test(n)) return 1;
    if (/^word\/footer\d*\.xml$/.test(n)) return 2;
    if (n === "word/footnotes.xml") return 3;
    if (n === "word/endnotes.xml") return 4;
    if (n === "word/comments.xml") return 5;
    if (n.startsWith("word/")) return 6;
    return 7;
  });
}

/** Whether a part holds text to read and rewrite (not properties, relationships or content types). */
export function erTekstdel(navn: string): boolean {
  return (
    navn.endsWith(".xml") &&
    !navn.startsWith("docProps/") &&
    !navn.startsWith("customXml/") &&
    !/(^|\/)_rels\//.test(navn) &&
    navn !== "[Content_Types].xml"
  );
}

// ---------------------------------------------------------------- patterns

export interface Wordmonstre {
  w: string[];
  m: string[];
  /** Paragraph openings (self-closing ones too) and closings. */
  avsnitt: RegExp;
  /** Table-row openings and closings. */
  rad: RegExp;
  /** Text pieces in document order, paragraph closings among them. */
  biter: RegExp;
}

const monsterlager = new Map<string, Wordmonstre>();

function lagMonstre(w: string[], m: string[]): Wordmonstre {
  const nøkkel = w.join(" ") + "|" + m.join(" ");
  const lagret = monsterlager.get(nøkkel);
  if (lagret) return lagret;
  const p = navnMedPrefiks(w, "p");
  const tekstnavn = navnMedPrefiks(w, "t|delText|instrText") + "|" + navnMedPrefiks(m, "t");
  const andre = navnMedPrefiks(
    w,
    "tab|ptab|br|cr|noBreakHyphen|sym|footnoteReference|endnoteReference|commentReference|fldChar|drawing|pict|object",
  );
  const monstre: Wordmonstre = {
    w,
    m,
    avsnitt: new RegExp(`<(/?)${p}(?=[\\s/>])[^>]*>`, "g"),
    rad: new RegExp(`<(/?)${navnMedPrefiks(w, "tr")}(?=[\\s/>])[^>]*>`, "g"),
    biter: new RegExp(
      `<(?<tn>${tekstnavn})(?=[\\s/>])(?<ta>[^>]*?)(?:/>|>(?<tt>[\\s\\S]*?)</\\k<tn>\\s*>)` +
        `|<(?<an>${andre})(?=[\\s/>])(?<aa>[^>]*)>` +
        `|</${p}\\s*>`,
      "g",
    ),
  };
  monsterlager.set(nøkkel, monstre);
  return monstre;
}

/** The patterns of a part, or none when it declares no Word namespace and is not a body part. */
export function wordMonstre(xml: string, navn: string): Wordmonstre | undefined {
  const w = prefikserFor(xml, W_URI);
  const m = prefikserFor(xml, M_URI);
  if (w.length === 0 && !WORD_BRODTEKST.test(navn)) return undefined;
  return lagMonstre(w.length ? w : ["w"], m.length ? m : ["m"]);
}

// ---------------------------------------------------------------- pieces

export type Bitart = "tekst" | "tab" | "linje" | "bindestrek" | "skille" | "figur" | "slutt";

export interface Bit {
  start: number;
  end: number;
  art: Bitart;
  tekst: string;
  /** Text elements: the qualified name, the opening tag, whether it was self-closing, math. */
  navn?: string;
  apning?: string;
  selvlukket?: boolean;
  matte?: boolean;
  slettetekst?: boolean;
}

const BITTEKST: Record<string, [Bitart, string]> = {
  tab: ["tab", "\t"],
  ptab: ["tab", "\t"],
  br: ["linje", "\n"],
  cr: ["linje", "\n"],
  noBreakHyphen: ["bindestrek", "-"],
  sym: ["skille", "\u2009"],
  footnoteReference: ["skille", "\u2009"],
  endnoteReference: ["skille", "\u2009"],
  commentReference: ["skille", "\u2009"],
  fldChar: ["skille", "\u2009"],
  drawing: ["figur", " "],
  pict: ["figur", " "],
  object: ["figur", " "],
};

const lokalt = (navn: string) => navn.slice(navn.indexOf(":") + 1);

export function finnBiter(xml: string, monstre: Wordmonstre, fra = 0, til = xml.length): Bit[] {
  const ut: Bit[] = [];
  const re = monstre.biter;
  re.lastIndex = fra;
  for (let m = re.exec(xml); m && m.index < til; m = re.exec(xml)) {
    const g = m.groups!;
    const start = m.index;
    const end = start + m[0].length;
    if (g.tn) {
      const selvlukket = g.tt === undefined;
      const lok = lokalt(g.tn);
      const matte = lok === "t" && monstre.m.some((p) => g.tn === (p ? p + ":t" : "t")) && !monstre.w.some((p) => g.tn === (p ? p + ":t" : "t"));
      ut.push({
        start,
        end,
        art: "tekst",
        tekst: selvlukket ? "" : innholdstekst(g.tt),
        navn: g.tn,
        apning: selvlukket ? m[0] : m[0].slice(0, m[0].indexOf(">") + 1),
        selvlukket,
        matte,
        slettetekst: lok === "delText",
      });
    } else if (g.an) {
      const lok = lokalt(g.an);
      // A tab with a position is a tab stop of the paragraph's properties, not a character.
      if (lok === "tab" && /\spos\s*=|:pos\s*=/.test(g.aa)) continue;
      const [art, tekst] = BITTEKST[lok];
      ut.push({ start, end, art, tekst });
    } else ut.push({ start, end, art: "slutt", tekst: "\n" });
  }
  return ut;
}

// ---------------------------------------------------------------- structure

export interface Omrade {
  start: number;
  end: number;
}

export interface Avsnitt extends Omrade {
  barn: Avsnitt[];
  forelder?: Avsnitt;
}

/** Every paragraph of a part with its nesting; the outermost ones are returned with `alle` in start order. */
export function finnAvsnitt(xml: string, monstre: Wordmonstre): { ytterste: Avsnitt[]; alle: Avsnitt[] } {
  const ytterste: Avsnitt[] = [];
  const alle: Avsnitt[] = [];
  const stabel: Avsnitt[] = [];
  const re = monstre.avsnitt;
  re.lastIndex = 0;
  for (let m = re.exec(xml); m; m = re.exec(xml)) {
    if (m[1]) {
      const a = stabel.pop();
      if (a) a.end = m.index + m[0].length;
      continue;
    }
    const a: Avsnitt = { start: m.index, end: m.index + m[0].length, barn: [] };
    const forelder = stabel[stabel.length - 1];
    if (forelder) {
      a.forelder = forelder;
      forelder.barn.push(a);
    } else ytterste.push(a);
    alle.push(a);
    if (!m[0].endsWith("/>")) stabel.push(a);
  }
  // An unclosed paragraph runs to the end of the part.
  for (const a of stabel) a.end = xml.length;
  return { ytterste, alle };
}

/** The innermost table rows of a part, in order. */
export function innersteRader(xml: string, monstre: Wordmonstre): Omrade[] {
  const ut: Omrade[] = [];
  const stabel: { start: number; indre: boolean }[] = [];
  const re = monstre.rad;
  re.lastIndex = 0;
  for (let m = re.exec(xml); m; m = re.exec(xml)) {
    if (!m[1]) {
      if (m[0].endsWith("/>")) continue;
      if (stabel.length) stabel[stabel.length - 1].indre = true;
      stabel.push({ start: m.index, indre: false });
      continue;
    }
    const r = stabel.pop();
    if (r && !r.indre) ut.push({ start: r.start, end: m.index + m[0].length });
  }
  return ut.sort((a, b) => a.start - b.start);
}

// ---------------------------------------------------------------- tracked changes

export interface Endring extends Omrade {
  art: "inn" | "borte";
  forfatter: string;
}

/** Deletions: `del`/`moveFrom` elements and deleted-text elements, any prefix. */
export const slettemonster = /<((?:[\w.-]+:)?(?:del|moveFrom))(?=[\s>])[^>]*(?<!\/)>[\s\S]*?<\/\1\s*>|<((?:[\w.-]+:)?delText|(?:[\w.-]+:)?delInstrText)(?=[\s/>])[^>]*(?:\/>|>[\s\S]*?<\/\2\s*>)/g;
/** Insertions: `ins`/`moveTo` elements with content, any prefix. */
export const innsettingsmonster = /<((?:[\w.-]+:)?(?:ins|moveTo))(?=[\s>])[^>]*(?<!\/)>[\s\S]*?<\/\1\s*>/g;

const ENDRINGSTAGG = /<(\/?)((?:[\w.-]+:)?(ins|del|moveTo|moveFrom))(?=[\s/>])([^>]*)>/g;

function forfatterAv(tagg: string): string {
  const m = /\s(?:[\w.-]+:)?author\s*=\s*(["'])([^"']*)\1/.exec(tagg);
  return m ? dekodEntiteter(m[2]) : "";
}

/** The tracked changes with content in a piece of XML, in order of their start. */
export function finnEndringer(xml: string, fra = 0, til = xml.length): Endring[] {
  const ut: Endring[] = [];
  const åpne = new Map<string, { start: number; tagg: string }[]>();
  ENDRINGSTAGG.lastIndex = fra;
  for (let m = ENDRINGSTAGG.exec(xml); m && m.index < til; m = ENDRINGSTAGG.exec(xml)) {
    const navn = m[2];
    if (!m[1]) {
      if (m[4].endsWith("/")) continue;
      const liste = åpne.get(navn) ?? [];
      liste.push({ start: m.index, tagg: m[0] });
      åpne.set(navn, liste);
      continue;
    }
    const a = åpne.get(navn)?.pop();
    if (!a) continue;
    const lok = m[3];
    ut.push({
      start: a.start,
      end: m.index + m[0].length,
      art: lok === "ins" || lok === "moveTo" ? "inn" : "borte",
      forfatter: forfatterAv(a.tagg),
    });
  }
  return ut.sort((a, b) => a.start - b.start || b.end - a.end);
}

/** Whether an insertion holds a deletion or a deletion an insertion (the changes are layered). */
export function erNostet(endringer: Endring[]): boolean {
  for (const ytre of endringer)
    for (const indre of endringer)
      if (indre !== ytre && indre.art !== ytre.art && indre.start > ytre.start && indre.end <= ytre.end) return true;
  return false;
}

/**
 * Reviewer sets of layered changes: the authors whose changes a later reading
 * rejects, while it accepts the others. One set per author and, with three
 * authors or more, every author but one; at most twelve.
 */
export function vurderingssett(endringer: Endring[]): string[][] {
  if (!erNostet(endringer)) return [];
  const forfattere = [...new Set(endringer.map((e) => e.forfatter))];
  const sett: string[][] = forfattere.map((f) => [f]);
  if (forfattere.length >= 3) for (const f of forfattere) sett.push(forfattere.filter((g) => g !== f));
  return sett.slice(0, 12);
}

/** Where a piece lies among the changes. */
export interface Bitplass {
  inn: Endring[];
  borte: Endring[];
  /** The innermost change holding the piece. */
  innerst?: Endring;
}

export function plassAv(bit: Omrade & { slettetekst?: boolean }, endringer: Endring[]): Bitplass {
  const plass: Bitplass = { inn: [], borte: [] };
  for (const e of endringer) {
    if (e.start > bit.start) break;
    if (bit.end <= e.end) {
      (e.art === "inn" ? plass.inn : plass.borte).push(e);
      plass.innerst = e;
    }
  }
  return plass;
}

/** Reading 0 visible, 1 original, 2 all text, 3 + k the reviewer set k. */
export function overlever(plass: Bitplass, slettetekst: boolean | undefined, lesning: number, sett: string[][]): boolean {
  if (lesning === 0) return plass.borte.length === 0 && !slettetekst;
  if (lesning === 1) return plass.inn.length === 0;
  if (lesning === 2) return true;
  const avvist = sett[lesning - 3];
  if (plass.inn.some((e) => avvist.includes(e.forfatter))) return false;
  if (plass.borte.some((e) => !avvist.includes(e.forfatter))) return false;
  if (slettetekst && plass.borte.length === 0 && !avvist.includes("")) return false;
  return true;
}

// ---------------------------------------------------------------- reading

interface Lesning {
  nr: number;
  tekst: string;
  merker?: string;
}

/** A paragraph's readings, each with its source marks when the paragraph has changes. */
function lesninger(biter: (Bit & { plass?: Bitplass })[], harEndring: boolean, nøstet: boolean, sett: string[][]): Lesning[] {
  const nr = harEndring ? [0, 1, ...(nøstet ? [2, ...sett.map((_, k) => 3 + k)] : [])] : [0];
  const alle = (1 << nr.length) - 1;
  const masker = biter.map((b) => (b.plass ? nr.reduce((m, l, i) => (overlever(b.plass!, b.slettetekst, l, sett) ? m | (1 << i) : m), 0) : alle));
  let merkbar = harEndring;
  const klasser = new Map<number, number>();
  if (merkbar)
    for (let i = 0; i < biter.length; i++)
      if (biter[i].art === "tekst" && biter[i].tekst.trim() !== "" && !klasser.has(masker[i])) klasser.set(masker[i], klasser.size);
  if (klasser.size > 256) merkbar = false;
  return nr.map((l, i) => {
    let tekst = "";
    let merker = "";
    biter.forEach((b, j) => {
      if (!(masker[j] & (1 << i))) return;
      tekst += b.tekst;
      if (!merkbar) return;
      if (b.art === "tekst" && b.tekst.trim() !== "") {
        const tegn = String.fromCharCode(0xe000 + klasser.get(masker[j])!);
        merker += b.tekst.replace(/\S/gu, (c) => (c.length === 2 ? tegn + tegn : tegn));
      } else merker += b.tekst;
    });
    return merkbar ? { nr: l, tekst, merker } : { nr: l, tekst };
  });
}

/** Splits a reading into its tab-separated pieces (line breaks as one blank), with their marks. */
function stykker(l: Lesning): { tekst: string; merker?: string }[] {
  let tekst = "";
  let merker = "";
  for (let i = 0; i < l.tekst.length; i++) {
    if (l.tekst[i] === "\n") {
      while (l.tekst[i + 1] === "\n") i++;
      tekst += " ";
      merker += " ";
    } else {
      tekst += l.tekst[i];
      if (l.merker) merker += l.merker[i];
    }
  }
  const t = tekst.split("\t");
  let pos = 0;
  return t.map((s) => {
    const fra = pos;
    pos += s.length + 1;
    const ledende = s.length - s.trimStart().length;
    const trimmet = s.trim();
    return l.merker ? { tekst: trimmet, merker: merker.slice(fra + ledende, fra + ledende + trimmet.length) } : { tekst: trimmet };
  });
}

interface Celle {
  blokker: Map<number, Tekstblokk[]>;
  /** Reading number to the pushed reading whose text it equals. */
  lik: Map<number, number>;
}

/** Reads the text of a Word package for detection. */
export async function lesDocx(kilde: Uint8Array | Pakke): Promise<Tekstuttrekk> {
  const pakke = kilde instanceof Pakke ? kilde : await apnePakke(kilde);
  const modell = new Tekstmodell();
  let avsnittNr = 0;
  const merkedeAvsnitt: Tekstblokk[][] = [];
  for (const navn of wordDelRekkefolge(pakke.navn().filter(erTekstdel))) {
    const xml = utenKommentarer(await pakke.tekst(navn));
    const monstre = wordMonstre(xml, navn);
    if (!monstre) continue;
    const { alle } = finnAvsnitt(xml, monstre);
    if (alle.length === 0) continue;
    const rader = innersteRader(xml, monstre);
    const endringer = finnEndringer(xml);
    const radsett = new Map<Omrade, string[][]>();
    const alleBiter = finnBiter(xml, monstre);
    // Each piece belongs to the innermost paragraph holding it.
    const egne = new Map<Avsnitt, Bit[]>();
    {
      const stabel: Avsnitt[] = [];
      let k = 0;
      for (const b of alleBiter) {
        while (k < alle.length && alle[k].start <= b.start) {
          while (stabel.length && stabel[stabel.length - 1].end <= alle[k].start) stabel.pop();
          stabel.push(alle[k++]);
        }
        while (stabel.length && stabel[stabel.length - 1].end < b.end) stabel.pop();
        const a = stabel[stabel.length - 1];
        if (!a) continue;
        (egne.get(a) ?? egne.set(a, []).get(a)!).push(b);
      }
    }
    let radNr = 0;
    let åpenRad: Omrade | undefined;
    let celler: Celle[] = [];
    const lukkRad = () => {
      if (!åpenRad) return;
      const nummer = new Set<number>();
      for (const c of celler) for (const n of c.blokker.keys()) nummer.add(n);
      for (const n of [...nummer].sort((a, b) => a - b))
        modell.radAv(celler.flatMap((c) => c.blokker.get(c.lik.get(n) ?? 0) ?? []));
      åpenRad = undefined;
      celler = [];
    };
    for (const a of alle) {
      while (radNr < rader.length && rader[radNr].end <= a.start) {
        if (åpenRad === rader[radNr]) lukkRad();
        radNr++;
      }
      const rad = radNr < rader.length && rader[radNr].start <= a.start ? rader[radNr] : undefined;
      if (rad !== åpenRad) {
        lukkRad();
        åpenRad = rad;
      }
      // The paragraph's own pieces; a nested paragraph reads as a blank.
      const biter: (Bit & { plass?: Bitplass })[] = [...(egne.get(a) ?? [])];
      for (const barn of a.barn) biter.push({ start: barn.start, end: barn.start, art: "figur", tekst: " " });
      biter.sort((x, y) => x.start - y.start);
      let harEndring = false;
      if (endringer.length)
        for (const b of biter) {
          if (b.art === "slutt") continue;
          const plass = plassAv(b, endringer);
          if (plass.inn.length || plass.borte.length || b.slettetekst) {
            b.plass = plass;
            harEndring = true;
          }
        }
      let nøstet = false;
      let sett: string[][] = [];
      if (harEndring) {
        const omrade = rad ?? a;
        if (!radsett.has(omrade)) {
          const her = endringer.filter((e) => e.start >= omrade.start && e.end <= omrade.end);
          radsett.set(omrade, vurderingssett(her));
        }
        sett = radsett.get(omrade)!;
        nøstet = sett.length > 0;
      }
      const alleLesninger = lesninger(biter, harEndring, nøstet, sett);
      // Only readings that differ from every earlier one are pushed.
      const pushet: Lesning[] = [];
      const lik = new Map<number, number>();
      for (const l of alleLesninger) {
        const sammeSom = pushet.find((p) => p.tekst === l.tekst);
        if (sammeSom) lik.set(l.nr, sammeSom.nr);
        else {
          pushet.push(l);
          lik.set(l.nr, l.nr);
        }
      }
      const sporet = pushet.length > 1;
      const blokker = new Map<number, Tekstblokk[]>();
      const avsnittsblokker: Tekstblokk[] = [];
      for (const l of pushet) {
        const liste: Tekstblokk[] = [];
        for (const s of stykker(l)) {
          const blokk = modell.push(s.tekst);
          if (!blokk) continue;
          if (sporet) blokk.sporet = s.merker !== undefined ? { avsnitt: avsnittNr, lesning: l.nr, kilde: s.merker } : { avsnitt: avsnittNr, lesning: l.nr };
          liste.push(blokk);
          avsnittsblokker.push(blokk);
        }
        blokker.set(l.nr, liste);
        if (!rad) modell.radAv(liste);
      }
      if (sporet) {
        modell.sporet(
          pushet.slice(1).flatMap((l) => blokker.get(l.nr)!),
          blokker.get(0)!,
        );
        merkedeAvsnitt.push(avsnittsblokker);
      }
      if (rad) celler.push({ blokker, lik });
      avsnittNr++;
    }
    lukkRad();
    modell.gap();
  }
  for (const blokker of merkedeAvsnitt)
    if (blokker.some((b) => b.sporet?.kilde === undefined)) for (const b of blokker) delete b.sporet!.kilde;
  return modell.done();
}

/** The title, subject, description, keywords and category texts of the package's properties. */
export async function egenskapstekster(pakke: Pakke): Promise<string[]> {
  const ut: string[] = [];
  const navn = wordDelRekkefolge(pakke.navn().filter((n) => n.startsWith("docProps/") && n.endsWith(".xml")));
  for (const n of navn) {
    const xml = utenKommentarer(await pakke.tekst(n));
    for (const m of xml.matchAll(/<((?:[\w.-]+:)?(?:title|subject|description|keywords|category))(?=[\s>])[^>]*(?<!\/)>([\s\S]*?)<\/\1\s*>/g))
      ut.push(innholdstekst(m[2]));
  }
  return ut;
}

// ---------------------------------------------------------------- rewriting

/** Gives the spans to code in a text; table-aware callers pass the cell's context. */
export type Erstatter = (tekst: string, kontekst?: { celle: string }) => Spenn[];
/** Gives the text that replaces a person's name in a document property. */
export type Navnebytter = (egenskap: string, verdi: string) => string;

/**
 * How a code that covers text in several runs was split: its value's length in each run, in order,
 * and the copy's paragraph text just before and after the code, which tell this place from the code's others.
 */
export interface Deling {
  kode: string;
  deler: number[];
  før: string;
  etter: string;
}

/**
 * The splits of a document: the copy writes each code it laid over several runs,
 * restore asks for the one recorded at a code's place and gives each run its piece back.
 */
export interface Delingsbok {
  skriv?(d: Deling): void;
  les?(sted: Omit<Deling, "deler">): number[] | undefined;
}

/** How much of the copy's paragraph on each side of a code tells its place. */
const DELINGSOMLAND = 24;

type Etikett = "borte" | "inn" | "felles";

/** Moves a code that starts in text a reviewer may drop into the text that survives. */
function flyttTilVarigTekst(spenn: Spenn[], biter: Bit[], starter: number[], etiketter: Etikett[]): Spenn[] {
  const ut: Spenn[] = [];
  for (const s of spenn) {
    const berørt: number[] = [];
    biter.forEach((b, i) => {
      if (b.art === "tekst" && b.tekst.length && starter[i] < s.end && starter[i] + b.tekst.length > s.start) berørt.push(i);
    });
    if (berørt.length < 2) {
      ut.push(s);
      continue;
    }
    const mål = berørt.find((i) => etiketter[i] === "felles") ?? berørt.find((i) => etiketter[i] === "inn");
    if (mål === undefined || mål === berørt[0] || starter[mål] <= s.start) {
      ut.push(s);
      continue;
    }
    ut.push({ start: s.start, end: starter[mål], token: "" }, { ...s, start: starter[mål] });
  }
  return ut;
}

function medBevartMellomrom(apning: string, matte: boolean | undefined, tekst: string): string {
  const åpen = apning.endsWith("/>") ? apning.slice(0, -2).trimEnd() + ">" : apning;
  return matte ? åpen : åpningForTekst(åpen, tekst);
}

const starterAv = (tekster: readonly string[]): number[] => {
  let pos = 0;
  return tekster.map((t) => (pos += t.length) - t.length);
};

/** The copy: each span over two or more text runs goes into the book with its length in each and its place in the copy. */
function skrivDelinger(bok: Delingsbok, biter: Bit[], tekster: string[], spenn: Spenn[]): void {
  const starter = starterAv(tekster);
  const ordnet = [...spenn].sort((a, b) => a.start - b.start);
  const kopi = settInnKoder(tekster.join(""), ordnet);
  let forskyvning = 0;
  for (const s of ordnet) {
    const her = s.start + forskyvning;
    forskyvning += s.token.length - (s.end - s.start);
    const deler: number[] = [];
    let annet = false;
    biter.forEach((b, i) => {
      const lengde = Math.min(s.end, starter[i] + tekster[i].length) - Math.max(s.start, starter[i]);
      if (lengde <= 0) return;
      if (b.art === "tekst") deler.push(lengde);
      else annet = true;
    });
    const før = kopi.slice(Math.max(0, her - DELINGSOMLAND), her);
    const etter = kopi.slice(her + s.token.length, her + s.token.length + DELINGSOMLAND);
    if (deler.length > 1 && !annet) bok.skriv!({ kode: s.token, deler, før, etter });
  }
}

const DELMERKE = (n: number) => `\ue002${n}\ue003`;

/**
 * Restore: a code that sits at the end of one run, followed by the runs its value
 * was taken out of (empty ones, the last perhaps with text after it), gives each
 * run its recorded piece. The pieces land after the spans are written, through a
 * marker in the first run; a layout that does not fit the record keeps the value whole.
 */
function fordelDelinger(bok: Delingsbok, biter: Bit[], tekster: string[], spenn: Spenn[]): { spenn: Spenn[]; fordel: (nye: string[]) => void } {
  const starter = starterAv(tekster);
  const utsatt: { i: number; deler: string[] }[] = [];
  const samlet = tekster.join("");
  const ut = spenn.map((s) => {
    const i = biter.findIndex((b, j) => b.art === "tekst" && starter[j] <= s.start && s.end <= starter[j] + tekster[j].length && s.end > s.start);
    if (i < 0 || s.end !== starter[i] + tekster[i].length) return s;
    const lengder = bok.les!({
      kode: samlet.slice(s.start, s.end),
      før: samlet.slice(Math.max(0, s.start - DELINGSOMLAND), s.start),
      etter: samlet.slice(s.end, s.end + DELINGSOMLAND),
    });
    if (!lengder || lengder.reduce((a, b) => a + b, 0) !== s.token.length) return s;
    const følger = biter.slice(i + 1, i + lengder.length);
    const passer = følger.length === lengder.length - 1 && følger.every((b, k) => b.art === "tekst" && (k === følger.length - 1 || tekster[i + 1 + k] === ""));
    if (!passer) return s;
    let pos = 0;
    utsatt.push({ i, deler: lengder.map((l) => s.token.slice(pos, (pos += l))) });
    return { ...s, token: DELMERKE(utsatt.length - 1) };
  });
  const fordel = (nye: string[]) =>
    utsatt.forEach(({ i, deler }, n) => {
      nye[i] = nye[i].replace(DELMERKE(n), deler[0]);
      deler.slice(1).forEach((d, k) => (nye[i + 1 + k] = d + nye[i + 1 + k]));
    });
  return { spenn: ut, fordel };
}

/** One pass over a paragraph or row: hidden pieces read as empty, spans written into the visible pieces. */
function skrivPass(xml: string, monstre: Wordmonstre, erstatter: Erstatter, skjul?: (b: Bit, p: Bitplass) => boolean, bok?: Delingsbok): string {
  const biter = finnBiter(xml, monstre);
  if (biter.length === 0) return xml;
  const endringer = skjul ? finnEndringer(xml) : [];
  const plasser = biter.map((b) => (skjul ? plassAv(b, endringer) : { inn: [], borte: [] }));
  const skjult = biter.map((b, i) => (skjul ? skjul(b, plasser[i]) : false));
  const tekster = biter.map((b, i) => (skjult[i] ? "" : b.tekst));
  const samlet = tekster.join("");
  let spenn = erstatter(samlet);
  if (spenn.length === 0) return xml;
  if (skjul) {
    const starter = starterAv(tekster);
    const etiketter = biter.map((b, i): Etikett => (plasser[i].borte.length || b.slettetekst ? "borte" : plasser[i].inn.length ? "inn" : "felles"));
    spenn = flyttTilVarigTekst(spenn, biter, starter, etiketter);
  }
  if (bok?.skriv) skrivDelinger(bok, biter, tekster, spenn);
  const fordeling = bok?.les ? fordelDelinger(bok, biter, tekster, spenn) : undefined;
  const nye = byttIBiter(tekster, fordeling?.spenn ?? spenn);
  fordeling?.fordel(nye);
  let ut = "";
  let pos = 0;
  biter.forEach((b, i) => {
    if (skjult[i] || nye[i] === tekster[i]) return;
    let ny: string | undefined;
    if (b.art === "tekst") {
      if (b.selvlukket && nye[i] === "") return;
      ny = medBevartMellomrom(b.apning!, b.matte, nye[i]) + escapeXml(nye[i]) + `</${b.navn}>`;
    } else if (b.art === "bindestrek" && nye[i] === "") ny = "";
    if (ny === undefined) return;
    ut += xml.slice(pos, b.start) + ny;
    pos = b.end;
  });
  return ut + xml.slice(pos);
}

/** Rewrites one paragraph or row in every reading of its tracked changes; the book keeps the splits of paragraphs without. */
export function skrivOmStykke(xml: string, monstre: Wordmonstre, erstatter: Erstatter, bok?: Delingsbok): string {
  const endringer = finnEndringer(xml);
  const biter = endringer.length ? finnBiter(xml, monstre) : [];
  const plasser = biter.map((b) => plassAv(b, endringer));
  const iEndring = biter.some((b, i) => b.art === "tekst" && (plasser[i].inn.length || plasser[i].borte.length || b.slettetekst));
  if (!iEndring) return skrivPass(xml, monstre, erstatter, undefined, bok);
  let ut = skrivPass(xml, monstre, erstatter, (b, p) => p.borte.length > 0 || Boolean(b.slettetekst));
  if (plasser.some((p) => p.inn.length)) ut = skrivPass(ut, monstre, erstatter, (_b, p) => p.inn.length > 0);
  ut = skrivPass(ut, monstre, erstatter, () => false);
  const sett = vurderingssett(finnEndringer(ut));
  sett.forEach((_s, k) => {
    ut = skrivPass(ut, monstre, erstatter, (b, p) => !overlever(p, b.slettetekst, 3 + k, sett));
  });
  return ut;
}

/**
 * Rewrites every paragraph of a part (text boxes on their own), then every innermost table row as one text.
 * Splits are kept for paragraphs only: a value over cells comes back whole in its first cell.
 */
export function skrivOmDel(xml: string, monstre: Wordmonstre, erstatter: Erstatter, bok?: Delingsbok): string {
  const { ytterste } = finnAvsnitt(xml, monstre);
  const skriv = (a: Avsnitt): string => {
    if (a.barn.length === 0) return skrivOmStykke(xml.slice(a.start, a.end), monstre, erstatter, bok);
    let ytre = "";
    let pos = a.start;
    a.barn.forEach((b, i) => {
      ytre += xml.slice(pos, b.start) + `\ue000${i}\ue001`;
      pos = b.end;
    });
    ytre += xml.slice(pos, a.end);
    const indre = a.barn.map(skriv);
    return skrivOmStykke(ytre, monstre, erstatter, bok).replace(/\ue000(\d+)\ue001/g, (_h, i) => indre[Number(i)]);
  };
  let ut = "";
  let pos = 0;
  for (const a of ytterste) {
    ut += xml.slice(pos, a.start) + skriv(a);
    pos = a.end;
  }
  ut += xml.slice(pos);
  // Innermost rows do not overlap: the part is put together once, not once per row.
  let medRader = "";
  pos = 0;
  for (const r of innersteRader(ut, monstre)) {
    medRader += ut.slice(pos, r.start) + skrivOmStykke(ut.slice(r.start, r.end), monstre, erstatter);
    pos = r.end;
  }
  return medRader + ut.slice(pos);
}

function tekstUtenforAvsnitt(xml: string, monstre: Wordmonstre): number {
  const { ytterste } = finnAvsnitt(xml, monstre);
  let k = 0;
  return finnBiter(xml, monstre).filter((b) => {
    while (k < ytterste.length && ytterste[k].end <= b.start) k++;
    const inne = k < ytterste.length && ytterste[k].start <= b.start;
    return !inne && b.art === "tekst" && b.tekst.trim() !== "";
  }).length;
}

const NAVNEEGENSKAPER: Record<string, string> = { creator: "dc:creator", lastModifiedBy: "cp:lastModifiedBy", Manager: "Manager", Company: "Company" };
const TIDSPUNKT = /^(?:created|modified|lastPrinted|TotalTime|filetime|date)$/;

/**
 * Cleans a document-properties part: the author, editor, manager and company
 * are emptied (or given the name replacer's text); every other element with
 * plain text (title, subject, keywords, custom properties' values) gets codes.
 */
export function rensEgenskaper(xml: string, erstatter: Erstatter, navnebytter?: Navnebytter): string {
  return xml.replace(/<((?:[\w.-]+:)?([\w.-]+))(\s[^>]*)?(?<!\/)>([^<]*)<\/\1\s*>/g, (hele, navn: string, lok: string, attr: string | undefined, innhold: string) => {
    const start = `<${navn}${attr ?? ""}>`;
    const slutt = `</${navn}>`;
    const verdi = dekodEntiteter(innhold);
    if (lok in NAVNEEGENSKAPER) {
      const ny = navnebytter && verdi.trim() ? navnebytter(NAVNEEGENSKAPER[lok], verdi) : "";
      return start + escapeXml(ny) + slutt;
    }
    if (TIDSPUNKT.test(lok) || verdi.trim() === "") return hele;
    const spenn = erstatter(verdi);
    return spenn.length ? start + escapeXml(settInnKoder(verdi, spenn)) + slutt : hele;
  });
}

/** Authors of changes and comments are people: their names and initials get the name replacer's text, or codes. */
export function rensForfatterattributter(xml: string, erstatter: Erstatter, navnebytter?: Navnebytter): string {
  return xml.replace(/(\s(?:[\w.-]+:)?(author|initials|displayName|userId)\s*=\s*")([^"]*)"/g, (hele, før: string, navn: string, verdi: string) => {
    const v = dekodEntiteter(verdi);
    if (v.trim() === "") return hele;
    const spenn = erstatter(v);
    const ny = spenn.length ? settInnKoder(v, spenn) : navnebytter ? navnebytter(navn, v) : v;
    return ny === v ? hele : `${før}${escapeAttributt(ny)}"`;
  });
}

/** Rewrites a Word package with codes in every part and every reading of its tracked changes. */
export async function rewriteDocx(
  bytes: Uint8Array | Pakke,
  erstatter: Erstatter,
  notater: string[] = [],
  navnebytter?: Navnebytter,
  bok?: Delingsbok,
): Promise<Uint8Array> {
  const pakke = bytes instanceof Pakke ? bytes : await apnePakke(bytes);
  for (const navn of wordDelRekkefolge(pakke.navn())) {
    if (/^docProps\/[^/]+\.xml$/.test(navn)) {
      const xml = await pakke.tekst(navn);
      const ny = rensEgenskaper(utenKommentarer(xml), erstatter, navnebytter);
      if (ny !== xml) pakke.zip.file(navn, ny);
      continue;
    }
    if (!erTekstdel(navn)) continue;
    const xml = await pakke.tekst(navn);
    const ren = utenKommentarer(xml);
    const monstre = wordMonstre(ren, navn);
    if (!monstre) {
      // DrawingML's own paragraphs (a chart's titles and caches) are no Word paragraphs: the deep clean takes them.
      const avsnitt = /<([\w.-]+):p(?=[\s>])[^>]*>[\s\S]*?<\1:t(?=[\s>])/.exec(ren);
      if (avsnitt && !prefikserFor(ren, A_URI).includes(avsnitt[1])) notater.push(`${navn}: Word-avsnitt uten navneromserklæring; teksten er ikke byttet avsnittsvis`);
      if (ren !== xml) pakke.zip.file(navn, ren);
      continue;
    }
    const ny = rensForfatterattributter(skrivOmDel(ren, monstre, erstatter, bok), erstatter, navnebytter);
    const utenfor = tekstUtenforAvsnitt(ny, monstre);
    if (utenfor > 0) notater.push(`${navn}: ${utenfor} tekstelement(er) utenfor avsnitt er ikke byttet avsnittsvis`);
    if (ny !== xml) pakke.zip.file(navn, ny);
  }
  return pakke.skriv();
}

/** The document's text in every later reading of layered changes, for the verifier; empty without layering. */
export function docxLesninger(xml: string): string[] {
  const monstre = wordMonstre(xml, "word/document.xml")!;
  const endringer = finnEndringer(xml);
  const sett = vurderingssett(endringer);
  if (sett.length === 0) return [];
  const biter = finnBiter(xml, monstre);
  const plasser = biter.map((b) => plassAv(b, endringer));
  return sett.map((_s, k) => biter.filter((b, i) => overlever(plasser[i], b.slettetekst, 3 + k, sett)).map((b) => b.tekst).join(""));
}

/** Adds the code list after the body's text, before its final section properties. */
export async function leggTilKodelisteDocx(bytes: Uint8Array, liste: Kodelisteinnhold): Promise<Uint8Array> {
  const pakke = await apnePakke(bytes);
  const typer = (await pakke.tekstHvisFinnes("[Content_Types].xml")) ?? "";
  const hoved =
    /PartName="\/([^"]+)"\s+ContentType="application\/vnd\.(?:openxmlformats-officedocument\.wordprocessingml\.(?:document|template)\.main|ms-word\.(?:document|template)\.macroEnabled(?:\.main)?)\+xml"/.exec(typer)?.[1] ??
    "word/document.xml";
  const xml = await pakke.tekstHvisFinnes(hoved);
  const kropp = xml && /<((?:[\w.-]+:)?)body(?=[\s>])[^>]*>/.exec(xml);
  if (!xml || !kropp) return bytes;
  const p = kropp[1];
  const slutt = xml.lastIndexOf(`</${p}body>`);
  if (slutt < 0) return bytes;
  const sekt = xml.lastIndexOf(`<${p}sectPr`, slutt);
  const etter = sekt >= 0 ? xml.slice(sekt, slutt) : "";
  const punkt = sekt >= kropp.index && !new RegExp(`</${p}p>`).test(etter) ? sekt : slutt;
  const løp = (t: string, fet = false, størrelse?: number) =>
    `<${p}r>${fet || størrelse ? `<${p}rPr>${fet ? `<${p}b/>` : ""}${størrelse ? `<${p}sz ${p}val="${størrelse}"/>` : ""}</${p}rPr>` : ""}<${p}t xml:space="preserve">${escapeXml(t)}</${p}t></${p}r>`;
  const avsnitt = (innhold: string, etterRom = false) => `<${p}p>${etterRom ? `<${p}pPr><${p}spacing ${p}after="200"/></${p}pPr>` : ""}${innhold}</${p}p>`;
  const kant = (side: string) => `<${p}${side} ${p}val="single" ${p}sz="4" ${p}space="0" ${p}color="808080"/>`;
  const celle = (t: string, bredde: number, fet = false) => `<${p}tc><${p}tcPr><${p}tcW ${p}w="${bredde}" ${p}type="dxa"/></${p}tcPr>${avsnitt(løp(t, fet))}</${p}tc>`;
  const rad = (a: string, b: string, fet = false) => `<${p}tr>${celle(a, 2400, fet)}${celle(b, 6600, fet)}</${p}tr>`;
  const tabell =
    `<${p}tbl><${p}tblPr><${p}tblW ${p}w="9000" ${p}type="dxa"/><${p}tblLayout ${p}type="fixed"/><${p}tblBorders>${["top", "left", "bottom", "right", "insideH", "insideV"].map(kant).join("")}</${p}tblBorders></${p}tblPr>` +
    `<${p}tblGrid><${p}gridCol ${p}w="2400"/><${p}gridCol ${p}w="6600"/></${p}tblGrid>` +
    rad(liste.kolonner[0], liste.kolonner[1], true) +
    liste.rader.map(([a, b]) => rad(a, b)).join("") +
    `</${p}tbl>`;
  const innsatt =
    `<${p}p><${p}r><${p}br ${p}type="page"/></${p}r></${p}p>` + avsnitt(løp(liste.tittel, true, 32), true) + avsnitt(løp(liste.innledning), true) + tabell + `<${p}p/>`;
  pakke.zip.file(hoved, xml.slice(0, punkt) + innsatt + xml.slice(punkt));
  return pakke.skriv();
}
