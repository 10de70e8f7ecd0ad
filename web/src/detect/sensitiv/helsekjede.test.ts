import { describe, expect, it } from "vitest";
import { finnFunn, type Rad } from "../finnfunn";

const helse = (t: string, rader?: Rad[]) =>
  finnFunn(t, "f", undefined, rader).filter((f) => f.type === "health" || f.type === "relasjon").map((f) => [f.type, f.text, f.confidence]);

/** Rows of a ";" table, one per line. */
function rader(tekst: string): Rad[] {
  const ut: Rad[] = [];
  let p = 0;
  for (const linje of tekst.split("\n")) {
    const rad: Rad = [];
    let s = p;
    for (const c of linje.split(";")) { rad.push({ start: s, end: s + c.length }); s += c.length + 1; }
    ut.push(rad);
    p += linje.length + 1;
  }
  return ut;
}

describe("helsekjeden", () => {
  it("omsorgsord nær en person", () => {
    const f = helse("Kari Nordmann har hatt vondt i magen hele uka.");
    expect(f).toContainEqual(["health", "vondt", 0.7]);
    expect(helse("Det gjør vondt å tape en finale.")).toEqual([]);
  });
  it("skilsmisse nær en person er en relasjon", () => {
    expect(helse("Kari Nordmann er preget av skilsmissen.")).toContainEqual(["relasjon", "skilsmissen", 0.7]);
  });
  it("retningslinjer teller ikke", () => {
    expect(helse("Kari Nordmann skrev rutinen: ved mistanke om overgrep skal varsles.").filter(([, t]) => t === "overgrep")).toEqual([]);
  });
  it("hele cella under Diagnose i en rad med en person", () => {
    const t = "Navn;Diagnose\nKari Nordmann;kronisk ryggsmerter etter fall";
    expect(helse(t, rader(t))).toContainEqual(["health", "kronisk ryggsmerter etter fall", 0.75]);
  });
  it("Årsak i en skadetabell er ikke helse", () => {
    const t = "Navn;Årsak;Beløp\nKari Nordmann;vannskade på badet;2000";
    expect(helse(t, rader(t))).toEqual([]);
  });
  it.each([
    ["Kari Nordmann jobber som tolk i kommunen.", []],
    ["Kari Nordmann\nStilling: Tolk", []],
    ["Navn;Stilling\nKari Nordmann;Tolk", []],
    ["Kari Nordmann trenger tolk i samtalen.", [["health", "tolk", 0.7]]],
  ])("et yrke som er et omsorgsord, er et yrke der det er noens jobb: %j", (t, ventet) => {
    expect(helse(t, rader(t))).toEqual(ventet);
  });
  it("fagforening på egen linje", () => {
    expect(helse("Kari Nordmann\nFagforening: Parat\n")).toContainEqual(["health", "Parat", 0.75]);
  });
  it("diagnoseliste med koder", () => {
    const f = helse("Pasient: Kari Nordmann\nDiagnoser:\nJ45 Astma\nE11 Diabetes type 2\n\nPlan:");
    expect(f).toContainEqual(["health", "J45 Astma", 0.7]);
    expect(f).toContainEqual(["health", "E11 Diabetes type 2", 0.7]);
  });
  it("et helsebrev får hele setninger", () => {
    const t = "Kari Nordmann kom til kontroll. Hun har astma og bruker Ventoline ved behov. Hun har også diabetes og tar insulin daglig. Det er påvist høyt blodtrykk ved flere målinger.";
    const setninger = helse(t).filter(([, , c]) => c === 0.65).map(([, s]) => s);
    expect(setninger).toContain("Hun har astma og bruker Ventoline ved behov.".slice(0, -1));
  });
});
