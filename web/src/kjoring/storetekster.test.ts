import { afterEach, describe, expect, it } from "vitest";
import { hentTekst, lesefeilTekst, TEKSTGRENSE } from "../documents/tekstuttrekk";
import { forhandsvisFil } from "./appskann";
import { skannKilde } from "./skann";

const GRUNN = "for stor til å leses (over 32 MiB tekst; del den i mindre filer)";
const LITEN = "Kari Nordmann ringte om saken.";

afterEach(() => delete (globalThis as { webkit?: unknown }).webkit);

describe("a plain text too large to clean", () => {
  it("is refused before it is read, with the reason, and the other files of the folder are read", async () => {
    (globalThis as { webkit?: unknown }).webkit = {
      messageHandlers: {
        vuzuv: {
          postMessage: async (m: string) => {
            const { k } = JSON.parse(m) as { k: string };
            if (k === "ror_mappe") return JSON.stringify({ ok: true, v: "/tmp/vuzuv-ror-finnes-ikke" });
            // A first start: no «Skjules alltid» list yet.
            if (k === "read_file_b64") return JSON.stringify({ ok: false, v: "Filen finnes ikke" });
            if (k === "setning_status") return JSON.stringify({ ok: true, v: false });
            return JSON.stringify({ ok: false, v: `ukjent kommando ${k}` });
          },
        },
      },
    };
    const lest: string[] = [];
    const fil = (navn: string, size: number) => ({ path: `/srv/sak/${navn}`, relative: navn, name: navn, ext: navn.split(".")[1], size });
    // The kinds read as plain text, over the limit by one byte, beside one at it and a small one.
    const filer = [fil("stor.txt", TEKSTGRENSE + 1), fil("stor.csv", TEKSTGRENSE + 1), fil("stor.md", TEKSTGRENSE + 1),
      fil("stor.json", TEKSTGRENSE + 1), fil("liten.txt", LITEN.length)];
    const i = await skannKilde({ sti: "/srv/sak", som: "mappe", filer: filer as never }, {
      typer: new Set(["person"] as never),
      les: async (f: { relative: string }) => (lest.push(f.relative), new TextEncoder().encode(LITEN)),
    });
    expect(lest).toEqual(["liten.txt"]);
    expect(i.lesefeil).toEqual({ "stor.txt": GRUNN, "stor.csv": GRUNN, "stor.md": GRUNN, "stor.json": GRUNN });
    expect(i.funn.some((f) => f.text === "Kari Nordmann")).toBe(true);
  });

  it("is refused by the reader too, when its bytes come another way, and only over the limit", async () => {
    const over = new Uint8Array(TEKSTGRENSE + 1).fill(0x61);
    const feil = await hentTekst({ ext: "txt" }, over).catch((e) => e);
    expect(lesefeilTekst(over, "txt", feil)).toBe(GRUNN);
    expect((await hentTekst({ ext: "txt" }, new TextEncoder().encode(LITEN))).text).toBe(LITEN);
  });

  it("is refused by the review screen's read-ahead before the host is asked for it", async () => {
    const spurt: string[] = [];
    (globalThis as { webkit?: unknown }).webkit = {
      messageHandlers: { vuzuv: { postMessage: async (m: string) => (spurt.push(JSON.parse(m).k), JSON.stringify({ ok: false, v: "nei" })) } },
    };
    const stor = { path: "/srv/sak/stor.txt", relative: "stor.txt", name: "stor.txt", ext: "txt", size: TEKSTGRENSE + 1 };
    const feil = await forhandsvisFil(stor as never, 0).catch((e) => e);
    expect(lesefeilTekst(null, "txt", feil)).toBe(GRUNN);
    expect(spurt).toEqual([]);
  });
});
