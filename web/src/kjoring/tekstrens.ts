// The text tool's engine: one pasted text in memory, each value replaced by a
// display label such as "[Person 1]", and a book that remembers which label
// stood for which original so that an outside model's answer can be turned
// back. The book grows across texts and is kept sealed in the ror folder.
import { finnFunn } from "../detect/finnfunn";
import type { Funn, Funntypeid } from "../detect/funn";
import { finnGruppe, gruppeliste, iGruppene, standardTyper, typerForGrupper } from "../detect/grupper";
import { skrevneDatoer } from "../detect/kjede/datoer";
import { setningsdeler } from "../revisjon/setninger/kandidater";
import { privateSetninger, privateSetningerMedModell, type Setningsmodell } from "../revisjon/setninger/privat";
import { finnForekomster } from "../koder/forekomster";
import { medVariant, merkelappMonster, merkelappNokkel, MERKELAPP_MED_NUMMER, tokenFor, visKode } from "../koder/koder";
import { byggSokeliste, navnefamilier } from "../koder/sokeliste";
import type { Spenn } from "../koder/spenn";
import { hoyesteNummer, tildelKoder } from "../pseudonymer/tildeling";
import { lagret } from "../innstillinger/lagret";
import { apneHvelvMedGrunn, forseglHvelv, hvelvnokkel, type Hvelvnokler } from "../pseudonymer/hvelv";
import { vert } from "../vert/vert";
import { brukEgneMerkinger, type Egenmerking } from "../documents/egnemerkinger";
import { fraBase64 } from "../grunn/tekstkoding";

export const UTKLIPP = "utklipp";
export const TEKSTBOK_FIL = "tekstrens.bok";
export const TEKSTBOK_LAAST =
  "Koblingene i «tekstrens.bok» kunne ikke låses opp. Nye merkelapper lagres ikke før du glemmer de gamle koblingene.";

export interface Tekstbok {
  versjon: 1;
  /** Entity key → stored code such as "[PERSON_1]". */
  nøkler: Record<string, string>;
  /** Display label with variant → the original text it replaced. */
  lapper: Record<string, string>;
}

export interface Lappsted {
  start: number;
  end: number;
  lapp: string;
}

export interface Originalsted extends Lappsted {
  merke: string;
  står: boolean;
}

export interface Opplysning {
  lapp: string;
  type: Funntypeid;
  verdi: string;
  antall: number;
  nøkler: string[];
  står: boolean;
  egen: boolean;
}

export interface Tekstrensing {
  tekst: string;
  steder: Lappsted[];
  iOriginalen: Originalsted[];
  opplysninger: Opplysning[];
  perType: Partial<Record<Funntypeid, number>>;
  bok: Tekstbok;
}

export interface Svarsted {
  start: number;
  end: number;
  lapp: string;
  til?: string;
}

export interface Tekstgjenoppretting {
  tekst: string;
  steder: Lappsted[];
  ukjente: string[];
  iSvaret: Svarsted[];
}

/** (type, entity keys, attempt) → the fixed number of a code. */
export type Nummerfunksjon = (type: Funntypeid, nøkler: readonly string[], forsøk: number) => number;

export interface Tidligere {
  tekst: string;
  funn: Funn[];
  /** The private sentences are read into `funn` already (by the sentence model), so they are not read again. */
  setningerLest?: boolean;
}

export function nyTekstbok(): Tekstbok {
  return { versjon: 1, nøkler: {}, lapper: {} };
}

const kopi = (b: Tekstbok): Tekstbok => ({ versjon: 1, nøkler: { ...b.nøkler }, lapper: { ...b.lapper } });

// --- Detection ------------------------------------------------------------------------------

/** Detection of a pasted text. */
export function finnFunnITekst(tekst: string): { tekst: string; funn: Funn[] } {
  return { tekst, funn: finnFunn(tekst, UTKLIPP) };
}

// A pasted text is read as a text file: by paragraphs.
const TEKSTDELER = setningsdeler({ ext: "txt" });

/**
 * The text's findings with its private sentences read by the host's sentence model. A model that
 * fails (or answers the wrong count) fails the reading, so that the caller keeps the quick one.
 */
export async function tekstSetninger(tekst: string, modell: Setningsmodell): Promise<Tidligere> {
  const funn = finnFunnITekst(tekst).funn;
  let feil: unknown;
  const spør: Setningsmodell = async (nøkler) => {
    try {
      const svar = await modell(nøkler);
      if (!Array.isArray(svar) || svar.length !== nøkler.length || svar.some((p) => typeof p !== "number" || !Number.isFinite(p)))
        throw new Error(`setningsmodellen ga ${Array.isArray(svar) ? svar.length : 0} poeng for ${nøkler.length} setninger`);
      return svar;
    } catch (e) {
      feil = e;
      throw e;
    }
  };
  const lest = await privateSetningerMedModell(funn, tekst, UTKLIPP, TEKSTDELER, spør);
  if (feil !== undefined) throw feil;
  return { tekst, funn: lest.funn, setningerLest: true };
}

function funnFor(tekst: string, typer: ReadonlySet<string>, egne: readonly Egenmerking[], tidligere?: Tidligere): Funn[] {
  const gjelder = tidligere !== undefined && tidligere.tekst === tekst;
  let funn = gjelder ? tidligere.funn : finnFunnITekst(tekst).funn;
  if (typer.has("merknad") && !(gjelder && tidligere.setningerLest)) funn = privateSetninger(funn, tekst, UTKLIPP, TEKSTDELER).funn;
  if (typer.has("date")) funn = skrevneDatoer(funn, tekst, UTKLIPP);
  funn = funn.filter((f) => f.accepted && iGruppene(f, typer));
  return brukEgneMerkinger(funn, egne, tekst, UTKLIPP);
}

// --- Codes ----------------------------------------------------------------------------------

function grupperEtterKode(kart: ReadonlyMap<string, string>): Map<string, string[]> {
  const ut = new Map<string, string[]>();
  for (const [k, kode] of kart) ut.set(kode, [...(ut.get(kode) ?? []), k]);
  return ut;
}

/** Codes by entity key: the book's where it has one, new numbers after its highest for the rest. */
function koderFraBok(funn: Funn[], bok: Tekstbok): Map<string, string> {
  const ut = new Map<string, string>();
  // A first pass shows which keys share a code (aliases, name families), so
  // that a new spelling of a person in the book takes the book's code.
  const fri = new Set<string>();
  for (const keys of grupperEtterKode(tildelKoder(funn, "vuzuv")).values()) {
    const kjent = keys.map((k) => bok.nøkler[k]).find((k) => k !== undefined);
    for (const k of keys) {
      if (kjent) ut.set(k, kjent);
      else fri.add(k);
    }
  }
  const nye = tildelKoder(funn.filter((f) => fri.has(f.entityKey)), "vuzuv", hoyesteNummer(Object.values(bok.nøkler)));
  for (const [k, kode] of nye) if (!ut.has(k)) ut.set(k, kode);
  return ut;
}

function koderMedNummer(funn: Funn[], bok: Tekstbok, nummer: Nummerfunksjon): Map<string, string> {
  const typeFor = new Map(funn.map((f) => [f.entityKey, f.type]));
  const bokEier = new Map<string, Set<string>>();
  for (const [k, kode] of Object.entries(bok.nøkler)) bokEier.set(kode, (bokEier.get(kode) ?? new Set()).add(k));
  const ut = new Map<string, string>();
  const tatt = new Map<string, string[]>();
  for (const [gammel, keys] of grupperEtterKode(tildelKoder(funn, "vuzuv"))) {
    const type = keys.map((k) => typeFor.get(k)).find((t) => t !== undefined) ?? (gammel.startsWith("[PERSON_") ? "person" : "annet");
    const token = tokenFor(type);
    const andres = (kode: string) =>
      [...(bokEier.get(kode) ?? [])].some((k) => !keys.includes(k)) || (tatt.get(kode) ?? []).some((k) => !keys.includes(k));
    let kode = "";
    for (let forsøk = 0; forsøk < 1000; forsøk++) {
      kode = `[${token}_${nummer(type, keys, forsøk)}]`;
      if (!andres(kode)) break;
    }
    tatt.set(kode, keys);
    for (const k of keys) ut.set(k, kode);
  }
  return ut;
}

// --- Cleaning -------------------------------------------------------------------------------

const tomtResultat = (tekst: string, bok: Tekstbok): Tekstrensing => ({
  tekst, steder: [], iOriginalen: [], opplysninger: [], perType: {}, bok,
});

const ordnet = (s: Spenn[]) => [...s].sort((a, b) => a.start - b.start || b.end - a.end);

export function rensTekst(
  tekst: string,
  bok: Tekstbok,
  typer: ReadonlySet<string> = standardTyper(),
  blir: ReadonlySet<string> = new Set(),
  egne: readonly Egenmerking[] = [],
  tidligere?: Tidligere,
  nummer?: Nummerfunksjon,
): Tekstrensing {
  if (tekst.trim() === "") return tomtResultat(tekst, bok);
  const funn = funnFor(tekst, typer, egne, tidligere);
  if (funn.length === 0) return tomtResultat(tekst, bok);

  const koder = nummer ? koderMedNummer(funn, bok, nummer) : koderFraBok(funn, bok);
  const liste = byggSokeliste(funn, [{ id: UTKLIPP, text: tekst }]);
  const byttes = new Map([...koder].filter(([k]) => !blir.has(k)));
  const står = new Map([...koder].filter(([k]) => blir.has(k)));
  const byttSpenn = ordnet(finnForekomster(tekst, liste, byttes, UTKLIPP));
  const stårSpenn = står.size ? ordnet(finnForekomster(tekst, liste, står, UTKLIPP)) : [];

  const ny = kopi(bok);
  const deler: string[] = [];
  const steder: Lappsted[] = [];
  const skrevne: Originalsted[] = [];
  let pos = 0;
  let lengde = 0;
  for (const s of byttSpenn) {
    if (s.start < pos) continue;
    const lapp = visKode(s.token);
    const original = tekst.slice(s.start, s.end);
    let merke = lapp;
    for (let i = 0; ; i++) {
      const v = medVariant(lapp, i);
      if (i > 0 && v === lapp) break; // a label without variants
      merke = v;
      const der = ny.lapper[v];
      if (der === undefined || der === original) break;
    }
    ny.lapper[merke] = original;
    deler.push(tekst.slice(pos, s.start));
    lengde += s.start - pos;
    steder.push({ start: lengde, end: lengde + merke.length, lapp });
    deler.push(merke);
    lengde += merke.length;
    pos = s.end;
    skrevne.push({ start: s.start, end: s.end, lapp, merke, står: false });
  }
  deler.push(tekst.slice(pos));

  const iOriginalen: Originalsted[] = [];
  let slutt = 0;
  for (const s of [...skrevne, ...stårSpenn.map((s) => ({ start: s.start, end: s.end, lapp: visKode(s.token), merke: visKode(s.token), står: true }))]
    .sort((a, b) => a.start - b.start || b.end - a.end)) {
    if (s.start < slutt) continue;
    iOriginalen.push(s);
    slutt = s.end;
  }

  // The book learns the codes of what was written.
  const skrevneKoder = new Set(byttSpenn.map((s) => s.token));
  for (const [k, kode] of byttes) if (skrevneKoder.has(kode)) ny.nøkler[k] = kode;

  const familier = new Map<string, string[]>();
  for (const [navn, familie] of navnefamilier(funn)) familier.set(familie, [...(familier.get(familie) ?? []), navn]);
  const perKode = grupperEtterKode(koder);
  const kodeFor = new Map([...perKode.keys()].map((kode) => [visKode(kode), kode]));
  const egneKeys = new Set(funn.filter((f) => f.source === "liste").map((f) => f.entityKey));
  const typeFor = new Map<string, Funntypeid>();
  for (const f of funn) if (!typeFor.has(f.entityKey)) typeFor.set(f.entityKey, f.type);
  const opplysning = new Map<string, Opplysning>();
  const perType = new Map<Funntypeid, Set<string>>();
  for (const s of iOriginalen) {
    const kode = kodeFor.get(s.lapp);
    const keys = kode ? perKode.get(kode) ?? [] : [];
    const verdi = tekst.slice(s.start, s.end);
    let o = opplysning.get(s.lapp);
    if (!o) {
      const type = keys.map((k) => typeFor.get(k)).find((t) => t !== undefined) ?? "annet";
      const medFamilie = new Set(keys);
      for (const k of keys) for (const f of familier.get(k) ?? []) medFamilie.add(f);
      o = { lapp: s.lapp, type, verdi, antall: 0, nøkler: [...medFamilie], står: s.står, egen: keys.some((k) => egneKeys.has(k)) };
      opplysning.set(s.lapp, o);
    }
    o.antall += 1;
    if (verdi.length > o.verdi.length) o.verdi = verdi;
    if (!s.står && kode) perType.set(o.type, (perType.get(o.type) ?? new Set()).add(kode));
  }
  return {
    tekst: deler.join(""),
    steder,
    iOriginalen,
    opplysninger: [...opplysning.values()],
    perType: Object.fromEntries([...perType].map(([t, s]) => [t, s.size])),
    bok: ny,
  };
}

// --- Restoring an answer --------------------------------------------------------------------

const SOM_MERKELAPP = new RegExp(`^${merkelappMonster.source}$`, "iu");
const SOM_LAGRET_KODE = /^\[[A-ZÆØÅ][A-ZÆØÅ.\-]*_\d+[A-Z]{0,2}\]$/u;
const KLAMMER = /\[[^[\]\r\n]{1,40}\]/gu;

/**
 * Display labels of the given kinds, bracketed or bare between clean edges,
 * any case, with a normal or no-break blank: one pattern over the label
 * names, not one alternative per label, so a long book stays fast.
 */
function lappfinner(lapper: readonly string[]): RegExp | null {
  const navn = new Set<string>();
  const hele = new Set<string>();
  for (const l of lapper) {
    const m = /^\[?(.+?)[ \u00A0]\d+[A-Za-z]{0,3}\]?$/u.exec(l);
    if (m) navn.add(m[1]);
    else hele.add(l.replace(/^\[|\]$/g, ""));
  }
  const alt = (l: Iterable<string>) => [...l].sort((a, b) => b.length - a.length).map((x) => x.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/[ \u00A0]/g, "[ \\u00A0]"));
  const deler = [...(navn.size ? [`(?:${alt(navn).join("|")})[ \\u00A0]\\d+[a-z]{0,3}`] : []), ...alt(hele)];
  if (deler.length === 0) return null;
  const a = deler.join("|");
  return new RegExp(`\\[(?:${a})\\]|(?<!\\p{L}|\\p{N}|[\\[_])(?:${a})(?![\\p{L}\\p{N}\\]])`, "giu");
}

export function tilbakeforTekst(svar: string, bok: Tekstbok, ekstra: Readonly<Record<string, string>> = {}): Tekstgjenoppretting {
  const kart = new Map<string, string>();
  for (const [lapp, original] of Object.entries(bok.lapper)) kart.set(merkelappNokkel(lapp), original);
  for (const [lapp, original] of Object.entries(ekstra)) kart.set(merkelappNokkel(lapp), original);
  for (const kode of Object.values(bok.nøkler)) {
    const original = bok.lapper[visKode(kode)];
    if (original !== undefined) kart.set(merkelappNokkel(kode), original);
  }

  const steder: Svarsted[] = [];
  const ukjente: Svarsted[] = [];
  const tatt = new Uint8Array(svar.length);
  const ledig = (start: number, end: number) => {
    for (let i = start; i < end; i++) if (tatt[i]) return false;
    return true;
  };
  const ta = (s: Svarsted, liste: Svarsted[]) => {
    liste.push(s);
    tatt.fill(1, s.start, s.end);
  };
  const finner = lappfinner([...Object.keys(bok.lapper), ...Object.keys(ekstra)]);
  if (finner) {
    for (const m of svar.matchAll(finner)) {
      const til = kart.get(merkelappNokkel(m[0]));
      if (til !== undefined) ta({ start: m.index, end: m.index + m[0].length, lapp: m[0], til }, steder);
    }
  }
  for (const m of svar.matchAll(KLAMMER)) {
    const start = m.index;
    const end = start + m[0].length;
    if (!ledig(start, end)) continue;
    const til = kart.get(merkelappNokkel(m[0]));
    if (til !== undefined) ta({ start, end, lapp: m[0], til }, steder);
    else if (SOM_MERKELAPP.test(m[0].replace(/\u00A0/g, " ")) || SOM_LAGRET_KODE.test(m[0])) ta({ start, end, lapp: m[0] }, ukjente);
  }
  for (const m of svar.matchAll(MERKELAPP_MED_NUMMER)) {
    const start = m.index;
    const end = start + m[0].length;
    if (m[0].startsWith("[") || !ledig(start, end)) continue;
    ta({ start, end, lapp: m[0] }, ukjente);
  }

  steder.sort((a, b) => a.start - b.start);
  const deler: string[] = [];
  const nye: Lappsted[] = [];
  let pos = 0;
  let lengde = 0;
  for (const s of steder) {
    deler.push(svar.slice(pos, s.start));
    lengde += s.start - pos;
    nye.push({ start: lengde, end: lengde + s.til!.length, lapp: s.lapp });
    deler.push(s.til!);
    lengde += s.til!.length;
    pos = s.end;
  }
  deler.push(svar.slice(pos));
  const iSvaret = [...steder, ...ukjente].sort((a, b) => a.start - b.start);
  return { tekst: deler.join(""), steder: nye, ukjente: [...new Set(ukjente.map((u) => u.lapp))], iSvaret };
}

// --- The book on disk -----------------------------------------------------------------------

/** The host calls the book needs; tests give their own. */
export interface Tekstboktilgang {
  rorMappe(): Promise<string>;
  les(sti: string): Promise<string>;
  skriv(sti: string, tekst: string): Promise<unknown>;
  nokler(): Promise<Hvelvnokler>;
}

const vertstilgang: Tekstboktilgang = {
  rorMappe: async () => String(await vert.rorMappe()),
  les: (sti) => vert.readFileB64(sti),
  skriv: (sti, tekst) => vert.writeTextFile(sti, tekst),
  nokler: hvelvnokkel,
};

/** `uåpnet`: a book is there that does not open (another key, damaged); it must not be written over. */
export type Tekstbokstatus = "ny" | "åpnet" | "uåpnet";

const bokSti = async (t: Tekstboktilgang) => `${(await t.rorMappe()).replace(/[\\/]+$/, "")}/${TEKSTBOK_FIL}`;
const mangler = (feil: unknown) => /no such file|finnes ikke|not found|ENOENT/i.test(String(feil));

function somTekstbok(v: unknown): Tekstbok | null {
  if (!v || typeof v !== "object") return null;
  const o = v as Record<string, unknown>;
  if (o.versjon !== 1) return null;
  const tekster = (x: unknown) =>
    Object.fromEntries(Object.entries(x && typeof x === "object" ? x : {}).filter(([, t]) => typeof t === "string")) as Record<string, string>;
  return { versjon: 1, nøkler: tekster(o.nøkler), lapper: tekster(o.lapper) };
}

export async function lesTekstbok(t: Tekstboktilgang = vertstilgang): Promise<{ bok: Tekstbok; status: Tekstbokstatus }> {
  let tekst: string;
  try {
    tekst = new TextDecoder("utf-8").decode(fraBase64(await t.les(await bokSti(t))));
  } catch (e) {
    return { bok: nyTekstbok(), status: mangler(e) ? "ny" : "uåpnet" };
  }
  try {
    const r = await apneHvelvMedGrunn(await t.nokler(), tekst);
    if (r.apnet) {
      const bok = somTekstbok(r.verdi);
      if (bok) return { bok, status: "åpnet" };
    }
    return { bok: nyTekstbok(), status: r.apnet || r.feil !== "mangler" ? "uåpnet" : "ny" };
  } catch {
    // «uåpnet» tells the text tool that the book was not read
    return { bok: nyTekstbok(), status: "uåpnet" };
  }
}

export async function tekstbok(t: Tekstboktilgang = vertstilgang): Promise<Tekstbok> {
  return (await lesTekstbok(t)).bok;
}

/**
 * Seals and writes the book. A book on disk that does not open is left as it
 * is (false): its labels would be lost; only `glemTekstbok` replaces it.
 */
export async function skrivTekstbok(bok: Tekstbok, t: Tekstboktilgang = vertstilgang): Promise<boolean> {
  if ((await lesTekstbok(t)).status === "uåpnet") return false;
  await t.skriv(await bokSti(t), await forseglHvelv(await t.nokler(), bok));
  return true;
}

/** Forgets every link: a new, empty book in place of the old one, opened or not. */
export async function glemTekstbok(t: Tekstboktilgang = vertstilgang): Promise<Tekstbok> {
  const bok = nyTekstbok();
  await t.skriv(await bokSti(t), await forseglHvelv(await t.nokler(), bok));
  return bok;
}

// --- Chosen groups --------------------------------------------------------------------------

const GRUPPENOKKEL = "tekstrens-grupper";

export function tekstGrupper(): Set<Funntypeid> {
  const lagrede = lagret.les(GRUPPENOKKEL);
  if (lagrede === null) return standardTyper();
  return typerForGrupper(lagrede.split(",").map((s) => s.trim()).filter((id) => finnGruppe(id)));
}

export function lagreTekstGrupper(typer: ReadonlySet<string>): void {
  lagret.skriv(GRUPPENOKKEL, gruppeliste().filter((g) => g.typer.every((t) => typer.has(t))).map((g) => g.id).join(","));
}
