// Chain passes that read a finding's surroundings: home-care persons retyped,
// ages, occupations and relations, and the drops of doubtful findings.
import type { Funn } from "../funn";
import { entityKeyFor } from "../funn";
import { ordstarter, type Detekteringsinndata } from "../pass";
import { erKategoriord } from "../sensitiv";
import { finnes, reForan, treff, treffBak, treffVed } from "../regler/ramme";
import { erTingMedNavn, institusjonEtter } from "../ordtester";
import { Tillegg, linjeSlutt, linjeStart, treffPaLinjer } from "./felles";

const HJEMMETJENESTE = reForan("(?<!\\p{L}|\\p{N})(?:heimetenest[ea]?|heimetenesten|heimetenestan|heimesjukepleie?|heimesjukepleien|hjemmetjeneste|hjemmetjenesten|hjemmesykepleie|hjemmesykepleien|omsorgssenter|sjukeheim|sykehjem|helsestasjon)(?!\\p{L}|\\p{N})", "iu");

export function hjemmetjeneste(funn: Funn[]): Funn[] {
  if (!funn.some((f) => f.type === "person" && finnes(HJEMMETJENESTE, f.text))) return funn;
  return funn.map((f) =>
    f.type === "person" && finnes(HJEMMETJENESTE, f.text) ? { ...f, type: "virksomhet", entityKey: entityKeyFor("virksomhet", f.helhet ?? f.text) } : f);
}

// --- Ages ---------------------------------------------------------------------------------

const TALLORD = "(?:(?:tjue|tyve|tretti|førti|femti|seksti|sytti|søtti|åtti|nitti)(?:en|ett|to|tre|fire|fem|seks|sju|syv|åtte|ni)?|en|ett|to|tre|fire|fem|seks|sju|syv|åtte|ni|ti|elleve|tolv|tretten|fjorten|femten|seksten|sytten|atten|nitten|hundre)";
export const N = `(?:\\d{1,3}|${TALLORD})`;
const B = "(?<!\\p{L}|\\p{N})";
const E = "(?!\\p{L}|\\p{N})";
export const FORAN_AAR = "(?:er|var|blir|ble|fyller|fylte|fyllte|snart|nå|alder|alderen|gutten på|jenta på|barnet på|mannen på|kvinnen på|pasienten på|eleven på|sønnen på|datteren på|en alder av)";
export const IKKE_ETTER = "(?![ \\t]+(?:siden|til|senere|etter|før|tidligere|fram|frem|på rad|i strekk|med|inn|ut)(?!\\p{L}))";
// «N år» counts only behind a lead word (FORAN_AAR): that form is group 1, its lead word tested by
// hand (erAarEtterForord), as the web view compiles no look-behind. Where it matches no other form
// does, and no match starts inside it, so a match whose lead word is missing is just dropped.
export const ALDER = reForan(
  `${B}(?:${[
    `${N}[ \\t]+år[ \\t]+(?:gammel|gamle|gammelt|gammalt)${E}`,
    `${N}-åring(?:en|er|ene)?${E}`,
    `(${N}[ \\t]+år${E}${IKKE_ETTER})`,
    `${N}[ \\t]+års[ \\t]+alder${E}`,
    `alder[ \\t]*:[ \\t]*\\d{1,3}${E}`,
    `født[ \\t]+(?:i[ \\t]+)?(?:år[ \\t]+)?(?:19|20)\\d{2}${E}`,
  ].join("|")})`,
  "giu",
);
// A lead word ends the slice; twenty characters hold the longest and the character before it.
const FORORD_SLUTT = new RegExp(`(?:^|[^\\p{L}\\p{N}])${FORAN_AAR}$`, "iu");

/** An ALDER match that is «N år» has its lead word and blanks before it. */
function erAarEtterForord(tekst: string, m: RegExpExecArray): boolean {
  if (m[1] === undefined) return true;
  let b = m.index;
  while (b > 0 && (tekst[b - 1] === " " || tekst[b - 1] === "\t")) b--;
  return b < m.index && FORORD_SLUTT.test(tekst.slice(Math.max(0, b - 20), b));
}

/** The matches of ALDER that the look-behind on «N år» would keep. */
export const alderTreff = (monster: RegExp, tekst: string): RegExpExecArray[] => treff(monster, tekst).filter((m) => erAarEtterForord(tekst, m));

// Every form holds a blank before "år", "-åring", "alder" or "født", and no form reaches over a line
// end: only the lines that hold one are searched (the search tries a dozen number words at every word).
const ALDERSORD = /[ \t]år|-åring|alder|født/giu;
// Of those lines, only the ones where a number (its last digit or a number word, with the pattern's
// flags) stands right before the blanks and "år": "neste år" in prose holds none. Too dear for the
// whole text, cheap on the few lines the first test leaves.
const ALDERSTALL = new RegExp(`(?:\\d|${TALLORD})[ \\t]+år|-åring|alder|født`, "iu");

export function aldre(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const t = new Tillegg(funn, inn.fileId);
  for (const [s, e] of treffPaLinjer(inn.tekst, ALDERSORD, ALDER, alderTreff, ALDERSTALL)) t.legg("alder", inn.tekst, s, e, 0.85);
  // "(N)" or "(N år)" right after a person.
  for (const f of funn) {
    if (f.type !== "person") continue;
    const m = /^[ \t]?\((\d{1,3}(?:[ \t]år)?)\)/.exec(inn.tekst.slice(f.end, f.end + 10));
    if (m && parseInt(m[1], 10) <= 120) t.legg("alder", inn.tekst, f.end + m[0].length - m[1].length - 1, f.end + m[0].length - 1, 0.85);
  }
  return t.resultat();
}

// --- Occupations and relations -----------------------------------------------------------

export const YRKESENDINGER = "pleier|lærer|lege|sjåfør|arbeider|rådgiver|konsulent|ingeniør|terapeut|pedagog|fullmektig|sekretær|assistent|operatør|tekniker|snekker|elektriker|betjent|advokat|dommer|psykolog|psykiater|journalist|økonom|revisor|frisør|kokk|servitør|vekter|mekaniker|rørlegger|baker|fisker|bonde|prest|jordmor|tannlege|veterinær|farmasøyt|apotektekniker|bibliotekar|arkitekt|programmerer|utvikler|designer|selger|kasserer|renholder|vaktmester|sjef|direktør|saksbehandler|politibetjent|politimann|politikvinne|brannmann|soldat|offiser|pilot|student|lærling";
// The occupation is the last group, behind lead words that are taken (treffBak searches them as the
// look-behinds they stand for): no lead words start inside others, only inside an occupation.
export const YRKE_ETTER_VERB = reForan(
  `${B}(?:jobber|jobbet|jobbe|arbeider|arbeidet|arbeide|ansatt|ansettes|tilsatt|virker|vikarierer|vikariat|begynte|begynner|startet|starter|utdannet|utdanner seg|engasjert|innleid)[ \\t]+som[ \\t]+((?:(?:daglig|assisterende|konstituert|fungerende|ledende|nærmeste|seksjons|avdelings)[ \\t]+)?\\p{Ll}[\\p{Ll}-]+${E})`,
  "gu",
);
export const YRKE_ETIKETT = reForan(`${B}(?:Stilling|Stillingstittel|Yrke|Tittel)[ \\t]*[:=][ \\t]*([^\\s,.;][^\\n,.;]{2,40}?(?=[ \\t]*(?:$|\\n|[,.;])))`, "gmu");
// The occupation is taken behind its lead words, not looked behind at (the web view compiles no
// look-behind): the lead words hold no occupation and the occupation is one word, so a match never
// starts inside the lead words of another or the one before.
export const YRKE_ETTER_ER = reForan(
  `${B}(?:er|var|blir|ble)[ \\t]+(?:(?:utdannet|en|ei)[ \\t]+)?(\\p{Ll}*(?:${YRKESENDINGER})(?:en|er|ene)?)${E}`,
  "gu",
);
// The searches for occupations, each with what its matches hold ("som" between blanks, the label), when
// that is plain; none of them reaches over a line end.
const YRKESOK: [RegExp | undefined, RegExp][] = [[/[ \t]som[ \t]/g, YRKE_ETTER_VERB], [/Stilling|Yrke|Tittel/g, YRKE_ETIKETT], [undefined, YRKE_ETTER_ER]];
export const EIEORD = "(?:hans|hennes|deres|min|mi|mitt|mine|sin|si|sitt|sine|vår|våre|din|dine)";
export const FAMILIEORD = "(?:mor|moren|mora|mamma|mammaen|far|faren|pappa|pappaen|foreldre|foreldrene|sønn|sønnen|datter|datteren|dattera|barn|barnet|barna|bror|broren|søster|søsteren|søstera|kone|konen|kona|ektemann|ektemannen|ektefelle|ektefellen|samboer|samboeren|kjæreste|kjæresten|verge|vergen|svigermor|svigerfar|svoger|svigerinne|bestemor|bestefar|besteforeldre|onkel|onkelen|tante|tanten|fetter|kusine|nevø|niese|stefar|stemor|fostermor|fosterfar|fosterforeldre|fosterbarn|halvbror|halvsøster|eksmann|ekskone)";
const SIVILSTAND = "(?:gift|forlovet|samboer|skilt|separert)";
const RELASJON_ALENE = "(?:ektefellen?|samboeren|vergen?|enkemann|enke|nærmeste leder|nærmeste pårørende|pårørende)";
// Every form opens with a word of these lists: the look at its first letter spares the web view the
// whole list behind each blank (the letters as written; the i flag folds them as it folds the words).
const forbokstaver = (...lister: string[]) => `[${[...new Set(lister.flatMap((l) => l.slice(3, -1).split("|").map((o) => o[0])))].join("")}]`;
export const RELASJON = reForan(
  `${B}(?=${forbokstaver(SIVILSTAND, EIEORD, FAMILIEORD, RELASJON_ALENE)})(?:${[
    `${SIVILSTAND}[ \\t]+(?:med|fra)${E}`,
    `${EIEORD}[ \\t]+${FAMILIEORD}${E}`,
    `${FAMILIEORD}[ \\t]+(?:hans|hennes|deres|mi|min|mine|sin|si|sine)${E}`,
    `${FAMILIEORD}[ \\t]+til(?=[ \\t]+\\p{Lu})`,
    `${RELASJON_ALENE}${E}`,
  ].join("|")})`,
  "giu",
);

/** Searched at the words' starts only (`treffVed`), held to the whole-text search by a test. */
export const sokVedOrd = [YRKE_ETTER_ER, RELASJON];

/** The line-wise searches and what each match holds, for the test that the holding is implied. */
export const linjesokMedKrav: readonly [RegExp, RegExp, RegExp?][] = [
  [ALDERSORD, ALDER, ALDERSTALL], ...YRKESOK.flatMap(([krav, re]) => (krav ? [[krav, re] as [RegExp, RegExp]] : [])),
];

export function yrkeOgRelasjon(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const t = new Tillegg(funn, inn.fileId);
  const legg = (type: "yrke" | "relasjon", s: number, e: number) => {
    if (/^[ \t]*[:|]/.test(tekst.slice(e, e + 4)) || (s === 0 && e === tekst.trimEnd().length)) return;
    t.legg(type, tekst, s, e, 0.8);
  };
  for (const [krav, re] of YRKESOK) {
    for (const [s, e] of krav ? treffPaLinjer(tekst, krav, re, treffBak) : treffVed(re, tekst, ordstarter(inn)).map((m) => [m.index + m[0].length - m[1].length, m.index + m[0].length])) {
      legg("yrke", s, s + tekst.slice(s, e).trimEnd().length);
    }
  }
  for (const m of treffVed(RELASJON, tekst, ordstarter(inn))) legg("relasjon", m.index, m.index + m[0].length);
  return t.resultat();
}

// --- Drops ---------------------------------------------------------------------------------

const FINN_FORAN = /(?:lagt ut|ligger|ligger ute|annonse|annonsen|annonser|annonsert|solgt|selger|selge|selges|kjøpt|fant|funnet|søk|søket|sjekk)[^.\n]{0,30}?(?:på|via)[ \t]+$/iu;
const BILMERKER = "Renault|Peugeot|Citroën|Citroen|Toyota|Nissan|Hyundai|Kia|Volkswagen|VW|Skoda|Škoda|Seat|Cupra|Ford|Opel|Volvo|BMW|Audi|Mercedes|Mercedes-Benz|Tesla|Mazda|Honda|Fiat|Suzuki|Subaru|Mitsubishi|Dacia|MG|BYD|Polestar|Jaguar|Porsche|Lexus|Jeep|Chevrolet|Smart|Mini";
const BIL_FORAN = new RegExp(`(?<!\\p{L}|\\p{N})(?:${BILMERKER})[ \\t\\u00a0]+$`, "u");
const OVERSKRIFT_FORAN = /^[ \t]*(?:[#*>•·◦▪‣–—-]+[ \t]*)*(?:\d+(?:\.\d+)*[.)]?[ \t]+)?$/u;
const OVERSKRIFT_ETTER = /^[ \t]*(?::|\*+)?[ \t]*\**[ \t]*$/u;
const EMNE_FORAN = /^[ \t]*(?:[•·*-][ \t]*)?(?:(?:emne|subject|tittel|title|sak(?:[ \t]+\d+\/\d+)?|re|sv|vs|fw|fwd|aw|vedr\.)[ \t]*:[ \t]*)*$/iu;
const EMNE_ETTER = /^(?:[ \t]*(?::|\*+))?(?:[ \t]*[-–—][ \t]*(?:[\p{Lu}\d][\p{L}\d.]*[ \t]*){1,5}|,[ \t]*(?:sak|saksnr|saksnummer)[ \t.:]*[\d/-]+|[ \t]+til[ \t]+\p{L}+(?:[ \t]+\p{L}+)?|(?:[ \t]+\p{Lu}\p{L}*){1,4})?[ \t]*$/u;

function erOverskrift(tekst: string, f: Funn): boolean {
  const ls = linjeStart(tekst, f.start);
  const le = linjeSlutt(tekst, f.end);
  const foran = tekst.slice(ls, f.start);
  const etter = tekst.slice(f.end, le);
  if (OVERSKRIFT_FORAN.test(foran) && OVERSKRIFT_ETTER.test(etter)) return true;
  // A JSON key ("diagnose": "astma").
  if (foran.endsWith('"') && /^"[ \t]*:/.test(etter)) return true;
  const linje = tekst.slice(ls, le);
  if (!/[;\t|]/.test(linje) && EMNE_FORAN.test(foran) && foran.includes(":") && EMNE_ETTER.test(etter)) return true;
  // A whole cell of the first non-blank line of a list.
  const forste = tekst.search(/\S/);
  if (ls === linjeStart(tekst, Math.max(0, forste)) && /[;\t|,]/.test(linje)) {
    const celleForan = foran.split(/[;\t|,]/).pop()!;
    const celleEtter = etter.split(/[;\t|,]/)[0];
    if (/^[ \t"']*$/.test(celleForan) && /^[ \t"']*$/.test(celleEtter)) return true;
  }
  return false;
}

// A book, play or film named after its hero, filling its quotes after a word for the work (har lest «Kristin Lavransdatter»).
const VERK_FORAN = /(?<!\p{L})(?:lest|leste|leser|lese|lånt|boka|boken|bøkene|romanen|romanene|novellen|diktet|stykket|skuespillet|forestillingen|filmen|filmene|serien|operaen|albumet|sangen|låten|verket|tittelen|valgt|valgte|valt|valde|anmeldt|anmeldte|sett|oppsetning|oppsetningen|oppsetninga|oppsetjing|oppsetjinga|versjon|versjonen|premiere|premieren|spillet|spelet)(?:[ \t]+(?:om|av|på|ut|igjen|opp|nytt|den|det))*[ \t:]+[«"“]$/iu;
// A title in quotes that heads a compound («Zelda»-spillene, «Peer Gynt»-oppsetningen) is the work.
const VERK_SAMMENSATT = /^[»"”]-(?:spill|spel|film|serie|bok|bøk|oppsetning|oppsetjing|forestilling|musikal|album|univers|roman|fortelling|saga)/u;
// A title after another in a list of works (lest «Kristin Lavransdatter» av Sigrid Undset og «Pippi Langstrømpe»).
const TITTEL_FORAN = /[«"“]([^«»"“”\n]{1,60})[»"”][^«»"“”.!?\n]{0,40}(?:,|[ \t](?:og|eller))[ \t]+[«"“]$/u;
function erVerkstittel(tekst: string, f: { start: number; end: number }): boolean {
  if (!/^[»"”]/u.test(tekst.slice(f.end, f.end + 1))) return false;
  if (/[«"“]$/u.test(tekst.slice(Math.max(0, f.start - 1), f.start)) && VERK_SAMMENSATT.test(tekst.slice(f.end, f.end + 14))) return true;
  if (VERK_FORAN.test(tekst.slice(Math.max(0, f.start - 50), f.start))) return true;
  const fra = Math.max(0, f.start - 120);
  const forrige = TITTEL_FORAN.exec(tekst.slice(fra, f.start));
  if (!forrige) return false;
  const s = fra + forrige.index + 1;
  return erVerkstittel(tekst, { start: s, end: s + forrige[1].length });
}

// A title of some words in quotes with a name inside it («Brev til Lucia» av …, skipet «Hellig Olav»): the work or the vessel.
const TITTEL_AV_ETTER = /^[»"”][ \t]+(?:av|by)[ \t]+\p{Lu}/u;
const FARTOY_FORAN = /(?<!\p{L})(?:skipet|skuta|båten|ferja|ferjen|fartøyet|dampskipet|hurtigruteskipet|MS|MF|DS)[ \t]+[«"“]$/u;
function iSitertTittel(tekst: string, f: { start: number; end: number }): boolean {
  const ls = tekst.lastIndexOf("\n", f.start) + 1;
  const linje = tekst.slice(ls, f.start);
  const apen = Math.max(linje.lastIndexOf("«"), linje.lastIndexOf("“"));
  if (apen < 0 || /[»”]/u.test(linje.slice(apen))) return false;
  const le = tekst.indexOf("\n", f.end);
  const lukk = tekst.slice(f.end, le < 0 ? tekst.length : le).search(/[»”]/u);
  if (lukk < 0) return false;
  const qs = ls + apen, qe = f.end + lukk;
  // The name fills only part of the quote.
  if (qs + 1 === f.start && qe === f.end) return false;
  return TITTEL_AV_ETTER.test(tekst.slice(qe, qe + 12)) || FARTOY_FORAN.test(tekst.slice(Math.max(0, qs - 20), qs + 1)) ||
    VERK_FORAN.test(tekst.slice(Math.max(0, qs - 50), qs + 1));
}

export function fjernTvilsomme(funn: Funn[], inn: Detekteringsinndata): Funn[] {
  const tekst = inn.tekst;
  const ut = funn.filter((f) => {
    if (f.type === "person" && /^finn$/iu.test(f.text)) {
      const etter = tekst.slice(f.end, f.end + 12);
      if (/^\.no(?!\p{L})/iu.test(etter) || /^[ \t-]?annonse/iu.test(etter)) return false;
      const foran = tekst.slice(Math.max(0, f.start - 40), f.start);
      if (FINN_FORAN.test(foran) && /^(?:[.,;:!?)]|[ \t]*$|[ \t]*\n)/u.test(etter)) return false;
    }
    if (f.type === "person" && /^(?:Zoe|Leon)$/u.test(f.text) && BIL_FORAN.test(tekst.slice(Math.max(0, f.start - 20), f.start))) return false;
    if (f.type === "person" && (erVerkstittel(tekst, f) || iSitertTittel(tekst, f) || erTingMedNavn(tekst, f.start, f.end) || institusjonEtter(tekst, f))) return false;
    if (f.type === "health" && erKategoriord(f.text) && erOverskrift(tekst, f)) return false;
    return true;
  });
  return ut.length === funn.length ? funn : ut;
}
