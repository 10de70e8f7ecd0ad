import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { kjorPass, vist } from "./provefunn";
import { enkForetak, gardsnummerNaer, postboksEtterPerson } from "./adresser";
import { fodselsdatoIRad } from "./fodselsdato";
import { foldet, fulltNavnFraHoder, navnFraEpostadresser, VISNINGSNAVN, visningsnavnForan } from "./epost";
import { bitTekst, tilfeldig } from "../provetall";

describe("enkForetak", () => {
  it.each([
    ["Hansen Snekkeri ENK;912345688;Storgata 5", ["orgnr:912345688"], ["idnr:912345688"]],
    ["Hansen Snekkeri, enkeltpersonforetak, org.nr. 912345688", ["orgnr:912345688"], ["idnr:912345688"]],
    ["Hansen Bygg AS (tidligere ENK), org.nr. 912345688", ["orgnr:912345688"], ["orgnr:912345688"]],
    ["Leverandør: Hansen Bygg, org.nr. 912345688\nVi er ikke et ENK.", ["orgnr:912345688"], ["orgnr:912345688"]],
  ])("%s", (tekst, gamle, ventet) => {
    const typer = { orgnr: gamle.map((g) => g.split(":")[1]) };
    expect(vist(kjorPass(enkForetak, tekst, typer))).toEqual(ventet);
  });
});

describe("postboksEtterPerson", () => {
  it.each([
    ["Kari Hansen, Postboks 12, 0101 Oslo", ["Kari Hansen"], ["0101 Oslo"], ["address:Postboks 12, 0101 Oslo"]],
    ["Kari Hansen\nPostadresse: Postboks 12", ["Kari Hansen"], [], ["address:Postboks 12"]],
    ["Advokat Kari Hansen, Postboks 12, 0101 Oslo", ["Kari Hansen"], ["0101 Oslo"], ["postnr:0101 Oslo"]],
    ["Kari Hansen, Hansen Regnskap AS, Postboks 12, 0101 Oslo", ["Kari Hansen"], ["0101 Oslo"], ["postnr:0101 Oslo"]],
    ["Kari Hansen svarte. Postboks 12, 0101 Oslo", ["Kari Hansen"], ["0101 Oslo"], ["postnr:0101 Oslo"]],
  ])("%s", (tekst, personer, postnr, ventet) => {
    expect(vist(kjorPass(postboksEtterPerson, tekst, { person: personer, postnr })).filter((v) => !v.startsWith("person"))).toEqual(ventet);
  });
});

describe("gardsnummerNaer", () => {
  it.each([
    ["Kari Hansen eier gnr. 12 bnr. 5 i kommunen.", ["Kari Hansen"], ["address:gnr. 12 bnr. 5"]],
    ["Kari Hansen sendte reguleringsplan for gnr. 12 bnr. 5.", ["Kari Hansen"], []],
    ["Kari Hansen sendte reguleringsplan for sin eiendom gnr. 12 bnr. 5.", ["Kari Hansen"], ["address:gnr. 12 bnr. 5"]],
    ["Kari Hansen kom.\n\nGnr. 12 Bnr. 5 er solgt.", ["Kari Hansen"], []],
    ["Gnr. 12 Bnr. 5 ligger i planen.", [], []],
  ])("%s", (tekst, personer, ventet) => {
    expect(vist(kjorPass(gardsnummerNaer, tekst, { person: personer })).filter((v) => !v.startsWith("person"))).toEqual(ventet);
  });
});

describe("fodselsdatoIRad", () => {
  it.each([
    ["Kari Hansen;12.05.1980;Oslo", ["date:12.05.1980"]],
    // The pass wakes only on a dotted date somewhere in the text.
    ["Kari Hansen\t12/05/80\tOslo", []],
    ["Kari Hansen\t12/05/80\tOslo\t01.01.2020", ["date:12/05/80"]],
    ["Kari Hansen  |  ansatt 12.05.1980  |  Oslo", []],
    ["Navn;Dato;Sted\nKari Hansen;12.05.1980;Oslo", []],
    ["Kari Hansen;12.05.2020;Oslo", []],
    ["Kari Hansen;31.02.1980;Oslo", []],
    ["Kari Hansen er født 12.05.1980 i Oslo.", []],
  ])("%s", (tekst, ventet) => {
    const ut = kjorPass(fodselsdatoIRad, tekst, { person: ["Kari Hansen"] });
    expect(vist(ut, "date")).toEqual(ventet);
    for (const f of ut.filter((x) => x.type === "date")) expect(f).toMatchObject({ medPerson: true, fødselsdato: true, confidence: 0.75 });
  });
});

describe("navnFraEpostadresser", () => {
  it.each([
    ["Kari ringte i går.\nSkriv til kari.nordmann@firma.no", ["Kari"], ["person:Kari=Kari Nordmann"]],
    ["Kari Nordmann ringte. Kari kom.\nkari.nordmann@firma.no", ["Kari Nordmann", "Kari#2"], ["person:Kari Nordmann", "person:Kari"]],
    ["Fra: Nordmann, Kari <kari.nordmann@firma.no>", [], ["person:Nordmann, Kari=Kari Nordmann"]],
    ["Fra: \"Kari Nordmann\" <kari.nordmann@firma.no>", [], ["person:Kari Nordmann"]],
    ["Møtet ledes av Johansen. Kontakt kari.johansen@firma.no", [], ["person:Johansen=Kari Johansen"]],
    ["Vi så Kari Johansen i går. Kontakt kari.johansen@firma.no", [], ["person:Kari Johansen"]],
    ["Vi så Johansen Kari i går. Kontakt kari.johansen@firma.no", [], ["person:Johansen Kari=Kari Johansen"]],
    ["Skriv til post.mottak@firma.no eller faktura-mottak@firma.no", [], []],
    ["Svar til kundeservice.oslo@firma.no. Kundeservice Oslo svarer.", [], []],
  ])("%s", (tekst, personer, ventet) => {
    const adresser = [...tekst.matchAll(/[\w.-]+@[\w.-]+\.no/g)].map((m) => m[0]);
    expect(vist(kjorPass(navnFraEpostadresser, tekst, { person: personer, email: adresser }), "person")).toEqual(ventet);
  });
});

describe("visningsnavnForan", () => {
  it("gir det visningsnavnets mønster gir, på kanter og tilfeldige tekster", () => {
    const r = tilfeldig(23);
    const biter = ["Kari", " Nordmann", "\"", "<", ">", " ", "\t", "\n", ",", ";", ":", "ø", "Fra: "];
    const tekster = ["", "<", " <", "Kari <", "Kari < \t", "\"Kari Nordmann\" <", "Nordmann, Kari <", "Kari <x", "Kari\n<", "Kari <\n", "«Kari» <"];
    // Half of them end as a display name before an address does.
    const slutter = ["<", " <", "< \t", "\t<  "];
    for (let n = 0; n < 4000; n++) tekster.push(bitTekst(r, biter, 16) + (n % 2 ? slutter[n % 8 >> 1] : ""));
    let funnet = 0;
    for (const t of tekster) {
      const ventet = VISNINGSNAVN.exec(t);
      const fikk = visningsnavnForan(t);
      expect(fikk && [...fikk, fikk.index], JSON.stringify(t)).toEqual(ventet && [...ventet, ventet.index]);
      if (ventet) funnet++;
    }
    expect(funnet).toBeGreaterThan(200);
  });
});

describe("foldet", () => {
  // The folding as written before its ASCII shortcut: every word goes through the replacements.
  const somFør = (ord: string) => {
    const lav = ord.toLowerCase().replace(/æ/g, "ae").replace(/ø/g, "o").replace(/å/g, "a");
    return /[^\x00-\x7f]/.test(lav) ? lav.normalize("NFD").replace(/\p{M}/gu, "") : lav;
  };
  it.each(["Kari", "NORDMANN", "Bjørn", "Ærlig", "Åse", "Zoë", "José", "İlkay", "Straße", "Ǆemal", "Øyvind-Åge", "ﬁnn", ""])("%s", (ord) => {
    expect(foldet(ord)).toBe(somFør(ord));
  });
});

describe("fulltNavnFraHoder", () => {
  it("gir en alene-stående Kari navnet fra avsenderlinjen", () => {
    const tekst = "Fra: Kari Nordmann\nTil: Per Olsen\n\nHei Per, Kari her.";
    const ut = kjorPass(fulltNavnFraHoder, tekst, { person: ["Kari Nordmann", "Per Olsen", "Per#2", "Kari#2"] });
    expect(vist(ut, "person")).toEqual(["person:Kari Nordmann", "person:Per Olsen", "person:Per=Per Olsen", "person:Kari=Kari Nordmann"]);
  });
  it("lar navnet stå når ordet hører til to fulle navn", () => {
    const tekst = "Fra: Kari Nordmann\nKopi: Kari Berg\n\nKari her.";
    const ut = kjorPass(fulltNavnFraHoder, tekst, { person: ["Kari Nordmann", "Kari Berg", "Kari#3"] });
    expect(ut.find((f) => f.text === "Kari")?.helhet).toBeUndefined();
  });
});
