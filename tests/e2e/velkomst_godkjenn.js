// vindu: synlig
// Kari enrols Per: his request pasted, the code he says typed. She approves
// once with a code one letter off (the host cannot tell: the code goes into
// the answer's key, so only Per's machine finds out) and once with the right one.
(async () => {
  let ut = {};
  try {
    await tilStart();
    await åpneNokkel();
    const godkjenn = async (kode) => {
      const f = await ventFelt("Forespørselen fra kollegaen");
      await lim(f, "Hei Kari, her er forespørselen min: " + INN.forespørsel);
      sjekk(await vent(() => document.querySelector(".vh-hvem"), 15000), "forespørselen ble ikke lest");
      const hvem = document.querySelector(".vh-hvem").textContent;
      sjekk(/^Per · .+/.test(hvem), "hvem: " + hvem);
      const felt_ = felt("Kontrollkoden kollegaen leser opp");
      await skriv(felt_, kode.slice(0, 11));
      await lim(felt("Passordfrasen din som nøkkelansvarlig"), FRASE);
      sjekk(knapp("Godkjenn").disabled, "«Godkjenn» er på med 11 tegn");
      await skriv(felt_, kode.slice(11));
      sjekk(await vent(() => !knapp("Godkjenn").disabled), "«Godkjenn» er av");
      knapp("Godkjenn").click();
      sjekk(await vent(() => tekstFinnes("Send denne innmeldingen til Per."), 40000), "ingen innmelding: " + document.querySelector(".vh")?.textContent);
      const svar = document.querySelector("textarea.vh-tekst").value;
      sjekk(svar.startsWith("VUZUV-INNMELDING-"), "svaret: " + svar.slice(0, 30));
      return svar;
    };
    knapp("Meld inn en kollega").click();
    const riktig = INN.kontrollkode.replace(/-/g, "").toLowerCase();
    const galtSvar = await godkjenn(riktig.slice(0, 11) + (riktig[11] === "a" ? "b" : "a"));
    knapp("Meld inn en til").click();
    const svar = await godkjenn(riktig);
    sjekk(svar !== galtSvar, "to like svar");
    ut = { svar, galtSvar };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
