// The resolution a JPEG states (its JFIF density): a page image that states
// none is taken by the image reader for a photo and read three ways over, each
// a whole page; one that states it is read once, as the scan reads a page.

const SOF = new Set([0xc0, 0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7, 0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf]);

/** The width in pixels from the JPEG's frame header, or undefined when it has none. */
export function jpegBredde(b: Uint8Array): number | undefined {
  let i = 2;
  while (i + 9 < b.length && b[i] === 0xff) {
    const merke = b[i + 1];
    const lengde = (b[i + 2] << 8) | b[i + 3];
    if (SOF.has(merke)) return (b[i + 7] << 8) | b[i + 8];
    if (merke === 0xda || lengde < 2) return undefined;
    i += 2 + lengde;
  }
  return undefined;
}

/** The JPEG stating `dpi` dots per inch in its JFIF header (made when it has none); other bytes as they are. */
export function medOppløsning(b: Uint8Array, dpi: number): Uint8Array {
  if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8 || !(dpi >= 1 && dpi <= 0xffff)) return b;
  const d = Math.round(dpi);
  const jfif = b[2] === 0xff && b[3] === 0xe0 && b.length >= 18 && String.fromCharCode(...b.subarray(6, 11)) === "JFIF\0";
  const ut = jfif ? Uint8Array.from(b) : new Uint8Array(b.length + 18);
  if (!jfif) {
    ut.set([0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0]);
    ut.set(b.subarray(2), 20);
  }
  ut[13] = 1; // dots per inch
  ut.set([d >> 8, d & 0xff, d >> 8, d & 0xff], 14);
  return ut;
}

/** The dots per inch a JPEG's JFIF header states, or undefined when it states none. */
export function jpegOppløsning(b: Uint8Array): number | undefined {
  const jfif = b.length >= 18 && b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff && b[3] === 0xe0 && String.fromCharCode(...b.subarray(6, 11)) === "JFIF\0";
  if (!jfif || b[13] !== 1) return undefined;
  const dpi = (b[14] << 8) | b[15];
  return dpi > 0 ? dpi : undefined;
}

const ICC = [0x49, 0x43, 0x43, 0x5f, 0x50, 0x52, 0x4f, 0x46, 0x49, 0x4c, 0x45, 0]; // "ICC_PROFILE\0"

/**
 * The JPEG without its colour profile (APP2 «ICC_PROFILE» segments); other bytes as they are. The web
 * view turns every row of a picture with a profile through a colour transform it builds anew for each
 * picture, most of a page's decoding; the host's reader and the PDF's DeviceRGB take the samples as they stand.
 */
export function utenFargeprofil(b: Uint8Array): Uint8Array {
  if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8) return b;
  const deler: Uint8Array[] = [b.subarray(0, 2)];
  let i = 2, fra = 2, tatt = false;
  while (i + 4 <= b.length && b[i] === 0xff) {
    const merke = b[i + 1];
    if (merke === 0xda || merke === 0xd9 || (merke >= 0xd0 && merke <= 0xd7)) break;
    const lengde = (b[i + 2] << 8) | b[i + 3];
    if (lengde < 2 || i + 2 + lengde > b.length) return b;
    if (merke === 0xe2 && lengde >= 2 + ICC.length && ICC.every((c, k) => b[i + 4 + k] === c)) {
      deler.push(b.subarray(fra, i));
      fra = i + 2 + lengde;
      tatt = true;
    }
    i += 2 + lengde;
  }
  if (!tatt) return b;
  deler.push(b.subarray(fra));
  const ut = new Uint8Array(deler.reduce((s, d) => s + d.length, 0));
  let p = 0;
  for (const d of deler) ut.set(d, (p += d.length) - d.length);
  return ut;
}
