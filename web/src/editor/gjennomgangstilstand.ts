// The review screen's state and its steps without a document: what is open,
// focused and chosen, what was read, the undo stack, how far a scan has shown
// each file, and the counts drawn from the model. `Mappevisning` holds one
// state, feeds it the events and paints it; the steps here touch no DOM, no
// timer and no host.
import type { Funn, Funntypeid } from "../detect/funn";
import type { Lesestatus } from "../kjoring/lagrettilstand";
import type { Gjennomgangsmodell, Opplysning, Sted } from "../retningslinjer/gjennomgang";
import type { Egenendring } from "./endringspanel";
import type { Lager } from "./tilstand";
import type { Ekstra } from "./visning/kontrakt";

export type { Lesestatus };

export interface Angresteg {
  lager: Lager;
  egne?: Egenendring[];
}

/**
 * Words offered for hiding: the word range `a`..`b` of `doc` and the text range `s`..`e` of the value,
 * in `fil` when the value was found whole only in another file.
 */
export interface Kandidat {
  kind: "new";
  doc: string;
  a: number;
  b: number;
  s: number;
  e: number;
  type: Funntypeid;
  verdi: string;
  fil?: string;
}

/** A word range of one file chosen with the command key or Shift, `a` ≤ `b`. */
export type Spor = { doc: string; a: number; b: number };

export type Popover = { art: "kandidat"; k: Kandidat } | { art: "sted"; nøkkel: string } | { art: "multi" };

export interface Gjennomgangstilstand {
  åpenDok: string | null;
  /** The place chosen by a click or a step (its key). */
  fokus: string | null;
  /** The place under the pointer. */
  pekerPå: string | null;
  /** The entity whose places stand out (the pointer is over one of them or its register row). */
  uthevet: string | null;
  åpenPop: Popover | null;
  flervalg: Spor[];
  angre: Angresteg[];
  gjørOm: Angresteg[];
  skanner: boolean;
  /** The folder is being opened, before the scan starts. */
  åpner: boolean;
  /** The user took over: the rest of the scan is read without animation. */
  iBakgrunnen: boolean;
  /** The user opened a file from the list while the scan ran: the scan's end leaves it open. */
  valgtUnderSkann: boolean;
  /** The «Gjør klar leseren» screen is up. */
  venterPåLeser: boolean;
  leserNå: string | null;
  /** Places sweeping into their new look, with the delay of each in ms. */
  sveipForsinkelse: Map<string, number>;
  /** Per file, the share the scan has read (0 to 1). */
  lestAndel: Map<string, number>;
  /** During a scan, per file, the last text offset whose places are shown; null when everything is. */
  avdekketTil: Map<string, number> | null;
  /** The read head of an animated scan: the word it is on and its width in words. */
  lesehode: { doc: string; pos: number; w: number } | null;
  /** The parts read to their end, as `fil:del`. */
  lesteDeler: Set<string>;
  valgteFiler: Set<string>;
  sisteKlikkedeFil: string | null;
  viserKopi: boolean;
  /** The copy is shown by the button, not only while the space bar is held. */
  kopiLåst: boolean;
  åpneGrupper: Set<string>;
  /** Rows an open register group shows, per group, beyond the first ones. */
  radgrenser: Map<string, number>;
  /** A press dragging over words. */
  draUtvalg: { doc: string; a: number; b: number; knapp: number; flere: boolean } | null;
  /** Panning the document: where the press was and the scroll then; `på` once moved 4 px. */
  panorering: { x: number; y: number; venstre: number; topp: number; på: boolean } | null;
  /** The zoom when a touchpad gesture started. */
  zoomVedKnip: number;
  /** When the right button was last let go: the context menu that follows it is not a second press. */
  høyreSluppet: number;
  navngir: boolean;
  /** When a save asked for was confirmed. */
  lagringBekreftet: number;
  /** When the save label last played its animation. */
  lagringAnimert: number;
}

export function nyGjennomgangstilstand(): Gjennomgangstilstand {
  return {
    åpenDok: null, fokus: null, pekerPå: null, uthevet: null, åpenPop: null, flervalg: [], angre: [], gjørOm: [],
    skanner: false, åpner: false, iBakgrunnen: false, valgtUnderSkann: false, venterPåLeser: false, leserNå: null,
    sveipForsinkelse: new Map(), lestAndel: new Map(), avdekketTil: null, lesehode: null,
    lesteDeler: new Set(), valgteFiler: new Set(), sisteKlikkedeFil: null, viserKopi: false, kopiLåst: false,
    åpneGrupper: new Set(), radgrenser: new Map(), draUtvalg: null, panorering: null,
    zoomVedKnip: 0, høyreSluppet: 0, navngir: false, lagringBekreftet: 0, lagringAnimert: 0,
  };
}

// --- Undo -------------------------------------------------------------------------------------

export const MAKS_ANGRE = 200;

/** A new undo step: the oldest beyond MAKS_ANGRE goes, and what was undone can no longer be redone. */
export function leggTilAngresteg(t: Gjennomgangstilstand, steg: Angresteg): void {
  t.angre.push(steg);
  if (t.angre.length > MAKS_ANGRE) t.angre.shift();
  t.gjørOm = [];
}

/** Takes the step to undo (1) or redo (-1) off its stack; undefined when there is none. */
export function taAngresteg(t: Gjennomgangstilstand, retning: 1 | -1): Angresteg | undefined {
  return (retning > 0 ? t.angre : t.gjørOm).pop();
}

/** Lays the register a step taken off leaves, `nå`, on the other stack, with the step's own-marking changes. */
export function leggMotsatt(t: Gjennomgangstilstand, retning: 1 | -1, steg: Angresteg, nå: Lager): void {
  (retning > 0 ? t.gjørOm : t.angre).push({ lager: nå, egne: steg.egne });
}

/**
 * The findings after stepping back to `steg`'s register: the scan's findings are never undone, so they
 * are today's, with the step's own (`hånd`) findings. Where that is one of the two lists as it stands,
 * that list is kept, so the model is not built anew from it.
 */
export function funnEtterAngre(nå: Funn[], steg: Funn[]): Funn[] {
  const hånd = (f: Funn) => f.source === "hånd";
  const funn = [...nå.filter((f) => !hånd(f)), ...steg.filter(hånd)];
  const lik = (l: Funn[]) => l.length === funn.length && l.every((f, i) => f === funn[i]);
  return lik(steg) ? steg : lik(nå) ? nå : funn;
}

// --- The scan -------------------------------------------------------------------------------

/** A scan starts: the files read before it count as read and show whole, the others are not come to. */
export function skanningBegynner(t: Gjennomgangstilstand, filer: readonly string[], lest: ReadonlySet<string>): void {
  t.åpner = false;
  t.skanner = true;
  t.valgtUnderSkann = false;
  t.avdekketTil = new Map();
  for (const id of filer) {
    t.lestAndel.set(id, lest.has(id) ? 1 : 0);
    if (lest.has(id)) t.avdekketTil.set(id, Infinity);
  }
}

/** The scan has read a file: it counts as read and all its places show. */
export function filFerdigLest(t: Gjennomgangstilstand, id: string): void {
  t.avdekketTil?.set(id, Infinity);
  t.lestAndel.set(id, 1);
}

/** The read head has come to text offset `til` of a file: the places it came to show, and those not let stand sweep in. */
export function avdekk(t: Gjennomgangstilstand, id: string, til: number, steder: readonly Sted[]): void {
  const før = t.avdekketTil?.get(id) ?? -1;
  if (til <= før) return;
  for (const s of steder) if (s.start > før && s.start <= til && s.st !== "behold") t.sveipForsinkelse.set(s.nøkkel, 0);
  t.avdekketTil?.set(id, til);
}

/** A scan ends, done or failed: every file counts as read and every place shows. */
export function skanningSlutter(t: Gjennomgangstilstand, filer: readonly string[]): void {
  t.skanner = false;
  t.avdekketTil = null;
  t.lesehode = null;
  for (const id of filer) t.lestAndel.set(id, 1);
}

// --- What was read -----------------------------------------------------------------------------

/** The parts of a file not yet read to the end: its parts when it is shown one part at a time, else the whole («main»). */
export function usetteDeler(lesteDeler: ReadonlySet<string>, id: string, deler: readonly string[] | null): string[] {
  return (deler?.length ? deler : ["main"]).filter((d) => !lesteDeler.has(`${id}:${d}`));
}

/**
 * Reads saved reading back into `lesteDeler` and `åpnet`: a file changed since then (`nytt`) counts
 * as neither read nor opened, whatever was saved or held for it.
 */
export function gjenopprettLesing(
  lesteDeler: Set<string>, åpnet: Set<string>, status: Partial<Lesestatus> | undefined, nytt: Record<string, string>,
): void {
  for (const id of Object.keys(nytt)) {
    for (const s of [...lesteDeler]) if (s.startsWith(`${id}:`)) lesteDeler.delete(s);
    åpnet.delete(id);
  }
  for (const s of status?.sett ?? []) if (!(s.split(":")[0] in nytt)) lesteDeler.add(s);
  for (const id of status?.åpnet ?? []) if (!(id in nytt)) åpnet.add(id);
}

/** During a scan a place shows once the read has come to its start. */
export function erSynlig(s: Sted, avdekketTil: ReadonlyMap<string, number> | null): boolean {
  if (!avdekketTil) return true;
  return s.start <= (avdekketTil.get(s.fil) ?? -1);
}

/** The files done (readable, nothing unresolved, every part read) out of the readable ones, and the unresolved places. */
export function fremdrift(
  filer: readonly { id: string }[], uleselig: ReadonlySet<string> | ReadonlyMap<string, unknown>, ut: Gjennomgangsmodell, usette: (id: string) => readonly string[],
): { ferdig: number; filer: number; uavklart: number } {
  const lesbare = filer.filter((f) => !uleselig.has(f.id));
  const uavklart = ut.steder.filter((s) => s.st === "sjekk").length;
  const ferdig = lesbare.filter((f) => !(ut.perFil[f.id] ?? []).some((s) => s.st === "sjekk") && usette(f.id).length === 0).length;
  return { ferdig, filer: lesbare.length, uavklart };
}

/** The share of a file's places that are decided, and whether some are not; a file without places is done. */
export function avgjortAndel(steder: readonly Sted[]): { andel: number; delvis: boolean } {
  const avgjort = steder.filter((s) => s.st !== "sjekk").length;
  return { andel: steder.length ? avgjort / steder.length : 1, delvis: avgjort < steder.length };
}

// --- Choosing ---------------------------------------------------------------------------------

/**
 * A click on a file in the list: with the command key it joins or leaves the chosen files (the open file
 * joins the first time), with Shift the files from the last one clicked are chosen, and a plain click
 * clears the choice and opens the file (`åpne`). `rekke` is the folder's order of files.
 */
export function filklikk(
  t: Pick<Gjennomgangstilstand, "valgteFiler" | "sisteKlikkedeFil" | "åpenDok">, id: string, taster: { cmd: boolean; shift: boolean },
  rekke: readonly string[],
): { valgte: Set<string>; sisteKlikk: string | null; åpne: boolean } {
  const valgte = new Set(t.valgteFiler);
  if (taster.cmd) {
    if (valgte.size === 0 && t.åpenDok && t.åpenDok !== id) valgte.add(t.åpenDok);
    if (valgte.has(id)) valgte.delete(id);
    else valgte.add(id);
    return { valgte, sisteKlikk: id, åpne: false };
  }
  if (taster.shift && t.sisteKlikkedeFil) {
    const plass = (f: string) => Math.max(0, rekke.indexOf(f));
    const [a, b] = [plass(t.sisteKlikkedeFil), plass(id)].sort((x, y) => x - y);
    for (let i = a; i <= b; i++) valgte.add(rekke[i]);
    return { valgte, sisteKlikk: t.sisteKlikkedeFil, åpne: false };
  }
  return { valgte: new Set(), sisteKlikk: id, åpne: true };
}

/** A word range chosen with the command key or Shift: the same range again leaves the choice. */
export function vekslFlervalg(flervalg: Spor[], doc: string, a: number, b: number): void {
  const [x, y] = [Math.min(a, b), Math.max(a, b)];
  const før = flervalg.findIndex((m) => m.doc === doc && m.a === x && m.b === y);
  if (før >= 0) flervalg.splice(før, 1);
  else flervalg.push({ doc, a: x, b: y });
}

export function iFlervalg(flervalg: readonly Spor[], doc: string, ord: number): boolean {
  return flervalg.some((m) => m.doc === doc && ord >= m.a && ord <= m.b);
}

export function veksle<T>(mengde: Set<T>, x: T): void {
  if (mengde.has(x)) mengde.delete(x);
  else mengde.add(x);
}

// --- Counts and derivations of the model ------------------------------------------------------

/**
 * The locked types a change broke: a place of such a type let stand that stood hidden before (and was
 * there before), such an entity removed, or such a type turned off.
 */
export function bruttLås(
  før: Lager, førUt: Gjennomgangsmodell, nå: Lager, ut: Gjennomgangsmodell, stedFor: ReadonlyMap<string, Sted>, låste: readonly Funntypeid[],
): Set<Funntypeid> {
  const typer = new Set(låste);
  const brutt = new Set<Funntypeid>();
  if (!typer.size) return brutt;
  const var_ = new Map(førUt.steder.map((s) => [s.nøkkel, s.st]));
  for (const [nøkkel, { st }] of Object.entries(nå.steder)) {
    if (st !== "behold" || før.steder[nøkkel]?.st === "behold") continue;
    const s = stedFor.get(nøkkel);
    const e = s && ut.opplysninger[s.ent];
    if (e && typer.has(e.type) && var_.get(nøkkel) !== undefined) brutt.add(e.type);
  }
  for (const k of nå.fjernet) if (!før.fjernet.includes(k) && typer.has(k.split(":")[0] as Funntypeid)) brutt.add(k.split(":")[0] as Funntypeid);
  for (const t of nå.av) if (!før.av.includes(t) && typer.has(t)) brutt.add(t);
  return brutt;
}

/** The persons of the folder whose names hold a lone name, in the order they were numbered: who a shared name may be. */
export function personerSomHeter(ut: Gjennomgangsmodell, e: Opplysning): Opplysning[] {
  if (e.type !== "person" || /\s/.test(e.verdi.trim())) return [];
  const navn = e.verdi.trim().toLocaleLowerCase("nb");
  return Object.values(ut.opplysninger)
    .filter((x) => x.type === "person" && x.id !== e.id && x.verdi.toLocaleLowerCase("nb").split(/\s+/).includes(navn))
    .sort((a, b) => (a.nr ?? Infinity) - (b.nr ?? Infinity));
}

/**
 * What a change of decisions changed between two models over the same places: the files whose places
 * were rebuilt, the places whose status or question differs, and the entities whose code differs.
 * Null when the places themselves changed (the findings did): then everything is painted.
 */
export function endredeSteder(før: Gjennomgangsmodell, nå: Gjennomgangsmodell): { filer: string[]; steder: Sted[]; ents: Set<string> } | null {
  if (nå.funn !== før.funn || nå.steder.length !== før.steder.length) return null;
  const filer: string[] = [];
  const steder: Sted[] = [];
  for (const [fil, l] of Object.entries(nå.perFil)) {
    const g = før.perFil[fil];
    if (l === g) continue;
    if (!g || g.length !== l.length) return null;
    filer.push(fil);
    for (let i = 0; i < l.length; i++) {
      const a = g[i];
      const b = l[i];
      if (a.nøkkel !== b.nøkkel) return null;
      if (a.st !== b.st || a.tvil !== b.tvil || a.vanskelig !== b.vanskelig || a.avgjort !== b.avgjort) steder.push(b);
    }
  }
  const ents = new Set<string>();
  if (nå.opplysninger !== før.opplysninger) for (const id in nå.opplysninger) {
    const e = nå.opplysninger[id];
    const f = før.opplysninger[id];
    if (!f) return null;
    if (f !== e && (f.token !== e.token || f.nr !== e.nr)) ents.add(id);
  }
  return { filer, steder, ents };
}

export function antallAnsikter(e: Ekstra | undefined): number {
  if (!e) return 0;
  let n = e.bilde?.ansikter?.length ?? 0;
  for (const a of Object.values(e.sider ?? {})) n += a?.ansikter?.length ?? 0;
  for (const a of Object.values(e.medier ?? {})) n += a?.ansikter?.length ?? 0;
  return n;
}
