// Files read ahead of their turn: the host reads a later file's picture while the page
// detects the files before it, and the scan's result is the one of a file at a time.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Dokumentoppforing } from "../documents/tekstuttrekk";
import { glemBildelesninger } from "../documents/bildeleser";
import { alleTyper } from "../detect/grupper";
import { brukKommandoer } from "./kopitesthjelp";
import { skannKilde, type Skanneresultat } from "./skann";

// A host under the real IPC client: files and the image reader, every call in order beside the files done.
let hendelser: string[];
let filer: Map<string, string>;
let bildesvar: () => unknown;

const b64 = (t: string) => btoa(String.fromCharCode(...new TextEncoder().encode(t)));

let løs = () => {};
beforeEach(() => {
  hendelser = [];
  filer = new Map();
  glemBildelesninger();
  bildesvar = () => ({ tekst: [{ tekst: "Fødselsnummer 15076500565", boks: { x: 0.1, y: 0.5, bredde: 0.6, hoyde: 0.1 }, tillit: 0.9 }], ansikter: [], stottet: true, sprak: "nor" });
  løs = brukKommandoer(
    {
      read_file_b64: (a) => {
        const t = filer.get(a.path as string);
        if (t === undefined) throw "No such file or directory (os error 2)";
        return b64(t);
      },
      analyser_bilde: () => bildesvar(),
      setning_status: () => false,
      list_ukjente: () => [],
    },
    (k, a) => {
      if (k === "analyser_bilde") hendelser.push(k);
      if (k === "read_file_b64") hendelser.push(`${k} ${String(a.path).split("/").pop()}`);
    },
  );
});
afterEach(() => løs());

const MAPPE = "/data/Saker";
const TEKST = "Saken gjelder Kari Nordmann, fødselsnummer 15076500565. Telefon 91234567.";

function oppføringer(innhold: Record<string, string | null>): Dokumentoppforing[] {
  return Object.entries(innhold).map(([relative, tekst]) => {
    const path = `${MAPPE}/${relative}`;
    if (tekst !== null) filer.set(path, tekst);
    return { path, name: relative, ext: relative.split(".").pop()!, size: 10, relative };
  });
}

async function skann(liste: Dokumentoppforing[], enOmGangen: boolean): Promise<Skanneresultat> {
  return skannKilde({ sti: MAPPE, som: "mappe", filer: liste }, { typer: alleTyper(), utenSkjulesAlltid: true, enOmGangen }, {
    filFerdig: (_n, fil) => void hendelser.push(`ferdig ${fil.relative}`),
  });
}

// What a scan gives, without the times it took.
const utfall = (r: Skanneresultat) => ({
  rader: r.rader.map(({ ms: _ms, ...rad }) => rad),
  filer: r.filer.map((f) => [f.id, f.relative, f.text]),
  funn: r.funn.map((f) => [f.fileId, f.type, f.start, f.end, f.accepted]),
  lesefeil: r.lesefeil,
});

describe("files read ahead of their turn", () => {
  it("are asked of the host before the files in front of them are done, and give what a file at a time gives", async () => {
    const innhold = { "a.txt": TEKST, "b.txt": TEKST, "c.png": "\x89PNG", "d.txt": TEKST };
    // One at a time first: the readers' modules are loaded once it is done.
    const enOmGangen = await skann(oppføringer(innhold), true);
    expect(hendelser.indexOf("read_file_b64 c.png")).toBeGreaterThan(hendelser.indexOf("ferdig b.txt"));
    hendelser = [];
    glemBildelesninger();
    const forut = await skann(oppføringer(innhold), false);
    const forutHendelser = hendelser;
    expect(forutHendelser.indexOf("read_file_b64 c.png")).toBeLessThan(forutHendelser.indexOf("ferdig a.txt"));
    expect(utfall(forut)).toEqual(utfall(enOmGangen));
    expect(forut.funn.some((f) => f.fileId === "doc-2" && f.type === "fnr")).toBe(true);
    expect(forutHendelser.filter((h) => h.startsWith("ferdig"))).toEqual(["ferdig a.txt", "ferdig b.txt", "ferdig c.png", "ferdig d.txt"]);
  });

  it("tell a file that fails at its own turn, with the reason a file at a time gives", async () => {
    const innhold = { "a.txt": TEKST, "borte.txt": null, "c.png": "\x89PNG" };
    bildesvar = () => {
      throw "bildet lar seg ikke åpne";
    };
    const forut = await skann(oppføringer(innhold), false);
    const enOmGangen = await skann(oppføringer(innhold), true);
    expect(utfall(forut)).toEqual(utfall(enOmGangen));
    expect(forut.rader.map((r) => r.steg)).toEqual(["ferdig", "feilet", "hoppet"]);
  });

  it("stop reading ahead when the scan is stopped", async () => {
    const innhold = Object.fromEntries(Array.from({ length: 30 }, (_, i) => [`f${String(i).padStart(2, "0")}.txt`, TEKST]));
    const stopp = new AbortController();
    const liste = oppføringer(innhold);
    const løfte = skannKilde({ sti: MAPPE, som: "mappe", filer: liste }, { typer: alleTyper(), utenSkjulesAlltid: true }, {
      filFerdig: () => stopp.abort(),
    }, stopp.signal);
    await expect(løfte).rejects.toThrow();
    const lestFør = hendelser.filter((h) => h.startsWith("read_file_b64")).length;
    await new Promise((r) => setTimeout(r, 50));
    const lestEtter = hendelser.filter((h) => h.startsWith("read_file_b64")).length;
    expect(lestEtter).toBe(lestFør);
    expect(lestEtter).toBeLessThan(liste.length);
  });
});
