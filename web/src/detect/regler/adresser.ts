// Street addresses with house numbers, flat codes and postcodes; postcode and
// place; lives at. A company's own address on its name's line is left alone.
import { erFornavn, erSted, erVanligOrd } from "../leksikon";
import { erOrdbokord } from "../ordbok";
import { erEtikettord, erProduktnavnFrase, erVanligKodeord, MANEDSNAVN, PARTIKLER, PREPOSISJONER, RETNINGSORD } from "../ordtester";
import { erVirksomhetsnavn } from "../finnfunn";
import { storBokstavISetning } from "../kontekstsjekker";
import { leggFunn, re, reForan, type Regel, type Regelpost } from "./ramme";
import { treff } from "./ramme";

const HUSNUMMER = "\\d{1,4}(?:[A-Ha-h](?![\\p{L}\\p{N}])| [A-H](?![\\p{L}\\p{N}]))?";
const LEILIGHET = "(?:,? ?[HULK]\\d{4})?";
const KONTAKT = "(?:Tlf|Tel|Telefon|Telefax|Mob|Mobil|Faks|Fax|Org|Epost|Email|Fnr|Fødselsnummer)";
const POSTHALE = `(?:, ?\\d{4} +\\p{Lu}[\\p{L}-]+(?: (?!${KONTAKT}(?![\\p{L}]))\\p{Lu}[\\p{L}-]+)?)?`;
const GATEORD =
  "veien|vegen|gata|gate|gaten|gutua|gutu|alleen|alléen|allé|vn\\.|vn|torget|bakken|kaien|brygga|bryggen|stien|svingen|tunet|stredet|løkka|ringen|kroken|jordet|vollen|tråkket|smauet";
const PREFIKS = "(?:(?:Gamle|Nedre|Øvre|Søndre|Nordre|Vestre|Østre|Store|Lille|Nye|Indre|Ytre)[ \\u00a0])?";
const STORT_ORD = "(?:St\\.|Sankt|\\p{Lu}[\\p{L}'.-]*)";
// "gt" is short for gate, but not in "stengt": the letters before it do not end in "sten".
const GT = "(?:\\p{L}*(?!sten)\\p{L}{4}|\\p{L}{1,3})(?:gt\\.|gt)";
const GATENAVN =
  `(?:\\p{L}+(?:${GATEORD})|${GT}|\\p{Lu}\\p{L}*(?:plass|plassen)|\\p{L}{2,}(?:lia|lien|haugen|åsen|dalen|lunden|veg|vei)|(?:${STORT_ORD} {1,2}){1,3}(?:gate|gata|vei|veg|allé|alle|plass|torg|terrasse|vegen|veien))`;
// The look-ahead lets only a word that a house number follows within a few words start a match.
const GATEADRESSE = reForan(`(?<![\\p{L}\\p{N}])(?=[\\p{L}'. \\u00a0-]{0,80}?[ \\u00a0]\\d)${PREFIKS}(${GATENAVN})[ \\u00a0]+${HUSNUMMER}${LEILIGHET}(${POSTHALE})(?![\\p{N}])`);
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
  const kopi = new RegExp(GATEADRESSE.source, "uy");
  const m = kopi.exec(tekst);
  return m ? [0, m[0].length] : undefined;
}

const BLANK_SIFFER = /[ \u00a0]\d/u;
const regel35: Regel = (k) => {
  const t = k.raa.tekst;
  // The house number follows a blank: a block without one is passed at the cost of one scan.
  if (!BLANK_SIFFER.test(t)) return;
  for (const m of treff(GATEADRESSE, t)) {
    if (paFirmalinje(t, m.index)) continue;
    const gate = m[1];
    if (!m[2] && SVAK_ENDELSE.test(gate) && !gate.includes(" ")) {
      if (/^\p{Ll}/u.test(gate)) continue;
      if (erOrdbokord(gate) && !storBokstavISetning(t, m.index)) continue;
    }
    leggFunn(k, k.raa, "address", m.index, m.index + m[0].length, 0.9);
  }
};

const FOR_POSTNUMMER = reForan(
  `(?<![\\p{L}\\p{N}])((?:\\p{Lu}[\\p{L}'.-]*[ \\u00a0]+){1,3}${HUSNUMMER})(?=, ?\\d{4} +\\p{Lu})`,
);
const regel36: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of treff(FOR_POSTNUMMER, t)) {
    const ord = m[1].replace(/\s*\d.*$/u, "");
    // A PO box is a person's address only behind a new-address phrase.
    if (paFirmalinje(t, m.index) || erProduktnavnFrase(ord) || /^rema\s+1000$/iu.test(m[1]) || /^postboks$/iu.test(ord)) continue;
    leggFunn(k, k.raa, "address", m.index, m.index + m[1].length, 0.82);
  }
};

const LANDSPREFIKS = new Set("N NO NOR S SE SWE DK DEN FI FIN SF IS ISL FO GL D DE A AT B BE CH F FR L LU NL GB UK PL CZ SK H HU SI".split(" "));
const STORBYER = /^(?:oslo|bergen|trondheim|stavanger|tromsø|tromso|kristiansand|drammen|fredrikstad|sandnes|bodø|bodo|ålesund|alesund|norge|norway)$/iu;
// A place of two words: the second is no label ("7011 Trondheim Postadresse: …", a line break read as a blank).
const POSTNUMMER = reForan(`(?<![\\p{L}\\p{N}])(\\d{4})[ \\u00a0]+(\\p{Lu}[\\p{L}-]+)(?:[ \\u00a0](?!${KONTAKT}(?![\\p{L}]))\\p{Lu}[\\p{L}-]+(?![\\p{L}-]|[ \\t]*:))?`);

const regel41: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of treff(POSTNUMMER, t)) {
    const nr = m[1];
    if (nr === "0000") continue;
    const foran = t.slice(Math.max(0, m.index - 12), m.index);
    if (/\d[./-]$/.test(foran) || /postboks $/iu.test(foran) || /(?:19|20)\d{2}[–—]$/.test(foran)) continue;
    const prefiks = /(?<![\p{L}])(\p{Lu}{1,4})-$/u.exec(foran);
    if (prefiks && !LANDSPREFIKS.has(prefiks[1])) continue;
    if (/^(?:19|20)\d{2}$/.test(nr) && /(?:19|20)\d{2}\s*[-–—]\s*$/.test(foran)) continue;
    if (nr === "1000" && /rema $/iu.test(foran)) continue;
    const etter = t.slice(m.index + m[0].length, m.index + m[0].length + 30);
    const fornavnEtter = /^,\s*(\p{Lu}\p{Ll}+)/u.exec(etter);
    if (fornavnEtter && erFornavn(fornavnEtter[1]) && !STORBYER.test(m[2]) && !/\d[A-Ha-h]?,\s*$/u.test(foran)) continue;
    if (paFirmalinje(t, m.index)) continue;
    leggFunn(k, k.raa, "postnr", m.index, m.index + m[0].length, 0.84);
  }
};

const BOR_PA = reForan("(?<![\\p{L}\\p{N}])[Bb]or(?:\\s+(?:fortsatt|fremdeles|nå|ennå|også))?\\s+på\\s+(\\p{Lu}\\p{L}{3,})(?![\\p{L}\\p{N}])", "gud");
const regel74: Regel = (k) => {
  for (const m of treff(BOR_PA, k.raa.tekst)) {
    if (erVanligOrd(m[1])) continue;
    const [s, e] = m.indices![1];
    leggFunn(k, k.raa, "address", s, e, 0.7);
  }
};

// --- PO boxes, flat numbers, foreign addresses, farm numbers ------------------------------

const POSTBOKS_NY = reForan(
  "(?<![\\p{L}\\p{N}])(?:[Pp]ostadresse|(?:[Nn]y|[Mm]in nye|[Mm]i nye)[ \\u00a0]+(?:post)?adresse)(?:[ \\u00a0]+er|[ \\u00a0]*:|[ \\u00a0]+fra[^:\\n]{1,40}:)?[ \\u00a0]*" +
    `((?:Postboks|postboks|POSTBOKS)[ \\u00a0]+\\d{1,5}(?:[ \\u00a0]+(?!${KONTAKT}(?![\\p{L}]))\\p{Lu}[\\p{L}-]*)?)(?![\\p{L}\\p{N}])`,
  "gud",
);
const HAR_NY_ADRESSE = /(?:^|[.!?][ \t\u00a0]+)((?:[\p{L}\p{N}&.'-]+[ \t\u00a0]+){1,4}?)(?:har|får)[ \t\u00a0]+(?:nå[ \t\u00a0]+)?(?:fått[ \t\u00a0]+)?(?:en[ \t\u00a0]+)?(?:ny[ \t\u00a0]+)?(?:post)?adresse/giu;
const VERNET_ADRESSE = /(?<![\p{L}])(?:krisesenter|incestsenter|skjermet|sperret|hemmelig|fortrolig)/iu;
const ORGANISASJON = /(?<![\p{L}\p{N}])(?:AS|ASA|ANS|DA|SA|BA|NUF|KF|IKS|HF|NAV|sykehus|firma|bedrift|\p{L}*(?:etat|kommune|advokat|kontor|klinikk|senter))(?![\p{L}\p{N}])/iu;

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

const regel37: Regel = (k) => {
  const t = k.raa.tekst;
  if (!/postboks/iu.test(t)) return;
  for (const m of treff(POSTBOKS_NY, t)) {
    const [s, e] = m.indices![1];
    if (paFirmalinje(t, s) || organisasjonHarAdresse(t, s)) continue;
    leggFunn(k, k.raa, "address", s, e, 0.82);
  }
};

const LEILIGHETSNR = reForan("(?<![\\p{L}\\p{N}])(?:[Ll]eilighet|[Ll]eil\\.|[Ll]eil|[Bb]olignummer|[Bb]olignr|[Bb]olig)[ \\u00a0]*:?[ \\u00a0]*([HULK]\\d{4})(?![\\p{L}\\p{N}])", "gud");
// A flat numbered the house's own way («leil. 304», «leilighet nr. 12 B»), but not a size or a distance.
const LEILIGHET_TALL = reForan(
  "(?<![\\p{L}\\p{N}])(?:[Ll]eilighet|[Ll]eil\\.?|[Ll]eilighetsnummer|[Ll]eilighetsnr\\.?)[ \\u00a0]*(?:nr\\.?|nummer)?[ \\u00a0]*:?[ \\u00a0]*" +
    "(\\d{1,4}(?:[ \\u00a0]?[A-Z](?![\\p{L}\\p{N}]))?)(?![\\p{L}\\p{N}]|[.,]\\d|[ \\u00a0]*(?:km|m|m2|m²|kvm|rom|roms|soverom|etasjer?|år|stk|kr|%)(?![\\p{L}\\p{N}]))",
  "gud",
);
const regel38: Regel = (k) => {
  for (const m of [...treff(LEILIGHETSNR, k.raa.tekst), ...treff(LEILIGHET_TALL, k.raa.tekst)]) {
    const [s, e] = m.indices![1];
    leggFunn(k, k.raa, "address", s, e, 0.85);
  }
};

const STOR = "\\p{Lu}[\\p{L}'-]*(?![\\p{L}\\p{N}])";
const ENGELSK = reForan(
  `(?<![\\p{L}\\p{N}])\\d{1,5}[A-Za-z]?[ \\u00a0]+(?:${STOR}[ \\u00a0]+){1,3}(?:Street|Road|Avenue|Lane|Drive|Crescent|Close|Court|Place|Terrace|Gardens|Square|Boulevard|Way|Grove)(?![\\p{L}\\p{N}])` +
    `(?:,[ \\u00a0]*${STOR}(?:[ \\u00a0]+${STOR})?)?(?:,?[ \\u00a0]+(?:[A-Z]{1,2}\\d[A-Z0-9]?[ \\u00a0]?\\d[A-Z]{2}|[A-Z]{2}[ \\u00a0]+\\d{5})(?![\\p{L}\\p{N}]))?`,
);
const KONTINENTAL = reForan(
  "(?<![\\p{L}\\p{N}])(?:ul\\.[ \\u00a0]*)?(?:\\p{Lu}[\\p{L}'.-]*[ \\u00a0]+){1,3}\\d{1,4}[A-Za-z]?(?:/\\d+)?,[ \\u00a0]*(?:\\d{5}|\\d{2}-\\d{3}|\\d{3} \\d{2})[ \\u00a0]+\\p{Lu}[\\p{L}-]+",
);
const regel39: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of treff(ENGELSK, t)) leggFunn(k, k.raa, "address", m.index, m.index + m[0].length, 0.82);
  for (const m of treff(KONTINENTAL, t)) leggFunn(k, k.raa, "address", m.index, m.index + m[0].length, 0.82);
};

const TILLEGG = "(?:[ \\u00a0]*[,/]?[ \\u00a0]*(?:(?:Fnr|Snr|Festenr|Seksjonsnr)\\.?[ \\u00a0]*|/[ \\u00a0]*)\\d{1,5}){0,2}";
const GNR_BNR =
  `(?:(?:Gnr|G\\.[ \\u00a0]?nr|Gårdsnr|Gårdsnummer)\\.?[ \\u00a0]*\\d{1,4}[ \\u00a0]*[,/]?[ \\u00a0]*(?:Bnr|B\\.[ \\u00a0]?nr|Bruksnr|Bruksnummer)\\.?[ \\u00a0]*\\d{1,5}` +
  `|Gnr[ \\u00a0]*/[ \\u00a0]*Bnr\\.?[ \\u00a0]*:?[ \\u00a0]*\\d{1,4}[ \\u00a0]*/[ \\u00a0]*\\d{1,5})${TILLEGG}`;
const SMÅORD_I_GATE = [...PREPOSISJONER, ...PARTIKLER, ...RETNINGSORD, "i", "gate", "gata", "gaten", "vei", "veien", "veg", "vegen", "allé", "alle", "plass", "torg", "terrasse"];
const GATEORD_40 = `(?:\\p{Lu}[\\p{L}'.-]*|(?:${SMÅORD_I_GATE.join("|")})(?![\\p{L}\\p{N}]))`;
const GÅRD_OG_GATE = reForan(
  `(?<![\\p{L}\\p{N}])${GNR_BNR}[ \\u00a0]*[-–—,][ \\u00a0]*((?:${GATEORD_40}[ \\u00a0]+){1,4}\\d{1,3}[A-Za-z]?)(?![\\p{L}\\p{N}])`,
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

const regel40: Regel = (k) => {
  const t = k.raa.tekst;
  // Every label the pattern takes: Gnr, G. nr, Gårdsnr, Gårdsnummer, in any case.
  if (!/g(?:nr|\.[ \u00a0]?nr|årdsn)/iu.test(t)) return;
  for (const m of treff(GÅRD_OG_GATE, t)) {
    const [s, e] = m.indices![1];
    const gate = m[1].replace(/[ \u00a0]+\d{1,3}[A-Za-z]?$/u, "");
    if (ikkeGateledd(gate)) continue;
    leggFunn(k, k.raa, "address", s, e, 0.8);
  }
};

export const adresseregler: readonly Regelpost[] = [
  { nr: 35, navn: "gateadresse", typer: ["address"], tillit: [0.9], visning: "raa", forkrav: { sifre: 1 }, finn: regel35 },
  { nr: 36, navn: "adresse foran postnummer", typer: ["address"], tillit: [0.82], visning: "raa", forkrav: { sifre: 5 }, finn: regel36 },
  { nr: 37, navn: "postboks som ny adresse", typer: ["address"], tillit: [0.82], visning: "raa", forkrav: { sifre: 1 }, finn: regel37 },
  { nr: 38, navn: "leilighetsnummer", typer: ["address"], tillit: [0.85], visning: "raa", forkrav: { sifre: 1, tegn: /eil|olig/ }, finn: regel38 },
  { nr: 39, navn: "utenlandske adresser", typer: ["address"], tillit: [0.82], visning: "raa", forkrav: { sifre: 1 }, finn: regel39 },
  { nr: 40, navn: "gårds- og bruksnummer foran en gate", typer: ["address"], tillit: [0.8], visning: "raa", forkrav: { sifre: 3 }, finn: regel40 },
  { nr: 41, navn: "postnummer og sted", typer: ["postnr"], tillit: [0.84], visning: "raa", forkrav: { sifre: 4 }, finn: regel41 },
  { nr: 74, navn: "bor på", typer: ["address"], tillit: [0.7], visning: "raa", forkrav: { tegn: /[Bb]or\s/u }, finn: regel74 },
];
export { GNR_BNR };
