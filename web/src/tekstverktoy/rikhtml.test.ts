// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { farge, htmlAvsnitt, htmlTilTekst, punkter, rensetHtml, skriftnavn, skrivLapper, tekstOgBiter, tekstTilHtml } from "./rikhtml";

const fixtur = (navn: string) => readFileSync(join(__dirname, "testdata", navn), "utf8");

/** Every element and attribute of cleaned HTML, for checking nothing outside the allowed set survives. */
function elementerOgAttributter(html: string): { tagger: Set<string>; attributter: Set<string> } {
  const boks = document.createElement("div");
  boks.innerHTML = html;
  const tagger = new Set<string>();
  const attributter = new Set<string>();
  for (const el of boks.querySelectorAll("*")) {
    tagger.add(el.tagName);
    for (const a of el.attributes) attributter.add(a.name);
  }
  return { tagger, attributter };
}

describe("paste cleaner", () => {
  it.each([
    { navn: "white space collapses as a browser shows it", inn: "<p>  a \n\t b  </p><p> c</p>", ut: "<p>a b</p><p>c</p>" },
    { navn: "a blank before a block end and after a blank goes", inn: "<div>ord <b> fet </b> </div>", ut: "<div>ord <b>fet</b></div>" },
    { navn: "PRE keeps its lines as line breaks", inn: "<pre>a  b\nc</pre>", ut: "<div>a  b<br>c</div>" },
    { navn: "pre-wrap keeps lines too", inn: '<div style="white-space: pre-wrap">x\ny</div>', ut: "<div>x<br>y</div>" },
    { navn: "FONT becomes SPAN with its colour and face", inn: '<font color="#c00000" face="Georgia">r</font>', ut: '<span style="color: rgb(192, 0, 0); font-family: Georgia;">r</span>' },
    { navn: "only listed style properties stay", inn: '<span style="font-weight: bold; position: fixed; background-image: url(x)">v</span>', ut: '<span style="font-weight: bold;">v</span>' },
    { navn: "a page break keeps its class, another HR loses it", inn: '<hr class="sideskift" id="x"><hr class="annet">', ut: '<hr class="sideskift"><hr>' },
    { navn: "unknown blocks become DIV, inline elements SPAN", inn: "<section><h5>T</h5><a href='x'>lenke</a></section>", ut: "<div><div>T</div><span>lenke</span></div>" },
    { navn: "one leading and trailing blank of the fragment go, with empty elements", inn: " <span> </span>midt <b> </b>", ut: "midt" },
    { navn: "comments are removed", inn: "a<!-- b -->c", ut: "ac" },
  ])("$navn", ({ inn, ut }) => {
    expect(rensetHtml(inn)).toBe(ut);
  });

  it.each([
    { navn: "a two-cell row is one line with a tab", inn: "<table><tr><td><p>a</p></td><td>b<br></td></tr></table>", tekst: "a\tb" },
    { navn: "two rows are two lines", inn: "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>", tekst: "a\tb\nc\td" },
    { navn: "a heading, paragraph and list are lines", inn: "<h1>T</h1><p>x <b>y</b></p><ul><li>1</li><li>2</li></ul>", tekst: "T\nx y\n1\n2\n" },
  ])("plain text: $navn", ({ inn, tekst }) => {
    expect(htmlTilTekst(rensetHtml(inn)).replace(/\n$/, "")).toBe(tekst.replace(/\n$/, ""));
  });

  it("LibreOffice's HTML of a python-docx file keeps the words, the formatting and the table row", () => {
    const renset = rensetHtml(fixtur("libreoffice-vedtak.html"));
    const tekst = htmlTilTekst(renset);
    expect(tekst).toContain("Vedtak om tilskudd\n");
    expect(tekst).toContain("Søker: Kari Nordmann, født 01.02.1980.");
    expect(tekst).toContain("Rød tekst i Georgia 14 pt");
    expect(tekst).toContain("Telefon\t912 34 567");
    expect(tekst).not.toMatch(/@page|margin-bottom|python-docx/);
    const { tagger, attributter } = elementerOgAttributter(renset);
    expect([...attributter]).toEqual(expect.arrayContaining(["style"]));
    expect([...attributter].filter((a) => a !== "style" && a !== "class")).toEqual([]);
    expect(tagger.has("TABLE")).toBe(false);
    const avsnitt = htmlAvsnitt(renset);
    const kari = avsnitt.flatMap((a) => a.biter).find((b) => b.tekst === "Kari Nordmann");
    expect(kari?.fet).toBe(true);
    const rød = avsnitt.flatMap((a) => a.biter).find((b) => b.tekst.startsWith("Rød"));
    expect(rød).toMatchObject({ farge: "C00000", skrift: "Georgia", pt: 14 });
    expect(avsnitt.filter((a) => a.punkt === "•").map((a) => a.biter.map((b) => b.tekst).join(""))).toEqual(["Første punkt", "Andre punkt"]);
  });

  it("a hostile web page keeps only its text and the allowed formatting", () => {
    const renset = rensetHtml(fixtur("fiendtlig-side.html"));
    const { tagger, attributter } = elementerOgAttributter(renset);
    const lov = new Set(["B", "STRONG", "I", "EM", "U", "S", "STRIKE", "SUB", "SUP", "P", "DIV", "BR", "HR", "H1", "H2", "H3", "UL", "OL", "LI", "SPAN", "BLOCKQUOTE"]);
    expect([...tagger].filter((t) => !lov.has(t))).toEqual([]);
    expect([...attributter]).toEqual(["style"]);
    expect(renset).not.toMatch(/angriper|javascript:|onload|onerror|onclick|alert|url\(|behavior|lekket|cookie/i);
    const tekst = htmlTilTekst(renset);
    for (const borte of ["Stjålet tittel", "Ola Hemmelig", "SVG-tekst", "Ramme", "Objekttekst", "Bilde av Per", "Uten skript"]) expect(tekst).not.toContain(borte);
    expect(tekst).toContain("Les om Kari Nordmann her.");
    expect(tekst).toContain("Navn\tPer Hansen");
    expect(tekst).toContain("linje 1\nlinje 2");
    // The quoted font name with an attribute inside is kept only as a CSS value and rejected by the paragraph model.
    const fet = htmlAvsnitt(renset).flatMap((a) => a.biter).find((b) => b.tekst === "Fet linje");
    expect(fet?.fet).toBe(true);
    expect(fet?.skrift).toBeUndefined();
  });

  it("cleaning runs nothing: handlers of the pasted page never fire", async () => {
    const w = window as unknown as Record<string, unknown>;
    delete w.lekket;
    const boks = document.createElement("div");
    document.body.appendChild(boks);
    boks.innerHTML = rensetHtml(fixtur("fiendtlig-side.html"));
    await new Promise((r) => setTimeout(r, 20));
    expect(w.lekket).toBeUndefined();
    boks.remove();
  });
});

describe("plain text of formatted content", () => {
  it("blocks start and end lines, a line break adds one, text nodes know their offsets", () => {
    const rot = document.createElement("div");
    rot.innerHTML = "<div>Hei <b>Kari</b></div><div><br></div><p>slutt</p>";
    const { tekst, biter } = tekstOgBiter(rot);
    expect(tekst).toBe("Hei Kari\n\nslutt\n");
    expect(biter.map((b) => [b.node.data, b.start])).toEqual([["Hei ", 0], ["Kari", 4], ["slutt", 10]]);
  });

  it("labels are written over spans across element borders, from the end backwards", () => {
    const rot = document.createElement("div");
    rot.innerHTML = "<div>Kari <b>Nordmann</b> bor i <i>Storgata</i> 5</div>";
    skrivLapper(rot, [
      { start: 0, end: 13, lapp: "[Person 1]" },
      { start: 20, end: 30, lapp: "[Adresse 2]" },
    ]);
    expect(tekstOgBiter(rot).tekst).toBe("[Person 1] bor i [Adresse 2]\n");
    expect(rot.querySelectorAll("span.rt-lapp").length).toBe(2);
  });

  it("plain text becomes one DIV per line, escaped", () => {
    expect(tekstTilHtml("a<b>\n\nc&")).toBe("<div>a&lt;b&gt;</div><div><br></div><div>c&amp;</div>");
    const rot = document.createElement("div");
    rot.innerHTML = tekstTilHtml("a<b>\n\nc&");
    expect(tekstOgBiter(rot).tekst).toBe("a<b>\n\nc&\n");
  });
});

describe("paragraph model", () => {
  it("reads block and run properties", () => {
    const html =
      '<h2>Tittel</h2><div style="text-align: justify; line-height: 1.5; margin-left: 24px">a<br>b</div>' +
      '<ol><li>en</li><li>to</li></ol><blockquote>sitat</blockquote><blockquote style="margin-left: 10pt">innrykk</blockquote>' +
      '<hr><hr class="sideskift"><p><span style="font-size: 16px; background-color: rgba(0,0,0,0)">x</span><sup>2</sup><s>y</s><u>z</u></p>';
    const a = htmlAvsnitt(html);
    expect(a[0]).toMatchObject({ nivå: 2, biter: [{ tekst: "Tittel", fet: true }] });
    expect(a[1]).toMatchObject({ just: "both", linje: 1.5, innrykk: 18, biter: [{ tekst: "a" }] });
    expect(a[2]).toMatchObject({ just: "both", linje: 1.5, innrykk: 18, biter: [{ tekst: "b" }] });
    expect(a[3]).toMatchObject({ punkt: "1.", innrykk: 36 });
    expect(a[4]).toMatchObject({ punkt: "2." });
    expect(a[5]).toMatchObject({ sitat: true, innrykk: 36 });
    expect(a[6].sitat).toBeUndefined();
    expect(a[6].innrykk).toBe(10);
    expect(a[7]).toEqual({ biter: [], strek: true });
    expect(a[8]).toEqual({ biter: [], skift: true });
    expect(a[9].biter).toEqual([{ tekst: "x", pt: 12 }, { tekst: "2", hevet: "super" }, { tekst: "y", gjennom: true }, { tekst: "z", understrek: true }]);
  });

  it.each([
    ["Georgia", "Georgia"],
    ["'Times New Roman', serif", "Times New Roman"],
    ['"Arial\\" onmouseover=\\"x"', undefined],
    ["}{\\field{\\*\\fldinst HYPERLINK x}}", undefined],
    ["Font<script>", undefined],
    ["sans-serif", undefined],
  ])("font name %j gives %j", (inn, ut) => {
    expect(skriftnavn(inn)).toBe(ut);
  });

  it.each([
    ["12pt", 12], ["16px", 12], ["x-large", 18], ["abc", undefined], ["NaNpt", undefined], ["-4pt", undefined], ["1e400pt", undefined],
  ])("size %j gives %j", (inn, ut) => {
    expect(punkter(inn as string)).toBe(ut);
  });

  it.each([
    ["#abc", "AABBCC"], ["rgb(255, 0, 16)", "FF0010"], ["rgba(1, 2, 3, 0)", undefined], ["hotpink(1)", undefined],
  ])("colour %j gives %j", (inn, ut) => {
    expect(farge(inn as string)).toBe(ut);
  });
});
