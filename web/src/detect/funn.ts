// The finding record, the table of finding types, finding ids and entity keys.
import { erSvenskPersonnummer, fnrNokkel } from "./sjekker";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const SNUDD_NAVN = /^([\p{L}'’-]+), ([\p{L}'’ -]+)$/u;
const EIEFORM = /(\p{L}{3,})['’]?s$/u;
// Global, but only replace uses it.
const IKKE_ORDTEGN = /[^\p{L}\p{N}]/gu;

export { fnrNokkel };

export type Funntypeid =
  | "fnr" | "dnr" | "idnr" | "kjennemerke" | "kontonr" | "iban" | "email" | "phone"
  | "orgnr" | "person" | "address" | "postnr" | "saksnr" | "health" | "merknad" | "date"
  | "secret" | "yrke" | "relasjon" | "alder" | "virksomhet" | "annet";

export type Kilde = "regel" | "modell" | "liste" | "hånd" | "quor";

/** What a detector reports before the pipeline gives it an id, a file and a key. */
export interface RaaFunn {
  type: Funntypeid;
  text: string;
  start: number;
  end: number;
  confidence: number;
  source: Kilde;
  helhet?: string;
  alene?: true;
  medPerson?: true;
  iRad?: true;
  celle?: [string, string];
  bakMerkelapp?: true;
  idDokument?: true;
  fødselsdato?: true;
  personreferanse?: true;
}

/** One detected piece of personal data in one file's text (offsets in UTF-16 units). */
export interface Funn extends RaaFunn {
  id: string;
  fileId: string;
  accepted: boolean;
  entityKey: string;
  andreCeller?: [string, string][];
  fastNøkkel?: true;
  skrivemåter?: string[];
  overTreff?: true;
  egenVirksomhet?: true;
  /** A lone given name the user said is the person of `entityKey`: in its file the name is that person, whoever else the file names. */
  bundetNavn?: true;
}

export interface Funntype {
  label: string;
  token: string;
  rank: number;
  tone: "seal" | "ink" | "gilt";
}

export const funntyper: Readonly<Record<Funntypeid, Readonly<Funntype>>> = Object.freeze({
  fnr: { label: "Fødselsnummer", token: "FØDSELSNUMMER", rank: 100, tone: "seal" },
  dnr: { label: "D-nummer", token: "D-NUMMER", rank: 99, tone: "seal" },
  idnr: { label: "ID-nummer", token: "ID-NUMMER", rank: 98, tone: "seal" },
  kjennemerke: { label: "Kjennemerke", token: "KJENNEMERKE", rank: 92, tone: "seal" },
  kontonr: { label: "Kontonummer", token: "KONTONR", rank: 90, tone: "seal" },
  iban: { label: "IBAN", token: "IBAN", rank: 89, tone: "seal" },
  email: { label: "E-post", token: "E-POST", rank: 80, tone: "ink" },
  phone: { label: "Telefon", token: "TELEFON", rank: 78, tone: "ink" },
  orgnr: { label: "Org.nr", token: "ORG.NR", rank: 75, tone: "ink" },
  person: { label: "Person", token: "PERSON", rank: 70, tone: "gilt" },
  address: { label: "Adresse", token: "ADRESSE", rank: 65, tone: "gilt" },
  postnr: { label: "Postnummer", token: "POSTNR", rank: 60, tone: "ink" },
  saksnr: { label: "Saksnummer", token: "SAKSNR", rank: 55, tone: "ink" },
  health: { label: "Sensitiv / art. 9", token: "HELSE", rank: 85, tone: "seal" },
  merknad: { label: "Merknad", token: "MERKNAD", rank: 84, tone: "seal" },
  date: { label: "Dato", token: "DATO", rank: 40, tone: "ink" },
  secret: { label: "Hemmelighet", token: "HEMMELIGHET", rank: 95, tone: "seal" },
  yrke: { label: "Yrke / rolle", token: "YRKE", rank: 62, tone: "gilt" },
  relasjon: { label: "Relasjon", token: "RELASJON", rank: 68, tone: "gilt" },
  alder: { label: "Alder", token: "ALDER", rank: 42, tone: "ink" },
  virksomhet: { label: "Virksomhet", token: "VIRKSOMHET", rank: 58, tone: "gilt" },
  annet: { label: "Annet", token: "ANNET", rank: 50, tone: "ink" },
});

export function erFunntype(t: string): t is Funntypeid {
  return Object.prototype.hasOwnProperty.call(funntyper, t);
}

// One counter per module instance; the detection worker sets the prefix "t-"
// so that its ids never clash with the page's.
let teller = 0;
let idPrefiks = "";

export function settFunnIdPrefiks(prefiks: string): void {
  idPrefiks = prefiks;
}

export function nyFunnId(): string {
  teller += 1;
  return "f" + idPrefiks + teller.toString(36);
}


function personVerdi(v: string): string {
  let ut = v;
  // "Nordmann, Kari" is Kari Nordmann.
  const snudd = SNUDD_NAVN.exec(ut);
  if (snudd) ut = `${snudd[2].trim()} ${snudd[1]}`;
  // A possessive s (with or without an apostrophe) and a trailing apostrophe go.
  // The pattern asks for an s at the end: most names have none, and the pattern tries every start.
  if (ut.endsWith("s")) ut = ut.replace(EIEFORM, "$1");
  ut = ut.replace(/['’]$/u, "");
  return ut;
}

export function entityKeyFor(type: Funntypeid, tekst: string): string {
  let verdi: string;
  switch (type) {
    case "fnr":
    case "dnr":
      verdi = fnrNokkel(tekst);
      break;
    case "idnr": {
      verdi = tekst.replace(IKKE_ORDTEGN, "").toUpperCase();
      if (/^(19|20)[0-9]{10}$/.test(verdi) && erSvenskPersonnummer(verdi)) verdi = verdi.slice(2);
      break;
    }
    case "kjennemerke":
      verdi = tekst.replace(IKKE_ORDTEGN, "").toUpperCase();
      break;
    case "orgnr":
    case "kontonr":
      verdi = tekst.replace(/[^0-9]/g, "");
      break;
    case "phone": {
      verdi = tekst.replace(/[^0-9]/g, "");
      const m = /^(?:0047|47)([0-9]{8})$/.exec(verdi);
      if (m) verdi = m[1];
      break;
    }
    case "email":
      verdi = tekst.replace(/\s/gu, "").toLowerCase();
      break;
    case "iban":
      verdi = tekst.replace(/\s/gu, "").replace(/^[Nn]0/, "NO").toLowerCase();
      break;
    default: {
      verdi = tekst.replace(/\s+/gu, " ").trim();
      if (type === "person") verdi = personVerdi(verdi);
      verdi = verdi.toLowerCase();
    }
  }
  return `${type}:${verdi}`;
}
