// The review model: derived from the register after every change, never stored.
// Entities with their numbers and codes, every place in reading order with its
// status and question, and the code map the copy writer uses.
import { funntyper, type Funn, type Funntypeid, entityKeyFor } from "../detect/funn";
import { STIFIL } from "../detect/finnfunn";
import { tokenFor, type Kodekart } from "../koder/koder";
import { blokkfinner, nummererMerkelapper, type Merkelappfil, type Merkelappspenn } from "../documents/merkelapper";
import { ordtester as o } from "../koder/ordtester";
import { liten } from "../grunn/sokeform";
import { byggSokeliste } from "../koder/sokeliste";
import type { Sokeliste } from "../koder/sokeord";
import { tildelKoder } from "../pseudonymer/tildeling";
import type { Nummerbok } from "./nummerbok";
import { stedNokkel, type Register, type Status } from "./register";

export interface Opplysning {
  id: string;
  type: Funntypeid;
  verdi: string;
  nøkler: string[];
  kilde: "liste" | "skann" | "hånd";
  kontor: boolean;
  nr: number | null;
  token: string;
}

export interface Sted {
  nøkkel: string;
  fil: string;
  start: number;
  end: number;
  tekst: string;
  ent: string;
  st: Status;
  tvil: string | null;
  vanskelig: boolean;
  avgjort: boolean;
  utenTelling?: boolean;
  samme?: boolean;
}

export interface Gjennomgangsmodell {
  opplysninger: Record<string, Opplysning>;
  steder: Sted[];
  perFil: Record<string, Sted[]>;
  tokens: Record<string, string>;
  funn: Funn[];
}

let lasteTyper = new Set<Funntypeid>();
/** The types of the groups a policy always hides: never switched off, never kept. */
export function settLåsteTyper(typer: Iterable<Funntypeid>): void {
  lasteTyper = new Set(typer);
  sisteGrunnlag = null;
}

export const typenavn = (type: Funntypeid): string => funntyper[type]?.label ?? type;
/** The type's name without its other names (the part before « / »), as chips, lists and headings show it. */
export const korttype = (type: Funntypeid): string => typenavn(type).split(" / ")[0];
export const visningsmerke = (e: Pick<Opplysning, "type" | "nr">): string => `${typenavn(e.type)} ${e.nr ?? "–"}`;

export function opplysningFor(m: Gjennomgangsmodell, type: Funntypeid, tekst: string): Opplysning | undefined {
  const k = entityKeyFor(type, tekst);
  return Object.values(m.opplysninger).find((e) => e.nøkler.includes(k));
}


// ---------------------------------------------------------------------------
// Findings in play

function iSpill(r: Register): Funn[] {
  return påslåtte(r, r.funn.filter((f) => f.fileId !== STIFIL || lasteTyper.has(f.type)));
}

/**
 * The findings in folder and file names that are not switched off or removed.
 * The review shows no places for them, but the copies' names are cleaned with
 * them: a value that stands only in a name must not stay there.
 */
export function navnefunnISpill(r: Register): Funn[] {
  return påslåtte(r, r.funn.filter((f) => f.fileId === STIFIL));
}

function påslåtte(r: Register, funn: Funn[]): Funn[] {
  const av = new Set(r.av);
  const fjernet = new Set(r.fjernet);
  const slått = (t: Funntypeid): boolean => av.has(t) && !lasteTyper.has(t);
  return funn
    .filter((f) => {
      if (lasteTyper.has(f.type)) return true;
      if (fjernet.has(f.entityKey)) return false;
      if (f.fødselsdato && !(slått("fnr") && slått("dnr"))) return true;
      if (f.personreferanse && !slått("idnr")) return true;
      return !slått(f.type);
    })
    .map((f) => (f.accepted ? f : { ...f, accepted: true }));
}

function helOrdForekomst(tekst: string, ord: string): number {
  let i = tekst.indexOf(ord);
  while (i >= 0) {
    const før = tekst[i - 1] ?? "";
    const etter = tekst[i + ord.length] ?? "";
    if (!/[\p{L}\p{N}]/u.test(før) && !/[\p{L}\p{N}]/u.test(etter)) return i;
    i = tekst.indexOf(ord, i + 1);
  }
  return -1;
}

/** Short forms of manual person names: "K. Nordmann", "K.Nordmann", "K. Nordmanns", "Kari", "Karis". */
function handvarianter(funn: Funn[], filer: readonly Merkelappfil[]): Funn[] {
  const kjent = new Map<string, Set<string>>();
  for (const f of funn) kjent.set(f.entityKey, (kjent.get(f.entityKey) ?? new Set()).add(f.text));
  const ut: Funn[] = [];
  for (const f of funn) {
    if (f.source !== "hånd" || f.type !== "person") continue;
    const ord = f.text.trim().split(/\s+/);
    if (ord.length < 2) continue;
    const fornavn = ord[0];
    const etternavn = ord[ord.length - 1];
    const init = `${[...fornavn][0]}.`;
    const varianter = [`${init} ${etternavn}`, `${init}${etternavn}`, `${init} ${etternavn}s`, fornavn, `${fornavn}s`];
    const mine = kjent.get(f.entityKey)!;
    for (const v of varianter) {
      if (mine.has(v)) continue;
      for (const fil of filer) {
        const i = helOrdForekomst(fil.text, v);
        if (i < 0) continue;
        ut.push({ ...f, id: `${f.id}:${v}`, fileId: fil.id, text: v, start: i, end: i + v.length });
        mine.add(v);
        break;
      }
    }
  }
  return ut;
}

// ---------------------------------------------------------------------------
// What a status change does not touch: findings, search list, codes and spans

interface Grunnlag {
  nøkkel: [Funn[], string[], Funntypeid[], readonly Merkelappfil[]];
  funn: Funn[];
  liste: Sokeliste;
  kart: Map<string, string>;
  spenn: Map<string, Merkelappspenn[]>;
}
let sisteGrunnlag: Grunnlag | null = null;

function grunnlag(r: Register, filer: readonly Merkelappfil[]): Grunnlag {
  const g = sisteGrunnlag;
  if (g && g.nøkkel[0] === r.funn && g.nøkkel[1] === r.fjernet && g.nøkkel[2] === r.av && g.nøkkel[3] === filer) return g;
  const spill = iSpill(r);
  const funn = [...spill, ...handvarianter(spill, filer)];
  const liste = byggSokeliste(funn, filer.map((f) => ({ id: f.id, text: f.text, blocks: f.blocks as never })));
  const kart = tildelKoder(funn);
  const spenn = new Map<string, Merkelappspenn[]>();
  for (const fil of filer) spenn.set(fil.id, nummererMerkelapper(fil, blokkfinner(fil, liste, kart as Kodekart)));
  sisteGrunnlag = { nøkkel: [r.funn, r.fjernet, r.av, filer], funn, liste, kart, spenn };
  return sisteGrunnlag;
}

// ---------------------------------------------------------------------------

/** Variants tried on a clashing number; stored entries that all clash must not loop forever. */
const MAKS_VARIANT = 10_000;

const NYTT_SPORSMAL: Record<string, string> = {
  senere: "Lagt til senere. Se over før det skjules.",
  gjennom: "Ny. Skal det skjules her?",
};

function tokenAv(kode: string, type: Funntypeid): string {
  return /^\[(.+)_\d+\]$/.exec(kode)?.[1] ?? tokenFor(type);
}

function forstISetning(tekst: string, start: number): boolean {
  const før = tekst.slice(Math.max(0, start - 40), start);
  if (start <= 40 && /^[ \t\u00A0]*$/.test(før)) return true;
  return /(?:[.!?:\n•–-])[ \t\u00A0]*$/.test(før);
}

/** What the entities take from the findings alone: the same for every status change. */
interface Enheter {
  /** Entities by id as the findings make them, before numbering. */
  grunn: Record<string, Opplysning>;
  entFor: Map<string, Opplysning>;
  kodeFor: Map<string, string>;
  familier: Set<string>;
  usikker: Set<string>;
  ikkeGodtatt: Set<string>;
  fornavn: Map<string, number>;
  etternavn: Map<string, number>;
  funnFor: Map<string, Funn[]>;
  /** Entities without a place of their own and the entity whose code each takes; set with the first places. */
  låner?: Map<string, string>;
  /** The entities in the order the number book numbers them (by their longest key). */
  bokrekke?: Opplysning[];
  /** Per entity the stem of its code, "PERSON" in "[PERSON_3]". */
  rot: Map<string, string>;
  harSted?: Set<string>;
}

const enheterFor = new WeakMap<Grunnlag, Enheter>();

function enheter(g: Grunnlag, r: Register): Enheter {
  const har = enheterFor.get(g);
  if (har) return har;
  const { funn, liste, kart } = g;
  // Entities: the keys that share one code
  const nøklerFor = new Map<string, string[]>();
  for (const [k, kode] of kart) {
    const l = nøklerFor.get(kode);
    if (l) l.push(k);
    else nøklerFor.set(kode, [k]);
  }
  const funnFor = new Map<string, Funn[]>();
  for (const f of funn) {
    const l = funnFor.get(f.entityKey);
    if (l) l.push(f);
    else funnFor.set(f.entityKey, [f]);
  }
  const ikkeGodtatt = new Set(r.funn.filter((f) => !f.accepted).map((f) => f.entityKey));
  const familienavn = new Map<string, string>();
  for (const s of liste) if (s.reserve !== undefined && !familienavn.has(s.entityKey)) familienavn.set(s.entityKey, s.text);

  const grunn: Record<string, Opplysning> = {};
  const entFor = new Map<string, Opplysning>();
  const usikker = new Set<string>();
  const familier = new Set<string>();
  const kodeFor = new Map<string, string>();
  for (const [kode, nøkler] of nøklerFor) {
    const alle = nøkler.flatMap((k) => funnFor.get(k) ?? []);
    let e: Opplysning;
    if (alle.length === 0) {
      const fam = nøkler.find((k) => familienavn.has(k));
      if (!fam) continue;
      e = { id: fam, type: "person", verdi: familienavn.get(fam)!, nøkler, kilde: "skann", kontor: false, nr: null, token: kode };
      familier.add(e.id);
    } else {
      const navngiver = alle.reduce((a, b) => (b.text.trim().length > a.text.trim().length ? b : a));
      e = {
        id: navngiver.entityKey,
        type: navngiver.type,
        verdi: navngiver.text.trim(),
        nøkler,
        kilde: kildeFor(alle),
        kontor: alle.some((f) => f.egenVirksomhet === true),
        nr: null,
        token: kode,
      };
      if (alle.every((f) => f.source !== "hånd" && f.source !== "liste" && f.confidence < 0.6)) usikker.add(e.id);
    }
    grunn[e.id] = e;
    entFor.set(kode, e);
    kodeFor.set(e.id, kode);
  }

  // First and last names shared by more than one person entity
  const fornavn = new Map<string, number>();
  const etternavn = new Map<string, number>();
  for (const e of Object.values(grunn)) {
    if (e.type !== "person") continue;
    const ord = e.verdi.split(/\s+/);
    fornavn.set(liten(ord[0]), (fornavn.get(liten(ord[0])) ?? 0) + 1);
    if (ord.length > 1) etternavn.set(liten(ord[ord.length - 1]), (etternavn.get(liten(ord[ord.length - 1])) ?? 0) + 1);
  }
  const rot = new Map(Object.values(grunn).map((e) => [e.id, tokenAv(kodeFor.get(e.id)!, e.type)]));
  const ut: Enheter = { grunn, entFor, kodeFor, familier, usikker, ikkeGodtatt, fornavn, etternavn, funnFor, rot };
  enheterFor.set(g, ut);
  return ut;
}

function sporsmal(en: Enheter, r: Register, e: Opplysning, tekst: string, start: number, fil: Merkelappfil): string | null {
  const nytt = e.nøkler.map((k) => r.nye[k]).find(Boolean);
  if (nytt) return NYTT_SPORSMAL[nytt];
  if (e.kilde === "liste") return null;
  if (en.familier.has(e.id)) return `Flere personer heter ${e.verdi}. Hvem av dem er dette?`;
  const skrevet = tekst.trim();
  if (e.type === "person" && !/\s/.test(skrevet)) {
    const ord = /^\p{L}{2,}s$/u.test(skrevet) ? skrevet.slice(0, -1) : skrevet;
    const l = liten(ord);
    if ((en.fornavn.get(l) ?? 0) > 1 || (en.etternavn.get(l) ?? 0) > 1) return `Flere personer heter ${ord}. Er dette ${e.verdi}?`;
    if (forstISetning(fil.text, start) && (o.erTvetydigNavn(ord) || o.erVanligOrd(l)))
      return `Står først i en setning. Er det navnet, eller ordet «${l}»?`;
  }
  if (en.usikker.has(e.id)) return `Vuzuv er usikker på om dette er ${liten(typenavn(e.type))}.`;
  return null;
}

/** The places of one file with their statuses and questions. */
function stederIFil(g: Grunnlag, en: Enheter, r: Register, fil: Merkelappfil): Sted[] {
  const egne: Sted[] = [];
  const forSpenn = new Map<number, Sted>();
  (g.spenn.get(fil.id) ?? []).forEach((s, i) => {
    const e = en.entFor.get(s.raa);
    if (!e) return;
    const nøkkel = stedNokkel(fil.id, s.start, s.end);
    const lagret = r.steder[nøkkel]?.st;
    const forrige = s.samme !== undefined ? forSpenn.get(s.samme) : undefined;
    let st: Status;
    let tvil: string | null;
    let vanskelig: boolean;
    if (forrige) {
      st = lagret ?? forrige.st;
      tvil = forrige.tvil;
      vanskelig = forrige.vanskelig;
    } else {
      const q = sporsmal(en, r, e, s.text, s.start, fil);
      const standard: Status = e.kontor || e.nøkler.some((k) => en.ikkeGodtatt.has(k)) ? "behold" : q ? "sjekk" : "bytt";
      st = lagret ?? standard;
      if (st === "behold" && lasteTyper.has(e.type)) st = "bytt";
      tvil = st === "sjekk" ? q ?? "Ikke avgjort ennå." : null;
      vanskelig = st === "sjekk" && q !== null && !e.nøkler.some((k) => r.nye[k] === "gjennom");
    }
    const sted: Sted = {
      nøkkel, fil: fil.id, start: s.start, end: s.end, tekst: s.text, ent: e.id, st, tvil, vanskelig, avgjort: lagret !== undefined,
    };
    if (s.utenTelling) sted.utenTelling = true;
    if (forrige) sted.samme = true;
    forSpenn.set(i, sted);
    egne.push(sted);
  });
  return egne;
}

const filAvSted = (nøkkel: string): string => nøkkel.slice(0, nøkkel.lastIndexOf(":", nøkkel.lastIndexOf(":") - 1));

/** The files whose places a change of statuses or new-marks between two registers touches. */
function berørteFiler(før: Register, nå: Register, g: Grunnlag, en: Enheter, forrige: Gjennomgangsmodell): Set<string> {
  const ut = new Set<string>();
  if (før.steder !== nå.steder) {
    for (const k in nå.steder) if (før.steder[k]?.st !== nå.steder[k].st) ut.add(filAvSted(k));
    for (const k in før.steder) if (!(k in nå.steder)) ut.add(filAvSted(k));
  }
  if (før.nye !== nå.nye) {
    const ents = new Set<string>();
    for (const k of new Set([...Object.keys(før.nye), ...Object.keys(nå.nye)])) {
      if (før.nye[k] === nå.nye[k]) continue;
      const kode = g.kart.get(k);
      const e = kode !== undefined ? en.entFor.get(kode) : undefined;
      if (e) ents.add(e.id);
    }
    if (ents.size) for (const s of forrige.steder) if (ents.has(s.ent)) ut.add(s.fil);
  }
  return ut;
}

/** How each model was built: a later build over the same findings only redoes the files a change touches. */
interface Bygd {
  g: Grunnlag;
  r: Register;
  bok: Nummerbok | null;
  /** With a book: its count of changes, the entities it numbered and their numbers. */
  bokVersjon?: number;
  nr: Map<string, number>;
  /**
   * With a book: per entity its places that are not kept, and the codes taken ("PERSON_3") with
   * the entity taking each, when no entity had to step past another's number. The next build
   * over the same findings takes these over and changes them (`overtatt` on this one).
   */
  ikkeBeholdt?: Map<string, number>;
  tatt?: Map<string, string> | null;
  overtatt?: boolean;
}
const bygdAv = new WeakMap<Gjennomgangsmodell, Bygd>();

/**
 * The review model of a register. Given the model of the register before (`forrige`), a change of
 * statuses or new-marks over the same findings rebuilds only the places of the files it touches.
 */
/** Who found a value: an own marking from before only when no hand here marked it now (the list then finds it too). */
function kildeFor(alle: readonly Funn[]): Opplysning["kilde"] {
  const hånd = alle.some((f) => f.source === "hånd");
  if (!hånd && alle.some((f) => f.source === "liste")) return "liste";
  return alle.some((f) => f.source !== "hånd" && f.source !== "liste") ? "skann" : "hånd";
}

export function byggGjennomgang(r: Register, filer: readonly Merkelappfil[], bok?: Nummerbok | null, forrige?: Gjennomgangsmodell): Gjennomgangsmodell {
  const g = grunnlag(r, filer);
  const en = enheter(g, r);
  const bygd = forrige ? bygdAv.get(forrige) : undefined;
  const delta = bygd && !bygd.overtatt && bygd.g === g && bygd.bok === (bok ?? null) ? berørteFiler(bygd.r, r, g, en, forrige!) : null;

  // Places
  const steder: Sted[] = [];
  const perFil: Record<string, Sted[]> = {};
  // With a book, the count of places not kept per entity: after a change, only the touched files are counted again.
  const ikkeBeholdt = bok && delta && bygd!.ikkeBeholdt ? bygd!.ikkeBeholdt : bok ? new Map<string, number>() : null;
  const telt = ikkeBeholdt !== null && ikkeBeholdt === bygd?.ikkeBeholdt;
  const skiftet = new Set<string>(); // entities whose count went to or from zero
  const tell = (l: readonly Sted[], n: 1 | -1) => {
    for (const s of l) {
      if (s.st === "behold") continue;
      const før = ikkeBeholdt!.get(s.ent) ?? 0;
      if (før + n === 0) ikkeBeholdt!.delete(s.ent);
      else ikkeBeholdt!.set(s.ent, før + n);
      if (før === 0 || før + n === 0) skiftet.add(s.ent);
    }
  };
  for (const fil of filer) {
    const gammel = delta ? forrige!.perFil[fil.id] : undefined;
    const egne = gammel && !delta!.has(fil.id) ? gammel : stederIFil(g, en, r, fil);
    perFil[fil.id] = egne;
    for (const s of egne) steder.push(s);
    if (!ikkeBeholdt || (telt && egne === gammel)) continue;
    if (telt) {
      // A file the last build had no list for cannot be counted against it.
      if (!gammel) throw new Error("Stedene i en fil endret seg uten nytt grunnlag.");
      tell(gammel, -1);
    }
    tell(egne, 1);
  }
  if (telt) bygd!.overtatt = true;

  const familier = en.familier;

  // Numbers
  const harSted = en.harSted ?? new Set(steder.map((s) => s.ent));
  en.harSted = harSted;
  let nr = new Map<string, number>();
  let tatt: Map<string, string> | null = null;
  const bokVersjon = bok?.versjon?.();
  const sammeBok = telt && bokVersjon !== undefined && bygd!.bokVersjon === bokVersjon;
  const sammeNumre = sammeBok && skiftet.size === 0;
  /** Entities whose number came or went; null: every entity numbered again. */
  let nyeNumre: string[] | null = null;
  if (sammeNumre) {
    nr = bygd!.nr;
    tatt = bygd!.tatt ?? null;
  } else if (sammeBok && bygd!.tatt) nyeNumre = nummererOm(bok!, en, skiftet, ikkeBeholdt!, bygd!.nr, bygd!.tatt);
  if (nyeNumre) {
    nr = bygd!.nr;
    tatt = bygd!.tatt!;
  } else if (!sammeNumre && bok) {
    en.bokrekke ??= Object.values(en.grunn)
      .map((e) => ({ e, lengst: e.nøkler.reduce((a, b) => (b.length > a.length || (b.length === a.length && b < a) ? b : a), "") }))
      .sort((a, b) => (a.lengst < b.lengst ? -1 : a.lengst > b.lengst ? 1 : 0))
      .map((x) => x.e);
    const holdt = new Map<string, string>();
    let forbi = false;
    for (const e of en.bokrekke) {
      if (!(ikkeBeholdt!.has(e.id) || (familier.has(e.id) && !harSted.has(e.id)))) continue;
      const token = en.rot.get(e.id)!;
      let v = 0;
      let n = bok.fast(e.type, e.nøkler, v);
      while (holdt.has(`${token}_${n}`) && v < MAKS_VARIANT) n = bok.fast(e.type, e.nøkler, ++v);
      if (v > 0) forbi = true;
      if (holdt.has(`${token}_${n}`)) continue; // a book whose entries all clash: the code of the search stays
      holdt.set(`${token}_${n}`, e.id);
      nr.set(e.id, n);
    }
    tatt = forbi ? null : holdt;
  } else {
    const teller = new Map<string, number>();
    for (const s of steder) {
      if (s.st === "behold" || nr.has(s.ent)) continue;
      const token = en.rot.get(s.ent)!;
      const n = (teller.get(token) ?? 0) + 1;
      teller.set(token, n);
      nr.set(s.ent, n);
    }
  }

  // Entities whose number stayed are the same objects as before the change; with no number changed, the same tables.
  const før = delta ? forrige!.opplysninger : undefined;
  const nyKode: Opplysning[] = [];
  let opplysninger: Record<string, Opplysning>;
  if (sammeNumre) opplysninger = forrige!.opplysninger;
  else if (nyeNumre) {
    opplysninger = { ...forrige!.opplysninger };
    for (const id of nyeNumre) {
      const e = en.grunn[id];
      const n = nr.get(id) ?? null;
      const ny = { ...e, nr: n, token: n !== null ? `[${en.rot.get(id)!}_${n}]` : e.token };
      opplysninger[id] = ny;
      nyKode.push(ny);
    }
  } else if (før && Object.keys(en.grunn).every((id) => før[id]?.nr === (nr.get(id) ?? null))) opplysninger = før;
  else {
    opplysninger = {};
    for (const [id, e] of Object.entries(en.grunn)) {
      const n = nr.get(id) ?? null;
      if (før?.[id] && før[id].nr === n) {
        opplysninger[id] = før[id];
        continue;
      }
      const ny = { ...e, nr: n, token: n !== null ? `[${en.rot.get(id)!}_${n}]` : e.token };
      opplysninger[id] = ny;
      nyKode.push(ny);
    }
  }

  let tokens: Record<string, string>;
  if (delta && nyKode.length === 0) tokens = forrige!.tokens;
  else {
    tokens = delta ? { ...forrige!.tokens } : {};
    for (const e of delta ? nyKode : Object.values(opplysninger)) for (const k of e.nøkler) tokens[k] = e.token;
    // Entities without a place of their own take the code of the entity whose places overlap them most
    if (!en.låner) {
      en.låner = new Map();
      const funnFor = en.funnFor;
      for (const e of Object.values(opplysninger)) {
        if (harSted.has(e.id) || familier.has(e.id)) continue;
        const tall = new Map<string, number>();
        for (const f of e.nøkler.flatMap((k) => funnFor.get(k) ?? []))
          for (const s of perFil[f.fileId] ?? [])
            if (s.ent !== e.id && s.start < f.end && f.start < s.end) tall.set(s.ent, (tall.get(s.ent) ?? 0) + 1);
        let best: string | undefined;
        for (const [ent, n] of tall) if (best === undefined || n > tall.get(best)!) best = ent;
        if (best) en.låner.set(e.id, best);
      }
    }
    for (const [id, best] of en.låner) for (const k of opplysninger[id].nøkler) tokens[k] = opplysninger[best].token;
  }

  const modell = { opplysninger, steder, perFil, tokens, funn: g.funn };
  bygdAv.set(modell, { g, r, bok: bok ?? null, bokVersjon: bok?.versjon?.(), nr, ikkeBeholdt: ikkeBeholdt ?? undefined, tatt });
  return modell;
}

/**
 * Numbers again only the entities whose places began or ceased to be all kept, when no entity had
 * to step past another's number (then each has its book's first number, whatever the order). A
 * number that would clash gives null: everything is numbered again. Changes `nr` and `tatt` in place.
 */
function nummererOm(
  bok: Nummerbok, en: Enheter, skiftet: ReadonlySet<string>, ikkeBeholdt: ReadonlyMap<string, number>, nr: Map<string, number>, tatt: Map<string, string>,
): string[] | null {
  const ut: string[] = [];
  const familieUtenSted = (id: string) => en.familier.has(id) && !en.harSted!.has(id);
  for (const id of skiftet) {
    const skal = ikkeBeholdt.has(id) || familieUtenSted(id);
    if (skal === nr.has(id)) continue;
    const e = en.grunn[id];
    if (!e) return null;
    const token = en.rot.get(id)!;
    if (!skal) {
      tatt.delete(`${token}_${nr.get(id)}`);
      nr.delete(id);
    } else {
      const n = bok.fast(e.type, e.nøkler, 0);
      if (tatt.has(`${token}_${n}`)) return null;
      tatt.set(`${token}_${n}`, id);
      nr.set(id, n);
    }
    ut.push(id);
  }
  return ut;
}

// ---------------------------------------------------------------------------
// What the copy writer keeps

export interface Beholdt {
  fileId: string;
  token: string;
  nr: number;
}

/** Kept places per file, each as the n-th occurrence of its entity's code in that file. */
export function beholdListe(m: Gjennomgangsmodell): Beholdt[] {
  // An entity kept at every place is no finding of the copy, so its places are no occurrences of a code
  // there; and its code, never numbered, may be the number another entity was given.
  const overalt = new Set(enheterBeholdtOveralt(m));
  const ut: Beholdt[] = [];
  for (const [fileId, steder] of Object.entries(m.perFil)) {
    const teller = new Map<string, number>();
    for (const s of steder) {
      if (s.samme || s.utenTelling || overalt.has(s.ent)) continue;
      const token = m.opplysninger[s.ent].token;
      const nr = (teller.get(token) ?? 0) + 1;
      teller.set(token, nr);
      if (s.st === "behold") ut.push({ fileId, token, nr });
    }
  }
  return ut;
}

function enheterBeholdtOveralt(m: Gjennomgangsmodell): string[] {
  const alle = new Map<string, boolean>();
  for (const s of m.steder) alle.set(s.ent, (alle.get(s.ent) ?? true) && s.st === "behold");
  return [...alle].filter(([, b]) => b).map(([ent]) => ent);
}

/** The keys of entities kept at every place. */
export function beholdtOveralt(m: Gjennomgangsmodell): string[] {
  return enheterBeholdtOveralt(m).flatMap((ent) => m.opplysninger[ent].nøkler);
}
