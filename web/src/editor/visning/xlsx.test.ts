// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { extractWorkbook } from "../../documents/arbeidsbok";
import type { Visningsfil } from "./kontrakt";
import { formaterTall, formaterTekst } from "./tallformat";
import { justerTall, lesArbeidsbok, xlsxGjengiver } from "./xlsx";

// Workbooks made by testdata/lag_ark.py (openpyxl, and LibreOffice's .xls).
const testdata = (navn: string) => new Uint8Array(readFileSync(join(import.meta.dirname, "testdata", navn)));
const NB = "\u00a0";

async function vis(navn: string) {
  const bytes = testdata(navn);
  const ext = navn.split(".").pop()!;
  const uttrekk = await extractWorkbook(ext === "xls" ? (await import("../../documents/arbeidsbok")).xlsTilXlsx(bytes).xlsx : bytes);
  const fil: Visningsfil = { id: "1", name: navn, ext, path: "", relative: navn, size: bytes.length, text: uttrekk.text, blocks: uttrekk.blocks };
  return xlsxGjengiver.gjengi(bytes, fil, document);
}
const synlig = (el: Element) => {
  const kopi = el.cloneNode(true) as Element;
  kopi.querySelectorAll(".nt, style").forEach((n) => n.remove());
  return kopi.textContent ?? "";
};

describe("formaterTall", () => {
  it.each([
    [1234567.891, "#,##0.00", `1${NB}234${NB}567,89`],
    [-5, '#,##0 "kr";-#,##0 "kr"', "-5 kr"],
    [60, "dd.mm.yyyy", "29.02.1900"],
    [45000.75, "dd.mm.yyyy hh:mm", "15.03.2023 18:00"],
    [0.5, "# ?/?", "1/2"],
    [1.25, "# ?/?", "1 1/4"],
    [1e11, "General", "1E+11"],
    [0.1, "General", "0,1"],
    [123456789012, "General", "1,23457E+11"],
    [1 / 3, "General", "0,333333333"],
    [5, "0.##", "5,"],
    [5, '0.## "kr"', "5 kr"],
    [1.005, "0.00", "1,01"],
    [0.256, "0.0%", "25,6%"],
    [12345, "0.00E+00", "1,23E+04"],
    [12345, "##0.0E+0", "12,3E+3"],
    [1234567, "#,##0,", `1${NB}235`],
    [0, '#,##0;-#,##0;"null"', "null"],
    [-3, "0;[Red]0", "3"],
    [45000, "dddd d. mmmm yyyy", "onsdag 15. mars 2023"],
    [45000, "mmm.yy", "mar.23"],
    [1.5, "[h]:mm:ss", "36:00:00"],
    [0.75, "h:mm AM/PM", "6:00 PM"],
    [-1, "dd.mm.yyyy", "########"],
    [1500, '[>=1000]#,##0,"k";0', "2k"],
    [12, "[$kr-414] #,##0.00", "kr 12,00"],
  ])("%s in %s shows %s", (v, kode, ventet) => {
    expect(formaterTall(v, kode).tekst).toBe(ventet);
  });

  it("gives the colour of the chosen section", () => {
    expect(formaterTall(-3, "0;[Red]0")).toEqual({ tekst: "3", farge: "#ff0000" });
    expect(formaterTall(3, "0;[Red]0").farge).toBeUndefined();
  });

  it("puts text into the text section", () => {
    expect(formaterTekst("Ola", '0;0;0;"Navn: "@').tekst).toBe("Navn: Ola");
    expect(formaterTekst("Ola", "General").tekst).toBe("Ola");
  });
});

describe("justerTall", () => {
  it("marks what the extracted text lacks", () => {
    expect(justerTall(`1${NB}234,50`, "1234.5")).toEqual([
      { t: "1", nt: false }, { t: NB, nt: true }, { t: "234", nt: false }, { t: ",", nt: true }, { t: "5", nt: false }, { t: "0", nt: true },
    ]);
    expect(justerTall(`1${NB}234,50`, "1 234,50").every((b) => !b.nt)).toBe(true);
    expect(justerTall("12", undefined)).toEqual([{ t: "12", nt: false }]);
  });
});

describe("lesArbeidsbok", () => {
  it("reads sheets, states, merges, comments, names, headers and pictures of an openpyxl workbook", async () => {
    const bok = await lesArbeidsbok(testdata("ark.xlsx"));
    expect(bok.ark.map((a) => [a.navn, a.skjult])).toEqual([["Oversikt", 0], ["Skjult", 1], ["Veldig", 2], ["Bred", 0]]);
    const a = bok.ark[0];
    expect(a.sammenslått).toEqual([{ r1: 4, c1: 1, r2: 4, c2: 2 }]);
    expect(a.frys).toEqual({ rader: 1, kol: 0 });
    expect(a.kolinfo.get(3)?.skjult).toBe(true);
    expect(a.kommentarer[0]).toMatchObject({ ref: "B2", forfatter: "Revisor" });
    expect(a.kommentarer[0].linjer.join(" ")).toContain("Sjekk beløpet");
    expect(a.hodeBunn).toEqual([{ hvor: "Topptekst", biter: ["Fortrolig topptekst"] }]);
    expect(a.bilder).toHaveLength(1);
    expect(a.rader.get(3)?.find((c) => c.c === 1)?.formel).toBe(true);
    expect(bok.definerteNavn).toEqual([{ navn: "Beløpet", ref: "Oversikt!$B$2" }]);
    expect(bok.egenskaper).toEqual(expect.arrayContaining([{ felt: "Tittel", verdi: "Lønnsliste" }, { felt: "Forfatter", verdi: "Ola Forfatter" }]));
  });
});

describe("xlsxGjengiver", () => {
  it("shows the grid with Norwegian numbers, one sheet at a time, and the stripe", async () => {
    const v = await vis("ark.xlsx");
    expect(v.art).toBe("xlsx");
    expect(v.enOmGangen).toBe(true);
    expect(v.deler.map((d) => [d.id, d.navn, !!d.skjult])).toEqual([["ark1", "Oversikt", false], ["ark2", "Skjult", true], ["ark3", "Veldig", true], ["ark4", "Bred", false]]);
    expect(v.deler.map((d) => d.el.hidden)).toEqual([false, true, true, true]);
    const første = v.deler[0].el;
    expect(første.textContent).toContain(`1${NB}234${NB}567,89`);
    expect(første.textContent).toContain("15.03.2023");
    expect(første.textContent).toContain("1/2");
    expect(synlig(første)).toContain("Kari Nordmann");
    // The column letters and row numbers are not document text.
    expect(første.querySelector("tr.xl-hode")?.classList.contains("nt")).toBe(true);
    expect(første.querySelector("th[title='Skjult kolonne']")?.textContent).toBe("D");
    // The merge corner spans two columns; the covered value goes to the stripe.
    const hjørne = Array.from(første.querySelectorAll("td")).find((td) => td.textContent === "Over to")!;
    expect(hjørne.colSpan).toBe(2);
    expect(første.textContent).not.toContain("Skjult verdi");
    const stripe = v.stripe!.textContent!;
    for (const t of ["Kommentarer og notater", "Sjekk beløpet", "Skjult under sammenslåtte celler", "Oversikt!C5", "Skjult verdi", "Arknavn", "Definerte navn", "Beløpet", "Topp- og bunntekst", "Oversikt: Topptekst", "Fortrolig topptekst", "Dokumentegenskaper", "Lønnsliste"])
      expect(stripe).toContain(t);
    // The overflowing text takes in the empty columns on its right.
    const lang = Array.from(første.querySelectorAll("td")).find((td) => td.textContent?.startsWith("Lang tekst"))!;
    expect(lang.classList.contains("xl-ov")).toBe(true);
    expect(første.querySelector("img.xl-bilde")?.getAttribute("src")).toMatch(/^(blob:|data:image\/png)/);
  });

  it("marks hidden sheets, switches sheets by tab and folds a long empty run of rows", async () => {
    const v = await vis("ark.xlsx");
    expect(v.deler[1].el.textContent).toContain("Skjult ark: vises ikke i Excel før det tas frem.");
    expect(v.deler[2].el.textContent).toContain("Veldig skjult ark: vises ikke i Excel og kan bare gjøres synlig med makro.");
    expect(v.deler[0].el.querySelector(".xl-faner")?.textContent).toContain("Veldig (veldig skjult)");
    let valgt = -1;
    v.rot.addEventListener("xl-ark", (e) => (valgt = (e as CustomEvent).detail.ark));
    v.deler[0].el.querySelector<HTMLButtonElement>("button[data-ark='3']")!.click();
    expect(valgt).toBe(3);
    expect(v.deler.map((d) => d.el.hidden)).toEqual([true, true, true, false]);
    expect(v.deler[3].el.textContent).toContain("Rad 200–399 er tomme");
    expect(v.deler[3].el.textContent).toContain("Etter gapet");
  });

  it("shows LibreOffice's .xls of the same book", async () => {
    const v = await vis("ark.xls");
    expect(v.deler.map((d) => d.navn)).toEqual(["Oversikt", "Skjult", "Veldig", "Bred"]);
    expect(v.deler[0].el.textContent).toContain(`1${NB}234${NB}567,89`);
    expect(v.deler[0].el.textContent).toContain("Kari Nordmann");
  });

  it("holds a long sheet's pieces empty until built, each with the texts its markup gets and the styles it uses", async () => {
    class Observatør {
      observe() {}
      disconnect() {}
    }
    vi.stubGlobal("IntersectionObserver", Observatør);
    const v = await vis("lang.xlsx");
    vi.unstubAllGlobals();
    const biter = v.utsatte!;
    const plasser = [...v.rot.querySelectorAll<HTMLElement>(".xl-blokk.vis-bit")];
    expect(biter.map((u) => u.el)).toEqual(plasser);
    expect(biter.length).toBeGreaterThan(20);
    // Only the first piece is there to paint the first screen.
    expect(biter.map((u) => u.bygget)).toEqual(biter.map((_, i) => i === 0));
    expect(plasser.slice(1).every((el) => el.childElementCount === 0 && parseFloat(el.style.minHeight) > 0)).toBe(true);
    expect(biter.flatMap((u) => u.tekster)).toEqual(expect.arrayContaining(["Kari Nordmann", "Linje én\nLinje to", "Rik ", "tekst her", "15.02.2023"]));

    for (const u of biter) u.bygg();
    const stiler = [...v.rot.querySelectorAll("style")].map((s) => s.textContent).join("\n");
    for (const u of biter) {
      const noder: string[] = [];
      const gå = document.createTreeWalker(u.el, NodeFilter.SHOW_TEXT);
      for (let n = gå.nextNode(); n; n = gå.nextNode()) if (!n.parentElement!.closest(".nt, style")) noder.push((n as Text).data);
      expect(noder).toEqual(u.tekster);
      for (const el of u.el.querySelectorAll("[class]"))
        for (const k of el.classList) if (/^x[sk]\d+$/.test(k)) expect(stiler).toContain(`.${k}{`);
    }
    // A merge is not cut between two pieces.
    const hjørne = [...v.rot.querySelectorAll("td")].find((td) => td.textContent === "Over kanten")!;
    expect(hjørne.rowSpan).toBe(4);
    expect(hjørne.closest("table")!.querySelectorAll("tr").length).toBeGreaterThan(hjørne.closest("tr")!.rowIndex + 3);
    v.lukk!();
  });

  it("escapes document text and keeps it out of the markup", async () => {
    const JSZip = (await import("jszip")).default;
    const zip = new JSZip();
    zip.file("[Content_Types].xml", "<Types/>");
    zip.file("xl/workbook.xml", '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="r"><sheets><sheet name="&lt;img src=x onerror=alert(1)&gt;" r:id="rId1"/></sheets></workbook>');
    zip.file("xl/_rels/workbook.xml.rels", '<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/></Relationships>');
    zip.file("xl/worksheets/sheet1.xml", '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&lt;script&gt;x()&lt;/script&gt;</t></is></c></row></sheetData></worksheet>');
    const bytes = await zip.generateAsync({ type: "uint8array" });
    const fil: Visningsfil = { id: "1", name: "a.xlsx", ext: "xlsx", path: "", relative: "a.xlsx", size: 1, text: "" };
    const v = await xlsxGjengiver.gjengi(bytes, fil, document);
    expect(v.rot.querySelector("script, img[onerror]")).toBeNull();
    expect(v.rot.textContent).toContain("<script>x()</script>");
    expect(v.deler[0].navn).toBe("<img src=x onerror=alert(1)>");
  });
});

describe("the sheet's columns", () => {
  /** Each column letter's width as the view lays it out, and the header edge that drags it. */
  async function kolonner() {
    const v = await vis("kolonner.xlsx");
    const ark = v.deler[0].el;
    const cols = [...ark.querySelectorAll("table.xl-tabell col")].map((c) => Number(/(\d+)px\)/.exec(c.getAttribute("style") ?? "")?.[1]));
    const hode = [...ark.querySelectorAll("tr.xl-hode th")];
    const bredde = (bokstav: string) => cols[hode.findIndex((th) => th.textContent === bokstav)];
    return { v, ark, bredde, kant: (bokstav: string) => hode.find((th) => th.textContent === bokstav)!.querySelector<HTMLElement>(".xl-dra")! };
  }

  it.each([
    ["A: the longest name beside a value, not the heading that runs over empty cells", "A", 25 * 7 + 10],
    ["B: an identity number written as text", "B", 11 * 7 + 10],
    ["C: a number in its shown format", "C", `1${NB}234${NB}567,89`.length * 7 + 10],
    ["D: the width the author set", "D", 35],
    ["E: a long text, no wider than the bound", "E", 320],
    ["F: a text with nothing to its right runs over and keeps the standard width", "F", 64],
  ])("%s", async (_navn, bokstav, ventet) => {
    expect((await kolonner()).bredde(bokstav)).toBe(ventet);
  });

  it("widen and narrow by dragging a header's right edge, for every piece of the sheet, and not below a sliver", async () => {
    const { ark, kant } = await kolonner();
    const rutenett = ark.querySelector<HTMLElement>(".xl-rutenett")!;
    const total = Number(rutenett.dataset.bredde);
    const a = kant("A");
    const mus = (type: string, clientX: number, mål: EventTarget = window) => mål.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0, clientX }));
    mus("mousedown", 100, a);
    mus("mousemove", 160);
    expect([rutenett.style.getPropertyValue(`--xk${a.dataset.kol}`), rutenett.style.getPropertyValue("--xl-bredde")]).toEqual([`${185 + 60}px`, `${total + 60}px`]);
    mus("mouseup", 160);
    mus("mousemove", 400);
    expect(rutenett.style.getPropertyValue(`--xk${a.dataset.kol}`)).toBe("245px");
    mus("mousedown", 300, a);
    mus("mousemove", 0);
    mus("mouseup", 0);
    expect(rutenett.style.getPropertyValue(`--xk${a.dataset.kol}`)).toBe("16px");
    // Every table of the sheet reads the same variables.
    expect([...ark.querySelectorAll("table.xl-tabell")].every((t) => t.getAttribute("style")!.includes("var(--xl-bredde"))).toBe(true);
  });
});
