// The sentence reader: a file's text cut into sentences, person lines and
// table cells, keeping those that are about a person.
import { etikettLengde, forkortelseSlutt } from "../../detect";
import type { Funn } from "../../detect/funn";
import { endelserFor } from "../../grunn/filtyper";

export interface Spenn {
  start: number;
  end: number;
}

/** How a file's text is read: by paragraphs, or with its table rows. */
export interface Delvalg {
  avsnitt?: boolean;
  tabeller?: readonly (readonly Spenn[])[];
}
/** A bare list of rows is read as tables. */
export type Setningsdeler = Delvalg | readonly (readonly Spenn[])[];

export interface Kandidatdel extends Spenn {
  tekst: string;
}

export interface Kandidat {
  tekst: string;
  deler: Kandidatdel[];
  omPerson?: true;
}

export const KANDIDATTAK = 5000;
const AVSNITTSSLAG = endelserFor("tekst", "markdown", "epost", "rtf");

/** How the reader takes a file: paragraphs for text and mail, rows for the rest, nothing without rows. */
export function setningsdeler(fil: { ext: string; rader?: readonly (readonly Spenn[])[] }): Delvalg {
  if (AVSNITTSSLAG.has(fil.ext.toLowerCase())) return { avsnitt: true };
  if (fil.rader?.length) return { tabeller: fil.rader };
  return {};
}

const PERSONORD = new RegExp(
  "(?<!\\p{L})(?:han|hun|ho|henne|ham|hans|hennes|honom|jeg|eg|meg|min|mitt|mine|mi|du|deg|din|ditt|dine|mor|far|mora|faren|" +
    "moren|mamma|pappa|broren|søsteren|sønnen|datteren|dattera|kona|mannen|samboeren|barnet|barna|gutten|jenta|eleven|" +
    "pasienten|brukeren|brukaren|klienten|beboeren|kunden|den ansatte|medarbeideren|he|she|him|her|his|my|me)(?!\\p{L})",
  "iu",
);
const ENSOM_I = /(?<!\p{L})I(?!\p{L})/u;
const FORSTE_PERSON = /(?<!\p{L})(?:jeg|eg|meg|mitt|mine)(?!\p{L})|(?<!\p{L}|\d\s)min(?!\p{L})/iu;
const DOMSFORMEL =
  /(?:dømmes|tilpliktes)(?:\s+in\s+solidum)?\s+til\s+å\s+(?:betale|erstatte)|tilkjennes\s+(?:sakskostnader|saksomkostninger|erstatning)|tvisteloven\s+§/iu;
const LISTEMERKE = /^[ \t]*(?:\d{1,3}[.)]?|[a-zæøå][.)]|[-•*–])\t/iu;
const LISTEPREFIKS = /^[ \t]*(?:\d{1,3}[.)]|[a-zæøå][.)]|[-•*–])[ \t]+/iu;
const BARE_LISTEMERKE = /^[ \t]*(?:\d{1,3}[.)]?|[a-zæøå][.)]|[-•*–])[ \t]*$/iu;
const ROMORD = /^(?:rom|r|beboer|pasient|bruker)(?!\p{L})[ \t]*\d*[ \t]*/iu;
const ETTER_NAVN = /^[ \t]*:[ \t]*(?=\S)/;
const MERKE = /<\/?[a-z][^<>]{0,200}>/giu;
const SLUTT = /[.!?]+(?=\s+[^\p{Ll}\s]|\s*$)/gu;
const AVSNITTSKILLE = /\n[ \t]*\n/g;

export const ordAntall = (t: string): number => {
  let n = 0;
  for (const _ of t.matchAll(/\S+/g)) n++;
  return n;
};

/** A line that reads as a table: two semicolons, or a tab other than the one after a list marker. */
function erTabellinje(linje: string): boolean {
  const s = linje.indexOf(";");
  if (s >= 0 && linje.indexOf(";", s + 1) >= 0) return true;
  const t = linje.indexOf("\t");
  if (t < 0) return false;
  const m = LISTEMERKE.exec(linje);
  return !m || linje.indexOf("\t", m[0].length) >= 0;
}

/** Sorted spans, asked whether one holds a position or a whole span. */
class Spennliste {
  private readonly s: Spenn[];
  constructor(spenn: Iterable<Spenn>) {
    this.s = [...spenn].sort((a, b) => a.start - b.start);
    // Merged, so that the one before a position is the one that could hold it.
    const ut: Spenn[] = [];
    for (const x of this.s) {
      const sist = ut[ut.length - 1];
      if (sist && x.start <= sist.end) sist.end = Math.max(sist.end, x.end);
      else ut.push({ start: x.start, end: x.end });
    }
    this.s = ut;
  }
  private foran(p: number): Spenn | undefined {
    let lo = 0;
    let hi = this.s.length - 1;
    let svar: Spenn | undefined;
    while (lo <= hi) {
      const m = (lo + hi) >> 1;
      if (this.s[m].start <= p) {
        svar = this.s[m];
        lo = m + 1;
      } else hi = m - 1;
    }
    return svar;
  }
  holder(p: number): boolean {
    const f = this.foran(p);
    return f !== undefined && p < f.end;
  }
  dekker(s: Spenn): boolean {
    const f = this.foran(s.start);
    return f !== undefined && s.end <= f.end;
  }
}

/** The index of the first finding that starts at or after p. */
function forsteFra(personer: readonly Funn[], p: number): number {
  let lo = 0;
  let hi = personer.length;
  while (lo < hi) {
    const m = (lo + hi) >> 1;
    if (personer[m].start < p) lo = m + 1;
    else hi = m;
  }
  return lo;
}

function trimmetDel(tekst: string, start: number, end: number): Kandidatdel | undefined {
  const t = tekst.slice(start, end);
  const foran = t.length - t.trimStart().length;
  const bak = t.trimEnd().length;
  if (bak <= foran) return undefined;
  return { start: start + foran, end: start + bak, tekst: t.slice(foran, bak) };
}

/** The candidate sentences of a text: about a person unless everything is read, 5,000 at most. */
export function kandidatsetninger(
  tekst: string, funn: readonly Funn[], deler: Setningsdeler | undefined, valg: { alle?: boolean } = {},
): Kandidat[] {
  const personer = funn.filter((f) => f.type === "person").sort((a, b) => a.start - b.start);
  if (personer.length === 0) return [];
  const alle = valg.alle === true;
  const oppsett: Delvalg = Array.isArray(deler) ? { tabeller: deler as readonly (readonly Spenn[])[] } : ((deler ?? {}) as Delvalg);
  const dekket = new Spennliste(funn.filter((f) => f.overTreff));
  const rader = (oppsett.avsnitt ? [] : (oppsett.tabeller ?? [])).filter(
    (r) => r.length > 1 && !(r.length === 2 && BARE_LISTEMERKE.test(tekst.slice(r[0].start, r[0].end))),
  );
  const celler = new Spennliste(rader.flat());
  const ut: Kandidat[] = [];

  const personIDel = (d: Spenn) => {
    const i = forsteFra(personer, d.start);
    return i < personer.length && personer[i].end <= d.end;
  };
  const personlige: Spenn[] = [];
  if (oppsett.avsnitt) {
    let s = 0;
    const legg = (e: number) => {
      const a = { start: s, end: e };
      const i = forsteFra(personer, s);
      if ((i < personer.length && personer[i].end <= e) || FORSTE_PERSON.test(tekst.slice(s, e))) personlige.push(a);
    };
    for (const m of tekst.matchAll(AVSNITTSKILLE)) {
      legg(m.index);
      s = m.index + m[0].length;
    }
    legg(tekst.length);
  }
  const iPersonlig = new Spennliste(personlige);

  let buffer: Kandidatdel[] = [];
  const tømm = () => {
    const d = buffer;
    buffer = [];
    if (d.length === 0 || ut.length >= KANDIDATTAK) return;
    const t = d.length === 1 ? d[0].tekst : d.map((x) => x.tekst).join(" ");
    if (t.length < 20 || t.length > 400 || ordAntall(t) < 3) return;
    if (d.every((x) => dekket.dekker(x)) || DOMSFORMEL.test(t)) return;
    if (!alle && !d.some(personIDel) && !PERSONORD.test(t) && !ENSOM_I.test(t) && !d.some((x) => iPersonlig.holder(x.start))) return;
    ut.push({ tekst: t, deler: d });
  };
  const leggDel = (start: number, end: number) => {
    const d = trimmetDel(tekst, start, end);
    if (d) buffer.push(d);
  };

  let fra = 0;
  let fortsetter = false;
  while (fra <= tekst.length) {
    const nl = tekst.indexOf("\n", fra);
    const slutt = nl < 0 ? tekst.length : nl;
    const neste = nl < 0 ? tekst.length + 1 : nl + 1;
    const linje = tekst.slice(fra, slutt).trimEnd();
    const innrykk = linje.length - linje.trimStart().length;
    if (linje.trim() === "" || erTabellinje(linje) || celler.holder(fra + innrykk)) {
      tømm();
      fortsetter = false;
      fra = neste;
      continue;
    }
    const personlinje = personlinjeTekst(tekst, fra, linje, personer);
    if (personlinje) {
      tømm();
      fortsetter = false;
      const d = trimmetDel(tekst, personlinje, fra + linje.length);
      if (d && d.tekst.length >= 8 && d.tekst.length <= 400 && ordAntall(d.tekst) >= 2 && ut.length < KANDIDATTAK)
        ut.push({ tekst: d.tekst, deler: [d], omPerson: true });
      fra = neste;
      continue;
    }
    // A wrapped line whose reading began on the line before starts at its first letter.
    const start = fortsetter ? innrykk : Math.max(LISTEPREFIKS.exec(linje)?.[0].length ?? 0, etikettLengde(linje));
    const nesteLinje = nl < 0 ? "" : tekst.slice(neste, tekst.indexOf("\n", neste) < 0 ? tekst.length : tekst.indexOf("\n", neste));
    const trimmet = linje.trim();
    fortsetter = trimmet.length >= 20 && !/[!?:]$/.test(trimmet) && /^\p{Ll}/u.test(nesteLinje.trimStart());
    lesLinje(tekst, fra, linje, start, fortsetter, leggDel, tømm);
    if (!fortsetter) tømm();
    fra = neste;
  }
  tømm();

  const toCeller = rader.filter((r) => r.length === 2);
  const alleToer = toCeller.length >= 3 && toCeller.some((r) => personIDel(r[1]));
  for (const r of rader) {
    if (ut.length >= KANDIDATTAK) break;
    if (!(alleToer && r.length === 2) && !r.some(personIDel)) continue;
    for (const c of r) {
      if (ut.length >= KANDIDATTAK) break;
      const d = trimmetDel(tekst, c.start, c.end);
      if (!d || d.tekst.length < 8 || d.tekst.length > 400 || ordAntall(d.tekst) < 2 || !/\p{L}{3}/u.test(d.tekst)) continue;
      if (personIDel(d) || dekket.dekker(d)) continue;
      ut.push({ tekst: d.tekst, deler: [d] });
    }
  }
  return ut;
}

/** Where a person line's text begins (a name, a colon, a text), or 0 when the line is none. */
function personlinjeTekst(tekst: string, fra: number, linje: string, personer: readonly Funn[]): number {
  const innrykk = linje.length - linje.trimStart().length;
  const forsøk = [innrykk];
  const rom = ROMORD.exec(linje.slice(innrykk));
  if (rom && rom[0].length > 0) forsøk.push(innrykk + rom[0].length);
  for (const p of forsøk) {
    const i = forsteFra(personer, fra + p);
    const f = personer[i];
    if (!f || f.start !== fra + p || f.end > fra + linje.length) continue;
    const m = ETTER_NAVN.exec(tekst.slice(f.end, fra + linje.length));
    if (m) return f.end + m[0].length;
  }
  return 0;
}

/** One line's sentences from start on, cut at tags; the rest waits when the line continues. */
function lesLinje(
  tekst: string, fra: number, linje: string, start: number, fortsetter: boolean,
  leggDel: (s: number, e: number) => void, tømm: () => void,
): void {
  const segmenter: Spenn[] = [];
  let s = start;
  for (const m of linje.matchAll(MERKE)) {
    if (m.index + m[0].length <= s) continue;
    if (m.index > s) segmenter.push({ start: s, end: m.index });
    s = Math.max(s, m.index + m[0].length);
  }
  segmenter.push({ start: s, end: linje.length });
  segmenter.forEach((seg, n) => {
    const siste = n === segmenter.length - 1;
    const bit = linje.slice(seg.start, seg.end);
    let her = seg.start;
    for (const m of bit.matchAll(SLUTT)) {
      const e = seg.start + m.index + m[0].length;
      if (forkortelseSlutt(linje.slice(Math.max(0, e - 7), e))) continue;
      if (siste && fortsetter && linje.slice(e).trim() === "") break;
      leggDel(fra + her, fra + e);
      tømm();
      her = e;
    }
    leggDel(fra + her, fra + seg.end);
    if (!(siste && fortsetter)) tømm();
  });
}
