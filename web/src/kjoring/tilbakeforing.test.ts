import delt from "../../../delt.json";
import { describe, expect, it } from "vitest";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import type { Funntypeid } from "../detect/funn";
import { fullKode, kodelisteTekst, type Kodepar } from "../koder/koder";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import {
  Kodeoppslag,
  navnTilbake,
  tilbakefor,
  tilbakeforFil,
  tilbakeforingstekst,
  tilbakeforKodeliste,
  Tilbakeforingsfeil,
  type Tilbakeflate,
  UKJENTE_IKKE_LISTET_TILBAKE,
} from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 5 + 1) & 0xff));
const ANNEN = tilBase64(new Uint8Array(32).fill(3));
const enc = (t: string) => new TextEncoder().encode(t);
const dec = (b: Uint8Array) => new TextDecoder("utf-8", { ignoreBOM: true }).decode(b);

/** A full code for a value, sealed by the given key as the engine does. */
async function kode(n: Nokkelobjekt, type: Funntypeid, tekst: string): Promise<string> {
  const [k] = await n.koder([{ type, entityKey: `${type}:${tekst}` }]);
  const [chiffer] = await n.krypter([{ type, kode: k, tekst }]);
  return fullKode(type, k, chiffer);
}

/** Counts the host round trips a key object makes. */
function tellende(n: Nokkelobjekt, logg: number[]): Nokkelobjekt {
  return { ...n, dekrypter: (s) => (logg.push(s.length), n.dekrypter(s)) };
}

describe("tilbakeforFil", () => {
  it("restores txt, csv, json, md, eml and mbox byte for byte, keeping CRLF and the byte-order mark, in one key call", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const kari = await kode(n, "person", "Kari Nordmann");
    const fnr = await kode(n, "fnr", "01017012345");
    const adr = await kode(n, "address", "Storgata 1, 0155 Oslo");
    const tilfeller: [string, string, string][] = [
      ["txt", "\ufeffBrev til Kari Nordmann\r\nFnr: 01017012345\r\n", `\ufeffBrev til ${kari}\r\nFnr: ${fnr}\r\n`],
      ["csv", "navn;fnr\r\nKari Nordmann;01017012345\r\n", `navn;fnr\r\n${kari};${fnr}\r\n`],
      ["json", '{"navn": "Kari Nordmann", "adr": "Storgata 1, 0155 Oslo"}', `{"navn": "${kari}", "adr": "${adr}"}`],
      ["md", "# Notat\n\nKari Nordmann bor i Storgata 1, 0155 Oslo.\n", `# Notat\n\n${kari} bor i ${adr}.\n`],
      ["eml", "Fra: Kari Nordmann\r\nEmne: Fnr 01017012345\r\n\r\nHilsen Kari Nordmann\r\n", `Fra: ${kari}\r\nEmne: Fnr ${fnr}\r\n\r\nHilsen ${kari}\r\n`],
      // A mailbox's copy keeps its kind.
      ["mbox", "From x@y Mon Jan  1 00:00:00 2024\nFra: Kari Nordmann\n\nFnr 01017012345\n", `From x@y Mon Jan  1 00:00:00 2024\nFra: ${kari}\n\nFnr ${fnr}\n`],
    ];
    for (const [ext, original, kopi] of tilfeller) {
      const logg: number[] = [];
      const r = await tilbakeforFil(ext, enc(kopi), [tellende(n, logg)]);
      expect(dec(r.bytes!), ext).toBe(original);
      expect(r.bytes!.slice(0, 3).join(), ext).toBe(original.startsWith("\ufeff") ? "239,187,191" : r.bytes!.slice(0, 3).join());
      expect(r.byttet).toBe(kopi.split("[").length - 1);
      expect(logg, ext).toHaveLength(1);
    }
  });

  it("turns codes inside Base64 runs back, counts them and lists the unknown ones", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const fremmed = await pseudonymnokler(ANNEN);
    const kari = await kode(n, "person", "Kari Nordmann");
    const ukjent = await kode(fremmed, "person", "Ola Hansen");
    const original = "Vedlegg: " + btoa("Hei Kari Nordmann, dette er et vedlegg.") + "\n";
    const kopi = "Vedlegg: " + tilBase64(enc(`Hei ${kari}, dette er et vedlegg.`)) + "\n";
    const r = await tilbakeforFil("txt", enc(kopi), [n]);
    expect(dec(r.bytes!)).toBe(original);
    expect(r.byttet).toBe(1);
    const medUkjent = "Data: " + tilBase64(enc(`Til ${ukjent} fra ${kari}`)) + "\n";
    const r2 = await tilbakeforFil("txt", enc(medUkjent), [n]);
    expect(dec(r2.bytes!)).toBe("Data: " + tilBase64(enc(`Til ${ukjent} fra Kari Nordmann`)) + "\n");
    expect(r2.byttet).toBe(1);
    expect(r2.ukjente).toEqual([ukjent]);
  });

  it("tries the next key for what the first cannot open, and leaves cut-off codes as they stood", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const samarbeid = await pseudonymnokler(ANNEN);
    const kari = await kode(n, "person", "Kari");
    const ola = await kode(samarbeid, "person", "Ola");
    const kuttet = kari.replace(/-[A-Z0-9]+\]$/, "]");
    const r = await tilbakeforFil("txt", enc(`${kari} og ${ola} og ${kuttet}`), [n, samarbeid]);
    expect(dec(r.bytes!)).toBe(`Kari og Ola og ${kuttet}`);
    expect(r.utenTekst).toEqual([kuttet]);
  });

  it.each([
    ["pdf", "PDF-en kan ikke gjøres om her: ingen bildebehandling"],
    ["PNG", "bildet kan ikke gjøres om her: ingen bildebehandling"],
    ["jpeg", "bildet kan ikke gjøres om her: ingen bildebehandling"],
    ["xls", "filtypen kan ikke gjøres om"],
    ["dwg", "filtypen kan ikke gjøres om"],
  ])("a %s copy is not restored here: %s", async (ext, grunn) => {
    const r = await tilbakeforFil(ext, enc("x"), []);
    expect(r).toMatchObject({ skrevet: false, grunn });
  });
});

describe("tilbakeforKodeliste", () => {
  const par: Kodepar[] = [
    ["[Person 4814887]", "[PERSON_ABCDEFGHJK-FULLKODE1]"],
    ["[Sted 1234567]", "[STED_BCDEFGHJKM-FULLKODE2]"],
  ];

  it.each([
    ["lf, list at the end", "Hei [Person 4814887] i [Sted 1234567].\n", "\n", "Hei [PERSON_ABCDEFGHJK-FULLKODE1] i [STED_BCDEFGHJKM-FULLKODE2].\n"],
    ["crlf", "Hei [Person 4814887].\r\n", "\r\n", "Hei [PERSON_ABCDEFGHJK-FULLKODE1].\r\n"],
    ["other case and no-break space", "Hei [person\u00a04814887] og PERSON 4814887.\n", "\n", "Hei [PERSON_ABCDEFGHJK-FULLKODE1] og [PERSON_ABCDEFGHJK-FULLKODE1].\n"],
  ])("%s", (_n, tekst, ls, svar) => {
    const kopi = `${tekst}${ls}${kodelisteTekst(par, "tekst", ";", ls)}${ls}`;
    const r = tilbakeforKodeliste(kopi);
    expect(r.tekst).toBe(svar);
    expect(r.tvetydige).toEqual([]);
  });

  it("a short code listed with two full codes keeps the first and says so", () => {
    const to: Kodepar[] = [...par, ["[Person 4814887]", "[PERSON_ZZZZZZZZZZ-ANNENKODE]"]];
    const r = tilbakeforKodeliste(`Hei [Person 4814887] og [Person 9999999].\n\n${kodelisteTekst(to)}\n`);
    expect(r.tekst).toBe("Hei [PERSON_ABCDEFGHJK-FULLKODE1] og [Person 9999999].\n");
    expect(r.tvetydige).toEqual(["[Person 4814887]"]);
    expect(r.ukjente).toEqual(["[Person 9999999]"]);
  });

  it("a text without a list comes back unchanged", () => {
    expect(tilbakeforKodeliste("Hei [Person 4814887].\n").tekst).toBe("Hei [Person 4814887].\n");
  });

  it("a short-code copy restores to the original through the list and the key", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const kari = await kode(n, "person", "Kari Nordmann");
    const kopi = `Hei [Person 4814887]!\r\n\r\n${kodelisteTekst([["[Person 4814887]", kari]], "tekst", ";", "\r\n")}\r\n`;
    expect(dec((await tilbakeforFil("txt", enc(kopi), [n])).bytes!)).toBe("Hei Kari Nordmann!\r\n");
  });
});

describe("names", () => {
  it("a code whose text holds a character not allowed in names stays, and the name is not exact", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const skråstrek = await kode(n, "annet" as Funntypeid, "a/b");
    const kari = await kode(n, "person", "Kari");
    const o = new Kodeoppslag([n]);
    await o.forbered([skråstrek, kari]);
    expect(navnTilbake(o, `brev ${kari}.txt`)).toEqual({ navn: "brev Kari.txt", ikkeNøyaktig: false });
    expect(navnTilbake(o, `${skråstrek}.txt`)).toEqual({ navn: `${skråstrek}.txt`, ikkeNøyaktig: true });
  });
});

/** A host in memory: a folder of files, the export folder it makes, and what gets written. */
function falskVert(filer: Record<string, string>, mappe: string): Tilbakeflate & { skrevet: Map<string, string>; kall_: string[] } {
  const skrevet = new Map<string, string>();
  const kall_: string[] = [];
  return {
    skrevet,
    kall_,
    async kall<T>(k: string, a: Record<string, unknown> = {}): Promise<T> {
      kall_.push(k);
      const svar = (v: unknown) => v as T;
      switch (k) {
        case "list_documents":
          if (a.root !== mappe) throw new Error("Mappen finnes ikke.");
          return svar(
            Object.keys(filer).map((rel) => ({ path: `${mappe}/${rel}`, name: rel.split("/").pop(), ext: "." + rel.split(".").pop(), size: 1, relative: rel })),
          );
        case "list_ukjente":
          return svar(["rapport.json", "tegning.dwg"]);
        case "read_file_b64":
          return svar(tilBase64(enc(filer[String(a.path).slice(mappe.length + 1)])));
        case "lag_eksportmappe":
          return svar(`/ut/${a.navn}-${a.suffix}`);
        case "write_file_b64":
          skrevet.set(String(a.path), dec(fraBase64(String(a.data))));
          return svar(null);
        case "write_text_file":
          skrevet.set(String(a.path), String(a.text));
          return svar(null);
        case "kodenokkel_alle_id":
          return svar(["A", "B"]);
        default:
          throw new Error(k);
      }
    },
  };
}

describe("tilbakefor", () => {
  it("restores a folder named rapport-klar 2 into rapport-tilbake, with names, duplicates and the report", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const kari = await kode(n, "person", "Kari");
    const ukjent = await kode(await pseudonymnokler(ANNEN), "person", "Ola");
    const v = falskVert(
      {
        [`${kari}.txt`]: `Til ${kari}\n`,
        "Kari.txt": "ingen koder\n",
        "notat.md": `${ukjent} og ${kari}\n`,
        "bilde.pdf": "%PDF",
      },
      "/k/rapport-klar 2",
    );
    const r = await tilbakefor("/k/rapport-klar 2", "mappe", { vert: v, nokler: [n] });
    expect(r).toMatchObject({ som: "mappe", sti: "/ut/rapport-tilbake", filer: 3, koder: 2, områder: 0, ukjente: 1 });
    expect(r.ikke).toEqual(["tegning.dwg — filtypen kan ikke tilbakeføres", "bilde.pdf — PDF-en kan ikke gjøres om her: ingen bildebehandling"]);
    expect(v.skrevet.get("/ut/rapport-tilbake/Kari.txt")).toBe("Til Kari\n");
    expect(v.skrevet.get("/ut/rapport-tilbake/Kari 2.txt")).toBe("ingen koder\n");
    expect(v.skrevet.get("/ut/rapport-tilbake/notat.md")).toBe(`${ukjent} og Kari\n`);
    const rapport = v.skrevet.get("/ut/rapport-tilbake/Vuzuv — tilbakeført.txt")!;
    // The same «Bygg:» as the delivery report's.
    expect(rapport).toContain(`\nBygg: ${delt.versjon}\n`);
    expect(rapport).toContain(`Nøkkel i bruk på denne maskinen: ${n.id} (Vuzuv prøvde også 1 til: samarbeidsnøkler og tidligere nøkler)`);
    expect(rapport).toContain("Filer: 3 tilbakeført, 2 ikke\nKoder byttet tilbake: 2\n");
    expect(rapport).toContain("\nKari.txt — 1 kode\nKari 2.txt — 0 koder\nnotat.md — 1 kode\n");
    expect(rapport).toContain(`Koder som er endret, eller laget med en nøkkel Vuzuv ikke har (står som de sto):\n${ukjent}\n`);
    expect(rapport).toContain("Kari.txt — samme navn som en annen fil, lagret som «Kari 2.txt»");
    expect(tilbakeforingstekst(r)).toBe(
      "3 filer tilbakeført, 2 koder byttet tilbake. 2 filer kunne ikke tilbakeføres (grunnen står i «Vuzuv — tilbakeført.txt»). 1 kode kunne ikke gjøres om, og står som før.",
    );
  });

  it("says in the report that the files it does not read could not be listed, when the listing fails", async () => {
    const n = await pseudonymnokler(NOKKEL);
    const kari = await kode(n, "person", "Kari");
    const v = falskVert({ "brev.txt": `Til ${kari}\n` }, "/k/brev-klar");
    const kall = v.kall.bind(v);
    v.kall = <T,>(k: string, a?: Record<string, unknown>) => (k === "list_ukjente" ? Promise.reject(new Error("Mappen finnes ikke.")) : kall<T>(k, a));
    const r = await tilbakefor("/k/brev-klar", "mappe", { vert: v, nokler: [n] });
    expect(r).toMatchObject({ filer: 1, koder: 1, ikke: [] });
    const rapport = v.skrevet.get("/ut/brev-tilbake/Vuzuv — tilbakeført.txt")!;
    expect(rapport).toContain(`\n${UKJENTE_IKKE_LISTET_TILBAKE}\n`);
    // A listing that answers names its files and says nothing of this.
    const hel = falskVert({ "brev.txt": `Til ${kari}\n` }, "/k/brev-klar");
    await tilbakefor("/k/brev-klar", "mappe", { vert: hel, nokler: [n] });
    expect(hel.skrevet.get("/ut/brev-tilbake/Vuzuv — tilbakeført.txt")).not.toContain(UKJENTE_IKKE_LISTET_TILBAKE);
  });

  it.each([
    ["a label copy folder", "/k/brev-klar", { "a.txt": "Hei [Person 4814887]\n" }, "mappe"],
    ["a black copy folder", "/k/brev-sladdet 2", { "a.txt": "Hei ████\n" }, "svart"],
    ["a folder with the basis file", "/k/brev", { "a.txt": "x\n", "Hjemler for sladdingen.txt": "x\n" }, "svart"],
  ])("%s fails with kind %s", async (_n, mappe, filer, art) => {
    const n = await pseudonymnokler(NOKKEL);
    await expect(tilbakefor(mappe, "mappe", { vert: falskVert(filer, mappe), nokler: [n] })).rejects.toMatchObject({ art });
  });

  it("a folder whose codes no key opens fails with kind nøkkel", async () => {
    const ukjent = await kode(await pseudonymnokler(ANNEN), "person", "Ola");
    const n = await pseudonymnokler(NOKKEL);
    const e = await tilbakefor("/k/a-klar", "mappe", { vert: falskVert({ "a.txt": ukjent }, "/k/a-klar"), nokler: [n] }).catch((x) => x);
    expect(e).toBeInstanceOf(Tilbakeforingsfeil);
    expect(e.art).toBe("nøkkel");
    expect(e.message).toMatch(/^Kopiene har koder fra Vuzuv, men denne maskinen har ikke nøkkelen/);
  });

  it("the summary sentence in the singular and plural", () => {
    const r = { som: "dokument" as const, sti: "", filer: 1, koder: 1, områder: 0, ikke: [], ukjente: 0 };
    expect(tilbakeforingstekst(r)).toBe("1 kode byttet tilbake.");
    expect(tilbakeforingstekst({ ...r, koder: 4, områder: 2, ukjente: 2 })).toBe(
      "4 koder og 2 sladdede områder byttet tilbake. 2 koder kunne ikke gjøres om, og står som før.",
    );
  });
});

