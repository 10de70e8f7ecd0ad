// Person splits and nicknames: a street caught at the end of a name becomes
// an address, and a nickname in quotes between given name and surname joins
// the person's key (Ola «Olli» Hansen; a later Olli Hansen is the same person).
import type { Funn } from "../funn";
import { entityKeyFor } from "../funn";
import type { Detekteringsinndata } from "../pass";
import { nyttFunn } from "../pass";
import { erFornavn } from "../leksikon";
import { ikkeNavneord } from "../ordtester";
import { reForan, treff } from "../regler/ramme";
import { linjetreff } from "./felles";

const GATEHALE = /[ \t\n]+(\p{Lu}\p{L}*(?:veien|vegen|vei|veg|gata|gaten|gate|stien|allé|alleen|plassen|torget|svingen|kroken|løkka|stredet|tunet|ringen))$/u;
const NAVN = "\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?";
const TILNAVN = reForan(`(?<!\\p{L})(${NAVN})[ \\t]+(?:«([^»\\n]{2,30})»|"([^"\\n]{2,30})"|“([^”\\n]{2,30})”|\\(([^)\\n]{2,30})\\))[ \\t]+(${NAVN})(?!\\p{L})`, "gu");
// Its matches lie on one line and hold a quote or a bracket: only such lines are searched.
const SITATTEGN = /[«"“(]/g;
export const tilnavnsok: [RegExp, RegExp] = [SITATTEGN, TILNAVN];

const TILLEGGSLEDD = /^(?:,?[ \t]+(?:jr|junior|sr|senior|d\.y|d\.e)\.?(?!\p{L})|[ \t]\p{Lu}\.-\p{Lu}\p{Ll}+)/u;
const KALLES = /^[ \t]*(?:\(|,)[ \t]*(?:som[ \t]+)?(?:også[ \t]+)?(?:kalles|kalt|kalla|blir kalt)[ \t]+["«“]?(\p{Lu}\p{Ll}{2,}(?:-\p{Lu}\p{Ll}+)?)["»”]?(?=[ \t,.;:)!?]|$)/u;

export function personDeling(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  let ut = funn;
  let endret = false;
  // 1. A street word with a house number at the end of a person.
  const nye: Funn[] = [];
  ut = ut.map((f) => {
    if (f.type !== "person") return f;
    const m = GATEHALE.exec(f.text);
    if (!m || !/^[ \t]*\d/.test(tekst.slice(f.end, f.end + 4))) return f;
    const del = f.text.slice(0, m.index);
    if (del.trim().length < 2) return f;
    endret = true;
    const gs = f.start + m.index + m[0].length - m[1].length;
    const nr = /^[ \t]*\d+[A-Za-z]?/.exec(tekst.slice(f.end))!;
    const ge = f.end + nr[0].length;
    if (!funn.some((g) => g.type === "address" && g.start <= gs && g.end >= ge)) {
      nye.push({ ...nyttFunn({ type: "address", text: tekst.slice(gs, ge), start: gs, end: ge, confidence: f.confidence, source: "regel" }, inn.fileId), id: `${f.id}-gate` });
    }
    const { helhet: _h, ...uten } = f;
    return { ...uten, text: del, end: f.start + del.length, entityKey: entityKeyFor("person", del) };
  });
  if (nye.length) ut = ut.filter((f) => !nye.some((n) => f.type !== "person" && f.start < n.end && n.start < f.end)).concat(nye);
  // 2. Junior, senior and a hyphenated initial surname after a person.
  const opptatt = (f: Funn, s: number, e: number) => ut.some((g) => g !== f && g.start < e && s < g.end);
  ut = ut.map((f) => {
    if (f.type !== "person") return f;
    const m = TILLEGGSLEDD.exec(tekst.slice(f.end, f.end + 40));
    if (!m || opptatt(f, f.end, f.end + m[0].length)) return f;
    endret = true;
    const text = tekst.slice(f.start, f.end + m[0].length);
    const { helhet: _h, ...uten } = f;
    return { ...uten, text, end: f.end + m[0].length, entityKey: entityKeyFor("person", text.replace(/,/g, "")) };
  });
  // 3. Nicknames in quotes.
  const tilnavnNokler = new Map<string, string>();
  for (const m of linjetreff(tekst, SITATTEGN, TILNAVN)) {
    const s = m.index, e = s + m[0].length;
    const inni = ut.filter((f) => f.type === "person" && f.start < e && s < f.end);
    if (!inni.every((f) => f.start >= s && f.end <= e) || (!inni.length && !erFornavn(m[1]))) continue;
    if (ut.some((f) => f.type !== "person" && f.start < e && s < f.end)) continue;
    const tilnavn = (m[2] ?? m[3] ?? m[4] ?? m[5]).trim();
    const nokkel = entityKeyFor("person", `${m[1]} ${m[6]}`);
    const forste = inni[0] ?? nyttFunn({ type: "person", text: m[0], start: s, end: e, confidence: 0.8, source: "regel" }, inn.fileId);
    const hel: Funn = { ...forste, id: `${forste.id}-tilnavn`, text: m[0], start: s, end: e, entityKey: nokkel, fastNøkkel: true };
    delete hel.helhet;
    ut = ut.filter((f) => !inni.includes(f)).concat(hel);
    tilnavnNokler.set(entityKeyFor("person", `${tilnavn} ${m[6]}`), nokkel);
    endret = true;
  }
  if (tilnavnNokler.size) {
    ut = ut.map((f) => (f.type === "person" && tilnavnNokler.has(f.entityKey) ? { ...f, entityKey: tilnavnNokler.get(f.entityKey)!, fastNøkkel: true } : f));
  }
  // 4. "Per (kalles Pelle)": the nickname is the same person.
  for (const f of [...ut]) {
    if (f.type !== "person") continue;
    const m = KALLES.exec(tekst.slice(f.end, f.end + 60));
    if (!m) continue;
    const navn = m[1];
    if (!erFornavn(navn) && ikkeNavneord(navn)) continue;
    const s = f.end + m.index + m[0].length - navn.length - (m[0].endsWith("»") || m[0].endsWith('"') || m[0].endsWith("”") ? 1 : 0);
    const e = s + navn.length;
    const over = ut.filter((g) => g.start < e && s < g.end);
    if (!over.every((g) => g.type === "person" && g.start === s && g.end === e)) continue;
    const ny: Funn = { ...f, id: `${f.id}-kalles`, text: navn, start: s, end: e, entityKey: f.entityKey, fastNøkkel: true };
    delete ny.helhet;
    ut = ut.filter((g) => !over.includes(g)).concat(ny);
    endret = true;
  }
  return endret ? ut.sort((a, b) => a.start - b.start) : funn;
}
