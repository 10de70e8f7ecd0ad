import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { hentTekst } from "../../documents/tekstuttrekk";

async function personer(tekst: string) {
  const u = await hentTekst({ ext: "txt" }, new TextEncoder().encode(tekst));
  return finnFunn(u.text, "f", u.blocks?.map(({ start, end }) => ({ start, end })), u.rader)
    .filter((f) => f.type === "person")
    .map((f) => ({ text: f.text, helhet: f.helhet, alene: f.alene }));
}

describe("navnefelt i skjema", () => {
  it.each([
    ["Etternavn: Hansen\nFornavn: Kari", [{ text: "Hansen", helhet: "Kari Hansen" }, { text: "Kari", helhet: "Kari Hansen" }]],
    ["Fornavn:\nIngrid\nEtternavn:\nBakke", [{ text: "Ingrid", helhet: "Ingrid Bakke" }, { text: "Bakke", helhet: "Ingrid Bakke" }]],
    ["Fornavn: kari\nMellomnavn: Anne\nEtternavn: hansen", [
      { text: "kari", helhet: "Kari Anne Hansen" }, { text: "Anne", helhet: "Kari Anne Hansen" }, { text: "hansen", helhet: "Kari Anne Hansen" },
    ]],
    // A value with no known name stands alone.
    ["Etternavn: Zxqvist", [{ text: "Zxqvist", alene: true }]],
    // Labels without values, or with a label or product as value, give nothing.
    ["Fornavn: ukjent\nEtternavn: Microsoft", []],
    ["Etternavn:\nFornavn:\nAdresse:", []],
  ])("%j", async (tekst, ventet) => {
    const ut = (await personer(tekst)).map((p) => Object.fromEntries(Object.entries(p).filter(([, v]) => v !== undefined)));
    expect(ut).toEqual(ventet);
  });
});
