// @isolert: sets the locked types (settLåsteTyper)
import { afterEach, describe, expect, it } from "vitest";
import { avledKode } from "../koder/koder";
import { funnI } from "../koder/testfunn";
import { beholdListe, beholdtOveralt, byggGjennomgang, opplysningFor, settLåsteTyper, visningsmerke, type Gjennomgangsmodell } from "./gjennomgang";
import { nummerbok } from "./nummerbok";
import { fjernOpplysning, fulltNavnFor, gjettType, leggTilHandfunn, nyttRegister, settStatus, settStatusFor, slaAvTyper, utvidUtvalg, type Register } from "./register";
import type { Funn, Funntypeid } from "../detect/funn";

const TEKST = "Saken gjelder Kari Nordmann, født 12.03.1980. Kari Nordmann ringte 912 34 567.\nOla Hansen svarte Kari Nordmann.";
const filer = [{ id: "f1", text: TEKST, ext: "txt" }];
const kodeFor = (fyll: number) => {
  const nokkel = new Uint8Array(64).fill(fyll);
  return (type: string, verdi: string) => avledKode(nokkel, type, verdi, 10);
};
const grunn = () =>
  nyttRegister(funnI(TEKST, [["person", "Kari Nordmann"], ["date", "12.03.1980", { fødselsdato: true }], ["phone", "912 34 567"], ["person", "Ola Hansen"]]));
const tokenAv = (m: Gjennomgangsmodell, tekst: string) => m.opplysninger[m.steder.find((s) => s.tekst === tekst)!.ent].token;

afterEach(() => settLåsteTyper([]));

describe("who found a value", () => {
  const kari = (source: string, i: number) => ({ ...funnI(TEKST, [["person", "Kari Nordmann"]])[0], source, id: `${source}${i}` }) as Funn;
  it.each([
    ["the scan", ["regel"], "skann"],
    ["an own marking from before", ["liste"], "liste"],
    ["an own marking from before, beside the scan", ["liste", "regel"], "liste"],
    ["a hand marking made now, which the list then finds too", ["hånd", "liste"], "hånd"],
    ["a hand marking made now", ["hånd"], "hånd"],
  ])("%s", (_navn, kilder, ventet) => {
    const m = byggGjennomgang(nyttRegister(kilder.map((k, i) => kari(k, i))), filer);
    expect(Object.values(m.opplysninger).map((e) => e.kilde)).toEqual([ventet]);
  });
});

describe("byggGjennomgang", () => {
  it("numbers the first person met 1 without a book and lists every place in reading order", () => {
    const m = byggGjennomgang(grunn(), filer);
    expect(m.steder.map((s) => s.tekst)).toEqual(["Kari Nordmann", "12.03.1980", "Kari Nordmann", "912 34 567", "Ola Hansen", "Kari Nordmann"]);
    const kari = m.opplysninger[m.steder[0].ent];
    expect([kari.token, visningsmerke(kari), tokenAv(m, "Ola Hansen")]).toEqual(["[PERSON_1]", "Person 1", "[PERSON_2]"]);
    expect(m.steder.every((s) => s.st === "bytt" && s.tvil === null)).toBe(true);
    expect(m.tokens[kari.id]).toBe("[PERSON_1]");
    expect(opplysningFor(m, "person", "Ola Hansen")?.verdi).toBe("Ola Hansen");
  });

  it("with a book numbers are seven digits, the same in two runs and others under another key", () => {
    const en = byggGjennomgang(grunn(), filer, nummerbok(null, kodeFor(1)));
    const lagret = nummerbok(null, kodeFor(1));
    const to = byggGjennomgang({ ...grunn() }, filer, lagret);
    const annen = byggGjennomgang({ ...grunn() }, filer, nummerbok(null, kodeFor(2)));
    const kari = tokenAv(en, "Kari Nordmann");
    expect(kari).toMatch(/^\[PERSON_\d{7}\]$/);
    expect(tokenAv(to, "Kari Nordmann")).toBe(kari);
    expect(tokenAv(to, "912 34 567")).toBe(tokenAv(en, "912 34 567"));
    expect(tokenAv(annen, "Kari Nordmann")).not.toBe(kari);
    // a stored number wins over the computed one
    const data = lagret.data();
    const ola = to.opplysninger[to.steder.find((s) => s.tekst === "Ola Hansen")!.ent];
    const lengst = [...ola.nøkler].sort((a, b) => b.length - a.length || (a < b ? -1 : 1))[0];
    data.typer.person[kodeFor(1)("person", lengst)] = 1234567;
    const fra = byggGjennomgang({ ...grunn() }, filer, nummerbok(data, kodeFor(1)));
    expect(tokenAv(fra, "Ola Hansen")).toBe("[PERSON_1234567]");
  });

  it("on a clash the entity later by its longest key takes the first free variant", () => {
    const kode = (t: string, v: string) => (v.includes("\u0000") ? `V${v.length}${v.slice(-1)}xxxxxxxx`.slice(0, 10) : "SAMMESAMME");
    const m = byggGjennomgang(grunn(), filer, nummerbok(null, kode));
    const [kari, ola] = [m.opplysninger[m.steder[0].ent], m.opplysninger[m.steder[4].ent]];
    const [første, andre] = kari.id < ola.id ? [kari, ola] : [ola, kari];
    expect(andre.nr).not.toBe(første.nr);
    const fast = nummerbok(null, kode);
    expect(første.nr).toBe(fast.fast("person", første.nøkler));
    expect(andre.nr).toBe(fast.fast("person", andre.nøkler, 1));
  });

  it.each<[string, (r: Register) => Register, string[]]>([
    ["date off keeps a birth date while fnr is on", (r) => slaAvTyper(r, ["date"], false), ["12.03.1980", "912 34 567"]],
    ["date, fnr and dnr off drop it", (r) => slaAvTyper(r, ["date", "fnr", "dnr"], false), ["912 34 567"]],
    ["fnr and dnr off alone keep it", (r) => slaAvTyper(r, ["fnr", "dnr"], false), ["12.03.1980", "912 34 567"]],
    ["phone off drops the phone", (r) => slaAvTyper(r, ["phone"], false), ["12.03.1980"]],
  ])("%s", (_navn, endre, ventet) => {
    const m = byggGjennomgang(endre(grunn()), filer);
    expect(m.steder.map((s) => s.tekst).filter((t) => /\d/.test(t))).toEqual(ventet);
  });

  it("keeps by default at every place a value the user left unaccepted once; a locked kept type shows as bytt", () => {
    const r = grunn();
    r.funn[2] = { ...r.funn[2], accepted: false };
    let m = byggGjennomgang(r, filer);
    expect(m.steder.filter((s) => s.tekst === "912 34 567").map((s) => s.st)).toEqual(["behold"]);
    settLåsteTyper(["phone"]);
    m = byggGjennomgang(settStatus(r, m.steder[3].nøkkel, "behold"), filer);
    expect(m.steder[3]).toMatchObject({ st: "bytt", avgjort: true });
  });

  it("asks about a shared first name and a whole family; a status change reuses the search", () => {
    const tekst = "Kari Nordmann og Kari Olsen kom. Senere sa Kari at Nordmann og Hansen var enige. Per Hansen og Lise Hansen også.";
    const r = nyttRegister(funnI(tekst, [["person", "Kari Nordmann"], ["person", "Kari Olsen"], ["person", "Per Hansen"], ["person", "Lise Hansen"]]));
    const fil = [{ id: "f1", text: tekst }];
    const m = byggGjennomgang(r, fil);
    const sporsmal = Object.fromEntries(m.steder.filter((s) => s.tvil).map((s) => [s.tekst, s.tvil]));
    expect(sporsmal.Hansen).toBe("Flere personer heter Hansen. Hvem av dem er dette?");
    expect(sporsmal.Kari).toMatch(/^Flere personer heter Kari\. /);
    const igjen = byggGjennomgang(settStatus(r, m.steder[0].nøkkel, "behold"), fil);
    expect(igjen.funn).toBe(m.funn);
    expect(igjen.steder[0]).toMatchObject({ st: "behold", avgjort: true });
  });

  it("marks a manual find as new, adds its short forms, and removing it takes every place away", () => {
    const tekst = "Brevet fra Anne Berg kom i dag. Anne sa at A. Berg skrev det.";
    let r = leggTilHandfunn(nyttRegister(), { fil: "f1", start: 11, end: 20, tekst: "Anne Berg", type: "person" }, "gjennom");
    const fil = [{ id: "f1", text: tekst }];
    let m = byggGjennomgang(r, fil);
    expect(m.steder.map((s) => s.tekst)).toEqual(["Anne Berg", "Anne", "A. Berg"]);
    expect(m.steder[0]).toMatchObject({ st: "sjekk", tvil: "Ny. Skal det skjules her?", vanskelig: false });
    expect(r.neste).toBe(2);
    r = fjernOpplysning(r, m.opplysninger[m.steder[0].ent], m);
    m = byggGjennomgang(r, fil);
    expect(m.steder).toEqual([]);
    expect(r.fjernet.length).toBeGreaterThan(0);
  });

  it("beholdListe counts each kept place as its code's occurrence in the file; beholdtOveralt names entities kept everywhere", () => {
    const r0 = grunn();
    let m = byggGjennomgang(r0, filer);
    const kari = m.steder.filter((s) => s.tekst === "Kari Nordmann");
    m = byggGjennomgang(settStatus(r0, kari[1].nøkkel, "behold"), filer);
    expect(beholdListe(m)).toEqual([{ fileId: "f1", token: "[PERSON_1]", nr: 2 }]);
    const ola = m.steder.find((s) => s.tekst === "Ola Hansen")!;
    m = byggGjennomgang(settStatus(r0, ola.nøkkel, "behold"), filer);
    expect(beholdtOveralt(m)).toEqual(m.opplysninger[ola.ent].nøkler);
  });
});

describe("byggGjennomgang after a change", () => {
  const tekster = [
    "Kari Nordmann og Kari Olsen kom. Senere sa Kari at Nordmann og Hansen var enige. Per Hansen ringte 912 34 567.",
    "Per Hansen og Lise Hansen svarte Kari Nordmann. Ring 912 34 567.",
    "Ola Berg skrev til Kari Olsen.",
  ];
  const filer3 = tekster.map((text, i) => ({ id: `f${i + 1}`, text }));
  const register = () =>
    nyttRegister(filer3.flatMap((f) => funnI(f.text, [...f.text.matchAll(/Kari Nordmann|Kari Olsen|Per Hansen|Lise Hansen|Ola Berg|912 34 567/g)].map((m) => [
      m[0].startsWith("9") ? "phone" : "person", m[0],
    ] as [Funntypeid, string]), f.id)));
  const uten = (r: Register, nøkkel: string): Register => {
    const steder = { ...r.steder };
    delete steder[nøkkel];
    return { ...r, steder };
  };

  it.each([false, true])("redoes only the touched files and gives what a whole build gives (book: %s)", (medBok) => {
    const bok = () => (medBok ? nummerbok(null, kodeFor(3)) : null);
    const r0 = register();
    const b = bok();
    const m0 = byggGjennomgang(r0, filer3, b);
    const kari = m0.steder.filter((s) => s.ent === m0.steder.find((x) => x.tekst === "Kari Nordmann")!.ent);
    const steg: ((r: Register) => Register)[] = [
      (r) => settStatus(r, kari[0].nøkkel, "behold"),
      (r) => settStatusFor(r, kari, "behold", m0),
      (r) => ({ ...r, nye: { ...r.nye, [m0.opplysninger[kari[0].ent].nøkler[0]]: "senere" } }),
      (r) => settStatus(r, m0.steder.find((s) => s.tekst === "Ola Berg")!.nøkkel, "sjekk"),
      (r) => uten(uten(r, kari[0].nøkkel), kari[1].nøkkel),
      (r) => ({ ...r, nye: {} }),
    ];
    const registre = [r0];
    const modeller = [m0];
    for (const f of steg) {
      const r = f(registre.at(-1)!);
      registre.push(r);
      modeller.push(byggGjennomgang(r, filer3, b, modeller.at(-1)));
    }
    // An untouched file keeps its places as they were.
    expect(modeller[1].perFil.f3).toBe(m0.perFil.f3);
    expect(modeller[1].perFil.f1).not.toBe(m0.perFil.f1);
    expect(modeller[2].opplysninger[kari[0].ent].nr).toBeNull();
    // Each equals a build from scratch over fresh files.
    registre.forEach((r, i) => expect(modeller[i]).toEqual(byggGjennomgang(r, filer3.map((f) => ({ ...f })), bok())));
  });

  it("takes a number another copy of the book gave while the review was open", () => {
    const b = nummerbok(null, kodeFor(3));
    const r0 = register();
    const m0 = byggGjennomgang(r0, filer3, b);
    const ola = m0.opplysninger[m0.steder.find((s) => s.tekst === "Ola Berg")!.ent];
    const lengst = [...ola.nøkler].sort((a, z) => z.length - a.length || (a < z ? -1 : 1))[0];
    b.ta({ versjon: 1, typer: { person: { [kodeFor(3)("person", lengst)]: 7654321 } } });
    const m1 = byggGjennomgang(settStatus(r0, m0.steder[0].nøkkel, "sjekk"), filer3, b, m0);
    expect(m1.opplysninger[ola.id].token).toBe("[PERSON_7654321]");
  });

  it.each([["a real book", 0], ["a book whose numbers clash", 4]])("numbers after many decisions as a whole build does (%s)", (_, spenn) => {
    const ekte = nummerbok(null, kodeFor(5));
    // Few numbers per type: entities step past each other's, and a newly numbered one may clash.
    const bok = () => (spenn ? { ...ekte, fast: (type: Funntypeid, nøkler: readonly string[], v = 0) => 1 + ((ekte.fast(type, nøkler) + v) % spenn) } : ekte);
    const b = bok();
    let r = register();
    let m = byggGjennomgang(r, filer3, b);
    const gang = [...m.steder, ...m.steder].map((s, i) => [s, (["behold", "bytt", "sjekk"] as const)[(i * 7) % 3]] as const);
    for (const [i, [s, st]] of gang.entries()) {
      r = i % 3 ? settStatus(r, s.nøkkel, st) : settStatusFor(r, m.steder.filter((x) => x.ent === s.ent), st, m);
      m = byggGjennomgang(r, filer3, b, m);
      const hel = byggGjennomgang(r, filer3, b);
      expect(Object.values(m.opplysninger).map((e) => e.token)).toEqual(Object.values(hel.opplysninger).map((e) => e.token));
      expect(m).toEqual(hel);
    }
  });

  it("builds anew when the findings changed", () => {
    const r0 = register();
    const m0 = byggGjennomgang(r0, filer3);
    const r1 = leggTilHandfunn(r0, { fil: "f3", start: 0, end: 3, tekst: "Ola", type: "person" });
    const m1 = byggGjennomgang(r1, filer3, null, m0);
    expect(m1.funn).not.toBe(m0.funn);
    expect(m1).toEqual(byggGjennomgang(r1, filer3.map((f) => ({ ...f }))));
  });
});

describe("gjettType", () => {
  it.each([
    ["kari@example.no", "email"], ["1234 56 78903", "kontonr"], ["12345678903", "fnr"], ["912 34 567", "phone"],
    ["4791234567", "phone"], ["923 456 789", "orgnr"], ["12 34", "annet"], ["Kari Nordmann", "person"],
    ["K. Nordmann", "person"], ["Dette er en setning, med komma", "annet"], ["liten tekst", "annet"],
  ])("%s gives %s", (tekst, type) => expect(gjettType(tekst)).toBe(type));
});

describe("utvidUtvalg", () => {
  const t = "Møtet med Kari Nordmann, tlf. 912 34 567, og Ole. Her sa Berg at Anne kom. Dr. Hansen.";
  it.each([
    ["the rest of a number", "34", "912 34 567"],
    ["a following capitalised word", "Kari", "Kari Nordmann"],
    ["no capitalised neighbour", "Ole", "Ole"],
    ["not over a word that starts a sentence", "Berg", "Berg"],
    ["a preceding capitalised word when nothing follows", "Nordmann", "Kari Nordmann"],
  ])("%s: %s gives %s", (_navn, valgt, ventet) => {
    const start = t.indexOf(valgt);
    const u = utvidUtvalg(t, start, start + valgt.length);
    expect(t.slice(u.start, u.end)).toBe(ventet);
  });
});

describe("fulltNavnFor", () => {
  const modell = (verdier: string[]) => ({ opplysninger: Object.fromEntries(verdier.map((v) => [v, { type: "person" as const, verdi: v }])) });
  it.each([
    ["Kari", ["Kari Nordmann"], ["Kari kom."], "Kari Nordmann"],
    ["Nordmann", ["Kari Nordmann"], [""], "Kari Nordmann"],
    ["Karis", ["Kari Nordmann"], ["Karis bil. Kari kom."], "Kari Nordmann"],
    ["Per", [], ["Per Olsen kom. Så kom Per Hansen, og Per Olsen gikk."], "Per Olsen"],
    ["Per", [], ["Derfor Per kom."], "Per"],
    ["Pers", [], ["Pers bil. Per kom."], "Per"],
    ["Olsens", [], ["Olsens bil."], "Olsens"],
  ])("%s with %j in %j gives %s", (navn, verdier, tekster, vent) => {
    expect(fulltNavnFor(navn, modell(verdier), tekster.map((text) => ({ text })))).toBe(vent);
  });
});
