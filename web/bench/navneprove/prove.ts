// Name evaluation: documents of many kinds with planted person names drawn
// from bench/navneprove/lister.ts, and documents with no person in them.
// Prints recall (the whole name covered by person findings) per origin, name
// form and document kind, and false person findings per 1000 words.
// `npx tsx bench/navneprove/prove.ts [--bom N]` (deterministic).
import { finnFunn } from "../../src/detect/finnfunn";
import { tilfeldig } from "../../src/detect/provetall";
import { Bygger, dekning, skrivFalske, skrivSum, skrivTabell, tell, tellFalske, type Falske, type Telling } from "./telling";
import { DOBLE_ETTERNAVN, DOBLE_FORNAVN, MANEDER, NAVNEFRI, OPPHAV, ORGANISASJONER, STEDER, STEDSBRUK, TO_FORNAVN, UKEDAGER } from "./lister";

const r = tilfeldig(20261215);
const velg = <T>(l: readonly T[]): T => l[Math.floor(r() * l.length)];
const stor = (t: string) => t.toLocaleUpperCase("nb-NO");

interface Navn { vis: string; fornavn: string; opphav: string; form: string; genitiv?: boolean; setning?: string }

const FORMER = ["fullt", "fullt", "fullt", "to fornavn", "dobbelt fornavn", "dobbelt etternavn", "genitiv", "versaler", "snudd", "initial"] as const;

function lagNavn(opphav: string, form: string): Navn {
  const o = OPPHAV[opphav];
  const f = velg(o.fornavn);
  const e = velg(o.etternavn);
  const norsk = opphav === "norsk";
  switch (form) {
    case "to fornavn": {
      const to = norsk ? velg(TO_FORNAVN) : `${f} ${velg(o.fornavn.filter((x) => x !== f))}`;
      return { vis: `${to} ${e}`, fornavn: to.split(" ")[0], opphav, form };
    }
    case "dobbelt fornavn": {
      const d = norsk ? velg(DOBLE_FORNAVN) : `${f}-${velg(o.fornavn.filter((x) => x !== f))}`;
      return { vis: `${d} ${e}`, fornavn: d, opphav, form };
    }
    case "dobbelt etternavn": {
      const d = norsk ? velg(DOBLE_ETTERNAVN) : `${e} ${velg(o.etternavn.filter((x) => x !== e))}`;
      return { vis: `${f} ${d}`, fornavn: f, opphav, form };
    }
    case "genitiv": return { vis: `${f} ${e}`, fornavn: f, opphav, form, genitiv: true };
    case "versaler": return { vis: stor(`${f} ${e}`), fornavn: stor(f), opphav, form };
    case "snudd": return { vis: `${e}, ${f}`, fornavn: f, opphav, form };
    case "initial": return { vis: `${f[0]}. ${e}`, fornavn: f, opphav, form };
    default: return { vis: `${f} ${e}`, fornavn: f, opphav, form };
  }
}

const LØPENDE = FORMER.filter((f) => f !== "snudd" && f !== "versaler");
const UTENFOR = FORMER.filter((f) => f !== "genitiv");

class Dokument extends Bygger<Navn> {
  /** The given name alone, as in a greeting. */
  f(navn: Navn): this { return this.n({ ...navn, vis: navn.fornavn, form: "fornavn alene", genitiv: false }); }
}

const FYLL = [
  "Vi viser til møtet i forrige uke om oppfølgingen av saken.",
  "Kommunen har mottatt søknaden og vil behandle den så snart som mulig.",
  "Det ble enighet om å sette opp et nytt møte etter sommerferien.",
  "Ta gjerne kontakt dersom noe er uklart.",
  "Saken er sendt til uttalelse, og fristen er satt til neste måned.",
];
const fyll = () => velg(FYLL);

// Running-text sentence shapes a name stands in, each with its own name
// (the shape's name is counted in its own table).
type Setning = (b: Dokument, n: Navn) => void;
const SETNINGER: Record<string, Setning> = {
  "snakket med": (b, n) => b.t("Vi snakket med ").n(n).t(" om saken i går. "),
  "brev fra": (b, n) => b.t("Kommunen fikk brev fra ").n(n).t(" forrige uke. "),
  "X ringte": (b, n) => b.t("I dag ringte ").n(n).t(" og ba om ny time. "),
  "X møtte ikke": (b, n) => b.t("Det viste seg at ").n(n).t(" møtte ikke til avtalt tid. "),
  "setningsstart": (b, n) => b.t("\n").n(n).t(" har søkt om permisjon fra 1. mars. "),
  "møtet med": (b, n) => b.t("Møtet med ").n(n).t(" gikk bra. "),
  "etter samtale": (b, n) => b.t("Etter samtale med ").n(n).t(" ble det bestemt å vente. "),
  "kopi til": (b, n) => b.t("Jeg har sendt kopi til ").n(n).t(". "),
  "rolle foran": (b, n) => b.t(`${velg(["Pasienten", "Eleven", "Søker", "Klienten", "Beboeren"])} `).n(n).t(" har fått svar. "),
  "innskudd": (b, n) => b.t("Naboen, ").n(n).t(", har klaget på støyen. "),
  "og-par": (b, n) => b.t("Både ").n(n).t(" og kollegaen hans var til stede. "),
  "v/": (b, n) => b.t("Regnskapskontoret v/ ").n(n).t(" har svart. "),
  "skrevet av": (b, n) => b.t("Notatet er skrevet av ").n(n).t(". "),
  "genitiv": (b, n) => b.t("Vi har mottatt ").n({ ...n, genitiv: true }).t(" søknad om støtte. "),
};
const SETNINGSFORMER = FORMER.filter((f) => f !== "snudd" && f !== "versaler" && f !== "initial" && f !== "genitiv");

// Each kind takes a name maker and builds one document; a name in running
// text (løpende) is never written in capitals or as "Surname, Given", and
// only there in the genitive.
type Art = (navn: (løpende?: boolean) => Navn, b: Dokument, opphav?: string) => void;
const ARTER: Record<string, Art> = {
  brev(navn, b) {
    const mottaker = navn(), avsender = navn();
    b.t("Til: ").n(mottaker).t("\nStorgata 12\n0155 Oslo\n\nVedtak om støtte\n\n");
    b.t("Hei ").f(mottaker).t(",\n\n").t(fyll()).t(" ").t(fyll()).t("\n\nMed vennlig hilsen\n\n").n(avsender).t("\nrådgiver\n");
  },
  journal(navn, b) {
    const p = navn(true), l = navn(true);
    b.t("Journalnotat\n\nPasient ").n(p).t(" møtte til kontroll i dag. ").t(`Hun er henvist av fastlege `).n(l).t(". ");
    b.t(fyll()).t(" Neste time avtales med ").n(navn(true)).t(" ved poliklinikken.\n");
  },
  epost(navn, b) {
    const fra = navn(), til = navn();
    b.t("Fra: ").n(fra).t(" <post@firma.no>\nTil: ").n(til).t("\nEmne: Oppfølging\n\nHei ").f(til).t("!\n\n");
    b.t(fyll()).t(" Jeg har snakket med ").n(navn(true)).t(" om dette.\n\nHilsen\n").f(fra).t("\n");
  },
  referat(navn, b) {
    b.t("Referat fra styremøte\n\nTil stede: ").n(navn()).t(", ").n(navn()).t(", ").n(navn()).t(" og ").n(navn());
    b.t("\nForfall: ").n(navn()).t("\nReferent: ").n(navn()).t("\n\nSak 12/24 Budsjett\n").t(fyll()).t("\n");
  },
  deltakerliste(navn, b) {
    b.t("Deltakerliste kurs i førstehjelp\n\n");
    for (let i = 1; i <= 5; i++) b.t(`${i}. `).n(navn()).t("\n");
  },
  tabell(navn, b) {
    b.t("Navn\tAvdeling\tTelefon\n");
    for (let i = 0; i < 4; i++) b.n(navn()).t(`\t${velg(["Økonomi", "HR", "Drift", "Salg"])}\t9${100 + i}5 ${10 + i}${20 + i} 11\n`);
  },
  saksnotat(navn, b) {
    const k = navn(true);
    b.t("Saksnotat\n\n").t(fyll()).t(" Klienten ").n(k).t(" opplyser at hun har vært sykmeldt siden januar. ");
    b.t("Saken ble drøftet med ").n(navn(true)).t(" og hans advokat. Ifølge ").n(navn(true)).t(" er det ikke søkt om bistand tidligere.\n");
  },
  setninger(_navn, b, opphav) {
    for (const [setning, lag] of Object.entries(SETNINGER)) {
      if (r() < 0.5) continue;
      lag(b, { ...lagNavn(opphav!, velg(SETNINGSFORMER)), setning });
    }
  },
  // «Etternavn, Fornavn» behind person labels: on the label's line, in a «;» list, and one a line below a label alone.
  merkelapper(navn, b) {
    const snudd = () => { const n = navn(); return n.form === "snudd" ? n : lagNavn(n.opphav, "snudd"); };
    b.t(`${velg(["Til", "Fra", "Kopi", "Pasient", "Navn"])}: `).n(snudd()).t("\nEmne: Innkalling\n\nDeltakere: ").n(snudd()).t("; ").n(snudd()).t("\n\n");
    b.t(`${velg(["Til stede", "Deltakere", "Kopi til"])}:\n`).n(snudd()).t("\n").n(snudd()).t("\n").n(snudd()).t("\n\n").t(fyll()).t("\n");
  },
  // A heading in capitals, the name after a dash, then the name in running text.
  versaloverskrift(navn, b) {
    const n = navn();
    b.t(`${velg(["SAKSNOTAT", "JOURNALNOTAT", "VEDTAK", "REFERAT", "KLAGE"])} – `).n({ ...n, vis: stor(n.vis), fornavn: stor(n.fornavn), form: "versaler i overskrift" });
    b.t("\n\n").t(fyll()).t(" Saken gjelder ").n(navn(true)).t(".\n");
  },
  // A bulleted list, and a table of name and role with a header row.
  punktliste(navn, b) {
    b.t("Følgende deltok:\n");
    for (let i = 0; i < 3; i++) b.t(velg(["• ", "- ", "* "])).n(navn()).t("\n");
    b.t("\nNavn | Rolle\n--- | ---\n");
    for (let i = 0; i < 2; i++) b.t("| ").n(navn()).t(` | ${velg(["leder", "sekretær", "medlem", "vara"])} |\n`);
  },
  // Names opening sentences, before a verb.
  setningsstart(navn, b) {
    b.n(navn(true)).t(` ${velg(["sendte", "fikk", "mener", "viste", "leverte"])} søknaden i mars. `).t(fyll()).t(" ");
    b.n(navn(true)).t(` ${velg(["kommer", "ringer", "svarer", "skriver"])} tilbake neste uke.\n`);
  },
  kontaktfelt(navn, b) {
    b.t("Kontaktperson: ").n(navn()).t("\nSaksbehandler: ").n(navn()).t("\nLeverandør: Bygg og Anlegg AS v/ ").n(navn()).t("\n");
  },
};

// Documents with no person: places, organisations, days, months, capitalised words.
const NEGATIVE: Record<string, () => string> = {
  steder: () => `Vi kjørte fra ${velg(STEDER)} til ${velg(STEDER)} via ${velg(STEDER)}. Møtet holdes i ${velg(STEDER)}, og neste samling blir i ${velg(STEDER)} eller ${velg(STEDER)}.`,
  organisasjoner: () => `${velg(ORGANISASJONER)} har sendt brev til ${velg(ORGANISASJONER)}. Svaret fra ${velg(ORGANISASJONER)} kom via ${velg(ORGANISASJONER)}.`,
  datoer: () => `${velg(UKEDAGER)} ${1 + Math.floor(r() * 28)}. ${velg(MANEDER).toLowerCase()}: møte. ${velg(MANEDER)} blir travel, og ${velg(UKEDAGER)} er fridag. ${velg(MANEDER)} ${2020 + Math.floor(r() * 6)}`,
  overskrifter: () => velg([
    "Rutiner For Oppfølging Av Sykmeldte", "Handlingsplan Mot Mobbing", "Årsrapport Og Regnskap", "Referat Fra Årsmøtet",
    "Vedtak Om Tilskudd", "Innkalling Til Møte", "Klage På Vedtak", "Søknad Om Permisjon", "Retningslinjer For Bruk Av Bil",
    "Oversikt Over Ansatte", "Plan For Opplæring", "Rapport Om Avvik", "Melding Om Skade", "Avtale Om Hjemmekontor",
  ]),
  setningsstart: () => velg([
    "Klienten møtte presis. Hun virket sliten. Videre plan ble lagt. Tiltaket evalueres i mai.",
    "Barnet trives i barnehagen. Mor ønsker mer kontakt. Far har ikke svart. Saken følges opp.",
    "Pasienten har smerter i kneet. Røntgen viser ingen brudd. Fysioterapi anbefales. Ny time om fire uker.",
    "Styret godkjente budsjettet. Leder orienterte om økonomien. Revisor var til stede. Neste møte blir i juni.",
    "Arbeidsgiver har sendt oppfølgingsplan. Dialogmøte holdes innen sju uker. Bedriftshelsetjenesten deltar.",
    "Søker bor alene i kommunal bolig. Inntekten er lav. Husleien er betalt. Strømregningen er ubetalt.",
    "Eleven har fravær over grensen. Kontaktlærer har snakket med hjemmet. Rådgiver kobles inn.",
  ]),
  tabellhode: () => "Dato\tSted\tAnsvarlig enhet\tStatus\n" + `${velg(UKEDAGER)}\t${velg(STEDER)}\t${velg(ORGANISASJONER)}\tFerdig\n`.repeat(1),
  merkelapper: () => velg([
    "Til: Alle ansatte\nFra: Nav Oslo\nKopi: Arkivet", "Til: Statens vegvesen Region Øst\nFra: Kundeservice", "Fra: Microsoft Teams <noreply@teams.com>",
    "Ansvarlig: Drift\nKontakt: Sentralbordet", "Saken er omtalt ifølge Financial Times og ifølge Dagens Næringsliv.", "Leverandør: Bygg og Anlegg AS v/ Daglig Leder",
    "Pasienten bruker Paracet og Ibux ved behov.", "Klienten Ønsker Samtale", "Referent: Sekretariatet\nForfall: Ingen", "Navn: Oslo Sportslager AS",
    "Fastlege: Sentrum Legesenter", "Til: Helse Bergen HF\nFra: Haukeland Universitetssjukehus", "Søker: Norsk Folkehjelp", "Avsender: Google Workspace",
  ]),
  adresser: () => `Adresse: ${velg(["Kirkegata", "Storgata", "Parkveien", "Skolegata", "Strandveien", "Haakon VIIs gate", "Olav Kyrres gate"])} ${1 + Math.floor(r() * 80)}, ${velg(STEDER)}. Bygget ligger ved ${velg(["Sankt Olavs plass", "Kong Oscars gate", "Christian Michelsens gate", "Henrik Ibsens gate"])}.`,
  stedsbruk: () => Array.from({ length: 4 }, () => velg(STEDSBRUK)).join(" "),
  // Sentences run on; a heading or a signature ends its line.
  prosa: () => Array.from({ length: 6 }, () => velg(NAVNEFRI)).map((t) => t + (/[.!?]$/.test(t) ? " " : "\n")).join("").trim(),
};

// --- Scoring --------------------------------------------------------------------------------

const perOpphav = new Map<string, Telling>(), perForm = new Map<string, Telling>(), perArt = new Map<string, Telling>();
const perSetning = new Map<string, Telling>();
const bom: string[] = [];
const falske = new Map<string, Falske>();
function falskeI(kategori: string, tekst: string, personer: { start: number; end: number; text: string }[], spenn: { s: number; e: number }[]) {
  let k = falske.get(kategori);
  if (!k) falske.set(kategori, (k = { ord: 0, falske: 0, eksempler: [] }));
  tellFalske(k, tekst, personer, spenn);
}

const ANTALL = 40;
for (const opphav of Object.keys(OPPHAV)) {
  for (const [art, lag] of Object.entries(ARTER)) {
    for (let i = 0; i < ANTALL; i++) {
      const b = new Dokument();
      lag((løpende) => lagNavn(opphav, velg(løpende ? LØPENDE : UTENFOR)), b, opphav);
      const tekst = b.tekst;
      const personer = finnFunn(tekst, `${art}-${i}`).filter((f) => f.type === "person");
      const dekt = dekning(tekst, personer);
      for (const { s, e, navn } of b.spenn) {
        const d = dekt(s, e);
        tell(perOpphav, opphav, d);
        tell(perForm, navn.form, d);
        tell(perArt, art, d);
        if (navn.setning) tell(perSetning, navn.setning, d);
        if (d.dekket < d.av) bom.push(`${opphav}/${navn.form}/${art}: ${navn.vis}${d.dekket ? " (delvis)" : ""}`);
      }
      falskeI(`i navnedokumenter: ${art}`, tekst, personer, b.spenn);
    }
  }
}
for (const [kategori, lag] of Object.entries(NEGATIVE)) {
  for (let i = 0; i < 150; i++) {
    const tekst = lag();
    falskeI(kategori, tekst, finnFunn(tekst, `neg-${i}`).filter((f) => f.type === "person"), []);
  }
}

const sum = skrivTabell("Opphav", perOpphav);
skrivTabell("Navneform", perForm);
skrivTabell("Dokumentart", perArt);
skrivTabell("Setning", perSetning);
skrivSum(sum);
skrivFalske(falske);
const vis = Number(process.argv[process.argv.indexOf("--bom") + 1] || 0);
if (process.argv.includes("--bom")) {
  console.log(`\nBommet (${bom.length}):\n  ${bom.slice(0, vis || bom.length).join("\n  ")}`);
  for (const [k, t] of falske) if (t.eksempler.length) console.log(`\nFalske i ${k}:\n  ${[...new Set(t.eksempler)].join("  ")}`);
}
