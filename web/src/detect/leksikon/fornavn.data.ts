// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const fornavnliste = // 2188 navn
  `
Abdallah Abdelaziz Abdelkader Abdi Abdiasis Abdifatah Abdikadir Abdinasir Abdirahim Abdirahman
Abdirashid Abdirizak Abdul Abdulahi Abdulkadir Abdullah Abdulqadir Abdurahman Abed Abel Abid Abida
Abigail Abir Abraham Absalon Abubakar Adeel Adelaine Adele Adelen Adelheid Adelina Adelsten Adem
Aden Adham Adiba Adil Adila Adine Adisa Adler Admir Admira Adna Adnan Adolf Adriana Afanasi Aferdita
Afrim Afshan Afshin Agata Agate Agathe Agim Agmund Agnar Agnete Agnethe Agnieszka Agny Agvald Ahlam
Ahmad Ahmed Aicha Aiden Aileen Aili Ailin Ailo Aimar Aime Aino Aisha Aiste Ajdin Ajmal Ajna Akam
Akbar Akram Aksel Alain Albert Albertine Albrecht Aleena Aleksander Aleksandra Alette Alex Alexander
Alexandra Alexsander Alf Alfhild Alfred Ali Alice Alina Aline Alis Alise Allan Allis Alma Almas
Almaz Almir Almira Altin Alv Alva Alvald Alvar Alvfinn Alvgeir Alvhild Alvilde Alvin Alaa Amabel
Amadeus Amal Amalie Aman Amanda Amandus Amanuel Ambjørg Ambjørn Ambros Ambrosius Amel Amelie Amer
Amila Aminda Amir Amira Ammar Amna Amporn Amra Amund Amy An Anab Anas Anastasia Anbjørg Anbjørn
Anders Andor Andrea Andreas Andres Andrew Andrine Andris Andrzej Andy Aneta Anett Anette Angela
Angelica Angunn Anh Anikken Anil Anila Anine Anisa Anita Anja Anlaug Ann Ann-Britt Ann-Christin
Ann-Hege Ann-Helen Ann-Irene Ann-Jorid Ann-Karin Ann-Kristin Ann-Kristine Ann-Mari Ann-Sissel
Annabel Annabelle Annar Annbjørg Anne Anne-Berit Anne-Brit Anne-Britt Anne-Grete Anne-Grethe
Anne-Kari Anne-Karin Anne-Kristin Anne-Lene Anne-Lise Anne-Margrethe Anne-Mari Anne-Marit Anne-Mette
Anne-Sofie Anneli Annelise Annemarie Annette Annfrid Anni Annicken Annie Annika Anniken Annka
Annlaug Annveig Anny Anselm Ansgar Anskar Anstein Anthon Anthony Anton Antonio Anwar Ard Ardita Are
Arent Ari Arian Ariana Arinbjørn Arja Arkadiusz Armin Arn Arnald Arnar Arnbjørg Arnbjørn Arndor Arne
Arnfinn Arnfred Arngrim Arnhild Arnlaug Arnljot Arnold Arnolf Arnor Arnstein Arnt Arnulf Arnulv
Arnvid Arthur Artur Arun Arunas Arve Arvid Arvin Asad Asbjørg Ásbjørg Asbjørn Asgeir Asha Asif Ask
Askjel Aslak Aslan Aslaug Asle Asma Asmund Asta Astor Astri Astrid Ásvør Athene Atif Atina Atle Aud
Audbjørn Audfinn Audhild Audny Audun Augun Augustin Axel Ayan Ayla Aylin Ayse Azra Bajram Balder Bao
Barbro Barry Bartlomiej Bartol Bastian Beate Beatrice Bekim Belinda Bella Ben Bendik Benedicte
Benedikt Benedikte Bengt Benny Bente Bente-Lotte Berent Bergdis Berge Berger Bergfinn Bergfrid
Bergliot Bergljot Bergsvein Berhane Berit Bernhard Bernt Bernt-Erik Bert Berta Bertel Berthe Bertil
Bertin Bertine Besnik Beth Betina Betine Betsy Bettina Betzy Bianca Bibbi Bibi Bilal Birger Birgit
Birgitta Birgitte Birk Birte Birthe Biørn Bjarne Bjart Bjarte Bjartmar Bjørg Bjørge Bjørgen
Bjørghild Bjørgunn Bjørk Bjørn Bjørn-Erik Bjørn-Inge Bjørn-Ivar Bjørn-Kristian Bjørn-Tore Bjørnar
Bjørnhild Bjørnstjerne Bjørnulf Bjørnulv Bjørt Blerim Bodil Bodolv Bodvar Bogdan Boguslaw Bolette
Borgar Borger Borghild Borgny Boris Bork Bosse Botolv Boye Bozena Brage Bredo Brian Brigitte Brigt
Brikt Brit Brita Britt Broder Bror Bruno Bryan Brynar Bryngjerd Brynhild Brynjar Brynjulf Brynjulv
Bujar Bushra Byrge Børde Børge Børje Børre Bård Caisa Camilla Carina Carita Carl Carla Carmen Carol
Caroline Carsten Caspar Casper Caspian Cassandra Catalina Catarina Cate Catherina Cathinka Cathrine
Cato Catrine Cay Cecilia Cecilie Celine Cengiz Chan Chand Chanette Charles Charlie Charlotte Chi
Chris Chrisander Christel Christer Christian Christiane Christin Christina Christine Christoffer
Christopher Cicilie Cilje Cindy Claes Clara Claude Claudia Claus Cliff Clive Cong Connie Conny
Constance Constantin Cornelia Cornelie Cristel Cristian Cristina Cristoffer Czeslaw Cæsar Cæsarion
Dagfinn Dagfrid Dagmar Dagmøy Dagny Dagrun Daisy Damian Dan Dani Daniel Daniella Danielle Danish
Dankert Danny Danuta Daria Dariusz Dat David Debora Dennis Diako Diana Diane Dick Didrik Dieter Dina
Dines Ditlev Ditmar Dmitri Dmitry Dordi Doris Dorota Dorothea Dorthe Dorthea Douglas Dragan Drude
Dung Dusan Duy Dyre Dyrhild Dyveke Dæhlie Ebba Edda Eddie Eddy Edel Edgar Edin Edit Edith Edle
Edmund Edny Edvard Edvarda Edvin Edvine Edward Edwin Egil Egon Egzon Ehsan Eigil Eileen Eilef Eilert
Eilev Eilif Eilin Eiliv Einar Eindride Einvald Einy Eir Eirian Eirik Eiril Eirin Eirunn Eivind Eivor
Ekaterina Elaine Elbjørg Eldar Eldbjørg Eldfrid Eldrid Elea Elen Elena Elfrid Elfrida Eli Elia Elias
Elida Elin Elina Eline Elinor Elisa Elisabet Elisabeth Elise Elizabeth Ella Elle Ellef Elleif Ellen
Ellida Elling Ellinor Ellisiv Elma Elmer Elna Elnar Elsa Else Else-Marie Elsie Elton Elvin Elvine
Elvira Elvis Elzbieta Eman Emanuel Embla Embret Embrik Emelie Emely Emil Emilie Emilija Emily Emina
Emma Emmanuel Emmy Emre Emrik Endre Ener Enevold Engel Enid Enok Enya Erica Erik Erika Erle Erlend
Erling Ernst Esben Eskil Eskild Espen Esten Esther Ethel Eugen Eva Evald Evelina Evelyn Even Evert
Evita Evy Evy-Ann Eyðbjørg Eyðbjørn Eydis Eyðvør Eyolf Eystein Eyvind Eyvor Fabian Fadumo Fahad
Faisa Faisal Faiza Fanny Farhad Farhan Farhiya Fariba Farid Farida Fartein Farzan Farzana Faste
Fastolv Fatima Fay Felicia Felix Feliz Feliza Ferdinand Filip Filippa Finn Finn-Erik Finnbjørn
Finngard Finngeir Finnvard Fiona Flamur Florence Fozia Frans Frants Frantz Fred Freddie Freddy
Frederick Frederik Fredrick Fredrik Fredrikke Frid Frida Fríðbjørg Fride Fridleiv Fridtjof Frikk
Fritjof Fritjov Frits Fritz Frode Frøy Frøya Frøydis Frøystein Fuad Gabriel Gabrielle Galina Gard
Gardar Gary Gaute Geir Geir-Arne Geir-Ove Geirhild Geirmund Geirr Geirstein Geirulv Geoffrey Georg
Georgine Gerd Gerda Gert Ghazala Gholam Ghulam Gidske Gina Gine Gintaras Giske Gisken Gisle Gitte
Gjerd Gjermund Gjert Gjertine Gjertrud Gjørdis Gjøril Gjørild Gladys Glenn Godtfred Gordon Gorm
Gregard Greger Gregor Gregorius Greta Grete Grethe Grim Grimar Gry Grzegorz Grækaris Gudbrand
Gudjørg Gudkjell Gudlaug Gudleiv Gudmund Gudny Gudrid Gudrun Gudveig Gudvin Gul Gulbrand Gulla
Gullborg Gullik Gun Gunbjørg Gunda Gunder Gunhild Gunlaug Gunleik Gunn Gunn-Inger Gunnar Gunnbjørg
Gunne Gunnerius Gunnhild Gunnlaug Gunnleif Gunnleiv Gunnstein Gunnvald Gunnveig Gunnvor Gunnvår
Gunstein Gunvald Gunvor Guri Gurine Guro Gustav Gustava Guy Gyda Gynter Gyri Gyrid Gøran Gøril
Gørild Gørill Gøsta Gösta Gøstaff Hacer Hadi Hafsa Hagbart Hai Hakon Haldis Haldor Halfdan Halfrid
Halgeir Halimo Hallbjørg Halldis Halldor Hallfrid Hallgeir Hallstein Hallvard Halvard Halvdan Halvor
Hamid Hamida Hamza Hana Hanad Hanan Hang Hanna Hanne Hans Hans-Christian Hans-Kristian Hans-Petter
Hansine Harald Harda Haroon Harriet Hasan Hassan Hasse Hatice Hauk Hava Hawa Hector Hedda Hedvig
Hege Heidi Heidrun Heike Helene Helga Helin Heljar Heming Henki Hennie Henning Henny Henri Henriette
Henrik Herbert Herbjørg Herbjørn Herborg Herdis Herlaug Herleif Herman Hermann Hermine Hermod
Hermund Herstein Hervør Herøya Hiba Hibo Hieu Hilary Hild Hilde Hildegunn Hildur Hilma Hilmar Hina
Hjalmar Hjørdis Hoa Hoang Hogne Hong Hossein Houssein Hroar Hubert Huda Hue Hulda Hung Huong Hussain
Huu Huy Hæge Høgni Hågen Håkan Håkon Haakon Hårek Håvald Håvar Håvard Haavard Ian Iben Ibrahim Ida
Idar Idris Idun Idunn Ifrah Igor Ildri Ildrid Ilir Ilona Ilse Iman Imbert Immanuel Imre Ina Indira
Ine Inga Ingar Ingard Inge Ingebjørg Ingebret Ingebrigt Ingegerd Ingelin Ingemar Ingemund Inger
Inger-Johanne Inger-Lise Inger-Marie Ingerid Ingfrid Inghild Ingibjørg Ingjerd Ingmar Ingnar Ingolf
Ingolv Ingrid Ingrun Ingrunn Ingunn Ingvald Ingvar Ingvard Ingve Ingveig Ingvild Ioannis Iqra Irene
Irfan Irja Irma Irmelin Isa Isabel Isach Isadora Isak Iselin Ismail Ismet Istvan Ivan Ivana Ivar
Ivarda Iver Iwona Izabela Jack Jacob Jacqueline Jahn Jakob Jalal Jamal James Jamila Jan Jan-Arne
Jan-Einar Jan-Eirik Jan-Erik Jan-Inge Jan-Ivar Jan-Olav Jan-Ove Jan-Roger Jan-Steve Jan-Tore Jane
Janette Jani Janicke Janken Janne Jannik Jarand Jardar Jarle Jarlfrid Jaroslaw Jason Jean Jeanette
Jeanne Jelena Jennifer Jenny Jens Jens-Jørgen Jeppe Jermund Jerry Jerzy Jesper Jessica Jesus Jetmund
Jill Jimmy Jiri Jo Joachim Joakim Joar Joe Jofrid Jogeir Johan Johanne Johannes John Johnny Jokum
Jolanta Jomar Jon Jon-Arne Jonatan Jonathan Jone Jonny Joralf Jorge Jorid Jorulf Jorun Jorunn Josef
Josefine Jostein Josva Juan Judit Judith Julia Julian Julie Julius June Juni Just Jürgen Jytte
Jønnevald Jøran Jørg Jørgen Jørgine Jørn Jørn-Are Jørund Jørundur Jåvvå Kai Kai-Rune Kaia Kaisa
Kalvøyfestivalen Kamal Kamila Kamilla Karelius Kari Kari-Ann Kari-Anne Karianne Karin Karina Karine
Karita Karl Karlo Karoline Karstein Karsten Kasim Kaspar Kasper Katarina Kate Kathinka Kathleen
Kathrine Kato Keith Kelly Kemal Ken Kennet Kenneth Kent Kerstin Ketil Kevin Khadija Khadra Khalid
Khalida Kim-Ove Kim-Rune Kine Kirsten Kirsti Kittil Kitty Kjartan Kjell Kjell-Arne Kjell-Ivar
Kjellaug Kjellfrid Kjellrun Kjerand Kjersti Kjerstin Kjetil Kjærulf Kjølv Klara Klaus Kleng Knut
Knut-Erik Kolbein Kolbjørn Kolfinn Konrad Konstanse Konstantin Kornelia Kornelius Krister Kristi
Kristian Kristin Kristina Kristine Kristofer Kristoffer Kristvør Krøsus Kurt Kyrre Kåre Laila Lana
Larissa Lars Lars-Erik Lasse Laura Lauri Laurits Lavrans Leah Lech Leia Leidulf Leidulv Leif Leik
Leikny Leila Leiv Lena Lene Lennart Leo Leona Leonard Leonhard Leopold Levord Leyla Liban Lidia
Lidvar Lilian Lill Lill-Anita Lill-Ann Lill-Hege Lill-Tove Lillian Lilly Linea Linh Linn-Hege
Linn-Kristin Linn-Mari Linnea Linus Lisa Lisa-Mari Lisbeth Lise Lise-Lotte Liv Liv-Inger Livar Live
Liza Lodvar Lodve Loke Lone Lorents Lothar Lotta Lotte Louise Lovise Lucas Lucia Ludmila Ludolf
Ludvik Lyder Lydia Lønning Løven Mabel Maciej Madeleine Mads Magda Magdalena Magdalene Magna Magnar
Magne Magnhild Magni Magnus Mahad Mahamed Mai Mai-Britt Maia Maiken Mailen Majid Malcolm Malene
Malfred Mali Malin Malvin Manfred Manuel Marc Marcel Marco Marcus Marenius Margareta Margareth
Margarita Margido Margit Margot Margrete Margrethe Margy Mari Mari-Ann Marianne Marie Mariell Marion
Marit Marius Markus Marlene Marta Marte Martha Martin Martine Martinius Marvin Mary Mary-Ann Mathea
Mathias Mathilde Matias Mats Matteus Mattias Mattis Maud Maurice Maurits Mauritz Maximilian
May-Bente May-Britt May-Lene May-Liss May-Tove Maylen Mehmet Melanie Melina Melinda Melissa Melkior
Melvin Merete Mette Mia Michael Michel Mikael Mikkel Mikkjel Mildrid Milena Milla Mina Mindor Minh
Miriam Miroslaw Mirsad Modolv Modulf Mogens Mogård Mohammad Mohamoud Mona Monika Monja Mons Morits
Moritz Morten Mostafa Muhamed Muhammad Muhammed Muna Munira Mustafa My Märta Märtha Møns Møyfrid
Målfrid Nada Nadia Nadine Nadja Naima Nancy Naomi Narve Nasreen Nasrin Natalie Nathalie Nathaniel
Nazia Nelly Neri Ngoc Nicholas Niclas Nicolai Nicolas Nicole Niels Nikita Niklas Nikolaus Nikoline
Nils Nimo Nina Njål Njård Noa Noman Noomi Nor Nora Noralf Norbert Nordahl Norma Normann Norodd
Norunn Norvald Notto Nup Nørre Nøste Oda Odd-Arne Oddbjørg Oddbjørn Oddfrid Oddgeir Oddlaug Oddleif
Oddmund Oddny Oddrun Oddvar Oddveig Oddvin Oddvør Odin Oksana Ola Olaf Olai Olaug Olav Ole
Ole-Christian Ole-Johan Ole-Jørgen Ole-Kristian Ole-Martin Ole-Petter Oleg Olga Olina Oline Oliver
Olivia Oluf Olve Omar Ommund Oscar Oskar Osmund Osvald Othilie Otilie Ottar Otto Ove Palmer Patricia
Patrick Patrik Paul Paula Pauline Paulus Peggy Pelle Per Per-Arne Per-Einar Per-Erik Per-Inge Perly
Pernille Perry Peter Petra Petrus Philip Phuong Pia Piotr Poul Povel Preben Pætur Pøsa Pål Paal Quoc
Rachel Radoslaw Rafael Ragna Ragnar Ragne Ragnfrid Ragnhild Ragni Ragnvald Rahma Raimond Rakel
Ramona Randi Randolf Randulf Rania Ranja Ranveig Rashid Rasmus Ravn Raymond Rayner Rebecca Rebekka
Regine Reidar Reidulf Reidulv Reidun Reier Reimar Reinert Reiulf Remi Remy Renate René Riborg
Richard Rigmor Rikard Rine Rino Rita Roald Roar Robert Robin Rolf Rolv Romund Ronald Ronja Ronnie
Ronny Rosa Roy Roy-Tore Ruben Rudolf Rukhsana Runar Ruth Ryan Røine Rønnaug Rønning Råde Rådmund
Rånnaug Saba Sabah Sabine Sabrina Sadia Safia Sahra Saima Sainab Sakarias Salah Salam Sally Salma
Salmund Samina Samir Samira Samuel Sandra Sanja Sanna Sarah Sean Sebastian Sebjørn Selina Selma
Selmar Serina Serkan Seveld Sevrin Shabana Shahid Shahnaz Shamim Shazia Sheila Shirin Shukri Sidsel
Sigbjørn Sigfred Sigfrid Sigmund Signe Sigrid Sigrun Sigurd Sigvald Sigvard Sigvart Sigve Sigvør
Silias Silje Silvia Simen Simon Simona Simone Sina Sindre Siri Siril Sissel Sisselløna Sivert Sjur
Skage Skjalg Skjold Skule Slawomir Snefrid Snorre Snæbjørn Snæúlvur Sofie Sofus Solbjørg Solfrid
Solgunn Sollaug Solrun Solveig Solvor Solvår Sondre Sonja Sophie Stanislaw Stanley Stefan Steffen
Stein-Erik Stein-Inge Steinar Steinbjørn Steingrim Steinkjell Steinulv Steinvør Sten Stephan Steve
Steven Stian Stig Stig-Arne Stig-Rune Stina Stine Sture Sturla Sturle Styrk Stål Ståle Sumaya
Sunniva Susanne Svale Svanaug Svanhild Svein Svein-Erik Sveinar Sveinulf Sveinung Sven Svend Sverre
Svetlana Syed Sygni Sylfest Sylvester Sylvi Synne Synnøve Synøve Syver Syvert Sæbjørn Sæmund
Sæmundur Særimne Sølva Sølvá Sølve Sølvi Søren Søriidna Sørin Saad Såmund Tadeusz Tahira Tallak
Talleiv Tamara Tan Tanja Tanya Tarald Taran Tariq Tarje Tarjei Tatiana Tea Ted Tedd Teis Tellef
Tengel Teo Teodor Terese Terje Terjei Terkel Thai Thale Thanh Thao Thea Theis Thelma Theo Theodor
Theodora Therese Thi Thien Thilde Thina Thine Thom Thomas Thor Thor-Inge Thora Thoralf Thorbjørg
Thorbjørn Thordis Thore Thorild Thorkild Thorleif Thormod Thorolf Thorstein Thorvald Thuy Thyra Tia
Tidemann Tilde Tina Tindra Tinius Tinus Tiril Tjerand Tjørhom Tobben Tobias Toini Toivo Tollak
Tollef Tolleif Tolleiv Tom-Arne Tom-Eirik Tom-Erik Tom-Rune Tomine Tommy Tonje Tony Tor Tor-Arne
Tor-Egil Tor-Einar Tor-Erik Tor-Erling Tor-Even Tor-Gunnar Tor-Inge Toralf Torben Torbjørg Torbjørn
Tórbjørn Tordis Torfinn Torgard Torgeir Torger Torgil Torgils Torgny Torgrim Torgun Torgunn Torhild
Tori Toril Torild Torje Torjus Torkel Torkil Torkild Torkjel Torlaug Torleif Torleik Tormod Tormund
Torny Torodd Torolf Torolv Torry Torstein Torsten Torunn Torvald Tov Tove Toya Trang Trine-Lise
Trond Troy Trude Truls Trygg Trygve Trym Trøstur Tuan Ture Turid Tuyet Tyra Tønne Tønnes Tørres
Tøsti Ulf Ulla Ulrik Ulrikke Ulv Ulvar Ulvgeir Umar Undis Une Unn Unni Uno Ursula Uzma Vagn Valborg
Valdemar Valentin Valentina Valter Vanessa Vanja Vebjørg Vebjørn Vegar Vegard Vegeir Velaug Vemund
Venche Vera Veronica Veslemøy Vetle Vibeke Victor Victoria Victoriaøya Vidar Vidkunn Viet Vigbjørn
Vigdis Vigleik Vigulv Viktor Viktoria Vilde Vilfred Vilhelm Vilhelmina Viljar Villads Villemo Villum
Villy Vilma Vincent Vinjar Viola Vivi Vivi-Ann Vivian Vladimir Vladislav Vrål Væren Vår Vårin
Waldemar Waleed Walid Walter Wanda Wanja Wayne Wenche Wendy Weronika Wibecke Wibeke Wictor Widar
Wieslaw Wigdis Wiktor Wilde Wilfred Wilhelm William Willy Wilma Wilmar Wojciech Wolfgang Wollert
Xuan Yasir Yasmin Ylva Yngvar Yngve Yngvild Yonas Yousuf Yrjan Yvonne Zahid Zahida Zahra Zainab
Zakaria Zara Zbigniew Zdzislaw Zoran Zuzanna Æge Æneas Æsop Ødipus Øistein Øisten Øivind Ølve Ørjan
Ørjar Ørn Ørnulf Ørnulv Ørvar Ørvur Øssur Østen Østlandssendinga Øydis Øyfrid Øyolv Øystein Øysten
Øyvin Øyvind Øyvor Ådne Åge Aage Ågot Aagot Ågoth Åke Aake Åmund Åne Ånen Ånon Ånund Åsa Aasa Åse
Åsegarden Åshild Aashild Åskjell Åslaug Åsleif Åsleik Åsleiv Åsli Åsmund Aasmund Åsne Åsta Aasta
Åsulv Åsvald Åvar
`;

export const vanligeFornavn = // 914 navn
  `
Abraham Adan Adel Adele Adelin Adeline Adi Adile Adina Adis Adolf Adrian Agathe Agne Agnete Agnethe
Ahmad Ahmed Aija Aimée Aino Aksel Alban Albert Alberto Albin Aldona Alejandro Alen Alena Alessandro
Alex Alexander Alexandra Alf Alfhild Alfred Algirdas Ali Alia Alice Alida Alison Aliza Allan Alma
Alva Alvar Alvaro Alvis Alyssa Amalie Amanda Amandus Amar Amber Amelia Amie Amin Amina Ana Anabelle
Anders Andi Andrea Andreas Anette Angela Angelina Anine Anita Anitra Anja Anke Ann Anne Anneke
Anneli Annelise Annette Anni Annie Annika Anny Anselm Antje Antoinette Anton Anya April Ariel Ariela
Arina Arlene Armand Arna Arne Arnold Arslan Arthur Artur Arvid Asbjørn Asta Astor Astrid Attila
Audrey Augustin Axel Ayleen Aziz Babette Barbro Bart Beatrice Benedikte Bengt Benny Bente Berit
Bernadette Bernhard Bernt Bert Berta Bertil Bertold Bertram Bertrand Besim Betina Bettina Betty
Birger Birgit Birgitta Birgitte Birte Birthe Bjarne Bjørn Bo Bodil Bolette Bonnie Borghild Boris
Brian Brita Britt Bror Bruno Burhan Børge Calvin Camilla Carina Carita Carl Carla Carlota Carola
Carolina Caroline Carsten Casper Catarina Cathrine Cecil Cecilia Cecilie Celine Cesar Chantal
Charles Charlotte Chloe Chris Christel Christer Christian Christiane Christin Christina Christine
Christoffer Christopher Claes Clara Claus Clemens Clement Connie Conny Conrad Constance Cora
Cordelia Corina Cornelis Craig Cristina Cynthia Cyril Dagmar Dagne Dagny Daisy Damir Dan Dana Danial
Daniel Dario Darko Darren David Davy Dea Dean Dejan Denis Denise Dennis Derek Derrick Derya Detlef
Diana Dianne Dick Dietmar Dilan Dimitrios Dino Dirk Dolores Dominic Dominik Don Doreen Doris Dorit
Dorte Dorthe Dorthea Douglas Dragana Ea Earl Ebba Ece Edd Eddie Eddy Edel Edgar Edgard Edit Edith
Edmond Edmund Edvard Edvin Ege Egon Eigil Eilert Einar Eirik Eivor Ekrem Elaine Eleanora Elenora
Elfi Elfrida Eli Elias Elida Elif Elin Elina Eline Elinor Elisa Elisabet Elisabeth Elise Ella Ellen
Ellinor Elma Elmar Elmer Elna Elsa Else Elsie Elvira Emanuel Emelie Emil Emilie Emir Emma Emmy Ena
Enes Enis Enok Enrico Enrique Enver Erik Erika Erling Ernst Ervin Erwin Esben Eskil Esma Esther
Ethel Eugen Eva Evald Evangeline Evelina Evelyn Even Evert Evi Evie Evy Fabian Falk Fanny Farah
Faruk Fatima Felicia Felix Ferdinand Fernanda Filip Finn Florence Florian Frances Franciska Frans
Franziska Fred Freddy Frederik Frederika Fredrik Freja Frida Fritjof Frits Fritz Frode Fuat Gabriel
Georg Gerald Gerard Gerd Gerda Gerrit Gerry Gert Gertrud Gilbert Gisela Gitte Glenn Gloria Goran
Grant Greger Gregory Greta Grete Grethe Gry Gudmund Gudrun Gun Gunda Gunder Gunhild Gunn Gunnar
Gunnel Gunvor Gusta Gustav Gustava Gösta Hakan Halil Halina Halvard Hanna Hanne Hans Hansine Harald
Harriet Hassan Hasse Heather Hedda Hedvig Heidi Hein Helen Helene Helga Hella Helma Henning Henny
Henriette Henrik Herbert Herdis Herman Hermann Hilbert Hildegard Hildur Hilma Hjalmar Holger Hubert
Hulda Hussein Håkon Iben Ibrahim Ida Ilse Ina Ines Inga Inge Ingegerd Ingemar Inger Ingmar Ingolf
Ingrid Ingvald Ingvar Ingvard Irene Irma Isak Ivan Ivar Jack Jacob Jakob James Jan Jane Janne Jasmin
Jasper Jean Jeanette Jeanne Jenny Jens Jeppe Jeremias Jerry Jesper Jessica Jimmy Joachim Joakim
Jocelyn Joel Johan Johanne Johannes John Johnny Jon Jonathan Jonny Josef Josefine Joshua Joyce Judit
Judith Julia Julie Julius Jurate Jūratė Jurga Jytte Jørgen Jørn Kadir Kai Kaja Kalle Kamilla Kamran
Karel Kari Karim Karin Karina Karl Karlo Karoline Karsten Kasper Katarina Kate Kathrine Kay Kaya
Kennet Kenneth Kent Kerstin Kevin Khalil Kian Kim Kimberly Kirsten Kjell Klara Klaus Knut Konrad
Konstantin Kornelia Kris Krister Kristian Kristin Kristina Kristine Kristoffer Ksenia Kurt Kåre
Laila Lambert Lara Lars Lasse Laura Laurits Leah Leander Leif Leila Lena Lene Lennart Leo Leonard
Leopold Lewis Liam Lilian Lill Lillian Lilly Linn Linnea Linus Lisa Lisbeth Lise Liv Loma Lone Lotte
Louise Lucas Lucia Luna Lydia Lykke Madeleine Mads Magda Magdalena Magdalene Magnhild Magni Magnus
Mai Maiken Malene Malin Malte Malthe Manfred Marc Marcus Margareta Margareth Marge Margit Margot
Margrete Margrethe Marguerite Mari Marianne Marie Marilyn Marion Marit Marius Markus Marlene Marta
Marte Martha Martin Martine Mary Mathias Mathilde Mats Mattias Maud Maurits Mauritz Max Maya Melita
Mercedes Merete Mette Mia Michael Michaela Mikael Mikkel Milan Mille Milo Mina Miranda Mirza Moa
Mogens Mohammad Mona Monika Morris Morten Murat Märta Märtha Nadia Naima Nancy Nasir Natalie
Nathalie Nelly Niclas Nicolai Niels Niklas Nikolas Nikolaus Nikoline Nils Nina Noah Nora Norman Oda
Ola Olaf Olav Ole Olga Oline Oliver Olivia Oluf Oscar Oskar Osman Osvald Otto Ove Pamela Patrick
Patrik Paul Paula Pauline Per Pernille Peter Petra Petrus Philip Pia Poul Preben Rachid Ragna Ragnar
Ragnhild Ragnvald Rainer Rakel Randi Rasmus Raymond Rebecca Rebekka Reidar Reinhard Reinhold René
Renée Reza Richard Rigmor Rikard Rina Rita Robert Robin Rodney Roland Rolf Roman Ronald Ronnie Ronny
Rosa Roy Ruben Rudi Rudolf Runar Ruta Rūta Ruth Sabrina Said Sally Salomon Sam Samantha Samson
Samuel Sana Sandra Sarah Scott Sebastian Selma Selmer Sergio Shirley Sidsel Sigfred Sigfrid Sigmund
Signe Sigrid Sigurd Sigvard Silje Simen Simon Simone Sindre Siri Siv Sivert Sofie Sofus Solveig
Sondre Sonja Sophie Stanley Stefan Steffen Stella Sten Stephan Steve Stig Stina Stine Storm Sture
Sune Sunniva Susanne Sven Svend Synne Søren Tahir Tania Tanja Tara Tea Ted Teddy Teodor Terese Thea
Theo Theodor Theodora Therese Thi Thomas Thor Thora Thore Thorkild Thorvald Thyra Tiffany Tim Tina
Tiril Tobias Toivo Tommy Tony Tor Torben Torgny Torkel Torsten Torvald Tove Ture Tyra Ulf Ulla Ulrik
Uno Ursula Vagn Valborg Valdemar Valentin Valter Vanja Vera Verner Veronica Vibeke Victor Victoria
Vida Vidar Viktor Viktoria Vilde Vilhelm Vilhelmina Vilja Villy Vilma Vincent Viola Virginia Vivi
Vivian Waldemar Walter Wera Wilhelm William Willy Wilma Yasin Yasmin Ylva Yngve Younes Yvonne Zara
Zygmunt Åge Aage Åke Aaron Åse
`;

export const fornavnAscii = // 310 navn
  `
Ambjoerg Ambjoern Ambjorg Ambjorn Anbjoerg Anbjoern Anbjorg Anbjorn Annbjoerg Annbjorg Arinbjoern
Arinbjorn Arnbjoerg Arnbjoern Arnbjorg Arnbjorn Asbjoerg Asbjorg Asbjorn Audbjoern Audbjorn Bioern
Biorn Bjoerg Bjoerge Bjoergen Bjoerghild Bjoergunn Bjoerk Bjoernar Bjoernhild Bjoernstjerne
Bjoernulf Bjoernulv Bjoert Bjorg Bjorge Bjorgen Bjorghild Bjorgunn Bjork Bjornar Bjornhild
Bjornstjerne Bjornulf Bjornulv Bjort Boerde Boerje Boerre Borde Borje Borre Baard Dagmoey Dagmoy
Elbjoerg Elbjorg Eldbjoerg Eldbjorg Finnbjoern Finnbjorn Froey Froeya Froeydis Froeystein Froy Froya
Froydis Froystein Gjoerdis Gjoeril Gjoerild Gjordis Gjoril Gjorild Goeran Goeril Goerild Goerill
Goesta Goestaff Goran Goril Gorild Gorill Gosta Gostaff Gudjoerg Gudjorg Gunbjoerg Gunbjorg
Gunnbjoerg Gunnbjorg Gunnvaar Hallbjoerg Hallbjorg Herbjoerg Herbjoern Herbjorg Herbjorn Heroeya
Heroya Hervoer Hervor Hjoerdis Hjordis Hoegni Hogni Haagen Haakan Haarek Haavald Haavar Haavard
Ingebjoerg Ingebjorg Ingibjoerg Ingibjorg Joennevald Joeran Joerg Joergine Joerund Joerundur
Jonnevald Joran Jorg Jorgine Jorund Jorundur Jaavvaa Kalvoeyfestivalen Kalvoyfestivalen Kjoelv Kjolv
Kolbjoern Kolbjorn Kristvoer Kristvor Kroesus Krosus Loenning Loeven Lonning Loven Moens Moeyfrid
Mogaard Mons Moyfrid Maalfrid Njaal Njaard Noerre Noeste Norre Noste Oddbjoerg Oddbjoern Oddbjorg
Oddbjorn Oddvoer Oddvor Odipus Oedipus Oeistein Oeisten Oeivind Oelve Oerjan Oerjar Oern Oernulf
Oernulv Oervar Oervur Oessur Oesten Oestlandssendinga Oeydis Oeyfrid Oeyolv Oeystein Oeysten Oeyvin
Oeyvind Oeyvor Oistein Oisten Oivind Olve Orjan Orjar Orn Ornulf Ornulv Orvar Orvur Ossur Osten
Ostlandssendinga Oydis Oyfrid Oyolv Oystein Oysten Oyvin Oyvind Oyvor Poesa Posa Paal Roeine
Roennaug Roenning Roine Ronnaug Ronning Raade Raadmund Raannaug Sebjoern Sebjorn Sigbjoern Sigbjorn
Sigvoer Sigvor Sisselloena Sissellona Soelva Soelve Soelvi Soeriidna Soerin Solbjoerg Solbjorg Solva
Solve Solvi Solvaar Soriidna Sorin Steinbjoern Steinbjorn Steinvoer Steinvor Staal Staale Synnoeve
Synnove Synoeve Synove Saamund Thorbjoerg Thorbjoern Thorbjorg Thorbjorn Tjoerhom Tjorhom Toenne
Toennes Toerres Toesti Tonne Tonnes Torbjoerg Torbjoern Torbjorg Torbjorn Torres Tosti Troestur
Trostur Vebjoerg Vebjoern Vebjorg Vebjorn Veslemoey Veslemoy Victoriaoeya Victoriaoya Vigbjoern
Vigbjorn Vraal Vaar Vaarin Aadne Aagot Aagoth Aamund Aane Aanen Aanon Aanund Aasa Aasegarden Aashild
Aaskjell Aaslaug Aasleif Aasleik Aasleiv Aasli Aasmund Aasne Aasta Aasulv Aasvald Aavar
`;

export const fornavnSvake = // 143 navn
  `
Abbas Abdullahi Abu Ada Adam Agnes Aida Aina Alan Almar André Ane Anna Antonius Aram Arild Aron
August Aurora Barbara Benjamin Bent Bill Blanca Bob Bobby Brede Christen Claudio Colin Cornelius
Curt Dag Diego Donald Donna Dora Dylan Edna Eira Elliot Engebret Erland Erna Ester Francis Frank
Frigg Gerhard Gjøran Glen Grace Gro Guttorm Harry Helena Helge Helle Helmer Henry Hugo Ilyas
Ingeborg Iris Jarl Jeffrey Jenni Jim Johanna Jonas Karen Kazimierz Klemet Kristen Laurent Lauritz
Lea Leon Levi Lina Linda Line Liss Lloyd Louis Ludvig Lukas Maja Maren Maria Marina Mark Martinus
May Mira Monica Morgan Nanna Neil Nikolai Noor Odd Pablo Palma Peder Petter Ralf Ralph Rein Roger
Rose Rune Rut Salve Sander Sara Severin Sharon Siren Sofia Sol Stein Tage Tale Thu Timothy Tine Tom
Tomas Tone Tora Tore Trine Tristan Tron Tuva Una Usman Viggo Werner Wiggo Yousef Aase
`;

export const ordlikeFornavn = // 151 navn
  `
Adler Aksel Albin Aman Amin Ana Andre Ane Anna April Arve Ask August Aurora Benjamin Bent Berg Berge
Berger Bjørk Bob Bobby Bonde Bork Brede Curt Dag Dat Dean Dirk Don Donna Dora Dung Eik Eira Emir
Endre Ester Falk Finn Fjell Frank Fred Furu Gjerde Grace Gran Grant Grim Gro Gul Hammer Hang Hans
Harry Hauk Hein Helen Helge Hella Henry Hjelm Hue Inga Iris Jarl Jasmin Juni Just Kalle Karen Kim
Klara Kris Kristen Krok Lang Lea Lina Linda Line Linn Liv Live Luke Lyder Lykke Mai Maren Maria
Marina Mark Max Maya Moa Nor Odd Ole Osman Palmer Per Rask Ravn Rein Ring Roman Rose Rune Rut Ruta
Rød Salve Sand Sander Sina Siren Siv Skage Skar Skjold Skog Skule Smed Sol Sommer Stein Stolt Storm
Strand Strøm Stål Tale Tan Teddy Tilde Tim Tine Tom Tone Tora Tore Trine Tron Tuva Unn Verner Vinter
Vold Vår Ørn
`;
