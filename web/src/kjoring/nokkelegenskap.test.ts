// @integrasjon: starts Python
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { kontorfil, python } from "../documents/testhjelp";
import { fjernNokkelEgenskap, lesNokkelEgenskap, settNokkelEgenskap } from "./nokkelegenskap";

/** The custom properties as Python's zipfile and ElementTree read them: (name, pid, value). */
const PYTHON_EGENSKAPER = `
import sys, io, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))
print("custom.xml" if "docProps/custom.xml" in z.namelist() else "ingen")
print("override" if "/docProps/custom.xml" in z.read("[Content_Types].xml").decode() else "-", "rel" if "custom-properties" in z.read("_rels/.rels").decode() else "-")
if "docProps/custom.xml" in z.namelist():
    for p in ET.fromstring(z.read("docProps/custom.xml")):
        print(p.get("name"), p.get("pid"), "".join(p.itertext()))
`;

describe("key property of Office copies", () => {
  it("writes one property with the key id, also over an earlier one, and reads it back", async () => {
    const en = await settNokkelEgenskap(kontorfil("python-docx.docx"), "AB12-CD34");
    expect(python(PYTHON_EGENSKAPER, en).trim().split("\n")).toEqual(["custom.xml", "override rel", "ZurezErorav 2 AB12-CD34"]);
    const to = await settNokkelEgenskap(en, "ZZ99-XY00");
    expect(python(PYTHON_EGENSKAPER, to).trim().split("\n")).toEqual(["custom.xml", "override rel", "ZurezErorav 2 ZZ99-XY00"]);
    expect(await lesNokkelEgenskap(to)).toBe("ZZ99-XY00");
    const lo = await settNokkelEgenskap(kontorfil("libreoffice-endringer.docx"), "AB12-CD34");
    const linjer = python(PYTHON_EGENSKAPER, lo).trim().split("\n");
    expect(linjer.filter((l) => l.startsWith("ZurezErorav"))).toHaveLength(1);
    const pider = linjer.slice(2).map((l) => Number(l.split(" ")[1]));
    expect(pider[pider.length - 1]).toBe(Math.max(...pider.slice(0, -1)) + 1);
  });

  it("leaves the bytes as they are for an id of the wrong form or a package it cannot open", async () => {
    const b = kontorfil("python-docx.docx");
    expect(await settNokkelEgenskap(b, "[Person 1]")).toBe(b);
    const ikkeZip = new TextEncoder().encode("x");
    expect(await settNokkelEgenskap(ikkeZip, "AB12-CD34")).toBe(ikkeZip);
    expect(await lesNokkelEgenskap(ikkeZip)).toBeUndefined();
    expect(await lesNokkelEgenskap(b)).toBeUndefined();
  });

  it("removes the property, and the part with its override and relationship only when nothing else is in it", async () => {
    const alene = await fjernNokkelEgenskap(await settNokkelEgenskap(kontorfil("python-docx.docx"), "AB12-CD34"));
    expect(python(PYTHON_EGENSKAPER, alene).trim().split("\n")).toEqual(["ingen", "- -"]);
    const medAndre = await fjernNokkelEgenskap(await settNokkelEgenskap(kontorfil("libreoffice-endringer.docx"), "AB12-CD34"));
    const linjer = python(PYTHON_EGENSKAPER, medAndre).trim().split("\n");
    expect(linjer.slice(0, 2)).toEqual(["custom.xml", "override rel"]);
    expect(linjer.some((l) => l.startsWith("ZurezErorav"))).toBe(false);
    expect((await JSZip.loadAsync(medAndre)).file("docProps/custom.xml")).not.toBeNull();
  });
});
