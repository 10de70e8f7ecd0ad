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

export const ostasiatiskeEtternavn = // 92 navn
  `
Nguyen Tran Le Pham Hoang Huynh Phan Vu Vo Dang Bui Ngo Duong Ly Wang Li Zhang Liu Chen Yang Huang
Zhao Wu Zhou Kim Lee Park Choi Jung Zhu Guo Gao Zheng Liang Xie Cao Zeng Tian Cai Jiang Cheng Shen
Yao Cui Zhong Shi Liao Xia Bai Zou Xiong Qin Qiu Hou Xue Duan Shao Qian Mao Xing Zhan Kang Lai
Zhuang Seo Kwon Hwang Ahn Yoon Jang Cho Yoo Ryu Jeon Jeong Bae Baek Noh Kwak Koo Joo Chae Chun Hyun
Byun Heo Yeo Choo Seok Pyo Myung Namgung
`;

export const vietnamesiskeEtternavn = // 2 navn
  `
Do Ho
`;

export const vietnamesiskeForledd = // 11 navn
  `
Thi Van Duc Quang Huu Ngoc Xuan Minh Thanh Hoang Tuan
`;

export const etternavnUtland = // 18051 navn
  `
Ababii Abacı Abad Abadžić Abadžija Abalıoğlu Abay Abayisenga Abazović Abbate Abbondanza Abbosov
Abbosova Abbrescia Abdulahadyev Abdulahadyeva Abdulazimov Abdulazimova Abdulazizov Abdulazizova
Abdulboriyev Abdulboriyeva Abdulhafizov Abdulhafizova Abdulhakimov Abdulhakimova Abdulhayov
Abdulhayova Abdulholiqov Abdulholiqova Abdulić Abduljabborov Abduljabborova Abduljalilov
Abduljalilova Abdulkarimov Abdulkarimova Abdullatifov Abdullatifova Abdullayeva Abdulmalikov
Abdulmalikova Abdulqahhorov Abdulqahhorova Abdulqodirov Abdulqodirova Abdulvahhobov Abdulvahhobova
Abdulvaliyev Abdulvaliyeva Abdulvohidov Abdulvohidova Abegglen Ābele Ābelīte Abernathy Abeyta Abicht
Abimanyu Abiodun Abiola Abiputra Abodunrin Abol Ābola Āboliņa Āboliņš Ābols Āboltiņa Āboltiņš
Abosede Abrahám Abrahams Abramić Abramov Abramova Abramovic Abramović Abrego Abreu Abshire Abuls
Ačanski Acar Açar Accardi Accardo Accurso Aceto Acevedo Achari Acharya Acheampong Achermann Achilles
Achim Achkinadze Achleitner Acić Aćić Ačić Aćimić Aćimović Aćin Açıkalın Açıkgöz Acker Ackerman
Ackermann Aclan Acquadro Acquistapace Acuña Adadevoh Adal Adamcová Adamczak Adamczyk Adame Adamec
Adamek Adámek Adami Adamiak Adamić Adamiec Adámková Adamo Adamová Adamović Adams Adamska Adamski
Adamus Adanır Ađanski Adaobi Adar Adašević Adcock Addari Adebayo Adebisi Adegbite Adegboye Adegoke
Adeke Adekunle Adelakun Adeleke Adelusi Ademayowa Ademiluyi Ademola Adeniyan Adeoluwa Aderibigbe
Aderinsola Aderogba Aderonke Adesina Adesiyan Adewale Adewunmi Adewura Adeyemo Adhitama Ađić Adiga
Adin Adıvar Adomah Adomako Adongo Adragna Adriansyah Adusei Adutwum Adžić Aebi Aebischer Aeby Aerts
Aeschlimann Afanasjev Afanasjeva Affinito Afifah Afirifa Afoakwa Afolabi Afolayan Afonja Afunku
Agaba Agafonov Agafonova Ağaoğlu Agarwal Agboola Ağca Aggarwal Ağırbaş Agnello Agostinelli Agostini
Agosto Agrawal Agresta Aguado Aguayo Aguiar Águilar Aguilera Aguirre Aguridić Agustian Agustina
Agyapong Agyare Agyei Agyemang Ahebwe Ahić Ahlke Ahluwalia Ahmala Ahmetspahić Ahokas Ahola Ahomaa
Ahopelto Ahortor Ahovaara Ahrens Ahrorov Ahrorova Ahtila Ahtiluoto Ahtio Ahtisaari Ahto Ahtonen
Ahtorinne Ahuja Aichinger Aïdara Aiello Aigare Aigars Aigbiniode Aigner Aigroz Aijala Ainola
Airlangga Aisu Aitio Aitolahti Aitomaa Aittasalmi Aizupe Ajakaiye Ajao Ajayi Ajdačić Ajdučić Ajewole
Ajvazović Akal Akalın Akankunda Akankwasa Akar Akashaba Akashabe Akay Akaydın Akbaba Akbay Akbulut
Akçal Akçalı Akcan Akçay Akdağ Akdemir Akel Akerele Aketch Akgül Akgün Akgöz Akifović Akinrinola
Akintade Akın Akıncı Akışık Akkala Akkan Akkanen Akkaş Akkaya Akkoç Akkor Akkoyun Akkoyunlu Akkurt
Akmalov Akmalova Akman Akmentiņš Akoth Akoto Akowua Akpınar Akramov Akramova Aksakal Akšam Aksenov
Aksenova Aksentić Aksentijević Aksić Aksin Akşit Aksjonov Aksović Aksoy Aksungur Aktan Aktaş Aktay
Akumu Akyeamfuɔ Akyeampong Akyel Akyena Akyıldız Akyürek Akyüz Alabi Aladić Aladžić Alahuhta Alaimo
Alaković Alamsyah Alanen Alanis Alaniz Alaníz Alanović Alapuro Alarcón Alargić Alasalmi Alatalo
Alavanja Alavantić Albanese Albano Albers Alberti Albertyn Albijanić Albrechtová Alcala Alcalá
Alcántar Alcantara Alcaraz Alcaráz Aldea Aleksandrić Aleksandrova Aleksandrowicz Aleksejev
Aleksejeva Aleksendrić Aleksić Alemán Alessi Alev Alexa Alexandre Alexandrescu Alexandru Alexe
Alfano Alfaro Alfermann Alfieri Alfonso Alhola Alicea Aličić Alidi Aligbe Alih Alija Alijoki
Alikavazović Alimpić Alisherov Alisherova Alivernini Aliyev Aliyeva Alizadeh Alıcı Aljančić Alkaya
Alkhamis Alković Alksne Alksnis Allain Allard Allegretti Allen Allgeyer Allie Allik Almanza Almaraz
Almaráz Almašac Almáši Almeida Alnıaçık Aloba Aloi Alonso Alonzo Alparac Alpman Alpuğan Altamirano
Altenwerth Altieri Altınay Altınbaş Altınel Altınışık Altınok Altıntaş Altıok Altmann Altun Altuntaş
Aluga Alunāns Alvarado Alvarez Alves Alyanak Amabile Amado Amador Amadori Amaechi Amann Amanta
Amaral Amato Amaya Ambrosini Ambrosino Ambrosio Ambrož Ambrožič Ambrožová Amendola Amerio Amici
Amico Amidžić Aminat Ammann Ammoscato Amoa Amoako Amoasi Amon Amorim Amoruso Ampadu Ampofo Amponsah
Ampumuza Amrani Amrein Anand Ananda Anandya Ananić Anasov Anasova Ancāns Anděl Anđelić Anđelković
Andělová Anderle Andersone Andersons Andesilić Andić Anđić Anding Andini Andonov Andonović Andorful
Andrade Andrei Andrejev Andrejeva Andrejević Andrejić Andrejin Andreković Andreoli Andreu Andrews
Andriani Andrić Andries Andrijanić Andrisani Andriška Andrle Andrlová Androbić Andronic Andrukhovych
Andrukhovytsj Andrzejczak Andrzejewska Andrzejewski Anđušić Andžāns Anelli Angeletti Angelini
Angelis Angeloni Angelucci Anggraini Anggreny Anggriawan Anghel Anguiano Angulo Anić Aničić Anisimov
Anisimova Anjani Anjos Ankić Ankipāns Ankkala Ankkuri Ankunda Ankunding Annala Annunen Annunziata
Anojčić Anokić Anokye Anselmi Anselmo Antal Antalová Antenucci Antezza Antić Antoci Antoine Antón
Antonacci Antonelli Antonenko Antoni Antonić Antonini Antonov Antonova Antonović Antonucci Antoš
Antošová Antović Anttinen Anttonen Antunes Antunović Antušević Antwi Anučin Anušić Anvaryev
Anvaryeva Anzalone Aparicio Aparjode Apega Apelić Apić Apicella Apine Apinis Apio Apitz Aploks
Apodaca Aponte Apostol Appiah Aprile Apsītis Aqila Aragão Arāja Arājs Arambašić Aramini Araña Aranda
Arap Araújo Arcangeli Arce Archuleta Ardalić Ardana Ardelean Ardeleanu Ardianto Ardiyanti Aregger
Arellano Aremu Arendse Arendt Arens Arevalo Ārgalis Argenio Argento Argiolas Arguello Argüello
Arhanić Arhila Arhinmäki Arhosuo Arifin Arinen Arıcan Arığ Arık Arıkan Arjamaa Arjanen Arkhipov
Arkhipova Arkkila Arlović Arman Armas Armendáriz Armenta Armijo Armio Arnaud Arnaut Arndt Arnio
Aronen Arora Arosuo Arpaši Arponen Arreola Arriaga Arribas Arruda Arsenić Arsić Arslanoğlu Arslonov
Arslonova Arteaga Artemjev Artemjeva Artioli Artner Arvidsson Arvola Arya Aryani Aryanti Aryee
Ašađanin Asadov Asadova Asadullohyev Asadullohyeva Asamoa Asamoah Asan Ašanin Asante Asare Asaro
Asars Asasira Ašćerić Aschauer Aschenbroich Ascione Aşçı Asensio Asenso Ashley Asiama Asiedu Asiimwe
Asikainen Asil Asilbekov Asilbekova Ašimi Aşık Aşıkoğlu Aşkın Aškraba Aškrabić Aslanoğlu Ašonja
Aspere Aspers Assmus Assunção Astafei Astala Astolfi Astra Astuti Aswandi Aswegen Atakan Atakol
Atalık Atan Atanda Atasever Atay Atencio Ateş Atik Atıcı Atılgan Atlagić Atlı Atuhe Atuhire Atukunda
Atukwase Atwal Atwine Atzeni Atzori Aubry Aucamp Aufderhar Augškalns Augstkalns Augustyn Augustyniak
Aunela Auniņš Auns Auramies Auranen Aurishaba Auškāps Autio Auvinen Auvola Auziņa Auziņš Avalić
Avallone Ávalos Avazyev Avazyeva Avcı Avcıoğlu Avdejev Avdejeva Avdulić Avola Avonius Avotie Avotiņš
Avots Avram Avrić Avsec Awodiran Awolowo Awori Awuah Axelsson Axmann Ayala Ayandokun Ayaydın Ayaz
Aybar Aycan Aydan Aydemir Aydoğdu Aygün Ayhan Ayisat Aykaç Aykan Aykurt Ayobami Ayomide Ayoola Aytaç
Aytek Aytekin Ayverdi Azad Azamatov Azamatova Azara Azarić Aždajić Azevedo Ažić Azinić Azizah Azizov
Azizova Azzahra Babac Babacan Babalı Babalj Babalola Babaoğlu Babarogić Babatunde Babatz Babić Babič
Babin Babini Babirye Babka Babková Babou Babović Babtunde Babu Babukh Baburić Baca Bača Bacalo Bacci
Bacetić Bạch Bachei Bacher Bachler Baćić Bačić Baciu Bačkulić Bačová Badal Badami Badane Badea
Bademci Badenhorst Badiane Badillo Badji Badjuk Badrić Badru Badu Baert Báez Baeza Baganz Bagaskara
Baggio Bagiński Bağış Bagnoud Baguma Bahadır Bahena Bahl Bahna Bahno Bahnová Bahodirov Bahodirova
Bahri Bahriddinov Bahriddinova Bahringer Bahromov Bahromova Bahun Baier Bailly Baiocco Bajagić Bajaj
Bajandić Bajāre Bajārs Bajc Bajčetić Bajčić Bajer Bajerová Bajić Bajičić Bajkić Bajnok Bajšanski
Bakabulindi Bakal Bakan Bakaran Bakare Bakarec Bakhoum Bakhtiyorov Bakhtiyorova Bakić Bakırcı
Bakırcıoğlu Bakos Bąkowski Bakshi Balaban Balabanović Balabukh Balabukha Balajić Balakrishnan
Balakun Balan Balaša Balašević Balašković Balasubramanian Balat Balay Balaž Baláž Balažević Balážová
Balázs Balboni Balcar Balcarová Balcer Balcerzak Balčiūnaitė Balcı Balck Baldacci Baldassarre Baldé
Balderas Baldi Baldini Baldo Balducci Baldzēns Balešević Balestero Balestra Baleta Baletić Balević
Bāliņa Balinčić Bāliņš Balint Bálint Balistreri Baljak Balkow Ballarin Ballesteros Ballı Ballouhey
Balmer Balnuweit Balode Balodis Balog Balogh Balogová Balogun Balotić Baloun Balounová Baloyi
Balsamo Balšić Baltacı Baltag Baltgailis Baltić Baltin Baltiņš Balytska Balytskyi Balytskyj Balzano
Balzer Bambula Bamidele Bamiloye Bamisebi Bamwiine Banach Banaś Banasiak Banasik Bandera Bandi
Bandić Bandini Bandl Bandopadhyay Banerjee Bàng Banga Bành Banić Banica Banićević Banik Banjac
Banjak Banjalić Banjari Banov Bansal Banse Bantulić Banu Bañuelos Banzić Baptista Barad Barajas
Barák Baráková Baral Baraldi Baralić Baran Baranauskas Baranjec Baranka Baranková Baranov Baranova
Baranová Baranovska Baranovskyi Baranovskyj Baranowska Baranowski Barański Barbagallo Bārbale
Barbarosoğlu Barbarulo Barbato Barbe Barbera Barberi Barberis Barbero Barbieri Barbiero Barbosa
Barbu Barbulescu Bārda Bardek Barela Bareš Barešová Baretta Bargais Bargan Baria Barić Barigye
Barile Barillà Barinić Barisić Barišić Barkāns Barlas Barone Barons Baroševčić Barošević Barragán
Barras Barraza Barreca Barrera Barresi Barreto Barretta Barrientos Barros Barroso Barrows Barsotti
Bárta Barták Bartáková Bartczak Bartell Bartels Barthel Barthelemy Bartkowiak Bartl Bartnik
Bartoletti Bartoli Bartolini Bartolomei Bartolucci Bartoň Bartoňová Bartoš Bartošek Bartosik
Bartošková Bartošová Bártová Bartovič Bartovičová Bartsch Bartulin Bartůněk Bartůňková Barylla Basak
Basara Başaran Basarić Baseda Başer Bashirian Bashuk Bašić Basile Basjuk Basmacı Başoğlu Bassani
Basson Bašta Bastać Bastajić Bastašić Baštić Bastin Baštová Basu Bataveljić Batinić Batista Batnožić
Bato Batra Batsjej Batta Battaglia Battista Battisti Battistini Battke Baturalp Batz Bauch Baudry
Bauermeister Bauerová Baumbach Baumeister Baumgartner Bauschinger Bauschke Baušķenieks Bauwens Bava
Bavarčić Bavaud Baveljić Bawa Bawer Bayazıt Baydar Bayeni Bayerová Baykam Bayraktar Bayraktutan
Baysoy Bažant Bažantová Bazin Bbosa Beahan Beavogui Bebić Bebris Becerra Bechtelar Bečka Beckel
Bečková Bečvář Bečvářová Beđan Bedewitz Bedi Bedini Bednar Bednář Bednarczyk Bednarek Bednařík
Bednaříková Bednářová Bednarski Bednarz Beek Beele Beerli Begenišić Beggerow Begue Beharry Behl Behr
Behrenbruch Behrendt Behrens Behruzov Behruzova Beier Beihofner Beissmann Bejan Bejenari Bejenaru
Bekavac Bekčić Bekdik Bekjarev Bekmurodyev Bekmurodyeva Beko Bekonja Bekovac Bektaş Bektaşoğlu
Bekvalac Belančić Beļavske Beļavskis Belcar Belčević Belec Belenzada Belić Belivuk Beljajev
Beljajeva Beljakov Beljakova Beljić Belli Bellini Bello Bellomo Bellotti Bellucci Belmonte Belodedić
Belogrlić Bělohlávek Bělohlávková Belojević Belonić Belopoljac Beloševac Belošević Belotti Belousov
Belousova Belov Belova Belović Belovljev Belovuković Belozerov Belozerova Belozjorov Beltrame
Beltrami Beltrán Beltrão Belvisi Belz Benaković Benali Benard Benatti Benavides Benavídez Bendić
Bendová Benecke Benedetti Benedetto Beneš Benešová Benetti Benez Bengu Benigni Benini Benites
Benítez Benito Bennardo Benner Bennett Benninger Beňo Beňová Bentivoglio Benvenuti Benvenuto Benzing
Berak Beran Beránek Beránková Beranová Berardi Berberoğlu Berdnyk Berends Bergamasco Bergamini
Bergant Bergerová Berģis Bergmane Bergmanis Bergnaum Bergrová Bergstrom Bergström Beribak Berić
Berilažić Berka Berková Berky Berkyová Bermejo Bermúdez Bernabei Bernard Bernardi Bernardini
Bernardová Bernasconi Bernatović Berndt Berney Bernhardt Bernier Berning Bernolák Bernoláková
Berríos Berset Bertaccini Bertani Bertāns Bertelli Bertenbreiter Berthelot Berthoud Berti Bertini
Berto Bertolini Bertolussi Berxwedan Bērziņa Bērziņš Bērzīte Bērzīts Bērzkalns Bērzs Besedić
Beşerler Beşikçi Besjedić Besnard Beso Beşok Bespalov Bespalova Besson Betancourt Bétancourt Bethke
Bētiņš Betschart Betti Betz Beukes Beushausen Beutelspacher Bevc Bevilacqua Bevk Beye Beyeler
Bežanić Bezděk Bezděková Bezerra Bezjak Bezuidenhout Bhadresha Bhagat Bhakta Bhalla Bhana Bhandari
Bharadwaj Bhardwaj Bhargava Bhasin Bhat Bhatia Bhatnagar Bhatt Bhattacharya Bhattacharyya
Bhattathiri Bhavsar Bhembe Bhengani Bhengu Bhuyeni Biagetti Biagi Biagini Białas Białek Białkowski
Bianc Biancheri Bianchetti Bianchi Bianchini Biasci Biase Biba Biberčić Biberdžić Bibić Bićanin
Biccari Bicek Biceková Biçer Bichler Bickel Bidaud Bideau Biedermann Biedrzyński Bielak Bielawski
Bielecki Bieler Bielert Bielik Bieliková Bielski Biện Bienasch Bienias Bieniek Bieńkowski Bieri
Biernacki Biernat Biezais Bigdeli Biggi Biglebauer Bijanić Bijelić Bijelonić Bijl Bílá Bildik Bílek
Bilgen Bilgiç Bilgin Bilibajkić Bilić Biljan Biljić Biljurić Bilkić Bílková Bilogravić Bilolyev
Bilolyeva Bilopavlović Bílová Bilski Bílý Bilych Bilytsj Bína Bindi Bình Bini Binić Binnani Bínová
Bins Bionaz Biondi Birca Birčaković Birčanin Bīriņa Birinci Bīriņš Birišić Birjukov Birjukova
Birkavs Birkemeyer Birkerts Birlik Biro Biró Birtašević Birze Birziņa Birziņš Birzniece Birznieks
Bischof Bisconti Bisenić Biseniece Bisenieks Biserčić Biserić Bisheko Bisić Bisio Bisset Biswas
Bitca Bitenieks Biteye Bittencourt Bittner Bittnerová Bivol Bivolarević Biyani Biyela Biyinzika
Bizetić Bižić Bizjak Bizumić Bizzarri Bıçakçı Bjekić Bjelanović Bjeletić Bjelić Bjelica Bjeličić
Bjelinić Bjelivuk Bjelja Bjeljac Bjelkić Bjelobaba Bjelobrk Bjeloglav Bjelogrlić Bjelojević Bjelonić
Bjelotomić Bjelovitić Björk Björklund Blaćanin Blaga Blagić Blagotić Blaha Bláha Blaho Blahová
Bláhová Blanchard Blanchet Blanckenberg Blanco Blaschek Blasco Blaser Blasi Blašković Blassneck
Błaszczak Błaszczyk Blatančić Blatešić Blatnik Blatter Blaua Blaus Blažanović Blažarić Blažek
Blažetić Blazević Blažević Blažić Blažič Blažková Blázquez Blecha Blechová Blečić Blendić Blesić
Blešić Blignaut Blin Blinov Blinova Blochwitz Bļodnieks Blokhin Blokhina Blondel Blum Blume Boadi
Boadu Boahen Boakye Boase Boaten Boateng Bobal Bobek Boberić Bobeta Bobić Bobinac Bobková Boboc
Bobrov Bobrova Boburov Boburova Bobušić Bobylev Bobyleva Bobyljov Bocchi Boček Bochenek Bocić Bočkai
Bočková Bocokić Bodart Bodea Bodian Bodić Bodini Bodiroga Bodirogić Bodirožić Bodnár Bodnarenko
Bodrožić Bodrug Boduroğlu Boehm Boffa Bogaert Bogaerts Bogan Bogataj Bogatić Bogdán Bogdanić
Bogdanov Bogdanova Bogdanović Bogdashin Bogenrieder Bogetić Bogić Bogičić Bogisavljević Bogisich
Bognár Bogoljubović Bogosavac Bogucki Bogusz Boháč Boháček Boháčková Boháčová Bohge Boiarchuk Boico
Bojadić Bojanić Bojārs Bojartsjuk Bojčetić Bojčić Boje Bojić Bojičić Bojkić Bokanić Bokanović
Bokonjić Bolat Bolatlı Bolić Boljanić Bolkovac Bolliger Bolm Bolsjakov Bolsjakova Boltić Bolunović
Bomeštar Bonanni Bonanno Bonato Bonazzi Bondare Bondarenco Bondarenko Bondars Bonderović Bondra
Bondrová Bondžić Bondžulić Bonelli Bonetti Bongiorno Bongiovanni Boni Bonifazi Bonilha Bonilla
Bonini Bonis Bonneau Bonnin Bono Bonomi Bonomo Bonsra Bonsu Bontić Booysen Borah Boratav Borbély
Borčanin Borčić Bordian Bordoni Borek Boretska Boretskyi Boretskyj Borgeaud Borghi Borgia
Borgschulze Borić Boričić Borikić Borilović Borinčević Borisavljević Borišić Borisov Borisova
Borjanić Borkovački Borković Borkowska Borkowski Bormann Bornscheuer Borochko Borokić Boros Borotić
Borotsjko Borovac Borovička Borovičková Borovska Borovskyi Borovskyj Borowiec Borowska Borowski
Borrego Borrelli Borremans Borrmann Bors Borsch Borta Bortolin Bortoluzzi Bortot Boruschewski Bosák
Bosáková Bosanac Bosančić Boscaino Boschetti Boschi Bosco Boscolo Bose Boshoff Bosi Bosić Bosiljčić
Bosiljkić Bosiljković Bosiočić Bosiorčić Boška Bošková Bosler Bosman Bosmans Bosnić Bošnjačić
Bossard Bossche Bosshard Bosson Bostan Boštrunić Botan Botello Botezatu Bothma Botiryev Botiryeva
Botnari Botnaru Botorić Botsford Botta Bouček Boucher Bouchet Boučková Bouda Boudová Boulanger
Boulay Bourcard Bourrouag Bouschen Bouška Boušková Bousquet Boutin Bouwer Bove Bovolenta Boxhammer
Boyacı Boyde Boyes Boyle Bozalo Božanić Božanović Bozdoğan Bozdok Bozdokov Bożek Božić Božič
Božičanin Božičić Božićković Božičković Božikić Bozkır Bozkurt Bozoğlu Bozsik Bozzi Bozzo Brabcová
Brabec Brabencová Brabenec Brada Bradáč Bradáčová Bradarić Bradić Bradonjić Bradová Bradtke Bradvić
Bragin Bragina Brahaj Brahmbhatt Braia Brajić Brakus Braletić Bralić Bralušić Brambilla Branca
Brančić Branco Brandi Brandis Brandl Brandner Brandstetter Brandstätter Brašić Brasla Brasseur
Bratić Bratina Bratojević Bratonožić Bratović Bratu Brauer Braunová Brázda Brázdil Brázdilová
Brázdová Brđanin Brdarić Brđović Brečko Bredenkamp Bregar Brehmer Breikšs Breitenberg Breitenstein
Brejcha Brejchová Brekić Brencēns Breņķe Breņķis Brešković Bressan Breton Brettschneider Breu Breuer
Brežančić Brezić Brezina Březina Brezinová Březinová Breznik Brezo Brezovac Brezovnjački Briand
Briano Brice Briede Briedis Briesenick Brigandì Bringmann Brinjak Brinkmann Brinza Briones Briseño
Brisić Brisuda Brito Brits Britz Bříza Břízová Brizzi Brkanlić Brkanović Brkić Brndušić Broćić Broda
Brodalić Brodić Broeck Broek Broening Brogi Brogli Broks Bromfield Brosch Brouwer Brovarchuk
Brovarenko Brovartsjuk Brož Brože Brožek Brožková Brožová Bruckmann Bruckner Brugger Bruhns Bruić
Bruijn Brujić Brukić Brumat Bruneau Brunel Brunelli Brunetti Bruni Brunkeviča Brunkevičs Bruns
Bruschi Bruyn Bruzzone Brychta Brychtová Brückner Brügger Brüggmann Brytska Brytskyi Brytskyj
Brzezińska Brzeziński Brzić Brzozowski Brändli Bräutigam Bräysy Brömme Buač Buača Bubalo Bubeník
Bubeníková Bubić Bubonjić Bucaklı Bucalo Bucalović Bučanin Buccheri Bucci Buček Buchberger Buchegger
Bucher Buchinger Buchner Buchrucker Buchta Buchtová Bučić Bučkalović Buckić Bučková Buckridge Bucur
Buczek Buczkowski Buczyński Budai Budak Budalić Buder Budić Budiman Budimčić Budimkić Budinčić
Budišić Budiyanto Budnić Budreiko Budurić Budziński Budzyński Buga Bugala Bugár Bugarčić Buiķis
Buile Builis Buisson Bujagić Bujak Bujandrić Bujić Bujišić Bujor Bujuklić Bukazić Bukelić Bukenya
Bukonjić Bukovčić Bukovec Bukovská Bukovský Bukowski Buks Bukumirić Bukušić Bukvić Bulaja Bulajić
Bulak Bulat Bulatović Bulgarelli Bulić Bulis Buljat Buljin Buljubašić Buljugić Bulovan Bultmann
Bulut Bumb Bumbić Bumbiere Bunardžić Bunčić Bunea Bunescu Bunić Bunjes Bunoza Bunuševac Buongiorno
Buonomo Burani Burazer Burazor Burckhardt Burda Burđak Burdová Burduja Bureš Burešová Burević
Burghagen Burgić Burgio Burgstaller Burhonov Burhonova Burian Buriánek Buriánková Burianová Burić
Burkhard Burkhardt Burlacu Burlić Burmeister Burmylo Burov Burova Burri Burtscher Buruiana Buruk
Burvis Burzyński Buša Busak Busančić Busari Buschbaum Bušetić Bušetinčan Bušić Buslaver Bušs
Bussmann Bustamante Bustos Busuioc Butala Butāne Butarević Butera Buthelezi Butko Butkus Butkutė
Butnaru Butvínová Buuren Buyinza Buys Buzaretić Buzzi Byanyima Byaruhanga Büchele Bühlmann Büker
Bykov Bykova Büngener Bürger Bürgi Bürki Bürklein Byrtus Byrtusová Büscher Büttner Bäcker Bärtschi
Bättig Böck Böhm Böhmová Bölükbaş Bölükbaşı Bönisch Börgeling Börner Bösch Böttcher Böttner Baafi
Baah Baarck Baawia Cabán Cabras Cabrera Čabrić Čabro Caccamo Caccavo Cacciamani Cacciapuoti Čaće
Čada Cadena Cadoni Čadová Caforio Caggiano Çağıran Caha Cahová Caiazza Caiazzo Caillat Cailler Cajić
Ćajić Čajić Čajka Čajko Cajner Cajzler Cakić Çakır Čaklais Čakste Calabrese Calabrò Calafiore Calame
Calandro Caldeira Calderón Čalenić Calero Čaleta Calì Ćalić Čalić Califano Calin Cālīte Cālītis
Callegari Calligaris Calò Calvillo Camacho Čamagić Camara Camarillo Çamdalı Čamdžić Cameron Camilli
Cammarata Cammisa Campagna Campana Campanella Campanini Campisi Campoli Camus Čanaki Canale Canales
Čančar Cancelliere Cancellieri Candan Candido Čandrlić Canepa Cangiano Canino Cankar Cannas Cannata
Cannella Cannone Cano Canova Cantagallo Cantoni Čantrić Cantú Canu Capannolo Çapanoğlu Capasso
Capatina Capecchi Capek Čapek Capelli Capitani Capizzi Čapková Čapkovič Čapkovičová Čapkunović
Čaplovič Čaplovičová Capoccia Capocotta Capogna Caporaso Čápová Cappai Cappelletti Cappelli Cappello
Cappiello Capponi Capraro Capriotti Čaprnjić Capuano Caputo Cara Caraballo Caracciolo Caradonna
Caraman Čarapić Čarapina Caraus Čaraveša Carbajal Carballo Carbone Carbonell Carboni Cardella
Cardenas Cárdenas Cardia Cardinale Cardinali Cardini Cardona Cardone Cardoso Carè Careddu Carella
Caretti Carić Caricari Caričić Carini Carletti Carli Carlier Carlini Carlino Carloni Carlotti
Carlowitz Carlsohn Carlucci Carminati Carmona Carneiro Carnevale Čarnić Čarnogurská Čarnogurský
Carnovale Caro Carolis Carollo Caron Carosi Čarović Carpentier Carranza Carraro Carrasco
Carrasquillo Carre Carreón Carrera Carrero Carretero Carrieri Carriero Carrillo Carrión Carroll
Carrozza Carrozzo Carrus Carstens Carta Cartl Cartwright Caruso Carvajal Carvalho Carvelli Casadei
Casadio Casado Casagrande Casale Casali Casano Casares Casarez Casárez Casas Casavecchia Cascio
Cascone Casella Caselli Casian Casillas Casini Casolaro Caspers Cassano Cassim Cassin Castagna
Castaldi Castaldo Castañeda Castaño Castellana Castellani Castellano Castellanos Castelli Castelyn
Castens Castiello Castiglioni Casu Casula Catalano Çatalbaş Cataldi Cataldo Čatalinac Catana Catarsi
Catellani Caterino Ćatić Čatić Cattaneo Cattani Cauna Caune Caunītis Čavalić Cavaliere Cavalieri
Čavaljuga Cavallari Cavallaro Cavalli Cavallini Cavallo Cavazos Čavdarević Čavić Čavlina Cavriani
Cazac Cazacu Cazares Ceballos Ceban Cebanu Cebekhulu Ćebić Cebotari Cebula Cecan Čečarić Ceccarelli
Ceccarini Cecchetti Cecchi Cecchini Cecere Čech Čechová Cedillo Cehmajster Ceja Čejka Čejková Celano
Celar Čelar Cele Čelebija Čeleketić Celentano Celi Ćelić Celik Çelik Celli Cellini Celma Celmiņa
Celmiņš Celms Cemal Čemerikić Ćenan Čengija Cenić Cenkić Cenni Centeno Centofanti Cepeda Ceplītis
Ćeranić Cerar Cerda Čerkašin Čermák Čermáková Černá Černe Cernei Černík Černíková Černoch Černochová
Černohorská Černohorský Černý Cērps Cerrani Cerrato Cerri Cerullo Cerutti Cervantes Cervántez
Červená Červeňák Červeňáková Červenka Červenková Červený Červinka Červinková Cesare Cesaretti Çetin
Çetiner Ceulemans Čevers Çevik Chacko Chacón Chada Chadha Chahal Chakrabarti Chakraborty Chaloupka
Chaloupková Chalupa Chalupka Chalupková Chalupová Champlin Chana Chanda Chander Chandiru Chandra
Chandran Chapa Chappuis Chapron Chapuis Chapuisat Charlier Charpentier Charrier Chartier Charvát
Charvátová Chassot Chatterjee Chattopadhyay Chaturvedi Châu Chaudhari Chaudhuri Chaudry Chauhan
Chauke Chauvet Chauvin Chavarría Chávez Chawla Cherchi Cherian Cherubini Chervonii Chessa Chessari
Chetty Chevallier Chhabra Chia Chiacchio Chianese Chiara Chiaravalle Chiavacci Chibike Chibuike
Chicu Chidinma Chidozie Chiêm Chihai Chilà Chiliza Chimenti Chiodi Chiriac Chirico Chirila Chirilov
Chirita Chis Chivu Chládek Chládková Chlup Chlupová Chmelař Chmelařová Chmelík Chmelíková Chmiel
Chmielewska Chmielewski Chmura Chohan Chojnacki Chojnowski Chokshi Cholewa Chollet Chopard Chopra
Choquart Choudhary Choudhry Choudhury Chovancová Chovanec Chowdhury Chretien Christ Christiaens
Chromá Chromý Chrzanowski Chudík Chudíková Chudoba Chudobová Chudzik Chuit Chung Chương Chvátal
Chvátalová Chvojka Chvojková Chytil Chytilová Ciaccio Ciacio Ciampa Cianci Ciani Ciavarella Cibotari
Cibula Cibuľa Cibulka Cibulková Cibulová Cicatiello Ciccarelli Cicchetti Cicco Ciccone Cichocki
Cichoń Cichy Čičić Čičmak Cicvarić Cielēns Ciemiņš Čierna Čierná Čierny Cierpinski Ciesielski Cieśla
Cieślak Cieślik Cifarelli Cíger Cígerová Ciglić Cigoj Čihák Čiháková Cihlář Cihlářová Čikarić Čikić
Ciklušić Cikota Cilikan Cilli Cilliers Cimbaljević Cimerman Cimeša Cimmino Cinelli Cingolani Cini
Cintrón Cioban Ciobanu Ciocan Ciocco Cioffi Cioni Ciorba Ciornii Ciotola Ciotti Čipanj Čipčić Čiplić
Cipolla Cipollaro Cipolletta Ćipranić Cipriano Cipruss Cipulis Ćirić Cirillo Ćirjanić Cīrule Cīrulis
Císař Čisar Císařová Cisneros Cisse Cissokho Ciszewski Citro Cittadino Ciubotaru Ciuffetelli
Ciuffreda Ciulla Ciumac Čivčić Civišić Civrić Ciwan Čížek Čížková Čkovrić Claessens Claesson Claeys
Clarius Clarke Cleem Clemente Clerc Clercq Cloete Cloos Clottu Claasen Claassen Cmiljanić Cmolić
Čobanović Čobelić Čobeljić Cobo Čobrda Čobrdová Coccia Cocco Čočurić Codreanu Coelho Coetzee Coetzer
Cohen Coinchon Ćojbašić Čojčić Čojić Cojocari Cojocaru Cojuhari Cokan Čokov Colaço Čolak Čolaković
Colangelo Čolanić Colantuono Colarič Colas Colella Colesnic Coletta Čolić Čolina Collado Collazo
Collignon Collin Colonna Colucci Colunga Coman Comar Čomić Comito Concas Conceicao Concepción Conde
Condrea Conforti Congiu Conić Coniglio Coninck Čonjagić Čonka Čonkić Čonková Connelly Conradie
Conroy Considine Consiglio Constantinescu Constantinov Conti Contini Contractor Contreras Contu
Cools Ćopić Coppens Coppola Ćora Ćorak Corazza Čorbić Corboz Cordeiro Cordero Cordes Cordier
Cordioli Córdova Coretti Ćorić Corkery Ćorluka Cormier Cornejo Cornelissen Cornelsen Coronado
Corradi Corradini Corrado Corrales Corrao Correa Correale Correia Corridori Cors Corsini Corso
Corsten Cortês Cortese Cortesi Cortez Cortéz Corti Cortinovis Corwin Cosentino Ćosić Coslovich Cosma
Cossu Costache Costantin Costantini Costantino Costanza Costanzo Costea Coster Costin Cotorobai
Čotrić Cotruta Cotthardt Cotto Cottone Coufal Coufalová Coulibaly Coulon Courten Courtois Covaci
Covalciuc Covalenco Covali Covarrubias Čović Coviello Cozma Cozzani Cozzi Cozzolino Craciun Crea
Creciun Cremonesi Crepaldi Crescenzi Črešnik Crespi Crespo Cretu Crevatin Crews Crimi Crippa
Crisafulli Crisan Criscenti Crisci Criscione Crispino Crist Cristea Cristescu Cristofaro Critelli
Crnogaj Crnovčić Croce Croitor Croitoru Crona Cronin Cronje Cronjäger Cronnje Crooks Crosskofp
Cruciani Cruciata Crudu Cruickshank Crúz Csapo Csonka Csordas Čubrić Cucchiara Cucciniello Cuche
Cucos Cucu Čudara Čudars Čudić Čudina Cuevas Ćuić Cujba Ćujić Ćukalac Ćukalović Cukanić Čukarić
Cukić Ćukić Čukić Ćuković Čukste Ćukteraš Ćulibrk Cullinan Čumić Cummerata Cummings Cung Čuntalová
Cuomo Cuparić Čupeljić Čuperkić Ćupić Čupić Cupido Curci Ćurčić Curcio Čurda Ćurdić Čurdová Ćurić
Curiel Curreli Ćušić Cusimano Ćuslović Cusnir Cusumano Čuturić Cuvelier Cuzzocrea Čvagić Cvejić
Cvetić Cvetko Cvetković Cvetljanin Cvetojević Cvetuljski Cvijan Cvijančević Cvijanović Cvijetić
Cvijetin Cvijetinović Cvijić Cvikić Cvišić Cvjetičanin Čvokić Čvorić Cybulski Cygan Cyprich
Cyprichová Czaja Czajka Czajkowski Czapla Czarnecka Czarnecki Czechowski Czekaj Czerniak Czersky
Czerwińska Czerwiński Czyż Czyżewski Çörekçi Dabarčić Dabčević Dąbek Dabetić Dabić Dabija
Dabižljević Dąbkowski Dabnjak Dabo Dāboliņš Dabović Dąbrowska Dąbrowski Dabukke Dacej Dach Dačić
Dačković Dačović Dadić Ďaďo Ďaďová Daems Dafunić Dağdaş Dağlaroğlu Dagović Dahmen Daiders Daidone
Daimer Daišević Dajić Đajić Dajlić Đakušić Dalal Dālderis Dalgaard Dalkıran Dalleaste Dallenbach
Dalmasso Damanik Damaske Damayanti Dambis Damiano Damico Damjanić Damljanović Danciu Daněk
Danenhauer Đặng Dangić Dangubić Danh Daničić Daniele Danielová Daniels Danielsone Danielsons Danila
Danilov Danilova Danilová Daniš Danišová Danko Daňko Danková Daňková Danneberg Daňo Danojlić Daňová
Danso Danylko Danylyshyn Danylyshyna Danylysjyn Danylysjyna Đapić Daražac Dardić Darii Darmawan
Darojat Darteh Dartey Dārziņš Dārznieks Dascalu Dasgupta Dašić Datta Dattilo Daubner Daudrich
Daugherty Daum Dauth Dautzenberg Dave Dávid Davidová Dávidová Davidović Davids Davidsainen Davies
Dávila Davinić Davoli Davronov Davronova Davydov Davydova Dayal Ddamulira Deák Deane Debeljak
Debelnogić Debenjak Debnár Debnárová Deckert Deckow Declerck Declercq Decock Decoster Deđanski
Dedejić Dědek Dedić Dedijer Dědková Đedović Deerberg Degano Deģe Deģis Deglavs Degrassi Dehmel
Deiana Deja Dejanić Dejanović Dejová Đekanović Dekany Đekić Đeković Dekýš Dekýšová Delacrúz
Delafuente Delagarza Delahaye Delalić Delaney Delannoy Delao Delapaz Delarosa Delatorre Delattre
Delaunay Delazy Deleón Delfino Delfosse Delgadillo Delgado Delhaye Delić Đelić Đelkapić Delmas
Đelmaš Delogu Delonge Delorme Đelošević Delport Delrío Delvalle Delvaux Dembelé Demchyshyn
Demchyshyna Dème Dementjev Dementjeva Demeter Demetrová Demić Demirbaş Demirel Demkiv Demonjić
Demontis Demšar Demtsjysjyn Demtsjysjyna Demurtas Demut Đenadić Denaro Denčić Denesik Dengler Denić
Đenić Đenisić Denisov Denisova Denk Denkel Denkić Denner Đenović Denti Denzinger Denzler Deol Deprez
Dera Derajić Đerašević Đerasimović Deretić Đergović Đerić Derikonjić Đerisilo Deriu Deronjić Derr
Dersim Dertmann Desai Desančić Descamps Deschamps Deshmukh Deshpande Dešić Desiderio Desmedt Desmet
Desogus Despenić Despić Despinić Destro Details Dethier Dethloff Deurić Deuschle Deutsch Devald
Devan Devar Devaux Devedžić Deverso Devetak Devi Devos Devrnja Dewilde Dhaliwal Dhar Dhawan Dhingra
Dhlamini Dhlomo Diaby Diack Diaconescu Diaconu Diagne Diakhaté Diallo Diamanka Diamanti Diao Diarra
Diatta Diattara Diaw Diawara Díaz Dibbert Dičić Dicki Dickinson Didier Didukh Dieckmann Diédhiou
Diedrich Diehl Diekmann Diêm Diémé Điền Diène Dienel Dieng Diệp Dierckx Dietrich Dietsche Dietz
Dietzsch Dieye Diez Díez Diezel Dijk Dijkstra Dijoux Dikić Đikić Diklić Dikosavić Dildar Dilmurodyev
Dilmurodyeva Dimanić Dimants Dimčević Dimčić Dimić Dimitrić Dimitrijević Dimitrovski Dimkić Dimković
Dimnjašević Dimović Dimšić Dinca Dinčić Đinđić Dingarac Dingelstedt Dingiswayo Đinh Dini Dinić
Dinkić Dinu Diome Dione Diongue Dionisi Diop Diouf Dioum Dippenaar Dippl Dirgantara Dīriķe Dīriķis
Diskić Distefano Dittmann Dittmar Dittmer Dittrich Dittrichová Divald Divčić Divić Diviš Divišová
Divnić Dixit Dixon Diyorov Diyorova Dizanov Dizdar Djak Djatsjkov Djatsjkova Djetka Djitté Djokoto
Djurasek Dladla Dlamini Dlouhá Dlouhý Długosz Dmitrijev Dmitrijeva Dmytrenko Dmytruk Dmytryshyn
Dmytryshyna Dmytrysjyn Dmytrysjyna Doãn Đoàn Dobaj Dobbrunz Dobelis Dobeš Dobešová Dobiáš Dobiášová
Dobos Dobosz Dobranić Dobratić Dobre Dobrescu Dobrić Dobričić Dobrilović Dobrinković Dobrosavljević
Dobrovolná Dobrovolný Dobrowolski Dobrzyński Dočekal Dočekalová Dočkal Dočkalová Dočolomanská
Dočolomanský Dodaro Dodić Dodiya Dodon Dogan Doğan Dogandžić Doganjić Dogaru Doherty Dohnal
Dohnalová Dohring Dokić Đokić Doknić Dokonal Dokoupil Dokoupilová Đoković Dokoza Dolaček Dolch Dolci
Dold Doleček Dolečková Dolejš Dolejší Dolejšová Dolenc Doležal Doležalová Doležel Doleželová Dolinar
Dolinić Dolinšek Dolničar Dolović Đolović Domagała Domanović Domański Domazet Dombrovska Dombrowski
Domenech Domenico Dominato Domingues Domínguez Dominiak Dominici Domínquez Domiševac Domjan Domljan
Donati Donato Dončić Donda Dondur Donević Đồng Đổng Dongoran Donica Donie Donkor Donnelly Dooley
Doorn Doppler Dopša Dopuđa Đorđić Doria Dorić Đorić Dorner Dornik Doro Dorofejev Dorofejeva Doronin
Doronina Doronjski Dorontić Doronzo Doshi Doskočil Doskočilová Doskoczynski Dostál Dostálová
Dostanić Dostić Dostičić Dotlić Doubek Doubková Doubrava Doubravová Douša Doušová Dovhalevska
Dovhalevskyi Dovhalevskyj Dovijanić Dovudov Dovudova Doyle Doža Drábek Drabik Drábková Drač Dračić
Draganić Draganović Draghici Dragić Dragin Draginčić Dragišić Drago Dragoi Dragojlov Dragoljić
Dragomir Dragone Dragoni Dragonjić Dragoslavić Dragotić Dragović Dragu Dragušić Drajić Drajna
Drakčić Drakulić Dramé Dramlić Drangić Draškić Drašković Dravić Draviņš Dravnieks Draxler Dražić
Drča Drčelić Drechsler Drees Dreher Dreimane Dreimanis Dreissigacker Drekić Drenić Drenjačević
Drešević Dressler Drews Dreyer Drezgić Driessen Drinčić Drinić Drinjak Drljača Drljan Drmanac
Drmanović Drmončić Droppová Droz Drozd Drozdov Drozdova Drozdová Drozdowski Dróżdż Drulić Družetić
Drvarević Drvenica Drzewiecki Duah Dubačkić Dubajić Dubashi Dube Dubey Dubiel Dubníčková Dubochet
Dubonjić Dubovská Dubovský Dubra Dubravec Dubská Dubský Dubuis Duca Ducci Duchoň Duchoňová Dučić
Ducommun Ducret Duda Dudás Dudek Dudeková Dudić Dudková Dudová Dudziak Dudzik Dudziński Dueñas Dufek
Dufková Dufour Dufva Dugac Dugaja Dugal Dugalić Dugar Dugić Dugonjić Duhamel Đujić Đukarić Đukelić
Đuketić Dukić Đukić Đuknić Dukovac Dukure Dukurs Dula Dullová Dulová Dumanjić Dumeljić Đumija Duminy
Dumitrache Dumitrascu Dumitrescu Dumitrikić Dumitriu Dumitru Dumnić Dumonić Dumont Dumpis Dunčić
Đunda Dunjić Dunková Dương Đường Dupan Dupre Dupuis Dupuy Đuragić Durak Đurakić Duran Durán Durand
Durante Đurđić Durdynets Đuretić Durgan Đurić Ďurica Đuričić Ďuricová Ďuriš Đurišić Ďurišová Đurkić
Durmaz Duronjić Dušanić Dušek Dushime Đusić Dusík Dusíková Dušková Duszyński Duta Dutkiewicz Dutoit
Dutto Duval Duygulu Đuzić Dvizac Dvokić Dvonč Dvončová Dvořáček Dvořáčková Dvořák Dvořáková Dvoranac
Dvorančić Dvornić Dvorská Dvorský Dwamena Dwivedi Dyal Dyck Dück Dyett Dylus Düşenkalkar Džadžić
Džajić Džakmić Džakula Džal Džambić Džanija Džavrić Dželebdžić Dzelme Dzelzītis Dzene Dzenis
Dzenītis Dženopoljac Džepina Džeriņš Dzērve Dziedzic Džigumović Džigurski Džikić Džinić Dzintars
Dzirkale Dzirkalis Dzirne Dziuba Dziubiak Dzjuba Dzjubjak Džodanović Džodić Dzokoto Džombić Džomić
Džonić Dzurjanin Dzurjaninová Dębowski Dębski Dächert Döbel Döring Dörner Dörr Dörre Daako Eberhard
Eberhardt Eberharter Eberl Eberle Ebert Ebner Ebrahim Ebubechukwu Echevarría Ecker Eckert Eckhardt
Écoffey Edorh Edun Edwards Eeden Eenpalu Eerikäinen Eerola Effertz Effler Egarić Egbochukwu Egelja
Egeljić Egerić Eggenmueller Egić Egli Eglīte Eglītis Ehigiator Ehlers Ehmann Ehrig Eibl Eichberger
Eichenberger Eichhorn Eichinger Eichmann Eiduka Eifert Einel Einert Eino Einola Einonen Eisaks
Eisenlauer Ekici Ēķis Ekmečić Ekmedžić Ekola Ekpo Ekşioğlu Eksteen Ekström Ekwueme Elbekov Elbekova
Elçiboğa Eldorov Eldorova Elebiyo Eleyth Eliaš Eliáš Eliášová Eliçin Eligibile Elizondo Elksne
Ellilä Ellinen Elmastaşoğlu Elmurodyev Elmurodyeva Elnurov Elnurova Eloharju Elomaa Eloranta Elss
Elvina Elworthy Elyorov Elyorova Emard Embranthiri Emert Emig Emmelmann Emmerich Enache Enachi
Endzelīna Endzelīns Endziņa Endziņš Engelbrecht Engelmann Engström Eniņš Enola Enríquez Enslin
Enäjärvi Epifani Eplinius Erasmus Erbay Erben Erbenová Erberk Erbulak Erçetin Erčić Ercoli Erdman
Erdmann Erdoğan Eremić Erez Ergić Erginsoy Ērglis Erhan Erhardt Erhart Erić Erjavec Erkekli
Erkinjuntti Erkkilä Erkkinen Erkko Erkkola Erlei Erletić Ermini Ernamo Erni Ernser Erola Eronat
Eronen Errante Errera Errichiello Errico Ertepınar Ertl Ertürk Ervola Erwes Eržen Eräharju Erämaja
Eränen Esanu Escalante Escamilla Escobedo Escribano Esenwein Eskelinen Eskelä Eskola Esparza Espinal
Espino Espinoza Esposito Esquibel Esquivel Esteban Esterhuizen Esteve Esteves Estévez Estrada
Etienne Etzebeth Eugster Evangelisti Evans Evđenić Evelä Evers Everts Evilä Evliyaoğlu Evola Evrard
Ewald Expósito Ezeriņš Əfəndiyeva Əhmədov Ələkbərov Ələkbərova Əliyev Əliyeva Fabbri Fabbricatore
Fabbro Fabián Fábián Fabianová Fabiánová Fabijan Fabijanović Fabjan Fabre Fabris Fabrizi Fabrizio
Faculjak Fadda Fadejev Fadejeva Fadel Fadipe Fagunwa Fahey Fahham Fahner Fahri Fahriddinov
Fahriddinova Faisz Faivre Fajardo Fajdetić Fajdiga Fajimi Fajnor Fajnorová Falabi Falbo Falcão
Falchi Falcioni Falco Falcone Faleti Falkner Falkowski Faloye Falzone Fanara Fancello Fanelli
Fankhauser Fanta Fantini Fantová Fantozzi Faraci Faragó Faraone Farber Farcas Farčić Farella Faresta
Faria Farías Farkas Farkaš Farkašová Farkašovská Farkašovský Farkić Farra Farruhov Farruhova Fasano
Fasasi Fasching Fasoli Fassbender Fathina Fatić Faty Fauche Faulhaber Faure Fava Favara Favaro
Favero Faye Fayzbekov Fayzbekova Fazekas Fazliddinyev Fazliddinyeva Febian Febrianti Fedele Federici
Fedorov Fedorova Fedoryshyn Fedoryshyna Fedorysjyn Fedorysjyna Fedosejev Fedosejeva Fedotov Fedotova
Feeney Feest Fehér Fehr Fehrig Feichtinger Fejfar Fejfarová Fekete Fekonja Felber Feldek Felder
Feldmann Feleppa Felice Felici Feliciano Feliziani Felke Fellner Femić Femina Fencl Fenclová Fenner
Fenske Ferat Ferenc Ferencová Ferilli Ferjan Ferjenčíková Ferko Ferková Ferluga Ferminiano Fernandes
Fernández Ferracuti Ferraiuolo Ferrand Ferrando Ferranti Ferrarini Ferrario Ferraris Ferraro
Ferrarotti Ferraz Ferreira Ferreri Ferrero Ferretti Ferri Ferrigno Ferrini Ferro Ferroni Festuccia
Feuerbach Fiala Fialová Fichardt Fichera Fichtinger Ficová Fidalgo Fidélis Fiedlerová Fierro Fietz
Figl Figueiredo Figueroa Figura Fijałkowski Filatov Filatova Filc Filcová Filice Filimon Filipan
Filipek Filipiak Filipić Filipič Filipová Filipović Filipowicz Filipowski Filippi Filippini Filippis
Filippo Filipponi Filippov Filippova Filppula Filsinger Fincke Fingerlandová Fini Finka Finková
Finni Finocchiaro Finotti Fior Fioravanti Fiore Fiorelli Fiorentini Fiorenza Fioretti Fiori Fiorillo
Fiorini Fiorucci Firdavsyev Firdavsyeva Firgantoro Firmansyah Fišbah Fischerová Fischetti Fišer
Fišerová Fitratov Fitratova Fitschen Fjodorov Fjodorova Flacco Flačer Flaman Flanjak Flatley
Fleischhacker Fleischmann Fleury Florczak Flore Florea Florek Florescu Flórez Florián Floriánová
Floričelović Floridia Florio Floris Flottmann Flury Flückiger Focsa Fodor Fodulović Fofana Fofie
Fogele Fogelis Foglia Fois Fojtík Fojtíková Fokin Fokina Folivarski Foltýn Foltýnová Fomin Fomina
Fomitsjev Fomitsjeva Fomitsjov Fonseca Fontaine Fontes Fonti Forconi Foretay Forgione Forkel Forlani
Formánek Formánková Formanová Formica Fornara Forstner Fořt Fořtová Fortugno Fortuin Fortunato
Foschi Fosu Foti Fotić Fotihov Fotihova Fotirić Foucher Fouquet Fourie Fournier Fousek Fousková
Frąckowiak Frączek Fraga Frahmeke Frami Francesca Franceschi Franceschini Francesco Francesconi
Francese Francezi Franchi Franchini Francišković Francois François Francová Franecki Franěk Franey
Franić Franjić Franková Fraňková Frankowski Franta Franzè Franzis Franzmann Franzoni Frasca Frątczak
Fratello Fratila Fratti Frauendorf Frazi Fredericks Freigang Freimane Freimanis Freimann Freimuth
Freisen Freitag Freitas Frenzel Freriks Freund Frey Freymond Frezza Frías Fricke Fridrich
Fridrichová Fried Friedek Friedenberg Friedl Friedli Friedmann Friesen Friess Frigan Frigerio Frigo
Frischknecht Fritsch Frohn Frolov Frolova Frosch Frtunić Frunza Frydrych Frydrychová Frühwirth
Frändilä Fränti Fröhlich Ftorek Ftoreková Fucci Fuchs Fuchsová Fučík Fučíková Fuente Fuentes
Fuhlbrügge Fuhrmann Fujiati Fuksa Fuksová Fumagalli Fumarola Fundak Funmilayo Fuoco Furdi Furgala
Furlan Furman Furno Furrer Furtado Furtuna Fusaro Fusco Fusenig Fuze Fülöp Fürst Fässler Förster
Gaba Gabhezi Gabius Gabler Gabor Gábor Gáborová Gabriele Gabrielli Gabrielová Gabrovšek Gabud
Gačanović Gačević Gačić Gaćina Gaćinović Gađanski Gaddini Gade Gadiaga Gadomski Gadschiew Gadžić
Gaetano Gages Gagić Gagliano Gagliardi Gagović Gagrani Gagričić Gagro Gaigals Gaile Gailis Gailīte
Gailītis Gaillard Gaina Gaitán Gajanić Gajda Gajdoš Gajdošová Gajec Gajetić Gajewska Gajewski Gajić
Gajičić Gajšek Gajski Gajtanić Gakstädter Galán Galander Galarza Galasso Galati Gałązka Galeazzi
Galetić Galhardo Galić Galinac Galindo Galis Galjak Galjen Galjer Gałka Galkin Galkina Gallardo
Gallego Galli Gallo Galluzzo Galonić Galonjić Galošević Galván Galvão Gálvez Galviņš Gambelić
Gamberini Gambino Gamboa Gamez Gámez Gamlin Gamwera Ganaka Gandhi Gandolfo Ganea Ganesan Gangan
Gangemi Gangl Gangnus Ganguly Gantar Ganzmann Gaona Gara Garačić Garanča Garatva Garau Garavaglia
Garay García Gardić Garg Gargiulo Garibay Garić Garica Garifo Garnier Garofalo Garonja Garotić
Garrido Garza Gašić Gąsior Gąsiorowski Gasjūne Gasjūns Gaspar Gašpar Gáspár Gaspari Gasparini
Gašparová Gašparovič Gašparovičová Gašpić Gassama Gassner Gastel Gastélum Gatarić Gatti Gatto Gatzka
Gauder Gaudiano Gaudin Gaudio Gauja Gauthier Gautier Gavarić Gavrančić Gavranić Gavrić Gavrila
Gavrilita Gavriliuc Gavrilov Gavrilova Gavrilović Gavrović Gaweł Gawlik Gawron Gawroński Gaye
Gaylord Gaytán Gazdić Gaži Gazibara Gažiová Gazivoda Gažo Gazzola Gbadamosi Gbogboade Gebhardt
Geerts Gehre Gehrig Gehring Gehrke Geiger Geisendorf Geisler Geissler Geißler Geldenhuys Genchi
Genčić Genjega Genna Gennaro Genoud Genovese Gens Gentili Georges Georgescu Gerace Geraci Gérard
Gerasimov Gerasimova Gerbennow Gerber Gerhardt Gerhold Gerlach Germain Germani Gerritsen Gerschler
Gerson Gervasi Gerwig Gerzić Geyer Gfeller Gheorghe Gheorghita Gheorghiu Gherman Ghilardi Ghirmai
Ghita Ghose Ghosh Giacalone Giaccio Giachi Giacomelli Giacomo Giampaoli Giampaolo Giannelli
Giannetti Gianni Giannini Giannone Giannotti Gianotti Giansante Giao Giáp Giardina Giardini Gibala
Gibbs Giehl Gielen Gierisch Giesa Giesche Giese Gigaba Giger Gigli Gigliotti Gilca Gilić Ģīlis
Gilles Gillet Gilliéron Gilson Gimenez Giménez Gimeno Ginneken Gioacchini Gioia Giordani Giordano
Giorgetti Giorgi Giorgio Giovannelli Giovannetti Giovanni Giovannini Giovinazzo Girard Girardet
Girardi Giraud Giraudo Girbu Ģirģens Girolamo Girón Girone Gisca Gislason Giudice Giuffrida
Giugliano Giuliani Giuliano Giunta Giuseppe Giusti Giustra Gizdavić Głąb Glamočić Glasnović Glasson
Glatz Glavač Glavak Glavati Glavčić Glavendekić Glavinić Glavonić Glavonjić Gleason Gleđa Gledić
Gleichner Gležnić Glibetić Gligić Gligorić Gligurić Glintić Glišić Glođović Gloginjić Głogowski
Glomazić Gloor Głowacka Głowacki Gložanski Gluhović Glukčević Glumac Glumičić Glumpak Gluvajić
Gmeiner Gmizić Gning Gningue Gnjatić Goba Gobbi Gobeljić Gobin Gocić Gocník Gocníková Godanj Godard
Godec Godínez Godlewski Godói Godolová Godoy Goebel Goedicke Goel Goethals Goff Goffin Gogić Gojgić
Gokhale Gola Gołąb Golban Goldfuss Goldkamp Goldkühle Goldner Gole Golec Golinelli Golla Goller
Golling Gollnow Gollum Golob Golomski Golonka Golubev Golubeva Gołębiewski Gołębiowski Gombai Gombay
Gombert Gomboc Gomez Gómez Gomis Goncalves Gonçalves Goncear Goncić Gonová Gonta Gonzáles González
Goodwin Goonam Goosen Gopal Goppers Góra Góral Gorančić Goranić Gorbatsjev Gorbatsjeva Gorbunov
Gorbunova Gorczany Gordanić Gordejev Gordejeva Gordhan Gordić Gorea Górecka Górecki Gorenc Goričanec
Gorišek Gorjanski Gorjup Górka Gorkšs Górniak Górny Goronjić Gorsjkov Gorsjkova Górska Górski
Gošnjić Gospavić Gosselin Gostić Gostojić Goswami Gotthardt Gottschalk Gottwald Gottwaldová Gotz
Goudiaby Gounden Gour Gouws Govender Govoni Gowda Goyal Goyette Graber Grabež Grabić Grablović
Grabner Grabovac Grabovčić Grabowska Grabowski Gracia Graczyk Gradić Gradišar Gradištanac Gradojević
Grady Gradzki Gramić Granà Granado Granados Granata Granato Grandi Grandić Grandjean Granolić
Grantiņš Granulić Graonić Grašić Grassi Grasso Gratzer Gratzky Grau Graudiņa Graudiņš Grauds Graur
Grāvelis Gravina Graziani Graziano Grbeša Grbić Greb Grečić Grecu Greef Greeff Greenfelder Greenholt
Grego Gregoire Grégoire Gregorc Gregori Gregorič Gregorio Gregorová Greguš Gregušová Greithanner
Grenier Greppi Greschner Greste Grēviņš Greyling Grezia Grgić Grgič Grgurević Gribuste Gribusts
Grieco Griego Griem Griesbacher Griese Griffiths Grigoras Grigore Grigorescu Grigorjev Grigorjeva
Grijalva Gril Grilli Grillo Grimaldi Grimm Grīnberga Grīnbergs Grisjin Grisjina Gritsch Grīva
Grkavac Grkinić Grladinović Grob Grobbelaar Grobelaar Grobler Grochowski Groduma Grodums Groebli
Groenewald Grokanić Gromilić Gromisch Gromov Gromova Grondin Groot Groote Groothuizen Groß Grosser
Grossheim Grossi Grosskopf Großmann Grosu Grothaus Grothkopp Grotke Grover Groza Grozdanić
Grozdanović Grozdić Grūba Grubačić Grūbe Gruberová Grubešić Grubetić Grubić Grubišić Grubješić
Grublješić Grubnić Grubrová Grudzień Grujanić Grujić Grujičić Grumić Grundmann Grundza Grundzová
Gruning Gruppuso Gruszczyński Gruszecki Gruszka Gružanić Gruzītis Grygar Grygarová Grün Grüner
Grünwald Grzegorczyk Grzelak Grzesiak Grzesik Grześkowiak Grznár Grznárová Grzyb Grzybowski Grzywacz
Gröss Grötzinger Graaf Gschwandtner Guajardo Gualtieri Guardado Guarino Guarneri Guarnieri Guastella
Guastone Guberinić Gučanin Guconić Gudurić Gudžulić Guerin Guerra Guerreiro Guerrieri Guerriero
Guerrini Guevara Gueye Guglielmi Guha Guibert Guichard Guidetti Guidi Guidotti Guilbert Guillaume
Guillen Guillén Guillet Guillon Guillot Guillou Guinand Guissé Gujaničić Gulam Gulati Gulbe Gulbis
Gulgowski Gulino Guliwe Guljajev Guljajeva Gullì Gulyás Gumede Gummelt Gunarto Gunawan Guneta
Gunjača Gunkel Gupta Gurešić Gurjev Gurjeva Gurrieri Gurule Gusan Gušanović Gušatović Gušavac Guseva
Guševac Gušić Gusikowski Gusjtsjin Gusjtsjina Gusmão Gusmeroli Gušović Gutal Gutiérrez Gutjahr
Gutkowski Gutmann Gutowicz Gutowski Gutrovac Gutschank Guyon Guzik Guzina Guzmán Guzun Gužvić Gvoić
Gvojić Gvozdenić Gvozdić Gwacela Gwala Gwóźdź Gwoździk Gyamfi Gyasi Güldemeister Güler Gümüşpala
Günday Güneş Günz Gürbig Gürmen Gähwiler Gärtner Göbel Göckeritz Göhler Gönültaş Görlich Görmer Götz
Götzelmann Habeeb Habel Haberl Habibov Habibova Hablák Habláková Habšuda Habšudová Hackbusch
Hackelbusch Hackett Hackl Hađa Hadebe Hadfield Hadwich Hadži Hadžibeganović Hadžić Haferkamp Hafner
Haichuk Haider Haidinger Haiduk Haikal Haikala Haikara Haiova Haiovyi Hajdinjak Hajdu Hajduk Hajek
Hájek Hájková Hajná Hajnc Hajný Hajova Hajovyj Hajtsjuk Hajzerová Hakkarainen Hakki Hakula Hakyemez
Hála Halaienko Halajenko Halák Haláková Halas Halász Halatei Halatej Halatsion Halder Haldová
Halilyev Halilyeva Halim Halimah Halinen Halkola Halkonen Hallaper Hallapuro Hallikainen Hallmann
Hallonen Halme Halmela Halmelahti Halonen Hálová Halttunen Haluška Halušková Haman Hamann Hamidov
Hamidova Hamill Hammas Hammerl Hammes Hamon Hampl Hamplová Hamula Hamzaoğlu Hamzayev Hamzayeva Hána
Hanáček Hanáčková Hanák Hanáková Handayani Handoko Handžić Hanekom Hanenberger Hàng Hango Hanhela
Hanhinen Hanifat Hanižar Hanko Hanková Hannecker Hannich Hanniske Hannula Hannunen Hanousek
Hanousková Hánová Hantuchová Hanus Hanuš Hanusová Hanušová Hanych Hanytsj Hanzal Hanzalová Hanzel
Hanzl Hanzlík Hanzlíková Hanzlová Hapola Harač Harai Haraj Haramija Harber Hardiansyah Hargasser
Hari Harini Hariyah Harjamäki Harjo Harju Harjunpää Harkimo Harms Harmse Harnapp Haro Harrison
Hartati Harter Harting Hartl Hartlieb Hartman Hartmanová Hartung Hartwig Harun Harvey Haryanti
Haryanto Hasanah Hasanica Haščák Haščáková Haschke Hašek Hašková Haslinger Hassanah Hassfeld Hastuti
Hathorn Hattingh Hauck Hauer Haugaard Hautakangas Hautala Hautamäki Havelka Havelková Havelová
Haverinen Haverney Havlíček Havlíčková Havlík Havlíková Havlová Havojić Havránek Havránková
Havukoski Hayer Hayre Hayworth Hazes Heaney Hearne Heathcote Heberstreit Hebert Hechler Hecht Hečko
Hečková Heczko Heczková Hedermann Hediger Heefer Heerden Heever Hegedüs Hegedűs Heger Hegerová
Hegmann Hehl Heidelmann Heidler Heijden Heimola Heindl Heinemann Heinig Heiniger Heinke Heintikainen
Heinze Heinälä Heiskanen Heiskari Hejda Hejdová Hejduk Hejduková Hejl Hejlová Hejna Hejnová
Hekkaharju Helenius Heleta Helinen Helismaa Hellgren Hellström Helmel Helmke Helovirta Helpling
Helppolainen Helstel Hemetsberger Henderson Hendricks Hendrickx Hendriks Hendrych Hendrychová
Hengmith Henke Henkel Hennezel Henriques Henríquez Hense Hensel Hentel Hentinen Hento Hentschel
Hentschke Hepomäki Heponen Hepperle Herbrand Herbst Heredia Heretik Heretiková Hering Herjavec
Herlambang Heřman Heřmánek Heřmánková Hermanová Heřmanová Hermans Hermawan Hermecke Hermiston Herms
Hernádez Hernandes Hernándes Hernández Hernando Herranen Herrero Herrmann Herschmann Hertel Hertzog
Hervanta Hervanto Herve Herwig Herzenberg Hesse Hessek Hessler Hettinger Hetzler Heuck Heuer Heunis
Heuvel Heval Heydemüller Heyden Heylen Heymans Hickle Hidayanto Hidayat Hidošanin Hiebl Hiesu
Hietala Hietanen Hikmatov Hikmatova Hildebrand Hildebrandt Hildenbrand Hilgendorf Hillard Hiller
Hilll Hilpert Himawan Hincu Hinek Hingsen Hình Hinić Hinojosa Hinrichs Hinterberger Hinteregger
Hinterleitner Hintz Hinz Hirnštajn Hirschberg Hirthe Hirvelä Hirvi Hirvikangas Hitchinson Hladík
Hladíková Hladká Hladkivska Hladkivskyi Hladkivskyj Hladký Hladukh Hlapec Hlasni Hlatshwayo Hlaváč
Hlaváček Hlaváčeková Hlaváčková Hlaváčová Hlavatá Hlavati Hlavatý Hlávka Hlávková Hlinka Hlinková
Hlongwa Hlongwane Hlophe Hloušek Hloušková Hlynska Hlynskyi Hlynskyj Hnatiuk Hnatjuk Hnatyshyn
Hnatyshyna Hnatysjyn Hnatysjyna Hoàng Hoarau Hoareau Hočevar Hochreiter Hochschorner Hochstrasser
Hodanovac Hodea Hodel Hodkiewicz Hodovanj Hodžić Hoeger Hofbauer Hoffmannová Hofman Hofmann
Hofmanová Hofstetter Hofstätter Hohenberger Hohmann Hohnheiser Hoikkala Hoikkanen Hoiko Hojimurodyev
Hojimurodyeva Hojko Holá Holan Holanová Holappa Holas Holasová Holcová Holec Holeček Holečková
Holéczyová Holguín Holík Holíková Holinski Holkeri Hollard Holmes Holmqvist Holoubek Holoubková
Holovets Holtfreter Holub Holubová Holuby Holubyová Holý Holzdeppe Holzer Holzinger Holzmann Holzner
Homenick Hommel Homola Homolka Homolková Homolová Honegger Hồng Hongisto Honkanen Honz Hoosen Hooss
Horaček Horáček Horáčková Horak Horák Horáková Horbach Horbatsj Hordiichuk Hordijtsjuk Hořejší
Hořejšíová Horká Horký Horňák Horňáková Horne Horníček Horníčková Horník Horníková Hornung
Horodotska Horodotskyi Horodotskyj Horova Horová Horovyi Horovyj Horská Horský Horvat Horvát Horvath
Horváth Horváthová Horvatinčić Horvátová Hošek Hošková Hossa Hossová Hostettler Hotová Hottinguer
Hotz Houdek Houdková Hougaard Houška Houšková Hovanjek Hovi Hovorka Hovorková Howard Howe Howell
Hoza Hozjan Hozová Hrabal Hrabalová Hrabovská Hrabovský Hradecká Hradecký Hradil Hradilová Hraško
Hrašková Hrbáček Hrbáčková Hrbek Hrbková Hrdá Hrdina Hrdinová Hrdlička Hrdličková Hrdý Hrechko Hren
Hretsjko Hribar Hribernik Hric Hricová Hristić Hrkalović Hrmo Hrmová Hrnčíř Hrnčířová Hrnjak Hroch
Hrochová Hromádka Hromádková Hromyko Hronová Hrovat Hrubá Hrubeš Hrubešová Hrubý Hruška Hrušková
Hrušovská Hrušovský Hrůza Hrůzová Hrvatin Hryhoryshyn Hryhoryshyna Hryhorysjyn Hryhorysjyna
Hrynevetska Hrynevetskyi Hrynevetskyj Hrynevska Hrynevskyi Hrynevskyj Hryshko Hrysjko Huba Hubáček
Hubáčková Hubová Huckestein Hudáček Hudak Hudcová Hudec Hudeček Hudečková Huebel Huel Huels Huemer
Huerta Hufnagl Hughes Huguenin Huhn Huhta Huhtala Huisman Huixtlacatl Hujo Hukkala Hůlka Hůlková
Hulmanová Huls Humar Humbert Humer Humlová Huneke Hùng Hunziker Huopainen Huotari Huovinen Hurramov
Hurramova Hurtado Husák Husáková Hušek Hušková Hutagalung Hutapea Hutasoit Huth Hutter Huttunen
Huuhka Huurinainen Huusko Huvinen Huwiler Huỳnh Huzanić Hübenbecker Hýbl Hübl Hýblová Hübner Hügel
Hynek Hynková Hyppölä Hyppönen Hürlimann Hüttcher Hütter Hytölä Hyypiä Hyyppä Häber Häfliger Häfner
Häkkinen Hämmerle Hänni Hänninen Härkönen Härma Höcke Hödl Höfler Höft Höhne Höller Hölzl Hönig
Hördt Hörmann Haack Haahka Haahkola Haanpää Haapakorpi Haapala Haapanen Haaparanta Haapasalo
Haapkylä Haapoja Haataja Haavisto Iacob Iacolare Iacono Iacovino Iacovone Iancu Iandolo Iannaccone
Iannello Ianni Iannone Iannucci Iaria Iatco Iazzetta Ibáñez Ibarra Ibikunle Ibodullohyev
Ibodullohyeva Ibranović Ibrić Ibrohimov Ibrohimova Ičelić Ichim Ierardi Iersel Iezzi Igaunis Igić
Igličar Ignat Ignatjev Ignatjeva Ignatov Ignatova Ignjatić Ignjić Igov Igrić Ihalainen Ihasz Ihly
Ihnačák Ihnačáková Ihtiyorov Ihtiyorova Ijačić Ijaga Ikauniece Ikaunieks Ikić Ikola Ikonić Ikromov
Ikromova Ilančić Ilibašić Ilić Iličić Iličin Ilie Iliescu Ilijić Ilikić Ilin Ilina Ilinčić Ilisić
Ilıcalı Ilkić Illés Illing Ilmarinen Ilomäki Iloniemi Ilori Ilupeju Ilvesniemi Ilyosov Ilyosova
Imhof Immelman Immonen Impellizzeri Improta Imronov Imronova Inani Indelicato Inđić Indriksone
Indriksons Ingrassia Ingrosso Inkeri Inkinen Innocenti Inzerillo Iodice Ionescu Ionita Iordache
Iorga Iorio Iosif Iotti Iovino Iovu Ippoliti Ippolito Irawan Irbe Irfandi Irić Irimia Irizarry
Isajev Isajeva Isakov Isakova Isekenmeier Işık Isler Islomov Islomova Ismoilov Ismoilova Isokun
Isoluoma Isomäki Isotalo Ispas Išpiranović Issac Ištoković Istrate Istrati Išvan Iswahyudi Isyagi
Isaac Isaacs Iten Itkonen Itävuori Itävaara Iuliano Ivančan Ivanchenko Ivančić Ivančič Ivanić
Ivanišić Ivaniv Ivanov Ivanović Ivanovs Īvāns Ivantić Ivantsiv Ivantsjenko Ivanyshyn Ivanyshyna
Ivanysjyn Ivanysjyna Ivas Ivascu Ivetić Ivezić Ivić Ivičić Ivkovac Ivucić Iwanowski Iwański Iyalla
Iyanda Iyengar Iyer Izdebski Izquierdo Izzi Izzo Jablančić Jablanov Jabłońska Jabłoński Jaćimović
Jackowski Jackson Jacobi Jacobs Jaćović Jacques Jacquet Jacquot Jadro Jaggi Jagica Jagiełło
Jagielski Jagličić Jagodić Jagodziński Jagusch Jagušić Jahnke Jahoda Jahodová Jailani Jaime Jaimes
Jain Jaiyeola Jakab Jakeš Jakešová Jakić Jakišić Jakkila Jakl Jaklová Jakobčin Jakobek Jakobs
Jakobson Jakolić Jakonić Jakopič Jakoubek Jakoubková Jakovlev Jakovleva Jakšić Jakubcová Jakubczyk
Jakubec Jakubiak Jakubová Jakubowska Jakubowski Jakusjev Jakusjeva Jalić Jaljuk Jalolov Jalolova
Jalonen Jalova Jalovyj Jaman Jambor Jamiu Jamnik Jamolov Jamolova Jamrozy Jamshidov Jamshidova
Janáček Janáčková Janák Janáková Janas Janata Janatová Janča Janček Jančeková Jančić Jančík
Jančíková Jančová Jančurić Janda Jander Jandl Jandová Jandrić Janeček Janečeková Janečić Janečka
Janečková Janeković Janevski Janežič Jangid Jáni Janiak Janić Janíček Janich Janičić Janicki
Janíčková Janik Janík Janikić Janíková Janisch Janiszewski Janjić Janjuk Janjušić Janka Jankauskaitė
Jankauskas Jankauskienė Jankausks Janke Jankelić Jankić Janková Janković Jankovitch Jankovska
Jankovskis Jankowiak Jankowska Jankowski Janků Janojkić Jánošík Jánošíková Janoška Janošková Janota
Janotová Janoušek Janoušková Janovská Janovský Janowski Jansa Janša Janse Jánská Jánský Jansone
Jansons Jansová Janßen Janssens Jantjies Jantošovič Jantošovičová Janů Janus Januško Janusz
Januszewski Jáquez Jaramillo Jarc Jardan Jareš Jarešová Jarets Jarić Jarmak Jarnec Jaros Jaroš
Jarošová Jarosz Jarząbek Jašarević Jašek Jašić Jasińska Jasinski Jasiński Jasjtsjuk Jaśkiewicz
Jaskolski Jašková Jasnić Jasso Jast Jastrzębski Jasuryev Jasuryeva Jatskiv Jatsysjyn Jatsysjyna
Jaudzems Jauhiainen Jauho Jauk Jaunzeme Jaunzemis Jaunzems Javlonov Javlonova Javohirov Javohirova
Javorić Javorivska Javorivskyj Javornik Javůrek Javůrková Jaworska Jaworski Jayaraman Jazbec
Jazbinšek Jazvinšak Jeanneret Jech Jechová Ječmenić Jedlička Jedličková Jedľovská Jedľovský Jefimov
Jefimova Jefremov Jefremova Jeftenić Jeftić Jeftović Jegdić Jegorov Jegorova Jēkabsone Jēkabsons
Jelačić Jelašić Jelen Jelenić Jelenová Jelesić Jelić Jelica Jeličić Jelikić Jelínek Jelínková
Jelisavac Jelisavčić Jelisejev Jelisejeva Jelisić Jelita Jellinghaus Jelušić Jemeljanov Jemeljanova
Jemets Jendek Jendeková Jenić Jeníček Jeníčková Jenkač Jenkins Jenko Jeorga Jerab Jeřábek Jeřábková
Jeram Jerčić Jerde Jereb Jeremić Jereminov Jergić Jerič Jerinić Jerinkić Jerkov Jerković Jermak
Jermakov Jermakova Jerman Jerosimić Jerotić Jerschabek Jersjov Jersjova Jeseničnik Ješić Jesretić
Jestrotić Jesús Jevđenić Jevđenović Jevđević Jevdokimov Jevdokimova Jevdoksić Jevenko Jeveričić
Jević Jevpak Jevremčević Jevremov Jevremović Jevrić Jevrosimov Jevrosimović Jevsejev Jevsejeva
Jevtanović Jevtić Jevtović Jezdić Jezdimirović Ježek Jezerkić Jezierski Ježková Ježová Jhaveri Jílek
Jílková Jimenes Jiménez Jimínez Jimoh Jindra Jindrová Jíra Jirák Jiráková Jiránek Jiránková Jirásek
Jirásková Jiřík Jiříková Jirka Jirková Jirků Jiroušek Jiroušková Jírová Jirsa Jirsová Jiyan Jocić
Jocković Joenhaara Jõgi Johanson Johar Johnová Johns Johnston Johto Jojčić Jojić Jokanović
Jokelainen Jokić Jokičić Jokihaara Jokin Joković Joksić Joksimović Jolić Joly Jonáš Jónás Jonášová
Jonata Jonatová Jončić Jong Jonge Jonić Joničić Jonikić Jonker Jonkić Jontić Jooste Jordanović
Jordaan Jorgić Jorgonić Jortikka Joru Josan Joseph Joshi Josić Jossa Jostiak Joubert Jourdan
Jovadžić Jovakarić Jovančević Jovančić Jovandić Jovanetić Jovanić Jovankić Jovanovic Jovanović
Jovčić Jovelić Joveljić Jovešić Jovetić Jović Jovičić Jovikić Jovišić Jovkić Jovonić Jozić Jóźwiak
Jóźwik Jucken Judin Judina Juhart Juhász Jukhno Jukić Jukuma Jukums Jumiķe Jumiķis Junek Jungbluth
Jungić Jungton Jungwirth Junkkari Junková Juntti Juppi Jurado Jurašić Jurašković Jurčík Jurčíková
Jurečka Jurečková Jurek Jurić Juřica Juřicová Jurík Juřík Juríková Juříková Jurina Jurinová Juriša
Jurišević Jurišić Jurišin Jurjāns Jurjević Jurkiewicz Jurkovič Jurkovičová Jurkowski Jurtsjysjyn
Jurtsjysjyna Jurva Jurvala Jurvanen Jusjtsjuk Jusjtsjyk Juškić Jūsmiņš Jussila Justina Juszczak
Juustinen Juuti Juvanen Juvonen Juwita Juzbašić Jylhä Jürgens Jürgenson Jędrzejczak Jędrzejczyk
Jędrzejewski Jäger Jäggi Jänes Jäppinen Järv Järve Järvelä Järvis Jääskeläinen Jaakkola Jaakkonen
Jaakonmaa Jaarsveld Jaatinen Kabanda Kabanov Kabanova Kabát Kabatesi Kabátová Kabić Kablinović
Kabonesa Kabra Kabuubi Kabuye Kačaniklić Kačar Kačarević Kačavenda Kačírek Kačírková Kacprzak
Kaćurić Kaczmarczyk Kaczmarek Kaczmarski Kaczor Kaczorowski Kaczyński Kadakia Kadar Kade Kadeřábek
Kadeřábková Kadijević Kadiķis Kadlcová Kadlec Kadlecová Kadnar Kadri Kaesmacher Kafeero Kafenda
Kafendová Kafková Kagambira Kahl Kahlert Kahles Kahlmeyer Kahveci Kahyang Kaijaks Kaikkonen
Kaillomäki Kainović Kainulainen Kainz Kaiserová Kaisrová Kaista Kaitesi Kaitović Kaivola Kajganić
Kakar Kakiiza Kakkar Kakkola Kakkonen Kakooza Kaktiņš Kakuze Kaláb Kalaba Kalabić Kalábová Kalach
Kalajanović Kalajdžić Kalajić Kalajitović Kalamiza Kalan Kalaš Kalasjnikova Kalašová Kalatsj Kalda
Kalēja Kalējs Kalendić Kalenić Kaleta Kalić Kaliisa Kalina Kalinainen Kalinić Kalinin Kalinina
Kalinová Kalinowska Kalinowski Kalinski Kaliská Kaliský Kalita Kalivoda Kalivodová Kaljulaid
Kaljurand Kalkkinen Kallabis Kallas Kállay Kállayová Kallensee Kalliala Kallis Kalmo Kalna Kalnāja
Kalnājs Kalnbērzs Kalniņa Kalniņš Kalnozols Kalns Kalous Kalousek Kalousková Kalousová Kalová
Kalpaks Kaltenbrunner Kaluđerski Kalumba Kałuża Kalvo Kalyan Kamara Kamari Kamat Kambala Kamber
Kambič Kamdar Kamenički Kameník Kameníková Kamenov Kamińska Kaminski Kamiński Kamoliddinyev
Kamoliddinyeva Kamolov Kamolova Kamperelić Kampf Kamppinen Kampschulte Kaňa Káňa Kanala Kanaria
Kanda Kandé Kandecki Kandić Kandji Kandyba Kanea Kaņeps Kangaskorte Kangassalo Kangro Kangur Kanić
Kaniewski Kanimal Kaniyar Kanižaj Kanjerić Kaňka Kaňková Kanlić Kannelmäki Kannelmaa Kaňová Káňová
Kanshabe Kansiime Kantāns Kanté Kantola Kantorová Kants Kanyesigye Kanzaki Kapadia Kapanen Kaplangı
Kaplanová Kapoor Kappler Kaproncai Kapša Kapulica Kapur Kapusta Kapustin Kapustina Kapustová
Karabulut Karaböcek Karać Karačić Karadamis Karadaş Karađorđević Karaduman Karadžić Karaer Karagić
Karajčić Karakašević Karaklajić Karalahti Karaleić Karalejić Karalić Karamarković Karamata Karan
Karapandžić Karapetrić Karas Karaś Karašausks Karásek Karašićević Karásková Karasová Karatošić
Karaulac Karaulić Karavidić Karban Karbanová Karczewski Kardache Kardoš Kareiga Karelová Karem Kargl
Karhoff Karhu Karić Karika Karikari Karišić Kārkliņa Kārkliņš Karlak Karlić Karličić Karlík
Karlíková Karlinski Karlová Karlsone Karlsons Karner Karnik Karolčíková Karpela Karpiński Karpov
Karpova Karppinen Karpukh Karrass Kartal Karu Karukoski Karul Karulová Karus Karvaš Karvonen
Karwowski Kasal Kasalová Kašanin Kasapoğlu Kasavica Kasekende Kaselj Kašerić Kashyap Kašík Kašíková
Kašiković Kask Kaskiv Kašpar Kašpárek Kašpárková Kašparová Kasperek Kasprzak Kasprzyk Kassé Kassulke
Kastelic Kašterović Kastner Kasumba Kasun Kaszuba Kata Katainen Kataja Katanić Katarinček Kateiva
Kateregga Katherine Kathrada Katić Katoi Katona Katruša Katulić Katusiime Katzinski Kaučič Kauhala
Kaukovaara Kaul Kauliņa Kauliņš Kauls Kauppala Kauppinen Kaurismäki Kausemann Kautzer Kavaklıoğlu
Kavaliauskaitė Kavaliauskas Kavaliauskienė Kavalić Kavčič Kavka Kavková Kawa Kawecki Kawohl Kawooya
Kawuki Kayemba Kayode Kazakov Kazakova Kazda Kazdová Kazenski Kazibwe Kažimírová Kazlaukas
Kazlauskaitė Kazlauskienė Kazlausks Kazmarek Kaźmierczak Kazričs Kébé Kebirungi Keçeci Kečkić
Kedzierski Keebler Keer Keiner Keïta Ķeizare Ķeizars Kekana Kekić Kekkonen Keleka Keleman Kelemen
Kellner Kelm Ķemere Kemfelja Kemmer Kemp Kempe Ķempe Kemper Kempis Kempter Kendrišić Ķēniņa Ķēniņš
Keníž Kenížová Kentrić Kepić Kerava Kerekes Keres Kerl Kerluke Kerschbaumer Kerttula Kertzmann
Keseroğlu Kesić Kešina Keskin Keskinen Keskioja Keskküla Kesküla Kesselring Kesselschläger Kessler
Keßler Ketola Ketonen Kette Kettenis Kettula Keutel Khalsa Khanna Khanyile Khare Kharitonov
Kharitonova Khatri Khâu Khawula Khoa Khokhlov Khokhlova Khổng Khosa Khosla Khouma Khoza Khuất Khúc
Khumalo Khumalu Khương Khurana Khưu Khuzwayo Khytrovo Ķibilds Kibirige Kićanović Kičema Kićeskulov
Kićevac Kičić Kiconco Kiefer Kiehn Kiełbasa Kieli Kiessling Kiều Kiganda Kihas Kihn Kiianen Kiille
Kiiski Kijačić Kijjoba Kikkas Kilback Kimalainen Kimčetić Kinadeter Kindelan Kindl Kindlová Kingsepp
Kinnula Kinzel Kinzy Kirabira Kirabo Király Kirch Kirchmair Kirchner Kirigwajjo Kirillov Kirillova
Kirlin Kirmuška Kirs Kirsipuu Kirst Kisabaka Kiselčić Kiselev Kiseleva Kiseljov Kišfalubac Kisiel
Kisitu Kiskonen Kissala Kitanić Kitić Kitonjić Kitovu Kityamuwesi Kivistö Kivlenieks Kivumbi
Kiwanuka Kizivat Kılıç Kılıççı Kıraç Klabuhn Klačar Kladar Kladarin Klanac Klapka Klapková
Klasanović Klašnja Klauder Kļava Klavan Kļaviņa Kļaviņš Klečina Klečka Klečková Kleeberg Kleiber
Kleinert Kleininger Kleinmann Kleinová Kleinsteuber Kleiss Klemenčič Klement Klementová Klemm Klepić
Klētniece Klevernić Kleynhans Kličarić Klikovac Klíma Klimczak Klimek Kliment Klimentová Klimeš
Klimešová Klímová Klimović Klinac Klincov Klinić Klipić Klišanin Klišāns Klisarić Klisurić Kljajić
Kljakić Klječanin Klocko Klopsch Kłos Klose Kłosowski Klouček Kloučková Klouda Kloudová Klug
Klusener Kluwe Klaas Kmet Kmeť Kmeťová Kmieć Knabe Knapik Knapová Knecht Kneifel Knetsch Knez
Knežević Knežić Knies Knippel Knjazev Knjazeva Knobel Knoblich Knoetze Knorr Knorscheidt Knotek
Knotková Kobal Kobela Kobia Kobs Kobus Kocabıyık Kocchar Kočevar Kochan Kochová Kočí Kocián
Kociánová Kočić Kociņš Kočiš Kočišová Kocjan Kocjančič Kocman Kocmanová Koçoğlu Kocourek Kocourková
Kocsis Kocúrová Koçyiğit Koczulla Koderisch Kodrič Kodžopeljić Koehl Koehler Koekemoer Koelpin Koen
Koenig Koepp Koester Kofferschlager Kofler Kofranek Kogan Kogut Koha Kohle Kohli Kohlmann Kohnle
Kohout Kohoutek Kohoutková Kohoutová Kohrt Kohs Kõiv Koivula Koivulehto Kojanić Kojčić Kojčinović
Kojić Kojičić Kojundžić Kokalj Kokanov Kokanović Kokar Kokina Kokins Kokkonen Kokle Kokol Kokoškov
Koković Kolačarić Koláček Koláčková Kolade Kolak Kolaković Kołakowski Kolar Kolár Kolář Kolarac
Kolarević Kolarić Kolarič Kolařík Kolaříková Kolarov Kolárová Kolářová Kolasa Kolavčić Kolb
Kolehmainen Koleiski Kolek Kolembus Kolenc Kolesár Kolesarić Kolesárová Kolesnikov Kolesnikova
Kolgjeraj Količić Koljančić Kolková Kollár Kollárová Kollmann Kolly Kolman Kolmanová Kolnik Kolník
Kolniková Kolníková Kolobov Kolobova Kołodziej Kołodziejczyk Kołodziejski Kolokas Kolomiiets
Kolomijets Kolompar Kolonja Kolović Kolrusová Kolundžić Kolundžija Komad Komadinić Komadinović Komak
Koman Komanov Komanović Komar Komarčević Komarčić Komárek Komarica Komárková Komarnički Komaromy
Komarov Komarova Komatina Komatinović Komatović Komazec Komilov Komilova Komínek Komínková
Komissarov Komissarova Komlenić Komljen Komljenović Komluški Komnenić Komnenov Komnenović Komoll
Kompaniiets Kompanijets Komronov Komronova Komulainen Konaté Končar Konculić Konda Kondić Kondratjev
Kondratjeva Kondža Konečná Konečný Koníček Koníčková Konieczna Konieczny Konig Konjikušić Kononets
Kononov Kononova Konopelski Konopka Konovalov Konovalova Konstantinidis Konstantinov Konstantinova
Kontaveit Konté Kontić Konttinen Kontunen Koob Koomson Kopalová Kopanec Kopas Kopczyński Kopeć
Kopeček Kopecká Kopečková Kopecký Kopečná Kopečný Kopf Kopřiva Koprivec Kopřivová Kopylov Kopylova
Koraksić Korbel Korbelová Korda Kordić Kordin Kordulup Kordun Korec Korecová Koren Koretska
Koretskyi Koretskyj Korica Kořínek Kořínková Koriseva Korkmaz Korkutović Korniichuk Kornilov
Kornilova Kornjijtsjuk Korol Korolev Koroleva Korošec Korotaj Koroviak Korovjak Korpal Korpaš Korša
Kortajarena Kortesjärvi Korugić Korušac Koružić Korzeniowski Kosalec Kosanić Košanin Košar Košarac
Košarić Košćalek Kosenkow Košević Koshy Kosi Kosić Kosík Kosíková Košíková Kosina Kosinová Kosiński
Košir Kosjelev Kosjeleva Koskelainen Kosnić Košničar Košničarević Kosoko Kosonen Kosorić Kosová
Kosowski Košpić Kostadinović Košťál Košťálová Kostecki Kostić Kostin Kostina Kostka Kostkaová
Kostková Kostrec Kostrecová Kostrzewa Koštunica Košutarac Košutić Koszewski Kotanen Kotaranin
Kotaraš Kotarčević Kotarlić Kotas Kotasová Kotek Kotević Kothari Kotkas Kotková Kotlajić Kotlár
Kotlárová Kotnik Kotov Kotova Kotowski Kotrba Kotrbová Kotrljanović Kotsiubynska Kotsiubynskyi
Kotsjubynska Kotsjubynskyj Kotze Kouba Koubek Koubková Koubová Koubaa Koudela Koudelka Koudelková
Koudelová Koukal Koukalová Koukkula Kouřil Kouřilová Koutná Koutný Kouvonen Kovač Kováč Kovacek
Kovačević Kovačić Kovačič Kováčik Kováčiková Kováčová Kovacs Kovács Kovalainen Kovalenko Kovalev
Kovaleva Kovaljov Kovalska Kovalski Kovalskyi Kovalskyj Kovandžić Kovanušić Kovář Kovarbašić Kovařík
Kovářík Kovaříková Kováříková Kovářová Kovčin Kovinčić Kovinić Kovinjalo Kovjanić Kovjenić Kovljenić
Kovrlija Kowal Kowalczuk Kowalewski Kowalick Kowalik Kowalinski Kowalska Koya Koyuncu Koza Kozak
Kozák Kozakiewicz Kozáková Kozarac Kozarev Kozarević Kozarski Kozel Koželj Kozelová Kozey Kozić
Kozieł Kozioł Kozlica Kozlina Kozlov Kozlova Kozlová Kozlovački Kozlovskis Kozłowska Kozłowski Kozma
Kozová Kragić Kragl Kragulj Kraguljac Krahovski Krainčanić Krainer Krajči Krajcik Krajčíová Krajčír
Krajčírová Krajčo Krajčová Krajčovič Krajčovičová Krajewska Krajewski Krajíček Krajíčeková
Krajíčková Krajina Krajinović Krajišnik Krajnc Krajnović Krakowiak Král Králíček Králíčková Králik
Králík Králiková Králíková Kralj Kralja Kraljinović Králová Kramar Kramarchuk Kramarenko Kramarić
Kramartsjuk Kramberger Kramiņš Krance Krancis Kranjc Kranjčar Kranjec Kranjski Krantić Kranz Krapu
Krasavčić Krasić Krasilnikov Krasilnikova Krasnova Krastiņa Krastiņš Krátká Krátký Kratochvíl
Kratochvílová Kratofil Krauel Krauklis Kraulis Krause Krausová Krauspe Krauß Krauze Kravarušić
Kravchenko Kravchuk Kravić Kravjarová Kravtsjenko Kravtsjuk Krawczyk Krawiec Krčevinac Krčmar Krčmář
Krčmarević Krčmářová Kreb Křeček Křečková Kreek Kregar Kreiger Kreissig Krejčí Krejčík Krejčíková
Krejčíř Krejčířová Krejčová Krejić Krekelä Kremanac Kremenović Kremić Kremonjić Kremser Křenek
Křenková Krenn Krēsliņa Krēsliņš Kresoja Kresojević Kresonja Kresse Kreštalica Krestić Kretschmer
Kreuzer Krezić Krga Kričak Krička Kričković Krieger Kriel Krieva Krieviņa Krieviņš Krievs Krilović
Krinulović Krippner Krišan Krišanov Krišanović Krish Krishna Krishnamurthy Kristan Kristić Krištof
Krištofová Krivaćević Krivaja Křivánek Křivánková Krivčević Krivda Krivec Krivokuća Krivošić
Krivošija Kříž Križaj Križan Křížek Križić Křížková Křížová Krjukov Krjukova Krkalo Krkeljić Krkić
Krkljuš Krkobabić Krmelj Krnetić Krnjajić Krnjeušić Krodinger Krol Król Królikowski Kroll Krollis
Krompić Kronberga Kronberger Kronbergs Kropáček Kropáčková Kross Krotić Kroupa Kroupová Krpić
Krpović Kršić Krsmanić Krsmanović Krsmić Krspogačin Krstajić Krstanović Krstekanić Krstić Krstičić
Krstin Krstinić Krstivojević Krstonić Krstonošić Krtinić Krug Kruger Krūkliņš Krukowski Krūmiņa
Krūmiņš Krunić Krupa Krúpa Krupička Krupičková Krupiński Krupka Krupková Krupová Krúpová Krušarovski
Kruschinski Kruškonjić Krušković Krustiņš Kruszewski Kruus Kružević Krvavac Krügel Krylov Krylova
Krysiak Krzemiński Krznarić Krzyżanowski Krämer Kröckert Kröger Kröll Kshlerin Książek Kubadov
Kubadova Kubálek Kubálková Kubánek Kubánková Kubáňová Kubát Kubátová Kubcová Kubec Kubelka Kubelková
Kubena Kubera Kubeš Kubešová Kubheka Kubiak Kubica Kubíček Kubicki Kubíčková Kubicová Kubik Kubík
Kubíková Kubiļus Kubín Kubínová Kubiš Kubišová Kubli Kubová Kubuliņa Kuča Kučara Kučera Kučerová
Kuchař Kucharczyk Kuchařová Kucharska Kucharski Kuchta Kuchtová Kućinac Kuciński Kučová Kuczyński
Kuday Kudeljaš Kudláček Kudláčková Kudrić Kudrjasjov Kudrjasjova Kudrjavtsev Kudrjavtseva Kudrna
Kudrnová Kufahl Kugler Kugrēns Kuhar Kuhic Kuhlee Kuhlmann Kuhn Kúhn Kuhnen Kúhnert Kuijpers Kuiper
Kujačić Kujala Kujanpää Kujavec Kujavić Kujawa Kujawski Kujundžić Kukainis Kukkala Kukkamäki
Kukkonen Kukla Kuklová Kukrić Kukule Kukulis Kukuljica Kukuružnjak Kulagin Kulagina Kulakov Kulakova
Kulaksızoğlu Kulas Kulchytska Kulchytskyi Kulesza Kulezić Kulhánek Kulhánková Kulhavá Kulhavý Kulig
Kulik Kulikov Kulikova Kulimann Kuliński Kūlis Kulišić Kulizić Kuljančić Kuljić Kulkarni Kulma
Kulmane Kulmanis Kultsjytska Kultsjytskyj Kulundžić Kulynych Kulynytsj Kumalo Kumar Kumbernuss
Kumcuoğlu Kumer Kumi Kummle Kumpula Kumpulainen Kumrić Kunc Kuncová Kundziņš Kuneš Kunešová Kunt
Kunter Kunz Kunze Kuoppala Kuosmanen Kupcová Kupec Kuphal Kupka Kupková Kupprion Kuprion Kupusinac
Kuraica Kurćubić Kurčubić Kurek Kureljušić Kurevija Kurian Kuridža Kurija Kurilić Kurjačić Kurjački
Kurka Kurkela Kurki Kurková Kurmazović Kurniawan Kurnicki Kurnoga Kurobasa Kurowski Kurpnieks Kurrat
Kurschilgen Kursītis Kursulić Kurtak Kurtanjek Kurtović Kurtuma Kuručev Kurucić Kurutluoğlu
Kuruvilla Kurzemniece Kurzemnieks Kušan Kusanović Kuschewitz Kuschmann Kusi Kušić Kusiņš Kušķis
Kušljević Kušljić Kusmawati Kušnírová Kusonić Kusonjić Kustermann Kusturić Kusuma Kusumo Kuswandari
Kuswoyo Kutch Kutlačić Kutlay Kutlešić Kutlija Kutscherauer Kutzner Kuusik Kuusk Kuvalis Kuveljić
Kuypers Kužel Kuželj Kuželová Kužet Ķuzis Kuzmanić Kuzmić Kuzmin Kuzmina Kuznetsov Kuznetsova Kuzucu
Kvačanović Kvapil Kvapilová Kvasina Kvasnička Kvasničková Kvekić Kvēps Kvrgić Kwadwo Kwarteng
Kwaśniewski Kwiatkowska Kwiecień Kwieciński Kwaakye Kyambadde Küçükler Kyei Kühne Kühnel Kühnemund
Kühnert Kühnke Kyllönen Kyncl Kynclová Küng Kynsilehto Kyomi Kyoshabire Kyra Kyseľ Kysela Kyselová
Kyseľová Küsters Küter Kütt Kyvach Kyvatsj Käbin Kędzierski Kędziora Kägi Kähler Kälin Kępa Kärki
Kärkkäinen Kärner Käser Käsper Käther Köberl Köck Köhler Köhrbrück Köhre Kölotzei König Köpernick
Körmükçü Köse Köseoglu Köster Köybaşı Köylüoğlu Kaakko Kaaleste Kaasik Kaaya Labadie Labalo Labanac
Labate Labotić Laboy Labuda Labudová Labus Labuschagne Lačanin Lāce Lacerda Lach Lachman Lacina
Lacinová Lācis Lackner Lacko Lacková Laćman Lačnjevac Lacombe Lacroix Ladega Lađevac Lađević Ladewig
Lađinović Ladusāns Laezza Laforza Laganà Lagarde Lagzdiņš Lahdenpää Lahoida Lahojda Laht Lailasari
Laime Laimiņš Lainela Laitkam Laiviņa Laiviņš Laizāne Laizāns Lajšić Lakatos Lakatoš Lakatošová
Laketa Laketić Lakhman Lakić Lakin Lakomy Ļaksa Laksita Laksmiwati Laletin Lalić Lamacchia Lambelet
Lamberti Lambić Lambrechts Lammert Lamos Lampinen Lamprecht Lamula Landi Landmane Landmanis Landová
Langerová Langeveldt Langfeld Langhirt Langlois Langoš Langosh Langová Langr Langrová Langworth
Lanig Lanova Lanovyi Lanovyj Lanteri Lanz Lanza Lapainis Lapčević Lapčić Lapina Lapiņa Lapiņš
Łapiński Laporte Lappalainen Lapsa Lapsiņa Lapsiņš Larionov Larionova Larkin Laroche Lascio
Laskowska Laskowski Lasmane Lasmanis Lasota Lassinen Lastić László Látal Látalová Latan Latanska
Latanskyi Latanskyj Latanyi Latanyj Latifat Latinčić Latini Latkovska Latkovskis Latorre Lattanzi
Latupono Latvis Lauberga Laubergs Laubscher Lauckner Lauinger Lauks Launay Laur Laureano Laurén
Laurila Lauronen Lausecker Lauskis Lauwers Laux Lavecchia Lavička Lavičková Laviņa Laviņš Lavola
Lavrentjev Lavrentjeva Lavrič Lavrnić Lawal Lawrence Laws Lazanski Lazarac Lazarev Lazareva
Lazarević Lazari Lázaro Lazarov Lazda Lazdiņš Lazendić Lazetić Lažetić Lazić Lazičić Lazin Lazinica
Lazirko Lazizov Lazizova Lazuardi Lazukić Lazzari Lazzarini Lazzaro Leahu Leale Leannon Leban Lebar
Lebeda Lebedev Lebedeva Lebedová Leberer Leblanc Lebon Lebreton Lebrón Lebrun Lebsack Leburić Lecca
Lechner Lečić Leclerc Leclercq Lecocq Lecomte Leconte Lecoq Ledesma Ledner Ledoux Leduc Ledwaba Leeb
Leeuw Leeuwen Lefebvre Lefevre Lefèvre Leffler Lefort Legendre Leggio Legodi Legrand Legros Legzdiņa
Legzdiņš Lehmälä Lehner Lehtisalo Leibold Leilani Leino Leinonen Leipold Leitāns Leiteritz Leitgeb
Leitheim Leitis Leitner Leiva Leiwesmeier Leja Lejeune Lejiņa Lejiņš Lejniece Lejnieks Lekanić Lekić
Leleu Lelievre Lelli Lelović Lemaić Lemaire Lemaitre Lemajić Lembede Lemić Lemke Lemmens Lemoine
Lemonnier Lemsalu Lenaerts Lenart Lenfers Lengauer Lengyel Lenhard Lenoir Lenz Lenzen Lenzi Léonard
Leonardi Leoncini Leonetti Leoni Leontijević Leopardi Lepik Lepistö Lepmets Lepomäki Lepore
Leposavić Lepović Lepp Leppik Leppilampi Leppälä Leppävirta Lepšanović Lepšík Lepšíková Lepthin
Lerma Lero Leroux Lesage Lesch Leschnik Lesendrić Lešević Lesiak Lešina Lesjak Leskinen Leskovar
Lesmana Leśniak Leśniewski Lešnik Lestari Leštarić Leszczyński Letellier Letsoalo Lettner Letzelter
Leuba Leuenberger Leuschke Leutarević Leutenegger Levá Levadovska Levadovskyi Levadovskyj Levajac
Levandi Levanić Leveque Levý Lewandowska Lewicki Lewin Lewke Lexa Leyckes Leyva Ležaić Ležajić Lezzi
Liashchuk Líbal Líbalová Liberati Libert Liberto Lībietis Librizzi Liccardo Licciardello Līce
Lichtenfeld Lichtl Līcis Licitra Līdaka Līdaks Liebach Liebe Liebenberg Liebich Liebold Liechti
Lieģis Lielais Lielgalvis Lielmane Lielmanis Lienshöft Liepa Liepiņa Liepiņš Liepkalne Liễu Lievens
Ligorio Liguori Liimatainen Liiv Lijeskić Likar Likhatsjev Likhatsjeva Likhatsjov Likhno Likodrić
Likušić Lilić Limoncuoğlu Linares Lindemann Lindenmayer Lindmaa Lindner Lindström Linga Linhart
Linhartová Liniņš Linnala Linnamäki Linnenbaum Linsey Lintner Liotta Lipan Lipar Lipari Lipiński
Lipka Lipovčić Lipp Lippi Lippmaa Lippo Lippolis Lipske Lipski Lipták Liptáková Lipus Lišančić
Lischka Lisi Lisičić Lisická Lisický Lisiecki Liška Líška Lišková Líšková Lisnic Lisowski Litajová
Litmanen Littel Litterio Litvala Liukkonen Liuta Liutyi Liuzzi Livaja Livazović Liverani Ljamić
Ljasjtsjuk Ljeganušić Ljevnaić Ljiljan Ljotić Ljubanić Ljubić Ljubičić Ljubišić Ljubojević
Ljubomirović Ljubotina Ljubović Ljušić Ljuškić Ljuta Ljutyj Llamas Llorente Lobachevska Lobachevskyi
Lobanov Lobanova Lobatsjevska Lobatsjevskyj Lobinger Loboda Loča Locatelli Locci Locher Lochner
Lockman Ločmele Ločmelis Ločs Loddo Lodiņa Lodiņš Loera Loffredo Logar Logina Loginov Loginova
Logins Logožar Logsch Lohmann Lõhmus Lohre Lohse Loiacono Loidl Loiri Loiseau Lojaničić Lokar Lolić
Lolli Lombardi Lombardini Lombardo Lomeli Lomić Lomova Lomović Lomovyi Lomovyj Lonardi Lončar Longhi
Longobardi Longoria Loogen Lõoke Lopandić Lopes López Lorenc Lorencová Lorente Lorenzini Lorenzo
Loreti Lori Lorusso Losch Loska Lotti Loubser Louda Loudová Loum Loureiro Lourenço Lourens Lourinho
Louw Lovato Lovren Lovrić Lowe Loya Lozada Lozanić Lozano Loze Lubardić Lubbers Lubina Lubinić
Lubinová Lubowitz Luburić Lučanović Lučar Lucarelli Lucarini Lucchese Lucchesi Lucero Luchenko
Luchetti Luchian Luchini Luchko Luciani Luciano Lučić Lucidi Lucio Luconi Łuczak Ludban Ludvík
Ludvíková Ludwig Lueilwitz Luettgen Luevano Lufft Luger Lugli Lugonjić Luhova Luhovyi Luhovyj Luik
Luise Luján Lujāns Lukač Lukáč Lukačević Lukačić Lukačin Lukáčová Lukács Lukajić Lukáš Lukášek
Łukasiewicz Łukasik Lukášková Lukášová Łukaszewski Lukenda Lukendić Lukeš Lukešová Lukić Lukičić
Lukin Lukina Lūkins Lukkari Lukoschek Lukoševičiūtė Lumme Lundström Lungu Lunić Lunyoro Luoma Lương
Luongo Lupasco Lupascu Lupi Lupica Lupo Luppi Luppino Lupták Luptáková Lupu Luque Lūriņa Lūse Lūsis
Lustenberger Lutero Lutfiyev Lutfiyeva Lutfullohov Lutfullohova Luthra Luthuli Lutje Lutkić Luts
Lutsjenko Lutsjko Lutska Lutskiv Lutskyi Lutskyj Lutz Luukkonen Luyt Luyten Lužaić Lužajić Lužar
Luzi Luzzi Lübke Lykovych Lykovytsj Lyly Lyndyk Lüscher Lysenko Lüthi Lytkin Lytkina Lyytikäinen
Lähteenmäki Lämsä Löffler Löfgren Löser Löwa Laack Laakkola Laakkonen Laan Laar Laas Laatikainen
Mabasa Mabaso Mabena Mabhida Mabizela Mabrukov Mabrukova Mabunda Mabuza Macák Macáková Macaluso
Macanić Macari Macchi Macchia Macdonald Macedo Macejkovic Macek Maček Macele Maćešić Mạch Mácha
Machač Macháč Macháček Macháčková Machačová Macháčová Machado Machala Machálek Machálková Machalová
Machová Máchová Maciąg Macias Macías Maćić Mačić Maciejewska Maciejewski Mačkić Mackiewicz Macko
Macková Maćkowiak Macovei Macrì Macura Macurová Mačužić Maczey Madan Madej Madejová Mader Madetzky
Madić Madidov Madidova Madlala Madonsela Madubuko Maduma Madžić Maes Maestas Maffei Maftei Magagula
Magaña Magar Magdalenić Magdić Maggi Maggiani Maggio Maglajić Maglić Magliocco Magnani Magno Magoza
Magyar Mahabeer Mahabir Mahadeo Mahajan Mahal Mahanov Mahanova Maharaj Mahardika Mahe Mahendra
Mahera Maheshwari Mahestri Maheswara Maheswari Mahieu Mahlangu Mahmudi Mahomed Mahoro Mahrusov
Mahrusova Maiboroda Maiello Maierhofer Maillard Maillet Mainardi Maione Mair Mairhofer Maisch
Maistrenko Majača Majboroda Majcan Majcen Majcher Majchrzak Majer Majerová Majeská Majeský Majewska
Majewski Majka Majkić Majnik Majola Majović Majstorović Majstrenko Majumdar Makarić Makarova
Makhanya Makhno Makhubela Makinde Makinwa Makivić Makkonen Makovetska Makovetskyi Makovetskyj
Makowska Makowski Makragić Maksić Maksimov Maksimova Maksimović Makuachukwu Malá Malachovská
Malachovský Malagoli Malai Malan Malaspina Malatesta Malatji Malavasi Malave Malavrazić Malbašić
Malbašik Malec Maleček Malečić Małecki Malečková Małek Málek Maleka Malenčić Malenica Malerba
Malešević Malešić Maletić Malfa Malhotra Malićanin Malicki Malík Malíková Máliková Malina Malinić
Malinová Malinowska Malinowski Malíšek Malíšeková Mališić Maliszewski Malivuk Malizia Maljčić
Maljugić Málková Malkovych Malkovytsj Mallick Mallmann Malmivaara Malobabić Malojčić Malpani
Maltašić Maltese Malucha Maluleka Maluleke Malušić Malvić Malý Mamabolo Mamaliga Mamii Mamij Mammen
Mamojka Mamojková Mamontov Mamontova Mamula Maňák Maňáková Manamela Manastirlić Manca Mančić
Mancinelli Mancini Mancino Mancuso Mand Manda Mandarić Mandasari Mander Mandić Mandinić Mandl
Mandoković Mandrapa Mandušić Mandžukić Mané Manea Manetti Manfredi Mang Mangal Mangane Mangano
Mangat Mangione Mangulis Mangunsong Manić Manica Manicone Maniscalco Manjak Manjenčić Mannan Mannila
Mannino Manno Mannonen Manns Manolache Manole Mansell Mansikkaoja Mansur Mansurov Mansurova Manti
Mantovani Manullang Manz Manzano Manzella Manzi Manzo Maphisa Maphumulo Maqsudov Maqsudova Maračić
Maragno Marahrens Marais Maraj Marak Maraković Maran Marangi Marangon Marangoni Marani Marano Marar
Maras Marasović Maravić Marbun Marčec Marcelli Marcet Marčetić Marchal Marchand Marchesan Marchesi
Marchesini Marchetti Marchetto Marchewka Marchewski Marchi Marchini Marciano Marcianò Marčić Marčik
Marciniak Marcinko Marcinková Marčinković Marcinkowski Marcon Marconi Marcovecchio Marcu Marcucci
Marczak Mardari Mardhiyah Mardonov Mardonova Mareček Marechal Maréchal Marečková Maree Marega Marek
Marelli Mares Mareš Marés Maresca Marešová Margić Marginean Margiotta Margis Margiste Marian Marián
Mariani Mariano Mariánová Marić Maričević Maričić Mariievska Mariievskyi Marijevska Marijevskyj
Mařík Maříková Marila Marín Marinčić Marinelli Marinescu Marinho Marini Marinković Marinović
Marinucci Mariotti Marisavljević Maritz Mariucci Mariz Marjala Marjanov Marjanović Marjola Marjomaa
Marjonen Markagić Markelić Markelj Markeljić Markham Markiewicz Markiv Markkanen Markkula Markotić
Markov Markova Marková Markovic Marković Markovič Markowski Marks Markuksela Markulić Markuš
Marmeggi Maro Marodić Maroević Marolt Marone Marongiu Marošićević Marotta Marović Marpaung Marquart
Márquez Marra Marras Marrazzo Marrero Marrone Marroquín Maršálek Maršálková Marschek Marsella
Marsenić Maršík Maršíková Marsili Marszałek Martać Martel Martelli Martellucci Marti Martí Martić
Martikainen Martín Martinac Martincová Martineau Martinec Martinek Martínek Martinelli Martines
Martínez Martinková Martínková Martino Martinov Martinović Martins Márton Martorana Martos Marttinen
Martucci Marty Martynov Martynova Marunić Marunica Marunkić Marušić Marxen Maryadi Maryati Maryjane
Marynych Marynytsj Marzano Marzec Marzi Marziali Marzio Marzocchi Masala Mašala Masalušić Masanen
Masango Masaryk Masaryková Mascareñas Mascarenhas Mascia Masciandaro Mascolo Mašek Maseko Masemola
Mashaba Mashego Mashele Mashigo Mashinini Masia Mašić Masiero Masih Masilela Mašková Maslać Maślanka
Maslarić Maslić Maslo Maslov Maslova Maslová Maslovarić Masłowski Mašojević Masopust Masopustová
Massari Massaro Massart Massimi Masson Mastrogiacomo Mastroianni Mastronardi Mastropietro Masucci
Masuku Matanić Matarazzo Matarugić Mataz Máté Mateescu Matei Matejić Matějíček Matějíčková Matějka
Matějková Mateo Mateos Materić Mathai Mathe Mathebula Mathes Mathew Mathies Mathiszik Mathur Mathys
Matías Matiaško Matiašková Matić Matičić Matijanić Matijašević Matijević Matīsa Matisone Matisons
Matlala Matorić Matoš Matouš Matoušek Matoušková Matoušová Matranga Matschke Mattei Matteo Mattern
Matteucci Matthai Matthes Matthey Mattia Mattioli Matula Matulová Matusiak Matušić Matusina Matuška
Matušková Matuszak Matuszewski Matvejev Matvejeva Matyáš Matyášová Matys Matysiak Matysová Maugeri
Maulana Maunola Maunula Mauri Mauriņa Maurizi Mauro Mauroff Maury Mautner Mautone Mauzer Mavdudyev
Mavdudyeva Mavlonov Mavlonova Mavrič Mavundla Mavuso Maxa Maxová Mayasari Maybach Mayerhofer
Mayerová Mayert Mayhoş Mayorga Mayowa Mayr Mayrhofer Mazailo Mazajlo Mazánek Mazánková Mazibuko
Mazilu Mazjāne Mazjānis Mazun Mazurek Mazurkiewicz Mazylo Mazza Mazzanti Mazzarella Mazzaro Mazzei
Mazzeo Mazzi Mazzini Mazzocchi Mazzola Mazzoleno Mazzone Mazzoni Mazzotta Mazzotti Mbabazi Mbacké
Mballo Mbatha Mbaye Mbele Mbende Mbèngue Mbodj Mboup Mbow Mbuso Mccullough Mcdermott Mchunu Mckenzie
Mclaughlin Mdluli Mebold Mečiar Mečiarová Mečíř Medeiros Medek Medeot Medhurst Medić Mediņš Medková
Medne Mednis Medrano Medugno Medurić Medved Medveď Medvedev Medvedeva Medveďová Meer Meert Meeuwis
Megantara Megdanac Meglič Megna Mehan Mehlhorn Mehloluhlaza Mehlorn Mehra Mehrotra Mehta Meichtry
Meiere Meiers Meijer Meili Meintjies Meireles Meisch Meißner Meixner Mejía Meka Mekša Mekšs Mektić
Melandri Melani Melasniemi Melbārde Melbārdis Melcer Melcerová Melderis Meléndez Melgar Melichar
Melicharová Melillo Mellett Mellupe Melngaile Melngailis Melnic Melnikov Melnikova Melnychenko
Melnytsjenko Melo Meloni Melzer Memoli Memon Menard Mencarelli Menchaca Mencl Menclová Menconi
Mendes Méndez Mendonça Mendy Menegatti Menemencioğlu Menéndez Mengoni Menna Menne Menon Menozzi
Menrat Mensa Mensah Menšík Menšíková Mensing Menyhért Meraz Mercier Mercuri Mercurio Merelä Mereu
Mereuta Meriläinen Merimaa Merkusjev Merkusjeva Merlak Merli Merlo Mermoud Merola Merseburg Merta
Mertens Mertoğlu Mertová Mertz Merwe Mesarić Meškūna Meškūne Meškūns Mesloh Mesquita Messana
Messaoudi Messina Messner Mesulić Meszaroš Mészáros Mētra Mets Metsoja Metsälampi Metsäoja Mettler
Metz Metzger Metzner Meulen Meunier Mewes Meylan Meza Mežaraups Mežciems Mezei Mežlauks Mežulis
Məmmədov Mfeka Mfumu Mgenge Mhlanga Mhlongo Mičan Micco Miccoli Miceli Michal Michalak Michalcová
Michalczyk Michalec Michałek Michálek Michalik Michalík Michalíková Michálková Michallek Michalová
Michałowski Michalska Michalski Michaud Michaux Michele Micheletti Michels Michelucci Michiels
Michna Michnová Mićić Micillo Mička Mičková Micu Mielczarek Mielke Mielonen Mierzejewski Miezis
Miezītis Migisha Migliaccio Miglinieks Miglio Migliore Mignogna Miguel Mihai Mihaila Mihailescu
Mihailov Mihailova Mihailovs Mihál Mihalache Mihalachi Mihalcea Mihalik Mihálik Mihaliková
Miháliková Mihaljčić Mihaljec Mihálová Mihelič Mihhailov Mihhailova Miholjčić Mijačić Mijaković
Mijalčić Mijanić Mijatović Mijić Mijota Mijucić Míka Mikac Mikarić Mikelić Miķelsone Miķelsons Mikeš
Mikešová Miketić Mikhajlov Mikhajlova Mikhejev Mikhejeva Mikić Mikičić Mikitenko Mikkola Mikkonen
Miklaś Miklavčič Mikloško Miklošková Miko Mikodanić Mikołajczak Mikołajczyk Mikonjić Miková Míková
Mikula Mikulášek Mikulášková Mikulić Mikulík Mikulíková Mikulová Mikulski Mikuš Mikúš Mikušová
Mikúšová Mikuta Milačić Miladić Milak Milakić Milaković Milani Milanković Milazzo Milčić Milczarek
Milea Milekić Milella Milenić Milešić Miletić Mileusnić Milewski Milić Miličić Milijić Milikić
Milikšić Milinčić Milinić Milisavić Milišić Militaru Militello Miljanić Miljanović Milkić Millán
Mills Miloičić Milojčić Milojić Milojičić Milojkić Milota Milotić Milotová Milton Milunić Milušić
Mináč Mináčová Minah Minář Minařík Minaříková Minářová Minčić Mindić Mindru Mingarelli Miniailo
Minić Minjajlo Minniti Minnaar Mintzlaff Miodanić Miodrag Mionić Miotto Miovčić Mirabella Miramontes
Miranov Miranova Miražić Mirazizov Mirazizova Mircea Mirčetić Mirčić Mirea Mireles Mirga Mirgová
Mirić Mirjanić Mirkić Miron Mironov Mironova Mirosavić Miroshnychenko Mirosjnytsjenko Mirziyoyev
Mirziyoyeva Misāns Miščančuk Mišeljić Mishra Misiak Mišić Mišík Mišíková Misjin Misjina Miškić
Miśkiewicz Misojčić Misra Mistretta Mistry Mišurić Misztal Mital Mitanović Mitić Mitoš Mitranić
Mitrekanić Mitrić Mitrušić Mittal Mitter Mitterer Mitu Miya Mjasnikov Mjasnikova Mkhabela Mkhatshwa
Mkhize Mkhwanazi Mládek Mlađenović Mladić Mládková Mladžić Mlakar Mlambo Mlangeni Mlčoch Mlčochová
Mlejnek Mlejnková Mlikota Mlinar Mlinarič Młynarczyk Mncube Mngomezulu Mnguni Mnisi Moagi Mobolaji
Mocan Mocanu Moccia Mockenhaupt Močnik Modiba Modica Modise Modrić Mody Modzelewski Moede Moedl
Moeller Moens Moffa Mofokeng Moga Mogale Mogbadunade Moguenara Mohabir Mohale Mohan Mohanty Mohirov
Mohirova Mohlala Mohnacki Mohorič Mohrhard Mohylevska Mohylevskyi Mohylevskyj Moisei Moisejev
Moisejeva Mojica Mojsić Mojžiš Mojžíš Mojžišová Mojžíšová Mokoena Mokone Mokrá Mokrić Mokroš
Mokrošová Mokrý Mokwena Moldovan Moldovanu Moldoveanu Molefe Molenda Molenaar Molepo Molina Molinari
Molinaro Molitor Mollica Molnar Molnár Molnárová Moloi Moloto Molteni Moltsjanov Moltsjanova Molzan
Momčilović Momić Monaca Monache Monaci Monahan Mondragón Monnard Monni Monnier Monod Monroy Montag
Montagna Montagner Montalbano Montalto Montalvo Montanari Montanaro Montañez Montaño Montefusco
Monteiro Monteleone Montemayor Montemurro Monteros Monterosso Montes Montesano Montez Montéz Monti
Monticelli Montoya Moodley Moonsamy Moormann Moors Moosa Moosbrugger Morabito Moračić Moraes Morais
Moran Morán Morandi Morar Morari Moraru Moras Moravčík Moravčíková Moravcová Moravec Morávek
Morávková Morawo Morawski Morax Moraz Mordenti Mordhorst Moreau Moreira Morelli Moretić Moretto
Morgante Morgenstern Morhelfer Mori Moriconi Morini Morissette Morokvašić Morová Moroz Morozov
Morozova Morozovs Morra Morreale Morri Morrison Morrone Morvan Mosca Moscato Mosciski Moseley Moskal
Moskaliuk Moskaljuk Moslavac Mostert Mosti Motalo Motaung Motchebon Motičić Motisi Motl Motloung
Motlová Motriienko Motrijenko Motsepe Mottet Mottola Mõttus Motyčka Motyčková Motyka Motzenbbäcker
Moučka Moučková Moudrá Moudrý Moura Moya Moyo Mphahlele Mpofu Mqwebu Mráček Mračić Mráčková Mrak
Mrakić Mraz Mráz Mrázek Mrázková Mrázová Mrdić Mrkić Mrkonjić Mrkšić Mrkušić Mrkvička Mrkvičková
Mroczek Mroczkowski Mróz Mrozek Mrugalla Msibi Msomi Mthembu Mthethwa Mthombeni Mtolo Mtshali
Mtsweni Mubiru Mucalj Mucavac Muceniece Mucenieks Mucha Muchová Mučibabić Muciņš Muckenthaler Mudau
Mudrić Mudrinić Mues Mufizov Mufizova Mugisa Mugisha Muhammadov Muhammadova Muhar Muhonen Muhr
Muhsinov Muhsinova Muhtorov Muhtorova Muhwezi Muinat Muižniece Muižnieks Mujunen Mukalazi Mukaram
Mukherjee Mukhin Mukhina Mukhopadhyay Muktupāvela Muktupāvels Mulalira Mulas Mulaudzi Mulè Mulrain
Mulyani Munaro Munda Munguía Muni Munifyev Munifyeva Munišić Muñiz Munkaš Munoz Muñoz Muñóz Munsamy
Munshi Muntean Munteanu Munyagwa Munyai Muradbašić Muráriková Murati Muratore Muravjev Muravjeva
Muravjov Murawski Murazik Murčová Muresan Murganić Murgia Murillo Mūrniece Mūrnieks Muro Murodov
Murodova Murola Murolo Murru Murtas Murthy Murty Murungi Musat Muschg Musella Mushabe Musi Musiał
Mušikić Musil Musilová Musinguzi Musso Mustafoyev Mustafoyeva Mustapha Mustapää Musteata Mustika
Mustofa Musulmonov Musulmonova Musumeci Musy Muszyński Mutabuza Mutavdžić Mutiat Mutibarić Mutti
Muurinen Muwanguzi Muwonge Muyambi Muzaffarov Muzaffarova Muženjak Mužík Mužíková Mwesige Mwesigye
Myburg Myburgh Mydlo Mydlová Mühlbacher Mühleis Mykhailiuk Mykhajljuk Myklashevska Myklashevskyi
Myklasjevska Myklasjevskyj Myklukho Mykytiuk Mykytjuk Műller Müllerová Műllerová Müllner Myllypuro
Mylläri Myloslavska Myloslavskyi Myloslavskyj Münch Myška Myšková Mächtig Mäder Mäenpää Mägi Mäki
Mälk Mänd Männik Mäntylä Määttä Möcks Mögenburg Möhsner Mölder Möldner Möllenbeck Möllinger Mörsch
Möttönen Maahinen Maak Maake Månsson Mårtensson Nababan Nabaggala Nabakooza Nabaloga Nabankema
Nabasa Nabasirye Nabaweesi Nabayunga Nabbona Nabein Nábělek Nabimanya Nabise Nabow Nabukeera Nabunya
Nabuufu Nabuuso Nabwami Nabaale Nača Nadaškić Nader Nadig Nadkarni Nagar Nagarajan Nagi Naglav
Nagode Nagradić Nagulić Nagyová Nagypalfi Naicker Naidoo Naidu Naik Nainggolan Nair Najdić Najduk
Nájera Najkić Najman Najmanová Najmiddinov Najmiddinova Najmudin Nakabugo Nakabuye Nakafeero
Nakalamić Nakalanzi Nakalunda Nakasinde Nakasolya Nakasumba Nakato Nakaweesa Nakazibwe Nakiboneka
Nakić Nakidde Nakigozi Nakiguli Nakimbugwe Nakimuli Nakinobe Nakiridde Nakisige Nakitende Nakiyemba
Nakku Nakyagaba Nakyanzi Nakaayi Nalbantoğlu Nalubuga Nalubwama Nalukwago Naluyima Nalweyiso Nalwoga
Namaga Namaganda Namagembe Namatovu Nambeesan Nambi Nambogo Namboothiri Nambooze Nambuusi Namenya
Namiiro Namiķe Namiķis Namirembe Nampemba Nampijja Namubiru Namuddu Namugenyi Namugwanya Namukwaya
Namuleme Namulindwa Namutebi Nanaić Nanda Ñañez Nankindu Nankunda Nannen Nanni Nanteeza Nantongo
Nanvule Nanyanzi Nanyombi Nanyondo Nanyonjo Napierała Napitupulu Napoletano Napolitano Nappi Narain
Narančić Narandžić Narang Naranjo Narasimhan Narayan Narayanan Narcisi Narciso Nardi Nardo Narimonov
Narimonova Narine Narpati Naruka Narula Narváez Nascimento Nashiruddin Nasriddinov Nasriddinova
Nassimwba Nastas Nastase Nastasić Nastić Nastvogel Nasyiah Nasyidah Natali Natarajan Nath Nathania
Natsir Natukunda Naubert Naudé Naula Naulapää Naumann Naumov Naumova Navalušić Navarrete Navas
Navickienė Navrátil Navrátilová Nawrocki Nawrot Nayak Nayar Nayebare Nazareth Nazario Nazarov
Nazarova Nazifov Nazifova Nazrullohyev Nazrullohyeva Nazzaro Nazziwa Ncube Ncusi Ndaba Ndagire
Ndandali Ndao Ndaw Ndebele Ndhlovu Ndiaye Ndione Ndir Ndlovu Ndong Ndou Ndour Ndoye Ndukwu Neacsu
Neagoe Neamtu Nebioğlu Nebrigić Nečas Nečasová Nechita Necula Nedbal Nedbalová Nedelcu Nedić Nedinić
Nedoma Nedomová Nedvěd Nedvědová Neethling Negara Negoicić Negoita Negrea Negrete Negri Negrón Negru
Negruta Nehoda Nehru Neimke Nejedlá Nejedlý Nekić Nekrasov Nekrasova Nell Nemanjić Nemcová Němcová
Nemec Němec Němeček Němečková Nemes Nemet Nemeth Németh Nenadić Nenadov Nenadović Nenić Neoričić
Neretljak Neretniece Nerius Neruda Nešić Nesladek Nešpor Nešporová Nesterova Nesti Nesvadba
Nesvadbová Neto Neubauer Neubauerová Neubert Neuendorf Neuhauser Neuhold Neumair Neumannová
Neumanová Neumayer Neupert Neurohr Neuschwander Neuvonen Neuwirth Nevajdić Nevala Nevárez Nevenić
Neves Neveu Nezaj Nezval Nəzərov Ngân Ngcobo Ngcolosi Ngema Nghị Nghiêm Ngobeni Ngom Ngubane Nguèr
Ngụy Nguyễn Nguyenová Ngwazi Ngwenya Nhâm Nhậm Nhiệm Nhlapo Nhleko Niane Niang Niass Niasse Nica
Nicastro Niccolai Ničić Nicoara Nicolae Nicolaev Nicolay Nicolescu Nicoletti Nicolini Nicolò
Nicolosi Nicosia Nicotra Niculae Niculescu Nieddu Niederberger Niedermeier Niedra Niedre Niedziela
Niedzielski Niedźwiecki Niekerk Nieklauson Niemczyk Niemelä Niemiec Niemistö Nienow Nieuwoudt Nieves
Niewiadomski Nigam Niggeler Nigro Niinimaa Niinistö Niiranen Nijland Nijs Niketić Nikezić Nikiforov
Nikiforova Nikitić Nikitin Nikitina Nikkanen Niklaus Nikolajev Nikolajeva Nikolčić Nikolešić
Nikoletić Nikolic Nikolić Nikonov Nikonova Nikula Nikulainen Nimukunda Ninalowo Ninčić Ningrum Ninh
Ninić Niño Ninsiima Nišavić Nišić Niskala Nistor Nisukangas Nita Nitu Nitzsche Niukkanen
Nizomiddinov Nizomiddinova Nizomov Nizomova Njegić Njegrić Nježić Nkabinde Nkansa Nkansah Nkomo
Nkoojo Nkosi Nkrumah Nkuna Nkurunungi Noack Nobili Nobre Nocentini Nocera Nocerino Nodler Noël Noga
Nogueira Nohachevska Nohachevskyi Nohatsjevska Nohatsjevskyj Nojeem Nojkić Nokelainen Nokkonen Nolan
Noll Nolte Nõmm Nõmmik Nomvethe Nondlela Nông Nonyana Nordin Nordström Nori Noriega Normand Norris
Northoff Nortje Nosek Nosirjonov Nosirjonova Nosirov Nosirova Noskov Noskova Nosková Nosov Nosova
Notaro Notkonen Nousiainen Nová Novac Nováček Novačikić Nováčková Novak Novák Nováková Novaković
Novalušić Novarlić Novčić Novelli Novello Nović Novičić Novikov Novikova Novitasari Novosad
Novosadová Novotná Novotný Nový Nowacki Nowaczyk Nowakowska Nowakowski Nowicka Nowicki Nowiński
Nowosadek Nožinić Nozulu Nsamba Nsele Nsia Ntanzi Ntiamoa Ntim Ntombela Ntshangase Ntuli Nucci
Nucera Nugraha Nugroho Nukka Numanoğlu Nummelin Nunes Núñez Nuotio Nuraini Nurbekov Nurbekova
Nurdiyanti Nuriddinov Nuriddinova Nurkkala Nurlaela Nurlanov Nurlanova Nurme Nurmela Nurmi Nurminen
Nurminiemi Nurmsalu Nusratov Nusratova Nusratullohyev Nusratullohyeva Nussbaumer Nußbaumer Nussbeck
Nuutti Nuwagaba Nuwamanya Nuzzo Nwachukwu Nwogu Nwuzor Nxumalo Nyame Nyanda Nyantakyi Nyathi Nyeko
Nykänen Nytra Nyaako Nzimande Närvälä Näätänen Oancea Obeng Oberbrunner Oberem Obergföll Oberholzer
Oberlin Obermaier Oberman Obiageli Obianuju Obidov Obidova Oblak Obol Obrenić Obrežanac Obšut
Obšutová Ocasio Occhipinti Ochoa Ochs Ochse Ocokoljić Odavić Odehnal Odehnalová Odeke Odendaal
Odermatt Odetola Odilyev Odilyeva Odintsov Odintsova Odobašić Odunayo Odunsi Odžić Oeser Ofner Ofori
Ofosu Oggiano Ogindan Oginni Ogulana Ogunbamigbe Ogunbanwo Ogunbiyi Ogunbo Ogunde Ogunwande Ogunwobi
Ogunyeye Oikkonen Oikonen Oinonen Ojamäki Ojanen Ojaniemi Ojdanić Ojeda Ojkić Ojua Oketić Oklobdžija
Okolić Okonkwo Okpattah Oksala Oksanen Oktavian Oktaviani Oktovian Okulić Okumu Okumuringa Okumuş
Okuneva Okunola Okur Okyere Olabode Oladeji Oladimeji Oladipupo Olah Oláh Oláhová Olaiya Olaoluwa
Olari Olarić Olariu Olaru Olasunkanmi Olasupo Olawale Olbina Olbrich Olczak Oleinic Olejniczak
Olejnik Olesk Olić Olimov Olimova Oliņš Oliphant Olivares Olivárez Olivas Oliveira Olivera Oliveri
Olivi Olivieri Oliviero Olivo Olivová Oljačić Ollikainen Ollila Ollinen Ollivier Olmos Olofsson
Olowokeere Oloyede Olszewska Olszewski Oltean Olteanu Olubode Olubukola Olubunmi Olufeyikemi
Olugbayila Olujić Olujimi Olukotun Olukunga Olumide Olusanya Olutola Oluwagbemi Oluwakemi
Oluwanisola Oluwaseun Oluwaseyi Oluwashina Oluwatosin Olvera Omadov Omadova Omani Omidina Omobolaji
Omobolanle Omojola Omolara Omotoso Omowale Ondra Ondráček Ondráčková Ondrašek Ondrejková Ondricka
Ondrišová Ondrová Ondruš Ondrušová Onič Onohinosen Onose Ontiveros Onyinyechukwu Oommen Oosterhuis
Oosthuizen Opačić Opalić Oparinde Oparušić Opega Openko Opeyemi Ophey Opio Opitz Opoku Oppenheimer
Opperman Oppliger Oppong Oprea Oprić Opricić Opricović Oprikić Opris Opsenica Opuić Opuku Opuvačić
Oqilyev Oqilyeva Oquendo Orak Oraloğlu Oraovčić Orašanin Orav Oravainen Oravala Oravcová Oravec
Orbán Orbanić Orbay Ordoñez Ordóñez Orefice Orekhov Orekhova Orellana Orgulan Orifov Orifova
Orishaba Orlandi Orlandić Orlić Orlova Orlović Orłowski Ornelas Oropeza Orosco Orosz Orozco Orrù
Orság Orságová Oršanić Orsini Orsós Ortenzi Orth Orthmann Ortiz Ortíz Ortner Ortolani Orzechowski
Osadko Oschkenat Osei Osenberg Oshin Osiki Osinski Osiński Osipov Osipova Osis Oškalns Oslejová
Osmajlić Osmak Osmanlić Osorio Ossowski Ostendarp Ostervald Ostojić Ostrovska Ostrovskis Ostrowska
Ostrowski Ostuni Ostwald Osuagwu Osuntokun Oswald Otabekov Otabekova Otáhal Otáhalová Oťapková
Otartić Otčenáš Otčenášová Otero Otiwa Otsamo Ottaviani Ottaviano Ottonello Otuo Ouma Outinen Ovaska
Ovčina Ovtsjinnikov Ovtsjinnikova Owais Owczarek Owokoniran Owolabi Owoyemi Owusu Oyadiran Oyaifo
Oybekov Oybekova Oyebola Oyelude Oyeniyi Oyetoro Oyeyemi Oyinkansola Oyinlola Ožanić Ozansoy Ozere
Ozers Ozimić Ozodbekov Ozodbekova Ozodov Ozodova Ozola Ozoliņa Ozoliņš Ozols Ozuna Pabērzs Pabón
Pačanin Pačariz Pacheco Pacher Paci Pacifici Pacifico Pacini Pacocha Paczkowski Padar Padayachee
Pađen Padić Padilha Padilla Padmanabhan Padmasari Padovan Padrão Padrón Padula Paduraru Paegle Paes
Paesler Páez Pagac Paganelli Pagani Pagano Pages Pagliai Pagliuca Pahajoki Pahanić Pahert Pahkasalo
Pahutiak Pahutjak Paimo Paiva Pajagić Pająk Pajčić Pajeska Pajić Pajičić Pajkić Pajkurić Pajonk
Pajtić Pajtl Paju Pajunen Pakalniete Pakalnietis Pakarinen Pakhomov Pakhomova Pakola Paksüt Pakuła
Pala Palacios Palačković Palacz Paladi Paladini Palalić Palamarchuk Palamartsjuk Palan Palangetić
Palano Palašti Palastri Palavestra Palazzolo Paleček Palečková Palić Paligorić Palii Palij Palija
Palikuća Pališaški Paljević Pałka Palladino Pallas Pallentin Pallotta Palmeri Palmieri Palmisani
Palmisano Palola Palombi Palombo Palomo Palomäki Paltere Palters Paluch Palumbo Pammer Pana Panait
Panaro Panasiuk Panasjuk Panchal Pančić Pandey Pandolfi Pandya Pandžić Panek Pánek Panetta Panežić
Panfilov Panfilova Pangestu Panić Panicker Panico Paninčić Panišić Panjak Panjević Pánková Panov
Panova Pantano Pantelić Pantić Pantoja Panza Panzeri Panzig Paola Paolella Paoletti Paoli Paolicelli
Paolillo Paolini Paolino Paolo Paolucci Paone Paonessa Papak Papaleo Papapietro Papež Papežová Papić
Papini Pappalardo Paprić Papulić Paradiso Paramentić Paraschiv Parashchuk Parasjtsjuk Paraušić
Paravinja Pardeshi Pardini Pardo Paredes Parekh Parente Pariggiano Parikh Parise Parisi Parisian
Parivodić Pařízek Pařízková Parkkonen Parlić Parlier Parmaković Parmar Parmentier Parmer Parnell
Parojčić Parović Parra Parrinello Parrino Parsa Partida Parts Partyka Parun Parvu Pašagić Pašalić
Pasat Pasca Pascale Pascali Pascarella Pascari Pascaru Paschke Pascu Pascucci Pašek Pašeková Pašić
Pasichnyk Pasini Pasitsjnyk Paška Paško Pašková Pasqua Pasquale Pasquali Pasquier Pasquini
Passarelli Passeri Passero Passuello Pastar Pasternak Pastore Pastorelli Pastorino Paszkowski
Pásztor Patača Patačić Patafta Pataki Patanè Patarac Pátek Patel Paterson Pathak Pather Patil Patila
Patiño Patko Pátková Patković Patla Patočka Patočková Patrascu Patriarca Patrnogić Patrone Patrun
Patruno Patti Patzwahl Paucek Paukner Pauko Pauková Pauković Paulauskas Paulauskienė Paulová Paulse
Pauļuka Pauļuks Paun Paunić Paunković Pauw Pauwels Pavani Pavčić Pavel Pavelek Pavelić Pavelka
Pavelková Pavelová Pavešić Pavić Pavičić Pavlačić Pavlas Pavlasová Pavlekić Pavlenko Pavletić Pavlič
Pavlica Pavlíček Pavličić Pavlíčková Pavlicová Pavlík Pavlíková Pavlikovská Pavlikovský Pavlin
Pavliuk Pavliv Pavljuk Pavlov Pavlová Pavlović Pavlovska Pavlovskis Pavlů Pavlyshyn Pavlyshyna
Pavlysjyn Pavlysjyna Pavone Pavrlišak Pavúk Pavúková Pawelec Pawlak Pawlicki Pawlik Pawlikowski
Pawłowska Pawłowski Payet Pazdera Pazderová Pazmanj Peaquin Pećar Pece Peček Pečeničić Pecha
Pecháček Pecháčková Pechová Pecić Pećina Pecka Pecková Pečnik Pecora Pecoraro Pecorella Pede Pedone
Pedraza Pedrazzini Pedroni Pedrosa Pedrotti Pedroza Peebo Peeters Peetre Peixoto Pejčić Pejić
Pejičić Pejušić Pekař Pekárek Pekárková Pekařová Pekkala Pekkan Pekkarinen Pektemek Peláez Pelagić
Pelayo Pelc Pelcová Pelikán Pelikánová Pelkonen Pellecchia Pelletier Pellicano Pellicanò Pellitteri
Pelšs Peltier Peluso Peña Penčić Pencis Pendić Pendyk Penezić Penić Peniķis Penjišević Pennanen
Pennestrì Pennilä Penović Pentikäinen Penttilä Penz Penzo Peović Pepe Pepelčević Pepić Perales
Peralta Peran Perčić Perdana Perea Perego Perenić Pérez Perić Peričić Perilli Perin Peřina Perini
Peřinová Perišić Perjaničić Perkić Perko Pērkona Pērkons Perković Perlaš Permadi Permata Perna
Pernica Pernicová Perniö Peron Peroni Perotić Perotti Peroutka Peroutková Perra Perret Perri Perrier
Perrin Perrini Perrone Perrot Perrotta Perroy Perša Persad Persaud Pertiwi Perugini Perumal
Peruničić Peruzzi Pesaresi Pesce Pešek Peselman Pešić Peška Peško Pešková Pesola Pesonen Pešorda
Pession Pešta Pestov Pestova Peštová Petcu Petek Péter Peterka Peterková Peterson Pētersone
Pētersons Petitjean Petito Petkanić Petliura Petljura Petr Petrák Petráková Petralia Petrarca Petráš
Petrášová Petrauskaitė Petrauskas Petrauskienė Petrausks Petre Petrea Petrella Petrelli Petrenko
Petrescu Petrić Petrič Petříček Petričić Petříčková Petrijevčanin Petřík Petrikić Petříková Petrini
Petrinšak Petriševac Petriv Petrone Petronić Petronio Petrov Petrova Petrová Petrovac Petrovic
Petrović Petrovič Petrovická Petrovický Petrovska Petrovskis Petrů Petrucci Petrušić Petruška
Petrušková Petryn Petryna Petryshyn Petryshyna Petrysjyn Petrysjyna Petukhov Petukhova Petyk Petz
Petzold Peulić Peuranen Peuraniemi Pezzella Pezzi Pfannerstill Pfeffer Pfeifer Pfersich Pfingsten
Pfister Pfleger Pflieger Pflügner Phạm Phamová Philipp Philippe Phillips Phiri Phùng Phương
Piacentini Piaget Piana Pianese Pianigiani Piasecki Piątek Piątkowski Piazzolla Pibiri Picard
Picariello Picchi Piccinini Piccione Picco Piccoli Pícha Pichardo Pichlmaier Pichon Píchová Pictet
Piechota Pieczek Piekarski Pienaar Pieper Pieri Pierini Pierro Piesker Pieters Pieterse Pietersen
Pietilä Pietras Pietro Pietruszka Pietrzak Pietrzyk Pietsch Piette Piga Pignatelli Piguet Piha
Pihlak Piho Piip Piippola Piirainen Pikić Pikkarainen Pilař Pilařová Pilarski Pilát Piłat Pilato
Pilátová Pilindavić Piljagić Pillai Pillay Pillitteri Pilz Pimentel Piña Pinardi Pineau Piñeiro
Pingpank Pinheiro Pinho Pini Pinnock Pintar Pintarič Pintea Pinter Pintér Pintilie Pintus Pinzari
Pinzaru Piórkowski Piotrowicz Piotrowska Piotrowski Piperčić Pipitone Pippig Pīrāgs Piras Pirc
Pircher Piredda Pires Pirić Pirivatrić Pirnat Piron Pirone Pirošová Pirotte Pirrello Pirrone
Pirttikangas Pirvu Píša Pisani Pisano Pisarević Pisarić Pischedda Pisciotta Piscitelli Piscopo
Piškorjanac Píšová Pisu Pithey Pitinac Pitschugin Pittalis Pitulić Pitzalis Piva Pivar Pivetta
Pivoňka Pivoňková Piwowarczyk Pizarro Pizzi Pizzimenti Pizzitola Pizzo Pizzuti Pjanić Pješčić
Pješivac Pjević Plaček Placento Plachá Plachý Plačić Placinta Plačko Plačková Plahinek Plakalović
Plaksii Plaksij Plamadeala Plamenac Planić Planinčić Plantak Plaščar Plaskur Platania Platanić
Platon Plattner Platzer Plaude Plaudis Plauk Plautz Plavić Pļaviņš Plavkić Plavljanić Pļavniece
Plavšić Plazinić Plazonja Plazonjić Plch Plchová Plećić Plejo Plekanec Plekanecová Plemić Pleša
Plesca Pleška Pleskonjić Plessis Pletsch Plintić Plisnić Pljakić Pljevaljčić Pločić Plomb Płonka
Plooy Ploskić Plotnieks Plotzitzka Plšek Plšková Pluhař Pluhařová Plūme Pluta Pobulić Poçan Pocius
Pociūtė Pocrnja Podbarac Põder Podgoršek Podgórski Podhradská Podhradský Podinić Podkonická
Podkonický Podnar Podniece Podnieks Podpadac Podraščić Podrić Podzimek Podzimková Podziņa Podziņš
Poehn Poeschl Pogačar Pogačić Pogačnik Poggi Poggio Pogorzelski Pohl Pohland Pohle Pohlová Pohtamo
Pohyba Poikāns Pointner Poirier Pojkić Pokorná Pokorny Pokorný Poláček Polách Poláchová Poláčková
Polák Poláková Polančec Polanco Polanská Polanský Polášek Polášková Polat Põld Polese Poletti Poli
Poliak Poliaková Polić Polidori Polifka Polimeno Polishchuk Polisjtsjuk Polito Polívka Polívková
Polizzi Poljakov Poljakova Pollak Pollich Pollina Pollmächer Pollock Polomčić Polšak Polugić
Polverino Pompei Pompili Pompilio Poncelet Ponitzsch Ponjavić Ponomarchuk Ponomarenko Ponomarev
Ponomareva Ponomariv Ponomarjov Ponomartsjuk Ponti Poore Popa Popadić Poparić Popčić Popelka
Popelková Popescu Popławski Popov Popova Popović Popovici Popovičová Popržan Popusoi Porcari Porcu
Porgante Porgants Porkkala Pormalis Poronen Poropudas Porras Porta Porth Portillo Portmann Poryvai
Poryvailo Poryvaj Poryvajlo Porębski Posch Poschmann Poska Pospíchal Pospíchalová Pospíšil
Pospíšilová Poštić Postica Postiglione Postma Postolachi Potapov Potapova Potebenko Potgieter
Pothuvaal Potier Potkonjak Potnar Potočar Potočnik Pototska Pototskyi Pototskyj Potrebić Pottel
Pottier Potůček Potůčková Poulain Pouros Pourová Pouye Povše Powell Powlowski Poyrazoğlu Požarac
Poznanić Poznić Pozo Pozzi Pozzo Prabhakar Prabhu Prabowo Prachař Prachařová Pradana Pradhan
Pradipta Prado Prah Prajapat Prakasa Prakatur Prangart Pranowo Prasad Prasasta Prášek Prasetya
Prasetyo Prashad Prášková Prastuti Pratama Pratesi Praticò Pratiwi Prauliņa Prauliņš Pravdić Prayoga
Pražák Pražáková Pražić Prchal Prchalová Prebil Prebiračević Preciado Preda Predić Prediger Predin
Predojev Predojević Predovic Predović Predragović Preez Prekić Prelić Preloščan Prempeh Prencipe
Prendić Preočanin Prepelita Prerad Preradović Prešeren Prešić Pressler Presti Prete Pretkalniņa
Pretkalniņš Pretorius Preuk Preuß Prevost Preziosi Priadun Pribić Pribišić Přibyl Přibylová Pridāne
Pridāns Priede Priedīte Priedītis Priemer Prieto Prigodić Příhoda Příhodová Prijić Prikić Přikryl
Přikrylová Primožič Principato Pringle Prinsloo Prinz Prisacari Prisacaru Prisco Prišić Privitera
Prjadun Prkosovački Procházka Procházková Procopio Procter Prodan Prodanić Prohaska Proietti Prokeš
Prokešová Prokhorov Prokhorova Prokić Prokop Prokopić Prokopová Prolić Prosacco Prošek Prošić Proske
Prošková Protić Provazník Provazníková Provenzano Pršendić Průcha Průchová Pruginić Prunić Prus
Průša Průšová Pruteanu Pruvost Pryhoda Pryimak Pryjmak Prytula Pržić Przybył Przybyła Przybylska
Przybylski Przybysz Pšenička Pšeničková Ptáček Ptáčková Ptak Ptičar Pualić Pucci Puccio Pūce
Puchalski Pucher Pudarić Puddu Pudjiastuti Puente Puggioni Pugliese Pugliesi Puglisi Puhakainenä
Puhakka Puharić Puhvel Puig Puiu Pujāts Puķe Puķīte Puķītis Pukkila Puleo Pulido Pumpurs Punišić
Puolakka Pupák Pupáková Pūpols Pupurs Purdy Purešić Purić Puriņš Purišić Purnama Purnawarman
Purnawati Purnis Purohit Purviņš Purwadi Purwanti Pury Puscas Pusch Pušeljić Puškarčuk Puskás Puškáš
Puslojić Pušnik Puspasari Puspita Putinčanin Putnik Putniņa Putniņš Putri Putzolu Puuperä Puusepp
Puvačić Puvalić Puzavac Puzigaća Pühringer Pytel Pütsep Pyykkö Pyykkönen Päivälä Päivärinta Pärn
Pääkkönen Pääsuke Pöche Pöge Pöll Pöllönen Pölzl Pöntinen Pöschl Pöysti Paajanen Paakkanen Pålsson
Paananen Paar Paas Paasikivi Paasilinna Paasonen Paavola Qasımova Quách Quaglia Quản Quaranta Quarta
Quartenoud Quartey Queirós Queiroz Quesada Quevedo Quezada Quigley Quinn Quinodoz Quiñones Quiñónez
Quinta Quintairos Quintana Quintanilla Quintero Quinto Quiros Quiroz Quiróz Quitzon Quliyev
Rabenstein Rabić Rabljenović Rach Rachmawati Racić Račić Racordon Rácová Racu Rácz Raczyński
Radančić Radebe Radecki Radeljić Radešić Radetić Radhakrishnan Radić Radičić Radičová Radigović
Radijevac Radikić Radin Radinović Radisavčević Radisavić Radisavljević Radišević Radišić Radivojac
Radivojša Radivojšić Radl Radlović Radmanović Radnić Radoi Radoičić Radojčić Radojičić Radojkić
Radomirović Radomski Radonić Radonja Radonjanin Radonjić Radosavkić Radotić Radová Radovac Radovanac
Radovanković Radovanlija Radovanov Radtke Radu Raducić Radukić Radulaški Radulescu Radulić Radulj
Raduljčić Raduljesković Raduljević Radulović Radušić Radusilović Radusinović Raduški Radvanji
Radziņa Radziņš Rael Raes Rafailović Raffa Rafidyev Rafidyeva Raghavan Rago Ragone Rahardian Rahayu
Rahimah Rahimov Rahimova Rahka Rahkala Rahmawati Rahn Raich Raičić Raifyev Raifyeva Railean Raileanu
Railić Raimondi Raimondo Raiski Raiskio Raitanen Raittila Rajabov Rajabova Rajačić Rajagopal
Rajagopalan Rajan Rajasa Rajata Rajčetić Rajčević Rajčić Rajh Rajić Rajičić Rajlić Rajs Rajš Rajšić
Rajtek Raju Rakanović Rakarić Rakas Raketić Rakezić Rakić Rakinić Rakitić Rakonić Raková Raković
Rakowski Rakušić Ralbovski Raletić Ralić Raljić Rallo Rama Ramač Ramachandran Ramadhani Ramakrishnan
Raman Ramanathan Ramaswamy Rambaldi Rambousek Rambousková Ramella Ramić Ramires Ramírez Ramkissoon
Ramnarine Ramón Rampazzo Rampersad Rampersaud Ramroop Ramšak Ramson Ramu Ramziddinov Ramziddinova
Rancāns Rančić Randazzo Ranđić Randunković Raneri Ranftl Ranganathan Rangelov Ranieri Raniolo
Ranisavić Rankić Raņķis Ranta Rantamaa Ranucci Ranz Raonić Rapaić Rapajić Rapala Rapisarda Raposo
Rapovac Rapuano Raščanin Rascón Rašetarević Rašetić Rašević Rashidov Rashidova Raši Rasić Rašić
Rasila Rasinac Raška Rašková Rašljić Rašović Raspopović Raspudić Rastogi Rasulić Rataj Ratajczak
Ratajová Ratke Ratkelić Ratkovčić Ratković Ratniece Ratnieks Ratti Raubuch Rauch Raucher Raud
Raudsepp Raufyev Raufyeva Rauhala Rauhanen Raukuc Raulić Rausch Rauscher Rausis Rauso Rautaporras
Rautavirta Rautenbach Rautenkranz Rautio Ravaioli Raval Ravi Ravilić Ravshanov Ravshanova
Raxmatullohyev Raxmatullohyeva Raya Rayhan Raynaud Raynor Razić Razo Razumenić Rebane Reber Recchia
Rečević Rechberger Redaelli Reddy Redl Redondo Redžić Regalado Rege Regnier Regodić Regulić Řeháček
Řeháčková Rehak Řehák Řeháková Řehoř Řehořová Rehu Rehwagen Reiber Reich Reichardt Reichel Reichert
Reichl Reichling Reif Reifenrath Reilly Reimann Reinberg Reindl Reinelt Reinika Reinikainen Reinikka
Reiniks Reinisch Reinke Reinsalu Reischl Reiterer Reitze Reizniece Rekalić Rekomaa Reljić Remeš
Remešová Remeta Remetić Rempel Renard Renčar Renda Rendón Rendra Rendulić Renk Rennich Renovčević
Renovica Rensburg Rentería Rentz Renz Renzi Repac Repašić Repetto Repija Repiská Repiský Repo Repola
Reppin Repše Requena Resch Resele Reséndez Resimić Resković Resnik Reşo Restivo Restle Retzke Reuber
Reumann Reusse Revenco Reymond Reyna Reynaud Reynold Reynolds Reynoso Řezáč Řezáčová Rezek Rezende
Rezková Řezníček Rezníčková Řezníčková Rəhimov Rəşidova Rhoden Ribar Ribarić Ribaupierre Ribeiro
Ribič Riboškić Riccardi Ricci Ricciardi Riccio Riccobono Richards Richardson Richter Richterová
Richtr Richtrová Ridolfi Riđošić Rieder Riediger Riedl Riedler Rieger Riegler Riekmann Riekstiņa
Riekstiņš Riepl Riera Riermeier Rieser Riester Riethmüller Rietman Rietmüller Rietscher Riggi Riggio
Righetti Righi Rigoni Říha Říhová Riikonen Rijnieks Rikhotso Rimai Rimmanen Rinaldi Rinčić Rincón
Ringlóciová Rinta Rintamäki Riojas Riolo Ríos Riou Riparbelli Ripken Rippin Risimić Ristanić Ristić
Ristilä Riszdorfer Ritari Ritchie Rītiņš Ritosek Ritschel Ritsma Ritter Rittgasser Rittweg Ritz
Rivas Rivera Rivero Riviere Riyanti Riznić Rizvonyev Rizvonyeva Rizza Rizzi Rizzo Rjabov Rjabova
Rmandić Rnić Roba Robak Roberti Roberts Robertson Robežnieks Robledo Robles Robu Roca Rocca Rocchi
Rocco Rochaix Rochat Roche Rocher Rockmeier Ročkomanović Rodarte Rodehau Rodić Rodigari Rodionov
Rodionova Rodowski Rodrígez Rodrigues Rodríguez Rodríquez Roecker Roels Roga Rogahn Rogala Rogalski
Rogers Roggatz Rogić Roglić Rogolino Rogonjić Rogov Rogova Rogowski Rogoz Rogulić Rogulja Rohan
Rohländer Rohner Rohrer Roig Rojas Rojek Rojo Rokko Roknić Rokossa Rokpelnis Roksandić Roksić Rokvić
Rold Roldan Roldán Roleder Roljić Rollo Roloff Rolón Romagnoli Romaguera Román Romanchenko Romančík
Romančíková Romanciuc Romanelli Romanić Romaniello Romanini Romaniv Romano Romanov Romanova
Romanovska Romanovskis Romanowski Romantsjenko Romanyshyn Romanyshyna Romanysjyn Romanysjyna
Romčević Romei Romej Romenets Romero Romić Romo Romochko Romotsjko Romy Rondinone Rondoni Rondović
Ronis Ronkainen Roob Rooba Roolaid Rootare Rooyen Roponen Rosado Rosales Rosandić Rosario Rosas
Rosati Rosca Roschinsky Rosenauer Rosenbauer Rosenbaum Rosenberger Rošević Rosi Rosiak Rosić
Rosiński Roškić Rosksch Rossberg Rosselli Rosset Rossetti Rossini Rossler Rossouw Rosu Rotari Rotaru
Rothe Rothenbacher Rother Rotolo Rotondo Rotundo Roubal Roubalová Rougemont Roulin Rous Rousová
Roussel Rousset Rovčanin Rowe Roybal Royer Rožac Różański Roze Rozenbaha Rozenbahs Rozenberg Rozgić
Rožič Roziņš Rozīte Rozītis Rozjkov Rozjkova Rožkalne Rožkalns Rožlapa Rozman Rožman Rozputnia
Rozputnii Rozputnij Rozputnja Rozsypal Rozsypalová Różycki Rubalema Rubene Rubenis Ruberto Rubino
Rucco Ruch Ruciński Ruckdeschel Rudan Rudić Rudinski Rudnicki Rudolfová Rudolph Rudonjić Rudziński
Rudzīte Rudzītis Rudzki Ruecker Rueda Ruelas Rúfus Ruggeri Ruggieri Ruggiero Ruhanen Ruiter Ruiz
Ruíz Rullis Rumenić Rummo Rūmnieks Rumpf Rumpunen Runce Runcis Rundić Runjajić Runolfsdottir
Runolfsson Runte Runtti Ruohoniemi Ruonala Ruonansuu Ruotolo Ruotsalainen Rupnik Rupp Rupprecht
Rusakov Rusakova Rusalić Rušanoski Rusciano Rusiimwa Rusin Ruškić Rusnac Rusová Russel Russo Russu
Rustamov Rustamova Rusu Rutar Rutešić Rutherford Rūtiņš Rutkowska Rutkowski Rutonić Ruuhonen
Ruuskari Ruusula Ruutti Ruvalcaba Ruvidić Růžek Ružić Ružičić Ružička Růžička Ružičková Růžičková
Růžková Ružojčić Rwabyoma Ryba Rybakov Rybakova Rybár Rybář Rybarczyk Rybárik Rybáriková Rybárová
Rybářová Rybicki Rybníček Rybníčeková Rybová Rücker Rüdiger Rýdl Rýdlová Rüegg Ryhänen Ryjikh Ryšavá
Ryšavý Rüter Ryti Rüttimann Ryysyläinen Rüütel Rüütli Ryzih Rzepka Rädler Räikkönen Räisänen Räntsch
Rätsep Röder Rödiger Römer Röse Röthlisberger Röttger Raabe Raag Raappana Raatikainen Raatila Sabaly
Sabatino Sabato Sabau Sabbatini Sabdat Sabharwal Sabia Sabian Sabino Sabljak Sabljić Sabolčec
Sabolski Sabonis Sabri Sacchet Sacchetti Sacchi Saccone Sachar Sachdev Sachdeva Sachse Sadiki
Sadílek Sadílková Sadio Sadıklar Šadl Sadloňová Sadović Sadowska Sadowski Sadriddinov Sadriddinova
Sadžak Saefullah Sáenz Sáez Šafář Šafarić Šafařík Šafaříková Šafářová Safiryev Safiryeva Safitri
Saflanis Safo Safonov Safonova Safoyev Safoyeva Šafránek Šafránková Sagadi Sagafe Sagar Šagodić
Sagonas Saha Saheed Sahin Şahin Sahner Sahni Saia Saidi Saidov Saidova Saienko Saikkonen Saile
Sailer Saini Saito Saiz Sajenko Šajinović Šajtoš Sakalauskas Šakanović Sakho Šakić Šakotić Saksala
Saladino Salahudin Salako Salamone Salas Salatić Salatiello Salcedo Salcido Saldaña Saldivar Šálek
Salemi Salemme Salenius Salgado Salie Salierno Šalinić Saliņš Salis Šálková Sall Salmela Salmelainen
Salmiņa Salmiņš Salnis Salohov Salohova Salolainen Salomone Saloranta Salow Salsabilla Salumäe
Salvadori Salvati Salvatore Salvatori Salvi Salvucci Salzano Salzer Salzmann Sama Samac Samancı
Samandarov Samandarova Samaniego Samardžić Samardžija Šamatić Samb Sambe Sambou Samek Sámel Sámelová
Samiryev Samiryeva Samková Sammartano Sammartino Sammert Samohod Samohodaj Samojlov Samojlova
Samolov Samolovac Samosir Sampath Samra Šamšalović Samsonov Samsonova Samsonová Samuels Samulin
Sanabria Sanadrović Sanches Sancho Sanctis Šanda Sandalcı Sandalj Sandić Sando Sandor Sándor Šandová
Sandoval Sandu Sané Sanfilippo Sanford Sangha Sanghvi Sani Sankar Sankaran Sannala Sannino Sansone
Santacruz Santamaria Santamaría Santana Santanen Santangelo Santarelli Santarossa Santarsia
Santarsiero Santi Šantić Santillán Santilli Santinelli Santini Santis Santoni Šantor Santori Santoro
Santoso Santucci Sanusi Sanz Sapardić Šapić Sapienza Saponaro Šaponić Šaponjić Saporito Saptono
Šapurić Saputra Saputri Sarabia Saracino Saraf Saragih Saraiva Saramandić Šarančić Sarapuu Saraste
Sarasvuo Saraswati Sarbu Sardella Sardina Sardorov Sardorova Šargač Sarić Šarić Sarı Sarıoğlu Sarkar
Šarkić Sárközi Sarna Sarnataro Sarno Šaronjić Sárová Sarpong Sarr Sarraf Sarti Sartori Šaruga
Sarvari Sarvarov Sarvarova Šašek Šašić Šašková Sassano Sasso Sastry Satarić Sathe Satner Satria
Satta Sattelmaier Satterfield Sattler Sauceda Saucedo Sauerland Saukko Sauliete Saulietis Saulīte
Saulītis Saumweber Saussure Sauvage Savandić Savary Savatić Savčić Savciuc Savelić Saveljev
Saveljeva Saveljić Savevski Savić Savičić Savin Savina Savini Savioja Savkić Savoca Savoia Savova
Savu Savurdić Savytska Savytskyi Savytskyj Sawayn Sawhney Sawicka Sawicki Saxena Saygıner Sazonov
Sazonova Sbrana Scaglione Scala Scalia Scalise Scalzo Scano Scanu Scarano Scardino Scarpa
Scarpellini Schachinger Schachner Schacht Schade Schaden Schaffarzik Schaffer Schahbasian Schalkwyk
Schaller Schamberger Scharf Schatz Schaub Schauer Schedler Scheepers Scheffler Scheiber Scheidegger
Schejbal Schejbalová Schelk Schellenbeck Schembera Schenk Scherbarth Scherer Scherini Schermann
Scherrer Schersing Schettino Scheucher Scheurer Scheuring Scheytt Schiavi Schiavo Schiavon Schiavone
Schiefer Schielke Schieskow Schifano Schildhauer Schillaci Schima Schimmel Schimmer Schindler
Schindzielorz Schinner Schiopu Schipper Schirmer Schirrmeister Schirru Schlager Schlatter Schlawitz
Schlechtweg Schlegel Schley Schlicht Schlitzer Schlögl Schmalzle Schmeler Schmidtchen Schmidtová
Schmied Schmitt Schmitz Schmuhl Schnabl Schneeberger Schneiderová Schneidrová Schnelting Schnider
Schnieder Schniedermeier Schnyder Schnürer Schober Schoberg Schoch Schoeman Schoen Scholtz Schonberg
Schondelmaier Schorderet Schorr Schott Schottmann Schouren Schowalter Schrader Schramm Schranz
Schreiter Schrepfer Schroder Schröter Schuermann Schuff Schuh Schuhaj Schuldt Schuler Schulist
Schuller Schulte Schultze Schulze Schumann Schumm Schupp Schuppe Schuri Schuster Schutte Schutzbach
Schwab Schwaiger Schwaighofer Schwalm Schwanbeck Schwandke Schwanitz Schwarthoff Schwarzer
Schwarzkopf Schwarzmeier Schwarzová Schwatlo Schweiger Schweighofer Schweisfurth Schweitz Schweizer
Schwennen Schwerdtner Schwidde Schwirkschlies Schwizgebel Schwuchow Schüler Schüpbach Schüppel
Schürch Schütte Schütz Schütze Schäfer Schäffel Schäffer Schäning Schär Schärer Schöckel Schön
Schönball Schönbeck Schönenberger Schönfeld Schönherr Schönlebe Schöpf Schötz Sciacca Scocco
Scognamiglio Scopece Scorza Scotti Scripnic Scrofani Scuderi Scurtu Scutaru Sebastiani Šebek Šebela
Šebelová Sebenji Šebesta Šebestová Šebková Secchi Secci Sechi Secrieru Šeda Sedarević Sedillo Šedivá
Šedivý Sedláček Sedláčková Sedlák Sedláková Sedlář Sedlářová Sedlenieks Sedliak Sedliaková Šedová
Seebacher Seeger Seelig Šegavčić Segers Segliņa Segliņš Ségnane Šegota Seguin Segunmaru Sehgal Sehls
Sehnal Sehnalová Seibold Seiders Seidlová Seifert Seifertová Seigel Seiļs Seitz Sējēja Sējējs
Sekandi Sekanić Sekanina Sekaninová Sekhon Sekinat Šekularac Sekulić Selenić Seleznev Selezneva
Seleznjov Seliverstov Seliverstova Selänne Semande Seme Semenochko Semenotsjko Semenov Semenova
Semerád Semerádová Semeraro Semeshchuk Semesjtsjuk Semisch Semjonov Semjonova Semprini Senatore
Sendrić Sène Senghor Sengupta Senić Šenica Seničić Šenk Senkel Senko Senková Šenková Sentić
Senzangakhona Sepe Sepetçi Sepp Seppelin Seppälä Seppänen Sepúlveda Serafin Serafini Serafino Serban
Serdiuk Serdjuk Sereda Seremet Serfontein Sergejev Sergejeva Serghei Sergi Serhat Serhiienko
Serhijenko Serna Serpa Serr Serra Serrano Serrato Servais Şervan Serwanga Seržante Seržants Seshadri
Sesks Šesta Šesták Šestáková Šestić Sestito Setenčić Sethi Setiawan Setty Šetula Setänen Ševarlić
Sevcenco Ševčík Ševčíková Severa Severi Severino Severová Sevi Šević Ševkušić Sewald Seydi Seye
Seyidova Sezek Sforza Shabalala Shabangu Shahbozov Shahbozova Shahobiddinov Shahobiddinova
Shahriyorov Shahriyorova Shahzodov Shahzodova Shamrylo Shamsiddinov Shamsiddinova Shanahan Shankar
Shanker Sharaf Shcherbak Shekoni Shenoy Shere Sherzodov Sherzodova Shestak Sheth Shetty Shevchenko
Shevchuk Shezi Shkaraba Shodiyorov Shodiyorova Shohibov Shohibova Shongwe Shudryk Shukhevych Shukla
Shukrulloh Shukrulloha Shumylo Shupyk Shyian Shyndarei Shynkarenko Sibal Šibalić Sibanda Sibanyoni
Sibeko Sibinčić Sibinkić Sibisi Sibiya Sibul Siciliano Sidibé Sidler Sidletska Sidletskyi Sidletskyj
Sidliak Sidljak Šidlo Šidlová Sidor Sidorov Sidorova Siebel Siebert Siedlecki Siegenthaler Siegl
Siegling Siegrist Siekkinen Sielemann Siemon Siener Sienkiewicz Sieradzki Sietniece Sietnieks
Sievers Sievinen Siewert Signorelli Signorile Signorini Sigrist Sihler Sihombing Sihotang Sihvonen
Siimar Siino Siira Šijačić Šijakinjić Sikala Šikanić Šikanjić Šiketanc Sikimić Sikora Sikorová
Sikorska Sikorski Silakka Sīle Šileiko Silenzi Šilhavá Šilhavý Silin Silina Siliņa Siliņš Sīlis
Sillah Sillanpää Siltala Siltonen Silvennoinen Silvestri Silvestrini Silvestro Šíma Šimáček
Šimáčková Šimak Šimák Šimáková Šimánek Simanić Sīmanis Simanjuntak Šimánková Šimatić Simbolon Simčič
Šimčík Šimčíková Šimeček Šimečková Šimek Simelane Simendić Simeoli Simeone Simeoni Simeti Simetić
Simić Simićević Simijonović Simin Simion Simionescu Simjanović Šimková Šimlješa Simm Simmen Simões
Simojlović Simón Šimon Simoncelli Simonet Simonetti Simonič Simonini Simonis Simonov Simonova
Šimonová Simonović Šimonovič Šimonovičová Simons Šímová Şimşek Šimšić Simulov Šimůnek Šimůnková
Simunović Simurdić Sinaga Sinanoğlu Sinclair Šindelář Šindelářová Sinđelić Sinđić Šindler Šindlerová
Singhal Sinha Sini Sinkić Šinkovec Sinnemäki Sinnhuber Sinopoli Šípek Šipetić Sipilä Šípková Sipola
Sipos Šípová Šiptar Siragusa Sirait Šīrante Šīrants Sirbu Siregar Sirel Sirghi Sirkesalo Sirko
Sirmais Sirojiddinov Sirojiddinova Široká Široký Širova Šírová Širovs Sirviö Sisask Sischka Šišić
Šiška Šišková Sisneros Sitarić Sitek Sithole Sithuli Sitničić Sitnikov Sitnikova Sitompul Sitorus
Situmorang Sivák Siváková Siwek Siwele Siyaya Sjamrylo Sjarapov Sjarapova Sjarov Sjarova Sjasjkov
Sjasjkova Sjeničić Sjestak Sjestakov Sjestakova Sjevtsjenko Sjevtsjuk Sjilov Sjilova Sjirjajev
Sjirjajeva Sjkaraba Sjtsjerbak Sjtsjerbakov Sjtsjerbakova Sjtsjukin Sjtsjukina Sjubin Sjubina
Sjudryk Sjukhevytsj Sjumylo Sjupyk Sjyjan Sjyndarej Sjynkarenko Skābardis Skácel Skácelová Skakić
Skála Skalbe Skalická Skalický Skalová Skálová Skalski Skandović Šķēle Skeledžija Skelić Skenderija
Skendžić Skerlić Skiba Skibicki Skibiński Skiles Sklenář Sklenářová Sklenka Sklenková Škobić
Skočajić Skočić Skoczylas Škodová Škodrić Škof Skok Skokan Skokanová Skokić Škondrić Skopal
Skopalová Skóra Skořepa Skořepová Škorić Skoropadska Skoropadskyi Skoropadskyj Skorupan Skosana
Skowron Skowronek Skowroński Škrabal Škrabalová Skračić Skrastiņa Skrastiņš Škrbić Škrebić Skrinda
Škriniar Škriniarová Skřivánek Skřivánková Skroban Skrobić Skrzypczak Skrzypek Skudra Skuja
Skujenieks Skujiņa Skujiņš Skulić Škulić Skulme Škultéty Škultétyová Škundrić Skutecká Skutecký
Skyba Slabá Slabbert Slabý Sladaković Sladek Sládek Sladić Sladká Sládková Sladký Sladoje Sladojević
Sladović Sláma Slamarski Slamek Slámová Slanina Slaninová Slankamenac Slašťan Slašťanová Slatinac
Slavić Slavíček Slavíčková Slavík Slavíková Slavković Slavnić Sławiński Šlechta Šlechtová Slezák
Slezáková Slijepac Slijepčević Śliwa Śliwiński Šljapić Šljivić Šljukić Sloboda Slobođanac
Slobodanović Slobodian Slobodjan Slobodjanac Slobodník Slobodníková Slobodová Slonja Slota Slotová
Slováček Slováčková Slovák Slováková Slović Słowik Słowiński Sluková Ślusarczyk Smaić Smailbegović
Šmajda Šmajdová Smajlović Smedt Smejkal Šmejkal Smejkalová Šmejkalová Smékal Smékalová Šmerda
Šmerdová Smet Smetana Smetanová Smets Šmid Šmíd Šmídová Smieja Šmigić Smilić Smiljan Smiljanec
Smiljanić Smiljić Smiljkić Smirnova Smit Šmite Smitham Šmitran Šmits Smola Smolík Smolíková
Smoliński Smoljanec Smoljanić Smolka Smolková Smolová Šmrčak Smrčka Smrčková Smrek Smrekar Smrekić
Smreková Smrž Smržová Smuģe Smuģis Smutná Smutný Smyth Šnajdr Šnajdrová Šnepsts Snooke Snyman Soares
Šobačić Šobajić Šobar Sobczak Sobczyk Sobek Sobieraj Sobitov Sobitova Sobková Sobolev Soboleva
Sobolewski Soboll Šobota Sobotka Sobotková Sobowale Soccorsi Socha Sochacki Sochirca Sochor
Sochorová Socolov Sodano Sodar Sodhani Sodhi Sodiqov Sodiqova Sodums Sofijanić Sofranić Sofrenić
Sofronić Soini Sojka Sojkić Sojková Sokhela Sokić Soknić Sokol Sokół Sokolov Sokolova Sokolová
Sokołowska Sokołowski Solak Solanki Šolar Šolc Šolcová Soldati Soldatić Solga Solinas Solís Soliz
Šoljić Sollner Solmaz Solomons Solorio Solorzano Solovjev Solovjeva Solovjov Soltan Soltanov
Soltanova Šoltés Šoltésová Šoltisová Sołtys Šoltýs Sołtysiak Šoltýsová Soman Somani Somayaji Somers
Somma Sommerová Sommrová Šomođvarac Somogyi Somrak Somssich Sondisa Sondore Sondors Soni Sonko Sonn
Sonnabend Sonnenfeld Sonninen Sonnleitner Sonntag Sood Soós Soosaar Soppela Sorajić Sorajoki
Sorbello Sorce Šorgić Šormaz Sormunen Soro Sorokin Sorokina Sorrentino Sorsa Šorša Sosa Sosāre
Sosārs Sosiura Sosjura Soskić Šoškić Sosnowski Šostarec Šostarko Sotelo Sothole Šotić Soto Šotra
Sottile Souare Šouc Souček Součková Soukup Soukupová Soumaré Sousa Šoustal Soutter Souza Sova
Šovagović Sovová Sovrlić Sovtić Sowa Sowiński Soyinka Špaček Spáčil Spáčilová Špačková Spada
Spadafora Spadaro Spadoni Spagnolo Spagnuolo Spaić Spakić Španiel Spano Spanò Španović Spanu
Sparacino Sparić Spasenić Spasenović Spasić Spasković Spasojev Spasojević Spasovski Spataro Spataru
Spelmeyer Spencer Spenčić Speranza Sperlić Špernjak Špička Špičková Spiegelburg Spielvogel Spiga
Spina Spinelli Spinu Špiranec Spirić Špirić Spitzer Spitzmüller Spizzirri Šplíchal Šplíchalová
Spliukh Spliukha Spljukh Spljukha Spoerri Sporrer Spotykach Spotykatsj Spremić Spridzāns Sproģe
Sproģis Sprūde Sprūdžs Spūlis Spurná Spurný Spužić Spörri Spöttel Srakić Šrámek Šrámková Srbová
Sredić Sretić Sridhar Srinivas Srinivasan Srivastava Srna Sroka Ssebatta Ssebugulu Ssebunya Ssebuuma
Ssebyala Ssegawa Ssekabira Ssekanjako Ssekate Ssekibuule Ssekidde Ssekiranda Ssekitooleko Ssekubulwa
Ssempija Ssempungu Ssemwezi Ssendege Ssenjovu Ssenkaali Ssentezza Ssentongo Sserubiri Sseruyinda
Ssettende Stabiņš Stachowiak Stachowicz Stachura Stachurski Stadelmann Stadler Staffieri Stahl
Staicu Stajčić Štajhofer Stajić Stajkić Stajšić Stakhiv Stakić Štakić Stakušić Stalder Stalts
Stamatić Stambolić Stamenčić Stamenić Stamm Štampf Stanarčić Stančetić Stančić Stanciu Stancu Stanek
Staněk Staneková Stanescu Stanetić Stangl Štangl Stanić Staničić Stanijanović Stanijević Stanikić
Staniša Stanisavić Stanišić Stanisławski Staniszewski Stanivuković Stankevičienė Stankevičius
Stankevičiūtė Stankić Stankiewicz Staňková Stanković Stanojčić Stanovčić Stanton Stanušić Stanzione
Stapić Staprāns Stará Stárek Stárková Starovlah Starý Stašćik Stasiak Stašić Štasni Šťastná Šťastný
Staszewski Staub Staudinger Stauffer Stauss Stavila Stavrić Stawicki Stec Steenkamp Štefan Štefančić
Stefanescu Stefani Stefaniak Štefanka Štefanková Stefano Štefanová Stefański Štefek Steffens Steffny
Štefková Štefl Šteflová Stegić Stegmann Stegnjaić Stegnjajić Stehlík Stehlíková Stehr Steidl
Steigauf Steiger Šteina Steinbach Steinbauer Steinberger Steindl Steinecke Steinerová Steinkamp
Steinkellner Steinlechner Steinmann Steinmetz Šteins Steinwender Stejskal Stejskalová Stekić Steljić
Stelkens Stelmach Stelzer Stengl Stenzel Štěpán Stepandić Štěpánek Stepanets Stepanić Štěpánková
Stepanov Stepanova Štěpánová Stepanović Stepić Stepiņš Štěrba Štěrbová Stetskiv Stettler Steuber
Steuk Steurer Stevandić Stevanetić Stevanić Stevčić Stevelić Stevens Stević Stevilović Stewart Steyn
Stibor Stiborová Stiedemann Stief Stifel Stigliano Stijačić Stijepić Stikić Štimac Stirbu Stjepić
Stocker Stockinger Stodola Stodolová Stoian Stoica Stojačić Stojan Stojančić Stojanić Stojankić
Stojčić Stojić Stojičić Stojkić Stojnić Stojšić Stokanić Stokanović Stokes Stokić Stoklasa
Stoklasová Stolarczyk Stolarski Stolić Stolla Stolle Stolz Stopar Stoparić Stopić Storchak Storl
Storozhuk Storozjuk Storp Storti Stortsjak Stošić Stoutjesdijk Stožinić Stracke Stradiņš Strahinić
Strahinjić Strajnić Straka Straková Strano Stránská Stranski Stránský Stratan Stratmann Stratulat
Straub Straumanis Straupe Strausa Strauß Strautiņa Strautiņš Strautmane Strautmanis Strautnieks
Strazdiņa Strazdiņš Strazds Streck Streese Strege Streich Strejček Strejčková Strēlis Strelkov
Strelkova Streller Strēlnieks Strepački Strieder Striezel Štriga Strikinac Strinić Strmota Strnad
Strnadová Strnisko Strnisková Strobel Strods Stroe Strogies Strohschank Stroman Strosin Strouhal
Strouhalová Štrukelj Strunz Strutz Strydom Strydon Strzelczyk Strzelecki Ström Stube Stubičan
Stuchlík Stuchlíková Stucki Studená Studený Studnička Studničková Štulić Stummer Stuparić Stupka
Stupková Sturm Stutz Styger Styhailo Styhajlo Stürmer Stępień Stępniak Stöckert Stöckl Stöckli
Stöger Stöppler Stöwer Suárez Suartini Šubakić Šubarić Subbotin Subbotina Šubić Subotić Subramanian
Šubrt Šubrtová Sucameli Sucera Sučević Suchá Suchak Suchánek Suchánková Suchomel Suchomelová Suchý
Suciu Sudiati Suđić Sudmalis Sudraba Sudrajat Suffa Suhonen Suhrobov Suhrobova Suikkala Šujdović
Sujew Šukalo Šukalović Šukara Sukhanov Sukhanova Suková Sukurs Sukute Sukuts Sulaimon Sulaymonov
Sulaymonova Šulc Šulcová Šuleić Šulejić Šuletić Šulhof Šuljagić Šulkić Šulovnjak Sultonov Sultonova
Šuluburić Šuman Šumatić Sumenić Summanen Sunarić Šundalić Sundaram Šunderić Šunjevarić Šunkić
Suomela Suominen Suosalo Superina Suppan Supriyanto Surace Surana Suri Suriano Šurka Šurková Surlić
Surma Suručić Suryatmi Suryono Suša Sušac Šušak Susanti Sushko Susi Šušić Susiluoto Susjko Suski
Sušnik Sussmann Šuštar Šustr Šustrová Šušulić Šutaković Šutanovac Sutermeister Suthar Suthe Sutinen
Sutschet Sutsjak Šutuljić Sutz Suuronen Suutarinen Suvačarov Suvajac Suvajčević Suvajdžić Suvala
Suvorov Suvorova Suwarno Suzović Švab Šváb Švabić Švábová Svačina Svačinová Švanda Švandová Švarc
Švarcová Svatoň Svatoňová Svatoš Svatošová Švec Švecová Švehla Švehlová Švejda Švejdová Švestka
Švestková Svet Svetličić Světlík Světlíková Svilarić Svirčev Sviták Svitáková Svoboda Svobodová
Svojić Svorcan Svozil Svozilová Svrakačić Svrbík Svrbíková Svrtan Svydryhailo Svydryhajlo
Swaminathan Swamy Swanepoel Swaniawski Swartz Świątek Świderski Świerczyński Swillims Swoboda
Syahreza Sydänmäki Sýkora Sýkorová Syletska Syletskyi Syletskyj Süleymanoğlu Symcox Synek Synková
Syrjä Syrjälä Syrová Syrový Sürth Sysojev Sysojeva Szabo Szabová Szafrański Szalai Szasz Szatkowski
Szczepaniak Szczepanik Szczepańska Szczepański Szczerba Szcześniak Szczygieł Szczęsna Szczęsny
Szekely Székely Szekeres Szeląg Szendrei Szewczyk Szikra Szilágyi Szostak Szulc Szwarc Szwed Szücs
Szűcs Szydłowski Szymańska Szymański Szymczak Szymczyk Szymkowiak Szyszka Szőke Säkkinen Söderberg
Sözeri Saadiyev Saadiyeva Saanila Saar Saarela Saarenheimo Saari Saarikivi Saarnio Saarnivaara
Saastamoinen Saavedra Tabaček Táborská Táborský Tabrisov Tabrisova Tacconi Taddei Tadić Tafelmeier
Tafoya Tagliabue Tagliaferri Tagore Tahincioğlu Tahirova Tahirović Taipale Taiwo Tajsić Takács
Takalić Takkala Takkula Takyi Talapka Talarico Talavanić Tālberga Tālbergs Taliánová Taljaard
Tallarico Tallone Talpa Talts Talwar Tamas Tamás Tamayo Tamba Tamburini Tamez Tamindžić Tammaro
Tamminen Tammisto Tamoio Tampolja Tampubolon Tamunoemi Tanacković Tanase Tanasić Tanasijević Tančić
Tancoš Tancošová Tandon Taneja Tăng Tanguy Tanić Tanjga Tankosić Tanrıkulu Tanskanen Tanurdžić Tanzi
Tapavica Tapavički Tapia Tapio Tarabić Tarantino Tarashchuk Tarasiuk Tarasjtsjuk Tarasjuk Tarasov
Tarasova Tarihoran Tarnowski Tarquini Tartamella Tarvainen Tarvas Tasche Taşçı Tasić Taskinen Taslak
Taşlı Tassi Tassinari Tasso Tassone Tatár Tataranni Tatarka Tatárka Tatárkaová Tatarková Tatarová
Tatárová Tataru Tatišić Tatomirov Taufratshofer Tauriainen Tauriņš Tavani Tavares Tavčar Tawia
Tazegül Tcacenco Tcaci Techer Teder Tedeschi Tedesco Tegethof Teicāne Teicāns Teichmann Teilāne
Teixeira Tejada Tejeda Tekand Tekelioğlu Tekin Telak Telebar Telenta Telesca Téllez Tello Temitope
Tendo Tenkanen Teodorescu Teodosić Teofilović Teokarević Teovanović Tepavac Tepavčević Tepić Teplá
Teplý Teppo Tepša Tepšić Terán Tērauda Terblanche Terentjev Terentjeva Terenzi Teresi Terheiden
Terlecki Terlizzi Terlouw Termine Terrazas Tervo Tervonen Terzi Terzić Terzija Terzin Terzo
Teräsniska Tešanić Tešankić Tešanović Tesař Tesařová Tešendić Tesi Tešić Tešinić Teslić Tessier
Teterin Teterina Teufel Tevdenić Texier Thạch Thái Thaker Thakkar Thakur Thaller Thaman Thamrin Thân
Thào Thập Theele Theron Theunissen Thiam Thiao Thiaw Thibault Thieke Thiel Thiele Thierry Thiều
Thijs Thimm Thịnh Thiomas Thiongane Thioub Thioune Thiry Thôi Thomka Thomková Thommen Thomson
Thoyana Thriene Thränhardt Thumbeza Thurner Thusi Thust Thwala Thöne Tiainen Tiano Tiberti Tica
Tichá Tichý Tidow Tiedtke Tiếp Tietze Tiêu Tihomirović Tiilikainen Tijanić Tijerina Tikas Tikhonov
Tikhonova Tilgner Tillack Tillman Tilotta Tiltiņa Tiltiņš Timarić Timilić Timko Timma Timmermann
Timofejev Timofejeva Timonen Timotić Tinguely Tintor Tiozzo Tirado Tīrele Tīrelis Tirelli Tirić
Tirnanić Tīruma Tischler Tischmann Tiso Tissot Titāns Titov Titova Tittman Tivontschik Tiwari
Tizikara Tkachenko Tkaczyk Tkatsjenko Tladi Tmušić Toader Tobler Todaro Todić Todorić Todosić Tofan
Tofani Tohirov Tohirova Toijala Toikkanen Toit Toivanen Tojić Tokalić Tokarski Tokatlıoğlu Tokgöz
Tokkola Toldo Toljagić Tolomeo Tolonen Tolulope Toma Tomala Toman Tománek Tomanić Tománková Tomanová
Tomanović Tomaš Tomáš Tomášek Tomaselli Tomasello Tomasi Tomášková Tomášová Tomasović Tomassoni
Tomaszewska Tomaszewski Tomažič Tomazović Tomčić Tomczak Tomczyk Tomeček Tomečeková Tomecić
Tomečková Tomei Tomek Tomeš Tomescu Tomešová Tomić Tomičić Tominčić Tomka Tomko Tomková Tomljanović
Tommasi Tommaso Tomonjić Tomović Tomšič Tomson Tomušilović Tomys Tonat Tončić Tonder Tonelli Tòng
Tông Tống Tonini Tonkovac Tontić Toom Toome Toor Toots Topal Topaloğlu Topalov Topalović Topalski
Topçuoğlu Topić Topisirović Toplak Topličić Topolić Topolovac Topolović Toraman Torchia Torchio
Tornatore Toro Torphy Torre Torresi Tórrez Torriani Torrisi Tortora Tortorici Tošanić Toscano Tosi
Tošić Toskić Totaro Toth Tóth Tóthová Toti Totman Touré Toussaint Tovar Tovarišić Towne Toyipov
Toyipova Trác Trachsel Tracz Traini Tralli Trampeli Tramposch Trần Trandafir Tranová Trantow Traore
Traoré Traparić Tratnik Trauth Trautmann Travaglini Travan Traverso Travica Trávníček Trávníčková
Travorić Traxler Trček Trčka Trčková Trejo Tremblay Tremmel Trenčić Treskavica Tretiak Tretinjak
Tretjak Tretjakov Tretjakova Tretola Treutel Treviño Trevisan Triasun Triasylo Triboi Tribuljak
Triệu Trif Trifunjagić Trijić Trikić Trikošanin Trimmel Trindić Trình Trịnh Triolo Tripathi Tripić
Tripodi Trišić Tříska Třísková Trivalić Trivedi Trivić Trivkanović Trivunčić Trivunić Trjasun
Trjasylo Trmčić Trnić Trninić Trnka Trnková Trofimov Trofimova Troian Troisi Trojan Trojanová
Trojanowski Trombetta Trošić Trovato Trtica Trubajić Truben Trubenová Trublaievska Trublaievskyi
Trublajevska Trublajevskyj Trudić Truhlář Truhlářová Trujić Trujkić Trummer Trưng Trương Trzciński
Trzeciak Tsabalala Tsamonikian Tschiers Tschirch Tschudi Tshabalala Tsjernov Tsjernova Tsjervonij
Tsotetsi Tsushko Tsusjko Tsvetkov Tsvetkova Tsymbalistyi Tsymbalistyj Tubanski Tubonjić Tuča Tucci
Tuccillo Tuček Tuch Tucholke Tucić Tuckett Tučková Tučs Tudor Tudorache Tudose Tudow Tufano
Tufegdžić Tufo Tuğlu Tuğluk Tuhame Tuisku Tukelić Tukiainen Tulkki Tullio Tůma Tumarić Tumbarello
Tumino Tůmová Tumusiime Tumwebaze Tumwesigye Tumwiine Tunaboylu Tunç Tunçeri Tunkova Tuomela
Tuomisto Tupajić Tuppurainen Turajlić Turan Turcan Turcanu Turchi Turco Turčok Turčoková Turcotte
Turcu Tureček Turečková Turek Turinski Turk Turková Turnadžić Turnić Turov Turova Turpeinen Turpin
Turss Turudić Turunčić Turyasingura Turza Tuschmo Tusiime Tustonja Tutić Tutorić Tutulić Tuutti
Tvrdá Tvrdík Tvrdíková Tvrdišić Tvrdý Twala Twardowski Twasiima Tweneboa Twesigomwe Twumasi Tyndarei
Tyndarej Tynkkynen Typpö Türk Türkdoğan Türkyılmaz Tyrninen Tütüncü Tüzün Tächl Többen Töpfer Törrö
Törrönen Török Taavettila Taavila Taavitsainen Ubavić Ubavin Ubavkić Ubaydullohyev Ubaydullohyeva
Ubiparip Ubiparipović Ubner Ubović Uchechi Uchoa Uchqunov Uchqunova Ūdentiņš Ūders Udicki Udilović
Udovčić Udovičić Udovički Ūdre Ūdris Udvardi Ugarak Uglješić Ugolini Ugrčić Ugričić Ugrinčić Ugrinić
Uher Uherová Uhlemann Uhlig Uhlíř Uhlířová Uhrig Uhrová Uibel Uibo Ukkola Ukraden Ulemek Ulibarri
Uliczka Ulloa Ullrich Ulrich Ulrichová Uluhan Ulvila Umanets Umarov Umarova Umbach Umeljić Umetić
Umidullohyev Umidullohyeva Umidyev Umidyeva Umiljendić Umlauft Umminger Umolac Ungureanu Unhola
Unterberger Unterpaintner Unterweger Untila Unych Unytsj Uông Uosukainen Upadhyay Upenieks Upītis
Upmale Uppal Upton Uram Uramová Urbain Urbancová Urbańczyk Urbanec Urbanek Urbánek Urbaniak
Urbánková Urbano Urbanová Urbanowicz Urbańska Urbański Urbansky Urbina Urblík Urblíková Urbonas
Urbonienė Ureña Urfonov Urfonova Urhig Urhonen Urias Urías Uribe Uronen Urpalainen Urpilainen
Urrutia Ursachi Uršič Uršikić Urso Ursu Urtāns Usada Usai Usamah Ušendić Usmonov Usmonova Ušpelis
Ustić Ustinov Ustinova Usych Usytsj Utama Utami Utješanović Utriainen Utvić Uusikari Uusikylä
Uusisalmi Uusitalo Uvalić Uvarov Uvarova Uverić Uwais Uyainah Uzayrov Uzayrova Uzelac Uzuliņš Uzun
Vaca Vacarciuc Vacca Vaccari Vaccaro Vacek Vácha Váchová Vāciete Vācietis Vacková Václavek Václavík
Václavíková Václavková Vaculík Vaculíková Vadlja Vaduva Vafoyev Vafoyeva Vagić Vágner Vágnerová
Vagurić Vahanen Vaher Vahlensieck Vahtra Vahvanen Vaidya Vailati Vaillant Vainio Vaino Vainola Vaip
Vairogs Vaišļa Vaivade Vaivads Vaivods Vajcík Vajcíková Vajda Vajdička Vajdová Vajić Vajkarić
Vajzenbach Vakareskov Vakičić Valach Valachová Valachovič Valachovičová Valadez Valášek Valášková
Valdés Valdez Valdivia Valdma Válek Valência Valenta Valenti Valentín Valentini Valentino Valentová
Valenza Valenzuela Valeri Valero Valeš Valešová Valette Valić Valjakka Valkai Válková Valladares
Vallee Vallejo Valles Vallet Vallone Valo Valová Valsecchi Valtanen Valtere Valters Valuška
Valušková Váňa Vanaga Vanags Vančura Vančurová Vandamme Vandenberghe Vandenbroeck Vandervort
Vandevelde Vaněček Vaněčková Vanegas Vanek Vaněk Vaneková Vangermain Vanhanen Vanhoja Vaníček
Vaníčková Vaňková Vanni Vannini Vanová Váňová Vanušić Váradi Varagić Varaklić Vardalić Varela
Varenina Varga Varghese Vargová Varićak Varinac Varjačić Varkey Varman Varmuža Varnica Varničić
Varriale Varrier Varšava Varslavāns Vartiainen Vartic Varty Varughese Varzić Vašadi Vašák Vašáková
Vasala Vašalić Vasarietis Vascotto Vašek Vaselić Vasić Vašíček Vašíčková Vasile Vasilescu
Vasiliauskaitė Vasiliauskas Vasiliauskienė Vasilić Vasiliu Vasilj Vasiljev Vasiljeva Vasils Vaška
Vašková Vasques Vásquez Vassallo Vasseur Vassiljev Vassiljeva Vasylchuk Vasylenko Vasyliev Vasyljev
Vasylkivska Vasylkivskyi Vasylkivskyj Vasyltsjuk Vasylyn Vasylyshyn Vasylyshyna Vasylysjyn
Vasylysjyna Vauhkonen Vávra Vavřík Vavrikov Vavříková Vávrová Vazdika Vazdiks Vázquez Vecchi Vecchio
Večeřa Večeřová Vecozols Vecumniece Vecumnieks Vecvagars Veenstra Végh Veiga Veijonen Veinberga
Veinbergs Veini Veisa Veiss Vejnović Vejvoda Vejvodová Vekecki Vekić Velaja Velanac Velasco
Velasques Velásquez Velázquez Veldsman Veletić Vélez Veličić Velikić Velioğlu Velišić Véliz
Veljančić Veljić Vemić Venegas Venghaus Venkataraman Venkatesh Vennala Vennamo Ventura Venturelli
Venturi Venturini Vepsäläinen Verbeeck Verbeek Verbeke Verbić Verbruggen Verbunkić Vercammen Vercesi
Verdara Verdes Vērdiņš Verdugo Verduzco Veredun Veres Vereshchuk Veresjtsjuk Vergara Vergić
Verhaegen Verhaeghe Verhelst Verheyen Verhoeven Verhun Verić Verkić Verlinden Verma Verme Vermeersch
Vermeiren Vermeulen Vermaak Vernerová Verniest Veronese Verschueren Versfeld Verstraete Verstraeten
Vervoort Verzi Vesa Veselá Veselić Veseličić Veselov Veselova Veselová Veselý Vesić Vesik Vesin
Veski Vesković Vesnić Vesuri Veteläinen Veverka Veverková Vezi Vezmar Vezzoli Vəliyev Vəsiyeva Viale
Vianello Vicari Vicen Vicenová Vícenová Vićentić Vícha Vichi Víchová Vicinanza Vicini Vico Vicol
Vidaček Vidačić Vidal Vidarić Videkanić Viderščak Vidic Vidić Vidmar Vidovič Vidranjski Viellehner
Viên Viera Vierikko Vierin Vieru Vieweg Vīgante Vihtanen Viiding Viikate Viinanen Viinikka Viklund
Vīksna Vīksne Vila Vilakazi Vilcāne Vilciņa Vilciņš Vilendečić Vilhola Vilímek Vilímková Viljanen
Viljoen Vilka Vilkaste Vilkkula Vilks Villagómez Villalba Villalobos Villalpando Villar Villareal
Villari Villarreal Villaseñor Villegas Vilotić Vilsone Vilsons Viļuma Viļums Vimba Vincenc Vincenzi
Vincetić Vinčić Vincze Vinketa Vinković Vinogradov Vinogradova Vinokić Vinš Vinšová Vinters Vintila
Violante Violi Viorikić Virág Virčíková Virgilio Virkkula Virkkunen Virlan Virolainen Virtala
Visagie Visan Visani Viscò Visconti Víšek Višekruna Visentin Višić Visintin Visjnjakov Visjnjakova
Víšková Višňovská Višňovský Vitakić Vitali Vitásek Vitásková Vítek Viti Vitiello Vītiņa Vītiņš
Vítková Vitman Vito Vītola Vitolić Vītoliņa Vītoliņš Vītols Vítová Vitriak Vitrjak Vitsut Vittori
Vītuma Vītums Viviani Viviers Vizitiu Vizziello Vlach Vlachová Vlačić Vladetić Vladić Vladičić
Vladimirov Vladimirova Vladušić Vlah Vlahović Vlajčić Vlajić Vlajnić Vlaketić Vlas Vlasák Vlasáková
Vlašić Vlasinić Vlaškalić Vlasonjić Vlasov Vlasova Vlastić Vlček Vlčková Vliet Vlková Vobořil
Vobořilová Voćkić Vodák Vodáková Vodička Vodičková Vodopivec Vodrážka Vodrážková Voelkel Vogelgsang
Vogl Vohra Voicu Võigemast Voigt Voinea Voisin Vojáček Vojáčková Vojčić Vojičić Vojkić Vojta Vojtěch
Vojtěchová Vojtek Vojteková Vojtíšek Vojtíšková Vojtková Vojtová Vokoun Vokounová Vokuhl Volek Volf
Volfová Volk Volker Volkman Volkmann Volkov Volkova Volková Vollis Vollmer Volná Volný Voloshchuk
Volosjtsjuk Volpe Volpi Vondra Vondráček Vondráčková Vondrák Vondráková Vondrová Vontein Vora
Voráček Voráčková Vorel Vorgić Voříšek Voříšková Vorkapić Vorlíček Vorlíčková Vorlová Vorobjev
Vorobjeva Vorobjov Voronov Voronova Vorontsov Vorontsova Vorster Vosilyev Vosilyeva Vosloo Voštić
Voštinić Võsu Votava Votavová Votruba Votrubová Voutilainen Vovk Vrabcová Vrabec Vrabie Vračar
Vračarević Vračarić Vrána Vrančić Vranić Vranjić Vránová Vratonjić Vrba Vrbanac Vrbaslija Vrbová
Vrećić Vrekalović Vrekić Vries Vrtunić Vrugić Vrzal Vrzalová Vrzić Vucelić Vučelić Vučendić Vučenić
Vučeta Vučetić Vučevac Vučić Vučinić Vučkovac Vučković Vučo Vučurević Vuillermoz Vujačić Vujaković
Vujanić Vujanušić Vujčetić Vujetić Vujeva Vujić Vujičić Vujinić Vujisić Vujnić Vuka Vukadin
Vukaljević Vukalović Vukanić Vukanović Vukašinac Vukasović Vukčević Vukelić Vukelja Vukeljić Vukić
Vukobradović Vukobrat Vukoičić Vukojčić Vukojičić Vukolić Vukomančić Vukosavić Vukotić Vuković Vukša
Vuksanović Vukšić Vulčević Vulešić Vuleta Vuletaš Vuletić Vuletin Vulić Vulićević Vulikić Vulišić
Vulović Vunak Vunjak Vunturišević Vương Vuorenpää Vuorikoski Vuorinen Vuuren Vyas Vybíral Vybíralová
Vydarená Vydarený Vydra Vydrová Vymazal Vymazalová Vyskočil Vyskočilová Vysloužil Vysloužilová
Vytrebenko Vähälä Väisälä Välbe Välioja Väljas Väyrynen Väätänen Völker Vörös Vaara Wable Wacana
Wachenbrunner Wachtel Wachter Wadhwa Waelchi Wagenaar Wagle Wagnerová Wahyudin Wahyuni Waibel Wakan
Walch Walcher Walczak Walder Waldmann Wali Walia Walkowiak Walla Wallner Wallstab Walser Walt
Walterová Walters Walton Waltrová Waluyo Walz Warchoł Wardana Waschbüsch Wasiak Wąsik Wasilewska
Wasilewski Wasita Wasiu Waskita Wason Wąsowski Wasser Wassilew Wassiluk Wasswa Wastuti Watsica
Watson Wauters Wavamuno Wawrzyniak Wdowiak Weberová Webrová Wechselberger Wegener Wegmann
Wegscheider Wehner Wehrle Wehrli Wehrsen Weibel Weidinger Weidlich Weidner Weigel Weigl Weiler
Weimann Weimer Weinand Weinberger Weis Weise Weiß Weissnat Weissová Welch Weller Welsch Welti Welz
Welzel Wendt Wenger Weniger Weninger Wenk Wentzel Wenzel Werle Werrmann Wershansky Wertag Wesley
Wesołowski Wessels Wessinghage Westhuizen Westhuyzen Westphal Wettenranta Wettstein Wetzel Weyel
Wezel Wiącek Wiafe Wibisono Wibowo Wicaksono Wichmann Wickert Wicki Widiastuti Widmer Widodo Wiebe
Wiechmann Wieczorek Wiedemann Wiegand Wiegelmann Wieland Wierig Wierzbicki Wiesinger Wiesner
Wiitanen Wijaya Wijayanti Wijk Wilcox Wilczek Wilczyński Wilderman Wilk Wilke Wilkinson Wilky
Willane Willems Willemse Willemsen Willi Willms Willoughby Willwacher Wilson Wilts Wimmer Winarno
Winarsih Windler Winiarski Winkelmann Winkler Winklerová Wintheiser Wirtanen Wirth Wirz Wischek
Wischer Wiskari Wiśniewska Wiśniewski Wisoky Wisozk Wissing Witczak Witek Witkowska Witkowski Witte
Wittich Wittl Wittmann Wittwer Wiza Więcek Więckowski Włodarczyk Włodarski Wnuk Wójcicki
Wojciechowska Wojciechowski Wójcik Wojtas Wojtasik Wojtczak Wojtkowiak Wójtowicz Wolak Wolfarth
Wolfová Woliński Wollenberg Wolmarans Wolmerans Wolny Wolski Wolters Wosiyane Wouters Woytkowska
Woźniak Wróbel Wróblewska Wróblewski Wrona Wroński Wuckert Wujak Wulandari Wulf Wunderlich Wunsch
Wuraola Wurzer Wuyts Wühn Wyludda Wyman Wünsche Wypych Wysocka Wysocki Wyss Wyszyński Wüthrich
Węgrzyn Wölpert Wöschler Waal Xaba Xacon Xairo Xana Xavier Xelîl Xəlilov Xiana Xicoy Xulu Yadav Yade
Yago Yahyoyev Yahyoyeva Yalçın Yaliuk Yalovyi Yami Yanes Yáñez Yaniuk Yanuar Yaqub Yarmak Yashchuk
Yatskiv Yatsyshyn Yatsyshyna Yavorivska Yavorivskyi Yavuz Yawson Yazıcı Ybarra Überacker Yeboa
Yeboah Yebra Yemets Yengwa Yermak Yeşilkaya Yetkiner Yevenko Yevpak Yildirim Yilmaz Yirenkyi
Yıldırım Yıldız Yıldızoğlu Yılmaz Yılmazer Yliannala Ylijoki Ylijälä Ylikangas Ylioja Ylitalo Ülker
Ylppö Yläjoki Ünal Yohannan Yolanda Yong Yoqubov Yoqubova Yorbekov Yorbekova Yorulmaz Yost Yoznurov
Yoznurova Yrjänen Yrjänä Yrjölä Yrttiaho Yudhistira Yukhno Yulianti Yulianto Yuliarti Yundt Yuniar
Yunta Yunusov Yunusova Yurchyshyn Yurchyshyna Yushchuk Yushchyk Yussuf Yusufyev Yusufyeva Yüksel
Yömaa Yaamoa Zabaleta Zabila Zabirov Zabirova Zabłocki Zaborowski Záborská Záborský Zábranská
Zábranský Zabrdac Zaburnić Zaccaria Zaccaro Žáček Zacharia Zachariah Zachová Žáčková Zaczkiewicz
Zadnik Zadravec Zadrić Zafarov Zafarova Žagar Žagarac Zagaria Žagars Zago Zagorčić Zagorščak
Zagoršek Zagórski Žagrić Zaharia Zaharić Zahn Zahrádka Zahrádková Zahradník Zahradníková Zahrah
Zaituc Zajac Zając Zajacová Zajączkowski Zajc Zajíc Zajíček Zajíčková Zajícová Zajtsev Zajtseva
Zakharchuk Zakharov Zakharova Zakhartsjuk Zakić Zaķis Žáková Zakrajšek Zakrzewska Zakrzewski Žalako
Zalar Zāle Zálešák Zálešáková Zalewska Zalewski Zālīte Zālītis Zalokar Založnik Zaļupe Zamana
Zamarreno Zamarripa Zambon Zamboni Zambrana Zambrano Zambuto Zámečník Zámečníková Zamfir Zampieri
Zamudio Zana Zanatta Zandt Zanella Zanelli Zanetta Zanetti Zangerl Zani Zanner Zanon Zanotti Zapalac
Zapata Zapletal Zapletalová Zaporojan Zappacosta Zappalà Zappia Zapukić Zaradić Zaragoça Zarate
Zaremba Zarić Žarić Zariņa Zariņš Žarkić Žarković Záruba Zárubová Zarzycki Zaręba Zatežić Zatloukal
Zatloukalová Zátopek Zauber Zaugg Zauner Zavadil Zavadilová Zavala Zavišić Zavřel Zavřelová Zawada
Zawadzka Zawadzki Zayas Zaydov Zaydova Zayniddinov Zayniddinova Zbiljić Zbinden Zbodulja Zboncak
Zbořil Zbořilová Žďárská Žďárský Zdelar Zdenčan Zdravčević Zdravić Zdražil Zdražilová Zdujić Zdunek
Zebić Żebrowski Zechner Zedda Zedník Zedníková Zehetner Zehnder Zeidler Zeidmane Zeidmanis Zeilinger
Zejak Zekan Zekavičić Zekić Zekl Zelaya Zelčs Zelená Zelenayová Zelenka Zelenková Zelený Železnik
Zelić Zelinka Zelinková Zeller Zeltiņa Zeltiņš Zeman Zemánek Zemánková Zemanová Zemdega Zemgals
Zemītis Zemlak Žemlička Žemličková Zemljič Zemzaris Zender Zeni Zennaro Zenz Zepeda Žepinić Žerajić
Žeravčić Žeravić Žeravica Žestić Zeuch Zeyen Zeyhle Zezula Zezulová Žgela Žgrabljić Zībere Zībers
Žibert Žídek Žídková Ziedonis Zielińska Zieliński Zielonka Ziemann Zieme Ziemele Ziemelis Žiga Žigić
Žigová Zijan Zijlstra Zíka Žikelić Žikić Zikmund Zikmundová Zíková Zilan Zīle Žiletić Žilić Zimanyi
Zimin Zimka Zimková Zimmerman Zimonja Zimonjić Zimová Zinaić Zinajić Zindović Zingaretti Zingg
Zinkevych Zinkevytsj Zinovjev Zinovjeva Zinser Zintl Ziółkowska Ziółkowski Žipac Zipalović Zipančić
Zipp Zipse Zipser Ziramov Zirnis Zirojević Žirović Zisić Zito Živadinović Živak Živaljević Živanac
Živanić Živankić Živanović Živić Životić Ziyoyev Ziyoyeva Žižanović Žižek Žižić Žižka Žižková Zięba
Ziętek Zjačić Zjajić Zjalić Zjdanov Zjdanova Zjukov Zjukova Zjuravlev Zjuravleva Zjuravljov Zlámal
Zlámalová Zlatanović Zlatić Zlenko Zličić Zlovarić Žmegač Žmirić Żmuda Žmukić Žmurić Žnidaršič
Znotiņš Zohidov Zohidova Zohirov Zohirova Zojkić Zokić Zollinger Zollo Zolotić Zondi Zondo Zorbić
Zordan Zorić Zorica Zoričić Zorkić Zorko Zorman Zotti Zoubek Zoubková Zouhar Zouharová Zrakić Zrilić
Zrna Zrnić Zrno Zschunke Zubak Zubane Zubayrov Zubayrova Zuber Zubić Zúbrik Zúbriková Žugić
Zuiderveld Zujev Zujeva Žukauskas Žukauskienė Žukausks Żukowski Zulaika Zulauf Zuliani Zulkarnain
Zullo Zuma Zumbo Zunda Zungu Žunić Zúñiga Zunino Zupan Župan Zupanc Zupančič Żurawski Žůrek Żurek
Žůrková Zurnić Žutić Žutobradić Zuzulová Zvagulis Zvaigzne Zvanić Zvarych Zvarytsj Zvejniece
Zvejnieks Zvekić Zver Zvěřina Zvěřinová Zviedre Zviedris Zviedrs Zvinele Zvinelis Zvirbulis
Zvirgzdiņš Zvizdić Zvonar Zwahlen Zwane Zwiener Zwoliński Zych Zykov Zykova Żyła Zümsande Zürcher
Zöhrer Äijälä Änäkkälä Äärynen Öberg Öcalan Önür Öpik Örge Östringer Översti Öymen Öysti Özberk
Özbey Özbir Özcan Özdemir Özdenak Özdoğan Özer Özgörkey Özkan Özkara Özkök Öztonga Öztuna Öztürk
Öörni Åkesson Aakula Aalbers Aalto Aare Aarma Aarnio Aaronen Aasmäe Aavik Aavikkola
`;
