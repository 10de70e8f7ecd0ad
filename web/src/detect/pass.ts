// The pass contract: what a detector and a pass are given and give back, the
// passes' names in their order, overlap resolution, and the finished finding
// (`nyttFunn`) the passes make. The pipeline (finnfunn.ts) runs them; the
// detectors and passes import only this, so none of them loads the pipeline.
import { entityKeyFor, funntyper, nyFunnId, type Funn, type RaaFunn } from "./funn";
import { finnes, lavBitTest, lesStoreOrd, ordOgStoreOrd, reForan, type Ordstarter, type StortOrd } from "./regler/ramme";

export interface Blokk {
  start: number;
  end: number;
  celle?: { ark: string; rad: number; kol: number; formel?: string };
  sporet?: { avsnitt: number; lesning: number };
}

export interface Celle {
  start: number;
  end: number;
}

/** A table row; `avsnitt` marks a row built from the lines of one paragraph. */
export type Rad = Celle[] & { avsnitt?: boolean };

export interface Bildefakta {
  maskinlest: boolean;
  ansikter: number;
  foto: boolean;
}

export type Verden = "nasjonal" | "by" | "lite";

/** What every pass of the pipeline gets besides the findings. */
export interface Detekteringsinndata {
  tekst: string;
  fileId: string;
  blokker: Blokk[];
  rader?: Rad[];
  bilde?: Bildefakta;
  verden?: Verden;
  /** The current year (ages of birth dates); from the setup, else the clock. */
  aar?: number;
  /** What the base pass leaves for later passes of the same run: the mail-header names and what they were read from. */
  kjoring?: { epostnavn?: { tekst: string; blokker: Blokk[]; funn: RaaFunn[] } };
  /** The starts of the text's words and capitalised words, each found once per text (`ordstarter`, `storeOrd`). */
  ordindeks?: { tekst: string; starter?: Ordstarter; store?: StortOrd[] };
}

function ordindeks(inn: Detekteringsinndata): Ordstarter {
  // A copy of the input made for another text (a mended or re-cased copy) gets its own.
  if (inn.ordindeks?.tekst !== inn.tekst) inn.ordindeks = { tekst: inn.tekst };
  return (inn.ordindeks.starter ??= ordOgStoreOrd(inn.tekst));
}

/**
 * The starts of the words of the pass's text, ascending: found once per text and shared by the
 * passes that look at every word or every capitalised word (names, kin, relations, health), which
 * search their patterns only there (`treffVed` in regler/ramme) instead of over the whole text.
 */
export const ordstarter = (inn: Detekteringsinndata): Int32Array => ordindeks(inn).ord;
/** The starts of the capitalised words (a capital with no letter before it), as `ordstarter`. */
export const storeOrd = (inn: Detekteringsinndata): Int32Array => ordindeks(inn).store;
/** The capitalised words read once (`lesStoreOrd`), shared by the passes that look at each one. */
export function lesteStoreOrd(inn: Detekteringsinndata): StortOrd[] {
  const starter = ordindeks(inn);
  return (inn.ordindeks!.store ??= lesStoreOrd(inn.tekst, starter.store));
}
/** Whether a capitalised word stands after a mark of an address or a compound (@ . _ -): no name of its own there. */
export const etterAdressetegn = (o: StortOrd): boolean => o.tegnForan === 0x40 || o.tegnForan === 0x2e || o.tegnForan === 0x5f || o.tegnForan === 0x2d;
/** How many words between blanks the text holds, from the same walk. */
export const blankeord = (inn: Detekteringsinndata): number => ordindeks(inn).blankeord;

/** A contextual detector of the base pass: raw findings over the whole text. */
export type Grunndetektor = (inn: Detekteringsinndata) => RaaFunn[];
/** A pass over finished findings; returns the list (the same list when it found nothing). */
export type Funnpass = (funn: Funn[], inn: Detekteringsinndata) => Funn[];

export const KONTEKSTDETEKTORER = [
  "verdiPaNesteLinje", "helseOverskrift", "merkelappVerdi", "koderEtterLaas", "avslutningOgFornavn",
  "nummererteFelt", "navnefelt", "delteCeller", "telefonIReferanse", "slektOgHilsen", "deltakerlister",
  "navnekolonner", "epostnavn",
] as const;
export const ETTERPASS = [
  "tallITabell", "tabellFunn", "navnFraEpostadresser", "fulltNavnFraHoder", "helsekjede", "loseFodselsnummer",
  "fodselsdatoITabell", "dufFunn", "enkForetak", "postboksEtterPerson", "gardsnummerNaer",
] as const;
export const KJEDEPASS = [
  "fodselsdatoIRad", "hjemmetjeneste", "personJustering", "listenavn", "maskinlesteNavn", "idDokumentFunn",
  "navnOverLinjeskift", "enkleFornavn", "medisinnavn", "fjernTvilsomme", "aldre", "yrkeOgRelasjon", "personDeling",
] as const;

export type Kontekstnavn = (typeof KONTEKSTDETEKTORER)[number];
export type Etterpassnavn = (typeof ETTERPASS)[number];
export type Kjedepassnavn = (typeof KJEDEPASS)[number];

/**
 * Runs a detector on a normalised copy of the text and maps the offsets of
 * its findings back; the table module supplies it.
 */
export type Dekodingsomslag = (
  tekst: string, blokker: Blokk[], rader: Rad[] | undefined,
  detektor: (tekst: string, blokker: Blokk[], rader: Rad[] | undefined) => RaaFunn[],
) => RaaFunn[];

/** The street address (rule 35) that begins a text, as [start, end], or nothing. */
export type Gateadressesok = (tekst: string) => [number, number] | undefined;

/** The lexicon look-ups that the subject-line names need (words given capitalised). */
export interface Navneoppslag {
  erFornavn(ord: string): boolean;
  erEtternavn(ord: string): boolean;
  erVanligOrd(ord: string): boolean;
  iOrdboka(ord: string): boolean;
  /** Care words (omsorg, barn syk ...) of the health passes; none when absent. */
  erOmsorgsord?(ord: string): boolean;
}

/** Which detectors and passes a run uses; `standardoppsett` (./oppsett) is the full set. */
export interface Detektoroppsett {
  kontekst?: Partial<Record<Kontekstnavn, Grunndetektor>>;
  etterpass?: Partial<Record<Etterpassnavn, Funnpass>>;
  kjede?: Partial<Record<Kjedepassnavn, Funnpass>>;
  verdenFunn?: (tekst: string, verden: Verden) => RaaFunn[];
  dekoding?: Dekodingsomslag;
  /** Rule 35's search, for an address that begins after a person's name. */
  gateadresse?: Gateadressesok;
  navneoppslag?: Navneoppslag;
  /** The current year; tests pin it, the clock gives it otherwise. */
  aar?: number;
}

// --- Overlap resolution -------------------------------------------------------------

const BOTTE = 256;

function overlapper(a: { start: number; end: number }, b: { start: number; end: number }): boolean {
  return a.start < b.end && b.start < a.end;
}

export function slaSammenFunn<T extends RaaFunn>(funn: readonly T[], gateadresseVedStart?: Gateadressesok): T[] {
  const ordnet = funn
    .map((f, i) => ({ f, i }))
    .sort((a, b) => {
      const r = funntyper[b.f.type].rank - funntyper[a.f.type].rank;
      if (r) return r;
      const l = b.f.end - b.f.start - (a.f.end - a.f.start);
      if (l) return l;
      const c = b.f.confidence - a.f.confidence;
      if (c) return c;
      return a.i - b.i;
    })
    .map((x) => x.f);

  const medBotter = funn.every((f) => Number.isFinite(f.start) && Number.isFinite(f.end) && f.start <= f.end);
  const beholdt: T[] = [];
  const plass = new Map<T, number>();
  const botter = new Map<number, T[]>();
  const arvet = new Set<T>();

  const naboer = (f: { start: number; end: number }): Iterable<T> => {
    if (!medBotter) return beholdt;
    const sett = new Set<T>();
    const til = Math.floor((Math.max(f.end, f.start + 1) - 1) / BOTTE);
    for (let b = Math.floor(f.start / BOTTE); b <= til; b++) for (const k of botter.get(b) ?? []) sett.add(k);
    return sett;
  };
  const behold = (f: T) => {
    plass.set(f, beholdt.length);
    beholdt.push(f);
    if (!medBotter) return;
    const til = Math.floor((Math.max(f.end, f.start + 1) - 1) / BOTTE);
    for (let b = Math.floor(f.start / BOTTE); b <= til; b++) {
      let liste = botter.get(b);
      if (!liste) botter.set(b, (liste = []));
      liste.push(f);
    }
  };
  const overlappende = (f: { start: number; end: number }): T[] => {
    const ut: T[] = [];
    for (const k of naboer(f)) if (overlapper(f, k)) ut.push(k);
    return ut;
  };

  for (const f of ordnet) {
    const over = overlappende(f);
    if (over.length === 0) {
      behold(f);
      continue;
    }
    if (f.type === "address" && gateadresseVedStart) {
      // A street named after a person: keep the address from the end of the name on.
      const m = Math.max(...over.map((k) => k.end));
      if (m > f.start && m < f.end) {
        const rest = f.text.slice(m - f.start);
        const innrykk = rest.length - rest.trimStart().length;
        const treff = gateadresseVedStart(rest.slice(innrykk));
        if (treff && treff[0] === 0) {
          const start = m + innrykk;
          const end = start + treff[1];
          const trimmet = { ...f, start, end, text: rest.slice(innrykk, innrykk + treff[1]) };
          if (end > start && overlappende(trimmet).length === 0) behold(trimmet);
        }
      }
      continue;
    }
    if (f.type === "person" && f.helhet !== undefined) {
      // A kept finding with the same span overlaps it, so only the overlapping ones are looked at.
      for (const k of over) {
        if (k.type !== "person" || k.start !== f.start || k.end !== f.end) continue;
        if (k.helhet !== undefined || k.alene || arvet.has(k)) continue;
        const kopi = { ...k, helhet: f.helhet };
        arvet.add(kopi);
        bytt(beholdt, plass, botter, k, kopi);
      }
    }
  }
  return beholdt.sort((a, b) => a.start - b.start);
}

function bytt<T extends { start: number; end: number }>(beholdt: T[], plass: Map<T, number>, botter: Map<number, T[]>, gammel: T, ny: T): void {
  const i = plass.get(gammel)!;
  beholdt[i] = ny;
  plass.set(ny, i);
  const til = Math.floor((Math.max(gammel.end, gammel.start + 1) - 1) / BOTTE);
  for (let b = Math.floor(gammel.start / BOTTE); b <= til; b++) {
    const liste = botter.get(b);
    const j = liste ? liste.indexOf(gammel) : -1;
    if (j >= 0) liste![j] = ny;
  }
}

// --- Finishing ----------------------------------------------------------------------

const SELSKAPSFORM = reForan("(?<!\\p{L}|\\p{N})(?:AS|ASA|ANS|BA|SA|DA|NUF|KF|IKS|HF)\\.?$", "u");
const HJEMMETJENESTE =
  "heimetenest[ea]?|heimetenesten|heimetenestan|heimesjukepleie?|heimesjukepleien|hjemmetjeneste|hjemmetjenesten|hjemmesykepleie|hjemmesykepleien|omsorgssenter|sjukeheim|sykehjem|helsestasjon";
const HJEMMETJENESTE_ORD = reForan(`(?<!\\p{L}|\\p{N})(?:${HJEMMETJENESTE})(?!\\p{L}|\\p{N})`, "iu");
// Every one of those words holds one of these pieces: most names hold none.
export const HJEMMETJENESTE_BITER = ["heim", "hjem", "org", "hel"];
const kanVaereHjemmetjeneste = lavBitTest(HJEMMETJENESTE_BITER);
const VIRKSOMHETSORD = reForan(
  "(?<!\\p{L}|\\p{N})(?:kommune|fylkeskommune|sykehus|helseforetak|legekontor|legesenter|fastlegehuset|nav|statsforvalteren|direktorat|departement|etat|tingrett|lagmannsrett|politi|skole|barnehage|universitet|høgskole|høyskole|advokatfirmaet|advokatkontor|forening|forbund|stiftelse|menighet|" +
    HJEMMETJENESTE + ")(?!\\p{L}|\\p{N})",
  "iu",
);

export function erVirksomhetsnavn(tekst: string): boolean {
  return finnes(SELSKAPSFORM, tekst.trim()) || finnes(VIRKSOMHETSORD, tekst);
}

const VALGFRIE_FELT = [
  "helhet", "alene", "medPerson", "iRad", "celle", "bakMerkelapp", "idDokument", "fødselsdato", "personreferanse",
] as const;

export function ferdigeFunn(raa: readonly RaaFunn[], fileId: string, gateadresse?: Gateadressesok): Funn[] {
  return slaSammenFunn(raa, gateadresse).map((r) => {
    let type = r.type;
    if (type === "address" && erVirksomhetsnavn(r.text)) type = "virksomhet";
    else if (type === "health" && finnes(SELSKAPSFORM, r.text.trim())) type = "virksomhet";
    else if (type === "person" && kanVaereHjemmetjeneste(r.text) && finnes(HJEMMETJENESTE_ORD, r.text)) type = "virksomhet";
    const f: Funn = {
      id: nyFunnId(), fileId, type, text: r.text, start: r.start, end: r.end, confidence: r.confidence,
      source: r.source, accepted: true, entityKey: entityKeyFor(type, r.helhet ?? r.text),
    };
    const ut = f as unknown as Record<string, unknown>;
    for (const felt of VALGFRIE_FELT) if (r[felt] !== undefined) ut[felt] = r[felt];
    return f;
  });
}

/** A full finding made by a pass after the base pass. */
export function nyttFunn(r: RaaFunn, fileId: string): Funn {
  return ferdigeFunn([r], fileId)[0];
}
