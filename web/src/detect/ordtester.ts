// The word lists and word tests that tell a label, a common word, a role or a
// group from a name. Detection, the code engine and the verifier share them.
import { erEtternavn, erFornavn, husket } from "./leksikon";
import { erKodeord } from "../grunn/ordliste";
import { harSensitivtOrd } from "./sensitiv";
import { lavBitTest, reForan, treff } from "./regler/ramme";

// Word shapes asked per word; kept here, as a literal with \p in a function is built anew on every call.
const DOBBEL_KONSONANT_ENE = /(\p{Ll})\1ene$/u;

const liten = (ord: string) => ord.toLowerCase();
const sett = (tekst: string): ReadonlySet<string> => new Set(tekst.trim().split(/\s*,\s*|\s+/).filter(Boolean));
const erNavn = (ord: string) => erFornavn(ord) || erEtternavn(ord);

// After a name in the genitive: a disease, sign or test named after a person (Addisons sykdom, Downs syndrom)
// or a feast day (Kristi himmelfart, Maria budskapsdag); the name names no one there.
export const EPONYM_ETTER = /^s?[ \u00a0]+(?:sykdom|sykdommen|syndrom|syndromet|fenomen|fenomenet|parese|lammelse|demens|tegn|test|testen|himmelfart\p{L}*|budskapsdag\p{L}*)(?!\p{L})/iu;
/** Words that make the name before them an institution's or an organisation's («Solbakken borettslag», «Nansen skole»). */
export const INSTITUSJONSORD =
  "legesenter|legekontor|helsesenter|helsestasjon(?:en)?|tannklinikk|tannlegekontor|tannlegesenter|klinikk|sykehus|sykehjem|omsorgssenter|apotek|skole|barnehage|sfo|bibliotek|familievern|barneverntjeneste|regnskapsbyrå|advokatfirma|advokatkontor|eiendomsmegling|meglerkontor|kirke|menighet|borettslag|sameie|idrettslag|universitet|høgskole|museum|hotell|verksted";
const INSTITUSJON_ETTER = new RegExp(`^[ \\t\\u00a0]+(?:${INSTITUSJONSORD}|velforening|bygdelag|stiftelse|forening)(?!\\p{L}|\\p{N})`, "iu");

/**
 * A one-word name followed on its line by an institution word is that institution's
 * name, no person's; a given name and surname before one («Kari Berg skole») stay a person.
 */
export const institusjonEtter = (tekst: string, f: { start: number; end: number }): boolean =>
  !/\s/.test(tekst.slice(f.start, f.end)) && INSTITUSJON_ETTER.test(tekst.slice(f.end, f.end + 40));

export const MANEDSNAVN = sett("januar februar mars april mai juni juli august september oktober november desember");
export const UKEDAGER = sett("mandag tirsdag onsdag torsdag fredag lørdag søndag");
/** An English date's short weekday and month (Thu, 7 Mar 2024; Thu Mar  7 11:45:00 2024). */
export const UKEDAGER_ENGELSK_KORT = sett("mon tue wed thu fri sat sun");
export const MANEDER_ENGELSK_KORT = sett("jan feb mar apr may jun jul aug sep oct nov dec");
/** A short English weekday that a day and a month, or a month and a day, follow. */
export function erEngelskUkedagIDato(ord: string, etter: string): boolean {
  if (!UKEDAGER_ENGELSK_KORT.has(ord.toLowerCase())) return false;
  const m = /^,?[ \u00a0]+(?:\d{1,2}[ \u00a0]+(\p{L}{3})|(\p{L}{3})[ \u00a0]+\d{1,2})(?!\p{L}|\p{N})/u.exec(etter);
  return m !== null && MANEDER_ENGELSK_KORT.has((m[1] ?? m[2]).toLowerCase());
}
export const STORBYER = sett(
  "oslo bergen trondheim stavanger tromsø tromso kristiansand drammen fredrikstad sandnes bodø bodo ålesund alesund norge norway",
);

export const ETIKETTORD: ReadonlySet<string> = new Set([
  ...sett(`navn fornavn etternavn dato født fødselsdato fødselsnummer stilling adresse telefon mobil epost sak saksnummer
    journal vedlegg vedtak internt fortrolig gradering forfatter mottaker avsender tittel emne hilsen vennlig ansvarlig leder
    avdeling seksjon enhet kontor sammendrag bakgrunn vurdering konklusjon tiltak oppfølging merknad kommentar formål omfang
    innhold referanse kilde side kapittel punkt paragraf dokument rapport notat brev melding svar frist status prioritet
    kategori beskrivelse beløp faktura kunde klient pasient bruker ansatt arbeidsgiver arbeidstaker selskap firma foretak
    avtale kontrakt søknad klage krav tilbud kvittering konto oslo bergen trondheim stavanger tromsø kristiansand drammen
    fredrikstad sandnes bodø ålesund norge norway`),
  ...[...MANEDSNAVN].filter((m) => m !== "mai"),
  ...UKEDAGER,
]);

export const FELTORD = sett(`fødselsnummer personnummer telefonnummer kontonummer saksnummer postnummer kundenummer ordrenummer
  fakturanummer organisasjonsnummer referansenummer innstillinger fakturering dokumenter rapporter synkronisert brukernavn
  innlogging søkeresultat søkeresultater e-postadresse epostadresse beskrivelse kommentarer saksbehandler saksbehandling
  etternavn mellomnavn arbeidsgiver arbeidssted leveringsdato forfallsdato fakturadato startdato sluttdato kjønn sivilstand
  statsborgerskap nasjonalitet fødested fødeland bosted poststed kommune underskrift signatur morsmål`);

/** Words that stand where a value was left out (one entry may be two words). */
export const PLASSHOLDERORD: ReadonlySet<string> = new Set([
  "ukjent", "ikke oppgitt", "ingen", "mangler", "samme", "tom", "blank", "påkrevd", "obligatorisk", "valgfritt", "fylles ut",
  "nn", "ja", "nei", "skjermet", "sperret", "anonym", "anonymisert", "slettet", "fiktiv", "test", "dummy", "kommer", "intern",
  "endres", "tbd", "hentes automatisk", "hemmelig", "privat", "eksempel", "skriv her",
]);
/** The single words of the placeholders, for a blank-field word inside a longer text. */
export const BLANKFELTORD = new Set([...PLASSHOLDERORD].flatMap((o) => o.split(" ")));

export const ARSTIDER = sett("vår sommer høst vinter");
export const PREPOSISJONER = sett(
  "mellom mot med fra til hos ved under over etter før uten langs rundt bak foran innen blant gjennom om på av for",
);
export const PRONOMEN = sett("jeg meg han ham hun henne vi oss de dem dere hans hennes deres sin sitt sine");
// The nynorsk ones the bokmål dictionary lacks (Ho har feber: she has).
export const NYNORSKE_PRONOMEN = sett("eg ho honom dykk dei");
export const KONJUNKSJONER = sett("og eller samt");
/** Field labels written capitalised beside a name (Kari Hansen Fnr 080301 53821, Tlf Ola Berg): never part of it. */
export const FELTETIKETTER = sett(
  "fnr fødselsnr fødselsnummer personnr personnummer pnr d-nr dnr tlf tlfnr tel telefon telefonnr mob mobil mobilnr " +
    "adr adresse epost e-post saksnr orgnr kontonr kto født fødselsdato postnr",
);

/** Software and platform names: never a place, an address or a person. */
export const PRODUKTNAVN = sett(`microsoft office word excel powerpoint outlook teams onenote access visio windows apple pages
  numbers keynote safari finder preview mac macos iphone ipad google chrome docs sheets slides gmail drive android adobe acrobat
  reader photoshop libreoffice openoffice writer calc impress firefox linux ubuntu zoom slack notion vuzuv pelk vision chromium
  edge explorer dropbox icloud onedrive`);

export const erProduktnavn = (ord: string): boolean => PRODUKTNAVN.has(liten(ord.trim()));

// Brands and bands named after a person: where one stands, it names no one (a jacket from Helly Hansen).
const VAREMERKENAVN = [
  "helly hansen", "hugo boss", "tommy hilfiger", "calvin klein", "ralph lauren", "synnøve finden", "kari traa", "levi['’]?s", "michael kors",
  "marc jacobs", "tom ford", "tom tailor", "giorgio armani", "emporio armani", "yves saint laurent", "karl lagerfeld", "ole henriksen",
  "jack daniel['’]?s", "johnnie walker", "jim beam", "captain morgan", "aston martin", "alfa romeo", "ted baker", "paul smith",
  "victoria['’]?s secret", "jean paul gaultier", "kaizers orchestra", "ben & jerry['’]?s", "dr\\. martens",
];
const VAREMERKER = reForan(`(?<!\\p{L})(?:${VAREMERKENAVN.join("|")})(?!\\p{L})`, "giu");
// The longest plain piece of each brand without an s, which every match holds: a window with none is not searched.
export const VAREMERKEBITER = VAREMERKENAVN.map((v) => v.split(/[^a-zæøå]|s/u).reduce((a, b) => (b.length > a.length ? b : a), ""));
const kanHaVaremerke = lavBitTest(VAREMERKEBITER);
// A meeting room named after a person (Møterom Fridtjof Nansen; Møterom: Kristian Birkeland (2. etg.), Marie Curie).
const ROMORD = reForan("(?<!\\p{L})(?:(?:møte|konferanse|gruppe)rom(?:met)?(?:[ \\t]*:)?[ \\t]+|rom[ \\t]*:[ \\t]*)", "giu");
// Each room word holds «rom», in either case.
const HAR_ROM = /[Rr][Oo][Mm]/;
const ROMLISTE = /^(?:[\p{Lu}][\p{L}'’-]*|\d+\.?|etg\.?|etasje|og|[ \t,;:()/&.–-])*$/u;

/** A person-shaped span that is a brand, or a room's name where rooms are given. */
export function erTingMedNavn(tekst: string, s: number, e: number): boolean {
  const fra = Math.max(0, s - 40);
  const vindu = tekst.slice(fra, e + 30);
  if (kanHaVaremerke(vindu)) for (const m of treff(VAREMERKER, vindu)) if (fra + m.index <= s && s < fra + m.index + m[0].length) return true;
  // The line before the name, at most 200 characters of it: the search for its start goes no further back.
  const foran = tekst.slice(Math.max(0, s - 200), s);
  const linje = foran.slice(foran.lastIndexOf("\n") + 1);
  if (HAR_ROM.test(linje)) for (const m of treff(ROMORD, linje)) if (ROMLISTE.test(linje.slice(m.index + m[0].length))) return true;
  return false;
}

/** Every word of the text (split at blanks and hyphens) is a product name. */
export function erProduktnavnFrase(tekst: string): boolean {
  const ord = tekst.split(/[\s\-]+/).filter(Boolean);
  return ord.length > 0 && ord.every(erProduktnavn);
}

export const erEtikettord = (ord: string): boolean => ETIKETTORD.has(liten(ord.trim()));
export const erFeltord = (ord: string): boolean => FELTORD.has(liten(ord.trim()));

/**
 * Ordinary English words that templates, specifications and mail headers write with a capital (a heading, a
 * placeholder, a display name) and no lexicon holds as a name: «Extended Attributes», «Recipient's name», «Father Time».
 */
export const ENGELSKE_ORD = sett(`extended extension attribute attributes property properties recipient recipients sender
  senders title subject name names company address phone email public license licence copyright version section chapter
  figure summary introduction appendix reference references father mother brother sister uncle aunt boundary format formats`);

/** A label, field, placeholder or function word, a month, a season, a product, an ordinary English word or a sensitive term, and no name. */
export function erIkkeNavn(ord: string): boolean {
  const w = ord.trim();
  if (w === "" || erNavn(w)) return false;
  const l = liten(w);
  if (
    ETIKETTORD.has(l) || FELTORD.has(l) || PLASSHOLDERORD.has(l) || MANEDSNAVN.has(l) || ARSTIDER.has(l) ||
    PREPOSISJONER.has(l) || PRONOMEN.has(l) || KONJUNKSJONER.has(l) || PRODUKTNAVN.has(l) ||
    ENGELSKE_ORD.has(l.replace(/['’]s$/, ""))
  ) return true;
  // prosjektleder, kundeansvarlig: a compound ending in a longer label word.
  for (let i = 3; i <= l.length - 5; i++) if (ETIKETTORD.has(l.slice(i))) return true;
  return harSensitivtOrd(w);
}

/** A word of the key word list that is no first name or surname. */
export const erVanligKodeord = (ord: string): boolean => erKodeord(ord.trim()) && !erNavn(ord.trim());

export const erOrdIkkeNavn = (ord: string): boolean => erIkkeNavn(ord) || erVanligKodeord(ord);

// --- Non-name words ------------------------------------------------------------------

export const GRUPPEORD = sett(`alle allesammen igjen dere deg du dykk sammen oss meg vi team teamet gjengen gruppa gruppen klassen
  trinnet kundeservice kundesenter kundesenteret support helpdesk servicedesk service avdelingen seksjonen enheten kontoret styret
  ledelsen ledergruppen administrasjonen sekretariatet redaksjonen resepsjonen ekspedisjonen sentralbordet verden gud folkens folk
  venner venn kolleger kollegaer kollega foreldre foresatte familien naboer nabo kunde kunder medlem medlemmer elever deltakere
  ansatte frivillige beboere søker søkere mottakere leietaker sjef sjefen leder ledere lege legen doktor fru herr frøken frk dr
  kong dronning prins prinsesse kronprins sankt mamma pappa mor far bror søster bestemor bestefar mormor morfar farmor farfar
  tante onkel kjæreste kjæresten salg drift lager økonomi regnskap lønn personal hr it marked innkjøp logistikk produksjon
  utvikling post postmottak arkiv arkivet juridisk kommunikasjon prosjekt prosjektet prosjektgruppen undertegnede fast
  midlertidig vikar deltid heltid sesong innleid sluttet aktiv inaktiv permittert permisjon hei hallo takk mvh hilsen admin
  administrator system barnevernet politiet ppt bup sum summen delsum totalsum total totalt saldo snitt gjennomsnitt antall
  beløp pris mva moms netto brutto rest restbeløp`);

export const REGIONER: ReadonlySet<string> = new Set([
  ...STORBYER,
  ...sett(`norge noreg sverige danmark finland island europa nord sør øst vest nordre søndre østre vestre midt indre ytre
    innlandet vestland viken agder rogaland nordland troms finnmark trøndelag vestfold telemark østfold buskerud hedmark oppland
    hordaland møre romsdal sogn fjordane akershus østlandet vestlandet sørlandet nord-norge midt-norge`),
]);

export const SPRAK = sett(`arabisk somali somalisk tigrinja tigrinya dari pashto farsi persisk kurdisk sorani kurmanji urdu polsk
  litauisk russisk ukrainsk thai vietnamesisk tyrkisk engelsk norsk fransk spansk tysk swahili amharisk tamil punjabi hindi
  kinesisk mandarin tagalog rumensk bosnisk serbisk kroatisk albansk`);

export const AVDELINGSORD = sett(`avdeling avdelingen kontor kontoret senter senteret sentret tjeneste tjenesten tjenester seksjon
  seksjonen gruppen teamet etat etaten klinikk klinikken sykehus sykehuset sykehjem skole skolen barnehage barnehagen kommune
  kommunen helsehus service support regnskap holding eiendom transport consulting bygg invest partner partners group forening
  foreningen forbund forbundet stiftelse stiftelsen apotek apoteket byrå byrået kafé kafe restaurant hotell sekretariat
  sekretariatet direktorat direktoratet departement departementet universitet høgskole høyskole bibliotek biblioteket museum
  museet legevakt legevakten vernet politi politiet retten tingrett helsestasjon helsestasjonen statsforvalter statsforvalteren
  fylkesmann fylkesmannen skatteetaten nav ppt bup badet mottak mottaket firma firmaet monopolet rådet utvalget komiteen
  komitéen stadion kulturhus kulturhuset kantine kantina kantinen bydel bydelen`);

export const ROLLEORD = sett(`leder sjef direktør rådgiver konsulent saksbehandler behandler sekretær assistent koordinator
  ansvarlig medarbeider lærer lektor pedagog sykepleier lege psykolog terapeut advokat ingeniør tekniker vaktmester renholder
  sjåfør selger økonom controller revisor analytiker utvikler arkitekt inspektør jurist fullmektig verge tolk elev student
  lærling praktikant vikar referent kasserer representant tillitsvalgt verneombud observatør medlem diakon prest kantor pastor`);

function enderPa(l: string, liste: ReadonlySet<string>, fra: number): boolean {
  if (liste.has(l)) return true;
  for (let i = fra; i <= l.length - 3; i++) if (liste.has(l.slice(i))) return true;
  return false;
}

/** A word ending in a role noun (from its fifth letter on, also without -en or -a). */
export function erRollesubstantiv(ord: string): boolean {
  const l = liten(ord.trim());
  if (enderPa(l, ROLLEORD, 4)) return true;
  const stamme = l.endsWith("en") ? l.slice(0, -2) : l.endsWith("a") ? l.slice(0, -1) : "";
  return stamme.length >= 3 && enderPa(stamme, ROLLEORD, 4);
}

// Titles and public roles that stand right before a person's name in news, reports and minutes (bokmål and nynorsk);
// a compound ending in one is one too (forsvarsminister, midtbanespiller), and so are the definite forms.
export const OFFENTLIGE_ROLLER = sett(`president visepresident statsminister minister statsråd statssekretær ordfører varaordfører rådmann
  stortingsrepresentant senator guvernør ambassadør konsul diplomat general admiral kaptein major oberst løytnant soldat offiser
  kommandør dommer aktor forsvarer statsadvokat politimester etterforsker etterforskar regissør produsent skuespiller skodespelar
  forfatter forfattar dramatiker dramatikar poet lyriker journalist redaktør kommentator fotograf kunstner kunstnar maler målar
  komponist dirigent musiker musikar vokalist sanger songar artist gitarist pianist rapper danser dansar koreograf trener trenar
  professor dosent forsker forskar stipendiat biolog historiker historikar filosof arkeolog kirurg biskop imam rabbiner
  leiar styreleiar nestleiar direktør investor gründer grunnlegger reder fisker fiskar småbruker guide talsperson talsmann
  talskvinne generalsekretær rådgjevar ombud vinner vinnar hovedperson hovudperson venn venninne kjæreste svigermor svigerfar
  svigerinne svoger nabo oldemor oldefar`);
// Only the last part of a compound: alone they are verbs or common words (spiller, spelar, arbeider).
const TITTELLEDD = sett("spiller spelar arbeider arbeidar");
const SIGEVERB = sett(`sier sa skriver skrev mener mente meiner meinte forteller fortalte fortel seier sei forklarer forklarte
  understreker understreket påpeker påpekte legger ifølge heter het hette heiter født fødd`);

/** A title or public role, bare or definite (presidenten, forfattaren), also at the end of a compound; no name. */
export function erOffentligRolle(ord: string): boolean {
  const l = liten(ord.trim());
  const sjekk = (x: string) => enderPa(x, OFFENTLIGE_ROLLER, 2) || (x.length > 7 && enderPa(x, TITTELLEDD, 2) && !TITTELLEDD.has(x));
  if (sjekk(l) || erRollesubstantiv(l) || TITTELORD.has(l)) return true;
  // Definite and plural forms: presidenten, forfattaren, skuespillerne.
  if (l.endsWith("en") && sjekk(l.slice(0, -2))) return true;
  if (l.endsWith("ne") && (sjekk(l.slice(0, -2)) || erRollesubstantiv(l.slice(0, -2)))) return true;
  // Plurals that double the last consonant (medlemmene).
  if (DOBBEL_KONSONANT_ENE.test(l) && enderPa(l.slice(0, -4), ROLLEORD, 2)) return true;
  return (l.endsWith("n") || l.endsWith("a")) && sjekk(l.slice(0, -1));
}
/** A verb of saying or naming, after which a person is named (sier Hansen, heter Kenta, født Berge). */
export const erSigeverb = (ord: string): boolean => SIGEVERB.has(liten(ord));

/** A word ending in a department noun (from its fourth letter on). */
export const erAvdelingsord = (ord: string): boolean => enderPa(liten(ord.trim()), AVDELINGSORD, 3);

/** A group word, region, language, department or role noun, or a word that is no name at all. */
export const ikkeNavneord = husket((ord: string): boolean => {
  const l = liten(ord.trim());
  if (l === "") return false;
  return GRUPPEORD.has(l) || REGIONER.has(l) || SPRAK.has(l) || erAvdelingsord(l) || erRollesubstantiv(l) || erIkkeNavn(ord);
});

export const PARTIKLER = sett("van von der den de la di del della dela delos du des af bin ibn dos das");
export const erPartikkel = (ord: string): boolean => PARTIKLER.has(liten(ord));
export const RETNINGSORD = sett("nordre søndre øvre nedre store lille gamle nye vestre østre indre ytre midtre øst vest nord sør");
export const erRetningsord = (ord: string): boolean => RETNINGSORD.has(liten(ord));

// A place or building in the definite form as the last part of its name (Nidarosdomen, Esa-tunet, Nansen-skolen).
const STEDSLEDD = "domen|kirken|kirka|kyrkja|kapellet|slottet|borgen|festningen|hallen|museet|tunet|gården|garden|brua|brygga|parken|senteret|stadion|torget|fjorden|dalen|holmen|vannet|elva|skolen|skulen|instituttet";
/** A compound that names a place or a building (Nidarosdomen, Vågakyrkja): no given name. */
export const BESTEMT_STED = new RegExp(`^\\p{Lu}\\p{Ll}{3,}(?:${STEDSLEDD})$`, "u");
/** After a name, a hyphen and a place or building in the definite form (Esa-tunet, Tuomainen-garden): the place, not the person. */
export const STEDSLEDD_ETTER = new RegExp(`^-(?:${STEDSLEDD})(?!\\p{L}|\\p{N})`, "u");
// The direction words that name a region only inside a compound (Vestre Aker, Indre Østfold); alone behind a given name they are a surname.
export const REGIONLEDD = sett("nordre søndre øvre nedre vestre østre indre ytre");
export const erRegionledd = (ord: string): boolean => REGIONLEDD.has(liten(ord));

/** Short function words, abbreviations and currency codes that are never a name part on their own. */
export const KORTE_STOPPORD = sett(`den det der dem deg meg seg som men har han hun kan vil var ble fra til med for ved når nei hva
  alt mer mye nye nok ett tre fem seks her hos inn opp ned ute får tar gir ser bør sin sine hei kun mot alle ens uke år tid sak
  del sum the and but not you our its can may all any was are has had get set new use see way who why how now out off yes etc
  via one two six ten jan feb mar apr mai jun jul aug sep sept okt nov des dec man tir tirs ons tor tors fre lør søn mon tue wed
  thu fri sat sun ole ion max min tlf fax org ref nav inc ltd llc ans kto avd adr ant mva usd eur sek dkk`);
export const erKortStoppord = (ord: string): boolean => KORTE_STOPPORD.has(liten(ord));

/** Titles, trades and kin words that go before a name without being part of it. */
export const TITTELORD = sett(`rektor prest prost biskop dommer dekan doktor major konsul pastor imam kantor kjære diakon dosent
  oberst fenrik menig kadett soldat munk nonne pater fogd notar vitne fadder kokk frisør maler fisker murer pilot agent trener
  vakt vekter kurer kusk røkter gjeter jeger tømrer matros stuert fører kelner megler banker danser poet dikter vert datter sønn
  barn fetter kusine nevø niese svoger stefar stemor enke gutt jente pike dame herre gjest eier leier ansvar turnus`);
export const erTittelord = (ord: string): boolean => TITTELORD.has(liten(ord));

/** Family and role words that a name may follow (Kona Kari, saksbehandler Ola Hansen). */
export const SLEKTSORD = sett(`mor moren far faren mamma pappa bror broren søster søsteren sønn sønnen datter datteren ektefelle
  ektefellen ektemann ektemannen kone kona konen samboer samboeren barnet eleven pasienten klienten kollega kollegaen tolk tolken
  verge vergen fastlege fastlegen lege legen sykepleier sykepleieren saksbehandler saksbehandleren kontaktlærer kontaktlæreren
  tannlege tannlegen fysioterapeut fysioterapeuten psykolog psykologen jordmor helsesykepleier vaktmester vaktmesteren trener
  treneren megler megleren familien`);
export const erSlektsord = (ord: string): boolean => SLEKTSORD.has(liten(ord));

/** Words of a display name that mark a sender that is no person. */
export const AVSENDERORD = sett(`the and of for from your our my via team support service services customer customers care help
  helpdesk info news newsletter digest weekly daily monthly update updates alert alerts notification notifications notice
  reminder reminders security account accounts billing invoice invoices payment payments order orders receipt receipts delivery
  shipping booking bookings reservation reservations calendar meeting meetings event events store shop shopping sale sales deals
  offers offer club member members rewards community online digital global international group systems solutions software cloud
  mail email admin administrator office marketing hotel hotels airlines airline bank insurance travel tickets ticket world sir
  madam friend friends everyone all there hello welcome best regards kind warm sincerely thanks cheers microsoft outlook exchange
  google apple teams zoom slack linkedin facebook statens norges lufthavn on monday tuesday wednesday thursday friday saturday
  sunday mon tue tues wed thu thur thurs fri sat sun january february march september october november december human resources
  facilities management operations payroll recruitment finance sender recipient recipients user users someone undisclosed`);
export const erAvsenderord = (ord: string): boolean => AVSENDERORD.has(liten(ord));

/** Words of an address's local part that mark a shared or system mailbox. */
export const POSTKASSEORD = sett(`post postmottak mottak firmapost faktura fakturamottak invoice invoices noreply no reply donotreply
  do not ikke svar ikkesvar info kontakt kundeservice kunde support hjelp help salg sales admin hr it lonn regnskap okonomi
  booking bestilling ordre order service drift team test mail epost email nav kommune skole barnehage legekontor resepsjon
  sentralbord sekretariat redaksjon personal ansatt ansatte elev elever leder styret styreleder webmaster postmaster abuse
  security sikkerhet personvern dpo gdpr marked marketing presse press news nyheter newsletter nyhetsbrev inn ut kopi arkiv
  system bot calendar kalender notification notifications varsel varsling varsler reminder alert alerts mailer daemon bounce
  bounces`);
export const erPostkasseord = (ord: string): boolean => POSTKASSEORD.has(liten(ord));

/** The words a password label is built on (passord, password, kodeord ...). */
export const PASSORDORD =
  /(?:passord(?:et)?|kodeord(?:et)?|nettverksnøkkel(?:en)?|wpa-?nøkkel(?:en)?|wi-?fi-kode(?:n)?|lösenord(?:et)?|losenord|adgangskode(?:n)?|passwort|kennwort|password|passcode|pwd|pw)/iu;
const PASSORDORD_HEL = new RegExp(`^${PASSORDORD.source}$`, "iu");
export const erPassordord = (ord: string): boolean => PASSORDORD_HEL.test(ord.trim());

export const SELSKAPSFORMER = sett("AS ASA ANS DA SA BA NUF AB ApS Oy Ltd GmbH Inc LLC");
