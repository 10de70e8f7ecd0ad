// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const fornavnliste = // 3291 navn
  `
Abbas Abdallah Abdelaziz Abdelkader Abdi Abdiasis Abdiaziz Abdifatah Abdikadir Abdikarim Abdinasir
Abdiqadir Abdiqani Abdirahim Abdirahman Abdirashid Abdirizak Abdisalam Abdiwali Abdul Abdulahi
Abdulkadir Abdullah Abdullahi Abdulqadir Abdulrahman Abdurahman Abed Abel Abid Abida Abigail Abir
Abirami Abraham Abrehet Absalon Abu Abubakar Abukar Adan Adeel Adel Adelaine Adele Adelen Adelheid
Adelin Adelina Adeline Adelsten Adem Aden Adham Adi Adiba Adil Adila Adile Adina Adine Adis Adisa
Adler Admir Admira Adna Adnan Adolf Adrian Adriana Afanasi Aferdita Afrim Afsaneh Afshan Afshin
Agata Agate Agathe Agda Agim Agmund Agnar Agne Agnete Agnethe Agnieszka Agny Agvald Ahlam Ahmad
Ahmed Aicha Aida Aiden Aija Áile Aileen Aili Ailin Áillu Ailo Áilu Aimar Aime Aimée Aina Aino Aisha
Aiste Ajdin Ájlin Ajmal Ajna Akam Akbar Akram Aksel Alain Alan Alban Albert Albertine Alberto Albin
Albrecht Aldona Aleena Alejandro Aleksander Aleksandra Alem Alen Alena Alessandro Alette Alex
Alexander Alexandra Alexsander Alf Alfhild Alfons Alfred Alfrida Algirdas Algot Ali Alia Alice Alida
Alina Aline Alis Alise Alison Aliza Allan Allis Ally Alma Almar Almas Almaz Almir Almira Altin Alv
Alva Alvald Alvar Alvaro Alvfinn Alvgeir Alvhild Alvilda Alvilde Alvin Alvis Alyssa Alaa Amabel
Amadeus Amal Amalia Amalie Aman Amanda Amandeep Amandus Amanuel Amar Amber Ambjørg Ambjørn Ambros
Ambrosius Amel Amelia Amelie Amer Amie Amila Amin Amina Aminda Amir Amira Ammar Amna Amporn Amra
Amrit Amund Amy An Ana Anab Anabelle Analiza Analyn Anan Anas Anastasia Anbjørg Anbjørn Ándde Ánde
Anders Andi Andor André Andrea Andreas Andres Andrew Andrine Andris Andrzej Andy Aneta Anett Anette
Angela Angelica Angelina Angunn Anh Anikken Anil Anila Anine Anisa Anita Anitra Anja Anke Anlaug Ann
Ann-Britt Ann-Christin Ann-Hege Ann-Helen Ann-Irene Ann-Jorid Ann-Karin Ann-Kristin Ann-Kristine
Ann-Mari Ann-Sissel Anna Ánná Annabel Annabelle Annar Ánnásuvvi Annbjørg Anne Ánne Anne-Berit
Anne-Brit Anne-Britt Anne-Grete Anne-Grethe Anne-Kari Anne-Karin Anne-Kristin Anne-Lene Anne-Lise
Anne-Margrethe Anne-Mari Anne-Marit Ánne-Márjá Anne-Mette Anne-Sofie Anneke Anneli Annelise
Annemarie Annette Annfrid Anni Annicken Annie Annika Anniken Annikki Annka Annlaug Annveig Anny
Anselm Ansgar Anskar Anstein Ánte Antero Anthon Anthony Antje Antoinette Anton Antonia Antonio
Antonius Ántte Anum Anwar Anya Apinya April Aqsa Aram Arash Ard Ardita Are Arent Ari Arian Ariana
Ariel Ariela Arina Arinbjørn Arja Arkadiusz Arlene Armand Armin Arn Arna Arnald Arnar Arnbjørg
Arnbjørn Arndor Arne Arnel Arnfinn Arnfred Arngrim Arnhild Arnlaug Arnljot Arnold Arnolf Arnor
Arnstein Arnt Arnulf Arnulv Arnvid Aron Arshad Arslan Arthur Artur Arun Arunas Arunee Arve Arvid
Arvin Asad Asbjørg Ásbjørg Asbjørn Asgeir Asger Asha Asif Ask Askjel Aslak Áslak Aslan Áslat Aslaug
Asle Ásllat Asma Asmund Aso Asta Astor Astri Astrid Ásvør Athene Atif Atina Atle Attila Aud Audbjørn
Audfinn Audhild Audny Audrey Audun Augun Augusta Augustin Avan Axel Axmed Ayan Ayesha Ayla Ayleen
Aylin Ayman Ayse Ayaan Azadeh Azeb Aziz Azra Babak Babar Babette Bafrin Bahram Bajram Balaji Balder
Baljit Bao Barbara Barbro Barry Bart Bartlomiej Bartol Basel Bashir Basma Bassam Bastian Beaivi
Beata Beate Beatrice Beda Behrouz Bekim Belinda Bella Ben Bendik Benedicte Benedikt Benedikte Bengt
Benny Bente Bente-Lotte Bereket Berent Bergdis Berge Berger Bergfinn Bergfrid Bergliot Bergljot
Bergsvein Berhane Berit Bernadette Bernhard Bernt Bernt-Erik Bert Berta Bertel Bertha Berthe Bertil
Bertin Bertine Bertold Bertram Bertrand Besim Besnik Beth Betina Betine Betsy Bettina Betty Betzy
Bianca Bibbi Bibi Biera Bierra Bilal Bill Billy Biniam Biret Biret-Máret Birger Birgit Birgitta
Birgitte Birk Birte Birthe Bitten Biørn Bjarne Bjart Bjarte Bjartmar Bjørg Bjørge Bjørgen Bjørghild
Bjørgunn Bjørk Bjørn Björn Bjørn-Erik Bjørn-Inge Bjørn-Ivar Bjørn-Kristian Bjørn-Tore Bjørnar
Bjørnhild Bjørnstjerne Bjørnulf Bjørnulv Bjørt Blanca Blerim Bo Bodil Bodolv Bodvar Bogdan Boguslaw
Bolette Bonnie Boonmee Borgar Borger Borghild Borgny Boris Bork Bosse Botolv Boye Bozena Brage Brede
Bredo Brian Brigitte Brigt Brikt Brit Brita Britt Britta Broder Bror Bruno Bryan Bryar Brynar
Bryngjerd Brynhild Brynjar Brynjulf Brynjulv Bujar Buppha Burhan Bushra Byrge Børde Børge Børje
Börje Børre Bård Cabdi Cabdullahi Čáhppe Caisa Calvin Camilla Carina Carita Carl Carla Carlo Carlota
Carmen Carol Carola Carolina Caroline Carsten Caspar Casper Caspian Cassandra Catalina Catarina Cate
Catharina Catherina Cathinka Cathrine Cato Catrine Cay Cecil Cecilia Cecilie Celine Cengiz Cesar
Chaiwat Chan Chand Chanette Chanida Chantal Charles Charlie Charlotte Chi Chloe Chris Chrisander
Christel Christen Christer Christian Christiane Christin Christina Christine Christoffer Christopher
Cicilie Cilje Cindy Cismaan Claes Clara Clas Claude Claudia Claudio Claus Clemens Clement Cliff
Clive Colin Cong Conni Connie Conny Conrad Constance Constantin Cora Corazon Cordelia Corina
Cornelia Cornelie Cornelis Cornelius Craig Cristel Cristian Cristina Cristoffer Cumar Curt Cynthia
Cyril Czeslaw Cæsar Cæsarion Caasha Dagfinn Dagfrid Dagmar Dagmøy Dagne Dagny Dagrun Daisy Dalia
Damian Damir Dan Dana Dani Danial Daniel Daniella Danielle Danish Dankert Danny Danuta Dara Daria
Dario Dariush Dariusz Darko Darren Dat David Davy Dawit Dea Dean Debora Deeqa Dejan Denis Denise
Dennis Derek Derrick Derya Desirée Detlef Diako Diana Diane Dianne Dick Didrik Diego Dieter Dietmar
Dilan Dima Dimitrios Dina Dindo Dines Dino Dirk Ditlev Ditmar Ditte Dmitri Dmitry Dolores Dominic
Dominik Don Donald Dora Dordi Doreen Doris Dorit Dorota Dorotea Dorothea Dorte Dorthe Dorthea
Douglas Doaa Dragan Dragana Drude Duangjai Dung Duommá Dusan Duy Duaa Dylan Dyre Dyrhild Dyveke
Dæhlie Ea Earl Ebba Ece Edd Edda Eddie Eddy Edel Edgar Edgard Edgardo Edin Edit Edith Edle Edmond
Edmund Edna Edny Edvard Edvarda Edvin Edvine Edward Edwin Efrem Efren Ege Egil Egon Egzon Ehsan
Eigil Eileen Eilef Eilert Eilev Eilif Eilin Eiliv Einar Eindride Einvald Einy Eir Eira Eirian Eirik
Eiril Eirin Eirunn Eivind Eivor Ekaterina Ekrem Elaine Elbjørg Eldar Eldbjørg Eldfrid Eldrid Elea
Eleanora Elen Elena Elenora Elfi Elfrid Elfrida Eli Elia Elias Elida Elif Elin Elina Eline Elinor
Elis Elisa Elisabet Elisabeth Elise Elizabeth Ella Elle-Máret Ellef Elleif Ellen Ellen-Márjá Ellida
Elling Ellinor Elliot Ellisiv Elly Elma Elmar Elmer Elna Elnar Elon Elsa Else Else-Marie Elsebeth
Elsie Elton Elvi Elvin Elvine Elvira Elvis Elzbieta Eman Emanuel Embla Embret Embrik Emelie Emely
Emil Emilia Emilie Emilija Emily Emina Emir Emma Emmanuel Emmy Emre Emrik Ena Endre Ener Enes
Enevold Engebret Engel Enid Enis Enok Enrico Enrique Enver Enya Erhard Eric Erica Erik Erika Erland
Erle Erlend Erling Ermias Erna Ernst Ervin Erwin Esben Eskil Eskild Esma Espen Esraa Esten Esther
Ethel Eugen Eva Evald Evangeline Evelina Evelyn Even Evert Evi Evie Evita Evy Evy-Ann Ewa Eyðbjørg
Eyðbjørn Eydis Eyðvør Eyob Eyolf Eystein Eyvind Eyvor Ezatullah Fabian Fadi Fadumo Fahad Faisa
Faisal Faiza Falk Fanny Farah Farhad Farhan Farhiya Fariba Farid Farida Fartein Fartun Faruk Farzan
Farzana Farzaneh Faste Fastolv Fatemeh Fatima Fawaz Fay Faysal Felicia Felix Feliz Feliza Ferdinand
Fereshta Fernanda Feven Fikru Filip Filippa Filmon Finn Finn-Erik Finnbjørn Finngard Finngeir
Finnvard Fiona Flamur Flemming Florence Florian Fozia Frances Francis Franciska Frans Frants Frantz
Franz Franziska Fred Freddie Freddy Frederick Frederik Frederika Frederikke Fredrick Fredrik
Fredrika Fredrikke Freja Freshta Frid Frida Fríðbjørg Fride Fridleiv Fridtjof Friedrich Frigg Frikk
Fritjof Fritjov Frits Fritz Frode Frøy Frøya Frøydis Frøystein Fuad Fuat Faadumo Gabriel Gabriella
Gabrielle Gáddja Galina Ganesh Gard Gardar Gáren Gary Gáte Gaute Gávnnas Geir Geir-Arne Geir-Ove
Geirhild Geirmund Geirr Geirstein Geirulv Geoffrey Georg George Georgine Gerald Gerard Gerd Gerda
Gerhard Gerrit Gerry Gert Gertrud Ghada Ghassan Ghazala Ghirmay Gholam Ghulam Gideon Gidske Gilbert
Gina Gine Gintaras Gisela Giske Gisken Gisle Gitte Gjerd Gjermund Gjert Gjertine Gjertrud Gjøran
Gjørdis Gjøril Gjørild Gladys Glen Glenn Gloria Godtfred Goitom Golnar Goran Gordon Gorm Gotthard
Grant Gregard Greger Gregor Gregorius Gregory Greta Grete Grethe Grim Grimar Gry Grzegorz Grækaris
Gudbrand Gudjørg Gudkjell Gudlaug Gudleiv Gudmund Gudny Gudrid Gudrun Gudveig Gudvin Gul Gulalai
Gulbrand Guled Gulla Gullborg Gullik Gun Gunbjørg Gunborg Gunda Gunder Gunhild Gunilla Gunlaug
Gunleik Gunn Gunn-Inger Gunnar Gunnbjørg Gunne Gunnel Gunnerius Gunnhild Gunnlaug Gunnleif Gunnleiv
Gunnstein Gunnvald Gunnveig Gunnvor Gunnvår Gunstein Gunvald Gunvor Gurdeep Guri Gurine Guro
Gurpreet Gusta Gustaf Gustav Gustava Guttorm Guy Gyda Gynter Gyri Gyrid Gøran Göran Gøril Gørild
Gørill Gøsta Gösta Gøstaff Haben Habib Habtom Hacer Hadar Hadeel Hadi Hafsa Hagbart Hai Haitham
Hakan Hakon Hala Haldis Haldor Halfdan Halfrid Halgeir Halil Halima Halimo Halina Hallbjørg Halldis
Halldor Hallfrid Hallgeir Hallstein Hallvard Halvar Halvard Halvdan Halvor Hamdi Hamid Hamida Hana
Hanad Hanan Hang Hani Hanna Hanne Hans Hans-Christian Hans-Kristian Hans-Petter Hansine Harald Harda
Hardeep Hardi Hardy Harjit Haroon Harpreet Harriet Hartvig Hasan Hasina Hassan Hasse Hatem Hatice
Hauk Hava Hawa Hawkar Hawre Hayat Hazem Heaika Heaikka Heather Heba Hector Hedda Hedvig Hege Heidi
Heidrun Heike Hein Heinrich Hekmatullah Helen Helena Helene Helfrid Helga Helge Helin Heljar Hella
Helle Helma Helmer Helmi Heming Henki Hennie Henning Henny Henok Henri Henrietta Henriette Henrik
Herbert Herbjørg Herbjørn Herborg Herdis Herlaug Herleif Herluf Herman Hermann Hermine Hermod
Hermund Herstein Herta Hervør Herøya Hiba Hibo Hibaaq Hieu Hilary Hilbert Hild Hilda Hilde Hildegard
Hildegunn Hilding Hildur Hillevi Hilma Hilmar Hina Hirut Hiwet Hjalmar Hjørdis Hoa Hoang Hodan Hogne
Holger Homa Hong Hossein Houssein Hozan Hroar Hubert Huda Hue Hugo Hulda Humaira Hung Huong Husam
Hussain Hussam Hussein Huu Huy Hæge Høgni Hågen Håkan Håkon Haakon Hårek Håvald Håvar Håvard Haavard
Ian Iben Ibrahim Ibraahim Ida Idar Idil Idris Idun Idunn Ifrah Igor Ildri Ildrid Ilhan Ilir Ilona
Ilse Ilyas Imad Iman Imbert Imelda Immanuel Imran Imre Ina Inas Indira Ine Ines Inez Inga Ingá Ingar
Ingard Inge Ingebjørg Ingeborg Ingebret Ingebrigt Ingegerd Ingelin Ingemar Ingemund Inger Inger-Ánne
Inger-Johanne Inger-Lise Inger-Marie Ingerid Ingfrid Inghild Ingibjørg Ingjerd Ingmar Ingnar Ingolf
Ingolv Ingrid Ingrun Ingrunn Ingunn Ingvald Ingvar Ingvard Ingve Ingveig Ingvild Iŋgá Iŋggá Ioannis
Iqra Irene Irfan Irja Irma Irmelin Isa Isabel Isabella Isabelle Isach Isadora Isak Iselin Isidor
Ismail Ismet Ismaaciil Israa Issa Issát Istahil Istvan Ivan Ivana Ivar Ivarda Iver Ivvár Iwona
Izabela Jack Jacob Jacqueline Jahn Jakob Jalal Jamal James Jamila Jamshid Jan Jan-Arne Jan-Einar
Jan-Eirik Jan-Erik Jan-Inge Jan-Ivar Jan-Olav Jan-Ove Jan-Roger Jan-Steve Jan-Tore Janani Jane Janet
Janette Jani Janicke Janken Janne Janni Jannik Jarand Jardar Jarle Jarlfrid Jaroslaw Jasmin Jason
Jasper Jaspreet Jaswinder Jathursan Javad Javed Jawad Jean Jeanette Jeanne Jeffrey Jelena Jenni
Jennifer Jenny Jennylyn Jens Jens-Jørgen Jensine Jeppe Jeremias Jericho Jermund Jerry Jerzy Jesper
Jessica Jesus Jetmund Jeyakumar Jibril Jill Jim Jimmi Jimmy Jintana Jiri Joachim Joacim Joakim Joan
Joar Jocelyn Joe Joel Jofrid Jogeir Johan Johanna Johanne Johannes John Johnny Johny Jokum Jolanta
Jomar Jon Jon-Arne Jonalyn Jonas Jonatan Jonathan Jone Jonna Jonny Joralf Jorge Jorid Jorulf Jorun
Jorunn Josef Josefine Joselito Josephine Joshua Jostein Josva Jouná Jovelyn Jovnna Jovsset Joyce
Juan Judit Judith Juel Juhán Juhani Julia Julian Juliana Juliane Julie Julius Jumana June Juni Just
Justus Juvvá Jürgen Jytte Jønnevald Jøran Jørg Jørgen Jörgen Jørgine Jørn Jørn-Are Jørund Jørundur
Jåvvå Kadir Kai Kai-Rune Kaia Kaisa Kaj Kaja Kajan Kajsa Kalaivani Kalevi Kalle Kalvøyfestivalen
Kamal Kamila Kamilla Kamran Kannan Kannika Kanokwan Kareem Karel Karelius Karen Kari Kari-Ann
Kari-Anne Karianne Karim Karin Karina Karine Karita Karl Karla Karlo Karola Karolina Karoline
Karstein Karsten Karthik Karzan Kashif Kasim Kaspar Kasper Katarina Kate Katharina Kathinka Kathleen
Kathrine Katja Kátjá Kato Katrin Katrina Katrine Kaveh Kavitha Kawthar Kay Kaya Kazimierz Keerthana
Keith Kelly Kemal Ken Kennet Kenneth Kenny Kent Kerstin Ketil Kevin Khadija Khadra Khaled Khalid
Khalida Khalil Khurram Kian Kibrom Kidane Kim Kim-Ove Kim-Rune Kimberly Kine Kiran Kirsten Kirsti
Kirstine Kirushanth Kishore Kittil Kittisak Kitty Kjartan Kjeld Kjell Kjell-Arne Kjell-Ivar Kjellaug
Kjellfrid Kjellrun Kjerand Kjersti Kjerstin Kjetil Kjærulf Kjølv Klara Klas Klaus Klemet Kleng Knud
Knut Knut-Erik Kolbein Kolbjørn Kolfinn Konrad Konstanse Konstantin Kornelia Kornelius Kris Krista
Kristen Krister Kristi Kristian Kristiane Kristin Kristina Kristine Kristofer Kristoffer Kristvør
Krøsus Ksenia Kuldeep Kulwinder Kurt Kyrre Kåre Kaarina Ladan Laila Láilá Lamai Lambert Lana Lara
Larissa Lars Lars-Erik Lasse Lásse Laura Laurent Laurentius Lauri Laurits Lauritz Lavanya Lavrans
Layla Lea Leah Leander Lech Leia Leidulf Leidulv Leif Leik Leikny Leila Leiv Lemet Lemlem Lena Lene
Lennart Leo Leon Leona Leonard Leonhard Leopold Levi Levord Lewis Leyla Liam Liban Lidia Lidvar
Ligaya Liisa Lilian Lill Lill-Anita Lill-Ann Lill-Hege Lill-Tove Lillian Lilly Lina Linda Linea Linh
Linn Linn-Hege Linn-Kristin Linn-Mari Linnea Linus Lis Lisa Lisa-Mari Lisbet Lisbeth Lise Lise-Lotte
Liselotte Liss Liv Liv-Inger Livar Live Liza Lizzie Lloyd Lodvar Lodve Loke Lola Loma Lone Lorelie
Lorents Lorentz Lorna Lothar Lotta Lotte Louay Loubna Louis Louise Lovisa Lovise Lubna Lucas Lucia
Ludmila Ludolf Ludvig Ludvik Lukas Luna Luwam Luxshan Luzviminda Lyder Lydia Lykke Lønning Løven
Mabel Maciej Madeleine Madelene Mads Magda Magdalena Magdalene Mággá Magna Magnar Magne Magnhild
Magni Magnus Maha Mahad Mahamed Maher Mahesh Mahmoud Mahmud Mahnaz Mahnoor Mahsa Máhtte Mai
Mai-Britt Maia Maiken Mailen Maj Maja Majid Majken Malak Malalai Malcolm Malee Malene Malfred Mali
Malin Malte Malthe Malvin Malvina Manal Manfred Manpreet Manuel Marc Marcel Marco Marcus Maren
Marenius Máret Margaret Margareta Margareth Margaretha Margarita Marge Margido Margit Margot Margret
Margreta Margrete Margrethe Marguerite Margy Mari Mari-Ann Maria Mariam Mariana Mariann Marianne
Maribel Maricel Marie Mariell Marilyn Marinus Marion Marit Marita Marites Marius Marivic Marja Márjá
Marjatta Markus Marlene Marlon Marta Marte Martha Martin Martina Martine Martinius Martinus Marvin
Marwa Mary Mary-Ann Maryam Maryan Marzia Masoud Mathea Mathias Mathilda Mathilde Mathis Mathuran
Matias Matilda Matilde Mats Matteus Matti Mattias Mattis Matts Maud Maurice Maurits Mauritz Mávnnos
Max Maxamed Maximilian May May-Bente May-Britt May-Lene May-Liss May-Tove Maya Maylen Mazen Mebrat
Meena Mehari Mehdi Mehmet Mehran Mehwish Mekdes Melanie Melina Melinda Melissa Melita Melkior Melvin
Mercedes Merete Merethe Merhawi Meron Mette Mia Micael Michael Michaela Michel Michelle Mie Mihkkal
Mihret Mikael Mike Mikias Mikkel Mikkjel Milan Mildrid Milena Milla Mille Milo Mimmi Mina Mindor
Minh Minna Mira Miranda Miriam Mirjam Miroslaw Mirsad Mirza Moa Modolv Modulf Mogens Mogård Mohamed
Mohammad Mohamoud Mohannad Mojtaba Mona Monica Monika Monja Mons Morgan Morits Moritz Morris Morten
Morteza Mostafa Mudassar Muhamed Muhammad Muhammed Muhannad Mujtaba Mukhtar Mulu Muna Munir Munira
Murad Murali Murat Mussie Mustafa Mustafe My Mylene Märta Märtha Møns Møyfrid Målfrid Nabil Nabila
Nada Nadeem Nadia Nadine Nadja Naima Najma Najwa Nancy Nanna Nanny Naomi Napoleon Narges Nargis
Narve Nasir Nasra Nasreen Nasrin Násti Natalia Natalie Natanael Nathalie Nathaniel Natnael Nattapong
Naveed Navid Navjot Nawal Nazanin Nazia Negar Neil Nelly Neri Nesrin Ngoc Nicholas Nick Nicklas
Niclas Nicolai Nicolas Nicole Nicoline Niels Nihal Niiles Niillas Nikita Niklas Nikolai Nikolaj
Nikolas Nikolaus Nikoline Nillá Niloufar Nils Nima Nimco Nimo Nina Ninna Niran Nirmalan Niroshan
Nisreen Nithya Nittaya Nizar Njål Njård Noa Noah Noman Noomi Noor Nor Nora Noralf Norbert Nordahl
Norma Norman Normann Norodd Norunn Norvald Notto Nour Nup Nuur Nørre Nøste Oda Odd-Arne Oddbjørg
Oddbjørn Oddfrid Oddgeir Oddlaug Oddleif Oddmund Oddny Oddrun Oddvar Oddveig Oddvin Oddvør Odin
Oksana Ola Olaf Olai Olaug Olaus Olav Olavi Ole Ole-Christian Ole-Johan Ole-Jørgen Ole-Kristian
Ole-Martin Ole-Petter Oleg Olga Olina Oline Oliver Olivia Olle Olof Olov Oluf Olve Omar Omid Ommund
Orathai Osama Oscar Oskar Osman Osmund Osvald Othilie Otilie Ottar Otto Ove Ovla Ovllá Owe Pablo
Palma Palmer Pamela Parisa Parminder Parviz Parwana Patricia Patrick Patrik Paul Paula Paulina
Pauline Paulus Payam Peaivi Peder Peggy Pelle Per Per-Ánde Per-Arne Per-Einar Per-Erik Per-Inge
Perly Pernilla Pernille Perry Peter Petra Petrine Petronella Petrus Petter Peyman Philip Phuong Pia
Piera Pierre Pimchanok Piotr Piraba Pirathees Pornthip Poul Poula Povel Prakash Prasert Preben Priya
Pætur Pøsa Pål Paal Qadir Qaiser Qamar Qasim Qudsia Quoc Qusai Rabab Rachel Rachid Radoslaw Raed
Rafael Ráfe Raghad Ragna Ragnar Ragne Ragnfrid Ragnhild Ragni Ragnvald Rahaf Rahel Rahim Rahma
Rahmatullah Raimond Rainer Rajesh Rajinder Rakel Ralf Ralph Ramesh Rami Ramil Ramin Ramona Randa
Randi Randolf Randulf Rania Ranja Ranveig Rasha Rashid Rasmine Rasmus Ratana Rattana Ravinder Ravn
Ravna Rawan Raymond Rayner Rebecca Rebecka Rebekka Rebin Reem Regina Regine Reidar Reidulf Reidulv
Reidun Reier Reimar Reinert Reinhard Reinhold Reino Reiulf Remi Remy Renate Rene René Renée Revathi
Reynaldo Reza Rhodora Riborg Richard Rigmor Rikard Rikke Rina Rine Rino Risten Ristiinná Ristin Rita
Riyad Rizwan Roald Roar Robel Robert Robin Rodney Roger Roland Rolando Rolf Rolv Roman Rommel Romund
Ronald Ronaldo Ronja Ronnie Ronny Rosa Rosalie Rosemarie Rosita Rowena Roy Roy-Tore Roya Ruba Ruben
Rubina Rudi Rudolf Rukhsana Runa Runar Rupinder Ruqaya Ruqiya Rut Ruth Ryan Røine Rønnaug Rønning
Råde Rådmund Rånnaug Saba Sabah Sabina Sabine Sabrina Sacdiya Sadia Saeed Safia Safiya Safaa Sagal
Sahal Sahar Sahra Said Saima Sainab Sajeevan Sajid Sakarias Salah Salam Sally Salma Salmund Salomon
Sam Samantha Samar Sami Samina Samir Samira Sámmol Samson Samuel Sana Sandeep Sander Sandra
Sangeetha Sanja Sanna Sanne Sara Sárá Sarah Saranya Sarbast Sathish Sáve Sawsan Saynab Scott Sean
Sebastian Sebjørn Sediq Selam Selamawit Selina Selma Selmar Selmer Semere Semhar Senait Senthil
Sergio Serina Serkan Seth Seveld Severin Sevrin Shabana Shabnam Shafiq Shahid Shahnaz Shahram Shaima
Shamim Shanthi Sharmarke Sharmila Sharon Shazia Sheila Shirin Shirley Shno Shoaib Shukri Shukria
Shwan Siavash Sibylla Sidsel Sigbjørn Sigfred Sigfrid Sigmund Signe Signhild Sigrid Sigrun Sigurd
Sigvald Sigvard Sigvart Sigve Sigvør Silias Siljá Silje Silvia Simen Simon Simona Simone Simran Sina
Sindre Sinthuja Sirak Siren Siri Siril Siriporn Sissel Sisselløna Siv Sivakumar Sivert Sixten Sjur
Skage Skjalg Skjold Skule Slawomir Snefrid Snorre Snæbjørn Snæúlvur Sobia Sofia Sofie Sofus Sohail
Soheil Solbjørg Solbritt Solfrid Solgunn Sollaug Solrun Solveig Solvor Solvår Sombat Somchai Somporn
Somsak Sondre Sonja Sonny Sophie Stanislaw Stanley Stefan Steffen Stein-Erik Stein-Inge Steinar
Steinbjørn Steingrim Steinkjell Steinulv Steinvør Stella Sten Stephan Stephanie Steve Steven Stian
Stig Stig-Arne Stig-Rune Stina Stine Storm Sture Sturla Sturle Styrk Stål Ståle Sucaad Suha Sukanya
Sukhwinder Sumaya Sune Sunisa Sunná Sunniva Supaporn Surachai Suresh Susan Susanna Susanne Suzanne
Svale Svanaug Svanhild Svea Svein Svein-Erik Sveinar Sveinulf Sveinung Sven Svend Sverker Sverre
Svetlana Syed Sygni Sylfest Sylvester Sylvi Sylvia Synne Synnøve Synøve Syver Syvert Sæbjørn Sæmund
Sæmundur Særimne Sølva Sølvá Sølve Sølvi Søren Sören Søriidna Sørin Saad Såmund Tadeusz Tage Tahir
Tahira Tahmineh Tallak Talleiv Tamara Tan Tania Tanja Tanveer Tanya Tara Tarald Taran Tarek Tariq
Tarje Tarjei Tasnim Tatiana Tea Ted Tedd Teddy Teis Tekle Tellef Tengel Teo Teodor Terese Terje
Terjei Terkel Tesfalem Tesfay Tesfaye Tewolde Thai Thale Thanawat Thanh Thanushan Thao Tharani
Tharshan Thea Theepan Theis Thelma Theo Theodor Theodora Therese Thi Thidarat Thien Thilde Thina
Thine Thivya Thom Thomas Thor Thor-Inge Thora Thoralf Thorbjørg Thorbjørn Thord Thordis Thore
Thorild Thorkild Thorleif Thormod Thorolf Thorstein Thorsten Thorvald Thu Thulasi Thure Thusyanthan
Thuy Thyra Tia Tidemann Tiffany Tigist Tilde Tim Timothy Tina Tindra Tinius Tinus Tirhas Tiril
Tjerand Tjørhom Tobben Tobias Toini Toivo Tollak Tollef Tolleif Tolleiv Tom-Arne Tom-Eirik Tom-Erik
Tom-Rune Tomas Tomine Tommy Tonje Tonny Tony Tor Tor-Arne Tor-Egil Tor-Einar Tor-Erik Tor-Erling
Tor-Even Tor-Gunnar Tor-Inge Tora Toralf Torben Torbjørg Torbjørn Tórbjørn Tord Tordis Torfinn
Torgard Torgeir Torger Torgil Torgils Torgny Torgrim Torgun Torgunn Torhild Tori Toril Torild Torje
Torjus Torkel Torkil Torkild Torkjel Torlaug Torleif Torleik Tormod Tormund Torny Torodd Torolf
Torolv Torry Torstein Torsten Torunn Torvald Tov Tove Toya Trang Trine-Lise Tron Trond Troy Trude
Truls Trygg Trygve Trym Trøstur Tsega Tuan Ture Turid Tuva Tuyet Tyra Tønne Tønnes Tørres Tøsti Ubah
Uffe Ulf Ulla Ulrik Ulrikke Ulv Ulvar Ulvgeir Umar Una Undis Une Unn Unni Uno Ursula Usama Usman
Uvllá Uzma Vagn Vahid Valborg Valdemar Valentin Valentina Valter Vanessa Vanitha Vanja Vebjørg
Vebjørn Vegar Vegard Vegeir Velaug Vemund Venche Vendela Vera Verner Veronica Veslemøy Vetle Vibeke
Victor Victoria Victoriaøya Vida Vidar Vidkunn Viet Vigbjørn Vigdis Viggo Vigleik Vigulv Vijay
Viktor Viktoria Vilde Vilfred Vilgot Vilhelm Vilhelmina Vilhelmine Vilja Viljar Villads Villemo
Villiam Villum Villy Vilma Vincent Vinjar Viola Virginia Vithushan Vivi Vivi-Ann Vivian Viviann
Vladimir Vladislav Vrål Vuokko Væren Vår Vårin Wael Wafa Wahid Waldemar Waleed Walid Walter Wanda
Wanida Wanja Waqar Warsan Wasim Wassim Wayne Wenche Wendy Wera Werner Weronika Wibecke Wibeke Wichai
Wictor Widad Widar Wieslaw Wigdis Wiggo Wiktor Wilde Wilfred Wilhelm Wilhelmina William Willy Wilma
Wilmar Winnie Winta Wipawee Wojciech Wolfgang Wollert Xasan Xuan Xuseen Xaawo Yahya Yalini Yared
Yasaman Yasin Yasir Yasmin Yasser Yazan Ylva Yngvar Yngve Yngvild Yodit Yohannes Yonas Yordanos
Younes Yousef Youssef Yousuf Yrjan Yusuf Yuusuf Yvonne Zabihullah Zahid Zahida Zahra Zaid Zainab
Zakaria Zakariye Zara Zarghona Zbigniew Zdzislaw Zeeshan Zeina Zeinab Zerihun Zewdi Zhyar Ziad Ziyad
Zoran Zubair Zuzanna Zygmunt Æge Æneas Æsop Ødipus Øistein Øisten Øivind Ølve Ørjan Ørjar Ørn Ørnulf
Ørnulv Ørvar Ørvur Øssur Østen Østlandssendinga Øydis Øyfrid Øyolv Øystein Øysten Øyvin Øyvind Øyvor
Ådne Åge Aage Ågot Aagot Ågoth Åke Aake Aamina Åmund Åne Ånen Ånon Ånund Aaron Åsa Aasa Åse Aase
Åsegarden Åshild Aashild Åskjell Åslaug Åsleif Åsleik Åsleiv Åsli Åsmund Aasmund Åsne Åsta Aasta
Åsulv Åsvald Åvar
`;

export const vanligeFornavn = // 975 navn
  `
Abraham Adan Adel Adele Adelin Adeline Adi Adile Adina Adis Adolf Adrian Agathe Agne Agnete Agnethe
Ahmad Ahmed Aija Aimée Aina Aino Aksel Alban Albert Alberto Albin Aldona Alejandro Alen Alena
Alessandro Alex Alexander Alexandra Alf Alfhild Alfred Algirdas Ali Alia Alice Alida Alison Aliza
Allan Alma Alva Alvar Alvaro Alvis Alyssa Amalie Amanda Amandus Amar Amber Amelia Amie Amin Amina
Ana Anabelle Anders Andi André Andrea Andreas Anette Angela Angelina Anine Anita Anitra Anja Anke
Ann Anna Anne Anneke Anneli Annelise Annette Anni Annie Annika Anny Anselm Antje Antoinette Anton
Antonius Anya April Ariel Ariela Arina Arlene Armand Arna Arne Arnold Aron Arslan Arthur Artur Arvid
Asbjørn Asta Astor Astrid Attila Audrey Augustin Axel Ayleen Aziz Babette Barbro Bart Beatrice
Benedikte Bengt Benny Bente Berit Bernadette Bernhard Bernt Bert Berta Bertil Bertold Bertram
Bertrand Besim Betina Bettina Betty Bill Birger Birgit Birgitta Birgitte Birte Birthe Bjarne Bjørn
Bo Bodil Bolette Bonnie Borghild Boris Brian Brita Britt Bror Bruno Burhan Børge Calvin Camilla
Carina Carita Carl Carla Carlota Carola Carolina Caroline Carsten Casper Catarina Cathrine Cecil
Cecilia Cecilie Celine Cesar Chantal Charles Charlotte Chloe Chris Christel Christen Christer
Christian Christiane Christin Christina Christine Christoffer Christopher Claes Clara Claus Clemens
Clement Connie Conny Conrad Constance Cora Cordelia Corina Cornelis Craig Cristina Curt Cynthia
Cyril Dagmar Dagne Dagny Daisy Damir Dan Dana Danial Daniel Dario Darko Darren David Davy Dea Dean
Dejan Denis Denise Dennis Derek Derrick Derya Detlef Diana Dianne Dick Dietmar Dilan Dimitrios Dino
Dirk Dolores Dominic Dominik Don Donald Dora Doreen Doris Dorit Dorte Dorthe Dorthea Douglas Dragana
Ea Earl Ebba Ece Edd Eddie Eddy Edel Edgar Edgard Edit Edith Edmond Edmund Edvard Edvin Ege Egon
Eigil Eilert Einar Eira Eirik Eivor Ekrem Elaine Eleanora Elenora Elfi Elfrida Eli Elias Elida Elif
Elin Elina Eline Elinor Elisa Elisabet Elisabeth Elise Ella Ellen Ellinor Elliot Elma Elmar Elmer
Elna Elsa Else Elsie Elvira Emanuel Emelie Emil Emilie Emir Emma Emmy Ena Enes Enis Enok Enrico
Enrique Enver Erik Erika Erland Erling Erna Ernst Ervin Erwin Esben Eskil Esma Esther Ethel Eugen
Eva Evald Evangeline Evelina Evelyn Even Evert Evi Evie Evy Fabian Falk Fanny Farah Faruk Fatima
Felicia Felix Ferdinand Fernanda Filip Finn Florence Florian Frances Franciska Frans Franziska Fred
Freddy Frederik Frederika Fredrik Freja Frida Fritjof Frits Fritz Frode Fuat Gabriel Georg Gerald
Gerard Gerd Gerda Gerhard Gerrit Gerry Gert Gertrud Gilbert Gisela Gitte Glenn Gloria Goran Grant
Greger Gregory Greta Grete Grethe Gry Gudmund Gudrun Gun Gunda Gunder Gunhild Gunn Gunnar Gunnel
Gunvor Gusta Gustav Gustava Gösta Hakan Halil Halina Halvard Hanna Hanne Hans Hansine Harald Harriet
Hassan Hasse Heather Hedda Hedvig Heidi Hein Helen Helena Helene Helga Helge Hella Helle Helma
Helmer Henning Henny Henriette Henrik Herbert Herdis Herman Hermann Hilbert Hildegard Hildur Hilma
Hjalmar Holger Hubert Hugo Hulda Hussein Håkon Iben Ibrahim Ida Ilse Ina Ines Inga Inge Ingeborg
Ingegerd Ingemar Inger Ingmar Ingolf Ingrid Ingvald Ingvar Ingvard Irene Irma Isak Ivan Ivar Jack
Jacob Jakob James Jan Jane Janne Jasmin Jasper Jean Jeanette Jeanne Jenny Jens Jeppe Jeremias Jerry
Jesper Jessica Jim Jimmy Joachim Joakim Jocelyn Joel Johan Johanna Johanne Johannes John Johnny Jon
Jonas Jonathan Jonny Josef Josefine Joshua Joyce Judit Judith Julia Julie Julius Jurate Jūratė Jurga
Jytte Jørgen Jørn Kadir Kai Kaja Kalle Kamilla Kamran Karel Karen Kari Karim Karin Karina Karl Karlo
Karoline Karsten Kasper Katarina Kate Kathrine Kay Kaya Kennet Kenneth Kent Kerstin Kevin Khalil
Kian Kim Kimberly Kirsten Kjell Klara Klaus Knut Konrad Konstantin Kornelia Kris Kristen Krister
Kristian Kristin Kristina Kristine Kristoffer Ksenia Kurt Kåre Laila Lambert Lara Lars Lasse Laura
Laurits Lauritz Lea Leah Leander Leif Leila Lena Lene Lennart Leo Leon Leonard Leopold Levi Lewis
Liam Lilian Lill Lillian Lilly Lina Linda Linn Linnea Linus Lisa Lisbeth Lise Liv Loma Lone Lotte
Louis Louise Lucas Lucia Ludvig Lukas Luna Lydia Lykke Madeleine Mads Magda Magdalena Magdalene
Magnhild Magni Magnus Mai Maiken Maja Malene Malin Malte Malthe Manfred Marc Marcus Maren Margareta
Margareth Marge Margit Margot Margrete Margrethe Marguerite Mari Maria Marianne Marie Marilyn Marion
Marit Marius Markus Marlene Marta Marte Martha Martin Martine Martinus Mary Mathias Mathilde Mats
Mattias Maud Maurits Mauritz Max May Maya Melita Mercedes Merete Mette Mia Michael Michaela Mikael
Mikkel Milan Mille Milo Mina Miranda Mirza Moa Mogens Mohammad Mona Monica Monika Morgan Morris
Morten Murat Märta Märtha Nadia Naima Nancy Nanna Nasir Natalie Nathalie Nelly Niclas Nicolai Niels
Niklas Nikolai Nikolas Nikolaus Nikoline Nils Nina Noah Nora Norman Oda Ola Olaf Olav Ole Olga Oline
Oliver Olivia Oluf Oscar Oskar Osman Osvald Otto Ove Pamela Patrick Patrik Paul Paula Pauline Peder
Per Pernille Peter Petra Petrus Petter Philip Pia Poul Preben Rachid Ragna Ragnar Ragnhild Ragnvald
Rainer Rakel Ralf Ralph Randi Rasmus Raymond Rebecca Rebekka Reidar Reinhard Reinhold René Renée
Reza Richard Rigmor Rikard Rina Rita Robert Robin Rodney Roger Roland Rolf Roman Ronald Ronnie Ronny
Rosa Roy Ruben Rudi Rudolf Runar Rut Ruta Rūta Ruth Sabrina Said Sally Salomon Sam Samantha Samson
Samuel Sana Sander Sandra Sara Sarah Scott Sebastian Selma Selmer Sergio Severin Shirley Sidsel
Sigfred Sigfrid Sigmund Signe Sigrid Sigurd Sigvard Silje Simen Simon Simone Sindre Siri Siv Sivert
Sofia Sofie Sofus Solveig Sondre Sonja Sophie Stanley Stefan Steffen Stella Sten Stephan Steve Stig
Stina Stine Storm Sture Sune Sunniva Susanne Sven Svend Synne Søren Tage Tahir Tania Tanja Tara Tea
Ted Teddy Teodor Terese Thea Theo Theodor Theodora Therese Thi Thomas Thor Thora Thore Thorkild
Thorvald Thyra Tiffany Tim Tina Tiril Tobias Toivo Tomas Tommy Tony Tor Tora Torben Torgny Torkel
Torsten Torvald Tove Ture Tuva Tyra Ulf Ulla Ulrik Uno Ursula Vagn Valborg Valdemar Valentin Valter
Vanja Vera Verner Veronica Vibeke Victor Victoria Vida Vidar Viggo Viktor Viktoria Vilde Vilhelm
Vilhelmina Vilja Villy Vilma Vincent Viola Virginia Vivi Vivian Waldemar Walter Wera Werner Wilhelm
William Willy Wilma Yasin Yasmin Ylva Yngve Younes Yvonne Zara Zygmunt Åge Aage Åke Aaron Åse Aase
`;

export const fornavnAscii = // 312 navn
  `
Ambjoerg Ambjoern Ambjorg Ambjorn Anbjoerg Anbjoern Anbjorg Anbjorn Annbjoerg Annbjorg Arinbjoern
Arinbjorn Arnbjoerg Arnbjoern Arnbjorg Arnbjorn Asbjoerg Asbjorg Asbjorn Audbjoern Audbjorn Bioern
Biorn Bjoerg Bjoerge Bjoergen Bjoerghild Bjoergunn Bjoerk Bjoernar Bjoernhild Bjoernstjerne
Bjoernulf Bjoernulv Bjoert Bjorg Bjorge Bjorgen Bjorghild Bjorgunn Bjork Bjornar Bjornhild
Bjornstjerne Bjornulf Bjornulv Bjort Boerde Boerje Boerre Borde Borje Borre Baard Dagmoey Dagmoy
Elbjoerg Elbjorg Eldbjoerg Eldbjorg Finnbjoern Finnbjorn Froey Froeya Froeydis Froeystein Froy Froya
Froydis Froystein Gjoeran Gjoerdis Gjoeril Gjoerild Gjoran Gjordis Gjoril Gjorild Goeran Goeril
Goerild Goerill Goesta Goestaff Goran Goril Gorild Gorill Gosta Gostaff Gudjoerg Gudjorg Gunbjoerg
Gunbjorg Gunnbjoerg Gunnbjorg Gunnvaar Hallbjoerg Hallbjorg Herbjoerg Herbjoern Herbjorg Herbjorn
Heroeya Heroya Hervoer Hervor Hjoerdis Hjordis Hoegni Hogni Haagen Haakan Haarek Haavald Haavar
Haavard Ingebjoerg Ingebjorg Ingibjoerg Ingibjorg Joennevald Joeran Joerg Joergine Joerund Joerundur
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

export const fornavnSvake = // 67 navn
  `
Ada Adam Agnes Ane Arild August Aurora Benjamin Bent Bile Bob Bobby Cherry Dag Daud Donna Ebbe Elle
Ester Folke Frank Frede Genet Grace Gro Hamse Hamza Harry Heine Henry Iris Jarl Jihad Jo Jul Lage
Lama Lamia Line Marina Mark Nestor Odd Palle Rana Rein Rhea Rim Rodel Rose Rune Saga Salve Sire Sol
Stein Tale Tamer Tine Tom Tone Tore Trine Tristan Urban Viking Yara
`;

export const ordlikeFornavn = // 166 navn
  `
Adler Aksel Albin Aman Amin Ana Andre Ane Anna April Arve Ask August Aurora Benjamin Bent Berg Berge
Berger Bile Bjørk Bob Bobby Bonde Bork Brede Curt Dag Dat Dean Dirk Don Donna Dora Dung Eik Eira
Emir Endre Ester Falk Finn Fjell Folke Frank Fred Furu Genet Gjerde Grace Gran Grant Grim Gro Gul
Hammer Hang Hans Harry Hauk Hein Heine Helen Helge Hella Henry Hjelm Hue Inga Iris Jarl Jasmin Jihad
Jul Juni Just Kalle Karen Kim Klara Kris Kristen Krok Lama Lang Lea Lina Linda Line Linn Liv Live
Luke Lyder Lykke Mai Maren Maria Marina Mark Max Maya Moa Nor Odd Ole Osman Palmer Per Randa Rask
Ravn Rein Rim Ring Risten Roman Rose Rune Rut Ruta Rød Saga Salve Sand Sander Sina Sire Siren Siv
Skage Skar Skjold Skog Skule Smed Sol Sommer Stein Stolt Storm Strand Strøm Stål Tale Tamer Tan
Teddy Tilde Tim Tine Tom Tone Tora Tore Trine Tron Tuva Unn Urban Verner Viking Vinter Vold Vår Ørn
`;

export const fornavnUtland = // 26537 navn
  `
A-Hyeon A-In A-Jin A-Jun A-Ra A-Reum A-Rin A-Yeon A-Yeong A-Young A-Yun Abaco Abadon Abagail Abak
Abaka Abakay Abani Abar Abay Abayomi Abbie Abbigail Abbondanza Abbondanzio Abbondio Abbos Abby Abdel
Abdellah Abderrahmane Abdiel Abdon Abdone Abdonie Abdou Abdoul Abdoulaye Abdourahmane Abdramane
Abdulahad Abdulazim Abdulaziz Abdulboriy Abdulhafiz Abdulhakim Abdulhay Abdulholiq Abduljabbor
Abduljalil Abdulkarim Abdulla Abdullatif Abdulmalik Abdulqahhor Abdulqodir Abdulvahhob Abdulvali
Abdulvohid Abdurrahiym Abdurrahmon Abdurrauf Abdurrazzoq Abdussamad Abe Abebi Abeiku Ábel Abelard
Abélard Abelardo Abelin Abeline Abena Abendam Abeni Abenzio Abgail Abhaidev Abhaya Abhinav Abhirath
Abhishek Abhisyanta Abibatou Abibo Abidin Abigael Abigaël Abigaelle Abigaëlle Abigaïl Abigale
Abigayle Abigél Abihud Abimael Abimbola Abiodun Abiola Abiona Abiram Abisola Abisoye Abı Abılay
Abjatar Abluç Abner Ábo Áboája Ábočielgi Abondance Áborášša Abosede Abou Aboubacar Aboubakar Abrahám
Ábraham Abram Abramas Abramio Abramo Abraomas Abrek Abril Ábrrán Absalom Abşar Absolon Absolón
Abyasa Acace Acacie Acacio Acanthe Acar Acario Acaryatanaya Accursio Açela Açelya Achaire
Achalesvara Acharyanandana Acharyasuta Achil Achilas Achiles Achille Achim Achintya Achraf Achyut
Acilia Acilio Aćim Aciscolo Açığ Açık Açılay Acko Acons Acrisio Açuk Aculina Acun Adah Adal Adala
Adalan Adalard Adalardo Adalbald Adalbaude Aðalberg Aðalbergur Adalbéron Adalbert Aðalbert Adalberta
Adalbertas Adalberto Adalberts Aðalbjörg Aðalbjörn Aðalbjört Aðalborg Aðalborgar Aðaldís Adaldı
Adalfredo Aðalfríður Aðalgeir Adalgisa Adalgiso Aðalheiður Adaline Adalmış Aðalmundur Aðalráður
Adalric Adalrico Aðalrós Adalsinde Aðalsteina Aðalsteinn Aðalsteinunn Aðalveig Ádam Ádám Adama
Adamas Adame Adamo Ādams Adán Adar Adas Adaş Adaugo Adbeel Adberilgen Addi Addie Addison Addo
Addolorata Addý Adea Adebankole Adebiyi Adebola Adebowale Adeboye Adebukola Adedaramola Adedayo
Adedeji Adedoyin Adegoke Adegrin Adegrine Adekitan Adekola Adekunle Adél Adela Adéla Adelaida
Adelaïde Adélaïde Adelajda Adelajida Adelardo Adelasia Adelbert Adelberto Adelchi Adelė Adèle
Adeleke Adelfina Adelfo Adelgardo Adelgunde Adelheida Adelheide Adelia Adelía Adelie Adélie Adelija
Adēlija Adelīna Adelions Adeliya Adeljans Adeļjons Adell Adella Adelle Adelmo Adelphe Adeltrude
Adelya Adenet Adenike Adeniyi Adéodat Adeodato Adeola Adeolu Adeoti Adepeju Aderopo Adesewa Adeshina
Adesoji Adesua Adetayo Adetoke Adetoun Adeyi Adgars Adheesh Adhémar Adhiarja Adhiraj Adhrit Adiarja
Adib Adíel Adigun Adija Adika Adikara Adikavi Adin Adīna Adinata Adinath Adīne Aditeya Aditi Aditya
Adityanandan Adityanandana Adıgüzel Adık Adıkutlu Adıkutlutaş Adja Adjutor Adlı Adlıbeğ Adnân Adólf
Aðólf Adolfa Adolfas Adolfina Adolfína Ādolfina Ādolfīne Adolfo Ādolfs Adolis Adolph Adolphe
Adolphie Adolphus Adomas Adone Adonija Adonise Adoniss Adrain Adraman Adrastée Adrehilde Adrián
Adrían Adriána Adriāna Adríana Adrianna Adriano Adrians Adriāns Adriel Adríel Adriele Adrien Adriena
Adrienne Adriian Adrija Adrijan Adrijana Adrijus Adrione Adripathi Adris Adriaan Adsız Adunni Advaya
Adwitiya Adwoa Aelita Afanasie Afanasii Afanasiia Afanasij Afanasija Afanasijs Afaq Afəl Afərim Afət
Affan Afi Afia Afinogen Afitap Afolarin Afonso Afra Afreen África Afrodite Afrodīte Afruza Afşar
Afşin Afşın Afton Afua Afzuna Ağabay Agabio Agafia Agafija Agafja Agafon Agâh Ağakağan Ağalak
Agamemnon Agamennone Agap Agapet Agapito Agasti Agastya Agáta Agatas Agāte Agatha Agathange Agathon
Agaton Agatons Agazio Ağça Agða Agejs Agenore Agesilao Aggej Agija Agijs Agika Agilbert Agilberte
Aģis Agla Aglae Aglaé Aglaia Aglaja Ağlamış Aglikerija Agnan Agnane Agnārs Agnda Agnė Agnea
Agneflète Agnès Agnesa Agnese Agnesija Agneška Agņeška Agneta Agnetė Agneya Agneze Agnēze Agni
Agnica Agnieška Agnietė Agnija Agnimitra Agniprava Agnis Agnita Agnius Agnivesh Agnos Agostina
Agostinho Agostino Agota Agrata Agreda Agrida Agrija Agrina Agripina Agrippa Agrippin Agrippine
Agris Agrita Agrīte Agrits Agrons Agrypina Agunda Agurs Agus Ágúst Ágústa Agustin Agustín Agustina
Ágústína Ahafiia Ahafija Ahalya Ahapiia Ahapija Ahas Ahata Ahenk Ahilya Ahkel Ahlem Ahmads Ahmeds
Ahmet Ahnesa Ahniia Ahnija Ahror Ahrypyna Ahsen Ahti Ahto Ahyeon Aiace Aïcha Aïda Aīda Aidan Aïdan
Aidano Aidars Aidas Aidė Aidə Aidis Aiga Aigars Aigija Aigijs Aigils Aigis Aigita Aigo Aigula
Aigvars Áike Aila Áila Ailands Aile Ailenda Áili Ailija Ailita Áillohaš Áillonieida Áilloš Áilluhaš
Áillun Áilo Ailu Aimable Aimana Aimantė Aimé Aimee Aimo Aimone Aïna Ainara Aināra Ainards Ainars
Ainārs Ainė Aineas Ainhoa Ainis Ainita Ainius Aira Airats Airė Airida Airika Airiks Airin Airīna
Airis Airisa Airita Airite Airtons Aïsha Aishani Aishwarya Aiskylos Aisma Aisopos Aïssa Aïssata
Aissatou Aïssatou Aista Aistė Aistis Aistra Aisyah Aitana Aitor Aitra Aiva Aivalds Aivara Aivaras
Aivars Aivārs Aivija Aivijs Aivika Aivils Aivis Aivita Aivo Aiyana Ajaccio Ajala Ajan Ajana Ajani
Ajay Ajda Ajeet Ajeng Ajiman Ajimat Ajimin Ajinkya Ajiono Ajit Ajita Ajja Ajla Ajlin Ajoke Akalp
Akande Akanksha Akanmu Akanni Akarsana Akas Akaş Akata Akbaş Akbatur Akbay Akboğa Akbor Akbudak
Akbuğra Akbulak Akbörü Akça Akçakoca Akçora Akdemir Akdoğan Akeem Akeldamaki Akhil Akhila Aki Áki
Akif Akifa Akilina Akim Akimas Akims Akinkunmi Akinlabi Akinwale Akira Akı Akıbudak Akım Akın Akınçı
Akıner Akkun Akkunlu Akkurt Akkuş Akmal Ako Akofa Akorfa Akos Ákos Akosua Akpıra Akroor Akseli
Akselis Aksels Akselsdóttir Aksenija Aksentije Akshainie Akshaj Akshat Akshata Akshay Akshayakeerti
Akshita Aksil Aksungur Aktan Aktekin Aktimur Aku Akua Akula Akulina Akuļina Akumaa Akunna Akvelina
Akvelīna Akvilė Akvilina Akvilīna Akvilinas Akwasi Akwesi Alaba Alaban Alabörü Aladağ Alade Aladino
Aladoğan Alaida Alaina Alaine Alaïs Alaknanda Alakurt Alamanno Alambana Alamu Alana Alanis Alanna
Alanne Alano Alans Alanta Alara Alarico Alarik Alassane Alayna Alayunt Alayuntlu Albane Albano
Albena Albérade Albéric Alberico Albertas Alberte Albertha Albertina Albertīna Albertīne
Albertnjárga Albertýna Albín Albina Albína Albīna Albinas Albīne Albins Albīns Alboino Albrechtas
Albrico Albrigt Alceo Alceste Alcibiade Alcide Alcidie Alcime Alcina Alcine Alcino Alcyone Alda
Aldar Aldegonde Aldemir Alden Aldija Aldijs Aldīna Aldis Aldís Aldıgerey Aldný Aldo Aldobrando
Aldoğan Aldonas Aldonce Aldone Aldonija Aldonis Aldons Aldric Aldris Alė Alea Aleandro Aleardo
Aleaume Alec Aleen Aleftīna Aleftine Alehtta Alehttá Álehttá Aleix Alejandra Alejandrin Alek Aleks
Aleksa Aleksandar Aleksandera Aleksandr Aleksandras Aleksandrina Aleksandrīna Aleksandrine
Aleksandris Aleksandron Aleksandros Aleksandrs Aleksandur Aleksas Aleksė Aleksei Aleksej Aleksejs
Aleksija Aleksije Aleksis Alekss Aleksy Alemka Alēna Alenas Alenia Alenka Alens Alēns Aleodor
Aleramo Alereins Alerina Aleris Aleš Alesandrs Alesea Alesja Aleška Alessa Alessandra Alessia
Alessio Álet Aleta Aleth Aletha Aletta Alevtina Alevtīna Alevtīne Alevtyn Alevtyna Alexa Alexandr
Alexandre Alexandrea Alexandrette Alexandría Alexandrie Alexandrina Alexandro Alexandros Alexandru
Alexane Alexanne Alexe Alexei Alexej Alexía Alexie Alexine Alexis Alexíus Alexys Alexzander Aleya
Aleyna Álfar Alfas Álfdís Alfejs Álfey Álfgeir Álfgerður Álfgrímur Álfheiður Álfhildur Alfie Alfífa
Alfija Alfijs Alfins Alfio Alfiva Alfon Alfonija Alfonsa Alfonsas Alfonsė Alfonso Alfonss Alfonz
Alfonzo Alfra Alfreð Alfréd Alfreda Alfréda Alfredas Alfredo Alfrēds Alfrīda Alfrids Alfrīds Álfrós
Álfrún Alfs Álfsól Álfþór Álfur Algarts Algė Algelika Algers Alģerts Algimanta Algimantas Algimantė
Alģimants Algirdė Algirds Alģirds Aļģirds Alģirts Aļģirts Algis Alģis Aļģis Algiso Algu Algutė Alic
Alica Alican Alicia Alícia Alicija Alīcija Alicja Alída Alīda Alīde Alīdija Aliénor Aliette
Alighieri Alighiero Aliina Aliisa Alija Alika Aliks Aļiks Alima Alimpiada Alimpije Alin Alína Alīna
Aļina Alīne Aliodija Aliona Aliou Alioune Alís Alisa Alísa Alīsa Alişan Alīse Alisha Alisher Alīsija
Alişir Alissa Alissia Alistair Alistar Alisters Alita Alius Alivia Alix Alixe Aliya Alíz Alize Alizé
Alizee Alımga Alja Aljaž Aljona Aljoša Alkabölük Alkaevli Alkaşı Alkibiades Alkış Alkuin Alla Allah
Állan Allans Allegra Allen Allene Allens Állet Alliaume Allie Allija Allison Allý Almands Almantas
Almants Almāra Almārs Almerigo Almila Almine Almire Almiro Almis Almonas Almonds Almut Alnars Alnis
Alnors Alodija Aloīda Alois Aloïs Aloïse Aloisia Aloisie Aloisio Aloiza Aloizija Aloīzijs Aloizis
Aloizs Aloīzs Alojz Alojza Alojzij Alojzija Alojzije Alok Alon Alona Aļona Alondra Alons Alonso
Alonzo Aloys Aloyse Aloyza Aloyzas Alpa Alpagut Alpamış Alparsbeğ Alparslan Alpas Alpata Alpay
Alpaya Alpaykağan Alpbamsı Alpbilge Alpdirek Alpdoğan Alperen Alpertunga Alpgerey Alphan Alphée
Alphonse Alphonsine Alphonso Alpike Alpilig Alpinien Alpis Alpış Alpkara Alpkutlu Alpkülük Alpo
Alpşalçı Alptegin Alptuğrul Alptunga Alpturan Alptutuk Alpuluğ Alpurungu Alpurungututuk Alpyörük
Alrekur Alrún Alsis Alsu Altairs Altankağan Altankan Altay Altea Altemur Althea Althée Altın
Altınkağan Altınkan Altınoba Altıntamgan Altıntamgantarkan Altıntarkan Altıntay Altmışkara Alton
Altuga Alvah Álvaro Alvars Alvena Alvera Alverède Alverta Alvhilde Alvidas Alvids Alviero Alvija
Alvijs Alvika Alvils Alvina Alvīna Alvīne Alvinija Alvīns Alvise Alvita Alvits Álvur Alvyda Alvydas
Alvydė Alwar Alwin Alwine Aly Alya Alyah Alyce Alycia Alysa Alysha Alyson Alyssia Alysson Alžbeta
Alžběta Ama Amabela Amabile Amaç Amadea Amadeo Amady Amaël Amahle Amalda Amalía Amália Amaliane
Amálie Amalija Amālija Amalja Amalric Amalthée Amand Amande Amandin Amandis Amando Amands Amani
Amant Amanta Amante Amantija Amanzio Amara Amaranda Amarande Amaranta Amaranthe Amaranto Amaranaath
Amaresh Amari Amarilla Amarnath Amát Amata Amáta Amath Amato Amatore Amauri Amaury Amaya Ambika
Ambraziejus Ambre Ambrine Ambrogio Ambroise Ambroisie Ambrose Ambrosiano Ambrož Ambróz Ambrozijs
Ambroży Amdy Amea Amédée Amedeo Amedeu Amelía Amélia Améliane Amélie Amélien Amelija Amēlija Ameline
Amelio Amelita Amely Amelya Amenta Americo Amerigo Ameth Améthyste Ameyatma Amicie Amico Amīda Amiel
Amijs Amilcare Amilda Amilía Aminat Aminata Aminte Amintore Aminu Amír Amîr Âmir Amíra Amirans Amirs
Amish Amiya Amleto Ámmá Ammâr Amminadab Ámmol Ámmon Ammonārija Ammul Ámmun Amoc Amodini Amogh Amoke
Amolika Amon Amone Amope Amore Amos Ámos Amoy Amparo Ampelio Amrafel Amrak Amritambu Amul Amulius
Ámundi Amunds Ámundur Amvrosij Amý Amya Amza Aņa Anabel Anabela Anabella Anacleto Anae Anael Anaël
Anaelle Anaëlle Anagh Anahi Anahita Anaida Anais Anaïs Anaita Anakreon Anala Analía Analu Anamaria
Anamarija Anamika Anand Ananda Anandamayi Anang Ananij Ananta Ananya Anar Anāra Anārs Anasooya Anass
Anastacio Anastas Anastase Anastasía Anastasie Anastasii Anastasiia Anastasij Anastasija Anastāsija
Anastasije Anastāsijs Anastasio Anastassia Anastáz Anastázia Anastázie Anastazija Anastāzija
Anastāzijs Anastazja Anasuya Anata Anatázie Anatol Anatole Anatoli Anatolie Anatólie Anatolii
Anatoliia Anatolij Anatolija Anatolijs Anatolijus Anatolis Anatols Anatoly Anca Ance Ancelin
Anceline Anci Anči Ancica Ančica Ancis Ançuk Ancuța Anđa Ándá Andaç Ándaras Ándarasvárri
Ándarguolban Andarıman Andars Ánddar Ánddeláttu Ánddeš Ánddir Andejs Anděl Anděla Anđela Anđelija
Anđelika Andělín Andělína Anđelina Anđelka Andelko Anđelko Andelo Andéol Ánderijá Anderss Ándi
Andija Andijs Andile Andina Andīna Andīne Andis Andiswa Andjelina Ando Andoche Andrá Andrada András
Andraž Andrė Andréa Andreane Andreanne Andréas Andreass Andree Andrée Andreea Andrei Andreia Andréia
Andrej Andreja Andrėja Andrejans Andrejka Andrejs Andrējs Andrelita Andress Andressa Andreta Andri
Andrian Andriana Andriāna Andriāns Andrias Andriejus Andries Andrievs Andrii Andrij Andrija
Andrijana Andrijans Andrijaš Andrijs Andrika Andrimne Andrin Andrina Andrita Andrius Andro Andron
Andronik Androns Andrs Andruss Andulis Andžejs Andžejus Andžela Andželika Andżelika Andželīna
Andželita Andžella Andzelms Andželo Andžs Anė Anees Anej Aneja Aneka Anela Aneļa Anēla Aņela Anelė
Anēle Anelija Anēlija Anemarija Anemona Anémone Anesa Anese Anete Anetė Anetta Anežka Anfija Anfims
Anfin Anfinn Anfisa Angadrême Angantýr Angarijs Ángel Angeļa Angéla Ángela Ângela Angelė Angèle
Ángeles Angélica Angelija Angelika Angelíka Angēlika Angelīna Angélina Angeline Angelique Angélique
Angelita Angelo Ângelo Anggabaya Anggun Anghel Anghelina Angie Angilbe Angilberte Angilran Angoustan
Angus Ánh Anhelina Anhelita Ani Ania Anibal Anica Anicée Anicet Aniceta Anicetas Aniceto Anicets
Anicette Aniela Aniello Anija Anik Anika Aníka Anikej Anikita Anikó Anilabh Anilaabh Animesh Anina
Anína Aniruddh Anish Anisija Aņisija Anisim Anisimas Aņisja Anișoara Anissa Aníta Anitta Aniya
Aniyah Anıl Anjali Anjana Anjaneya Anjela Anjelica Anjolaoluwa Anjushree Anjushri Ankal Ankatrina
Ankica Ankita Anko Anlīza Anlīze Anlizeta Anmāra Anmarija Ánna Ánnábearttošávži Ánnábearttoščielgi
Ánnábearttošjeaggi Annabell Annabella Annaëlle Annagrazia Ánnágurra Annalena Annalísa Annalise
Ánnáluokta Annamae Annamaria Annamarie Annamarija Ánnán Annarr Annas Annegret Annel Annele Annelí
Annelie Annelies Anneliese Annelija Annelore Annemarija Annemijn Annerose Annes Anneta Annete Annett
Annetta Anney Annhild Annía Annibal Annibale Anniina Annija Annik Annilotta Anniņa Ánnjá Annonciade
Annu Annukka Annunziata Anný Anom Anora Ánot Anouar Anouck Anouk Anrī Anrijs Anris Anriss Anrita
Ansaldo Ansbert Ansberte Ansel Anselma Anselme Anselmo Anselms Ansgary Anshu Anshula Ansis Anšlavs
Ansley Ansovino Anssi Anstrudie Antainna Antal Antanas Antanina Antans Antars Antea Antek Antelmo
Anteri Anterin Anthea Anthelme Anthelmette Antide Antifon Antigone Antija Antikristus Antim Antimo
Antin Antines Antino Antioco Antip Antis Antoaneta Antoine Antonas Antonela Antonella Antonello
Antonetta Antonette Antoni Antonía Antónia Antonida Antonīda Antonie Antonieta Antonietta Antonii
Antoniia Antonij Antonija Antonije Antonijs Antonijus Antonin Antonín Antonina Antonīna Antoņina
Antonine Antonino António Antônio Antonis Antoniu Antoníus Antons Antonyda Antra Antris Ants Antti
Antton Antuaneta Antuanete Antuans Antun Antwan Antwon Anu Anuar Anubis Anufrijs Anuja Anunay Anund
Anupras Anurag Anuraag Anusha Anuška Anusuya Anuța Aņuta Anvar Anvars Anwesha Anže Anžela Anželika
Anželina Anželita Anžella Anzelma Anzelmas Anzelms Anzhela Anžijs Anzio Anzjela Anzjelika Anaadi
Apak Aparecida Apatarkan Apelles Apfia Aphélie Apis Apmot Ápmot Apolena Apolinaras Apolinarija
Apolinārija Apolinārijs Apolinārs Apollina Apollinaire Apollinare Apollinariia Apollinarij
Apollinarija Apollinary Apolline Apolloniia Apollonija Apolonia Apolonija Apolonijus Apolons Áppá
Áppo Appoline Appollon Aprançur Apríl Apsara Apuleio Aqil Aqqaluk Aquilin Aquilino Āra Arabela
Arabella Arabelle Araboğa Araceli Aracely Arademir Aral Aralda Araldo Aralds Arame Arams Aranđel
Aranka Aranta Aratone Arbay Árbjartur Árbjörg Árbjörn Árbjört Arbuz Arcadi Arcadie Arcadii Arcadio
Archambaud Archan Archange Archie Archimede Archippo Arcibaldo Arčijs Arčils Arçuk Ardella Ardis
Ardís Árdís Ardith Ardito Ardıç Ards Arduino Arefij Árelía Árelíus Arely Aren Ārends Ārens Ares
Aresio Aress Areta Aretijs Arets Areum Arey Arfa Árgeir Argelia Argija Argils Árgils Argimiro Argine
Argita Argıl Argo Argods Argono Argons Argots Argu Argunda Arguts Aría Ariadna Ariadne Ariadnė
Arialdo Arialds Ariāna Arianda Ariandra Ariane Arianna Aríanna Arians Ariberto Aric Aricie Arīda
Aríel Ariele Aríella Arielle Ariels Arieta Arif Arigo Arij Arija Ārija Arijs Ārijs Arijus Ārika
Arike Ariko Āriks Arilds Arilíus Arimanda Arimands Arimantas Arimantė Arín Arîn Arína Arīna
Arinbjörg Arinbjörn Arindam Arinola Arīns Arion Arions Ariosto Aris Arís Āris Arisa Ariss
Aristarchas Aristarco Aristarkh Ariste Aristeo Aristid Aristida Aristīda Aristidas Aristide Aristīds
Aristione Aristița Aristo Aristoboulos Aristofane Aristons Aristotele Aristoteles Arita Ārite Aríus
Arı Arıboğa Arık Arıkağan Arıkdoruk Arın Arınç Arjana Arjen Arjun Arkád Arkadii Arkadiia Arkadij
Arkadija Arkādija Arkādijs Arkadijus Arkady Arkangela Arkelaos Arkhip Arkhyp Arkidamos Arkimedes
Arkippos Arkın Arkış Arla Árlaug Arleta Arlette Arlie Arlijs Arlita Arlo Armağan Arman Armance
Armanda Armande Armandine Armando Armands Armanis Ármann Armans Armantas Armants Armas Armass Armel
Armeline Armelle Armenía Armens Ármey Armgarð Armi Armida Armīda Armide Armīds Armilda Ármin Armina
Arminas Armine Arminio Armins Armīns Arminta Armis Árna Arnaç Arnaldo Arnaldur Arnas Arnau Arnaud
Arnaude Arnberg Arnbergur Arnbjörg Arnbjörn Arnborg Arnd Arndís Árndís Arndór Arndt Arnė Arnes
Arnesh Arney Árney Arnfin Arnfinna Arnfinnur Arnfreyr Arnfríður Arngeir Arngerður Arngils Arngrímur
Arngunnur Arnheiður Árnheiður Arnhildur Arni Arnīda Arnija Arnika Árnína Arnis Arnita Arnkatla
Arnkell Arnlaugur Arnleif Arnleifur Arnleyg Arnlín Arnljót Arnljótur Arnmóður Arnmundur Arno
Arnoddur Arnolda Arnoldas Arnoldo Arnolds Arnór Arnóra Arnošt Arnoštka Arnotijs Arnould Arnrós
Arnrún Arnsteinn Arnþór Arnþóra Arnþrúður Arnulfo Arnulfs Arnúlfur Arnviður Árný Aroa Arolde Aroldo
Áron Árón Arona Aronas Aronne Ārons Áróra Arpád Árpád Arpat Arpit Arrigo Arsa Arsal Arsenas Arsène
Arsenie Arsènie Arsenii Arsenij Arsenije Arsenijs Arsēnijs Arsenijus Arseniusz Arsens Arsēns
Arsentijs Arsinoé Arsipatra Arsıl Arslanargun Arslanbörü Arslansungur Arslantegin Arslanyabgu Arslon
Arso Ársól Arşun Ársæl Ársæll Artanto Artas Artawan Artem Artemida Artemide Artemiia Artemij
Artemija Artemijs Artēmijs Artemis Artémis Arthaud Arthème Árþóra Arthúr Arthurine Arthus Artija
Artijs Artiks Artiom Artiomas Artis Artıınal Artjoms Arto Arts Arttu Artturi Artuk Artukaç Artúr
Arturas Artūras Arturo Arturs Artūrs Artus Artuš Artut Aruk Árún Aruna Arūnas Arūnė Arunthavanathan
Arvaidas Ārvalda Arvaldina Ārvaldis Arvalds Ārvalds Arved Arvedávgi Arveds Arvēds Árveig Arvel
Arvenjárga Arvīda Arvīde Arvids Arvīds Arvilla Arvils Arvind Arvīns Arvis Arvita Arvydas Arvydė
Árvök Arwa Arwen Arya Aryan Aryanna Arystarch Arzen Ása Asadulloh Asael Asaf Asajávri Asake Aşan
Aşanboğa Asanda Aşantudun Aşantuğrul Ašara Asartegin Ašbel Ásberg Ásbergur Ásbjörg Ásbjörn Ásborg
Ascanio Ascelin Asceline Aschim Ásdís Asdrubale Asel Asella Ašeneadni Ásfríður Ásgautur Ásgeir
Ásgerð Ásgerður Ásgils Ásgrímur Áshildur Ashlee Ashleigh Ashlesh Ashley Ashly Ashlynn Ashok Ashton
Ashtyn Ási Asier Asija Asil Asila Asilbek Asimodeo Asírí Asirwada Asirwanda Asiya Asığ Aşıkbulmuş
Asım Asja Áskatla Áskell Aşkın Asko Askold Askolds Askur Ásla Áslákur Aslat Áslaug Áslaugur Ásleif
Aslesha Aslijan Asliya Aslım Asllat Asmadi Asman Ásmar Asmianto Asmunds Ásmundur Asmuni Asmaa Asna
Asnate Asnāte Asne Ásný Asola Asolat Ásólfur Aspar Aspāzija Asrı Ásrós Ásrún Ásröður Assa Ássá Assem
Assetou Assia Assil Assomption Assunta Assunto Assur Áššur Assya Ást Ásta Aştaloğul Astarté Ástbjörg
Ástbjörn Ástbjört Ástdís Asteregievra Astérie Asterija Astērija Astērijs Asterio Asterix Ašterot
Ástfríður Ástgeir Ástgerður Astha Ástheiður Ásthildur Ásþór Astianatte Astija Astijus Ástmar
Ástmundur Astou Astra Ástráður Astrée Astrið Astrida Astrīda Astrīde Astrīds Ástríður Ástríkur
Astrīte Ástrós Ástrún Ástþór Ástþóra Ástþrúður Ástvald Ástvaldur Ástvar Ástveig Ástvin Asuela Asuğ
Aşuk Ásvaldur Ásvarður Ásvör Aswani Asya Asynkritos Ataç Atakağan Atakan Atala Atalan Atalay Ataldı
Ataleo Atalía Atalmış Atāls Atanacko Atanas Atanáš Atanasia Atanasije Atanasio Atanázie Atanazijs
Atanazy Atasagun Atasu Atâullah Atberilgen Atena Atēna Atene Atėnė Athalie Athanase Athanasie Athar
Athena Aþena Athéna Athenaïs Athénaïs Athina Athos Atila Atilla Atinuke Atis Atıf Atıgay Atıkutlu
Atıkutlutaş Atıla Atılgan Atım Atımer Atış Atla Atli Atlı Atlıbeğ Atlıkağan Atma Atmaca Atmaja
Atmanand Atmananda Atreyee Atreyi Atsız Atstars Atta Áttámajávri Áttán Atte Attilano Attilio Atul
Atunçu Atvars Aube Aubertine Auberto Aubin Aubree Aubrey Aubry Auce Auda Audace Audars Auðbergur
Auðbert Auðbjörg Auðbjörn Auðbjört Auðdís Audebert Audeline Audenico Auðgeir Audie Auðkell Auðlín
Auðmundur Auðna Auðný Auðólfur Audouin Audra Audran Audrė Audreanne Audris Audrius Audronė Audronius
Auðrún Audrys Auðun Auðunn Auður Augeias Augenija Augias Augis Augmants Augustas Auguste Augustė
Augustín Augustina Augustīna Augustinas Augustine Augustīne Augustīns Augustinus Augusto Augusts
Augustus Augustýn Augustýna Augutė Auksė Auksuolė Auli Aulia Áurea Aurėja Aurel Aurèle Aurélia
Aurelian Aurelián Aureliana Aureliano Aurelianus Aurelie Aurélie Aurelien Aurélien Aurélienne
Aurelija Aurēlija Aurelijs Aurēlijs Aurelijus Aurelio Aureliu Aurelle Aurels Aurian Auriane Aurica
Aurică Aurika Aurimas Auro Auron Aurore Auseklis Ausilia Ausiliatrice Ausilio Ausma Ausmis Ausmunds
Ausonio Ausra Aušra Aušrinė Aušrius Aušrys Austar Austė Austėja Austmann Austmar Austri Austris
Austrīte Austrums Austyn Auxane Auxence Avadhesh Avakum Avani Avantika Avaz Avdej Ávdnos Avelīna
Aveline Averardo Averjan Averkij Avery Avgust Avhustyn Avi Aviel Avigaëlle Avija Avita Avital Aviva
Avksentij Avluç Avni Āvo Avoye Avram Avrelii Avreliia Avrelij Avrelija Avril Avrora Avşar Avtonom
Avveel Awa Awar Awaz Awero Awesi Axelía Axeline Axelle Axelma Axenia Axinte Aya Ayaçı Ayana Ayanda
Ayas Ayaş Ayaz Aybalta Ayban Aybars Aybeğ Aydan Aydarkağan Aydemir Ayden Aydınalp Aydoğan Aydoğdu
Aydoğmuş Ayebatari Ayem Ayeon Ayeong Aygırak Aygül Aygün Ayhan Ayinde Ayinke Ayize Ayıtmış Ayız
Ayızdağ Aykağan Aykal Aykan Aykurt Aykut Aylan Ayline Ayluç Ayluçtarkan Ayma Aymane Aymard Aymardine
Aymen Aymeric Aymon Aymonde Aynur Ayodeji Ayodele Ayoka Ayomide Ayomikun Ayotude Ayoub Ayoung Ayren
Ayruk Aysar Ayşıl Aysılığ Aytaç Aytak Aytekin Aytən Aytuğ Ayu Ayumu Ayushmati Ayvaz Ayyıldız Aza
Azad Azak Azalée Azaliia Azalija Azamat Azanda Azarii Azarij Azban Ažbe Azeglio Azelia Azélie
Azeline Azelio Azella Azer Azgan Azganaz Azhar Azîme Aziza Azizhan Azıl Azmi Azubuike Ąžuolas
Azzurra Bab Babacan Babacar Babalwa Babasola Babatunji Babawale Baber Babeta Babila Babita Babır
Babur Bắc Baçara Baççayman Bacchisio Bacco Bách Bạch Baçman Badabul Badis Badr Badruk Badur Bafana
Bafode Bağa Bağaışbara Bağan Bagas Bağaşatulu Bağatarkan Bağatengrikağan Bağatur Bağaturçigşi
Bağaturgerey Bağaturipi Bağatursepi Bağdagül Bagi Bagiya Bağış Bağtaş Bagus Bagwati Bagya Bağaalp
Baha Bahadır Bahar Bahodir Bahri Bahriddin Bahrom Bahtiyar Bahula Bahuraksa Bahuwarna Bahuwirya
Baiba Baidehi Baijayanti Bajčeta Bajko Bajo Bajragin Bakağul Bakary Bakda Bakhtiyor Bâki Bakiadi
Bakianto Bakidin Bakijan Bakiman Bakiono Bakır Bakırsokum Baksı Bakşı Bakti Baktiadi Baktianto
Baktiono Baktus Bakula Balaban Balachandra Baladitya Balagopal Balagovind Balak Balaka Balakatay
Balamani Balamantri Balamır Balangga Balapati Balázs Balçar Baldassarre Balderico Baldev Baldey
Baldo Baldomero Baldovino Baldrún Baldu Baldur Baldūrs Baldvin Baldvina Baldwin Balgopal Balidin
Balijan Bálint Balın Balkık Balša Balta Baltacı Baltar Baltasar Baltazar Baltazaras Balthazar Baltır
Baltramiejus Baltrus Baltur Balva Balvis Balys Balaaditya Bambang Bambi Bambina Bamsı Ban-Hui Banara
Banawa Banawi Bancar Bánccu Bandhu Bandhul Bănel Băng Bằng Banga Bangizwe Bangu Banguolė Banguolis
Banhui Banji Bankim Bankimchandra Bankole Bánnos Banu Baņuta Bào Bảo Baptiste Bára Barabbas Barack
Barak Barakja Baraktöre Baraldur Baran Barba Barbala Bārbala Barbára Bárbara Barbarigo Barbe Barbeğ
Barboğa Barbol Barbola Barbora Barbu Barbulsun Barça Barçadoğdu Barçadoğmuş Barçadurdu Barçadurmuş
Barçan Barçatoyun Barchinoy Barði Bardıbay Bardo Bardomiano Bárður Barend Bargailė Bargan Barica
Baris Barımtay Barın Barış Barjesus Barkan Barkdoğdu Barkdoğmuş Barkdurdu Barkdurmuş Barkın Barlas
Barlıbay Barmaklak Barmaklı Barnaba Barnabas Barnabás Barnabáš Bárnabas Barnabass Barnabe Barnabé
Barno Barrabas Barrett Barri Bars Barsaba Barsbeğ Barsboğa Barsgan Barsimeo Barskan Barsurungu
Bartas Bartė Bartek Barthelemy Bartholome Bartimée Bartimeus Bartolo Bartolomea Bartolomej
Bartoloměj Bartolomejs Bartolomeo Bartolomeu Bartolomeus Bartosz Bárttán Bartu Bārtulis Bartvydas
Basademir Başak Basan Basanti Basanyalavaç Basarab Basat Başbuğ Başçı Başgan Basile Basileo Basilia
Basilio Basilisse Baskın Başkırt Başkurt Basmıl Bassí Bassiano Bassilla Baştar Bastían Bastiano
Bastien Bastiaan Bastı Bastuğrul Basu Basut Bathilde Batilda Batrak Batrić Batseba Battal Battista
Batu Batuhan Batuk Batur Baturalp Baudouin Baugur Bávllos Bávlos Bávva Bávval Bávvál Bávválláttu
Bávvalluoppal Bávválroavvi Bávválsuolu Bawer Baya Bayançar Bayankağan Bayat Bayazıt Baybars Baybayık
Baybiçen Bayboğa Baybora Baybüre Baydar Baydemir Baydur Bayık Bayınçur Bayındır Baykal Baykara
Baykoca Baykuzu Baylee Baymünke Bayna Baynal Baypüre Bayraç Bayrak Bayram Bayrı Bayrın Bayruk
Baysungur Baytara Baytaş Bayunçur Bayur Bayurku Bayutmuş Bayuttu Baz Bažena Bazil Bazilijus Bazils
Bazır Bazjen Bazyli Beahcce Beahcebuolža Beahcedievvá Beahceleahki Beahcenjunni Beahkágurra
Beahkáláttu Beahkká Beardna Beáta Beāta Beāte Beathe Beato Beatričė Béatrice Beatrisa Beatrise
Beatrix Beatriz Beatrycze Beatus Beaulah Bebba Bebe Beçeapa Beçkem Becky Bedar Bedir Bedirhan Bediz
Bedran Bedreddin Bedri Bedřich Bedřiška Beeda Beelsebub Beğ Beğarslan Beğbars Beğbilgeçikşin Beğboğa
Beğçur Beğdemir Beğdilli Beğdurmuş Begga Begil Begine Begitutuk Beğkulu Beglen Begni Begoyim Beğtaş
Beğtegin Beğtüzün Behçet Behiç Behkká Behlül Behram Behrem Behruz Behzat Beinir Beinteinn Beitir
Bekan Bekazıl Bekbekeç Bekeç Bekeçarslan Bekeçarslantegin Bekeçtegin Bekija Bekir Beklemiş Bekmurod
Bektaş Bektür Béla Běla Belçim Belçir Belek Belemir Belgi Belgüc Beliar Belimir Belina Bellino
Belsebub Beltir Beltramo Beltun Bemadita Beňadik Benas Bence Bendegúz Bendeke Bendiks Bendžamins
Benė Benedek Benedetta Benedetto Bénédicte Benedikta Benediktas Benedikts Benedita Benedito Benedykt
Benett Beneventa Bengi Bengta Bengü Benía Beniamin Beniamina Beniamino Benice Benício Benidikt
Benidikta Benigna Bénigne Benigno Benija Benijs Benilda Benita Beníta Benito Benius Benja Benjamim
Benjamín Benjámin Benjamina Benjaminas Benjamins Benjāmiņš Benli Benlidemir Bennett Benney Bennie
Benno Benný Beno Benoît Benonas Benone Benóní Benoný Benóný Benoventa Bens Benta Bentey Benthe
Bentína Bentley Benton Benvenuta Benvenuto Benyamin Beom-Jun Beomjun Béranger Bérangère Bérard
Berardo Berat Berçem Berceste Berçin Berdan Berdibeğ Berea Berend Berendey Berengario Berenice
Bérénice Berenika Berenike Berfîn Bergdís Bergey Bergfinnur Bergfríður Bergheiður Berghild
Berghildur Berghreinn Berginsenge Bergitta Bergitte Bergjón Berglaug Berglín Berglind Bergljót
Bergmannía Bergmar Bergmundur Bergný Bergrán Bergrín Bergrós Bergrún Bergsteinn Bergsveinn Bergþór
Bergþóra Bergtóra Bergur Bergvin Bergü Berils Berinay Beriša Berisav Berislav Berita Berîtan Bêrîtan
Berith Berîvan Berkan Berkay Berke Berkin Berkiş Berko Berkyaruk Berle Berly Bermek Bernada Bernāde
Bernadeta Bernadete Bernadetta Bernadina Bernadine Bernadīne Bernadīte Bernads Bernard Bernarda
Bernardas Bernarde Bernardina Bernardīna Bernardo Bernards Bernārs Bernats Bernd Berndt Bernedīne
Berneice Bernharð Bernhards Bernharður Berni Bernice Bernie Berniece Bernita Bernódía Bernódus
Berntine Berny Beronico Berran Bersi Bertalan Berthel Bertheus Berthold Berti Bertille Bertolda
Bertoldo Bertolds Bertolfo Bertolt Berton Bertrams Berts Bertta Bērtulis Beruta Berva Béryl Beržas
Beşar Besentegin Beşer Beşir Besra Bessi Bessí Bessie Bestla Betanía Betemir Betesda Bethany
Bethesda Beti Betija Betsija Betsý Bette Bettie Bettino Bettý Bettye Betúel Beulah Beuve Beverly
Beya Beyizçi Beyrek Beyrem Bəhram Bəhruz Bəxtiyar Bəyaz Bhadra Bhadrak Bhadraksh Bhadran Bhagavaan
Bhagirathi Bhagvan Bhagwanti Bhagwati Bhairavi Bhamini Bhanumati Bhanupriya Bharadwaj Bharat
Bhardwaj Bhargava Bhargavi Bhasvan Bhaswar Bhaumik Bhavani Bhaves Bheeshma Bhekimuzi Bhekizizwe
Bhekumbuso Bhilangana Bhima Bhisham Bhishma Bhoj Bhola Bhoopat Bhoopati Bhooshan Bhooshit Bhramar
Bhudev Bhudeva Bhupati Bhupen Bhushan Bhushit Bhuvanesh Bhuvaneshwar Bhaagyasree Bhaanumati Bhaasvan
Bhaaswar Biagio Bianka Bíbí Bibiana Bibiána Bibianna Bibiano Bíborka Biçek Bích Bieda Biehtár
Biehtáragielas Biehttár Biejaš Biel Bienne Biennečohkka Bierajávri Bierajohka Bieramaras Bieranibba
Bierants Bieraš Bierna Biernamoski Bierrán Bierrelaš Bierril Bieržá Bigga Biggá Bigge Biggeluoppal
Bigna Bihto Bihtovárri Biijá Bijáš Bijoy Bijūnas Bikká Bikkeluoppal Bilâl Bilel Bilgebayunçur
Bilgebeğ Bilgeçikşin Bilgeışbara Bilgeışbaratamgan Bilgekağan Bilgekan Bilgekutluk Bilgekülüçur
Bilgetaçam Bilgetamgacı Bilgetardu Bilgetegin Bilgetonyukuk Bilgez Bilgiç Bilgin Biliana Bilig
Biligköngülsengün Bilik Biljan Biljana Billa Billie Billijs Billurə Bilol Bilomyr Biloslav Biloslava
Bils Bilva Bilwa Biminita Bimla Bina Bína Binafsha Binbeği Bindir Bindo Bineta Bình Binija Binita
Binnija Bino Binod Binoya Binta Bintou Birane Birehaš Biren Birgget Birgir Birgita Birgith Birgitt
Birino Birita Birja Birjá Birjesh Birkir Birna Birni Birnir Birol Birrá Birta Birtá Birtingur Birtir
Birtna Biruta Birute Birutė Bisenija Biserka Biserko Bishnu Bitė Bitīte Bivoj Bıçkı Bıçkıcı Bıdın
Bıtaybıkı Bıtrı Bjargar Bjargdís Bjargey Bjargheiður Bjarghildur Bjarglind Bjargmundur Bjargþór
Bjarkan Bjarkar Bjarkey Bjarki Bjarklind Bjarma Bjarmar Bjarmi Bjarnar Bjarndís Bjarney Bjarnfinnur
Bjarnfreður Bjarnfríður Bjarngerður Bjarngrímur Bjarnharður Bjarnhéðinn Bjarnheiður Bjarnhild
Bjarnhildur Bjarni Bjarnlaug Bjarnlaugur Bjarnleifur Bjarnólfur Bjarnrún Bjarnsteinn Bjarnþór
Bjarnþóra Bjarnþrúður Bjarnveig Bjarný Bjartey Bjarti Bjartmann Bjartmey Bjartþór Bjartur Bjólan
Bjólfur Bjorn Bjune Björg Björgey Björgheiður Björghildur Björgmundur Björgólfur Björgúlfur Björgvin
Björk Björney Björnfríður Björnólfur Björt Blackie Bláey Blagica Blaginja Blagoja Blagoje Blagomir
Blagota Blahomil Blahomila Blahomír Blahomíra Blahoslav Blahoslava Blahovista Blair Blaise Blake
Blanche Blandine Blanduzia Blásius Blaško Blaž Blaža Blažej Błażej Blažen Blažena Blaženka Blāzma
Blažo Blekkulf Blíða Blín Blómey Blædís Blængur Blævar Bo-Gyeong Bo-Mi Bo-Min Bo-Ram Bóas Boaz Boban
Bobana Bobba Bobbi Bobbie Bobur Boccaccio Bodhan Bodhi Bodhild Bodi Boði Bodo Boe Bóel Boğa Boğaç
Boğaçuk Bogdana Bogdanas Bogdanka Bogdans Bogdís Bogelj Bogga Boghildur Bogi Bogić Bogiša Bogislav
Boglárka Bogoboj Bogoje Bogoljub Bogomir Bogosav Bogoslav Bogumila Boguslavas Bogyeong Bohdan
Bohdana Bohémond Bohuchval Bohumil Bohumila Bohumír Bohumíra Bohun Bohuna Bohuš Bohuše Bohuslav
Bohuslava Bói Bội Boica Boin Boitumelo Bojana Bojčeta Bojislava Bojko Bojo Bolatito Boldaz Boldizsár
Bolemír Boleslav Boleslava Boļeslava Boleslavas Boļeslavs Boleslova Boleslovas Bolli Bolmuş Bolsun
Bolun Boluwatife Bomin Bonagiunta Bonaldo Bonaventura Bonaventūra Bonaventūrs Bonavita Boncuk Bổng
Bongani Bonginkosi Bongiwe Bongul Bongulboğa Bonifác Bonifacas Boniface Bonifācija Bonifācijs
Bonifātijs Bonifats Bonija Bonijs Bonita Bonoventura Boram Boran Borbala Borbála Borbola Borbula
Borçul Boreas Borek Bořek Borgdís Borghilde Borghildur Borgný Borgrún Borgþór Borgþóra Borgúlfur
Boriša Borisas Borisav Borislav Bořislav Borislava Bořislava Borislavka Borislavs Boriss Borivoj
Bořivoj Borivoje Borjan Borjana Borjanka Borka Borko Borlaug Borlukçu Borna Bornak Boro Boroje
Boróka Bortolo Borut Borymyr Borymysl Borys Boryslava Bosa Bosiljka Boško Boštjan Bót Botan
Bóthildur Botic Botir Botnía Bótólfur Botond Bottolf Bouba Boubacar Boubou Bouchard Bouchra Boyan
Boyankulu Boyd Boylabağa Boylabağatarkan Boylakutlutarkan Boža Bozan Božana Bozbörü Bozdoğan Božena
Božetěch Božetěcha Bozhemyr Bozhen Bozhena Božica Božićko Božidar Božidara Božidarka Božin Božinka
Božislav Bozjemyr Bozjen Bozjena Bozkurt Bozkuş Božo Bozok Brá Braden Bradford Bradley Bradly Brăduț
Brady Braeden Braghildur Brahim Brahma Brahmabrata Brahmanandam Brahmdev Brahmaanand Braiens
Braijens Brains Brajan Brájen Brajendra Brajesh Brajica Brák Brancaleone Branddís Brandi Brando
Brândușa Brandyn Branimir Branimír Branimira Branimíra Branislav Branislava Branivoj Branivoje
Branka Brankica Branko Brannon Brano Branson Bratimir Bratislav Bratoljub Bratomyl Bratoslav
Bratovan Bratymyr Bratyslav Braulio Braxton Brayan Breana Breanna Breanne Breki Brencis Brenda
Brendan Brendon Brendons Brennan Brennon Breno Bresi Brestir Bret Breta Břetislav Břetislava Brets
Bria Briac Briachyslav Briana Briāna Bríana Bríanna Brianne Brice Bridget Bridgette Bridie Bridžita
Bríet Brieuc Brigida Brigita Brigitta Briitta Brijesh Brimar Brimdís Brimhildur Brimi Brími Brimir
Brimrún Brin Brina Brinda Brionna Brisa Britney Brittany Brīva Brīve Brīvīte Brjánn Brjatsjyslav
Brnča Broddi Broderick Broņa Bronė Bronhilda Bronija Bronis Bronislav Bronislava Broņislava
Bronislavas Bronislavs Broņislavs Bronislova Bronislovas Bronius Bronwyn Brooke Bruce Brunas
Brunehaut Brunehilde Brunhild Brunhilda Brunhilde Brunilde Brunis Brunita Brunonas Brunons Brūss
Bruto Bryana Bryant Bryce Brycen Brygida Bryndís Brynfríður Bryngeir Bryngerður Brynheiður
Brynhildur Brynjólfur Brynjúlfur Brynleifur Brynný Brynsteinn Brynþór Bryntýr Bryon Buçan Buchi
Bucur Buçur Budağ Budak Buddhana Budhil Budi Budimir Budimír Budimirka Budimka Budisav Budislav
Budivoj Budunlu Budymyr Buffy Buford Buğday Buğra Buğrakarakağan Buhle Búi Buitur Bujtur Bukak
Bukaktutuk Bukola Bulaçapan Bulah Bulak Bulan Buldur Bulelwa Bulgak Bulmaz Bulmuş Buluç Buluğ Buluk
Buluş Bulut Bumın Bunmi Bunsuz Buohttá Burak Burçak Burcu Burdette Burevist Burghard Burguçan Burhon
Búri Burislav Burkay Burkhard Burkney Burkni Burnice Burslan Burulday Burulgu Burunduk Busayo
Busisiwe Buşulgan Butak Butuk Bữu Bửu Buyan Buyançuk Buyandemir Buyankara Buyat Buyraç Buyruç Buyruk
Buzaç Buzaçtutuk Büdüs Büdüstudun Byeong-Cheol Byeong-Ho Byeongcheol Byeongho Bügdüz Bügdüzemen Büge
Bügü Büğübilge Bükdüz Büke Bükebuyraç Bükebuyruç Bükey Büktegin Büküşboğa Bülent Bylgja Bümen
Bünyamin Bünül Büre Bürgüt Bürkek Bürküt Bürlük Byron Bystrík Bytautė Bärbel Bæringur Bæron Böðvar
Bögde Böge Bögü Bökde Böke Bölen Bölükbaşı Bönek Bönge Börkur Börteçine Börü Börübars Börüsengün
Baaba Baalagopaal Baalkrishan Baalaaditya Baard Çaba Çabdar Çablı Çabuş Caden Caesar Caetana Cafer
Cagak Çağan Çağatay Çağdaş Cager Çağıl Çağla Çağlar Çağlayan Çağrı Çağrıbeğ Çağrıhan Çağrıtegin
Çağru Cahid Cahya Cahyadi Cahyanto Cahyo Cahyono Caino Caio Caitlin Caitlyn Caius Caket Cakrabirawa
Cakrabuana Cakrajiya Cakrawala Cakrawangsa Calanico Çalapkulu Calcedonio Cale Caleb Calebe Caleigh
Caligola Calin Călin Calina Calista Calixte Callie Callisto Callum Calogera Calogero Calpurnia Cầm
Cẩm Camelia Camélia Camélien Cameron Camil Camila Camilia Camille Camillien Camillo Camilo Camren
Camron Camryn Camylle Cần Cẩn Cana Canalp Canberk Candace Cândar Candelario Candice Candide Candido
Candra Candrakanta Canel Cangül Canh Cảnh Cankan Çankız Cannur Cansel Cansın Cansu Cantemir Cantidio
Canziano Cao Capa Capitolina Capucine Cara Caraka Carel Carey Caribert Caridad Čariijs Carine
Carissa Čarita Carlee Carles Carleton Carley Carli Carlie Carlijn Carloman Carlos Carlotta Carlton
Čarlzs Carmel Carmela Carmella Carmelo Carmina Carminho Carmo Čarna Carolanne Carole Carolin Carolyn
Carolyne Caronte Carponio Carrie Carroll Carson Carstein Carub Cary Cas Casandra Casey Casian
Casiana Casilda Casimer Casimir Casimira Casimiro Casiquiare Časlav Caspary Cassandre Cassiano
Cassidy Cassie Cassien Cassio Cassiopea Cassiopee Castille Casto Cát Cataldo Cataleya Catalin
Cătălin Cătălina Caterina Catharine Catherine Cathrin Cathryn Cathy Cátia Catinca Catrin Catrina
Catrinel Catullo Catur Caturangga Cauã Cauan Cavid Cawisadi Cawisono Cawuk Cayadi Cayla Cazimir
Ceasar Cebe Cecco Cecelia Cecep Cecile Cecilė Cécile Cecilía Cecília Cecílie Cecilija Cecīlija
Cecilijus Cecilio Cecylia Cecyliusz Čedomir Cedric Cédric Cedrick Cedrik Cedrin Celal Celâleddin
Celasun Çelen Celerīna Céleste Celestin Célestin Celestina Celestinas Celestine Célestine Celestino
Celestýn Celestýna Celia Célia Celian Célian Celie Célien Celik Çelik Celil Celina Celīna Célina
Céline Celinia Čelsija Celso Cem Cemal Cemali Cemani Çemen Cemeti Çemgen Cemil Cemplunk Cene Čeněk
Cengkal Cengkir Cenk Čeňka Censonis Censons Centa Centis Centolla Centonis Cera Ceram Ćerana
Cerasela Ceren Čereta Cerība Ceronis Cerons Césaire César Cesare Cesario Cesidia Cesilie Česius
Česlava Česlavs Česlovas Çeşminaz Čestmír Čestmíra Çetin Çetinel Çetiner Cevahir Cevat Ceyda Ceyhun
Çeykün Ceyla Ceylan Ceylin Ceylinaz Cezar Cézar Cezara Cezarija Cezaris Cezars Cēzars Cezary Čezeta
Cezmi Chadd Chadrick Chae-A Chae-Bin Chae-Eun Chae-Hui Chae-Hyeon Chae-I Chae-Min Chae-Rin Chae-Won
Chae-Yeon Chae-Yeong Chae-Young Chae-Yul Chae-Yun Chaea Chaebin Chaeeun Chaehui Chaehyeon Chaei
Chaemin Chaerin Chaewon Chaeyeon Chaeyeong Chaeyoung Chaeyul Chaeyun Chahine Chahinez Chaï Chaim
Chaïma Chaimas Chaitan Chakor Chakradhar Chakravartee Chakravarti Chakrika Chameli Chấn Chan-Hui
Chan-U Chan-Yeong Chan-Young Chanakya Chanda Chandak Chandan Chandani Chandi Chandini Chandira
Chandni Chandra Chandrabhaga Chandrabhan Chandradev Chandrakala Chandraketu Chandrakin Chandramani
Chandramauli Chandramohan Chandran Chandranath Chandrani Chandraprabha Chandraswaroopa Chandravati
Chandraayan Chanelle Chang-Yong Changyong Chánh Chanhui Chantel Chantelle Chanu Chanyeong Chanyoung
Chapal Chapala Charak Charandeep Charitonas Charl Charlaine Charleen Charlemagne Charlene Charlène
Charleroi Charley Charli Charline Charlize Charlotta Charly Charmaine Charu Charuchandra Charumati
Charuvrat Charvi Chasity Chastine Chaten Chatur Chatura Chaturbhuj Chaturaanan Châu Chauncey Chaya
Chayenne Chayma Chaz Che Chế Cheick Cheikh Cheikhou Cheinesh Chekhouna Chelsey Chelsie Cherechi
Cherif Chérif Cherubino Cheryl Chesley Chet Chetan Chetanaanand Cheyanne Chhavi Chhaya Chí
Chiaffredo Chiamaka Chiang Chiara Chidambar Chidambaram Chidananda Chidaakaash Chidaatma Chiến Chiêu
Chiểu Childebert Chilpéric Chimamanda Chinedu Ching Chinh Chính Chinmay Chinmayanand Chinmayananda
Chinyere Chira Chirag Chiranjeev Chiranjeeve Chiril Chirill Chirine Chisom Chitra Chitraksh Chitrali
Chitramala Chitrangada Chitranjan Chizoba Chloé Chloë Chornota Chrabroš Chraniboj Chranibor
Chranislav Chranislava Chrétien Christ Christa Christelle Christiana Christiano Christiaan Christl
Christo Christodule Christof Christop Christoper Christoph Christophe Christos Christy Chrudoš
Chrysole Chrysostome Chuẩn Chukwu Chung Chương Chưởng Chuyên Chval Chyna Chaanakya Chaaruchandra
Ciaobella Ciara Çiçek Çiçem Cici Cicilija Ciedra Cielo Cierra Çiğdem Cihad Cihan Cîhan Cihangir
Cihanşah Çilay Cilda Cildis Cildonis Cilė Çilenti Çiler Cilija Cilina Cilmija Cilnija Cilvenaz Çimen
Cina Cinda Cino Cinta Cinthia Cíntia Cintija Cinzia Čiogintas Ciprian Cipriana Cipriano Ciprians
Ciprijans Ciprijonas Cira Ćira Cirano Cirēnija Ciriaco Ciril Cirilla Cirillo Ćirilo Cirino Ćirjak
Ćirko Ciro Ćiro Çise Çişem Çisil Čistoslav Čistoslava Citlalli Citra Civan Çîya Çıgıl Cılasun Çınar
Çıngır Clair Claire Clarabelle Clarenzio Clarice Clarisa Clarissa Clarisse Claud Cláudia Claudie
Claudien Claudine Cláudio Claudiu Clavdia Clayton Clea Cléa Cléandre Cleandro Cléber Clelia Clelie
Clélie Clemence Clémence Clément Clemente Clementina Clémentine Clemenzia Clemmie Cleo Cléo Cleofe
Cleonico Cleopatra Cleophee Cléophée Cleora Cleros Cléry Cleta Cletus Clifford Clifton Climaco
Clinio Clint Clinton Clio Clodomiro Clodovea Clodoveo Cloe Cloé Clorinda Clotaire Clothilde Clotilde
Clovis Cloyd Clyde Clydekanála Claas Çobulmak Coby Çocukbörü Codin Codrin Codrina Codruț Codruța
Cody Coen Cointa Çokramayul Colby Colette Coline Colins Collin Çolman Colmanno Colmazio Coloma
Colomba Colombano Colombe Çolpan Colten Colton Columbanus Columbus Côme Concepción Concetta Concetto
Conchita Concordio Công Conner Connor Conor Consolata Constança Constância Constanse Constanta
Constanța Constantia Constantina Constantine Constanza Constanze Constatin Consuela Consuelo Coralia
Coralie Coraline Corbin Corbiniano Cordell Cordia Cordie Cordula Corene Coreno Corentin Corentine
Corey Corine Corinna Corinne Coriolano Cornelio Corneliu Cornell Coronato Corrado Corrine Cortez
Cortney Corto Corvin Cory Cosetta Cosima Cosimo Coşkun Coşkuner Cosma Cosmin Cosmina Costache
Costante Costantino Costanza Costanzo Costel Costin Coty Coumba Courtney Crassus Crawford Cremenzio
Crenguța Creola Crescente Crescenzia Crescenzio Crespignano Crin Crina Crispino Cristal Cristaldo
Cristea Cristián Cristiana Cristine Cristobal Cristóbal Cristofor Cristoforo Cristopher Cristóvão
Cristyn Crocefissa Crocefisso Cronida Crystel Csaba Csanád Csenge Csongor Ctibor Ctibora Ctirad
Ctirada Ctislav Ctislava Cuando Čubrilo Cúc Cullen Cumhur Cunegonda Cung Cuniberto Cương Cường
Cupido Curko Curtis Cuzia Cvejan Cveta Cvetin Cvetka Cvetko Cvetoje Cvetoš Cvijan Cvijeta Cvijetin
Cviko Cvjetko Cvjetoje Cvjetoš Cübeyr Cydney Cüneyt Cyntie Cyprian Cyprián Cyprien Cyra Cyrian
Cyriaque Cyrielle Cyrila Cyrill Cyrille Cyrine Cyrus Cýrus Cyryl Cäcilia Cäcilie Çölü Da-Bin Da-Eun
Da-Gyeong Da-Hui Da-Hye Da-Hyeon Da-In Da-On Da-Som Da-Won Da-Yeon Da-Yeong Da-Young Da-Yul Da-Yun
Dabin Dabiša Dabiživ Dabo Dabris Đắc Dacian Daciana Daciano Dacija Dacin Dacio Dacis Dacīte Dadap
Daðey Dadi Daði Daðína Dadzis Dae-Hyeon Dae-Seon Dae-Su Daehyeon Daeseon Daesu Daeun Daevi Daevika
Dafina Dafne Dafnis Dagbjartur Dagbjörg Dagbjört Dagel Dagfari Dagfin Dagfinnur Dagfríður Daggeir
Daggrós Dağhan Dagheiður Daglta Dagmara Dagmāra Dagmārs Dagmey Dagnė Dagnija Dagnijs Dagnis Dagnita
Dagný Dagnýr Dagoberto Dagrún Dagrunn Dāgs Dagþór Dagur Dagyeong Dahui Dahye Dahyeon Đài Đại Daiana
Daiane Daidze Daiens Daiga Daigars Daigone Daigonis Daija Daila Daile Dailis Dailonis Dailons
Daimona Daimonds Daimons Daina Dainārs Dainarts Dainavīte Dainė Dainida Dainis Dainita Dainīte
Dainius Dainora Dainors Dainuvīte Daira Dairis Dairita Daisha Daiva Daivis Daivita Daivutė Daiwik
Dajana Daksha Dakshayani Dalai Dalbert Daldís Dalė Dalemyr Daleslava Daley Dalía Dalibor Dalibora
Daliborka Dalida Dalie Dalija Dālija Dalila Dalima Daliman Dalimil Dalimila Dalimin Dalimír Dalimíra
Daliono Dalius Dalli Dallilja Dallin Dalma Dalmann Dalmar Dalmazio Dalrós Dalton Dalvin Dalytė
Damaris Damārs Damaso Damayanti Dameon Damián Damiana Damiána Damiano Damien Damife Damijan
Damijonas Damil Damilare Damilola Damin Damini Damion Damirs Damjan Damjana Damjanka Damla Damljan
Damljanka Damocle Damodara Damokles Damola Damon Damu Dân Đan Đàn Dan-A Dan-Bi Dan-U Danae Danang
Danas Danats Danbi Dančul Dandak Dandapaani Dandre Danė Daneks Danelíus Daneta Daney Danfríður Đăng
Dangė Dangelo Dangerutė Dangerutis Dangira Danguolė Danh Danheiður Danhildur Dania Danía Danica
Danida Danie Daniël Daníel Dániel Daniela Daniēla Daníela Dāniela Daniele Danielė Danielius Daníella
Daniels Daniēls Dāniels Daniil Daniils Daņiils Danija Danijel Danijela Danijs Danika Danil Danila
Daņila Danilo Danils Daņils Danique Danis Daniswara Danita Danius Danival Daníval Danjuma Danko
Dannie Danojla Danthon Danu Danuja Danuše Daņuta Danute Danutė Dany Danyka Danyl Danylo Dao Đào Đạo
Daoud Daouda Daphné Daphnee Daphney Darasimi Darata Darby Darcy Darek Daren Dārgs Darian Dariana
Dariati Darie Darii Darij Darija Dārija Darijan Darije Darijo Dārijs Darijus Darimin Darin Darina
Darine Darinka Darion Daris Daríus Dariušas Darja Darjan Darla Darleen Darlene Darmaji Darman
Darmana Darmanto Darnell Daromyr Daron Darpan Darrel Darrell Darri Darrick Darrin Darrion Darron
Darryl Darshan Darshwana Darsirah Dārta Dārte Dartono Daru Daruna Darwin Daryani Daryl Daryna
Daryslava Dasa Daša Dáša Dashawn Dasia Dasom Đạt Datta Daugailė Daumands Daumantas Daumantė Daumants
Dave Dâver Davey Davi Dávi Davíð Dávid Davida Davidas Davide Dāvids Dāvīds Davin Davina Davino
Davion Dāvis Davon Davonte Davorin Davorka Davriya Davron Dāvs Davud Dávur Dávvet Davyd Dawid Dawon
Dawson Dayamayee Dayan Dayana Dayane Dayeon Dayeong Dayna Dayne Dayoung Dayton Dayul Dayun Dayaamay
Dayaananda Dayaanidhi Deahppán Deahppánnuorri Deahppánsuolu Deangelo Deanna Debbie Debóra Débora
Deborah Debra Decebal Decimo Declan Dedric Dedrick Dedze Dee Deeksha Deen Deenabandhu Deepali Deepan
Deepankar Deependra Deepesh Deeptanshu Deeptendu Deeptiman Deeptimay Deeptimayee Deeptimoy
Deeptimoyee Deevakar Defne Degna Deils Deima Deimantas Deimantė Deimonds Deimons Deina Deinis Deins
Deion Deivė Deivid Deividas Deivids Deivija Deivijs Deivilė Deivis Deivs Deizija Deja Dejah Dejana
Dejon Dejuan Delal Delaney Delbert Delfina Delfīna Delfīne Delfino Delia Delie Delilah Delinda
Delizia Della Delmer Delores Delpha Delphia Delphine Demarco Demarcus Demario Demba Dementij
Dementijs Demet Demeter Demetra Demetria Demetriades Demetrijus Demetrio Demetris Demetrius
Demetriusz Demi Demian Demid Demija Demilade Demiralp Demirhan Demis Demjan Demjanas Demmus
Democrito Demond Demostene Demus Dena Đenadije Dendý Dener Deneval Deníel Deniels Denija Denijs
Denisa Denisas Deniss Deņiss Denisz Deniz Denīza Denizalp Denīze Denny Denora Denys Deodata Deodato
Deon Deondre Deontae Deonte Děpold Dereck Derick Derin Deron Dêrsim Derviş Desa Desanka Desdemona
Deshaun Deshawn Desiderato Desiderio Desimir Désiré Desiree Desmond Despina Despinja Dessie Destan
Destany Deste Destin Destinee Destiney Destini Detlev Dětmar Dětřich Dev Devadatt Devagya Devajyoti
Devak Devan Devangana Devani Devante Devasree Devdan Deven Devendra Devesh Deveshwar Devi Dēvids
Dēvija Dēvijs Devika Devin Devonte Devota Devran Devvrat Devyn Dewayne Dewey Dewi Dewitt Dex Dexx
Dezider Dezija Dēzija Dəniz Dhana Dhanadeepa Dhanalakshmi Dhananjay Dhanapati Dhanesh Dhanpati Dhanu
Dhanush Dhanvin Dhara Dharani Dharitri Dharmaketu Dhatri Dhiraj Dhruv Dhyanesh Dhyaneshwar
Dhaanyalakshmi Día Diah Dian Diána Diāna Díana Diandra Dianna Díanna Dianora Diar Diara Diāra Diarra
Dicle Dîcle Diclehan Dicuil Dida Didda Didem Didier Didimo Didina Didrihs Diðrik Didriķis Díðrikur
Didzis Didžus Dieke Diễm Diên Điền Diệp Điệp Dierk Diethard Diethelm Dietlinde Dietrich Diệu
Dieudonné Dieudonnée Dieynaba Digambar Digambara Digdaya Digmārs Digna Digne Diiana Diijá Dijana
Dijs Dikijs Dikmen Dikosava Diks Diksha Dilafruz Dîlan Dilara Dilarə Dilaver Dilay Dilbar Dilber
Dilberay Dildar Dildâr Dildora Dilek Diler Diletta Dilfuza Dilhan Dilja Diljá Dillan Dillon Dilmurod
Dilnoza Dilorom Dilovan Dilrabo Dilruba Díma Dimakatso Dimants Dimārs Dimas Dimaz Dimčo Dimitri
Dimitrii Dimitrij Dimitrije Dimitrijs Dimitrijus Dimitrina Dimmblá Dimmey Dīna Đina Dinakar Dināra
Dinards Dinārs Dinç Dinçer Dinda Dineo Dinesh Dineta Dinh Đinh Đình Định Dinija Dinijs Dinis Dinkar
Dinnija Dins Dīns Dinu Diocleziano Diodata Diodoro Diofantos Diogene Diogo Diomede Díómedes Diomidas
Dion Dione Dionigi Dionisia Dionisijs Dionisio Dionizas Dionizijs Dionizy Dionysios Dionysos Dionýz
Dionýzos Diotrefes Dipa Dipali Dipankar Dipendra Dipesh Diptendu Dipti Dirce Direnç Diri Dirja Dîroj
Dîrok Dís Dísa Dísella Dita Dite Ditė Dīters Ditlef Ditleff Ditmārs Ditteriehppi Ditya Divakar Diviš
Diviška Divjot Divna Divo Divya Divaakar Diya Diyor Diyora Dizik Djayden Djeneba Djenna Djibril
Djóni Dluhoš Dmitar Dmitra Dmitrii Dmitrij Dmitrijs Dmitrijus Dmytro Do-A Do-Eun Do-Gyeom Do-Gyeong
Do-Ha Do-Hui Do-Hun Do-Hyeon Do-Jin Do-Jun Do-Won Do-Yeon Do-Yeong Do-Young Do-Yul Do-Yun Dóa Đoan
Đoàn Doanh Dobilas Dobrašin Dobrava Dobrica Dobrija Dobrila Dobrilo Dobrinka Dobrinko Dobrivoj
Dobrivoje Dobromil Dobromila Dobromír Dobromíra Dobromyla Dobromyr Dobromyra Dobromysl Dobromysla
Dobrosav Dobroslav Dobroslava Dobrovuk Dobrynja Dobrynka Dochia Doda Dodato Doeun Dofri Doğan
Doğanay Doğaner Doğu Dogyeom Dogyeong Dohui Dohun Dohyeon Doina Doinita Dojčilo Dojčin Dojin Dojun
Dokna Doko Đoko Doleslava Doliana Dolita Doljana Dolli Dollija Doloresa Dolunay Doma Domagoj Dómald
Dómaldi Dómaldur Domantas Domantė Domas Domenic Domenica Domenick Domenico Domenik Domenika Domeniks
Domezio Dómhildur Domicela Domicele Domicelė Domicelija Domicella Domija Dominick Dominiks Dominikus
Dominique Dominyka Dominykas Domitille Domiziano Dommá Domna Domnica Domuse Đôn Đơn Dónald Donalda
Donaldas Donalds Dónaldur Donát Donata Donáta Donāta Donatas Donāte Donatella Donatello Donato
Donats Donāts Donavon Đông Đồng Dong-Geon Dong-Gyu Dong-Ha Dong-Hun Dong-Hyeok Dong-Hyeon Dong-Jun
Dong-U Dong-Uk Dong-Yun Donggeon Donggyu Dongha Donghun Donghyeok Donghyeon Dongjun Dongu Donguk
Dongyun Donicela Donka Donnell Donnie Donny Dono Donovan Donvina Dór Dóra Dorana Dorcas Đorđe
Đorđije Đorđo Dorel Doreta Dórey Dóri Dorian Dorián Doriana Doriane Doriano Dorica Dorijan Dorin
Dorina Dorine Dorinel Dóris Dorisa Dorita Dorka Dorkas Dorli Dorofej Dorotė Dórótea Dorotej Doroteja
Dorotėja Doroteo Dórothea Dóróthea Dorothee Dorothée Dorothy Dorotija Dorottya Dorris Dorta Dortea
Dortha Dorthy Doru Doruk Dositej Dósóþeus Dostana Doubrava Doubravka Doug Dounia Douwe Dovie Dovilė
Dovilis Dovis Dovud Dovydas Dowon Doyeon Doyeong Doyinsola Doyle Doyoung Doyul Doyun Dracula Dragaš
Dragić Dragica Dragija Draginja Dragiša Drago Dragobrat Dragoja Dragoje Dragojla Dragojlo Dragoljub
Dragomir Dragomira Dragorad Dragos Dragoš Dragoș Dragosav Dragoslav Dragoslava Dragovan Dragutin
Drahomil Drahomila Drahomír Drahomíra Drahoň Drahoš Drahoslav Drahoslava Drahotín Drahotína Drahuše
Drahutin Drailo Drajat Drakenuorri Drakša Drąsius Draško Drąsutis Drauma Draumey Draupadi Draupnir
Dravis Draža Dražen Dražeta Dražo Dreki Drena Drengur Drenka Drenthe Dries Drífa Drillo Drinka
Drishti Driss Driton Dron Drona Droplaug Drós Drosma Drosme Drosmiņš Drosmis Drošvaldis Drošvaris
Drótt Druina Druvaldis Druvalds Druvārs Druvinalds Druvis Druvvaldis Druvvalds Držimir Držislav
Dröfn Dsjengiskhan Dúa Duane Duanne Dubravac Dubravka Dubravko Đức Duccio Duco Ducu Dūda Duduzile
Duệ Dúfa Dufgus Dufþakur Dugfús Dúi Duilio Dujak Duje Dujo Đuka Dukadin Đukan Dulari Dulce Dulina
Dumisani Dumitra Dumitrana Dumitrita Dumitru Dúna Duncan Dũng Dụng Dunja Dúnn Duomás Duomis Dương
Đường Dupmas Đura Đurađ Durante Đurašin Đurda Đurđa Đurđe Đurđevka Đurđica Đurđija Durdona Durek
Durga Durgeshwari Đurica Đurisav Đurisava Durita Đurko Durmuş Đuro Durodola Duru Dururbunsuz Durward
Dušan Dušana Dušanka Dušica Duška Duško Dustin Duuk Duvre Duyên Duyệt Duygu Dvalinn Dwaipayan
Dwaipayana Dwayne Dwi Dwight Dyah Dylano Dündar Dünya Dýrborg Dürdane Dýrfinna Dýri Dýrleif Dýrley
Dýrmundur Dürriye Dýrunn Džamila Džana Džaneta Džanete Džanita Džasmīna Džastina Džastins Džeims
Džeimss Džeina Džeinė Dzeja Dzelde Džellija Dzelme Džema Džemma Džems Džemss Džena Dženeta Dženete
Dženifera Dženija Dženita Džeralda Džeraldas Džeraldīne Džeralds Džerijs Džesija Džesika Dzestra
Dzidra Dzidris Dzidrite Dziedra Dziesma Džigunda Džilda Dzīle Dzilvars Džims Džina Dzine Džineta
Džinita Dzinta Dzintara Dzintāra Dzintārija Dzintars Dzintārs Dzintis Dzintra Dzintris Džiraldas
Dzirkstīte Džiugas Džiugė Džiuginta Džiulija Džiuljeta Džo Džoanna Džoija Džoja Džonatans Džonijs
Džonis Džons Džordana Džordans Džordijs Džordžs Džovita Džudīte Džulija Džūlija Džuljeta Dæja Dögg
Dögun Döndü Dörte Daan Daanish Daantje Earlene Earline Earnestine Easter Easton Eba Ebbi Ebe
Ebeneser Ebenezer Eberardo Eberhard Eberhards Ebiere Ebin Ebiowei Ebkızı Ebonney Ebren Ebru
Ebunoluwa Ebuzer Ecaterina Ecclesio Ecehan Ecem Ecevit Eckard Eckart Eckehard Eckhard Eckhardt Ecmel
Ecrin Ecvet Eddi Edelberga Edelgard Edeltraud Edeltraut Edelveis Edgaras Edgards Edgars Edgārs
Edgeir Edhem Edi Edija Edijs Ediks Edil Edilberto Edilberts Edilio Edilon Edílon Edilson Edipo Edis
Edison Edita Edīta Edite Edīte Édith Editta Ediz Edla Edmans Edmārs Edmée Edmonda Edmondo Edmonds
Edmons Edmundas Edmunds Edmundur Edmunts Eðna Edoardo Edouard Édouard Edson Eduard Eduarda Eduardas
Eduardo Eduards Eduārds Eduars Eðvald Eðvar Eðvarð Edvardas Edvards Edvart Edvārts Edviga Edvige
Edvija Edvijs Edvín Edvīna Edvinas Edvind Edvīne Edvins Edvīns Edwardo Edwina Edyta Edyth Edythe
Edžus Eef Eefje Eekalabya Eeli Eelis Eemeli Eerik Eerika Eero Eesa Eetu Eeva Eevi Efe Efeja Efemía
Effie Efim Efimia Efisio Efken Eflah Efraim Efraím Efrain Efrosinia Efsun Eftalya Eftimia Eftimie
Ega Egbert Egberts Egdijs Egedía Egemen Egeo Egert Egerts Eggert Eggrún Eggþór Egida Egidija Egidijs
Egidijus Egidio Egija Egijs Egill Egils Egīls Egīna Eginardo Eginhards Egīns Egisto Egita Egits
Egizia Eglė Eglis Eglons Egmārs Egmonds Egmont Egmonta Egmonts Egnārs Egona Egons Egor Eğrim Eha
Ehrenfried Ehsaan Eiðar Eidimantas Eidis Eidminas Eidnár Eiðný Eiðunn Eiður Eidvilė Eidvydas
Eifrozine Eigits Eija Eikar Eila Eilen Eilífur Eimantas Eimantė Eimis Eina Einár Einara Einards
Einars Einārs Einarsdóttir Einarts Einbjörg Eindís Einey Einfríður Einhart Einhildur Einína Einir
Einis Einius Eino Einrún Einþór Einvarður Eirdís Eirfinna Eiríka Eiriksdóttir Eirikur Eiríkur Eirill
Eirný Eirún Eiva Eivin Eivindur Eivu Eivydas Eiženija Eižēnija Eiženijs Eižens Eja Eka Ekadant
Ekaksh Ekalavya Ekaling Ekaparnika Ekbal Ekdant Ekeç Ekim Ekin Ekkehard Ekku Ekmel Eko Ekow Ekundayo
Ekaaksh Eļa Elada Eladio Elaide Elaina Elakshi Elam Elāna Elands Elāns Elanur Elārs Elasar Elbek
Elbert Elçin Elčins Eldaras Eldars Eldbjörg Eldgrímur Eldijs Eldjárn Eldlilja Eldmar Eldon Eldor
Eldór Eldora Eldred Eldridge Eldrimne Eldrún Eldur Elė Eléa Eleah Eleanor Eleanore Eléanore Eleasar
Eleazar Electa Elegija Eleina Elektra Elēna Éléna Elenborg Elène Eleni Elenor Elens Elentínus
Eleonora Eleonóra Eleonore Eléonore Éléonore Elerts Elettra Eleuterio Éleuthère Eleviina Elfa Elfar
Elfija Elfráður Elfrída Elfrīda Elfrīde Elfrīds Elfrieda Elfriede Elfur Elgars Elgasts Elgita Elgons
Elí Elía Élia Eliabeth Eliah Eliahou Elian Eliana Elíana Eliane Éliane Eliano Eliáš Elías Élias
Eliasnjárga Eliasnuorri Eliass Eliašs Eliasz Elīda Elie Élie Eliel Elieser Elíeser Eliette Eliezer
Elifio Eligijus Eligio Elihud Eliina Eliise Elija Elijah Elijass Elijašs Elijs Elijssá Elijus Elika
Elim Elimar Elímar Elimena Elín Elína Elíná Elīna Elínbergur Elínbet Elínbjörg Elínbjört Elinborg
Elínborg Elíndís Elīne Elíngunnur Elínheiður Elínmundur Elinór Elínór Elinore Elínrós Elīns Elio
Eliodoro Elion Eliona Elionora Elior Eliot Eliott Elírós Elís Elisá Eliša Elísa Elīsa Elísabet
Elisabeta Elísabeth Élisabeth Elisabetta Elisaveta Élise Elisea Élisée Eliseo Elisha Elísio Eliška
Elīss Elissa Elita Eliza Elīza Elizabet Elizabeta Elīzabeta Elizabete Elīzabete Elizaveta Elizavete
Elizbete Elize Elizej Elizeus Eliziario Eljakim Eljas Eljašs Elka Elke Elkin Ellada Ellán Ellana
Ellena Ellert Ellev Elley Elli Elliði Ellie Ellija Ellín Ellindur Elliott Ellís Ellisif Ello Ellon
Ellsworth Ellý Elmantas Elmāra Elmars Elmārs Elmas Elmija Elmina Elmīna Elmine Elmīne Elmira Elmīra
Elmo Elmonds Elmore Elmurod Elmuts Elnāra Elnarə Elneta Elnora Elnur Elnurs Eloá Eloah Eloan Eloane
Elodia Elodie Élodie Elody Elogio Eloi Eloisa Eloise Eloïse Éloïse Elona Elone Elora Elouan Elouise
Eloy Elpidio Elroy Elsabet Elsbeth Elsí Elspa Elssá Elsuba Elsý Elti Eltons Eluh Elvan Elvar Elvars
Elvera Elvezio Elvia Elvida Elvie Elviga Elvigs Elviira Elvija Elvijs Elvina Elvīna Elvīne Elvings
Elvino Elvīns Elvíra Elvīra Elvire Elvīrs Elvisa Elviss Elvita Elvo Elvý Elvyra Elwin Elwira Elwyn
Elya Elyanora Elyas Elyes Elyès Elyne Elynn Elyor Elyse Elyssa Elytė Elza Elzabeta Elžbeta Elžbieta
Elżbieta Elzė Élzéar Ema Emanoil Emanúel Emanuela Emanuēla Emanuele Emanuelė Emanuelis Emanuelly
Emanuels Emanuil Emanuils Emarita Emas Embrek Embuh Emced Emeka Emel Emelia Emelía Emelíana Emelína
Emeline Émeline Emeralda Emeralds Émérance Emerenciana Émérencie Emerencija Emerencijana Emerenta
Emerentiana Emerentina Emerentīne Émeric Emerich Emerihs Emeriks Emerson Emertijana Emese Emi Emidio
Emie Emiel Emija Emijs Emilda Emile Emilė Émile Emili Emilía Emília Emilian Emilián Emiliana
Emilíana Emilíanna Emiliano Emilians Emílie Émilie Emilien Emīlija Emilijan Emilijana Emilijans
Emilije Emilijonas Emīlijs Emilijus Emilio Emílio Emilis Emīlis Emīlja Emiljana Emiljans Emilly
Emils Emīls Emilý Emin Emine Emīra Emirhan Emirita Emly Emmá Emmalee Emmaliina Emmanúel Emmanuelle
Emmanuels Emmanuil Emme Emmeli Emmelie Emmeline Emmely Emmerico Emmett Emmi Emmie Emmitt Emmoš Emmý
Emong Emory Empirio Empluk Emrah Emran Emrullah Emy Emý Emőke Enakshi Enārs Encarnación Endah
Enderun Endija Endijs Endo Endrigo Endrijs Endžija Enea Enecone Enej Eneka Enerita Engelbert
Engelberts Engelīna Engilbert Engilbjartur Engilbjört Engiljón Engill Engilráð Engilrós Engla
Enguerrand Engus Enīda Enie Enija Enijs Enika Enimia Enina Enio Eniola Enise Enita Enja Ennata Enni
Ennija Ennika Ennio Enno Enoch Enoks Enokur Enola Enóla Enora Énora Enos Enrica Enrija Enrijs Enrika
Enrikas Enriketa Enriko Enriks Ensar Ensio Enta Enteng Envija Enyo Enzo Epafroditos Epafroditus
Epainetos Epaminondas Ephraim Ephraïm Epikarmos Epikur Épiphane Ēra Eracla Eraclide Erak Eraldo
Eralds Eralp Erardo Erasmo Erasmus Erast Erastos Erasts Eray Erazem Erazim Erazmas Erazmus Erberk
Erberto Erberts Ercan Erçin Ercole Ercüment Erda Erdem Erdeni Erdenikatun Erdeniözük Erdinç Erdvilas
Erdvilė Erek Erel Eremia Eren Erena Erēna Erenia Erentüz Eres Ergenekatun Ergin Ergün Ergüner Erhan
Erhards Eriands Eriberto Éric Érica Erich Erichas Erick Ericka Erico Eridana Eriens Erihs Ērihs
Érika Ērika Erikas Eriks Ēriks Erims Erin Erīna Erinç Erine Erita Erja Erkâm Erkân Erke Erkki Erkko
Erlar Erlends Erlendur Erlín Erlingsdóttir Erlingur Erman Ermanis Ērmanis Ermanno Ermans Ermelinda
Ermen Ermenegarda Ermenegilda Ermenegildo Ermes Ermete Ermilo Ermina Ermīna Ermīne Erminia Erminio
Ermīns Ermionija Ermonija Ernando Ernest Ernesta Ernestas Erneste Ernestina Ernestīna Ernestine
Ernestīne Ernesto Ernestó Ernests Ernie Ernir Ernis Ernita Erno Ernsts Ernő Ero Ēro Erol Eron Erpur
Erry Erşan Ersilia Ersin Ertan Ertenözük Ertuğrul Erve Ervids Ervijs Ervils Ervín Ervina Ervína
Ervīna Ervinas Ervins Ervīns Ervis Ervita Erwan Erwann Eryk Eryn Erzsébet Esaias Esams Esat Esau
Esaù Esav Ešban Esekiel Esekíel Esen Esenbike Esēnija Esfira Esha Eshana Eshita Esi Esija Esila Esin
Esjar Esko Esmail Esmee Esmée Esmeralda Esmeralde Esmeray Esmira Esop Esperanza Esrah Eşref Essi
Essie Esta Esteban Estefan Estefania Estefanía Estel Estela Estell Estella Estelle Estera Ēstere
Esterina Estêvão Estiawan Estiono Estiva Estra Estrella Esuperio Esupofo Eszter Etela Etele Etelvīne
Eteri Eterie Etha Ethan Ethann Ethelyn Ethem Etienne Étienne Etil Etīna Etjēns Ettie Ettore Eubert
Euboulos Euclide Eudes Eudochia Eudokia Eudoksja Eudora Eudoxe Eudoxie Eufebio Eufemia Eufemía
Eufemio Eufrasia Eufronio Eufrosina Eufrozina Eufrozína Eugene Eugène Eugenia Eugénia Eugenie
Eugénie Eugenija Eugēnija Euģenija Euģēnija Eugenijs Eugēnijs Euģenijs Euģēnijs Eugenijus Eugenio
Eugeniu Eugeniušas Eugeniusz Eula Eulah Eulalia Eulalie Eulálie Eulalija Eulālija Eun-Ae Eun-Bi
Eun-Bin Eun-Byeol Eun-Chae Eun-Chan Eun-Gyeong Eun-Ho Eun-Hui Eun-Hye Eun-Hyeok Eun-Hyeong Eun-Jae
Eun-Jeong Eun-Ji Eun-Jin Eun-Ju Eun-Jun Eun-Jung Eun-Mi Eun-Sang Eun-Seo Eun-Seol Eun-Seong Eun-Sol
Eun-Su Eun-Sung Eun-Taek Eun-U Eun-Yeong Eun-Young Eun-Yu Eun-Yul Euna Eunae Eunbi Eunbin Eunbyeol
Eunchae Eunchan Eungyeong Eunho Eunhui Eunhye Eunhyeok Eunhyeong Eunice Eunika Eunike Eunjae
Eunjeong Eunji Eunjin Eunju Eunjun Eunjung Eunmi Eunsang Eunseo Eunseol Eunseong Eunsol Eunsu
Eunsung Euntaek Eunyeong Eunyoung Eunyu Eunyul Euphrasie Euridice Euripides Eurydice Eusèbe Eusebia
Eusebie Eusébie Eusebio Eusebiu Eusebius Euseo Eustache Eustachio Eustațiu Eustorgio Eustosio
Eustracjusz Eutalia Eutalio Euzebijs Evá Éva Ēva Evalda Evaldas Evaldo Evalds Ēvalds Evalina Evalyn
Evandro Evangelina Évangéline Evanghelina Evann Evans Evar Evarist Évariste Evaristo Evarists Evars
Evarts Evasio Evdochia Evdokija Evdoksos Ève Evelien Eveliina Evelin Evelína Evelīna Eveline Evelīne
Evelita Evelyne Évelyne Eventijs Everardo Everette Everika Everita Everts Evey Evfemía Evgenia
Evgenía Evgenij Evgenija Evgēnija Evģenija Evģēnija Evgenije Evgenijs Evgēnijs Evģenijs Evģēnijs
Evgheni Evghenia Evghenii Evī Ēvī Evica Evidio Evija Ēvija Evijs Evika Evin Evîn Evisa Ēvisa Evíta
Evlalía Evodio Evran Évrard Evremondo Evren Evrika Evripides Evrydike Evşen Evžen Evženie Ewald Ewan
Ewatomi Ewelina Ewell Ewen Ewenn Eya Eyal Eyberg Eybjörg Eybjört Eyð Eyðfinnur Eyðgunn Eydís Eyðun
Eyfríður Eygerður Eygló Eyhildur Eyiz Eyja Eyjalín Eyjólfur Eylaugur Eyleif Eyleifur Eylín Eylül
Eymar Eymen Eymundur Eyram Eyríkur Eyrós Eyrún Eyşan Eysteinn Eytan Eythan Eyþór Eyþóra Eyþrúður
Eyvar Eyveig Eyvindur Eyvör Eyüp Ezechiel Ezechiele Ezekiel Ezequiel Ezio Ezra Ezrak Əhməd Fabia
Fabián Fabiana Fabiána Fabiāns Fabie Fabien Fabienne Fabiënne Fabija Fabijan Fabijāns Fabijus Fabio
Fábio Fabiola Fabrice Fabrícia Fabrício Fabrisíus Fabrizio Facundo Fadej Fadejs Fadekemi Faderera
Fadime Fadıl Fady Fae Faedrus Fáfnir Fahrettin Fahri Fahriddin Fahriye Fahrünissa Faik Faina Faiq
Faizah Fajina Fakaruddin Falba Falgeir Falguni Fâlih Fálki Falko Falks Falur Famiano Famke Fanija
Fanika Fannar Fannberg Fanndís Fanney Fanngeir Fanni Fannie Fannija Fannlaug Fanný Fanta Fantin
Fantine Fanyana Farangiz Faraz Fardau Fardeen Farès Farhads Farhunnisa Farids Faris Farruh Fasih
Fathonah Fatih Fatim Fátima Fatimata Fatimə Fatin Fatina Fatma Fatoş Fatou Fatouma Fatoumata Faust
Fausta Faustas Faustin Faustina Faustine Faustino Fausto Faustýn Faustýna Favian Faya Faye Fayen
Fayenne Fayshkabur Fayzbek Fazilat Fazilet Fazıl Fazliddin Fazlı Fazullah Féba Febe Febi Febriana
Febrina Febrún Fedai Fedele Federica Fedir Fedor Fedoras Fedors Fedosij Fedosja Fedot Fedots Fedro
Fehime Fehintola Fehmi Feidias Feisal Feja Felice Felícia Felicián Feliciāna Felicianna Feliciano
Felicians Felicie Felície Félicie Felicien Felicija Felīcija Felicijana Felicijans Felicijonas
Felicijus Felicita Felicitas Félicité Felicjana Feliks Feliksas Felikss Fēlikss Felina Féline Felipa
Felipe Félix Felonija Felton Fema Femke Femm Fengur Fenija Fenja Fenna Fenne Fenrir Feodor Feodora
Feodors Feodosia Feodosiia Feofan Feoktist Feona Feonija Ferah Feramuş Feramuz Ferapont Feray Ferdi
Ferdínand Ferdinanda Ferdinandas Ferdinando Ferdinands Ferdynanda Ferenc Ferencs Fergie Ferhan
Ferhat Ferid Feride Feridun Feriel Feriha Ferijs Ferit Fermiano Fermin Fermina Fernandes Fernando
Fernands Ferne Feroz Ferre Ferruccio Ferruh Fertram Feruza Feryel Festo Festus Fetna Fevronia
Fevroniia Fevronija Fevzi Feykir Feyyaz Feyza Feyzullah Fərəh Fərqanə Fəxriyyə Fía Fiammetta Fiane
Fibikemi Fidan Fidel Fidèle Fidelie Fidelius Fidenziano Fidenzio Fídes Fidias Fieke Fiep Fiete Fífa
Fífill Figen Fiifi Fikayomi Fikile Fikret Fikri Fikriye Filaret Filemon Filemona Filgita Filibert
Filiberto Filicija Filimon Filimona Fiļimona Filimonija Filiomena Filipa Filipas Filipe Filipía
Filipina Filipp Filippi Filippía Filippo Filippus Filips Filiz Filofteia Filomeja Filomen Filomena
Filoména Filomeno Filon Filotije Filou Filppa Filpus Filumena Fily Finia Finlay Finley Finna
Finnbjörg Finnbjörk Finnbjörn Finnboga Finnbogi Finnborg Finndís Finney Finnfríður Finni Finnja
Finnjón Finnlaug Finnlaugur Finnley Finnrós Finnur Finnvarður Fiodor Fiodoras Fionija Fionn
Fiordaliso Fiore Fiorella Fiorenza Fiorenziano Fiorenzo Firas Firdavs Firdevs Firmin Firs Firuzə
Fitrat Fitri Fitria Fitriani Fjalar Fjalldís Fjarki Fjodor Fjodorov Fjodors Fjokla Fjóla Fjólar
Fjólmundur Fjölnir Fjölvar Fjörnir Flaminia Flavia Flávia Flavián Flaviana Flaviano Flavie Flavien
Flavijus Flavio Flávio Flaviu Flavius Fleano Flegon Flemmingur Fleta Fletcher Fleur Floare Floarea
Flodoard Flóki Floortje Flóra Flore Florea Florencia Florencio Florencja Florent Flórent Florența
Florentija Florentin Florentina Florentīna Florentine Florentīne Florentino Florentýn Florentýna
Florestan Florián Floriana Floriane Floriano Floriāns Florica Floridia Florie Florija Florijana
Florijans Florijonas Florijs Florina Florine Floris Flosi Flossie Flóvent Floy Floyd Flurin Flurina
Flynn Foca Fode Foibos Foka Folashade Folco Fólki Folu Foma Forni Fortanatus Fortunat Fortunát
Fortunata Fortunato Fortunatus Fortuné Fortunée Fos Fosca Fosco Fossmar Fotih Fotij Fotima Foucauld
Foulques Fran Frán Fráňa Fránas Franca Francas Francesca Francesco Frančeska Francette Franci
Francia Franciele Francine Francisc Francisca Francisco Franciscus Frančišek Francišekas Francišeks
Franciška Frančiska Frančiška Francisks Francisque Franciszek Franciszka Franck Francois François
Françoise Francs Frands Frane Franeks Franjo Franka Frankie Franklín Frankriika Franks Franļišeks
Fránn Franni Fransiska Franssila Fransuāza František Františka Franuse Frár Fraskita Frauke Fredas
Frederic Frédéric Frederica Frederich Fredericia Frederico Frederike Frederiks Frederique Frédérique
Fredi Fredie Fredijs Fredis Freds Fredy Freeda Freek Fregn Freida Frementijs Frenkie Frenks Frensisa
Frey Freya Freybjörn Freydís Freygarður Freygerður Freyja Freylaug Freyleif Freymar Freymóður
Freymundur Freyr Freysteinn Freyþór Freyviður Fricis Frída Fríða Frīda Friðberg Friðbergur Friðbert
Fridberts Friðbjörg Friðbjörn Friðbjört Friðborg Friðdís Friðdóra Friderika Frideriks Friðey
Friðfinna Friðfinnur Friðgeir Fríðgerð Friðgerður Fríðhild Fríði Fridis Frīdis Friðjón Friðjóna
Friðlaug Friðlaugur Friðleif Friðleifur Friðlín Friðmann Friðmar Friðmey Friðmundur Friðný Frido
Fridolin Fridolín Fridrich Fridriha Frīdrihs Friðrik Friðrika Fridrikas Friðrikka Fríðrikur Friðrós
Friðrún Friðsemd Friðsteinn Friðþjófur Friðþór Friðþóra Fridtjov Friður Fríður Friðveig Friðvin
Frieda Friedbert Friedemann Frieder Friederike Friedhelm Frímann Frisco Frithjof Fritjofs Fróða
Fróði Fróðmar Fróðný Frol Frontiniano Frosti Frostrós Froya Frusina Fruzsina Fryderyk Fulbert
Fulberto Fulcran Fulda Fuldem Fulden Fulgence Fulgenzio Fulvia Fulvio Fulya Funani Funda Funi
Funmilade Funmilayo Furio Furkan Furkân Furman Furseo Fuscolo Fúsi Fuzuli Fylkir Fynn Füreyya
Füruzan Füsun Fönn Faas Ga-Bin Ga-Eul Ga-Eun Ga-Hyeon Ga-In Ga-On Ga-Ram Ga-Yeon Ga-Yeong Ga-Young
Ga-Yun Gabe Gaber Gabeta Gabi Gabija Gabin Gabino Gábor Gabriël Gabríel Gabriela Gabriēla Gabríela
Gabriele Gabrielė Gabrielis Gabrielius Gabríella Gabrielly Gabriels Gabriēls Gabrijel Gabrijela Gača
Gada Gadang Gáddjá Gáddjágielas Gading Gadis Gádjáriegádanoaivi Gaduh Gael Gaël Gaëlle Gaetan Gaétan
Gaëtan Gaetano Gaeul Gaeun Gaffar Gage Gaglioffo Gáhppá Gáhte Gáhteriinná Gahyeon Gaia Gaïa Gaidars
Gaidis Gaidite Gaidonis Gaidvars Gaija Gailė Gailimantas Gailius Gailiūtė Gailutė Gaiman Gaio Gaisa
Gaisma Gaismīte Gaismone Gaismonis Gaismons Gaita Gaitis Gaits Gaiva Gaivilė Gaj Gaja Gajabahu
Gajadhar Gajana Gajbaahu Gajendra Gajin Gajaadhar Gál Galak Galaktion Galang Galar Galdino Galdur
Galeazzo Galenos Galfryd Galia Galih Galileo Gaļina Galiono Galkina Gállá Gálláčorru Gállájávrrit
Gálláskáidi Gállávárri Gallicano Galmantas Galuh Galur Gamaliel Gamalíel Gamani Gamanto Gambira
Gamblang Gamze Ganak Ganaka Ganapati Gandewa Gandharv Gandharva Gandi Gandolfo Ganep Ganesha
Gang-Eun Gang-Hui Gang-Hyeon Gang-Min Gang-U Gangesh Gangeun Ganghui Ganghyeon Gangmin Gangsa
Gangsar Gangu Ganjaran Gantar Gáppe Gara Garam Garan Garance Garang Garda Garðar Gardner Gareth
Garett Garfield Garik Garika Garimberto Garlībs Garnett Garnier Garpur Garrett Garri Garrick Garry
Garth Garud Garuda Gaspar Gašpar Gasparas Gaspard Gaspare Gašper Gasti Gaston Gastone Gastons Gati
Gatien Gatik Gatiņš Gatis Gatot Gatra Gatsha Gaudencija Gaudenis Gaudenzia Gaudenzio Gaudino Gaudrė
Gaudrimas Gaudvydas Gaui Gauja Gaurang Gauranga Gauransh Gaurav Gauraang Gautam Gautama Gautami
Gauthier Gauthildur Gauti Gautier Gautiero Gautrekur Gautur Gautviður Gavin Gavino Gavra Gavriil
Gavril Gavrila Gavrilas Gavrilka Gavrilo Gavrils Gavxar Gawati Gayatri Gaye Gayeon Gayeong Gayle
Gaylord Gayoung Gayun Gazanfer Gazi Gbadebo Gbeminiyi Gbemisola Gbolahan Gbowoade Geanina Gebhard
Geda Gēda Ģēda Gedas Gedeon Gédéon Gedeone Ģederts Gedgaudas Gedimina Gediminas Gediminė Gedimins
Ģedimins Gedmantas Gedmantė Gedmas Gedminas Gedmintė Gedra Gedvaldas Gedvilas Gedvyda Gedvydas Geeta
Geetanjali Gefjun Gefn Geia Geida Geija Geira Geirarður Geirbjörg Geirdís Geirfinna Geirfinnur
Geirfríður Geirharður Geirhildur Geirhjörtur Geirhvatur Geiri Geirlaug Geirlaugur Geirleifur Geirlöð
Geirmundur Geirný Geirólfur Geirríður Geirrún Geirröður Geirþjófur Geirþrúður Geirtryggur Geirur
Geirvaldur Geisli Geismantė Geistė Geivydas Gejza Gelārijs Gėlė Gelena Geliidna Gelija Gēlija Gelila
Gelin Gelincik Gelinta Gellért Gellir Gelmė Gelsomina Geltrude Gelu Gema Gemine Gemini Geminiano
Genadij Genadija Genadije Genādijs Genadijus Gencer Gendrė Gendrius Genė Genefa Generosa Generoso
Generoza Genesia Genesio Genevieve Geneviève Genija Genita Gennadi Gennadij Gennādijs Gennaro
Genovaite Genovaitė Genovefa Ģenovefa Genoveffa Genoveja Genovera Genoveva Genrichas Genta Gențiana
Gentra Genutė Genuvefa Genziana Genziano Geo Geoff Geoffroy Geon-Ho Geon-Hu Geon-Hui Geon-U Geonho
Geonhu Geonhui Geonu Georgel Georges Georgeta Georgía Georgian Georgiana Georgianna Georgij Georgije
Georgijs Georgijus Georginio Georgios Georgius Georgs Geovanni Geovanny Geovany Gérald Geralda
Geraldas Geraldina Geraldine Geralds Gérard Gerarda Gerardas Gerardina Gerardo Gerards Gerasim
Gerasimo Gerasims Géraud Gerazim Gerazym Gerberge Gerbert Gerð Gerða Gerðar Gerdas Gerds Gerður
Geremia Gergely Gergő Gerharda Gerhards Gerhild Geri Gerimantas Gerino Gerlando Gerlinde Germain
Germaine Germán Germana Germanas Germano Germantas Germantė Gernot Gero Gerolamo Gerold Geronima
Geronīms Geronzio Gerrie Gerson Gerta Ģertcuda Gertė Gerti Gertija Gertraud Gertraude Gertruda
Gertrúda Gertrūda Ģertrūda Gertrude Gertrūde Ģertrude Ģertrūde Gerts Gerutis Gervais Gervasio
Gervydas Gesa Gesine Gesta Gestheiður Gestný Gestrún Gestur Gesualdo Geta Geun-Yeong Geun-Young
Geunyeong Geunyoung Gevheri Geyti Géza Ghalib Ghaliyati Ghanashyam Ghanshyam Ghanaanand Ghenadi
Ghenadie Ghennadi Gheorghe Gheorghi Gheorghii Gheorghina Gheorghiță Gherardo Gherghina Gherman
Ghislain Ghita Ghiță Gi-Su Gi-Yeon Gia Gía Giác Giacinta Giacinto Giacobbe Giacomo Giada Giadero
Giambattista Gianantonio Gianbattista Giancarlo Giandomenico Gianeja Gianfranco Giáng Gianina
Gianleonardo Gianluca Gianluigi Gianmarco Gianmaria Gianmario Gianna Gianni Gianpaolo Gianpiero
Gianpietro Gianriccardo Gianuario Giao Giáp Giasone Gibran Gică Gicu Gídeon Gido Gidons Giedra
Ģiedra Giedrė Giedrius Giel Gieril Giesela Gifty Gigi Gígja Gígjar Gigliola Gihteluoppal Gihtte Gija
Gijs Gil Gilang Gilarijs Gilberta Gilbertas Gilberto Gilberts Gildo Gilė Gilead Giles Gilette Gilija
Giliola Gilles Gillian Gillo Gillý Gilma Gilmar Gils Gilslaug Gināra Ginārs Gineta Gineto Ginevra
Ginewra Ginita Gino Ginta Ģinta Gintara Gintare Gintarė Gintārs Ģintars Gintas Gintautas Gintautė
Gintauts Gintė Ginters Gintija Gintis Gints Ģints Gioacchina Gioacchino Giobbe Gioberto Gioconda
Giocondo Gioele Gioia Gion Giona Gionata Giordano Giorgia Giorgian Giorgiana Giorgio Giosuè Giosuele
Giotto Giovana Giovane Giovani Giovanna Giovanni Giovanny Giove Gioventino Giovenzio Girardo Girart
Giray Girėnas Giri Girija Girik Girika Girindra Giriraj Giriraaj Girish Girius Girja Girmantas
Girolamo Girstautė Girste Girstė Ģirts Girvydas Gisbert Gísela Gisele Gisèle Gisella Gísla Gislebert
Gísley Gisli Gísli Gíslína Gíslný Gíslrún Gíslunn Gisselle Gissunn Gissur Gita Gíta Gitana Gitāna
Gitanas Gitanjali Gitė Gitija Gits Gitta Giuda Giuditta Giulia Giuliana Giuliano Giulietta Giulio
Giulitta Giuseppa Giuseppe Giuseppina Giusta Giustiniano Giusto Giyeon Gizela Gizella Gizem Gizur
Giaan Gıyas Gjaflaug Gjems Gjerald Gjúki Gladyce Glafira Glafīra Glaima Glauco Glauda Gļebs Gledisa
Glenda Glendija Glennie Glens Gligorije Glikerija Gliša Glišo Glita Gló Glóa Glóbjört Glóð Glódís
Glóey Glói Gloría Glorija Glúmur Gluosnė Gná Gneisti Gnúpur Gnýr Go-Eun Góa Gobinda Godeberta Godeč
Godfred Godfrey Godfrīds Goði Godiva Goðmundur Godomir Godvars Goethe Goeun Goffredo Gógó Gói Gojko
Golda Golia Goliat Golub Gomberto Gomer Gonca Gonçalo Gonda Gondebaud Gondulfo Gonerio Gonsalwy
Gonthier Gontran Gonzaga Gonzague Gonzalo Gopal Gopee Gopi Gopaal Gorakhanatha Gorakhnath Gorana
Goranka Gorazd Gorčin Gordan Gordana Gordej Gordejs Gordejus Gordiano Gorgias Gorica Gorijs Gorjana
Gospava Gostimir Gosto Gostoljub Gostomysl Goswamee Goswami Gotards Gotautė Gotė Gotfred Gotfridas
Gotfrīds Gothard Gothards Gotlība Gottardo Gottfried Gottskálk Gottsveinn Gotum Goundo Gouranga
Goutam Govind Govinda Gowri Gracchus Grâce Gracián Graciána Gracie Grácie Graciela Gracija Grācija
Gracijans Gracijonas Gracijus Graciliano Gracja Gradeta Gradimir Gradiša Grady Grahameana Grani
Grankell Grants Granville Grasilda Grata Grațian Grațiana Grațiela Grato Grats Grayce Grayson Grazia
Graziana Graziano Graziela Graziella Gražina Gražvyda Gražvydas Grazyna Gražyna Grdan Greg Grega
Gregg Gregoire Grégoire Gregoria Gregorian Gregorio Gregors Greipur Grélöð Gremislav Greppur Grét
Gréta Grēta Gretar Grétar Gretchen Grėtė Gretel Gretha Grettir Greyson Grga Grgo Grgur Grieta
Grietina Grigalius Grigas Grigore Grigori Grigorij Grigorije Grigorijs Grigorijus Grigors Grijak
Gríma Grimaldo Grímar Grímey Grímheiður Grimhild Grímhildur Grímkell Grimkjell Grímlaugur Grímnir
Grímólfur Grímúlfur Grímur Grineta Griselda Grita Grizelda Gróa Grover Grozda Grozdan Grozdana
Grubac Grubač Gruban Grubeša Grubeta Grubiša Grude Gruja Grujica Grujo Grytė Gu-Beom Gúa Gualberto
Gualtiero Gubeom Gúbio Guð Gudakesa Gudakesha Guðberg Guðbergur Guðbjarni Guðbjartur Guðbjörg
Guðbjörn Guðbjört Guðborg Guðbrandur Guðdís Guðfinna Guðfinnur Guðfreður Guðfríður Guðgeir Guðjón
Guðjóna Guðlaug Guðlaugur Gudleif Guðleif Guðleifur Guðleikur Guðlín Guðmann Guðmar Guðmey Guðmon
Guðmunda Guðmundína Gudmunds Gudmundsdóttir Gudmundur Guðmundur Guðni Guðný Guðráður Guðrið Guðríður
Gudrīte Guðrun Guðrún Gudruna Guðröður Guðsteina Guðsteinn Guðþór Guðvarður Guðveig Guðveigur Guðvin
Guelfo Guenda Guendalina Guenièvre Guenter Guérin Guerrino Gugán Guglielmo Gugu Gugulethu Guhtur
Guhturgurajávri Guhturgurra Gui Guiberto Guilhem Guilhemine Guilherme Guillaume Guillem Guillemette
Guillermina Guillermo Guiscardo Guiseppe Guivi Guivvevárri Gulab Gulakur Gulbahar Gulbaxor Gulchexra
Gulistan Guljamol Guljaxon Gullbrá Gullveig Gullý Gulnara Guļnara Gulnora Gulnoza Guloy Gulseren
Gulsora Gulzar Gulzira Gulzoda Gumesindo Gumi Guna Gunāra Gunaras Gunards Gunars Gunārs Gunarts
Gunavefa Gundaris Gundars Gunde Gundega Gundelinda Gundija Gundis Gundolfs Gundra Gundula Gunefa
Guneta Gunhilde Guni Gunis Gunita Gunitra Gunivaldis Gunivalds Gunjan Gunmāra Gunna Gunná Gunnars
Gunnarsdóttir Gunnberg Gunnbjörg Gunnbjörn Gunnbjört Gunnborg Gunndís Gunndór Gunndóra Gunnella
Gunnfinna Gunnfríður Gunngeir Gunnhallur Gunnharða Gunnheiður Gunnhildur Gunnjóna Gunnlaugur
Gunnleifur Gunnlöð Gunnólfur Gunnóli Gunnrún Gunnröður Gunnsteinn Gunnþór Gunnþóra Gunnþórunn Gunnur
Gunnvá Gunnvaldur Gunnvör Gunný Guno Gunta Guntars Guntārs Guntiņa Guntis Guntra Guntris Gunts
Gunvaldis Gunvalds Gunvaris Gunvars Guoda Gurdev Gurid Guriidna Gurij Gurijs Gurrý Gus Gussie Gústaf
Gustas Gustáv Gústav Gustavas Gustave Gustavine Gustavo Gustavs Gustaw Gustė Gustina Gustis Gusts
Gustu Gutars Gutnel Gutti Guttormur Guus Guusje Guvvá Gvenda Gvendolina Gvendolína Gvida Gvidālija
Gvidas Gvidis Gvido Gvidonas Gvidons Gvozden Gvozdenija Gvozdenko Gwang-Hyeon Gwang-Su Gwanghyeon
Gwangsu Gwen Gwenaëlle Gwendoline Gwendolyn Gwido Gyða Gyðja Gyðríður Gyeong-Chun Gyeong-Eun
Gyeong-Hwan Gyeong-Ju Gyeong-Min Gyeong-Seok Gyeong-Su Gyeongchun Gyeongeun Gyeonghwan Gyeongju
Gyeongmin Gyeongseok Gyeongsu Gýgjar Güher Gül Gülay Gülbahar Gülben Gülçin Güldem Gülden Güldeste
Gülegen Gülemen Güler Gülər Gylfi Gülgün Gülhan Gülnaz Gülpembe Gülriz Gülsen Gülşen Gülsüm Gültekin
Gülümser Gýmir Gümüş Gün Günay Günçiçek Gündoğdu Gündoğmuş Güner Güneş Güney Güngör Güniz Günnur
Günsel Günseli Günter Gűnter Günyaruk Gyorgy Gürbüz Gürcan Gyrd Gürdal Gyrðir Gürhan Gürkan Gürol
Gürsel Gytautas Gytė Gytis Gytta Gyu-Bin Gyu-Hyeon Gyu-Min Gyu-Ri Gyu-San Gyubin Gyuhyeon Gyumin
Gyuri Gyusan Güven Güvenalp Güvercin Güzey György Gæfa Gæflaug Gökalp Gökben Gökbörü Gökçe Gökçegöl
Gökçen Gökçiçek Gökmen Göknur Gökşin Göktürk Gönenç Göngör Gönül Görkem Görün Götz Gövhər Gözde
Ha-Bin Ha-El Ha-Eum Ha-Eun Ha-Jin Ha-Jun Ha-Min Ha-Na Ha-Neul Ha-On Ha-Ram Ha-Rang Ha-Ri Ha-Rin
Ha-Seong Ha-Sung Ha-Yeon Ha-Yeong Ha-Young Ha-Yul Ha-Yun Habakkuk Habbab Habiba Habin Haby Hạc Hacib
Hadda Haddi Haddur Haddy Haddý Hades Hâdi Hadja Hadley Hadoram Hadrian Hadriel Hadrien Hae-In
Hae-Jun Hae-Na Haein Haejun Haena Haeum Haeun Hafberg Hafbjörg Hafborg Hafdís Hafey Hafgrímur Hafi
Hafid Hafız Hafliða Hafliði Haflína Hafnar Hafni Hafný Hafrós Hafrún Hafshah Hafsteina Hafsteinn
Hafþór Hafþóra Hagalín Hagar Hagbarður Hagbert Hải Haide Haile Hailee Hailey Hailie Haïm Hairyanto
Hajar Hajun Hakem Haki Hakkı Hákon Hákonía Hákun Haldons Haldors Haldun Haleigh Háleygur Hálfdan
Hálfdán Halgrim Halie Halim Halīna Hâlis Halit Hallbera Hallberg Hallbjörg Hallbjörn Hallborg
Halldís Halldór Halldóra Halley Hallfred Hallfreður Hallfríður Hallgarður Hallgerður Hallgils
Hallgrímur Hallgunnur Hallie Hallkatla Hallkell Hallmann Hallmar Hallmundur Hallný Hallrún
Hallsteinn Hallþór Hallur Hallvar Hallvarður Hallveig Hallvor Hallvör Halstein Haluk Halyna Hàm
Hamdullah Hami Hamidou Hamilkārs Hamima Hamin Hamish Hamit Hammâd Hammond Hampus Hamsini Hamul
Hámundur Hamzah Hán Hân Hãn Han-Byeol Han-Gyeol Han-Na Han-Ul Han-Yul Hanae Hanaé Hánas Hánasája
Hánassuolu Hanbyeol Hande Hanefi Hanelita Haneul Hằng Hangyeol Hành Hạnh Hania Hanifa Hánná Hannabel
Hannah Hannas Hannele Hannelore Hannes Hanney Hanni Hannibal Hannija Hannis Hanno Hánno Hánnofávli
Hánnogurra Hánnojohka Hánnoluohkká Hanns Hannu Hanny Hánsá Hánsajávri Hánsamaras Hansina Hansína
Hansjörg Hanspeter Hansruedi Hanss Hánsu Hansueli Hanul Hanus Hanuš Hanyul Hanzija Hào Hảo Hạo
Haralamb Haralambie Haralda Haraldas Haralds Haraldur Harbhajan Hardana Hardija Hārdijs Hardis
Hardouin Hárekur Hari Harija Harijs Harimurti Harin Harina Harinakshi Harinarayan Haris Harit Harita
Haritina Haritons Harja Harjasa Harjaya Harjo Hárlaugur Harlijs Harmon Harnoslav Harold Haroldas
Harolds Haron Haroun Harouna Haroune Harri Harrison Harro Harrý Harsana Harsanto Harsaya Hartaka
Hartana Hartmut Harto Hartvigs Hartwig Harun Harvard Harvey Harvijs Hasdrubal Haseki Haseong Hasibi
Hasim Haşim Hasin Haskell Haslemoen Haşmet Hasna Hassane Hassie Haštal Hásteinn Hasung Háta Hâtem
Hatip Hatouma Hattâb Hattie Hậu Hauður Haughom Haugom Hauksteinn Haukur Haukvaldur Hávar Hávarður
Hávarr Havgrímur Havla Havrylo Hawar Haya Hayal Hayali Hayati Haydar Hayden Hayeon Hayeong Haylee
Hayley Haylie Hayoung Hayul Hayun Hazar Hazım Hazle He-Seon Heaikkasuolu Heammu Heandarat Hearrá
Hearrágoahtenjárga Heber Héctor Heda Hédelin Hedi Hedí Hédi Hedija Hedijs Hedin Heðin Héðinn
Heðinsdóttir Hedly Hedviga Hedvigs Hedvika Hedwig Heema Heena Heer Hefaistos Hegon Heiða Heiðar
Heiðarr Heiðberg Heiðbert Heiðbjörg Heiðbjörk Heiðbjört Heiðbrá Heiðdís Heide Heidemarie Heiderose
Heidija Heiðlaug Heiðlindur Heiðlóa Heiðmann Heiðmar Heiðmundur Heiðný Heiðrekur Heiðrikur Heiðrós
Heiðrun Heiðrún Heiður Heiðveig Heige Heigen Heijá Heika Heikir Heikki Heikkiarmas Heikko
Heikkočahca Heikkočazajávri Heikkočazajohka Heilmóður Heimir Heimo Heimvard Heincs Heindrihs
Heindrikur Heini Heiniluoma Heinis Heino Heinrekur Heinrihs Heinriks Heisi Heitor Heitos Heja Hejjá
Hektor Hektoras Hélder Heldurs Helèna Helēna Helène Helēne Helfried Helgeáhpi Helgeája Helgebuollán
Helgeguoika Helgejávri Helgesavvonabuollán Helgevárri Helgi Helgrīda Heli Helie Hélie Hélier Hēlija
Helijs Helinä Hélio Heliodors Helios Helita Helju Hellēna Hellija Hellmut Hellmuth Helmar Helmārs
Helmī Helmiina Helmija Helmīna Helmine Helmīne Helminen Helmīra Helmond Helmut Helmút Helmutas
Helmute Helmuth Helmuts Helmūts Heloísa Heloise Heloïse Héloïse Helta Heltne Helvi Helvigs Helvija
Helvijs Helvind Helvis Helvita Hema Hemendra Hemmert Hemminki Hemmo Hendá Henddo Henderson Hendra
Hendri Hendrich Hendrihs Hendrik Hendrika Hendrikka Hendriks Hendrikur Henija Henisa Henita Hennadii
Hennadij Henniina Hennija Henningur Henno Hennung Henný Henrich Henrick Henrie Henrieta Henriete
Henrietė Henriett Henríetta Henrihs Henrija Henrijs Henrika Henrikas Henrike Henrikka Henrikke
Henriks Henrique Henris Henrita Henrý Henryk Henryka Heorhii Heorhij Hera Hēra Heracleea Herakles
Herálvur Herasym Herberta Herbertas Herberts Herbjörg Herbjörn Herbjört Hercules Herdís Herenija
Herfinnur Herfríður Hergeir Hergerður Hergill Hergils Hergrímur Heribert Herita Herjólfur Herkko
Herkules Herkus Herlaugur Herleifur Herleivur Herlof Herluin Heřman Hermanas Hermanis Hermanni
Hermans Hermenegildo Hermina Hermína Hermīna Hermīne Herminia Herminio Hermóður Hermon Hermunds
Hermundur Hernán Hernando Hernani Herningur Herodes Heródes Herodias Herodion Herolds Heronija
Heronima Heronīms Hershel Hersilía Hersir Hersteinn Hersveinn Hertha Herþrúður Hertta Heru Herulf
Hervar Hervarður Hervé Hervin Hervita Hervör Herwig Heryanto Heseon Hesiod Hesron Hesti Hetan Hetija
Hettie Heval Hêvî Hevijs Hiacinta Hicabi Hicham Hidaya Hidde Hiên Hiền Hiển Hiệp Hieronim Hieronims
Hiếu Hiểu Higo Hikmat Hikmet Hilaire Hilal Hilar Hilards Hilarija Hilārijs Hilarijus Hilario
Hilarion Hilarius Hilaríus Hilārs Hildá Hildar Hildebert Hildebrand Hildegarde Hildegun Hildibergur
Hildibjörg Hildibrandur Hildigeir Hildigerður Hildiglúmur Hildigunn Hildigunnur Hildimar Hildimundur
Hildingur Hildir Hildiríður Hildisif Hildiþór Hildura Hilfred Hilga Hilja Hilkka Hilla Hillard
Hillary Hillel Hilmārs Hilmarsdóttir Hilmi Hilmir Hilola Hilppa Hilska Hilton Hiltrud Himadri Himani
Himanshu Himawan Himesh Himinbjörg Himmet Himri Hincmar Hinrich Hinrik Hinrika Hinrikka Hipolit
Hipolito Hipólito Hipolits Hippolyte Hipponaks Hira Híram Hiranmay Hiranmaya Hiranya Hiroshi Hişam
Hiskia Hitrasyken Hıfzı Hızır Hjalgrímur Hjallis Hjallkár Hjálmar Hjálmdís Hjálmey Hjálmfríður
Hjálmgeir Hjálmgerður Hjálmrós Hjálmrún Hjálmþór Hjálmtýr Hjálmur Hjálmveig Hjaltey Hjalti Hjarnar
Hjördís Hjörfríður Hjörleif Hjörleifur Hjörný Hjörtfríður Hjörtþór Hjörtur Hjörvar Hlaðgerður Hlédís
Hlégestur Hleiðar Hlengiwe Hlér Hlib Hlíðar Hlíðberg Hlíf Hlífar Hlín Hlini Hljómur Hlynur
Hlöðmundur Hlöður Hlöðvarður Hlöðver Hlökk Hnat Hnefill Hnikar Hnikarr Ho-Jin Ho-Jun Ho-Min Hoạ Hòa
Họa Hoài Hoan Hoán Hoàn Hoàng Hoạt Học Hội Hojimurod Hojin Hojun Holgeir Holgers Hollie Hollis Hólm
Hólmar Hólmbert Hólmbjörg Hólmdís Hólmfastur Hólmfríður Hólmgeir Hólmgrímur Holmi Hólmkell
Hólmsteinn Hólmþór Holti Homér Homero Homin Hồng Hong-Seon Hongseon Honna Honorads Honorata Honore
Honoré Honoreta Honorine Hợp Horác Horace Horacijus Horacio Horácio Horacy Horațiu Hordii Hordij
Horea Horens Horia Horstas Horsts Horta Hortência Hortense Hortensie Hortenzia Hortenzie Hortenzija
Horus Horymír Horymíra Horymyr Horyslav Hosana Hóseas Hosiyat Hostimil Hostimila Hostimír Hostimíra
Hostislav Hostislava Hostivít Houda Hovard Howard Howell Hoyt Hradymyr Hrafn Hrafna Hrafnar
Hrafnbergur Hrafnborg Hrafndís Hrafney Hrafngerður Hrafnheiður Hrafnhildur Hrafnkatla Hrafnkell
Hrafnlaug Hrafntinna Hrafntýr Hranimir Hraniša Hranislav Hranislava Hrannar Hrappur Hrastimir
Hraunar Hraundís Hrefna Hreggviður Hreiðar Hreiðmar Hreimur Hreindís Hreinn Hrímnir Hringur
Hrishikesh Hristijan Hristoslav Hróaldur Hróar Hróbjartur Hróðgeir Hróðmar Hróðný Hróðólfur Hróðvar
Hrói Hrólfdís Hrólfur Hrollaugur Hrolleifur Hrómundur Hrund Hrútur Hrvoj Hrvoje Hrvojka Hryhorii
Hryhorij Hrærekur Hrönn Huân Huấn Huans Húbert Hubertas Hūberts Hubertus Huệ Hugberg Hugbjörg
Hugbjört Hugborg Hugdís Hugh Hugi Huginn Hugleikur Hugljúf Hugó Húgó Hugrún Hugues Huguette Hui-Chan
Hui-Gyeong Hui-Won Huichan Huigyeong Huiwon Huld Huldar Huldís Huldrún Hulki Hulusi Humay Humberto
Húmi Humlesnurr Húnbjörg Húnbogi Húndís Hùng Hưng Húngerður Hungnam Húni Húnn Hunor Húnröður Hương
Hướng Hường Hưởng Hurram Hurshida Hurşit Husein Husida Husnida Husniya Husnora Hữu Huub Huxley Huyền
Huỳnh Huzeyfe Hvalimir Hvalislav Hvannar Hvězdoslav Hvězdoslava Hvönn Hyacint Hyacinta Hüccet
Hüdâvendigâr Hüdayi Hyde Hye-Bin Hye-In Hye-Jeong Hye-Jin Hye-Jung Hye-Min Hye-Na Hye-Rim Hye-Rin
Hye-Seong Hye-Suk Hye-Sung Hye-Won Hye-Yeon Hye-Yun Hyebin Hyein Hyejeong Hyejin Hyejung Hyemin
Hyeok-Sang Hyeoksang Hyeon-A Hyeon-Bin Hyeon-Gyu Hyeon-Ho Hyeon-Jeong Hyeon-Ji Hyeon-Jin Hyeon-Jong
Hyeon-Ju Hyeon-Jun Hyeon-Jung Hyeon-Min Hyeon-Seo Hyeon-Seok Hyeon-Seong Hyeon-Seung Hyeon-Su
Hyeon-Sung Hyeon-U Hyeon-Yeong Hyeon-Young Hyeona Hyeonbin Hyeong-Cheol Hyeong-Jun Hyeong-Min
Hyeongcheol Hyeongjun Hyeongmin Hyeongyu Hyeonho Hyeonjeong Hyeonji Hyeonjin Hyeonjong Hyeonju
Hyeonjun Hyeonjung Hyeonmin Hyeonseo Hyeonseok Hyeonseong Hyeonseung Hyeonsu Hyeonsung Hyeonu
Hyeonyeong Hyeonyoung Hyerim Hyerin Hyeseong Hyesuk Hyesung Hyewon Hyeyeon Hyeyun Hyltir Hylur Hülya
Hüma Hyman Hümayun Hymenos Hümeyra Hynek Hüner Hyo-Eun Hyo-Il Hyo-Jin Hyo-Ju Hyo-Jun Hyo-Rin Hyo-Won
Hyoeun Hyoil Hyojin Hyoju Hyojun Hyorin Hyowon Hypatia Hypolit Hüriyə Hürkan Hüsameddin Hüsamettin
Hüseyin Hüsnü Hüsrev Hængur Hænir Hödd Höður Högna Högni Hörður Hörn Höskuldur Haagen I-An I-Deun
I-Han I-Hyeon I-Jun I-Na I-Seo I-Sol Iacob Iacopo Iacopone Iacov Iago Ían Iana Iancu Ianina Ianira
Ianis Ianna Ianos Iaroslav Iaroslava Iasmin Iasmina Iban Ibbá Ibidapo Ibironke Ibn Ibodulloh Iboja
Ibou Ibra İbrahim Ibrahima Ibrani Ibrohim Ibukunoluwa Ibun Icaro Ícaro Icha Icie Icilio İclal Ico
Idá Iða Ída Īda Idalija Idan Idda Ideja Idell Idella Ideun İdil Idilija Idir Idomenevs Idowu Idra
İdris Idriss Idrissa Idumeas Iðunn Íðunn Idy Ieremia Ieva Ievalds Ieviņa Ievutė Ifa Ife
Ifeanyichukwu Ifeoluwa Ifeoma Iffar İffet Ifora Ifunanya Iga Igars Ige Īģe Igeta Igila Iginia Iginio
Igino Igita Igmārs Ignac Ignác Ignacas Ignácie Ignacio Ignacy Ignars Ignas Ignat Ignát Ignáta
Ignatij Ignātijs Ignatius Ignats Ignāts Ignaz Ignazio Ignė Ignese Ignjat Ignjatije Ignota Ignotas
Igo Ígor Igori Igoris Igors Igunda Igvars Ihor Ihsan İhsan Ihtiandrs Ihtiyor İhvan Ihyeon Iia Iida
Iidá Iidda Iiddá Iina Iiris Iiro Iisak Iisakki Iisku Iita Iivar Ija Ika Ikaros Ikars İkbal Ike İkeme
Ikenna Ikeoluwa Iker Ikhidie Ikhsan İkiçitoyun Ikin Ikonija İkrime Ikrom Ilaçın Ilai Ilan Ilana
Ilāna Ilanda Ilanta Ilāra Ilards Ilaria Ilarie Ilārija Ilārijs Ilario Ilarion Ilārs Ilay Ilayda
İlayda İlbey İlbilge Ilda Ildars Ildebrando Ildefons Ildefonso Ildegarda Ildegonda Ildika İldike
Ildra Ildze Ileana Ilenia Ilga Ilgards Ilgārs Ilgarts İlgegü Ilgın Ilgmars Ilgmārs Ilgnese Ilgona
Ilgonis Ilgons Ilgvalds Ilgvards Ilgvaris Ilgvars Ilgvārs İlham İlhami İlhan Ili Ilian Iliana Iliane
Ilias Ilie Ilies Ilija Ilinca Ilinka Ilita Ilizana Ilizane Ilja Iľja Iļja Iljana Iļjana Ilka İlkay
İlkben İlke İlker İlknur Ilko İlksen İlkyaz Illa Illarija Illarion Illia Illidio Illja Illo Illugi
Illuminata Illuminato Ilma Ilmar Ilmara Ilmari Ilmars Ilmārs Ilme Ilmena Ilmija Ilmur Ilna Ilonda
Ilone Ilonija Ilons Ilpo İlqar Ilsa Iluta Ilva Ilvars Ilvārs Ilvers Ilveta Ilvija Ilvīra Ilvis
Ilvita Ilyan Ilyana Ilyane İlyas Ilyass Ilyes Ilyès Ilyess Ilyos Ilza Ilze Ilzė Ilzīte Ima Íma
Imalda Imanda Imandra Imane Imani Imanta Imantas Imantė Imants Imanuels Imārs Imarts Imen Imene
Imène Imgarde İmge Ími Imke Immacolata Immacolato Immanúel Immanuil Immý Imogen Imogene Imoleoluwa
İmran Imrane İmrem Imrich Imron Imula In-Gyu In-Hwa In-U Ína Īna Inácio Inaida Inanç Inara Ināra
Inārija Inārijs Inars Inārs Inarta Inarts Inatra Inaya İnç İnci Incoronata Inda Indah Indars Indía
Indíana Indíra Indīra Indra Indraja Indrani Indrė Indrek Indriði Indriķis Indriks Indris Indrius
Indro Indulis Induls Indy Inelda Inés Inès Inês Inës Inesa Inese Inesis Inesīte Inessa Ineta Inete
Inéz Ingálvur Ingars Ingārs Ingberg Ingdís Ingė Ingeborga Ingeburg Ingegjerd Ingelore Ingemāra
Ingemārs Ingera Ingēra Ingerborg Ingerd Ingerts Ingerūda Ingeta Ingey Ingheiður Inghildur Ingi
Ingiberg Ingibergur Ingibert Ingibjartur Ingibjörg Ingibjörn Ingibjört Ingiborg Ingifinna Ingifríður
Ingigerður Ingilaug Ingileif Ingileifur Ingilín Ingimagn Ingimar Ingimaría Ingimunda Ingimundur
Ingiríður Ingirós Ingisól Ingita Ingiþór Ingivaldur Ingiveig Ingjald Ingjaldur Ingmāra Ingmars
Ingmārs Ingmund Ingo Ingolfs Ingólfur Ingomars Ingor Ingra Ingre Ingreta Ingri Ingrið Ingrida
Ingrīda Ingrita Ingrún Ingþór Inguards Inguna Ingūna Ingund Ingunda Inguns Ingūns Ingūra Ingurds
Ingurs Ingus Inguss Inguta Ingvalda Ingvaldur Ingvaras Ingvarda Ingvards Ingvars Ingvart Ingveldur
Ingvi Ingvil Ingvilda Ingvilds Ingvill Ingwar Ingyu Inhwa Inija Inioluwa Inita Initra Inja Inkeri
Inkermarja Inmaculada Inmārs Innara Innesa Inneta Innguaq Innocens Innocente Innocentijs Innocenty
Innocenza Innocenzo Innokentij Ino Inocenc Inocentas Inocențiu Inolds Inota Inrigo Insa Inta Intan
Intars Intārs Intis Into Intra Ints Inuaraq Inuta Invalds Invars Inveiga Inyoni Iŋger Iŋggávárri
Iŋgor Iŋgun Ioan Ioana Ioanina Iolanda Iole Ione Ionel Ionela Ionelia Ionică Ionne Ionuț Iorio
Iosefina Iosif Ipat Ipatij İpek Ipmeláhčči Ipmil Ipolitas Ipolits Ippocrate Ippolit Ippolito Ira Īra
Iraida Iraīda Iraidis Iraisa Iraklij Iraklijs Irawati Irbe Irem İrem Iremide Íren Irena Irēna Írena
Irène Irēne Irenej Irenejs Ireneo Ireneus Ireneusz Irenijs Irēnijs Irenijus Ireti Iretioluwa İrfan
Iria Iriana Irida Irīda Iride Iridė Iridenta Irija Irina Irīna İrinç İrinçköl Irinejs Irinel Íris
Irisa Īrisa Irita Irjá Irján Irjánmaras Irmak Irmanta Irmantas Irmantė Irmants Irme Irmeli Irmgard
Irmgarda Irmgarde Irmhild Irmina Irmiņa Irmīna Irmīne Irmtraud Irmtraut Irmtrauta Irmtraute Irmutė
Irmý Irnanto Iroda Ironijs Irpa Irsad Irta Irtautas Irtautė İrtiş Írunn Iruta Irute Irutė Irvalds
Irvin Irvine Irving Irvings Irvīns Irvita Irvydas Irwan Irwin Iryna Irži Isabeau Ísabel Isabela
Isabell Ísabella Isabelly Isacco Ísadóra Isadore Ísafold Isai Isaia Isaiah Isaias Isaija Isailo Isaj
Ísak Isakas Ísalind Ísar Ísarr Isaure Ísbjörg Ísbjörn Ischirione Ísdís Isebel Isee Íseldur Iseoluwa
Iseult Ísey Ísfold Ísgeir Ísgerður Isha Ishaq Ishat Íshildur Ishola Ishtar Iside Ísidór Isidora
Isidore Isidoro Isidro Isioma Isira Isis Ísis Isisa Isığ Işığ Isık Işık Işıl Işılay Işın Işıner
Iskko Iskkon Iskra Isku Íslaug Ísleif Ísleifur Isma Ismael Ismaël Ísmael Ismaele Ismaïl İsmail
Ismaïla Ismails Ísmar Ismérie İsmet Ísmey Ismoil Isobel Ísól Ísold Isolda Isolde Ísólfur Isom Isotta
Isra Israël Ísrael Ísrún Issac Issam Issán Issat Issi Issiaka Íssól Isto István Ísveig Isaac Isaakas
Ita Itallo Italo Itālo Ítalo Itārs Itija İtil Itır Itri Itumeleng Itunuoluwa Itvars Itzel Iulia
Iulian Iuliana Iuliu Íunn Iuri Iurie Iurii Iustin Iustina Iustinian Iva Íva Īva Ivah Ivaise Ivalds
Iván Ívan Ivanas Ivančica Ivanda Ivande Ivaniš Ivanka Ivanna Ivano Ivanoe Ivans Ívar Ivāra Ivars
Ivārs Ivase Ive Ivek Iven Ivena Iverta Iverts Iveta Ivete Ivetta Ivica Īvija Ivika Ivis Īvis Ivita
Ivka Ivko Ivna Ivo Ivona Ivonda Ivone Ivonija Ivonna Ivonne Ivor Ivs Ivvárgoahtejávri
Ivvárgoahtevuovdi Ivvárjohka Ivvárstáda Ivvárvárri Iwan Iwo İxtiyar Iyabode Iyad Iyadunni Iyanuoluwa
Iyed Iyinoluwa Iyık Iyıktağ Iza Izabelė Izabella Izaiah Izaiáš Izajasz Izak Izák Izan Izanami Izanda
Izaura Ize İzel Izia Iziaslav Izīda Izidė Izidor Izidora Izidorius Izidors Izjaslav Izmael Izmail
Izolda Izoldas Izolde Izot Iztok Izydor İzzet İzzettin Izzy Izaak Jabal Jabari Jablan Jabulani
Jabulile Jace Jacek Jacekas Jaceks Jacey Jáchym Jacinta Jacinthe Jacinto Jacke Jackeline Jackie
Jacklyn Jackson Jacky Jaclyn Jaco Jacoba Jacobo Jácomo Jacopo Jacquelyn Jacques Jacquline Jacynthe
Jad Jadesola Jadessa Jadon Jadran Jadrana Jadranka Jadranko Jadro Jadviga Jadvīga Jadvyga Jadwiga
Jadyn Jadze Jadzė Jae-Cheol Jae-Eun Jae-Ha Jae-Ho Jae-Hui Jae-Hun Jae-Hyeok Jae-Hyeon Jae-I Jae-In
Jae-Jun Jae-Min Jae-U Jae-Won Jae-Yeon Jae-Yeong Jae-Young Jae-Yul Jae-Yun Jaecheol Jaeden Jaeeun
Jaeha Jaeho Jaehui Jaehun Jaehyeok Jaehyeon Jaein Jaejun Jael Jaelynn Jaeman Jaemin Jaewon Jaeyeon
Jaeyeong Jaeyoung Jaeyul Jaeyun Jafet Jagadish Jagadisha Jagapati Jagaraga Jagat Jágát Jagathi
Jagdeep Jagdish Jagica Jagmeet Jagoda Jagodinka Jagoš Jagruti Jáhko Jáhkob Jahleel Jahnu Jahseel
Jahve Jai Jaida Jaiden Jailey Jailyn Jaiman Jaime Jaimini Jaimy Jair Jairo Jairos Jais Jaivey Jaka
Jakayla Jake Jaki Jakims Jakobína Jakobīna Jakobine Jakobs Jakop Jakovas Jakovs Jakša Jakub Jakuba
Jakubas Jakubina Jakubka Jākubs Jákup Jákupsdóttir Jalam Jalanta Jale Jaleel Jalen Jalə Jalil
Jalisco Jalmars Jalo Jalol Jalon Jalou Jalyn Jamalia Jamalnjárga Jamar Jamarcus Jamel Jameson Jamey
Jami Jamie Jamir Jamiro Jamison Jammie Jamol Jamshed Jamaal Ján Jana Jāna Janae Janaina Janaína
Janas Janča Jandre Jandrija Janė Janek Janeka Janeks Janelle Janessa Janeta Janete Janetta Janez
Janhunen Janica Janice Janićije Janick Janie Janika Janin Janina Janīna Jaņīna Janine Janis Jānis
Janita Janiya Janja Janka Jankelis Janko Jannah Jannai Jannek Janniche Jannicke Jannie Jannika
Jannike Jannis Janny Jano Janoš János Jánoš Janosch Janošs Janovka Jāns Janta Januarij Januarija
Januārija Janus Janušas Janušs Janusz Jany Japhet Jaquan Jaquelin Jaqueline Jaran Jared Jarema Jari
Jarkko Jarmil Jarmila Jarmo Járnbrá Jarne Járngerður Járngrímur Jarno Jaro Jarod Jarolím Jarolíma
Jaromil Jaromír Jaromíra Jaromyl Jaromyr Jaron Jaropolk Jaroslav Jaroslava Jaroslavas Jaroslavl
Jaroslavs Jarovyd Járre Jarrell Jarret Jarrett Jarrod Jarþrúður Jarún Jarvis Jarwa Jarwadi Jarwi
Jaryna Jaša Jasen Jasenko Jasin Jasmani Jasmiina Jasmijn Jasmín Jasmina Jasmína Jasmīna Jasmīne
Jasminka Jasna Jasněna Jasoň Jaspur Jassem Jassim Jasur Jaswadi Jaswant Játgeir Jati Jatin Jatmiko
Játmundur Játvarður Jaunė Jaunita Jaunius Jaunutė Jaunutis Jausma Jautra Jautris Jautrīte Javas Javi
Javier Javlon Javohir Javon Javonte Javorka Javorko Jawahar Jawed Jax Jaxon Jaxx Jaya Jayadi Jayce
Jaycee Jayda Jayde Jayden Jaydon Jayeng Jaylan Jaylano Jaylen Jaylin Jaylinn Jaylon Jayme Jayne
Jayshree Jayson Jayvano Jāzepa Jazepata Jazeps Jāzeps Jazlyn Jazmin Jazmín Jázmin Jazmyn Jazmyne
Jazupata Jazzlyn Jazzlynn Je-I Je-In Jeana Jeanett Jeanie Jeannel Jeannette Jeannie Jeannine Jeannot
Jeansa Jeblad Jed Jedediah Jedidiah Jedviga Jef Jeff Jefferey Jefferson Jeffery Jeffry Jefim
Jefimija Jefims Jefrem Jefri Jefrosīnija Jefta Jegor Jegoras Jegors Jehanne Jehova Jeka Jēkabs
Jekaterina Jekaterīna Jekonja Jekyll Jela Jelača Jelašin Jelen Jeļena Jelenka Jelenko Jelica
Jelisava Jelisaveta Jelisavka Jelisej Jelisejs Jelisije Jelita Jelizabeta Jeļizabeta Jelizar
Jelizaveta Jeļizaveta Jelizavete Jeļizavete Jella Jelle Jelmer Jelte Jelyzaveta Jemeljan Jemeljanas
Jemeļjans Jemina Jemuel Jenel Jenetta Jenifer Jenika Jenis Jenna Jennah Jennie Jennings Jenný
Jennyfer Jenovéfa Jensia Jensína Jenő Jeong-Bin Jeong-Eun Jeong-Ho Jeong-Hu Jeong-Hun Jeong-Hwa
Jeong-Hyeon Jeong-Min Jeong-Nam Jeong-Ran Jeong-Sik Jeong-Su Jeong-U Jeong-Ung Jeong-Won Jeong-Yeon
Jeong-Yun Jeongbin Jeongeun Jeongho Jeonghu Jeonghun Jeonghwa Jeonghyeon Jeongmin Jeongnam Jeongran
Jeongsik Jeongsu Jeongu Jeongung Jeongwon Jeongyeon Jeongyun Jepifan Jerad Jerah Jerald Jeramie
Jeramy Jerca Jere Jerel Jeremej Jeremi Jeremia Jeremiah Jeremiáš Jeremías Jeremiasz Jeremie Jérémie
Jeremij Jeremija Jeremy Jérémy Jerguš Jerko Jermain Jermaine Jermey Jermia Jermil Jermolaj Jermolajs
Jernej Jerneja Jerod Jerofej Jerome Jerôme Jérôme Jeromy Jeronima Jeronimas Jerónimo Jerônimo
Jeronīms Jeroným Jeroslavs Jerotije Jerrell Jerrod Jerrold Jes Ješa Jesaia Jesaja Jesija Jesika
Jesse Jéssica Jessie Jessika Jesslyn Jesslynn Jessy Jessý Jessyca Jesús Jeta Jete Jettie Jeva
Jevdokija Jevdokim Jevfrosinija Jevgeni Jevgenij Jevgenija Jevgeņija Jevgēnija Jevgēņija Jevģenija
Jevģēnija Jevgenijs Jevgeņijs Jevgēnijs Jevgēņijs Jevģenijs Jevģēnijs Jevgenijus Jevgraf Jevhen
Jevhenij Jevhenija Jevlampij Jevlampija Jevon Jevpraksija Jevrem Jevrosima Jevsej Jevstafij
Jevstignej Jevta Jevtan Jevtimije Jevto Jevženija Jevžēnija Jewell Jezda Jezdimir Ježis Jezufata
Jezupata Jezupate Jezups Jēzups Ji-A Ji-An Ji-Eun Ji-Han Ji-Ho Ji-Hu Ji-Hui Ji-Hun Ji-Hwan Ji-Hye
Ji-Hyeok Ji-Hyeon Ji-Hyo Ji-In Ji-Min Ji-O Ji-On Ji-Seon Ji-Seong Ji-Su Ji-Suk Ji-Sung Ji-U Ji-Un
Ji-Ung Ji-Wan Ji-Won Ji-Ye Ji-Yeon Ji-Yeong Ji-Yong Ji-Young Ji-Yu Ji-Yul Ji-Yun Jiang Jidde Jidlaf
Jieun Jieva Jihan Jihane Jihui Jihun Jihwan Jihye Jihyeok Jihyeon Jihyo Jil Jiljí Jillian Jimena
Jimi Jimin Jimmie Jimram Jin-A Jin-Ho Jin-Hui Jin-Hyeok Jin-Seo Jin-Su Jin-U Jinane Jinawi Jindra
Jindřich Jindřiška Jinho Jinhui Jinhyeok Jinseo Jinsu Jinte Jinthe Jip Jiří Jirij Jiřina Jirko
Jiseon Jiseong Jisuk Jisung Jitender Jitendra Jitka Jitran Jiu Jiung Jiwan Jiwon Jiya Jiyan Jiyeon
Jiyeong Jiyong Jiyoung Jiyul Jiyun Jóa Joackim Joah Joahims Jóakim Joakims Joana Joanas Jóanes
Joanie Joann Jóann Joanna Jóanna Joanne Jóannes Joannie Jóannis Joanny Joans Joany Joao João Joaquim
Joaquin Joaquín Joas Joavnna Jobab Jobin Jocelyne Jochen Jochum Jodi Jodie Jódís Jody Joël Jóel
Joelina Joeline Joelle Joëlle Joep Joes Joesph Jófríður Jogaila Jogailė Jogilė Jogintas Jogintė
Jogirdas Jogita Jógvan Johá Johán Jóhan Johana Johanan Johanas Johánas Johanes Jóhann Johánná
Jóhanna Jóhannes Johanni Johannis Jóhannus Johans Johánsuolu Johathan Johnathan Johnathon Johnnie
Johnpaul Jói Jojakin Jokimas Joko Joksim Joktan Jokūbas Jola Jolana Jolanda Jolands Jolantas Jolants
Jolayemi Jole Joleen Joleta Jolie Jolien Jolijn Jolin Jólín Jolina Joline Jolita Jomantas Jomantė
Jómar Jomilė Jomna Jómundur Jón Joná Jóna Jonah Jonam Jónanna Jónar Jonaras Jonás Jonáš Jónas
Jónasína Jónatan Jonatāns Jonathon Jónbjörg Jónbjörn Jónbjört Jóndís Jóndór Jóndóra Jonė Jonetta
Jonette Jóney Jónfinnur Jónfríður Jong-Hun Jong-Hyeon Jong-Ju Jong-Su Jóngeir Jóngerð Jonghun
Jonghyeon Jongju Jongsu Jónheiður Jonhild Jónhildur Joni Jónída Jonijs Jónína Jóninna Jonis Jonita
Jónleyg Jónmundur Jonne Jónný Jono Jons Jónsdóttir Jónsteinn Jonte Jónþór Jónvá Jóný Jooa Joojo
Joona Joonas Joonatan Joost Jop Jope Jóra Joram Jordana Jordane Jordanka Jordans Jordel Jordi Jordon
Jordy Jordyn Jore Jorė Jorens Jorēns Joret Jorga Jorgen Jorgovanka Jóríður Jorigė Jorim Jorin Joris
Jórlaug Jorn Jorrit Jórun Jorūnas Jorūnė Jórunn Jošafat Jósafat Josát Jósavin Joscha Joschua Jose
José Jósebína Jósef Josefa Josefien Josefin Jósefín Josefina Josefína Jósefína Josek Josep Jósep
Joseph Josephin Joséphine Josette Joshuah Jošia Josiah Josiane Josianne Josias Josie Josif Josifas
Josip Josipa Josjua Joško Joso Josse Josselin Jošt Jósteinn Josua Jósúa Josue Josué Josy Josyp Jotam
Jotautas Jotvingė Joud Jouko Jouni Jourdain Jova Jovaldas Jovan Jovana Jovani Jovanka Jovanny Jovany
Jovaras Jovars Jovdna Jovian Jovica Jovilė Jovin Jóvin Jovina Joviša Jovita Jovitas Jovka Jovko
Jovna Jovná Jovni Jovnnajávri Jovnnajeaggi Jovnnajohka Jovnnaš Jovo Jovsses Jovssut Jovvá Joya Joža
Jože Jozef Jožef Józef Jozefa Jožefa Jozefata Jozefína Jozefīna Józefina Jozefīne Jozefs Jožica Jozs
József Jozue Ju-A Ju-An Ju-Eun Ju-Ha Ju-Han Ju-Ho Ju-Hui Ju-Hwan Ju-Hyeok Ju-Hyeon Ju-Hyeong Ju-Mi
Ju-Myeong Ju-Wan Ju-Won Ju-Yeon Ju-Yeong Ju-Young Juah Juana Juanita Juanna Juda Júda Judah Judd
Jude Júdea Judicaël Júdit Judita Judīte Judra Judrė Judrius Judson Judy Judyta Juergen Jueun Juffá
Juffe Jugita Jugoljub Jugomir Juha Juhá Juhan Juhánjávri Juhans Juhi Juho Juhui Juhwan Juhyeok
Juhyeon Juhyeong Jukhym Jukhyma Jukhymija Jukums Jūla Julan Julė Jūle Júlí Júlia Júlía Julián Júlían
Juliána Júlíana Jūliāna Jūļiana Julianija Julianna Júlíanna Jūlianna Julianne Juliano Juliāns
Jūliāns Julias Julide Juliet Julieta Júlíetta Juliette Juliëtte Julij Julija Jūlija Julijan Julijana
Jūlijana Julijanna Jūlijans Julijona Julijonas Julijs Jūlijs Julijus Julika Julina Julio Júlio
Júlírós Julita Július Júlíus Jūliuss Juliusz Juļjana Juljanas Juļjāns Julka Julytė Jumadi Jumagul
Jumari Jumis Jumyeong Jun-Beom Jun-Ho Jun-Hu Jun-Hui Jun-Hyeok Jun-Hyeon Jun-Hyeong Jun-Seo Jun-Seok
Jun-Seong Jun-Su Jun-Sung Jun-U Jun-Won Jun-Yeong Jun-Young Juna Junayd Junbeom Jung-Bin Jung-Eun
Jung-Ho Jung-Hu Jung-Hun Jung-Hwa Jung-Hyeon Jung-Min Jung-Nam Jung-Ran Jung-Sik Jung-Su Jung-U
Jung-Ung Jung-Won Jung-Yeon Jung-Yun Jungbin Jungeun Jungho Junghu Junghun Junghwa Junghyeon Jungmin
Jungnam Jungran Jungsik Jungsu Jungu Jungung Jungwon Jungyeon Jungyun Junho Junhu Junhui Junhyeok
Junhyeon Junhyeong Júní Júnía Júníana Jūnija Jūnijs Junita Junius Júníus Junna Junná Junne Junnu
Juno Junon Junona Junora Junoša Junseo Junseok Junseong Junsu Junsung Junte Junttejohka Junttenuorri
Junwon Junyeong Junyoung Juovlanigá Juozapas Juozapatas Juozapina Juozapota Juozas Juozė Jūra Juraj
Jurands Juranta Juras Jūras Jūrāte Jure Jūrė Júrek Jureks Jureta Jurgė Jurgina Jurgis Jurģis Jurgita
Juri Jurica Jurij Jurijs Jurijus Jurika Juriks Jūris Juriša Jurita Jurre Jurri Jusát Jūsma Jūsmiņš
Jusra Jussá Jussávađđa Jusse Jussenaš Jussi Justa Justas Juste Justė Justen Justiisaministtar Justin
Justina Justína Justīna Justinas Justine Justīne Justīnija Justīns Jústinus Juston Justs Justyn
Justýn Justyna Justýna Jusu Jusuf Juta Jutta Juttamari Jūtvaldis Juul Juulia Juvenalij Juvencijus
Juventa Juvents Juvita Juvvájohka Juvvin Juwan Juwon Juyeon Juyeong Juyoung Juzefa Juzefas Juzefata
Juzefate Juzefīna Juzefine Juzefs Juzepa Juzepata Juzepate Juzufata Jyoti Jyotis Jyotsana Jürg Jyri
Jüri Jyrki Jędrzej Jökla Jökull Jökulrós Jörfi Jörg Jörgína Jörmundur Jörn Jörri Jörundur Jörvar
Jörvi Jaak Jaakko Jaako Jaan Jaanus Kabeer Kabelo Kabil Kabria Kacey Kaci Kacie Kacper Kacung Kade
Kadem Kaden Kadiatou Kadidia Kadidiatou Kadin Kadivka Kadı Kaðlín Kadri Kadrican Kadrija Kadriye
Kady Kaela Kaelyn Kağan Kagiso Kahina Káhtariidna Káhtarin Kaido Kaifas Kaija Kaikko Kailash Kailee
Kailey Kailyn Kaïna Kaira Kairav Kaïs Káisá Kaisla Kaisto Kaisu Kaitlin Kaitlyn Kaiva Kaivis Kajanne
Kajen Kajetan Kajetán Kajetonas Kajol Kajs Kajus Kakali Kaldi Kalea Kaleb Kālebs Kaleigh Kalervo
Kalev Kaley Kalidou Kalifornia Kalikstas Kaliksts Kalim Kalina Kalinda Kalinik Kalins Kalistrat
Kalju Kállá Kálle Kallie Kalliope Kallistrat Kalman Kalmann Kalnius Kalpana Kalpit Kalyan Kalyani
Kalyna Kamalesh Kamaria Kambali Kamber Kamēlija Kamelya Kamena Kamenko Kameron Kamí Kamidin Kamil
Kâmil Kamile Kamilė Kamīlija Kamilis Kamils Kamini Kamita Kamla Kamlesh Kamol Kamola Kamoliddin
Kamren Kamron Kamryn Kamuran Kanako Kanchan Kancı Kançı Kanda Kandake Kandida Kanervo Kani Kanika
Kanishka Kannako Kanti Kapgar Kapitola Kapítóla Kapitolina Kapiton Kaprasíus Kár Kára Karabo Karaca
Karaça Karahan Karalina Karamba Karamoko Karan Kardi Kardijs Káre Karelle Karels Karena Kargılaç
Karí Kári Kariane Kariann Kaributas Kārija Karima Karimah Kariman Karims Karín Karína Karīna Kārina
Karinē Karīne Karitas Karítas Karius Karja Karkur Karlas Karlee Karles Karley Karlheinz Karli Karlie
Karlijn Karlina Karlína Karlīna Karlīne Karlinna Kārlis Karlıgaç Karlotta Karlotte Karly Karmela
Karmena Karna Karó Karol Karolann Karolė Karoliina Károliinná Karólín Karolína Karolīna Karólína
Karolīne Karolis Karols Károly Karp Karpas Karps Karsa Karsana Karson Kartik Kartika Karulina
Karunanidhi Karvel Karya Kasaluk Kasandra Kasey Kashyap Kashyapi Kasia Kasián Kasija Kasimir Kasiran
Kasiyah Kasım Kasjan Kašpar Kasparas Kaspars Kasperi Kassandra Kassim Kastantas Kastė Kastíel
Kasturba Kasturi Kastytė Kastytis Kasusra Kata Katalin Katalīna Katariina Katarína Katarīna
Katarínus Katarzyna Katažina Katažyna Katelin Katell Katelyn Katelynn Katerina Katerína Katerīna
Kateřina Kateryna Kathe Katherine Katheryn Kathlyn Kathrin Kathryn Kathryne Kathy Kati Katia Katica
Katie Katija Katina Katiņa Katinka Katlego Katlyn Katlynn Katmai Kató Katra Katre Katrė Katri Katrín
Katrína Katrīna Katrīne Katriona Katryn Kattie Katun Katunkız Katy Katý Kauan Kauko Kauto Kavon Kawa
Kawaca Kawaya Kawtar Kayacık Kayaçık Kayça Kaycee Kayden Kayla Kaylah Kaylee Kayleigh Kayley Kayli
Kayliah Kaylie Kaylin Kayna Kaynak Kayode Kayra Kays Kayun Kayaalp Kazanç Kazė Kazemirs Kazi
Kazimerina Kazimiera Kazimieras Kazimir Kazimír Kažimir Kazimira Kazimíra Kazimirina Kazimirs Kazis
Kâzım Kazkatun Kazmerina Kazmers Kazmirina Kazys Kazytė Keagan Keano Keanu Keara Keaton Kéba Kecija
Kedar Keegan Keeley Keely Keenan Keerti Kees Keet Kefevs Kehinde Keiko Keir Keira Keisha Keisija
Keita Keitija Keits Keji Kekik Keklik Kelebogile Keleş Kelija Kellen Kelley Kelli Kellie Kellija
Kellý Kelsi Kelsie Kelton Kelya Kelyan Kemâl Kemalettin Kemba Kemuel Kenari Kendall Kende Kendija
Kendra Kendrick Kenes Kenets Kenji Kenkrea Kenna Kennedi Kennith Kennth Kensi Kenton Kenyatta Kenyon
Kenza Kenzi Kenzie Kenzo Kenzy Keon Kepez Kepheus Kerami Keran Kerem Keremşah Keren Kerija Kerijs
Kerim Kerola Kerolaina Kerolaine Kerry Ķersta Ķērsta Kersti Kerstina Kerttu Kesareas Keshaun Keshawn
Késia Kesme Keşşaf Kestutis Keta Kēta Kete Kēte Ketija Ketilbjörg Ketilbjörn Ketilfríður Ketill
Ketilríður Ketlin Ketlīna Ketrija Ketrīna Ketsia Keven Kévin Kevins Keviselie Kevon Kevser Keyan
Keyken Keyla Keyon Keyshawn Kezia Kezlik Kgabu Kgomotso Kha Khả Khắc Khadidiatou Khadidja Khadim
Khady Khai Khải Khalifa Khang Khanh Khánh Khanyisile Khariton Kharlampij Kharytyna Khê Khethiwe
Khiêm Khiết Khiếu Khoa Khoan Khoát Khôi Khởi Khoryv Khoudia Khristofor Khrystia Khrystja Khrystyna
Khúc Khuê Khulekani Khương Khuyên Khuyến Khvalymyr Kia Kiana Kiandra Kianna Kiano Kiara Kiarra Kiddý
Kiếm Kiên Kiến Kiện Kiera Kieran Kierulf Kiết Kiệt Kiều Kikelomo Kiki Kikki Kiley Kilian Kilián
Kilían Kilikeja Kiljan Killian Kilyan Kimas Kimberiija Kimberley Kimi Kimmo Kimo Kincső Kiné Kinga
Kính Kintija Kipras Kiprijan Kiprijonas Kira Kíra Kirana Kiraz Kirilas Kirill Kirilo Kirils Kirk
Kirsi Kirste Kirstin Kirstín Kirsty Kirti Kitija Kittý Kiyan Kımız Kımızalma Kımızalmıla Kımızın
Kırçiçek Kırgavul Kırlangıç Kısmet Kıvanç Kıvılcım Kıymet Kızdurmuş Kızılalma Kjalar Kjallakur
Kjalvör Kjaran Kjárr Kjartansdóttir Kjarval Kjelle Kjerulf Kjói Kládía Klaidis Klaids Klára Klāra
Klarencjusz Klarisa Klāss Klaudas Klaudia Klaudián Klaudie Klaudija Klaudijs Klaudijus Klaudiusz
Klavdiia Klavdij Klavdija Klāvs Klea Kléber Klema Klemans Klemas Klemen Klemens Klemensas Klemenss
Klement Klementas Klementijs Klementina Klementína Klementīna Klementine Klementīne Klementīns
Klements Klementyna Klementýna Klemenz Klemmá Kleofa Kleopa Kleopas Kleopatra Kleópatra Kleotilda
Klēra Klev Klevas Klim Klimans Klimas Kliment Klimentijs Klimentijus Klimentīna Klinta Klio Klitija
Klodija Klods Kloe Klopas Klotilda Klotilde Klotylda Klængur Klaas Knuts Knútur Knörr Kobus Koby
Koča Koçer Kociss Koðrán Kody Koen Kofi Koggi Koho Kojadin Kojadinka Kojak Kojčin Kojo Kokan Koko
Kókó Kolawole Kolbeinn Kolbjörg Kolbjörn Kolbrá Kolbrún Koldís Koleta Kolfinna Kolfinnur Kolfreyja
Kolgríma Kolgrímur Kolmar Koloman Kolombín Kolombína Kolskeggur Kolumbán Kolumbín Kolumbína Kolur
Kolviður Komal Komēlijs Komil Komila Komnen Komnenija Komron Kondrat Kondratas Kondratij Kondrāts
Konkordía Konkordija Konný Konon Konrád Konráð Konradas Konrads Konrāds Konrands Konrāts Konsta
Konstance Konstancie Konstancija Konstancja Konstantija Konštantín Konstantina Konstantīna
Konstantinas Konstantīne Konstantinos Konstantins Konstantīns Konstantínus Konstanty Konstantyn
Konstantýn Konstanze Konsuela Konsuella Konzuela Kopano Kópur Korah Koralia Koray Korbin Korbinian
Kordula Korey Korina Korinna Korkut Kormak Kormákur Kormlöð Kornel Kornél Korneli Kornelía Kornélia
Kornélie Kornelii Kornelij Kornelija Kornēlija Kornelije Kornelijs Kornelijus Kornelíus Korneliusz
Kornii Kornij Kornil Kornus Kornylii Kornylij Kornylo Korvald Kory Kosana Kosara Kosma Kosmas
Kosovka Kostadin Kostadinka Koštana Kostas Kostė Kostiantyn Kostjantyn Kotryna Koushtubh Kovana
Kovas Koviljka Koviljko Kovina Kozma Kozmas Kraguj Kraig Kraisava Krajčin Krajislav Kraki Krasava
Krasimir Krasoje Krasomil Krasomila Krasoslav Kreigs Krentta Krescencijus Krešimir Křesomysl Kría
Krijn Krishna Krishnadas Krishnadasa Krišjānis Krišjāns Krispus Krišs Kristafors Kristall Křišťan
Kristaps Kristars Kristberg Kristbergur Kristbjörg Kristbjörn Kristborg Kristdór Kriste Kristė
Kristel Kristela Kristena Kristens Kristensa Kristers Kristey Kristfinnur Kristfríður Kristgeir
Kristgerður Kristián Kristiana Kristiāna Kristíana Kristiāne Kristianna Kristíanna Kristianne
Kristians Kristiāns Kristie Kristiina Kristiinná Kristija Kristijan Kristijana Kristijāns Kristijona
Kristijonas Kristilla Kristín Kristína Kristīna Kristinas Kristīne Kristinn Kristjan Kristján
Kristjana Kristjānis Kristjans Kristjón Kristjóna Kristlaug Kristlaugur Kristleifur Kristlín
Kristlind Kristmann Kristmar Kristmundur Kristný Kristo Kristóf Krištof Kristófer Kristofers
Kristoffur Kristoforas Kristofors Kristofs Kristólína Kristopher Kristrós Kristrún Krists Kristþór
Kristþóra Kristupas Kristus Kristvaldur Kristvarður Kristveig Kristvin Kristvina Kristy Krišus
Krisztián Krisztofer Krīvs Kroisos Krsman Krsmanija Krsta Krstan Krstana Krstina Krstivoje Krsto
Krummi Krunislav Kruno Krunoslav Krunoslava Kryseis Krysippos Kryšpín Krystal Krystel Krystian
Krystina Kryštof Krystyna Krzysztof Ksavera Ksaveras Ksaverija Ksavērija Ksaverijs Ksavērijs Ksavers
Ksawera Ksawery Kseniia Ksenija Ksēnija Ksenofont Kšištofas Kubad Kubat Kubilay Kublai Kubra Kubura
Kuddusi Kuisma Kujoe Kulo Kumar Kumari Kumodrag Kumru Kumuda Kumush Kuncara Kunegunda Kunhuta
Kunigunda Kunigunde Kuningatar Kunnut Kuno Kunthara Kunti Kupava Kuprijan Kuprijanas Kurbads Kurbats
Kurnia Kurtis Kurts Kushal Kusjal Kustaa Kusum Kusuma Kutay Kutbettin Kuure Kuzey Kuzma Kuzman
Kvartus Kveldúlfur Květa Květoň Květoš Květoslav Kvetoslava Květoslava Květuše Kvido Kvinnefronten
Kvitka Kvitoslava Kwabena Kwadwo Kwaku Kwame Kwamena Kwasi Kweku Kwesi Kwintyn Kyan Kyano Kyara
Kübra Kyi Kyj Kyla Kylee Kyleigh Kylian Kyliann Kylie Külli Kyllian Kyllikki Kypris Kyra Kyrillos
Kürşad Kyryl Kyösti Kæja Kęstas Kęstautas Kęstė Kęstutis Käte Käthe Kätlin Köksal Kaali Kaan Kaare
Kaari Kaarlo Kaat Lábán Labeen Labrencis Labud Labuh Lạc Lacey Lachlan Lāčplēsis Lăcrămioara
Ladarius Ladimir Ladina Ladislao Ladislau Ladislav Ladislava Ladislavs Ladji Lado Ladomyr Ladyslav
Laerte Laetitia Laëtitia Lafayette Lahna Lai Laia Laiane Laija Laíla Láila Lailita Laima Laimdota
Laimdotis Laimdots Laimė Laimiņa Laimiņš Laimis Laimīte Laimnesis Laimona Laimonas Laimonds Laimonis
Laimons Laimonts Laimrita Laimrota Laimstars Laimute Laimutė Laimutis Laimzieds Laina Laineta Lainis
Laira Laís Laisha Laisve Laisvė Laisvis Laisvūnas Laisvūnė Laisvyda Laisvydas Laisvydė Lajla Lájlá
Lajos Laketa Lako Laksana Lakshmi Lakshmidhar Lakshminath Laksita Lalə Lalie Lalit Lalita Lalli Lâm
Lamar Lamberto Lamih Lamine Lamiyə Lamont Lân Lāna Lanang Lancelot Lancilotto Landen Landijs
Landolfo Landry Laney Lanfranco Lăng Langgeng Langina Lanjar Lanne Lantar Laodikea Laon Lập Lapo Lár
Lára Laras Láras Lárensína Lárent Lárentíus Láretta Lárey Largija Larija Larijs Lárin Larina Larions
Laris Larisa Laron Larry Lársa Larss Larue Lárus Larysa Lasarus Lascăr Lāse Lasma Lāsma Lasmanto
Lāsmiņa Lasmono Lassana Lássejávri Lásseroavejeaggi Lásseroavveája Lásseroavvi Lassi Laswi Laszlo
László Latifa Latife Latika Latinka Lato Latofat Latoya Latvis Latvīte Laufar Laufey Laufheiður
Laufhildur Laugey Laugheiður Laugi Laula Lauma Laumīte Laur Laurane Lauras Laureen Laureline Laurena
Laurenc Laurence Laurencie Laurencja Laurencjusz Laurène Laurentia Laurenția Laurentijs Laurentijus
Laurentina Laurentīna Laurentino Laurentiu Laurențiu Laurenty Laurentyna Laurenz Laureta Lauretta
Laurian Lauriane Laurianne Lauriano Laurie Laurijs Laurin Laurine Lauris Laurita Lauro Laury Lauryn
Lauryna Laurynas Lausanne Lautaro Lautone Lavada Laveena Lavern Laverna Laverne Lavina Lavinia
Lavínia Lavinio Lavīze Lavon Lavonne Lavr Lávre Lavrentii Lavrentij Lavrentijs Lavrentijus Lavrin
Lavris Lávrrahaš Lávrrohaš Lawra Lawrence Lawrencia Laxman Laxmi Layana Layanah Laylo Layne Laza
Lazăr Lazare Lazaro Lazarus Łazarz Lazio Laziz Lazo Lazzaro Léa Leammá Leammu Leana Leāna Léana
Leandr Leandra Leandras Leandre Léandre Leandro Leane Leann Leanna Leanne Leano Leāra Leart Leatha
Lebogang Lebohang Léda Ledion Leela Leelawati Leelou Leena Leendert Leevi Legawa Lehna Léia
Leiðólfur Leifur Leiknir Leikný Leïla Leilani Leina Leïna Leinná Leino Leiulf Leivur Leja Lėja Lejla
Lela Lelah Lelda Lelde Lelia Lelija Lembah Lembit Lemide Lemmá Lempi Lemuel Lená Léna Lēna Lenards
Lenārs Lenart Lenarts Lendija Lengina Leni Lenia Lenija Lenita Lenja Lenn Lenna Lennard Lennert
Lenni Lennie Lennijs Lennon Lennox Lenny Lenora Lenore Lenvija Leny Lenya Leó Léo Leodegar Leokádie
Leokadija Leokādija Leola Leolita Léon Leóna Leonāra Léonard Leonarda Leonardas Leonardo Leonards
Leonārija Leonārs Leonas Leonė Leonel Leongīna Leongīne Leongīns Leonhards Leoni Leonia Leonid
Leonida Leonīda Leonidas Leonide Leonids Leonīds Leonie Léonie Leonija Leonila Leonilda Leonilė
Leonilla Leonio Leonis Leonita Léonne Leonor Leonora Leonóra Leónóra Leonorija Leons Leontij
Leontija Leontijs Leontin Leontina Leontīna Leontine Leontīne Leontīns Leontýn Leontýna Leonzio
Leopardo Leópold Léopold Leopolda Leopoldas Leopoldina Leopoldine Léopoldine Leopoldo Leopolds
Leopoldýna Leora Leoš Lepa Lepo Lepoje Lepomir Leposava Leposlav Lér Lera Lerato Lere Lérida Lerzan
Lesana Lesego Lešek Lesia Lesley Leslie Lesly Lessie Lestari Leszek Lėta Letha Letícia Leticie
Leticija Letīcija Letitia Letiția Letizia Letterio Leufroy Leukippos Levana Levantīna Levas Levent
Levente Leví Lévi Leviatan Levijs Levio Levita Levke Levkippos Levko Levoslav Ļevs Levutė Lew Lewin
Lexi Lexie Leya Leyan Leyna Leyre Leyvoy Ležimir Ləman Liah Liāna Lianda Liane Liang Lianta Liao
Liara Liāra Liards Lias Liauda Líba Lība Libbie Libby Liběna Liberata Liberato Liberatore Libère
Liberijs Liberio Liberta Libertas Liberto Libor Libora Liboria Liborio Liboslav Liboslava Libuša
Libuše Lică Licia Līda Lidania Lidiane Lidiia Lidija Lidio Lidita Lidmila Lidya Liega Lieke Liêm
Liên Liena Lienīte Liepa Liesbeth Liesel Lieselotte Liesma Liệt Liétald Lieto Liễu Lieuwe Lieve
Lieze Liezel Líf Lífdís Līga Líggjas Ligia Ligija Ligindra Ligita Līgonis Līgotnis Liina Liis Lija
Lijana Līksma Lila Lîlan Lilana Lilas Lilė Lili Lilia Liliana Liliána Liliāna Liliane Lilianna
Lilians Lilie Lilien Liliia Lilija Līlija Lilijana Lilioza Lilita Lilith Liliya Liljá Liljana Liljar
Liljurós Lilliana Lillie Lillija Lillita Lillý Lilou Lilwenn Lilý Lilya Lilyan Liman Limar Lín Liná
Lína Līna Linarda Linards Linārs Linarts Linas Línberg Línbjörg Lincoln Lindar Linddís Lindija
Líndís Lindiwe Lindons Lindsay Lindsey Linė Līne Líneik Linerts Lineta Linett Líney Lingailė Lingný
Lĩnh Línhildur Líni Linita Linnéa Linnie Linoï Linoy Lins Lintang Linuss Linwood Lio Lioara Liona
Lionė Lionel Lioneta Liongina Lionginas Lionija Lior Liora Lipija Līrija Lîrîk Liron Lirone Lísa
Lísabet Lisačomat Lisandra Lísandra Lisandro Lisann Lisanne Lísbet Lísebet Lisette Lisija Lison
Listalín Lital Litzy Liuba Liubarta Liubartas Liubava Liubodar Liubomiras Liubomyla Liubomyr
Liubomyra Liuborada Liuboslava Liubov Liubovė Liubovi Liubozar Liubyslava Liucė Liucija Liucijonas
Liucijus Liucilė Liucina Liuda Liudas Liudmila Liudmyla Liudomyla Liudvigas Liudvika Liudvikas Liūnė
Liusea Liūtas Liutaura Liutauras Lív Līva Livars Liveta Livia Lívia Liviana Livie Livija Līvija
Livijus Livino Livio Līvis Livita Liviu Līvs Liwia Liya Liyah Liyam Liyan Liyana Līza Lizabete
Lizaveta Lizbete Lizbeth Lize Līze Lizelle Lizelote Lizeta Lizete Līzete Lizeth Līziņa Lizz Lizzy
Ljepava Ljeposava Ljilja Ljiljan Ljiljana Ljósálfur Ljósbjörg Ljósbrá Ljótunn Ljótur Ljuba Ljubava
Ljuben Ljubenko Ljubica Ljubim Ljubinka Ljubinko Ljubiša Ljubisav Ljubislav Ljubivoje Ljubo
Ljubobrat Ljubodar Ljubodrag Ljuboja Ljuboje Ljubomir Ljubomirka Ljubomyla Ljubomyr Ljubomyra
Ljuborada Ljubosava Ljuboslava Ljubosmysl Ljubov Ljubozar Ljubyslava Ljudevit Ljudmila Ljudmilla
Ljudmyla Ljudomyla Ljúfur Ljupka Ljusja Llewellyn Lóa Loane Lộc Loččá Loðmundur Lodovica Lodovico
Loek Lofn Loftur Loftveig Logey Logina Logita Lohan Lợi Loïc Loida Lois Loïs Loïse Loisi Lokbrá Loki
Lolade Lolija Lolita Lollija Lomond Ļoņa Lonards Lonarts Londrina Longin Longina Longīna Longins
Loni Lonie Lonija Lonita Lonnie Lonnija Lonny Lontīne Lonzo Lora Loraine Lorands Loransa Loredana
Loreen Loreina Lorelei Lóreley Lorella Loren Lorena Lorēna Lorenc Lorene Loreno Lorens Lórens
Lorensa Lorenss Lorenta Lórenz Lorenza Lorenzo Loreta Lorete Loretta Lori Lorian Loriana Lorija
Lorijs Lorik Lorika Lorin Lorina Lorine Lorita Lorrain Lotar Lotars Lotārs Lote Lothaire Lotti
Lottie Lou Loua Louan Louane Louann Louca Louhi Louhivuori Louie Louisa Louison Louka Loula Louna
Lounis Lourenço Lousie Louvenia Loveta Loviisa Lovísa Lovorka Lovre Lovro Lowell Lowie Loy Loyce
Lozan Lozorius Luan Luân Luận Luana Luāna Luara Luật Ľubica Lubin Lubomír Ľubomír Lubomíra Ľubomíra
Lubor Ľubor Luboš Ľuboš Luboslav Ľuboslav Luboslava Ľuboslava Ļubova Luc Lực Lục Luča Lucențiu Lucía
Lúcia Lúcía Lucian Lucián Luciana Luciána Lucianna Luciano Luciāns Lucica Lucie Lucien Lucienne
Lucija Lučija Lūcija Lucijan Lucijana Lucijāns Lucile Lucilla Lucille Lucinda Lucio Lucious Lucja
Łucja Lucjan Lucretia Lucreția Lucrețiu Lucrezia Lucullus Lucy Lucyna Ludano Luděk Ļudgarda Ludger
Ludie Ludis Ludiše Ludivine Ludivoj Luďka Ľudmila Ludmilla Lūdolfs Ludolphe Ľudomil Ľudomila Ludomír
Ludomíra Ludoslav Ludoslava Ludovic Ludovica Ludovico Ludovika Ludoviks Ľudovít Lúðvíg Ludviga
Ludvigs Ludvík Lúðvík Ludvíka Lúðvíka Ludviķis Ludviks Ludvisa Ludvise Ļudvise Ludvisija Ludwig
Ludwik Ludwika Luella Luena Lueta Lugra Luhung Lui Luigi Luigia Luijs Luisa Luísa Lúísa Luise Luiss
Luiz Luiza Luīza Luize Luīze Lujo Lujza Lukáš Lúkas Lūkass Lukasz Łukasz Lukhona Lukian Lukianos
Lukija Lukios Lukita Lukjan Lukman Luknė Lukrécie Lukrecija Lukrēcija Lukrecijus Lukrecius Lula
Lūlija Luluh Lulut Luminita Luminița Luminosa Lumír Lumíra Lúna Lundi Lungelo Lungile Lungu Lương
Lurhur Lurline Lusia Lúsía Lusija Lúsinda Lusja Lúter Lutfan Lutfi Lutfiya Lutfulloh Lúther Luthfi
Lutibor Lutobor Lutsjezar Lutz Lưu Luuk Luukas Luus Lúvísa Luwar Luwes Luz Luzia Luzie Lwandle Lyam
Lyan Lyana Lyche Lyda Lydía Lýdia Lýdía Lydie Lýdie Lýður Lykera Lyla Lyle Lylia Lylou Lyly Lynette
Lyngar Lyngheiður Lynkevs Lynn Lysanne Lysias Lystvych Lystvytsj Lütfi Lütfullah Lýtingur Lyyra Læla
Laal Laara Mabela Mabelle Mábil Mable Mabruk Maca Macaire Macaria Macario Maccabeo Maceo Macey Maci
Macie Mackenzie Mactar Macy Madaļa Madalena Mădălin Mădălina Madaline Madalyn Madara Madare Madars
Maddalena Maddison Máddjá Máddji Maddox Maddý Madelaina Madelein Madelief Madeline Madelyn Madelynn
Madge Madhavi Madhu Madhuri Madid Madie Madilyn Madina Madis Madisen Madison Madisyn Madita Madlaina
Madleen Madlen Madlena Madlēna Mady Madyson Mae Maé Maegan Mael Maël Maëlie Maëline Maélis Maëlis
Maelle Maëlle Maëly Maëlyne Maelys Maëlys Maes Maeva Maëva Maeve Mafalda Maffeo Magali Magdaléna
Magdalēna Magðalena Magdaliene Magdalina Magdė Magdiel Mágge Maggey Maggi Maggie Maggiorino Maggý
Magndís Magnea Magnes Magney Magnfríður Magngeir Magnheiður Magnhildur Magno Magnolija Magnor
Magnþór Magnþóra Magnús Magnúsína Magnuss Magny Magný Magoga Magone Mágredá Magreta Magrieta Magrita
Maguelone Maguette Magyar Mahalalel Mahalat Mahamadou Mahan Mahat Mahault Mahaut Mahe Mahé Mahendra
Mahesa Maheswar Mahfud Mahir Mahmut Mahrus Máhtedievvá Máhtegeavŋŋis Máhtejohka Máhteoaivvit
Máhttegeavŋŋis Máhttei Máhtto Mahulena Mahzan Mahzun Maï Maía Maïa Maiara Maica Maicon Maida Maídís
Maiga Maigone Maigonis Maigons Maigurs Maiia Maija Máijá Máijan Maijen Maiju Maik Maika Maike Maikls
Maiks Mailin Mailo Maïly Maïlys Maima Maïmouna Maimunah Maina Maïna Maiorico Maira Maire Mairina
Mairis Mairita Mairite Mairolds Mairs Mairuta Maisa Maísa Maisie Maísól Maïssa Maïssane Maitê Maiti
Maïwenn Maiya Mája Majabritt Majda Majja Májjá Majjen Makan Makar Makara Makaras Makarijus Makary
Makaveli Makayla Makenna Makenzie Makhtar Makinwa Makkabeus Mákke Mákredáža Makrina Maksas Maksim
Maksimas Maksimiliāns Maksimilijonas Maksimiljan Maksims Makss Maksud Maksym Maksymilian Malachi
Malakias Malan Malānija Malati Malco Malda Maldiņa Maldis Maldonis Māle Malea Malena Maleš Maleta
Malfrid Málfríður Malgonija Malgorzata Małgorzata Malgožata Málhildur Malia Malía Malick Malika
Malín Malina Mălina Malinda Malinka Mališa Máljá Malkiel Malla Mallat Mallaury Mallie Mallory Mally
Malmfrid Málmfríður Malone Malou Maloxat Malti Malu Malva Malvína Malvīna Malvine Malvīne Malvis
Malwina Mamadou Mamady Maman Mamante Mamert Mamerta Mamertas Mamertina Mamerts Mamie Mamoudou Mamour
Mẫn Mánadís Manah Manaka Manar Manasse Manassé Manca Mancio Manda Mandakini Mandisa Mandla Manduša
Mandy Mandaakin Manefa Manel Manelle Manetto Máney Manfreð Manfréd Manfredas Manfredi Manfredo
Manfreds Manfrēds Mangala Mangalya Mangirdas Mạnh Máni Manik Manikya Manil Manilio Manish Manisha
Manja Manjari Manjusha Manley Manlio Mannela Manoah Manoela Manoj Manojlo Manole Manon Manona Mans
Mansueto Mansur Mansvet Mantas Mantautas Mantautė Mantė Mantrimas Mantvydas Mantvydė Manu Manúel
Manuela Manúela Manuele Mao Maphikelela Maqsud Már Mára Māra Marah Maraisa Maram Marana Maranda
Maranta Maras Marat Maratas Marats Marbella Marbjörn Marcė Marceau Marcela Marčela Marcelė Marceli
Marcelija Marcelijus Marcelin Marcelina Marcelína Marcelinas Marceline Marcelino Marcelius Marcell
Marcella Marcelle Marcellus Marcelo Marcheta Marcia Márcia Marciana Marcianna Marciano Marčija
Marcijana Marcijanna Marcijona Marcin Márcio Marcis Mārcis Marcu Mardís Mardon Marė Máre Māre
Mareike Marek Mareka Marekas Mareks Marel Marela Marella Marème Máren Marena Mareta Māreta Marey
Marfa Marfríður Marga Margana Margaréta Margarēta Margarete Margarethe Margarett Margaretta
Margarette Margarida Margarieta Margaritha Margaud Margaux Márge Margeir Marģeris Marģers Márget
Márgget Margherita Margie Margieta Mārģieta Margiris Marģis Margita Margith Margitta Margnta Margo
Margonis Margons Margota Margote Margoth Margots Márgrehtá Margrét Margreth Margrieta Margrímur
Margrit Margrith Margrjet Márgu Margunn Margunnur Margus Marguss Marguta Marguts Marharyta Marheiður
Marí Marī María Mária Máriá Mariadi Mariagiulia Mariah Maríam Mariama Mariame Marian Marián Marían
Maríana Marianas Mariane Mariangel Marianita Marianna Maríanna Mariano Marians Mariapia Marías
Marica Mārica Maricarmen Marichka Maricica Marieanne Marieke Mariel Mariela Mariella Marielle Mariem
Marième Mariens Marieta Mārieta Marietta Marieva Mariia Marija Marijana Marijanna Marijans Marijeta
Marijn Marijón Marijona Marijonas Mārijs Marijus Marika Mārika Marike Marikó Mariks Marilė Marilena
Marília Marilie Marilou Marilu Marilú Marilyne Marín Marína Marīna Marinas Marinela Marinella
Marínella Marinetta Marinka Marinko Marinó Marínó Mario Mário Marioara Mărioara Mariola Maríon
Mariona Maris Marís Māris Marisa Marísa Marisol Marísól Mariss Marissa Maristella Marít Mārita
Maritana Marīte Mārīte Marith Maritha Maritsjka Maritta Maritza Măriuca Maríuerla Maríus Mariuss
Mariusz Márja Marjama Marjan Marjana Marjanca Marjane Marjanna Marjans Marjeta Marjetka Márjjájeaggi
Marjolaine Marjón Márjon Marjorie Marjory Marjun Marjus Márk Markas Markéta Marketta Markiian
Markijan Markika Markku Marko Markó Markrún Marks Markþór Markús Markuss Marla Marlaug Marlee
Marleen Marlen Marlena Marlēna Marlène Marley Marli Marlie Marlies Marliese Marlín Marlis Marlís
Marlise Marlo Marna Marni Marnie Maro Marólína Marolo Maron Maroš Marouane Marri Marrit Marsa
Marsela Marselía Marselína Marseljēza Marsella Marsellíus Marsels Marsha Marsibil Marsilía Marsito
Marsudi Marsý Mártá Mārta Martaka Martana Martani Martas Márte Marteinn Mártevárri Marthe Marthen
Marthin Marthine Marthinus Marti Martijana Martim Martín Martína Martīna Martinas Martinho Martino
Martins Martiņs Mārtiņš Martjan Márton Marts Mārts Martta Márttenjárga Márttenjunni Martti Marty
Martyn Martyna Martynas Marulf Márus Maruša Maruska Marut Maruta Māruta Marute Marve Marwan Marwane
Marwata Marwen Marwin Marý Maryadi Maryann Maryanto Maryjane Marylou Maryna Maryon Maryse Marytė
Marzena Marzio Maša Mašan Mashudu Mashxura Mašinka Maško Massamba Massima Massimiliano Massinissa
Matan Matar Matas Máté Matea Mateass Matei Matej Matěj Mateja Matejs Mateo Mateušas Mateuss Mateušs
Mateusz Matevž Matheo Mathéo Matheus Mathew Mathías Mathijs Maths Mathurin Mathuys Mathys Mati
Matías Matiass Matic Matija Matijaš Matis Matīss Matisse Matjaž Matko Matleena Matouš Matriona
Matrjona Matroniano Mattan Mattea Matteo Mattéo Matthea Mattheo Matthew Matthía Matthias Matthías
Matthieu Matthijs Matthilda Matthildur Matthis Mattia Mattíana Mattías Mattie Mattína Mattit Matto
Mattus Mattý Matúš Matvej Matvejs Matvejus Matvii Matvij Matyáš Mátyás Matylda Matys Matz Mậu Maude
Maudie Maugis Mauno Maureen Mauri Mauricette Maurīcijs Mauricio Maurício Maurilio Maurine Maurizio
Mauro Maurycy Mávdnos Mávdnu Mavdud Mavlon Mavluda Mávnos Mavren Mawuena Mawusi Maxbuba Maxellende
Maxence Maxens Maxfuza Maxie Maxime Maximiano Maximilián Maximiliano Maximilien Maximillia
Maximillian Maximo Máximo Maximos Maximus Maxine Maxmilián Maxsuma Mayane Mayar Mayara Mayawati
Maybell Maybelle Maye Mayeul Mayla Mayline Maylis Maymie Maynard Mayoor Mayra Maysa Mayson Mayssa
Mayte Mazalda Mazbut Mazhar Mazie Mazlum Mažvydas Mažvydė Mbali Mbalienhle Mbaye Mckayla Mckenna
Mckenzie Mduduzi Meagan Meaghan Mečeslavs Mechthild Mechyslav Mechyslava Mečislav Mečislava
Mečislavas Mečislavs Mečislova Mečislovas Mečys Medak Medard Medardas Medardo Medards Medarts Medas
Medea Médea Medeina Medeja Medėja Médéric Medine Medoro Médoune Medya Meelis Meenakshi Meeri Mees
Mefisto Mefistofeles Mefodij Mefodijs Mefodijus Megan Megana Megane Mégane Megė Meggie Megha Meghan
Meghana Meghnad Meghnath Megija Mehetabel Mehriban Mehribana Mehtap Mehujael Mehul Meik Meike
Meikols Meikulis Meikuls Meilė Meilutė Meinards Meinert Meinhards Meinolf Meire Meïssa Mekhi Mekkin
Mekkín Mekkinó Melani Melánia Melánie Mélanie Melaniia Melanija Melānija Melanijus Melanio Melany
Melba Melchiade Melchior Melchioras Melchiorre Melda Meldra Meldris Melea Melek Melenija Melezio
Melia Melichar Melih Melija Melike Melikşah Meline Méline Melisa Mélisande Melisandra Mélissa
Mélissandre Melitina Melitta Melizanda Melizande Melkíor Melkisedek Melkólmur Melkorka Mellet Mellie
Mellina Melnic Melodie Mélodie Melpomene Melrakki Melrós Mels Melsom Meltem Melusine Melvil Melvina
Melvyn Melyna Melyssa Memduh Memel Menahem Menaikmos Menaka Menam Menarda Menardo Mence Mendel
Mendelis Mendija Menelao Menelaos Meneo Menka Menno Mennone Menodora Mensalder Mėnulė Meral Meralda
Mercede Mércia Mercurio Meredith Mereks Merel Meri Meriam Meriç Merīda Mérida Meriem Merih Merija
Mērija Merijn Merika Merike Merilina Merita Merja Merjem Merkúr Merkys Mérovée Merritt Merseda
Mersēda Mersedesa Mert Merta Mertie Merūnas Merve Mervils Mervin Merwan Meryam Meryem Meryl
Messalina Messíana Messias Messina Mestan Mesut Mėta Mēta Metello Methúsalem Metin Metjū Metka
Metkel Metod Metoděj Metodijs Mētra Metrofane Metsjislav Metsjyslav Metsjyslava Metušael Metúsalem
Metušela Metz Mevlüt Mex Mey Meyra Meyvant Mežvaldis Mələk Mhambi Mi-Gyeong Mi-Jeong Mi-Jung Mi-Ra
Mi-Ran Mi-So Mi-Yeong Mi-Young Mía Mías Mibsar Mića Micaela Micah Mićan Mīce Micha Michaël Michail
Michailas Michal Michał Michala Michalas Michale Michalina Micheal Michela Michelangelo Michele
Michèle Micheline Mickael Mickaël Mickel Mićo Midas Midite Mieke Miên Mieriņš Miermīlis Miernesis
Mieron Miervalda Miervaldis Miervalds Mieszko Mietta Migáš Miglė Miglius Migoš Miguel Migyeong Miha
Mihael Mihaela Mihaels Mihai Mihail Mihailina Mihailo Mihails Mihajlo Mihalīna Mihaļina Mihály
Mihhail Mihkel Mihkil Mihkkalaš Mihkkaljávri Mihkkaloaivi Mihkkel Mihkkelaš Mihkkeljávri
Mihkkelroavvi Mihkkil Mihkku Mihkujávri Mihkujohka Mihnea Mihriban Miika Miina Mija Mijailo Mijak
Mijan Mijana Mijat Mijeong Mijia Mijo Mijobrat Mijung Mijuško Mik Mikaela Mikaelína Mikaels Mikail
Mikaïl Mikal Mikala Mikalina Mikalojus Mikas Mikayla Mikel Miķelis Miķēlis Mikhail Mikhej Mikis
Mikit Mikjáll Mikká Mikkael Mikkal Mikkál Mikkalaš Mikkalína Mikki Mikko Mikkol Mikku Miklós Mikolaj
Mikołaj Mikolajus Mikoláš Mikuláš Mikus Mīla Milada Miladija Miladin Milak Milán Milana Milāna
Milanas Milanka Milanko Milāns Milaš Milašin Milat Milda Mildas Mildinberg Mildred Mildreda Mildri
Mildríður Mildutė Mīle Milēna Milenko Milentije Mileš Milesa Mileta Mileva Miley Milford Milhan
Milian Milić Milíč Milica Milij Milija Milijan Milijana Milijaš Milík Milin Milina Milinko Milisav
Milisava Milisavka Milita Militsa Milivoj Milivoje Milj Milja Miljan Miljana Miljen Miljenko Miljka
Miljko Miljojko Miljurko Milka Milkica Milko Millicent Millie Millija Milly Millý Miloja Miloje
Milojica Milojka Milojko Milomir Miloň Milona Milorad Miloš Milosav Milosava Milosavka Miloslav
Miloslava Miłosz Milota Milou Milouš Milovan Milovín Milred Milton Miluka Milun Milunka Miluš Miluša
Miluše Milutin Milutín Milvards Milvars Milvi Milvija Milvydas Milvydė Mimi Mímir Mimma Mimmu Mimo
Mimoza Min-A Min-Chae Min-Chan Min-Cheol Min-Geon Min-Gi Min-Gyeol Min-Gyeong Min-Gyu Min-Ha Min-Ho
Min-Hui Min-Hwan Min-Hyeok Min-Hyeong Min-Jae Min-Jeong Min-Ji Min-Ju Min-Jun Min-Jung Min-Seo
Min-Seok Min-Seong Min-Sol Min-Su Min-Sung Min-U Min-Yeong Min-Young Mína Minadora Minakshi Minchae
Minchan Mincheol Minda Mindanao Mindaugė Mindaugs Mindora Mindy Minea Minerva Mínerva Minervina
Minervino Mingailė Mingaudas Mingeon Mingi Mingyeol Mingyeong Mingyu Minha Minhui Minhwan Minhyeok
Minhyeong Minija Minijus Minjae Minjeong Minji Minjona Minju Minjun Minjung Minney Minnie Minný
Minodora Minos Minseo Minseok Minseong Minsol Minsu Minsung Mintara Mintaras Mintarė Mintautė
Mintauts Mintė Minttu Minyeong Minyoung Mio Míó Mioara Miodrag Miomir Miomirka Mír Míra Mirabela
Mirabella Mirac Miraç Miralda Miran Míranda Miray Miraziz Mircea Mirčeta Mirco Mirdza Mireia
Mireille Mirek Mirela Mirella Miren Mireya Mirga Miriama Miriana Mirja Mirjá Mirjāma Mirjana Mirka
Mirkelam Mirko Mirkó Mirna Miro Mirocleto Miroljub Miromil Miromila Miron Mirona Mirosav Mirosava
Miroslav Miroslava Miroslavas Miroslavs Mirra Mirre Mirta Mirte Mirtel Mirthe Mirtil Miruna Mirva
Mirziyo Miša Misael Misaele Misbah Mischa Mišela Mišels Miska Miško Mislav Mišljen Mišo Mitar Mitch
Mitchel Mitesh Mithat Mitică Mitja Mitofan Mítra Mitruț Mittie Miya Miyeong Miyoung Mizgîn Mısra
Mjaðveig Mjalldís Mjallhvít Mjöll Mjöllnir Mjölnir Mlad Mlađan Mlađana Mladen Mlađen Mnata Mnislav
Mnislava Mobolaji Mộc Moche Moctar Moda Moddi Modesta Modestas Modests Móði Modibo Modis Módís
Modoroo Modou Modra Modrinš Modris Modrīte Modupe Mody Móeiður Móey Mofifoluwa Mogamat Mohamad
Mohamadou Mohammed Mohan Mohana Mohanlal Móheiður Mohinder Mohini Mohir Mohit Moira Moïra Moïse
Moisej Moises Moisés Moïsette Mojca Mojisola Mojisoluwa Mojmír Mojsilo Mojżesz Mojžíš Mokej Mokryna
Moli Molija Mollie Mollija Momčilo Momir Momira Móna Monaldo Monalisa Monda Mone Mộng Monia Mónica
Mônica Monija Mónika Móníka Monin Monitore Monrad Monrita Monroe Monserrat Monserrate Monta Montis
Montreuxfestivalen Monts Monty Monvida Monvids Monvīds Moos Moradeke Morayo Morena Morēna Morenike
Morfeus Morfevs Morgana Morgane Morganjávri Móri Moriah Moric Mořic Móric Morics Moris Moriss Mórits
Mork Morkus Morne Morné Morolake Morpheus Morta Mortimer Morton Mortu Mory Mosè Moselle Móses Moshe
Mosi Mosinmileoluwa Mossie Mossik Mosunmola Moti Motiejus Motria Motrja Motunrayo Mouctar Mouhamadou
Mouhamed Mouhameth Mouhammadou Moussa Moustafa Moustapha Movsses Mowgli Moxidil Moxigul Moxina
Moxinur Moxira Moyosore Mozė Mozell Mozelle Mozes Mpho Mpilo Mpumelelo Mrđan Mrđen Mridula Mrkša
Msizi Mstislav Mstyslav Mstyslava Mthunzi Muammer Muattar Muaviye Muaz Muazzam Mubina Mudijs Mudiņš
Mudis Mudīte Mudris Mudrīte Mufiz Muggur Mugur Mugurel Muhamet Muharrem Muhsin Muhtar Muhterem
Muhteşem Muhtor Muhyiddin Mujjá Mujur Mukadder Mukaddes Mukesh Muktedi Muktedir Muktefi Mukti Mukul
Mukund Múli Mulya Mulyanto Mulyono Mumpuni Mun-Chang Mun-Yong Munaf Munchang Munda Mundheiður
Mundhildur Mundína Mundis Mundra Mundris Mundrīte Muni Munif Muninn Munise Munni Muntis Munyong
Murads Muriel Muriela Murilo Murl Murod Mursinin Mursita Murti Musawenkosi Musii Musij Muslih
Muslims Mustafo Mustapha Mustika Mustofa Musulmon Mutahhar Mutasım Muteber Mutemed Mutia Muttalib
Muyassar Muyiwa Mūza Muzaffar Muzaffer Muziano Muzio Mya Myah Myeong-Ho Myeong-Sik Myeongho
Myeongsik Müesser Müfid Müge Müjdat Müjde Müjgan Mükerrem Mykhailo Mykhajlo Mykola Mykolas Mykolė
Mykyta Myla Mylan Mylène Myles Mylly Mylo Mylodara Myloslava Mümtaz Münevver Münir Mýr Mýra Müren
Myriam Mýrkjartan Myrkvi Myrl Myrna Myron Myroslav Myroslava Myrthe Myrtice Myrtie Myrtil Myrtille
Myrtis Mýrún Müşir Myyry Müzdad Mörður Mörk Maad Maaike Maaki Maan Maarit Maarja Maartje Maayane
Na-Eun Na-Gyeong Na-Hyeon Na-Hyeong Na-Ri Na-Rin Na-Ru Na-Yeon Na-Yeong Na-Young Na-Yul Na-Yun Nabi
Naby Nace Naci Naďa Nađa Nadalina Naddoddur Nadė Nadège Nadejda Nadežda Naděžda Nadezjda Nadi Nadía
Nádia Nadica Nadiežda Nadiia Nadija Nadina Nadīna Nadīne Nadzieja Nael Naël Naëlle Naemi Naeun
Nafisa Nafiz Nagabhushanam Naglis Nagma Nagyeong Nahel Nahia Nahid Nahil Náhkol Nahla Nahuel Nahyeon
Nahyeong Naia Naïa Naiara Naidžels Naïl Naila Naïla Naim Naïm Naïma Naïs Naja Najam Najda Najdan
Najib Najla Najmiddin Nakia Nakšon Naktis Nakul Nala Nalan Nalar Nalini Nam-Ho Nam-Su Namazio Nameda
Nameisis Namejs Namho Namita Namık Namsu Nand Nanda Nandi Nandini Nando Nándor Naneta Nanete Năng
Nanija Nanit Nannie Nannija Nanný Nansija Nansý Naomí Naómí Naomie Naoufal Naoufel Napalis Napalys
Napoleonas Napoleone Napoleons Napolis Nāra Naradi Narayan Narcis Narcisa Narcise Narciso Narciss
Narcisse Narciza Narcizas Nardi Nareks Narendra Naresh Narfi Nargisa Nargiza Nārija Narimans
Narimantas Narimants Narimon Narin Narinder Narine Narita Narji Narkis Narkissos Narseo Narsete
Narsutis Narvi Narvydas Nasab Naseer Nash Nasiba Nasim Nasriddin Nasrullah Nassim Nastasija
Nastazija Nastė Nastia Nastja Natacha Natalī Natalía Natália Natálie Nataliia Natalija Natālija
Natalina Natalja Nataļja Natan Nátán Natanaela Natanas Nataniel Nataníel Natans Natas Natasa Nataša
Natașa Natascha Natasha Natasja Natasza Natela Natella Nath Nathalia Nathanael Nathanaël Nathanial
Nathen Natiq Natka Náttmörður Náttsól Náttúlfur Natwar Naudet Naula Naum Naumas Naura Nauris Navami
Navaya Naveen Navin Nawel Nawfel Nawroz Naya Nayade Nayan Nayara Nayel Nayeli Nayeon Nayeong Nayla
Nayoung Nayul Nayun Naz Nazan Nazar Nazaras Nazarii Nazarij Nazarijus Nazario Nazariusz Nazary Nazif
Nazim Nazir Nazım Nazlı Nazmi Nazrulloh Nazzareno Nazzaro Ndleleni Ndondoloza Neal Nebajot Nebojša
Necat Necati Necdet Nechifor Necib Necija Necla Necmettin Neda Nedas Nedeljka Neđeljka Nedeljko
Neđeljko Nedim Nedjeljka Nedjeljko Nedkvitne Nedra Neea Neela Neele Neeltje Neerendra Nefeli Negomir
Negovan Neha Nehemias Néhémie Nehir Něhoslav Neila Neïla Neils Neimantas Neimantė Neisti Neiva
Neivydas Neja Nejat Nejc Nejla Neklan Nela Neļa Nelaug Nelda Nele Nelė Nelea Neli Nelia Nélia Nelija
Nelima Nelio Nelita Nelja Nell Nella Nelle Nellea Nellejet Nelli Nellie Nellija Nellý Nels Nelu
Nelya Nemanja Nemi Nemira Nemunas Nemunė Nemyr Nemyra Nena Nenad Nendrė Néné Nenni Nensija Neo Neoma
Neonila Neonilla Neopolo Neoterio Nepomuk Neptúnus Nerea Nereo Nerevs Nergis Nerijus Nērika
Nerimantas Nerimas Neringa Neringas Nerita Nerius Nermine Nero Neşet Nesim Neško Neslişah Nesrine
Nesters Nestore Nestori Nestors Neta Nettie Neuza Nevena Nevenka Nevenko Neville Nevils Nevin Nevio
Nevzat Newell Newmarket Newroz Neyla Neža Nezamysl Nərgiz Nga Ngà Ngân Ngạn Nghi Nghị Nghĩa Nghiêm
Nghiệp Ngọc Ngôn Nguyên Nguyễn Nguyết Nguyệt Nhã Nhan Nhàn Nhân Nhạn Nhất Nhật Nhi Nhiệm Nhiên
Nhlakanipho Nhlanhla Nhơn Nhu Như Nhuận Nhung Nhượng Nia Niame Niāra Nicanor Nicarete Nicea Niceforo
Nicéphore Niceta Niceto Nicezio Nichifor Nicholaus Nichole Nićifor Nicklaus Nicko Nickolas Nicla
Nico Nicoară Nicodemo Nicodemus Nicodim Nicola Nicolae Nicolaie Nicolás Nicolaus Nicolay Nicoleen
Nicolene Nicoleta Nicoletta Nicolette Nicolò Nicolaas Nicon Nicu Niculina Niculiță Nicușor Nicuță
Nidarosdomen Nidas Niðbjörg Nidhi Nidia Niek Níels Niệm Niene Nienke Nifont Niga Nigar Nigel Nigora
Nigra Nihad Nihan Nihat Nihká Nihkávađđa Niila Niilá Niiláčohkka Niilaeatnogáddi Niilaeatnu
Niilagáddi Niilas Niilasjávri Niillá Niillán Niilo Niina Nija Nijole Nijolė Nik Nika Nikaia Nikandr
Nikandras Nikandrs Nikanor Nikas Nikašin Nike Niké Nikė Niki Nikifor Nikiforas Nikifors Ņikifors
Nikija Nikijs Nikíta Ņikita Nikkala Nikki Nikkie Nikko Niklái Niklāss Niklaus Niklavs Niklāvs Niko
Nikodem Nikodém Nikodéma Nikodemas Nikodems Nikodēms Nikodemus Nikodije Nikodim Nikodims Nikol
Nikola Nikolajs Nikolajus Nikolaos Nikolass Nikolasz Nikoleta Nikoletta Nikolija Nikolina Nikólína
Nikomedes Nikon Nikša Nikulás Nila Nilá Nilam Nilas Nilda Nilde Nilė Nilgün Nilija Nilima Niljas
Nilke Nilla Nilo Nilppi Níls Nīls Nilsa Nilse Nilsine Nilss Nilufar Niluta Nilz Nimakoah Nimas Nimit
Nimmija Nimród Nína Nīna Ņina Ņīna Ninel Ninele Ninelė Nineli Ninella Nineta Ninfa Ninh Níní Niniano
Ninioluwa Ninko Ninni Nino Ninona Ninoslav Ninthe Nio Niola Niouma Nīra Niranjan Nirbhay Nirmal Niro
Nisan Nišava Nishi Nishita Nishtha Niştîman Nita Nitika Nitin Nives Niyaga Niyati Niyazi Niyilolawa
Nizamettin Nizom Nizomiddin Njála Njáll Njálur Njegomir Njegomirka Njegoš Njegoslava Njóla Njord
Njörður Nkanyezi Nkosenye Nkosinathi Nkosingiphile Nkosinhle Nkosiyabo Nkululeko Nnamdi Nóa Noam
Noâm Nóam Noami Noan Noar Nodira Noé Noè Noë Noël Nóel Noela Noelí Noelia Noelie Noëlla Noëlle Noema
Noemi Noémi Noemie Noémie Noemy Nofoto Noha Noham Nohan Nói Noila Noja Nojus Nokuthula Nolan Nolann
Nolāns Noldis Nolen Nolhan Nolwazi Nomeda Nomedas Nomfundo Nomi Nominanda Nompumelelo Nomsa Nomvula
Nonhlanhla Nóni Nonjabulo Nonkululeko Nonni Noora Noortje Nóra Norah Norberta Norbertas Norberto
Norberts Norðmann Nords Nordvisjonen Norfu Norgailė Norgita Norhane Nóri Norica Norika Norina Noriņa
Noris Norīte Norītis Norlands Normanas Normand Normands Normans Normanta Normantas Normantė Normants
Normens Normuds Normunda Normunds Norris Nortautas Nortė Norun Norval Norvalda Norvilas Norvilė
Norvyda Norvydas Nosipho Nosir Nosirjon Nostriano Nótt Noud Nouha Noura Nourane Noureddine Nouri
Nout Nová Novak Novan Nóvember Noviana Novica Noviša Novita Novka Novko Novo Nowi Nox Nozima Nozipho
Nqobile Nrima Nthabiseng Ntokozo Ntombizodwa Nu-Ri Núbia Nuccia Nuccio Nûda Nûdem Nugraha Nuhtte
Nuka Numan Númi Numitor Nuno Nunzia Nunziata Nunzio Nương Nupoor Nupur Nur Nural Nuran Nuray Nurbek
Nûredîn Nurettin Nurgül Nurgün Nuri Nuria Núria Nuriddin Nurlan Nursel Nurseli Nurul Nurullah Nuša
Nusrat Nusratulloh Nusret Nutan Nuutti Nuvtte Nuvttenjárga Nyah Nyana Nyasia Nýbjörg Nükhet Nymfas
Nynke Nyoman Nývarð Nökkvi Oana Oanh Oba Obadias Obaid Obed Obid Obie Obioma Obrad Obradin Obradinka
Obren Obrenija Obrenko Obreten Oceane Océane Oceanus Ocie Octav Octavia Octavian Octaviana Octavio
Octaviu Octavius Óda Oddbergur Oddbjörg Oddbjörn Oddfreyja Oddfreyr Oddfríður Oddgerður Oddhild
Oddhildur Oddi Oddkell Oddleifur Oddleiv Oddmar Oddný Oddone Oddrún Oddsteinn Oddþór Oddur Oddvör
Odelia Odell Oderico Odeta Odetta Odette Odidone Odie Odil Odile Odilia Odilon Óðinn Odino Odisejs
Odita Odlaug Odny Odolen Odon Odone Odorico Odrija Odums Odunayo Odvar Odysseus Odyssevs Oen Ófeigur
Ofelia Ofélia Ófelía Ofélie Ofelija Ofēlija Ofelya Oger Ogists Ognjan Ognjana Ognjen Ogooluwa Oğuz
Oğuzhan Ogün Ohana Ohniana Ohnjana Oidipus Oiva Ojārs Ojaswini Okan Okey Okhrim Okiki Oksa Okşan
Oksāna Okta Oktavía Oktavián Oktavians Oktavie Oktávie Oktavija Oktāvija Oktavijus Oktavius Oktavíus
Oktay Oktiabrina Oktjabrina Okto Októ Októvía Októvíus Olá Óla Oladara Oladare Oladimeji Ólafía
Ólafína Olafs Ólafur Olaide Olajumoke Olakunle Olamide Olands Olanrewaju Olansile Olaoluwa Olārs
Olasunmbo Olatunbosun Olava Ólavía Olavs Ólavur Olayinka Olbram Olcay Oldorf Oldrich Oldřich
Oldřiška Olea Oleanna Oleanne Oleeraq Olegas Oļegs Oleh Oleif Oleksandr Oleksandra Oleksii Oleksij
Olelko Olena Oles Olesea Olesia Olesija Oļesija Olesja Oļesja Olet Oleta Olette Olevs Olgá Oľga
Olgeir Olģerds Olgerts Oļģerts Olgica Olgierd Olgita Olha Óli Oliga Oliivia Olija Olim Olimpia
Olimpiada Olimpian Olimpij Olimpija Olimpio Olimpiu Olin Ólína Olinda Olindo Olis Olise Olita Olīva
Olivér Óliver Ólíver Olivera Olivers Olivert Olívia Ólivía Olivie Oliviera Oliviero Olivija Olīvija
Oliviu Olivur Oliwia Oliwier Ollie Ollija Ollý Olmars Olo Ololade Olrik Olrita Olslubbo Olufeyisayo
Oluff Oluffa Olufine Olufunke Olufunmi Olufunmilayo Olumide Olumorotimi Olusola Olutomiwa Óluva
Oluwafemi Oluwagbemiga Oluwakemi Oluwamumibori Oluwamuyiwa Oluwasanmi Oluwasegun Oluwasemilore
Oluwaseun Oluwaseyi Oluwatimilehin Oluwatobiloba Oluwatofunmi Oluwatosin Oluwatoyosi Oluwatumise
Oluwole Oluwunmi Olvija Olvita Olympe Olympia Ólöf Oma Omad Omana Ómar Omari Omārs Omawunmi Ombeline
Ombline Ombretta Omelian Omeljan Omero Ómi Ommot Omobobola Omobolanle Omodunni Omolabake Omolara
Omolola Omosalewa Omotara Omotayo Omotola Omotolani Omotoun Omowumi Omula On-Yu Onam Ondina Ondine
Ondrej Ondřej Ondřejka Onė Onesta Onesto Oneta Oni Onie Oniks Oniksa Onni Onofrio Onome Onorata
Onorina Onorino Onorio Onoriode Ontons Onufrij Onufrija Onufrijs Onufry Onur Onutė Oormila Opalina
Opan Opemipo Opeoluwa Opeyemi Ophelia Ophelie Ophélie Opung Oqil Orazio Orchidea Orell Orenzio
Oreofe Orest Oresta Orestas Oreste Orestes Orests Oretta Orfejs Orfeo Orfeus Orfevs Orhan Orhideja
Oriana Oriande Oriane Orīda Orie Orietta Orif Oriiana Orijana Orin Orinta Orintas Orio Oriol Orion
Orkhyp Orland Orlane Orlaug Orlo Ormar Ormheiður Ormhildur Ormur Ornela Ornella Ornets Oronzo Orpha
Orpheus Orri Orrin Orsino Orso Orsola Orsolina Ortando Ortansa Ortensia Ortensio Ortenzija
Orthografix Ortija Ortrud Ortwin Orval Orvar Orville Orvokki Oryna Orysia Orysja Oryslava Orzu Ósa
Osanna Osbaldo Osborne Óscar Osea Osip Osips Osiris Ósk Oskár Óskar Oskaras Oskari Oskarīna Oskars
Osmars Osmo Osmondo Osmundas Ossi Ostap Ostins Ostoja Ostromir Osunleke Ósvald Osvaldas Osvaldis
Osvaldo Osvalds Ósvaldur Ósvífur Oswald Oswaldo Ota Otabek Otakar Otakara Otālija Otārs Otas Otávio
Otelie Otello Otha Othelie Othmane Othmar Otho Otilia Otília Otilija Otīlija Otilijus Otis Otkatla
Otkell Otmar Oto Otokar Otomar Otomars Otomārs Otonas Otri Ótta Óttar Óttarr Ottarsdóttir Ottaviano
Ottavio Otti Ottilia Ottilie Ottis Ottmar Ottó Ottone Otur Otýlie Oujda Oula Oumar Oumayra Oumou
Oury Ousmane Oussama Outi Ovi Ovidija Ovidijus Ovidio Ovidiu Ovidius Ovlla Ovllágoahteguolbba Ovlláš
Ovllásavu Owais Oxana Oya Oybek Oyenike Oyga Oyindamola Oyindasola Oynur Oyolvur Oysha Oyvindur Ozan
Ozana Ozanne Ožbej Ozella Ozod Ozoda Ozodbek Ozren Ozriša Ozy Paciano Pacifico Paco Pacôme Pacomio
Padama Padma Padmi Padmini Paija Paiman Paja Pakhom Pakize Pála Palatino Palazhka Palazjka Páldís
Palémon Palemonas Palesa Páley Pálfríður Pálhanna Pálheiður Pálhildur Pálín Pálína Páll Palladio
Pálmar Palmazio Pálmey Pálmfríður Pálmi Palmīra Palmiro Palmyras Paloma Pálrún Pâmela Pamfil
Pammachio Panagachie Panait Panas Panca Pancario Panchen Pancrazio Pandu Panfil Panfilo Pangeran
Pangestu Panji Panka Pankrác Pankracy Pankrat Pankratij Pantaleo Pantaleon Pantaleone Pantelei
Panteleimon Pantelejmon Pantelija Paola Paolo Paracelsus Param Paramartha Paramita Paramon
Paraschiva Parascovia Pardi Pardo Parfen Paride París Parla Parman Parmenio Parmes Parsifal Parsival
Pārsla Pārsliņa Parvati Parveen Parvez Pasaka Pascale Pasi Paskal Paskala Pasquale Paterniano Pathé
Patrek Patrekur Patrice Patrícia Patricie Patricija Patrīcija Patricijs Patricijus Patricio Patrikas
Patriks Pátrikur Patrisía Patrizia Patrizio Patroclo Pătru Patrycja Patrycjusz Patrycy Patryk Patti
Pattie Paule Paulė Pauleta Paulette Pauli Paulica Paulien Pauliina Paulin Paulína Paulīna Paulīne
Paulis Paulius Pauls Paun Pauna Pauside Pava Pavel Pāvels Pavić Pavica Pavija Pavils Pāvils Pavko
Pavla Pavle Pavlić Pavlija Pavlín Pavlina Pavlína Pavlīna Pavlīne Pavlo Pavol Pāvuls Pávvel Paweł
Paxton Payal Payidar Payton Pearlie Pearline Peary Pearyeana Pécine Pedar Pedro Pedró Peeter Peetu
Peggie Pegija Pejak Pejo Pekka Pekko Pelageja Pelagėja Pelaghia Pelagia Pelagie Pélagie Pelagija
Pelaheia Pelaheja Pelahiia Pelahija Peleo Pelhřim Pelin Pelinsu Pelumi Pembe Penda Penelopa Penelope
Pénélope Peni Pentte Pentti Pepe Pepijn Pépin Pepo Peppi Pera Perceval Percival Percy Perea Perho
Perî Perica Pericle Pērie Perihan Perikles Periša Perkasa Pernambuco Pernilde Pero Pérola Perran
Perrine Pērs Persefone Perseo Persevs Persida Persijs Pertev Pertti Perttu Perun Peruna Perunko
Perver Pervin Perzida Peta Petak Petar Pete Petek Péter Pēteris Pēters Petko Petoje Petoš Petr
Petrana Petras Petrašin Petre Petrė Petrea Petri Petrică Petrija Petrina Petrína Pétrína Petrișor
Petro Petronė Petronela Petronele Petronėlė Petronelija Petrónella Petronellija Petronije Petronila
Petronilla Petronille Pétronille Petronio Petronius Petrós Petrs Petru Petrún Pétrún Petrunela
Petruneļa Petrunele Petrunelija Petrúnella Petruše Petruț Petruța Petrutė Petteri Petula Petur Pétur
Peyami Peyton Pəri Pháp Pharell Phát Phila Philani Phileas Phileine Philemon Philémon Philibert
Philine Philipp Philippa Philippe Philippine Phillip Philomène Philothée Philou Phindile Phiwokwakhe
Phong Phu Phú Phúc Phục Phumzile Phụng Phước Phương Phượng Phyllis Pía Piccarda Pierangelo
Piererminio Pierfrancesco Piergiorgio Pierluigi Piermarco Piero Pierra Pierrick Piersilvio Pieter
Pietra Pietro Piettar Pihla Piia Pija Pijs Pijus Pildaš Pilėnas Pilimona Pilvi Pilypas Pim Pimen
Pinar Pinja Pinky Pio Pío Piotras Pippa Pippi Pippo Piraye Piret Pireta Pirjo Pirkko Pirzada Pīters
Pits Pius Pınar Pjetur Pjotr Pjotrs Placida Placido Platon Platón Platonas Platone Platons Plavša
Pleun Plinio Plūdonis Plutarco Poastajohka Podolian Podoljan Polat Polė Poli Poliana Polidoro
Polifemo Polikarp Polikarpas Polikarps Polina Polīna Poļina Polissena Poljana Pollione Pollux Polly
Pollý Pollyanna Polona Polonca Polyxena Pompeo Pompilia Pompiliu Pomponio Pontus Ponziano Ponzio
Pooja Poonam Poornima Porfirij Porfirio Porfiriusz Porfiry Portia Porzia Porziano Poseidon Postumio
Potap Potencija Potishana Potisjana Poulina Povilas Povilė Poznan Poznana Praba Prabawa Prabha
Prabhat Prabowo Prabu Pradeep Prakosa Pramila Pran Pranab Pranas Pranata Pranawa Pranay Pranciška
Pranciškus Pranė Prans Prasad Prasanna Prascovia Prasetya Prasetyo Praskovja Prasoon Prassede
Prathamesh Pratiwi Pravdan Pravdomil Pravdomila Pravin Pravomil Pravomila Pravoslav Pravoslava
Prayag Prayitna Prayoga Prayogo Predrag Preity Prema Přemysl Prerad Prerna Preshita Presley Pría
Priamo Priamos Pribić Přibyslav Přibyslava Priit Primerose Primož Príor Prisca Priscila Priscilla
Priscille Prisco Priska Prita Privato Priyala Priyanka Procopio Prodan Prodana Profira Prokhor Prokl
Prokles Prokofij Prokop Prokopa Prokopije Prokul Proserpina Proskovja Prospera Prospero Protasio
Proteo Providenci Prudenzia Prudenzio Prvoslav Przemyslaw Przemysław Ptolemais Publio Pudde
Pudencija Pudentija Puji Pulchérie Pulcherija Punan Puneet Puniša Pupolo Puput Pureš Purko Purnima
Puro Purushottam Purwa Purwadi Purwanto Pushpa Pushti Pusicio Puspa Puspita Puti Putinas Putri Putu
Puy Pygmalion Pylyp Pyrrhos Pyry Pytagoras Pytheas Päivi Pälvi Paavo Qabeel Qabool Qadim Qizilgul
Qobil Qori Qosim Quam Quân Quang Quảng Quartilla Quasimodo Qudrat Quế Queenie Quentin Quentine
Querano Quieta Quiéta Quincy Quinn Quinten Quintia Quintiliano Quintilio Quintino Quinton Quinty
Quinziano Quinzio Quirin Quirino Quiteria Quitterie Quốc Quý Quyên Quyền Quyết Quỳnh Qvive Ra-El
Ra-Hui Ra-On Ra-Yun Rab Rabia Račeta Rachael Ráchel Rachela Rachele Rachelle Rachilė Raci Racko
Radak Radames Radan Radana Radas Radašin Radegast Radek Radeke Rađen Radenko Radeta Ráðgeir Radha
Radhe Radheshyam Radhika Ráðhildur Radhost Radič Radica Radika Radim Radimins Radimír Radimíra Radin
Radina Radinka Radinko Radion Radions Radiša Radisav Radislav Radislava Radislavs Radit Raditya
Radivoj Radivoje Radka Radko Radman Radmil Radmila Radmilo Radna Rado Radoba Radobud Radoja Radoje
Radojica Radojka Radojko Radojlo Radolfo Radoman Radomil Radomila Radomir Radomír Radomíra Radomirs
Radonja Radoš Radosav Radoslav Radoslava Radosław Radota Radovac Radovan Radovana Radslava Radu
Răducu Raduka Radukan Radul Radula Radulin Radun Radunka Radusin Radúz Radvan Ráðvarður Radvila
Radvilė Radvilis Radvils Radvyda Radym Radymyr Rae Raegan Raēle Raf Rafaël Rafaela Rafaelė Rafaelis
Rafaels Rafaēls Rafail Rafailas Rafailo Rafails Rafal Rafał Rafalas Rafet Raffaele Raffaella Rafi
Rafid Rafiks Rafila Rafn Rafnar Rafney Rafnhildur Rafnkell Rageshwari Rageswari Raghavan Raghild
Ragini Ragnārs Ragnbjörg Ragnēda Ragney Ragnfríður Ragnheiður Ragnhildur Ragnija Ragnild Ragnvaldur
Ragny Ragúel Raharja Rahayu Raheem Rahime Rahko Rahmat Rahmats Rahmawati Rahmi Rahşan Rahsaan Rahui
Rahul Raič Raica Raičko Raiders Raido Raiena Raiens Raif Raigardas Raigards Raigo Raihan Raija Raik
Raila Railands Raima Raimija Raimis Raimo Raimona Raimonda Raimondas Raimondo Raimonds Raimons
Raimund Raimunda Raimundas Raimunds Raina Rainald Rainaldo Rainars Rainelda Rainelde Rainers
Rainhard Rainis Rainold Rainoldas Rainolds Ráipás Ráipis Raisa Raisma Raissa Raistė Raita Raitis
Raits Raiva Raivis Raivita Raivo Rajab Rajak Rajan Rajana Rajčeta Rajendra Rajina Rajisa Rajiv Rajka
Rajko Rajmund Rajna Rajnold Rajsa Raju Rakelė Rakesh Rakhi Rakita Rakıp Raksana Rakul Ralda Raldis
Ralen Raleta Ralfas Ralfs Raluca Rama Ramakrishna Ramata Ramatoulaye Ramazan Rambo Ramērs Rameshwar
Ramils Ramīna Raminta Ramintas Ramiro Ramiz Ramon Ramón Ramóna Ramonas Ramons Ramuna Ramunas Ramūnas
Ramune Ramunė Ramūnė Ramute Ramutė Ramy Ramybė Ramziddin Ramziya Ramaa Rán Ranāte Randalín Randall
Randíður Randija Randolfs Randver Randý Ranek Raneta Rangga Rani Raniero Ranim Ranisav Ranita
Ranjeet Ranjit Ranko Ranne Rannva Rannvá Rannveig Rannver Ranolfo Ranta Ranya Raosav Raoul Raphael
Raphaël Raphaelle Raphaëlle Rapolas Rapulane Raquel Rareș Rasė Raselė Rashad Rashawn Rasheedah
Rašids Rasifa Rasim Raşit Rasita Rasius Raško Rasma Rasmīte Rásmos Rasmuss Rasputin Rassa Ráste
Rástegáisá Rástejeaggi Rastislav Rastislava Rastko Rástoš Rásttoš Rasulīte Rasuolė Rasvita Rasytė
Rati Ratibor Ratih Ratimir Ratko Ratmir Ratmír Ratna Ratomir Ratybor Ratymyr Rauf Rauha Raul Raúl
Raulis Rauls Rauna Rauni Rauno Rauza Rávdna Rávdná Ravena Ravi Ravita Rávna Rávná Rávnnánjárga
Ravnur Ravshan Rawane Rawdna Raxmatulloh Rayan Rayane Rayen Raymonde Raymundo Raysa Rayun Rayxona
Rayyan Răzvan Rea Reanna Reba Rebeca Rebeka Rebekah Recai Recep Rėda Redas Redmond Reds Redženalds
Redžinalds Reese Reet Reeta Reetta Refah Refet Refik Refiloe Refilwe Refur Regan Reggie Reghina
Regiane Regija Regimanta Regimantas Regimantė Regin Regína Regīna Reģīna Reginald Reginaldas
Reginaldo Reginalds Reginbaldur Reginbjörg Régine Reginn Regīns Reginsdóttir Régis Regita Regitze
Regnalds Regnārs Regnolds Regnor Rego Regolo Regula Reha Řehoř Řehořka Reičela Reidunn Reiel Reifnir
Reijo Reilly Reimārs Reimo Reimund Reinaldo Reinar Reinards Reinārs Reiners Reingard Reinhardas
Reinhards Reinhart Reinhild Reinhilde Reinholds Reini Reinis Reinolds Reinvalds Rejan Réjean
Réjeanne Réka Reko Reksa Rekula Relja Relu Remas Remberts Rembrant Rémi Remig Remigija Remigijs
Remigijus Remigio Remijs Remilekun Remirs Remo Remondo Remus Rémy Remzi Rēna Renalda Renaldas
Renalds Renan Renards Renars Renārs Renarts Rênas Renat Renát Renata Renáta Renāta Renatas Renatė
Renāte Renathe Renato Renats Renāts Rendija Rendijs Rendy Renė Renē Renee Reneta Renette Rengin
Renija Renijs Renita Renius Renja Renno Reno Renolds Renzo Reons Repo Resan Reşat Resi Reşîd Resita
Respati Respicio Ressie Restu Resûl Resül Reta Retha Retno Reto Rets Reuben Revi Revita Revs Rey
Reybaud Reyhan Reymert Reymundo Reyn Reyna Reynald Reynar Reyndís Reynheiður Reynhildur Reynir
Reynold Reyr Rezēda Rezenda Rezija Rēzija Rezzan Rəşad Rəşid Rhamses Rhett Rhianna Rhiannon Rhoda
Rhonda Ri-A Ri-An Ri-Na Ri-Won Riad Riana Rianda Riandra Ricarda Ričarda Ričardas Ricardo Ričards
Ricario Riccarda Riccardo Richa Richárd Richarda Richardas Richelmo Richie Richmond Richter Ričijs
Rickard Rickie Ricky Ričs Riddarevva Riddhi Rids Ridwan Rieke Riemmbe Rieta Rifat Riffan Riffanvággi
Rigard Rigmora Rigo Rigoberta Rigobertha Rigoberto Rigon Rigonda Rigonds Rigve Rihards Riho
Rihtáčielgi Rihtáčopma Rihtáluoppal Rihtáoaivi Rihter Rihttá Rihu Riia Riidá Riika Riikagárdevárri
Riikka Riina Riitta Riittá Rija Rikarda Rikardas Rikardo Ríkarður Ríkey Rikharð Ríkharð Rikharður
Ríkharður Rikijs Riku Riley Rilka Rimands Rimanta Rimantas Rimantė Rimants Rimars Rimas Rimfakse
Rimgailė Rimgaudas Rimgaudė Rimma Rimona Rimonda Rimonds Rimons Rimtas Rimtautas Rimtautė Rimtė
Rimtis Rimutė Rimvalda Rimvilė Rimvyda Rimvydas Rimvydė Rín Rinalda Rinaldo Rinalds Rinalts Rinards
Rinārs Rinatas Rinats Rineta Rinete Ringailė Ringo Ringolds Rini Rinolds Rinta Rinvalda Ríó Riona
Rišars Ristan Ristana Ristenrauna Ristiinna Ristivoje Risto Ríta Ritchie Ritė Ritesh Ritija Ritika
Ritma Ritmars Ritums Ritva Ritvaldis Ritvalds Ritvars Rivka Rivo Rivojen Riwon Riya Rizki Rizvon
Riaan Rıdvan Rıfat Rıfkı Rıza Rjurik Rjuriks Ro-A Ro-I Ro-Un Róa Roalds Roanne Roans Robaldo Robbie
Robērs Róbert Roberta Róberta Robertas Robertina Robertīne Roberto Roberts Robi Robija Robijs Robina
Robinas Robins Robiya Róbjörg Robson Robyn Rocco Roch Rochelle Rocio Rocío Rodan Roderick Roderik
Roderyk Rodiano Rodica Rodijs Rodion Rodions Rodmundur Rodolfo Rodoljub Rodolphe Rodoslav Rodrick
Rodrigas Rodrigue Rodrigues Rodžers Roel Roēna Rogate Rogelio Rogério Rogers Rógvi Rohan Rohana
Rohini Rohit Roi Rói Roigáivo Roj Rojs Rokas Rokhaya Rokia Rokijs Roko Roksana Roksanda Roksolan
Roksolana Rókur Rolanda Rolandas Rolande Rolands Rolāns Rólant Rolanta Rolfas Rolfo Rolijs Rolita
Rollin Romain Romalda Romalds Róman Romana Romanas Romanda Romands Romane Romānija Romanița Romano
Romans Romāns Romants Romāra Romas Romass Romė Romee Romena Romēna Romēns Roméo Rómeó Romero Romet
Rometa Romeu Romija Romilda Romina Romis Romoaldo Romola Romolo Roms Romuald Romualda Romualdas
Romualdo Romualds Romul Romulds Romulus Romunds Romuss Romuta Romvalda Romvalds Romy Ron Rona Ronak
Ronalda Ronaldas Ronalds Ronel Roni Ronî Ronijs Ronke Ronni Ronta Ronte Ronvalds Roope Roosa Rorí
Rorijs Rory Rós Rósa Rosalba Rosalee Rosalia Rosalina Rosalind Rósalind Rosalinda Rosalinde Rosalino
Rosalyn Rosamond Rosamunda Roşan Rosana Rosanna Rósanna Rósant Rósar Rosaria Rosario Rósberg
Rósbjörg Rósborg Roscoe Rosel Róselía Roselin Roseline Rosella Roselyn Rósenberg Rosendo Rosetta
Rosey Rósey Rósfríður Róshildur Rosi Rósi Rosie Rósinberg Rósingur Rósinkar Rósinkara Rósinkrans
Rósinkransa Róska Róslaug Róslín Róslind Róslinda Rosma Rosman Rósmann Rosmarie Rósmary Rósmarý
Rosmunda Rósmunda Rósmundur Rósný Rosolino Rossana Rossella Rossie Rostams Rostislav Rostislava
Rostislavas Rostislavs Rostyslav Rostyslava Rosvita Roswitha Rotaru Rotimi Rovena Rovēna Rovens
Rowland Roxana Roxane Roxanna Roxanne Roxelana Roxette Roxy Royce Roza Róza Róża Rozalia Rozália
Rozálie Rozalija Rozālija Rozalina Rozalinda Rozamunda Rozana Roze Rožė Rozella Rozemarija Rozina
Rozita Rozīte Roziya Rozmarija Rozvita Ru-A Ruāna Rúbar Rubekur Rubén Rúben Rubenas Rubens Rubiano
Rubie Rúbý Rubye Ruchi Rudiards Rūdis Rudīte Rúdólf Rudolfa Rudolfas Rudolfina Rudolfína Rudolfo
Rudolfs Rūdolfs Rudolph Rudra Rudy Ruedi Rufas Rufina Rufinas Rufino Rufo Rufus Ruggero Rugilė
Ruhsar Rûken Rukhmani Rukmin Rumena Rún Rúna Rúnar Rúndís Rúnhildur Runi Rúni Runjhun Runný Runólfur
Rupal Rupert Rupertas Ruperto Rupesh Ruprecht Rúrí Rurik Rúrik Ruriks Rusanda Rūsiņš Ruslan Ruslana
Ruslanas Ruslands Ruslāns Rusman Rusnė Russel Rustam Rustams Rūstė Rusudana Rút Rūte Rūtelė Rūtenė
Rūtenis Ruthie Rūtilė Rutilo Rūtiņa Rútur Ruusu Ruusuvuori Ruxanda Ruxandra Ruža Ruzanna Ruze Ružena
Růžena Ružica Ryad Ryann Rüçhan Rüdiger Rükneddin Rylan Rylee Ryleigh Ryley Rym Rynning Ryšardas
Rüştü Ryszard Ryta Rytas Rytautas Rytė Rytis Rüya Rüzgar Röðull Röfn Rögn Rögnvald Rögnvaldur
Rögnvar Rökkvi Röskva Röya Raassina Sa-Rang Sába Şaban Sabar Sabatino Sabato Sabazio Sabele Sabena
Sabína Sabīna Sabinas Sabīne Sabino Saboxat Saboxon Sabri Sabrína Sabrīna Sabrine Sabryna Sacha
Sachin Sacid Şadan Sadar Sadberk Sadettin Sadi Sadie Sadina Sadio Sadiq Sadık Sadok Sadoqat Sadri
Sadriddin Sadullah Sadye Sae-Bom Sae-Mi Saebom Saemi Saèr Safae Saffet Saffiro Saffo Şâfi Safiatou
Safiétou Safina Safír Safira Safo Safouan Safouane Safura Sagar Sagarmatha Sagita Şahap Sahil Şahin
Şahinalp Şahnur Şahsuvar Şahsüvar Sai Saia Saïd Saīds Saiful Saige Saigits Saija Saikko Saila
Sailita Saim Saimona Saimons Şaiq Saira Sairis Sairita Saiva Saivis Sakalas Sakari Sakarías Sakarja
Sakina Şakir Sâkıp Sakkeus Šakota Saksija Sakti Saku Sakudievvá Sakura Saladin Saladino Salamon
Salamons Šalamoun Salbjörg Saldís Salė Šale Salgerður Saliamonas Salif Salih Salim Salimah Salimata
Salimatou Salimona Salimonija Salimons Salín Salína Saliou Salka Sallie Sallija Sallijs Salmann
Salmone Šalna Šalnė Salný Saloh Salome Salomé Salomè Salomë Salóme Salomea Salomeja Salomėja
Salomena Salomey Salomija Salomo Salómon Sálomon Salomone Salomons Šalomoun Salsabila Salustio
Salvar Salvatore Salvė Salvija Salvijs Salvijus Salvinija Salvis Salvör Salwa Salwator Saly Sâm
Sámal Samandar Samanta Samdhong Samed Sameedha Sameer Sameera Samia Samiah Samih Şamil Samim Samīra
Samirs Samiya Sammie Sammu Sammul Sámmul Sammy Samo Sámo Samona Sampo Samsonas Samsons Samsul Samu
Samuël Samúel Sámuel Samuela Samuele Samuelis Samuels Samuēls Samuil Samuilas Samuilo Samukelisiwe
Samuli Sámur Samvels Samy Šana Sancho Sančo Sandars Sandi Sandija Sandijs Sandile Sandis Sandita
Sando Sándor Sandors Šandors Sandras Sandri Sandrine Sandrino Sandris Sandrīte Sandro Sandrs Sandu
Sandus Sanduss Sanele Sanem Saneta Sanford Sáng Sang-Cheol Sang-Ho Sang-Hun Sang-Hyeon Sang-Jun
Sang-Min Sang-Myeong Sang-Seon Sang-Su Sang-U Sang-Uk Sang-Yun Sangcheol Sangho Sanghun Sanghyeon
Sangjun Sangmin Sangmyeong Sangrita Sangseon Sangsu Sangu Sanguk Sangvids Sangyun Sanija Sanijs
Sanita Sanjay Sanjin Sanlija Sánná Sanni Sannija Sanobar Sansone Santana Santara Santaras Sante
Santeri Santía Santija Santijs Santina Santino Santis Santoss Santra Santtu Sanya Sânziana Sanaa
Saodat Saphira Sapiente Sapna Sáppatbáddi Sára Sāra Sárábuolžžat Sarada Sáráhkká Sarak Sarala Sarang
Şarani Saraswati Sárávuopmi Sarbello Sardor Sare Sarepta Sarika Sarilla Sarina Sarína Sarisha Sarita
Šárka Sarla Šarlota Šarlote Sarme Sarmis Sarmīte Saroja Sarp Sarra Sartika Sārtīte Šarūnas Šarūnė
Sarvar Sarve Sarvin Sarvinoz Saša Sascha Sasha Saskia Saskie Sašo Sašša Satine Satish Satishwar
Šatrija Satu Saturniano Saturnin Saturnino Satya Satyen Sauga Saul Saúl Saulceris Saulcerīte Saule
Saulė Saulena Saulenė Saulenis Saulgaida Saulgaitis Sauli Saulis Saulīte Saulius Saulo Saulstarīte
Saulstars Saulus Sauļus Saulutė Saulvedis Saulvija Saulytė Saurabh Sauveur Sáva Savanah Savaş Šavel
Savelij Savelijs Saverio Saveta Savi Savin Savina Savinien Savino Savion Savita Savka Savko Sávlos
Savo Savva Savvatij Saxi Saxida Saxo Saxona Şayan Sayda Sayyora Sazdana Scarlett Scholastika
Scholastique Schuyler Scipio Scolastica Scottie Scotty Se-A Se-Bin Se-Eun Se-Hui Se-Hun Se-Hyeon
Se-In Se-Jun Se-Rin Se-Won Se-Yeon Se-Yeong Se-Young Šealtiel Seamus Sebaot Sebas Sebastián
Sebastían Šebastián Sebastiana Sebastiano Sebastians Sebastião Sebastien Sébastien Sebastijan
Sebastijans Sebastijonas Sebastiaan Sebastjan Sebastjans Sebedeus Sebestian Sebin Şebnem Şecaeddin
Seçil Seçkin Seckou Seconda Secondiano Secondina Seda Sedef Sedekias Sedolf Sedrick Sedrik Sedriks
Seema Seeun Sef Sefanía Sefanias Sefar Sefer Seff Şefik Sefora Seghei Segilola Ségolène Seher
Şehlevent Şehrazat Sehui Sehun Sehyeon Seifur Seija Šeila Šeilija Seimanis Seimur Sejun Sekana
Sekinat Sekou Sékou Sekula Sekundus Selahattin Selak Şelale Selami Selcan Selçuk Selda Šelda Seldzis
Šelef Selēna Séléna Selène Selga Sēlija Selim Selin Selīna Seline Selita Selivan Seliverst Selka
Sellija Šellija Sello Selvaggia Selvi Selvijs Selvīns Selvis Selyan Sema Semas Semenica Semih Semion
Semionas Semions Semiramide Semjon Semjons Semplicio Sempronio Semra Şemsi Semybor Senad Senay Şenay
Senda Sendija Sendijs Sendra Seneca Şener Senesio Şengül Senía Senija Senne Şennur Senofonte Şenol
Senta Sentis Seo-A Seo-Bin Seo-Eun Seo-Ha Seo-Ho Seo-Hu Seo-Hui Seo-Hyeon Seo-In Seo-Jeong Seo-Jin
Seo-Jun Seo-Jung Seo-Rin Seo-U Seo-Won Seo-Yeon Seo-Yeong Seo-Young Seo-Yul Seo-Yun Seobin Seoeun
Seoha Seoho Seohu Seohui Seohyeon Seoin Seojeong Seojin Seojun Seojung Seok-Hyeon Seokhyeon Seol-A
Seola Seon-Ho Seon-Jeong Seon-Jung Seon-U Seon-Yeong Seon-Yeop Seon-Young Seon-Yul Seong-Bin
Seong-Eun Seong-Gon Seong-Ho Seong-Hun Seong-Hyeon Seong-Jin Seong-Jun Seong-Mi Seong-Min
Seong-Ryeong Seong-Su Seong-U Seong-Won Seong-Yun Seongbin Seongeun Seonggon Seongho Seonghun
Seonghyeon Seongjin Seongjun Seongmi Seongmin Seongryeong Seongsu Seongu Seongwon Seongyun Seonho
Seonjeong Seonjung Seonu Seonyeong Seonyeop Seonyoung Seonyul Seorin Seowon Seoyeon Seoyeong
Seoyoung Seoyul Seoyun Sep Sephora Sepp Seppe Seppo Septi Septíma Şerafettin Serafim Serafima
Serafims Serafin Serafín Serafina Serafína Serafinas Serafino Serah Seraina Seram Serap Séraphin
Serapinas Serapione Șerban Serbülent Serdar Şeref Seren Séréna Serenus Sergei Sergej Sergejs
Sergejus Sergen Sergey Serghei Sergi Sergijus Sérgio Sergiu Sergiusz Sergo Serhad Serhan Serhat
Serhii Serhij Şerif Sérine Serlana Sermet Şermin Serpil Serse Sertaç Sertap Serubbabel Servác Şervan
Servidio Serviliano Servin Seržas Seržs Sesar Seselía Sesil Sesilía Sesselía Sesselja Sessilía Sesto
Sethil Settar Settimio Setya Seul-A Seul-Gi Seula Seulgi Seung-A Seung-Bin Seung-Chan Seung-Ho
Seung-Hu Seung-Hun Seung-Hwan Seung-Hyeon Seung-Jae Seung-Ju Seung-Jun Seung-Min Seung-U Seung-Won
Seung-Yeon Seung-Yu Seung-Yun Seunga Seungbin Seungchan Seungho Seunghu Seunghun Seunghwan
Seunghyeon Seungjae Seungju Seungjun Seungmin Seungu Seungwon Seungyeon Seungyu Seungyun Seval
Sevara Sevastjan Sevda Severa Severas Severiano Severija Severín Séverin Severina Severīna Severinas
Severine Séverine Severino Severins Severīns Severjans Severo Sevgi Sevil Sevim Sevinç Şevket Şevki
Sevtap Şevval Seweryn Sewon Şêxmus Şeyban Şeyda Seydou Seye Seyed Seyeon Seyeong Seyfettin Seyfi
Seyfullah Şeyma Seynabou Seyoung Seyyit Səbinə Şəhriyar Sfiso Shahboz Shahobiddin Shahriyor Shahzod
Shaï Shaïly Shaïma Shaina Shaïna Shaira Shakila Shakira Shakti Shakuntala Shalewa Shamsiddin Shana
Shane Shanel Shanelle Shani Shania Shanice Shanie Shaniya Shankar Shanna Shannon Shanon Shantanu
Shanti Shany Sharad Sharda Shari Shashank Shashi Shashikala Shaun Shavnil Shawn Shawna Shayan
Shaylee Shayma Shayna Shayne Shchastyslav Shchek Shea Sheela Sheetal Shefqet Shekoni Sheldon Shelia
Shelley Shemar Shemsije Sher Sheri Sheridan Sherine Sherlock Sherly Sherman Sherri Sherwood Sheryl
Sherzod Shirel Shirine Shivakari Shobha Shobhana Shodiyor Shola Sholastika Sholostika Shresth
Shresthi Shreya Shreyashi Shridevi Shrishti Shubha Shubhaprada Shukrulloh Shwet Shweta Shyann
Shyanne Shyrel Si-A Si-An Si-Eun Si-Heon Si-Ho Si-Hu Si-Hun Si-Hwan Si-Hyeon Si-Jun Si-On Si-U
Si-Wan Si-Won Si-Yeon Si-Yul Si-Yun Sía Siana Siandra Sianta Siao Siara Siāra Šiaurys Sibel Sibilė
Sibilla Sibongile Sibusiso Sibyla Sico Sicuro Sidars Sidas Siddarth Siddharth Siddhi Siddhran Sidija
Sidiq Sidnejs Sidney Sidnija Sidoine Sidon Sidonia Sidónia Sidonie Sidonija Sidonio Sidor Sidoras
Sidors Sidra Sidy Siebe Siegbert Siegfried Sieglinde Siegmund Siegrid Siem Sien Siënna Siep Sierge
Siêu Sieun Sif Sifiso Sifjon Sigbergur Sigbert Sigbjartur Sigbjörn Sigdis Sigdís Sigdór Sigdóra
Sigebert Sigeta Sigfastur Sigfinnur Sigfredčievra Sigfreður Sigfríd Sigfríð Sigfrida Sigfrido
Sigfríður Sigfús Siggeir Siggerður Sighvatur Sigija Sigis Sigismond Sigismondo Sigismund Sigismunds
Sigita Sigitas Sigits Sigizmund Sigizmundas Sigizmunds Sigjón Siglaugur Sigleif Siglinda Siglinde
Sigmann Sigmar Sigmārs Sigmunda Sigmunds Sigmundsdóttir Sigmundur Signar Signeja Signejana Signese
Signhildur Signija Signijs Signis Signita Signy Signý Signysullot Sigords Sigri Sigrið Sigrida
Sigrīda Sigríður Sigrija Sigríkur Sigrún Sigrūna Sigrunn Sigsteinn Sigþór Sigþóra Sigþrúður
Sigtryggur Sigtýr Sigunds Sigur Sigurást Sigurásta Sigurbaldur Sigurbára Sigurberg Sigurbergur
Sigurbirna Sigurbjarni Sigurbjartur Sigurbjörg Sigurbjörn Sigurbjört Sigurborg Sigurbrandur Sigurða
Sigurdís Sigurdór Sigurdóra Sigurdríf Sigurdrífa Sigurds Sigurður Sigurey Sigurfinna Sigurfinnur
Sigurfljóð Sigurgeir Sigurgeira Sigurgestur Sigurgísli Sigurgrímur Sigurhanna Sigurhans Sigurhelga
Sigurhildur Sigurhjörtur Sigurjón Sigurjóna Sigurkarl Sigurlás Sigurlaug Sigurlaugur Sigurleif
Sigurleifur Sigurliði Sigurlilja Sigurlín Sigurlína Sigurlinn Sigurlinni Sigurmann Sigurmar Sigurmon
Sigurmunda Sigurmundur Sigurnanna Sigurnýas Sigurnýjas Siguroddur Siguróli Sigurósk Sigurpáll
Sigurrós Sigursteina Sigursteinn Sigursveinn Sigurþór Sigurþóra Sigurts Sigurunn Sigurvaldi
Sigurveig Sigurvin Sigurvina Siguta Sigute Sigutė Sigvalde Sigvaldi Sigvaldur Sigvards Sigvarður
Sigvars Sigvarts Sigyn Şihab Şihabeddin Siham Sihem Siheon Sihun Sihvo Sihwan Sihyeon Siim Şiir
Siiri Siivár Sijanda Sijuade Sijun Sikká Sikstas Sila Şîlan Silantij Silards Šilė Silfa Silfá
Silfrún Silga Silja Silka Silla Silli Siloe Silvan Silván Silvana Silvána Silvano Silvars Silvère
Silverija Silverijus Silverio Silvers Silvester Silvesters Silvestr Silvestra Silvestras Silvestris
Silvestro Silvestrs Silveta Silvi Silvía Sílvia Silvian Silviana Silvie Silvija Silvijus Silvio
Silvis Silvita Silviu Silvius Silvo Silvurlín Sîma Simana Sīmanis Simão Simas Šime Simea Simeon
Siméon Simeona Simeonas Simeone Simeons Simeun Simeuna Simge Simi Šimi Similoluwa Simina Simion
Simions Simisola Simit Simka Simmon Simón Símon Šimon Šimona Simonas Simoneta Simonetta Símonía
Simonida Simoniva Simons Simphiwe Símun Šimun Sin-Ae Sin-U Šinab Sinae Sinan Şinasi Sinatra Sinda
Sinđa Sinđel Sindija Sindijs Sindisiwe Sindri Sinem Sinenhlanhla Sinervo Sinesio Sinfronio Singa
Singita Singrita Singūna Singurs Sinică Sinikka Sinilga Siniša Sinita Sinja Sinkler Sinklitikija
Sinope Sinta Sintė Sinti Sintia Sintija Sintijs Sîpan Siphephelo Siphiwe Sipho Siphokazi Şir
Sirdsvalda Sirdsvaldis Sirdvalda Siré Sireno Sirgurđur Siria Siriano Siricio Sirið Širiija Sirill
Şîrîn Sirine Sirineu Sīringa Sirio Sirish Sirje Sirkka Širleja Sírnir Siro Sirojiddin Sirpa Sirra
Sirrý Siru Sírus Sirvydas Sísí Siska Sissal Sisto Sisyfos Síta Sitara Sithembiso Siti Siur Siuzana
Sívar Sivi Sivija Sivvar Siwan Siwon Sixt Sixte Sixtine Sixtus Siyabonga Siyanda Siyeon Siyul Siyun
Sizakele Sizani Sizwe Sıdkı Sıla Sırrı Sjafnar Sjoerd Sjors Sjtsjastyslav Sjtsjek Sjúrði Sjúrður
Sjuzana Sjuzanna Sjöfn Skafti Skaidra Skaidre Skaidrė Skaidris Skaidrīte Skaidrius Skaiste Skaistis
Skaiva Skalmantas Skalvė Skalvis Skamandros Skapti Skarlet Skarleta Skārleta Skarphéðinn Skarpheiður
Skaudris Skefill Skeggi Skeuas Skíði Skikda Skinfakse Skirgaila Skirgailė Skirma Skirmanta
Skirmantas Skirmantė Skirne Skírnir Skjöldur Skofti Skolastika Skolestika Skolostika Skomantas
Skorosav Skorosava Skorri Skugga Skuggi Skúla Skuld Skúli Skúlína Skúta Skyla Skylar Skær Skæringur
Slađan Slađana Sladoje Slamet Slanda Sláva Slavek Slávek Slavěna Slavenko Slaviboj Slavibor Slavica
Slaviša Slavka Slávka Slavko Slavna Slavo Slavoboj Slavoj Slavojka Slavoliub Slavoljub Slavomil
Slavomila Slavomir Slavomír Slavomíra Slavomyr Slavuj Slincraze Slinning Slobodan Slobodanka Šlumpi
Smaida Smaidiņa Smaidīte Smaidonis Smaidra Smailis Smaranda Smári Smeralda Smiður Smiiana Smijana
Smilga Smilja Smiljan Smiljana Smiljka Smiljko Smilla Smiltė Smirre Smita Smoljan Smoljana Smoljka
Smuidra Smuidris Smuidrīte Smyrill Snaigė Sname Sneha Snejana Snežana Sņežana Snežanna Sņežanna
Sniedze Sniedzīte Sniegė Sniegena Snieguolė Sniga Snizhan Snizhana Snizjan Snizjana Snjáfríður
Snjáka Snježana Snjófríður Snjóki Snjólaug Snjólaugur Snjólfur Snorra Snorri Snót Snæbjartur
Snæbjörg Snæbjörn Snæbjört Snæborg Snæbrá Snædís Snæfríður Snæhólm Snælaug Snælaugur Snær Snæringur
Snærós Snærún Snæþór Snævar Snævarr So-Dam So-Eun So-Hui So-Hyeon So-I So-Jeong So-Jung So-Mi So-Min
So-Won So-Yeon So-Yeong So-Young So-Yul So-Yun Soběslav Soběslava Sobit Soccorso Socrate Sodam Sodiq
Soeun Sofe Soffanías Soffía Sofía Sofiane Sofiia Sofija Sofiya Sofja Sofokles Sofon Sófónías Sofron
Sofronia Sofronie Sófus Sofya Sohan Sohane Sohib Sohui Sohyeon Soila Soini Sointu Sojeong Sojung
Soka Sokhna Soko Sokrat Sokrates Sókrates Sól Sóla Solal Solange Solanža Sólberg Sólbergur
Sólbjartur Sólbjörg Sólbjörn Sólbjört Sólborg Sólbrá Sólbrún Soldatkin Sóldís Sóldögg Soledad Soleh
Solène Solenn Sóley Sólfríður Sólgerður Sólhildur Sólimann Sólín Soline Solita Sólkatla Sóllilja
Sólmar Sólmundur Sólný Solocone Solohub Solomeja Solomiia Solomija Solomonija Solomons Sólon Sólrós
Sólrun Sólrún Solrunn Solumeja Sólvá Solvega Solvēga Sólveig Solveiga Sólver Solveta Solvija Sólvin
Solvis Solvita Sólvör Somin Somnath Somu Sơn Soňa Soņa Sónata Sondars Sondris Soneta Sonetas Sông
Songül Sonia Sônia Sonija Sonita Sonjá Sonni Sonning Sonný Sonya Soof Sopatros Sophanías Sophia
Soraia Sorana Soraya Soren Sorenta Soriana Sorin Sorina Sosipatros Sostene Sosteneo Sostrato Sotera
Sotira Souleyman Souleymane Soumaya Sowande Sowon Soyeon Soyeong Soyoung Soyul Soyun Spanne Spano
Spārīte Spartaco Spartak Spartaks Spartakus Spasenija Spasoja Spasoje Spēkonis Špela Spencer
Speranța Speranza Speranzio Spīdola Spiridon Spirydion Spodra Spodris Spodrīte Spói Spomenka Sporði
Spricis Spulga Spytihněv Srbijanka Srbislav Srboljub Srboslav Srđa Srdan Srđan Srećan Srećko Srečko
Sredoja Sredoje Sreten Sretko Srinivasan Srna Stacey Stacy Stajka Staldzis Stamena Stamenka Stamenko
Stanača Stanava Stanca Stancu Stanica Stanija Stanimir Stanimír Staniša Stanisav Stanisava Stanislao
Stanislas Stanislav Stanislava Staņislava Stanislavas Stanislavs Staņislavs Stanisław Stanislova
Stanislovas Stanko Stanleygoržžit Stanoja Stanoje Stanojka Stanojko Stanojla Stanojlo Stanton
Stanyslava Stapi Starkaður Starri Staš Staša Stasė Staselė Stasija Stasius Stasja Stass Šťasta
Stasys Stáza Stef Štef Stefa Stefán Štefan Ștefan Stefana Ștefana Stefanas Stefania Stefanía
Štefánia Ștefania Stefanīda Stefanie Stefanii Stefanij Stefanija Stefānija Štefanija Stefánný
Stefano Stefans Stefāns Stefanus Stefany Stefen Steffan Steffi Štefka Stefnir Steidzīte Steiga
Steinarr Steinārs Steinbergur Steinbjörg Steinbjörn Steinborg Steindís Steindór Steindóra Steiney
Steinfinnur Steinfríður Steingerður Steingrímur Steinhildur Steini Steinkell Steinlaug Steinmann
Steinmar Steinmóður Steinn Steinólfur Steinrós Steinrún Steinröður Steinþór Steinþóra Steintóra
Steinulf Steinunn Steinvarður Steinvör Stelian Steliana Steluta Steluța Stenlijs Stepan Štěpán
Štěpána Stepanas Stepanida Stepanīda Stepānija Štěpánka Stepans Stepas Stepė Stephane Stéphane
Stephania Stéphanie Stephanus Stephany Stephen Stephon Stephaans Steponas Stepons Stêr Sterre Stevan
Stevica Stevie Stevo Stewart Stígheiður Stígrún Stígur Stijn Stiliano Stína Stīna Stīne Stipan
Stiriaco Stirnir Stīvens Stjarna Stjepan Stoić Stoin Stoisava Stoja Stojadin Stojak Stojan Stojana
Stojanka Stojka Stojko Stojmen Stojmír Stojna Stojša Stormur Stórólfur Stozhar Stozjar Strahinja
Strainja Strauja Straumīte Strauta Stribor Sturlaugur Sturri Styrbjörn Styrgerður Styrkár Styrmir
Styrr Su-A Su-Bin Su-Ho Su-Hyeok Su-Hyeon Su-In Su-Jeong Su-Ji Su-Jin Su-Jung Su-Min Su-Ran Su-Won
Su-Yeon Suat Subhash Subhashini Subhasini Subhi Subin Subodh Subomi Sucheta Suci Sude Sudeva Sudi
Suelen Suélen Sueli Suellen Suffía Suhayl Suhrob Suhyeok Suhyeon Sujata Sujeong Sujin Sujujujjá
Sujung Sukriti Súla Sulamita Sulamīte Sulaymon Şule Sulo Sulton Suma Suman Sumarliði Sumarlína
Sumarrós Sumayyah Šumenko Sumin Sumit Sumitra Sun-Gi Sun-Hang Súna Sunay Sunčica Sung-Bin Sung-Eun
Sung-Gon Sung-Ho Sung-Hun Sung-Hyeon Sung-Jin Sung-Jun Sung-Mi Sung-Min Sung-Ryeong Sung-Su Sung-U
Sung-Won Sung-Yun Sungbin Sungeun Sunggon Sungho Sunghun Sunghyeon Sungi Sungjin Sungjun Sungmi
Sungmin Sungryeong Sungsu Sungu Sungwon Sungyun Sunhang Súni Sunita Sunnefa Sunneva Sunníva Sương
Supatra Supriya Šur Suraj Suran Surano Sururi Surya Suryakant Suryakanta Suryakantam Súsan Susana
Susann Susánná Súsanna Sushant Susheel Sushil Sushma Sushmita Susie Sussu Šutan Suus Suvi Suwon
Suyeon Suyuna Suzan Suzana Suzanna Suze Suzie Suzon Svafa Svafar Sváfnir Svaja Svajonė Svajūnas
Svajus Svali Svalrún Svanbergur Svanbjörg Svanbjörn Svanbjört Svanborg Svandís Svaney Svanfríður
Svangeir Svanheiður Svanhilda Svanhildur Svanhólm Svanhvít Svani Svanlaug Svanlaugur Svanmundur
Svanna Svanrós Svanþór Svanþrúður Svanur Svatava Svatoboj Svatobor Svatomír Svatopluk Svatoslav
Svatoslava Svava Svavar Sveatoslav Svebor Sveina Sveinberg Sveinbjartur Sveinbjörg Sveinbjörn
Sveinborg Sveindís Sveiney Sveinfríður Sveingerður Sveinhildur Sveinjón Sveinlaug Sveinlaugur
Sveinmar Sveinn Sveinrós Sveinrún Sveinsína Sveinþór Sveinungi Sveinur Sveinveig Svenis Svenja
Svenning Svenningur Svens Sverri Sverrir Sveta Svetibor Svetislav Svetislava Světla Světlana
Světluše Svetolik Svetoljub Svetomir Svetorad Svetoslav Svetoslavs Svetozar Svetozár Sviatopolk
Sviatoslav Sviatoslava Sviatoslavas Šviesa Šviesė Svit Svitlana Švitrigaila Švitrigailė Sviturno
Svjatopolk Svjatoslav Svjatoslava Svjatoslavs Svjetlana Svätopluk Svölnir Svörfuður Swann Swapnil
Swara Swarnalata Swarup Swassane Swati Swen Sweta Swetlana Syahrini Sybilla Sybille Syble Sydnee
Sydni Sydnie Süheyl Şükrü Süleyman Sylgja Sylke Sylva Sylvain Sylvestre Sylvía Sylviane Sylvie
Sylwester Sylwia Synneva Synnevor Synook Synzygos Syrine Sýrus Szabina Szabolcs Szandra Szczepan
Szervác Szofi Szofia Szófia Szonja Szymon Sæberg Sæbergur Sæbjörg Sæbjörn Sæbjört Sæborg Säde Sædís
Sæfinna Sæfríður Sæhildur Sæi Sælaug Sælaugur Sæmann Sæmunda Sæný Særós Særún Sæsól Sæþór Sæunn
Sævald Sævaldur Sævar Sævarr Sævin Sævör Sölmundur Sölva Sölvar Sölvey Sölvi Sölvína Sönke Sörli
Saadat Saadi Saar Tábata Tabea Tabeed Tabita Tabite Tabitha Tabris Taceddin Tacjana Tadas Taddeo
Taddeus Tade Tadeáš Tadej Tadeja Tadeo Tadeušas Tadeušs Tadija Tae-Eun Tae-Geon Tae-Gyeong Tae-Ha
Tae-Ho Tae-Hui Tae-Hun Tae-Hwan Tae-Hyeon Tae-I Tae-In Tae-Jun Tae-Min Tae-O Tae-Ri Tae-Rin
Tae-Seong Tae-Sung Tae-U Tae-Yang Tae-Yeon Tae-Yeong Tae-Young Tae-Yul Tae-Yun Taeeun Taegeon
Taegyeong Taeha Taeho Taehui Taehun Taehwan Taehyeon Taein Taejun Taemin Taeri Taerin Taeseong
Taesung Taeyang Taeyeon Taeyeong Taeyoung Taeyul Taeyun Taghreed Tagils Tahirs Tahlia Tahmina Tahsin
Tài Taib Taīda Taide Taika Taila Taimira Taïna Tainara Taís Taïs Taisa Taisia Taisiia Taisija Taisto
Taive Taivo Taiwo Taj Tajana Tajda Tajisija Takalani Tāla Talat Tālavs Talay Tāle Talea Talha Talia
Talía Talija Tālija Talip Tālis Talita Tālivalda Tālivaldis Tālivalds Tālrids Tālrita Tālrits
Tālrīts Tāls Tālvaldis Talya Tâm Tamar Tamāra Tâmara Tamārs Tamás Tamerlan Tami Tamia Tamino Tammaro
Tammo Tamošius Tampico Tân Tấn Taņa Táňa Tanacko Tanasije Tanay Tancrède Tancredi Tandri Tanel
Taneli Tanguy Tanía Tanirika Tanita Tanju Tankosa Tankosava Tankred Tansu Tantri Tanuja Tanushree
Tanushri Tanyeli Tao Tapan Tapani Tapio Taras Tarasas Tarass Tarcisio Tarfur Tari Tarik Tarık Tarja
Tarkan Tarmo Tarquinia Tarsilla Tarso Taru Tarun Taryn Tarzan Tasa Tasdik Tasha Taşkın Tasneem
Tasnime Taswir Tất Taťána Tate Tatiane Tatjana Tatomir Tatu Tatum Tatyana Taufan Taufik Taunis Tauno
Taura Tauras Taurean Taurin Tautė Tautginas Tautmīlis Tautrimas Tautvaldis Tautvaris Tautvydas
Tautvydė Tavares Taya Tayfun Tayler Tayyar Taziana Taziano Tazio Teagan Tebogo Teboho Tecla Tedas
Tedi Tedijs Tedis Teea Teemu Teena Teguh Teija Teije Teijo Teika Teiksma Teisius Teisutis Teitný
Teitur Tej Teja Tejas Tejaswani Tejumola Tekin Tekinalp Tekla Teklė Tektronix Telchide Teldijs
Telemaco Telesforas Telesfors Telica Tellervo Telma Telmo Temel Temidayo Temistocle Temitope Tena
Tenho Tenis Téo Teobald Teobaldo Teobalds Teodata Teoderik Teodolinda Teodora Teodoras Teodorik
Teodoro Teodors Teodosia Teodosije Teodosio Teodoto Teodoz Teodozie Teofan Teofil Teofila Teofīla
Teofile Teofilė Teofīlija Teofilis Teofilos Teofils Teogene Teohari Teoman Teona Teopompos Teovils
Teppo Tera Terah Terenc Terence Terencius Terencjusz Terentij Terentijus Terenzio Teresa Terēsa
Teresė Terēse Teresía Teresija Terēsija Teresina Tereza Terēza Tereze Terēze Terézia Terezie
Terezija Terēzija Terhi Terho Teri Terijs Terji Tero Terrance Terrell Terrence Terri Terrill Terttu
Tertuliano Tertullus Tervo Terzo Tešan Tesauro Teseo Teseus Tesifonte Tesnim Tesnime Tespis Tessa
Tessália Tessie Tetiana Tetjana Teudas Teudosia Teun Teunis Teusina Teuvo Tevfik Tevhid Tevin Tevž
Tezcan Tezel Tezer Tərlan Thabang Thabisa Thabiso Thabo Thạc Thạch Thad Thaddeus Thadie Thái Thaís
Thaïs Thalea Thales Þalía Thalissa Thalita Thắm Thamsanqa Thandeka Thandi Thando Thăng Thắng
Þangbrandur Thành Thanina Thảo Thapelo Tharald Thất Thato Thế Thể Théa Þeba Thekla Themba Thembi
Þengill Théo Theobald Theoderik Þeódís Theodór Theódór Theodóra Theódóra Þeódóra Théodora Theodore
Théodore Theodorik Théodose Theodosie Theofan Theofil Theofila Theophane Théophane Theophile
Théophile Théophraste Theotime Theresa Therèse Thérèse Theresia Theron Thêu Theunis Theuns Þeyr
Thiago Thibaud Thibault Thibaut Thibert Thibo Þiðrandi Þiðrik Thiên Thiện Thierno Thierry Thies
Thiếu Thiều Thiệu Thije Thijmen Thijn Thijs Thilo Thịnh Þinur Thirza Þjálfi Þjóðann Þjóðbjörg
Þjóðbjörn Þjóðgeir Þjóðhildur Þjóðleifur Þjóðmar Þjóðólfur Þjóðrekur Þjóðvarður Þjóstar Þjóstólfur
Thơ Thọ Thoa Thoại Thobeka Thời Þoka Thông Thống Thór Þór Þóra Thoralv Þóranna Þórar Þórarinn
Þórarna Thorben Thorberg Þorberg Þorbergur Þórbergur Þorbjörg Þórbjörg Þorbjörn Þórbjörn Þorbrandur
Þórða Þórdís Þórður Þórelfa Þórelfur Þórey Þorfinna Þorfinnur Þórfríður Þorgarður Þorgautur Thorge
Thorgeir Þorgeir Þorgerður Þorgestur Þorgils Þorgísl Thorgny Þorgnýr Þórgnýr Þorgríma Þorgrímur
Þórgrímur Þórgunna Þórgunnur Þórhaddur Þórhalla Þórhalli Þórhallur Þórhanna Þórheiður Thorhild
Þórhildur Thorill Þórir Þorkatla Þórkatla Þorkell Thorkil Þorlákur Þorlaug Þórlaug Þorlaugur
Þórlaugur Þorleif Þórleif Þorleifur Þórleifur Þorleikur Þórlindur Þormar Þórmar Þormóður Þormundur
Þórmundur Þórný Þórodda Þóroddur Þórólfur Þórormur Þorri Þorsteina Þórsteina Þorsteinn Þórsteinn
Þórsteinunn Þorstína Þórstína Þórunn Þorvaldur Þorvar Þorvarður Þórveig Þórvör Þórörn Þrá Þráinn
Þrándur Þrastar Thrine Thrond Þróttur Þrúða Þrúðmar Þrúður Þrymur Þröstur Thư Thụ Thuần Thuận Thuật
Thúc Thực Thục Þúfa Þula Thulani Thulisile Thune Thương Thường Thượng Þura Þurí Þuríður Thurman Þurý
Thúy Thùy Thủy Thụy Thuyết Þyri Þyrí Þyrnir Þöll Tía Tiago Tian Tiana Tianna Tibaldo Tibbe Tiber
Tiberia Tiberijus Tiberio Tiberiu Tibo Tibor Tíbrá Tiburcius Tiburzio Tích Tichomil Tichomír Tichon
Ticone Tidiane Tíðrikur Tieme Tiên Tiến Tiền Tiển Tiếp Tierra Tiểu Tiguida Tihomir Tihons Tiia Tiina
Tiit Tiiu Tija Tijana Tijmen Tijn Tijs Tikhon Tikla Tīksma Tilda Tilen Tilija Tilio Tillija Tillman
Tillmann Tilo Tils Timas Timbul Timea Timeo Timéo Tími Timm Timmothy Timmy Timo Timofei Timofej
Timofejs Timoléon Timon Tímon Timotej Timotejs Timoteo Timoteus Tímoteus Tímóteus Timothe Timothee
Timothée Timotiejus Timotije Timotis Tims Timur Timūras Timurs Tín Tína Tīna Tinca Tince Tincuța
Tindar Tindri Tindur Tinh Tính Tịnh Tinkara Tinni Tiphaine Tira Tirill Tirone Tirsa Tirta Tirtayasa
Tirza Tisa Tístran Titas Titien Titilayo Titilope Titin Tito Titouan Tits Titus Tizian Tiziana
Tiziano Tizio Tınas Tjaldur Tjark Tjaš Tjaša Tjörfi Tjörvi Toại Toamasina Toàn Toản Tobia Tobiáš
Tobías Tóbías Tobiasz Tobijs Tobiloba Tobin Toby Tóbý Todd Todda Todor Todora Tohir Tói Tóka Toki
Tóki Tokunbo Tollakur Tolli Tolomeo Tolulope Tolunay Toluwalope Toluwani Toluwanimi Toma Tomanija
Tomaš Tomás Tomáš Tómas Tomasa Tomašas Tomáška Tomass Tomašs Tomasz Tomaž Tomi Tomica Tomijs
Tomiloba Tomislav Tomislava Tomke Tomm Tommaso Tommeliten Tommi Tommie Tomo Tomori Tôn Toņa Tonči
Tončica Tonetta Tonette Toney Toni Tonija Tonijs Tonis Tõnis Tonita Tonka Tonko Tonni Tonnin Tonning
Tõnu Tonya Toomas Toon Toplica Toprak Tór Tóra Toralfs Toralfsdóttir Toralv Tórálvur Torbjörg
Torbjörn Tórður Torey Torfey Torfheiður Torfhildur Torfi Torgerð Torgjer Tórhallur Tóri Torill
Torine Torkilsdóttir Torkjell Torkvát Torlak Torleiv Tóroddur Torolfs Torquato Torrance Torrey Tors
Torsti Torulf Torun Tórunn Tórur Torvaldur Tosca Toscane Tosco Toska Tosten Tóta Touko Toussaint
Tóva Toyip Trà Trác Tracey Trạch Traci Tracy Traian Traidenis Trajan Trajans Trajko Trâm Trầm Trân
Tráng Tranh Tranquillo Trasea Traudel Trausti Trauta Traute Trautiņa Travis Travon Trayvon Treffan
Treisija Tremaine Tremayne Tressie Trevion Trevis Treviss Trevor Trí Tricia Triển Triết Triều Triệu
Trifun Triin Trilochan Trilochana Trilok Trilokanath Trilokesh Triloki Trina Trīna Trīne Trình
Tripko Tripun Trisha Trishana Tristana Tristano Tristian Tristin Triston Trivun Trofim Trofimas
Trofims Trọng Tronn Trostan Trpimir Trpko Trú Trụ Trúc Trực Trūde Trudie Trúmann Trung Trương Trường
Trưởng Trūta Trūte Trycia Tryfos Tryggva Tryggvi Tryggvína Trygvi Trystan Tsabita Tshegofatso
Tshepiso Tshepo Tsholofelo Tsipora Tsjeslav Tsjornota Tuấn Tuana Tuddi Tudor Tudora Tudorița Tudosia
Tuệ Tufan Tugay Tuğba Tugiman Tuğrul Tuğtekin Tuhfe Tullia Tulliano Tullija Tullio Tulsi Tumas
Tumašs Tumelo Tumi Tummas Tunahan Tunar Tunay Tunç Tunçer Tùng Tuolja Tuomas Tuomo Tường Turaida
Turaids Turan Turgay Turgut Turibio Turið Turold Tūrs Tushar Tusnelda Tussio Tutku Tuukka Tuula
Tuuli Tuulikki Tuur Tuure Túy Tùy Tuyến Tuyền Tuyển Tuyết Tverdislav Tvorimir Tvrtko Twan Twila
Tybalt Tycho Tygo Tykhon Tülay Tyler Tülin Tymeo Tümer Tymish Tymisj Tymofii Tymofij Tymon Tymoteusz
Týr Týra Tyrannos Tyree Tyreek Tyrel Tyrell Tyrese Tyrfingur Tyrique Türkan Türkay Türker Türkeş
Tyron Týrur Tyshawn Tyson Tytti Taahid Taavi U-Bin U-Chan U-Hyeon U-Jin U-Ju U-Jun U-Seong U-Sung
U-Yeong U-Young Ubaldas Ubaldo Ubavka Ubaydulloh Ubbi Ubertino Uberto Uchan Uchita Uchqun Uda Udai
Uday Úddi Udit Ūdrys Ueli Ufuk Uga Uggi Uģis Uglješa Ugnė Ugnius Ugo Ugolina Ugolino Uguccione Ugur
Uğur Uhra Uhyeon Ujjawal Ujjwal Ujwal Ūkas Ukbe Uksáhkká Ūla Ulams Ulberto Ulda Ulderico Uldis
Uldriķis Ulduz Uldze Ulė Ulfa Úlfa Úlfar Úlfdís Úlfey Úlfgeir Úlfhéðinn Úlfheiður Úlfhildur Úlfkell
Úlfljótur Ulfo Úlfrún Ulfs Úlftýr Úlfur Uli Uliana Ulices Ulijona Ulises Ulisse Ulita Uliva Uljan
Uljana Uļjana Uljans Uļjans Úlla Ullija Ullrich Ulpiano Ulrich Ulrico Ulrihs Úlrik Ulrika Ulrikas
Ulrike Ulriks Ulstano Ulus Uluthando Ulva Ulvars Ulvi Ulvija Ulvis Ulvita Ulviye Ulwazi Ulya Ulysse
Uma Umang Umay Umaya Umberto Umberts Umesh Umi Umid Umida Umidulloh Umile Umiljen Umur Umuralp Umut
Úna Ūna Unai Unathi Unda Undalgs Undija Undína Undīna Úndína Undinė Undīne Undita Unė Ungars Unggul
Uni Unigunde Unija Ūnika Unita Unjani Unná Unnar Unnbjörg Unnbjörn Unndís Unndór Unnit Unnsteinn
Unnþór Unnur Unto Uoginta Uosis Upasana Upė Upendra Upik Upton Uqbaloy Úranía Uranio Úranus Urbain
Urbán Urbano Urbonas Urd Urð Urðar Urdino Urður Urdze Urdziņa Urfon Urho Uria Uriah Urias Uriel
Uriele Urmas Urmi Urmila Uroš Urs Urša Ursel Ursicio Ursino Urška Ursmaro Uršula Uršuľa Úrsula
Úrsúla Ursule Uršule Uršulė Urszula Urtė Urvashi Urve Urzula Usame Uschi Useong Usha Usko Usmon
Ussia Ustin Ustinija Ustiņja Ustym Ustyna Usung Usyi Uta Utama Utenis Utešen Utješen Utku Uttam
Uttian Uula Uva Ūva Uve Uvis Uwe Uxi Uyên Uyển Uyeong Uygu Uyoung Uzayr Uzbegim Uzbete Uzodimma Vábu
Vacė Vacius Václav Vaclava Václava Vaclavs Vaclova Vaclovas Vacys Vadim Vadimas Vadims Vadym Vafo
Vagifs Vagna Vagnbjörg Vagnfríður Vahâ Vahdet Vahide Vahtangs Vahter Vaida Vaidas Vaidehi Vaidelotis
Vaidevutis Vaidila Vaidilutė Vaidis Vaidota Vaidotas Vaidotė Vaidutis Vaiga Vaigalė Vaigaudas
Vaigirdas Vaijayanthi Vaijayanti Vaike Vaila Vaileta Vainius Vaino Vainora Vainoras Vaira Vairis
Vairita Vairīte Vaironis Vairons Vaishali Vaishnavi Vaishno Vaishvi Vaitiekus Vaits Vaiva Vaivars
Vaižgantas Vajèn Vajo Vakarė Vakaris Vakur Vaļa Valbergur Valbjörg Valbjörk Valbjörn Valbjört Válbor
Valbrandur Valburga Valdas Valde Valdė Valdeko Valdeks Valdemara Valdemaras Valdemars Valdemārs
Valdheiður Valdi Valdimantas Valdimar Valdimārts Valdimirs Valdis Valdís Valdmiers Valdo Valdona
Valdone Valdonė Valdonis Valdons Valdór Valds Valė Valeks Valentas Valentija Valentijn Valentijs
Valentim Valentín Valentína Valentīna Valentinas Valentīne Valentino Valentins Valentīns Valentínus
Valents Valentyn Valentýn Valentyna Valentýna Valér Valera Valère Valeri Valeria Valería Valéria
Valerián Valerianna Valeriano Valeriāns Valerico Valerie Valérie Valerii Valeriia Valerij Valerija
Valērija Valerijana Valerijāns Valerijona Valerijonas Valerijs Valērijs Valerijus Valerio Valeriu
Valerjan Valerjana Valerjāns Valery Valéry Valey Valfredo Valfrīda Valfrido Valfrīds Valfríður
Valgarð Valgarður Valgeir Valgerða Valgerður Valgudis Valhildur Vali Váli Valia Valíant Valīda
Valija Valijs Valisa Valita Valius Vallaður Vallida Vallie Vallija Vally Vallý Valmar Valmundur
Valný Valo Valrós Valrún Valsteinn Valtena Valteris Valters Valþór Valþrúður Valtīns Valtis Valtr
Valtra Valtraude Valtrauta Valtraute Valts Valtteri Valtýr Valur Valva Valves Valý Valys Văn Vân Vạn
Vance Vandze Vaneranda Vanesa Vanese Vàng Vành Vania Vânia Vanya Vápni Vár Varaidotis Varaidots
Varalakshmi Varenika Varfolomej Varfolomejs Varimands Varimants Varita Varite Varjo Varlaam Varmar
Varo Varonika Varonis Varun Varvara Vasanti Vasara Vasarė Vasaris Vasco Vasil Vasile Vasili Vasilica
Vasilică Vasilie Vasilij Vasilija Vasilije Vasīlijs Vasilijus Vasilina Vasilisa Vasilj Vasiljka
Vasilka Vasils Vasja Vasko Vaskrsija Vaskrsije Vasliddin Vaso Vasoje Vasudev Vasudeva Vasudha
Vasundhara Vasyl Vasylyna Vatnar Vatroslav Vatslav Vaughn Vaumund Vavrinec Vavřinec Veaceslav
Veaidnu Vébjörg Vébjörn Vecdi Veceaslav Večella Veceslav Večeslavs Večislavs Vedang Vedanga Vedanshi
Vedasto Vedat Védís Vedran Vedrana Věduna Veena Veera Veerle Veeti Vefa Vefik Végeir Végerður Vegita
Vehbi Veidols Veig Veiga Veigar Veigur Veijo Veikko Veikla Veiko Veiksma Veimārs Veini Veino Vėja
Vėjas Vėjūnas Vėjūnė Vékell Vekoslav Velana Velaphi Velards Vélaug Vélaugur Velbert Veldra Veldza
Veldze Velemyr Velerjans Veleslav Veleslava Velga Veli Velibor Veliborka Veličko Velimir Velimír
Velimira Velinka Velio Veliša Velisav Velisava Velislav Velislava Velita Velizar Veljko Vello Velma
Velonija Veltija Velva Vémundur Veņa Vēna Venance Venancijs Venanta Venantas Venantijs Venanzio
Vencel Venceslao Venceslas Věnceslav Věnceslava Venceslavs Venčeslavs Vencislava Vencislavs Vendel
Vendelín Vendelína Vendeta Vendija Vendijs Vendula Vendulka Venedikt Venedikts Venefrīda Věnek
Venera Venēra Veneranda Venerande Venerando Venerio Veners Veneta Venho Veniamin Venija Venīna
Veniranda Venita Venjamina Venjaminas Věnka Venkat Venke Venla Veno Ventis Vents Ventura Venus
Venuše Venusta Venustiano Venusto Véný Ver Věra Vēra Veran Veranika Verano Verdiana Verdie Vere
Verecondo Verena Verēna Verenzio Vergenija Vergie Vergil Vergilija Vergilijus Vergiliu Verginia
Verho Veriana Verica Veridiana Verija Verita Verla Verlie Vermundur Verneri Verneris Verners
Vernharð Vernharður Vernice Vernie Vernis Vernon Vernons Vero Veroljub Verónica Verônica Veronija
Verónika Veróníka Véronique Veronis Věroslav Veroslava Věroslava Verulo Verutė Vesa Vesela Veselin
Veselinka Vesile Vesko Věslava Vēsma Vēsmiņa Vesna Vespasiano Vestar Vestards Vestas Vésteinn
Vestmar Veta Vėtra Vētra Vetrarrós Veturliði Veysel Veysi Vezio Viačeslavas Viacheslav Viacheslava
Viāna Vianney Vianta Vibecke Vibeka Víbekka Vica Vićan Vicdan Vicenta Vicenția Vićentije Vicențiu
Vicents Vicki Vickie Vicky Victoire Víctor Victoría Victória Victoriaeana Victoriagoržžit Victorien
Victorin Vidač Vidaga Vidaija Vidak Vidal Vidan Viðar Víðar Vidards Vidars Vidarts Vidas Viddas
Vīdega Videvuds Videvuts Vidhur Vidhya Vidiano Vidimanta Vidimantas Víðir Vidis Viðja Vidmands
Vidmanta Vidmantas Vidmantė Vidmants Vidmunds Vido Vidoja Vidoje Vidojka Vidojko Vidone Vidor
Vidosav Vidosava Vidrek Vidulis Vidur Vidvars Vidvedis Vidvuds Vidvuts Vidya Viên Viễn Vienna Vieno
Vientiane Viera Vieroslava Viestards Viestars Viestarts Viesturis Viesturs Viesulas Viết Việt
Vietnamkrigen Vieturs Vieve Víf Vífill Vīga Vīgants Vigars Vigda Vigdís Vígdis Vígdögg Vigelijs
Vigeta Vigfús Viggó Víggunnur Vigija Vigilija Viģīlija Vigilijs Vigilijus Vigita Víglundur Vígmar
Vígmundur Vignir Vigný Vigo Vīgo Vigors Vigorts Vigri Vígsteinn Vígþór Vigtýr Vígúlvur Vigur Vigurds
Viina Viivi Vija Vijārs Vijayent Vijeko Vijolė Vijolīte Vijtauts Vikars Vikentij Vikentijs Vikija
Vikijs Víkingur Vikrant Viktas Viktė Viktora Viktoras Viktoría Viktória Viktorie Viktoriia Viktorija
Viktorijs Viktorijus Viktorin Viktorín Viktorina Viktorinas Viktors Vila Vilārs Vilbergur Vilbert
Vilberts Vilbjörn Vilbogi Vilborg Vilbrandur Vildan Vildís Vilė Vilém Viléma Vilemína Vilemons
Vilena Vilenas Vilenina Vilens Vilenta Vilfredo Vilfrida Vilfrīds Vilfríður Vilgaudas Vilgeir
Vilgerð Vilgerður Vilgunn Vilhelma Vilhelmas Vilhelmína Vilhelmīna Vilhelmīne Vilhelmīns Vilhelms
Vilhjálmur Vilho Vili Viliam Viliana Vilibald Vilibalds Viliberto Viliberts Vilija Vilijs Vilijus
Vilina Vīlips Vilis Vilita Vilius Viljams Viljanta Viljem Vilji Viljo Viljormur Villebáiki
Villejávri Villejohka Villems Villija Villijs Villimey Vilmanta Vilmantas Vilmantė Vilmar Vilmars
Vilmārs Vilmas Vilmos Vilmundur Vilnė Vilnis Vilný Vilonija Vilora Vilotije Viltara Viltaras
Viltautas Viltautė Viltė Viltenė Viltenis Viļums Vilūnė Viļus Vimal Vimala Viman Vīna Vinārs Vinay
Vinbjörg Vinca Vincas Vince Vincė Vincenc Vincencie Vincens Vincenta Vincentas Vincentė Vincentijs
Vincentīna Vincentīne Vincențiu Vincents Vincenza Vincenzo Vinceslavs Vinciane Vincs Vindonio Vīne
Vinebaldo Vineeta Viners Vineta Vinete Vinets Vinfrido Vingaudas Vingra Vinh Vĩnh Vịnh Vinicio
Vinícius Vinifreda Vinifreds Vinija Vinita Vinko Vinnie Vinnija Vinný Vinolds Vinsen Vinsents Vinsý
Vinta Vintārs Vints Vinz Vinzenz Víóla Violanda Violanta Violante Violenta Violeta Violetta Víóletta
Violette Violina Viorel Viorela Viorelia Viorica Viorika Vira Virág Virat Virdžinija Virēna
Virgaudas Virgenija Virgie Virgil Virgile Virgilijs Virgilijus Virgilio Virgiliu Virgill Virgīna
Virgīne Virginía Virginie Virgínie Virginija Virgīnija Virģīnija Virginijs Virginijus Virginio
Virgintas Virgis Virgius Virhiniia Virhinija Virma Virman Virmantas Virmantė Virone Virpi Virta Vísa
Visarion Viscardo Višeslav Višeslava Vishnu Vishwamitra Visija Viskants Vismands Vismantas Vismantė
Vismants Višnja Vissarion Vissia Visvalda Visvaldas Visvaldis Visvalds Visvaris Visvars Vít Víta
Vitalba Vitalė Vitali Vitalia Vitalico Vitalii Vitalij Vitalija Vitālija Vitalijs Vitālijs Vitalijus
Vitalina Vitalis Vitālis Vitalisa Vitaliss Vitalius Vitāls Vitars Vitas Vitauts Vītauts Víťazoslav
Vitė Vítězslav Vítězslava Vitija Vitis Vitka Vitko Vitnija Vito Vitold Vitolda Vitoldas Vitolds
Vitols Vitomir Vitomirka Vitor Vítor Vitors Vítoslav Vittore Vittoriano Vittorio Vitus Vivaldis
Vivaldo Vivanta Vivanto Vive Viveja Vivek Viveta Viviana Viviāna Viviane Vivianne Viviano Vivien
Vivienne Vivija Vivina Vivita Vivvi Vizbule Vizbulis Vizbulīte Vizma Vizulis Vjačeslavs Vjatšeslav
Vjatsjeslav Vjatsjeslava Vjekoslav Vjenceslav Vlada Vladan Vladana Vladanka Vladas Vlade Vladė
Vladek Vladeks Vladěna Vladeta Vladica Vladilen Vladilena Vladilens Vladimer Vladimír Vladimira
Vladimíra Vladimiras Vladimirka Vladimiro Vladimirs Vladis Vladisav Vladislava Vladislavas
Vladislavs Vladislova Vladislovas Vladivoj Vladlen Vladlena Vladlenas Vladlens Vlado Vladoje Vlads
Vladun Vladyslav Vladyslava Vlaicu Vlaislav Vlajko Vlas Vlasije Vlaško Vlasta Vlastimil Vlastimila
Vlastimir Vlastimír Vlastimíra Vlastimirka Vlastislav Vlastislava Vlatka Vlatko Vlk Vmcis Vodingo
Voica Voicechas Voicehs Voiceks Voichița Voicihs Voiciks Voičiks Voicu Voitiks Voito Vojdrag Vojen
Vojimir Vojin Vojislav Vojislava Vojka Vojkan Vojko Vojmil Vojmír Vojmíra Vojslav Vojslava Vojtech
Vojtěch Vojtěška Vok Volckmar Voldemaras Voldemars Voldemārs Voldis Voldmārs Volfango Volfgang
Volfgangs Volfreds Volfrīds Volfs Volkan Volker Volkmar Volmārs Volodyslav Voney Vọng Vopni Vordís
Vorm Voršila Vosil Vraneš Vratislav Vratislava Vratko Vreni Vrinda Vrund Všeboj Všebor Vsemil Všerad
Vseslav Všeslav Vseslava Vsevlad Vsevolod Vsevolodas Vsevolods Vuča Vučan Vučen Vučeta Vučić Vučina
Vučko Vudis Vudro Vugdrag Vuica Vuilo Vuin Vujadin Vujadinka Vujak Vujan Vujana Vujčeta Vujčin
Vujeta Vujica Vujka Vujko Vujo Vuk Vukac Vukač Vukadin Vukajlo Vukalj Vukalo Vukan Vukana Vukas
Vukašin Vukelja Vukić Vukica Vukman Vukmilj Vukmir Vukmira Vuko Vukoje Vukojica Vukola Vukoman
Vukomir Vukosav Vukosava Vukoslav Vukota Vukovoje Vukša Vuksan Vulcanus Vule Vuleta Vulle
Vullegeassebáiki Vullejávri Vullejeaggi Vullevárri Vulležiidgirku Vulmaro Vulmārs Vulpiano Vunko
Vuollá Vương Vượng Vusi Vuslat Vusumuzi Vuyokazi Vuzman Vyas Vyda Vydas Vydimantas Vydmantas
Vydmantė Vygandas Vygantas Vygantė Vygaudas Vygintas Vygintė Vygirdas Vykantas Vykintas Vykintė Vylė
Vylius Vysjeslav Vyta Vytaras Vytas Vytautas Vytautė Vytė Vytenė Vytenis Vytis Vyturys Väkkäraš
Vöggur Völundur Vörður Vöttur Wacław Waël Wafiq Wahyu Wai Waino Wakiman Walborg Walburga Walenty
Walentyn Walentyna Waleran Waleria Walerian Walery Walgierz Wallace Walton Waltraud Waltraut Waluyo
Waly Wandrille Wanesa Wangari Wani Wannes Waqila Wardaya Wardi Warji Warley Warre Warsa Warsita
Wasis Watson Wava Wawan Wawrzyniec Waylon Webster Welat Weldon Wencke Wende Wendelin Wendell Wenke
Wenzel Werneri Weronica Wes Wesley Westley Weston Whitney Wiara Wibeche Wibke Widya Wiebke Wieland
Wiem Wiktoria Wilber Wilbert Wilbur Wilburn Wiley Wilford Wilfredo Wilfrid Wilfried Wilfryd Wilh
Wilhelmine Wilhjelm Wiljami Willa Willard Willem Willhelm Willi Willian Willibald Willie Willum
Wilmer Wilson Wilton Wiltrud Wimme Wincenty Winda Winfield Winfried Winifred Winnifred Winona
Winston Wira Wirda Wirginia Wisnu Wissam Wissem Witalis Witold Wladimir Wladyslaw Władysław
Włodzimierz Won-Hui Won-Jin Won-Jun Won-U Wonhui Wonjin Wonjun Woodrow Wout Wouter Wulan Wulandari
Wulf Wuraola Wyatt Wyclif Wyman Wynand Xalima Xanana Xander Xatûn Xaver Xaverie Xaverius Xavi Xavier
Xavière Xebat Xem Xénia Xenofon Xénophon Xerxes Xezal Xiao Ximena Xochitl Xolani Xuân Xuyến Xzavier
Yacine Yacouba Yadira Yadu Yadunandan Yael Yaël Yaëlle Yağız Yağmur Yago Yahyo Yaiza Yakubu Yalçın
Yalgın Yaman Yamileth Yamina Yamini Yan Yana Yanaeatnogáddi Yance Yango Yani Yanis Yann Yanni Yannic
Yannick Yannik Yannis Yaprak Yarah Yarema Yaren Yaretzi Yaro Yaromyl Yaromyr Yaron Yaropolk Yaroslav
Yaroslava Yarovyd Yaryna Yaşar Yasemin Yash Yasmeen Yasmina Yasmine Yassine Yassir Yavuz Yaya Yazid
Yazmin Ye-Bin Ye-Chan Ye-Dam Ye-Eun Ye-In Ye-Ji Ye-Jin Ye-Ju Ye-Jun Ye-Na Ye-Rim Ye-Rin Ye-Seo
Ye-Seong Ye-Seul Ye-Sol Ye-Sung Ye-Won Yebin Yechan Yedam Yeeun Yejide Yejin Yejun Yekta Yelda Yeliz
Yelyzaveta Yên Yến Yener Yenthe Yeo-Jin Yeo-Jun Yeo-Won Yeojin Yeojun Yeon-A Yeon-Ho Yeon-Hui
Yeon-Jae Yeon-Ji Yeon-Ju Yeon-Jun Yeon-Seo Yeon-Seon Yeon-Su Yeon-U Yeona Yeong-Cheol Yeong-Gil
Yeong-Ha Yeong-Ho Yeong-Hwa Yeong-Hwan Yeong-Il Yeong-Jin Yeong-Jun Yeong-Min Yeong-Sik Yeong-Su
Yeong-U Yeongcheol Yeonggil Yeongha Yeongho Yeonghwa Yeonghwan Yeongil Yeongjin Yeongjun Yeongmin
Yeongsik Yeongsu Yeongu Yeonho Yeonhui Yeonjae Yeonji Yeonju Yeonjun Yeonseo Yeonseon Yeonsu Yeonu
Yeowon Yeray Yeremii Yerim Yerin Yesenia Yeseo Yeseong Yeseul Yeşim Yesol Yessenia Yessi Yesung
Yetkin Yetunde Yevhen Yevhenii Yevheniia Yewande Yewon Yfke Yibanathi Yiğit Yinthe Yitzak Yıldırım
Yıldız Yılmaz Ýja Ylan Ylfa Ülfet Ylfur Ülgen Ylja Ülker Ülkər Ülkü Ülle Ülo Ylur Ylvi Ylvie Ülviyyə
Ýma Yme Ymir Ýmir Ümit Ümmiye Ümran Ünal Yngvi Yngvil Yngvill Ynja Ünsel Ünseli Yo-Han Yoan Yoann
Yoav Yoel Yoël Yogendra Yogesh Yoginder Yohan Yohann Yohanna Yolanda Yolande Yolandi Yona Yonca
Yong-Hun Yong-Hwan Yong-Jun Yong-Tae Yonghun Yonghwan Yongjun Yongtae Yono Yoqub Yorbek Yorman Yoro
Yorqin Yosef Yoshiko Yosra Yossef Yosun Yosyp Youcef Youmna Youna Younès Youness Young-Cheol
Young-Gil Young-Ha Young-Ho Young-Hwa Young-Hwan Young-Il Young-Jin Young-Jun Young-Min Young-Sik
Young-Su Young-U Youngcheol Younggil Youngha Youngho Younghwa Younghwan Youngil Youngjin Youngjun
Youngmin Youngsik Youngsu Youngu Youp Youri Yousra Youssou Youssouf Youssouph Youssoupha Yozida
Yoznur Ýrar Yrja Yrjö Yrkill Ýrr Yrsa Ysaline Yse Ysé Ysee Ysée Yseult Yu-An Yu-Bin Yu-Chan Yu-Eun
Yu-Geon Yu-Gyeong Yu-Ha Yu-Hyeon Yu-I Yu-Jeong Yu-Jin Yu-Ju Yu-Jun Yu-Jung Yu-Min Yu-Na Yu-Ra Yu-Ri
Yu-Rim Yu-Seong Yu-Sung Yubin Yuchan Yueun Yugeon Yugyeong Yuhyeon Yujeong Yujin Yujun Yujung Yukhym
Yukhyma Yukhymiia Yulia Yulian Yuliana Yulianna Yuliia Yumi Yumin Yun-A Yun-Chae Yun-Chan Yun-Geon
Yun-Gyeong Yun-Ha Yun-Ho Yun-Hu Yun-Jae Yun-Ji Yun-Jin Yun-Ju Yun-Mi Yun-Seo Yun-Seong Yun-Seul
Yun-Sung Yun-U Yun-Yeong Yun-Young Yuna Yunchae Yunchan Yungeon Yungyeong Yunha Yunho Yunhu Yuni
Yunita Yunjae Yunji Yunjin Yunju Yunmi Yunseo Yunseong Yunseul Yunsung Yunus Yunyeong Yunyoung Yuri
Yurii Yurim Yuseong Yûsiv Yussuf Yustyna Yusung Yvan Yven Yves Yvette Yvonna Yüce Yücel Yüksel Yümni
Üzeyir Yaa Zabava Zabedeo Zabelė Zabina Zabīne Zabir Záboj Zac Zaccaria Zaccheo Zachar Zacharia
Zachariah Zachariáš Zachariasz Zacharie Zacharijus Zachary Zaché Zachery Zack Zackary Zackery Zadig
Zaenab Zafar Zafer Zafir Zâfir Zaga Zagorka Zahar Zaharia Zaharije Zahide Zahir Zâhit Zaida Zaiga
Zaigonis Zain Zaira Žak Zakaría Zakarias Zakarías Zakarijus Zakaris Zakariya Zakary Zakarya Žakelina
Žakelína Zakhar Zakharias Zakharii Zakharij Zakir Žaklina Žaklīna Žaklīne Žaks Zālamans Zalamons
Zalán Zalindra Zallija Zama Zamfir Zamfira Zamir Zamira Zāmuels Žan Zana Žana Žanas Zanda Zandars
Zanders Zandile Zandis Zandra Zane Zanė Zanele Žaneta Żaneta Žanete Zanga Žanija Žanis Zanita Žanka
Zanna Žanna Žanneta Žanno Žano Zanobi Žans Zanza Žara Zaraza Zarija Zarije Zarina Zarja Žarko Zaur
Zavida Záviš Zaviša Zayd Zayn Zayneb Zayniddin Zbignevas Zbigņevs Zbislav Zboryslav Zbyhněv Zbyhněva
Zbyněk Zbyňka Zbyšek Zbyška Zbyslav Zbyslava Ždan Ždana Zdena Zdeněk Zdeneks Zdenka Zdeňka Zdenko
Zderad Zdeslav Zdeslava Zdík Zdirad Zdislav Zdislava Zdislavas Zdraviša Zdravka Zdravko Zechariah
Zeenat Zef Zefiro Zehra Žeimantas Žeimantė Zejnep Zekai Zekeriyyâ Zekiye Zelaya Zelda Zelga Želibor
Zelida Zelie Zeliha Želimir Želimír Želimíra Želimirka Zelinda Želislav Želislava Željana Željka
Željko Zelma Zelmars Želmír Želmíra Zelta Zeltiņa Zeltīte Zemfira Zemgus Zemīra Zemlita Zemvaldis
Zemvalds Žemyna Zemyslav Zena Zenaida Zenaide Zenė Žene Zenebio Ženija Ženijs Zenita Zenius Zeno
Zénó Zenobia Zenobie Zenobija Zenobio Zenon Zenona Zenonas Zenone Zenons Zenovia Zenovii Zenovij
Zenta Zente Zenzele Zéphirin Zēra Žerārs Zerdeşt Žermena Žermēna Zerrin Zerya Zete Zétény Zetico
Zetiņa Zetta Zeus Zev Zevksis Zevs Zeyd Zeynab Zeyneb Zeynel Zeynep Zezostris Zhanna Zhozefina
Žibartas Žibuoklė Žibutė Zidija Zidonija Zidra Žiedė Ziedīte Ziednese Ziedone Ziedonija Ziedonis
Ziedons Ziedvalda Ziga Žiga Zigda Zigeta Zigfrida Zigfrīda Zigfridas Zigfrids Zigfrīds Zigija Zigis
Zigismunds Zigita Zigizmunds Zigma Zigmans Zigmantas Zigmantė Zigmants Zigmāra Zigmāris Zigmars
Zigmārs Zigmas Zigmonds Zigmonts Žigmund Zigmunda Zigmunds Zigmunts Zigna Zigne Zigo Zigonis Zigra
Zigrida Zigrīda Zigrids Zigrīds Zigrita Zigurds Zigurts Zigvards Zihnî Žika Žikica Zikmund Zilan
Zîlan Zīle Zilga Zilgars Zilgma Zilgme Zīlīte Zilola Zilva Zilvija Žilvinas Žilvinė Zîn Zina Zinaida
Zinaīda Zinaidis Zinaids Zinajida Zinda Zindra Zineb Zinedine Zinīda Zinija Zinovia Zinovij Zinovija
Zinovijs Zinovijus Zinta Zintars Zintauts Zintis Zintra Zinturs Zion Zira Ziraldo Zita Zithulele
Žitomir Žitomír Žitomíra Žitoslav Žitoslava Ziva Živa Živadin Živadinka Živan Živana Živanka Živanko
Ziver Živica Živilė Živka Živko Živodarka Živojin Živoljub Živomir Živorad Živoratka Živoslava
Živoslavka Života Ziya Ziyâd Ziyanda Ziyo Zizi Zjanna Zjozefina Zlat Zlata Zlatana Zlatibor Zlatica
Zlatija Zlatka Zlatko Zlatoje Zlatomir Zlatomír Zlatomíra Zlatomirka Zlatomyr Zlatosav Zlatuše
Zobuhle Zoe Zoé Zoë Zoéva Zoey Zofia Žofia Žofie Zofija Zohid Zohir Zohra Zoia Zoie Zoila Zoilo Zoja
Zokir Zola Zolija Zoltan Zoltán Zolzaya Zophanías Zóphanías Zophonías Zóphonías Zora Zorana Zoremyr
Zoreslav Zoreslava Zorian Zoriana Zorica Zorina Zorislava Zorjan Zorjana Zorka Zoroslav Zoroslava
Zoryna Žoržeta Žoržs Zosė Zosim Zosima Zosimo Zosja Zotora Zoya Zoyir Žozefina Žozefs Zrinislav
Zrinka Zrinko Zselyke Zsófia Zsóka Zsolt Zsombor Žuanete Zubayr Žubīte Zula Zulaikha Zulay Zulfa
Zulfikar Zuxra Zuzana Zuze Žvaigždžius Zvaigznīte Zvenyhor Zvenymyr Zvenyslav Zvenyslava Zvezdan
Zvezdana Zvezdodrag Zvezdoslav Zvjezdan Zvjezdana Zvonimir Zvonimír Zvonimíra Zvonka Zvonko Zyad
Žybartas Zübeyde Zübeyr Žydrė Žydrius Žydronė Žydrūnas Žydrūnė Žygaudas Zygfridas Žygimantas
Žygimantė Žyginta Žygintas Žygis Zygmuntas Zühal Zülal Zylė Züleyha Zülfikâr Žymantas Žymantė Zümrüt
Zynovii Zynovij Zaad Ægileif Ægir Änne Æsgerður Æsir Ævar Ævarr Ögmunda Ögmundur Ögn Ögri Ölnir
Ölrún Ölveig Ölver Ölvir Ömer Önder Öndólfur Önundur Örbrún Örk Örlaugur Örlygur Örn Örnólfur Örvar
Ösp Össur Öxar Öykü Özcan Özden Özer Özge Özgür Özhan Özkan Özlem Özlen Öznur Aabha Aada Aadi
Aadidev Aadil Aadinath Aadish Aaditya Aadrika Aagam Aagney Aagneya Aaliyah Aalok Aaltje Aamod Aamu
Aanand Aanandaswarup Aanandinii Aanjaneya Aanna Aanon Aanuoluwapo Aapeli Aapo Aappo Aaratrika Aare
Aarif Aarne Aarni Aaro Aarón Aarre Aarti Aarushi Aarya Aaryan Aasha Aashritha Aastha Aatif Aatmaj
Aatmaja Aatreya Aatto Aatu Aayushi Aayushman Aayushmaan
`;
