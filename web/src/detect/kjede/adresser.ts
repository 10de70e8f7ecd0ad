// Finishing passes of the base pass that read a finding's row or a person
// nearby: a sole proprietorship's organisation number is the owner's, and a
// PO box or a farm number next to a person is that person's address.
import type { Funn } from "../funn";
import { entityKeyFor } from "../funn";
import type { Blokk, Detekteringsinndata } from "../pass";
import { GNR_BNR } from "../regler/adresser";
import { finnes, reForan } from "../regler/ramme";
import { Tillegg, linjeSlutt, linjeStart, linjetreff, overlappsok } from "./felles";

// --- enkForetak -----------------------------------------------------------------------------

const ENK_I_TEKST = reForan("(?<!\\p{L})(?:ENK|enkeltpersonforetak|enkeltmannsforetak)(?!\\p{L})", "iu");
const ENK = reForan("(?<!\\p{L})(?:ENK|Enk|enk|enkeltpersonforetak|enkeltmannsforetak)(?!\\p{L})", "u");
const ANNEN_FORM = reForan("(?<!\\p{L})(?:AS|ASA|SA|ANS|DA|kommune|fylkeskommune|etat)(?!\\p{L})", "iu");

/** The row that holds the finding: its spreadsheet row, its table row, or its line. */
function radFor(inn: Detekteringsinndata, f: Funn): string {
  const { tekst } = inn;
  const blokk = inn.blokker.find((b) => b.celle && b.start <= f.start && f.end <= b.end);
  if (blokk?.celle) {
    const { ark, rad } = blokk.celle;
    return inn.blokker
      .filter((b): b is Blokk & { celle: NonNullable<Blokk["celle"]> } => !!b.celle && b.celle.ark === ark && b.celle.rad === rad)
      .sort((a, b) => a.celle.kol - b.celle.kol)
      .map((b) => tekst.slice(b.start, b.end))
      .join(" | ");
  }
  const rad = inn.rader?.find((r) => r.some((c) => c.start <= f.start && f.end <= c.end));
  if (rad?.length) return tekst.slice(rad[0].start, rad[rad.length - 1].end);
  return tekst.slice(linjeStart(tekst, f.start), linjeSlutt(tekst, f.end));
}

export function enkForetak(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  if (!funn.some((f) => f.type === "orgnr") || !finnes(ENK_I_TEKST, inn.tekst)) return funn;
  let endret = false;
  const ut = funn.map((f) => {
    if (f.type !== "orgnr") return f;
    const rad = radFor(inn, f);
    if (rad.includes("\n") || !finnes(ENK, rad) || finnes(ANNEN_FORM, rad)) return f;
    endret = true;
    return { ...f, type: "idnr" as const, entityKey: entityKeyFor("idnr", f.text) };
  });
  return endret ? ut : funn;
}

// --- postboksEtterPerson ----------------------------------------------------------------------

const BOKS = "[Pp][Oo][Ss][Tt][Bb][Oo][Kk][Ss][ \\u00a0]+\\d{1,5}(?:[ \\u00a0]+\\p{Lu}\\p{Ll}+)??";
const POSTNR_HALE = "[ \\u00a0]*,?[ \\u00a0]*\\d{4}[ \\u00a0]+\\p{Lu}[\\p{L}-]*(?:[ \\u00a0]+\\p{Lu}[\\p{L}-]*)?";
const POSTBOKS = new RegExp(
  `(?<!\\p{L}|\\p{N})${BOKS}${POSTNR_HALE}(?!\\p{L}|\\p{N})|^[ \\t]*(?:(?:[Aa]dresse|[Pp]ostadresse)[ \\t]*:[ \\t]*)?(${BOKS})[ \\t]*$`,
  "gmu",
);
const SETNINGSSLUTT = /[.!?](?:[ \t]|$)|\n[ \t]*\n/u;
const ORGANISASJON_MELLOM = /(?<!\p{L}|\p{N})(?:AS|ASA|ANS|DA|SA|BA|NUF|KF|IKS|HF|NAV|sykehus|firma|bedrift|\p{L}*(?:etat|kommune|advokat|kontor|klinikk|senter))(?!\p{L}|\p{N})/iu;
const TITTEL_FORAN = /(?:^|[ \t])(?:advokat|advokatfullmektig|lege|fastlege|tannlege|psykolog|revisor|regnskapsfører|megler|eiendomsmegler|bostyrer)[ \t\u00a0]+$/iu;

function nestePersonForan(funn: readonly Funn[], tekst: string, s: number, rekkevidde = 80): Funn | undefined {
  let best: Funn | undefined;
  for (const f of funn) if (f.type === "person" && f.end <= s && s - f.end <= rekkevidde && (!best || f.end > best.end)) best = f;
  if (!best || SETNINGSSLUTT.test(tekst.slice(best.end, s))) return undefined;
  return best;
}

export function postboksEtterPerson(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  if (!/postboks/iu.test(tekst) || !funn.some((f) => f.type === "person")) return funn;
  const ikkePostnr = funn.filter((f) => f.type !== "postnr");
  const opptatt = overlappsok(ikkePostnr);
  const nye: Funn[] = [];
  const t = new Tillegg(ikkePostnr, inn.fileId);
  for (const m of tekst.matchAll(POSTBOKS)) {
    const s = m[1] !== undefined ? m.index + m[0].indexOf(m[1]) : m.index;
    const e = m[1] !== undefined ? s + m[1].length : m.index + m[0].length;
    if (opptatt(s, e)) continue;
    const person = nestePersonForan(funn, tekst, s);
    if (!person) continue;
    if (ORGANISASJON_MELLOM.test(tekst.slice(person.end, s))) continue;
    if (TITTEL_FORAN.test(tekst.slice(linjeStart(tekst, person.start), person.start))) continue;
    const f = t.legg("address", tekst, s, e, 0.82);
    if (f) nye.push(f);
  }
  if (!nye.length) return funn;
  const iNy = (f: Funn) => f.type === "postnr" && nye.some((n) => n.start <= f.start && f.end <= n.end);
  return [...funn.filter((f) => !iNy(f)), ...nye].sort((a, b) => a.start - b.start);
}

// --- gardsnummerNaer ------------------------------------------------------------------------

const GARDSETIKETT = reForan("(?<!\\p{L})(?:gnr|g\\.[ \\u00a0]?nr|gårdsnr|gårdsnummer)(?!\\p{L})", "giu");
// Each label lies on one line and holds «nr» or «nummer»: only such lines are searched.
const NR = /nr|nummer/giu;
export const gardsetikettsok: [RegExp, RegExp] = [NR, GARDSETIKETT];
const GARDSNUMMER = new RegExp(`(?<!\\p{L}|\\p{N})${GNR_BNR}(?!\\p{L}|\\p{N})`, "giu");
const PLANFRASE = /(?:reguleringsplan|planområde|planforslag|detaljplan|områdeplan)\p{L}*[ \t\u00a0]+for[ \t\u00a0]*$/iu;
const EIEORD = /(?<!\p{L})(?:sin|sitt|hans|hennes|eier|eiere|eiendommen min)(?!\p{L})/iu;

export function gardsnummerNaer(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const naboer = funn.filter((f) => f.type === "address" || f.type === "person");
  if (!naboer.length || !linjetreff(tekst, NR, GARDSETIKETT).length) return funn;
  const t = new Tillegg(funn, inn.fileId);
  for (const m of tekst.matchAll(GARDSNUMMER)) {
    const s = m.index, e = s + m[0].length;
    if (!t.ledig(s, e)) continue;
    const nabo = naboer.some((f) => {
      if (f.end <= s && s - f.end <= 80) {
        const mellom = tekst.slice(f.end, s);
        if (SETNINGSSLUTT.test(mellom)) return false;
        return !(f.type === "person" && PLANFRASE.test(mellom) && !EIEORD.test(mellom));
      }
      return f.start >= e && f.start - e <= 80 && !SETNINGSSLUTT.test(tekst.slice(e, f.start));
    });
    if (nabo) t.legg("address", tekst, s, e, 0.8);
  }
  return t.resultat();
}
