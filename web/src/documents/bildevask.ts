// Image metadata strippers and the blank replacement files of the deep clean.
// Each stripper keeps only what draws the picture; EXIF, XMP, IPTC, comments
// and text chunks go. A file that is not of the stripper's format comes back
// as it was.

const harMagi = (b: Uint8Array, fra: number, ...m: number[]): boolean => b.length >= fra + m.length && m.every((v, i) => b[fra + i] === v);

export type Bildeformat = "jpeg" | "png" | "gif" | "webp" | "bmp" | "tiff";

/** The image format by its first bytes. */
export function bildeformat(b: Uint8Array): Bildeformat | undefined {
  if (harMagi(b, 0, 0xff, 0xd8, 0xff)) return "jpeg";
  if (harMagi(b, 0, 0x89, 0x50, 0x4e, 0x47)) return "png";
  if (harMagi(b, 0, 0x47, 0x49, 0x46, 0x38)) return "gif";
  if (harMagi(b, 0, 0x52, 0x49, 0x46, 0x46) && harMagi(b, 8, 0x57, 0x45, 0x42, 0x50)) return "webp";
  if (harMagi(b, 0, 0x49, 0x49, 0x2a, 0x00) || harMagi(b, 0, 0x4d, 0x4d, 0x00, 0x2a)) return "tiff";
  if (b.length >= 14 && harMagi(b, 0, 0x42, 0x4d)) return "bmp";
  return undefined;
}

class Bytebygger {
  private biter: Uint8Array[] = [];
  lengde = 0;
  legg(b: Uint8Array | number[]): void {
    const u = b instanceof Uint8Array ? b : Uint8Array.from(b);
    this.biter.push(u);
    this.lengde += u.length;
  }
  bytes(): Uint8Array {
    const ut = new Uint8Array(this.lengde);
    let p = 0;
    for (const b of this.biter) {
      ut.set(b, p);
      p += b.length;
    }
    return ut;
  }
}

const lik = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((v, i) => v === b[i]);

/** JPEG without application segments (JFIF and Adobe excepted) and comments. */
export function rensJpeg(b: Uint8Array): Uint8Array {
  if (bildeformat(b) !== "jpeg") return b;
  const ut = new Bytebygger();
  ut.legg([0xff, 0xd8]);
  let i = 2;
  for (;;) {
    while (i < b.length && b[i] === 0xff && b[i + 1] === 0xff) i++; // fill bytes
    if (i + 1 >= b.length || b[i] !== 0xff) break;
    const m = b[i + 1];
    if (m === 0xd9) break;
    if ((m >= 0xd0 && m <= 0xd7) || m === 0x01) {
      ut.legg([0xff, m]);
      i += 2;
      continue;
    }
    if (i + 4 > b.length) break;
    const lengde = (b[i + 2] << 8) | b[i + 3];
    if (lengde < 2 || i + 2 + lengde > b.length) break;
    const segment = b.subarray(i, i + 2 + lengde);
    const innhold = b.subarray(i + 4, i + 2 + lengde);
    if (m === 0xe0 && harMagi(innhold, 0, 0x4a, 0x46, 0x49, 0x46, 0x00)) {
      // JFIF: cut off an embedded thumbnail, keep the 16-byte header.
      if (lengde > 16) {
        const hode = Uint8Array.from(b.subarray(i, i + 18));
        hode[2] = 0;
        hode[3] = 16;
        hode[16] = 0;
        hode[17] = 0;
        ut.legg(hode);
      } else ut.legg(segment);
    } else if (m === 0xee && harMagi(innhold, 0, 0x41, 0x64, 0x6f, 0x62, 0x65)) ut.legg(segment);
    else if ((m >= 0xe0 && m <= 0xef) || m === 0xfe) {
      // application data and comments: dropped
    } else ut.legg(segment);
    i += 2 + lengde;
    if (m === 0xda) {
      // Scan data runs to the next marker that is neither a stuffed byte nor a restart.
      const start = i;
      while (i + 1 < b.length && !(b[i] === 0xff && b[i + 1] !== 0x00 && !(b[i + 1] >= 0xd0 && b[i + 1] <= 0xd7))) i++;
      if (i + 1 >= b.length) i = b.length;
      ut.legg(b.subarray(start, i));
    }
  }
  ut.legg([0xff, 0xd9]);
  const ny = ut.bytes();
  return lik(ny, b) ? b : ny;
}

const PNG_BEHOLD = new Set(["IHDR", "PLTE", "tRNS", "IDAT", "IEND", "sRGB", "gAMA", "pHYs", "bKGD", "sBIT", "cHRM", "hIST", "acTL", "fcTL", "fdAT"]);
const u32be = (b: Uint8Array, i: number) => ((b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]) >>> 0;
const u32le = (b: Uint8Array, i: number) => (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (b[i + 3] << 24)) >>> 0;

/** PNG with only the chunks that draw it. */
export function rensPng(b: Uint8Array): Uint8Array {
  if (bildeformat(b) !== "png") return b;
  const ut = new Bytebygger();
  ut.legg(b.subarray(0, 8));
  let i = 8;
  let slutt = false;
  while (i + 12 <= b.length) {
    const lengde = u32be(b, i);
    if (i + 12 + lengde > b.length) break;
    const type = String.fromCharCode(b[i + 4], b[i + 5], b[i + 6], b[i + 7]);
    if (PNG_BEHOLD.has(type)) ut.legg(b.subarray(i, i + 12 + lengde));
    i += 12 + lengde;
    if (type === "IEND") {
      slutt = true;
      break;
    }
  }
  if (!slutt) ut.legg([0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82]);
  const ny = ut.bytes();
  return lik(ny, b) ? b : ny;
}

/** GIF without comments, plain text and application extensions other than looping. */
export function rensGif(b: Uint8Array): Uint8Array {
  if (bildeformat(b) !== "gif" || b.length < 13) return b;
  const ut = new Bytebygger();
  let i = 13;
  if (b[10] & 0x80) i += 3 * (1 << ((b[10] & 7) + 1));
  if (i > b.length) return b;
  ut.legg(b.subarray(0, i));
  const hoppUnderblokker = (fra: number): number => {
    let j = fra;
    while (j < b.length && b[j] !== 0) j += b[j] + 1;
    return Math.min(j + 1, b.length);
  };
  while (i < b.length) {
    const c = b[i];
    if (c === 0x3b) break;
    if (c === 0x21) {
      const etikett = b[i + 1];
      const neste = hoppUnderblokker(i + 2);
      const app = etikett === 0xff && b[i + 2] === 11 ? String.fromCharCode(...b.subarray(i + 3, i + 14)) : "";
      if (etikett === 0xf9 || app === "NETSCAPE2.0" || app === "ANIMEXTS1.0") ut.legg(b.subarray(i, neste));
      i = neste;
    } else if (c === 0x2c) {
      let j = i + 10;
      if (j > b.length) break;
      if (b[i + 9] & 0x80) j += 3 * (1 << ((b[i + 9] & 7) + 1));
      j += 1; // LZW minimum code size
      const neste = hoppUnderblokker(j);
      ut.legg(b.subarray(i, neste));
      i = neste;
    } else break;
  }
  ut.legg([0x3b]);
  const ny = ut.bytes();
  return lik(ny, b) ? b : ny;
}

const WEBP_BEHOLD = new Set(["VP8 ", "VP8L", "VP8X", "ALPH", "ANIM", "ANMF"]);

/** WebP with only its image chunks; the VP8X flags for ICC, EXIF and XMP cleared. */
export function rensWebp(b: Uint8Array): Uint8Array {
  if (bildeformat(b) !== "webp") return b;
  const ut = new Bytebygger();
  ut.legg(b.subarray(0, 12));
  let i = 12;
  while (i + 8 <= b.length) {
    const type = String.fromCharCode(b[i], b[i + 1], b[i + 2], b[i + 3]);
    const lengde = u32le(b, i + 4);
    const slutt = i + 8 + lengde + (lengde & 1);
    if (i + 8 + lengde > b.length) break;
    if (WEBP_BEHOLD.has(type)) {
      const bit = Uint8Array.from(b.subarray(i, Math.min(slutt, b.length)));
      if (type === "VP8X" && bit.length > 8) bit[8] &= ~(0x20 | 0x08 | 0x04);
      ut.legg(bit);
    }
    i = slutt;
  }
  const ny = ut.bytes();
  const riff = ny.length - 8;
  ny[4] = riff & 0xff;
  ny[5] = (riff >> 8) & 0xff;
  ny[6] = (riff >> 16) & 0xff;
  ny[7] = (riff >>> 24) & 0xff;
  return lik(ny, b) ? b : ny;
}

/** BMP cut to the size its header gives (what trails it can hold anything). */
export function rensBmp(b: Uint8Array): Uint8Array {
  if (bildeformat(b) !== "bmp") return b;
  const størrelse = u32le(b, 2);
  return størrelse >= 14 && størrelse < b.length ? b.slice(0, størrelse) : b;
}

/** The stripper for a format; TIFF is rebuilt elsewhere. */
export function rensBilde(b: Uint8Array): Uint8Array {
  switch (bildeformat(b)) {
    case "jpeg":
      return rensJpeg(b);
    case "png":
      return rensPng(b);
    case "gif":
      return rensGif(b);
    case "webp":
      return rensWebp(b);
    case "bmp":
      return rensBmp(b);
    default:
      return b;
  }
}

// ---------------------------------------------------------------- blanks

const CRC_TABELL = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

/** The standard CRC-32 of PNG chunks and ZIP entries. */
export function crc32(b: Uint8Array): number {
  let c = 0xffffffff;
  for (const x of b) c = CRC_TABELL[(c ^ x) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function pngBit(type: string, data: number[]): number[] {
  const typeOgData = Uint8Array.from([...type].map((c) => c.charCodeAt(0)).concat(data));
  const crc = crc32(typeOgData);
  const n = data.length;
  return [n >>> 24, (n >> 16) & 0xff, (n >> 8) & 0xff, n & 0xff, ...typeOgData, crc >>> 24, (crc >> 16) & 0xff, (crc >> 8) & 0xff, crc & 0xff];
}

/** A 1 × 1 transparent PNG. */
export const TOMT_BILDE: Uint8Array = Uint8Array.from([
  0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a,
  ...pngBit("IHDR", [0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0]),
  ...pngBit("IDAT", [0x78, 0xda, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01]),
  ...pngBit("IEND", []),
]);

class Lilleskriver {
  readonly b: Uint8Array;
  readonly v: DataView;
  p = 0;
  constructor(n: number) {
    this.b = new Uint8Array(n);
    this.v = new DataView(this.b.buffer);
  }
  u16(x: number): this {
    this.v.setUint16(this.p, x, true);
    this.p += 2;
    return this;
  }
  u32(x: number): this {
    this.v.setUint32(this.p, x >>> 0, true);
    this.p += 4;
    return this;
  }
}

/** An EMF that draws nothing (header and end record). */
export const TOM_EMF: Uint8Array = (() => {
  const s = new Lilleskriver(108);
  s.u32(1).u32(88).u32(0).u32(0).u32(99).u32(99).u32(0).u32(0).u32(2646).u32(2646);
  s.u32(0x464d4520).u32(0x00010000).u32(108).u32(2).u16(1).u16(0).u32(0).u32(0).u32(0);
  s.u32(1024).u32(768).u32(320).u32(240);
  s.u32(14).u32(20).u32(0).u32(16).u32(20);
  return s.b;
})();

/** A placeable WMF that draws nothing. */
export const TOM_WMF: Uint8Array = (() => {
  const s = new Lilleskriver(46);
  s.u32(0x9ac6cdd7).u16(0).u16(0).u16(0).u16(100).u16(100).u16(1440).u32(0);
  let sjekk = 0;
  for (let i = 0; i < 20; i += 2) sjekk ^= s.v.getUint16(i, true);
  s.u16(sjekk);
  s.u16(1).u16(9).u16(0x0300).u32(12).u16(0).u32(3).u16(0);
  s.u32(3).u16(0);
  return s.b;
})();

const SLUTT = 0xfffffffe;
const LEDIG = 0xffffffff;

/** A compound file holding only its root entry. */
export const TOM_SAMMENSATT_FIL: Uint8Array = (() => {
  const s = new Lilleskriver(1536);
  for (const x of [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]) s.b[s.p++] = x;
  s.p = 24;
  s.u16(0x3e).u16(3).u16(0xfffe).u16(9).u16(6);
  s.p = 40;
  s.u32(0).u32(1).u32(1).u32(0).u32(4096).u32(SLUTT).u32(0).u32(SLUTT).u32(0);
  s.u32(0);
  for (let i = 1; i < 109; i++) s.u32(LEDIG);
  s.u32(0xfffffffd).u32(SLUTT);
  for (let i = 2; i < 128; i++) s.u32(LEDIG);
  // Directory: the root entry, then three unused entries.
  const navn = "Root Entry";
  for (let i = 0; i < navn.length; i++) s.v.setUint16(1024 + 2 * i, navn.charCodeAt(i), true);
  s.v.setUint16(1024 + 64, 22, true);
  s.b[1024 + 66] = 5;
  s.b[1024 + 67] = 1;
  for (let e = 0; e < 4; e++) {
    const o = 1024 + 128 * e;
    s.v.setUint32(o + 68, LEDIG, true);
    s.v.setUint32(o + 72, LEDIG, true);
    s.v.setUint32(o + 76, LEDIG, true);
  }
  s.v.setUint32(1024 + 116, SLUTT, true);
  return s.b;
})();

const PLASSHOLDER = "[Vuzuv: importert innhold er tatt ut av kopien.]";
const PLASSHOLDER_HTML = `<html><body><p>${PLASSHOLDER}</p></body></html>`;

/** The stand-in for imported content (altChunk) of each kind. */
export const PLASSHOLDERE = {
  html: PLASSHOLDER_HTML,
  mht: `MIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\n\r\n${PLASSHOLDER_HTML}`,
  rtf: `{\\rtf1\\ansi ${PLASSHOLDER}}`,
  xml:
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">' +
    `<w:body><w:p><w:r><w:t>${PLASSHOLDER}</w:t></w:r></w:p></w:body></w:document>`,
} as const;
