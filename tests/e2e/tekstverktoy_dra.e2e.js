// vindu: synlig
// A hostile page dragged from another program's window (a GTK drag source
// moved by the X pointer) into the formatted editor comes in cleaned, as a
// paste does: no element or handler of the page, its handlers never run.
(async () => {
  const SIDE =
    '<div onmouseover="window.lekket = 1"><b>Per Hansen</b> og <a href="javascript:window.lekket=2">lenken</a></div>' +
    '<img src="http://127.0.0.1:9/x.gif" onerror="window.lekket = \'bilde\'"><script>window.lekket = "skript"</script>' +
    '<p style="position: fixed; color: rgb(200, 0, 0)">Telefon 912 34 567</p>';
  try {
    await e2eGodtaVilkar(vent, sov, knapp);
    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    const felt = await vent(() => document.querySelector(".rt-rik"));
    sjekk(felt, "det formaterte feltet kom ikke");
    await sov(300);
    const r = felt.getBoundingClientRect();
    const x = Math.round(window.screenX + r.left + Math.min(80, r.width / 2)), y = Math.round(window.screenY + r.top + Math.min(40, r.height / 2));
    const start = await kall("test_kjor", { argv: ["/usr/bin/python3", "drakilde.py", SIDE, "Per Hansen og lenken\nTelefon 912 34 567", String(x), String(y)] });
    sjekk(start.v === 0, "drakilden startet ikke: " + JSON.stringify(start));
    const kom = await vent(() => felt.textContent.includes("912 34 567"), 15000);
    sjekk(kom, `slippet kom ikke fram (mål ${x},${y}, vindu ${window.screenX},${window.screenY}): ` + JSON.stringify(felt.textContent));
    await sov(300);
    if (kom) {
      sjekk(felt.textContent.includes("Per Hansen"), "navnet kom ikke med: " + JSON.stringify(felt.textContent));
      sjekk(!/<(img|script|a)\b|onmouseover|onerror|javascript:|position/i.test(felt.innerHTML), "slippet ikke renset: " + felt.innerHTML);
      sjekk(/<b>|font-weight/.test(felt.innerHTML), "fet skrift er borte: " + felt.innerHTML);
    }
    sjekk(window.lekket === undefined, "en behandler i den slupne siden kjørte: " + window.lekket);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "en side dratt fra et annet program kommer renset inn");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
