// Our ZIP reader and writer: real writers' packages (python-docx, openpyxl,
// LibreOffice) go through byte for byte and keep their headers when an entry
// is written anew; a package that lies about itself is refused with Zipfeil,
// and nothing a damaged package holds makes the reader throw anything else.
import { inflateRawSync } from "node:zlib";
import { describe, expect, it } from "vitest";
import { crc32 } from "./bildevask";
import { kontorfil } from "./testhjelp";
import { apnePakke } from "./utpakking";
import { lesZip, nyOppforing, pakk, skrivZip, Zipfeil, type Zipoppforing } from "./zip";

const FILER = ["python-docx.docx", "openpyxl.xlsx", "libreoffice-endringer.docx", "libreoffice.xlsx", "libreoffice-presentasjon.pptx"];
const tekst = new TextEncoder();

/** A small package of our own making, to damage. */
function liten(): Uint8Array {
  return skrivZip([
    { ...nyOppforing("a.xml", tekst.encode("<a>Kari Nordmann</a>".repeat(20))), tid: new Date(2024, 0, 2, 3, 4, 6) },
    { ...nyOppforing("b.txt", tekst.encode("hei")), tid: new Date(2024, 0, 2, 3, 4, 6) },
  ]);
}

const v = (b: Uint8Array) => new DataView(b.buffer, b.byteOffset, b.byteLength);
const sluttpost = (b: Uint8Array) => b.length - 22;
const sentralStart = (b: Uint8Array) => v(b).getUint32(sluttpost(b) + 16, true);

function endret(b: Uint8Array, f: (d: DataView, b: Uint8Array) => void): Uint8Array {
  const ny = b.slice();
  f(v(ny), ny);
  return ny;
}

describe("lesZip and skrivZip over real writers' packages", () => {
  it.each(FILER)("%s: every entry as it stood gives the file back, and each entry packed anew at some zlib level does too", (navn) => {
    const fil = kontorfil(navn);
    const z = lesZip(fil);
    expect(skrivZip(z.oppføringer.map((o) => ({ som: o })), z.kommentar)).toEqual(fil);
    const inflatert = (o: Zipoppforing) => (o.metode === 0 ? o.data : new Uint8Array(inflateRawSync(o.data)));
    const deler = z.oppføringer.map((o) => {
      const innhold = inflatert(o);
      const nivå = [6, 9, 8, 7, 5, 4, 3, 2, 1].find((n) => Buffer.from(pakk(innhold, o.metode, n)).equals(Buffer.from(o.data)));
      expect([o.navn, nivå]).not.toEqual([o.navn, undefined]);
      return nyOppforing(o.navn, innhold, o, nivå);
    });
    expect(skrivZip(deler, z.kommentar)).toEqual(fil);
  });

  it("keeps a changed entry's headers (versions, flags, time, attributes) with its new CRC and sizes, and every other entry's bytes", async () => {
    for (const navn of FILER) {
      const fil = kontorfil(navn);
      const før = lesZip(fil);
      const pakke = await apnePakke(fil);
      const del = pakke.navn().find((n) => /document\.xml$|sheet1\.xml$|slide1\.xml$/.test(n))!;
      const ny = (await pakke.tekst(del)).replace(/<\/(\w+:)?t>/, " Kari Nordmann</$1t>");
      pakke.zip.file(del, ny);
      const etter = lesZip(await pakke.skriv());
      expect(etter.oppføringer.map((o) => o.navn)).toEqual(før.oppføringer.map((o) => o.navn));
      for (const [i, o] of etter.oppføringer.entries()) {
        const f = før.oppføringer[i];
        if (o.navn !== del) {
          expect([o.navn, o.lokal, o.data, o.beskrivelse]).toEqual([f.navn, f.lokal, f.data, f.beskrivelse]);
          continue;
        }
        expect(o.crc).toBe(crc32(tekst.encode(ny)));
        // Version, flags, method, time and date in the local header; in the central record also the made-by version, attributes and comment.
        expect(o.lokal.subarray(4, 14)).toEqual(f.lokal.subarray(4, 14));
        expect(o.lokal.subarray(26)).toEqual(f.lokal.subarray(26));
        expect([o.sentral.subarray(4, 16), o.sentral.subarray(28, 42), o.sentral.subarray(46)]).toEqual([f.sentral.subarray(4, 16), f.sentral.subarray(28, 42), f.sentral.subarray(46)]);
        expect(o.beskrivelse.length).toBe(f.beskrivelse.length);
      }
    }
  });
});

describe("a package that lies about itself", () => {
  const fil = liten();
  const andre = () => v(fil).getUint32(sentralStart(fil) + 46 + 5 + 42, true);
  it.each<[string, (d: DataView, b: Uint8Array) => void]>([
    ["the local header says another compressed size", (d) => d.setUint32(18, 3, true)],
    ["the central record says a size past its data", (d, b) => d.setUint32(sentralStart(b) + 20, 100_000, true)],
    ["the sizes say ZIP64", (d, b) => d.setUint32(sentralStart(b) + 24, 0xffffffff, true)],
    ["the end record counts more entries than there are", (d, b) => (d.setUint16(sluttpost(b) + 8, 3, true), d.setUint16(sluttpost(b) + 10, 3, true))],
    ["the directory is not where the end says", (d, b) => d.setUint32(sluttpost(b) + 16, sentralStart(b) - 1, true)],
    ["the package says it spans disks", (d, b) => d.setUint16(sluttpost(b) + 4, 1, true)],
    ["an entry is encrypted", (d, b) => (d.setUint16(6, 1, true), d.setUint16(sentralStart(b) + 8, 1, true))],
    ["two entries share a name", (_d, b) => b.set(tekst.encode("a.xml"), sentralStart(b) + 46 + 5 + 46)],
    ["the second entry starts inside the first's data", (d, b) => d.setUint32(sentralStart(b) + 46 + 5 + 42, andre() - 10, true)],
    ["the local header names another file", (_d, b) => b.set(tekst.encode("x"), 30)],
    ["an unknown method", (d, b) => (d.setUint16(8, 12, true), d.setUint16(sentralStart(b) + 10, 12, true))],
  ])("refused: %s", (_navn, skad) => {
    expect(() => lesZip(endret(fil, skad))).toThrow(Zipfeil);
  });

  it("refuses a ZIP64 end locator and an unknown extra field, which could carry bytes no reader of the copy sees", () => {
    const l = fil.slice(0, sluttpost(fil));
    const finner = new Uint8Array(20);
    v(finner).setUint32(0, 0x07064b50, true);
    const med = new Uint8Array([...l, ...finner, ...fil.slice(sluttpost(fil))]);
    v(med).setUint32(med.length - 22 + 16, sentralStart(fil), true);
    expect(() => lesZip(med)).toThrow(/ZIP64/);
    const o = lesZip(fil).oppføringer[1];
    const tillegg = Uint8Array.of(0x99, 0x99, 4, 0, ...tekst.encode("Kari"));
    const lokal = new Uint8Array([...o.lokal, ...tillegg]);
    v(lokal).setUint16(28, tillegg.length, true);
    expect(() => lesZip(skrivZip([{ som: { ...o, lokal } }]))).toThrow(/tilleggsfelt/);
  });

  it("throws only Zipfeil, and ends, on every cut and on damaged bytes anywhere", () => {
    let frø = 7;
    const tilfeldig = () => ((frø = (frø * 1103515245 + 12345) >>> 0) >>> 8) / 0x1000000;
    const prøv = (b: Uint8Array) => {
      try {
        lesZip(b);
      } catch (e) {
        expect(e).toBeInstanceOf(Zipfeil);
      }
    };
    for (let n = 0; n < fil.length; n++) prøv(fil.subarray(0, n));
    for (let i = 0; i < 3000; i++) prøv(endret(fil, (_d, b) => void (b[Math.floor(tilfeldig() * b.length)] = Math.floor(tilfeldig() * 256))));
  });

  it("a package our reader refuses is written the old way: its parts as they were, the bytes it did not account for left behind", async () => {
    const [a, b] = lesZip(fil).oppføringer;
    // An extra field of a kind we do not know: JSZip passes over it, our reader refuses the package.
    const tillegg = Uint8Array.of(0x99, 0x99, 8, 0, ...tekst.encode("Kari Nor"));
    const lokal = new Uint8Array([...b.lokal, ...tillegg]);
    v(lokal).setUint16(28, tillegg.length, true);
    const skadet = skrivZip([{ som: a }, { som: { ...b, lokal } }]);
    expect(() => lesZip(skadet)).toThrow(Zipfeil);
    const pakke = await apnePakke(skadet);
    pakke.zip.file("a.xml", "<a>ny</a>");
    const ut = await pakke.skriv();
    const lest = await apnePakke(ut);
    expect([await lest.tekst("a.xml"), await lest.tekst("b.txt")]).toEqual(["<a>ny</a>", "hei"]);
    expect(Buffer.from(ut).includes("Kari Nor")).toBe(false);
  });
});
