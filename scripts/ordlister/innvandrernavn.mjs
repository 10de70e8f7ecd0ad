// Given names and family names of immigrant groups in Norway (Somali,
// Eritrean and Ethiopian, Kurdish, Iranian and Afghan) that the packaged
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
`;
