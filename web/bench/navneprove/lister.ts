// Test names by origin, written by hand for the name evaluation. They are
// test data only: the detector's lexicon must not be built from them.
export interface Opphav {
  fornavn: string[];
  etternavn: string[];
}
// Blank-separated; an underscore joins the words of one name (de_Vries).
const l = (t: string) => t.trim().split(/\s+/).map((n) => n.replace(/_/g, " "));

export const OPPHAV: Record<string, Opphav> = {
  norsk: {
    fornavn: l(`Astrid Bjørg Borghild Dagny Eldbjørg Gunvor Hildegunn Ingebjørg Jorunn Kjellaug Laila Magnhild Oddbjørg
      Ragnhild Sigrun Solfrid Torunn Turid Unni Vigdis Åse Aslaug Berit Synnøve Gro Hege Liv Tone Wenche Randi
      Ingvild Silje Tonje Marte Kristin Elin Hilde Siri Trine Ragnfrid Oddny Eirin Maren Tuva Ylva Frøydis Gudrun
      Arnfinn Bjarne Eirik Geir Gunnar Halvard Ivar Jostein Kjetil Leif Magne Njål Odd Ottar Ragnar Rune Sigurd Steinar
      Svein Terje Torbjørn Trond Vegard Øystein Åsmund Audun Børge Dag Einar Frode Gaute Helge Ingolf Jarle Kåre
      Morten Nils Olav Petter Reidar Sindre Stig Sverre Tormod Vidar Yngve Amund Håkon Torgeir Oddvar Sølve`),
    etternavn: l(`Aasheim Bakkevig Bjørnstad Brekke Dahle Eikeland Fjellheim Flaten Gjerstad Grønvold Haugland Helland
      Hovland Høyland Ingebrigtsen Jacobsen Kolstad Kvam Langeland Lie Mathisen Moe Myhre Nilsen Nygård Olsen Pettersen
      Rasmussen Rød Sandvik Sivertsen Skogen Solberg Strand Sunde Tangen Thorsen Tveit Vik Aune Berntsen Bøe Dalen
      Engen Fossum Gulbrandsen Hagen Halvorsen Hauge Holm Iversen Jensen Karlsen Knutsen Kristiansen Larsen Lund
      Martinsen Moen Nguyen Pedersen Ruud Sæther Samuelsen Solheim Stene Storvik Svendsen Thoresen Ulvestad Vold
      Aasen Bakken Berge Birkeland Bråten Eide Evensen Fredriksen Gundersen Haugen Hermansen Hoel Jakobsen Johnsen
      Kvalheim Lien Løken Myklebust Nordby Nyhus Ottesen Riise Rønning Skaug Stokke Strøm Torgersen Vatne Øien
      Haugstvedt Hjelmeland Skjervheim Tjelmeland Brattebø Kleppestø Reinholdtsen Sørbøe Ødegård Årstad`),
  },
  samisk: {
    fornavn: l(`Áile Ánde Biret Elle Gáren Inga Iŋgá Jovsset Máret Mihkkal Niillas Ovllá Risten Sárá Unni Ánte Bierra
      Heaika Ingir Jon Kátjá Lásse Mággá Nils Piera Sire Ásllat Elen Sunná Ánne Ravna Mathis`),
    etternavn: l(`Aikio Balto Eira Gaup Hætta Keskitalo Magga Näkkäläjärvi Oskal Sara Somby Turi Utsi Valkeapää Bongo
      Buljo Eriksen Guttorm Hætta Juuso Kemi Labba Mienna Nango Porsanger Sandvik Skum Sombi Triumf Vars`),
  },
  nordisk: {
    fornavn: l(`Anders Björn Göran Gustav Henrik Jesper Jonas Kalle Lasse Mikael Mats Pelle Sven Ulf Johan Niklas
      Agneta Birgitta Ebba Elsa Gunilla Karin Linnea Malin Märta Sofia Ulrika Åsa Mette Pernille Rikke Dorte Lærke
      Søren Mads Jens Rasmus Morten Jukka Matti Pekka Mikko Juha Aino Sanna Tuula Päivi Riikka Guðrún Sigríður Jón
      Ólafur Björk Þórunn`),
    etternavn: l(`Andersson Bergström Björklund Eklund Forsberg Gustafsson Holmberg Johansson Karlsson Lindqvist Lundgren
      Nyström Sjöberg Söderberg Wallin Åberg Öberg Jørgensen Rasmussen Sørensen Madsen Kjærgaard Østergaard Nørgaard
      Virtanen Korhonen Mäkinen Nieminen Hämäläinen Laine Heikkinen Koskinen Järvinen Lehtonen Jónsdóttir Guðmundsson
      Sigurðardóttir Ólafsson`),
  },
  polsk: {
    fornavn: l(`Agnieszka Aleksandra Anna Barbara Beata Dorota Ewa Grażyna Halina Iwona Joanna Justyna Katarzyna
      Magdalena Małgorzata Monika Natalia Paulina Renata Sylwia Urszula Wioletta Zofia Żaneta Adam Andrzej Bartosz
      Dariusz Grzegorz Jacek Jakub Janusz Kamil Krzysztof Łukasz Maciej Marcin Mariusz Mateusz Paweł Piotr Przemysław
      Rafał Sebastian Szymon Tomasz Wojciech Zbigniew`),
    etternavn: l(`Nowak Kowalski Kowalska Wiśniewski Wiśniewska Wójcik Kowalczyk Kamiński Kamińska Lewandowski
      Lewandowska Zieliński Szymański Woźniak Dąbrowski Kozłowski Jankowski Mazur Kwiatkowski Krawczyk Piotrowski
      Grabowski Nowakowski Pawłowski Michalski Adamczyk Dudek Zając Wieczorek Jabłoński Król Majewski Olszewski
      Jaworski Wróbel Malinowski Pawlak Witkowski Walczak Stępień Górski Rutkowski Michalak Sikora Ostrowski Baran
      Duda Szewczyk Tomaszewski Pietrzak Marciniak Wróblewski Zalewski Jakubowski Jasiński Zawadzki Sadowski Bąk
      Chmielewski Włodarczyk Borkowski Czarnecki Sawicki Sokołowski Urbański Kubiak Maciejewski Szczepański`),
  },
  litauisk: {
    fornavn: l(`Jonas Tomas Mantas Lukas Darius Andrius Rimantas Vytautas Aurimas Giedrius Mindaugas Saulius Tadas
      Žygimantas Arūnas Kęstutis Algirdas Audrius Gintaras Ričardas Rūta Jurgita Asta Laura Eglė Ieva Kristina Lina
      Rasa Vaida Aistė Indrė Gintarė Justina Agnė Milda Dovilė Simona Viktorija Inga`),
    etternavn: l(`Kazlauskas Jankauskas Petrauskas Stankevičius Vasiliauskas Žukauskas Butkus Paulauskas Urbonas
      Kavaliauskas Navickas Ramanauskas Savickas Rimkus Baranauskas Sakalauskas Vaitkus Kazlauskienė Jankauskienė
      Petrauskienė Stankevičienė Balčiūnas Mikalauskas Adomaitis Šimkus Bružas Grigas Kairys Lukoševičius
      Valančius Žilinskas Juknevičius Norkus Mockus Pocius Jonaitis Kučinskas Ališauskas Gudaitis Vaitkevičiūtė`),
  },
  somalisk: {
    fornavn: l(`Abdirahman Abdullahi Abdiaziz Abdikarim Abdiqadir Mohamed Ahmed Ali Hassan Hussein Ibrahim Ismail Yusuf
      Omar Osman Farah Mahad Liban Guled Hamza Khadar Said Sharmarke Bashir Ayaan Faadumo Hodan Hibaaq Sahra Sagal
      Ifrah Ubah Amina Khadija Fartun Nimco Hamdi Ilhan Deeqa Safiya Maryan Warsan Ladan Idil Najma Hawa`),
    etternavn: l(`Abdi Aden Ahmed Ali Barre Dahir Duale Egal Elmi Farah Gedi Guleid Hashi Hersi Hirsi Isse Jama Jimale
      Kahin Mohamud Mohamed Mursal Nur Omar Osman Qasim Roble Samatar Shire Warsame Yusuf Abdullahi Hussein Ismail
      Mahamud Muse Abdille Caynaan Xasan`),
  },
  arabisk: {
    fornavn: l(`Ahmad Mahmoud Khaled Karim Tarek Walid Yasser Ziad Bilal Hamid Jamal Majid Nabil Rami Samir Sami Fadi
      Hani Hussam Mustafa Abdallah Abdulrahman Youssef Ayman Faisal Omar Fatima Aisha Layla Leila Rania Nour Huda
      Mariam Yasmin Salma Dina Hala Lina Rana Reem Samira Zainab Zeinab Noor Hanan Amal Ghada Iman Manal`),
    etternavn: l(`Al-Hassan Al-Sayed Abdullah Haddad Khalil Mansour Nasser Saleh Younes Darwish Habib Hamdan Haddad
      Ibrahim Jaber Kassem Khoury Mahmoud Mustafa Nassar Qureshi Rahman Saad Salim Shaheen Suleiman Yassin Zaher
      El-Amin Al-Khatib Aziz Barakat Bakr Farouk Ghanem Hamed Issa Karam Masri Obeid Rashid Sabbagh Taha Zidan
      El_Masri Abu_Bakr`),
  },
  urdu: {
    fornavn: l(`Muhammad Imran Kamran Asif Tariq Naveed Waqar Zahid Shahid Sajid Arshad Javed Faisal Irfan Adnan Bilal
      Usman Hamza Haroon Shoaib Zubair Ayesha Saima Nadia Farah Rabia Sana Sadia Uzma Shazia Nasreen Samina Bushra
      Fozia Hina Mehwish Nabila Amna Iqra Mahnoor Gurpreet Harpreet Manpreet Jaspreet Simran Harjit Kuldeep Amrit
      Rajinder Baljit Sukhwinder`),
    etternavn: l(`Khan Hussain Iqbal Javed Malik Mirza Qureshi Raja Rana Sheikh Siddiqui Akhtar Anwar Aslam Bhatti Butt
      Chaudhry Chaudhary Ghani Hashmi Jamil Latif Mahmood Mughal Nawaz Rafiq Rehman Saleem Shah Tahir Yousaf Zaman
      Ahmad Aziz Baig Cheema Dar Gill Sandhu Sidhu Dhillon Grewal Singh Kaur Randhawa Bajwa Virk`),
  },
  vietnamesisk: {
    fornavn: l(`Anh Binh Cuong Dung Duc Hai Hieu Hoa Hung Huong Khanh Lan Linh Long Mai Minh Nam Ngoc Phuong Quang
      Son Tam Thanh Thao Thu Trang Trung Tuan Tung Van Viet Vy Yen Hanh Huyen Loan Nhung Quynh Thuy`),
    etternavn: l(`Nguyen Tran Le Pham Hoang Huynh Phan Vu Vo Dang Bui Do Ho Ngo Duong Ly Truong Dinh Lam Mai Trinh
      Luong Cao Ta Chu Quach Ha Thai La`),
  },
  tamil: {
    fornavn: l(`Arun Ganesh Karthik Kumar Murali Prakash Rajesh Ramesh Suresh Senthil Sivakumar Thiru Vijay Balaji
      Jeyakumar Kannan Mahesh Nirmalan Pirabu Sathish Tharshan Vithushan Kajan Lavanya Meena Priya Revathi Saranya
      Shanthi Thulasi Vasuki Kavitha Abirami Janani Nithya Sangeetha Tharani Mathumitha Keerthana Sinthuja`),
    etternavn: l(`Sivarajah Thambirajah Kanagaratnam Selvarajah Rajendran Balasubramaniam Ganeshalingam Nadarajah
      Paramanathan Ponnampalam Ratnasingam Shanmugam Sivapalan Subramaniam Thevarajah Vijayakumar Yogarajah
      Arulanantham Jeyaseelan Kandiah Mahalingam Murugesu Navaratnam Pathmanathan Sinnathamby Thurairajah
      Vigneswaran Krishnan Mathivanan Kumaran`),
  },
  eritreisk: {
    fornavn: l(`Tesfay Tesfaye Yonas Yohannes Dawit Filmon Habte Kidane Mehari Mussie Senait Semhar Selam Saba Helen
      Luwam Rahel Winta Feven Eden Hiwet Abrehet Mebrat Haben Merhawi Tekle Berhane Biniam Efrem Ghirmay Goitom
      Kibrom Natnael Samuel Solomon Amanuel Aron Million`),
    etternavn: l(`Mekonnen Tesfaye Girma Alemu Tesfamariam Gebremedhin Gebrehiwet Haile Kidane Mehari Tekle Woldu Yemane Zerai Berhe Ghebre
      Habtemariam Kahsay Mebrahtu Negash Tewelde Tsegay Weldemichael Abraha Andemariam Asmerom Bereket Ghebreyesus
      Hagos Kifle Mengisteab Okbamichael Russom Semere`),
  },
  kurdisk: {
    fornavn: l(`Azad Baran Dilshad Hawre Kawa Rebwar Rizgar Sherwan Shivan Soran Zana Aras Diyar Hemin Karwan Nechirvan
      Renas Serhat Welat Zirak Avin Berivan Dilan Hana Jiyan Kurdistan Nasrin Rojin Roza Shilan Sozan Viyan Zhino
      Shirin Hêvî Nazdar Shadi Evin Nishtiman`),
    etternavn: l(`Ahmadi Barzani Talabani Rashid Aziz Karimi Mohammadi Hosseini Rahimi Amini Hamad Mahmud Sharif
      Qadir Salih Hawrami Baban Jaff Zebari Doski Bapir Mustafa Khoshnaw Shwani Gulli Kakai Saeed Omer Hama Xoshnaw`),
  },
  filippinsk: {
    fornavn: l(`Maricel Marites Rosalie Jocelyn Lorna Rowena Analyn Jennylyn Rhodora Imelda Corazon Luzviminda
      Maribel Cristina Mylene Rhea Gemma Ligaya Jonalyn Rodel Arnel Romeo Rolando Jun Jericho Nestor Efren Reynaldo
      Rommel Ariel Dindo Bong Jomar Marlon Edgardo`),
    etternavn: l(`Santos Reyes Cruz Bautista Ocampo Garcia Mendoza Torres Tomas Andrada Castillo Flores Villanueva
      Ramos Castro Rivera Aquino Navarro Salazar Mercado Dela_Cruz Manalo Magbanua Dimaculangan Macaraeg Pangilinan
      Soriano Tolentino Lacson Dizon Gonzales Panganiban Buenaventura`),
  },
  thai: {
    fornavn: l(`Somchai Somsak Somporn Sombat Prasert Surachai Anan Kittisak Chaiwat Wichai Niran Thanawat
      Supaporn Siriporn Pornthip Kanokwan Nittaya Ratana Sukanya Wanida Malee Jintana Duangjai Kannika Pimchanok
      Nong Noi Ploy Nok Lamai`),
    etternavn: l(`Saetang Srisuk Wongsawat Chaiyaphum Sukprasert Boonmee Thongchai Phromma Rattanakorn Kaewkam
      Suwannarat Chaiyasit Jaidee Inthanon Sirisombat Wongsakul Thammasat Pongpanich Kongkaew Sangthong`),
  },
  tysk_nederlandsk: {
    fornavn: l(`Jürgen Klaus Wolfgang Dieter Stefan Uwe Matthias Jörg Sabine Ursula Brigitte Heike Claudia Jutta
      Daan Sem Bram Joost Pieter Sanne Femke Anouk Marloes Lieke`),
    etternavn: l(`Müller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann Koch Richter Wolf
      Schröder Neumann Schwarz Zimmermann Krüger Hartmann Lange de_Vries van_Dijk de_Jong van_den_Berg Bakker Janssen
      Visser Smit de_Boer Mulder van_der_Meer`),
  },
  // Farm names as surnames, beside given names that are also words.
  gardsnavn: {
    fornavn: l(`Gro Liv Dag Hans Siv Eli Tor Stein Bodil Torhild Asbjørn Halldis Ragnvald Oddmund Jorid Sigmund Gerd
      Reidun Tordis Alf Idar Jomar Steinulf Åsta Olaug Terje Arnhild`),
    etternavn: l(`Fjellheim Vatne Solbakken Lyngset Hovdenes Nordheim Bjørkedal Kvalvik Grønhaug Tverrli Flatmoen
      Storvoll Eidsæter Rognstad Lauvrud Hellesvik Skarheim Nygardsvik Brekkeland Sandvoll Myrset Bergseth Åsmoen
      Lindeland Holmedal Rypdal Fossnes Ulvund Tjønneland Heggheim`),
  },
  ordlike: {
    fornavn: l(`August Sol Liv Vår Bjørn Ørn Siv Eli Finn Storm Lykke Juni April Dag Fred Stein Hans Kristian
      Mai Ruth Synne Edel Frøya Brage Tiril Vilje Lerke Rose Iben Varg Ulv Sander Odin`),
    etternavn: l(`Berg Moen Dahl Lie Strand Vik Bakke Haugen Holm Lund Eng Rud Aas Sand Hagen Dal Foss Li Nes Sund
      Bø Ås Voll Lien Myhre Hovde Wold Fjeld Rø Kvam`),
  },
  kinesisk: {
    fornavn: l(`Wei Jing Xiaoming Yan Hui Lei Ying Xin Hao Mei Ling Fang Tao Qiang Yong Zhiwei Xiaoli Yuxuan Zihan
      Haoran Jiayi Jianguo Xiuying Guiying Yulan Shu Chun Liang`),
    etternavn: l(`Wang Li Zhang Liu Chen Yang Huang Zhao Wu Zhou Xu Sun Ma Zhu Hu Guo He Lin Gao Luo Zheng Liang Xie
      Song Tang Han Feng Deng Cao Peng Zeng`),
  },
  ukrainsk: {
    fornavn: l(`Oleksandr Andrii Dmytro Serhii Mykola Volodymyr Yurii Taras Bohdan Vasyl Ivan Oksana Olena Iryna Nataliia
      Tetiana Svitlana Yuliia Kateryna Halyna Viktoriia Anastasiia Olha Mariia Maksym Artem Denys Larysa`),
    etternavn: l(`Shevchenko Kovalenko Bondarenko Tkachenko Kravchenko Oliinyk Boiko Kovalchuk Melnyk Koval Lysenko
      Marchenko Moroz Petrenko Savchenko Rudenko Ponomarenko Klymenko Pavlenko Kozak Tkachuk Shevchuk Polishchuk
      Hnatiuk Kuzmenko Romanenko Levchenko Karpenko Hrytsenko Dovzhenko`),
  },
  // Kven and Finnish names of Northern Norway.
  kvensk: {
    fornavn: l(`Eino Toivo Veikko Aarne Onni Väinö Kalevi Reijo Arvo Jouko Esko Lauri Leena Aila Helmi Raili Tarja Sirkka
      Kaija Anneli Marjatta Hilkka Pirjo Elina Siiri`),
    etternavn: l(`Niemi Mäki Kurttila Lahti Lassila Ollila Paavola Rautio Sarajärvi Pelto Alatalo Hautajärvi Isola Kangas
      Karvonen Mattila Määttä Jatkola Uusitalo Vaara Salmela Kumpula Lehtola Anttila`),
  },
  // Arabic surnames with their article or kin word (al-, el-, bin, Abu).
  arabisk_partikkel: {
    fornavn: l(`Ahmed Omar Layla Nour Khalid Samira Yusuf Fatima Hassan Rania Tariq Mona Adel Jamila Munira Talal Wafiq
      Hiyam Salwa Naji`),
    etternavn: l(`al-Rashidi el-Sayed bin_Salem Al-Hashimi El-Khoury Abu_Salah al-Amin bint_Hamad Al-Obaidi el-Masry
      Al-Zahrani bin_Nasser al-Jaziri El-Hage Abu_Khalil al-Qahtani`),
  },
  // Filipino surnames with dela, delos, de los.
  filippinsk_partikkel: {
    fornavn: l(`Josefina Ramon Lourdes Danilo Teresita Eduardo Rosario Nenita Ferdinand Anabel Wilfredo Remedios Virgilio
      Erlinda Ernesto Marilou`),
    etternavn: l(`dela_Cruz delos_Santos de_Guzman de_los_Reyes dela_Peña del_Rosario de_Leon delos_Reyes dela_Rosa
      de_Castro dela_Torre delos_Angeles`),
  },
  // Tamil given names with the father's name as the second part, often written as an initial.
  tamil_initial: {
    fornavn: l(`Kirupakaran Tharmini Sivaneswary Jeyanthan Rathika Vasanthakumar Pushpa Thayalan Kokila Muralitharan
      Sutharsini Ilango Anusha Pradeepan Sumathy Theivendran`),
    etternavn: l(`Selvanayagam Kanthasamy Nagalingam Sinnarasa Thillainathan Rasalingam Kulasingam Ariyaratnam
      Sabaratnam Ehamparam Vaithilingam Sothinathan`),
  },
  // Hyphenated double surnames, Norwegian and Polish.
  bindestrek: {
    fornavn: l(`Kari Ola Ewa Tomasz Marit Jørgen Hanne Piotr Agata Sindre Ingrid Marek`),
    etternavn: l(`Nordby-Hansen Haugen-Berg Nowak-Kowalska Lie-Thorsen Wiśniewska-Zając Bakke-Solheim Kamińska-Bąk
      Strand-Eriksen Dąbrowska-Kuc Moe-Andersen Olsen-Vik Żak-Wróbel`),
  },
};

// Norwegian double given names and the parts of a double surname.
export const DOBLE_FORNAVN = l(`Anne-Lise Anne-Grethe Kari-Anne Mari-Ann Tor-Erik Per-Arne Jan-Erik Hans-Petter
  Ann-Kristin Inger-Lise Lise-Lotte Eva-Marie Stein-Are Knut-Ivar Geir-Ove Bjørn-Tore Ola-Martin Marit-Helene`);
export const TO_FORNAVN = [
  "Per Olav", "Jan Erik", "Anne Marie", "Lars Petter", "Hans Kristian", "Kari Anne", "Tor Arne", "Ole Jakob",
  "Nina Kristin", "Stine Marie", "Bjørn Egil", "Jon Arild", "Mona Elisabeth", "Ida Sofie", "Ole Martin",
];
export const DOBLE_ETTERNAVN = [
  "Berg Hansen", "Moe Olsen", "Lie Johansen", "Strand Nilsen", "Dahl Pedersen", "Vik Larsen", "Hagen Eriksen",
  "Aas Kristoffersen", "Bakke Andersen", "Holm Jacobsen", "Sæther Myklebust", "Nygård-Berg", "Helland-Hansen",
];

// Negative material: capitalised words that are no person names.
export const STEDER = l(`Oslo Bergen Trondheim Stavanger Tromsø Drammen Fredrikstad Kristiansand Sandnes Sarpsdal
  Skien Bodø Ålesund Tønsberg Moss Haugesund Porsgrunn Arendal Hamar Larvik Halden Lillehammer Molde Harstad Kongsberg
  Gjøvik Narvik Alta Steinkjer Kristiansund Levanger Elverum Hønefoss Jessheim Ski Lillestrøm Asker Bærum Lørenskog
  Grimstad Mandal Flekkefjord Egersund Stord Voss Førde Florø Sogndal Lærdal Geilo Hemsedal Røros Oppdal Namsos
  Mosjøen Brønnøysund Svolvær Leknes Sortland Finnsnes Hammerfest Vadsø Kirkenes Karasjok Kautokeino Lakselv
  Nordland Vestland Innlandet Viken Agder Rogaland Trøndelag Finnmark Troms Telemark Hallingdal Valdres Gudbrandsdalen
  Østerdalen Lofoten Vesterålen Jæren Hardanger Sunnmøre Romsdal Nordmøre Sogn Fjordane Helgeland Senja`);
export const ORGANISASJONER = [
  "Nav", "Skatteetaten", "Helse Bergen", "Oslo universitetssykehus", "Statens vegvesen", "Posten Norge",
  "Norsk Tipping", "Equinor", "Telenor", "DNB", "Sparebank 1 SR-Bank", "Gjensidige", "Kiwi", "Rema 1000", "Coop Extra",
  "Elkjøp", "Vinmonopolet", "Fylkesmannen", "Statsforvalteren i Vestland", "Arbeidstilsynet", "Datatilsynet",
  "Husbanken", "Lånekassen", "Helsedirektoratet", "Kommuneadvokaten", "Barnevernet", "Bufetat", "Politiet",
  "Kriminalomsorgen", "Fagforbundet", "Norsk Sykepleierforbund", "Utdanningsforbundet", "LO", "NHO", "Virke",
  "Microsoft Teams", "Outlook", "Visma", "Altinn", "Digipost", "Helsenorge", "Vipps", "Finn.no", "Ruter", "Vy",
  "Norwegian", "Widerøe", "Hurtigruten", "Bane NOR", "Mesta", "Veidekke", "Skanska", "Orkla", "Tine", "Nortura",
];
export const UKEDAGER = l("Mandag Tirsdag Onsdag Torsdag Fredag Lørdag Søndag");
export const MANEDER = l("Januar Februar Mars April Mai Juni Juli August September Oktober November Desember");

// Places used as places, where a given name or a farm name stands in a place of two words or after a preposition.
export const STEDSBRUK = [
  "Vi bor på Fjellheim.", "Det regner i Vatne i dag.", "Hun vokste opp på Solbakken.", "Turen gikk fra Lyngset til Nordheim.",
  "Vi var på Jan Mayen i fjor.", "Hun reiste til Costa Rica og Saint Lucia.", "Vi spiste på Tai Viet i går.",
  "Flyet gikk via Sri Lanka og San Marino.", "Han bor i Solbakken 12.", "Møtet holdes på Bjørkedal skole.",
  "Vi kjørte forbi Hovdenes gård.", "Stasjonen på Jan Mayen er bemannet.", "Hytta ligger på Storvoll.",
  "Leiren på Fjellheim starter i juni.", "Vi handlet på Kiwi Solbakken.", "Grue Finnskog ligger i Innlandet.",
];

// Name-free prose: the sentence shapes a name stands in, filled with
// organisations, places, months, days, roles and capitalised common words.
export const NAVNEFRI = [
  "Vi snakket med Helse Bergen om saken.", "Vi fikk brev fra Statens vegvesen i går.", "Møtet med Statsforvalteren i Vestland gikk bra.",
  "Nav Oslo ringte og ba om flere opplysninger.", "Skatteetaten møtte ikke på det avtalte møtet.", "Vi har snakket med Norsk Tipping om avtalen.",
  "Brevet fra Oslo kommune kom i august.", "Saken ble sendt til Fylkesmannen i Nordland 25. august.", "August-møtet er flyttet til september.",
  "I august og september er kontoret stengt på fredager.", "Fristen er 1. mai, og svaret kommer i juni.", "Søndag 3. april holdes det åpent hus.",
  "Vi reiste med Hurtigruten fra Bergen til Kirkenes.", "Han flyttet fra Tromsø til Bodø i fjor.", "Hun bor i Kristiansand, men jobber i Arendal.",
  "Etter samtale med Barnevernet ble det bestemt å vente.", "Jeg har sendt kopi til Arbeidstilsynet.", "Ifølge Datatilsynet er rutinen i orden.",
  "Møt opp på Haukeland universitetssjukehus kl. 08.00.", "Klienten har kontakt med Nav og Husbanken.", "Pasienten er henvist til Oslo universitetssykehus.",
  "Eleven har fått plass på Bergen katedralskole.", "Vi handlet på Rema 1000 og Kiwi før turen.", "Sparebank 1 SR-Bank har innvilget lånet.",
  "Hei alle sammen, takk for sist!", "Med vennlig hilsen\nKundeservice", "Hilsen\nSekretariatet", "Til: Alle ansatte\nFra: Personalavdelingen",
  "Fra: Helsenorge <ikke-svar@helsenorge.no>", "Leverandør: Bygg og Anlegg AS v/ daglig leder", "Kontakt Sentralbordet på telefon 55 00 00 00.",
  "Liv og helse er viktigst, sa legen.", "Sol og sommer gir godt humør.", "Vår plan er å starte i høst.", "Storm og regn stengte veien over fjellet.",
  "Finn fram papirene før møtet.", "Dag og natt arbeider vaktene i turnus.", "Fred og ro er det beste for barnet nå.", "Stein og grus ble lagt ut på veien.",
  "Juni er en travel måned for skolen.", "Mai og juni blir travle måneder.", "Både Berg og Dal kommune har svart.", "Vi kjørte forbi Moen skole og Lie gård.",
  "Bjørn og ulv er fredet i området.", "Ørn ble observert over Lofoten.", "Kristian IV grunnla byen.", "Sankt Hans feires med bål på stranden.",
  "Microsoft Teams og Outlook virker igjen.", "Rapporten er skrevet i Word og sendt som PDF.", "Oslo Børs stengte høyere i dag.",
  "Vi snakket med Statens Vegvesen Region Øst.", "Brev fra Bane NOR om sporarbeid.", "Møtet med Norsk Sykepleierforbund ble utsatt.",
  "Søker bor i Drammen og pendler til Oslo.", "Saken gjelder Nordre Aker bydel.", "Kontrollen ble gjort av Mattilsynet Region Sør og Vest.",
  "Referat fra møte i Arbeidsmiljøutvalget", "Innkalling Til Årsmøte I Velforeningen", "Plan For Oppfølging Av Elever",
  "Vi takker Fagforbundet for samarbeidet.", "Dette er sendt av Lånekassen.", "Svaret fra Helsedirektoratet kom i november.",
  "Tirsdag Møtte Vi Kommunen", "Torsdag ringte Skatt Vest om saken.", "Hei Nav, jeg trenger hjelp med søknaden.",
  "Norwegian Air kansellerte flyet til Alta.", "Vi møtte Widerøe sin representant på Evenes.", "Universitetet i Tromsø har sendt tilbud.",
  "Han snakket med Vy om billetten.", "Ruter Kundesenter svarte etter en uke.", "Ordføreren i Lørenskog åpnet bygget.",
  // Organisations, titles, products and places where a person context would have a name.
  "Vi snakket med Oslo Sportslager om saken.", "Møtet med Apple Store ble kort.", "Vi har hatt kontakt med Kiwi Minipris.",
  "Vi fikk brev fra Gjensidige Forsikring.", "I dag ringte Telenor Norge om fakturaen.", "Vi snakket med Bergen Kommune i går.",
  "Møtet med Norges Bank er utsatt.", "Vi fikk brev fra Posten Bring.", "Vi snakket med Røde Kors om ordningen.",
  "Brevet fra Kirkens Bymisjon kom i dag.", "Vi snakket med Leger Uten Grenser.", "Vi fikk brev fra Sámediggi om saken.",
  "Vi har kontakt med Kreftforeningen.", "Vi fikk svar fra Oslo Tingrett.", "Møtet med Oslo Sporveier gikk bra.",
  "Vi fikk melding fra Foodora Norway.", "Møtet med Schibsted Media ble avlyst.", "Vi snakket med Kommunal Rapport.",
  "Vi snakket med Daglig Leder om saken.", "Vi fikk brev fra Administrerende Direktør.", "Jeg har sendt kopi til Personalsjef.",
  "Møtet med Fylkesordfører ble flyttet.", "Vi snakket med Avdelingsleder Drift.", "Vi snakket med Google Assistant.",
  "Møtet i Microsoft Teams startet sent.", "Beløpet ble betalt med Apple Pay.", "Vi fikk brev fra Gamle Oslo bydel.",
  "Møtet med Nordre Follo kommune ble utsatt.", "Vi snakket med Bydel Frogner om saken.", "Vi fikk brev fra Indre Østfold.",
  "Hilsen fra Sunndalsøra!", "Kopi til Lillehammer Kommune.", "Vi fikk brev fra Amnesty International.",
  "Vi snakket med Human Rights Watch.", "Møtet med Deutsche Bank ble avlyst.", "Statens Pensjonskasse ringte og ba om svar.",
  "Oslo Kommune har sendt svar.", "Norsk Tipping sa at premien er utbetalt.", "Helse Vest møtte ikke i retten.",
  "Fylkesmannen sa at fristen er ute.", "Ifølge Dagens Næringsliv er avtalen klar.", "Vi leste det i Bergens Tidende.",
  "Søknaden ble sendt til Universitetet i Bergen.", "Vi snakket med Statens Kartverk.", "Brev fra Norsk Pasientskadeerstatning.",
];
