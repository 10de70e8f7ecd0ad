// What every document view keeps: a renderer per kind of file turns the bytes
// into page elements that the review screen and the print window read.
import type { Bildeanalyse, Boks } from "../../documents/bildeleser";
import type { Tabellrad, Tekstblokk } from "../../documents/tekstuttrekk";
import type { Visningsart } from "../../grunn/filtyper";

/** The file record a renderer reads. `path` is "" when the file has none on disk. */
export interface Visningsfil {
  id: string;
  name: string;
  ext: string;
  path: string;
  relative: string;
  size: number;
  /** The extracted text the findings' offsets are counted on. */
  text: string;
  blocks?: Tekstblokk[];
  /** Table rows of a CSV. */
  rader?: Tabellrad[];
  /** Offset from which the text was machine-read. */
  maskinlestFra?: number;
}

/** Results of image reading for a file. */
export interface Ekstra {
  /** One analysis per PDF page, by page index from 0. */
  sider?: { readonly [side: number]: Bildeanalyse | null | undefined };
  /** The analysis of an image file. */
  bilde?: Bildeanalyse | null;
  /** Analyses of images inside an Office file, by part path. */
  medier?: { readonly [del: string]: Bildeanalyse | null | undefined };
}

export type { Bildeanalyse, Boks };

/** A part of a document: a page, a slide, a sheet. */
export interface Del {
  id: string;
  navn: string;
  el: HTMLElement;
  /** A hidden slide or sheet. */
  skjult?: boolean;
}

export type { Visningsart };

export interface Visning {
  art: Visningsart;
  rot: HTMLElement;
  deler: Del[];
  /** Shown beside the document (mail headers, comment lists, sheet tabs). */
  stripe?: HTMLElement;
  /** True shows one part at a time. */
  enOmGangen?: boolean;
  /** Releases object URLs, observers and listeners when the view is dropped. */
  lukk?: () => void;
  /** Pieces whose markup is made only near the view; their texts are known before. */
  utsatte?: Utsatt[];
}

/**
 * A piece of a long document (an element with the class `BIT`) that stays
 * empty until it comes near the view. `tekster` are the data of the text nodes
 * outside `nt` elements that building puts into it, in document order, so the
 * word map can count on them before the markup is there.
 */
export interface Utsatt {
  el: HTMLElement;
  tekster: readonly string[];
  readonly bygget: boolean;
  /** Builds the markup when it is not yet built, and shows it if the view had hidden it as far. */
  bygg(): void;
}

export interface Gjengiver {
  kan(ext: string): boolean;
  gjengi(bytes: Uint8Array, fil: Visningsfil, document: Document, ekstra?: Ekstra): Promise<Visning>;
}

/** One run of a text layer, in page units from the top-left corner; `x`, `y` is the baseline's left end. */
export interface Tekstbit {
  str: string;
  x: number;
  y: number;
  w: number;
  size: number;
  /** Degrees, clockwise. */
  vinkel: number;
  mono?: boolean;
  etter: "" | " " | "\n";
}

/** Sent by the review screen after its zoom or panel layout changed. */
export const ZOOM_HENDELSE = "vuzuv-zoom";

/** Class of elements whose text is not document text. */
export const IKKE_TEKST = "nt";
/** Class of a piece whose words are wrapped only near the view. */
export const BIT = "vis-bit";
