// The kinds of file Vuzuv reads, one record each in delt.json, which the host's
// listing is held to as well (tests/lib/delt_test.cpp). A list of extensions
// anywhere else is taken from here.
import delt from "../../../delt.json";

export type Filtype = keyof typeof delt.filtyper;

export const FILTYPER: Readonly<Record<Filtype, readonly string[]>> = delt.filtyper;

/** The extensions of the kinds named, lower case, as one set. */
export function endelserFor(...typer: Filtype[]): ReadonlySet<string> {
  return new Set(typer.flatMap((t) => FILTYPER[t]));
}

/** Every extension Vuzuv reads. */
export const STOTTEDE_ENDELSER: readonly string[] = Object.values(FILTYPER).flat();

/** The kind of an extension (any case), or undefined when Vuzuv does not read it. */
export function filtypeFor(ext: string): Filtype | undefined {
  const liten = ext.toLowerCase();
  return (Object.keys(FILTYPER) as Filtype[]).find((t) => FILTYPER[t].includes(liten));
}

/** What the text tool opens: plain text and Markdown, RTF, Word and PDF. */
export const TEKSTVERKTØYETS_FILER: ReadonlySet<string> = new Set([...endelserFor("tekst", "markdown", "rtf"), "docx", "pdf"]);
