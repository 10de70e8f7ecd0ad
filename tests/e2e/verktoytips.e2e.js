// vindu: synlig
// vindusbehandler: openbox
// Tooltips under the real pointer: the page shows a title's text after a rest
// and takes it away when the pointer leaves the window or a key is pressed;
// the window shows no tooltip of its own, which once stayed on screen after
// the pointer had left.
(async () => {
  const peker = e2ePeker();
  const tips = () => document.querySelector(".verktoytips");
  const gtkTips = async () => (await kall("test_kjor", { argv: ["sh", "gtktips.sh"] })).v === 0;
  const merke = () => document.querySelector("button.merke[title]");
  try {
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");
    await sov(500);
    if (!(await peker.kalibrer())) throw new Error("pekeren ble ikke funnet");

    // Each way away: what moves it, after the pointer has rested on the start screen's mark.
    const bort = [
      ["pekeren forlot vinduet", () => peker.xdotool("mousemove", Math.round(window.screenX + window.outerWidth + 200), 5)],
      ["en tast ble trykket", () => peker.xdotool("key", "shift")],
    ];
    for (const [når, gjør] of bort) {
      // The window taking focus as the pointer first comes may take a tip away: the pointer comes again, twice at most.
      let vist = false;
      for (let forsøk = 0; forsøk < 3 && !vist; forsøk++) {
        await peker.flytt(document.querySelector(".start-kort"), "et kort på startskjermen");
        await peker.flytt(merke(), "merket på startskjermen");
        vist = !!(await vent(() => tips()?.textContent === merke()?.title, 3000));
      }
      sjekk(vist, `siden viste ikke tipset «${merke()?.title}» (${når})`);
      sjekk(!(await gtkTips()), `vinduet viste et tips av sitt eget (${når})`);
      await gjør();
      sjekk(await vent(() => !tips(), 3000), `tipset ble stående etter at ${når}`);
      await sov(1200);
      sjekk(!tips() && !(await gtkTips()), `et tips sto på skjermen etter at ${når}`);
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "tipsene går når pekeren går");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
