// @integrasjon: starts Python, pdftoppm, pdftotext, tesseract
// The review's keep list through the copy writer: a place the user kept stands
// as it was in the copy, every other place is coded, the verifier lets the
// kept value pass, and a short-code copy still restores byte for byte.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import type { Funn } from "../detect/funn";
import { lesetekst } from "../documents/bildesladd";
import { pdfSiderSomTekst, pdfTekst } from "../documents/pdftekst";
import { brevanalyse, brukNodeLerret, python } from "../documents/testhjelp";
import { hentTekst } from "../documents/tekstuttrekk";
import { tilBase64 } from "../grunn/tekstkoding";
import { KODELISTE_TITTEL } from "../koder/koder";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { nyttRegister, settStatus, stedNokkel } from "../retningslinjer/register";
import { kortMotor, lagKodemotor, lagretKart, motorMedKart, visningskart } from "./kodemotor";
import { brukFilvert, kjørKopier } from "./kopitesthjelp";
import type { Kodemotor, Skannefil } from "./kopiskriver";
import { kopigrunnlag, registerGjennomgang } from "./rens";
import { lagreTilstand } from "./lagrettilstand";
import type { Skanneresultat as Skann } from "./skann";
import { tilbakeforFil } from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 1) & 0xff));
const KARI = "Kari Nordmann";
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-beholdte-"));

function funnI(fil: Skannefil, verdi: string, type: Funn["type"]): Funn[] {
  const ut: Funn[] = [];
  for (let i = fil.text!.indexOf(verdi); i >= 0; i = fil.text!.indexOf(verdi, i + 1))
    ut.push({ id: `${fil.id}${i}`, fileId: fil.id, type, text: verdi, start: i, end: i + verdi.length, confidence: 1, source: "regel", accepted: true, entityKey: `${type}:${verdi.toLowerCase()}` });
  return ut;
}

/** The review model over the files with the n-th place of each listed file kept, as the writer gets it. */
function gjennomgått(filer: Skannefil[], funn: Funn[], behold: Record<string, number>) {
  let register = nyttRegister(funn);
  const mf = filer.map((f) => ({ ...f, text: f.text ?? "" }));
  const før = byggGjennomgang(register, mf);
  for (const [fil, n] of Object.entries(behold)) {
    const sted = før.perFil[fil].filter((s) => s.tekst === KARI)[n - 1];
    register = settStatus(register, stedNokkel(fil, sted.start, sted.end), "behold");
  }
  const g = kopigrunnlag(byggGjennomgang(register, mf));
  return { ...g, tokens: new Map(Object.entries(g.tokens)), behold: g.behold as never };
}

let angre = () => {};
let nokkel: Nokkelobjekt;
beforeAll(async () => {
  brukNodeLerret();
  angre = brukFilvert();
  nokkel = await pseudonymnokler(NOKKEL);
});
afterAll(() => angre());

async function kortmotor(filer: Skannefil[], funn: Funn[], tokens: Map<string, string>): Promise<Kodemotor> {
  const pseudonymer = await tildelPseudonymkoder(funn.filter((f) => f.accepted), nokkel);
  const lagret = lagretKart(filer, funn, tokens);
  const full = { ...motorMedKart(filer, funn, pseudonymer.tokens, lagret), nokkelId: nokkel.id, nokkel };
  return kortMotor(filer, funn, visningskart(filer, funn, tokens), pseudonymer, full, lagret);
}

describe("kept places in text copies", () => {
  const BREV = `${KARI} skrev. ${KARI} ringte & sa <ja>. Hilsen ${KARI}, kari@eksempel.no\n`;
  const DATA = `{"fra": "${KARI}", "til": "${KARI}"}\n`;
  const filer: Skannefil[] = [
    { id: "t", path: "/k/brev.txt", relative: "brev.txt", name: "brev.txt", ext: "txt", text: BREV },
    { id: "j", path: "/k/data.json", relative: "data.json", name: "data.json", ext: "json", text: DATA },
  ];
  const funn = filer.flatMap((f) => [...funnI(f, KARI, "person"), ...funnI(f, "kari@eksempel.no", "email")]);

  it.each(["lapp", "kort"] as const)("%s: the kept place stands as written, the others carry codes, the verifier lets it pass", async (kodeform) => {
    const g = gjennomgått(filer, funn, { t: 2, j: 1 });
    expect(g.behold).toEqual([
      { fileId: "t", token: expect.stringMatching(/^\[PERSON_\d+\]$/), nr: 2 },
      { fileId: "j", token: expect.stringMatching(/^\[PERSON_\d+\]$/), nr: 1 },
    ]);
    const motor = kodeform === "lapp" ? lagKodemotor({ filer }, { funn: g.funn, tokens: g.tokens }) : await kortmotor(filer, g.funn, g.tokens);
    const { r, skrevet } = await kjørKopier({ kilde: "/k", filer, typer: ["person", "email"] }, motor, kodeform, { funn: g.funn, tokens: g.tokens, behold: g.behold });
    expect(r.nektet).toEqual([]);
    expect(r.ikkeRent).toEqual([]);
    const brev = new TextDecoder().decode(skrevet.get("/srv/saker-klar/brev.txt"));
    expect(brev).toMatch(/^\[Person \d+\] skrev\. Kari Nordmann ringte & sa <ja>\. Hilsen \[Person \d+\], \[E-post \d+\]\n/);
    expect(brev.split(KARI)).toHaveLength(2);
    const data = JSON.parse(new TextDecoder().decode(skrevet.get("/srv/saker-klar/data.json")));
    expect(data.fra).toBe(KARI);
    expect(data.til).not.toContain("Kari");
    if (kodeform === "kort") {
      // The list holds the coded places only; the copy turns back into the original.
      expect(brev).toContain(KODELISTE_TITTEL);
      expect(brev.slice(brev.indexOf(KODELISTE_TITTEL)).match(/\n\[(Person|E-post) \d+\]\t/g)).toHaveLength(2);
      for (const [navn, original] of [["brev.txt", BREV], ["data.json", DATA]]) {
        const t = await tilbakeforFil(navn.split(".").pop()!, skrevet.get(`/srv/saker-klar/${navn}`)!, [nokkel]);
        expect([navn, new TextDecoder().decode(t.bytes)]).toEqual([navn, original]);
      }
    }
  });

  it("without a keep list every place is coded", async () => {
    const g = gjennomgått(filer, funn, {});
    const motor = lagKodemotor({ filer }, { funn: g.funn, tokens: g.tokens });
    const { skrevet } = await kjørKopier({ kilde: "/k", filer, typer: ["person", "email"] }, motor, "lapp", { funn: g.funn, tokens: g.tokens, behold: g.behold });
    expect(new TextDecoder().decode(skrevet.get("/srv/saker-klar/brev.txt"))).not.toContain("Kari");
  });
});

describe("an office's number the review keeps at every place", () => {
  // An e-mail's signature gives the office's number before the client's numbers in the attachment.
  const TEKST = "Hilsen Ola\nNAV Grünerløkka\nTelefon: 55 55 33 33\n\nReferat: Kari Nordmann har nytt mobilnummer 934 56 789. Hun kan også nås på 48 12 34 56.\n";
  const fil: Skannefil = { id: "e", path: "/k/referat.txt", relative: "referat.txt", name: "referat.txt", ext: "txt", text: TEKST };
  const kontor = funnI(fil, "55 55 33 33", "phone").map((f) => ({ ...f, egenVirksomhet: true as const, accepted: false }));
  const funn = [...kontor, ...funnI(fil, "934 56 789", "phone"), ...funnI(fil, "48 12 34 56", "phone"), ...funnI(fil, KARI, "person")];

  it("stands, and its code, never numbered, keeps no place of the number that was given its number", async () => {
    const g = gjennomgått([fil], funn, {});
    expect(g.behold).toEqual([]);
    const motor = lagKodemotor({ filer: [fil] }, { funn: g.funn, tokens: g.tokens });
    const { r, skrevet } = await kjørKopier({ kilde: "/k", filer: [fil], typer: ["person", "phone"] }, motor, "lapp", { funn: g.funn, tokens: g.tokens, behold: g.behold });
    expect(r.nektet).toEqual([]);
    const kopi = new TextDecoder().decode(skrevet.get("/srv/saker-klar/referat.txt"));
    expect(kopi).toContain("Telefon: 55 55 33 33");
    expect(kopi).not.toMatch(/934 56 789|48 12 34 56|Kari/);
  });
});

describe("kept places in PDF and image copies", () => {
  // Two pages by reportlab, the same name on both; the user keeps the one on page 2.
  const LAG = `
import sys
from reportlab.pdfgen import canvas
c = canvas.Canvas(sys.argv[1])
for side in (1, 2):
    c.setFont("Helvetica", 14)
    c.drawString(72, 760, f"Side {side}: brev til Kari Nordmann")
    c.drawString(72, 730, "Vanlig tekst om saken.")
    c.showPage()
c.save()`;
  const pdfSti = join(mappe, "brev.pdf");
  const pdftotext = (bytes: Uint8Array, side: number) => {
    const sti = join(mappe, `kopi${side}.pdf`);
    writeFileSync(sti, bytes);
    return execFileSync("pdftotext", ["-f", `${side}`, "-l", `${side}`, sti, "-"], { encoding: "utf8" });
  };

  it("a kept place on page 2 stays in that page's text layer and in the text beside it; page 1 is coded", { timeout: tidsgrense(300_000) }, async () => {
    execFileSync("/usr/bin/python3", ["-c", LAG, pdfSti]);
    const bytes = new Uint8Array(readFileSync(pdfSti));
    const lest = pdfSiderSomTekst(await pdfTekst(bytes));
    const fil: Skannefil = { id: "p", path: pdfSti, relative: "brev.pdf", name: "brev.pdf", ext: "pdf", size: bytes.length, text: lest.text, blocks: lest.blocks };
    const funn = funnI(fil, KARI, "person");
    expect(funn).toHaveLength(2);
    const g = gjennomgått([fil], funn, { p: 2 });
    const motor = lagKodemotor({ filer: [fil] }, { funn: g.funn, tokens: g.tokens });
    const { r, skrevet } = await kjørKopier({ kilde: "/k", filer: [fil], typer: ["person"] }, motor, "lapp", { funn: g.funn, tokens: g.tokens, behold: g.behold });
    expect(r.nektet).toEqual([]);
    expect(r.ikkeRent.filter((l) => l.includes("står igjen"))).toEqual([]);
    const kopi = skrevet.get("/srv/saker-klar/brev.pdf")!;
    const [side1, side2] = [pdftotext(kopi, 1), pdftotext(kopi, 2)];
    expect(side1).toMatch(/\[Person \d+\]/);
    expect(side1).not.toContain("Nordmann");
    expect(side2).toContain("Kari Nordmann");
    expect(side2).not.toMatch(/\[Person/);
    // The page images: the kept value is legible on page 2 only (tesseract over pdftoppm).
    const sti = join(mappe, "kopi.pdf");
    writeFileSync(sti, kopi);
    // Only the band of the name's line, so tesseract has little to read.
    execFileSync("pdftoppm", ["-r", "120", "-x", "0", "-y", "90", "-W", "992", "-H", "90", "-png", sti, join(mappe, "s")]);
    const ocr = (n: number) => execFileSync("tesseract", [join(mappe, `s-${n}.png`), "-", "-l", "nor", "--psm", "6"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    expect(ocr(1)).not.toContain("Nordmann");
    expect(ocr(2)).toContain("Nordmann");
    const side = new TextDecoder().decode(skrevet.get("/srv/saker-klar/brev-renset.txt"));
    expect(side).toMatch(/Side 1: brev til \[Person \d+\][\s\S]*Side 2: brev til Kari Nordmann/);
  });

  it("a kept value in an image gets no box", { timeout: tidsgrense(120_000) }, async () => {
    const analyse = { ...brevanalyse(), ansikter: [], stottet: true };
    const BILDE = "testdata/bilde/brev.png";
    const fil: Skannefil = { id: "b", path: BILDE, relative: "brev.png", name: "brev.png", ext: "png", text: lesetekst(analyse).text };
    const funn = funnI(fil, KARI, "person");
    const kjør = async (behold: Record<string, number>) => {
      const g = gjennomgått([fil], funn, behold);
      const motor = lagKodemotor({ filer: [fil] }, { funn: g.funn, tokens: g.tokens });
      return kjørKopier({ kilde: "/k", filer: [fil], typer: ["person"], bildeanalyser: { [BILDE]: analyse as never } }, motor, "lapp", { funn: g.funn, tokens: g.tokens, behold: g.behold });
    };
    expect((await kjør({})).r.notater).toContain("brev.png — 1 felt, 0 ansikt(er)");
    const { r, skrevet } = await kjør({ b: 1 });
    expect(r.notater).toContain("brev.png — 0 felt, 0 ansikt(er)");
    expect(skrevet.has("/srv/saker-klar/brev.png")).toBe(true);
  });
});

describe("kept places in Office copies", () => {
  const FIRMA = "Hansen & <Sønn> AS";
  const LAG = `
import sys, docx
d = docx.Document()
d.add_paragraph("Brev fra ${FIRMA} til ${KARI}.")
d.add_paragraph("${KARI} svarte ${FIRMA}.")
d.add_paragraph("Hilsen ${KARI}")
d.save(sys.argv[1])`;
  const LES = "import sys, io, docx\nd = docx.Document(io.BytesIO(sys.stdin.buffer.read()))\nfor p in d.paragraphs: print(p.text)";

  it("a kept value in a Word body stands unchanged, escaped in the XML, and the verifier lets it pass (read by python-docx)", { timeout: tidsgrense(120_000) }, async () => {
    const sti = join(mappe, "brev.docx");
    execFileSync("/usr/bin/python3", ["-c", LAG, sti]);
    const bytes = new Uint8Array(readFileSync(sti));
    const lest = await hentTekst({ ext: "docx" }, bytes);
    const fil: Skannefil = { id: "d", path: sti, relative: "brev.docx", name: "brev.docx", ext: "docx", size: bytes.length, text: lest.text, blocks: lest.blocks };
    const funn = [...funnI(fil, KARI, "person"), ...funnI(fil, FIRMA, "virksomhet")];
    let register = nyttRegister(funn);
    const før = byggGjennomgang(register, [{ ...fil, text: fil.text! }]);
    // Keep the second name and the firm's second place.
    for (const tekst of [KARI, FIRMA]) {
      const sted = før.perFil.d.filter((x) => x.tekst === tekst)[1];
      register = settStatus(register, stedNokkel("d", sted.start, sted.end), "behold");
    }
    const g = kopigrunnlag(byggGjennomgang(register, [{ ...fil, text: fil.text! }]));
    const tokens = new Map(Object.entries(g.tokens));
    const motor = lagKodemotor({ filer: [fil] }, { funn: g.funn, tokens });
    const { r, skrevet } = await kjørKopier({ kilde: "/k", filer: [fil], typer: ["person", "virksomhet"] }, motor, "lapp", { funn: g.funn, tokens, behold: g.behold as never });
    expect(r.nektet).toEqual([]);
    expect(r.ikkeRent).toEqual([]);
    const kopi = skrevet.get("/srv/saker-klar/brev.docx")!;
    const avsnitt = python(LES, kopi).trim().split("\n");
    expect(avsnitt[0]).toMatch(/^Brev fra \[Virksomhet \d+\] til \[Person \d+\]\.$/);
    expect(avsnitt[1]).toBe(`${KARI} svarte ${FIRMA}.`);
    expect(avsnitt[2]).toMatch(/^Hilsen \[Person \d+\]$/);
    expect(python("import sys, zipfile, io\nprint(zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read())).read('word/document.xml').decode())", kopi)).toContain("Hansen &amp; &lt;Sønn&gt; AS");
  });
});

describe("the job run's review step", () => {
  it("carries a saved kept place over to an unchanged file, not to a changed one", async () => {
    const BREV = `${KARI} skrev. ${KARI} ringte.\n`;
    const filer = [
      { id: "a", path: "/k/a.txt", relative: "a.txt", name: "a.txt", ext: "txt", size: 1, text: BREV },
      { id: "b", path: "/k/b.txt", relative: "b.txt", name: "b.txt", ext: "txt", size: 1, text: BREV },
    ];
    const funn = filer.flatMap((f) => funnI(f, KARI, "person"));
    // The window's review kept the second name in both files; since then b.txt changed.
    let register = nyttRegister(funn);
    const andre = BREV.lastIndexOf(KARI);
    for (const f of ["a", "b"]) register = settStatus(register, stedNokkel(f, andre, andre + KARI.length), "behold");
    const lagret = lagreTilstand(register, filer, { "a.txt": "h1", "b.txt": "h2" }, { sett: [], åpnet: ["a"], doc: "a" }, {});
    const skann = { kilde: "/k", som: "mappe", filer, funn, typer: new Set(["person"]) } as unknown as Skann;
    const g = await registerGjennomgang(skann, new Set(), lagret as never, { "a.txt": "h1", "b.txt": "h3" });
    expect(g.behold).toEqual([{ fileId: "a", token: expect.stringMatching(/^\[PERSON_/), nr: 2 }]);
    expect((await registerGjennomgang(skann, new Set(), null)).behold).toEqual([]);
  });
});
