// The questions name detection asks about a single word: first name,
// surname, second-tier name, place, word-like name. The sets are built once,
// when the module loads.
import * as F from "./fornavn.data";
import * as E from "./etternavn.data";
import * as O from "./ord.data";
import { landOgHovedsteder, stedsfraser, stedsnavn } from "./steder.data";
import { ordliste, storForbokstav, nordiskeVarianter, utenFremmedeTegn } from "./tekst";
import { erLaertFornavn, erLaertEtternavn, husket } from "./laerteNavn";

const sett = (tekst: string) => new Set(ordliste(tekst));
const medVarianter = (navn: Set<string>) => new Set([...navn].flatMap(nordiskeVarianter));

// The foreign names count as listed names.
const fornavnliste = new Set([...ordliste(F.fornavnliste), ...ordliste(F.fornavnUtland)]);
const vanligeFornavn = sett(F.vanligeFornavn);
const fornavnVarianter = medVarianter(vanligeFornavn);
const fornavnAscii = sett(F.fornavnAscii);
const fornavnSvake = sett(F.fornavnSvake);
const ordlikeFornavn = sett(F.ordlikeFornavn);
const etternavnliste = new Set([...ordliste(E.etternavnliste), ...ordliste(E.etternavnUtland)]);
const vanligeEtternavn = sett(E.vanligeEtternavn);
const etternavnVarianter = medVarianter(vanligeEtternavn);
const etternavnAscii = sett(E.etternavnAscii);
const etternavnSvake = sett(E.etternavnSvake);
const ostasiatiske = sett(E.ostasiatiskeEtternavn);
const vietnamesiskeEtternavn = sett(E.vietnamesiskeEtternavn);
const vietnamesiskeForledd = sett(E.vietnamesiskeForledd);
const navneordSomOrd = sett(O.navneordSomOrd);
const tvetydigeNavn = sett(O.tvetydigeNavn);
const steder = sett(stedsnavn);
const stedspar = new Set(ordliste(stedsfraser).map((p) => p.replace("_", " ")));

const sisteOrd = (tekst: string) => {
  const ord = tekst.trim().split(/\s+/);
  return ord[ord.length - 1] ?? "";
};
const ettOrd = (tekst: string) => tekst.length > 0 && !/\s/.test(tekst);

const delErFornavn = (d: string) => vanligeFornavn.has(d) || fornavnliste.has(d) || erLaertFornavn(d);
const delErEtternavn = (d: string) =>
  Array.from(d).length > 2 && (vanligeEtternavn.has(d) || etternavnliste.has(d) || erLaertEtternavn(d));

// Asked of most words of a text, many times over by the rules and passes: each word's answer is kept (`husket`).
/** A given name of the lists (or a learned one). */
export const erFornavn = husket((ord: string): boolean => {
  const utenFremmede = utenFremmedeTegn(ord);
  if (utenFremmede !== undefined && erFornavn(utenFremmede)) return true;
  const s = storForbokstav(ord);
  if (ord.includes("-")) {
    if (fornavnliste.has(s)) return true;
    const deler = s.split("-");
    return deler.length >= 2 && deler.every(delErFornavn);
  }
  return vanligeFornavn.has(s) || fornavnVarianter.has(s) || fornavnliste.has(s) || fornavnAscii.has(s) || erLaertFornavn(s);
});

// Eritrean and Ethiopian family names are compounds of a few fixed parts
// (Gebre-medhin, Tesfa-mariam, Haile-selassie) that no packaged list holds.
const HABESHA_ETTERNAVN =
  /^(?:(?:Ge?bre|Ghebre|Gebra|Tesfa|Haile|Habte|Wolde|Welde|Kidane|Berhane|Tekle|Zere|Fikre|Mebrah|Gebru)\p{Ll}{3,}|\p{Lu}\p{Ll}{2,}(?:mariam|michael|mikael|selassie|medhin|hiwet|yesus|giorgis|haimanot|egziabher|tensae|meskel))$/u;

/** A surname; of a whole name only the last token is tested. */
export const erEtternavn = husket((navn: string): boolean => {
  const ord = sisteOrd(navn);
  if (!ord) return false;
  const utenFremmede = utenFremmedeTegn(ord);
  if (utenFremmede !== undefined && erEtternavn(utenFremmede)) return true;
  const s = storForbokstav(ord);
  if (ord.includes("-")) {
    if (etternavnliste.has(s)) return true;
    const deler = s.split("-");
    return deler.length >= 2 && deler.some(delErEtternavn);
  }
  return vanligeEtternavn.has(s) || etternavnVarianter.has(s) || etternavnliste.has(s) || etternavnAscii.has(s) || erLaertEtternavn(s) ||
    HABESHA_ETTERNAVN.test(s);
});

export const erSvaktFornavn = (ord: string): boolean => fornavnSvake.has(storForbokstav(ord)) && !erFornavn(ord);

export function erSvaktEtternavn(navn: string): boolean {
  const ord = sisteOrd(navn);
  return etternavnSvake.has(storForbokstav(ord)) && !erEtternavn(ord);
}

/** Do and Ho count only when written with Vietnamese marks (Đô) or before a Vietnamese middle name. */
export function erOstasiatiskEtternavn(ord: string, neste?: string): boolean {
  const utenFremmede = utenFremmedeTegn(ord);
  const s = storForbokstav(utenFremmede ?? ord);
  if (ostasiatiske.has(s)) return true;
  if (!vietnamesiskeEtternavn.has(s)) return false;
  return utenFremmede !== undefined || (neste !== undefined && vietnamesiskeForledd.has(storForbokstav(neste)));
}

export const erOrdliktFornavn = (ord: string): boolean => ettOrd(ord) && ordlikeFornavn.has(storForbokstav(ord));

export function erTvetydigNavn(tekst: string): boolean {
  const t = tekst.trim();
  if (!ettOrd(t)) return false;
  const s = storForbokstav(t);
  return ordlikeFornavn.has(s) || tvetydigeNavn.has(s) || erSvaktFornavn(t) || erSvaktEtternavn(t);
}

export function erNavneordSomOrd(ord: string): boolean {
  const s = storForbokstav(ord);
  return navneordSomOrd.has(s) && (ordlikeFornavn.has(s) || tvetydigeNavn.has(s));
}

export function erSted(ord: string): boolean {
  return (
    steder.has(ord.toLowerCase()) &&
    !erFornavn(ord) &&
    !erEtternavn(ord) &&
    !fornavnSvake.has(storForbokstav(ord))
  );
}

/** A word of the place list, also where a name list holds it (Frøya, Råde): the text around decides. */
export const erStedsnavnOrd = (ord: string): boolean => steder.has(ord.toLowerCase());

const land = sett(landOgHovedsteder);
/** A country or capital, also where a name list holds the word (Mali, Jordan, Kyiv): alone it names the place. */
export const erLandEllerHovedstad = (ord: string): boolean => land.has(ord.toLocaleLowerCase("nb-NO"));

/** Two neighbouring words of a place name of more than one word (Jan Mayen, Costa Rica). */
export const erStedspar = (a: string, b: string): boolean => stedspar.has(`${a} ${b}`.toLowerCase());
