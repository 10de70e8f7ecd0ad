// Builds the sensitive-term table (web/src/detect/sensitiv/termer.data.ts)
// from the hand-written source lists in scripts/ordlister/sensitiv/. A plain
// line is a bokmål lemma, expanded to its inflected forms from Apertium's
// bokmål analyser; forms after ":" are added by hand (nynorsk). A line
// beginning with "=" is a pattern as it stands, with the shared fragments
// written {name}. A lemma Apertium lacks is flagged and gets the noun endings.
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const HER = join(dirname(fileURLToPath(import.meta.url)), "sensitiv");

// The health side first; the other art. 9 side begins with fagforening.
export const HELSEKATEGORIER = [
  "fravaer", "skade", "sykdom", "psykisk", "rus", "graviditet", "funksjon", "legemidler", "undersokelse", "vold", "barnevern",
];
export const ANDREKATEGORIER = ["fagforening", "religion", "etnisitet", "samisk", "politikk", "seksualitet", "straff"];

const ENDELSER1 = "(?:en|er|ene|a)?";
const ENDELSER2 = "(?:et|a|er|ene)?";
const KROPP = "(?:rygg|korsrygg|nakke|skulder|skuldre|kne|hofte|ankel|albue|håndledd|mage|tarm|bryst|hjerte|hjarte|lunge|nyre|lever|galle|blindtarm|øye|øre|hode|ledd|muskel|bekken|hjerne|prolaps|kreft|brokk|menisk|korsbånd)";
const BEIN = "(?:hånd|håndledd|arm|bein|ben|fot|ankel|lårhals|lårbein|hofte|rygg|kragebein|ribbein|nese|kjeve|finger|tå|skulder|albue|kne|legg|bekken|tann|tenner)";
const STORE_FORBUND = "(?:fagforbundet|fellesforbundet|utdanningsforbundet|handel og kontor|hk|el og it forbundet|el- og it-forbundet|norsk tjenestemannslag|industri energi|jernbaneforbundet|postkom|skolenes landsforbund|norsk transportarbeiderforbund|norsk arbeidsmandsforbund|arbeidsmandsforbundet|fo|forbundet for ledelse og teknikk)";
const FAGFORBUND = "(?:negotia|tekna|econa|akademikerne|unio|samfunnsviterne|juristforbundet|psykologforeningen|norsk psykologforening|norsk sykepleierforbund|nsf|norsk fysioterapeutforbund|legeforeningen|den norske legeforening|tannlegeforeningen|farmaceutene|naturviterne|forskerforbundet|politiets fellesforbund|norsk lektorlag|lektorlaget|presteforeningen|musikernes fellesorganisasjon|creo|norsk journalistlag|journalistlaget|parat|delta|lederne|nito|bibliotekarforbundet|ergoterapeutene|norsk radiografforbund|flyteknikerorganisasjon|sjømannsforbund|norsk sjømannsforbund|befalets fellesorganisasjon|norsk offisersforbund)";
const MEDLEM = "(?:medlem(?:skap(?:et)?)?\\s+(?:i|av)|organisert\\s+i|(?:meldt|melder|melde)(?:\\s+seg)?\\s+inn\\s+i|(?:hovedtillitsvalgt|plasstillitsvalgt|klubbtillitsvalgt|foretakstillitsvalgt|tillitsvalgt)e?\\s+(?:i|for|fra))";
const ROLLE = "(?:advokat|rådgiver|jurist|tillitsvalgt|hovedtillitsvalgt|representant|forhandlingsleder)(?:en|er|ene|e)?";
const FRAGMENT = { e1: ENDELSER1, e2: ENDELSER2, kropp: KROPP, bein: BEIN, store: STORE_FORBUND, forbund: FAGFORBUND, medlem: MEDLEM, rolle: ROLLE };

/** The surface forms of every lemma, from the analyser's (surface, analysis) pairs. */
export function formerPerLemma(morf, lemmaer) {
  const ut = new Map();
  for (const [form, analyse] of morf) {
    const lemma = analyse.slice(0, analyse.indexOf("<") >>> 0);
    if (!lemmaer.has(lemma)) continue;
    if (!/^<(?:n|adj|vblex|adv)>/.test(analyse.slice(lemma.length))) continue;
    if (/<(?:cmp|cmp-split|compound-only-L|gen)>/.test(analyse) || form.endsWith("-") || /\s/.test(form)) continue;
    if (!ut.has(lemma)) ut.set(lemma, new Set());
    ut.get(lemma).add(form.toLocaleLowerCase("nb-NO"));
  }
  return ut;
}

const esc = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/ /g, "\\s+");

/** Forms as one pattern: per shared first four letters, the common beginning and the endings after it, longest first. */
export function somMonster(former) {
  const grupper = new Map();
  for (const f of new Set(former)) {
    const k = f.slice(0, 4);
    if (!grupper.has(k)) grupper.set(k, []);
    grupper.get(k).push(f);
  }
  const deler = [...grupper.values()].map(enGruppe);
  return deler.length === 1 ? deler[0] : `(?:${deler.join("|")})`;
}

function enGruppe(former) {
  const liste = [...former].sort();
  let felles = liste[0];
  for (const f of liste) while (!f.startsWith(felles)) felles = felles.slice(0, -1);
  const ender = [...new Set(liste.map((f) => f.slice(felles.length)))].sort((a, b) => b.length - a.length || a.localeCompare(b));
  const valgfri = ender.includes("");
  const resten = ender.filter(Boolean).map(esc);
  if (!resten.length) return esc(felles);
  return `${esc(felles)}(?:${resten.join("|")})${valgfri ? "?" : ""}`;
}

function lesListe(kategori) {
  const rader = [];
  for (const [i, raa] of readFileSync(join(HER, `${kategori}.txt`), "utf8").split("\n").entries()) {
    const linje = raa.replace(/\s+#.*$/, "").trim();
    if (!linje || linje.startsWith("#")) continue;
    rader.push({ linje, hvor: `${kategori}.txt:${i + 1}` });
  }
  return rader;
}

const fyllInn = (monster, hvor) =>
  monster.replace(/(?<!\\[pP])\{([a-z]\w*)\}/g, (_, n) => {
    if (!(n in FRAGMENT)) throw new Error(`${hvor}: ukjent fragment {${n}}`);
    return FRAGMENT[n];
  });

/** Every row [pattern, category], health side first, and where the other side begins. */
export function byggSensitivtabell(morf) {
  const kategorier = [...HELSEKATEGORIER, ...ANDREKATEGORIER];
  const lister = new Map(kategorier.map((k) => [k, lesListe(k)]));
  const lemmaer = new Set();
  for (const rader of lister.values()) for (const r of rader) if (!r.linje.startsWith("=")) lemmaer.add(r.linje.split(":")[0].trim());
  const former = formerPerLemma(morf, lemmaer);
  const rader = [];
  const mangler = [];
  let annenFra = 0;
  const sett = new Set();
  for (const k of kategorier) {
    if (k === ANDREKATEGORIER[0]) annenFra = rader.length;
    for (const { linje, hvor } of lister.get(k)) {
      let monster;
      if (linje.startsWith("=")) monster = fyllInn(linje.slice(1).trim(), hvor);
      else {
        const [lemma, hand = ""] = linje.split(":").map((s) => s.trim());
        const f = new Set(former.get(lemma) ?? []);
        if (!f.size) {
          mangler.push(`${hvor}: ${lemma}`);
          const handformer = hand.split(/\s+/).filter(Boolean).map(esc);
          monster = handformer.length ? `(?:${esc(lemma)}${ENDELSER1}|${handformer.join("|")})` : `${esc(lemma)}${ENDELSER1}`;
        } else {
          f.add(lemma);
          for (const h of hand.split(/\s+/).filter(Boolean)) f.add(h);
          monster = somMonster(f);
        }
      }
      new RegExp(monster, "iu"); // fails here, not in the detector
      if (sett.has(monster)) continue;
      sett.add(monster);
      rader.push([monster, k]);
    }
  }
  return { rader, annenFra, mangler };
}

export function skrivSensitivtabell(morf, detect, hode) {
  const { rader, annenFra, mangler } = byggSensitivtabell(morf);
  for (const m of mangler) console.log(`sensitiv: Apertium mangler ${m} (fikk substantivendelser)`);
  mkdirSync(join(detect, "sensitiv"), { recursive: true });
  const fil = join(detect, "sensitiv", "termer.data.ts");
  const tekst = `${hode}\n// ${rader.length} mønstre; helsesiden først, den andre art. 9-siden fra nr. ${annenFra}.\n` +
    `export const annenArt9Fra = ${annenFra};\n\nexport const sensitivTermer: readonly (readonly [string, string])[] = [\n` +
    rader.map(([m, k]) => `  [${JSON.stringify(m)}, ${JSON.stringify(k)}],\n`).join("") + "];\n";
  writeFileSync(fil, tekst);
  console.log(`${fil}: ${rader.length} mønstre, ${mangler.length} lemmaer uten Apertium-former`);
}

// Alone: node sensitiv.mjs <folder with morf.att> <web/src/detect>
if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { stier } = await import("./att.mjs");
  const [dumper, detect] = process.argv.slice(2);
  skrivSensitivtabell([...stier(join(dumper, "morf.att"))], detect,
    "// Generert av scripts/generer-ordlister fra scripts/ordlister/sensitiv/ og Apertiums bøyningsformer (kildene står i NOTICE).\n// Ikke rediger for hånd: endre listene og kjør generatoren på nytt.\n");
}
