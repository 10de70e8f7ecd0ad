// A command-line run of plain texts loads no PDF or workbook code: those
// libraries are most of the job's script, and load with the first file of
// their kind. Each stands in here as a module that fails when it is loaded.
import { describe, expect, it, vi } from "vitest";

vi.mock("pdf-lib", () => {
  throw new Error("pdf-lib ble lastet");
});
vi.mock("pdfjs-dist", () => {
  throw new Error("pdf.js ble lastet");
});
vi.mock("@e965/xlsx", () => {
  throw new Error("SheetJS ble lastet");
});

describe("the job's code for plain texts", () => {
  it("loads, reads a text and verifies its copy without the PDF and workbook libraries", async () => {
    const { kjørJobb } = await import("./jobb");
    expect(typeof kjørJobb).toBe("function");
    const { hentTekst } = await import("../documents/tekstuttrekk");
    const lest = await hentTekst({ ext: "txt" }, new TextEncoder().encode("Saken gjelder Kari Nordmann."));
    expect(lest.text).toBe("Saken gjelder Kari Nordmann.");
    const { kontrollerKopi } = await import("../revisjon/kopikontroll");
    const finn = (t: string) => [...t.matchAll(/Kari Nordmann/g)].map((m) => ({ start: m.index, end: m.index + 13, token: "[PERSON_1]" }));
    const r = await kontrollerKopi(new TextEncoder().encode("Saken gjelder [PERSON_1]."), "notat.txt", finn);
    expect(r).toEqual({ rester: [], merknader: [], ulest: [] });
  });

  // The stand-in fails as it loads: so the PDF reader did load its library.
  it("loads a library with the first file of its kind", async () => {
    const { hentTekst } = await import("../documents/tekstuttrekk");
    await expect(hentTekst({ ext: "pdf" }, new TextEncoder().encode("%PDF-1.4"))).rejects.toThrow(/mock/);
  });
});
