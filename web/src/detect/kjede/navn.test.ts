import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { kjorPass, vist } from "./provefunn";
import { finnFunn } from "../finnfunn";
import { enkleFornavn, FORAN_FORBUDT, forbudtForan, LINJESKIFTNAVN, linjeskiftnavn, navnOverLinjeskift, personJustering } from "./navn";
import { ordForBlanke, treff } from "../regler/ramme";
import { bitTekster, tilfeldig } from "../provetall";

describe("enkleFornavn", () => {
  it.each([
    ["Vi snakket med Kari i går om saken.", [], ["person:Kari"]],
    ["Møtet med Ola N. var bra.", [], ["person:Ola N."]],
    ["Karis bil sto ute hele natten.", [], ["person:Kari"]],
    ["Jeg traff Eva på butikken.", [], ["person:Eva"]],
    // A dictionary word or an ambiguous name only inside a sentence.
    ["Eva kom for sent.", [], []],
    ["Liv er viktig for oss.", [], []],
    // Such a name opening a sentence before a verb of saying or thinking, or beside another given name with «og», is the person.
    ["Svein sa ingenting om saken. Liv mener noe annet. Ole sa ja.", [], ["person:Svein", "person:Liv", "person:Ole"]],
    ["Han sa ingenting. Storm og regn herjet i natt. Høyre og Arbeiderpartiet ble enige.", [], []],
    ["Mari og Ola dro til hytta. Frank og Åse giftet seg i fjor.", [], ["person:Mari", "person:Ola", "person:Frank", "person:Åse"]],
    ["Det var Åse og Frank som kom. Per og Kari Hansen kom også.", ["Kari Hansen"], ["person:Åse", "person:Frank"]],
    ["Vi møtte Kong Harald i dag.", [], []],
    ["Vi så at kong Harald kom i dag.", [], ["person:Harald"]],
    // A second-tier or word-like given name where a person comes from; a place or a firm there is none.
    ["Vi bor fem i kollektivet: Jonas fra Molde, Aurora fra Alta og meg.", [], ["person:Jonas", "person:Aurora"]],
    ["Aurora fra Alta er sterk i år.", [], []],
    ["Vi kjøpte Rema fra Alta.", [], []],
    // A country or capital alone is the place, even where a name list holds it.
    ["Jeg møtte folk fra Kyiv og Mali i går.", [], []],
    // A venue or a body named after a person or a name.
    ["Hun talte fra scenen i Edda kino i går.", [], []],
    ["Konserten med koret Selam var fin, sa Selam etterpå.", [], ["person:Selam"]],
    ["Det skjedde i Olavs gate i fjor.", [], []],
    ["Hun jobber i Kari AS nå.", [], []],
    // After a second-tier name the base pass judged the pair (a shop, Tai Viet); after a plain word the name stands.
    ["Vi spiste på Tai Viet i går.", [], []],
    ["Vi hilste på Viet i går.", [], ["person:Viet"]],
    ["Send det til Kari Nordmann i dag.", ["Kari Nordmann"], []],
    // A word of a person named in full is that person; where two persons bear it, it is the name alone.
    ["Kari Nordmann ringte. Kari sa ja.", ["Kari Nordmann"], ["person:Kari=Kari Nordmann"]],
    ["Kari Nordmann og Kari Hansen ringte. Kari sa ja.", ["Kari Nordmann", "Kari Hansen"], ["person:Kari"]],
    ["Tor 12.05 er det møte.", [], []],
    ["Se filen Kari.docx i mappen.", [], []],
    ["Han sendte det til kari@firma.no i går.", [], []],
    ["Møtet var i August.", [], []],
    // A disease or feast day named after a person, and a month that is a given name in a date.
    ["Det er ingen tegn til Addisons sykdom.", [], []],
    ["Dugnaden flyttes fra Kristi himmelfartsdag til lørdag.", [], []],
    ["Sent: Thursday, May 16, 2024 7:12 AM", [], []],
    ["Møtet er 16 May i Oslo.", [], []],
    ["We would be delighted to visit the lab in May.", [], []],
    ["Vi ringte May i går.", [], ["person:May"]],
    // A short English weekday in a mail's date, and the same word as a name.
    ["Date: Thu, 7 Mar 2024 11:45:00 +0100", [], []],
    ["From leder@bydel.example.no Thu Mar  7 11:45:00 2024", [], []],
    ["Vi snakket med Thu i går.", [], ["person:Thu"]],
    ["Vi snakket med Addison om testen.", [], ["person:Addison"]],
    // Clubs that are given names, in a ranking of teams and in the club field of a result row; a ranking of persons stands.
    ["Resultater: 1. Heming 2. Lyn 3. Frigg.", [], []],
    ["Vinnere: 1. Kari 2. Ingrid 3. Sigrun", [], ["person:Kari", "person:Ingrid", "person:Sigrun"]],
    // A ranked team named alone elsewhere in the text; a ranking of persons leaves them persons there too.
    ["Resultater: 1. Heming 2. Lyn 3. Frigg.\nStafett: Heming slo Lyn.", [], []],
    ["Vinnere: 1. Kari 2. Ingrid 3. Sigrun\nI stafetten slo Kari alle.", [], ["person:Kari", "person:Ingrid", "person:Sigrun", "person:Kari"]],
    ["3. Hedda Thorbjørnsen, Heming, 30.15\n4. Amalie Røste, Frigg, 30.40", ["Hedda Thorbjørnsen", "Amalie Røste"], []],
    ["Vi traff Hedda Thorbjørnsen, Kari, og Per i går.", ["Hedda Thorbjørnsen"], ["person:Kari", "person:Per"]],
    // A word-like or weak given name just after a role noun is the person; without the role it is the word.
    ["Styret vedtok det. Vaktmester Rune setter opp skilt, og sjåføren Odd kjører.", [], ["person:Rune", "person:Odd"]],
    ["Styret vedtok det. Rune setter opp skilt.", [], []],
    // A given name on the place list where one stands (i, på) is the place in the whole text; waited for or thought of it is a person.
    ["Vi bodde i Råde i ti år. Råde har gode skoler.", [], []],
    ["Kommunen satser på Frøya. Frøya har mange hytter.", [], []],
    ["Vi ventet på Frøya i en time. Frøya kom til slutt.", [], ["person:Frøya", "person:Frøya"]],
    // A building or place in the definite form is no given name even where a list holds the word.
    ["Vi var på besøk hos folket på Aasegarden i fjor.", [], []],
    // A name beside a given name with «og» between, right after kin or people in the plural; beside a word that is no kin, a firm stays.
    ["Vi har to barn, Nomvula og Sara. Søstrene Ingrid og Thandeka kom.", [], ["person:Nomvula", "person:Sara", "person:Ingrid", "person:Thandeka"]],
    ["Barna elsker Kari og Netflix. Vi ringte Ingrid og Telenor.", [], ["person:Kari", "person:Ingrid"]],
    // Two words no list holds, opening a sentence that says they are kin or friends; common words, places and firms stay.
    ["En roman om krigen. Chidinma og Adanna er to søstre som velger ulikt.", [], ["person:Chidinma", "person:Adanna"]],
    ["Sorg og Glede er to søstre i boka. Norge og Sverige er naboer. Apple og Samsung er to brødre.", [], []],
    // A conjunction opening the sentence is no name before it (Eller, a surname too).
    ["Dei har ikkje møtt dei. Eller Jamal, som er trenar for laget.", [], ["person:Jamal"]],
    // Part of a compound or of a longer word.
    ["Testen gikk i Tor-modus i går.", [], []],
    ["Rapporten fra MaxReports kom.", [], []],
    ["Vi traff Kari-Anne i går.", [], ["person:Kari-Anne"]],
  ])("%s", (tekst, personer, ventet) => {
    const ut = kjorPass(enkleFornavn, tekst, { person: personer });
    expect(vist(ut).filter((v) => !personer.some((p) => v === `person:${p}`))).toEqual(ventet);
  });
  it("gir genitiven nøkkelen uten s", () => {
    const [f] = kjorPass(enkleFornavn, "Vi lånte Karis bil.", {});
    expect(f).toMatchObject({ text: "Kari", entityKey: "person:kari", confidence: 0.7 });
  });
});

describe("navnOverLinjeskift", () => {
  it.each([
    ["Saken gjelder også naboen Eva\nHansen som bor ved siden av.", [], ["person:Eva=Eva Hansen", "person:Hansen=Eva Hansen"]],
    ["Saken gjelder også naboen Eva\nHansen som bor ved siden av.", ["Eva"], ["person:Eva=Eva Hansen", "person:Hansen=Eva Hansen"]],
    // Too short a line before: a list, not a broken name.
    ["Eva\nHansen", [], []],
    ["Emne: Fravær for Per\nHan har feber.", [], []],
    ["Navn\tTelefon\tKari\nHansen\t12", [], []],
    ["Saken gjelder også naboen Eva\nLunsj er klokken tolv.", [], []],
    // Running PDF text breaks lines anywhere: the rules read the two lines as one (a name no list holds, three parts).
    ["Saken ble drøftet med Sigveig\nHovtveit og hans advokat i går.", [], ["person:Sigveig=Sigveig Hovtveit", "person:Hovtveit=Sigveig Hovtveit"]],
    ["Vi snakket med Anne Marie\nHansen om saken.", ["Anne Marie"], ["person:Anne Marie=Anne Marie Hansen", "person:Hansen=Anne Marie Hansen"]],
    // A name found whole on its line does not take the next line's first word unless a name list holds it.
    ["2. «Havet» av Obiageli Nwachukwu\nSpennande roman om havet.", ["Obiageli Nwachukwu"], ["person:Obiageli Nwachukwu"]],
    // A list's items: a place, a word alone on its line.
    ["Bonaire, Sint Eustatius og Saba\nBosnia-Hercegovina", ["Saba"], ["person:Saba"]],
    // The word that opens the next line before a colon is its field's label, not a surname.
    ["Far: Arnar Þórsson\nSakshandsamar: Gyrid Ulvestad", ["Arnar Þórsson", "Gyrid Ulvestad"], ["person:Arnar Þórsson", "person:Gyrid Ulvestad"]],
    ["Fra: Wojciech Nowakowski\nSubject: Permisjon", ["Wojciech Nowakowski"], ["person:Wojciech Nowakowski"]],
  ])("%s", (tekst, personer, ventet) => {
    expect(vist(kjorPass(navnOverLinjeskift, tekst, { person: personer }))).toEqual(ventet);
  });

  // The word that opens the line after a name begins a sentence or signs the letter, unless a name list holds it.
  it.each([
    ["Vi snakket med Ingrid\nTa med deg papirene.", ["person:Ingrid"]],
    ["Jeg har snakket med saksbehandler Ingrid\nGi beskjed dersom noe er uklart.", ["person:Ingrid"]],
    ["Beskjed fra legen til Ingrid\nGå til fastlegen hvis det ikke blir bedre.", ["person:Ingrid"]],
    ["Saken er drøftet med Ingrid\nNå venter vi på svar.", ["person:Ingrid"]],
    ["Oppfølging ved sosionom Ingrid\nLa bruker selv ta kontakt.", ["person:Ingrid"]],
    ["Notat fra samtale med brukeren og hans søster Ingrid\nTa opp saken på neste møte.", ["person:Ingrid"]],
    ["Vi har snakket med Ingrid og Per\nFå svar fra dem innen fredag.", ["person:Ingrid", "person:Per"]],
    ["Takk for hjelpen, Ingrid\nHilsen Per", ["person:Ingrid", "person:Per"]],
    ["Vi takker for samarbeidet med Ingrid\nHilsen fra alle oss på kontoret.", ["person:Ingrid"]],
    ["Saken er drøftet med Ingrid\nRing meg når du er ferdig.", ["person:Ingrid"]],
    ["Saken er drøftet med Ingrid\nSend dokumentene innen fredag.", ["person:Ingrid"]],
    ["Saken er drøftet med Ingrid\nHusk å ta med legitimasjon.", ["person:Ingrid"]],
    ["Referatet er skrevet av Ingrid\nMøtet startet klokken ti.", ["person:Ingrid"]],
    ["Vi fikk hjelp av Ingrid\nTakk for hjelpen!", ["person:Ingrid"]],
    ["Vi snakket med Ingrid\nMannens forsvarer, advokat Leyla Demirci, sier at han nekter.", ["person:Ingrid", "person:Leyla Demirci"]],
    ["Vi snakket med Ingrid\nUnderskriftsaksjonen ble startet i fjor.", ["person:Ingrid"]],
    ["Vi snakket med Ingrid\nEstlands ambassadør kommer i morgen.", ["person:Ingrid"]],
    // A name there stays a name: a surname of two letters, a given name that is also a word.
    ["Hilsen\nKari\nTor Hansen ringte.", ["person:Kari", "person:Tor Hansen"]],
    ["Vi snakket med saksbehandler Mei\nWu om saken i går.", ["person:Mei=Mei Wu", "person:Wu=Mei Wu"]],
    ["Vi snakket med saksbehandler Ingrid\nLiv Hansen ringte etterpå.", ["person:Ingrid", "person:Liv Hansen"]],
    ["Deltakere:\nKari\nTor Hansen\nLiv\nSe referatet.", ["person:Kari", "person:Tor Hansen", "person:Liv"]],
  ])("%s", (tekst, ventet) => {
    expect(vist(finnFunn(tekst, "f"), "person")).toEqual(ventet);
  });

  it("søker ved hvert linjeskift det samme som over hele teksten", () => {
    const som = (l: RegExpExecArray[]) => l.map((m) => [m.index, ...m]);
    const biter = ["Eva", "Hansen", "Anne-Marie", "McDonald", "Åse", "Øyvind", "kari", "ÅSE", "𝐀bc", "Ola", "5", ".", "-", ",", " ", "  ", "\t", "\n", "\r\n", "\r", " \n ", "\n\n", "é", "e\u0301"];
    const tekster = [
      "Eva\nHansen\nBerg\nLie", "Kari \t\r\nHansen", "Kari\r \nHansen", "Anne-Marie\nHansen", "Eva\nAnne-Marie Berg",
      "St.Eva\nHansen", "5Eva\nHansen", "Eva\nHansen5", "Eva\nHansen-Berg-Lie", "\nHansen", "Eva\n", "𝐀Eva\nHansen",
      ...bitTekster(tilfeldig(51), biter, 30, 4000),
    ];
    for (const t of tekster) expect(som(linjeskiftnavn(t)), JSON.stringify(t)).toEqual(som(treff(LINJESKIFTNAVN, t)));
    expect(tekster.filter((t) => treff(LINJESKIFTNAVN, t).length > 0).length).toBeGreaterThan(100);
  });
});

describe("de forbudte ordene foran et fornavn", () => {
  it("svarer som mønsteret, også med bokstaver som i-flagget bretter (ſ, kelvin, ångström)", () => {
    const biter = ["koret", "KORET", "\u212Aoret", "ſkipet", "b\u212Bten", "båten", "St.", "st.", "ST.", "Sankt", "SANKT", "ſankt", "ms", "Ms", "mf", "New",
      "kongen", "x", "e", "é", "Kari", "5", ".", "-", ",", " ", "\u00a0", "  ", "\t", "\n", "𝐀"];
    const tekster = [...bitTekster(tilfeldig(67), biter, 8, 6000).map((t) => t.trimEnd() + " "), "koret ", "St. ", "ſkipet\u00a0 ", "b\u212Bten "];
    let forbudt = 0;
    for (const t of tekster) {
      const sist = ordForBlanke(t);
      if (!sist) continue;
      const ventet = FORAN_FORBUDT.test(t);
      forbudt += ventet ? 1 : 0;
      expect(forbudtForan(t, sist), JSON.stringify(t)).toBe(ventet);
    }
    expect(forbudt).toBeGreaterThan(500);
  });
});

describe("personJustering", () => {
  it.each([
    ["Kari Nordmann Fødselsnummer: 01010112345", ["Kari Nordmann Fødselsnummer"], ["person:Kari Nordmann"]],
    ["Vi ringte Kari Nordmann Berg i går", ["Kari Nordmann Berg"], ["person:Kari Nordmann Berg"]],
    ["Dette gjelder Ingrid Kari Nordmann.", ["Kari Nordmann"], ["person:Ingrid Kari Nordmann"]],
    ["Vi traff Nguyen Van Thi Anh der.", ["Thi Anh"], ["person:Van Thi Anh"]],
    ["Hilsen fra Med Kari Nordmann", ["Kari Nordmann"], ["person:Kari Nordmann"]],
    ["Rapport. Budsjett Kari Nordmann", ["Kari Nordmann"], ["person:Kari Nordmann"]],
    ["Saken. Til Kari Nordmann", ["Kari Nordmann"], ["person:Kari Nordmann"]],
    // A word-like given name before another given name is the first of two, also where a line begins.
    ["Referanser:\nLiv Kristin Sæbø, tidligere leder", ["Kristin Sæbø"], ["person:Liv Kristin Sæbø"]],
    ["Per Olav Isaksen (Frp) spurte om saken.", ["Olav Isaksen"], ["person:Per Olav Isaksen"]],
    ["Liv Hansen kom.", ["Hansen"], ["person:Hansen"]],
    ["Håp Kristin Sæbø", ["Kristin Sæbø"], ["person:Kristin Sæbø"]],
    // At a list item's start also before a given name that is a word too; a heading's word is none.
    ["Nr.  Navn\n5  Tone Hilde Sæther  1958", ["Hilde Sæther"], ["person:Tone Hilde Sæther"]],
    ["- Tone Hilde Sæther", ["Hilde Sæther"], ["person:Tone Hilde Sæther"]],
    ["Rapport\nTone Hilde Sæther", ["Hilde Sæther"], ["person:Hilde Sæther"]],
    // An imperative opening the sentence is no given name.
    ["Ring Åsmund Vetlesen etter møtet.", ["Åsmund Vetlesen"], ["person:Åsmund Vetlesen"]],
    // A second-tier given name before a name of two words.
    ["Representanten Elle Márjá Eira (Sp) foreslo det.", ["Márjá Eira"], ["person:Elle Márjá Eira"]],
    ["Dessuten Márjá Eira foreslo det.", ["Márjá Eira"], ["person:Márjá Eira"]],
    // A given name no list holds before a found name of two words; a place, a role compound or a place's genitive is none.
    ["Ifølge Hevin Omar Sindi er det slik.", ["Omar Sindi"], ["person:Hevin Omar Sindi"]],
    ["Planen ble lagt fram av Chikondi Banda Mwale.", ["Banda Mwale"], ["person:Chikondi Banda Mwale"]],
    ["Tromsø Kari Nordmann", ["Kari Nordmann"], ["person:Kari Nordmann"]],
    ["Hevin Sindi kom.", ["Sindi"], ["person:Sindi"]],
    ["Ebrima Omar Sindi kom i går.", ["Omar Sindi"], ["person:Ebrima Omar Sindi"]],
    ["Byplanleggar Omar Sindi kom i går.", ["Omar Sindi"], ["person:Omar Sindi"]],
    ["Havbiolog Eirik Solheim la fram tallene.", ["Eirik Solheim"], ["person:Eirik Solheim"]],
    ["Ordførar Kristin Hareide Frøystad opna møtet.", ["Kristin Hareide Frøystad"], ["person:Kristin Hareide Frøystad"]],
    ["Dei møtte fylkesordførar Jenny Følstad og Havforskar Kjetil Bøyum.", ["Jenny Følstad", "Kjetil Bøyum"], ["person:Jenny Følstad", "person:Kjetil Bøyum"]],
    ["Møtet samlet Polens Tadeusz Wróblewski og andre.", ["Tadeusz Wróblewski"], ["person:Tadeusz Wróblewski"]],
    // A speaker's line in minutes: any word that opens it before the name and the party is the first name; a title is not.
    ["Møte\nKvist Brattli Rønning (Sp) [11:02:10]: President!", ["Brattli Rønning"], ["person:Kvist Brattli Rønning"]],
    ["Representanten Brattli Rønning (Sp) [11:02:10]: Nei.", ["Brattli Rønning"], ["person:Brattli Rønning"]],
    ["Kvist Brattli Rønning (Sp) foreslo det.", ["Brattli Rønning"], ["person:Brattli Rønning"]],
    ["Møte\nOslo Brattli Rønning (Sp) [11:02:10]: Ja.", ["Brattli Rønning"], ["person:Brattli Rønning"]],
  ])("%s", (tekst, personer, ventet) => {
    expect(vist(kjorPass(personJustering, tekst, { person: personer }))).toEqual(ventet);
  });
});
