// Corrections carried into the copies: the keep list as corrections, span
// finders that apply them, the two span layers of a PDF, and new hits merged
// into a file's findings.
import { nyFunnId, type Funn } from "../detect/funn";
import { flettModellfunn } from "../detect/modellfunn";
import {
  BEHOLD, blokkfinner, harBehold, merkelappliste, merkelappnokkel, merkelappRetter, nummererMerkelapper, utenBeholdte,
  type Blokkfinner, type Merkelappfil, type Retter, type Retting,
} from "../documents/merkelapper";
import type { Kodekart } from "../koder/koder";
import type { Sokeliste } from "../koder/sokeord";
import type { Spennfinner, Spenn } from "../revisjon/kopikontroll";
import type { Beholdt } from "./gjennomgang";

const utenVariant = (kode: string): string => kode.replace(/^(\[[^\]]*?\d+)[a-z]{1,2}\]$/u, "$1]");

/** The keep list as corrections: each kept place, counted with the stored code, keeps its value. */
export function beholdRettinger(behold: readonly Beholdt[]): Retting[] {
  return behold.map((b) => ({ fileId: b.fileId, token: utenVariant(b.token), nr: b.nr, til: b.token, runde: -1, behold: true }));
}

const innenfor = (s: { start: number; end: number }, k: { start: number; end: number }): boolean => k.start <= s.start && s.end <= k.end;

/**
 * A span finder whose tokens go through the file's corrector. With a raw finder
 * (the stored codes, which the keep list counts) and keep corrections, the raw
 * spans decide what is kept; the finder's spans inside a kept range are dropped,
 * or, with a placeholder maker, the kept ranges come back as placeholders.
 * The corrector counts: the finder must see the file's text once, in reading order.
 */
export function medRettinger(
  finn: Spennfinner,
  rettinger: readonly Retting[],
  fileId: string,
  raa?: Spennfinner,
  plass?: (verdi: string) => string,
): Spennfinner {
  const retter = merkelappRetter(rettinger, fileId);
  if (!retter) return finn;
  if (!raa || !harBehold(rettinger, fileId)) {
    return (tekst, valg) => {
      const ut: Spenn[] = [];
      for (const s of finn(tekst, valg)) {
        const token = retter(s.token, true);
        if (token !== BEHOLD) ut.push({ ...s, token });
        else if (plass) ut.push({ start: s.start, end: s.end, token: plass(tekst.slice(s.start, s.end)) });
      }
      return ut;
    };
  }
  const andre = merkelappRetter(utenBeholdte(rettinger), fileId);
  return (tekst, valg) => {
    const beholdt = raa(tekst, valg).filter((s) => retter(s.token, true) === BEHOLD);
    const ut: Spenn[] = [];
    for (const s of finn(tekst, valg)) {
      if (beholdt.some((k) => innenfor(s, k))) continue;
      ut.push(andre ? { ...s, token: andre(s.token, true) } : s);
    }
    if (plass) {
      for (const k of beholdt) ut.push({ start: k.start, end: k.end, token: plass(tekst.slice(k.start, k.end)) });
      ut.sort((a, b) => a.start - b.start || a.end - b.end);
    }
    return ut;
  };
}

// ---------------------------------------------------------------------------
// PDF copies: the text layer and the page images

/** A span of a PDF copy: `token` is what is written, `raa` the stored code the corrections count (the token when absent). */
export interface Pdfspenn extends Spenn {
  raa?: string;
}

export interface PdfSpennlag {
  /** Per page: spans of the text layer, offsets in the page's text. */
  lag: Pdfspenn[][];
  /** Per page: spans of the page image's reading, offsets in that reading's text. */
  sider: Pdfspenn[][];
}

export interface PdfSidetekster {
  /** The text-layer text of each page (joined by two line feeds they make the text layer). */
  lag: readonly string[];
  /** The text of each page's reading, when the page was read as an image. */
  analyser: readonly (string | undefined)[];
}

/** The span through the corrector: undefined when it keeps its value; a changed code replaces the token. */
function rettSpenn(s: Pdfspenn, retter: Retter, telles: boolean): Pdfspenn | undefined {
  const raa = s.raa ?? s.token;
  const ny = retter(raa, telles);
  if (ny === BEHOLD) return undefined;
  return ny === raa ? s : { ...s, token: ny };
}

const sammenlign = (t: string): string => t.toLowerCase().replace(/[^\p{L}\p{N}]/gu, "");

function linjeRundt(tekst: string, start: number, end: number): string {
  const a = tekst.lastIndexOf("\n", start - 1) + 1;
  const b = tekst.indexOf("\n", end);
  return tekst.slice(a, b < 0 ? tekst.length : b);
}

function linjer(tekst: string): { start: number; end: number; tekst: string }[] {
  const ut: { start: number; end: number; tekst: string }[] = [];
  let pos = 0;
  for (const l of tekst.split("\n")) {
    ut.push({ start: pos, end: pos + l.length, tekst: l });
    pos += l.length + 1;
  }
  return ut;
}

/**
 * The spans of both layers of a PDF copy with the file's corrections: counted
 * in the file's reading order (the text layer first, then the lines read from
 * page images that the text layer lacked), kept spans removed from both.
 */
export function rettPdfSpenn(
  fil: Merkelappfil,
  spenn: PdfSpennlag,
  sider: PdfSidetekster,
  finner: Blokkfinner,
  rettinger: readonly Retting[],
): PdfSpennlag {
  const retter = merkelappRetter(rettinger, fil.id);
  if (!retter) return spenn;
  const rett = (liste: readonly Pdfspenn[], r: Retter, telles: boolean) =>
    liste.map((s) => rettSpenn(s, r, telles)).filter((s): s is Pdfspenn => !!s);
  // Step one's result kept beside the spans it came from: a page image's span may take it over.
  const rettetLag = spenn.lag.map((liste) => liste.map((s) => rettSpenn(s, retter, true)));
  const lag = rettetLag.map((liste) => liste.filter((s): s is Pdfspenn => !!s));

  const tekstlag = sider.lag.join("\n\n");
  const analysetekst = sider.analyser.filter((t): t is string => t !== undefined).join("\n\n");
  if (fil.text === analysetekst || !fil.text.startsWith(tekstlag)) {
    const egen = merkelappRetter(rettinger, fil.id)!;
    return { lag, sider: spenn.sider.map((liste) => rett(liste, egen, true)) };
  }

  // The lines read from page images after the text layer, numbered on with the text layer's counts.
  const fra = tekstlag.length + 2;
  const ekstra = (fil.blocks ?? []).filter((b) => b.start >= fra);
  const ekstraSpenn = ekstra.map((b) =>
    nummererMerkelapper({ ...fil, blocks: [b] }, finner, retter).map((s) => ({ ...s, start: s.start - b.start, end: s.end - b.start })),
  );
  const brukt = spenn.lag.map((l) => l.map(() => false));
  let neste = 0;
  const ut = spenn.sider.map((liste, side) => {
    const tekst = sider.analyser[side];
    if (tekst === undefined) return rett(liste, retter, false);
    const egne: (Pdfspenn | undefined)[] = [];
    for (const blokk of linjer(tekst)) {
      const trimmet = blokk.tekst.trim();
      let par = -1;
      if (trimmet) {
        for (let i = neste; i < ekstra.length; i++) {
          if (fil.text.slice(ekstra[i].start, ekstra[i].end) === trimmet) {
            par = i;
            break;
          }
        }
      }
      if (par >= 0) neste = par + 1;
      const innrykk = blokk.tekst.length - blokk.tekst.trimStart().length;
      for (const s of liste) {
        if (s.start < blokk.start || s.end > blokk.end) continue;
        const raa = s.raa ?? s.token;
        if (par >= 0) {
          const a = s.start - blokk.start - innrykk;
          const b = s.end - blokk.start - innrykk;
          const treff = ekstraSpenn[par].find((e) => e.raa === raa && e.start < b && a < e.end);
          egne.push(treff ? (treff.token === BEHOLD ? undefined : treff.token === raa ? s : { ...s, token: treff.token }) : rettSpenn(s, retter, false));
          continue;
        }
        egne.push(finnILag(s, raa, blokk.tekst, tekst, side));
      }
    }
    return egne.filter((s): s is Pdfspenn => !!s);
  });
  return { lag, sider: ut };

  /** A span of a page's reading that the text layer also holds takes that span's corrected token. */
  function finnILag(s: Pdfspenn, raa: string, blokktekst: string, tekst: string, side: number): Pdfspenn | undefined {
    const kandidater = spenn.lag[side];
    const sidetekst = sider.lag[side];
    if (!kandidater || !sidetekst?.trim()) return rettSpenn(s, retter!, false);
    const blokk = sammenlign(blokktekst);
    const verdi = sammenlign(tekst.slice(s.start, s.end));
    const pass = (bareLinje: boolean): number => {
      let første = -1;
      for (let i = 0; i < kandidater.length; i++) {
        const k = kandidater[i];
        if (brukt[side][i] || (k.raa ?? k.token) !== raa) continue;
        if (bareLinje && sammenlign(linjeRundt(sidetekst, k.start, k.end)) !== blokk) continue;
        if (sammenlign(sidetekst.slice(k.start, k.end)) === verdi) return i;
        if (første < 0) første = i;
      }
      return første;
    };
    let i = blokk && blokk !== verdi ? pass(true) : -1;
    if (i < 0) i = pass(false);
    if (i < 0) return rettSpenn(s, retter!, false);
    brukt[side][i] = true;
    const iLaget = rettetLag[side][i];
    if (!iLaget) return undefined;
    return iLaget === kandidater[i] ? s : { ...s, token: iLaget.token };
  }
}

// ---------------------------------------------------------------------------
// New hits of a second scan

/**
 * The findings with each file's new hits merged in. A merged finding at the
 * place and of the type of an existing one keeps that one's id and decision;
 * survivors keep their place, new ones follow the file's last finding.
 */
export function flettNyeTreff(
  funn: readonly Funn[],
  filer: readonly { id: string }[],
  nyeTreff: readonly { fileId: string; treff: readonly Funn[] }[],
): { funn: Funn[]; nye: number } {
  let ut = [...funn];
  let nye = 0;
  const kjente = new Set(filer.map((f) => f.id));
  for (const { fileId, treff } of nyeTreff) {
    if (treff.length === 0 || (kjente.size > 0 && !kjente.has(fileId))) continue;
    const gamle = ut.filter((f) => f.fileId === fileId);
    const sted = (f: { type: string; start: number; end: number }) => `${f.type}\u0000${f.start}\u0000${f.end}`;
    const forSted = new Map(gamle.map((f) => [sted(f), f]));
    const flettet = flettModellfunn(gamle, treff.map((t) => ({ ...t, fileId }))).map((f) => {
      const før = forSted.get(sted(f));
      if (før) return { ...f, id: før.id, accepted: før.accepted };
      nye++;
      return { ...f, id: nyFunnId() };
    });
    const beholdteIder = new Map(flettet.filter((f) => forSted.has(sted(f))).map((f) => [f.id, f]));
    const nyeFunn = flettet.filter((f) => !forSted.has(sted(f)));
    const sist = ut.reduce((s, f, i) => (f.fileId === fileId ? i : s), -1);
    const resultat: Funn[] = [];
    ut.forEach((f, i) => {
      if (f.fileId !== fileId) resultat.push(f);
      else if (beholdteIder.has(f.id)) resultat.push(beholdteIder.get(f.id)!);
      if (i === sist) resultat.push(...nyeFunn);
    });
    if (sist < 0) resultat.push(...nyeFunn);
    ut = resultat;
  }
  return { funn: ut, nye };
}

// ---------------------------------------------------------------------------
// Corrections carried over to new codes

export interface Kodesett {
  liste: Sokeliste;
  kart: Kodekart;
}

function iRunder(rettinger: readonly Retting[]): Retting[][] {
  const ut: Retting[][] = [];
  for (const r of rettinger) {
    const siste = ut[ut.length - 1];
    if (siste && r.runde !== undefined && siste[0].runde === r.runde) siste.push(r);
    else ut.push([r]);
  }
  return ut;
}

/**
 * The stored corrections rewritten for new codes: a numbered correction follows
 * the place it named (a label renumbered after new findings keeps its
 * occurrence), a correction of every occurrence follows its value's code.
 * Each round is looked up with the rounds before it applied, as the copies apply them.
 */
export function flyttRettinger(
  rettinger: readonly Retting[], filer: readonly Merkelappfil[], gammel: Kodesett, ny: Kodesett,
): Retting[] {
  const verdiFor = new Map<string, string>();
  for (const [nokkel, kode] of gammel.kart) if (!verdiFor.has(merkelappnokkel(kode))) verdiFor.set(merkelappnokkel(kode), nokkel);
  const nyKode = (token: string): string => {
    const nokkel = verdiFor.get(merkelappnokkel(token));
    return (nokkel !== undefined ? ny.kart.get(nokkel) : undefined) ?? token;
  };
  const liste = (k: Kodesett, r: readonly Retting[]) => merkelappliste(filer, (f) => blokkfinner(f, k.liste, k.kart), r, true);
  const før: Retting[] = [];
  const ut: Retting[] = [];
  for (const runde of iRunder(rettinger)) {
    const nummererte = runde.some((r) => r.nr > 0 && !r.behold);
    const gamle = nummererte ? liste(gammel, før) : [];
    const nye = nummererte ? liste(ny, ut) : [];
    for (const r of runde) {
      if (r.behold) {
        ut.push(r);
        continue;
      }
      const til = r.til === undefined ? undefined : nyKode(r.til);
      const flyttet: Retting = { ...r, token: nyKode(r.token), ...(til !== undefined ? { til } : {}) };
      if (r.nr > 0) {
        const merke = merkelappnokkel(r.token);
        const sted = gamle.find((m) => m.merke === merke && !m.utenTelling && m.nr === r.nr && (r.fileId === undefined || m.fileId === r.fileId));
        const der = sted && nye.find((m) => m.fileId === sted.fileId && m.start === sted.start && m.end === sted.end && !m.utenTelling);
        if (der) {
          flyttet.token = der.token;
          flyttet.nr = der.nr;
        }
      }
      ut.push(flyttet);
    }
    før.push(...runde);
  }
  return ut;
}
