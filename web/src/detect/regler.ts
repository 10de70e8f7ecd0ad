// The rule detector: a fixed list of pattern rules, run in order over one
// block of text. The rules live in their family's file under regler/; the
// order is regler/rekkefolge.ts.
import type { Funntypeid, RaaFunn } from "./funn";
import { prosentDekodet, type Visning } from "./dekoding";
import { blokkfakta, glemOrdvandringer, oppfyller, type Blokkfakta, type Regelkontekst, type Regelpost } from "./regler/ramme";
import { regelrekkefolge } from "./regler/rekkefolge";

export type { Forkrav, Regel, Regelkontekst, Regelpost } from "./regler/ramme";
export { leggFunn } from "./regler/ramme";
export { iKidSammenheng } from "./regler/identer";
export { erKortVerdi } from "./regler/saker";
export { koderIText } from "./regler/hemmeligheter";
export { regelrekkefolge } from "./regler/rekkefolge";

export const regelnumre = (): number[] => regelrekkefolge.map((r) => r.nr);

/**
 * The rules that can record one of `typer`, in order. A rule reads, besides its text,
 * only the earlier person findings (the name rules, themselves person rules) and the
 * fnr and dnr findings (rule 28, a date rule), so with date come fnr and dnr, and then
 * these rules find, of those types, just what the whole list finds (a rule may record
 * other types too: the caller keeps the ones it asked for).
 */
export function reglerFor(typer: ReadonlySet<Funntypeid>): readonly Regelpost[] {
  if (typer.has("date") && !(typer.has("fnr") && typer.has("dnr"))) throw new Error("datoreglene leser fødselsnumrene: ta med fnr og dnr");
  return regelrekkefolge.filter((r) => r.typer.some((t) => typer.has(t)));
}

/**
 * The rules over one block; `medForkrav` false runs each rule also where its precheck fails
 * (for the tests). `regler` from `reglerFor` where only some types are wanted.
 */
export function regelFunn(tekst: string, medForkrav = true, regler: readonly Regelpost[] = regelrekkefolge): RaaFunn[] {
  const raa: Visning = { tekst };
  const k: Regelkontekst = { raa, dekodet: prosentDekodet(tekst) ?? raa, funn: [] };
  const fakta = medForkrav ? visningsfakta(k) : undefined;
  for (const regel of regler) {
    if (fakta && !oppfyller(regel.forkrav, fakta[regel.visning])) continue;
    regel.finn(k, regel);
  }
  return k.funn;
}

/**
 * `regelFunn` over each of `tekster`, one rule at a time over all of them: each rule's patterns are
 * compiled code of their own, and every rule block after block turned over more code than the
 * processor keeps at hand. A rule reads no block but its own (and the earlier rules' findings in
 * it), so each block's findings are the ones `regelFunn` gives, in the same order.
 */
export function regelFunnIBlokker(tekster: readonly string[]): RaaFunn[][] {
  const blokker = tekster.map((tekst) => {
    const raa: Visning = { tekst };
    const k: Regelkontekst = { raa, dekodet: prosentDekodet(tekst) ?? raa, funn: [] };
    return { k, fakta: visningsfakta(k) };
  });
  try {
    for (const regel of regelrekkefolge) {
      for (const { k, fakta } of blokker) if (oppfyller(regel.forkrav, fakta[regel.visning])) regel.finn(k, regel);
    }
  } finally {
    glemOrdvandringer();
  }
  return blokker.map((b) => b.k.funn);
}

/** The block facts of both views; one object when the text has no escapes. */
export function visningsfakta(k: Regelkontekst): Record<Regelpost["visning"], Blokkfakta> {
  const raa = blokkfakta(k.raa.tekst);
  return { raa, dekodet: k.dekodet === k.raa ? raa : blokkfakta(k.dekodet.tekst) };
}
