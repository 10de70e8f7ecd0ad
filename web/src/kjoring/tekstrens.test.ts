// @isolert: empties the stored settings
import { afterEach, describe, expect, it, vi } from "vitest";
import { _nullstillInnstillinger } from "../innstillinger/lagret";
import { hvelvnokler, forseglHvelv, type Hvelvnokler } from "../pseudonymer/hvelv";
import { tilBase64 } from "../grunn/tekstkoding";
import {
  glemTekstbok,
  lagreTekstGrupper,
  lesTekstbok,
  nyTekstbok,
  rensTekst,
  skrivTekstbok,
  tekstGrupper,
  tekstSetninger,
  tilbakeforTekst,
  type Tekstbok,
  type Tekstboktilgang,
} from "./tekstrens";

const BREV =
  "Kari Nordmann (fnr. 01017012345) bor i Storgata 1, 0155 Oslo. Senere ringte Kari til Ola Hansen på 22 33 44 55. " +
  "Kari Nordmann svarte samme dag.";

describe("rensTekst", () => {
  it("labels every value, gives a first name alone the person's label with variant b, and restores byte for byte", () => {
    const r = rensTekst(BREV, nyTekstbok());
    expect(r.tekst).toBe(
      "[Person 1] (fnr. [Fødselsnummer 1]) bor i [Adresse 1]. Senere ringte [Person 1b] til [Person 2] på [Telefon 1]. " +
        "[Person 1] svarte samme dag.",
    );
    expect(r.bok.lapper["[Person 1b]"]).toBe("Kari");
    for (const s of r.steder) expect(r.tekst.slice(s.start, s.end)).toMatch(/^\[[^\]]+\]$/);
    for (const s of r.iOriginalen) expect(BREV.slice(s.start, s.end)).toBe(r.bok.lapper[s.merke]);
    expect(r.opplysninger.find((o) => o.lapp === "[Person 1]")).toMatchObject({ type: "person", verdi: "Kari Nordmann", antall: 3, står: false });
    expect(r.perType).toEqual({ person: 2, fnr: 1, address: 1, phone: 1 });
    expect(tilbakeforTekst(r.tekst, r.bok).tekst).toBe(BREV);
  });

  it("reuses the book's labels in a later text and numbers new people after them", () => {
    const første = rensTekst(BREV, nyTekstbok());
    const andre = rensTekst("Ring Ola Hansen og Per Olsen i morgen. Kari Nordmann vet det.", første.bok);
    expect(andre.tekst).toBe("Ring [Person 2] og [Person 3] i morgen. [Person 1] vet det.");
    expect(andre.bok.lapper).toMatchObject(første.bok.lapper);
    expect(første.bok.lapper["[Person 3]"]).toBeUndefined();
  });

  it.each([
    ["an empty text", ""],
    ["white space only", " \n\t "],
    ["a text without personal data", "Møtet er flyttet til neste uke."],
  ])("%s gives no places and leaves the book as it was", (_navn, tekst) => {
    const bok: Tekstbok = { versjon: 1, nøkler: { "person:x": "[PERSON_1]" }, lapper: { "[Person 1]": "X" } };
    const r = rensTekst(tekst, bok);
    expect(r).toMatchObject({ tekst, steder: [], iOriginalen: [], opplysninger: [] });
    expect(r.bok).toEqual(bok);
  });

  it("keeps the values of staying entities in the text and marks them as staying", () => {
    const r = rensTekst(BREV, nyTekstbok(), undefined, new Set(["person:ola hansen"]));
    expect(r.tekst).toContain("til Ola Hansen på");
    const ola = r.iOriginalen.find((s) => BREV.slice(s.start, s.end) === "Ola Hansen");
    expect(ola?.står).toBe(true);
    expect(Object.values(r.bok.lapper)).not.toContain("Ola Hansen");
    expect(r.opplysninger.find((o) => o.verdi === "Ola Hansen")?.står).toBe(true);
    expect(r.perType.person).toBe(1);
  });

  it("cleans only the chosen types and marks own values as own", () => {
    const r = rensTekst(BREV, nyTekstbok(), new Set(["fnr"]), undefined, [{ verdi: "samme dag", type: "annet" }]);
    expect(r.tekst).toContain("Kari Nordmann (fnr. [Fødselsnummer 1])");
    expect(r.tekst).toContain("svarte [Annet 1].");
    expect(r.opplysninger.find((o) => o.type === "annet")?.egen).toBe(true);
  });

  it("leaves no part of a detected name that an own marking of the first name overlaps", () => {
    const r = rensTekst("Samtale med Kari Nordmann i dag. Kari kom tilbake.", nyTekstbok(), undefined, undefined, [{ verdi: "Kari", type: "person" }]);
    expect(r.tekst).not.toMatch(/Kari|Nordmann/);
  });

  it("with a number function takes its numbers, and the next attempt when the book gives that code to someone else", () => {
    const bok: Tekstbok = { versjon: 1, nøkler: { "person:noen andre": "[PERSON_1000001]" }, lapper: { "[Person 1000001]": "Noen Andre" } };
    const forsøk: number[] = [];
    const nummer = (_type: string, _nøkler: readonly string[], f: number) => {
      forsøk.push(f);
      return 1_000_001 + f;
    };
    const r = rensTekst("Kari Nordmann kom.", bok, undefined, undefined, undefined, undefined, nummer);
    expect(r.tekst).toBe("[Person 1000002] kom.");
    expect(forsøk).toEqual([0, 1]);
    expect(r.bok.lapper["[Person 1000001]"]).toBe("Noen Andre");
  });

  it("takes an earlier detection made for exactly this text", () => {
    const funn = [{ id: "a", fileId: "utklipp", type: "annet" as const, text: "blå", start: 4, end: 7, confidence: 1, source: "hånd" as const, accepted: true, entityKey: "annet:blå" }];
    expect(rensTekst("Den blå bilen", nyTekstbok(), new Set(["annet"]), undefined, undefined, { tekst: "Den blå bilen", funn }).tekst).toBe("Den [Annet 1] bilen");
    expect(rensTekst("Den blå båten", nyTekstbok(), new Set(["annet"]), undefined, undefined, { tekst: "Den blå bilen", funn }).tekst).toBe("Den blå båten");
  });
});

describe("private sentences in a pasted text", () => {
  const NOTAT = "Besøkte Ingrid Brekke i dag.\nIngrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.";
  it("label the sentence when merknad is chosen, and restore", () => {
    const r = rensTekst(NOTAT, nyTekstbok());
    expect(r.tekst).toBe("Besøkte [Person 1] i dag.\n[Merknad 1]");
    expect(tilbakeforTekst(r.tekst, r.bok).tekst).toBe(NOTAT);
    const uten = rensTekst(NOTAT, nyTekstbok(), new Set(["person"]));
    expect(uten.tekst).toBe("Besøkte [Person 1] i dag.\n[Person 1b] sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.");
  });
});

describe("private sentences read by the sentence model", () => {
  const NOTAT = "Besøkte Ingrid Brekke i dag.\nIngrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.";
  const modell = (logit: number) => {
    const spurt: string[][] = [];
    return { spurt, poeng: async (n: string[]) => (spurt.push(n), n.map(() => logit)) };
  };

  it.each([
    ["a high logit marks what words alone let stand", 8, "[Merknad 1]\n[Merknad 2]"],
    ["a low logit lets stand what words alone mark", -8, "Besøkte [Person 1] i dag.\n[Person 1b] sier at trappene er blitt for tunge etter operasjonen, og at hun [Sensitiv 1]."],
  ])("%s; the cleaning uses the reading and asks the model no more", async (_, logit, renset) => {
    const m = modell(logit);
    const lesing = await tekstSetninger(NOTAT, m.poeng);
    const spørsmål = m.spurt.length;
    expect(spørsmål).toBeGreaterThan(0);
    const r = rensTekst(NOTAT, nyTekstbok(), undefined, undefined, undefined, lesing);
    expect(r.tekst).toBe(renset);
    expect(tilbakeforTekst(r.tekst, r.bok).tekst).toBe(NOTAT);
    expect(m.spurt.length).toBe(spørsmål);
    // Without the sentence group its findings go with it.
    expect(rensTekst(NOTAT, nyTekstbok(), new Set(["person"]), undefined, undefined, lesing).tekst).not.toContain("Merknad");
  });

  it.each([
    ["a model that fails", async () => Promise.reject(new Error("setningsmodellen stoppet"))],
    ["an answer of the wrong length", async (n: string[]) => n.slice(1).map(() => 1)],
    ["a score that is no number", async (n: string[]) => n.map(() => Number.NaN)],
  ])("%s fails the reading, so that the quick one stands", async (_, poeng) => {
    const feil = vi.spyOn(console, "error").mockImplementation(() => undefined);
    await expect(tekstSetninger(NOTAT, poeng)).rejects.toThrow();
    feil.mockRestore();
  });
});

describe("tilbakeforTekst", () => {
  const bok = rensTekst(BREV, nyTekstbok()).bok;

  it.each([
    ["bracketed", "Hei [Person 1]!", "Hei Kari Nordmann!"],
    ["lower case", "Hei [person 1b].", "Hei Kari."],
    ["without brackets", "Person 2 ringer Person 1.", "Ola Hansen ringer Kari Nordmann."],
    ["with a no-break blank", "Hei Person\u00A01.", "Hei Kari Nordmann."],
    ["as the stored code", "Hei [PERSON_2].", "Hei Ola Hansen."],
    ["no labels at all", "Ingen koder her.", "Ingen koder her."],
  ])("restores a known label written %s", (_navn, svar, ventet) => {
    expect(tilbakeforTekst(svar, bok).tekst).toBe(ventet);
  });

  it("lists labels the book does not know and leaves them in place", () => {
    const svar = "Hei [Person 9], [PERSON_7] og Person 1234567, men ikke [merknad] eller [Person 1].";
    const r = tilbakeforTekst(svar, bok);
    expect(r.tekst).toBe("Hei [Person 9], [PERSON_7] og Person 1234567, men ikke [merknad] eller Kari Nordmann.");
    expect(r.ukjente).toEqual(["[Person 9]", "[PERSON_7]", "Person 1234567"]);
    expect(r.steder).toEqual([{ start: r.tekst.length - "Kari Nordmann.".length, end: r.tekst.length - 1, lapp: "[Person 1]" }]);
    expect(r.iSvaret.map((s) => s.til ?? null)).toEqual([null, null, null, "Kari Nordmann"]);
  });

  it("takes the extra label map", () => {
    expect(tilbakeforTekst("Til [Sted 3].", nyTekstbok(), { "[Sted 3]": "Bodø" }).tekst).toBe("Til Bodø.");
  });
});

// --- The book on disk -----------------------------------------------------------------------

const nøkkel = () => hvelvnokler(tilBase64(crypto.getRandomValues(new Uint8Array(32))));

function disk(nokler: Hvelvnokler, filer = new Map<string, string>(), lesefeil?: string): Tekstboktilgang & { filer: Map<string, string> } {
  return {
    filer,
    rorMappe: async () => "/ror/",
    les: async (sti) => {
      if (lesefeil) throw new Error(lesefeil);
      const t = filer.get(sti);
      if (t === undefined) throw new Error("Filen finnes ikke.");
      return tilBase64(new TextEncoder().encode(t));
    },
    skriv: async (sti, tekst) => void filer.set(sti, tekst),
    nokler: async () => nokler,
  };
}

describe("the sealed book", () => {
  it("is sealed in the ror folder and opens again as the same book", async () => {
    const d = disk(await nøkkel());
    expect(await lesTekstbok(d)).toEqual({ bok: nyTekstbok(), status: "ny" });
    const bok = rensTekst(BREV, nyTekstbok()).bok;
    expect(await skrivTekstbok(bok, d)).toBe(true);
    const lagret = d.filer.get("/ror/tekstrens.bok")!;
    expect(lagret.startsWith("VUZUV-HVELV-1\n")).toBe(true);
    expect(lagret).not.toMatch(/Kari|01017012345/);
    expect(await lesTekstbok(d)).toEqual({ bok, status: "åpnet" });
  });

  it.each([
    ["sealed under another vault key", async (d: ReturnType<typeof disk>) => forseglHvelv(await nøkkel(), rensTekst(BREV, nyTekstbok()).bok)],
    ["damaged", async () => "VUZUV-HVELV-1\nikke base64\n"],
    ["of another version", async (d: ReturnType<typeof disk>) => forseglHvelv(await d.nokler(), { versjon: 2, nøkler: {}, lapper: {} })],
  ])("a book %s is never written over; forgetting the links replaces it", async (_navn, lag) => {
    const d = disk(await nøkkel());
    const fremmed = await lag(d);
    d.filer.set("/ror/tekstrens.bok", fremmed);
    expect(await lesTekstbok(d)).toEqual({ bok: nyTekstbok(), status: "uåpnet" });
    expect(await skrivTekstbok(rensTekst(BREV, nyTekstbok()).bok, d)).toBe(false);
    expect(d.filer.get("/ror/tekstrens.bok")).toBe(fremmed);
    await glemTekstbok(d);
    expect(await lesTekstbok(d)).toEqual({ bok: nyTekstbok(), status: "åpnet" });
  });

  it("treats a read that fails for another reason than a missing file as a book it cannot open", async () => {
    const d = disk(await nøkkel(), new Map(), "Ingen tilgang.");
    expect((await lesTekstbok(d)).status).toBe("uåpnet");
    expect(await skrivTekstbok(nyTekstbok(), d)).toBe(false);
    expect(d.filer.size).toBe(0);
  });
});

describe("the chosen groups", () => {
  afterEach(() => _nullstillInnstillinger());

  it("are the standard types until set, and keep whole groups only", () => {
    const standard = tekstGrupper();
    expect(standard.has("fnr")).toBe(true);
    lagreTekstGrupper(new Set(["fnr", "dnr", "idnr", "person", "email"]));
    const valgt = tekstGrupper();
    expect([...valgt].sort()).toEqual(["dnr", "fnr", "idnr", "person"]);
  });
});
