// Table views: the headings of a table and its rows under them, made from
// spreadsheet cells, from text rows and from delimited text. The caller
// says which headings count, so the same views serve typed columns and
// name columns.
import type { Blokk, Celle, Rad } from "../pass";
import { celletekst, feltTekst, lesTabell } from "./lesing";
import { jsonObjekter, jsonOverskrift, serUtSomJson, type Jsonobjekt } from "./json";
import { erMarkdownskille, tekstrader } from "./rader";

export interface Tabellvisning {
  hoder: string[];
  rader: (Celle | undefined)[][];
  /** A JSON object's view: the record it stands in (its own span or its outer object's) and its key. */
  json?: { omfang: Celle; forelder?: string };
}

/** A heading row: one cell passes the caller's test, every cell begins with a letter and holds no number. */
export function erOverskriftsrad(tekster: string[], kolonnetest: (h: string) => boolean): boolean {
  let treff = false;
  for (const t of tekster) {
    if (t === "") continue;
    if (!/^\p{L}/u.test(t) || /\d\d/.test(t.replace(/(?:19|20)\d\d/g, ""))) return false;
    if (kolonnetest(t)) treff = true;
  }
  return treff;
}

const tekstAv = (tekst: string, c: Celle | undefined) => (c ? celletekst(tekst.slice(c.start, c.end)) : "");

function fraRegneark(tekst: string, blokker: readonly Blokk[], test: (h: string) => boolean): Tabellvisning[] {
  const ark = new Map<string, Map<number, Blokk[]>>();
  for (const b of blokker) {
    if (!b.celle || b.celle.formel) continue;
    const a = String(b.celle.ark);
    let rader = ark.get(a);
    if (!rader) ark.set(a, (rader = new Map()));
    let rad = rader.get(b.celle.rad);
    if (!rad) rader.set(b.celle.rad, (rad = []));
    rad.push(b);
  }
  const ut: Tabellvisning[] = [];
  for (const rader of ark.values()) {
    let apen: { v: Tabellvisning; kol: number[]; hoder: Set<string> } | undefined;
    let forrige: { rad: number; antall: number } | undefined;
    for (const radnr of [...rader.keys()].sort((a, b) => a - b)) {
      const celler = rader.get(radnr)!.sort((a, b) => a.celle!.kol - b.celle!.kol);
      const tekster = celler.map((c) => tekstAv(tekst, c));
      const rett = forrige !== undefined && forrige.rad === radnr - 1;
      if (!rett) apen = undefined;
      if (erOverskriftsrad(tekster, test) && (!rett || forrige!.antall <= 1 || !apen || tekster.some((t) => apen!.hoder.has(t)))) {
        apen = { v: { hoder: tekster, rader: [] }, kol: celler.map((c) => c.celle!.kol), hoder: new Set(tekster.filter(Boolean)) };
        ut.push(apen.v);
      } else if (apen) {
        const perKol = new Map(celler.map((c) => [c.celle!.kol, c] as const));
        apen.v.rader.push(apen.kol.map((k) => perKol.get(k)));
      }
      forrige = { rad: radnr, antall: celler.length };
    }
  }
  return ut;
}

/** Views from runs of rows: a heading row opens a view, rows of the same width follow it. */
function fraRadrekker(tekst: string, rekker: Celle[][][], test: (h: string) => boolean): Tabellvisning[] {
  const ut: Tabellvisning[] = [];
  for (const rekke of rekker) {
    let apen: { v: Tabellvisning; hoder: Set<string> } | undefined;
    for (const rad of rekke) {
      const tekster = rad.map((c) => tekstAv(tekst, c));
      if (erOverskriftsrad(tekster, test) && (!apen || tekster.some((t) => apen!.hoder.has(t)))) {
        apen = { v: { hoder: tekster, rader: [] }, hoder: new Set(tekster.filter(Boolean)) };
        ut.push(apen.v);
      } else if (apen && rad.length === apen.v.hoder.length) {
        apen.v.rader.push(rad.map((c) => (c.start < c.end ? c : undefined)));
      }
    }
  }
  return ut;
}

const bareSkille = (tekst: string, fra: number, til: number) =>
  tekst.slice(fra, til).split("\n").every((l) => l.trim() === "" || erMarkdownskille(l) || /^[\s|;,\t"]*$/.test(l));

/** Given rows and text rows grouped into tables (only blank or separator lines between rows). */
function radrekker(tekst: string, rader: readonly Celle[][], test: (h: string) => boolean): Celle[][][] {
  const ut: Celle[][][] = [];
  let rekke: Celle[][] = [];
  let slutt = -1;
  let forrige: Celle[] | undefined;
  for (const rad of rader) {
    if (rad.length < 2) continue;
    const s = rad[0].start;
    const tekster = rad.map((c) => tekstAv(tekst, c));
    const nyTabell =
      forrige !== undefined && !/\d/.test(tekster.join("")) && tekster.some(test) &&
      (rad.length !== forrige.length ||
        (/\d/.test(forrige.map((c) => tekst.slice(c.start, c.end)).join("")) &&
          tekster.every((t) => t === "" || test(t) || /^\p{Lu}[\p{L} ]{0,19}$/u.test(t))));
    if (rekke.length && (s < slutt || !bareSkille(tekst, slutt, s) || nyTabell)) {
      ut.push(rekke);
      rekke = [];
    }
    rekke.push(rad);
    slutt = rad[rad.length - 1].end;
    forrige = rad;
  }
  if (rekke.length) ut.push(rekke);
  return ut;
}

/** The given rows and the text's own rows, in runs that stand together as tables. */
export function radtabeller(tekst: string, rader: readonly Rad[] | undefined, test: (h: string) => boolean): Celle[][][] {
  const egne = tekstrader(tekst).map((r) => r.celler);
  const gitt = (rader ?? []).filter((r) => !r.avsnitt);
  return [...radrekker(tekst, gitt, test), ...radrekker(tekst, egne, test)];
}

function fraDelimitert(tekst: string, test: (h: string) => boolean): Tabellvisning[] {
  const t = lesTabell(tekst);
  if (!t) return [];
  const ut: Tabellvisning[] = [];
  const apne = new Map<number, Tabellvisning>();
  t.poster.forEach((p, i) => {
    const h = t.hodeFor[i];
    if (h < 0) return;
    if (h === i) {
      const hoder = p.felt.map((f) => celletekst(feltTekst(tekst, f)));
      if (hoder.some(test)) {
        const v = { hoder, rader: [] };
        apne.set(i, v);
        ut.push(v);
      }
      return;
    }
    const v = apne.get(h);
    if (!v || p.felt.length !== v.hoder.length) return;
    // A blank line between two rows ends the view.
    const forrige = t.poster[i - 1];
    if (forrige && /\n[ \t\r]*\n/.test(tekst.slice(forrige.felt[forrige.felt.length - 1][1], p.start))) {
      apne.delete(h);
      return;
    }
    v.rader.push(p.felt.map(([s, e]) => {
      let a = s;
      let b = e;
      while (a < b && /\s/.test(tekst[a])) a++;
      while (b > a && /\s/.test(tekst[b - 1])) b--;
      if (b - a >= 2 && tekst[a] === '"' && tekst[b - 1] === '"') { a++; b--; }
      return a < b ? { start: a, end: b } : undefined;
    }));
  });
  return ut;
}

/** One view per JSON object: its keys are the headings of its one row. Every object is given, as its keys need no heading row. */
function fraJson(tekst: string): Tabellvisning[] {
  const objekter = jsonObjekter(tekst);
  // The record an object belongs to: its outermost object below the root (a list's element, a top-level member).
  const post = (o: Jsonobjekt): Jsonobjekt => {
    let p = o;
    while (p.ytre !== undefined && objekter[p.ytre].ytre !== undefined) p = objekter[p.ytre];
    return p;
  };
  return objekter.filter((o) => o.felt.length > 0).map((o) => {
    const ytre = post(o);
    return {
      hoder: o.felt.map((f) => jsonOverskrift(f.nokkel)),
      rader: [o.felt.map((f) => ({ start: f.start, end: f.end }))],
      json: { omfang: { start: ytre.start, end: ytre.end }, forelder: o.forelder === undefined ? undefined : jsonOverskrift(o.forelder) },
    };
  });
}

const GRENSE = /^[ \t]*content-type:[^\n]*?boundary="?([^";\r\n]+)"?/gimu;

/**
 * The bodies of an e-mail's parts that hold no parts themselves (its text and each attachment read as
 * text), or nothing when the text is no message of parts: each is read as a file of its own.
 */
export function meldingsdeler(tekst: string): [number, number][] | undefined {
  const skiller: number[] = [];
  for (const m of tekst.matchAll(GRENSE)) {
    const linje = `--${m[1]}`;
    for (let i = tekst.indexOf(linje); i >= 0; i = tekst.indexOf(linje, i + linje.length)) if (i === 0 || tekst[i - 1] === "\n") skiller.push(i);
  }
  if (skiller.length === 0) return undefined;
  skiller.sort((a, b) => a - b);
  const ut: [number, number][] = [];
  for (let k = 0; k + 1 < skiller.length; k++) {
    const hode = tekst.indexOf("\n", skiller[k]) + 1;
    const tom = /\r?\n\r?\n/.exec(tekst.slice(hode, skiller[k + 1]));
    if (hode === 0 || !tom || /^content-type:[ \t]*multipart\//imu.test(tekst.slice(hode, hode + tom.index))) continue;
    ut.push([hode + tom.index + tom[0].length, skiller[k + 1]]);
  }
  return ut;
}

const forskjøvet = (v: Tabellvisning, d: number): Tabellvisning => {
  const flytt = (c: Celle): Celle => ({ ...c, start: c.start + d, end: c.end + d });
  return {
    hoder: v.hoder,
    rader: v.rader.map((r) => r.map((c) => c && flytt(c))),
    ...(v.json ? { json: { ...v.json, omfang: flytt(v.json.omfang) } } : {}),
  };
};

/** The views of a text without cells of its own: its JSON objects, else its delimited rows. */
function fraFil(tekst: string, test: (h: string) => boolean): Tabellvisning[] {
  return serUtSomJson(tekst) ? fraJson(tekst) : fraDelimitert(tekst, test);
}

/** Every table view of the text whose headings pass the test, and the views of its JSON objects (an e-mail's, of each part). */
export function tabellvisninger(
  tekst: string, blokker: readonly Blokk[] | undefined, rader: readonly Rad[] | undefined, test: (h: string) => boolean,
): Tabellvisning[] {
  if (blokker?.some((b) => b.celle)) return fraRegneark(tekst, blokker, test);
  const utenBlokker = !blokker || blokker.length === 0 || blokker.every((b) => !b.celle);
  const ut = fraRadrekker(tekst, radtabeller(tekst, rader, test), test);
  if (!utenBlokker) return ut;
  const deler = meldingsdeler(tekst);
  if (!deler) ut.push(...fraFil(tekst, test));
  for (const [s, e] of deler ?? []) ut.push(...fraFil(tekst.slice(s, e), test).map((v) => forskjøvet(v, s)));
  return ut;
}
