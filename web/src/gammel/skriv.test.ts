import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { entityKeyFor, type Funn, type Funntypeid } from "../detect/funn";
import type { Skanneresultat } from "../kjoring/skann";
import type { Kodemotor, Vertsflate } from "../kjoring/kopiskriver";
import { verdimotor } from "../kjoring/kopitesthjelp";
import { foreldermappe } from "../kjoring/kopinavn";
import { skrivKopier, type Gammelskriving } from "./skriv";
import { BEHOLD, type Retting } from "../documents/merkelapper";
import { funnI } from "../koder/testfunn";
import { tilBase64 } from "../grunn/tekstkoding";
import { pseudonymnokler } from "../pseudonymer/nokler";
import type { Merking } from "../retting/handlinger";
import { koderForMerking, kodemotorForMerking, rensedeSpenn } from "./gjennomgang";
import { byggstempel, dennesBygg, ocrSpraklinjer } from "./rapport";
import { Bildeleserfeil } from "../documents/bildeleser";
import { STIFIL } from "../detect/finnfunn";
import { rewriteWorkbook } from "../documents/kontorskriving";
import { kontorfil } from "../documents/testhjelp";
import { arbeidsboknavn } from "../kjoring/kontorkopi";

const KARI = "Kari Nordmann";
const OLA = "Ola Hansen";
const BYGG = "12.11., 17:40";

let nr = 0;
function f(fileId: string, type: Funntypeid, text: string, accepted = true): Funn {
  nr += 1;
  return { id: `f${nr}`, fileId, type, text, start: 0, end: text.length, confidence: 1, source: "regel", accepted, entityKey: `${type}:${text.toLowerCase()}` };
}

type Filinn = { rel: string; text: string; notat?: string };

function skann(kilde: string, filer: Filinn[], ekstra: Partial<Skanneresultat> = {}): Skanneresultat {
  return {
    kilde, som: "mappe", typer: new Set<Funntypeid>(["person"]), mottaker: "",
    // No checksum: an unchanged plain text would then be copied from the source's bytes, read from a host this test has not.
    filer: filer.map(({ rel, text, notat }, i) => ({
      id: `id${i}`, path: `${kilde}/${rel}`, relative: rel, name: rel, ext: rel.split(".").pop()!, size: text.length, text,
      blocks: [], ...(notat ? { notat } : {}),
    })) as unknown as Skanneresultat["filer"],
    funn: [], rader: [], stier: [], bildeanalyser: {}, skannede: {}, tiffsider: {}, medieanalyser: {}, medieFeil: {}, lesefeil: {},
    bildeleserFeil: [], ocrSprak: [], ruteminne: {}, rorTreff: null, leser: { lest: 0, privat: 0, medModell: 0 }, setningsmodell: false,
    ...ekstra,
  };
}

/** The host in memory: the copy folder beside the source, the written files by path. */
function vert(s: Skanneresultat) {
  const skrevet = new Map<string, string>();
  const v: Vertsflate = {
    lagEksportmappe: async (root, suffix, navn) => `${foreldermappe(root)}/${navn}-${suffix}`,
    writeFileB64: async (p, d) => void skrevet.set(p, atob(d)),
    writeTextFile: async (p, t) => void skrevet.set(p, t),
    listDocuments: async () => s.filer.map((x) => ({ path: x.path, size: x.size })),
    listUkjente: async () => [],
  };
  return { v, skrevet };
}

async function skriv(s: Skanneresultat, funn: Funn[], ekstra: Partial<Gammelskriving> = {}) {
  const h = vert(s);
  const u = await skrivKopier({
    skanning: s, funn, typer: s.typer, merking: "merkelapper", pikselerAnsikter: true, rettinger: [],
    motor: verdimotor({ [KARI]: "[PERSON_1]", [OLA]: "[PERSON_2]" }), vert: h.v, bygg: BYGG, ...ekstra,
  });
  const rapport = h.skrevet.get(`${u.mappe}/${u.rapportNavn}`)!;
  return { u, rapport, skrevet: h.skrevet };
}

/** A section of the report: its heading's lines up to the empty line. */
function seksjon(rapport: string, overskrift: string): string[] | null {
  const linjer = rapport.split("\n");
  const i = linjer.indexOf(overskrift);
  if (i < 0) return null;
  const slutt = linjer.indexOf("", i);
  return linjer.slice(i + 1, slutt < 0 ? undefined : slutt);
}

describe("the older screen's copies", () => {
  it("a copy in which the verifier still finds a value is not written, stands only under «Ikke skrevet», and leaves no note behind", async () => {
    const s = skann("/srv/saker", [
      { rel: "a.txt", text: `Til ${KARI}.`, notat: "vedlegget er tatt ut: bilag" },
      { rel: "b.txt", text: `Fra ${OLA}.`, notat: "et felt er tatt ut: skjema" },
    ]);
    const base = verdimotor({ [KARI]: "[PERSON_1]", [OLA]: "[PERSON_2]" });
    // b.txt's coding misses its value, as a rewriter that leaves one behind would.
    const motor: Kodemotor = { ...base, kodTekst: (id, t) => (id === "id1" ? t : base.kodTekst(id, t)) };
    const { u, rapport, skrevet } = await skriv(s, [f("id0", "person", KARI), f("id1", "person", OLA)], { motor });

    expect([...skrevet.keys()].sort()).toEqual(["/srv/saker-klar/a.txt", "/srv/saker-klar/rapport.txt"]);
    expect(u.skrevne).toEqual(["id0"]);
    expect(u.ikkeSkrevet).toEqual([expect.stringMatching(/^b\.txt — ikke skrevet: .+ står igjen \(.+\)$/)]);
    expect(u.ikkeIKopimappen).toEqual([]);
    expect(seksjon(rapport, "Ikke skrevet (noe sto igjen):")).toEqual(u.ikkeSkrevet);
    expect(rapport).toContain("ADVARSEL: noen kopier ble IKKE skrevet, fordi noe sto igjen etter rensing. Se listen under.");
    // Only the written file's note is left; the unwritten one is in no other list.
    expect(seksjon(rapport, "Merknader:")).toEqual(["a.txt — vedlegget er tatt ut: bilag"]);
    expect(rapport.match(/b\.txt/g)).toHaveLength(1);
    for (const borte of ["Kunne ikke skrives", "Skrevet, men noe står igjen", "Kontrollert: hver kopi"]) expect(rapport).not.toContain(borte);
    expect(rapport).not.toContain(OLA);
    expect(u.rapportHoldt).toBe(false);
  });

  it("writes the report in this screen's lines: build stamp, marking, the kept findings and those replaced anyway", async () => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: `${KARI} og ${OLA}. ${KARI}` }]);
    const kari = f("id0", "person", KARI);
    // Kept in one place, replaced all the same where it stands again; Ola is kept and stays.
    const kariBeholdt = { ...f("id0", "person", KARI, false), start: 24, end: 24 + KARI.length };
    const ola = { ...f("id0", "person", OLA, false), start: 17, end: 17 + OLA.length };
    const { u, rapport } = await skriv(s, [kari, kariBeholdt, ola], { motor: verdimotor({ [KARI]: "[PERSON_1]" }) });
    const linjer = rapport.split("\n");
    expect(linjer.slice(0, 5)).toEqual(["Vuzuv — eksportrapport", `Bygg: ${BYGG}`, "Kilde: saker", "Skrevet: saker-klar (ved siden av kilden)", "Filer: 1"]);
    expect(rapport).toContain("\nByttet ut: 2 av 3\n");
    expect(rapport).toContain("\nSpor: Vuzuv.\nMerking: merkelapper (nummereres på nytt hver gang, kan ikke gjøres om).\nMotor: norske regler\n");
    expect(seksjon(rapport, "Satt til «Beholdes» (ikke kontrollert):")).toEqual([expect.stringMatching(/^ {2}.+: 1$/)]);
    expect(seksjon(rapport, "Satt til «Beholdes», men byttet likevel:")).toEqual([
      expect.stringMatching(/^ {2}.+: 1$/),
      "  Samme verdi skal byttes et annet sted i filen, eller den er en del av en verdi som byttes.",
    ]);
    expect(rapport.trimEnd().split("\n").at(-1)).toBe("Originalmappen er uendret. Kontrollert etterpå: 1 fil, samme størrelse.");
    expect(u).toMatchObject({ skrevet: 1, rapportHoldt: false, kildeAdvarsel: null, pseudonymer: null, bildeleser: null, urørt: null });
  });

  it("a report that would name the source's parent folder is held back and written in its short form", async () => {
    const forelder = "/srv/Åse Ødegård";
    // The host's message spells the folder half composed, half not: the path filter misses it, the NFC check does not.
    const blandet = `/srv/${"Å".normalize("NFC")}se Ødega\u030ard`;
    const s = skann(`${forelder}/saker`, [{ rel: "a.txt", text: `Til ${KARI}.` }], {
      lesefeil: { "brev.docx": `kunne ikke åpnes: ${blandet}/saker/brev.docx` },
    });
    const { u, rapport } = await skriv(s, [f("id0", "person", KARI)]);
    expect(u.rapportHoldt).toBe(true);
    const linjer = rapport.trimEnd().split("\n");
    expect(linjer.slice(0, 5)).toEqual(["Vuzuv — eksportrapport", `Bygg: ${BYGG}`, "Kilde: saker", "Skrevet: saker-klar (ved siden av kilden)", "Filer: 1"]);
    expect(linjer).toContain("Byttet ut: 1 av 1");
    expect(linjer.slice(-4)).toEqual([
      "",
      "Rapporten er holdt tilbake: en linje i den inneholdt fortsatt en opplysning som skulle vært borte.",
      "Kopiene er kontrollert hver for seg før de ble skrevet.",
      "Originalmappen er uendret. Kontrollert etterpå: 1 fil, samme størrelse.",
    ]);
    expect(rapport.normalize("NFC")).not.toContain(forelder);
    for (const borte of ["Antall per type:", "Restrisiko:", "Kunne ikke leses"]) expect(rapport).not.toContain(borte);
    // The screen still lists the file that is missing, with its reason and without the path.
    expect(u.ikkeIKopimappen).toEqual([expect.stringMatching(/^brev\.docx — kunne ikke åpnes: /)]);
    expect(u.ikkeIKopimappen[0].normalize("NFC")).not.toContain(forelder);
  });

  it.each([
    ["merkelapper", undefined, ["Merking: merkelapper (nummereres på nytt hver gang, kan ikke gjøres om)."], []],
    ["pseudonymer", "9f8e7d6c", [
      "Merking: pseudonymer med nøkkel 9f8e7d6c (AES-SIV). 2 personer og verdier, 2 skrivemåter.",
      "Hver kode har teksten i seg, kryptert med AES-SIV. Med nøkkel\n9f8e7d6c gjøres den om til nøyaktig den teksten som sto der, også på en",
      "alt i kopien. Ta vare på de 24 ordene (Vuzuv → Pseudonymer): uten dem kan\ningen gjøre kopien om om maskinen går tapt.",
    ], ["Regner ut pseudonymene…"]],
  ] as const)("marks with %s: the report's lines, the screen's summary and the progress", async (merking, nokkelId, linjer, ekstraFramdrift) => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: `${KARI} og ${OLA}.` }]);
    const framdrift: string[] = [];
    const motor = { ...verdimotor({ [KARI]: "[PERSON_1]", [OLA]: "[PERSON_2]" }), ...(nokkelId ? { nokkelId } : {}) };
    const { u, rapport } = await skriv(s, [f("id0", "person", KARI), f("id0", "person", OLA)], { merking, motor, notat: (t) => framdrift.push(t) });
    for (const l of linjer) expect(rapport).toContain(l);
    expect(u.pseudonymer).toEqual(nokkelId ? { nokkelId, verdier: 2, skrivemåter: 2 } : null);
    expect(framdrift).toEqual([
      "Lager rensede kopier ved siden av originalene…", ...ekstraFramdrift, "Lager rensede kopier ved siden av originalene…",
      "Skriver a.txt", "Kontrollerer a.txt", "Skriver rapporten",
    ]);
  });

  it("applies the stored corrections of «Rett» to the labels of the text copy, the n-th place only or all", async () => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: `${OLA}, ${OLA} og ${OLA} bor hos ${KARI}.` }, { rel: "b.txt", text: `${OLA} skrev.` }]);
    const funn = [f("id0", "person", OLA), f("id0", "person", KARI), f("id1", "person", OLA)];
    const { skrevet } = await skriv(s, funn, {
      rettinger: [{ fileId: "id0", token: "[PERSON_2]", nr: 3, til: "[BY]" }, { fileId: "id1", token: "[PERSON_2]", nr: 0, til: "[VIRKSOMHET]" }],
    });
    expect(skrevet.get("/srv/saker-klar/a.txt")).toBe("[PERSON_2], [PERSON_2] og [BY] bor hos [PERSON_1].");
    expect(skrevet.get("/srv/saker-klar/b.txt")).toBe("[VIRKSOMHET] skrev.");
  });

  it.each([
    ["every file in the copy folder", {}, "Ingenting ble byttet ut: funnet er satt til «Beholdes». Kopien har de samme opplysningene som originalen."],
    // A name in a file left out is replaced in the report's lists: the copy itself still holds what the original held.
    ["a name in the name of a file left out", { lesefeil: { [`${KARI}.docx`]: "kunne ikke åpnes" } },
      "Ingenting ble byttet ut: funnet er satt til «Beholdes». Kopien har de samme opplysningene som originalen, bortsett fra navnene i listene over filer som ikke er med."],
  ] as const)("nothing replaced, %s: the report and the screen say so, with no verification statement", async (_navn, ekstra, urørt) => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: `Til ${OLA}.` }], ekstra);
    const navn = (t: string) => t.split(KARI).join("[PERSON_1]");
    const { u, rapport } = await skriv(s, [f("id0", "person", OLA, false), f(STIFIL, "person", KARI)], { motor: { ...verdimotor({}), navn } });
    expect(u.urørt).toBe(urørt);
    expect(rapport).toContain(`\n${u.urørt}\nSpor: Vuzuv.\n`);
    expect(rapport).not.toContain("Kontrollert: hver kopi");
    expect(rapport).not.toContain("Behold originalene");
    expect(rapport).not.toContain(KARI);
  });

  it.each([
    ["an error of its own", new Error("Det er ikke mer plass på disken."), "b.txt — Det er ikke mer plass på disken.", false],
    ["the image reader", new Bildeleserfeil("Bildeleseren svarte ikke på 90 sekunder."),
      "b.txt — ikke kontrollert: bildeleseren svarte ikke (Bildeleseren svarte ikke på 90 sekunder.)", true],
  ] as const)("a file that fails with %s is listed as not written, with its reason", async (_navn, feil, linje, bildeleser) => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: `Til ${KARI}.` }, { rel: "b.txt", text: `Fra ${OLA}.` }]);
    const base = verdimotor({ [KARI]: "[PERSON_1]", [OLA]: "[PERSON_2]" });
    const motor: Kodemotor = { ...base, kodTekst: (id, t) => (id === "id1" ? Promise.reject(feil) : base.kodTekst(id, t)) };
    const { u, rapport } = await skriv(s, [f("id0", "person", KARI), f("id1", "person", OLA)], { motor });
    expect(u.skrevne).toEqual(["id0"]);
    expect(u.ikkeIKopimappen).toEqual([linje]);
    expect(seksjon(rapport, "Kunne ikke skrives — disse mangler i kopimappen:")).toEqual([linje]);
    // The image-reader message stands in the report, right after the file count.
    const melding = "Bildeleseren i Linux svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens mappen på nytt.";
    expect(u.bildeleser).toEqual(bildeleser ? { melding, i: "rapporten" } : null);
    expect(rapport.includes(`\nFiler: 1 av 2 — 1 ligger ikke i kopimappen (se under)\n${melding}\nByttet ut:`)).toBe(bildeleser);
  });

  it("no group and no accepted finding writes nothing and says why", async () => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: `Til ${KARI}.` }]);
    const h = vert(s);
    await expect(
      skrivKopier({ skanning: s, funn: [f("id0", "person", KARI, false)], typer: new Set(), merking: "merkelapper", pikselerAnsikter: true, rettinger: [], motor: verdimotor({}), vert: h.v }),
    ).rejects.toThrow("Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.");
    expect(h.skrevet.size).toBe(0);
  });
});

describe("the report's build stamp", () => {
  it.each([
    [new Date(2026, 10, 12, 17, 40), "12.11., 17:40"],
    [new Date(2027, 0, 3, 8, 5), "03.01., 08:05"],
    [new Date(2026, 11, 31, 23, 59), "31.12., 23:59"],
  ])("%s gives %s", (tid, stempel) => {
    expect(byggstempel(tid)).toBe(stempel);
  });

  it("is the build's own time, set when the front end is built", () => {
    expect(dennesBygg()).toMatch(/^\d\d\.\d\d\., \d\d:\d\d$/);
  });
});

describe("what the report says of the images' languages", () => {
  const ANNET = ["Æ, ø og å kan komme ut som ae, o og a. Kjente verdier finnes likevel, men et", "navn som bare står i et bilde kan bli lest feil. Se over bildene."];
  it.each([
    [["nor"], ["Bildene er lest med norsk tekstgjenkjenning (nor)."]],
    [["nb-NO", "nn"], ["Bildene er lest med norsk tekstgjenkjenning (nb-NO, nn)."]],
    [["nor", "dan", "swe"], ["Bildene er lest med nor, dan, swe: æ, ø og å leses, men norske ord kan bli rettet feil.", "Se over bildene."]],
    [["eng"], ["Merk: maskinen leser ikke norsk (bildene er lest med eng).", ...ANNET]],
    [["nor", "eng"], ["Merk: maskinen leser ikke norsk (bildene er lest med nor, eng).", ...ANNET]],
    [[], ["Merk: maskinen leser ikke norsk.", ...ANNET]],
  ])("%j", (sprak, linjer) => {
    const ut = ocrSpraklinjer(sprak);
    expect(ut).toEqual(linjer);
    expect(ut.join(" ")).not.toMatch(/Windows/);
  });
});

const A = "Ola Hansen ringte Kari Nordmann. Ola Hansen skrev til [PERSON_4] og Ola Hansen svarte.";
const B = "Kari Nordmann møtte Per Olsen.";

const funn = [
  ...funnI(A, [["person", "Ola Hansen"], ["person", "Kari Nordmann"], ["person", "Ola Hansen"], ["person", "Ola Hansen"]], "id0"),
  // Kept here, replaced anyway since it is replaced in the other file.
  ...funnI(B, [["person", "Kari Nordmann"], ["person", "Per Olsen"]], "id1").map((f, i) => (i === 0 ? { ...f, accepted: false } : f)),
];

/** The cleaned view's text, as the review draws it. */
function renset(tekst: string, spenn: readonly { start: number; end: number; token: string }[]): string {
  let ut = "";
  let her = 0;
  for (const s of spenn) {
    if (s.start < her) continue;
    ut += tekst.slice(her, s.start) + (s.token === BEHOLD ? tekst.slice(s.start, s.end) : s.token);
    her = s.end;
  }
  return ut + tekst.slice(her);
}

const RETTINGER: Retting[] = [{ fileId: "id0", token: "[PERSON_5]", nr: 3, til: "[BY]" }];

// The copies and the review's cleaned view must say the same: the same codes,
// numbered from the same place, with the same corrections of «Rett».
describe("the copies and the cleaned view", () => {
  it.each<[string, Merking, Retting[]]>([
    ["labels", "merkelapper", []],
    ["labels with a stored «Rett»", "merkelapper", RETTINGER],
    ["pseudonyms", "pseudonymer", []],
  ])("%s: every copy holds the text the review shows", async (_navn, merking, rettinger) => {
    const s = skann("/srv/saker", [{ rel: "a.txt", text: A }, { rel: "b.txt", text: B }]);
    const nokkel = await pseudonymnokler(tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 5 + 3) & 0xff)));
    const h = vert(s);
    const u = await skrivKopier({
      skanning: s, funn, typer: s.typer, merking, pikselerAnsikter: true, rettinger, vert: h.v, bygg: "1.1., 00:00",
      // Labels through the writer's own engine; pseudonyms need a key, given here as the review gets it.
      ...(merking === "pseudonymer" ? { motor: await kodemotorForMerking(merking, s.filer, funn, async () => nokkel) } : {}),
    });
    expect(u.skrevne).toEqual(["id0", "id1"]);
    const koder = await koderForMerking(merking, s.filer, async () => nokkel)(funn);
    for (const fil of s.filer) {
      const vist = renset(fil.text, rensedeSpenn(fil, koder, rettinger));
      const kopi = h.skrevet.get(`/srv/saker-klar/${fil.relative}`)!;
      expect(kopi.startsWith(vist), `${fil.relative}:\n${kopi}\n${vist}`).toBe(true);
      expect(vist).not.toMatch(/Ola|Kari|Per Olsen/u);
    }
    if (merking === "merkelapper") {
      // Numbered on from the label the text already held; the third Ola of a.txt is a place only where «Rett» said so.
      expect(h.skrevet.get("/srv/saker-klar/a.txt")).toBe(
        rettinger.length
          ? "[PERSON_5] ringte [PERSON_6]. [PERSON_5] skrev til [PERSON_4] og [BY] svarte."
          : "[PERSON_5] ringte [PERSON_6]. [PERSON_5] skrev til [PERSON_4] og [PERSON_5] svarte.",
      );
    }
  });
});

// LibreOffice's workbook names «Lise Berg» as its author; a company is laid into its properties here.
describe("the people and company in a workbook's properties", () => {
  const LISE = "Lise Berg";
  const FIRMA = "Berg Regnskap AS";
  async function egenskaper(merking: Merking, funn: Funn[]) {
    const zip = await JSZip.loadAsync(kontorfil("libreoffice.xlsx"));
    const app = (await zip.file("docProps/app.xml")?.async("string")) ?? '<?xml version="1.0"?><Properties></Properties>';
    zip.file("docProps/app.xml", app.replace("</Properties>", `<Company>${FIRMA}</Company></Properties>`));
    const inn = await zip.generateAsync({ type: "uint8array" });
    const filer = [{ id: "id0", relative: "regnskap.xlsx", text: `${LISE} i ${FIRMA}` }];
    const nokkel = await pseudonymnokler(tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 1) & 0xff)));
    const motor = await kodemotorForMerking(merking, filer, funn, async () => nokkel);
    const ut = await JSZip.loadAsync(await rewriteWorkbook(inn, () => [], [], arbeidsboknavn(motor)));
    const les = async (del: string, felt: string) => new RegExp(`<${felt}>([^<]*)<`).exec((await ut.file(del)?.async("string")) ?? "")?.[1];
    return { forfatter: await les("docProps/core.xml", "dc:creator"), firma: await les("docProps/app.xml", "Company") };
  }

  it.each<[string, Merking, Funntypeid[], RegExp, RegExp]>([
    // The author found in the text gets its own code; a company no finding names gets the bare company code.
    ["pseudonyms, the author found", "pseudonymer", ["person"], /^\[PERSON_[0-9A-Z]{10,}-[^\]]+\]$/, /^\[VIRKSOMHET\]$/],
    ["pseudonyms, both found", "pseudonymer", ["person", "virksomhet"], /^\[PERSON_[0-9A-Z]{10,}-[^\]]+\]$/, /^\[VIRKSOMHET_[0-9A-Z]{10,}-[^\]]+\]$/],
    ["pseudonyms, neither found", "pseudonymer", [], /^\[PERSON\]$/, /^\[VIRKSOMHET\]$/],
    ["labels", "merkelapper", ["person", "virksomhet"], /^\[PERSON_1\]$/, /^\[VIRKSOMHET_1\]$/],
  ])("%s", async (_navn, merking, typer, forfatter, firma) => {
    const funn = [f("id0", "person", LISE), { ...f("id0", "virksomhet", FIRMA), start: LISE.length + 3, end: LISE.length + 3 + FIRMA.length }]
      .filter((x) => typer.includes(x.type)).map((x) => ({ ...x, entityKey: entityKeyFor(x.type, x.text) }));
    const e = await egenskaper(merking, funn);
    expect(e.forfatter).toMatch(forfatter);
    expect(e.firma).toMatch(firma);
  });
});
