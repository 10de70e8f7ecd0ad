// Generators of valid and invalid identity numbers for tests and benchmarks.
import { bareSifre } from "./sjekker";

function mod11(d: number[], vekter: number[]): number {
  let sum = 0;
  for (let i = 0; i < vekter.length; i++) sum += d[i] * vekter[i];
  const r = sum % 11;
  return r === 0 ? 0 : 11 - r;
}

/** A small seeded random source, so that generated texts are the same every run. */
export function tilfeldig(frø: number): () => number {
  let x = frø >>> 0 || 1;
  return () => {
    x ^= x << 13;
    x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5;
    x >>>= 0;
    return x / 4294967296;
  };
}

const heltall = (r: () => number, fra: number, til: number) => fra + Math.floor(r() * (til - fra + 1));
const to = (n: number) => String(n).padStart(2, "0");

export type Fnrart = "fnr" | "dnr" | "hnr";

/** A valid national identity number (or D- or H-number). */
export function lagFnr(r: () => number, art: Fnrart = "fnr"): string {
  for (;;) {
    const dag = heltall(r, 1, 28) + (art === "dnr" ? 40 : 0);
    const maaned = heltall(r, 1, 12) + (art === "hnr" ? 40 : 0);
    const ni = to(dag) + to(maaned) + to(heltall(r, 0, 99)) + String(heltall(r, 0, 999)).padStart(3, "0");
    const d = [...ni].map(Number);
    const k1 = mod11(d, [3, 7, 6, 1, 8, 9, 4, 5, 2]);
    if (k1 === 10) continue;
    d.push(k1);
    const k2 = mod11(d, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2]);
    if (k2 === 10) continue;
    return ni + k1 + k2;
  }
}

export function lagOrgnr(r: () => number): string {
  for (;;) {
    const atte = String(heltall(r, 8, 9)) + String(heltall(r, 0, 9999999)).padStart(7, "0");
    const k = mod11([...atte].map(Number), [3, 2, 7, 6, 5, 4, 3, 2]);
    if (k !== 10) return atte + k;
  }
}

export function lagKontonr(r: () => number): string {
  for (;;) {
    const ti = String(heltall(r, 1000, 9999)) + String(heltall(r, 0, 999999)).padStart(6, "0");
    const k = mod11([...ti].map(Number), [5, 4, 3, 2, 7, 6, 5, 4, 3, 2]);
    if (k === 10) continue;
    return ti + k;
  }
}

function mod97(tall: string): number {
  let rest = 0;
  for (const c of tall) rest = (rest * 10 + Number(c)) % 97;
  return rest;
}

/** A Norwegian IBAN built on an account number. */
export function lagIban(kontonr: string): string {
  const bban = bareSifre(kontonr);
  const kontroll = 98 - mod97(bban + "2324" + "00");
  return "NO" + String(kontroll).padStart(2, "0") + bban;
}

/** The number with one digit changed, which breaks a check digit in most cases. */
export function endreEttSiffer(r: () => number, tall: string): string {
  const i = heltall(r, 0, tall.length - 1);
  const c = tall[i];
  if (c < "0" || c > "9") return tall;
  const ny = (Number(c) + heltall(r, 1, 9)) % 10;
  return tall.slice(0, i) + ny + tall.slice(i + 1);
}

/** A text of one to `maks` pieces drawn from `biter`, each followed by one drawn from `mellom`. */
export function bitTekst(r: () => number, biter: readonly string[], maks: number, mellom: readonly string[] = [""]): string {
  const velg = (l: readonly string[]) => l[Math.floor(r() * l.length)];
  return Array.from({ length: 1 + Math.floor(r() * maks) }, () => velg(biter) + velg(mellom)).join("");
}

/** `antall` texts of bitTekst. */
export const bitTekster = (r: () => number, biter: readonly string[], maks: number, antall: number): string[] =>
  Array.from({ length: antall }, () => bitTekst(r, biter, maks));
