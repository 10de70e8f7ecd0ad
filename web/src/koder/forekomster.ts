// The occurrence finder: every place in one text where a value of the search
// list stands, as spans to replace with its code. Long lists go through a
// trigram index (per list) and long texts through a trigram position index
// (per text), so each entry only compares the positions of its rarest trigram.
import { STIFIL } from "../detect";
import { OCR_FORVEKSLINGER } from "../detect/sjekker";
import { kodeMonster, type Kodekart } from "./koder";
import {
  bakMerkelappHer,
  beholdteForekomster,
  erNavnHer,
  iSaksfelt,
  iSammeCelle,
  iStiEllerLenke,
  kortEllerManed,
  kortNavnHer,
  kortTallEllerManed,
  liknerDato,
  staarAlene,
  tallEllerManed,
  tekstform,
  vedSidenAvPerson,
} from "./kontekst";
import { ordtester as o } from "./ordtester";
import { foldetTekst, ocrFoldet, ocrSokeform, sokeform, tekstForan, type Foldet } from "./sokeform";
import { forekomstSpenn, type Spenn } from "./spenn";
import type { Sokeliste, Sokeord } from "./sokeord";

export interface Forekomstvalg {
  ocr?: boolean;
  sti?: boolean;
  linjekant?: boolean;
  celle?: string;
  brutt?: Set<string>;
}

let trigramFra = 256;
/** For the differential test: the list length from which the trigram machinery is used. */
export function _settTrigramFra(n: number | null): void {
  trigramFra = n ?? 256;
}
const TEKSTINDEKS_FRA = 4096;
const TEKSTINDEKS_TIL = 8_000_000;

const trigram = (s: string, i: number): number =>
  (s.charCodeAt(i) * 65536 + s.charCodeAt(i + 1)) * 65536 + s.charCodeAt(i + 2);

// ---------------------------------------------------------------------------
// Per-list index

interface Listeindeks {
  lengde: number;
  nål: string[];
  tett: (string | undefined)[];
  ocrNål: (string | undefined)[];
  alltid: number[];
  ocrPersoner: number[];
  etterTrigram: Map<number, number[]>;
  etterTettTrigram: Map<number, number[]>;
  elleveSifre: (string | undefined)[];
  merker: Uint32Array;
  pass: number;
}

const listeindekser = new WeakMap<Sokeord[], Listeindeks>();

function listeindeks(liste: Sokeord[]): Listeindeks {
  const husket = listeindekser.get(liste);
  if (husket && husket.lengde === liste.length) return husket;
  const x: Listeindeks = {
    lengde: liste.length,
    nål: [],
    tett: [],
    ocrNål: [],
    alltid: [],
    ocrPersoner: [],
    etterTrigram: new Map(),
    etterTettTrigram: new Map(),
    elleveSifre: [],
    merker: new Uint32Array(liste.length),
    pass: 0,
  };
  liste.forEach((s, i) => {
    const nål = sokeform(s.text);
    const ikkeBlanke = s.text.replace(/\s/gu, "").length;
    const tett = (s.type === "person" || s.type === "email" || s.type === "virksomhet") && ikkeBlanke >= 6 ? sokeform(s.text, true) : undefined;
    x.nål.push(nål);
    x.tett.push(tett);
    const sifre = s.text.replace(/\D/g, "");
    const elleve = (s.type === "fnr" || s.type === "dnr" || s.type === "kontonr") && sifre.length === 11 && /^[\d\s.\-–/\u00A0]+$/u.test(s.text);
    x.elleveSifre.push(elleve ? sifre : undefined);
    x.ocrNål.push(s.type === "person" && ikkeBlanke >= 6 ? ocrSokeform(s.text) : undefined);
    if (elleve || nål.length < 3 || (tett !== undefined && tett.length < 3)) x.alltid.push(i);
    if (s.type === "person" && ikkeBlanke >= 6) x.ocrPersoner.push(i);
    if (nål.length >= 3) {
      const k = trigram(nål, 0);
      x.etterTrigram.set(k, [...(x.etterTrigram.get(k) ?? []), i]);
    }
    if (tett && tett.length >= 3) {
      const k = trigram(tett, 0);
      x.etterTettTrigram.set(k, [...(x.etterTettTrigram.get(k) ?? []), i]);
    }
  });
  listeindekser.set(liste, x);
  return x;
}

// ---------------------------------------------------------------------------
// Per-text index

interface Tekstindeks {
  id: Map<number, number>;
  start: Int32Array;
  posisjoner: Int32Array;
}

function tekstindeks(flat: string): Tekstindeks | undefined {
  if (flat.length < TEKSTINDEKS_FRA || flat.length > TEKSTINDEKS_TIL) return undefined;
  const n = flat.length - 2;
  const id = new Map<number, number>();
  const ider = new Int32Array(n);
  const antall: number[] = [];
  for (let i = 0; i < n; i++) {
    const k = trigram(flat, i);
    let v = id.get(k);
    if (v === undefined) {
      v = antall.length;
      id.set(k, v);
      antall.push(0);
    }
    ider[i] = v;
    antall[v]++;
  }
  const start = new Int32Array(antall.length + 1);
  for (let v = 0; v < antall.length; v++) start[v + 1] = start[v] + antall[v];
  const fyll = start.slice(0, antall.length);
  const posisjoner = new Int32Array(n);
  for (let i = 0; i < n; i++) posisjoner[fyll[ider[i]]++] = i;
  return { id, start, posisjoner };
}

function finnIFlat(flat: string, nål: string, indeks: Tekstindeks | undefined): number[] {
  const ut: number[] = [];
  if (!nål) return ut;
  if (!indeks || nål.length < 3) {
    for (let i = flat.indexOf(nål); i >= 0; i = flat.indexOf(nål, i + 1)) ut.push(i);
    return ut;
  }
  let best = -1;
  let bestAntall = Infinity;
  for (let k = 0; k + 3 <= nål.length; k++) {
    const v = indeks.id.get(trigram(nål, k));
    if (v === undefined) return ut;
    const a = indeks.start[v + 1] - indeks.start[v];
    if (a < bestAntall) {
      bestAntall = a;
      best = k;
    }
  }
  const v = indeks.id.get(trigram(nål, best))!;
  for (let j = indeks.start[v]; j < indeks.start[v + 1]; j++) {
    const s = indeks.posisjoner[j] - best;
    if (s >= 0 && flat.startsWith(nål, s)) ut.push(s);
  }
  return ut.sort((a, b) => a - b);
}

interface Foldinger {
  tekst: string;
  plain: Foldet;
  plainIndeks?: Tekstindeks | null;
  tett?: Foldet;
  tettIndeks?: Tekstindeks | null;
  ocr?: Foldet;
  trigrammer?: Set<number>;
  tettTrigrammer?: Set<number>;
  elleve?: { start: number; end: number; tegn: string }[];
}

// The last few texts' folds and indexes, so the review model and the writer can ask again cheaply.
const foldbuffer: Foldinger[] = [];
function foldinger(tekst: string): Foldinger {
  const f = foldbuffer.find((x) => x.tekst === tekst);
  if (f) return f;
  const ny: Foldinger = { tekst, plain: foldetTekst(tekst) };
  foldbuffer.unshift(ny);
  if (foldbuffer.length > 4) foldbuffer.pop();
  return ny;
}

function trigramSett(flat: string, indeks: Tekstindeks | null | undefined): Set<number> {
  if (indeks) return new Set(indeks.id.keys());
  const s = new Set<number>();
  for (let i = 0; i + 3 <= flat.length; i++) s.add(trigram(flat, i));
  return s;
}

// ---------------------------------------------------------------------------
// 11-digit numbers with OCR look-alikes: the text is scanned once.


function elleveSifreRuns(tekst: string, ocr: boolean): { start: number; end: number; tegn: string }[] {
  const klasse = `[0-9${OCR_FORVEKSLINGER}${ocr ? "|" : ""}]`.replace("|]", "\\|]");
  const re = new RegExp(`(?<![\\p{L}\\p{N}])${klasse}(?:[ .\\-–/\\u00A0]?${klasse}){10}(?![\\p{L}\\p{N}])`, "gu");
  const ut: { start: number; end: number; tegn: string }[] = [];
  for (const m of tekst.matchAll(re)) {
    const tegn = m[0].replace(/[ .\-–/\u00A0]/g, "");
    const like = [...tegn].filter((c) => !(c >= "0" && c <= "9")).length;
    if (like >= 1 && like <= 2) ut.push({ start: m.index, end: m.index + m[0].length, tegn });
  }
  return ut;
}

// ---------------------------------------------------------------------------
// Checks per occurrence

const ENGELSK_S = new Set(["this", "thus", "his", "has", "was", "yes", "its", "is", "as", "us"]);
const PARTIKKEL = new Set(["al", "el", "ul", "abu", "abd", "ben", "bin", "ibn", "bint", "ait", "ou"]);
const HELGEN = /(?:^|[^\p{L}])(?:St\.|Sankt|Kong|Dronning|Prins|Prinsesse|Kronprins|Kronprinsesse|Hellige)[ \u00A0]+$/u;
const BOKST_SIFF = /[\p{L}\p{N}]/u;
const erSifferTegn = (c: string): boolean => c >= "0" && c <= "9";

function utvidPerson(tekst: string, ord: Sokeord, end: number): number {
  const c = tekst[end];
  if ((c === "s" || c === "S") && !BOKST_SIFF.test(tekst[end + 1] ?? "") && !ENGELSK_S.has(`${ord.text}s`.toLowerCase())) return end + 1;
  if ((c === "'" || c === "’") && (tekst[end + 1] === "s" || tekst[end + 1] === "S") && !BOKST_SIFF.test(tekst[end + 2] ?? "")) return end + 2;
  if ((c === " " || c === "\u00A0") && /^\p{Lu}\.(?![\p{L}\p{N}])/u.test(tekst.slice(end + 1, end + 4))) return end + 3;
  return end;
}

function iOrd(tekst: string, ord: Sokeord, start: number, end: number): boolean {
  const første = ord.text[0] ?? "";
  const siste = ord.text[ord.text.length - 1] ?? "";
  if (BOKST_SIFF.test(første) && start > 0) {
    // Decoded, so a percent escape just before counts as the character it encodes.
    const før = tekstForan(tekst, start, 1);
    const her = tekst[start];
    if (før && BOKST_SIFF.test(før) && erSifferTegn(før) === erSifferTegn(her)) return true;
  }
  if (BOKST_SIFF.test(siste) && end < tekst.length) {
    const etter = tekst[end];
    const her = tekst[end - 1];
    if (BOKST_SIFF.test(etter) && erSifferTegn(etter) === erSifferTegn(her)) return true;
  }
  return false;
}

function personOrd(liste: Sokeord[]): Set<string> {
  const ut = new Set<string>();
  for (const s of liste) if (s.type === "person") for (const w of s.text.split(/[\s-]+/)) if (w) ut.add(w.toLocaleLowerCase("nb-NO"));
  return ut;
}
const personOrdBuffer = new WeakMap<Sokeord[], { lengde: number; ord: Set<string> }>();
function personOrdFor(liste: Sokeord[]): Set<string> {
  const h = personOrdBuffer.get(liste);
  if (h && h.lengde === liste.length) return h.ord;
  const ord = personOrd(liste);
  personOrdBuffer.set(liste, { lengde: liste.length, ord });
  return ord;
}

function bindestrekNabo(tekst: string, ord: Sokeord, start: number, end: number, liste: Sokeord[]): boolean {
  if (ord.type !== "person" || ord.text.includes("-")) return false;
  let nabo: string | undefined;
  if (tekst[start - 1] === "-" && /\p{L}/u.test(tekst[start - 2] ?? "")) nabo = /[^\s]*$/u.exec(tekst.slice(Math.max(0, start - 41), start - 1))?.[0];
  else if (tekst[end] === "-" && /\p{Lu}/u.test(tekst[end + 1] ?? "")) nabo = /^[^\s]*/u.exec(tekst.slice(end + 1, end + 41))?.[0];
  if (nabo === undefined) return false;
  if (/[[\]]/.test(nabo) || PARTIKKEL.has(nabo.toLowerCase())) return false;
  return !personOrdFor(liste).has(nabo.toLocaleLowerCase("nb-NO").replace(/[^\p{L}]+$/u, ""));
}

const MANED_AAR = /^\d{1,2}[^\p{L}]+(?:19|20)\d\d$/u;

function forkastes(tekst: string, ord: Sokeord, start: number, end: number, liste: Sokeliste, filId: string | undefined, v: Forekomstvalg): boolean {
  const skrevet = tekst.slice(start, end);
  if (ord.alene && !staarAlene(tekst, start, end)) return true;
  if (ord.stor && !/^\p{Lu}/u.test(skrevet)) return true;
  if (ord.stor && ord.type === "person" && ord.text.length <= 3 && !(ord.iCelle && staarAlene(tekst, start, end))) {
    if (!kortNavnHer(tekst, start, ord, [ord.text])) return true;
  }
  if (ord.medPerson && !vedSidenAvPerson(tekst, start, end, liste) && !(ord.iRad && (staarAlene(tekst, start, end) || iSammeCelle(tekst, start, end, ord, v.linjekant)))) return true;
  if (ord.type === "saksnr") {
    if (tekstform(skrevet) !== tekstform(ord.text)) {
      if (ord.text.includes("/") && filId !== STIFIL && !iStiEllerLenke(tekst, start, end, v.sti, v.linjekant)) return true;
      if (kortEllerManed(ord.text, tekst, start) && !iSaksfelt(tekst, start, end, v.sti, v.linjekant)) return true;
    }
    if (/^\d+$/.test(ord.text) && (/\d[^\d \u00A0]+\d/u.test(skrevet) || o.pengerHer(tekst, start, end))) return true;
    if (kortTallEllerManed(ord.text) && liknerDato(tekst, start, end, v.sti, v.linjekant)) return true;
  }
  if (MANED_AAR.test(ord.text) && !tallEllerManed(skrevet)) return true;
  if (ord.bakMerkelapp && !bakMerkelappHer(tekst, start, end, ord, filId, v.celle)) return true;
  if (bindestrekNabo(tekst, ord, start, end, liste)) return true;
  if (ord.type === "person") {
    if (/^finn$/i.test(ord.text) && /^(?:\.no|-?annonse)/i.test(tekst.slice(end, end + 9))) return true;
    if (!ord.text.includes(" ") && HELGEN.test(tekst.slice(Math.max(0, start - 20), start))) return true;
    if (o.erTvetydigNavn(ord.text) && !erNavnHer(tekst, start, end, o.erNavneordSomOrd(ord.text), !!filId && !!ord.filer?.has(filId))) return true;
  }
  if ((ord.type === "yrke" || ord.type === "relasjon") && (/^[ \t]*[:|]/.test(tekst.slice(end, end + 10)) || skrevet.length === tekst.trim().length)) return true;
  return false;
}

// ---------------------------------------------------------------------------

export function finnForekomster(
  tekst: string,
  liste: Sokeliste,
  kart: Kodekart,
  filId?: string,
  valg: Forekomstvalg = {},
): Spenn[] {
  const ut: Spenn[] = [];
  if (!tekst || liste.length === 0) return ut;
  const tatt = new Uint8Array(tekst.length);
  for (const m of tekst.matchAll(kodeMonster)) tatt.fill(1, m.index, m.index + m[0].length);

  const f = foldinger(tekst);
  const x = listeindeks(liste);
  const medIndeks = liste.length >= trigramFra;
  if (medIndeks && f.plainIndeks === undefined) f.plainIndeks = tekstindeks(f.plain.flat) ?? null;
  const trengerTett = x.tett.some((t) => t !== undefined);
  if (trengerTett && !f.tett) f.tett = foldetTekst(tekst, true);
  if (trengerTett && medIndeks && f.tettIndeks === undefined) f.tettIndeks = tekstindeks(f.tett!.flat) ?? null;

  let kandidater: number[];
  if (medIndeks) {
    f.trigrammer ??= trigramSett(f.plain.flat, f.plainIndeks);
    if (f.tett) f.tettTrigrammer ??= trigramSett(f.tett.flat, f.tettIndeks);
    x.pass += 1;
    if (x.pass === 0xffffffff) {
      x.merker.fill(0);
      x.pass = 1;
    }
    const valgt: number[] = [];
    const ta = (i: number): void => {
      if (x.merker[i] !== x.pass) {
        x.merker[i] = x.pass;
        valgt.push(i);
      }
    };
    x.alltid.forEach(ta);
    if (valg.ocr) x.ocrPersoner.forEach(ta);
    for (const k of f.trigrammer) x.etterTrigram.get(k)?.forEach(ta);
    if (f.tettTrigrammer) for (const k of f.tettTrigrammer) x.etterTettTrigram.get(k)?.forEach(ta);
    kandidater = valgt.sort((a, b) => a - b);
  } else kandidater = liste.map((_, i) => i);

  const beholdt = filId !== undefined ? liste.beholdt?.get(filId) : undefined;
  const beholdte = beholdt?.length ? beholdteForekomster(tekst, beholdt, !!valg.ocr) : [];

  for (const i of kandidater) {
    const ord = liste[i];
    const kode = kart.get(ord.entityKey) ?? (ord.reserve !== undefined ? kart.get(ord.reserve) : undefined);
    if (!kode || !ord.text) continue;
    if (ord.kunIFilene && (filId === undefined || !ord.kunIFilene.has(filId))) continue;
    if (ord.type === "health" && filId !== undefined && liste.generelleFiler?.has(filId)) continue;

    const treff: [number, number][] = [];
    const plain = f.plain;
    for (const p of finnIFlat(plain.flat, x.nål[i], medIndeks ? f.plainIndeks ?? undefined : undefined))
      treff.push([plain.kart[p], plain.kartSlutt[p + x.nål[i].length - 1]]);
    const tett = x.tett[i];
    if (tett && f.tett) {
      for (const p of finnIFlat(f.tett.flat, tett, medIndeks ? f.tettIndeks ?? undefined : undefined))
        treff.push([f.tett.kart[p], f.tett.kartSlutt[p + tett.length - 1]]);
    }
    const ocrNål = x.ocrNål[i];
    if (valg.ocr && ocrNål) {
      f.ocr ??= ocrFoldet(plain);
      for (let p = f.ocr.flat.indexOf(ocrNål); p >= 0; p = f.ocr.flat.indexOf(ocrNål, p + 1)) {
        const s = f.ocr.kart[p];
        if (/^\p{Lu}/u.test(ord.text) && !/^\p{Lu}/u.test(tekst[s] ?? "")) continue;
        treff.push([s, f.ocr.kartSlutt[p + ocrNål.length - 1]]);
      }
    }
    const elleve = x.elleveSifre[i];
    if (elleve) {
      f.elleve ??= elleveSifreRuns(tekst, !!valg.ocr);
      for (const r of f.elleve) {
        if ([...r.tegn].every((c, k) => !(c >= "0" && c <= "9") || c === elleve[k]))
          treff.push([r.start, r.end]);
      }
    }

    const sett = new Set<number>();
    for (const [k0, n0] of treff.sort((a, b) => a[0] - b[0] || b[1] - a[1])) {
      if (sett.has(k0 * 1e7 + n0)) continue;
      sett.add(k0 * 1e7 + n0);
      const k = k0;
      let n = n0;
      if (n <= k) continue;
      if (ord.type === "person") n = utvidPerson(tekst, ord, n);
      if (iOrd(tekst, ord, k, n)) continue;
      if (forkastes(tekst, ord, k, n, liste, filId, valg)) continue;
      let opptatt = false;
      for (let j = k; j < n; j++) if (tatt[j]) {
        opptatt = true;
        break;
      }
      if (opptatt) continue;
      if (beholdte.length) {
        if (beholdte.some((b) => b.start <= k && b.end >= n)) continue;
        for (const b of beholdte) if (b.rene && b.start < n && b.end > k) valg.brutt?.add(`${filId}${b.verdi}`);
      }
      tatt.fill(1, k, n);
      ut.push(...forekomstSpenn(kart, kode, tekst.slice(k, n), k));
    }
  }
  return ut.sort((a, b) => a.start - b.start);
}
