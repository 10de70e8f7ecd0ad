// A fast search for one large case-insensitive alternation: the rows are
// put in buckets by the letters they can begin with, and at each word start
// only the bucket of its first letter is tried. One alternation of all rows
// costs V8 a try of every row at every position.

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

/** The lower-case letters a pattern can begin with, or nothing when that is not plain. */
export function forbokstaver(p: string): Set<string> | undefined {
  const ut = new Set<string>();
  for (const a of alternativer(p)) {
    if (a.startsWith("(?:") || (a.startsWith("(") && !a.startsWith("(?"))) {
      const e = gruppeSlutt(a, 0);
      if (e < 0 || /^[?*{]/.test(a.slice(e + 1))) return undefined;
      const indre = forbokstaver(a.slice(a.startsWith("(?:") ? 3 : 1, e));
      if (!indre) return undefined;
      for (const c of indre) ut.add(c);
      continue;
    }
    const c = a[0];
    if (c === undefined || "\\[(.^$".includes(c) || /^[?*{+]/.test(a.slice(1))) return undefined;
    ut.add(c.toLocaleLowerCase("nb-NO"));
  }
  return ut;
}

/** A lower-case letter or digit standing alone: no escape, class, group or quantifier. */
const enkeltTegn = (a: string, i: number) => /^[\p{L}\p{N}]$/u.test(a[i] ?? "") && !/^[?*+{]/.test(a.slice(i + 1)) &&
  a[i].toLocaleLowerCase("nb-NO").length === 1;

/**
 * The lower-case letters that can follow the first letter `c` at the start of a pattern,
 * or nothing when a top-level alternative does not make it plain.
 */
export function andrebokstaver(p: string, c: string): Set<string> | undefined {
  const ut = new Set<string>();
  for (const a of alternativer(p)) {
    if (a.startsWith("(?:") || (a.startsWith("(") && !a.startsWith("(?"))) {
      const e = gruppeSlutt(a, 0);
      if (e < 0 || /^[?*{]/.test(a.slice(e + 1))) return undefined;
      const indre = andrebokstaver(a.slice(a.startsWith("(?:") ? 3 : 1, e), c);
      if (!indre) return undefined;
      for (const d of indre) ut.add(d);
      continue;
    }
    if (!enkeltTegn(a, 0) || !enkeltTegn(a, 1)) return undefined;
    if (a[0].toLocaleLowerCase("nb-NO") === c) ut.add(a[1].toLocaleLowerCase("nb-NO"));
  }
  return ut;
}

const ER_BOKSTAV = /[\p{L}\p{N}]/u;
const bokstavEllerTall = (c: number, tegn: string) =>
  c < 128 ? (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122) : ER_BOKSTAV.test(tegn);
const ASCII_ORDTEGN = Array.from({ length: 128 }, (_, c) => bokstavEllerTall(c, String.fromCharCode(c)));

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

// Outside escapes and property classes a row holds no capital letter, so that it may be matched against the lowered text.
const UTEN_ESCAPER = /\\[pP]\{[^}]*\}|\\./gu;

/**
 * A search over rows that each start at a word start and end before no letter or digit.
 * Case-insensitive by default: the text is lowered and the rows are compiled without the i flag,
 * which V8 compiles many times faster for an alternation of this size (the first search of a process).
 */
export function lagOrdsok(rader: readonly string[], flagg = "iu"): (tekst: string) => { start: number; end: number }[] {
  const senke = flagg.includes("i");
  if (senke) {
    const stor = rader.find((r) => /\p{Lu}/u.test(r.replace(UTEN_ESCAPER, "")));
    if (stor !== undefined) throw new Error(`lagOrdsok: raden har store bokstaver: ${stor}`);
    flagg = flagg.replace("i", "");
  }
  const bøtter = new Map<string, string[]>();
  const ukjent: string[] = [];
  for (const r of rader) {
    const f = forbokstaver(r);
    if (!f) ukjent.push(r);
    else for (const c of f) (bøtter.get(c) ?? bøtter.set(c, []).get(c)!).push(r);
  }
  const lag = (l: string[]) => new RegExp(`(?:${l.join("|")})(?![\\p{L}\\p{N}])`, `${flagg}y`);
  const bareUkjent = ukjent.length ? lag(ukjent) : undefined;
  // Within a first letter's bucket the rows are sorted once more by the letter after it, where a row
  // makes that plain: a row that cannot begin with the two letters at a word start cannot match there.
  // Each sub-bucket keeps the rows' order, so the alternation picks the same row.
  const nyBøtte = (l: string[], c: string) => {
    const rader = l.map((r) => ({ r, andre: andrebokstaver(r, c) }));
    const rest = rader.filter((x) => !x.andre).map((x) => x.r);
    const kjente = new Set(rader.flatMap((x) => (x.andre ? [...x.andre] : [])));
    const resten = rest.length + ukjent.length ? lag([...rest, ...ukjent]) : undefined;
    const etterAndre = new Map<string, RegExp | undefined>();
    return (d: string): RegExp | undefined => {
      if (!kjente.has(d)) return resten;
      let re = etterAndre.get(d);
      if (!re) etterAndre.set(d, (re = lag([...rader.filter((x) => !x.andre || x.andre.has(d)).map((x) => x.r), ...ukjent])));
      return re;
    };
  };
  const regler = new Map([...bøtter].map(([c, l]) => [c, nyBøtte(l, c)]));
  const ingenBøtte = () => bareUkjent;
  // The bucket of a first letter, looked up per code unit: an ASCII table, and the others remembered as met.
  const asciiRegler = Array.from({ length: 128 }, (_, c) => regler.get(String.fromCharCode(c | 32)) ?? ingenBøtte);
  const andreRegler = new Map<number, (d: string) => RegExp | undefined>();
  const bøtteFor = (kode: number, tegn: string): ((d: string) => RegExp | undefined) => {
    if (kode < 128) return asciiRegler[kode];
    let b = andreRegler.get(kode);
    if (b === undefined) andreRegler.set(kode, (b = regler.get(tegn.toLocaleLowerCase("nb-NO")) ?? ingenBøtte));
    return b;
  };
  const lavtTegn = (tekst: string, i: number): string => {
    const kode = tekst.charCodeAt(i);
    if (kode >= 65 && kode <= 90) return String.fromCharCode(kode + 32);
    return kode < 128 ? tekst[i] : (tekst[i] ?? "").toLocaleLowerCase("nb-NO");
  };
  return (original) => {
    const tekst = senke ? smaaBokstaver(original) : original;
    const ut: { start: number; end: number }[] = [];
    let forrige = false;
    for (let i = 0; i < tekst.length; i++) {
      const kode = tekst.charCodeAt(i);
      const ordtegn = kode < 128 ? ASCII_ORDTEGN[kode] : ER_BOKSTAV.test(tekst[i]);
      if (!ordtegn || forrige) { forrige = ordtegn; continue; }
      forrige = true;
      const re = bøtteFor(kode, tekst[i])(lavtTegn(tekst, i + 1));
      if (!re) continue;
      re.lastIndex = i;
      const m = re.exec(tekst);
      if (m && m[0].length) {
        ut.push({ start: i, end: i + m[0].length });
        i += m[0].length - 1;
        forrige = bokstavEllerTall(tekst.charCodeAt(i), tekst[i]);
      }
    }
    return ut;
  };
}
