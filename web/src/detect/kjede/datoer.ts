// Written dates in words and numbers (3. mars 2021, mandag den 4. mai,
// første juledag i fjor, 12.05.21, 2021-05-12), for the text tool when the
// user chooses to clean dates as well.
import type { Funn } from "../funn";
import { Tillegg } from "./felles";

const alt = (ord: string) => `(?:${ord.trim().split(/\s+/).sort((a, b) => b.length - a.length).join("|")})`;

const MANED = alt(`januar februar mars april mai juni juli august september oktober november desember january february
  march may june july october december jan feb mar apr jun jul aug sept sep okt oct nov des dec`);
const UKEDAG = `${alt(`mandag tirsdag onsdag torsdag fredag lørdag søndag måndag tysdag laurdag sundag monday tuesday
  wednesday thursday friday saturday sunday`)}(?:en)?`;
const ORDENSTALL_1_9 = "første fyrste andre tredje fjerde femte sjette sjuende sjuande syvende åttende åttande niende niande";
const ORDENSTALL_TIL_12 = `${ORDENSTALL_1_9} tiende tiande ellevte tolvte`;
const ORDENSDAG = `(?:${alt(`${ORDENSTALL_TIL_12} trettende trettande fjortende fjortande femtende femtande sekstende sekstande
  syttende syttande søttende attende attande nittende nittande tjuende tjugande tyvende trettiende trettiande tredevte`)}|(?:tjue|tjuge|tyve)${alt(ORDENSTALL_1_9)}|(?:tretti|tredve)(?:første|fyrste))`;
const ORDENSMANED = alt(ORDENSTALL_TIL_12);
const DAG = `(?:(?:0?[1-9]|[12]\\d|3[01])(?:\\.?(?:ste|dje|dre|de|st|nd|rd|th))?\\.?|${ORDENSDAG})`;
const TALLORD = "(?:tusen|hundre|og|en|ett|to|tre|fire|fem|seks|sju|syv|åtte|ni|ti|elleve|tolv|tretten|fjorten|femten|seksten|sytten|atten|nitten|tjue|tjuge|tyve|tretti|førti|femti|seksti|sytti|søtti|åtti|nitti)";
const AAR = "(?:19|20)\\d{2}";
const AAR_ORD = `(?:(?:nitten|atten|tjue|tjuge|to[ \\t]+tusen)(?:[ \\t]*${TALLORD}){0,3})`;
const RELATIVT = "(?:i[ \\t]+fjor|i[ \\t]+forfjor|i[ \\t]+år)";
const AARHALE = `(?:\\.?,?[ \\t]{1,3}(?:${AAR}|'\\d{2}|${AAR_ORD}|${RELATIVT}|neste[ \\t]+år|året[ \\t]+før|året[ \\t]+etter))?`;
const FORAN_UKEDAG = `(?:${UKEDAG}\\.?,?[ \\t]+(?:(?:den|the)[ \\t]+)?)?`;
const HOYTID = alt(`julaften julekvelden nyttårsaften nyttårsdag påskeaften påskedag skjærtorsdag langfredag pinseaften
  sankthansaften halloween valentinsdagen morsdag farsdag`);
const HOYTIDER = `(?:første[ \\t]+juledag|andre[ \\t]+juledag|første[ \\t]+påskedag|st\\.?[ \\t]?hansaften|${HOYTID})`;
const MND = "(?:0?[1-9]|1[0-2])";
const D = "(?:0?[1-9]|[12]\\d|3[01])";
const TALLDATO_FORAN = "(?<!\\p{L}|\\p{N}|[.,/-])";

const FORMER = [
  `${FORAN_UKEDAG}${DAG}[ \\t]{0,3}${MANED}${AARHALE}`,
  `${FORAN_UKEDAG}(?:the[ \\t]+)?${DAG}[ \\t]+of[ \\t]+${MANED}${AARHALE}`,
  `${FORAN_UKEDAG}${MANED}\\.?[ \\t]+${DAG}(?:,?[ \\t]+${AAR})?`,
  `${MANED}[ \\t]+(?:${AAR}|${RELATIVT})`,
  `(?<=den[ \\t]+)(?:${ORDENSDAG}[ \\t]+i[ \\t]+${ORDENSMANED}|${D}\\.[ \\t]*i[ \\t]+${MND}\\.)${AARHALE}`,
  `${HOYTIDER}[ \\t]+(?:${AAR}|${RELATIVT})`,
  `${TALLDATO_FORAN}${D}([./-])${MND}\\1(?:\\d{4}|\\d{2})`,
  `${TALLDATO_FORAN}${D}\\.[ \\t]{1,2}${MND}\\.[ \\t]{0,2}(?:\\d{4}|\\d{2})`,
  `${TALLDATO_FORAN}${D}\\/${MND}-(?:\\d{4}|\\d{2})`,
  `${TALLDATO_FORAN}(?:19|20)\\d{2}-(?:0[1-9]|1[0-2])-(?:0[1-9]|[12]\\d|3[01])`,
  `(?<=(?:født|fødd|fødselsdag|bursdag|den|dato|d\\.)[ \\t]+)${D}[./]${MND}(?![\\d]|[./-]\\d)`,
];
const SKREVEN_DATO = new RegExp(`(?<!\\p{L}|\\p{N})(?:${FORMER.join("|")})(?!\\p{L}|\\p{N}|-\\p{L})`, "giu");

export function skrevneDatoer(funn: Funn[], tekst: string, fileId: string): Funn[] {
  const t = new Tillegg(funn, fileId);
  for (const m of tekst.matchAll(SKREVEN_DATO)) {
    const verdi = m[0].replace(/[ \t]+$/u, "");
    if (verdi) t.legg("date", tekst, m.index, m.index + verdi.length, 0.8);
  }
  return t.resultat();
}
