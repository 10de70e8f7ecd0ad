// Numbers in tables: phone-, account- and organisation-shaped numbers that
// are references (KID, order numbers, amounts) or runs of consecutive
// numbers (row numbers, serials) are no personal data and are dropped.
import type { Funn, Funntypeid } from "../funn";
import type { Blokk, Celle, Detekteringsinndata, Rad } from "../pass";
import { TELEFONMERKE } from "../regler/telefon";
import {
  KID_OVERSKRIFT, feltTekst, feltVed, kolonneindeks, kolonneOverskrift, lesTabell, overskriftForFelt, referanseOverskrift, spennVed,
  type DelimitertTabell, type Kolonneindeks,
} from "./lesing";
import { kolonneart } from "./kolonner";
import { Funnsok } from "./tabellfunn";
import { tabellvisninger } from "./visninger";
import { reForan, treff } from "../regler/ramme";

const TALLTYPER = new Set<Funntypeid>(["phone", "orgnr", "kontonr"]);
const PERSONDATA = new Set<Funntypeid>(["person", "fnr", "dnr", "idnr", "email", "phone", "address", "kontonr", "iban", "secret"]);

const TELEFONORD = /telefon|mobil|tlf|phone|direkte/iu;
const TELEFON_ELLER_KONTO = /telefon|mobil|tlf|konto/iu;

// A phone label at the end of the text before a number: the phone rules' labels, words holding
// telefon, tlf, mobil or direkte, the short forms, and the place words that need a colon. Only tested
// for: the character before a label is searched as one (UTENFOR_ORD), not looked behind at, as the web
// view compiles no look-behind, and the test finds the same.
const ETTER_LAPP = "(?:[ .]?(?:nr|nummer)\\.?)?(?:\\s*\\([^()\\n]{0,20}\\))?";
export const UTENFOR_ORD = "(?:^|[^\\p{L}\\p{N}])";
export const TELEFONLAPP_SLUTT = new RegExp(
  `(?:${UTENFOR_ORD}(?:${TELEFONMERKE}|mob|tel|dir)\\.?|\\p{L}*(?:telefon|tlf|mobil|direkte)\\p{L}*\\.?)${ETTER_LAPP}\\s*[:.]?\\s*(?:\\+47|0047)?[\\s()]*$` +
    `|${UTENFOR_ORD}(?:t|d|m|arbeid|jobb|privat|hjem|hjemme|kontor|sentralbord|faks|fax|vakt)${ETTER_LAPP}\\s*:\\s*(?:\\+47|0047)?[\\s()]*$`,
  "iu",
);
const VCARD_TEL = /^(?:item\d+\.)?TEL[;:]/iu;
const PLUSS47_FORAN = /(?:\+|00)47\)?[\s.()-]*$/u;
const KJEDESKILLE = /^\s*(?:[,;/&–-]|og|eller)\s*$/iu;

const KID_LAPP = reForan("(?<!\\p{L}|\\p{N})(?:kid(?:[ .-]?(?:nr|nummer|no)\\.?)?|kundeidentifikasjon|betalingsreferanse)(?!\\p{L})", "giu");
const KID_LINJE = /^(?:kid(?:[ .-]?(?:nr|nummer|no)\.?)?|(?:kundeidentifikasjon|betalingsreferanse)(?:\s*\(kid\))?|referanse\s*\(kid\))\s*[:.]?$/iu;
const KID_MANGLER = /mangler|ikke|uten|ingen|n\/a/iu;
const KONTOFORM = /^\d{4}\.\d{2}\.\d{5}$/u;
const NUMMERLINJE =
  /^(?:faktura|invoice|ordre|order|bestilling|bilag|avtale|kontrakt|sak|journal|prosjekt|dokument)s?[ .-]?(?:nr|nummer|no|number|#)\.?\s*:?$/iu;

/** A heading or word that names an identifier (Ordrenr, Kunde-ID, Referanse), not a phone. */
export function navngirIdentifikator(tekst: string): boolean {
  const t = tekst.trim().replace(/:$/u, "").trim();
  if (t === "" || TELEFONORD.test(t)) return false;
  if (/^(?:kontakt[ -]?)?(?:nr|nummer)\.?$/iu.test(t)) return false;
  return /(?:nr|nummer|referanse)\.?$/iu.test(t) || /^id$|[-_]id$/iu.test(t) || referanseOverskrift(t);
}

type Telefonart = "telefon" | "annet" | "person" | undefined;

interface Overskriftscelle extends Celle {
  hode: string;
}
interface Radcelle extends Celle {
  rad: Rad;
  k: number;
}

const etterStart = (a: Celle, b: Celle) => a.start - b.start;

/** What one run of the pass looks up, each made on first use. */
class Oppslag {
  private indeksen?: { v: Kolonneindeks | undefined };
  private tabellen?: { v: DelimitertTabell | undefined };
  private hoder?: Overskriftscelle[];
  private radceller?: Radcelle[];
  private personer?: Funnsok;
  private readonly arter = new Map<Funn, Telefonart>();
  private readonly plass = new Map<Funn, number>();
  readonly harCeller: boolean;

  constructor(
    readonly tekst: string, readonly funn: readonly Funn[], readonly telefoner: readonly Funn[],
    readonly blokker: readonly Blokk[] | undefined, readonly rader: readonly Rad[] | undefined,
  ) {
    this.harCeller = !!blokker?.some((b) => b.celle);
    telefoner.forEach((f, i) => this.plass.set(f, i));
  }

  indeks(): Kolonneindeks | undefined {
    if (!this.harCeller) return undefined;
    this.indeksen ??= { v: kolonneindeks(this.tekst, this.blokker) };
    return this.indeksen.v;
  }

  tabell(): DelimitertTabell | undefined {
    if (this.harCeller) return undefined;
    this.tabellen ??= { v: lesTabell(this.tekst) };
    return this.tabellen.v;
  }

  /** The heading lines over a position: spreadsheet lines, else the heading of its table column. */
  overskrifter(pos: number): string[] {
    const indeks = this.indeks();
    if (indeks) return kolonneOverskrift(indeks, pos) ?? [];
    if (!this.hoder) {
      const test = (h: string) => kolonneart(h) !== undefined || TELEFONORD.test(h) || navngirIdentifikator(h);
      const ut: Overskriftscelle[] = [];
      for (const v of tabellvisninger(this.tekst, this.blokker, this.rader, test)) {
        for (const rad of v.rader) rad.forEach((c, k) => c && v.hoder[k] && ut.push({ start: c.start, end: c.end, hode: v.hoder[k] }));
      }
      this.hoder = ut.sort(etterStart);
    }
    const c = spennVed(this.hoder, pos);
    return c ? [c.hode] : [];
  }

  radcelle(pos: number): Radcelle | undefined {
    if (!this.radceller) {
      const ut: Radcelle[] = [];
      for (const rad of this.rader ?? []) rad.forEach((c, k) => ut.push({ start: c.start, end: c.end, rad, k }));
      this.radceller = ut.sort(etterStart);
    }
    return spennVed(this.radceller, pos);
  }

  personI(s: number, e: number): boolean {
    this.personer ??= new Funnsok(this.funn.filter((f) => f.type === "person"));
    return this.personer.overlapper(s, e).length > 0;
  }

  linje(pos: number): [number, number] {
    const s = this.tekst.lastIndexOf("\n", pos - 1) + 1;
    const n = this.tekst.indexOf("\n", pos);
    return [s, n < 0 ? this.tekst.length : n];
  }

  /** The nearest non-blank line above the line of a position. */
  linjenOver(pos: number): string | undefined {
    let e = this.linje(pos)[0] - 1;
    while (e >= 0) {
      const s = this.tekst.lastIndexOf("\n", e - 1) + 1;
      const l = this.tekst.slice(s, e).trim();
      if (l !== "") return l;
      e = s - 1;
    }
    return undefined;
  }

  aleneILinjen(f: Funn): boolean {
    const [s, e] = this.linje(f.start);
    return this.tekst.slice(s, e).trim() === f.text.trim();
  }

  /** What a phone number is: a telephone, another number, a person's, or nothing known. */
  telefonArt(f: Funn): Telefonart {
    if (this.arter.has(f)) return this.arter.get(f);
    const art = this.klassifiser(f);
    this.arter.set(f, art);
    return art;
  }

  private klassifiser(f: Funn): Telefonart {
    const t = this.tekst;
    const [ls, le] = this.linje(f.start);
    const foranPaLinjen = t.slice(Math.max(ls, f.start - 48), f.start);
    const hoder = this.overskrifter(f.start);
    const sisteOrd = /(\p{L}[\p{L}\p{N}._-]*)([^\p{L}\p{N}]*)$/u.exec(t.slice(Math.max(0, f.start - 80), f.start).replace(/<[^<>]*>/gu, " "));
    const venstre = this.radcelle(f.start);
    const venstreCelle = venstre && venstre.k > 0 ? venstre.rad[venstre.k - 1] : undefined;
    const venstreTekst = venstreCelle && venstreCelle.end - venstreCelle.start <= 30 ? t.slice(venstreCelle.start, venstreCelle.end) : "";
    if (
      TELEFONLAPP_SLUTT.test(foranPaLinjen) ||
      (f.start - ls <= 100 && VCARD_TEL.test(t.slice(ls, le).trimStart())) ||
      /^(?:\+47|0047)/u.test(f.text) ||
      PLUSS47_FORAN.test(t.slice(Math.max(0, f.start - 12), f.start)) ||
      (sisteOrd && TELEFONORD.test(sisteOrd[1])) ||
      TELEFONORD.test(venstreTekst) ||
      hoder.some((h) => TELEFONORD.test(h))
    ) {
      return "telefon";
    }
    // A number listed after a telephone (41234567, 92345678 / 22334455) is one too.
    const i = this.plass.get(f) ?? 0;
    const forrige = i > 0 ? this.telefoner[i - 1] : undefined;
    if (forrige && forrige.end <= f.start && KJEDESKILLE.test(t.slice(forrige.end, f.start)) && this.telefonArt(forrige) === "telefon") {
      return "telefon";
    }
    if (hoder.length && navngirIdentifikator(hoder[0])) return "annet";
    if (sisteOrd && navngirIdentifikator(sisteOrd[1]) && !/[,;|\t)–—-]/u.test(sisteOrd[2])) return "annet";
    if (this.personI(ls, le)) return "person";
    if (venstre && this.personI(venstre.rad[0].start, venstre.rad[venstre.rad.length - 1].end)) return "person";
    return undefined;
  }
}

/** A finding in a reference column: a spreadsheet column under a reference heading, or a whole CSV cell under KID. */
function iReferansekolonne(o: Oppslag, f: Funn): boolean {
  const indeks = o.indeks();
  if (indeks) {
    const linjer = kolonneOverskrift(indeks, f.start);
    return !!linjer?.length && referanseOverskrift(linjer[0]) && !linjer.slice(1).some((l) => TELEFON_ELLER_KONTO.test(l));
  }
  const tabell = o.tabell();
  if (!tabell) return false;
  const ved = feltVed(tabell, f.start);
  const hode = overskriftForFelt(o.tekst, tabell, f.start);
  if (!ved || !hode || !KID_OVERSKRIFT.test(hode)) return false;
  if (feltTekst(o.tekst, tabell.poster[ved[0]].felt[ved[1]]) !== f.text) return false;
  return f.type !== "phone" || !/\s/u.test(f.text);
}

const utenBlankOgPrefiks = (f: Funn) => !/\s/u.test(f.text) && !/^(?:\+|00)/u.test(f.text);

/** A phone alone on its line under an invoice, order or case number label. */
function underNummerlinje(o: Oppslag, f: Funn): boolean {
  if (f.type !== "phone" || !utenBlankOgPrefiks(f) || !o.aleneILinjen(f)) return false;
  const over = o.linjenOver(f.start);
  return over !== undefined && NUMMERLINJE.test(over);
}

/** A phone or account number written after a KID label, not in account form. */
function etterKid(o: Oppslag, f: Funn): boolean {
  if (f.type !== "phone" && f.type !== "kontonr") return false;
  if (KONTOFORM.test(f.text)) return false;
  if (f.type === "phone" && !utenBlankOgPrefiks(f)) return false;
  const t = o.tekst;
  const [ls] = o.linje(f.start);
  const fra = Math.max(ls, f.start - 48);
  const vindu = t.slice(fra, f.start);
  for (const m of treff(KID_LAPP, vindu)) {
    const etter = vindu.slice(m.index);
    const foran = t.slice(Math.max(ls, fra + m.index - 16), fra + m.index);
    const mangler = KID_MANGLER.test(etter) || /(?:uten|ingen|mangler)\s*$/iu.test(foran);
    const medKonto = /konto|account/iu.test(etter) || /konto\p{L}*\.?\s*(?:og|&|\/|\+|eller)\s*$/iu.test(foran);
    if (mangler || medKonto) continue;
    return true;
  }
  if (!o.aleneILinjen(f)) return false;
  const over = o.linjenOver(f.start);
  return over !== undefined && KID_LINJE.test(over);
}

const tallverdi = (f: Funn): number => {
  let s = f.text.replace(/\D/gu, "");
  if (f.type === "phone" && /^(?:\+|00)47/u.test(f.text.trim())) s = s.replace(/^(?:00)?47/u, "");
  return Number(s);
};

/**
 * Runs: findings whose numbers are consecutive integers, at least three distinct
 * values. Table columns interleave in the text, so runs are found by value, not by place.
 */
function rekker(liste: readonly Funn[]): Funn[][] {
  const ordnet = liste.map((f) => ({ f, v: tallverdi(f) })).filter((x) => Number.isSafeInteger(x.v)).sort((a, b) => a.v - b.v);
  const ut: Funn[][] = [];
  let rekke: Funn[] = [];
  let verdier = 0;
  let forrige = NaN;
  const avslutt = () => {
    if (verdier >= 3) ut.push(rekke.sort((a, b) => a.start - b.start));
    rekke = [];
    verdier = 0;
  };
  for (const { f, v } of ordnet) {
    if (v !== forrige && v !== forrige + 1) avslutt();
    if (v !== forrige) verdier++;
    rekke.push(f);
    forrige = v;
  }
  avslutt();
  return ut;
}

/** The phones of a run that go: never the telephones; all the rest when one is another number; else the unknown ones that still form runs. */
function telefonerSomGaar(o: Oppslag, rekke: Funn[]): Funn[] {
  const arter = rekke.map((f) => o.telefonArt(f));
  if (arter.includes("annet")) return rekke.filter((_, i) => arter[i] !== "telefon");
  return rekker(rekke.filter((_, i) => arter[i] === undefined)).flat();
}

export function tallITabell(funn: Funn[], tekst: string, blokker?: readonly Blokk[], rader?: readonly Rad[]): Funn[] {
  const tall = funn.filter((f) => TALLTYPER.has(f.type));
  if (tall.length === 0 && !funn.some((f) => f.type === "postnr")) return funn;
  const telefoner = tall.filter((f) => f.type === "phone");
  const o = new Oppslag(tekst, funn, telefoner, blokker, rader);
  const fjernet = new Set<Funn>();
  for (const f of tall) {
    if (iReferansekolonne(o, f) || underNummerlinje(o, f) || etterKid(o, f)) fjernet.add(f);
  }
  for (const type of TALLTYPER) {
    const igjen = tall.filter((f) => f.type === type && !fjernet.has(f));
    for (const rekke of rekker(igjen)) {
      for (const f of type === "phone" ? telefonerSomGaar(o, rekke) : rekke) fjernet.add(f);
    }
  }
  // Postcodes under headings mean little once nothing personal is left in the sheet.
  const indeks = o.indeks();
  if (indeks && !funn.some((f) => !fjernet.has(f) && PERSONDATA.has(f.type))) {
    for (const f of funn) if (f.type === "postnr" && kolonneOverskrift(indeks, f.start)?.length) fjernet.add(f);
  }
  return fjernet.size ? funn.filter((f) => !fjernet.has(f)) : funn;
}

// A declaration, so the setup can name it while the module graph is still loading.
export function tallITabellPass(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  return tallITabell(funn, inn.tekst, inn.blokker, inn.rader);
}
