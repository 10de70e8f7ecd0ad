// The kinds of file Vuzuv reads, one record each: the extensions come from
// delt.json, which the host's listing is built from as well; the rest of a
// kind's facts stand here, in its record, naming the slots of the registries
// that hold the code (reader, view, copy maker, restore). Every module that
// treats a kind its own way asks the record instead of the extension.
import delt from "../../../delt.json";

export type Filtype = keyof typeof delt.filtyper;

export const FILTYPER: Readonly<Record<Filtype, readonly string[]>> = delt.filtyper;

/** The readers' slots: `lesere` in documents/tekstuttrekk.ts. */
export type Leserslot = "rentekst" | "json" | "epost" | "rtf" | "word" | "arbeidsbok" | "xls" | "presentasjon" | "gammelPpt" | "pdf" | "bilde";
/** The copy makers' slots: `kopimakere` in kjoring/filarter.ts; "tekst" is the copy writer's own text copy. */
export type Kopimakerslot = "tekst" | "office" | "xls" | "pdf" | "bilde";
/** The document views: `gjengivere` in editor/visning/gjengivere.ts. */
export type Visningsart = "bilde" | "eml" | "pdf" | "pptx" | "tekst" | "word" | "xlsx";
/** How a copy of the kind is turned back: kjoring/tilbakeforing.ts (Office copies in kjoring/kontortilbake.ts). */
export type Tilbakeforingsart = "tekst" | "markdown" | "epost" | "kontor" | "pdf" | "bilde";
export type Officeart = "docx" | "xlsx" | "pptx";

export interface Filtypepost {
  type: Filtype;
  /** From delt.json, lower case. */
  endelser: readonly string[];
  leser: Leserslot;
  /** Null: nothing to show (the run names the file as not read). */
  visning: Visningsart | null;
  kopimaker: Kopimakerslot;
  /** The copy's extension where it is not the source's own, by the source's extension. */
  kopiendelse?: Readonly<Record<string, string>>;
  /** The name of the text written beside the copy (a PDF's text), after the copy's stem. */
  sidetekst?: string;
  /** One picture per page: the pages after the first are copies of their own. */
  sidePerBilde?: true;
  /** Restore of the kind's copies; null when they cannot be turned back. */
  tilbakeføring: Tilbakeforingsart | null;
  /** The extensions whose copy marks the source's form, so restore writes it as the source had it. */
  kildeform?: readonly string[];
  /** The Office package the kind is, for the rewriters and the deep clean. */
  kontorart?: Officeart;
  /** Plain text: read as it is, bounded by the text limit, copied byte for byte when nothing is replaced. */
  rentekst?: true;
  /** The file list's badge: its colour's kind, the mark and the label. */
  merkelapp: { art: "word" | "pptx" | "xlsx" | "pdf" | "eml" | "bilde" | "tekst"; merke: string; etikett: string };
}

type Fakta = Omit<Filtypepost, "type" | "endelser">;

const TEKSTMERKE = { art: "tekst", merke: "T", etikett: "Tekstfil" } as const;
const WORDMERKE = { art: "word", merke: "W", etikett: "Word-dokument" } as const;
const EXCELMERKE = { art: "xlsx", merke: "X", etikett: "Excel-arbeidsbok" } as const;
const PPTMERKE = { art: "pptx", merke: "P", etikett: "PowerPoint" } as const;
const BILDEMERKE = { art: "bilde", merke: "▣", etikett: "Bilde" } as const;
const kopi = (endelser: readonly string[], til: string) => Object.fromEntries(endelser.map((e) => [e, til]));

const FAKTA: Record<Filtype, Fakta> = {
  tekst: { leser: "rentekst", visning: "tekst", kopimaker: "tekst", tilbakeføring: "tekst", rentekst: true, merkelapp: TEKSTMERKE },
  markdown: { leser: "rentekst", visning: "tekst", kopimaker: "tekst", tilbakeføring: "markdown", rentekst: true, merkelapp: TEKSTMERKE },
  csv: { leser: "rentekst", visning: "tekst", kopimaker: "tekst", tilbakeføring: "tekst", rentekst: true, merkelapp: { ...EXCELMERKE, etikett: "CSV-fil" } },
  json: { leser: "json", visning: "tekst", kopimaker: "tekst", tilbakeføring: "tekst", rentekst: true, merkelapp: TEKSTMERKE },
  rtf: { leser: "rtf", visning: "tekst", kopimaker: "tekst", kopiendelse: kopi(delt.filtyper.rtf, "txt"), tilbakeføring: "tekst", merkelapp: WORDMERKE },
  epost: {
    leser: "epost", visning: "eml", kopimaker: "tekst", kopiendelse: { msg: "eml", emlx: "eml" }, tilbakeføring: "epost", kildeform: ["eml"],
    merkelapp: { art: "eml", merke: "@", etikett: "E-post" },
  },
  word: { leser: "word", visning: "word", kopimaker: "office", tilbakeføring: "kontor", kontorart: "docx", merkelapp: WORDMERKE },
  excel: { leser: "arbeidsbok", visning: "xlsx", kopimaker: "office", tilbakeføring: "kontor", kontorart: "xlsx", merkelapp: EXCELMERKE },
  xls: { leser: "xls", visning: "xlsx", kopimaker: "xls", kopiendelse: kopi(delt.filtyper.xls, "xlsx"), tilbakeføring: "kontor", merkelapp: EXCELMERKE },
  powerpoint: { leser: "presentasjon", visning: "pptx", kopimaker: "office", tilbakeføring: "kontor", kontorart: "pptx", merkelapp: PPTMERKE },
  // An old .ppt is listed so that the run names it as not read; there is nothing to show.
  ppt: { leser: "gammelPpt", visning: null, kopimaker: "tekst", tilbakeføring: null, merkelapp: PPTMERKE },
  pdf: { leser: "pdf", visning: "pdf", kopimaker: "pdf", sidetekst: "-renset.txt", tilbakeføring: "pdf", merkelapp: { art: "pdf", merke: "PDF", etikett: "PDF" } },
  bilde: { leser: "bilde", visning: "bilde", kopimaker: "bilde", tilbakeføring: "bilde", merkelapp: BILDEMERKE },
  tiff: { leser: "bilde", visning: "bilde", kopimaker: "bilde", kopiendelse: kopi(delt.filtyper.tiff, "png"), sidePerBilde: true, tilbakeføring: "bilde", merkelapp: BILDEMERKE },
};

/** Every kind's record, in the order of delt.json. */
export const FILTYPEPOSTER: Readonly<Record<Filtype, Filtypepost>> = Object.fromEntries(
  (Object.keys(FILTYPER) as Filtype[]).map((type) => [type, { type, endelser: FILTYPER[type], ...FAKTA[type] }]),
) as Record<Filtype, Filtypepost>;

const ETTER_ENDELSE: ReadonlyMap<string, Filtypepost> = new Map(Object.values(FILTYPEPOSTER).flatMap((p) => p.endelser.map((e) => [e, p] as const)));

/** The record of an extension in any case, or undefined when Vuzuv does not read it. */
export function filtypepost(ext: string): Filtypepost | undefined {
  return ETTER_ENDELSE.get(ext.toLowerCase());
}

/** The record of an extension exactly as written (the lists are lower case): for callers that never took another case. */
export function filtypepostEksakt(ext: string): Filtypepost | undefined {
  return ETTER_ENDELSE.get(ext);
}

/** The extensions of the kinds whose record answers yes, lower case, as one set. */
export function endelserDer(hvor: (p: Filtypepost) => unknown): ReadonlySet<string> {
  return new Set(Object.values(FILTYPEPOSTER).filter(hvor).flatMap((p) => p.endelser));
}

/** The extensions of the kinds named, lower case, as one set. */
export function endelserFor(...typer: Filtype[]): ReadonlySet<string> {
  return new Set(typer.flatMap((t) => FILTYPER[t]));
}

/** Every extension Vuzuv reads. */
export const STOTTEDE_ENDELSER: readonly string[] = Object.values(FILTYPER).flat();

/** The kind of an extension (any case), or undefined when Vuzuv does not read it. */
export function filtypeFor(ext: string): Filtype | undefined {
  return filtypepost(ext)?.type;
}

/** The copy's extension for a source's (as written): its own unless the record names another. */
export function kopiensEndelse(ext: string): string {
  return filtypepostEksakt(ext)?.kopiendelse?.[ext] ?? ext;
}

/**
 * The record of the kind whose copies carry this extension (any case, a leading
 * dot allowed), or undefined: a .tif's copy is a .png, so a .tif is no copy.
 */
export function kopiensFiltype(ext: string): Filtypepost | undefined {
  const liten = ext.toLowerCase().replace(/^\./, "");
  const post = filtypepost(liten);
  return post && !post.kopiendelse?.[liten] ? post : undefined;
}

/** What the text tool opens: plain text and Markdown, RTF, Word and PDF. */
export const TEKSTVERKTØYETS_FILER: ReadonlySet<string> = new Set([...endelserFor("tekst", "markdown", "rtf"), "docx", "pdf"]);

/** Whether an extension (as written) is shown by the view named: the views' `kan`. */
export function visesSom(ext: string, art: Visningsart): boolean {
  return filtypepostEksakt(ext)?.visning === art;
}

/** Whether an extension (as written) is of the kind named: a module treats a kind its own way by its name, never by its extensions. */
export function erFiltype(ext: string, type: Filtype): boolean {
  return filtypepostEksakt(ext)?.type === type;
}
