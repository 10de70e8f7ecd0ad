// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const etternavnliste = // 3387 navn
  `
Abakan Abbortjørnan Abdelrahman Abderrahman Abdulrahman Abelsen Abelssen Abildgaard Abrahamsen
Abrahamssen Adamsen Adan Adolfsen Adolfssen Afseth Agergaard Ahlsen Ahlstrøm Ahrenberg Ahriman
Airamo Ajman Akan Akselberg Akselbergan Akselsen Akselssen Akvaplan Alayli Albertsen Albertslund
Albertssen Albrechtsen Albrectsen Albrektsen Albrigtsen Albrigtssen Alexandersen Alfredsen Alfsen
Alli Almli Almaas Alnæs Alsgaard Alsmo Alvheim Alvøen Aman Ambrosen American Amundsen Amundssen
Andeby Andenæs Andersen Anderssen Andorsen Andorsrud Andreasen Andreassen Andresen Andressen
Andsjøen Anfinsen Angelsen Angeltveit Ankarberg Ankersen Annan Anthonsen Antonsen Antonssen Anundsen
Apeland Areli Arisby Aritzby Arlberg Arnatveit Arneberg Arnesen Arnestad Arnstad Arntsen Arntssen
Aronian Aronsen Aronssen Arslan Arstad Arvasli Arvesen Asbjørnsen Asbjørnssen Askheim Askildsen
Aslaksen Asmussen Aspelund Aspaas Assen Atlatveit Auastad Auberg Audesen Auestad Augensen Augestad
Aukan Aunan Aunsmo Auramo Aureosen Aurstad Ausland Austheim Austrud Austvik Avaldsnes Axelsen Baby
Baggesen Bakervik Bakkeli Bakkerud Bakstad Balgård Ballerud Ballestad Ballstad Balsnes Balstad
Balsvik Baltzersen Bamberg Bamrud Bangstad Bardlindhaug Barekstad Barkestad Barlindhaug Barlinghaug
Barman Barnes Bartholdsen Bartnes Basberg Bastholm Bastiansen Bauman Baunsgaard Baustad Beichman
Beitstad Bekkevold Bellingmo Belsvik Belvik Bendiksby Bendiksen Bendikssen Bendsen Bendtsen Benestad
Bengtsberg Bengtsen Benjaminsen Benjaminssen Bennedsen Bennetsen Benonisen Bentestuen Bentsen
Bentssen Berentsen Berentssen Bergersen Bergerssen Bergerud Bergesen Bergessen Bergheim Bergland
Bergli Berglund Bergmo Bergseng Bergseter Bergseth Bergsjø Bergsland Bergsmo Bergstrøm Bergsvik
Berland Bernhardsen Bernsen Berntsen Berntssen Berstad Bersvendsen Bertelsen Bertelssen Berteussen
Berthelsen Bertheusen Bertheussen Bertinussen Bertramsen Bertran Bessheim Bestemmelsen Biejan
Billesø Billund Bilstad Binsan Birkegaard Birkeland Birkelund Birketveit Birskeby Bisgaard Bismo
Bittersjø Bitterstad Bjaberg Bjelland Bjellaanes Bjerkeli Bjerkelund Bjerkeng Bjerkli Bjerknes
Bjerregaard Bjorberg Bjorland Bjugan Bjurstrøm Bjøberg Bjølsen Bjølstad Bjølstadmo Bjønness
Bjøntegaard Bjørgan Bjørgeseter Bjørkli Bjørklund Bjørkmo Bjørndal Bjørnerud Bjørnes Bjørnesjø
Bjørnestad Bjørnhaugen Bjørnsen Bjørnø Bjørseth Bjørsmo Blakksæter Blakstad Blakstvedt Blaksæter
Bland Blekastad Blekeli Blien Blili Bloksberg Blomberg Blomli Blystad Blåmannsisen Boberg Bodelsen
Boesen Bognerud Bojan Bojesen Bojsen Bokenskolan Boknakaran Boldsen Boli Bolkesjø Bollestad Bolvik
Boman Bommerlund Bommestad Bondesen Bondevik Bones Bonsaksen Borberg Borelli Borgersen Borgerssen
Borgestad Borgli Borglund Borgsø Borkamo Bornø Borrisen Borsheim Borud Borås Bosberg Bossen Bossvik
Bostad Botnan Bottolfsen Boyesen Boysen Bragstad Brakstad Bramsen Brandasund Brandrud Brandsdal
Brandvik Brandvold Brantenberg Brantfjeld Braseth Brastad Bratberg Bratland Bratsberg Bratseth
Bratteli Brattli Brattlien Bratvold Braverman Bredal Bredeli Bredesen Bredessen Bredtveit Breiland
Breili Breivik Bremseth Bringedal Brobakken Brodersen Broderstad Broman Brosvik Brovold Brubakken
Brudal Brudevoll Brudvik Bruheim Bruland Brundtland Brunkeberg Brunstad Bruntveit Brunvoll Brusemyr
Bruusgaard Bruvik Bruvold Bruvoll Brydegaard Brynhildsen Brynildsen Brynildssen Brynjulfsen Brækkan
Brønstad Brårud Bråstad Braastad Bråtveit Buan Bueng Bukholm Bukkvoll Bundesen Bundgaard Burhan
Burud Buraas Buseth Busterud Buttingsrud Byermoen Bygdnes Byheim Byrkjeland Bystrøm Bækgaard
Bærentsen Bærheim Bøen Børgesen Børresen Børresrud Børressen Børseth Børsheim Børstad Bøstad
Bøylestad Baalsrud Bårdsen Baardsen Bårdssen Båsmoen Båstad Baastad Cali Callanan Callesen Callisen
Camarines Cardigan Carlsberg Carlsen Carlssen Carpelan Carstensen Cartman Cartsen Caspersen Castberg
Castleman Chan Christensen Christenssen Christiansen Christiansø Cirelli Clausen Claussen Clementsen
Clemmensen Clemmesen Colban Colbiørnsen Coleman Colman Conradsen Copeland Corneliusen Corneliussen
Cortsen Cozby Crosby Crossland Cypriansen Dagestad Dagsland Dagsvik Dahlberg Dahlgaard Dahlhaug
Dahlseng Dahlstrøm Dalan Daleng Dalhaug Dalheim Dali Dalland Dalsbø Dalseng Dalseter Dalseth
Dalsgaard Damgaard Damman Damsgaard Danberg Danielsen Danielssen Daugstad Davidsen Davidssen Davik
Dean Degerlund Dehli Dejan Deng Derluguian Dessarud Devik Devold Dianalund Diderichsen Dideriksen
Didrichsen Didriksen Didrikssen Diesen Digernes Dili Dinesen Dirdal Diserud Ditlefsen Ditlevsen
Djupvik Djursvoll Doan Dramstad Drelnes Drevland Drewsen Drian Dronninglund Dunfjeld Duvaland
Dverberg Dvergsdal Dybdal Dybevik Dyngeland Dyrdal Dyrekretsen Dyrhaug Dyrnes Dyrseth Dyrstad
Dysterud Dæhli Dørstad Dørålseter Dåvøy Ebbesen Ebbestad Ebsen Eckersberg Edland Edlund Edman
Edvardsen Edvardssen Edvartsen Eefsen Egan Egeberg Egeland Egelandsdal Egeli Eggan Egseth Eiberg
Eidesgaard Eidheim Eidissen Eidkjosen Eidsberg Eidshaug Eidsheim Eidsvik Eikaberg Eikelund Eikemo
Eikonrød Eiksen Eilertsen Eilertssen Eilund Eimstad Einarsen Einarssen Einmo Einvik Eitrheim Eivik
Eivindstad Ekberg Ekeland Ekeli Ekelund Eklund Ekman Ekrheim Ekseth Ekstrøm Eldevik Eldholm Elgestad
Elgstøen Elgaard Eliasen Eliassen Ellefsen Ellefssen Ellevold Ellingsen Ellingsgaard Ellingssen
Elsrud Eltvik Elvestad Elvestuen Elvesæter Elvevold Elvik Elvsrud Emanuelsen Emberland Emilsen Endal
Endresen Endressen Enersen Enerud Enevoldsen Engamo Engdal Engebakken Engebretsen Engebretssen
Engebråten Engedal Engeland Engelsen Engelsrud Engelssen Engelund Engenes Engeseth Engesli Engevik
Enggaard Englund Engseth Engstad Engstrøm Engaard Enoksen Enokssen Ensrud Enstad Erboe Erdogan
Erevik Erichsen Erichssen Eriksen Eriksrud Erikssen Erikstad Erlandsen Erlandssen Ernstsen Erntsen
Ernø Ersland Ertsås Erzincan Esbensen Eskedal Eskeland Eskesen Eskildsen Espedal Espenes Espensen
Espersen Espeseth Estensen Ettestad Evan Evenrud Evensen Evenssen Evenstad Evertsen Expressen
Fagerberg Fagereng Fagerhaug Fagerheim Fagerland Fagerli Fagerlund Fagermo Fagervik Fagervold
Fahlstrøm Falchenberg Falkenberg Falkevik Fallesen Falsen Farakhan Fardal Farestveit Farvelund
Fatland Faukstad Feddersen Feilberg Fellman Feng Ferkingstad Ferman Ferstad Fidjeland Fieldstad
Fiksdal Filipstad Fimland Finboe Finnerud Finnes Finnesen Finnvik Finseth Finsrud Fiskvik Fixdal
Fjelberg Fjeldberg Fjellestad Fjellsrud Fjermestad Fjogstad Fjukstad Fjærli Fjørstad Fladberg
Fladsrud Flagstad Flatebø Flatland Flatmo Flatøy Flatås Flodgaard Florian Fluberg Flugsrud Flugstad
Flønes Fløystad Fodstad Fogelberg Fogelstrøm Fogstad Fokstad Folgerø Folkedal Folkestad Folland
Follestad Forberg Forland Forman Formo Forsberg Forseth Forsmo Forvik Fosen Foshaug Foslandsosen
Fossdal Fossesholm Fosshaug Fossheim Fossland Fossli Fossmo Fosstveit Fostvedt Fosvold Fotland
Fougli Fougstad Framnes Frandsen Fransen Frantsen Freberg Fredberg Fredeng Frederiksen Fredheim
Fredriksen Fredrikssen Fredriksstad Freeland Freiberg Fretheim Friberg Friedrichsen Friestad
Frigstad Frikstad Frilseth Friman Frivold Froan Frodesen Frodessen Frostad Frostisen Frostrud
Frydenberg Frydenlund Frøen Frøiland Frøland Frøseth Frøshaug Frøystad Fugelli Fugleberg Fuglerud
Fuglestad Fuglstad Funderud Furberg Furdal Furseth Furuli Furunes Fylkesnes Færvik Føli Følstad
Følvik Førsund Faarlund Gabrielsen Gabrielssen Gadegaard Galleberg Galterud Gamlemshaug Gammelsæter
Gan Gangstad Gangsø Garberg Garman Garstad Garvik Gausvik Gautestad Geboe Gedionsen Geertsen
Georgsen Gerhardsen Geronimo Gertrud Gertsen Gian Gibsen Giertsen Giessen Gilberg Gilboe Gillan
Gillberg Gilleberg Gillesen Girud Gjaerevoll Gjekstad Gjeldnes Gjelstad Gjemlestad Gjengedal
Gjengseth Gjengstø Gjermundsen Gjernes Gjerstad Gjersvik Gjertrud Gjertsen Gjertssen Gjeruldsen
Gjervik Gjestad Gjestland Gjetmundsen Gjærevoll Gjøen Gjøsund Gladstad Glamorgan Glesnes Glørstad
Godheim Godlien Godtfredsen Godvik Godø Goffeng Gokstad Golberg Goodman Goran Gormsen Gottfredsen
Gramstad Gran Granefjeld Granerud Granli Granlien Granlund Granmo Grassholm Graversen Gravesen
Grebbestad Grebstad Grefsen Gregersen Gregerssen Gregoriussen Gregussen Grensemo Gresvik Greverud
Grevstad Grimestad Grimnes Grimsmo Grimsrud Grimstad Grimsø Grindhaug Grongstad Grootberg Groseth
Grosjean Grøgaard Grønberg Grøndal Grøneng Grønhaug Grønlien Grønmo Grønnegaard Grønnestad Grønnevik
Grønnli Grønnvold Grønnvoll Grønsberg Grønseth Grønstad Grønvik Grønvoll Grønås Grøstad Grøtan
Grøterud Grøtterud Grøvan Graan Guan Gudbrandsen Gudbrandssen Gudiksen Gudmestad Gudmundsen
Gudmundssen Gulbrandsen Gulbrandssen Guldberg Guldbjørnsen Guldbrandsen Guldbransen Guldvik
Gullaksen Gullberg Gullerud Gullhaug Gulli Gullichsen Gulliksen Gullikssen Gulowsen Gulsrud Gulsvik
Gundersen Gunderssen Gunnarsen Gunneng Gunnerud Gunnerød Gunnestad Gunstadseter Gusdal Gussiås
Gustad Gustafsen Gustavsen Gustavssen Gutenberg Guttersrud Guttesen Guttormsen Guttormssen Gutvik
Gydesen Gylland Gylseth Gystad Gørrisen Gaardsvold Gåsland Gaasland Habali Habberstad Habbestad
Hackman Haddeland Hadland Hadsund Hafseng Hafstrøm Hagberg Hageberg Hagelien Hageman Hagenes
Hagensen Hagestad Hagland Haglund Hagsgård Haili Hakeldaman Hakuli Haldorsen Haldorssen Hallan
Halleland Hallingstad Hallsberg Halmstad Halseth Halstensen Halvorsen Halvorsrud Halvorssen
Hammersland Hammerstad Hammervold Hammerø Hamningsberg Hamnvik Hamvik Han Handal Hanestad Hanevold
Hangaard Hannestad Hannisdal Hansegård Hansen Hanssen Hanstad Hanuman Happiness Haraldsen Haraldssen
Haraldstad Harboe Hardersen Harestad Harkerud Harkestad Harmsen Harsvik Hartveit Hartvigsen Hartvik
Hartviksen Harvik Haslund Hasselberg Hasseldal Hasselgård Hasund Hasvold Hasvoldseter Hatland
Hatlenes Hatlestad Hatlevik Hatløy Hatteland Hauan Hauerseter Haugland Haugli Hauglund Haugnes
Haugsdal Haugseth Haugvaldstad Haugvik Haukedal Haukenes Haukland Hausberg Hausgaard Havik Havran
Havøysund Haxthausen Hedegaard Hedenstad Hedlund Hedman Hedstrøm Hedvik Hegerberg Hegerslund
Heggeland Heggelund Heggernes Heggestad Heggheim Heggstad Heggøy Hegland Hegstad Heidelberg
Heikinheimo Heimlund Heimstad Heinesen Heiselberg Heisenberg Heitman Hejlesen Helberg Heldal
Helgeland Helgerud Helgerød Helgesen Helgessen Helgestad Helgheim Helheim Helland Hellandsberg
Hellebø Helleland Hellesnes Hellesund Hellesø Hellesøy Hellevik Helliesen Hellstad Hellstrøm Hellvik
Helmersen Helmerssen Helmsdal Helseth Helstad Helvik Hemmingsen Hendriksen Heng Hengsrød Henneberg
Hennestad Henningsen Henningssen Henrichsen Henriksen Henrikssen Henøen Hepsø Heradstveit Herdal
Herfindal Herheim Herigstad Herlofsen Hermansen Hermanssen Hermstad Herseth Herstad Hertzberg Hervik
Hesjeberg Hesjedal Heskestad Hesselberg Hessen Hesseng Hestad Hestvik Hevnes Hevrøy Hexeberg Hickman
Hillby Hillerød Hilli Hilmarsen Hilsen Hilstad Hindenes Hindoyan Hindseter Hinrichsen Hjelmbrekke
Hjelmerud Hjelseth Hjemdal Hjetland Hjortland Hjulstad Hjørnevik Hobberstad Hochheim Hoddevik
Hodneland Hofflund Hoffman Hofgaard Hofland Hofseth Hognestad Hoksrud Hokstad Holgersen Holkestad
Hollan Holli Hollund Holmberg Holmboe Holmedal Holmgaard Holmsen Holmsgaard Holmssen Holmstad
Holmstrøm Holmvik Holmøy Holsen Holund Holvik Homan Hommedal Hompland Hoppestad Hordnes Horneland
Horntvedt Hornæs Horpestad Horrisland Horstad Hortemo Hoseth Hotvedt Houseman Hovdal Hovland Huberg
Humlegård Hunnes Hunstad Huomo Hupli Husabø Husby Huseby Hussen Hustveit Husøy Huumo Hvarnes Hylland
Hystad Hægelan Hægeland Hægstad Hæstad Høgberg Høgetveit Høgli Høglund Høgmo Høgnesen Høgseth
Høiberg Høigård Høigaard Høilund Høiseth Høistad Høivik Højgaard Højlund Højsgaard Hølland Høy
Høybakken Høybråten Høygaard Høyland Høynesmyr Høystad Hågensen Haagensen Hågenssen Haagenssen
Håheim Håkonsen Haakonsen Håkonssen Haaland Haarberg Hårstad Haarstad Haas Håverstad Haavik Ibsen
Icheng Idland Idsø Ifversen Igeland Igland Illi Imerslund Imsen Indergård Indrebø Indseth Ingeberg
Ingeborgrud Ingebretsen Ingebretssen Ingebrigtsen Ingman Ingstad Ingvaldsen Ingvaldssen Ingwersen
Inkerman Inman Ipsen Ireland Isachsen Isaksen Isakssen Isdal Isnes Istad Ivarsen Ivarssen Iversen
Iverssen Jacobsen Jacobssen Jacoby Jahnsen Jahnssen Jakobsberg Jakobsen Jakobssen Jakobstad Jalli
Jamali Jansen Jansrud Janssen Jarlsberg Jebsen Jefsen Jegsen Jektvik Jemtland Jennestad Jensen
Jensrud Jenssen Jeppesen Jepsen Jerpseth Jerpstad Jerstad Jespersen Jesperssen Jessen Joakimsen
Jochumsen Joensen Johannesen Johannessen Johannsen Johannssen Johansen Johanssen Johaug Johnesen
Johnsen Johnskareng Johnsrud Johnssen Johnstad Jokumsen Jonasen Jonassen Jonsen Jonskareng Jonsrud
Jonssen Joran Jordal Jordheim Jorstad Jorvik Josdal Josefsen Josefssen Josephsen Joutsen Joveng
Juberg Judaberg Juliusen Juliussen Julsvik Jungersen Junkedal Junkersen Justad Justesen Justinussen
Juvik Jylli Jystad Jølsen Jølstad Jøndal Jønsrud Jørgensen Jørgenssen Jørnholm Jøvik Jåberg Jåsund
Kaberg Kaifeng Kaixuan Kaland Kaldestad Kaldheim Kalgan Kali Kalkenberg Kalland Kalleberg Kalleli
Kallestad Kallevik Kalli Kallmyr Kallsberg Kalstad Kalvemo Kalvik Kamban Kamran Kanestrøm Kanstad
Kapelrud Kaplan Kapstad Kapstø Kardashian Karlsen Karlsrud Karlstad Karlstrøm Karman Karoliussen
Karstensen Karstenssen Kaslund Kaspersen Kasperssen Kastelli Kaufman Kavli Keiserud Keldsen Kerman
Kesseli Keynes Khan Kian Kibsgaard Kieldsen Kielland Kierkegaard Kiili Kildal Kildegaard Killi
Killingland Kilvik Kimmestad Kindberg Kirkeby Kirkeli Kirkemo Kirkerud Kirkevold Kirstensen
Kittelsen Kittelssen Kittilsen Kittilssen Kiøsterud Kjeldgaard Kjeldsberg Kjeldsen Kjeldssen
Kjellberg Kjellevold Kjellsen Kjellssen Kjelsberg Kjelsrud Kjelstad Kjemprud Kjerstad Kjærgaard
Kjærland Kjærnes Kjærsgaard Kjærsund Kjærvik Kjølberg Kjølseth Kjølstad Kjølaas Kjønnøy Kjønstad
Kjøpstad Kjøpsvik Kjørboe Kjørstad Kjørsvik Kjøsnes Klarlund Klausen Klaussen Klaveness Kleivdal
Kleiveland Klemetsen Klemetsrud Klemmensen Kleppstad Klepstad Klepsvik Kleveland Klineman Klingan
Klingenberg Klouman Klund Klungland Klungtveit Klæboe Klæstad Klåstad Klaastad Knapstad Knudsen
Knudssen Knutsen Knutshø Knutssen Knutstad Kokkersvold Kokkvold Kolbjørnsen Kolby Kollandsrud
Kollerud Kollstrøm Kolltveit Kolseth Kolsrud Kommedal Kongsberg Kongshaug Kongsrud Kongstad Kongsvik
Kongsvikosen Konradsen Kopparberg Kopperstad Kopstad Korneliusen Korneliussen Kornstad Korsberg
Korslund Korsmo Korsvik Korsvold Kosamo Koskamo Kosmo Koteng Koxvold Krangnes Kregnes Krepsen
Kreuzberg Kreyberg Kringstad Kristensen Kristenssen Kristiansen Kristianssen Kristianstad Kroepelien
Krogsgaard Krogsrud Krogstad Krogsæter Krokmo Krokstad Kronberg Kronstad Kroonstad Krosby Krumsvik
Krystad Krøpelien Kuenssberg Kuhlman Kullerud Kulseth KurSachsen Kuraas Kvalheim Kvalvik Kvalø
Kvamsdal Kvamseng Kvan Kvandal Kvangarsnes Kvannkjosen Kvarsnes Kvarstad Kvarud Kvasshaug Kvermo
Kvernberg Kvernmo Kveseth Kvilhaug Kvinnesland Kvinnsland Kvisvik Kvivesen Kydland Kylli Kyllingstad
Kylstad Kyrkjebø Kyvik Kaaby Kaalund Kaarbø Kåresen Kaaresen Kåressen Kaaressen Kaarstad Kaartvedt
Kårvik Laban Laberg Ladegaard Lagesen Laksen Lakshman Laland Lambertsen Lambhaug Lamo Lan Landheim
Landrø Landaas Langbråten Langedal Langeland Langemyr Langgård Langgaard Langhaug Langholm Langli
Langlien Langmo Langvik Langøy Langaard Langås Lansman Larsen Larseng Larssen Larsvik Lassen
Lauersen Lauesen Laugesen Laukvik Laupstad Laurberg Lauridsen Lauritsen Lauritssen Lauritzsen
Laursen Lausen Laustsen Lausund Lauveng Lauvstad Lauvvik Leegaard Leidland Leifsen Leifssen Leikvoll
Leirbakken Leirdal Leistad Leivestad Leivsen Leivssen Lemberg Lemmo Lennihan Leonhardsen Lergård
Lerheim Lerstad Lervoll Lerøy Letnes Leveng Leverkusen Levinsen Liabø Liberg Lidal Lieberman Lieng
Lilleberg Lilleby Lillebø Lilleeng Lillegård Lilleland Lillemo Lilleng Lilletvedt Lillevik Lilli
Liltvedt Linchausen Lindal Lindberg Lindboe Lindesberg Lindgaard Lindholm Lindseth Lindstrøm Lindvik
Lingan Linnes Linnestad Lippestad Liseth Lislerud Listhaug Livik Ljan Ljones Ljosland Ljungberg
Lochman Loeng Lokøy Lomeland Lomøy Lorensen Lorentsen Lorentssen Losvik Ludvigsen Ludvigssen Ludvik
Ludviksen Lundal Lundegaard Lundemo Lundenes Lundgård Lundgaard Lundhaug Lundmoen Lundsgaard
Lydersen Lygnasæter Lykkeberg Lyngmo Lyngstad Lyngås Lysbakken Lysberg Lyseng Lysgård Lysgaard
Lyshaug Lysø Løfsgaard Løkkeberg Løklingholm Løndal Lønnegaard Løtveit Løvberg Løvdal Løvland Løvli
Løvlien Løvold Løvoll Løvseth Låstad Laastad Machiavelli Madland Madsen Madssen Magellan Magelssen
Magistad Magnusen Magnussen Mahaweli Maidan Maigaard Malmedal Malmheim Malmo Malnes Manan Mangelsen
Manglerud Manndal Mannebrekke Manstad Marcusen Marcussen Mardal Maridal Mariestad Marijan Marklund
Markusen Markussen Martensen Marthinsen Marthinssen Marthinusen Marthinussen Martimo Martinsen
Martinssen Martinuessen Martinusen Martinussen Marvik Marvold Marøy Massimo Masternes Masterud
Mathiasen Mathiassen Mathiesen Mathisen Mathisrud Matsen Matthiesen Matthiessen Matthisen Maudal
Maurstad Maurud Mauseth Meedby Meehan Mehlsen Meissen Mejnertsen Mekjan Melberg Melbybråten Melbø
Melchiorsen Meldgaard Melgaard Melheim Meli Melleby Mellemseter Mellerud Melvold Meng Merkesdal
Mestad Micaelsen Michaelsen Michaelssen Michalsen Michelsen Michelssen Midttveit Mikaelsen Mikalsen
Mikalssen Mikkelbostad Mikkelsen Mikkelssen Minelli Missingmyr Misund Mitrofan Mjøen Mjørlund
Mjåland Mjånes Moeng Mogensen Mogstad Moldestad Mollan Molland Mollestad Molstad Molteberg Molund
Molvik Monsen Monsrud Monssen Monstad Morceli Morland Morokulien Mortensen Mortensholm Mortenssen
Morvik Mosby Moseng Mosli Mostad Mosvold Mouridsen Mouritsen Movik Moxnes Muggerud Muhli Muladal
Mulli Mundal Mundheim Munksgaard Munkvold Murberg Mykland Myklebostad Myklevold Myklevoll Myksvoll
Myrberg Myreng Myrhaug Myrland Myrli Myrnes Myrstad Myrvold Mysen Mælan Mølgaard Møllebakken
Møllhausen Mørland Mørsvik Maas Nadal Naddvik Nafstad Naglestad Nakkerud Nalli Namsen Nan Nariman
Narvesen Narvessen Narvestad Naskali Nathan Natland Natvik Navrud Nedberg Nederland Nedrebø
Nedregård Neergaard Negård Nekstad Nelleman Nepstad Nerdal Nereng Nergaard Nerheim Nerli Nerlien
Nerstad Nesbakken Nesbø Nesland Nessvold Nestvold Nesvik Nesvold Neteland Nettavisen Neuman Neverdal
Nevland Newman Nicholaisen Niclasen Nicodemussen Nicolaisen Nicolaissen Nicolajsen Nicolaysen
Nicolayssen Nielsen Nielssen Nikolaisen Nikolajsen Nilsen Nilssen Nissen Nistad Nisterud Nivlheim
Njærheim Njølstad Njåstad Nodland Norberg Nordbostad Nordby Nordeng Norderhaug Nordgård Nordgaard
Nordhaug Nordheim Nordlien Nordlund Nordmo Nordseter Nordstad Nordstrøm Nordtvedt Nordtveit Nordvik
Norendal Noreng Norland Norli Norlund Norman Northeim Norvik Norwegian Nossen Nummedal Nybakken
Nyberg Nyboe Nybråten Nybø Nydal Nygård Nygaard Nyheim Nylund Nyman Nymo Nymoen Nyrud Nyseth Nystrøm
Nystuen Nystø Nysæter Nyvold Nyvoll Nærestad Næristrød Nærland Næsgård Næsheim Næsvold Nævdal
Nøkland Nøkleby Nørby Nørgaard Nørregaard Nørstebø Nøttveit Nålsund Naalsund Nåmdal Oberhausen
Obrestad Oddesund Oeynhausen Offenberg Offersen Oftedal Ohcan Ohlsen Ohnstad Ojamo Okkenhaug Oksnes
Okstad Olafsen Olafssen Olaisen Olaissen Oland Olastuen Olausen Olaussen Olavesen Olavsen Olavsgaard
Olavssen Olberg Olesen Olessen Olimstad Oliversen Ollestad Olli Olmo Olsen Olsnes Olsrud Olssen
Olstad Olufsen Olufssen Omberg Ombudstvedt Omdurman Omelyan Ommedal Ommundsen Ommundssen Onstad
Opedal Opgård Ophaug Opheim Opjordsmoen Opland Oppegaard Opperstad Oppstad Opseth Opstad Ormestad
Ormstad Orstad Orvik Oshaug Oskarsen Osland Osman Osmundsen Osmundssen Osterberg Osvold Othman Otnes
Ottersen Otterssen Otterstad Ottervik Ottesen Ottessen Ottestad Ottosen Ousland Ovdal Overvik
Overvold Ovesen Ovessen Owesen Pallesen Paloheimo Palsvik Panjaitan Papazian Pareli Parkkali
Parnevik Partapuoli Pasjinian Paulsen Paulsrud Paulssen Pavelsen Pedersen Pederssen Pederstad
Peitersen Pelli Pepperstad Persen Perssen Petersen Peterssen Pettersen Petterssen Phan Phangan
Phelan Philipsen Phuwieng Piili Pilli Pilsen Pladsen Plassen Pløen Pohjanheimo Pollan Pollestad
Pontoppidan Portman Porvali Poulsen Povlsen Prangerød Prebensen Prestegård Presterud Preussen Præstø
Prøysen Pulli Puustelli Pålstuen Paaskesen Queseth Qvigstad Raestad Rafaelsen Raftsjø Rahman
Ramsland Ramsvik Randal Randgaard Ranes Ranheim Ranvik Rapeli Rasdal Rasmusen Rasmussen Rastad
Raudeberg Ravnestad Rebbestad Reenberg Refseth Refvik Reginiussen Rehman Reiersen Reierssen Reigstad
Reinertsen Reinertssen Reinholdtsen Reinstad Reinås Reithaug Rekkedal Reknes Rekstad Rekustad Rekvik
Remman Renberg Renmælmo Rennes Rensberg Rensvik Repstad Resen Restad Rettedal Revheim Rheman Rian
Richardsen Richardssen Riddervold Rikardsen Riksgrensen Rikstad Riksvold Rimberg Rimestad Rimstad
Ringbakken Ringheim Ringvold Rinnan Rinnvold Risberg Riseth Rishaug Risholm Risvik Roaldsen
Roaldssen Robberstad Robbestad Roberg Robertsen Robertssen Robstad Rofstad Rognerud Rognli Rognlien
Rokstad Roland Rolandsen Rolfsen Rolfsnes Rolfssen Rollstad Rolstad Rolvsen Rolvssen Ronan Roosen
Ropstad Rosberg Rosenberg Rosenlund Rossebø Rosseli Rosvold Rosvoll Rotnes Rouvali Rovik Ruberg
Rudolfsen Rudrud Rudsmoen Ruggaard Rugland Rugtvedt Ruland Rundberg Rundhaug Runesen Runessen
Ruokamo Russvik Rustan Rutledal Rydland Ryeng Ryland Ryssdal Rysstad Rystad Ræstad Røberg Rødberg
Rødby Rødgaard Rødland Rødseth Rødsjø Røen Røgeberg Røiseland Røisland Rømo Rønnestad Rørosgård
Rørstad Rørtveit Røsland Røssland Røsvik Røvik Røyneberg Røysheim Røyslund Rådstad Råkstad Råstad
Raastad Sabbasen Sachsen Sagalstad Sagelvmo Sagfossen Saglien Sagosen Sagstad Sagstuen Sakariassen
Saksgård Sakshaug Salamonsen Salberg Salli Salmonsen Salomonsen Salomonssen Salvesen Samberg Samnøy
Samphan Samuelsberg Samuelsen Samuelssen Sandberg Sandermosen Sandersen Sandhåland Sandli Sandnes
Sandseter Sandstad Sandstrøm Sandstø Sandvik Sandvold Sandø Sannerud Santalistan Saraksen Saudland
Saugestad Saxegaard Saxlund Schaffhausen Schauman Schjelvan Schouboe Schulerud Schulstad Schwartzman
Schweigaard Schyberg Schølberg Schønberg Scuttingberg Sederholm Seeberg Segalstad Seglvik Seierstad
Sejersen Sekkingstad Selatan Selberg Seljeseth Seljestad Sellevold Selseng Selstad Selstrøm Selås
Semmingsen Seng Serigstad Setnes Settimo Sevaldsen Severinsen Severinssen Sevik Shaiman Shan
Sidselsrud Siekkeli Sigersvold Sigurdsen Sigurdssen Sigvartsen Siili Sikveland Silseth Simensen
Simenssen Simo Simonsen Simonssen Simonstad Simsen Singstad Sinsen Sivertsen Sivertssen Sivertsvik
Sjeggestad Sjursen Sjurssen Sjøberg Sjøli Sjølstad Sjøseth Sjøveian Sjøvold Sjåstad Sjaastad
Skadberg Skagestad Skalleberg Skarbø Skarpaas Skarstad Skarvik Skaslien Skattvik Skatvedt Skatvold
Skavlan Skeidsvoll Skinstad Skipperud Skirstad Skistad Skjeggestad Skjelstad Skjelvik Skjenneberg
Skjerdal Skjervheim Skjervold Skjæggerud Skjærstad Skjølberg Skjønberg Skjørestad Skogheim Skoglund
Skogseth Skogsholm Skogsrud Skogstad Skogvold Skolleberg Skollerud Skomedal Skorgan Skorsberg
Skorstad Skotterud Skougaard Skovsen Skramstad Skravestad Skreppestad Skretteberg Skuland Skulberg
Skulerud Skullerud Skurdal Skaaheim Skårvik Slagsvold Sletnes Slettebø Slettedal Slettli Sletvold
Slien Slyngstad Slåstad Smartby Smeby Smedstad Smeland Smiseth Smistad Smørstad Snarby Sneisen
Snellman Sneltvedt Snilsberg Snøsen Soan Soelberg Sogstad Sohlberg Soikkeli Solbakken Solberg
Solbråtan Solemdal Soleng Solfjellsøen Solhaug Solheim Solholm Soliman Solli Solstrøm Solsvik
Soltvedt Soltveit Solvik Somby Sommerseth Sommerstad Sommervold Sondresen Sonnichsen Sorteberg
Sorvali Sparby Spielberg Sponheim Sporsheim Spurkland Stabbursvik Stabursvik Stadaas Stafsberg
Stakkestad Stalsberg Stamnan Stangnes Starheim Stavseng Staysman Steensen Steensland Stefansen
Steffensen Steffenssen Steinberg Steindal Steinli Steinlien Steinnes Stenberg Stenersen Stenerssen
Stenerud Stenevik Stengselsrud Stensen Stenseng Stenseth Stensgaard Stenstad Stensvold Stensaas
Stensaasen Stenvold Stephansen Stiansen Stidal Stjernesund Stokkan Stokland Stokstad Stoltenberg
Stongasund Storehaug Storesund Storetvedt Storevik Storforsen Storhaugen Storlien Stormoen Storuman
Strandberg Strickland Stridsberg Strindberg Strømberg Strømeng Strømnes Strømsheim Strømstad Stuan
Stueng Stuevold Stuhaug Stunes Stustad Støen Stølan Støreng Størkersen Størksen Størseth Størvold
Støstad Stålesen Stålseth Stångberg Suldalsosen Suleiman Sullivan Sumstad Sundal Sundberg Sundby
Sundbyberg Sundholm Sundli Sundmoen Sundseth Sundstrøm Sunesen Sunnseth Surdal Survik Suzdal
Svabergan Svan Svanberg Svarstad Svartemyr Sveinsen Sveinssen Svendsen Svendsrud Svendssen Svenkerud
Svenningsen Svennsen Svennssen Svensen Svensli Svenssen Svindal Svindland Svineng Svingeng Svingstad
Svinseng Sydensen Sydenssen Sylstad Syrstad Systad Syversen Syverssen Syvertsen Syvertssen Sæby
Sæterbø Sæterdal Sætermo Sæternes Søbstad Søderholm Søderlund Søegaard Søfteland Søgård Søgaard
Søiland Sølvberg Søndergaard Sønderland Sønnichsen Sønsteby Sønstebø Sønsterud Sønvinsen Sørby Sørbø
Søreng Sørensen Sørenssen Sørgård Sørhaug Sørheim Sørkjosen Sørli Sørvik Sørøysund Saakasjvili
Saastad Talberg Tallaksen Tallberg Tandberg Tandrevold Tandseter Tandstad Tangerud Tangstad Tangvik
Tannvik Taraldsen Taraldssen Tarberg Taskerud Tastesen Tauli Tausen Taycan Tegneby Teilman Teisen
Tekrø Tellefsen Tellefssen Tellevik Temmerud Teng Tengesdal Tenvik Terjesen Terjessen Terkelsen
Terkildsen Tesdal Thalberg Than Tharaldsen Tharaldssen Theisen Themsen Theodorsen Therkelsen
Therkildsen Thesslund Thingnes Thingstad Thisen Thomasen Thomassen Thommasen Thommesen Thommessen
Thomsen Thomseth Thomssen Thorbjørnsen Thoresen Thoressen Thorgersen Thorkildsen Thorkildssen
Thorsby Thorsen Thorshaug Thorsnes Thorsrud Thorssen Thorstensen Thorstenssen Thorstvedt Thorsø
Thortveit Thorud Thorvaldsen Thorvaldssen Thowsen Throndsen Throndssen Thuesen Thunberg Thunestvedt
Thygesen Thyssen Thøgersen Tiili Tilli Tingelstad Titlestad Tjaberg Tjeldvold Tjemsland Tjernslien
Tjøstheim Tjøsvoll Tobiasen Tobiassen Tobiesen Todal Toftlund Tokheim Toljamo Tollefsen Tollefssen
Tomasen Tomassen Tomsvik Tonheim Tonstad Torbergsen Torbjørnsen Torbjørnssen Toresen Toressen
Torgalsen Torgeirsen Torgeirssen Torgensrud Torgersen Torgerssen Torgundrud Torheim Torjussen
Torkelsen Torkildsen Torkildssen Torkkeli Torland Tornes Torrisen Torsen Torssen Torsteinsen
Torstensen Torstenssen Tortenli Torvaldsen Torvaldssen Toskedal Toverud Tovik Towsen Tran Tranberg
Trellevik Trevelyan Trifan Troelsen Trondsen Trondssen Trones Tronnsen Tronnssen Tronrud Tronsen
Tronssen Tronvoll Trosby Trosterud Truelsen Trulsen Truman Trykkerud Trysnes Trætteberg Trøen
Trønnes Traaseth Traavik Tseng Tuastad Tulleng Tungland Tunheim Tunstad Turhan Turvoll Tusberg Tusen
Tusvik Tveitnes Tverberg Tverrbakken Tveøy Tychsen Tylli Tysdal Tøllefsen Tømmerbråten Tønnensen
Tønnes Tønnesen Tønnessen Tønsberg Tønseth Tørresdal Taarensvik Taarnesvik Tårnvik Uberg Ucherman
Udnes Udsen Ugelstad Ugelvik Ugland Ulfsby Ulland Ulleberg Ullestad Ulltveit Ulrichsen Ulriksen
Ulrikssen Ulsberg Ulseth Ulsrud Ulveseth Underdal Undlien Urdal Urstad Urtegård Ustad Ustvedt
Utbredelsen Utgård Uthaug Utheim Vabø Vadseth Vahlberg Vaksvik Valand Valberg Valderhaug Valland
Vallestad Valli Valnes Valseth Valstad Valvik Valø Vambheim Vammervold Vandvik Vangberg Vangsvik
Vanvik Varberg Vardhaugen Varud Vassvik Vatnahalsen Vatnestrøm Vatsvik Vavuli Vedvik Vefsen Veiberg
Veiby Veienmoen Vekkeli Vekselberg Veland Vendelboe Vennesland Vervik Vestad Vestbø Vesterfjeld
Vestergaard Vesterheim Vesterisen Vestli Vestrheim Vestvik Vesaas Veteli Viberg Vibstad Viersen
Vigdenes Vigmostad Vikdal Vikernes Vikstrøm Vilberg Vilfan Vilhelmsen Villadsen Villumsen Vincennes
Vindenes Vindstad Virtamo Viseth Visnes Vistisen Viswanathan Voldsund Vollertsen Vollheim Vollman
Volodymyr Vonheim Vorarlberg Vorland Vormstad Vråliosen Vulli Vuolli Vågeng Vålnes Wahlberg
Wahlstrøm Waksvik Walberg Walderhaug Waldheim Wallenberg Walseth Walstad Waltenberg Wangberg Wanvik
Warholm Wartenberg Wasserman Watchman Watndal Weberg Weiby Weiseth Wemberg Weng Wennberg Wennevold
Wergeland Wernberg Westad Westberg Westerberg Westergaard Westerheim Westerlund Westgård Westgaard
Westlund Westrheim Westvold Wetteland Wexelsen Weydal Wiberg Wicklund Wickman Wickstrøm Wigan
Wigernæs Wightman Wigaard Wikeby Wiklund Wikstrøm Wilberg Wilfgård Wilhelmsen Wilhelmssen Willadsen
Willand Willassen Willemstad Williamsen Willumsen Wilsgård Wilsgaard Winberg Windingstad Wittenberg
Wittusen Wivestad Woldseth Wolfberg Wollan Wolland Wroldsen Wulfsberg Wærnes Wærness Waaland
Yggeseth Yndestad Yohannes Ytreberg Ytrehaug Ytterdal Ytterstad Yttervik Zachariasen Zachariassen
Zakariassen Zeshan Zlatan Zuckerberg Zwingli Øberg Ødegård Øiestad Øiseth Økland Ølberg Ølesund
Ølmheim Ørnsberg Ørpetvedt Ørsjømyr Ørsnes Ørvik Østberg Østby Østbø Østebø Østensen Østenstad
Østerberg Østerbø Østereng Østergaard Østervold Østgård Østgaard Østli Østlund Østmo Østreng Østvik
Østvold Øverbø Øvereng Øvergaard Øvernes Øverås Øvland Øvrebø Øvretveit Øvrevik Øvstebø Øvstedal
Øvstegård Øyan Øyehaug Øygardseter Øyheim Aabakken Aabel Åberg Aaberg Aaby Aabø Aadal Ådland Aadland
Aagesen Aagård Aagaard Åheim Åhman Åhnberg Åkerlund Aakervik Aakvik Aaland Aalberg Aalholm Aalmo
Aalvik Åmo Åmsosen Aandal Ånensen Aanensen Aanes Aanesland Ånestad Aanestad Ånonsen Aanonsen
Ånonssen Aanonssen Ånstad Aanstad Årbostad Aardal Aarland Årnesmyr Aarrestad Årseth Aarsland Årvik
Aarvik Aarø Aasberg Aasbø Åsebø Aasebø Aasen Aaserød Aaseth Aasgaard Åsheim Åsland Aaslund Aasnes
Aasrud Åtvidaberg Åvik
`;

export const vanligeEtternavn = // 670 navn
  `
Abbott Abrahamsen Abrahamsson Acosta Adamowicz Adan Ade Adorno Aguilar Ahmed Ahonen Ahrenberg
Alejandro Alessandrini Ali Amundsen Anaya Andersen Anderson Andersson Andreassen Andreasson Andresen
Antczak Antonsen Anttila Aragón Arias Armstrong Arnesen Arredondo Arslan Aune Bachmann Bailey Bakke
Bakken Barr Barth Baumann Bautista Beatty Becker Beckmann Beer Bengtsson Benoit Berg Berge Berger
Berggren Berglund Bergqvist Berner Berntsen Bertelsen Bertrand Bianco Birkeland Bischoff Bisgaard
Bjerke Bjerregaard Bjørnstad Bloch Blomqvist Bock Borelli Borge Borgen Breivik Brekke Bremer
Bresciani Brignone Brix Brunner Bråten Bråthen Buch Buck Buhl Bundgaard Busch Bye Bø Bøe Cabello
Calvo Campos Capone Carlsen Caspari Castillo Christensen Christiansen Cipriani Cirelli Clausen
Collins Colón Conrad Conte Corsi Cristiano Cruz Dahl Dahlberg Dahle Dahm Dale Dalen Damiani Damm
Danielsen Danielsson Dante Davidsen Davis Decker Demir Dombrovskis Domingo Duarte Dubois Dumas
Dupont Edvardsen Egeland Egeli Eide Eikeland Eilertsen Eklund Eliassen Eliasson Ellingsen
Engebretsen Engelhardt Engen Enger Eriksen Eriksson Esbensen Escobar Espinosa Evensen Fabiani
Fabiano Farrell Favre Federico Fernandez Ferrante Ferrer Ferry Finstad Fischer Fisher Fjeld
Fleischer Foged Foss Fosse Fossum Franco Frandsen Fransson Frederiksen Fredriksen Fredriksson
Friedrich Frisch Gabrielsen Garcia Gibson Gjerde Glosli Gomes Gottlieb Gran Grasse Greco Gregersen
Guido Gulbrandsen Gundersen Gunnarsson Gunther Gustafsson Gustavsen Günther Haga Hagen Hagenes
Hakala Haley Halvorsen Halvorson Hammer Hamre Hansen Hanssen Hansson Harris Hartmann Hassan Haug
Hauge Haugen Haugland Haukelidsæter Haupt Havel Hayes Hedegaard Hedlund Heidenreich Heikkilä
Heikkinen Heinonen Heinz Helgesen Helland Helle Hellmann Hempel Hennig Henriksen Henriksson
Hermansen Hermansson Herrera Herzog Hills Hiltunen Hirsch Hirvonen Hjorth Hoel Hofer Hoff Hoffman
Holen Holm Holmberg Holmen Holmgren Hopland Hovland Hudson Huseby Hämäläinen Håkansson Håland
Haaland Haas Haase Ingebrigtsen Isaksen Isaksson Ivanova Iversen Jacobsen Jacobson Jakobsen
Jakobsson Jansen Janssen Jansson Jensen Jenssen Jeppesen Jespersen Jess Jeuša Johannesen Johannessen
Johannsen Johansen Johansson Johnsen Johnson Jokinen Jonassen Jonsson Jost Juhl Justesen Järvinen
Jönsson Jørgensen Kaplan Karjalainen Karlsen Karlsson Karst Kaufmann Kaya Keller Khan Kinnunen
Kjeldsen Klausen Kleven Kluge Kmiecik Knudsen Knutsen Koch Kock Kohl Kohler Koivisto Kolstad
Komorowski Konow Korhonen Koskinen Kowalski Kramer Kraus Kristensen Kristiansen Kristoffersen Krogh
Krueger Krüger Kubacki Kuhlman Kurz Kvam Kvamme Kvarme Kwiatkowski Kühn Lahtinen Laine Laitinen
Lambert Langeland Larsen Larson Larsson Lauridsen Laursen Lehmann Lehtinen Lehto Lehtonen León
Leppänen Leroy Lewandowski Lie Lien Limón Lindholm Lindqvist Lopez Lorentzen Lotito Luca Ludvigsen
Lund Lunde Lundgren Lundqvist Løken Laakso Laaksonen Mack Madsen Magalhães Magnussen Magnusson Maio
Maj Malek Manninen Marcello Marcussen Marner Marquardt Marques Martinez Martinsen Martinsson Marx
Mathieu Mathisen Mattila Mattsson Mayer Mazur Medici Mehl Meissner Meli Merkel Merz Miettinen
Mikalsen Mikkelsen Minelli Mitchell Moe Moen Mohamed Mohr Moise Monsen Moreno Moretti Moroni
Mortensen Mueller Munch Murphy Murray Mustonen Myhre Myhrer Myklebust Mäkelä Mäkinen Møller Möller
Maas Nagel Nagy Neagu Neuman Neumann Nguyen Nickel Nielsen Niemann Niemi Nieminen Nieto Nikolaisen
Nilsen Nilssen Nilsson Nobile Norberg Nordby Nordskaug Nowak Nyberg Nygård Nygaard Nyström Næss
Ojala Olivier Olsen Olson Olsson Olstad Ortega Ottesen Pallesen Pani Pape Paulsen Pedersen
Pellegrini Pellegrino Pena Perez Persson Petersen Pettersen Pettersson Pfeiffer Pham Pichler
Pitkänen Poels Polak Poulsen Probst Rantanen Rasmussen Reinhardt Renaud Restorff Reuter Reyes Rice
Riedel Rocha Rodrigo Rodriguez Rohde Rolfson Rossi Roth Rubio Ruud Ryan Rybak Räsänen Røed Rønning
Rønningen Raab Sabatini Salminen Salonen Samson Samuelsen Samuelsson Sanchez Sand Sandberg Sande
Sandnes Sandström Sandvik Sassi Savolainen Schaefer Schlachter Schlüter Schmid Schneider Scholten
Scholz Schreiber Schreiner Schroeder Schröder Schubert Schult Schultz Schumacher Schwartz Schwarz
Schönberg Seidl Serena Silva Simonsen Simula Sivertsen Sjögren Škoda Skoglund Skuterud Sletten
Smedsrud Smeets Smith Smogeli Sokolowski Solbakken Solberg Solheim Solli Solvang Spahn Stark Steen
Steffensen Stene Stensrud Stokke Stoltenberg Strand Strøm Strömberg Stumpf Sundberg Sunde Sveen
Svendsen Svensson Swift Syversen Szabó Sæther Sætre Sørensen Sørlie Saarinen Tangen Teigen Thomassen
Thompson Thomsen Thoresen Thorsen Thyssen Timmermans Tirri Toivonen Tollefsen Torgersen Torp Torres
Torri Tran Trifan Trujillo Tuominen Turunen Tveit Ullmann Vahala Valli Valverde Vedvik Vegge
Vestergaard Vicente Vieira Vik Viken Villadsen Villani Vinci Vinther Virtanen Vlad Vogel Vogt
Väisänen Wagner Wahl Walker Wallin Walsh Walther Wang Wartenberg Waters Wegner Weiss Wessel Wieser
Wiik Wikström Wilhelmsen Williamson Winter Witt Wold Wolff Wollmann Wolter Zach Zander Ziegler
Zimmer Zimmermann Zucca Ødegård Ødegaard Øien Østby Østli Åberg Aalerud Aaltonen Aas Aase Aasen
`;

export const etternavnAscii = // 998 navn
  `
Abbortjoernan Abbortjornan Ahlstroem Ahlstrom Alnaes Alvoeen Alvoen Andenaes Andsjoeen Andsjoen
Asbjoernsen Asbjoernssen Asbjornsen Asbjornssen Baekgaard Baerentsen Baerheim Balgaard Bergsjo
Bergsjoe Bergstroem Bergstrom Billeso Billesoe Bittersjo Bittersjoe Bjoberg Bjoeberg Bjoelsen
Bjoelstad Bjoelstadmo Bjoenness Bjoentegaard Bjoergan Bjoergeseter Bjoerkli Bjoerklund Bjoerkmo
Bjoerndal Bjoernerud Bjoernes Bjoernesjoe Bjoernestad Bjoernhaugen Bjoernoe Bjoernsen Bjoernstad
Bjoerseth Bjoersmo Bjolsen Bjolstad Bjolstadmo Bjonness Bjontegaard Bjorgan Bjorgeseter Bjorkli
Bjorklund Bjorkmo Bjorndal Bjornerud Bjornes Bjornesjo Bjornestad Bjornhaugen Bjorno Bjornsen
Bjornstad Bjorseth Bjorsmo Bjurstroem Bjurstrom Blakksaeter Blaksaeter Blaamannsisen Bo Boe Boee
Boeen Boen Boergesen Boerresen Boerresrud Boerressen Boerseth Boersheim Boerstad Boestad Boeylestad
Bolkesjo Bolkesjoe Borgesen Borgso Borgsoe Borno Bornoe Borresen Borresrud Borressen Borseth
Borsheim Borstad Boraas Bostad Boylestad Braekkan Broenstad Bronstad Braarud Braastad Braaten
Braathen Braatveit Bystroem Bystrom Baardsen Baardssen Baasmoen Baastad Christianso Christiansoe
Colbioernsen Colbiornsen Daehli Dahlstroem Dahlstrom Dalsbo Dalsboe Doerstad Doeraalseter Dorstad
Doraalseter Daavoey Daavoy Eikonrod Eikonroed Ekstroem Ekstrom Elgstoeen Elgstoen Elvesaeter
Engebraaten Engstroem Engstrom Erno Ernoe Ertsaas Faervik Fahlstroem Fahlstrom Fjaerli Fjoerstad
Fjorstad Flatebo Flateboe Flatoey Flatoy Flataas Floenes Floeystad Flones Floystad Foeli Foelstad
Foelvik Foersund Fogelstroem Fogelstrom Folgero Folgeroe Foli Folstad Folvik Forsund Froeen
Froeiland Froeland Froen Froeseth Froeshaug Froeystad Froiland Froland Froseth Froshaug Froystad
Gammelsaeter Gangso Gangsoe Gjaerevoll Gjengsto Gjengstoe Gjoeen Gjoen Gjoesund Gjosund Gloerstad
Glorstad Godo Godoe Goerrisen Gorrisen Grimso Grimsoe Groegaard Groenberg Groendal Groeneng
Groenhaug Groenlien Groenmo Groennegaard Groennestad Groennevik Groennli Groennvold Groennvoll
Groensberg Groenseth Groenstad Groenvik Groenvoll Groenaas Groestad Groetan Groeterud Groetterud
Groevan Grogaard Gronberg Grondal Groneng Gronhaug Gronlien Gronmo Gronnegaard Gronnestad Gronnevik
Gronnli Gronnvold Gronnvoll Gronsberg Gronseth Gronstad Gronvik Gronvoll Gronaas Grostad Grotan
Groterud Grotterud Grovan Guldbjoernsen Guldbjornsen Gunnerod Gunneroed Gussiaas Gaasland Haegelan
Haegeland Haegstad Haestad Hafstroem Hafstrom Hagsgaard Hammero Hammeroe Hansegaard Hasselgaard
Hatloey Hatloy Haukelidsaeter Havoeysund Havoysund Hedstroem Hedstrom Heggoey Heggoy Helgerod
Helgeroed Hellebo Helleboe Helleso Hellesoe Hellesoey Hellesoy Hellstroem Hellstrom Hengsrod
Hengsroed Henoeen Henoen Hepso Hepsoe Hevroey Hevroy Hillerod Hilleroed Hjoernevik Hjornevik
Hoegberg Hoegetveit Hoegli Hoeglund Hoegmo Hoegnesen Hoegseth Hoeiberg Hoeigaard Hoeilund Hoeiseth
Hoeistad Hoeivik Hoejgaard Hoejlund Hoejsgaard Hoelland Hoey Hoeybakken Hoeybraaten Hoeygaard
Hoeyland Hoeynesmyr Hoeystad Hogberg Hogetveit Hogli Hoglund Hogmo Hognesen Hogseth Hoiberg Hoigaard
Hoilund Hoiseth Hoistad Hoivik Hojgaard Hojlund Hojsgaard Holland Holmoey Holmoy Holmstroem
Holmstrom Hornaes Hoy Hoybakken Hoybraaten Hoygaard Hoyland Hoynesmyr Hoystad Humlegaard Husabo
Husaboe Husoey Husoy Haagensen Haagenssen Haaheim Haakansson Haakonsen Haakonssen Haaland Haarstad
Haaverstad Idso Idsoe Indergaard Indrebo Indreboe Joelsen Joelstad Joendal Joensrud Joergensen
Joergenssen Joernholm Joevik Jolsen Jolstad Jondal Jonsrud Jorgensen Jorgenssen Jornholm Jovik
Jaaberg Jaasund Kanestroem Kanestrom Kapsto Kapstoe Karlstroem Karlstrom Kioesterud Kiosterud
Kjaergaard Kjaerland Kjaernes Kjaersgaard Kjaersund Kjaervik Kjoelberg Kjoelseth Kjoelstad Kjoelaas
Kjoennoey Kjoenstad Kjoepstad Kjoepsvik Kjoerboe Kjoerstad Kjoersvik Kjoesnes Kjolberg Kjolseth
Kjolstad Kjolaas Kjonnoy Kjonstad Kjopstad Kjopsvik Kjorboe Kjorstad Kjorsvik Kjosnes Klaeboe
Klaestad Klaastad Knutsho Knutshoe Kolbjoernsen Kolbjornsen Kollstroem Kollstrom Kroepelien
Krogsaeter Kropelien Kvalo Kvaloe Kyrkjebo Kyrkjeboe Kaarbo Kaarboe Kaaresen Kaaressen Kaarvik
Landro Landroe Langbraaten Langgaard Langoey Langoy Langaas Lergaard Leroey Leroy Liabo Liaboe
Lillebo Lilleboe Lillegaard Lindstroem Lindstrom Loefsgaard Loeken Loekkeberg Loeklingholm Loendal
Loennegaard Loetveit Loevberg Loevdal Loevland Loevli Loevlien Loevold Loevoll Loevseth Lofsgaard
Loken Lokkeberg Loklingholm Lokoey Lokoy Lomoey Lomoy Londal Lonnegaard Lotveit Lovberg Lovdal
Lovland Lovli Lovlien Lovold Lovoll Lovseth Lundgaard Lygnasaeter Lyngaas Lysgaard Lyso Lysoe
Laastad Maelan Maroey Maroy Melbo Melboe Melbybraaten Mjoeen Mjoen Mjoerlund Mjorlund Mjaaland
Mjaanes Moelgaard Moellebakken Moeller Moellhausen Moerland Moersvik Molgaard Mollebakken Moller
Mollhausen Morland Morsvik Naerestad Naeristrod Naeristroed Naerland Naesgaard Naesheim Naess
Naesvold Naevdal Nedrebo Nedreboe Nedregaard Negaard Nesbo Nesboe Njaerheim Njoelstad Njolstad
Njaastad Noekland Noekleby Noerby Noergaard Noerregaard Noersteboe Noettveit Nokland Nokleby Norby
Nordgaard Nordstroem Nordstrom Norgaard Norregaard Norstebo Nottveit Nybo Nyboe Nybraaten Nygaard
Nysaeter Nysto Nystoe Nystroem Nystrom Naalsund Naamdal Oberg Odegaard Oeberg Oedegaard Oeien
Oeiestad Oeiseth Oekland Oelberg Oelesund Oelmheim Oernsberg Oerpetvedt Oersjoemyr Oersnes Oervik
Oestberg Oestboe Oestby Oesteboe Oestensen Oestenstad Oesterberg Oesterboe Oestereng Oestergaard
Oestervold Oestgaard Oestli Oestlund Oestmo Oestreng Oestvik Oestvold Oeverboe Oevereng Oevergaard
Oevernes Oeveraas Oevland Oevreboe Oevretveit Oevrevik Oevsteboe Oevstedal Oevstegaard Oeyan
Oeyehaug Oeygardseter Oeyheim Oien Oiestad Oiseth Okland Olberg Olesund Olmheim Opgaard Ornsberg
Orpetvedt Orsjomyr Orsnes Orvik Ostberg Ostbo Ostby Ostebo Ostensen Ostenstad Osterberg Osterbo
Ostereng Ostergaard Ostervold Ostgaard Ostli Ostlund Ostmo Ostreng Ostvik Ostvold Overbo Overeng
Overgaard Overnes Overaas Ovland Ovrebo Ovretveit Ovrevik Ovstebo Ovstedal Ovstegaard Oyan Oyehaug
Oygardseter Oyheim Ploeen Ploen Praesto Praestoe Prangerod Prangeroed Prestegaard Proeysen Proysen
Paalstuen Raestad Raftsjo Raftsjoe Reinaas Renmaelmo Roberg Rodberg Rodby Rodgaard Rodland Rodseth
Rodsjo Roeberg Roed Roedberg Roedby Roedgaard Roedland Roedseth Roedsjoe Roeed Roeen Roegeberg
Roeiseland Roeisland Roemo Roen Roennestad Roenning Roenningen Roerosgaard Roerstad Roertveit
Roesland Roessland Roesvik Roevik Roeyneberg Roeysheim Roeyslund Rogeberg Roiseland Roisland Romo
Ronnestad Ronning Ronningen Rorosgaard Rorstad Rortveit Rosland Rossebo Rosseboe Rossland Rosvik
Rovik Royneberg Roysheim Royslund Raadstad Raakstad Raastad Saeby Saeterbo Saeterboe Saeterdal
Saetermo Saeternes Saether Saetre Saksgaard Samnoey Samnoy Sandhaaland Sando Sandoe Sandsto Sandstoe
Sandstroem Sandstrom Schoelberg Schoenberg Scholberg Schonberg Selstroem Selstrom Selaas Sjoberg
Sjoeberg Sjoeli Sjoelstad Sjoeseth Sjoeveian Sjoevold Sjoli Sjolstad Sjoseth Sjoveian Sjovold
Sjaastad Skarbo Skarboe Skjaeggerud Skjaerstad Skjoelberg Skjoenberg Skjoerestad Skjolberg Skjonberg
Skjorestad Skaarvik Slettebo Sletteboe Slaastad Smoerstad Smorstad Snoesen Snosen Sobstad Soderholm
Soderlund Soebstad Soederholm Soederlund Soeegaard Soefteland Soegaard Soeiland Soelvberg
Soendergaard Soenderland Soennichsen Soensteboe Soensteby Soensterud Soenvinsen Soerboe Soerby
Soereng Soerensen Soerenssen Soergaard Soerhaug Soerheim Soerkjosen Soerli Soerlie Soeroeysund
Soervik Softeland Sogaard Soiland Solbraatan Solfjellsoeen Solfjellsoen Solstroem Solstrom Solvberg
Sondergaard Sonderland Sonnichsen Sonstebo Sonsteby Sonsterud Sonvinsen Sorbo Sorby Soreng Sorensen
Sorenssen Sorgaard Sorhaug Sorheim Sorkjosen Sorli Sorlie Soroysund Sorvik Stoeen Stoelan Stoen
Stoereng Stoerkersen Stoerksen Stoerseth Stoervold Stoestad Stolan Storeng Storkersen Storksen
Storseth Storvold Stostad Stroem Stroemberg Stroemeng Stroemnes Stroemsheim Stroemstad Strom
Stromberg Stromeng Stromnes Stromsheim Stromstad Staalesen Staalseth Staangberg Sundstroem Sundstrom
Tekro Tekroe Thoegersen Thogersen Thorbjoernsen Thorbjornsen Thorso Thorsoe Tjoestheim Tjoesvoll
Tjostheim Tjosvoll Toellefsen Toemmerbraaten Toennensen Toennes Toennesen Toennessen Toensberg
Toenseth Toerresdal Tollefsen Tommerbraaten Tonnensen Tonnes Tonnesen Tonnessen Tonsberg Tonseth
Torbjoernsen Torbjoernssen Torbjornsen Torbjornssen Torresdal Traetteberg Troeen Troen Troennes
Tronnes Tveoey Tveoy Taarnvik Urtegaard Utgaard Vabo Vaboe Valo Valoe Vatnestroem Vatnestrom Vestbo
Vestboe Vikstroem Vikstrom Vraaliosen Vaageng Vaalnes Waernes Waerness Wahlstroem Wahlstrom
Westgaard Wickstroem Wickstrom Wigernaes Wikstroem Wikstrom Wilfgaard Wilsgaard Wisloff Aaberg Aabo
Aaboe Aadland Aagaard Aaheim Aahman Aahnberg Aakerlund Aamo Aamsosen Aanensen Aanestad Aanonsen
Aanonssen Aanstad Aarbostad Aarnesmyr Aaro Aaroe Aarseth Aarvik Aasbo Aasboe Aasebo Aaseboe Aaserod
Aaseroed Aasheim Aasland Aatvidaberg Aavik
`;

export const etternavnSvake = // 1105 navn
  `
Abbas Abeba Abelvik Aberfan Adrian Agabos Agalin Ahle Ahmed Ai Aida Ain Aina Ainon Airas Airisto
Akeelva Akeloos Akneset Akset Aksnes Aksum Alajoki Alfheim Alinen Allerød Almar Alnes Alsvik Alten
Alvik Amalek Amdam Amdrup Ammerud Ana Andebu Andelin Anden André Andselv Andsnes Andørja Ankara
Apollon Arntzen Arnøya Aron Arosa Arup Asenat Asheim Asia Asker Assam Astrup Aubert Augusta Austad
Austbø Austin Autto Avneset Ayr Aziz Bach Bakka Bakkan Banja Bar Barley Barluft Bataan Baukop Bay
Bayen Beach Bech Beck Benefon Benna Bergeby Bergen Berget Bergh Bergman Bernal Bestun Bevkop Biette
Big Bill Bjørgen Bjørke Bjørkås Bjørnen Bjørnør Blokhus Blom Blåisen Bo Boabdil Boftsa Boge Bogelva
Bogen Bokerød Boleyn Bolla Bolstad Bolton Bongo Boo Borg Borgan Bork Bowie Bragi Bramley Brandbu
Brandon Brandt Bratlie Brekken Brenne Brent Bretten Broen Brown Brun Brusila Bruun Bryrup Brænden
Brænna Brørup Braaten Bu Buda Bugge Bugten Bukta Buljo Bull Bush Buvik By Baala Båteng Båtnes Calle
Cannes Cantona Caoxian Capella Carter Castro Center Central Chen Chillán Clare Clark Claudio Cochin
Costa Croydon Cuzco Cæsar Dalby Dallas Dammen Daytona Delphin Denis Denver Dhabi Dickens Ditten
Dodge Dokken Dolpi Don Donald Doneck Dover Drange Drin Drina Duluth Dybvik Dylan Dyrkorn East Ebdrup
Ed Eggen Eidsiva Einan Eira Eitorn Elden Elf Eller Ellis Elon Elvenes Emborg Emmen Ena Engels Enoš
Ensjø Erna Ervik Esbon Evjen Evo Falch Falla Falster Falun Feldbæk Feragen Fergana Ferløv Fife
Finland Finsen Fjær Flatval Flo Floda Flora Folda Follebu Fongen Fortuna Fossan Fossen Francis Franz
Frick Frogner Fulehuk Førre Fåborg Gamvik Ganddal Gandrup Gandvik Gao Garland Garmo Gata Genova Gent
Gerais Gerhard Giske Gjesdal Gleb Goiás Golan Gosen Grande Grange Granly Green Grieg Groven Grymyr
Grøtte Graana Guddal Gulborg Gulen Guttorm Gwalior Gyl Gaarder Haddal Hahn Haikka Hallila Halsen
Hamar Hamborg Hamra Hamsun Hansa Harborg Hare Harjula Haseson Hasvik Hatteng Hatter Haugan Hegdal
Heggdal Hegge Hegtun Heia Heiberg Heikka Heimaey Heimdal Helena Helge Helgøy Hell Hella Hellan
Hellen Hellum Helmer Helsfyr Hem Herland Hernes Hersvik Hestnes Hetland Hetta Hill Hillilä Hillman
Hjelle Hjelvik Hoem Hofstad Hoftun Hoikka Hol Holand Hole Holma Holst Holstad Holta Holten Holtet
Holthe Homer Honerud Honerød Hooli Hope Hopen Hordvik Horndal Housken Hovda Hovden Hove Hugo Humpen
Hundvin Hurrød Hurum Huse Husebø Häkkilä Härmälä Høegh Høgset Høie Høn Høyvik Haag Haaga Ibestad
Idlib Ihle Ihlen Iljin Ilkka Ilyas Imran Ingier Ingun Inha Inkilä Irún Isene Island Isoaho Isola
Isuzu Jabin Jágo Jahr Jahre Jakin Jakov Janna Japan Jedutun Jeffrey Jelsnes Jemen Jim Jinan Johann
Johanna Jokela Jona Jones Joppe Jubail Julien Jupiter Jyderup Jyrinki Kafka Kaijala Kainu Kallio
Kambo Kamppi Karen Karhula Karinen Karup Kasai Kaskela Kaster Kaura Keiprød Kemilä Kennedy Kertsj
Kestilä Key Kiel Kiev Kilen King Kinna Kivelä Kivikko Kjeld Kjos Kjøde Kleiven Klemet Kleppa Kleppe
Knap Knesset Knærød Kokkila Kokstad Kolberg Kolding Kolstø Kongon Kontu Korasin Kormu Kornsjø Koror
Korva Koskela Koster Kostian Kowloon Krarup Krist Kristen Krohn Krokan Kukkula Kulju Kultala Kvalnes
Kvaløy Kvammen Kvanli Kvanmo Kvannli Kvanvig Kvanvik Kvernes Kvæven Kvåle Kweilin Kyllest Käpylä
Kårstad Laitila Lájár Lammela Lammi Land Landa Langø Lanka Lankila Laokoon Lappen Lappi Larvik Las
Lasa Lassila Laudal Laurent Lauritz Lavik Lawson Lebesby Lech Lenvik Leon Leonore Lervik Levi Lia
Lier Liisá Lille Lina Linda Linge Little Liverød Lloyd Locke Lohela Lom Lompolo Long Loose Loppa
Loppi Lorange Lorentz Los Losec Lotan Lothe Louis Louvain Ludvig Ludvika Luhanko Luis Lundamo Lundby
Lundeby Lunden Lunner Luoto Lusa Luther Lye Lysaker Løge Løkken Macbeth Maijala Main Maisala Maja
Majkop Mali Malmi Malmin Malvik Mandrup Mangen Mantova Mara Marcos Maren Mareno Mark Marker Marsala
Marthon Maxim May Mayen Mayo Melania Melby Melhus Meling Meløy Menchu Meriba Merilä Meyer Mick
Midian Midtbø Midttun Minde Minden Minh Mira Mjønes Moa Moan Moberg Mogen Moisio Moland Moldtun
Momyr Monge Mont Monte Moore Morales Morgan Morken Moss Mount Murud Mydland Myhr Myhra Müller Myren
Myrheim Myrskog Märsylä Naina Namur Nanga Nanna Nansen Narvik Nauska Navarro Nefelin Neil Nergård
Nervei Nervik Nes Neset Nesheim Ness Nesset New Nidaros Niger Nikkilä Nikolai Nilán Ninna Nome Noor
Nord Nordahl Nordal Nordbø Nordli Nordnes Normann Nova Nummela Nye Nyland Nyrup Nystad Nærø Naaman
Olsvik On Onan Opsahl Orange Ordrup Ormemyr Osberg Osen Ottelin Otterup Overå Oviedo Owen Oxford
Pablo Pakkala Palermo Pan Pango Paris Partala Paz Pearl Peder Peisen Perg Petter Peurala Phil
Picasso Pipin Pollen Pontius Port Pouttu Putaala Puumala Queen Rafoss Ralph Ramberg Ramsdal Ramsøy
Rasa Rashid Reagan Ree Refsdal Refsnes Reistad Reitan Reiten Rekdal Rennebu Reppe Reppen Repvåg Riis
Riise Ringebu Ringen Risan Risdal Risten Risøy River Riyadh Road Roan Roger Rogne Rokne Roma Roman
Ross Roterud Rouen Roverud Rowley Ruha Ruhr Rui Ruoppa Ruoppat Russell Rye Rypdal Røa Rødal Rødøy
Røkenes Røros Røst Sadelin Safed Said Saida Salbu Salman Salo Salta Saltrød Samaria Samdal Samsona
San Sana Sandal Sander Sandve Sandven Sandøy Sankt Sannes Santa Sara Sarai Saratov Sarre Sarvela
Saturn Saudi Sava Savio Saxerud Schau Scheen Schmidt Seim Sel Seldal Sele Selkälä Selvik Selvåg Sem
Seoul Setúbal Severin Shala Sharma Sharon Silda Silver Simonen Simpson Simson Sind Sirma Siva Sjøtun
Sjåvik Skara Skare Skaret Skatval Skaug Skedsmo Skei Skeide Skevik Ski Skjetne Skjåk Skotnes Skovly
Skytten Skøien Skår Skaar Skåra Skårdal Sleire Slesvig Smestad Smirnov Smørdal Snippen Soe Sokna
Solbakk Solbu Soldal Solem Solevåg Sollien Solnør Solomon Solstad Soltun Solum Soma Sotra Soukka
Spania Stalin Staven Stavik Stavnes Stegen Stelle Stenrød Stette Stien Stokken Stornes Storvik
Strauss Strømme Stuart Styve Støa Stølen Størdal Støren Subaru Suez Sula Sulkava Sund Sundet Sunnan
Suojoki Suomi Sur Susanna Suvela Svana Svanvik Svardal Svela Svestad Svingen Svorkmo Syverud Szeged
Sæbø Sæland Särkkä Säteri Sæthre Sætran Sæverud Sævik Sødal Sør Sørdal Sørnes Sørskår Saara Tai
Taksdal Takvam Talgje Tallinn Talonen Talvik Tammela Tang Tanga Tanska Tapiola Tapola Tappen Tasala
Taskila Tastula Teben Teigmo Tel Tella Teman Thale Thorset Thorup Thu Thue Tianjin Tiller Tinn Tofte
Tohmo Tokerud Toledo Tolerud Tom Tomma Toppe Tora Toroi Torreón Torset Torød Toverød Trana Troms
Tron Trydal Trøan Tucson Tulppo Tumba Tuorila Turi Turner Tuuri Tuva Tuvalu Tuverud Tvedt Tveita
Tveitan Tveite Tveiten Tveito Tverå Tveten Tyin Törmälä Töyrylä Ueland Uggerud Ulstein Ulsåk Ulvenes
Unit Uotila Urheim Uskali Usman Uttrup Vadheim Vahtera Valen Valio Valkama Valle Vamdrup Vanamo Vang
Vangen Vara Varatun Varila Vassdal Vedal Vedøy Vedå Vegtun Vella Velta Verde Verpet Vesala Vest
Vestby Vestly Vestøl Viddal Vigdal Viggo Vika Vikane Vike Vilnius Vinje Virgin Vista Volkhov Vollen
Volta Vulkan Vuolle Vuollet Välimaa Værdal Våg Våga Vågen Vågåmo Våler Vaarala Vårdal Waldrop Wales
Walesa Walle Walsall Werner West Wetten White Wien Wiggo Wiig Wik Willoch Winther Wisła Waage
Ylämäki Yousef Ystad Yusuf Zeuthen Ämmälä Östby Østerud Østfold Øverli Øye Øygård Øymyr Øyslebø
Aaiún Aakre Aalborg Ålen Aamodt Aanerud Århus Aarhus Aarnes Aars Aarseth Årstein Åsa-Tor Åserud
Aaserud Åsgård Åsgårda Aasland
`;

export const ostasiatiskeEtternavn = // 29 navn
  `
Nguyen Tran Le Pham Hoang Huynh Phan Vu Vo Dang Bui Ngo Duong Ly Wang Li Zhang Liu Chen Yang Huang
Zhao Wu Zhou Kim Lee Park Choi Jung
`;

export const vietnamesiskeEtternavn = // 2 navn
  `
Do Ho
`;

export const vietnamesiskeForledd = // 11 navn
  `
Thi Van Duc Quang Huu Ngoc Xuan Minh Thanh Hoang Tuan
`;
