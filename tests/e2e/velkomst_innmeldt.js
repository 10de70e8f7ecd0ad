// vindu: synlig
// Per pastes Kari's answers in «Nøkkel»: the one made with a wrong code shows
// the host's text under the field and leaves him waiting; the right one makes him a member.
(async () => {
  let ut = {};
  try {
    await tilStart();
    await åpneNokkel();
    knapp("Bli med i en virksomhet").click();
    const f = await vent(() => document.getElementById("nokkelkode"));
    await lim(f, INN.galtSvar);
    sjekk(await vent(() => !knapp("Ta i bruk").disabled), "«Ta i bruk» er av for en innmelding");
    knapp("Ta i bruk").click();
    sjekk(await vent(() => document.querySelector(".kodefelt .feil"), 15000), "svaret med galt kode ga ingen feil under feltet");
    const feiltekst = document.querySelector(".kodefelt .feil")?.textContent;
    sjekk((await kall("nokkel_status")).v.venter === true, "venter ikke lenger etter svaret med galt kode");
    sjekk((await kall("kodenokkel_id")).v !== INN.id, "nøkkelen ble byttet med galt kode");

    await tøm(f);
    await lim(f, INN.svar);
    await vent(() => !knapp("Ta i bruk").disabled);
    knapp("Ta i bruk").click();
    sjekk(await vent(() => tekstFinnes("Du er med i Etaten."), 15000), "ikke med: " + document.querySelector(".vh")?.textContent);
    const id = (await kall("kodenokkel_id")).v;
    sjekk(id === INN.id, `nøkkel-ID ${id}, ikke Karis ${INN.id}`);
    sjekk(tekstFinnes("Etaten · nøkkelen er virksomhetens"), "rollen vises ikke");
    ut = { feiltekst };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
