// vindu: synlig
// vindusbehandler: openbox
// The buttons of a page laid over the start screen answer the real mouse (X
// pointer presses through GTK, which WebDriver clicks and DOM events skip):
// the text tool's top bar and the own-markings page, where the start screen's
// title bar once kept its window-drag area and took the presses.
(async () => {
  const peker = e2ePeker();
  const trykk = (el, hva) => peker.trykk(el, hva);
  const iTopp = (tekst) => [...document.querySelectorAll(".rt-topp button, .egne-topp button")].find((b) => b.textContent.trim().startsWith(tekst));
  try {
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");
    await sov(500);
    await peker.kalibrer();

    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    sjekk(await vent(() => iTopp("Kodeliste")), "tekstverktøyet kom ikke");
    await sov(500);
    // Each press and what it must do.
    const panel = () => iTopp("Vis panelet") || iTopp("Skjul panelet");
    const panelFør = panel()?.textContent.trim().split(" ")[0];
    const tilfeller = [
      ["Kodeliste", () => iTopp("Kodeliste")?.getAttribute("aria-pressed") === "true"],
      ["+", () => iTopp("110 %")],
      [`${panelFør} panelet`, () => panel() && !panel().textContent.trim().startsWith(panelFør)],
    ];
    // A busy machine may draw the bar anew under the pointer: a press nothing answered is tried again, twice at most.
    for (const [tekst, virket] of tilfeller) {
      let svarte = false;
      for (let forsøk = 0; forsøk < 3 && !svarte; forsøk++) {
        await trykk(iTopp(tekst), `«${tekst}»`);
        svarte = !!(await vent(virket, 3000));
      }
      sjekk(svarte, `«${tekst}» i tekstverktøyet svarte ikke på musen`);
    }
    await trykk(document.querySelector(".rt-topp .tilbake"), "«‹ Tilbake» i tekstverktøyet");
    sjekk(await vent(() => !document.querySelector(".rt-topp"), 3000), "«‹ Tilbake» i tekstverktøyet svarte ikke på musen");

    await kall("test_hendelse", { navn: "meny", nyttelast: "skjules-alltid" });
    sjekk(await vent(() => iTopp("Importer")), "«Egne merkinger» kom ikke");
    await sov(500);
    // «Importer …» opens the file chooser: the test answers it with nothing, and the page must have had the press.
    let fikk = false;
    iTopp("Importer")?.addEventListener("click", () => { fikk = true; }, { once: true });
    await kall("test_dialogsvar", { sti: "" });
    await trykk(iTopp("Importer"), "«Importer …»");
    sjekk(await vent(() => fikk, 3000), "«Importer …» svarte ikke på musen");
    await sov(300);
    await trykk(document.querySelector(".egne-topp .tilbake"), "«‹ Tilbake» i egne merkinger");
    sjekk(await vent(() => !document.querySelector(".egne-topp"), 3000), "«‹ Tilbake» i egne merkinger svarte ikke på musen");
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "knappene over startskjermen svarer på musen");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
