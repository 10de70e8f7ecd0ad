// @integrasjon: starts LibreOffice, Python
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { rensGif, rensJpeg, rensPng, TOM_EMF, TOM_SAMMENSATT_FIL, TOM_WMF, TOMT_BILDE } from "../documents/bildevask";
import { rewritePptx, rewriteWorkbook } from "../documents/kontorskriving";
import { docx, dokument, kontorfil, planteFinner, python, PYTHON_PAKKETEKST, PYTHON_WORDLESNINGER } from "../documents/testhjelp";
import { rewriteDocx } from "../documents/word";
import { byttArkreferanser, dypvask, erTekniskVerdi } from "./dypvask";

const PLANTET = [
  "Ola Nordmann", "Kari Nordmann", "Kari Hansen", "Per Hansen", "Per Leder", "Lise Berg", "Hans Olsen", "Anne Olsen",
  "Kari Saksbehandler", "01017012345", "17054512345", "1017012345", "Storgata 5", "912 34 567", "Lillevegen 7",
];
const finn = planteFinner(PLANTET);
const navnemonstre = (t: string) => t.replace(/Ola Nordmann/g, "[PERSON 1]");

/** Text of every part as strings, with the EXIF and comments of every image, read by Python alone. */
const PYTHON_ALT = `
import sys, io, zipfile
from PIL import Image
z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))
for n in z.namelist():
    b = z.read(n)
    print(n)
    print(b.decode('latin-1'))
    print(b.decode('utf-16-le', 'ignore'))
    try:
        im = Image.open(io.BytesIO(b))
        print(dict(im.getexif()), im.info)
    except Exception:
        pass
`;

async function pakke(deler: Record<string, string | Uint8Array>): Promise<Uint8Array> {
  const z = new JSZip();
  for (const [n, d] of Object.entries(deler)) z.file(n, d);
  return z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}

const åpne = async (b: Uint8Array) => JSZip.loadAsync(b);

describe("deep clean of real packages", () => {
  it.each([
    ["python-docx.docx", rewriteDocx],
    ["libreoffice-endringer.docx", rewriteDocx],
    ["openpyxl.xlsx", rewriteWorkbook],
    ["libreoffice.xlsx", rewriteWorkbook],
    ["libreoffice-presentasjon.pptx", rewritePptx],
  ] as const)("%s: after the rewrite and the deep clean Python finds no planted value anywhere", async (fil, omskriv) => {
    const kopi = (await dypvask(await omskriv(kontorfil(fil), finn, [], () => ""), finn, navnemonstre)).bytes;
    const alt = python(PYTHON_ALT, kopi) + python(PYTHON_PAKKETEKST, kopi) + (fil.endsWith(".docx") ? python(PYTHON_WORDLESNINGER, kopi) : "");
    for (const v of PLANTET) expect(alt, v).not.toContain(v);
    const z = await åpne(kopi);
    expect(Object.values(z.files).filter((f) => f.dir)).toEqual([]);
  });

  it("cleans sheet names that clean to one name apart, and formulas and defined names follow; openpyxl reads it", async () => {
    const bok = new Uint8Array(
      execFileSync("/usr/bin/python3", ["-c", `
import io, sys, openpyxl
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook()
a = wb.active; a.title = "Ola Nordmann"; a["A1"] = 7
b = wb.create_sheet("Kari Nordmann"); b["A1"] = 5
c = wb.create_sheet("Oversikt"); c["A1"] = "='Ola Nordmann'!A1+'Kari Nordmann'!A1"; c["A2"] = "=SUM('Kari Nordmann'!A1:A3)"
wb.defined_names.append(DefinedName("Summen", attr_text="'Kari Nordmann'!$A$1"))
s = io.BytesIO(); wb.save(s); sys.stdout.buffer.write(s.getvalue())
`]),
    );
    const r = await dypvask(bok, finn);
    expect(r.notater).toContain("2 arknavn byttet");
    const ut = python(`
import io, sys, openpyxl
wb = openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read()))
print(wb.sheetnames); print(wb["Oversikt"]["A1"].value); print(wb["Oversikt"]["A2"].value); print(wb.defined_names.get("Summen").attr_text)
`, r.bytes);
    expect(ut.trim().split("\n")).toEqual([
      "['PERSON 1', 'PERSON 1 (2)', 'Oversikt']",
      "='PERSON 1'!A1+'PERSON 1 (2)'!A1",
      "=SUM('PERSON 1 (2)'!A1:A3)",
      "'PERSON 1 (2)'!$A$1",
    ]);
  });

  it("puts a name split over two cells into the first cell and empties the second and its shared string; openpyxl reads it", async () => {
    const bok = new Uint8Array(
      execFileSync("/usr/bin/python3", ["-c", `
import io, sys, openpyxl
wb = openpyxl.Workbook(); a = wb.active
a["A1"] = "Navn"; a["A2"] = "Kari"; a["B2"] = "Nordmann"; a["C2"] = "Bergen"; a["A3"] = "12345678"; a["B3"] = "9"
s = io.BytesIO(); wb.save(s); sys.stdout.buffer.write(s.getvalue())
`]),
    );
    const r = await dypvask(bok, planteFinner(["Kari\nNordmann", "8\n9"]));
    expect(r.notater).toEqual(["xl/worksheets/sheet1.xml: 2 celle(r) renset sammen med cellen ved siden av (en opplysning over flere celler)"]);
    const ut = python("import io,sys,openpyxl\nws=openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read())).active\nprint([[c.value for c in r] for r in ws.iter_rows()])", r.bytes);
    expect(ut.trim()).toBe("[['Navn', None, None], ['[PERSON 1]', None, 'Bergen'], ['12345678', '9', None]]");
    expect(python(PYTHON_ALT, r.bytes)).not.toMatch(/Kari|Nordmann/);
    // Shared strings (as Excel and LibreOffice write them): those no cell shows any more are emptied in place.
    const delt = await dypvask(await pakke({
      "xl/workbook.xml": '<workbook xmlns="s"/>',
      "xl/sharedStrings.xml": '<sst xmlns="s"><si><t>Kari</t></si><si><t>Nordmann</t></si><si><t>Kari</t></si></sst>',
      "xl/worksheets/sheet1.xml": '<worksheet xmlns="s"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row><row r="2"><c r="A2" t="s"><v>2</v></c></row></sheetData></worksheet>',
    }), planteFinner(["Kari\nNordmann"]));
    const z = await åpne(delt.bytes);
    expect(await z.file("xl/sharedStrings.xml")!.async("string")).toBe('<sst xmlns="s"><si><t></t></si><si><t></t></si><si><t>Kari</t></si></sst>');
    expect(await z.file("xl/worksheets/sheet1.xml")!.async("string")).toContain('<c r="A1" t="inlineStr"><is><t xml:space="preserve">[PERSON 1]</t></is></c><c r="B1"/>');
    expect(delt.notater).toContain("xl/sharedStrings.xml: 2 delt(e) streng(er) ingen celle lenger viser, er tømt");
  });

  it("empties a part that inflates past the limit, in bounded memory, and keeps the rest", async () => {
    const før = process.memoryUsage().rss;
    const r = await dypvask(kontorfil("bombe.docx"), finn);
    expect(r.notater).toEqual(["word/document.xml: for stor når den pakkes ut (over 128 MiB); delen er tømt"]);
    expect(process.memoryUsage().rss - før).toBeLessThan(400 * 1024 * 1024);
    expect((await åpne(r.bytes)).file("[Content_Types].xml")).not.toBeNull();
    await expect(dypvask(new TextEncoder().encode("ikke en zip"), finn)).rejects.toThrow();
  });
});

describe("deep clean of parts", () => {
  it("renames a part named after a person, past names already taken; only relationships that resolve to it follow", async () => {
    const kopi = await pakke({
      "[Content_Types].xml": '<Types xmlns="t"><Override PartName="/word/media/Ola Nordmann.png" ContentType="image/png"/></Types>',
      "word/document.xml": dokument("<w:p/>"),
      "word/_rels/document.xml.rels":
        '<Relationships xmlns="r"><Relationship Id="rId1" Type="i" Target="media/Ola%20Nordmann.png"/><Relationship Id="rId2" Type="i" Target="andre/Ola Nordmann.png"/></Relationships>',
      "word/media/Ola Nordmann.png": TOMT_BILDE,
      "word/media/renset1.png": TOMT_BILDE,
    });
    const r = await dypvask(kopi, finn);
    const z = await åpne(r.bytes);
    expect(Object.keys(z.files).filter((n) => n.includes("media/")).sort()).toEqual(["word/media/renset1.png", "word/media/renset2.png"]);
    const rels = await z.file("word/_rels/document.xml.rels")!.async("string");
    expect(rels).toContain('Id="rId1" Type="i" Target="media/renset2.png"');
    expect(rels).toContain('Target="andre/[PERSON 1].png"');
    expect(await z.file("[Content_Types].xml")!.async("string")).toContain('PartName="/word/media/renset2.png"');
    expect(r.notater).toContain("renset2.png: delen hadde en opplysning i det opprinnelige navnet og er døpt om");
  });

  it("removes thumbnail, macros and printer settings with a value, with their references; blanks vector images and embedded objects", async () => {
    const skriver = new Uint8Array([...new TextEncoder().encode("\0\0Skriver hos Per Hansen\0")]);
    const kopi = await pakke({
      "[Content_Types].xml": '<Types xmlns="t"><Override PartName="/word/vbaProject.bin" ContentType="application/vnd.ms-office.vbaProject"/><Override PartName="/docProps/thumbnail.jpeg" ContentType="image/jpeg"/></Types>',
      "_rels/.rels": '<Relationships xmlns="r"><Relationship Id="rId9" Type="t" Target="docProps/thumbnail.jpeg"/><Relationship Id="rId1" Type="d" Target="word/document.xml"/></Relationships>',
      "docProps/thumbnail.jpeg": rensJpeg(kontorfilBilde()),
      "word/document.xml": dokument('<w:p><w:r><w:t>Hei</w:t></w:r></w:p>'),
      "word/_rels/document.xml.rels": '<Relationships xmlns="r"><Relationship Id="rId5" Type="v" Target="vbaProject.bin"/><Relationship Id="rId6" Type="p" Target="printerSettings/printerSettings1.bin"/></Relationships>',
      "word/vbaProject.bin": TOM_SAMMENSATT_FIL,
      "word/_rels/vbaProject.bin.rels": '<Relationships xmlns="r"><Relationship Id="rId1" Type="d" Target="vbaData.xml"/></Relationships>',
      "word/vbaData.xml": "<wne:vbaSuppData xmlns:wne=\"w\"/>",
      "word/printerSettings/printerSettings1.bin": skriver,
      "word/media/image1.emf": new Uint8Array(200),
      "word/embeddings/oleObject1.bin": new Uint8Array([0xd0, 0xcf, 0x11, 0xe0, 1, 2, 3]),
    });
    const r = await dypvask(kopi, finn);
    const z = await åpne(r.bytes);
    expect(Object.keys(z.files).sort()).toEqual([
      "[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels", "word/document.xml", "word/embeddings/oleObject1.bin", "word/media/image1.emf",
    ]);
    expect(await z.file("_rels/.rels")!.async("string")).not.toContain("thumbnail");
    expect(await z.file("[Content_Types].xml")!.async("string")).not.toMatch(/vbaProject|thumbnail/);
    expect(await z.file("word/_rels/document.xml.rels")!.async("string")).toBe('<Relationships xmlns="r"></Relationships>');
    expect(await z.file("word/media/image1.emf")!.async("uint8array")).toEqual(TOM_EMF);
    expect(await z.file("word/embeddings/oleObject1.bin")!.async("uint8array")).toEqual(TOM_SAMMENSATT_FIL);
    expect(r.notater).toEqual(expect.arrayContaining([
      "forhåndsvisningsbildet (docProps/thumbnail) fjernet",
      "word/vbaProject.bin: makroer fjernet fra kopien",
      "word/vbaData.xml: makroer fjernet fra kopien",
      "word/printerSettings/printerSettings1.bin: skriverinnstillinger inneholdt en opplysning og er fjernet",
      "1 EMF/WMF-bilde(r) erstattet med tomt bilde (kan inneholde tekst Vuzuv ikke kan lese)",
      "1 innbakt(e) objekt(er) tømt",
    ]));
  });

  it("cleans an embedded workbook like the document, and empties one at the fourth level", async () => {
    const bok = kontorfil("openpyxl.xlsx");
    const nivå3 = await pakke({ "word/document.xml": dokument("<w:p/>"), "word/embeddings/bok.xlsx": bok });
    const nivå2 = await pakke({ "word/document.xml": dokument("<w:p/>"), "word/embeddings/indre.docx": nivå3 });
    const kopi = await pakke({ "word/document.xml": dokument("<w:p/>"), "word/embeddings/ytre.docx": nivå2, "word/embeddings/bok.xlsx": bok });
    const r = await dypvask(kopi, finn);
    expect(r.notater).toContain("word/embeddings/bok.xlsx: innbakt Office-fil renset");
    expect(r.notater).toContain("word/embeddings/ytre.docx › word/embeddings/indre.docx › word/embeddings/bok.xlsx: innbakt fil for dypt nøstet, tømt");
    const z = await åpne(r.bytes);
    const indreBok = await åpne(await z.file("word/embeddings/bok.xlsx")!.async("uint8array"));
    expect(await indreBok.file("xl/workbook.xml")!.async("string")).toContain('name="PERSON 1"');
    for (const v of PLANTET) expect(python(PYTHON_PAKKETEKST, await z.file("word/embeddings/bok.xlsx")!.async("uint8array")), v).not.toContain(v);
  });

  it.each([
    ["a number in a formula becomes a quoted code, references stay", "xl/worksheets/sheet1.xml", '<worksheet xmlns="s"><sheetData><row r="1"><c r="A1"><f>A2+17054512345</f><v>1</v></c></row></sheetData></worksheet>', '<f>A2+"[PERSON 1]"</f>'],
    ["a header text between codes", "xl/worksheets/sheet1.xml", '<worksheet xmlns="s"><headerFooter><oddHeader>&amp;LPer Hansen&amp;RSide &amp;P</oddHeader></headerFooter></worksheet>', "<oddHeader>&amp;L[PERSON 1]&amp;RSide &amp;P</oddHeader>"],
    ["a name in a drawing's alt text", "word/document.xml", dokument('<w:p><w:r><w:drawing><wp:docPr id="1" name="Bilde 1" descr="Foto av Kari Nordmann"/></w:drawing></w:r></w:p>'), 'descr="Foto av [PERSON 1]"'],
    ["a comment's author and initials", "word/comments.xml", '<w:comments xmlns:w="w"><w:comment w:id="0" w:author="Lise Berg" w:initials="LB"><w:p/></w:comment></w:comments>', 'w:author="[PERSON 1]"'],
    ["custom XML", "customXml/item1.xml", "<kunde><navn>Anne Olsen</navn><nr>01017012345</nr></kunde>", "<navn>[PERSON 1]</navn><nr>[PERSON 1]</nr>"],
    ["a literal of a number format", "xl/styles.xml", '<styleSheet xmlns="s"><numFmts><numFmt numFmtId="164" formatCode="&quot;Per Hansen &quot;0"/></numFmts></styleSheet>', 'formatCode="&quot;[PERSON 1] &quot;0"'],
    ["a text split over runs", "word/footnotes.xml", '<w:footnotes xmlns:w="w"><w:p><w:r><w:t>Kari</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t> Hansen</w:t></w:r></w:p></w:footnotes>', "<w:t>[PERSON 1]</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t></w:t>"],
    ["a link, decoded", "word/_rels/document.xml.rels", '<Relationships xmlns="r"><Relationship Id="rId3" Type="h" Target="mailto:Per%20Hansen@x.no" TargetMode="External"/></Relationships>', 'Target="mailto:[PERSON 1]@x.no"'],
    ["field data with a value", "word/document.xml", dokument(`<w:p><w:r><w:fldData>${btoa("Hei Per Hansen, dette er feltdata")}</w:fldData></w:r></w:p>`), "<w:fldData></w:fldData>"],
    ["a data URI image", "word/glossary/x.svg", '<svg xmlns="http://www.w3.org/2000/svg"><image href="data:image/jpeg;base64,/9j/4AAQSkZJRgABAQAAAQABAAD"/></svg>', `href="data:image/png;base64,${btoa(String.fromCharCode(...TOMT_BILDE))}"`],
  ])("%s", async (_navn, del, xml, forventet) => {
    const r = await dypvask(await pakke({ [del]: xml, ...(del.startsWith("xl/") ? { "xl/workbook.xml": '<workbook xmlns="s"/>' } : {}) }), finn);
    expect(await (await åpne(r.bytes)).file(del)!.async("string")).toContain(forventet);
  });

  it("leaves technical values and a part without a value as they are, and notes what it could not interpret", async () => {
    expect(["12 34", "rId7", "{4A3B2C1D-AB12-4C3D-9E8F-0A1B2C3D4E5F}", "A1:C3", "_x0000_s1025", "0.5%"].every((v) => erTekniskVerdi(v, v === "A1:C3" ? "sqref" : "x"))).toBe(true);
    expect(erTekniskVerdi("010170 12345")).toBe(false);
    const ukjent = new TextEncoder().encode("\u0001\u0002binært uten noe");
    const r = await dypvask(await pakke({ "word/document.xml": dokument('<w:p w14:paraId="01017012"><w:r><w:t>Hei</w:t></w:r></w:p>'), "word/x.dat2": ukjent }), finn);
    expect(r.notater).toEqual(["word/x.dat2: ukjent del (dat2) er ikke tolket; søkt som strenger uten treff"]);
    expect(await (await åpne(r.bytes)).file("word/document.xml")!.async("string")).toBe(dokument('<w:p w14:paraId="01017012"><w:r><w:t>Hei</w:t></w:r></w:p>'));
  });

  it("drops a DOCTYPE with an external entity and XInclude elements from every XML part; python-docx still opens the copy", async () => {
    const ond = (kropp: string) =>
      dokument(kropp).replace(/^(<\?xml[^>]*\?>)?/, (d) => `${d ?? ""}<!DOCTYPE w:document [<!ENTITY xxe SYSTEM "file:///etc/passwd"> <!ENTITY ok "x">]>`)
        .replace("<w:document ", '<w:document xmlns:xi="http://www.w3.org/2001/XInclude" ');
    const original = kontorfil("python-docx.docx");
    const z = await åpne(original);
    z.file("word/document.xml", ond('<w:p><w:r><w:t>Hei &xxe;</w:t></w:r><xi:include href="file:///etc/passwd" parse="text"/></w:p><w:p><xi:include href="/etc/hosts"><xi:fallback/></xi:include></w:p>'));
    z.file("word/_rels/document.xml.rels", (await z.file("word/_rels/document.xml.rels")!.async("string")).replace(/^(<\?xml[^>]*\?>)/, '$1<!DOCTYPE r SYSTEM "http://example.invalid/r.dtd">'));
    const kopi = (await dypvask(await z.generateAsync({ type: "uint8array" }), finn)).bytes;
    const rensede = await åpne(kopi);
    for (const n of ["word/document.xml", "word/_rels/document.xml.rels"]) {
      const xml = await rensede.file(n)!.async("string");
      expect(xml, n).not.toMatch(/DOCTYPE|ENTITY|xi:include|xi:fallback|&xxe;|etc\/passwd|etc\/hosts/);
    }
    expect(python("import docx, io, sys\nprint(docx.Document(io.BytesIO(sys.stdin.buffer.read())).paragraphs[0].text)", kopi)).toContain("Hei");
  });

  it("renames a bookmark named after a person to a valid name, and the link to it follows", async () => {
    const kropp =
      '<w:p><w:bookmarkStart w:id="7" w:name="Kari_Nordmann"/><w:r><w:t>Avsnitt</w:t></w:r><w:bookmarkEnd w:id="7"/></w:p>' +
      '<w:p><w:hyperlink w:anchor="Kari_Nordmann"><w:r><w:t>Se over</w:t></w:r></w:hyperlink></w:p>';
    const finnUnderstrek = planteFinner(["Kari_Nordmann"]);
    const kopi = (await dypvask(await docx({ "word/document.xml": dokument(kropp) }), finnUnderstrek)).bytes;
    const xml = await (await åpne(kopi)).file("word/document.xml")!.async("string");
    const bokmerke = /w:bookmarkStart [^>]*w:name="([^"]*)"/.exec(xml)![1];
    expect(bokmerke).not.toContain("Kari");
    expect(bokmerke).toMatch(/^[\p{L}_][\p{L}\p{N}_.]*$/u);
    expect(/w:anchor="([^"]*)"/.exec(xml)![1]).toBe(bokmerke);
  });

  it("follows sheet references in every form", () => {
    expect(byttArkreferanser("<f>'Ola Nordmann'!A1+Ola!B2+XOla!C1</f><x sheet=\"Ola\"/>", "Ola", "P 1", false)).toBe("<f>'Ola Nordmann'!A1+'P 1'!B2+XOla!C1</f><x sheet=\"P 1\"/>");
  });

  // openpyxl writes «Å» in a formula as «&#197;»; other writers use hexadecimal references or «&apos;».
  it.each([
    ["a decimal character reference", "<f>SUM('&#197;se Berg'!B2:B6)</f>", "Åse Berg", "<f>SUM('P 1'!B2:B6)</f>"],
    ["a hexadecimal one", "<f>'&#xc5;se Berg'!A1&amp;&#XC5;se!A2</f>", "Åse Berg", "<f>'P 1'!A1&amp;&#XC5;se!A2</f>"],
    ["apostrophes as entities", "<f>&apos;Kari O&apos;&apos;Neil&apos;!A1</f>", "Kari O'Neil", "<f>'P 1'!A1</f>"],
    ["a bare name after a concatenation", "<f>&quot;x&quot;&amp;Kari!A1</f>", "Kari", "<f>&quot;x&quot;&amp;'P 1'!A1</f>"],
    ["a sheet attribute with a reference", '<x sheet="&#197;se"/>', "Åse", '<x sheet="P 1"/>'],
    ["the workbook's own name", '<sheet name="&#197;se Berg" sheetId="1"/>', "Åse Berg", '<sheet name="P 1" sheetId="1"/>'],
  ])("follows a sheet reference written with %s", (_, xml, gammel, ventet) => {
    expect(byttArkreferanser(xml, gammel, "P 1", true)).toBe(ventet);
  });
});

describe("deep clean of workbook cells and caches", () => {
  // The number 1017012345 shows as 01017012345 in its cells: only that form is planted.
  const plantet = ["Kari Nordmann", "Per Hansen", "Ola Hansen", "01017012345", "17054512345", "01.01.1970", "17.05.1945"];
  const finnVist = planteFinner(plantet);
  const spor = [...plantet, "1017012345", "1970-01-01", "1945-05-17", "25569", "16574"];
  const STILER = '<styleSheet xmlns="s"><numFmts><numFmt numFmtId="164" formatCode="00000000000"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/></cellXfs></styleSheet>';

  it("turns pivot items that show a value into string codes, with the field's flags and bounds recomputed; openpyxl reads the cache", async () => {
    const r = await dypvask(kontorfil("libreoffice-pivot.xlsx"), finnVist);
    const z = await åpne(r.bytes);
    const def = await z.file("xl/pivotCache/pivotCacheDefinition1.xml")!.async("string");
    expect(def).toMatch(/<pivotCacheDefinition [^>]*refreshOnLoad="1"/);
    const felt = [...def.matchAll(/<cacheField [^>]*name="([^"]*)"[^>]*>([\s\S]*?)<\/cacheField>/g)].map((m) => [m[1], m[2]]);
    expect(felt.map((f) => f[0])).toEqual(["Klient", "Fnr", "Født", "Timer"]);
    // Identity numbers: two codes and the harmless 12, which keeps the number flags.
    expect(felt[1][1]).toMatch(/^<sharedItems count="3" containsSemiMixedTypes="1" containsNonDate="1" containsString="1" containsMixedTypes="1" containsNumber="1" containsInteger="1" minValue="12" maxValue="12">/);
    expect(felt[1][1]).toContain('<n v="12"/><s v="[PERSON 1]"/><s v="[PERSON 1]"/>');
    // Birth dates: the day that is no one's stays a date, and bounds come from it alone.
    expect(felt[2][1]).toContain('containsDate="1"');
    expect(felt[2][1]).toContain('minDate="2024-03-01T00:00:00" maxDate="2024-03-01T00:00:00"');
    expect(felt[3][1]).toContain('containsString="0"');
    const alt = python(PYTHON_ALT, r.bytes) + python(PYTHON_PAKKETEKST, r.bytes);
    for (const v of spor) expect(alt, v).not.toContain(v);
    const ut = python(`
import io, sys, openpyxl
wb = openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read()))
p = wb["Pivot"]._pivots[0]
print([[getattr(i, "v", None) for i in f.sharedItems._fields] for f in p.cache.cacheFields[:3]])
print(wb["Data"]["B2"].value, wb["Data"]["C2"].value.__class__.__name__, wb["Data"]["C4"].value.__class__.__name__)
`, r.bytes);
    expect(ut.trim().split("\n")).toEqual([
      "[['[PERSON 1]', 'Oversikt', '[PERSON 1]'], [12.0, '[PERSON 1]', '[PERSON 1]'], ['[PERSON 1]', '[PERSON 1]', datetime.datetime(2024, 3, 1, 0, 0)]]",
      "[PERSON 1] str datetime",
    ]);
  });

  it("shows a pivot field's numbers as its source column's cells do, so the item gets the code of that written form", async () => {
    const tokens = new Map([["01017012345", "[FØDSELSNUMMER 1]"], ["1017012345", "[UTEN NULL]"]]);
    const finn = (t: string) => {
      const v = [...tokens.keys()].find((k) => t.includes(k));
      return v ? [{ start: t.indexOf(v), end: t.indexOf(v) + v.length, token: tokens.get(v)! }] : [];
    };
    const def = await (await åpne((await dypvask(kontorfil("libreoffice-pivot.xlsx"), finn)).bytes)).file("xl/pivotCache/pivotCacheDefinition1.xml")!.async("string");
    expect(def).toContain('<s v="[FØDSELSNUMMER 1]"/>');
    expect(def).not.toContain("UTEN NULL");
  });

  it("drops chart cache points that show a value and cleans the text caches; openpyxl reads the charts", async () => {
    const r = await dypvask(kontorfil("libreoffice-diagram.xlsx"), finnVist);
    const z = await åpne(r.bytes);
    const diagram = await z.file("xl/charts/chart1.xml")!.async("string");
    expect(/<c:numCache>([\s\S]*?)<\/c:numCache>/.exec(diagram)![1]).toBe('<c:formatCode>General</c:formatCode><c:ptCount val="2"/>');
    expect(diagram).toContain('<c:tx><c:strRef><c:f>Data!B1</c:f><c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>[PERSON 1]</c:v></c:pt>');
    const alt = python(PYTHON_ALT, r.bytes) + python(PYTHON_PAKKETEKST, r.bytes);
    for (const v of spor) expect(alt, v).not.toContain(v);
    const ut = python("import io,sys,openpyxl\nwb=openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read()))\nprint(len(wb['Data']._charts), [c.value for c in wb['Data'][2]])", r.bytes);
    expect(ut.trim()).toBe("2 ['[PERSON 1]', '[PERSON 1]', '[PERSON 1]']");
  });

  it("LibreOffice opens the cleaned pivot and chart workbooks", async () => {
    const mappe = mkdtempSync(join(tmpdir(), "dypvask-"));
    try {
      for (const fil of ["libreoffice-pivot.xlsx", "libreoffice-diagram.xlsx"]) {
        writeFileSync(join(mappe, fil), (await dypvask(kontorfil(fil), finnVist)).bytes);
      }
      execFileSync("soffice", [`-env:UserInstallation=file://${mappe}/profil`, "--headless", "--convert-to", "csv", "--outdir", mappe,
        join(mappe, "libreoffice-pivot.xlsx"), join(mappe, "libreoffice-diagram.xlsx")], { stdio: "ignore", timeout: tidsgrense(120_000) });
      const pivot = readFileSync(join(mappe, "libreoffice-pivot.csv"), "utf8");
      expect(pivot.split("\n")[1]).toBe("[PERSON 1],[PERSON 1],[PERSON 1],3");
      expect(readFileSync(join(mappe, "libreoffice-diagram.csv"), "utf8").split("\n")[1]).toBe("[PERSON 1],[PERSON 1],[PERSON 1]");
    } finally {
      rmSync(mappe, { recursive: true, force: true });
    }
  }, tidsgrense(150_000));

  it.each([
    ["a number shown with leading zero becomes a string code; its formula goes", "xl/worksheets/sheet1.xml",
      '<worksheet xmlns="s"><sheetData><row r="1"><c r="A1" s="1"><f>B1</f><v>1017012345</v></c><c r="B1" s="1"><v>12</v></c></row></sheetData></worksheet>',
      '<c r="A1" s="1" t="inlineStr"><is><t xml:space="preserve">[PERSON 1]</t></is></c><c r="B1" s="1"><v>12</v></c>'],
    ["a date cell in a date form", "xl/worksheets/sheet1.xml",
      '<worksheet xmlns="s"><sheetData><row r="1"><c r="A1" t="d"><v>1970-01-01T00:00:00</v></c></row></sheetData></worksheet>',
      '<c r="A1" t="inlineStr"><is><t xml:space="preserve">[PERSON 1]</t></is></c>'],
    ["an external link's number as a date", "xl/externalLinks/externalLink1.xml",
      '<externalLink xmlns="s"><externalBook><sheetDataSet><sheetData sheetId="0"><row r="1"><cell r="A1"><v>25569</v></cell></row></sheetData></sheetDataSet></externalBook></externalLink>',
      '<cell r="A1" t="str"><v>[PERSON 1]</v></cell>'],
    ["a boolean and an error cell that held a name are repaired to strings", "xl/worksheets/sheet1.xml",
      '<worksheet xmlns="s"><sheetData><row r="1"><c r="A1" t="b"><v>Kari Nordmann</v></c><c r="B1" t="e"><f>A1</f><v>Per Hansen</v></c><c r="C1" t="b"><v>1</v></c></row></sheetData></worksheet>',
      '<c r="A1" t="inlineStr"><is><t xml:space="preserve">[PERSON 1]</t></is></c><c r="B1" t="str"><f>A1</f><v>[PERSON 1]</v></c><c r="C1" t="b"><v>1</v></c>'],
    ["a shared-string index is never read as a value", "xl/worksheets/sheet1.xml",
      '<worksheet xmlns="s"><sheetData><row r="1"><c r="A1" t="s"><v>17054512345</v></c></row></sheetData></worksheet>',
      '<c r="A1" t="s"><v>17054512345</v></c>'],
    ["a grouping range whose end shows a value loses its bounds, and its open groups keep their sign", "xl/pivotCache/pivotCacheDefinition1.xml",
      '<pivotCacheDefinition xmlns="s"><cacheFields count="1"><cacheField name="Nr" numFmtId="0"><sharedItems containsString="0" containsNumber="1" minValue="1" maxValue="1"><n v="1"/></sharedItems>' +
      '<fieldGroup base="0"><rangePr autoEnd="0" startNum="0" endNum="17054512345" groupInterval="10"/><groupItems count="2"><s v="&lt;0"/><s v="&gt;17054512345"/></groupItems></fieldGroup></cacheField></cacheFields></pivotCacheDefinition>',
      '<fieldGroup base="0"><rangePr groupInterval="10"/><groupItems count="2"><s v="&lt;"/><s v="&gt;"/></groupItems></fieldGroup>'],
    ["a chart number point holding a code is dropped, a number stays", "xl/charts/chart1.xml",
      '<c:chartSpace xmlns:c="c"><c:numLit><c:ptCount val="2"/><c:pt idx="0"><c:v>Kari Nordmann</c:v></c:pt><c:pt idx="1"><c:v>3</c:v></c:pt></c:numLit></c:chartSpace>',
      '<c:numLit><c:ptCount val="2"/><c:pt idx="1"><c:v>3</c:v></c:pt></c:numLit>'],
  ])("%s", async (_navn, del, xml, forventet) => {
    const r = await dypvask(await pakke({ [del]: xml, "xl/workbook.xml": '<workbook xmlns="s"/>', "xl/styles.xml": STILER }), finnVist);
    expect(await (await åpne(r.bytes)).file(del)!.async("string")).toContain(forventet);
  });

  it("cleans pivot records' own number items in their field's format; indices stay", async () => {
    const r = await dypvask(await pakke({
      "xl/workbook.xml": '<workbook xmlns="s"/>',
      "xl/styles.xml": STILER,
      "xl/pivotCache/pivotCacheDefinition1.xml": '<pivotCacheDefinition xmlns="s" r:id="rId1" xmlns:r="r"><cacheFields count="3"><cacheField name="Nr" numFmtId="164"/><cacheField name="Navn" numFmtId="0"><sharedItems><s v="A"/></sharedItems></cacheField><cacheField name="Timer" numFmtId="0"/></cacheFields></pivotCacheDefinition>',
      "xl/pivotCache/_rels/pivotCacheDefinition1.xml.rels": '<Relationships xmlns="p"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/pivotCacheRecords" Target="pivotCacheRecords1.xml"/></Relationships>',
      "xl/pivotCache/pivotCacheRecords1.xml": '<pivotCacheRecords xmlns="s" count="1"><r><n v="1017012345"/><x v="0"/><n v="4"/></r></pivotCacheRecords>',
    }), finnVist);
    const z = await åpne(r.bytes);
    expect(await z.file("xl/pivotCache/pivotCacheRecords1.xml")!.async("string")).toContain('<r><s v="[PERSON 1]"/><x v="0"/><n v="4"/></r>');
    expect(await z.file("xl/pivotCache/pivotCacheDefinition1.xml")!.async("string")).toMatch(/^<pivotCacheDefinition [^>]*refreshOnLoad="1">/);
  });

  it("keeps a sheet named after a category word and renames one named after a person", async () => {
    const bok = '<workbook xmlns="s"><sheets><sheet name="Diagnoser" sheetId="1"/><sheet name="Kari Nordmann" sheetId="2"/></sheets></workbook>';
    const r = await dypvask(await pakke({ "xl/workbook.xml": bok }), planteFinner(["Diagnoser", "Kari Nordmann"]));
    expect(await (await åpne(r.bytes)).file("xl/workbook.xml")!.async("string")).toContain('<sheet name="Diagnoser" sheetId="1"/><sheet name="PERSON 1" sheetId="2"/>');
    expect(r.notater).toContain("1 arknavn byttet");
  });
});

function kontorfilBilde(): Uint8Array {
  return new Uint8Array(execFileSync("/usr/bin/python3", ["-c", `
import io, sys
from PIL import Image
e = Image.Exif(); e[0x013B] = "Kari Nordmann"
b = io.BytesIO(); Image.new("RGB", (8, 8)).save(b, "JPEG", exif=e.tobytes()); sys.stdout.buffer.write(b.getvalue())
`]));
}

describe("image metadata", () => {
  it("strips EXIF from a JPEG, text chunks from a PNG and comments from a GIF; PIL still opens them", () => {
    const jpeg = kontorfilBilde();
    const png = new Uint8Array(execFileSync("/usr/bin/python3", ["-c", `
import io, sys
from PIL import Image, PngImagePlugin
m = PngImagePlugin.PngInfo(); m.add_text("Author", "Per Hansen")
b = io.BytesIO(); Image.new("RGB", (4, 4)).save(b, "PNG", pnginfo=m); sys.stdout.buffer.write(b.getvalue())
`]));
    const gif = new Uint8Array(execFileSync("/usr/bin/python3", ["-c", `
import io, sys
from PIL import Image
b = io.BytesIO(); Image.new("P", (4, 4)).save(b, "GIF", comment=b"Lise Berg"); sys.stdout.buffer.write(b.getvalue())
`]));
    for (const [bilde, rens] of [[jpeg, rensJpeg], [png, rensPng], [gif, rensGif]] as const) {
      const ren = rens(bilde);
      expect(ren.length).toBeLessThan(bilde.length);
      const ut = python("import io,sys\nfrom PIL import Image\nim=Image.open(io.BytesIO(sys.stdin.buffer.read())); im.load(); print(im.size, dict(im.getexif()), im.info)", ren);
      expect(ut).toMatch(/^\(\d+, \d+\) \{\}/);
      for (const v of PLANTET) expect(ut).not.toContain(v);
    }
    expect(rensJpeg(TOMT_BILDE)).toBe(TOMT_BILDE);
  });

  it("rebuilds a TIFF part without its tags instead of blanking it; one that cannot be rebuilt is blanked", async () => {
    const tiff = new Uint8Array(execFileSync("/usr/bin/python3", ["-c", `
import io, sys
from PIL import Image
b = io.BytesIO(); Image.new("RGB", (8, 6), (10, 200, 30)).save(b, "TIFF", tiffinfo={315: "Per Hansen"}); sys.stdout.buffer.write(b.getvalue())
`]));
    const r = await dypvask(await pakke({ "word/document.xml": dokument("<w:p/>"), "word/media/image1.tif": tiff, "word/media/image2.tif": tiff.slice(0, 40) }), finn, navnemonstre);
    const z = await åpne(r.bytes);
    const ren = await z.file("word/media/image1.tif")!.async("uint8array");
    expect(python("import io,sys\nfrom PIL import Image\nim=Image.open(io.BytesIO(sys.stdin.buffer.read())); print(im.size, im.getpixel((3, 3)), 315 in im.tag_v2)", ren).trim()).toBe("(8, 6) (10, 200, 30) False");
    expect(await z.file("word/media/image2.tif")!.async("uint8array")).toEqual(TOMT_BILDE);
    expect(r.notater).toContain("word/media/image2.tif: TIFF-bildet lot seg ikke skrive om og er erstattet med et tomt bilde");
    expect(r.notater).toContain("metadata (EXIF/XMP/IPTC, kommentarer, tagger) fjernet fra 1 bilde(r)");
  });

  it("writes blanks that readers accept", () => {
    expect(python("import io,sys\nfrom PIL import Image\nim=Image.open(io.BytesIO(sys.stdin.buffer.read())); print(im.size, im.mode)", TOMT_BILDE).trim()).toBe("(1, 1) RGBA");
    expect([TOM_EMF.length, TOM_WMF.length, TOM_SAMMENSATT_FIL.length]).toEqual([108, 46, 1536]);
    const wmf = new DataView(TOM_WMF.buffer);
    let x = 0;
    for (let i = 0; i < 20; i += 2) x ^= wmf.getUint16(i, true);
    expect(wmf.getUint16(20, true)).toBe(x);
  });
});
