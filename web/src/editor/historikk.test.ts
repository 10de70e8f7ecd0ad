// @integrasjon: starts Python, pdftotext
// @vitest-environment jsdom
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import { hentTekst } from "../documents/tekstuttrekk";
import { _nullstillInnstillinger } from "../innstillinger/lagret";
import { nyttRegister, settStatus, settStatusFor } from "../retningslinjer/register";
import {
  beskrivelse, csvCelle, forskjell, fraBilde, historikkbilde, lagEndring, lastHistorikk, loggCsv, loggPdf, sammendrag,
  type Endring, type Historikkontekst, type Operasjon,
} from "./historikk";
import { Mappevisning, type Lestfil, type Mappevalg } from "./mappevisning";
import { tekstGjengiver } from "./visning/tekst";

const kx: Historikkontekst = {
  stiFor: (id) => ({ "doc-0": "a/brev.txt", "doc-1": "notat.txt" })[id],
  idFor: (sti) => ({ "a/brev.txt": "doc-0", "notat.txt": "doc-1" })[sti],
  sted: (_sti, start) => (start < 100 ? { type: "person", verdi: start < 50 ? "Kari" : "Ola" } : undefined),
  verdiFor: (k) => (k === "person:kari" ? "Kari" : undefined),
};

describe("snapshots and their difference", () => {
  it("keys the register by relative path and turns back into it", () => {
    const hånd = { id: "hånd-1", fileId: "doc-1", type: "person", text: "Per", start: 3, end: 6, confidence: 1, source: "hånd", accepted: true, entityKey: "person:per" };
    const lager = {
      ...nyttRegister([hånd as never], ["date"]),
      steder: { "doc-0:10:14": { st: "behold" as const }, "doc-9:1:2": { st: "bytt" as const } },
      fjernet: ["person:kari"], nye: { "person:ola": "senere" as const },
    };
    const b = historikkbilde(lager, kx.stiFor);
    expect(b).toEqual({
      "s|a/brev.txt|10|14": "behold", "f|person:kari": "1", "n|person:ola": '"senere"', "a|date": "1",
      "h|notat.txt|hånd-1": '{"accepted":true,"confidence":1,"end":6,"entityKey":"person:per","id":"hånd-1","source":"hånd","start":3,"text":"Per","type":"person"}',
    });
    const tilbake = fraBilde(b, { ...nyttRegister([], []), slør: [], ansiktUt: [] }, kx.idFor);
    expect(tilbake.steder).toEqual({ "doc-0:10:14": { st: "behold" } });
    expect(tilbake.funn).toEqual([hånd]);
    expect(tilbake.av).toEqual(["date"]);
  });

  it("keeps the faces left unblurred, by the review's own face keys", () => {
    const lager = { ...nyttRegister([], []), ansiktUt: ["doc-0:2:1", "doc-1:m:bilde1.png:0"] };
    const b = historikkbilde(lager, kx.stiFor);
    expect(b).toEqual({ "u|a/brev.txt|2:1": "1", "u|notat.txt|m:bilde1.png:0": "1" });
    expect(fraBilde(b, { ...nyttRegister([], []), slør: [], ansiktUt: [] }, kx.idFor).ansiktUt).toEqual(lager.ansiktUt);
  });

  it("gives one operation per changed key", () => {
    expect(forskjell({ a: "1", b: "2", c: "3" }, { a: "1", b: "x", d: "4" })).toEqual([{ k: "b", f: "2", e: "x" }, { k: "c", f: "3" }, { k: "d", e: "4" }]);
  });
});

describe("the words of a change", () => {
  const s = (start: number, e?: string, f?: string): Operasjon => ({ k: `s|a/brev.txt|${start}|${start + 4}`, ...(f ? { f } : {}), ...(e ? { e } : {}) });
  it.each([
    [[s(10, "bytt")], "Skjul «Kari»", ["Skjul"], 1],
    [[s(10, "bytt"), s(20, "bytt")], "Skjul «Kari» (2 steder)", ["Skjul"], 2],
    [[s(10, "bytt"), s(60, "bytt"), s(70, "bytt")], "Skjul «Kari» og 1 annen (3 steder)", ["Skjul"], 3],
    [[s(10, undefined, "bytt")], "Tilbake til forslaget for «Kari»", ["Tilbake til forslaget"], 1],
    [[s(200, "sjekk")], "Satte som uavklart «et sted»", ["Satt som uavklart"], 1],
    [[{ k: "n|person:kari", f: '"gjennom"' }], "Gikk gjennom nye opplysninger", ["Gikk gjennom nye"], 0],
    [[{ k: "f|person:kari", e: "1" }, { k: "a|date", e: "1" }, { k: "a|phone", f: "1" }], "Fjernet merkingen av «Kari» · Slo av dato · og 1 til", ["Fjernet merking", "Slo av type", "Slo på type"], 1 + 2],
  ] as [Operasjon[], string, string[], number][])("%#: %s", (ops, tekst, handlinger, antall) => {
    expect(beskrivelse(ops, kx)).toBe(tekst);
    const sm = sammendrag(ops, kx);
    expect(sm.handlinger).toEqual(handlinger);
    expect(sm.antall).toBe(antall);
  });

  it("writes undo entries with their art and text", () => {
    const e = lagEndring([s(10, "behold", "bytt")], kx, { art: "angret" });
    expect(e.tekst).toBe("Angret: La stå «Kari»");
    expect(e.art).toBe("angret");
    expect(e.sammendrag.filer).toEqual(["a/brev.txt"]);
    expect(e.sammendrag.typer).toEqual(["Person"]);
  });
});

describe("a stored history on a new opening", () => {
  const endring = (k: string, filer: string[]): Endring => ({ id: "x", tid: "2026-01-01T10:00:00Z", tekst: "t", ops: [{ k, e: "bytt" }], sammendrag: { handlinger: [], typer: [], antall: 1, filer } });
  it("follows a moved file and drops operations on a changed one", () => {
    const lagret = { versjon: 1 as const, filer: { "gammel.txt": "h1", "endret.txt": "h2" }, endringer: [endring("s|gammel.txt|1|5", ["gammel.txt"]), endring("s|endret.txt|1|5", ["endret.txt"]), endring("a|date", [])] };
    const ut = lastHistorikk(lagret, { "gammel.txt": "ny/plass.txt" }, { "ny/plass.txt": "h1", "endret.txt": "ANNEN" });
    expect(ut.map((e) => e.ops[0].k)).toEqual(["s|ny/plass.txt|1|5", "a|date"]);
    expect(ut[0].sammendrag.filer).toEqual(["ny/plass.txt"]);
  });
});

describe("the change log", () => {
  const info = { prosjektId: "abc123", prosjektnavn: "Saken", mappe: "/m", bruker: { navn: "Kari", bruker: "kari", maskin: "pc1" }, versjon: "1.0.0", nå: new Date(2026, 0, 2, 3, 4, 5) };
  const endringer: Endring[] = [
    { id: "1", tid: new Date(2026, 0, 2, 9, 8, 7).toISOString(), tekst: "=SUM(A1) «Kari»; \"sitat\"", ops: [], av: info.bruker, sammendrag: { handlinger: ["Skjul", "La stå"], typer: ["Person"], antall: 2, filer: ["a.txt"] } },
    { id: "2", tid: new Date(2026, 0, 2, 9, 9, 0).toISOString(), tekst: "Angret: x", ops: [], art: "angret", sammendrag: { handlinger: [], typer: [], antall: 0, filer: [] } },
  ];
  let mappe: string;
  beforeEach(() => (mappe = mkdtempSync(join(tmpdir(), "logg-"))));
  afterEach(() => rmSync(mappe, { recursive: true, force: true }));

  it.each([["=1", "'=1"], ["-2", "'-2"], ["a;b", '"a;b"'], ['si "ja"', '"si ""ja"""'], [" kant", '" kant"'], ["vanlig", "vanlig"]])("cell %s", (inn, ut) =>
    expect(csvCelle(inn)).toBe(ut));

  it("is read back by Python's csv module", () => {
    const csv = loggCsv(endringer, "sensitiv", info);
    expect(csv.startsWith("\ufeff")).toBe(true);
    expect(csv.endsWith("\r\n")).toBe(true);
    expect(csv.replace(/\r\n/g, "").includes("\n")).toBe(false);
    writeFileSync(join(mappe, "logg.csv"), csv);
    const rader = JSON.parse(execFileSync("/usr/bin/python3", ["-c",
      "import csv,json,sys; print(json.dumps(list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'))))", join(mappe, "logg.csv")]).toString());
    expect(rader[0]).toEqual(["# Endringslogg fra Vuzuv (sensitiv: inneholder personopplysninger)"]);
    expect(rader[3]).toEqual(["# Eksportert 2026-01-02 03:04:05 av Kari (kari@pc1) · Vuzuv 1.0.0"]);
    expect(rader[4]).toEqual(["Tid", "Hvem", "Handling", "Hva", "Typer", "Antall", "Filer", "Art"]);
    expect(rader[5]).toEqual(["2026-01-02 09:08:07", "Kari", "Skjul, La stå", "'=SUM(A1) «Kari»; \"sitat\"", "Person", "2", "a.txt", ""]);
    expect(rader[6]).toEqual(["2026-01-02 09:09:00", "ukjent", "Endring", "Angret: x", "", "0", "", "Angret"]);
  });

  it("keeps values and file names out of the shareable log", () => {
    const csv = loggCsv(endringer, "delbar", info);
    expect(csv).not.toContain("Kari»");
    expect(csv).not.toContain("a.txt");
    expect(csv).toContain("Prosjekt (nøklet avtrykk, som i revisjonsloggen): abc123");
    const tom = loggCsv([], "delbar", info).split("\r\n").filter(Boolean);
    expect(tom).toHaveLength(4 + 0);
    expect(tom[3]).toBe("Tid;Hvem;Brukernavn;Maskin;Handling;Typer;Antall;Art");
  });

  it.each([
    [[], ["Endringslogg fra Vuzuv (delbar", "Ingen endringer.", "Side 1 av 1 · Delbar · Vuzuv"]],
    [endringer, ["Tid", "Skjul, La stå", "Angret", "2026-01-02 09:08:07"]],
  ] as [Endring[], string[]][])("the PDF is read by pdftotext (%#)", async (liste, tekster) => {
    writeFileSync(join(mappe, "logg.pdf"), await loggPdf(liste, "delbar", info));
    const tekst = execFileSync("pdftotext", ["-layout", join(mappe, "logg.pdf"), "-"]).toString();
    for (const t of tekster) expect(tekst).toContain(t);
    expect(tekst).not.toContain("«Kari»");
  });
});

// --- In the review screen ----------------------------------------------------------------------------

async function lesFil(i: number, tekst: string): Promise<Lestfil> {
  const navn = `fil${i + 1}.txt`;
  const uttrekk = await hentTekst({ ext: "txt" }, new TextEncoder().encode(tekst));
  return { id: `doc-${i}`, name: navn, ext: "txt", path: `/m/${navn}`, relative: navn, size: tekst.length, ...uttrekk } as Lestfil;
}
const skjermer: Mappevisning[] = [];
async function skjerm(tekster: string[], valg: Partial<Mappevalg> = {}) {
  const rot = document.createElement("div");
  document.body.append(rot);
  const filer = await Promise.all(tekster.map((x, i) => lesFil(i, x)));
  const mv = new Mappevisning({
    rot, tittel: "saken", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: f.ext })), gjengivere: [tekstGjengiver],
    hentBytes: async () => new Uint8Array(), kilde: "/m", ...valg,
  });
  mv.skanningStart();
  const funn = filer.flatMap((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));
  for (const f of filer) mv.filLest(f, funn.filter((x) => x.fileId === f.id), true);
  await mv.skanningFerdig(filer, funn, true);
  await vi.waitFor(() => expect(rot.querySelector(".doc")).not.toBeNull());
  skjermer.push(mv);
  return { mv, rot };
}
const toast = (rot: HTMLElement) => rot.querySelector(".mv-toast span")?.textContent ?? "";

describe("history in the review screen", () => {
  beforeEach(() => {
    _nullstillInnstillinger();
    localStorage.clear();
  });
  afterEach(() => {
    for (const mv of skjermer.splice(0)) mv.lukk();
    document.body.replaceChildren();
  });

  const KARI = ["Kari Nordmann kom.\n", "Så gikk Kari Nordmann hjem.\n"];
  const kariSteder = (mv: Mappevisning) => mv.ut.steder.filter((s) => mv.ut.opplysninger[s.ent].verdi === "Kari Nordmann");

  it("takes out the change that hid Kari, leaving a later decision and reporting the conflict", async () => {
    const { mv, rot } = await skjerm(KARI);
    const [a, b] = kariSteder(mv);
    mv.settSteder([a, b], "sjekk", []);
    mv.historikk.fullfør();
    mv.settSteder([a, b], "bytt", []);
    mv.historikk.fullfør();
    mv.settSteder([b], "behold", []);
    mv.historikk.fullfør();
    expect(mv.historikk.endringer.map((e) => e.tekst)).toEqual([
      "Satte som uavklart «Kari Nordmann» (2 steder)", "Skjul «Kari Nordmann» (2 steder)", "La stå «Kari Nordmann»",
    ]);
    mv.historikk.taUt(mv.historikk.endringer[1].id);
    expect(kariSteder(mv).map((s) => s.st)).toEqual(["sjekk", "behold"]);
    expect(toast(rot)).toBe("Tok ut «Skjul «Kari Nordmann» (2 steder)». Én del er endret senere og står som den er.");
    expect(mv.historikk.endringer.at(-1)).toMatchObject({ art: "tatt ut", tekst: "Tok ut: Skjul «Kari Nordmann» (2 steder)" });
  });

  it("goes back before every change in one undo step", async () => {
    const { mv, rot } = await skjerm(KARI);
    const før = kariSteder(mv).map((s) => s.st);
    mv.sett(settStatus(mv.lager, kariSteder(mv)[0].nøkkel, "behold"));
    mv.settSteder(kariSteder(mv), "behold", []);
    mv.historikk.fullfør();
    mv.settSteder(kariSteder(mv).slice(0, 1), "sjekk", []);
    mv.historikk.fullfør();
    mv.historikk.tilbake(null);
    expect(toast(rot)).toBe("Tilbake til slik det var før endringene.");
    expect(kariSteder(mv)[1].st).toBe(før[1]);
    mv.historikk.tilbake(null);
    expect(toast(rot)).toBe("Det er allerede slik.");
    mv.angre(1);
    expect(kariSteder(mv).map((s) => s.st)).toEqual(["sjekk", "behold"]);
    expect(mv.historikk.endringer.at(-1)?.art).toBe("angret");
  });

  it("records a burst of changes as one entry after 700 ms of quiet", async () => {
    const { mv } = await skjerm(KARI);
    vi.useFakeTimers();
    try {
      const [a, b] = kariSteder(mv);
      mv.settSteder([a], "behold", []);
      await vi.advanceTimersByTimeAsync(300);
      expect(mv.historikk.endringer).toHaveLength(0);
      mv.sett(settStatusFor(mv.lager, [b], "behold"));
      await vi.advanceTimersByTimeAsync(699);
      expect(mv.historikk.endringer).toHaveLength(0);
      await vi.advanceTimersByTimeAsync(1);
      expect(mv.historikk.endringer.map((e) => e.tekst)).toEqual(["La stå «Kari Nordmann» (2 steder)"]);
    } finally {
      vi.useRealTimers();
    }
  });

  it("shows the panel with escaped texts and an empty state", async () => {
    const { mv, rot } = await skjerm(["<img src=x> Kari Nordmann kom.\n"]);
    mv.historikk.veksle();
    expect(rot.querySelector(".mv-endringer")?.textContent).toContain("Ingen endringer ennå.");
    mv.settSteder(kariSteder(mv), "behold", []);
    mv.historikk.fullfør();
    const panel = rot.querySelector(".mv-endringer")!;
    expect(panel.textContent).toContain("1\u00a0endring · lagres med prosjektet");
    expect(panel.textContent).toContain("I dag");
    expect(panel.querySelector("img")).toBeNull();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
    expect(rot.querySelector(".mv-endringer")).toBeNull();
  });
});
