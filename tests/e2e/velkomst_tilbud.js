// vindu: synlig
// A link opened on Lise's desktop hands the running program Kari's package
// (the harness stands in for the desktop): the offer asks what Etaten is to
// her, «Senere» closes it; offered again, she adds it as a collaboration key.
(async () => {
  let ut = {};
  try {
    await tilStart();
    const egen = (await kall("kodenokkel_id")).v;
    const tittel = () => document.querySelector(".pakketilbud h2")?.textContent;
    const tilby = async () => {
      const svar = await kall("test_tilby_pakke", { tekst: "Åpnet fra lenken " + INN.lenke });
      sjekk(svar.ok && svar.v === "Etaten", "tilbudet: " + JSON.stringify(svar));
      sjekk(await vent(() => tittel() === "Nøkkelen til Etaten", 15000), "tilbudet vises ikke: " + tittel());
    };
    await tilby();
    sjekk(document.querySelector('.pakketilbud [role="radiogroup"]'), "valget mellom medlem og samarbeid mangler");
    knapp("Senere").click();
    sjekk(await vent(() => !document.querySelector(".pakketilbud")), "«Senere» lukket ikke tilbudet");

    await tilby();
    const kode = await vent(() => felt("Nøkkelkode"));
    await skriv(kode, INN.kode);
    sjekk(knapp("Ta i bruk").disabled, "«Ta i bruk» er på før valget");
    [...document.querySelectorAll('.pakketilbud [role="radio"]')].find((b) => b.textContent.startsWith("Vi samarbeider med Etaten")).click();
    await vent(() => !knapp("Ta i bruk").disabled);
    kode.focus();
    await tast("Return");
    sjekk(await vent(() => !document.querySelector(".pakketilbud"), 40000), "tilbudet lukket seg ikke: " + document.querySelector(".pakketilbud")?.textContent);
    const status = (await kall("nokkel_status")).v;
    sjekk(status.rolle === "eier" && status.samarbeid.some((s) => s.virksomhet === "Etaten" && s.id === INN.id), "status: " + JSON.stringify(status));
    sjekk((await kall("kodenokkel_id")).v === egen, "Lises egen nøkkel ble byttet");
    ut = { egen };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
