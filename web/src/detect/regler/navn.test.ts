import { describe, expect, it } from "vitest";
import { regelFunn } from "../regler";
import { FIENDTLIG_GRENSE, FIENDTLIGE_TEKSTER } from "./lineaer";
import { tidsgrense } from "../../../testoppsett/tidsfaktor";
import { harSmaaNavn, smaaNavn, SNUDD_INNSKUDD, snuddVersal, TITTEL_SOK, tittelTreff, VERSAL_LINJE } from "./navn";
import { treff } from "./ramme";
import { bitTekst, tilfeldig } from "../provetall";
import { finnFunn } from "../finnfunn";
import { hentTekst } from "../../documents/tekstuttrekk";

const personer = (t: string) => regelFunn(t).filter((f) => f.type === "person").map((f) => [f.text, f.confidence]);

describe("personnavn", () => {
  it.each([
    ["Møtet ble ledet av Kari Hansen i går.", [["Kari Hansen", 0.88]]],
    ["Hansen Kari", [["Hansen Kari", 0.8]]],
    // A given name that is also a word (tom, dag) before a listed surname.
    ["Tom Hansen og Dag Olsen møtte.", [["Tom Hansen", 0.88], ["Dag Olsen", 0.88]]],
    ["Skjemaet var Tom Side 2.", []],
    ["Kari-Anne kom sent", [["Kari-Anne", 0.85]]],
    ["Han jobber i Kari-Anne Transport", []],
    ["KARI-ANNE", [["KARI-ANNE", 0.85]]],
    ["Hansen, Ola", [["Hansen, Ola", 0.84]]],
    ["Navn: Jonas Gahr Støre", [["Jonas Gahr Støre", 0.88], ["Jonas Gahr Støre", 0.82]]],
    ["ola.hansen skrev", [["ola.hansen", 0.78]]],
    ["Skriv til ola.hansen@firma.no", []],
    ["Kari", [["Kari", 0.7]]],
    ["August", []],
    ["Mormor Ingrid kom på besøk", [["Ingrid", 0.75]]],
    ["Barn: Emma (7 år), Jonas og Sara", [["Emma", 0.75], ["Jonas", 0.75], ["Sara", 0.75]]],
    ["A.B. og P.S. står her, men K.H. signerte", [["K.H.", 0.7]]],
    ["Hei Ola, takk for sist", [["Ola", 0.8]]],
    ["Hei Somchai, takk for sist", [["Somchai", 0.8]]],
    ["Hilsen\nNiillas", [["Niillas", 0.8]]],
    ["Kjære Leser, takk for sist", []],
    ["Hei Nav, jeg trenger hjelp", []],
    ["Med vennlig hilsen\nKundesenteret", []],
    ["Hilsen Oksana", []],
    ["Hilsen Ola Hansen", [["Ola Hansen", 0.88]]],
    ["Xasan Cali Warsame møtte i dag", [["Xasan Cali Warsame", 0.88]]],
    ["Saken gjelder Amina Ali Roble", [["Amina Ali Roble", 0.88]]],
    ["Kari Hansen Vedtak", [["Kari Hansen", 0.88]]],
    ["Møtet med Ola Hansen Bergen i går", [["Ola Hansen", 0.88]]],
    ["Naboen, Eikeland, Torjus, har ringt", [["Eikeland, Torjus", 0.84]]],
    ["Vi har kontorer i Oslo, Bergen, Trondheim, Tromsø", []],
    ["Mvh\nKari", [["Kari", 0.8]]],
    ["Vi bor i Henrik Ibsens gate 5", []],
    ["Kari Hansen AS har flyttet", [["Kari Hansen", 0.88]]],
    ["Microsoft Teams virker ikke", []],
    ["Dr. Fatima Al-Hassan ringte", [["Fatima Al-Hassan", 0.88]]],
    ["I August reiste vi til Bergen", []],
    ["Avdelingsleder Kari Hansen", [["Kari Hansen", 0.88]]],
    ["Hansen, Kari Økonomi", [["Hansen, Kari", 0.84]]],
    ["Møtet ledes av Pieter de Boer i dag.", [["Pieter de Boer", 0.88]]],
    ["Brevet er signert H. van der Meer.", [["H. van der Meer", 0.8]]],
    ["Spør Kari om de Andre kommer.", []],
    ["Vi så K. de Oslo", []],
    ["Kari Rådgiver svarte", []],
    // A capitalised field label beside the name is no part of it (one person, one code).
    ["Vedtak for Kari Hansen Fnr 080301 53821", [["Kari Hansen", 0.88]]],
    ["Kari Hansen Tlf 91234567", [["Kari Hansen", 0.88]]],
    ["Tlf Kari Hansen", [["Kari Hansen", 0.88]]],
    ["Kari Fnr 08030153821", [["Kari", 0.8]]],
  ])("%j", (tekst, ventet) => expect(personer(tekst)).toEqual(ventet));

  // Names no lexicon holds, read from the label or role word before them.
  it.each([
    ["Til: Senait Ghebreyesus\nEmne: Vedtak", ["Senait Ghebreyesus"]],
    ["Kontaktperson: Becker, Jürgen", ["Becker, Jürgen"]],
    ["Fra: GINTARAS GUDAITIS", ["GINTARAS GUDAITIS"]],
    ["Referent: J. Lukoševičius", ["J. Lukoševičius"]],
    ["Pasient Zirak Barzani møtte til kontroll.", ["Zirak Barzani"]],
    ["Hun er henvist av fastlege Warsan Abdille i går.", ["Warsan Abdille"]],
    ["Leverandøren stiller med rådgiver Aroha Williams.", ["Aroha Williams"]],
    ["Ordførar Siosaia Taufa opna møtet, og assistent Oslo Kommune svarte.", ["Siosaia Taufa"]],
    ["Bygg og Anlegg AS v/ Tharshan Shanmugam", ["Tharshan Shanmugam"]],
    ["Til: Alle ansatte\nFra: Nav Oslo\nKopi: Arkivet", []],
    ["Fra: Haukeland Universitetssjukehus", []],
    ["Søker: Norsk Folkehjelp", []],
    ["Avsender: Google Workspace", []],
    ["Fastlege: Sentrum Legesenter", []],
    ["Pasienten bruker Paracet ved behov.", []],
    ["Ansvarlig: Drift\nKontakt: Sentralbordet", []],
    ["Leverandør: Bygg og Anlegg AS v/ Daglig Leder", []],
    // «Etternavn, Fornavn» behind a person label, the surname a farm name no list holds.
    ["Til: Fjellheim, Terje", ["Fjellheim, Terje"]],
    ["Kopi: Vatne, Gro", ["Vatne, Gro"]],
    ["Deltakere: Fjellheim, Terje; Vatne, Gro; Kleppestø, Åse", ["Fjellheim, Terje", "Vatne, Gro", "Kleppestø, Åse"]],
    // A calendar invitation's attendee labels, and three given names after the surname.
    ["Obligatoriske deltakere: Nguyen, Thi Thu Ha; Abdirahman, Ifrah", ["Thi Thu Ha", "Nguyen, Thi Thu Ha", "Abdirahman, Ifrah"]],
    ["Valgfrie deltakere: Lindgren, Per-Olof; Kalender IT-drift", ["Per-Olof", "Lindgren, Per-Olof"]],
    ["Arrangør: Bakken, Solfrid", ["Bakken, Solfrid"]],
    ["Fra: Oslo, Norge", []],
    ["Kopi: Arkivet, Drift", []],
    ["Til: Sekretariatet, Kari", []],
    ["Til: Rådmannen, Kari", []],
    ["Fra: Microsoft, Teams", []],
    ["Fjellheim, Terje", ["Fjellheim, Terje"]],
    ["Solbakken, Ivar", ["Solbakken, Ivar"]],
    ["Trondheim, Kari", []],
    ["Huset, Per", []],
    // Given names behind a label with commas between them are a list, each name its own (the list pass reads the rest).
    ["Møtt: Per, Kai, Mia, Ali", ["Per"]],
    ["Til stede: Ola Hansen, Per, Kai", ["Ola Hansen"]],
    ["Til stede: Jan, Ole, Kim", ["Jan"]],
    ["Til: Berg, Kai", ["Berg, Kai"]],
  ])("bak merkelapp eller rolle %j", (tekst, ventet) => expect(personer(tekst).map(([t]) => t)).toEqual(ventet));

  // Names no list holds, by their shape: a month before a surname, a listed name beside an unknown word,
  // and in a person context a pair no list knows. Beside each, the organisation, place or word it must not take.
  it.each([
    ["August Nilsen er innkalt.", ["August Nilsen"]],
    ["Møtet med Juni Pedersen ble flyttet.", ["Juni Pedersen"]],
    ["I August reiste vi til Bergen", []],
    ["August Møtet er avlyst.", []],
    ["Til: August Holm\nStorgata 12", ["August Holm"]],
    ["Fra: Fred Eng <post@firma.no>", ["Fred Eng"]],
    ["Til: Helse Bergen HF\nFra: Haukeland Universitetssjukehus", []],
    ["Til: Norsk Tipping\nKopi: Arkivet Sentralt", []],
    ["Vi snakket med Idil Ismail i går.", ["Idil Ismail"]],
    // A word no list holds beside a personal pronoun; a firm or a service is none.
    ["Jeg og Nomvula går en runde. Vi og Telenor har avtale, og han og Hjemmetjenesten snakket.", ["Nomvula"]],
    // A body named by its place is no person; a partner's name after an ampersand belongs to the firm.
    ["Grendelaget Tangen – åpen gruppe", []],
    ["Ansvarlig søker: Arkitektkontoret Lund & Slaatto AS", []],
    ["I dag ringte Gro Skaug og ba om time.", ["Gro Skaug"]],
    ["Vi snakket med Ovllá Utsi om saken.", ["Ovllá Utsi"]],
    ["Møtet med Somchai Saetang gikk bra.", ["Somchai Saetang"]],
    ["Kommunen fikk brev fra Abdullahi Jama.", ["Abdullahi Jama"]],
    ["Vi snakket med Liv Skogen om saken.", ["Liv Skogen"]],
    ["Naboen, Nimco Jama, har klaget.", ["Nimco Jama"]],
    ["Somchai Saetang har søkt om permisjon.", ["Somchai Saetang"]],
    ["Både Kajan Thurairajah og kona var der.", ["Kajan Thurairajah"]],
    ["Chakrit Saengsuk reiste til Bergen.", []],
    // A conjunction opening the sentence is no part of the name; a capitalised particle before one name is.
    ["Både Van Pham og kollegaen hans var til stede.", ["Van Pham"]],
    ["Både Kari Nordmann og kollegaen hennes var der.", ["Kari Nordmann"]],
    ["Enten Van Pham eller Verken Ola.", []],
    // An Arabic article in lower case and the particles de los, bint belong to the surname.
    ["Vi snakket med Khalid al-Rashidi om saken.", ["Khalid al-Rashidi"]],
    ["Kommunen fikk brev fra Munira el-Sayed forrige uke.", ["Munira el-Sayed"]],
    ["Vi snakket med Danilo de los Reyes i går.", ["Danilo de los Reyes"]],
    ["Notatet er skrevet av E. de los Reyes.", ["E. de los Reyes"]],
    ["Det var al-Qaida som sto bak, og han kjørte el-bil.", []],
    // In capitals after a known given name: a word-like surname, a farm name that is a place, an unlisted one; no street.
    ["SAKSNOTAT – HILDE VOLD", ["HILDE VOLD"]],
    ["REFERAT – YLVA ÅRSTAD", ["YLVA ÅRSTAD"]],
    ["Til: KARI NYHUS", ["KARI NYHUS"]],
    ["KARL JOHANS GATE 5 OG OLE BULLS PLASS", []],
    // Given names as written and the surname in capitals, as journals and court papers set them.
    // (the given names' own finding stays at rule level; the merge keeps the whole name)
    ["Samtale med Knut Johan NILSEN om saken.", ["Knut Johan", "Knut Johan NILSEN"]],
    ["Referat fra møte med Per Olav HAUGEN i går.", ["Per Olav", "Per Olav HAUGEN"]],
    ["Møte med Kari BAKKE i dag.", ["Kari BAKKE"]],
    ["Saken gjelder Oddvar STRØMSNES, som bor i Bergen.", ["Oddvar STRØMSNES"]],
    ["Ansatt: Marte KVAMME-LIE", ["Marte KVAMME-LIE"]],
    ["Kari Hansen AS og NAV svarte. Send til Per ASA. Ola Nordmann IT.", ["Kari Hansen", "Ola Nordmann"]],
    ["Under Kristian IV og Harald V ble byen bygd.", []],
    ["SAKSNOTAT – YNGVE STRAND NILSEN", ["YNGVE STRAND NILSEN"]],
    ["KLAGE – H. MYKLEBUST", ["H. MYKLEBUST"]],
    ["E. COLI ER PÅVIST. P. S. HUSK MØTET", []],
    ["JOURNALNOTAT – STRAND, MAREN", ["STRAND, MAREN"]],
    ["OSLO, BERGEN, TROMSØ OG MANDAG, ANNE", []],
    ["PER TELEFON ELLER KARI SKOLE", []],
    // Hyphenated initials (Anne-Marie, Hans-Petter) are one initial.
    ["Notatet er skrevet av A.-M. Lie og H.-P. Olsen.", ["A.-M. Lie", "H.-P. Olsen"]],
    ["Kontaktperson: K.-E. Nilsen", ["K.-E. Nilsen"]],
    ["Se avsnitt A.-B. for detaljer.", []],
    // A known given name before an initial and a surname, where no sentence gives it context (a chart's categories).
    ["Mona Håland\nOla M. Rønneberg", ["Mona Håland", "Ola M. Rønneberg"]],
    ["Rapport\nJ. Lie og Torget K. Nilsen", ["J. Lie", "K. Nilsen"]],
    // Greetings take a given name of any tier, also after «Takk for sist,» or «God morgen,».
    ["Hei August,", ["August"]],
    ["Takk for sist, Tone!", ["Tone"]],
    ["Takk for sist, Chakrit.", ["Chakrit"]],
    ["God morgen, Hala!", ["Hala"]],
    ["Takk for sist. Vi ses.", []],
    ["Hei Styret,", []],
    ["Takk Gud!", []],
    ["Somchai Saetang reiste til Bergen.", ["Somchai Saetang"]],
    ["Vi snakket med Helse Bergen om saken.", []],
    ["Vi fikk brev fra Statens Vegvesen i går.", []],
    ["Møtet med Norsk Sykepleierforbund ble utsatt.", []],
    ["Brev fra Oslo Kommune kom i går.", []],
    ["Vi snakket med Skatt Vest.", []],
    ["Han snakket med Bygg Transport om saken.", []],
    ["Møtet med Sámi Giella ble utsatt.", []],
    ["Vi snakket med Microsoft Teams support.", []],
    ["Vi fikk brev fra Nordre Aker bydel.", []],
    ["Brevet fra Kirkens Bymisjon kom i dag.", []],
    ["Vi snakket med Leger Uten Grenser.", []],
    ["Vi fikk brev fra Amnesty International.", []],
    ["Vi snakket med Kanagaratnam Thurairajah.", ["Kanagaratnam Thurairajah"]],
    ["Vi har mottatt Helge Brekkes søknad.", ["Helge Brekkes"]],
    ["Vi snakket med Somchai Saetangs advokat.", ["Somchai Saetangs"]],
    ["Ifølge Financial Times rapporterte avisen feil.", []],
    ["Vi snakket med Ánte Porsanger i går.", ["Ánte Porsanger"]],
    ["Møtet med Securitas Bergen ble flyttet.", []],
    ["Vi snakket med Rikke Nyström i går.", ["Rikke Nyström"]],
    ["Vi snakket med Grażyna Ewa Urbańska i går.", ["Grażyna Ewa Urbańska"]],
    ["Vi har mottatt Dawit Berhes søknad.", ["Dawit Berhes"]],
    ["Ifølge Financial Times rapport er avtalen klar.", []],
    ["Vi snakket med Rapport Fra Bergen.", []],
    ["Statens Vegvesens rapport kom i går.", []],
    ["Dokumentet er signert J. Lukoševičius.", ["J. Lukoševičius"]],
    ["Se vedlegg B. Oversikt over tiltak.", []],
    ["Jeg tok klasse B. Etterpå kjørte jeg.", []],
    ["IDIL ISMAIL", ["IDIL ISMAIL"]],
    ["VEDTAK OM STØTTE", []],
    ["TROMSØ KOMMUNE", []],
    // Farm names as surnames, also after a given name that is a word (Gro, Liv), and places used as places.
    ["Dokumentet er laget av Gro Fjellheim.", ["Gro Fjellheim"]],
    ["Gro Lyngset kom for sent.", ["Gro Lyngset"]],
    ["Vi snakket med Ivar Solbakken om saken.", ["Ivar Solbakken"]],
    ["Jeg møtte Kåre Bakken i går.", ["Kåre Bakken"]],
    ["Hun bor i Solbakken 12.", []],
    ["Vi bor på Fjellheim.", []],
    ["Det regner i Vatne i dag.", []],
    ["Dag Huset er stengt.", []],
    // Places of two words, and a shop of two word-like names.
    ["Vi var på Jan Mayen i fjor.", []],
    ["Hun reiste til Costa Rica og Saint Lucia.", []],
    ["Vi spiste på Tai Viet i går.", []],
    ["Møtet med Gro Viet gikk bra.", ["Gro Viet"]],
    // A weekday and a month in an English date, and the same words as a name.
    ["From leder@bydel.example.no Thu Mar  7 11:45:00 2024", []],
    ["Sent: Thu Jan 4 2024", []],
    ["Thu Nguyen kom i dag.", ["Thu Nguyen"]],
  ])("uten liste %j", (tekst, ventet) => expect(personer(tekst).map(([t]) => t)).toEqual(ventet));

  // Names as documents write them that no rule took whole; beside each, what must stay no person.
  it.each([
    // A given name that is also a word, or a second-tier one, before a listed surname in capitals.
    ["Vi møtte Liv BERG på kontoret i går.", ["Liv BERG"]],
    ["Samtale med Dag NILSEN.", ["Dag NILSEN"]],
    ["Liv OG HELSE", []],
    ["Vår NAV-kontor", []],
    // A name in capitals ending a heading or a label's line: a surname that is also a word, particles, an
    // unlisted name after a document heading; no organisation, street, unit or product.
    ["Journalutskrift – BJØRG VATNE", ["BJØRG VATNE"]],
    ["VEDTAK – HÅKON FLATEN", ["HÅKON FLATEN"]],
    ["PASIENT: ANNE MARIE VAN DER BERG", ["ANNE MARIE", "ANNE MARIE VAN DER BERG"]],
    ["KLAGE – OMAR EL MASRI", ["OMAR EL", "OMAR EL MASRI"]],
    ["JOURNALNOTAT – SIGVEIG HOVTVEIT", ["SIGVEIG HOVTVEIT"]],
    ["SAKSNOTAT – BARNEVERN OSLO", []],
    ["KLAGE – NAV VEST", []],
    ["KARL JOHANS GATE", []],
    // «ETTERNAVN, FORNAVN» behind a label, the surname a place's name too; not behind a place's label or for a city.
    ["Partshjelper: HOLE, EINAR", ["HOLE, EINAR"]],
    ["Sted: VOSS, PER 1. MARS\nMøte: OSLO, PER 1. MARS", []],
    ["RAPPORT – PER MÅNED", []],
    ["RAPPORT – MICROSOFT TEAMS", []],
    // A hyphenated initial as PDF text gives it: with a minus sign, an en dash, a Unicode hyphen.
    ["Notat fra A.−M. Hansen og H.‐P. OLSEN.", ["A.−M. Hansen", "H.‐P. OLSEN"]],
    ["Kontaktperson: K.–E. Nilsen", ["K.–E. Nilsen"]],
    // «Etternavn, Fornavn» with the surname's particles.
    ["de la Cruz, José", ["de la Cruz, José"]],
    ["Van der Berg, Anne", ["Van der Berg, Anne"]],
    ["Vi møtte de Andre, Kari", []],
    // A title or a professional's role before a name no list holds.
    ["Henvist av fastlege dr. Bjørmund Hovtveit, Sentrum legesenter.", ["Bjørmund Hovtveit"]],
    ["Vi har snakket med advokat Hallgerd Tveitbø.", ["Hallgerd Tveitbø"]],
    ["Henvist av fastlege Sentrum Legesenter.", []],
    // Where a person is spoken of: an unlisted given name and an initial, an initial and a compound surname.
    ["I dag ringte Sigveig H. og ba om ny time.", ["Sigveig H."]],
    ["Sigveig H. og Per O.", []],
    ["Vi møtte Statoil A. i går.", []],
    ["Notatet er skrevet av K. Hagebakk. Ta kontakt.", ["K. Hagebakk"]],
    ["Notatet er skrevet av A. Hus.", []],
    // An age, a party or a birth date after a pair no list holds, as news and records write them.
    ["Prisen går til Tenzin Dolma (52) og en kollega.", ["Tenzin Dolma"]],
    ["Forslaget kom fra Mahdi Rezaei (Ap) i møtet.", ["Mahdi Rezaei"]],
    ["Siosaia Fifita, født 4. april 1993, har vært ansatt hos oss.", ["Siosaia Fifita"]],
    ["Saken gjelder Tesfalem Gebrekidan (f. 1988).", ["Tesfalem Gebrekidan"]],
    ["Vi besøkte Grand Canyon (2019) og Death Valley.", []],
    ["Forbruket i Indre Østfold (Ap) økte.", []],
    // A surname alone before an age or a party in brackets; a place, a common word or a name's second word is none.
    ["Forslaget kom fra Hansen (Frp) i går. Det var Olsen (49) som ringte.", ["Hansen", "Olsen"]],
    ["Bergen (H) vant. Vedlegg (2) ligger ved. Kari Hansen (34) ble dømt.", ["Kari Hansen"]],
    // A role the pair is said to hold; a body that leads holds none.
    ["Hadia Tajik er nestleder i partiet. Somchai Saetang ble ny rektor.", ["Hadia Tajik", "Somchai Saetang"]],
    ["Helse Bergen er leder for prosjektet. Telenor Norge er leder. Microsoft Teams er leder på markedet.", []],
    // Before a surname alone the opening word is left out and the surname is the person; a place is none.
    ["Da Hansen kom hjem, var det mørkt. Sa Olsen noe? Nå Berg kom. Da Bergen tapte. Både Berg og Dal kommune svarte.", ["Hansen", "Olsen", "Berg"]],
    // An opening conjunction is no part of the name; a street or school named after a person in the genitive with an apostrophe.
    ["Da Marja Helena Fjellheim tok imot prisen, takket hun.", ["Marja Helena Fjellheim"]],
    ["Forslaget var Ellen Marie Vars' skole.", []],
    ["Hun bor i Henrik Ibsens gate.", []],
    // An East Asian surname after an unlisted given name in Western order; not a park or a word.
    ["En annen tilskuer, Wei Zhang, hjalp ham.", ["Wei Zhang"]],
    ["Vi gikk i Central Park i går.", []],
    ["Skriftene Kayah Li og Tai Le er med.", []],
    ["Tolk for Wei Zhang er bestilt.", ["Wei Zhang"]],
    ["Our colleague Tunde Adeyemi may also join us.", ["Tunde Adeyemi"]],
    // Mc and Mac with a capital inside, as O'.
    ["Mr. Callum MacLeod, University of Edinburgh", ["Callum MacLeod"]],
    ["Vi snakket med Siobhan McDonagh i går.", ["Siobhan McDonagh"]],
    ["Hun kjøpte en ny MacBook Pro i går.", []],
    // A foreign particle after a given name begins the surname, also before a common word.
    ["Tegningene er fra arkitekt Jan-Erik van der Velde. Garasjen er flyttet.", ["Jan-Erik", "Jan-Erik van der Velde"]],
    ["Møtet med kollegaen Wanjiru Kamau gikk bra.", ["Wanjiru Kamau"]],
    // A title and a surname alone; not a hotel named after one, nor a pronoun after a letter ending a sentence.
    ["Kardiolog dr. Lindahl anbefaler oppfølging.", ["Lindahl"]],
    ["Dear Mr. Solhaug, thank you.", ["Solhaug"]],
    ["Vi snakket med fru Hansen i går.", ["Hansen"]],
    ["Hun har jobbet på Dr. Holms hotell på Geilo.", []],
    ["Tiltalte erkjente forholdet i post I. Han ble orientert.", []],
    // A middle name cut to its first letters; a title or unit so cut is none.
    ["Innbyttere: 7 Jonas Aa. Holm (for Contreras, 71.)", ["Jonas Aa", "Jonas Aa. Holm"]],
    ["Skolen avklarer med rektor Nils Kr. Andersen.", ["Nils Kr", "Nils Kr. Andersen"]],
    ["Møtet ledes av Kari Dr. Hansen.", ["Hansen"]],
    // A genitive before a kin word: a name's, not a common word's.
    ["– Brudens far, Tor Egil Sæle", ["Tor Egil Sæle"]],
    ["Naboens mor ringte i går.", []],
    ["Olas far ringte i går.", ["Olas"]],
    // A name after a kin word with its possessive, maybe between commas; a kin word is no name.
    ["Det var kaldt. Min mann, Javid, fikk jobb der.", ["Javid"]],
    ["Han kom i bryllupet til broren min, Farid, i fjor.", ["Farid"]],
    ["Mor, Far og barn kom sammen.", []],
    // Before a listed surname a word no list holds may be the given name; a compound of two words is a firm's (a shop on Grefsen).
    ["Kampens spiller, sponset av Sportsnett Grefsen.", []],
    ["Kampens spiller, sponset av Sigveig Grefsen.", ["Sigveig Grefsen"]],
  ])("som de skrives %j", (tekst, ventet) => expect(personer(tekst).map(([t]) => t)).toEqual(ventet));

  it.each([
    ["C:\\Users\\kahan\\Documents\\brev.docx", ["kahan"]],
    ["/home/olanordmann/.ssh", ["olanordmann"]],
    ["C:\\Users\\Public\\Desktop", []],
    ["/home/1001/x", []],
  ])("hjemmemappe %j", (tekst, ventet) => expect(personer(tekst).map(([t]) => t)).toEqual(ventet));

  it.each([
    ["Født: 12.03.1985", "12.03.1985"], ["f.dato 1985-03-12", "1985-03-12"], ["BDAY;VALUE=date:19850312", "19850312"],
    ["født 3. mars 1985", "3. mars 1985"], ["født 120385", "120385"], ["født 320385", undefined],
  ])("fødselsdato %j", (tekst, ventet) => {
    const dato = regelFunn(tekst).find((f) => f.type === "date");
    expect(dato?.text).toBe(ventet);
    if (dato) expect(dato).toMatchObject({ confidence: 0.72, fødselsdato: true });
  });

  it.each(FIENDTLIGE_TEKSTER.navn)("%s koster det samme per treff i en lang tekst", { timeout: tidsgrense(FIENDTLIG_GRENSE) }, (_navn, tekst) => {
    expect(regelFunn(tekst()).filter((f) => f.type === "person").length).toBeGreaterThan(0);
  });

  it("navn i små bokstaver søkes bare der begge ordene står, og finnes der", () => {
    const biter = ["kari", "ola", "ingrid", "per", "liv", "hansen", "nordmann", "johansen", "berg", "og", "bor", "kari-anne", "Kari", "ø", "𝑘𝑎𝑟𝑖"];
    const skille = [" ", " ", ".", "_", "-", "@", ", ", "1", "", "\n"];
    let frø = 3;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    const velg = <T>(l: readonly T[]) => l[Math.floor(neste() * l.length)];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(neste() * 8) }, () => velg(biter) + velg(skille)).join("");
      const par = smaaNavn(tekst);
      funnet += par.length;
      if (par.length) expect(harSmaaNavn(tekst), JSON.stringify(tekst)).toBe(true);
    }
    expect(funnet).toBeGreaterThan(30);
    expect(harSmaaNavn("Vi viser til møtet i forrige uke om oppfølgingen av saken.")).toBe(false);
  });
});

describe("a reversed name between commas", () => {
  // The form the web view compiles takes the comma before; the look-behind form found the same names.
  const bak = new RegExp(`(?<=,[ \\u00a0]+)${SNUDD_INNSKUDD.source.slice(",[ \\u00a0]+".length)}`, "gud");
  const navn = (l: Iterable<RegExpMatchArray>) => [...l].map((m) => [m.indices![1], m.indices![2]]);

  it.each([
    ["Naboen, Eikeland, Torjus, har ringt."],
    ["Liste: Hansen, Kari, Berg, Ola, Lie, Per"],
    ["A,Berg, Ola, x , Lie,\u00a0 McDonald, Al-Amin\n, Moe, Per"],
  ])("%s", (tekst) => expect(navn(treff(SNUDD_INNSKUDD, tekst))).toEqual(navn(tekst.matchAll(bak))));

  it("finds over random text what the look-behind form finds", () => {
    const r = tilfeldig(31);
    const biter = ["Hansen", "Kari", "Hansen", "Kari", "McLean", "al-Sayed", "O'Neil", "berg", "Lie", "x", ",", ", ", ", ", ", ", ",  ", ",\u00a0", " ", "\n", "-", "1"];
    for (let n = 0; n < 3000; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(r() * 14) }, () => biter[Math.floor(r() * biter.length)]).join("");
      expect([tekst, navn(treff(SNUDD_INNSKUDD, tekst))]).toEqual([tekst, navn(tekst.matchAll(bak))]);
    }
  });
});

describe("names in capitals without look-behinds", () => {
  // The look-behind forms they replace.
  const VERSALORD = "\\p{Lu}{2,}(?:-\\p{Lu}{2,})?";
  const bakLinje = new RegExp(`(?:^|(?<=\\n)|(?<=[-–—:][ \\t]{1,3}))[ \\t]*(${VERSALORD}(?:[ \\t]{1,2}${VERSALORD}){1,5})[ \\t]*(?=\\r?\\n|$)`, "gud");
  const bakSnudd = new RegExp(`(?<![\\p{L}\\p{N},][ \\u00a0]?)(${VERSALORD}),[ \\u00a0]+(${VERSALORD})(?![\\p{L}\\p{N}]|,[ \\u00a0]*\\p{Lu}{2})`, "gud");
  // What the rule reads of a match: its groups, where they stand, and the start of its line.
  const les = (tekst: string, l: Iterable<RegExpExecArray>) =>
    [...l].map((m) => [tekst.lastIndexOf("\n", m.index) + 1, ...m.slice(1), ...m.indices!.slice(1)]);
  const sammenlign = (tekst: string) => {
    expect([tekst, les(tekst, tekst.matchAll(VERSAL_LINJE))]).toEqual([tekst, les(tekst, tekst.matchAll(bakLinje))]);
    expect([tekst, les(tekst, snuddVersal(tekst))]).toEqual([tekst, les(tekst, tekst.matchAll(bakSnudd))]);
  };

  it.each([
    ["JOURNALNOTAT – STRAND, MAREN\nPASIENT:    ANNE MARIE VAN DER BERG\r\nBJØRG VATNE"],
    ["A B C D E F G H\nAA BB CC DD EE FF GG\nAA  BB\t CC"],
    ["x, STRAND, MAREN 1 STRAND, MAREN ,STRAND, MAREN\u00a0HOLE, EINAR, LIE, PER, OLA"],
    ["𝐀 HOLE, EINAR 𝐀HOLE, EINAR \udc00HOLE, EINAR - ÅS, ÅSE"],
  ])("%s", (tekst) => sammenlign(tekst));

  it("finds over random text what the look-behind forms find", () => {
    const r = tilfeldig(37);
    const biter = ["STRAND, MAREN", "STRAND", "MAREN", "ANNE-MARIE", "HOLE, EINAR", "HOLE", "Ola", "x", "1", ",", ", ", ", ", " ", " ", "  ", "\u00a0", "\t", "\n", "\n", "\r\n", "–", ": ", "-", "𝐀"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, biter, 12);
      funnet += [...tekst.matchAll(bakLinje), ...tekst.matchAll(bakSnudd)].length;
      sammenlign(tekst);
    }
    expect(funnet).toBeGreaterThan(500);
  });
});

// Names in running text no one here wrote the lists for, read as a document is read.
async function personerIDokument(tekst: string): Promise<string[]> {
  const u = await hentTekst({ ext: "txt" }, new TextEncoder().encode(tekst));
  return finnFunn(u.text, "f", u.blocks?.map(({ start, end }) => ({ start, end })), u.rader).filter((f) => f.type === "person").map((f) => f.text);
}

describe("navn i løpende tekst", () => {
  it.each([
    // A title or role before the name, bare, definite or in a compound.
    ["tittel", "Juryen ga prisen til regissør Tamsin Okorafor-Blythe for filmen.", ["Tamsin Okorafor-Blythe"]],
    ["bestemt tittel", "Ifølge statsministeren Vaino Kettunen er avtalen klar.", ["Vaino Kettunen"]],
    ["sammensatt tittel", "Han møtte handelsminister Ikenna Obiorah-Lawal i Abuja.", ["Ikenna Obiorah-Lawal"]],
    ["arbeider sist i sammensatt tittel", "Vi møtte sosialarbeider Tiwaporn Kaewkham i går. Han arbeider Mandag.", ["Tiwaporn Kaewkham"]],
    ["nynorsk tittel", "Boka er skriven av forfattaren Sunniva Tjugum Brekkhaug.", ["Sunniva Tjugum Brekkhaug"]],
    ["flertall", "Vi takker forskerne Arvo Tammekivi og Tõnis Põldmaa for hjelpen.", ["Arvo Tammekivi", "Tõnis Põldmaa"]],
    ["koreansk", "Vinneren ble regissør Yoo Sang-hee, som takket skuespiller Shin Eun-kyo og Nam Tae-gyun.", ["Yoo Sang-hee", "Shin Eun-kyo", "Nam Tae-gyun"]],
    // In apposition: the name between commas after the role.
    ["apposisjon", "Reiseleder vår, Obinna, viste oss markedet.", ["Obinna"]],
    ["apposisjon med fullt navn", "Klubbens trener, Kwabena Asante-Mensah, var fornøyd.", ["Kwabena Asante-Mensah"]],
    // A verb of saying or naming before the name.
    ["sier", "– Vi er klare, sier Mwakilema.", ["Mwakilema"]],
    ["heter", "Kokken heter Oyelaran og kommer fra Ibadan.", ["Oyelaran"]],
    // A nationality before a full name.
    ["nasjonalitet", "Laget hentet den ghanesiske Kwadwo Boateng-Ansah fra Accra.", ["Kwadwo Boateng-Ansah"]],
    // Authors cited by year.
    ["kilde med år", "En gjennomgang av Vedeler og Skjærvold (2018) viste det samme.", ["Vedeler", "Skjærvold"]],
    ["kilde i parentes", "Resultatet er kjent (van Oosterhout og de Graaf, 2020).", ["van Oosterhout", "de Graaf"]],
    ["kilde med mfl.", "Vi viser til Grimsrud-Tveit mfl. (2016) for detaljene.", ["Grimsrud-Tveit"]],
    // A Korean given name alone or after its surname, and members in a list.
    ["koreansk fornavn alene", "– Eun-kyo sang best, sier hun.", ["Eun-kyo"]],
    ["liste etter flertall", "Medlemmene Yoo Sang-hee, Shin Eun-kyo og Nam Tae-gyun kom ikke.", ["Yoo Sang-hee", "Shin Eun-kyo", "Nam Tae-gyun"]],
    // A given name that is also a word or a place, before a surname no dictionary knows.
    ["ordlikt fornavn", "Vi møtte utenriksminister Ville Hämäläinen-Koski i går.", ["Ville Hämäläinen-Koski"]],
    // Mc, Mac and O' with a capital inside, and an initial between.
    ["Mc med initial", "Guvernøren Rhett K. MacPherson svarte ikke.", ["Rhett K. MacPherson"]],
    // A maiden name after født.
    ["født", "Han var gift med Solveig, født Tjøstheim.", ["Solveig", "Tjøstheim"]],
    // A name described right after it.
    ["beskrevet", "Boka handler om Xiu, en ung kvinne som flytter til Bergen.", ["Xiu"]],
    ["beskrevet med eiendomsord", "Trygve, mannen min, er på fjellet. Liv, kona hans, ble hjemme.", ["Trygve", "Liv"]],
    ["beskrevet med ordlikt navn", "Vi dro hjem. Tone, kona mi, ble hjemme.", ["Tone"]],
    ["beskrevet med venn og eiendomsord", "Vi spiste ute. Knut, kameraten min, betalte.", ["Knut"]],
    ["beskrevet inne i setningen", "Romanen følger Sol, en ung kvinne fra Bodø.", ["Sol"]],
    ["bylinje med ett fornavn", "Innlegg av Liv · 4. mars\n\nI dag regnet det.", ["Liv"]],
    ["bylinje alene i blokken", "Av Trine Hamran", ["Trine Hamran"]],
    ["konge med liten tittel", "Det var da kong Harald åpnet brua.", ["Harald"]],
    // A byline alone on its line.
    ["bylinje", "Ny bru åpnet\n\nAv Synnøve Tjelmeland og Oddvar Brekkhaug\n\nBERGEN: Brua åpnet i går.", ["Synnøve Tjelmeland", "Oddvar Brekkhaug"]],
    // The author of a quoted work, and an Arabic article in lower case inside a name.
    ["forfatter av et verk", "Vi leste «Regn over Kano» av Tochukwu Ezeani og «Sol» av Nnamdi Okwuosa.", ["Tochukwu Ezeani", "Nnamdi Okwuosa"]],
    ["arabisk artikkel", "Styret valgte kasserer Tariq ur-Rehman Qazi og Salim ud-Din Farooqi.", ["Tariq ur-Rehman Qazi", "Salim ud-Din Farooqi"]],
    // In apposition the name goes on over words a dictionary holds; a second-tier surname that is a word after a title.
    ["apposisjon over ordboksord", "Samenes representant, Ivalu Kleist Qaavigaq, tok ordet.", ["Ivalu Kleist Qaavigaq"]],
    ["svakt etternavn etter tittel", "Vi takker representanten Bakka, som la fram saken.", ["Bakka"]],
    // The spoken possessive after a name.
    ["garpegenitiv", "Vi gikk på Kpakpo Adjetey sin konsert i går.", ["Kpakpo Adjetey"]],
    // A writer's line under a piece: the name alone on its line, a comma and the role.
    ["signaturlinje", "Takk for meg.\n\nHawre Barzinji, lærer", ["Hawre Barzinji"]],
    ["signaturlinje med ordlike fornavn", "Takk.\n\nSiv Rut Hovlandsvåg, ansvarlig redaktør", ["Siv Rut Hovlandsvåg"]],
    ["signaturlinje med kallenavn", "Innlegg\nIfeanyi «Ify» Okereke Dahl, student ved NTNU\nTekst.", ["Ifeanyi «Ify» Okereke Dahl"]],
    // A name of four or five words goes on over its last surnames.
    ["fire ledd", "Møtet ble ledet av Ingeborg Marte Solvang Lie i går.", ["Ingeborg Marte Solvang Lie"]],
  ])("%s: %j", async (_, tekst, ventet) => {
    expect(await personerIDokument(tekst)).toEqual(ventet);
  });

  it.each([
    // What stands where a name stands but is none.
    ["sted etter tittel", "Ordfører i Drammen, sier ordfører Trondheim.", []],
    ["organisasjon etter verb", "Dette bekrefter NRK, sier SSB.", []],
    ["institusjon i kilde", "Tall fra Norge (2020), Helsedirektoratet (2021) og SSB (2022) viser det.", []],
    ["tittel ved setningsstart", "Havbiolog Eirik Solheim la fram tallene.", ["Eirik Solheim"]],
    ["slektsord ved setningsstart", "Svigermor Gunvor kom på besøk.", ["Gunvor"]],
    ["nynorsk setningsopner", "Då Gunvor kom heim, var det mørkt.", ["Gunvor"]],
    ["artikkel på neste linje", "1. «Fjellet» av Ingrid Solvang Nesse\nEin roman om ein gard.", ["Ingrid Solvang Nesse"]],
    ["vanlig ord etter tittel", "Hun var leder Nytt Blikk og direktør Fremtiden.", []],
    ["nasjonalitet foran land", "Den svenske Norge-saken og franske Paris.", []],
    // A place whose name is a given name, where the text uses it as the place.
    ["sted som er fornavn", "Vi bodde på Frøya eller Hitra. Senere flyttet vi fra Frøya til Bergen.", []],
    ["sted med kommune", "Søknaden gjelder Frøya kommune. Frøya har mange hytter.", []],
    ["stedsgenitiv foran navn", "Møtet samlet Polens Tadeusz Wróblewski og andre.", ["Tadeusz Wróblewski"]],
    ["ord sagt to ganger", "Ha-ha, sa han. Jo-jo, det går bra med Ap-folk og Oslo-tv.", []],
    ["beskrevet ting", "Vi leste Fjellboka, en fin roman om en gard.", []],
    ["bylinje uten navn", "Av Hensyn til Miljøet\nstenger vi.", []],
    ["bylinje fra en redaksjon", "Innlegg av Redaksjonen · 2. mai\n\nHei.", []],
    ["stor tittel i stedsnavn", "Vi seilte inn i Kong Oscars fjord.", []],
    ["beskrevet sted", "Vi reiste til Bodø, en by i nord.", []],
    ["beskrevet ting", "Han kjøpte Tesla, en bil fra USA.", []],
    ["gate med utenlandsk forledd", "Kontoret ligger i Rue Marcel Dassin i Lyon, ved Via Giulio Ferraro.", []],
    ["institusjon på engelsk", "Studien ble gjort ved Lindqvist Institute, og tallene kom fra Bjerknes Centre.", []],
    ["gate med initialer", "Tinghuset ligger i C.J. Hambros plass.", []],
    ["landsgenitiv etter og", "Estlands statsminister Tõnu Kask og Litauens Darius Petrauskas møttes.", ["Tõnu Kask", "Darius Petrauskas"]],
    ["garpegenitiv etter sted og etat", "Kommunen sin plan, NAV sitt kontor, Oslo sin ordfører og Tromsø sine gater.", []],
    ["virksomhet i apposisjon", "Styrets leder, Oslo Kommune, svarte, og leder Lia kommune likeså.", []],
    ["virksomheter på signaturlinjer", "Oslo Sporveier, avdeling for drift\nNorsk Tipping, leder i styret\nStatens Vegvesen, direktør\nAker Solutions, leverandør av utstyr", []],
    ["verk av en institusjon", "Vi leste «Rapporten» av Statistisk sentralbyrå og «Dagsrevyen» av NRK.", []],
    ["firma med engelsk bransjeord", "Ordren gikk til Peterson Packaging i fjor, og Kuusk Tech fikk resten.", []],
    ["imperativ ved setningsstart", "Mange skal takkes. Ta Hibaaq, som jeg har kjent i ti år.", ["Hibaaq"]],
    ["kolonnenavn etter født", "Klient, Fnr, Født, Timer\nKari Nordmann, 01017012345, 01.01.1970, 3", ["Kari Nordmann"]],
  ])("ikke navn: %s: %j", async (_, tekst, ventet) => {
    expect(await personerIDokument(tekst)).toEqual(ventet);
  });
});

// The title search is tried only at the words read backwards from each capital: it must give what the search over the whole block gives.
describe("ordet foran et navn, lest bakfra fra de store bokstavene", () => {
  const BITER = ["Kari ", "guiden ", "vår ", "hans ", "mi ", "min, ", "sin ", "si", "deres ", "hennes ", "sier ", "forsker ", "ab ", "x", "Øy", "Åse ", "𝐊ari ", "ſier ",
    "sa\u0301", "5", " ", "  ", "\u00a0", ",", ", ", ".", "-", "\n", "\t", "é", "Ø", "1abc", "Kari", "guiden"];
  const tekster = ["Guiden vår, Kenta, sa", "sier Kallio.", "forsker Teemu Kallio", "gambiske Lamin Ceesay", "hans Kari", "xvår Kari", "abc hans, Kari",
    "abc  hans \u00a0Kari", "abc ,Kari", "abc , Kari", "Øyvind sier Kari", "𝐀bc Kari", "abc 𝐊ari", "5abc Kari", "abc\u0301def Kari"];
  const r = tilfeldig(13);
  for (let n = 0; n < 3000; n++) tekster.push(Array.from({ length: 1 + Math.floor(r() * 16) }, () => BITER[Math.floor(r() * BITER.length)]).join(""));
  it("finner det samme som søket over hele blokken", () => {
    let truffet = 0;
    for (const t of tekster) {
      const hele = treff(TITTEL_SOK, t);
      truffet += hele.length;
      expect(tittelTreff(t).map((m) => [m.index, ...m]), JSON.stringify(t)).toEqual(hele.map((m) => [m.index, ...m]));
    }
    expect(truffet).toBeGreaterThan(1000);
  });
});
