// The package form a copy records and restore lays back: what the report says
// when a part's packing cannot be found again (a deflater that is not zlib's)
// or its content is not the source's, and a left-out thumbnail given back into
// lists that restore changed otherwise.
import { deflateRawSync, inflateRawSync } from "node:zlib";
import { describe, expect, it } from "vitest";
import { leggPakkeformTilbake, pakkeformFor } from "./pakkeform";
import { kontorfil } from "./testhjelp";
import { apnePakke } from "./utpakking";
import { lesZip, skrivZip, type Skrivedel } from "./zip";

const DEL = "word/document.xml";

/** The package with one part's content changed by `f`. */
async function medEndretDel(bytes: Uint8Array, navn: string, f: (t: string) => string): Promise<Uint8Array> {
  const pakke = await apnePakke(bytes);
  pakke.zip.file(navn, f(await pakke.tekst(navn)));
  return pakke.skriv();
}

/** python-docx's package with its document deflated by another deflater than zlib's (Node's own, as Office has its own). */
function medAnnenDeflater(): Uint8Array {
  const z = lesZip(kontorfil("python-docx.docx"));
  return skrivZip(
    z.oppføringer.map((o): Skrivedel => {
      if (o.navn !== DEL) return { som: o };
      return { mal: o, navn: o.navn, metode: 8, crc: o.crc, lengde: o.lengde, data: new Uint8Array(deflateRawSync(inflateRawSync(o.data), { level: 6 })) };
    }),
    z.kommentar,
  );
}

describe("leggPakkeformTilbake", () => {
  it("gives the source's bytes back when the copy's change is undone, and says when only the content came back", async () => {
    for (const [kilde, notater] of [
      [kontorfil("python-docx.docx"), []],
      [medAnnenDeflater(), [`innholdet kom tilbake, men filen er ikke byte for byte lik originalen (${DEL} er pakket på en annen måte)`]],
    ] as const) {
      const kopi = await medEndretDel(kilde, DEL, (t) => t.replace("</w:body>", "<w:p/></w:body>"));
      const form = (await pakkeformFor(kilde, kopi, []))!;
      expect(form.deler.map((d) => d.navn)).toEqual([DEL]);
      const tilbake = await medEndretDel(kopi, DEL, (t) => t.replace("<w:p/></w:body>", "</w:body>"));
      const r = await leggPakkeformTilbake(tilbake, form);
      expect(r.notater).toEqual(notater);
      const [a, b] = [lesZip(kilde), lesZip(r.bytes)];
      expect(b.oppføringer.map((o) => [o.navn, o.crc])).toEqual(a.oppføringer.map((o) => [o.navn, o.crc]));
      if (notater.length === 0) expect(r.bytes).toEqual(kilde);
    }
  });

  it("says the file is not the source's when a part's content differs, also one the copy left as it was", async () => {
    const kilde = kontorfil("python-docx.docx");
    const kopi = await medEndretDel(kilde, DEL, (t) => t.replace("</w:body>", "<w:p/></w:body>"));
    const form = (await pakkeformFor(kilde, kopi, []))!;
    const tilbake = await medEndretDel(kopi, "word/styles.xml", (t) => t + " ");
    const r = await leggPakkeformTilbake(tilbake, form);
    expect(r.notater).toEqual([`filen er ikke byte for byte lik originalen (${DEL}, word/styles.xml har annet innhold)`]);
  });

  it("lays a left-out thumbnail back in its place, with its relationship also when restore changed the list otherwise", async () => {
    const kilde = kontorfil("python-docx.docx");
    const uten = await apnePakke(kilde);
    uten.zip.remove("docProps/thumbnail.jpeg");
    uten.zip.file("_rels/.rels", (await uten.tekst("_rels/.rels")).replace(/<Relationship Id="rId2"[^>]*\/>/, ""));
    const kopi = await uten.skriv();
    const form = (await pakkeformFor(kilde, kopi, []))!;
    expect(form.fjernet).toHaveLength(1);
    expect((await pakkeformFor(kilde, kopi, []))!.lister.map((l) => l.navn)).toEqual(["_rels/.rels"]);
    expect((await leggPakkeformTilbake(kopi, form)).bytes).toEqual(kilde);
    // Restore wrote the list otherwise: the relationship goes back in before its end.
    const annerledes = await medEndretDel(kopi, "_rels/.rels", (t) => t.replace("<Relationships ", "<Relationships  "));
    const r = await leggPakkeformTilbake(annerledes, form);
    const lest = await apnePakke(r.bytes);
    expect(await lest.bytes("docProps/thumbnail.jpeg")).toEqual(await (await apnePakke(kilde)).bytes("docProps/thumbnail.jpeg"));
    expect(await lest.tekst("_rels/.rels")).toMatch(/<Relationship Id="rId2" [^>]*Target="docProps\/thumbnail\.jpeg"\/><\/Relationships>$/);
    expect(lest.navn()).toEqual((await apnePakke(kilde)).navn());
    expect(r.notater).toEqual(["filen er ikke byte for byte lik originalen (_rels/.rels har annet innhold)"]);
  });
});
