// Percent-decoding of a text with a map back to the raw offsets, so that a
// finding made on the decoded text covers its escapes in the given text.

export interface Visning {
  tekst: string;
  /** Raw start offset per UTF-16 unit of `tekst`; absent for the text as given. */
  start?: number[];
  /** Raw end offset (exclusive) per UTF-16 unit of `tekst`. */
  slutt?: number[];
}

interface Escape {
  byte: number;
  start: number;
  slutt: number;
}

const ESCAPE = /%(?:25)*([0-9A-Fa-f]{2})/y;
const strengUtf8 = new TextDecoder("utf-8", { fatal: true });

function lesEscapes(tekst: string, fra: number): Escape[] {
  const ut: Escape[] = [];
  let i = fra;
  for (;;) {
    ESCAPE.lastIndex = i;
    const m = ESCAPE.exec(tekst);
    if (!m) break;
    ut.push({ byte: parseInt(m[1], 16), start: i, slutt: i + m[0].length });
    i += m[0].length;
  }
  return ut;
}

function antallBytes(lead: number): number {
  if (lead >= 192 && lead <= 223) return 2;
  if (lead >= 224 && lead <= 239) return 3;
  if (lead >= 240 && lead <= 247) return 4;
  return 1;
}

/** The decoded view of a text with percent-escapes, or undefined when it has none. */
export function prosentDekodet(tekst: string): Visning | undefined {
  if (!tekst.includes("%")) return undefined;
  let ut = "";
  const start: number[] = [];
  const slutt: number[] = [];
  let endret = false;
  const legg = (s: string, a: number, b: number) => {
    ut += s;
    for (let k = 0; k < s.length; k++) {
      start.push(a);
      slutt.push(b);
    }
  };
  let i = 0;
  while (i < tekst.length) {
    const c = tekst.charCodeAt(i);
    if (c === 37) {
      const run = lesEscapes(tekst, i);
      if (run.length > 0) {
        endret = true;
        let j = 0;
        while (j < run.length) {
          const lead = run[j].byte;
          const n = antallBytes(lead);
          if (n > 1 && j + n <= run.length) {
            try {
              const tegn = strengUtf8.decode(new Uint8Array(run.slice(j, j + n).map((e) => e.byte)));
              legg(tegn, run[j].start, run[j + n - 1].slutt);
              j += n;
              continue;
            } catch {
              // falls through: the lead byte stands alone
            }
          }
          const alene = lead < 32 && lead !== 9 && lead !== 10 && lead !== 13 ? " " : String.fromCharCode(lead);
          legg(alene, run[j].start, run[j].slutt);
          j += 1;
        }
        i = run[run.length - 1].slutt;
        continue;
      }
    }
    legg(tekst[i], i, i + 1);
    i += 1;
  }
  return endret ? { tekst: ut, start, slutt } : undefined;
}

/** Raw offsets of the span [s, e) of a view. */
export function raaSpenn(v: Visning, s: number, e: number): [number, number] {
  if (!v.start || !v.slutt) return [s, e];
  return [v.start[s], v.slutt[e - 1]];
}
