// Two projects for one folder, in the real web view: a folder is opened, a
// second project is named for it from the menu, and dropping the folder again
// shows the chooser, which opens the project the user picks. The projects page
// lists both and Escape takes it away.
(async () => {
  const h = window.webkit.messageHandlers.vuzuv;
  const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
  const ferdig = (ok, melding) => kall("test_ferdig", { ok, melding });
  const sov = (ms) => new Promise((r) => setTimeout(r, ms));
  const feil = [];
  const sjekk = (betingelse, tekst) => { if (!betingelse) feil.push(tekst); return betingelse; };
  const vent = async (f, ms = 8000) => { for (let t = 0; t < ms * TIDSFAKTOR && !f(); t += 20) await sov(20); return f(); };
  const knapp = (tekst, i = document) => [...i.querySelectorAll("button")].find((b) => b.textContent.trim().startsWith(tekst));
  const tekstAv = (sel) => (document.querySelector(sel) || {}).textContent || "";
  const dialog = (navn) => document.querySelector(`[role="dialog"][aria-label="${navn}"]`);
  const meny = (id) => kall("test_hendelse", { navn: "meny", nyttelast: id });
  const slipp = (sti) => {
    const dt = new DataTransfer();
    dt.setData("text/uri-list", "file://" + encodeURI(sti));
    window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
  };
  const ferdigLest = async (hva) => {
    sjekk(await vent(() => document.querySelectorAll(".mv-fil").length === 2), `filene vises ikke (${hva})`);
    return sjekk(await vent(() => /^(Auto-lagret|Lagret)$/.test(tekstAv(".mv-lagring")), 15000), `lagringen (${hva}): ${tekstAv(".mv-lagring")}`);
  };
  /** «Før skanningen» without a scan, then the review with both files read and saved. */
  const åpneUtenSkanning = async (hva) => {
    if (!sjekk(await vent(() => dialog("Før skanningen")), `«Før skanningen» kom ikke (${hva}): «${(document.querySelector("main")?.innerText || "").slice(0, 300)}»`)) return false;
    [...document.querySelectorAll(".forvalg-valg input")][1].click();
    await sov(50);
    for (let i = 0; i < 4 && !knapp("Åpne", dialog("Før skanningen")); i++) {
      knapp("Neste", dialog("Før skanningen"))?.click();
      await sov(100);
    }
    knapp("Åpne", dialog("Før skanningen")).click();
    return ferdigLest(hva);
  };
  const hjem = async () => {
    document.querySelector('[data-act="hjem"]').click();
    return sjekk(await vent(() => document.querySelectorAll(".start-kort").length === 3), "startskjermen kom ikke tilbake");
  };
  const prosjektnavn = () => tekstAv(".mv-prosjektnavn").trim();
  const settVerdi = (felt, verdi) => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(felt, verdi);
    felt.dispatchEvent(new Event("input", { bubbles: true }));
  };
  /** Drops the folder and picks a project in the chooser by its name. */
  const velg = async (navn) => {
    slipp(mappe.v);
    const velger = await vent(() => dialog("«saken» har 2 prosjekter"));
    if (!sjekk(velger, `velgeren kom ikke for «${navn}»: «${(document.querySelector("main")?.innerText || "").slice(0, 300)}»`)) return false;
    sjekk(!dialog("Før skanningen"), "«Før skanningen» kom sammen med velgeren");
    const rader = [...velger.querySelectorAll(".nylige-rad strong")].map((e) => e.textContent).sort().join(", ");
    sjekk(rader === "Presse, saken", "velgerens rader: " + rader);
    [...velger.querySelectorAll(".nylige-åpne")].find((b) => b.querySelector("strong").textContent === navn).click();
    return true;
  };
  let mappe;
  try {
    localStorage.setItem("vuzuv.editor.forste-skann", "1");
    localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
    mappe = await kall("test_lag_filer", {
      mappe: "saken",
      filer: [["notat.txt", "Kari Nordmann ringte om saken.\n"], ["brev.txt", "Hilsen Ola Hansen, Storgata 1.\n"]],
    });
    sjekk(mappe.ok, "test_lag_filer: " + JSON.stringify(mappe));
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");

    // The folder's first project, then a second one named from the menu.
    slipp(mappe.v);
    await åpneUtenSkanning("første");
    sjekk(prosjektnavn() === "saken", "første prosjekt heter: " + prosjektnavn());
    await meny("nytt-prosjekt");
    const navngiving = await vent(() => dialog("Nytt prosjekt for «saken»"));
    if (sjekk(navngiving, "navnedialogen kom ikke")) {
      const felt = navngiving.querySelector("input");
      sjekk(felt.value === "saken (2)", "forslaget: " + felt.value);
      sjekk(await vent(() => document.activeElement === felt, 3000), "feltet har ikke fokus");
      settVerdi(felt, "  Presse  ");
      await sov(50);
      knapp("Opprett", navngiving).click();
      await åpneUtenSkanning("nytt prosjekt");
      sjekk(prosjektnavn() === "Presse", "nytt prosjekt heter: " + prosjektnavn());
    }
    await hjem();
    sjekk(await vent(() => document.querySelectorAll(".nylige-rad").length === 2), "nylige: " + tekstAv(".nylige"));

    // Dropped again, the folder asks which project; each opens as itself, at
    // once (the file shown last time counts as work to resume).
    if (await velg("Presse")) {
      await ferdigLest("Presse valgt");
      sjekk(prosjektnavn() === "Presse", "valgt Presse, åpnet: " + prosjektnavn());
      await hjem();
    }
    if (await velg("saken")) {
      await ferdigLest("saken valgt");
      sjekk(prosjektnavn() === "saken", "valgt saken, åpnet: " + prosjektnavn());
    }

    // The projects page over the open review: both projects, the open one «Åpent nå»; Escape returns.
    await meny("apne-prosjekt");
    const side = await vent(() => document.querySelector('section[aria-label="Prosjekter"]'));
    if (sjekk(side, "prosjektsiden kom ikke")) {
      sjekk(await vent(() => side.querySelectorAll(".ps-rad").length === 2), "prosjektsiden: " + side.innerText.slice(0, 300));
      const åpent = [...side.querySelectorAll(".ps-rad")].filter((r) => r.textContent.includes("Åpent nå")).map((r) => r.querySelector("strong").textContent);
      sjekk(åpent.join() === "saken", "åpent nå: " + åpent.join());
      sjekk(document.querySelector(".gjennomgang").hasAttribute("inert"), "gjennomgangen er ikke inert under siden");
      sjekk(await vent(() => document.activeElement === side.querySelector(".ps-søk"), 3000), "søkefeltet har ikke fokus");
      window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true }));
      sjekk(await vent(() => !document.querySelector('section[aria-label="Prosjekter"]')), "Escape lukket ikke siden: fokus " +
        (document.activeElement && document.activeElement.outerHTML.slice(0, 120)) + ", slør " + document.querySelectorAll(".slor").length +
        ", spør " + !!document.querySelector(".spør-lag") + ", søk «" + side.querySelector(".ps-søk").value + "»");
      sjekk(!document.querySelector(".gjennomgang").hasAttribute("inert"), "gjennomgangen er inert etter siden");
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "to prosjekter for én mappe");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();
