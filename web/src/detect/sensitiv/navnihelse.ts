// Names in health context: "Kari er syk i dag", "Emne: Fravær - Per",
// "Ola: nøtter". A capitalised word is a name here only when the rest of its
// sentence shows health, so the lone given names of sick notes and allergy
// lists are found without the lexicon having to know every spelling.
import type { Funn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erFornavn, erSted, erVanligOrd } from "../leksikon";
import { EPONYM_ETTER, erKortStoppord, erProduktnavn, ikkeNavneord, NYNORSKE_PRONOMEN, PRONOMEN } from "../ordtester";
import { iOrdboka } from "../ordbok";
import { omsorgsordTreff } from "./omsorg";
import { Tillegg, linjeSlutt, linjeStart } from "../kjede/felles";
import { reForan, treff } from "../regler/ramme";
import { iGatenavn } from "../regler/navn";

const VERB = "er|var|har|hadde|ble|blir|fikk|får|kaster|hoster|sover|spiser|holdes|skal|må|tåler";
const NAVN = "\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?";
// The mark and blank that open a sentence are taken, not looked behind at (the web view compiles no
// look-behind): no match ends in either, so none is taken from the match before.
export const SETNINGSSTART = new RegExp(`(?:^|[.!?][ \\t])[ \\t]*(${NAVN})(?:[ \\t]+(?:${VERB})(?!\\p{L})|[ \\t]*:)`, "gmu");
const EMNE = new RegExp(
  `^[ \\t>]*\\**(?:Subject|SUBJECT|Emne|EMNE|Ämne|ÄMNE|Betreff)\\**[ \\t]*:\\**[ \\t]*(?:(?:Fwd|FW|Fw|SV|Sv|VS|Vs|Re|RE|AW|WG|Videresend)[ \\t]*:[ \\t]*)*` +
    `(?:(?:Fravær|Fraværsmelding|FRAVÆR)(?:[ \\t]+for)?[ \\t]*[-–—:][ \\t]*)?(${NAVN})`,
  "gmu",
);
// The small word is taken before the name (group 1), not looked behind at: a name holds none.
export const ETTER_SMAORD = reForan(`(?<!\\p{L})(?:at|om|når|fordi|og|men|der|så)[ \\t]+(${NAVN})(?=[ \\t]+(?:er|var|har|hadde|ble|blir|fikk|får)(?!\\p{L}))`, "gu");
const MED_VERB = new RegExp(`^[ \\t]+(?:${VERB})(?!\\p{L})`, "u");
const GENITIV = reForan("(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}+)s(?=[ \\t]+\\p{Ll})", "gu");
const HODEORD = /^(?:from|to|cc|bcc|fra|frå|til|emne|subject|sendt|sent|date|dato|vedlegg|attachments?|kopi|svar|re)$/iu;
const ALLERGIMAT = /^[ \t]*(?:nøtter|nøtt|peanøtter|peanøtt|hasselnøtter|mandler|melk|melkeprotein|laktose|egg|gluten|hvete|fisk|skalldyr|reker|soya|sesam|selleri|sennep|lupin|bløtdyr|kiwi|eple|epler|jordbær|tomat)(?!\p{L})/iu;
const SYKE = /^((?:[ \t]*(?:,|og)[ \t]*\p{Lu}\p{Ll}+)*)[ \t]+(syke|sjuke)(?!\p{L})/u;

/** A first name, or a short word no list knows that does not end like a Norwegian noun or verb. */
function losFornavn(ord: string): boolean {
  if (erProduktnavn(ord) || erKortStoppord(ord) || PRONOMEN.has(ord.toLowerCase()) || NYNORSKE_PRONOMEN.has(ord.toLowerCase())) return false;
  if (erFornavn(ord)) return true;
  // A word of the dictionary (Tine, the dairy, is also «to thaw») or a body (Bufetat) names no one here.
  return Array.from(ord).length <= 7 && !erVanligOrd(ord) && !iOrdboka(ord.toLowerCase()) && !ikkeNavneord(ord) && !erSted(ord) &&
    !/(?:en|et|a|ene|ane|ar|er)$/u.test(ord);
}
const strengtFornavn = (ord: string) => erFornavn(ord) && !erVanligOrd(ord);

function setningsslutt(tekst: string, fra: number): number {
  const m = /[.!?](?=\s|$)|\n/u.exec(tekst.slice(fra, fra + 400));
  return m ? fra + m.index : Math.min(tekst.length, fra + 400);
}

/** The lines that hold a care word's start, in text order, as [start, end]. */
function linjerMedOmsorg(tekst: string, omsorg: readonly number[]): [number, number][] {
  const ut: [number, number][] = [];
  for (const s of omsorg) if (!ut.length || s >= ut[ut.length - 1][1]) ut.push([linjeStart(tekst, s), linjeSlutt(tekst, s)]);
  return ut;
}

/**
 * `omsorgstreff`: the text's care words, when the caller has them. `alleLinjer` searches the lines
 * without a care word too (for the test that sparing them changes nothing).
 */
export function navnIHelse(funn: Funn[], inn: Detekteringsinndata, omsorgstreff = omsorgsordTreff(inn.tekst), alleLinjer = false): Funn[] {
  const tekst = inn.tekst;
  // The care words' starts come in text order: a binary search finds the first at or after a position.
  const omsorg = omsorgstreff.map((t) => t.start);
  const harOmsorgMellom = (s: number, e: number) => {
    let lo = 0, hi = omsorg.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (omsorg[mid] < s) lo = mid + 1;
      else hi = mid;
    }
    return lo < omsorg.length && omsorg[lo] < e;
  };
  const t = new Tillegg(funn, inn.fileId);
  // The sentence is read for health before the word is asked about: most candidates are sentence starts
  // without any, and the word tests cost more than the look.
  const prov = (navn: string, s: number, kolon: boolean, emne: boolean, erNavn: (ord: string) => boolean) => {
    const e = s + navn.length;
    if (kolon && HODEORD.test(navn)) return;
    const slutt = setningsslutt(tekst, e);
    const resten = tekst.slice(e, slutt);
    let helse: [number, number] | undefined;
    if (kolon) {
      const etterKolon = resten.replace(/^[ \t]*:/, "");
      const m = ALLERGIMAT.exec(etterKolon);
      if (m) {
        const hs = e + (resten.length - etterKolon.length) + m[0].length - m[0].trimStart().length;
        helse = [hs, hs + m[0].trim().length];
      }
    }
    if (emne && !helse) {
      const m = SYKE.exec(resten);
      if (m) helse = [e + m[0].length - m[2].length, e + m[0].length];
    }
    if (!helse && !harOmsorgMellom(e, slutt)) return;
    if (!erNavn(navn) || !t.legg("person", tekst, s, e, 0.7)) return;
    if (helse) t.legg("health", tekst, helse[0], helse[1], 0.7, { medPerson: true });
  };
  for (const m of tekst.matchAll(SETNINGSSTART)) {
    const navn = m[1];
    prov(navn, m.index + m[0].indexOf(navn), /:$/.test(m[0]), false, losFornavn);
  }
  for (const m of tekst.matchAll(EMNE)) {
    const navn = m[1];
    const s = m.index + m[0].length - navn.length;
    const medVerb = MED_VERB.test(tekst.slice(s + navn.length, s + navn.length + 12));
    prov(navn, s, false, true, medVerb ? losFornavn : strengtFornavn);
  }
  // A name these two find counts only before a care word in its sentence, which ends at its line's end
  // at the latest, and neither search reaches over a line end: only the lines with a care word are searched.
  const linjer: [number, number][] = alleLinjer ? [[0, tekst.length]] : linjerMedOmsorg(tekst, omsorg);
  for (const [ls, le] of linjer) {
    for (const m of treff(ETTER_SMAORD, tekst.slice(ls, le))) prov(m[1], ls + m.index + m[0].length - m[1].length, false, false, strengtFornavn);
  }
  for (const [ls, le] of linjer) {
    for (const m of treff(GENITIV, tekst.slice(ls, le))) {
      const s = ls + m.index, e = s + m[1].length;
      // A disease named after a person (Addisons sykdom), an institution (St. Olavs hospital): no person.
      if (!EPONYM_ETTER.test(tekst.slice(e, e + 30)) && !iGatenavn(tekst, s, e + 1)) prov(m[1], s, false, false, strengtFornavn);
    }
  }
  return t.resultat();
}
