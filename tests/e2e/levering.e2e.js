// vindu: synlig
// før: /usr/bin/python3 levering.py lag
// etter: /usr/bin/python3 levering.py sjekk klar
// etter: /usr/bin/python3 levering.py logg
// Delivery from the review screen in the real web view: a folder of a text
// file and a Word document is scanned, «Lag 2 kopier» opens the dialog, the
// trial finds the copies clean, labels are chosen and the copies are made;
// the after-step reads them back with its own readers. Then one change, the
// history panel, and the change logs saved through the host's save dialog.
(async () => {
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    const mappe = await kall("test_lag_filer", { mappe: "levering", filer: [] });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));

    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");

    const dt = new DataTransfer();
    dt.setData("text/uri-list", "file://" + encodeURI(mappe.v));
    window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
    sjekk(await vent(() => document.querySelector('[aria-label="Før skanningen"]')), "«Før skanningen» kom ikke");
    [...document.querySelectorAll(".forvalg-valg input")][0].click();
    await sov(50);
    for (let i = 0; i < 4 && !knapp("Skann"); i++) {
      knapp("Neste")?.click();
      await sov(100);
    }
    knapp("Skann").click();
    sjekk(await vent(() => document.querySelectorAll(".mv-fil").length === 2), "filene vises ikke");
    sjekk(await vent(() => !document.body.classList.contains("skanner"), 60000), "skanningen ble ikke ferdig");
    const lag = () => document.querySelector('.rg-fot [data-act="lag-kopier"]');
    sjekk(await vent(() => lag() && !lag().disabled, 30000), "«Lag kopier» kan ikke trykkes");
    sjekk(lag().textContent === "Lag 2\u00a0kopier", "knappen: " + lag().textContent);
    lag().click();

    const dialog = () => document.querySelector(".lv-dialog");
    sjekk(await vent(() => dialog()), "dialogen kom ikke");
    sjekk(dialog().querySelector(".dialog-tittel").textContent === "Før kopiene lages", "tittelen");
    const lapp = dialog().querySelector('[data-lv="form"][value="lapp"]');
    lapp.checked = true;
    lapp.dispatchEvent(new Event("change", { bubbles: true }));
    const boks = () => (document.querySelector(".lv-provebox") || {}).textContent || "";
    sjekk(await vent(() => /Kontrollen fant ikke noe/.test(boks()), 60000), "prøven: " + boks());
    const fjernes = document.querySelector(".lv-fjernes").textContent;
    sjekk(/Kari Nordmann/.test(fjernes), "«Dette fjernes»: " + fjernes);

    document.querySelector('[data-lv="lag"]').click();
    const ferdigDialog = () => document.querySelector(".lv-ferdig");
    sjekk(await vent(() => ferdigDialog() || document.querySelector(".lv-feil"), 90000), "kopiene ble ikke laget");
    const tekst = (ferdigDialog() || document.querySelector(".lv-feil") || {}).textContent || "";
    sjekk(/2 kopier er laget\. Originalene ligger urørt\./.test(tekst), "ferdig: " + tekst);
    sjekk(/levering-klar\//.test(tekst), "mappen: " + tekst);
    sjekk(/Kopiene har bare merkelapper\./.test(tekst), "formen: " + tekst);
    knapp("Tilbake til mappen").click();
    sjekk(!ferdigDialog(), "ferdig-dialogen ble stående");

    // One change from the dialog's chips, then the history and both logs through the host's save dialog.
    lag().click();
    sjekk(await vent(() => dialog()), "dialogen kom ikke igjen");
    [...document.querySelectorAll(".lv-brikke")].find((b) => b.textContent.startsWith("Kari Nordmann")).click();
    document.querySelector('[data-lv="lukk"]').click();
    await sov(900);
    document.querySelector('[data-act="endringer"]').click();
    const panel = () => (document.querySelector(".mv-endringer") || {}).textContent || "";
    sjekk(/La stå «Kari Nordmann»/.test(panel()), "historikken: " + panel());
    sjekk(await vent(() => document.querySelector('[data-hk="eksport"]')), "ingen «Eksporter»: " + panel());
    document.querySelector('[data-hk="eksport"]').click();
    const toast = () => (document.querySelector(".mv-toast span") || {}).textContent || "";
    const hjem = mappe.v.replace(/\/levering$/, "");
    for (const [art, type, sti, navn] of [["delbar", "csv", "delbar.txt", "delbar.csv"], ["sensitiv", "pdf", "sensitiv.pdf", "sensitiv.pdf"]]) {
      await kall("test_dialogsvar", { sti: `${hjem}/${sti}` });
      document.querySelector(`[data-hk="logg"][data-art="${art}"][data-type="${type}"]`).click();
      sjekk(await vent(() => toast() === `Lagret ${navn}.`, 10000), `${art} ${type}: ` + toast());
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "kopiene ble laget fra vinduet");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
