// The pseudonym key as 24 words from the word list, for writing it down on
// paper: 32 key bytes plus one check byte, read as 24 groups of 11 bits.
import { sha256 } from "../grunn/krypto";
import { ordliste, prefiksindeks } from "../grunn/ordliste";

export const ANTALL_ORD = 24;
export const FEIL_NOKKELLENGDE = "Pseudonymnøkkelen har feil lengde.";
export const FEIL_KONTROLLSUM =
  "Ordene stemmer ikke med kontrollsummen. Sjekk at alle er skrevet riktig og står i riktig rekkefølge.";

export function tilGjenopprettingsord(nokkel: Uint8Array): string[] {
  if (nokkel.length !== 32) throw new Error(FEIL_NOKKELLENGDE);
  const bytes = new Uint8Array(33);
  bytes.set(nokkel);
  bytes[32] = sha256(nokkel)[0];
  const ord: string[] = [];
  for (let i = 0; i < ANTALL_ORD; i++) {
    let indeks = 0;
    for (let b = 11 * i; b < 11 * i + 11; b++) indeks = (indeks << 1) | ((bytes[b >> 3] >> (7 - (b & 7))) & 1);
    ord.push(ordliste[indeks]);
  }
  return ord;
}

function delOpp(inn: string | readonly string[]): string[] {
  if (typeof inn !== "string") return inn.map((o) => o.trim().toLowerCase()).filter(Boolean);
  // Digits and list punctuation go, so a numbered list can be pasted as it is.
  return inn
    .toLowerCase()
    .replace(/[0-9.,;:()]+/g, " ")
    .split(/\s+/)
    .filter(Boolean);
}

function indeksFor(ord: string): number | undefined {
  if (ord.length < 4) return undefined;
  const i = prefiksindeks.get(ord.slice(0, 4));
  if (i === undefined) return undefined;
  return ord.length === 4 || ordliste[i] === ord ? i : undefined;
}

export function fraGjenopprettingsord(inn: string | readonly string[]): Uint8Array {
  const ord = delOpp(inn);
  if (ord.length !== ANTALL_ORD) throw new Error(`Det skal være ${ANTALL_ORD} ord, men det er ${ord.length}.`);
  const bytes = new Uint8Array(33);
  ord.forEach((o, nr) => {
    const indeks = indeksFor(o);
    if (indeks === undefined) {
      const forslag = ordForslag(o);
      const mente = forslag.length === 1 ? ` Mente du «${forslag[0]}»?` : "";
      throw new Error(`Ord nr. ${nr + 1}, «${o}», står ikke på lista.${mente}`);
    }
    for (let k = 0; k < 11; k++) {
      const b = 11 * nr + k;
      if ((indeks >> (10 - k)) & 1) bytes[b >> 3] |= 1 << (7 - (b & 7));
    }
  });
  const nokkel = bytes.slice(0, 32);
  if (sha256(nokkel)[0] !== bytes[32]) throw new Error(FEIL_KONTROLLSUM);
  return nokkel;
}

/** Optimal string alignment distance, stopping early once it exceeds 1. */
function innenEnEndring(a: string, b: string): boolean {
  if (Math.abs(a.length - b.length) > 1) return false;
  const d: number[][] = Array.from({ length: a.length + 1 }, (_, i) => [i]);
  for (let j = 0; j <= b.length; j++) d[0][j] = j;
  for (let i = 1; i <= a.length; i++) {
    for (let j = 1; j <= b.length; j++) {
      const kost = a[i - 1] === b[j - 1] ? 0 : 1;
      let v = Math.min(d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + kost);
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) v = Math.min(v, d[i - 2][j - 2] + 1);
      d[i][j] = v;
    }
  }
  return d[a.length][b.length] <= 1;
}

/** The list words the user may have meant by a word that was not accepted. */
export function ordForslag(ord: string): string[] {
  const o = ord.trim().toLowerCase();
  return ordliste.filter((w) => innenEnEndring(o, w) || (o.length >= 4 && w.startsWith(o)));
}
