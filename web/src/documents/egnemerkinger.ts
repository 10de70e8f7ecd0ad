// The user's own markings («Skjules alltid»): values that are always marked,
// each with its finding type, and the file a list is exported to and read from.
import { entityKeyFor, erFunntype, funntyper, type Funn, type Funntypeid, type Kilde } from "../detect/funn";

export interface Egenmerking {
  verdi: string;
  type: Funntypeid;
  lagt?: string;
  fra?: string;
  kilder?: string[];
}

/** The types the screens offer for an own marking. */
export const EGNE_TYPER: readonly Funntypeid[] = Object.freeze([
  "annet", "person", "address", "phone", "email", "date", "health", "virksomhet",
] as Funntypeid[]);

const FILFORMAT = "vuzuv-egne-merkinger";
const IKKE_LISTE = "Filen er ikke en liste over egne merkinger fra Vuzuv.";
const OVERSKRIFTER = new Set(["verdi", "ord", "uttrykk", "navn", "value", "word"]);

// Quotation marks, brackets and punctuation that a value loses at both ends.
const KANT = "\"'«»“”‘’()[\\]{}.,;:!?–—\\-";
const KANT_FORAN = new RegExp(`^[\\s${KANT}]+`, "u");
const KANT_BAK = new RegExp(`[\\s${KANT}]+$`, "u");

function liten(s: string): string {
  return s.toLowerCase();
}

export function renVerdi(tekst: string): string {
  return tekst.replace(KANT_FORAN, "").replace(KANT_BAK, "").replace(/\s+/gu, " ");
}

function dato(d: Date): string {
  return d.toISOString().slice(0, 10);
}

export function gjelderKilde(merking: Egenmerking, kildeId?: string): boolean {
  if (!merking.kilder || merking.kilder.length === 0) return true;
  return kildeId !== undefined && merking.kilder.includes(kildeId);
}

function escapeRegex(s: string): string {
  return s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

const ORDTEGN = /[\p{L}\p{N}]/u;

/** Whether a letter or digit ends just before the position (a pair of surrogates read as one). */
function ordtegnFør(tekst: string, pos: number): boolean {
  if (pos === 0) return false;
  const lav = tekst.charCodeAt(pos - 1);
  const start = lav >= 0xdc00 && lav <= 0xdfff && pos >= 2 && (tekst.charCodeAt(pos - 2) & 0xfc00) === 0xd800 ? pos - 2 : pos - 1;
  return ORDTEGN.test(String.fromCodePoint(tekst.codePointAt(start)!));
}

// The ASCII letters that a character outside ASCII folds to under the `iu` flags (the Kelvin
// sign and the long s); every other ASCII character matches only itself in either case.
const ASCII_FOLDING: Readonly<Record<string, string>> = { k: "[kK\\u212A]", s: "[sS\\u017F]" };

/**
 * The value's head up to its first character outside ASCII, as a pattern without `u` that
 * matches wherever the whole value can begin, or nothing when the value opens outside ASCII.
 * The web view's engine searches `iu` patterns several times slower than `i` alone, and a list
 * of 200 markings reads the text 200 times: the head finds the places, the value is tried there.
 */
export function asciiHode(ren: string): RegExp | undefined {
  let kilde = "";
  for (const c of ren) {
    if (c.charCodeAt(0) > 0x7f) break;
    kilde += c === " " ? "\\s+" : ASCII_FOLDING[c.toLowerCase()] ?? escapeRegex(c);
  }
  return kilde ? new RegExp(kilde, "gi") : undefined;
}

/** Every occurrence of the value: case-insensitive, any run of white space for a blank, whole words only. */
function finnVerdi(tekst: string, verdi: string): Array<[number, number]> {
  const ren = renVerdi(verdi);
  if (!ren) return [];
  const monster = ren.split(" ").map(escapeRegex).join("\\s+");
  // The word edge before is checked by hand: a look-behind makes the web view's regular
  // expressions ten times slower, and a list of 200 markings reads the text 200 times.
  const hode = asciiHode(ren);
  const re = new RegExp(`${monster}(?!\\p{L}|\\p{N})`, hode ? "iuy" : "giu");
  const neste = (fra: number): RegExpExecArray | null => {
    if (!hode) {
      re.lastIndex = fra;
      return re.exec(tekst);
    }
    hode.lastIndex = fra;
    for (let h = hode.exec(tekst); h; h = hode.exec(tekst)) {
      re.lastIndex = h.index;
      const m = re.exec(tekst);
      if (m) return m;
      hode.lastIndex = h.index + 1;
    }
    return null;
  };
  const ut: Array<[number, number]> = [];
  let fra = 0;
  for (let m = neste(0); m; m = neste(fra)) {
    if (!ordtegnFør(tekst, m.index)) {
      ut.push([m.index, m.index + m[0].length]);
      fra = m.index + m[0].length;
    }
    // A place refused by the edge before is tried again from the next character, as the look-behind would.
    else fra = m.index + (tekst.codePointAt(m.index)! > 0xffff ? 2 : 1);
  }
  return ut;
}

export function brukEgneMerkinger(
  funn: Funn[],
  merkinger: readonly Egenmerking[],
  tekst: string,
  fileId: string,
  kilde: Kilde = "liste",
  kildeId?: string,
): Funn[] {
  const gjeldende = merkinger.filter((m) => gjelderKilde(m, kildeId));
  if (gjeldende.length === 0 || !tekst) return funn;
  const nye: Funn[] = [];
  // The same markings sorted by start: they never overlap, so their ends are sorted too, and the
  // ones a span overlaps are a run found by a binary search (comparing every pair grew with the square of their count).
  const plassert: Funn[] = [];
  const forsteSomSlutterEtter = (i: number) => {
    let lo = 0, hi = plassert.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (plassert[mid].end <= i) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  for (const merking of gjeldende) {
    for (const [start, end] of finnVerdi(tekst, merking.verdi)) {
      const i = forsteSomSlutterEtter(start);
      if (i < plassert.length && plassert[i].start < end) continue;
      const ny: Funn = {
        id: `${kilde}-${fileId}-${start}`,
        fileId,
        type: merking.type,
        text: tekst.slice(start, end),
        start,
        end,
        confidence: 1,
        source: kilde,
        accepted: true,
        entityKey: entityKeyFor(merking.type, renVerdi(merking.verdi)),
      };
      nye.push(ny);
      plassert.splice(i, 0, ny);
    }
  }
  if (nye.length === 0) return funn;
  // A marking replaces the detected findings it covers. One that reaches past it stays: dropping
  // «Kari Nordmann» for a marking «Kari» would leave «Nordmann» in every copy.
  const dekket = (f: Funn) => {
    let lengde = 0;
    for (let i = forsteSomSlutterEtter(f.start); i < plassert.length && plassert[i].start < f.end; i++) {
      lengde += Math.min(plassert[i].end, f.end) - Math.max(plassert[i].start, f.start);
    }
    return lengde >= f.end - f.start;
  };
  const beholdt = funn.filter((f) => !dekket(f));
  return [...beholdt, ...nye].sort((a, b) => a.start - b.start);
}

function likVerdi(a: string, b: string): boolean {
  return liten(a) === liten(b);
}

export function leggTilEgen(
  liste: readonly Egenmerking[],
  verdi: string,
  type: Funntypeid,
  fra?: string,
  når: Date = new Date(),
  kilder?: readonly string[],
): Egenmerking[] {
  const ren = renVerdi(verdi);
  if (!ren) return [...liste];
  const gammel = liste.find((m) => likVerdi(m.verdi, ren));
  const ny: Egenmerking = { verdi: ren, type, lagt: dato(når), fra };
  if (fra === undefined) delete ny.fra;
  // A marking already there keeps the reach the user gave it; a new one gets the given folders.
  if (gammel?.kilder) ny.kilder = gammel.kilder;
  else if (!gammel && kilder?.length) ny.kilder = [...new Set(kilder)];
  return [...liste.filter((m) => !likVerdi(m.verdi, ren)), ny];
}

export function settKilder(liste: readonly Egenmerking[], verdi: string, kilder?: readonly string[]): Egenmerking[] {
  const ren = renVerdi(verdi);
  return liste.map((m) => {
    if (!likVerdi(m.verdi, ren)) return m;
    const { kilder: _gamle, ...uten } = m;
    return kilder && kilder.length > 0 ? { ...uten, kilder: [...new Set(kilder)] } : uten;
  });
}

export function fjernEgen(liste: readonly Egenmerking[], verdi: string): Egenmerking[] {
  const ren = renVerdi(verdi);
  return liste.filter((m) => !likVerdi(m.verdi, ren));
}

export function byttEgen(liste: readonly Egenmerking[], gammelVerdi: string, ny: Egenmerking): Egenmerking[] {
  const uten = fjernEgen(liste, gammelVerdi);
  const ren = renVerdi(ny.verdi);
  return ren ? [...uten, { ...ny, verdi: ren }] : uten;
}

export function skrivEgneMerkinger(merkinger: readonly Egenmerking[], når: Date = new Date()): string {
  const fil = {
    format: FILFORMAT,
    versjon: 1,
    laget: når.toISOString(),
    merkinger: merkinger.map((m) => ({ verdi: m.verdi, type: m.type })),
  };
  return JSON.stringify(fil, null, 2) + "\n";
}

export function typeFraTekst(tekst: string): Funntypeid {
  const t = liten(tekst.trim());
  if (!t) return "annet";
  if (erFunntype(t)) return t;
  for (const [id, ft] of Object.entries(funntyper) as Array<[Funntypeid, (typeof funntyper)[Funntypeid]]>) {
    const merke = liten(ft.label);
    if (merke === t || liten(ft.label.split(" / ")[0]) === t || liten(ft.token) === t) return id;
  }
  return "annet";
}

/** One pair of surrounding double quotes goes; inside such a cell a doubled quote is one (as CSV writes it). */
function utenAnforsel(celle: string): string {
  const t = celle.trim();
  return t.length >= 2 && t.startsWith('"') && t.endsWith('"') ? t.slice(1, -1).replace(/""/g, '"') : t;
}

/**
 * A plain line split on tabs, else on ";", else on the line's last ",": a
 * spreadsheet's CSV ("Storgata 1, Oslo;Adresse") keeps the comma in its value.
 */
function celler(linje: string): string[] {
  if (linje.includes("\t")) return linje.split("\t").map(utenAnforsel);
  if (linje.includes(";")) return linje.split(";").map(utenAnforsel);
  const komma = linje.lastIndexOf(",");
  return (komma >= 0 ? [linje.slice(0, komma), linje.slice(komma + 1)] : [linje]).map(utenAnforsel);
}

export function egneMerkinger(filtekst: string): Egenmerking[] {
  const tekst = filtekst.replace(/^\uFEFF/, "").trim();
  if (tekst.startsWith("{")) {
    const data: unknown = JSON.parse(tekst);
    const fil = data as { format?: unknown; merkinger?: unknown };
    if (fil === null || typeof fil !== "object" || fil.format !== FILFORMAT || !Array.isArray(fil.merkinger)) {
      throw new Error(IKKE_LISTE);
    }
    const ut: Egenmerking[] = [];
    for (const post of fil.merkinger as Array<{ verdi?: unknown; type?: unknown }>) {
      if (!post || typeof post.verdi !== "string") continue;
      const verdi = renVerdi(post.verdi);
      if (!verdi) continue;
      ut.push({ verdi, type: typeof post.type === "string" ? typeFraTekst(post.type) : "annet" });
    }
    return ut;
  }
  const ut: Egenmerking[] = [];
  for (const linje of tekst.split(/\r?\n/)) {
    if (!linje.trim()) continue;
    const c = celler(linje);
    const verdi = renVerdi(c[0]);
    if (!verdi) continue;
    if (ut.length === 0 && OVERSKRIFTER.has(liten(verdi))) continue;
    ut.push({ verdi, type: c.length > 1 ? typeFraTekst(c[c.length - 1]) : "annet" });
  }
  return ut;
}

export interface EgneSammenligning {
  nye: Egenmerking[];
  finnes: number;
  annenType: number;
}

function forsteAvHver(merkinger: readonly Egenmerking[]): Egenmerking[] {
  const sett = new Set<string>();
  return merkinger.filter((m) => {
    const k = liten(m.verdi);
    if (sett.has(k)) return false;
    sett.add(k);
    return true;
  });
}

export function sammenlignEgne(liste: readonly Egenmerking[], innkommende: readonly Egenmerking[]): EgneSammenligning {
  const kjent = new Map(liste.map((m) => [liten(m.verdi), m] as const));
  const ut: EgneSammenligning = { nye: [], finnes: 0, annenType: 0 };
  for (const m of forsteAvHver(innkommende)) {
    const der = kjent.get(liten(m.verdi));
    if (!der) ut.nye.push(m);
    else {
      ut.finnes += 1;
      if (der.type !== m.type) ut.annenType += 1;
    }
  }
  return ut;
}

export function importerEgne(
  liste: readonly Egenmerking[],
  innkommende: readonly Egenmerking[],
  modus: string,
  når: Date = new Date(),
): Egenmerking[] {
  const merk = (m: Egenmerking): Egenmerking => ({ verdi: m.verdi, type: m.type, lagt: dato(når), fra: "import" });
  if (modus === "erstatt") return forsteAvHver(innkommende).map(merk);
  return [...liste, ...sammenlignEgne(liste, innkommende).nye.map(merk)];
}
