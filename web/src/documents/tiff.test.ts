// @integrasjon: starts Python, tiffinfo
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { rensTiff, tiffSider, tiffSidetall } from "./tiff";

// Files made by testdata/tiff/lag_tiff.py (PIL and tiffcp).
const fil = (navn: string) => new Uint8Array(readFileSync(new URL(`./testdata/tiff/${navn}`, import.meta.url)));
const mappe = mkdtempSync(join(tmpdir(), "tiff-"));
afterAll(() => rmSync(mappe, { recursive: true, force: true }));

// PIL opens the original and each rebuilt page and compares the pixels of page k with frame k.
const SAMMENLIGN = `
import sys
from PIL import Image, ImageChops
orig = Image.open(sys.argv[1])
for k, sti in enumerate(sys.argv[2:]):
    orig.seek(k)
    side = Image.open(sti)
    side.load()
    a, b = orig.convert("RGB"), side.convert("RGB")
    forskjell = ImageChops.difference(a, b).getbbox()
    print(side.size, getattr(side, "n_frames", 1), "lik" if forskjell is None else "ulik")
`;

function skrivUt(navn: string, b: Uint8Array): string {
  const sti = join(mappe, navn);
  writeFileSync(sti, b);
  return sti;
}

const tiffinfo = (sti: string) => execFileSync("tiffinfo", [sti], { stdio: ["ignore", "pipe", "pipe"] }).toString("utf8");

describe("tiffSidetall and tiffSider on real files", () => {
  it.each(["ingen.tif", "lzw.tif", "deflate.tif", "packbits.tif", "g4.tif", "jpeg.tif", "fliser.tif", "storendian.tif"])("%s: three pages, each alone and unchanged, without metadata", (navn) => {
    const bytes = fil(navn);
    expect(tiffSidetall(bytes)).toBe(3);
    const sider = tiffSider(bytes)!;
    expect(sider).toHaveLength(3);
    const stier = sider.map((s, k) => skrivUt(`${navn}-${k + 1}.tif`, s));
    const svar = execFileSync("/usr/bin/python3", ["-c", SAMMENLIGN, skrivUt(navn, bytes), ...stier]).toString("utf8").trim().split("\n");
    expect(svar).toEqual(["(96, 40) 1 lik", "(96, 40) 1 lik", "(96, 40) 1 lik"]);
    for (const [k, s] of sider.entries()) {
      expect(tiffSidetall(s)).toBe(1);
      const info = tiffinfo(stier[k]);
      expect(info).not.toMatch(/Artist|ImageDescription/);
      expect(info.match(/=== TIFF directory/g)).toHaveLength(1);
      expect(Buffer.from(s).includes("Nordmann")).toBe(false);
    }
  });

  it("rensTiff keeps every page and drops the metadata", () => {
    const ut = rensTiff(fil("lzw.tif"))!;
    const sti = skrivUt("renset.tif", ut);
    expect(tiffinfo(sti).match(/=== TIFF directory/g)).toHaveLength(3);
    expect(Buffer.from(ut).includes("Nordmann")).toBe(false);
    const svar = execFileSync("/usr/bin/python3", ["-c", SAMMENLIGN, skrivUt("lzw.tif", fil("lzw.tif")), sti]).toString("utf8").trim();
    expect(svar).toBe("(96, 40) 3 lik");
    expect(rensTiff(ut)).toBe(ut);
  });
});

// --- Hand-made files: thumbnails and hostile bytes -----------------------------------------------

interface Oppføring {
  tag: number;
  type: number;
  antall: number;
  verdi: number;
}

/** A little-endian TIFF from raw directories placed at the given offsets (the caller lays out the bytes). */
class Bygger {
  b = new Uint8Array(4096);
  v = new DataView(this.b.buffer);
  constructor(første: number) {
    this.b.set([0x49, 0x49, 0x2a, 0x00]);
    this.v.setUint32(4, første, true);
  }
  katalog(o: number, felt: Oppføring[], neste: number): this {
    this.v.setUint16(o, felt.length, true);
    felt.forEach((f, i) => {
      const p = o + 2 + 12 * i;
      this.v.setUint16(p, f.tag, true);
      this.v.setUint16(p + 2, f.type, true);
      this.v.setUint32(p + 4, f.antall, true);
      if (f.type === 3 && f.antall === 1) this.v.setUint16(p + 8, f.verdi, true);
      else this.v.setUint32(p + 8, f.verdi, true);
    });
    this.v.setUint32(o + 2 + 12 * felt.length, neste, true);
    return this;
  }
  bytes(lengde = this.b.length): Uint8Array {
    return this.b.slice(0, lengde);
  }
}

// An 8 x 8 grey picture in one strip of 64 bytes at `data`.
const grå = (data: number, subfil = 0, ekstra: Oppføring[] = []): Oppføring[] => [
  { tag: 254, type: 4, antall: 1, verdi: subfil },
  { tag: 256, type: 3, antall: 1, verdi: 8 },
  { tag: 257, type: 3, antall: 1, verdi: 8 },
  { tag: 258, type: 3, antall: 1, verdi: 8 },
  { tag: 259, type: 3, antall: 1, verdi: 1 },
  { tag: 262, type: 3, antall: 1, verdi: 1 },
  { tag: 273, type: 4, antall: 1, verdi: data },
  { tag: 277, type: 3, antall: 1, verdi: 1 },
  { tag: 278, type: 3, antall: 1, verdi: 8 },
  { tag: 279, type: 4, antall: 1, verdi: 64 },
  ...ekstra,
];

describe("hand-made TIFFs", () => {
  it("a reduced-resolution directory is no page and is left out of the split", () => {
    const b = new Bygger(8).katalog(8, grå(1000), 200).katalog(200, grå(1100, 1), 400).katalog(400, grå(1200), 0);
    b.b.fill(0x80, 1000, 1064);
    b.b.fill(0x40, 1200, 1264);
    const bytes = b.bytes(1300);
    expect(tiffSidetall(bytes)).toBe(2);
    const sider = tiffSider(bytes)!;
    expect(sider).toHaveLength(2);
    const svar = execFileSync("/usr/bin/python3", ["-c", "import sys\nfrom PIL import Image\nfor s in sys.argv[1:]: print(Image.open(s).getpixel((3, 3)))", ...sider.map((s, i) => skrivUt(`hånd-${i}.tif`, s))]).toString("utf8");
    expect(svar.trim().split("\n")).toEqual(["128", "64"]);
  });

  it.each<[string, () => Uint8Array, number, boolean]>([
    ["a directory pointing at itself", () => new Bygger(8).katalog(8, grå(1000), 8).bytes(1100), 1, false],
    ["a loop over two directories", () => new Bygger(8).katalog(8, grå(1000), 200).katalog(200, grå(1000), 8).bytes(1100), 2, false],
    ["a next offset past the end", () => new Bygger(8).katalog(8, grå(1000), 99_999).bytes(1100), 1, false],
    ["a first offset past the end", () => new Bygger(99_999).bytes(100), 0, false],
    ["strip data past the end", () => new Bygger(8).katalog(8, grå(1000), 0).bytes(1010), 1, false],
    ["a huge entry count in a short file", () => { const b = new Bygger(8); b.v.setUint16(8, 0xffff, true); return b.bytes(200); }, 0, false],
    ["a strip table of a billion strips", () => new Bygger(8).katalog(8, grå(1000).map((f) => (f.tag === 273 || f.tag === 279 ? { ...f, antall: 1e9, verdi: 300 } : f)), 0).bytes(1100), 1, false],
    ["no image data", () => new Bygger(8).katalog(8, grå(1000).filter((f) => f.tag !== 273 && f.tag !== 279), 0).bytes(1100), 1, false],
    ["strip offsets without byte counts", () => new Bygger(8).katalog(8, grå(1000).filter((f) => f.tag !== 279), 0).bytes(1100), 1, false],
    ["a header alone", () => new Bygger(0).bytes(8), 0, false],
    ["not a TIFF", () => new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0]), 0, false],
    ["eight bytes cut short", () => new Uint8Array([0x49, 0x49, 0x2a, 0x00, 8]), 0, false],
  ])("%s: counted safely, not split", (_navn, lag, sider, delbar) => {
    const bytes = lag();
    expect(tiffSidetall(bytes)).toBe(sider);
    expect(tiffSider(bytes) !== null).toBe(delbar);
    expect(rensTiff(bytes)).toBeNull();
  });

  it("many directories sharing one large strip cannot make the split grow past the budget", () => {
    // 4000 pages, each naming the same 64 KiB strip: 250 MiB of output from a small file.
    const n = 4000;
    const stor = 70_000 + n * 200;
    const b = new Uint8Array(stor);
    const v = new DataView(b.buffer);
    b.set([0x49, 0x49, 0x2a, 0x00]);
    v.setUint32(4, 70_000, true);
    const felt = grå(8).map((f) => (f.tag === 279 ? { ...f, verdi: 65_536 } : f.tag === 257 ? { ...f, verdi: 8192 } : f));
    for (let i = 0; i < n; i++) {
      const o = 70_000 + i * 200;
      v.setUint16(o, felt.length, true);
      felt.forEach((f, j) => {
        const p = o + 2 + 12 * j;
        v.setUint16(p, f.tag, true);
        v.setUint16(p + 2, f.type, true);
        v.setUint32(p + 4, f.antall, true);
        if (f.type === 3) v.setUint16(p + 8, f.verdi, true);
        else v.setUint32(p + 8, f.verdi, true);
      });
      v.setUint32(o + 2 + 12 * felt.length, i + 1 < n ? o + 200 : 0, true);
    }
    expect(tiffSidetall(b)).toBe(n);
    expect(tiffSider(b)).toBeNull();
  });

  it("the count stops at 10,000 directories and the split gives up past 4,096", () => {
    const n = 10_050;
    const b = new Uint8Array(8 + n * 18 + 64);
    const v = new DataView(b.buffer);
    b.set([0x49, 0x49, 0x2a, 0x00]);
    v.setUint32(4, 8, true);
    for (let i = 0; i < n; i++) {
      const o = 8 + i * 18;
      v.setUint16(o, 1, true);
      v.setUint16(o + 2, 256, true);
      v.setUint16(o + 4, 3, true);
      v.setUint32(o + 6, 1, true);
      v.setUint32(o + 14, i + 1 < n ? o + 18 : 0, true);
    }
    expect(tiffSidetall(b)).toBe(10_000);
    expect(tiffSider(b)).toBeNull();
  });
});
