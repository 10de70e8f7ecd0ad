// What the delivery says besides the report: the short messages of the review
// screen about copies not made or not clean, and the legal bases of black
// redaction with their sheet.
import { typeForKode } from "../koder/koder";
import { medPunktum } from "../grunn/sma";
import type { MedMangler, Nektet } from "./kopimaker";

export const MAKS_KOPILINJER = 6;
export const HJEMMELFIL = "Hjemler for sladdingen.txt";

export const HJEMLER: readonly { full: string; kort: string; hva: string }[] = Object.freeze([
  { full: "offl. § 13 jf. fvl. § 13 første ledd nr. 1", kort: "offl. § 13", hva: "Taushetsplikt om personlige forhold" },
  { full: "offl. § 26 femte ledd", kort: "offl. § 26 (5)", hva: "Fødselsnummer, personnummer og liknende" },
  { full: "offl. § 13 jf. hpl. § 21", kort: "offl. § 13", hva: "Taushetsplikt for helsepersonell" },
  { full: "offl. § 13 jf. fvl. § 13 første ledd nr. 2", kort: "offl. § 13", hva: "Forretningsforhold" },
  { full: "GDPR art. 15 nr. 4", kort: "GDPR art. 15 (4)", hva: "Innsyn i egne opplysninger: andres rettigheter" },
]);

export interface Hjemmelsvalg {
  standard: string;
  perType?: Record<string, string>;
}

export const STANDARD_HJEMMEL: Hjemmelsvalg = Object.freeze({
  standard: HJEMLER[0].full,
  perType: Object.freeze({ fnr: HJEMLER[1].full, dnr: HJEMLER[1].full }),
});

/** A job's "standard" is the standard choice; any other text is that basis for every type. */
export function hjemmelFraJobb(tekst: string): Hjemmelsvalg {
  return tekst === "standard" ? STANDARD_HJEMMEL : { standard: tekst };
}

export function hjemmelFor(valg: Hjemmelsvalg, type: string): string {
  const egen = valg.perType?.[type]?.trim();
  return egen ? egen : valg.standard.trim();
}

export function kortHjemmel(hjemmel: string): string {
  const t = hjemmel.replace(/\s+/g, " ").trim();
  const kjent = HJEMLER.find((h) => h.full.toLowerCase() === t.toLowerCase());
  if (kjent) return kjent.kort;
  const del = t.split(/\s*\bjf\b\.?\s*/i)[0].trim();
  return del.length > 22 ? `${del.slice(0, 21).trimEnd()}…` : del;
}

/** Every code of a black-box run with the short basis of its type; a code of no known type gets the standard's. */
export function hjemmelkart(valg: Hjemmelsvalg, koder: Iterable<string>): Record<string, string> {
  const ut: Record<string, string> = {};
  for (const kode of koder) ut[kode] = kortHjemmel(hjemmelFor(valg, typeForKode(kode) ?? ""));
  return ut;
}

export function hjemmelsark(valg: Hjemmelsvalg, antall: ReadonlyMap<string, { label: string; n: number }>, dato = new Date()): string {
  const grupper = new Map<string, { labels: string[]; sum: number }>();
  for (const [type, { label, n }] of antall) {
    if (n <= 0) continue;
    const h = hjemmelFor(valg, type);
    const g = grupper.get(h) ?? { labels: [], sum: 0 };
    g.labels.push(/^\p{Lu}\p{Ll}/u.test(label) ? label[0].toLowerCase() + label.slice(1) : label);
    g.sum += n;
    grupper.set(h, g);
  }
  const datotekst = dato.toLocaleDateString("nb-NO", { day: "numeric", month: "long", year: "numeric" });
  const linjer = ["Hjemler for sladdingen", `Laget av Vuzuv ${datotekst}. Hvert svarte felt i kopiene er merket med hjemmelen det bygger på.`, ""];
  if (grupper.size === 0) linjer.push("Ingenting er sladdet.");
  for (const [h, g] of [...grupper].sort((a, b) => b[1].sum - a[1].sum)) {
    linjer.push(h, `  På feltene: «${kortHjemmel(h)}»`, `  Gjelder: ${g.labels.join(", ")}`, `  Sladdet: ${g.sum} ${g.sum === 1 ? "sted" : "steder"}`, "");
  }
  return linjer.join("\n").replace(/\s+$/, "") + "\n";
}

export function kopilinje(e: Nektet | MedMangler): string {
  const funn = "funn" in e ? e.funn : undefined;
  if (funn && funn.length > 0) return `${e.navn}: ${funn.map((f) => `«${f.verdi}» (${f.type.toLowerCase()}) ${f.sted}`).join(", ")}`;
  return e.grunn.startsWith(e.navn) ? e.grunn : `${e.navn}: ${e.grunn}`;
}

function liste(poster: readonly (Nektet | MedMangler)[], en: string, flere: string, nevnRapport: boolean): string {
  if (poster.length === 0) return "";
  if (poster.length === 1) return medPunktum(`${en}: ${kopilinje(poster[0])}`);
  const linjer = [`${flere}:`, ...poster.slice(0, MAKS_KOPILINJER).map(kopilinje)];
  const rest = poster.length - MAKS_KOPILINJER;
  if (rest > 0) linjer.push(`… og ${rest} til.` + (nevnRapport ? " Alle står i rapporten i kopimappen." : ""));
  return linjer.join("\n");
}

export function ikkeLagetTekst(poster: readonly Nektet[], nevnRapport = true): string {
  return liste(poster, "Denne kopien ble ikke laget", "Disse kopiene ble ikke laget", nevnRapport);
}

export function restTekst(poster: readonly MedMangler[], nevnRapport = true): string {
  return liste(poster, "Laget, men noe står igjen", "Laget, men noe står igjen i disse kopiene", nevnRapport);
}
