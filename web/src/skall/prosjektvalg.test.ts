import { describe, expect, it } from "vitest";
import type { LagretTekst } from "../tekstverktoy/lagredetekster";
import type { Prosjektrad } from "./nylige";
import { flyttespørsmål, funnetPåNyttSted, gjennomgåttProsent, navnedialog, oppføringer, rensNavn, tekstlinje } from "./prosjektvalg";

function prosjekt(id: string, felt: Partial<Prosjektrad> = {}): Prosjektrad {
  return { id, ref: { kilde: id, pid: "0" }, tittel: id, kilde: `/saker/${id}`, som: "mappe", brukt: "2026-12-01T10:00:00.000Z", ...felt };
}
function tekst(id: string, felt: Partial<LagretTekst> = {}): LagretTekst {
  return { id, navn: id, inn: "", svar: "", behold: [], laget: "2026-12-01T09:00:00.000Z", endret: "2026-12-01T09:00:00.000Z", ...felt };
}

describe("naming dialog", () => {
  it.each([
    ["blanks around and inside", "  Innsyn \t  parten  ", "Innsyn parten"],
    ["only blanks", "   ", ""],
    ["already clean", "Presse", "Presse"],
  ])("trims the name: %s", (_hva, inn, ut) => {
    expect(rensNavn(inn)).toBe(ut);
  });

  it.each([
    ["a source without projects suggests its title", "nytt", { tittel: "saken", antall: 0 }, "Nytt prosjekt for «saken»", "saken"],
    ["a source with two projects suggests the third", "nytt", { tittel: "saken", antall: 2 }, "Nytt prosjekt for «saken»", "saken (3)"],
    ["a copy of a named project takes its name", "kopi", { tittel: "saken", navn: "Presse" }, "Lagre som nytt prosjekt", "Presse (kopi)"],
    ["a copy of an unnamed project takes the title", "kopi", { tittel: "saken", navn: null }, "Lagre som nytt prosjekt", "saken (kopi)"],
  ] as const)("%s", (_hva, modus, o, tittel, forslag) => {
    const d = navnedialog(modus, o);
    expect(d.tittel).toBe(tittel);
    expect(d.forslag).toBe(forslag);
  });

  it("never suggests more than the field takes", () => {
    expect(navnedialog("kopi", { tittel: "x", navn: "n".repeat(80) }).forslag).toHaveLength(80);
  });
});

describe("moving a project to a new place", () => {
  const ti = Array.from({ length: 10 }, (_, i) => `del/fil${i}.txt`);

  it.each([
    ["3 of 10 asks with both numbers", "mappe", 3, 10,
      "Bare 3 av 10 filer fra prosjektet ligger i denne mappen. Er det en annen mappe, blir det som var bestemt sted for sted, borte. Bruke mappen likevel?",
      "Bruk mappen"],
    ["5 of 10 moves without asking", "mappe", 5, 10, null, null],
    ["none found asks in its own words", "mappe", 0, 4,
      "Ingen av filene fra prosjektet ligger i denne mappen. Er det en annen mappe, blir det som var bestemt sted for sted, borte. Bruke mappen likevel?",
      "Bruk mappen"],
    ["a project without saved files moves", "mappe", 0, 0, null, null],
    ["a document under another name asks", "dokument", 0, 1,
      "Dokumentet heter noe annet enn det prosjektet ble laget for. Er det et annet dokument, blir det som var bestemt sted for sted, borte. Bruke dokumentet likevel?",
      "Bruk dokumentet"],
    ["a document under its own name moves", "dokument", 1, 1, null, null],
  ] as const)("%s", (_hva, som, funnet, alle, tekst, ja) => {
    const q = flyttespørsmål(som, funnet, alle);
    expect(q?.tekst ?? null).toBe(tekst);
    expect(q?.ja ?? null).toBe(ja);
  });

  it("counts the saved files found at the new place, compared in NFC", () => {
    const her = ti.slice(0, 3).concat("annet.txt");
    expect(funnetPåNyttSted(ti, her, "mappe")).toEqual({ funnet: 3, alle: 10 });
    // A name written decomposed on one side and composed on the other is the same file.
    expect(funnetPåNyttSted(["Søknad.txt".normalize("NFD")], ["Søknad.txt".normalize("NFC")], "mappe")).toEqual({ funnet: 1, alle: 1 });
    expect(funnetPåNyttSted(["del/fil0.txt"], ["fil0.txt"], "mappe").funnet).toBe(0);
  });

  it("compares a document by its file name", () => {
    expect(funnetPåNyttSted(["brev.docx"], ["brev.docx"], "dokument")).toEqual({ funnet: 1, alle: 1 });
    expect(funnetPåNyttSted(["brev.docx"], ["brev (2).docx"], "dokument")).toEqual({ funnet: 0, alle: 1 });
  });
});

describe("projects page entries", () => {
  const lang = `${"ord ".repeat(500)}`; // 2,000 characters
  const prosjekter = [
    prosjekt("a", { navn: "Presse", tittel: "Innsyn 2026", kilde: "/hjem/kari/Innsyn 2026", brukt: "2026-12-03T10:00:00.000Z" }),
    prosjekt("b", { tittel: "Barnevern", kilde: "/hjem/kari/jobb/Barnevern", brukt: "2026-12-01T10:00:00.000Z" }),
  ];
  const tekster = [
    tekst("t1", { navn: "Utkast", inn: `${lang}sjøfartsdirektoratet`, endret: "2026-12-02T10:00:00.000Z" }),
    // The word ends on the 2,000th character.
    tekst("t2", { navn: "Notat", inn: `${"x".repeat(1987)} kommunelegen`, endret: "2026-11-20T10:00:00.000Z" }),
  ];
  const ider = (søk: string, s: "brukt" | "navn" = "brukt") => oppføringer(prosjekter, tekster, søk, s).map((o) => o.id);

  it("lists projects and texts together, newest use first", () => {
    expect(ider("")).toEqual(["a", "t1", "b", "t2"]);
  });

  it.each([
    ["the display name, in any case", "PRESSE", ["a"]],
    ["the title behind an own name", "innsyn", ["a"]],
    ["the source path", "jobb", ["b"]],
    ["a text's name", "utkast", ["t1"]],
    ["a word inside a text's first 2,000 characters", "kommunelegen", ["t2"]],
    ["a word only after the first 2,000 characters", "sjøfart", []],
    ["blanks around the search", "  notat ", ["t2"]],
  ])("searches %s", (_hva, søk, ut) => {
    expect(ider(søk)).toEqual(ut);
  });

  it("sorts by name in Norwegian order", () => {
    const navn = ["Åse", "Øya", "Zorro", "Ærlig", "anna"];
    const liste = oppføringer(navn.map((n, i) => prosjekt(`p${i}`, { navn: n })), [], "", "navn");
    expect(liste.map((o) => o.navn)).toEqual(["anna", "Zorro", "Ærlig", "Øya", "Åse"]);
  });

  it("describes a text by its words and date, and a project's progress in whole per cent", () => {
    expect(tekstlinje(tekst("t", { inn: " Kari  ringte\n\tom saken ", endret: new Date(2026, 11, 3, 12).toISOString() }))).toBe(
      "Tekst · 4 ord · endret 3. des 2026",
    );
    expect(gjennomgåttProsent(prosjekt("p", { filer: 3, fremdrift: { ferdig: 2, filer: 3 } }))).toBe(67);
    expect(gjennomgåttProsent(prosjekt("p", { filer: 0 }))).toBeNull();
  });
});
