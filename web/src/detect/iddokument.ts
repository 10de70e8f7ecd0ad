// ID documents read by OCR: a passport, driving licence or ID card photo or
// scan. When the machine-read text shows enough document evidence, its name
// fields become persons and its numbered, dated and coded fields idnr.
import type { Funn } from "./funn";
import type { Detekteringsinndata } from "./pass";
import { Tillegg } from "./kjede/felles";

const IDDOK_ORD = /(?<!\p{L})(?:PASSPORT NUMBER|PASSPORT|PASSNUMMER|PASS|P[ÁA]SSA|F[ØO]RERKORTKLASSER|F[ØO]RERKORTNUMMER|F[ØO]RERKORT|DRIVING LICEN[CS]E|PERMIS DE CONDUIRE|F[ÜU]HRERSCHEIN|IDENTITY CARD|ID-?KORT|NASJONALT ID|UTSTEDENDE MYNDIGHET|ISSUING AUTHORITY|STATENS VEGVESEN|E[ØO]S-MODELL|REFERANSENUMMER|DATE OF BIRTH|DATE OF ISSUE|DATE OF EXPIRY|PLACE OF BIRTH|F[ØO]DESTED|NORGE NOREG|NORGA NORWAY|KONGERIKET NORGE|F[ØO]RERRETT FRA|F[ØO]RERRETT TIL)(?!\p{L})/giu;
const KORTORD = new Set(
  ("PASS PÁSSA PASSA PASSPORT NORGE NOREG NORGA NORWAY NOR NORSK NORWEGIAN CAN FØRERKORT FORERKORT DRIVING LICENCE LICENSE NORG EØS EOS ID KORT CARD IDENTITY KONGERIKET TYPE LEGITIMASJONSKORT ADGANGSKORT ELEVKORT STUDENTKORT NAVN NAME FORNAVN ETTERNAVN SURNAME GIVEN NAMES FØDSELSNUMMER FODSELSNUMMER PERSONNUMMER FØDSELSDATO FODSELSDATO ANSATTNUMMER ANSATTNR ANSATT MEDLEMSNUMMER MEDLEM KORTNUMMER KUNDENUMMER TELEFON MOBIL MOBILNUMMER PHONE POST EPOST EMAIL MAIL ADRESSE ADDRESS POSTNUMMER POSTSTED STILLING TITTEL AVDELING ARBEIDSGIVER FIRMA COMPANY EMPLOYEE GYLDIG VALID UTLØPER UTLOPER UTLØPSDATO UTSTEDT KJØNN KJONN NASJONALITET NATIONALITY SIGNATUR UNDERSKRIFT SIGNATURE BESØKENDE GJEST").split(" "),
);
const utenMerker = (w: string) => w.normalize("NFD").replace(/\p{M}/gu, "");
export const erKortord = (w: string): boolean => KORTORD.has(w.toUpperCase()) || KORTORD.has(utenMerker(w.toUpperCase()));

const FORERKORTORD = ["driving licence", "permis de conduire", "fuhrerschein", "korkort", "ajokortti", "korekort", "okuskirteini", "carta de conducao", "adeia odigisis", "prawo jazdy", "ridicsky prukaz", "vaditaja aplieciba", "patente di guida", "vodicsky preukaz", "ceadunas tiomana", "licenzja tas-sewqan", "rijbewijs", "juhiluba", "vozniska dovoljenje", "vozniško dovoljenje", "permis de conducere", "vezetoi engedely", "vairuotojo pazymejimas", "permiso de conduccion", "vozacka dozvola"];

function levenshtein(a: string, b: string): number {
  let forrige = Array.from({ length: b.length + 1 }, (_, i) => i);
  for (let i = 1; i <= a.length; i++) {
    const rad = [i];
    for (let j = 1; j <= b.length; j++) rad[j] = Math.min(forrige[j] + 1, rad[j - 1] + 1, forrige[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    forrige = rad;
  }
  return forrige[b.length];
}

/** The text is, within a small edit distance, the word for driving licence in one of 25 languages. */
export function erForerkortOrd(tekst: string): boolean {
  const t = utenMerker(tekst).replace(/ł/g, "l").toLowerCase().replace(/[^\p{L} -]/gu, "").trim();
  if (t.length < 6) return false;
  return FORERKORTORD.some((w) => levenshtein(t, utenMerker(w)) <= Math.floor(w.length / 4));
}

const NAVNEFELT = /surname|etternavn|etternamn|sohkanamma|first and middle|given names?|mellomnavn|mellomnamn|gaskanamma/iu;
const FAKTURAORD = /(?<!\p{L})(?:faktura|kvittering|kid|forfall|beløp|betale|sum|mva|kontonr|innkalling|ordre|tilbud)(?!\p{L})/iu;
const DATOLINJE = /\d{4}-\d{2}-\d{2}|\d{2}[./]\d{2}[./]\d{2,4}|\d{2} \p{Lu}{3} ?\//u;
const PROSA = /(?<!\p{L})\p{L}\p{Ll}{2,}/gu;
const FELTNR = /^[^\p{L}\p{N}]*([1-5][a-d]?)[.,]?\s+/u;
const SELSKAPSFORM = /(?<!\p{L})(?:AS|ASA|ANS|BA|SA|DA|NUF|KF|IKS|HF)\.?$/u;

export function idDokumentFunn(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const bilde = inn.bilde;
  if (!bilde?.maskinlest || !inn.blokker.length) return funn;
  const tekst = inn.tekst;
  const linjer: { s: number; t: string }[] = [];
  for (const b of inn.blokker) {
    let p = b.start;
    for (const del of tekst.slice(b.start, b.end).split("\n")) {
      const t = del.trim();
      if (t) linjer.push({ s: p + del.indexOf(t), t });
      p += del.length + 1;
    }
  }
  const ord = new Set([...tekst.matchAll(IDDOK_ORD)].map((m) => m[0].toUpperCase()));
  const mrz = linjer.some(({ t }) => t.length >= 25 && /^[A-Z0-9<]+$/.test(t) && (t.match(/</g) ?? []).length >= 4);
  const dato = linjer.some(({ t }) => DATOLINJE.test(t));
  const langtTall = linjer.some(({ t }) => /\d(?:[ .-]?\d){7,}/.test(t.replace(/\d{1,2}[.:]\d{2}(?![\d])/g, "").replace(DATOLINJE, "")));
  const prosa = linjer.filter(({ t }) => (t.match(PROSA) ?? []).length >= 5).length;
  const versalnavn = linjer.some(({ t }) => /\p{Lu}{3,}(?:\s+\p{Lu}{2,})+/u.test(t) && !t.split(/\s+/).every(erKortord) && !/v\/|(?<!\p{L})(?:og|ved|i|av|for|til|med|på|om|over|under)(?!\p{L})/iu.test(t));
  const ren = !FAKTURAORD.test(tekst) && (ord.size ? prosa < 4 : linjer.length <= 16 && prosa < 2);
  const fotokort = ren && dato && langtTall && ((bilde.ansikter >= 1 && bilde.ansikter <= 2) || (bilde.foto && versalnavn));
  const fotoMedNummer = bilde.foto && ren && ord.size >= 1 && linjer.some(({ t }) => /\d(?:[ .-]?\d){9,}/.test(t));
  if (!(ord.size >= 3 || fotokort || fotoMedNummer || mrz)) return funn;
  if (!ren && !mrz && ord.size < 3) return funn;

  const nummerert = linjer.filter(({ t }) => FELTNR.test(t)).length >= 3 && linjer.some(({ t }) => /^[^\p{L}\p{N}]*4[a-d]/u.test(t));
  const til = new Tillegg(funn, inn.fileId);
  const legg = (type: "idnr" | "person", s: number, e: number) => {
    const verdi = tekst.slice(s, e);
    const tegn = (verdi.match(/[\p{L}\p{N}]/gu) ?? []).length;
    if (tegn < (type === "person" ? 2 : 4)) return;
    if (type === "idnr" && !/\d.*\d/.test(verdi) && !/\p{Lu}{4,}/u.test(verdi.match(/\p{Lu}{4,}/gu)?.filter((w) => !erKortord(w)).join(" ") ?? "")) return;
    til.legg(type, tekst, s, e, 0.8, { idDokument: true });
  };
  linjer.forEach(({ s, t }, i) => {
    let felt: string | undefined;
    let start = s, innhold = t;
    if (nummerert) {
      const m = FELTNR.exec(t);
      if (m) { felt = m[1]; start = s + m[0].length; innhold = t.slice(m[0].length); }
    }
    const navnefelt = felt === "1" || felt === "2" || (i > 0 && NAVNEFELT.test(linjer[i - 1].t));
    if (navnefelt && /^[\p{Lu} '’-]+$/u.test(innhold) && !innhold.split(/\s+/).every(erKortord)) {
      legg("person", start, start + innhold.length);
      return;
    }
    if (!/\d/.test(innhold) && SELSKAPSFORM.test(innhold)) return;
    const prosaord = (innhold.match(PROSA) ?? []).length;
    if ((innhold.length <= 40 || innhold.includes("<")) && prosaord < 2) {
      if (IDDOK_ORD.test(innhold) && innhold.replace(IDDOK_ORD, "").trim() === "") { IDDOK_ORD.lastIndex = 0; return; }
      IDDOK_ORD.lastIndex = 0;
      legg("idnr", start, start + innhold.length);
      return;
    }
    for (const m of innhold.matchAll(/\d{1,2} \p{Lu}{3,}(?:[/(]\p{Lu}{3,})? \d{2,4}|(?:[\p{Lu}\d.\/:-]*\d[\p{Lu}\d.\/:-]*)(?: [\p{Lu}\d.\/:-]*\d[\p{Lu}\d.\/:-]*)*/gu)) {
      if (prosaord && DATOLINJE.test(m[0])) continue;
      legg("idnr", start + m.index, start + m.index + m[0].length);
    }
  });
  return til.resultat();
}
