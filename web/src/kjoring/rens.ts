// The cleaning run of a job: read the source with the scan engine, apply what
// the user decided for this project, write the cleaned copies, write the JSON
// report beside the text report, record the delivery and the audit event, and
// answer the run's result. `skann` stops after reading; a watch-folder item is
// the same run.
import type { Funn, Funntypeid } from "../detect/funn";
import { alleTyper, finnGruppe, typerForGrupper } from "../detect/grupper";
import { medLåste, retningslinjer, type Retningslinjer, standardGrupper } from "../retningslinjer/retningslinjer";
import { skrivRevisjon, type Hendelse } from "../retningslinjer/revisjon";
import { kallVert } from "../vert/vert";
import { listen } from "../vert/ipc";
import { Jobbfeil, KODE, MOTOR_ID, VUZUV_VERSJON, type Jobb } from "./konstanter";

export const GJENNOMGANG_ULESELIG =
  "Gjennomgangen som er lagret for mappen, kunne ikke leses, så ingen kopi er skrevet. Åpne mappen i Vuzuv, eller rens uten prosjekt (--uten-prosjekt)";
import {
  endretSidenLevert,
  harLagretArbeid,
  bildelesninger,
  merkLevert,
  prosjektlager,
  ryddSkannebuffer,
  skannebuffer,
  skannebufferNokkel,
  type Kilde,
  type Prosjektref,
  type Skannebuffer,
} from "./prosjektlager";
import { skannKilde, type Filrad, type Skanneresultat } from "./skann";
import type { Dokumentoppforing } from "../documents/tekstuttrekk";
import { kodemotorForJobb } from "./kodemotor";
import { byggSokeliste } from "../koder/sokeliste";
import type { Kodeform } from "../koder/koder";
import { finnForekomster } from "../koder/forekomster";
import { beholdListe, beholdtOveralt, byggGjennomgang, navnefunnISpill, type Beholdt, type Gjennomgangsmodell } from "../retningslinjer/gjennomgang";
import { nummerbokForJobb, skrivNummerbok } from "../retningslinjer/nummerbok";
import { nyttRegister } from "../retningslinjer/register";
import { gjenopprettTilstand, type Registerlager } from "./lagrettilstand";
import { skrivKopier } from "./kopiskriver";
import { hjemmelFraJobb, type Hjemmelsvalg } from "./leveranse";
import { synligTekst } from "./synlig";
import { bildetekst, brukVarigeLesninger, forstorForLesing, lesBilde } from "../documents/bildeleser";

export type Via = "kommandolinjen" | "vaktmappen";
export type { Kodeform };
const KODEFORMER: readonly Kodeform[] = ["lapp", "kort", "full", "svart"];

/** What the preparation hands the run. */
export interface Forberedt {
  jobb: Jobb;
  via: Via;
  kilde: string;
  sti: string;
  filer: Dokumentoppforing[];
  som: "mappe" | "dokument";
  tittel: string;
  nokkel: Kilde;
  kildeId: string;
  ref: Prosjektref | null;
  prosjekt: { ref: Prosjektref; navn: string | null; nytt: boolean } | null;
  /** False when another process holds the source: nothing of the run is saved. */
  kanLagre?: boolean;
}

// --- The copy writer's contract -------------------------------------------------------------

export interface Kopifil {
  navn: string;
  fileId: string;
}
export interface Avvist extends Kopifil {
  grunn: string;
}
export interface Kopisvar {
  mappe: string | null;
  skrevet: Kopifil[];
  skrevne: string[];
  nektet: Avvist[];
  medMangler: Avvist[];
  ikkeLest: string[];
  /** Copies written without part of their source (a TIFF's later pages). */
  ufullstendige?: string[];
  feil?: string | null;
  rapportNavn: string | null;
  rapportHoldt?: boolean;
  /** Files whose copy failed while it was being made; another try may succeed. */
  feilet?: string[];
  /** In a trial: what would be written, by path in the copy folder. */
  plan?: { filer: ({ sti: string; b64: string } | { sti: string; tekst: string })[] };
  /** The run was asked to stop: the files after the last one made were left, the report written for those made. */
  stoppet?: boolean;
}
export interface Kopivalg extends Gjennomgang {
  kodeform: Kodeform;
  hjemmel: Hjemmelsvalg | null;
  pikselerAnsikter: boolean;
  filer: string[] | null;
  prøve: boolean;
  typer: Funntypeid[];
  /** An earlier copy folder of the project, taken into use again. */
  mappe?: string;
  /** Another try (2, 3, …) into the folder of the first: its report and basis sheet are written beside the first's. */
  forsøk?: number;
}
export type SkrivKopier = (
  skann: Skanneresultat,
  valg: Kopivalg,
  kroker: { fil?(indeks: number, antall: number, kopi: string): void; underveis?(svar: Kopisvar): Promise<unknown>; stopp?(): boolean },
) => Promise<Kopisvar>;

/** The review step: from the scan and the saved state to what the copy writer replaces. */
export interface Gjennomgang {
  funn: Funn[];
  tokens: Record<string, string>;
  behold: unknown[];
  stårOveralt: unknown[];
  sløring: unknown[];
  ansiktUt: unknown[];
}
export type Gjennomgå = (
  skann: Skanneresultat, typerAv: Set<Funntypeid>, lagret: Record<string, unknown> | null, avtrykk?: Record<string, string>,
) => Promise<Gjennomgang>;

/**
 * The review register over the scan's findings (types outside the chosen groups
 * switched off), with the project's saved decisions carried over to the files
 * whose content is unchanged, and the review model with the job's number book;
 * a book that gained entries is written back.
 */
export const registerGjennomgang: Gjennomgå = async (skann, typerAv, lagret, avtrykk) => {
  let register: Registerlager = nyttRegister(skann.funn, typerAv);
  if (lagret && avtrykk) register = gjenopprettTilstand(lagret, skann.filer, avtrykk, register).lager;
  const bok = await nummerbokForJobb();
  const modell = byggGjennomgang(register, skann.filer.map((f) => ({ ...f, text: f.text ?? "" })), bok?.bok);
  if (bok) await skrivNummerbok(bok);
  return kopigrunnlag(modell, register.slør ?? [], register.ansiktUt ?? [], navnefunnISpill(register));
};

/**
 * What the copy writer replaces, from a review model: entities kept at every place are left out.
 * `navnefunn`: the findings in names in play, which the copies' names are cleaned with.
 */
export function kopigrunnlag(modell: Gjennomgangsmodell, sløring: unknown[] = [], ansiktUt: unknown[] = [], navnefunn: Funn[] = []): Gjennomgang {
  const ut = new Set(beholdtOveralt(modell));
  const iModellen = new Set(modell.funn.map((f) => f.id));
  return {
    funn: [...modell.funn, ...navnefunn.filter((f) => !iModellen.has(f.id))].filter((f) => !ut.has(f.entityKey)),
    tokens: modell.tokens,
    behold: beholdListe(modell),
    stårOveralt: [...ut],
    sløring,
    ansiktUt,
  };
}

const erBeholdt = (b: unknown): b is Beholdt => {
  const x = b as Beholdt | null;
  return !!x && typeof x.fileId === "string" && typeof x.token === "string" && Number.isInteger(x.nr) && x.nr >= 1;
};

/** The verifier's eyes for images in copies: the same reader as the scan's. */
/** The verifier reads a copy's images for their text only: faces play no part in it. */
export async function lesKopibilde(bytes: Uint8Array): Promise<string | null> {
  const lesning = await lesBilde(await forstorForLesing(bytes), undefined, { ansikter: false });
  return lesning.analyse.stottet ? bildetekst(lesning.analyse).text : null;
}

/** The copy writer with the code engine for this run's findings. */
const kopiskriver: SkrivKopier = async (skann, valg, kroker) => {
  const motor = await kodemotorForJobb(skann.filer, valg.funn, valg.kodeform, valg.tokens);
  return skrivKopier(
    { ...skann, typer: [...skann.typer] },
    {
      funn: valg.funn,
      typer: valg.typer,
      kodeform: valg.kodeform,
      hjemmel: valg.kodeform === "svart" ? valg.hjemmel : null,
      filer: valg.filer ?? undefined,
      prøve: valg.prøve,
      ...(valg.mappe ? { mappe: valg.mappe } : {}),
      ...(valg.forsøk ? { forsøk: valg.forsøk } : {}),
      // The review's blur shapes, the faces it lets stay and its faces switch reach the copies.
      sløring: valg.sløring,
      ansiktUt: valg.ansiktUt.filter((a): a is string => typeof a === "string"),
      pikselerAnsikter: valg.pikselerAnsikter,
      // The places the review keeps stand in the copies as they are.
      behold: valg.behold.filter(erBeholdt),
      motor,
      ocr: lesKopibilde,
    },
    { fil: kroker.fil, underveis: kroker.underveis, stopp: kroker.stopp },
  );
};

/** The parts the run uses; the writer and the review step take their place as they land. */
export const rensedeler: { skrivKopier: SkrivKopier; gjennomgå: Gjennomgå } = {
  skrivKopier: kopiskriver,
  gjennomgå: registerGjennomgang,
};

// --- Progress -------------------------------------------------------------------------------

/** The copies written and refused so far, keyed by their sources' relative paths, as the result line lists them. */
export function delsvar(kilde: string, k: Pick<Kopisvar, "mappe" | "skrevet" | "nektet">, relativ: ReadonlyMap<string, string>) {
  return {
    kilde,
    kopimappe: k.mappe,
    skrevet: k.skrevet.map((s) => ({ kilde: relativ.get(s.fileId) ?? null, kopi: s.navn })),
    ikkeLevert: k.nektet.map((m) => ({ kilde: relativ.get(m.fileId) ?? null, kopi: m.navn, grunn: m.grunn })),
  };
}

export function framdrift(melding: string): void {
  kallVert("integrasjon_logg", { linje: `Vuzuv: ${synligTekst(melding)}` }).catch(() => undefined); // progress lines are best effort
}

// --- Choices --------------------------------------------------------------------------------

/** Groups, faces and code form of a file-manager run, from the settings. */
export function finderValg(innstillinger: Record<string, unknown>): {
  grupper: string[] | null;
  ansikter: boolean | null;
  kodeform: Kodeform;
} {
  const tekst = (k: string) => (typeof innstillinger[k] === "string" ? (innstillinger[k] as string) : null);
  const egne = tekst("finder-modus") === "egne";
  const gruppetekst = tekst(egne ? "finder-grupper" : "skann-grupper");
  let grupper: string[] | null = null;
  if (gruppetekst !== null) {
    try {
      const v = JSON.parse(gruppetekst);
      if (Array.isArray(v)) grupper = v.filter((g): g is string => typeof g === "string" && !!finnGruppe(g));
    } catch {
      // not a list: the saved groups do not count
      grupper = null;
    }
  }
  const a = tekst(egne ? "finder-ansikter" : "ansikter");
  const ansikter = a === "1" ? true : a === "0" ? false : null;
  const k = tekst(egne ? "finder-kodeform" : "kodeform");
  const kodeform = KODEFORMER.includes(k as Kodeform) ? (k as Kodeform) : "kort";
  return { grupper, ansikter, kodeform };
}

/** Checks the chosen group ids: unknown ones and an empty choice are usage errors (64). */
export function sjekkGrupper(ider: readonly string[], p: Retningslinjer | null = retningslinjer()): void {
  const ukjente = ider.filter((id) => !finnGruppe(id));
  if (ukjente.length) throw new Jobbfeil(`Ukjent gruppe: ${ukjente.join(", ")}. Se «vuzuv grupper».`, KODE.bruk);
  const låste = Array.isArray(p?.alltidSkjult) ? (p!.alltidSkjult as unknown[]) : [];
  if (ider.length === 0 && låste.length === 0)
    throw new Jobbfeil("Ingen grupper er valgt: da er det ingenting å bytte ut.", KODE.bruk);
}

// --- Report and audit events ----------------------------------------------------------------

export interface Rapportgrunnlag {
  kodeform: string;
  grupper: string[];
  ansikter: boolean;
  skjultPerKopi: { kopi: string; skjult: Record<string, number> }[];
  stårIgjen: { kopi: string | null; grunn: string | null }[];
  ikkeLevert: { kopi: string | null; grunn: string | null }[];
  ikkeLest: string[];
  skannet: number;
  rapportHoldt: boolean;
}

function summer(skjult: readonly Record<string, number>[]): { steder: number; skjult: Record<string, number> } {
  const per: Record<string, number> = {};
  let steder = 0;
  for (const s of skjult)
    for (const [type, n] of Object.entries(s)) {
      per[type] = (per[type] ?? 0) + n;
      steder += n;
    }
  return { steder, skjult: per };
}

/** The JSON run report, keys in their fixed order. */
export function lagRapportJson(r: Rapportgrunnlag, laget = new Date()): Record<string, unknown> {
  const holdt = r.rapportHoldt;
  const sum = summer(r.skjultPerKopi.map((f) => f.skjult));
  const ut: Record<string, unknown> = {
    format: "vuzuv-rapport",
    versjon: 1,
    vuzuv: VUZUV_VERSJON,
    motor: MOTOR_ID,
    laget: laget.toISOString(),
    kodeform: r.kodeform,
    grupper: r.grupper,
    ansikter: r.ansikter,
    filer: r.skjultPerKopi.map((f) => ({ kopi: holdt ? null : f.kopi, skjult: f.skjult })),
  };
  if (r.stårIgjen.length) ut.stårIgjen = r.stårIgjen.map((s) => ({ kopi: holdt ? null : s.kopi, grunn: holdt ? null : s.grunn }));
  ut.ikkeLevert = r.ikkeLevert.map((s) => ({ kopi: holdt ? null : s.kopi, grunn: holdt ? null : s.grunn }));
  ut.ikkeLest = holdt ? [] : r.ikkeLest;
  ut.sum = {
    filer: r.skannet,
    skrevet: r.skjultPerKopi.length,
    ikkeLevert: r.ikkeLevert.length,
    steder: sum.steder,
    skjult: sum.skjult,
  };
  return ut;
}

export function rensHendelse(a: {
  prøve: boolean;
  via: string;
  kilde: string;
  rapport: Record<string, unknown>;
  kodeform: string;
  grupper: string[];
  ansikter: boolean;
  bareEndrede?: boolean;
  gjennomgått?: boolean;
}): Hendelse {
  const sum = a.rapport.sum as { filer: number; skrevet: number; ikkeLevert: number; steder: number; skjult: Record<string, number> };
  const h: Hendelse = {
    hendelse: a.prøve ? "prøve" : "rens",
    via: a.via,
    kilde: a.kilde,
    motor: MOTOR_ID,
    filer: sum.filer,
    skrevet: a.prøve ? 0 : sum.skrevet,
    ikkeLevert: sum.ikkeLevert,
    steder: sum.steder,
    skjult: sum.skjult,
    kodeform: a.kodeform,
    grupper: a.grupper,
    ansikter: a.ansikter,
  };
  if (a.bareEndrede) h.bareEndrede = true;
  if (a.gjennomgått !== undefined) h.gjennomgått = a.gjennomgått;
  return h;
}

export function skannHendelse(via: string, kilde: string, filer: Filtelling): Hendelse {
  return { hendelse: "skann", via, kilde, motor: MOTOR_ID, filer: filer.totalt, lest: filer.lest, fraBuffer: filer.fraBuffer, feilet: filer.feilet };
}

export function glemHendelse(via: string, kilde: string, grunn: "bruker" | "utløpt" | "retningslinjer"): Hendelse {
  return { hendelse: "glem", via, kilde, grunn };
}

export function tilbakeHendelse(via: string, kilde: string, skrevet: number, steder: number, områder: number): Hendelse {
  return { hendelse: "tilbake", via, kilde, skrevet, steder, områder };
}

// --- The run --------------------------------------------------------------------------------

export interface Filtelling {
  totalt: number;
  lest: number;
  fraBuffer: number;
  hoppetOver: number;
  feilet: number;
}

export function tellRader(rader: readonly Filrad[]): Filtelling {
  const t: Filtelling = { totalt: rader.length, lest: 0, fraBuffer: 0, hoppetOver: 0, feilet: 0 };
  for (const r of rader) {
    if (r.fraBuffer) t.fraBuffer += 1;
    else if (r.steg === "ferdig") t.lest += 1;
    if (r.steg === "hoppet") t.hoppetOver += 1;
    if (r.steg === "feilet") t.feilet += 1;
  }
  return t;
}

/** Reads the source with progress lines: a line per file when there are few, else now and then and the last. */
export async function lesKilde(f: Forberedt, buffer: Skannebuffer | undefined, signal?: AbortSignal): Promise<Skanneresultat> {
  const n = f.filer.length;
  framdrift(`leser ${n} ${n === 1 ? "fil" : "filer"}${buffer ? " (med skannebuffer)" : ""}`);
  let sist = Date.now();
  return skannKilde({ sti: f.sti, som: f.som, filer: f.filer }, { typer: alleTyper(), buffer }, {
    fil: (i, antall, rad) => {
      if (!["ferdig", "hoppet", "feilet"].includes(rad.steg)) return;
      const nå = Date.now();
      if (i === antall - 1 || antall <= 20 || nå - sist > 2000) {
        sist = nå;
        framdrift(`lest ${i + 1} av ${antall}${rad.fraBuffer ? " (fra buffer)" : ""}`);
      }
    },
  }, signal);
}

function rapportnavnJson(tekstnavn: string): string {
  return /\.txt$/i.test(tekstnavn) ? tekstnavn.replace(/\.txt$/i, ".json") : `${tekstnavn}.json`;
}

/**
 * Places replaced per file, by type: one per distinct place. With the files' texts, also every other place the
 * run's search list replaces there (a name found in another file), as the copy writer's engine does.
 */
function skjultPerFil(funn: readonly Funn[], filer: Kildetekster = []): Map<string, Record<string, number>> {
  const ut = new Map<string, Record<string, number>>();
  const steder = new Map<string, { start: number; end: number }[]>();
  const tell = (fileId: string, type: string) => {
    let per = ut.get(fileId);
    if (!per) ut.set(fileId, (per = {}));
    per[type] = (per[type] ?? 0) + 1;
  };
  const sett = new Set<string>();
  for (const f of funn) {
    const nøkkel = `${f.fileId}:${f.start}:${f.end}`;
    // A value the user let stay is not replaced.
    if (!f.accepted || sett.has(nøkkel)) continue;
    sett.add(nøkkel);
    tell(f.fileId, f.type);
    const l = steder.get(f.fileId);
    if (l) l.push(f);
    else steder.set(f.fileId, [f]);
  }
  if (filer.length === 0) return ut;
  const liste = byggSokeliste([...funn], filer.map((f) => ({ id: f.id, text: f.text ?? "" })));
  // Each entity its own key as its code, so a place found tells whose it is.
  const kart = new Map(liste.map((s) => [s.entityKey, s.entityKey]));
  const typeFor = new Map(liste.map((s) => [s.entityKey, s.type]));
  for (const fil of filer) {
    const egne = steder.get(fil.id) ?? [];
    for (const s of finnForekomster(fil.text ?? "", liste, kart, fil.id)) {
      const type = typeFor.get(s.token);
      if (type && !egne.some((e) => e.start < s.end && s.start < e.end)) tell(fil.id, type);
    }
  }
  return ut;
}

type Kildetekster = readonly { id: string; text?: string; vedlegg?: { epost: string } }[];

/** The run report's basis from the writer's answer; with the files' texts the per-file counts are the copies' own. */
export function rapportgrunnlag(
  kopier: Kopisvar, funn: readonly Funn[], lesefeil: Record<string, string>, skannet: number,
  valg: { kodeform: string; grupper: string[]; ansikter: boolean }, filer: Kildetekster = [],
): Rapportgrunnlag {
  const skrevne = new Set(kopier.skrevne);
  const skjult = skjultPerFil(funn, filer.filter((f) => skrevne.has(f.id)));
  // A mail's attachments put back cleaned are counted with the mail's copy.
  const iKopien = (fileId: string): Record<string, number> => {
    const sum = { ...(skjult.get(fileId) ?? {}) };
    for (const f of filer) {
      if (f.vedlegg?.epost !== fileId || !skrevne.has(f.id)) continue;
      for (const [type, n] of Object.entries(skjult.get(f.id) ?? {})) sum[type] = (sum[type] ?? 0) + n;
    }
    return sum;
  };
  return {
    ...valg,
    skjultPerKopi: kopier.skrevet.map((k) => ({ kopi: k.navn, skjult: iKopien(k.fileId) })),
    stårIgjen: kopier.medMangler.map((m) => ({ kopi: m.navn, grunn: m.grunn })),
    ikkeLevert: [...kopier.nektet.map((m) => ({ kopi: m.navn, grunn: m.grunn })), ...Object.values(lesefeil).map((grunn) => ({ kopi: null, grunn }))],
    ikkeLest: kopier.ikkeLest,
    skannet,
    rapportHoldt: kopier.rapportHoldt === true,
  };
}

/**
 * A delivery's JSON report, for the command line and the review alike. With `loggNavn` it is also written
 * beside the text report in the copy folder (when both exist); a failed write is only logged under that name.
 */
export async function leveranserapport(
  kopier: Kopisvar, funn: readonly Funn[], lesefeil: Record<string, string>, skannet: number,
  valg: { kodeform: string; grupper: string[]; ansikter: boolean }, loggNavn: string | null, filer: Kildetekster = [],
): Promise<{ rapport: Record<string, unknown>; navn: string | null }> {
  const rapport = lagRapportJson(rapportgrunnlag(kopier, funn, lesefeil, skannet, valg, filer));
  if (!loggNavn || !kopier.mappe || !kopier.rapportNavn) return { rapport, navn: null };
  const navn = rapportnavnJson(kopier.rapportNavn);
  try {
    await kallVert("write_text_file", { path: `${kopier.mappe}/${navn}`, text: JSON.stringify(rapport, null, 2) + "\n" });
    return { rapport, navn };
  } catch (e) {
    console.warn(loggNavn, e);
    return { rapport, navn: null };
  }
}

function lesInnstillinger(tekst: unknown): Record<string, unknown> {
  if (typeof tekst !== "string" || tekst.trim() === "") return {};
  try {
    const v = JSON.parse(tekst);
    return v && typeof v === "object" && !Array.isArray(v) ? v : {};
  } catch {
    // settings that do not parse count as none
    return {};
  }
}

/**
 * What the copies hide and how, first found of: the organisation's rules, the job, the review
 * saved for the folder (null when it holds no review), the finder's settings, the defaults.
 */
function rensevalg(
  jobb: Jobb, p: Retningslinjer | null, lagredeValg: Record<string, unknown> | null, finder: ReturnType<typeof finderValg> | null,
): { grupper: string[]; ansikter: boolean; kodeform: Kodeform } {
  const lagrede: unknown = lagredeValg?.grupper;
  let grupper: string[];
  if (jobb.grupper) grupper = [...jobb.grupper];
  else if (Array.isArray(lagrede))
    grupper = lagrede.filter((g): g is string => typeof g === "string" && !!finnGruppe(g));
  else if (finder?.grupper) grupper = finder.grupper;
  else grupper = [...standardGrupper(p)];
  sjekkGrupper(grupper, p);
  grupper = [...medLåste(grupper as never, p)];

  let ansikter: boolean;
  if (p?.ansikterAlltid === true) ansikter = true;
  else if (typeof jobb.ansikter === "boolean") ansikter = jobb.ansikter;
  else if (typeof lagredeValg?.ansikter === "boolean") ansikter = lagredeValg.ansikter;
  else if (finder && finder.ansikter !== null) ansikter = finder.ansikter;
  else ansikter = true;

  const kodeform: Kodeform =
    (typeof p?.kodeform === "string" ? (p.kodeform as Kodeform) : null) ??
    (jobb.kodeform as Kodeform | null) ??
    finder?.kodeform ??
    "lapp";
  return { grupper, ansikter, kodeform };
}

/** The cleaning run (and the scan-only run) after the preparation. */
/** What a run says when the host asked it to stop (a signal): the report covers the copies made. */
export const STOPPET = "Jobben ble avbrutt før den var ferdig. Rapporten gjelder kopiene som ble laget.";
export const STOPPET_UNDER_LESING = "Jobben ble avbrutt mens filene ble lest. Ingen kopi er laget.";

/**
 * The host's request to stop (a signal to the run): the scan is given up, the
 * copies stop after the file at hand and the report is written for those made.
 */
async function stoppvakt(): Promise<{ bedt(): boolean; signal: AbortSignal; slipp(): void }> {
  const avbryt = new AbortController();
  let bedt = false;
  const slipp = await listen("jobb_stopp", () => {
    bedt = true;
    framdrift("stopper etter filen som lages nå");
    avbryt.abort(new DOMException(STOPPET_UNDER_LESING, "AbortError"));
  }).catch(() => () => undefined); // a page without the host's events: only the host's own limit stops the run
  return { bedt: () => bedt, signal: avbryt.signal, slipp };
}

export async function kjørRens(f: Forberedt): Promise<Record<string, unknown>> {
  const vakt = await stoppvakt();
  const nokkel = f.ref ? await skannebufferNokkel(alleTyper()) : "";
  const buffer = f.ref ? skannebuffer(f.ref.kilde, nokkel, f.kanLagre !== false) : undefined;
  // With a project the image readings are kept beside the scan buffer: a second run reads the same copy pages again.
  const før = brukVarigeLesninger(f.ref && buffer ? bildelesninger(f.ref.kilde, buffer, nokkel, f.kanLagre !== false) : null);
  try {
    return await rensMedVakt(f, vakt, buffer);
  } finally {
    brukVarigeLesninger(før);
    vakt.slipp();
  }
}

async function rensMedVakt(f: Forberedt, vakt: Awaited<ReturnType<typeof stoppvakt>>, buffer: Skannebuffer | undefined): Promise<Record<string, unknown>> {
  const { jobb } = f;
  const p = retningslinjer();
  const kanLagre = f.kanLagre !== false;

  const skann = await lesKilde(f, buffer, vakt.signal);
  const filer = tellRader(skann.rader);
  const prosjektnavn = f.prosjekt ? (f.prosjekt.navn ?? f.tittel) : null;

  if (f.ref && kanLagre) {
    const felt: Record<string, unknown> = { tittel: f.tittel, filer: f.filer.length };
    if (f.prosjekt?.nytt && f.prosjekt.navn) felt.navn = f.prosjekt.navn;
    await prosjektlager.oppdaterMeta(f.ref, f.nokkel, felt);
    if (buffer) await ryddSkannebuffer(f.ref.kilde, buffer, true).catch(() => undefined); // old buffer entries are cleared by the next run
  }

  if (jobb.kommando === "skann") {
    void skrivRevisjon(skannHendelse(f.via, f.kildeId, filer));
    return { ok: true, kode: KODE.ok, kilde: f.kilde, filer, prosjekt: prosjektnavn };
  }

  // The review saved for the folder decides what the copies hide: without it no copy is written.
  const lagret = f.ref
    ? await prosjektlager.tilstand(f.ref).catch((e) => {
        throw new Jobbfeil(`${GJENNOMGANG_ULESELIG} (${e instanceof Error ? e.message : String(e)})`);
      })
    : null;
  const gjennomgått = harLagretArbeid(lagret);
  const lagredeValg = (lagret?.valg ?? {}) as Record<string, unknown>;

  let finder: ReturnType<typeof finderValg> | null = null;
  if (jobb.finder) finder = finderValg(lesInnstillinger(await kallVert("innstillinger_les").catch(() => ""))); // unreadable settings: the defaults

  const { grupper, ansikter, kodeform } = rensevalg(jobb, p, gjennomgått ? lagredeValg : null, finder);

  const valgteTyper = typerForGrupper(grupper);
  const typerAv = new Set([...alleTyper()].filter((t) => !valgteTyper.has(t)));
  const gjennomgang = await rensedeler.gjennomgå(skann, typerAv, gjennomgått ? lagret : null, buffer?.avtrykk);

  let utvalg: string[] | null = null;
  const bareEndrede = jobb.bareEndrede && !!f.ref;
  if (bareEndrede && f.ref && buffer) {
    const endret = endretSidenLevert(await prosjektlager.levert(f.ref), buffer.avtrykk);
    utvalg = skann.filer.filter((fil) => endret.has(fil.relative)).map((fil) => fil.id);
    if (utvalg.length === 0) {
      return {
        ok: true, kode: KODE.ok, kilde: f.kilde, kopimappe: null, rapport: null, rapportJson: null, filer, grupper, kodeform,
        gjennomgått, prosjekt: prosjektnavn, skrevet: [], ikkeLevert: [], merknader: [],
        merknad: "Ingenting er endret siden forrige levering.",
      };
    }
    framdrift(`${utvalg.length} av ${skann.filer.length} filer er nye eller endret`);
  }

  const relativ = new Map(skann.filer.map((fil) => [fil.id, fil.relative]));
  const prøve = jobb.prove;
  framdrift(prøve ? "prøver kopiene" : "lager kopiene");
  const hjemmel = kodeform === "svart" && jobb.hjemmel?.trim() ? hjemmelFraJobb(jobb.hjemmel.trim()) : null;
  const kopier = await rensedeler.skrivKopier(
    skann,
    {
      funn: gjennomgang.funn,
      tokens: gjennomgang.tokens,
      behold: gjennomgang.behold,
      stårOveralt: gjennomgang.stårOveralt,
      sløring: gjennomgang.sløring,
      ansiktUt: p?.ansikterAlltid === true ? [] : gjennomgang.ansiktUt,
      kodeform,
      hjemmel,
      pikselerAnsikter: ansikter,
      filer: utvalg,
      prøve,
      typer: [...valgteTyper],
    },
    {
      fil: (i, antall, kopi) => framdrift(`kontrollerer kopi ${i + 1} av ${antall}: ${kopi}`), // the copy's name: the source's may hold what it hides
      // A run the host ends early (a signal, the view's death) still names the copies it made.
      underveis: (k) => (prøve ? Promise.resolve() : kallVert("integrasjon_delsvar", { svar: JSON.stringify(delsvar(f.kilde, k, relativ)) }).catch(() => undefined)),
      stopp: vakt.bedt,
    },
  );

  const uleste = Object.entries(skann.lesefeil);
  const { rapport, navn: rapportJson } = await leveranserapport(
    kopier, gjennomgang.funn, skann.lesefeil, filer.totalt, { kodeform, grupper, ansikter },
    !prøve && !jobb.vedSiden && kopier.skrevet.length > 0 ? "rapport:" : null, skann.filer,
  );

  if (!prøve && f.ref && kanLagre && kopier.skrevne.length && buffer) {
    const levert = kopier.skrevne.map((id) => relativ.get(id)).filter((s): s is string => !!s);
    await merkLevert(f.ref, levert, buffer.avtrykk);
    await prosjektlager.oppdaterMeta(f.ref, f.nokkel, { levert: new Date().toISOString() });
  }
  // The copies made: the image readings they did not use go too.
  if (f.ref && kanLagre && buffer && !kopier.stoppet) await ryddSkannebuffer(f.ref.kilde, buffer, false).catch(() => undefined);

  void skrivRevisjon(
    rensHendelse({ prøve, via: f.via, kilde: f.kildeId, rapport, kodeform, grupper, ansikter, bareEndrede, gjennomgått }),
  );

  const stårIgjen = kopier.medMangler.map((m) => ({ kilde: relativ.get(m.fileId) ?? null, kopi: m.navn, grunn: m.grunn }));
  const ikkeLevert = [...delsvar(f.kilde, kopier, relativ).ikkeLevert, ...uleste.map(([kilde, grunn]) => ({ kilde, kopi: null, grunn }))];
  const svar: Record<string, unknown> = {
    ok: true,
    kode: ikkeLevert.length || stårIgjen.length || kopier.ufullstendige?.length ? KODE.holdtTilbake : KODE.ok,
    kilde: f.kilde,
  };
  if (kopier.stoppet) Object.assign(svar, { ok: false, kode: KODE.feil, feil: STOPPET });
  if (prøve) svar.prove = true;
  svar.kopimappe = prøve ? null : kopier.mappe;
  svar.rapport = prøve || kopier.rapportHoldt ? null : kopier.rapportNavn;
  svar.filer = filer;
  svar.grupper = grupper;
  svar.kodeform = kodeform;
  svar.skrevet = delsvar(f.kilde, kopier, relativ).skrevet;
  if (stårIgjen.length) svar.stårIgjen = stårIgjen;
  svar.ikkeLevert = ikkeLevert;
  svar.merknader = [...kopier.ikkeLest, ...(kopier.ufullstendige ?? []), ...(kopier.feil ? [kopier.feil] : [])];
  svar.rapportJson = rapportJson;
  svar.gjennomgått = gjennomgått;
  svar.prosjekt = prosjektnavn;

  if (jobb.vedSiden && !prøve) {
    const først = kopier.skrevet[0];
    const kopi = først && kopier.mappe
      ? await kallVert<string>("legg_ved_siden", { kopi: `${kopier.mappe}/${først.navn}`, original: f.kilde })
      : null;
    svar.kopimappe = null;
    svar.rapport = null;
    svar.rapportJson = null;
    svar.kopi = kopi;
    svar.vedSiden = true;
  }
  return svar;
}

export { KODEFORMER };
