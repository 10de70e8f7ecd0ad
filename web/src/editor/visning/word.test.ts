// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import JSZip from "jszip";
import { afterAll, describe, expect, it } from "vitest";
import { docx, dokument } from "../../documents/testhjelp";
import type { Visningsfil } from "./kontrakt";
import { linjefaktor, nummererFotnoter, oversettSymboler, rettStiltekst, skriftvariabler, wordGjengiver } from "./word";
import { forberedWord } from "./wordpakke";

// The Word library sets tab stops 500 ms after a render; let those timers run
// while the page still exists, not after the test file has torn it down.
afterAll(() => new Promise((ferdig) => setTimeout(ferdig, 600)));

const testdata = (navn: string) => new Uint8Array(readFileSync(join(import.meta.dirname, "testdata", navn)));
const fil: Visningsfil = { id: "1", name: "a.docx", ext: "docx", path: "", relative: "a.docx", size: 1, text: "" };
const vis = (bytes: Uint8Array) => wordGjengiver.gjengi(bytes, fil, document);

async function dokumentXml(bytes: Uint8Array): Promise<string> {
  const { data } = await forberedWord(bytes, window);
  return (await JSZip.loadAsync(data)).file("word/document.xml")!.async("string");
}

describe("forberedWord", () => {
  it("gives a body without section properties an A4 page with 1417-twip margins", async () => {
    const xml = await dokumentXml(await docx({ "word/document.xml": dokument("<w:p><w:r><w:t>Hei</w:t></w:r></w:p>") }));
    expect(xml).toMatch(/<w:pgSz w:w="11906" w:h="16838"\/>/);
    expect(xml).toMatch(/<w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417" w:header="708" w:footer="708" w:gutter="0"\/>/);
  });

  it("leaves a package it need not change as it is, and notices page-break hints", async () => {
    const bytes = await docx({ "word/document.xml": dokument('<w:p><w:r><w:lastRenderedPageBreak/><w:t>Hei</w:t></w:r></w:p><w:sectPr><w:pgSz w:w="1" w:h="1"/></w:sectPr>') });
    const r = await forberedWord(bytes, window);
    expect(r.data).toBe(bytes);
    expect(r.wordSideskift).toBe(true);
  });

  it("flattens moves, content controls and simple fields, keeping their text", async () => {
    const xml = await dokumentXml(
      await docx({
        "word/document.xml": dokument(
          '<w:p><w:moveFromRangeStart w:id="1"/><w:moveFrom w:id="2"><w:r><w:t>gammel</w:t></w:r></w:moveFrom><w:moveTo w:id="3"><w:r><w:t>ny</w:t></w:r></w:moveTo>' +
            '<w:sdt><w:sdtPr><w:alias w:val="x"/></w:sdtPr><w:sdtContent><w:r><w:t>kontroll</w:t></w:r></w:sdtContent></w:sdt><w:fldSimple w:instr="AUTHOR"><w:r><w:t>Ola</w:t></w:r></w:fldSimple></w:p>',
        ),
      }),
    );
    expect(xml).not.toMatch(/moveFrom|moveTo|sdt|fldSimple/);
    expect(xml).toMatch(/<w:del w:id="2"><w:r><w:t>gammel<\/w:t><\/w:r><\/w:del><w:ins w:id="3"><w:r><w:t>ny<\/w:t>/);
    expect(xml).toMatch(/kontroll.*Ola/);
  });

  it.each([
    ['<w:checkBox><w:default w:val="1"/></w:checkBox>', "☒"],
    ['<w:checkBox><w:default w:val="1"/><w:checked w:val="0"/></w:checkBox>', "☐"],
    ["<w:checkBox><w:checked/></w:checkBox>", "☒"],
    ['<w:checkBox><w:default w:val="0"/></w:checkBox>', "☐"],
  ])("draws the legacy check box %s as %s", async (boks, tegn) => {
    const xml = await dokumentXml(await docx({ "word/document.xml": dokument(`<w:p><w:r><w:fldChar w:fldCharType="begin"><w:ffData>${boks}</w:ffData></w:fldChar></w:r></w:p>`) }));
    expect(xml).toContain(`<w:r><w:rPr><w:rStyle w:val="VuzuvIkkeTekst"/></w:rPr><w:t>${tegn}</w:t></w:r>`);
  });

  it("brings LibreOffice's right-floating text box into the flow as a table after its paragraph", async () => {
    const xml = await dokumentXml(testdata("lo.docx"));
    expect(xml).not.toContain("txbxContent");
    expect(xml).not.toContain("AlternateContent");
    const etter = xml.slice(xml.indexOf("Avsnitt med tekstboks."));
    expect(etter).toMatch(/^Avsnitt med tekstboks\.<\/w:t><\/w:r><\/w:p><w:tbl><w:tblPr><w:tblStyle w:val="VuzuvBoksHoyre"\/><w:tblW w:w="2834" w:type="dxa"\/>/);
    expect(etter).toMatch(/<w:top w:val="single" w:sz="6" w:space="0" w:color="3465a4"\/>/);
    expect(etter).toMatch(/<w:shd w:val="clear" w:color="auto" w:fill="729fcf"\/>/);
    expect(etter.match(/Tekstboks: Kari Hansen/g)).toHaveLength(1);
  });

  it.each([
    ["<wp:positionH><wp:posOffset>2500000</wp:posOffset></wp:positionH>", "VuzuvBoksHoyre"],
    ["<wp:positionH><wp:posOffset>100</wp:posOffset></wp:positionH>", "VuzuvBoksVenstre"],
    ["<wp:positionH><wp:align>outside</wp:align></wp:positionH>", "VuzuvBoksHoyre"],
    ["<wp:positionH><wp:align>center</wp:align></wp:positionH>", null],
  ])("floats an anchored, square-wrapped text box with %s as %s", async (pos, stil) => {
    const WP = 'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"';
    const boks = `<w:r><w:drawing><wp:anchor ${WP}>${pos}<wp:extent cx="635000" cy="100"/><wp:wrapSquare/><w:txbxContent><w:p><w:r><w:t>Boks</w:t></w:r></w:p></w:txbxContent></wp:anchor></w:drawing></w:r>`;
    const xml = await dokumentXml(await docx({ "word/document.xml": dokument(`<w:p>${boks}<w:r><w:t>Før</w:t></w:r></w:p>`) }));
    const tabell = xml.slice(xml.indexOf("<w:tbl>"));
    expect(tabell.includes(`<w:tblStyle w:val="${stil}"/>`)).toBe(stil !== null);
    expect(tabell).toContain('<w:tblW w:w="1000" w:type="dxa"/>');
    expect(xml.indexOf("Før")).toBeLessThan(xml.indexOf("<w:tbl>"));
  });
});

describe("style texts", () => {
  it.each([
    ["font-family: Calibri; line-height: 1.08;", 'font-family: "Calibri", "Vuzuv Sans", sans-serif; --vuzuv-lh: 1.2207; line-height: calc(1.08 * var(--vuzuv-lh, 1.17));'],
    ["p{font-family:'Times New Roman', serif}", 'p{font-family: "Times New Roman", "Vuzuv Serif", serif; --vuzuv-lh: 1.149}'],
    ["font-family: var(--docx-majorHAnsi-font)", "font-family: var(--docx-majorHAnsi-font); --vuzuv-lh: 1.1724"],
    ["--docx-majorHAnsi-font: Cambria", '--docx-majorHAnsi-font: "Cambria", "Vuzuv Serif", serif'],
    ["line-height: calc(100% + 3pt)", "line-height: max(calc(var(--vuzuv-lh, 1.17) * 1em), 3pt)"],
    ["@import url(x.css); a{}", " a{}"],
    ["background: url(http://x/y.png)", "background: none"],
    ["background: url('data:image/png;base64,AA')", "background: url('data:image/png;base64,AA')"],
    ['li::before{content:"\\f0fc"}', 'li::before{content:"✔"}'],
  ])("%s", (inn, ut) => {
    expect(rettStiltekst(inn, skriftvariabler(["--docx-majorHAnsi-font: Cambria; --docx-minorHAnsi-font: Calibri"]))).toBe(ut);
  });

  it("hides nothing: display none becomes the dashed underline with its marker", () => {
    expect(rettStiltekst(".x{display:none}", new Map())).toMatch(/^\.x\{background-image: linear-gradient\(to right, #8c8c8c 50%, transparent 50%\);.*--vuzuv-skjult: 1\}$/);
  });

  it("knows Word's line heights and the symbol characters", () => {
    expect([linjefaktor("Calibri"), linjefaktor(" SEGOE UI "), linjefaktor("Ukjent")]).toEqual([1.2207, 1.33, 1.17]);
    expect(oversettSymboler("\uf0fc\uf0a8\uf021")).toBe("✔☐•");
  });
});

describe("wordGjengiver", () => {
  it("lays out a python-docx document: hidden text shown, the symbol and check box not text, the header read once", async () => {
    const v = await vis(testdata("fem_sider.docx"));
    expect(v.art).toBe("word");
    expect(v.rot.querySelector(".vis-word-stiler style")).not.toBeNull();
    const sider = v.deler.map((d) => d.el);
    expect(v.deler.map((d) => d.navn)).toEqual(["Side 1", "Side 2", "Side 3", "Side 4", "Side 5"]);
    expect(sider.every((s) => s.parentElement!.classList.contains("vis-word-omslag"))).toBe(true);
    const hoder = sider.map((s) => s.querySelector<HTMLElement>(":scope > header")!);
    expect(hoder.map((h) => h.dataset.del)).toEqual(Array(5).fill("topptekst"));
    expect(hoder.map((h) => h.classList.contains("vis-word-kopi"))).toEqual([true, true, true, true, false]);
    // The body comes first in the tree, the header shows first on screen.
    expect(sider[0]!.firstElementChild!.localName).toBe("article");
    expect(hoder[0]!.style.order).toBe("-1");

    const skjult = v.rot.querySelector(".vis-word-skjult")!;
    expect(skjult.textContent).toBe(" Skjult merknad om Kari.");
    expect((skjult as HTMLElement).style.display).toBe("");
    const symbol = v.rot.querySelector(".vis-word-symbol")!;
    expect([symbol.textContent, symbol.classList.contains("nt")]).toEqual(["✔", true]);
    const boks = Array.from(v.rot.querySelectorAll(".nt")).find((e) => e.textContent === "☒");
    expect(boks).toBeDefined();
  });

  it("shows LibreOffice's tracked change, footnote and hidden text, and keeps nothing that loads or runs", async () => {
    const v = await vis(testdata("lo.docx"));
    const tekst = v.rot.querySelector(".vis-word-kropp")!.textContent!;
    expect(tekst).toContain("lagt til tekst");
    expect(tekst).toContain("Tekstboks: Kari Hansen");
    expect(v.rot.querySelector("ins")?.textContent).toBe("lagt til tekst");
    expect(v.rot.querySelector(".vis-word-skjult")?.textContent).toBe("skjult tekst");
    const noter = v.rot.querySelector<HTMLElement>("ol[data-del='fotnoter']")!;
    expect(noter.textContent).toContain("01017012345");
    expect(v.rot.querySelector("sup.nt.vis-word-notetall")).not.toBeNull();
    for (const a of Array.from(v.rot.querySelectorAll("a"))) expect(a.hasAttribute("href")).toBe(false);
    for (const img of Array.from(v.rot.querySelectorAll("img"))) expect(img.getAttribute("src") ?? "data:").toMatch(/^data:/);
    expect(v.rot.querySelector("[id], iframe, script, link, object, embed")).toBeNull();
    expect(v.rot.querySelector('[class*="VuzuvBoksHoyre" i]')).not.toBeNull();
    for (const s of Array.from(v.rot.querySelectorAll("style"))) expect(s.textContent).not.toMatch(/url\((?!\s*['"]?data:)|@import/);
    v.lukk!();
  });

  it("puts comments in a stripe, numbered, with author and date", async () => {
    const C = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
    const bytes = await docx({
      "[Content_Types].xml":
        '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/></Types>',
      "_rels/.rels": '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>',
      "word/_rels/document.xml.rels": '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="c1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments" Target="comments.xml"/></Relationships>',
      "word/document.xml": dokument('<w:p><w:commentRangeStart w:id="7"/><w:r><w:t>Ola Nordmann</w:t></w:r><w:commentRangeEnd w:id="7"/><w:r><w:commentReference w:id="7"/></w:r></w:p>'),
      "word/comments.xml": `<?xml version="1.0"?><w:comments ${C}><w:comment w:id="7" w:author="Kari Hansen" w:date="2026-03-01T10:05:00Z"><w:p><w:r><w:t>Sjekk <w:b/>navnet</w:t></w:r></w:p></w:comment></w:comments>`,
    });
    const v = await vis(bytes);
    const stripe = v.stripe!;
    expect(stripe.className).toBe("vis-word-stripe");
    expect(stripe.querySelector("h3")!.textContent).toBe("Kommentarer");
    const hode = stripe.querySelector(".vis-word-kommentarhode")!;
    expect(hode.classList.contains("nt")).toBe(true);
    expect(hode.textContent).toMatch(/^1 · Kari Hansen · 1\. mar\S* 2026, \d\d:05$/);
    expect(stripe.textContent).toContain("Sjekk navnet");
    expect(v.rot.querySelector(".vis-word-kommentarmerke.nt")!.textContent).toBe("1");
    expect(v.deler).toEqual([]);
  });
});

describe("nummererFotnoter", () => {
  const side = (html: string) => {
    const s = document.createElement("section");
    s.innerHTML = html;
    return s;
  };
  it("numbers references through the document and lists each page's own notes", () => {
    // The layout put both notes on the first page; pagination moved the second reference to page 2.
    const sider = [
      side('<article><p>a<sup class="nt vis-word-notetall">1</sup></p></article><ol><li>Note en</li><li>Note to</li></ol>'),
      side('<article><p>b<sup class="nt vis-word-notetall">2</sup></p></article>'),
      side("<article><p>c</p></article>"),
    ];
    nummererFotnoter(sider, document);
    expect(sider.map((s) => s.querySelector("ol")?.textContent ?? null)).toEqual(["Note en", "Note to", null]);
    expect(sider[1]!.querySelector("ol")!.start).toBe(2);
    expect(sider[1]!.querySelector("sup")!.textContent).toBe("2");
  });
  it("leaves the notes alone when references and notes do not add up", () => {
    const sider = [side('<article><p>a<sup class="nt vis-word-notetall">1</sup></p></article><ol><li>en</li><li>to</li></ol>')];
    nummererFotnoter(sider, document);
    expect(sider[0]!.querySelectorAll("li")).toHaveLength(2);
  });
});
