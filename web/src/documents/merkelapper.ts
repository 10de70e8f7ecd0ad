// Labels of one file in reading order, label corrections round by round, and the
// keep markers that protect values while the text around them is rewritten.
import type { Tekstblokk } from "./tekstuttrekk";
import { finnForekomster } from "../koder/forekomster";
import { kodeMonster, type Kodekart } from "../koder/koder";
import { erMaskinlest } from "../grunn/sokeform";
import type { Sokeliste } from "../koder/sokeord";
import type { Spenn } from "../koder/spenn";

export const BEHOLD = "[VUZUV-BEHOLD]";
export const beholdtPlass = (n: number): string => `[VUZUV-BEHOLDT_${n}]`;
const BEHOLDT_PLASS = /\[VUZUV-BEHOLDT_(\d+)\]/g;
export const erBeholdtPlass = (token: string): boolean => /^\[VUZUV-BEHOLDT_\d+\]$/.test(token);

export interface Retting {
  fileId?: string;
  token: string;
  nr: number;
  til?: string;
  behold?: boolean;
  runde?: number;
}

// ---------------------------------------------------------------------------
// Label keys: brackets, case and synonyms ignored

const KANONISKE = [
  "FØDSELSNUMMER", "D-NUMMER", "ID-NUMMER", "KONTONR", "IBAN", "E-POST", "TELEFON", "ORG.NR", "PERSON", "ADRESSE",
  "POSTNR", "SAKSNR", "HELSE", "DATO", "HEMMELIGHET", "YRKE", "RELASJON", "ALDER", "VIRKSOMHET", "BY",
];
const ALIAS: Record<string, string[]> = {
  BY: ["STED", "BYNAVN", "BYEN", "KOMMUNE"],
  PERSON: ["NAVN", "PERSONNAVN"],
  "E-POST": ["EPOSTADRESSE", "MAIL", "EMAIL"],
  TELEFON: ["TELEFONNUMMER", "TLF", "MOBIL", "MOBILNUMMER"],
  FØDSELSNUMMER: ["FØDSELSNR", "FNR", "PERSONNUMMER"],
  "D-NUMMER": ["DNR"],
  "ID-NUMMER": ["IDNR", "PASS", "PASSNUMMER"],
  KONTONR: ["KONTO", "KONTONUMMER", "BANKKONTO"],
  "ORG.NR": ["ORGANISASJONSNUMMER", "ORGANISASJONSNR"],
  POSTNR: ["POSTNUMMER"],
  SAKSNR: ["SAKSNUMMER", "SAK", "REFERANSE"],
  HELSE: ["DIAGNOSE", "HELSEOPPLYSNING", "SYKDOM"],
  HEMMELIGHET: ["PASSORD", "HEMMELIG"],
  YRKE: ["STILLING", "ROLLE", "TITTEL"],
  VIRKSOMHET: ["FIRMA", "FIRMANAVN", "BEDRIFT", "SELSKAP", "ARBEIDSGIVER", "ARBEIDSPLASS"],
};
const tokennokkel = (navn: string): string => navn.toUpperCase().replace(/[^A-ZÆØÅ0-9]/g, "");
const KANONISK = new Map<string, string>();
for (const t of KANONISKE) KANONISK.set(tokennokkel(t), t);
for (const [t, alias] of Object.entries(ALIAS)) for (const a of alias) KANONISK.set(tokennokkel(a), t);

/** The canonical TOKEN_N of a label written freely: "Person 2", "[PERSON_2]" and "navn_2" agree. */
export function merkelappnokkel(merke: string): string {
  const t = merke.trim().replace(/^\[/, "").replace(/\]$/, "").trim();
  const m = /^(.+?)[ _.\-]+(\d+)$/u.exec(t) ?? /^(\p{L}+)(\d+)$/u.exec(t);
  const navn = (m ? m[1] : t).trim();
  const token = KANONISK.get(tokennokkel(navn)) ?? navn.toUpperCase().replace(/[ -]+/g, "_");
  return m ? `${token}_${Number(m[2])}` : token;
}

/** Whether the label's token (without a trailing "_" and number) is one of the canonical ones. */
export const erKanoniskMerke = (merke: string): boolean => KANONISKE.includes(merke.replace(/_\d+$/, ""));

const brakett = (nokkel: string): string => `[${nokkel}]`;

// ---------------------------------------------------------------------------
// Corrections

export const utenBeholdte = (rettinger: readonly Retting[]): Retting[] => rettinger.filter((r) => !r.behold);

const gjelder = (r: Retting, fileId: string): boolean => r.fileId === undefined || r.fileId === fileId;

export const harBehold = (rettinger: readonly Retting[], fileId: string): boolean =>
  rettinger.some((r) => r.behold && gjelder(r, fileId));

function runder(rettinger: readonly Retting[]): Retting[][] {
  const ut: Retting[][] = [];
  let forrige: number | undefined;
  for (const r of rettinger) {
    if (ut.length > 0 && r.runde !== undefined && r.runde === forrige) ut[ut.length - 1].push(r);
    else ut.push([r]);
    forrige = r.runde;
  }
  return ut;
}

export type Retter = (kode: string, telles?: boolean) => string;

/** A corrector for one file, or undefined when no correction applies; it must see the file's codes once each, in reading order. */
export function merkelappRetter(rettinger: readonly Retting[], fileId: string): Retter | undefined {
  const mine = rettinger.filter((r) => gjelder(r, fileId));
  if (mine.length === 0) return undefined;
  const alle = runder(mine).map((runde) => ({
    rettinger: runde.map((r) => ({ ...r, nokkel: merkelappnokkel(r.token), mål: r.til ? brakett(merkelappnokkel(r.til)) : undefined })),
    teller: new Map<string, number>(),
  }));
  return (kode, telles = true) => {
    let ut = kode;
    for (const runde of alle) {
      if (ut === BEHOLD) break;
      const nokkel = merkelappnokkel(ut);
      let n = 0;
      if (telles) {
        n = (runde.teller.get(nokkel) ?? 0) + 1;
        runde.teller.set(nokkel, n);
      }
      const r = runde.rettinger.find((x) => x.nokkel === nokkel && (x.nr === 0 || x.nr === n));
      if (!r) continue;
      if (r.behold) ut = BEHOLD;
      else if (r.mål) ut = r.mål;
    }
    return ut;
  };
}

/** Every code in the text through the file's corrector, in text order; a kept one stays as written. */
export function rettTekst(tekst: string, rettinger: readonly Retting[], fileId: string): string {
  const rett = merkelappRetter(rettinger, fileId);
  if (!rett) return tekst;
  return tekst.replace(kodeMonster, (kode) => {
    const ny = rett(kode);
    return ny === BEHOLD ? kode : ny;
  });
}

// ---------------------------------------------------------------------------
// Reading order

export interface Merkelappfil {
  id: string;
  text: string;
  relative?: string;
  ext?: string;
  name?: string;
  maskinlestFra?: number;
  blocks?: Tekstblokk[];
}

/** The blocks used for numbering: image, PDF and machine-read lines separated by one line feed form one block. */
export function lesebolker(fil: Merkelappfil): Tekstblokk[] {
  const blokker = fil.blocks && fil.blocks.length > 0 ? fil.blocks : [{ start: 0, end: fil.text.length }];
  const ut: Tekstblokk[] = [];
  for (const b of blokker) {
    const forrige = ut[ut.length - 1];
    const slås =
      forrige &&
      erMaskinlest(fil, b.start) &&
      !forrige.sporet && !b.sporet && !forrige.utenTelling && !b.utenTelling &&
      b.start === forrige.end + 1 && fil.text[forrige.end] === "\n";
    if (slås) ut[ut.length - 1] = { ...forrige, end: b.end };
    else ut.push({ ...b });
  }
  return ut;
}

/** Spans of one block, offsets within the block's text. */
export type Blokkfinner = (blokk: Tekstblokk, tekst?: string) => Spenn[];

export function blokkfinner(fil: Merkelappfil, liste: Sokeliste, kart: Kodekart): Blokkfinner {
  return (blokk, tekst) => {
    const t = tekst ?? fil.text.slice(blokk.start, blokk.end);
    const celle = blokk.celle && t.length <= 60 && /\d/.test(t) && !blokk.celle.formel
      ? `${blokk.celle.ark}:${blokk.celle.kol}`
      : undefined;
    return finnForekomster(t, liste, kart, fil.id, { ocr: erMaskinlest(fil, blokk.start), celle });
  };
}

export interface Merkelappspenn {
  start: number;
  end: number;
  token: string;
  /** The finder's token before correction. */
  raa: string;
  text: string;
  utenTelling?: boolean;
  /** Index in the output of the span this one repeats (another reading of a tracked paragraph). */
  samme?: number;
}

/** Reading group per tracked block: a visible reading after other readings of the paragraph starts a new group. */
function lesegrupper(blokker: readonly Tekstblokk[]): (string | undefined)[] {
  const gruppe = new Map<number, { g: number; annen: boolean }>();
  return blokker.map((b) => {
    if (!b.sporet) return undefined;
    const s = gruppe.get(b.sporet.avsnitt) ?? { g: 0, annen: false };
    if (b.sporet.lesning === 0) {
      if (s.annen) s.g++;
      s.annen = false;
    } else s.annen = true;
    gruppe.set(b.sporet.avsnitt, s);
    return `${b.sporet.avsnitt}.${s.g}`;
  });
}

/** The file's code spans in reading order; a value standing in several readings of a tracked paragraph is counted once. */
export function nummererMerkelapper(fil: Merkelappfil, finner: Blokkfinner, retter?: Retter): Merkelappspenn[] {
  const blokker = lesebolker(fil);
  const grupper = lesegrupper(blokker);
  const ut: Merkelappspenn[] = [];
  // per reading group: (raw token, text) -> indexes of earlier outputs, in order
  const tidligere = new Map<string, Map<string, number[]>>();
  blokker.forEach((b, i) => {
    const gruppe = grupper[i];
    const sett = gruppe ? tidligere.get(gruppe) ?? new Map<string, number[]>() : undefined;
    if (gruppe && sett) tidligere.set(gruppe, sett);
    const brukt = new Map<string, number>();
    for (const s of finner(b)) {
      const text = fil.text.slice(b.start + s.start, b.start + s.end);
      const span: Merkelappspenn = { start: b.start + s.start, end: b.start + s.end, token: s.token, raa: s.token, text };
      if (b.utenTelling) {
        if (retter) span.token = retter(s.token, false);
        span.utenTelling = true;
        ut.push(span);
        continue;
      }
      if (sett) {
        const nokkel = `${s.token}\u0000${text}`;
        const k = brukt.get(nokkel) ?? 0;
        brukt.set(nokkel, k + 1);
        const før = sett.get(nokkel) ?? [];
        if (k < før.length) {
          span.token = ut[før[k]].token;
          span.samme = før[k];
          ut.push(span);
          continue;
        }
        før.push(ut.length);
        sett.set(nokkel, før);
      }
      if (retter) span.token = retter(s.token, true);
      ut.push(span);
    }
  });
  return ut;
}

// ---------------------------------------------------------------------------
// Keep markers

export interface Skjult {
  tekst: string;
  pos: (offset: number) => number;
  flytt: <S extends { start: number; end: number }>(spenn: readonly S[]) => S[];
  tilbake: (tekst: string) => string;
  satt: number[];
}

/** Hides the kept values behind numbered placeholders so no rewriting step can touch them. */
export function skjulBeholdte(tekst: string, beholdte: readonly { start: number; end: number }[]): Skjult {
  const sortert = [...beholdte].sort((a, b) => a.start - b.start || a.end - b.end);
  const holdt: { start: number; end: number }[] = [];
  // compare with the last span kept: one dropped span must not let its neighbours overlap
  for (const s of sortert) if (holdt.length === 0 || s.start >= holdt[holdt.length - 1].end) holdt.push(s);

  let skjult = "";
  let fra = 0;
  const flyttet: { start: number; end: number; ny: number; lengde: number }[] = [];
  holdt.forEach((s, i) => {
    skjult += tekst.slice(fra, s.start);
    const plass = beholdtPlass(i);
    flyttet.push({ start: s.start, end: s.end, ny: skjult.length, lengde: plass.length });
    skjult += plass;
    fra = s.end;
  });
  skjult += tekst.slice(fra);
  const verdier = holdt.map((s) => tekst.slice(s.start, s.end));

  const pos = (offset: number): number => {
    let delta = 0;
    for (const f of flyttet) {
      if (offset < f.start) break;
      if (offset < f.end) return f.ny;
      delta = f.ny + f.lengde - f.end;
    }
    return offset + delta;
  };
  const satt = verdier.map(() => 0);
  return {
    tekst: skjult,
    pos,
    flytt: (spenn) =>
      spenn
        .filter((s) => !holdt.some((h) => s.start < h.end && h.start < s.end))
        .map((s) => ({ ...s, start: pos(s.start), end: pos(s.end) })),
    tilbake: (ny) =>
      ny.replace(BEHOLDT_PLASS, (hel, n: string) => {
        const i = Number(n);
        if (i >= verdier.length) return hel;
        satt[i]++;
        return verdier[i];
      }),
    satt,
  };
}

/** The spans of the file whose correction keeps the value. */
export function beholdteSpenn(fil: Merkelappfil, finner: Blokkfinner, rettinger: readonly Retting[]): Merkelappspenn[] {
  if (!harBehold(rettinger, fil.id)) return [];
  return nummererMerkelapper(fil, finner, merkelappRetter(rettinger, fil.id)).filter((s) => s.token === BEHOLD);
}

/** Span lists per file without the spans that lie inside a kept span of that file. */
export function utenBeholdteSpenn<S extends { start: number; end: number }>(
  spenn: Record<string, S[]>,
  beholdte: Record<string, readonly { start: number; end: number }[]>,
): Record<string, S[]> {
  const ut: Record<string, S[]> = {};
  for (const [fil, liste] of Object.entries(spenn)) {
    const b = beholdte[fil] ?? [];
    ut[fil] = b.length === 0 ? liste : liste.filter((s) => !b.some((k) => k.start <= s.start && s.end <= k.end));
  }
  return ut;
}

export interface Merkelapp {
  fileId: string;
  relative: string;
  token: string;
  merke: string;
  nr: number;
  text: string;
  start: number;
  end: number;
  utenTelling: boolean;
}

/** Every file's labelled spans with their occurrence number per label key; repetitions are left out. */
export function merkelappliste(
  filer: readonly Merkelappfil[],
  finnerFor: (fil: Merkelappfil) => Blokkfinner,
  rettinger: readonly Retting[] = [],
  medUtenTelling = false,
): Merkelapp[] {
  const ut: Merkelapp[] = [];
  for (const fil of filer) {
    const teller = new Map<string, number>();
    for (const s of nummererMerkelapper(fil, finnerFor(fil), merkelappRetter(rettinger, fil.id))) {
      if (s.samme !== undefined || (s.utenTelling && !medUtenTelling)) continue;
      const merke = merkelappnokkel(s.token);
      let nr = 0;
      if (!s.utenTelling) {
        nr = (teller.get(merke) ?? 0) + 1;
        teller.set(merke, nr);
      }
      ut.push({
        fileId: fil.id, relative: fil.relative ?? fil.id, token: s.token, merke, nr, text: s.text, start: s.start, end: s.end,
        utenTelling: s.utenTelling === true,
      });
    }
  }
  return ut;
}

/** The list's entries of the correction's label in its file (every file when it has none). */
const merkerFor = (liste: readonly Merkelapp[], r: Retting): Merkelapp[] => {
  const merke = merkelappnokkel(r.token);
  return liste.filter((m) => m.merke === merke && (r.fileId === undefined || m.fileId === r.fileId));
};

/** Whether the placed correction meets a label: with a number, a counted one with that number. */
export function rettelseFinnes(liste: readonly Merkelapp[], r: Retting): boolean {
  return merkerFor(liste, r).some((m) => r.nr === 0 || (!m.utenTelling && m.nr === r.nr));
}

/** Whether the label stands only where nothing is counted (author, alt text, link, embedded document). */
export function bareUtenTelling(liste: readonly Merkelapp[], r: Retting): boolean {
  const egne = merkerFor(liste, r);
  return egne.length > 0 && egne.every((m) => m.utenTelling);
}
