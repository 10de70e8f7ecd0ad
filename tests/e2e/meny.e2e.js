// vindu: synlig
// The file menu of a window run: its items in order, the state commands and
// their edge cases, and the settings commands through the real shell.
(async () => {
  const meny = async () => (await kall("test_meny")).v;
  const punkt = async (id) => (await meny()).find((p) => p.id === id);
  try {
    // The start screen sets the menu's state when it mounts: let it do so first.
    for (let i = 0; i < 100 && !document.querySelector("main.app"); i++) await new Promise((r) => setTimeout(r, 100));
    await new Promise((r) => setTimeout(r, 500));
    const m = await meny();
    const ider = m.map((p) => p.id).join(" ");
    sjekk(ider === "apne-mappe apne-dokument apne-prosjekt nylige - lagre lagre-som nytt-prosjekt - eksporter eksporter-fil - rens-tekst skjules-alltid tilbake - lukk-mappe innstillinger - - avslutt", "rekkefølge: " + ider);
    // Before the terms are accepted only «Avslutt» answers; after, the page's own items too.
    const aktiveNå = async () => (await meny()).filter((p) => p.id !== "-" && p.aktiv).map((p) => p.id).join(" ");
    await kall("meny_vilkar", { godtatt: false });
    const før = await aktiveNå();
    sjekk(før === "avslutt", "aktive før vilkårene: " + før);
    await kall("meny_vilkar", { godtatt: true });
    const aktive = await aktiveNå();
    sjekk(aktive === "apne-mappe apne-dokument apne-prosjekt rens-tekst skjules-alltid tilbake innstillinger avslutt", "aktive: " + aktive);
    sjekk(m[0].tekst === "Åpne mappe …" && m[0].snarvei === "<Primary>o", "første: " + JSON.stringify(m[0]));
    sjekk(m.find((p) => p.id === "innstillinger").snarvei === "<Primary>comma", "innstillinger-snarvei");

    await kall("meny_tilstand", { mappeApen: true });
    await kall("meny_utvalg", { antall: 0 });
    sjekk((await punkt("eksporter-fil")).tekst === "Eksporter denne filen …", "utvalg 0");
    await kall("meny_utvalg", { antall: 1 });
    sjekk((await punkt("eksporter-fil")).tekst === "Eksporter den valgte filen …", "utvalg 1");
    await kall("meny_utvalg", { antall: 5 });
    sjekk((await punkt("eksporter-fil")).tekst === "Eksporter de 5 valgte filene …", "utvalg 5");
    await kall("meny_prosjekt", { aktiv: true });
    sjekk((await punkt("lagre-som")).aktiv && (await punkt("lagre")).aktiv, "prosjekt aktivt");
    await kall("meny_tilstand", { mappeApen: false });
    const etter = await meny();
    sjekk(etter.find((p) => p.id === "eksporter-fil").tekst === "Eksporter denne filen …", "tilstand false gir første tekst tilbake");
    sjekk(!etter.find((p) => p.id === "lagre-som").aktiv && !etter.find((p) => p.id === "nytt-prosjekt").aktiv && !etter.find((p) => p.id === "lagre").aktiv, "tilstand false slår av");

    const rader = Array.from({ length: 12 }, (_, i) => ["p" + i, i === 0 ? "_Prosjekt <b>én</b>" : "Prosjekt " + i]);
    await kall("meny_nylige", { rader });
    const nylige = await punkt("nylige");
    sjekk(nylige.aktiv && nylige.under.length === 10 && nylige.under[0].id === "nylig:p0" && nylige.under[9].id === "nylig:p9", "nylige 12: " + JSON.stringify(nylige));
    sjekk(nylige.under[0].tekst === "_Prosjekt <b>én</b>", "navnet er ren tekst");
    await kall("meny_nylige", { rader: [] });
    const tom = await punkt("nylige");
    sjekk(!tom.aktiv && tom.under.length === 0, "nylige tom: " + JSON.stringify(tom));
    const galt = await kall("meny_nylige", { rader: [["a"]] });
    sjekk(!galt.ok, "nylige med halvt par: " + JSON.stringify(galt));

    sjekk((await kall("innstillinger_les")).v === "{}", "innstillinger før første lagring");
    sjekk((await kall("innstillinger_skriv", { json: "{\"a\":1}" })).ok, "skriv");
    sjekk((await kall("innstillinger_les")).v === "{\"a\":1}", "les tilbake");
    const ikkeObjekt = await kall("innstillinger_skriv", { json: "[]" });
    sjekk(!ikkeObjekt.ok && ikkeObjekt.v === "Innstillingene må være et objekt.", "[]: " + JSON.stringify(ikkeObjekt));
    for (const [k, a] of [["lesing_pagar", { paa: true }], ["lesing_pagar", { paa: false }], ["dra_omraade", { paa: true }],
      ["dra_flater", { dra: [[0, 0, 1100, 48.5]], ikke: [] }], ["avslutning_ulagret", { ulagret: false }], ["avslutning_spor", { venter: false }]]) {
      const s = await kall(k, a);
      sjekk(s.ok && s.v === null, k + ": " + JSON.stringify(s));
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "menyen virker");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
