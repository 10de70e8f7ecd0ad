// Chooses the 2,048 words that the key is written down with.
//
// How the list is chosen, so that it can be redone:
//  1. Candidates are the bokmål lemmas of Apertium (nouns first, then
//     adjectives, verbs and adverbs) of 4 to 8 letters a-z without q and x
//     that are no proper noun of Apertium and no name of the name lists.
//  2. Each first-four-letter prefix gives at most one word. The fixed rows
//     (the first five words, index 1,000 and the last four) are taken as
//     they are; every other word lies strictly between them.
//  3. Which prefixes are taken, and with which word length, is a maximum
//     flow: source → the stretch before or after index 1,000 (995 and 1,043
//     words) → prefix (one word) → length (the counts per length).
//  4. Without word frequencies, how many other lemmas begin or end with a
//     word stands in for how common it is (bane, vekst, andel are parts of
//     many compounds; rare loanwords of none). Prefixes are offered best
//     word first, and in each chosen prefix the word of the chosen length
//     is the one most used in compounds, then of the most preferred word
//     class, then the first alphabetically.
import { lesAnalyse } from "./ordbok.mjs";

export const FORSTE = ["abbor", "abonnent", "absolutt", "abstrakt", "absurd"];
export const MIDTEN = "knapp"; // index 1,000
export const SISTE = ["vulkan", "yoghurt", "ytre", "ytring"];
export const ANTALL = { 4: 222, 5: 508, 6: 557, 7: 482, 8: 279 };
const KLASSER = ["n", "adj", "vblex", "adv"];
// Words no one should have to write down as part of a key: slurs, drugs,
// crime, sex and illness (illness words would also read as health data).
const UTELATT = new Set(("adopsjon astmasyk avskum bastard bildrap blondine doping driter erotisk gravid hakekors hasjisj " +
  "rumpeake tjukke feitne gift").split(" "));
const UTELATT_STAMME = /hore|drit|hasj|erot|porn|mord|kreft|^syk(?!kel)|sjuk|kokain|narko|nazi|neger|abort|drap|gravid|voldt|psyk|doping|rumpe|kors$/;

export function byggKodeordliste(par, navn) {
  const klasse = new Map();
  const lemmaer = new Set();
  for (const [, analyse] of par) {
    const a = lesAnalyse(analyse);
    if (!a) continue;
    lemmaer.add(a.lemma);
    const k = KLASSER.indexOf(a.tagger[0]);
    if (k < 0 || a.tagger.includes("np")) continue;
    const w = a.lemma;
    if (!/^[a-pr-wyz]{4,8}$/.test(w) || navn.has(w) || UTELATT.has(w) || UTELATT_STAMME.test(w)) continue;
    klasse.set(w, Math.min(klasse.get(w) ?? 9, k));
  }
  const bruk = new Map();
  for (const l of lemmaer) {
    for (let i = 4; i <= Math.min(8, l.length - 3); i++) {
      const f = l.slice(0, i), b = l.slice(l.length - i);
      if (klasse.has(f)) bruk.set(f, (bruk.get(f) ?? 0) + 1);
      if (klasse.has(b)) bruk.set(b, (bruk.get(b) ?? 0) + 1);
    }
  }
  const verdi = (w) => bruk.get(w) ?? 0;
  const faste = [...FORSTE, MIDTEN, ...SISTE];
  const fastePrefiks = new Set(faste.map((w) => w.slice(0, 4)));
  const perPrefiks = new Map();
  for (const [w, k] of klasse) {
    const p = w.slice(0, 4);
    if (fastePrefiks.has(p)) continue;
    const del = w > FORSTE[4] && w < MIDTEN ? 0 : w > MIDTEN && w < SISTE[0] ? 1 : -1;
    if (del < 0) continue;
    if (!perPrefiks.has(p)) perPrefiks.set(p, { del, ord: [] });
    perPrefiks.get(p).ord.push([w, k]);
  }

  const igjen = { ...ANTALL };
  for (const w of faste) igjen[w.length]--;
  const behov = [995, 1043];

  // Max flow over source → stretch → prefix → length → sink.
  const best = (p) => Math.max(...perPrefiks.get(p).ord.map(([w]) => verdi(w)));
  const prefikser = [...perPrefiks.keys()].sort((a, b) => best(b) - best(a) || (a < b ? -1 : 1));
  const lengder = (p) => [...new Set(perPrefiks.get(p).ord.map(([w]) => w.length))].sort();
  const valgt = new Map(); // prefix → length
  const brukt = [0, 0];
  const lengdeBrukt = { 4: 0, 5: 0, 6: 0, 7: 0, 8: 0 };
  const forLengde = { 4: [], 5: [], 6: [], 7: [], 8: [] }; // prefixes holding each length

  const gi = (p, L) => { valgt.set(p, L); lengdeBrukt[L]++; forLengde[L].push(p); };
  // Augmenting path: give p a length other than `unntatt`, a free one or one
  // whose holder can move on to another length (each prefix visited once).
  // The holder keeps its slot counted while it looks, so no one else takes it.
  function plasser(p, unntatt, besokt) {
    const mulige = lengder(p).filter((L) => L !== unntatt);
    for (const L of mulige) if (lengdeBrukt[L] < igjen[L]) { gi(p, L); return true; }
    for (const L of mulige) {
      for (const q of [...forLengde[L]]) {
        if (besokt.has(q)) continue;
        besokt.add(q);
        if (!plasser(q, L, besokt)) continue;
        forLengde[L].splice(forLengde[L].indexOf(q), 1);
        lengdeBrukt[L]--;
        gi(p, L);
        return true;
      }
    }
    return false;
  }

  for (const p of prefikser) {
    const del = perPrefiks.get(p).del;
    if (brukt[del] >= behov[del]) continue;
    if (plasser(p, undefined, new Set([p]))) brukt[del]++;
  }
  if (brukt[0] !== behov[0] || brukt[1] !== behov[1]) {
    throw new Error(`kodeordlista: fant ${brukt[0]} + ${brukt[1]} ord, trengte ${behov[0]} + ${behov[1]}`);
  }

  const ord = [...faste];
  for (const [p, L] of valgt) {
    const av = perPrefiks.get(p).ord.filter(([w]) => w.length === L).sort((a, b) => verdi(b[0]) - verdi(a[0]) || a[1] - b[1] || (a[0] < b[0] ? -1 : 1));
    ord.push(av[0][0]);
  }
  ord.sort();
  kontroller(ord);
  return ord;
}

export function kontroller(ord) {
  const feil = (m) => { throw new Error(`kodeordlista: ${m}`); };
  if (ord.length !== 2048) feil(`${ord.length} ord`);
  for (let i = 1; i < ord.length; i++) if (!(ord[i - 1] < ord[i])) feil(`ikke sortert ved ${ord[i]}`);
  if (new Set(ord.map((w) => w.slice(0, 4))).size !== 2048) feil("like prefikser");
  for (const w of ord) if (!/^[a-pr-wyz]{4,8}$/.test(w)) feil(`ugyldig ord ${w}`);
  for (const [L, n] of Object.entries(ANTALL)) if (ord.filter((w) => w.length === Number(L)).length !== n) feil(`feil antall med ${L} bokstaver`);
  if (FORSTE.some((w, i) => ord[i] !== w) || ord[1000] !== MIDTEN || SISTE.some((w, i) => ord[2044 + i] !== w)) feil("faste rader");
}
