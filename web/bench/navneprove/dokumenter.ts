// Held-out name evaluation in whole documents: short texts of the kinds
// public bodies and firms hold (minutes, chat logs, news, case notes,
// referrals, statements, contracts, rosters, notices, results), with person
// names of many origins written in every form people write them, beside hard
// negatives (places, streets and institutions named after people, firms,
// titles, diagnoses named after people). A name is marked inline as
// [Name|origin]; everything else must give no person. Prints recall per
// document kind, per origin and for names the lexicon holds or not, and false
// persons per 1000 words. Scored twice: on the person findings, and on the
// cleaned copy, where every finding and every occurrence the search list
// gives (the parts of a name found once, too) is replaced.
// `npx tsx bench/navneprove/dokumenter.ts [--bom]` (deterministic).
import { finnFunn } from "../../src/detect/finnfunn";
import { finnForekomster } from "../../src/koder/forekomster";
import type { Kodekart } from "../../src/koder/koder";
import { byggSokeliste } from "../../src/koder/sokeliste";
import { erEtternavn, erFornavn, erSvaktEtternavn, erSvaktFornavn, erVanligOrd, storForbokstav } from "../../src/detect/leksikon";
import { dekning, fraMerket, OPPHAV, ordI, skrivFalske, skrivSum, skrivTabell, tell, tellFalske, type Falske, type Plantet, type Telling } from "./telling";

interface Dokument { slag: string; tekst: string }

const DOKUMENTER: Dokument[] = [
  { slag: "møtereferat", tekst: `Referat fra styremøte i Solsiden borettslag

Dato: tirsdag 14. mai 2024 kl. 18.00
Sted: Fellesrommet, Kong Oscars gate 12

Til stede: [Torhild Bjørkstø|no], [Mahad Warsame|so], [Kasper Lindqvist|sv], [Zofia Wróblewska|pl] og [Eirik Nes|no]
Forfall: [Ingvill Skarpmoen|no] (syk), [Thanh Huong Dao|vi]
Referent: [Kasper Lindqvist|sv]

Sak 12/24 Godkjenning av innkalling
Innkallingen ble godkjent uten merknader. Leder [Bjørkstø|no] ønsket velkommen til nytt styremedlem [Warsame|so].

Sak 13/24 Vedlikehold av fasaden
Tilbudet fra Hansen & Dysthe AS ble gjennomgått. [Zofia|pl] mente prisen var for høy og ba om et nytt tilbud fra Mills Bygg. [Mahad|so] støttet dette. Styret vedtok å hente inn to tilbud til innen juni.

Sak 14/24 Dugnad
Dugnaden flyttes fra Kristi himmelfartsdag til lørdag 1. juni. [Eirik|no] tar ansvar for container og grilling. [Bjørkstøs|no] forslag om kaffe og vafler fra Tine-boden ble vedtatt.

Sak 15/24 Eventuelt
Nabo i oppgang C, [Gunnleik Øvrebotten|no], har klaget på støy fra Henrik Ibsens gate. Styret svarer skriftlig. Neste møte holdes i august.

Møtet ble hevet kl. 20.10.

[Kasper Lindqvist|sv]
referent` },

  { slag: "møtereferat", tekst: `Møtebok for årsmøtet i Vossestrand sogelag

Møtedato: 3. mars 2024
Møtestad: Bygdahuset

Desse møtte: [Ragnvald Tvinnereim|no], [Solveig Bjørgo|no], [Aslak Hjelle|no], [Tuva Rekve|no] og [Eldbjørg Kvåle|no]
Meldt forfall: [Olav Kvitne|no], [Sigrid Lydvo|no]

Møteleiar var [Ragnvald Tvinnereim|no]. Til å skrive under protokollen vart [Tuva Rekve|no] og [Aslak Hjelle|no] valde.

Sak 1 Årsmelding
[Solveig|no] las årsmeldinga. Laget har hatt fire møte og ei vandring til Skjervet. [Tvinnereim|no] takka [Eldbjørg|no] for arbeidet med fotoarkivet.

Sak 2 Rekneskap
Rekneskapen viste eit overskot på 12 400 kroner. Revisor [Håkon Dukstad|no] hadde ingen merknader.

Sak 3 Val
Ny leiar vart [Aslak Hjelle|no]. [Hjelles|no] første oppgåve blir å skrive til Sparebanken Vest om stønad til boka om Vangen.

Sak 4 Eventuelt
Det kom framlegg om ei minnestund for [Brynjulv Nesheim|no], som var med og skipa laget i 1976. Framlegget vart samrøystes vedteke.` },

  { slag: "chat", tekst: `[09:12] [siv|no]: hei! har du snakka med [ola|no] om vakta på lørdag?
[09:13] [Mats|sv]: nei ikke enda, ring [ola|no] i morgen du
[09:13] [siv|no]: ok. [farhad|fa] sa han kunne ta kveldsvakta hvis [nimmi|ta] tar dagen
[09:15] [Mats|sv]: [nimmi|ta] er på ferie i Thailand til 20. juni 😅
[09:16] [siv|no]: å ja glemte det. spør [dilnoza|uk] da?
[09:16] [Mats|sv]: [dilnoza|uk] har eksamen. kanskje [pedro|cl]?
[09:17] [siv|no]: [pedro|cl] jobber på Rema nå
[09:20] [Mats|sv]: ok jeg sender sms til [yohannes|ti] og [kristoffer|no]
[09:21] [siv|no]: supert. husk at [Karin|sv] skal ha permisjon fra mandag
[09:22] [Mats|sv]: ja ja. sees på fredag
[09:40] [yohannes|ti]: hei [mats|sv], jeg kan ta lørdag kveld 👍
[09:41] [Mats|sv]: tusen takk [yohannes|ti]!!
[10:02] [kristoffer|no]: har dere sett at Coop har tilbud på pizza igjen
[10:03] [siv|no]: haha fokus [kristoffer|no]
[10:05] [kristoffer|no]: sorry. jeg tar søndag hvis ingen andre vil. hils [ingrid|no]
[10:06] [siv|no]: [ingrid|no] er på Haukeland med mora si i dag, hun er tilbake onsdag
[10:07] [Mats|sv]: god bedring til mora hennes. ok da har vi helgen` },

  { slag: "nyhetssak", tekst: `Ulykke på E39: To fraktet til sykehus

[Ola Nordmann|no] (45) fra Bergen og [Aurora Fjellvang|no] (19) fra Os ble natt til søndag fraktet til Haukeland universitetssjukehus etter en frontkollisjon ved Osøyro.

– Det var et voldsomt smell. Vi løp ut og så at sjåføren satt fastklemt, sier nabo [Roar Hatlebrekke|no] (67) til avisen.

Ifølge operasjonsleder [Marit Sandal|no] i Vest politidistrikt var begge bevisste da ambulansen kom fram. [Nordmann|no] er alvorlig skadet, mens [Fjellvang|no] skal ha sluppet med brudd i armen.

Bilen [Fjellvang|no] kjørte, tilhørte faren [Trygve Fjellvang|no]. Han forteller at datteren nylig hadde tatt lappen.

– Vi er bare glade for at det gikk så bra som det gjorde, sier [Trygve Fjellvang|no].

Veien var stengt i tre timer. Statens vegvesen vil nå vurdere fartsgrensen på strekningen. Ordfører [Mustafa Chaudhry|ar] (Ap) sier kommunen lenge har bedt om midtdeler.

– Vi har sendt brev til samferdselsministeren to ganger, sier [Chaudhry|ar].

Politiet ber vitner om å ta kontakt. Etterforsker [Ann-Helen Sætre|no] opplyser at bilførerne vil bli avhørt så snart helsen tillater det.` },

  { slag: "nyhetssak", tekst: `Kulturprisen til tolk og kokk

Bydel Gamle Oslo deler i år ut kulturprisen til [Tenzin Dolma|zh] (52) og [Abdullahi Farah Guled|so] (38).

[Dolma|zh] kom til Norge i 1998 og har drevet kurs i tibetansk matlaging på Tøyen bibliotek i tolv år. [Guled|so] har startet leksehjelp for somaliske gutter på Grønland.

– Jeg hadde aldri trodd at noen la merke til det vi gjør, sier [Abdullahi|so] da vi møter ham utenfor Grønland kirke.

Juryleder [Hilde Kvernmo|no] sier valget var enstemmig.

– Både [Tenzin|zh] og [Abdullahi|so] viser hva frivillighet betyr, sier [Kvernmo|no].

Prisen er på 25 000 kroner og et bilde av kunstneren [Hamdi Osman|so]. Utdelingen skjer i Oslo rådhus 17. mai. Tidligere vinnere er blant andre [Jamila Hussaini|fa] og [Lukas Brandl|de].

Prisen ble opprettet etter forslag fra [Sverre Moum|no], som selv var bydelsutvalgsleder fra 2011 til 2019. Han gleder seg over årets vinnere.

– Det er folk som [Dolma|zh] og [Guled|so] som holder bydelen sammen, sier [Moum|no].` },

  { slag: "skolerapport", tekst: `Halvårsvurdering, 9. trinn
Elev: [Nasrin Karimzadeh|fa]
Kontaktlærer: [Bjørn Ove Tjøstheim|no]

Norsk
[Nasrin|fa] skriver godt og varierte tekster. Hun har levert en fin analyse av «Et dukkehjem» av [Henrik Ibsen|] og en novelle om Ramadan. Hun bør jobbe mer med tegnsetting.

Matematikk
Faglærer [Aleksandra Nowicka|pl] melder at [Nasrin|fa] har god forståelse for brøk og likninger, men at hun bør øve mer på geometri.

Engelsk
[Nasrin|fa] deltar aktivt i timene. Hun holdt en presentasjon om Martin Luther King Day som klassen likte godt.

Orden og atferd
[Nasrin|fa] har hatt fire anmerkninger for sent oppmøte i januar. Vi ser bedring etter samtalen med foreldrene [Reza Karimzadeh|fa] og [Soheila Amiri|fa] i februar.

Fravær
7 dager, 3 timer. Fraværet i mars skyldes sykdom.

Samtale med foresatte
Foresatte ønsker mer kontakt med skolen. Vi avtaler fast samtale hver sjette uke. Helsesykepleier [Kirsti Vangsnes|no] deltar ved behov.

Ullensaker, 20. juni 2024
[Bjørn Ove Tjøstheim|no]
kontaktlærer` },

  { slag: "saksnotat NAV", tekst: `Journalnotat

Bruker: [Viktoras Grinius|lt]
Saksbehandler: [Anne Lise Ødegaard|no]
Dato: 11.04.2024

Bruker møtte til samtale på Nav Alna sammen med kona [Jurgita Griniene|lt] og sønnen [Matas|lt] (17), som tolket. Bruker har vært sykmeldt siden oktober etter en arbeidsulykke på Veidekke sin byggeplass ved Ulvensenteret.

[Grinius|lt] ønsker å komme tilbake i arbeid, men fastlegen dr. [Haugerud|no] mener han ikke kan løfte tungt før i august. Bruker opplyser at han har vært hos fysioterapeut [Marius Engen|no] to ganger i uken.

Kona [Jurgita|lt] jobber deltid som renholder hos ISS. Familien har økonomiske problemer. [Matas|lt] sier at faren har sovet dårlig og er bekymret for husleien.

Vurdering
Det er behov for avklaring av arbeidsevne. Vi vil be om legeerklæring fra Diakonhjemmet sykehus, og melde [Viktoras|lt] på kurs i arbeidsrettet rehabilitering hos AktivJobb.

Videre oppfølging
Ny samtale 2. mai. Bruker ønsker ikke at [Matas|lt] skal tolke neste gang; vi bestiller profesjonell tolk.

[Anne Lise Ødegaard|no]
veileder` },

  { slag: "barnevern", tekst: `Undersøkingsrapport

Barn: [Hanna Thorsdottir Brekke|no], fødd 2016
Mor: [Lene Brekke|no]
Far: [Arnar Þórsson|da]
Sakshandsamar: [Gyrid Ulvestad|no]

Bakgrunn
Barnevernet fekk melding frå Nordnes skule den 6. februar. Kontaktlærar [Signe Ravnanger|no] var uroa over at [Hanna|no] ofte kom utan matpakke og fortalde om krangling heime.

Samtale med barnet
[Hanna|no] fortalde at ho er glad i både mamma og pappa. Ho likar best å vere hos mormor [Ingrid Brekke|no] i Fana. Ho sa at pappa [Arnar|da] «er sint når han har drukke».

Samtale med foreldra
Mor gav uttrykk for at ho ønskjer hjelp. Far meinte at meldinga var overdriven. [Þórsson|da] har sidan januar budd hos bror sin, [Gunnar Þórsson|da], på Laksevåg.

Vurdering
Barnevernet vurderer at [Hanna|no] har behov for tiltak. [Lene|no] har takka ja til foreldrerettleiing (ICDP). Familien får også tilbod om støttekontakt, og vi har snakka med [Rukiya Abdi|so] i Bergen kommune om dette.

Vedtak
Saka held fram med hjelpetiltak etter barnevernslova § 3-1. Ny evaluering i september.

[Gyrid Ulvestad|no]
sakshandsamar` },

  { slag: "henvisning", tekst: `HENVISNING TIL NEVROLOGISK POLIKLINIKK

Til: Nevrologisk avdeling, St. Olavs hospital
Fra: Fastlege [Khalid Bensalem|ar], Lade legesenter

Pasient: [Ragnhild Aunøien|no], f. 12.08.1951
Pårørende: datter [Kjersti Aunøien Moe|no], tlf. 922 14 553

Problemstilling
Pasienten har i ett år hatt tiltagende skjelving i høyre hånd og langsommere gange. Ektemannen [Odd|no] beskriver at hun har blitt stivere i ansiktet. Spørsmål om Parkinsons sykdom. Moren hadde Alzheimer, og en bror har Downs syndrom.

Tidligere sykdommer
Hypertensjon. Operert for grå stær ved Øyeklinikken i 2019 av dr. [Mirjana Kovačić|bs].

Medisiner
Albyl-E 75 mg, Cozaar 50 mg.

Undersøkelse
Rigiditet i høyre arm, tannhjulsfenomen. Ingen tegn på Huntingtons sykdom eller Bells parese. Blodtrykk 148/86.

Ønsker vurdering og eventuell DaT-scan. Pasienten snakker godt norsk, men datteren [Kjersti|no] ønsker å være med.

Med vennlig hilsen
[Khalid Bensalem|ar]
spesialist i allmennmedisin` },

  { slag: "politiforklaring", tekst: `AVHØR AV VITNE

Anmeldelse nr.: 14872311
Vitne: [Yusuf Demirtaş|tr], født 03.11.1989
Avhørt av: politibetjent [Stine Gravdal|no]
Sted: Stovner politistasjon

Vitnet ble gjort kjent med at han ikke har plikt til å forklare seg. Vitnet ønsket å forklare seg.

Vitnet forklarte at han fredag kveld var på vei hjem fra jobb hos Kiwi i Trondheimsveien. Ved 22-tiden så han to menn krangle utenfor Stovner senter. Den ene mannen kjente han igjen som [Emir Hadžiomerović|bs], som bor i samme blokk. Den andre kjente han ikke, men han hørte at [Emir|bs] kalte ham «[Dragan|bs]».

Vitnet forklarte at [Hadžiomerović|bs] slo den andre mannen i ansiktet. Kona hans, [Selin Demirtaş|tr], sto ved siden av og ringte politiet. Etterpå kom en kvinne som vitnet tror heter [Milica|bs] og dro [Emir|bs] med seg.

Vitnet har ikke sett [Dragan|bs] senere. Han opplyste at naboen [Kåre Løkkeberg|no] også så hendelsen fra balkongen.

Avhøret ble lest opp og vedtatt. Avsluttet kl. 14.35.

[Stine Gravdal|no]
politibetjent` },

  { slag: "leiekontrakt", tekst: `HUSLEIEKONTRAKT

1. Partene
Utleier: [Gjertrud Hovdenakk|no], Schweigaards gate 34, 0191 Oslo
Leietaker: [Nguyen Van Minh|vi] og [Pham Thi Lan|vi]

2. Leieobjektet
Leiligheten i Dronning Mauds gate 7, 2. etasje, med bod i kjeller. Leiligheten leies ut møblert.

3. Leietid
Leieforholdet starter 1. august 2024 og løper til 31. juli 2027. Det er en tidsbestemt leieavtale.

4. Husleie
Husleien er 14 500 kroner per måned og betales forskuddsvis innen den 1. hver måned til konto 1503 22 47811.

5. Depositum
Leietaker betaler depositum tilsvarende tre måneders leie til depositumskonto i DNB.

6. Vedlikehold
Leietaker skal holde leiligheten i god stand. Utleier ordner med vaktmester [Torleif Bjørnevik|no] ved feil på ventilasjon og varmtvann.

7. Husordensregler
Borettslagets husordensregler er vedlagt. Husdyr tillates ikke uten samtykke fra styret ved styreleder [Jorunn Melbye|no].

8. Underskrift
Kontrakten er utstedt i to eksemplarer.

Oslo, 20. juni 2024

[Gjertrud Hovdenakk|no]            [Nguyen Van Minh|vi]            [Pham Thi Lan|vi]
utleier                           leietaker                        leietaker` },

  { slag: "attest", tekst: `ATTEST

[Siosaia Fifita|en], født 4. april 1993, har vært ansatt som lagermedarbeider hos Orkla Foods Norge AS, avdeling Rygge, i perioden 1. mars 2019 til 30. april 2024, i 100 % stilling.

[Siosaia|en] har hatt ansvar for mottak og plukking, og fra 2021 også for opplæring av nyansatte. Han har gjennomført kurs i truckkjøring og HMS.

[Fifita|en] er pliktoppfyllende og punktlig. Han samarbeider godt med kolleger og er godt likt av alle. Hans nærmeste leder, [Tormod Lysaker|no], fremhever at [Siosaias|en] rolige måte å løse konflikter på har vært til stor hjelp for skiftet.

Han slutter etter eget ønske for å begynne på fagbrev hos Tine.

Vi anbefaler ham på det varmeste og ønsker ham lykke til videre.

Rygge, 30. april 2024

Orkla Foods Norge AS

[Wenche Aalvik Sunde|no]
HR-sjef` },

  { slag: "navneliste", tekst: `Påmeldte til førstehjelpskurs, Frivilligsentralen

Gruppe 1: [Aud Hestnes|no], [Bilal Qureshi|ar], [Marta Kowalczyk|pl], [Jonas Petrauskas|lt] og [Ayan Hirsi|so]
Gruppe 2: [Leila Rahimi|fa]; [Fredrik Bjerknes|no]; [Luz María Ortega|cl]; [Chen Jing|zh]
Gruppe 3: [Ewa|pl]/[Piotr Zieliński|pl], [Rune|no] og [Tove Saltnes|no], [Kamala Sivakumar|ta]

Ventelisten: [Tesfalem Gebrekidan|ti], [Hawre Ali|ku], [Oscar Sandnes|no] og [Bui Thi Hoa|vi]

Kursholder er [Grete Olaussen|no] fra Røde Kors. Kurset holdes i Peder Claussøns gate 3 hver onsdag i oktober. Ta med matpakke; kaffe og Kvikk Lunsj blir servert.

Kontaktpersoner per gruppe: [Aud|no] (gruppe 1), [Fredrik|no] (gruppe 2) og [Kamala|ta] (gruppe 3). Meld forfall til [Grete|no] senest dagen før.` },

  { slag: "e-posttråd", tekst: `Fra: [Ingeborg Rønneberg|no] <ingeborg.ronneberg@kommune.no>
Sendt: mandag 6. mai 2024 09:41
Til: [Ahmed Al-Rubaie|ar]
Kopi: [Petra Holmgren|sv]
Emne: SV: Byggesak Fjellveien 12

Hei [Ahmed|ar],

Takk for rask tilbakemelding. Jeg har snakket med [Petra|sv], og vi kan godta de reviderte tegningene hvis nabovarselet sendes på nytt. Gi beskjed når det er gjort.

Hilsen [Ingeborg|no]

-----Opprinnelig melding-----
Fra: [Ahmed Al-Rubaie|ar]
Sendt: fredag 3. mai 2024 16:02
Til: [Ingeborg Rønneberg|no]
Emne: SV: Byggesak Fjellveien 12

Hei,

Vedlagt er nye tegninger fra arkitekt [Jan-Erik van der Velde|nl]. Garasjen er flyttet en meter fra tomtegrensen, slik [Holmgren|sv] ba om.

Mvh
[Ahmed Al-Rubaie|ar]

> Den 2. mai 2024 kl. 10:15 skrev [Petra Holmgren|sv]:
> Hei [Ahmed|ar]. Garasjen står for nær naboen, [Sigvald Ormestad|no]. Han har klaget.
> Kan dere se på dette?
> [Petra|sv]` },

  { slag: "CV", tekst: `CURRICULUM VITAE

[Dalia Mikalauskaitė|lt]
Sannergata 14, 0557 Oslo

Profil
Erfaren regnskapsfører med god kjennskap til Visma og Tripletex. Jeg trives i team og liker struktur.

Arbeidserfaring
2020–d.d.  Regnskapsfører, Bjørnsen & Partnere AS
2016–2020  Økonomimedarbeider, Oslo universitetssykehus, Ullevål
2012–2016  Kasserer, Rimi Storo

Utdanning
2008–2012  Bachelor i økonomi, Vilniaus universitetas
2019       Kurs i norsk regnskapslov, BI

Språk
Litauisk (morsmål), norsk (flytende), engelsk (godt), russisk (grunnleggende)

Verv
Kasserer i Litauisk forening i Oslo, 2018–2022

Referanser
[Terje Bjørnsen|no], daglig leder, Bjørnsen & Partnere AS, tlf. 901 22 334
[Liv Kristin Sæbø|no], tidligere leder ved Ullevål, tlf. 917 40 551

Interesser
Langrenn, matlaging og litteratur. Jeg har nettopp lest «Kristin Lavransdatter» av [Sigrid Undset|] og «Pippi Langstrømpe» på nytt med datteren min [Austėja|lt].` },

  { slag: "bordplan", tekst: `# Bordplan – 50-årsdag for [Geir Inge Vassbotn|no]

| Bord | Plass 1 | Plass 2 | Plass 3 | Plass 4 |
| --- | --- | --- | --- | --- |
| 1 | [Geir Inge Vassbotn|no] | [Mette Vassbotn|no] | [Halvor Kjos|no] | [Shabnam Kjos|fa] |
| 2 | [Tomasz Jankowski|pl] | [Agnieszka Jankowska|pl] | [Lars Erik Søvik|no] | [Wanjiru Kamau|en] |
| 3 | [Rolf Åsheim|no] | [Birgitte Holm|da] | [Sunniva Dybdahl|no] | [Kwame Mensah|en] |
| 4 | [Aroha Williams|en] | [Pål Gjesdal|no] | [Linh Trinh|vi] | [Ismail Abukar|so] |

Velkomstdrink i hagen kl. 18. Taler meldes til toastmaster innen fredag. Ta hensyn til allergier: [Shabnam|fa] tåler ikke nøtter, og [Kwame|en] spiser ikke svin.

Meny: Rekesuppe, lam fra Hardanger, Napoleonskake. Drikke fra Vinmonopolet på Lagunen.

Toastmaster: [Halvor Kjos|no]
Tale for jubilanten: [Mette|no], deretter [Pål|no] og [Tomasz|pl].` },

  { slag: "vaktliste", tekst: `Vaktliste uke 23, Furuly sykehjem, avdeling 2

dag;dagvakt;kveldsvakt;nattevakt
mandag;[Marites Dela Cruz|tl];[Sanjeevan Ratnam|ta];[Eilif Stordal|no]
tirsdag;[Joy Santiago Reyes|tl];[Hiba Mahmoud|ar];[Eilif Stordal|no]
onsdag;[Marites Dela Cruz|tl];[Olena Shevchenko|uk];[Agnete Vik|no]
torsdag;[Anh Thu Le|vi];[Hiba Mahmoud|ar];[Agnete Vik|no]
fredag;[Sanjeevan Ratnam|ta];[Olena Shevchenko|uk];[Tsehay Mebrahtu|ti]
lørdag;[Joy Santiago Reyes|tl];[Kristin Haugsvær|no];[Tsehay Mebrahtu|ti]
søndag;[Anh Thu Le|vi];[Kristin Haugsvær|no];[Eilif Stordal|no]

Ansvarlig sykepleier: [Bodil Fjære|no]
Merk: [Hiba|ar] bytter onsdag med [Olena|uk] hvis Sankthansaften faller på en onsdag neste år. Spørsmål om vaktbytte sendes til [Bodil|no] innen fredag kl. 12.` },

  { slag: "gjesteliste", tekst: `Gjesteliste – åpning av Senter for klinisk forskning, 12. september

Dr. [Amira Haddad|ar], Oslo universitetssykehus
Prof. [Henrik Aasgaard|no], Universitetet i Bergen
Mr. [Callum MacLeod|ga], University of Edinburgh
Mrs. [Siobhan O'Connell|ga], Trinity College Dublin
Fru [Ingrid Tangvald|no], Helse Sør-Øst
Herr [Klaus-Dieter Wendt|de], Charité Berlin
dr. [Sahar Jalali|fa], Haukeland universitetssjukehus
prof. [Beatriz Cárdenas Rojas|cl], Universidad de Chile
Ms. [Priya Raghunathan|ta], Karolinska Institutet
fru [Berit Moe|no], Kreftforeningen
statssekretær [Rasmus Kolberg|no], Helse- og omsorgsdepartementet

Taler ved åpningen: Prof. [Aasgaard|no] og dr. [Haddad|ar]. [Callum|ga] holder foredrag om Parkinsons sykdom. Professor [Cárdenas|cl] snakker om Alzheimers sykdom og forskning ved St. Olavs hospital.

Vertskap: [Torunn Gilje|no] og [Jomo Kariuki|en]. Mat leveres av Fjord Catering. Kveldsmiddag på Grand Hotel.` },

  { slag: "dødsannonse", tekst: `Vår kjære

[Ola Kristoffer Hegstad|no]

født 3. mars 1938
døde stille i dag på Orkdal sjukeheim

Oppdal, 11. januar 2024

[Anna|no]
[Jon|no] og [Britt|no]
[Sofie|no], [Henrik|no], [Mathilde|no]
[Karin|no] og [Jamal|ar]
[Emil|no], [Nora|no]
Øvrig familie

Bisettes fra Oppdal kirke fredag 19. januar kl. 12.00. I stedet for blomster, tenk gjerne på Nasjonalforeningen for folkehelsen (demensforskning).

Takk til personalet ved Orkdal sjukeheim for god omsorg.

Minneord
Med [Ola Kristoffer Hegstads|no] bortgang har bygda mistet en ildsjel. [Ola|no] drev gården på Hegstad i over femti år og var med i sanitetsforeningen, menighetsrådet og Oppdal Skilag. Han lærte flere generasjoner å gå på ski i Vangslia. Vi minnes ham med takk.

[Ivar Loe|no] og [Grete Skjerve|no]
for Oppdal Skilag` },

  { slag: "idrettsresultater", tekst: `Resultater, Holmenkollstafetten kretsløp, 10 km klassisk, kvinner 17 år

1. [Ingrid Bjørnbekk|no], Lyn Ski, 29.41
2. [Saga Lindström|sv], IFK Mora, 30.02
3. [Hedda Thorbjørnsen|no], Heming, 30.15
4. [Amalie Røste|no], Byåsen, 30.40
5. [Maja Nowak|pl], Fossum IF, 31.02
6. [Sunniva Haukeland|no], Gjøvik SK, 31.18
7. [Lumi Heikkilä|fi], Vuokatti, 31.55

Herrer 17 år
1. [Aleksander Torp|no], Strindheim, 25.12
2. [Elias Nyborg|no], Bækkelaget, 25.30
3. [Kasim Yousef|ar], Tromsø SK, 25.44
4. [Mikkel Ravdal|no], Fossum IF, 26.01

Kommentar
[Bjørnbekk|no] tok ledelsen etter fem kilometer og ga seg aldri. – Jeg hadde gode ski fra Swix og Madshus, sier hun. [Yousef|ar], som kom til Tromsø fra Syria for seks år siden, tok sin første pallplass. Trener [Frode Haukvik|no] i Tromsø SK var stolt.

Neste renn er Birkebeinerrennet i mars.` },

  { slag: "nyhetssak", tekst: `Ny dagleg leiar på Sunnfjord Museum

[Gunnhild Flatjord|no] (41) er tilsett som dagleg leiar ved Sunnfjord Museum. Ho kjem frå stillinga som kulturrådgjevar i Sunnfjord kommune.

– Eg gler meg til å ta fatt, seier [Flatjord|no] til Firda.

Styreleiar [Tarjei Bøyum|no] seier det var 23 søkjarar. Blant dei var òg [Emma Kristiansson|sv] frå Göteborg og [Ahmad Zaki Hashimi|fa] frå Bergen.

I fjor fekk museet kritikk etter at den førre leiaren, [Endre Sandal|no], slutta brått. [Bøyum|no] vil ikkje kommentere den saka.

Museet har Astruptunet i Jølster som sitt største besøksmål. Der budde målaren [Nikolai Astrup|]. [Flatjord|no] seier ho vil satse meir på Astrupdagane og ein ny utstilling om Brekkestranda.

Onsdag vart [Flatjord|no] òg valt inn i styret i Kunstlaget.` },

  { slag: "kommunestyre", tekst: `Protokoll, Tromsø kommunestyre 19. juni 2024

Sak 77/24 Reguleringsplan for Breivika

Representanten [Siri Gjære|no] (H) fremmet forslag om utsettelse. Representanten [Ánde Somby|sa] (SV) mente saken var godt nok utredet.

[Gjære|no] sa at naboene ikke var hørt. [Somby|sa] viste til høringsuttalelsen fra Sametinget.

Ordfører [Gunnar Wilhelmsen|no] satte forslagene opp mot hverandre.

Votering: Innstillingen ble vedtatt med 29 mot 14 stemmer.

Sak 78/24 Navn på ny skole
Rådmannen foreslo Kvaløya skole. [Mahdi Rezaei|fa] (Ap) foreslo at skolen skal hete Hilmar Rekstens skole. Representanten [Elle Márjá Eira|sa] (Sp) foreslo Ellen Marie Vars' skole, etter lokalt forslag.

[Rezaei|fa] trakk forslaget sitt. [Elle Márjá Eiras|sa] forslag falt med 21 mot 22 stemmer.

Sak 79/24 Eventuelt
[Per Olav Isaksen|no] (Frp) spurte om Prestvannet. [Wilhelmsen|no] lovet svar i neste møte.

Protokollen godkjennes av [Marianne Jakobsen Bjørkli|no] og [Ánde Somby|sa].` },

  { slag: "pleienotat", tekst: `Rapport, kveldsvakt 14.03

Beboer rom 12, [Margit Skaret|no]: Urolig fra kl. 19. Ringte datteren [Ellen|no] som kom innom. Ellers rolig. Fikk Paracet kl. 21 mot smerter i hofta.

Rom 14, [Haakon Frøysland|no]: Spiste lite til middag. Sønnen [Bjarte|no] ringte og spurte etter fastlege [Bakke|no]. Beskjed gitt til sykepleier [Agnes Ulvik|no].

Rom 15, [Sadia Begum|ar]: Tolk bestilt til legevisitt torsdag. Barnebarnet [Noor|ar] var på besøk og hjalp med Ramadan-måltidet.

Rom 16, [Jovsset Ánte Sara|sa]: Har vondt i ryggen. Ønsker å ringe broren [Niillas|sa] i Kautokeino i morgen. Snakker nordsamisk med [Máret|sa] på dagvakt.

Rom 18, [Dagrun Hetland|no]: Fått diagnosen Alzheimers sykdom i fjor. Tror det er Jonsok og spurte etter mannen [Sigmund|no]. Fikk roet seg med radio.

Overlevering til natt: [Jonas Vaitkus|lt].
Signert: [Ruth Amanuel|ti], helsefagarbeider` },

  { slag: "tolkebestilling", tekst: `Notat fra mottakssamtale, Hvalstad asylmottak

Til stede: [Abdiwali Mohamed Nur|so] (beboer), tolk [Faduma Jama|so] (telefon), miljøarbeider [Kjell-Arne Storødegård|no]

[Abdiwali|so] kom til mottaket 2. mai sammen med sønnen [Liban|so] (8). Kona [Hodan Ismail Aden|so] og to døtre er fortsatt i Kenya. Han ønsker familiegjenforening.

Han forteller at [Liban|so] sover dårlig og er redd for mørket. Vi henviser til helsesykepleier [Maryam Dirie|so] ved Asker helsestasjon.

I samme bolig bor [Tigist Haile Berhane|ti] og [Mohammed Yasin Osman|ti]. [Tigist|ti] klaget på at vaskemaskinen ikke virker. [Storødegård|no] tar kontakt med Hero Norge.

[Abdiwali|so] spurte om norskkurs. Kurset på Asker voksenopplæring starter etter sommerferien, og vi melder ham på.

Neste samtale: 23. mai kl. 10, med tolk.

[Kjell-Arne Storødegård|no]` },

  { slag: "foreldremøte", tekst: `Referat fra foreldremøte, 3B Ila skole

Til stede: 18 foresatte, kontaktlærer [Jorid Haugseth|no] og assistent [Ibrahim Kaya|tr].

[Jorid|no] orienterte om leseprosjektet «Les for meg». Alle barna har fått lånekort på Deichman. Klassen leser «Brødrene Løvehjerte» av [Astrid Lindgren|] og «Heksene» i høst.

FAU-representant [Tiril Grønbech|no] fortalte om skidagen på Sognsvann. Mor til [Emil|no] ([Katrine Aakre|no]) og far til [Sara|no] ([Rashid Sharif|ar]) melder seg til å grille.

Klassekontakter for året: [Ngozi Okafor|en] og [Espen Lunde Hovda|no]. Klassekontaktene lager en liste over hvem som arrangerer bursdager.

Det ble diskutert 17. mai-toget, julegrantenning og bruk av Teams. [Kaya|tr] viste hvordan foreldre logger inn.

Spørsmål om gym: Elever som faster i Ramadan får tilpasset aktivitet. [Haugseth|no] tar med dette til rektor [Elin Sveen|no].

Neste foreldremøte blir i februar.` },

  { slag: "legeerklæring", tekst: `LEGEERKLÆRING VED ARBEIDSUFØRHET

Pasient: [Bashir Ahmadi|fa]
Lege: [Tove Marie Skovly|no], Bygdøy allé legekontor

[Ahmadi|fa] har vært til behandling hos meg siden 2021. Han fikk påvist Crohns sykdom i 2019 og har i vinter hatt en forverring. I tillegg er det mistanke om Bechterews sykdom. Han har tidligere fått diagnosen Raynauds fenomen.

Han jobbet som bussjåfør hos Unibuss og Ruter fram til desember. Arbeidsgiver ved [Hege Opsahl|no] er informert og positiv til tilrettelegging.

Han bor med kona [Zarmina|fa] og tre barn. Han har hatt god nytte av samtaler med psykolog [Erlend Vatshelle|no] ved DPS Aker.

Det er ingen tegn til Cushings syndrom, Addisons sykdom eller Sjögrens syndrom. Han er henvist til Aker sykehus for koloskopi, der dr. [Nilsen|no] vil vurdere ham.

Jeg anbefaler 50 % sykmelding i åtte uker.

Oslo, 4. mars 2024

[Tove Marie Skovly|no]
lege, spesialist i allmennmedisin` },

  { slag: "chat", tekst: `kl 07:30 [mamma|] : har du husket gymtøyet?
kl 07:31 [Ylva|no]: ja 🙄 skal til [linnea|sv] etter skolen
kl 07:31 [mamma|] : ok. hils [heidi|no]. pappa henter deg kl 18
kl 12:02 [Ylva|no]: kan [aisha|ar] bli med hjem til oss i morgen?
kl 12:10 [mamma|] : ja hvis moren hennes sier ja. har du nummeret til [fatima|ar]?
kl 12:11 [Ylva|no]: nei men [aisha|ar] kan spørre
kl 15:45 [Ylva|no]: [linnea|sv] og [vilde|no] skal på kino på Colosseum lørdag, kan jeg bli med? det er den nye Star Wars
kl 15:50 [mamma|] : vi får snakke om det. husk at bestemor [solveig|no] fyller 80 på søndag
kl 15:51 [Ylva|no]: åja. kjøper vi blomster på Mester Grønn?
kl 15:52 [mamma|] : ja. [tobias|no] har laget kort
kl 18:20 [Pappa|] : står utenfor hos [heidi|no] nå
kl 18:21 [Ylva|no]: kommer!!` },

  { slag: "e-posttråd", tekst: `Emne: VS: Permisjon – [Wojciech Nowakowski|pl]

Hei [Randi|no],

Se nedenfor. Kan du registrere dette i Visma?

[Terje|no]

From: [Wojciech Nowakowski|pl]
Sent: Thursday, May 16, 2024 7:12 AM
To: [Terje Bergum|no]
Subject: Permisjon

Hei [Terje|no],

Jeg søker om velferdspermisjon 21.–24. mai. Min far [Stanisław|pl] er syk i Kraków og ligger på sykehus. Min kone [Katarzyna|pl] blir med.

Min kollega [Rimantas Vaičiulis|lt] kan ta mine vakter på pakkeriet. Jeg har snakket med [Rimantas|lt] og han sa ja.

Vennlig hilsen
[Wojciech|pl]

--
[Terje Bergum|no] | Produksjonsleder | Nortura SA Rudshøgda
Tlf. 481 22 930` },

  { slag: "vitneforklaring", tekst: `Egenerklæring

Jeg, [Kari-Anne Brøndbo|no], bekrefter at jeg var til stede på Fredrikstad stadion 4. august da det oppsto bråk på tribunen.

Omtrent i pausen så jeg at en mann i Glimt-drakt kastet en flaske mot [Hassan Jafari|fa], som sto foran meg. [Jafari|fa] ble truffet i hodet. Min samboer [Trond|no] og en annen tilskuer, [Wei Zhang|zh], hjalp ham ned trappen.

Etterpå kom vekter [Lisbeth Ommundsen|no] og tok navnet mitt. Jeg så også at [Zhang|zh] snakket med politiet.

Jeg kjenner ikke mannen som kastet flasken. Han ble kalt «[Ronny|no]» av kameratene sine. Han hadde en tatovering av Kong Olav på armen.

Jeg har ikke snakket med [Hassan|fa] etterpå, men har hørt at han ble sydd på Sykehuset Østfold Kalnes.

Fredrikstad, 5. august 2024

[Kari-Anne Brøndbo|no]` },

  { slag: "navneliste", tekst: `Stemmestyrer og tellekorps, valglokale Rosenborg skole

Stemmestyre: [Arvid Løvaas|no] (leder), [Saima Baig|ar], [Truls Kvarme|no], [Ofelia Bautista Reyes|tl]
Tellekorps: [Emine Yıldırım|tr] / [Gøril Hammerstad|no] / [Nikolaj Jessen|da] / [Mehmet Öztürkmen|tr]
Reserve: [Yaw Boateng|en] og [Joanna Bąk|pl]; [Svetlana Morozova|uk]

Oppmøte kl. 07.30. [Løvaas|no] har nøklene. [Saima|ar] og [Truls|no] tar første skift i mottaket, [Ofelia|tl] tar manntallet.

Valglokalet ligger i gymsalen. Inngang fra Eirik Jarls gate. Parkering ved Lerkendal stadion.

Husk at valgkortene til [Emine|tr] og [Mehmet|tr] ligger hos valgsekretariatet. Spørsmål til [Arvid|no] eller valgsjef [Hanne Sollie|no]. Lunsj bestilles fra Godt Brød og leveres kl. 11.30. [Joanna|pl] og [Yaw|en] møter kl. 13 hvis noen blir syke.` },

  { slag: "saksnotat NAV", tekst: `Samtalereferat – oppfølging av sykmeldt

Arbeidstaker: [Kateryna Bondarchuk|uk]
Leder: [Roger Eidsvåg|no]
Nav-veileder: [Iselin Tveito|no]
Bedriftshelsetjeneste: [Anders Brun|no], Stamina Helse

[Kateryna|uk] har vært sykmeldt fra jobben som renholder hos Sodexo siden januar. Hun kom fra Kharkiv i 2022 med datteren [Sofiia|uk] (10). Ektemannen [Oleksandr|uk] er fortsatt i Ukraina.

[Bondarchuk|uk] forteller at hun har smerter i skuldrene og sover dårlig. Hun har startet med fysioterapi. [Eidsvåg|no] tilbyr lettere oppgaver på kontoret i Storgata fra 1. april.

Det ble enighet om gradert sykmelding, 40 %. [Tveito|no] sender oppfølgingsplan til fastlegen.

Tolk: [Iryna Kovalenko|uk], telefon.

Neste møte: 29. april på Nav Gjøvik.` },

  { slag: "nyhetssak", tekst: `Skjebnesang i Sápmi: Joikeren som fikk Spellemann

Da [Marja Helena Fjellheim|sa] (29) fra Kautokeino tok imot Spellemannprisen i Oslo lørdag, takket hun først bestemoren.

– Uten [áhkku|] hadde jeg ikke joiket, sier [Fjellheim|sa] til NRK Sápmi.

Albumet «Guovssahas» er produsert sammen med [Nils Rune Utsi|sa] og gitt ut på DAT. Platen ble også nominert til Nordisk råds musikkpris.

[Utsi|sa] har tidligere jobbet med [Mari Boine|] og [Ella Marie Hætta Isaksen|]. Han sier at [Marja Helena|sa] har noe helt eget.

– Hun joiker som [Biret Ánne|sa] gjorde, sier han.

Prisen deles ut i samarbeid med Ifpi og Gramart. Tidligere vinnere i klassen er blant andre [Jan Garbarek|] og [Sondre Lerche|].

[Fjellheim|sa] skal på turné i Finnmark i sommer, med konsert under Riddu Riđđu og Márkomeannu.` },
];

// Written after the mends that the documents above led to, and kept apart: a check on fresh text.
const NYE: Dokument[] = [
  { slag: "rettsbok", tekst: `RETTSBOK

Oslo tingrett, 14. oktober 2024
Sak: 24-118832MED-TOSL/04

Dommer: tingrettsdommer [Hallvard Eidem Solstad|no]
Meddommere: [Gunhild Aarflot|no] og [Rashid Omarov|uk]
Aktor: politiadvokat [Cecilie Brattbakk|no]
Tiltalte: [Kenneth Andrè Moen|no], født 12.09.1991
Forsvarer: advokat [Ingvild Hoen-Sørli|no]

Tiltalte møtte og erkjente straffeskyld for forholdet i post I. Han ble orientert om at han ikke har plikt til å forklare seg.

Vitnet [Aisha Nur Hussein|so] forklarte at hun så tiltalte ta vesken til fornærmede [Lilly Thorsen|no] på Jernbanetorget. Vitnet [Oskar Wierzbicki|pl] bekreftet dette. [Hussein|so] var sikker på at det var [Moen|no], fordi hun hadde sett ham i Pilestredet tidligere samme dag.

Fornærmede [Thorsen|no] forklarte seg over telefon fra Drammen. Hun opplyste at vesken inneholdt bankkort fra DNB og et bilde av barnebarnet [Ellinor|no].

Aktor la ned påstand om fengsel i 60 dager. Forsvareren [Hoen-Sørli|no] ba om at straffen ble gjort betinget.

Retten ble hevet kl. 15.20.

[Hallvard Eidem Solstad|no]` },

  { slag: "chat", tekst: `12.03.2024, 07:58 - [Fatuma|so]: God morgen! [Hamza|so] er syk i dag, han har feber
12.03.2024, 08:02 - [Kristine Lie|no]: Takk for beskjed. God bedring til [Hamza|so]!
12.03.2024, 08:05 - [Fatuma|so]: Takk. kan [yusra|so] ta med leksene hans?
12.03.2024, 08:06 - [Kristine Lie|no]: Ja, jeg gir dem til [yusra|so] i friminuttet
12.03.2024, 14:31 - [Fatuma|so]: tusen takk. er det tur på fredag?
12.03.2024, 14:35 - [Kristine Lie|no]: Ja, vi går til Frognerparken. [jonas|no] sin pappa blir med
12.03.2024, 14:36 - [Fatuma|so]: ok 👍 [hamza|so] gleder seg
13.03.2024, 09:10 - [Kristine Lie|no]: Hei! Husk foreldremøtet torsdag. [Dragana|bs] fra FAU sender innkalling
13.03.2024, 09:12 - [Fatuma|so]: jeg kommer, kanskje [abdirizak|so] også
13.03.2024, 09:13 - [Kristine Lie|no]: Supert. Hilsen [Kristine|no]` },

  { slag: "innstilling", tekst: `Innstilling – stilling som saksbehandler, Byggesaksavdelingen

Det kom inn 14 søknader. Følgende ble innkalt til intervju:

1. [Mariam Sadiqi|fa]
2. [Torstein Vollan|no]
3. [Nguyen Thi Thu Ha|vi]
4. [Patrik Söderlund|sv]

Intervjuet ble gjennomført av avdelingsleder [Randi Hovde|no] og tillitsvalgt [Jørn Ekornes|no] fra Fagforbundet.

[Sadiqi|fa] har mastergrad fra NTNU og fem års erfaring fra Trondheim kommune. Hun var godt forberedt og svarte presist. [Vollan|no] har lang erfaring, men mangler utdanning innen plan og bygg. [Söderlund|sv] trakk seg etter intervjuet. [Nguyen Thi Thu Ha|vi] har relevant utdanning fra Høgskolen i Østfold, men kort erfaring.

Referanser er innhentet for [Mariam|fa] og [Thu Ha|vi]. Tidligere leder [Bente Kaasa|no] ga [Mariam|fa] svært gode skussmål.

Innstilling:
1. [Mariam Sadiqi|fa]
2. [Nguyen Thi Thu Ha|vi]

Stillingen lyses ikke ut på nytt. Tilsettingsrådet behandler saken 2. desember.

[Randi Hovde|no]
avdelingsleder` },

  { slag: "besøksliste", tekst: `Hjemmetjenesten Sone Nord – besøksliste tirsdag

Tid	Bruker	Adresse	Ansvarlig
08:00	[Kjellaug Nyhus|no]	Furulundveien 4	[Samira Benali|ar]
08:45	[Arne Bjarne Tøsdal|no]	Høgåsen 12	[Samira Benali|ar]
09:30	[Wladyslaw Nowicki|pl]	Skolegata 9	[Tuan Anh Pham|vi]
10:15	[Gerd Synnøve Lillebø|no]	Kirkebakken 2	[Tuan Anh Pham|vi]
11:00	[Elna Skaug|no]	Torvet 1	[Michelle Abanto|tl]
12:30	[Jomar Trædal|no]	Stasjonsveien 8	[Michelle Abanto|tl]

Merknader:
[Nyhus|no] skal ha øyedråper (Xalatan) og kompressjonsstrømper. [Tøsdal|no] har fått ny rullator fra Hjelpemiddelsentralen. Datteren til [Nowicki|pl], [Agata|pl], ringer ofte – hun snakker polsk og engelsk. [Lillebø|no] venter svar fra St. Olavs hospital om operasjon.

Kveldsvakt overtar kl. 15: [Hogne Rustad|no] og [Pernille Damgaard|da].` },

  { slag: "e-post", tekst: `From: [Priya Natarajan|ta] <priya.n@lab-consult.co.uk>
To: [Eivind Solhaug|no]
Subject: Visit to Trondheim

Dear Mr. [Solhaug|no],

Thank you for your kind invitation. Dr. [Siobhán Kavanagh|ga] and I would be delighted to visit the lab in May. Our colleague [Tunde Adeyemi|en] may also join us.

Could you let us know whether Professor [Lindqvist|sv] will be available on the Tuesday?

Best regards,
[Priya Natarajan|ta]
Senior Scientist

---

Hei [Priya|ta],

Så hyggelig! Prof. [Ylva Lindqvist|sv] er på plass tirsdag 14. mai. Jeg har bestilt rom på Britannia Hotel og middag på Credo. [Kavanagh|ga] og [Adeyemi|en] er også hjertelig velkomne.

Med vennlig hilsen
[Eivind Solhaug|no]
forsker, SINTEF` },

  { slag: "kirkelig", tekst: `Kyrkjelege handlingar i Fjaler

Døypte:
[Ingrid Aurora Hovland|no], dotter til [Silje Hovland|no] og [Rune Hovland|no]
[Emil Nsengiyumva|en], son til [Claudine Uwase|en] og [Jean-Paul Nsengiyumva|en]
[Sigurd Leirvåg Haugen|no]

Vigde:
[Marte Steinsland|no] og [Ahmed Zaheer|ar]

Gravlagde:
[Olav Andreas Fløtre|no], 89 år
[Borghild Skår|no], 94 år

I samband med gravferda etter [Olav Andreas Fløtre|no] takkar familien for all omtanke. Kyrkjelyden minnest [Olav|no] som kyrkjetenar i over tjue år. Han song i Dale songlag og var ein av dei som fekk Kongens fortenestemedalje.

Sokneprest [Halvor Nygjerdet|no] og kantor [Aleksandra Górecka|pl] leia gudstenesta i Dale kyrkje. Neste gudsteneste er Olsok, 29. juli.` },

  { slag: "epikrise", tekst: `EPIKRISE

Pasient: [Tariq Mahmood Butt|ar]
Innlagt: Medisinsk avdeling, Sykehuset Innlandet Gjøvik
Behandlende lege: overlege [Anette Krogstad|no]

Innleggelsesårsak
56 år gammel mann innlagt med brystsmerter. Sønnen [Bilal|ar] ringte AMK. Kona [Nazia|ar] opplyser at han har hatt Bechterews sykdom i mange år.

Forløp
EKG viste ST-senkning. Koronar angiografi ved Rikshospitalet viste stenose, og han fikk stent. Kardiolog dr. [Lindahl|sv] anbefaler oppfølging etter seks uker. Fysioterapeut [Johanne Breivik|no] har gitt råd om aktivitet.

Pasienten ble også vurdert for Parkinsons sykdom på grunn av skjelving, men nevrolog [Ewa Sobczak|pl] fant ingen holdepunkter for dette.

Videre oppfølging
Fastlege [Ole Martin Grøndahl|no] kontrollerer blodtrykk om to uker. [Butt|ar] skal ikke kjøre bil på fire uker.

Med vennlig hilsen
[Anette Krogstad|no]
overlege` },

  { slag: "årsmelding", tekst: `Årsmelding 2023 – Lyn Friidrett

Styret har bestått av leder [Øyvind Tverberg|no], nestleder [Amina Yusuf Ali|so], kasserer [Espen Wold|no] og styremedlemmene [Marianne Lund-Hagen|no] og [Goran Petrović|bs].

Sportslig
[Halima Abdi|so] (17) vant NM-gull på 800 meter, og [Theo «Turbo» Kristiansen|no] tok bronse i lengde. [Turbo|no], som han kalles, hoppet 7,12. Trener [Vidar Mosby|no] ble kåret til årets trener i Oslo.

Æresmedlem
[Bjørg Iren Walle|no] ble utnevnt til æresmedlem for over 40 års innsats. [Walle|no] startet klubbens barneidrett i 1982.

Økonomi
Klubben fikk støtte fra Sparebankstiftelsen DNB og Oslo kommune. Sponsoravtalen med Intersport er forlenget.

Takk
Styret takker alle frivillige, særlig [Lise Marit Haugen|no] og [Kamran Aziz|fa], som har hatt ansvar for stevnene på Bislett. Takk også til [Per|no] og [Turid|no] i kiosken.

Oslo, januar 2024
[Øyvind Tverberg|no]
styreleder` },
];

// Written last and mended on nothing: the figure for text no mend has seen.
const USETTE: Dokument[] = [
  { slag: "sakkunnig", tekst: `Sakkunnig tilråding – foreldretvist

Partar: [Kaja Midtbø|no] (mor) og [Reza Tavakoli|fa] (far)
Barn: [Leon|no] (9) og [Nilufar|fa] (6)
Sakkunnig: psykolog [Torunn Beate Fagerli|no]

Eg har hatt samtalar med begge foreldra, med barna og med besteforeldra [Inger Midtbø|no] og [Jahangir Tavakoli|fa]. Kontaktlærar [Sverre Lothe|no] ved Nordnes skule har gjeve skriftleg utsegn.

[Leon|no] fortel at han vil bu hos mamma, men at han saknar pappa. Veslesyster [Nilufar|fa] seier lite, men teiknar ofte pappa og farmor.

Far bur no saman med [Parisa Mohammadi|fa] på Fyllingsdalen. Mor har ny sambuar, [Ståle Kvamsdal|no]. Begge heimane er trygge.

[Tavakoli|fa] ønskjer delt bustad. [Midtbø|no] meiner at barna treng ein fast base. Barnevernet ved [Hilde Ramberg|no] har ikkje opna sak.

Tilråding
Barna bør ha fast bustad hos mor og vere hos far annakvar helg og ein kveld i veka. Ferie delast likt. Saka bør vurderast på nytt når [Leon|no] byrjar på ungdomsskulen.

Bergen, 2. september 2024
[Torunn Beate Fagerli|no]
psykologspesialist` },

  { slag: "ansattliste", tekst: `Navn,Avdeling,Telefon,Rolle
[Hedda Sørbø|no],Økonomi,922 11 301,controller
[Jakub Malinowski|pl],Lager,922 11 302,truckfører
[Nomvula Dlamini|en],HR,922 11 303,rådgiver
[Arvid Holte|no],Lager,922 11 304,skiftleder
[Tran Minh Khoa|vi],IT,922 11 305,utvikler
[Leyla Çelik|tr],Salg,922 11 306,selger
[Sondre Bakketun|no],Salg,922 11 307,selger
[Amanuel Tekle|ti],Lager,922 11 308,lagermedarbeider

Nyansatte fra august: [Freya Lindgren|sv] (HR) og [Omar Haidari|fa] (IT). Ta kontakt med [Arvid|no] om nøkkelkort, og med [Nomvula|en] om lønn. Kontoret flytter til Drammensveien 88 i oktober; Orkla og Tine er nye kunder.` },

  { slag: "medarbeidersamtale", tekst: `Referat fra medarbeidersamtale

Medarbeider: [Bashir Noorzai|fa]
Leder: [Kine Therese Aspaas|no]
Dato: 22.05.2024

[Bashir|fa] trives i jobben på Coop Extra Lillestrøm og ønsker mer ansvar. Han har tatt kurs i HMS og vil gjerne bli skiftleder. [Aspaas|no] opplyste at [Gunnar Lilleng|no] går av med pensjon til høsten, og at stillingen blir lyst ut internt.

[Noorzai|fa] tok opp at samarbeidet med [Monika Szymańska|pl] på kveldsskiftet har vært vanskelig. Lederen tar en samtale med [Monika|pl] og kommer tilbake til saken.

Mål for neste år
– Fullføre kurs i butikkdrift hos Coop Akademiet
– Lære opp to nye sommervikarer, [Elias|no] og [Safiya|so]

Neste samtale blir i november.

[Kine Therese Aspaas|no]                [Bashir Noorzai|fa]` },

  { slag: "reportasje", tekst: `Gullbryllup på Stord

– Vi møttest på dansen i Leirvik i 1974, seier [Solfrid Ådland|no] (72) og smiler til mannen [Jon Olav Ådland|no] (75).

Laurdag feira paret gullbryllup på Stord hotell med 80 gjester. Dei har tre born: [Marit|no], [Eirik|no] og [Ingvild|no], og sju barnebarn.

– Pappa har alltid vore romantisk, seier dottera [Marit Ådland Rasmussen|no], som heldt tale saman med svigersonen [Kristian Rasmussen|no].

Blant gjestene var òg vener frå tida paret budde i Aberdeen, mellom andre [Fiona McLean|ga] og [Graham Stewart|ga]. Kokken [Bao Nguyen|vi] laga festmiddagen, og orkesteret Stordabuen spela til dans.

[Jon Olav|no] arbeidde på Aker Stord i 41 år. [Solfrid|no] var lærar ved Langeland skule. Paret fekk òg helsing frå ordførar [Anne Grethe Hodnekvam|no].` },

  { slag: "vitneavhør", tekst: `Politiets logg, Sør-Vest politidistrikt, natt til søndag

02.14: Melding om slagsmål i Skagen i Stavanger. En mann i 20-årene fraktet til Stavanger universitetssjukehus. Vitne [Mathias Høyland|no] (24) forklarte at gjerningsmannen ble kalt «[Kenny|no]».

02.40: Mann pågrepet på Torget. Han er identifisert som [Dzenan Mujić|bs] (27).

03.05: Vitnet [Lina Espeland|no] har gitt forklaring. Hun kjenner fornærmede, [Abdulkadir Warsame|so], fra jobb på Circle K.

04.30: [Mujić|bs] er løslatt etter avhør. Saken etterforskes videre av etterforsker [Gro Anita Sele|no].

Politiet ber personer som var i Skagen mellom kl. 01.30 og 02.30 om å ta kontakt på 02800.` },
];

// The third set, written after the unseen five and scored apart: the figure
// for kinds the others lack (invoice, class list, discharge summary, claim,
// chat export, police report, member CSV, obituary, application).
const TREDJE: Dokument[] = [
  { slag: "purring", tekst: `Purring – faktura 2024-0871

Fjordkraft Inkasso AS
Postboks 1441 Vika, 0115 Oslo

Til: [Mariusz Kowalczyk|pl]
Storgata 41 B, 3015 Drammen

Drammen, 4. november 2024

Vi har ikke registrert betaling av faktura 2024-0871 på kr 3 412,50 med forfall 15. oktober. Vi ber om at beløpet betales innen 18. november til konto 1503.44.12345, KID 0087112.

Dersom beløpet allerede er betalt, kan du se bort fra denne purringen. Har du spørsmål, ta kontakt med saksbehandler [Synnøve Brekkan|no] på telefon 22 11 40 50, eller med [Brekkan|no]s kollega [Rasa Petrauskienė|lt].

Ved fortsatt manglende betaling sendes saken til Lindorff og Intrum for videre inndriving. Gebyret følger inkassoloven og forskrift fra Finanstilsynet.

Med vennlig hilsen
[Synnøve Brekkan|no]
Fjordkraft Inkasso AS

Kopi: [Tomasz Kowalczyk|pl], medskyldner` },

  { slag: "klasseliste", tekst: `Klasseliste 5B – Haugerud skole, skoleåret 2024/25

Kontaktlærer: [Ingeborg Sæther|no]
Assistent: [Nimmi Selvarajah|ta]

Elev – foresatte
[Amina Hassan Jama|so] – [Hodan Ali|so] og [Hassan Jama|so]
[Oliver Strand|no] – [Kristin Strand|no]
[Linh Tran|vi] – [Hoa Tran|vi] og [Duc Tran|vi]
[Yusra Al-Khatib|ar] – [Rami Al-Khatib|ar]
[Emil Sørensen Aas|no] – [Rune Aas|no] og [Tove Saltnes|no]
[Mykyta Bondarenko|uk] – [Oksana Bondarenko|uk]
[Aylin Demir|tr] – [Serkan Demir|tr] og [Elif Demir|tr]
[Nora Lie|no] – [Hege Lie|no]
[Kaveh Rostami|fa] – [Shirin Rostami|fa]
[Siosaia Taufa|en] – [Mele Taufa|en]

Foreldrekontakter er [Hodan|so] og [Serkan Demir|tr]. Klassen har svømming i Holmlia bad på fredager og tur til Østmarka i september. Husk navn i klærne; gjenglemte klær legges i kassen ved Trollsalen.` },

  { slag: "styreprotokoll", tekst: `Protokoll fra styremøte i Tveita Terrasse borettslag

Tid: mandag 9. september 2024 kl. 19.00
Sted: Styrerommet, blokk 3

Til stede: styreleder [Bjørn Egil Tangen|no], nestleder [Fatuma Abdi|so], styremedlem [Wojciech Nowicki|pl], varamedlem [Anita Vestre|no]
Fra forretningsfører OBOS: [Henrik Moe|no]

Sak 31/24 Heis i blokk 2
[Nowicki|pl] redegjorde for tilbudene fra Kone og Schindler. Styret valgte Kone. [Fatuma|so] ber om at beboerne varsles to uker før arbeidet starter.

Sak 32/24 Fremleie
Andelseier i leilighet 2-104, [Quang Vinh Pham|vi], søker om fremleie til [Chalermchai Srisuk|th] i ett år. Søknaden ble godkjent.

Sak 33/24 Parkering
Styret har fått klager på bobiler på gjesteplassene ved Nordre gate. Vaktmester [Rune|no] setter opp skilt.

Sak 34/24 Eventuelt
[Anita Vestre|no] ringte før møtet og meldte at vaskeriet i Vestre Aker-blokka er stengt. [Tangen|no] følger opp.

[Bjørn Egil Tangen|no]        [Fatuma Abdi|so]` },

  { slag: "epikrise", tekst: `Epikrise – Helse Førde, medisinsk avdeling

Pasient: [Áile Gaup Sara|sa], fødd 1951
Innlagd: 12.02.2024  Utskriven: 19.02.2024
Fastlege: [Jorunn Myklebust|no], Florø legesenter

Pasienten vart lagd inn med feber og pustevanskar etter tilvising frå legevakta ved lege [Piotr Zieliński|pl]. Røntgen synte lungebetennelse i høgre underlapp. Ho fekk antibiotika intravenøst og vart raskt betre.

Ho har kjend Parkinsons sjukdom og diabetes type 2. Sonen [Mikkel Sara|sa] var med ved innkomst og fortalde at mora har vore meir forvirra sidan jul. Demensutgreiing er ikkje gjort. Sjukepleiar [Joy Dela Cruz|tl] har hatt samtale med dottera [Elle Márjá Sara|sa] om heimetenester.

Vidare oppfølging
Kontroll hos fastlege [Myklebust|no] om to veker. Heimesjukepleia i Kinn kommune er varsla. Epikrise sendt til Nordfjord sjukehus og til Kinn kommune.

[Halvard Årdal|no]
overlege` },

  { slag: "skademelding", tekst: `Skademelding – innbrudd i bolig

Forsikringstaker: [Wang Li|zh]
Medforsikret: [Chen Mei|zh]
Adresse: Lindebergveien 7, 1069 Oslo
Skadedato: 23.06.2024

Beskrivelse av skaden
Da vi kom hjem fra ferie i Bergen, var terrassedøren brutt opp. Det er stjålet en bærbar PC (Lenovo ThinkPad), smykker og en Canon-kamera. Naboen [Liv Andersen Ruud|no] så en mørk Volvo utenfor huset om natten.

Politiet er varslet, anmeldelse nr. 15522876. Etterforsker [Marius Lund|no] ved Øst politidistrikt har saken.

Vitner
[Liv Andersen Ruud|no], Lindebergveien 9
[Juan Pablo Contreras|cl], Lindebergveien 11

Takstmann [Nedim Hodžić|bs] fra Gjensidige var på befaring 26. juni. Kvitteringer for PC og kamera er vedlagt. Smykkene var arv etter svigermor [Zhang Hui|zh].

Oslo, 27. juni 2024
[Wang Li|zh]` },

  { slag: "chatteksport", tekst: `#lager-natt – eksport 14.03.2024

[21:58] [nimmi.s|ta]: hei, noen som kan ta skiftet mitt på fredag?
[22:01] [tor.h|no]: kan ikke, skal til Trondheim
[22:03] [yusra|ar]: jeg kan ta det hvis [nimmi|ta] tar mitt på søndag
[22:04] [nimmi.s|ta]: deal 🙏 takk [yusra|ar]
[22:10] [mikael.virtanen|fi]: [Hamza|ar] er syk i dag, hvem tar truck 4?
[22:11] [tor.h|no]: jeg tar den
[22:15] [kristine.o|no]: husk at Elkjøp-leveransen kommer kl 05
[22:17] [mikael.virtanen|fi]: [Hamza|ar] sa han er tilbake mandag
[22:20] [kristine.o|no]: ok. [Tor|no] du må signere avviket fra i går
[22:21] [tor.h|no]: gjort
[22:30] [yusra|ar]: er det noen som har sett nøkkelkortet mitt? blått, med Posten-logo
[22:32] [Tesfay|ti]: ligger i kantina ved kaffemaskinen
[22:33] [yusra|ar]: takk [Tesfay|ti]!!
[22:40] [kristine.o|no]: [Mikael|fi] kan du låse port 3 når du går` },

  { slag: "politianmeldelse", tekst: `Anmeldelse – legemsbeskrivelse, Vest politidistrikt

Fornærmede: [Hevin Rashid|ku] (31)
Mistenkt: [Kristoffer Dahle|no] (34), kalt «[Turbo|no]»

Fornærmede forklarte at hun ble slått i ansiktet utenfor Bar Børs på Torgallmenningen. Hun kjenner mistenkte fra før; [Dahle|no], eller [Turbo|no], som han kalles, er ekskjæresten til venninnen [Sahra Mohamud|so].

Vitner
1. [Ole Martin Hagen|no] (45), dørvakt. Han så at mistenkte slo og løp mot Strandkaien.
2. [Thi Thu Ha Nguyen|vi] (22), student. Hun filmet deler av hendelsen med mobilen.
3. [Dawit Gebremedhin|ti] (38), taxisjåfør hos Bergen Taxi.

[Turbo|no] ble pågrepet ved Festplassen kl. 01.15. Etterforsker [Ragnhild Kleppe|no] har saken. Legevakten ved dr. [Ahmed Osman|so] har dokumentert skadene. Saken oversendes påtalejurist [Eva Lindahl|sv].` },

  { slag: "medlemsliste", tekst: `fornavn;etternavn;født;gren;kontingent
[Erlend|no];[Fossum|no];2011;fotball;betalt
[Mustafa|so];[Farah|so];2010;fotball;betalt
[Ieva|lt];[Kazlauskaitė|lt];2012;turn;ikke betalt
[Vilde|no];[Heming|no];2011;turn;betalt
[Sanna|fi];[Kallio|fi];2009;ski;betalt
[Arjun|ta];[Sivakumar|ta];2010;fotball;betalt
[Tiril|no];[Bakke|no];2012;ski;betalt
[Dilan|ku];[Aydın|ku];2011;turn;betalt
[Matías|cl];[Fuentes|cl];2010;fotball;ikke betalt
[Kasper|no];[Lunde|no];2009;ski;betalt
[Nguyen|vi];[Van An|vi];2012;fotball;betalt

Resultater, klubbmesterskap ski 2024: 1. Heming 2. Lyn 3. Frigg. Stafett: Heming slo Lyn med 4 sekunder. Kontingenten betales til Nordea innen 1. mars; spørsmål til kasserer [Gry Kristiansen|no].` },

  { slag: "dødsannonse", tekst: `Vår kjære

[Astrid Marie Solheim|no]
født 3. april 1938
døde fredelig på Økern sykehjem 2. desember 2024

Kjære mamma, svigermor og farmor

[Kari|no]   [Bjørn|no]
[Lars|no] og [Parveen|fa]
[Sofie|no], [Mathilde|no], [Adrian|no]
Øvrig familie og venner

Bisettes fra Grefsen kirke tirsdag 10. desember kl. 13.00. I stedet for blomster, gi gjerne en gave til Kreftforeningen.

Takk til personalet på Økern sykehjem for god omsorg, og særlig til sykepleier [Gintarė Jankauskienė|lt] og [Dorcas Achieng|en].

Minneord
[Astrid|no] vokste opp på Mortensrud og var lærer på Lambertseter skole i 35 år. Hun og mannen [Reidar Solheim|no], som døde i 2009, reiste hvert år til Kreta. Hun glemte aldri en bursdag.
[Eli Brattli|no] og [Hanna Brattli|no]` },

  { slag: "jobbsøknad", tekst: `Søknad på stilling som lagerleder

Til Bring Logistics, v/ [Merete Solberg|no]

Jeg søker stillingen som lagerleder ved terminalen på Alnabru. Jeg heter [Oleksandr Kravchenko|uk], er 36 år og har arbeidet ved Schenker i seks år, de siste to som skiftleder. Jeg har truckførerbevis og kurs i Lean fra BI.

Referanser: [Tuan Anh Vu|vi], driftssjef ved Schenker, og [Sigrid Nyhus|no], tidligere leder ved PostNord.

Med vennlig hilsen
[Oleksandr Kravchenko|uk]

---

Svar fra Bring Logistics

Hei [Oleksandr|uk],

takk for søknaden. Vi vil gjerne invitere deg til intervju torsdag 12. september kl. 10 på Alnabru. Til stede blir jeg og tillitsvalgt [Pål Henning Strøm|no]. Ta med vitnemål og attester.

Hilsen
[Merete Solberg|no]
HR-rådgiver, Bring` },
];

// The fourth set, written before the mends it led to and scored apart: kinds
// and shapes the others lack (kindergarten notes, a match report with team
// sheets, a judgment, a building permit with neighbours, an invitation in
// «Etternavn, Fornavn» form, a phone list, a nynorsk referral, a quoted mail
// thread, group comments, nynorsk local news, a probate certificate, an order
// confirmation full of brands named after people).
const FJERDE: Dokument[] = [
  { slag: "barnehagenotat", tekst: `Dagsnotat – avdeling Blåbær, Lilleborg barnehage
Fredag 7. februar

Til stede: 14 barn. Borte: [Sander|no] (syk), [Hana|bs] (ferie i Sarajevo), [Thảo My|vi] (tannlege).
Voksne: [Gry|no], [Abdiwali|so], [Lene Kristin|no] og vikar [Maribel Santos|tl].

Formiddag
Vi gikk tur til Sofienbergparken. [Liam|en] og [Ilyas|ar] fant en frossen dam og ville ikke gå hjem. [Nora B.|no] og [Nora S.|no] lekte «Bukkene Bruse» med [Ivo|bs]. [Abdiwali|so] hadde med seg sekken med tørre votter – takk til pappa til [Mio|sv] for ekstra votter!

Lunsj
Brødskiver med Synnøve Finden, leverpostei og agurk. [Elif|tr] spiste fire skiver! [Oskar|no] ville bare ha Nugatti.

Sovetid
[Jonatan|no] sov fra 12.15 til 13.40. [Aino|fi] sov ikke, hun hvilte med [Gry|no] i puterommet.

Beskjeder til foresatte
– [Sanders|no] mamma [Ingvild Haugen|no] ringte: han er tilbake mandag.
– [Hana|bs] blir hentet av bestemor [Fadila Mujić|bs] på tirsdag. Hun har med legitimasjon.
– Husk karneval på fastelavensøndag! Vi lager masker fra mandag. Kle gjerne barna ut som [Elsa|], Spiderman eller [Pippi|].
– [Ilyas|ar] har fått utslett på hånden; [Abdiwali|so] har snakket med pappa [Karim Benali|ar].
– Foreldremøte onsdag 19. februar kl. 18 i Troll-rommet. [Lene Kristin|no] sender innkalling på Kidplan.

Hilsen [Gry|no], pedagogisk leder` },

  { slag: "kamprapport", tekst: `Kamprapport: Kjelsås – Skeid 2–1 (1–0)
Grefsen stadion, søndag 14. april, 3. divisjon avd. 1
Dommer: [Ali Reza Mohammadi|fa] (Oslo FK). Tilskuere: 412.

Kjelsås: 1 [Tobias Vangen|no] – 2 [Mathias Nordby|no], 4 [Kamil Zawadzki|pl], 5 [Abdi Nur|so] (k), 3 [Sindre Berg-Hansen|no] – 8 [Gustav Lindqvist|sv], 6 [Yonas Tesfay|ti], 10 [Emre Yıldız|tr] – 7 [Jonas Aa. Holm|no], 9 [Pablo Contreras|cl], 11 [Henrik Ødegaard|no].
Innbyttere: 14 [Luka Ramić|bs] (for [Contreras|cl], 71.), 16 [Ola Kvisle|no] (for [Ødegaard|no], 85.).
Skeid: 1 [M. Solheim|no] – 2 [A. Kaur|en], 5 [T. Eriksen|no], 4 [J. Petrov|uk], 3 [S. Mwangi|en] – 6 [D. Haile|ti], 8 [O. Bjerke|no] – 7 [K. Nguyen|vi], 10 [R. Salazar|cl], 11 [F. Ahmadi|fa] – 9 [E. Stabæk|no].

Mål: 1–0 [Contreras|cl] (23.), 1–1 [Salazar|cl] (56., straffe), 2–1 [Yıldız|tr] (88.).
Gule kort: [Zawadzki|pl], [Tesfay|ti] (Kjelsås); [Petrov|uk] (Skeid).

Kampen
Kjelsås styrte første omgang. [Pablo Contreras|cl] headet inn et innlegg fra [Lindqvist|sv] etter 23 minutter. Etter pause kom Skeid bedre med, og [Nur|so] felte [Kaur|en] i feltet. [Salazar|cl] satte straffen sikkert.

Da alle ventet uavgjort, fikk [Emre|tr] ballen 20 meter fra mål og skrudde den i lengste hjørne.

– Det var tidenes mål. Jeg så bare ballen gå inn, sa en glad [Yıldız|tr] etter kampen.

Trener [Vegard Skogheim|no] var fornøyd med tre poeng før bortekampen mot Ullern på Ullern kunstgress.

– Gutta ga alt. [Tobias|no] reddet oss to ganger i slutten, sa [Skogheim|no].

Neste hjemmekamp: Kjelsås – Grorud, lørdag 27. april kl. 14.00. Kiosken drives av G14. Man of the match: [Emre Yıldız|tr], sponset av Sportsnett Grefsen.` },

  { slag: "dom", tekst: `BERGEN TINGRETT
DOM

Avsagt: 2. oktober 2024
Saksnr.: 24-045512TVI-TBER/02
Dommer: tingrettsdommer [Svein-Erik Kråkenes|no]

Saken gjelder: Krav om prisavslag etter kjøp av bolig

Saksøker: [Lise Marie Hole|no], Nordre Toftesgate 3, 5038 Bergen
Prosessfullmektig: advokat [Knut Ivar Brenden|no], Advokatfirmaet Schjødt AS
Saksøkt: Byggmester Jensen AS, org.nr. 913 445 210
Prosessfullmektig: advokat [Mirela Hadžiahmetović|bs], Advokatfirmaet Harris DA
Partshjelper: [HOLE, EINAR|no]

Sammendrag
Saksøker kjøpte i mars 2023 en leilighet i Edvard Griegs vei 14 av Byggmester Jensen AS. Etter overtakelsen oppdaget [Hole|no] fukt i baderommet. Takstmann [Gintaras Vaitkus|lt] målte fukt i veggene og anslo utbedringskostnaden til 280 000 kroner.

Saksøkte bestrider kravet. Daglig leder [Ole-Martin Jensen|no] forklarte at badet ble bygget i samsvar med byggteknisk forskrift. Han viste til rapporten fra [Vaitkus|lt], som etter hans syn ikke var utført etter NS 3600.

Vitnet [Thi Thu Ha Nguyen|vi], som bodde i leiligheten under, forklarte at det hadde lekket vann gjennom taket hennes høsten 2023. Vitnet [Hassan Yusuf Dahir|so], rørlegger i Rørlegger Rasmussen AS, forklarte at sluket var feil montert.

Rettens vurdering
Retten legger til grunn forklaringen fra [Nguyen|vi] og [Dahir|so]. Det er ikke tvilsomt at badet hadde en mangel. [Jensens|no] anførsel om at fukten skyldtes saksøkers bruk, har ingen støtte i bevisene.

Domsslutning
1. Byggmester Jensen AS dømmes til å betale [Lise Marie Hole|no] 245 000 kroner innen to uker.
2. Byggmester Jensen AS dømmes til å betale sakskostnader til [Lise Marie Hole|no] med 98 400 kroner.

[Svein-Erik Kråkenes|no]` },

  { slag: "byggesak", tekst: `Vedtak – rammetillatelse, tilbygg til enebolig
Asker kommune, Plan og bygg
Saksnr. 2024/18831   Saksbehandler: [Kristine Ødegård Lien|no]   Dato: 12.08.2024

Tiltakshaver: [Piotr|pl] og [Agnieszka Sobczak|pl], Gamle Drammensvei 211, 1383 Asker
Ansvarlig søker: Arkitektkontoret Lund & Slaatto AS v/ [Rolf Espen Tangen|no]
Eiendom: gnr. 54 bnr. 211

Nabovarsel er sendt til:
– gnr. 54 bnr. 209: [Jon Inge Mæland|no] og [Astrid Mæland|no]
– gnr. 54 bnr. 210: [Sabina Hodžić|bs]
– gnr. 54 bnr. 214: Borettslaget Hvalstad Terrasse v/styreleder [Ragnhild Sæbø|no]
– gnr. 54 bnr. 17: Asker kommune, Eiendom

Merknader
Det kom to merknader. [Hodžić|bs] mener tilbygget vil ta sol fra hennes uteplass om ettermiddagen. Familien [Mæland|no] mener at avstanden til felles grense er mindre enn fire meter.

Ansvarlig søker har svart på merknadene i brev av 2. juli. [Tangen|no] viser til sol- og skyggediagram som viser at [Hodžićs|bs] uteplass får sol til kl. 17 også etter tiltaket.

Vurdering
Tiltaket er i samsvar med reguleringsplan for Hvalstad vest. Kommunen har vurdert merknadene og finner ikke at de gir grunn til å avslå søknaden. Målt avstand er 4,1 m.

Vedtak
Med hjemmel i plan- og bygningsloven § 20-1 gis rammetillatelse som omsøkt. Vedtaket kan påklages til Statsforvalteren i Oslo og Viken innen tre uker.

Med hilsen
[Kristine Ø. Lien|no]
saksbehandler

Kopi: [Jon Inge Mæland|no], [Sabina Hodžić|bs], Borettslaget Hvalstad Terrasse` },

  { slag: "møteinnkalling", tekst: `Emne: Oppstartsmøte – nytt fagsystem barnevern
Når: torsdag 5. september 2024 09:00–11:00 (UTC+01:00) Amsterdam, Berlin, Bern, Roma, Stockholm, Wien
Hvor: Møterom Fridtjof Nansen, 4. etasje / Microsoft Teams-møte
Arrangør: [Bakken, Solfrid|no]

Obligatoriske deltakere: [Nguyen, Thi Thu Ha|vi]; [Berntsen, Ola Kristian|no]; [Abdirahman, Ifrah|so]; [Kowalczyk-Lund, Marta|pl]; [Ravndal, Tor Inge|no]; [Sivapalan, Kavitha|ta]; Arkiv
Valgfrie deltakere: [Lindgren, Per-Olof|sv]; [Mendoza, Ricardo|cl]; [Haugland, Åse|no]; Kalender IT-drift

Hei alle,

Velkommen til oppstartsmøte for innføringen av nytt fagsystem. Leverandøren stiller med prosjektleder [Jussi Mäkinen|fi] og rådgiver [Aroha Williams|en].

Agenda
1. Velkommen v/[Solfrid|no]
2. Status og fremdrift v/[Tor Inge|no]
3. Migrering av data – [Kavitha|ta] og [Ricardo|cl] orienterer
4. Opplæring – [Marta|pl] har laget plan for superbrukere
5. Eventuelt

[Ifrah|so] og [Ola Kristian|no] sender referat innen fredag. Husk at [Lindgren|sv] er på ferie til og med uke 36, så spørsmål om integrasjon går til [Haugland|no].

Bli med i Microsoft Teams-møtet
Møte-ID: 345 998 120 774
Passord: 8fKq2Z

Mvh
[Solfrid Bakken|no]
Seksjonsleder, Barneverntjenesten` },

  { slag: "internkatalog", tekst: `INTERNKATALOG – Fjordlys Energi AS (per 1. mars 2025)

Administrerende direktør
  [ÅSHILD KVERNMO|no] ............ 913 44 120
  Assistent: [Tuyet Lam|vi] ........ 913 44 121

├── Økonomi og finans
│     Leder: [Bård Iversen|no]              924 10 556
│     Regnskap: [Wiktoria Zając|pl], [Juha Korhonen|fi]
│     Lønn: [Sølvi Aune|no] (perm. til 1.8., vikar [Mehmet Aslan|tr])
├── Marked og salg
│     Leder: [Chiamaka Eze|en]              924 10 600
│     Key account: [Gabriel Fuentes|cl], [Linnea Sjöberg|sv]
│     Kundesenter: [Darius Kazlauskas|lt], [Halima Jibril|so], [Thomas Kirkeby|no]
├── Drift
│     Leder: [Nils Johan Eira|sa]           958 02 331
│     Vakttelefon (døgn): 958 02 300
│     Montører: [Ante Somby|sa], [Kjetil Bakkevold|no], [Ahmad Nazari|fa]
└── HR
      Leder: [Roza Ahmed|ku]                 924 10 700
      Rådgiver: [Marisol Reyes-Bautista|tl]

Sentralbord: 22 98 40 00 (hverdager 08–16)
Møterom: Kristian Birkeland (2. etg.), Marie Curie (3. etg.), Solsiden (kantina)
IT-brukerstøtte: Servicedesk, tlf. 22 98 40 90
Verneombud: [Kjetil Bakkevold|no]
Tillitsvalgt EL og IT Forbundet: [Halima Jibril|so]
Bedriftshelsetjeneste: Avonova v/ dr. [Siri Holm|no]` },

  { slag: "tilvising", tekst: `Tilvising til BUP Førde

Frå: Fastlege [Eivind Tverberg|no], Naustdal legekontor
Til: Barne- og ungdomspsykiatrisk poliklinikk, Helse Førde

Gjeld: [Dara Rasul|ku], f. 2011
Adresse: Myklebustvegen 8, 6817 Naustdal
Føresette: mor [Nasrin Karimi|fa], far [Hiwa Rasul|ku]. Tolk på kurdisk sorani er ønskt.

Problemstilling
[Dara|ku] er ein 13 år gammal gut som har budd i Noreg sidan 2017. Familien kom frå Erbil via Tyrkia. Mor fortel at [Dara|ku] har hatt mareritt og sove dårleg sidan hausten, etter at morbroren [Saman Karimi|fa] døydde i Irak. Han har vore borte frå skulen 22 dagar dette halvåret.

Kontaktlærar [Synnøve Elvebakk|no] ved Naustdal ungdomsskule skildrar ein stille gut som trekkjer seg frå venene. Helsesjukepleiar [Gro Årstad|no] har hatt fem samtalar med han. Storesyster [Shilan|ku] (17) har teke mykje ansvar heime.

Tidlegare
Ingen kjende somatiske sjukdomar. Astma i barneåra, brukte Ventoline. Vaksinert etter programmet.

Vurdering
Eg vurderer at [Dara|ku] treng utgreiing for posttraumatisk stressliding og depresjon. Mor og far ønskjer hjelp og har samtykt til tilvisinga. [Rasul|ku] (far) kan kontaktast på telefon 948 33 102 på dagtid.

Venleg helsing
[Eivind Tverberg|no]
fastlege` },

  { slag: "e-post med sitat", tekst: `Fra: [Jana Horvat|bs] <jana.horvat@nordkapp-shipping.no>
Til: Arkiv <arkiv@nordkapp-shipping.no>; [Mikael Johansson|sv] <mikael.johansson@nordkapp-shipping.no>
Emne: Re: Mannskapsliste MS «Polarlys»

Hei [Mikael|sv],

Ser bra ut. Legg til at [Rey Villanueva|tl] mønstrer av i Hammerfest 14. juni og at [Bui Van Long|vi] tar over som matros.

[Jana|bs]

--
[Jana Horvat|bs]
Mannskapskoordinator | Nordkapp Shipping AS
Mob: +47 941 22 507

On Mon, 10 Jun 2024 at 08:14, [Mikael Johansson|sv] <mikael.johansson@nordkapp-shipping.no> wrote:
> Hei [Jana|bs],
>
> Her er utkastet til mannskapslisten for neste tur:
>
> Kaptein: [Arvid Mathisen|no]
> Styrmann: [Oleksandr Tkachenko|uk]
> Maskinist: [Rimantas Jankauskas|lt]
> Matroser: [Rey Villanueva|tl], [Jun-Jun Dizon|tl], [Ayodele Bankole|en]
> Kokk: [Ingunn Skjævesland|no]
>
> [Tkachenko|uk] har ikke fornyet helseattesten ennå, jeg purrer ham i dag.
> [Rimantas|lt] vil gjerne ha fri rundt sankthans.
>
> Mvh
> [Mikael|sv]
>
>> Den fre. 7. juni 2024 kl. 15:30 skrev [Jana Horvat|bs] <jana.horvat@nordkapp-shipping.no>:
>> Kan du sende meg mannskapslisten før helgen? [Arvid|no] trenger den til Sjøfartsdirektoratet.
>> Hilsen [Jana|bs]` },

  { slag: "gruppekommentarer", tekst: `Grendelaget Tangen – åpen gruppe

[Hildegunn Tangen Ruud|no] · 3 t
Noen som har sett en grå katt med rødt halsbånd rundt Tangen skole? Han heter [Pelle|] og har vært borte siden fredag. Ring meg på 915 02 488 🙏

  [Vidar Knutsen|no]
  Tror jeg så ham ved Joker på Tangen i går kveld!
  Liker · Svar · 2 t

    [Hildegunn Tangen Ruud|no]
    [Vidar|no] takk!! Går dit nå
    Liker · Svar · 2 t

  [Nomvula Dlamini|en]
  Del gjerne i «Savnet dyr Akershus» også. [Astrid Hagen|no] som driver den gruppa er kjempeflink.
  Liker · Svar · 1 t

  [Reza Tavakoli|fa]
  Sjekk garasjene i Ole Bulls vei, katter liker å gjemme seg der. Vår katt Simba var borte i fire dager i fjor 😅
  Liker · Svar · 1 t

  [Karoliina Virtanen|fi]
  Jeg og [Aleksi|fi] går en runde langs Nordbyveien nå
  Liker · Svar · 40 min

  [Hildegunn Tangen Ruud|no]
  OPPDATERING: katten er funnet! Tusen takk til [vidar|no], [reza|fa] og [karoliina|fi] som hjalp meg å lete. Og takk til [Nomvula|en] for tipset 💕
  Liker · Svar · 12 min` },

  { slag: "lokalavis nynorsk", tekst: `Nytt kulturhus opna i Ørsta

Laurdag vart den nye storstova i Ivar Aasen-tunet opna for fullt hus. Ordførar [Sigbjørn Rørvik|no] (Sp) klypte snora saman med den eldste innbyggjaren i kommunen, [Kristofa Bjørdal|no] (101).

– Dette er ein draum som går i oppfylling. Eg har venta på dette sidan eg var ung, seier [Bjørdal|no].

Kulturleiar [Nhung Vo|vi] fortel at programmet for hausten alt er klart.

– Vi får besøk av både Kaizers Orchestra og [Sissel|], og Ørsta mållag skipar til Dei nynorske festspela i juni, seier [Vo|vi].

Blant publikum var [Ahmad Rezai|fa] og kona [Zahra|fa], som kom til Ørsta som flyktningar i 2016.

– Vi har gått på norskkurs i det gamle kulturhuset. No kan borna våre spele i skulekorpset her, seier [Rezai|fa].

Rektor ved Ørsta vidaregåande skule, [Ranveig Hjelmeland Furseth|no], meiner huset vil løfte heile regionen. [Joakim Ekström|sv] frå Volda, som er ny dirigent for Ørsta Brass, er einig.

– Akustikken er i verdsklasse, seier [Ekström|sv], som tidlegare har spela i Göteborgs symfoniker.

Ikkje alle er nøgde. Nabo [Per Oddvar Hovden|no] meiner parkeringa er for dårleg.

– Eg har sendt klage til kommunen. Når det er konsert, står bilane heilt ned til Holmegata, seier [Hovden|no].

[Rørvik|no] lovar at kommunen skal sjå på saka. Opningsveka held fram med olsokkonsert og barneteater fram til søndag.` },

  { slag: "skifteattest", tekst: `SKIFTEATTEST
Nord-Troms og Senja tingrett

Avdøde: [Ragna Elise Pedersen|no], født 3. januar 1938, død 22. mai 2024
Siste bopel: Tromsø

Avdøde var enke etter [Hans Olaf Pedersen|no], død 2011.

Arvinger etter loven:
1. [Bente Pedersen Lorentzen|no], datter, Tromsø
2. [Geir Arne Pedersen|no], sønn, Kirkenes
3. [Siv Anita Pedersen Mahmoud|no], datter, Oslo
4. [Ingrid Pedersen|no] og [Eskil Pedersen|no], barnebarn etter avdøde sønn [Kjell Pedersen|no] (død 2019)

Arvingene har påtatt seg gjeldsansvaret og overtar boet til privat skifte. Fullmektig for arvingene er [Geir Arne Pedersen|no], som også har fullmakt fra [Bente|no] og [Siv Anita|no].

Retten har ikke opplysninger om testament. [Tarek Mahmoud|ar], ektefelle til [Siv Anita|no], har ikke arverett etter loven. Samboer av avdøde sønn, [Máret Inga Somby|sa], har heller ikke arverett.

Skifteattesten gir arvingene rett til å råde over boet, også overfor DNB og Statens kartverk.

Tromsø, 18. juni 2024

[Anne-Grethe Solli|no]
førstekonsulent` },

  { slag: "ordrebekreftelse", tekst: `Ordrebekreftelse #NO-558201
Takk for bestillingen, [Emilie|no]!

Kunde: [Emilie Østby|no]
Leveringsadresse: [Emilie Østby|no] c/o [Tanvir Hossain|bn], Jens Bjelkes gate 64, 0652 Oslo
Leveringsmåte: PostNord, hentested Kiwi Tøyen

Varer
1 × Tommy Hilfiger Essential genser, marine, str. M ........ 899,00
1 × Levi's 501 Original, 30/32 ............................. 1 099,00
2 × Calvin Klein boksershorts, 3-pk ........................ 798,00
1 × Hugo Boss Bottled EDT 100 ml ........................... 1 249,00
1 × Helly Hansen Crew Midlayer jakke ....................... 1 799,00
1 × Ralph Lauren piké, hvit, str. S ........................ 1 199,00

Sum: 7 043,00   Herav mva.: 1 408,60
Betalt med Vipps

Gavebeskjed: «Gratulerer med dagen, [Martin|no]! Klem fra [Emilie|no] og [Tanvir|bn]»

Har du spørsmål? Kontakt kundeservice ved [Sunniva|no] eller [Ibrahim|ar] på chat, hverdager 8–20. Returfrist 30 dager (til 15. januar ved julehandel). Ordren sendes fra lageret vårt i Jönköping innen to virkedager.` },
];

// The fifth set, written before the mends it led to and scored apart: a
// parish newsletter, a press release with quotes, a party's list of
// candidates with home places, a nursing-home visitor log, a will with
// particles and streets named after people, an interview transcript, an
// individual plan, an inspection report, a wedding programme, a complaint
// to the conciliation board and a Sámi grazing district's minutes.
const FEMTE: Dokument[] = [
  { slag: "menighetsblad", tekst: `Menighetsbladet for Nordstrand og Ljan, nr. 3/2025

Kirkebokført siden forrige nummer

Døpte i Nordstrand kirke
[Emma Sofie Kristoffersen|no], [Noah Haile Tesfamariam|ti], [Olivia Nguyen Bråthen|vi], [Isak Mathias Lunde|no], [Leah Marie Osei|en]

Døpte i Ljan kirke
[Aurora Bakke-Johansen|no], [Filip Wiśniewski|pl]

Vigde
[Ingrid Løvås|no] og [Tomasz Kaczmarek|pl]
[Maren Vik|no] og [Sunniva Haugland|no]

Døde
[Randi Margrethe Fossum|no], f. 1931
[Per-Arne Strand|no], f. 1948
[Bjørg Lie|no], f. 1939
[Kåre Olav Rustad|no], f. 1927
[Dragica Marković|bs], f. 1952

Takk
Hjertelig takk for all omtanke ved [Kåres|no] bortgang. En særlig takk til sokneprest [Hans Christian Brekke|no] og organist [Liv Åse Mo|no] for en vakker bisettelse, og til personalet på Ljansbakken sykehjem.
[Gunvor|no], [Trond|no] og [Eli|no] med familier

Fra soknepresten
Våren er konfirmasjonstid. I år har vi 41 konfirmanter, og de skal blant annet besøke Kirkens Bymisjon og synge i Domkirken. Vi synger «Ingen er så trygg i fare» og «Deilig er jorden» på samlingene. Kirkekaffen serveres i Kirkestua etter hver gudstjeneste.

Husk basaren i Ljan kirke lørdag 5. april. Gevinster kan leveres til [Else Marie Tangen|no] i Sæterveien 3 eller til diakon [Samuel Yohannes|ti]. Bibelgruppa leser Markusevangeliet denne våren; kontakt [Johannes|no] på 934 11 208 om du vil være med.` },

  { slag: "pressemelding", tekst: `PRESSEMELDING
Til umiddelbar publisering – Trondheim, 4. mars 2025

Nytt senter for hjerterehabilitering åpner på Øya

St. Olavs hospital og NTNU åpner i dag Senter for hjerterehabilitering i Øya helsehus. Senteret ledes av dr. [Amira Haddad|ar], som kommer fra Karolinska Institutet i Stockholm.

– Vi vet at rehabilitering etter hjerteinfarkt redder liv. Nå kan pasientene trene, lære og få oppfølging på samme sted, sier [Haddad|ar].

Prosjektet er finansiert av Stiftelsen Dam og Nasjonalforeningen for folkehelsen. Professor [Ulrik Vassdal|no] ved Institutt for sirkulasjon og bildediagnostikk har ledet forskningen som ligger til grunn.

– [Amiras|ar] team har vist at pasienter som trener med høy intensitet, får bedre livskvalitet. Det er en milepæl, sier [Vassdal|no].

Åpningen foretas av fylkesordfører [Tore O. Sandvik|no] kl. 13.00. Pasient [Terje Hoel|no] (67) fra Melhus forteller om veien tilbake etter infarktet i fjor.

– Jeg trodde aldri jeg skulle gå på ski igjen. Nå gikk jeg Birkebeinerrennet sammen med [Mette|no], kona mi, sier [Hoel|no].

Om senteret
Senteret har 14 ansatte, blant dem fysioterapeutene [Jørgen Kvam|no] og [Saba Qureshi|ur] og sykepleier [Dang Thi Mai|vi]. Det samarbeider med Hjerteforeningen og LHL.

For mer informasjon, kontakt:
Kommunikasjonsrådgiver [Sofie Aune Dahl|no], tlf. 472 19 330, sofie.dahl@stolav.no
Avdelingssjef [ROAR BRATTSET|no], tlf. 915 02 448` },

  { slag: "valgliste", tekst: `Valgliste for Arbeiderpartiet i Drammen, kommunestyrevalget 2027

Nr.  Navn  Fødselsår  Bosted
1  [Kristin Solberg Aas|no]  1974  Konnerud
2  [Haris Begović|bs]  1988  Fjell
3  [Mona Lise Bakken|no]  1969  Åssiden
4  [Abdirahman Hassan Farah|so]  1991  Strømsø
5  [Tone Hilde Sæther|no]  1958  Gulskogen
6  [Jakub Nowicki|pl]  1985  Bragernes
7  [Elisabeth Sørum|no]  2001  Skoger
8  [Muhammad Asif Chaudhry|ur]  1979  Tangen
9  [Lina Al-Khatib|ar]  1996  Åskollen
10  [Vidar Berg|no]  1963  Svelvik
11  [Nhung Pham|vi]  1983  Danvik
12  [Geir-Ove Lund|no]  1971  Mjøndalen
13  [Ewa Brzezińska-Holm|pl]  1977  Konnerud
14  [Dilan Zebari|ku]  1994  Fjell
15  [Liridona Krasniqi|sq]  1999  Gulskogen
16  [Linnea Sjöberg Moen|sv]  1986  Skoger

Kumulerte kandidater: [Kristin Solberg Aas|no], [Haris Begović|bs] og [Mona Lise Bakken|no].

Listen er godkjent av valgstyret 2. mars. Tillitsvalgt for listen: [Ole Petter Aas|no], Konnerudgata 18, 3045 Drammen. Varatillitsvalgt: [Begović|bs].

Stem Arbeiderpartiet – for en by der alle får være med!` },

  { slag: "besøkslogg", tekst: `Besøksprotokoll – Kampen omsorg+, 2. etasje
Uke 11. Alle besøkende skriver seg inn og ut.

Dato | Inn | Ut | Besøkende | Beboer | Relasjon
10.03 | 14:05 | 15:30 | [Solveig Amundsen|no] | [Arne Amundsen|no], rom 212 | datter
10.03 | 16:10 | 16:45 | [Mustafa Yılmaz|tr] | [Ayşe Yılmaz|tr], rom 208 | sønn
11.03 | 11:00 | 12:15 | [Pål Rune Eggen|no] | [Gerd Eggen|no], rom 215 | ektemann
11.03 | 18:30 | 19:10 | [Kateryna Bondarenko|uk] | [Halvard Nygård|no], rom 210 | frivillig, Røde Kors
12.03 | 13:00 | 13:40 | [HAUGE, TORILL|no] | [Hauge, Johan|no] (rom 204) | barnebarn
12.03 | 15:15 | 17:00 | [Bui Van Long|vi] | [Bui Thi Hoa|vi], rom 211 | sønn
13.03 | 10:30 | 11:00 | Fotterapeut Sunn Fot AS | alle |
13.03 | 14:00 | 14:50 | [Agnieszka|pl] og [Jonas|no] | [Halvard Nygård|no] | familie
14.03 | 12:00 | 12:40 | [Siriporn Saelim|th] | [Ayşe Yılmaz|tr] | venninne
14.03 | 17:45 | 18:30 | [Inger-Johanne Ruud|no] | [Gerd Eggen|no] | nabo

Merknader
12.03: [Torill|no] ba om at bestefar får barbert seg før bursdagen fredag. Gitt beskjed til primærkontakt [Marilou Reyes|tl].
13.03: Besøkshunden Bamse kom innom fellesstua med hundefører fra Norsk Kennel Klub. Stor stas.
14.03: [Ayşes|tr] sønn spør om halal-kost. Kjøkkenet v/ [Leif Are Nilsen|no] sjekker med Fjordland og Gilde.
14.03: Sol og mildvær, beboerne på 2. etasje spiste is på terrassen.` },

  { slag: "testament", tekst: `TESTAMENT

Undertegnede, [Ragnhild Irene de Vries|nl], f. 12.04.1944, bosatt i Fridtjof Nansens vei 17, 0369 Oslo, erklærer herved som min siste vilje:

1. Min sønn [Pieter de Vries|nl] og min datter [Annelise de Vries Storm|nl] arver likt alt jeg etterlater meg, med unntak av det som følger av punkt 2 og 3.

2. Maleriet «Vinternatt i Rondane» etter [Harald Sohlberg|] (kopi) og min mors sølvtøy fra David-Andersen testamenteres til mitt barnebarn [Sofie Amalie Storm|no].

3. Kr 200 000 gis til Kirkens Bymisjon og kr 100 000 til Leger Uten Grenser.

4. Hytta på Hvaler skal ikke selges så lenge [Pieters|nl] barn ønsker å bruke den.

5. Til bobestyrer oppnevnes advokat [Carl-Fredrik von Hirsch|de] i advokatfirmaet Wikborg Rein. Skulle advokat [von Hirsch|de] være forhindret, oppnevnes advokat [Ida Marie Thorsen|no].

Oslo, 3. februar 2025

[Ragnhild Irene de Vries|nl]

Vi undertegnede vitner bekrefter at testator har undertegnet dette testamentet i vårt nærvær, at hun er ved full sans og samling, og at vi er til stede samtidig etter testators ønske.

Vitne 1: [Hege Skaug|no], sykepleier, Thereses gate 22, 0358 Oslo
Vitne 2: [Khalid bin Saeed Al-Amri|ar], ingeniør, Ole Vigs gate 8, 0366 Oslo` },

  { slag: "intervjutranskripsjon", tekst: `Transkripsjon – intervju 7, prosjektet «Å bli lærer i et nytt land»
Intervjuer: [Mari Tveit|no]. Informant: [Nadia Rahimi|fa]. Dato: 21.11.2024. Varighet: 48 min.

INT: Takk for at du stiller opp. Kan du fortelle litt om deg selv?
INF: Ja. Jeg heter [Nadia|fa], jeg er 34 og kom fra Herat i 2015. Nå jobber jeg som lærer på Gran skole i Groruddalen.
INT: Hvordan var det å komme til Norge?
INF: Først bodde vi på mottaket i Vardø. Det var mørkt og kaldt (ler). Min mann, [Javid|fa], fikk jobb på fiskebruket. En dame fra Frivilligsentralen, [Berit Isaksen|no], lærte meg norsk hver tirsdag. Hun er som en mor for meg.
INT: Har dere fortsatt kontakt?
INF: Ja, ja. [Berit|no] kom i bryllupet til broren min, [Farid|fa], i fjor. Og hun ringer [Javid|fa] på bursdagen hans.
INT: Du nevnte en lærer på lærerutdanningen?
INF: [Kjetil|no]… [Kjetil Bråten|no], på OsloMet. Han sa: «[Nadia|fa], du må ikke be om unnskyldning for aksenten.» Det glemmer jeg aldri.
INT: Og elevene?
INF: (ler) De kaller meg bare [Nadia|fa]. Noen av dem, som [Sumaya|so] og [Dawit|ti], kom også som flyktninger, så vi forstår hverandre.
INT: Er det noe du vil legge til?
INF: Bare takk. Og hils [Sigrun|no] – [Sigrun Aasen|no], som var rektor på Gran da jeg begynte.

Opptaket slettes etter transkribering. Ansvarlig: [Mari Tveit|no], Institutt for lærerutdanning, Universitetet i Oslo.` },

  { slag: "individuell plan", tekst: `Individuell plan – ansvarsgruppemøte
Gjelder: [Aleksander Kowalczyk|pl], f. 2009
Møtedato: 6. januar 2025, Stovner helsestasjon

Ansvarsgruppe
- Koordinator: [Hanne-Lise Bøe|no], ergoterapeut, bydel Stovner
- Mor: [Joanna Kowalczyk|pl]
- Far: [Marek Kowalczyk|pl] (deltok på Teams)
- Kontaktlærer: [Svein Tore Myhre|no], Haugen skole
- Fysioterapeut: [Thuy Linh Tran|vi]
- Spesialpedagog: [Kavitha Rajendran|ta], PPT
- Lege: dr. [Rashid Mahmood|ur], Vestli legesenter

Status
[Aleksander|pl] har hatt en god høst. Han går nå uten krykker innendørs. [Myhre|no] forteller at han deltar i gym med tilrettelegging. Mor ønsker at [Aleks|pl] får være med på leirskolen på Sjusjøen i april. [Tran|vi] mener det er mulig med elektrisk rullestol og en assistent.

Tiltak
1. [Bøe|no] søker Nav Hjelpemiddelsentral om lånerullestol innen 1. februar.
2. PPT v/ [Kavitha Rajendran|ta] oppdaterer den sakkyndige vurderingen.
3. Skolen skaffer assistent til leirskolen; [Svein Tore|no] avklarer med rektor [Nils Kr. Andersen|no].
4. Dr. [Mahmood|ur] henviser til Sunnaas sykehus for vurdering av ny ortose.

Neste møte: 14. april kl. 14.00.
Referent: [Hanne-Lise Bøe|no]` },

  { slag: "tilsynsrapport", tekst: `Rapport etter tilsyn – Nordre Aker Bygg AS
Arbeidstilsynet, region Øst-Viken. Saksnr. 2025/4471

Tilsynsdato: 19. februar 2025
Byggeplass: Carl Berners plass 3, Oslo
Fra virksomheten møtte: daglig leder [Jan Erik Jacobsen|no], anleggsleder [Mindaugas Petrauskas|lt], verneombud [Tomas Kazlauskas|lt] og tillitsvalgt [Rasmus Hjort Pedersen|da].
Fra Arbeidstilsynet: inspektørene [Grete Iversen|no] og [Juha Leinonen|fi].

Funn
Ved befaringen arbeidet seks personer på stillaset. To av dem, [Paweł Zieliński|pl] og [Vytautas Jonaitis|lt], hadde ikke fallsikring. [Petrauskas|lt] opplyste at selene var sendt til kontroll hos Ramirent. Virksomheten kunne ikke vise HMS-kort for [Zieliński|pl], som etter det opplyste startet i januar.

Stein og emballasje lå løst på stillaset i fjerde etasje. Verneombudet [Kazlauskas|lt] hadde meldt fra om dette skriftlig 2. februar uten at det ble fulgt opp.

Pålegg
1. Arbeid i høyden skal ikke utføres uten fallsikring. Frist: straks.
2. Alle arbeidstakere skal ha gyldig HMS-kort. Frist: 5. mars 2025.
3. Virksomheten skal rydde stillaset og dokumentere rutine for orden. Frist: 5. mars 2025.

Ansvarlig for oppfølging i virksomheten: [J. E. Jacobsen|no].
Kontaktperson i Arbeidstilsynet: [Grete Iversen|no], tlf. 73 19 97 00.` },

  { slag: "bryllupsprogram", tekst: `Program for bryllupsfesten til [Ida|no] og [Ahmed|ar]
Lørdag 21. juni, Villa Sole på Tjøme

15.00 Vielse i Tjøme kirke ved sogneprest [Kristian Hvidsten|no]
17.00 Velkomstdrink i hagen. Musikk ved Trio Bris
18.00 Middag. Toastmastere: brudens bror [Martin Sæle|no] og brudgommens kusine [Yasmin El-Sayed|ar]

Taler
– Brudens far, [Tor Egil Sæle|no]
– Brudgommens mor, [Hoda Mansour|ar]
– Forlover [Camilla Strand-Øien|no]
– Forlover [Karim El-Sayed|ar]
– Bestemor [Åse Sæle|no] (85) – hun har lovet å holde det kort!
– Venninne fra Åbo, [Venla Mäkinen|fi]

22.00 Kake og dans. Første dans: «Vem kan segla förutan vind»
01.30 Buss til Tønsberg

Praktisk
Overnatting på Engø Gård. Sol eller regn: middagen er i låven. Har du spørsmål, ring [Martin|no] på 988 12 345 eller [Yasmin|ar] på 402 33 781. Ønskeliste finner du hos Tilbords.

Vi gleder oss til å feire med dere!
[Ida Sæle|no] og [Ahmed Mansour|ar]` },

  { slag: "forliksklage", tekst: `FORLIKSKLAGE
Til: Forliksrådet i Bærum

Klager: [Hilde Kristine Grøtta|no], Johan Bojers vei 9, 1344 Haslum
Innklaget: Vestby Tak & Fasade AS, org.nr. 918 224 771, v/ daglig leder [Dariusz Lewandowski|pl]

Saken gjelder
Klager inngikk 12. mai 2024 avtale med innklagede om omlegging av tak på enebolig. Arbeidet ble utført av [Lewandowski|pl] og to ansatte, [Oleksandr Melnyk|uk] og en [Giedrius|lt] (etternavn ukjent for klager).

Etter regnværet 3. september lekket det inn på soverommet til datteren [Emilie|no]. Naboen, [Rune Fossli|no], så samme dag at takrennene ikke var festet.

[Grøtta|no] har reklamert skriftlig tre ganger, sist 1. oktober. Innklagede svarte ved [Dariusz|pl] at lekkasjen skyldtes «ekstremvær». Takstmann [Bjørn Olav Tveter|no] fra Asker Takst har konkludert med at beslagene er feil montert.

Bevis
1. Kontrakt datert 12.05.2024
2. Bilder tatt av [Rune Fossli|no]
3. Takstrapport fra [Tveter|no], datert 20.10.2024

Vitner: [Rune Fossli|no], [Astrid Grøtta Hovland|no]

Påstand
Vestby Tak & Fasade AS dømmes til å betale kr 84 500 til [Hilde Kristine Grøtta|no], med tillegg av sakskostnader.

Haslum, 14. november 2024
[Hilde K. Grøtta|no]` },

  { slag: "reinbeitedistrikt", tekst: `Protokoll fra årsmøte i reinbeitedistrikt 22
Sted: Samfunnshuset i Kvalsund, 28. april 2025

Til stede: [Johan Mikkel Sara|sa], [Máret Ánne Eira|sa], [Nils Peder Gaup|sa], [Biret Risten Turi|sa], [Isak Mathis Hætta|sa] og [Ánte Mihkkal Buljo|sa]
Fra Statsforvalteren: seniorrådgiver [Kirsti Nymo|no]

Sak 1 Valg av møteleder
[Johan Mikkel Sara|sa] ble valgt. [Biret Risten|sa] førte protokollen.

Sak 2 Reintall
Distriktet har 2 140 dyr. [Gaup|sa] orienterte om tap til ørn, jerv og bjørn på Seiland. [Máret Ánne|sa] mener rovviltkompensasjonen fra Miljødirektoratet er for lav.

Sak 3 Vindkraft
Finnmark Kraft har varslet planer om vindpark på Fálesnuorri. [Hætta|sa] og [Buljo|sa] la fram uttalelsen fra Sametinget. Vedtak: Distriktet går imot planene. Enstemmig.

Sak 4 Slakting
[Isak Mathis|sa] tar kontakt med [Leif-Arne Mathisen|no] hos Finnmark Rein AS om slaktedatoer i Karasjok.

Sak 5 Eventuelt
[Nils Peder|sa] takket [Kirsti Nymo|no] for besøket. Neste møte holdes etter kalvmerkingen i juli, hos [Saras|sa] i Repparfjord.

[Johan Mikkel Sara|sa]  [Biret Risten Turi|sa]` },
];

const ukjent = (ord: string) => {
  const n = storForbokstav(ord.toLocaleLowerCase("nb-NO"));
  return !erFornavn(n) && !erEtternavn(n) && !erSvaktFornavn(n) && !erSvaktEtternavn(n) && !erVanligOrd(n.toLocaleLowerCase("nb-NO"));
};

interface Navn extends Plantet { opphav: string; ukjent: boolean; form: string }

/** A document's text with its marked names' spans; a mark with no origin is a person word not counted in recall. */
const bygg = (tekst: string) => fraMerket<Navn>(tekst, (vis, kode) => {
  const ord = vis.split(/[\s-]+/).map((o) => o.replace(/[.'’]/g, "")).filter((o) => o.length > 1);
  return { vis, opphav: OPPHAV[kode], ukjent: ord.some((o) => ukjent(o.replace(/s$/, "")) && ukjent(o)), form: vis === vis.toLocaleLowerCase("nb-NO") ? "små bokstaver" : /\s/.test(vis.trim()) ? "fullt navn" : "ett ord" };
});

const perSlag = new Map<string, Telling>(), perOpphav = new Map<string, Telling>(), perKjent = new Map<string, Telling>(), perForm = new Map<string, Telling>();
const iFunn = new Map<string, Telling>();
const falske = new Map<string, Falske>([["personfunn", { ord: 0, falske: 0, eksempler: [] }], ["i kopien", { ord: 0, falske: 0, eksempler: [] }]]);
const bom: string[] = [];
const ordAv = (t: string) => ordI(t, 0, t.length).length;

/**
 * The places the cleaned copy replaces: every finding (a name inside a health
 * sentence goes with the sentence) and every occurrence the search list finds;
 * the person ones are those a false person is counted on.
 */
function iKopien(tekst: string, id: string, funn: ReturnType<typeof finnFunn>) {
  const liste = byggSokeliste(funn, [{ id, text: tekst }]);
  const kart: Kodekart = new Map(liste.map((o, i) => [o.entityKey, `[${o.type === "person" ? "P" : "X"}${i}]`]));
  const forekomster = finnForekomster(tekst, liste, kart, id).map((sp) => ({ start: sp.start, end: sp.end, text: tekst.slice(sp.start, sp.end), person: sp.token.startsWith("[P") }));
  const personer = funn.filter((f) => f.type === "person");
  const nyePersoner = forekomster.filter((o) => o.person && !personer.some((p) => p.start <= o.start && o.end <= p.end));
  return { byttet: [...funn, ...forekomster], personer: [...personer, ...nyePersoner] };
}

const ALLE = [...DOKUMENTER, ...NYE, ...USETTE, ...TREDJE, ...FJERDE, ...FEMTE];
const perSett = new Map<string, Telling>(), perSettFunn = new Map<string, Telling>();
const falskePerSett = new Map<string, Falske>();
const sett = (nr: number) =>
  nr < DOKUMENTER.length ? "første 32 (rettet etter)"
    : nr < DOKUMENTER.length + NYE.length ? "8 skrevet etter første retting"
    : nr < DOKUMENTER.length + NYE.length + USETTE.length ? "5 usette (ikke rettet etter)"
    : nr < DOKUMENTER.length + NYE.length + USETTE.length + TREDJE.length ? "10 i tredje sett"
    : nr < ALLE.length - FEMTE.length ? "12 i fjerde sett"
    : "11 i femte sett";
for (const [nr, d] of ALLE.entries()) {
  const b = bygg(d.tekst);
  const ordtall = ordAv(b.tekst);
  if (ordtall < 90 || ordtall > 420) console.warn(`dokument ${nr} (${d.slag}) har ${ordtall} ord`);
  const id = `dok-${nr}`;
  const funn = finnFunn(b.tekst, id);
  const personer = funn.filter((f) => f.type === "person");
  const kopi = iKopien(b.tekst, id, funn);
  const dektFunn = dekning(b.tekst, personer), dektKopi = dekning(b.tekst, kopi.byttet);
  for (const { s, e, navn } of b.spenn) {
    tell(iFunn, "personfunn", dektFunn(s, e));
    tell(perSettFunn, sett(nr), dektFunn(s, e));
    const t = dektKopi(s, e);
    tell(perSlag, d.slag, t);
    tell(perOpphav, navn.opphav, t);
    tell(perKjent, navn.ukjent ? "minst ett ord ukjent" : "alle ord i leksikonet", t);
    tell(perForm, navn.form, t);
    tell(perSett, sett(nr), t);
    if (t.dekket < t.av) bom.push(`${nr} ${d.slag} / ${navn.opphav}: ${navn.vis}${t.dekket ? " (delvis)" : ""}`);
  }
  const merket = [...b.spenn, ...b.ekstra];
  for (const [k, p] of [["personfunn", personer], ["i kopien", kopi.personer]] as const) {
    const t = falske.get(k)!, før = t.eksempler.length;
    tellFalske(t, b.tekst, p, merket);
    for (let j = før; j < t.eksempler.length; j++) t.eksempler[j] = `${nr}:${t.eksempler[j]}`;
    const nøkkel = `${sett(nr)}, ${k}`;
    if (!falskePerSett.has(nøkkel)) falskePerSett.set(nøkkel, { ord: 0, falske: 0, eksempler: [] });
    tellFalske(falskePerSett.get(nøkkel)!, b.tekst, p, merket);
  }
}

const navnTall = [...perSlag.values()].reduce((a, t) => a + t.navn, 0);
console.log(`${ALLE.length} dokumenter, ${navnTall} navn; dekning i den rensede kopien`);
const sum = skrivTabell("Dokumentslag", perSlag, 24);
skrivTabell("Opphav", perOpphav, 24);
skrivTabell("Leksikon", perKjent, 24);
skrivTabell("Form", perForm, 24);
skrivTabell("Sett", perSett, 32);
skrivTabell("Sett, bare personfunnene", perSettFunn, 32);
skrivSum(sum);
const f = iFunn.get("personfunn")!;
console.log(`Bare personfunnene: ${((100 * f.hele) / f.navn).toFixed(1)} % hele`);
skrivFalske(falske, 24);
skrivFalske(falskePerSett, 44);
if (process.argv.includes("--vis")) {
  const nr = Number(process.argv[process.argv.indexOf("--vis") + 1]);
  const b = bygg(ALLE[nr].tekst);
  for (const f of finnFunn(b.tekst, "vis")) console.log(f.type, JSON.stringify(f.text), f.confidence, f.helhet ?? "");
}
if (process.argv.includes("--bom")) {
  console.log(`\nBommet i kopien (${bom.length}):\n  ${bom.join("\n  ")}`);
  for (const [k, t] of falske) if (t.eksempler.length) console.log(`\nFalske, ${k} (${t.eksempler.length}):\n  ${t.eksempler.join("  ")}`);
}
