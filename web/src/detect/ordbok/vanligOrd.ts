// The ordinary-word test: a dictionary word (or a long compound of two) that
// is not a name. Answers are cached per trimmed word.
import { iOrdboka } from "./ordbok";
import { erFornavn, erEtternavn, erSvaktFornavn, erSvaktEtternavn, erOrdliktFornavn } from "../leksikon/navn";

export const sammensatteEndelser = [
  "ere", "ører", "ærer", "orer", "ister", "enter", "anter", "euter", "akter", "eger", "oger", "elever", "ansatte",
  "foreldre", "medlemmer", "avdelingen", "tjenesten", "kontoret", "torget", "sentralen", "utvalget", "opplæringen",
  "komiteen", "klubben", "ordningen", "administrasjonen", "møtet", "gruppen", "gruppa", "teamet", "seksjonen",
  "enheten", "etaten", "rådet", "styret", "laget", "foreningen", "senteret", "skolen", "barnehagen",
];

const HURTIGBUFFER_MAKS = 50_000;
const hurtigbuffer = new Map<string, boolean>();

/** How many answers the cache holds now. */
export const vanligOrdIHurtigbuffer = (): number => hurtigbuffer.size;

/**
 * A compound of two dictionary words (barnehage + lærere), the head possibly
 * with a linking s or e, for long words with a typical ending.
 */
export function erSammensattOrd(ord: string): boolean {
  if (ord.length < 9 || !sammensatteEndelser.some((e) => ord.endsWith(e))) return false;
  for (let i = 3; i <= ord.length - 5; i++) {
    const hale = ord.slice(i);
    if (hale.length > 14 || !iOrdboka(hale)) continue;
    const hode = ord.slice(0, i);
    if (iOrdboka(hode)) return true;
    if (hode.length >= 4 && /[se]$/.test(hode) && iOrdboka(hode.slice(0, -1))) return true;
  }
  return false;
}

function vurder(ord: string): boolean {
  if (!ord) return false;
  if (erFornavn(ord) || erEtternavn(ord)) return false;
  if (ord.includes("-")) {
    const deler = ord.split("-");
    return deler.length <= 3 && deler.every((d) => d !== "" && vurder(d));
  }
  if (!/^\p{L}{3,30}$/u.test(ord)) return false;
  if (erSvaktFornavn(ord) || erSvaktEtternavn(ord) || erOrdliktFornavn(ord)) return false;
  const liten = ord.toLowerCase();
  return (liten.length <= 14 && iOrdboka(liten)) || erSammensattOrd(liten);
}

/** An ordinary Norwegian word, and not a name. */
export function erVanligOrd(ord: string): boolean {
  const w = ord.trim();
  const lagret = hurtigbuffer.get(w);
  if (lagret !== undefined) return lagret;
  const svar = vurder(w);
  if (hurtigbuffer.size > HURTIGBUFFER_MAKS) hurtigbuffer.clear();
  hurtigbuffer.set(w, svar);
  return svar;
}
