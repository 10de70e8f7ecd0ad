import { describe, expect, it } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import type { Funn, Funntypeid } from "../detect/funn";
import { tilBase64 } from "../grunn/tekstkoding";
import { apneHvelv, avtrykkFor, forseglHvelv, hvelvnokler } from "../pseudonymer/hvelv";
import {
  avtrykkPerEnhet, medLiteSted, mottakerbok, mottakerfilnavn, mottakertreff, oppdaterMottakerbok, skrivMottakerbok,
  tidligereUtlevert, lesMottakerbok, type Boktilgang,
} from "./mottakerbok";

const NØKKEL_A = tilBase64(new Uint8Array(32).fill(7));
const NØKKEL_B = tilBase64(new Uint8Array(32).fill(9));

let nr = 0;
function f(fileId: string, type: Funntypeid, entityKey: string, accepted = true): Funn {
  nr += 1;
  return { id: `f${nr}`, fileId, type, text: entityKey, start: 0, end: 1, confidence: 1, source: "regel", accepted, entityKey };
}

/** A ror folder in memory. */
function minneTilgang(nøkkel: string) {
  const filer = new Map<string, string>();
  const tilgang: Boktilgang = {
    rorMappe: async () => "/ror",
    les: async (sti) => {
      const t = filer.get(sti);
      if (t === undefined) throw `Kunne ikke lese ${sti}: No such file or directory`;
      return tilBase64(new TextEncoder().encode(t));
    },
    skriv: async (sti, tekst) => void filer.set(sti, tekst),
    nokler: () => hvelvnokler(nøkkel),
  };
  return { filer, tilgang };
}

describe("vault", () => {
  it("seals with a fresh nonce and opens only unchanged texts under the same key", async () => {
    const n = await hvelvnokler(NØKKEL_A);
    const a = await forseglHvelv(n, { x: 1 });
    const b = await forseglHvelv(n, { x: 1 });
    expect(a).not.toBe(b);
    expect(await apneHvelv(n, a)).toEqual({ x: 1 });
    const linjer = a.split("\n");
    const endret = [linjer[0], linjer[1], (linjer[2][0] === "A" ? "B" : "A") + linjer[2].slice(1), ""].join("\n");
    const tilfeller: [string, string][] = [
      ["changed third line", endret],
      ["only two lines", `${linjer[0]}\n${linjer[1]}\n`],
      ["no header", a.slice(1)],
    ];
    for (const [, t] of tilfeller) expect(await apneHvelv(n, t)).toBeNull();
    expect(await apneHvelv(await hvelvnokler(NØKKEL_B), a)).toBeNull();
    expect(await avtrykkFor(n, "person:kari")).toBe(await avtrykkFor(n, "person:kari"));
    expect(await avtrykkFor(n, "person:kari")).not.toBe(await avtrykkFor(await hvelvnokler(NØKKEL_B), "person:kari"));
  });
});

describe("receiver books", () => {
  it.each([
    ["Kommune A/S", "kommune-a-s"],
    ["kommune a s", "kommune-a-s"],
    ["  Åsane bydel ", "asane-bydel"],
    ["Å", undefined],
    ["x".repeat(50), "x".repeat(40)],
  ])("slug of %j", (navn, slug) => expect(mottakerfilnavn(navn)).toBe(slug));

  it("a first delivery creates the book, a second one with the same person counts it", async () => {
    const { filer, tilgang } = minneTilgang(NØKKEL_A);
    const n = await tilgang.nokler();
    const første = [f("a", "person", "person:kari"), f("a", "address", "address:x"), f("a", "phone", "phone:1", false)];
    const lest = await mottakerbok("Kommune A/S", tilgang);
    expect(lest.status).toBe("ny");
    const avtrykk1 = await avtrykkPerEnhet(n, første);
    await skrivMottakerbok("Kommune A/S", oppdaterMottakerbok(lest.bok, første, avtrykk1, new Date(0)), tilgang);
    expect([...filer.keys()]).toEqual(["/ror/kommune-a-s.bok"]);
    expect(filer.get("/ror/kommune-a-s.bok")).not.toContain("kari");

    const andre = [f("b", "person", "person:kari"), f("b", "yrke", "yrke:lege"), f("c", "email", "email:ola@x.no")];
    const bok2 = await mottakerbok("kommune a s", tilgang);
    expect(bok2.status).toBe("åpnet");
    expect(bok2.bok.mottaker).toBe("Kommune A/S");
    const avtrykk2 = await avtrykkPerEnhet(n, andre);
    expect(mottakertreff(andre, bok2.bok, avtrykk2)).toEqual({ kjente: 1, gangerMaks: 1, filer: 1 });
    const tidligere = tidligereUtlevert(bok2.bok, avtrykk2);
    expect(tidligere.tidligereKvasi.get("person:kari")).toEqual(["address"]);
    const oppdatert = oppdaterMottakerbok(bok2.bok, andre, avtrykk2);
    const kari = oppdatert.poster.find((p) => p.avtrykk === avtrykk2.get("person:kari"));
    expect(kari?.ganger).toBe(2);
    expect(kari?.typer.sort()).toEqual(["address", "person", "yrke"]);
    expect(oppdatert.poster).toHaveLength(2);
  });

  it("a book sealed under another key is not opened and not counted", async () => {
    const a = minneTilgang(NØKKEL_A);
    await skrivMottakerbok("Mottaker", { versjon: 2, mottaker: "Mottaker", poster: [{ avtrykk: "x", ganger: 3, typer: [] }] }, a.tilgang);
    const b = { ...a.tilgang, nokler: () => hvelvnokler(NØKKEL_B) };
    const lest = await mottakerbok("Mottaker", b);
    expect(lest.status).toBe("uåpnet");
    expect(lest.bok.poster).toEqual([]);
  });

  it("a person known only by an address neither makes a file known nor enters the book", async () => {
    const n = await hvelvnokler(NØKKEL_A);
    const funn = [f("a", "address", "address:storgata 1")];
    const avtrykk = await avtrykkPerEnhet(n, funn);
    expect(avtrykk.size).toBe(0);
    expect(oppdaterMottakerbok(lesMottakerbok("{}", "M"), funn, avtrykk).poster).toEqual([]);
  });

  it.each([
    ["not JSON", "{"],
    ["wrong version", JSON.stringify({ versjon: 1, poster: [] })],
    ["entries of the wrong shape are dropped", JSON.stringify({ versjon: 2, mottaker: "", poster: [{ avtrykk: 1 }, { avtrykk: "a", ganger: 1, typer: ["x"] }] })],
  ])("reading a book: %s", (_, tekst) => {
    const bok = lesMottakerbok(tekst, " M ");
    expect(bok.mottaker).toBe("M");
    expect(bok.poster.length).toBeLessThanOrEqual(1);
  });
});

describe("medLiteSted", () => {
  it("reads a file that holds a known person again in the small world, and leaves each finding in its own file", async () => {
    const tekster: Record<string, string> = {
      a: "Referat\nKari Nordmann flyttet til Bergen i fjor, fnr 01017012345.",
      b: "Notat\nOla Hansen bor i Bergen og ringer på 912 34 567.",
    };
    const funn = [...finnFunn(tekster.a, "a"), ...finnFunn(tekster.b, "b")];
    const avtrykk = await avtrykkPerEnhet(await hvelvnokler(NØKKEL_A), funn);
    const bok = oppdaterMottakerbok(lesMottakerbok("{}", "M"), funn.filter((x) => x.fileId === "a"), avtrykk);
    const ut = medLiteSted(Object.entries(tekster).map(([id, text]) => ({ id, text })), funn, bok, avtrykk);
    for (const x of ut) expect(tekster[x.fileId].slice(x.start, x.end)).toBe(x.text);
    expect(ut.filter((x) => x.fileId === "b")).toEqual(funn.filter((x) => x.fileId === "b"));
    const a = ut.filter((x) => x.fileId === "a").map((x) => `${x.type}:${x.text}`);
    expect(a).toEqual(expect.arrayContaining(["person:Kari Nordmann", "address:Bergen"]));
    expect(a.filter((t) => t === "person:Kari Nordmann")).toHaveLength(1);
  });
});
