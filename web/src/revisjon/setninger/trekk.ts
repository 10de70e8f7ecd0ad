// The word features of a sentence: its tokens, their letter windows, the token
// pairs and a length bucket, each hashed into one of 2^18 weights. The trainer
// reads sentences through these same functions.

export const ANTALL_VEKTER = 1 << 18;
const NOKKELLENGDE = 400;

/** The key a sentence is scored under: NFC, no-break spaces as blanks, no soft hyphens, lower case, 400 units at most. */
export function setningsnokkel(tekst: string): string {
  return tekst.normalize("NFC").replace(/\u00a0/g, " ").replace(/\u00ad/g, "").toLowerCase().slice(0, NOKKELLENGDE);
}

const FNV_START = 2166136261;

function fnvKodepunkt(h: number, c: number): number {
  if (c < 0x80) return Math.imul(h ^ c, 16777619);
  if (c < 0x800) {
    h = Math.imul(h ^ (0xc0 | (c >> 6)), 16777619);
  } else {
    if (c < 0x10000) h = Math.imul(h ^ (0xe0 | (c >> 12)), 16777619);
    else {
      h = Math.imul(h ^ (0xf0 | (c >> 18)), 16777619);
      h = Math.imul(h ^ (0x80 | ((c >> 12) & 0x3f)), 16777619);
    }
    h = Math.imul(h ^ (0x80 | ((c >> 6) & 0x3f)), 16777619);
  }
  return Math.imul(h ^ (0x80 | (c & 0x3f)), 16777619);
}

/** FNV-1a of the text's UTF-8 bytes, continued from h. */
function fnvTekst(h: number, tekst: string): number {
  for (const t of tekst) h = fnvKodepunkt(h, t.codePointAt(0)!);
  return h;
}

function fnvKodepunkter(h: number, kp: readonly number[], fra: number, til: number): number {
  for (let i = fra; i < til; i++) h = fnvKodepunkt(h, kp[i]);
  return h;
}

const tegnAntall = (t: string) => (/[\ud800-\udbff]/.test(t) ? [...t].length : t.length);
const indeks = (h: number) => (h >>> 0) % ANTALL_VEKTER;

/** The weight index of a feature text. */
export const trekkIndeks = (trekk: string): number => indeks(fnvTekst(FNV_START, trekk));

const SYMBOL = /\p{L}+|\p{Nd}+/gu;
const FNV_O = fnvTekst(FNV_START, "o:");
const FNV_C = fnvTekst(FNV_START, "c:");
const FNV_B = fnvTekst(FNV_START, "b:");
const LENGDE = Array.from({ length: 7 }, (_, i) => trekkIndeks(`len:${i}`));
const SIFFER = Array.from({ length: 7 }, (_, i) => trekkIndeks("#".repeat(i)));
const MINDRE = "<".codePointAt(0)!;
const STORRE = ">".codePointAt(0)!;

/** The tokens of a sentence's key: runs of letters and runs of decimal digits. */
export const symboler = (tekst: string): string[] => setningsnokkel(tekst).match(SYMBOL) ?? [];

// A stamp per index and call: a repeated feature counts once without a set.
const stempel = new Int32Array(ANTALL_VEKTER);
let generasjon = 0;

/** The distinct weight indices of a sentence's features, in the order first met. */
export function trekkIndekser(tekst: string): number[] {
  const ord = symboler(tekst);
  if (++generasjon === 0x7fffffff) {
    stempel.fill(0);
    generasjon = 1;
  }
  const ut: number[] = [];
  const legg = (i: number) => {
    if (stempel[i] === generasjon) return;
    stempel[i] = generasjon;
    ut.push(i);
  };
  const kp: number[] = [];
  for (const o of ord) {
    const c = o.charCodeAt(0);
    if ((c >= 0x30 && c <= 0x39) || /^\p{Nd}/u.test(o)) {
      legg(SIFFER[Math.min(tegnAntall(o), 6)]);
      continue;
    }
    legg(indeks(fnvTekst(FNV_O, o)));
    kp.length = 0;
    kp.push(MINDRE);
    for (const t of o) kp.push(t.codePointAt(0)!);
    if (kp.length - 1 < 4) continue;
    kp.push(STORRE);
    for (let s = 0; s < kp.length; s++) {
      // The windows of 4, 5 and 6 from s share their first four elements' hash.
      if (s + 4 > kp.length) break;
      let h = fnvKodepunkter(FNV_C, kp, s, s + 4);
      legg(indeks(h));
      for (let n = 5; n <= 6 && s + n <= kp.length; n++) {
        h = fnvKodepunkt(h, kp[s + n - 1]);
        legg(indeks(h));
      }
    }
  }
  for (let i = 1; i < ord.length; i++) legg(indeks(fnvTekst(fnvTekst(fnvTekst(FNV_B, ord[i - 1]), " "), ord[i])));
  legg(LENGDE[Math.min(Math.floor(ord.length / 4), 6)]);
  return ut;
}

/** The feature texts of a sentence, as the indices are made from them (for tests and for reading a table). */
export function trekkTekster(tekst: string): string[] {
  const ord = symboler(tekst);
  const ut = new Set<string>();
  for (const o of ord) {
    if (/^\p{Nd}/u.test(o)) {
      ut.add("#".repeat(Math.min(tegnAntall(o), 6)));
      continue;
    }
    ut.add(`o:${o}`);
    const tegn = [...o];
    if (tegn.length < 4) continue;
    const pakket = ["<", ...tegn, ">"];
    for (const n of [4, 5, 6]) for (let s = 0; s + n <= pakket.length; s++) ut.add(`c:${pakket.slice(s, s + n).join("")}`);
  }
  for (let i = 1; i < ord.length; i++) ut.add(`b:${ord[i - 1]} ${ord[i]}`);
  ut.add(`len:${Math.min(Math.floor(ord.length / 4), 6)}`);
  return [...ut];
}
