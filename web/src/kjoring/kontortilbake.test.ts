// @integrasjon: starts Python
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { PDFDocument, PDFName, PDFString } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import type { Funntypeid } from "../detect/funn";
import { rewritePptx, rewriteWorkbook, leggTilKodelistePptx, leggTilKodelisteXlsx } from "../documents/kontorskriving";
import { NØKKELNAVN } from "../documents/pdfskriver";
import { tilBase64 } from "../grunn/tekstkoding";
import { kontorfil, python } from "../documents/testhjelp";
import { leggTilKodelisteDocx, rewriteDocx } from "../documents/word";
import { fullKode, kodelisteInnhold, type Kodepar } from "../koder/koder";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import { nokkelIdIFil } from "./kontortilbake";
import { forseglDelinger, nyeDelinger } from "./delinger";
import { lesNokkelEgenskap, settNokkelEgenskap } from "./nokkelegenskap";
import { tilbakefor, tilbakeforFil, Tilbakeforingsfeil, type Tilbakeflate } from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 2) & 0xff));
const ANNEN = tilBase64(new Uint8Array(32).fill(9));

async function kode(n: Nokkelobjekt, type: Funntypeid, tekst: string): Promise<string> {
  const [k] = await n.koder([{ type, entityKey: `${type}:${tekst}` }]);
  const [chiffer] = await n.krypter([{ type, kode: k, tekst }]);
  return fullKode(type, k, chiffer);
}

/** The copy writer's finder in small: every occurrence of a planted value gets its full code. */
function kodefinner(koder: Map<string, string>) {
  return (tekst: string) => {
    const spenn: { start: number; end: number; token: string }[] = [];
    for (const [v, k] of koder) for (let i = tekst.indexOf(v); i >= 0; i = tekst.indexOf(v, i + v.length)) spenn.push({ start: i, end: i + v.length, token: k });
    spenn.sort((a, b) => a.start - b.start);
    return spenn.filter((s, i) => i === 0 || s.start >= spenn[i - 1].end);
  };
}

async function kodekart(n: Nokkelobjekt, verdier: string[]): Promise<Map<string, string>> {
  return new Map(await Promise.all(verdier.map(async (v) => [v, await kode(n, "person", v)] as [string, string])));
}

// Independent readers: python-docx for Word, openpyxl for workbooks, ElementTree for slides.
const DOCX = `
import sys, io, docx
d = docx.Document(io.BytesIO(sys.stdin.buffer.read()))
for p in d.paragraphs: print(repr(p.text))
for t in d.tables:
    for r in t.rows: print([c.text for c in r.cells])
print('tittel', repr(d.core_properties.title))
`;
const XLSX = `
import sys, io, openpyxl
b = openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read()))
print(b.sheetnames)
for a in b.worksheets:
    for r in a.iter_rows():
        for c in r:
            if c.value is not None: print(a.title, c.coordinate, repr(c.value))
`;
const PPTX = `
import sys, io, zipfile, re, xml.etree.ElementTree as ET
z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))
A = '{http://schemas.openxmlformats.org/drawingml/2006/main}'
lysbilder = sorted(n for n in z.namelist() if re.match(r'ppt/slides/slide\\d+\\.xml$', n))
print(len(lysbilder))
for n in lysbilder + sorted(n for n in z.namelist() if n.startswith('ppt/notesSlides/') and n.endswith('.xml')):
    for p in ET.fromstring(z.read(n)).iter(A + 'p'):
        print(n, repr(''.join(t.text or '' for t in p.iter(A + 't'))))
`;

const VERDIER = ["Kari Nordmann", "Ola Nordmann", "Anne Olsen", "Per Hansen", "17054512345", "01017012345", "Storgata 5", "Lise Berg", "98765432", "0155 Oslo"];

describe("Office copies restored", () => {
  it.each([
    ["python-docx.docx", "docx", DOCX],
    ["libreoffice-endringer.docx", "docx", DOCX],
    ["openpyxl.xlsx", "xlsx", XLSX],
    ["libreoffice.xlsx", "xlsx", XLSX],
    ["libreoffice-presentasjon.pptx", "pptx", PPTX],
  ] as const)("%s: a full-code copy reads back as the original, without the key property", async (fil, art, leser) => {
    const n = await pseudonymnokler(NOKKEL);
    const koder = await kodekart(n, VERDIER);
    const original = kontorfil(fil);
    const skriv = art === "docx" ? rewriteDocx : art === "xlsx" ? rewriteWorkbook : rewritePptx;
    const kopi = await settNokkelEgenskap(await skriv(original, kodefinner(koder), [], (_e, v) => v), n.id);
    expect(await nokkelIdIFil(art, kopi)).toBe(n.id);
    const lestKopi = python(leser, kopi);
    for (const v of ["Kari Nordmann", "Anne Olsen"]) expect(lestKopi).not.toContain(v);

    const r = await tilbakeforFil(art, kopi, [n]);
    expect(r.skrevet).toBe(true);
    expect(r.byttet).toBeGreaterThan(0);
    expect(r.ukjente).toEqual([]);
    // A number cell was coded in the form it is shown in; the copy does not say it was a number, so it comes back as that text.
    expect(python(leser, r.bytes!)).toBe(python(leser, original).replace("B2 1017012345", "B2 '01017012345'"));
    expect(await lesNokkelEgenskap(r.bytes!)).toBeUndefined();
  }, tidsgrense(60000));

  it.each([
    ["docx", "python-docx.docx", DOCX, leggTilKodelisteDocx],
    ["xlsx", "openpyxl.xlsx", XLSX, leggTilKodelisteXlsx],
    ["pptx", "libreoffice-presentasjon.pptx", PPTX, leggTilKodelistePptx],
  ] as const)("%s in short codes: the list is taken out and each short code, in any case, becomes its value", async (art, fil, leser, leggTil) => {
    const n = await pseudonymnokler(NOKKEL);
    const koder = await kodekart(n, VERDIER);
    const annen = await kode(n, "person", "Noen Andre");
    const korte = new Map([...koder].map(([v, k]) => [v, `[PERSON_${k.slice(8, 12)}]`]));
    const original = kontorfil(fil);
    const skriv = art === "docx" ? rewriteDocx : art === "xlsx" ? rewriteWorkbook : rewritePptx;
    // One short code written in lower case in the text; Kari's listed twice, the first wins.
    const kortKopi = await skriv(original, kodefinner(new Map([...korte].map(([v, k]) => [v, v === "Ola Nordmann" ? k.toLowerCase() : k]))), [], (_e, v) => v);
    const par: Kodepar[] = [...korte].map(([v, k]) => [k, koder.get(v)!] as const);
    par.push([korte.get("Kari Nordmann")!, annen]);
    const kopi = await leggTil(kortKopi, kodelisteInnhold(par, n.id));
    expect(python(leser, kopi)).toContain("Kodeliste fra Vuzuv");

    const r = await tilbakeforFil(art, kopi, [n]);
    expect(python(leser, r.bytes!)).toBe(python(leser, original).replace("B2 1017012345", "B2 '01017012345'"));
    expect(r.notater).toEqual([`${korte.get("Kari Nordmann")} sto for mer enn én verdi; den første er brukt`]);
    const typer = await (await JSZip.loadAsync(r.bytes!)).file("[Content_Types].xml")!.async("string");
    expect(typer).toBe(await (await JSZip.loadAsync(original)).file("[Content_Types].xml")!.async("string"));
  }, tidsgrense(60000));
});

// Paragraphs given as runs [text, bold, italic], written by python-docx; read back as the runs that hold text.
const LAG_RUNDOCX = `
import sys, io, json, docx
d = docx.Document()
for avsnitt in json.loads(sys.argv[1]):
    p = d.add_paragraph()
    for tekst, fet, kursiv in avsnitt:
        r = p.add_run(tekst)
        r.bold, r.italic = fet, kursiv
b = io.BytesIO()
d.save(b)
sys.stdout.buffer.write(b.getvalue())
`;
const RUNDOCX = `
import sys, io, docx
for p in docx.Document(io.BytesIO(sys.stdin.buffer.read())).paragraphs:
    print([(r.text, bool(r.bold), bool(r.italic)) for r in p.runs if r.text])
`;
const rundocx = (avsnitt: [string, boolean, boolean][][]) =>
  new Uint8Array(execFileSync("/usr/bin/python3", ["-c", LAG_RUNDOCX, JSON.stringify(avsnitt)], { maxBuffer: 1 << 24 }));

describe("a Word value split over runs of their own formatting", () => {
  it.each([
    ["ending where runs end", [[["Søker: ", false, false], ["Ola", true, false], [" Nord", false, false], ["mann", false, true], [", født i Bergen.", false, false]]]],
    ["starting and ending inside runs", [[["Søker: Ola", false, false], [" Nordmann, født i Bergen.", false, true]]]],
    [
      "one person split two ways, and whole once",
      [
        [["Ola", true, false], [" Nordmann", false, true]],
        [["Brev til Ola Nordmann.", false, false]],
        [["Ola Nord", false, true], ["mann", true, true], [" ringte.", false, false]],
      ],
    ],
    [
      "a whole run before a split one: the split stays with its own place",
      [
        [["Til: ", false, false], ["Ola Nordmann", true, false], [", født i Bergen.", false, false]],
        [["Ola", true, false], [" Nordmann, født i Bergen.", false, true]],
      ],
    ],
  ] as [string, [string, boolean, boolean][][]][])("%s: restore gives each run its own piece back", async (_navn, avsnitt) => {
    const n = await pseudonymnokler(NOKKEL);
    const koder = await kodekart(n, ["Ola Nordmann"]);
    const original = rundocx(avsnitt);
    const delt = nyeDelinger();
    const skrevet = await rewriteDocx(original, kodefinner(koder), [], (_e, v) => v, delt.bok);
    const kopi = await forseglDelinger(await settNokkelEgenskap(skrevet, n.id), n, delt.delinger);
    expect(python(RUNDOCX, kopi)).not.toContain("Nord");
    // The copy keeps the split sealed: its properties show neither the lengths nor the record's form.
    const egenskaper = await (await JSZip.loadAsync(kopi)).file("docProps/custom.xml")!.async("string");
    expect(egenskaper).not.toMatch(/deler|kode|\[\d/);

    const r = await tilbakeforFil("docx", kopi, [n]);
    expect(r.ukjente).toEqual([]);
    expect(python(RUNDOCX, r.bytes!)).toBe(python(RUNDOCX, original));
    expect(await (await JSZip.loadAsync(r.bytes!)).file("docProps/custom.xml")).toBeNull();
  }, tidsgrense(60000));

  it("comes back whole in its first run when the record is opened by no key", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const koder = await kodekart(n, ["Ola Nordmann"]);
    const original = rundocx([[["Ola", true, false], [" Nordmann", false, true]]]);
    const delt = nyeDelinger();
    const skrevet = await settNokkelEgenskap(await rewriteDocx(original, kodefinner(koder), [], (_e, v) => v, delt.bok), n.id);
    const kopi = await forseglDelinger(skrevet, await pseudonymnokler(ANNEN), delt.delinger);
    const r = await tilbakeforFil("docx", kopi, [n]);
    expect(python(RUNDOCX, r.bytes!)).toBe("[('Ola Nordmann', True, False)]\n");
  }, tidsgrense(60000));
});

// Each entry of a package as Python's zipfile reads it: name in order, time, permissions, bytes, and its packed bytes as stored.
const ZIPOPPFORINGER = `
import sys, io, json, struct, zipfile, hashlib
def les(data):
    z, f = zipfile.ZipFile(io.BytesIO(data)), io.BytesIO(data)
    ut = []
    for i in z.infolist():
        f.seek(i.header_offset)
        h = f.read(30)
        f.read(sum(struct.unpack('<HH', h[26:30])))
        ut.append({'navn': i.filename, 'tid': list(i.date_time), 'system': i.create_system, 'rettigheter': i.external_attr >> 16, 'innhold': hashlib.sha256(z.read(i)).hexdigest(), 'pakket': hashlib.sha256(f.read(i.compress_size)).hexdigest()})
    return ut
print(json.dumps([les(open(p, 'rb').read()) for p in sys.argv[1:]]))
`;

describe("an Office copy restored entry by entry", () => {
  // A restored package had folder entries added, the time of restore on the parts written anew and
  // xml:space on every text element the copy changed; the workbook kept the copy's namespace.
  it.each([
    ["docx", "python-docx.docx", leggTilKodelisteDocx],
    ["xlsx", "openpyxl.xlsx", leggTilKodelisteXlsx],
    ["pptx", "libreoffice-presentasjon.pptx", leggTilKodelistePptx],
  ] as const)("%s in short codes gives every entry back: in order, with its time, permissions and bytes; one the copy left as it was keeps its packed bytes", async (art, fil, leggTil) => {
    const n = await pseudonymnokler(NOKKEL);
    // Left out: the number cell coded in its shown form comes back as text (the copy does not say it was a number), and a
    // name split over runs of its own formatting comes back whole in the first run (these copies carry no sealed record of the split).
    const koder = await kodekart(n, VERDIER.filter((v) => v !== "01017012345" && v !== "Ola Nordmann"));
    const korte = new Map([...koder].map(([v, k]) => [v, `[PERSON_${k.slice(8, 12)}]`]));
    const original = kontorfil(fil);
    const skriv = art === "docx" ? rewriteDocx : art === "xlsx" ? rewriteWorkbook : rewritePptx;
    const kopi = await leggTil(await skriv(original, kodefinner(korte), [], (_e, v) => v), kodelisteInnhold([...korte].map(([v, k]) => [k, koder.get(v)!] as const), n.id));
    const r = await tilbakeforFil(art, kopi, [n]);
    const mappe = mkdtempSync(join(tmpdir(), "vuzuv-oppforinger-"));
    const stier = ([["original", original], ["kopi", kopi], ["tilbake", r.bytes!]] as const).map(([navn, b]) => {
      writeFileSync(join(mappe, navn), b);
      return join(mappe, navn);
    });
    const [fra, iKopien, tilbake] = JSON.parse(execFileSync("/usr/bin/python3", ["-c", ZIPOPPFORINGER, ...stier]).toString()) as Record<string, unknown>[][];
    const urørt = new Set(fra.filter((o) => iKopien.some((k) => k.navn === o.navn && k.innhold === o.innhold)).map((o) => o.navn));
    expect(urørt.size).toBeLessThan(fra.length);
    // A package is written for one platform, the one most of its entries were made on; an entry made on another loses its permissions.
    const systemer = fra.map((o) => o.system);
    const flest = systemer.sort((a, b) => systemer.filter((s) => s === b).length - systemer.filter((s) => s === a).length)[0];
    const sammenlign = (o: Record<string, unknown>, i: number) => {
      const annet = fra[i].system !== flest;
      return { ...o, pakket: urørt.has(o.navn as string) ? o.pakket : "", system: annet ? "" : o.system, rettigheter: annet ? "" : o.rettigheter };
    };
    expect(tilbake.map(sammenlign)).toEqual(fra.map(sammenlign));
  }, tidsgrense(60000));
});

describe("nokkelIdIFil", () => {
  it("reads the Office property and the PDF catalogue entry, and nothing else", async () => {
    const pdf = await PDFDocument.create();
    pdf.addPage();
    pdf.catalog.set(PDFName.of(NØKKELNAVN), PDFString.of("AB12-CD34"));
    const feil = await PDFDocument.create();
    feil.addPage();
    feil.catalog.set(PDFName.of(NØKKELNAVN), PDFString.of("ikke en id"));
    expect(await nokkelIdIFil("PDF", await pdf.save())).toBe("AB12-CD34");
    expect(await nokkelIdIFil("pdf", await feil.save())).toBeUndefined();
    expect(await nokkelIdIFil("docx", await settNokkelEgenskap(kontorfil("python-docx.docx"), "EF56-GH78"))).toBe("EF56-GH78");
    expect(await nokkelIdIFil("docx", kontorfil("python-docx.docx"))).toBeUndefined();
    expect(await nokkelIdIFil("txt", new TextEncoder().encode("EF56-GH78"))).toBeUndefined();
    expect(await nokkelIdIFil("docx", new Uint8Array([1, 2, 3]))).toBeUndefined();
  });
});

/** A host in memory for one document beside its copy. */
function dokumentvert(sti: string, bytes: Uint8Array, kjente: string[]): Tilbakeflate {
  return {
    async kall<T>(k: string, a: Record<string, unknown> = {}): Promise<T> {
      if (k === "read_file_b64" && a.path === sti) return tilBase64(bytes) as T;
      if (k === "kodenokkel_alle_id") return kjente as T;
      if (k === "list_documents") return [] as T;
      throw new Error(`uventet kall ${k}`);
    },
  };
}

describe("reasons a document cannot be restored", () => {
  it("a copy made with a key this machine lacks names that key; one without a recorded key says the key is missing", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const fremmed = await pseudonymnokler(ANNEN);
    const koder = await kodekart(fremmed, ["Kari Nordmann", "Ola Nordmann"]);
    const docx = await settNokkelEgenskap(await rewriteDocx(kontorfil("python-docx.docx"), kodefinner(koder)), fremmed.id);
    const e = await tilbakefor("/k/brev.docx", "dokument", { vert: dokumentvert("/k/brev.docx", docx, [n.id]), nokler: [n] }).catch((x) => x);
    expect(e).toBeInstanceOf(Tilbakeforingsfeil);
    expect(e.message).toBe(
      `Kopien er laget med nøkkel ${fremmed.id}, som denne maskinen ikke har. Er den fra en virksomhet dere samarbeider med, legg til nøkkelen deres under «Nøkkel» › Samarbeid, og prøv igjen.`,
    );
    // The same copy without its key property: nobody can tell which key it was.
    const uten = await rewriteDocx(kontorfil("python-docx.docx"), kodefinner(koder));
    const e2 = await tilbakefor("/k/brev.docx", "dokument", { vert: dokumentvert("/k/brev.docx", uten, [n.id]), nokler: [n] }).catch((x) => x);
    expect(e2.message).toMatch(/^Kopiene har koder fra Vuzuv, men denne maskinen har ikke nøkkelen de ble laget med/);
  });
});

describe("a folder of copies made with two keys", () => {
  it("names the keys the copies record, and the one this machine lacks, in the report", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const fremmed = await pseudonymnokler(ANNEN);
    const egne = await kodekart(n, ["Kari Nordmann", "Ola Nordmann"]);
    const fremmede = await kodekart(fremmed, ["Anne Olsen"]);
    const filer: Record<string, Uint8Array> = {
      "brev.docx": await settNokkelEgenskap(await rewriteDocx(kontorfil("python-docx.docx"), kodefinner(egne)), n.id),
      "liste.xlsx": await settNokkelEgenskap(await rewriteWorkbook(kontorfil("openpyxl.xlsx"), kodefinner(new Map([...egne, ...fremmede]))), fremmed.id),
    };
    const skrevet = new Map<string, string>();
    const vert: Tilbakeflate = {
      async kall<T>(k: string, a: Record<string, unknown> = {}): Promise<T> {
        const svar = (v: unknown) => v as T;
        if (k === "list_documents") return svar(Object.keys(filer).map((rel) => ({ path: `/k/${rel}`, name: rel, ext: "." + rel.split(".").pop(), relative: rel })));
        if (k === "list_ukjente") return svar([]);
        if (k === "read_file_b64") return svar(tilBase64(filer[String(a.path).slice(3)]));
        if (k === "lag_eksportmappe") return svar("/ut/k-tilbake");
        if (k === "write_file_b64") return svar(null);
        if (k === "write_text_file") return svar(skrevet.set(String(a.path), String(a.text)) && null);
        if (k === "kodenokkel_alle_id") return svar([n.id]);
        throw new Error(k);
      },
    };
    const r = await tilbakefor("/k", "mappe", { vert, nokler: [n] });
    expect(r).toMatchObject({ filer: 2, ukjente: 1 });
    const rapport = skrevet.get("/ut/k-tilbake/Vuzuv — tilbakeført.txt")!;
    expect(rapport).toContain(`Kopiene er laget med: ${[n.id, fremmed.id].sort().map((i) => `nøkkel ${i}`).join(", ")}\n`);
    expect(rapport).toContain(`\nNoen kopier er laget med en nøkkel denne maskinen ikke har: ${fremmed.id}.\n`);
  });
});
