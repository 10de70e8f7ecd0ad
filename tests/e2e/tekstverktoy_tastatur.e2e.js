// vindu: synlig
// The text tool driven as a person drives it, through GTK's own key events and
// the X clipboard: a hostile page copied in another program and pasted by
// Ctrl+V comes in cleaned; Ctrl+B and Ctrl+I toggle once (ours, not the
// engine's as well); «Kopier», pressed from the keyboard, leaves the cleaned
// text and its HTML for another program (read back by xclip), no name in either.
(async () => {
  const tast = (t, ctrl = false) => kall("test_tast", { tast: t, ctrl });
  const les = async (type) => (await kall("test_utklipp_les", { type })).v;
  const FIENDTLIG =
    '<html><head><script>window.lekket = "skript"</script></head><body>' +
    '<p onclick="window.lekket = 1"><b>Kari Nordmann</b> ringer om saken</p>' +
    '<img src="http://127.0.0.1:9/piksel.gif" onerror="window.lekket = \'bilde\'">' +
    '<p>Telefon 912 34 567, hilsen <i>saksbehandler</i></p></body></html>';
  /** Selects the first occurrence of `ord` in the editor. */
  const velg = (felt, ord) => {
    const gaa = document.createTreeWalker(felt, NodeFilter.SHOW_TEXT);
    for (let n = gaa.nextNode(); n; n = gaa.nextNode()) {
      const i = n.data.indexOf(ord);
      if (i < 0) continue;
      const r = document.createRange();
      r.setStart(n, i);
      r.setEnd(n, i + ord.length);
      getSelection().removeAllRanges();
      getSelection().addRange(r);
      return n;
    }
    return null;
  };
  const stil = (felt, ord) => {
    const n = [...felt.querySelectorAll("*")].reverse().find((e) => e.textContent.includes(ord));
    return n ? getComputedStyle(n) : null;
  };
  try {
    await e2eGodtaVilkar(vent, sov, knapp);
    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    const felt = await vent(() => document.querySelector(".rt-rik"));
    sjekk(felt, "det formaterte feltet kom ikke");

    // Copied in another program, pasted by the keyboard.
    sjekk(await kall("test_utklipp", { tekst: "Kari Nordmann ringer om saken\nTelefon 912 34 567, hilsen saksbehandler", html: FIENDTLIG }), "utklippstavlen ble ikke satt");
    felt.focus();
    getSelection().selectAllChildren(felt);
    getSelection().collapseToEnd();
    await tast("v", true);
    sjekk(await vent(() => felt.textContent.includes("912 34 567")), "Ctrl+V limte ikke inn: " + JSON.stringify(felt.textContent));
    await sov(300);
    sjekk(!/<(img|script)|onclick|onerror/i.test(felt.innerHTML), "innlimingen ikke renset: " + felt.innerHTML);
    sjekk(window.lekket === undefined, "en behandler i den limte siden kjørte: " + window.lekket);
    sjekk(Number(stil(felt, "Kari")?.fontWeight) >= 600, "fet skrift fra siden er borte: " + felt.innerHTML);

    // One toggle a key: the engine's own Ctrl+B and Ctrl+I would undo ours.
    for (const [t, prop, paa, av] of [["b", "fontWeight", (v) => Number(v) >= 600, (v) => Number(v) < 600], ["i", "fontStyle", (v) => v === "italic", (v) => v !== "italic"]]) {
      const ord = t === "b" ? "ringer" : "Telefon";
      sjekk(velg(felt, ord), `fant ikke «${ord}»`);
      sjekk(av(stil(felt, ord)?.[prop]), `«${ord}» var alt ${prop} ${stil(felt, ord)?.[prop]}`);
      await tast(t, true);
      sjekk(await vent(() => paa(stil(felt, ord)?.[prop]), 2000), `Ctrl+${t.toUpperCase()} ga ikke ${prop} på «${ord}»: ${felt.innerHTML}`);
      velg(felt, ord);
      await tast(t, true);
      sjekk(await vent(() => av(stil(felt, ord)?.[prop]), 2000), `Ctrl+${t.toUpperCase()} en gang til tok ikke bort ${prop} på «${ord}»: ${felt.innerHTML}`);
    }

    // «Kopier» from the keyboard, once the cleaning is done; another program reads what it left.
    sjekk(await vent(() => knapp("Kopier") && !knapp("Kopier").disabled, 20000), "«Kopier» er av");
    await kall("test_utklipp", { tekst: "før kopieringen" });
    knapp("Kopier").focus();
    await tast("Return");
    let klar = null;
    for (let t = 0; t < 10000 && !klar; t += 100) {
      const v = await les("UTF8_STRING");
      if (v && v !== "før kopieringen") klar = v;
      else await sov(100);
    }
    sjekk(typeof klar === "string", "utklippstavlen fikk ikke den rensede teksten (UTF8_STRING); meldingen: " + document.querySelector(".rt-melding")?.textContent);
    if (typeof klar === "string") {
      sjekk(/\[Person \d+\]/.test(klar) && /\[Telefon \d+\]/.test(klar), "koder mangler i den kopierte teksten: " + JSON.stringify(klar));
      sjekk(!/Kari|Nordmann|912 34 567/.test(klar), "et navn eller nummer står i den kopierte teksten: " + JSON.stringify(klar));
      sjekk(klar.includes("saksbehandler"), "vanlig tekst mangler i den kopierte teksten: " + JSON.stringify(klar));
    }
    const typer = (await les("TARGETS")) || "";
    sjekk(/text\/html/.test(typer), "den kopierte teksten har ingen text/html: " + typer);
    const html = await les("text/html");
    sjekk(html && /\[Person \d+\]/.test(html), "HTML-en mangler koden: " + html);
    sjekk(html && !/Kari|Nordmann|912 34 567|<script|onclick/i.test(html), "HTML-en holder et navn, et nummer eller et skript: " + html);
    sjekk(html && /<(b|strong)\b|font-weight:\s*(bold|[6-9]00)/i.test(html), "fet skrift er borte i HTML-en: " + html);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "tastatur og utklippstavle i tekstverktøyet");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
