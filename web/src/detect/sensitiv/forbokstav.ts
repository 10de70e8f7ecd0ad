// A fast search for one large case-insensitive alternation: at each word
// start only the rows that can begin with its first three characters are
// tried. One alternation of all rows costs V8 a try of every row at every
// position.

/** The top-level alternatives of a pattern. */
function alternativer(p: string): string[] {
  const ut: string[] = [];
  let dybde = 0, klasse = false, fra = 0;
  for (let i = 0; i < p.length; i++) {
    const c = p[i];
    if (c === "\\") { i++; continue; }
    if (klasse) { if (c === "]") klasse = false; continue; }
    if (c === "[") klasse = true;
    else if (c === "(") dybde++;
    else if (c === ")") dybde--;
    else if (c === "|" && dybde === 0) { ut.push(p.slice(fra, i)); fra = i + 1; }
  }
  ut.push(p.slice(fra));
  return ut;
}

function gruppeSlutt(p: string, fra: number): number {
  let dybde = 0, klasse = false;
  for (let i = fra; i < p.length; i++) {
    const c = p[i];
    if (c === "\\") { i++; continue; }
    if (klasse) { if (c === "]") klasse = false; continue; }
    if (c === "[") klasse = true;
    else if (c === "(") dybde++;
    else if (c === ")" && --dybde === 0) return i;
  }
  return -1;
}

/** A letter or digit standing alone: no escape, class, group or quantifier. */
const enkeltTegn = (a: string, i: number) => /^[\p{L}\p{N}]$/u.test(a[i] ?? "") && !/^[?*+{]/.test(a.slice(i + 1));

/** A literal start of a pattern; `hel` when the pattern ends right after it. */
interface Start {
  tekst: string;
  hel: boolean;
}

/**
 * Literal starts of up to `n` characters such that every match of the pattern begins with one of
 * them; a start cut short where the pattern stops being plain (a class, an escape, a quantifier)
 * is shorter, down to the empty start, which every text has.
 */
function starter(p: string, n: number): Start[] {
  return alternativer(p).flatMap((a) => sekvensstarter(a, 0, n));
}

function sekvensstarter(a: string, i: number, n: number): Start[] {
  if (i === a.length) return [{ tekst: "", hel: true }];
  if (n === 0) return [{ tekst: "", hel: false }];
  const gruppe = a.startsWith("(?:", i) ? 3 : a[i] === "(" && a[i + 1] !== "?" ? 1 : 0;
  if (gruppe) {
    const e = gruppeSlutt(a, i);
    if (e < 0 || /^[?*+{]/.test(a.slice(e + 1))) return [{ tekst: "", hel: false }];
    return starter(a.slice(i + gruppe, e), n).flatMap((s) =>
      s.hel ? sekvensstarter(a, e + 1, n - s.tekst.length).map((t) => ({ tekst: s.tekst + t.tekst, hel: t.hel })) : [s]);
  }
  if (!enkeltTegn(a, i)) return [{ tekst: "", hel: false }];
  return sekvensstarter(a, i + 1, n - 1).map((t) => ({ tekst: a[i] + t.tekst, hel: t.hel }));
}

const ER_BOKSTAV = /[\p{L}\p{N}]/u;
const bokstavEllerTall = (c: number, tegn: string) =>
  c < 128 ? (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122) : ER_BOKSTAV.test(tegn);
const ASCII_ORDTEGN = Array.from({ length: 128 }, (_, c) => bokstavEllerTall(c, String.fromCharCode(c)));
// Other code units, answered once each: 0 not asked, 1 a letter or digit, 2 not.
const ANDRE_ORDTEGN = new Uint8Array(65536);
const erOrdtegn = (kode: number): boolean => {
  let svar = ANDRE_ORDTEGN[kode];
  if (svar === 0) ANDRE_ORDTEGN[kode] = svar = ER_BOKSTAV.test(String.fromCharCode(kode)) ? 1 : 2;
  return svar === 1;
};

/** The text in lower case, one code unit for one: a letter whose lower case is longer (İ) is kept. */
function smaaBokstaver(tekst: string): string {
  const lav = tekst.toLowerCase();
  if (lav.length === tekst.length) return lav;
  let ut = "";
  for (const tegn of tekst) {
    const l = tegn.toLowerCase();
    ut += l.length === tegn.length ? l : tegn;
  }
  return ut;
}

// The characters at a word start that choose the rows to try.
const NØKKEL = 3;
/** A word length as one bit of a mask, every length over 30 as the same bit. */
const lengdebit = (l: number) => (l <= 30 ? 1 << l : 1 << 31);

/** The patterns of a key: whether a word of the rows begins with it, its patterned rows (the first of them by index) and all its rows. */
interface Nøkkelsok {
  harOrd: boolean;
  /** The lengths of the rows' words the key may begin (`lengdebit`): a word of another length is not looked up. */
  lengder: number;
  forste: number;
  monster: RegExp | null;
  alle: () => RegExp;
}

/** The code unit at `i` is a letter or digit of the BMP. */
const erTegn = (a: string, i: number) => {
  const kode = a.charCodeAt(i);
  return kode < 128 ? ASCII_ORDTEGN[kode] : erOrdtegn(kode);
};
const KVANTOR = new Set(["?", "*", "+", "{"]);

/**
 * The words a row matches when it is a finite set of words: letters and digits of the BMP,
 * groups, alternatives and `?`, nothing else; `null` for any other row or one of very many words.
 */
export function ordene(p: string): string[] | null {
  const ut: string[] = [];
  for (const a of alternativer(p)) {
    let biter = [""];
    for (let i = 0; i < a.length;) {
      let del: string[] | null;
      if (a[i] === "(") {
        const inn = a.startsWith("(?:", i) ? 3 : a[i + 1] === "?" ? 0 : 1;
        const e = gruppeSlutt(a, i);
        if (!inn || e < 0) return null;
        del = ordene(a.slice(i + inn, e));
        i = e + 1;
      } else if (erTegn(a, i)) {
        // A run of characters at once; a quantifier after it binds only its last one.
        let j = i + 1;
        while (j < a.length && erTegn(a, j)) j++;
        if (j - i > 1 && KVANTOR.has(a[j])) j--;
        del = [a.slice(i, j)];
        i = j;
      } else return null;
      if (!del) return null;
      if (a[i] === "?") {
        del = ["", ...del];
        i++;
      }
      if (KVANTOR.has(a[i])) return null;
      const før = biter;
      biter = før.flatMap((b) => del.map((d) => b + d));
      if (biter.length > 5000) return null;
    }
    ut.push(...biter);
  }
  return ut;
}

// Outside escapes and property classes a row holds no capital letter, so that it may be matched against the lowered text.
const UTEN_ESCAPER = /\\[pP]\{[^}]*\}|\\./gu;

/**
 * A search over rows that each start at a word start and end before no letter or digit.
 * Case-insensitive by default: the text is lowered and the rows are compiled without the i flag,
 * which V8 compiles many times faster for an alternation of this size (the first search of a process).
 */
export function lagOrdsok(radene: readonly string[], flagg = "iu"): Ordsok {
  const senke = flagg.includes("i");
  if (senke) {
    const stor = radene.find((r) => /\p{Lu}/u.test(r.replace(UTEN_ESCAPER, "")));
    if (stor !== undefined) throw new Error(`lagOrdsok: raden har store bokstaver: ${stor}`);
  }
  // Built at the first search: the detector makes its searches as it loads, and a process that
  // reads no text (or none of the kind) does not pay for the rows' words.
  let sok: Ordsok | undefined;
  return (tekst) => (sok ??= byggOrdsok(radene, senke, senke ? flagg.replace("i", "") : flagg))(tekst);
}

type Ordsok = (tekst: string) => { start: number; end: number }[];

function byggOrdsok(radene: readonly string[], senke: boolean, flagg: string): Ordsok {
  // Each row's alternatives as rows of their own: the same alternation, in the same order, and more of them plain words.
  const rader = radene.flatMap(alternativer);
  // A row that is a finite set of words (`ordene`) only matches a whole word at a start, so those
  // rows are looked up in a map by the word; the regex is kept for the patterned rows. The alternation takes the
  // first row that matches, so where a patterned row before the word's row fits the key, the key's
  // regex of all its rows decides, as before.
  const ord = new Map<string, number>();
  const mønsterrader: number[] = [];
  rader.forEach((r, i) => {
    const ordliste = ordene(r);
    if (!ordliste) mønsterrader.push(i);
    else for (const o of ordliste) if (o && !ord.has(o)) ord.set(o, i);
  });
  // The words' first characters, so that a word whose key no word begins with is not looked up.
  const ordstarter = new Set([...ord.keys()].filter((o) => o.length >= NØKKEL).map((o) => o.slice(0, NØKKEL)));
  const korteOrd = [...ord.keys()].filter((o) => o.length < NØKKEL);
  const lengderFor = new Map<string, number>();
  for (const o of ord.keys()) if (o.length >= NØKKEL) lengderFor.set(o.slice(0, NØKKEL), (lengderFor.get(o.slice(0, NØKKEL)) ?? 0) | lengdebit(o.length));
  const lag = (l: number[]) => new RegExp(`(?:${l.map((i) => rader[i]).join("|")})(?!\\p{L}|\\p{N})`, `${flagg}y`);
  const radstarter = rader.map((r) => starter(r, NØKKEL).map((s) => s.tekst));
  const mønstre = new Map<string, RegExp>();
  const forNøkkel = new Map<string | number, Nøkkelsok>();
  const sokFor = (tekst: string, i: number): Nøkkelsok => {
    // Three code units below 1024 make a small integer key: no string is cut for the look-up.
    const a = tekst.charCodeAt(i), b = tekst.charCodeAt(i + 1), c = tekst.charCodeAt(i + 2);
    const tall = a < 1024 && b < 1024 && c < 1024 ? (a << 20) | (b << 10) | c : -1;
    let sok = forNøkkel.get(tall >= 0 ? tall : tekst.slice(i, i + NØKKEL));
    if (sok !== undefined) return sok;
    const nøkkel = tekst.slice(i, i + NØKKEL);
    const passer = (r: number) => radstarter[r].some((s) => nøkkel.startsWith(s));
    const valgt = mønsterrader.filter(passer);
    const mønster = (l: number[]) => {
      const navn = l.join(",");
      let re = mønstre.get(navn);
      if (!re) mønstre.set(navn, (re = lag(l)));
      return re;
    };
    // The regex of all the key's rows, compiled only if a word is found behind a patterned row.
    let alle: RegExp | undefined;
    const korte = korteOrd.filter((o) => nøkkel.startsWith(o));
    sok = {
      harOrd: ordstarter.has(nøkkel) || korte.length > 0,
      lengder: korte.reduce((l, o) => l | lengdebit(o.length), lengderFor.get(nøkkel) ?? 0),
      forste: valgt.length ? valgt[0] : rader.length,
      monster: valgt.length ? mønster(valgt) : null,
      alle: () => (alle ??= mønster(rader.map((_, r) => r).filter(passer))),
    };
    if (forNøkkel.size > 50_000) {
      forNøkkel.clear();
      mønstre.clear();
    }
    forNøkkel.set(tall >= 0 ? tall : nøkkel, sok);
    return sok;
  };
  // The row of the word at i, if a row is that whole word: letters and digits up to one that is neither.
  let ordslutt = 0;
  const ordrad = (tekst: string, i: number, lengder: number): number | undefined => {
    let j = i + 1;
    while (j < tekst.length) {
      const kode = tekst.charCodeAt(j);
      if (!(kode < 128 ? ASCII_ORDTEGN[kode] : erOrdtegn(kode))) break;
      j++;
    }
    // A letter or digit outside the BMP ends no word of a row.
    if (j < tekst.length && (tekst.charCodeAt(j) & 0xfc00) === 0xd800 && ER_BOKSTAV.test(String.fromCodePoint(tekst.codePointAt(j)!))) return undefined;
    ordslutt = j;
    return j - i > lengst || !(lengder & lengdebit(j - i)) ? undefined : ord.get(tekst.slice(i, j));
  };
  const lengst = Math.max(0, ...[...ord.keys()].map((w) => w.length));
  return (original) => {
    const tekst = senke ? smaaBokstaver(original) : original;
    const ut: { start: number; end: number }[] = [];
    let forrige = false;
    for (let i = 0; i < tekst.length; i++) {
      const kode = tekst.charCodeAt(i);
      const ordtegn = kode < 128 ? ASCII_ORDTEGN[kode] : erOrdtegn(kode);
      if (!ordtegn || forrige) { forrige = ordtegn; continue; }
      forrige = true;
      const sok = sokFor(tekst, i);
      const rad = sok.harOrd ? ordrad(tekst, i, sok.lengder) : undefined;
      const re = rad === undefined ? sok.monster : rad < sok.forste ? null : sok.alle();
      let lengde = 0;
      if (re) {
        re.lastIndex = i;
        lengde = re.exec(tekst)?.[0].length ?? 0;
      } else if (rad !== undefined) lengde = ordslutt - i;
      if (lengde) {
        ut.push({ start: i, end: i + lengde });
        i += lengde - 1;
        forrige = bokstavEllerTall(tekst.charCodeAt(i), tekst[i]);
      }
    }
    return ut;
  };
}
