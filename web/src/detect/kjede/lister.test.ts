import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { kjorPass, vist } from "./provefunn";
import { listenavn, maskinlesteNavn, ogForan, sokForanOg } from "./lister";
import { bitTekst, tilfeldig } from "../provetall";
import { finnFunn } from "../finnfunn";

const nye = (ut: ReturnType<typeof kjorPass>, gamle: string[]) => vist(ut).filter((v) => !gamle.some((p) => v.endsWith(`:${p}`)));

describe("listenavn", () => {
  it.each([
    ["Hansen, Kari\nOlsen, Per\nBerg, Lise Marie", ["Hansen, Kari", "Olsen, Per"], ["person:Berg, Lise Marie=Lise Marie Berg"]],
    ["Hansen, Kari\nOlsen, Per\nOslo, Bergen", ["Hansen, Kari", "Olsen, Per"], []],
    ["Hansen, Kari\nBerg, Lise", ["Hansen, Kari"], []],
    ["Kari Nordmann\nPer Olsen\nTrude Lie", ["Kari Nordmann", "Per Olsen"], ["person:Trude Lie"]],
    ["Kari Nordmann\nPer Olsen\nSalg Og Marked", ["Kari Nordmann", "Per Olsen"], []],
    ["Kari Nordmann\nPer Olsen\nHamar Kommune", ["Kari Nordmann", "Per Olsen"], []],
    // A team's lines with a place or role in brackets; a line found makes the next one's neighbour; a common word only beside two unknown ones.
    ["Team:\nThokozani Banda Phiri (UNIMA)\nTiwonge Mkandawire\nKari Nordmann\nPer Olsen (kvalitetssikrer)", ["Kari Nordmann", "Per Olsen"],
      ["person:Thokozani Banda Phiri", "person:Tiwonge Mkandawire"]],
    ["Kari Nordmann (UiB)\nPer Olsen (NTNU)\nNorsk Banda (leverandør)", ["Kari Nordmann", "Per Olsen"], []],
    ["Kari: Hei, kommer du?\nPer: Ja, straks.\nSigrun: Fint.", [], ["person:Kari", "person:Per", "person:Sigrun"]],
    ["Dato: i morgen\nSted: Oslo\nKari: Hei", [], []],
    ["Kari: Hei\nPer: Hallo\nDato: i morgen", [], ["person:Kari", "person:Per"]],
    // A chat log behind time stamps: the handles, and given names in lower case as people write them there.
    ["[09:12] siv: har du snakket med ola?\n[09:13] Mats: nei, ring ola i morgen\n[09:15] siv: ok, hils ingrid\n[09:16] mamma: ja",
      [], ["person:siv", "person:ola", "person:Mats", "person:ola", "person:siv", "person:ingrid"]],
    ["12.03.2024, 09:12 - Kari: hei\n12.03.2024, 09:13 - Per: hallo\n12.03.2024, 09:14 - Kari: ses", [], ["person:Kari", "person:Per", "person:Kari"]],
    ["[09:12] siv: vi trenger mer tid\n[09:13] yohannes: skal vi ta det i morgen\n[09:15] siv: ok, are you sure? else tor 12", [], ["person:siv", "person:yohannes", "person:siv"]],
    // Handles as an export writes them (name.initial, given.surname); a handle no list holds, when no word; a speaker's name where others write it.
    ["[21:58] nimmi.s: hei\n[22:01] tor.h: kan ikke\n[22:03] yusra: jeg tar det hvis nimmi tar søndag\n[22:04] mikael.virtanen: takk yusra\n[22:05] mamma: Tor du må signere",
      [], ["person:nimmi.s", "person:tor.h", "person:yusra", "person:nimmi", "person:mikael.virtanen", "person:yusra", "person:Tor"]],
    // A weak given name capitalised in a chat log is the person; a place, a word or a label is not.
    ["[22:01] tor.h: kan ikke\n[22:10] mikael.virtanen: Hamza er syk i dag\n[22:11] admin: Mali og Turbo er stengt\n[22:12] system: Lager er fullt",
      [], ["person:tor.h", "person:mikael.virtanen", "person:Hamza"]],
    // A name no list holds written in lower case where a person stands (the subject of a verb, after ring or spør),
    // and the given name of a person of the text written in lower case; a word, a filler or a place is none.
    ["[09:12] siv: ok. farhad sa han kan hvis nimmi tar dagen\n[09:13] Mats: nimmi er på ferie. spør xiomara da\n[09:14] siv: sorry er sent, haha. ring bestemor og oslo er stengt",
      [], ["person:siv", "person:farhad", "person:nimmi", "person:Mats", "person:nimmi", "person:xiomara", "person:siv"]],
    ["12.03.2024, 07:58 - Fatuma: Hamza er syk\n12.03.2024, 08:02 - Kristine Lie: god bedring til Hamza\n12.03.2024, 08:05 - Fatuma: ok hamza gleder seg\n12.03.2024, 08:06 - Kristine Lie: fint",
      ["Hamza", "Hamza"], ["person:Fatuma", "person:Kristine Lie", "person:Fatuma", "person:hamza", "person:Kristine Lie"]],
    ["kl 07:30 Levering: pakke kom\nkl 08:00 Henting: ingen\nkl 09:00 Merknad: ring ola", [], []],
    ["Vi må ringe ola i morgen og hilse ingrid.", [], []],
    ["12.03.2024, 07:58 - Fatuma: God morgen\n12.03.2024, 08:02 - Kristine Lie: Takk\n12.03.2024, 08:05 - Fatuma: kan du?\n12.03.2024, 08:06 - Kristine Lie: Ja",
      [], ["person:Fatuma", "person:Kristine Lie", "person:Fatuma", "person:Kristine Lie"]],
    ["kl 07:30 Kari: pakke kom\nkl 08:00 Per: ingen\nkl 09:00 Merknad: ingen", [], ["person:Kari", "person:Per"]],
    // A pair joined by og to a person, where a list of people begins; not a firm, place or common words.
    ["Vertskap: Torunn Gilje og Jomo Kariuki.", ["Torunn Gilje"], ["person:Jomo Kariuki"]],
    ["Klassekontakter: Ngozi Okafor og Espen Lunde Hovda.", ["Espen Lunde Hovda"], ["person:Ngozi Okafor"]],
    ["Kontakt: Kari Hansen og Statens Vegvesen.", ["Kari Hansen"], []],
    ["Til stede: Kari Hansen og Bergen Havn.", ["Kari Hansen"], []],
    ["Vi så at Kari Hansen og Jomo Kariuki kom.", ["Kari Hansen"], []],
    // Inside a sentence the pair after og is a person when it ends in the surname of another person of the text; a common word is none.
    ["Reza Tavakoli er far. Vi snakket med Inger Midtbø og Jahangir Tavakoli.", ["Reza Tavakoli", "Inger Midtbø"], ["person:Jahangir Tavakoli"]],
    ["Kari Berg kom. Vi møtte Inger Midtbø og Nye Berg.", ["Kari Berg", "Inger Midtbø"], []],
    // A given name sharing the surname of the person after og, a word-like one too; no place, word or firm.
    ["Rune og Tove Saltnes kom.", ["Tove Saltnes"], ["person:Rune"]],
    ["Takk til Per, Rune og Tove Saltnes for innsatsen.", ["Tove Saltnes"], ["person:Rune"]],
    ["Oslo og Kari Hansen kom. Hilsen og Kari Hansen", ["Kari Hansen"], []],
    // A cell of a table row or column whose other cells are persons.
    ["| 1 | Kari Hansen | Per Olsen | Wanjiru Kamau |\n| 2 | Aroha Williams | Lise Berg | Ola Dahl |",
      ["Kari Hansen", "Per Olsen", "Lise Berg", "Ola Dahl"], ["person:Wanjiru Kamau", "person:Aroha Williams"]],
    ["mandag;Marites Dela;Sanjeevan Ratnam\ntirsdag;Joy Reyes;Hiba Mahmoud\nonsdag;Anne Vik;Olena Shevchenko",
      ["Marites Dela", "Joy Reyes", "Anne Vik", "Hiba Mahmoud", "Olena Shevchenko"], ["person:Sanjeevan Ratnam"]],
    ["| Kari Hansen | Oslo Kommune | Per Olsen |\n| Lise Berg | Statens Vegvesen | Ola Dahl |", ["Kari Hansen", "Per Olsen", "Lise Berg", "Ola Dahl"], []],
    // Columns set out with blanks or a spaced dash; the place column stays no person.
    ["1  Kari Hansen  1974  Konnerud\n2  Per Olsen  1988  Fjell\n3  Liridona Krasniqi  1999  Gulskogen",
      ["Kari Hansen", "Per Olsen"], ["person:Liridona Krasniqi"]],
    ["Elev – foresatte\nOliver Strand – Kristin Strand\nNora Lie – Hege Lie\nSiosaia Taufa – Ana Taufa",
      ["Oliver Strand", "Kristin Strand", "Nora Lie", "Hege Lie", "Ana Taufa"], ["person:Siosaia Taufa"]],
    // A cell sharing its surname with another of its row, the given name a word too; a shared word is no surname.
    ["Elev – foresatte\nOliver Strand – Kristin Strand\nNora Lie – Hege Lie\nSiosaia Taufa – Mele Taufa",
      ["Oliver Strand", "Kristin Strand", "Nora Lie", "Hege Lie", "Siosaia Taufa"], ["person:Mele Taufa"]],
    ["Elev – foresatte\nOliver Strand – Kristin Strand\nNora Lie – Hege Lie\nMele Kommune – Grue Kommune",
      ["Oliver Strand", "Kristin Strand", "Nora Lie", "Hege Lie"], []],
    ["Vi inviterte Kari, Per og Lise til møtet.", [], ["person:Kari", "person:Per", "person:Lise"]],
    ["Vi kjøpte Epler, Pærer og Bananer.", [], []],
    ["Takk for i dag.\n- Kari", [], ["person:Kari"]],
    ["Se punkt 3\n- Oversikt", [], []],
    ["Til stede: Kari Hansen, Per Olsen, Lise og Trond.", ["Kari Hansen", "Per Olsen"], ["person:Lise", "person:Trond"]],
    ["Til stede: Kari Hansen, Salg og Marked.", ["Kari Hansen"], []],
    // A comma list behind a label, two of its items persons: the first item and one between, a word-like given name before a listed surname.
    ["Montører: Ante Somby, Kjetil Bakkevold, Ahmad Nazari", ["Kjetil Bakkevold", "Ahmad Nazari"], ["person:Ante Somby"]],
    ["Matroser: Rey Villanueva, Jun-Jun Dizon, Ayodele Bankole", ["Rey Villanueva", "Dizon", "Ayodele Bankole"], ["person:Jun-Jun Dizon"]],
    ["Vi besøkte: Grand Canyon, Kari Hansen, Ola Nordmann", ["Kari Hansen", "Ola Nordmann"], []],
    ["Til stede: Sentrum Legesenter, Kari Hansen, Ola Nordmann, Nav Oslo", ["Kari Hansen", "Ola Nordmann"], []],
    // A comment thread: a name alone opening a block, indented as two authors that are persons; not a place or common words.
    ["  Vidar Knutsen\n  Tror jeg så ham.\n\n  Nomvula Dlamini\n  Del gjerne.\n\n  Reza Tavakoli\n  Sjekk garasjene.\n\n  Grand Canyon\n  Flott tur.\n\n  Salg Og Marked\n  Ring oss.",
      ["Vidar Knutsen", "Reza Tavakoli"], ["person:Nomvula Dlamini"]],
    // Numbered and bulleted lists of names.
    ["Deltakere:\n1. Sárá Näkkäläjärvi\n2. Tesfay Ghebremeskel\n3. Hodan Warsame", [], ["person:Sárá Näkkäläjärvi", "person:Tesfay Ghebremeskel", "person:Hodan Warsame"]],
    ["Påmeldte\n- R. Bakkevig\n- NILS SOMBI\n- Strand, Ingrid\n- Pieter van Dijk", [], ["person:R. Bakkevig", "person:NILS SOMBI", "person:Strand, Ingrid", "person:Pieter van Dijk"]],
    ["1. Kari Hansen\n2. Xaviera Qobadi\n3. Yolotzin Brankovna", [], ["person:Kari Hansen", "person:Xaviera Qobadi", "person:Yolotzin Brankovna"]],
    ["Til stede:\n1. Hans Kristian Bøe\n2. Per Olsen\n3. Lise Berg", ["Hans"], ["person:Hans Kristian Bøe", "person:Per Olsen", "person:Lise Berg"]],
    ["Dagsorden\n1. Innledning Og Velkommen\n2. Økonomi\n3. Nytt Budsjett\n4. Eventuelt", [], []],
    ["Deltakere:\n1. Oslo Kommune\n2. Bergen Havn\n3. Statens Vegvesen", [], []],
    ["Vi har besøkt\n- Tromsø Lufthavn\n- Bodø Sentrum\n- Alta Museum", [], []],
    ["Punkter\n1. Qobadi Brankovna\n2. Zyrtal Voxmar", [], []],
    // «Etternavn, Fornavn» lines below a person label alone, the surnames farm names no list holds.
    ["Deltakere:\nFjellheim, Terje\nVatne, Gro\nSekretariatet, Kari", ["Terje"], ["person:Fjellheim, Terje=Terje Fjellheim", "person:Vatne, Gro=Gro Vatne"]],
    ["Steder:\nFjellheim, Terje\nVatne, Gro", [], []],
    ["Til:\nOslo, Bergen\nArkivet, Drift", [], []],
  ])("%s", (tekst, personer, ventet) => {
    expect(nye(kjorPass(listenavn, tekst, { person: personer }), personer)).toEqual(ventet);
  });
});

describe("ogForan", () => {
  it.each([
    ["Kari Nordmann og ", true], ["Kari Nordmann og\t \t", true], ["Per,\tog ", true], ["Kari Nordmann og", false],
    ["og ", false], ["Kari bog ", false], ["Kari Og ", false], ["Kari og\u00a0", false], ["Kari\nog ", false], ["", false],
  ])("%j: %s", (tekst, ventet) => {
    expect(ogForan(tekst, tekst.length)).toBe(ventet);
  });

  it("sier nei bare der søkene foran personen ikke finner noe, på tilfeldige tekster", () => {
    const r = tilfeldig(29);
    const biter = ["Kari", " Nordmann", "Per", " Hansen", " og ", "og", " ", "\t", ",", "\n", ":", "bog", "Tove", " Saltnes"];
    let treff = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, biter, 10);
      for (let slutt = 0; slutt <= tekst.length; slutt++) {
        const foran = tekst.slice(Math.max(0, slutt - 80), slutt);
        const funnet = sokForanOg.some((s) => s.exec(foran) !== null);
        if (funnet) treff++;
        if (!ogForan(tekst, slutt)) expect(funnet, JSON.stringify(foran)).toBe(false);
      }
    }
    expect(treff).toBeGreaterThan(300);
  });
});

describe("maskinlesteNavn", () => {
  const maskinlest = { bilde: { maskinlest: true, foto: false, ansikter: 0 } };
  const foto = { bilde: { maskinlest: true, foto: true, ansikter: 0 } };
  it.each([
    ["Mamma Berit\nfre. 12. mars\nHei! Det er Kari her\n10:12\nSes i kveld\n10:15", maskinlest, ["person:Berit", "person:Kari"]],
    ["Trude Berg\nfre. 12. mars\nkommer du?\n10:12\nja\n10:15", maskinlest, ["person:Trude Berg"]],
    ["Trude Berg\nfre. 12. mars\nkommer du?\n10:12\nja\n10:15", { bilde: { maskinlest: false, foto: false, ansikter: 0 } }, []],
    ["Hei! Det er Kari her\n10:12", maskinlest, []],
    ["Ingrid -> kaffe\nSigrun -> kake\nDela Cruz -> brus\nSum -> 300", foto, ["person:Ingrid", "person:Sigrun", "person:Dela Cruz"]],
    ["Saken gjelder sak ABC-2023-12345", maskinlest, ["saksnr:ABC-2023-12345"]],
    ["Saken gjelder sak ABC-2023-12345", { bilde: undefined }, []],
  ])("%s", (tekst, ekstra, ventet) => {
    expect(vist(kjorPass(maskinlesteNavn, tekst, {}, ekstra))).toEqual(ventet);
  });
});

describe("maskinlesteNavn over en skjermdump lest av tesseract", () => {
  // testdata/iddok/lag_bilder.py draws the chat with PIL and reads it with `tesseract -l nor`.
  const tekst = readFileSync(join(__dirname, "../testdata/iddok/chat.txt"), "utf8");
  const blokker = [...tekst.matchAll(/[^\n]+/g)].map((m) => ({ start: m.index, end: m.index + m[0].length }));
  const personer = (maskinlest: boolean) =>
    finnFunn(tekst, "chat", blokker, undefined, { maskinlest, foto: false, ansikter: 0 }).filter((f) => f.type === "person").map((f) => f.text);
  it("finner kontakten over dagslinjen og navnene i boblene", () => {
    expect(personer(true)).toEqual(expect.arrayContaining(["Sigrun Aasheim", "Ingvild", "Torbjørg"]));
  });
  it("passet selv finner navnene bare i maskinlest tekst", () => {
    const bilde = (maskinlest: boolean) => ({ bilde: { maskinlest, foto: false, ansikter: 0 } });
    expect(vist(kjorPass(maskinlesteNavn, tekst, {}, bilde(true)))).toEqual(["person:Sigrun Aasheim", "person:Ingvild", "person:Torbjørg"]);
    expect(vist(kjorPass(maskinlesteNavn, tekst, {}, bilde(false)))).toEqual([]);
  });
});
