// Labels and values in neighbouring blocks, lines or cells (Fødselsdato | 01.02.1990,
// Tlf / 99 88 77 66), read by the rule detector as if the two stood on one line;
// and codes on the line after a line about a lock.
import type { Funntypeid, RaaFunn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { regelFunn } from "../regler";
import { koderIText, LÅSORD } from "../regler/hemmeligheter";
import { finnes, reForan } from "../regler/ramme";
import { blokkpar, linjer, trimmet } from "./felles";
import { tekstrader } from "../tabell/rader";

type Lappart = "id" | "hemmelig" | "telefon";

const ID_LAPP =
  "født|fødd|fødselsdato|fodselsdato|fødselsdag|f\\.\\s?dato|dob|date of birth|birth date" +
  "|pass(?:nummer|nr|port(?:nummer|nr)?)(?:\\.)?|pass(?:port)?[ .-]*(?:nr|no)\\.?|passport(?: number| no\\.?)?" +
  "|id-?kort(?:nummer|nr)?|id card(?: number| no\\.?)?|reisedokument(?:nummer|nr)?|travel document(?: number| no\\.?)?" +
  "|duf(?:-?nummer|-?nr)?|førerkort(?:nummer|nr)?|forerkort(?:nummer|nr)?|driving licen[cs]e(?: number| no\\.?)?|driver'?s licen[cs]e(?: number| no\\.?)?" +
  "|dokument(?:nummer|nr)|document(?: number| no\\.?)|legitimasjon(?:snummer|snr)?|visum(?:nummer|nr)?|visa number" +
  "|understellsnummer|chassisnummer|vin|vår ref|var ref|deres ref|saksref";
const HEMMELIG_LAPP =
  "passord|password|kodeord|wifi passord|wi-fi passord|pin|pinkode|pin-kode|dørkode|portkode|alarmkode|inngangskode|adgangskode|garasjekode" +
  "|nøkkelboks|nøkkelbokskode|kodelås|kode|brukernavn|brukarnamn|username|user name|login|pålogging|innlogging";
const TELEFON_LAPP = "telefon|telefonnummer|tlf|tel|mobil|mobilnummer|mob|phone|cell|mobile";

const EKSTRA = "(?:[ \\t]+[\\p{L}\\p{N}-]+){0,2}?";
// A label may be a Markdown heading (### Passord), an item (- Passord:) or emphasised (**Passord**).
const lapp = (kilde: string) =>
  new RegExp(`^(?:#{1,6}[ \\t]+)?[*_•\\s-]*(?:[\\p{L}-]+[ \\t]+){0,2}?(?:${kilde})\\.?${EKSTRA}[ \\t]*(?:\\([^()\\n]{0,20}\\))?[ \\t]*[*_]*[:.#]?[*_]*$`, "iu");
const LAPPER: [Lappart, RegExp][] = [["telefon", lapp(TELEFON_LAPP)], ["hemmelig", lapp(HEMMELIG_LAPP)], ["id", lapp(ID_LAPP)]];
const UTLOSER = reForan(`(?<!\\p{L})(?:${TELEFON_LAPP}|${HEMMELIG_LAPP}|${ID_LAPP})`, "iu");

function lappart(tekst: string): Lappart | undefined {
  if (tekst.length > 60 || !finnes(UTLOSER, tekst)) return undefined;
  // Four words at most: the label, an optional bracket and two more words.
  if (tekst.replace(/\([^()]*\)/gu, "").trim().split(/\s+/).length > 4) return undefined;
  for (const [art, re] of LAPPER) if (re.test(tekst)) return art;
  return undefined;
}

function ventet(art: Lappart, lapp: string): readonly Funntypeid[] {
  if (art === "telefon") return ["phone"];
  if (art === "hemmelig") return ["secret", "idnr"];
  return /ref/iu.test(lapp) ? ["saksnr"] : ["date", "idnr"];
}

interface Par {
  lapp: [number, number];
  verdi: [number, number];
  sisteCelle?: boolean;
}

/** A label and its value in neighbouring blocks, lines or row cells, read by the rule detector. */
export function merkelappVerdi(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!finnes(UTLOSER, t)) return [];
  const par: Par[] = [];
  for (const [a, b] of blokkpar(inn)) par.push({ lapp: [a.start, a.end], verdi: [b.start, b.end] });
  const l = linjer(inn);
  for (let i = 1; i < l.length; i++) par.push({ lapp: [l[i - 1].s, l[i - 1].e], verdi: [l[i].s, l[i].e] });
  const celler = (rader: { start: number; end: number }[][]) => {
    const rekke: { s: number; e: number; sist: boolean }[] = [];
    for (const rad of rader) {
      const fulle = rad.filter((c) => t.slice(c.start, c.end).trim() !== "");
      fulle.forEach((c, k) => rekke.push({ s: c.start, e: c.end, sist: k === fulle.length - 1 }));
    }
    for (let i = 1; i < rekke.length; i++) {
      par.push({ lapp: [rekke[i - 1].s, rekke[i - 1].e], verdi: [rekke[i].s, rekke[i].e], sisteCelle: rekke[i - 1].sist });
    }
  };
  celler((inn.rader ?? []).filter((r) => !r.avsnitt));
  if (t.includes("|")) {
    celler(tekstrader(t).map((r) => r.celler).filter((r) => r.length > 1 && t.slice(r[0].end, r[1].start).includes("|")));
  }
  const ut: RaaFunn[] = [];
  const tatt = new Set<string>();
  for (const p of par) {
    const [ls, le] = trimmet(t, ...p.lapp);
    const lapptekst = t.slice(ls, le);
    const art = lappart(lapptekst);
    if (!art || (p.sisteCelle && art !== "id")) continue;
    const [vs, ve] = trimmet(t, ...p.verdi);
    const verdi = t.slice(vs, ve);
    if (verdi.length < 1 || verdi.length > 40 || verdi.includes("\n")) continue;
    const nokkel = `${vs}:${ve}`;
    if (tatt.has(nokkel)) continue;
    const merke = lapptekst.replace(/^(?:#{1,6}[ \t]+)?[*_•\s-]*/u, "").replace(/[\s:.#*_]+$/u, "");
    const samlet = `${merke}: ${verdi}`;
    const fra = merke.length + 2;
    const typer = ventet(art, merke);
    const treff = regelFunn(samlet).find((f) => typer.includes(f.type) && f.start === fra && f.end === samlet.length);
    if (!treff) continue;
    tatt.add(nokkel);
    ut.push({ ...treff, text: verdi, start: vs, end: ve });
  }
  return ut;
}

const KODE = /kode|code/iu;

/** Codes on the line after a line about a door, a box or an alarm. */
export function koderEtterLaas(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!KODE.test(t)) return [];
  const ut: RaaFunn[] = [];
  const l = linjer(inn);
  for (let i = 1; i < l.length; i++) {
    if (!KODE.test(l[i].tekst) || !finnes(LÅSORD, l[i - 1].tekst)) continue;
    for (const f of koderIText(l[i].tekst, true)) ut.push({ ...f, start: f.start + l[i].s, end: f.end + l[i].s });
  }
  return ut;
}
