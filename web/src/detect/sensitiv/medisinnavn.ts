// Medicine names: a capitalised word before a dose (Paracet 500 mg, Ritalin
// 10 mg ved behov) in a text about persons is health data, unless the word
// is an ordinary word, a name, a place or an organisation.
import type { Funn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erVirksomhetsnavn } from "../pass";
import { erEtternavn, erFornavn, erSted } from "../leksikon";
import { iOrdboka } from "../ordbok";
import { erIkkeNavn } from "../ordtester";
import { linjetreff, Tillegg } from "../kjede/felles";
import { reForan } from "../regler/ramme";

const ENHET = "mg|mcg|µg|mikrog|ml|ie|dr|dråper|tbl|tabl|tablett|tabletter|pose|poser|kapsel|kapsler|puff|plaster";
const DOSE = `(?:(\\d+(?:[.,]\\d+)?)(?:[ \\u00a0]*\\/[ \\u00a0]*(\\d+(?:[.,]\\d+)?))?[ \\u00a0]*(?:${ENHET})(?!\\p{L})|(\\d+)[ \\u00a0]*\\/[ \\u00a0]*(\\d+)(?!\\d|\\p{L})|ved behov(?!\\p{L}))`;
const MEDISIN = reForan(
  `(?<!\\p{L}|\\p{N}|[-])(\\p{Lu}\\p{Ll}{3,}(?:-\\p{L}+)?)(?:[ \\u00a0]+(?:depot|retard|mite|forte|comp|sc|iv))?[ \\u00a0]+${DOSE}`,
  "giu",
);
// Every match lies on one line and holds a digit before a unit or a slash, or «ved behov»: only such lines
// are searched (in prose most words of four letters stand before a blank, and the case-insensitive pattern
// tries each; a digit alone stands on most lines with a year or a count).
const MEDISINKRAV = new RegExp(`\\d[ \\u00a0]*(?:(?:${ENHET})(?!\\p{L})|\\/[ \\u00a0]*\\d)|ved behov(?!\\p{L})`, "giu");
export const medisinsok: [RegExp, RegExp] = [MEDISINKRAV, MEDISIN];

const liten = (ord: string) => ord.toLowerCase();

/** Two dictionary words joined (eight letters or more), the first possibly with a linking s or e. */
function erToOrdboksord(ord: string): boolean {
  const l = liten(ord);
  if (l.length < 8) return false;
  for (let i = 3; i <= l.length - 3; i++) {
    if (!iOrdboka(l.slice(i))) continue;
    const hode = l.slice(0, i);
    if (iOrdboka(hode) || (/[se]$/.test(hode) && hode.length > 3 && iOrdboka(hode.slice(0, -1)))) return true;
  }
  return false;
}

function kanVaereMedisin(ord: string): boolean {
  const grunn = ord.split("-")[0];
  return !iOrdboka(liten(grunn)) && !erFornavn(grunn) && !erEtternavn(grunn) && !erIkkeNavn(grunn) && !erSted(grunn)
    && !erVirksomhetsnavn(ord) && !erToOrdboksord(grunn);
}

export function medisinnavn(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  if (!funn.some((f) => f.type === "person")) return funn;
  const tekst = inn.tekst;
  const t = new Tillegg(funn, inn.fileId);
  const skrivemater = new Map<Funn, string[]>();
  for (const m of linjetreff(tekst, MEDISINKRAV, MEDISIN)) {
    const ord = m[1];
    // The case-insensitive flag is for the units; the name itself must be capitalised.
    if (!/^\p{Lu}\p{Ll}{3,}/u.test(ord)) continue;
    if (m[4] !== undefined && Number(m[4]) <= 31 && Number(m[5]) <= 12) continue;
    if (!kanVaereMedisin(ord)) continue;
    const s = m.index, e = s + ord.length;
    const helse = funn.find((f) => f.type === "health" && f.start === s && f.text !== ord);
    if (helse) {
      const liste = skrivemater.get(helse) ?? [...(helse.skrivemåter ?? [])];
      if (!liste.includes(ord)) liste.push(ord);
      skrivemater.set(helse, liste);
      continue;
    }
    t.legg("health", tekst, s, e, 0.75);
  }
  const ut = t.resultat();
  return skrivemater.size ? ut.map((f) => (skrivemater.has(f) ? { ...f, skrivemåter: skrivemater.get(f) } : f)) : ut;
}
