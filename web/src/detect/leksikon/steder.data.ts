// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const stedsnavn = // 1022 navn
  `
administrative afghanistan africa african agder akershus albania algeria algerie alna alstahaug alta
alvdal alver america american amerikansk andorra andøy angola anguilla ankenes antarctica antarktika
antigua arab arabia aremark arendal argentina argentine armenia arna aruba ascension aserbajdsjan
asker askim askvoll askøy aukra aure aurland aurskog-høland austevoll australia austrheim austria
averøy azerbaijan bahamas bahamassambandet bahrain balsfjord bamble bangladesh barbados barbuda
bardu barthélemy beiarn bekkelaget bekkestua belarus belgia belgium belize benin bergen bergenhus
berlevåg bermuda bhutan billingstad biltema bindal birkenes bislett bjerke bjerkreim bjørnafjorden
bodø bokn bolivarian bolivia bonaire boots borgenhaugen bosnia botswana bouvet bouvetøya brandbu
brasil brazil bremanger bring britain british brumunddal brunei bryne brønnøy brønnøysund bulgaria
bunnpris burkina burundi buskerud bygland bykle byåsen bærum bø bøler bømlo bønes båtsfjord cabo
caicos caicosøyene caledonia cambodia cameroon canada cayman caymanøyene central chad chile china
christmas christmasøya city clas cocos colombia color commonwealth comoros confederation congo cook
cookøyene coop costa côte croatia cuba cubus cunha curaçao cyprus czech czechia danmark darussalam
democratic den denmark det djibouti dnb dominica dominican dovre drammen drangedal dressmann drøbak
duchy dutch dyrøy dønna eastern ecuador egersund egypt eidfjord eidskog eidsvoll eiganes eigersund
ekeberg elfenbenskysten elkjøp elverum emirates enebakk engerdal equatorial equinor eritrea estland
estonia eswatini ethiopia etiopia etne etnedal eustatius evenes evje extra falkland falklandsøyene
fana faroe farsund faso fauske federal federated federation federative fedje fiji fijiøyene
filippinene finland finnmark finnsnes fitjar fjaler fjellhamar fjord fjordline flakstad flatanger
flekkefjord flesberg florø flytoget flå folkerepublikken folldal forbundsrepublikken fornebu
fosnavåg france frankrike fransk franske fredrikstad frei frekhaug french frogn frogner froland
frosta frøya furuset futuna futunaøyene fyllingsdalen fyresdal fyrstedømmet færder færøyene
føderasjonen førde gabon gabonese gambia gamlebyen gamvik gausdal georgia germany ghana gibraltar
gildeskål giske gjemnes gjensidige gjerdrum gjerstad gjesdal gjøvik gloppen gol gran grand grane
gratangen great greece greenland grenada grenadinene grenadines gressvik greåker grimstad grong
grorud grue grünerløkka grønland grålum guadeloupe guam guatemala guernsey guiana guinea gulen
gullaug guyana göteborg hadsel hafrsfjord haiti hakadal halden hamar hamarøy hammerfest haram hareid
harstad hashemite hasvik hattfjelldal haugesund heard heim heimdal helena hellas hellenic
helsingfors hemnes hemsedal herzegovina herøy hillevåg hinna hitra hjartdal hjelmeland hm hokksund
hol hole holmestrand holmlia holtålen holy hommersåk honduras hong hongkong horten hundvåg hungary
hunndalen hurdal hurtigruten hustadvika hvaler hviterussland hydro hyllestad hægebostad hønefoss
høvik høyanger høylandet hå ibestad ice iceland if ikea ila independent inderøy india indiahavet
indian indonesia innlandet irak iran iraq ireland irland isdalstø islamic island islands isle israel
italia italian italy iveland jamaica jan japan jemen jersey jessheim jevnaker joker jomfruøyene
jomfruøyer jordan jysk jørpeland kambodsja kamerun kampen kapp karasjok karlsøy karmøy kasakhstan
kautokeino kazakhstan keeling kenya kina kingdom kinn kinsarvik kirgisistan kiribati kirkenes kitts
kiwi klepp kleppe kleppestø kokosøyene kolbotn komorene komplett kong kongedømmet kongeriket kongo
kongsberg kongsvinger kopervik korea kragerø kristiansand kristiansund kroatia krødsherad kråkerøy
kuwait kvaløya kvaløysletta kvam kvinesdal kvinnherad kviteseid kvitsøy kvæfjord kvænangen kypros
kyrgyz kyrgyzstan københavn kåfjord lade lakselv laksevåg landås langesund lanka lao laos larvik
latvia lavangen lebanese lebanon lebesby leirfjord leka leone lerkendal lesja lesotho levanger
libanon liberia libya liechtenstein lier lierne lillehammer lillesand lillestrøm lindesnes lindex
litauen lithuania loddefjord lom loppa lucia lund lunner lurøy luster luxembourg lyngdal lyngen
lysaker lærdal lødingen lørenskog løten macao macedonia madagascar madagaskar madla majorstuen
malawi malaysia maldivene maldives mali malmö malta malvik malvinas man mandal mariana marino marker
marokko marshall marshalløyene martin martinique masfjorden mauretania mauritania mauritius mayen
mayotte melhus melsomvik meløy meny meråker mexican mexico micronesia midt-telemark mikronesia
mikronesiaføderasjonen mindre minor miquelon modalen modum moholt molde moldova monaco mongolia
montenegro montserrat morocco mosambik mosjøen moskenes moss mozambique myanmar myanmarunionen mysen
møhlenpris målselv måløy maarten måsøy nam namibia namsos namsskogan nannestad narvesen narvik nauru
nav nederland nepal nes nesbru nesbyen nesna nesodden nesoddtangen nesseby nesttun netherlands nevis
new nicaragua niger nigeria nissedal nittedal niue nome nord-aurdal nord-fron nord-odal nordea
nordfjordeid nordkapp nordland nordnes nordreisa nordstrand norfolk norfolkøya norge norheimsund
north northern norway norwegian notodden nsb nyborg nærøysund nøtterøy obs ocean odda odense ohlson
oman oppdal oppegård orkanger orkla orkland os osen oslo osterøy ottestad outlying overhalla
pakistan palau palestina palestine panama papua paradis paraguay peru philippines pierre pitcairn
plurinational poland polen polynesia porsanger porsgrunn portugal portuguese posten power
principality principe príncipe province puerto qatar rakkestad rana randaberg ranheim raufoss rauma
region rema rendalen rennebu republic republikken réunion reykjavik rica rico rindal ringebu
ringerike ringsaker risør rogaland rognan rollag rolvsøy romania romsås russian ruter rwanda
rwandese rygge rykkinn rælingen røa rødøy røros rørvik røst røyrvik rådal råde saba sagene sahara
saint salangen salomonøyene saltdal salvador samnanger samoa samveldet san sandane sande sandefjord
sandnes sandnessjøen sandvika sandviken sandwich sao são sarpsborg sas sauda saudi saupstad
schibsted see sel selbu seljord sellebakk sem senegal senja serbia seychellene seychelles sierra
sigdal siljan singapore singsås sinsen sint sirdal skatteetaten skaun skedsmokorset ski skien
skiptvet skjeberg skjervøy skjåk skollenborg slovak slovakia slovenia smøla snåsa socialist sogndal
sokndal sola solomon solund somalia sortland south southern spain spania spar special spydeberg sri
stabekk stad stange state staten states stathelle statoil stavanger stavern steigen steinkjer
stjørdal stockholm stokke stor-elvdal storbritannia stord storebrand storfjord storhaug
storhertugdømmet storslett stovner strand stranda straume strinda stryn strømmen sudan sula suldal
sultanate sultanatet sunndal sunnfjord surinam suriname surnadal svalbard sveio sveits sverige
svolvær swasiland sweden swiss switzerland sykkylven syria syrian søgne sømna sør-aurdal sør-fron
sør-odal sør-varanger sørfold sørreisa tadsjikistan taiwan tajikistan tana tananger tanzania tasta
tau telemark telenor telia territories territory thailand the tiller time tingvoll tinn tistedal
tjeldsund tobago togo togolese tokelau tokke tolga tolvsrød tome tomé tonga torp torshov tranby
trinidad tristan trofors troms tromsdalen tromsø trondheim tryg trysil træna trøndelag tsjad
tsjekkia tunisia turkmenistan turks tuvalu tvedestrand tydal tynset türkiye tyskland tysnes tysvær
tønsberg tøyen uganda ukraina ukraine ullensaker ullensvang ullern ulset ulstein ulvik ungarn union
united uppsala uruguay usbekistan utsira uzbekistan vadsø vaksdal valle vang vanse vanuatu vanylven
vardø vatican vatikanstaten vear vefsn vega vegårshei venezuela vennesla verdal verde vestby
vestfold vestland vestnes vestvågøy vevelstad viet vietnam vik vincent vindafjord vinderen vinje
vinmonopolet virgin vita volda vollen voss vy værøy vøyenenga vågan vågå våler vålerenga wallis
western widerøe xxl yara yemen ytrebygda zalando zambia zealand zimbabwe øksnes ørland ørsta
østensjø østerrike østfold øyer øygarden åbo åfjord ågotnes ål åland aalborg ålesund ålgård åmli
åmot årdal aarhus årstad ås åsane åseral åsnes
`;
