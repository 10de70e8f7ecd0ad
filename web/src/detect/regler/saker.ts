// Case and reference numbers: police and court cases, parcels, labelled
// case, member and journal numbers, metering points.
import { bareSifre, gs1Gyldig } from "../sjekker";
import { ETTER, FOR, gjentatt, gruppe, leggFunn, merketRegel, reForan, type Flagg, type Regelpost } from "./ramme";
import { treff } from "./ramme";

// --- Case and reference numbers -------------------------------------------------------

const STORE = "A-ZÆØÅ";

// Module-level: under Node a \p literal inside a function is built again on every call (tsx lowers it to a constructor call).
const KORT_TALL = /^\d{1,4}\p{L}?$/u;
const KORT_AARSTALL = /^\p{L}{1,4}-(?:19|20)\d{2}$/u;
const TRE_SMAA = /\p{Ll}{3}/u;

/** A value so short that it names a case only behind its label. */
export function erKortVerdi(verdi: string): boolean {
  return (
    KORT_TALL.test(verdi) ||
    KORT_AARSTALL.test(verdi) ||
    /^(?:19|20)\d{2}[-/.]\d{1,2}$/.test(verdi) ||
    /^\d{1,2}[-/.]\d{1,2}$/.test(verdi) ||
    TRE_SMAA.test(verdi)
  );
}

// A labelled case number holds a digit of any script (\p{N}), the fraction form ASCII digits.
const TALLTEGN = /\p{N}/u;

export const ER_DATO = /^(?:\d{1,2}[./-]\d{1,2}[./-](?:\d{4}|\d{2})|(?:19|20)\d{2}-\d{2}-\d{2})$/;

const POLITISAK = reForan(`${FOR}\\d{2}-\\d{5,6}[${STORE}]{3}-[${STORE}]{2,6}(?:/\\d{1,2})?${ETTER}`);
const politireferanser: Regelpost = {
  nr: 33, navn: "politi- og domstolsreferanse", typer: ["saksnr"], tillit: [0.9], visning: "dekodet", forkrav: { sifre: 7 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.dekodet;
    for (const m of treff(POLITISAK, v.tekst)) leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
  },
};

const SAK_MERKET = reForan(
  `${FOR}(?:saksnummer|saksnr|journalnr|nav-sak|sf-sak|sak)(?<skille>\\.?\\s*[:.=]?\\s*)((?:\\p{L}{1,4}-)?(?=[\\p{L}\\p{N}/-]*\\p{N})[\\p{L}\\p{N}](?:[\\p{L}\\p{N}/-]*[\\p{L}\\p{N}])?)${ETTER}`,
  "giud",
);
const SAK_BRØK = reForan(`${FOR}\\d{2,4}/\\d{4,6}(?:-[\\p{L}\\p{N}]+)?${ETTER}`);
// Every label holds "sak" or "journalnr" (with the pattern's flags), every fraction a slash: a block
// without one is not searched with its pattern.
const SAK_ORD = /sak|journalnr/iu;
const BRØKSTREK = /\//;
/** Rule 42's searches, each with the test that spares it (for the test that it is implied). */
export const sakKrav: readonly { krever: RegExp; re: RegExp }[] = [{ krever: SAK_ORD, re: SAK_MERKET }, { krever: BRØKSTREK, re: SAK_BRØK }];
const saksnumre: Regelpost = {
  nr: 42, navn: "saksnummer", typer: ["saksnr"], tillit: [0.8], visning: "raa", forkrav: { tegn: TALLTEGN },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.raa;
    if (SAK_ORD.test(v.tekst)) for (const m of treff(SAK_MERKET, v.tekst)) {
      const [s, e] = gruppe(m, 2);
      const helt = m.groups!.skille === "";
      const flagg = erKortVerdi(m[2]) ? { bakMerkelapp: true as const } : undefined;
      leggFunn(k, v, type, helt ? m.index : s, e, tillit, flagg);
    }
    if (BRØKSTREK.test(v.tekst)) for (const m of treff(SAK_BRØK, v.tekst)) {
      const foran = v.tekst.slice(Math.max(0, m.index - 3), m.index);
      if (/\d{1,2}[./-]$/.test(foran) && /^(?:0?[1-9]|1[0-2])\/(?:19|20)\d{2}$/.test(m[0])) continue;
      leggFunn(k, v, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const VAR_REF = reForan(
  `${FOR}(?:(?:vår|var|deres)\\s+(?:referanse|ref\\.?)|saksreferanse|saksref)\\s*[:.]?\\s*` +
    "((?:\\d{4}|\\d{2})/\\d{1,7}(?:-\\d{1,4})?|\\d{3,7}/(?:\\d{4}|\\d{2}))(?!\\p{L}|\\p{N})(?![/.-]\\d)",
  "giud",
);
// The words every label of rules 43 and 73 holds (with the pattern's flags): the rule's precheck.
const VAR_REF_ORD = /(?:vår|var|deres)\s+ref|saksref/iu;
const varOgDeresReferanser: Regelpost = {
  nr: 43, navn: "vår og deres referanse", typer: ["saksnr"], tillit: [0.8], visning: "raa", forkrav: { sifre: 3, tegn: VAR_REF_ORD },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(VAR_REF, k.raa.tekst)) {
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit, erKortVerdi(m[1]) ? { bakMerkelapp: true } : undefined);
    }
  },
};

export const ROLLER =
  "ansatt|personal|kunde|klient|medlem|pasient|bruker|elev|student|deltaker|beboer|leietaker|abonnent|forsikring|polise|adgangskort|kort|låne|lån|avtale|kontrakt|søker|arbeidstaker|mottaker|ressurs|målepunkt|måler|anlegg|kandidat|andel|skade|anmeldelse|journal|oppdrag";
export const PERSONROLLER = new Set(ROLLER.split("|").slice(0, ROLLER.split("|").indexOf("andel") + 1));
const ROLLENUMMER = reForan(
  `${FOR}(?<lapp>(?<rolle>${ROLLER})s?[ -]?(?:nr|nummer|id)|polise|nøkkelbokskode|nøkkelboks|nøkkelkode|kodelås|portkode|dørkode|alarmkode|pin-kode|pinkode)\\.?\\s*[:.]?\\s*` +
    `(\\p{L}{0,4}[- ]?\\d[\\p{L}\\p{N}/-]{2,})${ETTER}`,
  "giud",
);
const medlemsOgKundenumre: Regelpost = {
  nr: 45, navn: "medlems- og kundenummer", typer: ["saksnr"], tillit: [0.8], visning: "raa", forkrav: { sifre: 1 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    const v = k.raa;
    for (const m of treff(ROLLENUMMER, v.tekst)) {
      let [s, e] = gruppe(m, 3);
      let verdi = m[3];
      const prefiks = /^[a-zæøå]{1,4}[- ]?/u.exec(verdi);
      if (prefiks) {
        verdi = verdi.slice(prefiks[0].length);
        s += prefiks[0].length;
      }
      if (!/\d/.test(verdi) || ER_DATO.test(verdi)) continue;
      const rolle = m.groups!.rolle?.toLowerCase();
      const personreferanse = (rolle !== undefined && PERSONROLLER.has(rolle)) || m.groups!.lapp.toLowerCase() === "polise";
      const flagg: Flagg = {};
      if (personreferanse) flagg.personreferanse = true;
      if (erKortVerdi(verdi)) flagg.bakMerkelapp = true;
      leggFunn(k, v, type, s, e, tillit, flagg);
    }
  },
};

const JOURNAL = reForan(
  `${FOR}(?:[Jj]ournal(?:en)?|[Oo]ppdrag(?:et)?|JOURNAL(?:EN)?|OPPDRAG(?:ET)?)\\s*[:.]?\\s*([${STORE}]{1,3}-\\d{4,7}|\\d{2,4}[-/]\\d{3,6})${ETTER}(?![-/]\\d)`,
  "gud",
);
const journalnumre: Regelpost = {
  nr: 46, navn: "journal- og oppdragsnummer", typer: ["saksnr"], tillit: [0.8], visning: "raa", forkrav: { sifre: 4 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(JOURNAL, k.raa.tekst)) {
      if (ER_DATO.test(m[1])) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

const MAALEPUNKT = reForan(`(?<![0-9] )${FOR}(?:7070575\\d{11}|7${gjentatt(" ?\\d", 17)})(?! [0-9])${ETTER}`);
const maalepunkter: Regelpost = {
  nr: 47, navn: "målepunkt-id", typer: ["saksnr"], tillit: [0.8], visning: "raa", forkrav: { sifre: 18 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(MAALEPUNKT, k.raa.tekst)) {
      const s = m[0].replace(/ /g, "");
      if (s.startsWith("7070575") && gs1Gyldig(s)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
    }
  },
};

const REF = reForan(
  `${FOR}(?:Ref|ref|Referanse|referanse)[.:]{0,2}\\s+([${STORE}]{2,5}(?:-[${STORE}]{2,5})*-\\d[\\d-]*)${ETTER}`,
  "gud",
);
const referanser: Regelpost = {
  nr: 72, navn: "Ref og referanse", typer: ["saksnr"], tillit: [0.75], visning: "raa", forkrav: { sifre: 5 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(REF, k.raa.tekst)) {
      if (bareSifre(m[1]).length < 5) continue;
      const [s, e] = gruppe(m, 1);
      leggFunn(k, k.raa, type, s, e, tillit);
    }
  },
};

const ENGELSK_NUMMER_ORD = /(?:student|customer|employee|member|patient|client)\s+(?:number|no|id)/iu;
const ENGELSK_NUMMER = reForan(`${FOR}(?:student|customer|employee|member|patient|client)\\s+(?:number|no|id)\\.?(?:\\s+is)?[\\s:]+([A-Z]{0,3}-?\\d{4,})${ETTER}`, "giud");
const engelskeKundenumre: Regelpost = {
  nr: 73, navn: "engelsk kundenummer", typer: ["saksnr"], tillit: [0.75], visning: "raa", forkrav: { sifre: 4, tegn: ENGELSK_NUMMER_ORD },
  finn: merketRegel(ENGELSK_NUMMER, (verdi) => !/\p{Ll}/u.test(verdi)),
};

const HENVISNING = reForan(`${FOR}[Hh]envisning\\s+([${STORE}]{1,4}-(?:19|20)\\d{2}-\\d{2,7})${ETTER}`, "gud");
const henvisninger: Regelpost = {
  nr: 76, navn: "henvisning", typer: ["saksnr"], tillit: [0.75], visning: "raa", forkrav: { sifre: 6 },
  finn: merketRegel(HENVISNING),
};

// --- Parcels ---

const PAKKE = reForan(`${FOR}(?:[A-Z]{2}\\d{9}NO|7\\d{16}|3\\d{17})${ETTER}`);
const pakkenumre: Regelpost = {
  nr: 25, navn: "pakke- og enhets-id", typer: ["saksnr"], tillit: [0.85], visning: "raa", forkrav: { sifre: 9 },
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const m of treff(PAKKE, k.raa.tekst)) leggFunn(k, k.raa, type, m.index, m.index + m[0].length, tillit);
  },
};

export const sakregler: readonly Regelpost[] = [
  pakkenumre, politireferanser, saksnumre, varOgDeresReferanser, medlemsOgKundenumre, journalnumre, maalepunkter, referanser,
  engelskeKundenumre, henvisninger,
];
