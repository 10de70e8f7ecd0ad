// vindu: synlig
// An «Skjules alltid» list these keys cannot open: the text tool says so,
// refuses «Kopier» (the clipboard keeps what another program left there, as
// xclip reads it), and the file stays byte for byte as it was.
// før: mkdir -p "$XDG_DATA_HOME/no.vuzuv.app/ror" && printf 'VZ1.ikke-et-hvelv.\001\002' >"$XDG_DATA_HOME/no.vuzuv.app/ror/skjules-alltid.liste" && cp "$XDG_DATA_HOME/no.vuzuv.app/ror/skjules-alltid.liste" "$HOME/liste.for"
// etter: cmp "$XDG_DATA_HOME/no.vuzuv.app/ror/skjules-alltid.liste" "$HOME/liste.for"
(async () => {
  const les = async (type) => (await kall("test_utklipp_les", { type })).v;
  try {
    await e2eGodtaVilkar(vent, sov, knapp);
    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    const felt = await vent(() => document.querySelector(".rt-rik"));
    sjekk(felt, "det formaterte feltet kom ikke");
    sjekk((await kall("test_utklipp", { tekst: "Kari Nordmann har telefon 912 34 567" })).v, "utklippstavlen ble ikke satt");
    felt.focus();
    await kall("test_tast", { tast: "v", ctrl: true });
    sjekk(await vent(() => felt.textContent.includes("912 34 567")), "Ctrl+V limte ikke inn");
    sjekk(await vent(() => document.body.textContent.includes("Listen «Skjules alltid» kunne ikke låses opp."), 20000), "verktøyet sier ikke at listen ikke kunne låses opp");

    sjekk(await vent(() => knapp("Kopier") && !knapp("Kopier").disabled, 20000), "«Kopier» er av");
    await kall("test_utklipp", { tekst: "før kopieringen" });
    knapp("Kopier").focus();
    await kall("test_tast", { tast: "Return" });
    const nekt = "Listen «Skjules alltid» kunne ikke låses opp, så teksten er ikke kopiert.";
    sjekk(await vent(() => document.querySelector(".rt-melding")?.textContent === nekt), "kopieringen ble ikke nektet: " + document.querySelector(".rt-melding")?.textContent);
    await sov(300);
    const igjen = await les("UTF8_STRING");
    sjekk(igjen === "før kopieringen", "utklippstavlen ble endret: " + JSON.stringify(igjen));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "en ulesbar «Skjules alltid» nekter kopiering og står urørt");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
