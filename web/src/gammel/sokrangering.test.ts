// The file search's indexed ranking held to the straightforward one it
// replaced: every word of every text scored anew for each query word, the
// whole distance matrix, the text normalised one character at a time.
import { describe, expect, it, vi } from "vitest";
import { tilfeldig } from "../detect/provetall";
import { avstand, normaliser, Ordbok, ordPoeng, sokbar, sokbarStykkevis, STYKKE, søkFiler, utdrag } from "./sok";

const SÆRBOKSTAVER: Record<string, string> = { æ: "a", ø: "o", å: "a", ß: "s" };

function enkeltNormalisert(tekst: string): string {
  let ut = "";
  for (const tegn of tekst) {
    if (!/[\p{L}\p{N}]/u.test(tegn)) {
      ut += " ".repeat(tegn.length);
      continue;
    }
    const liten = tegn.toLocaleLowerCase("nb");
    const f = SÆRBOKSTAVER[liten] ?? liten.normalize("NFD").replace(/\p{M}/gu, "");
    const første = String.fromCodePoint(f.codePointAt(0) ?? 32);
    ut += f.length === tegn.length ? f : første.length <= tegn.length ? første + " ".repeat(tegn.length - første.length) : " ".repeat(tegn.length);
  }
  return ut;
}

// The same word pairs come up for query after query: each is measured once.
const avstander = new Map<string, number>();
function enkelAvstand(a: string, b: string): number {
  const nøkkel = `${a}\u0000${b}`;
  let svar = avstander.get(nøkkel);
  if (svar === undefined) avstander.set(nøkkel, (svar = helAvstand(a, b)));
  return svar;
}

function helAvstand(a: string, b: string): number {
  const d = Array.from({ length: a.length + 1 }, (_, i) => Array.from({ length: b.length + 1 }, (_, j) => (i === 0 ? j : j === 0 ? i : 0)));
  for (let i = 1; i <= a.length; i++)
    for (let j = 1; j <= b.length; j++) {
      d[i][j] = Math.min(d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) d[i][j] = Math.min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.length][b.length];
}

type Ord = { ord: string; start: number };
const ordIn = (n: string): Ord[] => [...n.matchAll(/[^ ]+/g)].map((m) => ({ ord: m[0], start: m.index }));
const tol = (n: number) => (n < 4 ? 0 : n < 8 ? 1 : 2);
const enkeltNesten = (q: string, ord: string) =>
  (Math.abs(q.length - ord.length) <= tol(q.length) && enkelAvstand(q, ord) <= tol(q.length)) || (ord.length > q.length && enkelAvstand(q, ord.slice(0, q.length + 1)) <= 1);

function enkeltOrdPoeng(q: string, normalisert: string, ord = ordIn(normalisert)): { poeng: number; ved: number } {
  const begynner = ord.find((o) => o.ord.startsWith(q));
  if (begynner) return { poeng: 3, ved: begynner.start };
  const inni = normalisert.indexOf(q);
  if (inni >= 0) return { poeng: 2, ved: inni };
  const nær = q.length >= 4 ? ord.find((o) => enkeltNesten(q, o.ord)) : undefined;
  return nær ? { poeng: 1, ved: nær.start } : { poeng: 0, ved: -1 };
}

type Normalisert = { sti: string; stiord: Ord[]; tekst?: string; ord?: Ord[] };
const normaliserFil = (f: Prøvefil): Normalisert => {
  const sti = enkeltNormalisert(f.sti);
  const tekst = f.tekst === undefined ? undefined : enkeltNormalisert(f.tekst);
  return { sti, stiord: ordIn(sti), tekst, ord: tekst === undefined ? undefined : ordIn(tekst) };
};

interface Prøvefil {
  sti: string;
  tekst?: string;
}

function enkeltSøk(filer: readonly Prøvefil[], normalisert: ReadonlyMap<Prøvefil, Normalisert>, spørring: string) {
  const ord = ordIn(enkeltNormalisert(spørring)).map((o) => o.ord);
  if (ord.length === 0) return filer.map((f) => [f.sti, 0, undefined]);
  const treff: [string, number, string | undefined, number][] = [];
  filer.forEach((f, i) => {
    const { sti, stiord, tekst: inn, ord: innord } = normalisert.get(f)!;
    let sum = 0;
    let første: { ved: number; lengde: number } | undefined;
    for (const q of ord) {
      const iSti = enkeltOrdPoeng(q, sti, stiord);
      if (iSti.poeng > 0) {
        sum += iSti.poeng + 1;
        continue;
      }
      const iInnhold = inn === undefined ? { poeng: 0, ved: -1 } : enkeltOrdPoeng(q, inn, innord);
      if (iInnhold.poeng === 0) return;
      sum += iInnhold.poeng;
      const o = innord!.find((w) => iInnhold.ved >= w.start && iInnhold.ved < w.start + w.ord.length)!;
      første ??= { ved: iInnhold.ved, lengde: o.start + o.ord.length - iInnhold.ved };
    }
    treff.push([f.sti, sum, første && utdrag(f.tekst!, første.ved, første.lengde), i]);
  });
  treff.sort((a, b) => b[1] - a[1] || a[3] - b[3]);
  return treff.map(([sti, poeng, u]) => [sti, poeng, u]);
}

function raskSøk(filer: readonly Prøvefil[], spørring: string, ordbok: Ordbok) {
  const stier = new Map(filer.map((f) => [f, sokbar(f.sti, ordbok)]));
  const innhold = new Map(filer.map((f) => [f, f.tekst === undefined ? undefined : { tekst: f.tekst, sokbar: sokbar(f.tekst, ordbok) }]));
  return søkFiler(filer, spørring, (f) => stier.get(f)!, (f) => innhold.get(f)).map((t) => [t.fil.sti, t.poeng, t.utdrag]);
}

// Words close to each other, letters that fold, separators, and units outside the 16-bit range.
const ORD = ["vedtak", "vedtaket", "vetdak", "klage", "kalge", "barnehage", "barnhage", "søknad", "soknad", "Blåbær", "ÆRE", "straße", "café", "naïve", "rapport", "2024", "01", "notat", "kjærlighetsbrev", "brev", "Referat", "møte", "𐐀bc", "a😀b", "İstanbul", "ﬁle", "e\u0301n", "x"];
const SKILLE = ["/", "-", "_", ".", " ", "  ", "–", "\n"];

function lagOrd(r: () => number): string {
  const velg = <T,>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  const o = velg(ORD);
  // Now and then an edit: a swap, a dropped or doubled letter.
  const i = Math.floor(r() * o.length);
  const x = r();
  return x < 0.15 ? o.slice(0, i) + o.slice(i + 1) : x < 0.3 ? o.slice(0, i) + (o[i + 1] ?? "") + o[i] + o.slice(i + 2) : x < 0.4 ? o.slice(0, i) + o[i] + o.slice(i) : x < 0.5 ? o.slice(0, i + 1) : o;
}

function lagTekst(r: () => number, ord: number): string {
  let t = "";
  for (let i = 0; i < ord; i++) t += lagOrd(r) + SKILLE[Math.floor(r() * SKILLE.length)];
  return t;
}

describe("the indexed file search gives what the straightforward one gives", () => {
  it.each([
    ["letters that fold", "Søknad_Kari.DOCX Blåbær ÆRE İstanbul ﬁle e\u0301n straße"],
    ["units outside the 16-bit range", "𐐀bc a😀b \ud800x\udc00y"],
    ["a random text", lagTekst(tilfeldig(5), 300)],
  ])("normalises %s alike", (_navn, t) => {
    expect(normaliser(t)).toBe(enkeltNormalisert(t));
  });

  it("measures the bounded distance alike, exact up to its bound", () => {
    const r = tilfeldig(11);
    for (let n = 0; n < 3000; n++) {
      const a = normaliser(lagOrd(r));
      const b = normaliser(r() < 0.5 ? lagOrd(r) : a.slice(0, 1 + Math.floor(r() * a.length)) + lagOrd(r).slice(0, 2));
      const d = enkelAvstand(a, b);
      expect(avstand(a, b)).toBe(d);
      for (const grense of [0, 1, 2]) expect(Math.min(avstand(a, b, grense), grense + 1)).toBe(Math.min(d, grense + 1));
    }
  });

  it("scores a word in a text alike, at the same place", () => {
    const r = tilfeldig(17);
    for (let n = 0; n < 2000; n++) {
      const tekst = normaliser(lagTekst(r, 1 + Math.floor(r() * 8)));
      const q = normaliser(lagOrd(r)).split(" ").filter(Boolean)[0] ?? "a";
      expect(ordPoeng(q, tekst), `${q} i «${tekst}»`).toEqual(enkeltOrdPoeng(q, tekst));
    }
  });

  it("ranks a few thousand paths and contents alike for queries typed one key at a time", () => {
    const r = tilfeldig(29);
    const filer: Prøvefil[] = Array.from({ length: 2000 }, () => ({
      sti: lagTekst(r, 1 + Math.floor(r() * 5)) + ["docx", "pdf", "txt"][Math.floor(r() * 3)],
      ...(r() < 0.3 ? { tekst: lagTekst(r, 5 + Math.floor(r() * 60)) } : {}),
    }));
    // One vocabulary across every query, as the file choice keeps it while the user types.
    const ordbok = new Ordbok();
    const normalisert = new Map(filer.map((f) => [f, normaliserFil(f)]));
    const poeng = new Set<number>();
    for (let n = 0; n < 8; n++) {
      const spørring = lagTekst(r, 1 + Math.floor(r() * 3));
      for (let k = 1; k <= spørring.length; k += 1 + Math.floor(r() * 3)) {
        const q = spørring.slice(0, k);
        const ventet = enkeltSøk(filer, normalisert, q);
        expect(raskSøk(filer, q, ordbok), q).toEqual(ventet);
        for (const [, p, u] of ventet) poeng.add(u === undefined ? (p as number) : -1);
      }
    }
    // Path scores of one word (3+1, 2+1, 1+1), sums of several, and excerpts all came up.
    for (const p of [2, 3, 4, 7, -1]) expect(poeng).toContain(p);
  });

  it("indexes a long text in pieces as it does at once, pausing between them", async () => {
    const tekst = lagTekst(tilfeldig(31), 40_000);
    const ordbok = new Ordbok();
    const pause = vi.fn(async () => undefined);
    const stykkevis = await sokbarStykkevis(tekst, ordbok, pause);
    const hel = sokbar(tekst, ordbok);
    expect(stykkevis.normalisert).toBe(hel.normalisert);
    expect([...stykkevis.ord]).toEqual([...hel.ord]);
    expect([...stykkevis.start]).toEqual([...hel.start]);
    // A piece runs on to the end of its last word, so there may be a pause fewer than whole pieces.
    expect(tekst.length).toBeGreaterThan(3 * STYKKE);
    expect(pause.mock.calls.length).toBeGreaterThanOrEqual(Math.floor(tekst.length / STYKKE) - 1);
    expect(pause.mock.calls.length).toBeLessThanOrEqual(Math.ceil(tekst.length / STYKKE) - 1);
  });
});
