// The word score of a sentence: the sum of the weights of its distinct
// features, read from the trained table of one signed byte per weight.
import { ORDVEKTER } from "./ordvekter.data";
import { trekkIndekser } from "./trekk";

/** The largest weight a byte holds (byte 127). */
export const STORSTE_VEKT = 0.510509;

/** A stored byte read as a signed number, as its weight: the square keeps small weights fine. */
export function vektAvByte(b: number): number {
  const s = b > 127 ? b - 256 : b;
  return (Math.sign(s) * s * s * STORSTE_VEKT) / 16129;
}

const BYTEVEKT = Float64Array.from({ length: 256 }, (_, b) => vektAvByte(b));

/** A Base64 weight table decoded into one weight per index. */
export function lesVekttabell(base64: string): Float64Array {
  const bytes = atob(base64);
  const ut = new Float64Array(bytes.length);
  for (let i = 0; i < bytes.length; i++) ut[i] = BYTEVEKT[bytes.charCodeAt(i)];
  return ut;
}

let vekter: Float64Array | undefined;

/** The trained table, decoded on first use and kept for the page's life. */
export const ordvekter = (): Float64Array => (vekter ??= lesVekttabell(ORDVEKTER));

/** The word score: above 1.6 a sentence reads as private. */
export function ordpoeng(tekst: string, tabell: Float64Array = ordvekter()): number {
  let sum = 0;
  for (const i of trekkIndekser(tekst)) sum += tabell[i];
  return sum;
}
