// Number formats of a workbook shown the Norwegian way: decimal comma,
// no-break space between thousands, Norwegian month and weekday names.
import { MÅNEDER } from "../../documents/arbeidsbok";

export const TUSENSKILLE = "\u00a0";
export const UKEDAGER = ["søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"];

const INNEBYGDE: Record<number, string> = {
  0: "General", 1: "0", 2: "0.00", 3: "#,##0", 4: "#,##0.00",
  5: '#,##0 "kr";-#,##0 "kr"', 6: '#,##0 "kr";[Red]-#,##0 "kr"', 7: '#,##0.00 "kr";-#,##0.00 "kr"', 8: '#,##0.00 "kr";[Red]-#,##0.00 "kr"',
  9: "0%", 10: "0.00%", 11: "0.00E+00", 12: "# ?/?", 13: "# ??/??", 14: "dd.mm.yyyy", 15: "dd.mmm.yy", 16: "dd.mmm", 17: "mmm.yy",
  18: "h:mm AM/PM", 19: "h:mm:ss AM/PM", 20: "hh:mm", 21: "hh:mm:ss", 22: "dd.mm.yyyy hh:mm",
  37: "#,##0 ;(#,##0)", 38: "#,##0 ;[Red](#,##0)", 39: "#,##0.00;(#,##0.00)", 40: "#,##0.00;[Red](#,##0.00)",
  41: '_-* #,##0_-;-* #,##0_-;_-* "-"_-;_-@_-', 42: '_-* #,##0 "kr"_-;-* #,##0 "kr"_-;_-* "-" "kr"_-;_-@_-',
  43: '_-* #,##0.00_-;-* #,##0.00_-;_-* "-"??_-;_-@_-', 44: '_-* #,##0.00 "kr"_-;-* #,##0.00 "kr"_-;_-* "-"?? "kr"_-;_-@_-',
  45: "mm:ss", 46: "[h]:mm:ss", 47: "mm:ss.0", 48: "##0.0E+0", 49: "@",
};

/** The format code of a built-in number format id. */
export function innebygdFormat(id: number): string {
  if (INNEBYGDE[id] !== undefined) return INNEBYGDE[id];
  if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return "dd.mm.yyyy";
  return "General";
}

const FARGER: Record<string, string> = {
  black: "#000000", white: "#ffffff", red: "#ff0000", green: "#00ff00", blue: "#0000ff", yellow: "#ffff00", magenta: "#ff00ff", cyan: "#00ffff",
};

type Token =
  | { k: "lit"; t: string }
  | { k: "dato"; t: string }
  | { k: "forløpt"; e: "h" | "m" | "s"; n: number }
  | { k: "ampm"; kort: boolean }
  | { k: "brøksek"; n: number }
  | { k: "siffer"; t: "0" | "#" | "?" }
  | { k: "punkt" }
  | { k: "komma" }
  | { k: "prosent" }
  | { k: "exp"; pluss: boolean }
  | { k: "brøk" }
  | { k: "nevner"; n: number }
  | { k: "tekst" }
  | { k: "generell" };

interface Seksjon {
  tokens: Token[];
  farge?: string;
  betingelse?: { op: string; verdi: number };
  dato: boolean;
}

export interface Formatert {
  tekst: string;
  farge?: string;
}

/** Splits a code at ";" outside quotes, brackets and backslash escapes. */
function seksjoner(kode: string): string[] {
  const ut: string[] = [];
  let del = "";
  let sitat = false;
  let klamme = false;
  for (let i = 0; i < kode.length; i++) {
    const c = kode[i];
    if (!sitat && !klamme && c === "\\") {
      del += c + (kode[i + 1] ?? "");
      i++;
      continue;
    }
    if (c === '"' && !klamme) sitat = !sitat;
    else if (c === "[" && !sitat) klamme = true;
    else if (c === "]" && !sitat) klamme = false;
    else if (c === ";" && !sitat && !klamme) {
      ut.push(del);
      del = "";
      continue;
    }
    del += c;
  }
  ut.push(del);
  return ut;
}

const erSiffer = (t: Token | undefined) => t?.k === "siffer";

function tolkSeksjon(s: string): Seksjon {
  const tokens: Token[] = [];
  const sek: Seksjon = { tokens, dato: false };
  const lit = (t: string) => {
    const siste = tokens[tokens.length - 1];
    if (siste?.k === "lit") siste.t += t;
    else tokens.push({ k: "lit", t });
  };
  let i = 0;
  while (i < s.length) {
    const c = s[i];
    const rest = s.slice(i);
    if (c === '"') {
      const slutt = s.indexOf('"', i + 1);
      lit(s.slice(i + 1, slutt < 0 ? s.length : slutt));
      i = slutt < 0 ? s.length : slutt + 1;
    } else if (c === "\\") {
      lit(s[i + 1] ?? "");
      i += 2;
    } else if (c === "_") {
      lit(" ");
      i += 2;
    } else if (c === "*") i += 2;
    else if (c === "[") {
      const slutt = s.indexOf("]", i);
      const innhold = s.slice(i + 1, slutt < 0 ? s.length : slutt);
      i = slutt < 0 ? s.length : slutt + 1;
      const bet = /^(<=|>=|<>|<|>|=)\s*(-?\d+(?:\.\d+)?)$/.exec(innhold);
      const forløpt = /^(h+|m+|s+)$/i.exec(innhold);
      const valuta = /^\$([^-]*)/.exec(innhold);
      if (bet) sek.betingelse = { op: bet[1], verdi: Number(bet[2]) };
      else if (forløpt) tokens.push({ k: "forløpt", e: forløpt[1][0].toLowerCase() as "h" | "m" | "s", n: forløpt[1].length });
      else if (valuta) lit(valuta[1]);
      else if (FARGER[innhold.toLowerCase()]) sek.farge = FARGER[innhold.toLowerCase()];
    } else if (/^general/i.test(rest)) {
      tokens.push({ k: "generell" });
      i += 7;
    } else if (/^am\/pm/i.test(rest)) {
      tokens.push({ k: "ampm", kort: false });
      i += 5;
    } else if (/^a\/p/i.test(rest)) {
      tokens.push({ k: "ampm", kort: true });
      i += 3;
    } else if (/[ydhsmg]/i.test(c)) {
      let j = i;
      while (j < s.length && s[j].toLowerCase() === c.toLowerCase()) j++;
      if (c.toLowerCase() !== "g") tokens.push({ k: "dato", t: s.slice(i, j).toLowerCase() });
      i = j;
    } else if (c === "0" || c === "#" || c === "?") {
      tokens.push({ k: "siffer", t: c });
      i++;
    } else if (c === ".") {
      const forrige = [...tokens].reverse().find((t) => t.k === "dato" || t.k === "forløpt");
      const nuller = /^\.(0+)/.exec(rest);
      const etterSek = forrige && ((forrige.k === "dato" && forrige.t[0] === "s") || (forrige.k === "forløpt" && forrige.e === "s"));
      if (etterSek && nuller && !tokens.some(erSiffer)) {
        tokens.push({ k: "brøksek", n: nuller[1].length });
        i += 1 + nuller[1].length;
      } else {
        tokens.push({ k: "punkt" });
        i++;
      }
    } else if (c === ",") {
      tokens.push({ k: "komma" });
      i++;
    } else if (c === "%") {
      tokens.push({ k: "prosent" });
      i++;
    } else if ((c === "E" || c === "e") && (s[i + 1] === "+" || s[i + 1] === "-")) {
      tokens.push({ k: "exp", pluss: s[i + 1] === "+" });
      i += 2;
    } else if (c === "/" && erSiffer(tokens[tokens.length - 1]) && /^\/[0#?1-9]/.test(rest)) {
      tokens.push({ k: "brøk" });
      i++;
      const fast = /^[1-9]\d*/.exec(s.slice(i));
      if (fast) {
        tokens.push({ k: "nevner", n: Number(fast[0]) });
        i += fast[0].length;
      }
    } else if (c === "@") {
      tokens.push({ k: "tekst" });
      i++;
    } else {
      lit(c);
      i++;
    }
  }
  sek.dato = tokens.some((t) => t.k === "dato" || t.k === "forløpt" || t.k === "ampm") && !tokens.some(erSiffer);
  return sek;
}

const hurtiglager = new Map<string, Seksjon[]>();
function tolk(kode: string): Seksjon[] {
  let s = hurtiglager.get(kode);
  if (!s) {
    if (hurtiglager.size >= 500) hurtiglager.clear();
    s = seksjoner(kode).map(tolkSeksjon);
    hurtiglager.set(kode, s);
  }
  return s;
}

const holder = (b: { op: string; verdi: number }, v: number) =>
  b.op === "<" ? v < b.verdi : b.op === "<=" ? v <= b.verdi : b.op === ">" ? v > b.verdi : b.op === ">=" ? v >= b.verdi : b.op === "=" ? v === b.verdi : v !== b.verdi;

/** The section a number uses, and whether a minus is shown. */
function velg(alle: Seksjon[], v: number): { s: Seksjon; minus: boolean } {
  const deler = alle.filter((s, i) => i < 3 || !s.tokens.some((t) => t.k === "tekst"));
  if (deler.slice(0, 2).some((s) => s.betingelse)) {
    for (const s of deler.slice(0, 2))
      if (s.betingelse && holder(s.betingelse, v)) {
        const lavGrense = (s.betingelse.op === "<" || s.betingelse.op === "<=") && s.betingelse.verdi <= 0;
        return { s, minus: v < 0 && !lavGrense };
      }
    const uten = deler.slice(2).find((s) => !s.betingelse) ?? deler.slice(1).find((s) => !s.betingelse);
    return { s: uten ?? deler[deler.length - 1], minus: v < 0 };
  }
  if (v > 0 || deler.length === 1) return { s: deler[0], minus: v < 0 };
  if (v < 0) return deler[1] ? { s: deler[1], minus: false } : { s: deler[0], minus: true };
  return { s: deler[2] ?? deler[0], minus: false };
}

/** Rounds |v| half away from zero to n decimals in decimal: integer and decimal digits. */
function avrund(v: number, n: number): { hel: string; des: string } {
  const [mant, e] = Math.abs(v).toExponential(15).split("e");
  const siffer = mant.replace(".", "");
  const heltall = Number(e) + 1;
  const behold = heltall + n;
  if (behold < 0) return { hel: "0", des: "0".repeat(n) };
  const fylt = siffer.padEnd(behold + 1, "0");
  let tall = fylt.slice(0, behold) || "0";
  if (fylt[behold] >= "5") {
    const d = tall.split("").map(Number);
    let i = d.length - 1;
    while (i >= 0 && d[i] === 9) d[i--] = 0;
    if (i < 0) d.unshift(1);
    else d[i]++;
    tall = d.join("");
  }
  tall = tall.padStart(n + 1, "0");
  const hel = tall.slice(0, tall.length - n).replace(/^0+(?=\d)/, "");
  return { hel, des: tall.slice(tall.length - n) };
}

function vitenskapelig(v: number, siffer: number): string {
  const [m, e] = Math.abs(v).toExponential(siffer - 1).split("e");
  const mant = m.includes(".") ? m.replace(/0+$/, "").replace(/\.$/, "") : m;
  const x = Number(e);
  return `${mant.replace(".", ",")}E${x < 0 ? "-" : "+"}${String(Math.abs(x)).padStart(2, "0")}`;
}

function generell(v: number): string {
  const a = Math.abs(v);
  if (a === 0) return "0";
  if (Number.isInteger(a) && a < 1e11) return String(a);
  if (a >= 1e11 || a < 1e-9) return vitenskapelig(a, 6);
  const d = String(Math.floor(a)).length;
  const { hel, des } = avrund(a, Math.max(0, 10 - d));
  const desimaler = des.replace(/0+$/, "");
  if (hel === "0" && !desimaler && a < 1e-4) return vitenskapelig(a, 6);
  return desimaler ? `${hel},${desimaler}` : hel;
}

// --- Dates ------------------------------------------------------------------------------------------

interface Tidspunkt {
  y: number;
  m: number;
  d: number;
  ukedag: number;
  t: number;
  min: number;
  s: number;
  ms: number;
}

/** A serial as a date and time; undefined when it is no valid date. */
export function serieTilDato(v: number, dato1904: boolean, heleSekunder = true): Tidspunkt | undefined {
  if (!Number.isFinite(v) || v < 0 || v > 2958465.99999) return undefined;
  let dager = Math.floor(v);
  let ms = Math.round((v - dager) * 86400000);
  if (heleSekunder) ms = Math.round(ms / 1000) * 1000;
  if (ms >= 86400000) {
    dager++;
    ms -= 86400000;
  }
  const tid = { t: Math.floor(ms / 3600000), min: Math.floor(ms / 60000) % 60, s: Math.floor(ms / 1000) % 60, ms: ms % 1000 };
  if (!dato1904) {
    if (dager === 60) return { y: 1900, m: 2, d: 29, ukedag: 3, ...tid };
    if (dager === 0) return { y: 1900, m: 1, d: 0, ukedag: 6, ...tid };
  }
  const grunn = dato1904 ? Date.UTC(1904, 0, 1) : dager < 60 ? Date.UTC(1899, 11, 31) : Date.UTC(1899, 11, 30);
  const dato = new Date(grunn + dager * 86400000);
  const ukedag = dato1904 ? dato.getUTCDay() : (dager + 6) % 7;
  return { y: dato.getUTCFullYear(), m: dato.getUTCMonth() + 1, d: dato.getUTCDate(), ukedag, ...tid };
}

const pad = (n: number, l: number) => String(n).padStart(l, "0");

function datotekst(s: Seksjon, v: number, dato1904: boolean): string {
  const brøksek = s.tokens.find((t) => t.k === "brøksek");
  const tp = serieTilDato(v, dato1904, !brøksek);
  if (!tp) return "########";
  const ampm = s.tokens.some((t) => t.k === "ampm");
  const datoTokens = s.tokens.map((t, i) => ({ t, i })).filter((x) => x.t.k === "dato" || x.t.k === "forløpt");
  let ut = "";
  s.tokens.forEach((t, i) => {
    switch (t.k) {
      case "lit":
        ut += t.t;
        break;
      case "punkt":
        ut += ".";
        break;
      case "komma":
        ut += ",";
        break;
      case "ampm":
        ut += t.kort ? (tp.t < 12 ? "A" : "P") : tp.t < 12 ? "AM" : "PM";
        break;
      case "brøksek":
        ut += "," + pad(tp.ms, 3).slice(0, t.n).padEnd(t.n, "0");
        break;
      case "forløpt": {
        const sek = Math.round(v * 86400);
        const n = t.e === "h" ? Math.floor(v * 24) : t.e === "m" ? Math.floor(sek / 60) : sek;
        ut += pad(n, t.n);
        break;
      }
      case "dato": {
        const b = t.t[0];
        const l = t.t.length;
        if (b === "y") ut += l <= 2 ? pad(tp.y % 100, 2) : pad(tp.y, 4);
        else if (b === "d") ut += l === 1 ? String(tp.d) : l === 2 ? pad(tp.d, 2) : l === 3 ? UKEDAGER[tp.ukedag].slice(0, 3) : UKEDAGER[tp.ukedag];
        else if (b === "h") {
          const h = ampm ? tp.t % 12 || 12 : tp.t;
          ut += l === 1 ? String(h) : pad(h, 2);
        } else if (b === "s") ut += l === 1 ? String(tp.s) : pad(tp.s, 2);
        else if (b === "m") {
          const plass = datoTokens.findIndex((x) => x.i === i);
          const før = datoTokens[plass - 1]?.t;
          const etter = datoTokens[plass + 1]?.t;
          const erTime = (x: Token | undefined) => (x?.k === "dato" && x.t[0] === "h") || (x?.k === "forløpt" && x.e === "h");
          const erSek = (x: Token | undefined) => (x?.k === "dato" && x.t[0] === "s") || (x?.k === "forløpt" && x.e === "s");
          if (l <= 2 && (erTime(før) || erSek(etter))) ut += l === 1 ? String(tp.min) : pad(tp.min, 2);
          else {
            const navn = MÅNEDER[tp.m - 1];
            ut += l === 1 ? String(tp.m) : l === 2 ? pad(tp.m, 2) : l === 3 ? navn.slice(0, 3) : l === 5 ? navn[0] : navn;
          }
        }
        break;
      }
      default:
        break;
    }
  });
  return ut;
}

// --- Numbers --------------------------------------------------------------------------------------

function beste(v: number, maks: number): [number, number] {
  let best: [number, number] = [Math.round(v), 1];
  let feil = Math.abs(v - best[0]);
  for (let d = 1; d <= maks; d++) {
    const n = Math.round(v * d);
    const f = Math.abs(v - n / d);
    if (f < feil - 1e-12) {
      best = [n, d];
      feil = f;
    }
  }
  return best;
}

function brøktekst(s: Seksjon, v: number): string {
  const t = s.tokens;
  const b = t.findIndex((x) => x.k === "brøk");
  let tellerStart = b;
  while (tellerStart > 0 && erSiffer(t[tellerStart - 1])) tellerStart--;
  const heltPlasser = t.slice(0, tellerStart).some(erSiffer);
  const nevnerFast = t[b + 1]?.k === "nevner" ? (t[b + 1] as { n: number }).n : undefined;
  let nevnerPlasser = 0;
  for (let i = b + 1; i < t.length && erSiffer(t[i]); i++) nevnerPlasser++;
  const maks = Math.max(1, 10 ** Math.max(1, nevnerPlasser) - 1);
  let hel = heltPlasser ? Math.floor(v) : 0;
  const rest = v - hel;
  let [n, d] = nevnerFast ? [Math.round(rest * nevnerFast), nevnerFast] : beste(rest, maks);
  if (heltPlasser && n === d) {
    hel++;
    n = 0;
  }
  const førsteSiffer = t.findIndex(erSiffer);
  let sisteSiffer = t.length - 1;
  while (sisteSiffer >= 0 && !(erSiffer(t[sisteSiffer]) || t[sisteSiffer].k === "nevner")) sisteSiffer--;
  const foran = t.slice(0, førsteSiffer).map((x) => (x.k === "lit" ? x.t : "")).join("");
  const etter = t.slice(sisteSiffer + 1).map((x) => (x.k === "lit" ? x.t : x.k === "prosent" ? "%" : "")).join("");
  let kjerne: string;
  if (!heltPlasser) kjerne = `${n}/${d}`;
  else if (n === 0) kjerne = String(hel);
  else kjerne = hel > 0 ? `${hel} ${n}/${d}` : `${n}/${d}`;
  return foran + kjerne + etter;
}

function talltekst(s: Seksjon, v0: number): string {
  const t = s.tokens;
  let v = Math.abs(v0);
  for (const x of t) if (x.k === "prosent") v *= 100;
  const e = t.findIndex((x) => x.k === "exp");
  const p = t.findIndex((x, i) => x.k === "punkt" && (e < 0 || i < e));
  const heltSlutt = p >= 0 ? p : e >= 0 ? e : t.length;
  const helePlasser = t.map((x, i) => ({ x, i })).filter(({ x, i }) => i < heltSlutt && erSiffer(x)).map(({ i }) => i);
  const desPlasser = p < 0 ? [] : t.map((x, i) => ({ x, i })).filter(({ x, i }) => i > p && (e < 0 || i < e) && erSiffer(x)).map(({ i }) => i);
  const expPlasser = e < 0 ? [] : t.map((x, i) => ({ x, i })).filter(({ x, i }) => i > e && erSiffer(x)).map(({ i }) => i);
  const førsteHel = helePlasser[0] ?? -1;
  const sisteHel = helePlasser[helePlasser.length - 1] ?? -1;
  let gruppering = false;
  if (sisteHel >= 0) {
    for (let i = førsteHel + 1; i < sisteHel; i++) if (t[i].k === "komma") gruppering = true;
    for (let i = sisteHel + 1; i < heltSlutt && t[i].k === "komma"; i++) v /= 1000;
  }

  let eksponent = "";
  if (e >= 0) {
    const nI = helePlasser.length;
    let x = v === 0 ? 0 : Math.floor(Math.log10(v));
    if (nI >= 2 && nI <= 3) x = Math.floor(x / nI) * nI;
    else if (nI >= 4) x -= nI - 1;
    let m = v / 10 ** x;
    const grense = 10 ** Math.max(1, nI >= 2 ? nI : 1);
    const r = avrund(m, desPlasser.length);
    if (Number(`${r.hel}.${r.des || 0}`) >= grense) {
      m /= 10;
      x++;
    }
    v = m;
    const w = Math.max(1, expPlasser.length);
    eksponent = `E${x < 0 ? "-" : (t[e] as { pluss: boolean }).pluss ? "+" : ""}${pad(Math.abs(x), w)}`;
  }

  const { hel, des } = avrund(v, desPlasser.length);
  const heleSiffer = hel === "0" ? "" : hel;
  const vist = new Map<number, string>();
  if (helePlasser.length > 0) {
    if (gruppering) {
      const nuller = helePlasser.filter((i) => (t[i] as { t: string }).t === "0").length;
      const fylt = heleSiffer.padStart(nuller, "0");
      vist.set(helePlasser[0], fylt.replace(/\B(?=(\d{3})+(?!\d))/g, TUSENSKILLE));
      for (const i of helePlasser.slice(1)) vist.set(i, "");
    } else {
      let rest = heleSiffer;
      for (let k = helePlasser.length - 1; k >= 0; k--) {
        const i = helePlasser[k];
        const plass = (t[i] as { t: string }).t;
        if (k === 0) vist.set(i, rest || (plass === "0" ? "0" : plass === "?" ? " " : ""));
        else if (rest) {
          vist.set(i, rest[rest.length - 1]);
          rest = rest.slice(0, -1);
        } else vist.set(i, plass === "0" ? "0" : plass === "?" ? " " : "");
      }
    }
  }
  // Decimals: trailing zeros of "#" places go, of "?" places become spaces.
  const desVist = desPlasser.map((_, k) => des[k]);
  let beholdt = desVist.length;
  for (let k = desVist.length - 1; k >= 0 && desVist[k] === "0"; k--) {
    const plass = (t[desPlasser[k]] as { t: string }).t;
    if (plass === "#") {
      desVist[k] = "";
      beholdt--;
    } else if (plass === "?") desVist[k] = " ";
    else break;
  }
  desPlasser.forEach((i, k) => vist.set(i, desVist[k]));
  const sistePlass = desPlasser[desPlasser.length - 1];
  // With every decimal dropped the comma stays only when no literal follows (5 in 0.## shows "5,").
  const komma = p >= 0 && (desPlasser.length === 0 || beholdt > 0 || desVist.some((d) => d !== "") || sistePlass === t.length - 1) ? "," : "";
  expPlasser.forEach((i) => vist.set(i, ""));

  let ut = "";
  t.forEach((x, i) => {
    if (x.k === "lit") ut += x.t;
    else if (x.k === "prosent") ut += "%";
    else if (x.k === "siffer") ut += vist.get(i) ?? "";
    else if (x.k === "punkt" && i === p) ut += komma;
    else if (x.k === "exp") ut += eksponent;
  });
  return ut;
}

/** A number shown with a format code, as a spreadsheet program shows it. */
export function formaterTall(v: number, kode: string, dato1904 = false): Formatert {
  // Most cells of a large sheet: one section of its own kind.
  if (kode === "General" || !kode) return { tekst: (v < 0 ? "-" : "") + generell(v) };
  const alle = tolk(kode);
  const { s, minus } = velg(alle, v);
  const ut = (tekst: string): Formatert => (s.farge ? { tekst, farge: s.farge } : { tekst });
  const t = s.tokens;
  if (t.length === 0 || t.some((x) => x.k === "generell")) {
    const g = generell(v);
    let tekst = "";
    let gjort = false;
    for (const x of t) {
      if (x.k === "lit") tekst += x.t;
      else if (x.k === "generell" && !gjort) {
        tekst += g;
        gjort = true;
      }
    }
    if (!gjort) tekst += g;
    return ut((minus ? "-" : "") + tekst);
  }
  if (s.dato) return ut(datotekst(s, v, dato1904));
  if (t.some((x) => x.k === "brøk")) return ut((minus ? "-" : "") + brøktekst(s, Math.abs(v)));
  if (!t.some(erSiffer)) {
    const tekst = t.map((x) => (x.k === "lit" ? x.t : x.k === "prosent" ? "%" : "")).join("");
    return ut((minus && tekst ? "-" : "") + tekst);
  }
  const tekst = talltekst(s, v);
  return ut((minus && /[1-9]/.test(tekst) ? "-" : "") + tekst);
}

/** A text cell shown with a format code: the text section's literals around the text. */
export function formaterTekst(tekst: string, kode: string): Formatert {
  if (kode === "General" || !kode) return { tekst };
  const alle = tolk(kode);
  const s = alle.length >= 4 ? alle[3] : alle.find((x) => x.tokens.some((t) => t.k === "tekst"));
  if (!s) return { tekst };
  const ut = s.tokens.map((t) => (t.k === "lit" ? t.t : t.k === "tekst" ? tekst : "")).join("");
  return s.farge ? { tekst: ut, farge: s.farge } : { tekst: ut };
}

/** True for codes whose number section shows a date or time. */
export function erDatokode(kode: string): boolean {
  return tolk(kode || "General")[0].dato;
}
