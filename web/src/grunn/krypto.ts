// The front end's own primitives: SHA-256, HMAC-SHA256, the AES block and
// AES-SIV, all synchronous (number-book codes are computed inside loops that
// cannot wait). They come from @noble; here they only get our error texts.
import { aessiv, ecb } from "@noble/ciphers/aes.js";
import { hmac } from "@noble/hashes/hmac.js";
import { sha256 as nobleSha256 } from "@noble/hashes/sha2.js";

export const FEIL_AES_NOKKEL = "AES-nøkkelen må være 16 eller 32 byte.";
export const FEIL_SIV_NOKKEL = "AES-SIV-nøkkelen må være 32 eller 64 byte.";

export function sha256(bytes: Uint8Array): Uint8Array {
  return nobleSha256(bytes);
}

/** SHA-256 over bytes that come in parts, as lowercase hex. */
export function sha256Lopende(): { legg(bytes: Uint8Array): void; hex(): string } {
  const h = nobleSha256.create();
  return {
    legg: (bytes) => void h.update(bytes),
    hex: () => Array.from(h.digest(), (b) => b.toString(16).padStart(2, "0")).join(""),
  };
}

export function hmacSha256(nokkel: Uint8Array, melding: Uint8Array): Uint8Array {
  return hmac(nobleSha256, nokkel, melding);
}

/** One AES block (16 bytes) in the encryption direction. */
export function aesBlokk(nokkel: Uint8Array, blokk: Uint8Array): Uint8Array {
  if (nokkel.length !== 16 && nokkel.length !== 32) throw new Error(FEIL_AES_NOKKEL);
  if (blokk.length !== 16) throw new Error("AES-blokken må være 16 byte.");
  return ecb(nokkel, { disablePadding: true }).encrypt(blokk);
}

export interface SivNokler {
  s2v: Uint8Array;
  ctr: Uint8Array;
}

export function sivNokler(nokkel: Uint8Array): SivNokler {
  if (nokkel.length !== 32 && nokkel.length !== 64) throw new Error(FEIL_SIV_NOKKEL);
  const halv = nokkel.length / 2;
  return { s2v: nokkel.slice(0, halv), ctr: nokkel.slice(halv) };
}

function samlet(n: SivNokler): Uint8Array {
  const k = new Uint8Array(n.s2v.length + n.ctr.length);
  k.set(n.s2v);
  k.set(n.ctr, n.s2v.length);
  return k;
}

const utf8 = new TextEncoder();
const somBytes = (d: Uint8Array | string): Uint8Array => (typeof d === "string" ? utf8.encode(d) : d);

/** RFC 5297: synthetic IV (16 bytes) followed by the CTR ciphertext. */
export function sivForsegle(n: SivNokler, tilleggsdata: (Uint8Array | string)[], klartekst: Uint8Array): Uint8Array {
  return aessiv(samlet(n), ...tilleggsdata.map(somBytes)).encrypt(klartekst);
}

/** Null when the input is too short or the IV does not agree (the library compares in constant time). */
export function sivApne(n: SivNokler, tilleggsdata: (Uint8Array | string)[], forseglet: Uint8Array): Uint8Array | null {
  if (forseglet.length < 16) return null;
  try {
    return aessiv(samlet(n), ...tilleggsdata.map(somBytes)).decrypt(forseglet);
  } catch {
    return null;
  }
}
