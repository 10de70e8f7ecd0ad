// Identity numbers found by their surroundings rather than their check
// digits: 11-digit numbers with a plausible birth date beside a label or a
// person, and the 12-digit DUF case numbers in texts that name DUF or UDI.
import type { Funn } from "./funn";
import type { Detekteringsinndata, Rad } from "./pass";
import { prosentDekodet, raaSpenn } from "./dekoding";
import { erKontonr } from "./sjekker";
import { finnes, reForan, treff } from "./regler/ramme";
import { Tillegg, linjeSlutt, linjeStart, overlappsok } from "./kjede/felles";

const ELLEVE = reForan("(?<![\\d])(?:\\d{6}[ .\\-_\\u00a0]?\\d{5}|\\d{3}[ .]\\d{3}[ .]\\d{5}|\\d{6}[ .\\u00a0]\\d{3}[ .\\u00a0]\\d{2})(?!\\d)", "gu");
/** An identity-number label as a whole text. */
export const FNR_ETIKETT = /^(?:f\.?[ ]?nr\.?|fnr|f(?:ø|o)dselsnr\.?|f(?:ø|o)dsels[.-]?nummer|personnr\.?|personnummer|p-nr|pnr|d-nr|d-nummer|pid)$/iu;
const ETIKETT_I_LINJE = /(?<!\p{L})(?:f\.?[ ]?nr|fnr|f(?:ø|o)dselsnr|f(?:ø|o)dsels[.-]?nummer|personnr|personnummer|p-nr|pnr|d-nr|d-nummer|pid)(?!\p{L})/iu;

function datoGyldig(sifre: string): "fnr" | "dnr" | undefined {
  let dag = Number(sifre.slice(0, 2));
  let mnd = Number(sifre.slice(2, 4));
  const d = dag > 40;
  if (d) dag -= 40;
  if (mnd > 40) mnd -= 40;
  if (dag < 1 || dag > 31 || mnd < 1 || mnd > 12) return undefined;
  return d ? "dnr" : "fnr";
}

/** The heading cell text of the column that holds the offset, from the rows above with as many cells. */
function kolonneoverskrifter(rader: readonly Rad[] | undefined, tekst: string, pos: number): string[] {
  if (!rader) return [];
  const i = rader.findIndex((r) => r.length > 0 && r[0].start <= pos && pos <= r[r.length - 1].end);
  if (i < 0) return [];
  const k = rader[i].findIndex((c) => c.start <= pos && pos <= c.end);
  const ut: string[] = [];
  for (let j = i - 1; j >= 0 && ut.length < 3; j--) {
    if (rader[j].length === rader[i].length && k >= 0) {
      const c = rader[j][k];
      const t = tekst.slice(c.start, c.end).trim();
      if (t && !/\d{5}/.test(t)) ut.push(t);
    }
  }
  return ut;
}

export function loseFodselsnummer(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const visning = prosentDekodet(tekst) ?? { tekst };
  const t = new Tillegg(funn, inn.fileId);
  const personer = funn.filter((f) => f.type === "person");
  const personOverlapp = overlappsok(personer);
  for (const m of treff(ELLEVE, visning.tekst)) {
    const [s, e] = raaSpenn(visning, m.index, m.index + m[0].length);
    if (!t.ledig(s, e)) continue;
    const sifre = m[0].replace(/\D/g, "");
    const type = datoGyldig(sifre);
    if (!type || erKontonr(sifre)) continue;
    const overskrifter = kolonneoverskrifter(inn.rader, tekst, s);
    if (overskrifter.length && /^(?:kid|faktura|ordre|medlem|kunde|ansatt|avtale|ref|referanse|sak|id|nr)\p{L}*/iu.test(overskrifter[0]) &&
      !overskrifter.some((o) => /telefon|mobil|tlf|konto/iu.test(o))) continue;
    let godta = overskrifter.some((o) => FNR_ETIKETT.test(o.replace(/:$/, "")));
    const ls = linjeStart(tekst, s), le = linjeSlutt(tekst, e);
    if (!godta && personOverlapp(ls, le)) godta = true;
    if (!godta && ETIKETT_I_LINJE.test(tekst.slice(ls, s))) godta = true;
    if (!godta && inn.rader) {
      const rad = inn.rader.find((r) => r.some((c) => c.start <= s && e <= c.end));
      if (rad && rad.some((c) => personOverlapp(c.start, c.end))) godta = true;
    }
    if (godta) t.legg(type, tekst, s, e, 0.8);
  }
  return t.resultat();
}

const DUF = reForan("(?<!\\p{L}|\\p{N})(?:DUF|UDI)(?!\\p{L}|\\p{N})", "u");
const DUFNUMMER = reForan("(?<!\\d)(?:19|20)\\d{2}[ \\u00a0]\\d{6}[ \\u00a0]\\d{2}(?!\\d)", "gu");

export function dufFunn(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  if (!finnes(DUF, inn.tekst)) return funn;
  const t = new Tillegg(funn, inn.fileId);
  for (const m of treff(DUFNUMMER, inn.tekst)) t.legg("idnr", inn.tekst, m.index, m.index + m[0].length, 0.85);
  return t.resultat();
}
