// vindu: synlig
// The start screen in the real web view: the terms at first start, then the
// three cards on the winter desk, in the shipped fonts and without black.
(async () => {
  const vent = async (f, ms = 6000) => { for (let t = 0; t < ms * TIDSFAKTOR && !f(); t += 20) await sov(20); return f(); };
  const farge = (tekst) => (tekst.match(/[\d.]+/g) || []).map(Number);
  try {
    sjekk(await vent(() => document.querySelector(".velkomst")), "vilkårene vises ikke: " + document.body.innerHTML.slice(0, 300));
    const rulle = document.querySelector(".vilkår-rulle");
    const kryss = document.querySelector(".vk-kryss input");
    sjekk(rulle.scrollHeight > rulle.clientHeight, "teksten trenger ikke rulling");
    sjekk(kryss.disabled, "avkryssingen er åpen før teksten er lest");
    rulle.scrollTop = rulle.scrollHeight;
    rulle.dispatchEvent(new Event("scroll"));
    await vent(() => !kryss.disabled);
    kryss.click();
    await sov(50);
    const godta = [...document.querySelectorAll("button")].find((b) => b.textContent === "Godta og fortsett");
    sjekk(godta && !godta.disabled, "«Godta og fortsett» er av");
    godta.click();
    await e2eForbiNokkelsteg(vent, sov, knapp);
    sjekk(await vent(() => document.querySelectorAll(".start-kort").length === 3), "startskjermen kom ikke");
    await vent(() => !document.getElementById("intro"), 5000);
    await document.fonts.ready;

    // The top bar's gradient, the panel's corners and no black page.
    const topp = getComputedStyle(document.querySelector(".topp"));
    sjekk(topp.height === "58px", "topplinjen er " + topp.height);
    sjekk(topp.backgroundImage.includes("rgb(0, 86, 214)") && topp.backgroundImage.includes("rgb(155, 224, 252)"), "topplinjen: " + topp.backgroundImage);
    sjekk(getComputedStyle(document.querySelector(".app-vindu")).borderTopLeftRadius === "12px", "vinduet har ikke 12 px hjørner");
    const bak = farge(getComputedStyle(document.body).backgroundColor);
    sjekk(bak.slice(0, 3).some((c) => c > 40), "siden er svart: " + bak);
    sjekk(getComputedStyle(document.querySelector(".skrivebord")).backgroundImage.includes("vinter.jpg"), "vinterbildet mangler");
    sjekk(getComputedStyle(document.querySelector(".merke-navn")).fontStyle === "italic", "merkenavnet er ikke kursivt");

    // The cards: white, hit where they are, in Schibsted Grotesk.
    for (const kort of document.querySelectorAll(".start-kort")) {
      const r = kort.getBoundingClientRect();
      const treff = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      sjekk(treff && kort.contains(treff), "kortet treffes ikke: " + kort.textContent);
      const s = getComputedStyle(kort);
      sjekk(farge(s.backgroundColor).slice(0, 3).every((c) => c >= 235), "kortet er ikke lyst: " + s.backgroundColor);
      sjekk(s.borderTopLeftRadius === "10px" && s.fontSize === "14px" && s.fontFamily.startsWith('"Schibsted Grotesk"'), "kortet: " + s.fontFamily + " " + s.fontSize);
    }
    const brukte = [...document.fonts].filter((f) => f.status !== "unloaded");
    sjekk(brukte.length > 0 && brukte.every((f) => f.status === "loaded"), "skrifter: " + brukte.map((f) => f.family + " " + f.status).join(", "));
    for (const [familie, stil] of [["Schibsted Grotesk", "normal"], ["Literata", "italic"]]) {
      sjekk(brukte.some((f) => f.family.replace(/"/g, "") === familie && f.style === stil), "ikke lastet: " + familie + " " + stil);
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "startskjermen virker");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();
