// The copy-maker contract: what a copy maker is given for one file (the run's
// context, the scanned file, the code engine) and gives back. The copy writer
// (kopiskriver.ts) holds the makers' table and runs them; the makers import
// only this.
import type { Utsnittsnokkel } from "../documents/utsnitt";
import type { Tekstblokk } from "../documents/tekstuttrekk";
import type { Tekststrom } from "../documents/tekstblokker";
import type { Blokkfinner, Merkelappfil, Merkelappspenn, Retting, Skjult } from "../documents/merkelapper";
import type { Kodelisteinnhold, Kodepar, Variantkart } from "../koder/koder";
import type { Bildeside } from "../documents/bildeleser";
import type { Kontrollkroker, Kontrollresultat, Spennfinner } from "../revisjon/kopikontroll";
import type { Kopinavnplan, Navnerenser } from "./kopinavn";
import type { Beholdt } from "../retningslinjer/gjennomgang";
import type { Funn, Funntypeid } from "../detect/funn";
import type { Boktilgang } from "./mottakerbok";
import type { tilSvartPdf } from "../vert/utskrift";
import type { Hjemmelsvalg } from "./leveranse";
import type { Tallvern } from "./tallvern";
import type { Risikoresultat } from "./risiko";

/**
 * Where an attachment that is scanned as a file of its own lies: the mail that
 * carries it (its id, extension and the digest of the bytes read) and its
 * number among the attachments the mail reader hands out.
 */
export interface Vedleggsplass {
  epost: string;
  nr: number;
  /** The media type the sender gave it. */
  type: string;
  kildeendelse: string;
  kildesum: string;
}

export interface Skannefil {
  id: string;
  path: string;
  relative: string;
  name: string;
  ext: string;
  size?: number;
  text?: string;
  warning?: string;
  notat?: string;
  utf8Merke?: boolean;
  linjeskift?: "crlf" | "lf";
  bildesider?: Bildeside[];
  blocks?: Tekstblokk[];
  maskinlestFra?: number;
  /** SHA-256 of the bytes the scan read; the copy is made from those bytes only. */
  sjekksum?: string;
  /** An attachment of a mail: its copy is put back into the mail's copy, never written on its own. */
  vedlegg?: Vedleggsplass;
  /** A text read in blocks: `text` is empty, the copy reads the blocks again. */
  strøm?: Tekststrom;
}

export interface Skanneresultat {
  kilde: string;
  som?: string;
  filer: Skannefil[];
  typer: string[];
  bildeanalyser?: Record<string, { ansikter?: unknown[]; slør?: unknown[]; blokk?: unknown[] }>;
  /** "<path>::<part>" → the reading of an image inside an Office file. */
  medieanalyser?: Record<string, unknown>;
  lesefeil?: Record<string, string>;
  mottaker?: string;
}

/**
 * What the code engine gives a run: how a text is coded, how names are
 * cleaned, and the span finder the verifier searches with.
 */
export interface Kodemotor {
  /** With `skjult` the text is the file's text with its kept values hidden (`skjulBeholdte`). */
  kodTekst(fileId: string, tekst: string, skjult?: Skjult): string | Promise<string>;
  /** A part of a text read in blocks, whose first character is character `fra` of the whole: the findings in it at their places, then every other occurrence. */
  kodDel?(fileId: string, tekst: string, fra: number): string;
  navn: Navnerenser;
  finner(fileId: string): Spennfinner;
  /** The finder with the stored codes, which the keep list and the corrections count. */
  raaFinner?(fileId: string): Spennfinner;
  /** Block finders of a file with the written and with the stored codes (reading order). */
  blokkfinner?(fil: Merkelappfil): Blokkfinner;
  raaBlokkfinner?(fil: Merkelappfil): Blokkfinner;
  /** The file's spans whose correction keeps the value, in file offsets. */
  beholdte?(fil: Merkelappfil, rettinger: readonly Retting[]): Merkelappspenn[];
  /** Short codes only: the file's code-list rows in reading order, kept places left out. */
  kortKodeliste?(fil: Merkelappfil, rettinger: readonly Retting[]): Promise<Kodepar[]>;
  /** Whether there were values to look for at all. */
  harVerdier: boolean;
  /** The pseudonym key's id when the codes come from it (not for labels). */
  nokkelId?: string;
  /** With pseudonym codes: the key that seals the cut-outs of image and PDF copies. */
  nokkel?: Utsnittsnokkel;
  /** Every code the run writes (the labels black redaction covers). */
  koder?: readonly string[];
  /**
   * Short codes only: the rows given, then a row (short code as written, full
   * code of that written form) for every other short code standing in the texts.
   */
  variantRader?(tekster: readonly string[], rader?: readonly Kodepar[]): Promise<Kodepar[]>;
  /** Short codes only: the same values with full pseudonym codes, for kinds that carry no code list. */
  fullkoder?: Kodemotor;
  /** Short codes only: the written forms' variant numbers, given in the order the run meets them. */
  skrivemåter?: Variantkart;
  /**
   * Pseudonym codes: runs a copy's making, and again while it met a written form
   * not sealed yet (its code came out without the encrypted part); the forms are
   * sealed between the rounds. The making must be free of side effects.
   */
  forsegl?<T>(lag: () => Promise<T>): Promise<T>;
  /** With pseudonym codes: the code of a value met outside the findings (an author, a company in the properties). */
  kodeForVerdi?(type: Funntypeid, verdi: string): string;
}

/** What a copy maker of another kind gets from the run. */
export interface Kjørekontekst {
  valg: Skrivevalg;
  skanning: Skanneresultat;
  motor: Kodemotor;
  mappe: string;
  plan: Kopinavnplan;
  notater: string[];
  /** Lines of the deep clean of Office packages, "<copy name> — <note>". */
  dypvask: string[];
  /** Short codes: code-list rows for the codes standing in the texts (none in other forms). */
  variantRader(tekster: readonly string[], rader?: readonly Kodepar[]): Promise<Kodepar[]>;
  /** The run's corrections: the keep list's first, then the label corrections. */
  rettinger: Retting[];
  /** Short codes: the file's code-list rows in reading order with its corrections (none in other forms). */
  kortKodeliste(fil: Skannefil): Promise<Kodepar[]>;
  /** The file's spans the keep list keeps, in file offsets. */
  beholdte(fil: Skannefil): Merkelappspenn[];
  /** The file's text with its kept values hidden (none kept: no `skjult`); the i-th kept span is behind placeholder i. */
  skjul(fil: Skannefil): { skjult?: Skjult; beholdte: Merkelappspenn[] };
  /** The code list's texts for the Office and PDF writers, with the key id. */
  kodeliste(rader: Kodepar[]): Kodelisteinnhold;
  /** A copy written without part of its source (pages left out): the run is not a full delivery. */
  ufullstendig(linje: string): void;
  /** A note of one kind: it goes to the notes and to its own list, which the older screen's report shows apart. */
  noter(art: Notatart, linje: string): void;
  /** Verifies and writes one copy; returns the verifier's result. */
  skrivEnKopi(fil: Skannefil, sti: string, bytes: Uint8Array, tekst?: string, kjente?: ReadonlySet<string>, tillatt?: ReadonlyMap<string, number>): Promise<Kontrollresultat>;
  /** Verifies one copy without writing it, so that a file of several parts writes none when one part fails. */
  kontrollerEnKopi(fil: Skannefil, sti: string, bytes: Uint8Array, tekst?: string, kjente?: ReadonlySet<string>, tillatt?: ReadonlyMap<string, number>): Promise<Klarkopi>;
}

/** A verified copy, written when `skriv` is called. */
export interface Klarkopi {
  resultat: Kontrollresultat;
  skriv(): Promise<void>;
}

/** Notes the older screen's report lists apart: image copies, images inside documents, copies written in part. */
export type Notatart = "bilde" | "medie" | "delvis";

/**
 * A copy the verifier did not pass, with `bareRene` on: nothing of the file is
 * written, and its line stands in the run's not-written list.
 */
export class IkkeSkrevet extends Error {}

/** Makes and writes one copy of its kind; returns the number of forced boxes it covered. */
export type Kopimaker = (k: Kjørekontekst, fil: Skannefil) => Promise<number>;

export interface Nektet { navn: string; grunn: string; fileId: string }
export interface MedMangler { navn: string; grunn: string; fileId: string; funn?: { verdi: string; type: string; sted: string }[] }

/** The host calls of a run; tests give their own. */
export interface Vertsflate {
  lagEksportmappe(root: string, suffix: string | null, navn: string | null): Promise<string>;
  /** `original`: the source file, whose access the copy must not exceed. */
  writeFileB64(path: string, data: string, original?: string): Promise<unknown>;
  writeTextFile(path: string, text: string, original?: string): Promise<unknown>;
  listDocuments(root: string): Promise<unknown>;
  listUkjente(root: string): Promise<unknown>;
}

export interface Skrivevalg {
  funn: Funn[];
  /** The review model's code map: entity key → stored code such as "[PERSON_1]". */
  tokens?: ReadonlyMap<string, string>;
  typer?: string[];
  kodeform?: "lapp" | "kort" | "full" | "svart";
  filer?: string[];
  mappe?: string;
  /** Another try (2, 3, …) into the folder of the first: its report and basis sheet are written beside the first's. */
  forsøk?: number;
  prøve?: boolean;
  motor?: Kodemotor;
  vert?: Vertsflate;
  /** Reads the text of an image inside a copy; without it the verifier lists images as unread. */
  ocr?: Kontrollkroker["ocr"];
  /** Replaces the print window's `tilSvartPdf` (tests). */
  tilPdf?: typeof tilSvartPdf;
  /** With black redaction: the legal basis printed on the boxes and listed in the basis sheet. */
  hjemmel?: Hjemmelsvalg | null;
  /** With black redaction and a legal basis: code → the short basis printed on its box (made from `hjemmel` when absent). */
  hjemler?: Record<string, string>;
  bøker?: Boktilgang;
  etterSkriving?: (ider: string[]) => unknown;
  /** The review's blur shapes and the faces it lets stay (the register's `slør` and `ansiktUt`). */
  sløring?: unknown[];
  ansiktUt?: string[];
  /** False: the faces switch is off, no face is pixelated (drawn shapes still are). */
  pikselerAnsikter?: boolean;
  /** The review's keep list: places left as they stand, each the n-th of its stored code in its file. */
  behold?: readonly Beholdt[];
  /** Label corrections (none from the review screen yet). */
  rettinger?: readonly Retting[];
  /** A copy in which the verifier still finds a value, or parts it cannot read, is not written at all. */
  bareRene?: boolean;
  /** The report's lines in another screen's form (the older screen's); the app's form when absent. */
  rapportlinjer?: (g: Rapportgrunnlag) => { full: string[]; kort: string[] };
}

/** What the report is made of, figures still behind the report's number guard `v`. */
export interface Rapportgrunnlag {
  v: Tallvern;
  /** The source line and "Skrevet: …". */
  hode: string[];
  /** "Filer: …" in its long form when files are missing, and the plain count. */
  filLinje: string;
  filer: string;
  metode: string[];
  /** The chosen finding types. */
  typer: readonly string[];
  urørt: string | null;
  kildeLinje: string;
  /** The written files' ids, and how many files of the run are not in the copy folder. */
  skrevne: readonly string[];
  mangler: number;
  /** The findings the report counts (`funnIKopiene`); those set to «Beholdes» that the copies replace anyway. */
  talte: readonly Funn[];
  byttetLikevel: readonly Funn[];
  risiko: Risikoresultat;
  nokkelId?: string;
  harVerdier: boolean;
  /** A file's copy name as planned. */
  kopinavn(fileId: string): string | undefined;
  /** Accepted findings in the names of the files that are not in the copy folder (`stiFunnUtenfor`). */
  navnefunnUtenfor: number;
  /** Files whose copy the image reader failed to check. */
  bildeleserFeil: readonly string[];
  lister: Rapportlister;
}

/** The run's working lists, each line for one file (none of a file that was not written). */
export interface Rapportlister {
  notater: string[];
  dypvask: string[];
  uleste: string[];
  hoppet: string[];
  ikkeSkrevne: string[];
  ikkeSkrevet: string[];
  ikkeRent: string[];
  lesefeil: string[];
  omdopte: string[];
  ukjente: string[];
  rensedeNavn: string[];
  rutefelt: string[];
  bilde: string[];
  medie: string[];
  delvis: string[];
}
