// @integrasjon: starts pdffonts, pdftoppm, pdftotext, tesseract
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { degrees, PDFDocument, PDFName, PDFNumber, PDFString, StandardFonts } from "pdf-lib";
import { beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { brukNodeLerret } from "./testhjelp";
import { pdfAdvarsler, pdfMetadata, pdfNokkelId } from "./pdfegenskaper";
import { kodbarTekst, pdfFeltbokser } from "./pdffelt";
import { pdfDpi, pdfSidebilder } from "./pdfsidebilder";
import { KODELISTESIDER, skrivRensetPdf, tokenIBoks, type Forsidedata } from "./pdfskriver";
import { pdfSiderSomTekst, pdfSpennPerSide, pdfTekst, samleSperretTekst, type Sidespenn } from "./pdftekst";
import { hentTekst, lesefeilTekst } from "./tekstuttrekk";

// Fixtures are made by testdata/pdf/lag.py (reportlab and LibreOffice).
const fil = (navn: string) => new Uint8Array(readFileSync(join("testdata/pdf", navn)));
const FNR = "13097248022";

beforeAll(() => {
  brukNodeLerret();
});

function finnAlle(...verdier: Array<[string, string]>) {
  return (tekst: string): Sidespenn[] =>
    verdier.flatMap(([verdi, token]) => {
      const ut: Sidespenn[] = [];
      for (let i = tekst.indexOf(verdi); i >= 0; i = tekst.indexOf(verdi, i + 1)) ut.push({ start: i, end: i + verdi.length, token });
      return ut;
    });
}

const mappe = mkdtempSync(join(tmpdir(), "vuzuv-pdf-"));
function pdftotext(bytes: Uint8Array, ...valg: string[]): string {
  const sti = join(mappe, `t${Math.random().toString(36).slice(2)}.pdf`);
  writeFileSync(sti, bytes);
  return execFileSync("pdftotext", [...valg, sti, "-"], { encoding: "utf8" });
}

describe("pdfTekst", () => {
  it.each<[string, string, string[]]>([
    ["letter-spaced words, and letters drawn one by one", "sperret.pdf", ["Nordmann\n", "Ola Nordmann\n", "Hansen\n", "Navn: Per Hansen"]],
    ["a filled field after its label", "skjema.pdf", ["Navn:\nKari Nordmann\nIngen verdi her:"]],
    ["an encrypted PDF without a user password", "kryptert.pdf", ["Kryptert brev til Kari Nordmann"]],
    ["a rotated line", "rotert.pdf", ["Rett linje med Kari Nordmann\nSkrå linje med Ola Nordmann"]],
    ["small caps, and a turned letter-spaced line", "kapiteler_rotert.pdf", ["KONTAKTPERSON MARTE KVAMME\nMottatt fra Jonas Fossum, telefon +47 22 33 44 55"]],
    ["a LibreOffice PDF", "libreoffice.pdf", ["Side 1: Kari Nordmann bor i Storgata 5, 0150 Oslo.\nAvsnitt 1 med"]],
    [
      "words drawn out of order, upright and turned, and columns drawn one after the other",
      "stokket.pdf",
      ["Lege: Håvard Lien\nPasient Kari Nordmann, fnr 13097248022\nNeste linje står i orden.\nMottatt fra Ola Nordmann\n", "Venstre spalte en\nVenstre spalte to\nHøyre spalte en\n"],
    ],
  ])("reads %s", async (_navn, navn, deler) => {
    const [side] = await pdfTekst(fil(navn));
    for (const d of deler) expect(side.text).toContain(d);
    for (const e of side.items) expect(side.text.slice(e.start, e.end)).toBe(e.str);
  });

  it("marks rotated text and gives its box around the turned baseline", async () => {
    const [side] = await pdfTekst(fil("rotert.pdf"));
    const [rett, skrå] = side.items;
    expect(rett.rot).toBe(false);
    expect(skrå.rot).toBe(true);
    expect(skrå.bbox.y1 - skrå.bbox.y0).toBeGreaterThan(70);
  });

  it("reads every page of a 50-page document, each with its own offsets", { timeout: tidsgrense(60_000) }, async () => {
    const sider = await pdfTekst(fil("tekst50.pdf"));
    expect(sider).toHaveLength(50);
    expect(sider[49].text).toMatch(/^Side 50 av journalen\nPasient: Kari Nordmann\nFødselsnummer: 13097248022\n/);
    const samlet = pdfSiderSomTekst(sider);
    expect(samlet.pageStarts[1]).toBe(sider[0].text.length + 2);
    expect(samlet.text.slice(samlet.pageStarts[49], samlet.pageStarts[49] + 7)).toBe("Side 50");
    expect(samlet.blocks.length).toBe(50 * 33);
  });

  it("lays out a /Rotate 90 page as displayed: sizes swapped, upright text unrotated", async () => {
    const doc = await PDFDocument.create();
    const side = doc.addPage([595, 842]);
    side.setRotation(degrees(90));
    // Text turned a quarter so that it reads upright once the page is turned.
    side.drawText("Kari Nordmann", { x: 100, y: 100, size: 12, font: await doc.embedFont(StandardFonts.Helvetica), rotate: degrees(90) });
    const [oppsett] = await pdfTekst(await doc.save());
    expect([oppsett.width, oppsett.height]).toEqual([842, 595]);
    expect(oppsett.text).toBe("Kari Nordmann");
    expect(oppsett.items[0].rot).toBe(false);
  });

  it.each([90, 270])("covers only the value of a line that reads turned on a /Rotate %i page, not its label", async (grader) => {
    const doc = await PDFDocument.create();
    const side = doc.addPage([595, 842]);
    side.setRotation(degrees(grader));
    side.drawText("Kontaktperson: Kristin Løvås, telefon 446 48 350", { x: 72, y: 700, size: 12, font: await doc.embedFont(StandardFonts.Helvetica) });
    const [oppsett] = await pdfTekst(await doc.save());
    const [linje] = oppsett.items;
    expect(linje.rot).toBe(true);
    const spenn = (verdi: string): Sidespenn => ({ start: oppsett.text.indexOf(verdi), end: oppsett.text.indexOf(verdi) + verdi.length, token: "[P]" });
    const [[navn, telefon, hele]] = pdfFeltbokser([oppsett], [[spenn("Kristin Løvås"), spenn("446 48 350"), spenn(oppsett.text)]]);
    const { x0, y0, x1, y1 } = linje.bbox;
    // The line runs up or down the displayed page: its boxes are as wide as the line, and as long as their values.
    for (const b of [navn, telefon]) {
      expect(b.w).toBeCloseTo(hele.w, 0);
      expect(b.h).toBeLessThan(0.45 * hele.h);
      expect(b.y).toBeGreaterThanOrEqual(y0 - 3);
      expect(b.y + b.h).toBeLessThanOrEqual(y1 + 3);
    }
    expect(hele.h).toBeCloseTo(y1 - y0 + 2 * Math.max(1.5, 0.2 * linje.size), 0);
    expect(hele.x).toBeCloseTo(x0 - Math.max(1.5, 0.2 * linje.size), 0);
    expect(hele.w).toBeCloseTo(x1 - x0 + 2 * Math.max(1.5, 0.2 * linje.size), 0);
    // The label's stretch, from the line's start to the name, stays uncovered.
    const start = grader === 90 ? y0 : y1;
    const navnKant = grader === 90 ? navn.y : navn.y + navn.h;
    expect(Math.abs(navnKant - start)).toBeGreaterThan(60);
  });

  it("joins the pieces of letter-spaced text", () => {
    expect(
      [
        ["N o r d m a n n", "Nordmann"],
        ["O l a  N o r d m a n n", "Ola Nordmann"],
        ["Ola Nordmann", "Ola Nordmann"],
        ["a b", "a b"],
        ["1 2 3 4", "1234"],
        ["Ola N o r d", "Ola N o r d"],
      ].map(([inn]) => samleSperretTekst(inn)),
    ).toEqual(["Nordmann", "Ola Nordmann", "Ola Nordmann", "a b", "1234", "Ola N o r d"]);
  });
});

describe("reading through the dispatch", () => {
  it("gives the text layer of a PDF, and the read reason of a cut one", async () => {
    const ut = await hentTekst({ ext: "pdf" }, fil("libreoffice.pdf"));
    expect(ut.text).toContain("Kari Nordmann bor i Storgata 5");
    expect(ut.maskinlestFra).toBeUndefined();
    const kuttet = fil("sperret.pdf").subarray(0, 400);
    const feil = await hentTekst({ ext: "pdf" }, kuttet).catch((e: unknown) => e);
    expect(feil).toBeInstanceOf(Error);
    expect(lesefeilTekst(kuttet, "pdf", feil)).toBe("skadet eller avkuttet PDF");
  });
});

describe("page images", () => {
  it("tells each page as it is done, skipped pages too, so a time limit counts from the last one", async () => {
    const tider: number[] = [];
    const bilder = await pdfSidebilder(fil("brev.pdf"), { dpi: 36, sideFerdig: () => tider.push(tider.length) });
    expect(bilder).toHaveLength(2);
    expect(tider).toEqual([0, 1]);
    const kun = await pdfSidebilder(fil("brev.pdf"), { dpi: 36, bareMedBilder: true, sideFerdig: () => tider.push(tider.length) });
    expect(tider).toHaveLength(4);
    expect(kun.length).toBeLessThanOrEqual(2);
  });
});

describe("pdfDpi", () => {
  it.each<[string, string, number]>([
    ["ordinary print", "tekst50.pdf", 200],
    ["6-point print on A3", "smaa.pdf", 300],
    ["A0, capped by the pixel budget", "a0.pdf", 139],
  ])("%s", async (_n, navn, dpi) => {
    const [side] = await pdfTekst(fil(navn));
    expect(pdfDpi(side)).toBe(dpi);
  });
});

describe("boxes of spans", () => {
  it("gives a span over two lines two boxes, the code on the first", async () => {
    const [side] = await pdfTekst(fil("libreoffice.pdf"));
    const start = side.text.indexOf("Oslo.");
    const slutt = side.text.indexOf("Avsnitt 1") + "Avsnitt".length;
    const [bokser] = pdfFeltbokser([side], [[{ start, end: slutt, token: "[Sted 1]" }]]);
    expect(bokser).toHaveLength(2);
    expect(bokser.map((b) => b.token)).toEqual(["[Sted 1]", undefined]);
    expect(bokser[0].y).toBeGreaterThan(bokser[1].y);
  });

  it("shrinks a token wider than its box in steps of 0.25 down to 3.6, then draws it anyway", () => {
    const måle = (t: string, s: number) => t.length * 0.6 * s;
    const boks = { x: 0, y: 0, w: 30, h: 14, size: 12, spenn: 0 };
    expect(tokenIBoks("[P 1]", boks, måle).size).toBeCloseTo(8.49);
    const lang = tokenIBoks("[Person 4814887]", boks, måle);
    expect(lang.size).toBeCloseTo(3.49);
    expect(lang.x).toBe(2);
  });

  it.each([
    // The source's quotes, dashes, bullets and ellipsis stay: the copy's text is the source's where nothing was hidden.
    ["«Åse» – “ja” … • ok ‘x’ — €5 „n“ ‚m‘ ™", "«Åse» – “ja” … • ok ‘x’ — €5 „n“ ‚m‘ ™"],
    ["the file’s type", "the file’s type"],
    ["a\u2010b\u2011c\u2012d\u2015e \u2212 1 \u2023 x", "a-b-c-d-e - 1 • x"],
    ["中 ł ı", "? ? ?"],
  ])("makes text encodable for the standard fonts: %j", (inn, ut) => {
    expect(kodbarTekst(inn)).toBe(ut);
  });

  it("gives only characters the standard fonts encode", async () => {
    const doc = await PDFDocument.create();
    const fonter = await Promise.all([StandardFonts.Helvetica, StandardFonts.HelveticaBold, StandardFonts.Courier, StandardFonts.CourierBold].map((f) => doc.embedFont(f)));
    let alle = "";
    for (let k = 0x20; k < 0x3000; k++) if (k < 0xd800 || k > 0xdfff) alle += String.fromCodePoint(k);
    const kodbar = kodbarTekst(alle);
    for (const f of fonter) expect(() => f.encodeText(kodbar)).not.toThrow();
  });
});

const forside = (over: Partial<Forsidedata> = {}): Forsidedata => ({
  sourceName: "journal.pdf",
  date: "15.12.2026",
  engine: "norske regler",
  pages: 1,
  replaced: 2,
  legend: [{ token: "[Person 1]", label: "Person", count: 2 }],
  ...over,
});

async function rensCopy(bytes: Uint8Array, verdier: Array<[string, string]>, ekstra: Partial<Parameters<typeof skrivRensetPdf>[0]> = {}) {
  const sider = await pdfTekst(bytes);
  const { spans, text } = pdfSpennPerSide(sider, finnAlle(...verdier));
  const felt = pdfFeltbokser(sider, spans);
  const bilder = await pdfSidebilder(bytes, { dpi: (i) => pdfDpi(sider[i]), felt, merke: (t) => t });
  const ut = await skrivRensetPdf({
    layouts: sider,
    renderPage: (i) => bilder[i].bilde,
    spans,
    cover: forside({ pages: sider.length }),
    forside: false,
    appendix: text,
    ...ekstra,
  });
  return { ut, bilder };
}

describe("skrivRensetPdf", () => {
  it.each([90, 270])("keeps the text of a line that reads turned on a /Rotate %i page whole in the copy's text layer", { timeout: tidsgrense(60_000) }, async (grader) => {
    const doc = await PDFDocument.create();
    const side = doc.addPage([595, 842]);
    side.setRotation(degrees(grader));
    const font = await doc.embedFont(StandardFonts.Helvetica);
    side.drawText("Vedlegg A (liggende side)", { x: 72, y: 760, size: 12, font });
    side.drawText("Kontaktperson: Kristin Løvås, telefon 446 48 350", { x: 72, y: 700, size: 12, font });
    const { ut } = await rensCopy(await doc.save(), [["Kristin Løvås", "[Person 1]"], ["446 48 350", "[Telefon 2]"]]);
    // Written level from the turned line's start, the layer ran off the page and readers lost its end.
    const tekst = pdftotext(ut).replace(/\s+/g, " ");
    expect(tekst).toContain("Vedlegg A (liggende side)");
    expect(tekst).toMatch(/Kontaktperson: \[Person 1\] ?, telefon \[Telefon 2\]/);
    expect(tekst).not.toMatch(/Løvås|446/);
    // The codes shown on the boxes run along the line, at a readable size.
    const [kopi] = await pdfTekst(ut);
    const størrelser = kopi.items.filter((e) => /^\[(?:Person|Telefon)/.test(e.str) && e.size < 12).map((e) => e.size);
    expect(størrelser).toHaveLength(2);
    for (const s of størrelser) expect(s).toBeGreaterThan(6);
  });

  it("has each page picture state the resolution it was drawn at, so the reader takes it for a page", { timeout: tidsgrense(60_000) }, async () => {
    const kilde = fil("skjema.pdf");
    const { ut } = await rensCopy(kilde, [["Kari Nordmann", "[Person 1]"]]);
    const dpi = pdfDpi((await pdfTekst(kilde))[0]);
    const sti = join(mappe, "oppløsning-kopi.pdf");
    writeFileSync(sti, ut);
    execFileSync("pdfimages", ["-j", sti, join(mappe, "oppløsning")]);
    const lest = execFileSync("/usr/bin/python3", ["-c", "import sys; from PIL import Image; print(Image.open(sys.argv[1]).info.get('dpi'))", join(mappe, "oppløsning-000.jpg")]);
    expect(lest.toString().trim()).toBe(`(${dpi}, ${dpi})`);
  });

  it("writes page images under a text layer of codes, with standard fonts only and no value left", { timeout: tidsgrense(60_000) }, async () => {
    const { ut } = await rensCopy(fil("skjema.pdf"), [["Kari Nordmann", "[Person 4814887]"]]);
    const tekst = pdftotext(ut);
    expect(tekst).toContain("[Person 4814887]");
    expect(tekst).toContain("Navn:");
    expect(tekst).not.toMatch(/Nordmann/);
    const sti = join(mappe, "skjema-kopi.pdf");
    writeFileSync(sti, ut);
    const fonter = execFileSync("pdffonts", [sti], { encoding: "utf8" }).split("\n").slice(2).filter((l) => l.trim() !== "");
    for (const l of fonter) expect(l).toMatch(/^(Helvetica|Helvetica-Bold|Courier|Courier-Bold)\s/);
    const doc = await PDFDocument.load(ut, { updateMetadata: false });
    expect(doc.catalog.has(PDFName.of("AcroForm"))).toBe(false);
    expect(doc.getTitle()).toBe("journal.pdf (renset kopi)");
    expect(doc.getSubject()).toBe("Renset kopi. Personopplysninger er byttet ut med merkelapper.");
    expect(doc.getProducer()).toBe("Vuzuv");
  });

  it("leaves no planted value legible to OCR in the page image", { timeout: tidsgrense(120_000) }, async () => {
    // Three pages of the 50-page document keep the test quick on a busy machine.
    const kilde = await PDFDocument.load(fil("tekst50.pdf"));
    const utdrag = await PDFDocument.create();
    for (const side of await utdrag.copyPages(kilde, [0, 1, 2])) utdrag.addPage(side);
    const { ut } = await rensCopy(await utdrag.save(), [
      ["Kari Nordmann", "[Person 1]"],
      [FNR, "[Fnr 1]"],
    ]);
    expect(await PDFDocument.load(ut).then((d) => d.getPageCount())).toBe(3);
    const sti = join(mappe, "tekst50-kopi.pdf");
    writeFileSync(sti, ut);
    execFileSync("pdftoppm", ["-f", "3", "-l", "3", "-r", "150", "-png", "-singlefile", sti, join(mappe, "side")]);
    const ocr = execFileSync("tesseract", [join(mappe, "side.png"), "-", "-l", "nor"], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "ignore"],
      env: { ...process.env, OMP_THREAD_LIMIT: "1" },
    });
    expect(ocr).toContain("Side 3 av journalen");
    expect(ocr).not.toMatch(/Nordmann|13097248022|130972/);
    const lag = pdftotext(ut, "-f", "3", "-l", "3");
    expect(lag).toMatch(/Pasient:\s+\[Person 1\]\s+Fødselsnummer:\s+\[Fnr 1\]/);
    expect(lag).not.toMatch(/Nordmann|13097248022/);
  });

  it("codes a name whose words were drawn out of order, in the text layer read both ways and under one box", async () => {
    const { ut } = await rensCopy(fil("stokket.pdf"), [
      ["Håvard Lien", "[Person 1]"],
      ["Kari Nordmann", "[Person 2]"],
      ["Ola Nordmann", "[Person 3]"],
      [FNR, "[Fnr 1]"],
    ]);
    for (const valg of [[], ["-raw"]]) {
      const tekst = pdftotext(ut, ...valg);
      for (const kode of ["[Person 1]", "[Person 2]", "[Person 3]", "[Fnr 1]"]) expect(tekst).toContain(kode);
      expect(tekst).not.toMatch(/Lien|Nordmann|Håvard|13097248022/);
    }
    const [side] = await pdfTekst(fil("stokket.pdf"));
    const start = side.text.indexOf("Håvard Lien");
    const [bokser] = pdfFeltbokser([side], [[{ start, end: start + "Håvard Lien".length, token: "[Person 1]" }]]);
    const [håvard, lien] = ["Håvard", "Lien"].map((o) => side.items.find((e) => e.str.includes(o))!);
    expect(bokser).toHaveLength(1);
    expect(bokser[0].x).toBeLessThan(håvard.x + håvard.w * (6 / 12));
    expect(bokser[0].x + bokser[0].w).toBeGreaterThan(lien.x + lien.w);
  });

  it("keeps the pseudonym form's tokens invisible and squeezed into their span", async () => {
    const { ut } = await rensCopy(fil("sperret.pdf"), [["Per Hansen", "[PERSON_AB12CD34EF56GH78]"]], {
      pseudonym: { utsnitt: new Uint8Array([1, 2, 3]) },
      cover: forside({ pseudonym: { nøkkelId: "AB12-CD34" } }),
    });
    expect(pdftotext(ut)).toContain("Navn: [PERSON_AB12CD34EF56GH78]");
    expect(await pdfNokkelId(ut)).toBe("AB12-CD34");
    expect(await pdfNokkelId(fil("sperret.pdf"))).toBeUndefined();
  });

  it("writes the cover page with a legend cut to what fits, and code-list pages it counts", { timeout: tidsgrense(60_000) }, async () => {
    const legend = Array.from({ length: 200 }, (_, i) => ({ token: `[Person ${1000000 + i}]`, label: "Person", count: 1 + (i % 3) }));
    const rader = Array.from({ length: 120 }, (_, i): [string, string] => [`[P${i}]`, `[PERSON_${"X".repeat(60)}${i}]`]);
    const sider = await pdfTekst(fil("sperret.pdf"));
    const bilder = await pdfSidebilder(fil("sperret.pdf"), { dpi: 72 });
    const ut = await skrivRensetPdf({
      layouts: sider,
      renderPage: () => bilder[0].bilde,
      spans: [[]],
      cover: forside({ legend }),
      kodeliste: { tittel: "Kodeliste fra Vuzuv", innledning: "Koder i kopien.", kolonner: ["Kort kode", "Full kode"], rader },
      appendix: "renset",
    });
    const doc = await PDFDocument.load(ut);
    const kodesider = (doc.catalog.get(PDFName.of(KODELISTESIDER)) as PDFNumber).asNumber();
    expect(kodesider).toBeGreaterThan(1);
    expect(doc.getPageCount()).toBe(1 + 1 + kodesider);
    const omslag = pdftotext(ut, "-f", "1", "-l", "1");
    expect(omslag).toContain("Dette er en kopi.");
    expect(omslag).toContain("renset-tekst.txt");
    const vist = (omslag.match(/\[Person 1\d{6}\]/g) ?? []).length;
    const skjult = legend.slice(vist);
    // The standard fonts write "…" as three dots.
    expect(omslag).toContain(`… og ${skjult.length} til (${skjult.reduce((s, e) => s + e.count, 0)} utbyttinger)`);
    expect(vist).toBeGreaterThan(20);
    expect(pdftotext(ut, "-f", "3", "-l", "3")).toContain("Kodeliste fra Vuzuv");
  });
});

describe("warnings and properties", () => {
  async function skjemaUtenUtseende(): Promise<Uint8Array> {
    const doc = await PDFDocument.create();
    const side = doc.addPage([595, 842]);
    const felt = doc.getForm().createTextField("navn");
    felt.addToPage(side, { x: 100, y: 700, width: 200, height: 20 });
    felt.setText("Kari Nordmann");
    // Take every appearance away, as some writers leave them.
    for (const w of felt.acroField.getWidgets()) w.dict.delete(PDFName.of("AP"));
    return doc.save({ updateFieldAppearances: false });
  }

  it("warns about attachments, scripts and a field value that cannot be drawn", async () => {
    const doc = await PDFDocument.create();
    doc.addPage();
    await doc.attach(new TextEncoder().encode("hemmelig"), "a.txt");
    await doc.attach(new TextEncoder().encode("hemmelig"), "b.txt");
    doc.addJavaScript("hei", "app.alert('hei')");
    expect(await pdfAdvarsler(await doc.save())).toEqual([
      "2 vedlegg inne i PDF-en er ikke med i kopien og er ikke renset — rens dem som egne filer",
      "PDF-en inneholder JavaScript; det er ikke med i kopien",
    ]);
    expect(await pdfAdvarsler(await skjemaUtenUtseende())).toEqual([]);
  });

  it("draws a text field without appearance from its value", async () => {
    const bytes = await skjemaUtenUtseende();
    const [side] = await pdfTekst(bytes);
    expect(side.text).toContain("Kari Nordmann");
  });

  it("reports a filled field that cannot be drawn", async () => {
    // A signed signature field without an appearance: nothing can draw its value.
    const doc = await PDFDocument.create();
    const side = doc.addPage([595, 842]);
    const ctx = doc.context;
    const felt = ctx.register(
      ctx.obj({ Type: "Annot", Subtype: "Widget", FT: "Sig", T: PDFString.of("signatur"), Rect: [100, 100, 300, 140], V: ctx.obj({ Type: "Sig" }), P: side.ref }),
    );
    side.node.set(PDFName.of("Annots"), ctx.obj([felt]));
    doc.catalog.set(PDFName.of("AcroForm"), ctx.obj({ Fields: [felt] }));
    expect(await pdfAdvarsler(await doc.save())).toEqual([
      "PDF-en har 1 utfylt skjemafelt uten et utseende som kan tegnes; verdien er ikke med i kopien",
    ]);
  });

  it("reads the document information that is present", async () => {
    const doc = await PDFDocument.create({ updateMetadata: false });
    doc.addPage();
    doc.setTitle("Journal for Kari");
    doc.setCreationDate(new Date("2020-01-02T03:04:05Z"));
    expect(await pdfMetadata(await doc.save())).toEqual({ Title: "Journal for Kari", CreationDate: "2020-01-02T03:04:05.000Z" });
    expect(await pdfMetadata(new TextEncoder().encode("ikke pdf"))).toEqual({});
  });
});
