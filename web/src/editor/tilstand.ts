// The review state's shapes that the review screen and its parts (delivery,
// history, the change log) share, apart from the screen (mappevisning.ts) so
// that the parts do not import it.
import type { Funntypeid } from "../detect/funn";
import type { Kodeform } from "../koder/koder";
import type { Register } from "../retningslinjer/register";
import type { Visningsfil } from "./visning/kontrakt";

export type Lager = Register & { slør?: unknown[]; ansiktUt?: string[] };
export interface Listefil {
  id: string;
  navn: string;
  ext: string;
}
export type Lestfil = Visningsfil & Record<string, unknown>;
export type { Kodeform };

export interface Låst {
  grupper: string[];
  typer: Funntypeid[];
  kodeform?: Kodeform;
  ansikter?: boolean;
  tekst: string;
}
