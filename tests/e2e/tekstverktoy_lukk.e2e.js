// vindu: synlig
// Closing the window with unsaved text in the text tool asks by the system
// dialog: «Avbryt» keeps the window and the text, «Forkast» stores the book
// of labels and lets the window close (the run then ends by itself).
// etter: test -s "$XDG_DATA_HOME/no.vuzuv.app/ror/tekstrens.bok"
(async () => {
  const FORKAST = "Teksten er ikke lagret i Vuzuv. Vil du forkaste den?";
  const melding = async (knapp) => (await kall("test_melding", knapp ? { knapp } : {}));
  try {
    await e2eGodtaVilkar(vent, sov, knapp);
    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    const felt = await vent(() => document.querySelector(".rt-rik"));
    sjekk((await kall("test_utklipp", { tekst: "Kari Nordmann ringte fra 912 34 567." })).v, "utklippstavlen ble ikke satt");
    felt.focus();
    await kall("test_tast", { tast: "v", ctrl: true });
    sjekk(await vent(() => felt.textContent.includes("912 34 567")), "Ctrl+V limte ikke inn");
    sjekk(await vent(() => knapp("Kopier") && !knapp("Kopier").disabled, 20000), "rensingen ble ikke ferdig");

    // The close button: the question comes, «Avbryt» keeps everything.
    await kall("test_lukk");
    let m = null;
    for (let t = 0; t < 5000 && !m; t += 50) { m = (await melding()).v; if (!m) await sov(50); }
    sjekk(m && m.tekst === FORKAST, "spørsmålet kom ikke: " + JSON.stringify(m));
    sjekk(m && m.knapper.includes("Avbryt") && m.knapper.includes("Forkast"), "knappene: " + JSON.stringify(m && m.knapper));
    if (!m) throw new Error("ingen dialog");
    await melding("Avbryt");
    await sov(800);
    sjekk(!(await melding()).v, "dialogen står der fortsatt");
    sjekk(document.querySelector(".rt-rik")?.textContent.includes("Kari Nordmann"), "teksten er borte etter «Avbryt»");
    if (feil.length) return ferdig(false, feil.join("; "));

    // Again, and «Forkast»: the window closes; `etter` finds the stored book.
    await kall("test_lukk");
    m = null;
    for (let t = 0; t < 5000 && !m; t += 50) { m = (await melding()).v; if (!m) await sov(50); }
    if (!m) return ferdig(false, "spørsmålet kom ikke andre gang");
    await melding("Forkast");
    await sov(8000);
    await ferdig(false, "vinduet lukket seg ikke etter «Forkast»");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
