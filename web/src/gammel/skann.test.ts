// @isolert: empties the older screen's list of always hidden types
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { bildeleserTeller } from "../documents/bildeleser";
import type { Dokumentoppforing } from "../documents/tekstuttrekk";
import { alleTyper } from "../detect/grupper";
import { _nullstillSkjulesAlltid } from "../kjoring/skjulesalltid";
import {
  INGEN_DOKUMENTER,
  QUOR_HVILE,
  QUOR_STARTET_IKKE,
  skannGammel,
  type Gammelkilde,
  type Quorstatus,
  type Skannerad,
} from "./skann";

// A host under the real IPC client: files, the runner and the image reader, every call recorded.
type Kall = { k: string; a: Record<string, unknown> };
let kall: Kall[];
let filer: Map<string, string>;
let svar: Record<string, (a: Record<string, unknown>) => unknown>;

const b64 = (t: string) => btoa(String.fromCharCode(...new TextEncoder().encode(t)));
const KLAR: Quorstatus = { available: true, label: "Quor", detalj: "Klar." };

beforeEach(() => {
  kall = [];
  filer = new Map();
  _nullstillSkjulesAlltid();
  svar = {
    read_file_b64: (a) => {
      const t = filer.get(a.path as string);
      if (t === undefined) throw "No such file or directory (os error 2)";
      return b64(t);
    },
    setning_status: () => false,
    quor_status: () => KLAR,
    quor_start: () => KLAR,
    quor_finn: () => [],
    list_ukjente: () => [],
  };
  (globalThis as Record<string, unknown>).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m);
          kall.push({ k, a });
          try {
            return JSON.stringify({ ok: true, v: svar[k] ? svar[k](a) ?? null : null });
          } catch (e) {
            return JSON.stringify({ ok: false, v: String(e) });
          }
        },
      },
    },
  };
});
afterEach(() => {
  delete (globalThis as Record<string, unknown>).webkit;
});

const MAPPE = "/data/Saker";

function kilde(innhold: Record<string, string | null>, som: "mappe" | "dokument" = "mappe"): Gammelkilde {
  const oppføringer: Dokumentoppforing[] = Object.entries(innhold).map(([relative, tekst]) => {
    const path = `${MAPPE}/${relative}`;
    if (tekst !== null) filer.set(path, tekst);
    return { path, name: relative.split("/").pop()!, ext: relative.split(".").pop()!, size: 10, relative };
  });
  return { mappe: MAPPE, som, filer: oppføringer };
}

const navn = (k: string) => kall.filter((c) => c.k === k);
const rekkefolge = () => kall.map((c) => c.k);

async function skann(k: Gammelkilde, forrige: Quorstatus = QUOR_HVILE) {
  const bilder: Skannerad[][] = [];
  const status: Quorstatus[] = [];
  // How many host calls had gone out when each picture of the rows was given.
  const tidspunkt: number[] = [];
  const rader = (r: readonly Skannerad[]) => {
    bilder.push(r.map((x) => ({ ...x })));
    tidspunkt.push(kall.length);
  };
  const r = await skannGammel(k, alleTyper(), forrige, { rader, quor: (s) => status.push(s) });
  return { r, bilder, status, tidspunkt };
}

describe("the older screen's scan", () => {
  it("walks each row through its steps, holds «sjekket» until every file is read, and fails a file alone", async () => {
    const { r, bilder, tidspunkt } = await skann(kilde({ "a.txt": "Ring Kari på 912 34 567 i morgen.", "borte.txt": null, "c.txt": "ingenting her" }));
    const steg = (n: number) => bilder.map((b) => b[n].steg).filter((s, i, l) => s !== l[i - 1]);
    expect(steg(0)).toEqual(["venter", "leser", "regler", "sjekket", "ferdig"]);
    expect(steg(1)).toEqual(["venter", "leser", "feilet"]);
    expect(steg(2)).toEqual(["venter", "leser", "regler", "sjekket", "ferdig"]);
    // Every read file waits in «sjekket» until the last is read; then all are done at once, before the pass over the whole folder.
    const første = bilder.findIndex((b) => b.some((x) => x.steg === "ferdig"));
    expect(bilder[første - 1].map((x) => x.steg)).toEqual(["sjekket", "feilet", "sjekket"]);
    expect(bilder[første].map((x) => x.steg)).toEqual(["ferdig", "feilet", "ferdig"]);
    expect(tidspunkt[første]).toBeLessThanOrEqual(rekkefolge().indexOf("list_ukjente"));
    const slutt = bilder.at(-1)!;
    expect(slutt[0].treff).toBeGreaterThan(0);
    expect(slutt[1].grunn).toBeTruthy();
    expect(slutt[2]).toMatchObject({ relative: "c.txt", steg: "ferdig", treff: 0 });
    expect(r.rader.map((x) => x.steg)).toEqual(["ferdig", "feilet", "ferdig"]);
    expect(r.funn.some((f) => f.fileId === "doc-1")).toBe(false);
  });

  it.each([
    ["20 characters: never sent", "a".repeat(20), 0],
    ["21 characters: sent", "a".repeat(21), 1],
    ["empty", "", 0],
  ])("asks the runner only about texts longer than 20 characters: %s", async (_navn, tekst, ganger) => {
    await skann(kilde({ "a.txt": tekst }));
    expect(navn("quor_finn").map((c) => c.a.text)).toEqual(Array(ganger).fill(tekst));
  });

  it("merges the runner's findings into the rules' and counts them", async () => {
    const tekst = "Avtalt møte. Nummeret er +47 22 33 44 55, og igjen +47 22 33 44 55 i kveld.";
    svar.quor_finn = () => [
      { type: "no_phone_local", text: " +47 22 33 44 55 ", score: 0.99 },
      { type: "no_phone_local", text: "47 2233 445", score: 0.5 },
    ];
    const { r } = await skann(kilde({ "a.txt": tekst, "b.txt": "Ingen opplysninger i denne teksten." }));
    const telefoner = r.funn.filter((f) => f.fileId === "doc-0" && f.type === "phone");
    expect(telefoner.map((f) => [f.start, f.text])).toEqual([
      [tekst.indexOf("+47"), "+47 22 33 44 55"],
      [tekst.lastIndexOf("+47"), "+47 22 33 44 55"],
    ]);
    expect(r.funn.filter((f) => f.fileId === "doc-0" && f.text.includes("445")).length).toBe(0);
    // The second file got the same answer, but its text holds neither number.
    expect(r.quor).toEqual({ brukt: true, filer: 1, treff: 2 });
  });

  it.each([
    ["cannot start", { quor_start: () => { throw "spawn feilet"; } }, { available: false, label: null, detalj: QUOR_STARTET_IKKE }, 1],
    ["is not there", { quor_status: () => ({ available: false, label: null, detalj: "Quor-vektene mangler." }) }, { available: false, label: null, detalj: "Quor-vektene mangler." }, 0],
    ["answers with an error", { quor_finn: () => { throw "tidsfrist"; } }, KLAR, 1],
  ])("a runner that %s leaves the rules' findings", async (_navn, endring, status, starter) => {
    Object.assign(svar, endring);
    const { r, status: meldt } = await skann(kilde({ "a.txt": "Skriv til kari.nordmann@eksempel.no i dag." }));
    expect(meldt).toEqual([status]);
    expect(navn("quor_start")).toHaveLength(starter);
    if (!status.available) expect(navn("quor_finn")).toHaveLength(0);
    expect(r.funn.some((f) => f.type === "email")).toBe(true);
    expect(r.quor.brukt).toBe(false);
  });

  it("keeps the last runner status when the question fails", async () => {
    svar.quor_status = () => {
      throw "nede";
    };
    const { status } = await skann(kilde({ "a.txt": "kort" }), KLAR);
    expect(status).toEqual([KLAR]);
    expect(navn("quor_start")).toHaveLength(1);
  });

  it("stops the runner and the server after the last file, before the folder pass, failures ignored", async () => {
    svar.quor_stop = () => {
      throw "allerede stoppet";
    };
    svar.engine_stop = () => {
      throw "ingen motor";
    };
    await skann(kilde({ "a.txt": "Hei Kari Nordmann og velkommen.", "b.txt": "Hei Ola." }));
    const k = rekkefolge();
    const sisteLesing = k.lastIndexOf("read_file_b64");
    expect([k.indexOf("quor_stop"), k.indexOf("engine_stop")].every((i) => i > sisteLesing)).toBe(true);
    expect(k.indexOf("engine_stop")).toBeLessThan(k.indexOf("list_ukjente"));
    expect(navn("quor_stop")).toHaveLength(1);
    expect(navn("engine_stop")).toHaveLength(1);
  });

  it("finds names in the folder's name, the relative paths and the skipped files' names without their reason", async () => {
    svar.list_ukjente = () => ["Per Hansen.heic (ukjent filtype)"];
    const k = kilde({ "Kari Nordmann/brev.txt": "Ingen opplysninger i denne teksten." });
    k.mappe = "/data/Ola Nordmann";
    k.filer![0].path = "/data/Ola Nordmann/Kari Nordmann/brev.txt";
    filer.set(k.filer![0].path, "Ingen opplysninger i denne teksten.");
    const { r } = await skann(k);
    expect(r.stier).toEqual(["Ola Nordmann/", "Kari Nordmann/brev.txt", "Per Hansen.heic"]);
    const iNavn = r.funn.filter((f) => !f.fileId.startsWith("doc-")).map((f) => f.text);
    for (const n of ["Ola Nordmann", "Kari Nordmann", "Per Hansen"]) expect(iNavn).toContain(n);
  });

  it.each([
    ["an empty list", () => [] as Dokumentoppforing[], INGEN_DOKUMENTER],
    ["a listing that fails", () => {
      throw "Ingen tilgang.";
    }, "Ingen tilgang."],
  ])("%s fails the scan after stopping both engines", async (_navn, liste, melding) => {
    svar.list_documents = liste;
    await expect(skannGammel({ mappe: MAPPE, som: "mappe" }, alleTyper(), QUOR_HVILE)).rejects.toThrow(melding);
    expect(navn("quor_stop")).toHaveLength(1);
    expect(navn("engine_stop")).toHaveLength(1);
  });

  it("reads pictures with its own failure count and collects the languages read", async () => {
    let n = 0;
    svar.analyser_bilde = () => {
      n += 1;
      if (n <= 2) throw "Bildeleseren krasjet.";
      return { tekst: [], ansikter: [], stottet: true, sprak: "nor" };
    };
    bildeleserTeller.feilPåRad = 0;
    const { r } = await skann(kilde({ "a.png": "\x89PNG", "b.png": "\x89PNG" }));
    // One retry after the pause, then the first picture is given up; the second is read.
    expect(navn("analyser_bilde")).toHaveLength(3);
    expect(r.bildeleserFeilet).toBe(1);
    expect(r.bildeleserFeil).toEqual(["a.png"]);
    expect(r.ocrSprak).toEqual(["nor"]);
    expect(bildeleserTeller.feilPåRad).toBe(0);
    // A picture that could not be read is skipped; one read without text is copied.
    expect(r.rader.map((x) => x.steg)).toEqual(["hoppet", "ferdig"]);
    expect(r.rader[0].grunn).toBe("Bilde · ikke lest, bildeleseren svarte ikke");
  });

  it("without text recognition on the machine a picture is skipped with a warning that names no other system", async () => {
    svar.analyser_bilde = () => ({ tekst: [], ansikter: [], stottet: false, sprak: null });
    const { r } = await skann(kilde({ "a.png": "\x89PNG" }));
    expect(r.rader.map((x) => [x.steg, x.grunn])).toEqual([["hoppet", "Bilde · tekstgjenkjenning mangler"]]);
    expect(r.filer[0].warning).toBe("Bilder kan ikke leses her (tekstgjenkjenningen mangler). Filen hoppes over i eksporten.");
    expect(r.bildeleserFeil).toEqual([]);
  });
});
