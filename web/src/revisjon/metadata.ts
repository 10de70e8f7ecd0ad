// What the verifier compares a copy's bytes by: the metadata segments of an
// image (JPEG, PNG, GIF, WebP) and a content hash. Apart from kopikontroll.ts so
// that its PDF half (kopikontroll-pdf.ts) can use them without loading it.

/** True when the bytes begin with these. */
export const harMagi = (b: Uint8Array, ...m: number[]): boolean => m.every((v, i) => b[i] === v);

export async function sha256Hex(b: Uint8Array): Promise<string> {
  const kopi = new Uint8Array(b.length);
  kopi.set(b);
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", kopi));
  let ut = "";
  for (const x of d) ut += x.toString(16).padStart(2, "0");
  return ut;
}

export function bildemetadata(b: Uint8Array): Uint8Array[] {
  if (harMagi(b, 0xff, 0xd8)) return jpegSegmenter(b);
  if (harMagi(b, 0x89, 0x50, 0x4e, 0x47)) return pngSegmenter(b);
  if (harMagi(b, 0x47, 0x49, 0x46)) return gifSegmenter(b);
  if (harMagi(b, 0x52, 0x49, 0x46, 0x46) && b[8] === 0x57) return webpSegmenter(b);
  return [];
}

function jpegSegmenter(b: Uint8Array): Uint8Array[] {
  const ut: Uint8Array[] = [];
  let i = 2;
  while (i + 4 <= b.length) {
    if (b[i] !== 0xff) break;
    const m = b[i + 1];
    if (m === 0xff) {
      i++;
      continue;
    }
    if (m === 0xd9) break;
    if ((m >= 0xd0 && m <= 0xd7) || m === 0x01) {
      i += 2;
      continue;
    }
    const lengde = (b[i + 2] << 8) | b[i + 3];
    if (lengde < 2 || i + 2 + lengde > b.length) break;
    if (m === 0xda) break;
    ut.push(b.subarray(i + 4, i + 2 + lengde));
    i += 2 + lengde;
  }
  // Bytes after the end marker.
  for (let j = b.length - 2; j >= 2; j--) {
    if (b[j] === 0xff && b[j + 1] === 0xd9) {
      if (j + 2 < b.length) ut.push(b.subarray(j + 2));
      break;
    }
  }
  return ut;
}

function pngSegmenter(b: Uint8Array): Uint8Array[] {
  const ut: Uint8Array[] = [];
  let i = 8;
  while (i + 12 <= b.length) {
    const lengde = ((b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]) >>> 0;
    const type = String.fromCharCode(b[i + 4], b[i + 5], b[i + 6], b[i + 7]);
    if (i + 12 + lengde > b.length) {
      ut.push(b.subarray(i));
      return ut;
    }
    if (type !== "IDAT" && type !== "fdAT") ut.push(b.subarray(i + 8, i + 8 + lengde));
    i += 12 + lengde;
    if (type === "IEND") {
      if (i < b.length) ut.push(b.subarray(i));
      return ut;
    }
  }
  return ut;
}

function gifSegmenter(b: Uint8Array): Uint8Array[] {
  const ut: Uint8Array[] = [];
  if (b.length < 13) return ut;
  let i = 13;
  if (b[10] & 0x80) i += 3 * (1 << ((b[10] & 7) + 1));
  const underblokker = (fra: number): [Uint8Array, number] => {
    const deler: number[] = [];
    let j = fra;
    while (j < b.length && b[j] !== 0) {
      const n = b[j];
      for (let k = j + 1; k <= j + n && k < b.length; k++) deler.push(b[k]);
      j += n + 1;
    }
    return [Uint8Array.from(deler), j + 1];
  };
  while (i < b.length) {
    const c = b[i];
    if (c === 0x3b) {
      if (i + 1 < b.length) ut.push(b.subarray(i + 1));
      break;
    }
    if (c === 0x21) {
      const etikett = b[i + 1];
      const [data, neste] = underblokker(i + 2);
      if (etikett === 0xfe || etikett === 0xff || etikett === 0x01) ut.push(data);
      i = neste;
    } else if (c === 0x2c) {
      let j = i + 10;
      if (b[i + 9] & 0x80) j += 3 * (1 << ((b[i + 9] & 7) + 1));
      j += 1;
      i = underblokker(j)[1];
    } else break;
  }
  return ut;
}

function webpSegmenter(b: Uint8Array): Uint8Array[] {
  const ut: Uint8Array[] = [];
  const bilde = new Set(["VP8 ", "VP8L", "ALPH", "ANMF", "VP8X", "ANIM"]);
  let i = 12;
  while (i + 8 <= b.length) {
    const type = String.fromCharCode(b[i], b[i + 1], b[i + 2], b[i + 3]);
    const lengde = (b[i + 4] | (b[i + 5] << 8) | (b[i + 6] << 16) | (b[i + 7] << 24)) >>> 0;
    const slutt = Math.min(b.length, i + 8 + lengde);
    if (!bilde.has(type)) ut.push(b.subarray(i + 8, slutt));
    i = slutt + (lengde & 1);
  }
  return ut;
}
