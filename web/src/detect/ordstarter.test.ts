// The passes search their name, kin and relation patterns only at the starts of the text's words
// or capitalised words, found once per text (`ordstarter`, `storeOrd`): each such search must give
// what the search over the whole text gives, on cases at the edges (a capital after a digit or a
// mark, one outside the BMP, folded letters under the i flag, a match that ends where the next word
// starts) and on seeded random texts of those pieces.
import { describe, expect, it } from "vitest";
import { blankeord, ordstarter, storeOrd, type Detekteringsinndata } from "./pass";
import { reForan, treff, treffVed } from "./regler/ramme";
import { tilfeldig } from "./provetall";
import { kandidater, sokVedStoreOrd as navnesok, storeOrdAlene } from "./kjede/navn";
import { sokVedStoreOrd as listesok } from "./kjede/lister";
import { storeOrdMedLedd } from "./kjede/epost";
import { sokVedOrd as slektsok } from "./kontekst/personer";
import { sokVedOrd as relasjonssok } from "./kjede/enkle";

const inndata = (tekst: string): Detekteringsinndata => ({ tekst, fileId: "f", blokker: [{ start: 0, end: tekst.length }] });
const somListe = (l: RegExpExecArray[]) => l.map((m) => [m.index, ...m, m.indices?.map((d) => d && [...d])]);

const BITER = [
  "Kari", "Ola", "Ås", "Øyvind", "Anne-Lise", "ÆØÅ", "KARI", "kari", "mor", "Mor", "MOR", "moren", "søster", "SØSTER", "ſøster",
  "hans", "hennes", "sin", "til", "gift", "med", "er", "var", "en", "lærer", "sykepleier", "Hei", "hei", "Kjære", "God morgen",
  "familien", "ektefellen", "nærmeste leder", "og", "Hansen", "Nordmann", "Per", "\u212Aari", "𝐊ari", "Kári", "K\u0301ari", "5Kari",
  "x", "1", "12", "\u2028", "\uFEFF", "\u3000", "\u200B", "\uD835", "\uDC00", "٣", "Ⅻ", "@", ".", "_", "-", "/", ",", ", ", ":", "!", "(", ")", " ", " ", "  ", "\t", "\u00a0", "\n", "\r\n", "é",
];

const TILFELLER = [
  "Kari, Ola og Per kom.", "mor Kari Hansen", "Hei Kari og Ola!", "hans mor var lærer", "Hun er sykepleier.", "søsteren til Kari",
  "5Kari Hansen", "a.Kari", "@Kari", "-Kari", "K\u0301ari Nordmann", "𝐊ari Nordmann og 𝐏er", "ſøster hans", "\u212Aone hans",
  "MOR HANS", "Gift med Ola", "Ektefellen", "nærmeste leder", "Kari\nOla og Per", "Anne-Lise, Per og Kari", "Karis mor",
  "Chidinma og Adanna er to søstre.", "x.Kari og Ola var venner", "5Per og Pål ble brødre", "Åse og Øyvind er naboer",
  "Åse\u00a0og\u00a0Øyvind er naboer", "Kari-Lise, Per og Ola", "Kari-lise, Per og Ola", "Kari-, Per og Ola", "Kari -Lise, Per og Ola", "Kari-𝐊ari, Per og Ola",
  "Åse  og Øyvind er venner", "Åseog Øyvind er venner", "Åse og\tØyvind er venner", "Ås og Øyvind er venner",
];

function tekster(): string[] {
  const r = tilfeldig(7);
  const tilfeldige = Array.from({ length: 3000 }, () =>
    Array.from({ length: 1 + Math.floor(r() * 30) }, () => BITER[Math.floor(r() * BITER.length)]).join(""));
  return [...TILFELLER, ...tilfeldige];
}

describe("søk ved ordenes start", () => {
  const alle = tekster();
  it.each([
    ["de store ordene", [...navnesok, ...listesok], storeOrd],
    ["alle ordene", [...slektsok, ...relasjonssok], ordstarter],
  ] as const)("finner ved %s det samme som over hele teksten", (_, monstre, starter) => {
    for (const re of monstre) {
      let truffet = 0;
      for (const tekst of alle) {
        const hele = treff(re, tekst);
        truffet += hele.length;
        expect(somListe(treffVed(re, tekst, starter(inndata(tekst)))), `${re.source.slice(0, 60)} i ${JSON.stringify(tekst)}`).toEqual(somListe(hele));
      }
      expect(truffet, re.source.slice(0, 80)).toBeGreaterThan(0);
    }
  });

  // The passes' single capitalised words are read from one reading of each capital's letters.
  it.each([
    ["navnekandidatene", (inn: Detekteringsinndata) => kandidater(inn).map((m) => ({ index: m.index, treff: [m.hele, m.ord, m.initial] })), "(?<!\\p{L}|\\p{N}|[@._-])(\\p{Lu}\\p{Ll}{2,}(?:-\\p{Lu}\\p{Ll}+)?)(?![\\p{L}\\p{N}@_]|-\\p{L})(?:[ \\u00a0](\\p{Lu})\\.)?"],
    ["de store ordene alene", (inn: Detekteringsinndata) => storeOrdAlene(inn).map((m) => ({ index: m.index, treff: [m.ord] })), "(?<!\\p{L}|\\p{N})\\p{Lu}\\p{Ll}{2,}(?!\\p{L}|\\p{N})"],
    ["de store ordene med ledd", (inn: Detekteringsinndata) => storeOrdMedLedd(inn).map((m) => ({ index: m.index, treff: [m.ord] })),
      "(?<!\\p{L}|\\p{N}|[@._-])\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?"],
  ] as const)("leser %s som mønsteret finner dem", (_, les, kilde) => {
    const re = reForan(kilde);
    const ekstra = ["Kari-Lise E. Hansen", "Kari E.", "Kari \u00a0E.", "Kari 𝐊.", "Kari-𝐊ari", "Kari-L", "Kari-", "Kari@x", "Kari_x", "Kari-l", "Kari5", "Ka", "K𝐚ri"];
    let truffet = 0;
    for (const tekst of [...ekstra, ...alle]) {
      const hele = treff(re, tekst);
      truffet += hele.length;
      expect(les(inndata(tekst)).map((m) => [m.index, ...m.treff]), `${kilde.slice(0, 40)} i ${JSON.stringify(tekst)}`).toEqual(hele.map((m) => [m.index, ...m]));
    }
    expect(truffet).toBeGreaterThan(1000);
  });

  // A word whose first character no match can begin with is passed over: these read that character
  // through optional groups, look-aheads, classes, properties and the i flag.
  const forbokstaver = [
    reForan("(?<![\\p{L}\\p{N}])(?:(?:helse)?sjuk|[Hh]ei|ka?ri|\\p{Lu}\\p{Ll}|(?=[mo])(?:mor|ola))(?![\\p{L}\\p{N}])", "giu"),
    reForan("(?<![\\p{L}\\p{N}])(?:s(?:øster)?|k)(?:en)*(?![\\p{L}])", "giu"),
    reForan("(?<![\\p{L}\\p{N}])(?:x?|1)2?(?:[Kk]|٣)", "gu"),
  ];
  it("finner med forbokstavene det samme som over hele teksten", () => {
    for (const re of forbokstaver) {
      for (const tekst of alle) {
        expect(somListe(treffVed(re, tekst, ordstarter(inndata(tekst)))), `${re.source} i ${JSON.stringify(tekst)}`).toEqual(somListe(treff(re, tekst)));
      }
    }
  });

  it("er der et ord eller et stort ord begynner, tegn for tegn, og teller ordene mellom blanke", () => {
    for (const tekst of alle.slice(0, 500)) {
      const tegn = [...tekst];
      const ord: number[] = [], store: number[] = [];
      let i = 0;
      tegn.forEach((c, k) => {
        const foran = tegn[k - 1] ?? "";
        if (/[\p{L}\p{N}]/u.test(c) && !/[\p{L}\p{N}]/u.test(foran)) ord.push(i);
        if (/\p{Lu}/u.test(c) && !/\p{L}/u.test(foran)) store.push(i);
        i += c.length;
      });
      expect([...ordstarter(inndata(tekst))], JSON.stringify(tekst)).toEqual(ord);
      expect([...storeOrd(inndata(tekst))], JSON.stringify(tekst)).toEqual(store);
      expect(blankeord(inndata(tekst)), JSON.stringify(tekst)).toBe(tekst.split(/\s+/).filter(Boolean).length);
    }
  });

  it("lager startene på nytt for en kopi med en annen tekst", () => {
    const inn = inndata("Kari og Ola");
    expect([...storeOrd(inn)]).toEqual([0, 8]);
    expect([...storeOrd({ ...inn, tekst: "og Per" })]).toEqual([3]);
    expect([...ordstarter({ ...inn, tekst: "og Per" })]).toEqual([0, 3]);
  });
});
