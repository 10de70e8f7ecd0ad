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

export const fornavnUtland = // 19208 navn
  `
Abaco Abadon Abagail Abak Abaka Abakay Abani Abar Abay Abbie Abbigail Abbondanza Abbondanzio
Abbondio Abbos Abby Abdiel Abdon Abdone Abdonie Abdou Abdoul Abdoulaye Abdulahad Abdulazim Abdulaziz
Abdulboriy Abdulhafiz Abdulhakim Abdulhay Abdulholiq Abduljabbor Abduljalil Abdulkarim Abdulla
Abdullatif Abdulmalik Abdulqahhor Abdulqodir Abdulvahhob Abdulvali Abdulvohid Abdurrahiym
Abdurrahmon Abdurrauf Abdurrazzoq Abdussamad Abe Abeiku Ábel Abelard Abélard Abelardo Abelin Abeline
Abena Abendam Abenzio Abhaidev Abhaya Abhinav Abhirath Abhishek Abhisyanta Abibatou Abibo Abidin
Abigaelle Abigaïl Abigale Abigayle Abigél Abihud Abimael Abimbola Abiram Abisola Abisoye Abı Abılay
Abjatar Abluç Abner Ábo Áboája Ábočielgi Abondance Áborášša Abou Aboubacar Abrahám Ábraham Abram
Abramas Abramio Abramo Abraomas Abrek Abril Ábrrán Absalom Abşar Absolon Absolón Abyasa Acace Acacie
Acacio Acanthe Acar Acario Acaryatanaya Accursio Açela Açelya Achaire Achalesvara Acharyanandana
Acharyasuta Achil Achilas Achiles Achille Achim Achintya Achyut Acilia Acilio Aćim Aciscolo Açığ
Açık Açılay Acko Acons Acrisio Açuk Acun Adah Adal Adala Adalan Adalard Adalardo Adalbald Adalbaude
Adalbéron Adalbert Adalberta Adalbertas Adalberto Adalberts Adaldı Adalfredo Adalgisa Adalgiso
Adaline Adalmış Adalric Adalrico Adalsinde Ádam Ádám Adama Adamas Adamo Ādams Adán Adar Adas Adaş
Adaugo Adbeel Adberilgen Addi Addie Addison Addo Addolorata Adeboye Adedayo Adegoke Adegrin Adegrine
Adél Adela Adéla Adelaida Adélaïde Adelajda Adelardo Adelasia Adelbert Adelberto Adelchi Adelė Adèle
Adelfina Adelfo Adelgardo Adelgunde Adelheida Adelheide Adelia Adélie Adelija Adēlija Adelīna
Adelions Adeliya Adeljans Adeļjons Adell Adella Adelle Adelmo Adelphe Adeltrude Adelya Adenet
Adéodat Adeodato Adgars Adheesh Adhémar Adhiarja Adhiraj Adhrit Adiarja Adija Adika Adikara Adikavi
Adin Adīna Adinata Adinath Adīne Aditeya Aditi Aditya Adityanandan Adityanandana Adıgüzel Adık
Adıkutlu Adıkutlutaş Adjutor Adlı Adlıbeğ Adnân Adolfa Adolfas Adolfina Adolfína Ādolfina Ādolfīne
Adolfo Ādolfs Adolis Adolph Adolphe Adolphie Adolphus Adomas Adone Adonija Adonise Adoniss Adrain
Adraman Adrastée Adrehilde Adrián Adriána Adriāna Adrianna Adriano Adrians Adriāns Adriel Adrien
Adriena Adrienne Adriian Adrija Adrijana Adrijus Adrione Adripathi Adris Adriaan Adsız Advaya
Adwitiya Adwoa Aelita Afanasii Afanasiia Afanasija Afanasijs Afaq Afəl Afərim Afət Affan Afi Afia
Afitap Afonso Afra Afreen África Afrodite Afrodīte Afruza Afşar Afşin Afşın Afton Afua Afzuna Ağabay
Agabio Agafija Agâh Ağakağan Ağalak Agamemnon Agamennone Agapet Agapito Agasti Agastya Agáta Agatas
Agāte Agatha Agathange Agathon Agaton Agatons Agazio Ağça Agejs Agenore Agesilao Agija Agijs Agika
Agilbert Agilberte Aģis Aglae Aglaé Aglaia Aglaja Ağlamış Aglikerija Agnan Agnane Agnārs Agnda Agnė
Agneflète Agnès Agnesa Agnese Agnesija Agneška Agņeška Agneta Agnetė Agneya Agneze Agnēze Agni
Agnieška Agnietė Agnija Agnimitra Agniprava Agnis Agnita Agnius Agnivesh Agnos Agostina Agostino
Agota Agrata Agreda Agrida Agrija Agrina Agripina Agrippa Agrippin Agrippine Agris Agrita Agrīte
Agrits Agrons Agrypina Agunda Agurs Agus Agustin Agustín Agustina Ahafiia Ahalya Ahapiia Ahas Ahata
Ahenk Ahilya Ahkel Ahlem Ahmads Ahmeds Ahmet Ahnesa Ahniia Ahror Ahrypyna Ahsen Ahti Ahto Aiace
Aïcha Aïda Aīda Aidan Aidano Aidars Aidas Aidė Aidə Aidis Aiga Aigars Aigija Aigijs Aigils Aigis
Aigita Aigo Aigula Aigvars Áike Aila Áila Ailands Aile Ailenda Áili Ailija Ailita Áillohaš
Áillonieida Áilloš Áilluhaš Áillun Áilo Ailu Aimable Aimana Aimantė Aimé Aimee Aimo Aimone Ainara
Aināra Ainards Ainars Ainārs Ainė Aineas Ainhoa Ainis Ainita Ainius Aira Airats Airė Airida Airika
Airiks Airin Airīna Airis Airisa Airita Airite Airtons Aishani Aishwarya Aiskylos Aisma Aisopos
Aïssa Aïssata Aïssatou Aista Aistė Aistis Aistra Aisyah Aitana Aitor Aitra Aiva Aivalds Aivara
Aivaras Aivars Aivārs Aivija Aivijs Aivika Aivils Aivis Aivita Aivo Aiyana Ajaccio Ajay Ajeet Ajeng
Ajiman Ajimat Ajimin Ajinkya Ajiono Ajit Ajita Ajja Akalp Akande Akanksha Akanni Akarsana Akas Akaş
Akata Akbaş Akbatur Akbay Akboğa Akbor Akbudak Akbuğra Akbulak Akbörü Akça Akçakoca Akçora Akdemir
Akdoğan Akeem Akeldamaki Akhil Akhila Áki Akif Akifa Akilina Akim Akimas Akims Akı Akıbudak Akım
Akın Akınçı Akıner Akkun Akkunlu Akkurt Akkuş Akmal Ako Akofa Akorfa Akos Ákos Akosua Akpıra Akroor
Akselis Aksels Akselsdóttir Aksenija Akshainie Akshaj Akshat Akshata Akshay Akshayakeerti Akshita
Aksungur Aktan Aktekin Aktimur Akua Akula Akulina Akuļina Akumaa Akunna Akvelina Akvelīna Akvilė
Akvilina Akvilīna Akvilinas Akwasi Akwesi Alaban Alabörü Aladağ Alade Aladino Aladoğan Alaida Alaina
Alaine Alaïs Alaknanda Alakurt Alamanno Alambana Alana Alanis Alanna Alanne Alano Alans Alanta
Alarico Alarik Alassane Alayna Alayunt Alayuntlu Albane Albano Albena Albérade Albéric Alberico
Albertas Alberte Albertha Albertina Albertīna Albertīne Albertnjárga Albertýna Albín Albina Albína
Albīna Albinas Albīne Albins Albīns Alboino Albrechtas Albrico Albrigt Alceo Alceste Alcibiade
Alcide Alcidie Alcime Alcina Alcine Alcino Alcyone Alda Aldegonde Aldemir Alden Aldija Aldijs Aldīna
Aldis Aldıgerey Aldo Aldobrando Aldoğan Aldonas Aldonce Aldone Aldonija Aldonis Aldons Aldric Aldris
Alė Alea Aleandro Aleardo Aleaume Alec Aleen Aleftīna Aleftine Alehtta Alehttá Álehttá Aleix
Alejandra Alejandrin Alek Aleks Aleksa Aleksandar Aleksandera Aleksandr Aleksandras Aleksandrina
Aleksandrīna Aleksandrine Aleksandris Aleksandros Aleksandrs Aleksandur Aleksas Aleksė Aleksej
Aleksejs Aleksis Alekss Aleksy Alemka Alēna Alenas Alenka Alens Alēns Aleodor Aleramo Alereins
Alerina Aleris Aleš Alesandrs Alesja Aleška Alessa Alessandra Alessia Alessio Álet Aleta Aleth
Aletha Aletta Alevtīna Alevtīne Alevtyn Alevtyna Alexa Alexandr Alexandre Alexandrea Alexandrette
Alexandrina Alexandro Alexandru Alexane Alexanne Alexe Alexej Alexie Alexine Alexis Alexys
Alexzander Aleyna Alfas Alfejs Alfie Alfija Alfijs Alfins Alfio Alfiva Alfon Alfonija Alfonsa
Alfonsas Alfonsė Alfonso Alfonss Alfonz Alfonzo Alfra Alfréd Alfreda Alfréda Alfredas Alfredo
Alfrēds Alfrīda Alfrids Alfrīds Alfs Algarts Algė Algers Alģerts Algimanta Algimantas Algimantė
Alģimants Algirdė Algirds Alģirds Aļģirds Alģirts Aļģirts Algis Alģis Aļģis Algiso Algu Algutė Alica
Alican Alicia Alicija Alīcija Alicja Alīda Alīde Alīdija Aliénor Aliette Alighiero Alija Alika Aliks
Aļiks Alima Alimpiada Alin Alīna Aļina Alīne Aliodija Aliona Aliou Alioune Alisa Alīsa Alişan Alīse
Alisha Alisher Alīsija Alişir Alissa Alistar Alisters Alita Alius Alivia Alix Aliya Alíz Alize Alizé
Alımga Aljoša Alkabölük Alkaevli Alkaşı Alkibiades Alkış Alkuin Alla Allah Állan Allans Allegra
Allen Allene Allens Állet Alliaume Allie Allija Allison Almands Almantas Almants Almāra Almārs
Almerigo Almila Almine Almire Almiro Almis Almonas Almonds Almut Alnars Alnis Alnors Alodija Aloīda
Alois Aloïs Aloïse Aloisia Aloisie Aloisio Aloiza Aloizija Aloīzijs Aloizis Aloizs Aloīzs Alojz
Alojza Alojzije Alok Alona Aļona Alondra Alons Alonso Alonzo Aloys Aloyse Aloyza Aloyzas Alpa
Alpagut Alpamış Alparsbeğ Alparslan Alpas Alpata Alpay Alpaya Alpaykağan Alpbamsı Alpbilge Alpdirek
Alpdoğan Alperen Alpertunga Alpgerey Alphan Alphée Alphonse Alphonsine Alphonso Alpike Alpilig
Alpinien Alpis Alpış Alpkara Alpkutlu Alpkülük Alpo Alpşalçı Alptegin Alptuğrul Alptunga Alpturan
Alptutuk Alpuluğ Alpurungu Alpurungututuk Alpyörük Alsis Alsu Altairs Altankağan Altankan Altay
Altea Altemur Althea Althée Altın Altınkağan Altınkan Altınoba Altıntamgan Altıntamgantarkan
Altıntarkan Altıntay Altmışkara Alton Altuga Alvah Álvaro Alvars Alvena Alvera Alverède Alverta
Alvhilde Alvidas Alvids Alviero Alvija Alvijs Alvika Alvils Alvina Alvīna Alvīne Alvinija Alvīns
Alvise Alvita Alvits Álvur Alvyda Alvydas Alvydė Alwar Alwin Alwine Aly Alya Alyce Alycia Alysa
Alysha Alyson Alysson Alžbeta Alžběta Ama Amabela Amabile Amaç Amadeo Amady Amalda Amália Amaliane
Amálie Amalija Amālija Amalja Amalric Amalthée Amand Amande Amandin Amandis Amando Amands Amani
Amant Amanta Amante Amantija Amanzio Amara Amaranda Amarande Amaranta Amaranthe Amaranto Amaranaath
Amaresh Amari Amarilla Amarnath Amát Amata Amáta Amath Amato Amatore Amauri Amaya Ambika Ambraziejus
Ambre Ambrogio Ambroise Ambroisie Ambrose Ambrosiano Ambrož Ambróz Ambrozijs Ambroży Amdy Amédée
Amedeo Amedeu Amélia Améliane Amélie Amélien Amelija Amēlija Ameline Amelio Amelita Amely Amelya
Amenta Americo Amerigo Ameth Améthyste Ameyatma Amico Amīda Amiel Amijs Amilcare Amilda Aminat
Aminata Aminte Amintore Aminu Amîr Âmir Amirans Amirs Amish Amiya Amleto Ámmá Ammâr Amminadab Ámmol
Ámmon Ammonārija Ammul Ámmun Amoc Amodini Amogh Amolika Amon Amone Amore Amos Ámos Amoy Amparo
Ampelio Amrafel Amrak Amritambu Amul Amulius Amunds Ámundur Amya Amza Aņa Anabel Anabela Anabella
Anacleto Anaël Anaëlle Anagh Anahi Anaida Anais Anaïs Anaita Anakreon Anala Anamaria Anamarija
Anamika Anand Ananda Anandamayi Anang Ananta Ananya Anar Anāra Anārs Anasooya Anastacio Anastas
Anastase Anastasie Anastasii Anastasiia Anastasija Anastāsija Anastasije Anastāsijs Anastáz
Anastázia Anastázie Anastazija Anastāzija Anastāzijs Anastazja Anasuya Anata Anatázie Anatol Anatole
Anatoli Anatolie Anatólie Anatolii Anatoliia Anatolij Anatolija Anatolijs Anatolijus Anatolis
Anatols Anatoly Anca Ance Ancelin Anceline Anci Anči Ancica Ančica Ancis Ançuk Ancuța Ándá Andaç
Ándaras Ándarasvárri Ándarguolban Andarıman Andars Ánddar Ánddeláttu Ánddeš Ánddir Andejs Anděl
Anděla Anđela Anđelika Andělín Andělína Anđelina Andelko Andelo Andéol Ánderijá Anderss Ándi Andija
Andijs Andina Andīna Andīne Andis Ando Andoche Andrada András Andrė Andreane Andreanne Andreass
Andree Andrée Andreea Andrei Andrej Andreja Andrėja Andrejans Andrejs Andrējs Andrelita Andress
Andreta Andriāna Andriāns Andrias Andriejus Andrievs Andrii Andrija Andrijana Andrijans Andrijs
Andrika Andrimne Andrina Andrita Andrius Andro Androns Andrs Andruss Andulis Andžejs Andžejus
Andžela Andželika Andżelika Andželīna Andželita Andžella Andzelms Andželo Andžs Anė Anees Anej Aneka
Anela Aneļa Anēla Aņela Anelė Anēle Anelija Anēlija Anemarija Anemona Anémone Anesa Anese Anete
Anetė Anežka Anfija Anfims Anfin Anfisa Angadrême Angarijs Ángel Angeļa Ángela Angelė Angèle Ángeles
Angelija Angelika Angēlika Angelīna Angélina Angeline Angelique Angélique Angelita Angelo Ângelo
Anggabaya Anggun Anghel Anghelina Angie Angilbe Angilberte Angilran Angoustan Angus Ánh Anhelina
Anhelita Ani Anibal Anica Anicée Anicet Aniceta Anicetas Aniceto Anicets Anicette Aniela Aniello
Anija Anika Anilabh Anilaabh Animesh Aniruddh Anish Anisija Aņisija Anisimas Aņisja Anișoara Anissa
Anitta Aniya Aniyah Anıl Anjali Anjana Anjaneya Anjushree Anjushri Ankal Ankatrina Ankita Anko
Anlīza Anlīze Anlizeta Anmāra Anmarija Ánna Ánnábearttošávži Ánnábearttoščielgi Ánnábearttošjeaggi
Annabell Annabella Annagrazia Ánnágurra Annalena Annalise Ánnáluokta Annamae Annamaria Annamarie
Annamarija Ánnán Annegret Annele Annelie Annelies Anneliese Annelija Annelore Annemarija Annemijn
Annerose Anneta Annete Annett Annetta Annhild Annibal Annibale Annija Annik Anniņa Ánnjá Annonciade
Annukka Annunziata Anom Anora Ánot Anouar Anouk Anrī Anrijs Anris Anriss Anrita Ansaldo Ansbert
Ansberte Ansel Anselma Anselme Anselmo Anselms Ansgary Anshu Anshula Ansis Anšlavs Ansley Ansovino
Anstrudie Antainna Antal Antanas Antanina Antans Antars Antea Antek Antelmo Anteri Anterin Anthelme
Anthelmette Antide Antifon Antigone Antija Antikristus Antim Antimo Antin Antines Antino Antioco
Antis Antoaneta Antoine Antonas Antonela Antonella Antonello Antonetta Antonette Antoni Antónia
Antonida Antonīda Antonie Antonietta Antonii Antoniia Antonija Antonijs Antonijus Antonin Antonín
Antonina Antonīna Antoņina Antonine António Antonis Antoniu Antons Antonyda Antra Antris Ants Antti
Antuaneta Antuanete Antuans Antun Antwan Antwon Anubis Anufrijs Anuja Anunay Anund Anupras Anurag
Anuraag Anusha Anusuya Anuța Aņuta Anvar Anvars Anwesha Anžela Anželika Anželina Anželita Anžella
Anzelma Anzelmas Anzelms Anzhela Anžijs Anzio Anaadi Apak Apatarkan Apelles Apfia Aphélie Apis Apmot
Ápmot Apolena Apolinaras Apolinarija Apolinārija Apolinārijs Apolinārs Apollina Apollinaire
Apollinare Apollinariia Apollinary Apolline Apolloniia Apolonia Apolonija Apolonijus Apolons Áppá
Áppo Appollon Aprançur Apsara Apuleio Aqil Aqqaluk Aquilin Aquilino Āra Arabela Arabella Arabelle
Araboğa Araceli Aracely Arademir Aral Aralda Araldo Aralds Arame Arams Aranka Aranta Aratone Arbay
Arbuz Arcadie Arcadio Archambaud Archan Archange Archie Archimede Archippo Arcibaldo Arčijs Arčils
Arçuk Ardella Ardis Ardith Ardito Ardıç Ards Arduino Arely Ārends Ārens Aresio Aress Areta Aretijs
Arets Arfa Argelia Argija Argils Argimiro Argine Argita Argıl Argo Argods Argono Argons Argots Argu
Argunda Arguts Ariadna Ariadne Ariadnė Arialdo Arialds Ariāna Arianda Ariandra Ariane Arianna Arians
Ariberto Aric Aricie Arīda Ariele Arielle Ariels Arieta Arif Arigo Arija Ārija Arijs Ārijs Arijus
Ārika Ariko Āriks Arilds Arimanda Arimands Arimantas Arimantė Arîn Arīna Arindam Arīns Arions
Ariosto Aris Āris Arisa Ariss Aristarchas Aristarco Ariste Aristeo Aristid Aristida Aristīda
Aristidas Aristide Aristīds Aristione Aristița Aristo Aristoboulos Aristofane Aristons Aristotele
Aristoteles Arita Ārite Arı Arıboğa Arık Arıkağan Arıkdoruk Arın Arınç Arjana Arjen Arjun Arkád
Arkadii Arkadiia Arkādija Arkādijs Arkadijus Arkady Arkangela Arkelaos Arkhyp Arkidamos Arkimedes
Arkippos Arkın Arkış Arla Arleta Arlette Arlie Arlijs Arlita Arlo Armağan Arman Armance Armanda
Armande Armandine Armando Armands Armanis Armans Armantas Armants Armas Armass Armel Armeline
Armelle Armens Armgarð Armi Armida Armīda Armide Armīds Armilda Ármin Armina Arminas Armine Arminio
Armins Armīns Arminta Armis Arnaç Arnaldo Arnaldur Arnas Arnau Arnaud Arnaude Arnd Arndt Arnė Arnesh
Arnfin Arnfinnur Arnfríður Arngrímur Arni Arnīda Arnija Arnika Arnis Arnita Arnleyg Arnljótur Arno
Arnolda Arnoldas Arnoldo Arnolds Arnóra Arnošt Arnoštka Arnotijs Arnould Arnulfo Arnulfs Arolde Áron
Árón Arona Aronas Aronne Ārons Arpád Arpat Arpit Arrigo Arsal Arsenas Arsène Arsenie Arsènie Arsenii
Arsenije Arsenijs Arsēnijs Arsenijus Arseniusz Arsens Arsēns Arsentijs Arsinoé Arsipatra Arsıl
Arslanargun Arslanbörü Arslansungur Arslantegin Arslanyabgu Arslon Arşun Artanto Artas Artawan Artem
Artemida Artemiia Artemijs Artēmijs Artemis Artémis Arthaud Arthème Arthurine Artija Artijs Artiks
Artiomas Artis Artıınal Artjoms Arto Arts Artuk Artukaç Arturas Artūras Arturo Arturs Artūrs Artuš
Artut Aruk Aruna Arūnas Arūnė Arunthavanathan Arvaidas Ārvalda Arvaldina Ārvaldis Arvalds Ārvalds
Arved Arvedávgi Arveds Arvēds Arvel Arvenjárga Arvīda Arvīde Arvids Arvīds Arvilla Arvils Arvind
Arvīns Arvis Arvita Arvydas Arvydė Arwen Arya Aryan Aryanna Arystarch Arzen Asadulloh Asaf Asajávri
Aşan Aşanboğa Aşantudun Aşantuğrul Ašara Asartegin Ašbel Ascanio Ascelin Asceline Aschim Asdrubale
Asel Asella Ašeneadni Ásgerð Ashlee Ashleigh Ashlesh Ashley Ashly Ashlynn Ashok Ashton Ashtyn Asier
Asija Asil Asila Asilbek Asimodeo Asirwada Asirwanda Asiya Asığ Aşıkbulmuş Asım Asja Aşkın Asko
Askold Askolds Ásla Aslat Aslesha Aslijan Asliya Aslım Asllat Asmadi Asman Asmianto Asmunds Asmuni
Asna Asnate Asnāte Asne Asola Asolat Aspāzija Asrı Ássá Assem Assomption Assunta Assunto Assur Áššur
Aştaloğul Astarté Asteregievra Astérie Asterija Astērija Astērijs Asterio Asterix Ašterot Astha
Astianatte Astija Astijus Astou Astra Astrée Astrið Astrida Astrīda Astrīde Astrīds Astrīte Asuela
Asuğ Aşuk Aswani Asya Asynkritos Ataç Atakağan Atakan Atala Atalan Atalay Ataldı Ataleo Atalmış
Atāls Atanas Atanáš Atanasia Atanasio Atanázie Atanazijs Atanazy Atasagun Atasu Atâullah Atberilgen
Atena Atēna Atene Atėnė Athalie Athanase Athanasie Athar Athena Athénaïs Athina Athos Atila Atilla
Atis Atıf Atıgay Atıkutlu Atıkutlutaş Atıla Atılgan Atım Atımer Atış Atli Atlı Atlıbeğ Atlıkağan
Atma Atmaca Atmaja Atmanand Atmananda Atreyee Atreyi Atsız Atstars Atta Áttámajávri Áttán Attilano
Attilio Atul Atunçu Atvars Aube Aubertine Auberto Aubree Aubrey Aubry Auce Auda Audace Audars
Audebert Audeline Audie Audouin Audra Audran Audrė Audreanne Audris Audrius Audronė Audronius Audrys
Augeias Augenija Augias Augis Augmants Augustas Auguste Augustė Augustín Augustina Augustīna
Augustinas Augustine Augustīne Augustīns Augustinus Augusto Augusts Augustus Augustýn Augustýna
Augutė Auksė Auksuolė Auli Aulia Áurea Aurėja Aurel Aurèle Aurélia Aurelian Aurelián Aureliana
Aureliano Aurelianus Aurelie Aurélie Aurélienne Aurelija Aurēlija Aurelijs Aurēlijs Aurelijus
Aurelio Aurelle Aurels Aurian Auriane Aurica Aurică Aurika Aurimas Auro Aurore Auseklis Ausilia
Ausiliatrice Ausilio Ausma Ausmis Ausmunds Ausra Aušra Aušrinė Aušrius Aušrys Austė Austėja Austris
Austrīte Austrums Austyn Auxane Auxence Avadhesh Avani Avantika Avaz Ávdnos Avelīna Aveline Averardo
Avery Avhustyn Avigaëlle Avija Avita Aviva Avluç Avni Āvo Avoye Avram Avrelii Avreliia Avrora Avşar
Avveel Awa Awar Awaz Awesi Axeline Axelle Axinte Aya Ayaçı Ayana Ayas Ayaş Ayaz Aybalta Ayban Aybars
Aybeğ Aydan Aydarkağan Aydemir Ayden Aydınalp Aydoğan Aydoğdu Aydoğmuş Ayebatari Aygırak Aygül Aygün
Ayhan Ayinde Ayıtmış Ayız Ayızdağ Aykağan Aykal Aykan Aykurt Aykut Ayluç Ayluçtarkan Ayma Aymard
Aymardine Aymeric Aymon Aymonde Aynur Ayoub Ayren Ayruk Aysar Ayşıl Aysılığ Aytaç Aytak Aytekin
Aytən Aytuğ Ayu Ayumu Ayushmati Ayvaz Ayyıldız Aza Azad Azak Azalée Azaliia Azamat Azanda Azarii
Azban Azeglio Azelia Azélie Azeline Azelio Azella Azer Azgan Azganaz Azhar Azîme Aziza Azizhan Azıl
Azmi Azubuike Ąžuolas Azzurra Bab Babacan Babacar Baber Babeta Babila Babita Babır Babur Bắc Baçara
Baççayman Bacco Bách Bạch Baçman Badabul Badr Badruk Badur Bağa Bağaışbara Bağan Bagas Bağaşatulu
Bağatarkan Bağatengrikağan Bağatur Bağaturçigşi Bağaturgerey Bağaturipi Bağatursepi Bağdagül Bagi
Bagiya Bağış Bağtaş Bagus Bagwati Bagya Bağaalp Baha Bahadır Bahar Bahodir Bahri Bahriddin Bahrom
Bahtiyar Bahula Bahuraksa Bahuwarna Bahuwirya Baiba Baidehi Baijayanti Bajragin Bakağul Bakary Bakda
Bakhtiyor Bâki Bakiadi Bakianto Bakidin Bakijan Bakiman Bakiono Bakır Bakırsokum Baksı Bakşı Bakti
Baktiadi Baktianto Baktiono Baktus Bakula Balaban Balachandra Baladitya Balagopal Balagovind Balak
Balaka Balakatay Balamani Balamantri Balamır Balangga Balapati Balázs Balçar Baldassarre Balderico
Baldev Baldo Baldomero Baldovino Baldu Baldur Baldūrs Baldvin Baldwin Balgopal Balidin Balijan
Bálint Balın Balkık Balta Baltacı Baltar Baltazar Baltazaras Balthazar Baltır Baltramiejus Baltrus
Baltur Balva Balvis Balys Balaaditya Bambang Bambina Bamsı Banara Banawa Banawi Bancar Bánccu Bandhu
Bandhul Bănel Băng Bằng Banga Bangu Banguolė Banguolis Banji Bankim Bankimchandra Bankole Bánnos
Banu Baņuta Bào Bảo Baptiste Bára Barabbas Barack Barak Barakja Baraktöre Baraldur Baran Barba
Barbala Bārbala Bárbara Barbarigo Barbe Barbeğ Barboğa Barbol Barbola Barbora Barbu Barbulsun Barça
Barçadoğdu Barçadoğmuş Barçadurdu Barçadurmuş Barçan Barçatoyun Barchinoy Bardıbay Bardo Bardomiano
Bárður Bargailė Bargan Barica Baris Barımtay Barın Barış Barjesus Barkan Barkdoğdu Barkdoğmuş
Barkdurdu Barkdurmuş Barkın Barlas Barlıbay Barmaklak Barmaklı Barnaba Barnabas Barnabás Barnabáš
Bárnabas Barnabass Barnabé Barno Barrabas Barrett Bars Barsaba Barsbeğ Barsboğa Barsgan Barsimeo
Barskan Barsurungu Bartas Bartė Bartek Bartholome Bartimée Bartimeus Bartolo Bartolomea Bartolomej
Bartoloměj Bartolomejs Bartolomeo Bartolomeu Bartolomeus Bartosz Bárttán Bartu Bārtulis Bartvydas
Basademir Başak Basan Basanti Basanyalavaç Basarab Basat Başbuğ Başçı Başgan Basile Basileo Basilia
Basilio Basilisse Baskın Başkırt Başkurt Basmıl Bassiano Bassilla Baştar Bastiano Bastien Bastiaan
Bastı Bastuğrul Basu Basut Bathilde Batilda Batrak Batseba Battal Battista Batu Batuhan Batuk Batur
Baturalp Baudouin Bávllos Bávlos Bávva Bávval Bávvál Bávválláttu Bávvalluoppal Bávválroavvi
Bávválsuolu Bawer Bayançar Bayankağan Bayat Bayazıt Baybars Baybayık Baybiçen Bayboğa Baybora
Baybüre Baydar Baydemir Baydur Bayık Bayınçur Bayındır Baykal Baykara Baykoca Baykuzu Baylee
Baymünke Bayna Baynal Baypüre Bayraç Bayrak Bayram Bayrı Bayrın Bayruk Baysungur Baytara Baytaş
Bayunçur Bayur Bayurku Bayutmuş Bayuttu Baz Bažena Bazil Bazilijus Bazils Bazır Bazyli Beahcce
Beahcebuolža Beahcedievvá Beahceleahki Beahcenjunni Beahkágurra Beahkáláttu Beahkká Beardna Beáta
Beāta Beāte Beathe Beato Beatričė Béatrice Beatrisa Beatrise Beatrix Beatriz Beatrycze Beatus
Beaulah Bebe Beçeapa Beçkem Becky Bedar Bedir Bedirhan Bediz Bedran Bedreddin Bedri Bedřich Bedřiška
Beelsebub Beğ Beğarslan Beğbars Beğbilgeçikşin Beğboğa Beğçur Beğdemir Beğdilli Beğdurmuş Begil
Begine Begitutuk Beğkulu Beglen Begni Begoyim Beğtaş Beğtegin Beğtüzün Behçet Behiç Behkká Behlül
Behram Behrem Behruz Behzat Bekazıl Bekbekeç Bekeç Bekeçarslan Bekeçarslantegin Bekeçtegin Bekija
Bekir Beklemiş Bekmurod Bektaş Bektür Béla Běla Belçim Belçir Belek Belemir Belgi Belgüc Beliar
Belimir Belina Bellino Belsebub Beltir Beltramo Beltun Bemadita Beňadik Benas Bence Bendegúz Bendeke
Bendiks Bendžamins Benė Benedek Benedetta Benedetto Bénédicte Benedikta Benediktas Benedikts
Benedita Benedykt Benett Beneventa Bengi Bengü Beniamin Beniamina Beniamino Benice Benigna Bénigne
Benigno Benija Benijs Benilda Benita Benito Benius Benja Benjamim Benjamín Benjámin Benjamina
Benjaminas Benjamins Benjāmiņš Benli Benlidemir Bennett Bennie Benno Beno Benoît Benonas Benone
Benoventa Bens Benthe Bentley Benton Benvenuta Benvenuto Benyamin Béranger Bérangère Bérard Berardo
Berat Berçem Berceste Berçin Berdan Berdibeğ Berea Berend Berendey Berengario Berenice Berenika
Berenike Berfîn Berghild Berginsenge Bergitta Bergitte Bergljót Bergtóra Bergü Berils Berinay
Berislav Berita Berîtan Bêrîtan Berith Berîvan Berkan Berkay Berke Berkin Berkiş Berkyaruk Berle
Berly Bermek Bernada Bernāde Bernadeta Bernadete Bernadetta Bernadina Bernadine Bernadīne Bernadīte
Bernads Bernard Bernarda Bernardas Bernarde Bernardina Bernardīna Bernardo Bernards Bernārs Bernats
Bernd Berndt Bernedīne Berneice Bernhards Bernice Bernie Berniece Bernita Berntine Berny Beronico
Berran Bertalan Berthel Bertheus Berthold Berti Bertille Bertolda Bertoldo Bertolds Bertolfo Bertolt
Berton Bertrams Berts Bertta Bērtulis Beruta Berva Beržas Beşar Besentegin Beşer Beşir Besra Bessie
Betemir Betesda Bethany Bethesda Betija Betsija Bette Bettie Bettye Beulah Beuve Beverly Beyizçi
Beyrek Beyrem Bəhram Bəhruz Bəxtiyar Bəyaz Bhadra Bhadrak Bhadraksh Bhadran Bhagavaan Bhagirathi
Bhagvan Bhagwanti Bhagwati Bhairavi Bhamini Bhanumati Bhanupriya Bharadwaj Bharat Bhardwaj Bhargava
Bhargavi Bhasvan Bhaswar Bhaumik Bhavani Bhaves Bheeshma Bhilangana Bhima Bhisham Bhishma Bhoj Bhola
Bhoopat Bhoopati Bhooshan Bhooshit Bhramar Bhudev Bhudeva Bhupati Bhupen Bhushan Bhushit Bhuvanesh
Bhuvaneshwar Bhaagyasree Bhaanumati Bhaasvan Bhaaswar Biagio Bianka Bibiana Bibiána Bibianna Bibiano
Bíborka Biçek Bích Bieda Biehtár Biehtáragielas Biehttár Biejaš Biel Bienne Biennečohkka Bierajávri
Bierajohka Bieramaras Bieranibba Bierants Bieraš Bierna Biernamoski Bierrán Bierrelaš Bierril Bieržá
Bigga Biggá Bigge Biggeluoppal Bihto Bihtovárri Biijá Bijáš Bijoy Bijūnas Bikká Bikkeluoppal Bilâl
Bilgebayunçur Bilgebeğ Bilgeçikşin Bilgeışbara Bilgeışbaratamgan Bilgekağan Bilgekan Bilgekutluk
Bilgekülüçur Bilgetaçam Bilgetamgacı Bilgetardu Bilgetegin Bilgetonyukuk Bilgez Bilgiç Bilgin
Biliana Bilig Biligköngülsengün Bilik Biljana Billa Billie Billijs Billurə Bilol Bilomyr Biloslav
Biloslava Bils Bilva Bilwa Biminita Bimla Bina Binafsha Binbeği Bindir Bindo Bineta Bình Binija
Binita Binnija Bino Binod Binoya Binta Bintou Birane Birehaš Biren Birgget Birgita Birgith Birgitt
Birino Birita Birja Birjá Birjesh Birna Birni Birol Birrá Birta Birtá Biruta Birute Birutė Bisenija
Biserka Bishnu Bitė Bitīte Bivoj Bıçkı Bıçkıcı Bıdın Bıtaybıkı Bıtrı Bjarki Bjarngrímur Bjarnhild
Bjarni Bjarti Bjorn Bjune Blackie Blagica Blagoje Blahomil Blahomila Blahomír Blahomíra Blahoslav
Blahoslava Blahovista Blair Blaise Blake Blanche Blandine Blanduzia Blásius Blažej Błażej Blažena
Blāzma Blekkulf Boaz Boban Bobana Bobbi Bobbie Bobur Boccaccio Bodhan Bodhi Bodhild Bodi Bodo Boe
Boğa Boğaç Boğaçuk Bogdana Bogdanas Bogdans Bogislav Boglárka Bogoljub Bogumila Boguslavas Bohdan
Bohdana Bohémond Bohuchval Bohumil Bohumila Bohumír Bohumíra Bohun Bohuna Bohuš Bohuše Bohuslav
Bohuslava Bội Bojana Bojislava Boldaz Boldizsár Bolemír Boleslav Boleslava Boļeslava Boleslavas
Boļeslavs Boleslova Boleslovas Bolmuş Bolsun Bolun Bonagiunta Bonaldo Bonaventura Bonaventūra
Bonaventūrs Bonavita Boncuk Bổng Bongul Bongulboğa Bonifác Bonifacas Boniface Bonifācija Bonifācijs
Bonifātijs Bonifats Bonija Bonijs Bonita Bonoventura Boran Borbala Borbála Borbola Borbula Borçul
Boreas Borek Bořek Borghilde Borisas Borislav Bořislav Borislava Bořislava Borislavs Boriss Bořivoj
Borivoje Borjan Borka Borko Borlaug Borlukçu Borna Bornak Boróka Bortolo Borymyr Borymysl Borys
Boryslava Bosiljka Boško Botan Botic Botir Botond Bottolf Bouba Boubacar Boubou Bouchard Boyan
Boyankulu Boyd Boylabağa Boylabağatarkan Boylakutlutarkan Boža Bozan Bozbörü Bozdoğan Božena
Božetěch Božetěcha Bozhemyr Bozhen Bozhena Božica Božidar Božidara Božislav Bozkurt Bozkuş Bozok Brá
Braden Bradford Bradley Bradly Brăduț Brady Braeden Brahma Brahmabrata Brahmanandam Brahmdev
Brahmaanand Braiens Braijens Brains Brajan Brájen Brajendra Brajesh Brancaleone Brandi Brando
Brândușa Brandyn Branimir Branimír Branimira Branimíra Branislav Branislava Branka Brankica Branko
Brannon Branson Bratislav Bratomyl Bratoslav Bratymyr Bratyslav Braulio Braxton Brayan Breana
Breanna Breanne Brencis Brenda Brendan Brendon Brendons Brennan Brennon Bret Breta Břetislav
Břetislava Brets Bria Briac Briachyslav Briana Briāna Brianne Brice Bridget Bridgette Bridie
Bridžita Brieuc Brigida Brigita Brigitta Brijesh Brina Brinda Brionna Brisa Britney Brittany Brīva
Brīve Brīvīte Broderick Broņa Bronė Bronhilda Bronija Bronis Bronislav Bronislava Broņislava
Bronislavas Bronislavs Broņislavs Bronislova Bronislovas Bronius Brooke Bruce Brunas Brunehaut
Brunehilde Brunhild Brunhilda Brunhilde Brunilde Brunis Brunita Brunonas Brunons Brūss Bruto Bryana
Bryant Bryce Brycen Brygida Bryon Buçan Buchi Bucur Buçur Budağ Budak Buddhana Budhil Budi Budimir
Budimír Budislav Budivoj Budunlu Budymyr Buffy Buford Buğday Buğra Buğrakarakağan Búi Buitur Bukak
Bukaktutuk Bukola Bulaçapan Bulah Bulak Bulan Buldur Bulgak Bulmaz Bulmuş Buluç Buluğ Buluk Buluş
Bulut Bumın Bunsuz Buohttá Burak Burçak Burcu Burdette Burevist Burghard Burguçan Burhon Burislav
Burkay Burkhard Burnice Burslan Burulday Burulgu Burunduk Buşulgan Butak Butuk Bữu Bửu Buyan
Buyançuk Buyandemir Buyankara Buyat Buyraç Buyruç Buyruk Buzaç Buzaçtutuk Büdüs Büdüstudun Bügdüz
Bügdüzemen Büge Bügü Büğübilge Bükdüz Büke Bükebuyraç Bükebuyruç Bükey Büktegin Büküşboğa Bülent
Bümen Bünyamin Bünül Büre Bürgüt Bürkek Bürküt Bürlük Byron Bystrík Bytautė Bärbel Bögde Böge Bögü
Bökde Böke Bölen Bölükbaşı Bönek Bönge Börteçine Börü Börübars Börüsengün Baaba Baalagopaal
Baalkrishan Baalaaditya Baard Çaba Çabdar Çablı Çabuş Caden Caesar Caetana Cafer Cagak Çağan Çağatay
Çağdaş Cager Çağıl Çağla Çağlar Çağlayan Çağrı Çağrıbeğ Çağrıhan Çağrıtegin Çağru Cahid Cahya
Cahyadi Cahyanto Cahyo Cahyono Caino Caio Caitlin Caitlyn Caius Caket Cakrabirawa Cakrabuana
Cakrajiya Cakrawala Cakrawangsa Calanico Çalapkulu Calcedonio Cale Caleb Caleigh Călin Calista
Calixte Callie Callisto Callum Calogera Calogero Calpurnia Cầm Cẩm Camelia Camélien Cameron Camil
Camila Camille Camillien Camillo Camren Camron Camryn Camylle Cần Cẩn Cana Canalp Canberk Candace
Cândar Candelario Candice Candide Candido Candra Candrakanta Canel Cangül Canh Cảnh Cankan Çankız
Cannur Cansel Cansın Cansu Cantemir Cantidio Canziano Cao Capa Capitolina Capucine Cara Caraka Carey
Caribert Caridad Čariijs Carine Carissa Čarita Carlee Carles Carleton Carley Carli Carlie Carlijn
Carloman Carlos Carlotta Carlton Čarlzs Carmel Carmela Carmella Carmelo Carmina Carminho Carmo Čarna
Carolanne Carole Carolin Carolyn Carolyne Caronte Carponio Carrie Carroll Carson Carstein Carub Cary
Cas Casandra Casey Casian Casiana Casilda Casimer Casimir Casimira Casimiro Casiquiare Časlav
Caspary Cassandre Cassiano Cassidy Cassie Cassien Cassio Cassiopea Casto Cát Cataldo Cataleya
Cătălin Cătălina Caterina Catharine Catherine Cathrin Cathryn Cathy Catinca Catrin Catrina Catrinel
Catullo Catur Caturangga Cavid Cawisadi Cawisono Cawuk Cayadi Cayla Cazimir Ceasar Cebe Cecco
Cecelia Cecep Cecile Cecilė Cécile Cecília Cecílie Cecilija Cecīlija Cecilijus Cecilio Cecylia
Cecyliusz Čedomir Cedric Cédric Cedrick Cedrik Cedrin Celal Celâleddin Celasun Çelen Celerīna
Céleste Celestin Célestin Celestina Celestinas Celestine Célestine Celestino Celestýn Celestýna
Celia Célia Celie Célien Celik Çelik Celil Celina Celīna Céline Celinia Čelsija Celso Cem Cemal
Cemali Cemani Çemen Cemeti Çemgen Cemil Cemplunk Čeněk Cengkal Cengkir Cenk Čeňka Censonis Censons
Centa Centis Centolla Centonis Cera Ceram Cerasela Ceren Čereta Cerība Ceronis Cerons Césaire César
Cesare Cesario Cesilie Česius Česlava Česlavs Česlovas Çeşminaz Čestmír Čestmíra Çetin Çetinel
Çetiner Cevahir Cevat Ceyda Ceyhun Çeykün Ceyla Ceylan Ceylin Ceylinaz Cezar Cézar Cezara Cezarija
Cezaris Cezars Cēzars Cezary Čezeta Cezmi Chadd Chadrick Chaim Chaimas Chaitan Chakor Chakradhar
Chakravartee Chakravarti Chakrika Chameli Chấn Chanakya Chanda Chandak Chandan Chandani Chandi
Chandini Chandira Chandni Chandra Chandrabhaga Chandrabhan Chandradev Chandrakala Chandraketu
Chandrakin Chandramani Chandramauli Chandramohan Chandran Chandranath Chandrani Chandraprabha
Chandraswaroopa Chandravati Chandraayan Chanelle Chánh Chapal Chapala Charak Charandeep Charitonas
Charlaine Charleen Charlemagne Charlene Charleroi Charley Charline Charlotta Charu Charuchandra
Charumati Charuvrat Charvi Chasity Chastine Chaten Chatur Chatura Chaturbhuj Chaturaanan Châu
Chauncey Chaya Chayenne Chaz Che Chế Cheikh Cheikhou Cheinesh Chekhouna Chelsey Chelsie Cherechi
Cherif Chérif Cherubino Cheryl Chesley Chet Chetan Chetanaanand Cheyanne Chhavi Chhaya Chí
Chiaffredo Chiamaka Chiang Chiara Chidambar Chidambaram Chidananda Chidaakaash Chidaatma Chiến Chiêu
Chiểu Childebert Chilpéric Chimamanda Chinedu Ching Chinh Chính Chinmay Chinmayanand Chinmayananda
Chinyere Chirag Chiranjeev Chiranjeeve Chisom Chitra Chitraksh Chitrali Chitramala Chitrangada
Chitranjan Chizoba Chloé Chornota Chrabroš Chraniboj Chranibor Chranislav Chranislava Chrétien
Christ Christa Christelle Christiana Christiano Christiaan Christl Christodule Christof Christop
Christoper Christoph Christophe Christos Christy Chrudoš Chrysole Chrysostome Chuẩn Chukwu Chung
Chương Chưởng Chuyên Chval Chyna Chaanakya Chaaruchandra Ciaobella Ciara Çiçek Çiçem Cici Cicilija
Ciedra Cielo Cierra Çiğdem Cihad Cihan Cîhan Cihangir Cihanşah Çilay Cilda Cildis Cildonis Cilė
Çilenti Çiler Cilija Cilina Cilmija Cilnija Cilvenaz Çimen Cina Cinda Cino Cinta Cinthia Cintija
Cinzia Čiogintas Ciprian Cipriana Cipriano Ciprians Ciprijans Ciprijonas Cirano Cirēnija Ciriaco
Cirilla Cirillo Cirino Ciro Çise Çişem Çisil Čistoslav Čistoslava Citlalli Citra Civan Çîya Çıgıl
Cılasun Çınar Çıngır Clair Claire Clarabelle Clarenzio Clarisa Clarissa Clarisse Claud Claudie
Claudien Claudine Claudiu Clayton Cléandre Cleandro Clelia Clélie Clémence Clément Clemente
Clementina Clémentine Clemenzia Clemmie Cleo Cleofe Cleonico Cleopatra Cleora Cléry Cleta Cletus
Clifford Clifton Climaco Clinio Clint Clinton Clio Clodomiro Clodoveo Cloe Clorinda Clotaire
Clotilde Clovis Cloyd Clyde Clydekanála Claas Çobulmak Coby Çocukbörü Codin Codrin Codrina Codruț
Codruța Cody Coen Cointa Çokramayul Colby Coline Colins Collin Çolman Colmanno Colmazio Coloma
Colomba Colombano Çolpan Colten Colton Columbanus Columbus Côme Concepción Concetta Concetto
Conchita Concordio Công Conner Connor Conor Consolata Constança Constanse Constanța Constantina
Constantine Constanze Consuela Consuelo Coralia Coralie Coraline Corbin Corbiniano Cordell Cordia
Cordie Cordula Corene Coreno Corentin Corentine Corey Corine Corinna Corinne Coriolano Cornelio
Corneliu Cornell Coronato Corrado Corrine Cortez Cortney Corvin Cory Cosima Cosimo Coşkun Coşkuner
Cosma Cosmin Cosmina Costache Costante Costantino Costanza Costanzo Costel Costin Coty Coumba
Courtney Crassus Crawford Cremenzio Crenguța Creola Crescente Crescenzia Crescenzio Crespignano Crin
Crina Crispino Cristal Cristaldo Cristea Cristián Cristiana Cristine Cristobal Cristóbal Cristofor
Cristoforo Cristopher Crocefissa Crocefisso Cronida Crystel Csaba Csanád Csenge Csongor Ctibor
Ctibora Ctirad Ctirada Ctislav Ctislava Cuando Cúc Cullen Cumhur Cunegonda Cung Cuniberto Cương
Cường Cupido Curtis Cuzia Cvijan Cvijetin Cübeyr Cydney Cüneyt Cyntie Cyprian Cyprián Cyprien Cyra
Cyriaque Cyrielle Cyrila Cyrille Cyrus Cyryl Cäcilia Cäcilie Çölü Dabiživ Dabris Đắc Dacian Daciana
Daciano Dacija Dacin Dacio Dacis Dacīte Dadap Dadi Dadzis Daevi Daevika Dafina Dafne Dafnis Dagel
Dagfin Dağhan Daglta Dagmara Dagmāra Dagmārs Dagnė Dagnija Dagnijs Dagnis Dagnita Dagoberto Dagrunn
Dāgs Đài Đại Daiana Daidze Daiens Daiga Daigars Daigone Daigonis Daija Daila Daile Dailis Dailonis
Dailons Daimona Daimonds Daimons Daina Dainārs Dainarts Dainavīte Dainė Dainida Dainis Dainita
Dainīte Dainius Dainora Dainors Dainuvīte Daira Dairis Dairita Daisha Daiva Daivis Daivita Daivutė
Daiwik Dajana Daksha Dakshayani Dalai Dalė Dalemyr Daleslava Daley Dalibor Dalibora Daliborka Dalida
Dalie Dalija Dālija Dalila Dalima Daliman Dalimil Dalimila Dalimin Dalimír Dalimíra Daliono Dalius
Dallin Dalmazio Dalton Dalytė Damaris Damārs Damaso Damayanti Dameon Damián Damiana Damiána Damiano
Damien Damijonas Damil Damilare Damilola Damin Damini Damion Damirs Damjan Damjanka Damla Damocle
Damodara Damokles Damon Damu Dân Đan Đàn Danang Danas Danats Dandak Dandapaani Dandre Danė Daneks
Daneta Đăng Dangė Dangelo Dangerutė Dangerutis Dangira Danguolė Danh Danica Danida Daniël Dániel
Daniela Daniēla Dāniela Daniele Danielė Danielius Daniels Daniēls Dāniels Daniils Daņiils Danija
Danijel Danijela Danijs Danika Danila Daņila Danilo Danils Daņils Danique Danis Daniswara Danita
Danius Danjuma Danko Dannie Danu Danuja Danuše Daņuta Danute Danutė Danyka Danyl Danylo Dao Đào Đạo
Daoud Daouda Daphné Daphnee Daphney Darata Darby Darek Daren Dārgs Darian Dariana Dariati Darie
Darii Darija Dārija Darijan Dārijs Darijus Darimin Darin Darina Darinka Darion Daris Dariušas Darja
Darla Darleen Darlene Darmaji Darman Darmana Darmanto Darnell Daromyr Daron Darpan Darrel Darrell
Darrick Darrin Darrion Darron Darryl Darshan Darshwana Darsirah Dārta Dārte Dartono Daru Daruna
Darwin Daryani Daryl Daryna Daryslava Dasa Dáša Dashawn Dasia Đạt Datta Daugailė Daumands Daumantas
Daumantė Daumants Dave Dâver Davey Davi Dávi Dávid Davida Davidas Davide Dāvids Dāvīds Davin Davina
Davino Davion Dāvis Davon Davonte Davorin Davriya Davron Dāvs Davud Dávur Dávvet Dawid Dawson
Dayamayee Dayana Dayna Dayne Dayton Dayaamay Dayaananda Dayaanidhi Deahppán Deahppánnuorri
Deahppánsuolu Deangelo Deanna Debbie Débora Deborah Debra Decebal Decimo Declan Dedric Dedrick Dedze
Dee Deeksha Deen Deenabandhu Deepali Deepan Deepankar Deependra Deepesh Deeptanshu Deeptendu
Deeptiman Deeptimay Deeptimayee Deeptimoy Deeptimoyee Deevakar Defne Degna Deils Deima Deimantas
Deimantė Deimonds Deimons Deina Deinis Deins Deion Deivė Deividas Deivids Deivija Deivijs Deivilė
Deivis Deivs Deizija Deja Dejah Dejana Dejon Dejuan Delal Delaney Delbert Delfina Delfīna Delfīne
Delfino Delia Delie Delilah Delinda Delizia Della Delmer Delores Delpha Delphia Delphine Demarco
Demarcus Demario Demba Dementijs Demet Demeter Demetra Demetria Demetriades Demetrijus Demetrio
Demetris Demetrius Demetriusz Demi Demija Demiralp Demirhan Demjanas Demmus Democrito Demond
Demostene Dena Deniels Denija Denijs Denisa Denisas Deniss Deņiss Denisz Deniz Denīza Denizalp
Denīze Denny Denora Denys Deodata Deodato Deon Deondre Deontae Deonte Děpold Dereck Derick Derin
Deron Dêrsim Derviş Desanka Desdemona Deshaun Deshawn Desiderato Desiderio Desimir Désiré Desiree
Desmond Despina Dessie Destan Destany Deste Destin Destinee Destiney Destini Detlev Dětmar Dětřich
Dev Devadatt Devagya Devajyoti Devak Devan Devangana Devani Devante Devasree Devdan Deven Devendra
Devesh Deveshwar Devi Dēvids Dēvija Dēvijs Devika Devin Devonte Devota Devran Devvrat Devyn Dewayne
Dewey Dewi Dewitt Dex Dexx Dezider Dezija Dēzija Dəniz Dhana Dhanadeepa Dhanalakshmi Dhananjay
Dhanapati Dhanesh Dhanpati Dhanu Dhanush Dhanvin Dhara Dharani Dharitri Dharmaketu Dhatri Dhiraj
Dhruv Dhyanesh Dhyaneshwar Dhaanyalakshmi Diah Dian Diána Diāna Diandra Dianna Dianora Diāra Diarra
Dicle Dîcle Diclehan Dicuil Dida Didem Didier Didimo Didina Didrihs Didriķis Díðrikur Didzis Didžus
Dieke Diễm Diên Điền Diệp Điệp Dierk Diethard Diethelm Dietlinde Dietrich Diệu Dieudonné Dieudonnée
Dieynaba Digambar Digambara Digdaya Digmārs Digna Digne Diiana Diijá Dijana Dijs Dikijs Dikmen Diks
Diksha Dilafruz Dîlan Dilara Dilarə Dilaver Dilay Dilbar Dilber Dilberay Dildar Dildâr Dildora Dilek
Diler Diletta Dilfuza Dilhan Dillan Dillon Dilmurod Dilnoza Dilorom Dilovan Dilrabo Dilruba Dimants
Dimārs Dimas Dimaz Dimitri Dimitrij Dimitrije Dimitrijs Dimitrijus Dimitrina Dīna Đina Dinakar
Dināra Dinards Dinārs Dinç Dinçer Dinda Dinesh Dineta Dinh Đinh Đình Định Dinija Dinijs Dinis Dinkar
Dinnija Dins Dīns Dinu Diocleziano Diodata Diodoro Diofantos Diogene Diogo Diomede Diomidas Dion
Dione Dionigi Dionisia Dionisijs Dionisio Dionizas Dionizijs Dionizy Dionysios Dionysos Dionýz
Dionýzos Diotrefes Dipa Dipali Dipankar Dipendra Dipesh Diptendu Dipti Direnç Diri Dirja Dîroj Dîrok
Dita Dite Ditė Dīters Ditlef Ditleff Ditmārs Ditteriehppi Ditya Divakar Diviš Diviška Divjot Divna
Divo Divya Divaakar Diya Diyor Diyora Dizik Djayden Djenna Djibril Djóni Dluhoš Dmitrijs Dmitrijus
Dmytro Đoan Đoàn Doanh Dobilas Dobrava Dobrila Dobromil Dobromila Dobromír Dobromíra Dobromyla
Dobromyr Dobromyra Dobromysl Dobromysla Dobroslav Dobroslava Dobrynka Dochia Doda Dodato Doğan
Doğanay Doğaner Doğu Doina Doleslava Doliana Dolita Dollija Doloresa Dolunay Doma Domagoj Domantas
Domantė Domas Domenic Domenica Domenick Domenico Domenik Domenika Domeniks Domezio Domicela Domicele
Domicelė Domicelija Domicella Domija Dominick Dominiks Dominikus Dominique Dominyka Dominykas
Domiziano Dommá Domna Domnica Domuse Đôn Đơn Donalda Donaldas Donalds Donát Donata Donáta Donāta
Donatas Donāte Donatella Donatello Donato Donats Donāts Donavon Đông Đồng Donicela Donka Donnell
Donnie Donny Dono Donvina Dóra Dorana Dorcas Đorđe Dorel Doreta Dorian Dorián Doriana Doriane
Doriano Dorica Dorin Dorina Dorine Dorinel Dorisa Dorita Dorka Dorkas Dorli Dorotė Doroteja Dorotėja
Doroteo Dorothee Dorothée Dorothy Dorotija Dorottya Dorris Dorta Dortea Dortha Dorthy Doru Doruk
Doubrava Doubravka Doug Douwe Dovie Dovilė Dovilis Dovis Dovud Dovydas Doyle Dracula Dragica
Draginja Dragiša Dragoje Dragojlo Dragoljub Dragoș Dragoslav Dragutin Drahomil Drahomila Drahomír
Drahomíra Drahoň Drahoš Drahoslav Drahoslava Drahotín Drahotína Drahuše Drahutin Drajat Drakenuorri
Drąsius Drąsutis Draupadi Dravis Draža Dražen Drenthe Drillo Drishti Driton Dron Drona Drós Drosma
Drosme Drosmiņš Drosmis Drošvaldis Drošvaris Druina Druvaldis Druvalds Druvārs Druvinalds Druvis
Druvvaldis Druvvalds Držimir Držislav Dsjengiskhan Duane Dubravka Dubravko Đức Duccio Duco Ducu Dūda
Duệ Duilio Duje Dujo Dulari Dulce Dulina Dumitra Dumitrana Dumitru Duncan Dũng Dụng Dunja Duomás
Duomis Dương Đường Dupmas Đura Đurađ Durante Đurda Durdona Durek Durga Durgeshwari Đurica Durita
Durmuş Duru Dururbunsuz Durward Dušan Dušana Dušanka Dušica Duška Duško Dustin Duuk Duvre Duyên
Duyệt Duygu Dwaipayan Dwaipayana Dwayne Dwi Dwight Dyah Dylano Dündar Dünya Dürdane Dürriye Džamila
Džana Džaneta Džanete Džanita Džasmīna Džastina Džastins Džeims Džeimss Džeina Džeinė Dzeja Dzelde
Džellija Dzelme Džema Džemma Džems Džemss Džena Dženeta Dženete Dženifera Dženija Dženita Džeralda
Džeraldas Džeraldīne Džeralds Džerijs Džesija Džesika Dzestra Dzidra Dzidris Dzidrite Dziedra
Dziesma Džigunda Džilda Dzīle Dzilvars Džims Džina Dzine Džineta Džinita Dzinta Dzintara Dzintāra
Dzintārija Dzintars Dzintārs Dzintis Dzintra Dzintris Džiraldas Dzirkstīte Džiugas Džiugė Džiuginta
Džiulija Džiuljeta Džo Džoanna Džoija Džoja Džonatans Džonijs Džonis Džons Džordana Džordans
Džordijs Džordžs Džovita Džudīte Džulija Džūlija Džuljeta Döndü Dörte Daan Daanish Daantje Earlene
Earline Earnestine Easter Easton Eba Ebe Eberardo Eberhard Eberhards Ebiere Ebin Ebiowei Ebkızı
Ebren Ebru Ebuzer Ecaterina Ecclesio Ecehan Ecem Ecevit Eckard Eckart Eckehard Eckhard Eckhardt
Ecmel Ecrin Ecvet Eddi Edelberga Edelgard Edeltraud Edeltraut Edelveis Edgaras Edgards Edgars Edgārs
Edgeir Edhem Edi Edija Edijs Ediks Edil Edilberto Edilberts Edis Edison Edita Edīta Edite Edīte
Édith Editta Ediz Edla Edmans Edmārs Edmée Edmonda Edmondo Edmonds Edmons Edmundas Edmunds Edmundur
Edmunts Edoardo Édouard Eduard Eduarda Eduardas Eduardo Eduards Eduārds Eduars Edvardas Edvards
Edvart Edvārts Edviga Edvige Edvija Edvijs Edvín Edvīna Edvinas Edvind Edvīne Edvins Edvīns Edwardo
Edwina Edyta Edyth Edythe Edžus Eef Eefje Eekalabya Eerik Eero Eesa Eetu Eeva Efe Efeja Effie Efisio
Efken Eflah Efraim Efrain Efsun Eftalya Eftimia Eftimie Ega Egbert Egberts Egdijs Egemen Egeo Egert
Egerts Egida Egidija Egidijs Egidijus Egidio Egija Egijs Egill Egils Egīls Egīna Eginardo Eginhards
Egīns Egisto Egita Egits Egizia Eglė Eglis Eglons Egmārs Egmonds Egmont Egmonta Egmonts Egnārs Egona
Egons Eğrim Ehrenfried Ehsaan Eidimantas Eidis Eidminas Eidnár Eidvilė Eidvydas Eifrozine Eigits
Eila Eilen Eimantas Eimantė Eimis Eina Einár Einara Einards Einars Einārs Einarsdóttir Einarts
Einhart Einis Einius Eino Eiriksdóttir Eirikur Eirill Eiva Eivin Eivindur Eivu Eivydas Eiženija
Eižēnija Eiženijs Eižens Eja Eka Ekadant Ekaksh Ekalavya Ekaling Ekaparnika Ekbal Ekdant Ekeç Ekim
Ekin Ekkehard Ekmel Eko Ekow Ekaaksh Eļa Elada Eladio Elaide Elaina Elakshi Elam Elāna Elands Elāns
Elanur Elārs Elasar Elbek Elbert Elçin Elčins Eldaras Eldars Eldijs Eldon Eldor Eldora Eldred
Eldridge Eldrimne Elė Eleah Eleanor Eleanore Eleasar Eleazar Electa Elegija Elektra Elēna Elène
Eleni Elenor Elens Eleonora Eleonóra Eleonore Éléonore Elerts Elettra Eleuterio Éleuthère Eleviina
Elfa Elfija Elfrída Elfrīda Elfrīde Elfrīds Elfrieda Elfriede Elgars Elgasts Elgita Elgons Élia
Eliabeth Eliah Elian Eliana Eliane Éliane Eliano Eliáš Eliasnjárga Eliasnuorri Eliass Eliašs Eliasz
Elīda Élie Eliel Elieser Eliezer Elifio Eligijus Eligio Elihud Elija Elijah Elijass Elijašs Elijs
Elijssá Elijus Elika Elim Elimena Elīna Elinborg Elīne Elinore Elīns Elio Eliodoro Elionora Elisá
Eliša Elīsa Elisabeta Élisabeth Elisabetta Elisaveta Élise Elisea Élisée Eliseo Elisha Eliška Elīss
Elissa Elita Eliza Elīza Elizabet Elīzabeta Elizabete Elīzabete Elizaveta Elizavete Elizbete Elize
Elizej Elizeus Eljakim Eljašs Elka Elke Elkin Ellada Ellán Ellana Ellena Ellev Elli Ellie Ellija
Ellindur Elliott Ello Ellon Ellsworth Elmantas Elmāra Elmars Elmārs Elmas Elmija Elmina Elmīna
Elmine Elmīne Elmira Elmīra Elmo Elmonds Elmore Elmurod Elmuts Elnāra Elnarə Elneta Elnora Elnur
Elnurs Elodia Elodie Élodie Elody Elogio Eloisa Eloise Éloïse Elona Elouise Eloy Elpidio Elroy
Elsbeth Elspa Elssá Elsuba Elti Eltons Eluh Elvan Elvar Elvars Elvera Elvezio Elvia Elvida Elvie
Elviga Elvigs Elvija Elvijs Elvina Elvīna Elvīne Elvings Elvino Elvīns Elvíra Elvīra Elvīrs Elvisa
Elviss Elvita Elvo Elvyra Elwin Elwira Elwyn Elyanora Elynn Elyor Elyse Elyssa Elytė Elza Elzabeta
Elžbeta Elžbieta Elżbieta Elzė Élzéar Ema Emanoil Emanuela Emanuēla Emanuele Emanuelė Emanuelis
Emanuels Emanuil Emanuils Emarita Emas Embuh Emced Emeka Emel Emelia Émeline Emeralds Émérance
Emerenciana Émérencie Emerencija Emerencijana Emerenta Emerentiana Emerentina Emerentīne Émeric
Emerich Emerihs Emeriks Emerson Emertijana Emese Emi Emidio Emie Emija Emijs Emilda Emile Emilė
Émile Emili Emília Emilian Emilián Emiliana Emiliano Emilians Emílie Émilie Emīlija Emilijan
Emilijana Emilijans Emilijonas Emīlijs Emilijus Emilio Emilis Emīlis Emīlja Emiljana Emiljans Emils
Emīls Emin Emine Emīra Emirhan Emirita Emly Emmá Emmalee Emmanuelle Emmanuels Emme Emmeli Emmelie
Emmeline Emmely Emmerico Emmett Emmi Emmie Emmitt Emmoš Emong Emory Empirio Empluk Emrah Emran
Emrullah Enakshi Enārs Encarnación Endah Enderun Endija Endijs Endo Endrigo Endrijs Endžija Enea
Enecone Enerita Engelbert Engelberts Engelīna Enguerrand Engus Enīda Enie Enija Enijs Enimia Enina
Enise Enita Ennata Ennija Ennio Enno Enoch Enoks Enokur Enola Enos Enrica Enrija Enrijs Enrika
Enrikas Enriketa Enriko Enriks Ensar Ensio Enta Enteng Envija Enzo Epafroditos Epafroditus Epainetos
Epaminondas Ephraim Epikarmos Epikur Épiphane Ēra Eracla Eraclide Eraldo Eralds Eralp Erardo Erasmo
Erasmus Erast Erastos Erasts Eray Erazim Erazmas Erazmus Erberk Erberto Erberts Ercan Erçin Ercole
Ercüment Erda Erdem Erdeni Erdenikatun Erdeniözük Erdinç Erdvilas Erdvilė Erek Erel Eremia Eren
Erena Erēna Erenia Erentüz Ergenekatun Ergin Ergün Ergüner Erhan Erhards Eriands Eriberto Éric Érica
Erich Erichas Erick Ericka Erico Eridana Eriens Erihs Ērihs Ērika Erikas Eriks Ēriks Erims Erin
Erīna Erinç Erita Erkâm Erkân Erke Erkki Erkko Erlends Erlendur Erlingsdóttir Erlingur Erman Ermanis
Ērmanis Ermanno Ermans Ermelinda Ermen Ermenegarda Ermenegilda Ermenegildo Ermes Ermete Ermilo
Ermina Ermīna Ermīne Erminia Erminio Ermīns Ermionija Ermonija Ernando Ernest Ernesta Ernestas
Erneste Ernestina Ernestīna Ernestine Ernestīne Ernesto Ernests Ernie Ernis Ernita Erno Ernsts Ero
Ēro Erol Erry Erşan Ersilia Ersin Ertan Ertenözük Ertuğrul Erve Ervids Ervijs Ervils Ervín Ervina
Ervína Ervīna Ervinas Ervins Ervīns Ervis Ervita Eryk Eryn Esaias Esams Esat Esau Esaù Esav Ešban
Esekiel Esen Esenbike Esēnija Esfira Esha Eshana Eshita Esi Esija Esin Esko Esmail Esmee Esmée
Esmeralda Esmeralde Esmeray Esmira Esop Esperanza Esrah Eşref Essie Esta Esteban Estefania Estel
Estela Estell Estella Estelle Estera Ēstere Esterina Estiawan Estiono Estra Estrella Esuperio Eszter
Etela Etele Etelvīne Eteri Eterie Etha Ethan Ethelyn Ethem Etienne Étienne Etil Etīna Etjēns Ettie
Ettore Eubert Euboulos Euclide Eudes Eudokia Eudoksja Eudora Eudoxe Eudoxie Eufebio Eufemia Eufemio
Eufrasia Eufronio Eufrosina Eufrozina Eufrozína Eugene Eugène Eugenia Eugénia Eugenie Eugénie
Eugenija Eugēnija Euģenija Euģēnija Eugenijs Eugēnijs Euģenijs Euģēnijs Eugenijus Eugenio Eugeniušas
Eugeniusz Eula Eulah Eulalia Eulalie Eulálie Eulalija Eulālija Euna Eunice Eunika Eunike Euphrasie
Euridice Euripides Eusèbe Eusebia Eusebie Eusébie Eusebio Eusebiu Eusebius Euseo Eustache Eustațiu
Eustorgio Eustosio Eustracjusz Eutalia Eutalio Euzebijs Evá Ēva Evalda Evaldas Evaldo Evalds Ēvalds
Evalina Evalyn Evandro Evangelina Évangéline Evanghelina Evans Evar Evarist Évariste Evaristo
Evarists Evars Evarts Evasio Evdokija Evdoksos Ève Evelien Eveliina Evelin Evelína Evelīna Eveline
Evelīne Evelita Evelyne Évelyne Eventijs Everardo Everette Everika Everita Everts Evgenia Evgenij
Evgenija Evgēnija Evģenija Evģēnija Evgenijs Evgēnijs Evģenijs Evģēnijs Evī Ēvī Evidio Evija Ēvija
Evijs Evika Evin Evîn Evisa Ēvisa Evodio Evran Évrard Evremondo Evren Evrika Evripides Evrydike
Evşen Evžen Evženie Ewald Ewelina Ewell Eyð Eyðfinnur Eyðgunn Eyðun Eyiz Eylül Eymen Eyram Eyşan
Eyüp Ezechiel Ezechiele Ezekiel Ezequiel Ezio Ezra Ezrak Əhməd Fabia Fabián Fabiana Fabiána Fabiāns
Fabie Fabien Fabienne Fabiënne Fabija Fabijan Fabijāns Fabijus Fabio Fábio Fabiola Fabrice Fabrizio
Fadejs Fadime Fadıl Fae Faedrus Fáfnir Fahrettin Fahri Fahriddin Fahriye Fahrünissa Faik Faina Faiq
Faizah Fakaruddin Falba Falguni Fâlih Falko Falks Famiano Famke Fanija Fanni Fannie Fannija Fanta
Fantin Fantine Farangiz Faraz Fardau Fardeen Farhads Farhunnisa Farids Faris Farruh Fasih Fathonah
Fatih Fatim Fátima Fatimata Fatimə Fatin Fatina Fatma Fatoş Fatou Fatoumata Faust Fausta Faustas
Faustin Faustina Faustine Faustino Fausto Faustýn Faustýna Favian Faya Faye Fayen Fayenne Fayshkabur
Fayzbek Fazilat Fazilet Fazıl Fazliddin Fazlı Fazullah Féba Febe Febi Febriana Febrina Fedai Fedele
Federica Fedir Fedor Fedoras Fedors Fedots Fedro Fehime Fehmi Feidias Feisal Feja Felice Felicián
Feliciāna Felicianna Feliciano Felicians Felicie Felície Félicie Felicija Felīcija Felicijana
Felicijans Felicijonas Felicijus Felicita Felicitas Félicité Felicjana Feliks Feliksas Felikss
Fēlikss Felina Féline Felipa Felipe Félix Felonija Felton Femke Femm Fenija Fenja Fenna Fenne
Feodora Feodors Feodosiia Feona Feonija Ferah Feramuş Feramuz Feray Ferdi Ferdinanda Ferdinandas
Ferdinando Ferdinands Ferdynanda Ferenc Ferencs Fergie Ferhan Ferhat Ferid Feride Feridun Feriha
Ferijs Ferit Fermiano Fermin Fermina Fernandes Fernando Fernands Ferne Feroz Ferre Ferruccio Ferruh
Feruza Festo Festus Fetna Fevroniia Fevronija Fevzi Feyyaz Feyza Feyzullah Fərəh Fərqanə Fəxriyyə
Fiammetta Fiane Fidan Fidel Fidèle Fidelie Fidelius Fidenziano Fidenzio Fidias Fieke Fiep Fiete
Figen Fiifi Fikret Fikri Fikriye Filemon Filemona Filgita Filibert Filiberto Filicija Filimona
Fiļimona Filimonija Filiomena Filipa Filipas Filipe Filipina Filipp Filippi Filippo Filippus Filips
Filiz Filofteia Filomeja Filomen Filomena Filoména Filomeno Filon Filotije Filou Filppa Filpus
Filumena Fily Finia Finlay Finley Finnbogi Finni Finnja Finnley Fiodor Fiodoras Fionija Fiordaliso
Fiore Fiorella Fiorenza Fiorenziano Fiorenzo Firdavs Firdevs Firmin Firuzə Fitrat Fitri Fitria
Fitriani Fjodor Fjodors Flaminia Flavia Flavián Flaviana Flaviano Flavie Flavien Flavijus Flavio
Flaviu Flavius Fleano Flegon Flemmingur Fleta Fletcher Fleur Floare Floarea Flodoard Flóki Floortje
Flóra Flore Florea Florencia Florencio Florencja Florent Florența Florentija Florentin Florentina
Florentīna Florentine Florentīne Florentino Florentýn Florentýna Florestan Florián Floriana Floriano
Floriāns Florica Floridia Florie Florija Florijana Florijans Florijonas Florijs Florina Florine
Floris Flossie Floy Floyd Flynn Foca Foibos Folco Foma Fortanatus Fortunát Fortunata Fortunato
Fortunatus Fortuné Fortunée Fos Fosca Fosco Fotih Fotima Foulques Fran Fráňa Fránas Franca Francas
Francesca Francesco Frančeska Francette Francia Francine Francisc Francisca Francisco Franciscus
Francišekas Francišeks Franciška Frančiska Francisks Francisque Franciszek Franciszka Francois
François Françoise Francs Frands Franeks Franjo Franka Frankie Frankriika Franks Franļišeks Franni
Franssila Fransuāza František Františka Franuse Fraskita Frauke Fredas Frederic Frédéric Frederica
Frederich Fredericia Frederico Frederike Frederiks Frederique Frédérique Fredi Fredie Fredijs Fredis
Freds Fredy Freeda Freek Freida Frementijs Frenkie Frenks Frensisa Frey Freya Fricis Frída Fríða
Frīda Fridberts Friderika Frideriks Fríðgerð Fríðhild Fríði Fridis Frīdis Frido Fridolin Fridolín
Fridrich Fridriha Frīdrihs Fridrikas Fríðrikur Fridtjov Frieda Friedbert Friedemann Frieder
Friederike Friedhelm Frisco Frithjof Fritjofs Fróða Fróði Frontiniano Froya Frusina Fruzsina
Fryderyk Fulbert Fulberto Fulcran Fulda Fuldem Fulden Fulgence Fulgenzio Fulvia Fulvio Fulya Funda
Funmilade Funmilayo Furio Furkan Furkân Furman Furseo Fuscolo Fuzuli Fynn Füreyya Füruzan Füsun Faas
Gabe Gabeta Gabi Gabija Gabin Gabino Gábor Gabriël Gabriela Gabriēla Gabriele Gabrielė Gabrielis
Gabrielius Gabriels Gabriēls Gabrijela Gada Gadang Gáddjá Gáddjágielas Gading Gadis
Gádjáriegádanoaivi Gaduh Gael Gaël Gaëlle Gaetano Gaffar Gage Gaglioffo Gáhppá Gáhte Gáhteriinná
Gaia Gaidars Gaidis Gaidite Gaidonis Gaidvars Gaija Gailė Gailimantas Gailius Gailiūtė Gailutė
Gaiman Gaio Gaisa Gaisma Gaismīte Gaismone Gaismonis Gaismons Gaita Gaitis Gaits Gaiva Gaivilė Gaj
Gaja Gajabahu Gajadhar Gajana Gajbaahu Gajendra Gajaadhar Gál Galak Galang Galar Galdino Galeazzo
Galenos Galfryd Galia Galih Galileo Gaļina Galiono Galkina Gállá Gálláčorru Gállájávrrit Gálláskáidi
Gállávárri Gallicano Galmantas Galuh Galur Gamaliel Gamani Gamanto Gambira Gamblang Gamze Ganak
Ganaka Ganapati Gandewa Gandharv Gandharva Gandi Gandolfo Ganep Ganesha Gangesh Gangsa Gangsar
Ganjaran Gantar Gáppe Gara Garan Garance Garang Garda Gardner Garett Garfield Garik Garika
Garimberto Garlībs Garnett Garnier Garrett Garrick Garry Garth Garud Garuda Gaspar Gašpar Gasparas
Gaspard Gaspare Gasti Gaston Gastone Gastons Gati Gatien Gatik Gatiņš Gatis Gatot Gatra Gaudencija
Gaudenis Gaudenzia Gaudenzio Gaudino Gaudrė Gaudrimas Gaudvydas Gaurang Gauranga Gauransh Gaurav
Gauraang Gautam Gautama Gautami Gautier Gautiero Gavin Gavino Gavrila Gavrilas Gavrilo Gavrils
Gavxar Gawati Gayatri Gaye Gayle Gaylord Gazanfer Gazi Gbeminiyi Gbemisola Geanina Gebhard Geda Gēda
Ģēda Gedas Gedeon Gédéon Gedeone Ģederts Gedgaudas Gedimina Gediminas Gediminė Gedimins Ģedimins
Gedmantas Gedmantė Gedmas Gedminas Gedmintė Gedra Gedvaldas Gedvilas Gedvyda Gedvydas Geeta
Geetanjali Geia Geida Geija Geirur Geismantė Geistė Geivydas Gejza Gelārijs Gėlė Gelena Geliidna
Gelija Gēlija Gelin Gelincik Gelinta Gellért Gelmė Gelsomina Geltrude Gelu Gema Gemine Gemini
Geminiano Genadij Genadija Genādijs Genadijus Gencer Gendrė Gendrius Genė Genefa Generosa Generoso
Generoza Genesia Genesio Genevieve Geneviève Genija Genita Gennādijs Gennaro Genovaite Genovaitė
Genovefa Ģenovefa Genoveffa Genoveja Genovera Genoveva Genrichas Genta Gențiana Gentra Genutė
Genuvefa Genziano Geo Geoff Geoffroy Georgel Georges Georgeta Georgian Georgiana Georgianna Georgij
Georgije Georgijs Georgijus Georginio Georgios Georgius Georgs Geovanni Geovanny Geovany Geralda
Geraldas Geraldina Geraldine Geralds Gérard Gerarda Gerardas Gerardina Gerardo Gerards Gerasim
Gerasimo Gerasims Géraud Gerazim Gerazym Gerberge Gerbert Gerð Gerdas Gerds Geremia Gergely Gergő
Gerharda Gerhards Gerhild Gerimantas Gerino Gerlinde Germain Germaine Germán Germana Germanas
Germano Germantas Germantė Gernot Gero Gerolamo Gerold Geronima Geronīms Geronzio Gerrie Gerson
Gerta Ģertcuda Gertė Gerti Gertija Gertraud Gertraude Gertruda Gertrúda Gertrūda Ģertrūda Gertrude
Gertrūde Ģertrude Ģertrūde Gerts Gerutis Gervais Gervasio Gervydas Gesa Gesine Gesta Gestur Gesualdo
Geta Gevheri Geyti Géza Ghalib Ghaliyati Ghanashyam Ghanshyam Ghanaanand Ghenadie Gheorghe
Gheorghiță Gherardo Gherghina Ghislain Ghita Ghiță Gia Giác Giacinta Giacinto Giacobbe Giacomo Giada
Giadero Giambattista Gianbattista Giancarlo Giandomenico Gianeja Gianfranco Giáng Gianina Gianluca
Gianluigi Gianmarco Gianmaria Gianmario Gianni Gianpaolo Gianpiero Gianpietro Gianuario Giao Giáp
Giasone Gibran Gică Gicu Gido Gidons Giedra Ģiedra Giedrė Giedrius Giel Gieril Giesela Gifty Gigi
Gigliola Gihteluoppal Gihtte Gija Gijs Gil Gilang Gilarijs Gilberta Gilbertas Gilberto Gilberts
Gildo Gilė Gilead Giles Gilette Gilija Giliola Gilles Gillian Gillo Gilma Gināra Ginārs Gineta
Gineto Ginevra Ginewra Ginita Gino Ginta Ģinta Gintara Gintare Gintarė Gintārs Ģintars Gintas
Gintautas Gintautė Gintauts Gintė Ginters Gintija Gintis Gints Ģints Gioacchina Gioacchino Giobbe
Gioberto Gioconda Giocondo Gioele Gioia Giona Gionata Giordano Giorgia Giorgian Giorgiana Giorgio
Giosuè Giosuele Giotto Giovani Giovanna Giovanni Giovanny Giove Gioventino Giovenzio Girardo Girart
Giray Girėnas Giri Girija Girik Girika Girindra Giriraj Giriraaj Girish Girius Girja Girmantas
Girolamo Girstautė Girste Girstė Ģirts Girvydas Gisbert Gisèle Gisella Gislebert Gisli Gisselle
Gissur Gita Gitana Gitāna Gitanas Gitanjali Gitė Gitija Gits Gitta Giuda Giuditta Giulia Giuliana
Giuliano Giulio Giulitta Giuseppa Giuseppe Giuseppina Giusta Giustiniano Giusto Gizela Gizem Giaan
Gıyas Gjems Gjerald Gladyce Glafīra Glaima Glauco Glauda Gļebs Gledisa Glenda Glendija Glennie Glens
Gligorije Glikerija Glita Glorija Gluosnė Gobinda Godeberta Godfred Godfrey Godfrīds Godiva Godvars
Goethe Goffredo Gojko Golda Golia Goliat Golub Gomberto Gomer Gonca Gonçalo Gonda Gondebaud Gondulfo
Gonerio Gonsalwy Gonthier Gontran Gonzaga Gonzague Gonzalo Gopal Gopee Gopi Gopaal Gorakhanatha
Gorakhnath Gorana Goranka Gorazd Gordan Gordana Gordejs Gordejus Gordiano Gorgias Gorijs Gosto
Goswamee Goswami Gotards Gotautė Gotė Gotfred Gotfridas Gotfrīds Gothard Gothards Gotlība Gottardo
Gottfried Gotum Gouranga Goutam Govind Govinda Gowri Gracchus Gracián Graciána Gracie Grácie
Graciela Gracija Grācija Gracijans Gracijonas Gracijus Graciliano Gracja Gradimir Grady Grahameana
Grants Granville Grasilda Grata Grațian Grațiana Grațiela Grato Grats Grayce Grayson Grazia Graziana
Graziano Graziella Gražina Gražvyda Gražvydas Grazyna Gražyna Greg Gregg Grégoire Gregoria Gregorian
Gregorio Gregors Gréta Grēta Gretchen Grėtė Gretel Gretha Greyson Grga Grgo Grgur Grieta Grietina
Grigalius Grigas Grigore Grigorij Grigorije Grigorijs Grigorijus Grigors Grimaldo Grimhild Grimkjell
Grímur Grineta Griselda Grita Grizelda Grover Grozdana Grude Grytė Gualberto Gualtiero Guð Gudakesa
Gudakesha Guðbrandur Gudleif Gudmunds Gudmundsdóttir Gudmundur Guðrið Gudrīte Guðrun Guðrún Gudruna
Guelfo Guenda Guendalina Guenièvre Guenter Guérin Guerrino Gugán Guglielmo Guhtur Guhturgurajávri
Guhturgurra Gui Guiberto Guilhemine Guilherme Guillaume Guillem Guillemette Guillermina Guillermo
Guiscardo Guiseppe Guivi Guivvevárri Gulab Gulakur Gulbahar Gulbaxor Gulchexra Gulistan Guljamol
Guljaxon Gulnara Guļnara Gulnora Gulnoza Guloy Gulseren Gulsora Gulzar Gulzira Gulzoda Gumesindo
Guna Gunāra Gunaras Gunards Gunars Gunārs Gunarts Gunavefa Gundaris Gundars Gunde Gundega Gundelinda
Gundija Gundis Gundolfs Gundra Gundula Gunefa Guneta Gunhilde Guni Gunis Gunita Gunitra Gunivaldis
Gunivalds Gunjan Gunmāra Gunna Gunná Gunnars Gunnarsdóttir Gunnvá Guno Gunta Guntars Guntārs Guntiņa
Guntis Guntra Guntris Gunts Gunvaldis Gunvalds Gunvaris Gunvars Guoda Gurdev Gurid Guriidna Gurijs
Gus Gussie Gustas Gustáv Gustavas Gustave Gustavine Gustavo Gustavs Gustaw Gustė Gustina Gustis
Gusts Gustu Gutars Gutnel Guttormur Guus Guusje Guvvá Gvenda Gvendolina Gvendolína Gvida Gvidālija
Gvidas Gvidis Gvido Gvidonas Gvidons Gvozden Gwen Gwenaëlle Gwendolyn Gwido Güher Gül Gülay Gülbahar
Gülben Gülçin Güldem Gülden Güldeste Gülegen Gülemen Güler Gülər Gülgün Gülhan Gülnaz Gülpembe
Gülriz Gülsen Gülşen Gülsüm Gültekin Gülümser Gümüş Gün Günay Günçiçek Gündoğdu Gündoğmuş Güner
Güneş Güney Güngör Güniz Günnur Günsel Günseli Günter Gűnter Günyaruk Gyorgy Gürbüz Gürcan Gyrd
Gürdal Gürhan Gürkan Gürol Gürsel Gytautas Gytė Gytis Güven Güvenalp Güvercin Güzey György Gökalp
Gökben Gökbörü Gökçe Gökçegöl Gökçen Gökçiçek Gökmen Göknur Gökşin Göktürk Gönenç Göngör Gönül
Görkem Görün Götz Gövhər Gözde Habakkuk Habbab Habiba Haby Hạc Hacib Haddy Hades Hâdi Hadley Hadoram
Hadrian Hafi Hafid Hafız Hafshah Hagar Hải Haide Haile Hailee Hailey Hailie Hairyanto Hakem Haki
Hakkı Hákon Hákun Haldons Haldors Haldun Haleigh Halgrim Halie Halim Halīna Hâlis Halit Halldóra
Hallfred Hallie Hallvar Hallvarður Hallveig Hallvor Halstein Haluk Halyna Hàm Hamdullah Hami Hamidou
Hamilkārs Hamima Hamit Hammâd Hammond Hamsini Hamul Hamzah Hán Hân Hãn Hánas Hánasája Hánassuolu
Hande Hanefi Hanelita Hằng Hành Hạnh Hanifa Hánná Hannabel Hannah Hannas Hannele Hannelore Hannes
Hanni Hannibal Hannija Hannis Hanno Hánno Hánnofávli Hánnogurra Hánnojohka Hánnoluohkká Hanns Hannu
Hanny Hánsá Hánsajávri Hánsamaras Hansina Hansjörg Hanspeter Hanss Hánsu Hanus Hanuš Hanzija Hào Hảo
Hạo Haralamb Haralambie Haralda Haraldas Haralds Haraldur Harbhajan Hardana Hardija Hārdijs Hardis
Hardouin Hari Harija Harijs Harimurti Harina Harinakshi Harinarayan Haris Harit Harita Haritina
Haritons Harja Harjasa Harjaya Harjo Harlijs Harmon Harnoslav Harold Haroldas Harolds Harri Harrison
Harro Harsana Harsanto Harsaya Hartaka Hartana Hartmut Harto Hartvigs Hartwig Harun Harvard Harvey
Harvijs Hasdrubal Haseki Hasibi Hasim Haşim Hasin Haskell Haslemoen Haşmet Hasna Hassie Haštal Háta
Hâtem Hatip Hattâb Hattie Hậu Haughom Haugom Haukur Havgrímur Havla Havrylo Hawar Hayal Hayali
Hayati Haydar Hayden Haylee Hayley Haylie Hazar Hazım Hazle Heaikkasuolu Heammu Heandarat Hearrá
Hearrágoahtenjárga Heber Héctor Heda Hédelin Hedi Hédi Hedija Hedijs Hedin Heðin Heðinsdóttir Hedly
Hedviga Hedvigs Hedvika Hedwig Heema Heena Heer Hefaistos Hegon Heide Heidemarie Heiderose Heidija
Heiðrikur Heiðrun Heige Heigen Heijá Heika Heikki Heikkiarmas Heikko Heikkočahca Heikkočazajávri
Heikkočazajohka Heimo Heimvard Heincs Heindrihs Heindrikur Heini Heiniluoma Heinis Heino Heinrihs
Heinriks Heitos Heja Hejjá Hektoras Heldurs Helēna Helēne Helfried Helgeáhpi Helgeája Helgebuollán
Helgeguoika Helgejávri Helgesavvonabuollán Helgevárri Helgi Helgrīda Hélier Hēlija Helijs Hélio
Heliodors Helios Helita Helju Hellēna Hellija Hellmut Hellmuth Helmar Helmārs Helmī Helmija Helmīna
Helmine Helmīne Helminen Helmīra Helmond Helmut Helmutas Helmute Helmuth Helmuts Helmūts Heloise
Héloïse Helta Heltne Helvi Helvigs Helvija Helvijs Helvind Helvis Helvita Hema Hemendra Hemminki
Hemmo Hendá Henddo Henderson Hendra Hendri Hendrich Hendrihs Hendrik Hendrika Hendriks Hendrikur
Henija Henisa Henita Hennadii Hennija Henningur Henno Hennung Henrich Henrick Henrieta Henriete
Henrietė Henrihs Henrija Henrijs Henrika Henrikas Henrike Henrikka Henrikke Henriks Henrique Henris
Henrita Henryk Henryka Heorhii Hera Hēra Heracleea Herakles Herálvur Herasym Herberta Herbertas
Herberts Hercules Herenija Hergrímur Heribert Herita Herkko Herkules Herkus Herleivur Herlof Herluin
Heřman Hermanas Hermanis Hermans Hermenegildo Hermina Hermína Hermīna Hermīne Herminia Herminio
Hermon Hermunds Hernán Hernando Herningur Herodes Heródes Herodias Herodion Herolds Heronija
Heronima Heronīms Hershel Hertha Heru Herulf Hervé Hervita Herwig Heryanto Hesiod Hesron Hesti Hetan
Hetija Hettie Heval Hêvî Hevijs Hiacinta Hicabi Hidaya Hidde Hiên Hiền Hiển Hiệp Hieronim Hieronims
Hiếu Hiểu Higo Hikmat Hikmet Hilaire Hilal Hilar Hilards Hilarija Hilārijs Hilarijus Hilario
Hilarion Hilarius Hilārs Hildá Hildebert Hildebrand Hildegarde Hildegun Hildigunn Hildura Hilfred
Hilga Hilja Hilkka Hillard Hillary Hilmārs Hilmarsdóttir Hilmi Hilola Hilska Hilton Hiltrud Himadri
Himani Himanshu Himawan Himesh Himmet Hincmar Hinrich Hipolit Hipolito Hipolits Hippolyte Hipponaks
Hira Hiranmay Hiranmaya Hiranya Hiroshi Hişam Hiskia Hitrasyken Hıfzı Hızır Hjalgrímur Hjallis
Hjalti Hlib Hnat Hoạ Hòa Họa Hoài Hoan Hoán Hoàn Hoàng Hoạt Học Hội Hojimurod Holgers Hollie Hollis
Holmi Homér Homero Hồng Honna Honorads Honorata Honoré Honoreta Honorine Hợp Horác Horace Horacijus
Horacio Horacy Horațiu Hordii Horea Horens Horia Horstas Horsts Horta Hortense Hortensie Hortenzia
Hortenzie Hortenzija Horus Horymír Horymíra Horymyr Horyslav Hosiyat Hostimil Hostimila Hostimír
Hostimíra Hostislav Hostislava Hostivít Hovard Howard Howell Hoyt Hradymyr Hrishikesh Hrvoj Hrvoje
Hrvojka Hryhorii Huân Huấn Huans Hubertas Hūberts Hubertus Huệ Hugh Hugues Huguette Hulki Hulusi
Humay Humberto Humlesnurr Hùng Hưng Hungnam Húni Hunor Hương Hướng Hường Hưởng Hurram Hurshida
Hurşit Husida Husnida Husniya Husnora Hữu Huub Huyền Huỳnh Huzeyfe Hvalimir Hvězdoslav Hvězdoslava
Hyacint Hyacinta Hüccet Hüdâvendigâr Hüdayi Hyde Hülya Hüma Hyman Hümayun Hymenos Hümeyra Hynek
Hüner Hypatia Hypolit Hüriyə Hürkan Hüsameddin Hüsamettin Hüseyin Hüsnü Hüsrev Haagen Iacob Iacopo
Iacopone Iago Iancu Ianira Ianis Iasmina Ibbá Ibn Ibodulloh Iboja Ibou Ibra İbrahim Ibrahima Ibrani
Ibrohim Ibun Icaro Icha Icie Icilio İclal Ico Idá Īda Idalija Ideja Idell Idella İdil Idilija
Idomenevs Idra İdris Idrissa Idumeas Iðunn Íðunn Idy Ieremia Ieva Ievalds Ieviņa Ievutė Ifa Ife
Ifeanyichukwu Ifeoma Iffar İffet Ifora Ifunanya Iga Igars Īģe Igeta Igila Iginia Iginio Igino Igita
Igmārs Ignác Ignacas Ignácie Ignacio Ignacy Ignars Ignas Ignát Ignáta Ignātijs Ignatius Ignats
Ignāts Ignaz Ignazio Ignė Ignese Ignjat Ignota Ignotas Igo Ígor Igoris Igors Igunda Igvars Ihor
Ihsan İhsan Ihtiandrs Ihtiyor İhvan Iidá Iidda Iiddá Iisak Iisakki Iisku Iivar Ija Ika Ikaros Ikars
İkbal Ike İkeme Ikenna Iker Ikhidie Ikhsan İkiçitoyun Ikin İkrime Ikrom Ilaçın Ilāna Ilanda Ilanta
Ilāra Ilards Ilaria Ilarie Ilārija Ilārijs Ilario Ilarion Ilārs Ilay Ilayda İlayda İlbey İlbilge
Ilda Ildars Ildebrando Ildefons Ildefonso Ildegarda Ildegonda Ildika İldike Ildra Ildze Ileana
Ilenia Ilga Ilgards Ilgārs Ilgarts İlgegü Ilgın Ilgmars Ilgmārs Ilgnese Ilgona Ilgonis Ilgons
Ilgvalds Ilgvards Ilgvaris Ilgvars Ilgvārs İlham İlhami İlhan Ili Iliana Ilias Ilie Ilija Ilinca
Ilinka Ilita Ilizana Ilizane Ilja Iľja Iļja Iljana Iļjana Ilka İlkay İlkben İlke İlker İlknur Ilko
İlksen İlkyaz Illa Illarija Illia Illidio Illo Illuminata Illuminato Ilma Ilmar Ilmara Ilmari Ilmars
Ilmārs Ilme Ilmena Ilmija Ilna Ilonda Ilone Ilonija Ilons Ilpo İlqar Ilsa Iluta Ilva Ilvars Ilvārs
Ilvers Ilveta Ilvija Ilvīra Ilvis Ilvita İlyas Ilyos Ilza Ilze Ilzė Ilzīte Ima Imalda Imanda Imandra
Imani Imanta Imantas Imantė Imants Imanuels Imārs Imarts Imgarde İmge Imke Immacolata Immacolato
Imogen Imogene İmran İmrem Imrich Imron Imula Īna Inaida Inanç Inara Ināra Inārija Inārijs Inars
Inārs Inarta Inarts Inatra Inaya İnç İnci Incoronata Inda Indah Indars Indīra Indra Indraja Indrani
Indrė Indriķis Indriks Indris Indrius Indro Indulis Induls Indy Inelda Inés Inès Inês Inesa Inese
Inesis Inesīte Ineta Inete Inéz Ingálvur Ingars Ingārs Ingė Ingeborga Ingeburg Ingegjerd Ingelore
Ingemāra Ingemārs Ingera Ingēra Ingerborg Ingerd Ingerts Ingerūda Ingeta Ingi Ingita Ingjald Ingmāra
Ingmars Ingmārs Ingmund Ingo Ingolfs Ingomars Ingor Ingra Ingre Ingreta Ingri Ingrið Ingrida Ingrīda
Ingrita Inguards Inguna Ingūna Ingund Ingunda Inguns Ingūns Ingūra Ingurds Ingurs Ingus Inguss
Inguta Ingvalda Ingvaras Ingvarda Ingvards Ingvars Ingvart Ingvil Ingvilda Ingvilds Ingvill Ingwar
Inija Inita Initra Inja Inkeri Inkermarja Inmaculada Inmārs Innara Innesa Inneta Innguaq Innocens
Innocente Innocentijs Innocenty Innocenza Innocenzo Ino Inocenc Inocentas Inocențiu Inolds Inota
Inrigo Insa Inta Intan Intars Intārs Intis Into Intra Ints Inuaraq Inuta Invalds Invars Inveiga
Iŋger Iŋggávárri Iŋgor Iŋgun Ioan Ioana Ioanina Iolanda Iole Ione Ionel Ionela Ionelia Ionică Ionne
Ionuț Iorio Iosefina Iosif İpek Ipmeláhčči Ipmil Ipolitas Ipolits Ippocrate Ippolito Ira Īra Iraida
Iraīda Iraidis Iraisa Iraklijs Irawati Irbe Irem İrem Irena Irēna Irène Irēne Irenej Irenejs Ireneo
Ireneus Ireneusz Irenijs Irēnijs Irenijus Ireti İrfan Iriana Irida Irīda Iride Iridė Iridenta Irija
Irina Irīna İrinç İrinçköl Irinejs Irinel Íris Irisa Īrisa Irita Irjá Irján Irjánmaras Irmak Irmanta
Irmantas Irmantė Irmants Irme Irmeli Irmgard Irmgarda Irmgarde Irmhild Irmina Irmiņa Irmīna Irmīne
Irmtraud Irmtraut Irmtrauta Irmtraute Irmutė Irnanto Iroda Ironijs Irsad Irta Irtautas Irtautė İrtiş
Iruta Irute Irutė Irvalds Irvin Irvine Irving Irvings Irvīns Irvita Irvydas Irwan Irwin Iryna Irži
Isabeau Isabela Isabell Isacco Isadore Isai Isaia Isaiah Isaias Isaj Isakas Ischirione Isebel Iseult
Isha Ishat Ishtar Iside Isidora Isidore Isidoro Isidro Isioma Isığ Işığ Isık Işık Işıl Işılay Işın
Işıner Iskko Iskkon Isku Isma Ismael Ismaele İsmail Ismaïla Ismails Ismérie İsmet Ismoil Isobel
Isolda Isolde Isom Isotta Isra Issac Issán Issat István Isaac Isaakas Ita Itallo Italo Itālo Itārs
Itija İtil Itır Itri Itvars Itzel Iulia Iulian Iuliana Iuliu Iurie Iustin Iustina Iustinian Iva Īva
Ivah Ivaise Ivalds Iván Ivanas Ivančica Ivanda Ivande Ivanka Ivanna Ivano Ivanoe Ivans Ivāra Ivars
Ivārs Ivase Ive Ivek Iven Ivena Iverta Iverts Iveta Ivete Ivetta Ivica Īvija Ivika Ivis Īvis Ivita
Ivna Ivo Ivona Ivonda Ivone Ivonija Ivonna Ivonne Ivor Ivs Ivvárgoahtejávri Ivvárgoahtevuovdi
Ivvárjohka Ivvárstáda Ivvárvárri Iwo İxtiyar Iyık Iyıktağ Iza Izabelė Izabella Izaiah Izaiáš Izajasz
Izák Izan Izanami Izanda Izaura Ize İzel Iziaslav Izīda Izidė Izidor Izidora Izidorius Izidors
Izmael Izolda Izoldas Izolde Izydor İzzet İzzettin Izzy Izaak Jabal Jabari Jace Jacek Jacekas Jaceks
Jacey Jáchym Jacinta Jacinthe Jacinto Jacke Jackeline Jackie Jacklyn Jackson Jacky Jaclyn Jacoba
Jacobo Jacquelyn Jacques Jacynthe Jadesola Jadon Jadran Jadrana Jadranka Jadranko Jadro Jadviga
Jadvīga Jadvyga Jadwiga Jadyn Jadze Jadzė Jaeden Jaelynn Jaeman Jafet Jagadish Jagadisha Jagapati
Jagaraga Jagat Jágát Jagathi Jagdeep Jagdish Jagica Jagmeet Jagoda Jagruti Jáhko Jáhkob Jahleel
Jahnu Jahseel Jahve Jai Jaida Jaiden Jailey Jailyn Jaiman Jaime Jaimini Jaimy Jair Jairo Jairos Jais
Jaivey Jaka Jakayla Jake Jakims Jakobīna Jakobine Jakobs Jakovas Jakovs Jakub Jakuba Jakubas
Jakubina Jakubka Jākubs Jákup Jákupsdóttir Jalam Jalanta Jale Jaleel Jalen Jalə Jalisco Jalmars Jalo
Jalol Jalon Jalou Jalyn Jamalia Jamalnjárga Jamar Jamarcus Jamel Jameson Jamey Jamie Jamir Jamison
Jammie Jamol Jamshed Jamaal Ján Jana Jāna Janae Janas Janė Janek Janeka Janeks Janelle Janessa
Janeta Janete Janhunen Janica Janice Janick Janie Janika Janin Janina Janīna Jaņīna Janine Janis
Jānis Janita Janiya Janka Jankelis Janko Jannai Jannek Janniche Jannicke Jannie Jannike Jannis Janny
Jano Janoš János Jánoš Janosch Janošs Jāns Janta Januarija Januārija Janus Janušas Janušs Janusz
Jany Japhet Jaquan Jaquelin Jaqueline Jaran Jared Jari Jarkko Jarmil Jarmila Jarmo Jarne Jarno Jarod
Jarolím Jarolíma Jaromil Jaromír Jaromíra Jaron Jaroslav Jaroslava Jaroslavas Jaroslavl Jaroslavs
Járre Jarrell Jarret Jarrett Jarrod Jarvis Jarwa Jarwadi Jarwi Jasen Jasenko Jasmani Jasmijn Jasmina
Jasmína Jasmīna Jasmīne Jasna Jasněna Jasoň Jaspur Jasur Jaswadi Jaswant Jati Jatin Jatmiko Jaunė
Jaunita Jaunius Jaunutė Jaunutis Jausma Jautra Jautris Jautrīte Javas Javi Javier Javlon Javohir
Javon Javonte Jawahar Jax Jaxon Jaxx Jaya Jayadi Jayce Jaycee Jayda Jayde Jayden Jaydon Jayeng
Jaylan Jaylano Jaylen Jaylin Jaylinn Jaylon Jayme Jayne Jayshree Jayson Jayvano Jāzepa Jazepata
Jazeps Jāzeps Jazlyn Jazmin Jázmin Jazmyn Jazmyne Jazupata Jazzlyn Jazzlynn Jeana Jeanett Jeanie
Jeannel Jeannette Jeannie Jeannot Jeansa Jeblad Jed Jedediah Jedidiah Jedviga Jeff Jefferey Jeffery
Jeffry Jefimija Jefims Jefri Jefrosīnija Jefta Jegoras Jegors Jehanne Jehova Jēkabs Jekaterina
Jekaterīna Jekonja Jekyll Jela Jeļena Jelica Jelisaveta Jelisejs Jelita Jelizabeta Jeļizabeta
Jelizaveta Jeļizaveta Jelizavete Jeļizavete Jella Jelle Jelmer Jelte Jemeljanas Jemeļjans Jemuel
Jenel Jenifer Jenis Jenna Jennie Jennings Jennyfer Jenovéfa Jensia Jerad Jerah Jerald Jeramie Jeramy
Jerel Jeremi Jeremia Jeremiah Jeremiáš Jeremiasz Jeremie Jérémie Jeremy Jerguš Jermain Jermaine
Jermey Jermolajs Jerod Jerome Jérôme Jeromy Jeronima Jeronimas Jerónimo Jeronīms Jeroným Jeroslavs
Jerrell Jerrod Jerrold Ješa Jesaia Jesaja Jesija Jesika Jesse Jéssica Jessie Jessika Jesslyn
Jesslynn Jessy Jessyca Jesús Jeta Jete Jettie Jevdokija Jevgenija Jevgeņija Jevgēnija Jevgēņija
Jevģenija Jevģēnija Jevgenijs Jevgeņijs Jevgēnijs Jevgēņijs Jevģenijs Jevģēnijs Jevgenijus
Jevlampija Jevon Jevrosima Jevženija Jevžēnija Jewell Jezdimir Ježis Jezufata Jezupata Jezupate
Jezups Jēzups Jiang Jidde Jidlaf Jieva Jil Jiljí Jillian Jimena Jimi Jimmie Jimram Jinawi Jindra
Jindřich Jindřiška Jinte Jinthe Jip Jiří Jirij Jiřina Jitender Jitendra Jitka Jitran Jiu Jiya Jiyan
Joackim Joah Joahims Joakims Joana Joanas Jóanes Joanie Joann Joanna Jóanna Joanne Jóannes Joannie
Jóannis Joanny Joans Joany Joao João Joaquim Joaquin Joaquín Joas Joavnna Jobab Jobin Jocelyne
Jochen Jodi Jodie Jody Joël Joelina Joeline Joelle Joëlle Joep Joes Joesph Jogaila Jogailė Jogilė
Jogintas Jogintė Jogirdas Jogita Jógvan Johá Johán Jóhan Johana Johanan Johanas Johánas Johanes
Johánná Jóhanna Jóhannes Johanni Johannis Jóhannus Johans Johánsuolu Johathan Johnathan Johnathon
Johnnie Johnpaul Jojakin Jokimas Joko Joktan Jokūbas Jola Jolana Jolanda Jolands Jolantas Jolants
Jolayemi Joleen Joleta Jolie Jolien Jolijn Jolin Jolina Joline Jolita Jomantas Jomantė Jomilė Jomna
Jón Joná Jóna Jonah Jonam Jonaras Jonás Jonáš Jónas Jonatāns Jonathon Jonė Jonetta Jonette Jónfinnur
Jóngerð Jonhild Joni Jonijs Jonis Jonita Jónleyg Jonne Jono Jons Jónsdóttir Jonte Jónvá Joojo Joona
Joost Jop Jope Joram Jordana Jordane Jordans Jordel Jordi Jordon Jordy Jordyn Jorė Jorens Jorēns
Joret Jorga Jorgen Jorigė Jorim Joris Jorn Jorrit Jórun Jorūnas Jorūnė Jošafat Josát Joscha Joschua
Jose José Jósef Josefa Josefien Josefin Josefina Josefína Josek Josep Joseph Josephin Joséphine
Joshuah Jošia Josiah Josiane Josianne Josias Josie Josifas Josip Josipa Josjua Joško Joso Josse
Josselin Jošt Josua Josue Josué Josy Jotam Jotautas Jotvingė Jouko Jouni Jourdain Jovaldas Jovan
Jovana Jovani Jovanka Jovanny Jovany Jovaras Jovars Jovdna Jovian Jovilė Jovita Jovitas Jovna Jovná
Jovni Jovnnajávri Jovnnajeaggi Jovnnajohka Jovnnaš Jovsses Jovssut Jovvá Joya Joža Jože Jozef Józef
Jozefa Jozefata Jozefína Jozefīna Józefina Jozefīne Jozefs Jozs József Jozue Juah Juana Juanita
Juanna Juda Júda Judah Judd Jude Judicaël Judita Judīte Judra Judrė Judrius Judson Judy Judyta
Juergen Juffá Juffe Jugita Juha Juhá Juhan Juhánjávri Juhans Juhi Juho Jukums Jūla Julan Julė Jūle
Júlia Julián Juliána Jūliāna Jūļiana Julianija Julianna Jūlianna Julianne Juliāns Jūliāns Julias
Julide Juliet Julieta Juliette Juliëtte Julija Jūlija Julijana Jūlijana Julijanna Jūlijans Julijona
Julijonas Julijs Jūlijs Julijus Julika Julina Julio Júlio Julita Július Jūliuss Juliusz Juļjana
Juljanas Juļjāns Julytė Jumadi Jumagul Jumari Jumis Juna Junayd Jūnija Jūnijs Junita Junius Junna
Junná Junne Juno Junona Junora Junte Junttejohka Junttenuorri Juovlanigá Juozapas Juozapatas
Juozapina Juozapota Juozas Juozė Jūra Juraj Jurands Juranta Juras Jūras Jūrāte Jūrė Jureks Jureta
Jurgė Jurgina Jurgis Jurģis Jurgita Juri Jurij Jurijs Jurijus Jurika Juriks Jūris Jurita Jurre Jurri
Jusát Jūsma Jūsmiņš Jussá Jussávađđa Jusse Jussenaš Jussi Justa Justas Juste Justė Justen
Justiisaministtar Justin Justina Justína Justīna Justinas Justine Justīne Justīnija Justīns Jústinus
Juston Justs Justyn Justýn Justyna Justýna Juta Jutta Jūtvaldis Juul Juvencijus Juventa Juvents
Juvita Juvvájohka Juvvin Juwan Juzefa Juzefas Juzefata Juzefate Juzefīna Juzefine Juzefs Juzepa
Juzepata Juzepate Juzufata Jyoti Jyotis Jyotsana Jyri Jyrki Jędrzej Jörg Jörn Jaakko Jaako Kabeer
Kabil Kabria Kacey Kaci Kacie Kacper Kacung Kade Kadem Kaden Kadiatou Kadin Kadı Kadrican Kadrija
Kadriye Kaela Kaelyn Kağan Káhtariidna Káhtarin Kaido Kaifas Kaija Kaikko Kailash Kailee Kailey
Kailyn Kaira Kairav Káisá Kaisto Kaitlin Kaitlyn Kaiva Kaivis Kajanne Kajen Kajetan Kajetán
Kajetonas Kajol Kajs Kajus Kaleb Kālebs Kaleigh Kalervo Kaley Kalidou Kalifornia Kalikstas Kaliksts
Kalim Kalina Kalinda Kalinik Kalins Kalistrat Kállá Kálle Kallie Kalliope Kalnius Kalpana Kalpit
Kalyan Kalyani Kalyna Kamalesh Kamaria Kambali Kamber Kamēlija Kamelya Kamena Kameron Kamidin Kamil
Kâmil Kamile Kamilė Kamīlija Kamilis Kamils Kamini Kamita Kamla Kamlesh Kamol Kamola Kamoliddin
Kamren Kamron Kamryn Kamuran Kanako Kanchan Kancı Kançı Kanda Kandake Kandida Kanervo Kani Kanika
Kanishka Kannako Kanti Kapgar Kára Karaca Karaça Karahan Karalina Karan Kardi Kardijs Káre Karelle
Karels Karena Kargılaç Kári Kariane Kariann Kaributas Kārija Karima Karimah Kariman Karims Karīna
Kārina Karinē Karīne Karius Karja Karlas Karlee Karley Karlheinz Karli Karlie Karlijn Karlina
Karlīna Karlīne Kārlis Karlıgaç Karlotta Karlotte Karly Karmela Karmena Karna Karol Karolann Karolė
Karoliina Károliinná Karolína Karolīna Karolīne Karolis Karols Károly Karpas Karps Karsa Karsana
Karson Kartik Kartika Karulina Karunanidhi Karya Kasaluk Kasandra Kasey Kashyap Kashyapi Kasia
Kasián Kasimir Kasiran Kasiyah Kasım Kašpar Kasparas Kaspars Kassandra Kastantas Kastė Kasturba
Kasturi Kastytė Kastytis Kasusra Kata Katalīna Katariina Katarína Katarīna Katarzyna Katažina
Katažyna Katelin Katelyn Katelynn Katerina Katerīna Kateřina Kateryna Kathe Katherine Katheryn
Kathlyn Kathrin Kathryn Kathryne Kathy Kati Katia Katica Katie Katija Katina Katiņa Katinka Katlyn
Katlynn Katmai Katra Katre Katrė Katri Katrīna Katrīne Katriona Kattie Katun Katunkız Katy Kauko
Kavon Kawa Kawaca Kawaya Kayacık Kayaçık Kayça Kaycee Kayden Kayla Kaylah Kaylee Kayleigh Kayley
Kayli Kaylie Kaylin Kaynak Kayode Kayra Kayun Kayaalp Kazanç Kazė Kazemirs Kazi Kazimerina Kazimiera
Kazimieras Kazimír Kazimira Kazimíra Kazimirina Kazimirs Kazis Kâzım Kazkatun Kazmerina Kazmers
Kazmirina Kazys Kazytė Keagan Keano Keanu Keara Keaton Kéba Kecija Kedar Keegan Keeley Keely Keenan
Keerti Kees Keet Kefevs Keiko Keir Keira Keisha Keisija Keita Keitija Keits Kekik Keklik Keleş
Kelija Kellen Kelley Kelli Kellie Kellija Kelsi Kelsie Kelton Kemâl Kemalettin Kemba Kemuel Kenari
Kendall Kende Kendija Kendra Kendrick Kenes Kenets Kenji Kenkrea Kenna Kennedi Kennith Kennth Kensi
Kenton Kenyatta Kenyon Kenza Kenzie Kenzo Keon Kepez Kepheus Kerami Kerem Keremşah Kerija Kerijs
Kerim Kerola Kerolaina Kerolaine Kerry Ķersta Ķērsta Kersti Kerstina Kerttu Kesareas Keshaun Keshawn
Kesme Keşşaf Kestutis Keta Kēta Kete Kēte Ketija Ketlīna Ketrija Ketrīna Keven Kevins Keviselie
Kevon Kevser Keyken Keyon Keyshawn Kezia Kezlik Kha Khả Khắc Khadidiatou Khadim Khady Khai Khải
Khalifa Khang Khanh Khánh Kharytyna Khê Khiêm Khiết Khiếu Khoa Khoan Khoát Khôi Khởi Khoryv Khoudia
Khrystia Khrystyna Khúc Khuê Khương Khuyên Khuyến Khvalymyr Kiana Kiandra Kianna Kiara Kiarra Kiếm
Kiên Kiến Kiện Kiera Kieran Kierulf Kiết Kiệt Kiều Kiki Kikki Kiley Kilian Kilián Kilikeja Kimas
Kimberiija Kimberley Kimi Kimmo Kincső Kiné Kinga Kính Kintija Kipras Kiprijonas Kira Kirana Kiraz
Kirilas Kirilo Kirils Kirk Kirsi Kirste Kirstin Kirsty Kirti Kitija Kımız Kımızalma Kımızalmıla
Kımızın Kırçiçek Kırgavul Kırlangıç Kısmet Kıvanç Kıvılcım Kıymet Kızdurmuş Kızılalma Kjartansdóttir
Kjelle Kjerulf Klaidis Klaids Klára Klāra Klarencjusz Klarisa Klāss Klaudas Klaudia Klaudián Klaudie
Klaudija Klaudijs Klaudijus Klaudiusz Klavdiia Klavdija Klāvs Klema Klemans Klemas Klemens Klemensas
Klemenss Klement Klementas Klementijs Klementina Klementīna Klementine Klementīne Klementīns
Klements Klementyna Klementýna Klemmá Kleofa Kleopa Kleopas Kleopatra Kleotilda Klēra Klev Klevas
Klimans Klimas Kliment Klimentijs Klimentijus Klimentīna Klinta Klio Klitija Klodija Klods Kloe
Klopas Klotilda Klotilde Klotylda Klaas Knuts Koby Koçer Kody Koen Kofi Koho Kojak Kojo Koko Koleta
Koloman Kolombín Kolombína Kolumbán Kolumbín Kolumbína Komal Komēlijs Komil Komila Komron Kondratas
Kondrāts Konkordija Konrád Konradas Konrads Konrāds Konrands Konrāts Konsta Konstance Konstancie
Konstancija Konstancja Konstantija Konštantín Konstantina Konstantīna Konstantinas Konstantīne
Konstantinos Konstantins Konstantīns Konstanty Konstantyn Konstantýn Konstanze Konsuela Konsuella
Konzuela Korah Koralia Koray Korbin Korbinian Kordula Korey Korina Korinna Korkut Kormak Kornel
Kornél Korneli Kornélia Kornélie Kornelii Kornelija Kornēlija Kornelijs Kornelijus Korneliusz Kornii
Kornus Kornylii Kornylo Korvald Kory Kosma Kosmas Kostas Kostė Kostiantyn Kotryna Koushtubh Kovas
Kozmas Kraig Krasava Krasomil Krasomila Krasoslav Kreigs Krentta Krescencijus Krešimir Křesomysl
Krijn Krishna Krishnadas Krishnadasa Krišjānis Krišjāns Krispus Krišs Kristafors Křišťan Kristaps
Kristars Kriste Kristė Kristel Kristela Kristena Kristens Kristers Kristián Kristiana Kristiāna
Kristiāne Kristianna Kristianne Kristians Kristiāns Kristie Kristiina Kristiinná Kristija Kristijan
Kristijana Kristijāns Kristijona Kristijonas Kristilla Kristína Kristīna Kristinas Kristīne
Kristjānis Kristjans Kristo Kristóf Krištof Kristofers Kristoffur Kristoforas Kristofors Kristofs
Kristopher Krists Kristupas Kristus Kristy Krišus Krisztián Krisztofer Krīvs Kroisos Krsto Kruno
Krunoslav Kryseis Krysippos Kryšpín Krystal Krystel Krystian Krystina Kryštof Krystyna Krzysztof
Ksavera Ksaveras Ksaverija Ksavērija Ksaverijs Ksavērijs Ksavers Ksawera Ksawery Kseniia Ksenija
Ksēnija Ksenofont Kšištofas Kubad Kubat Kubilay Kublai Kubra Kubura Kuddusi Kuisma Kujoe Kulo Kumar
Kumari Kumru Kumuda Kumush Kuncara Kunegunda Kunhuta Kunigunda Kunigunde Kuningatar Kunnut Kuno
Kunthara Kunti Kupava Kuprijanas Kurbads Kurbats Kurnia Kurtis Kurts Kushal Kusjal Kustaa Kusum
Kusuma Kutay Kutbettin Kuure Kuzma Kuzman Kvartus Květa Květoň Květoš Květoslav Kvetoslava
Květoslava Květuše Kvido Kvinnefronten Kvitka Kvitoslava Kwabena Kwadwo Kwaku Kwame Kwamena Kwasi
Kweku Kwesi Kwintyn Kyan Kyano Kyara Kübra Kyi Kyiv Kyla Kylee Kyleigh Kylie Kyllikki Kypris Kyra
Kyrillos Kürşad Kyryl Kyösti Kęstas Kęstautas Kęstė Kęstutis Käte Käthe Köksal Kaali Kaan Kaare
Kaari Kaarlo Lábán Labeen Labrencis Labuh Lạc Lacey Lāčplēsis Lăcrămioara Ladarius Ladislao Ladislau
Ladislav Ladislava Ladislavs Lado Ladomyr Ladyslav Lafayette Lai Laia Laija Láila Lailita Laima
Laimdota Laimdotis Laimdots Laimė Laimiņa Laimiņš Laimis Laimīte Laimnesis Laimona Laimonas Laimonds
Laimonis Laimons Laimonts Laimrita Laimrota Laimstars Laimute Laimutė Laimutis Laimzieds Laina
Laineta Lainis Laira Laisha Laisve Laisvė Laisvis Laisvūnas Laisvūnė Laisvyda Laisvydas Laisvydė
Lajla Lájlá Lajos Laksana Lakshmi Lakshmidhar Lakshminath Laksita Lalə Lalit Lalita Lalli Lâm Lamar
Lamberto Lamih Lamine Lamiyə Lamont Lân Lāna Lanang Lancilotto Landen Landijs Landolfo Landry Laney
Lanfranco Lăng Langgeng Langina Lanjar Lanne Lantar Laodikea Laon Lập Lapo Laras Láras Largija
Larija Larijs Lárin Larina Larions Laris Larisa Laron Larry Lársa Larss Larue Larysa Lasarus Lascăr
Lāse Lasma Lāsma Lasmanto Lāsmiņa Lasmono Lassana Lássejávri Lásseroavejeaggi Lásseroavveája
Lásseroavvi Lassi Laswi László Latife Latika Lato Latofat Latoya Latvis Latvīte Laula Lauma Laumīte
Laurane Lauras Laureen Laureline Laurena Laurenc Laurence Laurencie Laurencja Laurencjusz Laurène
Laurenția Laurentijs Laurentijus Laurentina Laurentīna Laurentino Laurențiu Laurenty Laurentyna
Laurenz Laureta Lauretta Laurian Lauriane Laurianne Lauriano Laurie Laurijs Laurin Laurine Lauris
Laurita Laury Lauryn Lauryna Laurynas Lausanne Lautone Lavada Laveena Lavern Laverna Laverne Lavina
Lavinia Lavinio Lavīze Lavon Lavonne Lávre Lavrentii Lavrentijs Lavrentijus Lavrin Lavris Lávrrahaš
Lávrrohaš Lawra Lawrence Lawrencia Laxman Laxmi Laylo Layne Lazăr Lazare Lazaro Lazarus Łazarz Lazio
Laziz Lazzaro Léa Leammá Leammu Leana Leāna Leandr Leandra Leandras Léandre Leandro Leann Leanna
Leanne Leāra Leatha Léda Leela Leelawati Leena Leendert Legawa Leilani Leina Leinná Leino Leiulf
Leivur Lėja Lejla Lela Lelah Lelda Lelde Lelia Lelija Lembah Lemide Lemmá Lempi Lemuel Lená Léna
Lēna Lenards Lenārs Lenarts Lendija Lengina Leni Lenia Lenija Lenita Lenja Lenn Lenna Lennard
Lennert Lennie Lennijs Lennon Lennox Lenny Lenora Lenore Lenvija Lenya Leodegar Leokádie Leokadija
Leokādija Leola Leolita Léon Leonāra Léonard Leonarda Leonardas Leonardo Leonards Leonārija Leonārs
Leonas Leonė Leonel Leongīna Leongīne Leongīns Leonhards Leoni Leonia Leonid Leonida Leonīda
Leonidas Leonide Leonids Leonīds Leonie Léonie Leonija Leonila Leonilda Leonilė Leonilla Leonio
Leonita Léonne Leonor Leonora Leonorija Leons Leontija Leontijs Leontin Leontina Leontīna Leontine
Leontīne Leontīns Leontýn Leontýna Leonzio Leopardo Léopold Leopolda Leopoldas Leopoldina Léopoldine
Leopoldo Leopolds Leopoldýna Leora Leoš Lepo Leposava Lera Lérida Lerzan Lesana Lešek Lesia Lesley
Leslie Lesly Lessie Lestari Leszek Lėta Letha Letícia Leticie Leticija Letīcija Letitia Letiția
Letizia Letterio Leufroy Leukippos Levantīna Levas Levent Levente Leviatan Levijs Levita Levke
Levkippos Levko Levoslav Ļevs Levutė Lew Lewin Lexi Lexie Leyvoy Ləman Liah Liāna Lianda Liane Liang
Lianta Liao Liāra Liards Lias Liauda Lība Libbie Libby Liběna Liberata Liberato Liberatore Libère
Liberijs Liberio Liberta Libertas Liberto Libor Libora Liboria Liborio Liboslav Liboslava Libuša
Libuše Lică Licia Līda Lidania Lidiia Lidija Lidio Lidita Lidmila Lidya Liega Lieke Liêm Liên Liena
Lienīte Liepa Liesbeth Liesel Lieselotte Liesma Liệt Liétald Lieto Liễu Lieuwe Lieve Līga Líggjas
Ligia Ligija Ligindra Ligita Līgonis Līgotnis Lija Lijana Līksma Lila Lîlan Lilana Lilė Lili Lilia
Liliana Liliána Liliāna Liliane Lilianna Lilians Lilien Liliia Lilija Līlija Lilijana Lilioza Lilita
Lilith Liliya Liljana Lilliana Lillie Lillija Lillita Lilou Lilyan Liman Limar Liná Līna Linarda
Linards Linārs Linarts Linas Lincoln Lindija Lindons Lindsay Lindsey Linė Līne Linerts Lineta Linett
Lingailė Lĩnh Linita Linnéa Linnie Lins Lintang Linuss Linwood Lio Lioara Liona Lionė Lionel Lioneta
Liongina Lionginas Lionija Lipija Līrija Lîrîk Lisačomat Lisandro Lisann Lisanne Lisette Lisija
Litzy Liuba Liubarta Liubartas Liubava Liubodar Liubomiras Liubomyla Liubomyr Liubomyra Liuborada
Liuboslava Liubov Liubovė Liubozar Liubyslava Liucė Liucija Liucijonas Liucijus Liucilė Liucina
Liuda Liudas Liudmila Liudmyla Liudomyla Liudvigas Liudvika Liudvikas Liūnė Liūtas Liutaura
Liutauras Līva Livars Liveta Livia Lívia Liviana Livie Livija Līvija Livijus Livino Livio Līvis
Livita Liviu Līvs Liwia Liya Liyam Liyana Līza Lizabete Lizaveta Lizbete Lize Līze Lizelote Lizeta
Lizete Līzete Lizeth Līziņa Lizz Lizzy Ljiljana Ljuba Ljubica Ljubiša Ljubomir Ljudevit Llewellyn
Lóa Lộc Loččá Lodovica Lodovico Loek Logina Logita Lợi Loïc Loida Lois Loïs Loisi Lolade Lolija
Lolita Lollija Lomond Ļoņa Lonards Lonarts Londrina Longin Longina Longīna Longins Loni Lonie Lonija
Lonita Lonnie Lonnija Lonny Lontīne Lonzo Lora Loraine Lorands Loransa Loredana Loreen Loreina
Lorelei Lorella Loren Lorena Lorēna Lorenc Lorene Loreno Lorens Lorensa Lorenss Lorenta Lorenza
Lorenzo Loreta Lorete Loretta Lori Loriana Lorija Lorijs Lorika Lorin Lorina Lorine Lorita Lorrain
Lotar Lotars Lotārs Lote Lothaire Lotti Lottie Lou Loua Louhi Louhivuori Louie Louisa Lourenço
Louvenia Loveta Lovorka Lovre Lowell Loy Loyce Lozorius Luan Luân Luận Luana Luāna Luật Ľubica
Lubomír Ľubomír Lubomíra Ľubomíra Lubor Ľubor Luboš Ľuboš Luboslav Ľuboslav Luboslava Ľuboslava
Ļubova Luc Lực Lục Lucențiu Lucía Lucian Lucián Luciana Luciána Lucianna Luciano Luciāns Lucie
Lucien Lucienne Lucija Lūcija Lucijan Lucijana Lucijāns Lucile Lucilla Lucille Lucinda Lucio Lucious
Lucja Łucja Lucjan Lucreția Lucrețiu Lucrezia Lucullus Lucy Lucyna Ludano Luděk Ļudgarda Ludger
Ludie Ludis Ludiše Ludivine Ludivoj Luďka Ľudmila Ludmilla Lūdolfs Ludolphe Ľudomil Ľudomila Ludomír
Ludomíra Ludoslav Ludoslava Ludovic Ludovica Ludovico Ludovika Ludoviks Ľudovít Ludviga Ludvigs
Ludvík Ludvíka Ludviķis Ludviks Ludvisa Ludvise Ļudvise Ludvisija Ludwig Ludwik Ludwika Luella Luena
Lueta Lugra Luhung Luigi Luigia Luijs Luisa Luísa Luise Luiss Luiz Luiza Luīza Luize Luīze Lujza
Lukáš Lūkass Lukasz Łukasz Lukian Lukianos Lukios Lukita Lukman Luknė Lukrécie Lukrecija Lukrēcija
Lukrecijus Lukrecius Lula Lūlija Luluh Lulut Luminița Luminosa Lumír Lumíra Lương Lurhur Lurline
Lusia Lusija Lusja Lutfan Lutfi Lutfiya Lutfulloh Luthfi Lutibor Lutobor Lutz Lưu Luuk Luukas Luus
Luwar Luwes Luz Luzia Luzie Lyam Lyche Lyda Lýdia Lydie Lýdie Lykera Lyla Lyle Lyly Lynette Lynkevs
Lynn Lysanne Lysias Lystvych Lütfi Lütfullah Lyyra Laal Laara Mabela Mabelle Mable Mabruk Maca
Macaire Macaria Macario Maccabeo Macey Maci Macie Mackenzie Mactar Macy Madaļa Madalena Mădălin
Mădălina Madaline Madalyn Madara Madare Madars Maddalena Maddison Máddjá Máddji Maddox Madelaina
Madelein Madelief Madeline Madelyn Madelynn Madge Madhavi Madhu Madhuri Madid Madie Madilyn Madina
Madis Madisen Madison Madisyn Madita Madleen Madlen Madlena Madlēna Mady Madyson Mae Maegan Maes
Maeve Mafalda Maffeo Magali Magdaléna Magdalēna Magdaliene Magdalina Magdė Magdiel Mágge Maggi
Maggie Maggiorino Magno Magnolija Magnor Magnuss Magny Magoga Magone Mágredá Magreta Magrieta
Magrita Maguelone Maguette Magyar Mahalalel Mahalat Mahan Mahat Mahaut Mahendra Mahesa Maheswar
Mahfud Mahir Mahmut Mahrus Máhtedievvá Máhtegeavŋŋis Máhtejohka Máhteoaivvit Máhttegeavŋŋis Máhttei
Máhtto Mahulena Mahzan Mahzun Maï Maica Maida Maiga Maigone Maigonis Maigons Maigurs Maiia Maija
Máijá Máijan Maijen Maik Maika Maike Maikls Maiks Mailin Maima Maïmouna Maimunah Maina Maiorico
Maira Maire Mairina Mairis Mairita Mairite Mairolds Mairs Mairuta Maisa Maisie Maiti Maiya Mája
Majabritt Majda Májjá Majjen Makar Makara Makaras Makarijus Makary Makaveli Makayla Makenna Makenzie
Makhtar Makinwa Makkabeus Mákke Mákredáža Makrina Maksas Maksim Maksimas Maksimiliāns Maksimilijonas
Maksims Makss Maksud Maksym Maksymilian Malachi Malakias Malan Malānija Malati Malco Malda Maldiņa
Maldis Maldonis Māle Malena Malfrid Malgonija Malgorzata Małgorzata Malgožata Malia Malick Malika
Malina Mălina Malinda Mališa Máljá Malkiel Malla Mallat Mallaury Mallie Mallory Mally Malmfrid Malou
Maloxat Malti Malu Malva Malvína Malvīna Malvine Malvīne Malvis Malwina Mamadou Mamady Maman Mamante
Mamert Mamerta Mamertas Mamertina Mamerts Mamie Mamour Mẫn Manah Manaka Manasse Manassé Mancio Manda
Mandakini Mandy Mandaakin Manefa Manel Manetto Manfréd Manfredas Manfredo Manfreds Manfrēds Mangala
Mangalya Mangirdas Mạnh Manik Manikya Manilio Manish Manisha Manja Manjari Manjusha Manley Manlio
Mannela Manoah Manoj Manole Manon Manona Mans Mansueto Mansur Mansvet Mantas Mantautas Mantautė
Mantė Mantrimas Mantvydas Mantvydė Manu Manuela Manuele Mao Maqsud Māra Marah Marana Maranda Maranta
Maras Maratas Marats Marbella Marcė Marceau Marcela Marčela Marcelė Marceli Marcelija Marcelijus
Marcelin Marcelina Marcelína Marcelinas Marceline Marcelino Marcelius Marcell Marcella Marcelle
Marcellus Marcelo Marcheta Marcia Márcia Marciana Marcianna Marciano Marčija Marcijana Marcijanna
Marcijona Marcin Marcis Mārcis Marcu Mardon Marė Máre Māre Mareike Marek Mareka Marekas Mareks
Marème Máren Marena Mareta Māreta Marfa Marga Margana Margaréta Margarēta Margarete Margarethe
Margarett Margaretta Margarette Margarida Margarieta Márge Marģeris Marģers Márget Márgget
Margherita Margie Margieta Mārģieta Margiris Marģis Margita Margith Margitta Margnta Margo Margonis
Margons Margota Margote Margoth Margots Márgrehtá Margreth Margrieta Margrit Márgu Margunn Marguss
Marguta Marguts Marharyta Marī María Mária Máriá Mariadi Mariah Mariama Marian Marián Marianas
Mariane Marianna Mariano Marians Marica Mārica Maricarmen Marichka Maricica Marieanne Marieke Mariel
Mariela Mariella Marielle Marième Mariens Marieta Mārieta Marietta Mariia Marija Marijana Marijanna
Marijans Marijeta Marijn Marijona Marijonas Mārijs Marijus Marika Mārika Marike Mariks Marilė
Marilena Marilie Marilou Marilú Marilyne Marína Marīna Marinas Marinela Marinella Marinetta Marinko
Mario Mário Marioara Mărioara Mariola Mariona Maris Māris Marisa Marisol Mariss Marissa Mārita
Maritana Marīte Mārīte Marith Maritha Maritta Maritza Măriuca Mariuss Mariusz Márja Marjama Marjan
Marjana Marjanna Marjans Marjeta Márjjájeaggi Marjolaine Márjon Marjorie Marjory Marjun Marjus Márk
Markas Markéta Marketta Markiian Markika Markku Marko Marks Markuss Marla Marlee Marleen Marlen
Marlena Marlēna Marlène Marley Marlie Marlies Marliese Marlis Marlo Marna Marni Maro Marolo Maroš
Marrit Marsela Marseljēza Marsella Marsels Marsha Marsito Marsudi Mártá Mārta Martaka Martana
Martani Martas Márte Mártevárri Marthe Marthin Marthine Marthinus Martijana Martim Martín Martīna
Martinas Martino Martins Martiņs Mārtiņš Márton Marts Mārts Márttenjárga Márttenjunni Martti Marty
Martyna Martynas Marulf Marut Maruta Māruta Marute Marve Marwata Marwin Maryadi Maryann Maryanto
Maryjane Maryna Maryon Maryse Marytė Marzena Marzio Maša Mashxura Mašinka Massamba Massima
Massimiliano Matan Matar Matas Máté Mateass Matei Matej Matěj Mateja Matejs Mateo Mateušas Mateuss
Mateušs Mateusz Matheo Matheus Mathew Mathijs Maths Mathurin Mati Matiass Matija Matis Matīss Matko
Matleena Matouš Matriona Matrjona Matroniano Mattan Matteo Matthew Matthias Matthieu Matthijs
Matthis Mattia Mattie Mattit Matto Mattus Matúš Matvejs Matvejus Matvii Matyáš Mátyás Matylda Matz
Mậu Maude Maudie Maugis Mauno Maureen Mauri Mauricette Maurīcijs Mauricio Maurilio Maurine Maurizio
Mauro Maurycy Mávdnos Mávdnu Mavdud Mavlon Mavluda Mávnos Mawuena Mawusi Maxbuba Maxellende Maxence
Maxfuza Maxie Maxime Maximilián Maximilien Maximillia Maximillian Maximo Maximos Maximus Maxine
Maxmilián Maxsuma Mayawati Maybell Maybelle Maye Mayeul Maymie Maynard Mayoor Mayra Maysa Mayson
Mayte Mazalda Mazbut Mazhar Mazie Mazlum Mažvydas Mažvydė Mbaye Mckayla Mckenna Mckenzie Meagan
Meaghan Mečeslavs Mechthild Mechyslav Mechyslava Mečislav Mečislava Mečislavas Mečislavs Mečislova
Mečislovas Mečys Medard Medardas Medardo Medards Medarts Medas Medea Médea Medeina Medeja Medėja
Médéric Medine Medoro Médoune Medya Meenakshi Mees Mefisto Mefistofeles Mefodijs Mefodijus Megan
Megana Megane Mégane Megė Meggie Megha Meghan Meghana Meghnad Meghnath Megija Mehetabel Mehriban
Mehribana Mehtap Mehujael Mehul Meik Meike Meikols Meikulis Meikuls Meilė Meilutė Meinards Meinert
Meinhards Meinolf Meïssa Mekhi Melani Melánia Melánie Mélanie Melaniia Melanija Melānija Melanijus
Melanio Melany Melba Melchiade Melchior Melchioras Melchiorre Melda Meldra Meldris Melea Melek
Melenija Melezio Melichar Melih Melija Melike Melikşah Melisa Mélisande Melisandra Mélissa
Mélissandre Melitina Melitta Melizanda Melizande Melkisedek Mellet Mellie Mélodie Melpomene Mels
Melsom Meltem Melvina Melyna Melyssa Memduh Memel Menaikmos Menaka Menam Menarda Menardo Mence
Mendelis Mendija Menelao Menelaos Meneo Menka Menno Mennone Menodora Mėnulė Meral Meralda Mercede
Mercurio Meredith Mereks Merel Meri Meriç Merīda Mérida Merih Merija Mērija Merijn Merika Merilina
Merita Merja Merkys Mérovée Merritt Merseda Mersēda Mersedesa Mert Merta Mertie Merūnas Merve
Mervils Mervin Meryem Messalina Messias Messina Mestan Mesut Mėta Mēta Metello Metin Metjū Metkel
Metod Metoděj Metodijs Mētra Metrofane Metušael Metušela Metz Mevlüt Mex Meyra Mežvaldis Mələk
Mibsar Micaela Micah Mīce Micha Michaël Michail Michailas Michal Michał Michala Michalas Michale
Michalina Micheal Michela Michelangelo Michele Michèle Mickel Midas Midite Mieke Miên Mieriņš
Miermīlis Miernesis Mieron Miervalda Miervaldis Miervalds Mieszko Migáš Miglė Miglius Migoš Miguel
Mihael Mihaela Mihaels Mihai Mihail Mihailina Mihailo Mihails Mihajlo Mihalīna Mihaļina Mihály
Mihkil Mihkkalaš Mihkkaljávri Mihkkaloaivi Mihkkel Mihkkelaš Mihkkeljávri Mihkkelroavvi Mihkkil
Mihkku Mihkujávri Mihkujohka Mihnea Mihriban Mija Mijat Mijia Mik Mikaela Mikaels Mikail Mikal
Mikala Mikalina Mikalojus Mikas Mikayla Mikel Miķelis Miķēlis Mikhail Mikis Mikit Mikká Mikkal
Mikkál Mikkalaš Mikki Mikko Mikkol Mikku Miklós Mikolaj Mikołaj Mikolajus Mikoláš Mikuláš Mikus Mīla
Milada Miladin Milán Milana Milāna Milanas Milanka Milanko Milāns Milda Mildas Mildred Mildreda
Mildri Mildutė Mīle Milēna Mileta Miley Milford Milian Milić Milíč Milica Milija Milík Milisav
Milita Milivoj Milja Miljan Miljana Miljenko Milka Millicent Millie Millija Milly Milojica Milomir
Miloň Milona Milorad Miloš Miloslav Miloslava Miłosz Milota Milou Milouš Milovan Milovín Milred
Milton Miluše Milutin Milutín Milvards Milvars Milvija Milvydas Milvydė Mimi Mimma Mimo Mimoza Mína
Minadora Minakshi Minda Mindanao Mindaugė Mindaugs Mindora Mindy Minerva Minervina Minervino
Mingailė Mingaudas Minija Minijus Minjona Minnie Minodora Minos Mintara Mintaras Mintarė Mintautė
Mintauts Mintė Mio Mioara Miodrag Miomir Mirabela Mirabella Mirac Miraç Miralda Miran Miray Miraziz
Mircea Mirco Mirdza Mireia Mireille Mirek Mirela Mirella Mireya Mirga Miriama Mirja Mirjá Mirjāma
Mirjana Mirka Mirkelam Mirko Mirkó Mirna Miro Mirocleto Miromil Miromila Miron Mirona Miroslav
Miroslava Miroslavas Miroslavs Mirre Mirta Mirte Mirthe Mirtil Miruna Mirziyo Miša Misael Misaele
Misbah Mišela Mišels Miško Mislav Mitar Mitch Mitchel Mitesh Mithat Mitică Mitruț Mittie Mizgîn
Mısra Mlad Mlađana Mladen Mnata Mnislav Mnislava Mộc Moctar Moda Moddi Modesta Modestas Modests
Modis Modoroo Modou Modra Modrinš Modris Modrīte Mohamadou Mohammed Mohan Mohana Mohanlal Mohinder
Mohini Mohir Mohit Moira Moïse Moises Moisés Moïsette Mojmír Mojżesz Mojžíš Mokryna Molija Mollie
Mollija Momir Momira Monaldo Monalisa Monda Mone Mộng Mónica Monija Monin Monitore Monrad Monrita
Monroe Monserrat Monserrate Monta Montis Montreuxfestivalen Monts Monty Monvida Monvids Monvīds Moos
Morena Morēna Morfeus Morfevs Morgana Morgane Morganjávri Moriah Moric Mořic Móric Morics Moris
Moriss Mork Morkus Morpheus Morta Mortimer Morton Mortu Mosè Moselle Móses Moshe Mossie Mossik Moti
Motiejus Motria Mouhamadou Mouhamed Mouhameth Mouhammadou Moussa Moustapha Movsses Mowgli Moxidil
Moxigul Moxina Moxinur Moxira Mozė Mozell Mozelle Mozes Mridula Mstislav Mstyslav Mstyslava Muammer
Muattar Muaviye Muaz Muazzam Mubina Mudijs Mudiņš Mudis Mudīte Mudris Mudrīte Mufiz Mugur Mugurel
Muhamet Muharrem Muhsin Muhtar Muhterem Muhteşem Muhtor Muhyiddin Mujjá Mujur Mukadder Mukaddes
Mukesh Muktedi Muktedir Muktefi Mukti Mukul Mukund Mulya Mulyanto Mulyono Mumpuni Munaf Munda Mundis
Mundra Mundris Mundrīte Muni Munif Munise Munni Muntis Murads Muriel Muriela Murl Murod Mursinin
Mursita Murti Musii Muslih Muslims Mustafo Mustika Mustofa Musulmon Mutahhar Mutasım Muteber Mutemed
Mutia Muttalib Muyassar Muyiwa Mūza Muzaffar Muzaffer Muziano Mya Myah Müesser Müfid Müge Müjdat
Müjde Müjgan Mükerrem Mykhailo Mykola Mykolas Mykolė Mykyta Myla Mylan Mylène Myles Mylly Mylo
Mylodara Myloslava Mümtaz Münevver Münir Müren Myriam Myrl Myrna Myron Myroslav Myroslava Myrthe
Myrtice Myrtie Myrtil Myrtis Müşir Myyry Müzdad Maad Maaike Maaki Maan Maarit Maartje Nabi Naby Naci
Naďa Nađa Nadalina Naddoddur Nadė Nadège Nadežda Naděžda Nadi Nadiežda Nadiia Nadija Nadina Nadīna
Nadīne Nadzieja Naemi Nafisa Nafiz Nagabhushanam Naglis Nagma Nahia Nahid Nahil Náhkol Naia Naiara
Naidžels Naila Naim Naja Najam Najib Najmiddin Nakia Nakšon Naktis Nakul Nalan Nalar Nalini Namazio
Nameda Nameisis Namejs Namita Namık Nanda Nandini Nándor Naneta Nanete Năng Nanija Nanit Nannie
Nannija Nansija Naomie Naoufal Naoufel Napalis Napalys Napoleonas Napoleone Napoleons Napolis Nāra
Naradi Narayan Narcis Narcisa Narcise Narciso Narciss Narcisse Narciza Narcizas Nardi Nareks
Narendra Naresh Nargisa Nargiza Nārija Narimans Narimantas Narimants Narimon Narin Narinder Narine
Narita Narji Narkissos Narseo Narsete Narsutis Narvi Narvydas Nasab Naseer Nash Nasiba Nasim
Nasriddin Nasrullah Nastasija Nastazija Nastė Nastia Nastja Natalī Natália Natálie Nataliia Natalija
Natālija Natalina Natalja Nataļja Natan Nátán Natanaela Natanas Nataniel Natans Natas Natasa Nataša
Natașa Natascha Natasha Natasza Natela Natella Nath Nathanael Nathanaël Nathanial Nathen Natiq Natka
Natwar Naudet Naula Naumas Naura Nauris Navami Navaya Naveen Navin Nawroz Nayan Nayara Nayeli Naz
Nazan Nazar Nazaras Nazarii Nazarijus Nazario Nazariusz Nazary Nazif Nazir Nazım Nazlı Nazmi
Nazrulloh Nazzareno Nazzaro Neal Nebajot Nebojša Necat Necati Necdet Nechifor Necib Necija Necla
Necmettin Neda Nedas Nedeljko Nedim Nedjeljka Nedjeljko Nedkvitne Nedra Neela Neele Neeltje
Neerendra Neha Nehemias Néhémie Nehir Něhoslav Neila Neils Neimantas Neimantė Neiva Neivydas Nejat
Neklan Nela Neļa Nelaug Nelda Nele Nelė Neli Nelia Nelija Nelima Nelita Nella Nelle Nellejet Nelli
Nellie Nellija Nels Nelu Nemanja Nemi Nemira Nemunas Nemunė Nemyr Nemyra Nena Nenad Nendrė Néné
Nensija Neo Neoma Neonila Neonilla Neopolo Neoterio Nepomuk Nerea Nereo Nerevs Nergis Nerijus Nērika
Nerimantas Nerimas Neringa Neringas Nerita Nerius Nero Neşet Nesim Neslişah Nesters Nestore Nestori
Nestors Neta Nettie Nevena Nevenka Nevils Nevin Nevio Nevzat Newell Newmarket Newroz Nezamysl Nərgiz
Nga Ngà Ngân Ngạn Nghi Nghị Nghĩa Nghiêm Nghiệp Ngọc Ngôn Nguyên Nguyễn Nguyết Nguyệt Nhã Nhan Nhàn
Nhân Nhạn Nhất Nhật Nhi Nhiệm Nhiên Nhơn Nhu Như Nhuận Nhung Nhượng Nia Niāra Nicarete Nicea
Niceforo Nicéphore Niceta Niceto Nicezio Nichifor Nicholaus Nichole Nicklaus Nicko Nickolas Nicla
Nico Nicoară Nicodemo Nicodemus Nicodim Nicola Nicolae Nicolaie Nicolás Nicolaus Nicolay Nicoleta
Nicoletta Nicolette Nicolò Nicu Niculina Niculiță Nicușor Nicuță Nidarosdomen Nidas Nidhi Nidia Niek
Niệm Niene Nienke Niga Nigar Nigel Nigora Nigra Nihad Nihan Nihat Nihká Nihkávađđa Niila Niilá
Niiláčohkka Niilaeatnogáddi Niilaeatnu Niilagáddi Niilas Niilasjávri Niillá Niillán Niilo Nija
Nijole Nijolė Nika Nikaia Nikandras Nikandrs Nikas Nike Niké Nikė Niki Nikiforas Nikifors Ņikifors
Nikija Nikijs Ņikita Nikkala Nikki Nikkie Nikko Niklái Niklāss Niklavs Niklāvs Niko Nikodem Nikodém
Nikodéma Nikodemas Nikodems Nikodēms Nikodemus Nikodims Nikol Nikola Nikolajs Nikolajus Nikolaos
Nikolass Nikolasz Nikoleta Nikolina Nikomedes Nikša Nila Nilá Nilam Nilas Nilda Nilde Nilė Nilgün
Nilija Nilima Niljas Nilke Nilla Nilo Nilppi Nīls Nilsa Nilse Nilsine Nilss Nilufar Niluta Nilz
Nimakoah Nimas Nimit Nimmija Nimród Nīna Ņina Ņīna Ninele Ninelė Ninella Nineta Ninfa Ninh Niniano
Ninni Nino Ninona Ninthe Niola Nīra Niranjan Nirbhay Nirmal Niro Nisan Nishi Nishita Nishtha
Niştîman Nita Nitika Nitin Nives Niyaga Niyati Niyazi Nizamettin Nizom Nizomiddin Njálur Njegomirka
Njord Nnamdi Nóa Noam Noami Noan Nodira Noé Noè Noë Noël Noela Noelia Noëlla Noëlle Noema Noemi
Noémi Noemie Noémie Noemy Noila Noja Nojus Nolan Nolāns Noldis Nolen Nomeda Nomedas Nomi Nominanda
Noora Noortje Nóra Norah Norberta Norbertas Norberto Norberts Nords Nordvisjonen Norfu Norgailė
Norgita Norica Norika Norina Noriņa Noris Norīte Norītis Norlands Normanas Normand Normands Normans
Normanta Normantas Normantė Normants Normens Normuds Normunda Normunds Norris Nortautas Nortė Norun
Norval Norvalda Norvilas Norvilė Norvyda Norvydas Nosir Nosirjon Nostriano Noud Noureddine Nouri
Nout Nová Novak Novan Noviana Novita Nowi Nox Nozima Nrima Nuccia Nuccio Nûda Nûdem Nugraha Nuhtte
Nuka Numan Numitor Nuno Nunziata Nunzio Nương Nupoor Nupur Nur Nural Nuran Nuray Nurbek Nûredîn
Nurettin Nurgül Nurgün Nuria Núria Nuriddin Nurlan Nursel Nurseli Nurul Nurullah Nuša Nusrat
Nusratulloh Nusret Nutan Nuvtte Nuvttenjárga Nyah Nyana Nyasia Nükhet Nymfas Nynke Nyoman Oana Oanh
Obadias Obaid Obed Obid Obie Obioma Obrad Obren Oceane Océane Oceanus Ocie Octav Octavia Octavian
Octaviana Octavio Octaviu Octavius Oddfríður Oddhild Oddleiv Oddmar Oddone Odell Oderico Odeta
Odetta Odette Odidone Odie Odil Odile Odilia Odilon Odisejs Odita Odlaug Odny Odolen Odon Odorico
Odrija Odums Odvar Odysseus Odyssevs Oen Ofelia Ofélia Ofélie Ofelija Ofēlija Ofelya Oger Ogists
Ognjana Ognjen Oğuz Oğuzhan Ogün Ohniana Oidipus Oiva Ojārs Ojaswini Okan Okey Okhrim Oksa Okşan
Oksāna Okta Oktavián Oktavians Oktavie Oktávie Oktavija Oktāvija Oktavijus Oktavius Oktay Oktiabrina
Okto Olá Óla Olafs Olaide Olands Olārs Olava Olavs Ólavur Olbram Olcay Oldorf Oldrich Oldřich
Oldřiška Olea Oleanna Oleanne Oleeraq Olegas Oļegs Oleh Oleif Oleksandr Oleksandra Oleksii Olelko
Olena Oles Olesia Olesija Oļesija Olesja Oļesja Olet Oleta Olette Olevs Olgá Oľga Olģerds Olgerts
Oļģerts Olgica Olgierd Olgita Olha Óli Olija Olim Olimpia Olimpiada Olimpian Olimpija Olimpio
Olimpiu Olin Olinda Olindo Olis Olise Olita Olīva Olivér Olivera Olivers Olívia Olivie Oliviera
Oliviero Olivija Olīvija Oliviu Olivur Oliwia Oliwier Ollie Ollija Olmars Olrik Olrita Olslubbo
Oluff Oluffa Olufine Olufunmi Olumide Óluva Oluwunmi Olvija Olvita Olympe Olympia Oma Omad Omana
Omari Omārs Omawunmi Ombline Ombretta Omelian Omero Ommot Omolara Omula Onam Ondina Ondrej Ondřej
Ondřejka Onė Onesta Onesto Oneta Oni Onie Oniks Oniksa Onni Onofrio Onome Onorata Onorina Onorino
Onorio Onoriode Ontons Onufrija Onufrijs Onufry Onur Onutė Oormila Opalina Opan Ophelia Ophélie
Opung Oqil Orazio Orchidea Orenzio Orest Oresta Orestas Oreste Orestes Orests Orfejs Orfeo Orfeus
Orfevs Orhan Orhideja Oriana Oriande Oriane Orīda Orie Orietta Orif Oriiana Orin Orinta Orintas Orio
Oriol Orion Orkhyp Orland Orlane Orlaug Orlo Ornella Ornets Oronzo Orpha Orpheus Orri Orrin Orsino
Orso Orsola Orsolina Ortando Ortansa Ortensia Ortensio Ortenzija Orthografix Ortija Ortrud Ortwin
Orval Orville Orvokki Oryna Orysia Oryslava Orzu Osanna Osbaldo Osborne Óscar Osips Osiris Oskár
Oskaras Oskari Oskarīna Oskars Osmars Osmo Osmondo Osmundas Ossi Ostap Ostins Ostoja Osvaldas
Osvaldis Osvaldo Osvalds Oswald Oswaldo Ota Otabek Otakar Otakara Otālija Otārs Otas Otelie Otello
Otha Othelie Otho Otilia Otília Otilija Otīlija Otilijus Otis Otmar Oto Otokar Otomar Otomars
Otomārs Otonas Ottarsdóttir Ottaviano Ottavio Ottilia Ottilie Ottis Ottmar Ottone Otýlie Oujda Oula
Oumar Oumayra Oumou Oury Ousmane Outi Ovi Ovidija Ovidijus Ovidio Ovidiu Ovidius Ovlla
Ovllágoahteguolbba Ovlláš Ovllásavu Owais Oxana Oya Oybek Oyga Oynur Oyolvur Oysha Oyvindur Ozan
Ozana Ozanne Ozella Ozod Ozoda Ozodbek Ozren Ozy Paciano Pacifico Paco Pacôme Pacomio Padama Padma
Padmi Padmini Paija Paiman Paja Pakize Palatino Palazhka Palémon Palemonas Palladio Palmazio Palmīra
Palmiro Palmyras Pamfil Pammachio Panagachie Panait Panas Panca Pancario Panchen Pancrazio Pandu
Panfilo Pangeran Pangestu Panji Panka Pankrác Pankracy Pantaleo Pantaleon Pantaleone Panteleimon
Paola Paolo Paracelsus Param Paramartha Paramita Paraschiva Pardi Pardo Paride Parla Parman Parmenio
Parsifal Parsival Pārsla Pārsliņa Parvati Parveen Parvez Pasaka Pascale Pasi Paskal Paskala Pasquale
Paterniano Pathé Patrice Patrícia Patricie Patricija Patrīcija Patricijs Patricijus Patricio
Patrikas Patriks Pátrikur Patrizia Patrizio Patroclo Pătru Patrycja Patrycjusz Patrycy Patryk Patti
Pattie Paule Paulė Pauleta Paulette Pauli Paulica Pauliina Paulin Paulína Paulīna Paulīne Paulis
Paulius Pauls Pauside Pava Pavel Pāvels Pavica Pavils Pāvils Pavla Pavle Pavlín Pavlina Pavlína
Pavlīna Pavlīne Pavlo Pavol Pāvuls Pávvel Paweł Paxton Payal Payidar Payton Pearlie Pearline Peary
Pearyeana Pécine Pedar Pedro Peggie Pegija Pekka Pelageja Pelagėja Pelagia Pelagie Pélagie Pelagija
Pelaheia Pelahiia Peleo Pelhřim Pelin Pelinsu Pembe Penda Penelopa Penelope Pénélope Peni Pentte
Pentti Pepe Pepijn Pépin Pepo Pera Perceval Percival Percy Perea Perho Perî Perica Pericle Pērie
Perihan Perikles Perkasa Pernambuco Pernilde Pero Perran Perrine Pērs Persefone Perseo Persevs
Persida Persijs Pertev Pertti Perttu Peruna Perver Pervin Perzida Petar Pete Petek Péter Pēteris
Pēters Petko Petr Petrana Petras Petre Petrė Petri Petrică Petrija Petrina Petrișor Petro Petronė
Petronela Petronele Petronėlė Petronelija Petronellija Petronila Petronilla Pétronille Petronio
Petronius Petrs Petru Petrunela Petruneļa Petrunele Petrunelija Petruše Petruț Petruța Petrutė
Petteri Petula Petur Peyami Peyton Pəri Pháp Phát Phileine Philémon Philibert Philine Philipp
Philippe Philippine Phillip Philomène Philothée Philou Phong Phu Phú Phúc Phục Phụng Phước Phương
Phượng Phyllis Pierangelo Piergiorgio Pierluigi Piermarco Piero Pierra Pierrick Piersilvio Pieter
Pietro Piettar Pija Pijs Pijus Pildaš Pilėnas Pilimona Pilvi Pilypas Pim Pinar Pinky Pio Pío Piotras
Pippa Pippi Pippo Piraye Pireta Pirjo Pirkko Pirzada Pīters Pits Pius Pınar Pjotrs Placida Placido
Platon Platón Platonas Platone Platons Pleun Plinio Plūdonis Plutarco Poastajohka Podolian Polat
Polė Poli Poliana Polidoro Polifemo Polikarp Polikarpas Polikarps Polina Polīna Poļina Polissena
Pollione Pollux Polly Pollyanna Polyxena Pompeo Pompilia Pompiliu Pomponio Pontus Ponziano Ponzio
Pooja Poonam Poornima Porfirio Porfiriusz Porfiry Porzia Porziano Poseidon Postumio Potap Potencija
Potishana Poulina Povilas Povilė Praba Prabawa Prabha Prabhat Prabowo Prabu Pradeep Prakosa Pramila
Pran Pranab Pranas Pranata Pranawa Pranay Pranciška Pranciškus Pranė Prans Prasad Prasanna Prasetya
Prasetyo Praskovja Prasoon Prassede Prathamesh Pratiwi Pravdan Pravdomil Pravdomila Pravin Pravomil
Pravomila Pravoslav Pravoslava Prayag Prayitna Prayoga Prayogo Predrag Preity Prema Přemysl Prerna
Preshita Presley Priamo Priamos Přibyslav Přibyslava Primerose Prisca Priscila Priscilla Priscille
Prisco Priska Prita Privato Priyala Priyanka Procopio Profira Prokles Prokop Prokopa Prokul
Proserpina Proskovja Prospera Prospero Protasio Proteo Providenci Prudenzia Prudenzio Prvoslav
Przemyslaw Przemysław Ptolemais Publio Pudde Pudencija Pudentija Puji Pulchérie Pulcherija Puneet
Pupolo Puput Purnima Purushottam Purwa Purwadi Purwanto Pushpa Pushti Pusicio Puspa Puspita Puti
Putinas Putri Putu Puy Pygmalion Pylyp Pyrrhos Pytagoras Pytheas Päivi Pälvi Paavo Qabeel Qabool
Qadim Qizilgul Qobil Qori Qosim Quam Quân Quang Quảng Quartilla Quasimodo Qudrat Quế Queenie Quentin
Quentine Querano Quieta Quiéta Quincy Quinn Quinten Quintia Quintiliano Quintilio Quintino Quinton
Quinty Quinziano Quinzio Quirin Quirino Quiteria Quốc Quý Quyên Quyền Quyết Quỳnh Qvive Rab Rabia
Rachael Ráchel Rachela Rachele Rachelle Rachilė Raci Radan Radana Radegast Radek Radenko Radha Radhe
Radheshyam Radhika Radhost Radika Radim Radimins Radimír Radimíra Radina Radions Radiša Radislav
Radislava Radislavs Radit Raditya Radivoj Radivoje Radka Radko Radmil Radmila Radmilo Radojka
Radolfo Radomil Radomila Radomir Radomír Radomíra Radomirs Radoš Radosav Radoslav Radoslava Radosław
Radovan Radovana Radslava Radu Răducu Radul Radúz Radvan Radvila Radvilė Radvilis Radvils Radvyda
Radym Radymyr Rae Raegan Raēle Raf Rafaël Rafaela Rafaelė Rafaelis Rafaels Rafaēls Rafailas Rafails
Rafal Rafał Rafalas Rafet Raffaele Raffaella Rafi Rafid Rafiks Rafila Rageshwari Rageswari Raghavan
Raghild Ragini Ragnārs Ragnēda Ragnija Ragnild Ragnvaldur Ragny Raharja Rahayu Raheem Rahime Rahko
Rahmat Rahmats Rahmawati Rahmi Rahşan Rahsaan Rahul Raiders Raido Raiena Raiens Raif Raigardas
Raigards Raigo Raihan Raija Raik Raila Railands Raima Raimija Raimis Raimo Raimona Raimonda
Raimondas Raimondo Raimonds Raimons Raimund Raimunda Raimundas Raimunds Raina Rainald Rainaldo
Rainars Rainelda Rainelde Rainers Rainhard Rainis Rainold Rainoldas Rainolds Ráipás Ráipis Raisa
Raisma Raistė Raita Raitis Raits Raiva Raivis Raivita Raivo Rajab Rajan Rajendra Rajiv Rajko Rajmund
Rajna Rajnold Rajsa Raju Rakelė Rakesh Rakhi Rakita Rakıp Raksana Rakul Ralda Raldis Ralfas Ralfs
Raluca Rama Ramakrishna Ramata Ramatoulaye Ramazan Rambo Ramērs Rameshwar Ramils Ramīna Raminta
Ramintas Ramiro Ramiz Ramon Ramón Ramonas Ramons Ramuna Ramunas Ramūnas Ramune Ramunė Ramūnė Ramute
Ramutė Ramybė Ramziddin Ramziya Ramaa Ranāte Randall Randija Randolfs Ranek Raneta Rangga Rani
Raniero Ranita Ranjeet Ranjit Ranko Ranne Rannvá Ranolfo Ranta Raoul Raphael Raphaël Raphaelle
Raphaëlle Rapolas Raquel Rareș Rasė Raselė Rashad Rashawn Rasheedah Rašids Rasifa Rasim Raşit Rasita
Rasius Raško Rasma Rasmīte Rásmos Rasmuss Rasputin Rassa Ráste Rástegáisá Rástejeaggi Rastislav
Rastislava Rástoš Rásttoš Rasulīte Rasuolė Rasvita Rasytė Rati Ratibor Ratih Ratimir Ratmír Ratna
Ratybor Ratymyr Rauf Rauha Raul Raúl Raulis Rauls Rauna Rauni Rauno Rauza Rávdna Rávdná Ravena Ravi
Ravita Rávna Rávná Rávnnánjárga Ravnur Ravshan Rawdna Raxmatulloh Rayan Rayen Raymonde Raymundo
Rayxona Răzvan Rea Reanna Reba Rebeca Rebeka Rebekah Recai Recep Rėda Redas Redmond Reds Redženalds
Redžinalds Reese Reetta Refah Refet Refik Regan Reggie Regija Regimanta Regimantas Regimantė Regin
Regína Regīna Reģīna Reginald Reginaldas Reginaldo Reginalds Régine Regīns Reginsdóttir Régis Regita
Regitze Regnalds Regnārs Regnolds Regnor Rego Regolo Reha Řehoř Řehořka Reičela Reidunn Reiel Reijo
Reilly Reimārs Reimo Reimund Reinards Reinārs Reiners Reingard Reinhardas Reinhards Reinhild
Reinhilde Reinholds Reini Reinis Reinolds Reinvalds Réjean Réjeanne Réka Reko Reksa Relja Relu Remas
Remberts Rembrant Rémi Remig Remigija Remigijs Remigijus Remigio Remijs Remilekun Remirs Remo
Remondo Remus Remzi Rēna Renalda Renaldas Renalds Renards Renars Renārs Renarts Rênas Renát Renata
Renáta Renāta Renatas Renatė Renāte Renathe Renato Renats Renāts Rendija Rendijs Rendy Renė Renē
Renee Reneta Rengin Renija Renijs Renita Renius Renja Renno Reno Renolds Renzo Reons Repo Reşat Resi
Reşîd Resita Respati Respicio Ressie Restu Resûl Resül Reta Retha Retno Rets Reuben Revi Revita Revs
Rey Reybaud Reyhan Reymert Reymundo Reyna Reynold Rezēda Rezenda Rezija Rēzija Rezzan Rəşad Rəşid
Rhamses Rhett Rhianna Rhiannon Rhoda Rhonda Riana Rianda Riandra Ricarda Ričarda Ričardas Ricardo
Ričards Ricario Riccarda Riccardo Richa Richárd Richarda Richardas Richelmo Richie Richmond Richter
Ričijs Rickard Rickie Ricky Ričs Riddarevva Riddhi Rids Ridwan Rieke Riemmbe Rieta Rifat Riffan
Riffanvággi Rigmora Rigo Rigoberta Rigobertha Rigoberto Rigon Rigonda Rigonds Rigve Rihards Riho
Rihtáčielgi Rihtáčopma Rihtáluoppal Rihtáoaivi Rihter Rihttá Rihu Riidá Riika Riikagárdevárri Riitta
Riittá Rija Rikarda Rikardas Rikardo Rikijs Riley Rilka Rimands Rimanta Rimantas Rimantė Rimants
Rimars Rimas Rimfakse Rimgailė Rimgaudas Rimgaudė Rimma Rimona Rimonda Rimonds Rimons Rimtas
Rimtautas Rimtautė Rimtė Rimtis Rimutė Rimvalda Rimvilė Rimvyda Rimvydas Rimvydė Rinalda Rinaldo
Rinalds Rinalts Rinards Rinārs Rinatas Rinats Rineta Rinete Ringailė Ringo Ringolds Rini Rinolds
Rinta Rinvalda Riona Rišars Ristana Ristenrauna Ristiinna Risto Ritchie Ritė Ritesh Ritija Ritika
Ritma Ritmars Ritums Ritva Ritvaldis Ritvalds Ritvars Rivo Rivojen Riya Rizki Rizvon Rıdvan Rıfat
Rıfkı Rıza Rjuriks Róa Roalds Roanne Roans Robaldo Robbie Robērs Róbert Roberta Robertas Robertina
Robertīne Roberto Roberts Robi Robija Robijs Robina Robinas Robins Robiya Robyn Rocco Roch Rochelle
Rocio Rocío Rodan Roderick Roderik Roderyk Rodiano Rodica Rodijs Rodion Rodions Rodmundur Rodolfo
Rodoljub Rodolphe Rodoslav Rodrick Rodrigas Rodrigue Rodrigues Rodžers Roel Roēna Rogate Rogelio
Rogers Rógvi Rohan Rohana Rohini Rohit Roi Rói Roigáivo Roj Rojs Rokas Rokhaya Rokijs Roko Roksana
Roksolan Roksolana Rókur Rolanda Rolandas Rolande Rolands Rolāns Rolanta Rolfas Rolfo Rolijs Rolita
Rollin Romain Romalda Romalds Romana Romanas Romanda Romands Romane Romānija Romanița Romano Romans
Romāns Romants Romāra Romas Romass Romė Romee Romena Romēna Romēns Roméo Romero Rometa Romeu Romija
Romilda Romina Romis Romoaldo Romola Romolo Roms Romuald Romualda Romualdas Romualdo Romualds Romul
Romulds Romulus Romunds Romuss Romuta Romvalda Romvalds Romy Ron Rona Ronak Ronalda Ronaldas Ronalds
Ronî Ronijs Ronni Ronta Ronte Ronvalds Rorijs Rory Rosalee Rosalia Rosalina Rosalind Rosalinda
Rosalinde Rosalyn Rosamond Rosamunda Roşan Rosana Rosanna Rosario Roscoe Rosel Roselin Roseline
Rosella Roselyn Rosendo Rosetta Rosey Rosi Rosie Rósingur Rosma Rosman Rosmarie Rosmunda Rossana
Rossella Rossie Rostams Rostislav Rostislava Rostislavas Rostislavs Rostyslav Rostyslava Rosvita
Roswitha Rotimi Rovena Rovēna Rovens Rowland Roxana Roxane Roxanne Roxelana Roxette Roxy Royce Roza
Róza Róża Rozalia Rozália Rozálie Rozalija Rozālija Rozalinda Rozamunda Rozana Roze Rožė Rozella
Rozemarija Rozina Rozita Rozīte Roziya Rozmarija Rozvita Ruāna Rubekur Rubén Rúben Rubenas Rubens
Rubiano Rubie Rubye Ruchi Rudiards Rūdis Rudīte Rudolfa Rudolfas Rudolfina Rudolfína Rudolfo Rudolfs
Rūdolfs Rudolph Rudra Rudy Rufas Rufina Rufinas Rufino Rufo Rufus Ruggero Rugilė Ruhsar Rûken
Rukhmani Rukmin Rumena Rúni Runjhun Rupal Rupert Rupertas Ruperto Rupesh Ruprecht Rurik Ruriks
Rusanda Rūsiņš Ruslan Ruslana Ruslanas Ruslands Ruslāns Rusman Rusnė Russel Rustam Rustams Rūstė
Rusudana Rút Rūte Rūtelė Rūtenė Rūtenis Ruthie Rūtilė Rutilo Rūtiņa Ruusu Ruusuvuori Ruxanda
Ruxandra Ruža Ruzanna Ruze Ružena Růžena Ružica Ryann Rüçhan Rüdiger Rükneddin Rylan Rylee Ryleigh
Ryley Rynning Ryšardas Rüştü Ryszard Ryta Rytas Rytautas Rytė Rytis Rüya Rüzgar Röya Raassina Sába
Şaban Sabar Sabato Sabazio Sabele Sabena Sabína Sabīna Sabinas Sabīne Sabino Saboxat Saboxon Sabri
Sabrīna Sabryna Sachin Sacid Şadan Sadar Sadberk Sadettin Sadi Sadie Sadina Sadio Sadiq Sadık Sadok
Sadoqat Sadri Sadriddin Sadullah Sadye Saèr Safae Saffet Saffiro Saffo Şâfi Safiatou Safiétou Safina
Safira Safo Safouan Safouane Safura Sagar Sagarmatha Sagita Şahap Sahil Şahin Şahinalp Şahnur
Şahsuvar Şahsüvar Sai Saia Saīds Saiful Saige Saigits Saija Saikko Saila Sailita Saim Saimona
Saimons Şaiq Saira Sairis Sairita Saiva Saivis Sakalas Sakari Sakarja Şakir Sâkıp Sakkeus Saksija
Sakti Saku Sakudievvá Sakura Saladin Saladino Salamon Salamons Šalamoun Salė Saliamonas Salif Salih
Salim Salimah Salimata Salimatou Salimona Salimonija Salimons Saliou Sallie Sallija Sallijs Salmone
Šalna Šalnė Saloh Salome Salomé Salomè Salomë Salomea Salomeja Salomėja Salomena Salomey Salomija
Salomo Sálomon Salomone Salomons Šalomoun Salsabila Salustio Salvatore Salvė Salvija Salvijs
Salvijus Salvinija Salvis Salwa Salwator Saly Sâm Sámal Samandar Samanta Samdhong Samed Sameedha
Sameer Sameera Samia Samiah Samih Şamil Samim Samīra Samirs Samiya Sammie Sammu Sammul Sámmul Sammy
Sámo Samona Sampo Samsonas Samsons Samsul Samuël Sámuel Samuela Samuele Samuelis Samuels Samuēls
Samuilas Samuli Sámur Samvels Sancho Sančo Sandars Sandija Sandijs Sandis Sandita Sando Sándor
Sandors Šandors Sandras Sandrine Sandrino Sandris Sandrīte Sandro Sandrs Sandu Sandus Sanduss Sanem
Saneta Sanford Sáng Sangrita Sangvids Sanija Sanijs Sanita Sanjay Sanjin Sanlija Sánná Sanni Sannija
Sanobar Sansone Santana Santara Santaras Sante Santija Santijs Santina Santino Santis Santoss Santra
Santtu Sanya Sânziana Saodat Saphira Sapiente Sapna Sáppatbáddi Sára Sāra Sárábuolžžat Sarada
Sáráhkká Sarak Sarala Şarani Saraswati Sárávuopmi Sarbello Sardor Sare Sarepta Sarika Sarilla Sarina
Sarisha Sarita Šárka Sarla Šarlota Šarlote Sarme Sarmis Sarmīte Saroja Sarp Sartika Sārtīte Šarūnas
Šarūnė Sarvar Sarve Sarvin Sarvinoz Saša Sascha Sasha Saskia Saskie Sašša Satish Satishwar Šatrija
Satu Saturniano Saturnin Saturnino Satya Satyen Sauga Saul Saúl Saulceris Saulcerīte Saule Saulė
Saulena Saulenė Saulenis Saulgaida Saulgaitis Sauli Saulis Saulīte Saulius Saulstarīte Saulstars
Saulus Sauļus Saulutė Saulvedis Saulvija Saulytė Saurabh Sauveur Sáva Savanah Savaş Šavel Savelijs
Saverio Saveta Savi Savin Savina Savinien Savino Savion Savita Sávlos Saxida Saxo Saxona Şayan Sayda
Sayyora Scarlett Scholastika Scholastique Schuyler Scipio Scolastica Scottie Scotty Šealtiel Seamus
Sebaot Sebas Sebastián Šebastián Sebastiana Sebastiano Sebastians Sebastião Sébastien Sebastijans
Sebastijonas Sebastiaan Sebastjans Sebedeus Sebestian Şebnem Şecaeddin Seçil Seçkin Seckou Seconda
Secondiano Secondina Seda Sedef Sedekias Sedolf Sedrick Sedrik Sedriks Seema Sef Sefanias Sefar
Sefer Seff Şefik Sefora Ségolène Seher Şehlevent Şehrazat Seija Šeila Šeilija Seimanis Sekinat Sékou
Sekundus Selahattin Şelale Selami Selcan Selçuk Selda Šelda Seldzis Šelef Selēna Selga Sēlija Selim
Selin Selīna Seline Selita Sellija Šellija Selvaggia Selvi Selvijs Selvīns Selvis Sema Semas
Semenica Semih Semionas Semions Semiramide Semjons Semplicio Sempronio Semra Şemsi Semybor Senay
Şenay Senda Sendija Sendijs Sendra Seneca Şener Senesio Şengül Senija Senne Şennur Senofonte Şenol
Senta Sentis Sep Sepp Seppe Seppo Septi Şerafettin Serafima Serafims Serafin Serafín Serafina
Serafína Serafinas Serafino Serah Seram Serap Séraphin Serapinas Serapione Șerban Serbülent Serdar
Şeref Seren Serenus Sergei Sergej Sergejs Sergejus Sergen Sergi Sergijus Sérgio Sergiu Sergiusz
Sergo Serhad Serhan Serhat Serhii Şerif Serlana Sermet Şermin Serpil Sertaç Sertap Serubbabel Servác
Şervan Servidio Serviliano Servin Seržas Seržs Sesto Sethil Settar Settimio Setya Seval Sevara Sevda
Severa Severas Severiano Severija Severín Séverin Severina Severīna Severinas Severine Séverine
Severino Severins Severīns Severjans Severo Sevgi Sevil Sevim Sevinç Şevket Şevki Sevtap Şevval
Seweryn Şêxmus Şeyban Şeyda Seydou Seyed Seyfettin Seyfi Seyfullah Şeyma Seynabou Seyyit Səbinə
Şəhriyar Shahboz Shahobiddin Shahriyor Shahzod Shaina Shakila Shakira Shakti Shakuntala Shalewa
Shamsiddin Shana Shane Shanel Shanelle Shania Shanie Shaniya Shankar Shanna Shannon Shanon Shantanu
Shanti Shany Sharad Sharda Shari Shashank Shashi Shashikala Shaun Shavnil Shawn Shawna Shaylee
Shayna Shayne Shchastyslav Shchek Shea Sheela Sheetal Shefqet Sheldon Shelia Shelley Shemar Shemsije
Sher Sheri Sheridan Sherlock Sherly Sherman Sherri Sherwood Sheryl Sherzod Shivakari Shobha Shobhana
Shodiyor Sholastika Sholostika Shresth Shresthi Shreya Shreyashi Shridevi Shrishti Shubha
Shubhaprada Shukrulloh Shwet Shweta Shyann Shyanne Siandra Sianta Siao Siāra Šiaurys Sibel Sibilė
Sibilla Sibyla Sico Sicuro Sidars Sidas Siddarth Siddharth Siddhi Siddhran Sidija Sidiq Sidnejs
Sidney Sidnija Sidoine Sidon Sidonia Sidónia Sidonie Sidonija Sidonio Sidoras Sidors Sidra Sidy
Siebe Siegbert Siegfried Sieglinde Siegmund Siegrid Siem Siënna Siep Sierge Siêu Sifjon Sigdis
Sigebert Sigeta Sigfredčievra Sigfríd Sigfrida Sigfrido Sigfríður Sigija Sigis Sigismond Sigismondo
Sigismund Sigismunds Sigita Sigitas Sigits Sigizmundas Sigizmunds Sigleif Siglinda Siglinde Sigmārs
Sigmunds Sigmundsdóttir Sigmundur Signeja Signejana Signese Signija Signijs Signis Signita Signy
Signysullot Sigords Sigri Sigrið Sigrida Sigrīda Sigrija Sigrūna Sigrunn Sigunds Sigurds Sigurður
Sigurts Siguta Sigute Sigutė Sigvalde Sigvaldur Sigvards Sigvars Sigvarts Şihab Şihabeddin Siham
Sihvo Şiir Siiri Siivár Sijanda Sikká Sikstas Şîlan Silards Šilė Silga Silja Silvan Silván Silvana
Silvána Silvano Silvars Silvère Silverija Silverijus Silverio Silvers Silvester Silvesters Silvestr
Silvestra Silvestras Silvestris Silvestro Silvestrs Silveta Sílvia Silvian Silviana Silvie Silvija
Silvijus Silvio Silvis Silvita Silviu Silvius Silvurlín Sîma Sīmanis Simão Simas Simeon Simeona
Simeonas Simeone Simeons Simge Simi Šimi Simina Simion Simions Simisola Simit Simmon Šimon Šimona
Simonas Simoneta Simonetta Simonida Simoniva Simons Símun Šinab Sinan Şinasi Sinatra Sinda Sindija
Sindijs Sinem Sinervo Sinesio Sinfronio Singa Singita Singrita Singūna Singurs Sinică Sinikka
Sinilga Siniša Sinita Sinja Sinkler Sinope Sinta Sintė Sinti Sintia Sintija Sintijs Sîpan Şir
Sirdsvalda Sirdsvaldis Sirdvalda Siré Sireno Sirgurđur Siria Siriano Siricio Sirið Širiija Sirill
Şîrîn Sīringa Sirio Sirish Sirje Sirkka Širleja Siro Sirojiddin Sirvydas Siska Sissal Sisto Sisyfos
Sitara Siti Siur Siuzana Sivi Sivija Sivvar Sixt Sixte Sixtine Sixtus Sıdkı Sıla Sırrı Sjoerd Sjors
Sjúrði Sjúrður Sjuzanna Skaidra Skaidre Skaidrė Skaidris Skaidrīte Skaidrius Skaiste Skaistis Skaiva
Skalmantas Skalvė Skalvis Skamandros Skarlet Skarleta Skārleta Skaudris Skeggi Skeuas Skikda
Skinfakse Skirgaila Skirgailė Skirma Skirmanta Skirmantas Skirmantė Skirne Skofti Skolastika
Skolestika Skolostika Skomantas Skyla Skylar Slađana Slamet Slanda Sláva Slavek Slávek Slavěna
Slaviboj Slavibor Slavica Slavka Slávka Slavko Slavoboj Slavoj Slavoliub Slavoljub Slavomil
Slavomila Slavomír Slavomíra Slavomyr Slincraze Slinning Slobodan Slobodanka Šlumpi Smaida Smaidiņa
Smaidīte Smaidonis Smaidra Smailis Smaranda Smeralda Smiiana Smilga Smiljana Smilla Smiltė Smirre
Smita Smuidra Smuidris Smuidrīte Snaigė Sname Sneha Snežana Sņežana Snežanna Sņežanna Sniedze
Sniedzīte Sniegė Sniegena Snieguolė Sniga Snizhan Snizhana Snježana Snorri Soběslav Soběslava Sobit
Soccorso Socrate Sodiq Sofe Sofía Sofiia Sofija Sofiya Sofja Sofokles Sofronia Sofronie Sofya Sohib
Soila Soini Sointu Sokhna Sokrat Sokrates Solange Solanža Soldatkin Soledad Soleh Soline Solita
Solocone Solohub Solomeja Solomiia Solomija Solomonija Solomons Sólrun Solrunn Solumeja Sólvá
Solvega Solvēga Solveiga Solveta Solvija Solvis Solvita Somnath Somu Sơn Soňa Soņa Sondars Sondris
Soneta Sonetas Sông Songül Sonia Sonija Sonita Sonjá Sonni Sonning Sonya Soof Sopatros Sophia Soraia
Sorana Soraya Sorenta Sorin Sorina Sosipatros Sostene Sosteneo Sostrato Sotera Sotira Souleymane
Spanne Spano Spārīte Spartaco Spartaks Spēkonis Spencer Speranța Speranza Speranzio Spīdola
Spirydion Spodra Spodris Spodrīte Spricis Spulga Spytihněv Srboljub Srećko Sredoje Srinivasan Srna
Stacey Stacy Staldzis Stanca Stancu Stanimír Stanislao Stanislas Stanislav Stanislava Staņislava
Stanislavas Stanislavs Staņislavs Stanisław Stanislova Stanislovas Stanko Stanleygoržžit Stanton
Stanyslava Staša Stasė Staselė Stasija Stasius Stasja Stass Šťasta Stasys Stáza Stef Štef Stefa
Štefan Ștefan Stefana Ștefana Stefanas Stefania Štefánia Ștefania Stefanīda Stefanie Stefanii
Stefanija Stefānija Stefano Stefans Stefāns Stefanus Stefen Steffan Steffi Steidzīte Steiga Steinārs
Steingrímur Steintóra Steinulf Steinunn Stelian Steliana Steluța Stenlijs Stepan Štěpán Štěpána
Stepanas Stepanīda Stepānija Štěpánka Stepans Stepas Stepė Stéphane Stephania Stéphanie Stephanus
Stephany Stephen Stephon Steponas Stepons Stêr Sterre Stevan Stevie Stewart Stijn Stiliano Stīna
Stīne Stipan Stiriaco Stīvens Stjepan Stojan Stojanka Stojmír Stozhar Strahinja Strauja Straumīte
Strauta Stribor Suat Subhash Subhashini Subhasini Subhi Subodh Sucheta Suci Sude Sudeva Sudi Suffía
Suhayl Suhrob Sujata Sujujujjá Sukriti Sulamita Sulamīte Sulaymon Şule Sulo Sulton Suma Suman
Sumayyah Sumit Sumitra Súna Sunay Sunčica Súni Sunita Sương Supatra Supriya Šur Suraj Surano Sururi
Surya Suryakant Suryakanta Suryakantam Susana Susann Susánná Súsanna Sushant Susheel Sushil Sushma
Sushmita Susie Sussu Suus Suvi Suyuna Suzan Suzana Suzanna Suze Suzon Svaja Svajonė Svajūnas Svajus
Svanhilda Svanna Svatava Svatoboj Svatobor Svatomír Svatopluk Svatoslav Svatoslava Svebor Sveinur
Svenis Svenja Svenning Svenningur Svens Sverri Sveta Svetislav Světla Světlana Světluše Svetolik
Svetomir Svetoslavs Svetozar Svetozár Sviatopolk Sviatoslav Sviatoslava Sviatoslavas Šviesa Šviesė
Svitlana Švitrigaila Švitrigailė Sviturno Svjatoslavs Svätopluk Swapnil Swara Swarnalata Swarup
Swassane Swati Swen Sweta Swetlana Syahrini Sybilla Sybille Syble Sydnee Sydni Sydnie Süheyl Şükrü
Süleyman Sylke Sylva Sylvain Sylvestre Sylviane Sylvie Sylwester Sylwia Synneva Synnevor Synook
Synzygos Szabolcs Szczepan Szofi Szofia Szófia Szonja Szymon Säde Sönke Saadat Saadi Saar Tabea
Tabeed Tabita Tabite Tabitha Tabris Taceddin Tacjana Tadas Taddeo Taddeus Tadeáš Tadeušas Tadeušs
Tadija Taghreed Tagils Tahirs Tahmina Tahsin Tài Taib Taīda Taide Taika Taila Taimira Taisa Taisiia
Taisija Taisto Taive Taivo Tāla Talat Tālavs Talay Tāle Talea Talha Talia Talija Tālija Talip Tālis
Talita Tālivalda Tālivaldis Tālivalds Tālrids Tālrita Tālrits Tālrīts Tāls Tālvaldis Tâm Tamar
Tamāra Tamārs Tamás Tamerlan Tami Tamia Tamino Tammaro Tammo Tamošius Tampico Tân Tấn Taņa Táňa
Tanay Tancrède Tancredi Taneli Tanguy Tanirika Tanita Tanju Tankred Tansu Tantri Tanuja Tanushree
Tanushri Tanyeli Tapan Tapani Tapio Taras Tarasas Tarass Tarcisio Tari Tarik Tarık Tarja Tarkan
Tarmo Tarquinia Tarsilla Tarso Tarun Taryn Tarzan Tasa Tasdik Tasha Taşkın Taswir Tất Taťána Tate
Tatjana Tatum Tatyana Taufan Taufik Taunis Tauno Taura Tauras Taurean Taurin Tautė Tautginas
Tautmīlis Tautrimas Tautvaldis Tautvaris Tautvydas Tautvydė Tavares Taya Tayfun Tayler Tayyar
Taziana Taziano Tazio Teagan Tecla Tedas Tedi Tedijs Tedis Teea Teena Teguh Teija Teije Teika
Teiksma Teisius Teisutis Teitur Tej Teja Tejas Tejaswani Tekin Tekinalp Tekla Teklė Tektronix
Telchide Teldijs Telemaco Telesforas Telesfors Telica Tellervo Telma Temel Temistocle Temitope Tenho
Tenis Teobald Teobaldo Teobalds Teodata Teoderik Teodolinda Teodora Teodoras Teodorik Teodoro
Teodors Teodosia Teodosio Teodoto Teodoz Teodozie Teofan Teofil Teofila Teofīla Teofile Teofilė
Teofīlija Teofilis Teofilos Teofils Teogene Teohari Teoman Teona Teopompos Teovils Teppo Tera Terah
Terenc Terence Terencius Terencjusz Terentijus Terenzio Teresa Terēsa Teresė Terēse Teresija
Terēsija Teresina Tereza Terēza Tereze Terēze Terézia Terezie Terezija Terēzija Terho Teri Terijs
Terji Tero Terrance Terrell Terrence Terri Terrill Terttu Tertullus Tervo Terzo Tesauro Teseus
Tesifonte Tespis Tessa Tessie Tetiana Teudas Teudosia Teun Teunis Teusina Teuvo Tevfik Tevhid Tevin
Tezcan Tezel Tezer Tərlan Thạc Thạch Thad Thaddeus Thái Thaïs Thalea Thắm Thăng Thắng Thành Thảo
Tharald Thất Thế Thể Thekla Theobald Theoderik Théodora Theodore Théodore Theodorik Théodose
Theodosie Theofan Theofil Theofila Théophile Théophraste Theresa Thérèse Theresia Theron Thêu Thiago
Thibault Thibert Thiên Thiện Thierno Thierry Thies Thiếu Thiều Thiệu Thije Thijmen Thijn Thijs Thilo
Thịnh Thirza Thơ Thọ Thoa Thoại Thời Thông Thống Thoralv Thorben Thorge Thorgeir Thorgny Thorhild
Thorill Thorkil Thrine Thrond Thư Thụ Thuần Thuận Thuật Thúc Thực Thục Thune Thương Thường Thượng
Thurman Thúy Thùy Thủy Thụy Thuyết Tiago Tiana Tianna Tibaldo Tibbe Tiber Tiberia Tiberijus Tiberio
Tiberiu Tibor Tiburcius Tiburzio Tích Tichomil Tichomír Tichon Ticone Tidiane Tíðrikur Tieme Tiên
Tiến Tiền Tiển Tiếp Tierra Tiểu Tihomir Tihons Tiia Tiina Tija Tijana Tijmen Tijn Tijs Tikla Tīksma
Tilija Tillija Tillman Tillmann Tilo Tils Timas Timbul Timea Timm Timmothy Timmy Timo Timofejs
Timoléon Timon Timotej Timotejs Timoteo Timoteus Timothée Timotiejus Timotis Tims Timur Timūras
Timurs Tín Tīna Tinca Tince Tincuța Tinh Tính Tịnh Tiphaine Tira Tirill Tirone Tirta Tirtayasa Tirza
Titas Titien Titilayo Titilope Titin Tito Tits Titus Tizian Tiziana Tiziano Tizio Tınas Tjark Toại
Toamasina Toàn Toản Tobia Tobiáš Tobiasz Tobijs Tobiloba Tobin Toby Todd Todor Tohir Tollakur
Tolomeo Tolunay Toluwani Toma Tomás Tomáš Tomasa Tomašas Tomáška Tomass Tomašs Tomasz Tomi Tomijs
Tomiloba Tomislav Tomislava Tomke Tomm Tommaso Tommeliten Tommi Tommie Tomo Tôn Toņa Tonči Tončica
Tonetta Tonette Toney Toni Tonija Tonijs Tonis Tonita Tonka Tonko Tonnin Tonning Tonya Toon Toprak
Tóra Toralfs Toralfsdóttir Toralv Tórálvur Torbjörn Tórður Torey Torgerð Torgjer Tórhallur Tóri
Torill Torine Torkilsdóttir Torkjell Torkvát Torlak Torleiv Tóroddur Torolfs Torquato Torrance
Torrey Tors Torsti Torulf Torun Tórunn Tórur Torvaldur Tosca Tosco Toska Tosten Tóta Toussaint Tóva
Toyip Trà Trác Tracey Trạch Traci Tracy Traian Traidenis Trajan Trajans Trâm Trầm Trân Tráng Tranh
Tranquillo Trasea Traudel Trauta Traute Trautiņa Travis Travon Trayvon Treffan Treisija Tremaine
Tremayne Tressie Trevion Treviss Trevor Trí Tricia Triển Triết Triều Triệu Trilochan Trilochana
Trilok Trilokanath Trilokesh Triloki Trina Trīna Trīne Trình Trisha Trishana Tristano Tristian
Tristin Triston Trofimas Trofims Trọng Tronn Trpimir Trpko Trụ Trúc Trực Trūde Trudie Trung Trương
Trường Trưởng Trūta Trūte Trycia Tryfos Trygvi Trystan Tsabita Tuấn Tuana Tuddi Tudor Tudora
Tudorița Tudosia Tuệ Tufan Tugay Tuğba Tugiman Tuğrul Tuğtekin Tuhfe Tullia Tulliano Tullija Tullio
Tulsi Tumas Tumašs Tummas Tunahan Tunar Tunay Tunç Tunçer Tùng Tuolja Tuomas Tuomo Tường Turaida
Turaids Turan Turgay Turgut Turibio Turið Turold Tūrs Tushar Tusnelda Tussio Tutku Tuula Tuuli
Tuulikki Tuur Tuure Túy Tùy Tuyến Tuyền Tuyển Tuyết Tvrtko Twan Twila Tycho Tygo Tykhon Tülay Tyler
Tülin Tümer Tymish Tymofii Tymon Tymoteusz Tyrannos Tyree Tyreek Tyrel Tyrell Tyrese Tyrique Türkan
Türkay Türker Türkeş Tyron Týrur Tyshawn Tyson Tytti Taahid Ubaldas Ubaldo Ubaydulloh Ubertino
Uberto Uchita Uchqun Uda Udai Uday Udit Ūdrys Ufuk Uga Uģis Ugnė Ugnius Ugo Ugolina Ugolino
Uguccione Ugur Uğur Uhra Ujjawal Ujjwal Ujwal Ūkas Ukbe Uksáhkká Ūla Ulams Ulberto Ulda Ulderico
Uldis Uldriķis Ulduz Uldze Ulė Ulfa Ulfo Ulfs Uli Ulices Ulijona Ulises Ulisse Ulita Uliva Uljana
Uļjana Uljans Uļjans Ullija Ullrich Ulpiano Ulrich Ulrico Ulrihs Ulrika Ulrikas Ulrike Ulriks
Ulstano Ulus Ulva Ulvars Ulvi Ulvija Ulvis Ulvita Ulviye Ulya Ulysse Uma Umang Umay Umaya Umberto
Umberts Umesh Umi Umid Umida Umidulloh Umile Umur Umuralp Umut Ūna Unai Unda Undalgs Undija Undīna
Undinė Undīne Undita Unė Ungars Unggul Uni Unigunde Unija Ūnika Unita Unjani Unná Unnit Uoginta
Uosis Upasana Upė Upendra Upik Upton Uqbaloy Uranio Urbain Urbán Urbano Urbonas Urd Urð Urdino Urdze
Urdziņa Urfon Urho Uria Uriah Urias Uriel Uriele Urmi Urmila Ursel Ursicio Ursino Ursmaro Uršula
Uršuľa Úrsula Ursule Uršule Uršulė Urszula Urtė Urvashi Urzula Usame Uschi Usha Usko Usmon Ussia
Ustinija Ustiņja Ustym Ustyna Usyi Uta Utama Utenis Utku Uttam Uttian Uula Uva Ūva Uve Uvis Uwe Uyên
Uyển Uygu Uzayr Uzbegim Uzbete Uzodimma Vábu Vacė Vacius Václav Vaclava Václava Vaclavs Vaclova
Vaclovas Vacys Vadim Vadimas Vadims Vadym Vafo Vagifs Vahâ Vahdet Vahide Vahtangs Vahter Vaida
Vaidas Vaidehi Vaidelotis Vaidevutis Vaidila Vaidilutė Vaidis Vaidota Vaidotas Vaidotė Vaidutis
Vaiga Vaigalė Vaigaudas Vaigirdas Vaijayanthi Vaijayanti Vaila Vaileta Vainius Vaino Vainora
Vainoras Vaira Vairis Vairita Vairīte Vaironis Vairons Vaishali Vaishnavi Vaishno Vaishvi Vaitiekus
Vaits Vaiva Vaivars Vaižgantas Vakarė Vakaris Vaļa Válbor Valburga Valdas Valde Valdė Valdeko
Valdeks Valdemara Valdemaras Valdemars Valdemārs Valdimantas Valdimārts Valdimirs Valdis Valdmiers
Valdona Valdone Valdonė Valdonis Valdons Valds Valė Valeks Valentas Valentija Valentijn Valentijs
Valentim Valentín Valentína Valentīna Valentinas Valentīne Valentino Valentins Valentīns Valents
Valentyn Valentýn Valentyna Valentýna Valér Valera Valère Valeri Valeria Valéria Valerián Valerianna
Valeriano Valeriāns Valerico Valerie Valérie Valerii Valeriia Valerij Valerija Valērija Valerijana
Valerijāns Valerijona Valerijonas Valerijs Valērijs Valerijus Valerio Valeriu Valerjana Valerjāns
Valéry Valfredo Valfrīda Valfrido Valfrīds Valgudis Vali Valia Valīda Valija Valijs Valisa Valita
Valius Vallida Vallie Vallija Vally Valo Valtena Valteris Valters Valtīns Valtis Valtr Valtra
Valtraude Valtrauta Valtraute Valts Valtteri Valys Văn Vân Vạn Vance Vandze Vaneranda Vanesa Vanese
Vàng Vành Vania Vânia Vanya Vár Varaidotis Varaidots Varalakshmi Varenika Varfolomejs Varimands
Varimants Varita Varite Varjo Varo Varonika Varonis Varun Varvara Vasanti Vasara Vasarė Vasaris
Vasco Vasil Vasile Vasilica Vasilică Vasilij Vasīlijs Vasilijus Vasilisa Vasils Vasko Vasliddin
Vasudev Vasudeva Vasudha Vasundhara Vasyl Vasylyna Vatroslav Vaughn Vaumund Vavrinec Vavřinec
Veaidnu Vecdi Večella Večeslavs Večislavs Vedang Vedanga Vedanshi Vedasto Vedat Vedran Vedrana
Věduna Veena Veerle Vefa Vefik Vegita Vehbi Veidols Veijo Veikko Veikla Veiko Veiksma Veimārs Veini
Veino Vėja Vėjas Vėjūnas Vėjūnė Velana Velards Velbert Veldra Veldza Veldze Velemyr Velerjans
Veleslav Veleslava Velga Veli Velibor Velimir Velimír Velimira Velio Velislav Velislava Velita Vello
Velma Velonija Veltija Velva Veņa Vēna Venance Venancijs Venanta Venantas Venantijs Venanzio Vencel
Venceslao Venceslas Věnceslav Věnceslava Venceslavs Venčeslavs Vencislava Vencislavs Vendel Vendelín
Vendelína Vendeta Vendija Vendijs Vendula Vendulka Venedikts Venefrīda Věnek Venera Venēra Veneranda
Venerande Venerando Venerio Veners Veneta Venho Veniamin Venija Venīna Veniranda Venita Venjamina
Venjaminas Věnka Venkat Venke Veno Ventis Vents Ventura Venus Venuše Venusta Venustiano Venusto Věra
Vēra Veranika Verano Verdiana Verdie Vere Verecondo Verena Verēna Verenzio Vergenija Vergie Vergil
Vergilija Vergilijus Verho Veriana Verica Veridiana Verija Verita Verla Verlie Verneri Verneris
Verners Vernice Vernie Vernis Vernon Vernons Vero Verónica Veronija Véronique Veronis Věroslav
Věroslava Verulo Verutė Vesa Veselinka Vesile Věslava Vēsma Vēsmiņa Vesna Vespasiano Vestards Vestas
Veta Vėtra Vētra Veysel Veysi Vezio Viačeslavas Viacheslav Viacheslava Viāna Vianney Vianta Vibecke
Vicdan Vicenta Vicenția Vicențiu Vicents Vicki Vickie Vicky Victoire Víctor Victoriaeana
Victoriagoržžit Victorien Victorin Vidaga Vidaija Vidak Vidal Vidards Vidars Vidarts Vidas Viddas
Vīdega Videvuds Videvuts Vidhur Vidhya Vidiano Vidimanta Vidimantas Vidis Vidmands Vidmanta
Vidmantas Vidmantė Vidmants Vidmunds Vido Vidone Vidor Vidrek Vidulis Vidur Vidvars Vidvedis Vidvuds
Vidvuts Vidya Viên Viễn Vienna Vieno Vientiane Viera Vieroslava Viestards Viestars Viestarts
Viesturis Viesturs Viesulas Viết Việt Vietnamkrigen Vieturs Vieve Vīga Vīgants Vigars Vigda Vígdis
Vigelijs Vigeta Vigija Vigilija Viģīlija Vigilijs Vigilijus Vigita Vigo Vīgo Vigors Vigorts Vígúlvur
Vigurds Viina Vija Vijārs Vijayent Vijeko Vijolė Vijolīte Vijtauts Vikars Vikentijs Vikija Vikijs
Vikrant Viktas Viktė Viktora Viktoras Viktória Viktorie Viktoriia Viktorija Viktorijs Viktorijus
Viktorin Viktorín Viktorina Viktorinas Viktors Vila Vilārs Vilberts Vilborg Vildan Vilė Vilém Viléma
Vilemína Vilemons Vilena Vilenas Vilenina Vilens Vilenta Vilfredo Vilfrida Vilfrīds Vilgaudas
Vilgerð Vilgunn Vilhelma Vilhelmas Vilhelmīna Vilhelmīne Vilhelmīns Vilhelms Vilhjálmur Viliam
Viliana Vilibald Vilibalds Viliberto Viliberts Vilija Vilijs Vilijus Vilina Vīlips Vilis Vilita
Vilius Viljams Viljanta Viljo Viljormur Villebáiki Villejávri Villejohka Villems Villija Villijs
Vilmanta Vilmantas Vilmantė Vilmar Vilmars Vilmārs Vilmas Vilmos Vilnė Vilnis Vilonija Vilora
Viltara Viltaras Viltautas Viltautė Viltė Viltenė Viltenis Viļums Vilūnė Viļus Vimal Vimala Viman
Vīna Vinārs Vinay Vinca Vincas Vince Vincė Vincenc Vincencie Vincens Vincenta Vincentas Vincentė
Vincentijs Vincentīna Vincentīne Vincențiu Vincents Vincenza Vincenzo Vinceslavs Vinciane Vincs
Vindonio Vīne Vinebaldo Vineeta Viners Vineta Vinete Vinets Vinfrido Vingaudas Vingra Vinh Vĩnh Vịnh
Vinicio Vinifreda Vinifreds Vinija Vinita Vinnie Vinnija Vinolds Vinsen Vinsents Vinta Vintārs Vints
Vinz Vinzenz Violanda Violanta Violante Violenta Violeta Violetta Violette Violina Viorel Viorela
Viorica Viorika Vira Virág Virat Virdžinija Virēna Virgaudas Virgenija Virgie Virgil Virgilijs
Virgilijus Virgilio Virgīna Virgīne Virginie Virgínie Virginija Virgīnija Virģīnija Virginijs
Virginijus Virginio Virgintas Virgis Virgius Virhiniia Virma Virman Virmantas Virmantė Virone Virpi
Virta Visarion Viscardo Vishnu Vishwamitra Visija Viskants Vismands Vismantas Vismantė Vismants
Višnja Vissia Visvalda Visvaldas Visvaldis Visvalds Visvaris Visvars Vít Víta Vitalė Vitali Vitalico
Vitalii Vitalija Vitālija Vitalijs Vitālijs Vitalijus Vitalina Vitalis Vitālis Vitalisa Vitaliss
Vitalius Vitāls Vitars Vitas Vitauts Vītauts Víťazoslav Vitė Vítězslav Vítězslava Vitija Vitis
Vitnija Vito Vitold Vitolda Vitoldas Vitolds Vitols Vítor Vitors Vítoslav Vittore Vittoriano
Vittorio Vitus Vivaldis Vivaldo Vivanta Vivanto Vive Viveja Vivek Viveta Viviana Viviāna Viviane
Vivianne Viviano Vivien Vivienne Vivija Vivina Vivita Vivvi Vizbule Vizbulis Vizbulīte Vizma Vizulis
Vjačeslavs Vjekoslav Vjenceslav Vlada Vladan Vladana Vladas Vladė Vladek Vladeks Vladěna Vladilena
Vladilens Vladimír Vladimira Vladimíra Vladimiras Vladimiro Vladimirs Vladis Vladislava Vladislavas
Vladislavs Vladislova Vladislovas Vladivoj Vladlena Vladlenas Vladlens Vlado Vlads Vladyslav
Vladyslava Vlaicu Vlasta Vlastimil Vlastimila Vlastimir Vlastimír Vlastimíra Vlastislav Vlastislava
Vlatka Vlatko Vlk Vmcis Vodingo Voicechas Voicehs Voiceks Voichița Voicihs Voiciks Voičiks Voicu
Voitiks Voito Vojen Vojin Vojislava Vojmil Vojmír Vojmíra Vojslav Vojslava Vojtech Vojtěch Vojtěška
Vok Volckmar Voldemaras Voldemars Voldemārs Voldis Voldmārs Volfango Volfgang Volfgangs Volfreds
Volfrīds Volfs Volkan Volker Volkmar Volmārs Volodyslav Vọng Voršila Vosil Vratislav Vratislava
Vratko Vrinda Vrund Všeboj Všebor Všerad Vseslav Všeslav Vseslava Vsevlad Vsevolod Vsevolodas
Vsevolods Vudis Vudro Vujadin Vujica Vuk Vukan Vukašin Vukica Vukota Vulcanus Vulle Vullegeassebáiki
Vullejávri Vullejeaggi Vullevárri Vulležiidgirku Vulmaro Vulmārs Vulpiano Vuollá Vương Vượng Vuslat
Vyas Vyda Vydas Vydimantas Vydmantas Vydmantė Vygandas Vygantas Vygantė Vygaudas Vygintas Vygintė
Vygirdas Vykantas Vykintas Vykintė Vylė Vylius Vyta Vytaras Vytas Vytautas Vytautė Vytė Vytenė
Vytenis Vytis Vyturys Väkkäraš Wacław Wafiq Wahyu Wai Waino Wakiman Walborg Walburga Walenty
Walentyn Walentyna Waleran Waleria Walerian Walery Walgierz Wallace Walton Waltraud Waltraut Waluyo
Waly Wandrille Wanesa Wangari Wani Waqila Wardaya Wardi Warji Warsa Warsita Wasis Watson Wava Wawan
Wawrzyniec Waylon Webster Welat Weldon Wencke Wende Wendelin Wendell Wenke Wenzel Weronica Wes
Wesley Westley Weston Whitney Wiara Wibeche Wibke Widya Wiebke Wieland Wiktoria Wilber Wilbert
Wilbur Wilburn Wiley Wilford Wilfredo Wilfrid Wilfried Wilfryd Wilh Wilhelmine Wilhjelm Willa
Willard Willem Willhelm Willi Willibald Willie Wilmer Wilson Wilton Wiltrud Wimme Wincenty Winda
Winfield Winfried Winifred Winnifred Winona Winston Wira Wirda Wirginia Wisnu Witalis Witold
Wladimir Wladyslaw Władysław Włodzimierz Woodrow Wout Wouter Wulan Wulandari Wulf Wyatt Wyclif Wyman
Xalima Xanana Xander Xatûn Xaver Xaverie Xaverius Xavi Xavier Xavière Xebat Xem Xénia Xenofon
Xénophon Xerxes Xezal Xiao Xuân Xuyến Xzavier Yacine Yadira Yadu Yadunandan Yağız Yağmur Yago Yahyo
Yaiza Yakubu Yalçın Yalgın Yaman Yamini Yan Yana Yanaeatnogáddi Yance Yani Yanis Yannic Yannick
Yannik Yannis Yaprak Yarah Yarema Yaren Yaromyl Yaromyr Yaropolk Yaroslav Yaroslava Yarovyd Yaryna
Yaşar Yasemin Yash Yasmeen Yasmine Yassine Yassir Yavuz Yaya Yazmin Yekta Yelda Yeliz Yelyzaveta Yên
Yến Yener Yenthe Yeray Yeremii Yesenia Yeşim Yessenia Yessi Yetkin Yevhen Yevhenii Yevheniia Yfke
Yiğit Yinthe Yitzak Yıldırım Yıldız Yılmaz Ülfet Ülgen Ülker Ülkər Ülkü Ylvi Ylvie Ülviyyə Yme Ümit
Ümmiye Ümran Ünal Yngvil Yngvill Ünsel Ünseli Yoann Yogendra Yogesh Yoginder Yolanda Yolande Yonca
Yono Yoqub Yorbek Yoro Yorqin Yosef Yoshiko Yosun Yosyp Youp Youssou Youssouph Youssoupha Yozida
Yoznur Yrjö Ysaline Yseult Yukhym Yukhyma Yukhymiia Yulia Yulian Yuliana Yulianna Yuliia Yuna Yuni
Yunita Yunus Yurii Yûsiv Yussuf Yustyna Yven Yves Yvette Yvonna Yüce Yücel Yüksel Yümni Üzeyir Yaa
Zabava Zabedeo Zabelė Zabina Zabīne Zabir Záboj Zaccaria Zaccheo Zachar Zachariah Zachariáš
Zachariasz Zacharie Zacharijus Zachary Zaché Zachery Zack Zackary Zackery Zaenab Zafar Zafer Zafir
Zâfir Zaharia Zahide Zahir Zâhit Zaida Zaiga Zaigonis Zain Zaira Zakarias Zakarijus Zakaris Zakary
Žakelina Žakelína Zakhar Zakharias Zakharii Zakir Žaklina Žaklīna Žaklīne Žaks Zālamans Zalamons
Zalán Zalindra Zallija Zama Zamfir Zamfira Zamir Zamira Zāmuels Zana Žana Žanas Zanda Zandars
Zanders Zandis Zandra Zane Zanė Žaneta Żaneta Žanete Zanga Žanija Žanis Zanita Zanna Žanna Žanneta
Žanno Žano Zanobi Žans Zanza Žara Zaraza Zarije Zarina Žarko Zaur Zavida Záviš Zayd Zayn Zayniddin
Zbignevas Zbigņevs Zbislav Zboryslav Zbyhněv Zbyhněva Zbyněk Zbyňka Zbyšek Zbyška Zbyslav Zbyslava
Ždan Ždana Zdena Zdeněk Zdeneks Zdenka Zdeňka Zdenko Zderad Zdeslav Zdeslava Zdík Zdirad Zdislav
Zdislava Zdislavas Zdravko Zechariah Zeenat Zef Zefiro Zehra Žeimantas Žeimantė Zejnep Zekai
Zekeriyyâ Zekiye Zelaya Zelda Zelga Želibor Zeliha Želimír Želimíra Zelinda Želislav Želislava
Željka Željko Zelma Zelmars Želmír Želmíra Zelta Zeltiņa Zeltīte Zemfira Zemgus Zemīra Zemlita
Zemvaldis Zemvalds Žemyna Zemyslav Zena Zenaida Zenaide Zenė Žene Zenebio Ženija Ženijs Zenita
Zenius Zeno Zénó Zenobia Zenobie Zenobija Zenobio Zenon Zenona Zenonas Zenone Zenons Zenovia Zenovii
Zenta Zente Zéphirin Zēra Žerārs Zerdeşt Žermena Žermēna Zerrin Zerya Zete Zétény Zetico Zetiņa
Zetta Zeus Zev Zevksis Zevs Zeyd Zeyneb Zeynel Zeynep Zezostris Zhanna Zhozefina Žibartas Žibuoklė
Žibutė Zidija Zidonija Zidra Žiedė Ziedīte Ziednese Ziedone Ziedonija Ziedonis Ziedons Ziedvalda
Ziga Zigda Zigeta Zigfrida Zigfrīda Zigfridas Zigfrids Zigfrīds Zigija Zigis Zigismunds Zigita
Zigizmunds Zigma Zigmans Zigmantas Zigmantė Zigmants Zigmāra Zigmāris Zigmars Zigmārs Zigmas
Zigmonds Zigmonts Žigmund Zigmunda Zigmunds Zigmunts Zigna Zigne Zigo Zigonis Zigra Zigrida Zigrīda
Zigrids Zigrīds Zigrita Zigurds Zigurts Zigvards Zihnî Zikmund Zilan Zîlan Zīle Zilga Zilgars Zilgma
Zilgme Zīlīte Zilola Zilva Zilvija Žilvinas Žilvinė Zîn Zina Zinaida Zinaīda Zinaidis Zinaids Zinda
Zindra Zinīda Zinija Zinovija Zinovijs Zinovijus Zinta Zintars Zintauts Zintis Zintra Zinturs Zion
Zira Zita Žitomír Žitomíra Žitoslav Žitoslava Ziva Živa Živan Živana Ziver Živilė Ziya Ziyâd Ziyo
Zizi Zlat Zlata Zlatica Zlatka Zlatko Zlatomír Zlatomíra Zlatomyr Zlatuše Zoe Zoé Zoë Zoéva Zoey
Zofia Žofia Žofie Zofija Zohid Zohir Zoia Zoie Zoila Zoilo Zoja Zokir Zola Zolija Zoltan Zoltán
Zolzaya Zora Zorana Zoremyr Zoreslav Zoreslava Zorian Zoriana Zorka Zoroslav Zoroslava Zoryna
Žoržeta Žoržs Zosė Zosim Zosima Zosimo Zosja Zotora Zoya Zoyir Žozefina Žozefs Zrinislav Zrinko
Zselyke Zsófia Zsolt Zsombor Žuanete Zubayr Žubīte Zula Zulaikha Zulfa Zulfikar Zuxra Zuzana Zuze
Žvaigždžius Zvaigznīte Zvenyhor Zvenymyr Zvenyslav Zvenyslava Zvezdana Zvonimir Zvonimír Zvonimíra
Zvonko Žybartas Zübeyde Zübeyr Žydrė Žydrius Žydronė Žydrūnas Žydrūnė Žygaudas Zygfridas Žygimantas
Žygimantė Žyginta Žygintas Žygis Zygmuntas Zühal Zülal Zylė Züleyha Zülfikâr Žymantas Žymantė Zümrüt
Zynovii Zaad Änne Ömer Önder Öykü Özcan Özden Özer Özge Özgür Özhan Özkan Özlem Özlen Öznur Aabha
Aadi Aadidev Aadil Aadinath Aadish Aaditya Aadrika Aagam Aagney Aagneya Aaliyah Aalok Aaltje Aamod
Aanand Aanandaswarup Aanandinii Aanjaneya Aanna Aanon Aapo Aaratrika Aare Aarif Aarne Aarni Aarre
Aarti Aarushi Aarya Aaryan Aasha Aashritha Aastha Aatif Aatmaj Aatmaja Aatreya Aayushi Aayushman
Aayushmaan
`;
