// Whether a value stands as a field's whole value, and whether a short value is
// a secret: read by the occurrence checks and by the model answers' reader.
import { erPassordord } from "./ordtester";
import { kolonneart } from "./tabell/kolonner";
import { jsonNokkel, jsonOverskrift } from "./tabell/json";

export const erSeparator = (c: string | undefined): boolean =>
  c === "\n" || c === "\r" || c === "\t" || c === ";" || c === "," || c === "|";

export function staarAlene(tekst: string, start: number, slutt: number): boolean {
  let i = start - 1;
  while (i >= 0 && (tekst[i] === " " || tekst[i] === "\u00A0")) i--;
  if (tekst[i] === '"') {
    let j = i - 1;
    while (j >= 0 && (tekst[j] === " " || tekst[j] === "\u00A0")) j--;
    if (j < 0 || erSeparator(tekst[j])) i = j;
  }
  let foran = i < 0 || erSeparator(tekst[i]);
  if (!foran && tekst[i] === ".") {
    // A list number: one or two digits, an optional letter a-d, "." after a separator or the start.
    const m = /(?:^|[\n\r\t;,|])[ \u00A0]*\d{1,2}[a-d]?$/u.exec(tekst.slice(Math.max(0, i - 8), i));
    foran = m !== null;
  }
  if (!foran) return false;
  let j = slutt;
  while (j < tekst.length && (tekst[j] === " " || tekst[j] === "\u00A0")) j++;
  if (tekst[j] === '"' && (j + 1 >= tekst.length || erSeparator(tekst[j + 1]))) j++;
  return j >= tekst.length || erSeparator(tekst[j]);
}

const KODEORD = /(?:^|[^\p{L}\p{N}])(?:koden?|pin|puk|code|(?:nøkkelboks|kodelås)(?:en)?|(?:key|lock) ?box)[^\n]{0,40}?(?:\ber\b|\bblir\b|\bis\b|:)[ \t]*$/iu;

export function hemmelighetHer(tekst: string, start: number, slutt: number): boolean {
  const foran = tekst.slice(Math.max(0, start - 400), start);
  // The label may be in Markdown's emphasis (**Passord:** or **Passord**:).
  const m = /([\p{L}-]+)[*_]*\s*(?:[:=][*_]*\s*|\s[-–—]\s+|[\n\t|]\s*)$/u.exec(foran);
  if (m && erPassordord(m[1])) return true;
  const nokkel = jsonNokkel(tekst, start, slutt);
  const art = nokkel === undefined ? undefined : kolonneart(jsonOverskrift(nokkel));
  if (art === "passord" || art === "kode") return true;
  const verdi = tekst.slice(start, slutt);
  if (/^\d+$/.test(verdi)) return KODEORD.test(foran.slice(-60));
  if (staarAlene(tekst, start, slutt)) return true;
  const linje = foran.slice(foran.lastIndexOf("\n") + 1);
  const ord = /^[ \t]*([\p{L}-]+)[ \t]+$/u.exec(linje);
  if (!ord || !erPassordord(ord[1].split("-").pop() ?? "")) return false;
  const rest = tekst.slice(slutt, tekst.indexOf("\n", slutt) < 0 ? tekst.length : tekst.indexOf("\n", slutt));
  return /^[ \t]*$/.test(rest);
}
