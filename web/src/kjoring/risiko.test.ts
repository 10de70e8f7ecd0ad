import { describe, expect, it } from "vitest";
import type { Funn, Funntypeid } from "../detect/funn";
import { STIFIL } from "../detect/finnfunn";
import {
  bildeleserRad, erUrort, funnIKopiene, ingentingByttetTekst, kontrolltekst, medBeholdteIdentifikatorer,
  navnFunnUtenfor, omfangstekst, risikoposter, risikotekst, utenKopiRisiko, vurderRisiko, type Tidligere,
} from "./risiko";

let nr = 0;
function f(fileId: string, type: Funntypeid, entityKey: string, accepted = true, text = entityKey): Funn {
  nr += 1;
  return { id: `f${nr}`, fileId, type, text, start: 0, end: text.length, confidence: 1, source: "regel", accepted, entityKey };
}

const kari = (fil = "a") => f(fil, "person", "person:kari nordmann", true, "Kari Nordmann");

describe("residual risk", () => {
  const tilfeller: {
    navn: string; funn: Funn[]; tidligere?: Tidligere; nivaa: string; linje?: string; antallPoster?: number;
  }[] = [
    {
      navn: "three indirect facts on one person",
      funn: [kari(), f("a", "address", "address:storgata 1"), f("a", "alder", "alder:42"), f("a", "yrke", "yrke:lege")],
      nivaa: "middels",
      linje: "1 person: 3 indirekte opplysninger står på samme person i samme dokument; 2 av opplysningene er generalisert, ikke fjernet — de sier fortsatt noe",
    },
    {
      navn: "a diagnosis beside one indirect fact",
      funn: [kari(), f("a", "health", "health:diabetes"), f("a", "alder", "alder:42")],
      nivaa: "høy",
      linje: "1 person: særlig kategori (sensitiv / art. 9) står sammen med 1 indirekte opplysninger",
    },
    {
      navn: "an e-mail address whose files all hold a person is not assessed alone",
      funn: [kari("a"), kari("b"), f("a", "email", "email:k@x.no"), f("b", "email", "email:k@x.no")],
      nivaa: "lav",
      antallPoster: 1,
    },
    {
      navn: "one new type about a person delivered twice",
      funn: [kari(), f("a", "yrke", "yrke:lege")],
      tidligere: { tidligereKvasi: new Map([["person:kari nordmann", ["address"]]]), ganger: new Map([["person:kari nordmann", 2]]) },
      nivaa: "middels",
      linje: "1 person: 1 ny(e) type(r) om en person som har gått ut 2 gang(er) før",
    },
    {
      navn: "earlier releases raise the union over the threshold",
      funn: [kari(), f("a", "yrke", "yrke:lege")],
      tidligere: { tidligereKvasi: new Map([["person:kari nordmann", ["address", "alder", "yrke"]]]), ganger: new Map([["person:kari nordmann", 1]]) },
      nivaa: "middels",
      linje: "1 person: sammen med tidligere utlevering er 3 indirekte opplysninger ute om samme person",
    },
    { navn: "no entries", funn: [], nivaa: "lav", antallPoster: 0 },
  ];
  it.each(tilfeller)("$navn", ({ funn, tidligere, nivaa, linje, antallPoster }) => {
    const r = vurderRisiko(risikoposter(funn), tidligere);
    expect(r.nivaa).toBe(nivaa);
    if (linje) expect(r.linjer).toEqual([linje]);
    else expect(r.linjer).toEqual([]);
    if (antallPoster !== undefined) expect(r.poster).toHaveLength(antallPoster);
  });

  it("groups persons with the same reasons and sorts the highest first", () => {
    const funn = [
      kari("a"), f("a", "relasjon", "relasjon:x"), f("a", "virksomhet", "virksomhet:1"), f("a", "yrke", "yrke:y"),
      f("b", "person", "person:ola"), f("b", "relasjon", "relasjon:z"), f("b", "virksomhet", "virksomhet:2"), f("b", "yrke", "yrke:q"),
      f("c", "person", "person:per"), f("c", "health", "health:h"), f("c", "date", "date:d"),
    ];
    const r = vurderRisiko(risikoposter(funn));
    expect(r.nivaa).toBe("høy");
    expect(r.poster[0].entityKey).toBe("person:per");
    expect(r.linjer[1]).toBe("2 personer: 3 indirekte opplysninger står på samme person i samme dokument");
  });

  it("kept identity numbers make the verdict high whatever the combinations say", () => {
    const funn = [kari(), f("a", "fnr", "fnr:1", false), f("a", "phone", "phone:2", false)];
    const valgte = new Set(["person", "phone"]);
    const r = medBeholdteIdentifikatorer(vurderRisiko(risikoposter(funn)), funn, valgte);
    expect(r.nivaa).toBe("høy");
    expect(r.beholdt).toEqual([
      "1 verdi (Fødselsnummer) satt til «Beholdes» fordi gruppen var slått av, ikke kontrollert",
      "1 verdi (Telefon) satt til «Beholdes» enkeltvis, ikke kontrollert",
    ]);
    expect(risikotekst(r)).toMatch(/^Høy\. Opplysninger som peker på en person/);
  });

  it("values kept one by one lift a low verdict to middle", () => {
    const funn = [kari(), f("a", "phone", "phone:2", false)];
    const r = medBeholdteIdentifikatorer(vurderRisiko(risikoposter(funn)), funn, new Set(["person", "phone"]));
    expect(r.nivaa).toBe("middels");
    expect(risikotekst(r)).toMatch(/enkeltvis\. Se over/);
  });

  it("no copy written: not assessed", () => {
    expect(risikotekst(utenKopiRisiko(vurderRisiko([])))).toBe("Ikke vurdert: ingen kopi ble skrevet.");
  });
});

describe("verdict sentences", () => {
  it.each([
    [0, [], 0, "Ingenting ble byttet ut: ingenting ble funnet. Kopien har de samme opplysningene som originalen. Se over den selv."],
    [0, [], 2, "Ingenting ble byttet ut: ingenting ble funnet i filene. Kopien har de samme opplysningene som originalen, bortsett fra navnene i listene over filer som ikke er med. Se over den selv."],
    [1, ["dypvasken"], 0, "Ingenting ble byttet ut: funnet er satt til «Beholdes». Kopien har de samme opplysningene som originalen, bortsett fra dypvasken."],
    [3, ["dypvasken", "ansiktene i bildene"], 1, "Ingenting ble byttet ut: alle 3 funn er satt til «Beholdes». Kopien har de samme opplysningene som originalen, bortsett fra dypvasken, ansiktene i bildene og navnene i listene over filer som ikke er med."],
  ] as const)("nothing replaced %#", (k, ekstra, n, tekst) => {
    expect(ingentingByttetTekst(k, ekstra, n)).toBe(tekst);
  });

  it.each([
    [{ skrevet: 0, harVerdier: true, harBeholdt: false }, "Ingen kopi ble skrevet, så ingenting er kontrollert. Hver fil står under med grunnen."],
    [{ skrevet: 2, harVerdier: true, bildenumre: ["fødselsnummer", "kontonummer"], harBeholdt: true },
      "Kontrollert: hver kopi ble lest i sin helhet før den ble skrevet (alle deler, metadata og bilder). Ingen av verdiene som skulle byttes ut, sto igjen, og maskinen leste ingen andre fødselsnummer eller kontonummer i bildene. Det som er satt til «Beholdes», er ikke kontrollert."],
    [{ skrevet: 1, harVerdier: false, harBeholdt: false },
      "Kontrollert: hver kopi ble lest i sin helhet før den ble skrevet (alle deler, metadata og bilder). Ingenting ble byttet ut, så kontrollen hadde ingen verdier å lete etter."],
  ])("verification sentence %#", (a, tekst) => expect(kontrolltekst(a)).toBe(tekst));

  it("scope, image-reader advice and untouched runs", () => {
    expect(omfangstekst(3, 1)).toBe(" Gjelder bare filene i kopimappen (3 av 4).");
    expect(omfangstekst(3, 0)).toBe("");
    expect(bildeleserRad(false, "mappen")).toBe("Bildeleseren i Linux svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens mappen på nytt.");
    expect(bildeleserRad(true, "dokumentet")).toContain("i Windows");
    const funn = [kari("a")];
    expect(erUrort({ skrevne: ["b"], funn, navnMedVerdi: false, rørt: false })).toBe(true);
    expect(erUrort({ skrevne: ["a"], funn, navnMedVerdi: false, rørt: false })).toBe(false);
    expect(erUrort({ skrevne: ["b"], funn, navnMedVerdi: true, rørt: false })).toBe(false);
    expect(erUrort({ skrevne: ["b"], funn, navnMedVerdi: false, rørt: () => true })).toBe(false);
    expect(erUrort({ skrevne: [], funn: [], navnMedVerdi: false, rørt: false })).toBe(false);
  });

  it("name findings count only where their names are in scope", () => {
    const sti = f(STIFIL, "person", "person:kari nordmann", true, "Kari Nordmann");
    const funn = [kari("a"), f("b", "phone", "phone:1"), sti];
    expect(funnIKopiene(funn, ["a"], ["mappe/", "notat.txt"]).map((x) => x.fileId)).toEqual(["a"]);
    expect(funnIKopiene(funn, ["a"], ["mappe/", "Kari Nordmann.txt"]).map((x) => x.fileId)).toEqual(["a", STIFIL]);
    expect(navnFunnUtenfor(funn, ["Kari Nordmann.txt", "x.txt"], (n) => n.replace("Kari Nordmann", "[P]"))).toBe(1);
    expect(navnFunnUtenfor(funn, ["x.txt"], (n) => n)).toBe(0);
  });
});
