// A ZIP's records read and written by us, so that a package written back keeps
// every header its writer made: an entry left as it was goes out byte for byte
// (local header, data, data descriptor and central record), an entry written
// anew keeps its original's fields (versions, flags, time, extra fields,
// attributes, comment, place) with its new CRC and sizes. The reader takes only
// a plain package whose every byte it can account for; anything else (ZIP64,
// several disks, encryption, overlapping or lying entries, extra fields we do
// not know, entries without a name of their own) is refused with `Zipfeil`, and
// the caller writes such a package the old way.
import { deflateRaw } from "pako/lib/deflate.js";
import { crc32 } from "./bildevask";

export class Zipfeil extends Error {
  constructor(melding: string) {
    super(melding);
    this.name = "Zipfeil";
  }
}

/** One entry as it stands in the file. */
export interface Zipoppforing {
  /** The name as JSZip reads it (UTF-8 with the UTF-8 flag, else one character a byte). */
  navn: string;
  metode: number;
  flagg: number;
  crc: number;
  pakketLengde: number;
  lengde: number;
  /** Local header with name and extra field. */
  lokal: Uint8Array;
  data: Uint8Array;
  /** The data descriptor after the data as written (signature or not), or empty. */
  beskrivelse: Uint8Array;
  /** Central record with name, extra field and comment. */
  sentral: Uint8Array;
  /** Where the local header began in its file. */
  start: number;
}

export interface Zipstruktur {
  oppføringer: Zipoppforing[];
  kommentar: Uint8Array;
}

const LOKAL = 0x04034b50;
const SENTRAL = 0x02014b50;
const SLUTT = 0x06054b50;
const ZIP64_FINNER = 0x07064b50;
const BESKRIVELSE = 0x08074b50;
const UTF8_FLAGG = 0x800;
const ETTERPA_FLAGG = 0x8;

// Extra fields that hold only times, owners and padding: anything else could
// carry bytes no reader of the copy looks at, and is not copied blind.
const KJENTE_TILLEGG = new Set([0x000a, 0x5455, 0x5855, 0x7855, 0x7875, 0xcafe, 0xd935, 0xa220]);

const visning = (b: Uint8Array) => new DataView(b.buffer, b.byteOffset, b.byteLength);
const UTF8 = new TextDecoder("utf-8");

function navnAv(bytes: Uint8Array, flagg: number): string {
  if (flagg & UTF8_FLAGG) return UTF8.decode(bytes);
  let s = "";
  for (const b of bytes) s += String.fromCharCode(b);
  return s;
}

function sjekkTillegg(v: DataView, fra: number, lengde: number): void {
  let p = fra;
  const slutt = fra + lengde;
  while (p < slutt) {
    if (p + 4 > slutt) throw new Zipfeil("et tilleggsfelt er avkuttet");
    const id = v.getUint16(p, true);
    const n = v.getUint16(p + 2, true);
    if (!KJENTE_TILLEGG.has(id)) throw new Zipfeil(`ukjent tilleggsfelt 0x${id.toString(16).padStart(4, "0")}`);
    p += 4 + n;
  }
  if (p !== slutt) throw new Zipfeil("et tilleggsfelt går forbi sin plass");
}

function finnSlutt(bytes: Uint8Array, v: DataView): number {
  const minst = Math.max(0, bytes.length - 22 - 0xffff);
  for (let p = bytes.length - 22; p >= minst; p--) {
    if (v.getUint32(p, true) === SLUTT && p + 22 + v.getUint16(p + 20, true) === bytes.length) return p;
  }
  throw new Zipfeil("fant ikke slutten på innholdslisten");
}

interface Sentralpost {
  navn: string;
  navnBytes: Uint8Array;
  metode: number;
  flagg: number;
  crc: number;
  pakketLengde: number;
  lengde: number;
  start: number;
  sentral: Uint8Array;
}

function lesSentral(bytes: Uint8Array, v: DataView, fra: number, til: number, antall: number): Sentralpost[] {
  const poster: Sentralpost[] = [];
  let p = fra;
  for (let i = 0; i < antall; i++) {
    if (p + 46 > til || v.getUint32(p, true) !== SENTRAL) throw new Zipfeil("innholdslisten er skadet");
    const n = v.getUint16(p + 28, true);
    const m = v.getUint16(p + 30, true);
    const k = v.getUint16(p + 32, true);
    const slutt = p + 46 + n + m + k;
    if (slutt > til) throw new Zipfeil("en post går forbi innholdslisten");
    if (v.getUint16(p + 34, true) !== 0) throw new Zipfeil("pakken ligger på flere disker");
    const post = {
      flagg: v.getUint16(p + 8, true),
      metode: v.getUint16(p + 10, true),
      crc: v.getUint32(p + 16, true),
      pakketLengde: v.getUint32(p + 20, true),
      lengde: v.getUint32(p + 24, true),
      start: v.getUint32(p + 42, true),
    };
    if ([post.pakketLengde, post.lengde, post.start].includes(0xffffffff)) throw new Zipfeil("ZIP64 leses ikke her");
    sjekkTillegg(v, p + 46 + n, m);
    const navnBytes = bytes.subarray(p + 46, p + 46 + n);
    poster.push({ ...post, navnBytes, navn: navnAv(navnBytes, post.flagg), sentral: bytes.subarray(p, slutt) });
    p = slutt;
  }
  if (p !== til) throw new Zipfeil("innholdslisten har bytes etter siste post");
  return poster;
}

const like = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((x, i) => x === b[i]);

function lesLokal(bytes: Uint8Array, v: DataView, s: Sentralpost, grense: number): Zipoppforing {
  const p = s.start;
  if (p + 30 > grense || v.getUint32(p, true) !== LOKAL) throw new Zipfeil(`${s.navn}: lokalhodet mangler`);
  const n = v.getUint16(p + 26, true);
  const m = v.getUint16(p + 28, true);
  const dataStart = p + 30 + n + m;
  if (dataStart > grense) throw new Zipfeil(`${s.navn}: lokalhodet går forbi sin plass`);
  if (!like(bytes.subarray(p + 30, p + 30 + n), s.navnBytes)) throw new Zipfeil(`${s.navn}: lokalhodet har et annet navn`);
  if (v.getUint16(p + 6, true) !== s.flagg || v.getUint16(p + 8, true) !== s.metode) throw new Zipfeil(`${s.navn}: lokalhodet sier noe annet`);
  if (s.flagg & 0x41) throw new Zipfeil(`${s.navn}: kryptert`);
  if (s.metode !== 0 && s.metode !== 8) throw new Zipfeil(`${s.navn}: ukjent pakkemåte`);
  if (s.metode === 0 && s.pakketLengde !== s.lengde) throw new Zipfeil(`${s.navn}: upakket del med to lengder`);
  sjekkTillegg(v, p + 30 + n, m);
  const lokaleTall = [v.getUint32(p + 14, true), v.getUint32(p + 18, true), v.getUint32(p + 22, true)];
  const sentraleTall = [s.crc, s.pakketLengde, s.lengde];
  const somSentral = lokaleTall.every((t, i) => t === sentraleTall[i]);
  if (!somSentral && !((s.flagg & ETTERPA_FLAGG) && lokaleTall.every((t) => t === 0))) throw new Zipfeil(`${s.navn}: lokalhodet oppgir andre lengder`);
  const dataSlutt = dataStart + s.pakketLengde;
  if (dataSlutt > grense) throw new Zipfeil(`${s.navn}: dataene går forbi sin plass`);
  let beskrivelse: Uint8Array = new Uint8Array(0);
  if (s.flagg & ETTERPA_FLAGG) {
    const tall = (q: number) => q + 12 <= grense && sentraleTall.every((t, i) => v.getUint32(q + 4 * i, true) === t);
    const medMerke = dataSlutt + 4 <= grense && v.getUint32(dataSlutt, true) === BESKRIVELSE && tall(dataSlutt + 4);
    if (medMerke) beskrivelse = bytes.subarray(dataSlutt, dataSlutt + 16);
    else if (tall(dataSlutt)) beskrivelse = bytes.subarray(dataSlutt, dataSlutt + 12);
    else throw new Zipfeil(`${s.navn}: databeskrivelsen mangler eller sier noe annet`);
  }
  return {
    navn: s.navn,
    metode: s.metode,
    flagg: s.flagg,
    crc: s.crc,
    pakketLengde: s.pakketLengde,
    lengde: s.lengde,
    lokal: bytes.subarray(p, dataStart),
    data: bytes.subarray(dataStart, dataSlutt),
    beskrivelse,
    sentral: s.sentral,
    start: p,
  };
}

/** Reads the package's records; throws `Zipfeil` on anything but a plain package whose entries account for themselves. */
export function lesZip(bytes: Uint8Array): Zipstruktur {
  if (bytes.length < 22) throw new Zipfeil("for kort til å være en zip");
  const v = visning(bytes);
  const slutt = finnSlutt(bytes, v);
  if (slutt >= 20 && v.getUint32(slutt - 20, true) === ZIP64_FINNER) throw new Zipfeil("ZIP64 leses ikke her");
  const [disk, startdisk, her, antall] = [4, 6, 8, 10].map((o) => v.getUint16(slutt + o, true));
  const størrelse = v.getUint32(slutt + 12, true);
  const fra = v.getUint32(slutt + 16, true);
  if (disk !== 0 || startdisk !== 0 || her !== antall) throw new Zipfeil("pakken ligger på flere disker");
  if (fra + størrelse !== slutt) throw new Zipfeil("innholdslisten ligger ikke der slutten sier");
  const poster = lesSentral(bytes, v, fra, slutt, antall);
  if (new Set(poster.map((p) => p.navn)).size !== poster.length) throw new Zipfeil("to oppføringer har samme navn");
  const oppføringer = poster.map((s) => lesLokal(bytes, v, s, fra));
  const etterSted = [...oppføringer].sort((a, b) => a.start - b.start);
  for (let i = 1; i < etterSted.length; i++) {
    const f = etterSted[i - 1];
    if (f.start + f.lokal.length + f.data.length + f.beskrivelse.length > etterSted[i].start) throw new Zipfeil(`${f.navn} og ${etterSted[i].navn} overlapper`);
  }
  return { oppføringer, kommentar: bytes.subarray(slutt + 22) };
}

/** An entry packed anew: its original's header when it had one, else fields of our own. */
export interface Nyoppforing {
  mal?: Zipoppforing;
  navn: string;
  metode: number;
  crc: number;
  lengde: number;
  data: Uint8Array;
  /** For an entry without an original. */
  tid?: Date;
  unix?: boolean;
  /** The central comment, when it is to be other than the original's. */
  kommentar?: Uint8Array;
}

/** An entry to write: as it stood (its comment replaced when given), or packed anew. */
export type Skrivedel = { som: Zipoppforing; kommentar?: Uint8Array } | Nyoppforing;

const erSom = (d: Skrivedel): d is { som: Zipoppforing; kommentar?: Uint8Array } => "som" in d;

/** Packs bytes as the method says: 0 stored, 8 deflated at the level (zlib's 6 unless told). */
export function pakk(innhold: Uint8Array, metode: number, nivå = 6): Uint8Array {
  return metode === 0 ? innhold : deflateRaw(innhold, { level: nivå });
}

/** A new entry of the given content, packed the way its original was (deflated when it has none). */
export function nyOppforing(navn: string, innhold: Uint8Array, mal?: Zipoppforing, nivå = 6): Nyoppforing {
  const metode = mal?.metode ?? 8;
  return { mal, navn, metode, crc: crc32(innhold), lengde: innhold.length, data: pakk(innhold, metode, nivå) };
}

/** DOS time and date in UTC, as JSZip reads them back. */
function dosTid(d: Date): [number, number] {
  const år = Math.min(Math.max(d.getUTCFullYear(), 1980), 2107);
  return [(d.getUTCHours() << 11) | (d.getUTCMinutes() << 5) | (d.getUTCSeconds() >> 1), ((år - 1980) << 9) | ((d.getUTCMonth() + 1) << 5) | d.getUTCDate()];
}

/** The central record with another comment. */
function medKommentar(sentral: Uint8Array, kommentar: Uint8Array): Uint8Array {
  const v = visning(sentral);
  const uten = 46 + v.getUint16(28, true) + v.getUint16(30, true);
  const ut = new Uint8Array(uten + kommentar.length);
  ut.set(sentral.subarray(0, uten));
  ut.set(kommentar, uten);
  visning(ut).setUint16(32, kommentar.length, true);
  return ut;
}

interface Skrevet {
  lokal: Uint8Array;
  data: Uint8Array;
  beskrivelse: Uint8Array;
  sentral: Uint8Array;
}

function utenMal(d: Nyoppforing): Skrevet {
  const navn = new TextEncoder().encode(d.navn);
  const flagg = navn.some((b) => b > 0x7f) ? UTF8_FLAGG : 0;
  const [tid, dato] = dosTid(d.tid ?? new Date());
  const lokal = new Uint8Array(30 + navn.length);
  const l = visning(lokal);
  l.setUint32(0, LOKAL, true);
  l.setUint16(4, 20, true);
  l.setUint16(6, flagg, true);
  l.setUint16(8, d.metode, true);
  l.setUint16(10, tid, true);
  l.setUint16(12, dato, true);
  l.setUint32(14, d.crc, true);
  l.setUint32(18, d.data.length, true);
  l.setUint32(22, d.lengde, true);
  l.setUint16(26, navn.length, true);
  lokal.set(navn, 30);
  const kommentar = d.kommentar ?? new Uint8Array(0);
  const sentral = new Uint8Array(46 + navn.length + kommentar.length);
  const s = visning(sentral);
  s.setUint32(0, SENTRAL, true);
  s.setUint16(4, d.unix ? 0x0314 : 20, true);
  sentral.set(lokal.subarray(4, 30), 6);
  s.setUint16(32, kommentar.length, true);
  s.setUint32(38, d.unix ? 0o100644 * 0x10000 : 0, true);
  sentral.set(navn, 46);
  sentral.set(kommentar, 46 + navn.length);
  return { lokal, data: d.data, beskrivelse: new Uint8Array(0), sentral };
}

/** An entry packed anew in its original's headers: new CRC and sizes where the original had them. */
function medMal(d: Nyoppforing & { mal: Zipoppforing }): Skrevet {
  const lokal = d.mal.lokal.slice();
  const l = visning(lokal);
  if (!(d.mal.flagg & ETTERPA_FLAGG) || l.getUint32(18, true) !== 0 || l.getUint32(22, true) !== 0) {
    l.setUint32(14, d.crc, true);
    l.setUint32(18, d.data.length, true);
    l.setUint32(22, d.lengde, true);
  }
  const beskrivelse = d.mal.beskrivelse.slice();
  if (beskrivelse.length) {
    const b = visning(beskrivelse);
    const o = beskrivelse.length === 16 ? 4 : 0;
    b.setUint32(o, d.crc, true);
    b.setUint32(o + 4, d.data.length, true);
    b.setUint32(o + 8, d.lengde, true);
  }
  const sentral = d.kommentar ? medKommentar(d.mal.sentral, d.kommentar) : d.mal.sentral.slice();
  const s = visning(sentral);
  s.setUint32(16, d.crc, true);
  s.setUint32(20, d.data.length, true);
  s.setUint32(24, d.lengde, true);
  return { lokal, data: d.data, beskrivelse, sentral };
}

function skrevetAv(d: Skrivedel): Skrevet {
  if (erSom(d)) return { ...d.som, sentral: d.kommentar ? medKommentar(d.som.sentral, d.kommentar) : d.som.sentral.slice() };
  if (d.metode === 0 && d.data.length !== d.lengde) throw new Zipfeil(`${d.navn}: upakket del med to lengder`);
  return d.mal ? medMal(d as Nyoppforing & { mal: Zipoppforing }) : utenMal(d);
}

/** Writes the entries in the order given (data, then the central records), then the end record with the package's comment. */
export function skrivZip(deler: readonly Skrivedel[], kommentar: Uint8Array = new Uint8Array(0)): Uint8Array {
  if (deler.length > 0xffff || kommentar.length > 0xffff) throw new Zipfeil("for mange oppføringer");
  const skrevne = deler.map(skrevetAv);
  const biter: Uint8Array[] = [];
  let pos = 0;
  for (const s of skrevne) {
    if (pos > 0xfffffffe) throw new Zipfeil("pakken blir for stor");
    visning(s.sentral).setUint32(42, pos, true);
    biter.push(s.lokal, s.data, s.beskrivelse);
    pos += s.lokal.length + s.data.length + s.beskrivelse.length;
  }
  const fra = pos;
  for (const s of skrevne) {
    biter.push(s.sentral);
    pos += s.sentral.length;
  }
  if (pos > 0xfffffffe) throw new Zipfeil("pakken blir for stor");
  const slutt = new Uint8Array(22 + kommentar.length);
  const v = visning(slutt);
  v.setUint32(0, SLUTT, true);
  v.setUint16(8, deler.length, true);
  v.setUint16(10, deler.length, true);
  v.setUint32(12, pos - fra, true);
  v.setUint32(16, fra, true);
  v.setUint16(20, kommentar.length, true);
  slutt.set(kommentar, 22);
  biter.push(slutt);
  const ut = new Uint8Array(pos + slutt.length);
  let p = 0;
  for (const b of biter) {
    ut.set(b, p);
    p += b.length;
  }
  return ut;
}
