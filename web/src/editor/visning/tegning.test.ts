// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { diagramdata, lesDiagram, tegnDiagram, type Diagraminfo } from "./diagram";
import {
  cssFarge, cssGradient, egenBaner, fargeFra, forhåndsbane, lesFargekart, lesTema, regnFormel, snittfarge, STANDARDTEMA, tegnForm, tekstinnrykk, type Fargerom, type Tegnekontekst,
} from "./tegning";
import { RUTENETT, tegnTabell } from "./tegningtabell";

const A = 'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';
const xml = (s: string) => new DOMParser().parseFromString(s.replace(/^<(\w+:\w+)/, `<$1 ${A}`), "application/xml").documentElement;
const rom: Fargerom = { tema: STANDARDTEMA, kart: lesFargekart(null) };
const kt = (): Tegnekontekst => ({ document, lengde: (emu) => `${Math.round((emu / 12700) * 100) / 100}pt`, rom });

describe("colours", () => {
  it.each([
    ['<a:schemeClr val="accent1"><a:lumMod val="75000"/></a:schemeClr>', "rgb(47,85,151)"],
    ['<a:schemeClr val="tx1"/>', "rgb(0,0,0)"],
    ['<a:schemeClr val="bg1"><a:lumMod val="85000"/></a:schemeClr>', "rgb(217,217,217)"],
    // A tint in linear light: 50% of black is not grey 128 but 188.
    ['<a:srgbClr val="000000"><a:tint val="50000"/></a:srgbClr>', "rgb(188,188,188)"],
    ['<a:srgbClr val="FF0000"><a:shade val="50000"/></a:srgbClr>', "rgb(188,0,0)"],
    ['<a:prstClr val="darkGreen"/>', "rgb(0,100,0)"],
    ['<a:prstClr val="ukjent"/>', "rgb(0,0,0)"],
    ['<a:sysClr val="window"/>', "rgb(255,255,255)"],
    ['<a:sysClr val="windowText" lastClr="123456"/>', "rgb(18,52,86)"],
    ['<a:scrgbClr r="100000" g="50000" b="-5"/>', "rgb(255,128,0)"],
    ['<a:hslClr hue="0" sat="100000" lum="50000"/>', "rgb(255,0,0)"],
    ['<a:srgbClr val="FF0000"><a:alpha val="50000"/><a:alphaMod val="50000"/></a:srgbClr>', "rgba(255,0,0,0.25)"],
    ['<a:schemeClr val="accent1"><a:hueOff val="10800000"/></a:schemeClr>', "rgb(196,150,68)"],
    ['<a:srgbClr val="zz"/>', "transparent"],
  ])("%s is %s", (el, css) => {
    expect(cssFarge(fargeFra(xml(el), rom))).toBe(css);
  });

  it("reads a theme and a colour map over the base", () => {
    const tema = lesTema(xml('<a:theme><a:themeElements><a:clrScheme><a:dk1><a:sysClr val="windowText" lastClr="111111"/></a:dk1><a:accent1><a:srgbClr val="ABCDEF"/></a:accent1></a:clrScheme><a:fontScheme><a:majorFont><a:latin typeface="Aptos Display"/></a:majorFont></a:fontScheme></a:themeElements></a:theme>'));
    expect([tema.farger.dk1, tema.farger.accent1, tema.farger.lt1, tema.overskrift, tema.brødtekst]).toEqual(["111111", "ABCDEF", "FFFFFF", "Aptos Display", "Calibri"]);
    const kart = lesFargekart(xml('<p:clrMap bg1="dk1" tx1="lt1"/>'));
    expect(cssFarge(fargeFra(xml('<a:schemeClr val="bg1"/>'), { tema, kart }))).toBe("rgb(17,17,17)");
    expect(kart.accent2).toBe("accent2");
  });

  it.each([
    ['<a:gradFill><a:gsLst/></a:gradFill>', "transparent"],
    ['<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs></a:gsLst></a:gradFill>', "rgb(255,0,0)"],
    ['<a:gradFill><a:gsLst><a:gs pos="100000"><a:srgbClr val="0000FF"/></a:gs><a:gs pos="33333"><a:srgbClr val="FF0000"/></a:gs></a:gsLst><a:lin ang="5400000"/></a:gradFill>', "linear-gradient(180deg, rgb(255,0,0) 33.3%, rgb(0,0,255) 100%)"],
    ['<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"/></a:gs><a:gs pos="100000"><a:srgbClr val="0000FF"/></a:gs></a:gsLst><a:path path="circle"/></a:gradFill>', "radial-gradient(ellipse at center, rgb(255,0,0) 0%, rgb(0,0,255) 100%)"],
  ])("gradient %s", (el, css) => {
    expect(cssGradient(xml(el), rom)).toBe(css);
  });

  it("averages a gradient's resolvable stops", () => {
    const g = xml('<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FF0000"><a:alpha val="50000"/></a:srgbClr></a:gs><a:gs pos="1"><a:srgbClr val="0000FF"/></a:gs><a:gs pos="2"><a:srgbClr val="x"/></a:gs></a:gsLst></a:gradFill>');
    expect(snittfarge(g, rom)).toEqual({ r: 128, g: 0, b: 128, a: 0.5 });
  });
});

describe("shapes", () => {
  const form = (geom: string, fyll = '<a:solidFill><a:srgbClr val="4472C4"/></a:solidFill>') => xml(`<p:sp><p:spPr>${geom}${fyll}</p:spPr></p:sp>`);

  it("draws a star5 with ten points and a cloud as a plain box", () => {
    const stjerne = forhåndsbane("star5", 100, 100)![0]!;
    expect(stjerne.match(/[ML]/g)).toHaveLength(10);
    expect(forhåndsbane("cloud", 100, 100)).toBeUndefined();
    const sky = tegnForm({ form: form('<a:prstGeom prst="cloud"/>') }, 914400, 914400, kt())!;
    expect(sky.className).toBe("pptx-flate");
    const svg = tegnForm({ form: form('<a:prstGeom prst="star5"/>') }, 914400, 914400, kt())!;
    expect(svg.getAttribute("class")).toBe("pptx-svg");
    expect(svg.getAttribute("viewBox")).toBe("-25400 -25400 965200 965200");
    expect(svg.querySelector("path")!.getAttribute("fill")).toBe("rgb(68,114,196)");
  });

  it.each([
    ["ellipse", "50%"],
    ["roundRect", "8.3% / 16.7%"],
    ["flowChartTerminator", "25% / 50%"],
  ])("gives %s the corners %s", (prst, hjørner) => {
    const el = tegnForm({ form: form(`<a:prstGeom prst="${prst}"/>`) }, 200, 100, kt()) as HTMLElement;
    expect(el.style.borderRadius).toBe(hjørner);
  });

  it("draws nothing without fill and line, and never fills a connector", () => {
    expect(tegnForm({ form: form('<a:prstGeom prst="rect"/>', "<a:noFill/>") }, 10, 10, kt())).toBeNull();
    const linje = xml('<p:cxnSp><p:spPr><a:prstGeom prst="line"/><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill><a:ln w="12700"><a:solidFill><a:srgbClr val="00FF00"/></a:solidFill><a:prstDash val="dash"/><a:tailEnd type="triangle"/></a:ln></p:spPr></p:cxnSp>');
    const svg = tegnForm({ form: linje }, 100, 100, kt())!;
    const bane = svg.querySelector("path:not(marker path)")!;
    expect([bane.getAttribute("fill"), bane.getAttribute("stroke"), bane.getAttribute("stroke-dasharray")]).toEqual(["none", "rgb(0,255,0)", "50800 38100"]);
    expect(bane.getAttribute("marker-end")).toMatch(/^url\(#/);
    expect(bane.hasAttribute("marker-start")).toBe(false);
  });

  it("takes the fill of a theme style reference with its colour as phClr", () => {
    const tema = { ...STANDARDTEMA, fyll: [xml('<a:solidFill><a:schemeClr val="phClr"><a:lumMod val="50000"/></a:schemeClr></a:solidFill>')] };
    const sp = xml('<p:sp><p:spPr><a:prstGeom prst="rect"/></p:spPr><p:style><a:fillRef idx="1"><a:srgbClr val="FF0000"/></a:fillRef></p:style></p:sp>');
    const el = tegnForm({ form: sp }, 10, 10, { ...kt(), rom: { ...rom, tema } }) as HTMLElement;
    expect(el.style.background).toBe("rgb(128, 0, 0)");
  });

  it.each([
    ["*/ w 1 0", 0],
    ["+/ w h 0", 0],
    ["*/ w 1 2", 50],
    ["+- w 10 h", 60],
    ["?: -1 5 7", 7],
    ["pin 0 150 100", 100],
    ["sqrt -4", 0],
    ["mod 3 4 0", 5],
    ["at2 1 1", 2700000],
    ["cos 10 5400000", 0],
    ["ukjent 1 2", 0],
    ["max ukjentVariabel -3", 0],
  ])("the formula %s gives %d", (formel, verdi) => {
    expect(regnFormel(formel, { w: 100, h: 50 })).toBeCloseTo(verdi, 6);
  });

  it("draws custom geometry from its guides and paths, scaled to the shape", () => {
    const egen = xml(
      '<a:custGeom><a:gdLst><a:gd name="midt" fmla="*/ w 1 2"/><a:gd name="null" fmla="*/ w 1 0"/></a:gdLst><a:pathLst><a:path w="100" h="100"><a:moveTo><a:pt x="null" y="0"/></a:moveTo><a:lnTo><a:pt x="100" y="100"/></a:lnTo><a:close/></a:path>' +
        '<a:path fill="none" stroke="0"><a:moveTo><a:pt x="midt" y="0"/></a:moveTo><a:arcTo wR="50" hR="50" stAng="0" swAng="21600000"/></a:path></a:pathLst></a:custGeom>',
    );
    const [a, b] = egenBaner(egen, 200, 100);
    expect(a).toEqual({ d: "M0 0L200 100Z", fylt: true, strøket: true });
    expect(b!.fylt).toBe(false);
    expect(b!.strøket).toBe(false);
    expect(b!.d.match(/A/g)).toHaveLength(2);
    expect(b!.d).not.toMatch(/NaN|Infinity/);
  });

  it.each([
    ["ellipse", [14.64, 14.64, 14.64, 14.64]],
    ["diamond", [25, 25, 25, 25]],
    ["triangle", [25, 50, 25, 0]],
    ["hexagon", [15, 0, 15, 0]],
    ["rect", [0, 0, 0, 0]],
  ] as const)("text insets of %s", (prst, innrykk) => {
    expect(tekstinnrykk(prst, 100, 100).map((x) => Math.round(x * 100) / 100)).toEqual(innrykk);
  });
});

describe("tegnTabell", () => {
  const tabell = (stil: string, flagg = 'firstRow="1" bandRow="1"', rader = 3) =>
    xml(
      `<a:tbl><a:tblPr ${flagg}><a:tableStyleId>${stil}</a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol w="914400"/><a:gridCol w="914400"/></a:tblGrid>` +
        Array.from({ length: rader }, (_, r) => `<a:tr h="370840"><a:tc><a:txBody><a:p><a:r><a:t>R${r}</a:t></a:r></a:p></a:txBody></a:tc><a:tc${r === 1 ? ' hMerge="1"' : ""}><a:txBody><a:p><a:r><a:t>x</a:t></a:r></a:p></a:txBody><a:tcPr anchor="ctr"/></a:tc></a:tr>`).join("") +
        "</a:tbl>",
    );

  it("gives the grid style every border 1pt in tx1 and no fill", () => {
    const t = tegnTabell(tabell(RUTENETT), document.createElement("div"), kt());
    const celler = Array.from(t.querySelectorAll("td"));
    expect(celler).toHaveLength(5);
    for (const td of celler) {
      for (const side of ["left", "right", "top", "bottom"]) expect(td.style.getPropertyValue(`border-${side}`)).toBe("1pt solid rgb(0, 0, 0)");
      expect(td.style.background).toBe("");
    }
    expect(t.style.width).toBe("144pt");
    expect(t.querySelectorAll("col")).toHaveLength(2);
    expect(celler[1]!.style.verticalAlign).toBe("middle");
  });

  it("approximates a known built-in style: header row filled bold, bands tinted", () => {
    const t = tegnTabell(tabell("{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"), document.createElement("div"), kt());
    const [hode, rad1, rad2] = Array.from(t.querySelectorAll("tr")).map((tr) => tr.querySelector("td")!);
    expect(hode!.style.background).toBe("rgb(68, 114, 196)");
    expect(hode!.querySelector("p")!.style.fontWeight).toBe("bold");
    expect(hode!.style.getPropertyValue("border-bottom")).toBe("3pt solid rgb(255, 255, 255)");
    expect(rad1!.style.background).not.toBe(rad2!.style.background);
  });

  it("reads a style of the package's table styles", () => {
    const stiler = xml(
      '<a:tblStyleLst def="{X}"><a:tblStyle styleId="{X}"><a:wholeTbl><a:tcTxStyle b="on"><a:srgbClr val="00FF00"/></a:tcTxStyle><a:tcStyle><a:tcBdr><a:insideH><a:ln w="25400"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln></a:insideH></a:tcBdr><a:fill><a:solidFill><a:srgbClr val="EEEEEE"/></a:solidFill></a:fill></a:tcStyle></a:wholeTbl></a:tblStyle></a:tblStyleLst>',
    );
    const t = tegnTabell(tabell("", ""), document.createElement("div"), { ...kt(), tabellstiler: stiler });
    const td = t.querySelector("td")!;
    expect(td.style.background).toBe("rgb(238, 238, 238)");
    expect(td.style.getPropertyValue("border-bottom")).toBe("2pt solid rgb(255, 0, 0)");
    expect(td.style.getPropertyValue("border-top-style")).toBe("none");
    expect([td.querySelector("p")!.style.color, td.querySelector("p")!.style.fontWeight]).toEqual(["rgb(0, 255, 0)", "bold"]);
  });
});

describe("charts", () => {
  const diagram = (type: string, serier: string, ekstra = "") =>
    xml(`<c:chartSpace><c:chart><c:title><c:tx><c:rich><a:p><a:r><a:t>Salg</a:t></a:r></a:p></c:rich></c:tx></c:title><c:plotArea><c:${type}Chart>${ekstra}${serier}</c:${type}Chart><c:valAx><c:title><c:tx><c:rich><a:p><a:r><a:t>Kroner</a:t></a:r></a:p></c:rich></c:tx></c:title></c:valAx></c:plotArea></c:chart></c:chartSpace>`);
  const serie = (navn: string, verdier: string[]) =>
    `<c:ser><c:tx><c:strRef><c:strCache><c:pt idx="0"><c:v>${navn}</c:v></c:pt></c:strCache></c:strRef></c:tx><c:cat><c:strRef><c:strCache>${verdier.map((_, i) => `<c:pt idx="${i}"><c:v>K${i}</c:v></c:pt>`).join("")}</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:numCache>${verdier.map((v, i) => `<c:pt idx="${i}"><c:v>${v}</c:v></c:pt>`).join("")}</c:numCache></c:numRef></c:val></c:ser>`;
  const attributter = (el: Element) => Array.from(el.querySelectorAll("*")).flatMap((e) => Array.from(e.attributes, (a) => a.value));

  it("draws a pie of 0 and 5 as one full circle", () => {
    const boks = tegnDiagram(diagram("pie", serie("A", ["0", "5"])), document.createElement("div"), kt());
    expect(boks.querySelectorAll("circle")).toHaveLength(1);
    expect(boks.querySelectorAll("path")).toHaveLength(0);
    expect(boks.querySelector(".pptx-diagram-tittel")!.textContent).toBe("Salg");
    expect(boks.querySelector(".pptx-forklaring.nt")!.textContent).toBe("K0K1");
  });

  it.each([
    ["a pie summing to 0 draws no sectors, only its legend", "pie", ["0", "-2"]],
    ["columns of only zeros stay on the zero line", "bar", ["0", "0"]],
    ["a line of only zeros", "line", ["0", "0", "0"]],
    ["an area of non-numbers", "area", ["x", ""]],
  ])("%s, and no NaN or Infinity reaches an attribute", (_navn, type, verdier) => {
    const boks = tegnDiagram(diagram(type, serie("A", verdier)), document.createElement("div"), kt());
    expect(attributter(boks).join(" ")).not.toMatch(/NaN|Infinity/);
    if (type === "pie") {
      expect(boks.querySelectorAll("path, circle")).toHaveLength(0);
      expect(boks.querySelector(".pptx-forklaring")).not.toBeNull();
    }
  });

  it("draws two column series with categories below and a legend", () => {
    const boks = tegnDiagram(diagram("bar", serie("A", ["1", "2,5"]) + serie("B", ["-1", "3"]), '<c:barDir val="col"/>'), document.createElement("div"), kt());
    expect(boks.querySelectorAll("rect")).toHaveLength(4);
    expect(boks.querySelector(".pptx-kategorier.nt")!.textContent).toBe("K0K1");
    expect(boks.querySelector(".pptx-forklaring")!.textContent).toBe("AB");
    const info = lesDiagram(diagram("bar", serie("A", ["1", "2,5"])), rom)!;
    expect(info.serier[0]!.verdier).toEqual([1, 2.5]);
    expect(info.akser).toEqual(["Kroner"]);
  });

  it("shows a chart without series as a label and puts its texts into the data block", () => {
    let info: Diagraminfo | undefined;
    const boks = tegnDiagram(diagram("bar", ""), document.createElement("div"), kt(), (i) => (info = i));
    expect(boks.querySelector(".pptx-etikett.nt")!.textContent).toBe("Diagram");
    expect(boks.querySelector("svg")).toBeNull();
    const blokk = diagramdata(info!, "Lysbilde 2", document, new Set());
    expect(blokk.querySelector("h4.nt")!.textContent).toBe("Lysbilde 2");
    expect(blokk.textContent).toContain("Salg");
    expect(blokk.textContent).toContain("Kroner");
  });

  it("lists series in the data block, marking texts shown before", () => {
    const vist = new Set<string>(["K0"]);
    const info = lesDiagram(diagram("bar", serie("Ola", ["1", "2"])), rom)!;
    const blokk = diagramdata(info, "Lysbilde 1", document, vist);
    const celler = Array.from(blokk.querySelectorAll("th, td"));
    expect(celler.map((c) => [c.textContent, c.classList.contains("nt")])).toEqual([
      ["Ola", false], ["K0", true], ["K1", false], ["", true], ["1", false], ["2", false],
    ]);
  });
});
