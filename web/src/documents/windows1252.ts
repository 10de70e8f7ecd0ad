// windows-1252 of our own: some TextDecoder builds (Node among them) read the
// bytes 0x80-0x9F of "windows-1252" as C1 controls, which would turn "€", "–"
// and the curly quotes of old mail and RTF into invisible characters.

/** The characters of the bytes 0x80-0x9F; the five unassigned bytes stay as their C1 controls. */
export const W1252_80_9F = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

/** Character codes as a string, in short slices (a long argument list takes V8's slow path, or overflows). */
export function fraTegnkoder(koder: Uint8Array | Uint16Array | number[]): string {
  const deler: string[] = [];
  for (let i = 0; i < koder.length; i += 4096) deler.push(String.fromCharCode.apply(null, koder.slice(i, i + 4096) as number[]));
  return deler.join("");
}

/** Bytes read as windows-1252. */
export function fraWindows1252(b: Uint8Array): string {
  const koder = new Uint16Array(b.length);
  for (let i = 0; i < b.length; i++) {
    const x = b[i];
    koder[i] = x >= 0x80 && x <= 0x9f ? W1252_80_9F.charCodeAt(x - 0x80) : x;
  }
  return fraTegnkoder(koder);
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
    // no such decoder here
    return null;
  }
  return d.encoding === "windows-1252" ? VINDUER : d;
}
