// vindu: synlig
// Blur shapes in the real web view, on a PNG and a reportlab PDF page
// (tests/data/slor/lag.py): a dragged rectangle, a three-point freehand stroke
// dropped, resizing stopped at the edge, and undo taking them away.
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
  const former = () => document.querySelectorAll(".slor-lag .ansikt.manuelt");
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    let mappe;
    for (const fil of ["slor/bilde.png", "slor/side.pdf"]) {
      mappe = await kall("test_kopier_data", { mappe: "slor", fil });
      sjekk(mappe.ok, "test_kopier_data: " + JSON.stringify(mappe));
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
    sjekk(await vent(() => document.querySelectorAll(".mv-fil").length === 2), "filene vises ikke");
    sjekk(await vent(() => document.querySelector(".mv-rulle .pdf-side"), 60000), "bildet vises ikke");
    await sov(300);

    // Blur shapes on the PNG.
    const fil = (navn) => [...document.querySelectorAll(".mv-fil")].find((f) => f.querySelector(".mv-fil-navn").textContent === navn);
    const flate = () => document.querySelector(".mv-rulle .pdf-side");
    fil("bilde.png").click();
    sjekk(await vent(() => flate() && document.querySelector('[data-act="slor"]'), 90000), "bildet vises ikke med slør-knappen: " + document.querySelector(".mv-rulle").textContent.slice(0, 100));
    await sov(300);
    document.querySelector('[data-act="slor"]').click();
    sjekk(document.body.classList.contains("tegner-slor") && document.querySelector('[data-act="slor"]').textContent === "Slør · Esc", "tegnemodus");
    // The view is drawn again when the reading of the file lands: wait for a laid-out page.
    const dra = async (fra, til, steg = 4) => {
      await vent(() => flate() && flate().offsetHeight > 100, 60000);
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
    sjekk(await vent(() => flate() && flate().dataset.side === "1" && flate().offsetHeight > 200, 90000), "PDF-siden vises ikke");
    await sov(300);
    await dra([0.1, 0.05], [0.5, 0.15]);
    sjekk(former().length === 1, "firkanten på PDF-siden: " + former().length);
    sjekk((document.querySelector(".rg-slor") || {}).textContent === "side.pdfside 1 · pikselert", "registeret: " + (document.querySelector(".rg-slor") || {}).textContent);
    tast("Escape");
    sjekk(!document.body.classList.contains("tegner-slor"), "Esc avsluttet ikke tegningen");
    tast("z", { ctrlKey: true });
    sjekk(await vent(() => former().length === 0), "angre på PDF-siden");
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "sløringen virker i nettleservinduet");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e) + "; " + feil.join("; "));
  }
})();
