// The rule detector: a fixed list of pattern rules, run in order over one
// block of text. The rules live in their family's file under regler/; the
// order is regler/rekkefolge.ts.
import type { RaaFunn } from "./funn";
import { prosentDekodet, type Visning } from "./dekoding";
import type { Regelkontekst } from "./regler/ramme";
import { regelrekkefolge } from "./regler/rekkefolge";

export type { Regel, Regelkontekst, Regelpost } from "./regler/ramme";
export { leggFunn } from "./regler/ramme";
export { iKidSammenheng } from "./regler/identer";
export { erKortVerdi } from "./regler/saker";
export { koderIText } from "./regler/hemmeligheter";
export { regelrekkefolge } from "./regler/rekkefolge";

export const regelnumre = (): number[] => regelrekkefolge.map((r) => r.nr);

export function regelFunn(tekst: string): RaaFunn[] {
  const raa: Visning = { tekst };
  const k: Regelkontekst = { raa, dekodet: prosentDekodet(tekst) ?? raa, funn: [] };
  for (const regel of regelrekkefolge) regel.finn(k);
  return k.funn;
}
