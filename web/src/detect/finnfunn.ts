// The detection pipeline: one extracted text in, its findings out. The base
// pass runs the rule detector per block and then the contextual detectors;
// overlap resolution keeps one finding per span; the chain passes look at the
// whole text with the findings in hand. Detectors that live in their own
// modules come in a setup (`Detektoroppsett`) by their named place, and the
// pipeline runs without the ones a setup leaves out.
import { entityKeyFor, type Funn, type RaaFunn } from "./funn";
import { regelFunnIBlokker } from "./regler";
import { lesbarTekst } from "../grunn/sokeform";
import { iKilden, paFlatTekst } from "./tabell/dekodet";
import { standardoppsett } from "./oppsett";
import { overlappsok } from "./kjede/felles";
import { DATOSPOR, fnrNokkel, fodselsdatoMonster } from "./sjekker";
import { reForan, treff } from "./regler/ramme";
import { KONTEKSTDETEKTORER, ETTERPASS, KJEDEPASS, ferdigeFunn, nyttFunn, type Blokk, type Rad, type Bildefakta, type Verden, type Detekteringsinndata, type Funnpass, type Navneoppslag, type Detektoroppsett } from "./pass";

export { KONTEKSTDETEKTORER, ETTERPASS, KJEDEPASS, slaSammenFunn, erVirksomhetsnavn, ferdigeFunn, nyttFunn } from "./pass";
export type { Blokk, Celle, Rad, Bildefakta, Verden, Detekteringsinndata, Grunndetektor, Funnpass, Kontekstnavn, Etterpassnavn, Kjedepassnavn, Dekodingsomslag, Gateadressesok, Navneoppslag, Detektoroppsett } from "./pass";

/** The passes of the world variant: the finishing group after gardsnummer's friends is left out. */
const VERDEN_ETTERPASS = ETTERPASS.slice(0, ETTERPASS.indexOf("enkForetak"));
const VERDEN_KJEDEPASS = KJEDEPASS.slice(0, KJEDEPASS.indexOf("enkleFornavn"));

const etterStart = (a: { start: number }, b: { start: number }) => a.start - b.start;
// Blocks the rules take one rule at a time (`regelFunnIBlokker`): enough that a rule's code stays at hand, few enough to hold.
const BLOKKER_PER_GRUPPE = 256;

function kjorPass(funn: Funn[], pass: Funnpass | undefined, inn: Detekteringsinndata): Funn[] {
  if (!pass) return funn;
  const ut = pass(funn, inn);
  // Most passes hand back their findings in order already: the sort (stable) would give the same list.
  return ut === funn ? funn : etterStartAllerede(ut) ? ut : [...ut].sort(etterStart);
}

function etterStartAllerede(funn: readonly Funn[]): boolean {
  for (let i = 1; i < funn.length; i++) if (funn[i - 1].start > funn[i].start) return false;
  return true;
}

// --- The base pass --------------------------------------------------------------------

function linjeblokker(tekst: string): Blokk[] {
  const ut: Blokk[] = [];
  let s = 0;
  for (;;) {
    const n = tekst.indexOf("\n", s);
    const e = n < 0 ? tekst.length : n;
    if (e > s) ut.push({ start: s, end: e });
    if (n < 0) return ut;
    s = n + 1;
  }
}

function grunndetektorer(inn: Detekteringsinndata, medVerden: boolean, o: Detektoroppsett): RaaFunn[] {
  const raa: RaaFunn[] = [];
  const kjorPaBlokker = (kjor: (t: string) => RaaFunn[]) => {
    for (const b of inn.blokker) {
      const t = inn.tekst.slice(b.start, b.end);
      if (t.trim() === "") continue;
      for (const f of kjor(t)) raa.push({ ...f, start: f.start + b.start, end: f.end + b.start });
    }
  };
  // The rules over a group of blocks at a time, rule by rule; their findings are their own, moved in place, in block order.
  let gruppe: { blokk: Blokk; tekst: string }[] = [];
  const regleneOverGruppen = () => {
    regelFunnIBlokker(gruppe.map((g) => g.tekst)).forEach((funn, n) => {
      const { start } = gruppe[n].blokk;
      for (const f of funn) {
        f.start += start;
        f.end += start;
        raa.push(f);
      }
    });
    gruppe = [];
  };
  for (const blokk of inn.blokker) {
    const tekst = inn.tekst.slice(blokk.start, blokk.end);
    if (tekst.trim() === "") continue;
    gruppe.push({ blokk, tekst });
    if (gruppe.length === BLOKKER_PER_GRUPPE) regleneOverGruppen();
  }
  regleneOverGruppen();
  for (const navn of KONTEKSTDETEKTORER) {
    const d = o.kontekst?.[navn];
    if (d) for (const f of d(inn)) raa.push(f); // a big table gives more findings than a call takes arguments
  }
  const verdenFunn = o.verdenFunn;
  if (medVerden && verdenFunn) {
    const verden = inn.verden ?? "nasjonal";
    kjorPaBlokker((t) => verdenFunn(t, verden));
  }
  return raa;
}

function grunnFunn(inn: Detekteringsinndata, medVerden: boolean, o: Detektoroppsett): Funn[] {
  const kjor = (tekst: string, blokker: Blokk[], rader: Rad[] | undefined) =>
    grunndetektorer({ ...inn, tekst, blokker, rader }, medVerden, o);
  const raa = o.dekoding ? o.dekoding(inn.tekst, inn.blokker, inn.rader, kjor) : kjor(inn.tekst, inn.blokker, inn.rader);
  let funn = ferdigeFunn(raa, inn.fileId, o.gateadresse);
  for (const navn of medVerden ? VERDEN_ETTERPASS : ETTERPASS) funn = kjorPass(funn, o.etterpass?.[navn], inn);
  return funn;
}

function funnkjede(inn: Detekteringsinndata, medVerden: boolean, o: Detektoroppsett): Funn[] {
  let funn = grunnFunn(inn, medVerden, o);
  for (const navn of medVerden ? VERDEN_KJEDEPASS : KJEDEPASS) funn = kjorPass(funn, o.kjede?.[navn], inn);
  return funn;
}

/** OCR's "$" for s and "*" for l, mended in a copy of the same length. */
export function maskinlestReparasjon(tekst: string): string {
  return tekst
    .replace(/(?<=\p{L})\$(?=\p{L})/gu, "s")
    .replace(/(?<!\p{L}|\p{N})\$(?=\p{Ll}|-\d)/gu, "S")
    .replace(/(?<=\p{Lu}\p{Ll}{2,})\*(?= \p{Lu})/gu, "l");
}

function medReparasjon(inn: Detekteringsinndata, medVerden: boolean, o: Detektoroppsett): Funn[] {
  if (inn.bilde?.maskinlest && /[$*]/.test(inn.tekst)) {
    const kopi = maskinlestReparasjon(inn.tekst);
    if (kopi !== inn.tekst) {
      return funnkjede({ ...inn, tekst: kopi }, medVerden, o).map((f) => ({ ...f, text: inn.tekst.slice(f.start, f.end) }));
    }
  }
  return funnkjede(inn, medVerden, o);
}

// --- Subject-line names ----------------------------------------------------------------

const EMNELINJE = /^[ \t]*(?:>[ \t>]*)?(?:\*\*)?\*{0,2}(?:[Ss]ubject|[Ee]mne|[ÄäÄ]mne|[Bb]etreff|SUBJECT|EMNE|ÄMNE)\*{0,2}:\*{0,2}(.*)$/gmu;
const FRAVAER_FOR = /(?:(?:fravær|fraværsmelding)(?:\s+for)?|sykmelding|sykemelding)\s*[-–—:]\s*$|(?:ang\.|angående|vedr\.|vedrørende|gjelder):?\s*$|\s[-–—]\s*$/iu;
const NAVN_SLUTT = /^(?:[.!]?\s*|\s*[,–—-]\s*\d{1,2}\p{L}\s*)$/u;
const STORT_ORD = reForan("(?<!\\p{L}|\\p{N})\\p{Lu}\\p{Ll}{2,}(?!\\p{L}|\\p{N})");

function fravaersnavn(tekst: string, funn: Funn[], fileId: string, oppslag: Navneoppslag): Funn[] {
  const nye: Funn[] = [];
  // The candidates come in text order and the findings are sorted by start,
  // so one sweep answers every overlap question (a mailbox has thousands of subject lines).
  let forbi = 0;
  let lengstSlutt = -Infinity;
  const overlappesAvFunn = (start: number, end: number) => {
    while (forbi < funn.length && funn[forbi].start < start) lengstSlutt = Math.max(lengstSlutt, funn[forbi++].end);
    if (lengstSlutt > start) return true;
    for (let j = forbi; j < funn.length && funn[j].start < end; j++) if (start < funn[j].end) return true;
    return false;
  };
  for (const linje of tekst.matchAll(EMNELINJE)) {
    const verdiStart = linje.index + linje[0].length - linje[1].length;
    for (const ord of treff(STORT_ORD, linje[1])) {
      const foran = linje[1].slice(0, ord.index);
      const etter = linje[1].slice(ord.index + ord[0].length);
      if (!NAVN_SLUTT.test(etter) || !FRAVAER_FOR.test(foran)) continue;
      const w = ord[0];
      if (!oppslag.erFornavn(w) || oppslag.erVanligOrd(w) || oppslag.iOrdboka(w)) continue;
      const start = verdiStart + ord.index;
      const end = start + w.length;
      if (overlappesAvFunn(start, end) || (nye.length > 0 && nye[nye.length - 1].end > start)) continue;
      nye.push(nyttFunn({ type: "person", text: w, start, end, confidence: 0.7, source: "regel" }, fileId));
    }
  }
  return nye.length ? [...funn, ...nye].sort(etterStart) : funn;
}

// --- Subject lines in capitals -------------------------------------------------------------

const SVARPREFIKS = /^(?:\s*(?:FWD|FW|SV|VS|RE|AW|WG|VIDERESEND)\s*:)*\s*/iu;
const FRAVAER_SLUTT = /(?:fravær|fraværsmelding)(?:\s+for)?\s*[-–—:]?\s*$|(?:sykmelding|sykemelding)\s*[-–—:]?\s*$/iu;
const HALE = /^\s*[,–—-]\s*\d{1,2}\p{L}\s*$/u;
const stor = (w: string) => w[0] + w.slice(1).toLowerCase();
const erVersalord = (w: string) => w.length >= 2 && w === w.toUpperCase() && /\p{Lu}/u.test(w);

/** The subject lines with names in capitals re-cased in a copy, and the spans that changed. */
function versalEmneKopi(tekst: string, o: Navneoppslag): { kopi: string; endret: [number, number][] } | undefined {
  // The copy is joined once at the end: splicing each line into the whole text would cost a copy per line.
  const deler: string[] = [];
  let lagt = 0;
  const endret: [number, number][] = [];
  for (const linje of tekst.matchAll(EMNELINJE)) {
    const verdi = linje[1];
    if (!/\p{Lu}{2}/u.test(verdi)) continue;
    const verdiStart = linje.index + linje[0].length - verdi.length;
    const prefiks = SVARPREFIKS.exec(verdi)![0].length;
    const resten = verdi.slice(prefiks);
    const helVersal = !/\p{Ll}/u.test(resten);
    const ord = [...resten.matchAll(/\p{L}+(?:['’-]\p{L}+)*/gu)].map((m) => ({ w: m[0], s: prefiks + m.index }));
    const navn = new Set<number>();
    const omsorg = (w: string | undefined) =>
      w !== undefined && (/^(?:syke|sjuke)$/iu.test(w) || !!o.erOmsorgsord?.(stor(w)));
    for (let i = 0; i < ord.length; i++) {
      const { w, s } = ord[i];
      if (!erVersalord(w)) continue;
      const c = stor(w);
      const forrigeErNavn = i > 0 && navn.has(i - 1) && /^\s+$/u.test(verdi.slice(ord[i - 1].s + ord[i - 1].w.length, s));
      const neste = ord[i + 1]?.w;
      const nesteEtternavn = neste !== undefined && o.erEtternavn(stor(neste)) && !o.iOrdboka(stor(neste));
      const foran = verdi.slice(0, s);
      const etter = verdi.slice(s + w.length);
      let ja = false;
      if (o.erFornavn(c)) {
        if (!o.iOrdboka(c) || forrigeErNavn) ja = true;
        else if (nesteEtternavn) ja = true;
        else if (FRAVAER_SLUTT.test(foran) && (/^\s*[.!]?\s*$/u.test(etter) || HALE.test(etter) || omsorg(neste) || (neste !== undefined && o.erEtternavn(stor(neste))))) ja = true;
        else if (s === prefiks && (HALE.test(etter) || omsorg(neste))) ja = true;
      } else if (o.erEtternavn(c)) {
        ja = forrigeErNavn || !o.iOrdboka(c);
      }
      if (ja) navn.add(i);
    }
    if (navn.size === 0) continue;
    let ny = verdi;
    let forste = true;
    ord.forEach(({ w, s }, i) => {
      let erstatning: string | undefined;
      if (navn.has(i)) erstatning = stor(w);
      else if (helVersal) erstatning = forste ? stor(w) : w.toLowerCase();
      if (!navn.has(i)) forste = false;
      if (erstatning !== undefined && erstatning.length === w.length) ny = ny.slice(0, s) + erstatning + ny.slice(s + w.length);
    });
    if (ny === verdi) continue;
    deler.push(tekst.slice(lagt, verdiStart), ny);
    lagt = verdiStart + verdi.length;
    endret.push([verdiStart, lagt]);
  }
  if (!endret.length) return undefined;
  deler.push(tekst.slice(lagt));
  return { kopi: deler.join(""), endret };
}

function versalEmne(inn: Detekteringsinndata, funn: Funn[], medVerden: boolean, oppsett: Detektoroppsett, o: Navneoppslag): Funn[] {
  const v = versalEmneKopi(inn.tekst, o);
  if (!v) return funn;
  // The changed spans are in text order and apart; a mailbox has thousands of them and of findings.
  const iEndret = (f: Funn) => {
    let lo = 0, hi = v.endret.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (v.endret[mid][0] <= f.start) lo = mid; else hi = mid - 1;
    }
    const [a, b] = v.endret[lo];
    return f.start >= a && f.end <= b;
  };
  const opptatt = overlappsok(funn);
  const nye = medReparasjon({ ...inn, tekst: v.kopi }, medVerden, oppsett).filter((f) => iEndret(f) && !opptatt(f.start, f.end));
  if (nye.length === 0) return funn;
  const hentet = nye.map((f) => {
    const text = inn.tekst.slice(f.start, f.end);
    return { ...f, text, entityKey: f.fastNøkkel ? f.entityKey : entityKeyFor(f.type, f.helhet ?? text) };
  });
  return [...funn, ...hentet].sort(etterStart);
}

// --- Entry points --------------------------------------------------------------------------

function forbered(tekst: string, fileId: string, blokker: Blokk[] | undefined, rader?: Rad[], bilde?: Bildefakta, verden?: Verden): Detekteringsinndata {
  return { tekst, fileId, blokker: blokker && blokker.length ? blokker : linjeblokker(tekst), rader, bilde, verden };
}

function kjor(inn: Detekteringsinndata, medVerden: boolean, o: Detektoroppsett): Funn[] {
  if (inn.tekst.trim() === "") return [];
  // Every pass reads the text as it shows: a zero-width mark inside a number or a name written
  // decomposed would hide it from the rules and from the passes that look for a name again.
  const lesbar = lesbarTekst(inn.tekst);
  if (!lesbar) return kjorLesbar(inn, medVerden, o);
  const flat = paFlatTekst(lesbar, inn.blokker, inn.rader);
  return kjorLesbar({ ...inn, tekst: lesbar.flat, ...flat }, medVerden, o).map((f) => iKilden(lesbar, f));
}

function kjorLesbar(inn: Detekteringsinndata, medVerden: boolean, o: Detektoroppsett): Funn[] {
  inn.aar = o.aar ?? new Date().getFullYear();
  inn.kjoring = {};
  // Shared with the copies the base pass makes of the input for the same text.
  inn.ordindeks = { tekst: inn.tekst };
  let funn = medReparasjon(inn, medVerden, o);
  const navneoppslag = o.navneoppslag;
  if (!navneoppslag) return funn;
  funn = versalEmne(inn, funn, medVerden, o, navneoppslag);
  return fravaersnavn(inn.tekst, funn, inn.fileId, navneoppslag);
}

export function finnFunn(
  tekst: string, fileId: string, blocks?: Blokk[], rader?: Rad[], bilde?: Bildefakta, oppsett: Detektoroppsett = standardoppsett,
): Funn[] {
  return kjor(forbered(tekst, fileId, blocks, rader, bilde), false, oppsett);
}

export function finnFunnMedVerden(
  tekst: string, fileId: string, blocks?: Blokk[], verden: Verden = "nasjonal", rader?: Rad[], bilde?: Bildefakta,
  oppsett: Detektoroppsett = standardoppsett,
): Funn[] {
  return kjor(forbered(tekst, fileId, blocks, rader, bilde, verden), true, oppsett);
}

// --- The cross-file pass --------------------------------------------------------------------

export const STIFIL = "__stier__";

/** The 40 characters before a date end in a label of another kind of date (invoice, delivery, contract …). */
export const ANNEN_DATO = new RegExp(
  "(?:levering|leverings|faktura|forfall|forfalls|ordre|bestilling|bestillings|stiftet|stiftelses|etablert|etablerings|grunnlagt|kontrakt|kontrakts|avtale|møte|frist|betalings|utløps|gyldig|kjøps|salgs|bokførings|periode|åpnet|bygget|levert|fakturert|betalt|signert|inngått)" +
    "(?:dato|dag)?(?:\\s+(?:den|per|fra|til))?\\s*[:.]?\\s*$",
  "iu",
);
const SAKSFORM = /^([A-ZÆØÅ]{1,4})-(?:19|20)\d{2}-(\d{3,7})$/u;

// Two digits with no digit after them (looked for from each digit, so «1985» gives «85»).
const TO_SIFRE_SIST = /(?=([0-9]{2})(?![0-9]))/g;

export function heleMappenFunn(
  filer: readonly { id: string; text: string }[], funn: readonly Funn[], stier: readonly string[] = [],
): Funn[] {
  const perFil = new Map<string, Funn[]>();
  for (const f of funn) {
    let l = perFil.get(f.fileId);
    if (!l) perFil.set(f.fileId, (l = []));
    l.push(f);
  }
  const datoer: Funn[] = [];
  const saker: Funn[] = [];
  const overlapperNoe = (fileId: string, s: number, e: number, lagt: Funn[]) =>
    (perFil.get(fileId) ?? []).some((f) => f.start < e && s < f.end) ||
    lagt.some((f) => f.fileId === fileId && f.start < e && s < f.end);

  // Birth dates of the identity numbers found anywhere in the folder.
  const nokler = new Set<string>();
  for (const f of funn) if (f.type === "fnr" || f.type === "dnr") nokler.add(fnrNokkel(f.helhet ?? f.text));
  // Every form of a birth date holds its year's two digits with no digit after them: a file is searched
  // only with the patterns whose year it holds so. Each file against each number's pattern grows with
  // the square of the folder, and most texts hold no date at all.
  const monstre = [...nokler].flatMap((n) => {
    const monster = fodselsdatoMonster(n);
    return monster ? [{ monster, år: n.slice(4, 6) }] : [];
  });
  for (const fil of filer) {
    if (!DATOSPOR.test(fil.text)) continue;
    const årstall = new Set(Array.from(fil.text.matchAll(TO_SIFRE_SIST), (m) => m[1]));
    for (const { monster, år } of monstre) {
      if (!årstall.has(år)) continue;
      for (const m of fil.text.matchAll(monster)) {
        const s = m.index;
        const e = s + m[0].length;
        if (ANNEN_DATO.test(fil.text.slice(Math.max(0, s - 40), s))) continue;
        for (const f of perFil.get(fil.id) ?? []) if (f.type === "date" && f.start < e && s < f.end) f.fødselsdato = true;
        if (overlapperNoe(fil.id, s, e, datoer)) continue;
        datoer.push(nyttFunn({ type: "date", text: m[0], start: s, end: e, confidence: 0.9, source: "regel", fødselsdato: true }, fil.id));
      }
    }
  }

  // Case numbers shaped like the ones found.
  const former = new Set<string>();
  for (const f of funn) {
    if (f.type !== "saksnr" || f.source !== "regel" || f.fileId === STIFIL) continue;
    const m = SAKSFORM.exec(f.text);
    if (!m) continue;
    const tall = m[1].length >= 2 && m[2].length <= 5 ? "\\d{3,5}" : `\\d{${m[2].length}}`;
    former.add(`${m[1]}-(?:19|20)\\d{2}-${tall}`);
  }
  if (former.size) {
    const sok = new RegExp(`(?<!\\p{L}|\\p{N}|[-])(?:${[...former].join("|")})(?!\\p{L}|\\p{N})(?!-[\\p{L}\\p{N}])`, "gu");
    const tekster = [...filer];
    if (stier.length) tekster.push({ id: STIFIL, text: stier.join("\n") });
    for (const fil of tekster) {
      for (const m of fil.text.matchAll(sok)) {
        const s = m.index;
        const e = s + m[0].length;
        if (overlapperNoe(fil.id, s, e, datoer) || overlapperNoe(fil.id, s, e, saker)) continue;
        saker.push(nyttFunn({ type: "saksnr", text: m[0], start: s, end: e, confidence: 0.8, source: "regel" }, fil.id));
      }
    }
  }
  return [...datoer, ...saker];
}
