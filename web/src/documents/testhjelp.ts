// Helpers for the Office tests: the committed test files and the independent
// Python readers that check copies.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import JSZip from "jszip";
import { createCanvas, loadImage } from "@napi-rs/canvas";
import { brukBildedekoder } from "./bildeleser";
import { brukFlater } from "./flate";
import type { Sladdeanalyse } from "./bildesladd";

/** A file of tests/data/kontor (made by scripts/lag_kontorfiler). */
export function kontorfil(navn: string): Uint8Array {
  return new Uint8Array(readFileSync(new URL(`../../../tests/data/kontor/${navn}`, import.meta.url)));
}

/** Runs a Python program with the given bytes on stdin and returns its stdout. */
export function python(program: string, inn: Uint8Array, ...argumenter: string[]): string {
  return execFileSync("/usr/bin/python3", ["-c", program, ...argumenter], { input: inn, maxBuffer: 64 * 1024 * 1024 }).toString("utf8");
}

/** A replacer that codes every occurrence of the planted values, as the copy writer's finder would. */
export function planteFinner(verdier: string[], token = "[PERSON 1]") {
  return (tekst: string) => {
    const spenn: { start: number; end: number; token: string }[] = [];
    for (const v of verdier) for (let i = tekst.indexOf(v); i >= 0; i = tekst.indexOf(v, i + v.length)) spenn.push({ start: i, end: i + v.length, token });
    spenn.sort((a, b) => a.start - b.start);
    return spenn.filter((s, i) => i === 0 || s.start >= spenn[i - 1].end);
  };
}

/** Every text of a package's XML parts as Python's zipfile and ElementTree read it: element text, tails and attribute values. */
export const PYTHON_PAKKETEKST = `
import sys, io, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))
ut = []
for n in z.namelist():
    if not (n.endswith('.xml') or n.endswith('.rels') or n.endswith('.vml')):
        continue
    rot = ET.fromstring(z.read(n))
    for e in rot.iter():
        ut.extend(v for v in e.attrib.values())
        ut.append(e.text or '')
        ut.append(e.tail or '')
    ut.append('\\n')
print(''.join(ut))
`;

/** Accept-all or reject-all text of a Word part, read by ElementTree. */
export const PYTHON_WORDLESNINGER = `
import sys, io, zipfile, xml.etree.ElementTree as ET
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))
def tekst(e, godta):
    ut = ''
    for b in e:
        if b.tag in (W + 'del', W + 'moveFrom') and godta: continue
        if b.tag in (W + 'ins', W + 'moveTo') and not godta: continue
        if b.tag == W + 'delText' and godta: continue
        if b.tag in (W + 't', W + 'delText'): ut += b.text or ''
        ut += tekst(b, godta)
    return ut
for n in z.namelist():
    if n.startswith('word/') and n.endswith('.xml'):
        rot = ET.fromstring(z.read(n))
        print(tekst(rot, True)); print(tekst(rot, False))
`;

const W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';

/** A Word package from its parts; a bare body becomes word/document.xml. */
export async function docx(deler: Record<string, string>): Promise<Uint8Array> {
  const z = new JSZip();
  z.file("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>');
  for (const [navn, xml] of Object.entries(deler)) z.file(navn, xml);
  return z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}

export const dokument = (kropp: string, prefiks = "w", ns = W.replace(/xmlns:w/, `xmlns:${prefiks}`)) =>
  `<?xml version="1.0"?><${prefiks}:document ${ns}><${prefiks}:body>${kropp}</${prefiks}:body></${prefiks}:document>`;


/** Surfaces made and let go under `brukNodeLerret`. */
export const nodeflater = { laget: 0, sluppet: 0 };

/**
 * Canvas surfaces and the image decoder of @napi-rs/canvas, for the picture tests under Node. A surface let go
 * throws at its next use, as the web view's would draw on nothing.
 */
export function brukNodeLerret(): void {
  brukFlater((bredde, høyde) => {
    const lerret = createCanvas(bredde, høyde);
    const ekte = lerret.getContext("2d");
    let sluppet = false;
    const iBruk = () => {
      if (sluppet) throw new Error("flaten er sluppet og brukt igjen");
    };
    const ctx = new Proxy(ekte, {
      get(m, k) {
        iBruk();
        const v = Reflect.get(m, k, m);
        return typeof v === "function" ? v.bind(m) : v;
      },
      set(m, k, v) {
        iBruk();
        return Reflect.set(m, k, v, m);
      },
    });
    nodeflater.laget += 1;
    return {
      bredde,
      høyde,
      ctx: ctx as unknown as CanvasRenderingContext2D,
      kod: async (type, kvalitet) => {
        iBruk();
        return new Uint8Array(type === "image/png" ? await lerret.encode("png") : await lerret.encode("jpeg", Math.round((kvalitet ?? 0.92) * 100)));
      },
      slipp: () => {
        if (!sluppet) nodeflater.sluppet += 1;
        sluppet = true;
      },
    };
  });
  brukBildedekoder(async (bytes) => {
    // The native decoder crashes on a truncated PNG; the web view's only refuses it.
    const png = bytes.length >= 33 && String.fromCharCode(...bytes.subarray(12, 16)) === "IHDR";
    const jpeg = bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff;
    if (!png && !jpeg) throw new Error("ukjent bildeformat");
    const bilde = await loadImage(Buffer.from(bytes));
    return {
      bredde: bilde.width,
      høyde: bilde.height,
      tegn: (ctx, b, h) => (ctx as unknown as { drawImage(i: unknown, x: number, y: number, w: number, h: number): void }).drawImage(bilde, 0, 0, b, h),
    };
  });
}


/** The letter of lag.py as an image reading, its word boxes measured by PIL with the same font and places. */
let brevet: Sladdeanalyse | undefined;
export function brevanalyse(): Sladdeanalyse {
  if (brevet) return brevet;
  const program = `
import json
from PIL import ImageFont
f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 34)
W, H = 1400, 500
ut = []
for i, linje in enumerate(["Brev til Kari Nordmann om saken.", "Hun bor i Storgata 5 i Oslo.", "Med vennlig hilsen kontoret."]):
    y = 60 + i * 90
    ord, pos = [], 0
    for o in linje.split(" "):
        start = linje.index(o, pos); pos = start + len(o)
        x0, y0, x1, y1 = f.getbbox(o)
        x = 60 + f.getlength(linje[:start])
        ord.append({"start": start, "end": pos, "boks": {"x": (x + x0) / W, "y": 1 - (y + y1) / H, "bredde": (x1 - x0) / W, "hoyde": (y1 - y0) / H}})
    x0, y0, x1, y1 = f.getbbox(linje)
    ut.append({"tekst": linje, "ord": ord, "boks": {"x": (60 + x0) / W, "y": 1 - (y + y1) / H, "bredde": (x1 - x0) / W, "hoyde": (y1 - y0) / H}})
print(json.dumps(ut))`;
  const tekst = JSON.parse(execFileSync("/usr/bin/python3", ["-c", program], { encoding: "utf8" }));
  // A hand-made face over "Oslo": pixelated and cut out like any face.
  brevet = { tekst, ansikter: [tekst[1].ord.at(-1).boks] };
  return brevet;
}
