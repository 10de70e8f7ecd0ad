// vindu: synlig
// The menu's shortcuts reach the page from the keyboard: Ctrl+O opens the folder
// chooser (answered by the test) and its folder comes to «Før skanningen»;
// Ctrl+, opens the settings.
(async () => {
  const tast = (t, ctrl = true) => kall("test_tast", { tast: t, ctrl });
  try {
    const mappe = await kall("test_lag_filer", { mappe: "saken", filer: [["notat.txt", "Kari Nordmann ringte.\n"]] });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");

    await kall("test_dialogsvar", { sti: mappe.v });
    sjekk((await tast("o")).v === true, "tasten ble ikke sendt");
    sjekk(await vent(() => document.querySelector('[aria-label="Før skanningen"]')), "Ctrl+O åpnet ikke mappen");
    sjekk((document.querySelector('[aria-label="Før skanningen"]')?.textContent || "").includes("saken"), "mappen i dialogen");
    knapp("Avbryt")?.click();
    sjekk(await vent(() => !document.querySelector('[aria-label="Før skanningen"]')), "«Før skanningen» ble ikke lukket");

    await tast("comma");
    sjekk(await vent(() => [...document.querySelectorAll("h2, h1")].some((e) => e.textContent.trim() === "Innstillinger")), "Ctrl+, åpnet ikke innstillingene");
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "snarveiene nådde siden");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
