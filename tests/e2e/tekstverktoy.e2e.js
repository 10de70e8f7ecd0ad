// vindu: synlig
// The text tool in the real web view: a hostile page pasted and dropped into
// the formatted editor comes in cleaned (its handlers never run, nothing is
// fetched), the text is cleaned with labels, and formatting survives.
(async () => {
  const knapp = (tekst) => [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === tekst);
  const FIENDTLIG =
    '<html><head><style>p{color:red}</style><script>window.lekket = "skript"</script></head><body>' +
    '<p onclick="window.lekket = 1" style="position: fixed; font-weight: bold">Kari Nordmann</p>' +
    '<img src="http://127.0.0.1:9/piksel.gif" onerror="window.lekket = \'bilde\'">' +
    '<svg onload="window.lekket = \'svg\'"><text>SVG</text></svg>' +
    '<table><tr><td>Telefon</td><td>912 34 567</td></tr></table>' +
    '<iframe srcdoc="<script>parent.lekket = 3</script>"></iframe></body></html>';
  const data = (html, tekst) => {
    const d = new DataTransfer();
    d.setData("text/html", html);
    d.setData("text/plain", tekst);
    return d;
  };
  try {
    // Terms, then the text tool from its card.
    await e2eGodtaVilkar(vent, sov, knapp);
    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    const felt = await vent(() => document.querySelector(".rt-rik"));
    sjekk(felt, "det formaterte feltet kom ikke");

    // Paste at the caret.
    felt.focus();
    const sel = getSelection();
    sel.selectAllChildren(felt);
    sel.collapseToEnd();
    felt.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data(FIENDTLIG, "Kari Nordmann\nTelefon\t912 34 567"), bubbles: true, cancelable: true }));
    await vent(() => felt.textContent.includes("912 34 567"));
    await sov(400);
    sjekk(felt.textContent.includes("Kari Nordmann") && felt.textContent.includes("Telefon\t912 34 567"), "limt inn: " + JSON.stringify(felt.textContent));
    sjekk(!/<(img|svg|script|style|iframe|table|td)|onclick|onerror|onload|position/i.test(felt.innerHTML), "ikke renset: " + felt.innerHTML);
    sjekk(/font-weight: bold/.test(felt.innerHTML), "fet skrift er borte: " + felt.innerHTML);
    sjekk(window.lekket === undefined, "en behandler i den limte siden kjørte: " + window.lekket);

    // A drop is cleaned as a paste.
    const r = felt.getBoundingClientRect();
    const slipp = new DragEvent("drop", { dataTransfer: data('<b onmouseover="window.lekket=4">Per Hansen</b><img src=x onerror="window.lekket=5">', "Per Hansen"), bubbles: true, cancelable: true, clientX: r.left + 60, clientY: r.bottom - 20 });
    felt.dispatchEvent(slipp);
    await vent(() => felt.textContent.includes("Per Hansen"));
    await sov(300);
    sjekk(slipp.defaultPrevented, "slippet ble ikke tatt av feltet");
    sjekk(!/<img|onmouseover|onerror/i.test(felt.innerHTML), "slippet ikke renset: " + felt.innerHTML);
    sjekk(window.lekket === undefined, "en behandler i slippet kjørte: " + window.lekket);

    // The cleaned view labels the name; the marks are painted as highlights where the engine has them.
    sjekk(await vent(() => knapp("Renset") && !knapp("Renset").disabled), "«Renset» er av");
    if (window.CSS && CSS.highlights) sjekk(await vent(() => CSS.highlights.has("rt-funn")), "markeringene er ikke malt");
    knapp("Renset").click();
    const renset = await vent(() => document.querySelector('textarea[aria-label="Renset tekst"]'));
    sjekk(renset && (await vent(() => /\[Person \d+\]/.test(renset.value))), "renset: " + (renset && renset.value));
    sjekk(renset && !renset.value.includes("Kari Nordmann"), "navnet står i den rensede teksten: " + (renset && renset.value));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "tekstverktøyet renser innlimt og sluppet HTML");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
