// vindu: synlig
// Guided review and blur shapes in the real web view: three text files with
// Kari, a PNG and a reportlab PDF page (tests/data/slor/lag.py). A review with
// `fly` on hides all three at once and one undo takes it back; a review of the
// unresolved places goes back with "Forrige", replaces the decision and ends with
// Esc; shapes are dragged on the PNG and the PDF page, a three-point freehand
// stroke is dropped, resizing stops at the edge, and undo takes them away.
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
  const former = () => document.querySelectorAll(".slor-lag .ansikt.manuelt");
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    const tekster = [["a.txt", "Møtet med Kari gikk fint.\n"], ["b.txt", "Hun ringte Kari i dag.\n"], ["c.txt", "Brevet gikk til Kari.\n"]];
    const mappe = await kall("test_lag_filer", { mappe: "slor", filer: tekster });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));
    for (const fil of ["slor/bilde.png", "slor/side.pdf"]) {
      const svar = await kall("test_kopier_data", { mappe: "slor", fil });
      sjekk(svar.ok, "test_kopier_data: " + JSON.stringify(svar));
    }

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
    sjekk(await vent(() => document.querySelectorAll(".mv-fil").length === 5), "filene vises ikke");
    sjekk(await vent(() => kari(), 20000), "dokumentet vises ikke");
    sjekk(await vent(() => !document.body.classList.contains("skanner"), 60000), "lesingen ble ikke ferdig");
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
    sjekk(kari().classList.contains("behold"), "Kari i a.txt får ikke stå: " + kari().className);
    tast("z", { ctrlKey: true });
    sjekk(await vent(() => kari().classList.contains("sjekk")), "angre tok ikke hele gjennomgangen: " + kari().className);

    // Blur shapes on the PNG.
    const fil = (navn) => [...document.querySelectorAll(".mv-fil")].find((f) => f.querySelector(".mv-fil-navn").textContent === navn);
    const flate = () => document.querySelector(".mv-rulle .pdf-side");
    fil("bilde.png").click();
    sjekk(await vent(() => flate() && document.querySelector('[data-act="slor"]'), 20000), "bildet vises ikke med slør-knappen");
    await sov(300);
    document.querySelector('[data-act="slor"]').click();
    sjekk(document.body.classList.contains("tegner-slor") && document.querySelector('[data-act="slor"]').textContent === "Slør · Esc", "tegnemodus");
    const dra = async (fra, til, steg = 4) => {
      const r = flate().getBoundingClientRect();
      const p = (q) => [r.left + q[0] * r.width, r.top + q[1] * r.height];
      mus(flate(), "mousedown", 0, ...p(fra));
      for (let i = 1; i <= steg; i++) mus(window, "mousemove", 0, ...p([fra[0] + ((til[0] - fra[0]) * i) / steg, fra[1] + ((til[1] - fra[1]) * i) / steg]));
      mus(window, "mouseup", 0, ...p(til));
      await sov(50);
    };
    await dra([0.2, 0.2], [0.6, 0.7]);
    sjekk(former().length === 1 && toast() === "Området pikseleres i kopien.", "firkanten: " + former().length + " " + toast());
    sjekk((document.querySelector(".rg-slor") || {}).textContent === "bilde.pngbildet · pikselert", "registeret: " + (document.querySelector(".rg-slor") || {}).textContent);
    document.querySelector('[data-form="frihånd"]').click();
    await dra([0.1, 0.1], [0.15, 0.9], 2);
    sjekk(former().length === 1, "frihånd med tre punkter ble ikke forkastet");
    const hjørne = document.querySelector(".slor-lag .slor-hjorne");
    const hr = hjørne.getBoundingClientRect();
    mus(hjørne, "mousedown", 0, hr.left + 2, hr.top + 2);
    mus(window, "mousemove", 0, hr.left + 2000, hr.top + 10);
    mus(window, "mouseup", 0, hr.left + 2000, hr.top + 10);
    await sov(50);
    const st = former()[0].style;
    sjekk(Math.abs(parseFloat(st.left) + parseFloat(st.width) - 100) < 0.01, `størrelsen gikk utenfor kanten: ${st.left} + ${st.width}`);
    tast("z", { ctrlKey: true });
    tast("z", { ctrlKey: true });
    sjekk(await vent(() => former().length === 0) && !document.querySelector(".rg-slor"), "angre tok ikke sløringen bort");

    // And on the reportlab page.
    document.querySelector('[data-form="firkant"]').click();
    fil("side.pdf").click();
    sjekk(await vent(() => flate() && flate().dataset.side === "1" && flate().offsetHeight > 200, 20000), "PDF-siden vises ikke");
    await sov(300);
    await dra([0.1, 0.05], [0.5, 0.15]);
    sjekk(former().length === 1, "firkanten på PDF-siden: " + former().length);
    sjekk((document.querySelector(".rg-slor") || {}).textContent === "side.pdfside 1 · pikselert", "registeret: " + (document.querySelector(".rg-slor") || {}).textContent);
    tast("Escape");
    sjekk(!document.body.classList.contains("tegner-slor"), "Esc avsluttet ikke tegningen");
    tast("z", { ctrlKey: true });
    sjekk(await vent(() => former().length === 0), "angre på PDF-siden");
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "gjennomgang og sløring virker i nettleservinduet");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
