// Every rule's precheck must follow from its patterns: over the texts of the
// detection tests, the bench's texts and a few written for the prechecks, a
// rule run where its precheck fails must find nothing, and the rules with
// and without prechecks must find the same. Each finding's type and
// confidence are ones its rule's record lists, and the record lists no more.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../../testoppsett/tidsfaktor";
import { regelFunn, reglerFor, visningsfakta } from "../regler";
import type { Funntypeid } from "../funn";
import { prosentDekodet } from "../dekoding";
import { lagFnr, lagKontonr, tilfeldig } from "../provetall";
import { erFhNummer, gs1Gyldig, mrzKontrollsiffer } from "../sjekker";
import { oppfyller, treff, type Regelkontekst } from "./ramme";
import { regelrekkefolge } from "./rekkefolge";
import { sensitiveForkrav } from "../sensitiv";
import { linjesokMedKrav } from "../kjede/enkle";
import { medisinsok } from "../sensitiv/medisinnavn";
import { slektsklammesok } from "../kontekst/personer";
import { tilnavnsok } from "../kjede/persondeling";
import { gardsetikettsok } from "../kjede/adresser";
import { treffPaLinjer } from "../kjede/felles";
import { blandetTekst, lagFinntekst } from "../../../bench/finntekst";

const DETECT = join(__dirname, "..");

/** The string literals of every test file under detect/ (templates without substitutions). */
function testtekster(): string[] {
  const filer = readdirSync(DETECT, { recursive: true, encoding: "utf8" }).filter((f) => f.endsWith(".test.ts"));
  const ut: string[] = [];
  for (const f of filer) {
    const kilde = readFileSync(join(DETECT, f), "utf8");
    for (const m of kilde.matchAll(/"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|`(?:[^`\\$]|\\.|\$(?!\{))*`/g)) {
      try {
        const verdi: unknown = new Function(`return ${m[0]};`)();
        if (typeof verdi === "string" && verdi.trim() !== "") ut.push(verdi);
      } catch {
        // A quote inside a comment or a pattern: not a text.
      }
    }
  }
  return ut;
}

// Values right at each precheck's edge, and in the escaped view a decoded rule reads.
const EGNE = [
  "Fødselsnummer: 0101901234S", "f.nr 01O19O12345", "fnr%3A%2001019012345", "konto%201234.56.78903",
  "IBAN NO93 8601 1117 947", "no9386011117947", "GB29 NWBK 6016 1331 9268 19", "Personnummer 19811218-9876",
  "P<NORHANSEN<<KARI<<<<<<<<<<<<<<<<<<<<<<<<<<<\nAB1234567<0NOR8001014F3001013<<<<<<<<<<<<<<06",
  "IDNOR1234567890<<<<<<<<<<<<<<<\n8001014F3001013NOR<<<<<<<<<<<6\nHANSEN<<KARI<<<<<<<<<<<<<<<<<<",
  "AB1234567‹0NOR8001014F3001013‹‹‹‹‹‹‹‹‹‹‹‹‹‹06", "Sak ١٢٣٤", "saksnr ²³", "sak: 12", "Saksnr. 2024/12345",
  "Gnr 12 Bnr 5 - Storgata 3", "Leil. 304", "Bolignr: H0101", "Hun bor på Haugtun.", "Bor\tpå Solbakken",
  "C:\\Users\\kari.nordmann\\Documents", "/home/olan/bilder", "Anne-Marie Hansen", "ANNE-MARIE HANSEN",
  "Kari\nNordmann", "Barna: Ola (5) og Kari", "Født: 1.2.85", "f. 01.02.1985", "født%3A%2001.02.1985",
  "Kode til nøkkelboks: 1234", "portkoden er 4711", "Ring 22 33 44 55", "+46 8 123 456 78", "(212) 555-1234 ext 12",
  "tlf: 0800-12 345", "073-123 45 67", "HPR 1234567", "FH-nummer 80000000000", "NAV-ident A123456",
  "EL 12345", "henger AB 1234", "kjennemerke AB1234", "VIN: WVWZZZ1JZXW000001", "målepunkt 707057500000000000",
  "Ref ABC-12345", "customer number 12345", "Henvisning AB-2024-123", "RR123456789NO", "12-123456ABC-DEF",
  "Deres ref. 24/123", "Journal AB-1234", "kundenr 12345", "Postboks 12 Sentrum, 0101 Oslo",
  "Min nye adresse er Postboks 123 Oslo", "12 Baker Street, London", "ul. Długa 5, 00-123 Warszawa",
  "Storgata 5, 0155 Oslo", "Fra%3A kari%40eksempel.no", "kari (at) eksempel (dot) no",
  "Medlem i Delta", "Organisert i LO", "Han har HIV og får AAP", "Delta-tillitsvalgt Ola", "Kari Hansen (Parat) kom", "Hun er same", "Rødt", "kristen", "MS", "ME",
  "LAR-lege", "EKG-svar", "ny MR", "F32 (depresjon)", "Vurdering: Depressiv episode (F32)", "ICPC-2: P76",
  "Paracetamol 500 mg x 3", "HbA1c 54", "J45.9 astma", "A: F32 Depressiv episode",
  "Hun er 45 år.\nHan ble 46 år i går", "en 12-åring\r\nog en 13-ÅRING", "Alder: 33", "født i 1985",
  "mannen på 70\tår siden", "𝐒torgata 5 og 𝐊irkeveien 12, 0155 Oslo", "Bor i Storgata 5 og Nedre Slottsgate 12B, 0157 Oslo. Tlf 22 33 44 55", "Hun jobber som sykepleier.\nHan er lærer", "Stilling: rådgiver\r\nYrke: snekker",
];

// Numbers with valid check digits, made here: the rules behind them check the digits.
function medKontrollsifre(): string[] {
  const r = tilfeldig(3);
  const fnr = lagFnr(r);
  const dato = `${fnr.slice(0, 2)}.${fnr.slice(2, 4)}.${fnr.slice(4, 6)}`;
  const siste = (start: string, godta: (s: string) => boolean) => {
    for (let i = 0; ; i++) {
      const s = start + String(i).padStart(2, "0").slice(-2);
      if (godta(s)) return s;
    }
  };
  const k = (felt: string) => String(mrzKontrollsiffer(felt));
  return [
    lagFnr(r).split("").join(" "), lagKontonr(r).split("").join(" "), `Fødselsnummer ${fnr}, født ${dato}`,
    lagFnr(r, "dnr").split("").join(" "), `Fødselsnummer: ${lagFnr(r, "dnr")}`,
    `FH-nummer: ${siste("812345678", erFhNummer)}`, `Målepunkt-ID ${siste("7070575123456789", gs1Gyldig)}`,
    `I<NORAB1234567${k("AB1234567")}<<<<<<<<<<<<<<<`, `800101${k("800101")}F300101${k("300101")}NOR<<<<<<<<<<<6`,
  ];
}

/** Every text, and each line of it as the base pass hands the rules a block. */
function korpus(): string[] {
  const r = tilfeldig(11);
  const tekster = [...testtekster(), ...EGNE, ...medKontrollsifre(), lagFinntekst(20_000, r).tekst, blandetTekst(40)];
  const ut = new Set<string>();
  for (const t of tekster) {
    ut.add(t);
    for (const linje of t.split("\n")) if (linje.trim() !== "") ut.add(linje);
  }
  return [...ut];
}

const KORPUS = korpus();
// The type sets the detector asks the rules for alone: the table cells, the phones in cells.
const DELMENGDER = ([["person", "fnr", "dnr", "kontonr"], ["phone"]] as Funntypeid[][]).map((t) => ({ typer: new Set(t), regler: reglerFor(new Set(t)) }));

// The same spans in the same order; the assertion itself runs only where they differ, to name them.
const sammeTreff = (a: readonly (readonly number[])[], b: readonly (readonly number[])[]) =>
  a.length === b.length && a.every((x, i) => x.length === b[i].length && x.every((v, j) => v === b[i][j]));

describe("forkravene til reglene", () => {
  it("er billige tester uten tilstand", () => {
    for (const regel of regelrekkefolge) {
      const tegn = regel.forkrav?.tegn;
      if (tegn) expect(tegn.global || tegn.sticky, `regel ${regel.nr}`).toBe(false);
    }
  });

  // Some 3,000 texts through every rule twice: a quarter of a minute alone, far more beside the whole suite.
  it("holder hver regel fra der den ikke kan finne noe, finner det samme som uten og som bare reglene for typene, og bare typene og tilliten posten lister", { timeout: tidsgrense(600_000) }, () => {
    const treffBak = new Map<number, number>();
    // Each rule's types and confidences found: its record may list no more than those.
    const utslag = new Map(regelrekkefolge.map((r) => [r.nr, new Set<string>()]));
    for (const tekst of KORPUS) {
      const raa = { tekst };
      const k: Regelkontekst = { raa, dekodet: prosentDekodet(tekst) ?? raa, funn: [] };
      const fakta = visningsfakta(k);
      // The findings as written after the last rule that ran: a closed rule leaves them as they were.
      let skrevet: string | null = null;
      for (const regel of regelrekkefolge) {
        // Where the precheck fails nothing may change, not even a flag on an earlier finding (rule 28 sets some).
        const stengt = !oppfyller(regel.forkrav, fakta[regel.visning]);
        const for_ = stengt ? (skrevet ??= JSON.stringify(k.funn)) : "";
        const antall = k.funn.length;
        regel.finn(k, regel);
        if (stengt) {
          const etter = JSON.stringify(k.funn);
          if (etter !== for_) expect(etter, `regel ${regel.nr} i ${JSON.stringify(tekst.slice(0, 200))}`).toBe(for_);
        } else {
          skrevet = null;
          if (regel.forkrav && k.funn.length > antall) treffBak.set(regel.nr, (treffBak.get(regel.nr) ?? 0) + 1);
        }
        for (const f of k.funn.slice(antall)) {
          if (!regel.typer.includes(f.type) || !regel.tillit.includes(f.confidence)) {
            expect.fail(`regel ${regel.nr} fant ${f.type} ${f.confidence}, som posten ikke lister, i ${JSON.stringify(tekst.slice(0, 200))}`);
          }
          utslag.get(regel.nr)!.add(`${f.type} ${f.confidence}`);
        }
      }
      // The loop ran every rule, as regelFunn does without prechecks.
      expect(regelFunn(tekst)).toEqual(k.funn);
      // The rules for some types find of those types what all the rules find.
      for (const { typer, regler } of DELMENGDER) {
        const del = regelFunn(tekst, true, regler).filter((f) => typer.has(f.type));
        const ventet = k.funn.filter((f) => typer.has(f.type));
        if (JSON.stringify(del) !== JSON.stringify(ventet)) expect(del, `${[...typer]} i ${JSON.stringify(tekst.slice(0, 200))}`).toEqual(ventet);
      }
    }
    // Each precheck was tried on texts where its rule finds something.
    const uprovd = regelrekkefolge.filter((r) => r.forkrav && !treffBak.has(r.nr)).map((r) => r.nr);
    expect(uprovd).toEqual([]);
    const ubrukt = regelrekkefolge.flatMap((r) => {
      const funnet = [...utslag.get(r.nr)!].map((u) => u.split(" "));
      return [...r.typer.filter((t) => !funnet.some(([type]) => type === t)), ...r.tillit.filter((c) => !funnet.some(([, tillit]) => Number(tillit) === c))]
        .map((u) => `regel ${r.nr}: ${u}`);
    });
    expect(ubrukt, "det postene lister og reglene aldri fant").toEqual([]);
  });

  it("i de sensitive kategoriene: en rad søkes ikke der den ikke kan treffe", () => {
    for (const { krever, re } of sensitiveForkrav) {
      let truffet = false;
      for (const tekst of KORPUS) {
        const funnet = treff(re, tekst).length > 0;
        truffet ||= funnet;
        if (funnet && !krever.test(tekst)) expect(funnet, `${re.source.slice(0, 60)} i ${JSON.stringify(tekst.slice(0, 200))}`).toBe(false);
      }
      expect(truffet, re.source.slice(0, 80)).toBe(true);
    }
  });

  it("i kjedepassene: et søk linje for linje finner det samme som over hele teksten", () => {
    for (const [krav, re] of [...linjesokMedKrav, medisinsok, slektsklammesok, tilnavnsok, gardsetikettsok]) {
      let truffet = false;
      for (const tekst of KORPUS) {
        const hele = [...tekst.matchAll(re)].map((m) => [m.index, m.index + m[0].length]);
        truffet ||= hele.length > 0;
        const linjevis = treffPaLinjer(tekst, krav, re);
        if (!sammeTreff(linjevis, hele)) expect(linjevis, `${re.source.slice(0, 60)} i ${JSON.stringify(tekst.slice(0, 200))}`).toEqual(hele);
      }
      expect(truffet, re.source.slice(0, 80)).toBe(true);
    }
  });
});
