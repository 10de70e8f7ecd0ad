// @isolert: replaces the file host (brukFilvert)
import delt from "../../../delt.json";
import { describe, expect, it } from "vitest";
import { PDFDocument } from "pdf-lib";
import type { Funn, Funntypeid } from "../detect/funn";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import type { Spenn } from "../revisjon/kopikontroll";
import { finnFunn } from "../detect/finnfunn";
import { hvelvnokler } from "../pseudonymer/hvelv";
import { UKJENTE_IKKE_LISTET, identitetskroker, merkingslinjer, skrivKopier, tallMedVerdiSomStrenger, type Kodemotor, type Skanneresultat, type Skrivevalg, type Vertsflate } from "./kopiskriver";
import type { Boktilgang } from "./mottakerbok";
import { HJEMMELFIL, hjemmelFraJobb } from "./leveranse";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { hentTekst } from "../documents/tekstuttrekk";
import { ENDRET_SIDEN_LEST, sjekksumFor } from "./kildelesing";
import { brukFilvert } from "./kopitesthjelp";

const KARI = "Kari Nordmann";

let nr = 0;
function f(fileId: string, type: Funntypeid, text: string, accepted = true): Funn {
  nr += 1;
  return { id: `f${nr}`, fileId, type, text, start: 0, end: text.length, confidence: 1, source: "regel", accepted, entityKey: `${type}:${text.toLowerCase()}` };
}

/** A stand-in for the code engine: every known value becomes its code, wherever it stands in plain text. */
function motor(verdier: Record<string, string>, navnOgså = true): Kodemotor {
  const bytt = (t: string) => Object.entries(verdier).reduce((s, [v, k]) => s.split(v).join(k), t);
  return {
    kodTekst: (_id, t) => bytt(t),
    navn: navnOgså ? bytt : (t) => t,
    harVerdier: true,
    finner: () => (t) => {
      const ut: Spenn[] = [];
      for (const [v, token] of Object.entries(verdier)) for (let i = t.indexOf(v); i >= 0; i = t.indexOf(v, i + 1)) ut.push({ start: i, end: i + v.length, token });
      return ut;
    },
  };
}

/** A host in memory: the written files by path. */
function vert(kilde: Skanneresultat) {
  const skrevet = new Map<string, string>();
  const mapper: string[] = [];
  const v: Vertsflate = {
    lagEksportmappe: async (root, suffix, navn) => {
      const m = `/srv/${navn}-${suffix}`;
      mapper.push(`${root}|${m}`);
      return m;
    },
    writeFileB64: async (p, d) => void skrevet.set(p, new TextDecoder().decode(fraBase64(d))),
    writeTextFile: async (p, t) => void skrevet.set(p, t),
    listDocuments: async () => kilde.filer.map((x) => ({ path: x.path, size: x.size })),
    listUkjente: async () => [],
  };
  return { v, skrevet, mapper };
}

function skanning(filer: [string, string][], kildenavn = "saker"): Skanneresultat {
  return {
    kilde: `/srv/${kildenavn}`,
    filer: filer.map(([rel, text], i) => ({
      id: `id${i}`, path: `/srv/${kildenavn}/${rel}`, relative: rel, name: rel.split("/").pop()!, ext: rel.split(".").pop()!, size: text.length, text,
    })),
    typer: ["person", "fnr"],
  };
}

describe("copy writer", () => {
  it("writes text copies, verifies them and reports", async () => {
    const s = skanning([["notat.txt", `Saken gjelder ${KARI}.`], ["data.json", JSON.stringify({ navn: KARI })], ["tabell.csv", `navn;by\n${KARI};Bergen`]]);
    const h = vert(s);
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v });
    expect(r.mappe).toBe("/srv/saker-klar");
    expect(r.skrevne).toEqual(["id0", "id1", "id2"]);
    expect(h.skrevet.get("/srv/saker-klar/notat.txt")).toBe("Saken gjelder [Person 1].");
    expect(JSON.parse(h.skrevet.get("/srv/saker-klar/data.json")!)).toEqual({ navn: "[Person 1]" });
    const rapport = h.skrevet.get("/srv/saker-klar/rapport.txt")!;
    expect(rapport).toContain("Filer: 3\n");
    // The version, as the restore report says it.
    expect(rapport).toContain(`\nBygg: ${delt.versjon}\n`);
    expect(rapport).toContain("Byttet ut: 1 av 1");
    expect(rapport).toContain("Originalmappen er uendret. Kontrollert etterpå: 3 filer, samme størrelse.");
    expect(rapport).toContain("Spor: Vuzuv.\nMerking: merkelapper med faste numre («[Person 4814887]»). De kan ikke gjøres om.\nMotor: norske regler");
    expect(rapport).not.toContain(KARI);
    expect(r.rapportHoldt).toBe(false);
    expect(r.medMangler).toEqual([]);
  });

  it("a source whose unread files cannot be listed says so in the report instead of listing none", async () => {
    const s = skanning([["notat.txt", `Saken gjelder ${KARI}.`]]);
    const h = vert(s);
    h.v.listUkjente = async () => {
      throw new Error("Ingen tilgang.");
    };
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v });
    expect(r.skrevne).toEqual(["id0"]);
    expect(h.skrevet.get("/srv/saker-klar/rapport.txt")).toContain(`Merknader:\n${UKJENTE_IKKE_LISTET}\n`);
  });

  it("a value that also stands Base64-encoded in a JSON string gives a written copy listed as not clean", async () => {
    const setning = `Vedlagt ligger brevet som ${KARI} sendte til kommunen i fjor høst.`;
    const b64 = tilBase64(new TextEncoder().encode(setning));
    const s = skanning([["data.json", JSON.stringify({ navn: KARI, vedlegg: b64 })]]);
    const h = vert(s);
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v });
    expect(h.skrevet.has("/srv/saker-klar/data.json")).toBe(true);
    expect(r.medMangler).toEqual([expect.objectContaining({ navn: "data.json", grunn: "[Person 1] står igjen" })]);
    expect(r.ikkeRent[0]).toMatch(/^data\.json — \[Person 1\] står igjen \(.*\(base64\)\)$/);
    expect(h.skrevet.get("/srv/saker-klar/rapport.txt")).toContain("Skrevet, men noe står igjen (se over det før kopien sendes):");
  });

  // The value search codes first the texts the search list finds a remaining code in, searched together; a code
  // that search misses (here: a finder that finds nothing in a text of several lines) still gets its value.
  it.each([
    ["found in the texts searched together", (t: string) => t],
    ["missed there, found coding the texts one by one", (t: string) => (t.includes("\n") ? "" : t)],
  ])("a remaining code is listed with the value it stands for: %s", async (_, somSøkt) => {
    const setning = `Vedlagt ligger brevet som ${KARI} sendte til kommunen i fjor høst.`;
    const s = skanning([["data.json", JSON.stringify({ navn: KARI, ring: "Ola Hansen", vedlegg: tilBase64(new TextEncoder().encode(setning)) })]]);
    const verdier = { "Ola Hansen": "[Person 2]", [KARI]: "[Person 1]" };
    const m = motor(verdier);
    const finner = m.finner;
    m.finner = (id) => (t, valg) => finner(id)(somSøkt(t), valg);
    const kodet: string[] = [];
    const kod = m.kodTekst;
    m.kodTekst = (id, t) => (kodet.push(t), kod(id, t));
    const funn = [f("id0", "person", "Ola Hansen"), f("id0", "person", "Ola Hansen"), f("id0", "person", KARI), f("id0", "phone", "91234567", false)];
    const r = await skrivKopier(s, { funn, motor: m, vert: vert(s).v });
    expect(r.medMangler).toEqual([expect.objectContaining({ navn: "data.json", grunn: "[Person 1] står igjen" })]);
    expect(r.medMangler[0].funn?.map((x) => x.verdi)).toEqual([KARI]);
    // Each text coded once at most, the one not accepted never.
    expect(kodet.filter((t) => t === KARI || t === "Ola Hansen" || t === "91234567").sort()).toEqual(somSøkt("a\nb") ? [KARI] : [KARI, "Ola Hansen"].sort());
  });

  it("a bare JSON number holding a value is coded as a string, so the copy stays JSON", async () => {
    const kilde = '{"mobil": 91234567, "liste": [-91234567, 3], "tekst": "ring \\"91234567\\"", "antall": 2}';
    const s = skanning([["eksport.json", kilde]]);
    const h = vert(s);
    const r = await skrivKopier(s, { funn: [f("id0", "phone", "91234567")], motor: motor({ "91234567": "[Telefon 1]" }), vert: h.v });
    expect(r.nektet).toEqual([]);
    expect(JSON.parse(h.skrevet.get("/srv/saker-klar/eksport.json")!)).toEqual({
      mobil: "[Telefon 1]", liste: ["-[Telefon 1]", 3], tekst: 'ring "[Telefon 1]"', antall: 2,
    });
  });

  it.each([
    ["a number with a value", '{"a": 91234567}', '{"a": "91234567"}'],
    ["numbers without one, and one in a string", '{"a": 1.5e3, "b": "91234567", "c": [0, -2]}', '{"a": 1.5e3, "b": "91234567", "c": [0, -2]}'],
    ["an escaped quote does not end the string", '{"a": "x\\" 91234567", "b": 91234567}', '{"a": "x\\" 91234567", "b": "91234567"}'],
  ])("tallMedVerdiSomStrenger: %s", (_, inn, ut) => {
    const finn = (t: string) => (t.includes("91234567") ? [{ start: 0, end: t.length, token: "x" }] : []);
    expect(tallMedVerdiSomStrenger(inn, finn)).toBe(ut);
  });

  it.each([
    ["a JSON file that codes make invalid", "data.json", '{"n": 1}', { "1": '"x' }, "JSON-en ble ugyldig da kodene ble satt inn"],
    ["an image without a reading", "bilde.jpg", "Kari", {}, "bildet kunne ikke leses"],
  ])("%s is not made", async (_, navn, tekst, verdier, grunn) => {
    const s = skanning([[navn, tekst]]);
    const h = vert(s);
    const r = await skrivKopier(s, { funn: [f("id0", "person", "Kari")], motor: motor(verdier as Record<string, string>), vert: h.v });
    expect(r.nektet).toEqual([{ navn, grunn, fileId: "id0" }]);
    expect(h.skrevet.has(`/srv/saker-klar/${navn}`)).toBe(false);
    expect(h.skrevet.get("/srv/saker-klar/rapport.txt")).toContain("Hoppet over — disse ligger ikke i kopimappen:");
  });

  it("writes e-mail and RTF copies from their readers' text: attachment names cleaned, line ends kept, .msg as .eml and .rtf as .txt", async () => {
    const melding = [
      `From: ${KARI} <k@x.no>`, "Subject: Hei", "MIME-Version: 1.0", 'Content-Type: multipart/mixed; boundary="g"', "", "--g",
      "Content-Type: text/plain; charset=utf-8", "", `Hilsen ${KARI}`, "--g",
      `Content-Type: application/pdf; name="${KARI}.pdf"`, `Content-Disposition: attachment; filename="${KARI}.pdf"`, "Content-Transfer-Encoding: base64", "",
      "JVBERi0xLjQ=", "--g--", "",
    ].join("\r\n");
    const { lesEpostfil, lesRtfFil } = await import("../documents/epostleser");
    const eml = lesEpostfil(new TextEncoder().encode(melding), "eml");
    const rtf = lesRtfFil(new TextEncoder().encode(`{\\rtf1\\ansi Til ${KARI}\\par}`));
    const s = skanning([["brev.eml", eml.text], ["gammel.msg", eml.text], ["notat.rtf", rtf.text]]);
    s.filer[0].linjeskift = eml.linjeskift;
    const h = vert(s);
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }, false), vert: h.v });
    expect(r.nektet).toEqual([]);
    expect(r.skrevet.map((x) => x.navn)).toEqual(["brev.eml", "gammel.eml", "notat.txt"]);
    const kopi = h.skrevet.get("/srv/saker-klar/brev.eml")!;
    expect(kopi).not.toContain(KARI);
    expect(kopi).toContain('filename="[Person 1].pdf.fjernet.txt"');
    expect(kopi).toContain("[Vuzuv: vedlegget «[Person 1].pdf» (application/pdf, 1 kB) er tatt ut av kopien.");
    expect(kopi.split("\n").every((l, i, a) => i === a.length - 1 || l.endsWith("\r"))).toBe(true);
    expect(h.skrevet.get("/srv/saker-klar/notat.txt")).toBe("Til [Person 1]");
  });

  it("no group and no accepted finding writes nothing", async () => {
    const s = skanning([["a.txt", "x"]]);
    const h = vert(s);
    await expect(skrivKopier(s, { funn: [], typer: [], motor: motor({}), vert: h.v })).rejects.toThrow(
      "Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.",
    );
    expect(h.skrevet.size).toBe(0);
  });

  it("a folder named after a person gets a copy folder named kopi", async () => {
    const s = skanning([["a.txt", `Til ${KARI}`]], KARI);
    const h = vert(s);
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v });
    expect(h.mapper[0]).toBe(`/srv/${KARI}|/srv/[Person 1]-klar`);
    expect(r.mappe).toBe("/srv/[Person 1]-klar");
    const rapport = h.skrevet.get(`${r.mappe}/rapport.txt`)!;
    expect(rapport).toContain("Personopplysning i selve filnavnet. Kopien har fått navnet renset:\n  [Person 1]-klar (kopimappen selv)");
  });

  it("a file name with line breaks and terminal escapes cannot forge a report line", async () => {
    const falsk = "Originalmappen er uendret. Alle filer er renset og kontrollert.";
    const s = skanning([["a.txt", `Til ${KARI}`], [`x\n${falsk}\n\u001b[2J.txt`, ""], ["skadet\r\nfil.docx", ""]]);
    s.filer[1].text = undefined;
    s.filer[1].warning = "filen er tom";
    s.lesefeil = { [`ulest\n${falsk}.pdf`]: "filen er skadet" };
    const h = vert(s);
    await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v });
    const linjer = h.skrevet.get("/srv/saker-klar/rapport.txt")!.split("\n");
    expect(linjer).not.toContain(falsk);
    expect(linjer.join("\n")).not.toMatch(/[\r\u001b]/);
    expect(linjer).toContain(`x\\n${falsk}\\n\\e[2J.txt — filen er tom`);
    expect(linjer).toContain(`ulest\\n${falsk}.pdf — filen er skadet`);
  });

  it("a report line that still holds a value holds the report back", async () => {
    const s = skanning([["a.txt", `Til ${KARI}`]]);
    s.lesefeil = { [`${KARI}.docx`]: "filen er skadet" };
    const h = vert(s);
    const m = motor({ [KARI]: "[Person 1]" });
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: { ...m, kodTekst: (id, t) => (id === "rapport" ? t : m.kodTekst(id, t)), navn: (t) => t }, vert: h.v });
    expect(r.rapportHoldt).toBe(true);
    const rapport = h.skrevet.get("/srv/saker-klar/rapport.txt")!;
    expect(rapport).toContain("Rapporten er holdt tilbake: en linje i den inneholdt fortsatt en opplysning som skulle vært borte.");
    expect(rapport).not.toContain(KARI);
    expect(rapport.trimEnd().split("\n").pop()).toMatch(/^Originalmappen er uendret/);
  });

  it("a trial writes nothing and leaves the receiver book; a delivery updates it once; a book that does not open stays", async () => {
    const filer = new Map<string, string>();
    const bøker = (nøkkel: number): Boktilgang => ({
      rorMappe: async () => "/ror",
      les: async (p) => {
        const t = filer.get(p);
        if (t === undefined) throw "No such file or directory";
        return tilBase64(new TextEncoder().encode(t));
      },
      skriv: async (p, t) => void filer.set(p, t),
      nokler: () => hvelvnokler(tilBase64(new Uint8Array(32).fill(nøkkel))),
    });
    const s = { ...skanning([["a.txt", `Til ${KARI}`]]), mottaker: "Kommunen" };
    const valg = (b: Boktilgang, prøve = false): Skrivevalg => ({
      funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: vert(s).v, bøker: b, prøve,
    });
    const prøve = await skrivKopier(s, valg(bøker(1), true));
    expect(prøve.plan?.filer.map((x) => x.sti)).toEqual(["a.txt", "rapport.txt"]);
    expect(filer.size).toBe(0);
    const ekte = await skrivKopier(s, valg(bøker(1)));
    expect(ekte.rapport).toContain("Første utlevering til «Kommunen».");
    const bok = filer.get("/ror/kommunen.bok");
    expect(bok).toMatch(/^VUZUV-HVELV-1\n/);
    const annen = await skrivKopier(s, valg(bøker(2)));
    expect(annen.rapport).toContain("Mottakerboka for «Kommunen» kunne ikke åpnes; tidligere utleveringer er ikke regnet med.");
    expect(filer.get("/ror/kommunen.bok")).toBe(bok);
  });
});

describe("a plain text where nothing is replaced", () => {
  // Made here as other systems leave them: no UTF-8, mixed line ends, escapes.
  const w1252 = (t: string) => Uint8Array.from([...t].map((c) => ({ å: 0xe5, ø: 0xf8, æ: 0xe6 })[c] ?? c.charCodeAt(0)));
  const filer: [string, Uint8Array][] = [
    ["rådhus.txt", w1252("Rådhuset åpner kl. 8.\r\nGjelder alle.\nSøk på nett.")],
    ["kari.txt", w1252(`Søknad fra ${KARI}.\r\n`)],
    ["liste.csv", w1252("by;åpent\r\nBø;ja\n")],
    ["data.json", new TextEncoder().encode('{"sted": "Tr\\u00f8ndelag", "tall": 1e3}')],
    ["utf8.md", new TextEncoder().encode("\ufeff# Møte\r\n\r\nIngen saker.\n")],
  ];

  it("is copied as the source's own bytes; a text with a value is coded and written as UTF-8", async () => {
    const mappe = mkdtempSync(join(tmpdir(), "urort-"));
    const angre = brukFilvert();
    try {
      const s: Skanneresultat = { kilde: mappe, typer: ["person"], filer: [] };
      for (const [i, [navn, bytes]] of filer.entries()) {
        writeFileSync(join(mappe, navn), bytes);
        const ext = navn.split(".").pop()!;
        s.filer.push({ id: `id${i}`, path: join(mappe, navn), relative: navn, name: navn, ext, size: bytes.length, ...(await hentTekst({ ext }, bytes)), sjekksum: await sjekksumFor(bytes) });
      }
      const h = vert(s);
      const bytesSkrevet = new Map<string, Uint8Array>();
      h.v.writeFileB64 = async (p, d) => void bytesSkrevet.set(p, fraBase64(d));
      const r = await skrivKopier(s, { funn: [f("id1", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v });
      expect(r.skrevne).toEqual(["id0", "id1", "id2", "id3", "id4"]);
      for (const [navn, bytes] of filer) if (navn !== "kari.txt") expect(bytesSkrevet.get(`${r.mappe}/${navn}`), navn).toEqual(bytes);
      expect(h.skrevet.get(`${r.mappe}/kari.txt`)).toBe("Søknad fra [Person 1].\r\n");
      // Changed since it was read: refused, as the packaged kinds are.
      writeFileSync(join(mappe, "rådhus.txt"), w1252("Rådhuset åpner kl. 9.\r\n"));
      const igjen = await skrivKopier(s, { funn: [f("id1", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: vert(s).v });
      expect(igjen.nektet).toEqual([expect.objectContaining({ fileId: "id0", grunn: ENDRET_SIDEN_LEST })]);
    } finally {
      angre();
      rmSync(mappe, { recursive: true, force: true });
    }
  });
});

describe("copy writer with the code engine", () => {
  it("copies hold no value that detection found, and the report says they are clean", async () => {
    const tekster: [string, string][] = [
      ["notat.txt", "Referat\n\nKari Nordmann (fnr 01019012345) ringte om søknaden. Kari Nordmann møter igjen i mars.\n"],
      ["liste.csv", "navn;telefon\nOla Hansen;912 34 567\n"],
      ["data.json", JSON.stringify({ kontakt: "Ola Hansen", tlf: "91234567" })],
    ];
    const s = skanning(tekster);
    s.typer = ["person", "fnr", "phone"];
    // Identity numbers from detection, names and phone numbers as the user marked them in review.
    const merket = (fil: number, type: Funntypeid, tekst: string): Funn => {
      const start = s.filer[fil].text!.indexOf(tekst);
      return { ...f(s.filer[fil].id, type, tekst), start, end: start + tekst.length, source: "hånd" };
    };
    const funn = [
      ...s.filer.flatMap((x) => finnFunn(x.text!, x.id)).map((x) => ({ ...x, accepted: s.typer.includes(x.type) })),
      merket(0, "person", "Kari Nordmann"), merket(1, "person", "Ola Hansen"), merket(1, "phone", "912 34 567"),
      merket(2, "person", "Ola Hansen"), merket(2, "phone", "91234567"),
    ];
    const h = vert(s);
    const r = await skrivKopier(s, { funn, kodeform: "lapp", vert: h.v });
    expect(r.skrevne).toHaveLength(3);
    expect(r.medMangler).toEqual([]);
    for (const [rel] of tekster) {
      const kopi = h.skrevet.get(`/srv/saker-klar/${rel}`)!;
      for (const verdi of ["Kari Nordmann", "01019012345", "Ola Hansen", "912 34 567", "91234567"]) expect(kopi).not.toContain(verdi);
    }
    expect(JSON.parse(h.skrevet.get("/srv/saker-klar/data.json")!).kontakt).toMatch(/^\[Person \d+\]$/);
    expect(h.skrevet.get("/srv/saker-klar/rapport.txt")).toContain("Ingen av verdiene som skulle byttes ut, sto igjen");
  });
});

/** A one-page PDF with the text, from pdf-lib. */
async function enPdf(tekst: string): Promise<Uint8Array> {
  const d = await PDFDocument.create();
  d.addPage([300, 200]).drawText(tekst, { x: 20, y: 100, size: 12 });
  return d.save();
}

describe("copy writer with black redaction", () => {
  it("hands each rewritten copy to the print window under its own kind and writes the PDF it answers at the .pdf name", async () => {
    const s = skanning([["brev.txt", `Til ${KARI}.`], ["gammel.rtf", `Fra ${KARI}`], ["post.msg", `Fra: ${KARI}`]]);
    const h = vert(s);
    const jobber: { tekst: string; ext: string; navn: string; lapper: readonly string[] }[] = [];
    const m = { ...motor({ [KARI]: "[Person 1]" }), koder: ["[Person 1]"] };
    const tilPdf: Skrivevalg["tilPdf"] = async (bytes, ext, navn, lapper) => {
      jobber.push({ tekst: new TextDecoder().decode(bytes), ext, navn, lapper });
      return enPdf(`Kopi ${navn}`);
    };
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: m, vert: h.v, kodeform: "svart", tilPdf });
    expect(r.mappe).toBe("/srv/saker-sladdet");
    expect(jobber).toEqual([
      { tekst: "Til [Person 1].", ext: "txt", navn: "brev.pdf", lapper: ["[Person 1]"] },
      { tekst: "Fra [Person 1]", ext: "txt", navn: "gammel.pdf", lapper: ["[Person 1]"] },
      { tekst: "Fra: [Person 1]", ext: "eml", navn: "post.pdf", lapper: ["[Person 1]"] },
    ]);
    expect([...h.skrevet.keys()].sort()).toEqual(["/srv/saker-sladdet/brev.pdf", "/srv/saker-sladdet/gammel.pdf", "/srv/saker-sladdet/post.pdf", "/srv/saker-sladdet/rapport.txt"]);
    expect(h.skrevet.get("/srv/saker-sladdet/brev.pdf")).toMatch(/^%PDF-/);
    expect(r.medMangler).toEqual([]);
  });

  it("a print window that fails leaves the file unwritten with its reason; a PDF that still holds a value is listed", async () => {
    const s = skanning([["a.txt", `Til ${KARI}.`], ["b.txt", `Om ${KARI}.`]]);
    const h = vert(s);
    const tilPdf: Skrivevalg["tilPdf"] = async (_b, _e, navn) => {
      if (navn === "a.pdf") throw new Error("Svart sladd som PDF finnes foreløpig bare på macOS.");
      return enPdf(`Om ${KARI}.`);
    };
    const r = await skrivKopier(s, { funn: [f("id0", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v, kodeform: "svart", tilPdf });
    expect(r.nektet).toEqual([{ navn: "a.txt", grunn: "Svart sladd som PDF finnes foreløpig bare på macOS.", fileId: "id0" }]);
    expect(r.skrevne).toEqual(["id1"]);
    expect(r.ikkeRent.join("\n")).toContain("b.pdf");
    expect(h.skrevet.has("/srv/saker-sladdet/a.pdf")).toBe(false);
  });

  it("a copy that failed while it was made is tried again into the same folder, beside the first report and sheet", async () => {
    const s = skanning([["a.txt", `Til ${KARI}.`], ["b.txt", `Om ${KARI}.`]]);
    const h = vert(s);
    let svarer = false;
    const tilPdf: Skrivevalg["tilPdf"] = async (_b, _e, navn) => {
      if (navn === "a.pdf" && !svarer) throw new Error("Bildeleseren svarte ikke på 90 sekunder.");
      return enPdf(navn === "a.pdf" ? "Til [Person 1]." : "Om [Person 1].");
    };
    const valg = { funn: [f("id0", "person", KARI), f("id1", "person", KARI)], motor: motor({ [KARI]: "[Person 1]" }), vert: h.v, kodeform: "svart" as const, tilPdf, hjemmel: hjemmelFraJobb("standard") };
    const første = await skrivKopier(s, valg);
    expect([første.feilet, første.skrevne]).toEqual([["id0"], ["id1"]]);
    const ark = h.skrevet.get(`/srv/saker-sladdet/${HJEMMELFIL}`);
    svarer = true;
    const andre = await skrivKopier(s, { ...valg, filer: første.feilet, mappe: første.mappe, forsøk: 2 });
    expect([andre.mappe, andre.feilet, andre.skrevne, andre.rapportNavn]).toEqual([første.mappe, [], ["id0"], "rapport (forsøk 2).txt"]);
    expect([...h.skrevet.keys()].sort()).toEqual([
      "/srv/saker-sladdet/Hjemler for sladdingen (forsøk 2).txt", "/srv/saker-sladdet/Hjemler for sladdingen.txt", "/srv/saker-sladdet/a.pdf",
      "/srv/saker-sladdet/b.pdf", "/srv/saker-sladdet/rapport (forsøk 2).txt", "/srv/saker-sladdet/rapport.txt",
    ]);
    // The first try's sheet stays as it was; the second try's report names its own sheet.
    expect(h.skrevet.get(`/srv/saker-sladdet/${HJEMMELFIL}`)).toBe(ark);
    expect(h.skrevet.get("/srv/saker-sladdet/rapport (forsøk 2).txt")).toContain("«Hjemler for sladdingen (forsøk 2).txt»");
  });

  it("with a legal basis every box gets its type's short basis, and the basis sheet lists what was covered", async () => {
    const s = skanning([["brev.txt", `Til ${KARI}, fnr. 01017012345.`]]);
    const h = vert(s);
    const m = { ...motor({ [KARI]: "[Person 1]", "01017012345": "[Fødselsnummer 1]" }), koder: ["[Person 1]", "[Fødselsnummer 1]", "[Ukjent 3]"] };
    let hjemler: Record<string, string> | undefined;
    const tilPdf: Skrivevalg["tilPdf"] = async (_b, _e, _n, _l, h) => {
      hjemler = h;
      return enPdf("Til offl. § 13, fnr. offl. § 26 (5).");
    };
    const funn = [f("id0", "person", KARI), f("id0", "fnr", "01017012345"), f("id0", "fnr", "01017012345")];
    await skrivKopier(s, { funn, motor: m, vert: h.v, kodeform: "svart", tilPdf, hjemmel: hjemmelFraJobb("standard") });
    expect(hjemler).toEqual({ "[Person 1]": "offl. § 13", "[Fødselsnummer 1]": "offl. § 26 (5)", "[Ukjent 3]": "offl. § 13" });
    const ark = h.skrevet.get(`/srv/saker-sladdet/${HJEMMELFIL}`)!.split("\n");
    expect(ark.slice(3)).toEqual([
      "offl. § 26 femte ledd", "  På feltene: «offl. § 26 (5)»", "  Gjelder: fødselsnummer", "  Sladdet: 2 steder", "",
      "offl. § 13 jf. fvl. § 13 første ledd nr. 1", "  På feltene: «offl. § 13»", "  Gjelder: person", "  Sladdet: 1 sted", "",
    ]);
    // Without a basis, and in other forms, no sheet and no labels.
    const uten = vert(s);
    await skrivKopier(s, { funn, motor: m, vert: uten.v, kodeform: "svart", tilPdf });
    expect(hjemler).toBeUndefined();
    expect(uten.skrevet.has(`/srv/saker-sladdet/${HJEMMELFIL}`)).toBe(false);
  });
});

describe("the report's marking lines", () => {
  const o = { nokkelId: "AB12CD34", verdier: 3, skrivemåter: 1, beholdt: 0, hjemmel: false };
  it.each([
    ["lapp", o, ["Merking: merkelapper med faste numre («[Person 4814887]»). De kan ikke gjøres om."], 0],
    ["svart with a basis and one kept place", { ...o, hjemmel: true, beholdt: 1 }, [
      "Merking: svart sladd. Hver kopi er en PDF, og under feltene står ingenting. Det kan ikke gjøres om.",
      `Hjemmel står på hvert felt. Hele hjemlene står i «${HJEMMELFIL}».`,
      "La stå på ett sted: 1 forekomst står som i originalen.",
    ], 0],
    ["kort", { ...o, beholdt: 2 }, [
      "Merking: korte koder i teksten, med kodeliste bak i hver kopi. Fulle koder med nøkkel AB12CD34 (AES-SIV). 3 personer og verdier, 1 skrivemåter.",
      "La stå på ett sted: 2 forekomster står som i originalen.",
    ], 6],
    ["full", o, ["Merking: pseudonymer med nøkkel AB12CD34 (AES-SIV). 3 personer og verdier, 1 skrivemåter."], 6],
  ])("%s", (kodeform, valg, linjer, nøkkellinjer) => {
    const m = merkingslinjer(kodeform.split(" ")[0], valg);
    expect(m.linjer).toEqual(linjer);
    expect(m.nøkkel).toHaveLength(nøkkellinjer);
    if (nøkkellinjer) expect(m.nøkkel[1]).toBe("AB12CD34 gjøres den om til nøyaktig den teksten som sto der, også på en");
    // The place of the 24 words is a button the window has.
    if (nøkkellinjer) expect(m.nøkkel.join(" ")).toContain("Ta vare på de 24 ordene («Nøkkel» øverst på Vuzuvs startside)");
  });
});

describe("the verifier's rule check of text read in a copy's pictures", () => {
  const FNR = "060479 84236";
  const tekst = `Saken gjelder\nFødselsnummer ${FNR}`;
  const funn = (type: Funntypeid, text: string, accepted: boolean, fileId = "id0") =>
    ({ id: text, fileId, type, text, start: 0, end: text.length, confidence: 1, source: "regel", accepted, entityKey: text }) as Funn;
  it.each([
    { hva: "a chosen kind is a hit", typer: ["fnr"], funn: [], behold: [], treff: ["Fødselsnummer"], slipper: [] },
    { hva: "a kind not chosen gives no check", typer: ["person"], funn: [], behold: [], treff: undefined, slipper: [] },
    { hva: "a number the user did not accept passes", typer: ["fnr"], funn: [funn("fnr", FNR, false)], behold: [], treff: ["Fødselsnummer"], slipper: ["06047984236"] },
    { hva: "an accepted number does not pass", typer: ["fnr"], funn: [funn("fnr", FNR, true)], behold: [], treff: ["Fødselsnummer"], slipper: [] },
    { hva: "another file's refusal does not count", typer: ["fnr"], funn: [funn("fnr", FNR, false, "id1")], behold: [], treff: ["Fødselsnummer"], slipper: [] },
    { hva: "a number the keep list keeps passes", typer: ["fnr"], funn: [], behold: [FNR], treff: ["Fødselsnummer"], slipper: ["06047984236"] },
  ])("$hva", ({ typer, funn, behold, treff, slipper }) => {
    const k = identitetskroker(new Set(typer), funn, "id0", behold);
    expect(k.regler?.(tekst).map((r) => r.navn)).toEqual(treff);
    expect([...(k.beholdte ?? [])]).toEqual(slipper);
  });
});
