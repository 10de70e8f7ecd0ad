// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { brukNodeLerret } from "../../documents/testhjelp";
import { BILDEFEIL, bildeGjengiver } from "./bilde";
import type { Bildeanalyse, Visningsfil } from "./kontrakt";

const fil = (ext: string): Visningsfil => ({ id: "1", name: `a.${ext}`, ext, path: "", relative: `a.${ext}`, size: 1, text: "" });

// jsdom loads no images: a loaded image reports the size written in the test's bytes ("WxH"), a broken one fails.
let typer: string[] = [];
beforeAll(() => {
  brukNodeLerret();
  let n = 0;
  const blobber = new Map<string, Blob>();
  URL.createObjectURL = (b: Blob) => {
    const url = `blob:test/${n++}`;
    blobber.set(url, b);
    typer.push(b.type);
    return url;
  };
  URL.revokeObjectURL = (url: string) => void blobber.delete(url);
  Object.defineProperty(HTMLImageElement.prototype, "src", {
    configurable: true,
    set(this: HTMLImageElement, url: string) {
      this.setAttribute("src", url);
      const blob = blobber.get(url);
      if (!blob) return;
      void blob.arrayBuffer().then((b) => {
        const bytes = new Uint8Array(b);
        const tekst = new TextDecoder().decode(bytes);
        const png = bytes[1] === 0x50 ? new DataView(b) : null;
        const mål = /^(\d+)x(\d+)$/.exec(tekst) ?? (png ? ["", String(png.getUint32(16)), String(png.getUint32(20))] : null);
        if (!mål) return this.onerror?.(new Event("error"));
        Object.defineProperty(this, "naturalWidth", { value: Number(mål[1]) });
        Object.defineProperty(this, "naturalHeight", { value: Number(mål[2]) });
        this.onload?.(new Event("load"));
      });
    },
    get(this: HTMLImageElement) {
      return this.getAttribute("src") ?? "";
    },
  });
});
afterEach(() => {
  typer = [];
});

const analyse: Bildeanalyse = {
  tekst: [{ tekst: "Ola Nordmann", boks: { x: 0.1, y: 0.5, bredde: 0.5, hoyde: 0.1 }, tillit: 90 }],
  ansikter: [{ x: 0.6, y: 0.6, bredde: 0.2, hoyde: 0.2 }],
  stottet: true,
  sprak: "nor",
};

describe("bildeGjengiver", () => {
  it.each([
    ["1640x800", "0.5"],
    ["400x300", "1"],
  ])("a %s picture is shown at zoom %s", async (mål, zoom) => {
    const v = await bildeGjengiver.gjengi(new TextEncoder().encode(mål), fil("png"), document);
    expect(v.rot.style.getPropertyValue("--pdf-zoom")).toBe(zoom);
    expect(v.rot.className).toBe("vis-pdf vis-bilde");
    expect(v.art).toBe("bilde");
    expect(v.deler).toEqual([]);
  });

  it("lays the analysis's lines and faces over one page", async () => {
    const v = await bildeGjengiver.gjengi(new TextEncoder().encode("1000x500"), fil("jpg"), document, { bilde: analyse });
    const side = v.rot.querySelector<HTMLElement>(".pdf-side")!;
    expect(side.style.getPropertyValue("--pdf-b")).toBe("1000");
    expect(side.querySelector("img")!.getAttribute("src")).toMatch(/^blob:/);
    expect(side.querySelector(".pdf-tekst.pdf-ocr")!.textContent).toBe("Ola Nordmann");
    expect(side.querySelectorAll(".pdf-ansikter.nt .ansikt")).toHaveLength(1);
    expect(typer).toEqual(["image/jpeg"]);
    v.lukk!();
  });

  it("gives an empty OCR layer without an analysis", async () => {
    const v = await bildeGjengiver.gjengi(new TextEncoder().encode("10x10"), fil("png"), document);
    expect(v.rot.querySelector(".pdf-tekst.pdf-ocr")!.childNodes).toHaveLength(0);
    expect(v.rot.querySelector(".pdf-ansikter")).toBeNull();
  });

  it("fails on a picture the view cannot decode", async () => {
    await expect(bildeGjengiver.gjengi(new TextEncoder().encode("ikke et bilde"), fil("png"), document)).rejects.toThrow(BILDEFEIL);
    await expect(bildeGjengiver.gjengi(new TextEncoder().encode("ikke et bilde"), fil("tif"), document)).rejects.toThrow(BILDEFEIL);
  });

  it("shows a TIFF's first page as PNG", async () => {
    // Three LZW pages of 96 × 40 written by PIL (testdata/tiff/lag_tiff.py).
    const tiff = readFileSync(join(__dirname, "../../documents/testdata/tiff/lzw.tif"));
    const v = await bildeGjengiver.gjengi(new Uint8Array(tiff), fil("tiff"), document);
    expect(typer).toEqual(["image/png"]);
    const side = v.rot.querySelector<HTMLElement>(".pdf-side")!;
    expect([side.style.getPropertyValue("--pdf-b"), side.style.getPropertyValue("--pdf-h")]).toEqual(["96", "40"]);
  });

  it("takes exactly its extensions", () => {
    expect(["png", "jpg", "jpeg", "tif", "tiff"].every(bildeGjengiver.kan)).toBe(true);
    expect(["gif", "bmp", "toString"].some(bildeGjengiver.kan)).toBe(false);
  });
});
