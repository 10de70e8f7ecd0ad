// Street addresses with house numbers, flat codes and postcodes; postcode and
// place; lives at. A company's own address on its name's line is left alone.
import { erFornavn, erSted, erVanligOrd } from "../leksikon";
import { erOrdbokord } from "../ordbok";
import { erEtikettord, erProduktnavnFrase, erVanligKodeord, MANEDSNAVN, PARTIKLER, PREPOSISJONER, RETNINGSORD } from "../ordtester";
import { erVirksomhetsnavn } from "../pass";
import { storBokstavISetning } from "../kontekstsjekker";
import { leggFunn, re, reForan, type Regelpost } from "./ramme";
import { forste, treff } from "./ramme";

const HUSNUMMER = "\\d{1,4}(?:[A-Ha-h](?!\\p{L}|\\p{N})| [A-H](?!\\p{L}|\\p{N}))?";
const LEILIGHET = "(?:,? ?[HULK]\\d{4})?";
const KONTAKT = "(?:Tlf|Tel|Telefon|Telefax|Mob|Mobil|Faks|Fax|Org|Epost|Email|Fnr|Fødselsnummer)";
const POSTHALE = `(?:, ?\\d{4} +\\p{Lu}[\\p{L}-]+(?: (?!${KONTAKT}(?!\\p{L}))\\p{Lu}[\\p{L}-]+)?)?`;
const GATEORD =
  "veien|vegen|gata|gate|gaten|gutua|gutu|alleen|alléen|allé|vn\\.|vn|torget|bakken|kaien|brygga|bryggen|stien|svingen|tunet|stredet|løkka|ringen|kroken|jordet|vollen|tråkket|smauet";
const PREFIKS = "(?:(?:Gamle|Nedre|Øvre|Søndre|Nordre|Vestre|Østre|Store|Lille|Nye|Indre|Ytre)[ \\u00a0])?";
const STORT_ORD = "(?:St\\.|Sankt|\\p{Lu}[\\p{L}'.-]*)";
// "gt" is short for gate, but not in "stengt": the letters before it do not end in "sten".
const GT = "(?:\\p{L}*(?!sten)\\p{L}{4}|\\p{L}{1,3})(?:gt\\.|gt)";
const PLASS = "plass|plassen";
const LIA = "lia|lien|haugen|åsen|dalen|lunden|veg|vei";
const SISTE_ORD = "gate|gata|vei|veg|allé|alle|plass|torg|terrasse|vegen|veien";
const GATENAVN =
  `(?:\\p{L}+(?:${GATEORD})|${GT}|\\p{Lu}\\p{L}*(?:${PLASS})|\\p{L}{2,}(?:${LIA})|(?:${STORT_ORD} {1,2}){1,3}(?:${SISTE_ORD}))`;
// How every street name ends, its longest ending eight characters.
const GATENAVN_SLUTT = new RegExp(`(?:${GATEORD}|gt\\.|gt|${PLASS}|${LIA}|${SISTE_ORD})$`, "u");
// The look-ahead lets only a word that a house number follows within a few words start a match.
export const GATEADRESSE_ETTER = `(?=[\\p{L}'. \\u00a0-]{0,80}?[ \\u00a0]\\d)${PREFIKS}(${GATENAVN})[ \\u00a0]+${HUSNUMMER}${LEILIGHET}(${POSTHALE})(?!\\p{N})`;
// Tried at one start: the look-behind (no letter or digit before) is tested apart.
const GATEADRESSE_HER = new RegExp(GATEADRESSE_ETTER, "uy");
const SVAK_ENDELSE = /(?:torget|bakken|kaien|brygga|bryggen|stien|svingen|tunet|stredet|løkka|ringen|kroken|jordet|vollen|tråkket|smauet)$/u;

const FIRMALINJE = new RegExp(
  "^(?:[\\p{Lu}\\p{N}][\\p{L}\\p{N}&.'-]*[ \\u00a0]+){1,5}(?:AS|ASA|ANS|DA|SA|BA|NUF|KF|IKS|HF)\\.?[ \\u00a0]*[,·•|–—-]",
  "u",
);
/** The candidate stands on a line that begins with a company name and its form. */
export function paFirmalinje(tekst: string, start: number): boolean {
  // The line start is looked for only as far back as it can matter: a long line has many candidates.
  const vindu = tekst.slice(Math.max(0, start - 402), start);
  const linjeskift = vindu.lastIndexOf("\n");
  const linjestart = linjeskift < 0 ? Math.max(0, start - 402) : start - vindu.length + linjeskift + 1;
  if (start - linjestart > 401) return false;
  return FIRMALINJE.test(tekst.slice(linjestart, start));
}

/** The street address that begins the text, as [start, end]. */
export function gateadresseVedStart(tekst: string): [number, number] | undefined {
  GATEADRESSE_HER.lastIndex = 0;
  const m = GATEADRESSE_HER.exec(tekst);
  return m ? [0, m[0].length] : undefined;
}

const ORDTEGN_SLUTT = /[\p{L}\p{N}]$/u;
const I_LOPET = /[\p{L}'. \u00a0-]/u;
const erBlank = (c: number) => c === 32 || c === 0xa0;
const asciiBokstav = (c: number) => (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
/** A code unit of the look-ahead's run; a surrogate counts as one. */
const iLopet = (c: number) => c < 128 ? asciiBokstav(c) || c === 39 || c === 46 || c === 32 || c === 45 :
  c === 0xa0 || (c >= 0xd800 && c <= 0xdfff) || I_LOPET.test(String.fromCharCode(c));
/** A letter or digit ends before `s`. */
const ordtegnFor = (t: string, s: number) => {
  const c = t.charCodeAt(s - 1);
  return c < 128 ? asciiBokstav(c) || (c >= 48 && c <= 57) : ORDTEGN_SLUTT.test(t.slice(Math.max(0, s - 2), s));
};

// A match holds at most five words before its house number: a prefix and four of the street name.
const ORD_FORAN_NUMMER = 5;

/**
 * The street addresses of a text, as the global search of the look-behind and GATEADRESSE_HER gives
 * them. A match begins with a letter in the look-ahead's run of at most 80 characters (160 code units)
 * before a blank and a digit, and its name is the last words of that run, so only their starts are
 * tried: a block of prose has few.
 */
export function gateadresser(t: string): RegExpExecArray[] {
  const ut: RegExpExecArray[] = [];
  let fra = 0;
  for (let p = 0; p + 1 < t.length; p++) {
    const blank = t.charCodeAt(p), siffer = t.charCodeAt(p + 1);
    if (!erBlank(blank) || siffer < 48 || siffer > 57) continue;
    // The name ends where the blanks before the number begin.
    let navnSlutt = p;
    while (navnSlutt > fra && erBlank(t.charCodeAt(navnSlutt - 1))) navnSlutt--;
    if (!GATENAVN_SLUTT.test(t.slice(Math.max(0, navnSlutt - 8), navnSlutt))) continue;
    // The run back from a blank stops at the digit after the one before: the stretches come apart and in order.
    let s = p, ord = 0;
    while (s > fra && p - s < 160 && iLopet(t.charCodeAt(s - 1))) {
      if (erBlank(t.charCodeAt(s - 1)) && !erBlank(t.charCodeAt(s)) && ++ord === ORD_FORAN_NUMMER) break;
      s--;
    }
    for (; s < p; s++) {
      const c = t.charCodeAt(s);
      if ((c < 128 && !asciiBokstav(c)) || (s > 0 && ordtegnFor(t, s))) continue;
      if ((c & 0xfc00) === 0xdc00 && (t.charCodeAt(s - 1) & 0xfc00) === 0xd800) continue;
      GATEADRESSE_HER.lastIndex = s;
      const m = GATEADRESSE_HER.exec(t);
      if (!m) continue;
      ut.push(m);
      fra = GATEADRESSE_HER.lastIndex;
      s = fra - 1;
    }
    if (fra > p) p = fra - 1;
  }
  return ut;
}

const gateadresserUtenforFirmalinjer: Regelpost = {
  nr: 35, navn: "gateadresse", typer: ["address"], tillit: [0.9], visning: "raa", forkrav: { sifre: 1 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of gateadresser(t)) {
      if (paFirmalinje(t, m.index)) continue;
      const gate = m[1];
      if (!m[2] && SVAK_ENDELSE.test(gate) && !gate.includes(" ")) {
        if (/^\p{Ll}/u.test(gate)) continue;
        if (erOrdbokord(gate) && !storBokstavISetning(t, m.index)) continue;
      }
      leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const FOR_POSTNUMMER = reForan(
  `(?<!\\p{L}|\\p{N})((?:\\p{Lu}[\\p{L}'.-]*[ \\u00a0]+){1,3}${HUSNUMMER})(?=, ?\\d{4} +\\p{Lu})`,
);
const adresserForanPostnummer: Regelpost = {
  nr: 36, navn: "adresse foran postnummer", typer: ["address"], tillit: [0.82], visning: "raa", forkrav: { sifre: 5 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(FOR_POSTNUMMER, t)) {
      const ord = m[1].replace(/\s*\d.*$/u, "");
      // A PO box is a person's address only behind a new-address phrase.
      if (paFirmalinje(t, m.index) || erProduktnavnFrase(ord) || /^rema\s+1000$/iu.test(m[1]) || /^postboks$/iu.test(ord)) continue;
      leggFunn(k, k.raa, type, m.index, m.index + m[1].length, tillit);
    }
  },
};

// A country code and a hyphen ending the text before a postcode (N-0150).
const LANDSPREFIKS_FORAN = reForan("(?<!\\p{L})(\\p{Lu}{1,4})-$", "u");
const LANDSPREFIKS = new Set("N NO NOR S SE SWE DK DEN FI FIN SF IS ISL FO GL D DE A AT B BE CH F FR L LU NL GB UK PL CZ SK H HU SI".split(" "));
const STORBYER = /^(?:oslo|bergen|trondheim|stavanger|tromsø|tromso|kristiansand|drammen|fredrikstad|sandnes|bodø|bodo|ålesund|alesund|norge|norway)$/iu;
// A place of two words: the second is no label ("7011 Trondheim Postadresse: …", a line break read as a blank).
const POSTNUMMER = reForan(`(?<!\\p{L}|\\p{N})(\\d{4})[ \\u00a0]+(\\p{Lu}[\\p{L}-]+)(?:[ \\u00a0](?!${KONTAKT}(?!\\p{L}))\\p{Lu}[\\p{L}-]+(?![\\p{L}-]|[ \\t]*:))?`);

const postnummerOgSted: Regelpost = {
  nr: 41, navn: "postnummer og sted", typer: ["postnr"], tillit: [0.84], visning: "raa", forkrav: { sifre: 4 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(POSTNUMMER, t)) {
      const nr = m[1];
      if (nr === "0000") continue;
      const foran = t.slice(Math.max(0, m.index - 12), m.index);
      if (/\d[./-]$/.test(foran) || /postboks $/iu.test(foran) || /(?:19|20)\d{2}[–—]$/.test(foran)) continue;
      const prefiks = forste(LANDSPREFIKS_FORAN, foran);
      if (prefiks && !LANDSPREFIKS.has(prefiks[1])) continue;
      if (/^(?:19|20)\d{2}$/.test(nr) && /(?:19|20)\d{2}\s*[-–—]\s*$/.test(foran)) continue;
      if (nr === "1000" && /rema $/iu.test(foran)) continue;
      const etter = t.slice(m.index + m[0].length, m.index + m[0].length + 30);
      const fornavnEtter = /^,\s*(\p{Lu}\p{Ll}+)/u.exec(etter);
      if (fornavnEtter && erFornavn(fornavnEtter[1]) && !STORBYER.test(m[2]) && !/\d[A-Ha-h]?,\s*$/u.test(foran)) continue;
      if (paFirmalinje(t, m.index)) continue;
      leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const BOR_PA = reForan("(?<!\\p{L}|\\p{N})[Bb]or(?:\\s+(?:fortsatt|fremdeles|nå|ennå|også))?\\s+på\\s+(\\p{Lu}\\p{L}{3,})(?!\\p{L}|\\p{N})", "gud");
const stederEtterBorPa: Regelpost = {
  nr: 74, navn: "bor på", typer: ["address"], tillit: [0.7], visning: "raa", forkrav: { tegn: /[Bb]or\s/u },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(BOR_PA, k.raa.tekst)) {
      if (erVanligOrd(m[1])) continue;
      const [s, e] = m.indices![1];
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

// --- PO boxes, flat numbers, foreign addresses, farm numbers ------------------------------

const POSTBOKS_NY = reForan(
  "(?<!\\p{L}|\\p{N})(?:[Pp]ostadresse|(?:[Nn]y|[Mm]in nye|[Mm]i nye)[ \\u00a0]+(?:post)?adresse)(?:[ \\u00a0]+er|[ \\u00a0]*:|[ \\u00a0]+fra[^:\\n]{1,40}:)?[ \\u00a0]*" +
    `((?:Postboks|postboks|POSTBOKS)[ \\u00a0]+\\d{1,5}(?:[ \\u00a0]+(?!${KONTAKT}(?!\\p{L}))\\p{Lu}[\\p{L}-]*)?)(?!\\p{L}|\\p{N})`,
  "gud",
);
const HAR_NY_ADRESSE = /(?:^|[.!?][ \t\u00a0]+)((?:[\p{L}\p{N}&.'-]+[ \t\u00a0]+){1,4}?)(?:har|får)[ \t\u00a0]+(?:nå[ \t\u00a0]+)?(?:fått[ \t\u00a0]+)?(?:en[ \t\u00a0]+)?(?:ny[ \t\u00a0]+)?(?:post)?adresse/giu;
const VERNET_ADRESSE = /(?<!\p{L})(?:krisesenter|incestsenter|skjermet|sperret|hemmelig|fortrolig)/iu;
const ORGANISASJON = /(?<!\p{L}|\p{N})(?:AS|ASA|ANS|DA|SA|BA|NUF|KF|IKS|HF|NAV|sykehus|firma|bedrift|\p{L}*(?:etat|kommune|advokat|kontor|klinikk|senter))(?!\p{L}|\p{N})/iu;

/** The line before the box says that an organisation has (got) a new address. */
function organisasjonHarAdresse(tekst: string, boks: number): boolean {
  const linjestart = Math.max(tekst.lastIndexOf("\n", boks - 1) + 1, boks - 401);
  for (const m of tekst.slice(linjestart, boks).matchAll(HAR_NY_ADRESSE)) {
    const ord = m[1].trim().split(/[ \t\u00a0]+/u);
    if (ord.some((o) => o.toLowerCase() === "i" || PREPOSISJONER.has(o.toLowerCase())) || VERNET_ADRESSE.test(m[1])) continue;
    if (ORGANISASJON.test(m[1])) return true;
  }
  return false;
}

const postbokserSomNyAdresse: Regelpost = {
  nr: 37, navn: "postboks som ny adresse", typer: ["address"], tillit: [0.82], visning: "raa", forkrav: { sifre: 1 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    if (!/postboks/iu.test(t)) return;
    for (const m of treff(POSTBOKS_NY, t)) {
      const [s, e] = m.indices![1];
      if (paFirmalinje(t, s) || organisasjonHarAdresse(t, s)) continue;
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

const LEILIGHETSNR = reForan("(?<!\\p{L}|\\p{N})(?:[Ll]eilighet|[Ll]eil\\.|[Ll]eil|[Bb]olignummer|[Bb]olignr|[Bb]olig)[ \\u00a0]*:?[ \\u00a0]*([HULK]\\d{4})(?!\\p{L}|\\p{N})", "gud");
// A flat numbered the house's own way («leil. 304», «leilighet nr. 12 B»), but not a size or a distance.
const LEILIGHET_TALL = reForan(
  "(?<!\\p{L}|\\p{N})(?:[Ll]eilighet|[Ll]eil\\.?|[Ll]eilighetsnummer|[Ll]eilighetsnr\\.?)[ \\u00a0]*(?:nr\\.?|nummer)?[ \\u00a0]*:?[ \\u00a0]*" +
    "(\\d{1,4}(?:[ \\u00a0]?[A-Z](?!\\p{L}|\\p{N}))?)(?!\\p{L}|\\p{N}|[.,]\\d|[ \\u00a0]*(?:km|m|m2|m²|kvm|rom|roms|soverom|etasjer?|år|stk|kr|%)(?!\\p{L}|\\p{N}))",
  "gud",
);
const leilighetsnumre: Regelpost = {
  nr: 38, navn: "leilighetsnummer", typer: ["address"], tillit: [0.85], visning: "raa", forkrav: { sifre: 1, tegn: /eil|olig/ },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of [...treff(LEILIGHETSNR, k.raa.tekst), ...treff(LEILIGHET_TALL, k.raa.tekst)]) {
      const [s, e] = m.indices![1];
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

const STOR = "\\p{Lu}[\\p{L}'-]*(?!\\p{L}|\\p{N})";
const ENGELSK = reForan(
  `(?<!\\p{L}|\\p{N})\\d{1,5}[A-Za-z]?[ \\u00a0]+(?:${STOR}[ \\u00a0]+){1,3}(?:Street|Road|Avenue|Lane|Drive|Crescent|Close|Court|Place|Terrace|Gardens|Square|Boulevard|Way|Grove)(?!\\p{L}|\\p{N})` +
    `(?:,[ \\u00a0]*${STOR}(?:[ \\u00a0]+${STOR})?)?(?:,?[ \\u00a0]+(?:[A-Z]{1,2}\\d[A-Z0-9]?[ \\u00a0]?\\d[A-Z]{2}|[A-Z]{2}[ \\u00a0]+\\d{5})(?!\\p{L}|\\p{N}))?`,
);
const KONTINENTAL = reForan(
  "(?<!\\p{L}|\\p{N})(?:ul\\.[ \\u00a0]*)?(?:\\p{Lu}[\\p{L}'.-]*[ \\u00a0]+){1,3}\\d{1,4}[A-Za-z]?(?:/\\d+)?,[ \\u00a0]*(?:\\d{5}|\\d{2}-\\d{3}|\\d{3} \\d{2})[ \\u00a0]+\\p{Lu}[\\p{L}-]+",
);
const utenlandskeAdresser: Regelpost = {
  nr: 39, navn: "utenlandske adresser", typer: ["address"], tillit: [0.82], visning: "raa", forkrav: { sifre: 1 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    for (const m of treff(ENGELSK, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    for (const m of treff(KONTINENTAL, t)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
  },
};

const TILLEGG = "(?:[ \\u00a0]*[,/]?[ \\u00a0]*(?:(?:Fnr|Snr|Festenr|Seksjonsnr)\\.?[ \\u00a0]*|/[ \\u00a0]*)\\d{1,5}){0,2}";
const GNR_BNR =
  `(?:(?:Gnr|G\\.[ \\u00a0]?nr|Gårdsnr|Gårdsnummer)\\.?[ \\u00a0]*\\d{1,4}[ \\u00a0]*[,/]?[ \\u00a0]*(?:Bnr|B\\.[ \\u00a0]?nr|Bruksnr|Bruksnummer)\\.?[ \\u00a0]*\\d{1,5}` +
  `|Gnr[ \\u00a0]*/[ \\u00a0]*Bnr\\.?[ \\u00a0]*:?[ \\u00a0]*\\d{1,4}[ \\u00a0]*/[ \\u00a0]*\\d{1,5})${TILLEGG}`;
const SMÅORD_I_GATE = [...PREPOSISJONER, ...PARTIKLER, ...RETNINGSORD, "i", "gate", "gata", "gaten", "vei", "veien", "veg", "vegen", "allé", "alle", "plass", "torg", "terrasse"];
const GATEORD_40 = `(?:\\p{Lu}[\\p{L}'.-]*|(?:${SMÅORD_I_GATE.join("|")})(?!\\p{L}|\\p{N}))`;
const GÅRD_OG_GATE = reForan(
  `(?<!\\p{L}|\\p{N})${GNR_BNR}[ \\u00a0]*[-–—,][ \\u00a0]*((?:${GATEORD_40}[ \\u00a0]+){1,4}\\d{1,3}[A-Za-z]?)(?!\\p{L}|\\p{N})`,
  "giud",
);
const IKKE_GATE_FØRST = new Set(
  ("ukjent flyttet utflyttet sluttet utvandret død avdød ikke mangler se sperret hemmelig skjermet adressesperre uke år versjon " +
    "side del sak punkt kap kapittel paragraf bilag vedlegg vedtak fase trinn rom etasje nr nummer tomt tomten felt område hus bygg bygning " +
    "blokk seksjon bolig leilighet parsell mål ark tegning alternativ").split(" "),
);

/** The street part names no street: a status, a document word, a month, a label, an organisation or common words. */
function ikkeGateledd(gate: string): boolean {
  const ord = gate.split(/[ \u00a0]+/u);
  const første = ord[0].replace(/\.$/, "").toLowerCase();
  if (IKKE_GATE_FØRST.has(første) || MANEDSNAVN.has(første) || erEtikettord(første)) return true;
  if (erVirksomhetsnavn(gate)) return true;
  return ord.length >= 2 && ord.every((o) => erVanligKodeord(o) || erVanligOrd(o) || erSted(o));
}

const gardsOgBruksnummerForanGate: Regelpost = {
  nr: 40, navn: "gårds- og bruksnummer foran en gate", typer: ["address"], tillit: [0.8], visning: "raa", forkrav: { sifre: 3 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const t = k.raa.tekst;
    // Every label the pattern takes: Gnr, G. nr, Gårdsnr, Gårdsnummer, in any case.
    if (!/g(?:nr|\.[ \u00a0]?nr|årdsn)/iu.test(t)) return;
    for (const m of treff(GÅRD_OG_GATE, t)) {
      const [s, e] = m.indices![1];
      const gate = m[1].replace(/[ \u00a0]+\d{1,3}[A-Za-z]?$/u, "");
      if (ikkeGateledd(gate)) continue;
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

export const adresseregler: readonly Regelpost[] = [
  gateadresserUtenforFirmalinjer, adresserForanPostnummer, postbokserSomNyAdresse, leilighetsnumre, utenlandskeAdresser,
  gardsOgBruksnummerForanGate, postnummerOgSted, stederEtterBorPa,
];
export { GNR_BNR };
