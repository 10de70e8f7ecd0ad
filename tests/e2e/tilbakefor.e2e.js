// vindu: synlig
// før: mkdir -p "$HOME/sak" && printf 'Kari Nordmann ringte fra 99887766.\n' >"$HOME/sak/notat.txt" && "$VUZUV_BIN" rens "$HOME/sak" --godta-vilkar --uten-prosjekt --kodeform full --stille >/dev/null && ! grep -q "Kari Nordmann" "$HOME/sak-klar/notat.txt"
// etter: grep -q "Kari Nordmann ringte fra 99887766" "$HOME/sak-tilbake/notat.txt"
// Restore from the window: the command line made a coded copy folder; the
// «Tilbakefør» card chooses it (the folder dialog answered by the test), the
// panel says what came back with the warning, and the restored folder holds
// the name again.
(async () => {
  try {
    const tekst = (await e2eTilbakeforFraVinduet("sak-klar")) ?? "";
    sjekk(/Tilbakeført/.test(tekst), "overskriften: " + tekst);
    sjekk(/sak-tilbake/.test(tekst) && /\d+ filer tilbakeført, 2 koder byttet tilbake\./.test(tekst), "sammendraget: " + tekst);
    sjekk(/Det tilbakeførte har personopplysningene i seg igjen\./.test(tekst), "advarselen: " + tekst);
    sjekk(!/gikk ikke/.test(tekst), "feil: " + tekst);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "kopimappen ble tilbakeført fra vinduet");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
