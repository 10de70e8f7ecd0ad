// vindu: synlig
// vindusbehandler: openbox
// What the review screen hides stays hidden in the real web view: a style's own
// display put the empty «Valgte ord» bar as a white bar over the bottom of every
// document (the page's own engine, not jsdom, decides what [hidden] shows).
(async () => {
  try {
    const linjer = Array.from({ length: 80 }, (_, i) => `Linje ${i + 1}: Kari Nordmann ringte om saken.`);
    const mappe = await kall("test_lag_filer", { mappe: "lang", filer: [["notat.txt", linjer.join("\n") + "\n"]] });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));
    sjekk(await e2eApneMappe(mappe.v, false), "mappen ble ikke åpnet");
    const rulle = await vent(() => document.querySelector(".doc .w") && document.querySelector(".mv-rulle"), 20000);
    sjekk(rulle, "dokumentet vises ikke");
    // The start's intro covers the window for its first seconds.
    sjekk(await vent(() => !document.getElementById("intro"), 10000), "introen ble liggende");
    await sov(500);
    const skjulte = [...document.querySelectorAll(".gjennomgang [hidden]")];
    sjekk(skjulte.some((e) => e.classList.contains("mv-multi")), "«Valgte ord»-linjen finnes ikke skjult");
    const synlige = skjulte.filter((e) => getComputedStyle(e).display !== "none").map((e) => `${e.className} (${getComputedStyle(e).display})`);
    sjekk(synlige.length === 0, "skjult, men vises: " + synlige.join(", "));
    // Along the bottom of the document, the pointer meets the document and nothing laid over it.
    const r = rulle.getBoundingClientRect();
    const over = [0.25, 0.5, 0.75].flatMap((x) => [8, 20, 32].map((y) => document.elementFromPoint(r.left + r.width * x, r.bottom - y)))
      .filter((e) => e && !rulle.contains(e)).map((e) => e.className || e.tagName);
    sjekk(over.length === 0, "over dokumentets nederste kant ligger: " + [...new Set(over)].join(", "));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "det skjulte er skjult, og ingenting ligger over dokumentet");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
