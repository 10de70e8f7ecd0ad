// Values split over table cells (Kari | Hansen, 010203 | 12345), and phone
// numbers written as dated references in a cell (20240115/3 under Telefon).
import type { Funntypeid, RaaFunn } from "../funn";
import type { Celle, Detekteringsinndata } from "../pass";
import { erEtternavn, erFornavn, erSvaktFornavn } from "../leksikon";
import { regelFunn, reglerFor } from "../regler";
import { sjekkFodselsnummer } from "../sjekker";
import { celletekst, erOverskriftlik, kolonneindeks, kolonneOverskrift, lesTabell, overskriftForFelt } from "../tabell/lesing";
import { kjentNavn, tabellrader, trimmet } from "./felles";

const DELT = new Set<Funntypeid>(["person", "fnr", "dnr", "kontonr"]);
// Only the rules that can find what a row keeps: the others' findings would be thrown away.
const DELTE_REGLER = reglerFor(DELT);
const TELEFONREGLER = reglerFor(new Set(["phone"]));
const ETT_ORD = /^\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?$/u;
const DATODEL = /^(\d{2})[ ./-]?(\d{2})[ ./-]?(\d{2}|\d{4})$/u;
const erSiffercelle = (v: string) => /^\d+$/u.test(v);

interface Del {
  /** Start in the joined text. */
  j: number;
  s: number;
  e: number;
  tekst: string;
}

function fnrFunn(a: Del, b: Del, ut: RaaFunn[]): void {
  let sifre: string | undefined;
  const dato = DATODEL.exec(a.tekst);
  if (dato && /^\d{5}$/u.test(b.tekst)) sifre = dato[1] + dato[2] + dato[3].slice(-2) + b.tekst;
  else if (erSiffercelle(a.tekst) && erSiffercelle(b.tekst) && a.tekst.length + b.tekst.length === 11) sifre = a.tekst + b.tekst;
  if (!sifre) return;
  const sjekk = sjekkFodselsnummer(sifre);
  if (!sjekk.ok) return;
  const type = sjekk.dnummer ? "dnr" : "fnr";
  for (const d of [a, b]) ut.push({ type, text: d.tekst, start: d.s, end: d.e, confidence: 0.9, source: "regel", helhet: sifre });
}

/** The rule detector over each row's cells joined; findings over two or more cells split back per cell. */
interface Bit {
  d: Del;
  fra: number;
  til: number;
}

// Second-tier first names (Petter) count: they are first names, only weaker alone.
const somFornavn = (o: string) => erFornavn(o) || erSvaktFornavn(o);
const ordI = (b: Bit) => b.d.tekst.slice(b.fra, b.til).split(/[\s-]+/u).filter((o) => o !== "");

/**
 * How many cell parts a name spans: it grows into the next cell only while the
 * parts so far are all first names and the next holds a known name repeating
 * none of their words, with no comma and first name after it in its cell
 * ("Ingrid Brekke" | "Fødselsnummer: …" stays in its cell).
 */
function navnedeler(biter: Bit[]): number {
  let n = 1;
  for (; n < biter.length; n++) {
    const sa = biter.slice(0, n).flatMap(ordI);
    const neste = ordI(biter[n]);
    const etter = /^\s*,\s*(\p{L}+)/u.exec(biter[n].d.tekst.slice(biter[n].til));
    const sett = new Set(sa.map((o) => o.toLowerCase()));
    if (!sa.every(somFornavn) || !neste.some(kjentNavn) || neste.some((o) => sett.has(o.toLowerCase())) || (etter && erFornavn(etter[1]))) break;
  }
  return n;
}

export function delteCeller(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  const ut: RaaFunn[] = [];
  for (const rad of tabellrader(inn)) {
    const deler: Del[] = [];
    let samlet = "";
    for (const c of rad) {
      const [s, e] = trimmet(t, c.start, c.end);
      if (e <= s) continue;
      const tekst = t.slice(s, e);
      const forrige = deler[deler.length - 1];
      if (forrige) {
        const inntil = erSiffercelle(forrige.tekst) && erSiffercelle(tekst) && (forrige.tekst.length === 1 || tekst.length === 1);
        if (!inntil) samlet += " ";
      }
      deler.push({ j: samlet.length, s, e, tekst });
      samlet += tekst;
    }
    if (deler.length < 2) continue;
    // Only two neighbouring cells that both begin with a capital or both hold digits can share a value.
    const kanDele = deler.some((d, i) => i > 0 &&
      ((/^\p{Lu}/u.test(d.tekst) && /^\p{Lu}/u.test(deler[i - 1].tekst)) || (/\d/u.test(d.tekst) && /\d/u.test(deler[i - 1].tekst))));
    if (!kanDele) continue;
    // Surname and given name found turned: the rule detector's reading of the two in text order is left out.
    const vendte = new Set<number>();
    for (let i = 1; i < deler.length; i++) {
      const [a, b] = [deler[i - 1], deler[i]];
      fnrFunn(a, b, ut);
      if (ETT_ORD.test(a.tekst) && ETT_ORD.test(b.tekst) && erEtternavn(a.tekst) && !erFornavn(a.tekst) && erFornavn(b.tekst)) {
        const helhet = `${b.tekst} ${a.tekst}`;
        for (const d of [a, b]) ut.push({ type: "person", text: d.tekst, start: d.s, end: d.e, confidence: 0.8, source: "regel", helhet });
        vendte.add(a.j);
      }
    }
    for (const f of regelFunn(samlet, true, DELTE_REGLER)) {
      if (!DELT.has(f.type)) continue;
      let biter = deler
        .filter((d) => d.j < f.end && f.start < d.j + d.tekst.length)
        .map((d) => {
          const fra = Math.max(f.start, d.j) - d.j;
          const til = Math.min(f.end, d.j + d.tekst.length) - d.j;
          return { d, fra, til };
        });
      if (biter.length < 2) continue;
      if (f.type === "person" && biter.length === 2 && vendte.has(biter[0].d.j)) continue;
      if (f.type === "person") {
        const forste = biter[0];
        const bit = forste.d.tekst.slice(forste.fra, forste.til);
        const delvis = forste.fra > 0 || forste.til < forste.d.tekst.length;
        if ((delvis && !bit.split(/[\s-]+/u).some(kjentNavn)) || /\p{L}+,\s*$/u.test(forste.d.tekst.slice(0, forste.fra))) biter = biter.slice(1);
        biter = biter.slice(0, navnedeler(biter));
      }
      if (biter.length === 0) continue;
      const helhet = biter.length > 1 ? biter.map((b) => b.d.tekst.slice(b.fra, b.til)).join(" ") : undefined;
      for (const { d, fra, til } of biter) {
        const [s, e] = trimmet(t, d.s + fra, d.s + til);
        if (e <= s) continue;
        const g: RaaFunn = { ...f, text: t.slice(s, e), start: s, end: e };
        if (helhet && f.type === "person") g.helhet = helhet;
        else if (helhet) g.helhet = f.text;
        else delete g.helhet;
        ut.push(g);
      }
    }
  }
  // A value found by the rules and by the neighbouring cells is kept once, at its best confidence.
  const beste = new Map<string, RaaFunn>();
  for (const f of ut) {
    const k = `${f.type}:${f.start}:${f.end}`;
    const g = beste.get(k);
    if (!g || f.confidence > g.confidence) beste.set(k, f);
  }
  return [...beste.values()];
}

// --- Phones as dated references -----------------------------------------------------------

const REFERANSEDATO = /(?:19|20)\d{2}(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])[/-]/u;
const CELLESTART = /^(\d{8})(?:\/|-\p{L})/u;

function ekteDato(s: string): boolean {
  const y = Number(s.slice(0, 4)), m = Number(s.slice(4, 6)), d = Number(s.slice(6, 8));
  const dato = new Date(Date.UTC(y, m - 1, d));
  return dato.getUTCFullYear() === y && dato.getUTCMonth() === m - 1 && dato.getUTCDate() === d;
}

function godtaTelefon(foran: string, sifre: string): boolean {
  const samlet = foran + sifre;
  return regelFunn(samlet, true, TELEFONREGLER).some((f) => f.type === "phone" && f.start === foran.length && f.end === samlet.length);
}

/** The heading row of a cell's table among the rows: the nearest all-heading row above with as many cells. */
function radoverskrift(t: string, rader: Celle[][], r: number, k: number): string | undefined {
  for (let i = r - 1; i >= 0 && i >= r - 200; i--) {
    const rad = rader[i];
    const tekster = rad.map((c) => celletekst(t.slice(c.start, c.end)));
    if (tekster.every((x) => x !== "" && erOverskriftlik(x) && !x.split(/\s+/u).some(kjentNavn))) return rad.length === rader[r].length ? tekster[k] : undefined;
  }
  return undefined;
}

export function telefonIReferanse(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!REFERANSEDATO.test(t)) return [];
  const ut: RaaFunn[] = [];
  const tatt = new Set<number>();
  const prov = (s: number, e: number, forslag: (string | undefined)[]) => {
    const [a, b] = trimmet(t, s, e);
    const m = CELLESTART.exec(t.slice(a, b));
    if (!m || tatt.has(a) || !ekteDato(m[1])) return;
    if (!forslag.some((f) => f !== undefined && godtaTelefon(f, m[1]))) return;
    tatt.add(a);
    ut.push({ type: "phone", text: m[1], start: a, end: a + 8, confidence: 0.86, source: "regel" });
  };
  const indeks = kolonneindeks(t, inn.blokker);
  if (indeks) {
    for (const c of indeks.celler) prov(c.start, c.end, [kolonneOverskrift(indeks, c.start)?.[0]].map((h) => h && `${h}:\t`));
  }
  const rader = tabellrader(inn);
  rader.forEach((rad, r) => {
    rad.forEach((c, k) => {
      const foran = k > 0 ? `${t.slice(rad[k - 1].start, rad[k - 1].end).trim()}\t` : undefined;
      const h = radoverskrift(t, rader, r, k);
      prov(c.start, c.end, [foran, h && `${h}:\t`]);
    });
  });
  if (!indeks) {
    const tabell = lesTabell(t);
    if (tabell) {
      for (const p of tabell.poster) {
        for (const [s, e] of p.felt) {
          const h = overskriftForFelt(t, tabell, s);
          prov(s, e, [h && `${h}:\t`]);
        }
      }
    }
  }
  return ut;
}
