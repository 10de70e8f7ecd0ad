import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import { ingenGrupperTekst } from "../detect/grupper";
import { fraBase64 } from "../grunn/tekstkoding";
import { hentTekst } from "../documents/tekstuttrekk";
import type { Kopiforespørsel } from "../editor/levering";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { leggTilHandfunn, nyttRegister, settStatusFor } from "../retningslinjer/register";
import { ansiktsvalg, eldreMerknader, lagKopierForAppen, prøvKopierForAppen, type Appkilde } from "./appkopier";
import { brukRetningslinjer } from "../retningslinjer/retningslinjer";
import { MOTOR_ID, VUZUV_VERSJON } from "../kjoring/konstanter";

// The host's copy-folder commands in memory: what the delivery writes stays here.
let skrevet: Map<string, string>;
/** What the host lists in a copy folder: readable documents and the others. */
let iMappen: { dokumenter: string[]; ukjente: string[] };
/** The audit events the host was asked to write. */
let revisjon: Record<string, unknown>[];
beforeEach(() => {
  skrevet = new Map();
  revisjon = [];
  iMappen = { dokumenter: [], ukjente: [] };
  (globalThis as { webkit?: unknown }).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m) as { k: string; a: Record<string, string> };
          const svar = (v: unknown) => JSON.stringify({ ok: true, v });
          if (k === "lag_eksportmappe") return svar(`${a.root}-${a.suffix}`);
          if (k === "write_text_file") return skrevet.set(a.path, a.text), svar(null);
          if (k === "write_file_b64") return skrevet.set(a.path, new TextDecoder().decode(fraBase64(a.data))), svar(null);
          if (k === "list_documents") return svar(iMappen.dokumenter.map((relative) => ({ relative })));
          if (k === "list_ukjente") return svar(iMappen.ukjente);
          if (k === "revisjon_skriv") return revisjon.push((a as unknown as { hendelse: Record<string, unknown> }).hendelse), svar(null);
          return JSON.stringify({ ok: false, v: `ukjent kommando ${k}` });
        },
      },
    },
  };
});
afterEach(() => delete (globalThis as { webkit?: unknown }).webkit);

const TEKSTER: [string, string][] = [
  ["referat.txt", "Møte med Kari Nordmann, tlf. 912 34 567.\n"],
  ["notat.md", "Kari Nordmann ringte om saken.\n"],
];

async function kilde(skannet = true) {
  const filer = await Promise.all(TEKSTER.map(async ([navn, tekst], i) => {
    const ext = navn.split(".").pop()!;
    return { id: `doc-${i}`, name: navn, relative: navn, ext, path: `/saker/møte/${navn}`, size: tekst.length, ...(await hentTekst({ ext }, new TextEncoder().encode(tekst))) } as unknown as Filpost;
  }));
  const funn = skannet ? filer.flatMap((f) => finnFunn(f.text ?? "", f.id).map((x) => ({ ...x, accepted: true }))) : [];
  const skann = { kilde: "/saker/møte", som: "mappe", filer, funn, typer: new Set(["person", "phone"]), bildeanalyser: {}, lesefeil: {}, mottaker: "" } as unknown as Skanneresultat;
  const k: Appkilde = { kilde: "/saker/møte", som: "mappe", skann: skannet ? skann : null, filer, skannet, kildeId: "k1" };
  return { k, filer, funn };
}

function forespørsel(lager: ReturnType<typeof nyttRegister>, filer: readonly Filpost[], kodeform: Kopiforespørsel["kodeform"]): Kopiforespørsel {
  const tekstfiler = filer.map((f) => ({ ...f, text: f.text ?? "" }));
  return { lager, ut: byggGjennomgang(lager, tekstfiler), filer: filer.map((f) => f.id), kodeform, ansikter: true, hjemmel: null };
}

describe("copies from the review", () => {
  it("writes label copies without the hidden values, and keeps what the user let stay", async () => {
    const { k, filer, funn } = await kilde();
    let lager = nyttRegister(funn, []);
    const ut = byggGjennomgang(lager, filer.map((f) => ({ ...f, text: f.text ?? "" })));
    const tlf = ut.steder.filter((s) => ut.opplysninger[s.ent].type === "phone");
    lager = settStatusFor(lager, tlf, "behold");
    const r = await lagKopierForAppen(k, forespørsel(lager, filer, "lapp"), () => undefined);
    expect(r.mappe).toBe("/saker/møte-klar");
    expect(r.antall).toBe(2);
    const referat = skrevet.get("/saker/møte-klar/referat.txt")!;
    const notat = skrevet.get("/saker/møte-klar/notat.md")!;
    expect(referat).not.toContain("Kari");
    expect(notat).not.toContain("Nordmann");
    expect(referat).toContain("912 34 567");
    expect(referat).toMatch(/\[Person \d+\]/);
  });

  it("delivers only the chosen files", async () => {
    const { k, filer, funn } = await kilde();
    const f = { ...forespørsel(nyttRegister(funn, []), filer, "lapp"), filer: ["doc-1"] };
    const r = await lagKopierForAppen(k, f, () => undefined);
    expect(r.antall).toBe(1);
    expect([...skrevet.keys()].filter((p) => !/rapport/i.test(p))).toEqual(["/saker/møte-klar/notat.md"]);
  });

  it("writes nothing in a trial and reports no obstacles for clean copies", async () => {
    const { k, filer, funn } = await kilde();
    const framdrift: number[] = [];
    expect(await prøvKopierForAppen(k, forespørsel(nyttRegister(funn, []), filer, "lapp"), (i) => framdrift.push(i))).toEqual([]);
    expect(skrevet.size).toBe(0);
    expect(framdrift).toEqual([0, 1]);
  });

  // A trial that held the page until its end left a click on «Lag kopier» unanswered and its counter unpainted.
  it.each([
    ["a trial", (k: Appkilde, f: Kopiforespørsel, fram: (i: number) => void) => prøvKopierForAppen(k, f, fram)],
    ["the copies", (k: Appkilde, f: Kopiforespørsel, fram: (i: number) => void) => lagKopierForAppen(k, f, fram)],
  ])("%s gives the page a turn between one file and the next", async (_navn, kjør) => {
    const { k, filer, funn } = await kilde();
    let tur = false;
    const fikkTur: boolean[] = [];
    await kjør(k, forespørsel(nyttRegister(funn, []), filer, "lapp"), () => {
      fikkTur.push(tur);
      tur = false;
      setTimeout(() => (tur = true), 0);
    });
    expect(fikkTur).toEqual([false, true]);
  });

  it("black redaction goes through the print window; where it cannot open, each file is refused and no text copy is written", async () => {
    const { k, filer, funn } = await kilde();
    const f = forespørsel(nyttRegister(funn, []), filer, "svart");
    const hindre = await prøvKopierForAppen(k, f, () => undefined);
    expect(hindre.map((h) => [h.navn, h.skrives])).toEqual([["referat.txt", false], ["notat.md", false]]);
    expect(hindre.every((h) => h.grunn.length > 0)).toBe(true);
    const r = await lagKopierForAppen(k, f, () => undefined);
    expect(r.antall).toBe(0);
    expect([...skrevet.keys()].filter((s) => !s.endsWith("rapport.txt") && !s.endsWith("rapport.json"))).toEqual([]);
  });

  it("copies that failed are named, and another try writes them into the same folder beside the first report", async () => {
    const { k, filer, funn } = await kilde();
    const f = forespørsel(nyttRegister(funn, []), filer, "svart");
    const r = await lagKopierForAppen(k, f, () => undefined);
    expect(r.feilet).toEqual(["doc-0", "doc-1"]);
    const første = new Map(skrevet);
    const igjen = await lagKopierForAppen(k, { ...f, filer: r.feilet!, forsøk: { mappe: r.mappe, nr: 2 } }, () => undefined);
    expect([igjen.mappe, igjen.fortsatt, igjen.feilet]).toEqual([r.mappe, true, ["doc-0", "doc-1"]]);
    expect([...skrevet.keys()].filter((s) => !første.has(s))).toEqual([`${r.mappe}/rapport (forsøk 2).txt`]);
    for (const [sti, tekst] of første) expect(skrevet.get(sti), sti).toBe(tekst);
  });

  it("without a scan, hides only what the user marked; nothing marked is said as such", async () => {
    const { k, filer } = await kilde(false);
    await expect(prøvKopierForAppen(k, forespørsel(nyttRegister([], []), filer, "lapp"), () => undefined)).rejects.toThrow(ingenGrupperTekst());
    const tekst = filer[1].text ?? "";
    const start = tekst.indexOf("Kari Nordmann");
    const lager = leggTilHandfunn(nyttRegister([], []), { fil: "doc-1", start, end: start + 13, tekst: "Kari Nordmann", type: "person" });
    const r = await lagKopierForAppen(k, forespørsel(lager, filer, "lapp"), () => undefined);
    expect(r.antall).toBe(2);
    expect(skrevet.get("/saker/møte-klar/referat.txt")).not.toContain("Kari Nordmann");
    expect(skrevet.get("/saker/møte-klar/referat.txt")).toContain("912 34 567");
  });

  it("refuses before the scan has ended", async () => {
    const { k, filer, funn } = await kilde();
    await expect(lagKopierForAppen({ ...k, skann: null }, forespørsel(nyttRegister(funn, []), filer, "lapp"), () => undefined)).rejects.toThrow(
      "Skanningen er ikke ferdig.",
    );
  });
});

describe("the report of a delivery from the review", () => {
  afterEach(() => brukRetningslinjer(null));

  it.each([
    ["without", { versjon: 1, revisjonslogg: true }, false],
    ["with", { versjon: 1, revisjonslogg: true, rapportJson: true }, true],
  ])("%s the policy's JSON report: the audit event as before, the report's twin only when asked", async (_navn, policy, json) => {
    brukRetningslinjer(policy);
    const { k, filer, funn } = await kilde();
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-04T05:06:07.089Z"));
    try {
      await lagKopierForAppen(k, forespørsel(nyttRegister(funn, []), filer, "lapp"), () => undefined);
    } finally {
      vi.useRealTimers();
    }
    await vi.waitFor(() => expect(revisjon).toHaveLength(1));
    expect(JSON.stringify(revisjon[0])).toBe(
      `{"hendelse":"rens","via":"appen","kilde":"k1","motor":"${MOTOR_ID}","filer":2,"skrevet":2,"ikkeLevert":0,"steder":3,"skjult":{"person":2,"phone":1},"kodeform":"lapp","grupper":["navn","kontakt"],"ansikter":true}`,
    );
    expect(skrevet.has("/saker/møte-klar/rapport.txt")).toBe(true);
    const tekst = skrevet.get("/saker/møte-klar/rapport.json");
    if (!json) return expect(tekst).toBeUndefined();
    expect(tekst).toBe(JSON.stringify(JSON.parse(tekst!), null, 2) + "\n");
    expect(JSON.parse(tekst!)).toEqual({
      format: "vuzuv-rapport", versjon: 1, vuzuv: VUZUV_VERSJON, motor: MOTOR_ID, laget: "2026-03-04T05:06:07.089Z", kodeform: "lapp",
      grupper: ["navn", "kontakt"], ansikter: true,
      filer: [{ kopi: "referat.txt", skjult: { person: 1, phone: 1 } }, { kopi: "notat.md", skjult: { person: 1 } }],
      ikkeLevert: [], ikkeLest: [],
      sum: { filer: 2, skrevet: 2, ikkeLevert: 0, steder: 3, skjult: { person: 2, phone: 1 } },
    });
  });

  it("a JSON report that cannot be written leaves the copies as they are", async () => {
    brukRetningslinjer({ versjon: 1, rapportJson: true });
    const { k, filer, funn } = await kilde();
    const ekte = (globalThis as unknown as { webkit: { messageHandlers: { vuzuv: { postMessage: (m: string) => Promise<string> } } } }).webkit.messageHandlers.vuzuv;
    const gammel = ekte.postMessage;
    ekte.postMessage = async (m: string) =>
      JSON.parse(m).a?.path?.endsWith?.("rapport.json") ? JSON.stringify({ ok: false, v: "Disken er full." }) : gammel(m);
    const r = await lagKopierForAppen(k, forespørsel(nyttRegister(funn, []), filer, "lapp"), () => undefined);
    expect(r.antall).toBe(2);
    expect(skrevet.has("/saker/møte-klar/rapport.json")).toBe(false);
  });
});

describe("a delivery into the project's earlier copy folder", () => {
  it("reuses the folder, records names and delivered files, and names what the folder still holds", async () => {
    const { k, filer, funn } = await kilde();
    const kall: unknown[][] = [];
    k.prosjekt = {
      kopimappe: async (svart) => (kall.push(["kopimappe", svart]), "/saker/møte-klar"),
      brukteKopimappe: async (mappe, svart, navn) => (kall.push(["brukte", mappe, svart, navn]), { "referat.txt": "referat.txt" }),
      levert: async (ider) => void kall.push(["levert", [...ider]]),
    };
    iMappen = { dokumenter: ["referat.txt", "notat.md", "gammel.txt", "rapport.txt"], ukjente: ["bilde.heic (filtypen leses ikke)"] };
    const r = await lagKopierForAppen(k, forespørsel(nyttRegister(funn, []), filer, "lapp"), () => undefined);
    expect(r.fortsatt).toBe(true);
    expect(skrevet.has("/saker/møte-klar/referat.txt")).toBe(true);
    expect(kall).toEqual([
      ["kopimappe", false],
      ["brukte", "/saker/møte-klar", false, { "referat.txt": "referat.txt", "notat.md": "notat.md" }],
      ["levert", ["doc-0", "doc-1"]],
    ]);
    expect(r.eldre).toEqual([
      "2 eldre filer ligger fortsatt i kopimappen og er ikke fra denne eksporten: gammel.txt, bilde.heic. Slett dem i Finder om de ikke skal med.",
    ]);
  });

  it.each([
    [
      "one copy not made again",
      { iMappen: ["a.txt", "b.txt"], skrevet: ["a.txt"], ikkeLaget: ["b.txt"], bareDisse: null },
      ["Den gamle kopien b.txt ligger fortsatt i kopimappen: den nye ble ikke laget. Slett den i Finder om den ikke skal med."],
    ],
    [
      "several, more than five older files listed with the rest counted",
      { iMappen: ["x.txt", "y.txt", "1", "2", "3", "4", "5", "6", "7"], skrevet: [], ikkeLaget: ["X.txt", "./y.txt"], bareDisse: null },
      [
        "2 gamle kopier ligger fortsatt i kopimappen, siden de nye ikke ble laget: x.txt, y.txt. Slett dem i Finder om de ikke skal med.",
        "7 eldre filer ligger fortsatt i kopimappen og er ikke fra denne eksporten: 1, 2, 3, 4, 5 og 2 til. Slett dem i Finder om de ikke skal med.",
      ],
    ],
    [
      "hidden files, the reports and the legal-basis file never count",
      { iMappen: [".vuzuv", "rapport.txt", "Rapport fra Vuzuv.json", "min rapport.txt", "Hjemler for sladdingen.txt", "a.txt"], skrevet: ["a.txt"], ikkeLaget: [], bareDisse: null },
      [],
    ],
    [
      "a partial delivery counts only the earlier copies of the files delivered now",
      { iMappen: ["a.txt", "annen.txt", "skann-renset.txt"], skrevet: ["a.txt"], ikkeLaget: [], bareDisse: ["skann.pdf"] },
      ["1 eldre fil ligger fortsatt i kopimappen og er ikke fra denne eksporten: skann-renset.txt. Slett den i Finder om den ikke skal med."],
    ],
  ])("older files: %s", (_navn, a, svar) => {
    expect(eldreMerknader({ ...a, rapportnavn: "min rapport.txt" })).toEqual(svar);
  });
});

describe("faces under the organisation's policy", () => {
  afterEach(() => brukRetningslinjer(null));
  const lager = { ansiktUt: ["doc-0:1:0"] } as unknown as Kopiforespørsel["lager"];
  it.each([
    [null, false, { ansikter: false, ansiktUt: ["doc-0:1:0"] }],
    [{ ansikterAlltid: false }, true, { ansikter: true, ansiktUt: ["doc-0:1:0"] }],
    [{ ansikterAlltid: true }, false, { ansikter: true, ansiktUt: [] }],
    [{ ansikterAlltid: true }, true, { ansikter: true, ansiktUt: [] }],
  ])("policy %j, switch %s → %j", (policy, bryter, ventet) => {
    brukRetningslinjer(policy as never);
    expect(ansiktsvalg({ ansikter: bryter, lager })).toEqual(ventet);
  });
});
