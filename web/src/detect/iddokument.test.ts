import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { finnFunn } from "./finnfunn";
import { erForerkortOrd } from "./iddokument";

// OCR text of the images drawn by testdata/iddok/lag_bilder.py, one block per line as the image reader gives it.
function lesOcr(navn: string, bilde = { maskinlest: true, ansikter: 0, foto: false }) {
  const tekst = readFileSync(join(__dirname, "testdata/iddok", `${navn}.txt`), "utf8");
  const blokker: { start: number; end: number }[] = [];
  let p = 0;
  for (const l of tekst.split("\n")) {
    if (l) blokker.push({ start: p, end: p + l.length });
    p += l.length + 1;
  }
  return finnFunn(tekst, navn, blokker, undefined, bilde).filter((f) => f.idDokument || f.type === "person").map((f) => [f.type, f.text]);
}

describe("ID-dokumenter", () => {
  it("førerkort med nummererte felt: personer i felt 1 og 2, idnr i daterte og nummererte felt", () => {
    const f = lesOcr("forerkort", { maskinlest: true, ansikter: 1, foto: false });
    expect(f).toContainEqual(["person", "NORDMANN"]);
    expect(f).toContainEqual(["person", "KARI"]);
    expect(f.some(([t, v]) => t === "idnr" && v.includes("01.06.2035"))).toBe(true);
  });
  it("id-kort med MRZ og navnefelt", () => {
    const f = lesOcr("idkort");
    expect(f).toContainEqual(["person", "HANSEN"]);
    expect(f).toContainEqual(["person", "OLA PETTER"]);
  });
  it("et fakturabilde med ordet PASS gir ingen ID-funn", () => {
    expect(lesOcr("faktura", { maskinlest: true, ansikter: 0, foto: true })).toEqual([]);
  });
  it("bare maskinlest tekst", () => {
    // The numbered fields still give the persons; the ID-document findings need a machine reading.
    expect(lesOcr("forerkort", { maskinlest: false, ansikter: 0, foto: false }).filter(([t]) => t !== "person")).toEqual([]);
  });
  it.each([["Rijbewjs", true], ["prawo jady", true], ["Führerschein", true], ["kort", false], ["skrivebord", false]])(
    "førerkortord: %s", (ord, ja) => expect(erForerkortOrd(ord)).toBe(ja));
});
