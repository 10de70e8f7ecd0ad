// Codes in a Markdown file's YAML front matter. A code written where a value
// stood ("[PERSON_1]") reads as a list in YAML, and a code inside an anchor
// name makes the name invalid; `kodeIYaml` quotes what the cleaning changed so
// YAML reads it as text, and `rensYamlKoder` undoes that before restore.
// Untouched lines keep every character, line ends included.

export interface YamlResultat extends Teller {
  tekst: string;
}

export interface Teller {
  sitert: number;
  nøkler: number;
  avMerke: number;
  egne: number;
  ankre: number;
  ankreAvMerke: number;
  ankreUlest: number;
}

const KORT_TAGG = "!!str";
const FULL_TAGG = "!<tag:yaml.org,2002:str>";
const STORE = "A-ZÆØÅ";
// A stored code ("[PERSON_1]", "[ORG.NR_2b]"), the display form of the labels
// ("[Person 4814887]") and the bare labels.
const KODE_KJERNE = `\\[(?:[${STORE}][${STORE}.\\-]*_(?:[0-9]+[a-z]{0,3}|[${STORE}]+)(?:-[A-Za-z0-9]+)?|[${STORE}][\\p{L}./-]*(?: [\\p{L}./-]+)* [0-9]+[a-z]{0,3}|BY|ÅR|ALDER)\\]`;
const KODE_START = new RegExp(`^${KODE_KJERNE}`, "u");
const KODE_ALLE = new RegExp(KODE_KJERNE, "gu");
const MERKE = /^\[(?:BY|ÅR|ALDER)\]$/u;
// Anchor names may hold the wider bracket form (blanks, digits, "/").
const ANKER = new RegExp(`([&*])((?:[^\\s\\[\\]{},]|\\[[${STORE}][${STORE}0-9_./ -]*\\])+)`, "gu");
const BREDKODE = new RegExp(`\\[[${STORE}][${STORE}0-9_./ -]*\\]`, "gu");

interface Linje {
  tekst: string;
  slutt: string;
}

interface Forside {
  før: string;
  linjer: Linje[];
  etter: string;
}

function delLinjer(tekst: string): Linje[] {
  const ut: Linje[] = [];
  const re = /([^\r\n]*)(\r\n|\r|\n|$)/g;
  let m: RegExpExecArray | null;
  while ((m = re.exec(tekst)) !== null) {
    if (m[0] === "") break;
    ut.push({ tekst: m[1], slutt: m[2] });
  }
  return ut;
}

const ER_TOM = (l: string) => /^\s*(#.*)?$/.test(l);
const ER_INNSLAG = (l: string) => /^\s*(?:- +)*(?:\? |(?:!!str\s+|!<[^>]*>\s+)?(?:&\S+\s+)?(?:"(?:[^"\\]|\\.)*"|'(?:[^']|'')*'|[^\s#'"][^#]*?)\s*:(?:\s|$))/u.test(l);

function lesForside(tekst: string): Forside | null {
  const linjer = delLinjer(tekst);
  if (linjer.length < 2 || !/^---[ \t]*$/.test(linjer[0].tekst)) return null;
  const slutt = linjer.findIndex((l, i) => i > 0 && /^(?:---|\.\.\.)[ \t]*$/.test(l.tekst));
  if (slutt < 0) return null;
  const kropp = linjer.slice(1, slutt);
  const første = kropp.find((l) => !ER_TOM(l.tekst));
  if (!første || /^\s*-(?:\s|$)/.test(første.tekst) || !ER_INNSLAG(første.tekst)) return null;
  const før = linjer[0].tekst + linjer[0].slutt;
  const etter = linjer.slice(slutt).map((l) => l.tekst + l.slutt).join("");
  return { før, linjer: kropp, etter };
}

/** One mapping entry (or sequence item) with its continuation lines. */
interface Innslag {
  fra: number;
  til: number;
  innrykk: number;
  prefiks: string;
  nøkkelTagg: string;
  nøkkelAnker: string;
  nøkkel: string | null;
  skille: string;
  verdi: string[];
  kommentar: string;
}

function innrykk(l: string): number {
  return /^ */.exec(l)![0].length;
}

/** Where a scalar's plain part ends: at " #" or the line's end. */
function delKommentar(s: string): [string, string] {
  const m = /(\s+#.*)$/.exec(s);
  if (!m) return [s, ""];
  // A "#" inside quotes is no comment.
  const før = s.slice(0, m.index);
  const dq = (før.match(/(?<!\\)"/g) ?? []).length;
  const sq = (før.match(/'/g) ?? []).length;
  if (dq % 2 === 1 || sq % 2 === 1) return [s, ""];
  return [før, m[1]];
}

function lukket(verdi: string): boolean {
  const t = verdi.trimStart();
  if (t.startsWith('"')) return /^"(?:[^"\\]|\\[\s\S])*"/.test(t);
  if (t.startsWith("'")) return /^'(?:[^']|'')*'/.test(t);
  if (t.startsWith("[") || t.startsWith("{")) {
    let dybde = 0;
    let i = 0;
    for (; i < t.length; i++) {
      const c = t[i];
      if (c === '"' || c === "'") {
        const m = (c === '"' ? /^"(?:[^"\\]|\\[\s\S])*"/ : /^'(?:[^']|'')*'/).exec(t.slice(i));
        if (!m) return false;
        i += m[0].length - 1;
      } else if (c === "[" || c === "{") dybde++;
      else if (c === "]" || c === "}") {
        dybde--;
        if (dybde === 0) return true;
      }
    }
    return false;
  }
  return true;
}

const HODE = /^( *(?:- +)*)(?:(!!str\s+|!<tag:yaml\.org,2002:str>\s+)?(&\S+\s+)?("(?:[^"\\]|\\.)*"|'(?:[^']|'')*'|[^\s#'"][^#]*?)(\s*:(?:[ \t]+|$)))?(.*)$/u;

function lesInnslag(linjer: Linje[]): Innslag[] {
  const ut: Innslag[] = [];
  let i = 0;
  while (i < linjer.length) {
    const l = linjer[i].tekst;
    if (ER_TOM(l)) {
      i++;
      continue;
    }
    const m = HODE.exec(l)!;
    const prefiks = m[1];
    const harNøkkel = m[5] !== undefined;
    const ind = innrykk(l);
    const [verdi0, kommentar0] = delKommentar(m[6]);
    const inn: Innslag = {
      fra: i,
      til: i + 1,
      innrykk: ind,
      prefiks,
      nøkkelTagg: harNøkkel ? m[2] ?? "" : "",
      nøkkelAnker: harNøkkel ? m[3] ?? "" : "",
      nøkkel: harNøkkel ? m[4] : null,
      skille: harNøkkel ? m[5] : "",
      verdi: [verdi0],
      kommentar: kommentar0,
    };
    if (!harNøkkel) {
      inn.nøkkelTagg = "";
      inn.verdi = [delKommentar(l.slice(prefiks.length))[0]];
      inn.kommentar = delKommentar(l.slice(prefiks.length))[1];
    }
    let j = i + 1;
    const v = inn.verdi[0].trim();
    const blokk = /^(?:!\S*\s+)?[|>][0-9+-]*$/.test(v);
    if (blokk) {
      while (j < linjer.length && (linjer[j].tekst.trim() === "" || innrykk(linjer[j].tekst) > ind)) j++;
    } else if (v && !lukket(v.replace(/^(?:!!str|!<[^>]*>)\s+/, "").replace(/^&\S+\s+/, ""))) {
      let samlet = v;
      while (j < linjer.length) {
        samlet += "\n" + linjer[j].tekst;
        j++;
        if (lukket(samlet.replace(/^(?:!!str|!<[^>]*>)\s+/, "").replace(/^&\S+\s+/, ""))) break;
      }
      inn.verdi = [inn.verdi[0], ...linjer.slice(i + 1, j).map((x) => x.tekst)];
      inn.kommentar = "";
    } else if (v && !inn.kommentar) {
      // A plain scalar takes deeper lines that are no entries.
      while (j < linjer.length && !ER_TOM(linjer[j].tekst) && innrykk(linjer[j].tekst) > ind && !ER_INNSLAG(linjer[j].tekst)) {
        inn.verdi.push(linjer[j].tekst);
        j++;
      }
    } else if (!v && harNøkkel && j < linjer.length) {
      // "key:" alone: a deeper line that is no entry is its value.
      const neste = linjer[j].tekst;
      if (!ER_TOM(neste) && innrykk(neste) > ind && !ER_INNSLAG(neste) && !/^\s*-(?:\s|$)/.test(neste)) {
        inn.verdi = ["", neste];
        j++;
        while (j < linjer.length && !ER_TOM(linjer[j].tekst) && innrykk(linjer[j].tekst) > ind && !ER_INNSLAG(linjer[j].tekst)) {
          inn.verdi.push(linjer[j].tekst);
          j++;
        }
      }
    }
    if (blokk) inn.verdi = [inn.verdi[0], ...linjer.slice(i + 1, j).map((x) => x.tekst)];
    inn.til = j;
    ut.push(inn);
    i = j;
  }
  return ut;
}

function signatur(inn: Innslag): string {
  return `${inn.innrykk}|${inn.prefiks}|${inn.nøkkel ?? ""}`;
}

function innhold(inn: Innslag): string {
  return `${inn.nøkkelTagg}${inn.nøkkelAnker}${inn.nøkkel ?? ""}\u0000${inn.verdi.join("\n")}${inn.kommentar}`;
}

function startKoder(tekster: Iterable<string>): Set<string> {
  const ut = new Set<string>();
  for (const t of tekster) {
    const m = KODE_START.exec(t.trim().replace(/^(?:!!str|!<[^>]*>)\s+/, "").replace(/^["']/, ""));
    if (m) ut.add(m[0]);
  }
  return ut;
}

function dobbeltSitert(s: string): string {
  return `"${s.replace(/\\/g, "\\\\").replace(/"/g, '\\"')}"`;
}

function erTrygg(s: string, iFlyt = false): boolean {
  if (s !== s.trim() || s === "") return false;
  if (/:\s|\s#/.test(s) || s.endsWith(":")) return false;
  if (/^[*&!|>'"%@`]/.test(s) || /^[-?:](?:\s|$)/.test(s)) return false;
  if (iFlyt && /[,[\]{}]/.test(s)) return false;
  return true;
}

function avMerke(s: string, rettede: readonly string[]): boolean {
  const koder = s.match(KODE_ALLE) ?? [];
  return koder.some((k) => MERKE.test(k) || rettede.some((p) => k.startsWith(p)));
}


function nyttAnkernavn(navn: string): string {
  let ut = navn.replace(BREDKODE, (k) => k.slice(1, -1).replace(/ /g, "_"));
  if (ut.startsWith("ORG.NR_")) ut = "ORG-NR_" + ut.slice(7);
  if (ut.startsWith("FØDSELSNUMMER_")) ut = "FOEDSELSNUMMER_" + ut.slice(14);
  return ut;
}

function rettAnkre(s: string, t: Teller, rettede: readonly string[]): string {
  return s.replace(ANKER, (hele, merke: string, navn: string) => {
    const koder = navn.match(BREDKODE);
    if (!koder) return hele;
    const nytt = nyttAnkernavn(navn);
    t.ankre++;
    const hel = new RegExp(`^${KODE_KJERNE}$`, "u");
    if (koder.some((k) => !hel.test(k) || MERKE.test(k) || rettede.some((p) => k.startsWith(p)))) t.ankreAvMerke++;
    if (/[^A-Za-z0-9_-]/.test(nytt.split("\n")[0])) t.ankreUlest++;
    return merke + nytt;
  });
}

/** Quotes the plain items of a flow collection that hold a new code. */
function rettFlyt(verdi: string, gamle: Set<string>, t: Teller, rettede: readonly string[], full: boolean): string {
  // Codes stand in as placeholders so their brackets are not read as nesting.
  const koder: string[] = [];
  const skjult = verdi.replace(KODE_ALLE, (k) => `\u0001${koder.push(k) - 1}\u0002`);
  const fram = (s: string) => s.replace(/\u0001(\d+)\u0002/g, (_h, n: string) => koder[Number(n)]);
  const ut = skjult.replace(/([[{,]\s*)((?:!!str\s+)?)([^,[\]{}"'\s][^,[\]{}]*?|"(?:[^"\\]|\\.)*")(\s*)(?=[,\]}:])/gu, (hele, før: string, tagg: string, postSkjult: string, etter: string) => {
    const post = fram(postSkjult);
    if (post.startsWith('"')) {
      if (full && tagg && KODE_START.test(post.slice(1))) {
        t.egne++;
        return `${før}${FULL_TAGG} ${postSkjult}${etter}`;
      }
      return hele;
    }
    const iPost = post.match(KODE_ALLE) ?? [];
    if (!iPost.some((k) => !gamle.has(k))) return hele;
    t.sitert++;
    if (avMerke(post, rettede)) t.avMerke++;
    return `${før}${tagg || KORT_TAGG + " "}${dobbeltSitert(postSkjult)}${etter}`;
  });
  return fram(ut);
}

/**
 * Makes every changed value and key that starts with a code read as text, and
 * every anchor name holding a code valid.
 */
export function kodeIYaml(
  tekst: string,
  rettedeMerker: readonly string[] = [],
  original?: string,
  fullForm = false,
): YamlResultat {
  const t: Teller = { sitert: 0, nøkler: 0, avMerke: 0, egne: 0, ankre: 0, ankreAvMerke: 0, ankreUlest: 0 };
  const forside = lesForside(tekst);
  if (!forside) return { tekst, ...t };
  const innslag = lesInnslag(forside.linjer);

  const gamle = new Map<string, string[]>();
  const gamleNøkler = new Set<string>();
  let gamleKoder = new Set<string>();
  const gamleFlytkoder = new Set<string>();
  const opprinnelig = original !== undefined ? lesForside(original) : null;
  if (opprinnelig) {
    const gi = lesInnslag(opprinnelig.linjer);
    for (const g of gi) {
      const s = signatur(g);
      gamle.set(s, [...(gamle.get(s) ?? []), innhold(g)]);
      if (g.nøkkel !== null) gamleNøkler.add(g.nøkkel.replace(/^["']|["']$/g, ""));
      for (const k of (g.verdi.join("\n").match(/[[{][\s\S]*[\]}]/)?.[0] ?? "").match(KODE_ALLE) ?? []) gamleFlytkoder.add(k);
    }
    gamleKoder = startKoder(gi.flatMap((g) => [g.nøkkel ?? "", g.verdi.join("\n")]));
  }

  const brukt = new Map<string, number>();
  const ut: string[] = [];
  for (const inn of innslag) {
    const s = signatur(inn);
    const n = brukt.get(s) ?? 0;
    brukt.set(s, n + 1);
    const linjer = forside.linjer.slice(inn.fra, inn.til);
    const uendret = gamle.get(s)?.[n] === innhold(inn);
    if (uendret || !KODE_ALLE.test(linjer.map((l) => l.tekst).join("\n"))) {
      KODE_ALLE.lastIndex = 0;
      continue;
    }
    KODE_ALLE.lastIndex = 0;
    const nyeLinjer = skrivInnslag(inn, t, rettedeMerker, gamleNøkler, gamleKoder, gamleFlytkoder, fullForm);
    if (nyeLinjer === null) continue;
    // Lines replaced in place: a changed entry keeps its line count and line ends.
    for (let k = 0; k < linjer.length; k++) forside.linjer[inn.fra + k] = { tekst: nyeLinjer[k], slutt: linjer[k].slutt };
  }
  ut.push(forside.før, ...forside.linjer.map((l) => l.tekst + l.slutt), forside.etter);
  return { tekst: ut.join(""), ...t };
}

function skrivInnslag(
  inn: Innslag,
  t: Teller,
  rettede: readonly string[],
  gamleNøkler: Set<string>,
  gamleKoder: Set<string>,
  gamleFlytkoder: Set<string>,
  full: boolean,
): string[] | null {
  let nøkkel = inn.nøkkel;
  let nøkkelTagg = inn.nøkkelTagg;
  const nøkkelAnker = rettAnkre(inn.nøkkelAnker, t, rettede);
  const verdi = inn.verdi.map((v) => rettAnkre(v, t, rettede));

  if (nøkkel !== null) {
    const bar = nøkkel.replace(/^"(.*)"$/s, "$1");
    const sitertFør = nøkkel.startsWith('"');
    if (KODE_START.test(bar) && !gamleNøkler.has(bar)) {
      if (sitertFør && nøkkelTagg.startsWith("!!str")) {
        if (full) {
          nøkkelTagg = FULL_TAGG + " ";
          t.egne++;
        }
      } else if (full && nøkkelTagg.startsWith("!!str") && erTrygg(bar)) {
        nøkkelTagg = FULL_TAGG + " ";
        nøkkel = `'${bar.replace(/'/g, "''")}'`;
        t.egne++;
      } else {
        nøkkelTagg = nøkkelTagg.startsWith("!<") ? nøkkelTagg : KORT_TAGG + " ";
        nøkkel = dobbeltSitert(bar);
        if (full && !erTrygg(bar)) t.avMerke++;
      }
      t.nøkler++;
      if (avMerke(bar, rettede) || inn.nøkkelTagg.startsWith("!<")) t.avMerke++;
    }
  }

  const første = verdi[0];
  const ledd = /^(\s*)/.exec(første)![1];
  let kjerne = første.slice(ledd.length);
  const tagg = /^(!!str\s+|!<tag:yaml\.org,2002:str>\s+)?/.exec(kjerne)![0];
  kjerne = kjerne.slice(tagg.length);
  const resten = verdi.slice(1);
  let nyVerdi = verdi;
  if (kjerne.startsWith("[") && !KODE_START.test(kjerne) || kjerne.startsWith("{")) {
    nyVerdi = rettFlyt(verdi.join("\n"), gamleFlytkoder, t, rettede, full).split("\n");
  } else if (kjerne.startsWith('"')) {
    if (full && tagg.startsWith("!!str") && KODE_START.test(kjerne.slice(1))) {
      nyVerdi = [ledd + FULL_TAGG + " " + kjerne, ...resten];
      t.egne++;
      t.sitert++;
    }
  } else if (!kjerne.startsWith("'") && !/^[|>]/.test(kjerne)) {
    const m = KODE_START.exec(kjerne);
    if (m && !gamleKoder.has(m[0])) {
      const alle = [kjerne, ...resten];
      if (full && tagg.startsWith("!!str")) {
        if (resten.length === 0 && erTrygg(kjerne)) {
          nyVerdi = [ledd + FULL_TAGG + " '" + kjerne.replace(/'/g, "''") + "'"];
          t.egne++;
          t.sitert++;
        }
      } else {
        const sitert = alle.map((l, i) => {
          const esc = l.replace(/\\/g, "\\\\").replace(/"/g, '\\"');
          return (i === 0 ? '"' : "") + esc + (i === alle.length - 1 ? '"' : "");
        });
        nyVerdi = [ledd + (tagg || KORT_TAGG + " ") + sitert[0], ...sitert.slice(1)];
        t.sitert++;
      }
      if (avMerke(alle.join("\n"), rettede) || tagg.startsWith("!<")) t.avMerke++;
    }
  }
  const hode = nøkkel !== null ? inn.prefiks + nøkkelTagg + nøkkelAnker + nøkkel + inn.skille : inn.prefiks;
  const linjer = [hode + nyVerdi[0] + (nyVerdi.length === 1 ? inn.kommentar : ""), ...nyVerdi.slice(1)];
  if (linjer.length > 1 && inn.kommentar) linjer[linjer.length - 1] += inn.kommentar;
  return linjer;
}

function avSitert(s: string): string {
  return s.replace(/\\(["\\])/g, "$1");
}

/** Undoes `kodeIYaml`'s quoting of known codes so the restored file reads as before. */
export function rensYamlKoder(tekst: string, kjent: (kode: string) => boolean): string {
  const forside = lesForside(tekst);
  if (!forside) return tekst;
  const kjentStart = (s: string) => {
    const m = KODE_START.exec(s);
    return m !== null && kjent(m[0]);
  };
  const fullTagg = FULL_TAGG.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  let s = forside.linjer.map((l) => l.tekst + l.slutt).join("");
    // Keys.
    s = s.replace(new RegExp(`^( *(?:- +)*)${fullTagg} ("(?:[^"\\\\]|\\\\.)*")(\\s*:)`, "gmu"), (h, p, q: string, c) =>
      KODE_START.test(q.slice(1)) ? `${p}${KORT_TAGG} ${q}${c}` : h);
    s = s.replace(new RegExp(`^( *(?:- +)*)${fullTagg} '((?:[^']|'')*)'(\\s*:)`, "gmu"), (h, p, q: string, c) => {
      const bar = q.replace(/''/g, "'");
      return erTrygg(bar) && kjentStart(bar) ? `${p}${KORT_TAGG} ${bar}${c}` : h;
    });
    s = s.replace(/^( *(?:- +)*)!!str "((?:[^"\\]|\\.)*)"(\s*:)/gmu, (h, p, q: string, c) =>
      kjentStart(avSitert(q)) ? `${p}${avSitert(q)}${c}` : h);
    // Values.
    s = s.replace(new RegExp(`(:\\s+|^\\s*-\\s+|[[{,]\\s*)${fullTagg} '((?:[^']|'')*)'`, "gmu"), (h, p, q: string) => {
      const bar = q.replace(/''/g, "'");
      return kjentStart(bar) ? `${p}${KORT_TAGG} ${bar}` : h;
    });
    s = s.replace(new RegExp(`(:\\s+|^\\s*-\\s+|[[{,]\\s*)${fullTagg} `, "gmu"), `$1${KORT_TAGG} `);
    s = s.replace(/(:[ \t]+|^[ \t]*-[ \t]+)!!str "((?:[^"\\]|\\.)*)"/gmu, (h, p, q: string) =>
      kjentStart(avSitert(q)) ? `${p}${avSitert(q)}` : h);
    s = s.replace(/([[{,]\s*)!!str "((?:[^"\\]|\\.)*)"/gu, (h, p, q: string) => {
      const bar = avSitert(q);
      const koder = bar.match(KODE_ALLE) ?? [];
      const hel = new RegExp(`^(?:${KODE_KJERNE}\\s*)+$`, "u");
      return koder.length > 0 && koder.every(kjent) && hel.test(bar) ? `${p}${bar}` : h;
    });
    // Anchors and aliases: bare code shapes back in brackets where known.
    s = s.replace(/([&*])([A-ZÆØÅ0-9_.\-]+)/gu, (h, merke: string, navn: string) => {
      for (const [fra, til] of [["ORG-NR_", "ORG.NR_"], ["FOEDSELSNUMMER_", "FØDSELSNUMMER_"], ["", ""]] as const) {
        const kandidat = fra && navn.startsWith(fra) ? til + navn.slice(fra.length) : navn;
        const m = /[A-ZÆØÅ][A-ZÆØÅ.\-]*_[0-9A-ZÆØÅ]+(?:-[A-Za-z0-9]+)?/u.exec(kandidat);
        if (m && kjent(`[${m[0]}]`)) return merke + kandidat.slice(0, m.index) + `[${m[0]}]` + kandidat.slice(m.index + m[0].length);
      }
      return h;
    });
  return forside.før + s + forside.etter;
}
