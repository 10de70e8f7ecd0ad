// The packed bokmål dictionary: unpacked on the first lookup into tables
// that answer "is this a form of a dictionary lemma?" with a few map probes.
import { bøyningsregler, bøyningsmønstre } from "./regler.data";
import { grunnformtekst } from "./grunnformer.data";
import { minnet } from "../../grunn/sma";

// FNV-1a over UTF-16 code units, extended one unit at a time so that a
// lemma's hash follows from the shared prefix and a candidate's from its stem.
const FNV_START = 0x811c9dc5 | 0;
const videre = (h: number, c: number) => Math.imul(h ^ c, 0x01000193);

/**
 * lemma → paradigm number, as an open-addressing table: filling a Map with
 * every lemma costs more than the whole rest of the unpacking.
 */
export class Grunnformtabell {
  readonly lemmaer: string[] = [];
  private readonly mønstre: Int32Array;
  private readonly plasser: Int32Array;
  private readonly maske: number;

  constructor(antall: number) {
    let n = 1;
    while (n < antall * 2) n <<= 1;
    this.plasser = new Int32Array(n).fill(-1);
    this.maske = n - 1;
    this.mønstre = new Int32Array(antall);
  }

  get size(): number {
    return this.lemmaer.length;
  }

  leggTil(lemma: string, hash: number, mønster: number): void {
    let p = hash & this.maske;
    for (;;) {
      const nr = this.plasser[p];
      if (nr < 0) break;
      if (this.lemmaer[nr] === lemma) {
        this.mønstre[nr] = mønster;
        return;
      }
      p = (p + 1) & this.maske;
    }
    const nr = this.lemmaer.length;
    this.lemmaer.push(lemma);
    this.mønstre[nr] = mønster;
    this.plasser[p] = nr;
  }

  /** The paradigm of the lemma made of ord's first stammelengde units and then s. */
  finn(hash: number, ord: string, stammelengde: number, s: string): number | undefined {
    const lengde = stammelengde + s.length;
    let p = hash & this.maske;
    for (;;) {
      const nr = this.plasser[p];
      if (nr < 0) return undefined;
      const lemma = this.lemmaer[nr];
      if (lemma.length === lengde && lemma.startsWith(s, stammelengde) && ord.startsWith(lemma.slice(0, stammelengde))) {
        return this.mønstre[nr];
      }
      p = (p + 1) & this.maske;
    }
  }

  get(lemma: string): number | undefined {
    let h = FNV_START;
    for (let i = 0; i < lemma.length; i++) h = videre(h, lemma.charCodeAt(i));
    return this.finn(h, lemma, lemma.length, "");
  }

  *[Symbol.iterator](): IterableIterator<[string, number]> {
    for (let i = 0; i < this.lemmaer.length; i++) yield [this.lemmaer[i], this.mønstre[i]];
  }
}

export interface Ordboktabeller {
  /** lemma → paradigm number */
  grunnformer: Grunnformer;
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

/**
 * The lemmas of the front-coded stream by their first two letters, each part unpacked on its
 * first lookup: a text of a few words unpacks a few parts, not all 135,000 lemmas (a window-less
 * run of one short file paid for the whole stream on its first name).
 */
export class Grunnformer {
  /** The parts in stream order: where each starts and ends, and the shared letter it opens with (a count of 1). */
  private readonly deler: { fra: number; til: number; forrige: string; nøkkel: string }[] = [];
  private readonly etterNøkkel = new Map<string, number[]>();
  private readonly utpakket: (Grunnformtabell | undefined)[] = [];

  constructor(private readonly strøm: string) {
    const starter: number[] = [];
    for (const siffer of ["0", "1"]) for (let i = strøm.indexOf(siffer); i >= 0; i = strøm.indexOf(siffer, i + 1)) starter.push(i);
    starter.sort((a, b) => a - b);
    let første = "";
    starter.forEach((fra, n) => {
      let i = fra + 1;
      while (i < strøm.length && erLemmategn(strøm.charCodeAt(i))) i++;
      const forrige = strøm[fra] === "1" ? første : "";
      const nøkkel = (forrige + strøm.slice(fra + 1, i)).slice(0, 2);
      if (!forrige) første = nøkkel.slice(0, 1);
      const nr = this.deler.push({ fra, til: starter[n + 1] ?? strøm.length, forrige, nøkkel }) - 1;
      const liste = this.etterNøkkel.get(nøkkel);
      if (liste) liste.push(nr);
      else this.etterNøkkel.set(nøkkel, [nr]);
    });
  }

  private del(nr: number): Grunnformtabell {
    return (this.utpakket[nr] ??= pakkUt(this.strøm, this.deler[nr]));
  }

  /** The paradigm of the lemma made of ord's first stammelengde units and then s. */
  finn(hash: number, ord: string, stammelengde: number, s: string): number | undefined {
    const nøkkel = stammelengde >= 2 ? ord.slice(0, 2) : ord.slice(0, stammelengde) + s.slice(0, 2 - stammelengde);
    for (const nr of this.etterNøkkel.get(nøkkel) ?? []) {
      const m = this.del(nr).finn(hash, ord, stammelengde, s);
      if (m !== undefined) return m;
    }
    return undefined;
  }

  get(lemma: string): number | undefined {
    let h = FNV_START;
    for (let i = 0; i < lemma.length; i++) h = videre(h, lemma.charCodeAt(i));
    return this.finn(h, lemma, lemma.length, "");
  }

  /** Every lemma in stream order (all parts unpacked). */
  get lemmaer(): string[] {
    return this.deler.flatMap((_, nr) => this.del(nr).lemmaer);
  }

  get size(): number {
    return this.lemmaer.length;
  }

  *[Symbol.iterator](): IterableIterator<[string, number]> {
    for (let nr = 0; nr < this.deler.length; nr++) yield* this.del(nr);
  }
}

/** One part of the stream into its own table. */
function pakkUt(strøm: string, del: { fra: number; til: number; forrige: string }): Grunnformtabell {
  const { fra, til } = del;
  let antall = 0;
  for (let i = fra; i < til; i++) {
    const c = strøm.charCodeAt(i);
    if (c >= 0x30 && c <= 0x39) antall++;
  }
  const grunnformer = new Grunnformtabell(antall);
  // prefikshash[k]: the hash of the previous lemma's first k units
  const prefikshash = new Int32Array(64);
  prefikshash[0] = FNV_START;
  if (del.forrige) prefikshash[1] = videre(FNV_START, del.forrige.charCodeAt(0));
  let forrige = del.forrige;
  let i = fra;
  while (i < til) {
    const c = strøm.charCodeAt(i);
    if (c < 0x30 || c > 0x39) {
      i++;
      continue;
    }
    const delt = c - 0x30;
    const start = ++i;
    let h = prefikshash[delt];
    let k = delt;
    for (let t = strøm.charCodeAt(i); i < til && erLemmategn(t); t = strøm.charCodeAt(++i)) {
      h = videre(h, t);
      if (++k < 64) prefikshash[k] = h;
    }
    const lemma = delt === 0 ? strøm.slice(start, i) : forrige.slice(0, delt) + strøm.slice(start, i);
    let mønster: number;
    if (strøm.charCodeAt(i) === 0x7e) {
      mønster = 54 + 54 * kode(strøm, i + 1) + kode(strøm, i + 2);
      i += 3;
    } else {
      mønster = kode(strøm, i);
      i += 1;
    }
    grunnformer.leggTil(lemma, h, mønster);
    forrige = lemma;
  }
  return grunnformer;
}

/** Unpacks the rules and paradigms; the stream's lemmas are unpacked by part as they are looked up. */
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
  return { grunnformer: new Grunnformer(strøm), mønstre: mønsterliste, etterHale, lengsteHale };
}

let tabeller: Ordboktabeller | undefined;

/** The unpacked tables, built on first use and kept. */
export function ordboktabeller(): Ordboktabeller {
  return (tabeller ??= lesOrdbok(bøyningsregler, bøyningsmønstre, grunnformtekst));
}

let prefikser = new Int32Array(64);

// The rules and passes ask the same words again and again: each word's answer is kept.
const husketOppslag = minnet(slaOpp);

/** Whether a lower-case word is a form of a dictionary lemma. */
export function iOrdboka(ord: string): boolean {
  return husketOppslag(ord);
}

function slaOpp(ord: string): boolean {
  const { grunnformer, mønstre, etterHale, lengsteHale } = ordboktabeller();
  if (prefikser.length <= ord.length) prefikser = new Int32Array(ord.length * 2);
  prefikser[0] = FNV_START;
  for (let i = 0; i < ord.length; i++) prefikser[i + 1] = videre(prefikser[i], ord.charCodeAt(i));
  const maks = Math.min(ord.length, lengsteHale);
  for (let t = 0; t <= maks; t++) {
    const regler = etterHale.get(t === 0 ? "" : ord.slice(ord.length - t));
    if (!regler) continue;
    const stamme = ord.length - t;
    for (const [s, nr] of regler) {
      let h = prefikser[stamme];
      for (let i = 0; i < s.length; i++) h = videre(h, s.charCodeAt(i));
      const mønster = grunnformer.finn(h, ord, stamme, s);
      if (mønster !== undefined && mønstre[mønster].has(nr)) return true;
    }
  }
  return false;
}

/** 3 to 14 letters and nothing else, and a dictionary form in lower case. */
export function erOrdbokord(ord: string): boolean {
  return /^\p{L}{3,14}$/u.test(ord) && iOrdboka(ord.toLowerCase());
}
