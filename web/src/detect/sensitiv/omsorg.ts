// Care vocabulary: words that in a text near a person tell of health, care
// or a hard life event. Three groups joined into one alternation, searched
// with the same bucket search as the sensitive terms.
import { lagOrdsok } from "./forbokstav";

const ALLE_ORD = (ord: string) => ord.trim().split(/\s+/).map((w) => w.replace(/\+/g, "\\s+"));

// 1. Measurements with numbers, dental and child-development terms, and the care words.
const MALINGER = [
  "(?:vekt(?:en|a)?|veide|veier|veie)[ \\t]*(?:er|var|på|no|nå)?[ \\t]*:?[ \\t]*\\d{1,4}(?:[.,]\\d+)?[ \\t]*(?:kg|kilo|gram|g)",
  "(?:blodtrykk(?:et)?|bt)[ \\t]*:?[ \\t]*\\d{2,3}[ \\t]*\\/[ \\t]*\\d{2,3}",
  "(?:puls(?:en)?)[ \\t]*:?[ \\t]*(?:på[ \\t]*)?\\d{2,3}",
  "(?:temperatur(?:en)?|temp|feber)[ \\t]*(?:på|er|var)?[ \\t]*:?[ \\t]*(?:3[5-9]|4[0-2])(?:[.,]\\d)?[ \\t]*(?:°|grader)?",
  "blodsukker(?:et)?[ \\t]*(?:på|er|var)?[ \\t]*:?[ \\t]*\\d{1,2}(?:[.,]\\d)?(?:[ \\t]*mmol\\/l)?",
];
const OMSORGSORD = ALLE_ORD(`
  hematom inkontinens inkontinent palliativ palliasjon liggesår trykksår barnevern barnevernet overgrep krisesenter
  krisesenteret oppholdstillatelse etnisitet halal kosher lus hodelus lopper skabb infeksjon infeksjoner betennelse
  allergi allergisk vondt smerte smerter smertene verk verker kvalme oppkast diaré forstoppelse feber hoste hostet
  utslett kløe svimmel svimmelhet besvimte besvimelse anfall krampe kramper blødning blødde blod sår såret arr
  brudd gips gipset krykker bandasje sting sydd tannlege tannverk hull+i+tennene karies tannregulering tannstell
  munnhygiene motorikk språkvansker talevansker forsinket+utvikling utviklingsforsinkelse helsesykepleier helsestasjon
  vaksine vaksinert vaksinering medisin medisiner medisinen tablett tabletter resept sykdom syk syke sjuk sjuke sykt
  sjukt sykmeldt sykemeldt sjukmeldt innlagt innleggelse sykehus sykehuset sjukehus legevakt legevakten legen fastlege
  fastlegen legetime legetimen kontroll+hos+lege operasjon operert narkose diagnose diagnosen utredning utredet epikrise
  hjelpemidler rullestol rullator høreapparat briller+for synsvansker hørselsvansker astma eksem diabetes epilepsi
  demens dement glemsk forvirret forvirring uro urolig utagering utagerende aggressiv sinne sinneutbrudd selvskading
  kutter kuttet rus ruset beruset full alkohol drikker drakk drukket hasj narkotika piller overdose abstinens
  abstinenser avrusning ensom ensomhet isolert mobbet mobbing mobber utestengt trist nedstemt gråter gråt sover+dårlig
  søvnproblemer søvnløshet spiseproblemer spiser+lite vekt+opp vekt+ned underernært overvektig overvekt fedme
  undervekt bleie bleier stell personlig+hygiene dusj+med+hjelp hjemmesykepleie hjemmetjeneste avlastning
  støttekontakt omsorgslønn pleietrengende sengeliggende bevegelseshemmet funksjonshemmet sansetap
  gravid graviditet svangerskap termin fødsel født+for+tidlig amming ammer abort
  barnevernstiltak fosterhjem beredskapshjem samvær samværet omsorgsovertakelse vold slått slo+henne slo+ham
  truet trusler redd utrygg omsorgssvikt forsømt neglisjert mishandlet
  asyl asylsøker flyktning flyktningbakgrunn innvandrer minoritet tolk tolkebehov
  er+somalisk er+eritreisk er+syrisk er+afghansk er+irakisk er+iransk er+polsk er+litauisk er+etiopisk er+sudanesisk
  er+pakistansk er+tyrkisk er+kurdisk er+vietnamesisk er+thailandsk er+filippinsk er+palestinsk er+marokkansk er+russisk
  er+ukrainsk er+rumensk er+chilensk er+bosnisk
  bønn ramadan faste+under moské kirke menighet religiøs
  hiv hepatitt tuberkulose smitte smittet smittsom karantene isolasjon covid korona influensa omgangssyke
  mageknip magesmerter hodepine migrene ryggsmerter nakkesmerter
`);
// 2. States and therapy.
const TILSTANDER = ALLE_ORD(`
  angst angstanfall panikk mareritt traume traumer traumatisert vekttap vektøkning ufør uføretrygd promille
  inhalator fysioterapeut fysioterapi psykolog psykologen psykiater psykiateren terapeut terapi behandling+hos
  samtaleterapi politiattest depresjon deprimert utbrent stress stressa sliten utmattet tvangstanker
  spiseforstyrrelse selvmordstanker
`);
// 3. Life events.
const LIVSHENDELSER = ALLE_ORD(`
  samlivsbrudd skilsmisse skilsmissen skilt separert separasjon dødsfall døde dødsfallet gravferd begravelse
  sorg sørger utvist utvisning suspendert suspensjon oppsagt avskjed avskjediget dømt siktet tiltalt anmeldt
  fengsel soning gjeld+til gjeldsordning inkasso betalingsanmerkning namsmann utkastelse barnebidrag bidrag
  foreldrepenger trekkpålegg lønnstrekk sosialhjelp økonomisk+sosialhjelp nødhjelp matkasse bekymringsmelding
  spesialundervisning delt+bosted aleneforsørger aleneomsorg trang+økonomi
`);

export const omsorgsgrupper = { MALINGER, OMSORGSORD, TILSTANDER, LIVSHENDELSER };

const finnAlle = lagOrdsok([...MALINGER, ...OMSORGSORD, ...TILSTANDER, ...LIVSHENDELSER]);

/** Every care-word match in the text. */
export const omsorgsordTreff = (tekst: string): { start: number; end: number }[] => finnAlle(tekst);

/** The text holds a care word. */
export const harOmsorgsord = (tekst: string): boolean => finnAlle(tekst).length > 0;

/** The whole word (or short text) is a care word. */
export function erOmsorgsord(ord: string): boolean {
  const t = ord.trim();
  const treff = finnAlle(t);
  return treff.length === 1 && treff[0].start === 0 && treff[0].end === t.length;
}
