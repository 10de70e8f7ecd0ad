import { describe, expect, it } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import type { Funn } from "../detect/funn";
import { lagFnr, tilfeldig } from "../detect/provetall";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { fjernOpplysning, leggTilHandfunn, nyttRegister, settStatus, slaAvTyper, type Register } from "../retningslinjer/register";
import {
  avdekk, bruttLås, endredeSteder, erSynlig, filFerdigLest, filklikk, funnEtterAngre, gjenopprettLesing, iFlervalg, leggTilAngresteg, MAKS_ANGRE, nyGjennomgangstilstand,
  leggMotsatt, personerSomHeter, skanningBegynner, skanningSlutter, taAngresteg, usetteDeler, vekslFlervalg, type Spor,
} from "./gjennomgangstilstand";

const r = tilfeldig(11);
const filer = [
  { id: "a", ext: "txt", text: `Kari Nordmann (f. ${lagFnr(r)}) ringte Ola Hansen.\n\nKari Nordmann kom igjen i dag.` },
  { id: "b", ext: "txt", text: `Ola Hansen skrev til Kari Nordmann, fødselsnummer ${lagFnr(r)}.` },
];
const skannet = filer.flatMap((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));
const register = nyttRegister(skannet);
const modell = byggGjennomgang(register, filer);
const sted = (tekst: string, fil = "a") => modell.steder.find((s) => s.fil === fil && s.tekst === tekst)!;
const stedFor = new Map(modell.steder.map((s) => [s.nøkkel, s]));

describe("the undo stack", () => {
  it("keeps the newest MAKS_ANGRE steps, and a new step ends what could be redone", () => {
    const t = nyGjennomgangstilstand();
    const lagre = Array.from({ length: MAKS_ANGRE + 5 }, (_, i) => ({ ...register, neste: i }));
    t.gjørOm = [{ lager: register }];
    for (const lager of lagre) leggTilAngresteg(t, { lager });
    expect(t.angre).toHaveLength(MAKS_ANGRE);
    expect(t.angre[0].lager.neste).toBe(5);
    expect(t.angre.at(-1)!.lager.neste).toBe(MAKS_ANGRE + 4);
    expect(t.gjørOm).toEqual([]);
  });

  it("moves a step between undo and redo with its own-marking changes, laying the register it leaves on the other stack", () => {
    const t = nyGjennomgangstilstand();
    const [før, etter, sist] = [0, 1, 2].map((neste) => ({ ...register, neste }));
    const egne = [{ verdi: "Kari", før: null, etter: { verdi: "Kari", type: "person" as const, fra: "dokument", lagt: "2026-01-01" } }];
    const flytt = (retning: 1 | -1, nå: Register) => {
      const steg = taAngresteg(t, retning);
      if (steg) leggMotsatt(t, retning, steg, nå);
      return steg;
    };
    leggTilAngresteg(t, { lager: før, egne });
    leggTilAngresteg(t, { lager: etter });
    expect(flytt(1, sist)?.lager).toBe(etter);
    expect(flytt(1, etter)).toEqual({ lager: før, egne });
    expect(t.gjørOm).toEqual([{ lager: sist, egne: undefined }, { lager: etter, egne }]);
    expect(flytt(1, før)).toBeUndefined();
    expect(t.gjørOm).toHaveLength(2);
    expect(flytt(-1, før)).toEqual({ lager: etter, egne });
    expect(t.angre).toEqual([{ lager: før, egne }]);
  });

  const hånd = leggTilHandfunn(register, { fil: "a", start: 0, end: 4, tekst: "Kari", type: "person" }).funn.filter((f) => f.source === "hånd");
  const omskannet = skannet.slice(1);
  it.each<[string, Funn[], Funn[], "steg" | "nå" | "ny"]>([
    ["only the manual findings differ: the step's list", [...skannet], [...skannet, ...hånd], "steg"],
    ["the step is from before a new scan, with what stands now: today's list", [...omskannet, ...hånd], [...skannet, ...hånd], "nå"],
    ["a new scan since the step, which had manual findings: today's scan with them", [...omskannet], [...skannet, ...hånd], "ny"],
  ])("keeps the scan's findings when undoing (%s)", (_, nå, steg, hvilken) => {
    const ut = funnEtterAngre(nå, steg);
    if (hvilken === "steg") expect(ut).toBe(steg);
    else if (hvilken === "nå") expect(ut).toBe(nå);
    else {
      expect(ut).not.toBe(nå);
      expect(ut).not.toBe(steg);
    }
    expect(ut.filter((f) => f.source !== "hånd")).toEqual(nå.filter((f) => f.source !== "hånd"));
    expect(ut.filter((f) => f.source === "hånd")).toEqual(steg.filter((f) => f.source === "hånd"));
  });
});

describe("the scan", () => {
  it("shows a file's places as the read head comes to them, sweeping in those not let stand, and all once it is read", () => {
    const t = nyGjennomgangstilstand();
    skanningBegynner(t, ["a", "b"], new Set(["b"]));
    const steder = modell.perFil.a;
    const synlige = () => steder.filter((s) => erSynlig(s, t.avdekketTil)).map((s) => s.start);
    expect(synlige()).toEqual([]);
    expect(modell.perFil.b.every((s) => erSynlig(s, t.avdekketTil))).toBe(true);
    expect([t.lestAndel.get("a"), t.lestAndel.get("b")]).toEqual([0, 1]);

    const [første, andre, tredje] = steder;
    const medStående = steder.map((s) => (s === andre ? { ...s, st: "behold" as const } : s));
    avdekk(t, "a", andre.start, medStående);
    expect(synlige()).toEqual([første.start, andre.start]);
    expect([...t.sveipForsinkelse.keys()]).toEqual([første.nøkkel]);
    // The head never goes back: an earlier offset shows nothing new and starts no sweep again.
    t.sveipForsinkelse.clear();
    avdekk(t, "a", første.start, medStående);
    expect(synlige()).toEqual([første.start, andre.start]);
    expect(t.sveipForsinkelse.size).toBe(0);
    avdekk(t, "a", tredje.start, medStående);
    expect([...t.sveipForsinkelse.keys()]).toEqual([tredje.nøkkel]);

    filFerdigLest(t, "a");
    expect(synlige()).toEqual(steder.map((s) => s.start));
    expect(t.lestAndel.get("a")).toBe(1);
    t.lesehode = { doc: "a", pos: 3, w: 2 };
    skanningSlutter(t, ["a", "b"]);
    expect([t.skanner, t.avdekketTil, t.lesehode]).toEqual([false, null, null]);
  });
});

describe("what was read", () => {
  it.each([
    ["a whole file, not read", new Set<string>(), null, ["main"]],
    ["a whole file, read", new Set(["a:main"]), null, []],
    ["an empty part list counts as the whole", new Set<string>(), [], ["main"]],
    ["sheets shown one at a time, one read", new Set(["a:ark1", "b:ark2"]), ["ark1", "ark2"], ["ark2"]],
  ])("%s", (_, lest, deler, usett) => {
    expect(usetteDeler(lest, "a", deler)).toEqual(usett);
  });

  it("restores saved reading, where a file changed since counts as neither read nor opened", () => {
    const lest = new Set(["b:main", "c:ark1", "c:ark2"]);
    const åpnet = new Set(["b", "c"]);
    gjenopprettLesing(lest, åpnet, { sett: ["a:main", "c:ark1", "cc:main"], åpnet: ["a", "c", "cc"] }, { c: "2 endringer" });
    expect([...lest].sort()).toEqual(["a:main", "b:main", "cc:main"]);
    expect([...åpnet].sort()).toEqual(["a", "b", "cc"]);
  });
});

describe("choosing", () => {
  const rekke = ["f0", "f1", "f2", "f3", "f4"];
  const plain = { cmd: false, shift: false };
  const cmd = { cmd: true, shift: false };
  const shift = { cmd: false, shift: true };
  it.each([
    ["a plain click opens the file and clears the choice", ["f1"], "f1", "f0", "f3", plain, [], "f3", true],
    ["the first command click takes the open file with it", [], null, "f0", "f3", cmd, ["f0", "f3"], "f3", false],
    ["a command click on the open file itself chooses only it", [], null, "f0", "f0", cmd, ["f0"], "f0", false],
    ["a command click on a chosen file leaves it", ["f0", "f3"], "f3", "f0", "f0", cmd, ["f3"], "f0", false],
    ["Shift chooses in the folder's order up from the last click", ["f4"], "f4", "f0", "f1", shift, ["f1", "f2", "f3", "f4"], "f4", false],
    ["Shift chooses down from the last click", [], "f1", null, "f3", shift, ["f1", "f2", "f3"], "f1", false],
    ["Shift without a click before is a plain click", [], null, "f0", "f2", shift, [], "f2", true],
  ] as const)("%s", (_, valgt, siste, åpen, id, taster, valgte, sisteKlikk, åpne) => {
    const t = { valgteFiler: new Set<string>(valgt), sisteKlikkedeFil: siste, åpenDok: åpen };
    const svar = filklikk(t, id, taster, rekke);
    expect({ valgte: [...svar.valgte].sort(), sisteKlikk: svar.sisteKlikk, åpne: svar.åpne }).toEqual({ valgte, sisteKlikk, åpne });
    expect([...t.valgteFiler]).toEqual(valgt);
  });

  it("chooses a word range dragged either way once, and the same range again leaves it", () => {
    const valgt: Spor[] = [{ doc: "a", a: 2, b: 3 }];
    vekslFlervalg(valgt, "a", 9, 5);
    vekslFlervalg(valgt, "b", 5, 9);
    expect(valgt).toEqual([{ doc: "a", a: 2, b: 3 }, { doc: "a", a: 5, b: 9 }, { doc: "b", a: 5, b: 9 }]);
    vekslFlervalg(valgt, "a", 5, 9);
    expect(valgt).toEqual([{ doc: "a", a: 2, b: 3 }, { doc: "b", a: 5, b: 9 }]);
    expect([1, 2, 3, 4].map((i) => iFlervalg(valgt, "a", i))).toEqual([false, true, true, false]);
    expect(iFlervalg(valgt, "c", 2)).toBe(false);
  });
});

describe("the model's changes", () => {
  const fnr = sted(filer[0].text.match(/\d{11}/)![0]);
  const kari = sted("Kari Nordmann");
  const låst = ["fnr"] as const;
  const brudd = (nå: Register, før: Register = register) => [...bruttLås(før, byggGjennomgang(før, filer), nå, byggGjennomgang(nå, filer), stedFor, låst)];
  it.each<[string, () => Register, string[]]>([
    ["a locked type's place let stand", () => settStatus(register, fnr.nøkkel, "behold"), ["fnr"]],
    ["another type's place let stand", () => settStatus(register, kari.nøkkel, "behold"), []],
    ["a locked place hidden again", () => settStatus(register, fnr.nøkkel, "bytt"), []],
    ["a locked type's entity removed", () => fjernOpplysning(register, modell.opplysninger[fnr.ent], modell), ["fnr"]],
    ["a locked type turned off", () => slaAvTyper(register, ["fnr"], false), ["fnr"]],
    ["another type turned off", () => slaAvTyper(register, ["person"], false), []],
  ])("a lock is broken by: %s", (_, endring, brutt) => {
    expect(brudd(endring())).toEqual(brutt);
  });

  it("does not count a place that already stood before the change", () => {
    const stod = settStatus(register, fnr.nøkkel, "behold");
    expect(brudd(settStatus(stod, kari.nøkkel, "bytt"), stod)).toEqual([]);
  });

  it("names only the files and places a decision touched, and gives up when the places change", () => {
    const ola = sted("Ola Hansen", "b");
    const før = byggGjennomgang(register, filer);
    const nå = byggGjennomgang(settStatus(register, ola.nøkkel, "behold"), filer, null, før);
    const endring = endredeSteder(før, nå);
    expect(endring?.filer).toEqual(["b"]);
    expect(endring?.steder.map((s) => [s.nøkkel, s.st])).toEqual([[ola.nøkkel, "behold"]]);
    expect(endredeSteder(før, før)).toEqual({ filer: [], steder: [], ents: new Set() });
    const medHånd = leggTilHandfunn(register, { fil: "a", start: filer[0].text.indexOf("igjen"), end: filer[0].text.indexOf("igjen") + 5, tekst: "igjen", type: "annet" });
    expect(endredeSteder(nå, byggGjennomgang(medHånd, filer, null, nå))).toBeNull();
  });

  it("offers as who a lone name may be the persons holding it as a whole word, in the order they were numbered", () => {
    const tekst = "Kari skrev. Anne Kari Moe og Kari Nordmann svarte, Karianne Li og Bjørn Kari-Olsen også.";
    const f = [{ id: "x", ext: "txt", text: tekst }];
    const personer = (["Kari", "Anne Kari Moe", "Kari Nordmann", "Karianne Li", "Bjørn Kari-Olsen"] as const).map((navn) => ({
      fil: "x", start: tekst.indexOf(navn), end: tekst.indexOf(navn) + navn.length, tekst: navn, type: "person" as const,
    }));
    const reg = personer.reduce<Register>((r, u) => leggTilHandfunn(r, u), nyttRegister());
    const m = byggGjennomgang(reg, f);
    const navn = (v: string) => Object.values(m.opplysninger).find((e) => e.verdi === v)!;
    // A lone name asked about is an entity of its own; here the register bound it to a full name.
    const svar = personerSomHeter(m, { ...navn("Kari Nordmann"), id: "person:kari", verdi: "Kari " });
    expect(svar.map((e) => e.verdi).sort()).toEqual(["Anne Kari Moe", "Kari Nordmann"]);
    expect(svar.map((e) => e.nr ?? Infinity)).toEqual([...svar.map((e) => e.nr ?? Infinity)].sort((a, b) => a - b));
    expect(personerSomHeter(m, navn("Kari Nordmann"))).toEqual([]);
  });
});
