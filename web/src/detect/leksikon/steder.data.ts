// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const stedsnavn = // 1092 navn
  `
accra administrative afghanistan africa african agder akershus albania algeria algerie alna
alstahaug alta alvdal alver america american amerikansk andorra andøy angola anguilla ankara ankenes
antarctica antarktika antigua arab arabia aremark arendal argentina argentine armenia arna aruba
ascension aserbajdsjan asker askim askvoll askøy asmara athen aukra aure aurland aurskog-høland
austevoll australia austrheim austria averøy azerbaijan bagdad bahamas bahamassambandet bahrain
balsfjord bamako bamble bangkok bangladesh barbados barbuda bardu barthélemy beiarn beijing beirut
bekkelaget bekkestua belarus belgia belgium belize benin bergen bergenhus berlevåg berlin bermuda
bhutan billingstad biltema bindal birkenes bislett bjerke bjerkreim bjørnafjorden bodø bogotá bokn
bolivarian bolivia bonaire boots borgenhaugen bosnia botswana bouvet bouvetøya brandbu brasil brazil
bremanger bring britain british brumunddal brunei bryne brønnøy brønnøysund budapest bulgaria
bunnpris burkina burma burundi buskerud bygland bykle byåsen bærum bø bøler bømlo bønes båtsfjord
cabo caicos caicosøyene caledonia cambodia cameroon canada canberra caracas cayman caymanøyene
central chad chile china christmas christmasøya city clas cocos colombia colombo color commonwealth
comoros confederation congo cook cookøyene coop costa côte croatia cuba cubus cunha curaçao cyprus
czech czechia dakar damaskus danmark darussalam delhi democratic den denmark det dhaka djibouti dnb
dominica dominican dovre drammen drangedal dressmann drøbak dublin duchy dutch dyrøy dønna eastern
ecuador egersund egypt eidfjord eidskog eidsvoll eiganes eigersund ekeberg elfenbenskysten elkjøp
elverum emirates enebakk engerdal england equatorial equinor eritrea estland estonia eswatini
ethiopia etiopia etne etnedal eustatius evenes evje extra falkland falklandsøyene fana faroe farsund
faso fauske federal federated federation federative fedje fiji fijiøyene filippinene finland
finnmark finnsnes fitjar fjaler fjellhamar fjord fjordline flakstad flatanger flekkefjord flesberg
florø flytoget flå folkerepublikken folldal forbundsrepublikken fornebu fosnavåg france frankrike
fransk franske fredrikstad frei frekhaug french frogn frogner froland frosta frøya furuset futuna
futunaøyene fyllingsdalen fyresdal fyrstedømmet færder færøyene føderasjonen førde gabon gabonese
gambia gamlebyen gamvik gausdal georgia germany ghana gibraltar gildeskål giske gjemnes gjensidige
gjerdrum gjerstad gjesdal gjøvik gloppen gol gran grand grane gratangen great greece greenland
grenada grenadinene grenadines gressvik greåker grimstad grong grorud grue grünerløkka grønland
grålum guadeloupe guam guatemala guernsey guiana guinea gulen gullaug guyana göteborg hadsel
hafrsfjord haiti hakadal halden hamar hamarøy hammerfest hanoi haram hareid harstad hashemite hasvik
hattfjelldal haugesund havanna heard heim heimdal helena hellas hellenic helsingfors helsinki hemnes
hemsedal herzegovina herøy hillevåg hinna hitra hjartdal hjelmeland hm hokksund hol hole holmestrand
holmlia holtålen holy hommersåk honduras hong hongkong horten hundvåg hungary hunndalen hurdal
hurtigruten hustadvika hvaler hviterussland hydro hyllestad hægebostad hønefoss høvik høyanger
høylandet hå ibestad ice iceland if ikea ila independent inderøy india indiahavet indian indonesia
innlandet irak iran iraq ireland irland isdalstø islamabad islamic island islands isle israel
istanbul italia italian italy iveland jakarta jamaica jan japan jemen jersey jessheim jevnaker joker
jomfruøyene jomfruøyer jordan jysk jørpeland kabul kairo kambodsja kamerun kampen kapp karasjok
karlsøy karmøy kasakhstan kautokeino kazakhstan keeling kenya khartoum kiev kina kingdom kinn
kinsarvik kirgisistan kiribati kirkenes kitts kiwi klepp kleppe kleppestø kokosøyene kolbotn
komorene komplett kong kongedømmet kongeriket kongo kongsberg kongsvinger kopervik korea kosovo
kragerø kristiansand kristiansund kroatia krødsherad kråkerøy kuwait kvaløya kvaløysletta kvam
kvinesdal kvinnherad kviteseid kvitsøy kvæfjord kvænangen kyiv kyjiv kypros kyrgyz kyrgyzstan
københavn kåfjord lade lagos lakselv laksevåg landås langesund lanka lao laos larvik latvia lavangen
lebanese lebanon lebesby leirfjord leka leone lerkendal lesja lesotho levanger libanon liberia libya
liechtenstein lier lierne lillehammer lillesand lillestrøm lima lindesnes lindex lisboa litauen
lithuania loddefjord lom london loppa lucia lund lunner lurøy luster luxembourg lyngdal lyngen
lysaker lærdal lødingen lørenskog løten macao macedonia madagascar madagaskar madla madrid
majorstuen makedonia malawi malaysia maldivene maldives mali malmö malta malvik malvinas man mandal
manila mariana marino marker marokko marshall marshalløyene martin martinique masfjorden mauretania
mauritania mauritius mayen mayotte melhus melsomvik meløy meny meråker mexican mexico micronesia
midt-telemark mikronesia mikronesiaføderasjonen mindre minor minsk miquelon modalen modum mogadishu
moholt molde moldova monaco mongolia montenegro montserrat morocco mosambik mosjøen moskenes moskva
moss mozambique myanmar myanmarunionen mysen møhlenpris målselv måløy maarten måsøy nairobi nam
namibia namsos namsskogan nannestad narvesen narvik nauru nav nederland nepal nes nesbru nesbyen
nesna nesodden nesoddtangen nesseby nesttun netherlands nevis new nicaragua niger nigeria nissedal
nittedal niue nome nord-aurdal nord-fron nord-odal nordea nordfjordeid nordkapp nordland nordnes
nordreisa nordstrand norfolk norfolkøya norge norheimsund north northern norway norwegian notodden
nsb nyborg nærøysund nøtterøy obs ocean odda odense ohlson oman oppdal oppegård orkanger orkla
orkland os osen oslo osterøy ottawa ottestad outlying overhalla pakistan palau palestina palestine
panama papua paradis paraguay paris peking peru philippines pierre pitcairn plurinational poland
polen polynesia porsanger porsgrunn portugal portuguese posten power praha principality principe
príncipe province puerto qatar rabat rakkestad rana randaberg ranheim raufoss rauma region rema
rendalen rennebu republic republikken réunion reykjavik rica rico riga rindal ringebu ringerike
ringsaker risør rogaland rognan rollag rolvsøy roma romania romsås russian russland ruter rwanda
rwandese rygge rykkinn rælingen røa rødøy røros rørvik røst røyrvik rådal råde saba sagene sahara
saint salangen salomonøyene saltdal salvador samnanger samoa samveldet san sandane sande sandefjord
sandnes sandnessjøen sandvika sandviken sandwich santiago sao são sarpsborg sas sauda saudi saupstad
schibsted see sel selbu seljord sellebakk sem senegal senja seoul serbia seychellene seychelles
sierra sigdal siljan singapore singsås sinsen sint sirdal skatteetaten skaun skedsmokorset ski skien
skiptvet skjeberg skjervøy skjåk skollenborg skottland slovak slovakia slovenia smøla snåsa
socialist sogndal sokndal sola solomon solund somalia sortland south southern spain spania spar
special spydeberg sri stabekk stad stange state staten states stathelle statoil stavanger stavern
steigen steinkjer stjørdal stockholm stokke stor-elvdal storbritannia stord storebrand storfjord
storhaug storhertugdømmet storslett stovner strand stranda straume strinda stryn strømmen sudan sula
suldal sultanate sultanatet sunndal sunnfjord surinam suriname surnadal svalbard sveio sveits
sverige svolvær swasiland sweden swiss switzerland sykkylven syria syrian søgne sømna sør-aurdal
sør-fron sør-odal sør-varanger sørfold sørreisa tadsjikistan taiwan tajikistan tallinn tana tananger
tanzania tasta tau teheran telemark telenor telia territories territory thailand the tibet tiller
time tingvoll tinn tistedal tjeldsund tobago togo togolese tokelau tokke tokyo tolga tolvsrød tome
tomé tonga torp torshov tranby trinidad tripoli tristan trofors troms tromsdalen tromsø trondheim
tryg trysil træna trøndelag tsjad tsjekkia tunis tunisia turkmenistan turks tuvalu tvedestrand tydal
tynset tyrkia türkiye tyskland tysnes tysvær tønsberg tøyen uganda ukraina ukraine ullensaker
ullensvang ullern ulset ulstein ulvik ungarn union united uppsala uruguay usa usbekistan utsira
uzbekistan vadsø vaksdal valle vang vanse vanuatu vanylven vardø vatican vatikanstaten vear vefsn
vega vegårshei venezuela vennesla verdal verde vestby vestfold vestland vestnes vestvågøy vevelstad
viet vietnam vik vilnius vincent vindafjord vinderen vinje vinmonopolet virgin vita volda vollen
voss vy værøy vøyenenga vågan vågå våler vålerenga wales wallis warszawa washington western widerøe
wien xxl yara yemen ytrebygda zalando zambia zealand zimbabwe øksnes ørland ørsta østensjø østerrike
østfold øyer øygarden åbo åfjord ågotnes ål åland aalborg ålesund ålgård åmli åmot årdal aarhus
årstad ås åsane åseral åsnes
`;

export const stedsfraser = // 296 ordpar, _ mellom ordene
  `
administrative_region african_republic american_samoa amerikansk_samoa arab_emirates arab_republic
argentine_republic austre_åmøy bolivarian_republic bouvet_island british_indian british_virgin
brunei_darussalam burkina_faso bærums_verk cabo_verde caicos_islands cayman_islands central_african
christmas_island city_state cook_islands costa_rica czech_republic democratic_republic
democratic_socialist dominican_republic eastern_republic eidsvoll_verk el_salvador equatorial_guinea
falkland_islands faroe_islands federal_democratic federal_republic federated_states
federative_republic folkerepublikken_bangladesh folkerepublikken_kina forbundsrepublikken_brasil
forbundsrepublikken_nigeria forbundsrepublikken_somalia forbundsrepublikken_tanzania
forbundsrepublikken_tyskland fransk_guyana fransk_polynesia french_guiana french_polynesia
french_republic french_southern frolands_verk fyrstedømmet_andorra fyrstedømmet_liechtenstein
fyrstedømmet_monaco gabonese_republic gamle_fredrikstad grand_duchy great_britain grue_finnskog
halsnøy_kloster hashemite_kingdom heard_island hellenic_republic holy_see hong_kong
independent_state indian_ocean indre_arna indre_billefjord indre_fosen indre_kvarøy indre_nærøy
indre_østfold islamic_republic italian_republic jan_mayen kapp_verde kardemomme_by klepp_stasjon
kong_special kongedømmet_bahrain kongeriket_belgia kongeriket_bhutan kongeriket_danmark
kongeriket_eswatini kongeriket_kambodsja kongeriket_lesotho kongeriket_marokko kongeriket_nederland
kongeriket_norge kongeriket_spania kongeriket_sverige kongeriket_thailand kongeriket_tonga
kragerø_skjærgård kyrgyz_republic lebanese_republic løkken_verk macao_special mariana_islands
marshall_islands mcdonald_islands mexican_states midtre_gauldal minor_outlying nedre_eggedal
nedre_heidal nedre_vats nes_verk new_caledonia new_guinea new_zealand nordre_follo nordre_frogn
nordre_land nordre_seiland nordre_toten norfolk_island north_korea north_macedonia northern_ireland
northern_mariana ocean_territory outlying_islands papua_new plurinational_state portuguese_republic
puerto_rico republikken_albania republikken_angola republikken_argentina republikken_armenia
republikken_aserbajdsjan republikken_benin republikken_botswana republikken_bulgaria
republikken_burundi republikken_chile republikken_colombia republikken_costa republikken_cuba
republikken_djibouti republikken_ecuador republikken_el republikken_elfenbenskysten
republikken_estland republikken_fijiøyene republikken_filippinene republikken_finland
republikken_frankrike republikken_gabon republikken_gambia republikken_ghana republikken_guatemala
republikken_guinea republikken_haiti republikken_hellas republikken_honduras
republikken_hviterussland republikken_india republikken_indonesia republikken_irak
republikken_island republikken_italia republikken_jemen republikken_kamerun republikken_kapp
republikken_kasakhstan republikken_kenya republikken_kirgisistan republikken_kongo
republikken_kroatia republikken_kypros republikken_latvia republikken_libanon republikken_liberia
republikken_litauen republikken_madagaskar republikken_malawi republikken_maldivene republikken_mali
republikken_malta republikken_marshalløyene republikken_mauritius republikken_moldova
republikken_mosambik republikken_myanmarunionen republikken_namibia republikken_nauru
republikken_nicaragua republikken_niger republikken_palau republikken_panama republikken_paraguay
republikken_peru republikken_polen republikken_portugal republikken_rwanda republikken_san
republikken_senegal republikken_serbia republikken_seychellene republikken_sierra
republikken_singapore republikken_slovenia republikken_sudan republikken_surinam
republikken_tadsjikistan republikken_togo republikken_trinidad republikken_tsjad republikken_tunisia
republikken_uganda republikken_uruguay republikken_usbekistan republikken_vanuatu
republikken_venezuela republikken_zambia republikken_zimbabwe republikken_østerrike
russian_federation rwandese_republic saint_barthélemy saint_helena saint_kitts saint_lucia
saint_martin saint_pierre saint_vincent samveldet_dominica san_marino sandwich_islands sao_tome
são_tomé saudi_arabia sierra_leone sint_eustatius sint_maarten slovak_republic socialist_republic
solomon_islands south_africa south_georgia south_korea south_sandwich south_sudan
southern_territories special_administrative sri_lanka staten_eritrea staten_israel staten_kuwait
staten_palestina staten_qatar states_minor storhertugdømmet_luxembourg sultanatet_oman
swiss_confederation syrian_arab søndre_land søre_osen tinn_austbygd togolese_republic united_arab
united_kingdom united_mexican united_republic united_states vatican_city vestre_gausdal
vestre_jakobselv vestre_sandøya vestre_slidre vestre_toten vestre_vinnesvåg vestre_åmøy viet_nam
virgin_islands western_sahara ytre_arna ytre_beiarn ytre_enebakk ytre_snillfjord østre_gausdal
østre_toten øvre_eidfjord øvre_eiker øvre_ervik øvre_snertingdal øvre_surnadal øvre_vats øvre_årdal
øystre_slidre åland_islands åmdals_verk åsnes_finnskog
`;

export const landOgHovedsteder = // 178 land og hovedsteder, også der et navn heter det samme
  `
accra afghanistan albania algerie angola ankara argentina armenia aserbajdsjan asmara athen
australia bagdad bamako bangkok bangladesh beijing beirut belarus belgia berlin bogotá bosnia
botswana brasil budapest bulgaria burma burundi canada canberra caracas chad chile colombia colombo
cuba dakar damaskus danmark delhi dhaka dublin egypt england eritrea estland etiopia filippinene
finland frankrike færøyene gambia georgia ghana grønland haiti hanoi havanna hellas helsingfors
helsinki hviterussland india indonesia irak iran irland islamabad island israel istanbul italia
jakarta jamaica japan jordan kabul kairo kasakhstan kenya khartoum kiev kina kongo korea kosovo
kroatia kyiv kyjiv københavn lagos latvia libanon libya lima lisboa litauen london madrid makedonia
malawi malaysia mali manila marokko mexico minsk mogadishu moldova mongolia mosambik moskva myanmar
nairobi namibia nederland nepal niger nigeria ottawa pakistan palestina paris peking peru polen
portugal praha rabat riga roma romania russland rwanda santiago senegal seoul serbia skottland
slovakia somalia spania stockholm storbritannia sudan svalbard sveits sverige syria tallinn tanzania
teheran thailand tibet tokyo tripoli tsjad tsjekkia tunis tunisia tyrkia tyskland uganda ukraina
ungarn usa usbekistan venezuela vietnam vilnius wales warszawa washington wien zambia zimbabwe
østerrike
`;
