// Sami given names and family names in use in Norway, written by hand by the
// developers (North, Lule and South Sami spellings, with the Norwegianised
// forms the registers hold). No packaged source has them. Blank-separated.
// A name whose lower-case form is a dictionary word becomes a second-tier
// name in the generator, so that the word stays a word.
export const SAMISKE_FORNAVN = `
Áile Áilu Áillu Ájlin Ánde Ándde Ánte Ántte Ánne Ánná Ásllat Áslat Áslak Beaivi Biret Bierra Biera Piera Per-Ánde
Čáhppe Duommá Elle Ellen-Márjá Gáren Gáte Gávnnas Heaika Heaikka Ingá Iŋgá Issát Ivvár Jovnna Jovsset Juhán Jouná
Kátjá Láilá Lásse Lemet Máhtte Mággá Máret Márjá Mávnnos Mihkkal Niiles Niillas Nillá Ovllá Ovla Peaivi Ráfe
Ristiinná Risten Ristin Sámmol Sárá Siljá Sunná Uvllá Vuokko Ánnásuvvi Iŋggá Juvvá Násti Sáve Sire Ravna Gáddja
Elle-Máret Biret-Máret Ánne-Márjá Inger-Ánne
`;
export const SAMISKE_ETTERNAVN = `
Aikio Anti Balto Bals Boine Bongo Buljo Eira Gaino Gaski Gaup Guttorm Hætta Juuso Kalstad Keskitalo Kuhmunen Labba
Logje Länsman Magga Marakatt Mienna Nango Nutti Oskal Partapuoli Påve Pittja Sara Siri Skum Somby Sombi Spiik
Svonni Triumf Tuorda Turi Unga Utsi Valkeapää Vars Jåma Kappfjell Kroik Bientie Gaebpie Sparrok Persen Mathisen
Eriksen Nilut Kitti Ballovara Oskarsen Niittyvuopio Kemi Hánsa Juhlin Manndal Bær Somppi
`;
