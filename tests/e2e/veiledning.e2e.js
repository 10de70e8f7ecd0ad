// vindu: synlig
// Guided review in the real web view: three text files with Kari. A review with
// `fly` on hides all three at once and one undo takes it back; a review of the
// unresolved places goes back with "Forrige", replaces the decision and ends with
// Esc, and one undo takes the whole review back.
(async () => {
  const h = window.webkit.messageHandlers.vuzuv;
  const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
  const ferdig = (ok, melding) => kall("test_ferdig", { ok, melding });
  const sov = (ms) => new Promise((r) => setTimeout(r, ms));
  const feil = [];
  const sjekk = (betingelse, tekst) => { if (!betingelse) feil.push(tekst); };
  const vent = async (f, ms = 8000) => { for (let t = 0; t < ms && !f(); t += 20) await sov(20); return f(); };
  const knapp = (tekst) => [...document.querySelectorAll("button")].find((b) => b.textContent.trim().startsWith(tekst));
  const mus = (el, type, button = 0, x, y) => {
    const r = el.getBoundingClientRect ? el.getBoundingClientRect() : { left: 0, top: 0 };
    el.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button, clientX: x ?? r.left + 2, clientY: y ?? r.top + 2 }));
  };
  const tast = (key, ekstra = {}) => window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...ekstra }));
  const toast = () => (document.querySelector(".mv-toast span") || {}).textContent || "";
  const tall = () => (document.querySelector(".mv-gj .gj-tall") || {}).textContent || "";
  // The bar's question once the view has moved to the place.
  const fremme = (n) => tall() === n && !/^Videre til/.test((document.querySelector(".mv-gj .gj-spm") || {}).textContent || "Videre til");
  const kari = () => [...document.querySelectorAll(".doc .w")].find((s) => s.textContent === "Kari");
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    const tekster = [["1.txt", "Møtet med Kari gikk fint.\n"], ["2.txt", "Hun ringte Kari i dag.\n"], ["3.txt", "Brevet gikk til Kari i går.\n"]];
    const mappe = await kall("test_lag_filer", { mappe: "kari", filer: tekster });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));

    await vent(() => document.querySelector(".velkomst"));
    const rulle = document.querySelector(".vilkår-rulle");
    rulle.scrollTop = rulle.scrollHeight;
    rulle.dispatchEvent(new Event("scroll"));
    const kryss = document.querySelector(".vk-kryss input");
    await vent(() => !kryss.disabled);
    kryss.click();
    await sov(50);
    knapp("Godta og fortsett").click();
    sjekk(await vent(() => document.querySelectorAll(".start-kort").length === 3), "startskjermen kom ikke");
    const dt = new DataTransfer();
    dt.setData("text/uri-list", "file://" + encodeURI(mappe.v));
    window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
    sjekk(await vent(() => document.querySelector('[aria-label="Før skanningen"]')), "«Før skanningen» kom ikke");
    [...document.querySelectorAll(".forvalg-valg input")][1].click();
    await sov(50);
    knapp("Åpne").click();
    sjekk(await vent(() => document.querySelectorAll(".mv-fil").length === 3), "filene vises ikke");
    sjekk(await vent(() => kari(), 20000), "dokumentet vises ikke");
    sjekk(await vent(() => !document.body.classList.contains("skanner"), 60000), "lesingen ble ikke ferdig");
    // Each text file read before the marking: opened once, then back to the first.
    const rader = () => [...document.querySelectorAll(".mv-fil")];
    for (const i of [2, 1, 0]) {
      rader()[i].click();
      sjekk(await vent(() => document.querySelector(".mv-fil.on") === rader()[i] && kari(), 20000), `fil ${i + 1} ble ikke lest`);
    }
    await sov(300);

    // The new value's review with fly on: all three clear places are hidden at once, no place is shown.
    mus(kari(), "mousedown", 2);
    mus(kari(), "mouseup", 2);
    mus(kari(), "contextmenu", 2);
    sjekk(await vent(() => !document.querySelector(".mv-pop").hidden), "popoveren kom ikke");
    tast("Enter");
    sjekk(await vent(() => toast().startsWith("«Kari»:")), "ingen sluttmelding: " + toast());
    sjekk(toast() === "«Kari»: 3 skjules.", "fly: " + toast());
    const statuser = () => [...document.querySelectorAll(".mv-fil")].filter((f) => /\.txt/.test(f.textContent)).map((f) => f.querySelector(".mv-fil-status").textContent);
    sjekk(statuser().every((s) => s === "1\u00a0sted"), "fillisten: " + JSON.stringify(statuser()));
    tast("z", { ctrlKey: true });
    sjekk(await vent(() => !kari().classList.contains("m")), "angre tok ikke gjennomgangen: " + kari().className);

    // Later, then G: the unresolved places one by one.
    mus(kari(), "mousedown", 2);
    mus(kari(), "mouseup", 2);
    await vent(() => !document.querySelector(".mv-pop").hidden);
    tast("s");
    sjekk(await vent(() => toast() === "«Kari» ligger under «Uavklart»."), "senere: " + toast());
    tast("g");
    sjekk(await vent(() => fremme("1 av 3")), "gjennomgangen startet ikke: " + tall());
    sjekk(document.body.classList.contains("detouring"), "detouring mangler");
    tast("Enter");
    sjekk(await vent(() => fremme("2 av 3")), "Enter gikk ikke videre: " + tall());
    document.querySelector('[data-act="gj-forrige"]').click();
    sjekk(await vent(() => fremme("1 av 3")), "Forrige: " + tall());
    tast("b");
    sjekk(await vent(() => fremme("2 av 3")), "B: " + tall());
    sjekk(document.querySelector(".gj-telling").textContent === "0 skjult · 1 får stå", "tellingen: " + document.querySelector(".gj-telling").textContent);
    document.querySelector('.mv-fil').click();
    sjekk(toast() === "Avslutt gjennomgangen først (Esc).", "fillisten under gjennomgangen: " + toast());
    tast("Escape");
    sjekk(await vent(() => toast().startsWith("«Uavklart»")), "Esc: " + toast());
    sjekk(toast() === "«Uavklart»: 1 får stå, 2 ikke avgjort. Du er tilbake der du var.", "sluttmeldingen: " + toast());
    sjekk(document.querySelector(".mv-gj").hidden && !document.body.classList.contains("detouring"), "linjen ble stående");
    sjekk(await vent(() => kari() && kari().classList.contains("behold")), "Kari i 1.txt får ikke stå: " + kari().className);
    tast("z", { ctrlKey: true });
    sjekk(await vent(() => kari().classList.contains("sjekk")), "angre tok ikke hele gjennomgangen: " + kari().className);

    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "gjennomgangen virker i nettleservinduet");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e) + "; " + feil.join("; "));
  }
})();
