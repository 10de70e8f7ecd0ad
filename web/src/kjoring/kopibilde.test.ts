// The verifier's reading of a copy's pictures: a picture inside a PDF reaches
// the host's reader as the scan's page pictures do, as PNG of its pixels, and a
// picture of its own as its bytes (a photo is read as a photo).
import { beforeAll, describe, expect, it } from "vitest";
import { bildekodek, brukBildeanalysator } from "../documents/bildeleser";
import { lagFlate } from "../documents/flate";
import { brukNodeLerret } from "../documents/testhjelp";
import { lesKopibilde } from "./rens";

beforeAll(() => brukNodeLerret());

async function jpegside(): Promise<Uint8Array> {
  const flate = lagFlate(1654, 2339)!;
  flate.ctx.fillStyle = "#ffffff";
  flate.ctx.fillRect(0, 0, 1654, 2339);
  flate.ctx.fillStyle = "#000000";
  flate.ctx.fillRect(150, 300, 800, 40);
  return flate.kod("image/jpeg", 0.82);
}

describe("lesKopibilde", () => {
  it.each([
    ["pdf" as const, [0x89, 0x50]],
    [undefined, [0xff, 0xd8]],
  ])("a picture of kind %s reaches the reader with the signature %j, at its size", async (art, signatur) => {
    const sendt: Uint8Array[] = [];
    brukBildeanalysator(async (b64) => {
      sendt.push(Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
      return { tekst: [{ tekst: "Vedtak", boks: { x: 0.1, y: 0.8, bredde: 0.4, hoyde: 0.02 }, tillit: 0.9 }], ansikter: [], stottet: true, sprak: "nor" };
    });
    const jpeg = await jpegside();
    expect(await lesKopibilde(jpeg, art)).toBe("Vedtak");
    expect(sendt).toHaveLength(1);
    expect([...sendt[0].subarray(0, 2)]).toEqual(signatur);
    const bilde = await bildekodek.dekod(sendt[0]);
    expect([bilde.bredde, bilde.høyde]).toEqual([1654, 2339]);
  });
});
