// Table readers: delimited text (CSV, TSV, semicolon exports) read quote-aware,
// and the spreadsheet column index that tells which heading lines apply to a
// cell. Other detectors ask them for the heading of a value.
import type { Blokk } from "../pass";

// --- Cell texts and heading tests -------------------------------------------------------------

/** A cell's text as headings are compared: soft hyphens gone, broken words joined, blanks collapsed. */
export function celletekst(tekst: string): string {
  return tekst
    .replace(/\u00ad/g, "")
    .replace(/(\p{L})-[ \t]*\r?\n[ \t]*(\p{L})/gu, "$1$2")
    .replace(/\s+/gu, " ")
    .replace(/[ *:.]+$/u, "")
    .trim();
}

const TOM_MARKOR = /^(?:ukjent|ukj|ikke oppgitt|ikke registrert|ikke relevant|mangler|ingen|n\/a|na|tbd|x+)$/iu;
const KODEVERK = /^(?:icpc-?2|icd-?10)(?: kode| koder)?$/iu;

export function erOverskriftlik(tekst: string): boolean {
  if (!/\p{L}/u.test(tekst)) return false;
  if (/\d/.test(tekst) && !KODEVERK.test(tekst.trim())) return false;
  return !TOM_MARKOR.test(tekst.trim());
}

/** Identity-number labels as a whole label. */
export function fnrEtikett(tekst: string): boolean {
  return /^(?:f\.? ?nr\.?|f[øo]dsels[.-]?(?:nr|nummer)\.?|personnr\.?|personnummer|p-?nr\.?|d-nr\.?|d-nummer|pid)$/iu.test(
    tekst.trim(),
  );
}

export const FODSELSDATO_OVERSKRIFT =
  /^(?:fødselsdato|fødsel-dato|fodselsdato|foedselsdato|fødselsdag|født|fødd|f\. ?dato|dob|d\.o\.b\.?|date of birth|birth ?date|birthday)(?:\s*\([^)]*\))?\s*:?$/iu;
export const erFodselsdatoOverskrift = (tekst: string): boolean => FODSELSDATO_OVERSKRIFT.test(tekst.trim());

const REFERANSE =
  /^(?:(?:kid|faktura|ordre|medlem|kunde|ansatt|avtale|vare|artikkel|serie|bilag|løpe|lope|ref|journal|prosjekt|kontrakt|bestilling|sak)(?:[ .-]?(?:nr|nummer|id)\.?)?|(?:kundeidentifikasjon|betalingsreferanse)(?: ?\(kid\))?|referanse ?\(kid\)|id|nr|plombe.*|container.*|beløp|sum|antall|mengde|pris|kr|nok)$/iu;
export const referanseOverskrift = (tekst: string): boolean => REFERANSE.test(tekst.trim());

export const KID_OVERSKRIFT =
  /^(?:kid(?:[ .-]?(?:nr|nummer|no)\.?)?|(?:kundeidentifikasjon|betalingsreferanse)(?: ?\(kid\))?|referanse ?\(kid\))$/iu;

export function erFeltnavn(tekst: string): boolean {
  const t = tekst.trim();
  return /(?:dato|nr|nummer|navn)\.?$/iu.test(t) || erFodselsdatoOverskrift(t) || fnrEtikett(t) || referanseOverskrift(t);
}

function ekteDato(d: number, m: number, y: number): boolean {
  if (m < 1 || m > 12 || d < 1) return false;
  return d <= new Date(Date.UTC(y, m, 0)).getUTCDate();
}

/** A six- or eight-digit run that is a real date (ddmmyy, ddmmyyyy or yyyymmdd). */
export function erDatorekke(v: string): boolean {
  if (v.length === 6) {
    const d = +v.slice(0, 2), m = +v.slice(2, 4), yy = +v.slice(4, 6);
    return ekteDato(d, m, 2000 + yy) || ekteDato(d, m, 1900 + yy);
  }
  const dmy = ekteDato(+v.slice(0, 2), +v.slice(2, 4), +v.slice(4, 8)) && +v.slice(4, 8) >= 1900 && +v.slice(4, 8) <= 2099;
  const ymd = ekteDato(+v.slice(6, 8), +v.slice(4, 6), +v.slice(0, 4)) && +v.slice(0, 4) >= 1900 && +v.slice(0, 4) <= 2099;
  return dmy || ymd;
}

const HEL_DATO = /^(?:\d{1,2}([./-])\d{1,2}\1(?:\d{4}|\d{2})|\d{4}-\d{2}-\d{2}(?:T[\d:.]+(?:Z|[+-]\d\d:?\d\d)?)?)$/u;

/** A whole value that is a date: written with separators, or a six- or eight-digit run that is one. */
export const erDatoverdi = (v: string): boolean => HEL_DATO.test(v) || (/^(?:\d{6}|\d{8})$/.test(v) && erDatorekke(v));

// --- Delimited tables ---------------------------------------------------------------------

export interface Post {
  start: number;
  felt: [number, number][];
}
export interface DelimitertTabell {
  poster: Post[];
  hode: number;
  /** Index of the header that applies to each record (-1 before the first). */
  hodeFor: Int32Array;
  skille: string;
}

interface RaPost {
  start: number;
  slutt: number;
}

/** Records of the text, ending at line feeds outside quoted fields. */
function raPoster(tekst: string): RaPost[] {
  const ut: RaPost[] = [];
  let start = 0;
  let feltStart = true;
  let i = 0;
  const n = tekst.length;
  while (i < n) {
    const c = tekst.charCodeAt(i);
    if (c === 10) {
      ut.push({ start, slutt: i > start && tekst.charCodeAt(i - 1) === 13 ? i - 1 : i });
      start = ++i;
      feltStart = true;
      continue;
    }
    if (c === 34 && feltStart) {
      // A quoted field: it ends at a quote followed by blanks and a line end, a separator or the end.
      let j = i + 1;
      for (;;) {
        const q = tekst.indexOf('"', j);
        if (q < 0) { j = n; break; }
        if (tekst.charCodeAt(q + 1) === 34) { j = q + 2; continue; }
        let k = q + 1;
        while (k < n && tekst[k] === " ") k++;
        const neste = tekst[k];
        if (k >= n || neste === "\n" || neste === "\r" || neste === ";" || neste === "\t" || neste === ",") { j = q + 1; break; }
        j = q + 1;
      }
      i = j;
      feltStart = false;
      continue;
    }
    if (c === 59 || c === 44 || c === 9) feltStart = true;
    else if (c !== 32) feltStart = false;
    i++;
  }
  if (start < n) ut.push({ start, slutt: n });
  return ut;
}

/** The field spans of one record split at the separator, quotes respected. */
function delPost(tekst: string, p: RaPost, skille: string): [number, number][] {
  const felt: [number, number][] = [];
  let s = p.start;
  let i = p.start;
  let feltStart = true;
  while (i < p.slutt) {
    const c = tekst[i];
    if (c === skille) {
      felt.push([s, i]);
      s = ++i;
      feltStart = true;
      continue;
    }
    if (c === '"' && feltStart) {
      let j = i + 1;
      for (;;) {
        const q = tekst.indexOf('"', j);
        if (q < 0 || q >= p.slutt) { j = p.slutt; break; }
        if (tekst[q + 1] === '"') { j = q + 2; continue; }
        let k = q + 1;
        while (k < p.slutt && tekst[k] === " ") k++;
        if (k >= p.slutt || tekst[k] === skille || tekst[k] === "\r" || tekst[k] === "\n") { j = q + 1; break; }
        j = q + 1;
      }
      i = j;
      feltStart = false;
      continue;
    }
    if (c !== " ") feltStart = false;
    i++;
  }
  felt.push([s, p.slutt]);
  return felt;
}

/** A field's text, trimmed and unquoted (doubled quotes made single). */
export function feltTekst(tekst: string, [s, e]: [number, number]): string {
  const t = tekst.slice(s, e).trim();
  if (t.length >= 2 && t.startsWith('"') && t.endsWith('"')) return t.slice(1, -1).replace(/""/g, '"').trim();
  return t;
}

function erOverskriftsfelt(f: string): boolean {
  const ord = f.split(/\s+/).filter(Boolean);
  if (ord.length > 4 || /[?!]/.test(f) || /:(?!$)/.test(f)) return false;
  if (/\p{L}{4}\.$/u.test(f) && (f.includes(" ") || f.length > 7) && !/(?:nr|no|nummer)\.$/iu.test(f)) return false;
  return true;
}

function vanligsteAntall(antall: number[]): [number, number] | undefined {
  const telling = new Map<number, number>();
  for (const a of antall) if (a >= 2) telling.set(a, (telling.get(a) ?? 0) + 1);
  let best: [number, number] | undefined;
  for (const [a, n] of telling) if (!best || n > best[1] || (n === best[1] && a > best[0])) best = [a, n];
  return best;
}

let sisteTabell: { tekst: string; t: DelimitertTabell | undefined } | undefined;

/** The text read as a delimited table, or nothing. */
export function lesTabell(tekst: string): DelimitertTabell | undefined {
  if (sisteTabell?.tekst === tekst) return sisteTabell.t;
  const t = lesTabellUbufret(tekst);
  sisteTabell = { tekst, t };
  return t;
}

function lesTabellUbufret(tekst: string): DelimitertTabell | undefined {
  if (!/[;,\t]/.test(tekst)) return undefined;
  const alle = raPoster(tekst).filter((p) => {
    const l = tekst.slice(p.start, p.slutt);
    return l.trim() !== "" && !l.startsWith("# ");
  });
  if (alle.length < 2) return undefined;
  let fra = 0;
  let kandidater = [";", "\t", ","];
  const sep = /^sep=(.)$/iu.exec(tekst.slice(alle[0].start, alle[0].slutt).trim());
  if (sep) {
    kandidater = [sep[1]];
    fra = 1;
  }
  const forste = alle.slice(fra, fra + 10);
  let valgt: { skille: string; antall: number; enige: number } | undefined;
  for (const skille of kandidater) {
    const best = vanligsteAntall(forste.map((p) => delPost(tekst, p, skille).length));
    if (!best) continue;
    if (!valgt || best[1] > valgt.enige || (best[1] === valgt.enige && best[0] > valgt.antall)) {
      valgt = { skille, antall: best[0], enige: best[1] };
    }
  }
  if (!valgt) return undefined;
  const { skille, antall } = valgt;
  const poster: Post[] = alle.slice(fra).map((p) => ({ start: p.start, felt: delPost(tekst, p, skille) }));
  const hode = poster.slice(0, 10).findIndex((p) => p.felt.length === antall);
  if (hode < 0) return undefined;
  const hodetekster = poster[hode].felt.map((f) => feltTekst(tekst, f));
  if (!hodetekster.every(erOverskriftsfelt)) return undefined;

  // Repeated headers of concatenated exports start anew for the records after them.
  const hodeFor = new Int32Array(poster.length).fill(-1);
  let gjeldende = hode;
  let gjeldendeTekster = new Set(hodetekster.map((h) => h.toLowerCase()));
  for (let i = hode; i < poster.length; i++) {
    const p = poster[i];
    // After a blank line, a record of headings of its own width opens a new table of the same export.
    const etterTomLinje = i > hode && /\n[ \t\r]*\n/.test(tekst.slice(poster[i - 1].felt[poster[i - 1].felt.length - 1][1], p.start));
    if (etterTomLinje && p.felt.length >= 2 && p.felt.length !== poster[gjeldende].felt.length) {
      const tekster = p.felt.map((f) => feltTekst(tekst, f));
      if (tekster.every((x) => x !== "" && erOverskriftsfelt(x) && erOverskriftlik(celletekst(x)))) {
        gjeldende = i;
        gjeldendeTekster = new Set(tekster.map((x) => x.toLowerCase()));
      }
    } else if (i > hode && p.felt.length === poster[gjeldende].felt.length) {
      const tekster = p.felt.map((f) => feltTekst(tekst, f));
      const liten = tekster.map((x) => x.toLowerCase());
      if (tekster.every((x) => x === "" || erOverskriftlik(celletekst(x))) && liten.some((x) => x !== "" && gjeldendeTekster.has(x))) {
        gjeldende = i;
        gjeldendeTekster = new Set(liten);
      }
    }
    hodeFor[i] = gjeldende;
  }
  return { poster, hode, hodeFor, skille };
}

/** The record and field index at a position (a position in a separator belongs to no field). */
export function feltVed(t: DelimitertTabell, pos: number): [number, number] | undefined {
  let lo = 0;
  let hi = t.poster.length - 1;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (t.poster[mid].start <= pos) lo = mid;
    else hi = mid - 1;
  }
  const p = t.poster[lo];
  if (!p || p.start > pos) return undefined;
  for (let i = 0; i < p.felt.length; i++) {
    const [s, e] = p.felt[i];
    if (pos >= s && pos < e) return [lo, i];
    if (pos < s) return undefined;
  }
  return undefined;
}

/** The header text over the field at a position, or nothing. */
export function overskriftForFelt(tekst: string, t: DelimitertTabell, pos: number): string | undefined {
  const ved = feltVed(t, pos);
  if (!ved) return undefined;
  const [post, felt] = ved;
  const h = t.hodeFor[post];
  if (h < 0 || h >= post) return undefined;
  const hode = t.poster[h];
  if (hode.felt.length !== t.poster[post].felt.length) return undefined;
  return celletekst(feltTekst(tekst, hode.felt[felt]));
}

// --- Spreadsheet column index --------------------------------------------------------------

export interface Kolonne {
  rader: number[];
  /** Per row of `rader`: the heading lines that apply to it, nearest first. */
  nærmeste: (string[] | undefined)[];
  /** Per row of `rader`: whether that cell is itself a heading. */
  erHode: boolean[];
}
export interface Kolonneindeks {
  celler: Blokk[];
  kolonner: Map<string, Kolonne>;
}

const indeksbuffer = new WeakMap<readonly Blokk[], { tekst: string; indeks: Kolonneindeks | undefined }>();

/** The column index of a spreadsheet's cell blocks; cached per block list and text. */
export function kolonneindeks(tekst: string, blokker: readonly Blokk[] | undefined): Kolonneindeks | undefined {
  if (!blokker || blokker.length === 0) return undefined;
  const lagret = indeksbuffer.get(blokker);
  if (lagret && lagret.tekst === tekst) return lagret.indeks;
  const indeks = byggKolonneindeks(tekst, blokker);
  indeksbuffer.set(blokker, { tekst, indeks });
  return indeks;
}

function byggKolonneindeks(tekst: string, blokker: readonly Blokk[]): Kolonneindeks | undefined {
  const celler = blokker.filter((b) => b.celle && !b.celle.formel).sort((a, b) => a.start - b.start);
  if (celler.length === 0) return undefined;
  const perKolonne = new Map<string, Blokk[]>();
  for (const c of celler) {
    const k = `${c.celle!.ark}:${c.celle!.kol}`;
    let l = perKolonne.get(k);
    if (!l) perKolonne.set(k, (l = []));
    l.push(c);
  }
  const kolonner = new Map<string, Kolonne>();
  for (const [k, liste] of perKolonne) {
    liste.sort((a, b) => a.celle!.rad - b.celle!.rad);
    const rader: number[] = [];
    const nærmeste: (string[] | undefined)[] = [];
    const erHode: boolean[] = [];
    let stabel: string[] | undefined;
    let forrige: { rad: number; hode: boolean; stabel?: string[] } | undefined;
    for (const c of liste) {
      const rad = c.celle!.rad;
      const t = celletekst(tekst.slice(c.start, c.end));
      const rettOver = forrige && forrige.rad === rad - 1 ? forrige : undefined;
      let hode = t !== "" && erOverskriftlik(t);
      if (hode && rettOver && !rettOver.hode && !erFeltnavn(t)) hode = false; // a remark
      if (hode) {
        const over = rettOver?.hode ? rettOver.stabel ?? [] : [];
        stabel = [t, ...over].slice(0, 4);
      }
      rader.push(rad);
      nærmeste.push(stabel);
      erHode.push(hode);
      forrige = { rad, hode, stabel: hode ? stabel : undefined };
    }
    kolonner.set(k, { rader, nærmeste, erHode });
  }
  return { celler, kolonner };
}

/** The cell block at a position, by binary search. */
export function celleVed(indeks: Kolonneindeks, pos: number): Blokk | undefined {
  return spennVed(indeks.celler, pos);
}

/** The span of a list sorted by start that holds a position (an empty span holds its start), by binary search. */
export function spennVed<T extends { start: number; end: number }>(c: readonly T[], pos: number): T | undefined {
  let lo = 0;
  let hi = c.length - 1;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (c[mid].start <= pos) lo = mid;
    else hi = mid - 1;
  }
  const b = c[lo];
  return b && b.start <= pos && pos < Math.max(b.end, b.start + 1) ? b : undefined;
}

/** The heading lines (nearest first, at most 4) over the cell at a position, or nothing. */
export function kolonneOverskrift(indeks: Kolonneindeks, pos: number): string[] | undefined {
  const b = celleVed(indeks, pos);
  if (!b) return undefined;
  const kol = indeks.kolonner.get(`${b.celle!.ark}:${b.celle!.kol}`);
  if (!kol) return undefined;
  // The stack of the nearest row above the cell.
  let lo = 0;
  let hi = kol.rader.length - 1;
  const rad = b.celle!.rad;
  let funnet = -1;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    if (kol.rader[mid] < rad) { funnet = mid; lo = mid + 1; } else hi = mid - 1;
  }
  return funnet < 0 ? undefined : kol.nærmeste[funnet];
}
