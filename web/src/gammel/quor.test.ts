import { describe, expect, it } from "vitest";
import { quorTilFunn, type Quorfunn } from "./quor";

const kort = (svar: Quorfunn[], tekst: string) =>
  quorTilFunn(svar, tekst, "doc-0").map((f) => [f.type, f.text, f.start, f.confidence, f.id]);

describe("the runner's answer as findings", () => {
  it("places a phone at every occurrence of its exact text and drops one of nine digits", () => {
    const tekst = "Ring +47 22 33 44 55 i dag. Nummeret +47 22 33 44 55 står også her, og 47 2233 445 er feil.";
    expect(
      kort(
        [
          { type: "no_phone_local", text: " +47 22 33 44 55 ", score: null },
          { type: "no_phone_local", text: "47 2233 445", score: 0.9 },
        ],
        tekst,
      ),
    ).toEqual([
      ["phone", "+47 22 33 44 55", 5, 0.8, "quor-5-phone"],
      ["phone", "+47 22 33 44 55", 37, 0.8, "quor-37-phone"],
    ]);
  });

  it.each([
    [0.99, 0.92],
    [null, 0.8],
    [0.2, 0.6],
    [0.75, 0.75],
  ])("holds the score %s at %s", (score, tillit) => {
    expect(kort([{ type: "email", text: "kari@eksempel.no", score }], "Til kari@eksempel.no")[0][3]).toBe(tillit);
  });

  it("checks each value the way the rules do and knows only its own types", () => {
    const tekst = "Fnr 15076500565, feil 15076500566, konto 1234.56.78903, org 974760673, e-post kari @ x.no, navn Kari.";
    const funn = kort(
      [
        { type: "no_national_id", text: "15076500565", score: 0.9 },
        { type: "no_national_id", text: "15076500566", score: 0.9 },
        { type: "no_org_number", text: "974760673", score: 0.9 },
        { type: "email", text: "kari @ x.no", score: 0.9 },
        { type: "person", text: "Kari", score: 0.9 },
        { type: "email", text: "ab", score: 0.9 },
      ],
      tekst,
    );
    expect(funn.map((f) => [f[0], f[1]])).toEqual([
      ["fnr", "15076500565"],
      ["orgnr", "974760673"],
    ]);
  });

  it.each<[string, string, string | null]>([
    ["no_national_id", "15076500565", "fnr"],
    ["no_national_id", "55076500559", "dnr"],
    ["no_bank_account", "1234.56.78903", "kontonr"],
    ["no_bank_account", "1234.56.78904", null],
    ["no_org_number", "974760674", null],
    ["phone_e164", "+4791234567", "phone"],
    ["no_phone_local", "912 34 567", "phone"],
    ["no_phone_local", "012 34 567", null], // a Norwegian number does not begin with 0 or 1
    ["no_phone_local", "1191234567", null], // ten digits without the country code
    ["email", "ola@x.no", "email"],
    ["email", "ola.x.no", null],
    ["location", "Storgata 5", null], // a type of its own the screen does not take
  ])("%s «%s» → %s", (type, text, ventet) => {
    const funn = kort([{ type, text, score: 0.9 }], `Her står ${text} i teksten.`);
    expect(funn.map((f) => f[0])).toEqual(ventet ? [ventet] : []);
  });

  it("gives two items of the same text one finding per place", () => {
    const tekst = "kari@eksempel.no og kari@eksempel.no";
    const svar: Quorfunn[] = [
      { type: "email", text: "kari@eksempel.no", score: 0.7 },
      { type: "email", text: "kari@eksempel.no", score: 0.9 },
    ];
    const funn = quorTilFunn(svar, tekst, "doc-3");
    expect(funn.map((f) => [f.start, f.confidence, f.accepted, f.fileId, f.source])).toEqual([
      [0, 0.9, true, "doc-3", "quor"],
      [20, 0.9, true, "doc-3", "quor"],
    ]);
    expect(new Set(funn.map((f) => f.entityKey)).size).toBe(1);
  });
});
