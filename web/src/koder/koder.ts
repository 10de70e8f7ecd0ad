// The one grammar of codes in text, shared by every writer, verifier and
// restorer: tokens and labels, stored and display codes, variant letters of
// written forms, full pseudonym codes with sealed texts, the code list, and the
// patterns that find codes again. Every pattern here is anchored on a literal
// ("[" or a label) and has no nested repetition, so it stays linear on long
// bracket, letter or digit runs.
import { funntyper, type Funntypeid } from "../detect/funn";
import { hmacSha256 } from "../grunn/krypto";

export type Kodeform = "lapp" | "kort" | "full" | "svart";


// ---------------------------------------------------------------------------
// Vocabulary

const typer = Object.keys(funntyper) as Funntypeid[];

export function visningsnavn(type: Funntypeid): string {
  const label = funntyper[type].label;
  const i = label.indexOf(" / ");
  return i < 0 ? label : label.slice(0, i);
}

export function tokenFor(type: Funntypeid): string {
  return funntyper[type].token;
}

const typeAvToken = new Map<string, Funntypeid>(typer.map((t) => [funntyper[t].token, t]));

export function typeForToken(token: string): Funntypeid | undefined {
  return typeAvToken.get(token);
}

const typeAvLabel = new Map<string, Funntypeid>(typer.map((t) => [visningsnavn(t), t]));
typeAvLabel.set("Helse", "health");

/** The type of a stored, display or full code ("[PERSON_1]", "[Person 12b]", "[PERSON_VBTF…]"); nothing for other texts. */
export function typeForKode(kode: string): Funntypeid | undefined {
  const m = /^\[([^\]_ ]+)[_ ]/u.exec(kode);
  return m ? (typeAvToken.get(m[1]) ?? typeAvLabel.get(m[1])) : undefined;
}

const escape = (s: string): string => s.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&");
const lengstFørst = (a: string, b: string): number => b.length - a.length || (a < b ? -1 : a > b ? 1 : 0);
const LABELER = [...typeAvLabel.keys()].sort(lengstFørst).map(escape).join("|");

// ---------------------------------------------------------------------------
// Alphabets and digests

export const KODEBOKSTAVER = "ABCDEFGHJKMNPQRSTVWXYZ";
export const KODEALFABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

/** The first character a letter, then 5 bits at a time from the second byte on. */
export function kodeFraDigest(digest: Uint8Array, lengde: number): string {
  const n = Math.min(Math.max(Math.trunc(lengde), 1), 1 + Math.floor(((digest.length - 1) * 8) / 5));
  let ut = KODEBOKSTAVER[digest[0] % 22];
  let bit = 8;
  while (ut.length < n) {
    let v = 0;
    for (let k = 0; k < 5; k++, bit++) v = (v << 1) | ((digest[bit >> 3] >> (7 - (bit & 7))) & 1);
    ut += KODEALFABET[v];
  }
  return ut;
}

const utf8 = new TextEncoder();

/** The pseudonym code of one entity: HMAC under the code sub-key, length clamped to 4..32 as on the host. */
export function avledKode(kodenokkel: Uint8Array, type: string, entityKey: string, lengde = 10): string {
  const melding = utf8.encode(`vuzuv-pseudonym-1\0${type}\0${entityKey}`);
  return kodeFraDigest(hmacSha256(kodenokkel, melding), Math.min(Math.max(lengde, 4), 32));
}

/** The key id XXXX-XXXX from the id sub-key. */
export function nokkelIdFra(idnokkel: Uint8Array): string {
  const c = kodeFraDigest(hmacSha256(idnokkel, utf8.encode("id")), 8);
  return `${c.slice(0, 4)}-${c.slice(4, 8)}`;
}

export function normaliserKode(kode: string): string {
  return kode.toUpperCase().replace(/O/g, "0").replace(/[IL]/g, "1");
}

export function tilBase32(bytes: Uint8Array): string {
  let ut = "";
  let akk = 0;
  let biter = 0;
  for (const b of bytes) {
    akk = ((akk << 8) | b) & 0xffff;
    biter += 8;
    while (biter >= 5) {
      biter -= 5;
      ut += KODEALFABET[(akk >> biter) & 31];
    }
  }
  if (biter > 0) ut += KODEALFABET[(akk << (5 - biter)) & 31];
  return ut;
}

/** Null when a character is outside the alphabet or the fill bits are not zero. */
export function fraBase32(tekst: string): Uint8Array | null {
  const t = normaliserKode(tekst);
  const ut = new Uint8Array(Math.floor((t.length * 5) / 8));
  let n = 0;
  let akk = 0;
  let biter = 0;
  for (const c of t) {
    const v = KODEALFABET.indexOf(c);
    if (v < 0) return null;
    akk = ((akk << 5) | v) & 0xffff;
    biter += 5;
    if (biter >= 8) {
      biter -= 8;
      ut[n++] = (akk >> biter) & 0xff;
    }
  }
  if (biter >= 5 || (akk & ((1 << biter) - 1)) !== 0) return null;
  return ut.subarray(0, n);
}

/** Thin spaces next to white space are layout, not part of the written form. */
export function utenTynnrom(tekst: string): string {
  if (!tekst.includes("\u2009")) return tekst;
  return tekst.replace(/\u2009+(?=\s)|(?<=\s)\u2009+/gu, "");
}

// ---------------------------------------------------------------------------
// Shapes

const TOKEN = "[A-ZÆØÅ][A-ZÆØÅ.\\-]*";
/** Pattern 3: stored codes without variant letters. */
export const LAGRET_KODE = new RegExp(`\\[(${TOKEN})_(\\d+)\\]`, "gu");
const LAGRET_HEL = new RegExp(`^\\[(${TOKEN})_(\\d+)([A-Z]{0,3})\\]$`, "u");
const VISNING_HEL = new RegExp(`^\\[(${LABELER}) (\\d+)([a-z]{0,3})\\]$`, "u");
const FULL_HEL = new RegExp(`^\\[(${TOKEN})_([0-9A-Z]+)-[0-9A-Z]+\\]$`, "u");

export function visKode(kode: string): string {
  const m = LAGRET_HEL.exec(kode);
  if (!m) return kode;
  const type = typeForToken(m[1]);
  if (!type) return kode;
  return `[${visningsnavn(type)} ${m[2]}${m[3].toLowerCase()}]`;
}

/** The largest variant index a suffix can carry: "zzz". */
export const STORSTE_VARIANT = 676 + 25 * 26 * 26 - 1;

export class ForMangeSkrivemater extends Error {
  constructor(kode: string) {
    super(`Koden ${kode} har flere enn ${STORSTE_VARIANT + 1} skrivemåter; de ekstra kan ikke få egne koder.`);
  }
}

const bokstav = (i: number): string => String.fromCharCode(97 + i);

/** "" for 0; b-z; ba-zz up to 675; baa-zzz from 676, so no two indices share a suffix. */
export function variantSuffiks(indeks: number): string {
  if (indeks <= 0) return "";
  if (indeks < 26) return bokstav(indeks);
  if (indeks < 676) return bokstav(Math.floor(indeks / 26)) + bokstav(indeks % 26);
  const j = indeks - 676;
  if (indeks > STORSTE_VARIANT) throw new ForMangeSkrivemater(String(indeks));
  return bokstav(1 + Math.floor(j / 676)) + bokstav(Math.floor(j / 26) % 26) + bokstav(j % 26);
}

function suffiksIndeks(s: string): number {
  const v = [...s].map((c) => c.charCodeAt(0) - 97);
  if (v.length === 0) return 0;
  if (v.some((x) => x < 0 || x > 25) || v[0] === 0) return -1;
  if (v.length === 1) return v[0];
  if (v.length === 2) return v[0] * 26 + v[1];
  return 676 + (v[0] - 1) * 676 + v[1] * 26 + v[2];
}

const LAGRET_UTEN = new RegExp(`^\\[(${TOKEN})_(\\d+)\\]$`, "u");
const VISNING_UTEN = new RegExp(`^\\[(${LABELER}) (\\d+)\\]$`, "u");

export function medVariant(kode: string, indeks: number): string {
  if (indeks <= 0) return kode;
  const lagret = LAGRET_UTEN.test(kode);
  if (!lagret && !VISNING_UTEN.test(kode)) return kode;
  let suffiks: string;
  try {
    suffiks = variantSuffiks(indeks);
  } catch {
    throw new ForMangeSkrivemater(kode);
  }
  return `${kode.slice(0, -1)}${lagret ? suffiks.toUpperCase() : suffiks}]`;
}

export function fullKode(type: Funntypeid, kode: string, forseglet?: string | null): string {
  return `[${tokenFor(type)}_${kode}${forseglet ? `-${forseglet}` : ""}]`;
}

export function utenVariant(kode: string): string {
  let m = FULL_HEL.exec(kode);
  if (m) return `[${m[1]}_${m[2]}]`;
  m = LAGRET_HEL.exec(kode);
  if (m) return `[${m[1]}_${m[2]}]`;
  m = VISNING_HEL.exec(kode);
  if (m) return `[${m[1]} ${m[2]}]`;
  return kode;
}

// ---------------------------------------------------------------------------
// Variants of one run

/**
 * Who asks for a variant while the copies of later files are made ahead of
 * their turn. A variant's number is its place among the code's written forms
 * in the order the run meets them, so a form a later file numbers first is
 * only lent to it: taken back (and that file made again) when an earlier file
 * needs the code, its own once its turn has come.
 */
export interface Variantvakt {
  /** The asking file's place in the run; the file whose turn it is when the asker is not known. */
  hvem(): number;
  /** The place of the file whose turn it is: every earlier file is done. */
  fremst(): number;
  /** The file's copy is made again when its turn comes; throws when it is the asker. */
  igjen(hvem: number): void;
}

export class Variantkart {
  readonly kart = new Map<string, string[]>();
  private readonly indeks = new Map<string, Map<string, number>>();
  vakt?: Variantvakt;
  /** Code → the file that numbered its forms from `fra` on ahead of its turn. */
  private readonly lånt = new Map<string, { hvem: number; fra: number }>();

  nr(kode: string, tekst: string): number {
    let liste = this.kart.get(kode);
    let plass = this.indeks.get(kode);
    if (!liste || !plass) {
      liste = liste ?? [];
      plass = new Map(liste.map((t, i) => [t, i]));
      this.kart.set(kode, liste);
      this.indeks.set(kode, plass);
    }
    const vakt = this.vakt;
    const hvem = vakt?.hvem() ?? 0;
    const lån = this.lånt.get(kode);
    if (vakt && lån) {
      const i = plass.get(tekst);
      if (lån.hvem <= vakt.fremst()) this.lånt.delete(kode);
      else if (lån.hvem > hvem && (i === undefined || i >= lån.fra)) {
        this.taTilbake(lån.hvem);
        vakt.igjen(lån.hvem);
      } else if (lån.hvem < hvem) vakt.igjen(hvem);
    }
    const i = plass.get(tekst);
    if (i !== undefined) return i;
    if (liste.length > STORSTE_VARIANT) throw new ForMangeSkrivemater(kode);
    if (vakt && hvem > vakt.fremst() && !this.lånt.has(kode)) this.lånt.set(kode, { hvem, fra: liste.length });
    plass.set(tekst, liste.length);
    liste.push(tekst);
    return liste.length - 1;
  }

  /** The forms a file numbered ahead of its turn go again (they are the last of each code's list). */
  taTilbake(hvem: number): void {
    for (const [kode, lån] of [...this.lånt]) {
      if (lån.hvem !== hvem) continue;
      const liste = this.kart.get(kode)!;
      const plass = this.indeks.get(kode)!;
      for (const t of liste.splice(lån.fra)) plass.delete(t);
      this.lånt.delete(kode);
    }
  }

  tekstFor(variantkode: string): { lapp: string; tekst: string } | undefined {
    const lapp = utenVariant(variantkode);
    const liste = this.kart.get(visKode(lapp)) ?? this.kart.get(lapp);
    if (!liste) return undefined;
    const m = /([A-Za-z]{0,3})\]$/.exec(variantkode.slice(lapp.length - 1));
    const i = suffiksIndeks((m?.[1] ?? "").toLowerCase());
    if (i < 0 || i >= liste.length || medVariant(lapp, i) !== variantkode) return undefined;
    return { lapp, tekst: liste[i] };
  }
}

/** A code map from entity key to code text, optionally knowing the code of each written form. */
export type Kodekart = Map<string, string> & { forekomst?: (kode: string, tekst: string) => string };

export function medForekomst(oppforinger: Iterable<[string, string]>, varianter: Variantkart): Kodekart {
  const kart: Kodekart = new Map(oppforinger);
  kart.forekomst = (kode, tekst) => {
    const vis = visKode(kode);
    if (!/ \d+\]$/.test(vis)) return kode;
    return medVariant(kode, varianter.nr(vis, tekst));
  };
  return kart;
}

// ---------------------------------------------------------------------------
// Short marks for boxes

const MED_KODEDEL = /^\[([^\]_]+)_([0-9A-Z]+)\]$/u;

export function kortKoder(koder: Iterable<string>): { merke: (kode: string) => string; lengde: number } {
  const deler = new Set<string>();
  for (const k of koder) {
    const m = MED_KODEDEL.exec(utenVariant(k));
    if (m && m[2].length > 4) deler.add(m[2]);
  }
  let lengde = 4;
  for (; lengde < 32; lengde++) {
    const kuttet = new Set([...deler].map((d) => d.slice(0, lengde)));
    if (kuttet.size === deler.size) break;
  }
  const merke = (kode: string): string => {
    const u = utenVariant(kode);
    const m = MED_KODEDEL.exec(u);
    return m ? `[${m[1]}_${m[2].slice(0, lengde)}]` : u;
  };
  return { merke, lengde };
}

/**
 * Full pseudonym codes as images carry them: only as far as they differ, the
 * beginning the text copies show; null when no code would be shortened.
 */
export function kortBildekoder(koder: readonly string[]): ReturnType<typeof kortKoder> | null {
  const kort = kortKoder(koder);
  return koder.some((k) => kort.merke(k) !== utenVariant(k)) ? kort : null;
}

// ---------------------------------------------------------------------------
// The code list

export const KODELISTE_TITTEL = "Kodeliste fra Vuzuv";
export const KODELISTE_KOLONNER: readonly [string, string] = ["I teksten", "Full kode"];
const INNLEDNING =
  "Opplysningene i dette dokumentet er skjult bak koder. Tabellen viser hvilken full kode hver kort kode står for. " +
  "Kodene kan bare føres tilbake med avsenderens nøkkel. Ikke slett listen hvis dokumentet skal kunne føres tilbake.";

export function kodelisteInnledning(nokkelId?: string | null): string {
  return nokkelId ? `${INNLEDNING} Nøkkel: ${nokkelId}. Numrene i teksten gjelder bare med denne nøkkelen.` : INNLEDNING;
}

export type Kodepar = readonly [kort: string, full: string];

/** The list's texts as one record, for the Office and PDF writers. */
export interface Kodelisteinnhold {
  tittel: string;
  innledning: string;
  kolonner: readonly [string, string];
  rader: Kodepar[];
}

export function kodelisteInnhold(par: Kodepar[], nokkelId?: string | null): Kodelisteinnhold {
  return { tittel: KODELISTE_TITTEL, innledning: kodelisteInnledning(nokkelId), kolonner: KODELISTE_KOLONNER, rader: par };
}

export function kodelisteTekst(
  par: Kodepar[],
  oppsett: "tekst" | "md" | "csv" = "tekst",
  skilletegn = ";",
  linjeslutt = "\n",
  innledning = kodelisteInnledning(),
): string {
  const [k1, k2] = KODELISTE_KOLONNER;
  if (oppsett === "md") {
    return [`## ${KODELISTE_TITTEL}`, "", innledning, "", `| ${k1} | ${k2} |`, "| --- | --- |", ...par.map(([a, b]) => `| ${a} | ${b} |`)].join(
      linjeslutt,
    );
  }
  if (oppsett === "csv") {
    const felt = (f: string): string =>
      /[";,\n]/.test(f) || f.includes(skilletegn) ? `"${f.replace(/"/g, '""')}"` : f;
    const post = (...f: string[]): string => f.map(felt).join(skilletegn);
    return [post(KODELISTE_TITTEL), post(innledning), post(k1, k2), ...par.map(([a, b]) => post(a, b))].join(linjeslutt);
  }
  return [KODELISTE_TITTEL, "", innledning, "", `${k1}\t${k2}`, ...par.map(([a, b]) => `${a}\t${b}`)].join(linjeslutt);
}

const KODETEGN = "0-9A-Za-z\\-";
const BRUTT_KODE = new RegExp(`(\\[${TOKEN}_[${KODETEGN}]*)((?:[ \\t]*\\r?\\n[ \\t]*[${KODETEGN}]+)+)(?=\\])`, "gu");
const KODEPAR = new RegExp(
  `(\\[[^\\[\\]\\n]{1,40}\\])[\\s|;,"]+(\\[${TOKEN}_[0-9A-Za-z]+-[0-9A-Za-z]+\\])`,
  "gu",
);

export function lesKodeliste(tekst: string): Kodepar[] {
  const i = tekst.lastIndexOf(KODELISTE_TITTEL);
  if (i < 0) return [];
  const resten = tekst.slice(i).replace(BRUTT_KODE, (_h, start: string, brudd: string) => start + brudd.replace(/\s+/g, ""));
  const ut: Kodepar[] = [];
  for (const m of resten.matchAll(KODEPAR)) ut.push([m[1], m[2]]);
  return ut;
}

/** A whole list in the "tekst" layout as placed after a text (optionally in the e-mail's pre element). */
export const KODELISTE_BLOKK = new RegExp(
  `\\r?\\n\\r?\\n(?:<pre class="vuzuv-kodeliste">)?${escape(KODELISTE_TITTEL)}\\r?\\n\\r?\\n[^\\r\\n]*\\r?\\n\\r?\\n` +
    `${KODELISTE_KOLONNER.join("\\t")}(?:\\r?\\n\\[[^\\[\\]\\r\\n]{1,40}\\]\\t\\[[^\\[\\]\\r\\n]*\\])*(?:</pre>)?`,
  "u",
);

// ---------------------------------------------------------------------------
// Full codes in text

export interface FullKodeTreff {
  start: number;
  end: number;
  hele: string;
  type: Funntypeid;
  kode: string;
  chiffer?: string;
}

const BOKST = "A-Za-zÆØÅæøå";
const FULLE_KODER = new RegExp(
  `\\[([${BOKST}][${BOKST}.\\-]*)_([A-Za-z][A-Za-z0-9]{9,15})(?:-([A-Za-z0-9]{26,}))?\\]` +
    `|(?<!\\p{L}|\\p{N}|[_])([${BOKST}][${BOKST}.\\-_]*)_([A-Za-z][A-Za-z0-9]{9,15})(?:[-_]([A-Za-z0-9]{26,}))?(?!\\p{L}|\\p{N}|[_])`,
  "gu",
);

/** The type of a token word, and how many characters before it are not part of the code. */
export function typeForMerke(ord: string): { type: Funntypeid; hopp: number } | undefined {
  let hopp = 0;
  for (;;) {
    const type = typeForToken(ord.slice(hopp).toUpperCase().replace(/_/g, "-"));
    if (type) return { type, hopp };
    const neste = ord.indexOf("_", hopp);
    if (neste < 0) return undefined;
    hopp = neste + 1;
  }
}

export function finnFulleKoder(tekst: string): FullKodeTreff[] {
  const ut: FullKodeTreff[] = [];
  for (const m of tekst.matchAll(FULLE_KODER)) {
    const klammer = m[1] !== undefined;
    const ord = klammer ? m[1] : m[4];
    const kodeRå = klammer ? m[2] : m[5];
    const chiffer = klammer ? m[3] : m[6];
    const kode = normaliserKode(kodeRå);
    if (!/^[0-9A-Z]+$/.test(kode)) continue;
    const t = typeForMerke(ord);
    if (!t) continue;
    const skrevet = ord.slice(t.hopp);
    if (!chiffer && skrevet !== skrevet.toUpperCase()) continue;
    // Only a bare word can hold "_"; a dropped prefix shifts the span past it.
    const start = m.index + t.hopp;
    ut.push({ start, end: m.index + m[0].length, hele: m[0].slice(t.hopp), type: t.type, kode, chiffer: chiffer || undefined });
  }
  return ut;
}

// ---------------------------------------------------------------------------
// Recognition patterns

/** Display codes already in a text. */
export const merkelappMonster = new RegExp(`\\[(?:${LABELER}) \\d+[a-z]{0,3}\\]`, "gu");

/** Codes, keep markers and fixed labels: places the finder never codes again. */
export const kodeMonster = new RegExp(`\\[[A-ZÆØÅ][A-ZÆØÅ0-9_.\\-/ ]*\\]|${merkelappMonster.source}`, "gu");

/** Display codes with a fixed number as a reader may have rewritten them: any case, brackets optional. */
export const MERKELAPP_MED_NUMMER = new RegExp(
  `(?<!\\p{L}|\\p{N})\\[?(?:${LABELER})[ \\u00A0]\\d{5,8}[a-z]{0,3}\\]?(?!\\p{L}|\\p{N})`,
  "giu",
);

export function merkelappNokkel(kort: string): string {
  return `[${kort.replace(/^\[|\]$/g, "").replace(/\u00A0/g, " ").toLowerCase()}]`;
}

/** One pattern for the short codes of a list: bracketed, or bare between clean edges. Null for none. */
export function merkelappRegex(korte: Iterable<string>): RegExp | null {
  const deler = [...new Set([...korte].map((k) => k.replace(/^\[|\]$/g, "")).filter(Boolean))]
    .sort(lengstFørst)
    .map((k) => escape(k).replace(/[ \u00A0]/g, "[ \\u00A0]"));
  if (deler.length === 0) return null;
  const alt = deler.join("|");
  return new RegExp(`\\[(?:${alt})\\]|(?<!\\p{L}|\\p{N}|[\\[_])(?:${alt})(?![\\p{L}\\p{N}\\]])`, "giu");
}

export function ukjenteMerkelapper(tekst: string, kodeliste: Kodepar[] = lesKodeliste(tekst)): string[] {
  const kjente = new Set(kodeliste.map(([k]) => merkelappNokkel(k)));
  const ut = new Set<string>();
  for (const m of tekst.matchAll(MERKELAPP_MED_NUMMER)) if (!kjente.has(merkelappNokkel(m[0]))) ut.add(m[0]);
  return [...ut];
}
