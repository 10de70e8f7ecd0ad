// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { gruppeliste } from "../detect/grupper";
import { _nullstillInnstillinger, lagret } from "../innstillinger/lagret";
import { brukRetningslinjer } from "../retningslinjer/retningslinjer";
import { avTyper, fillinje, lagreSkanneValg, skanneValg, ulesteLinje, valgSammendrag } from "./skannevalg";
import { flertall, oppramsing, tidsgrense, escapeHtml } from "../grunn/sma";

const standard = gruppeliste().filter((g) => g.standard).map((g) => g.id);
const alle = gruppeliste().map((g) => g.id);

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  brukRetningslinjer(null);
});
afterEach(() => brukRetningslinjer(null));

describe("scan defaults", () => {
  it("start as the standard groups, scanning and faces on", () => {
    expect(skanneValg()).toEqual({ skann: true, grupper: standard, ansikter: true });
  });

  it("round-trip through the settings", () => {
    lagreSkanneValg({ skann: false, grupper: ["navn", "dato"], ansikter: false });
    expect(skanneValg()).toEqual({ skann: false, grupper: ["navn", "dato"], ansikter: false });
  });

  it("switch on standard groups added since the choice was stored, and not the others", () => {
    lagret.skriv("skann-grupper", JSON.stringify(["navn"]));
    lagret.skriv("skann-grupper-kjent", JSON.stringify(alle.filter((id) => id !== "penger" && id !== "dato")));
    expect(skanneValg().grupper).toEqual(["navn", "penger"]);
  });

  it("add the number plates to an old choice without the known list, and drop unknown ids", () => {
    lagret.skriv("skann-grupper", JSON.stringify(["navn", "finnes-ikke"]));
    expect(skanneValg().grupper).toEqual(["navn", "skilt"]);
    lagret.skriv("skann-grupper", "ikke json");
    expect(skanneValg().grupper).toEqual(standard);
  });

  it("bend to the policy's locks", () => {
    brukRetningslinjer({ versjon: 1, alltidSkjult: ["helse"], utenSkanning: false, ansikterAlltid: true, standardGrupper: ["navn"] });
    lagreSkanneValg({ skann: false, grupper: ["dato"], ansikter: false });
    expect(skanneValg()).toEqual({ skann: true, grupper: ["dato", "helse"], ansikter: true });
    localStorage.clear();
    _nullstillInnstillinger();
    expect(skanneValg().grupper).toEqual(["navn", "helse"]);
    // Locked groups' types are never switched off.
    expect(avTyper([]).has("health")).toBe(false);
    expect(avTyper([]).has("person")).toBe(true);
  });

  it("switch off the types no chosen group covers", () => {
    expect([...avTyper(alle)]).toEqual([]);
    expect(avTyper(["navn"]).has("person")).toBe(false);
    expect(avTyper(["navn"]).has("fnr")).toBe(true);
  });
});

describe("summary lines", () => {
  const n = gruppeliste().length + 1;
  it.each([
    [[], false, "Ingenting valgt ennå"],
    [alle, true, `Alt Vuzuv kjenner (${n} typer)`],
    [alle, false, "Alt unntatt ansikter"],
    [alle.filter((id) => id !== "dato" && id !== "alder"), true, "Alt unntatt datoer og alder"],
    [["navn"], true, "Bare navn og ansikter"],
    [["navn", "fnr"], false, "Bare navn og fødselsnummer"],
  ] as const)("%j with faces %s: %s", (grupper, ansikter, tekst) => {
    expect(valgSammendrag([...grupper], ansikter)).toBe(tekst);
  });

  it("count locked groups as on", () => {
    brukRetningslinjer({ versjon: 1, alltidSkjult: ["navn"] });
    expect(valgSammendrag([], false)).toBe("Bare navn");
  });

  it.each([
    [[{ ext: "csv" }, { ext: "txt" }], undefined, "2 filer · csv, txt"],
    [[{ ext: "pdf" }], "Saken", "Saken · 1 fil · pdf"],
    [[{ ext: "txt" }, { ext: "DOCX" }, { ext: "txt" }], undefined, "3 filer · docx, txt"],
  ])("file line of %j", (filer, tittel, tekst) => {
    expect(fillinje(filer, tittel)).toBe(tekst);
  });

  it.each([
    [[], ""],
    [["notat.doc (filtypen leses ikke)"], "1 fil leses ikke: notat.doc (filtypen leses ikke)"],
    [["a", "b", "c"], "3 filer leses ikke: a, b, c"],
    [["a", "b", "c", "d", "e"], "5 filer leses ikke: a, b, c og 2 til"],
  ])("unread line of %j", (navn, tekst) => {
    expect(ulesteLinje(navn)).toBe(tekst);
  });
});

describe("small helpers", () => {
  it.each([
    [0, "0\u00a0filer"],
    [1, "1\u00a0fil"],
    [2, "2\u00a0filer"],
    [-1, "-1\u00a0filer"],
  ])("plural of %i", (n, tekst) => expect(flertall(n, "fil", "filer")).toBe(tekst));

  it("joins lists and escapes markup", () => {
    expect(oppramsing(["a"])).toBe("a");
    expect(oppramsing(["a", "b", "c"])).toBe("a, b og c");
    expect(escapeHtml(`<a href="x">&</a>`)).toBe("&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
  });

  it("rejects after the time limit with its wording", async () => {
    await expect(tidsgrense(new Promise(() => undefined), 20, "Lesingen stoppet")).rejects.toThrow("Lesingen stoppet på 0.02 sekunder.");
    await expect(tidsgrense(Promise.resolve(5), 20, "x")).resolves.toBe(5);
  });
});
