import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { brukRetningslinjer } from "../retningslinjer/retningslinjer";
import { forseglHvelv, hvelvnokler } from "../pseudonymer/hvelv";
import { KODE, MOTOR_ID, VUZUV_VERSJON, type Jobb } from "./konstanter";
import { utførJobb } from "./kommandoer";
import { endretSidenLevert, levertTreff, nyPid, prosjektId, prosjektlager, STANDARD_PID } from "./prosjektlager";
import { brukKommandoer } from "./kopitesthjelp";
import { GJENNOMGANG_ULESELIG, lagRapportJson, rensedeler, type Kopisvar, type SkrivKopier } from "./rens";

const ekteSkriver = rensedeler.skrivKopier;
import { _nullstillSkjulesAlltid, leggTilEgenMerking, SKJULES_ALLTID_FIL, ULESELIG_FOR_SKANN } from "./skjulesalltid";
import { nesteVent, type Vaktoppforing } from "./vaktmappe";
import { fraBase64 } from "../grunn/tekstkoding";
import { brukBildeanalysator, glemBildelesninger, lesBildeMedFrist } from "../documents/bildeleser";

// An in-memory host: files, project folders, locks and the job's commands.
type Vert = {
  filer: Map<string, string>;
  prosjekter: Map<string, Map<string, string>>;
  låst: Set<string>;
  linjer: string[];
  logg: string[];
  vakt: Vaktoppforing[];
  policy: Record<string, unknown> | null;
  revisjon: Record<string, unknown>[];
  /** Project files whose reading fails, by name. */
  uleselige?: RegExp;
};
const NØKKEL = btoa(String.fromCharCode(...new Uint8Array(32).fill(7)));
const ROR = "/data/ror";

function b64(tekst: string): string {
  return btoa(String.fromCharCode(...new TextEncoder().encode(tekst)));
}

function installer(): Vert {
  const v: Vert = { filer: new Map(), prosjekter: new Map(), låst: new Set(), linjer: [], logg: [], vakt: [], policy: null, revisjon: [] };
  const mappe = (id: string) => {
    let m = v.prosjekter.get(id);
    if (!m) v.prosjekter.set(id, (m = new Map()));
    return m;
  };
  const kommandoer: Record<string, (a: Record<string, unknown>) => unknown> = {
    retningslinjer_les: () => v.policy,
    ror_nokkel: () => NØKKEL,
    ror_mappe: () => ROR,
    kodenokkel_id: () => "ABCD-EFGH",
    setning_status: () => false,
    read_file_b64: (a) => {
      const t = v.filer.get(a.path as string);
      if (t === undefined) throw `Kunne ikke lese ${a.path}: No such file or directory`;
      return b64(t);
    },
    write_text_file: (a) => void v.filer.set(a.path as string, a.text as string),
    write_file_b64: (a) => void v.filer.set(a.path as string, new TextDecoder().decode(Uint8Array.from(atob(a.data as string), (c) => c.charCodeAt(0)))),
    lag_eksportmappe: (a) => `${a.root}-${a.suffix}`,
    list_documents: (a) => {
      const rot = a.root as string;
      const under = [...v.filer.keys()].filter((p) => p.startsWith(rot + "/") && !p.startsWith(ROR)).sort();
      if (under.length === 0 && !v.filer.has(rot)) throw "Mappen finnes ikke.";
      if (v.filer.has(rot)) throw "Mappen finnes ikke.";
      return under.map((p) => {
        const name = p.split("/").pop()!;
        return { path: p, name, ext: name.split(".").pop()!.toLowerCase(), size: v.filer.get(p)!.length, relative: p.slice(rot.length + 1) };
      });
    },
    list_ukjente: () => [],
    prosjekt_les: (a) => {
      if (v.uleselige?.test(a.navn as string)) throw "Ingen tilgang.";
      return v.prosjekter.get(a.id as string)?.get(a.navn as string) ?? null;
    },
    prosjekt_skriv: (a) => void mappe(a.id as string).set(a.navn as string, a.tekst as string),
    prosjekt_filer: (a) => [...(v.prosjekter.get(a.id as string)?.keys() ?? [])].sort(),
    prosjekt_liste: () => [...v.prosjekter.keys()].sort(),
    prosjekt_slett: (a) => void v.prosjekter.delete(a.id as string),
    prosjekt_slett_fil: (a) => void v.prosjekter.get(a.id as string)?.delete(a.navn as string),
    prosjekt_rydd: (a) => {
      const m = v.prosjekter.get(a.id as string);
      const behold = new Set(a.behold as string[]);
      const borte = [...(m?.keys() ?? [])].filter((n) => n.startsWith("s-") && !behold.has(n));
      for (const n of borte) m!.delete(n);
      return borte.length;
    },
    prosjekt_laas: (a) => {
      if (v.låst.has(a.id as string)) return "Mappen er åpen i Vuzuv akkurat nå (prosess 42). Prøv igjen når den er ferdig.";
      mappe(a.id as string);
      return null;
    },
    prosjekt_slipp: () => null,
    integrasjon_logg: (a) => void v.logg.push(a.linje as string),
    integrasjon_linje: (a) => void v.linjer.push(a.svar as string),
    integrasjon_vent: () => null,
    vakt_liste: () => v.vakt,
    revisjon_skriv: (a) => void v.revisjon.push(a.hendelse as Record<string, unknown>),
  };
  brukKommandoer(kommandoer);
  return v;
}

// The copy writer as the run sees it: every file written, one file refused or held back on request.
function kopiskriver(v: Vert, nekt: string[] = [], mangler: string[] = []): SkrivKopier {
  return async (skann, valg) => {
    const mappe = `${skann.kilde}-klar`;
    const svar: Kopisvar = { mappe, skrevet: [], skrevne: [], nektet: [], medMangler: [], ikkeLest: [], feil: null, rapportNavn: "rapport.txt" };
    for (const fil of skann.filer) {
      if (valg.filer && !valg.filer.includes(fil.id)) continue;
      if (nekt.includes(fil.relative)) {
        svar.nektet.push({ navn: fil.name, fileId: fil.id, grunn: "kopien kan ikke lages ennå" });
        continue;
      }
      let tekst = fil.text;
      for (const f of valg.funn.filter((f) => f.fileId === fil.id).sort((a, b) => b.start - a.start))
        tekst = tekst.slice(0, f.start) + `[${f.type}]` + tekst.slice(f.end);
      if (!valg.prøve) v.filer.set(`${mappe}/${fil.relative}`, tekst);
      svar.skrevet.push({ navn: fil.relative, fileId: fil.id });
      svar.skrevne.push(fil.id);
      if (mangler.includes(fil.relative)) svar.medMangler.push({ navn: fil.relative, fileId: fil.id, grunn: "noe står igjen" });
    }
    if (!valg.prøve) v.filer.set(`${mappe}/rapport.txt`, "rapport");
    return svar;
  };
}

const jobb = (felt: Partial<Jobb>): Jobb =>
  ({
    kommando: "rens", kilde: "/kilde", ut: null, prosjekt: null, utenProsjekt: false, navn: null, kodeform: null, hjemmel: null,
    grupper: null, ansikter: null, bareEndrede: false, prove: false, resultat: null, godtaVilkar: true, stille: false, frist: 0,
    ro: 10, intervall: 5, enGang: true, finder: false, vedSiden: false, retning: null, tekst: null, ren: false, tjeneste: false,
    ...felt,
  }) as Jobb;

let v: Vert;
beforeEach(() => {
  v = installer();
  _nullstillSkjulesAlltid();
  brukRetningslinjer(null);
  rensedeler.skrivKopier = kopiskriver(v);
  v.filer.set("/kilde/brev.txt", "Hei Kari Nordmann, ring 912 34 567 eller skriv til kari@example.no.");
  v.filer.set("/kilde/under/tall.csv", "navn;telefon\nOla;41234567\n");
});
afterEach(() => {
  delete (globalThis as Record<string, unknown>).webkit;
  (globalThis as { localStorage?: Storage }).localStorage?.clear();
});

describe("rens through the job run", () => {
  it("writes every copy, the JSON report and the delivery record, and answers code 0", async () => {
    const svar = await utførJobb(jobb({}));
    expect(Object.keys(svar)).toEqual([
      "ok", "kode", "kilde", "kopimappe", "rapport", "filer", "grupper", "kodeform", "skrevet", "ikkeLevert", "merknader",
      "rapportJson", "gjennomgått", "prosjekt",
    ]);
    expect(svar).toMatchObject({ ok: true, kode: 0, kopimappe: "/kilde-klar", rapport: "rapport.txt", rapportJson: "rapport.json", kodeform: "lapp" });
    expect(svar.filer).toEqual({ totalt: 2, lest: 2, fraBuffer: 0, hoppetOver: 0, feilet: 0 });
    expect(v.filer.get("/kilde-klar/brev.txt")).toContain("skriv til [email].");
    const rapport = JSON.parse(v.filer.get("/kilde-klar/rapport.json")!);
    expect(Object.keys(rapport)).toEqual(["format", "versjon", "vuzuv", "motor", "laget", "kodeform", "grupper", "ansikter", "filer", "ikkeLevert", "ikkeLest", "sum"]);
    expect(rapport.sum.skrevet).toBe(2);
    expect(rapport.sum.skjult.email).toBe(1);
    // A second run reads nothing again: every file comes from the scan buffer; with --bare-endrede nothing is copied.
    const igjen = await utførJobb(jobb({ bareEndrede: true }));
    expect(igjen).toMatchObject({ ok: true, kode: 0, merknad: "Ingenting er endret siden forrige levering.", skrevet: [] });
    expect(igjen.filer).toMatchObject({ fraBuffer: 2, lest: 0 });
  });

  it("writes the JSON report as before: keys in order, two-space indentation, a final line break", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-03-04T05:06:07.089Z"));
    try {
      await utførJobb(jobb({}));
    } finally {
      vi.useRealTimers();
    }
    const tekst = v.filer.get("/kilde-klar/rapport.json")!;
    expect(tekst).toBe(JSON.stringify(JSON.parse(tekst), null, 2) + "\n");
    const rapport = JSON.parse(tekst);
    expect(Object.keys(rapport)).toEqual(["format", "versjon", "vuzuv", "motor", "laget", "kodeform", "grupper", "ansikter", "filer", "ikkeLevert", "ikkeLest", "sum"]);
    expect(rapport).toEqual({
      format: "vuzuv-rapport", versjon: 1, vuzuv: VUZUV_VERSJON, motor: MOTOR_ID, laget: "2026-03-04T05:06:07.089Z", kodeform: "lapp",
      grupper: ["navn", "fnr", "kontakt", "helse", "setninger", "skilt", "penger", "hemmelig", "sted"], ansikter: true,
      filer: [{ kopi: "brev.txt", skjult: { person: 1, phone: 1, email: 1 } }, { kopi: "under/tall.csv", skjult: { person: 1, phone: 1 } }],
      ikkeLevert: [], ikkeLest: [],
      sum: { filer: 2, skrevet: 2, ikkeLevert: 0, steder: 5, skjult: { person: 2, phone: 2, email: 1 } },
    });
    expect(Object.keys(rapport.sum)).toEqual(["filer", "skrevet", "ikkeLevert", "steder", "skjult"]);
  });

  it("makes verified copies with the real copy writer and code engine", async () => {
    rensedeler.skrivKopier = ekteSkriver;
    v.filer.set("/kilde/data.json", JSON.stringify({ epost: "ola@example.no", tekst: "hei" }));
    const svar = await utførJobb(jobb({}));
    expect(svar).toMatchObject({ ok: true, kode: 0, kopimappe: "/kilde-klar", rapportJson: expect.stringMatching(/\.json$/) });
    const kopier = [...v.filer.entries()].filter(([p]) => p.startsWith("/kilde-klar/"));
    expect(kopier.length).toBeGreaterThanOrEqual(4);
    for (const [, tekst] of kopier) expect(tekst).not.toMatch(/kari@example\.no|ola@example\.no/);
    expect(JSON.parse(v.filer.get("/kilde-klar/data.json")!).tekst).toBe("hei");
  });

  it("counts in each copy's report line what was replaced there, a name found only in another file included", async () => {
    rensedeler.skrivKopier = ekteSkriver;
    v.filer.clear();
    // The greeting names the person; the minutes only use the name, which no rule finds there on its own.
    v.filer.set("/kilde/brev.txt", "Hei Kari Zyxbrå,\nvelkommen.");
    v.filer.set("/kilde/referat.txt", "Zyxbrå kom ikke.\nMøtet ble holdt.");
    v.filer.set("/kilde/annet.txt", "Ingen navn her.");
    await utførJobb(jobb({}));
    expect(v.filer.get("/kilde-klar/referat.txt")).not.toContain("Zyxbrå");
    const rapport = JSON.parse(v.filer.get("/kilde-klar/rapport.json")!);
    const skjult = Object.fromEntries(rapport.filer.map((f: { kopi: string; skjult: object }) => [f.kopi, f.skjult]));
    expect(skjult).toEqual({ "brev.txt": { person: 1 }, "referat.txt": { person: 1 }, "annet.txt": {} });
    expect(rapport.sum).toMatchObject({ steder: 2, skjult: { person: 2 } });
  });

  it("leaves no value that stands only in a file or folder name in the copy's names, and counts it in the report", async () => {
    rensedeler.skrivKopier = ekteSkriver;
    v.filer.clear();
    v.filer.set("/kilde/15076500565.txt", "Referat fra møtet.");
    v.filer.set("/kilde/Kari Nordmann.txt", "Referat fra møtet.");
    v.filer.set("/kilde/Sak Ola Hansen/notat.txt", "Referat fra møtet.");
    const svar = await utførJobb(jobb({}));
    const kopier = [...v.filer.keys()].filter((p) => p.startsWith("/kilde-klar/"));
    expect(kopier.length).toBeGreaterThanOrEqual(4);
    for (const p of kopier) expect(p).not.toMatch(/15076500565|Kari|Nordmann|Ola|Hansen/);
    expect(svar.kode).toBe(0);
    const rapport = v.filer.get("/kilde-klar/rapport.txt")!;
    expect(rapport).toContain("Byttet ut: 3 av 3");
    expect(rapport).toMatch(/Personopplysning i selve filnavnet.*\n {2}\[Fødselsnummer 1\]\.txt\n/);
    // The progress lines name the copy each check is on, by the copy's name.
    const kontroller = v.logg.filter((l) => l.includes("kontrollerer kopi"));
    expect(kontroller).toHaveLength(3);
    expect(kontroller).toContain("Vuzuv: kontrollerer kopi 1 av 3: [Fødselsnummer 1].txt");
    for (const l of v.logg) expect(l).not.toMatch(/15076500565|Kari|Nordmann|Ola|Hansen/);
  });

  it.each([
    ["a refused copy", ["brev.txt"], [], "ikkeLevert"],
    ["a copy that may hold something", [], ["brev.txt"], "stårIgjen"],
  ])("answers code 2 for %s", async (_navn, nekt, mangler, nøkkel) => {
    rensedeler.skrivKopier = kopiskriver(v, nekt, mangler);
    const svar = await utførJobb(jobb({}));
    expect(svar.kode).toBe(KODE.holdtTilbake);
    expect((svar[nøkkel] as { kilde: string }[])[0]).toMatchObject({ kilde: "brev.txt", kopi: "brev.txt" });
  });

  it("answers code 2 with the line in merknader when a copy was written without part of its source", async () => {
    const skriv = kopiskriver(v);
    const linje = "brev.png — flersidet TIFF som ikke lot seg dele: bare side 1 av 10000 er lest og skrevet; side 2–10000 ligger ikke i kopien";
    rensedeler.skrivKopier = async (...a) => ({ ...(await skriv(...a)), ufullstendige: [linje] });
    const svar = await utførJobb(jobb({}));
    expect(svar).toMatchObject({ ok: true, kode: KODE.holdtTilbake, merknader: [linje] });
  });

  it("puts an unreadable file in ikkeLevert with its reason and code 2", async () => {
    v.filer.set("/kilde/notat.docx", "PK\u0003\u0004ikke en ekte zip");
    const svar = await utførJobb(jobb({}));
    expect(svar.kode).toBe(2);
    expect(svar.ikkeLevert).toEqual([{ kilde: "notat.docx", kopi: null, grunn: expect.any(String) }]);
    expect(v.filer.has("/kilde-klar/notat.docx")).toBe(false);
  });

  it.each([
    [{ grupper: ["navn", "tull"] }, null, KODE.bruk, "Ukjent gruppe: tull. Se «vuzuv grupper»."],
    [{ grupper: [] }, null, KODE.bruk, "Ingen grupper er valgt: da er det ingenting å bytte ut."],
    [{ kodeform: "kort" }, { versjon: 1, virksomhet: "Etaten", kodeform: "svart" }, KODE.retningslinjer, "Etaten: kopiene skrives med kodeformen «svart», ikke «kort»."],
    // Every refusal of remembering names the organisation first, the watch folder's too.
    [{ kommando: "skann" }, { versjon: 1, virksomhet: "Etaten", prosjekter: false }, KODE.retningslinjer, "Etaten: Vuzuv skal ikke huske mappene, så det er ingenting å skanne på forhånd til."],
    [{ bareEndrede: true }, { versjon: 1, virksomhet: "Etaten", prosjekter: false }, KODE.retningslinjer, "Etaten: Vuzuv skal ikke huske mappene, så den vet ikke hva som er levert før (--bare-endrede)."],
    [{ kommando: "vakt", kilde: "/inn", ut: "/ut" }, { versjon: 1, virksomhet: "Etaten", prosjekter: false }, KODE.retningslinjer, "Etaten: Vuzuv skal ikke huske mappene, og uten det vet ikke vaktmappen hva som er levert."],
    [{ kommando: "vakt", kilde: "/inn", ut: "/ut" }, { versjon: 1, prosjekter: false }, KODE.retningslinjer, "Virksomhetens retningslinjer: Vuzuv skal ikke huske mappene, og uten det vet ikke vaktmappen hva som er levert."],
    [{ godtaVilkar: false }, null, KODE.vilkår, "Vilkårene for Vuzuv (versjon 2026-11-09.2) er ikke godtatt"],
    [{ kilde: "/kilde/bilde.xyz" }, null, KODE.feil, "Vuzuv kan ikke lese denne filtypen."],
  ])("refuses %j (policy %j) with code %i", async (felt, policy, kode, melding) => {
    v.policy = policy;
    await expect(utførJobb(jobb(felt as Partial<Jobb>))).rejects.toMatchObject({ kode, message: expect.stringContaining(melding) });
    expect([...v.filer.keys()].some((p) => p.startsWith("/kilde-klar") || p.startsWith("/ut/"))).toBe(false);
  });

  it("writes no copy when the review saved for the folder cannot be read", async () => {
    v.uleselige = /^tilstand/;
    await expect(utførJobb(jobb({}))).rejects.toMatchObject({ kode: KODE.feil, message: expect.stringContaining(GJENNOMGANG_ULESELIG) });
    expect([...v.filer.keys()].some((p) => p.startsWith("/kilde-klar"))).toBe(false);
    // Without the project the same folder is cleaned.
    v.uleselige = undefined;
    await expect(utførJobb(jobb({ utenProsjekt: true }))).resolves.toMatchObject({ ok: true, kode: 0 });
  });

  it("is busy (4) while another process holds the source, and writes nothing", async () => {
    v.låst.add(await prosjektId({ som: "mappe", sti: "/kilde" }));
    await expect(utførJobb(jobb({}))).rejects.toMatchObject({ kode: KODE.opptatt, message: expect.stringMatching(/^Mappen er åpen i Vuzuv/) });
    expect(v.filer.has("/kilde-klar/brev.txt")).toBe(false);
  });

  it("writes the audit event only under a policy that asks for it", async () => {
    await utførJobb(jobb({}));
    expect(v.revisjon).toEqual([]);
    v.policy = { versjon: 1, revisjonslogg: true };
    await utførJobb(jobb({ prove: true }));
    await new Promise((r) => setTimeout(r, 10));
    expect(v.revisjon).toEqual([expect.objectContaining({ hendelse: "prøve", via: "kommandolinjen", skrevet: 0, filer: 2 })]);
    expect(Object.keys(v.revisjon[0]).slice(0, 4)).toEqual(["hendelse", "via", "kilde", "motor"]);
  });
});

describe("«Skjules alltid» in the scan", () => {
  it("hides a listed value detection does not find", async () => {
    await leggTilEgenMerking("«Prosjekt Blåbær».", "annet", "tekst");
    v.filer.set("/kilde/brev.txt", "Om prosjekt   blåbær i går.");
    _nullstillSkjulesAlltid();
    await utførJobb(jobb({}));
    expect(v.filer.get("/kilde-klar/brev.txt")).toBe("Om [annet] i går.");
  });

  it("refuses to read the source when the list exists but does not open", async () => {
    const annen = await hvelvnokler(btoa(String.fromCharCode(...new Uint8Array(32).fill(9))));
    v.filer.set(`${ROR}/${SKJULES_ALLTID_FIL}`, await forseglHvelv(annen, { versjon: 1, liste: [{ verdi: "Kari", type: "person" }] }));
    await expect(utførJobb(jobb({}))).rejects.toThrow(ULESELIG_FOR_SKANN);
    await expect(leggTilEgenMerking("Ola", "person", "tekst")).rejects.toThrow("kunne ikke låses opp, og er ikke endret.");
    expect(v.filer.has("/kilde-klar/brev.txt")).toBe(false);
  });
});

describe("project store", () => {
  it("gives one id per source whatever its trailing separators, and another for a document", async () => {
    const a = await prosjektId({ som: "mappe", sti: "/a/b/" });
    expect(a).toMatch(/^[A-Za-z0-9_-]{22}$/);
    expect(await prosjektId({ som: "mappe", sti: "/a/b" })).toBe(a);
    expect(await prosjektId({ som: "dokument", sti: "/a/b" })).not.toBe(a);
    expect(nyPid()).toMatch(/^[A-Za-z0-9_-]{12}$/);
  });

  it("lists projects newest first and forgets one, then the whole source", async () => {
    const kilde = await prosjektId({ som: "mappe", sti: "/k" });
    const første = { kilde, pid: STANDARD_PID };
    const andre = { kilde, pid: nyPid() };
    await prosjektlager.oppdaterMeta(første, { som: "mappe", sti: "/k" }, { tittel: "k" });
    await new Promise((r) => setTimeout(r, 5));
    await prosjektlager.oppdaterMeta(andre, { som: "mappe", sti: "/k" }, { navn: "To" });
    expect((await prosjektlager.iKilden(kilde)).map((p) => p.ref.pid)).toEqual([andre.pid, "0"]);
    await prosjektlager.glem(første);
    expect(v.prosjekter.get(kilde)!.has("meta.bok")).toBe(false);
    await prosjektlager.glem(andre);
    expect(v.prosjekter.has(kilde)).toBe(false);
  });

  it("keeps the copies' image readings beside the scan buffer: a second run reads only the changed file's, and drops what it no longer uses", async () => {
    const spurt: string[] = [];
    brukBildeanalysator(async (data) => (spurt.push(new TextDecoder().decode(fraBase64(data))), { tekst: [], ansikter: [], stottet: true, sprak: "nor/Tesseract" }));
    // The verifier of this writer reads every copy as a picture.
    rensedeler.skrivKopier = async (skann, valg, kroker) => {
      const svar = await kopiskriver(v)(skann, valg, kroker);
      for (const k of svar.skrevet) await lesBildeMedFrist(b64(v.filer.get(`${svar.mappe}/${k.navn}`)!), { ansikter: false });
      return svar;
    };
    const bufferfiler = async () => [...(v.prosjekter.get(await prosjektId({ som: "mappe", sti: "/kilde" }))?.keys() ?? [])];
    try {
      await utførJobb(jobb({}));
      expect(spurt).toHaveLength(2);
      glemBildelesninger(); // a new run: nothing in memory
      spurt.length = 0;
      v.filer.set("/kilde/brev.txt", "Hei Per Hansen, ring 912 34 567.");
      await utførJobb(jobb({}));
      expect(spurt).toEqual([v.filer.get("/kilde-klar/brev.txt")]);
      const filer = await bufferfiler();
      expect([filer.filter((n) => /^s-b-[A-Za-z0-9_-]{22}\.bok$/.test(n)).length, filer.filter((n) => /^s-[A-Za-z0-9_-]{22}\.bok$/.test(n)).length]).toEqual([2, 2]);
      // A scan alone drops none of the readings; nor does a run without a project use them.
      await utførJobb(jobb({ kommando: "skann" }));
      expect((await bufferfiler()).filter((n) => n.startsWith("s-b-"))).toHaveLength(2);
      glemBildelesninger();
      await utførJobb(jobb({ utenProsjekt: true }));
      expect(spurt).toHaveLength(3);
    } finally {
      brukBildeanalysator(async () => ({ tekst: [], ansikter: [], stottet: false, sprak: null }));
    }
  });

  it("tells changed and delivered paths apart", () => {
    const levert = { versjon: 1 as const, filer: { "a.txt": "1", "b.txt": "2" } };
    expect([...endretSidenLevert(levert, { "a.txt": "1", "b.txt": "3", "c.txt": "4" })]).toEqual(["b.txt", "c.txt"]);
    expect(levertTreff(levert, ["a.txt", "x.txt"])).toEqual({ treff: 1, av: 2 });
  });
});

describe("report", () => {
  it("nulls names and reasons when the text report was held back", () => {
    const r = lagRapportJson({
      kodeform: "lapp", grupper: ["navn"], ansikter: true, skjultPerKopi: [{ kopi: "a.txt", skjult: { person: 2 } }],
      stårIgjen: [{ kopi: "a.txt", grunn: "x" }], ikkeLevert: [{ kopi: null, grunn: "y" }], ikkeLest: ["del"], skannet: 3, rapportHoldt: true,
    });
    expect(r).toMatchObject({ filer: [{ kopi: null }], stårIgjen: [{ kopi: null, grunn: null }], ikkeLest: [], sum: { filer: 3, skrevet: 1, ikkeLevert: 1, steder: 2, skjult: { person: 2 } } });
  });
});

describe("watch folder, one pass", () => {
  const oppføring = (navn: string, alderMs: number, avtrykk = "1:10:5"): Vaktoppforing => ({ navn, sti: `/inn/${navn}`, mappe: true, avtrykk, alderMs });

  it("cleans old items, leaves fresh ones waiting, fails honestly and retries a failure on the next run", async () => {
    v.filer.set("/inn/gammel/a.txt", "Kari Nordmann");
    v.filer.set("/inn/ny/b.txt", "Ola");
    v.vakt = [oppføring("feil", 60_000), oppføring("gammel", 60_000), oppføring("ny", 500)];
    const svar = await utførJobb(jobb({ kommando: "vakt", kilde: "/inn", ut: "/ut", ro: 1, enGang: true }));
    expect(svar).toEqual({ ok: false, kode: 1, feil: "1 av sakene i innboksen feilet.", kilde: "/inn", renset: 1, feilet: 1, ventende: 1 });
    expect(v.linjer.map((l) => [JSON.parse(l).kommando, JSON.parse(l).kilde])).toEqual([["vakt", "/inn/feil"], ["vakt", "/inn/gammel"]]);
    // The failed item is not in the ledger: a second run tries it again, the delivered one is done.
    v.filer.set("/inn/feil/c.txt", "nå finnes den");
    v.linjer = [];
    const igjen = await utførJobb(jobb({ kommando: "vakt", kilde: "/inn", ro: 1, enGang: true }));
    expect(igjen).toMatchObject({ ok: true, kode: 0, renset: 1, feilet: 0 });
    expect(v.linjer.map((l) => JSON.parse(l).kilde)).toEqual(["/inn/feil"]);
  });

  it("answers code 2 when an item was held back", async () => {
    v.filer.set("/inn/sak/a.txt", "x");
    rensedeler.skrivKopier = kopiskriver(v, ["a.txt"]);
    v.vakt = [oppføring("sak", 60_000)];
    expect(await utførJobb(jobb({ kommando: "vakt", kilde: "/inn", ro: 1, enGang: true }))).toMatchObject({ ok: true, kode: 2, renset: 1 });
  });

  it("waits longer after each failure, at most ten minutes", () => {
    let vent: number | undefined;
    const serie = [];
    for (let i = 0; i < 10; i++) serie.push((vent = nesteVent(vent, 5000)));
    expect(serie.slice(0, 4)).toEqual([5000, 10000, 20000, 40000]);
    expect(serie.at(-1)).toBe(600_000);
  });
});

describe("tekst through the job run", () => {
  const BOK = `${ROR}/tekstrens.bok`;
  const BREV = "Hei Kari Nordmann, fnr. 01017012345.\nRing Ola Hansen på 22 33 44 55.\n";

  it("cleans, saves the sealed book, and a later run turns the answer back", async () => {
    const renset = await utførJobb(jobb({ kommando: "tekst", retning: "rens", tekst: BREV }));
    expect(renset).toMatchObject({ ok: true, kode: 0, byttet: 4, typer: { person: 2, fnr: 1, phone: 1 } });
    expect(renset.tekst).toBe("Hei [Person 1], fnr. [Fødselsnummer 1].\nRing [Person 2] på [Telefon 1].\n");
    const [hode, ...linjer] = v.filer.get(BOK)!.trimEnd().split("\n");
    expect(hode).toBe("VUZUV-HVELV-1");
    // Sealed: the name is in none of the bytes the book's Base64 lines carry (its letters may turn up in a random Base64 run).
    for (const linje of linjer) {
      expect(linje).toMatch(/^[A-Za-z0-9+/]+={0,2}$/);
      expect(new TextDecoder("latin1").decode(fraBase64(linje))).not.toContain("Kari");
    }
    const svar = await utførJobb(jobb({ kommando: "tekst", retning: "tilbake", tekst: `${renset.tekst}[Person 9]` }));
    expect(svar).toMatchObject({ ok: true, kode: 0, tekst: `${BREV}[Person 9]`, byttet: 4, ukjente: 1 });
  });

  it.each([
    ["without codes", "Ingen koder her.\n"],
    ["empty", ""],
  ])("answers a text %s unchanged with byttet 0", async (_navn, tekst) => {
    expect(await utførJobb(jobb({ kommando: "tekst", retning: "tilbake", tekst }))).toMatchObject({ ok: true, kode: 0, tekst, byttet: 0 });
  });

  it("never writes over a book sealed under another vault key, says so once, and still cleans", async () => {
    const fremmed = await forseglHvelv(await hvelvnokler(btoa("x".repeat(32))), { versjon: 1, nøkler: {}, lapper: { "[Person 1]": "Per" } });
    v.filer.set(BOK, fremmed);
    const r = await utførJobb(jobb({ kommando: "tekst", retning: "rens", tekst: BREV }));
    expect(r).toMatchObject({ ok: true, kode: 0, byttet: 4 });
    expect(v.filer.get(BOK)).toBe(fremmed);
    await new Promise((ferdig) => setTimeout(ferdig, 0));
    expect(v.logg.filter((l) => l.includes("tekstrens.bok"))).toEqual([
      "Vuzuv: Koblingene i «tekstrens.bok» kunne ikke låses opp. Nye merkelapper lagres ikke før du glemmer de gamle koblingene.",
    ]);
  });

  it("refuses before reading when the terms are not accepted", async () => {
    const r = await utførJobb(jobb({ kommando: "tekst", retning: "rens", tekst: BREV, godtaVilkar: false })).catch((e) => e);
    expect(r.kode).toBe(KODE.vilkår);
    expect(v.filer.has(BOK)).toBe(false);
  });
});
