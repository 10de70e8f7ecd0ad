// @integrasjon: starts Python
// A page picture's stated resolution, written into JPEGs from PIL and from the
// canvas (with a JFIF header) and one without the header, read back by PIL: the resolution it states, its
// size and its pixels unchanged. Its colour profile taken out, the rest as PIL wrote it.
import { execFileSync } from "node:child_process";
import { createCanvas } from "@napi-rs/canvas";
import { describe, expect, it } from "vitest";
import { jpegBredde, medOppløsning, utenFargeprofil } from "./jpegdpi";
import { python } from "./testhjelp";

const LES = `
import io, json, sys
from PIL import Image
b = Image.open(io.BytesIO(sys.stdin.buffer.read()))
print(json.dumps({"dpi": [round(x) for x in b.info.get("dpi", (0, 0))], "str": b.size, "sum": sum(b.convert("L").getdata())}))
`;

function pilJpeg(): Uint8Array {
  const program = `
import io, sys
from PIL import Image, ImageDraw
b = Image.new("RGB", (827, 1169), "white")
ImageDraw.Draw(b).text((100, 100), "Vedtak 13097248022", fill="black")
u = io.BytesIO(); b.save(u, "JPEG", quality=82); sys.stdout.buffer.write(u.getvalue())`;
  return new Uint8Array(execFileSync("/usr/bin/python3", ["-c", program]));
}

function lerretJpeg(): Uint8Array {
  const l = createCanvas(827, 1169);
  const ctx = l.getContext("2d");
  ctx.fillStyle = "#fff";
  ctx.fillRect(0, 0, 827, 1169);
  ctx.fillStyle = "#000";
  ctx.fillRect(100, 100, 400, 30);
  return new Uint8Array(l.encodeSync("jpeg", 82));
}

/** PIL's JPEG without its JFIF header (an encoder that writes none). */
function utenJfif(): Uint8Array {
  const j = pilJpeg();
  const lengde = (j[4] << 8) | j[5];
  return new Uint8Array([0xff, 0xd8, ...j.subarray(4 + lengde)]);
}

describe("medOppløsning", () => {
  it.each([["PIL", pilJpeg], ["lerretet", lerretJpeg], ["en koder uten JFIF", utenJfif]])("a JPEG from %s states 100 dpi, its pixels as they were", (_, lag) => {
    const jpeg = lag();
    expect(jpegBredde(jpeg)).toBe(827);
    const før = JSON.parse(python(LES, jpeg));
    const etter = JSON.parse(python(LES, medOppløsning(jpeg, (827 * 72) / 595.28)));
    expect(etter).toEqual({ ...før, dpi: [100, 100] });
  });

  it("leaves what is not a JPEG, and a resolution out of range, as they are", () => {
    const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0]);
    expect(medOppløsning(png, 200)).toBe(png);
    const jpeg = pilJpeg();
    expect(medOppløsning(jpeg, 0)).toBe(jpeg);
    expect(jpegBredde(png)).toBeUndefined();
  });
});

/** A JPEG from PIL with EXIF and a colour profile: lcms's sRGB, or a profile large enough to take several APP2 segments. */
function medProfil(stor: boolean): Uint8Array {
  const program = `
import io, sys
from PIL import Image, ImageCms, ImageDraw
b = Image.new("RGB", (400, 300), (250, 240, 230))
ImageDraw.Draw(b).text((20, 20), "Fødselsnummer 13097248022", fill="black")
profil = ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes()
if ${stor ? "True" : "False"}: profil = profil + bytes(range(256)) * 600
exif = Image.Exif(); exif[0x010e] = "Skannet side"
u = io.BytesIO(); b.save(u, "JPEG", quality=90, dpi=(200, 200), icc_profile=profil, exif=exif.tobytes()); sys.stdout.buffer.write(u.getvalue())`;
  return new Uint8Array(execFileSync("/usr/bin/python3", ["-c", program]));
}

const LES_ALT = `
import io, json, sys
from PIL import Image
b = Image.open(io.BytesIO(sys.stdin.buffer.read()))
print(json.dumps({"profil": len(b.info.get("icc_profile") or b""), "exif": b.getexif().get(0x010e), "dpi": [round(x) for x in b.info["dpi"]],
                  "str": b.size, "sum": sum(b.convert("L").getdata())}))
`;

const app2 = (j: Uint8Array) => {
  let n = 0;
  for (let i = 2; i + 4 <= j.length && j[i] === 0xff && j[i + 1] !== 0xda; i += 2 + ((j[i + 2] << 8) | j[i + 3])) if (j[i + 1] === 0xe2) n++;
  return n;
};

describe("utenFargeprofil", () => {
  it.each([["one segment", false, 1], ["a profile over three segments", true, 3]])("takes out the colour profile of %s and keeps EXIF, resolution and pixels", (_, stor, segmenter) => {
    const jpeg = medProfil(stor);
    expect(app2(jpeg)).toBe(segmenter);
    const før = JSON.parse(python(LES_ALT, jpeg));
    expect(før.profil).toBeGreaterThan(stor ? 150_000 : 400);
    const uten = utenFargeprofil(jpeg);
    expect(app2(uten)).toBe(0);
    expect(JSON.parse(python(LES_ALT, uten))).toEqual({ ...før, profil: 0 });
    expect(jpeg.length - uten.length).toBeLessThan(før.profil + 20 * segmenter);
  });

  it("leaves a JPEG without a profile, a cut one and what is not a JPEG as they are", () => {
    const jpeg = pilJpeg();
    expect(utenFargeprofil(jpeg)).toBe(jpeg);
    const kuttet = medProfil(false).subarray(0, 300);
    expect(utenFargeprofil(kuttet)).toBe(kuttet);
    const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0]);
    expect(utenFargeprofil(png)).toBe(png);
  });
});
