import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { lesefeilTekst } from "./tekstuttrekk";
import { kontorfil } from "./testhjelp";
import { apnePakke, DELANTALL, ForMangeDeler, ForStorUtpakket, INNEBYGD_FRA, nyttBudsjett, pakkInn, pakkUt, SKIVE } from "./utpakking";
import { hentTekst } from "./tekstuttrekk";


async function zip(deler: Record<string, string | Uint8Array>): Promise<Uint8Array> {
  const z = new JSZip();
  for (const [n, d] of Object.entries(deler)) z.file(n, d);
  return z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
}

describe("capped unpacker", () => {
  it("refuses a part that inflates past 128 MiB, in bounded memory, and the reason reaches the user", async () => {
    const bytes = kontorfil("bombe.docx");
    const pakke = await apnePakke(bytes);
    expect(pakke.navn()).toContain("word/document.xml");
    const før = process.memoryUsage().rss;
    const feil = await pakke.tekst("word/document.xml").catch((e) => e);
    expect(feil).toBeInstanceOf(ForStorUtpakket);
    expect(feil.message).toBe("for stor når den pakkes ut (over 128 MiB)");
    // A plain read would hold the whole 130 MiB string; the capped one stops at the limit.
    expect(process.memoryUsage().rss - før).toBeLessThan(400 * 1024 * 1024);
    expect(lesefeilTekst(bytes, "docx", feil)).toBe("for stor når den pakkes ut (over 128 MiB)");
    }, tidsgrense(60000));

  it("feeds the inflater a slice at a time and stops feeding at the limit, as WebKit needs to hold the count", async () => {
    // WebKit's inflater gives nothing back until it has inflated all it was handed: it must never be handed a whole bomb.
    const ekte = globalThis.DecompressionStream;
    const skiver: number[] = [];
    class Tellende {
      private indre: DecompressionStream;
      readonly readable: ReadableStream<Uint8Array>;
      readonly writable: WritableStream<BufferSource>;
      constructor(format: CompressionFormat) {
        this.indre = new ekte(format);
        this.readable = this.indre.readable;
        const mål = this.indre.writable.getWriter();
        this.writable = new WritableStream<BufferSource>({
          write: (bit) => ((skiver.push((bit as Uint8Array).length), mål.write(bit))),
          close: () => mål.close(),
          abort: (e) => mål.abort(e),
        });
      }
    }
    const bombe = await pakkInn(new Uint8Array(300 * 1024 * 1024), "gzip");
    globalThis.DecompressionStream = Tellende as unknown as typeof DecompressionStream;
    try {
      const feil = await pakkUt(bombe, "gzip").catch((e) => e);
      expect(feil).toBeInstanceOf(ForStorUtpakket);
    } finally {
      globalThis.DecompressionStream = ekte;
    }
    expect(Math.max(...skiver)).toBeLessThanOrEqual(SKIVE);
    // Well before the whole packed stream (300 MiB of zeros packs to about 300 KiB) was handed over.
    expect(skiver.reduce((a, b) => a + b, 0)).toBeLessThan(bombe.length);
  }, 120000);

  it("counts every part and nested package against the package's limit", async () => {
    const stor = "x".repeat(6000);
    const indre = await zip({ "a.xml": stor, "b.xml": stor });
    const ytre = await zip({ "c.xml": stor, "word/embeddings/pakke.docx": indre });
    const tilfeller: { grenser: { delgrense?: number; pakkegrense?: number }; feiler: boolean }[] = [
      { grenser: {}, feiler: false },
      { grenser: { delgrense: 5000 }, feiler: true },
      { grenser: { pakkegrense: 15000 }, feiler: true },
      { grenser: { pakkegrense: 40000 }, feiler: false },
    ];
    for (const { grenser, feiler } of tilfeller) {
      const pakke = await apnePakke(ytre, nyttBudsjett(grenser));
      const les = async () => {
        await pakke.tekst("c.xml");
        const nøstet = await pakke.pakke("word/embeddings/pakke.docx");
        return [await nøstet.tekst("a.xml"), await nøstet.tekst("b.xml")];
      };
      if (feiler) await expect(les(), JSON.stringify(grenser)).rejects.toBeInstanceOf(ForStorUtpakket);
      else expect((await les()).map((t) => t.length), JSON.stringify(grenser)).toEqual([6000, 6000]);
    }
  });

  it("inflates small packed parts in JavaScript and large ones natively, to the same bytes and under the same limits", async () => {
    const ekte = globalThis.DecompressionStream;
    let innebygde = 0;
    class Tellende extends ekte {
      constructor(format: CompressionFormat) {
        super(format);
        innebygde += 1;
      }
    }
    // Random bytes do not pack: their packed size is about their own.
    const tilfeldig = (n: number) => {
      let x = 2463534242;
      return Uint8Array.from({ length: n }, () => ((x ^= x << 13), (x ^= x >>> 17), (x ^= x << 5), x & 255));
    };
    // The part's size as the central directory gives it, one byte too many.
    const meldtForStor = (bytes: Uint8Array) => {
      const i = bytes.findIndex((b, j) => b === 0x50 && bytes[j + 1] === 0x4b && bytes[j + 2] === 1 && bytes[j + 3] === 2);
      const v = new DataView(bytes.buffer, bytes.byteOffset);
      v.setUint32(i + 24, v.getUint32(i + 24, true) + 1, true);
      return bytes;
    };
    const tekst = new TextEncoder().encode("Kari Nordmann, Storgata 5. ".repeat(400));
    const tilfeller: { navn: string; innhold: Uint8Array; grense?: number; innebygd: boolean; feil?: string; meldt?: boolean }[] = [
      { navn: "liten tekst", innhold: tekst, innebygd: false },
      { navn: "stor tilfeldig", innhold: tilfeldig(INNEBYGD_FRA + 4096), innebygd: true },
      { navn: "liten pakket, stor utpakket", innhold: new Uint8Array(8 * 1024 * 1024), grense: 4 * 1024 * 1024, innebygd: false, feil: "for stor" },
      { navn: "stor pakket over grensen", innhold: tilfeldig(INNEBYGD_FRA * 2), grense: INNEBYGD_FRA, innebygd: true, feil: "for stor" },
      // Either inflater refuses a part that does not come out at its given size (each in its own words).
      { navn: "liten med feil lengde", innhold: tekst, innebygd: false, feil: "size mismatch", meldt: true },
      { navn: "stor med feil lengde", innhold: tilfeldig(INNEBYGD_FRA + 4096), innebygd: true, feil: "feil lengde", meldt: true },
    ];
    globalThis.DecompressionStream = Tellende as typeof DecompressionStream;
    try {
      for (const t of tilfeller) {
        innebygde = 0;
        const bytes = await zip({ "del.bin": t.innhold });
        const pakke = await apnePakke(t.meldt ? meldtForStor(bytes) : bytes, nyttBudsjett({ delgrense: t.grense }));
        const ut = await pakke.bytes("del.bin").catch((e) => e);
        expect(innebygde > 0, t.navn).toBe(t.innebygd);
        if (t.feil) expect((ut as Error).message, t.navn).toContain(t.feil);
        else expect(ut, t.navn).toEqual(t.innhold);
      }
    } finally {
      globalThis.DecompressionStream = ekte;
    }
  });

  it("reads stored and deflated parts alike, and parts added after opening", async () => {
    const z = new JSZip();
    z.file("lagret.xml", "Ola Nordmann", { compression: "STORE" });
    z.file("pakket.xml", "\ufeffKari Nordmann", { compression: "DEFLATE" });
    const pakke = await apnePakke(await z.generateAsync({ type: "uint8array" }));
    pakke.zip.file("ny.xml", "Per");
    expect(await pakke.tekst("lagret.xml")).toBe("Ola Nordmann");
    expect(await pakke.tekst("pakket.xml")).toBe("Kari Nordmann");
    expect(await pakke.tekst("ny.xml")).toBe("Per");
    expect(await pakke.tekstHvisFinnes("mangler.xml")).toBeUndefined();
    await expect(pakke.bytes("mangler.xml")).rejects.toThrow();
  });

  it("inflates gzip and zlib streams under the same limit", async () => {
    const tekst = new TextEncoder().encode("Storgata 5, 0155 Oslo ".repeat(1000));
    for (const format of ["gzip", "deflate"] as const) {
      const pakket = await pakkInn(tekst, format);
      expect(pakket.length).toBeLessThan(tekst.length);
      expect(await pakkUt(pakket, format)).toEqual(tekst);
      await expect(pakkUt(pakket, format, nyttBudsjett({ delgrense: 1000 }))).rejects.toBeInstanceOf(ForStorUtpakket);
      const budsjett = nyttBudsjett({ pakkegrense: tekst.length * 1.5 });
      await pakkUt(pakket, format, budsjett);
      await expect(pakkUt(pakket, format, budsjett)).rejects.toBeInstanceOf(ForStorUtpakket);
    }
    await expect(pakkUt(new Uint8Array([0x1f, 0x8b, 1, 2, 3]), "gzip")).rejects.toThrow();
  });

  it("refuses a package of more parts than the limit before it is read, whatever count it declares", async () => {
    const mange = async (n: number) => {
      const z = new JSZip();
      const bare = { createFolders: false };
      z.file("[Content_Types].xml", "<Types/>", bare);
      z.file("word/document.xml", "<w:document><w:body><w:p><w:r><w:t>Kari Nordmann</w:t></w:r></w:p></w:body></w:document>", bare);
      for (let i = 2; i < n; i++) z.file(`x/${i}.xml`, "", bare);
      return z.generateAsync({ type: "uint8array", compression: "DEFLATE" });
    };
    const grensen = await mange(DELANTALL);
    const over = await mange(DELANTALL + 1);
    // The same package with its end record claiming a single part, as a forger writes it.
    const løgn = over.slice();
    const slutt = løgn.length - 22;
    expect(Array.from(løgn.subarray(slutt, slutt + 4))).toEqual([0x50, 0x4b, 0x05, 0x06]);
    løgn.set([1, 0, 1, 0], slutt + 8);
    expect((await apnePakke(grensen)).navn().length).toBe(DELANTALL);
    for (const [hva, bytes] of [["declared honestly", over], ["declared as one part", løgn]] as const) {
      const feil = await apnePakke(bytes).catch((e) => e);
      expect(feil, hva).toBeInstanceOf(ForMangeDeler);
      expect(feil, hva).toBeInstanceOf(ForStorUtpakket);
      expect(feil.message, hva).toBe("har for mange deler til å pakkes ut (over 10 000)");
      const lest = await hentTekst({ ext: "docx" }, bytes).catch((e) => e);
      expect(lesefeilTekst(bytes, "docx", lest), hva).toBe("har for mange deler til å pakkes ut (over 10 000)");
    }
  }, tidsgrense(60000));
});
