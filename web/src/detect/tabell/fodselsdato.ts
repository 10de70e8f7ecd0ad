// Birth dates in tables: a date or a six- or eight-digit run under a
// birth-date heading is a birth date, also when a rule read it as a phone.
import type { Funn } from "../funn";
import { nyttFunn, type Blokk, type Detekteringsinndata } from "../pass";
import {
  celleVed, celletekst, erDatorekke, erFodselsdatoOverskrift, erOverskriftlik, feltTekst, feltVed, kolonneindeks, kolonneOverskrift,
  lesTabell, overskriftForFelt, type DelimitertTabell, type Kolonneindeks,
} from "./lesing";
import { Funnsok } from "./tabellfunn";
import { reForan, treff } from "../regler/ramme";

const UTLOSER = /fød|fod|f\.\s?dato|dob|birth/iu;
const DATO = reForan(
  "(?<!\\p{L}|\\d)(?:\\d{1,2}([./-])\\d{1,2}\\1(?:\\d{4}|\\d{2})|\\d{4}-\\d{2}-\\d{2}|\\d{1,2}\\. ?(?:jan|feb|mar|apr|mai|jun|jul|aug|sep|okt|nov|des)\\p{L}*\\.? \\d{4})(?!\\p{L}|\\d)",
  "giu",
);
const SIFFERREKKE = reForan("(?<!\\p{L}|\\d)(?:\\d{8}|\\d{6})(?!\\p{L}|\\d)");

interface Oppslag {
  indeks?: Kolonneindeks;
  tabell?: DelimitertTabell;
  /** The own heading found for a cell (column key and row index, or record and field), so walks up a column are shared. */
  egne: Map<string, string | undefined>;
}

function overskrifter(tekst: string, o: Oppslag, pos: number): string[] {
  if (o.indeks) return kolonneOverskrift(o.indeks, pos) ?? [];
  if (o.tabell) {
    const h = overskriftForFelt(tekst, o.tabell, pos);
    return h ? [h] : [];
  }
  return [];
}

/**
 * Walks up from a cell until a step answers; every cell passed on the way gets the same answer,
 * so a long column is walked once however many of its cells ask.
 */
function gaOpp(o: Oppslag, nokkel: (i: number) => string, fra: number, steg: (i: number) => { svar: string | undefined } | undefined): string | undefined {
  const forbi: string[] = [];
  let svar: string | undefined;
  for (let i = fra; ; i--) {
    const k = nokkel(i);
    if (o.egne.has(k)) { svar = o.egne.get(k); break; }
    forbi.push(k);
    const s = steg(i);
    if (s) { svar = s.svar; break; }
  }
  for (const k of forbi) o.egne.set(k, svar);
  return svar;
}

/** The cell's own heading: up its column to the nearest heading-like cell, or up the records to one. */
function egenOverskrift(tekst: string, o: Oppslag, pos: number): string | undefined {
  if (o.indeks) {
    const b = celleVed(o.indeks, pos);
    if (!b?.celle) return undefined;
    const kolnokkel = `${b.celle.ark}:${b.celle.kol}`;
    const kol = o.indeks.kolonner.get(kolnokkel);
    if (!kol) return undefined;
    // The row's place in the column, by binary search.
    let lo = 0;
    let hi = kol.rader.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (kol.rader[mid] < b.celle.rad) lo = mid + 1;
      else hi = mid;
    }
    // Step i looks at the cell above row i: a gap ends the walk, a heading answers it.
    return gaOpp(o, (i) => `k${kolnokkel}:${i}`, lo, (i) => {
      if (i - 1 < 0 || kol.rader[i - 1] !== kol.rader[i] - 1) return { svar: undefined };
      return kol.erHode[i - 1] ? { svar: kol.nærmeste[i - 1]?.[0] } : undefined;
    });
  }
  const t = o.tabell;
  if (!t) return undefined;
  const ved = feltVed(t, pos);
  if (!ved) return undefined;
  const [post, felt] = ved;
  const antall = t.poster[post].felt.length;
  const hode = t.hodeFor[post];
  // Step i looks at record i - 1, above record i.
  return gaOpp(o, (i) => `d${felt}:${hode}:${i}`, post, (i) => {
    if (i - 1 < 0) return { svar: undefined };
    const p = t.poster[i - 1];
    const mellom = tekst.slice(p.felt[p.felt.length - 1][1], t.poster[i].start);
    if (/\n[ \t\r]*\n/.test(mellom) || p.felt.length !== antall) return { svar: undefined };
    const h = celletekst(feltTekst(tekst, p.felt[felt]));
    return i - 1 === hode || (h && erOverskriftlik(h)) ? { svar: h } : undefined;
  });
}

function helCelle(tekst: string, o: Oppslag, s: number, e: number): boolean {
  if (o.indeks) {
    const b = celleVed(o.indeks, s);
    return !!b && tekst.slice(b.start, b.end).trim() === tekst.slice(s, e);
  }
  if (o.tabell) {
    const ved = feltVed(o.tabell, s);
    return !!ved && feltTekst(tekst, o.tabell.poster[ved[0]].felt[ved[1]]) === tekst.slice(s, e);
  }
  return false;
}

export function fodselsdatoITabell(funn: Funn[], tekst: string, fileId: string, blokker?: readonly Blokk[]): Funn[] {
  if (!UTLOSER.test(tekst)) return funn;
  const indeks = kolonneindeks(tekst, blokker);
  const o: Oppslag = indeks ? { indeks, egne: new Map() } : { tabell: lesTabell(tekst), egne: new Map() };
  if (!o.indeks && !o.tabell) return funn;
  const kandidater: { s: number; e: number; rekke: boolean }[] = [];
  for (const m of treff(DATO, tekst)) kandidater.push({ s: m.index, e: m.index + m[0].length, rekke: false });
  if (/\d{6}/.test(tekst)) {
    for (const m of treff(SIFFERREKKE, tekst)) if (erDatorekke(m[0])) kandidater.push({ s: m.index, e: m.index + m[0].length, rekke: true });
  }
  const sok = new Funnsok(funn);
  const fjernet = new Set<Funn>();
  const nye: Funn[] = [];
  for (const k of kandidater) {
    const over = overskrifter(tekst, o, k.s);
    const hode = over.find(erFodselsdatoOverskrift);
    if (!hode) continue;
    if (k.rekke && !helCelle(tekst, o, k.s, k.e)) continue;
    const blokkerende = sok.overlapper(k.s, k.e).filter((f) => !fjernet.has(f));
    if (blokkerende.length) {
      const f = blokkerende[0];
      const erstattes = k.rekke && blokkerende.length === 1 && f.type === "phone" && f.start === k.s && f.end === k.e &&
        egenOverskrift(tekst, o, k.s) === hode;
      if (!erstattes) continue;
      fjernet.add(f);
    }
    if (nye.some((n) => n.start < k.e && k.s < n.end)) continue;
    nye.push(nyttFunn({ type: "date", text: tekst.slice(k.s, k.e), start: k.s, end: k.e, confidence: 0.85, source: "regel", fødselsdato: true }, fileId));
  }
  if (nye.length === 0) return funn;
  return [...funn.filter((f) => !fjernet.has(f)), ...nye];
}

export const fodselsdatoITabellPass = (funn: Funn[], inn: Detekteringsinndata): Funn[] =>
  fodselsdatoITabell(funn, inn.tekst, inn.fileId, inn.blokker);
