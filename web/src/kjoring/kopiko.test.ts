// Files made ahead of their turn number a short code's written forms as one
// file at a time does: a form lent to a later file goes back when an earlier
// one needs its code, and the later file is made again.
import { describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { Variantkart } from "../koder/koder";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { kortMotor, motorMedKart, visningskart } from "./kodemotor";
import type { Kodemotor, Skannefil, Vertsflate } from "./kopimaker";
import { iTur, motorForTur, Tur } from "./kopiko";
import { skrivKopier } from "./kopiskriver";

/** A step: "A|x" numbers written form x of code A; a number waits that many turns of the event loop. */
type Steg = string | number;

const vent = async (n: number) => {
  for (let i = 0; i < n; i++) await new Promise((ok) => setTimeout(ok, 0));
};

/** Runs the files' steps, together or one at a time, and what each file got, the map's lists and how many makings were thrown away (made again, or never entered). */
async function kjør(filer: Steg[][], o: { sammen: boolean; stoppEtter?: number; etterpå?: string[] }) {
  const varianter = new Variantkart();
  const motor: Kodemotor = {
    kodTekst: (_id, t) => t,
    navn: (t) => {
      const [kode, form] = t.split("|");
      return `${kode}${varianter.nr(kode, form)}`;
    },
    finner: () => () => [],
    harVerdier: true,
  };
  let laget = 0;
  const fikk: string[][] = [];
  const stoppetVed = await iTur<string[]>({
    antall: filer.length,
    sammen: () => o.sammen,
    stopp: () => o.stoppEtter !== undefined && fikk.length >= o.stoppEtter,
    async lag(i, tur) {
      laget++;
      // The next file may begin at once: the steps say when each one numbers a form.
      tur.kontrolleres();
      const m = motorForTur(motor, tur);
      const ut: string[] = [];
      for (const steg of filer[i]) {
        if (typeof steg === "number") await vent(steg);
        else ut.push(m.navn(steg));
      }
      await tur.tilTur();
      return ut;
    },
    async inn(_i, ut) {
      fikk.push(ut);
    },
  }, varianter);
  // After the copies (the report): the map as it stands.
  const etter = (o.etterpå ?? []).map((t) => motor.navn(t));
  return { fikk, etter, lister: Object.fromEntries(varianter.kart), stoppetVed, kastet: laget - fikk.length };
}

describe("copies made ahead of their turn", () => {
  const tilfeller: { navn: string; filer: Steg[][]; kastet: boolean; stoppEtter?: number; etterpå?: string[] }[] = [
    { navn: "codes of their own: nothing made again", filer: [["A|a", 3, "A|b"], ["B|x", "B|y"], ["A|a", "C|q"]], kastet: false },
    { navn: "a later file looks up forms an earlier one numbered", filer: [["A|a", 3, "A|a"], ["A|a", 1, "A|a"]], kastet: false },
    { navn: "an earlier file meets a new form of a code a later one borrowed", filer: [["A|a", 3, "A|c"], ["A|b"]], kastet: true },
    { navn: "an earlier file meets the very form a later one borrowed", filer: [["A|a", 3, "A|b"], ["A|b", "B|x"], ["B|y"]], kastet: true },
    { navn: "borrowed forms of several codes all go back", filer: [["A|a", 4, "B|z"], ["A|b", "B|y", "C|q"], ["C|r"]], kastet: true },
    { navn: "a file ahead looks up a form a file before it borrowed", filer: [["A|a", 6], ["A|b", 3], ["A|b", "B|x"]], kastet: true },
    { navn: "a form borrowed after the earlier file's last use of its code stays", filer: [["A|a", "A|c", 5], ["A|b"]], kastet: false },
    { navn: "the run stops before a file made ahead: its forms go back", filer: [["A|a", 3], ["A|b", "B|x"], ["A|c"]], kastet: true, stoppEtter: 1, etterpå: ["A|z", "B|x"] },
  ];

  it.each(tilfeller)("$navn", async ({ filer, kastet, stoppEtter, etterpå }) => {
    const alene = await kjør(filer, { sammen: false, stoppEtter, etterpå });
    const sammen = await kjør(filer, { sammen: true, stoppEtter, etterpå });
    expect(sammen.fikk).toEqual(alene.fikk);
    expect(sammen.etter).toEqual(alene.etter);
    expect(sammen.lister).toEqual(alene.lister);
    expect(sammen.stoppetVed).toBe(alene.stoppetVed);
    expect(alene.kastet).toBe(0);
    expect(sammen.kastet > 0).toBe(kastet);
  });

  it("keeps a file's lines until its turn and lets its writes wait for it", async () => {
    const hørt: string[] = [];
    await iTur<void>({
      antall: 3,
      sammen: () => true,
      stopp: () => false,
      async lag(i, tur) {
        tur.kontrolleres();
        tur.si(() => hørt.push(`begynner ${i}`));
        // The first file waits long; the second reaches its write first and waits for its turn.
        await vent(i === 0 ? 6 : 1);
        tur.si(() => hørt.push(`skriver ${i}`));
        await tur.tilTur();
        hørt.push(`skrevet ${i}`);
      },
      async inn(i) {
        hørt.push(`inn ${i}`);
      },
    });
    expect(hørt).toEqual([0, 1, 2].flatMap((i) => [`begynner ${i}`, `skriver ${i}`, `skrevet ${i}`, `inn ${i}`]));
  });

  it("stops a making thrown away at its next call to the engine or write", async () => {
    const tur = new Tur(1);
    const motor = motorForTur({ kodTekst: (_i, t) => t, navn: (t) => t, finner: () => () => [], harVerdier: true }, tur);
    const skriv = tur.tilTur();
    tur.kast();
    await expect(skriv).rejects.toThrow("kopien lages når det blir dens tur");
    expect(() => motor.navn("x")).toThrow("kopien lages når det blir dens tur");
  });
});

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 1) & 0xff));

/** Letters, lists and data naming the same persons in several written forms, one per file, each form first met in a different file. */
const KILDER: [string, string][] = [
  ["a-brev.txt", "Til Kari Nordmann.\nHilsen Ola Hansen\n"],
  ["b-liste.csv", "navn;epost\nKARI NORDMANN;kari@eksempel.no\nOla Hansen;ola@eksempel.no\n"],
  ["c-notat.md", "# Notat\n\nkari nordmann ringte om OLA HANSEN.\n"],
  ["d-feiler.txt", "Kari Nordmann og Ola Hansen.\n"],
  ["e-data.json", '{"navn": "Kari Nordmann", "epost": "kari@eksempel.no"}\n'],
  ["f-svar.txt", "Svar til KARI NORDMANN og ola hansen.\n"],
  ["g-siste.txt", "Til Ola Hansen, kopi Kari Nordmann.\n"],
];
const VERDIER: [string, string][] = [
  ["Kari Nordmann", "person:kari nordmann"], ["KARI NORDMANN", "person:kari nordmann"], ["kari nordmann", "person:kari nordmann"],
  ["Ola Hansen", "person:ola hansen"], ["OLA HANSEN", "person:ola hansen"], ["ola hansen", "person:ola hansen"],
  ["kari@eksempel.no", "email:kari@eksempel.no"], ["ola@eksempel.no", "email:ola@eksempel.no"],
];

/**
 * The writer over the sources with short codes; `sammen`: files sized as small files are (made ahead), or unsized
 * (one at a time); `stor`: this file sized as a large one.
 */
async function skrivAlle(o: { sammen: boolean; stoppEtter?: number; stor?: number }) {
  const filer: Skannefil[] = KILDER.map(([rel, text], i) => ({
    id: `id${i}`, path: `/srv/saker/${rel}`, relative: rel, name: rel, ext: rel.split(".").pop()!, text,
    ...(o.sammen ? { size: i === o.stor ? 20 * 1024 * 1024 : text.length } : {}),
  }));
  const funn: Funn[] = filer.flatMap((f) => VERDIER.flatMap(([verdi, entityKey]) => {
    const ut: Funn[] = [];
    for (let i = f.text!.indexOf(verdi); i >= 0; i = f.text!.indexOf(verdi, i + 1))
      ut.push({ id: `${f.id}-${i}`, fileId: f.id, type: entityKey.split(":")[0] as Funn["type"], text: verdi, start: i, end: i + verdi.length, confidence: 1, source: "regel", accepted: true, entityKey });
    return ut;
  }));
  const nokkel = await pseudonymnokler(NOKKEL);
  const pseudonymer = await tildelPseudonymkoder(funn, nokkel);
  const full = { ...motorMedKart(filer, funn, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
  const kort = kortMotor(filer, funn, visningskart(filer, funn), pseudonymer, full);
  const hendelser: string[] = [];
  const motor: Kodemotor = { ...kort, kodTekst: (id, t, skjult) => (hendelser.push(`koder ${id}`), kort.kodTekst(id, t, skjult)) };
  const skrevet = new Map<string, string>();
  let vakter = 0;
  const skriv = async (sti: string, tekst: string) => {
    if (kort.skrivemåter?.vakt) vakter++;
    // The first files' writes are slow, so later files come to theirs first.
    await vent(sti.includes("/a-") || sti.includes("/c-") ? 8 : 1);
    if (sti.includes("feiler")) throw new Error("Disken er full");
    skrevet.set(sti, tekst);
    hendelser.push(`skrevet ${sti.split("/").pop()}`);
  };
  const vert: Vertsflate = {
    lagEksportmappe: async () => "/srv/saker-klar",
    writeFileB64: async (sti, data) => skriv(sti, new TextDecoder().decode(fraBase64(data))),
    writeTextFile: async (sti, tekst) => skriv(sti, tekst),
    listDocuments: async () => filer.map((f) => ({ path: f.path, size: f.size })),
    listUkjente: async () => [],
  };
  const linjer: string[] = [];
  const underveis: string[] = [];
  const r = await skrivKopier({ kilde: "/srv/saker", filer, typer: ["person", "email"] }, { funn, motor, vert, kodeform: "kort" }, {
    notat: (t) => linjer.push(t),
    fil: (i, n, kopi) => linjer.push(`${i + 1} av ${n}: ${kopi}`),
    underveis: async (delsvar) => void underveis.push(JSON.stringify(delsvar)),
    stopp: () => o.stoppEtter !== undefined && underveis.length >= o.stoppEtter,
  });
  // The variant map is guarded while the copies are made (a later file's forms only lent), and free again after.
  expect([vakter > 0, kort.skrivemåter?.vakt]).toEqual([true, undefined]);
  return { r, skrevet: [...skrevet], linjer, underveis, hendelser };
}

describe("the copy writer with the next copy made ahead", () => {
  it.each([
    { navn: "every file", stoppEtter: undefined },
    { navn: "a stop after the fourth file", stoppEtter: 4 },
  ])("gives what one file at a time gives, a failed write included: $navn", async ({ stoppEtter }) => {
    const alene = await skrivAlle({ sammen: false, stoppEtter });
    const sammen = await skrivAlle({ sammen: true, stoppEtter });
    expect(sammen.r).toEqual(alene.r);
    expect(sammen.skrevet).toEqual(alene.skrevet);
    expect(sammen.linjer).toEqual(alene.linjer);
    expect(sammen.underveis).toEqual(alene.underveis);
    expect(sammen.hendelser.filter((h) => h.startsWith("skrevet"))).toEqual(alene.hendelser.filter((h) => h.startsWith("skrevet")));
    // The run is what it should be: the failed write named, the variants in the copies, the stop where it was asked.
    expect(alene.r.ikkeRent).toEqual([]);
    expect(alene.r.nektet.map((n) => n.navn)).toEqual(["d-feiler.txt", ...(stoppEtter ? KILDER.slice(stoppEtter).map(([rel]) => rel) : [])]);
    expect(alene.r.feilet).toEqual(["id3"]);
    expect(new Map(alene.skrevet).get("/srv/saker-klar/c-notat.md")).toMatch(/^# Notat\n\n\[Person 1c?\] ringte om \[Person 2[a-c]\]\./);
    expect(alene.r.stoppet).toBe(stoppEtter ? true : undefined);
    // And the copies were in fact made ahead: a later file coded before an earlier one's copy was written.
    const førSkrevet = (h: string[], kode: string, skrevet: string) => h.indexOf(kode) >= 0 && h.indexOf(kode) < h.indexOf(skrevet);
    expect(førSkrevet(alene.hendelser, "koder id1", "skrevet a-brev.txt")).toBe(false);
    expect(førSkrevet(sammen.hendelser, "koder id1", "skrevet a-brev.txt")).toBe(true);
  });

  it("makes a large file alone: none begun beside it, and it not before the file ahead is written", async () => {
    const { hendelser } = await skrivAlle({ sammen: true, stor: 1 });
    const før = (a: string, b: string) => hendelser.indexOf(a) < hendelser.indexOf(b);
    expect([før("skrevet a-brev.txt", "koder id1"), før("skrevet b-liste.csv", "koder id2")]).toEqual([true, true]);
    // The files after it are made ahead again.
    expect(før("koder id3", "skrevet c-notat.md")).toBe(true);
  });
});
