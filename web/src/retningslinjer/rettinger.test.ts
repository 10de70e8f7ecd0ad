import { describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import { beholdtPlass, blokkfinner, merkelappliste, type Blokkfinner, type Merkelappfil, type Retting } from "../documents/merkelapper";
import { byggSokeliste } from "../koder/sokeliste";
import { funnI } from "../koder/testfunn";
import { tildelKoder } from "../pseudonymer/tildeling";
import type { Spennfinner } from "../revisjon/kopikontroll";
import { beholdRettinger, flettNyeTreff, flyttRettinger, medRettinger, rettPdfSpenn, type Kodesett, type Pdfspenn } from "./rettinger";

/** Every occurrence of each value as its code. */
const finner = (koder: Record<string, string>): Spennfinner => (tekst) => {
  const ut: { start: number; end: number; token: string }[] = [];
  for (const [verdi, token] of Object.entries(koder))
    for (let i = tekst.indexOf(verdi); i >= 0; i = tekst.indexOf(verdi, i + verdi.length)) ut.push({ start: i, end: i + verdi.length, token });
  return ut.sort((a, b) => a.start - b.start);
};
const LAGRET = { "Kari Nordmann": "[PERSON_1]", Oslo: "[BY_1]" };
// The written codes: a letter per written form, as short codes are.
const SKREVET = { "Kari Nordmann": "[Person 1a]", Oslo: "[By 1]" };
const TEKST = "Kari Nordmann bor i Oslo. Kari Nordmann flytter fra Oslo. Kari Nordmann.";
const tokens = (f: Spennfinner, t = TEKST) => f(t).map((s) => `${t.slice(s.start, s.end)}=${s.token}`);

describe("beholdRettinger", () => {
  it("keeps each listed place, counted by its stored code without variant letters", () => {
    expect(beholdRettinger([{ fileId: "f1", token: "[PERSON_1b]", nr: 2 }])).toEqual([
      { fileId: "f1", token: "[PERSON_1]", nr: 2, til: "[PERSON_1b]", runde: -1, behold: true },
    ]);
  });
});

describe("medRettinger", () => {
  const behold2: Retting[] = beholdRettinger([{ fileId: "f1", token: "[PERSON_1]", nr: 2 }]);
  it.each<[string, Retting[], boolean, boolean, string[]]>([
    [
      "a label correction changes its occurrence only", [{ token: "Person 1", nr: 3, til: "Person 7" }], false, false,
      ["Kari Nordmann=[PERSON_1]", "Oslo=[BY_1]", "Kari Nordmann=[PERSON_1]", "Oslo=[BY_1]", "Kari Nordmann=[PERSON_7]"],
    ],
    [
      "without a raw finder a kept span is dropped", behold2, false, false,
      ["Kari Nordmann=[PERSON_1]", "Oslo=[BY_1]", "Oslo=[BY_1]", "Kari Nordmann=[PERSON_1]"],
    ],
    [
      "with a placeholder maker it becomes a placeholder", behold2, false, true,
      ["Kari Nordmann=[PERSON_1]", "Oslo=[BY_1]", "Kari Nordmann=<Kari Nordmann>", "Oslo=[BY_1]", "Kari Nordmann=[PERSON_1]"],
    ],
    [
      "the raw finder's stored codes decide what written codes are kept", behold2, true, false,
      ["Kari Nordmann=[Person 1a]", "Oslo=[By 1]", "Oslo=[By 1]", "Kari Nordmann=[Person 1a]"],
    ],
    [
      "and the kept ranges come back as placeholders in order", behold2, true, true,
      ["Kari Nordmann=[Person 1a]", "Oslo=[By 1]", "Kari Nordmann=<Kari Nordmann>", "Oslo=[By 1]", "Kari Nordmann=[Person 1a]"],
    ],
    [
      "another file's keep list leaves the finder as it is", beholdRettinger([{ fileId: "f2", token: "[PERSON_1]", nr: 1 }]), true, false,
      ["Kari Nordmann=[Person 1a]", "Oslo=[By 1]", "Kari Nordmann=[Person 1a]", "Oslo=[By 1]", "Kari Nordmann=[Person 1a]"],
    ],
  ])("%s", (_navn, rettinger, medRaa, medPlass, ventet) => {
    const finn = medRaa ? finner(SKREVET) : finner(LAGRET);
    const f = medRettinger(finn, rettinger, "f1", medRaa ? finner(LAGRET) : undefined, medPlass ? (v) => `<${v}>` : undefined);
    expect(tokens(f)).toEqual(ventet);
  });

  it("gives the finder back unchanged when no correction applies, and counts on across calls", () => {
    const finn = finner(LAGRET);
    expect(medRettinger(finn, [{ fileId: "f2", token: "Person 1", nr: 0, til: "Person 2" }], "f1")).toBe(finn);
    const verdier: string[] = [];
    const f = medRettinger(finn, beholdRettinger([{ fileId: "f1", token: "[PERSON_1]", nr: 2 }]), "f1", finn, (v) => beholdtPlass(verdier.push(v) - 1));
    expect(tokens(f, "Kari Nordmann")).toEqual(["Kari Nordmann=[PERSON_1]"]);
    expect(tokens(f, "Kari Nordmann")).toEqual([`Kari Nordmann=${beholdtPlass(0)}`]);
    expect(verdier).toEqual(["Kari Nordmann"]);
  });
});

describe("rettPdfSpenn", () => {
  const side1 = "Til Kari Nordmann";
  const side2 = "Hilsen Kari Nordmann";
  const raa = (tekst: string): Pdfspenn[] =>
    finner(SKREVET)(tekst).map((s) => ({ ...s, raa: (LAGRET as Record<string, string>)[tekst.slice(s.start, s.end)] }));
  const blokkfinner = (fil: Merkelappfil): Blokkfinner => (b, t) => finner(LAGRET)(t ?? fil.text.slice(b.start, b.end));
  const fil = (text: string, blocks?: { start: number; end: number }[]): Merkelappfil => ({ id: "f1", text, blocks });
  const vis = (lag: Pdfspenn[][]) => lag.map((l) => l.map((s) => s.token));

  it("leaves both layers as found without a corrector for the file", () => {
    const spenn = { lag: [raa(side1)], sider: [[]] };
    expect(rettPdfSpenn(fil(side1), spenn, { lag: [side1], analyser: [undefined] }, blokkfinner(fil(side1)), [])).toBe(spenn);
  });

  it("counts the text layer page by page and removes a kept span from the page image that shows it too", () => {
    const tekst = `${side1}\n\n${side2}`;
    const f = fil(tekst);
    const r = rettPdfSpenn(
      f,
      { lag: [raa(side1), raa(side2)], sider: [[], raa(`Overskrift\n${side2}`)] },
      { lag: [side1, side2], analyser: [undefined, `Overskrift\n${side2}`] },
      blokkfinner(f),
      beholdRettinger([{ fileId: "f1", token: "[PERSON_1]", nr: 2 }]),
    );
    expect(vis(r.lag)).toEqual([["[Person 1a]"], []]);
    expect(vis(r.sider)).toEqual([[], []]);
  });

  it("a scanned PDF counts its page readings with a corrector of their own", () => {
    const a1 = "Kari Nordmann i Oslo";
    const a2 = "Kari Nordmann";
    const f = fil(`${a1}\n\n${a2}`);
    const r = rettPdfSpenn(
      f, { lag: [[], []], sider: [raa(a1), raa(a2)] }, { lag: ["", ""], analyser: [a1, a2] }, blokkfinner(f),
      [...beholdRettinger([{ fileId: "f1", token: "[PERSON_1]", nr: 2 }]), { token: "By 1", nr: 1, til: "By 4" }],
    );
    expect(vis(r.sider)).toEqual([["[Person 1a]", "[BY_4]"], []]);
  });

  it("lines read from a page image after the text layer are numbered on from it and paired with the page's reading", () => {
    const lest = "Kari Nordmann, Oslo";
    const tekst = `${side1}\n\n${lest}`;
    const f = fil(tekst, [{ start: 0, end: side1.length }, { start: side1.length + 2, end: tekst.length }]);
    const analyse = `${side1}\n  ${lest}`;
    const r = rettPdfSpenn(
      f, { lag: [raa(side1)], sider: [raa(analyse)] }, { lag: [side1], analyser: [analyse] }, blokkfinner(f),
      beholdRettinger([{ fileId: "f1", token: "[PERSON_1]", nr: 2 }, { fileId: "f1", token: "[BY_1]", nr: 1 }]),
    );
    // The text layer's person is the first; the read line's person is the second and kept, its city kept too.
    expect(vis(r.lag)).toEqual([["[Person 1a]"]]);
    expect(vis(r.sider)).toEqual([["[Person 1a]"]]);
    expect(r.sider[0][0].start).toBe(analyse.indexOf("Kari"));
  });
});

describe("flettNyeTreff", () => {
  const funn = (id: string, fileId: string, type: Funn["type"], text: string, start: number, accepted = true): Funn => ({
    id, fileId, type, text, start, end: start + text.length, confidence: 0.9, source: "regel", accepted, entityKey: `${type}:${text.toLowerCase()}`,
  });
  const eksisterende = [
    funn("a1", "a", "person", "Kari", 0, false),
    funn("b1", "b", "email", "ola@x.no", 5),
    funn("a2", "a", "phone", "99887766", 40),
  ];

  it.each<[string, { fileId: string; treff: Funn[] }[], string[], number]>([
    ["no hits leave the findings", [], ["a1:false", "b1:true", "a2:true"], 0],
    [
      "a hit at a known place keeps its id and decision; a new one follows the file's last finding",
      [{ fileId: "a", treff: [funn("x", "a", "person", "Kari", 0), funn("y", "a", "address", "Storgata 1", 20)] }],
      ["a1:false", "b1:true", "a2:true", "NY:Storgata 1"], 1,
    ],
    [
      "a longer hit of the same type replaces the shorter finding it covers",
      [{ fileId: "a", treff: [funn("x", "a", "person", "Kari Nordmann", 0)] }],
      ["b1:true", "a2:true", "NY:Kari Nordmann"], 1,
    ],
    [
      "a file without findings gets its hits at the end",
      [{ fileId: "c", treff: [funn("x", "c", "person", "Per Hansen", 3)] }],
      ["a1:false", "b1:true", "a2:true", "NY:Per Hansen"], 1,
    ],
  ])("%s", (_navn, treff, ventet, nye) => {
    const r = flettNyeTreff(eksisterende, [{ id: "a" }, { id: "b" }, { id: "c" }], treff);
    const gamle = new Set(eksisterende.map((f) => f.id));
    expect(r.funn.map((f) => (gamle.has(f.id) ? `${f.id}:${f.accepted}` : `NY:${f.text}`))).toEqual(ventet);
    expect(r.nye).toBe(nye);
    for (const f of r.funn.filter((x) => !gamle.has(x.id))) expect([f.id, f.accepted, f.fileId]).toEqual([expect.stringMatching(/^f/), true, treff[0].fileId]);
  });
});

describe("flyttRettinger", () => {
  const tekst = "Anne ringte. Kari møtte Ola. Kari ringte Per. Ola svarte.";
  const fil: Merkelappfil = { id: "f1", relative: "a.txt", text: tekst };
  const kodesett = (funn: Funn[]): Kodesett => ({ liste: byggSokeliste(funn, [fil]), kart: tildelKoder(funn, "vuzuv") });
  const førFunn = funnI(tekst, [["person", "Kari"], ["person", "Ola"]]);
  const etterFunn = [...funnI(tekst, [["person", "Anne"]]), ...førFunn, ...funnI(tekst, [["person", "Per"]])];
  const gammel = kodesett(førFunn);
  const ny = kodesett(etterFunn);
  /** Each labelled value with what the copy writes for it, corrections applied: a code by the value it stands for. */
  const merket = (k: Kodesett, rettinger: Retting[]) => {
    const verdi = new Map([...k.kart].map(([nokkel, kode]) => [kode, nokkel]));
    return merkelappliste([fil], (f) => blokkfinner(f, k.liste, k.kart), rettinger)
      .map((m) => `${m.text}@${m.start}=${verdi.get(m.token) ?? m.token}`);
  };
  it.each<[string, Retting[], Retting[]]>([
    ["a numbered correction keeps its occurrence when the label is renumbered",
      [{ fileId: "f1", token: "[PERSON_1]", nr: 2, til: "[BY]" }], [{ fileId: "f1", token: "[PERSON_2]", nr: 2, til: "[BY]" }]],
    ["a correction of every occurrence follows its value's code",
      [{ token: "[PERSON_2]", nr: 0, til: "[DATO]" }], [{ token: "[PERSON_3]", nr: 0, til: "[DATO]" }]],
    ["a swap's targets follow their values too",
      [{ token: "[PERSON_1]", nr: 0, til: "[PERSON_2]", runde: 1 }, { token: "[PERSON_2]", nr: 0, til: "[PERSON_1]", runde: 1 }],
      [{ token: "[PERSON_2]", nr: 0, til: "[PERSON_3]", runde: 1 }, { token: "[PERSON_3]", nr: 0, til: "[PERSON_2]", runde: 1 }]],
    ["a later round counts the labels the earlier one left",
      [{ fileId: "f1", token: "[PERSON_2]", nr: 1, til: "[PERSON_1]", runde: 1 }, { fileId: "f1", token: "[PERSON_1]", nr: 2, til: "[BY]", runde: 2 }],
      [{ fileId: "f1", token: "[PERSON_3]", nr: 1, til: "[PERSON_2]", runde: 1 }, { fileId: "f1", token: "[PERSON_2]", nr: 2, til: "[BY]", runde: 2 }]],
  ])("%s", (_navn, rettinger, ventet) => {
    const flyttet = flyttRettinger(rettinger, [fil], gammel, ny);
    expect(flyttet).toEqual(ventet);
    // What the copy writes for the values that were there before does not change.
    const før = merket(gammel, rettinger);
    const etter = merket(ny, flyttet).filter((m) => !/^(?:Anne|Per)@/.test(m));
    expect(etter).toEqual(før);
    expect(før).not.toEqual(merket(gammel, []));
  });
});
