// Run by tests/kommandolinje/e2e.sh with a project the command line remembered
// and the page's clock moved by VUZUV_E2E_KLOKKE days: past the policy's
// «glemEtterDager» the window forgets it at start, before that it lists it.
(async () => {
  const glemtIRevisjonen = async () =>
    (await kall("test_kjor", { argv: ["sh", "-c", `grep -qs '"hendelse":"glem"' "$XDG_DATA_HOME"/no.vuzuv.app/revisjon/*.jsonl`] })).v === 0;
  try {
    const p = await kall("retningslinjer_les");
    const dager = p.ok ? p.v.glemEtterDager : NaN;
    const flyttet = window.__VUZUV_TESTKLOKKE_MS__;
    sjekk(Number.isInteger(dager) && typeof flyttet === "number", `glemEtterDager ${dager}, klokka flyttet ${flyttet}`);
    const utløpt = flyttet > dager * 86_400_000;
    await vent(() => document.querySelector(".velkomst, .start-kort"));
    if (document.querySelector(".velkomst")) sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");
    if (utløpt) {
      let glemt = false;
      for (let t = 0; t < 8000 * TIDSFAKTOR && !(glemt = await glemtIRevisjonen()); t += 200) await sov(200);
      sjekk(glemt, "ingen glem-hendelse i revisjonsloggen");
      await sov(500);
      sjekk(!document.querySelector(".nylige-rad"), "prosjektet står fortsatt blant de nylige");
    } else {
      sjekk(await vent(() => document.querySelector(".nylige-rad")), "prosjektet står ikke blant de nylige");
      sjekk(!(await glemtIRevisjonen()), "et prosjekt ble glemt før tida");
    }
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "prosjektets alder følger testklokka");
})();
