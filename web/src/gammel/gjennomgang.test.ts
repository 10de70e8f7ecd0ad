import { describe, expect, it, vi } from "vitest";
import type { Funn } from "../detect/funn";
import { alleTyper, finnGruppe } from "../detect/grupper";
import { funn as lagFunn, funnI } from "../koder/testfunn";
import { merkelappkoder, type Motor, type Rettfil } from "../retting/rett";
import { tilBase64 } from "../grunn/tekstkoding";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import {
  STIFIL, bunntekster, byttGruppe, forlatbarMotor, funnstatus, koderForMerking, merkebrikker, merketre, rensedeSpenn, tvungneRutefelt, underMerke,
  type Bunngrunnlag,
} from "./gjennomgang";

const INGEN_GRUPPER = "Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.";

describe("a group switched", () => {
  const tekst = "Kari Nordmann, tlf 22 33 44 55, Vuzuv AS tlf 22 00 00 00.";
  const funn: Funn[] = funnI(tekst, [
    ["person", "Kari Nordmann"],
    ["phone", "22 33 44 55"],
    ["phone", "22 00 00 00", { egenVirksomhet: true, accepted: false }],
  ]);
  const vis = (f: readonly Funn[]) => f.map((x) => `${x.text}:${x.accepted ? "byttes" : "beholdes"}`);

  it.each([
    ["off sets its findings to «Beholdes» and leaves the others", "kontakt", false,
      ["Kari Nordmann:byttes", "22 33 44 55:beholdes", "22 00 00 00:beholdes"]],
    ["on sets them to «Byttes», but own-organisation data stays", "kontakt", true,
      ["Kari Nordmann:byttes", "22 33 44 55:byttes", "22 00 00 00:beholdes"]],
    ["off for names touches no phone", "navn", false,
      ["Kari Nordmann:beholdes", "22 33 44 55:byttes", "22 00 00 00:beholdes"]],
  ] as const)("%s", (_navn, gruppe, på, ventet) => {
    const g = finnGruppe(gruppe)!;
    const start = på ? funn.map((f) => (f.type === "phone" ? { ...f, accepted: false } : f)) : funn;
    const ut = byttGruppe(start, på ? new Set() : alleTyper(), g, på);
    expect(vis(ut.funn)).toEqual(ventet);
    for (const t of g.typer) expect(ut.typer.has(t)).toBe(på);
  });
});

describe("the marks of the original view", () => {
  const f = (start: number, end: number) => lagFunn("person", "x".repeat(end - start), { start, end });
  const vis = (noder: ReturnType<typeof merketre>): unknown =>
    noder.map((n) => (n.inni.length ? [n.start, n.end, vis(n.inni)] : [n.start, n.end]));

  it.each<[string, [number, number][], unknown]>([
    ["in text order", [[10, 14], [0, 4]], [[0, 4], [10, 14]]],
    ["a name inside a private sentence is a mark inside its mark", [[0, 30], [5, 9], [12, 20]], [[0, 30, [[5, 9], [12, 20]]]]],
    ["one crossing the edge is cut at it", [[0, 10], [8, 14]], [[0, 10, [[8, 10]]]]],
    ["one past the text or empty is left out", [[0, 0], [3, 99]], []],
  ])("%s", (_navn, spenn, ventet) => {
    expect(vis(merketre(spenn.map(([a, b]) => f(a, b)), 40))).toEqual(ventet);
  });
});

describe("labels of the open file", () => {
  // The author of the note stands only in a block outside the counted body.
  const tekst = "Per Olsen møtte Kari Nordmann. Per Olsen ringte. Per Olsen skrev.\nLise Berg";
  const fil: Rettfil = {
    id: "n", relative: "notat.docx", ext: "docx", text: tekst,
    blocks: [{ start: 0, end: 65 }, { start: 66, end: 75, utenTelling: true }],
  };
  const funn = funnI(tekst, [
    ["person", "Per Olsen"], ["person", "Kari Nordmann"], ["person", "Per Olsen"], ["person", "Per Olsen"], ["person", "Lise Berg"],
  ], "n");

  it("counts each counted label and marks the one that stands only uncounted «bare alle»", async () => {
    const koder = await merkelappkoder([fil])(funn);
    expect(merkebrikker(fil, koder, [])).toEqual([
      { token: "[PERSON_1]", antall: 3 },
      { token: "[PERSON_2]", antall: 1 },
      { token: "[PERSON_3]", antall: 0 },
    ]);
    // The third Per corrected to a place: the chips follow the corrected labels.
    expect(merkebrikker(fil, koder, [{ fileId: "n", token: "[PERSON_1]", nr: 3, til: "[BY]" }])).toEqual([
      { token: "[PERSON_1]", antall: 2 },
      { token: "[PERSON_2]", antall: 1 },
      { token: "[BY]", antall: 1 },
      { token: "[PERSON_3]", antall: 0 },
    ]);
  });

  it("numbers on from a label the text already holds, as the copies do", async () => {
    const med: Rettfil = { id: "m", relative: "m.txt", text: "[PERSON_4] skrev til Per Olsen." };
    const koder = await merkelappkoder([med])(funnI(med.text, [["person", "Per Olsen"]], "m"));
    expect(rensedeSpenn(med, koder, []).map((s) => s.token)).toEqual(["[PERSON_5]"]);
  });

  it("shows the pseudonym codes of the key in the marking mode «pseudonymer»", async () => {
    const nokkel = await pseudonymnokler(tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 1) & 0xff)));
    const koder = await koderForMerking("pseudonymer", [fil], async () => nokkel)(funn);
    const ventet = (await tildelPseudonymkoder(funn, nokkel)).tokens;
    const tokens = rensedeSpenn(fil, koder, []).map((s) => s.token);
    // Each code carries its value sealed, as the copy writes it.
    expect(tokens.slice(0, 4).map((t) => t.replace(/-[0-9A-Z]+\]$/u, "]"))).toEqual(funn.slice(0, 4).map((f) => ventet.get(f.entityKey)));
    expect(tokens[0]).toMatch(/^\[PERSON_[0-9A-Z]+-[0-9A-Z]+\]$/u);
    expect((await koderForMerking("merkelapper", [fil])(funn)).kart.get(funn[0].entityKey)).toBe("[PERSON_1]");
  });

  it("reads a kept finding as «Byttes likevel» where its value is replaced elsewhere, «Beholdes» where it is not", async () => {
    const kept = funn.map((f, i) => (i === 2 || i === 1 ? { ...f, accepted: false } : f));
    const koder = await merkelappkoder([fil])(kept);
    const merket = underMerke(rensedeSpenn(fil, koder, []), koder);
    expect(kept.map((f) => funnstatus(f, merket))).toEqual(["Byttes", "Beholdes", "Byttes likevel", "Byttes", "Byttes"]);
  });

  it("reads a kept name finding by its value in the names", async () => {
    const navn = [
      lagFunn("person", "Kari Nordmann", { fileId: STIFIL, accepted: false }),
      lagFunn("person", "Ola Hansen", { fileId: STIFIL, accepted: false }),
    ];
    const koder = await merkelappkoder([fil])([...funn, ...navn]);
    const merket = underMerke([], koder);
    expect(navn.map((f) => funnstatus(f, merket))).toEqual(["Byttes likevel", "Beholdes"]);
  });
});

describe("the footer", () => {
  const funn = [lagFunn("person", "Kari"), lagFunn("phone", "22334455", { accepted: false })];
  const g: Bunngrunnlag = {
    filer: 3, funn, typer: alleTyper(), rutefelt: 0, rettelser: 0, pseudonymer: false, feil: "", utfall: null,
    bildeleserFeilet: false, som: "mappe", påWindows: false,
  };
  const BILDELESER = "Bildeleseren i Linux svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens mappen på nytt.";
  const skrevet = { skrevne: 2, rapport: "rapport.txt", holdtTilbake: false };

  it.each<[string, Partial<Bunngrunnlag>, string]>([
    ["plain", {}, "3 filer · 1 av 2 byttes ut"],
    ["with forced fields, corrections and pseudonyms, in that order", { rutefelt: 2, rettelser: 1, pseudonymer: true },
      "3 filer · 1 av 2 byttes ut · 2 rutefelt i bildene kunne ikke leses og sladdes for sikkerhets skyld · 1 rettelse · pseudonymer"],
    ["two corrections", { rettelser: 2 }, "3 filer · 1 av 2 byttes ut · 2 rettelser"],
  ])("counts %s", (_navn, ekstra, linje) => {
    expect(bunntekster({ ...g, ...ekstra }).linje).toBe(linje);
  });

  it.each<[string, Partial<Bunngrunnlag>, string | null, string | null]>([
    ["nothing", {}, null, null],
    ["no group and nothing accepted before all else",
      { typer: new Set(), funn: funn.map((f) => ({ ...f, accepted: false })), feil: "Noe gikk galt.", bildeleserFeilet: true }, INGEN_GRUPPER, null],
    ["no group but a finding accepted is no no-group message", { typer: new Set(), feil: "Noe gikk galt." }, "Noe gikk galt.", null],
    ["the error before the write's outcome, without the image reader", { feil: "Noe gikk galt.", utfall: { ...skrevet, skrevne: 0 }, bildeleserFeilet: true },
      "Noe gikk galt.", null],
    ["no copy, the report names the reasons", { utfall: { ...skrevet, skrevne: 0 } }, "Ingen kopi ble skrevet. Grunnen står i rapport.txt.", null],
    ["no copy, the report held back", { utfall: { ...skrevet, skrevne: 0, holdtTilbake: true } },
      "Ingen kopi ble skrevet. Grunnen for hver fil står under «Ferdig».", null],
    ["nothing replaced, with the image reader besides", { utfall: { ...skrevet, ingentingByttet: "Ingenting ble byttet ut: …" }, bildeleserFeilet: true },
      "Kopien er skrevet, men ingenting i den ble byttet ut.", BILDELESER],
    ["a document's image reader", { bildeleserFeilet: true, som: "dokument", påWindows: true }, null,
      "Bildeleseren i Windows svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens dokumentet på nytt."],
  ])("tells %s", (_navn, ekstra, melding, bildeleser) => {
    const ut = bunntekster({ ...g, ...ekstra });
    expect([ut.melding, ut.bildeleser]).toEqual([melding, bildeleser]);
  });

  it("counts forced boxed fields of files and of pictures inside documents only when a number type is chosen", () => {
    const boks = { x: 0, y: 0, bredde: 1, hoyde: 1 };
    const skann = {
      filer: [{ bildesider: [{ analyse: { tvang: [boks, boks] } }, { analyse: {} }] }, {}],
      medieanalyser: { "/a.docx::media/1.png": { tvang: [boks] }, "/a.docx::media/2.png": null },
    };
    expect(tvungneRutefelt(skann, new Set(["kontonr"]))).toBe(3);
    expect(tvungneRutefelt(skann, new Set(["person", "phone"]))).toBe(0);
  });
});

describe("a «Rett» left", () => {
  it("stops the server at once and asks the model nothing more", async () => {
    const motor: Motor = {
      start: vi.fn(async () => null),
      generer: vi.fn(async () => "{}"),
      stopp: vi.fn(async () => null),
      sisteHendelse: () => undefined,
    };
    const m = forlatbarMotor(motor);
    await m.start();
    expect(await m.generer("a", false, null)).toBe("{}");
    expect(m.forlatt()).toBe(false);
    await m.forlat();
    expect(m.forlatt()).toBe(true);
    expect(motor.stopp).toHaveBeenCalledTimes(1);
    await expect(m.generer("b", false, "handling")).rejects.toThrow();
    expect(motor.generer).toHaveBeenCalledTimes(1);
  });

  it("leaves quietly when the stop fails", async () => {
    const m = forlatbarMotor({
      start: async () => null, generer: async () => "", sisteHendelse: () => undefined,
      stopp: async () => {
        throw new Error("borte");
      },
    });
    await expect(m.forlat()).resolves.toBeUndefined();
  });
});
