// A workbook's pivot cache holds every source value again. Cleaned, it must
// carry the codes its cells carry: a value written in another form (a number
// without its leading zero) would get the code of that form, which no cell
// holds and which then restores to the wrong text or not at all.
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { kontorfil } from "../documents/testhjelp";
import { rewriteWorkbook } from "../documents/kontorskriving";
import { dypvask } from "./dypvask";

const KODE = /\[[^\]\s]+\]/g;

/** Each written form its own code, as the run's full codes are. */
function finnerFor(koder: Record<string, string>) {
  return (tekst: string) => {
    const spenn: { start: number; end: number; token: string }[] = [];
    for (const [v, token] of Object.entries(koder)) for (let i = tekst.indexOf(v); i >= 0; i = tekst.indexOf(v, i + v.length)) spenn.push({ start: i, end: i + v.length, token });
    spenn.sort((a, b) => a.start - b.start || b.end - a.end);
    return spenn.filter((s, i) => i === 0 || s.start >= spenn[i - 1].end);
  };
}

const VERDIER = {
  "01017012345": "[FNR_A-0]", "1017012345": "[FNR_A-UTEN-NULL]", "17054512345": "[FNR_B-0]",
  "Kari Nordmann": "[PERSON_K-0]", "Per Hansen": "[PERSON_P-0]",
};

async function koderI(z: JSZip, monster: RegExp): Promise<Set<string>> {
  const ut = new Set<string>();
  for (const n of Object.keys(z.files).filter((n) => monster.test(n))) for (const m of (await z.file(n)!.async("string")).matchAll(KODE)) ut.add(m[0]);
  return ut;
}

describe("pivot caches carry the cells' codes", () => {
  it.each([
    ["no header names anyone", {}],
    ["the header of the hours column was taken for a name", { Timer: "[PERSON_T-0]" }],
    ["the header of the identity numbers was taken for a name", { Fnr: "[PERSON_F-0]" }],
  ])("%s", async (_hva, overskrifter) => {
    const finn = finnerFor({ ...VERDIER, ...overskrifter });
    const kopi = (await dypvask(await rewriteWorkbook(kontorfil("libreoffice-pivot.xlsx"), finn), finn)).bytes;
    const z = await JSZip.loadAsync(kopi);
    const celler = await koderI(z, /^xl\/(?:worksheets\/[^/]*|sharedStrings)\.xml$/);
    const buffer = await koderI(z, /^xl\/pivotCache\//);
    expect(buffer).toContain("[FNR_A-0]");
    expect([...buffer].filter((k) => !celler.has(k))).toEqual([]);
  });
});
