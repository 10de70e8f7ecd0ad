// Street addresses with house numbers, flat codes and postcodes; postcode and
// place; lives at. A company's own address on its name's line is left alone.
import { erFornavn, erVanligOrd } from "../leksikon";
import { erOrdbokord } from "../ordbok";
import { erProduktnavnFrase } from "../ordtester";
import { storBokstavISetning } from "../kontekstsjekker";
import { leggFunn, re, type Regel, type Regelpost } from "./ramme";

const HUSNUMMER = "\\d{1,4}(?:[A-Ha-h](?![\\p{L}\\p{N}])| [A-H](?![\\p{L}\\p{N}]))?";
const LEILIGHET = "(?:,? ?[HULK]\\d{4})?";
const KONTAKT = "(?:Tlf|Tel|Telefon|Telefax|Mob|Mobil|Faks|Fax|Org|Epost|Email|Fnr|Fødselsnummer)";
const POSTHALE = `(?:, ?\\d{4} +\\p{Lu}[\\p{L}-]+(?: (?!${KONTAKT}(?![\\p{L}]))\\p{Lu}[\\p{L}-]+)?)?`;
const GATEORD =
  "veien|vegen|gata|gate|gaten|gutua|gutu|alleen|alléen|allé|vn\\.|vn|(?<!sten)gt\\.|(?<!sten)gt|torget|bakken|kaien|brygga|bryggen|stien|svingen|tunet|stredet|løkka|ringen|kroken|jordet|vollen|tråkket|smauet";
const PREFIKS = "(?:(?:Gamle|Nedre|Øvre|Søndre|Nordre|Vestre|Østre|Store|Lille|Nye|Indre|Ytre)[ \\u00a0])?";
const STORT_ORD = "(?:St\\.|Sankt|\\p{Lu}[\\p{L}'.-]*)";
const GATENAVN =
  `(?:\\p{L}+(?:${GATEORD})|\\p{Lu}\\p{L}*(?:plass|plassen)|\\p{L}{2,}(?:lia|lien|haugen|åsen|dalen|lunden|veg|vei)|(?:${STORT_ORD} {1,2}){1,3}(?:gate|gata|vei|veg|allé|alle|plass|torg|terrasse|vegen|veien))`;
// The look-ahead lets only a word that a house number follows within a few words start a match.
const GATEADRESSE = re(`(?<![\\p{L}\\p{N}])(?=[\\p{L}'. \\u00a0-]{0,80}?[ \\u00a0]\\d)${PREFIKS}(${GATENAVN})[ \\u00a0]+${HUSNUMMER}${LEILIGHET}(${POSTHALE})(?![\\p{N}])`);
const SVAK_ENDELSE = /(?:torget|bakken|kaien|brygga|bryggen|stien|svingen|tunet|stredet|løkka|ringen|kroken|jordet|vollen|tråkket|smauet)$/u;

const FIRMALINJE = new RegExp(
  "^(?:[\\p{Lu}\\p{N}][\\p{L}\\p{N}&.'-]*[ \\u00a0]+){1,5}(?:AS|ASA|ANS|DA|SA|BA|NUF|KF|IKS|HF)\\.?[ \\u00a0]*[,·•|–—-]",
  "u",
);
/** The candidate stands on a line that begins with a company name and its form. */
export function paFirmalinje(tekst: string, start: number): boolean {
  const linjestart = tekst.lastIndexOf("\n", start - 1) + 1;
  if (start - linjestart > 401) return false;
  return FIRMALINJE.test(tekst.slice(linjestart, start));
}

/** The street address that begins the text, as [start, end]. */
export function gateadresseVedStart(tekst: string): [number, number] | undefined {
  const kopi = new RegExp(GATEADRESSE.source, "uy");
  const m = kopi.exec(tekst);
  return m ? [0, m[0].length] : undefined;
}

const regel35: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of t.matchAll(GATEADRESSE)) {
    if (paFirmalinje(t, m.index)) continue;
    const gate = m[1];
    if (!m[2] && SVAK_ENDELSE.test(gate) && !gate.includes(" ")) {
      if (/^\p{Ll}/u.test(gate)) continue;
      if (erOrdbokord(gate) && !storBokstavISetning(t, m.index)) continue;
    }
    leggFunn(k, k.raa, "address", m.index, m.index + m[0].length, 0.9);
  }
};

const FOR_POSTNUMMER = re(
  `(?<![\\p{L}\\p{N}])((?:\\p{Lu}[\\p{L}'.-]*[ \\u00a0]+){1,3}${HUSNUMMER})(?=, ?\\d{4} +\\p{Lu})`,
);
const regel36: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of t.matchAll(FOR_POSTNUMMER)) {
    const ord = m[1].replace(/\s*\d.*$/u, "");
    // A PO box is a person's address only behind a new-address phrase.
    if (paFirmalinje(t, m.index) || erProduktnavnFrase(ord) || /^rema\s+1000$/iu.test(m[1]) || /^postboks$/iu.test(ord)) continue;
    leggFunn(k, k.raa, "address", m.index, m.index + m[1].length, 0.82);
  }
};

const LANDSPREFIKS = new Set("N NO NOR S SE SWE DK DEN FI FIN SF IS ISL FO GL D DE A AT B BE CH F FR L LU NL GB UK PL CZ SK H HU SI".split(" "));
const STORBYER = /^(?:oslo|bergen|trondheim|stavanger|tromsø|tromso|kristiansand|drammen|fredrikstad|sandnes|bodø|bodo|ålesund|alesund|norge|norway)$/iu;
const POSTNUMMER = re(`(?<![\\p{L}\\p{N}])(\\d{4})[ \\u00a0]+(\\p{Lu}[\\p{L}-]+)(?:[ \\u00a0](?!${KONTAKT}(?![\\p{L}]))\\p{Lu}[\\p{L}-]+)?`);

const regel41: Regel = (k) => {
  const t = k.raa.tekst;
  for (const m of t.matchAll(POSTNUMMER)) {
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

const BOR_PA = re("(?<![\\p{L}\\p{N}])[Bb]or(?:\\s+(?:fortsatt|fremdeles|nå|ennå|også))?\\s+på\\s+(\\p{Lu}\\p{L}{3,})(?![\\p{L}\\p{N}])", "gud");
const regel74: Regel = (k) => {
  for (const m of k.raa.tekst.matchAll(BOR_PA)) {
    if (erVanligOrd(m[1])) continue;
    const [s, e] = m.indices![1];
    leggFunn(k, k.raa, "address", s, e, 0.7);
  }
};

export const adresseregler: readonly Regelpost[] = [
  { nr: 35, navn: "gateadresse", typer: ["address"], tillit: [0.9], visning: "raa", finn: regel35 },
  { nr: 36, navn: "adresse foran postnummer", typer: ["address"], tillit: [0.82], visning: "raa", finn: regel36 },
  { nr: 41, navn: "postnummer og sted", typer: ["postnr"], tillit: [0.84], visning: "raa", finn: regel41 },
  { nr: 74, navn: "bor på", typer: ["address"], tillit: [0.7], visning: "raa", finn: regel74 },
];
