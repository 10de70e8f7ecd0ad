// Cut-outs: the pixels a redaction covered, taken before it was drawn, packed,
// deflated and sealed with the pseudonym key's excerpt key, and carried inside
// the copy itself (a private PNG chunk, JPEG APP11 segments, the image parts of
// an Office package). With the key they are drawn back; without it they are
// ciphertext.
import { sha256 } from "../grunn/krypto";
import type { Bildekodek, Rgba } from "./bildeleser";
import { crc32 } from "./bildevask";
import { apnePakke, nyttBudsjett, pakkInn, pakkUt, skjot, type Pakke } from "./utpakking";

export interface Utsnitt {
  x: number;
  y: number;
  bredde: number;
  høyde: number;
  bilde: Uint8Array;
}

/** The cut-outs of one redaction. */
export type Utsnittlag = Utsnitt[];

export interface Bildeutsnitt {
  art: "bilde";
  bredde: number;
  høyde: number;
  /** Oldest first. */
  lag: Utsnittlag[];
}

export interface Pdfutsnitt {
  art: "pdf";
  forside: boolean;
  /** Per page its layers and further fields, kept as they are. */
  sider: ({ lag: Utsnittlag[] } & Record<string, unknown>)[];
  tekstlag: unknown;
  egenskaper: Record<string, unknown>;
}

export type Utsnittsinnhold = Bildeutsnitt | Pdfutsnitt;

/** What sealing needs of a key object. */
export interface Utsnittsnokkel {
  lukk(data: Uint8Array[]): Promise<Uint8Array[]>;
  åpne(data: Uint8Array[]): Promise<(Uint8Array | null)[]>;
}

export interface Utsnittsboks {
  x: number;
  y: number;
  bredde: number;
  hoyde: number;
}

const SKADET = "Utsnittene er skadet.";
const UKJENT_FORMAT = "Utsnittene har et format denne versjonen av Vuzuv ikke kjenner.";
const HODE = new TextEncoder().encode("VUZUV-UTSNITT-1\n");
const VEKST = 8;
const RUTENETT = 16;

// ---------------------------------------------------------------------------
// Taking and drawing back

/** A box grown by 8 pixels and snapped outward to the 16-pixel grid, inside the image. */
export function vokseUtsnitt(b: Utsnittsboks, W: number, H: number): Utsnittsboks {
  const x0 = Math.max(0, Math.floor((b.x - VEKST) / RUTENETT) * RUTENETT);
  const y0 = Math.max(0, Math.floor((b.y - VEKST) / RUTENETT) * RUTENETT);
  const x1 = Math.min(W, Math.ceil((b.x + b.bredde + VEKST) / RUTENETT) * RUTENETT);
  const y1 = Math.min(H, Math.ceil((b.y + b.hoyde + VEKST) / RUTENETT) * RUTENETT);
  return { x: x0, y: y0, bredde: Math.max(0, x1 - x0), hoyde: Math.max(0, y1 - y0) };
}

function forening(a: Utsnittsboks, b: Utsnittsboks): Utsnittsboks {
  const x0 = Math.min(a.x, b.x);
  const y0 = Math.min(a.y, b.y);
  return { x: x0, y: y0, bredde: Math.max(a.x + a.bredde, b.x + b.bredde) - x0, hoyde: Math.max(a.y + a.hoyde, b.y + b.hoyde) - y0 };
}

/** Boxes that overlap or touch become one, until none do. */
export function slaSammenUtsnitt(bokser: readonly Utsnittsboks[]): Utsnittsboks[] {
  const l = bokser.filter((b) => b.bredde > 0 && b.hoyde > 0).map((b) => ({ x: b.x, y: b.y, bredde: b.bredde, hoyde: b.hoyde }));
  const rører = (a: Utsnittsboks, b: Utsnittsboks) => a.x <= b.x + b.bredde && b.x <= a.x + a.bredde && a.y <= b.y + b.hoyde && b.y <= a.y + a.hoyde;
  for (let endret = true; endret; ) {
    endret = false;
    ytre: for (let i = 0; i < l.length; i++)
      for (let j = i + 1; j < l.length; j++)
        if (rører(l[i], l[j])) {
          l[i] = forening(l[i], l[j]);
          l.splice(j, 1);
          endret = true;
          break ytre;
        }
  }
  return l;
}

/** The pixels of a box of an image, rows of RGBA. */
export function beskjær(bilde: Rgba, b: Utsnittsboks): Rgba {
  const data = new Uint8Array(b.bredde * b.hoyde * 4);
  for (let r = 0; r < b.hoyde; r++) {
    const fra = ((b.y + r) * bilde.bredde + b.x) * 4;
    data.set(bilde.data.subarray(fra, fra + b.bredde * 4), r * b.bredde * 4);
  }
  return { bredde: b.bredde, høyde: b.hoyde, data };
}

/** Crops from a drawing surface, for cut-outs taken while drawing. */
export function fraFlate(ctx: CanvasRenderingContext2D): (b: Utsnittsboks) => Rgba {
  return (b) => {
    const d = ctx.getImageData(b.x, b.y, b.bredde, b.hoyde);
    return { bredde: b.bredde, høyde: b.hoyde, data: new Uint8Array(d.data.buffer, d.data.byteOffset, d.data.byteLength) };
  };
}

/** One layer of cut-outs: the regions merged, each cropped and encoded with quality 0.95. */
export async function lagUtsnitt(
  kilde: Rgba | ((b: Utsnittsboks) => Rgba),
  bokser: readonly Utsnittsboks[],
  kodek: Bildekodek,
  type: "image/png" | "image/jpeg" = "image/png",
): Promise<Utsnittlag> {
  const hent = typeof kilde === "function" ? kilde : (b: Utsnittsboks) => beskjær(kilde, b);
  const ut: Utsnittlag = [];
  for (const b of slaSammenUtsnitt(bokser.map((b) => ({ x: Math.round(b.x), y: Math.round(b.y), bredde: Math.round(b.bredde), hoyde: Math.round(b.hoyde) })))) {
    ut.push({ x: b.x, y: b.y, bredde: b.bredde, høyde: b.hoyde, bilde: await kodek.kod(hent(b), type, 0.95) });
  }
  return ut;
}

/** Draws the layers back into the pixels, the newest layer first, clipped at the image's edges. */
export async function tegnUtsnittTilbake(bilde: Rgba, lag: readonly Utsnittlag[], kodek: Bildekodek): Promise<number> {
  let antall = 0;
  for (let i = lag.length - 1; i >= 0; i--) {
    for (const u of lag[i]) {
      const d = await kodek.dekod(u.bilde);
      if (d.bredde !== u.bredde || d.høyde !== u.høyde) throw new Error("Et utsnitt har feil størrelse.");
      const x0 = Math.max(0, u.x);
      const x1 = Math.min(bilde.bredde, u.x + u.bredde);
      for (let r = Math.max(0, u.y); r < Math.min(bilde.høyde, u.y + u.høyde) && x1 > x0; r++) {
        const fra = ((r - u.y) * u.bredde + (x0 - u.x)) * 4;
        bilde.data.set(d.data.subarray(fra, fra + (x1 - x0) * 4), (r * bilde.bredde + x0) * 4);
      }
      antall++;
    }
  }
  return antall;
}

// ---------------------------------------------------------------------------
// Packing and sealing

function utsnittIInnhold(innhold: Utsnittsinnhold): Utsnittlag[] {
  if (innhold.art === "bilde") return innhold.lag;
  return innhold.sider.flatMap((s) => s.lag);
}

/** Length-prefixed JSON with every cut-out's image replaced by its index, then the images. */
export function pakkUtsnitt(innhold: Utsnittsinnhold): Uint8Array {
  const biter: Uint8Array[] = [];
  const utenBilder = (lag: Utsnittlag[]) =>
    lag.map((l) => l.map(({ bilde, ...u }) => ({ ...u, bit: biter.push(bilde) - 1 })));
  const json =
    innhold.art === "bilde"
      ? { ...innhold, lag: utenBilder(innhold.lag) }
      : { ...innhold, sider: innhold.sider.map((s) => ({ ...s, lag: utenBilder(s.lag) })) };
  const tekst = new TextEncoder().encode(JSON.stringify({ ...json, biter: biter.map((b) => b.length) }));
  const ut = new Uint8Array(4 + tekst.length + biter.reduce((s, b) => s + b.length, 0));
  new DataView(ut.buffer).setUint32(0, tekst.length);
  ut.set(tekst, 4);
  let pos = 4 + tekst.length;
  for (const b of biter) {
    ut.set(b, pos);
    pos += b.length;
  }
  return ut;
}

const erTall = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

export function pakkUtUtsnitt(bytes: Uint8Array): Utsnittsinnhold {
  if (bytes.length < 4) throw new Error(SKADET);
  const n = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength).getUint32(0);
  if (4 + n > bytes.length) throw new Error(SKADET);
  let json: Record<string, unknown>;
  try {
    json = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(bytes.subarray(4, 4 + n)));
  } catch {
    throw new Error(SKADET);
  }
  if (!json || typeof json !== "object") throw new Error(SKADET);
  if (json.art !== "bilde" && json.art !== "pdf") throw new Error(UKJENT_FORMAT);
  const lengder = json.biter;
  if (!Array.isArray(lengder) || !lengder.every((l) => Number.isInteger(l) && l >= 0)) throw new Error(SKADET);
  const biter: Uint8Array[] = [];
  let pos = 4 + n;
  for (const l of lengder as number[]) {
    biter.push(bytes.subarray(pos, pos + l));
    pos += l;
  }
  if (pos !== bytes.length) throw new Error(SKADET);
  const medBilder = (lag: unknown): Utsnittlag[] => {
    if (!Array.isArray(lag)) throw new Error(SKADET);
    return lag.map((l) => {
      if (!Array.isArray(l)) throw new Error(SKADET);
      return l.map((u: Record<string, unknown>) => {
        const bit = u?.bit;
        if (!Number.isInteger(bit) || (bit as number) < 0 || (bit as number) >= biter.length) throw new Error(SKADET);
        if (![u.x, u.y, u.bredde, u.høyde].every(erTall)) throw new Error(SKADET);
        return { x: u.x as number, y: u.y as number, bredde: u.bredde as number, høyde: u.høyde as number, bilde: biter[bit as number] };
      });
    });
  };
  delete json.biter;
  if (json.art === "bilde") {
    if (!erTall(json.bredde) || !erTall(json.høyde)) throw new Error(SKADET);
    return { art: "bilde", bredde: json.bredde, høyde: json.høyde, lag: medBilder(json.lag) };
  }
  if (!Array.isArray(json.sider)) throw new Error(SKADET);
  return {
    art: "pdf",
    forside: json.forside === true,
    sider: json.sider.map((s: Record<string, unknown>) => ({ ...s, lag: medBilder(s?.lag) })),
    tekstlag: json.tekstlag,
    egenskaper: json.egenskaper && typeof json.egenskaper === "object" ? (json.egenskaper as Record<string, unknown>) : {},
  };
}

/** Packed, deflated (zlib) and sealed with the key's excerpt sealing. */
export async function forseglUtsnitt(nokkel: Utsnittsnokkel, innhold: Utsnittsinnhold): Promise<Uint8Array> {
  const [forseglet] = await nokkel.lukk([await pakkInn(pakkUtsnitt(innhold), "deflate")]);
  return forseglet;
}

export function erForseglet(b: Uint8Array): boolean {
  return b.length > HODE.length + 12 && HODE.every((x, i) => b[i] === x);
}

/** The payload from the first key that opens it; null when these are no sealed cut-outs or no key fits. */
export async function apneUtsnitt(nokler: readonly Utsnittsnokkel[], forseglet: Uint8Array): Promise<Utsnittsinnhold | null> {
  if (!erForseglet(forseglet)) return null;
  for (const nokkel of nokler) {
    const [klar] = await nokkel.åpne([forseglet]);
    if (!klar) continue;
    let pakket: Uint8Array;
    try {
      // Inflated under the unpacker's limits: a sealed bomb is still a bomb.
      pakket = await pakkUt(klar, "deflate", nyttBudsjett());
    } catch {
      throw new Error(SKADET);
    }
    return pakkUtUtsnitt(pakket);
  }
  return null;
}

// ---------------------------------------------------------------------------
// Containers

const PNG_MERKE = [0x89, 0x50, 0x4e, 0x47];
const CHUNKTYPE = "moUt";
const APP11 = 0xeb;
const MERKELAPP = [0x56, 0x55, 0x5a, 0x55, 0x56, 0x00]; // "VUZUV\0"
const DELSTØRRELSE = 65_523;
const MAKS_DELER = 65_535;

export const erPng = (b: Uint8Array) => b.length > 8 && PNG_MERKE.every((x, i) => b[i] === x);
export const erJpeg = (b: Uint8Array) => b.length > 4 && b[0] === 0xff && b[1] === 0xd8;

const u32 = (b: Uint8Array, i: number) => ((b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]) >>> 0;
const u16 = (b: Uint8Array, i: number) => (b[i] << 8) | b[i + 1];

interface Stykke {
  start: number;
  slutt: number;
  type: string;
  data: Uint8Array;
}

function pngStykker(b: Uint8Array): Stykke[] {
  const ut: Stykke[] = [];
  for (let i = 8; i + 12 <= b.length; ) {
    const n = u32(b, i);
    if (i + 12 + n > b.length) break;
    const type = String.fromCharCode(...b.subarray(i + 4, i + 8));
    ut.push({ start: i, slutt: i + 12 + n, type, data: b.subarray(i + 8, i + 8 + n) });
    i += 12 + n;
    if (type === "IEND") break;
  }
  return ut;
}

/** JPEG segments up to the start of the scan; `type` is the marker byte, `data` what follows the length. */
function jpegStykker(b: Uint8Array): Stykke[] {
  const ut: Stykke[] = [];
  for (let i = 2; i + 4 <= b.length && b[i] === 0xff; ) {
    const m = b[i + 1];
    if (m === 0xda || m === 0xd9) break;
    const n = u16(b, i + 2);
    if (n < 2 || i + 2 + n > b.length) break;
    ut.push({ start: i, slutt: i + 2 + n, type: String.fromCharCode(m), data: b.subarray(i + 4, i + 2 + n) });
    i += 2 + n;
  }
  return ut;
}

const erVårDel = (s: Stykke) =>
  s.type.charCodeAt(0) === APP11 && s.data.length >= 10 && MERKELAPP.every((x, i) => s.data[i] === x);

/** The sealed payload laid into the image; `deler` are the embedded pieces as a reader of the container sees them. */
export function leggUtsnittIBilde(bytes: Uint8Array, forseglet: Uint8Array): { bytes: Uint8Array; deler: Uint8Array[] } {
  if (erPng(bytes)) {
    const slutt = pngStykker(bytes).find((s) => s.type === "IEND");
    if (!slutt) throw new Error("PNG uten slutt.");
    const chunk = new Uint8Array(12 + forseglet.length);
    const v = new DataView(chunk.buffer);
    v.setUint32(0, forseglet.length);
    chunk.set(new TextEncoder().encode(CHUNKTYPE), 4);
    chunk.set(forseglet, 8);
    v.setUint32(8 + forseglet.length, crc32(chunk.subarray(4, 8 + forseglet.length)));
    return { bytes: skjot([bytes.subarray(0, slutt.start), chunk, bytes.subarray(slutt.start)]), deler: [chunk.subarray(8, 8 + forseglet.length)] };
  }
  if (erJpeg(bytes)) {
    const antall = Math.ceil(forseglet.length / DELSTØRRELSE);
    if (antall > MAKS_DELER) throw new Error("Utsnittene er for store for et JPEG.");
    const app0 = jpegStykker(bytes).filter((s) => s.type === "\xe0").at(-1);
    const etter = app0 ? app0.slutt : 2;
    const segmenter: Uint8Array[] = [];
    for (let i = 0; i < antall; i++) {
      const bit = forseglet.subarray(i * DELSTØRRELSE, (i + 1) * DELSTØRRELSE);
      const seg = new Uint8Array(4 + 10 + bit.length);
      const v = new DataView(seg.buffer);
      seg[0] = 0xff;
      seg[1] = APP11;
      v.setUint16(2, 2 + 10 + bit.length);
      seg.set(MERKELAPP, 4);
      v.setUint16(10, i);
      v.setUint16(12, antall);
      seg.set(bit, 14);
      segmenter.push(seg);
    }
    return { bytes: skjot([bytes.subarray(0, etter), ...segmenter, bytes.subarray(etter)]), deler: segmenter.map((s) => s.subarray(4)) };
  }
  throw new Error("Utsnitt kan bare legges i PNG og JPEG.");
}

/** The sealed payload an image carries, or null. */
export function hentUtsnittFraBilde(bytes: Uint8Array): Uint8Array | null {
  if (erPng(bytes)) return pngStykker(bytes).find((s) => s.type === CHUNKTYPE)?.data ?? null;
  if (!erJpeg(bytes)) return null;
  const våre = jpegStykker(bytes).filter(erVårDel);
  if (våre.length === 0) return null;
  const antall = u16(våre[0].data, 8);
  const deler: Uint8Array[] = new Array(antall);
  for (const s of våre) {
    const i = u16(s.data, 6);
    if (i < antall) deler[i] = s.data.subarray(10);
  }
  for (let i = 0; i < antall; i++) if (!deler[i]) return null;
  return antall === 0 ? null : skjot(deler);
}

/** The image without our chunk or segments; every other byte as it was. */
export function fjernUtsnittFraBilde(bytes: Uint8Array): Uint8Array {
  const stykker = erPng(bytes) ? pngStykker(bytes).filter((s) => s.type === CHUNKTYPE) : erJpeg(bytes) ? jpegStykker(bytes).filter(erVårDel) : [];
  if (stykker.length === 0) return bytes;
  const deler: Uint8Array[] = [];
  let pos = 0;
  for (const s of stykker) {
    deler.push(bytes.subarray(pos, s.start));
    pos = s.slutt;
  }
  deler.push(bytes.subarray(pos));
  return skjot(deler);
}

/** The image with the pixels of its sealed cut-outs drawn back; null when it carries none. */
export async function gjenopprettBilde(
  bytes: Uint8Array,
  nokler: readonly Utsnittsnokkel[],
  kodek: Bildekodek,
): Promise<{ bytes: Uint8Array; områder: number } | null> {
  const forseglet = hentUtsnittFraBilde(bytes);
  if (!forseglet) return null;
  const innhold = await apneUtsnitt(nokler, forseglet);
  if (!innhold) throw new Error("utsnittene i bildet er laget med en nøkkel Vuzuv ikke har, eller endret");
  if (innhold.art !== "bilde") throw new Error("utsnittene i bildet er skadet");
  const renset = fjernUtsnittFraBilde(bytes);
  if (utsnittIInnhold(innhold).every((l) => l.length === 0)) return { bytes: renset, områder: 0 };
  const bilde = await kodek.dekod(renset);
  if (bilde.bredde !== innhold.bredde || bilde.høyde !== innhold.høyde) throw new Error("bildet har en annen størrelse enn da utsnittene ble tatt");
  const områder = await tegnUtsnittTilbake(bilde, innhold.lag, kodek);
  const ut = erPng(renset) ? await kodek.kod(bilde, "image/png") : await kodek.kod(bilde, "image/jpeg", 0.95);
  return { bytes: ut, områder };
}

// ---------------------------------------------------------------------------
// Office packages

/** Lower-case hexadecimal SHA-256 of the bytes. */
export function bildeAvtrykk(bytes: Uint8Array): string {
  let ut = "";
  for (const x of sha256(bytes)) ut += x.toString(16).padStart(2, "0");
  return ut;
}

/**
 * Lays each redacted image's sealed cut-outs into the package's image parts
 * with the same content (as written, or after `transform`). The package is
 * opened and written through the capped unpacker, so a part that inflates
 * past its limit is refused instead of filling the memory.
 */
export async function leggUtsnittIOffice(
  pakkebytes: Uint8Array,
  bilder: readonly { bilde: Uint8Array; konvolutt: Uint8Array }[],
  transform?: (b: Uint8Array) => Uint8Array,
): Promise<{ bytes: Uint8Array; deler: Uint8Array[]; mangler: number }> {
  const etterAvtrykk = new Map<string, number>();
  bilder.forEach((b, i) => {
    etterAvtrykk.set(bildeAvtrykk(b.bilde), i);
    if (transform) etterAvtrykk.set(bildeAvtrykk(transform(b.bilde)), i);
  });
  const pakke = await apnePakke(pakkebytes);
  const brukt = new Set<number>();
  const deler: Uint8Array[] = [];
  for (const navn of pakke.navn()) {
    const data = await pakke.bytes(navn);
    if (!erPng(data) && !erJpeg(data)) continue;
    const i = etterAvtrykk.get(bildeAvtrykk(data));
    if (i === undefined) continue;
    const lagt = leggUtsnittIBilde(data, bilder[i].konvolutt);
    pakke.zip.file(navn, lagt.bytes, { createFolders: false });
    deler.push(...lagt.deler);
    brukt.add(i);
  }
  const mangler = bilder.length - brukt.size;
  if (deler.length === 0) return { bytes: pakkebytes, deler, mangler };
  return { bytes: await pakke.skriv(), deler, mangler };
}

export interface Officebilder {
  /** Pictures whose cut-outs were drawn back. */
  gjort: number;
  /** Pictures with cut-outs that could not be drawn back. */
  ikke: number;
  områder: number;
  /** One remark per picture that failed: "<part>: <message>". */
  feil: string[];
}

/**
 * Draws the sealed cut-outs back into every picture part of an opened package
 * that carries them, in place; a picture without cut-outs, or one whose
 * cut-outs no key opens, stays as it is. Without a codec nothing is drawn and
 * each such picture counts as not done.
 */
export async function gjenopprettBilderIOffice(
  pakke: Pakke,
  nokler: readonly Utsnittsnokkel[],
  kodek: Bildekodek | null,
): Promise<Officebilder> {
  const ut: Officebilder = { gjort: 0, ikke: 0, områder: 0, feil: [] };
  for (const navn of pakke.navn()) {
    if (/\.(?:xml|rels|vml)$/i.test(navn)) continue;
    const data = await pakke.bytes(navn);
    if (!hentUtsnittFraBilde(data)) continue;
    if (!kodek) {
      ut.ikke++;
      continue;
    }
    try {
      const r = await gjenopprettBilde(data, nokler, kodek);
      if (!r) continue;
      pakke.zip.file(navn, r.bytes, { createFolders: false });
      ut.gjort++;
      ut.områder += r.områder;
    } catch (e) {
      ut.ikke++;
      ut.feil.push(`${navn}: ${e instanceof Error ? e.message : String(e)}`);
    }
  }
  return ut;
}
