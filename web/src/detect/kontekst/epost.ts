// Names in e-mail: «skrev» lines, display names in header blocks (From:, To:,
// Cc: beside Subject: or Sent:), and greetings and closings in mail texts.
// The names are kept with the run for the mail-header pass after the base pass.
import type { RaaFunn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erEtternavn, erFornavn } from "../leksikon";
import { iOrdboka } from "../ordbok";
import { erAvsenderord, erPartikkel } from "../ordtester";
import { lesSomNavn, ufolsom, type Navnespenn } from "./felles";

const ORD = "\\p{Lu}[\\p{L}'’]*(?:-\\p{Lu}[\\p{L}'’]*)*";
const PART = "(?:van|von|der|den|de|la|di|del|della|dela|delos|du|des|af|bin|ibn|dos|das)";
const NAVN = `${ORD}(?:[ \\t]+(?:${PART}[ \\t]+){0,2}${ORD}){0,3}`;
const ADRESSE = "[^\\s<>\\[\\]()\"',;:@]+@[^\\s<>\\[\\]()\"',;:@]+\\.\\p{L}{2,}";
const ADRESSEDEL = `(?:[ \\t]*(?:<(${ADRESSE})>|\\[mailto:(${ADRESSE})\\]))?`;
const TID = /\d{1,2}[:.]\d{2}/u;

const FRIPOST = new RegExp(
  "^(?:gmail|googlemail|hotmail|outlook|live|msn|yahoo|ymail|icloud|me|mac|aol|gmx|protonmail|proton|yandex|zoho|fastmail|tutanota|mail|online|telenor|getmail|broadpark|altibox|frisurf|start|lyse|c2i|ebnett|tele2)\\.[a-z]{2,3}(?:\\.[a-z]{2})?$",
  "iu",
);

const liten = (w: string) => w.toLowerCase();
const bret = (w: string) => liten(w).replace(/ø/gu, "o").replace(/æ/gu, "ae").replace(/å/gu, "a").replace(/[éèê]/gu, "e").replace(/ü/gu, "u").replace(/ö/gu, "o").replace(/ä/gu, "a");
const varianter = (w: string) => [...new Set([liten(w), bret(w), liten(w).replace(/ø/gu, "oe").replace(/å/gu, "aa")])];

/** A name word (three letters or more) begins a part of the domain, or from five letters on stands inside one. */
function navnIDomene(ord: string[], domene: string): boolean {
  const deler = liten(domene).split(/[.-]/u);
  return ord.some((w) => w.length >= 3 && varianter(w).some((v) => deler.some((d) => d.startsWith(v) || (v.length >= 5 && d.includes(v)))));
}

/** A display name fits its address. */
function passer(ord: string[], adresse: string | undefined, vendt: boolean, paVegne: boolean): boolean {
  if (ord.some((w) => !erPartikkel(w) && erAvsenderord(w))) return false;
  if (!adresse) return ord.length >= 2;
  const [lokal, domene] = liten(adresse).split("@");
  if (navnIDomene(ord, domene)) return false;
  if (vendt || paVegne) return true;
  const iLokal = (w: string) => varianter(w).some((v) => v.length >= 2 && lokal.includes(v));
  // A mailbox named for what it holds (Arkiv <arkiv@…>, Kalender) is no person; a name that is also a word is.
  if (ord.length === 1) return iLokal(ord[0]) && (erFornavn(ord[0]) || erEtternavn(ord[0]) || !iOrdboka(liten(ord[0])));
  if (ord.some(iLokal) || FRIPOST.test(domene)) return true;
  const a = bret(ord[0])[0];
  const z = bret(ord[ord.length - 1])[0];
  return (lokal.startsWith(a) && lokal.slice(1).includes(z)) || (lokal.startsWith(z) && lokal.slice(1).includes(a));
}

// --- «skrev» lines ------------------------------------------------------------------------

// Sticky: tried at one line start at a time (`skrevTreff`).
const SKREV = new RegExp(`^(.{0,120}?)(?<!\\p{L})(?:${ufolsom("skrev|skreiv")})[ \\t]+(${NAVN}|${ORD},[ \\t]*${ORD})${ADRESSEDEL}[ \\t]*:[ \\t]*$`, "ymud");
const SKREV_SLUTT = /(?:wrote|skrev|skreiv)(?:[ \t]+følgende)?[ \t]*:[ \t]*$/gimu;
const NAVN_FORAN = new RegExp(`(?:^|[^\\p{L}])(${NAVN}|${ORD},[ \\t]*${ORD})${ADRESSEDEL}[ \\t]*\\r?\\n?[ \\t]*$`, "ud");

const SKREVORD = new RegExp(ufolsom("skrev|skreiv"), "g");
const erLinjeslutt = (c: number) => c === 10 || c === 13 || c === 0x2028 || c === 0x2029;

/**
 * What a global SKREV would find over the text, tried only at the starts of the lines that hold the word: a match lies in one line
 * (its `^` and `$` are a line's), and the search from every line start costs a try of each length up to 120.
 */
function skrevTreff(t: string): RegExpExecArray[] {
  const ut: RegExpExecArray[] = [];
  SKREVORD.lastIndex = 0;
  for (let ord = SKREVORD.exec(t); ord; ord = SKREVORD.exec(t)) {
    let start = ord.index;
    while (start > 0 && !erLinjeslutt(t.charCodeAt(start - 1))) start--;
    SKREV.lastIndex = start;
    const m = SKREV.exec(t);
    if (m) ut.push(m);
    let slutt = ord.index;
    while (slutt < t.length && !erLinjeslutt(t.charCodeAt(slutt))) slutt++;
    SKREVORD.lastIndex = slutt;
  }
  SKREV.lastIndex = 0;
  return ut;
}

interface Treff { n: Navnespenn; helhet?: string }

function lesNavn(t: string, s: number, e: number): Treff | undefined {
  const tekst = t.slice(s, e);
  const komma = tekst.indexOf(",");
  if (komma > 0) {
    const etter = lesSomNavn(t, s, s + komma, true);
    const gs = e - tekst.slice(komma + 1).trimStart().length;
    const fore = lesSomNavn(t, gs, e, true);
    if (!etter || !fore) return undefined;
    return { n: { s, e, ord: [...fore.ord, ...etter.ord] }, helhet: `${t.slice(gs, e)} ${t.slice(s, s + komma)}` };
  }
  const n = lesSomNavn(t, s, e, true);
  return n ? { n } : undefined;
}

function skrevlinjer(t: string, ut: RaaFunn[]): void {
  const legg = (s: number, e: number, adresse: string | undefined) => {
    const r = lesNavn(t, s, e);
    if (!r) return;
    if (adresse && navnIDomene(r.n.ord, adresse.split("@")[1])) return;
    const f: RaaFunn = { type: "person", text: t.slice(r.n.s, r.n.e), start: r.n.s, end: r.n.e, confidence: 0.85, source: "regel" };
    if (r.helhet) f.helhet = r.helhet;
    ut.push(f);
  };
  for (const m of skrevTreff(t)) {
    const adresse = m[3] ?? m[4];
    if (!/\d/u.test(m[1]) || !(adresse || TID.test(m[1]))) continue;
    legg(m.indices![2][0], m.indices![2][1], adresse);
  }
  for (const m of t.matchAll(SKREV_SLUTT)) {
    const fra = Math.max(0, m.index - 300);
    const foran = t.slice(fra, m.index);
    const n = NAVN_FORAN.exec(foran);
    if (!n) continue;
    const adresse = n[2] ?? n[3];
    const ns = fra + n.indices![1][0];
    const linjestart = t.lastIndexOf("\n", ns - 1) + 1;
    const forNavn = t.slice(Math.max(linjestart, ns - 120), ns);
    const datert = /\d/u.test(forNavn) && /(?:\d|,|am|pm)[ \t]*$/iu.test(forNavn) && (TID.test(forNavn) || !!adresse);
    const alene = !!adresse && /^[ \t>]*$/u.test(forNavn);
    if (!datert && !alene) continue;
    legg(ns, fra + n.indices![1][1], adresse);
  }
}

// --- Header blocks ------------------------------------------------------------------------

const HODELINJE = /^[ \t>]*(?:\*\*)?([\p{L}-]+(?:[ \t][\p{L}-]+){0,2})(?:\*\*)?[ \t]*:(?:\*\*)?[ \t]*(.*)$/u;
const ADRESSELAPP = /^(?:from|to|cc|bcc|reply-to|sender|resent-[\p{L}-]+|fra|frå|til|kopi|blindkopi|svar til|från|till|kopia|von|an)$/iu;
const EMNELAPP = /^(?:subject|sent|emne|sendt|ämne|skickat|betreff|gesendet|message-id|mime-version|in-reply-to)$/iu;
const TITTEL = /^(?:(?:dr|fru|herr|frk|prof|mr|ms|mrs|miss)\.?[ \t]+)+/iu;
const VISNINGSNAVN = new RegExp(`^(${ORD}(?:[ \\t]+${ORD})?|${ORD},[ \\t]*${ORD})$`, "u");

interface Hodelinje { s: number; lapp: string; vs: number; verdi: string }

/** Split an address value at "," and ";" outside quotes and brackets. */
function adressedeler(verdi: string): [number, number][] {
  const ut: [number, number][] = [];
  let fra = 0;
  let sitat = false;
  let dybde = 0;
  for (let i = 0; i < verdi.length; i++) {
    const c = verdi[i];
    if (c === '"') sitat = !sitat;
    else if (!sitat && (c === "<" || c === "(" || c === "[")) dybde++;
    else if (!sitat && (c === ">" || c === ")" || c === "]")) dybde = Math.max(0, dybde - 1);
    else if (!sitat && dybde === 0 && (c === "," || c === ";")) {
      ut.push([fra, i]);
      fra = i + 1;
    }
  }
  ut.push([fra, verdi.length]);
  return ut;
}

function visningsnavn(t: string, s: number, e: number, ut: RaaFunn[]): void {
  const del = t.slice(s, e);
  let adresse: string | undefined;
  let ns = s;
  let ne = e;
  const vinkel = new RegExp(`^(.*?)[ \\t]*(?:<(${ADRESSE})>|\\[mailto:(${ADRESSE})\\])`, "u").exec(del);
  const bar = new RegExp(`^[ \\t]*(${ADRESSE})[ \\t]*\\(([^()]*)\\)`, "u").exec(del);
  if (vinkel) {
    adresse = vinkel[2] ?? vinkel[3];
    ne = s + vinkel[1].length;
  } else if (bar) {
    adresse = bar[1];
    ns = s + bar[0].indexOf("(", bar[1].length) + 1;
    ne = ns + bar[2].length;
  } else if (new RegExp(ADRESSE, "u").test(del)) return;
  // Quotes, a title and tails (brackets, via, på vegne av, |, dashes) away.
  let navn = t.slice(ns, ne);
  const paVegne = /[ \t](?:via|på vegne av|on behalf of)[ \t]/iu.test(navn);
  const hale = /[ \t]*(?:\(|[ \t](?:via|på vegne av|on behalf of)[ \t]|\||[–—/]|[ \t]-[ \t]).*$/iu.exec(navn);
  if (hale) navn = navn.slice(0, hale.index);
  const foran = /^[ \t"'“”]*/u.exec(navn)![0].length;
  ns += foran;
  navn = navn.slice(foran);
  const tittel = TITTEL.exec(navn);
  if (tittel) { ns += tittel[0].length; navn = navn.slice(tittel[0].length); }
  navn = navn.replace(/[ \t"'“”]+$/u, "");
  ne = ns + navn.length;
  if (!VISNINGSNAVN.test(navn)) return;
  const vendt = navn.includes(",");
  const ord = navn.split(/[ \t,]+/u).filter(Boolean);
  if (!passer(ord, adresse, vendt, paVegne)) return;
  const f: RaaFunn = { type: "person", text: navn, start: ns, end: ne, confidence: 0.85, source: "regel" };
  if (vendt) {
    const [etter, fore] = navn.split(/[ \t]*,[ \t]*/u);
    f.helhet = `${fore} ${etter}`;
  }
  ut.push(f);
}

/** The header blocks' address values; true when the text has a header block. */
function hodeblokker(t: string, ut: RaaFunn[]): boolean {
  let funnet = false;
  let blokk: Hodelinje[] = [];
  const avslutt = () => {
    if (blokk.some((h) => ADRESSELAPP.test(h.lapp)) && blokk.some((h) => EMNELAPP.test(h.lapp))) {
      funnet = true;
      for (const h of blokk) {
        if (!ADRESSELAPP.test(h.lapp)) continue;
        for (const [a, b] of adressedeler(h.verdi)) visningsnavn(t, h.vs + a, h.vs + b, ut);
      }
    }
    blokk = [];
  };
  let fortsett: Hodelinje | undefined;
  for (let s = 0; s <= t.length; ) {
    const n = t.indexOf("\n", s);
    let e = n < 0 ? t.length : n;
    if (e > s && t[e - 1] === "\r") e--;
    const linje = t.slice(s, e);
    const m = linje.length <= 2000 ? HODELINJE.exec(linje) : null;
    if (fortsett && linje.trim() !== "" && !(m && (ADRESSELAPP.test(m[1].trim()) || EMNELAPP.test(m[1].trim())))) {
      // An address value ending in "," or ";" goes on here.
      const innrykk = linje.length - linje.trimStart().length;
      const h = { s, lapp: fortsett.lapp, vs: s + innrykk, verdi: linje.slice(innrykk) };
      blokk.push(h);
      fortsett = /[,;][ \t]*$/u.test(linje) ? h : undefined;
    } else if (m) {
      const lapp = m[1].trim().replace(/\*+/gu, "");
      const vs = s + linje.length - m[2].length;
      const h = { s, lapp, vs, verdi: m[2] };
      blokk.push(h);
      fortsett = ADRESSELAPP.test(lapp) && /[,;][ \t]*$/u.test(m[2]) ? h : undefined;
    } else {
      avslutt();
      fortsett = undefined;
    }
    if (n < 0) break;
    s = n + 1;
  }
  avslutt();
  return funnet;
}

// --- Greetings and closings of mail texts ------------------------------------------------------

const HILSEN =
  "hi|hello|hey|dear|hej|hei hei|heia|halla|morn|god ettermiddag|best regards|kind regards|warm regards|warmest regards|regards|best wishes|all the best|yours sincerely|sincerely|yours faithfully|many thanks|thank you|thanks|cheers|tusen takk|takk for meg|takk|med venleg helsing|venleg helsing|beste helsing|helsing|med vänliga hälsningar|vänliga hälsningar|hälsningar|med venlig hilsen|venlig hilsen|vh|med vennlig hilsen|vennlig hilsen|beste hilsen|mvh|hilsen";
const HILSEN_NAVN = new RegExp(
  `(?:^|\\n)[ \\t>]*(?:(?:${ufolsom(HILSEN)})[ \\t]*[,.!:]?|--)[ \\t]*(?:(?:${ufolsom("dr|mr|ms|mrs|miss|fru|herr|frk|prof")})\\.?[ \\t]+)?(?:\\r?\\n[ \\t>]*){0,2}(${NAVN})[ \\t]*(?:[,|–—-].*)?(?=\\r?\\n|$)`,
  "gud",
);

function hilsener(t: string, ut: RaaFunn[]): void {
  for (const m of t.matchAll(HILSEN_NAVN)) {
    const [s, e] = m.indices![1];
    const n = lesSomNavn(t, s, e, true);
    if (!n || n.ord.some((w) => erAvsenderord(w))) continue;
    ut.push({ type: "person", text: t.slice(n.s, n.e), start: n.s, end: n.e, confidence: 0.8, source: "regel" });
  }
}

/** Names of mail headers, attribution lines and mail greetings; the result is kept with the run. */
export function epostnavn(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  const ut: RaaFunn[] = [];
  if (/skrev|skreiv|wrote/iu.test(t)) skrevlinjer(t, ut);
  if (t.includes(":") && hodeblokker(t, ut)) hilsener(t, ut);
  if (inn.kjoring) inn.kjoring.epostnavn = { tekst: t, blokker: inn.blokker, funn: ut };
  return ut;
}
