// windows-1252 of our own: some TextDecoder builds (Node among them) read the
// bytes 0x80-0x9F of "windows-1252" as C1 controls, which would turn "€", "–"
// and the curly quotes of old mail and RTF into invisible characters.

/** The characters of the bytes 0x80-0x9F; the five unassigned bytes stay as their C1 controls. */
export const W1252_80_9F = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

/** Bytes read as windows-1252. */
export function fraWindows1252(b: Uint8Array): string {
  const deler: string[] = [];
  for (let i = 0; i < b.length; i += 32768) {
    const kode = Array.from(b.subarray(i, i + 32768), (x) => (x >= 0x80 && x <= 0x9f ? W1252_80_9F.charCodeAt(x - 0x80) : x));
    deler.push(String.fromCharCode(...kode));
  }
  return deler.join("");
}

export interface Tekstdekoder {
  decode(b: Uint8Array): string;
}

const VINDUER: Tekstdekoder = { decode: fraWindows1252 };

/** A decoder for a charset label, windows-1252 and its aliases by our own table; nothing when unknown. */
export function tekstdekoder(navn: string): Tekstdekoder | null {
  let d: TextDecoder;
  try {
    d = new TextDecoder(navn, { ignoreBOM: true });
  } catch {
    return null;
  }
  return d.encoding === "windows-1252" ? VINDUER : d;
}
