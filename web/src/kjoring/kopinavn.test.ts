import { describe, expect, it } from "vitest";
import { kildelinje, kopiEndelse, omdopteLinjer, planleggKopinavn, rensFilnavn, rensMappenavn, rensSti, utenStier } from "./kopinavn";

const bytt = (t: string) => t.replace(/Kari[\s._-]*Nordmann/gi, "[PERSON_1]").replace(/kari\.nordmann/gi, "[E-POST_1]");

describe("copy names", () => {
  it.each([
    ["Kari_Nordmann-notat.docx", "[PERSON_1]-notat.docx"],
    ["Kari Nordmann.pdf", "[PERSON_1].pdf"],
    ["__Kari Nordmann__.txt", "__[PERSON_1]__.txt"],
    ["notat.txt", "notat.txt"],
    ["rapport.tar.gz", "rapport.tar.gz"],
  ])("file name %s", (inn, ut) => expect(rensFilnavn(inn, bytt)).toBe(ut));

  it("a name left with only separators becomes fil", () => {
    expect(rensFilnavn("_-_.txt", (t) => t)).toBe("fil.txt");
    expect(rensSti("Kari Nordmann/Kari Nordmann.v2/notat.txt", bytt)).toBe("[PERSON_1]/[PERSON_1].v2/notat.txt");
  });

  it.each([
    ["Kari Nordmann", (t: string) => t, (n: string) => n.includes("Kari"), "kopi", "Kilde: (navnet er holdt tilbake: det inneholdt en opplysning)"],
    ["..", (t: string) => t, () => false, "kopi", "Kilde: (navnet er holdt tilbake: det kunne ikke brukes som mappenavn)"],
    ["æ".repeat(120), (t: string) => t, () => false, "kopi", "Kilde: (navnet er holdt tilbake: det ble for langt for en mappe)"],
    ["Saker", (t: string) => t, () => false, "Saker", "Kilde: Saker"],
  ])("folder name %s", (navn, b, test, ut, linje) => {
    const m = rensMappenavn(navn, b, test);
    expect(m.navn).toBe(ut);
    expect(kildelinje(m)).toBe(linje);
  });

  it("kinds that change extension and plans without clashes", () => {
    expect(kopiEndelse("a/b.rtf", "rtf").hoved).toBe("a/b.txt");
    expect(kopiEndelse("b.pdf", "pdf")).toEqual({ hoved: "b.pdf", side: "b-renset.txt" });
    const plan = planleggKopinavn([
      { id: "1", relRen: "a.rtf", ext: "rtf" },
      { id: "2", relRen: "a.txt", ext: "txt" },
      { id: "3", relRen: "rapport.txt", ext: "txt" },
      { id: "4", relRen: "A.pdf", ext: "pdf" },
    ]);
    expect(plan.navn.get("2")!.hoved).toBe("a.txt");
    expect(plan.navn.get("1")!.hoved).toBe("a (2).txt");
    expect(plan.navn.get("4")).toEqual({ hoved: "A.pdf", side: "A-renset.txt" });
    expect(plan.rapport).toBe("rapport fra Vuzuv.txt");
    expect(omdopteLinjer(plan, new Set(["1", "2"]))).toEqual([
      "a.rtf — skrevet som a (2).txt: en annen kopi hadde alt navnet a.txt",
      "Rapporten er skrevet som rapport fra Vuzuv.txt, siden mappen har en egen rapport.txt",
    ]);
    expect(omdopteLinjer(plan, new Set(["1"]))[0]).toBe("a.rtf — skrevet som a (2).txt: navnet a.txt er satt av til kopien av en annen fil i mappen");
  });

  it("paths and home folders leave messages", () => {
    expect(utenStier("Kunne ikke lese /srv/saker/Kari/a.txt: feil", ["/srv/saker/Kari"])).toBe("Kunne ikke lese …/a.txt: feil");
    expect(utenStier("i /home/kari/x og C:\\Users\\Ola\\y", [])).toBe("i ~/x og ~\\y");
  });
});
