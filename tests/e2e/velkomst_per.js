// vindu: synlig
// Per asks for the key in the welcome: the request and its control code from the page.
(async () => {
  let ut = {};
  try {
    await godtaTilNokkelsteg();
    await tilHvem();
    knapp("Noen andre har den").click();
    sjekk(await vent(() => overskrift() === "Be om nøkkelen"), "be kom ikke");
    await skriv(felt("Navnet ditt"), "Per");
    await tast("Return");
    sjekk(await vent(() => overskrift() === "Send forespørselen", 15000), "forespørselen kom ikke");
    const forespørsel = document.querySelector("textarea.vh-tekst").value;
    const kontrollkode = document.querySelector(".vh-kode code").textContent;
    sjekk(forespørsel.startsWith("VUZUV-FORESPØRSEL-") && !forespørsel.includes(kontrollkode), "forespørselen: " + forespørsel.slice(0, 40));
    sjekk(/^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$/.test(kontrollkode), "kontrollkoden: " + kontrollkode);
    sjekk(tekstFinnes("Si koden til den nøkkelansvarlige muntlig, ikke i samme melding som forespørselen."), "muntlig mangler");
    knapp("Fortsett mens du venter").click();
    sjekk(await startskjerm(), "startskjermen kom ikke");
    sjekk((await kall("nokkel_status")).v.venter === true, "venter ikke");
    ut = { forespørsel, kontrollkode };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
