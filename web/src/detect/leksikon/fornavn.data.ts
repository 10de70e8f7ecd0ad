// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const fornavnliste = // 1648 navn
  `
Abdirahman Abdul Abdulkadir Abdullah Abel Abid Abigail Abraham Absalon Adele Adelheid Adelina Adem
Adil Adnan Adolf Adriana Agata Agate Agathe Agnar Agnete Agnethe Agnieszka Ahmad Ahmed Aiden Aileen
Aili Ailin Ailo Aimar Aino Aisha Akbar Akram Aksel Alain Albert Albertine Albrecht Aleksander
Aleksandra Alette Alex Alexander Alexandra Alf Alfhild Alfred Ali Alice Alina Aline Alis Alise Allan
Alma Alv Alva Alvar Alvhild Alvilde Alvin Amadeus Amal Amalie Amanda Amandus Amanuel Amelie Amir
Amira Amna Amund Amy Anastasia Anders Andor Andrea Andreas Andres Andrew Andrine Andris Andrzej Andy
Aneta Anett Anette Angela Angelica Anine Anisa Anita Anja Anlaug Ann Ann-Britt Ann-Christin Ann-Hege
Ann-Helen Ann-Irene Ann-Jorid Ann-Karin Ann-Kristin Ann-Kristine Ann-Mari Ann-Sissel Annabel
Annabelle Annar Anne Anne-Berit Anne-Brit Anne-Britt Anne-Grete Anne-Grethe Anne-Kari Anne-Karin
Anne-Kristin Anne-Lene Anne-Lise Anne-Margrethe Anne-Mari Anne-Marit Anne-Mette Anne-Sofie Anneli
Annelise Annemarie Annette Annfrid Anni Annie Annika Anniken Annlaug Annveig Anny Anselm Ansgar
Anskar Anstein Anthony Anton Antonio Anwar Ard Are Ari Arian Ariana Arinbjørn Arja Arkadiusz Armin
Arn Arnbjørg Arnbjørn Arne Arnfinn Arnhild Arnlaug Arnljot Arnold Arnstein Arnt Arnulf Arthur Artur
Arunas Arve Arvid Ásbjørg Asbjørn Asgeir Asha Aslak Aslaug Asle Asma Asmund Asta Astor Astri Astrid
Ásvør Athene Atle Aud Audhild Audny Audun Augustin Axel Ayan Ayla Aylin Ayse Azra Balder Bao Barbro
Barry Bartlomiej Bastian Beate Beatrice Belinda Bella Ben Bendik Benedicte Benedikt Benedikte Bengt
Benny Bente Bente-Lotte Bergliot Bergljot Berit Bernhard Bernt Bernt-Erik Bert Berta Bertel Berthe
Bertil Bertine Beth Betina Betsy Bettina Betzy Bianca Bibi Bilal Birger Birgit Birgitta Birgitte
Birk Birte Birthe Biørn Bjarne Bjarte Bjartmar Bjørg Bjørge Bjørgen Bjørghild Bjørgunn Bjørn
Bjørn-Erik Bjørn-Inge Bjørn-Ivar Bjørn-Kristian Bjørn-Tore Bjørnar Bjørnhild Bjørnstjerne Bjørnulf
Bjørt Bodil Bogdan Boguslaw Bolette Borgar Borger Borghild Borgny Boris Botolv Boye Bozena Brage
Bredo Brian Brigitte Brit Brita Britt Bror Bruno Bryan Brynhild Brynjar Brynjulf Bushra Børde Børge
Børre Bård Camilla Carina Carita Carl Carla Carmen Carol Caroline Carsten Caspar Casper Caspian
Cassandra Catalina Catarina Cathrine Cato Catrine Cecilia Cecilie Celine Chanette Charles Charlie
Charlotte Chris Christel Christer Christian Christiane Christin Christina Christine Christoffer
Christopher Cicilie Cindy Claes Clara Claude Claudia Claus Cliff Clive Connie Conny Constance
Constantin Cornelia Cristian Cristina Cæsar Cæsarion Dagfinn Dagfrid Dagmar Dagny Dagrun Daisy
Damian Dan Dani Daniel Daniella Danielle Danny Danuta Daria Dariusz David Debora Dennis Diana Diane
Dick Didrik Dieter Dina Ditlev Ditmar Dordi Doris Dorota Dorothea Dorthe Dorthea Douglas Dragan Dyre
Dyveke Dæhlie Ebba Edda Eddie Eddy Edel Edgar Edin Edit Edith Edle Edmund Edny Edvard Edvarda Edvin
Edward Edwin Egil Egon Eigil Eileen Eilef Eilert Eilif Eilin Eiliv Einar Eirik Eiril Eirin Eivind
Eivor Ekaterina Elaine Eldar Eldrid Elea Elen Elena Elfrid Elfrida Eli Elia Elias Elida Elin Elina
Eline Elinor Elisa Elisabet Elisabeth Elise Elizabeth Ella Elle Ellef Ellen Elling Ellinor Ellisiv
Elma Elmer Elna Elsa Else Else-Marie Elsie Elton Elvine Elvira Elvis Elzbieta Emanuel Embla Emelie
Emely Emil Emilie Emilija Emily Emina Emma Emmanuel Emmy Emre Emrik Endre Enid Enok Enya Erica Erik
Erika Erle Erlend Erling Ernst Esben Eskil Eskild Espen Esten Esther Ethel Eugen Eva Evald Evelina
Evelyn Even Evert Evita Evy Evy-Ann Eyðbjørg Eyðbjørn Eyðvør Eyolf Eystein Eyvind Fabian Fadumo
Faisal Fanny Farida Fatima Fay Felicia Felix Ferdinand Filip Filippa Finn Finn-Erik Fiona Florence
Frans Frantz Fred Freddie Freddy Frederick Frederik Fredrick Fredrik Fredrikke Frid Frida Fríðbjørg
Fride Fridtjof Fritjof Frits Fritz Frode Frøydis Fuad Gabriel Gabrielle Galina Gard Gary Gaute Geir
Geir-Arne Geir-Ove Geoffrey Georg Gerd Gerda Gert Gina Gintaras Gisle Gitte Gjermund Gjert Gjertine
Gjørdis Gladys Glenn Godtfred Gordon Gorm Greger Gregor Greta Grete Grethe Gry Grzegorz Grækaris
Gudbrand Gudlaug Gudmund Gudny Gudrun Gulbrand Gullik Gun Gunda Gunder Gunhild Gunlaug Gunleik Gunn
Gunn-Inger Gunnar Gunnbjørg Gunne Gunnhild Gunnlaug Gunnstein Gunnvald Gunnvor Gunstein Gunvald
Gunvor Guri Gurine Guro Gustav Gustava Guy Gyda Gøran Gøril Gørild Gørill Gøsta Gösta Gøstaff Hafsa
Hagbart Haldis Haldor Halfdan Halfrid Halgeir Halldis Halldor Hallfrid Hallgeir Hallstein Hallvard
Halvard Halvdan Halvor Hamid Hamza Hana Hanan Hanna Hanne Hans Hans-Christian Hans-Kristian
Hans-Petter Hansine Harald Harriet Hasan Hassan Hasse Hatice Hector Hedda Hedvig Hege Heidi Heidrun
Heike Helene Helga Helin Heljar Heming Hennie Henning Henny Henri Henriette Henrik Herbert Herbjørn
Herborg Herdis Herlaug Herman Hermann Hermine Hermod Hervør Herøya Hiba Hilary Hild Hilde Hildegunn
Hildur Hilma Hilmar Hjalmar Hjørdis Hogne Hroar Hubert Hulda Huy Høgni Håkan Håkon Haakon Hårek
Håvar Håvard Haavard Ian Iben Ibrahim Ida Idar Idris Idun Idunn Igor Ilona Ilse Iman Immanuel Imre
Ina Ine Inga Ingar Inge Ingebjørg Ingebret Ingebrigt Ingegerd Ingelin Ingemar Inger Inger-Johanne
Inger-Lise Inger-Marie Ingerid Ingfrid Inghild Ingibjørg Ingjerd Ingmar Ingolf Ingrid Ingunn Ingvald
Ingvar Ingvard Ingve Ingvild Iqra Irene Irja Irma Irmelin Isa Isabel Isak Iselin Ismail Ivan Ivana
Ivar Iver Iwona Izabela Jack Jacob Jacqueline Jahn Jakob Jamal James Jamila Jan Jan-Arne Jan-Einar
Jan-Eirik Jan-Erik Jan-Inge Jan-Ivar Jan-Olav Jan-Ove Jan-Roger Jan-Steve Jan-Tore Jane Janette
Janicke Janne Jannik Jardar Jarle Jaroslaw Jason Jean Jeanette Jeanne Jelena Jennifer Jenny Jens
Jens-Jørgen Jeppe Jerry Jerzy Jesper Jessica Jesus Jill Jimmy Jo Joachim Joakim Joar Joe Jofrid
Johan Johanne Johannes John Johnny Jolanta Jomar Jon Jon-Arne Jonatan Jonathan Jone Jonny Jorge
Jorid Jorulf Jorun Jorunn Josef Josefine Jostein Josva Juan Judit Judith Julia Julian Julie Julius
June Juni Jürgen Jytte Jønnevald Jøran Jørgen Jørgine Jørn Jørn-Are Jørund Jørundur Jåvvå Kai
Kai-Rune Kaia Kaisa Kalvøyfestivalen Kamal Kamila Kamilla Kari Kari-Ann Kari-Anne Karianne Karin
Karina Karine Karita Karl Karlo Karoline Karstein Karsten Kaspar Kasper Katarina Kate Kathinka
Kathleen Kathrine Kato Keith Kelly Ken Kennet Kenneth Kent Kerstin Ketil Kevin Khadija Khalid
Kim-Ove Kim-Rune Kine Kirsten Kirsti Kittil Kitty Kjartan Kjell Kjell-Arne Kjell-Ivar Kjellaug
Kjellfrid Kjellrun Kjersti Kjerstin Kjetil Kjærulf Klara Klaus Knut Knut-Erik Kolbjørn Konrad
Konstanse Konstantin Kornelia Kornelius Krister Kristi Kristian Kristin Kristina Kristine Kristofer
Kristoffer Kristvør Krøsus Kurt Kyrre Kåre Laila Lana Larissa Lars Lars-Erik Lasse Laura Lauri
Laurits Leah Leidulf Leif Leikny Leila Leiv Lena Lene Lennart Leo Leona Leonard Leonhard Leopold
Leyla Liban Lidia Lilian Lill Lill-Anita Lill-Ann Lill-Hege Lill-Tove Lillian Lilly Linea Linn-Hege
Linn-Kristin Linn-Mari Linnea Linus Lisa Lisa-Mari Lisbeth Lise Lise-Lotte Liv Liv-Inger Liza Loke
Lone Lorents Lothar Lotta Lotte Louise Lovise Lucas Lucia Ludmila Ludolf Lydia Lønning Løven Mabel
Maciej Madeleine Mads Magda Magdalena Magdalene Magna Magnar Magne Magnhild Magni Magnus Mai
Mai-Britt Maia Maiken Malcolm Malene Malin Malvin Manfred Manuel Marc Marcel Marco Marcus Margareta
Margareth Margarita Margido Margit Margot Margrete Margrethe Mari Mari-Ann Marianne Marie Mariell
Marion Marit Marius Markus Marlene Marta Marte Martha Martin Martine Marvin Mary Mary-Ann Mathea
Mathias Mathilde Matias Mats Matteus Mattias Mattis Maud Maurice Maurits Mauritz Maximilian
May-Bente May-Britt May-Lene May-Liss May-Tove Mehmet Melanie Melina Melinda Melissa Melvin Merete
Mette Mia Michael Michel Mikael Mikkel Mildrid Milena Milla Mina Mindor Miriam Miroslaw Mogens
Mogård Mohammad Mona Monika Mons Moritz Morten Mostafa Muhammad Muhammed Muna Mustafa Märta Märtha
Møns Møyfrid Målfrid Nada Nadia Nadine Nadja Naima Nancy Naomi Narve Natalie Nathalie Nathaniel
Nelly Neri Ngoc Nicholas Niclas Nicolai Nicolas Nicole Niels Nikita Niklas Nikolaus Nikoline Nils
Nina Njål Njård Noa Nora Noralf Norbert Norma Norunn Norvald Nørre Nøste Oda Odd-Arne Oddbjørg
Oddbjørn Oddfrid Oddgeir Oddlaug Oddleif Oddmund Oddny Oddrun Oddvar Oddvin Oddvør Odin Oksana Ola
Olaf Olai Olaug Olav Ole Ole-Christian Ole-Johan Ole-Jørgen Ole-Kristian Ole-Martin Ole-Petter Oleg
Olga Olina Oline Oliver Olivia Oluf Olve Omar Ommund Oscar Oskar Osmund Osvald Othilie Otilie Ottar
Otto Ove Patricia Patrick Patrik Paul Paula Pauline Paulus Peggy Pelle Per Per-Arne Per-Einar
Per-Erik Per-Inge Perly Pernille Perry Peter Petra Petrus Philip Phuong Pia Piotr Poul Povel Preben
Pætur Pøsa Pål Paal Rachel Radoslaw Rafael Ragna Ragnar Ragne Ragnfrid Ragnhild Ragni Ragnvald Rahma
Raimond Rakel Ramona Randi Randolf Randulf Rania Rasmus Raymond Rebecca Rebekka Regine Reidar
Reidulf Reidun Reier Reinert Reiulf Remi Remy Renate René Richard Rigmor Rikard Rino Rita Roald Roar
Robert Robin Rolf Rolv Ronald Ronja Ronnie Ronny Rosa Roy Roy-Tore Ruben Rudolf Runar Ruth Ryan
Røine Rønnaug Rønning Råde Rånnaug Saba Sabine Sabrina Sadia Safia Sahra Sakarias Sally Salma Samir
Samira Samuel Sandra Sanja Sanna Sarah Sean Sebastian Selina Selma Serina Shabana Sheila Shirin
Sidsel Sigbjørn Sigfred Sigfrid Sigmund Signe Sigrid Sigrun Sigurd Sigvald Sigvard Sigvart Sigve
Sigvør Silje Silvia Simen Simon Simona Simone Sina Sindre Siri Siril Sissel Sisselløna Sivert Sjur
Skjalg Slawomir Snefrid Snorre Snæbjørn Snæúlvur Sofie Sofus Solfrid Solgunn Sollaug Solrun Solveig
Solvor Solvår Sondre Sonja Sophie Stanislaw Stanley Stefan Steffen Stein-Erik Stein-Inge Steinar
Steinvør Sten Stephan Steve Steven Stian Stig Stig-Arne Stig-Rune Stina Stine Sture Sturla Ståle
Sumaya Sunniva Susanne Svanhild Svein Svein-Erik Sveinung Sven Svend Sverre Svetlana Syed Sylvester
Sylvi Synne Synnøve Synøve Syver Syvert Sæmund Sæmundur Særimne Sølva Sølvá Sølve Sølvi Søren
Søriidna Sørin Tadeusz Tamara Tanja Tanya Tarald Tarjei Tatiana Tea Ted Tellef Teo Teodor Terese
Terje Thanh Thea Thelma Theo Theodor Theodora Therese Thi Thilde Thom Thomas Thor Thor-Inge Thora
Thoralf Thorbjørg Thorbjørn Thordis Thore Thorild Thorkild Thorleif Thormod Thorolf Thorstein
Thorvald Thuy Thyra Tia Tina Tiril Tjørhom Tobias Toini Toivo Tollef Tom-Arne Tom-Eirik Tom-Erik
Tom-Rune Tomine Tommy Tonje Tony Tor Tor-Arne Tor-Egil Tor-Einar Tor-Erik Tor-Erling Tor-Even
Tor-Gunnar Tor-Inge Toralf Torben Torbjørg Torbjørn Tórbjørn Tordis Torfinn Torgeir Torger Torgny
Torgrim Torgunn Torhild Tori Toril Torild Torje Torjus Torkel Torkil Torkild Torlaug Torleif Tormod
Torny Torodd Torolf Torolv Torstein Torsten Torunn Torvald Tove Trine-Lise Trond Troy Trude Truls
Trygg Trygve Trym Trøstur Ture Turid Tyra Tønne Tøsti Ulf Ulla Ulrik Ulrikke Undis Unni Uno Ursula
Vagn Valborg Valdemar Valentin Valentina Valter Vanessa Vanja Vebjørn Vegar Vegard Vemund Venche
Vera Veronica Veslemøy Vetle Vibeke Victor Victoria Victoriaøya Vidar Vigdis Vigleik Viktor Viktoria
Vilde Vilfred Vilhelm Vilhelmina Viljar Villy Vilma Vincent Viola Vivi Vivi-Ann Vivian Vladimir
Vladislav Væren Vårin Waldemar Walid Walter Wanda Wanja Wayne Wenche Wendy Weronika Wibecke Wibeke
Widar Wieslaw Wigdis Wiktor Wilfred Wilhelm William Willy Wilma Wojciech Wolfgang Wollert Yasir
Yasmin Ylva Yngvar Yngve Yngvild Yonas Yvonne Zahra Zainab Zakaria Zara Zbigniew Zdzislaw Zoran
Zuzanna Æge Æneas Æsop Ødipus Øistein Øisten Øivind Ølve Ørjan Ørnulf Ørvur Øssur Østlandssendinga
Øyfrid Øystein Øysten Øyvin Øyvind Ådne Åge Aage Ågot Aagot Ågoth Åke Ånon Åsa Åse Åsegarden Åshild
Aashild Åslaug Åsli Åsmund Aasmund Åsne Åsta Aasta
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

export const fornavnAscii = // 212 navn
  `
Anbjoerg Arinbjoern Arinbjorn Arnbjoerg Arnbjoern Arnbjorg Arnbjorn Asbjorn Bioern Biorn Bjoerg
Bjoerge Bjoergen Bjoerghild Bjoergunn Bjoernar Bjoernhild Bjoernstjerne Bjoernulf Bjoert Bjorg
Bjorge Bjorgen Bjorghild Bjorgunn Bjornar Bjornhild Bjornstjerne Bjornulf Bjort Boerde Boerre Borde
Borre Baard Froeydis Froydis Gjoerdis Gjordis Goeran Goeril Goerild Goerill Goesta Goestaff Goran
Goril Gorild Gorill Gosta Gostaff Gunnbjoerg Gunnbjorg Herbjoern Herbjorn Heroeya Heroya Hervoer
Hervor Hjoerdis Hjordis Hoegni Hogni Haakan Haarek Haavar Haavard Ingebjoerg Ingebjorg Ingibjoerg
Ingibjorg Joennevald Joeran Joergine Joerund Joerundur Jonnevald Joran Jorgine Jorund Jorundur
Jaavvaa Kalvoeyfestivalen Kalvoyfestivalen Kolbjoern Kolbjorn Kristvoer Kristvor Kroesus Krosus
Loenning Loeven Lonning Loven Moens Moeyfrid Mogaard Mons Moyfrid Maalfrid Njaal Njaard Noerre
Noeste Norre Noste Oddbjoerg Oddbjoern Oddbjorg Oddbjorn Oddvoer Oddvor Odipus Oedipus Oeistein
Oeisten Oeivind Oelve Oerjan Oernulf Oervur Oessur Oestlandssendinga Oeyfrid Oeystein Oeysten Oeyvin
Oeyvind Oistein Oisten Oivind Olve Orjan Ornulf Orvur Ossur Ostlandssendinga Oyfrid Oystein Oysten
Oyvin Oyvind Poesa Posa Paal Roeine Roennaug Roenning Roine Ronnaug Ronning Raade Raannaug Sigbjoern
Sigbjorn Sigvoer Sigvor Sisselloena Sissellona Soelva Soelve Soelvi Soeriidna Soerin Solva Solve
Solvi Solvaar Soriidna Sorin Steinvoer Steinvor Staale Synnoeve Synnove Synoeve Synove Thorbjoerg
Thorbjoern Thorbjorg Thorbjorn Tjoerhom Tjorhom Toenne Toesti Tonne Torbjoerg Torbjoern Torbjorg
Torbjorn Tosti Troestur Trostur Vebjoern Vebjorn Veslemoey Veslemoy Victoriaoeya Victoriaoya Vaarin
Aadne Aagot Aagoth Aanon Aasa Aasegarden Aashild Aaslaug Aasli Aasmund Aasne Aasta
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

export const ordlikeFornavn = // 124 navn
  `
Aksel Albin Amin Ana Andre Ane Anna April Arve August Aurora Benjamin Bent Berg Bjørk Bob Bobby
Bonde Brede Curt Dag Dean Dirk Don Donna Dora Eik Eira Emir Endre Ester Falk Finn Fjell Frank Fred
Furu Gjerde Grace Gran Grant Gro Hammer Hans Harry Hein Helen Helge Hella Henry Hjelm Inga Iris Jarl
Jasmin Juni Kalle Karen Kim Klara Kris Kristen Krok Lang Lea Lina Linda Line Linn Liv Luke Lykke Mai
Maren Maria Marina Mark Max Maya Moa Odd Ole Osman Per Rask Rein Ring Roman Rose Rune Rut Ruta Rød
Salve Sand Sander Sina Siren Siv Skar Skog Smed Sol Sommer Stein Stolt Storm Strand Strøm Tale Teddy
Tim Tine Tom Tone Tora Tore Trine Tron Tuva Verner Vinter Vold Vår
`;
