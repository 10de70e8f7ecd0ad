// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { extractPptx } from "../../documents/presentasjon";
import type { Visningsfil } from "./kontrakt";
import { nummer, pptxGjengiver, punkttegn } from "./pptx";

// presentasjon.pptx: LibreOffice's pptx of the flat ODP in testdata/lag_presentasjon.py.
const testdata = (navn: string) => new Uint8Array(readFileSync(join(import.meta.dirname, "testdata", navn)));
const tom: Visningsfil = { id: "1", name: "a.pptx", ext: "pptx", path: "", relative: "a.pptx", size: 1, text: "" };

async function vis(bytes: Uint8Array) {
  const uttrekk = await extractPptx(bytes);
  return pptxGjengiver.gjengi(bytes, { ...tom, text: uttrekk.text, blocks: uttrekk.blocks }, document);
}
const synlig = (el: Element) => {
  const kopi = el.cloneNode(true) as Element;
  kopi.querySelectorAll(".nt, style").forEach((n) => n.remove());
  return (kopi.textContent ?? "").replace(/\s+/g, " ");
};

const P = 'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
const REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const rels = (...r: [string, string, string][]) => `<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${r.map(([id, t, m]) => `<Relationship Id="${id}" Type="${REL}/${t}" Target="${m}"/>`).join("")}</Relationships>`;
const sp = (innhold: string, ph = "", xfrm = '<a:xfrm><a:off x="0" y="0"/><a:ext cx="4572000" cy="1000000"/></a:xfrm>') =>
  `<p:sp><p:nvSpPr><p:cNvPr id="2" name="Boks"/><p:cNvSpPr/><p:nvPr>${ph}</p:nvPr></p:nvSpPr><p:spPr>${xfrm}</p:spPr><p:txBody><a:bodyPr/>${innhold}</p:txBody></p:sp>`;
const tre = (former: string) => `<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>${former}</p:spTree></p:cSld>`;

/** A presentation of one slide over one layout and master; `deler` adds or replaces parts. */
async function lagPptx(lysbilde: string, deler: Record<string, string> = {}, sldSz = '<p:sldSz cx="9144000" cy="6858000"/>'): Promise<Uint8Array> {
  const zip = new JSZip();
  const alle: Record<string, string> = {
    "_rels/.rels": rels(["rId1", "officeDocument", "ppt/presentation.xml"]),
    "ppt/presentation.xml": `<p:presentation ${P}><p:sldIdLst><p:sldId id="256" r:id="rId2"/></p:sldIdLst>${sldSz}</p:presentation>`,
    "ppt/_rels/presentation.xml.rels": rels(["rId2", "slide", "slides/slide1.xml"]),
    "ppt/slides/slide1.xml": `<p:sld ${P}>${tre(lysbilde)}</p:sld>`,
    "ppt/slides/_rels/slide1.xml.rels": rels(["rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"]),
    "ppt/slideLayouts/slideLayout1.xml": `<p:sldLayout ${P}>${tre("")}</p:sldLayout>`,
    "ppt/slideLayouts/_rels/slideLayout1.xml.rels": rels(["rId1", "slideMaster", "../slideMasters/slideMaster1.xml"]),
    "ppt/slideMasters/slideMaster1.xml": `<p:sldMaster ${P}>${tre(sp('<a:p><a:r><a:t>Malens logo</a:t></a:r></a:p>'))}<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/></p:sldMaster>`,
    ...deler,
  };
  for (const [n, x] of Object.entries(alle)) zip.file(n, x);
  return zip.generateAsync({ type: "uint8array" });
}

describe("punkttegn and nummer", () => {
  it.each([
    ["Ø", "Wingdings", "➢"], ["§", "Wingdings", "▪"], ["\uf0fc", "Wingdings", "✓"], ["x", "Wingdings", "•"], ["·", "Symbol", "•"], ["–", "Arial", "–"], ["q", undefined, "❑"], ["–", undefined, "–"],
  ])("%s in %s is %s", (tegn, skrift, ventet) => expect(punkttegn(tegn, skrift)).toBe(ventet));

  it.each([
    ["arabicPeriod", 3, "3."], ["alphaLcParenR", 28, "ab)"], ["romanUcPeriod", 14, "XIV."], ["arabicParenBoth", 2, "(2)"], ["arabicPlain", 7, "7"], ["alphaUcMinus", 1, "- A -"],
  ])("%s %s is %s", (type, n, ventet) => expect(nummer(type, n)).toBe(ventet));
});

describe("pptxGjengiver", () => {
  it("draws LibreOffice's slides: text boxes, a list, a table, a group, a picture, a hidden slide, notes in the stripe", async () => {
    const v = await vis(testdata("presentasjon.pptx"));
    expect(v.art).toBe("pptx");
    expect(v.enOmGangen).toBe(false);
    expect(v.deler.map((d) => [d.id, d.navn, !!d.skjult])).toEqual([["lysbilde-1", "Lysbilde 1", false], ["lysbilde-2", "Lysbilde 2", true], ["lysbilde-3", "Lysbilde 3", false]]);
    const [en, to, tre] = v.deler.map((d) => d.el);
    expect(synlig(en)).toContain("Møteplan for saken");
    expect(synlig(en)).toContain("Kontakt Kari Nordmann om vedtaket");
    expect(synlig(en)).toMatch(/Første punkt.*Andre punkt/);
    expect(to.classList.contains("pptx-skjult")).toBe(true);
    expect(to.querySelector(".pptx-hode")?.textContent).toContain("Skjult lysbilde");
    expect(synlig(to)).toContain("Innhold på et skjult lysbilde");
    const tabell = tre.querySelector("table.pptx-tabell")!;
    expect(synlig(tabell)).toMatch(/Navn.*Rolle.*Per Hansen.*Leder/);
    expect(synlig(tre.querySelector(".pptx-gruppe")!)).toMatch(/I gruppen venstre.*I gruppen høyre/);
    const bilde = tre.querySelector<HTMLImageElement>(".pptx-bilde img")!;
    expect(bilde.src).toMatch(/^(blob:|data:image\/png)/);
    expect(tre.querySelector(".pptx-bilde")?.getAttribute("title")).toContain("Bildebeskrivelse av Ola");
    expect(tre.querySelector(".pptx-ansiktsflate")?.getAttribute("data-slor-medie")).toBe("ppt/media/image1.png");
    // Lengths are shares of the slide width.
    expect(en.querySelector<HTMLElement>(".pptx-figur")!.style.left).toMatch(/cqw$/);
    const stripe = v.stripe!;
    expect(stripe.querySelector("details[open] summary")?.textContent).toBe("Notater");
    expect(stripe.textContent).toContain("Bare i notatene: ring Ola");
    const seksjon = (navn: string) => Array.from(stripe.querySelectorAll("details")).find((d) => d.querySelector("summary")?.textContent === navn);
    expect(seksjon("Tekst i oppsett og maler")?.open).toBe(false);
    expect(seksjon("Tekst i oppsett og maler")?.textContent).toContain("Click to edit the title text format");
    expect(seksjon("Annen tekst i filen")).toBeUndefined();
    expect(synlig(stripe)).not.toContain("Kontakt Kari Nordmann");
  });

  it("inherits a title's position from the layout, hides master shapes when asked, counts lists across levels", async () => {
    const tittel = '<p:ph type="title"/>';
    const oppsett = `<p:sldLayout ${P} showMasterSp="0">${tre(sp("<a:p><a:endParaRPr/></a:p>", tittel, '<a:xfrm><a:off x="914400" y="457200"/><a:ext cx="4572000" cy="914400"/></a:xfrm>'))}</p:sldLayout>`;
    const liste = [
      ['<a:pPr><a:buAutoNum type="arabicPeriod"/></a:pPr>', "en"],
      ['<a:pPr><a:buAutoNum type="arabicPeriod"/></a:pPr>', "to"],
      ['<a:pPr lvl="1"><a:buAutoNum type="alphaLcParenR"/></a:pPr>', "under"],
      ['<a:pPr><a:buAutoNum type="arabicPeriod"/></a:pPr>', "tre"],
      ['<a:pPr><a:buAutoNum type="romanUcPeriod" startAt="4"/></a:pPr>', "ny type"],
      ['<a:pPr><a:buFont typeface="Wingdings"/><a:buChar char="Ø"/></a:pPr>', "pil"],
    ].map(([pPr, t]) => `<a:p>${pPr}<a:r><a:t>${t}</a:t></a:r></a:p>`).join("");
    const bytes = await lagPptx(sp('<a:p><a:r><a:t>Tittelen</a:t></a:r></a:p>', tittel, "") + sp(liste, "", '<a:xfrm><a:off x="0" y="2000000"/><a:ext cx="4572000" cy="3000000"/></a:xfrm>'), { "ppt/slideLayouts/slideLayout1.xml": oppsett });
    const v = await pptxGjengiver.gjengi(bytes, { ...tom, text: "Tittelen\nen\nSkjult navn Ola Berg\n" }, document);
    const annen = Array.from(v.stripe!.querySelectorAll("details")).find((d) => d.querySelector("summary")?.textContent === "Annen tekst i filen")!;
    expect(synlig(annen)).toBe("Skjult navn Ola Berg");
    const slide = v.deler[0].el;
    const figurer = Array.from(slide.querySelectorAll<HTMLElement>(".pptx-lag-egne > .pptx-figur"));
    expect(parseFloat(figurer[0].style.left)).toBeCloseTo(10, 4);
    expect(slide.querySelector(".pptx-lag-mal")).toBeNull();
    expect(slide.textContent).not.toContain("Malens logo");
    const punkter = Array.from(slide.querySelectorAll(".pptx-punkt")).map((p) => p.textContent);
    expect(punkter).toEqual(["1.", "2.", "a)", "3.", "IV.", "➢"]);
  });

  it("shows the master layer, and mends a slide size of 0 and a crop that leaves nothing", async () => {
    const pic = (crop: string) =>
      `<p:pic><p:nvPicPr><p:cNvPr id="3" name="Bilde"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId9"/>${crop}</p:blipFill><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="914400" cy="914400"/></a:xfrm></p:spPr></p:pic>`;
    const png = Uint8Array.from(atob("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="), (c) => c.charCodeAt(0));
    const zip = await JSZip.loadAsync(
      await lagPptx(pic('<a:srcRect l="60000" r="40000"/>') + pic('<a:srcRect l="10000"/>'), {
        "ppt/slides/_rels/slide1.xml.rels": rels(["rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"], ["rId9", "image", "../media/image1.png"]),
      }, '<p:sldSz cx="0" cy="-5"/>'),
    );
    zip.file("ppt/media/image1.png", png);
    const v = await pptxGjengiver.gjengi(await zip.generateAsync({ type: "uint8array" }), tom, document);
    const slide = v.deler[0].el;
    expect(slide.querySelector(".pptx-lag-mal")?.textContent).toContain("Malens logo");
    expect(slide.querySelector<HTMLElement>(".pptx-lysbilde")!.style.aspectRatio).toBe("9144000 / 6858000");
    const bilder = slide.querySelectorAll(".pptx-bilde");
    expect(bilder[0].querySelector("img")).toBeNull();
    expect(bilder[0].textContent).toBe("Bilde som ikke kan vises");
    const img = bilder[1].querySelector<HTMLImageElement>("img")!;
    expect(img.style.width).toBe(`${(100 / 0.9).toFixed(3)}%`);
    expect(slide.querySelector<HTMLElement>(".pptx-lag-egne .pptx-figur")!.style.width).toBe("10cqw");
  });

  it("shows the layouts of a presentation without slides, and a package without a presentation", async () => {
    const bytes = await lagPptx("", {
      "ppt/presentation.xml": `<p:presentation ${P}><p:sldIdLst/></p:presentation>`,
      "ppt/slideLayouts/slideLayout1.xml": `<p:sldLayout ${P}><p:cSld name="Tittel og innhold"><p:spTree/></p:cSld></p:sldLayout>`,
    });
    const v = await pptxGjengiver.gjengi(bytes, tom, document);
    expect(v.deler.map((d) => d.navn)).toEqual(["Oppsett 1: Tittel og innhold"]);
    const zip = new JSZip();
    zip.file("x.txt", "ikke en presentasjon");
    const feil = await pptxGjengiver.gjengi(await zip.generateAsync({ type: "uint8array" }), tom, document);
    expect(feil.deler).toEqual([]);
    expect(feil.rot.querySelector(".pptx-feil")?.textContent).toBe("Fant ikke presentasjonen i filen.");
  });
});
