// «Rett» end to end in the front end: the real host client, reader, checks,
// label list and merges; only the host's answers are scripted, the model's
// replies among them as the outside input.
import { afterEach, describe, expect, it } from "vitest";
import { finnFunn, type Blokk } from "../detect/finnfunn";
import type { Funn } from "../detect/funn";
import { blokkfinner, merkelappliste, type Merkelapp, type Retting } from "../documents/merkelapper";
import { kontorfil } from "../documents/testhjelp";
import { hentTekst } from "../documents/tekstuttrekk";
import { funnI } from "../koder/testfunn";
import { _mottaHendelse } from "../vert/ipc";
import { merkelappkoder, rett, vertsmotor, type Rettfil, type Rettgrunnlag, type Rettsvar } from "./rett";

interface Kall {
  k: string;
  a: { prompt?: string; pelk?: boolean; form?: unknown; modelPath?: unknown };
}
type Modellsvar = string | { feil: string };

/** The shell as the page sees it: the engine commands answered from a script of model replies. */
function motorskall(svar: Modellsvar[], start: { hendelser?: { phase: string; detail: string }[]; feil?: string } = {}) {
  const kall: Kall[] = [];
  const igjen = [...svar];
  (globalThis as Record<string, unknown>).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m) as Kall;
          kall.push({ k, a });
          if (k === "engine_start") {
            for (const h of start.hendelser ?? []) _mottaHendelse("engine", { ...h, progress: 0, available: false, model: null });
            return JSON.stringify(start.feil ? { ok: false, v: start.feil } : { ok: true, v: null });
          }
          if (k === "engine_generate") {
            const s = igjen.shift() ?? { feil: "manus tomt" };
            return JSON.stringify(typeof s === "string" ? { ok: true, v: s } : { ok: false, v: s.feil });
          }
          return JSON.stringify({ ok: true, v: null });
        },
      },
    },
  };
  return {
    kall,
    forespørsler: () => kall.filter((c) => c.k === "engine_generate"),
    stopp: () => kall.filter((c) => c.k === "engine_stop").length,
  };
}

afterEach(() => {
  delete (globalThis as Record<string, unknown>).webkit;
});

// The scan: Kari three times in the report, Per once; a workbook; a note whose author stands only uncounted.
const RAPPORT: Rettfil = {
  id: "r", relative: "mappe/rapport.txt", ext: "txt",
  text: "Kari Nordmann ringte Per Olsen fra Storgata 5. Kari Nordmann skrev. Kari Nordmann igjen.",
};
const ARK: Rettfil = { id: "x", relative: "tall.xlsx", ext: "xlsx", text: "Navn\nKari Nordmann\nOla Hansen" };
const NOTAT: Rettfil = {
  id: "n", relative: "notat.docx", ext: "docx", text: "Per Olsen bor i Storgata 5.\nLise Berg",
  blocks: [{ start: 0, end: 27 }, { start: 28, end: 37, utenTelling: true }],
};
const FILER = [RAPPORT, ARK, NOTAT];
const FUNN: Funn[] = [
  ...funnI(RAPPORT.text, [["person", "Kari Nordmann"], ["person", "Per Olsen"], ["person", "Kari Nordmann"], ["person", "Kari Nordmann"]], "r"),
  ...funnI(ARK.text, [["person", "Kari Nordmann"], ["person", "Ola Hansen"]], "x"),
  ...funnI(NOTAT.text, [["person", "Per Olsen"], ["person", "Lise Berg"]], "n"),
];

async function grunnlag(ekstra: Partial<Rettgrunnlag> = {}, filer = FILER, funn = FUNN): Promise<Rettgrunnlag> {
  const lagKoder = merkelappkoder(filer);
  const koder = await lagKoder(funn);
  const liste = merkelappliste(filer, (f) => blokkfinner(f, koder.liste, koder.kart), ekstra.rettinger ?? [], true);
  return { filer, liste, rettinger: [], funn, koder, lagKoder, ...ekstra };
}

const G = await grunnlag();
const merkeFor = (liste: readonly Merkelapp[], tekst: string) => liste.find((m) => m.text === tekst)!.token;
const K = merkeFor(G.liste, "Kari Nordmann");
const P = merkeFor(G.liste, "Per Olsen");
const O = merkeFor(G.liste, "Ola Hansen");
const L = merkeFor(G.liste, "Lise Berg");
/** A label as a user types it: "[PERSON_3]" → "Person 3". */
const skrevet = (token: string) => token.slice(1, -1).replace(/^(\p{L})(\p{L}*)_/u, (_, a: string, b: string) => `${a}${b.toLowerCase()} `);

const REGNEARK = (token: string) =>
  "«Rett» kan ikke bytte bare én forekomst i et regneark: Excel lagrer en tekst som står i flere celler, bare én gang, " +
  `og kopien bytter den i alle cellene. Skriv det uten nummer («${token} er [BY]»), så byttes alle.`;
const BARE_ÅPNE = "Leste bare den åpne filen — skriv «i alle filene» for hele mappen.";
const INGEN = "Ingen merkelapp å bytte, og ingen nye treff.";
const TOMT_RETTESVAR = '{"handlinger":[{"merke":"","nr":6,"til":""}]}';
const TOMT_FUNNSVAR = '{"funn":[{"text":"","type":"health"}]}';
const adresse = (tekst: string) => JSON.stringify({ funn: [{ type: "address", text: tekst }] });

interface Rad {
  navn: string;
  melding: string;
  valgt?: string;
  lagret?: Retting[];
  svar?: Modellsvar[];
  /** The corrections stored afterwards, beyond those stored before. */
  nye?: Retting[];
  tekst: string;
  /** The forms of the requests sent, in order ("handling" or null). */
  former?: (string | null)[];
  /** The files whose text the fallback sent. */
  lest?: string[];
}

const k = skrevet(K);
const rader: Rad[] = [
  {
    navn: "reads a third label without the model and stores it for the open file",
    melding: `Tredje ${k} er By`, valgt: "r",
    nye: [{ fileId: "r", token: K, nr: 3, til: "[BY]" }],
    tekst: `Lest av programmet: 3. ${K} → [BY] i mappe/rapport.txt — trykk «Oppdater kopiene».`,
  },
  {
    navn: "refuses a fourth label the file does not hold",
    melding: `Fjerde ${k} er By`, valgt: "r",
    tekst: `Lest av programmet: 4. ${K} → [BY] — men den merkelappen står ikke i denne filen. Nummeret står i lista til høyre.`,
  },
  {
    navn: "refuses a swap with a label none of the files holds, naming it",
    melding: `Bytt om ${k} og Person 9 i alle filene`, valgt: "r",
    tekst:
      `Lest av programmet: alle ${K} → [PERSON_9], alle [PERSON_9] → ${K} — men [PERSON_9] står ikke i noen av filene, ` +
      "så ingen av byttene er gjort. Nummeret står i lista til høyre.",
  },
  {
    navn: "refuses a number for a label that stands only uncounted",
    melding: `Første ${skrevet(L)} er By`, valgt: "n",
    tekst:
      `Lest av programmet: 1. ${L} → [BY] — men ${L} står bare i forfatter, alt-tekst, lenke eller et innebygd dokument i denne filen, ` +
      `og der byttes alle under ett. Skriv det uten nummer («${L} er [BY]»).`,
  },
  {
    navn: "refuses one occurrence in a workbook",
    melding: `Første ${k} er By`, valgt: "x",
    tekst: `Lest av programmet: 1. ${K} → [BY] — ${REGNEARK(K)}`,
  },
  {
    navn: "stores every occurrence in a workbook",
    melding: `${k} er By`, valgt: "x",
    nye: [{ fileId: "x", token: K, nr: 0, til: "[BY]" }],
    tekst: `Lest av programmet: alle ${K} → [BY] i tall.xlsx — trykk «Oppdater kopiene».`,
  },
  {
    navn: "stores a swap as one new round after the stored ones",
    melding: `Bytt om ${k} og ${skrevet(P)}`, valgt: "r",
    lagret: [{ fileId: "n", token: P, nr: 0, til: "[DATO]", runde: 2 }],
    nye: [{ fileId: "r", token: K, nr: 0, til: P, runde: 3 }, { fileId: "r", token: P, nr: 0, til: K, runde: 3 }],
    tekst: `Lest av programmet: alle ${K} → ${P}, alle ${P} → ${K} i mappe/rapport.txt — trykk «Oppdater kopiene».`,
  },
  {
    navn: "will not change all but one",
    melding: `Alle ${k} er By unntatt den tredje`, valgt: "r",
    tekst:
      "«Rett» kan ikke bytte alle unntatt ett nummer, så ingenting er gjort. Skriv hvert nummer som skal byttes, for eksempel «Første Person 1 er By».",
  },
  {
    navn: "sends a label that is to be kept to the findings",
    melding: `${k} skal ikke byttes`, valgt: "r",
    tekst: `«Rett» bytter én merkelapp mot en annen («Person 2 er By»). Skal ${K} ikke byttes ut, åpne «Treff» og sett funnet til «Beholdes».`,
  },
  {
    navn: "takes none of the model's corrections when it answered only one of two",
    melding: `${k} er By, ${skrevet(P)} er Adresse`, valgt: "r",
    svar: [JSON.stringify({ handlinger: [{ merke: K.slice(1, -1), nr: 0, til: "BY" }] })],
    former: ["handling"],
    tekst: `Modellen: alle ${K} → [BY] — men modellen svarte ikke på alle byttene i beskjeden, så ingen av byttene er gjort.`,
  },
  {
    navn: "notes the workbook refusal of each approved model correction and stores nothing",
    melding: `Første ${k} og første ${skrevet(O)} er By`, valgt: "x",
    svar: [`Svar: {"handlinger":[{"merke":"${K.slice(1, -1)}","nr":1,"til":"BY"},{"merke":"${O.slice(1, -1)}","nr":"1","til":"BY"}]}`],
    former: ["handling"],
    tekst: `Modellen: 1. ${K} → [BY] — ${REGNEARK(K)} Modellen: 1. ${O} → [BY] — ${REGNEARK(O)}`,
  },
  {
    navn: "keeps the approved model corrections in one new round and notes the one that does not fit",
    melding: `${k} og ${skrevet(P)} er By`, valgt: "r",
    svar: [JSON.stringify({ handlinger: [{ merke: K.slice(1, -1), nr: 0, til: "BY" }, { merke: P.slice(1, -1), nr: 0, til: "BY" }, { merke: "PERSON_9", nr: 0, til: "BY" }] })],
    former: ["handling"],
    nye: [{ fileId: "r", token: K, nr: 0, til: "[BY]", runde: 1 }, { fileId: "r", token: P, nr: 0, til: "[BY]", runde: 1 }],
    tekst:
      `Modellen: alle ${K} → [BY] Modellen: alle ${P} → [BY] Modellen: alle [PERSON_9] → [BY] — stemmer ikke med filene eller beskjeden, ` +
      "så det ble ikke gjort. Gjelder mappe/rapport.txt. Trykk «Oppdater kopiene».",
  },
  {
    navn: "notes a failed request and reads the open file for text to remove",
    melding: "Fjern adressen", valgt: "r",
    svar: [{ feil: "Lokal modell svarte ikke (socket lukket)." }, TOMT_FUNNSVAR],
    former: ["handling", null], lest: ["r"],
    tekst: `Modellen svarte ikke: Lokal modell svarte ikke (socket lukket). ${INGEN} ${BARE_ÅPNE}`,
  },
  {
    navn: "goes to the fallback on the generated model's empty correction, and finds nothing in its empty finding",
    melding: "Fjern helseopplysningene", valgt: "n",
    svar: [TOMT_RETTESVAR, TOMT_FUNNSVAR],
    former: ["handling", null], lest: ["n"],
    tekst: `${INGEN} ${BARE_ÅPNE}`,
  },
  {
    navn: "reads every file for «alle filene», the first when none is open",
    melding: "Fjern Storgata 5 i alle filene",
    svar: [TOMT_RETTESVAR, adresse("Storgata 5"), '{"funn":[]}', adresse("Storgata 5")],
    former: ["handling", null, null, null], lest: ["r", "x", "n"],
    tekst: "Fant 2 nye treff i teksten.",
  },
  {
    navn: "reads the first file when none is open",
    melding: "Fjern Storgata 5",
    svar: ["Ingen handlinger.", adresse("Storgata 5")],
    former: ["handling", null], lest: ["r"],
    tekst: `Fant 1 nye treff i teksten. ${BARE_ÅPNE}`,
  },
];

describe("rett", () => {
  it.each(rader.map((r) => [r.navn, r] as const))("%s", async (_navn, rad) => {
    const skall = motorskall(rad.svar ?? []);
    const g = await grunnlag({ valgt: rad.valgt, rettinger: rad.lagret ?? [] });
    const vist: string[] = [];
    const ut = (await rett(rad.melding, g, vertsmotor(), (t) => vist.push(t)))!;
    expect(ut.feil).toBeUndefined();
    expect(ut.tekst).toBe(rad.tekst);
    expect(ut.rettinger).toEqual([...(rad.lagret ?? []), ...(rad.nye ?? [])]);
    const sendt = skall.forespørsler();
    expect(sendt.map((c) => c.a.form)).toEqual(rad.former ?? []);
    expect(sendt.every((c) => c.a.pelk === false)).toBe(true);
    const modell = (rad.former ?? []).length > 0;
    // The server lives only for the model's part, and is stopped exactly once.
    expect(skall.kall.filter((c) => c.k === "engine_start").map((c) => c.a.modelPath)).toEqual(modell ? [null] : []);
    expect(skall.stopp()).toBe(modell ? 1 : 0);
    if (modell) expect(vist[0]).toBe("Snakker med den lokale modellen…");
    const lest = sendt.filter((c) => c.a.form === null).map((c) => FILER.find((f) => c.a.prompt!.endsWith(f.text))!.id);
    expect(lest).toEqual(rad.lest ?? []);
    if (rad.lest) expect(vist.filter((t) => t.startsWith("Leser "))).toHaveLength(rad.lest.filter((id) => id !== "x" || ARK.text.length >= 8).length);
  });

  it("does nothing for an empty message or a scan without files", async () => {
    const skall = motorskall([]);
    expect(await rett("   ", G, vertsmotor())).toBeNull();
    expect(await rett("Tredje Person 1 er By", { ...G, filer: [] }, vertsmotor())).toBeNull();
    expect(skall.kall).toEqual([]);
  });

  it("merges the new hits and moves the stored corrections to the renumbered labels", async () => {
    // The model finds a new name before Kari: every later person code moves up.
    const filer: Rettfil[] = [{ id: "r", relative: "rapport.txt", ext: "txt", text: `Anne Li skrev. ${RAPPORT.text}` }];
    const funn = funnI(filer[0].text, [["person", "Kari Nordmann"], ["person", "Per Olsen"], ["person", "Kari Nordmann"], ["person", "Kari Nordmann"]], "r");
    const lagret: Retting[] = [{ fileId: "r", token: K, nr: 2, til: "[BY]" }];
    const g = await grunnlag({ valgt: "r", rettinger: lagret }, filer, funn);
    const kariFør = g.liste.filter((m) => m.text === "Kari Nordmann").map((m) => m.token);
    expect(kariFør).toEqual([K, "[BY]", K]);
    const skall = motorskall([TOMT_RETTESVAR, JSON.stringify({ funn: [{ type: "person", text: "Anne Li" }] })]);
    const ut = (await rett("Fjern Anne Li", g, vertsmotor()))!;
    expect(ut.tekst).toBe("Fant 1 nye treff i teksten.");
    expect(ut.nye).toBe(1);
    expect(ut.funn!.filter((f) => f.text === "Anne Li")).toHaveLength(1);
    expect(ut.funn!.filter((f) => f.text === "Kari Nordmann").map((f) => f.id)).toEqual(funn.filter((f) => f.text === "Kari Nordmann").map((f) => f.id));
    const etter = merkelappliste(filer, (f) => blokkfinner(f, ut.koder!.liste, ut.koder!.kart), ut.rettinger, true);
    const kari = etter.filter((m) => m.text === "Kari Nordmann").map((m) => m.token);
    expect(kari[1]).toBe("[BY]");
    expect(kari[0]).not.toBe(K);
    expect(kari[2]).toBe(kari[0]);
    expect(ut.rettinger).not.toEqual(lagret);
    expect(skall.stopp()).toBe(1);
  });

  it("asks part by part and says how many parts got no answer", async () => {
    const linje = (n: number) => `Rad ${n}: ${"lorem ipsum ".repeat(82)}`.slice(0, 1000);
    const tekst = [linje(1), `${linje(2).slice(0, 980)} Storgata 5`, linje(3)].join("\n");
    const stor: Rettfil = { id: "s", relative: "stor.txt", ext: "txt", text: tekst };
    const skall = motorskall([TOMT_RETTESVAR, '{"funn":[]}', adresse("Storgata 5"), { feil: "request (36004 tokens) exceeds the available context size (8192 tokens)" }]);
    const ut = (await rett("Fjern adressen", await grunnlag({ valgt: "s" }, [stor], []), vertsmotor()))!;
    const deler = skall.forespørsler().filter((c) => c.a.form === null);
    expect(deler).toHaveLength(3);
    for (const d of deler) expect(d.a.prompt!.length).toBeLessThan(1800 + 1000);
    expect(ut.tekst).toBe("Modellen svarte ikke for 1 av 3 deler av stor.txt. Fant 1 nye treff i teksten.");
    expect(ut.funn!.map((f) => [f.type, tekst.slice(f.start, f.end)])).toEqual([["address", "Storgata 5"]]);
    expect(skall.stopp()).toBe(1);
  });

  it.each<[string, string[], number]>([
    ["three lines of 1,000 characters are three parts", ["a".repeat(1000), "b".repeat(1000), "c".repeat(1000)], 3],
    ["two lines of 800 are one", ["a".repeat(800), "b".repeat(800)], 1],
  ])("%s", async (_navn, linjer, ventet) => {
    const fil: Rettfil = { id: "s", relative: "s.txt", text: linjer.join("\n") };
    const skall = motorskall([TOMT_RETTESVAR, ...linjer.map(() => '{"funn":[]}')]);
    await rett("Fjern navnet", await grunnlag({ valgt: "s" }, [fil], []), vertsmotor());
    expect(skall.forespørsler().filter((c) => c.a.form === null)).toHaveLength(ventet);
  });

  it("shows a failed start by its event and asks nothing, stopping the server all the same", async () => {
    const detalj = "Fant ikke motoren eller modellfilen i pakken. Ingenting lastes ned.";
    const skall = motorskall([], { hendelser: [{ phase: "starter", detail: "Starter lokal modell …" }, { phase: "feil", detail: detalj }] });
    const ut = (await rett(`${k} og ${skrevet(P)} er By`, await grunnlag({ valgt: "r" }), vertsmotor()))!;
    expect(ut).toEqual({ tekst: `Modellen svarte ikke: ${detalj}`, rettinger: [] });
    expect(skall.forespørsler()).toEqual([]);
    expect(skall.stopp()).toBe(1);
  });

  it("hears a start's failure only for that start: the next «Rett» on the same engine asks the model", async () => {
    const motor = vertsmotor();
    motorskall([], { hendelser: [{ phase: "feil", detail: "Modellfilen mangler." }] });
    expect((await rett("Fjern Storgata 5", await grunnlag({ valgt: "r" }), motor))!.tekst).toBe("Modellen svarte ikke: Modellfilen mangler.");
    // After the stop an event is no longer heard.
    _mottaHendelse("engine", { phase: "feil", detail: "sent" });
    const skall = motorskall([TOMT_RETTESVAR, adresse("Storgata 5")]);
    const ut = (await rett("Fjern Storgata 5", await grunnlag({ valgt: "r" }), motor))!;
    expect(ut.tekst).toBe(`Fant 1 nye treff i teksten. ${BARE_ÅPNE}`);
    expect(skall.forespørsler()).toHaveLength(2);
  });

  it.each<[string, Parameters<typeof motorskall>[1], Partial<Rettgrunnlag>, string]>([
    ["a start that fails", { feil: "Kunne ikke starte motoren." }, {}, "Kunne ikke starte motoren."],
    ["codes that cannot be made again", {}, {
      rettinger: [{ fileId: "r", token: "[PERSON_1]", nr: 0, til: "[BY]" }],
      lagKoder: async () => {
        throw new Error("Pseudonymnøkkelen er låst.");
      },
    }, "Pseudonymnøkkelen er låst."],
  ])("shows %s as the screen's error and stops the server", async (_navn, start, ekstra, feil) => {
    const skall = motorskall([TOMT_RETTESVAR, adresse("Storgata 5")], start);
    const g = { ...(await grunnlag({ valgt: "r" })), ...ekstra };
    const ut = (await rett("Fjern Storgata 5", g, vertsmotor()))!;
    expect(ut).toEqual({ tekst: "", feil, rettinger: g.rettinger });
    expect(skall.stopp()).toBe(1);
  });
});

describe("the model's findings as the fallback reads them", () => {
  const vis = (ut: Rettsvar) => (ut.funn ?? []).filter((f) => f.source === "modell").map((f) => `${f.type}:${f.text}@${f.start}`);
  const fallback = async (tekst: string, svar: string, funn: Funn[] = []) => {
    motorskall([TOMT_RETTESVAR, svar]);
    const fil: Rettfil = { id: "f", relative: "f.txt", text: tekst };
    return (await rett("Fjern det private", await grunnlag({ valgt: "f" }, [fil], funn), vertsmotor()))!;
  };
  const json = (...o: { type: string; text: string }[]) => JSON.stringify({ funn: o });
  it.each<[string, string, string, string[]]>([
    ["prose around the JSON", "Kari ringte.", `Her er det:\n${json({ type: "person", text: "Kari" })}\nHilsen modellen`, ["person:Kari@0"]],
    ["an object with a syntax error is skipped, the rest read", "Kari bor i Storgata 5.",
      '{"funn":[{"type":"person","text":"Kari",}, {"type":"address","text":"Storgata 5"}]}', ["address:Storgata 5@11"]],
    ["a big city is no address on the track the fallback reads with", "Kari bor i Oslo.", json({ type: "address", text: "Oslo" }), []],
    ["a known given name is a person, a title is not", "Leder: Kari", json({ type: "person", text: "Kari" }, { type: "person", text: "Leder" }), ["person:Kari@7"]],
    // A labelled one-word secret is short: it stands only where the text says secret.
    ["a short password where the text says secret", "Passord: sommerfugl", json({ type: "secret", text: "passord: sommerfugl" }), ["secret:sommerfugl@9"]],
    ["and not where it does not", "Vi så en sommerfugl.", json({ type: "secret", text: "passord: sommerfugl" }), []],
    // Under eight characters no secret is taken from the model at all.
    ["a password of six letters", "passord: hunter", json({ type: "secret", text: "passord: hunter" }), []],
    ["a value three times gives three findings", "Kari, Kari og Kari.", json({ type: "person", text: "Kari" }), ["person:Kari@0", "person:Kari@6", "person:Kari@14"]],
  ])("%s", async (_navn, tekst, svar, ventet) => {
    expect(vis(await fallback(tekst, svar))).toEqual(ventet);
  });

  it("drops a model date inside a rule date", async () => {
    const tekst = "Møtet var 12.03.2024 klokka ti.";
    const dato = funnI(tekst, [["date", "12.03.2024"]], "f");
    const ut = await fallback(tekst, json({ type: "date", text: "12.03" }), dato);
    expect(ut.funn!.map((f) => `${f.type}:${f.text}`)).toEqual(["date:12.03.2024"]);
    expect(ut.tekst).toContain(INGEN);
  });

  it("gives one finding for a value in both readings of a LibreOffice document with tracked changes", async () => {
    const u = await hentTekst({ ext: "docx" }, kontorfil("libreoffice-endringer.docx"));
    expect(u.sporet?.length).toBeGreaterThan(0);
    const fil: Rettfil = { id: "d", relative: "endringer.docx", ext: "docx", text: u.text, blocks: u.blocks, sporet: u.sporet };
    const iBegge = (u.text.match(/Storgata 5/g) ?? []).length;
    expect(iBegge).toBeGreaterThanOrEqual(2);
    motorskall([TOMT_RETTESVAR, ...Array.from({ length: 10 }, () => adresse("Storgata 5"))]);
    const regel = finnFunn(u.text, "d", u.blocks as Blokk[], u.rader).filter((f) => f.type !== "address");
    const ut = (await rett("Fjern adressen", await grunnlag({ valgt: "d" }, [fil], regel), vertsmotor()))!;
    const par = u.sporet![0];
    const i = (spenn: readonly { start: number; end: number }[]) => (f: Funn) => spenn.some((b) => b.start <= f.start && f.end <= b.end);
    const adresser = ut.funn!.filter((f) => f.type === "address" && f.text === "Storgata 5");
    // One for the paragraph's two readings, in the visible one; the line elsewhere keeps its own.
    expect(adresser.filter(i([...par.synlig, ...par.andre]))).toHaveLength(1);
    expect(adresser.filter(i(par.synlig))).toHaveLength(1);
    expect(adresser).toHaveLength(iBegge - 1);
    expect(ut.tekst).toBe(`Fant ${iBegge - 1} nye treff i teksten.`);
  });
});
