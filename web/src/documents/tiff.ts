// TIFF: the page count, and rebuilds that keep only what draws the picture
// (no EXIF, XMP, IPTC, names or dates), of the whole file or of one page at a
// time. Every offset and count is checked against the file before it is
// used, so a hostile file gives up instead of reading past its end, looping
// or asking for more memory than it holds.
import { bildeformat } from "./bildevask";

// Baseline and image tags; everything else is metadata.
const BEHOLDTE = new Set<number>([
  254, 255, 256, 257, 258, 259, 262, 263, 264, 265, 266, 273, 274, 277, 278, 279, 280, 281, 282, 283, 284, 286, 287,
  290, 291, 292, 293, 296, 297, 301, 317, 318, 319, 320, 321, 322, 323, 324, 325, 332, 334, 336, 338, 339, 340, 341,
  342, 347, 512, 513, 514, 515, 517, 518, 519, 520, 521, 529, 530, 531, 532,
]);
// Bytes per value of each field type (1 BYTE … 13 IFD); 0 for unknown types.
const TYPESTØRRELSE = [0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4];
const SHORT = 3;
const LONG = 4;

const MAKS_KATALOGER = 64;
const MAKS_KATALOGER_PER_SIDE = 4096;
const MAKS_TELLING = 10_000;

// Old-style JPEG tables point into the file with offsets of their own; such files are not rebuilt.
const TABELLPEKERE = [519, 520, 521];

class Ugyldig extends Error {}

interface Felt {
  tag: number;
  type: number;
  antall: number;
  /** The value's bytes in the file's byte order; empty for tags that are not kept. */
  verdi: Uint8Array;
}

interface Katalog {
  felt: Felt[];
  neste: number;
}

class Leser {
  readonly v: DataView;
  readonly le: boolean;
  constructor(readonly b: Uint8Array) {
    this.v = new DataView(b.buffer, b.byteOffset, b.byteLength);
    this.le = b[0] === 0x49;
  }
  u16(o: number): number {
    if (o < 0 || o + 2 > this.b.length) throw new Ugyldig();
    return this.v.getUint16(o, this.le);
  }
  u32(o: number): number {
    if (o < 0 || o + 4 > this.b.length) throw new Ugyldig();
    return this.v.getUint32(o, this.le);
  }
  del(o: number, n: number): Uint8Array {
    if (o < 0 || n < 0 || o + n > this.b.length) throw new Ugyldig();
    return this.b.subarray(o, o + n);
  }

  /** The directory at `o`; `medVerdier` false reads only tags and inline values (enough to count pages). */
  katalog(o: number, medVerdier = true): Katalog {
    const n = this.u16(o);
    if (o + 2 + 12 * n + 4 > this.b.length) throw new Ugyldig();
    const felt: Felt[] = [];
    const sett = new Set<number>();
    for (let i = 0; i < n; i++) {
      const p = o + 2 + 12 * i;
      const tag = this.u16(p);
      const type = this.u16(p + 2);
      const antall = this.u32(p + 4);
      const str = TYPESTØRRELSE[type] ?? 0;
      if (str === 0 || sett.has(tag)) continue;
      sett.add(tag);
      const lengde = str * antall;
      if (!medVerdier && lengde > 4) {
        felt.push({ tag, type, antall, verdi: new Uint8Array(0) });
        continue;
      }
      if (medVerdier && !BEHOLDTE.has(tag)) continue;
      felt.push({ tag, type, antall, verdi: lengde <= 4 ? this.del(p + 8, lengde) : this.del(this.u32(p + 8), lengde) });
    }
    return { felt, neste: this.u32(o + 2 + 12 * n) };
  }

  /** The directories' offsets from the header, at most `maks`; a loop or a directory outside the file throws. */
  kjede(maks: number): number[] {
    const sett = new Set<number>();
    const ut: number[] = [];
    for (let o = this.u32(4); o !== 0; o = this.katalog(o, false).neste) {
      if (sett.has(o) || ut.length >= maks) throw new Ugyldig();
      sett.add(o);
      ut.push(o);
    }
    return ut;
  }

  tall(f: Felt, i: number): number {
    const v = new DataView(f.verdi.buffer, f.verdi.byteOffset, f.verdi.byteLength);
    if (f.type === SHORT) return v.getUint16(2 * i, this.le);
    if (f.type === LONG || f.type === 13) return v.getUint32(4 * i, this.le);
    if (f.type === 1) return f.verdi[i];
    throw new Ugyldig();
  }
}

const erSide = (l: Leser, k: Katalog) => {
  const f = k.felt.find((x) => x.tag === 254);
  return !f || f.antall === 0 || f.verdi.length === 0 || (l.tall(f, 0) & 1) === 0;
};

/** The page's directory with its data blocks read out. */
interface Bygget {
  felt: Felt[];
  /** Offset tag → the blocks it points at, in order. */
  blokker: Map<number, Uint8Array[]>;
}

// Offset tag and the tag holding the blocks' lengths.
const DATAPAR: [number, number][] = [[273, 279], [324, 325], [513, 514]];

/** The blocks of a directory; no image data, a block outside the file, or more bytes than the budget allows gives up. */
function medData(l: Leser, k: Katalog, budsjett: { igjen: number }): Bygget {
  if (k.felt.some((f) => TABELLPEKERE.includes(f.tag))) throw new Ugyldig();
  const blokker = new Map<number, Uint8Array[]>();
  for (const [ot, lt] of DATAPAR) {
    const off = k.felt.find((f) => f.tag === ot);
    const len = k.felt.find((f) => f.tag === lt);
    if (!off && !len) continue;
    if (!off || !len || off.antall !== len.antall || off.antall === 0) throw new Ugyldig();
    const deler: Uint8Array[] = [];
    for (let i = 0; i < off.antall; i++) {
      const n = l.tall(len, i);
      budsjett.igjen -= n;
      if (budsjett.igjen < 0) throw new Ugyldig();
      deler.push(l.del(l.tall(off, i), n));
    }
    blokker.set(ot, deler);
  }
  if (!blokker.has(273) && !blokker.has(324) && !blokker.has(513)) throw new Ugyldig();
  return { felt: [...k.felt].sort((a, b) => a.tag - b.tag), blokker };
}

const jevn = (n: number) => n + (n & 1);

/** A TIFF in the source's byte order, header offset 8, holding the directories chained in order. */
function skriv(le: boolean, kataloger: Bygget[]): Uint8Array {
  // Sizes first: each directory, then its long values, then its data blocks.
  let størrelse = 8;
  const plan = kataloger.map((k) => {
    const start = størrelse;
    const verdier = k.felt.map((f) => (k.blokker.has(f.tag) ? 4 * f.antall : f.verdi.length));
    størrelse += jevn(2 + 12 * k.felt.length + 4);
    for (const v of verdier) if (v > 4) størrelse += jevn(v);
    for (const deler of k.blokker.values()) for (const d of deler) størrelse += jevn(d.length);
    return { start, verdier };
  });
  const ut = new Uint8Array(størrelse);
  const v = new DataView(ut.buffer);
  ut[0] = ut[1] = le ? 0x49 : 0x4d;
  v.setUint16(2, 42, le);
  v.setUint32(4, 8, le);
  kataloger.forEach((k, ki) => {
    const { start, verdier } = plan[ki];
    let verdiPos = start + jevn(2 + 12 * k.felt.length + 4);
    let dataPos = verdiPos + verdier.reduce((s, n) => s + (n > 4 ? jevn(n) : 0), 0);
    // Where each offset tag's blocks land.
    const nyeOffset = new Map<number, number[]>();
    for (const [tag, deler] of k.blokker) {
      nyeOffset.set(tag, deler.map((d) => {
        ut.set(d, dataPos);
        const o = dataPos;
        dataPos += jevn(d.length);
        return o;
      }));
    }
    v.setUint16(start, k.felt.length, le);
    k.felt.forEach((f, i) => {
      const p = start + 2 + 12 * i;
      const offsets = nyeOffset.get(f.tag);
      let verdi = f.verdi;
      if (offsets) {
        verdi = new Uint8Array(4 * offsets.length);
        const dv = new DataView(verdi.buffer);
        offsets.forEach((o, j) => dv.setUint32(4 * j, o, le));
      }
      v.setUint16(p, f.tag, le);
      v.setUint16(p + 2, offsets ? LONG : f.type, le);
      v.setUint32(p + 4, f.antall, le);
      if (verdi.length <= 4) ut.set(verdi, p + 8);
      else {
        v.setUint32(p + 8, verdiPos, le);
        ut.set(verdi, verdiPos);
        verdiPos += jevn(verdi.length);
      }
    });
    const neste = ki + 1 < kataloger.length ? plan[ki + 1].start : 0;
    v.setUint32(start + 2 + 12 * k.felt.length, neste, le);
  });
  return ut;
}

const budsjettFor = (b: Uint8Array) => ({ igjen: 2 * b.length + (1 << 20) });

/** The number of full-resolution pages (NewSubfileType bit 0 clear); a loop, a broken directory or 10,000 directories end the count. */
export function tiffSidetall(bytes: Uint8Array): number {
  if (bildeformat(bytes) !== "tiff") return 0;
  const l = new Leser(bytes);
  const sett = new Set<number>();
  let sider = 0;
  try {
    for (let o = l.u32(4); o !== 0 && !sett.has(o) && sett.size < MAKS_TELLING; ) {
      sett.add(o);
      const k = l.katalog(o, false);
      if (erSide(l, k)) sider++;
      o = k.neste;
    }
  } catch (e) {
    if (!(e instanceof Ugyldig) && !(e instanceof RangeError)) throw e;
  }
  return sider;
}

/** Each full-resolution page as a TIFF of its own, metadata left out; null when any page cannot be rebuilt. */
export function tiffSider(bytes: Uint8Array): Uint8Array[] | null {
  if (bildeformat(bytes) !== "tiff") return null;
  const l = new Leser(bytes);
  try {
    const budsjett = budsjettFor(bytes);
    const sider: Uint8Array[] = [];
    for (const o of l.kjede(MAKS_KATALOGER_PER_SIDE)) {
      const k = l.katalog(o);
      if (erSide(l, k)) sider.push(skriv(l.le, [medData(l, k, budsjett)]));
    }
    return sider.length > 0 ? sider : null;
  } catch (e) {
    if (e instanceof Ugyldig || e instanceof RangeError) return null;
    throw e;
  }
}

/** The whole TIFF rebuilt without metadata, every directory kept (the input itself when that changes nothing); null when it cannot be rebuilt. */
export function rensTiff(bytes: Uint8Array): Uint8Array | null {
  if (bildeformat(bytes) !== "tiff") return null;
  const l = new Leser(bytes);
  try {
    const budsjett = budsjettFor(bytes);
    const kataloger = l.kjede(MAKS_KATALOGER).map((o) => medData(l, l.katalog(o), budsjett));
    if (kataloger.length === 0) return null;
    const ut = skriv(l.le, kataloger);
    return ut.length === bytes.length && ut.every((v, i) => v === bytes[i]) ? bytes : ut;
  } catch (e) {
    if (e instanceof Ugyldig || e instanceof RangeError) return null;
    throw e;
  }
}
