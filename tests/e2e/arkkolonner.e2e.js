// vindu: synlig
// vindusbehandler: openbox
// The sheet view in the real web view: columns as wide as the values they show
// (they were all 64 px, a name or an identity number cut off), and a column
// widened by dragging its header's right edge.
// før: mkdir -p "$HOME/Ark" && /usr/bin/python3 -c 'import openpyxl, sys; b = openpyxl.Workbook(); a = b.active; [a.append(r) for r in [("Navn", "Fødselsnummer", "Telefon"), ("Kari Nordmann-Kristiansen", "01017012345", "912 34 567"), ("Ola Hansen", "15057512345", "987 65 432")]]; b.save(sys.argv[1])' "$HOME/Ark/søkere.xlsx"
(async () => {
  try {
    const mappe = (await kall("test_lag_filer", { mappe: "Ark", filer: [] })).v;
    sjekk(await e2eApneMappe(mappe, false), "mappen ble ikke åpnet");
    const celle = (tekst) => [...document.querySelectorAll(".xl-tabell td")].find((td) => td.textContent === tekst);
    sjekk(await vent(() => celle("Kari Nordmann-Kristiansen"), 20000), "arket vises ikke");
    await sov(300);
    // The last column runs over the empty cells to its right, as in Excel.
    for (const tekst of ["Kari Nordmann-Kristiansen", "01017012345"]) {
      const td = celle(tekst);
      sjekk(td.scrollWidth <= td.clientWidth, `«${tekst}» får ikke plass: ${td.scrollWidth} px i ${td.clientWidth} px`);
    }
    const th = [...document.querySelectorAll(".xl-hode th")].find((t) => t.textContent === "A");
    const kant = th.querySelector(".xl-dra");
    const r = kant.getBoundingClientRect();
    sjekk(r.width > 0 && Math.abs(r.right - th.getBoundingClientRect().right) < 2, "kanten står ikke ved kolonnens høyre side");
    const før = th.getBoundingClientRect().width;
    const b = celle("01017012345").getBoundingClientRect().left;
    const mus = (type, x, mål = window) => mål.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0, clientX: x, clientY: r.top + 5 }));
    mus("mousedown", r.left + 2, kant);
    mus("mousemove", r.left + 62);
    mus("mouseup", r.left + 62);
    await sov(100);
    const etter = th.getBoundingClientRect().width;
    sjekk(Math.abs(etter - før - 60) < 2, `kolonnen ble ${etter} px bred, ikke ${før + 60}`);
    sjekk(Math.abs(celle("01017012345").getBoundingClientRect().left - b - 60) < 2, "kolonnen til høyre flyttet seg ikke med");
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "kolonnene viser verdiene og kan dras bredere");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
