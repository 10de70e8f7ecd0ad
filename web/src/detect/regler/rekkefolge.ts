// The order of the rules: every family's records, sorted by number. On a tie
// of rank, length and confidence the finding recorded first wins, so the
// order is part of what the detector finds.
import type { Regelpost } from "./ramme";
import { identregler } from "./identer";
import { sakregler } from "./saker";
import { navneregler } from "./navn";
import { telefonregler } from "./telefon";
import { adresseregler } from "./adresser";
import { hemmelighetsregler } from "./hemmeligheter";
import { sensitivregler } from "./sensitive";

export const regelrekkefolge: readonly Regelpost[] = [...identregler, ...sakregler, ...navneregler, ...telefonregler, ...adresseregler, ...hemmelighetsregler, ...sensitivregler].sort((a, b) => a.nr - b.nr);
