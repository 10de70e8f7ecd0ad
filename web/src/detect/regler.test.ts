import { describe, expect, it } from "vitest";
import { regelFunn, regelFunnIBlokker } from "./regler";
import { finnFunn } from "./finnfunn";
import { lagFnr, lagIban, lagKontonr, lagOrgnr, tilfeldig } from "./provetall";
import { MAANEDSNAVN, erKontonr, sjekkFodselsnummer } from "./sjekker";

const r = tilfeldig(1103);
const fnr = lagFnr(r);
const kort = (t: string) => finnFunn(t, "f").map((f) => [f.type, f.text, f.confidence]);
const typerI = (t: string) => finnFunn(t, "f").map((f) => `${f.type}:${f.text}`);

/** A place in the number where exactly one digit gives a valid number. */
function entydigPlass(n: string): number {
  for (let p = 0; p < 11; p++) {
    if ([..."0123456789"].filter((d) => sjekkFodselsnummer(n.slice(0, p) + d + n.slice(p + 1)).ok).length === 1) return p;
  }
  return -1;
}

describe("regelFunnIBlokker", () => {
  // Blocks for most rule families; many of them, in a shuffled order with repeats, cross both the
  // finder's group of blocks and the kept word walks.
  const rb = tilfeldig(1607);
  const typer = [
    "Kari Nordmann bor i Storgata 5, 0155 Oslo, tlf. 912 34 567.",
    `Fødselsnummer: ${lagFnr(rb)}, konto ${lagKontonr(rb)}, IBAN ${lagIban(lagKontonr(rb))}.`,
    `Org.nr. ${lagOrgnr(rb)} Hansen Bygg AS, Postboks 12, 0101 Oslo`,
    "Søstrene Sara og Nomvula er to søstre, sa Per-Ivar O. Hansen til dr. Lie.",
    "HANSEN, KARI og OLSEN, PER møtte kari nordmann og ola.hansen@firma.no i går.",
    "Pasienten har diabetes type 2 og bruker Metformin 500 mg x 2. HbA1c 54 mmol/mol.",
    "Med vennlig hilsen\nTorbjørn Berg",
    "Saksnr. 2023/1234, journalnr. AB-123456. Bil EL 12345 sto parkert.",
    "Hun er medlem av Fagforbundet og kom fra Somalia i 2015. Mor: Amina Warsame.",
    "Møtet ble ledet av A.B. Johansen; til stede: Liv Ullmann, Ola Nordmann og Kari Traa.",
    "Vi viser til møtet i forrige uke om oppfølgingen av saken.",
    "Naboen, Eikeland, Torjus, har ringt. Hei Somchai! Bestemor Ingrid kom også.",
    "Pass nr. 12345678, D-nummer 41018036736, født 01.01.1980 i Bergen.",
    "𝐀 𝐁 Kari — «Turbo» kalt «Turbo» av vennene, bor i Ole Vigs gate 12B, 7030 Trondheim.",
  ];
  const blokker = Array.from({ length: 1500 }, () => typer[Math.floor(rb() * typer.length)]);
  it("gir hver blokk de funnene regelFunn gir den, i samme rekkefølge", () => {
    const hver = blokker.map((b) => regelFunn(b));
    expect(hver.flat().length).toBeGreaterThan(3000);
    expect(regelFunnIBlokker(blokker)).toEqual(hver);
  });
  it("gir ingenting for ingen blokker", () => {
    expect(regelFunnIBlokker([])).toEqual([]);
  });
});

describe("national identity numbers", () => {
  it("a labelled fnr with one OCR letter is found over its eleven characters with 0.99", () => {
    const p = entydigPlass(fnr);
    const lest = fnr.slice(0, p) + "O" + fnr.slice(p + 1);
    const t = `Fødselsnummer: ${lest.slice(0, 6)} ${lest.slice(6)} er oppgitt.`;
    const f = finnFunn(t, "f");
    expect(f).toHaveLength(1);
    expect(f[0]).toMatchObject({ type: "fnr", text: `${lest.slice(0, 6)} ${lest.slice(6)}`, confidence: 0.99, entityKey: `fnr:${fnr}` });
  });
  it("a labelled eleven-digit number with wrong check digits is still fnr, 0.85", () => {
    const feil = fnr.slice(0, 10) + ((Number(fnr[10]) + 1) % 10);
    expect(kort(`fnr: ${feil}`)).toEqual([["fnr", feil, 0.85]]);
  });
  it("two OCR letters, or a letter outside the look-alikes, are not taken behind the label", () => {
    expect(kort(`fnr: OO${fnr.slice(2)}`)).toEqual([]);
    expect(kort(`fnr: ${fnr.slice(0, 3)}X${fnr.slice(4)}`)).toEqual([]);
  });
  it.each([
    ["6+5 with a blank", `${fnr.slice(0, 6)} ${fnr.slice(6)}`],
    ["6+5 with a hyphen", `${fnr.slice(0, 6)}-${fnr.slice(6)}`],
    ["3+3+5", `${fnr.slice(0, 3)} ${fnr.slice(3, 6)} ${fnr.slice(6)}`],
    ["6+3+2", `${fnr.slice(0, 6)} ${fnr.slice(6, 9)} ${fnr.slice(9)}`],
    ["with a four-digit year", `${fnr.slice(0, 2)}.${fnr.slice(2, 4)}.19${fnr.slice(4, 6)} - ${fnr.slice(6)}`],
    ["eleven spaced digits", [...fnr].join(" ")],
  ])("%s is fnr, never kontonr", (_navn, skrevet) => {
    const f = finnFunn(`Nummer ${skrevet} står her.`, "f");
    expect(f).toHaveLength(1);
    expect(f[0]).toMatchObject({ type: "fnr", text: skrevet, entityKey: `fnr:${fnr}` });
  });
  it("a valid fnr written in the account layout 4-2-5 is typed kontonr by rule 6", () => {
    const skrevet = `${fnr.slice(0, 4)} ${fnr.slice(4, 6)} ${fnr.slice(6)}`;
    expect(kort(`Se ${skrevet}.`)).toEqual([["kontonr", skrevet, 0.97]]);
  });
  it("a D-number is dnr", () => {
    const d = lagFnr(r, "dnr");
    expect(kort(`D-nummer ${d}`)).toEqual([["dnr", d, 0.99]]);
  });
  it("a percent-encoded fnr in a URL covers the escapes while text holds the digits", () => {
    const koder = [...fnr].map((c) => "%3" + c).join("");
    const t = `https://eksempel.no/sok?q=${koder}&x=1`;
    const f = finnFunn(t, "f");
    expect(f).toHaveLength(1);
    expect(f[0].text).toBe(fnr);
    expect(t.slice(f[0].start, f[0].end)).toBe(koder);
  });
  it("double percent-encoding is read too", () => {
    const koder = [...fnr].map((c) => "%253" + c).join("");
    expect(finnFunn(`a=${koder}`, "f").map((f) => f.text)).toEqual([fnr]);
  });
  it("marks the birth date of a found fnr written as a date", () => {
    const dato = `${fnr.slice(0, 2)}.${fnr.slice(2, 4)}.${fnr.slice(4, 6)}`;
    const f = finnFunn(`Fnr ${fnr}, født ${dato}.`, "f");
    expect(f.map((x) => [x.type, x.text, x.fødselsdato])).toEqual([["fnr", fnr, undefined], ["date", dato, true]]);
  });
});

describe("Nordic and foreign numbers", () => {
  it("a Swedish number without century needs a label; with century it does not", () => {
    expect(typerI("Ring 811218-9876 i dag")).toEqual([]);
    expect(typerI("Personnummer: 811218-9876")).toEqual(["idnr:811218-9876"]);
    expect(typerI("Ring 19811218-9876 i dag")).toEqual(["idnr:19811218-9876"]);
  });
  it("Finnish and Danish ids", () => {
    expect(typerI("HETU 131052-308T")).toEqual(["idnr:131052-308T"]);
    expect(typerI("CPR: 070761-4285")).toEqual(["idnr:070761-4285"]);
    expect(typerI("kode 070761-4285")).toEqual([]);
  });
  it("passport and driving-licence numbers behind their labels", () => {
    expect(typerI("Passnummer: KK1234567")).toEqual(["idnr:KK1234567"]);
    expect(typerI("Passet har nummer 34567890")).toEqual(["idnr:34567890"]);
    expect(typerI("Førerkort nr: 123456789")).toEqual(["idnr:123456789"]);
    // A plain eight-digit date in running text reads as a phone, not as a passport.
    expect(typerI("Pass på at 20240101 står").filter((x) => !x.startsWith("phone:"))).toEqual([]);
    expect(typerI("Dokumentnummer: 12345678")).toEqual([]);
  });
  it("DUF, HPR, NAV ident", () => {
    expect(typerI("DUF-nummer: 2012 123456 78")).toEqual(["idnr:2012 123456 78"]);
    expect(typerI("HPR-nummer 1234567")).toEqual(["idnr:1234567"]);
    expect(typerI("NAV-ident: A123456")).toEqual(["idnr:A123456"]);
    expect(typerI("ident a123456")).toEqual([]);
  });
  it("a passport MRZ line 2 with valid check digits", () => {
    const linje = "L898902C36UTO7408122F1204159ZE184226B<<<<<10";
    expect(typerI(linje)).toEqual([`idnr:${linje}`]);
  });
});

describe("e-mail and IBAN", () => {
  it("an image name with an at-sign is no e-mail; (at) and (dot) make one", () => {
    expect(typerI("Se logo@2x.png og kari@nav.no")).toEqual(["email:kari@nav.no"]);
    expect(typerI("skriv til kari.nordmann (at) nav (dot) no i dag")).toEqual(["email:kari.nordmann (at) nav (dot) no"]);
    expect(typerI("møtes kari at kontoret.no")).toEqual([]);
  });
  it.each([
    ["kari.nordmann [at] nav [dot] no", true], ["Kari.Nordmann KRØLLALFA nav punktum no", true],
    ["kari_berg alfakrøll nav.no", true], ["ola.hansen at eksempel.no", true], ["ola.hansen	AT	eksempel.no", true],
    ["ola.hansen atnav.no", false], ["ola.hansen krøll nav.no", false],
  ])("a spelled-out address: %s", (tekst, funnet) => {
    expect(regelFunn(`Skriv til ${tekst} i dag.`).some((f) => f.type === "email" && f.text === tekst)).toBe(funnet);
  });
  it("the same Norwegian IBAN found by two rules ends as one finding", () => {
    const iban = lagIban(lagKontonr(r));
    const skrevet = `${iban.slice(0, 4)} ${iban.slice(4, 8)} ${iban.slice(8, 12)} ${iban.slice(12)}`;
    expect(regelFunn(`IBAN ${skrevet}`).filter((f) => f.type === "iban")).toHaveLength(2);
    expect(typerI(`IBAN ${skrevet}`)).toEqual([`iban:${skrevet}`]);
  });
  it("an IBAN of another country is checked against its length and check digits", () => {
    expect(typerI("DE89 3704 0044 0532 0130 00")).toEqual(["iban:DE89 3704 0044 0532 0130 00"]);
    // Its tail reads as a number with the country code 0044.
    expect(typerI("DE89 3704 0044 0532 0130 01").filter((x) => !x.startsWith("phone:"))).toEqual([]);
    expect(typerI("XX89 3704 0044 0532 0130 00").filter((x) => !x.startsWith("phone:"))).toEqual([]);
  });
});

describe("organisation and account numbers", () => {
  const org = lagOrgnr(r);
  it("a sole proprietorship's number on a line with ENK is idnr; with AS too it is orgnr", () => {
    // The owner's name in the firm's name is a person of its own.
    const nummer = (t: string) => typerI(t).filter((x) => !x.startsWith("person:"));
    expect(nummer(`Kari Frisør ENK, org.nr ${org}`)).toEqual([`idnr:${org}`]);
    expect(nummer(`Kari Frisør ENK og Frisør AS, org.nr ${org}`)).toEqual([`orgnr:${org}`]);
  });
  const konto = (() => {
    for (;;) {
      const k = lagKontonr(r);
      if (erKontonr(k)) return k;
    }
  })();
  const prikket = `${konto.slice(0, 4)}.${konto.slice(4, 6)}.${konto.slice(6)}`;
  const blank = `${konto.slice(0, 4)} ${konto.slice(4, 6)} ${konto.slice(6)}`;
  it("an account number after a line that holds only a KID label is not taken, unless dotted", () => {
    // Both lines in one block, as a paragraph with a line break gives them.
    const iBlokk = (t: string) => finnFunn(t, "f", [{ start: 0, end: t.length }]).map((f) => `${f.type}:${f.text}`);
    expect(iBlokk(`KID:\n${blank}`)).toEqual([]);
    expect(iBlokk(`KID:\n${prikket}`)).toEqual([`kontonr:${prikket}`]);
    expect(iBlokk(`Konto:\n${blank}`)).toEqual([`kontonr:${blank}`]);
    expect(typerI(`KID-nr: ${blank}`)).toEqual([]);
    expect(typerI(`Betal uten KID til ${blank}`)).toEqual([`kontonr:${blank}`]);
  });
  it("a labelled account number with a wrong check digit is taken with 0.85", () => {
    const feil = konto.slice(0, 10) + ((Number(konto[10]) + 1) % 10);
    const f = finnFunn(`Kontonummer: ${feil}`, "f");
    if (!sjekkFodselsnummer(feil).ok) expect(f.map((x) => [x.type, x.confidence])).toEqual([["kontonr", 0.85]]);
  });
});

describe("case and reference numbers", () => {
  it("a case number of one or two digits behind Saksnr gets bakMerkelapp; a longer one with a slash does not", () => {
    const [a] = finnFunn("Saksnr: 12", "f");
    expect(a).toMatchObject({ type: "saksnr", text: "12", bakMerkelapp: true });
    const [b] = finnFunn("Saksnr: 2024/12345", "f");
    expect(b).toMatchObject({ type: "saksnr", text: "2024/12345" });
    expect(b.bakMerkelapp).toBeUndefined();
  });
  it("a label joined to its value is taken whole", () => {
    expect(typerI("se SAK2024-77 her")).toEqual(["saksnr:SAK2024-77"]);
  });
  it("d/dddd that is the month and year of a date is no case number", () => {
    expect(typerI("dato 15/03/2024")).toEqual([]);
    expect(typerI("referanse 23/04512")).toEqual(["saksnr:23/04512"]);
  });
  it("police references, customer numbers with personreferanse, metering points", () => {
    expect(typerI("Sak 21-123456TVI-TOSL/08 er berammet")).toEqual(["saksnr:21-123456TVI-TOSL/08"]);
    const [k] = finnFunn("Kundenummer: AB-12345", "f");
    expect(k).toMatchObject({ type: "saksnr", text: "AB-12345", personreferanse: true });
    const [a] = finnFunn("Avtalenr 12345", "f");
    expect(a.personreferanse).toBe(true);
    const [p] = finnFunn("Portkode: 1234", "f");
    expect(p).toMatchObject({ text: "1234", bakMerkelapp: true });
    expect(p.personreferanse).toBeUndefined();
  });
});

describe("vehicles", () => {
  it.each([
    ["Bilen AB 12345 står ute", ["kjennemerke:AB 12345"]],
    ["NO 12345 og KR12345", []],
    ["Tilhenger: med reg. JK 1234", ["kjennemerke:JK 1234"]],
    ["Regnr: EL12345", ["kjennemerke:EL12345"]],
    ["Understellsnummer: WVWZZZ1JZXW000001", ["idnr:WVWZZZ1JZXW000001"]],
  ])("%s", (t, ventet) => {
    expect(typerI(t)).toEqual(ventet);
  });
});

describe("unicode", () => {
  it("offsets are UTF-16 units across characters outside the BMP", () => {
    const t = `😀😀 kari@nav.no`;
    const [f] = finnFunn(t, "f");
    expect(t.slice(f.start, f.end)).toBe("kari@nav.no");
    expect(f.start).toBe(5);
  });
});

describe("e-mail searched from the at-sign", () => {
  it.each([
    ["a@b.no.c@d.no", ["email:a@b.no", "email:c@d.no"]],
    ["x a@b@c.no", ["email:b@c.no"]],
    ["(kari.nordmann+nav@nav.no)", ["email:kari.nordmann+nav@nav.no"]],
    ["%41%42kari@nav.no", ["email:%41%42kari@nav.no"]],
    ["@nav.no og kari@", []],
  ])("%s", (t, ventet) => {
    expect(typerI(t)).toEqual(ventet);
  });
});

describe("birth dates of the numbers in the block", () => {
  // A number of a birthday in January to September, so that both the padded and the short day and month occur.
  const egen = tilfeldig(2801);
  const n = Array.from({ length: 400 }, () => lagFnr(egen)).find((x) => x[0] === "0" && x[2] === "0" && Number(x[1]) > 0 && Number(x[3]) > 0)!;
  const [dd, mm, aa] = [n.slice(0, 2), n.slice(2, 4), n.slice(4, 6)];
  const d = String(Number(dd)), m = String(Number(mm));
  it.each([
    [`${dd}.${mm}.19${aa}`, true], [`${d}/${m}/20${aa}`, true], [`${dd}-${mm}-${aa}`, true], [`19${aa}-${mm}-${dd}`, true],
    [`${d}. ${MAANEDSNAVN[Number(mm) - 1]} ${aa}`, true], [`${d}.${MAANEDSNAVN[Number(mm) - 1]}\u00a019${aa}`, true],
    [`${dd}.${mm}.19${aa}7`, false], [`${dd}${mm}19${aa}`, false], [`x19${aa}-${mm}-${dd}1`, false],
  ])("%s beside the number: %s", (dato, funnet) => {
    const f = regelFunn(`Fnr ${n}, og ${dato} i Bergen.`).find((x) => x.type === "date" && x.fødselsdato);
    expect(f?.text === dato).toBe(funnet);
  });
});
