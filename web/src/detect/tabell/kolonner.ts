// Column headings read as kinds, and the value a cell of each kind holds.
import { erVanligOrd } from "../leksikon";
import { erVirksomhetsnavn } from "../pass";
import { celletekst } from "./lesing";

export type Kolonneart =
  | "kid" | "vin" | "passord" | "kode" | "telefon" | "brukerid" | "brukerbar" | "idbar" | "id" | "nummer" | "bruker"
  | "fritekst" | "helse" | "adresse" | "postnr" | "sak" | "ref";

const hel = (kilde: string) => new RegExp(`^(?:${kilde})$`, "iu");

const KID = hel("kid(?:[ .-]?(?:nr|nummer|no)\\.?)?|kundeidentifikasjon|betalingsreferanse");
const VIN = hel("vin(?:[ .-]?(?:nr|no|nummer|number)\\.?)?|understellsnummer|understellsnr\\.?|chassisnummer|chassisnr\\.?");
const PASSORD = hel(
  "(?:nytt|ny|midlertidig|midlertidige|gammelt|første|engangs)? ?passord|password|passwd|pwd|wi-?fi[ -]?passord|kodeord|nettverksnøkkel|passord ?/ ?pin|pin ?/ ?passord|pin|pin-?kode",
);
const KODE = hel(
  "nøkkelboks(?:kode)?|nøkkelkode|kodelås|portkode|dørkode|alarmkode|garasjekode|inngangskode|adgangskode|koder?|door code|gate code|alarm code|entry code|access code|key ?box(?: code)?|lock ?box(?: code)?",
);
export const TELEFONOVERSKRIFT = hel(
  "(?:telefon|telefonnummer|telefonnr\\.?|telefon ?nr\\.?|tlf\\.?(?: ?nr\\.?)?|tel|mobil|mobilnummer|mobilnr\\.?|mobil ?nr\\.?|mobiltelefon|mob)(?:[ -]?(?:privat|hjem|hjemme|arbeid|jobb|dag|kveld|[12]))?" +
    "|phone|phone ?number|telephone|cell|cell ?phone|mobile|mobile ?number",
);
const BRUKERID = hel("bruk[ea]r[ -]?id|user id");
const BRUKERBAR = hel("bruker|brukar|user");
const IDDOKUMENT =
  "pass|passport|passets nummer|oppholdskort|oppholdstillatelse|(?:nasjonalt )?id-?kort|identitetskort|reisedokument|reisebevis|utlendingspass|visum|duf|udi-?(?:nr|nummer)|førerkort|legitimasjon|leg\\.nr|id-dokument|dokument|id card|passport id|id[ .-]?(?:nr|no|nummer|number)\\.?|nr\\.? pass";
const IDALTERNATIV = new RegExp(`^(?:${IDDOKUMENT})(?:[ .-]?(?:nr|no|nummer|number|snummer|snr)\\.?)?$`, "iu");
const NUMMERORD =
  "ansatt|personal|kunde|klient|medlem|pasient|bruker|elev|student|deltaker|beboer|leietaker|abonnent|forsikring|polise|adgangskort|kort|låne|lån|avtale|kontrakt|søker|arbeidstaker|mottaker|ressurs|målepunkt|måler|anlegg|kandidat|andel|skade|anmeldelse|journal|oppdrag";
const NUMMER = hel(`(?:${NUMMERORD})s?[ -]?(?:nr|nummer|id)\\.?|polise|nøkkelboks(?:kode)?|nøkkelkode|kodelås|portkode|dørkode|alarmkode|pin-kode`);
const PERSONNUMMER = new RegExp(
  "^(?:ansatt|personal|kunde|klient|medlem|pasient|bruker|elev|student|deltaker|beboer|leietaker|abonnent|forsikring|adgangskort|kort|låne|lån|søker|arbeidstaker|mottaker|ressurs|målepunkt|måler|anlegg|kandidat|andel)s?[ -]?(?:nr|nummer|id)\\.?$|^polise$",
  "iu",
);
const BRUKER = hel(
  "feide(?:[ -]?(?:bruker|brukernavn|navn|id))?|brukernavn(?: \\(?feide\\)?)?|brukarnamn|bruk[ea]r[ -]?id|user ?name|user id|login|login-navn|pålogging|innlogging|e-post ?/ ?brukernavn|brukernavn ?/ ?e-post",
);
const HELSE = hel(
  "diagnoser?|diagnosen|hoveddiagnose|bidiagnoser?|tilleggsdiagnoser?|diagnose ?(?:tekst|beskrivelse)|diagnosis|diagnoses|sykdom(?:mer)?|sjukdom(?:ar)?|lidelser?|helseopplysninger|helsetilstand|allergier?|faste medisiner|medisiner|legemidler|medication|medications",
);
const FRITEKST = hel("merknad(?:er)?|anmerkning(?:er)?|notat(?:er)?|kommentar(?:er)?|fritekst|hva gjelder det|vedtak gjelder");
const FORKORTET_NUMMER = new RegExp(`^[A-ZÆØÅ]{2,5}[ -](?:${NUMMERORD})s?[ -]?(?:nr|nummer|id)\\.?$`, "u");
const ADRESSE = hel(
  "adresse ?[12]?|adresselinje ?[12]?|adr\\.?|gate|gatenavn|gateadresse|vegadresse|veiadresse|bustadadresse|postadresse|bostedsadresse|hjemmeadresse|privatadresse|boligadresse|folkeregistrert adresse|address ?[12]?|address ?line ?[12]?|street|street address|home address|postal address",
);
const POSTNR = hel("post ?nr\\.?|post-nr|post ?nummer|postkode|zip|zip ?code|postal ?code|post ?code|postcode");
const SAK = hel(
  "sak|saksnr\\.?|saks nr\\.?|sak\\.nr|saksnummer|saksreferanse|saksref|arkivsak|arkivsaksnr\\.?|arkivsaksnummer|arkivsaksid|journal|journalnr\\.?|journalnummer|journalpost(?:[ -]?(?:nr|nummer|id))?\\.?|j\\.post|oppdrag",
);
const REF = hel("vår ref\\.?|vår referanse|deres ref\\.?|deres referanse|referanse");

/** The heading as the classifier compares it: normalised, a trailing bracket gone, lower case. */
function renOverskrift(overskrift: string): string {
  return celletekst(overskrift).replace(/\s*\([^()]*\)$/u, "").toLowerCase().trim();
}

function iddokumentart(h: string, rå: string): Kolonneart | undefined {
  const alternativer = h.split(/\s*\/\s*|\s+(?:eller|og)\s+|-\s(?=\p{L})/u).map((a) => a.trim()).filter(Boolean);
  for (const a of alternativer) {
    if (!IDALTERNATIV.test(a)) continue;
    if (/^id[ .-]?(?:nr|no|nummer|number)\.?$/u.test(a)) return "idbar";
    if (/(?:nr|no|nummer|number)\.?$/u.test(a) || /^(?:dokument|passport id|duf)$/u.test(a) || /(?<!\p{L})(?:nr|nummer)(?!\p{L})/u.test(h)) {
      return "id";
    }
    return /\((?:[^()]*(?:utløp|gyldig|dato|klasse|antall|%)[^()]*)\)\s*$/iu.test(rå) ? undefined : "idbar";
  }
  return undefined;
}

export function kolonneart(overskrift: string): Kolonneart | undefined {
  const h = renOverskrift(overskrift);
  if (h === "" || h.length > 40) return undefined;
  // A heading split in words (a key's camelCase or snake_case: hovedDiagnose, gate_adresse) is also read joined.
  return artAv(h, overskrift) ?? (h.includes(" ") ? artAv(h.replace(/ /g, ""), overskrift.replace(/ /g, "")) : undefined);
}

function artAv(h: string, overskrift: string): Kolonneart | undefined {
  if (KID.test(h)) return "kid";
  if (VIN.test(h)) return "vin";
  if (PASSORD.test(h)) return "passord";
  if (KODE.test(h)) return "kode";
  if (TELEFONOVERSKRIFT.test(h)) return "telefon";
  if (BRUKERID.test(h)) return "brukerid";
  if (BRUKERBAR.test(h)) return "brukerbar";
  const id = iddokumentart(h, overskrift);
  if (id) return id;
  if (NUMMER.test(h) || h.split("/").some((d) => NUMMER.test(d.trim()))) return "nummer";
  if (BRUKER.test(h)) return "bruker";
  if (FRITEKST.test(h)) return "fritekst";
  if (HELSE.test(h)) return "helse";
  if (FORKORTET_NUMMER.test(celletekst(overskrift).replace(/\s*\([^()]*\)$/u, ""))) return "nummer";
  if (ADRESSE.test(h)) return "adresse";
  if (POSTNR.test(h)) return "postnr";
  if (SAK.test(h)) return "sak";
  if (REF.test(h)) return "ref";
  return undefined;
}

/** A `nummer` heading that names a person's number (kundenummer, ansattnr ...). */
export const erPersonnummerOverskrift = (overskrift: string): boolean => PERSONNUMMER.test(renOverskrift(overskrift));

// --- Cell values ------------------------------------------------------------------------------

export interface Celleverdi {
  fra: number;
  til: number;
  kort: boolean;
}

const STATUSORD = hel("aktiv|inaktiv|avsluttet|ferdig|utført|sendt|betalt|fakturert|mottatt|godkjent|venter|ok|ja|nei|ingen|ukjent|n/a");
const PLASSHOLDER = hel("ukjent|glemt|endret|sendt|sendes|mangler|nei|ja|ingen|samme|se|n/a|tbd|tba|[-–—]+|\\?+|x+|\\*+|[•·.]+");
const SIFFERREKKE = "0123456789";

function erTrivieltTall(v: string): boolean {
  if (!/^\d+$/.test(v)) return false;
  return v.length < 4 || /^(?:19|20)\d\d$/.test(v) || /^(\d)\1*$/.test(v) || v.endsWith("00") ||
    SIFFERREKKE.includes(v) || "9876543210".includes(v);
}

const ERDATO = /^(?:\d{1,2}[./-]\d{1,2}[./-](?:\d{2}|\d{4})|\d{4}-\d{2}-\d{2})$/u;
const GATEORD =
  "vei|veg|veien|vegen|vn|gate|gata|gaten|gt|plass|plassen|allé|alle|terrasse|torg|torget|bakke|bakken|brygge|brygga|kai|kaia|park|sti|stien";
const SMAORD = "i|på|ved|til|under|over|av|de|la|von|van|der|den|nedre|øvre|søndre|nordre|vestre|østre|store|lille|gamle|nye";
const GATEDEL = `(?:\\p{Lu}[\\p{L}'’.-]*|${GATEORD}|${SMAORD})`;
const GATEADRESSE = new RegExp(
  `^${GATEDEL}(?:[ ]+${GATEDEL}){0,4}[ ]+\\d{1,4}(?:[ ]?[A-Za-z])?(?!\\p{L}|\\d)(?:[ ,]+[HULK]\\d{4})?(?:,?[ ]+\\d{1,2}\\.?[ ]?(?:etg|etasje)\\.?)?`,
  "u",
);
const POSTBOKS = /^postboks\s+\d+(?:\s+\p{Lu}\p{L}+)?/iu;
// A street's name with its number in a field of its own (gatenavn: Nedre Slottsgate, husnummer: 5).
const GATENAVN = new RegExp(`^(?:${GATEDEL}[ ]+){0,4}\\p{Lu}\\p{L}*(?:${GATEORD})\\.?$|^(?:${GATEDEL}[ ]+){1,4}(?:${GATEORD})\\.?$`, "u");
const IKKE_ADRESSE = hel(
  "ukjent|flyttet|utflyttet|sluttet|utvandret|død|avdød|ikke|mangler|se|sperret|hemmelig|skjermet|adressesperre|uke|år|versjon|januar|februar|mars|april|mai|juni|juli|august|september|oktober|november|desember",
);

function identToken(v: string, bar: boolean): [number, number] | undefined {
  const former = [
    /(?<!\p{L}|\d)(?:19|20)\d\d[ .-]?\d{6}[ .-]?\d\d(?!\p{L}|\d)/u,
    ...(bar ? [] : [
      /(?<!\p{L}|\d)\p{L}{1,3}\d{6,9}(?!\p{L}|\d)/u,
      /(?<!\p{L}|\d)(?=\p{L}|\d*\p{L})(?=\p{L}|\d*\d)[\p{L}\d]{7,10}(?!\p{L}|\d)/u,
      /(?<!\p{L}|\d)\d{7,12}(?!\p{L}|\d)/u,
    ]),
  ];
  let best: [number, number] | undefined;
  for (const f of former) {
    const m = f.exec(v);
    if (!m) continue;
    if (/^\d{8}$/.test(m[0]) && erDatoTall(m[0])) continue;
    if (!best || m.index < best[0]) best = [m.index, m.index + m[0].length];
  }
  return best;
}

function erDatoTall(v: string): boolean {
  const y = Number(v.slice(0, 4));
  const m = Number(v.slice(4, 6));
  const d = Number(v.slice(6, 8));
  return y >= 1900 && y <= 2099 && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

const KORT_ID = /^(?:\d{1,4}\p{L}?|\p{L}{1,4}-(?:19|20)\d\d|(?:19|20)\d\d[-/.]\d{1,2}|\d{1,2}[-/.]\d{1,2})$/u;

/** The value span inside a cell of a kind, or nothing. */
export function celleverdi(celle: string, art: Kolonneart): Celleverdi | undefined {
  let fra = 0;
  let til = celle.length;
  while (fra < til && /[\s"']/.test(celle[fra])) fra++;
  while (til > fra && /[\s"']/.test(celle[til - 1])) til--;
  const v = celle.slice(fra, til);
  if (v === "") return undefined;
  const svar = (s: number, e: number, kort = false): Celleverdi => ({ fra: fra + s, til: fra + e, kort });
  if (art === "helse") {
    return v.length <= 300 && /\p{L}{3}/u.test(v) && !STATUSORD.test(v) && !PLASSHOLDER.test(v) ? svar(0, v.length) : undefined;
  }
  if (art === "fritekst") {
    return v.length <= 2000 && /\p{L}{3}/u.test(v) && !STATUSORD.test(v) ? svar(0, v.length) : undefined;
  }
  if (v.length > 60 || /[\n\r\t]/.test(v)) return undefined;
  switch (art) {
    case "passord": {
      if (/\s/.test(v) || v.length < 3 || v.length > 40 || PLASSHOLDER.test(v)) return undefined;
      const kjerne = v.replace(/^["'([{]+|["')\]}.,;:!?]+$/gu, "");
      return svar(0, v.length, /^\p{L}{1,14}$/u.test(kjerne) || erTrivieltTall(v));
    }
    case "postnr":
      // Three digits: a number column drops the leading zero (0175 read as 175).
      return /^\d{3,4}$/.test(v) ? svar(0, v.length, true) : undefined;
    case "telefon":
      return /^(?:(?:\+?1[ .-]?)?(?:\(\d{3}\)|\d{3}[ .-])\s?\d{3}[ .-]\d{4}|0\d{1,3}-\d+(?:[ -]\d+)*|07[02369][ -]?\d{3}[ -]?\d{2}[ -]?\d{2}|\d{10})$/u.test(v)
        ? svar(0, v.length)
        : undefined;
    case "kode": {
      const m = /^(\d{3,8})#?$/.exec(v);
      return m ? svar(0, m[1].length, erTrivieltTall(m[1])) : undefined;
    }
    case "brukerid":
      if (/^\d{3,12}$/.test(v)) return svar(0, v.length);
      return brukernavn(v, svar);
    case "brukerbar":
      return /[\d._]/.test(v) ? brukernavn(v, svar) : undefined;
    case "bruker":
      return brukernavn(v, svar);
    case "vin": {
      const u = v.replace(/[ -]/g, "");
      if (/[ -]{2}/.test(v) || !/^[A-HJ-NPR-Z0-9]{17}$/.test(u)) return undefined;
      if ((u.match(/\d/g) ?? []).length < 2 || (u.match(/[A-Z]/g) ?? []).length < 2) return undefined;
      return svar(0, v.length);
    }
    case "kid":
      return /^\d[\d ]{0,30}\d$/.test(v) ? svar(0, v.length) : undefined;
    case "id":
    case "idbar": {
      const t = identToken(v, art === "idbar");
      return t ? svar(t[0], t[1]) : undefined;
    }
    case "adresse": {
      const pb = POSTBOKS.exec(v);
      if (pb) return svar(0, pb[0].length);
      const forste = v.split(/[\s,]/)[0];
      if (IKKE_ADRESSE.test(forste)) return undefined;
      const m = GATEADRESSE.exec(v) ?? GATENAVN.exec(v);
      if (!m) return undefined;
      const gate = m[0].replace(/[ ]+\d.*$/u, "");
      if (erVirksomhetsnavn(gate)) return undefined;
      return svar(0, m[0].length);
    }
    case "nummer": case "sak": case "ref": {
      const m = art === "nummer" ? /^(?:\p{L}{1,4}[- ])?\d\S*(?: \d\S*)*$/u.exec(v)
        : art === "sak" ? /^(?:\p{L}{1,4}-)?\d{1,7}(?:[/-]\d+){0,3}(?:-\p{L}{1,4})?$/u.exec(v)
        : /^(?:\p{L}{1,4})?\d{1,6}\/\d{1,7}\p{L}?$|^\p{L}{1,4}[ -]?(?:19|20)\d\d[ /-]\d+$/u.exec(v);
      if (!m) return undefined;
      const tett = v.replace(/\s/g, "");
      if (tett.length < 3 || ERDATO.test(v) || /^(?:19|20)\d\d$/.test(tett)) return undefined;
      return svar(0, v.length, KORT_ID.test(tett) || /\p{Ll}{3}/u.test(v));
    }
  }
  return undefined;
}

function brukernavn(v: string, svar: (s: number, e: number, kort?: boolean) => Celleverdi): Celleverdi | undefined {
  if (!/^\p{L}[\p{L}\d._-]{2,40}$/u.test(v) || erVanligOrd(v)) return undefined;
  return svar(0, v.length);
}
