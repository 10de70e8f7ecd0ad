// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const stedsnavn = // 536 navn
  `
agder akershus alstahaug alta alvdal alver andøy ankenes aremark arendal asker askim askvoll askøy
aukra aure aurland aurskog-høland austevoll austrheim averøy balsfjord bamble bardu beiarn bekkestua
bergen berlevåg billingstad biltema bindal birkenes bjerkreim bjørnafjorden bodø bokn boots
borgenhaugen brandbu bremanger bring brumunddal bryne brønnøy brønnøysund bunnpris buskerud bygland
bykle bærum bø bømlo bønes båtsfjord clas color coop cubus dnb dovre drammen drangedal dressmann
drøbak dyrøy dønna egersund eidfjord eidskog eidsvoll eigersund elkjøp elverum enebakk engerdal
equinor etne etnedal evenes evje extra farsund fauske fedje finnmark finnsnes fitjar fjaler
fjellhamar fjord fjordline flakstad flatanger flekkefjord flesberg florø flytoget flå folldal
fornebu fosnavåg fredrikstad frei frekhaug frogn froland frosta frøya fyllingsdalen fyresdal færder
førde gamvik gausdal gildeskål giske gjemnes gjensidige gjerdrum gjerstad gjesdal gjøvik gloppen gol
gran grane gratangen gressvik greåker grimstad grong grue grålum gulen gullaug göteborg hadsel
hafrsfjord hakadal halden hamar hamarøy hammerfest haram hareid harstad hasvik hattfjelldal
haugesund heim heimdal helsingfors hemnes hemsedal herøy hitra hjartdal hjelmeland hm hokksund hol
hole holmestrand holtålen hommersåk horten hundvåg hunndalen hurdal hurtigruten hustadvika hvaler
hydro hyllestad hægebostad hønefoss høvik høyanger høylandet hå ibestad ice if ikea inderøy
innlandet isdalstø iveland jessheim jevnaker joker jysk jørpeland karasjok karlsøy karmøy kautokeino
kinn kinsarvik kirkenes kiwi klepp kleppe kleppestø kolbotn komplett kongsberg kongsvinger kopervik
kragerø kristiansand kristiansund krødsherad kråkerøy kvaløya kvaløysletta kvam kvinesdal kvinnherad
kviteseid kvitsøy kvæfjord kvænangen københavn kåfjord lakselv laksevåg langesund larvik lavangen
lebesby leirfjord leka lesja levanger lier lierne lillehammer lillesand lillestrøm lindesnes lindex
loddefjord lom loppa lund lunner lurøy luster lyngdal lyngen lysaker lærdal lødingen lørenskog løten
malmö malvik mandal marker masfjorden melhus melsomvik meløy meny meråker midt-telemark modalen
modum molde mosjøen moskenes moss mysen målselv måløy måsøy namsos namsskogan nannestad narvesen
narvik nav nes nesbru nesbyen nesna nesodden nesoddtangen nesseby nesttun nissedal nittedal nome
nord-aurdal nord-fron nord-odal nordea nordfjordeid nordkapp nordland nordreisa norheimsund
norwegian notodden nsb nyborg nærøysund nøtterøy obs odda odense ohlson oppdal oppegård orkanger
orkla orkland os osen oslo osterøy ottestad overhalla paradis porsanger porsgrunn posten power
rakkestad rana randaberg ranheim raufoss rauma rema rendalen rennebu reykjavik rindal ringebu
ringerike ringsaker risør rogaland rognan rollag rolvsøy ruter rygge rykkinn rælingen rødøy røros
rørvik røst røyrvik rådal råde salangen saltdal samnanger sandane sande sandefjord sandnes
sandnessjøen sandvika sarpsborg sas sauda saupstad schibsted sel selbu seljord sellebakk sem senja
sigdal siljan singsås sirdal skatteetaten skaun skedsmokorset ski skien skiptvet skjeberg skjervøy
skjåk skollenborg smøla snåsa sogndal sokndal sola solund sortland spar spydeberg stabekk stad
stange stathelle statoil stavanger stavern steigen steinkjer stjørdal stockholm stokke stor-elvdal
stord storebrand storfjord storslett strand stranda straume stryn strømmen sula suldal sunndal
sunnfjord surnadal sveio svolvær sykkylven søgne sømna sør-aurdal sør-fron sør-odal sør-varanger
sørfold sørreisa tana tananger tau telemark telenor telia tiller time tingvoll tinn tistedal
tjeldsund tokke tolga tolvsrød torp tranby trofors troms tromsdalen tromsø trondheim tryg trysil
træna trøndelag tvedestrand tydal tynset tysnes tysvær tønsberg ullensaker ullensvang ulset ulstein
ulvik uppsala utsira vadsø vaksdal valle vang vanse vanylven vardø vear vefsn vega vegårshei
vennesla verdal vestby vestfold vestland vestnes vestvågøy vevelstad vik vindafjord vinje
vinmonopolet vita volda vollen voss vy værøy vøyenenga vågan vågå våler widerøe xxl yara zalando
øksnes ørland ørsta østfold øyer øygarden åbo åfjord ågotnes ål aalborg ålesund ålgård åmli åmot
årdal aarhus ås åseral åsnes
`;
