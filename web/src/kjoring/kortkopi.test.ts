// @integrasjon: starts Python
// Short codes end to end inside the writer: the copies carry display codes
// with a letter per written form and a code list, and the restore turns each
// copy back to the original's values through that list and the key.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import type { Funn } from "../detect/funn";
import { brevanalyse, brukNodeLerret, kontorfil, python } from "../documents/testhjelp";
import { tilBase64 } from "../grunn/tekstkoding";
import { KODELISTE_TITTEL } from "../koder/koder";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import { kortMotor, motorMedKart, visningskart } from "./kodemotor";
import { brukFilvert, kjørKopier } from "./kopitesthjelp";
import type { Kodemotor, Skannefil } from "./kopiskriver";
import { tilbakeforFil } from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 5 + 3) & 0xff));
const DOCX = new URL("../../../tests/data/kontor/python-docx.docx", import.meta.url).pathname;
const BILDE = "testdata/bilde/brev.png";
// The same letter as a JPEG, read as a photo with a face and no text.
const FOTO = "testdata/bilde/brev.jpg";

const BREV = "Til Kari Nordmann\nKARI NORDMANN har skrevet. Hilsen Kari Nordmann, kari@eksempel.no\n";
const LISTE = "navn,epost\nKari Nordmann,kari@eksempel.no\n";
const DATA = '{"navn": "Kari Nordmann", "epost": "kari@eksempel.no"}\n';
// CRLF, and a value that stands only inside a Base64 run.
const VEDLEGG = `Vedlegg:\r\n${Buffer.from("Skriv til kari@eksempel.no om saken.").toString("base64")}\r\n`;

const filer: Skannefil[] = [
  { id: "t", path: "/k/brev.txt", relative: "brev.txt", name: "brev.txt", ext: "txt", text: BREV },
  { id: "c", path: "/k/liste.csv", relative: "liste.csv", name: "liste.csv", ext: "csv", text: LISTE },
  { id: "v", path: "/k/vedlegg.txt", relative: "vedlegg.txt", name: "vedlegg.txt", ext: "txt", text: VEDLEGG },
  { id: "j", path: "/k/data.json", relative: "data.json", name: "data.json", ext: "json", text: DATA },
  { id: "b", path: BILDE, relative: "brev.png", name: "brev.png", ext: "png", text: "Brev til Kari Nordmann om saken." },
  { id: "f", path: FOTO, relative: "foto.jpg", name: "foto.jpg", ext: "jpg", text: "" },
  { id: "d", path: DOCX, relative: "søknad.docx", name: "søknad.docx", ext: "docx", text: "Søker: Ola Nordmann, født 01017012345. Navn: Kari Nordmann" },
];

function funnI(fil: Skannefil, verdi: string, type: Funn["type"], entityKey: string): Funn[] {
  const ut: Funn[] = [];
  for (let i = fil.text!.indexOf(verdi); i >= 0; i = fil.text!.indexOf(verdi, i + 1))
    ut.push({ id: `${fil.id}${i}`, fileId: fil.id, type, text: verdi, start: i, end: i + verdi.length, confidence: 1, source: "regel", accepted: true, entityKey });
  return ut;
}

const funn: Funn[] = filer.flatMap((f) => [
  ...funnI(f, "Kari Nordmann", "person", "person:kari nordmann"),
  ...funnI(f, "KARI NORDMANN", "person", "person:kari nordmann"),
  ...funnI(f, "kari@eksempel.no", "email", "email:kari@eksempel.no"),
  ...funnI(f, "01017012345", "fnr", "fnr:01017012345"),
]);

let nokkel: Nokkelobjekt;
let motor: Kodemotor;
let skrevet: Map<string, Uint8Array>;
let angre: () => void;

beforeAll(async () => {
  brukNodeLerret();
  angre = brukFilvert();
  nokkel = await pseudonymnokler(NOKKEL);
  const pseudonymer = await tildelPseudonymkoder(funn, nokkel);
  const full = { ...motorMedKart(filer, funn, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
  motor = kortMotor(filer, funn, visningskart(filer, funn), pseudonymer, full);
  const kjørt = await kjørKopier({ kilde: "/k", filer, typer: ["person", "email", "fnr"], bildeanalyser: {
    [BILDE]: { ...brevanalyse(), ansikter: [], stottet: true } as never,
    [FOTO]: { tekst: [], ansikter: [{ x: 0.3, y: 0.3, bredde: 0.2, hoyde: 0.2 }], stottet: true, sprak: null } as never,
  } }, motor, "kort", { funn });
  expect(kjørt.r.nektet).toEqual([]);
  skrevet = kjørt.skrevet;
}, tidsgrense(180_000));
afterAll(() => angre());

const tekst = (navn: string) => new TextDecoder().decode(skrevet.get(`/srv/saker-klar/${navn}`));

describe("short codes in copies", () => {
  it("writes a letter per written form and the list in the text's own layout; JSON gets full codes and no list", () => {
    const brev = tekst("brev.txt");
    expect(brev).not.toMatch(/Kari|KARI|kari@/);
    expect(brev).toMatch(/^Til \[Person 1\]\n\[Person 1b\] har skrevet\. Hilsen \[Person 1\], \[E-post 1\]\n\nKodeliste fra Vuzuv\n/);
    expect(brev).toContain(`Nøkkel: ${nokkel.id}.`);
    expect(brev).toMatch(/\n\[Person 1b\]\t\[PERSON_[0-9A-Z]{10}-[0-9A-Z]{26,}\]\n/);
    const liste = tekst("liste.csv");
    expect(liste).toMatch(/\nI teksten,Full kode\n\[Person 1\],\[PERSON_/);
    const data = tekst("data.json");
    expect(data).not.toContain(KODELISTE_TITTEL);
    expect(JSON.parse(data).navn).toMatch(/^\[PERSON_[0-9A-Z]{10}-[0-9A-Z]{26,}\]$/);
  });

  it("puts an image's code list beside it, with the code its box carries", () => {
    expect(skrevet.get("/srv/saker-klar/brev.png")?.slice(1, 4)).toEqual(new TextEncoder().encode("PNG"));
    expect(tekst("brev-kodeliste.txt")).toMatch(/^Kodeliste fra Vuzuv\n\n.*\n\nI teksten\tFull kode\n\[Person 1\]\t\[PERSON_[0-9A-Z]{10}-[0-9A-Z]{26,}\]\n$/);
  });

  // A photo's copy without a code came with an empty «Kodeliste fra Vuzuv» in the preview.
  it("writes no code list beside a photo whose copy carries no code", () => {
    expect(skrevet.get("/srv/saker-klar/foto.jpg")?.slice(0, 3)).toEqual(Uint8Array.of(0xff, 0xd8, 0xff));
    expect([...skrevet.keys()].filter((s) => s.includes("foto"))).toEqual(["/srv/saker-klar/foto.jpg"]);
  });

  it("restores every text copy to its original through its list and the key", async () => {
    expect(tekst("vedlegg.txt")).toMatch(/^Vedlegg:\r\n[A-Za-z0-9+/=]+\r\n\r\nKodeliste fra Vuzuv\r\n(?:.*\r\n)+\[E-post 1\]\t\[E-POST_.*\]\r\n$/);
    for (const [navn, original] of [["brev.txt", BREV], ["liste.csv", LISTE], ["data.json", DATA], ["vedlegg.txt", VEDLEGG]]) {
      const r = await tilbakeforFil(navn.split(".").pop()!, skrevet.get(`/srv/saker-klar/${navn}`)!, [nokkel]);
      expect([navn, new TextDecoder().decode(r.bytes)]).toEqual([navn, original]);
      expect(r.ukjente).toEqual([]);
    }
  });

  it("gives a Word copy short codes, its list, and the original values back (read by python-docx)", { timeout: tidsgrense(60_000) }, async () => {
    const les = "import sys, io, docx\nd = docx.Document(io.BytesIO(sys.stdin.buffer.read()))\nfor p in d.paragraphs: print(p.text)\nfor t in d.tables:\n  for r in t.rows: print([c.text for c in r.cells])";
    const kopi = skrevet.get("/srv/saker-klar/søknad.docx")!;
    const lest = python(les, kopi);
    expect(lest).not.toMatch(/Kari Nordmann|01017012345/);
    expect(lest).toMatch(/\[Person 1\]/);
    expect(lest).toContain(KODELISTE_TITTEL);
    const r = await tilbakeforFil("docx", kopi, [nokkel]);
    expect(r.ukjente).toEqual([]);
    expect(python(les, r.bytes!)).toBe(python(les, kontorfil("python-docx.docx")));
    // The deep clean took the picture's metadata, which no record brings back; the report says so.
    expect(r.notater).toEqual(["filen er ikke byte for byte lik originalen (word/media/image1.jpg har annet innhold)"]);
  });
});
