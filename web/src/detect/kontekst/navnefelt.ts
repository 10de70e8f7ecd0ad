// Name fields of forms: Etternavn: / Fornavn: / Mellomnavn: with the value
// behind the colon or on the next line; values close together form one person.
import type { RaaFunn } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { erEtternavn, erFornavn, erNavneordSomOrd } from "../leksikon";
import { erOrdIkkeNavn, erProduktnavnFrase } from "../ordtester";

type Slag = "fornavn" | "mellomnavn" | "etternavn";
const LAPP =
  /^[ \t]*(?:\d{1,2}[.)]?[ \t]*)?(etternavn|slektsnavn|surname|family name|nom|mellomnavn|middle names?|fornavn og mellomnavn|fornavn|given names?|first names?|prénoms?|vornamen?)(?:[ \t]*\/[ \t]*[\p{L} ]+)?[ \t]*(:?)[ \t]*(.*)$/iu;
const STORT = "\\p{Lu}\\p{L}*(?:['’-]\\p{Lu}?\\p{L}+)*";
const VERDI = new RegExp(`^(?:${STORT}(?:[ \\u00a0]${STORT}){0,2}|\\p{Ll}+(?: \\p{Ll}+)?)(?=$|[.,;|]|  |\\t)`, "u");
const NAVNELIKT = new RegExp(`^${STORT}(?:[ \\u00a0]+${STORT}){0,2}$`, "u");

function slag(lapp: string): Slag {
  const l = lapp.toLowerCase();
  if (/^(?:etternavn|slektsnavn|surname|family name|nom)$/.test(l)) return "etternavn";
  if (/^(?:mellomnavn|middle)/.test(l)) return "mellomnavn";
  return "fornavn";
}
const kjent = (v: string) => v.split(/[\s-]+/).some((w) => (erFornavn(w) || erEtternavn(w)) && !erNavneordSomOrd(w));
const stor = (v: string) => v.replace(/(^|[\s-])(\p{Ll})/gu, (_m, a: string, b: string) => a + b.toUpperCase());

interface Verdi { slag: Slag; s: number; e: number; linje: number; tekst: string; svak: boolean }

export function navnefelt(inn: Detekteringsinndata): RaaFunn[] {
  const t = inn.tekst;
  if (!/navn|name|nom|vorname/iu.test(t)) return [];
  const linjer: { s: number; tekst: string }[] = [];
  for (let s = 0; s <= t.length; ) {
    const n = t.indexOf("\n", s);
    const e = n < 0 ? t.length : n;
    linjer.push({ s, tekst: t.slice(s, e).replace(/\r$/, "") });
    if (n < 0) break;
    s = n + 1;
  }
  const verdier: Verdi[] = [];
  linjer.forEach((l, i) => {
    const m = LAPP.exec(l.tekst);
    if (!m) return;
    const rest = m[3];
    let tekst: string | undefined;
    let s = 0;
    if (rest.trim() !== "") {
      if (!m[2]) return;
      const v = VERDI.exec(rest);
      if (!v || erProduktnavnFrase(v[0])) return;
      if (/^\p{Ll}/u.test(v[0]) && v[0].split(" ").some(erOrdIkkeNavn)) return;
      if (/^\p{Lu}/u.test(v[0]) && !kjent(v[0]) && v[0].split(" ").every(erOrdIkkeNavn)) return;
      tekst = v[0];
      s = l.s + m[0].length - rest.length;
    } else {
      const neste = linjer[i + 1];
      if (!neste || LAPP.test(neste.tekst)) return;
      const v = neste.tekst.trim();
      if (!NAVNELIKT.test(v) || erProduktnavnFrase(v) || (!kjent(v) && (!m[2] || v.split(" ").every(erOrdIkkeNavn)))) return;
      tekst = v;
      s = neste.s + neste.tekst.indexOf(v);
    }
    const svak = !kjent(tekst) && tekst !== tekst.toUpperCase();
    verdier.push({ slag: slag(m[1]), s, e: s + tekst.length, linje: i, tekst, svak });
  });
  const ut: RaaFunn[] = [];
  for (let i = 0; i < verdier.length; ) {
    const gruppe = [verdier[i]];
    let j = i + 1;
    while (j < verdier.length && verdier[j].linje - gruppe[gruppe.length - 1].linje <= 4 && !gruppe.some((g) => g.slag === verdier[j].slag)) gruppe.push(verdier[j++]);
    i = j;
    const medKjent = gruppe.some((g) => !g.svak);
    const orden: Slag[] = ["fornavn", "mellomnavn", "etternavn"];
    const helhet = gruppe.length > 1 ? orden.flatMap((o) => gruppe.filter((g) => g.slag === o).map((g) => stor(g.tekst))).join(" ") : undefined;
    for (const g of gruppe) {
      const f: RaaFunn = { type: "person", text: g.tekst, start: g.s, end: g.e, confidence: 0.84, source: "regel" };
      if (helhet) f.helhet = helhet;
      if (g.svak && !medKjent) f.alene = true;
      ut.push(f);
    }
  }
  return ut;
}
