// vindu: synlig
// vindusbehandler: openbox
// The popover of a word near the window's edges lies whole inside the window
// the page draws (its links «Gå gjennom alle …» were cut off at the bottom and
// the right): the blurred window is the popover's containing block, so it is
// placed from that window's corner and kept inside its edges.
(async () => {
  try {
    const linjer = Array.from({ length: 60 }, (_, i) => `Linje ${i + 1}: et langt avsnitt om saken, og til slutt ringte Kari Nordmann.`);
    const mappe = await kall("test_lag_filer", { mappe: "kant", filer: [["notat.txt", linjer.join("\n") + "\n"]] });
    sjekk(await e2eApneMappe(mappe.v, true), "mappen ble ikke åpnet");
    sjekk(await vent(() => !document.body.classList.contains("skanner") && document.querySelector(".doc .w.m"), 60000), "skanningen merket ingenting");
    await vent(() => !document.querySelector(".mv-vent"), 60000);
    sjekk((await kall("test_vindusstorrelse", { b: 1296, h: 900 })).v === true, "vinduet fikk ikke ny størrelse");
    await vent(() => Math.abs(window.innerWidth - 1296) < 40, 3000);
    await sov(500);
    const rulle = document.querySelector(".mv-rulle").getBoundingClientRect();
    const vindu = document.querySelector(".app-vindu").getBoundingClientRect();
    const pop = document.querySelector(".mv-pop");
    // The marks lowest in the view: the popover stands by a mark's first word.
    const merket = [...document.querySelectorAll(".doc .w.m.first")].filter((w) => { const r = w.getBoundingClientRect(); return r.bottom < rulle.bottom - 4 && r.top > rulle.top; });
    sjekk(merket.length > 0, "ingen merkede ord i visningen");
    const nederst = merket[merket.length - 1];
    const mus = (el, type) => { const r = el.getBoundingClientRect(); el.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 2, clientX: r.left + 2, clientY: r.top + 2 })); };
    for (const type of ["mousedown", "mouseup", "contextmenu"]) mus(nederst, type);
    await sov(200);
    sjekk(!pop.hidden, "popoveren kom ikke");
    const p = pop.getBoundingClientRect();
    const inni = (r) => r.left >= vindu.left && r.right <= vindu.right && r.top >= vindu.top && r.bottom <= vindu.bottom;
    sjekk(inni(p), `popoveren ${JSON.stringify(p)} går utenfor vinduet ${JSON.stringify(vindu)}`);
    const gå = [...pop.querySelectorAll("button")].find((b) => b.textContent.startsWith("Gå gjennom alle"));
    sjekk(gå && inni(gå.getBoundingClientRect()), "«Gå gjennom alle …» er kuttet: " + JSON.stringify(gå && gå.getBoundingClientRect()));
    // Over the word, not beside it: the popover stands above it, its left edge by the word's.
    const o = nederst.getBoundingClientRect();
    sjekk(p.bottom <= o.top && o.top - p.bottom < 20 && Math.abs(p.left - Math.max(vindu.left + 12, Math.min(o.left - 12, vindu.right - p.width - 12))) < 2, `popoveren står ikke ved ordet: ${JSON.stringify(p)} ved ${JSON.stringify(o)}`);
    // The lowest mark whose popover the page's edges let open below it: its last line of links lay under the window's bottom edge.
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
    await sov(100);
    const under = merket.filter((w) => w.getBoundingClientRect().bottom + 10 + p.height <= innerHeight - 12).pop();
    sjekk(under, "intet merke med plass under seg");
    for (const type of ["mousedown", "mouseup", "contextmenu"]) mus(under, type);
    await sov(200);
    const q = pop.getBoundingClientRect();
    const u = under.getBoundingClientRect();
    sjekk(!pop.hidden && (q.top >= u.bottom || q.bottom <= u.top) && inni(q), `popoveren ved ordet ${JSON.stringify(q)} går utenfor vinduet ${JSON.stringify(vindu)}`);
    const gåUnder = [...pop.querySelectorAll("button")].find((b) => b.textContent.startsWith("Gå gjennom alle"));
    sjekk(gåUnder && inni(gåUnder.getBoundingClientRect()), "«Gå gjennom alle …» er kuttet under ordet: " + JSON.stringify(gåUnder && gåUnder.getBoundingClientRect()));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "popoveren ligger hel i vinduet ved ordet");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
