// @integrasjon: starts Python
// A page picture's stated resolution, written into JPEGs from PIL and from the
// canvas (with a JFIF header) and one without the header, read back by PIL: the resolution it states, its
// size and its pixels unchanged.
import { execFileSync } from "node:child_process";
import { createCanvas } from "@napi-rs/canvas";
import { describe, expect, it } from "vitest";
import { jpegBredde, medOppløsning } from "./jpegdpi";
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
