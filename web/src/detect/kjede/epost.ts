// Full names from e-mail: an address kari.nordmann@… names Kari Nordmann, so
// a display name before it, the two words in the text, or a lone Kari near it
// is that person; in a mail thread a lone given name takes the full name of
// the header or «skrev» line it belongs to.
import type { Funn } from "../funn";
import { entityKeyFor } from "../funn";
import { etterAdressetegn, lesteStoreOrd, type Detekteringsinndata } from "../pass";
import { erSted, erVanligOrd } from "../leksikon";
import { erPostkasseord, erVanligKodeord, ikkeNavneord } from "../ordtester";
import { erGateord } from "../regler/navn";
import { finnes, reForan } from "../regler/ramme";
import { Tillegg } from "./felles";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const STORT_ENKELTORD = /^\p{Lu}\p{Ll}+$/u;
const STORT_ORD_MED_LEDD = /^\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?$/u;

const VINDU = 1500;

// Global, but only replace uses it (which starts from 0 and leaves lastIndex there).
const MERKER = /\p{M}/gu;

/** Lower case, æ to ae, ø to o, å to a, diacritics removed. */
export function foldet(ord: string): string {
  const liten = ord.toLowerCase();
  // ASCII has no æ, ø or å and no marks to take off (most words, asked of every capitalised word of a text).
  if (erAscii(liten)) return liten;
  const lav = liten.replace(/æ/g, "ae").replace(/ø/g, "o").replace(/å/g, "a");
  return erAscii(lav) ? lav : lav.normalize("NFD").replace(MERKER, "");
}
function erAscii(t: string): boolean {
  for (let i = 0; i < t.length; i++) if (t.charCodeAt(i) > 0x7f) return false;
  return true;
}
const stor = (ord: string) => ord.charAt(0).toUpperCase() + ord.slice(1);
const vanligKodeEllerSted = (ord: string) => erVanligKodeord(ord) || erVanligOrd(ord) || erSted(ord);
const GATE_ELLER_INSTITUSJON = /^(?:gate|gata|vei|veien|veg|plass|torg|skole|kirke|sykehus|senter|klinikk|kontor|hus|stiftelse|fond)$/u;

interface Par {
  ord: [string, string];
  foldet: [string, string];
  navn: string;
}

const LOKALDEL = /^(\p{L}{2,})[._-](\p{L}{2,})@/u;

function parFra(adresse: string): Par | undefined {
  const m = LOKALDEL.exec(adresse);
  if (!m) return undefined;
  const ord: [string, string] = [m[1], m[2]];
  for (const o of ord) {
    if (erPostkasseord(o) || ikkeNavneord(o) || erVanligKodeord(o) || erGateord(o) || GATE_ELLER_INSTITUSJON.test(o.toLowerCase())) return undefined;
  }
  const navn: [string, string] = [stor(ord[0].toLowerCase()), stor(ord[1].toLowerCase())];
  return { ord: navn, foldet: [foldet(ord[0]), foldet(ord[1])], navn: navn.join(" ") };
}

const nokkelAv = (ord: string[]) => ord.map(foldet).sort().join(" ");
/**
 * The capitalised words `(?<!\p{L}|\p{N}|[@._-])\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?` matches, with their
 * starts, from the shared reading of the capitalised words; held to the pattern by a test.
 */
export const storeOrdMedLedd = (inn: Detekteringsinndata): { index: number; ord: string }[] =>
  lesteStoreOrd(inn).filter((o) => !etterAdressetegn(o)).map((o) => ({ index: o.start, ord: inn.tekst.slice(o.start, o.medLedd) }));
export const VISNINGSNAVN = /(?:"([^"\n<>]{1,78})"|([^"\n<>,;:]{1,78}?(?:,[^"\n<>,;:]{1,40})?))[ \t]*<[ \t]*$/u;
/**
 * `VISNINGSNAVN.exec(foran)`, asked only where `foran` ends in «<» and blanks: from the left the pattern
 * tries each of its lazy runs at every position, and most addresses in running text stand in no brackets.
 */
export function visningsnavnForan(foran: string): RegExpExecArray | null {
  let i = foran.length - 1;
  while (foran.charCodeAt(i) === 0x20 || foran.charCodeAt(i) === 0x09) i--;
  return foran.charCodeAt(i) === 0x3c ? VISNINGSNAVN.exec(foran) : null;
}

export function navnFraEpostadresser(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const adresser = funn.filter((f) => f.type === "email");
  if (!adresser.length) return funn;
  const medPar = adresser.map((a) => ({ a, par: parFra(a.text) })).filter((x): x is { a: Funn; par: Par } => !!x.par);
  if (!medPar.length) return funn;
  // A pair's key is two folded words: only a person of two words can have it.
  const kjente = new Set<string>();
  for (const f of funn) {
    if (f.type !== "person") continue;
    const ord = (f.helhet ?? f.text).split(/[\s,]+/).filter(Boolean);
    if (ord.length === 2) kjente.add(nokkelAv(ord));
  }
  const parene = medPar.filter((x) => !kjente.has(nokkelAv(x.par.ord)));
  if (!parene.length) return funn;
  // How many address pairs each word belongs to.
  const parPerOrd = new Map<string, Set<string>>();
  for (const { par } of parene) for (const o of par.foldet) (parPerOrd.get(o) ?? parPerOrd.set(o, new Set()).get(o)!).add(nokkelAv(par.ord));
  const entydig = (o: string) => (parPerOrd.get(o)?.size ?? 0) === 1;
  // Capitalised words indexed once: folded word to its places.
  const steder = new Map<string, number[]>();
  for (const m of storeOrdMedLedd(inn)) {
    const f = foldet(m.ord);
    if (parPerOrd.has(f)) (steder.get(f) ?? steder.set(f, []).get(f)!).push(m.index);
  }
  const t = new Tillegg(funn, inn.fileId);
  let ut = funn;
  const ferdig = new Set<string>();
  const gi = (f: Funn, navn: string) => { ut = ut.map((g) => (g === f ? { ...g, helhet: navn, entityKey: entityKeyFor("person", navn) } : g)); };
  // The lone persons of one word by start, each with its place among the findings: those near an
  // address are found by halving, and of them the first in the findings' order is taken, as a scan
  // of all would take it (a long text has thousands of findings and hundreds of addresses).
  const alene = ut.flatMap((f, i) => (f.type === "person" && !f.helhet && STORT_ENKELTORD.test(f.text) ? [{ i, start: f.start, foldet: foldet(f.text) }] : []))
    .sort((x, y) => x.start - y.start);
  const gitt = new Set<number>();
  const aleneNaer = (pos: number, passer: (foldet: string) => boolean): Funn | undefined => {
    let lo = 0, hi = alene.length;
    while (lo < hi) { const m = (lo + hi) >> 1; if (alene[m].start < pos - VINDU) lo = m + 1; else hi = m; }
    let forst: number | undefined;
    for (let k = lo; k < alene.length && alene[k].start <= pos + VINDU; k++) {
      const x = alene[k];
      if (!gitt.has(x.i) && (forst === undefined || x.i < forst) && passer(x.foldet)) forst = x.i;
    }
    if (forst === undefined) return undefined;
    gitt.add(forst);
    return ut[forst];
  };
  for (const { a, par } of parene) {
    const nokkel = nokkelAv(par.ord);
    if (ferdig.has(nokkel)) continue;
    // A display name right before the address.
    const foran = tekst.slice(Math.max(0, a.start - 80), a.start);
    const v = visningsnavnForan(foran);
    if (v) {
      const visning = (v[1] ?? v[2]).trim();
      const vs = a.start - foran.length + v.index + v[0].indexOf(visning);
      const ord = visning.split(/[ \t]*,[ \t]*|[ \t]+/).filter(Boolean);
      const snudd = /,/.test(visning);
      const passer = ord.length >= 1 && ord.length <= 3 && ord.every((o) => STORT_ORD_MED_LEDD.test(o) && !ikkeNavneord(o))
        && !ord.every(vanligKodeEllerSted) && par.foldet.every((p) => ord.some((o) => foldet(o) === p))
        && (!snudd || par.foldet.includes(foldet(ord[0])));
      if (passer && t.legg("person", tekst, vs, vs + visning.length, 0.75, snudd ? { helhet: [...ord.slice(1), ord[0]].join(" ") } : {})) {
        ferdig.add(nokkel);
        continue;
      }
    }
    // A lone person of one of the words near the address.
    const naer = aleneNaer(a.start, (o) => par.foldet.includes(o) && entydig(o));
    if (naer) {
      gi(naer, par.navn);
      ferdig.add(nokkel);
      continue;
    }
    // The two words together anywhere, in either order.
    let funnet = false;
    if (!par.ord.every(vanligKodeEllerSted)) {
      for (const [i, j] of [[0, 1], [1, 0]]) {
        for (const s of steder.get(par.foldet[i]) ?? []) {
          const m = /^\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?,?[ \u00a0]{1,2}(\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?)(?!\p{L}|\p{N})/u.exec(tekst.slice(s, s + 80));
          if (!m || foldet(m[1]) !== par.foldet[j] || foldet(tekst.slice(s, s + m[0].length - m[1].length).replace(/[,\s\u00a0]+$/u, "")) !== par.foldet[i]) continue;
          if (t.legg("person", tekst, s, s + m[0].length, 0.75, i === 1 ? { helhet: par.navn } : {})) funnet = true;
        }
      }
    }
    if (funnet) { ferdig.add(nokkel); continue; }
    // One rarer word of at least four letters near the address.
    for (const [i, o] of par.foldet.entries()) {
      if (o.length < 4 || !entydig(o) || vanligKodeEllerSted(par.ord[i])) continue;
      for (const s of steder.get(o) ?? []) {
        if (Math.abs(s - a.start) > VINDU) continue;
        const m = /^\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?/u.exec(tekst.slice(s, s + 60))!;
        if (foldet(m[0]) !== o) continue;
        if (t.legg("person", tekst, s, s + m[0].length, 0.75, { helhet: par.navn })) funnet = true;
      }
    }
    if (funnet) ferdig.add(nokkel);
  }
  if (ut === funn) return t.resultat();
  const gamle = new Set(funn);
  return [...ut, ...t.resultat().filter((f) => !gamle.has(f))].sort((a, b) => a.start - b.start);
}

// --- fulltNavnFraHoder ------------------------------------------------------------------------

/** A place in the sorted list lies within the window of the offset. */
function naerNok(steder: readonly number[], pos: number): boolean {
  let lo = 0, hi = steder.length;
  while (lo < hi) { const m = (lo + hi) >> 1; if (steder[m] < pos - VINDU) lo = m + 1; else hi = m; }
  return lo < steder.length && steder[lo] <= pos + VINDU;
}

const HODELINJE = /^[ \t>]*(?:From|Fra|To|Til|Cc|Kopi|Sender|Avsender|Mottaker|Frå)[ \t]*:/imu;
const SKREV = reForan("(?<!\\p{L})(?:skrev|skreiv|wrote)(?!\\p{L})", "iu");

export function fulltNavnFraHoder(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  if (!HODELINJE.test(tekst) && !finnes(SKREV, tekst)) return funn;
  const alene = funn.filter((f) => f.type === "person" && !f.helhet && STORT_ORD_MED_LEDD.test(f.text));
  if (!alene.length) return funn;
  const erAlene = new Set(alene);
  // The full names of the header and «skrev» lines, with where they stand.
  // Folded word to the full names it belongs to, each with where it stands.
  const fulle = new Map<string, Map<string, number[]>>();
  // Whether the lines a name stands on are a header or «skrev» line, by their span: a line holds many names.
  const hodelinjer = new Map<string, boolean>();
  for (const f of funn) {
    if (f.type !== "person") continue;
    const navn = (f.helhet ?? f.text).replace(/\s+/g, " ").trim();
    const ord = navn.split(/[ ,]+/).filter(Boolean);
    if (ord.length < 2) continue;
    const ls = tekst.lastIndexOf("\n", f.start - 1) + 1;
    const le = tekst.indexOf("\n", f.end);
    const nokkel = `${ls} ${le}`;
    let hode = hodelinjer.get(nokkel);
    if (hode === undefined) {
      const linje = tekst.slice(ls, le < 0 ? tekst.length : le);
      hodelinjer.set(nokkel, (hode = HODELINJE.test(linje) || finnes(SKREV, linje)));
    }
    if (!hode) continue;
    for (const o of new Set(ord.map(foldet))) {
      const navnene = fulle.get(o) ?? fulle.set(o, new Map()).get(o)!;
      (navnene.get(navn) ?? navnene.set(navn, []).get(navn)!).push(f.start);
    }
  }
  if (!fulle.size) return funn;
  let endret = false;
  const ut = funn.map((f) => {
    if (!erAlene.has(f)) return f;
    const navnene = fulle.get(foldet(f.text));
    if (!navnene || navnene.size !== 1) return f;
    const [[hel, steder]] = navnene;
    if (!naerNok(steder, f.start)) return f;
    endret = true;
    return { ...f, helhet: hel, entityKey: entityKeyFor("person", hel) };
  });
  return endret ? ut : funn;
}
