// modul: bench/virksomhet.ts
// vindu: synlig
// The key officer's «Vis nøkkelkoden» in the real web view (see web/bench/virksomhet.ts).
(async () => {
  const linjer = [];
  try {
    const verst = await modul.benk(3, kall, (t) => { linjer.push(t); console.log("benk: " + t); });
    // Where the engine reports no long tasks, the timer gap stands in for them.
    const lang = verst.langOppgave >= 0 ? verst.langOppgave : verst.gap;
    const ok = lang <= modul.MÅL.langOppgave && verst.lager >= 0 && verst.lager <= modul.MÅL.lager;
    linjer.push(`verst: lang oppgave ${lang} ms (mål ${modul.MÅL.langOppgave}), «Lager …» ${verst.lager} ms (mål ${modul.MÅL.lager}), koden ${verst.laging} ms; tidtakergap uten arbeid ${verst.grunn} ms`);
    await kall("test_ferdig", { ok, melding: linjer.join(" | ") });
  } catch (e) {
    await kall("test_ferdig", { ok: false, melding: "unntak: " + (e && e.stack || e) + " | " + linjer.join(" | ") });
  }
})();
