// @integrasjon: starts pdftoppm, pdftotext, tesseract
// Copies made with a pseudonym key carry the covered pixels sealed inside
// them, and restore puts them back; without the key, or with another, nothing.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PDFDocument } from "pdf-lib";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { bildekodek } from "../documents/bildeleser";
import { pdfSiderSomTekst, pdfTekst } from "../documents/pdftekst";
import { brevanalyse, brukNodeLerret } from "../documents/testhjelp";
import { tilBase64 } from "../grunn/tekstkoding";
import { hentUtsnittFraBilde } from "../documents/utsnitt";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { brukFilvert, kjørKopier, verdimotor } from "./kopitesthjelp";
import type { Skanneresultat } from "./kopiskriver";
import { tilbakeforFil } from "./tilbakeforing";

// One thread per tesseract: on a busy machine its thread pool only slows it down.
const ENKELTRÅD = { ...process.env, OMP_THREAD_LIMIT: "1" };
const VERDIER: Record<string, string> = { "Kari Nordmann": "[PERSON_1]", "Storgata 5": "[ADRESSE_1]" };
const nøkkel = tilBase64(new Uint8Array(32).map((_, i) => 255 - i));
const annen = tilBase64(new Uint8Array(32).fill(1));
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-utsnittkopi-"));

function lagre(bytes: Uint8Array, ext: string): string {
  const sti = join(mappe, `k${Math.random().toString(36).slice(2)}.${ext}`);
  writeFileSync(sti, bytes);
  return sti;
}

async function medNøkkel() {
  const k = await pseudonymnokler(nøkkel);
  return { ...verdimotor(VERDIER), nokkel: k, nokkelId: k.id };
}

let løsVert = () => {};
beforeAll(() => {
  brukNodeLerret();
  løsVert = brukFilvert();
});
afterAll(() => løsVert());

describe("image copies with a key", () => {
  it.each(["brev.png", "brev.jpg"])("%s carries its cut-outs; restore gives the source's pixels back", { timeout: tidsgrense(300_000) }, async (navn) => {
    const sti = join("testdata/bilde", navn);
    const fil = { id: "id0", path: sti, relative: navn, name: navn, ext: navn.split(".").pop()!, size: 1 };
    const skanning: Skanneresultat = { kilde: "/srv/saker", filer: [fil], typer: ["person", "adresse"], bildeanalyser: { [sti]: brevanalyse() } };
    const { r, skrevet } = await kjørKopier(skanning, await medNøkkel(), "lapp");
    expect(r.nektet).toEqual([]);
    const kopi = skrevet.get(`/srv/saker-klar/${navn}`)!;
    expect(hentUtsnittFraBilde(kopi)).not.toBeNull();
    // The sealed pieces are known to the verifier; it reports nothing left in them.
    expect(r.ikkeRent.filter((l) => /står igjen/.test(l))).toEqual([]);

    const tilbake = await tilbakeforFil(fil.ext, kopi, [await pseudonymnokler(nøkkel)], undefined, bildekodek);
    expect(tilbake.skrevet).toBe(true);
    expect(tilbake.områder).toBeGreaterThanOrEqual(2);
    const [før, etter] = [await bildekodek.dekod(new Uint8Array(readFileSync(sti))), await bildekodek.dekod(tilbake.bytes!)];
    let sum = 0;
    for (let i = 0; i < før.data.length; i++) sum += Math.abs(før.data[i] - etter.data[i]);
    expect(sum / før.data.length).toBeLessThan(navn.endsWith(".png") ? 0.001 : 2);

    const feil = await tilbakeforFil(fil.ext, kopi, [await pseudonymnokler(annen)], undefined, bildekodek);
    expect(feil).toMatchObject({ skrevet: false, grunn: "bildet kan ikke gjøres om: utsnittene i bildet er laget med en nøkkel Vuzuv ikke har, eller endret" });
    const uten = await tilbakeforFil(fil.ext, new Uint8Array(readFileSync(sti)), [await pseudonymnokler(nøkkel)], undefined, bildekodek);
    expect(uten.grunn).toBe("bildet har ingen utsnitt å gjøre om med (laget med merkelapper eller med en eldre versjon av Vuzuv)");
    expect((await tilbakeforFil(fil.ext, kopi, [await pseudonymnokler(nøkkel)], undefined, null)).grunn).toBe("bildet kan ikke gjøres om her: ingen bildebehandling");
  });
});

describe("PDF copies with a key", () => {
  it("seal the covered pixels, text layer and properties; gjenopprettPdf gives the source's pages back", { timeout: tidsgrense(300_000) }, async () => {
    const sti = "testdata/pdf/brev.pdf";
    const kilde = new Uint8Array(readFileSync(sti));
    const fil = { id: "id0", path: sti, relative: "brev.pdf", name: "brev.pdf", ext: "pdf", size: kilde.length, text: pdfSiderSomTekst(await pdfTekst(kilde)).text };
    const { r, skrevet } = await kjørKopier({ kilde: "/srv/saker", filer: [fil], typer: ["person", "adresse"] }, await medNøkkel(), "lapp");
    expect(r.nektet).toEqual([]);
    const kopi = skrevet.get("/srv/saker-klar/brev.pdf")!;
    expect(r.ikkeRent.filter((l) => /står igjen/.test(l))).toEqual([]);
    const kopisti = lagre(kopi, "pdf");
    const tekst = execFileSync("pdftotext", [kopisti, "-"], { encoding: "utf8" });
    expect(tekst).not.toMatch(/Kari Nordmann|Storgata 5/);
    execFileSync("pdftoppm", ["-r", "100", "-f", "1", "-l", "1", "-png", kopisti, `${kopisti}-s`]);
    const lest = execFileSync("tesseract", [`${kopisti}-s-1.png`, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD });
    expect(lest).toMatch(/vennlig hilsen/);
    expect(lest).not.toMatch(/Nordmann|Storgata/);

    const tilbake = await tilbakeforFil("pdf", kopi, [await pseudonymnokler(annen), await pseudonymnokler(nøkkel)], undefined, bildekodek);
    expect(tilbake.skrevet).toBe(true);
    expect(tilbake.områder).toBeGreaterThanOrEqual(2);
    const ut = lagre(tilbake.bytes!, "pdf");
    // The source's own text layer and properties, its page count and sizes; the page images show the values again.
    expect(execFileSync("pdftotext", [ut, "-"], { encoding: "utf8" })).toBe(execFileSync("pdftotext", [sti, "-"], { encoding: "utf8" }));
    const [a, b] = [await PDFDocument.load(kilde), await PDFDocument.load(tilbake.bytes!)];
    expect(b.getPages().map((p) => p.getSize())).toEqual(a.getPages().map((p) => p.getSize()));
    expect([b.getTitle(), b.getAuthor()]).toEqual(["Brev om saken", "Saksbehandler"]);
    execFileSync("pdftoppm", ["-r", "100", "-f", "2", "-l", "2", "-png", ut, `${ut}-s`]);
    expect(execFileSync("tesseract", [`${ut}-s-2.png`, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD })).toMatch(/Kari Nordmann/);

    const feil = await tilbakeforFil("pdf", kopi, [await pseudonymnokler(annen)], undefined, bildekodek);
    expect(feil.grunn).toBe("PDF-en kan ikke gjøres om: utsnittene i PDF-en er laget med en nøkkel Vuzuv ikke har, eller endret");
    // A page taken out: the pages no longer match the sealed record.
    const kortere = await PDFDocument.load(kopi);
    kortere.removePage(1);
    const kort = await tilbakeforFil("pdf", await kortere.save(), [await pseudonymnokler(nøkkel)], undefined, bildekodek);
    expect(kort.grunn).toBe("PDF-en kan ikke gjøres om: PDF-en har ikke de samme sidene som da den ble laget");
    for (const ødelagt of ["%PDF-1.4 ødelagt", "ingen pdf"])
      expect((await tilbakeforFil("pdf", new TextEncoder().encode(ødelagt), [await pseudonymnokler(nøkkel)], undefined, bildekodek)).grunn).toBe("PDF-en kan ikke gjøres om: PDF-en lot seg ikke lese");
    expect((await tilbakeforFil("pdf", kilde, [await pseudonymnokler(nøkkel)], undefined, bildekodek)).grunn).toBe(
      "PDF-en har ingen utsnitt å gjøre om med (laget med merkelapper eller med en eldre versjon av Vuzuv). Teksten ligger i «-renset.txt» ved siden av.",
    );
  });
});
