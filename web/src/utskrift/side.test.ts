// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { PDFDocument } from "pdf-lib";
import { csvRader, kuttSider, lagPdf, liggendeCsv, slåSammen, svartUt, synligTekst, tomSide } from "./side";
import { tilBase64 } from "../grunn/tekstkoding";

const celler = (tekst: string) => csvRader(tekst).map((r) => r.map((c) => tekst.slice(c.start, c.end)));

describe("csvRader", () => {
  it.each([
    ["semicolons win a tie", "a;b,c\n1;2,3\n", [["a", "b,c"], ["1", "2,3"]]],
    ["commas when the first line has more", "a,b,c;d\n1,2,3\n", [["a", "b", "c;d"], ["1", "2", "3"]]],
    ["quotes hold separators and line breaks", 'navn;notat\n"Ola";"a;b\nc"\n', [["navn", "notat"], ['"Ola"', '"a;b\nc"']]],
    ["empty lines are no rows, a lone empty cell neither", "a;b\n\n\n1;2", [["a", "b"], ["1", "2"]]],
    ["a one-cell row with text is kept", "overskrift\nx;y\n", [["overskrift"], ["x", "y"]]],
  ])("%s", (_n, tekst, ventet) => expect(celler(tekst)).toEqual(ventet));

  it("lays a row of seven cells landscape, six portrait", () => {
    expect(liggendeCsv(csvRader("1;2;3;4;5;6\n"))).toBe(false);
    expect(liggendeCsv(csvRader("1;2;3;4;5;6\n1;2;3;4;5;6;7\n"))).toBe(true);
  });
});

describe("svartUt", () => {
  it("covers every occurrence, a label split over nodes by one box, longest label first, literally", () => {
    const rot = document.createElement("div");
    rot.innerHTML = "<p>Til <b>[Person</b> 1] og [Person 12], ikke [Person 1x.</p><style>.a{content:'[Person 1]'}</style><p>[Person 1]</p>";
    const n = svartUt(rot, ["[Person 1]", "[Person 12]", "", "[Person 1]"]);
    expect(n).toBe(3);
    expect(synligTekst(rot)).toBe("Til  og , ikke [Person 1x.");
    const bokser = rot.querySelectorAll("span[aria-label='sladdet']");
    expect(bokser).toHaveLength(3);
    for (const b of Array.from(bokser)) {
      expect((b as HTMLElement).style.display).toBe("inline-block");
      expect(b.textContent).toBe("");
    }
    expect(rot.querySelector("style")!.textContent).toContain("[Person 1]");
  });

  it("puts the legal basis on its box in white, and a label with regex characters matches as written", () => {
    const rot = document.createElement("div");
    rot.textContent = "Fødselsnummer [FØDSELSNUMMER.1] står her, ikke [FØDSELSNUMMERx1]";
    expect(svartUt(rot, ["[FØDSELSNUMMER.1]"], { "[FØDSELSNUMMER.1]": "Offl. § 13" })).toBe(1);
    const boks = rot.querySelector<HTMLElement>("span[aria-label='sladdet']")!;
    expect(boks.textContent).toBe("Offl. § 13");
    expect(boks.style.color).toBe("rgb(255, 255, 255)");
    expect(synligTekst(rot)).toBe("Fødselsnummer Offl. § 13 står her, ikke [FØDSELSNUMMERx1]");
  });

  it("covers nothing without labels", () => {
    const rot = document.createElement("div");
    rot.textContent = "Ingenting her";
    expect(svartUt(rot, [])).toBe(0);
    expect(rot.textContent).toBe("Ingenting her");
  });
});

describe("tomSide", () => {
  it.each([
    ["only blanks, zero-width and no-break spaces", "<header>Topp</header><p> \u200b\u00a0</p><footer>1</footer>", true],
    ["text", "<p>Hei</p>", false],
    ["a picture", "<p><img></p>", false],
    ["a table", "<table><tr><td></td></tr></table>", false],
    ["a black box", "<p><span aria-label='sladdet'></span></p>", false],
    ["nothing but header and footer", "<header>Topp</header>", false],
  ])("%s", (_n, html, tom) => {
    const side = document.createElement("section");
    side.innerHTML = html;
    expect(tomSide(side)).toBe(tom);
  });
});

describe("kuttSider", () => {
  const rekt = { x: 0, y: 0, w: 1000, h: 2000 };
  it("keeps a rectangle up to 1.02 pages whole", () => {
    expect(kuttSider({ ...rekt, h: 714 }, 707, [])).toHaveLength(1);
  });
  it("cuts at the page height, before a line it would cut, unless that line starts high on the page", () => {
    const sider = kuttSider(rekt, 707, [[690, 720], [1300, 1420]]);
    // 707 falls inside 690–720: the page ends at 690. 1397 falls inside 1300–1420,
    // which starts 610 below the page top (more than 0.3 H): it ends at 1300.
    expect(sider.map((s) => [s.y, s.h])).toEqual([[0, 690], [690, 610], [1300, 700]]);
  });
  it("makes no page of a remainder of one pixel", () => {
    expect(kuttSider({ ...rekt, h: 1415 }, 707, []).map((s) => s.h)).toEqual([707, 707]);
  });
  it("cuts through a line that starts within the top 0.3 of the page", () => {
    expect(kuttSider({ ...rekt, h: 1000 }, 707, [[100, 900]]).map((s) => s.h)).toEqual([707, 293]);
  });
});

describe("slåSammen", () => {
  async function pdf(b: number, h: number) {
    const d = await PDFDocument.create();
    d.addPage([b, h]).drawText("x", { x: 10, y: 10 });
    return tilBase64(await d.save());
  }
  it("puts flowing pages on A4 with the margin, others at 0.75 of their rectangle, with the copy's metadata", async () => {
    // The third is the host's print of a Letter page: 0.8 pt a pixel, the paper rounded to whole points.
    const ut = await PDFDocument.load(await slåSammen(
      [await pdf(595.5, 757.2), await pdf(750, 375), await pdf(653, 845)],
      [{ x: 0, y: 0, w: 794, h: 1010.9, marg: 56, liggende: false }, { x: 0, y: 0, w: 1000, h: 500 }, { x: 0, y: 0, w: 816, h: 1056 }],
      "brev",
    ), { updateMetadata: false });
    const sider = ut.getPages().map((p) => p.getSize());
    expect(sider[0].width).toBeCloseTo(595.5, 1);
    expect(sider[0].height).toBeCloseTo(794 * Math.SQRT2 * 0.75, 1);
    expect(sider[1]).toEqual({ width: 750, height: 375 });
    expect(sider[2]).toEqual({ width: 612, height: 792 });
    expect(ut.getTitle()).toBe("brev");
    expect(ut.getProducer()).toBe("Vuzuv");
    expect(ut.getCreator()).toBe("Vuzuv");
    expect(ut.getSubject()).toBe("Renset kopi med svart sladd.");
  });
});

describe("lagPdf", () => {
  it.each(["xlsx", "pptx", "xlsm", "potx"])("fails on a broken .%s package rather than print its zipped bytes as text", async (ext) => {
    let skrevet = false;
    const jobb = { id: "1", b64: tilBase64(new TextEncoder().encode("PK\u0003\u0004")), ext, navn: `a.pdf`, lapper: [] };
    await expect(lagPdf(jobb, async () => ((skrevet = true), []))).rejects.toThrow();
    expect(skrevet).toBe(false);
    expect(document.body.children).toHaveLength(0);
  });
});
