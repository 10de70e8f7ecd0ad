// vindu: synlig
// Per pastes Kari's answer in «Nøkkel»: a tampered one leaves him waiting, the real one makes him a member.
(async () => {
  let ut = {};
  try {
    await tilStart();
    await åpneNokkel();
    knapp("Bli med i en virksomhet").click();
    const f = await vent(() => document.getElementById("nokkelkode"));
    const slutt = INN.svar.slice(-8);
    const galt = INN.svar.slice(0, -8) + [...slutt].map((c) => (c === "A" ? "B" : "A")).join("");
    await lim(f, galt);
    sjekk(await vent(() => !knapp("Ta i bruk").disabled), "«Ta i bruk» er av for en innmelding");
    knapp("Ta i bruk").click();
    sjekk(await vent(() => document.querySelector(".kodefelt .feil"), 15000), "galt svar ga ingen feil under feltet");
    const feiltekst = document.querySelector(".kodefelt .feil").textContent;
    sjekk((await kall("nokkel_status")).v.venter === true, "venter ikke lenger etter galt svar");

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
