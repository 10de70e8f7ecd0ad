// What the cleaning worker does with a message: a cleaning of one text, or a
// reading with the sentence model, whose scores the page asks the host for.
import type { Funntypeid } from "../detect/funn";
import { lastLaerteNavn } from "../detect/leksikon/laerteNavn";
import type { Egenmerking } from "../documents/egnemerkinger";
import { feilmelding } from "../grunn/sma";
import { fraBase64 } from "../grunn/tekstkoding";
import { rensTekst, tekstSetninger, type Nummerfunksjon, type Tekstbok, type Tekstrensing, type Tidligere } from "../kjoring/tekstrens";
import { avledKode } from "../koder/koder";
import { fastNummer } from "../retningslinjer/nummerbok";

type Lærte = { fornavn: string[]; etternavn: string[] };

export interface Rensoppdrag {
  nr: number;
  tekst: string;
  bok: Tekstbok;
  typer: string[];
  behold: string[];
  egne: Egenmerking[];
  /** The number book's sub-key (Base64): fixed numbers as in documents. */
  nummerNokkel?: string;
  lærte?: Lærte;
  /** The sentence model's reading of this text, used as it stands. */
  lesing?: Tidligere;
}

/** A reading of one text with the sentence model. */
export interface Leseoppdrag {
  les: number;
  tekst: string;
  lærte?: Lærte;
}

/** The page's answer to the reading's question for scores. */
export interface Poengsvar {
  les: number;
  svar: true;
  poeng?: number[];
  feil?: string;
}

/** The number function over the number book's sub-key, as the number book codes it. */
export function nummerFra(nokkelB64: string): Nummerfunksjon {
  const nokkel = fraBase64(nokkelB64);
  const kode = (type: Funntypeid, verdi: string) => avledKode(nokkel, type, verdi, 10);
  return (type, nøkler, forsøk) => fastNummer(kode, type, nøkler, forsøk);
}

export type Arbeidssvar =
  | { nr: number; r?: Tekstrensing; feil?: string }
  | { les: number; spør: string[] }
  | { les: number; lesing?: Tidligere; feil?: string };

const venterPåPoeng = new Map<number, (s: Poengsvar) => void>();

export function rensOppdrag(o: Rensoppdrag): Tekstrensing {
  return rensTekst(o.tekst, o.bok, new Set(o.typer), new Set(o.behold), o.egne, o.lesing, o.nummerNokkel ? nummerFra(o.nummerNokkel) : undefined);
}

async function les(o: Leseoppdrag, post: (s: Arbeidssvar) => void): Promise<void> {
  lastLaerteNavn({ les: () => o.lærte });
  const modell = (nøkler: string[]) =>
    new Promise<number[]>((ja, nei) => {
      venterPåPoeng.set(o.les, (s) => (s.poeng ? ja(s.poeng) : nei(new Error(s.feil ?? "setningsmodellen svarte ikke"))));
      post({ les: o.les, spør: nøkler });
    });
  try {
    post({ les: o.les, lesing: await tekstSetninger(o.tekst, modell) });
  } catch (feil) {
    post({ les: o.les, feil: feilmelding(feil) });
  }
}

export function arbeid(m: Rensoppdrag | Leseoppdrag | Poengsvar, post: (s: Arbeidssvar) => void): void {
  if ("svar" in m) {
    const svar = venterPåPoeng.get(m.les);
    venterPåPoeng.delete(m.les);
    svar?.(m);
    return;
  }
  if ("les" in m) {
    void les(m, post);
    return;
  }
  try {
    lastLaerteNavn({ les: () => m.lærte });
    post({ nr: m.nr, r: rensOppdrag(m) });
  } catch (feil) {
    post({ nr: m.nr, feil: feil instanceof Error ? feil.message : String(feil) });
  }
}
