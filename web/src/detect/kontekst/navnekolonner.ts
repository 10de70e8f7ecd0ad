// Name columns of tables: under Fornavn, Etternavn, Navn, Pasient, Elev ...
// a cell is a name even when the word alone would not say so.
import type { RaaFunn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erVirksomhetsnavn } from "../pass";
import { erEtternavn, erFornavn, erNavneordSomOrd, erSted, erVanligOrd } from "../leksikon";
import {
  erAvdelingsord, erEtikettord, erFeltord, erPartikkel, erVanligKodeord, ikkeNavneord, SELSKAPSFORMER,
} from "../ordtester";
import { celletekst, erFeltnavn, erFodselsdatoOverskrift, erOverskriftlik, fnrEtikett } from "../tabell/lesing";
import { radtabeller, tabellvisninger } from "../tabell/visninger";
import { gjentatt } from "../regler/ramme";

type Navneart = "fornavn" | "mellomnavn" | "etternavn" | "kallenavn" | "generell" | "fullt" | "svak";

const UTLOSER = new RegExp(
  "navn|namn|name|barn|elev|pasient|klient|ansatt|tilsett|medarbeid|brukar|arbeidstaker|saksbehandler|kontakt|foresatt|forelder|foreldre|mor|far|pårørende|pårørande|søker|søkjar|leietaker|leigetakar|deltaker|deltakar|deltager|lege|behandler|lærer|leder|ektefelle|samboer|sambuar|verge|kunde|mottaker|avsender|eier|ansvarlig|selger|kjøper|medlem|employee|patient|student|child|customer|owner|contact|recipient|sender",
  "iu",
);
const hel = (kilde: string) => new RegExp(`^(?:${kilde})$`, "iu");
const ARTER: [Navneart, RegExp][] = [
  ["fornavn", hel("fornavn|fornavn og mellomnavn|førenamn|fornamn|first name|given names?|förnamn")],
  ["mellomnavn", hel("mellomnavn|mellomnamn|middle names?")],
  ["etternavn", hel("etternavn|etternamn|slektsnavn|slektsnamn|last name|surname|family name|efternamn")],
  ["kallenavn", hel("kallenavn|kallenamn|nickname|nick name")],
  ["generell", hel("navn|namn|name")],
  ["fullt", hel(
    "fullt navn|fullstendig navn|full ?name|for- og etternavn|fornavn og etternavn|fornavn etternavn|etternavn,? fornavn|etternavn og fornavn" +
      "|(?:barnets|elevens|pasientens|klientens|søkers|søkerens|ansattes|deltakerens|foresattes|kontaktpersonens|pårørendes|mors|fars|legens) navn" +
      "|navn(?: på)? (?:barn|barnet|elev|eleven|pasient|pasienten|klient|ansatt|deltaker|søker|foresatt|foresatte|pårørende|kontaktperson|mor|far)" +
      "|barnenavn|elevnavn|pasientnavn|klientnavn|ansattnavn|deltakernavn|medarbeidernavn|kontaktnavn" +
      "|(?:barn|elev|pasient|klient|ansatt|medarbeider|arbeidstaker|saksbehandler|kontaktperson|kontakt person|foresatt|foresatte|forelder)(?: ?\\d)?" +
      "|foreldre|mor|far|pårørende|nærmeste pårørende|søker|leietaker|deltaker|deltager|lege|fastlege|behandler|lærer|kontaktlærer|nærmeste leder|ektefelle|samboer|verge" +
      "|fullt namn|fullstendig namn|brukar|brukarens namn|pasientens namn|tilsett|medarbeidar|pårørande|nærmaste pårørande|søkjar|leigetakar|deltakar|sambuar" +
      "|employee|employee name|patient|patient name|student|student name|child|contact person|contact name",
  )],
  ["svak", hel(
    "budgiver|motpart|saksøker|saksøkte|fornærmet|vitne|tolk|kunde|kundenavn|mottaker|avsender|eier|kontakt|ansvarlig|leder|selger|kjøper|medlem|medlemsnavn|customer|owner|contact|recipient|sender",
  )],
];

export function navneart(overskrift: string): Navneart | undefined {
  const h = celletekst(overskrift).replace(/\s*\([^()]*\)$/u, "").trim();
  if (h === "" || h.length > 40) return undefined;
  for (const [art, re] of ARTER) if (re.test(h)) return art;
  return undefined;
}

const ANDRE_OVERSKRIFTER = hel(
  "e-post|epost|e-postadresse|epostadresse|adresse|postadresse|postnr|poststed|stilling|avdeling|tittel|kjønn|alder",
);
const PRODUKTKOLONNE = hel(
  "pris|enhetspris|beløp|sum|total|totalt|antall|mengde|kr|nok|mva|varenr|varenummer|vare|artikkel.*|produkt.*|kategori|enhet|lager|beholdning|kostnad|budsjett|konto|kontonr|størrelse|endret|sist endret|filtype|type|versjon|format|kapasitet|plasser|areal|etasje|rom|lokale|modell|serienr|leverandør|produsent|price|amount|quantity|qty|size|modified|version|capacity|product|item",
);
const ORGNR = /^(?:org\.? ?nr\.?|orgnr|org\.? nummer|organisasjonsnummer|organisasjonsnr\.?|foretaksnummer)$/iu;
const PERSONKOLONNE = hel(
  "fødsels.*|personn.*|e-?post.*|telefon.*|mobil.*|født|fnr\\.?|f\\.nr|f nr|d-nr|dnr|e-mail|email|tlf\\.?|adresse|postadresse|bosted|stilling|tittel|klasse|trinn|avdeling|alder|kjønn|ansattnr|ansattnummer|medlemsnr|medlemsnummer|rolle|foresatt|foresatte|mor|far|pårørende|nærmeste leder|lønn.*|startdato|sluttdato|ansatt fra|medlem siden|signatur|phone|date of birth|birth date|birthdate|department|title|role",
);

function erOverskriftsverdi(t: string): boolean {
  return navneart(t) !== undefined || erFeltnavn(t) || fnrEtikett(t) || erFodselsdatoOverskrift(t) ||
    (/^\S+$/u.test(t) && /telefon|mobil|tlf|phone|direkte/iu.test(t)) || erEtikettord(t) || erFeltord(t) || ANDRE_OVERSKRIFTER.test(t);
}

export interface Navneverdi {
  s: number;
  e: number;
  ord: string[];
  vendt?: string;
}

const FORBUDT = /[\d\n@/\\:;!?()[\]{}<>|*#=+_]/u;
const stor = (w: string) => w.charAt(0).toUpperCase() + w.slice(1);
const kjentNavn = (w: string) => (erFornavn(stor(w)) || erEtternavn(stor(w))) && !erNavneordSomOrd(stor(w));

/** A cell read as a name: an optional title, the name, an optional phone after it. */
// A phone number ending a name cell; its counted group written out, as the web view compiles it.
export const TELEFON_BAK = new RegExp(`\\s*(?:[,;:/–-]\\s*)?\\(?(?:\\+47\\s?)?\\d${gjentatt(" ?\\d", 7)}\\)?[\\s"'.]*$`, "u");

export function lesNavn(celle: string, art: Navneart): Navneverdi | undefined {
  const m = /^[\s"'«»]*(?:(?:dr|fru|herr|frk|prof)\.?\s+)?/iu.exec(celle)!;
  let s = m[0].length;
  let rest = celle.slice(s);
  const tlf = TELEFON_BAK.exec(rest);
  if (tlf) rest = rest.slice(0, tlf.index);
  rest = rest.replace(/[\s"'«»]+$/u, "");
  if (!/(?:^|\s)\p{Lu}\.$/u.test(rest)) rest = rest.replace(/[\s"'«».]+$/u, "");
  const navn = rest.trim();
  s += rest.indexOf(navn);
  if (navn === "" || FORBUDT.test(navn) || (navn.match(/,/g) ?? []).length > 1) return undefined;
  let vendt: string | undefined;
  let ordtekst = navn;
  if (navn.includes(",")) {
    const [etter, for_] = navn.split(",").map((x) => x.trim());
    if (!etter || !for_) return undefined;
    vendt = `${for_} ${etter}`;
    ordtekst = vendt;
  }
  const ord = ordtekst.split(/\s+/u).filter(Boolean);
  if (ord.length < 1 || ord.length > 5) return undefined;
  const vanlige = ord.filter((w) => !erPartikkel(w) && !/^\p{Lu}\.?$/u.test(w));
  if (vanlige.length === 0) return undefined;
  const stil = (w: string) =>
    /^(?:\p{Ll}{1,3}-)?\p{Lu}(?:\p{Ll}+|['’]\p{Lu}\p{Ll}+)(?:-\p{Lu}\p{Ll}+)*$/u.test(w) ? "stor"
      : /^\p{Lu}{2,}(?:-\p{Lu}{2,})*$/u.test(w) ? "versal"
        : /^\p{Ll}{2,}(?:-\p{Ll}+)*$/u.test(w) ? "liten" : undefined;
  const stiler = new Set(vanlige.map(stil));
  if (stiler.size !== 1 || stiler.has(undefined)) return undefined;
  for (const w of vanlige) {
    if (SELSKAPSFORMER.has(w) || SELSKAPSFORMER.has(w.toUpperCase())) return undefined;
    const c = stor(w.toLowerCase());
    if (ikkeNavneord(c) && !(vanlige.length >= 2 && erFornavn(c) && vanlige.every((v) => v === w || !erVanligOrd(stor(v.toLowerCase()))))) {
      return undefined;
    }
  }
  if (vanlige.length === 1) {
    const w = vanlige[0];
    const bokstaver = w.replace(/\P{L}/gu, "").length;
    if (bokstaver <= 2 && !(art === "etternavn" && /^\p{Lu}\p{Ll}$/u.test(w) && !vendt)) return undefined;
    if (/^\p{Lu}+$/u.test(w) && bokstaver <= 3) return undefined;
  }
  if (art === "generell" || art === "fullt" || art === "svak") {
    const c = vanlige.map((w) => stor(w.toLowerCase()));
    if (c.every((w) => (erVanligKodeord(w) || erVanligOrd(w) || erSted(w)) && !kjentNavn(w))) return undefined;
  }
  return { s, e: s + navn.length, ord, vendt };
}

const erOrganisasjonslik = (t: string) => erVirksomhetsnavn(t) || t.split(/\s+/).some((w) => erAvdelingsord(w));

type Navnedel = "fornavn" | "mellomnavn" | "etternavn";
const erNavnedel = (art: Navneart | undefined): art is Navnedel => art === "fornavn" || art === "mellomnavn" || art === "etternavn";

/** The given, middle and surname values joined, lower-case ones capitalised; two or more parts make a whole name. */
function heltNavn(deler: Partial<Record<Navnedel, string>>): string | undefined {
  const fulle = [deler.fornavn, deler.mellomnavn, deler.etternavn]
    .filter((x): x is string => !!x)
    .map((x) => (/^\p{Ll}/u.test(x) ? x.split(/\s+/).map(stor).join(" ") : x));
  return fulle.length >= 2 ? fulle.join(" ") : undefined;
}

/** A person finding over an accepted value, with the whole name, the turned form or the capitalised form as its key. */
function navnefunn(t: string, start: number, l: Navneverdi, art: Navneart, helhet: string | undefined): RaaFunn {
  const end = start + l.e - l.s;
  const text = t.slice(start, end);
  const f: RaaFunn = { type: "person", text, start, end, confidence: 0.82, source: "regel" };
  if (erNavnedel(art) || art === "kallenavn") {
    if (helhet) f.helhet = helhet;
  } else if (l.vendt) f.helhet = l.vendt;
  else if (/^\p{Ll}/u.test(text)) f.helhet = text.split(/\s+/).map(stor).join(" ");
  return f;
}

/**
 * Key-value tables (Fornavn | Kari, Etternavn | Nordmann): a name heading in a cell,
 * the name in the next cell of the row, and heading-like cells above or below it.
 */
function nokkelverdiNavn(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  const tekstAv = (c: { start: number; end: number } | undefined) => (c ? celletekst(t.slice(c.start, c.end)) : "");
  const ut: RaaFunn[] = [];
  // Every row of a form is a heading and a value, so no row opens a new table here.
  for (const rekke of radtabeller(t, inn.rader, () => false)) {
    const verdier: { art: Navneart; start: number; l: Navneverdi }[] = [];
    rekke.forEach((rad, r) => {
      for (let k = 0; k + 1 < rad.length; k++) {
        const art = navneart(tekstAv(rad[k]));
        if (!art) continue;
        const naboer = [rekke[r - 1]?.[k], rekke[r + 1]?.[k]].map(tekstAv);
        if (!naboer.some((n) => n !== "" && erOverskriftlik(n))) continue;
        const verdi = t.slice(rad[k + 1].start, rad[k + 1].end);
        if (verdi.trim() === "" || erOverskriftsverdi(celletekst(verdi))) continue;
        const l = lesNavn(verdi, art);
        if (!l) continue;
        if ((art === "generell" || art === "svak") && !l.vendt && l.ord.length < 2) continue;
        verdier.push({ art, start: rad[k + 1].start + l.s, l });
      }
    });
    const deler: Partial<Record<Navnedel, string>> = {};
    for (const v of verdier) if (erNavnedel(v.art)) deler[v.art] ??= t.slice(v.start, v.start + v.l.e - v.l.s);
    const helhet = heltNavn(deler);
    for (const v of verdier) {
      if (v.art === "kallenavn" && !helhet) continue;
      ut.push(navnefunn(t, v.start, v.l, v.art, helhet));
    }
  }
  return ut;
}

export function navnekolonner(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!UTLOSER.test(t)) return [];
  const visninger = tabellvisninger(t, inn.blokker, inn.rader, (h) => navneart(h) !== undefined);
  const ut: RaaFunn[] = [];
  for (const v of visninger) {
    const arter = v.hoder.map(navneart);
    const firmaEllerVarer = v.hoder.some((h) => ORGNR.test(h) || PRODUKTKOLONNE.test(h));
    const harPersonkolonne = v.hoder.some((h) => PERSONKOLONNE.test(h));
    const godtatt: (Navneverdi | undefined)[][] = v.rader.map(() => []);
    arter.forEach((art, k) => {
      if (!art) return;
      const celler = v.rader.map((r) => r[k]);
      const tekster = celler.map((c) => (c ? t.slice(c.start, c.end) : ""));
      const ikkeTomme = tekster.filter((x) => x.trim() !== "");
      if (ikkeTomme.length === 0) return;
      if (ikkeTomme.some((x) => erOverskriftsverdi(celletekst(x)))) return;
      const lest = tekster.map((x) => (x.trim() ? lesNavn(x, art) : undefined));
      const vendte = lest.filter((l) => l?.vendt).length;
      const bred = art === "generell" || art === "svak" || art === "fullt";
      if ((art === "generell" || art === "svak") && firmaEllerVarer && !(vendte >= 2 && vendte * 3 >= ikkeTomme.length * 2)) return;
      let bareVendte = false;
      if (ikkeTomme.filter(erOrganisasjonslik).length * 3 >= ikkeTomme.length) {
        if (vendte === 0) return;
        bareVendte = true;
      }
      let bareFlereOrd = false;
      if (art === "svak" || (art === "generell" && !harPersonkolonne)) {
        const flere = lest.filter((l) => l && (l.vendt || l.ord.length >= 2)).length;
        if (flere * 3 < ikkeTomme.length * 2) return;
        bareFlereOrd = true;
      }
      if (bred && ikkeTomme.length >= 5 && new Set(ikkeTomme.map((x) => x.trim())).size < ikkeTomme.length * 0.3) bareFlereOrd = true;
      lest.forEach((l, r) => {
        if (!l) return;
        if (bareVendte && !l.vendt) return;
        if (bareFlereOrd && !l.vendt && l.ord.length < 2) return;
        if (bred && l.ord.length === 1 && !kjentNavn(l.ord[0])) {
          const w = l.ord[0].toLowerCase();
          const andre = v.rader[r].some((c, j) => j !== k && c && /[@.]/.test(t.slice(c.start, c.end)) &&
            t.slice(c.start, c.end).toLowerCase().split(/[@./]/).includes(w));
          if (andre) return;
        }
        godtatt[r][k] = l;
      });
    });
    v.rader.forEach((rad, r) => {
      const deler: Partial<Record<Navnedel, string>> = {};
      arter.forEach((art, k) => {
        const l = godtatt[r][k];
        if (l && erNavnedel(art)) deler[art] = t.slice(rad[k]!.start + l.s, rad[k]!.start + l.e);
      });
      const helhet = heltNavn(deler);
      arter.forEach((art, k) => {
        const l = godtatt[r][k];
        const c = rad[k];
        if (!l || !c || !art) return;
        if (art === "kallenavn" && !helhet) return;
        ut.push(navnefunn(t, c.start + l.s, l, art, helhet));
      });
    });
  }
  ut.push(...nokkelverdiNavn(inn));
  return ut;
}
