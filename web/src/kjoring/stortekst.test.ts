// @isolert: replaces the host's commands (brukKommandoer)
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { alleTyper } from "../detect/grupper";
import { tekstblokk } from "../documents/tekstblokker";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { lagKodemotor } from "./kodemotor";
import { skrivKopier, type Vertsflate } from "./kopiskriver";
import { brukKommandoer } from "./kopitesthjelp";
import { skannKilde } from "./skann";
import { stortekstgrense } from "../documents/tekstblokker";

const FNR = "13097248022";
const NAVN = "Kari Nordmann";
// ASCII: a character is a byte, so a seam is placed by characters.
const fyll = (n: number) => "Motet gikk som planlagt, og saken ble drotet i sin helhet. ".repeat(Math.ceil(n / 59)).slice(0, n);

// The host of a window-less run: the source's bytes in parts, the copy in parts, nothing else on disk.
function vert(kilde: Uint8Array) {
  const deler = new Map<string, Uint8Array>();
  const lagt = new Map<string, Uint8Array>();
  const kall: string[] = [];
  const angre = brukKommandoer({
    setning_status: () => false,
    ror_mappe: () => "/tmp/vuzuv-ror-finnes-ikke",
    list_ukjente: () => [],
    les_fildel: (a) => tilBase64(kilde.subarray(Number(a.fra), Number(a.fra) + Number(a.lengde))),
    kopidel_skriv: (a) => {
      const før = Number(a.fra) === 0 ? new Uint8Array(0) : deler.get(String(a.path))!;
      if (før.length !== Number(a.fra)) throw new Error("feil rekkefølge");
      const ny = fraBase64(String(a.data));
      const sammen = new Uint8Array(før.length + ny.length);
      sammen.set(før);
      sammen.set(ny, før.length);
      deler.set(String(a.path), sammen);
    },
    kopidel_les: (a) => tilBase64(deler.get(String(a.path))!.subarray(Number(a.fra), Number(a.fra) + Number(a.lengde))),
    kopidel_fullfor: (a) => void (lagt.set(String(a.path), deler.get(String(a.path))!), deler.delete(String(a.path))),
    kopidel_forkast: (a) => void deler.delete(String(a.path)),
  }, (k, a) => kall.push(`${k} ${a?.path ?? ""}`));
  return { lagt, kall, angre };
}

async function rens(tekst: string) {
  const bytes = new TextEncoder().encode(tekst);
  const h = vert(bytes);
  try {
    const fil = { path: "/srv/sak/logg.txt", relative: "logg.txt", name: "logg.txt", ext: "txt", size: bytes.length };
    const skann = await skannKilde({ sti: "/srv/sak", som: "mappe", filer: [fil] }, { typer: alleTyper() });
    const flate: Vertsflate = {
      lagEksportmappe: async () => "/srv/sak-klar",
      writeFileB64: async () => undefined,
      writeTextFile: async () => undefined,
      listDocuments: async () => [fil],
      listUkjente: async () => [],
    };
    const r = await skrivKopier({ ...skann, typer: [...skann.typer] }, { funn: skann.funn, motor: lagKodemotor(skann, { funn: skann.funn }), vert: flate, kodeform: "lapp" });
    const kopi = h.lagt.get("/srv/sak-klar/logg.txt");
    return { skann, r, kopi: kopi && new TextDecoder().decode(kopi), kall: h.kall };
  } finally {
    h.angre();
  }
}

describe("a text read in blocks", () => {
  const før = { ...tekstblokk };
  beforeEach(() => Object.assign(tekstblokk, { grense: 64 * 1024, størrelse: 64 * 1024, kant: 512 }));
  afterEach(() => Object.assign(tekstblokk, før));

  it("finds and replaces an identity number and a name that stand over a seam inside one long line", async () => {
    // One line, no line end to cut at: the seam falls inside the values.
    for (const [verdi, forran] of [[FNR, 5], [NAVN, 6]] as const) {
      const innledning = verdi === FNR ? "fnr. " : "saksbehandler ";
      const start = tekstblokk.størrelse - forran - innledning.length;
      const tekst = `${fyll(start)}${innledning}${verdi} ringte.${fyll(2000)}`;
      const { skann, r, kopi, kall } = await rens(tekst);
      // The source is never carried whole.
      expect(kall).not.toContain("read_file_b64 /srv/sak/logg.txt");
      expect(skann.filer[0].text).toBe("");
      expect(skann.funn.some((f) => f.text === verdi && tekst.slice(f.start, f.end) === verdi)).toBe(true);
      expect(r.skrevne).toEqual(["doc-0"]);
      expect(r.medMangler).toEqual([]);
      expect(kopi).toBeDefined();
      expect(kopi).not.toContain(verdi);
      // The text on both sides of the seam is whole.
      const etter = tekst.slice(start + innledning.length + verdi.length);
      expect(kopi!.startsWith(tekst.slice(0, start + innledning.length))).toBe(true);
      expect(kopi!.endsWith(etter)).toBe(true);
      expect(kopi!.length).toBeLessThan(tekst.length + 20);
    }
  });

  it("replaces a name found in the first block in the third, where it stands bare, and keeps the lines as they were", async () => {
    const blokk = tekstblokk.størrelse;
    const linjer = (n: number) => Array.from({ length: Math.ceil(n / 61) }, () => "Møtet gikk som planlagt, og saken ble drøftet i sin helhet.").join("\n");
    const tekst = `Saksbehandler ${NAVN} (fødselsnummer ${FNR}) tok saken.\n${linjer(2.2 * blokk)}\nListe: Nordmann, Kari; ${NAVN}.\n${linjer(3000)}\n`;
    const { r, kopi } = await rens(tekst);
    expect(new TextEncoder().encode(tekst).length).toBeGreaterThan(2 * blokk);
    expect(r.medMangler).toEqual([]);
    expect(kopi).not.toContain(NAVN);
    expect(kopi).not.toContain(FNR);
    expect(kopi!.split("\n").length).toBe(tekst.split("\n").length);
    const tredje = kopi!.slice(kopi!.indexOf("Liste:"));
    expect(tredje.startsWith(`Liste: `)).toBe(true);
    expect(tredje.split("\n")[0]).toBe("Liste: [Person 1], [Person 1]; [Person 1].");
  });

  it("leaves no name the copy's own codes bare, where a name found in one block stands in another beside a street name", async () => {
    // Coding "gate" (a name found elsewhere) leaves "Henrik" outside its street name: the copy is coded again, as a whole text is.
    const blokk = tekstblokk.størrelse;
    const linjer = (n: number) => Array.from({ length: Math.ceil(n / 61) }, () => "Møtet gikk som planlagt, og saken ble drøftet i sin helhet.").join("\n");
    const tekst = `Gáte Eggan og Henrik Aspaas møtte opp.\n${linjer(2.2 * blokk)}\nUtstillingen i Henrik Ibsens gate fikk mange besøkende.\n${linjer(3000)}\n`;
    const { r, kopi } = await rens(tekst);
    expect(r.medMangler).toEqual([]);
    const linje = kopi!.split("\n").find((l) => l.startsWith("Utstillingen"))!;
    expect(linje).not.toMatch(/Henrik|[Gg]áte|[Gg]ate/);
    expect(linje).toMatch(/^Utstillingen i \[Person \d+\] .*\[Person \d+\] fikk mange besøkende\.$/);
  });

  it("refuses a text packed with more findings than a run keeps, with the reason, and makes no copy", async () => {
    const grense = stortekstgrense.funn;
    stortekstgrense.funn = 500;
    try {
      const linje = "Kari Nordmann ringte om saken sin, og Ola Hansen noterte.\n";
      const { skann, r, kopi } = await rens(linje.repeat(Math.ceil((3 * tekstblokk.størrelse) / linje.length)));
      expect(skann.lesefeil["logg.txt"]).toMatch(/^for mange funn til å renses i én kjøring \(over 500\)/);
      expect(r.skrevne).toEqual([]);
      expect(kopi).toBeUndefined();
    } finally {
      stortekstgrense.funn = grense;
    }
  });

  it("is not laid in place when the source changed between the reading and the copy", async () => {
    const tekst = `Saksbehandler ${NAVN} ringte.\n${fyll(3 * tekstblokk.størrelse)}\n`;
    const bytes = new TextEncoder().encode(tekst);
    const h = vert(bytes);
    try {
      const fil = { path: "/srv/sak/logg.txt", relative: "logg.txt", name: "logg.txt", ext: "txt", size: bytes.length };
      const skann = await skannKilde({ sti: "/srv/sak", som: "mappe", filer: [fil] }, { typer: alleTyper() });
      bytes[bytes.length - 10] = 0x41;
      const flate = { lagEksportmappe: async () => "/srv/sak-klar", writeFileB64: async () => undefined, writeTextFile: async () => undefined, listDocuments: async () => [], listUkjente: async () => [] };
      const r = await skrivKopier({ ...skann, typer: [...skann.typer] }, { funn: skann.funn, motor: lagKodemotor(skann, { funn: skann.funn }), vert: flate, kodeform: "lapp" });
      expect(r.skrevne).toEqual([]);
      expect(r.nektet.map((n) => n.grunn)).toEqual([expect.stringContaining("endret etter at den ble lest")]);
      expect(h.lagt.size).toBe(0);
      expect(h.kall).toContain("kopidel_forkast /srv/sak-klar/logg.txt");
    } finally {
      h.angre();
    }
  });
});
