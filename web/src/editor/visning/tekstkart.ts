// The text map: ties each UTF-16 unit of the rendered text nodes to its offset
// in the extracted text, so findings counted on that text can be marked in the
// picture. Body text is read in order from a moving position; side parts and
// image text are placed without moving it.

/** false: body text; true: a side part (comment, note, header copy); "bilde": image text. */
export type Nodeart = boolean | "bilde";

export interface Tekstkart {
  kart: Int32Array[];
  dekning: number;
}

const VINDU = 4000;
const NÆR = 200;
const FORSØK = 200;
const MINSTE_FRIE = 4;

// Length-keeping normal form: blanks of every kind become a space, hard and soft hyphens "-", the curly apostrophe "'".
const NORMAL: Record<string, string> = {
  "\u00a0": " ",
  "\t": " ",
  "\u2007": " ",
  "\u202f": " ",
  "\r": " ",
  "\n": " ",
  "\u2028": " ",
  "\u2029": " ",
  "\u2011": "-",
  "\u00ad": "-",
  "\u2019": "'",
};
const SKAL_NORMALISERES = /[\u00a0\t\u2007\u202f\r\n\u2028\u2029\u2011\u00ad\u2019]/g;

export function normalform(s: string): string {
  return s.replace(SKAL_NORMALISERES, (c) => NORMAL[c] ?? c);
}

const erBlank = (c: string | undefined) => c !== undefined && /\s/.test(c);

function ikkeBlanke(s: string): number {
  let n = 0;
  for (let i = 0; i < s.length; i++) if (!erBlank(s[i])) n++;
  return n;
}

function beskåret(k: string): { t: string; foran: number } {
  const foran = k.length - k.trimStart().length;
  return { t: k.trim(), foran };
}

export function tekstkart(noder: readonly string[], tekst: string, arter?: readonly Nodeart[], maskinlestFra?: number): Tekstkart {
  const r = normalform(tekst);
  const brukt = new Uint8Array(r.length);
  let l = 0;
  let o = maskinlestFra ?? -1;
  let funnet = 0;
  let totalt = 0;

  const vindu = (m: string): number => {
    // Bounded, so a node that is not there costs a window, not the rest of the text.
    const i = r.slice(l, l + VINDU + m.length).indexOf(m);
    return i >= 0 ? l + i : -1;
  };
  const ledig = (i: number, n: number) => brukt[i] === 0 && brukt[i + n - 1] === 0;
  const fritt = (m: string): number => {
    if (m.trim().length < MINSTE_FRIE) return -1;
    let førsteFram = -1;
    let i = r.indexOf(m, l);
    for (let n = 0; n < FORSØK && i >= 0; n++) {
      if (førsteFram < 0) førsteFram = i;
      if (ledig(i, m.length)) return i;
      i = r.indexOf(m, i + 1);
    }
    let førsteBak = -1;
    i = l > 0 ? r.lastIndexOf(m, l - 1) : -1;
    for (let n = 0; n < FORSØK && i >= 0; n++) {
      if (førsteBak < 0) førsteBak = i;
      if (ledig(i, m.length)) return i;
      i = i > 0 ? r.lastIndexOf(m, i - 1) : -1;
    }
    return førsteFram >= 0 ? førsteFram : førsteBak;
  };
  const sett = (kart: Int32Array, fra: number, hit: number, n: number, merk: boolean) => {
    for (let j = 0; j < n; j++) {
      kart[fra + j] = hit + j;
      if (merk) brukt[hit + j] = 1;
    }
  };

  const kart = noder.map((node, nr) => {
    const k = normalform(node);
    const ut = new Int32Array(k.length).fill(-1);
    totalt += ikkeBlanke(k);
    const art = arter?.[nr] ?? false;
    const blank = k.trim() === "";

    if (art !== false) {
      if (blank) return ut;
      const { t, foran } = beskåret(k);
      let hit = -1;
      if (art === "bilde" && o >= 0) {
        hit = r.indexOf(t, o);
        if (hit >= 0) o = hit + t.length;
      }
      if (hit < 0) hit = r.lastIndexOf(t);
      if (hit >= 0) {
        sett(ut, foran, hit, t.length, false);
        funnet += ikkeBlanke(t);
      }
      return ut;
    }

    if (blank) {
      if (k.length > 0 && r.startsWith(k, l)) {
        sett(ut, 0, l, k.length, false);
        l += k.length;
      }
      return ut;
    }

    const { t, foran } = beskåret(k);
    let hit = vindu(t);
    const iVindu = hit >= 0;
    if (!iVindu) hit = fritt(t);
    if (hit >= 0) {
      sett(ut, foran, hit, t.length, true);
      for (let j = 1; j <= foran && erBlank(r[hit - j]); j++) ut[foran - j] = hit - j;
      const bak = k.length - foran - t.length;
      const slutt = hit + t.length;
      let etter = 0;
      while (etter < bak && erBlank(r[slutt + etter])) {
        ut[foran + t.length + etter] = slutt + etter;
        etter++;
      }
      funnet += ikkeBlanke(t);
      if (iVindu) l = slutt + etter;
      return ut;
    }

    // Not found whole: word by word, each near the previous one's hit when it can.
    let forrigeSlutt = -1;
    let sisteVindu = false;
    for (const ord of k.matchAll(/\S+/g)) {
      const w = ord[0];
      let i = -1;
      if (forrigeSlutt >= 0) {
        const nær = r.slice(forrigeSlutt, forrigeSlutt + NÆR + w.length).indexOf(w);
        if (nær >= 0) i = forrigeSlutt + nær;
      }
      if (i < 0) {
        i = vindu(w);
        sisteVindu = i >= 0;
        if (i < 0) i = fritt(w);
      }
      if (i < 0) continue;
      sett(ut, ord.index, i, w.length, false);
      funnet += w.length;
      forrigeSlutt = i + w.length;
      if (sisteVindu && forrigeSlutt > l) l = forrigeSlutt;
    }
    return ut;
  });

  return { kart, dekning: totalt === 0 ? 1 : funnet / totalt };
}
