// @integrasjon: starts Python, tesseract
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { bildekodek } from "./bildeleser";
import { sladdBilde, type Sladdeanalyse } from "./bildesladd";
import { brevanalyse, brukNodeLerret } from "./testhjelp";
import { tilBase64 } from "../grunn/tekstkoding";
import { apnePakke } from "./utpakking";
import {
  apneUtsnitt,
  bildeAvtrykk,
  fjernUtsnittFraBilde,
  forseglUtsnitt,
  gjenopprettBilde,
  gjenopprettBilderIOffice,
  hentUtsnittFraBilde,
  leggUtsnittIBilde,
  leggUtsnittIOffice,
  pakkUtsnitt,
  pakkUtUtsnitt,
  tegnUtsnittTilbake,
  type Utsnittsinnhold,
} from "./utsnitt";

// One thread per tesseract: on a busy machine its thread pool only slows it down.
const ENKELTRÅD = { ...process.env, OMP_THREAD_LIMIT: "1" };
const KILDE = "testdata/bilde";
const LESER = join(KILDE, "les_utsnitt.py");
const mappe = mkdtempSync(join(tmpdir(), "vuzuv-utsnitt-"));
const nøkkel = tilBase64(new Uint8Array(32).map((_, i) => i * 7 + 3));
const annenNøkkel = tilBase64(new Uint8Array(32).fill(9));

/** Spans of the planted values in the reading's text. */
function spenn(a: Sladdeanalyse): { start: number; end: number; token: string }[] {
  const tekst = a.tekst.map((l) => l.tekst.trim()).join("\n");
  return ([["Kari Nordmann", "[PERSON_1]"], ["Storgata 5", "[ADRESSE_1]"]] as const).map(([v, token]) => ({ start: tekst.indexOf(v), end: tekst.indexOf(v) + v.length, token }));
}

function les(bytes: Uint8Array, ...arg: string[]): Record<string, unknown> {
  const sti = join(mappe, `k${Math.random().toString(36).slice(2)}`);
  writeFileSync(sti, bytes);
  return JSON.parse(execFileSync("/usr/bin/python3", [LESER, sti, ...arg], { encoding: "utf8" }));
}

function tesseract(bytes: Uint8Array): string {
  const sti = join(mappe, `t${Math.random().toString(36).slice(2)}`);
  writeFileSync(sti, bytes);
  return execFileSync("tesseract", [sti, "-", "-l", "nor"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], env: ENKELTRÅD });
}

async function sladdetKopi(navn: string, nokkelB64 = nøkkel) {
  const bytes = new Uint8Array(readFileSync(join(KILDE, navn)));
  const analyse = brevanalyse();
  const format = navn.endsWith(".jpg") ? "image/jpeg" : "image/png";
  const s = await sladdBilde({ bytes, analyse, spans: spenn(analyse), format, taVare: true });
  const konvolutt = await forseglUtsnitt(await pseudonymnokler(nokkelB64), { art: "bilde", bredde: s.bredde, høyde: s.høyde, lag: s.utsnitt });
  return { kilde: bytes, konvolutt, ...leggUtsnittIBilde(s.bytes, konvolutt) };
}

beforeAll(() => brukNodeLerret());

describe("cleaned images carry their sealed cut-outs", () => {
  it.each([
    ["brev.png", 0, 0],
    ["brev.jpg", 12, 1],
  ])("%s: an independent reader opens them and gets the original pixels back", { timeout: tidsgrense(300_000) }, async (navn, størst, snitt) => {
    const kopi = await sladdetKopi(navn);
    const lest = tesseract(kopi.bytes);
    expect(lest).toMatch(/vennlig hilsen/);
    expect(lest).not.toMatch(/Nordmann|Storgata|Oslo/);
    const r = les(kopi.bytes, nøkkel, join(KILDE, navn));
    expect(r.art).toBe("bilde");
    expect((r.felt as unknown[]).length).toBeGreaterThanOrEqual(2);
    // The copy differs from the source (the boxes), the restored image does not.
    expect(r.kopiStørst as number).toBeGreaterThan(100);
    expect(r.størst as number).toBeLessThanOrEqual(størst === 0 ? 0 : 255);
    expect(r.snitt as number).toBeLessThanOrEqual(snitt === 0 ? 0 : 0.5);
    if (navn.endsWith(".png")) expect((r.typer as string[]).slice(-2)).toEqual(["moUt", "IEND"]);
    else expect((r.markører as number[]).slice(0, 2)).toEqual([0xe0, 0xeb]);
  });

  it.each(["brev.png", "brev.jpg"])("%s: restores with the key, and refuses another key", { timeout: tidsgrense(300_000) }, async (navn) => {
    const kopi = await sladdetKopi(navn);
    const kilde = await bildekodek.dekod(kopi.kilde);
    const r = await gjenopprettBilde(kopi.bytes, [await pseudonymnokler(annenNøkkel), await pseudonymnokler(nøkkel)], bildekodek);
    expect(r!.områder).toBeGreaterThanOrEqual(2);
    const tilbake = await bildekodek.dekod(r!.bytes);
    expect([tilbake.bredde, tilbake.høyde]).toEqual([kilde.bredde, kilde.høyde]);
    let størst = 0;
    let sum = 0;
    for (let i = 0; i < kilde.data.length; i++) {
      const d = Math.abs(kilde.data[i] - tilbake.data[i]);
      størst = Math.max(størst, d);
      sum += d;
    }
    if (navn.endsWith(".png")) expect(størst).toBe(0);
    else expect(sum / kilde.data.length).toBeLessThan(2);
    expect(hentUtsnittFraBilde(r!.bytes)).toBeNull();
    await expect(gjenopprettBilde(kopi.bytes, [await pseudonymnokler(annenNøkkel)], bildekodek)).rejects.toThrow(
      "utsnittene i bildet er laget med en nøkkel Vuzuv ikke har, eller endret",
    );
    // A changed byte in the seal is as good as another key.
    const endret = kopi.bytes.slice();
    const app11 = kopi.bytes.findIndex((b, i) => b === 0xff && kopi.bytes[i + 1] === 0xeb);
    endret[navn.endsWith(".png") ? kopi.bytes.length - 32 : app11 + 64] ^= 1;
    await expect(gjenopprettBilde(endret, [await pseudonymnokler(nøkkel)], bildekodek)).rejects.toThrow("laget med en nøkkel Vuzuv ikke har");
    expect(await gjenopprettBilde(kopi.kilde, [await pseudonymnokler(nøkkel)], bildekodek)).toBeNull();
  });

  it("refuses an image whose size changed since the cut-outs were taken", async () => {
    const kopi = await sladdetKopi("brev.png");
    const innhold = (await apneUtsnitt([await pseudonymnokler(nøkkel)], kopi.konvolutt)) as Extract<Utsnittsinnhold, { art: "bilde" }>;
    const annen = await forseglUtsnitt(await pseudonymnokler(nøkkel), { ...innhold, bredde: innhold.bredde + 1 });
    const bilde = leggUtsnittIBilde(fjernUtsnittFraBilde(kopi.bytes), annen).bytes;
    await expect(gjenopprettBilde(bilde, [await pseudonymnokler(nøkkel)], bildekodek)).rejects.toThrow("bildet har en annen størrelse enn da utsnittene ble tatt");
    const pdf = await forseglUtsnitt(await pseudonymnokler(nøkkel), { art: "pdf", forside: false, sider: [], tekstlag: [], egenskaper: {} });
    await expect(gjenopprettBilde(leggUtsnittIBilde(kopi.kilde, pdf).bytes, [await pseudonymnokler(nøkkel)], bildekodek)).rejects.toThrow("utsnittene i bildet er skadet");
  });
});

describe("the JPEG container", () => {
  it("splits 131,047 sealed bytes into 3 APP11 segments after APP0, and a missing part means no payload", () => {
    const jpeg = new Uint8Array(readFileSync(join(KILDE, "brev.jpg")));
    const data = new Uint8Array(131_047).map((_, i) => (i * 31 + 7) & 0xff);
    const { bytes, deler } = leggUtsnittIBilde(jpeg, data);
    expect(deler.map((d) => d.length)).toEqual([65_533, 65_533, 11]);
    const r = les(bytes);
    expect(r.deler).toEqual([[0, 3], [1, 3], [2, 3]]);
    expect(r.størrelser).toEqual([65_523, 65_523, 1]);
    expect((r.markører as number[]).slice(0, 4)).toEqual([0xe0, 0xeb, 0xeb, 0xeb]);
    expect(hentUtsnittFraBilde(bytes)).toEqual(data);
    expect(fjernUtsnittFraBilde(bytes)).toEqual(jpeg);
    // Take out the middle segment: the parts no longer add up.
    const start = bytes.findIndex((b, i) => b === 0xff && bytes[i + 1] === 0xeb && bytes[i + 11] === 1);
    const utenMidten = new Uint8Array([...bytes.subarray(0, start), ...bytes.subarray(start + 4 + 65_533)]);
    expect(hentUtsnittFraBilde(utenMidten)).toBeNull();
    expect(les(utenMidten).har).toBe(false);
  });

  it("lays the segments right after the start marker when there is no APP0, and refuses other formats", () => {
    const utenApp0 = new Uint8Array([0xff, 0xd8, 0xff, 0xdb, 0x00, 0x04, 1, 2, 0xff, 0xd9]);
    const { bytes } = leggUtsnittIBilde(utenApp0, new Uint8Array([5, 6, 7]));
    expect([...bytes.subarray(0, 4)]).toEqual([0xff, 0xd8, 0xff, 0xeb]);
    expect(hentUtsnittFraBilde(bytes)).toEqual(new Uint8Array([5, 6, 7]));
    expect(() => leggUtsnittIBilde(new TextEncoder().encode("GIF89a-----"), new Uint8Array(1))).toThrow("Utsnitt kan bare legges i PNG og JPEG.");
    expect(() => leggUtsnittIBilde(new Uint8Array([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10, 0]), new Uint8Array(1))).toThrow("PNG uten slutt.");
  });
});

describe("packing", () => {
  const lag = [[{ x: 0, y: 0, bredde: 1, høyde: 1, bilde: new Uint8Array([1, 2, 3]) }], [{ x: 16, y: 0, bredde: 2, høyde: 1, bilde: new Uint8Array([4]) }]];

  it("unpacks what it packs, and names damage and unknown formats", () => {
    const bilde: Utsnittsinnhold = { art: "bilde", bredde: 4, høyde: 2, lag };
    expect(pakkUtUtsnitt(pakkUtsnitt(bilde))).toEqual(bilde);
    const pdf: Utsnittsinnhold = { art: "pdf", forside: true, sider: [{ lag, bredde: 4, høyde: 2 }], tekstlag: [{ width: 1 }], egenskaper: { Title: "t" } };
    expect(pakkUtUtsnitt(pakkUtsnitt(pdf))).toEqual(pdf);
    const pakket = pakkUtsnitt(bilde);
    expect(() => pakkUtUtsnitt(pakket.subarray(0, pakket.length - 1))).toThrow("Utsnittene er skadet.");
    expect(() => pakkUtUtsnitt(new Uint8Array([...pakket, 0]))).toThrow("Utsnittene er skadet.");
    const json = new TextEncoder().encode(JSON.stringify({ art: "video", biter: [] }));
    expect(() => pakkUtUtsnitt(new Uint8Array([0, 0, 0, json.length, ...json]))).toThrow("Utsnittene har et format denne versjonen av Vuzuv ikke kjenner.");
  });

  it("draws the layers back newest first, clipped at the edges, and checks each cut-out's size", async () => {
    const rød = await bildekodek.kod({ bredde: 2, høyde: 2, data: new Uint8Array(16).map((_, i) => (i % 4 === 0 || i % 4 === 3 ? 255 : 0)) }, "image/png");
    const blå = await bildekodek.kod({ bredde: 2, høyde: 2, data: new Uint8Array(16).map((_, i) => (i % 4 >= 2 ? 255 : 0)) }, "image/png");
    const bilde = { bredde: 3, høyde: 3, data: new Uint8Array(36) };
    // The older layer is drawn last, so it is what stands.
    await tegnUtsnittTilbake(bilde, [[{ x: 2, y: 2, bredde: 2, høyde: 2, bilde: rød }], [{ x: 1, y: 1, bredde: 2, høyde: 2, bilde: blå }]], bildekodek);
    const piksel = (x: number, y: number) => [...bilde.data.subarray((y * 3 + x) * 4, (y * 3 + x) * 4 + 4)];
    expect(piksel(2, 2)).toEqual([255, 0, 0, 255]);
    expect(piksel(1, 1)).toEqual([0, 0, 255, 255]);
    expect(piksel(0, 0)).toEqual([0, 0, 0, 0]);
    await expect(tegnUtsnittTilbake(bilde, [[{ x: 0, y: 0, bredde: 3, høyde: 2, bilde: rød }]], bildekodek)).rejects.toThrow("Et utsnitt har feil størrelse.");
  });
});

describe("Office packages", () => {
  it("lays the cut-outs into the image parts with the same content, and counts those it found nowhere", async () => {
    const png = new Uint8Array(readFileSync(join(KILDE, "brev.png")));
    const jpeg = new Uint8Array(readFileSync(join(KILDE, "brev.jpg")));
    const z = new JSZip();
    z.file("[Content_Types].xml", "<Types/>");
    z.file("word/media/image1.png", png);
    z.file("word/media/image2.bin", jpeg);
    const pakke = await z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
    const r = await leggUtsnittIOffice(pakke, [
      { bilde: png, konvolutt: new Uint8Array([1, 2, 3]) },
      { bilde: jpeg, konvolutt: new Uint8Array([4, 5]) },
      { bilde: new Uint8Array([9]), konvolutt: new Uint8Array([6]) },
    ]);
    expect(r.mangler).toBe(1);
    const ut = await JSZip.loadAsync(r.bytes);
    expect(hentUtsnittFraBilde(await ut.file("word/media/image1.png")!.async("uint8array"))).toEqual(new Uint8Array([1, 2, 3]));
    expect(hentUtsnittFraBilde(await ut.file("word/media/image2.bin")!.async("uint8array"))).toEqual(new Uint8Array([4, 5]));
    expect(await ut.file("[Content_Types].xml")!.async("string")).toBe("<Types/>");
    expect(r.deler).toHaveLength(2);
    // Nothing matched: the package as it was.
    const urørt = await leggUtsnittIOffice(pakke, [{ bilde: new Uint8Array([9]), konvolutt: new Uint8Array([6]) }]);
    expect(urørt).toEqual({ bytes: pakke, deler: [], mangler: 1 });
    // The transform's form of the image is matched too.
    const etter = await leggUtsnittIOffice(pakke, [{ bilde: new Uint8Array([9]), konvolutt: new Uint8Array([6]) }], () => png);
    expect(etter.mangler).toBe(0);
    expect(bildeAvtrykk(new TextEncoder().encode("abc"))).toBe("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  });

  it("draws the pictures with cut-outs back in place, names the one another key sealed, and leaves the rest as they were", { timeout: tidsgrense(300_000) }, async () => {
    const png = await sladdetKopi("brev.png");
    const jpeg = await sladdetKopi("brev.jpg");
    const fremmed = await sladdetKopi("brev.png", annenNøkkel);
    const urørt = new Uint8Array(readFileSync(join(KILDE, "brev.jpg")));
    const z = new JSZip();
    z.file("[Content_Types].xml", "<Types/>");
    z.file("word/media/image1.png", png.bytes);
    z.file("word/media/image2.jpeg", jpeg.bytes);
    z.file("word/media/image3.png", fremmed.bytes);
    z.file("word/media/image4.jpg", urørt);
    const pakkebytes = await z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
    const pakke = await apnePakke(pakkebytes);
    const r = await gjenopprettBilderIOffice(pakke, [await pseudonymnokler(nøkkel)], bildekodek);
    expect(r).toMatchObject({ gjort: 2, ikke: 1, feil: ["word/media/image3.png: utsnittene i bildet er laget med en nøkkel Vuzuv ikke har, eller endret"] });
    expect(r.områder).toBeGreaterThanOrEqual(4);
    const ut = await JSZip.loadAsync(await pakke.skriv());
    const del = (n: string) => ut.file(n)!.async("uint8array");
    // Compared as buffers: an element-wise deep equal of a decoded image takes many seconds.
    const lik = (a: ArrayBufferView, b: ArrayBufferView) => Buffer.from(a.buffer, a.byteOffset, a.byteLength).equals(Buffer.from(b.buffer, b.byteOffset, b.byteLength));
    const kilde = await bildekodek.dekod(png.kilde);
    expect(lik((await bildekodek.dekod(await del("word/media/image1.png"))).data, kilde.data)).toBe(true);
    expect(hentUtsnittFraBilde(await del("word/media/image2.jpeg"))).toBeNull();
    expect(lik(await del("word/media/image3.png"), fremmed.bytes)).toBe(true);
    expect(lik(await del("word/media/image4.jpg"), urørt)).toBe(true);
    // Without image handling nothing is drawn, and each picture with cut-outs counts as not done.
    const uten = await apnePakke(pakkebytes);
    expect(await gjenopprettBilderIOffice(uten, [await pseudonymnokler(nøkkel)], null)).toEqual({ gjort: 0, ikke: 3, områder: 0, feil: [] });
  });

  it("refuses a part that inflates past the limit, without inflating it whole", { timeout: tidsgrense(300_000) }, async () => {
    // 1 GiB of zeros deflated by Python's zipfile: about 1 MB on disk.
    const bombe = join(mappe, "bombe.docx");
    execFileSync("/usr/bin/python3", ["-c", `
import zipfile, sys
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", "<Types/>")
    with z.open("word/media/image1.png", "w", force_zip64=True) as f:
        blokk = bytes(64 * 1024 * 1024)
        for _ in range(16): f.write(blokk)
`, bombe]);
    const før = process.memoryUsage().rss;
    await expect(leggUtsnittIOffice(new Uint8Array(readFileSync(bombe)), [{ bilde: new Uint8Array([1]), konvolutt: new Uint8Array([2]) }])).rejects.toThrow(/for stor når den pakkes ut/);
    expect(process.memoryUsage().rss - før).toBeLessThan(400 * 1024 * 1024);
  });
});
