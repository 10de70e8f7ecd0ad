// Given names and family names of immigrant groups in Norway (Somali,
// Eritrean and Ethiopian, Kurdish, Iranian and Afghan, Arabic, Pakistani and
// Punjabi, Sri Lankan Tamil, Thai, Filipino, Vietnamese and Chinese) that the packaged
// sources lack, written by hand by the developers from their own knowledge,
// in the Latin spellings Norwegian registers hold. Blank-separated. As for
// the Sami names, a name whose lower-case form is a dictionary word becomes a
// second-tier name in the generator, so that the word stays a word.
export const INNVANDRER_FORNAVN = `
Mohamed Maxamed Yusuf Yuusuf Abdiaziz Abdiqadir Abdirahman Abdullahi Abdikarim Abdiqani Abdirashid Abdiwali Abdisalam Abdifatah Abdinasir Mahamed
Cabdi Cabdullahi Xasan Xuseen Axmed Ismaaciil Ibraahim Cumar Cismaan Abukar Bashir Bile Daud Faysal Guled Hamse Jibril
Liban Mahad Mukhtar Mustafe Nuur Sahal Sharmarke Yasin Zakariye Ayaan Ayan Caasha Aamina Faadumo Fadumo Fartun Hodan
Hibaaq Xaawo Ifrah Ilhan Khadra Ladan Leyla Maryan Muna Nasra Nimco Najma Qamar Ruqiya Sahra Saynab Sagal Safiya
Shukri Ubah Warsan Deeqa Hamdi Idil Istahil Halima Sacdiya Sucaad
Dawit Yonas Yohannes Tesfay Tesfaye Tesfalem Filmon Biniam Bereket Berhane Efrem Ermias Eyob Fikru Ghirmay Goitom
Habtom Henok Kibrom Kidane Mehari Merhawi Mikias Mussie Natnael Robel Semere Sirak Tekle Tewolde Yared Zerihun
Amanuel Senait Semhar Selam Luwam Rahel Winta Feven Hiwet Abrehet Mebrat Haben Meron Mekdes Mihret Selamawit
Tirhas Tsega Yordanos Yodit Zewdi Lemlem Almaz Azeb Hirut Genet Tigist Mulu Alem
Mehdi Arash Babak Dariush Farid Farhad Jamshid Kaveh Masoud Mehran Mojtaba Morteza Nima Omid Payam Parviz Peyman
Ramin Shahram Siavash Soheil Vahid Behrouz Hadi Javad Navid Fatemeh Parisa Mahnaz Narges Niloufar Roya Shabnam
Tahmineh Yasaman Azadeh Golnar Mahsa Negar Homa Afsaneh Farzaneh Habib Jawad Nasir Qadir Rahim Shafiq Wahid
Zabihullah Hekmatullah Ezatullah Rahmatullah Sediq Mujtaba Bahram Fariba Fereshta Freshta Gulalai Hasina Malalai
Marzia Nargis Parwana Qudsia Shukria Zarghona Rebin Dilan Hozan Karzan Hawkar Bryar Hardi Aso Sarbast Dara Shwan
Lana Shno Bafrin Nazanin Avan Hawre Zhyar
Hala Rana Reem Rim Dina Nour Noor Huda Hanan Amal Ghada Iman Manal Rania Layla Leila Samira Zainab Zeinab Salma Yasmin
Mariam Maryam Fatima Aisha Khadija Asma Rasha Rawan Ruba Dalia Dima Doaa Duaa Esraa Israa Heba Hiba Lama Lubna Maha
Mona Nada Nadia Najwa Nisreen Nesrin Rahaf Sahar Samar Sawsan Suha Wafa Widad Yara Zahra Zeina Basma Bushra Hadeel
Hayat Inas Jumana Kawthar Lamia Loubna Malak Marwa Nawal Nihal Rabab Raghad Randa Ruqaya Safaa Shaima Tasnim
Ahmad Mahmoud Mahmud Khaled Khalid Karim Kareem Tarek Tariq Walid Waleed Yasser Yasir Ziad Ziyad Bilal Hamid Jamal
Majid Nabil Rami Samir Sami Fadi Hani Hussam Husam Mustafa Abdallah Abdulrahman Youssef Yousef Ayman Faisal Omar Umar
Ammar Anas Bassam Basel Fawaz Ghassan Haitham Hatem Hazem Imad Issa Jihad Kamal Qasim Louay Maher Mazen Mohannad
Muhannad Munir Murad Nizar Osama Usama Qusai Raed Riyad Saad Saeed Salah Tamer Wael Wassim Yahya Yazan Zaid Zakaria
Muhammad Imran Kamran Asif Naveed Waqar Zahid Shahid Sajid Arshad Javed Irfan Adnan Usman Hamza Haroon Shoaib Zubair
Ayesha Saima Sadia Uzma Shazia Nasreen Samina Fozia Hina Mehwish Nabila Amna Iqra Mahnoor Gurpreet Harpreet Manpreet
Jaspreet Simran Harjit Kuldeep Amrit Rajinder Baljit Sukhwinder Navjot Parminder Jaswinder Gurdeep Ravinder Hardeep
Kulwinder Amandeep Sandeep Rupinder Tahira Rukhsana Rubina Shabana Farzana Kiran Sobia Aqsa Anum Faiza Humaira Asad
Atif Babar Fahad Ghulam Jawad Kashif Khurram Mudassar Nadeem Nasir Qaiser Rizwan Sohail Tanveer Tahir Wasim Yasin
Zeeshan
Arun Ganesh Karthik Murali Prakash Rajesh Ramesh Suresh Senthil Sivakumar Vijay Balaji Jeyakumar Kannan Mahesh
Nirmalan Sathish Tharshan Vithushan Kajan Lavanya Meena Priya Revathi Saranya Shanthi Thulasi Kavitha Abirami Janani
Nithya Sangeetha Tharani Keerthana Sinthuja Thanushan Kirushanth Luxshan Sajeevan Thusyanthan Mathuran Pirathees
Niroshan Kishore Theepan Jathursan Sharmila Thivya Kalaivani Yalini Piraba Vanitha
Somchai Somsak Somporn Sombat Prasert Surachai Anan Kittisak Chaiwat Wichai Niran Thanawat Supaporn Siriporn Pornthip
Kanokwan Nittaya Ratana Sukanya Wanida Malee Jintana Duangjai Kannika Pimchanok Lamai Buppha Chanida Orathai Rattana
Sunisa Thidarat Wipawee Nattapong Apinya Arunee Boonmee
Maricel Marites Rosalie Jocelyn Lorna Rowena Analyn Jennylyn Rhodora Imelda Corazon Luzviminda Maribel Mylene Rhea
Ligaya Jonalyn Rodel Arnel Rolando Jericho Nestor Efren Reynaldo Rommel Dindo Jomar Marlon Edgardo Marivic Lorelie
Rosemarie Joselito Ramil Ronaldo Jovelyn Arlene Cherry Analiza
`;
export const INNVANDRER_ETTERNAVN = `
Cadan Cali Dahir Duale Egal Elmi Gedi Guleed Hashi Hersi Hirsi Isse Ciise Jaamac Jimale Kahin Mohamud Maxamuud Mursal
Roble Samatar Shire Warsame Abdille Caynaan Mohamoud Abdulle Dirie Mire Awale Warfa Keynan Geele Bihi Kaariye
Mekonnen Girma Alemu Bekele Tadesse Kebede Getachew Woldemariam Gebremedhin Gebrehiwet Gebreyesus Woldu Yemane Zerai
Berhe Kahsay Mebrahtu Negash Tewelde Tsegay Abraha Asmerom Hagos Kifle Mengistu Russom Teklehaimanot Tekeste
Ghebremichael Andom Araya Asfaha Fessehaye Gebru Hailu Abebe Tefera Desta Assefa Ayele Demissie Mulugeta Shiferaw
Worku
Mohammadi Hosseini Rahimi Karimi Rezaei Hashemi Jafari Moradi Sadeghi Hakimi Azizi Rostami Safari Mirzaei Nazari
Akbari Amini Ebrahimi Ghorbani Heidari Kazemi Mousavi Naderi Rahmani Soltani Tehrani Yousefi Zamani Sharifi Habibi
Noori Haidari Sultani Popal Stanekzai Wardak Durrani Barakzai Noorzai Yusufzai Shinwari Sadat Amiri Rasuli Qaderi
Nabizada Barzani Talabani Zebari Doski Khoshnaw Shwani Hawrami Baban Jaff
Haddad Khalil Mansour Nasser Saleh Younes Younis Darwish Habib Hamdan Jaber Kassem Khoury Nassar Shaheen Suleiman
Sulaiman Yassin Zaher Barakat Farouk Ghanem Hamed Karam Masri Obeid Sabbagh Taha Zidan Abboud Asaad Awad Bakri Dabbagh
Fakhoury Hajj Halabi Hijazi Issa Jabbour Jarrar Khatib Mardini Nahas Najjar Qassem Rizk Sabry Sarkis Shami Tamimi
Zoubi Zaki Dabour Hammoud Atallah Daher Kanaan
Hussain Iqbal Malik Mirza Qureshi Siddiqui Akhtar Anwar Aslam Bhatti Chaudhry Chaudhary Ghani Hashmi Jamil Latif
Mahmood Mughal Nawaz Rafiq Rehman Saleem Yousaf Zaman Baig Cheema Sandhu Sidhu Dhillon Grewal Singh Kaur Randhawa
Bajwa Virk Awan Abbasi Afzal Ashraf Bashir Butt Ghaffar Hanif Javaid Kiani Majeed Mehmood Minhas Nadeem Rasheed Riaz
Sabir Shafiq Sultan Tariq Warraich Gondal Janjua Tarar Sahota Bains Johal Gill Mann Aulakh Brar
Sivarajah Thambirajah Kanagaratnam Selvarajah Rajendran Balasubramaniam Ganeshalingam Nadarajah Paramanathan
Ponnampalam Ratnasingam Shanmugam Sivapalan Subramaniam Thevarajah Vijayakumar Yogarajah Arulanantham Jeyaseelan
Kandiah Mahalingam Murugesu Navaratnam Pathmanathan Sinnathamby Thurairajah Vigneswaran Krishnan Mathivanan Kumaran
Sivanesan Thavarajah Yogalingam Kanapathipillai Rasiah Velauthapillai Sritharan Jeyarajah Logeswaran Nithiyananthan
Pararajasingam Srikanthan Tharmalingam Ragunathan
Saetang Srisuk Wongsawat Sukprasert Boonmee Thongchai Phromma Rattanakorn Kaewkam Suwannarat Chaiyasit Jaidee
Sirisombat Wongsakul Pongpanich Kongkaew Sangthong Srisawat Chantarasiri Thongdee Panyasiri Saelim Saeheng Boonyarat
Kittikul Sombatsiri Wattanakul Intharasuk Rungruang Charoenporn
Santos Reyes Cruz Bautista Ocampo Mendoza Villanueva Aquino Navarro Salazar Mercado Manalo Magbanua Dimaculangan
Macaraeg Pangilinan Soriano Tolentino Lacson Dizon Gonzales Panganiban Buenaventura Macapagal Dimaano Lualhati
Evangelista Pascual Pineda Dumalagan Cabanilla Sarmiento Manalastas
Truong Trinh Luong Quach Phung Trieu Vuong Khuu Kieu Thach Doan Giang Zheng Xie Gao Guo
`;
