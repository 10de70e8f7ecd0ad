// Whether a found string is the value at that place: context checks read the
// decoded text around an occurrence (through tekstForan and tekstEtter, so
// escapes and percent-encoding count as what they encode) and never more than
// a bounded window, so a check near one offset stays cheap in a long text.
import { FILENDELSER } from "../detect";
import { erSeparator, hemmelighetHer, staarAlene } from "../detect/hemmelighet";
import { jsonNokkel, jsonOverskrift } from "../detect/tabell/json";
import { kolonnetype } from "../detect/tabell/tabellfunn";
import { ordtester } from "./ordtester";
import { foldetTekst, liten, ocrFoldet, tegnenheter, tekstEtter, tekstForan } from "../grunn/sokeform";
import type { Sokeord } from "./sokeord";

export { hemmelighetHer, staarAlene };

const BOKSTAV_SIFFER = /[\p{L}\p{N}]/u;
const erOrdtegn = (c: string | undefined): boolean => c !== undefined && c !== "" && BOKSTAV_SIFFER.test(c);

// ---------------------------------------------------------------------------
// Fields

const samlet = (s: string): string => liten(s).replace(/\s+/gu, " ").trim();

export function iSammeCelle(tekst: string, start: number, slutt: number, ord: Sokeord, linjekant = false): boolean {
  const celler = ord.celler;
  if (!celler?.length) return false;
  const lengst = Math.max(...celler.map(([f]) => f.length));
  const grense = 2 * lengst + 40;
  // Line breaks end a field in any case; with linjekant a field never spans lines either.
  const stopp = (c: string): boolean => erSeparator(c) || (linjekant && c === "\u2028");
  let a = start;
  while (a > 0 && start - a < grense && !stopp(tekst[a - 1])) a--;
  if (start - a >= grense) return false;
  let b = slutt;
  while (b < tekst.length && b - slutt < grense && !stopp(tekst[b])) b++;
  if (b - slutt >= grense) return false;
  const foran = samlet(tekst.slice(a, start));
  const etter = samlet(tekst.slice(slutt, b));
  return celler.some(([f, e]) => samlet(f) === foran && samlet(e) === etter) && staarAlene(tekst, a, b);
}

// ---------------------------------------------------------------------------
// Next to a person

interface Personindeks {
  forsteOrd: Map<string, string[]>;
}
const personindekser = new WeakMap<Sokeord[], { lengde: number; indeks: Personindeks }>();

function personindeks(liste: Sokeord[]): Personindeks {
  const husket = personindekser.get(liste);
  if (husket && husket.lengde === liste.length) return husket.indeks;
  const forsteOrd = new Map<string, string[]>();
  for (const o of liste) {
    if (o.type !== "person" || o.alene || o.text.length < 3 || (o.stor && o.text.length <= 3)) continue;
    const t = liten(o.text);
    const f = /^[\p{L}\p{N}]+/u.exec(t)?.[0];
    if (!f) continue;
    const l = forsteOrd.get(f) ?? [];
    l.push(t);
    forsteOrd.set(f, l);
  }
  const indeks = { forsteOrd };
  personindekser.set(liste, { lengde: liste.length, indeks });
  return indeks;
}

export function vedSidenAvPerson(tekst: string, start: number, slutt: number, liste: Sokeord[]): boolean {
  let a = start;
  while (a > 0 && start - a < 2000 && !".!?\n".includes(tekst[a - 1])) a--;
  let b = slutt;
  while (b < tekst.length && b - slutt < 2000 && !".!?\n".includes(tekst[b])) b++;
  const setning = tekst.slice(a, b);
  if (setning.includes("[PERSON_")) return true;
  const l = liten(setning);
  const { forsteOrd } = personindeks(liste);
  for (const m of l.matchAll(/[\p{L}\p{N}]+/gu)) {
    if (m.index > 0 && erOrdtegn(l[m.index - 1])) continue;
    const kandidater = forsteOrd.get(m[0]);
    if (!kandidater) continue;
    for (const k of kandidater) {
      if (!l.startsWith(k, m.index)) continue;
      let e = m.index + k.length;
      if (l[e] === "s" && !/\p{L}/u.test(l[e + 1] ?? "")) e++;
      if (!/\p{L}/u.test(l[e] ?? "")) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Behind a label

const ROLLE_NR =
  "(?:ansatt|personal|kunde|klient|medlem|pasient|bruker|elev|student|deltaker|beboer|leietaker|abonnent|forsikring|polise|adgangskort|kort|låne|lån|avtale|kontrakt|søker|arbeidstaker|mottaker|ressurs|målepunkt|måler|anlegg|kandidat|andel|skade|anmeldelse|journal|oppdrag)s?[ -]?(?:nr|nummer|id)";
const ETIKETT_FORAN = new RegExp(
  `(?<!\\p{L}|\\p{N})(?:(?:sak|saksnr|saksnummer|journalnr|nav-sak|sf-sak|(?:vår|var|deres) (?:referanse|ref\\.?)|saksref|saksreferanse)[:.]?|${ROLLE_NR}[:.]?(?:\\s*[a-zæøå]{1,4}-)?)\\s*$`,
  "iu",
);

export function celleNokkel(ark: string, kolonne: string | number): string {
  return `${ark}:${kolonne}`;
}

function csvOverskrift(tekst: string, start: number): string | undefined {
  const linjeStart = tekst.lastIndexOf("\n", start - 1) + 1;
  const foran = tekst.slice(linjeStart, start);
  const skille = [";", "\t", ","].find((s) => foran.includes(s) || tekst.slice(0, 200).includes(s));
  if (!skille) return undefined;
  const kolonne = foran.split(skille).length - 1;
  const forste = tekst.slice(0, Math.max(0, tekst.indexOf("\n")) || tekst.length).replace(/\r$/, "");
  const h = forste.split(skille)[kolonne];
  return h === undefined ? undefined : liten(h.trim().replace(/^"|"$/g, ""));
}

export function bakMerkelappHer(
  tekst: string,
  start: number,
  slutt: number,
  ord: Sokeord,
  filId?: string,
  celle?: string,
): boolean {
  if (ord.type === "secret") return hemmelighetHer(tekst, start, slutt);
  if (ord.iRad && !ord.medPerson && filId !== undefined && tekst.slice(start, slutt) === ord.text && staarAlene(tekst, start, slutt)) {
    const kolonner = ord.kolonner?.get(filId);
    if (kolonner) {
      if (celle !== undefined) {
        if (celle === "?" || kolonner.has(celle)) return true;
      } else if ([...kolonner].some((k) => k.startsWith("csv:"))) {
        const h = csvOverskrift(tekst, start);
        if (h !== undefined ? kolonner.has(`csv:${h}`) : ord.filer?.has(filId)) return true;
      }
    } else if (ord.filer?.has(filId)) return true;
  }
  // A JSON member's whole value under a key that names its kind ("postnr": "0182").
  const nokkel = jsonNokkel(tekst, start, slutt);
  if (nokkel !== undefined && kolonnetype(jsonOverskrift(nokkel)) === ord.type) return true;
  const foran = tekst.slice(Math.max(0, start - 400), start).trimEnd();
  return ETIKETT_FORAN.test(foran.slice(-40));
}

// ---------------------------------------------------------------------------
// Shapes of numbers

/** Decoded, no white space, dashes as "-", fraction slashes as "/", runs of letters and digits as "|". */
export function tekstform(tekst: string): string {
  return tegnenheter(tekst)
    .tekst.replace(/\s+/gu, "")
    .replace(/[\u2010-\u2015\u2212\uFE58]/g, "-")
    .replace(/[\u2044\u2215]/g, "/")
    .replace(/[\p{L}\p{N}]+/gu, "|");
}

const MANED_AAR = /^\d{1,2}[^\p{L}]+(?:19|20)\d\d$/u;
const bokstaverOgSifre = (t: string): string => t.replace(/[^\p{L}\p{N}]/gu, "");

export function kortTallEllerManed(tekst: string): boolean {
  return /^\d{1,5}$/.test(bokstaverOgSifre(tekst)) || MANED_AAR.test(tekst.trim());
}

export function tallEllerManed(tekst: string): boolean {
  const d = tegnenheter(tekst).tekst.trim();
  return /^\d+$/.test(d) || MANED_AAR.test(d);
}

export function kortEllerManed(ordtekst: string, tekst: string, start: number): boolean {
  const form = tekstform(ordtekst);
  if (form.length <= 1) return false;
  const manedAar = MANED_AAR.test(ordtekst.trim());
  if ((/^\d{1,5}$/.test(bokstaverOgSifre(ordtekst)) && form.includes("/")) || manedAar) {
    if (!manedAar) return true;
    if (form.includes("/")) return true;
  }
  return manedAar && /(?<!\p{L}|\p{N})(?:uke|veke|week|wk)[\s._-]*$/iu.test(tekstForan(tekst, start, 40));
}

export function ordMedTall(tekst: string, start: number, slutt: number, medBindestrek = true): boolean {
  const ord = tekst.slice(start, slutt);
  if (!/^\p{L}{3,14}$/u.test(ord) || !ordtester.erOrdbokord(ord)) return false;
  const etter = tekst.slice(slutt, slutt + 20);
  if (/^[ \u00A0]\d{1,4}(?!\d)/u.test(etter) && !/^[ \u00A0]\d{1,4}[ \u00A0]*(?:år|mnd|måned|uke)(?!\p{L})/iu.test(etter)) return true;
  return medBindestrek && /^-\p{Ll}/u.test(etter);
}

// ---------------------------------------------------------------------------
// Paths, links, case fields and dates

const SLUTTER_MED_ENDELSE = new RegExp(`\\.(?:${FILENDELSER})$`, "i");
const KODET_SKRÅSTREK = /%(?:25)*(?:2f|5c)/i;
const URL_SKJEMA = /(?<!\p{L}|\p{N})\p{L}[\p{L}\p{N}+.-]*:\/\//u;
const STILIGNENDE = /^(?:[A-Za-z]:\\|[\\/~]|\.{1,2}[\\/])/;

function likerSti(foran: string): boolean {
  const kutt = (s: string): string => s.replace(/^[^\p{L}\p{N}\\/~.]+/u, "");
  const prøv = (s: string): boolean => STILIGNENDE.test(kutt(s));
  if (prøv(foran)) return true;
  const i1 = Math.max(...['"', "'", "=", ">", "("].map((c) => foran.lastIndexOf(c)));
  const i2 = Math.max(...['"', "'", ">", "("].map((c) => foran.lastIndexOf(c)));
  return (i1 >= 0 && prøv(foran.slice(i1 + 1))) || (i2 >= 0 && prøv(foran.slice(i2 + 1))) || URL_SKJEMA.test(foran);
}

export function iStiEllerLenke(tekst: string, start: number, slutt: number, sti = false, linjekant = false): boolean {
  if (liknerDato(tekst, start, slutt, sti, linjekant)) return false;
  const før = tekstForan(tekst, start, 1);
  const etter = tekstEtter(tekst, slutt, 1);
  if (før === "/" || før === "\\" || etter === "/" || etter === "\\") return true;
  let a = start;
  while (a > 0 && start - a < 300 && !/\s/u.test(tekst[a - 1])) a--;
  let b = slutt;
  while (b < tekst.length && b - slutt < 300 && !/\s/u.test(tekst[b])) b++;
  const foran = tekst.slice(a, start);
  let bak = tekst.slice(slutt, b);
  const kutt = bak.search(/[<>"]/);
  if (kutt >= 0) bak = bak.slice(0, kutt);
  bak = bak.replace(/[.,;:!?)\]}»"']+$/u, "");
  if (new RegExp(`${KODET_SKRÅSTREK.source}$`, "i").test(foran) || new RegExp(`^${KODET_SKRÅSTREK.source}`, "i").test(bak)) return true;
  if (SLUTTER_MED_ENDELSE.test(bak)) return true;
  const skråForan = /[\\/]/.test(foran);
  if (skråForan && /[\\/]/.test(bak)) return true;
  return skråForan && likerSti(foran);
}

const SAKSETIKETT = new RegExp(
  `(?<!\\p{L}|\\p{N})(?:(?:arkiv[\\s._-]*)?saks?(?:[\\s._-]*(?:nr|nummer))?|(?:(?:vår|deres)[\\s._-]*)?(?:saks?[\\s._-]*)?(?:ref|referanse)(?:[\\s._-]*(?:nr|nummer))?|journal[\\s._-]*(?:nr|nummer|post(?:[\\s._-]*(?:nr|id))?)|j[\\s._-]*\\.?[\\s._-]*post|nav-sak|sf-sak|${ROLLE_NR})[\\s._:=#-]*$`,
  "iu",
);

export function iSaksfelt(tekst: string, start: number, slutt: number, sti = false, linjekant = false): boolean {
  if (liknerDato(tekst, start, slutt, sti, linjekant)) return false;
  const foran = tekstForan(tekst, start, 40);
  if (SAKSETIKETT.test(foran)) return true;
  let i = foran.length - 1;
  while (i >= 0 && /[([{"'«“‘<*_`]/u.test(foran[i])) i--;
  const c = foran[i];
  if (i < 0 || c === "\n" || c === "\r" || c === "/" || c === "\\" || c === "=") return true;
  if (foran.endsWith("](")) return true;
  const rå = tekst.slice(Math.max(0, start - 400), start);
  if (rå.lastIndexOf("<![CDATA[") > rå.lastIndexOf("]]>")) return true;
  if (rå.lastIndexOf("<") > rå.lastIndexOf(">")) return true;
  if (/[\s;,|>]/u.test(c ?? "") && !/\s/u.test(tekst.slice(start, slutt))) return true;
  return false;
}

const DAG = "(?:0?[1-9]|[12]\\d|3[01])";
const VERSJONSORD = /(?:^|[^\p{L}])(?:v|ver|vers|versjon|rev|revisjon|nr|utg|utgave)\.?$/iu;
let sisteDato: { tekst: string; start: number; slutt: number; n: string; svar: boolean } | undefined;

function dagFør(kontekst: string, skille: string): RegExpExecArray | null {
  return new RegExp(`(?<!\\p{L}|\\p{N})(${DAG})${skille.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&")}$`, "u").exec(kontekst);
}

function gyldigDag(kontekst: string, m: RegExpExecArray): boolean {
  const foran = kontekst.slice(0, m.index);
  if (/\d\.$/.test(foran)) return false;
  return !(foran.endsWith(".") && VERSJONSORD.test(foran.slice(0, -1)));
}

/** Whether a month-and-year-like occurrence is the tail of a full date. */
export function liknerDato(tekst: string, start: number, slutt: number, sti = false, linjekant = false): boolean {
  const n = `${sti ? 1 : 0}${linjekant ? 1 : 0}`;
  if (sisteDato && sisteDato.tekst === tekst && sisteDato.start === start && sisteDato.slutt === slutt && sisteDato.n === n)
    return sisteDato.svar;
  const svar = liknerDatoUtenBuffer(tekst, start, slutt, sti, linjekant);
  sisteDato = { tekst, start, slutt, n, svar };
  return svar;
}

const FILNAVN_FRAM = new RegExp(`\\.(?:${FILENDELSER})(?!\\p{L}|\\p{N})`, "iu");
/** The text right after goes on to a file name ("." and a known extension) before a line or clause ends. */
function filnavnFram(etter: string): boolean {
  const stopp = etter.search(/[\n,;:!?«»"<>–—]/u);
  return FILNAVN_FRAM.test(stopp < 0 ? etter : etter.slice(0, stopp));
}

const ER_XML = /^\s*(?:<\?xml|<!DOCTYPE|<\w)/i;
/** Raw XML after an occurrence as its text: markup gone, CDATA kept, breaks, tabs and non-breaking hyphens as text. */
function xmlSomTekst(xml: string): string {
  return xml
    .replace(/<!--[\s\S]*?(?:-->|$)/g, "")
    .replace(/<\?[\s\S]*?(?:\?>|$)/g, "")
    .replace(/<!\[CDATA\[([\s\S]*?)(?:\]\]>|$)/g, (_, c: string) => c.replace(/</g, "\uE000"))
    .replace(/<(?:[\w.-]+:)?(?:br|cr|line-break)\b[^>]*>|<\/(?:[\w.-]+:)?p\s*>/gi, "\n")
    .replace(/<(?:[\w.-]+:)?tab\b[^>]*>/gi, " ")
    .replace(/<(?:[\w.-]+:)?noBreakHyphen\b[^>]*>/gi, "-")
    .replace(/<[^>]*(?:>|$)/g, "")
    .replace(/\uE000/g, "<");
}

function liknerDatoUtenBuffer(tekst: string, start: number, slutt: number, sti: boolean, linjekant: boolean): boolean {
  const rå = tekst.slice(start, slutt);
  let verdi = tegnenheter(rå, { adresse: true }).tekst.replace(/[\u2000+]/g, " ");
  // Encoded blanks stay marked (U+2000) in this reading, for step 6.
  const kontekstMerket = tekstForan(tekst, start, 80, { adresse: true });
  const kontekst = kontekstMerket.replace(/[\u2000+]/g, " ");
  const erDag = (m: RegExpExecArray | null): m is RegExpExecArray => m !== null && gyldigDag(kontekst, m);
  // 1. Six digits of month and year right after a day.
  if (/^(?:0[1-9]|1[0-2])(?:19|20)\d\d$/.test(verdi) && erDag(/(?<!\p{L}|\p{N})(0[1-9]|[12]\d|3[01])$/u.exec(kontekst))) return true;
  // 2. Digits joined by an invisible character: read again with soft hyphens kept.
  if (/^\d+$/.test(verdi) && verdi !== rå) {
    const synlig = tegnenheter(rå, { adresse: true, usynlig: true }).tekst.replace(/[\u2000+]/g, " ");
    if (/^\d{1,2}\u00AD(?:19|20)\d\d$/.test(synlig)) verdi = synlig;
  }
  // 3. Only a month, non-letters and a year can be a date's tail.
  const m = /^(\d{1,2})([^\p{L}\d]+)((?:19|20)\d\d)$/u.exec(verdi);
  if (!m || +m[1] < 1 || +m[1] > 12) return false;
  const skille = m[2];
  // 4. A day before it with the same separator, or with "." or "-".
  if (skille.length <= 3 && !/[\\/]/.test(skille) && erDag(dagFør(kontekst, skille))) return true;
  if (erDag(/(?<!\p{L}|\p{N})(0?[1-9]|[12]\d|3[01])[.-]$/u.exec(kontekst))) return true;
  // 5. Else only a day and "/" can make it a date.
  const ds = /(?<!\p{L}|\p{N}|[\\/._-])(0?[1-9]|[12]\d|3[01])\/$/u.exec(kontekst);
  if (!ds) return false;
  // 6. In a path or after an encoded blank, a line without a query is no date.
  let linje = kontekst.slice(kontekst.lastIndexOf("\n") + 1);
  if (!kontekst.includes("\n") && kontekst.length >= 80) {
    // A long line: its raw text back to the line start (outside paths to the last blank), decoded when it may hold escapes.
    let før = tekst.slice(Math.max(0, start - 2000), start);
    før = før.slice(Math.max(før.lastIndexOf("\n"), sti ? -1 : Math.max(før.lastIndexOf(" "), før.lastIndexOf("\t"))) + 1);
    if (/[?#%&\\]/.test(før) || /[?#%&\\]/.test(før.normalize("NFKC"))) før = tegnenheter(før, { adresse: true }).tekst;
    linje = før.slice(før.lastIndexOf("\n") + 1);
  }
  const sisteOrd = linje.slice(Math.max(linje.lastIndexOf(" "), linje.lastIndexOf("\t")) + 1);
  const utenSporring = !/[?#]/.test(sti ? linje : sisteOrd);
  const førDag = kontekstMerket[ds.index - 1];
  if (utenSporring && (sti || førDag === "\u2000" || førDag === "+")) return false;
  // 7. The word before the day: none, one without a slash, or one ending a clause: a date.
  const førDagen = kontekst.slice(0, ds.index);
  const ordFør = /(\S+)[ \t]+$/u.exec(førDagen)?.[1];
  if (ordFør === undefined || !/[\\/]/.test(ordFør) || /[,;:|!?»")\]]$/u.test(ordFør)) return true;
  // 8. A file name after it: no date; in a line-bounded field, or else, a date.
  if (filnavnFram(tekstEtter(tekst, slutt, 80))) return false;
  if (linjekant) return true;
  const etterRå = tekst.slice(slutt, slutt + 400);
  if (etterRå.includes("<") && ER_XML.test(tekst.slice(0, 200)) && filnavnFram(xmlSomTekst(etterRå).slice(0, 80))) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Names

// What a person does right after the name, also in minutes and reports (Liv orienterte om saken, Siv la fram budsjettet), bokmål and nynorsk.
const JAN_TOR_OLE_VERB = new Set(
  ("kom kommer var er har hadde ringte ringer sa sier skal vil kan må fikk får ble blir går gikk bor mener ønsker svarte svarer skrev skriver " +
    "møtte forteller fortalte sto står jobber trenger bruker tok tar sendte sender " +
    "orienterte orienterer presenterte presenterer innledet innleder la legger foreslo foreslår spurte spør påpekte påpeker " +
    "understreket understreker opplyste opplyser minnet viste stilte takket deltok deltar refererte refererer redegjorde " +
    "seier meiner fekk vart gjekk bur skreiv fortel fortalde jobbar treng brukar tek sende ønskjer spurde " +
    "peikte understreka takka").split(" "),
);
const IKKE_ETTER_JTO = new Set("kl og eller fra til".split(" "));
const IKKE_ETTER_TOR = new Set("i på etter før neste denne morgen formiddag ettermiddag kveld natt uke".split(" "));

function ordEtter(tekst: string, i: number): string {
  return /^[ \u00A0]+(\p{L}+)/u.exec(tekst.slice(i, i + 40))?.[1] ?? "";
}
function ordForan(tekst: string, i: number): string {
  return /(\p{L}+)[ \u00A0]+$/u.exec(tekst.slice(Math.max(0, i - 40), i))?.[1] ?? "";
}
const erSmå = (o: string): boolean => /^\p{Ll}/u.test(o);
const erStor = (o: string): boolean => /^\p{Lu}/u.test(o);

export function kortNavnHer(tekst: string, start: number, ord: Sokeord, egneOrd: Iterable<string> = []): boolean {
  const t = ord.text;
  const her = tekst.slice(start, start + t.length);
  if (/^\p{Lu}{2,4}$/u.test(t)) return her === t;
  if (liten(her) !== liten(t) || !/^\p{Lu}\p{Ll}/u.test(her)) return false;
  const slutt = start + t.length;
  const etter = tekst.slice(slutt, slutt + 30);
  const foran = ordForan(tekst, start);
  const neste = ordEtter(tekst, slutt);
  if (ordtester.erOrdbokord(t)) {
    const medTall = /^[ \u00A0]\d{1,4}(?!\d)/u.test(etter) && !/^[ \u00A0]\d{1,4}[ \u00A0]*(?:år|mnd|måned|uke)/iu.test(etter);
    if ((medTall || /^-\p{Ll}/u.test(etter)) && !(erSmå(foran) && /^[ \u00A0]\d{1,2}\.[ \u00A0]?(?:\d{1,2}|\p{L}{3,})/u.test(etter))) return false;
  }
  if (/^(?:jan|tor|ole)$/iu.test(t)) {
    const eiendom = /^[sS][ \u00A0]+(\p{Ll}+)/u.exec(etter);
    const ok =
      (eiendom && !IKKE_ETTER_JTO.has(eiendom[1]) && !(liten(t) === "tor" && IKKE_ETTER_TOR.has(eiendom[1]))) ||
      JAN_TOR_OLE_VERB.has(neste) ||
      (erSmå(foran) && erSmå(neste));
    if (!ok) return false;
  }
  const egne = new Set([...egneOrd].map(liten));
  const ordlik = ordtester.erOrdliktFornavn(t) || Array.from(t).length === 2;
  if (ordlik && erStor(neste)) {
    if (!egne.has(liten(neste))) return false;
  } else if (ordlik) {
    if (!(erSmå(foran) || /^['’]?s(?!\p{L})/u.test(etter) || JAN_TOR_OLE_VERB.has(neste))) return false;
  }
  // The name lists first: the word tests behind ikkeNavneord cost far more.
  const annen = (o: string): boolean =>
    erStor(o) && !egne.has(liten(o)) && (ordtester.erFornavn(o) || ordtester.erEtternavn(o)) &&
    !ordtester.ikkeNavneord(o) && !ordtester.erVanligKodeord(o);
  return !annen(foran) && !annen(neste);
}

const ENGELSKE_PAR: Record<string, Set<string>> = {
  even: new Set("if though so when more less better worse after before now then with without still larger smaller higher lower".split(" ")),
  line: new Set("manager managers item items of break breaks number numbers no chart graph length spacing feed height width total totals amount description".split(" ")),
  tone: new Set("of down deaf setting settings".split(" ")),
  mark: new Set("as all each every read unread complete".split(" ")),
};
const MANEDER = "januar|februar|mars|april|mai|juni|juli|august|september|oktober|november|desember|jan|feb|mar|apr|jun|jul|aug|sep|okt|nov|des";
const PRONOMEN = new Set("jeg meg du deg han ham hun henne vi oss dere de dem den det seg".split(" "));

let sisteOverskrift: { tekst: string; svar: [number, string | undefined] } | undefined;
function overskriftslinje(tekst: string): [number, string | undefined] {
  if (sisteOverskrift?.tekst === tekst) return sisteOverskrift.svar;
  let fra = 0;
  let svar: [number, string | undefined] = [0, undefined];
  while (fra < tekst.length && fra < 2000) {
    const slutt = tekst.indexOf("\n", fra);
    const linje = tekst.slice(fra, slutt < 0 ? tekst.length : slutt);
    if (linje.trim() && !linje.trimStart().startsWith("#")) {
      svar = [fra, linje];
      break;
    }
    if (slutt < 0) break;
    fra = slutt + 1;
  }
  sisteOverskrift = { tekst, svar };
  return svar;
}

export function erNavnHer(tekst: string, start: number, slutt: number, sterkt = false, iFilen = false): boolean {
  const navn = tekst.slice(start, slutt);
  if (!/^\p{Lu}/u.test(navn)) return false;
  const neste = liten(ordEtter(tekst, slutt));
  if (ENGELSKE_PAR[liten(navn)]?.has(neste)) return false;
  // A column heading: the first non-empty line that is no comment.
  const [fra, overskrift] = overskriftslinje(tekst);
  if (overskrift !== undefined && start >= fra && start < fra + overskrift.length && !/\d/.test(overskrift)) {
    const celler = overskrift.split(/[;\t|,]/).map((c) => c.trim());
    if (celler.length >= 3 && celler.includes(navn) && !celler.some((c) => c !== navn && c.split(/\s+/).some((o) => ordtester.erFornavn(o) || ordtester.erEtternavn(o))))
      return false;
  }
  if (!sterkt) return true;
  const etter = tekst.slice(slutt, slutt + 30);
  const foranTekst = tekst.slice(Math.max(0, start - 30), start);
  if (new RegExp(`^[ \\u00A0]+(?:${MANEDER}|vår|sommer|høst|vinter)?[ \\u00A0]*(?:19|20)\\d\\d`, "iu").test(etter) && new RegExp(`^(?:${MANEDER})$`, "iu").test(navn))
    return false;
  if (new RegExp(`^(?:${MANEDER})$`, "iu").test(navn) && /\d[ \u00A0.]*$/u.test(foranTekst)) return false;
  if (new RegExp(`^(?:${MANEDER}|vår|sommer|høst|vinter)$`, "iu").test(navn) && staarAlene(tekst, start, slutt)) return false;
  const foran = ordForan(tekst, start);
  if (erSmå(foran) && !["og", "eller", "samt"].includes(foran)) return true;
  if (/^[ \u00A0]*(?:kr\b|nok\b|-\d|\d[\d .]*(?:,-|[ \u00A0]*kr|[ \u00A0]*nok))/iu.test(etter)) return false;
  if (iFilen) return true;
  if (/^-\p{Ll}/u.test(etter)) return false;
  const og = /^[ \u00A0]+(?:og|eller|&)[ \u00A0]+(\p{Ll}+)/u.exec(etter);
  if (og && !PRONOMEN.has(og[1])) return false;
  let i = start - 1;
  while (i >= 0 && (tekst[i] === " " || tekst[i] === "\u00A0")) i--;
  return i >= 0 && !/[.!?\n\r([{"'«»“”‘’\-–—•#*>\d]/u.test(tekst[i]);
}

// ---------------------------------------------------------------------------
// Kept values

export interface BeholdtForekomst {
  start: number;
  end: number;
  verdi: string;
  rene: boolean;
}

export function beholdteForekomster(tekst: string, verdier: Iterable<string>, ocr = false, foldet = foldetTekst(tekst, true)): BeholdtForekomst[] {
  const ut: BeholdtForekomst[] = [];
  const erSifferTegn = (c: string | undefined): boolean => c !== undefined && c >= "0" && c <= "9";
  const sammeSort = (a: string | undefined, b: string | undefined): boolean =>
    erOrdtegn(a) && erOrdtegn(b) && erSifferTegn(a) === erSifferTegn(b);
  const former = ocr ? [foldet, ocrFoldet(foldet)] : [foldet];
  for (const verdi of verdier) {
    const v = foldetTekst(verdi, true);
    for (const [fi, f] of former.entries()) {
    const nål = (fi === 0 ? v : ocrFoldet(v)).flat.replace(/\s+/g, "");
    if (!nål) continue;
    const flat = f.flat;
    for (let i = flat.indexOf(nål); i >= 0; i = flat.indexOf(nål, i + 1)) {
      const s = f.kart[i];
      const e = f.kartSlutt[i + nål.length - 1];
      if (ut.some((u) => u.start === s && u.end === e && u.verdi === verdi)) continue;
      const før = tekst[s - 1];
      const etter = tekst[e];
      const hale = /[._+-]/.test(før ?? "") && erOrdtegn(tekst[s - 2]);
      ut.push({ start: s, end: e, verdi, rene: !sammeSort(før, tekst[s]) && !sammeSort(tekst[e - 1], etter) && !hale });
    }
    }
  }
  return ut;
}

