import { describe, expect, it } from "vitest";
import {
  DOSE, erBareAnnenArt9, erKategoriord, erMsFoerNavn, erTvetydigForkortelse, etikettLengde, forkortelseSlutt, harSensitivtOrd,
  sensitiveSpenn,
} from ".";
import { erOmsorgsord, harOmsorgsord } from "./omsorg";
import { lagOrdsok } from "./forbokstav";
import { helAlternasjon } from "./helalternasjon";
import { sensitivTermer } from "./termer.data";
import { erIkkeNavn } from "../ordtester";
import { regelFunn } from "../regler";
import { treffBak } from "../regler/ramme";
import { bitTekst, tilfeldig } from "../provetall";

const spenn = (t: string) => sensitiveSpenn(t).map((s) => t.slice(s.start, s.end));

describe("sensitive termer", () => {
  // Each telling row and category with a negative beside it.
  it.each([
    ["Hun fikk hjernerystelse i fjor", ["hjernerystelse"], "Hun fikk en rystelse i bussen"],
    ["Pasienten er nyoperert i kneet", ["nyoperert"], "Pasienten er nyansatt i kneet"],
    ["Eleven har dysleksi", ["dysleksi"], "Eleven har leselyst"],
    ["Han ble tvangsinnlagt i mai", ["tvangsinnlagt"], "Han ble innkalt i mai"],
    ["Han har stor spillegjeld", ["spillegjeld"], "Han har stor studiegjeld"],
    ["Familien har adressesperre", ["adressesperre"], "Familien har adresseendring"],
    ["Naboen er muslim", ["muslim"], "Naboen er musiker"],
    ["Hun er transkjønnet", ["transkjønnet"], "Hun er transportør"],
    ["Dømt for promillekjøring", ["Dømt for promillekjøring"], "Kjøring i Oslo"],
    ["Jeg har ryggsmerter", ["ryggsmerter"], "Jeg har ryggsekk"],
    ["Hun er sykmeldt ut uka", ["sykmeldt"], "Hun er sykkelglad"],
    ["Han brakk armen i fjor", ["brakk armen"], "Han brakk brødet i fjor"],
    ["Datteren er gravid", ["gravid"], "Datteren er gravør"],
    ["Han har fått uføretrygd", ["uføretrygd"], "Han har fått trygg jobb"],
    ["Bruker Sertralin 50 mg daglig", ["Sertralin 50 mg"], "Kjøpte 50 mg krydder"],
    ["Saken gjelder omsorgsovertakelse", ["omsorgsovertakelse"], "Saken gjelder overtakelse av boligen"],
    ["Hun er medlem av Fagforbundet", ["medlem av Fagforbundet"], "Hun er medlem av sjakklubben"],
    ["Jeg er medlem av Delta", ["medlem av Delta"], "Elvens Delta er stort"],
    ["Han er homofil", ["homofil"], "Han er hobbyfisker"],
    ["Ola er same.", ["er same"], "Ola er den same som før"],
    ["Han sitter i varetekt", ["varetekt"], "Han sitter i kantina"],
    ["De kom fra Eritrea i 2015", ["kom fra Eritrea"], "De kom fra Bergen i 2015"],
    ["Far har somalisk bakgrunn og snakker lite norsk", ["somalisk bakgrunn"], "Far har teknisk bakgrunn"],
    ["Hun er av eritreisk opprinnelse", ["eritreisk opprinnelse"], "Hun er av edel opprinnelse"],
    ["hun har MS", ["MS"], "Møtet er på MS Teams"],
    ["Han stemte på Rødt", ["stemte på Rødt"], "Han kjørte på Rødt lys"],
    ["HbA1c 54 mmol/mol", ["HbA1c 54 mmol/mol"], "HbA1c-målingen er planlagt"],
    ["Hun har astma og eksem", ["astma og eksem"], "Hun har astronomi og engelsk"],
  ])("%s", (tekst, ventet, negativ) => {
    expect(spenn(tekst)).toEqual(ventet);
    expect(spenn(negativ)).toEqual([]);
  });

  // «same» is a Sami, but in nynorsk and English also «the same»: not after an article.
  it.each([
    ["Ola er same.", ["er same"]],
    ["Bestefar var same", ["same"]],
    ["Vi gjorde det same.", []],
    ["Han er den same, og dei same kom.", []],
    ["They can be nested in the same", []],
    ["It is all THE SAME.", []],
  ])("«same» i %j", (tekst, ventet) => expect(spenn(tekst)).toEqual(ventet));

  it("slår sammen over fyllord, men ikke over punktum", () => {
    expect(spenn("ryggsmerter og hodepine")).toEqual(["ryggsmerter og hodepine"]);
    expect(spenn("ryggsmerter. Hodepine")).toEqual(["ryggsmerter", "Hodepine"]);
    expect(spenn("astma pga. pollenallergi")).toEqual(["astma pga. pollenallergi"]);
  });

  it("tar med diagnosekoden foran", () => {
    expect(spenn("J45.9 astma")).toEqual(["J45.9 astma"]);
    expect(spenn("Diagnosekode: F32.1")).toEqual(["Diagnosekode: F32.1"]);
    expect(spenn("A: F32 Depressiv episode")).toEqual(["F32 Depressiv episode"]);
  });

  it("leser store bokstaver som små, og teller ikke en bokstav som blir to når den senkes", () => {
    expect(spenn("HUN ER SYKMELDT UT UKA")).toEqual(["SYKMELDT"]);
    expect(spenn("DIAGNOSEKODE: J45")).toEqual(["DIAGNOSEKODE: J45"]);
    expect(spenn("diagnosekode: j45")).toEqual(["diagnosekode: j45"]);
    expect(spenn("İİ har astma")).toEqual(["astma"]);
    expect(() => lagOrdsok(["Astma"])).toThrow(/store bokstaver/);
    expect(lagOrdsok(["\\p{L}+sår"])("Gnagsår")).toEqual([{ start: 0, end: 7 }]);
  });

  it("finner det én alternasjon av alle radene finner ved hvert ordstart", () => {
    const rader = sensitivTermer.map(([m]) => m);
    const fasit = helAlternasjon(rader);
    const sok = lagOrdsok(rader);
    // Every row's own words, in capitals and lower case, between ordinary words and after a letter that lowers to two.
    const prover = rader.map((r) => r.replace(/\(\?:|[()?*+|\\]|\[[^\]]*\]|\{[^}]*\}|p\{L\}/g, " ").replace(/\s+/g, " ").trim());
    for (const t of [...prover, prover.join(" og "), prover.join(", ").toUpperCase(), "İs " + prover.slice(0, 40).join(". ")]) {
      expect(sok(t)).toEqual(fasit(t));
    }
    expect(prover.join(" ").length).toBeGreaterThan(2000);
  });

  it("merkelapp og verdi, men ikke tom verdi", () => {
    expect(spenn("Allergier: nøtter og egg")).toEqual(["Allergier: nøtter og egg"]);
    expect(spenn("Allergier: ingen\n")).toEqual(["Allergier"]);
  });

  it("holder helsesiden foran den andre art. 9-siden", () => {
    const forste = sensitivTermer.findIndex(([, k]) => k === "fagforening");
    expect(sensitivTermer[forste][0]).toBe("fagforening(?:a|en|er|ene)?");
    expect(sensitivTermer.slice(forste).every(([, k]) => !["sykdom", "psykisk", "skade"].includes(k))).toBe(true);
  });
});

describe("helsetermer inne i sammensatte ord", () => {
  it.each([
    ["Hun fikk graviditetsdiabetes i uke 28.", ["graviditetsdiabetes"]],
    ["Svangerskapsdiabetesen er under kontroll.", ["Svangerskapsdiabetesen"]],
    ["Plaget av svangerskapskvalme siden mars.", ["svangerskapskvalme"]],
    ["Hun har svangerskapshypertensjon.", ["svangerskapshypertensjon"]],
    ["Diabetesoppfølgingen tas hos fastlegen.", ["Diabetesoppfølgingen"]],
    ["Han har barseldepresjon og sover dårlig.", ["barseldepresjon"]],
    ["Konsultasjon: graviditetskvalme i uke 9, epilepsianfall i natt, ny diabetesmedisin fra mandag.", ["graviditetskvalme", "epilepsianfall", "diabetesmedisin"]],
  ])("%j", (tekst, ventet) => expect(spenn(tekst)).toEqual(ventet));

  // Words that share an ending or a beginning with a term and are no health data.
  it.each([
    ["Markedskrefter og stridskrefter styrer prisen."],
    ["Et skjebnesvangert valg, sier han, skjebnesvanger dag."],
    ["Luftambulansen landet ved barnevernsloven sin paragraf."],
    ["Rullestolrampen og røntgenstrålene i bygget."],
    ["Akademiet determinerte barnehageplassen og sommerferien."],
    ["Kontorstolen står i møterommet ved prosjektplanen."],
    ["Bombardementet tilslammet elva; handikapplassen ligger ved narkoselgeren."],
    // Organisations, services, professions and fields named after an illness.
    ["Diabetesforbundet og Epilepsiforeningen inviterer til diabetesdagen."],
    ["Kreftsykepleieren og diabetessykepleierne fra svangerskapsomsorgen snakket om epilepsiforskning."],
    ["Diabetesregisteret og demensplanen ble lagt fram."],
  ])("%j", (tekst) => expect(spenn(tekst)).toEqual([]));
});

describe("ordtester", () => {
  it("kategoriord er hele teksten", () => {
    expect(erKategoriord(" Fagforening ")).toBe(true);
    expect(erKategoriord("Diagnosen")).toBe(true);
    expect(erKategoriord("Diagnose: astma")).toBe(false);
  });
  it("MS foran et navn og tvetydige forkortelser", () => {
    expect(erMsFoerNavn("MS Teams", 0, 2)).toBe(true);
    expect(erMsFoerNavn("MS-Word og MS 365", 0, 2)).toBe(true);
    expect(erMsFoerNavn("MS-Word og MS 365", 11, 13)).toBe(true);
    expect(erMsFoerNavn("har MS.", 4, 6)).toBe(false);
    expect(erMsFoerNavn("MS-pasient", 0, 2)).toBe(false);
    expect(erTvetydigForkortelse("Delta", "medlem av Delta")).toBe(true);
    expect(erTvetydigForkortelse("Delta", "Delta")).toBe(false);
    expect(erTvetydigForkortelse("astma", "har astma")).toBe(false);
  });
  it("bare den andre art. 9-siden", () => {
    expect(erBareAnnenArt9("medlem av Fagforbundet")).toBe(true);
    expect(erBareAnnenArt9("muslim med diabetes")).toBe(false);
    expect(erBareAnnenArt9("astma")).toBe(false);
  });
  it("a dose seen by the art. 9 test does not hide an earlier dose of the next text", () => {
    expect(erBareAnnenArt9("medlem av Fagforbundet, kjøpte krydder 50 mg")).toBe(false);
    expect(sensitiveSpenn("Selexid 400 mg")).toEqual([{ start: 0, end: 14 }]);
  });
  it("forkortelser og merkelapper", () => {
    expect(forkortelseSlutt("ca 3 mg.")).toBe(true);
    expect(forkortelseSlutt("er syk.")).toBe(false);
    expect(forkortelseSlutt("evt.")).toBe(true);
    expect(etikettLengde("  - Diagnose: astma")).toBe("  - Diagnose: ".length);
    expect(etikettLengde("> 2. KOLS: ja")).toBe("> 2. KOLS: ".length);
    expect(etikettLengde("Kari Nordmann: har vondt")).toBe(0);
  });
  it("sensitive ord er ikke navn, men navn er ikke sensitive ord", () => {
    expect(erIkkeNavn("sykemelding")).toBe(true);
    expect(erIkkeNavn("Kari")).toBe(false);
    expect(harSensitivtOrd("sykmeldt")).toBe(true);
    expect(harSensitivtOrd("skrivebord")).toBe(false);
  });
  it("omsorgsord", () => {
    expect(erOmsorgsord("Syk")).toBe(true);
    expect(erOmsorgsord("Sykkel")).toBe(false);
    expect(harOmsorgsord("Kari har vondt i magen")).toBe(true);
    expect(harOmsorgsord("Kari har en hund")).toBe(false);
    expect(harOmsorgsord("vekt 72 kg")).toBe(true);
  });
});

describe("regel 64", () => {
  it("gir helse 0.7 per spenn", () => {
    const f = regelFunn("Kari har astma og er gravid.").filter((x) => x.type === "health");
    expect(f.map((x) => [x.text, x.confidence])).toEqual([["astma", 0.7], ["gravid", 0.7]]);
  });
});

describe("doser uten blikk bakover", () => {
  // The look-behind form it replaces: the number and unit behind the word, the word in group 1.
  const bak = /(?<=(?<![\p{L}\p{N}])(\p{L}{4,})[ \u00a0]+)\d+(?:[.,]\d+)?[ \u00a0]?(?:mg|mcg|mikrog|µg)(?:[ \u00a0]*[x×][ \u00a0]*\d+)?(?![\p{L}\p{N}])/giu;
  const doser = (l: Iterable<RegExpMatchArray>) => [...l].map((m) => [m.index, m[0], m[1]]);
  const sammenlign = (tekst: string) => expect([tekst, doser(treffBak(DOSE, tekst))]).toEqual([tekst, doser(tekst.matchAll(bak))]);

  it.each([
    ["Bruker Sertralin 50 mg daglig, Paracet\u00a0500mg x 2 og Ibux 1,5 MG."],
    ["Abcd 5 mikrog 3 mg, Abcd 5mikrog 3 mg, 1Abcd 2 mg, 𝐀bcde 4 µg, bcdé  7 mcg×3"],
  ])("%s", (tekst) => sammenlign(tekst));

  it("finds over random text what the look-behind form finds", () => {
    const r = tilfeldig(53);
    const biter = ["Sertralin 5 mg", "Abcd 2", "Sertralin", "Abcd", "abc", "mikrog", "mg", "MG", "mcg", "µg", "5", "50", "1,5", "x", "×", "2", " ", " ", "  ", "\u00a0", "", "1", "-", ".", "𝐀"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, biter, 12, [" ", " ", ""]);
      funnet += [...tekst.matchAll(bak)].length;
      sammenlign(tekst);
    }
    expect(funnet).toBeGreaterThan(300);
  });
});
