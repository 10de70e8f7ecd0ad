// vindu: synlig
// Kari makes the organisation's key in the welcome and shares it from «Nøkkel».
(async () => {
  let ut = {};
  try {
    await godtaTilNokkelsteg();
    await tilHvem();
    knapp("Jeg skal ha ansvaret").click();
    sjekk(await vent(() => overskrift() === "Lag virksomhetens nøkkel"), "opprett kom ikke");
    await skriv(felt("Navnet på virksomheten"), "Etaten");
    await lim(felt("Passordfrase (minst 12 tegn)"), FRASE);
    sjekk(!tekstFinnes("Passordfrasene er ikke like."), "ulikhet med ett felt tomt");
    await lim(felt("Skriv den en gang til"), FRASE);
    sjekk(await vent(() => !knapp("Lag nøkkelen").disabled), "«Lag nøkkelen» er av: " +
      JSON.stringify([felt("Navnet på virksomheten").value, felt("Passordfrase (minst 12 tegn)").value, felt("Skriv den en gang til").value]));
    knapp("Lag nøkkelen").click();
    sjekk(await vent(() => overskrift() === "Ta vare på nøkkelen", 30000), "sikre kom ikke: " + document.querySelector(".velkomst")?.textContent);
    const id = document.querySelector(".vk-idkode").textContent;
    sjekk(id === (await kall("kodenokkel_id")).v, "nøkkel-ID-en på siden er ikke maskinens: " + id);
    knapp("Senere").click();
    sjekk(await startskjerm(), "startskjermen kom ikke");

    await åpneNokkel();
    sjekk(tekstFinnes("Etaten · du er nøkkelansvarlig"), "rollen vises ikke");
    knapp("Del nøkkelen med kolleger").click();
    await lim(await ventFelt("Passordfrasen din som nøkkelansvarlig"), FRASE);
    knapp("Vis nøkkelkoden").click();
    sjekk(await vent(() => document.querySelector(".vh-nokkelkode"), 40000), "nøkkelkoden kom ikke: " + document.querySelector(".vh")?.textContent);
    const kode = document.querySelector(".vh-nokkelkode").textContent;
    sjekk(/^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$/.test(kode), "koden: " + kode);
    // Pressed from the keyboard, as a person does; another program reads what it left.
    await kall("test_utklipp", { tekst: "før kopieringen" });
    knapp("Kopier lenke").focus();
    await tast("Return");
    sjekk(await vent(() => knapp("Lenken er kopiert")), "lenken ble ikke kopiert: " + document.querySelector(".vh .feil")?.textContent);
    let lenke = "";
    for (let i = 0; i < 50 && (!lenke || lenke === "før kopieringen"); i++) {
      lenke = (await kall("test_utklipp_les", { type: "UTF8_STRING" })).v || "";
      if (lenke === "før kopieringen") await sov(100);
    }
    sjekk(lenke.startsWith("vuzuv://aktiver?nokkel=VUZUV-N%C3%98KKELPAKKE-1."), "lenken: " + lenke.slice(0, 60));
    const lagret = JSON.stringify({ ...localStorage });
    sjekk(!lagret.includes(kode) && !lagret.includes(kode.replace(/-/g, "")), "koden ligger i sidens lager");
    ut = { id, kode, lenke };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
