import { describe, expect, it } from "vitest";
import type { Tekstblokk } from "./tekstuttrekk";
import {
  BEHOLD, bareUtenTelling, beholdtPlass, erBeholdtPlass, harBehold, lesebolker, merkelappnokkel, merkelappRetter, nummererMerkelapper, rettelseFinnes,
  merkelappliste, rettTekst, skjulBeholdte, utenBeholdte, utenBeholdteSpenn, type Blokkfinner, type Retting,
} from "./merkelapper";

describe("merkelappnokkel", () => {
  it.each([
    ["Person 2", "PERSON_2"], ["[PERSON_2]", "PERSON_2"], ["person2", "PERSON_2"], ["navn_2", "PERSON_2"],
    ["tlf 3", "TELEFON_3"], ["Kommune", "BY"], ["e-post", "E-POST"], ["nærmeste leder", "NÆRMESTE_LEDER"],
    ["[Sted 07]", "BY_7"],
  ])("%s gives %s", (inn, ut) => expect(merkelappnokkel(inn)).toBe(ut));
});

/** Runs a corrector over codes in order, counting each. */
const kjor = (rettinger: Retting[], koder: string[], fil = "f1") => {
  const r = merkelappRetter(rettinger, fil);
  return koder.map((k) => (r ? r(k) : k));
};

describe("merkelappRetter", () => {
  const P2 = "[PERSON_2]";
  it.each<[string, Retting[], string[], string[]]>([
    ["nr 2 changes only the second", [{ token: "Person 2", nr: 2, til: "Person 5" }], [P2, P2, P2], [P2, "[PERSON_5]", P2]],
    ["nr 0 changes every one", [{ token: "person_2", nr: 0, til: "Sted 1" }], [P2, "[PERSON_1]", P2], ["[BY_1]", "[PERSON_1]", "[BY_1]"]],
    [
      "round two counts what round one left",
      [{ token: "Person 2", nr: 1, til: "Person 3", runde: 1 }, { token: "Person 3", nr: 1, til: "Person 9", runde: 2 }],
      [P2, "[PERSON_3]"], ["[PERSON_9]", "[PERSON_3]"],
    ],
    [
      "a kept code is not touched by later rounds",
      [{ token: "Person 2", nr: 0, behold: true, runde: 1 }, { token: "Person 2", nr: 0, til: "Person 8", runde: 2 }],
      [P2], [BEHOLD],
    ],
    ["another file's correction does not apply", [{ fileId: "f2", token: "Person 2", nr: 0, til: "Person 4" }], [P2], [P2]],
  ])("%s", (_navn, rettinger, inn, ut) => expect(kjor(rettinger, inn)).toEqual(ut));

  it("without counting only nr 0 applies; no correction for the file gives no corrector", () => {
    const r = merkelappRetter([{ token: "Person 1", nr: 1, til: "Person 2" }, { token: "Dato 1", nr: 0, til: "Dato 2" }], "f1")!;
    expect(r("[PERSON_1]", false)).toBe("[PERSON_1]");
    expect(r("[DATO_1]", false)).toBe("[DATO_2]");
    expect(merkelappRetter([{ fileId: "f2", token: "Person 1", nr: 0, til: "Person 2" }], "f1")).toBeUndefined();
  });

  it("rettTekst corrects codes in text order and leaves kept ones as written; keep helpers see the keep corrections", () => {
    const rettinger: Retting[] = [{ token: "Person 1", nr: 2, behold: true }, { token: "Person 1", nr: 0, til: "Person 3" }];
    expect(rettTekst("[PERSON_1] møtte [PERSON_1] og [DATO_1].", rettinger, "f1")).toBe("[PERSON_3] møtte [PERSON_1] og [DATO_1].");
    expect(harBehold(rettinger, "f1")).toBe(true);
    expect(utenBeholdte(rettinger)).toEqual([rettinger[1]]);
  });
});

describe("skjulBeholdte", () => {
  const tekst = "0123456789ABCDEFGH";
  it("drops a span that overlaps the last kept one, even after a dropped span", () => {
    const s = skjulBeholdte(tekst, [{ start: 0, end: 10 }, { start: 5, end: 8 }, { start: 9, end: 12 }]);
    expect(s.tekst).toBe(`${beholdtPlass(0)}ABCDEFGH`);
    expect(s.tilbake(s.tekst)).toBe(tekst);
  });

  it("keeps values through a rewrite, moves spans and counts what came back", () => {
    const t = "Kari Nordmann bor i Oslo, Ola i Bergen.";
    const s = skjulBeholdte(t, [{ start: 20, end: 24 }, { start: 32, end: 38 }]);
    expect(s.tekst).toBe(`Kari Nordmann bor i ${beholdtPlass(0)}, Ola i ${beholdtPlass(1)}.`);
    expect(erBeholdtPlass(beholdtPlass(1))).toBe(true);
    expect(erBeholdtPlass(`x${beholdtPlass(1)}`)).toBe(false);
    const [kari, oslo] = s.flytt([{ start: 0, end: 13 }, { start: 21, end: 23 }, { start: 26, end: 29 }]);
    expect(kari).toEqual({ start: 0, end: 13 });
    expect(s.tekst.slice(oslo.start, oslo.end)).toBe("Ola");
    const omskrevet = s.tekst.replace("Kari Nordmann", "[PERSON_1]").replace("Ola", "[PERSON_2]") + ` ${beholdtPlass(7)}`;
    expect(s.tilbake(omskrevet)).toBe(`[PERSON_1] bor i Oslo, [PERSON_2] i Bergen. ${beholdtPlass(7)}`);
    expect(s.satt).toEqual([1, 1]);
    expect(skjulBeholdte("uten", []).tilbake("uten plass")).toBe("uten plass");
  });
});

/** A finder that codes every written name it is given. */
const navnefinner = (navn: Record<string, string>): Blokkfinner => (_b, tekst) => {
  const ut = [];
  for (const [n, token] of Object.entries(navn)) {
    let i = (tekst ?? "").indexOf(n);
    while (i >= 0) {
      ut.push({ start: i, end: i + n.length, token });
      i = (tekst ?? "").indexOf(n, i + 1);
    }
  }
  return ut.sort((a, b) => a.start - b.start);
};

describe("nummererMerkelapper", () => {
  it("counts a name standing in the visible and the original reading of a tracked paragraph once", () => {
    const deler = ["Kari ringte.", "Kari ringte i går.", "Ola svarte Kari."];
    const text = deler.join("\n");
    const blocks: Tekstblokk[] = [];
    let pos = 0;
    deler.forEach((d, i) => {
      blocks.push({ start: pos, end: pos + d.length, ...(i < 2 ? { sporet: { avsnitt: 1, lesning: i } } : {}) });
      pos += d.length + 1;
    });
    const fil = { id: "f1", text, blocks };
    const finner = (b: Tekstblokk, t?: string) => navnefinner({ Kari: "[PERSON_1]", Ola: "[PERSON_2]" })(b, t ?? text.slice(b.start, b.end));
    const retter = merkelappRetter([{ token: "Person 1", nr: 2, til: "Person 7" }], "f1")!;
    const spenn = nummererMerkelapper(fil, finner, retter);
    expect(spenn.map((s) => [s.text, s.token, s.samme])).toEqual([
      ["Kari", "[PERSON_1]", undefined],
      ["Kari", "[PERSON_1]", 0],
      ["Ola", "[PERSON_2]", undefined],
      ["Kari", "[PERSON_7]", undefined],
    ]);
  });

  it("joins machine-read lines one line feed apart into one block, never across tracked or uncounted blocks", () => {
    const text = "linje en\nlinje to\n\nlinje tre\nfire";
    const blocks: Tekstblokk[] = [
      { start: 0, end: 8 }, { start: 9, end: 17 }, { start: 19, end: 28 }, { start: 29, end: 33, utenTelling: true },
    ];
    expect(lesebolker({ id: "b", text, blocks, ext: "png" }).map((b) => [b.start, b.end])).toEqual([[0, 17], [19, 28], [29, 33]]);
    expect(lesebolker({ id: "d", text, blocks, ext: "docx" })).toHaveLength(4);
    expect(lesebolker({ id: "t", text })).toEqual([{ start: 0, end: text.length }]);
  });
});

describe("merkelappliste and utenBeholdteSpenn", () => {
  it("numbers labels per file after corrections, lists uncounted spans only when asked, and drops spans inside kept ones", () => {
    const text = "Kari og Ola. Kari igjen.\nTopptekst Ola";
    const fil = { id: "f1", relative: "mappe/a.txt", text, blocks: [{ start: 0, end: 24 }, { start: 25, end: 38, utenTelling: true }] };
    const finner = () => (b: Tekstblokk, t?: string) => navnefinner({ Kari: "[PERSON_1]", Ola: "[PERSON_2]" })(b, t ?? text.slice(b.start, b.end));
    const liste = merkelappliste([fil], finner, [{ token: "Person 1", nr: 2, til: "Person 2" }]);
    expect(liste.map((m) => [m.text, m.merke, m.nr])).toEqual([["Kari", "PERSON_1", 1], ["Ola", "PERSON_2", 1], ["Kari", "PERSON_2", 2]]);
    expect(liste[0].relative).toBe("mappe/a.txt");
    const alle = merkelappliste([fil], finner, [], true);
    expect(alle.at(-1)).toMatchObject({ text: "Ola", nr: 0, utenTelling: true });
    const spenn = { f1: [{ start: 0, end: 4 }, { start: 8, end: 11 }], f2: [{ start: 0, end: 2 }] };
    expect(utenBeholdteSpenn(spenn, { f1: [{ start: 6, end: 12 }] })).toEqual({ f1: [{ start: 0, end: 4 }], f2: [{ start: 0, end: 2 }] });
  });
});

describe("rettelseFinnes and bareUtenTelling", () => {
  // a.docx: Kari twice in the body, Ola only in the author field; b.txt: Ola once.
  const a = { id: "a", relative: "a.docx", text: "Kari og Kari.\nForfatter Ola", blocks: [{ start: 0, end: 13 }, { start: 14, end: 27, utenTelling: true }] };
  const b = { id: "b", relative: "b.txt", text: "Ola", blocks: [{ start: 0, end: 3 }] };
  const finner = (fil: { text: string }) => (blokk: Tekstblokk, t?: string) =>
    navnefinner({ Kari: "[PERSON_1]", Ola: "[PERSON_2]" })(blokk, t ?? fil.text.slice(blokk.start, blokk.end));
  const liste = merkelappliste([a, b], finner, [], true);
  it.each<[string, Retting, boolean, boolean]>([
    ["the second counted Kari in its file", { fileId: "a", token: "[PERSON_1]", nr: 2 }, true, false],
    ["a third one does not exist", { fileId: "a", token: "Person 1", nr: 3 }, false, false],
    ["every Kari, in any file", { token: "person_1", nr: 0 }, true, false],
    ["Kari in a file without her", { fileId: "b", token: "[PERSON_1]", nr: 0 }, false, false],
    ["Ola counted in a.docx: only uncounted there", { fileId: "a", token: "[PERSON_2]", nr: 1 }, false, true],
    ["every Ola in a.docx, the uncounted one included", { fileId: "a", token: "[PERSON_2]", nr: 0 }, true, true],
    ["Ola counted anywhere: b.txt counts him", { token: "[PERSON_2]", nr: 1 }, true, false],
    ["a label the list lacks", { token: "[BY]", nr: 0 }, false, false],
  ])("%s", (_navn, r, finnes, bareUten) => {
    expect(rettelseFinnes(liste, r)).toBe(finnes);
    expect(bareUtenTelling(liste, r)).toBe(bareUten);
  });
});
