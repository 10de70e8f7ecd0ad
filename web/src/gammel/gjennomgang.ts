// The older screen's review, the parts without a screen: group switches over
// the findings, what a finding's row says, the label chips of a file, the marks
// of the original view as a tree, the footer's lines, and an engine that the
// screen can stop when the user leaves in the middle of a «Rett».
import { funntyper, type Funn, type Funntypeid } from "../detect/funn";
import { ingenGrupperTekst, ingentingValgt, type Gruppe } from "../detect/grupper";
import { STIFIL } from "../detect/finnfunn";
import { BEHOLD, blokkfinner, merkelappliste, merkelappRetter, nummererMerkelapper, type Merkelappfil, type Retting } from "../documents/merkelapper";
import { finnForekomster } from "../koder/forekomster";
import type { Kodesett } from "../retningslinjer/rettinger";
import { merkelappkoder, type Motor, type Rettfil } from "../retting/rett";
import type { Merking } from "../retting/handlinger";
import { byggSokeliste } from "../koder/sokeliste";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { gjeldendeNokkelId, type Nokkelobjekt } from "../pseudonymer/nokler";
import { bildeleserRad } from "../kjoring/risiko";
import { lagretKart, motorMedKart } from "../kjoring/kodemotor";
import type { Kodemotor } from "../kjoring/kopimaker";

export { STIFIL };

/**
 * The codes the review shows in the marking mode, the codes the copies get:
 * labels numbered on from those the texts hold, or the pseudonym codes of the
 * current key.
 */
export function koderForMerking(
  merking: Merking, filer: readonly Rettfil[], nokkel: () => Promise<Nokkelobjekt> = gjeldendeNokkelId,
): (funn: Funn[]) => Promise<Kodesett & Pick<Kodemotor, "kodeForVerdi">> {
  if (merking !== "pseudonymer") return merkelappkoder(filer);
  return async (funn) => {
    const godtatt = funn.filter((f) => f.accepted);
    const pseudonymer = await tildelPseudonymkoder(godtatt, await nokkel());
    return { liste: byggSokeliste(godtatt, [...filer]), kart: pseudonymer.tokens, kodeForVerdi: pseudonymer.kodeForVerdi };
  };
}

/**
 * The copies' code engine over the very codes and search list the review
 * shows, so that a copy says what the cleaned view said.
 */
export async function kodemotorForMerking(
  merking: Merking, filer: readonly Rettfil[], funn: Funn[], nokkel: () => Promise<Nokkelobjekt> = gjeldendeNokkelId,
): Promise<Kodemotor> {
  const koder = await koderForMerking(merking, filer, nokkel)(funn);
  if (merking !== "pseudonymer") return motorMedKart(filer, funn, koder.kart, koder.kart, koder.liste);
  const n = await nokkel();
  return { ...motorMedKart(filer, funn, koder.kart, lagretKart(filer, funn), koder.liste), nokkelId: n.id, nokkel: n, kodeForVerdi: koder.kodeForVerdi };
}

/** Switching a group sets every finding of its types; own-organisation data is never switched on. */
export function byttGruppe(
  funn: readonly Funn[], typer: ReadonlySet<Funntypeid>, gruppe: Pick<Gruppe, "typer">, på: boolean,
): { funn: Funn[]; typer: Set<Funntypeid> } {
  const nye = new Set(typer);
  for (const t of gruppe.typer) (på ? nye.add(t) : nye.delete(t));
  const berørt = new Set<string>(gruppe.typer);
  return {
    typer: nye,
    funn: funn.map((f) => (berørt.has(f.type) ? { ...f, accepted: på && !f.egenVirksomhet } : f)),
  };
}

/** One finding switched between «Byttes» and «Beholdes». */
export const byttFunn = (funn: readonly Funn[], id: string): Funn[] =>
  funn.map((f) => (f.id === id ? { ...f, accepted: !f.accepted } : f));

export type Funnstatus = "Byttes" | "Beholdes" | "Byttes likevel";
export const LIKEVEL_HINT = "Samme verdi skal byttes et annet sted i filen, eller den er en del av en verdi som byttes.";

/** What a finding's row says: a kept one that lies under a label of the cleaned text is replaced anyway. */
export function funnstatus(f: Funn, merket: (f: Funn) => boolean): Funnstatus {
  if (f.accepted) return "Byttes";
  return merket(f) ? "Byttes likevel" : "Beholdes";
}

/** The labelled spans of one file in the cleaned view, with the stored corrections applied. */
export function rensedeSpenn(fil: Merkelappfil, koder: Kodesett, rettinger: readonly Retting[]) {
  return nummererMerkelapper(fil, blokkfinner(fil, koder.liste, koder.kart), merkelappRetter(rettinger, fil.id));
}

/** Whether a finding of the file lies under a label; a name finding when its value is replaced in a name. */
export function underMerke(spenn: readonly { start: number; end: number; token: string }[], koder: Kodesett): (f: Funn) => boolean {
  return (f) => {
    if (f.fileId === STIFIL) return finnForekomster(f.text, koder.liste, koder.kart, STIFIL, { sti: true }).length > 0;
    return spenn.some((s) => s.token !== BEHOLD && s.start < f.end && f.start < s.end);
  };
}

export interface Merkebrikke {
  token: string;
  /** How many counted occurrences; 0 when the label stands only uncounted ("bare alle"). */
  antall: number;
}

export const BARE_ALLE_HINT = "Står bare i forfatter, alt-tekst, lenke eller et innebygd dokument. Det byttes under ett, så skriv det uten nummer.";

/** The label chips of one file: each counted label with its count, then the labels that stand only uncounted. */
export function merkebrikker(fil: Merkelappfil, koder: Kodesett, rettinger: readonly Retting[]): Merkebrikke[] {
  const liste = merkelappliste([fil], (f) => blokkfinner(f, koder.liste, koder.kart), rettinger, true);
  const tellt = new Map<string, Merkebrikke>();
  const uten = new Map<string, Merkebrikke>();
  for (const m of liste) {
    if (m.token === BEHOLD) continue;
    if (!m.utenTelling) {
      const b = tellt.get(m.merke) ?? { token: m.token, antall: 0 };
      b.antall++;
      tellt.set(m.merke, b);
    } else if (!uten.has(m.merke)) uten.set(m.merke, { token: m.token, antall: 0 });
  }
  return [...tellt.values(), ...[...uten].filter(([merke]) => !tellt.has(merke)).map(([, b]) => b)];
}

// ---------------------------------------------------------------------------
// The original view's marks

export interface Merkenode {
  funn: Funn;
  start: number;
  end: number;
  inni: Merkenode[];
}

/**
 * The findings of one text as a tree of marks in text order: a finding inside
 * another (a name in a private sentence) is a mark inside its mark; one that
 * only crosses the edge of an earlier one is cut at that edge.
 */
export function merketre(funn: readonly Funn[], lengde: number): Merkenode[] {
  const ordnet = funn
    .filter((f) => f.start < f.end && f.start >= 0 && f.end <= lengde)
    .sort((a, b) => a.start - b.start || b.end - a.end);
  const rot: Merkenode[] = [];
  const stakk: Merkenode[] = [];
  for (const f of ordnet) {
    while (stakk.length > 0 && stakk[stakk.length - 1].end <= f.start) stakk.pop();
    const over = stakk[stakk.length - 1];
    const node: Merkenode = { funn: f, start: f.start, end: over ? Math.min(f.end, over.end) : f.end, inni: [] };
    (over ? over.inni : rot).push(node);
    stakk.push(node);
  }
  return rot;
}

/** The colour family of a type's marks (the same families the app's labels use). */
export const tonen = (type: Funntypeid): string => funntyper[type]?.tone ?? "ink";

// ---------------------------------------------------------------------------
// The footer

export const rettelser = (n: number): string => `${n} ${n === 1 ? "rettelse" : "rettelser"}`;

/** Boxed fields that every copy blacks out because they could not be read: only counted when a number type is chosen. */
export function tvungneRutefelt(
  skann: { filer: readonly { bildesider?: readonly { analyse: { tvang?: readonly unknown[] } }[] }[]; medieanalyser: Record<string, unknown> },
  typer: ReadonlySet<string>,
): number {
  if (!["fnr", "dnr", "kontonr"].some((t) => typer.has(t))) return 0;
  let n = 0;
  for (const f of skann.filer) for (const s of f.bildesider ?? []) n += s.analyse.tvang?.length ?? 0;
  for (const a of Object.values(skann.medieanalyser)) n += (a as { tvang?: unknown[] } | null)?.tvang?.length ?? 0;
  return n;
}

/** The last write's outcome as the footer tells it. */
export interface Skriveutfall {
  /** How many copies were written. */
  skrevne: number;
  /** The report's file name. */
  rapport: string;
  holdtTilbake: boolean;
  /** The nothing-replaced message, when nothing in the copies was replaced. */
  ingentingByttet?: string | null;
}

export interface Bunngrunnlag {
  filer: number;
  funn: readonly Funn[];
  typer: ReadonlySet<Funntypeid>;
  rutefelt: number;
  rettelser: number;
  pseudonymer: boolean;
  feil: string;
  utfall: Skriveutfall | null;
  bildeleserFeilet: boolean;
  som: "mappe" | "dokument";
  påWindows: boolean;
}

/** The footer's count line, the first message that applies, and the image-reader message. */
export function bunntekster(g: Bunngrunnlag): { linje: string; melding: string | null; bildeleser: string | null } {
  const godtatt = g.funn.filter((f) => f.accepted).length;
  let linje = `${g.filer} filer · ${godtatt} av ${g.funn.length} byttes ut`;
  if (g.rutefelt > 0) linje += ` · ${g.rutefelt} rutefelt i bildene kunne ikke leses og sladdes for sikkerhets skyld`;
  if (g.rettelser > 0) linje += ` · ${rettelser(g.rettelser)}`;
  if (g.pseudonymer) linje += " · pseudonymer";
  const ingenting = ingentingValgt(g.typer, g.funn);
  let melding: string | null = null;
  if (ingenting) melding = ingenGrupperTekst();
  else if (g.feil) melding = g.feil;
  else if (g.utfall && g.utfall.skrevne === 0) {
    melding = `Ingen kopi ble skrevet. ${g.utfall.holdtTilbake ? "Grunnen for hver fil står under «Ferdig»." : `Grunnen står i ${g.utfall.rapport}.`}`;
  } else if (g.utfall?.ingentingByttet) melding = "Kopien er skrevet, men ingenting i den ble byttet ut.";
  const bildeleser = !ingenting && !g.feil && g.bildeleserFeilet
    ? bildeleserRad(g.påWindows, g.som === "dokument" ? "dokumentet" : "mappen")
    : null;
  return { linje, melding, bildeleser };
}

// ---------------------------------------------------------------------------
// «Rett» that the user can leave

/**
 * The engine of one «Rett» that can be left: leaving stops the server at once
 * (the flow stops it again in its own finally), and the flow asks the model
 * nothing more after that.
 */
export function forlatbarMotor(motor: Motor): Motor & { forlat(): Promise<void>; forlatt(): boolean } {
  let forlatt = false;
  return {
    forlatt: () => forlatt,
    start: () => motor.start(),
    generer: async (prompt, pelk, form) => {
      if (forlatt) throw new Error("«Rett» ble avbrutt.");
      return motor.generer(prompt, pelk, form);
    },
    stopp: () => motor.stopp(),
    sisteHendelse: () => motor.sisteHendelse(),
    async forlat() {
      forlatt = true;
      await motor.stopp().catch(() => undefined);
    },
  };
}
