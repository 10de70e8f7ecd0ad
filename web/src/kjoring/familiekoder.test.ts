// @isolert: replaces the file host (brukFilvert)
// A given name that several persons of the folder share: alone in a file
// where only one of them is named, it takes that person's code; where the
// file names more of them, it takes the shared name's own code. Either way the
// short code has its row in the list and the copy restores byte for byte.
import { beforeAll, afterAll, describe, expect, it } from "vitest";
import type { Funn } from "../detect/funn";
import { tilBase64 } from "../grunn/tekstkoding";
import { lesKodeliste, ukjenteMerkelapper } from "../koder/koder";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import { pseudonymnokler, type Nokkelobjekt } from "../pseudonymer/nokler";
import { kortMotor, motorMedKart, visningskart } from "./kodemotor";
import { brukFilvert, kjørKopier } from "./kopitesthjelp";
import type { Skannefil } from "./kopiskriver";
import { tilbakeforFil } from "./tilbakeforing";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 1) & 0xff));

const NOTAT = "Besøkte Ingrid Brekke i dag.\nIngrid sier at trappene er tunge.\n";
const LISTE = "Klientliste\nIngrid Brekke, Bakkelia 9\nIngrid Rønning, Sjøgata 2\nIngrid Aasen, Lia 4\nRing Ingrid i morgen.\n";
const BREV = "Hei Ingrid,\nTakk for sist.\n";
const EPOST =
  "From: Ingrid Brekke <ingrid.brekke@eksempel.no>\nTo: ola@eksempel.no\nSubject: Sak\nMessage-ID: <sak-2026-1142@eksempel.no>\n" +
  "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\nHei Ola, dette gjelder Ingrid.\n";

const filer: Skannefil[] = [
  { id: "n", path: "/k/notat.txt", relative: "notat.txt", name: "notat.txt", ext: "txt", text: NOTAT },
  { id: "l", path: "/k/liste.txt", relative: "liste.txt", name: "liste.txt", ext: "txt", text: LISTE },
  { id: "b", path: "/k/brev.txt", relative: "brev.txt", name: "brev.txt", ext: "txt", text: BREV },
  { id: "e", path: "/k/melding.eml", relative: "melding.eml", name: "melding.eml", ext: "eml", text: EPOST },
];

function funnI(fil: Skannefil, verdi: string, type: Funn["type"] = "person"): Funn[] {
  const ut: Funn[] = [];
  for (let i = fil.text!.indexOf(verdi); i >= 0; i = fil.text!.indexOf(verdi, i + 1))
    ut.push({
      id: `${fil.id}${i}`, fileId: fil.id, type, text: verdi, start: i, end: i + verdi.length,
      confidence: 1, source: "regel", accepted: true, entityKey: `${type}:${verdi.toLowerCase()}`,
    });
  return ut;
}

const funn = filer.flatMap((f) =>
  [["Ingrid Brekke"], ["Ingrid Rønning"], ["Ingrid Aasen"], ["sak-2026-1142@eksempel.no", "email"], ["ingrid.brekke@eksempel.no", "email"]].flatMap(
    ([v, type]) => funnI(f, v, type as Funn["type"] | undefined),
  ),
);

let nokkel: Nokkelobjekt;
let skrevet: Map<string, Uint8Array>;
let angre: () => void;

beforeAll(async () => {
  angre = brukFilvert();
  nokkel = await pseudonymnokler(NOKKEL);
  const pseudonymer = await tildelPseudonymkoder(funn, nokkel);
  const full = { ...motorMedKart(filer, funn, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
  const motor = kortMotor(filer, funn, visningskart(filer, funn), pseudonymer, full);
  const kjørt = await kjørKopier({ kilde: "/k", filer, typer: ["person", "email"] }, motor, "kort", { funn });
  expect(kjørt.r.nektet).toEqual([]);
  skrevet = kjørt.skrevet;
});
afterAll(() => angre());

const kopi = (navn: string) => new TextDecoder().decode(skrevet.get(`/srv/saker-klar/${navn}`));
const tekstdel = (t: string) => t.slice(0, t.indexOf("Kodeliste fra Vuzuv"));

describe("a given name several persons share", () => {
  it("takes the code of the one person its file names", () => {
    const notat = tekstdel(kopi("notat.txt"));
    expect(notat).not.toContain("Ingrid");
    const koder = [...notat.matchAll(/\[Person \d+[a-z]?\]/g)].map((m) => m[0].replace(/[a-z]\]$/, "]"));
    expect(koder).toHaveLength(2);
    expect(new Set(koder).size).toBe(1);
  });

  it("keeps a code of its own where the file names several of them or none", () => {
    const liste = tekstdel(kopi("liste.txt"));
    expect(liste).not.toContain("Ingrid");
    const ring = /Ring (\[Person \d+\])/.exec(liste)![1];
    const personer = [...liste.matchAll(/^(\[Person \d+\]),/gm)].map((m) => m[1]);
    expect(personer).toHaveLength(3);
    expect(personer).not.toContain(ring);
    expect(tekstdel(kopi("brev.txt"))).toContain(`Hei ${ring},`);
  });

  it("lists every short code the copy carries and restores each copy byte for byte", async () => {
    for (const [navn, original] of [["notat.txt", NOTAT], ["liste.txt", LISTE], ["brev.txt", BREV]]) {
      const t = kopi(navn);
      expect([navn, ukjenteMerkelapper(t, lesKodeliste(t))]).toEqual([navn, []]);
      const r = await tilbakeforFil("txt", skrevet.get(`/srv/saker-klar/${navn}`)!, [nokkel]);
      expect([navn, new TextDecoder().decode(r.bytes)]).toEqual([navn, original]);
      expect(r.ukjente).toEqual([]);
    }
  });
});

describe("a shared name the user said who is", () => {
  it("takes that person's code in its file, stays listed and restores byte for byte", async () => {
    const liste = filer.find((f) => f.id === "l")!;
    const i = LISTE.indexOf("Ring Ingrid") + 5;
    const valgt: Funn = {
      id: "hånd-1", fileId: "l", type: "person", text: "Ingrid", start: i, end: i + 6,
      confidence: 1, source: "hånd", accepted: true, entityKey: "person:ingrid aasen", bundetNavn: true,
    };
    const alle = [...funn, valgt];
    const pseudonymer = await tildelPseudonymkoder(alle, nokkel);
    const full = { ...motorMedKart(filer, alle, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
    const motor = kortMotor(filer, alle, visningskart(filer, alle), pseudonymer, full);
    const { skrevet: nye } = await kjørKopier({ kilde: "/k", filer: [liste, filer.find((f) => f.id === "b")!], typer: ["person"] }, motor, "kort", { funn: alle });
    const les = (navn: string) => new TextDecoder().decode(nye.get(`/srv/saker-klar/${navn}`));
    const utenVariant = (k: string) => k.replace(/[a-z]\]$/, "]");
    const t = tekstdel(les("liste.txt"));
    const aasen = utenVariant(/^(\[Person \d+[a-z]?\]), Lia 4$/m.exec(t)![1]);
    expect(utenVariant(/Ring (\[Person \d+[a-z]?\])/.exec(t)![1])).toBe(aasen);
    // The finder the Office, PDF and picture copies use says the same.
    expect(utenVariant(motor.finner("l")(LISTE).find((x) => x.start === i)!.token)).toBe(aasen);
    // Elsewhere the name is no one in particular still.
    expect(tekstdel(les("brev.txt"))).not.toContain(aasen);
    for (const [navn, original] of [["liste.txt", LISTE], ["brev.txt", BREV]]) {
      expect([navn, ukjenteMerkelapper(les(navn), lesKodeliste(les(navn)))]).toEqual([navn, []]);
      const r = await tilbakeforFil("txt", nye.get(`/srv/saker-klar/${navn}`)!, [nokkel]);
      expect([navn, new TextDecoder().decode(r.bytes), r.ukjente]).toEqual([navn, original, []]);
    }
  });
});

describe("a short code without its row in the list", () => {
  it("makes the copy say it cannot be turned back, not pass as clean", async () => {
    // Codes made without one person's pseudonym: her short code can get no row.
    const utenAasen = funn.filter((f) => f.entityKey !== "person:ingrid aasen");
    const pseudonymer = await tildelPseudonymkoder(utenAasen, nokkel);
    const full = { ...motorMedKart(filer, funn, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
    const motor = kortMotor(filer, funn, visningskart(filer, funn), pseudonymer, full);
    const liste = filer.find((f) => f.id === "l")!;
    const { r } = await kjørKopier({ kilde: "/k", filer: [liste, filer.find((f) => f.id === "n")!], typer: ["person"] }, motor, "kort", { funn });
    expect(r.medMangler.map((m) => [m.navn, m.grunn])).toEqual([["liste.txt", "koder som ikke står i kodelisten"]]);
    expect(r.ikkeRent).toEqual([expect.stringMatching(/^liste\.txt — \[Person \d+[a-z]?\] står ikke i kodelisten og kan ikke føres tilbake$/)]);
  });
});

describe("codes in an e-mail's id headers", () => {
  it("come back with the list's short codes, the message id included", async () => {
    const t = kopi("melding.eml");
    expect(t).not.toMatch(/sak-2026|ingrid\.brekke|Ingrid/);
    const r = await tilbakeforFil("eml", skrevet.get("/srv/saker-klar/melding.eml")!, [nokkel]);
    const tilbake = new TextDecoder().decode(r.bytes);
    expect(tilbake).toContain("Message-ID: <sak-2026-1142@eksempel.no>");
    expect(tilbake).toContain("ingrid.brekke@eksempel.no");
    expect(tilbake).toContain("dette gjelder Ingrid.");
    expect(r.ukjente).toEqual([]);
  });
});
