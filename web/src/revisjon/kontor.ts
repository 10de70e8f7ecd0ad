// Office or person: whether an address, postcode, phone, organisation or
// account number found in a scan is an organisation's own contact detail
// (switchboard, visiting address, operating account) or a person's. Judged
// by the words around it; an office value is flagged `egenVirksomhet` and is
// left in the copy unless the user chooses it.
import { sisteStartVed } from "../grunn/sma";
import type { Funn } from "../detect/funn";
import type { Boks } from "../documents/bildeleser";
import { erFornavn, erVanligOrd, erPostkasseord, INSTITUSJONSORD } from "../detect";
import { finnes, reForan } from "../detect/regler/ramme";

export type Dom = "kontor" | "person" | undefined;

const B = "(?<!\\p{L}|\\p{N})";
const E = "(?!\\p{L}|\\p{N})";
const ord = (kilde: string, flagg = "iu") => reForan(`${B}(?:${kilde})${E}`, flagg);

const VERNEORD = ord("ENK|enkeltpersonforetak|krisesenter(?:et)?|skjermet|hemmelig[ \\u00a0]adresse|sperret[ \\u00a0]adresse|fortrolig[ \\u00a0]adresse|kode[ \\u00a0][67]");
const HJEMORD = ord("bor|bur|budde|bodde|bosatt|hybel(?:en)?|leilighet(?:en)?|hjemme|hjemmeadresse|bostedsadresse|flyttet|flytta|flytter|hjem[ \\u00a0]hos|hjemme[ \\u00a0]hos");
const PRIVAT_TLF = /(?<!\p{L})(?:mobil|mob|direkte|dir|privat|hjemme|meg treffer dere på|min egen telefon er)\.?[ \t\u00a0]*(?:er|:|nr\.)?[ \t\u00a0]*$/iu;
const KONTORMERKE = /(?<!\p{L})(?:sentralbord(?:et)?|hovednummer|(?:telefon|tlf)\.?[ \t\u00a0]+(?:foretak|firma|bedrift|kontor|resepsjon|ekspedisjon)|foretak|fellespost|felles[ -]?e-?post|fellesepost|postmottak|driftskonto(?:en)?|klientkonto(?:en)?|gebyrkonto(?:en)?|adresse[ \t]arbeidsgiver(?:en)?|arbeidsgivers[ \t]adresse|arbeidsgiveradresse|org\.?[ \t]?nr|organisasjonsnummer|virksomhetsnummer|foretaksnummer)\.?[ \t\u00a0]*(?:er|:|,|;|\t)?[ \t\u00a0]*$/iu;
const FORRETNINGSADRESSE = /(?:^|[·|•;,\t]|[ \t]{2,}|(?<!\p{L})(?:vår|vårt|våre)(?:[ \t]+nye?)?[ \t]+)[ \t]*(?:besøksadresse|postadresse|forretningsadresse|kontoradresse)[ \t]*(?:er|:|,|;|\t)?[ \t\u00a0]*$/iu;
const ARBEIDSGIVERLINJE = /^[ \t]*(?:adresse[ \t]arbeidsgiver(?:en)?|arbeidsgivers[ \t]adresse|arbeidsgiveradresse)[ \t]*:?[ \t]*$/iu;
const YTELSE = ord("lønn(?:a|en)?|lønnsutbetaling(?:a|en|er)?|utbetales|utbetalt|utbetaling(?:a|en|er|ar)?|feriepenger|sykepenger|trygd(?:a|en)?|stønad(?:en)?|pensjon(?:en)?|ytelse(?:n|r)?");
const FORRETNINGSKONTO = /(?:drifts|klient|gebyr)konto/iu;
const OFFENTLIGE = "NAV|Bufetat|HELFO|Helfo|Helsedirektoratet|Statsforvalteren|Skatteetaten|Husbanken|Lånekassen";
const FIRMANAVN = new RegExp(
  `(?<!\\p{L}|\\p{N})(?:\\p{Lu}[\\p{L}&.'-]*(?:[ \\t\\u00a0]+[\\p{L}&.'-]+){0,4}[ \\t\\u00a0]+(?:AS|ASA|SA|DA|ANS|HF|IKS|KF)|\\p{Lu}[\\p{L}-]*[ \\t\\u00a0]+(?:kommune|fylkeskommune)|${OFFENTLIGE})(?!\\p{L}|\\p{N})`,
  "u",
);
const UTEN_OFFENTLIGE = new RegExp(`(?<!\\p{L})(?:Lånekassen|NAV|HELFO|Helfo|Skatteetaten|Husbanken)(?!\\p{L})`, "gu");
const INSTITUSJON = new RegExp(`(?<!\\p{L})(\\p{Lu}[\\p{L}-]*)(?:[ \\t]+\\p{L}+){0,2}?[ \\t]+(?:${INSTITUSJONSORD})(?:[ \\t]+(?:og|&)[ \\t]+(?:${INSTITUSJONSORD}))*(?!\\p{L})|(?<!\\p{L})\\p{Lu}\\p{L}*(?:senter|klinikk|kontor|byrå)(?!\\p{L})`, "gu");
const STEDSPREP = /(?:rett ved|like ved|tett ved|helt ved|nær|nærheten av|bak|overfor|utenfor|forbi)[ \t]+$/iu;
const TITTELORD = /(?:St\.|Sankt|Kong|Dronning|Prins|Prinsesse|Kronprins|Kronprinsesse|Dr\.)[ \t]+$/u;
const FASTTELEFON = /^(?:(?:\+47|0047)[ \u00a0]?)?[235-7]\d/;
const KONTAKTETIKETT = /^[ \t]*(?:besøksadresse|postadresse|forretningsadresse|kontoradresse|besøk|telefon|tlf|sentralbord|mobil|faks|e-?post|org\.?[ ]?nr|orgnr|organisasjonsnummer|nettside|web|www)(?!\p{L})/iu;
const KONTAKTFELT = /(?<!\p{L})(?:telefon|tlf|tel|faks|fax|bankkonto|kontonummer|kontonr|konto|bankgiro|giro|iban)\.?[ \t]*(?:er|:|nr\.)?[ \t]*$/iu;
const NY_POSTADRESSE = /(?:^|[.!?][ \t\u00a0]+)[ \t\u00a0]*vi[ \t\u00a0]+(?:har|får)[ \t\u00a0]+(?:nå[ \t\u00a0]+)?(?:fått[ \t\u00a0]+)?(?:en[ \t\u00a0]+)?ny[ \t\u00a0]+(?:post)?adresse/iu;
const LINJE_ETTER_HILSEN = /^[ \t]*(?:med vennlig hilsen|vennlig hilsen|beste hilsen|hilsen|mvh)[ \t.,:!]*\r?\n(?:[ \t]*\r?\n)?([^\n]*)/gimu;
const DATO = reForan("(?<!\\d)\\d{1,2}\\.\\d{1,2}\\.(?:\\d{4}|\\d{2})(?!\\d)", "");
const FRIPOST = /^(?:gmail|googlemail|hotmail|outlook|live|msn|yahoo|ymail|icloud|me|mac|online|start|frisurf|broadpark|altibox|getmail|epost|mail|aol|gmx|proton|protonmail|pm|tutanota)$/iu;

const DOMTE = new Set(["address", "postnr", "phone", "email", "orgnr", "kontonr", "iban"]);
const FLAGGES = new Set(["address", "postnr", "phone", "orgnr", "kontonr", "iban"]);

interface Linjer {
  start: number[];
}
function linjeindeks(tekst: string): Linjer {
  const start = [0];
  for (let i = 0; i < tekst.length; i++) if (tekst[i] === "\n") start.push(i + 1);
  return { start };
}
const linjenr = (l: Linjer, pos: number): number => sisteStartVed(l.start, pos);
const linjeTekst = (tekst: string, l: Linjer, n: number) =>
  n < 0 || n >= l.start.length ? "" : tekst.slice(l.start[n], n + 1 < l.start.length ? l.start[n + 1] - 1 : tekst.length);

const sisteSetning = (t: string) => t.split(/[.!?](?=\s|$)/).pop() ?? t;
const harFirma = (t: string) => FIRMANAVN.test(t);
const harFirmaUtenOffentlige = (t: string) => FIRMANAVN.test(t.replace(UTEN_OFFENTLIGE, " "));

/** An institution name in the text whose name word points at an organisation, not a person's genitive or home. */
function institusjonHer(t: string): boolean {
  for (const m of t.matchAll(INSTITUSJON)) {
    const navn = m[1] ?? m[0];
    if (STEDSPREP.test(t.slice(0, m.index))) continue;
    const gen = /^(\p{Lu}\p{Ll}*\p{Ll})s$/u.exec(navn);
    if (gen && erFornavn(gen[1]) && !TITTELORD.test(t.slice(0, m.index))) continue;
    return true;
  }
  return false;
}

/** The line begins with a company name, or with a capital and an institution name the institution rule accepts. */
function erOrganisasjonslinje(linje: string): boolean {
  const t = linje.trimStart();
  if (t.search(FIRMANAVN) === 0) return true;
  if (!/^\p{Lu}/u.test(t)) return false;
  INSTITUSJON.lastIndex = 0;
  const m = INSTITUSJON.exec(t);
  INSTITUSJON.lastIndex = 0;
  return !!m && m.index === 0 && institusjonHer(t.slice(0, m[0].length));
}

/** An office mailbox address: mailbox words or ordinary words, no first names, no free-mail domain. */
export function kontorEpost(adresse: string): boolean {
  const [lokal, domene = ""] = adresse.toLowerCase().split("@");
  const biter = lokal.split(/[._+-]/).filter(Boolean);
  const stor = (w: string) => w[0].toUpperCase() + w.slice(1);
  if (biter.some((b) => b.length > 2 && erFornavn(stor(b)))) return false;
  const etiketter = domene.split(".").slice(0, -1).flatMap((d) => d.split("-"));
  if (etiketter.some((d) => d.length > 2 && erFornavn(stor(d)))) return false;
  if (biter.some((b) => erPostkasseord(b))) return true;
  if (FRIPOST.test(domene.split(".")[0] ?? "")) return false;
  return biter.length > 0 && biter.every((b) => b.length >= 3 && erVanligOrd(b));
}

/** "Vi har fått ny adresse: Postboks 12": an office's move when no person is near and the letter is signed under a company name. */
function nyPostboksHosKontor(tekst: string, s: number, e: number, filfunn: readonly Funn[]): boolean {
  const vindu = tekst.slice(s, Math.min(tekst.length, e));
  const slutt = s + vindu.length;
  if (filfunn.some((g) => (g.type === "person" || g.type === "fnr" || g.type === "dnr") && g.start < slutt && s < g.end)) return false;
  if (finnes(VERNEORD, vindu)) return false;
  for (const m of vindu.matchAll(LINJE_ETTER_HILSEN)) if (harFirma(m[1])) return true;
  return false;
}

/** The verdict for one finding: "kontor", "person" or none. */
export function vurderKontakt(f: Funn, tekst: string, alle: readonly Funn[]): Dom {
  const l = linjeindeks(tekst);
  return vurder(f, tekst, alle.filter((g) => g.fileId === f.fileId), l);
}

function vurder(f: Funn, tekst: string, filfunn: readonly Funn[], l: Linjer): Dom {
  const n = linjenr(l, f.start);
  const linje = linjeTekst(tekst, l, n);
  const foran40 = tekst.slice(Math.max(0, f.start - 40), f.start);
  const forLinje = tekst.slice(l.start[n], f.start);
  const adresse = f.type === "address" || f.type === "postnr";
  const konto = f.type === "kontonr" || f.type === "iban";
  // Block: up to three lines each way, to a blank line.
  let bo = n, bu = n;
  while (bo > 0 && n - bo < 3 && linjeTekst(tekst, l, bo - 1).trim() !== "") bo--;
  while (bu + 1 < l.start.length && bu - n < 3 && linjeTekst(tekst, l, bu + 1).trim() !== "") bu++;
  const blokkS = l.start[bo];
  const blokkE = l.start[bu] + linjeTekst(tekst, l, bu).length;
  const naerPersoner = (s: number, e: number) =>
    filfunn.some((g) => (g.type === "person" || g.type === "fnr" || g.type === "dnr") && g.start < e && s < g.end) || finnes(VERNEORD, tekst.slice(s, e));

  if (finnes(VERNEORD, linje)) return "person";
  if (adresse && finnes(HJEMORD, sisteSetning(foran40))) return "person";
  if (f.type === "phone" && PRIVAT_TLF.test(foran40)) return "person";
  if (konto) {
    const s = sisteSetning(forLinje);
    if (finnes(YTELSE, s) && !FORRETNINGSKONTO.test(s) && !/faktura|leverandør|kreditor/iu.test(s) && !harFirmaUtenOffentlige(s)) return "person";
  }
  if (f.type === "orgnr") return harFirma(linje) ? "kontor" : undefined;
  if (KONTORMERKE.test(foran40)) return "kontor";
  // The label on the line above, alone: text read from an image gives a label and its value as lines
  // of their own when they stand apart or stacked (Sentralbord: / 75 55 50 00).
  if (n > 0 && /^[ \t]*$/.test(forLinje) && KONTORMERKE.test(linjeTekst(tekst, l, n - 1).slice(-40)) &&
    !naerPersoner(l.start[n - 1], l.start[n] + linje.length)) return "kontor";
  if (FORRETNINGSADRESSE.test(forLinje) && !naerPersoner(blokkS, blokkE)) return "kontor";
  if (f.type === "address" && /^postboks/iu.test(f.text) && NY_POSTADRESSE.test(forLinje) && nyPostboksHosKontor(tekst, l.start[n], f.end + 300, filfunn)) return "kontor";
  if (adresse && n > 0 && /^[ \t]*$/.test(forLinje) && ARBEIDSGIVERLINJE.test(linjeTekst(tekst, l, n - 1))) return "kontor";
  const linjeS = l.start[n], linjeE = linjeS + linje.length;
  if (naerPersoner(linjeS, linjeE)) return undefined;
  if ((f.type === "phone" && FASTTELEFON.test(f.text.trim())) || adresse) {
    if (harFirmaUtenOffentlige(linje)) return "kontor";
    if (institusjonHer(linje) && !(adresse && /ny adresse/iu.test(sisteSetning(foran40)))) return "kontor";
  }
  if (adresse) {
    // Under a company name: the line above (up to twice) begins with one. A
    // person's line between them (the letter's recipient) makes it theirs.
    for (let k = n - 1, steg = 0; k >= 0 && steg < 2; k--, steg++) {
      const over = linjeTekst(tekst, l, k);
      if (over.trim() === "" || naerPersoner(l.start[k], l.start[k] + over.length)) break;
      if (/^[ \t]*/.test(over) && FIRMANAVN.test(over) && over.trimStart().search(FIRMANAVN) === 0) {
        if (!naerPersoner(l.start[k], l.start[k] + over.length) && !finnes(DATO, over)) return "kontor";
        break;
      }
    }
  }
  if (konto && (FORRETNINGSKONTO.test(forLinje) || /(?:AS|ASA|SA|DA|ANS|kommune|fylkeskommune)[ \t]*[;\t|][ \t]*$/u.test(forLinje))) return "kontor";
  if (FLAGGES.has(f.type)) {
    if (naerPersoner(blokkS, blokkE)) return undefined;
    for (let k = bo; k <= bu; k++) {
      const t = linjeTekst(tekst, l, k);
      const ks = l.start[k];
      if (harFirma(t) && filfunn.some((g) => g.type === "orgnr" && g.start >= ks && g.end <= ks + t.length)) return "kontor";
    }
    if (n > 0 && harFirma(linjeTekst(tekst, l, n - 1)) && KONTAKTFELT.test(foran40)) return "kontor";
    if (KONTAKTETIKETT.test(forLinje) && !filfunn.some((g) => g.type === "email" && g.start >= blokkS && g.end <= blokkE && FRIPOST.test(g.text.split("@")[1]?.split(".")[0] ?? ""))) {
      for (let k = n - 1; k >= Math.max(0, n - 3); k--) {
        const t = linjeTekst(tekst, l, k);
        if (KONTAKTETIKETT.test(t)) continue;
        if (naerPersoner(l.start[k], l.start[k] + t.length)) return undefined;
        const u = t.replace(/^[ \t]*(?:arbeidsgiver|virksomhet|firma|foretak|bedrift|avsender)[ \t]*:[ \t]*/iu, "");
        if (erOrganisasjonslinje(u) && !finnes(DATO, u)) return "kontor";
        break;
      }
    }
  }
  return undefined;
}

/** A page read from an image: where its text starts in the file's text, and its lines with their boxes. */
export interface Leseside {
  start: number;
  analyse: { tekst: readonly { tekst: string; boks: Boks }[] };
}

/** A text laid out again, and where an offset of the given text lies in it (nothing between lines). */
interface Oppsett {
  tekst: string;
  flytt(pos: number): number | undefined;
}

/**
 * The lines of image pages laid out as rows by their boxes: the reader gives a
 * label and a value that stand apart as lines of their own, often far apart in
 * its text, and the judgement reads the words beside a value on its row.
 */
export function bildeoppsett(sider: readonly Leseside[]): Oppsett | undefined {
  const linjer: { fra: number; tekst: string; boks: Boks; side: number }[] = [];
  sider.forEach((s, side) => {
    let pos = s.start;
    for (const l of s.analyse.tekst) {
      const t = l.tekst.trim();
      if (!t) continue;
      linjer.push({ fra: pos, tekst: t, boks: l.boks, side });
      pos += t.length + 1;
    }
  });
  if (linjer.length === 0) return undefined;
  const midt = (b: Boks) => b.y + b.hoyde / 2;
  const ordnet = [...linjer].sort((a, b) => a.side - b.side || midt(a.boks) - midt(b.boks));
  const rader: (typeof linjer)[] = [];
  for (const l of ordnet) {
    const rad = rader[rader.length - 1];
    const første = rad?.[0];
    if (første && første.side === l.side && Math.abs(midt(første.boks) - midt(l.boks)) < 0.5 * Math.max(første.boks.hoyde, l.boks.hoyde)) rad.push(l);
    else rader.push([l]);
  }
  let tekst = "";
  const nye = new Map<number, number>();
  for (const rad of rader) {
    rad.sort((a, b) => a.boks.x - b.boks.x);
    if (tekst) tekst += "\n";
    rad.forEach((l, i) => {
      if (i > 0) tekst += "    ";
      nye.set(l.fra, tekst.length);
      tekst += l.tekst;
    });
  }
  const starter = linjer.map((l) => l.fra).sort((a, b) => a - b);
  const lengde = new Map(linjer.map((l) => [l.fra, l.tekst.length]));
  return {
    tekst,
    flytt(pos) {
      if (starter.length === 0 || pos < starter[0]) return undefined;
      const fra = starter[sisteStartVed(starter, pos)];
      return pos - fra <= lengde.get(fra)! ? nye.get(fra)! + (pos - fra) : undefined;
    },
  };
}

/** The finding and its file's findings moved into a laid-out text; those that do not lie within one line are left out. */
function iOppsett(f: Funn, filfunn: readonly Funn[], o: Oppsett): { f: Funn; filfunn: Funn[] } | undefined {
  const flyttet = (g: Funn): Funn | undefined => {
    const s = o.flytt(g.start);
    const e = o.flytt(g.end);
    return s !== undefined && e !== undefined && e - s === g.end - g.start ? { ...g, start: s, end: e } : undefined;
  };
  const ny = flyttet(f);
  if (!ny || o.tekst.slice(ny.start, ny.end) !== f.text) return undefined;
  return { f: ny, filfunn: filfunn.flatMap((g) => flyttet(g) ?? []) };
}

/**
 * Marks every office value of the scan with `egenVirksomhet`; a person verdict wins within an entity and an account number.
 * Files read from images are judged also on their lines laid out as rows (`bildesider`).
 */
export function kontorEllerPerson(
  funn: readonly Funn[], tekster: ReadonlyMap<string, string>, bildesider: ReadonlyMap<string, readonly Leseside[]> = new Map(),
): Funn[] {
  const oppsett = new Map<string, { o: Oppsett; l: Linjer } | undefined>();
  const oppsattFor = (fileId: string) => {
    if (!oppsett.has(fileId)) {
      const sider = bildesider.get(fileId);
      const o = sider ? bildeoppsett(sider) : undefined;
      oppsett.set(fileId, o && { o, l: linjeindeks(o.tekst) });
    }
    return oppsett.get(fileId);
  };
  const kontor = new Set<string>();
  const person = new Set<string>();
  const indekser = new Map<string, Linjer>();
  const perFil = new Map<string, Funn[]>();
  for (const f of funn) (perFil.get(f.fileId) ?? perFil.set(f.fileId, []).get(f.fileId)!).push(f);
  for (const f of funn) {
    if (!DOMTE.has(f.type)) continue;
    const tekst = tekster.get(f.fileId);
    if (tekst === undefined || tekst.slice(f.start, f.end) !== f.text) continue;
    let l = indekser.get(f.fileId);
    if (!l) indekser.set(f.fileId, (l = linjeindeks(tekst)));
    let dom = vurder(f, tekst, perFil.get(f.fileId)!, l);
    const oppsatt = dom === undefined && bildesider.has(f.fileId) ? oppsattFor(f.fileId) : undefined;
    const flyttet = oppsatt && iOppsett(f, perFil.get(f.fileId)!, oppsatt.o);
    if (oppsatt && flyttet) dom = vurder(flyttet.f, oppsatt.o.tekst, flyttet.filfunn, oppsatt.l);
    if (dom === "kontor") kontor.add(f.entityKey);
    else if (dom === "person") person.add(f.entityKey);
  }
  // The same account written as an account number and as a Norwegian IBAN.
  const grupper = new Map<string, Set<string>>();
  for (const f of funn) {
    let sifre: string | undefined;
    if (f.type === "kontonr") sifre = (f.helhet ?? f.text).replace(/\D/g, "");
    else if (f.type === "iban" && /^NO/i.test(f.text.replace(/\s/g, ""))) sifre = f.text.replace(/\s/g, "").slice(2).replace(/\D/g, "").slice(-11);
    if (!sifre || sifre.length !== 11) continue;
    (grupper.get(sifre) ?? grupper.set(sifre, new Set()).get(sifre)!).add(f.entityKey);
  }
  for (const g of grupper.values()) {
    const nokler = [...g];
    if (nokler.some((k) => person.has(k))) nokler.forEach((k) => person.add(k));
    else if (nokler.some((k) => kontor.has(k))) nokler.forEach((k) => kontor.add(k));
  }
  return funn.map((f) => (FLAGGES.has(f.type) && kontor.has(f.entityKey) && !person.has(f.entityKey) ? { ...f, egenVirksomhet: true } : f));
}
