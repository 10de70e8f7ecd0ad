// The text of an Office package outside its body: properties, relationships,
// comments' authors, drawings' descriptions, hidden parts and packages
// embedded in the package. Detection sees it after the body text.
import { tilleggFraTekster, type Tekstuttrekk } from "./uttrekk";
import { apnePakke, Pakke } from "./utpakking";
import { WORD_BRODTEKST } from "./word";
import { dekodEntiteter, innholdstekst, samle, utenKommentarer } from "./xmltekst";

/** Reads an embedded package by its extension (the dispatcher's `hentTekst`). */
export type Innebygdleser = (fil: { ext: string }, bytes: Uint8Array) => Promise<Tekstuttrekk>;

/** Steps that only workbooks have; the workbook module fills them in. */
export interface Arbeidsbokledd {
  normaliser(xml: string): string;
  formatTekster(stiler: string): string[];
  arkTekster(xml: string): { xml: string; tekster: string[] };
  strengTekster(xml: string): string[];
  kommentarTekster(xml: string): string[];
}

export const arbeidsbokledd: { ledd?: Arbeidsbokledd } = {};

export const PRESENTASJON_BRODTEKST = /^ppt\/(?:slides|notesSlides|slideLayouts|slideMasters|notesMasters)\/[^/]+\.xml$/;

const HOPP_OVER =
  /(?:^|\/)(?:styles|fontTable|numbering|webSettings|calcChain|presProps|viewProps|tableStyles|stylesWithEffects|endnotes\.xml\.rels)[^A-Za-z0-9_]|(?:^|\/)(?:theme|printerSettings)\/|.\/_rels\/\.rels$|^\[Content_Types\]\.xml$/;

const STATISTIKK =
  "Application|AppVersion|Template|DocSecurity|ScaleCrop|LinksUpToDate|SharedDoc|HyperlinksChanged|TotalTime|Pages|Words|Characters|CharactersWithSpaces|Lines|Paragraphs|Slides|Notes|HiddenSlides|MMClips|PresentationFormat";
const STATISTIKKELEMENT = new RegExp(`<((?:[\\w.-]+:)?(?:${STATISTIKK}))(?=[\\s/>])[^>]*(?:/>|>[\\s\\S]*?</\\1\\s*>)`, "g");

const TEKSTATTRIBUTTER = new Set(
  "author initials descr description title tooltip instr displayName userId userName comment prompt error promptTitle errorTitle display location refreshedBy command connection udl query alias subject keywords category contentStatus anchor customList".split(
    " ",
  ),
);
const NAVNEELEMENTER = new Set(
  "docPr cNvPr bookmarkStart docVar tag sheet definedName table tableColumn pivotTableDefinition pivotCacheDefinition dataField pivotField pageField item section custShow tblCaption tblDescription alias listItem docPart docPartPr name description category style cm cmAuthor author person presenceInfo chgData t hyperlink dataValidation cfRule filter customFilter sortCondition sheetPr cacheField s n d e b m cSld snd sndTgt wavAudioFile oleObj control contentPart fileSharing userInfo header connection queryTable sheetName slicer property".split(
    " ",
  ),
);
const NAVNEATTRIBUTTER = new Set(["name", "val", "displayText", "v", "n"]);

/** Texts of the attributes that may hold what a person wrote (authors, descriptions, link targets, names). */
export function attributtTekster(xml: string): string[] {
  const ut: string[] = [];
  for (const tagg of xml.matchAll(/<([\w.:-]+)(\s[^>]*?)\/?>/g)) {
    const element = tagg[1];
    const lok = element.slice(element.indexOf(":") + 1);
    const navneelement = NAVNEELEMENTER.has(lok) || element === "dgm:title" || element === "dgm:desc";
    for (const a of tagg[2].matchAll(/([\w.:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) {
      const verdi = a[2] ?? a[3];
      if (verdi.length < 2) continue;
      const navn = a[1];
      const lokalt = navn.slice(navn.indexOf(":") + 1);
      let tekst: string | undefined;
      if (lokalt === "Target") {
        tekst = dekodEntiteter(verdi);
        try {
          tekst = decodeURIComponent(tekst);
        } catch {
          // kept as written
        }
        tekst = tekst.replace(/^mailto:/i, "").replace(/[?&=/]+/g, " ");
      } else if (navneelement && NAVNEATTRIBUTTER.has(lokalt)) {
        // Names of bookmarks, ranges and tables cannot hold a blank: "Kari_Nordmann" is read as the words it stands for.
        tekst = dekodEntiteter(verdi).replace(/(?<=\p{L})_+(?=\p{L})/gu, " ");
      } else if (TEKSTATTRIBUTTER.has(lokalt) || /caption$/i.test(lokalt)) tekst = dekodEntiteter(verdi);
      if (tekst === undefined) continue;
      const s = samle(tekst);
      if (s.length > 1) ut.push(s);
    }
  }
  return ut;
}

/** Paragraph texts of `a:p` and `w:p`, then the loose text nodes outside them. */
export function avsnittOgLoseTekster(xml: string): string[] {
  const ut: string[] = [];
  const resten = xml.replace(/<([aw]):p(?=[\s>])[^>]*(?<!\/)>([\s\S]*?)<\/\1:p\s*>/g, (_h, _p, indre: string) => {
    const t = samle(innholdstekst(indre.replace(/<(?:[\w.-]+:)?(?:br|tab|cr|ptab)(?=[\s/>])[^>]*>/g, " ")));
    if (t) ut.push(t);
    return "<_/>";
  });
  for (const m of resten.matchAll(/>([^<]+)</g)) {
    const t = samle(dekodEntiteter(m[1]));
    if (t.length > 1) ut.push(t);
  }
  return ut;
}

function svgTekster(xml: string): string[] {
  const ut: string[] = [];
  for (const m of xml.matchAll(/<((?:[\w.-]+:)?(?:text|tspan|title|desc))(?=[\s>])[^>]*>([\s\S]*?)<\/\1\s*>/g)) {
    const t = samle(innholdstekst(m[2]));
    if (t) ut.push(t);
  }
  return ut;
}

function erBrodtekst(navn: string): boolean {
  return WORD_BRODTEKST.test(navn) || PRESENTASJON_BRODTEKST.test(navn);
}

// The dispatcher starts a package's own reading at depth 0, so the depth of
// packages inside packages is also counted across those calls.
let innebygdNå = 0;

const endelse = (navn: string) => (/\.([^./]+)$/.exec(navn)?.[1] ?? "").toLowerCase();

/** Parts that may hold a package: not pictures, fonts, thumbnails or printer settings, which are never read as one. */
function kanVærePakke(lav: string): boolean {
  return !/\/(?:media|fonts|printersettings)\/|^docprops\/thumbnail\.|\.(?:png|jpe?g|gif|bmp|tiff?|emf|wmf|emz|wmz|odttf|ttf|otf|fntdata|woff2?)$/.test(lav);
}

const KONTORENDELSE = /^(?:docx|docm|dotx|dotm|xlsx|xlsm|xltx|xltm|pptx|pptm|potx|potm|ppsx|ppsm)$/;

/** The kind a package part is read as: its extension when it names one, else what its parts say. */
async function pakkeslag(navn: string, bytes: Uint8Array): Promise<string> {
  const ext = endelse(navn);
  if (KONTORENDELSE.test(ext)) return ext;
  const indre = (await apnePakke(bytes)).navn();
  return indre.some((d) => d.startsWith("word/")) ? "docx" : indre.some((d) => d.startsWith("xl/")) ? "xlsx" : indre.some((d) => d.startsWith("ppt/")) ? "pptx" : ext;
}

/** The text of an Office package outside its body, one block per distinct text. */
export async function officeTillegg(kilde: Uint8Array | Pakke, leser?: Innebygdleser, dybde = 0): Promise<Tekstuttrekk> {
  const pakke = kilde instanceof Pakke ? kilde : await apnePakke(kilde);
  const ledd = arbeidsbokledd.ledd;
  const tekster: string[] = [];
  const navn = pakke.navn().sort();
  for (const n of navn) {
    if (n === "xl/styles.xml" && ledd) {
      tekster.push(...ledd.formatTekster(ledd.normaliser(utenKommentarer(await pakke.tekst(n)))));
      continue;
    }
    if (HOPP_OVER.test(n)) continue;
    const lav = n.toLowerCase();
    if (/\.(xml|rels|vml)$/.test(lav)) {
      let xml = utenKommentarer(await pakke.tekst(n));
      if (n.startsWith("xl/") && ledd) {
        xml = ledd.normaliser(xml);
        if (/^xl\/worksheets\/[^/]+\.xml$/.test(n)) {
          const ark = ledd.arkTekster(xml);
          tekster.push(...ark.tekster);
          xml = ark.xml;
        } else if (n === "xl/sharedStrings.xml") {
          tekster.push(...ledd.strengTekster(xml), ...attributtTekster(xml));
          continue;
        } else if (/^xl\/comments\d*\.xml$/.test(n)) {
          tekster.push(...ledd.kommentarTekster(xml), ...attributtTekster(xml));
          continue;
        }
      }
      if (!erBrodtekst(n)) {
        if (n === "docProps/app.xml") xml = xml.replace(STATISTIKKELEMENT, "");
        tekster.push(...avsnittOgLoseTekster(xml));
      }
      tekster.push(...attributtTekster(xml));
    } else if (lav.endsWith(".svg")) {
      tekster.push(...svgTekster(await pakke.tekst(n)));
    } else if (leser && dybde < 2 && innebygdNå < 2 && kanVærePakke(lav)) {
      // Not only embeddings: a Word document pasted in as an alternative chunk is a package too.
      innebygdNå++;
      try {
        const bytes = await pakke.bytes(n);
        if (!(bytes.length > 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4)) continue;
        const indre = await leser({ ext: await pakkeslag(n, bytes) }, bytes);
        if (indre.blocks?.length) {
          for (const b of indre.blocks) {
            const t = indre.text.slice(b.start, b.end).trim();
            if (t) tekster.push(t);
          }
        } else if (indre.text.trim()) tekster.push(indre.text.trim());
        const videre = await officeTillegg(bytes, leser, dybde + 1);
        for (const b of videre.blocks ?? []) tekster.push(videre.text.slice(b.start, b.end));
      } catch {
        // An embedded package that does not read gives no text.
      } finally {
        innebygdNå--;
      }
    }
  }
  return tilleggFraTekster(tekster);
}
