// vindu: synlig
// Ola gets the key in the welcome: the link pasted, the code typed in lower case without dashes.
(async () => {
  let ut = {};
  try {
    await godtaTilNokkelsteg();
    await tilHvem();
    knapp("Jeg har fått en nøkkelkode").click();
    sjekk(await vent(() => overskrift() === "Skriv inn nøkkelen"), "kode kom ikke");
    const f = await vent(() => document.getElementById("nokkelkode"));
    sjekk(document.activeElement === f, "feltet har ikke fokus");
    sjekk(INN.lenke.includes("%C3%98"), "lenken har ikke Ø URL-kodet");
    await lim(f, "Her er lenken: " + INN.lenke);
    sjekk(await vent(() => overskrift() === "Nøkkelen til Etaten", 15000), "pakken ble ikke lest: " + document.querySelector(".velkomst")?.textContent);
    const k = await vent(() => felt("Nøkkelkode"));
    sjekk(k.value === "", "feltet er ikke tømt");
    await skriv(k, INN.kode.replace(/-/g, "").toLowerCase());
    await tast("Return");
    sjekk(await vent(() => tekstFinnes("Du er med i Etaten."), 40000), "ikke med: " + document.body.textContent.slice(0, 300));
    const id = (await kall("kodenokkel_id")).v;
    sjekk(id === INN.id, `nøkkel-ID ${id}, ikke Karis ${INN.id}`);
    const status = (await kall("nokkel_status")).v;
    sjekk(status.rolle === "medlem" && status.virksomhet === "Etaten", "status: " + JSON.stringify(status));
    ut = { id };
  } catch (e) {
    fang(e);
  }
  await gi(ut);
})();
