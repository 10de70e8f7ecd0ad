// A kind's code, found by the slots its record names (grunn/filtyper.ts): the
// reader (`lesere`, documents/tekstuttrekk.ts), the copy maker (here), the
// verifier and the restore (kjoring/tilbakeforing.ts). Its view is a layer
// above, in editor/visning/gjengivere.ts. A kind whose record names a slot
// none of these fill fails web/src/filtyper.test.ts, naming the place.
import { FILTYPEPOSTER, filtypepost, type Filtype, type Filtypepost, type Kopimakerslot } from "../grunn/filtyper";
import { lesere, type Leser } from "../documents/tekstuttrekk";
import { kontrollerKopi } from "../revisjon/kopikontroll";
import type { Kopimaker } from "./kopimaker";

/**
 * The copy makers of the kinds that are not text, one slot each; a kind
 * without one is refused. Each loads with the first copy of its kind.
 */
export const kopimakere: Partial<Record<Exclude<Kopimakerslot, "tekst">, Kopimaker>> = {
  office: async (k, fil) => (await import("./kontorkopi")).kontorkopi(k, fil),
  xls: async (k, fil) => (await import("./kontorkopi")).xlskopi(k, fil),
  pdf: async (k, fil) => (await import("./pdfkopi")).sladdPdf(k, fil),
  bilde: async (k, fil) => (await import("./bildekopi")).bildekopi(k, fil),
};

export type Kontrollor = typeof kontrollerKopi;

/** Every copy is read back whole by its bytes, never trusted by its name: one verifier serves every kind. */
export const kontrollere: Readonly<Record<Filtype, Kontrollor>> = Object.fromEntries(
  (Object.keys(FILTYPEPOSTER) as Filtype[]).map((t) => [t, kontrollerKopi]),
) as Record<Filtype, Kontrollor>;

export interface Filtypekode {
  post: Filtypepost;
  les: Leser;
  /** "tekst": the copy writer's own text copy; undefined: this build has no maker for the kind. */
  kopimaker: Kopimaker | "tekst" | undefined;
  kontroller: Kontrollor;
}

/** A kind's code by its record. */
export function filtypekode(post: Filtypepost): Filtypekode {
  return {
    post,
    les: lesere[post.leser],
    kopimaker: post.kopimaker === "tekst" ? "tekst" : kopimakere[post.kopimaker],
    kontroller: kontrollere[post.type],
  };
}

/** The verifier of a copy of this source's extension (any case); a name outside the kinds (the report) gets the common one. */
export function kontrollorFor(ext: string): Kontrollor {
  const post = filtypepost(ext);
  return post ? kontrollere[post.type] : kontrollerKopi;
}
