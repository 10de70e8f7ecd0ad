// @isolert: replaces the host's commands (brukKommandoer)
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import type { Endring } from "../editor/historikk";
import type { Lagrestatus } from "../editor/tekster";
import type { Gjenopprettet, Registerlager } from "../kjoring/lagrettilstand";
import { brukKommandoer } from "../kjoring/kopitesthjelp";
import { nyttRegister } from "../retningslinjer/register";
import type { Valgt } from "./kilde";
import {
  avsluttLagring, FORTSETTER, lagretTilstand, åpneProsjekt, type Bindingsvisning, type Prosjektbinding,
} from "./prosjektbinding";

// A stand-in host: project folders in memory, a lock another process may hold, every call recorded.
const vert = {
  mapper: new Map<string, Map<string, string>>(),
  låstAvAndre: false,
  kall: [] as { k: string; a: Record<string, unknown> }[],
};
const OPPTATT = "Vuzuv arbeider med denne kilden fra kommandolinjen akkurat nå (prosess 42). Prøv igjen når den er ferdig.";

function installer() {
  const mappe = (id: string) => vert.mapper.get(id) ?? vert.mapper.set(id, new Map()).get(id)!;
  const kommandoer: Record<string, (a: Record<string, unknown>) => unknown> = {
    ror_nokkel: () => btoa(String.fromCharCode(...new Uint8Array(32).fill(3))),
    setning_status: () => false,
    retningslinjer_les: () => null,
    bruker_info: () => ({ bruker: "kari", maskin: "pc1", navn: "kari" }),
    prosjekt_laas: () => (vert.låstAvAndre ? OPPTATT : null),
    prosjekt_slipp: () => null,
    prosjekt_les: (a) => vert.mapper.get(a.id as string)?.get(a.navn as string) ?? null,
    prosjekt_skriv: (a) => {
      if (vert.låstAvAndre) throw `OPPTATT: ${OPPTATT}`;
      mappe(a.id as string).set(a.navn as string, a.tekst as string);
    },
    prosjekt_filer: (a) => [...(vert.mapper.get(a.id as string)?.keys() ?? [])].sort(),
    prosjekt_slett_fil: (a) => void vert.mapper.get(a.id as string)?.delete(a.navn as string),
    prosjekt_rydd: () => 0,
    gjenbruk_eksportmappe: (a) => a.sti,
    merk_kopimappe: () => null,
  };
  brukKommandoer(kommandoer, (k, a) => vert.kall.push({ k, a }));
}

const valgt: Valgt = {
  sti: "/saker/2024",
  tittel: "2024",
  som: "mappe",
  filer: [
    { path: "/saker/2024/a.txt", name: "a.txt", ext: "txt", size: 10, relative: "a.txt" },
    { path: "/saker/2024/b.txt", name: "b.txt", ext: "txt", size: 10, relative: "b.txt" },
  ],
};
const filer = [
  { id: "doc-0", relative: "a.txt", ext: "txt", text: "Kari Nordmann ringte." },
  { id: "doc-1", relative: "b.txt", ext: "txt", text: "Ola skrev." },
];

/** The review screen as the binding sees it. */
function visning(): Bindingsvisning & { lager: Registerlager; gjenopprettet: { state: Gjenopprettet; tekst?: string }[]; status: Lagrestatus[] } {
  const v = {
    lager: nyttRegister() as Registerlager,
    lesestatus: { sett: [], åpnet: [], doc: null },
    lesteFiler: filer,
    fremdrift: { ferdig: 0, filer: 2, uavklart: 0 },
    historikk: {
      endringer: [] as Endring[],
      versjon: 0,
      fullfør: () => undefined,
      start(lagrede: readonly Endring[]) {
        v.historikk.endringer = [...lagrede, ...v.historikk.endringer];
      },
    },
    gjenopprettet: [] as { state: Gjenopprettet; tekst?: string }[],
    status: [] as Lagrestatus[],
    gjenopprett(state: Gjenopprettet, tekst?: string) {
      v.gjenopprettet.push({ state, tekst });
      v.lager = state.lager;
    },
    lagring: (s: Lagrestatus) => void v.status.push(s),
  };
  return v;
}

const skjul = (v: { lager: Registerlager }, sted: string) => (v.lager = { ...v.lager, steder: { ...v.lager.steder, [sted]: { st: "bytt" } } });
const vent = (ms: number) => new Promise((r) => setTimeout(r, ms));
/** Waits for a condition: sealing and writing may be slow on a busy machine. */
async function venTil(f: () => boolean, ms = 5000): Promise<void> {
  for (let t = 0; t < ms && !f(); t += 20) await vent(20);
}
const skrevne = () => vert.kall.filter((c) => c.k === "prosjekt_skriv").map((c) => c.a.navn as string);

async function åpne(v: ReturnType<typeof visning>, avtrykk = { "a.txt": "aa", "b.txt": "bb" }): Promise<Prosjektbinding> {
  const b = (await åpneProsjekt(valgt, true, () => ({ skann: true, grupper: ["navn"], ansikter: false })))!;
  expect(b).not.toBeNull();
  Object.assign(b.buffer.avtrykk, avtrykk);
  b.følg(v);
  b.påStatus(v.lagring);
  return b;
}

beforeEach(() => {
  vert.mapper.clear();
  vert.låstAvAndre = false;
  vert.kall = [];
  installer();
});
afterEach(async () => avsluttLagring());

describe("project binding", () => {
  it("saves a decision 400 ms after it, releases the lock after the write, and resumes it on the next opening", async () => {
    const v = visning();
    const b = await åpne(v);
    expect(v.status[0]).toEqual({ s: "venter" });
    await b.ferdig({ filer }, v);
    skjul(v, "doc-0:0:13");
    b.endret();
    await vent(200);
    b.endret();
    await vent(250);
    expect(skrevne().filter((n) => n === "tilstand.bok")).toHaveLength(1);
    await venTil(() => skrevne().filter((n) => n === "tilstand.bok").length === 2 && v.status.at(-1)?.s === "lagret");
    expect(skrevne().filter((n) => n === "tilstand.bok")).toHaveLength(2);
    expect(v.status.at(-1)).toMatchObject({ s: "lagret" });
    b.lukk();
    await avsluttLagring();
    expect(vert.kall.at(-1)?.k).toBe("prosjekt_slipp");

    expect((await lagretTilstand(valgt))?.steder).toEqual([["a.txt", 0, 13, "bytt"]]);
    const igjen = visning();
    const b2 = await åpne(igjen, { "a.txt": "aa", "b.txt": "b2" });
    await b2.ferdig({ filer }, igjen);
    expect(igjen.gjenopprettet[0].tekst).toBe(`${FORTSETTER} Én fil er ny eller endret siden sist.`);
    expect(igjen.lager.steder).toEqual({ "doc-0:0:13": { st: "bytt" } });
    b2.lukk();
  });

  it("a change 200 ms before closing is still written", async () => {
    const v = visning();
    const b = await åpne(v);
    await b.ferdig({ filer }, v);
    skjul(v, "doc-1:0:3");
    b.endret();
    await vent(200);
    b.lukk();
    await avsluttLagring();
    expect((await lagretTilstand(valgt))?.steder).toEqual([["b.txt", 0, 3, "bytt"]]);
    const slipp = vert.kall.findIndex((c) => c.k === "prosjekt_slipp");
    expect(vert.kall.findLastIndex((c) => c.k === "prosjekt_skriv")).toBeLessThan(slipp);
  });

  it("opens read-only when the lock is held elsewhere: status «av», nothing written, no lock released", async () => {
    vert.låstAvAndre = true;
    const v = visning();
    const b = await åpne(v);
    expect(b.opptatt).toBe(OPPTATT);
    expect(v.status).toEqual([{ s: "av", tekst: `${OPPTATT} Det du gjør her, lagres ikke.` }]);
    skjul(v, "doc-0:0:13");
    b.endret();
    await b.lagreNå();
    await b.ferdig({ filer }, v);
    b.endret();
    await vent(450);
    expect(await b.kopimappe(false)).toBeNull();
    await b.levert(["doc-0"]);
    b.lukk();
    await avsluttLagring();
    expect(skrevne()).toEqual([]);
    expect(vert.kall.some((c) => c.k === "prosjekt_slipp" || c.k === "prosjekt_slett_fil")).toBe(false);
    expect(b.buffer).toBeDefined();
  });

  it("a decision during the scan goes to the interim save, which the full save replaces", async () => {
    const v = visning();
    const b = await åpne(v);
    v.lager = { ...v.lager, funn: [{ id: "hånd-1", fileId: "doc-0", type: "person", text: "Kari", start: 0, end: 4, confidence: 1, source: "hånd", accepted: true, entityKey: "person:kari" } as Funn] };
    b.endret();
    await venTil(() => skrevne().length >= 2);
    expect(skrevne()).toEqual(["utkast.bok", "meta.bok"]);
    await b.ferdig({ filer }, v);
    // A first scan continues nothing: its own interim save comes back without «Fortsetter der du slapp.».
    expect(v.gjenopprettet.map((g) => g.tekst)).toEqual([undefined]);
    // The mark made during the scan is not doubled by restoring the interim save.
    expect(v.lager.funn.map((f) => f.id)).toEqual(["hånd-1"]);
    expect(vert.mapper.values().next().value?.has("utkast.bok")).toBe(false);
    expect((await lagretTilstand(valgt))?.hånd.map((h) => h.fil)).toEqual(["a.txt"]);
    b.lukk();
  });

  it("remembers the copy folder per code form and answers the names of the earlier delivery", async () => {
    const v = visning();
    const b = await åpne(v);
    await b.ferdig({ filer }, v);
    expect(await b.brukteKopimappe("/saker/2024-klar", false, { "a.txt": "a.txt" })).toEqual({});
    await b.levert(["doc-0"]);
    b.lukk();
    const b2 = await åpne(visning());
    expect(await b2.kopimappe(true)).toBeNull();
    expect(await b2.kopimappe(false)).toBe("/saker/2024-klar");
    expect(vert.kall.find((c) => c.k === "gjenbruk_eksportmappe")?.a).toEqual({ sti: "/saker/2024-klar", kilde: "/saker/2024", prosjekt: b2.id });
    expect(await b2.brukteKopimappe("/saker/2024-klar", false, { "b.txt": "b.txt" })).toEqual({ "a.txt": "a.txt" });
    b2.lukk();
  });
});
