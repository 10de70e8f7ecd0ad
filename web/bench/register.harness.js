// modul: bench/registerbenk.ts
// The review screen's benchmark in the real web view:
// `tests/e2e/kjor build/tests/vuzuv_e2e web/bench/register.harness.js` from the top folder.
(async () => {
  const h = window.webkit.messageHandlers.vuzuv;
  const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
  const linjer = [];
  try {
    const p95 = await modul.benk(20, (t) => { linjer.push(t); console.log("benk: " + t); });
    const ok = Object.entries(p95).every(([navn, ms]) => !(navn in modul.MÅL) || ms <= modul.MÅL[navn]);
    await kall("test_ferdig", { ok, melding: linjer.join(" | ") });
  } catch (e) {
    await kall("test_ferdig", { ok: false, melding: "unntak: " + (e && e.stack || e) + " | " + linjer.join(" | ") });
  }
})();
