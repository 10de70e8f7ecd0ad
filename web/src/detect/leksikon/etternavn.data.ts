// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const etternavnliste = // 3786 navn
  `
Abakan Abbasi Abbortjørnan Abboud Abdelrahman Abderrahman Abdille Abdulle Abdulrahman Abebe Abelsen
Abelssen Abildgaard Abraha Abrahamsen Abrahamssen Adamsen Adan Adolfsen Adolfssen Afseth Afzal
Agergaard Ahlsen Ahlstrøm Ahrenberg Ahriman Aikio Airamo Ajman Akbari Akhtar Akselberg Akselbergan
Akselsen Akselssen Akvaplan Alayli Albertsen Albertslund Albertssen Albrechtsen Albrectsen
Albrektsen Albrigtsen Albrigtssen Alemu Alexandersen Alfredsen Alfsen Alli Almli Almaas Alnæs
Alsgaard Alsmo Alvheim Alvøen Aman Ambrosen American Amini Amiri Amundsen Amundssen Andeby Andenæs
Andersen Anderssen Andom Andorsen Andorsrud Andreasen Andreassen Andresen Andressen Andsjøen
Anfinsen Angelsen Angeltveit Ankarberg Ankersen Annan Anthonsen Antonsen Antonssen Anundsen Anwar
Apeland Aquino Araya Areli Arisby Aritzby Arlberg Arnatveit Arneberg Arnesen Arnestad Arnstad
Arntsen Arntssen Aronian Aronsen Aronssen Arslan Arstad Arulanantham Arvasli Arvesen Asbjørnsen
Asbjørnssen Asfaha Ashraf Askheim Askildsen Aslaksen Aslam Asmerom Asmussen Aspelund Aspaas Assefa
Assen Asaad Atallah Atlatveit Auastad Auberg Audesen Auestad Augensen Augestad Aukan Aulakh Aunan
Aunsmo Auramo Aureosen Aurstad Ausland Austheim Austrud Austvik Avaldsnes Awad Awale Awan Axelsen
Ayele Azizi Baban Baby Baggesen Baig Bains Bajwa Bakervik Bakkeli Bakkerud Bakri Bakstad
Balasubramaniam Balgård Ballerud Ballestad Ballovara Ballstad Bals Balsnes Balstad Balsvik Balto
Baltzersen Bamberg Bamrud Bangstad Barakat Barakzai Bardlindhaug Barekstad Barkestad Barlindhaug
Barlinghaug Barman Barnes Bartholdsen Bartnes Barzani Basberg Bashir Bastholm Bastiansen Bauman
Baunsgaard Baustad Bautista Beichman Beitstad Bekele Bekkevold Bellingmo Belsvik Belvik Bendiksby
Bendiksen Bendikssen Bendsen Bendtsen Benestad Bengtsberg Bengtsen Benjaminsen Benjaminssen
Bennedsen Bennetsen Benonisen Bentestuen Bentsen Bentssen Berentsen Berentssen Bergersen Bergerssen
Bergerud Bergesen Bergessen Bergheim Bergland Bergli Berglund Bergmo Bergseng Bergseter Bergseth
Bergsjø Bergsland Bergsmo Bergstrøm Bergsvik Berhe Berland Bernhardsen Bernsen Berntsen Berntssen
Berstad Bersvendsen Bertelsen Bertelssen Berteussen Berthelsen Bertheusen Bertheussen Bertinussen
Bertramsen Bertran Bessheim Bestemmelsen Bhatti Biejan Bientie Bihi Billesø Billund Bilstad Binsan
Birkegaard Birkeland Birkelund Birketveit Birskeby Bisgaard Bismo Bittersjø Bitterstad Bjaberg
Bjelland Bjellaanes Bjerkeli Bjerkelund Bjerkeng Bjerkli Bjerknes Bjerregaard Bjorberg Bjorland
Bjugan Bjurstrøm Bjøberg Bjølsen Bjølstad Bjølstadmo Bjønness Bjøntegaard Bjørgan Bjørgeseter
Bjørkli Bjørklund Bjørkmo Bjørndal Bjørnerud Bjørnes Bjørnesjø Bjørnestad Bjørnhaugen Bjørnsen
Bjørnø Bjørseth Bjørsmo Blakksæter Blakstad Blakstvedt Blaksæter Bland Blekastad Blekeli Blien Blili
Bloksberg Blomberg Blomli Blystad Blåmannsisen Boberg Bodelsen Boesen Bognerud Boine Bojan Bojesen
Bojsen Bokenskolan Boknakaran Boldsen Boli Bolkesjø Bollestad Bolvik Boman Bommerlund Bommestad
Bondesen Bondevik Bones Bonsaksen Boonmee Boonyarat Borberg Borelli Borgersen Borgerssen Borgestad
Borgli Borglund Borgsø Borkamo Bornø Borrisen Borsheim Borud Borås Bosberg Bossen Bossvik Bostad
Botnan Bottolfsen Boyesen Boysen Bragstad Brakstad Bramsen Brandasund Brandrud Brandsdal Brandvik
Brandvold Brantenberg Brantfjeld Brar Braseth Brastad Bratberg Bratland Bratsberg Bratseth Bratteli
Brattli Brattlien Bratvold Braverman Bredal Bredeli Bredesen Bredessen Bredtveit Breiland Breili
Breivik Bremseth Bringedal Brobakken Brodersen Broderstad Broman Brosvik Brovold Brubakken Brudal
Brudevoll Brudvik Bruheim Bruland Brundtland Brunkeberg Brunstad Bruntveit Brunvoll Brusemyr
Bruusgaard Bruvik Bruvold Bruvoll Brydegaard Brynhildsen Brynildsen Brynildssen Brynjulfsen Brækkan
Brønstad Brårud Bråstad Braastad Bråtveit Buan Buenaventura Bueng Bukholm Bukkvoll Bundesen
Bundgaard Burhan Burud Buraas Buseth Busterud Buttingsrud Byermoen Bygdnes Byheim Byrkjeland Bystrøm
Bækgaard Bærentsen Bærheim Bøen Børgesen Børresen Børresrud Børressen Børseth Børsheim Børstad
Bøstad Bøylestad Baalsrud Bårdsen Baardsen Bårdssen Båsmoen Båstad Baastad Cabanilla Cadan Cali
Callanan Callesen Callisen Camarines Cardigan Carlsberg Carlsen Carlssen Carpelan Carstensen Cartman
Cartsen Caspersen Castberg Castleman Caynaan Chaiyasit Chan Chantarasiri Charoenporn Chaudhary
Chaudhry Cheema Christensen Christenssen Christiansen Christiansø Ciise Cirelli Clausen Claussen
Clementsen Clemmensen Clemmesen Colban Colbiørnsen Coleman Colman Conradsen Copeland Corneliusen
Corneliussen Cortsen Cozby Crosby Crossland Cruz Cypriansen Dabbagh Dabour Dagestad Dagsland Dagsvik
Daher Dahir Dahlberg Dahlgaard Dahlhaug Dahlseng Dahlstrøm Dalan Daleng Dalhaug Dalheim Dali Dalland
Dalsbø Dalseng Dalseter Dalseth Dalsgaard Damgaard Damman Damsgaard Danberg Danielsen Danielssen
Darwish Daugstad Davidsen Davidssen Davik Dean Degerlund Dehli Dejan Demissie Deng Derluguian
Dessarud Desta Devik Devold Dhillon Dianalund Diderichsen Dideriksen Didrichsen Didriksen Didrikssen
Diesen Digernes Dili Dimaculangan Dimaano Dinesen Dirdal Dirie Diserud Ditlefsen Ditlevsen Dizon
Djupvik Djursvoll Doan Doski Dramstad Drelnes Drevland Drewsen Drian Dronninglund Duale Dumalagan
Dunfjeld Durrani Duvaland Dverberg Dvergsdal Dybdal Dybevik Dyngeland Dyrdal Dyrekretsen Dyrhaug
Dyrnes Dyrseth Dyrstad Dysterud Dæhli Dørstad Dørålseter Dåvøy Ebbesen Ebbestad Ebrahimi Ebsen
Eckersberg Edland Edlund Edman Edvardsen Edvardssen Edvartsen Eefsen Egan Egeberg Egeland
Egelandsdal Egeli Eggan Egseth Eiberg Eidesgaard Eidheim Eidissen Eidkjosen Eidsberg Eidshaug
Eidsheim Eidsvik Eikaberg Eikelund Eikemo Eikonrød Eiksen Eilertsen Eilertssen Eilund Eimstad
Einarsen Einarssen Einmo Einvik Eitrheim Eivik Eivindstad Ekberg Ekeland Ekeli Ekelund Eklund Ekman
Ekrheim Ekseth Ekstrøm Eldevik Eldholm Elgestad Elgstøen Elgaard Eliasen Eliassen Ellefsen Ellefssen
Ellevold Ellingsen Ellingsgaard Ellingssen Elmi Elsrud Eltvik Elvestad Elvestuen Elvesæter Elvevold
Elvik Elvsrud Emanuelsen Emberland Emilsen Endal Endresen Endressen Enersen Enerud Enevoldsen Engamo
Engdal Engebakken Engebretsen Engebretssen Engebråten Engedal Engeland Engelsen Engelsrud Engelssen
Engelund Engenes Engeseth Engesli Engevik Enggaard Englund Engseth Engstad Engstrøm Engaard Enoksen
Enokssen Ensrud Enstad Erboe Erdogan Erevik Erichsen Erichssen Eriksen Eriksrud Erikssen Erikstad
Erlandsen Erlandssen Ernstsen Erntsen Ernø Ersland Ertsås Erzincan Esbensen Eskedal Eskeland Eskesen
Eskildsen Espedal Espenes Espensen Espersen Espeseth Estensen Ettestad Evan Evangelista Evenrud
Evensen Evenssen Evenstad Evertsen Expressen Fagerberg Fagereng Fagerhaug Fagerheim Fagerland
Fagerli Fagerlund Fagermo Fagervik Fagervold Fahlstrøm Fakhoury Falchenberg Falkenberg Falkevik
Fallesen Falsen Farakhan Fardal Farestveit Farouk Farvelund Fatland Faukstad Feddersen Feilberg
Fellman Feng Ferkingstad Ferman Ferstad Fessehaye Fidjeland Fieldstad Fiksdal Filipstad Fimland
Finboe Finnerud Finnes Finnesen Finnvik Finseth Finsrud Fiskvik Fixdal Fjelberg Fjeldberg Fjellestad
Fjellsrud Fjermestad Fjogstad Fjukstad Fjærli Fjørstad Fladberg Fladsrud Flagstad Flatebø Flatland
Flatmo Flatøy Flatås Flodgaard Florian Fluberg Flugsrud Flugstad Flønes Fløystad Fodstad Fogelberg
Fogelstrøm Fogstad Fokstad Folgerø Folkedal Folkestad Folland Follestad Forberg Forland Formo
Forsberg Forseth Forsmo Forvik Fosen Foshaug Foslandsosen Fossdal Fossesholm Fosshaug Fossheim
Fossland Fossli Fossmo Fosstveit Fostvedt Fosvold Fotland Fougli Fougstad Framnes Frandsen Fransen
Frantsen Freberg Fredberg Fredeng Frederiksen Fredheim Fredriksen Fredrikssen Fredriksstad Freeland
Freiberg Fretheim Friberg Friedrichsen Friestad Frigstad Frikstad Frilseth Friman Frivold Froan
Frodesen Frodessen Frostad Frostisen Frostrud Frydenberg Frydenlund Frøen Frøiland Frøland Frøseth
Frøshaug Frøystad Fugelli Fugleberg Fuglerud Fuglestad Fuglstad Funderud Furberg Furdal Furseth
Furuli Furunes Fylkesnes Færvik Føli Følstad Følvik Førsund Faarlund Gabrielsen Gabrielssen
Gadegaard Gaebpie Gaino Galleberg Galterud Gamlemshaug Gammelsæter Gan Ganeshalingam Gangstad Gangsø
Garberg Garman Garstad Garvik Gaski Gaup Gausvik Gautestad Geboe Gebrehiwet Gebremedhin Gebreyesus
Gebru Gedi Gedionsen Geele Geertsen Georgsen Gerhardsen Geronimo Gertrud Gertsen Getachew Ghaffar
Ghanem Ghani Ghebremichael Ghorbani Gian Giang Gibsen Giertsen Giessen Gilberg Gilboe Gillan
Gillberg Gilleberg Gillesen Girma Girud Gjaerevoll Gjekstad Gjeldnes Gjelstad Gjemlestad Gjengedal
Gjengseth Gjengstø Gjermundsen Gjernes Gjerstad Gjersvik Gjertrud Gjertsen Gjertssen Gjeruldsen
Gjervik Gjestad Gjestland Gjetmundsen Gjærevoll Gjøen Gjøsund Gladstad Glamorgan Glesnes Glørstad
Godheim Godlien Godtfredsen Godvik Godø Goffeng Gokstad Golberg Gondal Gonzales Goodman Goran
Gormsen Gottfredsen Gramstad Gran Granefjeld Granerud Granli Granlien Granlund Granmo Grassholm
Graversen Gravesen Grebbestad Grebstad Grefsen Gregersen Gregerssen Gregoriussen Gregussen Grensemo
Gresvik Greverud Grevstad Grewal Grimestad Grimnes Grimsmo Grimsrud Grimstad Grimsø Grindhaug
Grongstad Grootberg Groseth Grosjean Grøgaard Grønberg Grøndal Grøneng Grønhaug Grønlien Grønmo
Grønnegaard Grønnestad Grønnevik Grønnli Grønnvold Grønnvoll Grønsberg Grønseth Grønstad Grønvik
Grønvoll Grønås Grøstad Grøtan Grøterud Grøtterud Grøvan Graan Guan Gudbrandsen Gudbrandssen
Gudiksen Gudmestad Gudmundsen Gudmundssen Gulbrandsen Gulbrandssen Guldberg Guldbjørnsen
Guldbrandsen Guldbransen Guldvik Guleed Gullaksen Gullberg Gullerud Gullhaug Gulli Gullichsen
Gulliksen Gullikssen Gulowsen Gulsrud Gulsvik Gundersen Gunderssen Gunnarsen Gunneng Gunnerud
Gunnerød Gunnestad Gunstadseter Guo Gusdal Gussiås Gustad Gustafsen Gustavsen Gustavssen Gutenberg
Guttersrud Guttesen Guttormsen Guttormssen Gutvik Gydesen Gylland Gylseth Gystad Gørrisen Gaardsvold
Gåsland Gaasland Habali Habberstad Habbestad Habib Habibi Hackman Haddad Haddeland Hadland Hadsund
Hafseng Hafstrøm Hagberg Hageberg Hagelien Hageman Hagenes Hagensen Hagestad Hagland Haglund Hagos
Hagsgård Haidari Haili Hailu Hakeldaman Hakimi Hakuli Halabi Haldorsen Haldorssen Hallan Halleland
Hallingstad Hallsberg Halmstad Halseth Halstensen Halvorsen Halvorsrud Halvorssen Hamdan Hamed
Hammersland Hammerstad Hammervold Hammerø Hammoud Hamningsberg Hamnvik Hamvik Han Handal Hanestad
Hanevold Hangaard Hanif Hannestad Hannisdal Hánsa Hansegård Hansen Hanssen Hanstad Hanuman Happiness
Haraldsen Haraldssen Haraldstad Harboe Hardersen Harestad Harkerud Harkestad Harmsen Harsvik
Hartveit Hartvigsen Hartvik Hartviksen Harvik Hashemi Hashi Hashmi Haslund Hasselberg Hasseldal
Hasselgård Hasund Hasvold Hasvoldseter Hatland Hatlenes Hatlestad Hatlevik Hatløy Hatteland Hauan
Hauerseter Haugland Haugli Hauglund Haugnes Haugsdal Haugseth Haugvaldstad Haugvik Haukedal Haukenes
Haukland Hausberg Hausgaard Havik Havran Havøysund Hawrami Haxthausen Hedegaard Hedenstad Hedlund
Hedman Hedstrøm Hedvik Hegerberg Hegerslund Heggeland Heggelund Heggernes Heggestad Heggheim
Heggstad Heggøy Hegland Hegstad Heidari Heidelberg Heikinheimo Heimlund Heimstad Heinesen Heiselberg
Heisenberg Heitman Hejlesen Helberg Heldal Helgeland Helgerud Helgerød Helgesen Helgessen Helgestad
Helgheim Helheim Helland Hellandsberg Hellebø Helleland Hellesnes Hellesund Hellesø Hellesøy
Hellevik Helliesen Hellstad Hellstrøm Hellvik Helmersen Helmerssen Helmsdal Helseth Helstad Helvik
Hemmingsen Hendriksen Heng Hengsrød Henneberg Hennestad Henningsen Henningssen Henrichsen Henriksen
Henrikssen Henøen Hepsø Heradstveit Herdal Herfindal Herheim Herigstad Herlofsen Hermansen
Hermanssen Hermstad Herseth Hersi Herstad Hertzberg Hervik Hesjeberg Hesjedal Heskestad Hesselberg
Hessen Hesseng Hestad Hestvik Hevnes Hevrøy Hexeberg Hickman Hijazi Hillby Hillerød Hilli Hilmarsen
Hilsen Hilstad Hindenes Hindoyan Hindseter Hinrichsen Hirsi Hjelmbrekke Hjelmerud Hjelseth Hjemdal
Hjetland Hjortland Hjulstad Hjørnevik Hobberstad Hochheim Hoddevik Hodneland Hofflund Hoffman
Hofgaard Hofland Hofseth Hognestad Hoksrud Hokstad Holgersen Holkestad Hollan Holli Hollund Holmberg
Holmboe Holmedal Holmgaard Holmsen Holmsgaard Holmssen Holmstad Holmstrøm Holmvik Holmøy Holsen
Holund Holvik Homan Hommedal Hompland Hoppestad Hordnes Horneland Horntvedt Hornæs Horpestad
Horrisland Horstad Hortemo Hoseth Hosseini Hotvedt Houseman Hovdal Hovland Huberg Humlegård Hunnes
Hunstad Huomo Hupli Husabø Husby Huseby Hussain Hussen Hustveit Husøy Huumo Hvarnes Hylland Hystad
Hægelan Hægeland Hægstad Hæstad Hætta Høgberg Høgetveit Høgli Høglund Høgmo Høgnesen Høgseth Høiberg
Høigård Høigaard Høilund Høiseth Høistad Høivik Højgaard Højlund Højsgaard Hølland Høy Høybakken
Høybråten Høygaard Høyland Høynesmyr Høystad Hågensen Haagensen Hågenssen Haagenssen Håheim Håkonsen
Haakonsen Håkonssen Haaland Haarberg Hårstad Haarstad Haas Håverstad Haavik Ibsen Icheng Idland Idsø
Ifversen Igeland Igland Illi Imerslund Imsen Indergård Indrebø Indseth Ingeberg Ingeborgrud
Ingebretsen Ingebretssen Ingebrigtsen Ingman Ingstad Ingvaldsen Ingvaldssen Ingwersen Inkerman Inman
Intharasuk Ipsen Iqbal Ireland Isachsen Isaksen Isakssen Isdal Isnes Issa Istad Ivarsen Ivarssen
Iversen Iverssen Jabbour Jaber Jacobsen Jacobssen Jacoby Jafari Jaff Jahnsen Jahnssen Jaidee
Jakobsberg Jakobsen Jakobssen Jakobstad Jalli Jamali Jamil Janjua Jansen Jansrud Janssen Jarlsberg
Jarrar Javaid Jebsen Jefsen Jegsen Jektvik Jemtland Jennestad Jensrud Jenssen Jeppesen Jepsen
Jerpseth Jerpstad Jerstad Jespersen Jesperssen Jessen Jeyarajah Jeyaseelan Jimale Joakimsen
Jochumsen Joensen Johal Johannesen Johannessen Johannsen Johannssen Johansen Johanssen Johaug
Johnesen Johnsen Johnskareng Johnsrud Johnssen Johnstad Jokumsen Jonasen Jonassen Jonsen Jonskareng
Jonsrud Jonssen Joran Jordal Jordheim Jorstad Jorvik Josdal Josefsen Josefssen Josephsen Joutsen
Joveng Juberg Judaberg Juhlin Juliusen Juliussen Julsvik Jungersen Junkedal Junkersen Justad
Justesen Justinussen Juuso Juvik Jylli Jystad Jølsen Jølstad Jøndal Jønsrud Jørgensen Jørgenssen
Jørnholm Jøvik Jåberg Jåma Jaamac Jåsund Kaberg Kaewkam Kahin Kahsay Kaifeng Kaixuan Kaland
Kaldestad Kaldheim Kalgan Kali Kalkenberg Kalland Kalleberg Kalleli Kallestad Kallevik Kalli Kallmyr
Kallsberg Kalstad Kalvemo Kalvik Kamban Kamran Kanagaratnam Kanapathipillai Kandiah Kanestrøm
Kanstad Kanaan Kapelrud Kaplan Kappfjell Kapstad Kapstø Karam Kardashian Karimi Karlsen Karlsrud
Karlstad Karlstrøm Karman Karoliussen Karstensen Karstenssen Kaslund Kaspersen Kasperssen Kassem
Kastelli Kaufman Kavli Kazemi Kebede Keiserud Keldsen Kemi Kerman Keskitalo Kesseli Keynan Keynes
Khalil Khatib Khoshnaw Khoury Khuu Kian Kiani Kibsgaard Kieldsen Kielland Kierkegaard Kieu Kifle
Kiili Kildal Kildegaard Killi Killingland Kilvik Kimmestad Kindberg Kirkeby Kirkeli Kirkemo Kirkerud
Kirkevold Kirstensen Kittelsen Kittelssen Kitti Kittikul Kittilsen Kittilssen Kiøsterud Kjeldgaard
Kjeldsberg Kjeldsen Kjeldssen Kjellberg Kjellevold Kjellsen Kjellssen Kjelsberg Kjelsrud Kjelstad
Kjemprud Kjerstad Kjærgaard Kjærland Kjærnes Kjærsgaard Kjærsund Kjærvik Kjølberg Kjølseth Kjølstad
Kjølaas Kjønnøy Kjønstad Kjøpstad Kjøpsvik Kjørboe Kjørstad Kjørsvik Kjøsnes Klarlund Klausen
Klaussen Klaveness Kleivdal Kleiveland Klemetsen Klemetsrud Klemmensen Kleppstad Klepstad Klepsvik
Kleveland Klineman Klingan Klingenberg Klouman Klund Klungland Klungtveit Klæboe Klæstad Klåstad
Klaastad Knapstad Knudsen Knudssen Knutsen Knutshø Knutssen Knutstad Kokkersvold Kokkvold
Kolbjørnsen Kolby Kollandsrud Kollerud Kollstrøm Kolltveit Kolseth Kolsrud Kommedal Kongkaew
Kongsberg Kongshaug Kongsrud Kongstad Kongsvik Kongsvikosen Konradsen Kopparberg Kopperstad Kopstad
Korneliusen Korneliussen Kornstad Korsberg Korslund Korsmo Korsvik Korsvold Kosamo Koskamo Kosmo
Koteng Koxvold Krangnes Kregnes Krepsen Kreuzberg Kreyberg Kringstad Krishnan Kristensen Kristenssen
Kristiansen Kristianssen Kristianstad Kroepelien Krogsgaard Krogsrud Krogstad Krogsæter Kroik Krokmo
Krokstad Kronberg Kronstad Kroonstad Krosby Krumsvik Krystad Krøpelien Kuenssberg Kuhlman Kuhmunen
Kullerud Kulseth Kumaran KurSachsen Kuraas Kvalheim Kvalvik Kvalø Kvamsdal Kvamseng Kvan Kvandal
Kvangarsnes Kvannkjosen Kvarsnes Kvarstad Kvarud Kvasshaug Kvermo Kvernberg Kvernmo Kveseth Kvilhaug
Kvinnesland Kvinnsland Kvisvik Kvivesen Kydland Kylli Kyllingstad Kylstad Kyrkjebø Kyvik Kaaby
Kaalund Kaarbø Kåresen Kaaresen Kåressen Kaaressen Kaariye Kaarstad Kaartvedt Kårvik Labba Laberg
Lacson Ladegaard Lagesen Laksen Lakshman Laland Lambertsen Lambhaug Lamo Lan Landheim Landrø Landaas
Langbråten Langedal Langeland Langemyr Langgård Langgaard Langhaug Langholm Langli Langlien Langmo
Langvik Langøy Langaard Langås Lansman Larsen Larseng Larssen Larsvik Lassen Latif Lauersen Lauesen
Laugesen Laukvik Laupstad Laurberg Lauridsen Lauritsen Lauritssen Lauritzsen Laursen Lausen Laustsen
Lausund Lauveng Lauvstad Lauvvik Leegaard Leidland Leifsen Leifssen Leikvoll Leirbakken Leirdal
Leistad Leivestad Leivsen Leivssen Lemberg Lemmo Lennihan Leonhardsen Lergård Lerheim Lerstad
Lervoll Lerøy Letnes Leveng Leverkusen Levinsen Liabø Liberg Lidal Lieberman Lieng Lilleberg Lilleby
Lillebø Lilleeng Lillegård Lilleland Lillemo Lilleng Lilletvedt Lillevik Lilli Liltvedt Linchausen
Lindal Lindberg Lindboe Lindesberg Lindgaard Lindholm Lindseth Lindstrøm Lindvik Lingan Linnes
Linnestad Lippestad Liseth Lislerud Listhaug Livik Ljan Ljones Ljosland Ljungberg Lochman Loeng
Logeswaran Logje Lokøy Lomeland Lomøy Lorensen Lorentsen Lorentssen Losvik Lualhati Ludvigsen
Ludvigssen Ludvik Ludviksen Lundal Lundegaard Lundemo Lundenes Lundgård Lundgaard Lundhaug Lundmoen
Lundsgaard Luong Lydersen Lygnasæter Lykkeberg Lyngmo Lyngstad Lyngås Lysbakken Lysberg Lyseng
Lysgård Lysgaard Lyshaug Lysø Länsman Løfsgaard Løkkeberg Løklingholm Løndal Lønnegaard Løtveit
Løvberg Løvdal Løvland Løvli Løvlien Løvold Løvoll Løvseth Låstad Laastad Macapagal Macaraeg
Machiavelli Madland Madsen Madssen Magbanua Magellan Magelssen Magga Magistad Magnusen Magnussen
Mahalingam Mahaweli Mahmood Maidan Maigaard Majeed Malik Malmedal Malmheim Malmo Malnes Manalastas
Manalo Manan Mangelsen Manglerud Manndal Mannebrekke Mansour Manstad Marakatt Marcusen Marcussen
Mardal Mardini Maridal Mariestad Marijan Marklund Markusen Markussen Martensen Marthinsen
Marthinssen Marthinusen Marthinussen Martimo Martinsen Martinssen Martinuessen Martinusen
Martinussen Marvik Marvold Marøy Masri Massimo Masternes Masterud Mathiasen Mathiassen Mathiesen
Mathisen Mathisrud Mathivanan Matsen Matthiesen Matthiessen Matthisen Maudal Maurstad Maurud Mauseth
Maxamuud Mebrahtu Meedby Meehan Mehlsen Mehmood Meissen Mejnertsen Mekjan Mekonnen Melberg
Melbybråten Melbø Melchiorsen Meldgaard Melgaard Melheim Meli Melleby Mellemseter Mellerud Melvold
Mendoza Meng Mengistu Mercado Merkesdal Mestad Micaelsen Michaelsen Michaelssen Michalsen Michelsen
Michelssen Midttveit Mienna Mikaelsen Mikalsen Mikalssen Mikkelbostad Mikkelsen Mikkelssen Minelli
Minhas Mirzaei Missingmyr Misund Mitrofan Mjøen Mjørlund Mjåland Mjånes Moeng Mogensen Mogstad
Mohammadi Mohamoud Mohamud Moldestad Mollan Molland Mollestad Molstad Molteberg Molund Molvik Monsen
Monsrud Monssen Monstad Moradi Morceli Morland Morokulien Mortensen Mortensholm Mortenssen Morvik
Mosby Moseng Mosli Mostad Mosvold Mouridsen Mouritsen Mousavi Movik Moxnes Muggerud Mughal Muhli
Muladal Mulli Mulugeta Mundal Mundheim Munksgaard Munkvold Murberg Mursal Murugesu Mykland
Myklebostad Myklevold Myklevoll Myksvoll Myrberg Myreng Myrhaug Myrland Myrli Myrnes Myrstad Myrvold
Mysen Mælan Mølgaard Møllebakken Møllhausen Mørland Mørsvik Maas Nabizada Nadal Nadarajah Naddvik
Nadeem Naderi Nafstad Naglestad Nahas Najjar Nakkerud Nalli Namsen Nan Nango Nariman Narvesen
Narvessen Narvestad Naskali Nassar Nasser Nathan Natland Natvik Navaratnam Navrud Nawaz Nazari
Nedberg Nederland Nedrebø Nedregård Neergaard Negash Negård Nekstad Nelleman Nepstad Nerdal Nereng
Nergaard Nerheim Nerli Nerlien Nerstad Nesbakken Nesbø Nesland Nessvold Nestvold Nesvik Nesvold
Neteland Nettavisen Neuman Neverdal Nevland Newman Nicholaisen Niclasen Nicodemussen Nicolaisen
Nicolaissen Nicolajsen Nicolaysen Nicolayssen Nielsen Nielssen Niittyvuopio Nikolaisen Nikolajsen
Nilsen Nilssen Nilut Nistad Nisterud Nithiyananthan Nivlheim Njærheim Njølstad Njåstad Nodland Noori
Noorzai Norberg Nordbostad Nordby Nordeng Norderhaug Nordgård Nordgaard Nordhaug Nordheim Nordlien
Nordlund Nordmo Nordseter Nordstad Nordstrøm Nordtvedt Nordtveit Nordvik Norendal Noreng Norland
Norli Norlund Norman Northeim Norvik Norwegian Nossen Nummedal Nutti Nybakken Nyberg Nyboe Nybråten
Nybø Nydal Nygård Nygaard Nyheim Nylund Nyman Nymo Nymoen Nyrud Nyseth Nystrøm Nystuen Nystø Nysæter
Nyvold Nyvoll Nærestad Næristrød Nærland Næsgård Næsheim Næsvold Nævdal Nøkland Nøkleby Nørby
Nørgaard Nørregaard Nørstebø Nøttveit Nålsund Naalsund Nåmdal Obeid Oberhausen Obrestad Ocampo
Oddesund Oeynhausen Offenberg Offersen Oftedal Ohcan Ohlsen Ohnstad Ojamo Okkenhaug Oksnes Okstad
Olafsen Olafssen Olaisen Olaissen Oland Olastuen Olausen Olaussen Olavesen Olavsen Olavsgaard
Olavssen Olberg Olesen Olessen Olimstad Oliversen Ollestad Olli Olmo Olsen Olsnes Olsrud Olssen
Olstad Olufsen Olufssen Omberg Ombudstvedt Omdurman Omelyan Ommedal Ommundsen Ommundssen Onstad
Opedal Opgård Ophaug Opheim Opjordsmoen Opland Oppegaard Opperstad Oppstad Opseth Opstad Ormestad
Ormstad Orstad Orvik Oshaug Oskal Oskarsen Osland Osman Osmundsen Osmundssen Osterberg Osvold Othman
Otnes Ottersen Otterssen Otterstad Ottervik Ottesen Ottessen Ottestad Ottosen Ousland Ovdal Overvik
Overvold Ovesen Ovessen Owesen Pallesen Paloheimo Palsvik Panganiban Pangilinan Panjaitan Panyasiri
Papazian Paramanathan Pararajasingam Pareli Parkkali Parnevik Partapuoli Pascual Pasjinian
Pathmanathan Paulsen Paulsrud Paulssen Pavelsen Pedersen Pederssen Pederstad Peitersen Pelli
Pepperstad Persen Perssen Petersen Peterssen Pettersen Petterssen Phan Phangan Phelan Philipsen
Phromma Phung Phuwieng Piili Pilli Pilsen Pineda Pittja Pladsen Plassen Pløen Pohjanheimo Pollan
Pollestad Pongpanich Ponnampalam Pontoppidan Popal Portman Porvali Poulsen Povlsen Prangerød
Prebensen Prestegård Presterud Preussen Præstø Prøysen Pulli Puustelli Pålstuen Paaskesen Påve
Qaderi Qassem Quach Queseth Qureshi Qvigstad Raestad Rafaelsen Rafiq Raftsjø Ragunathan Rahimi
Rahman Rahmani Rajendran Ramsland Ramsvik Randal Randgaard Randhawa Ranes Ranheim Ranvik Rapeli
Rasdal Rasheed Rasiah Rasmusen Rasmussen Rastad Rasuli Ratnasingam Rattanakorn Raudeberg Ravnestad
Rebbestad Reenberg Refseth Refvik Reginiussen Rehman Reiersen Reierssen Reigstad Reinertsen
Reinertssen Reinholdtsen Reinstad Reinås Reithaug Rekkedal Reknes Rekstad Rekustad Rekvik Remman
Renberg Renmælmo Rennes Rensberg Rensvik Repstad Resen Restad Rettedal Revheim Reyes Rezaei Rheman
Rian Riaz Richardsen Richardssen Riddervold Rikardsen Riksgrensen Rikstad Riksvold Rimberg Rimestad
Rimstad Ringbakken Ringheim Ringvold Rinnan Rinnvold Risberg Riseth Rishaug Risholm Risvik Rizk
Roaldsen Roaldssen Robberstad Robbestad Roberg Robertsen Robertssen Robstad Rofstad Rognerud Rognli
Rognlien Rokstad Roland Rolandsen Rolfsen Rolfsnes Rolfssen Rollstad Rolstad Rolvsen Rolvssen Ronan
Roosen Ropstad Rosberg Rosenberg Rosenlund Rossebø Rosseli Rostami Rosvold Rosvoll Rotnes Rouvali
Rovik Ruberg Rudolfsen Rudrud Rudsmoen Ruggaard Rugland Rugtvedt Ruland Rundberg Rundhaug Runesen
Runessen Rungruang Ruokamo Russom Russvik Rustan Rutledal Rydland Ryeng Ryland Ryssdal Rysstad
Rystad Ræstad Røberg Rødberg Rødby Rødgaard Rødland Rødseth Rødsjø Røen Røgeberg Røiseland Røisland
Rømo Rønnestad Rørosgård Rørstad Rørtveit Røsland Røssland Røsvik Røvik Røyneberg Røysheim Røyslund
Rådstad Råkstad Råstad Raastad Sabbagh Sabbasen Sabir Sabry Sachsen Sadat Sadeghi Saeheng Saelim
Saetang Sagalstad Sagelvmo Sagfossen Saglien Sagosen Sagstad Sagstuen Sahota Sakariassen Saksgård
Sakshaug Salamonsen Salazar Salberg Saleem Saleh Salli Salmonsen Salomonsen Salomonssen Salvesen
Samatar Samberg Samnøy Samphan Samuelsberg Samuelsen Samuelssen Sandberg Sandermosen Sandersen
Sandhu Sandhåland Sandli Sandnes Sandseter Sandstad Sandstrøm Sandstø Sandvik Sandvold Sandø
Sangthong Sannerud Santalistan Santos Saraksen Sarkis Sarmiento Saudland Saugestad Saxegaard Saxlund
Schaffhausen Schauman Schjelvan Schouboe Schulerud Schulstad Schwartzman Schweigaard Schyberg
Schølberg Schønberg Scuttingberg Sederholm Seeberg Segalstad Seglvik Seierstad Sejersen Sekkingstad
Selatan Selberg Seljeseth Seljestad Sellevold Selseng Selstad Selstrøm Selvarajah Selås Semmingsen
Seng Serigstad Setnes Settimo Sevaldsen Severinsen Severinssen Sevik Shafiq Shaheen Shaiman Shami
Shan Shanmugam Sharifi Shiferaw Shinwari Shwani Siddiqui Sidhu Sidselsrud Siekkeli Sigersvold
Sigurdsen Sigurdssen Sigvartsen Siili Sikveland Silseth Simensen Simenssen Simo Simonsen Simonssen
Simonstad Simsen Singh Singstad Sinnathamby Sinsen Siri Sirisombat Sivanesan Sivapalan Sivarajah
Sivertsen Sivertssen Sivertsvik Sjeggestad Sjursen Sjurssen Sjøberg Sjøli Sjølstad Sjøseth Sjøveian
Sjøvold Sjåstad Sjaastad Skadberg Skagestad Skalleberg Skarbø Skarpaas Skarstad Skarvik Skaslien
Skattvik Skatvedt Skatvold Skavlan Skeidsvoll Skinstad Skipperud Skirstad Skistad Skjeggestad
Skjelstad Skjelvik Skjenneberg Skjerdal Skjervheim Skjervold Skjæggerud Skjærstad Skjølberg
Skjønberg Skjørestad Skogheim Skoglund Skogseth Skogsholm Skogsrud Skogstad Skogvold Skolleberg
Skollerud Skomedal Skorgan Skorsberg Skorstad Skotterud Skougaard Skovsen Skramstad Skravestad
Skreppestad Skretteberg Skuland Skulberg Skulerud Skullerud Skurdal Skaaheim Skårvik Slagsvold
Sletnes Slettebø Slettedal Slettli Sletvold Slien Slyngstad Slåstad Smartby Smeby Smedstad Smeland
Smiseth Smistad Smørstad Snarby Sneisen Snellman Sneltvedt Snilsberg Snøsen Soan Soelberg Sogstad
Sohlberg Soikkeli Solbakken Solberg Solbråtan Solemdal Soleng Solfjellsøen Solhaug Solheim Solholm
Soliman Solli Solstrøm Solsvik Soltani Soltvedt Soltveit Solvik Sombatsiri Sombi Somby Sommerseth
Sommerstad Sommervold Somppi Sondresen Sonnichsen Soriano Sorteberg Sorvali Sparby Sparrok Spielberg
Spiik Sponheim Sporsheim Spurkland Srikanthan Srisawat Srisuk Sritharan Stabbursvik Stabursvik
Stadaas Stafsberg Stakkestad Stalsberg Stamnan Stanekzai Stangnes Starheim Stavseng Staysman
Steensen Steensland Stefansen Steffensen Steffenssen Steinberg Steindal Steinli Steinlien Steinnes
Stenberg Stenersen Stenerssen Stenerud Stenevik Stengselsrud Stensen Stenseng Stenseth Stensgaard
Stenstad Stensvold Stensaas Stensaasen Stenvold Stephansen Stiansen Stidal Stjernesund Stokkan
Stokland Stokstad Stoltenberg Stongasund Storehaug Storesund Storetvedt Storevik Storforsen
Storhaugen Storlien Stormoen Storuman Strandberg Strickland Stridsberg Strindberg Strømberg Strømeng
Strømnes Strømsheim Strømstad Stuan Stueng Stuevold Stuhaug Stunes Stustad Støen Stølan Støreng
Størkersen Størksen Størseth Størvold Støstad Stålesen Stålseth Stångberg Subramaniam Sukprasert
Sulaiman Suldalsosen Suleiman Sullivan Sultani Sumstad Sundal Sundberg Sundby Sundbyberg Sundholm
Sundli Sundmoen Sundseth Sundstrøm Sunesen Sunnseth Surdal Survik Suwannarat Suzdal Svabergan Svan
Svanberg Svarstad Svartemyr Sveinsen Sveinssen Svendsen Svendsrud Svendssen Svenkerud Svenningsen
Svennsen Svennssen Svensen Svensli Svenssen Svindal Svindland Svineng Svingeng Svingstad Svinseng
Svonni Sydensen Sydenssen Sylstad Syrstad Systad Syversen Syverssen Syvertsen Syvertssen Sæby
Sæterbø Sæterdal Sætermo Sæternes Søbstad Søderholm Søderlund Søegaard Søfteland Søgård Søgaard
Søiland Sølvberg Søndergaard Sønderland Sønnichsen Sønsteby Sønstebø Sønsterud Sønvinsen Sørby Sørbø
Søreng Sørensen Sørenssen Sørgård Sørhaug Sørheim Sørkjosen Sørli Sørvik Sørøysund Saakasjvili
Saastad Tadesse Taha Talabani Talberg Tallaksen Tallberg Tamimi Tandberg Tandrevold Tandseter
Tandstad Tangerud Tangstad Tangvik Tannvik Taraldsen Taraldssen Tarar Tarberg Tariq Taskerud
Tastesen Tauli Tausen Taycan Tefera Tegneby Tehrani Teilman Teisen Tekeste Teklehaimanot Tekrø
Tellefsen Tellefssen Tellevik Temmerud Teng Tengesdal Tenvik Terjesen Terjessen Terkelsen Terkildsen
Tesdal Tewelde Thach Thalberg Thambirajah Than Tharaldsen Tharaldssen Tharmalingam Thavarajah
Theisen Themsen Theodorsen Therkelsen Therkildsen Thesslund Thevarajah Thingnes Thingstad Thisen
Thomasen Thomassen Thommasen Thommesen Thommessen Thomsen Thomseth Thomssen Thongchai Thongdee
Thorbjørnsen Thoresen Thoressen Thorgersen Thorkildsen Thorkildssen Thorsby Thorsen Thorshaug
Thorsnes Thorsrud Thorssen Thorstensen Thorstenssen Thorstvedt Thorsø Thortveit Thorud Thorvaldsen
Thorvaldssen Thowsen Throndsen Throndssen Thuesen Thunberg Thunestvedt Thurairajah Thygesen Thyssen
Thøgersen Tiili Tilli Tingelstad Titlestad Tjaberg Tjeldvold Tjemsland Tjernslien Tjøstheim Tjøsvoll
Tobiasen Tobiassen Tobiesen Todal Toftlund Tokheim Tolentino Toljamo Tollefsen Tollefssen Tomasen
Tomassen Tomsvik Tonheim Tonstad Torbergsen Torbjørnsen Torbjørnssen Toresen Toressen Torgalsen
Torgeirsen Torgeirssen Torgensrud Torgersen Torgerssen Torgundrud Torheim Torjussen Torkelsen
Torkildsen Torkildssen Torkkeli Torland Tornes Torrisen Torsen Torssen Torsteinsen Torstensen
Torstenssen Tortenli Torvaldsen Torvaldssen Toskedal Toverud Tovik Towsen Tranberg Trellevik
Trevelyan Trieu Trifan Trinh Troelsen Trondsen Trondssen Trones Tronnsen Tronnssen Tronrud Tronsen
Tronssen Tronvoll Trosby Trosterud Truelsen Trulsen Truman Truong Trykkerud Trysnes Trætteberg Trøen
Trønnes Traaseth Traavik Tsegay Tseng Tuastad Tulleng Tungland Tunheim Tunstad Tuorda Turhan Turvoll
Tusberg Tusen Tusvik Tveitnes Tverberg Tverrbakken Tveøy Tychsen Tylli Tysdal Tøllefsen Tømmerbråten
Tønnensen Tønnes Tønnesen Tønnessen Tønsberg Tønseth Tørresdal Taarensvik Taarnesvik Tårnvik Uberg
Ucherman Udnes Udsen Ugelstad Ugelvik Ugland Ulfsby Ulland Ulleberg Ullestad Ulltveit Ulrichsen
Ulriksen Ulrikssen Ulsberg Ulseth Ulsrud Ulveseth Underdal Undlien Unga Urdal Urstad Urtegård Ustad
Ustvedt Utbredelsen Utgård Uthaug Utheim Vabø Vadseth Vahlberg Vaksvik Valand Valberg Valderhaug
Valkeapää Valland Vallestad Valli Valnes Valseth Valstad Valvik Valø Vambheim Vammervold Vandvik
Vangberg Vangsvik Vanvik Varberg Vardhaugen Vars Varud Vassvik Vatnahalsen Vatnestrøm Vatsvik Vavuli
Vedvik Vefsen Veiberg Veiby Veienmoen Vekkeli Vekselberg Veland Velauthapillai Vendelboe Vennesland
Vervik Vestad Vestbø Vesterfjeld Vestergaard Vesterheim Vesterisen Vestli Vestrheim Vestvik Vesaas
Veteli Viberg Vibstad Viersen Vigdenes Vigmostad Vigneswaran Vijayakumar Vikdal Vikernes Vikstrøm
Vilberg Vilfan Vilhelmsen Villadsen Villanueva Villumsen Vincennes Vindenes Vindstad Virk Virtamo
Viseth Visnes Vistisen Viswanathan Voldsund Vollertsen Vollheim Vollman Volodymyr Vonheim Vorarlberg
Vorland Vormstad Vråliosen Vulli Vuolli Vuong Vågeng Vålnes Wahlberg Wahlstrøm Waksvik Walberg
Walderhaug Waldheim Wallenberg Walseth Walstad Waltenberg Wangberg Wanvik Wardak Warfa Warholm
Warraich Warsame Wartenberg Wasserman Watchman Watndal Wattanakul Weberg Weiby Weiseth Wemberg Weng
Wennberg Wennevold Wergeland Wernberg Westad Westberg Westerberg Westergaard Westerheim Westerlund
Westgård Westgaard Westlund Westrheim Westvold Wetteland Wexelsen Weydal Wiberg Wicklund Wickman
Wickstrøm Wigan Wigernæs Wightman Wigaard Wikeby Wiklund Wikstrøm Wilberg Wilfgård Wilhelmsen
Wilhelmssen Willadsen Willand Willassen Willemstad Williamsen Willumsen Wilsgård Wilsgaard Winberg
Windingstad Wittenberg Wittusen Wivestad Woldemariam Woldseth Woldu Wolfberg Wollan Wolland
Wongsakul Wongsawat Worku Wroldsen Wulfsberg Wærnes Wærness Waaland Xie Yassin Yemane Yggeseth
Yndestad Yogalingam Yogarajah Yohannes Younes Younis Yousaf Yousefi Ytreberg Ytrehaug Ytterdal
Ytterstad Yttervik Yusufzai Zachariasen Zachariassen Zaher Zakariassen Zaki Zaman Zamani Zebari
Zerai Zeshan Zheng Zidan Zlatan Zoubi Zuckerberg Zwingli Øberg Ødegård Øiestad Øiseth Økland Ølberg
Ølesund Ølmheim Ørnsberg Ørpetvedt Ørsjømyr Ørsnes Ørvik Østberg Østby Østbø Østebø Østensen
Østenstad Østerberg Østerbø Østereng Østergaard Østervold Østgård Østgaard Østli Østlund Østmo
Østreng Østvik Østvold Øverbø Øvereng Øvergaard Øvernes Øverås Øvland Øvrebø Øvretveit Øvrevik
Øvstebø Øvstedal Øvstegård Øyan Øyehaug Øygardseter Øyheim Aabakken Aabel Åberg Aaberg Aaby Aabø
Aadal Ådland Aadland Aagesen Aagård Aagaard Åheim Åhman Åhnberg Åkerlund Aakervik Aakvik Aaland
Aalberg Aalholm Aalmo Aalvik Åmo Åmsosen Aandal Ånensen Aanensen Aanes Aanesland Ånestad Aanestad
Ånonsen Aanonsen Ånonssen Aanonssen Ånstad Aanstad Årbostad Aardal Aarland Årnesmyr Aarrestad Årseth
Aarsland Årvik Aarvik Aarø Aasberg Aasbø Åsebø Aasebø Aasen Aaserød Aaseth Aasgaard Åsheim Åsland
Aaslund Aasnes Aasrud Åtvidaberg Åvik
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

export const etternavnAscii = // 1001 navn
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
Haegeland Haegstad Haestad Haetta Hafstroem Hafstrom Hagsgaard Hammero Hammeroe Hansegaard
Hasselgaard Hatloey Hatloy Haukelidsaeter Havoeysund Havoysund Hedstroem Hedstrom Heggoey Heggoy
Helgerod Helgeroed Hellebo Helleboe Helleso Hellesoe Hellesoey Hellesoy Hellstroem Hellstrom
Hengsrod Hengsroed Henoeen Henoen Hepso Hepsoe Hevroey Hevroy Hillerod Hilleroed Hjoernevik
Hjornevik Hoegberg Hoegetveit Hoegli Hoeglund Hoegmo Hoegnesen Hoegseth Hoeiberg Hoeigaard Hoeilund
Hoeiseth Hoeistad Hoeivik Hoejgaard Hoejlund Hoejsgaard Hoelland Hoey Hoeybakken Hoeybraaten
Hoeygaard Hoeyland Hoeynesmyr Hoeystad Hogberg Hogetveit Hogli Hoglund Hogmo Hognesen Hogseth
Hoiberg Hoigaard Hoilund Hoiseth Hoistad Hoivik Hojgaard Hojlund Hojsgaard Holland Holmoey Holmoy
Holmstroem Holmstrom Hornaes Hoy Hoybakken Hoybraaten Hoygaard Hoyland Hoynesmyr Hoystad Humlegaard
Husabo Husaboe Husoey Husoy Haagensen Haagenssen Haaheim Haakansson Haakonsen Haakonssen Haaland
Haarstad Haaverstad Idso Idsoe Indergaard Indrebo Indreboe Joelsen Joelstad Joendal Joensrud
Joergensen Joergenssen Joernholm Joevik Jolsen Jolstad Jondal Jonsrud Jorgensen Jorgenssen Jornholm
Jovik Jaaberg Jaama Jaasund Kanestroem Kanestrom Kapsto Kapstoe Karlstroem Karlstrom Kioesterud
Kiosterud Kjaergaard Kjaerland Kjaernes Kjaersgaard Kjaersund Kjaervik Kjoelberg Kjoelseth Kjoelstad
Kjoelaas Kjoennoey Kjoenstad Kjoepstad Kjoepsvik Kjoerboe Kjoerstad Kjoersvik Kjoesnes Kjolberg
Kjolseth Kjolstad Kjolaas Kjonnoy Kjonstad Kjopstad Kjopsvik Kjorboe Kjorstad Kjorsvik Kjosnes
Klaeboe Klaestad Klaastad Knutsho Knutshoe Kolbjoernsen Kolbjornsen Kollstroem Kollstrom Kroepelien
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
Paalstuen Paave Raestad Raftsjo Raftsjoe Reinaas Renmaelmo Roberg Rodberg Rodby Rodgaard Rodland
Rodseth Rodsjo Roeberg Roed Roedberg Roedby Roedgaard Roedland Roedseth Roedsjoe Roeed Roeen
Roegeberg Roeiseland Roeisland Roemo Roen Roennestad Roenning Roenningen Roerosgaard Roerstad
Roertveit Roesland Roessland Roesvik Roevik Roeyneberg Roeysheim Roeyslund Rogeberg Roiseland
Roisland Romo Ronnestad Ronning Ronningen Rorosgaard Rorstad Rortveit Rosland Rossebo Rosseboe
Rossland Rosvik Rovik Royneberg Roysheim Royslund Raadstad Raakstad Raastad Saeby Saeterbo Saeterboe
Saeterdal Saetermo Saeternes Saether Saetre Saksgaard Samnoey Samnoy Sandhaaland Sando Sandoe
Sandsto Sandstoe Sandstroem Sandstrom Schoelberg Schoenberg Scholberg Schonberg Selstroem Selstrom
Selaas Sjoberg Sjoeberg Sjoeli Sjoelstad Sjoeseth Sjoeveian Sjoevold Sjoli Sjolstad Sjoseth Sjoveian
Sjovold Sjaastad Skarbo Skarboe Skjaeggerud Skjaerstad Skjoelberg Skjoenberg Skjoerestad Skjolberg
Skjonberg Skjorestad Skaarvik Slettebo Sletteboe Slaastad Smoerstad Smorstad Snoesen Snosen Sobstad
Soderholm Soderlund Soebstad Soederholm Soederlund Soeegaard Soefteland Soegaard Soeiland Soelvberg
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

export const etternavnSvake = // 1208 navn
  `
Abbas Abeba Abelvik Aberfan Adler Adrian Agabos Agalin Ahle Ahmed Ai Aida Ain Aina Ainon Airas
Airisto Akan Akeelva Akeloos Akneset Akset Aksnes Aksum Alajoki Alfheim Alinen Allerød Almar Alnes
Alsvik Alten Alvik Amalek Amdam Amdrup Ammerud Ana Andebu Andelin Anden André Andselv Andsnes
Andørja Ankara Anti Apollon Arntzen Arnøya Aron Arosa Arup Asenat Asheim Asia Asker Assam Astrup
Aubert Auer Augusta Austad Austbø Austin Autto Avneset Ayr Aziz Bach Bader Bakka Bakkan Bakker Balla
Bang Banja Bar Barley Barluft Bataan Bauer Baukop Bay Bayen Bayer Beach Bech Beck Bender Benefon
Benna Bergeby Bergen Berget Bergh Bergman Bergmann Bernal Best Bestun Bevkop Beyer Biette Big Bill
Binder Bjørgen Bjørke Bjørkås Bjørnen Bjørnør Blokhus Blom Blåisen Bo Boabdil Boftsa Boge Bogelva
Bogen Bokerød Boleyn Bolla Bolstad Bolton Bonde Bongo Boo Borg Borgan Bork Bowie Bragi Bramley
Brandbu Brandon Brandt Bratlie Brekke Brekken Brenne Brenner Brent Bretten Broen Brown Brun Brusila
Bruun Bryrup Brænden Brænna Brørup Braaten Bu Buda Bugge Bugten Bukta Buljo Bull Bush Butt Buvik By
Byrd Bær Baala Båteng Båtnes Calle Cannes Cantona Caoxian Capella Carter Castro Center Central Chen
Chillán Clare Clark Claudio Cochin Costa Croydon Cuzco Cæsar Dalby Dallas Dammen Daytona Delphin
Denis Denver Dhabi Dickens Ditten Dodge Dokken Dolpi Don Donald Doneck Dover Drange Drin Drina
Duluth Dybvik Dylan Dyrkorn East Ebdrup Ed Eder Egal Eggen Eidsiva Einan Eira Eitorn Elden Elf Eller
Ellis Elon Elvenes Emborg Emmen Ena Engels Enoš Ensjø Erna Ervik Esbon Evjen Evo Falch Falk Falla
Falster Falun Feldbæk Feragen Fergana Ferløv Fife Finland Finsen Fjær Flatval Flo Floda Flora Folda
Follebu Fongen Forman Forst Forster Fortuna Fossan Fossen Francis Franz Frick Frogner Fulehuk Funke
Førre Fåborg Gamvik Ganddal Gandrup Gandvik Gao Garland Garmo Gasser Gata Genova Gent Gerais Gerhard
Gill Giske Gjesdal Gleb Glover Goiás Golan Gosen Grande Grange Granly Grant Green Greiner Grieg
Groven Grymyr Grøtte Graana Guddal Gulborg Gulen Guttorm Gwalior Gyl Gaarder Haddal Hahn Haikka Hajj
Hallila Halsen Hamar Hamborg Hammer Hamra Hamsun Hansa Harborg Hare Harjula Haseson Hasvik Hatteng
Hatter Haug Haugan Hegdal Heggdal Hegge Hegtun Heia Heiberg Heikka Heim Heimaey Heimdal Hein Heine
Helena Helge Helgøy Hell Hella Hellan Hellen Hellum Helmer Helsfyr Hem Herland Hernes Hersvik
Hestnes Hetland Hetta Hill Hillilä Hillman Hjelle Hjelvik Hjort Hoem Hoffmann Hofstad Hoftun Hoikka
Hol Holand Hole Holma Holst Holstad Holta Holten Holtet Holthe Homer Honerud Honerød Hooli Hope
Hopen Hordvik Horn Horndal Housken Hovda Hovden Hove Hugo Humpen Hundvin Hurrød Hurum Huse Husebø
Häkkilä Härmälä Høegh Høgset Høie Høn Høyvik Haag Haaga Ibestad Idlib Ihle Ihlen Iljin Ilkka Ilyas
Imran Ingier Ingun Inha Inkilä Irún Isene Island Isoaho Isola Isse Isuzu Jabin Jágo Jahr Jahre Jakin
Jakov Janna Japan Jedutun Jeffrey Jelsnes Jemen Jensen Jim Jinan Johann Johanna Jokela Jona Jones
Joppe Jubail Julien Jupiter Just Jyderup Jyrinki Kafka Kaijala Kainu Kallio Kambo Kamppi Karen
Karhula Karinen Karup Kasai Kaskela Kaster Kaur Kaura Keiprød Kemilä Kennedy Kertsj Kestilä Key Khan
Kiel Kiev Kilen King Kinna Kivelä Kivikko Kjeld Kjos Kjær Kjøde Klein Kleiven Klemet Kleppa Kleppe
Knap Knesset Knærød Kokkila Kokstad Kolberg Kolding Kolstø Kongon Kontu Koper Korasin Kormu Kornsjø
Koror Korva Koskela Koster Kostian Kowloon Kraft Krarup Krist Kristen Krohn Krokan Kruk Kruse
Kukkula Kulju Kultala Kvalnes Kvaløy Kvammen Kvanli Kvanmo Kvannli Kvanvig Kvanvik Kvernes Kvæven
Kvåle Kweilin Kyllest Käpylä Kårstad Laban Laitila Lájár Lammela Lammi Land Landa Lange Langø Lanka
Lankila Laokoon Lappen Lappi Larvik Las Lasa Lassila Laudal Lauer Laurent Lauritz Lavik Lawson
Lebesby Lech Lenvik Leon Leonore Lervik Levi Lia Lier Liisá Lille Lina Lind Linda Linge Lippe Little
Liverød Lloyd Locke Lohela Lom Lompolo Long Loose Loppa Loppi Lorange Lorentz Los Losec Lotan Lothe
Lott Louis Louvain Ludvig Ludvika Luhanko Luis Lundamo Lundby Lundeby Lunden Lunner Luoto Lusa
Luther Lye Lysaker Løge Løkken Macbeth Maier Maijala Main Maisala Maja Majkop Major Mali Malmi
Malmin Malvik Mandrup Mangen Mann Mantova Mara Marcos Maren Mareno Mark Marker Marsala Marthon
Maurer Maxim May Maya Mayen Mayo Meier Melania Melby Melhus Meling Meløy Menchu Meriba Merilä Meyer
Mick Midian Midtbø Midttun Miller Minde Minden Minh Mira Mire Mirza Mjønes Moa Moan Moberg Mogen
Moisio Moland Moldtun Momyr Monge Mont Monte Moore Morales Morgan Morken Moser Moss Mount Muller
Murud Mydland Myhr Myhra Müller Myren Myrheim Myrskog Märsylä Møller Naina Namur Nanga Nanna Nansen
Narvik Nauska Navarro Nefelin Neil Nergård Nervei Nervik Nes Neset Nesheim Ness Nesset New Nidaros
Niger Nikkilä Nikolai Nilán Ninna Nissen Nome Noor Nord Nordahl Nordal Nordbø Nordli Nordnes Normann
Nova Nummela Nye Nyland Nyrup Nystad Nærø Naaman Olsvik On Onan Opsahl Orange Ordrup Ormemyr Osberg
Osen Ottelin Otterup Overå Oviedo Owen Oxford Pablo Pakkala Palermo Palm Pan Pango Paris Parker
Partala Paz Pearl Peder Peisen Pence Perg Petter Peurala Phil Picasso Pipin Pollen Polo Pontius Popp
Port Post Pouttu Putaala Puumala Queen Rafoss Ralph Ramberg Ramsdal Ramsøy Rapp Rasa Rashid Ravn
Reagan Ree Refsdal Refsnes Reistad Reitan Reiten Rekdal Rennebu Reppe Reppen Repvåg Riis Riise
Ringebu Ringen Risan Risdal Risten Risøy River Riyadh Road Roan Roble Roger Rogne Rokne Roma Roman
Ross Roterud Rouen Roverud Rowley Ruha Ruhr Rui Ruoppa Ruoppat Russell Rye Rypdal Røa Rødal Rødøy
Røkenes Røros Røst Sadelin Safari Safed Said Saida Salbu Salman Salo Salta Saltrød Samaria Samdal
Samsona San Sana Sandal Sander Sandve Sandven Sandøy Sankt Sannes Santa Sara Sarai Saratov Sarre
Sarvela Saturn Saudi Sava Savio Saxerud Schau Scheen Schmidt Seim Sel Seldal Sele Selkälä Selvik
Selvåg Sem Senger Seoul Setúbal Severin Shala Sharma Sharon Shire Silda Silver Simonen Simpson
Simson Sind Sirma Siva Sjøtun Sjåvik Skara Skare Skaret Skatval Skaug Skedsmo Skei Skeide Skevik Ski
Skjetne Skjåk Skotnes Skovly Skum Skytten Skøien Skår Skaar Skåra Skårdal Sleire Slesvig Smestad
Smirnov Smørdal Snippen Soe Sokna Solbakk Solbu Soldal Solem Solevåg Sollien Solnør Solomon Solstad
Soltun Solum Soma Sommer Sotra Soukka Spania Stalin Stang Staven Stavik Stavnes Stegen Steiner
Stelle Stenrød Stette Stien Stokken Stoll Storm Stornes Storvik Strauss Strømme Stuart Styve Støa
Stølen Størdal Støren Subaru Suez Sula Sulkava Sultan Sund Sundet Sunnan Suojoki Suomi Sur Susanna
Suvela Svana Svanvik Svardal Svela Svestad Svingen Svorkmo Syverud Szeged Sæbø Sæland Särkkä Säteri
Sæthre Sætran Sæverud Sævik Sødal Sør Sørdal Sørnes Sørskår Saara Tai Taksdal Takvam Talgje Tallinn
Talonen Talvik Tammela Tang Tanga Tanska Tapiola Tapola Tappen Tasala Taskila Tastula Teben Teigmo
Tel Tella Teman Thale Thorset Thorup Thu Thue Tianjin Tiller Tinn Toft Tofte Tohmo Tokerud Toledo
Tolerud Tom Tomma Toppe Tora Toroi Torp Torreón Torset Torød Toto Toverød Tran Trana Triumf Troms
Tron Trydal Trøan Tucson Tulppo Tumba Tuorila Turi Turner Tuuri Tuva Tuvalu Tuverud Tvedt Tveita
Tveitan Tveite Tveiten Tveito Tverå Tveten Tyin Törmälä Töyrylä Ueland Uggerud Ulstein Ulsåk Ulvenes
Unger Unit Uotila Urheim Uskali Usman Utsi Uttrup Vadheim Vahtera Valen Valente Valio Valkama Valle
Vamdrup Vanamo Vang Vangen Vara Varatun Varila Vassdal Vedal Vedøy Vedå Vegtun Vella Velta Verde
Verner Verpet Vesala Vest Vestby Vestly Vestøl Veum Viddal Vigdal Viggo Vika Vikane Vike Vilnius
Vinje Virgin Vista Volkhov Volle Vollen Volta Vulkan Vuolle Vuollet Välimaa Værdal Våg Våga Vågen
Vågåmo Våler Vaarala Vårdal Waldrop Wales Walesa Walle Walsall Weber Werner West Wetten White Wien
Wiggo Wiig Wik Willoch Winther Wisła Waage Ylämäki Yousef Ystad Yusuf Zeuthen Ämmälä Östby Østerud
Østfold Øverli Øye Øygård Øymyr Øyslebø Aaiún Aakre Aalborg Ålen Aamodt Aanerud Århus Aarhus Aarnes
Aars Aarseth Årstein Åsa-Tor Åserud Aaserud Åsgård Åsgårda Aasland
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

export const etternavnUtland = // 12822 navn
  `
Abacı Abad Abadžić Abadžija Abalıoğlu Abay Abayisenga Abazović Abbate Abbondanza Abbosov Abbosova
Abbrescia Abdulahadyev Abdulahadyeva Abdulazimov Abdulazimova Abdulazizov Abdulazizova Abdulboriyev
Abdulboriyeva Abdulhafizov Abdulhafizova Abdulhakimov Abdulhakimova Abdulhayov Abdulhayova
Abdulholiqov Abdulholiqova Abduljabborov Abduljabborova Abduljalilov Abduljalilova Abdulkarimov
Abdulkarimova Abdullatifov Abdullatifova Abdullayeva Abdulmalikov Abdulmalikova Abdulqahhorov
Abdulqahhorova Abdulqodirov Abdulqodirova Abdulvahhobov Abdulvahhobova Abdulvaliyev Abdulvaliyeva
Abdulvohidov Abdulvohidova Ābele Ābelīte Abernathy Abeyta Abicht Abimanyu Abiodun Abiola Abiputra
Abodunrin Abol Ābola Āboliņa Āboliņš Ābols Āboltiņa Āboltiņš Abosede Abramovic Abrego Abreu Abshire
Abuls Ačanski Acar Açar Accardi Accardo Accurso Aceto Acevedo Achari Acharya Acheampong Achilles
Achim Achkinadze Aćić Ačić Aćimović Aćin Açıkalın Açıkgöz Ackermann Aclan Acquadro Acquistapace
Acuña Adadevoh Adal Adamcová Adamczak Adamczyk Adame Adamec Adamek Adámek Adami Adamiak Adamiec
Adámková Adamo Adamová Adamović Adams Adamska Adamski Adamus Adanır Ađanski Adaobi Adar Adašević
Addari Adebayo Adegboye Adegoke Adeke Ademayowa Ademola Adeniyan Adeoluwa Aderinsola Aderonke
Adesina Adewale Adewunmi Adewura Adeyemo Adhitama Ađić Adiga Adin Adıvar Adomah Adomako Adongo
Adragna Adriansyah Adusei Adutwum Affinito Afifah Afirifa Afoakwa Afolabi Afunku Agaba Ağaoğlu
Agarwal Agboola Ağca Aggarwal Ağırbaş Agnello Agostinelli Agostini Agosto Agrawal Agresta Aguado
Aguayo Aguilera Aguirre Aguridić Agustian Agustina Agyapong Agyare Agyei Agyemang Ahebwe Ahić Ahlke
Ahluwalia Ahmetspahić Ahortor Ahrens Ahrorov Ahrorova Ahuja Aïdara Aiello Aigare Aigars Aigbiniode
Aigner Airlangga Aisu Aizupe Ajakaiye Ajvazović Akal Akalın Akankunda Akankwasa Akar Akashaba
Akashabe Akay Akaydın Akbaba Akbay Akbulut Akçal Akçalı Akcan Akçay Akdağ Akdemir Akel Akerele
Aketch Akgül Akgün Akgöz Akifović Akintade Akın Akıncı Akışık Akkan Akkaş Akkaya Akkoç Akkor Akkoyun
Akkoyunlu Akkurt Akmalov Akmalova Akman Akmentiņš Akoth Akoto Akowua Akpınar Akramov Akramova
Aksakal Akšam Aksentić Aksentijević Aksić Aksin Akşit Aksović Aksoy Aksungur Aktan Aktaş Aktay Akumu
Akyeamfuɔ Akyeampong Akyel Akyena Akyıldız Akyürek Akyüz Aladić Aladžić Alaimo Alaković Alamsyah
Alanis Alaniz Alaníz Alanović Alarcón Alargić Alavanja Alavantić Albanese Albano Albers Alberti
Albrechtová Alcala Alcalá Alcántar Alcaraz Alcaráz Aldea Aleksandrowicz Aleksić Alemán Alessi Alev
Alexa Alexandrescu Alexandru Alexe Alfano Alfaro Alfermann Alfieri Alfonso Alicea Aličić Alidi
Aligbe Alih Alija Alikavazović Alisherov Alisherova Alivernini Aliyev Aliyeva Alizadeh Alıcı
Aljančić Alkaya Alkhamis Alković Alksne Alksnis Allegretti Allen Allgeyer Almanza Almaráz Almašac
Almeida Alnıaçık Aloi Alonso Alonzo Alparac Alpman Alpuğan Altamirano Altenwerth Altieri Altınay
Altınbaş Altınel Altınışık Altınok Altıntaş Altıok Altmann Altun Altuntaş Aluga Alunāns Alvarado
Alves Alyanak Amabile Amado Amador Amadori Amaechi Amann Amanta Amaral Amato Amaya Ambrosini
Ambrosino Ambrosio Ambrož Ambrožová Amendola Amerio Amici Amico Aminat Ammoscato Amoa Amoako Amoasi
Amorim Amoruso Ampadu Ampofo Amponsah Ampumuza Anand Ananda Anandya Anasov Anasova Ancāns Anděl
Anđelić Anđelković Andělová Andersone Andersons Andesilić Andić Anding Andini Andonov Andonović
Andorful Andrade Andrei Andrejević Andrejić Andrejin Andreković Andreoli Andreu Andriani Andrisani
Andriška Andrle Andrlová Andrukhovych Andrzejczak Andrzejewska Andrzejewski Andžāns Anelli Angeletti
Angelini Angelis Angeloni Angelucci Anggraini Anggreny Anggriawan Anghel Anguiano Angulo Anjani
Anjos Ankipāns Ankunda Ankunding Annunziata Anokye Anselmi Anselmo Antal Antalová Antenucci Antezza
Antón Antonacci Antonelli Antonenko Antoni Antonić Antonini Antonović Antonucci Antoš Antošová
Antović Antunes Antunović Antušević Antwi Anučin Anušić Anvaryev Anvaryeva Anzalone Aparicio
Aparjode Apega Apicella Apine Apinis Apio Apitz Aploks Apodaca Aponte Apostol Appiah Aprile Apsītis
Aqila Arāja Arājs Aramini Araña Aranda Arap Araújo Arcangeli Arce Archuleta Ardana Ardelean
Ardeleanu Ardianto Ardiyanti Arellano Aremu Arendt Arens Arevalo Ārgalis Argenio Argento Argiolas
Arguello Argüello Arhanić Arifin Arıcan Arığ Arık Arıkan Arlović Arman Armas Armendáriz Armenta
Armijo Arnaud Arndt Arora Arpaši Arreola Arriaga Arribas Arsenić Arsić Arslanoğlu Arslonov Arslonova
Arteaga Artioli Arvidsson Arya Aryani Aryanti Aryee Ašađanin Asadov Asadova Asadullohyev
Asadullohyeva Asamoa Asamoah Asan Ašanin Asante Asare Asaro Asars Asasira Ašćerić Aschenbroich
Ascione Aşçı Asensio Asenso Asiama Asiedu Asiimwe Asil Asilbekov Asilbekova Ašimi Aşık Aşıkoğlu
Aşkın Aškraba Aškrabić Aslanoğlu Ašonja Aspere Aspers Assmus Assunção Astafei Astolfi Astra Astuti
Aswandi Atakan Atakol Atalık Atan Atanda Atasever Atay Atencio Ateş Atik Atıcı Atılgan Atlı Atuhe
Atuhire Atukunda Atukwase Atwal Atwine Atzeni Atzori Aubry Aufderhar Augškalns Augstkalns Augustyn
Augustyniak Auniņš Auns Aurishaba Auškāps Auziņa Auziņš Avallone Ávalos Avazyev Avazyeva Avcı
Avcıoğlu Avola Avotiņš Avots Avram Awori Awuah Axelsson Axmann Ayala Ayaydın Ayaz Aybar Aycan Aydan
Aydemir Aydoğdu Aygün Ayhan Ayisat Aykaç Aykan Aykurt Ayobami Ayomide Aytaç Aytek Aytekin Ayverdi
Azad Azamatov Azamatova Azara Aždajić Azevedo Ažić Azinić Azizah Azizov Azizova Azzahra Babac
Babacan Babalı Babalj Babalola Babaoğlu Babarogić Babatunde Babatz Babić Babin Babini Babirye Babka
Babková Babou Babović Babu Babukh Baburić Baca Bača Bacalo Bacci Bạch Bachei Baciu Bačová Badal
Badami Badane Badea Bademci Badiane Badillo Badji Badjuk Badru Badu Báez Baeza Baganz Bagaskara
Baggio Bagiński Bağış Baguma Bahadır Bahena Bahl Bahna Bahno Bahnová Bahodirov Bahodirova Bahri
Bahriddinov Bahriddinova Bahringer Bahromov Bahromova Bahun Baier Baiocco Bajaj Bajāre Bajārs
Bajčetić Bajčić Bajer Bajerová Bajšanski Bakabulindi Bakal Bakan Bakaran Bakarec Bakhoum Bakhtiyorov
Bakhtiyorova Bakırcı Bakırcıoğlu Bakos Bąkowski Bakshi Balaban Balabanović Balabukh Balabukha
Balajić Balakrishnan Balakun Balan Balašević Balašković Balasubramanian Balat Balay Balaž Baláž
Balažević Balážová Balázs Balboni Balcar Balcarová Balcer Balcerzak Balčiūnaitė Balcı Balck Baldacci
Baldassarre Baldé Balderas Baldi Baldini Baldo Balducci Baldzēns Balešević Balestra Baleta Baletić
Balević Bāliņa Balinčić Bāliņš Balint Bálint Balistreri Baljak Balkow Ballarin Ballesteros Ballı
Balnuweit Balode Balodis Balog Balogh Balogová Balogun Baloun Balounová Balsamo Baltacı Baltgailis
Baltin Baltiņš Balytska Balytskyi Balzano Balzer Bambula Bamisebi Bamwiine Banach Banaś Banasiak
Banasik Bandera Bandi Bandić Bandini Bandl Bandopadhyay Banerjee Bàng Banga Bành Banić Banica
Banićević Banik Banjac Banjak Banjalić Banjari Banov Bansal Banse Banu Bañuelos Baptista Barad
Barajas Barák Baráková Baral Baraldi Baran Baranauskas Baranjec Baranka Baranková Baranová
Baranovska Baranovskyi Baranowska Baranowski Barański Barbagallo Bārbale Barbarosoğlu Barbarulo
Barbato Barbera Barberi Barberis Barbero Barbieri Barbiero Barbosa Barbu Barbulescu Bārda Bardek
Barela Bareš Barešová Baretta Bargais Baria Barigye Barile Barillà Barinić Barisić Barišić Barkāns
Barlas Barone Barons Baroševčić Barošević Barragán Barraza Barreca Barrera Barresi Barreto Barretta
Barrientos Barros Barroso Barrows Barsotti Bárta Barták Bartáková Bartczak Bartell Bartels Barthel
Bartkowiak Bartnik Bartoletti Bartoli Bartolini Bartolomei Bartolucci Bartoň Bartoňová Bartoš
Bartošek Bartosik Bartošková Bartošová Bártová Bartovič Bartovičová Bartsch Bartulin Bartůněk
Bartůňková Barylla Basak Basara Başaran Basarić Baseda Başer Bashirian Bashuk Basile Basmacı Başoğlu
Bassani Bašta Bastać Bastajić Baštová Basu Batista Batnožić Bato Batra Batta Battaglia Battista
Battisti Battistini Battke Baturalp Batz Bauch Bauermeister Bauerová Baumbach Baumeister Baumgartner
Bauschinger Bauschke Baušķenieks Bava Bawa Bawer Bayazıt Baydar Bayerová Baykam Bayraktar
Bayraktutan Baysoy Bažant Bažantová Bbosa Beahan Beavogui Bebris Becerra Bechtelar Bečka Beckel
Bečková Bečvář Bečvářová Beđan Bedewitz Bedi Bedini Bednar Bednář Bednarczyk Bednarek Bednařík
Bednaříková Bednářová Bednarski Bednarz Beek Beele Beggerow Beharry Behl Behr Behrenbruch Behrendt
Behrens Behruzov Behruzova Beier Beissmann Bejan Bekavac Bekčić Bekdik Bekjarev Bekmurodyev
Bekmurodyeva Beko Bekonja Bekovac Bektaş Bektaşoğlu Bekvalac Beļavske Beļavskis Belcar Belčević
Belenzada Belić Belivuk Belli Bellini Bello Bellomo Bellotti Bellucci Belmonte Bělohlávek
Bělohlávková Belojević Belopoljac Beloševac Belošević Belotti Belović Belovljev Belovuković Beltrame
Beltrami Beltrán Belvisi Belz Benaković Benatti Benavides Benavídez Bendová Benecke Benedetti
Benedetto Beneš Benešová Benetti Benigni Benini Benítez Benito Bennardo Benner Bennett Benninger
Beňo Beňová Bentivoglio Benvenuti Benvenuto Benzing Berak Beran Beránek Beránková Beranová Berardi
Berberoğlu Berdnyk Berends Bergamasco Bergamini Berģis Bergmane Bergmanis Bergnaum Bergrová
Bergstrom Bergström Beribak Berka Berková Berky Berkyová Bermejo Bermúdez Bernabei Bernard Bernardi
Bernardini Bernardová Bernasconi Bernatović Berndt Bernhardt Bernier Berning Bernolák Bernoláková
Berríos Bertaccini Bertani Bertāns Bertelli Bertenbreiter Berti Bertini Berto Bertolini Bertolussi
Berxwedan Bērziņa Bērziņš Bērzīte Bērzīts Bērzkalns Bērzs Beşerler Beşikçi Beso Beşok Betancourt
Bethke Bētiņš Betti Betz Beushausen Beutelspacher Bevilacqua Beye Bezděk Bezděková Bhadresha Bhagat
Bhakta Bhalla Bhandari Bharadwaj Bhardwaj Bhargava Bhasin Bhat Bhatia Bhatnagar Bhatt Bhattacharya
Bhattacharyya Bhattathiri Bhavsar Biagetti Biagi Biagini Białas Białek Białkowski Bianc Biancheri
Bianchetti Bianchi Bianchini Biasci Biase Biba Bićanin Biccari Bicek Biceková Biçer Bichler Bickel
Biedermann Biedrzyński Bielak Bielawski Bielecki Bieler Bielert Bielik Bieliková Bielski Biện
Bienasch Bienias Bieniek Bieńkowski Biernacki Biernat Biezais Bigdeli Biggi Biglebauer Bijl Bílá
Bildik Bílek Bilgen Bilgiç Bilgin Biljan Bílková Bilogravić Bilolyev Bilolyeva Bilopavlović Bilski
Bílý Bilych Bína Bindi Bình Bini Binnani Bínová Bins Bionaz Biondi Birčaković Birčanin Bīriņa
Birinci Bīriņš Birkavs Birkemeyer Birkerts Birlik Biro Biró Birtašević Birze Birziņa Birziņš
Birzniece Birznieks Bisconti Biseniece Bisenieks Bisheko Bisio Biswas Bitenieks Biteye Bittner
Bittnerová Bivolarević Biyani Biyinzika Bizetić Bizumić Bizzarri Bıçakçı Bjelanović Bjeletić Bjelić
Bjelica Bjeličić Bjelinić Bjelivuk Bjelja Bjeljac Bjelkić Bjelobaba Bjelobrk Bjeloglav Bjelogrlić
Bjelojević Björk Björklund Blaćanin Blaga Blaha Bláha Blaho Blahová Bláhová Blanchard Blanco
Blaschek Blasco Blasi Blašković Blassneck Błaszczak Błaszczyk Blatančić Blaua Blaus Blažanović
Blažek Blazević Blažková Blázquez Blecha Blechová Blochwitz Bļodnieks Blum Blume Boadi Boadu Boahen
Boakye Boase Boaten Boateng Bobal Bobek Bobeta Bobinac Bobková Boboc Boburov Boburova Bocchi Boček
Bochenek Bocić Bočkai Bočková Bocokić Bodea Bodian Bodini Bodiroga Bodnár Bodnarenko Boduroğlu Boehm
Boffa Bogan Bogdán Bogdashin Bogenrieder Bogisavljević Bogisich Bognár Bogoljubović Bogosavac
Bogucki Bogusz Boháč Boháček Boháčková Boháčová Bohge Boiarchuk Bojārs Bokanović Bolat Bolatlı
Bolkovac Bolm Boltić Bolunović Bomeštar Bonanni Bonanno Bonato Bonazzi Bondare Bondarenko Bondars
Bonderović Bondra Bondrová Bondžić Bonelli Bonetti Bongiorno Bongiovanni Boni Bonifazi Bonilla
Bonini Bonis Bono Bonomi Bonomo Bonsra Bonsu Borah Boratav Borbély Borčanin Bordoni Borek Boretska
Boretskyi Borghi Borgia Borgschulze Borilović Borinčević Borisavljević Borkovački Borković Borkowska
Borkowski Bormann Bornscheuer Borochko Boros Borovac Borovička Borovičková Borovska Borovskyi
Borowiec Borowska Borowski Borrego Borrelli Borrmann Borsch Bortolin Bortoluzzi Bortot Boruschewski
Bosák Bosáková Bosanac Bosančić Boscaino Boschetti Boschi Bosco Boscolo Bose Bosi Bosiljčić
Bosiljkić Bosiljković Boška Bošková Bosler Bosman Botan Botello Botezatu Botiryev Botiryeva Botsford
Botta Bouček Boučková Bouda Boudová Bourrouag Bouschen Bouška Boušková Bove Bovolenta Boxhammer
Boyacı Boyde Boyle Bozalo Božanić Božanović Bozdoğan Bozdok Bozdokov Bożek Božičanin Božičić
Božićković Božičković Bozkır Bozkurt Bozoğlu Bozsik Bozzi Bozzo Brabcová Brabec Brabencová Brabenec
Brada Bradáč Bradáčová Bradová Bradtke Bradvić Brahaj Brahmbhatt Braia Brakus Brambilla Branca
Branco Brandi Brandis Brandl Brasla Bratojević Bratonožić Bratović Bratu Brauer Braunová Brázda
Brázdil Brázdilová Brázdová Brđanin Brđović Brehmer Breikšs Breitenberg Breitenstein Brejcha
Brejchová Brencēns Breņķe Breņķis Brešković Bressan Breton Brettschneider Breu Breuer Brežančić
Brezina Březina Brezinová Březinová Brezo Brezovac Brezovnjački Briano Brice Briede Briedis
Briesenick Brigandì Bringmann Brinjak Brinkmann Briones Briseño Brisuda Brito Bříza Břízová Brizzi
Brkanović Brkić Broda Broek Broening Brogi Broks Brosch Brouwer Brovarchuk Brovarenko Brož Brože
Brožek Brožková Brožová Bruckmann Bruhns Bruijn Brumat Brunelli Brunetti Bruni Brunkeviča Brunkevičs
Bruns Bruschi Bruyn Bruzzone Brychta Brychtová Brückner Brüggmann Brytska Brytskyi Brzezińska
Brzeziński Brzozowski Bräutigam Brömme Buač Buača Bubalo Bubeník Bubeníková Bucaklı Bucalo Bucalović
Bučanin Buccheri Bucci Buček Buchrucker Buchta Buchtová Bučkalović Bučková Buckridge Bucur Buczek
Buczkowski Buczyński Budai Budak Buder Budiman Budiyanto Budreiko Budziński Budzyński Bugala Buiķis
Buile Builis Bujak Bukenya Bukovská Bukovský Bukowski Buks Bulaja Bulak Bulat Bulatović Bulgarelli
Bulis Buljat Buljin Buljubašić Buljugić Bulovan Bultmann Bulut Bumb Bumbiere Bunea Bunjes Bunoza
Bunuševac Buongiorno Buonomo Burani Burazer Burazor Burda Burđak Burdová Bureš Burešová Burević
Burghagen Burgić Burgio Burhonov Burhonova Burian Buriánek Buriánková Burianová Burkhard Burkhardt
Burlacu Burmeister Burmylo Buruk Burvis Burzyński Buša Busak Busari Buschbaum Bušetinčan Buslaver
Bušs Bussmann Bustamante Bustos Butala Butāne Butarević Butera Butko Butkus Butkutė Buyinza Buzzi
Byanyima Byaruhanga Büchele Büker Büngener Bürger Bürklein Byrtus Byrtusová Büscher Büttner Bäcker
Böhm Böhmová Bölükbaş Bölükbaşı Bönisch Börgeling Börner Böttcher Böttner Baafi Baah Baarck Baawia
Cabán Cabras Cabrera Čabro Caccamo Caccavo Cacciamani Cacciapuoti Čaće Čada Cadena Cadoni Čadová
Caforio Caggiano Çağıran Caha Cahová Caiazza Caiazzo Čajka Čajko Cajner Cajzler Çakır Čaklais Čakste
Calabrese Calabrò Calafiore Calandro Calderón Calero Čaleta Calì Califano Calin Cālīte Cālītis
Callegari Calligaris Calò Calvillo Camacho Čamagić Camara Camarillo Çamdalı Čamdžić Camilli
Cammarata Cammisa Campagna Campana Campanella Campanini Campisi Campoli Čanaki Canale Canales Čančar
Cancelliere Cancellieri Candan Candido Čandrlić Canepa Cangiano Canino Cannas Cannata Cannella
Cannone Cano Canova Cantagallo Cantoni Cantú Canu Capannolo Çapanoğlu Capasso Capecchi Capek Čapek
Capelli Capitani Capizzi Čapková Čapkovič Čapkovičová Čapkunović Čaplovič Čaplovičová Capoccia
Capocotta Capogna Caporaso Čápová Cappai Cappelletti Cappelli Cappello Cappiello Capponi Capraro
Capriotti Čaprnjić Capuano Caputo Cara Caraballo Caracciolo Caradonna Čarapić Čarapina Čaraveša
Carbajal Carballo Carbone Carbonell Carboni Cardella Cárdenas Cardia Cardinale Cardinali Cardini
Cardona Cardone Cardoso Carè Careddu Carella Caretti Carić Caricari Carini Carletti Carli Carlini
Carlino Carloni Carlotti Carlowitz Carlsohn Carlucci Carminati Carmona Carneiro Carnevale Čarnić
Čarnogurská Čarnogurský Carnovale Caro Carolis Carollo Caron Carosi Čarović Carpentier Carranza
Carraro Carrasco Carrasquillo Carre Carreón Carrera Carrero Carretero Carrieri Carriero Carrillo
Carrión Carroll Carrozza Carrozzo Carrus Carta Cartl Cartwright Caruso Carvajal Carvalho Carvelli
Casadei Casadio Casado Casagrande Casale Casali Casano Casares Casarez Casárez Casas Casavecchia
Cascio Cascone Casella Caselli Casillas Casini Casolaro Caspers Cassano Cassin Castagna Castaldi
Castaldo Castañeda Castaño Castellana Castellani Castellano Castellanos Castelli Castiello
Castiglioni Casu Casula Catalano Çatalbaş Cataldi Cataldo Čatalinac Catana Catarsi Catellani
Caterino Čatić Cattaneo Cattani Cauna Caune Caunītis Čavalić Cavaliere Cavalieri Čavaljuga Cavallari
Cavallaro Cavalli Cavallini Cavallo Cavazos Čavdarević Čavić Čavlina Cavriani Cazacu Cazares
Ceballos Cebula Ceccarelli Ceccarini Cecchetti Cecchi Cecchini Cecere Čech Čechová Cedillo
Cehmajster Ceja Čejka Čejková Celano Čelar Čelebija Celentano Celi Çelik Celli Cellini Celma Celmiņa
Celmiņš Celms Cemal Ćenan Čengija Cenni Centeno Centofanti Cepeda Ceplītis Cerda Čerkašin Čermák
Čermáková Černá Černík Černíková Černoch Černochová Černohorská Černohorský Černý Cērps Cerrani
Cerrato Cerri Cerullo Cerutti Cervantes Cervántez Červená Červeňák Červeňáková Červenka Červenková
Červený Červinka Červinková Cesare Cesaretti Çetin Çetiner Čevers Çevik Chacko Chacón Chada Chadha
Chahal Chakrabarti Chakraborty Chaloupka Chaloupková Chalupa Chalupka Chalupková Chalupová Champlin
Chana Chanda Chander Chandiru Chandra Chandran Chapa Chapron Charpentier Charvát Charvátová
Chatterjee Chattopadhyay Chaturvedi Châu Chaudhari Chaudhuri Chaudry Chauhan Chavarría Chávez Chawla
Cherchi Cherian Cherubini Chervonii Chessa Chessari Chhabra Chia Chiacchio Chianese Chiara
Chiaravalle Chiavacci Chibike Chibuike Chidinma Chidozie Chiêm Chilà Chimenti Chiodi Chiriac Chirico
Chirila Chirita Chis Chivu Chládek Chládková Chlup Chlupová Chmelař Chmelařová Chmelík Chmelíková
Chmiel Chmielewska Chmielewski Chmura Chohan Chojnacki Chojnowski Chokshi Cholewa Chopra Choudhary
Choudhry Choudhury Chovancová Chovanec Chowdhury Christ Chromá Chromý Chrzanowski Chudík Chudíková
Chudoba Chudobová Chudzik Chung Chương Chvátal Chvátalová Chvojka Chvojková Chytil Chytilová Ciaccio
Ciacio Ciampa Cianci Ciani Ciavarella Cibula Cibuľa Cibulka Cibulková Cibulová Cicatiello Ciccarelli
Cicchetti Cicco Ciccone Cichocki Cichoń Cichy Čičmak Cielēns Ciemiņš Čierná Čierny Cierpinski
Ciesielski Cieśla Cieślak Cieślik Cifarelli Cíger Cígerová Čihák Čiháková Cihlář Cihlářová Cikota
Cilikan Cilli Cimbaljević Cimerman Cimeša Cimmino Cinelli Cingolani Cini Cintrón Ciobanu Ciocan
Ciocco Cioffi Cioni Ciotola Ciotti Čipanj Cipolla Cipollaro Cipolletta Cipriano Cipruss Cipulis
Cirillo Cīrule Cīrulis Císař Čisar Císařová Cisneros Cisse Cissokho Ciszewski Citro Cittadino
Ciuffetelli Ciuffreda Ciulla Ciwan Čížek Čížková Claesson Clarius Clarke Cleem Clemente Čobanović
Cobo Čobrda Čobrdová Coccia Cocco Coelho Cojocaru Čokov Čolak Čolaković Colangelo Čolanić Colantuono
Colella Coletta Čolina Collado Collazo Colonna Colucci Colunga Coman Comar Comito Concas Conceicao
Concepción Conde Conforti Congiu Coniglio Čonka Čonková Connelly Conroy Considine Consiglio
Constantinescu Conti Contini Contractor Contreras Contu Coppola Ćora Ćorak Corazza Cordero Cordes
Cordioli Córdova Coretti Corkery Cormier Cornejo Cornelissen Cornelsen Coronado Corradi Corradini
Corrado Corrales Corrao Correa Correale Correia Corridori Cors Corsini Corso Corsten Cortese Cortesi
Cortez Cortéz Corti Cortinovis Corwin Cosentino Coslovich Cosma Cossu Costache Costantin Costantini
Costantino Costanza Costanzo Costea Costin Cotthardt Cotto Cottone Coufal Coufalová Coulibaly Covaci
Covarrubias Coviello Cozma Cozzani Cozzi Cozzolino Craciun Crea Cremonesi Crepaldi Crescenzi Crespi
Crespo Cretu Crevatin Crews Crimi Crippa Crisafulli Crisan Criscenti Crisci Criscione Crispino Crist
Cristea Cristescu Cristofaro Critelli Crnogaj Croce Croitoru Crona Cronin Cronjäger Crooks Crosskofp
Cruciani Cruciata Cruickshank Csapo Csonka Csordas Cucchiara Cucciniello Cucu Čudara Čudars Čudina
Cuevas Ćukalac Ćukalović Ćukić Ćuković Čukste Ćukteraš Ćulibrk Cummerata Cummings Cung Cuomo Curci
Curcio Čurda Čurdová Curiel Curreli Cusimano Ćuslović Cusumano Cuzzocrea Čvagić Cvetković Cvetljanin
Cvetojević Cvetuljski Cvijan Cvijančević Cvijanović Cvijetić Cvijetin Cvijetinović Cvijić
Cvjetičanin Cybulski Cygan Cyprich Cyprichová Czaja Czajka Czajkowski Czapla Czarnecka Czarnecki
Czechowski Czekaj Czerniak Czersky Czerwińska Czerwiński Czyż Czyżewski Çörekçi Dabčević Dąbek Dabić
Dabižljević Dąbkowski Dabnjak Dabo Dāboliņš Dabović Dąbrowska Dąbrowski Dabukke Dach Dačković
Dačović Dadić Ďaďo Ďaďová Dafunić Dağdaş Dağlaroğlu Dagović Dahmen Daiders Daidone Daimer Daišević
Dajić Dajlić Dalal Dālderis Dalgaard Dalkıran Dalleaste Dalmasso Damanik Damaske Damayanti Dambis
Damiano Damico Damljanović Danciu Daněk Danenhauer Đặng Danh Daniele Danielsone Danielsons Danila
Danilová Daniš Danišová Danko Daňko Danková Daňková Danneberg Daňo Daňová Danso Danylko Danylyshyn
Danylyshyna Daražac Darmawan Darojat Darteh Dartey Dārziņš Dārznieks Dascalu Dasgupta Dašić Datta
Dattilo Daubner Daudrich Daugherty Daum Dauth Dautzenberg Dave Dávid Davidová Dávidová Davidović
Davies Dávila Davoli Davronov Davronova Dayal Ddamulira Deák Debnár Debnárová Deckert Deckow
Deđanski Dedejić Dědek Dedijer Dědková Đedović Deerberg Degano Deģe Deģis Deglavs Degrassi Dehmel
Deiana Deja Dejanović Dejová Đekanović Dekany Đekić Đeković Dekýš Dekýšová Delacrúz Delafuente
Delagarza Delalić Delao Delapaz Delarosa Delatorre Deleón Delfino Delgadillo Delgado Đelić Đelkapić
Đelmaš Delogu Delonge Đelošević Delrío Delvalle Dembelé Demchyshyn Demchyshyna Dème Demeter
Demetrová Demirbaş Demirel Demkiv Demontis Demurtas Demut Denaro Denesik Dengler Đenić Denkel Denner
Đenović Denti Denzinger Deol Dera Đerašević Đerasimović Đergović Đerić Đerisilo Deriu Derr Dersim
Dertmann Desai Deschamps Deshmukh Deshpande Desiderio Desogus Destro Dethloff Deuschle Devald Devan
Devar Devedžić Devetak Devi Devrnja Dhaliwal Dhar Dhawan Dhingra Diaby Diack Diaconescu Diaconu
Diagne Diakhaté Diallo Diamanka Diamanti Diao Diarra Diatta Diattara Diaw Diawara Díaz Dibbert Dicki
Dickinson Didukh Dieckmann Diédhiou Diedrich Diehl Diekmann Diêm Diémé Điền Diène Dienel Dieng Diệp
Dietrich Dietz Dietzsch Dieye Díez Diezel Dijk Dijkstra Dildar Dilmurodyev Dilmurodyeva Dimants
Dimčević Dimčić Dimić Dimitrić Dimitrijević Dimitrovski Dimkić Dimković Dimnjašević Dimović Dimšić
Dinca Dingarac Dingelstedt Đinh Dini Dinu Diome Dione Diongue Dionisi Diop Diouf Dioum Dippl
Dirgantara Dīriķe Dīriķis Distefano Dittmann Dittmar Dittmer Dittrich Dittrichová Divald Diviš
Divišová Dixit Diyorov Diyorova Dizanov Dizdar Djak Djetka Djitté Djokoto Djurasek Dlouhá Dlouhý
Długosz Dmytrenko Dmytruk Dmytryshyn Dmytryshyna Doãn Đoàn Dobaj Dobbrunz Dobelis Dobeš Dobešová
Dobiáš Dobiášová Dobosz Dobre Dobrescu Dobrilović Dobrinković Dobrosavljević Dobrovolná Dobrovolný
Dobrowolski Dobrzyński Dočekal Dočekalová Dočkal Dočkalová Dočolomanská Dočolomanský Dodaro Dodiya
Doğan Dogaru Dohnal Dohnalová Dohring Dokonal Dokoupil Dokoupilová Đoković Dokoza Dolaček Dolch
Dolci Dold Doleček Dolečková Dolejš Dolejší Dolejšová Doležal Doležalová Doležel Doleželová Dolović
Đolović Domagała Domanović Domański Domazet Dombrovska Dombrowski Domenech Domenico Domingues
Domínguez Dominiak Dominici Domínquez Domiševac Domjan Domljan Donati Donato Dončić Donda Dondur
Donević Đồng Đổng Dongoran Donie Donkor Donnelly Dooley Doorn Dopša Dopuđa Doria Dorić Doro
Doronjski Dorontić Doronzo Doshi Doskočil Doskočilová Doskoczynski Dostál Dostálová Doubek Doubková
Doubrava Doubravová Douša Doušová Dovhalevska Dovhalevskyi Dovudov Dovudova Doyle Doža Drábek Drabik
Drábková Drač Dračić Draganović Draghici Dragić Dragin Drago Dragoi Dragojlov Dragomir Dragone
Dragoni Dragu Drakčić Dramé Dramlić Drašković Draviņš Dravnieks Drča Drčelić Drechsler Drees Dreher
Dreimane Dreimanis Dreissigacker Drenjačević Drešević Dressler Drews Driessen Drinić Drinjak Drljača
Drljan Drmanac Drmanović Drmončić Droppová Drozd Drozdová Drozdowski Dróżdż Drvarević Drvenica
Drzewiecki Duah Dubashi Dube Dubey Dubiel Dubovská Dubovský Dubra Dubravec Dubská Dubský Duca Ducci
Duchoň Duchoňová Duda Dudás Dudek Dudeková Dudková Dudová Dudziak Dudzik Dudziński Dueñas Dufek
Dufková Dufour Dugac Dugaja Dugal Dugar Đukelić Dukovac Dukure Dukurs Dula Dullová Dulová Dumanjić
Đumija Dumitrache Dumitrascu Dumitrescu Dumitriu Dumitru Dumnić Dumont Dumpis Đunda Dunková Dương
Đường Dupan Dupuis Dupuy Durak Duran Durán Durand Durante Durdynets Durgan Ďurica Ďuricová Ďuriš
Ďurišová Durmaz Dušek Dushime Dusík Dusíková Dušková Duszyński Duta Dutkiewicz Dutto Duval Duygulu
Dvizac Dvokić Dvonč Dvončová Dvořáček Dvořáčková Dvořák Dvořáková Dvoranac Dvorská Dvorský Dwamena
Dwivedi Dyal Dück Dyett Dylus Düşenkalkar Džakmić Džakula Džal Džanija Dzelme Dzelzītis Dzene Dzenis
Dzenītis Dženopoljac Džepina Džeriņš Dzērve Dziedzic Džigumović Džigurski Džikić Džinić Dzintars
Dzirkale Dzirkalis Dzirne Dziuba Dziubiak Džodanović Dzokoto Dzurjanin Dzurjaninová Dębowski Dębski
Dächert Döbel Döring Dörner Dörr Dörre Daako Eberhard Eberhardt Ebert Ebubechukwu Echevarría Ecker
Eckert Eckhardt Edorh Edwards Effertz Effler Egbochukwu Egelja Egeljić Egerić Eggenmueller Egić
Eglīte Eglītis Ehigiator Ehlers Ehmann Ehrig Eichhorn Eichmann Eiduka Eifert Einert Eisaks
Eisenlauer Ekici Ēķis Ekpo Ekşioğlu Ekström Ekwueme Elbekov Elbekova Elçiboğa Eldorov Eldorova
Elebiyo Eleyth Eliaš Eliáš Eliášová Eliçin Eligibile Elizondo Elksne Elmastaşoğlu Elmurodyev
Elmurodyeva Elnurov Elnurova Elss Elvina Elyorov Elyorova Emard Embranthiri Emert Emmelmann Emmerich
Enache Endzelīna Endzelīns Endziņa Endziņš Engelmann Engström Eniņš Enríquez Epifani Eplinius Erbay
Erben Erbenová Erberk Erbulak Erçetin Ercoli Erdman Erdmann Erdoğan Erez Erginsoy Ērglis Erhardt
Erkekli Erlei Ermini Ernser Eronat Errante Errera Errichiello Errico Ertepınar Ertl Ertürk Erwes
Escalante Escamilla Escobedo Escribano Esenwein Esparza Espinal Espino Espinoza Esposito Esquibel
Esquivel Esteban Esteve Esteves Estévez Estrada Evangelisti Evans Evers Everts Evliyaoğlu Evola
Ewald Expósito Ezeriņš Əfəndiyeva Əhmədov Ələkbərov Ələkbərova Əliyev Əliyeva Fabbri Fabbricatore
Fabbro Fabián Fábián Fabianová Fabiánová Fabijan Fabijanović Fabjan Fabre Fabris Fabrizi Fabrizio
Faculjak Fadda Fadel Fahey Fahham Fahner Fahri Fahriddinov Fahriddinova Faisz Fajardo Fajdetić
Fajnor Fajnorová Falbo Falcão Falchi Falcioni Falco Falcone Falkowski Falzone Fanara Fancello
Fanelli Fanta Fantini Fantová Fantozzi Faraci Faragó Faraone Farber Farcas Farčić Farella Faresta
Faria Farías Farkas Farkaš Farkašová Farkašovská Farkašovský Farra Farruhov Farruhova Fasano Fasoli
Fassbender Fathina Faty Faulhaber Faure Fava Favara Favaro Favero Faye Fayzbekov Fayzbekova Fazekas
Fazliddinyev Fazliddinyeva Febian Febrianti Fedele Federici Fedoryshyn Fedoryshyna Feeney Feest
Fehér Fehrig Fejfar Fejfarová Fekete Fekonja Feldmann Feleppa Felice Felici Feliciano Feliziani
Felke Femina Fencl Fenclová Fenner Fenske Ferat Ferenc Ferencová Ferilli Ferko Ferková Ferluga
Fernandes Fernández Ferracuti Ferraiuolo Ferrando Ferranti Ferrarini Ferrario Ferraris Ferraro
Ferrarotti Ferreira Ferreri Ferrero Ferretti Ferri Ferrigno Ferrini Ferro Ferroni Festuccia
Feuerbach Fiala Fialová Fichera Ficová Fidélis Fiedlerová Fierro Fietz Figl Figueiredo Figueroa
Figura Fijałkowski Filc Filcová Filice Filimon Filipan Filipek Filipiak Filipová Filipowicz
Filipowski Filippi Filippini Filippis Filippo Filipponi Filsinger Fincke Fini Finka Finková
Finocchiaro Finotti Fior Fioravanti Fiore Fiorelli Fiorentini Fiorenza Fioretti Fiori Fiorillo
Fiorini Fiorucci Firdavsyev Firdavsyeva Firgantoro Firmansyah Fišbah Fischerová Fischetti Fišer
Fišerová Fitratov Fitratova Fitschen Flacco Flačer Flaman Flanjak Flatley Fleischmann Fleury
Florczak Flore Florea Florek Florescu Flórez Florián Floriánová Floričelović Floridia Florio Floris
Flottmann Fodor Fodulović Fofana Fofie Fogele Fogelis Foglia Fois Fojtík Fojtíková Folivarski Foltýn
Foltýnová Fonseca Fontaine Fonti Forconi Forgione Forkel Forlani Formánek Formánková Formanová
Formica Fornara Fořt Fořtová Fortugno Fortunato Foschi Fosu Foti Fotihov Fotihova Fournier Fousek
Fousková Frąckowiak Frączek Fraga Frahmeke Frami Francesca Franceschi Franceschini Francesco
Francesconi Francese Francezi Franchi Franchini Francišković Francois Francová Franecki Franěk
Franey Franić Franková Frankowski Franta Franzè Franzis Franzmann Franzoni Frasca Frątczak Fratello
Fratila Fratti Frauendorf Frazi Freigang Freimane Freimanis Freimann Freimuth Freisen Freitag
Freitas Frenzel Freriks Freund Frey Frezza Frías Fricke Fridrich Fridrichová Fried Friedek
Friedenberg Friedmann Friesen Friess Frigan Frigerio Frigo Fritsch Frohn Frosch Frydrych Frydrychová
Fröhlich Ftorek Ftoreková Fucci Fuchs Fuchsová Fučík Fučíková Fuente Fuentes Fuhlbrügge Fuhrmann
Fujiati Fuksa Fuksová Fumagalli Fumarola Fundak Funmilayo Fuoco Furdi Furgala Furlan Furman Furno
Furtado Fusaro Fusco Fusenig Fülöp Förster Gaba Gabius Gabler Gabor Gábor Gáborová Gabriele
Gabrielli Gabrielová Gabud Gačanović Gačević Gačić Gaćina Gaćinović Gađanski Gaddini Gade Gadiaga
Gadomski Gadschiew Gadžić Gaetano Gages Gagić Gagliano Gagliardi Gagović Gagrani Gagričić Gagro
Gaigals Gaile Gailis Gailīte Gailītis Gaillard Gaitán Gajda Gajdoš Gajdošová Gajec Gajewska Gajewski
Gajski Gakstädter Galán Galander Galarza Galasso Galati Gałązka Galeazzi Galić Galinac Galindo
Galjak Galjen Galjer Gałka Gallardo Gallego Galli Gallo Galluzzo Galošević Galván Gálvez Galviņš
Gamberini Gambino Gamboa Gámez Gamlin Gamwera Ganaka Gandhi Gandolfo Ganea Ganesan Gangemi Gangnus
Ganguly Ganzmann Gaona Gara Garanča Garatva Garau Garavaglia Garay García Garg Gargiulo Garibay
Garica Garifo Garnier Garofalo Garonja Garrido Garza Gąsior Gąsiorowski Gasjūne Gasjūns Gaspar
Gašpar Gáspár Gaspari Gasparini Gašparová Gašparovič Gašparovičová Gašpić Gassama Gastel Gastélum
Gatti Gatto Gatzka Gauder Gaudiano Gaudio Gauja Gauthier Gautier Gavrić Gavrila Gavrilović Gavrović
Gaweł Gawlik Gawron Gawroński Gaye Gaylord Gaytán Gazdić Gaži Gazibara Gažiová Gazivoda Gažo Gazzola
Gbadamosi Gbogboade Gebhardt Gehre Gehrig Gehring Gehrke Geiger Geisler Geissler Geißler Genchi
Genjega Genna Gennaro Genovese Gens Gentili Georgescu Gerace Geraci Gerbennow Gerber Gerhardt
Gerhold Gerlach Germani Gerritsen Gerschler Gerson Gervasi Geyer Gheorghe Gheorghita Gheorghiu
Gherman Ghilardi Ghirmai Ghita Ghose Ghosh Giacalone Giaccio Giachi Giacomelli Giacomo Giampaoli
Giampaolo Giannelli Giannetti Gianni Giannini Giannone Giannotti Gianotti Giansante Giao Giáp
Giardina Giardini Gibala Giehl Gierisch Giesa Giesche Giese Gigli Gigliotti Ģīlis Giménez Gimeno
Ginneken Gioacchini Gioia Giordani Giordano Giorgetti Giorgi Giorgio Giovannelli Giovannetti
Giovanni Giovannini Giovinazzo Girard Girardi Giraud Giraudo Ģirģens Girolamo Girón Girone Gislason
Giudice Giuffrida Giugliano Giuliani Giuliano Giunta Giuseppe Giusti Giustra Głąb Glasnović Glavač
Glavak Glavati Gleason Gleđa Gledić Gleichner Glintić Glođović Głogowski Głowacka Głowacki Gložanski
Gluhović Glukčević Glumac Glumpak Gning Gningue Goba Gobbi Gobin Gocník Gocníková Godanj Godínez
Godlewski Godoy Goebel Goedicke Goel Gokhale Gola Gołąb Goldfuss Goldkamp Goldkühle Goldner Gole
Golec Golinelli Golla Goller Golling Gollnow Golomski Gołębiewski Gołębiowski Gombai Gombay Gombert
Gómez Gomis Gonçalves Gonzáles González Goodwin Gopal Goppers Góra Góral Gorczany Górecka Górecki
Goričanec Gorjanski Górka Gorkšs Górniak Górny Górska Górski Goswami Gotthardt Gottschalk Gottwald
Gottwaldová Gotz Goudiaby Gour Govoni Gowda Goyal Goyette Grabež Grabić Grablović Grabovac Grabowska
Grabowski Gracia Graczyk Gradištanac Gradojević Grady Gradzki Granà Granado Granados Granata Granato
Grandi Grantiņš Grassi Grasso Gratzky Grau Graudiņa Graudiņš Grauds Grāvelis Gravina Graziani
Graziano Grbeša Greb Grecu Greenfelder Greenholt Gregori Gregorio Gregorová Greguš Gregušová
Greithanner Greppi Greschner Greste Grēviņš Grezia Grgurević Gribuste Gribusts Grieco Griego Griem
Griesbacher Griese Griffiths Grigoras Grigore Grigorescu Grijalva Grilli Grillo Grimaldi Grimm
Grīnberga Grīnbergs Grīva Grkavac Grkinić Grladinović Grochowski Groduma Grodums Gromisch Groot
Groothuizen Groß Grosser Grossheim Grossi Grosskopf Großmann Grosu Grothaus Grothkopp Grotke Grover
Groza Grozdanović Grūba Grūbe Grubnić Grubrová Grudzień Grundmann Grundza Grundzová Gruning Gruppuso
Gruszczyński Gruszecki Gruszka Gruzītis Grygar Grygarová Grün Grüner Grzegorczyk Grzelak Grzesiak
Grzesik Grześkowiak Grznár Grznárová Grzyb Grzybowski Grzywacz Gröss Grötzinger Graaf Guajardo
Gualtieri Guardado Guarino Guarneri Guarnieri Guastella Guastone Gučanin Guerin Guerra Guerreiro
Guerrieri Guerriero Guerrini Guevara Gueye Guglielmi Guha Guidetti Guidi Guidotti Guillaume Guillen
Guillén Guillot Guissé Gulam Gulati Gulbe Gulbis Gulgowski Gulino Gullì Gulyás Gummelt Gunarto
Gunawan Guneta Gunjača Gunkel Gupta Gurrieri Gurule Gušanović Gušatović Gušavac Guševac Gušić
Gusikowski Gusmeroli Gušović Gutal Gutiérrez Gutjahr Gutkowski Gutmann Gutowicz Gutowski Gutrovac
Gutschank Guzik Guzina Guzmán Gwóźdź Gwoździk Gyamfi Gyasi Güldemeister Güler Gümüşpala Günday Güneş
Günz Gürbig Gürmen Gärtner Göbel Göckeritz Göhler Gönültaş Görlich Görmer Götz Götzelmann Habeeb
Habel Habibov Habibova Hablák Habláková Habšuda Habšudová Hackbusch Hackelbusch Hackett Hađa
Hadfield Hadwich Hadžibeganović Haferkamp Hafner Haichuk Haiduk Haikal Haiova Haiovyi Hajdinjak
Hajdu Hajduk Hajek Hájek Hájková Hajná Hajnc Hajný Hakyemez Hála Halaienko Halák Haláková Halas
Halász Halatei Halatsion Halder Haldová Halilyev Halilyeva Halim Halimah Hallmann Hálová Haluška
Halušková Haman Hamann Hamidov Hamidova Hamill Hammes Hampl Hamplová Hamula Hamzaoğlu Hamzayev
Hamzayeva Hána Hanáček Hanáčková Hanák Hanáková Handayani Handoko Handžić Hanenberger Hàng Hango
Hanifat Hanižar Hanko Hanková Hannecker Hannich Hanniske Hanousek Hanousková Hánová Hanus Hanuš
Hanusová Hanušová Hanych Hanzal Hanzalová Hanzl Hanzlík Hanzlíková Hanzlová Harač Harai Haramija
Harber Hardiansyah Hargasser Hari Harini Hariyah Harjo Harms Harnapp Haro Harrison Hartati Harter
Harting Hartlieb Hartman Hartmanová Hartung Hartwig Harun Harvey Haryanti Haryanto Hasanah Hasanica
Haščák Haščáková Haschke Hašek Hašková Hassanah Hassfeld Hastuti Hauck Haugaard Havelka Havelková
Haverney Havlíček Havlíčková Havlík Havlíková Havlová Havojić Havránek Havránková Hayer Hayre Hazes
Heaney Heathcote Heberstreit Hechler Hecht Hečko Hečková Heczko Heczková Hedermann Hegedüs Hegedűs
Heger Hegerová Hegmann Hehl Heidelmann Heidler Heijden Heinemann Heinig Heinke Heinze Hejda Hejdová
Hejduk Hejduková Hejl Hejlová Hejna Hejnová Heleta Hellström Helmke Helpling Hendriks Hendrych
Hendrychová Hengmith Henke Henkel Henriques Henríquez Hense Hensel Hentel Hentschel Hentschke
Hepperle Herbrand Herbst Heredia Heretik Heretiková Hering Herjavec Herlambang Heřman Heřmánek
Heřmánková Hermanová Heřmanová Hermans Hermawan Hermecke Hermiston Herms Hernádez Hernándes
Hernández Hernando Herrero Herrmann Herschmann Hertel Herwig Herzenberg Hesse Hessek Hessler
Hettinger Hetzler Heuck Heuer Heuvel Heval Heydemüller Heyden Hickle Hidayanto Hidayat Hidošanin
Hiebl Hikmatov Hikmatova Hildebrand Hildebrandt Hildenbrand Hilgendorf Hillard Hiller Hilll Hilpert
Himawan Hinek Hingsen Hình Hinojosa Hinrichs Hintz Hinz Hirnštajn Hirschberg Hirthe Hladík Hladíková
Hladká Hladkivska Hladkivskyi Hladký Hladukh Hlapec Hlasni Hlaváč Hlaváček Hlaváčeková Hlaváčková
Hlaváčová Hlavatá Hlavati Hlavatý Hlávka Hlávková Hlinka Hlinková Hloušek Hloušková Hlynska Hlynskyi
Hnatiuk Hnatyshyn Hnatyshyna Hoàng Hodanovac Hodea Hodkiewicz Hodovanj Hoeger Hoffmannová Hofman
Hofmann Hofmanová Hohenberger Hohmann Hohnheiser Hoiko Hojimurodyev Hojimurodyeva Holá Holan
Holanová Holas Holasová Holcová Holec Holeček Holečková Holguín Holík Holíková Holinski Holmes
Holmqvist Holoubek Holoubková Holovets Holtfreter Holub Holubová Holuby Holubyová Holý Holzdeppe
Holzner Homenick Hommel Homola Homolka Homolková Homolová Hồng Honz Hooss Horaček Horáček Horáčková
Horak Horák Horáková Horbach Hordiichuk Hořejší Horký Horňák Horňáková Horníček Horníčková Horník
Horníková Hornung Horodotska Horodotskyi Horova Horová Horovyi Horská Horský Horvat Horvát Horvath
Horváth Horváthová Horvátová Hošek Hošková Hossa Hossová Houdek Houdková Houška Houšková Hovanjek
Hovorka Hovorková Howard Howe Howell Hoza Hozová Hrabal Hrabalová Hrabovská Hrabovský Hradecká
Hradecký Hradil Hradilová Hraško Hrašková Hrbáček Hrbáčková Hrbek Hrbková Hrdá Hrdina Hrdinová
Hrdlička Hrdličková Hrdý Hrechko Hribar Hric Hricová Hrkalović Hrmo Hrmová Hrnčíř Hrnčířová Hrnjak
Hroch Hrochová Hromádka Hromádková Hromyko Hronová Hrubá Hrubeš Hrubešová Hrubý Hruška Hrušková
Hrušovská Hrušovský Hrůza Hrůzová Hryhoryshyn Hryhoryshyna Hrynevetska Hrynevetskyi Hrynevska
Hrynevskyi Hryshko Huba Hubáček Hubáčková Hubová Huckestein Hudak Hudcová Hudec Hudeček Hudečková
Huebel Huel Huels Huerta Hughes Huhn Huisman Hujo Hůlka Hůlková Huls Humbert Humlová Huneke Hùng
Hurramov Hurramova Hurtado Husák Husáková Hušek Hušková Hutagalung Hutapea Hutasoit Huth Huỳnh
Huzanić Hübenbecker Hýbl Hübl Hýblová Hübner Hügel Hynek Hynková Hüttcher Hütter Häber Häfner Höcke
Höft Höhne Hönig Hördt Haack Iacob Iacolare Iacono Iacovino Iacovone Iancu Iandolo Iannaccone
Iannello Ianni Iannone Iannucci Iaria Iazzetta Ibáñez Ibarra Ibodullohyev Ibodullohyeva Ibranović
Ibrić Ibrohimov Ibrohimova Ičelić Ichim Ierardi Iersel Iezzi Igaunis Ignat Igov Igrić Ihasz Ihly
Ihnačák Ihnačáková Ihtiyorov Ihtiyorova Ijaga Ikauniece Ikaunieks Ikromov Ikromova Ilančić Ilić
Iličin Ilie Iliescu Ilin Ilinčić Ilisić Ilıcalı Illés Illing Ilyosov Ilyosova Impellizzeri Improta
Imronov Imronova Inani Indelicato Indriksone Indriksons Ingrassia Ingrosso Innocenti Inzerillo
Iodice Ionescu Ionita Iordache Iorga Iorio Iosif Iotti Iovino Ippoliti Ippolito Irawan Irbe Irfandi
Irimia Irizarry Isakov Isekenmeier Işık Islomov Islomova Ismoilov Ismoilova Isokun Ispas Išpiranović
Issac Ištoković Istrate Išvan Iswahyudi Isyagi Isaac Iuliano Ivančan Ivanchenko Ivanišić Ivaniv
Ivanovs Īvāns Ivantsiv Ivanyshyn Ivanyshyna Ivas Ivascu Ivić Ivkovac Iwanowski Iwański Iyalla
Iyengar Iyer Izdebski Izquierdo Izzi Izzo Jablanov Jabłońska Jabłoński Jaćimović Jackowski Jackson
Jacobi Jacobs Jaćović Jacquet Jadro Jaggi Jagica Jagiełło Jagielski Jagodić Jagodziński Jagusch
Jagušić Jahnke Jahoda Jahodová Jailani Jaime Jaimes Jain Jakab Jakeš Jakešová Jakl Jaklová Jakobčin
Jakobek Jakobs Jakolić Jakoubek Jakoubková Jakubcová Jakubczyk Jakubec Jakubiak Jakubowska
Jakubowski Jalolov Jalolova Jaman Jambor Jamiu Jamolov Jamolova Jamrozy Jamshidov Jamshidova Janáček
Janáčková Janák Janáková Janas Janata Janatová Janča Janček Jančeková Jančík Jančíková Jančová Janda
Jander Jandová Janeček Janečeková Janečić Janečka Janečková Janeković Janevski Jangid Janiak Janíček
Janich Janicki Janíčková Janik Janík Janíková Janiszewski Janka Jankauskaitė Jankauskas Jankauskienė
Jankausks Janke Jankovitch Jankovska Jankovskis Jankowiak Jankowska Jankowski Janků Jánošík
Jánošíková Janoška Janošková Janota Janotová Janoušek Janoušková Janovská Janovský Janowski Jansa
Jánská Jánský Jansone Jansons Jansová Janßen Jantošovič Jantošovičová Janů Janus Januško Janusz
Januszewski Jáquez Jaramillo Jareš Jarešová Jarets Jarnec Jaros Jaroš Jarošová Jarosz Jarząbek
Jašarević Jašek Jasińska Jasinski Jasiński Jaśkiewicz Jaskolski Jašková Jasso Jast Jastrzębski
Jasuryev Jasuryeva Jaudzems Jauk Jaunzeme Jaunzemis Jaunzems Javlonov Javlonova Javohirov Javohirova
Javůrek Javůrková Jaworska Jaworski Jayaraman Jazbinšek Jazvinšak Jech Jechová Jedlička Jedličková
Jedľovská Jedľovský Jeftić Jeftović Jegorov Jēkabsone Jēkabsons Jelačić Jelašić Jelen Jelenová
Jelica Jelínek Jelínková Jelisavac Jelita Jellinghaus Jendek Jendeková Jeníček Jeníčková Jenkač
Jenkins Jeorga Jerab Jeřábek Jeřábková Jerde Jeremić Jereminov Jergić Jerinić Jerinkić Jerkov
Jerković Jerschabek Jesús Jevđenić Jevđenović Jevđević Jevremčević Jevremov Jevremović Jevrić
Jevrosimov Jevrosimović Jevtanović Jevtić Jevtović Jezdić Jezdimirović Ježek Jezierski Ježková
Ježová Jhaveri Jílek Jílková Jiménez Jimínez Jimoh Jindra Jindrová Jíra Jirák Jiráková Jiránek
Jiránková Jirásek Jirásková Jiřík Jiříková Jirka Jirková Jirků Jiroušek Jiroušková Jírová Jirsa
Jirsová Jiyan Jocković Johar Johnová Johns Johnston Jokanović Jokić Jokičić Jokin Joković Joksimović
Joly Jonáš Jónás Jonášová Jonata Jonatová Jong Jonge Jonker Jordanović Joshi Josić Jossa Jostiak
Jovančević Jovanović Jovičić Jóźwiak Jóźwik Jucken Juhász Jukuma Jukums Jumiķe Jumiķis Junek
Jungbluth Jungton Junková Jurado Jurašić Jurašković Jurčík Jurčíková Jurečka Jurečková Jurek Juřica
Juřicová Jurík Juřík Juríková Juříková Jurina Jurinová Jurišević Jurišić Jurišin Jurjāns Jurjević
Jurkiewicz Jurkovič Jurkovičová Jurkowski Jūsmiņš Justina Juszczak Juwita Jürgens Jędrzejczak
Jędrzejczyk Jędrzejewski Jäger Kabanda Kabát Kabatesi Kabátová Kabić Kablinović Kabonesa Kabra
Kabuubi Kabuye Kačaniklić Kačar Kačarević Kačavenda Kačírek Kačírková Kacprzak Kaczmarczyk Kaczmarek
Kaczmarski Kaczor Kaczorowski Kaczyński Kadakia Kade Kadeřábek Kadeřábková Kadijević Kadiķis Kadlec
Kadlecová Kadnar Kadri Kaesmacher Kafeero Kafenda Kafendová Kafková Kagambira Kahl Kahlert Kahles
Kahlmeyer Kahveci Kahyang Kaijaks Kainović Kaisrová Kaitesi Kaitović Kajganić Kakar Kakiiza Kakkar
Kakooza Kaktiņš Kakuze Kaláb Kalaba Kalabić Kalábová Kalach Kalajanović Kalajdžić Kalajić
Kalajitović Kalamiza Kalaš Kalašová Kalēja Kalējs Kalendić Kaleta Kalić Kaliisa Kalina Kalinová
Kalinowska Kalinowski Kalinski Kaliská Kaliský Kalita Kalivoda Kalivodová Kallabis Kállay Kállayová
Kallensee Kalna Kalnāja Kalnājs Kalnbērzs Kalniņa Kalniņš Kalnozols Kalns Kalous Kalousek Kalousková
Kalousová Kalová Kalpaks Kaluđerski Kalumba Kałuża Kamara Kambala Kamber Kamdar Kamenički Kameník
Kameníková Kamenov Kamińska Kaminski Kamiński Kamoliddinyev Kamoliddinyeva Kamolov Kamolova Kampf
Kampschulte Kaňa Káňa Kanda Kandé Kandecki Kandji Kandyba Kaņeps Kanić Kaniewski Kaniyar Kanižaj
Kaňka Kaňková Kaňová Káňová Kanshabe Kansiime Kantāns Kanté Kantorová Kants Kanyesigye Kapadia
Kaplangı Kaplanová Kapoor Kappler Kaproncai Kapša Kapulica Kapur Kapusta Karabulut Karaböcek Karać
Karačić Karadamis Karadaş Karađorđević Karaduman Karaer Karajčić Karakašević Karamarković Karamata
Karan Karapetrić Karas Karaś Karašausks Karásek Karašićević Karásková Karasová Karatošić Karaulac
Karaulić Karavidić Karban Karbanová Karczewski Kardoš Kareiga Karhoff Karika Karikari Kārkliņa
Kārkliņš Karlak Karlić Karlík Karlíková Karlinski Karlová Karlsone Karlsons Karnik Karpiński Karpukh
Karrass Kartal Karul Karulová Karus Karwowski Kasal Kasalová Kašanin Kasapoğlu Kasavica Kasekende
Kaselj Kashyap Kašík Kašíková Kašiković Kaskiv Kašpar Kašpárek Kašpárková Kašparová Kasperek
Kasprzak Kasprzyk Kassé Kassulke Kašterović Kastner Kasumba Kaszuba Kata Katarinček Kateiva
Kateregga Katherine Katić Katoi Katona Katruša Katulić Katusiime Katzinski Kaul Kauliņa Kauliņš
Kauls Kausemann Kautzer Kavaklıoğlu Kavaliauskaitė Kavaliauskas Kavaliauskienė Kavka Kavková Kawa
Kawecki Kawohl Kawooya Kawuki Kayemba Kayode Kazda Kazdová Kazenski Kazibwe Kazlaukas Kazlauskaitė
Kazlauskienė Kazlausks Kazmarek Kaźmierczak Kazričs Kébé Kebirungi Keçeci Kedzierski Keebler Keer
Keiner Keïta Ķeizare Ķeizars Kekić Keleka Keleman Kelemen Kellner Kelm Ķemere Kemfelja Kemmer Kempe
Ķempe Kemper Kempter Ķēniņa Ķēniņš Keníž Kenížová Kerekes Kerl Kerluke Kertzmann Keseroğlu Kešina
Keskin Kesselring Kesselschläger Kessler Keßler Kette Kettenis Keutel Khalsa Khanna Khare Khatri
Khâu Khoa Khổng Khosla Khouma Khuất Khúc Khương Khurana Khưu Khytrovo Ķibilds Kibirige Kićanović
Kičema Kićeskulov Kićevac Kičić Kiconco Kiefer Kiehn Kiełbasa Kiessling Kiều Kiganda Kihas Kihn
Kijjoba Kilback Kinadeter Kindl Kindlová Kinzel Kinzy Kirabira Kirabo Király Kirch Kirchner
Kirigwajjo Kirlin Kirmuška Kirst Kisabaka Kišfalubac Kisiel Kisitu Kitić Kitonjić Kitovu Kityamuwesi
Kivlenieks Kivumbi Kiwanuka Kizivat Kılıç Kılıççı Kıraç Klabuhn Klačar Kladar Kladarin Klanac Klapka
Klapková Klasanović Klašnja Klauder Kļava Kļaviņa Kļaviņš Klečina Klečka Klečková Kleeberg Kleiber
Kleinert Kleininger Kleinmann Kleinová Kleinsteuber Kleiss Klement Klementová Klemm Klētniece
Klikovac Klíma Klimczak Klimek Kliment Klimentová Klimeš Klimešová Klímová Klimović Klinac Klincov
Klinić Klišanin Klišāns Klječanin Klocko Klopsch Kłos Klose Kłosowski Klouček Kloučková Klouda
Kloudová Kluwe Klaas Kmeť Kmeťová Kmieć Knabe Knapik Knapová Kneifel Knetsch Knies Knippel Knobel
Knoblich Knorr Knorscheidt Knotek Knotková Kobela Kobia Kobs Kobus Kocabıyık Kocchar Kochan Kochová
Kočí Kocián Kociánová Kociņš Kočiš Kočišová Kocman Kocmanová Koçoğlu Kocourek Kocourková Kocsis
Koçyiğit Koczulla Koderisch Koehl Koehler Koelpin Koenig Koepp Koester Kofferschlager Kofler
Kofranek Kogan Kogut Koha Kohle Kohli Kohlmann Kohnle Kohout Kohoutek Kohoutková Kohoutová Kohrt
Kohs Kojčić Kojčinović Kokanov Kokanović Kokar Kokina Kokins Kokle Kokoškov Koković Koláček
Koláčková Kolak Kolaković Kołakowski Kolar Kolár Kolář Kolarac Kolarević Kolarić Kolařík Kolaříková
Kolarov Kolárová Kolářová Kolasa Kolb Koleiski Kolek Kolembus Kolesár Kolesarić Kolesárová Kolgjeraj
Kolková Kollár Kollárová Kolman Kolmanová Kolnik Kolník Kolniková Kolníková Kołodziej Kołodziejczyk
Kołodziejski Kolokas Kolomiiets Kolompar Kolonja Kolović Kolundžić Kolundžija Komad Komadinić
Komadinović Komak Koman Komanov Komanović Komar Komarčević Komarčić Komárek Komarica Komárková
Komarnički Komaromy Komarov Komatina Komatinović Komatović Komazec Komilov Komilova Komínek
Komínková Komljen Komljenović Komluški Komnenić Komnenov Komnenović Komoll Kompaniiets Komronov
Komronova Konaté Končar Konda Kondža Konečná Konečný Koníček Koníčková Konieczna Konieczny Konig
Kononets Konopelski Konopka Konté Koob Koomson Kopalová Kopanec Kopas Kopczyński Kopeć Kopeček
Kopecká Kopečková Kopecký Kopečná Kopečný Kopf Kopřiva Kopřivová Korbel Korbelová Korda Kordić
Kordin Kordulup Kordun Korec Korecová Koretska Koretskyi Korica Kořínek Kořínková Korkmaz Korkutović
Korniichuk Korol Korotaj Koroviak Korpal Korpaš Korša Korušac Korzeniowski Kosalec Košanin Košarac
Košćalek Kosenkow Košević Koshy Kosík Kosíková Kosina Kosinová Kosiński Košničar Košničarević Kosová
Kosowski Košpić Kostadinović Košťál Košťálová Kostecki Kostić Kostin Kostka Kostkaová Kostková
Kostrec Kostrecová Kostrzewa Koštunica Košutarac Košutić Koszewski Kotaranin Kotaraš Kotarčević
Kotarlić Kotas Kotasová Kotek Kotević Kothari Kotková Kotlár Kotlárová Kotowski Kotrba Kotrbová
Kotrljanović Kotsiubynska Kotsiubynskyi Kouba Koubek Koubková Koubová Koubaa Koudela Koudelka
Koudelková Koudelová Koukal Koukalová Kouřil Kouřilová Koutná Koutný Kovač Kováč Kovacek Kováčik
Kováčiková Kováčová Kovacs Kovács Kovalenko Kovalska Kovalski Kovalskyi Kovář Kovařík Kovářík
Kovaříková Kováříková Kovářová Kovčin Kovinčić Kovinjalo Kovjanić Kovljenić Kovrlija Kowal Kowalczuk
Kowalewski Kowalick Kowalik Kowalinski Kowalska Koyuncu Koza Kozak Kozák Kozakiewicz Kozáková
Kozarac Kozarev Kozarević Kozarski Kozel Kozey Kozić Kozieł Kozioł Kozlica Kozlina Kozlová
Kozlovački Kozlovskis Kozłowska Kozłowski Kozma Kozová Kragl Kragulj Kraguljac Krahovski Krainčanić
Krajči Krajcik Krajčír Krajčírová Krajčo Krajčová Krajčovič Krajčovičová Krajewska Krajewski
Krajíček Krajíčeková Krajíčková Krajina Krajinović Krajišnik Krajnović Krakowiak Král Králíček
Králíčková Králik Králík Králiková Králíková Kralj Kralja Kraljinović Králová Kramarchuk Kramarenko
Kramarić Kramiņš Krance Krancis Kranjski Krasić Krastiņa Krastiņš Krátká Krátký Kratochvíl
Kratochvílová Kratofil Krauel Krauklis Kraulis Krause Krausová Krauspe Krauß Krauze Kravchenko
Kravchuk Krawczyk Krawiec Krčevinac Krčmar Krčmář Krčmarević Krčmářová Kreb Křeček Křečková Kreiger
Kreissig Krejčí Krejčík Krejčíková Krejčíř Krejčířová Krejčová Kremanac Kremenović Křenek Křenková
Krēsliņa Krēsliņš Kresoja Kresojević Kresonja Kresse Kreštalica Kretschmer Krga Kričak Krička
Kričković Krieger Krieva Krieviņa Krieviņš Krievs Krilović Krinulović Krippner Krišan Krišanov
Krišanović Krish Krishna Krishnamurthy Kristić Krištof Krištofová Krivaćević Krivaja Křivánek
Křivánková Krivčević Krivda Krivokuća Krivošić Krivošija Kříž Křížek Križić Křížková Křížová Krkalo
Krkeljić Krkić Krkljuš Krkobabić Krnjajić Krodinger Krol Król Królikowski Kroll Krollis Kronberga
Kronbergs Kropáček Kropáčková Kroupa Kroupová Krpović Krsmanić Krsmanović Krsmić Krspogačin Krstajić
Krstanović Krstekanić Krstić Krstičić Krstin Krstinić Krstivojević Krstonić Krug Kruger Krūkliņš
Krukowski Krūmiņa Krūmiņš Krupa Krúpa Krupička Krupičková Krupiński Krupka Krupková Krupová Krúpová
Krušarovski Kruschinski Krušković Krustiņš Kruszewski Kružević Krvavac Krysiak Krzemiński Krznarić
Krzyżanowski Krämer Kröckert Kröger Kshlerin Książek Kubadov Kubadova Kubánek Kubánková Kubát
Kubátová Kubcová Kubec Kubelka Kubelková Kubena Kubera Kubeš Kubešová Kubiak Kubica Kubíček Kubicki
Kubíčková Kubicová Kubik Kubík Kubíková Kubiļus Kubín Kubínová Kubiš Kubišová Kubová Kubuliņa Kuča
Kučara Kučera Kučerová Kuchař Kucharczyk Kuchařová Kucharska Kucharski Kuchta Kuchtová Kućinac
Kuciński Kučová Kuczyński Kuday Kudeljaš Kudláček Kudláčková Kudrna Kudrnová Kufahl Kugrēns Kuhar
Kuhic Kuhlee Kuhlmann Kuhn Kúhn Kuhnen Kúhnert Kuijpers Kuiper Kujavec Kujawa Kujawski Kukainis
Kukla Kuklová Kukule Kukulis Kukuljica Kukuružnjak Kulaksızoğlu Kulas Kulchytska Kulchytskyi Kulesza
Kulhánek Kulhánková Kulhavá Kulhavý Kulig Kulik Kulimann Kuliński Kūlis Kulkarni Kulma Kulmane
Kulmanis Kulynych Kumar Kumbernuss Kumcuoğlu Kumer Kumi Kummle Kunc Kuncová Kundziņš Kuneš Kunešová
Kunt Kunter Kunz Kunze Kupcová Kupec Kuphal Kupka Kupková Kupprion Kuprion Kupusinac Kuraica
Kurćubić Kurčubić Kurek Kurevija Kurian Kuridža Kurija Kurilić Kurjačić Kurjački Kurka Kurková
Kurmazović Kurniawan Kurnicki Kurnoga Kurobasa Kurowski Kurpnieks Kurrat Kurschilgen Kursītis Kurtak
Kurtanjek Kurtović Kurtuma Kuručev Kurucić Kurutluoğlu Kuruvilla Kurzemniece Kurzemnieks Kušan
Kusanović Kuschewitz Kuschmann Kusi Kušić Kusiņš Kušķis Kušljević Kušljić Kusmawati Kustermann
Kusuma Kusumo Kuswandari Kuswoyo Kutch Kutlay Kutlija Kutscherauer Kutzner Kuvalis Kuypers Kužel
Kuželj Kuželová Kužet Ķuzis Kuzmanić Kuzucu Kvačanović Kvapil Kvapilová Kvasina Kvasnička
Kvasničková Kvekić Kvēps Kvrgić Kwadwo Kwarteng Kwaśniewski Kwiatkowska Kwiecień Kwieciński Kwaakye
Kyambadde Küçükler Kyei Kühne Kühnel Kühnemund Kühnert Kühnke Kyncl Kynclová Kyomi Kyoshabire Kyseľ
Kysela Kyselová Kyseľová Küsters Küter Kyvach Kędzierski Kędziora Kähler Kępa Käther Köhler
Köhrbrück Köhre Kölotzei König Köpernick Körmükçü Köse Köseoglu Köster Köybaşı Köylüoğlu Kaaya
Labadie Labalo Labanac Labate Labotić Laboy Labuda Labudová Labus Lačanin Lāce Lacerda Lach Lachman
Lacina Lacinová Lācis Lacko Lacková Laćman Lačnjevac Lacroix Ladega Lađevac Lađević Ladewig
Lađinović Ladusāns Laezza Laforza Laganà Lagzdiņš Lahoida Lailasari Laime Laimiņš Laitkam Laiviņa
Laiviņš Laizāne Laizāns Lakatos Lakatoš Lakatošová Laketa Laketić Lakhman Lakić Lakin Lakomy Ļaksa
Laksita Laksmiwati Laletin Lalić Lamacchia Lamberti Lambić Lammert Lamos Landi Landmane Landmanis
Landová Langfeld Langhirt Langosh Langová Langr Langrová Langworth Lanig Lanova Lanovyi Lanteri
Lanza Lapainis Lapčević Lapiņa Lapiņš Łapiński Lapsa Lapsiņa Lapsiņš Larkin Lascio Laskowska
Laskowski Lasmane Lasmanis Lasota László Látal Látalová Latan Latanska Latanskyi Latanyi Latifat
Latini Latkovska Latkovskis Latorre Lattanzi Latupono Latvis Lauberga Laubergs Lauckner Lauinger
Lauks Laureano Laurén Lausecker Lauskis Laux Lavecchia Lavička Lavičková Laviņa Laviņš Lawal Laws
Lazanski Lazarac Lazarev Lazarević Lázaro Lazarov Lazda Lazdiņš Lazendić Lazetić Lažetić Lazić Lazin
Lazinica Lazirko Lazizov Lazizova Lazuardi Lazzari Lazzarini Lazzaro Leale Leannon Lebeda Lebedová
Leberer Lebrón Lebsack Lecca Lechner Lečić Leclerc Leclercq Lecomte Ledesma Ledner Leeuw Leeuwen
Lefebvre Lefevre Leffler Leggio Legrand Legros Legzdiņa Legzdiņš Lehner Leibold Leilani Leinonen
Leipold Leitāns Leiteritz Leitheim Leitis Leiva Leiwesmeier Leja Lejiņa Lejiņš Lejniece Lejnieks
Lelli Lelović Lemaić Lemaire Lemajić Lemić Lemke Lemoine Lenart Lenfers Lengyel Lenhard Lenz Lenzen
Lenzi Leonardi Leoncini Leonetti Leoni Leontijević Leopardi Lepore Leposavić Lepović Lepšanović
Lepšík Lepšíková Lepthin Lerma Lero Leroux Lesch Leschnik Lesendrić Lešević Lesiak Lešina Lesmana
Leśniak Leśniewski Lestari Leszczyński Letzelter Leuschke Leutarević Levá Levadovska Levadovskyi
Levajac Levanić Levý Lewandowska Lewicki Lewin Lewke Leyckes Leyva Lezzi Liashchuk Líbal Líbalová
Liberati Liberto Lībietis Librizzi Liccardo Licciardello Līce Lichtenfeld Lichtl Līcis Licitra
Līdaka Līdaks Liebach Liebe Liebich Liebold Lieģis Lielais Lielgalvis Lielmane Lielmanis Lienshöft
Liepa Liepiņa Liepiņš Liepkalne Liễu Ligorio Liguori Likhno Lilić Limoncuoğlu Linares Lindemann
Lindenmayer Lindner Lindström Linga Linhart Linhartová Liniņš Linnenbaum Liotta Lipar Lipari
Lipiński Lipka Lippi Lippolis Lipske Lipski Lipták Liptáková Lipus Lischka Lisi Lisická Lisický
Lisiecki Liška Líška Lišková Líšková Lisowski Littel Litterio Liuta Liutyi Liuzzi Livaja Livazović
Liverani Ljevnaić Ljiljan Ljubojević Ljubomirović Ljubotina Ljubović Llamas Llorente Lobachevska
Lobachevskyi Lobinger Loboda Loča Locatelli Locci Lockman Ločmele Ločmelis Ločs Loddo Lodiņa Lodiņš
Loera Loffredo Logina Logins Logožar Logsch Lohmann Lohre Lohse Loiacono Lokar Lolli Lombardi
Lombardini Lombardo Lomeli Lomić Lomova Lomović Lomovyi Lonardi Lončar Longhi Longobardi Longoria
Loogen Lopes López Lorenc Lorencová Lorente Lorenzini Lorenzo Loreti Lori Lorusso Losch Loska Lotti
Louda Loudová Loum Loureiro Lourenço Lourinho Lovato Lovrić Lowe Loya Lozada Lozano Loze Lubbers
Lubina Lubinová Lubowitz Lučanović Lučar Lucarelli Lucarini Lucchese Lucchesi Lucero Luchenko
Luchetti Luchini Luchko Luciani Luciano Lučić Lucidi Lucio Luconi Łuczak Ludban Ludvík Ludvíková
Ludwig Lueilwitz Luettgen Luevano Lufft Lugli Luhova Luhovyi Luise Luján Lujāns Lukač Lukáč
Lukačević Lukačin Lukáčová Lukács Lukáš Lukášek Łukasiewicz Łukasik Lukášková Lukášová Łukaszewski
Lukenda Lukendić Lukeš Lukešová Lūkins Lukoschek Lukoševičiūtė Lundström Lungu Lunyoro Lương Luongo
Lupi Lupica Lupo Luppi Luppino Lupták Luptáková Lupu Luque Lūriņa Lūse Lūsis Lutfiyev Lutfiyeva
Lutfullohov Lutfullohova Luthra Lutje Lutska Lutskiv Lutskyi Lutz Lužaić Luzi Luzzi Lübke Lykovych
Lyndyk Lysenko Löffler Löfgren Löser Löwa Laack Laan Mabrukov Mabrukova Macák Macáková Macaluso
Macanić Macchi Macchia Macedo Macejkovic Macek Macele Mạch Mácha Machač Macháč Macháček Macháčková
Machačová Macháčová Machado Machala Machálek Machálková Machalová Machová Máchová Maciąg Macias
Macías Maciejewska Maciejewski Mackiewicz Macko Macková Maćkowiak Macovei Macrì Macura Macurová
Maczey Madan Madej Madejová Madetzky Madić Madidov Madidova Madubuko Madžić Maestas Maffei Maftei
Magaña Magar Magdalenić Magdić Maggi Maggiani Maggio Maglajić Magliocco Magnani Magno Magyar Mahabir
Mahadeo Mahajan Mahal Mahanov Mahanova Maharaj Mahardika Mahendra Mahera Maheshwari Mahestri
Maheswara Maheswari Mahmudi Mahoro Mahrusov Mahrusova Maiboroda Maiello Maillard Mainardi Maione
Mair Maisch Maistrenko Majača Majcan Majcher Majchrzak Majer Majerová Majeská Majeský Majewska
Majewski Majka Majkić Majnik Majović Majstorović Majstrenko Majumdar Makhno Makovetska Makovetskyi
Makowska Makowski Maksimović Makuachukwu Malá Malachovská Malachovský Malagoli Malaspina Malatesta
Malavasi Malave Malbašik Malec Maleček Malečić Małecki Malečková Małek Málek Malenica Malerba
Malešević Malfa Malhotra Malićanin Malicki Malík Malíková Malina Malinić Malinová Malinowska
Malinowski Malíšek Malíšeková Maliszewski Malivuk Malizia Málková Malkovych Mallick Mallmann
Malobabić Malojčić Malpani Maltašić Maltese Malucha Malvić Malý Mamii Mammen Mamojka Mamojková
Mamula Maňák Maňáková Manastirlić Manca Mancinelli Mancini Mancino Mancuso Mand Manda Mandarić
Mandasari Mander Mandić Mandoković Mandrapa Mané Manea Manetti Manfredi Mang Mangal Mangane Mangano
Mangat Mangione Mangulis Mangunsong Manica Manicone Maniscalco Manjak Manjenčić Mannan Mannino Manno
Manns Manolache Manole Mansur Mansurov Mansurova Manti Mantovani Manullang Manz Manzano Manzella
Manzi Manzo Maqsudov Maqsudova Maračić Maragno Marahrens Maraj Marak Maraković Maran Marangi
Marangon Marangoni Marani Marano Marar Marasović Marbun Marčec Marcelli Marchal Marchand Marchesan
Marchesi Marchesini Marchetti Marchetto Marchewka Marchewski Marchi Marchini Marciano Marcianò
Marčik Marciniak Marcinko Marcinková Marčinković Marcinkowski Marcon Marconi Marcovecchio Marcu
Marcucci Marczak Mardhiyah Mardonov Mardonova Mareček Marečková Marega Marek Marelli Mares Mareš
Maresca Marešová Margić Marginean Margiotta Margis Marian Marián Mariani Mariano Mariánová Marić
Maričević Mariievska Mariievskyi Mařík Maříková Marín Marinčić Marinelli Marinescu Marini Marinković
Marinović Marinucci Mariotti Marisavljević Mariucci Mariz Marjanov Marjanović Markiewicz Markiv
Markotić Marková Marković Markowski Marks Markuš Marmeggi Maro Maroević Marone Marongiu Marošićević
Marotta Marović Marpaung Marquart Márquez Marra Marras Marrazzo Marrero Marrone Marroquín Maršálek
Maršálková Marschek Marsella Marsenić Maršík Maršíková Marsili Marszałek Martać Martel Martelli
Martellucci Martí Martín Martinac Martincová Martinec Martinek Martínek Martinelli Martines Martínez
Martinková Martínková Martino Martinov Martinović Martins Márton Martorana Martos Martucci Marty
Marunica Marxen Maryadi Maryati Maryjane Marynych Marzano Marzec Marzi Marziali Marzio Marzocchi
Masala Mašala Masaryk Masaryková Mascareñas Mascia Masciandaro Mascolo Mašek Masia Masiero Masih
Mašková Maslać Maślanka Maslo Maslová Masłowski Mašojević Masopust Masopustová Massari Massaro
Massimi Masson Mastrogiacomo Mastroianni Mastronardi Mastropietro Masucci Matanić Matarazzo Mataz
Máté Mateescu Matei Matějíček Matějíčková Matějka Matějková Mateo Mateos Mathai Mathes Mathew
Mathies Mathiszik Mathur Matías Matiaško Matiašková Matić Matijanić Matijašević Matijević Matīsa
Matisone Matisons Matorić Matoš Matouš Matoušek Matoušková Matoušová Matranga Matschke Mattei Matteo
Mattern Matteucci Matthai Matthes Mattia Mattioli Matula Matulová Matusiak Matusina Matuška
Matušková Matuszak Matuszewski Matyáš Matyášová Matys Matysiak Matysová Maugeri Maulana Mauri
Mauriņa Maurizi Mauro Mauroff Mautner Mautone Mauzer Mavdudyev Mavdudyeva Mavlonov Mavlonova Maxa
Maxová Mayasari Maybach Mayerová Mayert Mayhoş Mayorga Mayowa Mayr Mazailo Mazánek Mazánková Mazilu
Mazjāne Mazjānis Mazun Mazurek Mazurkiewicz Mazylo Mazza Mazzanti Mazzarella Mazzaro Mazzei Mazzeo
Mazzi Mazzini Mazzocchi Mazzola Mazzoleno Mazzone Mazzoni Mazzotta Mazzotti Mbabazi Mbacké Mballo
Mbaye Mbèngue Mbodj Mboup Mbow Mebold Mečiar Mečiarová Medeiros Medek Medeot Medhurst Mediņš Medková
Medne Mednis Medrano Medugno Medveď Medveďová Meer Meeuwis Megantara Megdanac Megna Mehan Mehlhorn
Mehlorn Mehra Mehrotra Mehta Meiere Meiers Meijer Meireles Meisch Meißner Mejía Meka Mekša Mekšs
Melandri Melani Melbārde Melbārdis Melcer Melcerová Melderis Meléndez Melgar Melichar Melicharová
Melillo Mellupe Melngaile Melngailis Melnychenko Melo Meloni Melzer Memoli Memon Menard Mencarelli
Menchaca Mencl Menclová Menconi Mendes Méndez Mendy Menegatti Menemencioğlu Menéndez Mengoni Menna
Menne Menon Menozzi Menrat Mensa Mensah Menšík Menšíková Mensing Meraz Mercier Mercuri Mercurio
Mereu Merli Merlo Merola Merseburg Merta Mertens Mertoğlu Mertová Mertz Mesarić Meškūna Meškūne
Meškūns Mesloh Mesquita Messana Messina Meszaroš Mészáros Mētra Metz Metzger Metzner Meulen Meunier
Mewes Meza Mežaraups Mežciems Mezei Mežlauks Mežulis Məmmədov Mičan Micco Miccoli Miceli Michal
Michalak Michalcová Michalczyk Michalec Michałek Michálek Michalik Michalík Michalíková Michálková
Michallek Michalová Michałowski Michalska Michalski Michele Micheletti Michels Michelucci Michna
Michnová Micillo Mička Mičková Micu Mielczarek Mielke Mierzejewski Miezis Miezītis Migisha
Migliaccio Miglinieks Miglio Migliore Mignogna Miguel Mihai Mihaila Mihailescu Mihailova Mihailovs
Mihál Mihalache Mihalcea Mihalik Mihálik Mihaliková Miháliková Mihaljec Mihálová Mijaković Mijatović
Mijić Mijota Míka Mikac Miķelsone Miķelsons Mikeš Mikešová Mikitenko Miklaś Mikloško Miklošková Miko
Mikodanić Mikołajczak Mikołajczyk Miková Míková Mikula Mikulášek Mikulášková Mikulík Mikulíková
Mikulová Mikulski Mikuš Mikúš Mikušová Mikúšová Mikuta Milak Milaković Milani Milanković Milazzo
Milczarek Milea Milella Milewski Militaru Militello Miljanović Millán Mills Milota Milotová Mináč
Mináčová Minah Minář Minařík Minaříková Minářová Mingarelli Miniailo Minniti Mintzlaff Miodrag
Miotto Mirabella Miramontes Miranov Miranova Mirazizov Mirazizova Mircea Mirea Mireles Mirga Mirgová
Miron Mironov Mironova Miroshnychenko Mirziyoyev Mirziyoyeva Misāns Miščančuk Mishra Misiak Mišík
Mišíková Miśkiewicz Misra Mistretta Mistry Misztal Mital Mitanović Mitoš Mittal Mitter Mládek
Mlađenović Mládková Mlčoch Mlčochová Mlejnek Mlejnková Mlikota Młynarczyk Mobolaji Mocanu Moccia
Mockenhaupt Modica Mody Modzelewski Moede Moedl Moeller Moffa Moga Mogbadunade Moguenara Mohabir
Mohan Mohanty Mohirov Mohirova Mohnacki Mohrhard Mohylevska Mohylevskyi Mojica Mojžiš Mojžíš
Mojžišová Mojžíšová Mokrá Mokroš Mokrošová Mokrý Moldovan Moldoveanu Molenda Molenaar Molina
Molinari Molinaro Molitor Mollica Molnar Molnár Molnárová Molteni Molzan Momčilović Monaca Monache
Monaci Monahan Mondragón Monni Monroy Montag Montagna Montagner Montalbano Montalto Montalvo
Montanari Montanaro Montañez Montaño Montefusco Monteiro Monteleone Montemayor Montemurro Monteros
Monterosso Montes Montesano Montez Montéz Monti Monticelli Montoya Moormann Moors Morabito Moraes
Morais Morán Morandi Morar Moraru Moras Moravčík Moravčíková Moravcová Moravec Morávek Morávková
Morawski Mordenti Mordhorst Moreau Moreira Morelli Moretto Morgante Morgenstern Morhelfer Mori
Moriconi Morini Morissette Morová Morozova Morozovs Morra Morreale Morri Morrone Mosca Moscato
Mosciski Moskal Moskaliuk Moslavac Mosti Motalo Motchebon Motisi Motl Motlová Motriienko Mottola
Motyčka Motyčková Motyka Motzenbbäcker Moučka Moučková Moudrá Moudrý Moura Moya Mráček Mráčková Mraz
Mráz Mrázek Mrázková Mrázová Mrkvička Mrkvičková Mroczek Mroczkowski Mróz Mrozek Mrugalla Mubiru
Mucalj Mucavac Muceniece Mucenieks Mucha Muchová Muciņš Muckenthaler Mues Mufizov Mufizova Mugisa
Mugisha Muhammadov Muhammadova Muhar Muhsinov Muhsinova Muhtorov Muhtorova Muhwezi Muinat Muižniece
Muižnieks Mukalazi Mukaram Mukherjee Mukhopadhyay Muktupāvela Muktupāvels Mulalira Mulas Mulè
Mulrain Mulyani Munaro Munda Munguía Muni Munifyev Munifyeva Muñiz Munkaš Muñoz Munshi Muntean
Munteanu Munyagwa Muradbašić Murati Muratore Murawski Murazik Muresan Murgia Murillo Mūrniece
Mūrnieks Muro Murodov Murodova Murolo Murru Murtas Murthy Murty Murungi Musat Musella Mushabe Musiał
Musil Musilová Musinguzi Musso Mustafoyev Mustafoyeva Mustapha Mustika Mustofa Musulmonov
Musulmonova Musumeci Muszyński Mutabuza Mutiat Mutti Muwanguzi Muwonge Muyambi Muzaffarov
Muzaffarova Muženjak Mužík Mužíková Mwesige Mwesigye Mydlo Mydlová Mühleis Mykhailiuk Myklashevska
Myklashevskyi Myklukho Mykytiuk Műller Müllerová Műllerová Myloslavska Myloslavskyi Münch Myška
Myšková Mächtig Mäder Möcks Mögenburg Möhsner Möldner Möllenbeck Möllinger Mörsch Maak Månsson
Mårtensson Nababan Nabaggala Nabakooza Nabaloga Nabankema Nabasa Nabasirye Nabaweesi Nabayunga
Nabbona Nabein Nabimanya Nabise Nabow Nabukeera Nabunya Nabuufu Nabuuso Nabwami Nabaale Nača Nader
Nadig Nadkarni Nagar Nagarajan Nagi Naglav Nagyová Nagypalfi Naidu Naik Nainggolan Nair Najduk
Nájera Najman Najmanová Najmiddinov Najmiddinova Najmudin Nakabugo Nakabuye Nakafeero Nakalanzi
Nakalunda Nakasinde Nakasolya Nakasumba Nakato Nakaweesa Nakazibwe Nakiboneka Nakidde Nakigozi
Nakiguli Nakimbugwe Nakimuli Nakinobe Nakiridde Nakisige Nakitende Nakiyemba Nakku Nakyagaba
Nakyanzi Nakaayi Nalbantoğlu Nalubuga Nalubwama Nalukwago Naluyima Nalweyiso Nalwoga Namaga
Namaganda Namagembe Namatovu Nambeesan Nambi Nambogo Namboothiri Nambooze Nambuusi Namenya Namiiro
Namiķe Namiķis Namirembe Nampemba Nampijja Namubiru Namuddu Namugenyi Namugwanya Namukwaya Namuleme
Namulindwa Namutebi Nanaić Nanda Nankindu Nankunda Nannen Nanni Nanteeza Nantongo Nanvule Nanyanzi
Nanyombi Nanyondo Nanyonjo Napierała Napitupulu Napoletano Napolitano Nappi Narain Narang Naranjo
Narasimhan Narayan Narayanan Narcisi Narciso Nardi Nardo Narimonov Narimonova Narine Narpati Naruka
Narula Narváez Nascimento Nashiruddin Nasriddinov Nasriddinova Nassimwba Nastase Nastvogel Nasyiah
Nasyidah Natali Natarajan Nath Nathania Natsir Natukunda Naubert Naumann Navarrete Navas Navickienė
Navrátil Navrátilová Nawrocki Nawrot Nayak Nayar Nayebare Nazareth Nazario Nazifov Nazifova
Nazrullohyev Nazrullohyeva Nazzaro Nazziwa Ndagire Ndao Ndaw Ndiaye Ndione Ndir Ndong Ndour Ndoye
Ndukwu Neacsu Neagoe Neamtu Nebioğlu Nečas Nečasová Nechita Necula Nedbal Nedbalová Nedelcu Nedoma
Nedomová Nedvěd Nedvědová Negoita Negrea Negrete Negri Negrón Negru Nehoda Nehru Neimke Nejedlá
Nejedlý Nemcová Němcová Nemec Němec Němeček Němečková Nemes Nemet Németh Nenadov Nenadović
Neretniece Nerius Nesladek Nešpor Nešporová Nesti Nesvadba Nesvadbová Neto Neubauer Neubauerová
Neubert Neuendorf Neumair Neumannová Neumanová Neupert Neurohr Neuschwander Nevárez Neves Nezaj
Nəzərov Ngân Nghị Nghiêm Ngom Nguèr Ngụy Nguyễn Nguyenová Nhâm Nhậm Nhiệm Niane Niang Niass Niasse
Nica Nicastro Niccolai Nicoara Nicolae Nicolay Nicolescu Nicoletti Nicolini Nicolò Nicolosi Nicosia
Nicotra Niculae Niculescu Nieddu Niedermeier Niedra Niedre Niedziela Niedzielski Niedźwiecki
Nieklauson Niemczyk Niemiec Nienow Nieves Niewiadomski Nigam Nigro Nijland Nijs Niklaus Nimukunda
Ningrum Ninh Niño Ninsiima Nistor Nita Nitu Nitzsche Nizomiddinov Nizomiddinova Nizomov Nizomova
Nkansa Nkansah Nkoojo Nkrumah Nkurunungi Noack Nobili Nobre Nocentini Nocera Nocerino Nodler Noga
Nogueira Nohachevska Nohachevskyi Nojeem Nolan Noll Nolte Nông Nordin Nordström Nori Noriega Norris
Northoff Nosek Nosirjonov Nosirjonova Nosirov Nosirova Nosková Notaro Nová Nováček Nováčková Novák
Nováková Novelli Novello Novitasari Novosad Novosadová Novotná Novotný Nový Nowacki Nowaczyk
Nowakowska Nowakowski Nowicka Nowicki Nowiński Nowosadek Nsamba Nsia Ntiamoa Ntim Nucci Nucera
Nugraha Nugroho Numanoğlu Nunes Núñez Nuraini Nurbekov Nurbekova Nurdiyanti Nuriddinov Nuriddinova
Nurlaela Nurlanov Nurlanova Nusratov Nusratova Nusratullohyev Nusratullohyeva Nussbeck Nuwagaba
Nuwamanya Nuzzo Nwachukwu Nwogu Nwuzor Nyame Nyantakyi Nyeko Nytra Nyaako Oancea Obeng Oberbrunner
Oberem Obergföll Obermaier Oberman Obiageli Obianuju Obidov Obidova Obol Obrežanac Obšut Obšutová
Ocasio Occhipinti Ochoa Ochs Odehnal Odehnalová Odeke Odilyev Odilyeva Odobašić Odunayo Oeser Ofori
Ofosu Oggiano Ogunbanwo Ogunwande Ojeda Oklobdžija Okonkwo Okpattah Oktavian Oktaviani Oktovian
Okumu Okumuringa Okumuş Okuneva Okunola Okur Okyere Oladeji Oladimeji Olah Oláh Oláhová Olaoluwa
Olariu Olaru Olasunkanmi Olawale Olbina Olbrich Olczak Olejniczak Olejnik Olimov Olimova Oliņš
Olivares Olivárez Olivas Oliveira Olivera Oliveri Olivi Olivieri Oliviero Olivo Olivová Olmos
Olofsson Olszewska Olszewski Oltean Olteanu Olubukola Olubunmi Olufeyikemi Olumide Olutola Oluwakemi
Oluwanisola Oluwaseun Oluwaseyi Oluwashina Oluwatosin Olvera Omadov Omadova Omani Omobolaji
Omobolanle Omolara Omowale Ondra Ondráček Ondráčková Ondrašek Ondricka Ondrová Ondruš Ondrušová
Onohinosen Onose Ontiveros Onyinyechukwu Oommen Oosterhuis Opačić Opega Openko Opeyemi Ophey Opio
Opitz Opoku Oppong Oprea Oprić Opricović Opris Opsenica Opuić Opuku Opuvačić Oqilyev Oqilyeva
Oquendo Orak Oraloğlu Oraovčić Orašanin Oravec Orbán Orbanić Orbay Ordoñez Ordóñez Orefice Orellana
Orgulan Orifov Orifova Orishaba Orlandi Orlović Orłowski Ornelas Orosco Orosz Orozco Orrù Orság
Orságová Oršanić Orsini Orsós Ortenzi Orth Orthmann Ortiz Ortíz Ortolani Orzechowski Osadko
Oschkenat Osei Osenberg Osiki Osinski Osiński Osis Oškalns Osmak Osmanlić Osorio Ossowski Ostendarp
Ostrovska Ostrovskis Ostrowska Ostrowski Ostuni Ostwald Osuagwu Oswald Otabekov Otabekova Otáhal
Otáhalová Otartić Otčenáš Otčenášová Otero Otiwa Ottaviani Ottaviano Ottonello Otuo Ouma Ovčina
Owais Owczarek Owusu Oybekov Oybekova Oyebola Oyelude Oyinkansola Ožanić Ozansoy Ozere Ozers
Ozodbekov Ozodbekova Ozodov Ozodova Ozola Ozoliņa Ozoliņš Ozols Ozuna Pabērzs Pabón Pačanin Pačariz
Pacheco Paci Pacifici Pacifico Pacini Pacocha Paczkowski Pađen Padilla Padmanabhan Padmasari Padovan
Padrón Padula Paduraru Paegle Paesler Páez Pagac Paganelli Pagani Pagano Pagliai Pagliuca Pahanić
Pahert Pahutiak Paiva Pająk Pajčić Pajeska Pajkurić Pajonk Pajtl Pakalniete Pakalnietis Paksüt
Pakuła Pala Palacios Palačković Palacz Paladini Palamarchuk Palan Palano Palašti Palastri Palavestra
Palazzolo Paleček Palečková Palić Paligorić Palii Palija Palikuća Pališaški Paljević Pałka Palladino
Pallentin Pallotta Palmeri Palmieri Palmisani Palmisano Palombi Palombo Palomo Paltere Palters
Paluch Palumbo Pana Panait Panaro Panasiuk Panchal Pandey Pandolfi Pandya Panek Pánek Panetta
Panežić Pangestu Panicker Panico Panišić Panjak Panjević Pánková Pantano Pantoja Panza Panzeri
Panzig Paola Paolella Paoletti Paoli Paolicelli Paolillo Paolini Paolino Paolo Paolucci Paone
Paonessa Papak Papaleo Papapietro Papež Papežová Papini Pappalardo Paradiso Paraschiv Parashchuk
Paravinja Pardeshi Pardini Pardo Paredes Parekh Parente Pariggiano Parikh Parise Parisi Parisian
Pařízek Pařízková Parmaković Parmar Parmer Parojčić Parović Parra Parrinello Parrino Parsa Partida
Partyka Parun Parvu Pašagić Pašalić Pasca Pascale Pascali Pascarella Paschke Pascu Pascucci Pašek
Pašeková Pašić Pasichnyk Pasini Paška Paško Pašková Pasqua Pasquale Pasquali Pasquini Passarelli
Passeri Passero Passuello Pastar Pasternak Pastore Pastorelli Pastorino Paszkowski Pásztor Patača
Patačić Patafta Pataki Patanè Patarac Pátek Patel Pathak Patil Patila Patiño Patko Pátková Patković
Patla Patočka Patočková Patrascu Patriarca Patrnogić Patrone Patrun Patruno Patti Patzwahl Paucek
Paukner Pauko Pauková Pauković Paulauskas Paulauskienė Paulová Pauļuka Pauļuks Paun Paunković Pavani
Pavčić Pavel Pavelek Pavelić Pavelka Pavelková Pavešić Pavlačić Pavlas Pavlasová Pavlenko Pavlica
Pavlíček Pavličić Pavlíčková Pavlicová Pavlík Pavlíková Pavlikovská Pavlikovský Pavliuk Pavliv
Pavlov Pavlová Pavlović Pavlovska Pavlovskis Pavlů Pavlyshyn Pavlyshyna Pavone Pavrlišak Pavúk
Pavúková Pawelec Pawlak Pawlicki Pawlik Pawlikowski Pawłowska Pawłowski Pazdera Pazderová Pazmanj
Peaquin Pećar Pece Peček Pecha Pecháček Pecháčková Pechová Pećina Pecka Pecková Pecora Pecoraro
Pecorella Pede Pedone Pedraza Pedrazzini Pedroni Pedrotti Pedroza Peeters Peixoto Pekař Pekárek
Pekárková Pekařová Pekkan Pektemek Peláez Pelayo Pelc Pelcová Pelikán Pelikánová Pellecchia
Pellicano Pellicanò Pellitteri Pelšs Peluso Peña Penčić Pencis Pendyk Penezić Penić Peniķis
Penjišević Pennestrì Penović Penzo Peović Pepe Pepelčević Perales Peralta Peran Perdana Perea Perego
Pérez Perilli Perin Peřina Perini Peřinová Pērkona Pērkons Perlaš Permadi Permata Perna Pernica
Pernicová Peroni Perotti Peroutka Peroutková Perra Perri Perrin Perrini Perrone Perrot Perrotta
Perša Persad Persaud Pertiwi Perugini Peruzzi Pesaresi Pesce Pešek Peselman Peška Peško Pešková
Pešorda Pession Pešta Peštová Petcu Péter Peterka Peterková Pētersone Pētersons Petito Petliura Petr
Petrák Petráková Petralia Petrarca Petráš Petrášová Petrauskaitė Petrauskas Petrauskienė Petrausks
Petre Petrea Petrella Petrelli Petrenko Petrescu Petříček Petříčková Petrijevčanin Petřík Petříková
Petrini Petrinšak Petriševac Petriv Petrone Petronio Petrová Petrovac Petrovická Petrovický
Petrovska Petrovskis Petrů Petrucci Petruška Petrušková Petryn Petryna Petryshyn Petryshyna Petyk
Petzold Pezzella Pezzi Pfannerstill Pfeffer Pfeifer Pfersich Pfingsten Pflieger Pflügner Phạm
Philipp Philippe Phillips Phùng Phương Piacentini Piana Pianese Pianigiani Piasecki Piątek
Piątkowski Piazzolla Pibiri Picard Picariello Picchi Piccinini Piccione Picco Piccoli Pícha Pichardo
Pichlmaier Píchová Piechota Pieczek Piekarski Pieper Pieri Pierini Pierro Piesker Pietras Pietro
Pietruszka Pietrzak Pietrzyk Pietsch Piga Pignatelli Piha Pilař Pilařová Pilarski Pilát Piłat Pilato
Pilátová Pillai Pillay Pillitteri Pimentel Piña Pinardi Piñeiro Pingpank Pinheiro Pinho Pini Pinnock
Pintea Pintér Pintilie Pintus Piórkowski Piotrowicz Piotrowska Piotrowski Pipitone Pippig Pīrāgs
Piras Pircher Piredda Pires Pirone Pirrello Pirrone Pirvu Píša Pisani Pisano Pisarević Pischedda
Pisciotta Piscitelli Piscopo Piškorjanac Píšová Pisu Pitinac Pitschugin Pittalis Pitzalis Piva Pivar
Pivetta Pivoňka Pivoňková Piwowarczyk Pizarro Pizzi Pizzimenti Pizzitola Pizzo Pizzuti Pješčić
Pješivac Plaček Placento Plachá Plachý Plačić Plačko Plačková Plahinek Plakalović Plaksii Plamenac
Plantak Plaščar Plaskur Platania Platzer Plaude Plaudis Plauk Plautz Pļaviņš Pļavniece Plazonja
Plazonjić Plch Plchová Plejo Plekanec Plekanecová Plemić Pleša Pleška Pleskonjić Pletsch Płonka
Plotnieks Plotzitzka Plšek Plšková Pluhař Pluhařová Plūme Pluta Poçan Pocius Pociūtė Pocrnja
Podbarac Podgórski Podhradská Podhradský Podkonická Podkonický Podnar Podniece Podnieks Podpadac
Podzimek Podzimková Podziņa Podziņš Poehn Poeschl Pogačić Poggi Poggio Pogorzelski Pohl Pohland
Pohle Pohlová Pohyba Poikāns Poirier Pokorná Pokorný Poláček Polách Poláchová Poláčková Polák
Poláková Polančec Polanco Polanská Polanský Polášek Polášková Polat Polese Poletti Poli Poliak
Poliaková Polidori Polifka Polimeno Polishchuk Polito Polívka Polívková Polizzi Pollich Pollina
Pollmächer Polšak Polverino Pompei Pompili Pompilio Ponitzsch Ponjavić Ponomarchuk Ponomarenko
Ponomariv Ponti Popa Popčić Popelka Popelková Popescu Popławski Popovici Popržan Porcari Porcu
Porgante Porgants Pormalis Porras Porta Porth Portillo Poryvai Poryvailo Porębski Poschmann
Pospíchal Pospíchalová Pospíšil Pospíšilová Poštić Postiglione Postma Potebenko Pothuvaal Potkonjak
Potnar Potočar Pototska Pototskyi Pottel Potůček Potůčková Pouros Pourová Pouye Powell Powlowski
Poyrazoğlu Požarac Pozo Pozzi Pozzo Prabhakar Prabhu Prabowo Prachař Prachařová Pradana Pradhan
Pradipta Prado Prah Prajapat Prakasa Prakatur Prangart Pranowo Prasad Prasasta Prášek Prasetya
Prasetyo Prashad Prášková Prastuti Pratama Pratesi Praticò Pratiwi Prauliņa Prauliņš Prayoga Pražák
Pražáková Prchal Prchalová Prebiračević Preciado Preda Predić Prediger Predin Predojev Predojević
Predovic Predović Predragović Preloščan Prempeh Prencipe Preočanin Prerad Preradović Pressler Presti
Prete Pretkalniņa Pretkalniņš Preuk Preuß Prevost Preziosi Priadun Přibyl Přibylová Pridāne Pridāns
Priede Priedīte Priedītis Priemer Prieto Příhoda Příhodová Přikryl Přikrylová Principato Prisco
Privitera Prkosovački Procházka Procházková Procopio Prodan Prohaska Proietti Prokeš Prokešová
Prokop Prokopová Prosacco Prošek Prošić Proske Prošková Protić Provazník Provazníková Provenzano
Průcha Průchová Prus Průša Průšová Pryhoda Pryimak Prytula Przybył Przybyła Przybylska Przybylski
Przybysz Pšenička Pšeničková Ptáček Ptáčková Ptak Ptičar Pucci Puccio Pūce Puchalski Puddu
Pudjiastuti Puente Puggioni Pugliese Pugliesi Puglisi Puharić Puig Puiu Pujāts Puķe Puķīte Puķītis
Puleo Pulido Pumpurs Pupák Pupáková Pūpols Pupurs Purdy Puriņš Purnama Purnawarman Purnawati Purnis
Purohit Purviņš Purwadi Purwanti Pusch Puškarčuk Puspasari Puspita Putinčanin Putnik Putniņa Putniņš
Putri Putzolu Puzavac Puzigaća Pytel Pöche Pöge Pålsson Qasımova Quách Quaglia Quản Quaranta Quarta
Quartey Queiroz Quesada Quezada Quigley Quiñones Quiñónez Quintana Quintanilla Quintero Quinto
Quiroz Quiróz Quitzon Quliyev Rabenstein Rabić Rabljenović Rach Rachmawati Rácová Rácz Raczyński
Radecki Radhakrishnan Radigović Radijevac Radin Radinović Radisavčević Radisavić Radisavljević
Radišević Radivojac Radivojša Radl Radlović Radmanović Radoi Radomirović Radomski Radonja Radonjanin
Radonjić Radotić Radová Radovac Radovanac Radovanković Radovanlija Radovanov Radtke Radu Radulaški
Radulescu Radulić Radulj Raduljesković Raduljević Radulović Radušić Radusilović Radusinović Raduški
Radvanji Radziņa Radziņš Rael Rafailović Raffa Rafidyev Rafidyeva Raghavan Rago Ragone Rahardian
Rahayu Rahimah Rahimov Rahimova Rahmawati Rahn Raich Raifyev Raifyeva Raimondi Raimondo Rajabov
Rajabova Rajagopal Rajagopalan Rajan Rajasa Rajata Rajčević Rajs Rajš Rajšić Rajtek Raju Rakanović
Rakarić Rakas Rakinić Raková Raković Rakowski Rakušić Ralbovski Rallo Rama Ramač Ramachandran
Ramadhani Ramakrishnan Raman Ramanathan Ramaswamy Rambaldi Rambousek Rambousková Ramella Ramírez
Ramkissoon Ramnarine Ramón Rampazzo Rampersad Rampersaud Ramroop Ramson Ramziddinov Ramziddinova
Rancāns Randazzo Randunković Raneri Ranftl Ranganathan Rangelov Ranieri Raniolo Raņķis Ranucci Ranz
Rapisarda Raposo Rapovac Rapuano Raščanin Rascón Rašetarević Rašetić Rašević Rashidov Rashidova
Rasić Rasinac Raška Rašková Rašović Raspopović Raspudić Rastogi Rataj Ratajczak Ratajová Ratke
Ratkovčić Ratniece Ratnieks Ratti Raubuch Rauch Raucher Raufyev Raufyeva Raukuc Rausch Rausis Rauso
Rautenkranz Ravaioli Raval Ravi Ravshanov Ravshanova Raxmatullohyev Raxmatullohyeva Raya Rayhan
Raynor Razić Razo Recchia Rečević Redaelli Reddy Redondo Regalado Rege Řeháček Řeháčková Rehak Řehák
Řeháková Řehoř Řehořová Rehwagen Reiber Reich Reichardt Reichel Reichert Reichling Reif Reifenrath
Reilly Reimann Reinberg Reinelt Reinika Reiniks Reinke Reitze Reizniece Remeš Remešová Remeta Rempel
Renard Renčar Renda Rendón Rendra Rendulić Renk Rennich Renovčević Renovica Rentería Rentz Renz
Renzi Repac Repetto Repija Repiská Repiský Reppin Repše Requena Resele Reséndez Resković Reşo
Restivo Restle Retzke Reuber Reumann Reusse Reyna Reynolds Reynoso Řezáč Řezáčová Rezek Rezková
Řezníček Řezníčková Rəhimov Rəşidova Rhoden Ribar Ribeiro Riccardi Ricci Ricciardi Riccio Riccobono
Richards Richardson Richter Richtr Richtrová Ridolfi Riediger Riedl Rieger Riekmann Riekstiņa
Riekstiņš Riepl Riera Riermeier Riester Riethmüller Rietman Rietmüller Rietscher Riggi Riggio
Righetti Righi Rigoni Říha Říhová Rijnieks Rimai Rinaldi Rincón Riojas Riolo Ríos Riparbelli Ripken
Rippin Ristić Ritchie Rītiņš Ritosek Ritschel Ritsma Ritter Rittgasser Rittweg Ritz Rivas Rivera
Rivero Riviere Riyanti Rizvonyev Rizvonyeva Rizza Rizzi Rizzo Roba Robak Roberti Roberts Robertson
Robežnieks Robledo Robles Roca Rocca Rocchi Rocco Roche Rockmeier Ročkomanović Rodarte Rodehau
Rodigari Rodowski Rodrigues Rodríguez Rodríquez Roecker Roga Rogahn Rogala Rogalski Rogers Roggatz
Rogolino Rogowski Rogoz Rogulja Rohan Rohländer Rohrer Roig Rojas Rojek Rojo Rokossa Rokpelnis Rold
Roldán Roleder Rollo Roloff Rolón Romagnoli Romaguera Román Romanchenko Romančík Romančíková
Romanelli Romaniello Romanini Romaniv Romano Romanovska Romanovskis Romanowski Romanyshyn
Romanyshyna Romčević Romei Romenets Romero Romo Romochko Rondinone Rondoni Rondović Ronis Roob
Rosado Rosales Rosandić Rosario Rosas Rosati Rosca Roschinsky Rosenauer Rosenbauer Rosenbaum Rošević
Rosi Rosiak Rosiński Roškić Rosksch Rossberg Rosselli Rosset Rossetti Rossini Rossler Rosu Rotaru
Rothe Rothenbacher Rother Rotolo Rotondo Rotundo Roubal Roubalová Rous Rousová Roussel Rovčanin Rowe
Roybal Royer Rožac Różański Roze Rozenbaha Rozenbahs Rozgić Roziņš Rozīte Rozītis Rožkalne Rožkalns
Rožlapa Rozputnia Rozputnii Rozsypal Rozsypalová Różycki Rubalema Rubene Rubenis Ruberto Rubino
Rucco Ruch Ruciński Ruckdeschel Rudan Rudinski Rudnicki Rudolfová Rudolph Rudziński Rudzīte Rudzītis
Rudzki Ruecker Rueda Ruelas Ruggeri Ruggieri Ruggiero Ruiter Ruiz Ruíz Rullis Rumenić Rūmnieks Rumpf
Runce Runcis Runolfsdottir Runolfsson Runte Ruotolo Rupp Rupprecht Rušanoski Rusciano Rusiimwa Rusin
Rusová Russel Russo Rustamov Rustamova Rusu Rutherford Rūtiņš Rutkowska Rutkowski Ruvalcaba Růžek
Ružička Růžička Ružičková Růžičková Růžková Rwabyoma Ryba Rybár Rybář Rybarczyk Rybárik Rybáriková
Rybárová Rybářová Rybicki Rybníček Rybníčeková Rybová Rücker Rüdiger Rýdl Rýdlová Ryjikh Ryšavá
Ryšavý Rüter Ryzih Rzepka Rädler Räntsch Röder Rödiger Römer Röse Röttger Raabe Sabaly Sabatino
Sabato Sabau Sabbatini Sabdat Sabharwal Sabia Sabian Sabino Sabljak Sabolčec Sabolski Sabonis Sabri
Sacchet Sacchetti Sacchi Saccone Sachar Sachdev Sachdeva Sachse Sadiki Sadílek Sadílková Sadio
Sadıklar Šadl Sadović Sadowska Sadowski Sadriddinov Sadriddinova Sadžak Saefullah Sáenz Sáez Šafář
Šafarić Šafařík Šafaříková Šafářová Safiryev Safiryeva Safitri Saflanis Safo Safoyev Safoyeva
Šafránek Šafránková Sagadi Sagafe Sagar Šagodić Sagonas Saha Saheed Şahin Sahner Sahni Saia Saidov
Saidova Saienko Saile Sailer Saini Saiz Šajinović Šajtoš Sakalauskas Šakanović Sakho Saladino
Salahudin Salamone Salas Salatiello Salcedo Salcido Saldaña Saldivar Šálek Salemi Salemme Salgado
Salierno Saliņš Salis Šálková Sall Salmiņa Salmiņš Salnis Salohov Salohova Salomone Salow Salsabilla
Salvadori Salvati Salvatore Salvatori Salvi Salvucci Salzano Salzer Salzmann Sama Samac Samancı
Samandarov Samandarova Samaniego Samardžija Samb Sambe Sambou Samek Sámel Sámelová Samiryev
Samiryeva Samková Sammartano Sammartino Sammert Samohod Samohodaj Samolov Samolovac Samosir Sampath
Samra Šamšalović Samsonová Sanabria Sanadrović Sancho Sanctis Šanda Sandalcı Sandalj Sandić Sando
Sandor Sándor Šandová Sandoval Sandu Sané Sanfilippo Sanford Sangha Sanghvi Sani Sankar Sankaran
Sannino Sansone Santacruz Santamaria Santamaría Santana Santangelo Santarelli Santarossa Santarsia
Santarsiero Santi Santillán Santilli Santinelli Santini Santis Santoni Šantor Santori Santoro
Santoso Santucci Sanusi Sanz Sapienza Saponaro Saporito Saptono Saputra Saputri Sarabia Saracino
Saraf Saragih Saraiva Saraswati Sarbu Sardella Sardina Sardorov Sardorova Šargač Šarić Sarı Sarıoğlu
Sarkar Sárközi Sarna Sarnataro Sarno Sarpong Sarr Sarraf Sarti Sartori Šaruga Sarvari Sarvarov
Sarvarova Šašek Šašková Sassano Sasso Sastry Sathe Satner Satria Satta Sattelmaier Satterfield
Sauceda Saucedo Sauerland Sauliete Saulietis Saulīte Saulītis Saumweber Savevski Savini Savoca
Savoia Savova Savu Savytska Savytskyi Sawayn Sawhney Sawicka Sawicki Saxena Saygıner Sbrana
Scaglione Scala Scalia Scalise Scalzo Scano Scanu Scarano Scardino Scarpa Scarpellini Schacht Schade
Schaden Schaffarzik Schahbasian Schaller Schamberger Scharf Schedler Scheffler Schejbal Schejbalová
Schelk Schellenbeck Schembera Schenk Scherbarth Scherer Scherini Schermann Schersing Schettino
Scheurer Scheuring Scheytt Schiavi Schiavo Schiavon Schiavone Schielke Schieskow Schifano
Schildhauer Schillaci Schima Schimmel Schimmer Schindler Schindzielorz Schinner Schipper Schirmer
Schirrmeister Schirru Schlawitz Schlechtweg Schlegel Schley Schlicht Schlitzer Schmalzle Schmeler
Schmidtchen Schmidtová Schmitt Schmitz Schmuhl Schneidrová Schnelting Schnieder Schniedermeier
Schnürer Schoberg Schoen Schonberg Schondelmaier Schorr Schott Schottmann Schouren Schowalter
Schrader Schramm Schreiter Schroder Schröter Schuermann Schuff Schuhaj Schuldt Schuler Schulist
Schulte Schultze Schulze Schumann Schumm Schupp Schuppe Schuri Schuster Schutzbach Schwab Schwalm
Schwanbeck Schwandke Schwanitz Schwarthoff Schwarzer Schwarzkopf Schwarzmeier Schwarzová Schwatlo
Schweisfurth Schweizer Schwennen Schwerdtner Schwidde Schwirkschlies Schwuchow Schüler Schüppel
Schütte Schütz Schütze Schäfer Schäffel Schäffer Schäning Schöckel Schön Schönball Schönbeck
Schönenberger Schönfeld Schönherr Schönlebe Schötz Sciacca Scocco Scognamiglio Scopece Scorza Scotti
Scrofani Scuderi Sebastiani Šebek Šebela Šebelová Sebenji Šebesta Šebestová Šebková Secchi Secci
Sechi Šeda Sedarević Sedillo Šedivá Šedivý Sedláček Sedláčková Sedlák Sedláková Sedlář Sedlářová
Sedlenieks Sedliak Sedliaková Šedová Seeger Seelig Šegavčić Segliņa Segliņš Ségnane Šegota Segunmaru
Sehgal Sehls Sehnal Sehnalová Seibold Seiders Seidlová Seifert Seifertová Seigel Seiļs Seitz Sējēja
Sējējs Sekandi Sekanina Sekaninová Sekhon Sekinat Šekularac Semande Semenochko Semerád Semerádová
Semeraro Semeshchuk Semisch Semprini Senatore Sène Senghor Sengupta Šenica Šenk Senkel Senko Senková
Šenková Sepe Sepetçi Sepúlveda Serafin Serafini Serafino Serban Serdiuk Sereda Sergi Serhat
Serhiienko Serna Serpa Serr Serra Serrano Serrato Şervan Serwanga Seržante Seržants Seshadri Sesks
Šesta Šesták Šestáková Sestito Sethi Setiawan Setty Šetula Ševčík Ševčíková Severa Severi Severino
Severová Sevi Sewald Seydi Seye Seyidova Sezek Sforza Shahbozov Shahbozova Shahobiddinov
Shahobiddinova Shahriyorov Shahriyorova Shahzodov Shahzodova Shamrylo Shamsiddinov Shamsiddinova
Shanahan Shankar Shanker Sharaf Shcherbak Shenoy Shere Sherzodov Sherzodova Shestak Sheth Shetty
Shevchenko Shevchuk Shkaraba Shodiyorov Shodiyorova Shohibov Shohibova Shudryk Shukhevych Shukla
Shukrulloh Shukrulloha Shumylo Shupyk Shyian Shyndarei Shynkarenko Sibal Siciliano Sidibé Sidletska
Sidletskyi Sidliak Šidlo Šidlová Siebel Siebert Siedlecki Siegling Sielemann Siemon Siener
Sienkiewicz Sieradzki Sietniece Sietnieks Sievers Siewert Signorelli Signorile Signorini Sihler
Sihombing Sihotang Siino Šiketanc Sikora Sikorová Sikorska Sikorski Sīle Šileiko Silenzi Šilhavá
Šilhavý Siliņa Siliņš Sīlis Sillah Silvestri Silvestrini Silvestro Šíma Šimáček Šimáčková Šimak
Šimák Šimáková Šimánek Sīmanis Simanjuntak Šimánková Šimatić Simbolon Šimčík Šimčíková Šimeček
Šimečková Šimek Simeoli Simeone Simeoni Simeti Simić Simićević Simijonović Simin Simion Simionescu
Simjanović Šimková Šimlješa Simões Simojlović Simón Šimon Simoncelli Simonetti Simonini Simonis
Šimonová Simonović Šimonovič Šimonovičová Šímová Şimşek Simulov Šimůnek Šimůnková Simunović Simurdić
Sinaga Sinanoğlu Šindelář Šindelářová Šindler Šindlerová Singhal Sinha Sini Sinnhuber Sinopoli Šípek
Šípková Sipos Šípová Šiptar Siragusa Sirait Šīrante Šīrants Sirbu Siregar Sirko Sirmais Sirojiddinov
Sirojiddinova Široká Široký Širova Šírová Širovs Sischka Šiška Šišková Sisneros Sitarić Sitek
Sitompul Sitorus Situmorang Sivák Siváková Siwek Skābardis Skácel Skácelová Skála Skalbe Skalická
Skalický Skalová Skálová Skalski Skandović Šķēle Skeledžija Skenderija Skiba Skibicki Skibiński
Skiles Sklenář Sklenářová Sklenka Sklenková Skoczylas Škodová Skokan Skokanová Skopal Skopalová
Skóra Skořepa Skořepová Skoropadska Skoropadskyi Skorupan Skowron Skowronek Skowroński Škrabal
Škrabalová Skračić Skrastiņa Skrastiņš Skrinda Škriniar Škriniarová Skřivánek Skřivánková Skroban
Skrzypczak Skrzypek Skudra Skuja Skujenieks Skujiņa Skujiņš Skulme Škultéty Škultétyová Skutecká
Skutecký Skyba Slabá Slabý Sladaković Sladek Sládek Sladić Sladká Sládková Sladký Sladoje Sladojević
Sladović Sláma Slamarski Slamek Slámová Slanina Slaninová Slankamenac Slašťan Slašťanová Slatinac
Slavíček Slavíčková Slavík Slavíková Slavković Sławiński Šlechta Šlechtová Slezák Slezáková Slijepac
Slijepčević Śliwa Śliwiński Sloboda Slobođanac Slobodanović Slobodian Slobodjanac Slobodník
Slobodníková Slobodová Slonja Slota Slotová Slováček Slováčková Slovák Slováková Słowik Słowiński
Sluková Ślusarczyk Smaić Smailbegović Šmajda Šmajdová Smajlović Smejkal Šmejkal Smejkalová
Šmejkalová Smékal Smékalová Šmerda Šmerdová Smetana Smetanová Šmíd Šmídová Smieja Smiljan Smiljanec
Šmite Smitham Šmitran Šmits Smola Smolík Smolíková Smoliński Smoljanec Smoljanić Smolka Smolková
Smolová Šmrčak Smrčka Smrčková Smrek Smreková Smrž Smržová Smuģe Smuģis Smutná Smutný Šnajdr
Šnajdrová Šnepsts Soares Šobar Sobczak Sobczyk Sobek Sobieraj Sobitov Sobitova Sobková Sobolewski
Soboll Šobota Sobotka Sobotková Soccorsi Socha Sochacki Sochor Sochorová Sodano Sodar Sodhani Sodhi
Sodiqov Sodiqova Sodums Sojka Sojková Sokol Sokół Sokolová Sokołowska Sokołowski Solak Solanki Šolc
Šolcová Soldati Solga Solinas Solís Soliz Šoljić Sollner Solmaz Solorio Solorzano Soltanov Soltanova
Šoltés Šoltésová Sołtys Šoltýs Sołtysiak Šoltýsová Soman Somani Somayaji Somma Sommrová Šomođvarac
Somogyi Somrak Somssich Sondore Sondors Soni Sonko Sonn Sonnabend Sonnenfeld Sonntag Sood Soós
Sorbello Sorce Šorgić Šormaz Soro Sorrentino Šorša Sosa Sosāre Sosārs Sosiura Sosnowski Šostarec
Šostarko Sotelo Šotić Soto Šotra Sottile Souare Souček Součková Soukup Soukupová Soumaré Sousa Sova
Šovagović Sovová Sowa Sowiński Špaček Spáčil Spáčilová Špačková Spada Spadafora Spadaro Spadoni
Spagnolo Spagnuolo Španiel Spano Spanò Španović Spanu Sparacino Sparić Spasenić Spasenović Spasić
Spasković Spasojev Spasojević Spasovski Spataro Spelmeyer Spencer Speranza Špernjak Špička Špičková
Spiegelburg Spielvogel Spiga Spina Spinelli Špiranec Spitzmüller Spizzirri Šplíchal Šplíchalová
Spliukh Spliukha Sporrer Spotykach Spridzāns Sproģe Sproģis Sprūde Sprūdžs Spūlis Spurná Spurný
Spöttel Srakić Šrámek Šrámková Srbová Sridhar Srinivas Srinivasan Srivastava Sroka Ssebatta
Ssebugulu Ssebunya Ssebuuma Ssebyala Ssegawa Ssekabira Ssekanjako Ssekate Ssekibuule Ssekidde
Ssekiranda Ssekitooleko Ssekubulwa Ssempija Ssempungu Ssemwezi Ssendege Ssenjovu Ssenkaali Ssentezza
Ssentongo Sserubiri Sseruyinda Ssettende Stabiņš Stachowiak Stachowicz Stachura Stachurski Stadler
Staffieri Stahl Staicu Štajhofer Stakhiv Stalts Stamm Štampf Stanciu Stancu Stanek Staněk Stanescu
Štangl Staničić Stanijanović Stanijević Stanikić Staniša Stanisławski Staniszewski Stanivuković
Stankevičienė Stankevičius Stankevičiūtė Stankiewicz Staňková Stanton Stanzione Stapić Staprāns
Stará Stárek Stárková Starovlah Starý Stašćik Stasiak Štasni Šťastná Šťastný Staszewski Stauss
Stawicki Stec Štefan Štefančić Stefanescu Stefani Stefaniak Štefanka Štefanková Stefano Štefanová
Stefański Štefek Steffens Steffny Štefková Štefl Šteflová Stehlík Stehlíková Stehr Steidl Steigauf
Šteina Steinbach Steinecke Steinerová Steinkamp Steinmetz Šteins Stejskal Stejskalová Stelkens
Stelmach Stengl Stenzel Štěpán Štěpánek Stepanets Stepanić Štěpánková Stepanov Štěpánová Stepanović
Stepiņš Štěrba Štěrbová Stetskiv Steuber Steuk Stevelić Stevens Stevilović Stewart Stibor Stiborová
Stiedemann Stief Stifel Stigliano Štimac Stodola Stodolová Stoian Stoica Stokanović Stokes Stoklasa
Stoklasová Stolarczyk Stolarski Stolla Stolle Stolz Storchak Storl Storozhuk Storp Storti
Stoutjesdijk Stracke Stradiņš Straka Straková Strano Stránská Stranski Stránský Stratmann Straub
Straumanis Straupe Strausa Strauß Strautiņa Strautiņš Strautmane Strautmanis Strautnieks Strazdiņa
Strazdiņš Strazds Streck Streese Strege Streich Strejček Strejčková Strēlis Streller Strēlnieks
Strepački Strieder Striezel Štriga Strikinac Strmota Strnad Strnadová Strnisko Strnisková Strobel
Strods Stroe Strogies Strohschank Stroman Strosin Strouhal Strouhalová Strunz Strutz Strzelczyk
Strzelecki Ström Stube Stubičan Stuchlík Stuchlíková Studená Studený Studnička Studničková Stuparić
Stupka Stupková Sturm Styhailo Stürmer Stępień Stępniak Stöckert Stöppler Stöwer Suárez Suartini
Subramanian Šubrt Šubrtová Sucameli Sucera Sučević Suchá Suchak Suchánek Suchánková Suchomel
Suchomelová Suchý Suciu Sudiati Suđić Sudmalis Sudraba Sudrajat Suffa Suhrobov Suhrobova Šujdović
Sujew Šukalo Šukalović Šukara Suková Sukurs Sukute Sukuts Sulaimon Sulaymonov Sulaymonova Šulc
Šulcová Šulhof Šulovnjak Sultonov Sultonova Šuman Sunarić Šundalić Sundaram Superina Supriyanto
Surace Surana Suri Suriano Šurka Šurková Surma Suryatmi Suryono Suša Sušac Šušak Susanti Sushko
Suski Sussmann Šustr Šustrová Šutaković Šutanovac Suthar Suthe Sutschet Suvačarov Suvajac Suvajčević
Suvajdžić Suvala Suwarno Suzović Švab Šváb Švábová Svačina Svačinová Švanda Švandová Švarc Švarcová
Svatoň Svatoňová Svatoš Svatošová Švec Švecová Švehla Švehlová Švejda Švejdová Švestka Švestková
Světlík Světlíková Svirčev Sviták Svitáková Svoboda Svobodová Svorcan Svozil Svozilová Svrakačić
Svrbík Svrbíková Svrtan Svydryhailo Swaminathan Swamy Swaniawski Świątek Świderski Świerczyński
Swillims Syahreza Sýkora Sýkorová Syletska Syletskyi Süleymanoğlu Synek Synková Syrová Syrový Sürth
Szabo Szafrański Szalai Szasz Szatkowski Szczepaniak Szczepanik Szczepańska Szczepański Szczerba
Szcześniak Szczygieł Szczęsna Szczęsny Szekely Székely Szekeres Szeląg Szendrei Szewczyk Szikra
Szilágyi Szostak Szulc Szwarc Szwed Szücs Szűcs Szydłowski Szymańska Szymański Szymczak Szymczyk
Szymkowiak Szyszka Szőke Söderberg Sözeri Saadiyev Saadiyeva Saavedra Tabaček Táborská Táborský
Tabrisov Tabrisova Tacconi Taddei Tafelmeier Tafoya Tagliabue Tagliaferri Tagore Tahincioğlu
Tahirova Tahirović Taiwo Takács Takalić Takyi Talapka Talarico Talavanić Tālberga Tālbergs Tallarico
Tallone Talwar Tamas Tamás Tamayo Tamba Tamburini Tamez Tamindžić Tammaro Tampolja Tampubolon
Tamunoemi Tanacković Tanase Tanasijević Tancoš Tancošová Tandon Taneja Tăng Tanjga Tankosić
Tanrıkulu Tanurdžić Tanzi Tapavica Tapavički Tapia Tarantino Tarashchuk Tarasiuk Tarihoran Tarnowski
Tarquini Tartamella Tasche Taşçı Taslak Taşlı Tassi Tassinari Tasso Tassone Tatár Tataranni Tatarka
Tatárka Tatárkaová Tatarková Tatarová Tatárová Tataru Tatomirov Taufratshofer Tauriņš Tavani Tavares
Tawia Tazegül Tedeschi Tedesco Tegethof Teicāne Teicāns Teichmann Teilāne Teixeira Tejada Tejeda
Tekand Tekelioğlu Tekin Telak Telebar Telenta Telesca Téllez Tello Temitope Tendo Teodorescu
Teofilović Teokarević Teovanović Tepavac Tepavčević Tepić Teplá Teplý Tepša Tepšić Terán Tērauda
Terenzi Teresi Terheiden Terlecki Terlizzi Terlouw Termine Terrazas Terzi Terzić Terzija Terzin
Terzo Tešanović Tesař Tesařová Tesi Teufel Tevdenić Thạch Thái Thaker Thakkar Thakur Thaman Thamrin
Thân Thào Thập Theele Thiam Thiao Thiaw Thieke Thiel Thiele Thiều Thimm Thịnh Thiomas Thiongane
Thioub Thioune Thôi Thomka Thomková Thriene Thränhardt Thust Thöne Tiano Tiberti Tica Tichá Tichý
Tidow Tiedtke Tiếp Tietze Tiêu Tihomirović Tijanić Tijerina Tikas Tilgner Tillack Tillman Tilotta
Tiltiņa Tiltiņš Timarić Timma Timmermann Timotić Tintor Tiozzo Tirado Tīrele Tīrelis Tirelli Tīruma
Tischler Tischmann Titāns Tittman Tivontschik Tiwari Tizikara Tkachenko Tkaczyk Toader Todaro Tofani
Tohirov Tohirova Tojić Tokarski Tokatlıoğlu Tokgöz Toldo Tolomeo Tolulope Toma Tomala Toman Tománek
Tománková Tomanová Tomanović Tomaš Tomáš Tomášek Tomaselli Tomasello Tomasi Tomášková Tomášová
Tomasović Tomassoni Tomaszewska Tomaszewski Tomazović Tomčić Tomczak Tomczyk Tomeček Tomečeková
Tomečková Tomei Tomek Tomeš Tomescu Tomešová Tomka Tomko Tomková Tomljanović Tommasi Tommaso Tomović
Tomušilović Tomys Tonat Tončić Tonelli Tòng Tông Tống Tonini Tonkovac Toor Topaloğlu Topalov
Topalović Topalski Topçuoğlu Topić Topisirović Topolovac Topolović Toraman Torchia Torchio Tornatore
Toro Torphy Torre Torresi Tórrez Torrisi Tortora Tortorici Toscano Tosi Totaro Toth Tóth Tóthová
Toti Totman Touré Tovar Towne Toyipov Toyipova Trác Tracz Traini Tralli Trampeli Tramposch Trần
Trandafir Tranová Trantow Traoré Trauth Trautmann Travaglini Travan Traverso Travica Trávníček
Trávníčková Trčka Trčková Trejo Tremblay Tremmel Treskavica Tretiak Tretinjak Tretola Treutel
Treviño Trevisan Triasun Triasylo Tribuljak Triệu Trif Trikić Trikošanin Trình Trịnh Triolo Tripathi
Tripodi Tříska Třísková Trivedi Trivkanović Trnka Trnková Troian Troisi Trojan Trojanová Trojanowski
Trombetta Trovato Trtica Truben Trubenová Trublaievska Trublaievskyi Truhlář Truhlářová Trưng Trương
Trzciński Trzeciak Tsamonikian Tschiers Tschirch Tsushko Tsymbalistyi Tubanski Tuča Tucci Tuccillo
Tuček Tuch Tucholke Tučková Tučs Tudor Tudorache Tudose Tudow Tufano Tufo Tuğlu Tuğluk Tuhame Tullio
Tůma Tumbarello Tumino Tůmová Tumusiime Tumwebaze Tumwesigye Tumwiine Tunaboylu Tunç Tunçeri Tunkova
Turajlić Turan Turchi Turco Turčok Turčoková Turcotte Turcu Tureček Turečková Turek Turinski Turková
Turnadžić Turss Turyasingura Turza Tuschmo Tusiime Tustonja Tvrdá Tvrdík Tvrdíková Tvrdý Twardowski
Twasiima Tweneboa Twesigomwe Twumasi Tyndarei Türk Türkdoğan Türkyılmaz Tütüncü Tüzün Tächl Többen
Töpfer Török Ubavić Ubavin Ubavkić Ubaydullohyev Ubaydullohyeva Ubiparip Ubiparipović Ubner Ubović
Uchechi Uchqunov Uchqunova Ūdentiņš Ūders Udicki Udilović Udovčić Udovičić Udovički Ūdre Ūdris
Udvardi Ugarak Uglješić Ugolini Ugrčić Ugričić Uher Uhlemann Uhlig Uhlíř Uhlířová Uhrig Uhrová Uibel
Ukraden Ulemek Ulibarri Uliczka Ulloa Ullrich Ulrich Ulrichová Uluhan Umanets Umarov Umarova Umbach
Umidullohyev Umidullohyeva Umidyev Umidyeva Umlauft Umminger Umolac Ungureanu Unterpaintner Unych
Uông Upadhyay Upenieks Upītis Upmale Uppal Upton Uram Uramová Urbancová Urbańczyk Urbanec Urbanek
Urbánek Urbaniak Urbánková Urbano Urbanová Urbanowicz Urbańska Urbański Urbansky Urbina Urblík
Urblíková Urbonas Urbonienė Ureña Urfonov Urfonova Urhig Urías Uribe Urrutia Urso Ursu Urtāns Usada
Usai Usamah Usmonov Usmonova Ušpelis Usych Utama Utami Utješanović Uwais Uyainah Uzayrov Uzayrova
Uzelac Uzuliņš Vaca Vacca Vaccari Vaccaro Vacek Vácha Váchová Vāciete Vācietis Vacková Václavek
Václavík Václavíková Václavková Vaculík Vaculíková Vadlja Vaduva Vafoyev Vafoyeva Vágner Vágnerová
Vahlensieck Vaidya Vailati Vaip Vairogs Vaišļa Vaivade Vaivads Vaivods Vajcík Vajcíková Vajda
Vajdička Vajdová Vajzenbach Vakareskov Valach Valachová Valachovič Valachovičová Valadez Valášek
Valášková Valdés Valdez Valdivia Válek Valenta Valenti Valentín Valentini Valentino Valentová
Valenza Valenzuela Valeri Valero Valeš Valešová Valić Valkai Válková Valladares Vallejo Valles
Vallone Valová Valsecchi Valtere Valters Valuška Valušková Váňa Vanaga Vanags Vančura Vančurová
Vandervort Vaněček Vaněčková Vanegas Vanek Vaněk Vaneková Vangermain Vaníček Vaníčková Vaňková Vanni
Vannini Váňová Váradi Varela Varenina Varga Varghese Vargová Varićak Varinac Varkey Varman Varmuža
Varnica Varriale Varrier Varšava Varslavāns Varty Varughese Varzić Vašadi Vašák Vašáková Vasarietis
Vascotto Vašek Vašíček Vašíčková Vasile Vasilescu Vasiliauskaitė Vasiliauskas Vasiliauskienė Vasiliu
Vasilj Vasils Vaška Vašková Vásquez Vassallo Vasseur Vasylchuk Vasylenko Vasyliev Vasylkivska
Vasylkivskyi Vasylyn Vasylyshyn Vasylyshyna Vávra Vavřík Vavrikov Vavříková Vávrová Vazdika Vazdiks
Vázquez Vecchi Vecchio Večeřa Večeřová Vecozols Vecumniece Vecumnieks Vecvagars Veenstra Veiga
Veinberga Veinbergs Veisa Veiss Vejnović Vejvoda Vejvodová Vekecki Vekić Velaja Velanac Velasco
Velásquez Velázquez Vélez Velioğlu Véliz Venegas Venghaus Venkataraman Venkatesh Ventura Venturelli
Venturi Venturini Verbeek Vercesi Vērdiņš Verdugo Verduzco Veredun Veres Vereshchuk Vergara
Verhoeven Verhun Verma Verme Vermeulen Vernerová Verniest Veronese Verzi Veselá Veseličić Veselová
Veselý Vesić Vesin Vesković Veverka Veverková Vezmar Vezzoli Vəliyev Vəsiyeva Viale Vianello Vicari
Vicen Vicenová Vícha Vichi Víchová Vicinanza Vicini Vidaček Vidal Viderščak Vidranjski Viellehner
Viên Viera Vierin Vieweg Vīgante Viklund Vīksna Vīksne Vila Vilcāne Vilciņa Vilciņš Vilímek
Vilímková Vilka Vilkaste Vilks Villagómez Villalba Villalobos Villalpando Villar Villareal Villari
Villarreal Villaseñor Villegas Vilsone Vilsons Viļuma Viļums Vimba Vincenc Vincenzi Vincze Vinketa
Vinš Vinšová Vinters Vintila Violante Violi Virág Virgilio Visan Visani Viscò Visconti Víšek
Višekruna Visentin Visintin Víšková Višňovská Višňovský Vitali Vitásek Vitásková Vítek Viti Vitiello
Vītiņa Vītiņš Vítková Vitman Vito Vītola Vītoliņa Vītoliņš Vītols Vítová Vitriak Vittori Vītuma
Vītums Viviani Vizziello Vlach Vlachová Vlah Vlasák Vlasáková Vlašić Vlček Vlčková Vliet Vlková
Vobořil Vobořilová Vodák Vodáková Vodička Vodičková Vodrážka Vodrážková Voelkel Vogelgsang Vohra
Voicu Voigt Voinea Vojáček Vojáčková Vojta Vojtěch Vojtěchová Vojtek Vojteková Vojtíšek Vojtíšková
Vojtková Vojtová Vokoun Vokounová Vokuhl Volek Volf Volfová Volk Volker Volkman Volkmann Volková
Vollis Vollmer Volná Volný Voloshchuk Volpe Volpi Vondra Vondráček Vondráčková Vondrák Vondráková
Vondrová Vontein Vora Voráček Voráčková Vorel Voříšek Voříšková Vorlíček Vorlíčková Vorlová Vosilyev
Vosilyeva Votava Votavová Votruba Votrubová Vrabcová Vrabec Vračar Vračarević Vrána Vranjić Vránová
Vrba Vrbanac Vrbaslija Vrbová Vrekalović Vries Vrugić Vrzal Vrzalová Vučeta Vučetić Vučevac Vučkovac
Vučković Vučo Vučurević Vuillermoz Vujaković Vujeva Vukadin Vukaljević Vukalović Vukanović Vukašinac
Vukasović Vukčević Vukelić Vukelja Vukeljić Vukobradović Vukobrat Vukša Vuksanović Vukšić Vulčević
Vuleta Vuletaš Vuletin Vulić Vulićević Vulišić Vulović Vunak Vunjak Vunturišević Vương Vyas Vybíral
Vybíralová Vydarená Vydarený Vydra Vydrová Vymazal Vymazalová Vyskočil Vyskočilová Vysloužil
Vysloužilová Vytrebenko Völker Vörös Wable Wacana Wachenbrunner Wachtel Wadhwa Waelchi Wagenaar
Wagle Wagnerová Wahyudin Wahyuni Waibel Wakan Walczak Waldmann Wali Walia Walkowiak Walla Wallner
Wallstab Walton Waltrová Waluyo Walz Warchoł Wardana Waschbüsch Wasiak Wąsik Wasilewska Wasilewski
Wasita Wasiu Waskita Wason Wąsowski Wassilew Wassiluk Wasswa Wastuti Watsica Watson Wavamuno
Wawrzyniak Wdowiak Webrová Wegener Wehner Wehrsen Weidlich Weidner Weigel Weiler Weimann Weimer
Weinand Weis Weise Weiß Weissnat Weissová Welch Weller Welsch Welz Welzel Wendt Weniger Wenk Wenzel
Werle Werrmann Wershansky Wertag Wesołowski Wessinghage Westphal Wetzel Weyel Wezel Wiącek Wiafe
Wibisono Wibowo Wicaksono Wichmann Wickert Widiastuti Widodo Wiebe Wiechmann Wieczorek Wiedemann
Wiegand Wiegelmann Wieland Wierig Wierzbicki Wiesner Wijaya Wijayanti Wijk Wilcox Wilczek Wilczyński
Wilderman Wilk Wilke Wilkinson Wilky Willane Willems Willemsen Willms Willwacher Wilson Wilts Wimmer
Winarno Winarsih Windler Winiarski Winkelmann Winkler Winklerová Wintheiser Wirth Wischek Wischer
Wiśniewska Wiśniewski Wisoky Wisozk Wissing Witczak Witek Witkowska Witkowski Witte Wittich Wittl
Wittmann Wiza Więcek Więckowski Włodarczyk Włodarski Wnuk Wójcicki Wojciechowska Wojciechowski
Wójcik Wojtas Wojtasik Wojtczak Wojtkowiak Wójtowicz Wolak Wolfarth Wolfová Woliński Wollenberg
Wolny Wolski Wolters Woytkowska Woźniak Wróbel Wróblewska Wróblewski Wrona Wroński Wuckert Wujak
Wulandari Wulf Wunderlich Wunsch Wuraola Wühn Wyludda Wyman Wünsche Wypych Wysocka Wysocki Wyszyński
Węgrzyn Wölpert Wöschler Xavier Xelîl Xəlilov Yadav Yade Yahyoyev Yahyoyeva Yalçın Yaliuk Yalovyi
Yáñez Yaniuk Yanuar Yaqub Yarmak Yashchuk Yatskiv Yatsyshyn Yatsyshyna Yavorivska Yavorivskyi Yavuz
Yawson Yazıcı Ybarra Überacker Yeboa Yeboah Yemets Yermak Yeşilkaya Yetkiner Yevenko Yevpak Yirenkyi
Yıldırım Yıldız Yıldızoğlu Yılmaz Yılmazer Ülker Ünal Yohannan Yolanda Yong Yoqubov Yoqubova
Yorbekov Yorbekova Yorulmaz Yost Yoznurov Yoznurova Yudhistira Yukhno Yulianti Yulianto Yuliarti
Yundt Yuniar Yunusov Yunusova Yurchyshyn Yurchyshyna Yushchuk Yushchyk Yussuf Yusufyev Yusufyeva
Yüksel Yaamoa Zabila Zabirov Zabirova Zabłocki Zaborowski Záborská Záborský Zábranská Zábranský
Zabrdac Zaccaria Zaccaro Žáček Zacharia Zachariah Zachová Žáčková Zaczkiewicz Zadnik Zadravec Zadrić
Zafarov Zafarova Žagarac Zagaria Žagars Zago Zagorščak Zagoršek Zagórski Zaharia Zahn Zahrádka
Zahrádková Zahradník Zahradníková Zahrah Zaituc Zajac Zając Zajacová Zajączkowski Zajíc Zajíček
Zajíčková Zajícová Zakharchuk Zaķis Žáková Zakrzewska Zakrzewski Žalako Zalar Zāle Zálešák
Zálešáková Zalewska Zalewski Zālīte Zālītis Zaļupe Zambon Zamboni Zambrano Zambuto Zámečník
Zámečníková Zamfir Zampieri Zamudio Zana Zanatta Zandt Zanella Zanelli Zanetta Zanetti Zani Zanner
Zanon Zanotti Zapalac Zapata Zapletal Zapletalová Zappacosta Zappalà Zappia Zarate Zaremba Zariņa
Zariņš Žarković Záruba Zárubová Zarzycki Zaręba Zatloukal Zatloukalová Zauber Zavadil Zavadilová
Zavala Zavřel Zavřelová Zawada Zawadzka Zawadzki Zayas Zaydov Zaydova Zayniddinov Zayniddinova
Zbodulja Zboncak Zbořil Zbořilová Žďárská Žďárský Zdelar Zdenčan Zdravčević Zdražil Zdražilová
Zdunek Zebić Żebrowski Zedda Zedník Zedníková Zeidler Zeidmane Zeidmanis Zejak Zekan Zekl Zelaya
Zelčs Zelená Zelenka Zelenková Zelený Zelinka Zelinková Zeller Zeltiņa Zeltiņš Zeman Zemánek
Zemánková Zemanová Zemdega Zemgals Zemītis Zemlak Žemlička Žemličková Zemzaris Zender Zeni Zennaro
Zepeda Žerajić Žeravica Zeuch Zeyen Zeyhle Zezula Zezulová Žgela Žgrabljić Zībere Zībers Žídek
Žídková Ziedonis Zielińska Zieliński Zielonka Ziemann Zieme Ziemele Ziemelis Žiga Žigová Zijan
Zijlstra Zíka Zikmund Zikmundová Zíková Zilan Zīle Zimanyi Zimka Zimková Zimonja Zimonjić Zimová
Zinaić Zinajić Zindović Zingaretti Zinkevych Zinser Zintl Ziółkowska Ziółkowski Žipac Zipalović
Zipančić Zipp Zipse Ziramov Zirnis Zirojević Žirović Zito Živadinović Živak Živaljević Živanac
Živanović Ziyoyev Ziyoyeva Žižanović Žižka Žižková Zięba Ziętek Zlámal Zlámalová Zlatanović Zlenko
Žmegač Żmuda Znotiņš Zohidov Zohidova Zohirov Zohirova Zollo Zordan Zorica Zotti Zoubek Zoubková
Zouhar Zouharová Zrna Zrno Zschunke Zubak Zubayrov Zubayrova Zuber Zúbrik Zúbriková Zuiderveld
Žukauskas Žukauskienė Žukausks Żukowski Zulaika Zulauf Zuliani Zulkarnain Zullo Zumbo Zunda Zúñiga
Zunino Żurawski Žůrek Żurek Žůrková Zvagulis Zvaigzne Zvanić Zvarych Zvejniece Zvejnieks Zvěřina
Zvěřinová Zviedre Zviedris Zviedrs Zvinele Zvinelis Zvirbulis Zvirgzdiņš Zvonar Zwiener Zwoliński
Zych Żyła Zümsande Öberg Öcalan Önür Örge Östringer Öymen Özberk Özbey Özbir Özcan Özdemir Özdenak
Özdoğan Özer Özgörkey Özkan Özkara Özkök Öztonga Öztuna Öztürk Åkesson Aalbers
`;
