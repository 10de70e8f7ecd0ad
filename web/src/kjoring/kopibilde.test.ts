// The verifier's reading of a copy's pictures: a picture inside a PDF is read by
// the host as a page, as the scan's page pictures are, and a picture of its own
// as it stands (a photo is read as a photo); both reach it as their own bytes.
import { beforeAll, describe, expect, it } from "vitest";
import { brukBildeanalysator, type Lesevalg } from "../documents/bildeleser";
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
    ["pdf" as const, true],
    [undefined, false],
  ])("a picture of kind %s is read as a page: %s", async (art, side) => {
    const sendt: { bytes: Uint8Array; valg?: Lesevalg }[] = [];
    brukBildeanalysator(async (b64, valg) => {
      sendt.push({ bytes: Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)), valg });
      return { tekst: [{ tekst: "Vedtak", boks: { x: 0.1, y: 0.8, bredde: 0.4, hoyde: 0.02 }, tillit: 0.9 }], ansikter: [], stottet: true, sprak: "nor" };
    });
    const jpeg = await jpegside();
    expect(await lesKopibilde(jpeg, art)).toBe("Vedtak");
    expect(sendt).toHaveLength(1);
    expect(sendt[0].bytes).toEqual(jpeg);
    expect(sendt[0].valg).toMatchObject({ ansikter: false, side });
  });
});
