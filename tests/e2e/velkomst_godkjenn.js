// vindu: synlig
// Kari enrols Per: his request pasted, the code he says typed; a wrong code first.
(async () => {
  let ut = {};
  try {
    await tilStart();
    await åpneNokkel();
    knapp("Meld inn en kollega").click();
    const f = await ventFelt("Forespørselen fra kollegaen");
    await lim(f, "Hei Kari, her er forespørselen min: " + INN.forespørsel);
    sjekk(await vent(() => document.querySelector(".vh-hvem"), 15000), "forespørselen ble ikke lest");
    const hvem = document.querySelector(".vh-hvem").textContent;
    sjekk(/^Per · .+/.test(hvem), "hvem: " + hvem);
    const kode = felt("Kontrollkoden kollegaen leser opp");
    const riktig = INN.kontrollkode.replace(/-/g, "").toLowerCase();
    const galt = riktig.slice(0, 11) + (riktig[11] === "a" ? "b" : "a");
    await skriv(kode, galt);
    await lim(felt("Passordfrasen din som nøkkelansvarlig"), FRASE);
    sjekk(await vent(() => !knapp("Godkjenn").disabled), "«Godkjenn» er av");
    knapp("Godkjenn").click();
    sjekk(await vent(() => document.querySelector('section[aria-label="Virksomhet"] .feil'), 40000), "galt kode ga ingen feil");
    const feiltekst = document.querySelector('section[aria-label="Virksomhet"] .feil').textContent;
    sjekk(!tekstFinnes("Send denne innmeldingen"), "godkjent med galt kode");
    sjekk(felt("Passordfrasen din som nøkkelansvarlig").value === "", "passordfrasen står igjen");

    await tøm(kode);
    await skriv(kode, riktig);
    await lim(felt("Passordfrasen din som nøkkelansvarlig"), FRASE);
    await vent(() => !knapp("Godkjenn").disabled);
    knapp("Godkjenn").click();
    sjekk(await vent(() => tekstFinnes("Send denne innmeldingen til Per."), 40000), "ingen innmelding: " + document.querySelector(".vh")?.textContent);
    const svar = document.querySelector("textarea.vh-tekst").value;
    sjekk(svar.startsWith("VUZUV-INNMELDING-"), "svaret: " + svar.slice(0, 30));
    ut = { svar, feiltekst };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
