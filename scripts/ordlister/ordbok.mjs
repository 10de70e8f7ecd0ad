// Builds the packed bokmål dictionary (rules, paradigms, front-coded lemma
// stream) from the analyses of Apertium's bokmål transducers.
//
// How the content is chosen, so that it can be redone:
//  1. Every (surface, analysis) pair of the analyser and the generator whose
//     analysis is lemma + tags. Multiword entries ("#"), derivations ("+"),
//     proper nouns, number words (det + qnt), genitives and compound-part
//     analyses are left out: none of them is an ordinary word form on its own.
//  2. Forms are grouped by lemma; each form gives the rule S>D (the lemma's
//     ending S after the longest common prefix, replaced by D).
//  3. Spelling variants are split off: a rule that fewer than 3 lemmas use is
//     not kept as a rule; its forms become lemmas of their own (or, when they
//     share the shortest such form's stem, a small paradigm under it).
//  4. Forms shorter than 3 letters are dropped (the lookup never asks for
//     them), and so are lemmas and forms with letters other than a-z, æ, ø,
//     å and é, ô, ü, ñ, ê, ç, ä, è, ë, and lemmas longer than 14 letters.
//  5. Rules are numbered by how many lemmas use them (rule 0 is ">"),
//     paradigms by how many lemmas share them; ties go by text, so the
//     numbering is stable.

export const KODEALFABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + "!\"#%&'()*+,-./:;<=>?" + "@" + "[]^_{|}";
const ORDKLASSER = new Set(["n", "adj", "vblex", "adv", "pr", "prn", "cnjsub", "cnjcoo", "ij", "det", "part"]);
const DELANALYSER = ["<compound-only-L>", "<cmp-split>", "<cmp>", "<compound-R>"];
const ANALYSE = /^([^<#+]+)((?:<[^<>]+>)+)$/;
const MINSTE_REGELBRUK = 3;
const MINSTE_FORM = 3;
const LENGSTE_GRUNNFORM = 14;

// The packed format allows a-z and letters from U+00E0 up; of those only the
// Norwegian letters and the accents of loanwords are kept (no Greek, Czech...).
const ANDRE_TEGN = new Set("æøåéôüñêçäèë");
export const lovligeTegn = (ord) => [...ord].every((t) => (t >= "a" && t <= "z") || ANDRE_TEGN.has(t));

/** One analysis as {lemma, tags}, or null for multiword and derived entries. */
export function lesAnalyse(analyse) {
  const m = ANALYSE.exec(analyse);
  if (!m) return null;
  return { lemma: m[1], tagger: m[2].slice(1, -1).split("><") };
}

function regel(lemma, form) {
  let p = 0;
  while (p < lemma.length && p < form.length && lemma[p] === form[p]) p++;
  return `${lemma.slice(p)}>${form.slice(p)}`;
}

function bruk(lemma, r) {
  const [s, d] = r.split(">");
  return lemma.endsWith(s) ? lemma.slice(0, lemma.length - s.length) + d : null;
}

/** Collects lemma → set of forms from the analysis pairs. */
export function samleFormer(par) {
  const former = new Map();
  for (const [overflate, analyse] of par) {
    if (DELANALYSER.some((t) => analyse.includes(t))) continue;
    const a = lesAnalyse(analyse);
    if (!a) continue;
    const [klasse] = a.tagger;
    if (!ORDKLASSER.has(klasse) || (klasse === "det" && a.tagger.includes("qnt"))) continue;
    if (a.tagger.includes("gen")) continue;
    if (/[\s#+]/.test(overflate)) continue;
    if (!former.has(a.lemma)) former.set(a.lemma, new Set());
    former.get(a.lemma).add(overflate.toLocaleLowerCase("nb-NO"));
  }
  return former;
}

function regelsett(former) {
  const ut = new Map();
  for (const [lemma, fs] of former) {
    if (!lovligeTegn(lemma) || lemma.length > LENGSTE_GRUNNFORM) continue;
    const rs = new Set();
    for (const f of fs) if (lovligeTegn(f)) rs.add(regel(lemma, f));
    ut.set(lemma, rs);
  }
  return ut;
}

function leggTil(kart, lemma, r) {
  if (!kart.has(lemma)) kart.set(lemma, new Set());
  kart.get(lemma).add(r);
}

function skillUtVarianter(lemmaer) {
  for (;;) {
    const teller = tell([...lemmaer.values()].flatMap((rs) => [...rs]));
    const ny = new Map();
    let flyttet = 0;
    for (const [lemma, rs] of lemmaer) {
      const behold = [...rs].filter((r) => r === ">" || teller.get(r) >= MINSTE_REGELBRUK);
      for (const r of behold) leggTil(ny, lemma, r);
      const sjeldne = [...rs].filter((r) => !behold.includes(r)).map((r) => bruk(lemma, r)).filter((f) => f !== null);
      if (!sjeldne.length) continue;
      flyttet += sjeldne.length;
      sjeldne.sort((a, b) => a.length - b.length || (a < b ? -1 : a > b ? 1 : 0));
      const grunn = sjeldne[0];
      const stamme = grunn.slice(0, Math.max(1, grunn.length - 4));
      for (const f of sjeldne) {
        if (f.startsWith(stamme)) leggTil(ny, grunn, regel(grunn, f));
        else { leggTil(ny, grunn, ">"); leggTil(ny, f, ">"); }
      }
    }
    lemmaer = new Map([...ny].filter(([l, rs]) => rs.size && l.length <= LENGSTE_GRUNNFORM));
    if (!flyttet) return lemmaer;
  }
}

function utenKorteFormer(lemmaer) {
  const ut = new Map();
  for (const [lemma, rs] of lemmaer) {
    if (lemma.length < 2) continue;
    const behold = new Set([...rs].filter((r) => (bruk(lemma, r) ?? "").length >= MINSTE_FORM));
    if (behold.size) ut.set(lemma, behold);
  }
  return ut;
}

function tell(verdier) {
  const t = new Map();
  for (const v of verdier) t.set(v, (t.get(v) ?? 0) + 1);
  return t;
}

const etterBruk = (teller) => [...teller].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0)).map(([v]) => v);

/** The three packed texts from the analysis pairs. */
export function pakkOrdbok(par) {
  const lemmaer = utenKorteFormer(skillUtVarianter(regelsett(samleFormer(par))));
  const regelteller = tell([...lemmaer.values()].flatMap((rs) => [...rs]));
  regelteller.delete(">");
  const regler = [">", ...etterBruk(regelteller)];
  const regelnr = new Map(regler.map((r, i) => [r, i]));
  const mønsterAv = (rs) => [...rs].map((r) => regelnr.get(r)).sort((a, b) => a - b).map((n) => n.toString(36)).join(".");
  const mønstre = etterBruk(tell([...lemmaer.values()].map(mønsterAv)));
  const mønsternr = new Map(mønstre.map((m, i) => [m, i]));
  if (mønstre.length > 54 + 54 * 54) throw new Error(`for mange bøyningsmønstre: ${mønstre.length}`);

  const linjer = [];
  let linje = "", forrige = "";
  for (const lemma of [...lemmaer.keys()].sort()) {
    let p = 0;
    while (p < 9 && p < forrige.length && p < lemma.length && forrige[p] === lemma[p]) p++;
    const nr = mønsternr.get(mønsterAv(lemmaer.get(lemma)));
    const kode = nr < 54 ? KODEALFABET[nr] : "~" + KODEALFABET[Math.floor((nr - 54) / 54)] + KODEALFABET[(nr - 54) % 54];
    linje += p + lemma.slice(p) + kode;
    if (linje.length >= 100) { linjer.push(linje); linje = ""; }
    forrige = lemma;
  }
  if (linje) linjer.push(linje);
  const former = new Set();
  for (const [lemma, rs] of lemmaer) for (const r of rs) { const f = bruk(lemma, r); if (f) former.add(f); }
  return { regler, mønstre, linjer, antallGrunnformer: lemmaer.size, former, grunnformer: new Set(lemmaer.keys()) };
}
