// The search entry and the search list that the finder walks.
import type { Funntypeid } from "../detect/funn";

/** One surface form to find, with whose code replaces it and when an occurrence counts. */
export interface Sokeord {
  text: string;
  entityKey: string;
  type: Funntypeid;
  alene?: boolean;
  medPerson?: boolean;
  iRad?: boolean;
  /** (text before, text after) of the table cells it was found in. */
  celler?: [string, string][];
  iCelle?: boolean;
  stor?: boolean;
  bakMerkelapp?: boolean;
  reserve?: string;
  /** Per file, the one person a shared given name stands for there (the file names no other who bears it). */
  iFilen?: Map<string, string>;
  kunIFilene?: Set<string>;
  filer?: Set<string>;
  kolonner?: Map<string, Set<string>>;
}

export type Sokeliste = Sokeord[] & {
  generelleFiler?: Set<string>;
  beholdteNavn?: Set<string>;
  beholdt?: Map<string, string[]>;
  byttesLikevel?: Set<string>;
};
