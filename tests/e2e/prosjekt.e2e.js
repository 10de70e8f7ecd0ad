// The review remembers, in the real web view: a folder is scanned, one name is
// let stay, the source is closed; dropped again it opens at once (no pre-scan
// dialog), says «Fortsetter der du slapp.», the decision and its history entry
// are back, and a second delivery goes into the copy folder of the first.
(async () => {
  const tekstAv = (sel) => (document.querySelector(sel) || {}).textContent || "";
  const slipp = (sti) => {
    const dt = new DataTransfer();
    dt.setData("text/uri-list", "file://" + encodeURI(sti));
    window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
  };
  const lag = () => document.querySelector('.rg-fot [data-act="lag-kopier"]');
  const dialog = () => document.querySelector(".lv-dialog");
  const ferdigSkannet = async () => {
    const vises = await vent(() => document.querySelectorAll(".mv-fil").length === 2);
    sjekk(vises, "filene vises ikke: " + document.body.className + " «" + (document.querySelector("main")?.innerText || "").slice(0, 300) + "»");
    sjekk(await vent(() => !document.body.classList.contains("skanner"), 60000), "skanningen ble ikke ferdig");
    sjekk(await vent(() => lag() && !lag().disabled, 30000), "«Lag kopier» kan ikke trykkes");
  };
  /** The chip of Kari Nordmann in the delivery dialog: marked while she is hidden. */
  const kari = () => [...document.querySelectorAll(".lv-brikke")].find((b) => b.textContent.startsWith("Kari Nordmann"));
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    const mappe = await kall("test_lag_filer", {
      mappe: "saken",
      filer: [["notat.txt", "Kari Nordmann ringte om saken.\n"], ["brev.txt", "Hilsen Ola Hansen, Storgata 1.\n"]],
    });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));

    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");

    slipp(mappe.v);
    sjekk(await vent(() => document.querySelector('[aria-label="Før skanningen"]')), "«Før skanningen» kom ikke");
    [...document.querySelectorAll(".forvalg-valg input")][0].click();
    await sov(50);
    for (let i = 0; i < 4 && !knapp("Skann"); i++) {
      knapp("Neste")?.click();
      await sov(100);
    }
    knapp("Skann").click();
    await ferdigSkannet();

    // The first delivery, then one decision: Kari may stay.
    lag().click();
    sjekk(await vent(() => dialog()), "dialogen kom ikke");
    const lapp = dialog().querySelector('[data-lv="form"][value="lapp"]');
    lapp.checked = true;
    lapp.dispatchEvent(new Event("change", { bubbles: true }));
    document.querySelector('[data-lv="lag"]').click();
    sjekk(await vent(() => document.querySelector(".lv-ferdig"), 90000), "kopiene ble ikke laget: " + tekstAv(".lv-feil"));
    const første = tekstAv(".lv-ferdig");
    sjekk(/2 kopier er laget\./.test(første), "første levering: " + første);
    knapp("Tilbake til mappen").click();
    lag().click();
    sjekk(await vent(() => dialog() && kari()), "Kari står ikke i dialogen");
    kari().click();
    document.querySelector('[data-lv="lukk"]').click();
    sjekk(await vent(() => /^(Auto-lagret|Lagret)$/.test(tekstAv(".mv-lagring")), 5000), "lagringen: " + tekstAv(".mv-lagring"));
    await sov(900);

    // Closed and dropped again: no pre-scan dialog, the decision is back.
    document.querySelector('[data-act="hjem"]').click();
    sjekk(await vent(() => document.querySelectorAll(".start-kort").length === 3), "startskjermen kom ikke tilbake");
    slipp(mappe.v);
    await ferdigSkannet();
    sjekk(!document.querySelector('[aria-label="Før skanningen"]'), "«Før skanningen» kom ved gjenåpning");
    const toast = () => tekstAv(".mv-toast span");
    sjekk(await vent(() => toast().startsWith("Fortsetter der du slapp."), 10000), "meldingen: " + toast());
    document.querySelector('[data-act="endringer"]').click();
    sjekk(await vent(() => /La stå «Kari Nordmann»/.test(tekstAv(".mv-endringer")), 5000), "historikken: " + tekstAv(".mv-endringer"));
    document.querySelector('[data-act="endringer"]').click();

    lag().click();
    sjekk(await vent(() => dialog() && kari()), "Kari står ikke i dialogen etter gjenåpning");
    sjekk(kari() && !kari().classList.contains("på"), "Kari skjules igjen: " + (kari() && kari().className));
    document.querySelector('[data-lv="lag"]').click();
    sjekk(await vent(() => document.querySelector(".lv-ferdig"), 90000), "andre levering: " + tekstAv(".lv-feil"));
    const andre = tekstAv(".lv-ferdig");
    sjekk(/lagt i kopimappen fra sist/.test(andre), "andre levering: " + andre);
    sjekk(/saken-klar\//.test(andre) && !/saken-klar 2/.test(andre), "kopimappen: " + andre);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "prosjektet husket beslutningen");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
