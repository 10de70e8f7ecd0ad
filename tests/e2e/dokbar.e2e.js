// vindu: synlig
// vindusbehandler: openbox
// The document bar above a Word file stays one line, its «Vis kopien» inside
// it, as the window is made narrower under a window manager (it wrapped at 1,296 px).
// før: mkdir -p "$HOME/Smal sak" && /usr/bin/python3 -c 'import docx, sys; d = docx.Document(); d.add_paragraph("Kari Nordmann ringte om vedtaket."); d.save(sys.argv[1])' "$HOME/Smal sak/Vedtak om tildeling av kommunal bolig, endelig versjon.docx"
(async () => {
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");
    // The folder the «før» step wrote with python-docx.
    const mappe = (await kall("test_lag_filer", { mappe: "Smal sak", filer: [] })).v;
    const dt = new DataTransfer();
    dt.setData("text/uri-list", "file://" + encodeURI(mappe));
    window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
    sjekk(await vent(() => document.querySelector('[aria-label="Før skanningen"]')), "«Før skanningen» kom ikke");
    [...document.querySelectorAll(".forvalg-valg input")][1].click();
    await sov(50);
    knapp("Åpne").click();
    const bar = await vent(() => document.querySelector(".mv-dokbar .mv-kopihint button") && document.querySelector(".mv-dokbar"), 20000);
    sjekk(bar, "dokumentlinjen kom ikke");
    sjekk(await vent(() => document.querySelector(".mv-slor"), 20000), "Word-filen viser ikke «Slør»");
    // The widest window gives the bar's one line; narrower ones must keep it.
    let enLinje = 0;
    for (const bredde of [1600, 1296, 1100]) {
      sjekk((await kall("test_vindusstorrelse", { b: bredde, h: 900 })).v === true, "vinduet fikk ikke ny størrelse");
      await vent(() => Math.abs(window.innerWidth - bredde) < 40, 3000);
      await sov(400);
      const b = bar.getBoundingClientRect();
      const kopi = bar.querySelector(".mv-kopihint button").getBoundingClientRect();
      enLinje ||= b.height;
      sjekk(b.height <= enLinje + 1, `ved ${window.innerWidth} px er linjen ${b.height} px høy, ikke ${enLinje}`);
      sjekk(kopi.width > 0 && kopi.right <= b.right && kopi.top >= b.top && kopi.bottom <= b.bottom, `ved ${window.innerWidth} px står «Vis kopien» utenfor linjen`);
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "dokumentlinjen holder seg på én linje");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
