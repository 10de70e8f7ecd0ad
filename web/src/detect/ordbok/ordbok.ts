// The packed bokmål dictionary: unpacked on the first lookup into tables
// that answer "is this a form of a dictionary lemma?" with a few map probes.
import { bøyningsregler, bøyningsmønstre } from "./regler.data";
import { grunnformtekst } from "./grunnformer.data";

export interface Ordboktabeller {
  /** lemma → paradigm number */
  grunnformer: Map<string, number>;
  /** paradigm number → its rule numbers */
  mønstre: Set<number>[];
  /** ending D → the rules (S, number) that produce it, in rule order */
  etterHale: Map<string, [string, number][]>;
  lengsteHale: number;
}

export const KODEALFABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!\"#%&'()*+,-./:;<=>?@[]^_{|}";
const kodeverdi = new Int8Array(128).fill(-1);
for (let i = 0; i < KODEALFABET.length; i++) kodeverdi[KODEALFABET.charCodeAt(i)] = i;

const erLemmategn = (c: number) => (c >= 0x61 && c <= 0x7a) || c >= 0xe0;

function kode(tekst: string, i: number): number {
  const c = tekst.charCodeAt(i);
  const v = c < 128 ? kodeverdi[c] : -1;
  if (v < 0) throw new Error(`Ugyldig mønsterkode i ordboka ved tegn ${i}.`);
  return v;
}

/** Unpacks the three packed texts in one pass each. */
export function lesOrdbok(regler: string, mønstre: string, strøm: string): Ordboktabeller {
  const etterHale = new Map<string, [string, number][]>();
  let lengsteHale = 0;
  regler.split(" ").forEach((regel, nr) => {
    const skille = regel.indexOf(">");
    const s = regel.slice(0, skille);
    const d = regel.slice(skille + 1);
    let liste = etterHale.get(d);
    if (!liste) etterHale.set(d, (liste = []));
    liste.push([s, nr]);
    lengsteHale = Math.max(lengsteHale, d.length);
  });
  const mønsterliste = mønstre.split(",").map((m) => new Set(m.split(".").map((n) => parseInt(n, 36))));

  const grunnformer = new Map<string, number>();
  let forrige = "";
  let i = 0;
  const n = strøm.length;
  while (i < n) {
    const c = strøm.charCodeAt(i);
    if (c < 0x30 || c > 0x39) {
      i++;
      continue;
    }
    const delt = c - 0x30;
    const start = ++i;
    while (i < n && erLemmategn(strøm.charCodeAt(i))) i++;
    const lemma = forrige.slice(0, delt) + strøm.slice(start, i);
    let mønster: number;
    if (strøm.charCodeAt(i) === 0x7e) {
      mønster = 54 + 54 * kode(strøm, i + 1) + kode(strøm, i + 2);
      i += 3;
    } else {
      mønster = kode(strøm, i);
      i += 1;
    }
    grunnformer.set(lemma, mønster);
    forrige = lemma;
  }
  return { grunnformer, mønstre: mønsterliste, etterHale, lengsteHale };
}

let tabeller: Ordboktabeller | undefined;

/** The unpacked tables, built on first use and kept. */
export function ordboktabeller(): Ordboktabeller {
  return (tabeller ??= lesOrdbok(bøyningsregler, bøyningsmønstre, grunnformtekst));
}

/** Whether a lower-case word is a form of a dictionary lemma. */
export function iOrdboka(ord: string): boolean {
  const { grunnformer, mønstre, etterHale, lengsteHale } = ordboktabeller();
  const maks = Math.min(ord.length, lengsteHale);
  for (let t = 0; t <= maks; t++) {
    const regler = etterHale.get(ord.slice(ord.length - t));
    if (!regler) continue;
    const stamme = ord.slice(0, ord.length - t);
    for (const [s, nr] of regler) {
      const mønster = grunnformer.get(stamme + s);
      if (mønster !== undefined && mønstre[mønster].has(nr)) return true;
    }
  }
  return false;
}

/** 3 to 14 letters and nothing else, and a dictionary form in lower case. */
export function erOrdbokord(ord: string): boolean {
  return /^\p{L}{3,14}$/u.test(ord) && iOrdboka(ord.toLocaleLowerCase("nb-NO"));
}
