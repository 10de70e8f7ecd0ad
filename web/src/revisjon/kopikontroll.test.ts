import { readFileSync } from "node:fs";
import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { SAMTIDIGE_LESNINGER } from "../documents/bildeleser";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { tilBase64 } from "../grunn/tekstkoding";
import { kontrollerKopi, kopiErRen, type Kontrollkroker, type Spenn, type Spennfinner } from "./kopikontroll";

function fil(navn: string): Uint8Array {
  return new Uint8Array(readFileSync(new URL(`../../../tests/data/kontroll/${navn}`, import.meta.url)));
}

const tekst = (t: string) => new TextEncoder().encode(t);

/** Finds the listed values (case and blanks ignored), as the writer's finder finds known values. */
function finnerFor(verdier: Record<string, string>): Spennfinner {
  const mønstre = Object.entries(verdier).map(([v, token]) => [new RegExp(v.split(" ").join("\\s+"), "giu"), token] as const);
  return (t) => {
    const ut: Spenn[] = [];
    for (const [m, token] of mønstre) for (const x of t.matchAll(m)) ut.push({ start: x.index, end: x.index + x[0].length, token });
    return ut;
  };
}

const KARI = finnerFor({ "Kari Nordmann": "[PERSON_1]" });

describe("copy verifier", () => {
  const tilfeller: { navn: string; bytes: () => Uint8Array; filnavn: string; rest?: RegExp; ulest?: RegExp; ren?: true; kroker?: Kontrollkroker }[] = [
    { navn: "plain text", bytes: () => fil("navn.txt"), filnavn: "navn.txt", rest: /^$/ },
    { navn: "CSV", bytes: () => fil("navn.csv"), filnavn: "navn.csv", rest: /^$/ },
    { navn: "clean Markdown", bytes: () => fil("ren.md"), filnavn: "ren.md", ren: true },
    { navn: "a value Base64-encoded in a JSON string", bytes: () => fil("base64.json"), filnavn: "base64.json", rest: /\(base64\)$/ },
    { navn: "a value written with a JSON escape", bytes: () => fil("escape.json"), filnavn: "escape.json", rest: /\(json\)$/ },
    { navn: "a gzip stream", bytes: () => fil("pakket.txt.gz"), filnavn: "pakket.txt.gz", rest: /\(utpakket\)$/ },
    { navn: "the author in the core properties (python-docx)", bytes: () => fil("forfatter.docx"), filnavn: "forfatter.docx", rest: /^docProps\/core\.xml/ },
    { navn: "a name split over two Word runs", bytes: () => fil("delt-navn.docx"), filnavn: "delt-navn.docx", rest: /^word\/document\.xml$/ },
    { navn: "a name in a workbook cell (openpyxl)", bytes: () => fil("navn.xlsx"), filnavn: "navn.xlsx", rest: /^xl\/(sharedStrings|worksheets\/sheet1)\.xml/ },
    { navn: "a name in a JPEG's EXIF block (PIL)", bytes: () => fil("exif.jpg"), filnavn: "exif.jpg", rest: /^ \(metadata\)$/, ulest: /bildet kunne ikke leses av maskinen/, kroker: { ocr: () => null } },
    { navn: "a PDF with a standard font (reportlab)", bytes: () => fil("reportlab.pdf"), filnavn: "reportlab.pdf", rest: /^objekt \d+/ },
    { navn: "a PDF with subset two-byte fonts (LibreOffice)", bytes: () => fil("libreoffice.pdf"), filnavn: "libreoffice.pdf", rest: /^side 1 \(tekstlag\)$/ },
    { navn: "a ZIP whose part does not open", bytes: () => Uint8Array.from([0x50, 0x4b, 3, 4, 1, 2, 3, 4, 5, 6]), filnavn: "x.docx", ulest: /ser ut som zip, men lot seg ikke åpne/ },
    { navn: "a value in quoted-printable", bytes: () => tekst("Til: Kari=20Nordmann og =C3=B8vrige"), filnavn: "brev.eml", rest: /\(quoted-printable\)$/ },
    { navn: "a value inside an RTF body", bytes: () => tekst("{\\rtf1\\ansi Til Kari\\~Nordmann\\par}"), filnavn: "brev.txt", rest: /\(rtf\)$/ },
    { navn: "an empty copy", bytes: () => new Uint8Array(0), filnavn: "tom.txt", ren: true },
    { navn: "a clean text", bytes: () => tekst("Ingen navn her.\n[PERSON_1] kom."), filnavn: "ren.txt", ren: true },
    { navn: "a value in UTF-16 inside binary data", bytes: () => Uint8Array.from([0, 1, 2, 3, 0xff, ...[...new TextEncoder().encode("Til Kari Nordmann")].flatMap((c) => [c, 0]), 0, 0, 7]), filnavn: "data.bin", rest: /^$/ },
  ];

  it.each(tilfeller)("$navn", async ({ bytes, filnavn, rest, ulest, ren, kroker }) => {
    const r = await kontrollerKopi(bytes(), filnavn, KARI, kroker);
    if (ren) {
      expect(r).toEqual({ rester: [], merknader: [], ulest: [] });
      expect(kopiErRen(r)).toBe(true);
      return;
    }
    if (rest) {
      expect(r.rester.map((x) => x.token)).toContain("[PERSON_1]");
      expect(r.rester.some((x) => rest.test(x.sted)), JSON.stringify(r.rester)).toBe(true);
    }
    if (ulest) expect(r.ulest.some((u) => ulest.test(u)), JSON.stringify(r.ulest)).toBe(true);
    expect(kopiErRen(r)).toBe(false);
  });

  it("a Word package with a 1 GiB zero entry ends unread in bounded memory", async () => {
    const før = process.memoryUsage().rss;
    const r = await kontrollerKopi(fil("nullbombe.docx"), "nullbombe.docx", KARI);
    expect(r.ulest.some((u) => /^word\/document\.xml: for stor når den pakkes ut/.test(u)), JSON.stringify(r.ulest)).toBe(true);
    expect(process.memoryUsage().rss - før).toBeLessThan(400 * 1024 * 1024);
  }, tidsgrense(60_000));

  it("relationship parts, the package's own _rels/.rels too, are searched in their targets, not in the schema's type names", async () => {
    // A common word taken for a name elsewhere in the run ("extended") stands in every package's type names.
    const finn = finnerFor({ extended: "[PERSON_1]", "Kari Nordmann": "[PERSON_2]" });
    const REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const rels = (mål: string) =>
      `<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="${REL}/extended-properties" Target="docProps/app.xml"/>` +
      `<Relationship Id="rId2" Type="${REL}/hyperlink" Target="${mål}" TargetMode="External"/></Relationships>`;
    const { default: JSZip } = await import("jszip");
    for (const del of ["_rels/.rels", "word/_rels/document.xml.rels"]) {
      const pakke = async (mål: string) => {
        const z = new JSZip();
        z.file(del, rels(mål));
        return z.generateAsync({ type: "uint8array" });
      };
      expect(kopiErRen(await kontrollerKopi(await pakke("https://example.org/"), "a.docx", finn)), del).toBe(true);
      const r = await kontrollerKopi(await pakke("mailto:Kari%20Nordmann@example.org"), "a.docx", finn);
      expect(r.rester, del).toEqual([{ token: "[PERSON_2]", sted: `${del} (attributt)` }]);
    }
  });

  it("font names in the font table, the theme and a symbol are no text; a font name written in the document is", async () => {
    // A word taken for a name elsewhere in the run ("Time") stands in every package's «Times New Roman».
    const finn = finnerFor({ Time: "[PERSON_1]" });
    const { default: JSZip } = await import("jszip");
    const medDokument = async (kropp: string) => {
      const z = await JSZip.loadAsync(fil("forfatter.docx"));
      const xml = await z.file("word/document.xml")!.async("string");
      z.file("word/document.xml", xml.replace(/<w:body>/, `<w:body><w:p>${kropp}</w:p>`));
      z.file("docProps/core.xml", "<cp:coreProperties xmlns:cp=\"x\"/>");
      return z.generateAsync({ type: "uint8array" });
    };
    const tilfeller = [
      { kropp: "", rester: [] },
      { kropp: '<w:r><w:sym w:font="Times New Roman" w:char="F04A"/></w:r>', rester: [] },
      { kropp: '<w:r><w:rPr><w:rFonts w:ascii="Times New Roman"/></w:rPr><w:t>Brevet</w:t></w:r>', rester: [] },
      { kropp: "<w:r><w:t>Skrevet med Times New Roman</w:t></w:r>", rester: ["word/document.xml"] },
    ];
    for (const { kropp, rester } of tilfeller) {
      const r = await kontrollerKopi(await medDokument(kropp), "a.docx", finn);
      expect([...new Set(r.rester.map((x) => x.sted.replace(/ \(.*$/, "")))], kropp).toEqual(rester);
    }
  });

  it("a mail's attachment in Base64 is read as the file it is, not as letters that may spell a name", async () => {
    const { default: JSZip } = await import("jszip");
    const pakke = async (innhold: string) => {
      const z = new JSZip();
      z.file("a.txt", innhold);
      return tilBase64(await z.generateAsync({ type: "uint8array", compression: "STORE" }));
    };
    const ren = await pakke("Brevet gjelder barnehageplass.");
    // A run of letters the Base64 happens to hold, taken as a value the run looks for.
    const tilfeldig = /(?<=[^A-Za-z])[A-Za-z]{4,}(?=[^A-Za-z])/.exec(ren.slice(8))![0];
    const finn = finnerFor({ [tilfeldig]: "[PERSON_1]", "Kari Nordmann": "[PERSON_2]" });
    const epost = (kropp: string, b64: string) =>
      tekst(`From: a@b.no\nContent-Type: multipart/mixed; boundary="g"\n\n--g\nContent-Type: text/plain\n\n${kropp}\n--g\n` +
        `Content-Type: application/zip; name="a.zip"\nContent-Transfer-Encoding: base64\n\n${b64.match(/.{1,76}/g)!.join("\n")}\n--g--\n`);
    expect((await kontrollerKopi(epost("Hei", ren), "a.eml", finn)).rester).toEqual([]);
    const iPakken = await kontrollerKopi(epost("Hei", await pakke("Brevet gjelder Kari Nordmann.")), "a.eml", finn);
    expect(iPakken.rester.map((r) => [r.token, r.sted])).toEqual([["[PERSON_2]", " (base64) › a.txt"]]);
    const iTeksten = await kontrollerKopi(epost(`Hei ${tilfeldig}`, ren), "a.eml", finn);
    expect(iTeksten.rester.map((r) => r.token)).toEqual(["[PERSON_1]"]);
  });

  it("a tolerated code counts by the highest reading, not the sum of readings", async () => {
    const finn = finnerFor({ Oslo: "[STED_1]" });
    const tillatt = new Map([["[STED_1]", 2]]);
    const xml = '<w:document xmlns:w="x"><w:body><w:p><w:r><w:t>Oslo og Oslo</w:t></w:r></w:p></w:body></w:document>';
    const pakke = await import("jszip").then(async ({ default: JSZip }) => {
      const z = new JSZip();
      z.file("word/document.xml", xml);
      return z.generateAsync({ type: "uint8array" });
    });
    expect(kopiErRen(await kontrollerKopi(pakke, "a.docx", finn, { tillatt }))).toBe(true);
    const tre = await kontrollerKopi(tekst("Oslo, Oslo og Oslo"), "a.txt", finn, { tillatt });
    expect(tre.rester).toEqual([{ token: "[STED_1]", sted: "" }]);
  });

  it("reads at most 40 Base64 blocks and says so", async () => {
    const blokk = tilBase64(tekst("Dette er en helt vanlig setning uten noe spesielt i seg, nummer ")).replace(/=+$/, "");
    const blokker = Array.from({ length: 41 }, (_, i) => tilBase64(tekst(`${blokk}${i}`.padEnd(60, "x"))));
    const r = await kontrollerKopi(tekst(blokker.join('", "')), "a.txt", KARI);
    expect(r.merknader).toContain("flere base64-blokker enn sjekken leser (40)");
  });

  it("boxed fields: a kept number read with two look-alikes passes, another number remains", async () => {
    const kroker = (lest: string): Kontrollkroker => ({
      ocr: () => ({ tekst: "", rutefelt: 1, ulesteFelt: [{ lest }] }),
      beholdte: new Set(["01019012345"]),
    });
    const png = Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10]);
    expect((await kontrollerKopi(png, "a.png", KARI, kroker("O1O19012345"))).rester).toEqual([]);
    expect((await kontrollerKopi(png, "a.png", KARI, kroker("99999999999"))).rester[0].token).toBe("Rutefelt med elleve sifre (ikke sladdet)");
  });

  it("reads every page of a multi-page TIFF: a name on the last page remains", async () => {
    const tiff = new Uint8Array(readFileSync(new URL("../documents/testdata/tiff/lzw.tif", import.meta.url)));
    const leste: number[] = [];
    // The stand-in reader tells the pages apart by their size: only a one-page TIFF is handed to it.
    const ocr = async (b: Uint8Array) => {
      leste.push(b.length);
      return leste.length === 3 ? "Vennlig hilsen Kari Nordmann" : "Side";
    };
    const r = await kontrollerKopi(tiff, "sider.tif", KARI, { ocr });
    expect(leste).toHaveLength(3);
    expect(r.rester.map((x) => x.sted)).toEqual([" (bilde, side 3)"]);
  });

  it("short first names that are also words are not remainders", async () => {
    const finn = finnerFor({ Jan: "[PERSON_2]", "Kari Nordmann": "[PERSON_1]" });
    const r = await kontrollerKopi(tekst("Levert i Jan. i fjor."), "a.txt", finn);
    expect(r.rester).toEqual([]);
  });

  it("reads a copy's page pictures side by side and tells what remains as one at a time would", async () => {
    // Six pages, each a JPEG the stand-in reader knows by the byte after its end.
    const jpeg = fil("exif.jpg");
    const doc = await PDFDocument.create();
    for (let i = 0; i < 6; i++) {
      const bilde = await doc.embedJpg(Uint8Array.from([...jpeg, i]));
      doc.addPage([100, 100]).drawImage(bilde, { x: 0, y: 0, width: 100, height: 100 });
    }
    const pdf = await doc.save({ useObjectStreams: false });
    const tekster = ["Side", "Kari Nordmann", "Side", "Side", "Til Kari Nordmann", "Side"];
    const ledig = () => new Promise((ok) => setImmediate(ok));
    const kjør = async (ventetid: (side: number) => number) => {
      let løper = 0;
      let flest = 0;
      const ocr = async (b: Uint8Array) => {
        const side = b[b.length - 1];
        løper++;
        flest = Math.max(flest, løper);
        // Later pages answer sooner.
        for (let n = ventetid(side); n > 0; n--) await ledig();
        løper--;
        return tekster[side];
      };
      return { r: await kontrollerKopi(pdf, "kopi.pdf", KARI, { ocr }), flest };
    };
    const enAvGangen = await kjør(() => 0);
    const sideVedSide = await kjør((side) => 12 - 2 * side);
    expect(sideVedSide.r).toEqual(enAvGangen.r);
    // The picture's own metadata names Kari too; the readings find her on two pages.
    expect(sideVedSide.r.rester.filter((x) => x.sted.endsWith("(bilde)"))).toHaveLength(2);
    expect(sideVedSide.flest).toBe(Math.min(6, SAMTIDIGE_LESNINGER));
  });
});
