// Held-out name evaluation: names the lexicon does not hold, planted in the
// places real documents give them (labels, letter heads, closings and
// signatures, mail headers, table columns, reversed and shortened forms,
// genitives, role nouns). Prints recall per context and per name kind
// (unknown given name and surname; a known one beside an unknown one), and
// false person findings per 1000 words in these documents and in name-free
// prose. `npx tsx bench/navneprove/ukjente.ts [--bom N]` (deterministic).
import { finnFunn } from "../../src/detect/finnfunn";
import { erEtternavn, erFornavn, erSvaktEtternavn, erSvaktFornavn, erVanligOrd } from "../../src/detect/leksikon";
import { tilfeldig } from "../../src/detect/provetall";
import { NAVNEFRI, OPPHAV } from "./lister";
import { Bygger, dekning, skrivFalske, skrivSum, skrivTabell, tell, tellFalske, type Falske, type Plantet, type Telling } from "./telling";

const r = tilfeldig(20261216);
const velg = <T>(l: readonly T[]): T => l[Math.floor(r() * l.length)];
const ord = (t: string) => t.trim().split(/\s+/);

// Given names and surnames of many origins, written as Norwegian documents
// write them; only those no list of the lexicon holds (nor as a second-tier
// name) are used.
const FORNAVN_KANDIDATER = ord(`
  Sigveig Torleik Aslaug Hallgerd Gudveig Ragnvald Torgils Eilov Herbjørn Ingebrigt Olaug Sigbjørg Bergljot Åsmund
  Kolbein Vebjørn Gjermund Tjostolv Ståle Bårdine Anlaug Gyrid Herdis Torhild Ingfrid Valborg Asbjørg Dagfinn Oddleif
  Jomar Torvald Sølvi Helgard Ånund Reidun Magnar Arnhild Kjellfrid Torun Gudlaug Aslak Hjørdis Eldrid Ingolv
  Hodan Fadumo Ubah Sahra Abdirahman Mohamud Warsame Khadro Shukri Filsan Ayaan Deeqa Idil Hibaaq Mursal
  Ghassan Rawan Bassel Lujain Tamer Rasha Nizar Yara Fadi Ruba Maher Dalia Wissam Ghada Muhannad
  Shirin Parisa Dariush Kourosh Golnaz Behzad Roya Farhad Ladan Babak Nasrin Shahram Mahsa Arash
  Tharshan Kajanan Mathusha Thusyanthan Kirushanthi Sinthuja Vithusan Pirashanth Nivetha Abinaya Sajeevan Thivya
  Rebaz Dilan Hevin Shvan Berivan Zana Rojda Sherwan Soran Lavin Helin Baran
  Senait Yonas Filmon Semhar Mehari Tsega Rahwa Eyob Luwam Simret Haben Medhanie
  Zarghuna Wahid Mursal Farishta Sediqa Habibullah Shafiq Nilofar Zabihullah Parwana
  Bożena Ryszard Jadwiga Zdzisław Wiesława Leszek Mirosława Czesław Dobromir Bogumiła
  Vaidotas Sigita Žydrūnas Rimvydas Dalia Laimutė Edvinas Gediminas Skaistė Vilmantas
  Thuy Quynh Huong Khanh Phuong Thao Hieu Trung Nguyet Tuyet Diep Loan
  Siriporn Kanokwan Chaiyaporn Pornthip Wanpen Supaporn Nattapong Ratana Kittisak Jintana
  Marites Rodel Jocelyn Analyn Marivic Rowena Jerico Lourdes Arnel Maricel
  Oksana Bohdan Taras Halyna Mykola Svitlana Yaroslav Liudmyla Vasyl Nadiia
  Raili Aune Tuomas Sirkka Eino Pirkko Veikko Helmi Tapio Kerttu
  Ximena Rodrigo Valentina Joaquín Catalina Ignacio Fernanda Matías Constanza Sebastián
  Emina Edin Amra Nermin Selma Adnan Alma Mirza Lejla Senad
  Elif Emre Zeynep Burak Gizem Serkan Ayşe Murat Esra Tolga
  Dmitrij Svetlana Anatolij Jekaterina Vladislav Olga Gennadij Tatjana`);
const ETTERNAVN_KANDIDATER = ord(`
  Warsame Egal Hirsi Jama Mohamud Dualeh Abdulle Samatar Gelle Yusuf Nur Aden Hassan Farah Ibrahim
  Haddad Khoury Nassar Mansour Saleh Barakat Hijazi Darwish Qasim Shami Halabi Tamimi Kanaan Zoabi
  Hosseini Tehrani Rezaei Karimi Moradi Jafari Ahmadi Sadeghi Mousavi Bahrami Kazemi Ghorbani
  Balasingam Thevarajah Sivaneswaran Kanagaratnam Ratnasingam Yogarajah Thiruchelvam Paramanathan Selvarajah Jeyakumar
  Barzani Talabani Rashid Zebari Hawrami Baban Jaf Dizayee Shwani Mirani
  Ghebremeskel Tesfay Woldu Haile Abraha Kahsay Berhe Tekie Mesfin Ghirmay
  Popalzai Sultani Karzai Ahmadzai Stanikzai Noorzai Wardak Safi Hotak Durrani
  Wierzbicki Przybylski Ciesielski Kaczmarek Sobczak Głowacki Kalinowski Wilczyński Lis Żak
  Grigonis Mockus Bagdonas Sabonis Petrulis Jasaitis Rimkevičius Daukantas Šimkus Zabiela
  Trinh Lam Quach Dinh Luu Truong Mai Cao Ta Thach
  Wongsawat Chaiyaporn Srisuk Thongchai Boonmee Saetang Kaewmanee Rattanakorn Suwannarat Phromma
  Dimaculangan Macaraeg Bautista Manalo Pangilinan Sarmiento Villanueva Dizon Galang Lacson
  Tkachenko Kovalchuk Bondarenko Shevchuk Kravets Melnyk Lysenko Hrytsenko Savchuk Oliinyk
  Haapala Kuusela Rautio Niskala Vaara Hakala Kangas Kallio Alatalo Pietilä
  Bustamante Valenzuela Sepúlveda Figueroa Contreras Fuentes Cárdenas Riquelme Saavedra Quiroga
  Hodžić Mujanović Begić Hadžić Kovačević Omerović Delić Halilović Mehmedović Softić
  Yılmaz Öztürk Demir Çelik Aydın Arslan Doğan Kılıç Koç Şahin
  Kuznetsova Smirnov Volkov Sokolova Lebedev Morozov Pavlova Kozlov`);

// Norwegian farm-name surnames from common parts (Grønvik, Kvernstad).
const FORLEDD = ord("Haug Brekk Dal Fjell Hov Myr Nes Sand Stein Tveit Vik Øy Grøn Kvern Rust Stav Ulv Vass Bjørk Eng Flat Gjer Hol Kleiv Rein Rud Aur Bru Elv Kil Lø Mo Sel Skår Strand Tørn Vang Hage Lunde Kval");
const ETTERLEDD = ord("heim land stad rud vik dal haug bakk berg set sæter li nes eng vold by gard hus tveit bø myr stø sund mo aas voll lid");
// Norse given names from common parts (Torveig, Sigleik).
const NORRØNT_FØR = ord("As Berg Bjør Dag Ei Frøy Gud Gunn Hall Hild Ing Kjell Ol Rag Sig Sol Svan Tor Ulv Vig Yng Arn Od Rann Sve Geir Al Ås");
const NORRØNT_HUNN = ord("dis run ny veig borg hild laug frid unn bjørg gerd ny rid");
const NORRØNT_HANN = ord("mund geir stein vald ulf bjørn leik ulv mar grim vard brand");

/** Two parts joined, three like letters written as two (Hall + laug: Hallaug). */
const sammen = (a: string, b: string) => (a + b).replace(/(\p{L})\1\1/u, "$1$1");
const ukjent = (n: string) => !erFornavn(n) && !erEtternavn(n) && !erSvaktFornavn(n) && !erSvaktEtternavn(n) && !erVanligOrd(n.toLocaleLowerCase("nb-NO"));
const unike = (l: string[]) => [...new Set(l)].filter(ukjent);
const UKJENTE_FORNAVN = unike([
  ...FORNAVN_KANDIDATER,
  ...NORRØNT_FØR.flatMap((a) => [...NORRØNT_HUNN, ...NORRØNT_HANN].filter((b) => !b.startsWith(a.toLowerCase())).map((b) => sammen(a, b))),
]);
const UKJENTE_ETTERNAVN = unike([...ETTERNAVN_KANDIDATER, ...FORLEDD.flatMap((a) => ETTERLEDD.map((b) => sammen(a, b)))]);
const KJENTE_FORNAVN = OPPHAV.norsk.fornavn.filter((n) => erFornavn(n) && !erSvaktFornavn(n));
const KJENTE_ETTERNAVN = OPPHAV.norsk.etternavn.filter((n) => erEtternavn(n) && !erVanligOrd(n.toLowerCase()));

type Slag = "ukjent + ukjent" | "kjent fornavn + ukjent etternavn" | "ukjent fornavn + kjent etternavn";
const SLAG: Slag[] = ["ukjent + ukjent", "kjent fornavn + ukjent etternavn", "ukjent fornavn + kjent etternavn"];

interface Navn extends Plantet { fornavn: string; etternavn: string; slag: Slag; kontekst: string; bakgrunn?: boolean }

function lagNavn(slag: Slag, kontekst: string): Navn {
  const fornavn = velg(slag === "kjent fornavn + ukjent etternavn" ? KJENTE_FORNAVN : UKJENTE_FORNAVN);
  const etternavn = velg(slag === "ukjent fornavn + kjent etternavn" ? KJENTE_ETTERNAVN : UKJENTE_ETTERNAVN);
  return { vis: `${fornavn} ${etternavn}`, fornavn, etternavn, slag, kontekst };
}
/** A known name around the planted one: no false name, not counted in recall. */
const bakgrunn = (vis: string): Navn => ({ vis, fornavn: "", etternavn: "", slag: "ukjent + ukjent", kontekst: "", bakgrunn: true });
const som = (n: Navn, vis: string, genitiv = false): Navn => ({ ...n, vis, genitiv });
const adresse = (n: Navn) => `${n.fornavn}.${n.etternavn}`.toLocaleLowerCase("nb-NO").normalize("NFD").replace(/[^a-z.]/g, "") + "@firma.no";

const FYLL = [
  "Vi viser til møtet i forrige uke om oppfølgingen av saken.",
  "Kommunen har mottatt søknaden og vil behandle den så snart som mulig.",
  "Ta gjerne kontakt dersom noe er uklart.",
  "Saken er sendt til uttalelse, og fristen er satt til neste måned.",
];
const fyll = () => velg(FYLL);
const TITLER = ["seniorrådgiver", "saksbehandler", "avdelingsleder", "rådgiver", "konsulent", "spesialsykepleier"];

// Each context plants one name (or the parts of one) in a small document.
type Kontekst = (b: Bygger<Navn>, n: Navn) => void;
const KONTEKSTER: Record<string, Kontekst> = {
  "Navn:": (b, n) => b.t("Skjema for egenerklæring\n\nNavn: ").n(n).t("\nAdresse: Storgata 4, 0155 Oslo\n"),
  "Pasient:": (b, n) => b.t("Epikrise\n\nPasient: ").n(n).t("\nInnlagt: 12.03.2024\n\n").t(fyll()).t("\n"),
  "Klient:": (b, n) => b.t("Klient: ").n(n).t("\nSaksnr: 2024/118\n\n").t(fyll()).t("\n"),
  "Til: (brevhode)": (b, n) => b.t("Til: ").n(n).t("\nParkveien 22\n5003 Bergen\n\nVedtak om tilskudd\n\n").t(fyll()).t("\n"),
  "Fra: Navn <adresse>": (b, n) => b.t("Fra: ").n(n).t(` <${adresse(n)}>\nSendt: 3. mars 2024 10:14\nTil: post@kommune.no\nEmne: Søknad\n\n`).t(fyll()).t("\n"),
  "Fra: (uten adresse)": (b, n) => b.t("Fra: ").n(n).t("\nDato: 4. april 2024\nEmne: Klage på vedtak\n\n").t(fyll()).t("\n"),
  "Kontaktperson:": (b, n) => b.t("Leverandør: Byggmester Nord AS\nKontaktperson: ").n(n).t("\nTelefon: 922 33 444\n"),
  "v/": (b, n) => b.t("Regnskapskontoret v/ ").n(n).t(" har svart på henvendelsen. ").t(fyll()).t("\n"),
  "c/o": (b, n) => b.t("Mottaker:\n").n(bakgrunn("Torgeir Haugland")).t("\nc/o ").n(n).t("\nSkolegata 3\n7011 Trondheim\n"),
  "Hilsen + linje": (b, n) => b.t(fyll()).t("\n\nHilsen\n").n(n).t("\n"),
  "Med vennlig hilsen + linje": (b, n) => b.t(fyll()).t(" ").t(fyll()).t("\n\nMed vennlig hilsen\n\n").n(n).t("\n"),
  "signatur med tittel": (b, n) => b.t(fyll()).t("\n\nMed hilsen\n\n").n(n).t(`\n${velg(TITLER)}\nNav Grünerløkka\n`),
  "Saksbehandler:": (b, n) => b.t("Vår ref: 24/1182\nSaksbehandler: ").n(n).t("\nDato: 11.04.2024\n\n").t(fyll()).t("\n"),
  "Foresatt:": (b, n) => b.t("Elev: ").n(bakgrunn("Ola Hansen")).t("\nKlasse: 7B\nForesatt: ").n(n).t("\nTelefon: 911 22 333\n"),
  "mor/far": (b, n) => b.t("Barnet bor hos ").t(velg(["moren", "faren", "mor", "far"])).t(" ").n(n).t(" i Bodø. ").t(fyll()).t("\n"),
  "Mor:/Far:": (b, n) => b.t("Opplysninger om foreldre\n").t(velg(["Mor", "Far"])).t(": ").n(n).t("\nAdresse: Storgata 4\n"),
  "kolonne Navn": (b, n) => b.t("Navn\tAvdeling\tTelefon\n").n(n).t("\tØkonomi\t922 10 111\n").n(bakgrunn("Per Hansen")).t("\tHR\t922 10 112\n"),
  "kolonner Etternavn/Fornavn": (b, n) =>
    b.t("Etternavn\tFornavn\tFødt\n").n(som(n, n.etternavn)).t("\t").n(som(n, n.fornavn)).t("\t12.03.1984\n").n(bakgrunn("Hansen")).t("\t").n(bakgrunn("Per")).t("\t01.02.1977\n"),
  "Etternavn, Fornavn": (b, n) => b.t("Deltakere:\n").n(som(n, `${n.etternavn}, ${n.fornavn}`)).t("\n").n(bakgrunn("Hansen, Per")).t("\n"),
  "Fornavn E.": (b, n) => b.t("Referent: ").n(som(n, `${n.fornavn} ${n.etternavn[0]}.`)).t("\n\n").t(fyll()).t("\n"),
  "F. Etternavn": (b, n) => b.t("Notatet er skrevet av ").n(som(n, `${n.fornavn[0]}. ${n.etternavn}`)).t(". ").t(fyll()).t("\n"),
  "genitiv": (b, n) => b.t("Vi har mottatt ").n(som(n, n.vis, true)).t(" søknad om støtte. ").t(fyll()).t("\n"),
  "legen Etternavn": (b, n) =>
    b.t(`Det ble avtalt at ${velg(["legen", "fastlegen", "sykepleieren", "saksbehandleren"])} `).n(som(n, n.etternavn)).t(" tar kontakt. ").t(fyll()).t("\n"),
  "fastlege Dr.": (b, n) => b.t("Henvist av fastlege dr. ").n(n).t(", Sentrum legesenter. ").t(fyll()).t("\n"),
  "overskrift i versaler": (b, n) =>
    b.t(`${velg(["JOURNALNOTAT", "SAKSNOTAT", "VEDTAK", "KLAGE"])} – `).n(som(n, n.vis.toLocaleUpperCase("nb-NO"))).t("\n\n").t(fyll()).t("\n"),
  "over linjeskift (PDF)": (b, n) => b.t("Saken ble drøftet med ").n(som(n, `${n.fornavn}\n${n.etternavn}`)).t(" og hans advokat i går.\n"),
  "Fornavn E. i løpende tekst": (b, n) => b.t("I dag ringte ").n(som(n, `${n.fornavn} ${n.etternavn[0]}.`)).t(" og ba om ny time. ").t(fyll()).t("\n"),
  "Til stede: liste": (b, n) => b.t("Til stede: ").n(bakgrunn("Per Hansen")).t(", ").n(n).t(" og ").n(bakgrunn("Kari Olsen")).t("\nForfall: ingen\n"),
  "Navn: Etternavn, Fornavn": (b, n) => b.t("Navn: ").n(som(n, `${n.etternavn}, ${n.fornavn}`)).t("\nFødt: 12.03.1984\n"),
  "Fra: Navn [mailto:]": (b, n) => b.t("Fra: ").n(n).t(` [mailto:${adresse(n)}]\nSendt: 3. mars 2024 10:14\nEmne: SV: Søknad\n\n`).t(fyll()).t("\n"),
  "… skrev X <adresse>:": (b, n) => b.t(fyll()).t("\n\nDen 3. mars 2024 kl. 10:14 skrev ").n(n).t(` <${adresse(n)}>:\n> `).t(fyll()).t("\n"),
  "Mvh + linje": (b, n) => b.t(fyll()).t("\n\nMvh\n").n(n).t("\n"),
  "Ansvarlig:": (b, n) => b.t("Tiltak: Oppfølging i hjemmet\nAnsvarlig: ").n(n).t("\nFrist: 1. juni\n"),
  "Markdown-tabell": (b, n) => b.t("| Navn | Rolle |\n| --- | --- |\n| ").n(n).t(" | leder |\n| ").n(bakgrunn("Per Hansen")).t(" | medlem |\n"),
  "løpende tekst": (b, n) => b.t("Vi snakket med ").n(n).t(" om saken i går. ").t(fyll()).t("\n"),
  "setningsstart": (b, n) => b.t(fyll()).t(" ").n(n).t(" har søkt om permisjon fra 1. mars.\n"),
};

const ANTALL = 40;
const perKontekst = new Map<string, Telling>(), perSlag = new Map<string, Telling>();
const bom: string[] = [];
const falske = new Map<string, Falske>([["i navnedokumenter", { ord: 0, falske: 0, eksempler: [] }], ["navnefri prosa", { ord: 0, falske: 0, eksempler: [] }]]);
const personerI = (tekst: string, id: string) => finnFunn(tekst, id).filter((f) => f.type === "person");

for (const [kontekst, lag] of Object.entries(KONTEKSTER)) {
  for (const slag of SLAG) {
    for (let i = 0; i < ANTALL; i++) {
      const b = new Bygger<Navn>();
      lag(b, lagNavn(slag, kontekst));
      const personer = personerI(b.tekst, `ukjent-${i}`);
      const dekt = dekning(b.tekst, personer);
      for (const { s, e, navn } of b.spenn) {
        if (navn.bakgrunn) continue;
        const d = dekt(s, e);
        tell(perKontekst, kontekst, d);
        tell(perSlag, slag, d);
        if (d.dekket < d.av) bom.push(`${kontekst} / ${slag}: ${navn.vis}${d.dekket ? " (delvis)" : ""}`);
      }
      tellFalske(falske.get("i navnedokumenter")!, b.tekst, personer, b.spenn);
    }
  }
}
for (let i = 0; i < 300; i++) {
  const tekst = Array.from({ length: 6 }, () => velg(NAVNEFRI)).map((t) => t + (/[.!?]$/.test(t) ? " " : "\n")).join("").trim();
  tellFalske(falske.get("navnefri prosa")!, tekst, personerI(tekst, `fri-${i}`), []);
}

console.log(`Ukjente navn: ${UKJENTE_FORNAVN.length} fornavn, ${UKJENTE_ETTERNAVN.length} etternavn (ingen i leksikonet)`);
const sum = skrivTabell("Kontekst", perKontekst, 34);
skrivTabell("Navneslag", perSlag, 34);
skrivSum(sum);
skrivFalske(falske);
if (process.argv.includes("--bom")) {
  const vis = Number(process.argv[process.argv.indexOf("--bom") + 1] || 0);
  console.log(`\nBommet (${bom.length}):\n  ${bom.slice(0, vis || bom.length).join("\n  ")}`);
  for (const [k, t] of falske) if (t.eksempler.length) console.log(`\nFalske ${k}:\n  ${[...new Set(t.eksempler)].join("  ")}`);
}
