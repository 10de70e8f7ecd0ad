// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const stedsnavn = // 584 navn
  `
agder akershus alna alstahaug alta alvdal alver andøy ankenes aremark arendal arna asker askim
askvoll askøy aukra aure aurland aurskog-høland austevoll austrheim averøy balsfjord bamble bardu
beiarn bekkelaget bekkestua bergen bergenhus berlevåg billingstad biltema bindal birkenes bislett
bjerke bjerkreim bjørnafjorden bodø bokn boots borgenhaugen brandbu bremanger bring brumunddal bryne
brønnøy brønnøysund bunnpris buskerud bygland bykle byåsen bærum bø bøler bømlo bønes båtsfjord clas
color coop cubus dnb dovre drammen drangedal dressmann drøbak dyrøy dønna egersund eidfjord eidskog
eidsvoll eiganes eigersund ekeberg elkjøp elverum enebakk engerdal equinor etne etnedal evenes evje
extra fana farsund fauske fedje finnmark finnsnes fitjar fjaler fjellhamar fjord fjordline flakstad
flatanger flekkefjord flesberg florø flytoget flå folldal fornebu fosnavåg fredrikstad frei frekhaug
frogn frogner froland frosta frøya furuset fyllingsdalen fyresdal færder førde gamlebyen gamvik
gausdal gildeskål giske gjemnes gjensidige gjerdrum gjerstad gjesdal gjøvik gloppen gol gran grane
gratangen gressvik greåker grimstad grong grorud grue grünerløkka grålum gulen gullaug göteborg
hadsel hafrsfjord hakadal halden hamar hamarøy hammerfest haram hareid harstad hasvik hattfjelldal
haugesund heim heimdal helsingfors hemnes hemsedal herøy hillevåg hinna hitra hjartdal hjelmeland hm
hokksund hol hole holmestrand holmlia holtålen hommersåk horten hundvåg hunndalen hurdal hurtigruten
hustadvika hvaler hydro hyllestad hægebostad hønefoss høvik høyanger høylandet hå ibestad ice if
ikea ila inderøy innlandet isdalstø iveland jessheim jevnaker joker jysk jørpeland kampen karasjok
karlsøy karmøy kautokeino kinn kinsarvik kirkenes kiwi klepp kleppe kleppestø kolbotn komplett
kongsberg kongsvinger kopervik kragerø kristiansand kristiansund krødsherad kråkerøy kvaløya
kvaløysletta kvam kvinesdal kvinnherad kviteseid kvitsøy kvæfjord kvænangen københavn kåfjord lade
lakselv laksevåg landås langesund larvik lavangen lebesby leirfjord leka lerkendal lesja levanger
lier lierne lillehammer lillesand lillestrøm lindesnes lindex loddefjord lom loppa lund lunner lurøy
luster lyngdal lyngen lysaker lærdal lødingen lørenskog løten madla majorstuen malmö malvik mandal
marker masfjorden melhus melsomvik meløy meny meråker midt-telemark modalen modum moholt molde
mosjøen moskenes moss mysen møhlenpris målselv måløy måsøy namsos namsskogan nannestad narvesen
narvik nav nes nesbru nesbyen nesna nesodden nesoddtangen nesseby nesttun nissedal nittedal nome
nord-aurdal nord-fron nord-odal nordea nordfjordeid nordkapp nordland nordnes nordreisa nordstrand
norheimsund norwegian notodden nsb nyborg nærøysund nøtterøy obs odda odense ohlson oppdal oppegård
orkanger orkla orkland os osen oslo osterøy ottestad overhalla paradis porsanger porsgrunn posten
power rakkestad rana randaberg ranheim raufoss rauma rema rendalen rennebu reykjavik rindal ringebu
ringerike ringsaker risør rogaland rognan rollag rolvsøy romsås ruter rygge rykkinn rælingen røa
rødøy røros rørvik røst røyrvik rådal råde sagene salangen saltdal samnanger sandane sande
sandefjord sandnes sandnessjøen sandvika sandviken sarpsborg sas sauda saupstad schibsted sel selbu
seljord sellebakk sem senja sigdal siljan singsås sinsen sirdal skatteetaten skaun skedsmokorset ski
skien skiptvet skjeberg skjervøy skjåk skollenborg smøla snåsa sogndal sokndal sola solund sortland
spar spydeberg stabekk stad stange stathelle statoil stavanger stavern steigen steinkjer stjørdal
stockholm stokke stor-elvdal stord storebrand storfjord storhaug storslett stovner strand stranda
straume strinda stryn strømmen sula suldal sunndal sunnfjord surnadal sveio svolvær sykkylven søgne
sømna sør-aurdal sør-fron sør-odal sør-varanger sørfold sørreisa tana tananger tasta tau telemark
telenor telia tiller time tingvoll tinn tistedal tjeldsund tokke tolga tolvsrød torp torshov tranby
trofors troms tromsdalen tromsø trondheim tryg trysil træna trøndelag tvedestrand tydal tynset
tysnes tysvær tønsberg tøyen ullensaker ullensvang ullern ulset ulstein ulvik uppsala utsira vadsø
vaksdal valle vang vanse vanylven vardø vear vefsn vega vegårshei vennesla verdal vestby vestfold
vestland vestnes vestvågøy vevelstad vik vindafjord vinderen vinje vinmonopolet vita volda vollen
voss vy værøy vøyenenga vågan vågå våler vålerenga widerøe xxl yara ytrebygda zalando øksnes ørland
ørsta østensjø østfold øyer øygarden åbo åfjord ågotnes ål aalborg ålesund ålgård åmli åmot årdal
aarhus årstad ås åsane åseral åsnes
`;
