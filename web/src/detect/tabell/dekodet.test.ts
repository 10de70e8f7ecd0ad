import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { foldetTekst } from "../../grunn/sokeform";
import { medDekodetTekst } from "./dekodet";

// A finding's span holds its value encoded: the search form of the span is the search form of the value.
const sokeform = (t: string) => foldetTekst(t).flat.trim();

describe("medDekodetTekst", () => {
  it.each([
    ["HTML-entiteter", "<p>Skriv til kari&#46;nordmann&#64;eksempel&#46;no eller ring 412&#32;34&#32;567.</p>",
      ["email:kari.nordmann@eksempel.no", "phone:412 34 567"]],
    ["navngitte entiteter", "Pasient: Bj&oslash;rn S&aelig;ther, f&oslash;dselsnummer 23018722542",
      ["person:Bjørn Sæther", "fnr:23018722542"]],
    ["prosentkoding sammen med entiteter", "Sendt fra Kari &lt;kari&#64;eksempel.no&gt; med fnr=%32%33%30%31%38%37%32%32%35%34%32",
      ["email:kari@eksempel.no", "fnr:23018722542"]],
    ["bare prosentkoding", "https://eksempel.no/sok?fnr=%32%33%30%31%38%37%32%32%35%34%32&e=kari%40eksempel.no", ["fnr:23018722542"]],
    ["dobbelt prosentkodet", "https://eksempel.no/sok?fnr=%2532%2533%2530%2531%2538%2537%2532%2532%2535%2534%2532", ["fnr:23018722542"]],
    ["fullbredde", "Fødselsnummer: ２３０１８７２２５４２", ["fnr:23018722542"]],
    ["\\u-escapes", "{\"navn\": \"Kari Nordmann\", \"epost\": \"kari\\u0040eksempel.no\"}", ["email:kari@eksempel.no"]],
  ])("%s: spennet dekker verdien i teksten slik den ble gitt", (_navn, tekst, ventet) => {
    const funn = finnFunn(tekst, "f");
    for (const v of ventet) expect(funn.map((f) => `${f.type}:${f.text}`)).toContain(v);
    for (const f of funn) expect(sokeform(tekst.slice(f.start, f.end))).toBe(sokeform(f.text));
  });

  it("nøkkelen er den dekodede verdien", () => {
    const [a] = finnFunn("kari.nordmann&#64;eksempel.no", "f").filter((f) => f.type === "email");
    const [b] = finnFunn("kari.nordmann@eksempel.no", "f").filter((f) => f.type === "email");
    expect(a.entityKey).toBe(b.entityKey);
  });

  it("prosentkoding alene gir detektoren teksten uendret (regelrammen dekoder den selv)", () => {
    const tekst = "Kari%20Nordmann";
    let fikk = "";
    medDekodetTekst(tekst, [{ start: 0, end: tekst.length }], undefined, (t) => ((fikk = t), []));
    expect(fikk).toBe(tekst);
  });

  it("blokker og rader flyttes inn i den flate teksten, og funnene tilbake", () => {
    const tekst = "Navn\tE-post\nKari&nbsp;Nordmann\tkari&#64;eksempel.no\n";
    const rader = [[{ start: 0, end: 4 }, { start: 5, end: 11 }], [{ start: 12, end: 30 }, { start: 31, end: 51 }]];
    let sett: { tekst: string; celle: string } | undefined;
    const ut = medDekodetTekst(tekst, [], rader, (t, _b, r) => {
      sett = { tekst: t, celle: t.slice(r![1][1].start, r![1][1].end) };
      return [{ type: "email", text: sett.celle, start: r![1][1].start, end: r![1][1].end, confidence: 1, source: "regel" }];
    });
    expect(sett?.celle).toBe("kari@eksempel.no");
    expect(tekst.slice(ut[0].start, ut[0].end)).toBe("kari&#64;eksempel.no");
  });
});

describe("teksten slik den vises", () => {
  const nfd = (s: string) => s.normalize("NFD");
  it.each([
    ["null-bredde mellomrom i fødselsnummer og navn", "Søker er Jørgen\u200b Brå, fnr 210983\u200b42394.", ["person:Jørgen Brå", "fnr:21098342394"]],
    ["ordskjøter og mykt bindestrek", "Far er Håkon Sjø\u00adholt, mobil 912\u206034\u2060567.", ["person:Håkon Sjøholt", "phone:91234567"]],
    ["smalt og hardt mellomrom i telefonnummer", "Mobil 446\u202f32\u202f104, kontor 22\u00a033\u00a044\u00a055.", ["phone:446 32 104", "phone:22 33 44 55"]],
    ["navn skrevet dekomponert (macOS)", nfd("Til stede: Åse Marit Ødegård og René Aanonsen i Åsveien 12 B, 4016 Stavanger."),
      ["person:Åse Marit Ødegård", "person:René Aanonsen", "address:Åsveien 12 B, 4016 Stavanger"]],
  ])("%s", (_navn, tekst, ventet) => {
    const funn = finnFunn(tekst, "f");
    for (const v of ventet) expect(funn.map((f) => `${f.type}:${f.text}`)).toContain(v);
    // The span covers the value as the file holds it, its invisible marks and decomposed letters included.
    for (const f of funn) expect(sokeform(tekst.slice(f.start, f.end))).toBe(sokeform(f.text));
  });

  it("en bokstav uten sammensatt form står som skrevet", () => {
    const tekst = "Kari Bjo\u0338rnstad, fnr 21098342394";
    const fnr = finnFunn(tekst, "f").find((f) => f.type === "fnr")!;
    expect(tekst.slice(fnr.start, fnr.end)).toBe("21098342394");
  });
});
