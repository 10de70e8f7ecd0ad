// vindu: synlig
// The review screen in the real web view: a dropped folder of five text files
// opened without a scan, Kari marked by a click in one file and hidden in all
// five, one popover for a right click, the copy under the space bar, and the
// three panels laid out side by side.
(async () => {
  const mus = (el, type, button = 0) => {
    const r = el.getBoundingClientRect();
    el.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button, clientX: r.left + 2, clientY: r.top + 2 }));
  };
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    const filer = [1, 2, 3, 4, 5].map((n) => [`referat${n}.txt`, `Referat ${n}\n\nMøtet med Kari gikk fint, og neste møte er avtalt.\n`]);
    const mappe = await kall("test_lag_filer", { mappe: "kari", filer });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));

    // The terms first.
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");

    // Drop the folder on the start screen.
    const dt = new DataTransfer();
    dt.setData("text/uri-list", "file://" + encodeURI(mappe.v));
    window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
    sjekk(await vent(() => document.querySelector('[aria-label="Før skanningen"]')), "«Før skanningen» kom ikke");
    [...document.querySelectorAll(".forvalg-valg input")][1].click();
    await sov(50);
    knapp("Åpne").click();
    sjekk(await vent(() => document.querySelectorAll(".mv-fil").length === 5), "filene vises ikke");
    const kari = () => [...document.querySelectorAll(".doc .w")].find((s) => s.textContent === "Kari");
    sjekk(await vent(() => kari()), "dokumentet vises ikke: " + (document.querySelector(".mv-rulle") || document.body).textContent.slice(0, 200));
    await sov(300);
    // The click must meet all five files read and the reading head gone.
    sjekk(await vent(() => !document.body.classList.contains("skanner"), 30000), "skanningen ble ikke ferdig");
    // The engines warm up beside the scan; their getting-ready layer must be gone too.
    sjekk(await vent(() => !document.querySelector(".mv-vent"), 60000), "leseren ble ikke klar");
    await sov(300);

    // The three panels side by side, the document under the pointer.
    const [v, m, hø] = [".mv-filer", ".mv-midt", ".mv-register"].map((s) => document.querySelector(s).getBoundingClientRect());
    sjekk(v.width > 150 && m.width > 300 && hø.width > 150 && v.right <= m.left + 1 && m.right <= hø.left + 1, `panelene: ${v.width} ${m.width} ${hø.width}`);
    const r = kari().getBoundingClientRect();
    sjekk(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === kari(), "ordet treffes ikke der det står");

    // A click hides Kari in all five files.
    mus(kari(), "mousedown");
    mus(kari(), "mouseup");
    const toast = () => (document.querySelector(".mv-toast span") || {}).textContent || "";
    sjekk(await vent(() => toast().startsWith("«Kari»")), "ingen melding");
    sjekk(toast() === "«Kari» skjules på 5\u00a0steder i mappen.", "meldingen: " + toast());
    sjekk(kari().classList.contains("bytt"), "Kari er ikke merket: " + kari().className);
    const statuser = [...document.querySelectorAll(".mv-fil-status")].map((s) => s.textContent);
    sjekk(statuser.every((s) => s === "1\u00a0sted"), "fillisten: " + JSON.stringify(statuser));

    // Right button: one popover, inside the window, also after the browser's context menu.
    mus(kari(), "mousedown", 2);
    mus(kari(), "mouseup", 2);
    mus(kari(), "contextmenu", 2);
    const pop = document.querySelector(".mv-pop");
    sjekk(!pop.hidden && document.querySelectorAll(".mv-pop h3").length === 1, "popover: " + pop.innerHTML.slice(0, 200));
    const pr = pop.getBoundingClientRect();
    sjekk(pr.width > 100 && pr.left >= 0 && pr.right <= innerWidth && pr.bottom <= innerHeight, `popoveren ligger utenfor: ${JSON.stringify(pr)}`);
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
    sjekk(pop.hidden, "Esc lukket ikke popoveren");

    // The space bar shows the copy while it is held.
    const ord = kari();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: " ", bubbles: true }));
    await sov(50);
    const kode = ord.textContent;
    sjekk(document.body.classList.contains("copy") && /^\[Person \d+\]$/.test(kode), "kopien: " + kode);
    window.dispatchEvent(new KeyboardEvent("keyup", { key: " ", bubbles: true }));
    await sov(50);
    sjekk(!document.body.classList.contains("copy") && ord.textContent === "Kari", "originalen kom ikke tilbake");

    // Undo takes it back everywhere.
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true, bubbles: true }));
    sjekk(await vent(() => !kari().classList.contains("m"), 3000), "angre virket ikke: " + kari().className);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "gjennomgangen virker i nettleservinduet");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
