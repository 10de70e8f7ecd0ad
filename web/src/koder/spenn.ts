// Text surgery: spans of one occurrence, one string rebuilt in one pass, and
// text split over runs (Office XML) rewritten without moving run borders.
import type { Kodekart } from "./koder";

/** One replacement: offsets in UTF-16 units and the text to put in. */
export interface Spenn {
  start: number;
  end: number;
  token: string;
  delmerke?: (del: string) => string;
}

/** Without `forekomst` one span; with it, each run of non-white characters (no tab or line feed) its own code. */
export function forekomstSpenn(kart: Kodekart, kode: string, skrevet: string, start: number): Spenn[] {
  const forekomst = kart.forekomst;
  if (!forekomst) return [{ start, end: start + skrevet.length, token: kode }];
  const delmerke = (del: string): string => forekomst(kode, del);
  const ut: Spenn[] = [];
  for (const m of skrevet.matchAll(/[^\s](?:[^\t\n\r]*[^\s])?/gu)) {
    ut.push({ start: start + m.index, end: start + m.index + m[0].length, token: forekomst(kode, m[0]), delmerke });
  }
  return ut;
}

export function settInnKoder(tekst: string, spenn: Spenn[]): string {
  if (spenn.length === 0) return tekst;
  const ordnet = [...spenn].sort((a, b) => a.start - b.start || a.end - b.end);
  let gyldig = true;
  let forrige = 0;
  for (const s of ordnet) {
    if (s.start < forrige || s.start > s.end || s.end > tekst.length || s.start < 0) {
      gyldig = false;
      break;
    }
    forrige = s.end;
  }
  if (gyldig) {
    const deler: string[] = [];
    let pos = 0;
    for (const s of ordnet) {
      deler.push(tekst.slice(pos, s.start), s.token);
      pos = s.end;
    }
    deler.push(tekst.slice(pos));
    return deler.join("");
  }
  // Overlapping or out-of-range spans: apply one at a time from the end, as given.
  let ut = tekst;
  for (const s of [...spenn].sort((a, b) => b.start - a.start)) ut = ut.slice(0, s.start) + s.token + ut.slice(s.end);
  return ut;
}

/** Spans over the joined runs; each span's token lands in the run where it starts, covered text leaves the others. */
export function byttIBiter(biter: string[], spenn: Spenn[]): string[] {
  const ut = [...biter];
  const starter: number[] = [];
  let pos = 0;
  for (const b of biter) {
    starter.push(pos);
    pos += b.length;
  }
  const ordnet = [...spenn].sort((a, b) => b.start - a.start);
  for (const s of ordnet) {
    for (let i = biter.length - 1; i >= 0; i--) {
      const a = starter[i];
      const e = a + biter[i].length;
      const overlapp = s.start < e && s.end > a;
      const starterHer = s.start >= a && (s.start < e || (s.start === e && i === biter.length - 1 && s.end === s.start));
      if (!overlapp && !starterHer) continue;
      const fra = Math.max(s.start, a) - a;
      const til = Math.min(s.end, e) - a;
      ut[i] = ut[i].slice(0, fra) + (starterHer ? s.token : "") + ut[i].slice(til);
    }
  }
  return ut;
}
