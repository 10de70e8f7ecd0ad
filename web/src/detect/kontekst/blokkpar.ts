// Detectors over block pairs: a label alone in one block and its value in the
// next (a customer number, allergies), and a closing followed by a first name.
import type { RaaFunn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erFornavn } from "../leksikon";
import { ER_DATO, PERSONROLLER, ROLLER } from "../regler/saker";
import { AVSLUTNING, blokkpar, trimmet } from "./felles";

const ROLLELAPP = new RegExp(
  `^(?:(?<rolle>${ROLLER})s?[ -]?(?:nr|nummer|id)|polise|nøkkelbokskode|nøkkelboks|nøkkelkode|kodelås|portkode|dørkode|alarmkode|pin-kode|pinkode)[ \\t]*[:.]?$`,
  "iu",
);
const SIFFERGRUPPER = /^\d{2,}(?: \d{1,4}){1,4}$/u;
const ROLLEVERDI = /^\p{L}{0,4}[- ]?\d[\p{L}\p{N}/-]{2,}$/u;
const LAPPORD = /nr|nummer|id|polise|kode|boks|lås/iu;

/** A value on the block after a person-role number label (Kundenr / 123456). */
export function verdiPaNesteLinje(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!LAPPORD.test(t)) return [];
  const ut: RaaFunn[] = [];
  for (const [a, b] of blokkpar(inn)) {
    if (a.end - a.start > 60) continue;
    const lapp = ROLLELAPP.exec(t.slice(a.start, a.end).trim());
    if (!lapp) continue;
    const [s, e] = trimmet(t, b.start, b.end);
    const verdi = t.slice(s, e);
    if (!(SIFFERGRUPPER.test(verdi) || ROLLEVERDI.test(verdi)) || ER_DATO.test(verdi)) continue;
    const f: RaaFunn = { type: "saksnr", text: verdi, start: s, end: e, confidence: 0.75, source: "regel" };
    const rolle = lapp.groups?.rolle?.toLowerCase();
    if ((rolle !== undefined && PERSONROLLER.has(rolle)) || /^polise/iu.test(lapp[0])) f.personreferanse = true;
    ut.push(f);
  }
  return ut;
}

const HELSELAPP = /^(?:allergi|allergier|medisiner|faste medisiner|legemidler|diagnose|diagnoser)[ \t]*:$/iu;
const IKKE_HELSE = /^(?:ingen|nei|ja)(?!\p{L}|\p{N})|^[-–]/iu;

/** The block after Allergier: / Medisiner: / Diagnose: is health. */
export function helseOverskrift(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!/allergi|medisin|legemid|diagnos/iu.test(t)) return [];
  const ut: RaaFunn[] = [];
  for (const [a, b] of blokkpar(inn)) {
    if (a.end - a.start > 40 || !HELSELAPP.test(t.slice(a.start, a.end).trim())) continue;
    const [s, e] = trimmet(t, b.start, b.end);
    const verdi = t.slice(s, e);
    if (verdi.length < 2 || verdi.length > 90 || verdi.endsWith(":") || IKKE_HELSE.test(verdi)) continue;
    ut.push({ type: "health", text: verdi, start: s, end: e, confidence: 0.75, source: "regel" });
  }
  return ut;
}

/** A closing block and a block that is one first name (Med vennlig hilsen / Kari). */
export function avslutningOgFornavn(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!/hilsen|mvh/iu.test(t)) return [];
  const ut: RaaFunn[] = [];
  for (const [a, b] of blokkpar(inn)) {
    if (a.end - a.start > 40 || !AVSLUTNING.test(t.slice(a.start, a.end).trim())) continue;
    const [s, e] = trimmet(t, b.start, b.end);
    const w = t.slice(s, e);
    if (!/^\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?$/u.test(w) || !erFornavn(w)) continue;
    ut.push({ type: "person", text: w, start: s, end: e, confidence: 0.8, source: "regel" });
  }
  return ut;
}
