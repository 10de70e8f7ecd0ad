// Dates in table-like rows that hold a person: a date that gives a plausible
// age is the person's birth date, unless a label before it says otherwise.
import type { Funn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { Tillegg } from "./felles";
import { finnes, reForan, treff } from "../regler/ramme";

const DATO_I_TEKST = reForan("(?<!\\d)\\d{1,2}\\.\\d{1,2}\\.(?:\\d{4}|\\d{2})(?!\\d)", "u");
const DATOKOLONNE = /^(?=.*dato)[^\d\n]*$/imu;
const DATO = reForan("(?<![\\d./-])(\\d{1,2})([./])(\\d{1,2})\\2(\\d{4}|\\d{2})(?![\\d./-]*\\d)");
const DATOETIKETT = /(?<!\p{L})(?:start|slutt|ansatt|medlem|siden|dato|fra|til|utstedt|gyldig|betalt|forfall|møte|time|avtale|frist|sist|neste|kurs|dag|den|oppdatert|endret|signert|levert|sendt|mottatt)[:.]?[ \t\u00a0]*$/iu;
const SKILLETEGN = /\t|;|\||[ \u00a0]{2,}/gu;

function gyldigDag(d: number, m: number, aar: number): boolean {
  if (m < 1 || m > 12 || d < 1) return false;
  return d <= new Date(Date.UTC(aar, m, 0)).getUTCDate();
}

export function fodselsdatoIRad(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  if (!finnes(DATO_I_TEKST, tekst) || DATOKOLONNE.test(tekst)) return funn;
  const personer = funn.filter((f) => f.type === "person");
  if (!personer.length) return funn;
  const iaar = inn.aar ?? new Date().getFullYear();
  const t = new Tillegg(funn, inn.fileId);
  let pi = 0;
  let ls = 0;
  while (ls <= tekst.length) {
    const n = tekst.indexOf("\n", ls);
    const le = n < 0 ? tekst.length : n;
    while (pi < personer.length && personer[pi].end <= ls) pi++;
    const harPerson = pi < personer.length && personer[pi].start < le;
    const linje = tekst.slice(ls, le);
    if (harPerson && (linje.match(SKILLETEGN)?.length ?? 0) >= 2) {
      for (const m of treff(DATO, linje)) {
        const d = Number(m[1]), mnd = Number(m[3]);
        let aar = Number(m[4]);
        if (m[4].length === 2) aar += aar <= iaar % 100 ? 2000 : 1900;
        const alder = iaar - aar;
        if (alder < 16 || alder > 110 || !gyldigDag(d, mnd, aar)) continue;
        if (DATOETIKETT.test(linje.slice(Math.max(0, m.index - 24), m.index))) continue;
        t.legg("date", tekst, ls + m.index, ls + m.index + m[0].length, 0.75, { medPerson: true, fødselsdato: true });
      }
    }
    if (n < 0) break;
    ls = n + 1;
  }
  return t.resultat();
}
