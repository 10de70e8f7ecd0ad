// før: cp -a ../../eksempler/sak "$HOME/sak" && "$VUZUV_BIN" rens "$HOME/sak" --godta-vilkar --uten-prosjekt --kodeform kort --stille >/dev/null
// etter: for f in notat.txt melding.eml vedtak.docx klientliste.xlsx; do cmp "$HOME/sak/$f" "$HOME/sak-tilbake/$f" || exit 1; done
// The sample case restored from the window: the command line made its copies
// in short codes, the «Tilbakefør» card restores them, and the plain text,
// the e-mail and the Office files come back byte for byte, with no code left
// unrestored.
(async () => {
  try {
    const tekst = (await e2eTilbakeforFraVinduet("sak-klar")) ?? "";
    sjekk(/Tilbakeført/.test(tekst) && /\d+ filer tilbakeført, \d+ koder(?: og \d+ sladdede områder)? byttet tilbake\./.test(tekst), "sammendraget: " + tekst);
    sjekk(!/gikk ikke|ikke ført tilbake|står ikke i kodelisten/.test(tekst), "noe ble ikke tilbakeført: " + tekst);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "eksempelsaken ble tilbakeført fra vinduet");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
