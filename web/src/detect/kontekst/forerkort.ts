// Numbered form fields in the driving-licence layout: 1. surname, 2. given
// names, 3. birth date and place, 4a-4d dates and authority, 5. the number.
import type { RaaFunn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erEtternavn, erFornavn } from "../leksikon";
import { sjekkFodselsnummer } from "../sjekker";
import { kjentNavn, linjer, navnelikt } from "./felles";

interface Felt {
  nr: string;
  s: number;
  e: number;
  tekst: string;
  /** Index of the field's first line. */
  linje: number;
}

const FELT = /^[ \t]*(\d{1,2}[a-d]?)[.,][ \t]*(\S.*?)[ \t]*$/u;
const FELT_ALENE = /^[ \t]*(\d{1,2}[a-d]?)\.[ \t]*$/u;
const FORERKORTORD = /førerkort|forerkort|driving licen[cs]e|permis de conduire|führerschein|kørekort|körkort|ajokortti/iu;
const LANDORD = new Set("kongeriket norge noreg norway sverige danmark suomi finland european union eu".split(" "));
const PREPOSISJON = /(?:^|\s)(?:og|ved|i|av|for|til|med|på|om|over|under)(?:\s|$)|v\//iu;
const DATO_FORST = /^\d{1,2}\.\d{1,2}\.(?:\d{4}|\d{2})(?!\d)/u;
const FORERKORTNUMMER = /^(?=(?:[^\d]*\d){4})[\p{Lu}\d]+(?: [\p{Lu}\d]+)*$/u;

function erLappoverskrift(linje: string): boolean {
  if (!FORERKORTORD.test(linje)) return false;
  const rest = linje.replace(new RegExp(FORERKORTORD.source, "giu"), " ");
  return (rest.match(/\p{L}{2,}/gu) ?? []).every((w) => LANDORD.has(w.toLowerCase()));
}

const harNavn = (v: string) => v.split(/[\s-]+/).some(kjentNavn);
const harFnr = (v: string | undefined) => !!v && (v.match(/\d{6}[ ]?\d{5}/gu) ?? []).some((n) => sjekkFodselsnummer(n).ok);

export function nummererteFelt(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!/(?:^|\n)[ \t]*1[.,]/u.test(t) || !/(?:^|\n)[ \t]*2[.,]/u.test(t)) return [];
  const l = linjer(inn);
  const felt: Felt[] = [];
  for (let i = 0; i < l.length; i++) {
    const m = FELT.exec(l[i].tekst);
    if (m) {
      const s = l[i].s + m.index + m[0].indexOf(m[2], m[1].length + 1);
      felt.push({ nr: m[1], s, e: s + m[2].length, tekst: m[2], linje: i });
      continue;
    }
    const alene = FELT_ALENE.exec(l[i].tekst);
    if (alene && i + 1 < l.length && !FELT.test(l[i + 1].tekst) && !FELT_ALENE.test(l[i + 1].tekst)) {
      const v = l[i + 1].tekst.trim();
      const s = l[i + 1].s + l[i + 1].tekst.indexOf(v);
      felt.push({ nr: alene[1], s, e: s + v.length, tekst: v, linje: i });
      i++;
    }
  }
  const ut: RaaFunn[] = [];
  for (let k = 0; k + 1 < felt.length; k++) {
    const [f1, f2] = [felt[k], felt[k + 1]];
    if (f1.nr !== "1" || f2.nr !== "2") continue;
    if (!navnelikt(f1.tekst) || !navnelikt(f2.tekst) || PREPOSISJON.test(f1.tekst) || PREPOSISJON.test(f2.tekst)) continue;
    const ord1 = f1.tekst.split(/\s+/);
    if (ord1.length === 2 && erFornavn(ord1[0]) && erEtternavn(ord1[1])) continue;
    // Fields 3 to 5 within six lines after field 2.
    const senere = felt.slice(k + 2).filter((f) => f.linje - f2.linje <= 6);
    const finn = (nr: string) => senere.find((f) => f.nr === nr);
    const f3 = finn("3");
    const f4d = finn("4d");
    const f5 = finn("5");
    const foran = l.slice(Math.max(0, f1.linje - 2), f1.linje).map((x) => x.tekst);
    const overskrift = foran.some(erLappoverskrift);
    const fnr = harFnr(f3?.tekst) || harFnr(f4d?.tekst);
    let bevis = 0;
    if (f3 && DATO_FORST.test(f3.tekst)) bevis++;
    if (senere.some((f) => /^4[a-d]$/u.test(f.nr))) bevis++;
    if (foran.some((x) => FORERKORTORD.test(x))) bevis++;
    if (fnr) bevis++;
    const n1 = harNavn(f1.tekst);
    const n2 = harNavn(f2.tekst);
    let helt: boolean;
    if (n1 && n2 && (bevis >= 1 || (erEtternavn(f1.tekst) && erFornavn(f2.tekst.split(/\s+/)[0])))) helt = true;
    else if ((n1 || n2) && (bevis >= 2 || overskrift)) helt = true;
    else if (!n1 && !n2 && (overskrift || fnr)) helt = false;
    else continue;
    for (const f of [f1, f2]) {
      const p: RaaFunn = { type: "person", text: f.tekst, start: f.s, end: f.e, confidence: 0.86, source: "regel" };
      if (helt) p.helhet = `${f2.tekst} ${f1.tekst}`;
      else p.alene = true;
      ut.push(p);
    }
    const dato = f3 && DATO_FORST.exec(f3.tekst);
    if (f3 && dato) {
      ut.push({ type: "date", text: dato[0], start: f3.s, end: f3.s + dato[0].length, confidence: 0.85, source: "regel", fødselsdato: true });
    }
    if (f5 && f5.tekst.length >= 6 && f5.tekst.length <= 20 && FORERKORTNUMMER.test(f5.tekst)) {
      ut.push({ type: "idnr", text: f5.tekst, start: f5.s, end: f5.e, confidence: 0.85, source: "regel" });
    }
  }
  return ut;
}
