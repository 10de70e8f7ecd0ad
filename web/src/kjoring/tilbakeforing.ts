// Restore of copies: every full code is opened with the pseudonym key (the
// host tries each key of its key ring), short codes go through the copy's own
// code list first, and codes in file and folder names are turned back too.
// A code no key opens stays as it stood and is listed: restore never guesses.
import { bildekodek, type Bildekodek } from "../documents/bildeleser";
import { lagFlate } from "../documents/flate";
import { dekodTekst, fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { byttRensedeVedlegg, medKildeform, utenKodeadresser } from "../documents/epost";
import { gjenopprettBilde } from "../documents/utsnitt";
import { rensYamlKoder } from "../documents/yamlkoder";
import {
  finnFulleKoder,
  KODELISTE_BLOKK,
  KODELISTE_TITTEL,
  lesKodeliste,
  merkelappNokkel,
  merkelappRegex,
  ukjenteMerkelapper,
  type Kodepar,
} from "../koder/koder";
import { settInnKoder, type Spenn } from "../koder/spenn";
import { base64Tekster, iBase64Runer } from "../pseudonymer/tildeling";
import { nokkelIder, type Apningssporsmal, type Nokkelobjekt } from "../pseudonymer/nokler";
import { kallVert } from "../vert/vert";
import { BYGG } from "./konstanter";
import { synligTekst } from "./synlig";
import { kopiensFiltype } from "../grunn/filtyper";

// ---------------------------------------------------------------------------
// The resolver

export interface Funnet {
  spans: Spenn[];
  ukjente: string[];
  utenTekst: string[];
}

export interface Omgjort {
  tekst: string;
  byttet: number;
  ukjente: string[];
  utenTekst: string[];
}

const sortertUnik = (l: Iterable<string>): string[] => [...new Set(l)].sort();

export class Kodeoppslag {
  readonly kjent = new Map<string, string | null>();
  readonly mangler = new Map<string, Apningssporsmal>();
  private huskedeIKjøring = 0;

  constructor(private readonly nokler: readonly Nokkelobjekt[]) {}

  async forbered(tekster: Iterable<string>): Promise<void> {
    for (const t of tekster) for (const k of finnFulleKoder(t)) this.husk(k);
    await this.fyll();
  }

  husk(k: { type: Apningssporsmal["type"]; kode: string; chiffer?: string }): void {
    if (!k.chiffer) return;
    const id = `${k.type}\0${k.kode}\0${k.chiffer}`;
    if (this.kjent.has(id) || this.mangler.has(id)) return;
    this.mangler.set(id, { type: k.type, kode: k.kode, chiffer: k.chiffer });
    this.huskedeIKjøring++;
  }

  /** Asks each key object in turn, in one list, for what the ones before could not open. */
  async fyll(): Promise<void> {
    let igjen = [...this.mangler.entries()];
    this.mangler.clear();
    for (const nokkel of this.nokler) {
      if (igjen.length === 0) break;
      const svar = await nokkel.dekrypter(igjen.map(([, s]) => s));
      const neste: typeof igjen = [];
      igjen.forEach(([id, s], i) => {
        const tekst = svar[i];
        if (typeof tekst === "string") this.kjent.set(id, tekst);
        else neste.push([id, s]);
      });
      igjen = neste;
    }
    for (const [id] of igjen) this.kjent.set(id, null);
  }

  finn(tekst: string): Funnet {
    const spans: Spenn[] = [];
    const ukjente: string[] = [];
    const utenTekst: string[] = [];
    for (const k of finnFulleKoder(tekst)) {
      if (!k.chiffer) {
        utenTekst.push(k.hele);
        continue;
      }
      const id = `${k.type}\0${k.kode}\0${k.chiffer}`;
      const svar = this.kjent.get(id);
      if (typeof svar === "string") spans.push({ start: k.start, end: k.end, token: svar });
      else {
        if (svar === undefined) this.husk(k);
        ukjente.push(k.hele);
      }
    }
    return { spans, ukjente: sortertUnik(ukjente), utenTekst: sortertUnik(utenTekst) };
  }

  gjørOm(tekst: string, omform: (t: string) => string = (t) => t): Omgjort {
    const f = this.finn(tekst);
    const spans = f.spans.map((s) => ({ ...s, token: omform(s.token) }));
    return { tekst: settInnKoder(tekst, spans), byttet: spans.length, ukjente: f.ukjente, utenTekst: f.utenTekst };
  }

  /** Runs the work again (at most 4 times) while it came upon codes not yet asked for. */
  async kjør<T>(arbeid: () => T | Promise<T>): Promise<T> {
    let svar!: T;
    for (let runde = 0; runde < 4; runde++) {
      this.huskedeIKjøring = 0;
      svar = await arbeid();
      if (this.huskedeIKjøring === 0 || this.mangler.size === 0) break;
      await this.fyll();
    }
    return svar;
  }
}

// ---------------------------------------------------------------------------
// A short-code copy's list

export interface Kodelisteomgjøring {
  tekst: string;
  tvetydige: string[];
  ukjente: string[];
  /** The list's pairs; they also hold inside the text's Base64 runs. */
  par: Kodepar[];
}

const KODELISTE_BLOKKER = new RegExp(KODELISTE_BLOKK.source, "gu");

/** Takes a short-code copy's list out and writes the full code for every short code. */
export function tilbakeforKodeliste(tekst: string): Kodelisteomgjøring {
  const par = lesKodeliste(tekst);
  const tittel = tekst.lastIndexOf(KODELISTE_TITTEL);
  if (par.length === 0 || tittel < 0) return { tekst, tvetydige: [], ukjente: [], par: [] };
  const slutt = /\r?\n$/.exec(tekst)?.[0] ?? "";
  let ut: string;
  const blokker = [...tekst.matchAll(KODELISTE_BLOKKER)];
  const siste = blokker.at(-1);
  if (siste && /\S/.test(tekst.slice(siste.index + siste[0].length))) {
    ut = tekst.replace(KODELISTE_BLOKKER, "");
  } else {
    ut = tekst.slice(0, tittel).replace(/[#\s]*$/u, "");
    if (slutt && !ut.endsWith(slutt)) ut += slutt;
  }
  const fulle = medFulleKoder(ut, par);
  return { tekst: fulle.tekst, tvetydige: fulle.tvetydige, ukjente: ukjenteMerkelapper(fulle.tekst, par), par };
}

/** Every short code of the list in the text becomes its full code; a short code listed twice takes the first. */
export function medFulleKoder(tekst: string, par: readonly Kodepar[]): { tekst: string; tvetydige: string[] } {
  const kart = new Map<string, string>();
  const tvetydige = new Set<string>();
  for (const [kort, full] of par) {
    const n = merkelappNokkel(kort);
    const før = kart.get(n);
    if (før === undefined) kart.set(n, full);
    else if (før !== full) tvetydige.add(kort);
  }
  const mønster = merkelappRegex(par.map(([k]) => k));
  const ut = mønster ? tekst.replace(mønster, (m) => kart.get(merkelappNokkel(m)) ?? m) : tekst;
  return { tekst: ut, tvetydige: [...tvetydige].sort() };
}

// ---------------------------------------------------------------------------
// One file

export interface Filresultat {
  skrevet: boolean;
  grunn?: string;
  bytes?: Uint8Array;
  byttet: number;
  områder: number;
  ukjente: string[];
  utenTekst: string[];
  notater: string[];
}

const BOM = [0xef, 0xbb, 0xbf];

function ikkeSkrevet(grunn: string): Filresultat {
  return { skrevet: false, grunn, byttet: 0, områder: 0, ukjente: [], utenTekst: [], notater: [] };
}

/** Codes turned back in the text and inside its Base64 runs. */
function gjørOmMedBase64(oppslag: Kodeoppslag, tekst: string, par: readonly Kodepar[] = []): Omgjort {
  const r = oppslag.gjørOm(tekst);
  let byttet = r.byttet;
  const ukjente = [...r.ukjente];
  const utenTekst = [...r.utenTekst];
  const ut = iBase64Runer(r.tekst, (klar) => {
    const inni = oppslag.gjørOm(medFulleKoder(tilbakeforKodeliste(klar).tekst, par).tekst);
    if (inni.byttet + inni.ukjente.length + inni.utenTekst.length === 0) return null;
    byttet += inni.byttet;
    ukjente.push(...inni.ukjente);
    utenTekst.push(...inni.utenTekst);
    return inni.tekst;
  });
  return { tekst: ut, byttet, ukjente: sortertUnik(ukjente), utenTekst: sortertUnik(utenTekst) };
}

export async function tilbakeforFil(
  ext: string,
  bytes: Uint8Array,
  nokler: readonly Nokkelobjekt[],
  oppslag: Kodeoppslag = new Kodeoppslag(nokler),
  kodek: Bildekodek | null = lagFlate(1, 1) ? bildekodek : null,
): Promise<Filresultat> {
  const art = ext.toLowerCase().replace(/^\./, "");
  // The copy's kind: a .png may be a TIFF's copy, an .eml a .msg's.
  const filtype = kopiensFiltype(art);
  const slag = filtype?.tilbakeføring;
  if (slag === "pdf" || slag === "bilde") {
    // The sealed cut-outs are drawn back into the pixels; codes in a PDF's text layer go with the rebuilt page.
    const pdf = slag === "pdf";
    const hva = pdf ? "PDF-en" : "bildet";
    if (!kodek) return ikkeSkrevet(`${hva} kan ikke gjøres om her: ingen bildebehandling`);
    let r: { bytes: Uint8Array; områder: number } | null;
    try {
      r = pdf ? await (await import("../documents/pdfgjenoppretting")).gjenopprettPdf(bytes, nokler, kodek) : await gjenopprettBilde(bytes, nokler, kodek);
    } catch (e) {
      return ikkeSkrevet(`${hva} kan ikke gjøres om: ${e instanceof Error ? e.message : String(e)}`);
    }
    if (!r) {
      const tekst = filtype?.sidetekst ? `. Teksten ligger i «${filtype.sidetekst}» ved siden av.` : "";
      return ikkeSkrevet(`${hva} har ingen utsnitt å gjøre om med (laget med merkelapper eller med en eldre versjon av Vuzuv)${tekst}`);
    }
    return { skrevet: true, bytes: r.bytes, byttet: 0, områder: r.områder, ukjente: [], utenTekst: [], notater: [] };
  }
  const kontor = filtype?.kontorart;
  if (slag === "kontor" && kontor) {
    const { officetekster, tilbakeforOffice } = await import("./kontortilbake");
    await oppslag.forbered(await officetekster(bytes));
    return oppslag.kjør(() => tilbakeforOffice(bytes, kontor, oppslag, nokler, kodek));
  }
  if (slag !== "tekst" && slag !== "markdown" && slag !== "epost") return ikkeSkrevet("filtypen kan ikke gjøres om");
  const dekodet = dekodTekst(bytes);
  const iVedlegg = slag === "epost" ? await vedleggTilbake(dekodet.tekst, nokler, oppslag, kodek) : undefined;
  if (iVedlegg) dekodet.tekst = iVedlegg.tekst;
  // An e-mail's address and id headers hold their codes encoded; they are read back before the list turns short codes into full ones.
  const liste = tilbakeforKodeliste(slag === "epost" ? utenKodeadresser(dekodet.tekst) : dekodet.tekst);
  await oppslag.forbered([dekodet.tekst, liste.tekst, ...base64Tekster(liste.tekst)]);
  return oppslag.kjør(() => {
    const notater: string[] = [];
    if (liste.tvetydige.length) notater.push(`${liste.tvetydige.join(", ")} sto for mer enn én verdi; den første er brukt`);
    if (liste.ukjente.length) notater.push(`${liste.ukjente.join(", ")} står ikke i kodelisten og er ikke ført tilbake`);
    let tekst = liste.tekst;
    if (slag === "markdown") {
      tekst = rensYamlKoder(tekst, (kode) => {
        const k = finnFulleKoder(kode)[0];
        return !!k && typeof oppslag.finn(k.hele).spans[0]?.token === "string";
      });
    }
    const r = gjørOmMedBase64(oppslag, tekst, liste.par);
    const utf8 = new TextEncoder().encode(filtype?.kildeform?.includes(art) ? medKildeform(r.tekst) : r.tekst);
    const ut = dekodet.bom ? new Uint8Array(BOM.length + utf8.length) : utf8;
    if (dekodet.bom) {
      ut.set(BOM);
      ut.set(utf8, BOM.length);
    }
    if (!iVedlegg) return { skrevet: true, bytes: ut, byttet: r.byttet, områder: 0, ukjente: r.ukjente, utenTekst: r.utenTekst, notater };
    return {
      skrevet: true, bytes: ut, byttet: r.byttet + iVedlegg.byttet, områder: iVedlegg.områder, ukjente: sortertUnik([...r.ukjente, ...iVedlegg.ukjente]),
      utenTekst: sortertUnik([...r.utenTekst, ...iVedlegg.utenTekst]), notater: [...notater, ...iVedlegg.notater],
    };
  });
}

/** A mail copy's cleaned attachments turned back by their own kinds' restore; one that cannot be stays as it is, with a note. */
async function vedleggTilbake(
  tekst: string, nokler: readonly Nokkelobjekt[], oppslag: Kodeoppslag, kodek: Bildekodek | null,
): Promise<Omit<Filresultat, "skrevet"> & { tekst: string }> {
  const sum = { byttet: 0, områder: 0, ukjente: [] as string[], utenTekst: [] as string[], notater: [] as string[] };
  const ny = await byttRensedeVedlegg(tekst, async (navn, bytes) => {
    const r = await tilbakeforFil(navn.replace(/^.*\./, ""), bytes, nokler, oppslag, kodek);
    if (!r.skrevet || !r.bytes) {
      sum.notater.push(`vedlegget «${navn}» er ikke ført tilbake: ${r.grunn ?? "ukjent grunn"}`);
      return null;
    }
    sum.byttet += r.byttet;
    sum.områder += r.områder;
    sum.ukjente.push(...r.ukjente);
    sum.utenTekst.push(...r.utenTekst);
    sum.notater.push(...r.notater.map((n) => `vedlegget «${navn}»: ${n}`));
    return r.bytes;
  });
  return { ...sum, tekst: ny };
}

// ---------------------------------------------------------------------------
// Names

const ULOVLIG_I_NAVN = /[/\\:*?"<>|\u0000-\u001f]/u;

export function navnTilbake(oppslag: Kodeoppslag, navn: string): { navn: string; ikkeNøyaktig: boolean } {
  const f = oppslag.finn(navn);
  let ikkeNøyaktig = f.ukjente.length > 0 || f.utenTekst.length > 0;
  const spans = f.spans.filter((s) => {
    if (!ULOVLIG_I_NAVN.test(s.token)) return true;
    ikkeNøyaktig = true;
    return false;
  });
  const ut = settInnKoder(navn, spans);
  if (ut === "" || ut === "." || ut === "..") return { navn, ikkeNøyaktig: true };
  return { navn: ut, ikkeNøyaktig };
}

export function stiTilbake(oppslag: Kodeoppslag, sti: string): { navn: string; ikkeNøyaktig: boolean } {
  let ikkeNøyaktig = false;
  const deler = sti.split(/[/\\]/).map((d) => {
    const r = navnTilbake(oppslag, d);
    ikkeNøyaktig ||= r.ikkeNøyaktig;
    return r.navn;
  });
  return { navn: deler.join("/"), ikkeNøyaktig };
}

// ---------------------------------------------------------------------------
// A document or a folder

export type Tilbakeforingsart = "svart" | "nøkkel" | "mappe" | "dokument";

const IKKE_KOPI = " En kopi med bare merkelapper («[Person 4814887]») eller svart sladd har ikke det som sto der i seg, og kan ikke tilbakeføres.";

export class Tilbakeforingsfeil extends Error {
  constructor(
    readonly art: Tilbakeforingsart,
    readonly nokkelIder: string[] = [],
    readonly flere = false,
  ) {
    super(Tilbakeforingsfeil.tekst(art, nokkelIder, flere));
    this.name = "Tilbakeforingsfeil";
  }

  static tekst(art: Tilbakeforingsart, ider: string[], flere: boolean): string {
    switch (art) {
      case "svart":
        return "Dette er en kopimappe med svart sladd. Under de svarte feltene står ingenting, så den kan ikke tilbakeføres. Originalene ligger der de lå.";
      case "nøkkel":
        if (ider.length === 0) {
          return "Kopiene har koder fra Vuzuv, men denne maskinen har ikke nøkkelen de ble laget med (eller kodene er endret). Hent nøkkelen under «Nøkkel», og prøv igjen.";
        }
        return (
          `${flere ? "Kopiene" : "Kopien"} er laget med ` +
          (ider.length === 1 ? `nøkkel ${ider[0]}` : `nøklene ${ider.join(", ")}`) +
          ", som denne maskinen ikke har. Er den fra en virksomhet dere samarbeider med, legg til nøkkelen deres under «Nøkkel» › Samarbeid, og prøv igjen."
        );
      case "mappe":
        return "Fant ingen koder Vuzuv kan tilbakeføre i mappen. Velg kopimappen Vuzuv laget (den som slutter på «-klar»), ikke originalen." + IKKE_KOPI;
      default:
        return "Fant ingen koder Vuzuv kan tilbakeføre i dokumentet. Velg kopien Vuzuv laget, ikke originalen." + IKKE_KOPI;
    }
  }
}

/** The restore report's line when the files Vuzuv does not read could not be listed. */
export const UKJENTE_IKKE_LISTET_TILBAKE = "Filene Vuzuv ikke leser, kunne ikke listes, så «Ikke tilbakeført» kan mangle noen av dem.";

export interface Tilbakeforingsresultat {
  som: "mappe" | "dokument";
  sti: string;
  filer: number;
  koder: number;
  områder: number;
  ikke: string[];
  ukjente: number;
}

/** The host calls restore makes; tests give their own. */
export interface Tilbakeflate {
  kall<T>(kommando: string, args?: Record<string, unknown>): Promise<T>;
}

export interface Tilbakevalg {
  framdrift?: (tekst: string) => void;
  vert?: Tilbakeflate;
  nokler?: readonly Nokkelobjekt[];
}

interface Dokumentoppforing {
  path: string;
  name: string;
  ext: string;
  relative: string;
}

const standardflate: Tilbakeflate = { kall: kallVert };

const navnUtenEndelse = (navn: string): string => navn.replace(/\.[^./\\]*$/, "");
const endelse = (navn: string): string => /\.([^./\\]*)$/.exec(navn)?.[1] ?? "";
const sisteNavn = (sti: string): string => sti.replace(/[/\\]+$/, "").split(/[/\\]/).pop() ?? sti;
const antall = (n: number, en: string, flere: string): string => `${n} ${n === 1 ? en : flere}`;

/** Ids (distinct, non-empty, sorted) the key ring does not hold; none when the host cannot be asked. */
export async function ukjenteNokler(ider: Iterable<string | undefined | null>, v: Tilbakeflate = standardflate): Promise<string[]> {
  const ønsket = sortertUnik([...ider].filter((i): i is string => !!i));
  if (ønsket.length === 0) return [];
  try {
    const kjente = new Set(await v.kall<string[]>("kodenokkel_alle_id"));
    return ønsket.filter((i) => !kjente.has(i));
  } catch {
    // the restore itself lists every code it could not turn back
    return [];
  }
}

export async function tilbakefor(sti: string, som: "mappe" | "dokument", valg: Tilbakevalg = {}): Promise<Tilbakeforingsresultat> {
  const v = valg.vert ?? standardflate;
  const nokler = valg.nokler ?? (await nokkelIder());
  const framdrift = valg.framdrift ?? (() => undefined);
  return som === "dokument" ? tilbakeforDokument(sti, v, nokler, framdrift) : tilbakeforMappe(sti, v, nokler, framdrift);
}

async function tilbakeforDokument(
  sti: string,
  v: Tilbakeflate,
  nokler: readonly Nokkelobjekt[],
  framdrift: (t: string) => void,
): Promise<Tilbakeforingsresultat> {
  framdrift("Leser dokumentet …");
  const navn = sisteNavn(sti);
  const bytes = fraBase64(await v.kall<string>("read_file_b64", { path: sti }));
  const r = await tilbakeforFil(endelse(navn), bytes, nokler);
  if (!r.skrevet || !r.bytes) throw new Error(r.grunn ?? "filtypen kan ikke gjøres om");
  if (r.byttet === 0 && r.områder === 0) {
    if (r.ukjente.length > 0) throw new Tilbakeforingsfeil("nøkkel", await ukjenteNokler([await (await import("./kontortilbake")).nokkelIdIFil(endelse(navn), bytes)], v), false);
    throw new Tilbakeforingsfeil("dokument");
  }
  const navneoppslag = new Kodeoppslag(nokler);
  await navneoppslag.forbered([navn]);
  const stamme = navnTilbake(navneoppslag, navnUtenEndelse(navn)).navn.replace(/\s*\(Vuzuv(?: \d+)?\)$/, "");
  // The host lays a file only beside one of a listed source.
  await v.kall("list_documents", { root: sti.replace(/[/\\][^/\\]*$/, "") || "/" }).catch(() => undefined);
  const arbeid = await v.kall<string>("lag_arbeidsmappe");
  let ny: string;
  try {
    const fil = `${arbeid}/${navn}`;
    await v.kall("write_file_b64", { path: fil, data: tilBase64(r.bytes) });
    ny = await v.kall<string>("legg_ved_siden", { kopi: fil, original: sti, merke: "tilbakeført", stamme });
  } finally {
    // The folder sits in the user's private run-time folder; a failure to remove it is logged.
    await v.kall("slipp_arbeidsmappe", { sti: arbeid }).catch((e) => console.warn("arbeidsmappe:", e));
  }
  return { som: "dokument", sti: ny, filer: 1, koder: r.byttet, områder: r.områder, ikke: [], ukjente: r.ukjente.length + r.utenTekst.length };
}

/** Unique within the run, case-insensitive: the second gets " 2" before the extension. */
function unikSti(brukt: Set<string>, sti: string): string {
  const punkt = sti.lastIndexOf(".");
  const skille = sti.lastIndexOf("/");
  const [stamme, ext] = punkt > skille + 1 ? [sti.slice(0, punkt), sti.slice(punkt)] : [sti, ""];
  let kandidat = sti;
  for (let n = 2; brukt.has(kandidat.toLowerCase()); n++) kandidat = `${stamme} ${n}${ext}`;
  brukt.add(kandidat.toLowerCase());
  return kandidat;
}

interface Skrevet {
  navn: string;
  r: Filresultat;
}

async function tilbakeforMappe(
  mappe: string,
  v: Tilbakeflate,
  nokler: readonly Nokkelobjekt[],
  framdrift: (t: string) => void,
): Promise<Tilbakeforingsresultat> {
  framdrift("Leser mappen …");
  const dokumenter = await v.kall<Dokumentoppforing[]>("list_documents", { root: mappe });
  const mappenavn = sisteNavn(mappe);
  const oppslag = new Kodeoppslag(nokler);
  await oppslag.forbered([mappenavn, ...dokumenter.map((d) => d.relative)]);
  const ikke: string[] = [];
  let ikkeListet = false;
  try {
    for (const u of await v.kall<string[]>("list_ukjente", { root: mappe })) {
      if (!sisteNavn(u).startsWith("rapport.json")) ikke.push(`${u} — filtypen kan ikke tilbakeføres`);
    }
  } catch (e) {
    // Without the listing the report cannot name the files it left: it says so instead.
    console.warn("list_ukjente:", e);
    ikkeListet = true;
  }
  const bildestammer = new Set(
    dokumenter.filter((d) => kopiensFiltype(d.ext)?.tilbakeføring === "bilde").map((d) => navnUtenEndelse(d.relative).toLowerCase()),
  );
  let bildelister = 0;
  const klare: { d: Dokumentoppforing; r: Filresultat; sti: { navn: string; ikkeNøyaktig: boolean } }[] = [];
  const laget = new Set<string>();
  const lagetUkjente = new Set<string>();
  for (const [i, d] of dokumenter.entries()) {
    framdrift(`${i + 1} av ${dokumenter.length}`);
    const kodelisteFor = /^(.*)-kodeliste\.txt$/i.exec(d.relative)?.[1];
    if (kodelisteFor !== undefined && bildestammer.has(kodelisteFor.toLowerCase())) {
      bildelister++;
      continue;
    }
    try {
      const bytes = fraBase64(await v.kall<string>("read_file_b64", { path: d.path }));
      const ext = d.ext || endelse(d.name);
      const r = await tilbakeforFil(ext, bytes, nokler, oppslag);
      const id = await (await import("./kontortilbake")).nokkelIdIFil(ext, bytes);
      if (id) laget.add(id);
      if (id && r.ukjente.length > 0) lagetUkjente.add(id);
      if (!r.skrevet) ikke.push(`${d.relative} — ${r.grunn}`);
      else klare.push({ d, r, sti: stiTilbake(oppslag, d.relative) });
    } catch (e) {
      ikke.push(`${d.relative} — ${e instanceof Error ? e.message : String(e)}`);
    }
  }
  const koder = klare.reduce((s, k) => s + k.r.byttet, 0);
  const områder = klare.reduce((s, k) => s + k.r.områder, 0);
  if (koder === 0 && områder === 0) {
    if (/-sladdet(?: \d+)?$/.test(mappenavn) || dokumenter.some((d) => d.relative === "Hjemler for sladdingen.txt")) {
      throw new Tilbakeforingsfeil("svart", [], true);
    }
    if (klare.some((k) => k.r.ukjente.length > 0)) throw new Tilbakeforingsfeil("nøkkel", await ukjenteNokler(lagetUkjente, v), true);
    throw new Tilbakeforingsfeil("mappe", [], true);
  }

  framdrift("Skriver …");
  const grunnavn = navnTilbake(oppslag, mappenavn.replace(/-klar(?: \d+)?$/, ""));
  const ny = await v.kall<string>("lag_eksportmappe", { root: mappe, suffix: "tilbake", navn: grunnavn.navn });
  const brukt = new Set<string>();
  const navnemerknader: string[] = [];
  if (grunnavn.ikkeNøyaktig) navnemerknader.push(`${grunnavn.navn} (mappen)`);
  const skrevne: Skrevet[] = [];
  for (const { d, r, sti } of klare) {
    const mål = unikSti(brukt, sti.navn);
    if (sti.ikkeNøyaktig) navnemerknader.push(`${mål} — en kode i navnet kan ikke gjøres om nøyaktig, og står`);
    if (mål !== sti.navn) navnemerknader.push(`${sti.navn} — samme navn som en annen fil, lagret som «${mål}»`);
    try {
      await v.kall("write_file_b64", { path: `${ny}/${mål}`, data: tilBase64(r.bytes!), original: d.path });
      skrevne.push({ navn: mål, r });
    } catch (e) {
      ikke.push(`${d.relative} — ${e instanceof Error ? e.message : String(e)}`);
    }
  }

  const ukjente = sortertUnik(skrevne.flatMap((s) => s.r.ukjente));
  const utenTekst = sortertUnik(skrevne.flatMap((s) => s.r.utenTekst));
  const iBruk = nokler[0]?.id ?? "";
  let alleIder: string[] = [];
  try {
    alleIder = await v.kall<string[]>("kodenokkel_alle_id");
  } catch {
    // only the line on the other keys tried is left out
    alleIder = [];
  }
  const skrevneKoder = skrevne.reduce((s, k) => s + k.r.byttet, 0);
  const skrevneOmråder = skrevne.reduce((s, k) => s + k.r.områder, 0);
  const linjer = [
    "Vuzuv — tilbakeført",
    `Bygg: ${BYGG}`,
    `Kopien: ${mappe}`,
    `Skrevet: ${ny}`,
    ...(laget.size ? [`Kopiene er laget med: ${sortertUnik(laget).map((id) => `nøkkel ${id}`).join(", ")}`] : []),
    `Nøkkel i bruk på denne maskinen: ${iBruk}` +
      (alleIder.length > 1 ? ` (Vuzuv prøvde også ${alleIder.length - 1} til: samarbeidsnøkler og tidligere nøkler)` : ""),
    `Filer: ${skrevne.length} tilbakeført` + (ikke.length ? `, ${ikke.length} ikke` : ""),
    `Koder byttet tilbake: ${skrevneKoder}`,
    `Sladdede områder lagt tilbake (PDF og bilder): ${skrevneOmråder}`,
    ...(bildelister ? [`Kodelister for bilder, som ikke trengs lenger: ${bildelister} (ikke tatt med)`] : []),
    "",
    "Denne mappen inneholder personopplysningene igjen. Behandle den som originalene.",
    "",
    "Hver kode er dekryptert til nøyaktig den teksten som sto der. En kode som ikke kan",
    "gjøres om, står som den sto og er listet under — Vuzuv gjetter aldri. I PDF-er og",
    "bilder limes det som sto under feltene og ansiktene, tilbake fra de krypterte",
    "utsnittene i kopien; en PDF får tilbake originalens tekstlag og egenskaper, men sidene",
    "er bilder, som i kopien. Det dypvasken tok ut av kopiene (kommentarer, metadata i",
    "bilder, innbakte filer), kommer ikke tilbake.",
    "",
    ...skrevne.map(({ navn, r }) => {
      const deler: string[] = [];
      if (r.byttet > 0 || r.områder === 0) deler.push(antall(r.byttet, "kode", "koder"));
      if (r.områder > 0) deler.push(`${antall(r.områder, "sladdet område", "sladdede områder")} lagt tilbake`);
      return `${navn} — ${deler.join(", ")}` + (r.notater.length ? ` (${r.notater.join("; ")})` : "");
    }),
    "",
  ];
  const avsnitt = (tittel: string, l: string[]) => {
    if (l.length) linjer.push(tittel, ...l, "");
  };
  avsnitt("Ikke tilbakeført — ligger ikke i denne mappen:", ikke);
  if (ikkeListet) linjer.push(UKJENTE_IKKE_LISTET_TILBAKE, "");
  const mangler = await ukjenteNokler(laget, v);
  if (mangler.length) linjer.push(`Noen kopier er laget med ${mangler.length === 1 ? "en nøkkel" : "nøkler"} denne maskinen ikke har: ${mangler.join(", ")}.`, "");
  avsnitt("Koder som er endret, eller laget med en nøkkel Vuzuv ikke har (står som de sto):", ukjente);
  avsnitt("Koder der den krypterte delen er borte (står som de sto):", utenTekst);
  avsnitt("Fil- og mappenavn som ikke ble som før:", navnemerknader);
  const rapport = unikSti(brukt, "Vuzuv — tilbakeført.txt");
  await v.kall("write_text_file", { path: `${ny}/${rapport}`, text: linjer.map(synligTekst).join("\n") });
  return { som: "mappe", sti: ny, filer: skrevne.length, koder: skrevneKoder, områder: skrevneOmråder, ikke, ukjente: ukjente.length + utenTekst.length };
}

/** One summary sentence of a restore. */
export function tilbakeforingstekst(r: Tilbakeforingsresultat): string {
  let t = antall(r.koder, "kode", "koder");
  if (r.områder > 0) t += ` og ${antall(r.områder, "sladdet område", "sladdede områder")}`;
  let ut = r.som === "mappe" ? `${antall(r.filer, "fil", "filer")} tilbakeført, ${t} byttet tilbake.` : `${t} byttet tilbake.`;
  if (r.ikke.length) ut += ` ${antall(r.ikke.length, "fil", "filer")} kunne ikke tilbakeføres (grunnen står i «Vuzuv — tilbakeført.txt»).`;
  if (r.ukjente > 0) ut += ` ${antall(r.ukjente, "kode", "koder")} kunne ikke gjøres om, og står som før.`;
  return ut;
}
