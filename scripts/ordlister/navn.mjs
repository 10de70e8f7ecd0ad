// Builds the name, place and word lists of the detector from the packaged
// sources. Each list says below how it is chosen, so that it can be redone.
import * as kilde from "./kilder.mjs";
import { SAMISKE_ETTERNAVN, SAMISKE_FORNAVN } from "./samiske-navn.mjs";
import { INNVANDRER_ETTERNAVN, INNVANDRER_FORNAVN } from "./innvandrernavn.mjs";

export const storForbokstav = (ord) =>
  ord.split("-").map((d) => d.slice(0, 1).toLocaleUpperCase("nb-NO") + d.slice(1).toLocaleLowerCase("nb-NO")).join("-");

const sortert = (sett) => [...new Set(sett)].sort((a, b) => a.localeCompare(b, "nb-NO") || (a < b ? -1 : 1));
const latinsk = (n) => /^\p{Lu}[\p{Ll}]+(?:-\p{Lu}\p{Ll}+)*$/u.test(n) && /^[\p{Script=Latin}-]+$/u.test(n);
const harNordisk = (n) => /[æøåÆØÅ]/.test(n);
const norskeBokstaver = (n) => /^[A-Za-zæøåÆØÅ-]+$/.test(n);

// Taken as they stand.
export const OSTASIATISKE = "Nguyen Tran Le Pham Hoang Huynh Phan Vu Vo Dang Bui Ngo Duong Ly Wang Li Zhang Liu Chen Yang Huang Zhao Wu Zhou Kim Lee Park Choi Jung".split(" ");
// More Chinese family names in pinyin and Korean ones as they are written in
// Latin letters (not the Revised Romanisation: Lee, Park, Choi); those that
// are also a Norwegian or English word or a place, and those of two letters, are left out (Lin, Song, Du);
// so are those that are as often given names (Wei, Jin, Yan), which would stop a Western-order name (Wei Zhang).
export const OSTASIATISKE_FLERE = ("Xu Sun Zhu Hu Guo Gao Luo Zheng Liang Xie Tang Feng Deng Cao Peng Zeng Tian Dong Yuan Cai " +
  "Jiang Yu Du Ye Cheng Su Lu Ding Ren Shen Yao Cui Zhong Tan Fan Shi Liao Xia Fu Fang Bai Zou Meng Xiong Qin " +
  "Qiu Hou Yin Xue Duan Lei Long Shao Qian Qi Mao Gu Xing Hong Wen Zhan Qu Kang Lai Zhuang Ou " +
  "Seo Shin Kwon Hwang Ahn Yoon Jang Cho Lim Yoo Ryu Jeon Jeong Bae Baek Noh Kwak Sung Koo Woo Joo Chae " +
  "Chun Hyun Byun Heo Shim Yeo Choo Seok Pyo Myung Namgung").split(" ");
export const VIETNAMESISKE_FORLEDD = "Thi Van Duc Quang Huu Ngoc Xuan Minh Thanh Hoang Tuan".split(" ");
export const VIETNAMESISKE_ETTERNAVN = ["Do", "Ho"];
export const NAVNEORD_SOM_ORD = ("August April Juni Mai Sommer Vinter Dag Vår Hans Finn Ring Strøm Vold Storm Lykke Liv Sol " +
  "Fred Sand Stein Skog Fjell Hammer Krok Rød Lang Rask Stolt Bonde Smed Furu Eik Bjørk Gran Hjelm Tom Andre Endre " +
  "Kalle Arve Ruta Luke Gjerde Inga Skar Klara Sina Bent Aksel").split(" ");

// Entries that must be in their list whatever the sources say (the sources
// lack some of them, or a criterion below would sort them elsewhere).
const FASTE = {
  fornavnliste: ["Aage", "Aagot", "Tor-Erik", "Inger-Marie", "Øyvind", "Anne-Berit"],
  vanligeFornavn: ["Ole", "Ola", "Kari", "Lars", "Anne", "Per", "Ingrid", "Bjørn", "Marit", "Rūta", "Ruta", "Jurga", "Jūratė", "Jurate"],
  fornavnAscii: ["Aadne", "Anbjoerg", "Asbjorn", "Veslemoy"],
  fornavnSvake: ["Ada", "Adam", "Agnes", "Arild", "August", "Aurora"],
  etternavnliste: ["Aabel", "Aadland", "Øvrevik", "Øyan"],
  vanligeEtternavn: ["Hansen", "Johansen", "Olsen", "Garcia", "Bautista"],
  etternavnAscii: ["Aaboe", "Alnaes", "Wisloff"],
  etternavnSvake: ["Aakre", "Aamodt", "Aarhus", "Ahmed"],
  stedsnavn: ["aarhus", "agder", "alta", "elkjøp", "equinor", "østfold"],
  ordlikeFornavn: ["August", "April", "Juni", "Finn", "Lykke", "Storm", "Berg", "Strand", "Tom", "Per"],
  tvetydigeNavn: ["Andre", "Endre", "Kalle", "Luke", "Butt", "Knut", "Tran", "Dale", "Sten"],
};

// Shops, chains and companies whose names stand in texts like places.
const MERKER = ("elkjøp equinor rema kiwi meny coop extra obs spar joker bunnpris narvesen vinmonopolet posten bring " +
  "telenor telia ice dnb nordea storebrand gjensidige tryg if sparebank1 statoil hydro yara orkla schibsted " +
  "ikea jysk xxl biltema clas ohlson power komplett zalando hm lindex cubus dressmann vita apotek1 boots " +
  "ruter vy nsb sas norwegian widerøe flytoget color fjordline hurtigruten nav skatteetaten").split(" ");
// Nordic cities outside Norway that Norwegian texts name often.
const NORDISKE_BYER = "aarhus aalborg odense københavn stockholm göteborg malmö uppsala helsingfors åbo reykjavik".split(" ");

// Countries and capitals as Norwegian texts name them, written by the developers: a place even
// where a name list holds the word too (Mali, Jordan, Georgia, Kyiv), so that it is no person alone.
export const LAND_OG_HOVEDSTEDER = ("russland kina tyskland frankrike sverige danmark finland island polen litauen latvia estland " +
  "ukraina hviterussland belarus storbritannia england skottland irland wales nederland belgia sveits østerrike italia spania " +
  "portugal hellas tyrkia ungarn tsjekkia slovakia romania bulgaria serbia kroatia bosnia albania kosovo makedonia moldova " +
  "georgia armenia aserbajdsjan kasakhstan usbekistan afghanistan pakistan india iran irak syria libanon israel palestina " +
  "jordan egypt libya tunisia algerie marokko sudan etiopia eritrea somalia kenya uganda tanzania nigeria ghana mali senegal " +
  "gambia niger tsjad chad kongo angola zimbabwe mosambik namibia botswana malawi zambia rwanda burundi japan korea vietnam " +
  "thailand filippinene indonesia malaysia myanmar burma bangladesh nepal tibet mongolia australia usa canada mexico brasil " +
  "argentina chile peru colombia venezuela cuba haiti jamaica grønland færøyene svalbard " +
  "moskva beijing peking kyiv kiev kyjiv minsk warszawa vilnius riga tallinn helsingfors helsinki stockholm københavn berlin " +
  "paris london dublin madrid lisboa roma wien praha budapest athen ankara istanbul kairo teheran bagdad damaskus beirut " +
  "kabul islamabad delhi dhaka colombo bangkok hanoi manila jakarta tokyo seoul nairobi mogadishu asmara lagos accra dakar " +
  "bamako khartoum tripoli tunis rabat washington ottawa havanna lima bogotá santiago caracas canberra").split(" ");

// Districts and neighbourhoods of Oslo, Bergen, Trondheim and Stavanger.
const BYDELER = ("frogner majorstuen grünerløkka sagene grorud stovner alna bjerke ullern nordstrand østensjø tøyen " +
  "gamlebyen bislett torshov sinsen vålerenga kampen ekeberg holmlia bøler furuset romsås vinderen røa bekkelaget " +
  "fana åsane laksevåg fyllingsdalen ytrebygda arna årstad bergenhus sandviken nordnes møhlenpris landås " +
  "lade byåsen heimdal tiller moholt strinda lerkendal ila " +
  "madla hinna tasta hundvåg eiganes storhaug hillevåg").split(" ");

// Locales of the international first and surnames, in this order.
const UTLANDSK = ["sv", "da", "fi", "de", "nl", "fr", "es", "it", "pt_PT", "pl", "lv", "cs_CZ", "sk", "hu", "hr", "sr_RS_latin", "ro", "tr", "en"];
const UTLANDSK_PHP = ["lt_LT", "lv_LV", "pl_PL", "tr_TR", "es_ES", "en_PH", "de_DE", "en_US"];

// Latin-script given names and surnames of the countries Norway's
// immigrants come from, beyond the locales above.
const INNVANDRING = ["vi", "en_IN", "en_NG", "en_GH", "fr_SN", "ku_kmr_latin", "uz_UZ_latin", "az", "id_ID",
  "yo_NG", "zu_ZA", "af_ZA", "en_AU", "en_CA", "en_IE", "en_ZA", "de_AT", "de_CH", "nl_BE", "fr_BE", "fr_CA", "fr_CH",
  "pt_BR", "es_MX", "sl_SI", "ro_MD"];
const INNVANDRING_PHP = ["vi_VN", "id_ID", "en_IN", "en_NG", "ms_MY", "en_UG", "lt_LT", "pl_PL", "tr_TR", "en_PH", "es_ES", "en_GB",
  "fi_FI", "et_EE", "is_IS", "en_AU", "en_CA", "en_NZ", "en_ZA", "en_SG", "de_AT", "de_CH", "nl_NL", "nl_BE", "fr_FR", "fr_BE",
  "it_IT", "pt_BR", "pt_PT", "hr_HR", "hu_HU", "sl_SI", "sr_Latn_RS", "me_ME", "ro_RO", "cs_CZ", "sk_SK", "es_AR", "es_PE", "es_VE"];
// Surnames that are first of all brands or firms in Norwegian texts.
const MERKENAVN = ("Ferrari Lamborghini Porsche Siemens Philips Bosch Braun Miele Nestle Heineken Peugeot Renault Citroen " +
  "Michelin Bacardi Martini Dior Armani Gucci Prada Versace Chanel Cartier Hermes Bugatti Maserati Lancia Fiat Opel Ford " +
  "Honda Toyota Suzuki Yamaha Kawasaki Mitsubishi Nissan Mazda Subaru Hyundai Samsung Tata Mahindra Infosys Wipro Cadbury " +
  "Kellogg Heinz Colgate Gillette Nivea Lego Ikea Zara Mango Benetton Lavazza Barilla Ducati Boeing Airbus Tesla Dell").split(" ");

// Plain-letter forms as typed without Norwegian keys: æ as ae, å as aa, and
// ø both as oe and as o.
function aaVarianter(navn) {
  const ae = navn.replace(/æ/g, "ae").replace(/Æ/g, "Ae").replace(/å/g, "aa").replace(/Å/g, "Aa");
  return [...new Set([ae.replace(/ø/g, "oe").replace(/Ø/g, "Oe"), ae.replace(/ø/g, "o").replace(/Ø/g, "O")])];
}

/**
 * @param apertium proper nouns of the analyser, by kind
 * @param ordbokformer every form of the packed dictionary
 * @param grunnformer the base forms (lemmas) of the packed dictionary
 */
export function byggNavnelister(apertium, ordbokformer, grunnformer) {
  const engelsk = kilde.engelskeOrd();
  const erOrd = (n) => ordbokformer.has(n.toLocaleLowerCase("nb-NO"));
  const nbFornavn = new Set(kilde.phpFornavn("nb_NO").filter(latinsk));
  const skandinaviske = new Set([
    ...kilde.fakerFornavn("nb_NO"), ...kilde.fakerFornavn("sv"), ...kilde.fakerFornavn("da"),
    ...kilde.phpFornavn("da_DK"), ...kilde.phpFornavn("sv_SE"),
  ]);
  const utlandskeFornavn = new Set([...UTLANDSK.flatMap(kilde.fakerFornavn), ...UTLANDSK_PHP.flatMap(kilde.phpFornavn)].filter(latinsk));
  const utlandskeEtternavn = new Set([...UTLANDSK.flatMap(kilde.fakerEtternavn), ...UTLANDSK_PHP.flatMap(kilde.phpEtternavn)].filter(latinsk));

  // Places and brands: municipalities and counties, the post towns with at
  // least 3 postcodes, Nordic cities, districts of the largest cities, shops
  // and companies, the words of country names; single words only.
  const poststeder = kilde.poststeder();
  // The capitalised words of the world's country and territory names (Mali, Puerto Rico, São Tomé).
  const landord = kilde.landnavn().flatMap((n) => n.split(/[\s,()]+/)).filter((w) => /^\p{Lu}\p{Ll}{2,}$/u.test(w));
  const stedsnavn = sortert([
    ...kilde.fakerKommuner(), ...kilde.fakerFylker(),
    ...[...poststeder].filter(([, n]) => n >= 3).map(([s]) => s),
    ...NORDISKE_BYER, ...BYDELER, ...MERKER, ...FASTE.stedsnavn, ...landord, ...LAND_OG_HOVEDSTEDER,
  ].map((s) => s.toLocaleLowerCase("nb-NO")).filter((s) => /^[\p{L}-]+$/u.test(s)));

  // Second-tier first names: first names of Norway's list, and Apertium's given
  // names that a Swedish or Danish source holds (Rikke), that Apertium also
  // files as a place of the place list below or that are a firm there, or
  // whose lower-case form is a dictionary word in its base form and an English
  // word (Tom, Mark); of the names Apertium lacks, those only a Scandinavian
  // source holds too whose lower-case form is a base-form word (Jul). Weak evidence on
  // their own. A given name that is also a surname (Sara, Petter), an inflected
  // form of a common word (Lina, Maren) or a foreign place of Apertium's
  // (Jonas) is first-tier.
  const steder = new Set(stedsnavn);
  const liten = (n) => n.toLocaleLowerCase("nb-NO");
  const erGrunnord = (n) => grunnformer.has(liten(n));
  const merker = new Set(MERKER);
  const bekreftet = new Set([...UTLANDSK.flatMap(kilde.fakerFornavn), ...UTLANDSK_PHP.flatMap(kilde.phpFornavn), ...skandinaviske]);
  const svaktFornavn = (n) => apertium.ant.has(n)
    ? (apertium.top.has(n) && steder.has(liten(n))) || merker.has(liten(n)) || (erGrunnord(n) && engelsk.has(n.toLowerCase()))
    : bekreftet.has(n) && !utlandskeFornavn.has(n) && erGrunnord(n);
  const nordiskeFornavn = [...apertium.ant].filter((n) => latinsk(n) && !n.includes("-") && !nbFornavn.has(n) && skandinaviske.has(n));
  // The hand-written Sami names: those that are also words are second-tier.
  // The hand-written immigrant names are taken the same way.
  const samiskeF = [...SAMISKE_FORNAVN.split(/\s+/), ...INNVANDRER_FORNAVN.split(/\s+/)].filter(Boolean);
  const samiskeE = [...SAMISKE_ETTERNAVN.split(/\s+/), ...INNVANDRER_ETTERNAVN.split(/\s+/)].filter(Boolean);
  // A hand-written name that is also a base-form word, an English word or a place (Rim, Cherry, Rana).
  const ordEllerSted = (n) => erGrunnord(n) || engelsk.has(n.toLowerCase()) || steder.has(liten(n));
  const fornavnSvake = sortert([
    ...[...nbFornavn, ...nordiskeFornavn].filter(svaktFornavn),
    ...samiskeF.filter(ordEllerSted),
    ...FASTE.fornavnSvake,
  ].filter((n) => !FASTE.vanligeFornavn.includes(n) && !FASTE.fornavnliste.includes(n)));
  const svake = new Set(fornavnSvake);

  // Common first names: the Norwegian names that also stand in a Swedish or
  // Danish source (shared Scandinavian names are the frequent ones), then the
  // foreign names that Norway's own list holds (immigrant names in use here).
  const vanligeFornavn = sortert([
    ...kilde.fakerFornavn("nb_NO"),
    ...[...nbFornavn].filter((n) => skandinaviske.has(n) && apertium.ant.has(n)),
    ...[...nbFornavn].filter((n) => utlandskeFornavn.has(n) && !apertium.ant.has(n)),
    ...FASTE.vanligeFornavn,
  ].filter((n) => !svake.has(n)));

  // First names: Norway's list, Apertium's given names that a Swedish or
  // Danish source holds, Apertium's double names whose parts are on Norway's
  // list, and the names with æ, ø, å from Apertium.
  const fornavnliste = sortert([
    ...nbFornavn, ...nordiskeFornavn,
    ...[...apertium.ant].filter((n) => n.includes("-") && latinsk(n) && n.split("-").every((d) => nbFornavn.has(d))),
    ...[...apertium.ant].filter((n) => latinsk(n) && harNordisk(n) && !n.includes("-")),
    ...samiskeF.filter((n) => !ordEllerSted(n)),
    ...FASTE.fornavnliste,
  ].filter((n) => !svake.has(n)));

  // First names in plain letters: the listed names with å or ø that are not
  // common names (those get their variants when the detector loads), with
  // å as aa and ø as oe and as o.
  const vanligeF = new Set(vanligeFornavn);
  const fornavnAscii = sortert([
    ...fornavnliste.filter((n) => /[åøÅØ]/.test(n) && !/[æÆ]/.test(n) && norskeBokstaver(n) && !vanligeF.has(n) && !n.includes("-")).flatMap(aaVarianter),
    ...FASTE.fornavnAscii,
  ]);

  // Common surnames: the 200 most frequent in Norway (php-faker's list) and
  // faker's Norwegian list, then the surnames of the foreign sources that
  // Apertium also knows as surnames.
  const nbEtternavn = new Set([...kilde.phpEtternavn("nb_NO"), ...kilde.fakerEtternavn("nb_NO")].filter(latinsk));
  const vanligeEtternavnR = [
    ...nbEtternavn,
    ...[...utlandskeEtternavn].filter((n) => apertium.cog.has(n) && n.length > 2 && !apertium.top.has(n) && !erOrd(n)),
    ...FASTE.vanligeEtternavn,
  ];

  // Second-tier surnames: Apertium surnames of at most 7 letters that it also
  // files as a place or a first name (farm names, Aamodt, Ahmed). Surnames
  // that are only ordinary words are left out: Apertium's surname entries
  // hold words such as Agent, which must stay ordinary words.
  const etternavnSvake = sortert([
    ...[...apertium.cog].filter((n) => latinsk(n) && (apertium.top.has(n) || apertium.ant.has(n)) && n.length <= 7 && !nbEtternavn.has(n)),
    // Foreign surnames Apertium knows as surnames that are also words (Weber, Lange, Hoffmann).
    ...[...utlandskeEtternavn].filter((n) => apertium.cog.has(n) && n.length > 3 && erOrd(n) && !apertium.top.has(n) && !MERKENAVN.includes(n)),
    ...samiskeE.filter(ordEllerSted),
    ...FASTE.etternavnSvake,
  ].filter((n) => !FASTE.vanligeEtternavn.includes(n) && !FASTE.etternavnliste.includes(n)));
  const svakeE = new Set(etternavnSvake);
  const vanligeEtternavn = sortert(vanligeEtternavnR.filter((n) => !svakeE.has(n) || nbEtternavn.has(n)));

  // Surnames: Apertium's surnames of Norwegian make (æ, ø, å or an ending of
  // farm names), that are not second-tier.
  const NORSK_ENDING = /(land|vik|dal|rud|stad|heim|haug|haugen|nes|ness|bø|boe|gård|gaard|vold|voll|aas|ås|åsen|tveit|tvedt|seth|sæter|seter|bakken|lien|mo|moen|myr|stø|by|berg|eng|rød|rød|sen|aasen|vik|øy|øen|an|stuen|lund|strøm|sund|fjeld|næs|næss|bråten|brekke|holm|li|ø)$/;
  const etternavnliste = sortert([
    ...[...apertium.cog].filter((n) => norskeBokstaver(n) && !n.includes("-") && n.length <= 12 && NORSK_ENDING.test(n) && !svakeE.has(n)),
    ...samiskeE.filter((n) => !ordEllerSted(n) && !svakeE.has(n)),
    ...FASTE.etternavnliste,
  ]);

  // Surnames in plain letters: every listed or common surname with æ, ø, å,
  // in both plain forms.
  const etternavnAscii = sortert([
    ...[...etternavnliste, ...vanligeEtternavn].filter((n) => harNordisk(n) && norskeBokstaver(n)).flatMap(aaVarianter),
    ...FASTE.etternavnAscii,
  ]);

  // Place names of more than one word (Jan Mayen, Costa Rica, Grue Finnskog): each pair of
  // neighbouring capitalised words, so that a given name in one is not read as a person.
  const stedsfraser = sortert([...kilde.landnavn(), ...kilde.fakerKommuner(), ...kilde.fakerFylker(), ...poststeder.keys()].flatMap((navn) => {
    const par = [];
    for (const lop of navn.split(/[,()]|\s(?:and|og|of|i|på|the)\s/iu)) {
      const ord = lop.trim().split(/\s+/).map((w) => w.charAt(0) + w.slice(1).toLocaleLowerCase("nb-NO"));
      for (let i = 0; i + 1 < ord.length; i++) {
        if (/^\p{Lu}\p{Ll}+$/u.test(ord[i]) && /^\p{Lu}\p{Ll}+$/u.test(ord[i + 1])) par.push(`${ord[i]}_${ord[i + 1]}`.toLocaleLowerCase("nb-NO"));
      }
    }
    return par;
  }));

  // Word-like first names: common and listed first names whose lower-case form
  // is a Norwegian dictionary word and also an English one or a surname, and
  // every name word read as a word.
  const alleFornavn = [...vanligeFornavn, ...fornavnliste, ...fornavnSvake].filter((n) => !n.includes("-"));
  const ordlikeFornavn = sortert([
    ...alleFornavn.filter((n) => n.length >= 3 && erOrd(n) && (engelsk.has(n.toLowerCase()) || apertium.cog.has(n))),
    ...NAVNEORD_SOM_ORD,
    ...FASTE.ordlikeFornavn,
  ]);

  // Ambiguous short names: common names of at most 5 letters that are also a
  // Norwegian and an English word, or of at most 4 letters and an English word.
  const tvetydigeNavn = sortert([
    ...[...vanligeFornavn, ...vanligeEtternavn].filter((n) => {
      const engelskOrd = engelsk.has(n.toLowerCase());
      return n.length <= 5 && engelskOrd && (erOrd(n) || n.length <= 4);
    }),
    ...FASTE.tvetydigeNavn,
  ]);

  // Foreign names: the Latin-script names of the foreign and immigrant
  // sources that no Norwegian or English word, place, firm or brand shares
  // and that the lists above lack. Vietnamese double given names are split.
  const kjent = new Set([...fornavnliste, ...vanligeFornavn, ...fornavnSvake, ...etternavnliste, ...vanligeEtternavn, ...etternavnSvake, ...OSTASIATISKE]);
  const fremmedNavn = (n) => latinsk(n) && !n.includes("-") && Array.from(n).length >= 3 && !kjent.has(n) && !erOrd(n) &&
    !engelsk.has(n.toLowerCase()) && !apertium.top.has(n) && !apertium.org.has(n) && !steder.has(n.toLocaleLowerCase("nb-NO")) &&
    !NAVNEORD_SOM_ORD.includes(n) && !MERKENAVN.includes(n) && !LAND_OG_HOVEDSTEDER.includes(liten(n));
  const deler = (navn) => navn.flatMap((n) => n.split(" "));
  // Apertium's given names of one word that no other source confirms (Torill) count here too, on the same terms;
  // its entries of more words are famous people (Knut Hamsun), whose parts are no given names.
  const fornavnUtland = sortert([
    ...apertium.ant,
    ...deler([
      ...UTLANDSK.flatMap(kilde.fakerFornavn), ...UTLANDSK_PHP.flatMap(kilde.phpFornavn),
      ...INNVANDRING.flatMap(kilde.fakerFornavn), ...INNVANDRING_PHP.flatMap(kilde.phpFornavn), ...kilde.ukrainskeFornavn(),
      ...kilde.ukrainskeFornavnNorsk(), ...kilde.russiskeFornavn(),
    ]),
    // Joined Korean names of at least five letters (Seoyeon); shorter ones are too like other words (Siu, Ain).
    ...kilde.koreanskeFornavn().filter((n) => !n.includes("-") && n.length >= 5),
  ].filter(fremmedNavn).concat(
    // Hyphenated Korean names (Min-Jun) are looked up whole, so their parts become no names.
    kilde.koreanskeFornavn().filter((n) => n.includes("-") && !kjent.has(n)),
  ));
  const etternavnUtland = sortert(deler([
    ...UTLANDSK.flatMap(kilde.fakerEtternavn), ...UTLANDSK_PHP.flatMap(kilde.phpEtternavn),
    ...INNVANDRING.flatMap(kilde.fakerEtternavn), ...INNVANDRING_PHP.flatMap(kilde.phpEtternavn), ...kilde.ukrainskeEtternavn(),
    ...kilde.ukrainskeEtternavnNorsk(), ...kilde.russiskeEtternavn(),
  ]).filter((n) => fremmedNavn(n) && Array.from(n).length >= 4));

  return {
    fornavnUtland, etternavnUtland,
    fornavnliste, vanligeFornavn, fornavnAscii, fornavnSvake,
    etternavnliste, vanligeEtternavn, etternavnAscii, etternavnSvake,
    ostasiatiskeEtternavn: [...OSTASIATISKE, ...OSTASIATISKE_FLERE.filter((n) => n.length >= 3 && !erOrd(n) && !engelsk.has(n.toLowerCase()) && !steder.has(liten(n)))],
    stedsnavn, stedsfraser,
    ordlikeFornavn, navneordSomOrd: NAVNEORD_SOM_ORD, tvetydigeNavn, landOgHovedsteder: sortert(LAND_OG_HOVEDSTEDER),
    vietnamesiskeForledd: VIETNAMESISKE_FORLEDD, vietnamesiskeEtternavn: VIETNAMESISKE_ETTERNAVN,
  };
}
