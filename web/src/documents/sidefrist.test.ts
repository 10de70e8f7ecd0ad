import { afterEach, describe, expect, it, vi } from "vitest";
import type { Sidebildevalg } from "./pdfsidebilder";

// The page drawer stands in: each test says when pages are done and when all are.
const tegning: { valg?: Sidebildevalg; ferdig?: (sider: never[]) => void } = {};
vi.mock("./pdfsidebilder", () => ({
  pdfSidebilder: (_bytes: Uint8Array, valg: Sidebildevalg) => {
    tegning.valg = valg;
    return new Promise((ok) => (tegning.ferdig = ok));
  },
}));

const { lesSkannetPdf } = await import("./bildeuttrekk");

afterEach(() => vi.useRealTimers());

describe("the pages of a scanned PDF are drawn under a limit on no progress", () => {
  const uttrekk = { text: "", warning: "ingen tekst" };

  it("gives up when no page has been done for 120 seconds", async () => {
    vi.useFakeTimers();
    const svar = lesSkannetPdf(uttrekk, new Uint8Array());
    await vi.advanceTimersByTimeAsync(119_000);
    tegning.valg!.sideFerdig!();
    await vi.advanceTimersByTimeAsync(119_000);
    // Still drawing: the last page was done 119 s ago.
    let ferdig = false;
    void svar.then(() => (ferdig = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(ferdig).toBe(false);
    await vi.advanceTimersByTimeAsync(2_000);
    expect((await svar).warning).toBe("Den skannede siden kunne ikke leses: Sidene ble ikke tegnet på 120 sekunder.");
  });

  it("waits as long as pages keep coming, however long the whole takes", async () => {
    vi.useFakeTimers();
    const svar = lesSkannetPdf(uttrekk, new Uint8Array());
    for (let i = 0; i < 10; i++) {
      await vi.advanceTimersByTimeAsync(100_000);
      tegning.valg!.sideFerdig!();
    }
    tegning.ferdig!([]);
    expect((await svar).warning).toBe("PDF-en har ingen sider. Det er ingenting å lese.");
  });
});
