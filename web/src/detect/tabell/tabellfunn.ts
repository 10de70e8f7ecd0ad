// Typed table columns: a cell under Passord, Adresse, Kundenummer or Merknad
// is what its heading says, even when the value carries no label of its own.
import type { Funn, Funntypeid, RaaFunn } from "../funn";
import { nyttFunn, type Blokk, type Detekteringsinndata, type Rad } from "../pass";
import { LÅSORD } from "../regler/hemmeligheter";
import { finnes } from "../regler/ramme";
import { celleverdi, erPersonnummerOverskrift, kolonneart, type Kolonneart } from "./kolonner";
import { erDatoverdi, erFodselsdatoOverskrift } from "./lesing";
import { tabellvisninger, type Tabellvisning } from "./visninger";

// Only tested for: the letter before «pass», «vin» and «pin» is searched as one, not looked behind at
// (the web view compiles no look-behind), and the test finds the same.
export const OVERSKRIFTSORD = new RegExp(
  "nr|nummer|id|adr|address|sak|journal|oppdrag|post|ref|nøkkel|kode|merkn|anmerkn|notat|komment|fritekst|gjelder|feide|bruk|login|logg in|pålogg|innlogg|user" +
    "|(?:^|[^\\p{L}])pass(?!\\p{L})|passnr|passnummer|passport|utlendingspass|duf|reisedok|reisebevis|oppholdskort|id-kort|førerkort|forerkort|legitimasjon|visum|kid|betalingsref" +
    "|(?:^|[^\\p{L}])vin(?!\\p{L})|understell|chassis|passord|password|(?:^|[^\\p{L}])pin(?!\\p{L})|pwd|passwd|kodeord|telefon|tlf|mobil|phone|door code" +
    "|diagnos|sykdom|sjukdom|lidelse|allergi|medisin|legemid|medication|helseoppl|helsetilst|street|zip|fød|fod|birth|dob",
  "iu",
);
const ORGNR_OVERSKRIFT = /^(?:org\.? ?nr\.?|orgnr|org\.? nummer|organisasjonsnummer|organisasjonsnr\.?|foretaksnummer)$/iu;
const ANSVARLIG_OVERSKRIFT = new RegExp(
  "^(?:ansv\\.?|ansvarlig|ansvarshavende|saksbehandler|saksb\\.?|behandler|fastlege|lege|leder|nærmeste leder|kontaktlærer|lærer|kontaktperson|utført av|utfører|registrert av|opprettet av|godkjent av|signert|signatur|attestert|hvem ringer)$",
  "iu",
);
const KORT_KODE = /^koder?$/iu;

const TYPE: Record<Kolonneart, Funntypeid | undefined> = {
  adresse: "address", postnr: "postnr", fritekst: "merknad", helse: "health", passord: "secret", kode: "secret", telefon: "phone",
  bruker: "idnr", brukerid: "idnr", brukerbar: "idnr", id: "idnr", idbar: "idnr", vin: "idnr",
  nummer: "saksnr", sak: "saksnr", ref: "saksnr", kid: undefined,
};
/** The finding type a heading gives its column's values, or nothing. */
export function kolonnetype(overskrift: string): Funntypeid | undefined {
  const art = kolonneart(overskrift);
  return art && TYPE[art];
}
const ERSTATTBAR = new Set<Funntypeid>(["phone", "orgnr", "kontonr", "date", "postnr", "saksnr", "idnr", "secret"]);

/** Findings sorted by start, asked which of them overlap a span. */
export class Funnsok {
  private readonly lengst: number;
  constructor(readonly funn: readonly Funn[]) {
    let l = 0;
    for (const f of funn) l = Math.max(l, f.end - f.start);
    this.lengst = l;
  }
  overlapper(s: number, e: number): Funn[] {
    const f = this.funn;
    let lo = 0;
    let hi = f.length;
    const fra = s - this.lengst;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (f[mid].start < fra) lo = mid + 1;
      else hi = mid;
    }
    const ut: Funn[] = [];
    for (let i = lo; i < f.length && f[i].start < Math.max(e, s + 1); i++) {
      if (f[i].start < Math.max(e, s + 1) && s < Math.max(f[i].end, f[i].start + 1)) ut.push(f[i]);
    }
    return ut;
  }
}

interface Verdi {
  type: Funntypeid;
  s: number;
  e: number;
  kort: boolean;
  personreferanse: boolean;
  fødselsdato?: boolean;
}

// A JSON record is about a person when it names one or holds one's contact details or numbers.
const PERSONTYPER = new Set<Funntypeid>(["person", "address", "phone", "email", "fnr", "idnr"]);

function verdierIVisning(tekst: string, v: Tabellvisning, sok: Funnsok, verdier: Map<number, Verdi>, kid: [number, number][]) {
  const arter = v.hoder.map((h) => kolonneart(h));
  const firma = v.hoder.some((h) => ORGNR_OVERSKRIFT.test(h));
  const harAdresse = arter.includes("adresse") || (v.json?.forelder !== undefined && kolonneart(v.json.forelder) === "adresse");
  const personpost = v.json !== undefined && sok.overlapper(v.json.omfang.start, v.json.omfang.end).some((f) => PERSONTYPER.has(f.type));
  for (const rad of v.rader) {
    const personrad = personpost || rad.some((c, k) =>
      c !== undefined && !ANSVARLIG_OVERSKRIFT.test(v.hoder[k]) && sok.overlapper(c.start, c.end).some((f) => f.type === "person"),
    );
    rad.forEach((c, k) => {
      const art = arter[k];
      if (c && !art && v.json && erFodselsdatoOverskrift(v.hoder[k])) {
        const t = tekst.slice(c.start, c.end).trim();
        if (erDatoverdi(t) && !verdier.has(c.start)) {
          verdier.set(c.start, { type: "date", s: c.start, e: c.end, kort: false, personreferanse: false, fødselsdato: true });
        }
        return;
      }
      if (!c || !art) return;
      if (art === "adresse" && firma) return;
      if (art === "postnr" && !harAdresse) return;
      if ((art === "fritekst" || art === "postnr" || (art === "helse" && !v.json)) && !personrad) return;
      const cv = celleverdi(tekst.slice(c.start, c.end), art);
      if (!cv) return;
      const s = c.start + cv.fra;
      const e = c.start + cv.til;
      if (art === "kid") {
        kid.push([s, e]);
        return;
      }
      if (KORT_KODE.test(v.hoder[k]) && !rad.some((d, j) => j !== k && d && d.end - d.start <= 30 && finnes(LÅSORD, tekst.slice(d.start, d.end)))) {
        return;
      }
      if (verdier.has(s)) return;
      verdier.set(s, {
        type: TYPE[art]!, s, e, kort: cv.kort, personreferanse: art === "nummer" && erPersonnummerOverskrift(v.hoder[k]),
      });
    });
  }
}

export function tabellFunn(funn: Funn[], tekst: string, fileId: string, blokker?: readonly Blokk[], rader?: readonly Rad[]): Funn[] {
  if (!OVERSKRIFTSORD.test(tekst)) return funn;
  const visninger = tabellvisninger(tekst, blokker, rader, (h) => kolonneart(h) !== undefined);
  if (visninger.length === 0) return funn;
  const sok = new Funnsok(funn);
  const verdier = new Map<number, Verdi>();
  const kid: [number, number][] = [];
  for (const v of visninger) verdierIVisning(tekst, v, sok, verdier, kid);
  if (verdier.size === 0 && kid.length === 0) return funn;

  const fjernet = new Set<Funn>();
  for (const [s, e] of kid) {
    for (const f of sok.overlapper(s, e)) {
      if (f.start >= s && f.end <= e && (f.type === "kontonr" || (f.type === "phone" && !/\s/.test(f.text)))) fjernet.add(f);
    }
  }
  const nye: Funn[] = [];
  let sisteSlutt = -1;
  for (const v of [...verdier.values()].sort((a, b) => a.s - b.s)) {
    if (v.s < sisteSlutt) continue;
    sisteSlutt = v.e;
    const text = tekst.slice(v.s, v.e);
    if (v.type === "merknad") {
      const f = nyttFunn({ type: "merknad", text, start: v.s, end: v.e, confidence: 0.7, source: "regel", medPerson: true, iRad: true, celle: ["", ""] }, fileId);
      f.overTreff = true;
      nye.push(f);
      continue;
    }
    const over = sok.overlapper(v.s, v.e).filter((f) => !fjernet.has(f));
    const lik = over.find((f) => f.type === v.type && f.start === v.s && f.end === v.e);
    if (lik) {
      if (lik.type === "saksnr" && v.personreferanse) lik.personreferanse = true;
      continue;
    }
    if (over.some((f) => !ERSTATTBAR.has(f.type))) continue;
    for (const f of over) fjernet.add(f);
    const raa: RaaFunn = { type: v.type, text, start: v.s, end: v.e, confidence: 0.8, source: "regel" };
    if (v.kort) Object.assign(raa, { bakMerkelapp: true, iRad: true });
    if (v.personreferanse) raa.personreferanse = true;
    if (v.fødselsdato) raa.fødselsdato = true;
    nye.push(nyttFunn(raa, fileId));
  }
  if (nye.length === 0 && fjernet.size === 0) return funn;
  return [...funn.filter((f) => !fjernet.has(f)), ...nye];
}

export const tabellFunnPass = (funn: Funn[], inn: Detekteringsinndata): Funn[] =>
  tabellFunn(funn, inn.tekst, inn.fileId, inn.blokker, inn.rader);

