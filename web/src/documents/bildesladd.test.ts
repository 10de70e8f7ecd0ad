// @integrasjon: starts vuzuv_bildeleser
// Image redaction: the face re-check after pixelation, turned label boxes over
// slanted lines, and the driving-licence zones. The real pictures are read by
// the host's reader (the test tool vuzuv_bildeleser, built with the host).
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { bildekodek, brukBildeanalysator, forstorForLesing, lesBilde } from "./bildeleser";
import { forerkortsoner, lesetekst, medSkraa, merkebokser, skraaBoks, sladdBilde, sladdMedAnsiktssjekk, slaSammenBokser, tellAnsikter, type Sladdeanalyse } from "./bildesladd";
import { brukNodeLerret } from "./testhjelp";
import { finnFunn } from "../detect/finnfunn";

const VERKTØY = new URL("../../../build/tests/vuzuv_bildeleser", import.meta.url).pathname;
const bilde = (navn: string) => new Uint8Array(readFileSync(new URL(`../../../tests/data/bilder/${navn}`, import.meta.url)));
const vertsleser = async (b64: string) => JSON.parse(execFileSync(VERKTØY, { input: b64, maxBuffer: 64 << 20 }).toString("utf8"));

beforeAll(brukNodeLerret);

/** A 200 × 200 PNG whose colour runs smoothly left to right, so that every mosaic cell has its own colour. */
async function forløp(): Promise<Uint8Array> {
  const data = new Uint8Array(200 * 200 * 4);
  for (let y = 0; y < 200; y++)
    for (let x = 0; x < 200; x++) data.set([x, 255 - x, (x * 3) % 256, 255], (y * 200 + x) * 4);
  return bildekodek.kod({ bredde: 200, høyde: 200, data }, "image/png");
}

/** The distinct colours along the middle row of the face area. */
async function fargerIRad(bytes: Uint8Array): Promise<number> {
  const b = await bildekodek.dekod(bytes);
  const farger = new Set<string>();
  for (let x = 45; x < 155; x++) farger.add(b.data.slice((100 * b.bredde + x) * 4, (100 * b.bredde + x) * 4 + 3).join(","));
  return farger.size;
}

const ansikt: Sladdeanalyse = { tekst: [], ansikter: [{ x: 0.3, y: 0.3, bredde: 0.4, hoyde: 0.4 }] };

/** A 300 × 200 PNG of 4 px black and white squares. */
async function ruter(): Promise<Uint8Array> {
  const data = new Uint8Array(300 * 200 * 4);
  for (let y = 0; y < 200; y++)
    for (let x = 0; x < 300; x++) {
      const v = ((x >> 2) + (y >> 2)) % 2 ? 255 : 0;
      data.set([v, v, v, 255], (y * 300 + x) * 4);
    }
  return bildekodek.kod({ bredde: 300, høyde: 200, data }, "image/png");
}

describe("pixelation", () => {
  // Where the box lies is placed off the squares' grid on purpose: a sampled downscale turned the squares into stripes there.
  it.each([
    { navn: "a drawn blur box", analyse: { tekst: [], ansikter: [], slør: [{ x: 0.23, y: 0.27, bredde: 0.341, hoyde: 0.243 }] } },
    { navn: "a face", analyse: { tekst: [], ansikter: [{ x: 0.4, y: 0.35, bredde: 0.2, hoyde: 0.3 }] } },
  ])("$navn: every cell is its pixels' mean, so the squares are one grey", async ({ analyse }) => {
    const b = await bildekodek.dekod((await sladdBilde({ bytes: await ruter(), analyse, spans: [] })).bytes);
    const boks = analyse.slør?.[0] ?? analyse.ansikter[0];
    const topp = 1 - boks.y - boks.hoyde; // a reading's boxes count from the bottom
    // Inside the box, away from its edges (a cell at an edge holds fewer pixels).
    const grå: number[] = [];
    for (let y = Math.ceil((topp + 0.03) * 200); y < (topp + boks.hoyde - 0.03) * 200; y++)
      for (let x = Math.ceil((boks.x + 0.03) * 300); x < (boks.x + boks.bredde - 0.03) * 300; x++) grå.push(b.data[(y * 300 + x) * 4]);
    expect(Math.min(...grå)).toBeGreaterThan(90);
    expect(Math.max(...grå)).toBeLessThan(165);
    // Outside, the squares stand as they were.
    expect([b.data[(5 * 300 + 5) * 4], b.data[(5 * 300 + 9) * 4]]).toEqual([0, 255]);
  });
});

describe("the face re-check after pixelation", () => {
  it.each([
    { navn: "a clean first try is read once", sett: [0], kall: 1, igjen: 0 },
    { navn: "a face seen once is redrawn with 3 cells", sett: [1, 0], kall: 2, igjen: 0 },
    { navn: "a face seen throughout is tried with 3 and 2 cells, then counted", sett: [1, 1, 1], kall: 3, igjen: 1 },
    { navn: "a reading that fails ends the check with 0", sett: [undefined], kall: 1, igjen: 0 },
    { navn: "a failed final reading counts 0", sett: [2, 2, undefined], kall: 3, igjen: 0 },
  ])("$navn", async ({ sett, kall, igjen }) => {
    let n = 0;
    const r = await sladdMedAnsiktssjekk({ bytes: await forløp(), analyse: ansikt, spans: [] }, async () => sett[n++]);
    expect([n, r.ansikterIgjen]).toEqual([kall, igjen]);
  });

  it("redraws from the source with 3, then 2 cells across the face", async () => {
    const kilde = await forløp();
    const fire = await sladdBilde({ bytes: kilde, analyse: ansikt, spans: [] });
    const sett: Uint8Array[] = [];
    const r = await sladdMedAnsiktssjekk({ bytes: kilde, analyse: ansikt, spans: [] }, async (b) => (sett.push(b), 1));
    expect(await fargerIRad(sett[0])).toBe(await fargerIRad(fire.bytes));
    expect(await Promise.all(sett.map(fargerIRad))).toEqual([4, 3, 2]);
    expect(r.bytes).toBe(sett[2]);
  });

  it("reads nothing again without faces, or when faces are left alone", async () => {
    let n = 0;
    const tell = async () => (n++, 1);
    await sladdMedAnsiktssjekk({ bytes: await forløp(), analyse: { tekst: [] }, spans: [] }, tell);
    const urørt = await sladdMedAnsiktssjekk({ bytes: await forløp(), analyse: ansikt, spans: [], sladdAnsikter: false }, tell);
    expect([n, urørt.ansikterIgjen, await fargerIRad(urørt.bytes)]).toEqual([0, 0, 110]);
  });
});

/** The spans of what detection finds in a reading, coded by type. */
function funnspenn(a: Sladdeanalyse) {
  const tekst = lesetekst(a).text;
  return finnFunn(tekst, "f", undefined, undefined, { maskinlest: true, ansikter: 0, foto: false } as never).map((f) => ({ start: f.start, end: f.end, token: `[${f.type}]` }));
}

describe.skipIf(!existsSync(VERKTØY))("faces in real photos, through the host's reader", () => {
  beforeAll(() => brukBildeanalysator(vertsleser));

  it.each([
    ["astronaut.jpg", 1],
    ["to_ansikter.jpg", 2],
  ])("%s: its faces are found, pixelated, and no longer seen", async (navn, antall) => {
    const bytes = bilde(navn);
    const { analyse } = await lesBilde(await forstorForLesing(bytes));
    expect(analyse.ansikter).toHaveLength(antall);
    let lesninger = 0;
    const r = await sladdMedAnsiktssjekk({ bytes, analyse, spans: [], format: "image/jpeg" }, async (b) => (lesninger++, tellAnsikter(b)));
    expect([r.ansikterIgjen, lesninger, r.bytes[0]]).toEqual([0, 1, 0xff]);
    expect(await tellAnsikter(r.bytes)).toBe(0);
  }, tidsgrense(120_000));

  it("a value on a photo tilted 5 degrees is covered by a turned box, and the lines around it stay readable", async () => {
    const bytes = bilde("skjev.jpg");
    const { analyse } = await lesBilde(bytes);
    const tekst = lesetekst(analyse).text;
    const start = tekst.indexOf("241185 34561");
    expect(start).toBeGreaterThan(0);
    const r = await sladdBilde({ bytes, analyse, spans: [{ start, end: start + 12, token: "[F]" }], format: "image/jpeg" });
    const lest = lesetekst((await lesBilde(r.bytes)).analyse).text;
    expect(lest).not.toMatch(/241185|34561/);
    expect(lest).toMatch(/Fødselsnummer/);
    expect(lest).toMatch(/er oppgitt/);
    expect(lest).toMatch(/som gjelder hele denne perioden/);
    expect(lest).toMatch(/Storgata 12/);
  }, tidsgrense(120_000));

  it("a passport's machine-readable lines are read whole, found, and covered end to end", async () => {
    const bytes = bilde("mrz.png");
    const { analyse } = await lesBilde(await forstorForLesing(bytes));
    expect(lesetekst(analyse).text).toMatch(/AB12345671NOR8503150F3001/);
    const spans = funnspenn(analyse);
    const funnet = spans.map((s) => lesetekst(analyse).text.slice(s.start, s.end));
    expect(funnet).toEqual(expect.arrayContaining([expect.stringMatching(/^P<NORNORDMANN<<KAR/), expect.stringMatching(/^AB1234567/)]));
    const r = await sladdBilde({ bytes, analyse, spans, merke: () => undefined });
    const lest = lesetekst((await lesBilde(r.bytes)).analyse).text;
    expect(lest).toMatch(/Passport/);
    expect(lest).not.toMatch(/NORDMANN|KARI|1234567|850315|300101/);
  }, tidsgrense(120_000));

  it("a driving licence: its numbered fields are read, and the signature below field 5 is covered", async () => {
    const bytes = bilde("forerkort.png");
    const { analyse } = await lesBilde(await forstorForLesing(bytes));
    const tekst = lesetekst(analyse).text;
    expect(tekst).toMatch(/1\. NORDMANN\n2\. KARI\n/);
    expect(tekst).toContain("4d. 13097248022");
    const [sone] = forerkortsoner(analyse, 1400, 880);
    // The handwritten name stands at 450 to 800, 700 to 750 pixels.
    expect([sone.x < 450, sone.x + sone.bredde > 800, sone.y < 700, sone.y + sone.hoyde > 755]).toEqual([true, true, true, true]);
    // Only the number in field 4d is coded: the signature is covered all the same.
    const start = tekst.indexOf("13097248022");
    const r = await sladdBilde({ bytes, analyse, spans: [{ start, end: start + 11, token: "[F]" }] });
    const b = await bildekodek.dekod(r.bytes);
    let mørke = 0;
    for (let y = 700; y < 750; y += 5) for (let x = 450; x < 800; x += 5) if (b.data[(y * b.bredde + x) * 4] < 40) mørke++;
    expect(mørke).toBe(10 * 70);
    const lest = lesetekst((await lesBilde(r.bytes)).analyse).text;
    expect(lest).toMatch(/1\. NORDMANN/);
    expect(lest).not.toMatch(/Kari Nordmann|13097248022/);
  }, tidsgrense(120_000));
});

/** The word boxes of a line of `n` words, each `w` × `h` pixels upright, turned by `v` degrees about the centre of a W × H image. */
function skråLinje(n: number, w: number, h: number, v: number, W: number, H: number): Sladdeanalyse["tekst"][number] {
  const r = (v * Math.PI) / 180;
  const [c, s] = [Math.cos(r), Math.sin(r)];
  const ord = [];
  let tekst = "";
  for (let i = 0; i < n; i++) {
    // Upright centre of the word, then turned forward.
    const [ux, uy] = [100 + i * (w + 20) + w / 2, H / 2];
    const [dx, dy] = [ux - W / 2, uy - H / 2];
    const [cx, cy] = [W / 2 + dx * c - dy * s, H / 2 + dx * s + dy * c];
    const [bw, bh] = [w * Math.abs(c) + h * Math.abs(s), w * Math.abs(s) + h * Math.abs(c)];
    if (tekst) tekst += " ";
    ord.push({ start: tekst.length, end: tekst.length + 5, boks: { x: (cx - bw / 2) / W, y: 1 - (cy + bh / 2) / H, bredde: bw / W, hoyde: bh / H } });
    tekst += `ord${i}x`;
  }
  const b = ord.map((o) => o.boks);
  const x = Math.min(...b.map((o) => o.x)), y = Math.min(...b.map((o) => o.y));
  return { tekst, ord, vinkel: v, boks: { x, y, bredde: Math.max(...b.map((o) => o.x + o.bredde)) - x, hoyde: Math.max(...b.map((o) => o.y + o.hoyde)) - y } };
}

describe("turned label boxes", () => {
  const [W, H] = [1200, 800];
  const mål = (t: string) => t.length * 55;

  it("a line read at 5 degrees gets one box turned with it, tight around its words", () => {
    const linje = skråLinje(8, 100, 30, 5, W, H);
    const [boks] = merkebokser({ tekst: [linje] }, [{ start: 0, end: linje.tekst.length, token: "[X]" }], W, H, mål);
    expect(boks.skraa?.vinkel).toBe(5);
    // Upright, the words span 940 × 30 pixels; the turned box pads them, and its outer box bounds it.
    expect(boks.skraa!.bredde).toBeCloseTo(940 + 2 * 5.4, 5);
    expect(boks.skraa!.hoyde).toBeCloseTo(30 + 2 * 6, 5);
    expect(boks.skraa!.y).toBeCloseTo(H / 2 - 15 - 6, 5);
    expect(boks.bredde).toBeCloseTo(boks.skraa!.bredde * Math.cos(Math.PI / 36) + boks.skraa!.hoyde * Math.sin(Math.PI / 36), 5);
    expect(boks.merke).toBe("[X]");
    // The upright union of the word boxes is far taller: it would cover the lines above and below.
    const rett = merkebokser({ tekst: [{ ...linje, vinkel: 0 }] }, [{ start: 0, end: linje.tekst.length, token: "[X]" }], W, H, mål)[0];
    expect(rett.hoyde).toBeGreaterThan(2 * boks.skraa!.hoyde);
  });

  it("at 44 degrees no turned box is made and the upright box is used", () => {
    const linje = skråLinje(2, 100, 30, 44, W, H);
    expect(skraaBoks(linje.ord!.map((o) => ({ x: o.boks.x * W, y: (1 - o.boks.y - o.boks.hoyde) * H, bredde: o.boks.bredde * W, hoyde: o.boks.hoyde * H })), 44, W, H, "[X]")).toBeNull();
    const [boks] = merkebokser({ tekst: [linje] }, [{ start: 0, end: linje.tekst.length, token: "[X]" }], W, H, mål);
    expect(boks.skraa).toBeUndefined();
  });

  it("merges in the turned frame: a turned box wins over an upright one, two at one angle are cut apart", () => {
    const skrå = medSkraa({ vinkel: 5, x: 100, y: 100, bredde: 300, hoyde: 40 }, W, H, "[A]");
    const rett = { x: skrå.x, y: skrå.y, bredde: skrå.bredde, hoyde: skrå.hoyde, merke: "[A]" };
    expect(slaSammenBokser([rett, skrå], W, H)).toEqual([skrå]);
    const under = medSkraa({ ...skrå.skraa!, y: 135 }, W, H, "[B]");
    const kuttet = slaSammenBokser([skrå, under], W, H);
    expect(kuttet.map((b) => [b.skraa!.y, b.skraa!.hoyde])).toEqual([
      [100, 37.5],
      [137.5, 37.5],
    ]);
  });
});

/** A reading of lines, each one word filling its box, 30 pixels apart in a 1000 × 700 image. */
function kort(linjer: string[], v = 0): Sladdeanalyse {
  const [W, H] = [1000, 700];
  return {
    tekst: linjer.map((tekst, i) => {
      const boks = { x: 0.3, y: 1 - (100 + 40 * i + 24) / H, bredde: (tekst.length * 12) / W, hoyde: 24 / H };
      return { tekst, boks, vinkel: v, ord: [{ start: 0, end: tekst.length, boks }] };
    }),
  };
}

describe("driving-licence zones", () => {
  const forside = ["NORGE FØRERKORT", "1. NORDMANN", "2. KARI", "3. 15.03.1985 OSLO", "4a. 01.02.2015", "4b. 01.02.2030", "4c. STATENS VEGVESEN", "4d. 15038512345", "5. 12345678901"];

  it("the front's signature lies below field 5, at the pitch of the numbered fields", () => {
    const [sone] = forerkortsoner(kort(forside), 1000, 700);
    // Fields 1 … 5 lie 40 pixels apart with centres at 152 … 432; field 5 is the highest, so the zone starts 24 pixels below it.
    expect(sone.x).toBeCloseTo(300 + 0.6 * 24, 5);
    expect(sone.y).toBeCloseTo(432 + 24, 5);
    expect(sone.bredde).toBeCloseTo(300 + 12 * 40 - sone.x, 5);
    expect(sone.hoyde).toBeCloseTo(3.3 * 40, 5);
    expect(sone.merke).toBeUndefined();
  });

  it.each([
    ["without a licence word", forside.slice(1)],
    ["with fields up to 4c only", forside.slice(0, 7)],
    ["with fewer than four lines", ["FØRERKORT", "1. NORDMANN", "5. 123"]],
  ])("no zone %s", (_, linjer) => {
    expect(forerkortsoner(kort(linjer), 1000, 700)).toEqual([]);
  });

  it("the back's barcode lies below the reference number", () => {
    const bakside = ["Førerkortklasser", "Førerrett fra", "9. B BE", "10 0450 2210 95", "Referansenummer"];
    const [sone] = forerkortsoner(kort(bakside), 1000, 700);
    const b = 15 * 12;
    expect([sone.x, sone.y, sone.bredde, sone.hoyde].map((t) => Math.round(t * 10) / 10)).toEqual([300 - 0.14 * b, 232 + 0.45 * 24, 1.28 * b, 2.8 * 24].map((t) => Math.round(t * 10) / 10));
  });

  it("on a slanted card the zone is turned with the card", () => {
    const [sone] = forerkortsoner(kort(forside, 3), 1000, 700);
    expect(sone.skraa?.vinkel).toBe(3);
  });

  it("is covered only when the reading has a value to cover", async () => {
    const a = kort(forside);
    const hvit = await bildekodek.kod({ bredde: 1000, høyde: 700, data: new Uint8Array(1000 * 700 * 4).fill(255) }, "image/png");
    const mørkt = async (spans: { start: number; end: number; token: string }[]) => {
      const b = await bildekodek.dekod((await sladdBilde({ bytes: hvit, analyse: a, spans })).bytes);
      return b.data[(500 * 1000 + 500) * 4] < 50;
    };
    const start = lesetekst(a).text.indexOf("NORDMANN");
    expect([await mørkt([]), await mørkt([{ start, end: start + 8, token: "[P]" }])]).toEqual([false, true]);
  });
});
